#pragma once
// Dialog 156 "Parameter" of a running line: shortened stitches, overstitch,
// bean stitch, repetition, the swing and shift of up to five lines (a table
// edited cell by cell in place) and the E-stitch. Lengths are kept in
// 0.1 mm and shown in millimetres.

#include <array>

#include "controls/ParaEditBox.h"
#include "dialogs/runpara/SwingListBox.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_RUN_PARA = 156;
constexpr int IDC_RP_VERKUERZT = 1118;
constexpr int IDC_RP_UEBERSTECHEN = 1117;
constexpr int IDC_RP_ZUFALL_LAENGE = 1058;
constexpr int IDC_RP_BOHNENSTICH = 1057;
constexpr int IDC_RP_BOHNENSTICH_BREITE = 1791;
constexpr int IDC_RP_STICHE = 1112;
constexpr int IDC_RP_LINIEN = 1113;
constexpr int IDC_RP_TABELLE = 1092;
constexpr int IDC_RP_ZELLE = 1119;
constexpr int IDC_RP_ZUFALL_SWING = 1059;
constexpr int IDC_RP_E_BREITE = 1084;
constexpr int IDC_RP_E_WINKEL = 1116;

// Enters the dialog's template (a language module carries its texts by id).
void AddRunParaResources();

class CRunParaDlg : public CDialog {
    DECLARE_DYNAMIC(CRunParaDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kMaxLinien = 5;

    explicit CRunParaDlg(CWnd* parent = nullptr);

    // One table line: "%1d\t%.1f\t%3d" (number from 1, swing mm, shift %).
    static CString Zeile(int nummer, int swing, int shift);
    // Swing (0.1 mm) and shift from a table line.
    static void LeseZeile(const CString& zeile, int& swing, int& shift);

    int m_nVerkuerzt = 100;  // percent
    int m_nUeberstechen = 0;  // 0.1 mm
    int m_bZufallLaenge = 0;
    int m_bBohnenstich = 0;
    int m_nBohnenstichBreite = 0;  // 0.1 mm
    int m_nStiche = 1;
    int m_nLinien = 1;
    std::array<int, kMaxLinien> m_nSwing{};  // 0.1 mm
    std::array<int, kMaxLinien> m_nShift{};  // percent; 0 counts as 100
    int m_bZufallSwing = 0;
    int m_nEBreite = 0;  // 0.1 mm
    int m_nEWinkel = 90;  // degrees

    // Starts editing a cell of the selected line (from the keyboard: the
    // column of the column flag, else the one under the cursor).
    void BeginCellEdit(BOOL tastatur);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void FuelleTabelle(bool nullAlsHundert);
    void LeseTabelle();
    void EditorFuerSwing();
    void OnLinien();
    void OnDoppelklick();
    LRESULT OnCharToItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnZelleEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnZelleVerlassen(WPARAM wParam, LPARAM lParam);

    CSwingListBox m_Tabelle;
    CParaEditBox m_Zelle;
    int m_nZeile = -1;       // the edited line
    int m_bShiftSpalte = 0;  // 1: the shift column
    int m_bTastatur = 0;     // the edit was started from the keyboard
    int m_bEditiert = 0;     // a cell is being edited
    bool m_bFuellen = false;  // the table is being refilled
};
