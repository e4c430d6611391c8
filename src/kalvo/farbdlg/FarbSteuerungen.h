#pragma once
// The colour editor's controls: a hue (across) by saturation (up) field
// with a cross-hair, a brightness bar with a pointer, a plain colour sample
// and a number edit kept in a range. Field and bar report the mouse to the
// dialog (UM_FARBFELD with hue and saturation, UM_HELLIGKEIT with the
// value) while the left button is held; they draw the cross-hair and the
// pointer at once instead of repainting.

#include <memory>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Static.h"

// A static that follows the mouse while the left button is held and tells
// its dialog; it reports itself as client area so that it gets the mouse.
class CFarbZiehFlaeche : public CStatic {
    DECLARE_MESSAGE_MAP()
protected:
    // A mouse message with the button state; the standard handling when
    // the button is up.
    virtual void Maus(UINT nFlags, CPoint point) = 0;
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
};

class CFarbFeld : public CFarbZiehFlaeche {
    DECLARE_MESSAGE_MAP()
public:
    CFarbFeld();
    ~CFarbFeld() override;

    // Moves the cross-hair to hue x, saturation y.
    void SetPosition(int x, int y);
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    // Hue and saturation of a point of a field of that size, each kept in
    // 0..255; false for a field without area.
    static bool PositionAus(CPoint punkt, CSize groesse, int& x, int& y);

protected:
    void OnPaint();
    void Maus(UINT nFlags, CPoint point) override;

private:
    // Fills the kept bitmap in 4 x 4 blocks, once.
    void ErzeugeBild(CDC& dc, CSize groesse);
    void ZeichneKreuz(CDC& dc) const;
    void LoescheKreuz();
    CSize Groesse() const;

    int m_x = 0;
    int m_y = 0;
    std::unique_ptr<CDC> m_pSpeicher;
    CBitmap m_Bild;
    CBitmap* m_pAltesBild = nullptr;
};

class CHelligkeitsBalken : public CFarbZiehFlaeche {
    DECLARE_MESSAGE_MAP()
public:
    // Moves the pointer to the value (kept in 0..255).
    void SetWert(int wert);
    int GetWert() const { return m_wert; }
    // Hue and saturation of the bar's colours; repaints the bar.
    void SetFarbe(int hue, int saettigung);
    // The value of a height in a bar of that height, kept in 0..255;
    // false for a bar without height.
    static bool WertAus(int y, int hoehe, int& wert);

protected:
    void OnPaint();
    void Maus(UINT nFlags, CPoint point) override;

private:
    // The pointer's lines, black with light and dark edges, or all in the
    // dialog's colour to erase it.
    void ZeichneZeiger(CDC& dc, bool loeschen) const;

    int m_wert = 0;
    int m_hue = 0;
    int m_saettigung = 0;
};

class CFarbProbe : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    void SetFarbe(COLORREF farbe);
    COLORREF GetFarbe() const { return m_farbe; }

protected:
    void OnPaint();

private:
    COLORREF m_farbe = 0;
};

// Digits and backspace are typed, then the value is kept in the range; "+"
// and "-" step it; a blank tells the dialog Enter (WM_CHAR 13 with the
// edit's handle); everything else is swallowed.
class CZahlEdit : public CEdit {
    DECLARE_MESSAGE_MAP()
public:
    void SetBereich(int minimum, int maximum);
    int GetMinimum() const { return m_min; }
    int GetMaximum() const { return m_max; }

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    int Wert() const;
    void SetWert(int wert);

    int m_min = 0;
    int m_max = 32000;
};

namespace farbdlg {
// The controls' frame: grey on the rectangle less its last row and column,
// then white one pixel right and down.
void ZeichneRahmen(CDC& dc, const CRect& rect);
}  // namespace farbdlg
