#pragma once
// Dialog 173 "Versticksequenz Editor": the nine tie-in and nine tie-off
// profiles drawn point by point over a reference satin column in a
// CZeichnenView, with the steps between the points listed in millimetres
// and the maximum extent in percent of the cover-stitch width. The dialog
// writes the profiles itself: changing the kind or the tab saves the shown
// profile before the other is loaded; OK saves it, Cancel drops only the
// changes to the profile shown last.

#include "dialogs/versticksequenz/ZeichnenView.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/TabCtrl.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_VERSTICK_SEQUENZ = 173;
constexpr int IDC_VS_TABS = 1744;
constexpr int IDC_VS_ANSTICKEN = 1745;
constexpr int IDC_VS_VERSTICKEN = 1746;
constexpr int IDC_VS_AUSDEHNUNG = 1742;
constexpr int IDC_VS_LISTE = 1103;
constexpr int IDC_VS_EINFUEGEN = 1070;
constexpr int IDC_VS_LOESCHEN = 3;

class CVerstickSequenzDlg : public CDialog {
    DECLARE_DYNAMIC(CVerstickSequenzDlg)
public:
    // What the opened dialog edits: tie-in profile 1.
    enum Art { Ansticken = 0, Versticken = 1 };
    static constexpr int kProfile = 9;

    explicit CVerstickSequenzDlg(CWnd* pParent = nullptr);

    CZeichnenView* GetZeichnenView() const { return m_pZeichnen; }

    int m_nMaxAusdehnung = 0;
    int m_nArt = Ansticken;
    int m_nProfil = 0;  // tab index, profile number - 1

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnAnsticken();
    void OnVersticken();
    void OnTabGewechselt(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEinfuegen();
    void OnLoeschen();
    void OnListeGeaendert(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnZeichnenGeaendert(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void SpaltenAnlegen();
    void ZeichnenAnlegen();
    void ProfilLaden();
    void ProfilSpeichern();
    void ListeFuellen(const CVerstickPunktArray& punkte);
    void EinfuegenZeigen();

    CTabCtrl m_Tabs;
    CListCtrl m_Liste;
    CZeichnenView* m_pZeichnen = nullptr;  // deletes itself with its window
    bool m_bListeFuellen = false;          // the list's own selection changes are not the user's
};
