/*
 * Keeps an imported file as a list of lines and a position in it, and lets the owner pull them. A
 * button goes through Sende, which stores the state and sends the command; the owner then asks for
 * the state and calls GetNextLine until it has enough. Lines come only after a button has set a
 * state, and Reset returns to idle without losing the position.
 */
#include "views/schablone/TextImportDlg.h"

#include "platform/core/File.h"
#include "platform/gdi/Resources.h"

#include <cstdio>
#include <utility>

namespace {

constexpr ULONGLONG kGroessteDatei = 64ULL * 1024 * 1024;

}  // namespace

// The static is initialised once, so further dialogs do not enter the template again. In the last
// caption the string is split after \xDF because the following "e" would otherwise be read as
// another hex digit.
void AddTextImportResource() {
    static const bool added = [] {
        ui::AddDialogResource(
            gdi::ModuleHandle(gdi::kProgramModule), IDD_TEXT_IMPORT,
            {"Text import",
             WS_POPUP | WS_CAPTION | WS_SYSMENU,
             0,
             0,
             200,
             96,
             "MS Sans Serif",
             8,
             {{-1, "STATIC", SS_LEFT, "Datei", 7, 9, 30, 8},
              {IDC_TI_DATEI, "STATIC", SS_LEFT, "", 40, 9, 153, 8},
              {-1, "STATIC", SS_LEFT, "Zeile", 7, 22, 30, 8},
              {IDC_TI_ZEILE, "STATIC", SS_LEFT, "0", 40, 22, 40, 8},
              {-1, "STATIC", SS_LEFT, "Felder", 100, 22, 30, 8},
              {IDC_TI_ZELLEN, "STATIC", SS_LEFT, "0", 133, 22, 40, 8},
              {IDC_TI_FORTSCHRITT, "STATIC", SS_LEFT, "", 7, 35, 186, 8},
              {IDC_TI_SPEICHERN, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "Alle Seiten speichern", 7, 48, 100, 10},
              {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, ">>", 7, 75, 50, 14},
              {IDC_TI_STOP, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Stop", 75, 75, 50, 14},
              {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Schlie\xDF" "en", 143, 75, 50, 14}}});
        return true;
    }();
    (void)added;
}

IMPLEMENT_DYNAMIC(CTextImportDlg, CDialog)

BEGIN_MESSAGE_MAP(CTextImportDlg, CDialog)
ON_COMMAND(IDC_TI_STOP, &CTextImportDlg::OnStop)
END_MESSAGE_MAP()

CTextImportDlg::CTextImportDlg() : CDialog(IDD_TEXT_IMPORT, nullptr) {
    AddTextImportResource();
}

BOOL CTextImportDlg::Create(CWnd* owner) {
    m_pOwner = owner;
    return CDialog::Create(IDD_TEXT_IMPORT, owner);
}

BOOL CTextImportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A count set before the window existed was only stored; this shows it.
    SetFeldAnzahl(m_nZellen);
    return TRUE;
}

// The new lines replace the old ones only after the whole file has been read, so a failure leaves
// the lines and the position unchanged.
bool CTextImportDlg::LoadFile(const CString& path) {
    CFile datei;
    if (!datei.Open(path, CFile::modeRead)) {
        return false;
    }
    const ULONGLONG laenge = datei.GetLength();
    if (laenge > kGroessteDatei) {
        return false;
    }
    std::string text(size_t(laenge), '\0');
    if (datei.Read(text.data(), UINT(laenge)) != UINT(laenge)) {
        return false;
    }
    std::vector<CString> zeilen;
    size_t anfang = 0;
    // "A\r\n\r\nB\n" gives "A", an empty line and "B": blank lines count, but the line feed at the
    // end adds none. An empty file gives no lines and still succeeds.
    while (anfang < text.size()) {
        size_t ende = text.find('\n', anfang);
        const size_t weiter = ende == std::string::npos ? text.size() : ende + 1;
        if (ende == std::string::npos) {
            ende = text.size();
        }
        if (ende > anfang && text[ende - 1] == '\r') {
            --ende;
        }
        zeilen.emplace_back(text.c_str() + anfang, int(ende - anfang));
        anfang = weiter;
    }
    SetLines(std::move(zeilen));
    if (m_hWnd != nullptr) {
        SetDlgItemText(IDC_TI_DATEI, path);
    }
    return true;
}

void CTextImportDlg::SetLines(std::vector<CString> lines) {
    m_Zeilen = std::move(lines);
    // Back at 0, the next ">>" asks for a fresh page.
    m_nNaechste = 0;
}

bool CTextImportDlg::GetNextLine(CString& line) {
    if (m_nZustand == kLeer || m_nZustand == kSchliessen || m_nNaechste >= int(m_Zeilen.size())) {
        return false;
    }
    line = m_Zeilen[size_t(m_nNaechste)];
    ++m_nNaechste;
    if (m_hWnd != nullptr) {
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%d", m_nNaechste);
        SetDlgItemText(IDC_TI_ZEILE, CString(nummer));
    }
    return true;
}

void CTextImportDlg::StepProgress() {
    ++m_nSchritte;
}

void CTextImportDlg::Reset() {
    m_nZustand = kLeer;
    if (m_hWnd != nullptr) {
        GetDlgItem(IDOK)->EnableWindow(TRUE);
        GetDlgItem(IDC_TI_STOP)->EnableWindow(TRUE);
    }
}

void CTextImportDlg::SetFeldAnzahl(int cells) {
    m_nZellen = cells;
    if (m_hWnd != nullptr) {
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%d", cells);
        SetDlgItemText(IDC_TI_ZELLEN, CString(nummer));
    }
}

// State and check box are stored first because SendMessage returns only after the owner has
// handled the command. On closing the owner may delete this dialog meanwhile, so no member may be
// used after the call.
void CTextImportDlg::Sende(int zustand) {
    m_nZustand = zustand;
    if (m_hWnd != nullptr) {
        m_bAlleSpeichern = IsDlgButtonChecked(IDC_TI_SPEICHERN) != 0;
    }
    if (m_pOwner != nullptr) {
        m_pOwner->SendMessage(WM_COMMAND, WPARAM(kCmdTextImport));
    }
}

void CTextImportDlg::OnOK() {
    Sende(m_nNaechste == 0 ? kNeueSeite : kWeiter);
}

void CTextImportDlg::OnCancel() {
    // The base class is not called, as its EndDialog is meant for modal dialogs; the owner takes
    // the window down.
    Sende(kSchliessen);
}

void CTextImportDlg::OnStop() {
    Sende(kStopp);
}
