#pragma once
// Dialog 158 "Gittereinstellungen": the design view's grid, its distances
// (0.01 mm), form and display, and whether it follows the machine's repeat
// distance ("Rapportgitter").
//
// The view copies its grid record into m_Gitter and sets the repeat
// distance and the vertical-repeat flag from the design's machine kind
// (SetzeRapport) before DoModal; on IDOK it takes m_Gitter back.

#include <cstdint>

#include "controls/ParaCancelButton.h"
#include "controls/ParaEditBox.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_GITTER = 158;
constexpr int IDC_GI_RAPPORT = 1605;
constexpr int IDC_GI_H_LABEL = 1086;
constexpr int IDC_GI_H_ABSTAND = 1087;
constexpr int IDC_GI_V_LABEL = 1088;
constexpr int IDC_GI_V_ABSTAND = 1089;
constexpr int IDC_GI_ANZEIGEN = 1090;
constexpr int IDC_GI_PUNKTE = 1091;
constexpr int IDC_GI_KREUZE = 1092;
constexpr int IDC_GI_FORM = 1093;
constexpr int IDC_GI_LINIEN = 1094;

// The view's grid settings, in this order.
struct GitterEinstellung {
    int32_t horizontal = 500;  // 0.01 mm
    int32_t vertikal = 500;
    uint16_t anzeigen = 0;
    uint16_t form = 0;  // GitterForm
    uint16_t rapport = 0;
};

enum GitterForm : uint16_t {
    kGitterPunkte = 0,
    kGitterKreuze = 1,
    kGitterLinien = 2,
};

class CGitterDlg : public CDialog {
    DECLARE_DYNAMIC(CGitterDlg)
    DECLARE_MESSAGE_MAP()
public:
    // The repeat distance of a design with an initial machine state.
    static constexpr int32_t kZustandsRapport = 2708;

    explicit CGitterDlg(CWnd* parent = nullptr);

    // "%d.%02d" of a distance in 0.01 mm.
    static CString AbstandText(int32_t abstand);
    // Whole millimetres and up to two digits of a fraction, in 0.01 mm:
    // "12.5" 1250, "12.05" 1205, "3" 300.
    static int32_t AbstandAusText(const char* text);
    // The repeat distance of the machine kind: 1 the head distance, 2 the
    // fixed 27.08 mm for both directions, otherwise none.
    void SetzeRapport(int maschinenArt, int32_t kopfabstand);

    GitterEinstellung m_Gitter;
    int32_t m_nRapport = 0;       // 0.01 mm; 0: no repeat grid
    int m_bRapportVertikal = 0;   // the repeat distance holds vertically too

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void AktualisiereFreigabe();
    void OnRapport();
    LRESULT OnEingabeFertig(WPARAM wParam, LPARAM lParam);
    bool RapportAn() const { return m_nRapport != 0 && m_Gitter.rapport == 1; }

    CParaEditBox m_Horizontal;
    CParaEditBox m_Vertikal;
    CParaCancelButton m_Abbrechen;
};
