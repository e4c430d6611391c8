/*
 * Shows progress during a long computation by rewriting the text of a small window. Install hands
 * one display object to CBitteWartenDlg; Oeffnen then creates the window, Punkt reads its text and
 * writes it back one step further, and Schliessen destroys it. Without an open window Punkt and
 * Schliessen do nothing.
 */
#include "controls/BitteWartenFenster.h"

#include "controls/ControlResources.h"

namespace {

CBitteWartenAnzeige* g_pInstalled = nullptr;

}  // namespace

CBitteWartenFenster::CBitteWartenFenster() : CDialog(IDD_BITTE_WARTEN, nullptr) {}

BOOL CBitteWartenAnzeige::Oeffnen(const CString* text) {
    // During start-up and shut-down there is nothing to stand over.
    CWnd* main = CWnd::FromHandle(ui::MainWindow());
    if (main == nullptr || !main->IsWindowVisible()) {
        return FALSE;
    }
    // Held locally until it is shown, so a failed Create leaves m_fenster unchanged.
    auto fenster = std::make_unique<CBitteWartenFenster>();
    if (!fenster->Create(IDD_BITTE_WARTEN, main)) {
        return FALSE;
    }
    // A null text keeps the wording of the template.
    if (text != nullptr) {
        fenster->SetDlgItemText(IDC_BITTE_WARTEN_TEXT, *text);
    }
    fenster->CenterWindow(main);
    fenster->ShowWindow(SW_SHOW);
    // Painted now: the computation blocks the message loop from here on.
    fenster->UpdateWindow();
    m_fenster = std::move(fenster);
    return TRUE;
}

void CBitteWartenAnzeige::Schliessen() {
    if (m_fenster != nullptr) {
        m_fenster->DestroyWindow();
        m_fenster.reset();
    }
}

void CBitteWartenAnzeige::Punkt() {
    if (m_fenster == nullptr || m_fenster->m_hWnd == nullptr) {
        return;
    }
    char buffer[kTextLaenge + 1] = {};
    m_fenster->GetDlgItemText(IDC_BITTE_WARTEN_TEXT, buffer, int(sizeof buffer));
    m_fenster->SetDlgItemText(IDC_BITTE_WARTEN_TEXT, BitteWartenNaechsterPunkt(buffer));
}

HWND CBitteWartenAnzeige::GetShownWindow() const {
    return m_fenster != nullptr ? m_fenster->m_hWnd : nullptr;
}

void CBitteWartenAnzeige::Install() {
    if (g_pInstalled == nullptr) {
        g_pInstalled = new CBitteWartenAnzeige;
        CBitteWartenDlg::SetAnzeige(g_pInstalled);
    }
}

void CBitteWartenAnzeige::Uninstall() {
    if (g_pInstalled != nullptr) {
        // Detached before it is deleted, so that CBitteWartenDlg keeps no pointer to a dead
        // display.
        CBitteWartenDlg::SetAnzeige(nullptr);
        g_pInstalled->Schliessen();
        delete g_pInstalled;
        g_pInstalled = nullptr;
    }
    CBitteWartenDlg::ResetForTests();
}

CBitteWartenAnzeige* CBitteWartenAnzeige::Installed() {
    return g_pInstalled;
}

// "Bitte" becomes "Bitte", a line break and one dot; a last line that starts with something other
// than a dot also gets a new line below it.
CString BitteWartenNaechsterPunkt(const CString& text) {
    std::string s = text.str();
    const size_t newline = s.rfind('\n');
    if (newline == std::string::npos || (newline + 1 < s.size() && s[newline + 1] != '.')) {
        s += '\n';
    }
    const size_t lineStart = s.rfind('\n') + 1;
    size_t dots = 0;
    while (lineStart + dots < s.size() && s[lineStart + dots] == '.') {
        ++dots;
    }
    if (lineStart == s.size()) {
        s += '.';
    } else if (dots <= size_t(CBitteWartenAnzeige::kMaxPunkte)) {
        // 40 dots still grow to 41; the step after that empties the line, and the next starts
        // again with one.
        s += '.';
    } else {
        s.resize(lineStart);
    }
    return CString(s.c_str());
}
