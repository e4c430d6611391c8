#pragma once
// "Muster prüfen": shown when the general design check found nothing; it
// reports that and asks whether to run the VOMAG check, whose three
// values (section "Schiffli") it shows and stores when read.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_MUSTER_PRUEFEN = 213;
constexpr int IDC_MP_RAPPORTZAHL = 1340;
constexpr int IDC_MP_SCHNELLGANG_AUS = 1341;
constexpr int IDC_MP_SCHNELLGANG_EIN = 1342;

void AddMusterPruefenResources();

class CMusterPruefenDlg : public CDialog {
public:
    explicit CMusterPruefenDlg(CWnd* parent = nullptr);

    int m_nRapportzahl = 5;         // 5 to 127
    int m_nSchnellgangAus = 2;      // 0 to 255
    int m_nSchnellgangEin = 2;      // 0 to 2; 1 is stored as 2

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
