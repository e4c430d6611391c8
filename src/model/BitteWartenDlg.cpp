#include "model/BitteWartenDlg.h"

namespace {

// The installed display and whether one of its windows is open; the window
// lives on the user-interface thread, as the operations that show it do.
CBitteWartenDlg::Anzeige* g_pAnzeige = nullptr;
bool g_bFensterOffen = false;
bool g_bUnterdrueckt = false;

}  // namespace

CBitteWartenDlg::~CBitteWartenDlg() {
    // An instance that goes away closes its window even while painting
    // suppresses Hide: nobody else could close it any more.
    if (m_bShown) {
        m_bShown = FALSE;
        g_bFensterOffen = false;
        if (g_pAnzeige != nullptr) {
            g_pAnzeige->Schliessen();
        }
    }
}

BOOL CBitteWartenDlg::Show(const CString* text) {
    if (g_bUnterdrueckt || g_pAnzeige == nullptr) {
        return FALSE;
    }
    if (g_bFensterOffen) {
        Step();
        return FALSE;
    }
    if (!g_pAnzeige->Oeffnen(text)) {
        return FALSE;
    }
    g_bFensterOffen = true;
    m_bShown = TRUE;
    return TRUE;
}

BOOL CBitteWartenDlg::Hide() {
    if (g_bUnterdrueckt || !m_bShown) {
        return FALSE;
    }
    m_bShown = FALSE;
    g_bFensterOffen = false;
    if (g_pAnzeige != nullptr) {
        g_pAnzeige->Schliessen();
    }
    return TRUE;
}

void CBitteWartenDlg::Step() {
    if (g_pAnzeige != nullptr && g_bFensterOffen) {
        g_pAnzeige->Punkt();
    }
}

CBitteWartenDlg::Anzeige* CBitteWartenDlg::SetAnzeige(Anzeige* anzeige) {
    Anzeige* previous = g_pAnzeige;
    g_pAnzeige = anzeige;
    return previous;
}

BOOL CBitteWartenDlg::BeginSuppress() {
    const BOOL changed = g_bUnterdrueckt ? FALSE : TRUE;
    g_bUnterdrueckt = true;
    return changed;
}

BOOL CBitteWartenDlg::EndSuppress() {
    const BOOL changed = g_bUnterdrueckt ? TRUE : FALSE;
    g_bUnterdrueckt = false;
    return changed;
}

BOOL CBitteWartenDlg::IsSuppressed() {
    return g_bUnterdrueckt ? TRUE : FALSE;
}

void CBitteWartenDlg::ResetForTests() {
    g_bUnterdrueckt = false;
    g_bFensterOffen = false;
}
