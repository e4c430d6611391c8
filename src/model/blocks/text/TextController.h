#pragma once
// The view's text controller: the current text block, line and letter (kept
// by serial id so that a deleted block is never reached through a stale
// pointer), the caret (it stands after the current letter; no current letter
// is the start of the line), the selected letters, the current font and text
// attributes, and the editing at the caret that the text commands replay.
//
// The controller never creates undo steps itself for typing: the view's text
// commands call its editing operations. Its attribute setters hand the change
// to the view's command runner (ITextBefehle), so that each is one undo step.

#include <memory>
#include <vector>

#include "geometry/FloatVect.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/text/TextVorlage.h"
#include "parameters/ParaSatz.h"
#include "platform/core/String.h"

class CBausteinList;
class CBaustein;
class CBuchstabe;
class CDC;
class CEingabeView;
class CSchrift;
class ITextSchablone;
class CTextBaustein;
class CZeile;
class CTextController;

// The caret frame: width, height, position, rotation and slant.
struct TextCaretRahmen {
    double breite = 0.0;
    double hoehe = 0.0;
    CFloatVect punkt;
    double drehung = 0.0;  // degrees
    double neigung = 0.0;  // degrees
    bool operator==(const TextCaretRahmen& other) const = default;
};

// The kind of a removed element in a state record.
enum TextElementArt : int {
    kElementBuchstabe = 0,
    kElementZeilenumbruch = 2,
};

// The design view's state record: the attributes, the selection and the
// current objects by serial id, the caret point and the font; for a removed
// element also its kind, its code, the removed letter or line and the ids
// of its text block and first line, and a copy of a removed letter (so that
// undo gives the letter back with its own values, not the current ones).
struct TextEditState {
    TextEditState();
    ~TextEditState();
    TextEditState(const TextEditState& other);
    TextEditState& operator=(const TextEditState& other);

    CTextVorlage vorlage;
    std::vector<int> auswahl;
    int letterId = 0;
    int textId = 0;
    int lineId = 0;
    CFloatVect caretPoint;
    CString schrift;
    // ---- a removed element
    int art = kElementBuchstabe;
    WORD code = 0;
    int removedId = 0;
    int removedTextId = 0;
    int removedFirstLineId = 0;
    std::unique_ptr<CBuchstabe> kopie;
};

// The template view's cursor record: positions as indexes (texts, lines and
// letters of a template design are re-created on every layout).
struct TextCursorState {
    CTextVorlage vorlage;
    int textIndex = -1;    // among the design blocks
    int lineIndex = -1;    // among the text's lines
    int letterIndex = -1;  // 0-based among the line's children; -1 start of line
    int caretIndex = 0;
    std::vector<std::pair<int, int>> auswahl;  // (line, letter)
    CFloatVect caretPoint;
    WORD code = 0;
    int art = kElementBuchstabe;
    std::unique_ptr<CBuchstabe> kopie;

    void Capture(const CTextController& controller);
    void Restore(CTextController& controller) const;
};

// One letter's parameters before a parameter change: a copy with its id.
struct TextLetterRecord {
    int id = 0;
    std::unique_ptr<CBuchstabe> kopie;
    // Whether the letter had a partner then: one made since goes on restore.
    bool hattePartner = false;
};

// How the attribute setters run their change as one undo step (the view's
// text commands); tests put their own in.
class ITextBefehle {
public:
    virtual ~ITextBefehle() = default;
    virtual bool Parameter(const CTextVorlage& neu) = 0;
    // kind 1 stop, 5 thread trim.
    virtual bool StopTrim(int kind, int value) = 0;
    virtual bool VertikalePosition(int value) = 0;
    virtual bool Textausrichtung(int value) = 0;
    virtual bool Aufraeumen() = 0;
    // Typing: a character and a line break as the view's commands.
    virtual bool Zeichen(WORD code) = 0;
    virtual bool Zeilenumbruch() = 0;
};

