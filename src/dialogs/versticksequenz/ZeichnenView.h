#pragma once
// The drawing pane of the tie-in and tie-off sequence editor: a view with
// no document that draws the grey reference satin column, the sequence
// being edited in black with arrowheads and the point where both meet, and
// lets the user insert, pick, move and delete points with the mouse.
// Profile points are in 0.01 mm; the pane shows them ten times enlarged in
// the metric mapping with its origin 1 mm right of and 0.5 mm above the
// bottom-left corner. Whenever the sequence or the selection changes by
// the mouse or by deletion the pane posts WM_ZEICHNEN_GEAENDERT to its
// parent (wParam its control id).

#include "parameters/VerstickProfil.h"
#include "platform/gdi/TextTypes.h"
#include "platform/ui/docview/View.h"

constexpr UINT WM_ZEICHNEN_GEAENDERT = WM_USER + 116;  // 1140
constexpr UINT IDC_ZEICHNEN_VIEW = 1738;

class CZeichnenView : public CView {
    DECLARE_DYNCREATE(CZeichnenView)
public:
    CZeichnenView();
    // Creates the child window with id 1738 in the rectangle.
    CZeichnenView(CWnd* pParent, const CRect& rect);

    void SetReferenzPunkte(const CVerstickPunktArray& punkte);
    // Selects no point; insert mode exactly when the array is empty.
    void SetSequenzPunkte(const CVerstickPunktArray& punkte, bool bVerstick);
    void GetSequenzPunkte(CVerstickPunktArray& punkte) const;
    int GetSelektion() const { return m_nSelektion; }
    void SetSelektion(int index);
    BOOL ToggleEinfuegen();
    BOOL IsEinfuegen() const { return m_bEinfuegen ? TRUE : FALSE; }
    void DeleteSelektion();
    void SetFont(const LOGFONT& font) { m_Font = font; }

    // The conversions of the last paint's mapping: a device position to the
    // profile point under it, snapped to 0.1 mm, and back.
    CPoint GeraetZuPunkt(CPoint geraet) const;
    CPoint PunktZuGeraet(CPoint punkt) const;

    void OnDraw(CDC* pDC) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    // Sets the metric mapping on the context and records it for the mouse.
    void AbbildungSetzen(CDC& dc);
    void AbbildungSicherstellen();
    void Melden();
    void Neuzeichnen();
    void ZeichneGitter(CDC& dc);
    void ZeichneReferenz(CDC& dc);
    void ZeichneTreffpunkt(CDC& dc, bool mitVerbindung);
    void ZeichneSequenz(CDC& dc);
    static void Pfeil(CDC& dc, CPoint a, CPoint b, double laenge);
    static void Kreis(CDC& dc, CPoint mitte, int radius);

    CPoint m_ptViewportOrg;
    CSize m_szViewportExt;
    CPoint m_ptWindowOrg{-100, -50};
    CSize m_szWindowExt;
    LOGFONT m_Font{};
    COLORREF m_crHintergrund;
    COLORREF m_crReferenz;
    COLORREF m_crSequenz;
    COLORREF m_crMarkierung;
    CVerstickPunktArray m_Referenz;
    CVerstickPunktArray m_Sequenz;
    int m_nSelektion = -1;
    BYTE m_bEinfuegen = 0;
    BYTE m_bVerstick = 0;
};
