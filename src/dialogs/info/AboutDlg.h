#pragma once
// "Vuq Quillet": the product with its version and build date, the
// maker's contact data, and an information text listing every program
// file of the program folder with its version and build date. The list is
// built once, shortly after the dialog opens, with the messages pumped
// between files, so that OK and the buttons can stop it. The text can be
// printed. "Online Support" tells how the maker's support is reached;
// nothing is downloaded or started.

#include <chrono>
#include <filesystem>

#include "controls/LabelCtrl.h"
#include "controls/TransparentStatic.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_ABOUT = 100;
constexpr int IDC_AB_VERSION = 101;
constexpr int IDC_AB_BILD = 1059;
constexpr int IDC_AB_WEB = 1730;
constexpr int IDC_AB_MAIL = 1002;
constexpr int IDC_AB_INFO = 1481;
constexpr int IDC_AB_DRUCKEN = 3;
constexpr int IDC_AB_SUPPORT = 4;
constexpr UINT IDB_AB_PRODUKT = 307;

// The maker's addresses the dialog shows and the support message names.
constexpr const char* kHerstellerWeb = "https://www.quillet.example";
constexpr const char* kHerstellerMail = "support@quillet.example";

void AddAboutResources();

class CAboutDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CAboutDlg(CWnd* parent = nullptr);

    static constexpr UINT_PTR kListenTimer = 100;
    static constexpr UINT kListenVerzoegerung = 100;  // ms

    // One line of the list: "%-25.25s\tV %s" with the name and the
    // version and build date, ended by "\r\n".
    static CString DateiZeile(const CString& name, const CString& version,
                              std::filesystem::file_time_type geschrieben);
    // " (Build %d.%m.%y)" of a last-write time, local time.
    static CString BuildDatum(std::filesystem::file_time_type geschrieben);

    const CString& GetInfoText() const { return m_strInfo; }
    // The folder whose program files are listed (the program file's).
    void SetProgrammOrdner(const CString& ordner) { m_strOrdner = ordner; }
    bool IsBusy() const { return m_bBusy != 0; }

    // The listing: every program file (executables first, then shared
    // libraries, each by name), until the abort flag is set.
    void ListProgramFiles();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id);
    void OnDrucken();
    void OnSupport();

private:
    // While the list is built, the buttons only ask it to stop.
    bool StopptListe();
    void ZeigeText(bool ansEnde);

    CTransparentStatic m_Bild;
    CLabelCtrl m_Web;
    CLabelCtrl m_Mail;
    CString m_strInfo;
    CString m_strOrdner;
    BYTE m_bBusy = 0;
    BYTE m_bAbort = 0;
    UINT_PTR m_nTimer = 0;
};