// Alignment commands of the text bar.
enum TextAusrichtungsBefehl : int {
    kBefehlLinks = 32895,
    kBefehlMitte = 32908,
    kBefehlRechts = 32899,
    kBefehlVertikal = 33269,
};

class CTextController {
public:
    // Tells the view to show the caret and the attribute display anew.
    using AnzeigeFn = void (*)(CTextController& controller, void* user);

    CTextController();
    ~CTextController();
    CTextController(const CTextController&) = delete;
    CTextController& operator=(const CTextController&) = delete;

    // The design-block list the current objects are looked up in (and new
    // texts go into), the stitch order letters join, and the view.
    void SetBausteinListe(CBausteinList* list) { m_pListe = list; }
    CBausteinList* GetBausteinListe() const { return m_pListe; }
    void SetStickreihenfolge(CBausteinList* order) { m_pStickreihenfolge = order; }
    void SetView(CEingabeView* view) { m_pView = view; }
    CEingabeView* GetView() const { return m_pView; }
    void SetBefehle(ITextBefehle* befehle) { m_pBefehle = befehle; }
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
    // After a command: the current text, line and letter all become null
    // when any of them left the design (or its text or line), and selected
    // letters no longer in the design leave the selection.
    void Validate();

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

    // ---- font and attributes ------------------------------------------------
    // The current font; false (nothing changed) for a name that cannot be
    // loaded, an empty one included.
    bool LadeSchrift(const CString& name);
    // The font a text tool starts with while it has none: the program names
    // it (the most recently used font, else its own); nothing while none is
    // named or it cannot be loaded.
    using StartSchriftQuelle = CString (*)();
    static void SetStartSchriftQuelle(StartSchriftQuelle quelle);
    void LadeStartSchrift();
    CSchrift& GetSchrift() const { return *m_pSchrift; }
    const CTextVorlage& GetVorlage() const { return m_Vorlage; }
    void SetVorlage(const CTextVorlage& vorlage) { m_Vorlage = vorlage; }

    // ---- editing at the caret (design view) ----------------------------------
    // A letter of the current font for the code after the caret, in a new
    // text at the caret point when there is no current text (its id goes to
    // textId); null when the font has no letter for the code.
    CBuchstabe* InsertZeichen(WORD code, bool relayout, int* textId);
    // Removes the letter before (direction 1) or at (0) the caret, or the line
    // break there; a selection is deleted instead. With records, one record
    // per removed element. False when there is nothing to remove.
    bool LoescheZeichen(int direction, int mode, std::vector<std::unique_ptr<TextEditState>>* records);
    // Breaks the line at the caret; the new line, or null without a text.
    CZeile* NeueZeile(bool relayout, int* textId);
    // A copy of a removed letter put back at the caret (undo of a removal).
    CBuchstabe* InsertKopie(const CBuchstabe& kopie, bool relayout, int* textId);

    // The text tool's typing as one undo step each: FALSE (nothing done) when
    // the font has no letter for the code.
    bool TippeZeichen(WORD code);
    bool InsertZeilenumbruch();

    // ---- editing at the caret (template view) --------------------------------
    CBuchstabe* InsertBuchstabe(WORD code, bool relayout, int* textId = nullptr);
    bool DeleteBuchstabe(int direction, int mode, std::vector<std::unique_ptr<TextCursorState>>* records);
    CZeile* NewLine(int flags);

    // ---- states -------------------------------------------------------------
    void SaveState(TextEditState& state) const;
    void RestoreState(const TextEditState& state);

    // ---- parameters of the selected letters ---------------------------------
    void SnapshotLetterParams(std::vector<TextLetterRecord>& records) const;
    // The attributes onto every selected letter (the current one when nothing
    // is selected) that is not attached to another; they become the current
    // attributes and the text is laid out again.
    void ApplyParams(const CTextVorlage& vorlage);
    void RestoreLetterParams(const std::vector<TextLetterRecord>& records);
    int GetStop() const;
    int GetTrim() const;
    // Both return the previous value; nothing without a current text.
    int SetVertikalePosition(int value);
    int SetTextausrichtung(int value);
    void Relayout(CTextBaustein* text, bool redraw);
    // At the end of text editing: the clean-up command for the current text.
    bool CleanupText();

