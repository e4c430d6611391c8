#pragma once
// The view's text controller as far as the text blocks need it: the current
// text block, line and letter (kept by serial id so that a deleted block is
// never reached through a stale pointer), the values the caret geometry reads
// and writes, and the factors the last arrangement arrived at.

#include "geometry/FloatVect.h"
#include "model/blocks/TransformFrame.h"

class CBausteinList;
class CBaustein;
class ITextSchablone;
class CTextBaustein;
class CZeile;

// The caret frame: width, height, position, rotation and slant.
struct TextCaretRahmen {
    double breite = 0.0;
    double hoehe = 0.0;
    CFloatVect punkt;
    double drehung = 0.0;  // degrees
    double neigung = 0.0;  // degrees
    bool operator==(const TextCaretRahmen& other) const = default;
};

class CTextController {
public:
    // Tells the view to show the caret and the attribute display anew.
    using AnzeigeFn = void (*)(CTextController& controller, void* user);

    // The design-block list the current objects are looked up in.
    void SetBausteinListe(const CBausteinList* list) { m_pListe = list; }
    void SetAnzeige(AnzeigeFn fn, void* user) {
        m_Anzeige = fn;
        m_pAnzeigeUser = user;
    }

    void SetCurrent(CTextBaustein* text, CZeile* line, CBaustein* letter);
    CTextBaustein* GetCurrentText() const { return m_pText; }
    CZeile* GetCurrentLine() const { return m_pLine; }
    CBaustein* GetCurrentLetter() const { return m_pLetter; }

    // Checks that the current text block, line and letter still exist in the
    // list; whatever is gone is forgotten (a lost block takes its line and
    // letter with it, a lost line its letter). With reset the caret point
    // returns to the block's origin. Then tells the view. Whether all three
    // were kept.
    bool Resync(bool reset);

    void SetCurrentFactors(float widthFactor, float heightFactor) {
        m_fWidthRatio = widthFactor;
        m_fHeightRatio = heightFactor;
    }
    float GetWidthRatio() const { return m_fWidthRatio; }
    float GetHeightRatio() const { return m_fHeightRatio; }

    // The template design's text fields: set by the template view, whose
    // texts are laid out into their fields; none elsewhere.
    void SetSchablone(ITextSchablone* schablone) { m_pSchablone = schablone; }
    ITextSchablone* GetSchablone() const { return m_pSchablone; }

    // ---- the caret values ---------------------------------------------------
    int m_nHelplineId = 0;
    double m_dCaretPos = 0.0;  // along the help-line curve
    int m_nDefaultSize = 300;
    double m_dSizeFactor = 1.0;
    int m_nVerticalPosition = 0;
    bool m_bUpright = false;
    int m_nDirection = 1;
    double m_dRotation = 0.0;
    double m_dSlant = 0.0;
    CFloatVect m_CaretPoint;
    TextCaretRahmen m_Caret;

private:
    const CBausteinList* m_pListe = nullptr;
    AnzeigeFn m_Anzeige = nullptr;
    void* m_pAnzeigeUser = nullptr;
    CTextBaustein* m_pText = nullptr;
    CZeile* m_pLine = nullptr;
    CBaustein* m_pLetter = nullptr;
    int m_nTextId = 0;
    int m_nLineId = 0;
    int m_nLetterId = 0;
    float m_fWidthRatio = 1.0F;
    float m_fHeightRatio = 1.0F;
    ITextSchablone* m_pSchablone = nullptr;
};
