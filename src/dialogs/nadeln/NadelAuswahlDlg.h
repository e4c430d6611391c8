#pragma once
// The needle picker: a small popup of coloured buttons, needles 1 to 19 in
// its short form and 1 to 99 in its extended one, with "X" for no needle.
// It opens at a screen point with the current needle pressed and closes on
// a choice, on "Abbrechen" or on a click outside it.

#include "platform/gdi/Brush.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_NADEL_AUSWAHL = 845;
constexpr int IDC_NW_NADEL = 2200;  // + needle 1 to 99
constexpr int IDC_NW_KEINE = 1208;  // "X"
constexpr int IDC_NW_IMMER_ERWEITERT = 1605;
constexpr int IDC_NW_ERWEITERN = 4;  // "+" / "-"

void AddNadelAuswahlResources();

class CNadelAuswahlDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kNadeln = 99;
    static constexpr int kKurzNadeln = 19;

    explicit CNadelAuswahlDlg(CWnd* parent = nullptr);

    int m_bImmerErweitert = 0;
    COLORREF m_Farben[kNadeln + 1] = {};  // needle n at index n
    // In: the current needle; out: the chosen one, 0 for "X".
    int m_nSelected = 0;
    CPoint m_Position{0, 0};  // screen point of the upper-left corner
    int m_bErweitert = 0;

    // The control of an index: 0 "X", n the needle button.
    static int ButtonId(int index) { return index == 0 ? IDC_NW_KEINE : IDC_NW_NADEL + index; }
    // The index a drawn button stands for ("+" counts as 0); -1 for none.
    static int IndexVon(int id);
    // Drawn pushed: pressed, or the current needle's button.
    bool IstGedrueckt(int index, UINT itemState) const;
    // The numbers' colour on a needle's button.
    COLORREF TextFarbe(int index) const;
    // The popup whose outside clicks are watched; null when none is open.
    static HWND BeobachtetesFenster();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNadel(UINT id);
    void OnKeine();
    void OnErweitern();
    void OnImmerErweitert();
    void OnDestroy();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

private:
    CBrush m_brush;  // the last brush handed out for a button colour

    void KurzeForm();
    void ErweiterteForm();
    // Moves the window back onto the work area, edge by edge.
    void AufArbeitsflaeche();
    CRect ClientRechteck(int id) const;
    void SenkrechtSetzen(int id, int top, int bottom);
    void NadelnZeigen(bool zeigen);
};
