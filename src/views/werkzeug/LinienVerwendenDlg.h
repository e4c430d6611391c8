#pragma once
// Dialog 230 "Linien verwenden": the small modeless palette of the design
// view's tool that turns drawing lines into punch lines. Its buttons tell
// the tool how to use the picked curve (a result code, then command 104 to
// the main window); the pin chooses whether the tool always shows it. The
// palette keeps its screen position inside the main window.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_LINIEN_VERWENDEN = 230;
constexpr int IDC_LV_RUECKWAERTS = 1558;
constexpr int IDC_LV_GANZ = 1559;
constexpr int IDC_LV_BIS_ENDE = 1560;
constexpr int IDC_LV_ABBRECHEN = 3;
constexpr UINT ID_LINIEN_VERWENDEN = 104;

class CLinienVerwendenDlg : public CDialog {
    DECLARE_DYNAMIC(CLinienVerwendenDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr char kSektion[] = "LinienVerwenden";

    // What the tool reads after command 104.
    enum Ergebnis : int {
        kSchliessen = 0,
        kGanzeKurve = 1,
        kBisEnde = 2,
        kRueckwaerts = 3,
        kAbbrechen = 4,
    };
    // The bits of SetButtonStates.
    enum Knopf : UINT {
        kKnopfGanz = 0x1,
        kKnopfBisEnde = 0x2,
        kKnopfRueckwaerts = 0x4,
        kKnopfAbbrechen = 0x8,
    };

    // Reads "ImmerAnzeigen"; the tool creates the window with IDD 230 and
    // the view as parent.
    explicit CLinienVerwendenDlg(CWnd* parent = nullptr);

    // Enables each curve button by its bit and disables the others.
    void SetButtonStates(UINT flags);
    // Moves the palette's top-left corner to (x, y), kept inside the main
    // window's rectangle.
    void PlaceAt(int x, int y);

    int m_nErgebnis = kSchliessen;
    BYTE m_bImmerAnzeigen = 1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnRueckwaerts();
    void OnGanz();
    void OnBisEnde();
    void OnAbbrechen();
    void OnPin();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnDestroy();
    // Sets the code, gives the focus back to the view and posts 104.
    void Melde(int ergebnis);
};
