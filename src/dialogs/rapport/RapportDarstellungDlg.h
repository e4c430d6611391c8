#pragma once
// Dialog 847 "Rapportdarstellung" (modeless): the settings of the design
// view's repeat display, kept in the profile section "RapportView": the
// repeat colour and whether repeats are drawn in it, and the count of
// needles (needle mode, with the both-sided flag) or of heads (head mode).
// "Zuweisen" stores them and asks the view to redraw (command 32869);
// "Beenden" asks the view to switch the display off (command 40015), which
// destroys the dialog.

#include "platform/ui/controls/ColourPicker.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_RAPPORT_DARSTELLUNG = 847;
constexpr int IDC_RD_ANZAHL = 1022;
constexpr int IDC_RD_LABEL = 1023;
constexpr int IDC_RD_FARBE = 1024;
constexpr int IDC_RD_BEIDSEITIG = 1160;
constexpr int IDC_RD_EINFARBIG = 1605;
constexpr UINT IDS_RD_KOPFANZAHL = 40011;
constexpr UINT IDS_RD_NADELANZAHL = 40013;
constexpr UINT ID_RAPPORT_NEUZEICHNEN = 32869;
constexpr UINT ID_RAPPORTDARSTELLUNG = 40015;

class CRapportDarstellungDlg : public CDialog {
    DECLARE_DYNAMIC(CRapportDarstellungDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr char kSektion[] = "RapportView";

    // Reads the settings of the mode and shows the dialog.
    CRapportDarstellungDlg(CWnd* parentView, BOOL nadelModus);

    // The repeat colour when "einfarbig" is set, else -1.
    COLORREF GetRapportFarbe() const { return m_bEinfarbig ? m_Farbe : COLORREF(-1); }

    COLORREF m_Farbe = RGB(127, 127, 127);
    int m_nAnzahl = 1;
    int m_bBeidseitig = 0;
    int m_bEinfarbig = 1;
    BYTE m_nNadelModus = 0;
    CString m_strLabel;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnDestroy();
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

    CColourPicker m_FarbKnopf;
};