    // ---- caret and selection ------------------------------------------------
    void UpdateCaret();
    bool GetCaretPos(CFloatVect& point) const;
    void SetCaretPos(const CFloatVect& point);
    bool CaretLeft(bool shift);
    bool CaretRight(bool shift);
    bool CaretHome(bool shift);
    bool CaretEnd(bool shift);
    bool LineUp(bool shift);
    bool LineDown(bool shift);
    bool ClickAt(const CFloatVect& point, bool shift);
    bool HitText(const CFloatVect& point) const;
    bool DragSelectTo(const CFloatVect& point);
    bool SelectInRect(const CRect& rect, bool shift);
    void SelectAll();
    void ClearSelection() { m_Auswahl.clear(); }
    // Deletes the selected letters; false when none is selected.
    bool DeleteSelection(bool backwards, bool cut, std::vector<std::unique_ptr<TextEditState>>* records);
    const std::vector<int>& GetAuswahl() const { return m_Auswahl; }
    std::vector<CBuchstabe*> GetSelectedLetters() const;
    bool IsSelected(const CBaustein* letter) const;
    CString GetSelectionText() const;
    void BlinkCaret(bool show);
    void ShowCaret();
    void HideCaret() { m_bHidden = true; }
    bool IsCaretShown() const { return m_bShown && !m_bHidden; }
    void DrawCaret(CDC* dc) const;
    void DrawSelection(CDC* dc) const;
    void RefreshCaret();
    void FinishInput();
    CString GetStatusText() const { return m_sStatus; }
    bool IsOnHelpline() const;

