#pragma once
// The rulers along the top and the left edge of a design frame's view:
// millimetre ticks and centimetre labels at the view's zoom and scroll
// position, an XOR mark that follows the cursor, a line across the view at
// the cursor while the mouse hovers over them, and new guide lines dragged
// from them into the view (the top ruler makes horizontal ones, the left
// ruler vertical ones). The frame is a CLinealRahmen; its active view gives
// the mapping. One ruler line is shown at a time for all rulers; while it
// is, a mouse and a keyboard hook remove it when the mouse leaves for
// another window or a key other than Shift and Ctrl is pressed.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "platform/gdi/Region.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Wnd.h"

class CDC;
class CView;

// Erase the ruler line and the mark (posted by the hooks, sent by the
// view's paint).
constexpr UINT WM_LINEAL_LOESCHEN = 0x47B;
// No mark.
constexpr float kKeineMarke = 1e10f;

class CLinealBar : public CWnd {
public:
    // horizontal: 1 for the top ruler, 0 for the left one.
    explicit CLinealBar(int horizontal);
    ~CLinealBar() override;

    BOOL Create(const CRect& rect, CWnd* parent, UINT id);

    void SetMark(float v);
    float GetMark() const { return m_fMarke; }
    // Erases the line shown (by any ruler) and, unless eraseOnly, shows a
    // vertical line at x (vertical set) or a horizontal one at y across
    // the active view; design units.
    void ShowGuide(int x, int y, BOOL vertical, BOOL eraseOnly);
    BOOL IsHorizontal() const { return m_nHorizontal; }

    // Label step (mm) and minor step (mm, kKeinNebenschritt for none) of
    // the last paint; label step 0: no ticks.
    int GetLabelStep() const { return m_nLabelStep; }
    int GetMinorStep() const { return m_nMinorStep; }
    static constexpr int kKeinNebenschritt = 0x7FFFFFFF;

    // Conversions with the last snapshot of the view's mapping.
    CPoint RulerToDesign(CPoint ruler) const;
    CFloatVect RulerToDesignF(CPoint ruler) const;
    CPoint DesignToRuler(CPoint design) const;
    double DesignToRulerF(double v) const;
    CRect RulerToDesign(const CRect& ruler) const;
    void Snapshot();
    // The ruler's picture (frame, ticks, labels) over its client area,
    // with the last snapshot.
    void Zeichne(CDC* dc);
    // The XOR mark; drawn twice it is gone.
    void DrawMark(CDC* dc);

    // The line shown by any ruler is removed.
    static void RemoveRulerLine();
    static BOOL IsLineShown();
    // Hooks and line state back to none (tests).
    static void ResetForTests();

    void OnPaint();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnLoeschen(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CView* AktiveAnsicht() const;

    void ZeichneMarkeAufFenster();
    void BerechneSchritte(int64_t start, int64_t ende);
    void ZeichneSkala(CDC* dc, const CRect& r, int64_t start, int64_t ende);
    void ZeichneLinie(CView* view, BOOL vertical, int wert);
    void LegeFuehrungslinieAb(CPoint point);

    int m_nViewportExt = 0;
    int m_nLabelStep = 0;
    int m_nMinorStep = kKeinNebenschritt;
    CRgn m_rgnFuehrung;
    int m_nHorizontal;
    float m_fMarke = kKeineMarke;
    CSize m_Offset;
    CPoint m_WindowOrg;
    CPoint m_ViewportOrg;
    CSize m_WindowExt{1, 1};
    CSize m_ViewportExt{1, 1};
    HCURSOR m_hCursor = nullptr;
};

// The frame's rulers both get the mark of the design point.
void SetLinealMarken(CWnd* frame, const CFloatVect& p);
