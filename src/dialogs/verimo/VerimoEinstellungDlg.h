#pragma once
// Dialog 249 "Verimo Einstellung" (modeless, owned by the design view while
// its realistic view is on): line width, brightness, light angle and light
// source of the realistic rendering, and which stitches it leaves out (those
// from a length on, the trims). "Zuweisen" stores the settings in the
// profile section "Verimo" and asks the view to redraw (32869); "Beenden"
// asks the view to switch the realistic view off (33141), which removes the
// dialog.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_VERIMO_EINSTELLUNG = 249;
constexpr int IDC_VE_STRICHDICKE = 251;
constexpr int IDC_VE_AUSBLENDEN_AB = 252;
constexpr int IDC_VE_WINKEL = 294;
constexpr int IDC_VE_HELLIGKEIT = 295;
constexpr int IDC_VE_LICHTQUELLE = 296;
constexpr int IDC_VE_FADENSCHNEIDEN = 1599;
constexpr int IDC_VE_STICHE_AB = 1600;
constexpr UINT ID_VERIMO_NEUZEICHNEN = 32869;
constexpr UINT ID_VERIMO = 33141;

// Enters the dialog's template (a language module carries its texts by id).
void AddVerimoResources();

class CVerimoEinstellungDlg : public CDialog {
    DECLARE_DYNAMIC(CVerimoEinstellungDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr char kSektion[] = "Verimo";

    // Reads the seven settings; the window comes with Create.
    CVerimoEinstellungDlg();
    // The modeless window with the view as parent.
    BOOL Create(CWnd* parentView);

    double m_dStrichdicke = 0.1;  // mm
    int m_nHelligkeit = 100;
    int m_nWinkel = 90;  // degrees
    int m_bLichtquelle = 0;
    int m_bAusblendenAktiv = 1;
    int m_nAusblendenAb = 127;  // 0.1 mm
    int m_bFadenschneiden = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnSticheAb();
    void OnDestroy();
    void Sende(UINT befehl);
};