    // ---- attributes: common value of the selection (false when mixed) ------
    bool GetSchriftName(CString& name) const;
    bool SetSchriftName(const CString& name);
    bool GetVorlagenName(CString& name) const;
    bool GetGroesse(double& mm) const;
    bool SetGroesse(double mm);
    bool GetNadel(int& needle) const;
    bool SetNadel(int needle);
    bool GetBreite(int& percent) const;
    bool SetBreite(int percent);
    bool GetVerdickung(int& value) const;
    bool SetVerdickung(int value);
    bool GetZeichenabstand(int& value) const;
    bool SetZeichenabstand(int value);
    bool GetWortabstand(int& value) const;
    bool SetWortabstand(int value);
    bool GetZeilenabstand(int& value) const;
    bool SetZeilenabstand(int value);
    bool GetSpaltenabstand(int& value) const;
    bool SetSpaltenabstand(int value);
    bool GetKursiv(int& degrees) const;
    bool SetKursiv(int degrees);
    bool GetDrehwinkel(int& degrees) const;
    bool SetDrehwinkel(int degrees);
    bool GetStichlage(int& degrees) const;
    bool SetStichlage(int degrees);
    bool GetUnterleger(int& flags) const;
    bool SetUnterleger(int flags);
    bool GetAusrichtung(int& command) const;
    bool SetAusrichtung(int command);
    bool GetUebergang(int& index) const;
    bool SetUebergang(int index);
    bool GetVerstechenAb(int& value) const;
    bool SetVerstechenAb(int value);
    bool GetFadenschneidenAb(int& value) const;
    bool SetFadenschneidenAb(int value);
    bool GetVerstechTyp(int& value) const;
    bool SetVerstechTyp(int value);
    bool GetEinstichImUebergang(int& value) const;
    bool SetEinstichImUebergang(int value);
    bool GetStopAn(bool& on) const;
    bool SetStop(bool on);
    bool GetFadenschneiden(bool& on) const;
    bool SetFadenschneiden(bool on);
    bool GetTeilung(int& kind) const;
    bool SetTeilung(int kind);
    // The current font builds its letters from contours (TFont, RFont),
    // the only letters that keep a centre-line underlay.
    bool ErlaubtMittellinie() const;
    // Satin execution of the letters: letter flag bit 0 (clear: running).
    bool GetPlattstich(BYTE& satin) const;
    bool SetPlattstich(BYTE satin);
    // Border kind of the letters: 4 satin border, 8 running border, 0 none
    // (their pair bits); false when mixed.
    bool GetRandart(BYTE& kind) const;
    // The pair mode of the letters (kBuchstabeZweitFuellung and/or
    // kBuchstabeZweitUmriss): an alphabet letter in a pair mode gets its
    // partner made beside it. One undoable step.
    bool SetRandart(BYTE kind);
    // The pair bits through the letter's defined-values path (which makes
    // a missing partner); a restored letter that had no partner loses the
    // one made since.
    void ApplyPaar(CBuchstabe& letter, int paar);
    void RemoveStalePartner(CBuchstabe& letter);
    bool ToggleMaxTextLaenge();
    bool GetMaxTextLaenge(double& mm) const;
    bool SetMaxTextLaenge(double mm);
    // The fill and border sets from the selection; a set onto the selection
    // (0 fill, 1 border).
    void PrepareParaSaetze();
    bool ApplyParaSatz(const CParaSatz& set, int which);
    CParaSatz& GetFuellSatz() { return m_Vorlage.m_Fuellung; }
    CParaSatz& GetRandSatz() { return m_Vorlage.m_Rand; }
    // The template's attributes as the current ones (one undo step).
    bool ApplyVorlage(const CTextVorlage& vorlage);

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
    // ---- editing steps (TextControllerEdit.cpp)
    // A new empty text of one line at the caret point, in the design list.
    CTextBaustein* NeuerText();
    // The letter built for the code with the current attributes; null when
    // the font has none.
    CBuchstabe* BaueBuchstabe(WORD code) const;
    // Puts the letter after the caret and makes it current.
    void SetzeEin(CBuchstabe* letter, bool relayout);
    // Takes the letter out of its line and the stitch order; the caret
    // stands where it stood.
    void NimmHeraus(CBuchstabe* letter);
    // The line joined onto the one before it; the removed line's id.
    int VerbindeMitVorheriger(CZeile* line);
    CBuchstabe* LetterBefore() const;
    // The caret to the line above (-1) or below (1), keeping its column.
    bool ZeileWechseln(int richtung, bool shift);
    // The letter in or out of the selection.
    void Umschalten(int id);
    CBuchstabe* LetterAt() const;
    void Anzeigen();
    // ---- attribute steps (TextControllerAttribute.cpp)
    // The letters the attributes read and apply to: the selection, else the
    // letter at the caret.
    std::vector<CBuchstabe*> Betroffene() const;
    template <class Get>
    bool Gemeinsam(Get get, int& value) const;
    // The change handed to the command runner, or applied directly without
    // one; false when nothing would change.
    bool Aendere(const CTextVorlage& neu);
    CBuchstabe* FindLetter(int id) const;
    // The live blocks of the recorded ids; false when a recorded one is gone.
    bool FindCurrent(CTextBaustein*& text, CZeile*& line, CBaustein*& letter) const;

    CBausteinList* m_pListe = nullptr;
    CBausteinList* m_pStickreihenfolge = nullptr;
    CEingabeView* m_pView = nullptr;
    ITextBefehle* m_pBefehle = nullptr;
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
    std::unique_ptr<CSchrift> m_pSchrift;
    CTextVorlage m_Vorlage;
    std::vector<int> m_Auswahl;
    int m_nAnkerId = 0;  // where a drag selection started (letter id, 0 line start)
    bool m_bShown = false;
    bool m_bHidden = false;
    CString m_sStatus;

    friend struct TextCursorState;
};
