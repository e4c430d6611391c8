#include "dialogs/info/AboutDlg.h"

#include <algorithm>
#include <ctime>
#include <system_error>
#include <vector>

#include "common/ProgramFolders.h"
#include "common/language/VersionRecord.h"
#include "controls/TextDrucker.h"
#include "platform/core/File.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "shell/shell/BasisApp.h"
#include "shell/welcome/VersionTexts.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

constexpr int kProduktBild = 120;
constexpr int kVersionBreiter = 100;  // pixels the version label is widened by
constexpr COLORREF kLinkBlau = 0xFF0000;
constexpr int kDeutsch = 1;
constexpr const char* kDruckDatei = "Optionen.txt";

// The product picture: a hoop with a needle and thread.
COLORREF Produkt(int x, int y) {
    const int dx = x - kProduktBild / 2;
    const int dy = y - kProduktBild / 2;
    const int r2 = dx * dx + dy * dy;
    if (r2 >= 48 * 48 && r2 <= 54 * 54) {
        return RGB(150, 100, 50);
    }
    if (x - y >= -2 && x - y <= 2 && x > 30 && x < 90) {
        return RGB(90, 90, 90);
    }
    if (r2 < 48 * 48 && (x + 2 * y) % 23 == 0) {
        return RGB(200, 30, 60);
    }
    return RGB(255, 255, 255);
}

CString DeutschOderEnglisch(const char* deutsch, const char* englisch) {
    const CBasisApp* app = dynamic_cast<CBasisApp*>(AfxGetApp());
    return CString(app != nullptr && app->GetLanguage() == kDeutsch ? deutsch : englisch);
}

bool IstProgrammdatei(const std::filesystem::directory_entry& entry, bool bibliotheken) {
    std::error_code error;
    if (!entry.is_regular_file(error)) {
        return false;
    }
    const std::string name = entry.path().filename().string();
    const bool bibliothek = name.size() > 3 && (name.ends_with(".so") || name.find(".so.") != std::string::npos);
    if (bibliotheken) {
        return bibliothek;
    }
    const auto rechte = entry.status(error).permissions();
    return !bibliothek && (rechte & std::filesystem::perms::owner_exec) != std::filesystem::perms::none;
}

}  // namespace

void AddAboutResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    const std::vector<uint8_t> bild = MakePackedDib24(kProduktBild, kProduktBild, Produkt);
    gdi::AddBitmapResource(program, IDB_AB_PRODUKT, bild.data(), bild.size());
    ui::AddDialogResource(
        program, IDD_ABOUT,
        {"Vuq Quillet",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
         0,
         0,
         300,
         220,
         "MS Sans Serif",
         8,
         {{IDC_AB_BILD, "STATIC", SS_BITMAP, "", 8, 8, 80, 80},
          {IDC_AB_VERSION, "STATIC", SS_LEFT, "Vuq Quillet Version 4.00", 96, 10, 130, 8},
          {-1, "STATIC", SS_LEFT, "Quillet", 96, 26, 130, 8},
          {-1, "STATIC", SS_LEFT, "Internet:", 96, 42, 36, 8},
          {IDC_AB_WEB, "STATIC", SS_LEFT | SS_NOTIFY, kHerstellerWeb, 134, 42, 110, 8},
          {-1, "STATIC", SS_LEFT, "e-mail:", 96, 54, 36, 8},
          {IDC_AB_MAIL, "STATIC", SS_LEFT | SS_NOTIFY, "mailto:support@quillet.example", 134, 54, 110, 8},
          {IDC_AB_INFO, "EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, "", 8, 96,
           284, 100},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 250, 8, 42, 14},
          {IDC_AB_DRUCKEN, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Drucken", 250, 26, 42, 14},
          {IDC_AB_SUPPORT, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Online Support", 8, 200, 70, 14}}});
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_TIMER()
ON_COMMAND(IDC_AB_DRUCKEN, &CAboutDlg::OnDrucken)
ON_COMMAND(IDC_AB_SUPPORT, &CAboutDlg::OnSupport)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(IDD_ABOUT, parent), m_strOrdner(GetPfad(kPfadProgrammdatei)) {
    AddAboutResources();
}

CString CAboutDlg::BuildDatum(std::filesystem::file_time_type geschrieben) {
    const auto system = std::chrono::file_clock::to_sys(geschrieben);
    const std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm lokal{};
    localtime_r(&t, &lokal);
    char text[32];
    std::strftime(text, sizeof text, " (Build %d.%m.%y)", &lokal);
    return CString(text);
}

CString CAboutDlg::DateiZeile(const CString& name, const CString& version,
                              std::filesystem::file_time_type geschrieben) {
    CString zeile;
    zeile.Format("%-25.25s\tV %s%s\r\n", static_cast<const char*>(name), static_cast<const char*>(version),
                 static_cast<const char*>(BuildDatum(geschrieben)));
    return zeile;
}

BOOL CAboutDlg::OnInitDialog() {
    std::error_code error;
    const CString version =
        GetProgramVersionText() + BuildDatum(std::filesystem::last_write_time(GetProgramFilePath(), error));
    m_strInfo.Format("Vuq Quillet %s\r\n", static_cast<const char*>(version));
    CDialog::OnInitDialog();
    CenterWindow();

    if (CWnd* label = GetDlgItem(IDC_AB_VERSION)) {
        CRect r;
        label->GetWindowRect(&r);
        ScreenToClient(&r);
        label->SetWindowPos(nullptr, 0, 0, r.Width() + kVersionBreiter, r.Height(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        label->SetWindowText("Vuq Quillet " + version);
    }
    LOGFONT schrift{};
    if (CFont* font = GetFont()) {
        font->GetLogFont(&schrift);
    }
    for (CLabelCtrl* link : {&m_Web, &m_Mail}) {
        link->SetFontName(schrift.lfFaceName);
        link->SetFontSize(schrift.lfHeight);
        link->SetUnderline(TRUE);
        link->SetTextColor(kLinkBlau);
        link->SetNotify(TRUE);
        link->SetLinkCursor(::LoadCursor(nullptr, IDC_HAND));
    }
    m_Bild.LoadBitmapResource(IDB_AB_PRODUKT);
    m_Bild.SetTransparent(1, RGB(255, 255, 255));
    m_nTimer = SetTimer(kListenTimer, kListenVerzoegerung);
    return TRUE;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AB_BILD, m_Bild);
    DDX_Control(pDX, IDC_AB_WEB, m_Web);
    DDX_Control(pDX, IDC_AB_MAIL, m_Mail);
    DDX_Text(pDX, IDC_AB_INFO, m_strInfo);
}

void CAboutDlg::OnTimer(UINT_PTR id) {
    if (id != kListenTimer || m_nTimer == 0) {
        return;
    }
    KillTimer(m_nTimer);
    m_nTimer = 0;
    ListProgramFiles();
}

void CAboutDlg::ZeigeText(bool ansEnde) {
    SetDlgItemText(IDC_AB_INFO, m_strInfo);
    const LPARAM stelle = ansEnde ? m_strInfo.GetLength() : 0;
    SendDlgItemMessage(IDC_AB_INFO, EM_SETSEL, WPARAM(stelle), stelle);
    SendDlgItemMessage(IDC_AB_INFO, EM_SCROLLCARET, 0, 0);
}

void CAboutDlg::ListProgramFiles() {
    CWaitCursor warten;
    m_bBusy = 1;
    m_strInfo += "\r\n";
    const std::filesystem::path ordner(ResolveWindowsPath(std::string(m_strOrdner)));
    for (const bool bibliotheken : {false, true}) {
        std::vector<std::filesystem::path> dateien;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(ordner, error)) {
            if (IstProgrammdatei(entry, bibliotheken)) {
                dateien.push_back(entry.path());
            }
        }
        std::sort(dateien.begin(), dateien.end());
        for (const auto& datei : dateien) {
            if (m_bAbort != 0) {
                break;
            }
            std::error_code zeitFehler;
            const auto geschrieben = std::filesystem::last_write_time(datei, zeitFehler);
            m_strInfo += DateiZeile(datei.filename().string().c_str(), GetProductVersion(datei.string().c_str()),
                                    geschrieben);
            ZeigeText(true);
            UpdateWindow();
            // The buttons may ask the listing to stop meanwhile.
            ui::PumpMessages();
        }
        if (m_bAbort != 0) {
            break;
        }
    }
    ZeigeText(false);
    m_bBusy = 0;
}

bool CAboutDlg::StopptListe() {
    if (m_bBusy == 0) {
        return false;
    }
    m_bAbort = 1;
    return true;
}

void CAboutDlg::OnOK() {
    if (!StopptListe()) {
        CDialog::OnOK();
    }
}

void CAboutDlg::OnCancel() {
    if (!StopptListe()) {
        CDialog::OnCancel();
    }
}

void CAboutDlg::OnDrucken() {
    if (StopptListe()) {
        return;
    }
    const std::string pfad =
        (std::filesystem::path(ResolveWindowsPath(std::string(GetPfad(kPfadProgramm)))) / kDruckDatei).string();
    const CString& text = m_strInfo;
    if (!ReplaceFileContents(pfad.c_str(), static_cast<const char*>(text), size_t(text.GetLength()))) {
        return;
    }
    DruckeTextdatei(pfad.c_str());
}

// The support tool the maker offers is a download that would run
// unchecked, and a Windows program besides: the user is told how to reach
// the support instead.
void CAboutDlg::OnSupport() {
    if (StopptListe()) {
        return;
    }
    CString text;
    text.Format(static_cast<const char*>(DeutschOderEnglisch(
                    "Fernwartung und Online-Unterst\xFCtzung erhalten Sie vom Support des Herstellers:\n%s\n%s",
                    "Remote and online support is given by the maker's support:\n%s\n%s")),
                kHerstellerWeb, kHerstellerMail);
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}
