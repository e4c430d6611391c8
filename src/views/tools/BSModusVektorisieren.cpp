#include "views/tools/BSModusVektorisieren.h"

#include <cmath>

#include "model/NeedleSet.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Profile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/app/WinApp.h"
#include "shell/shell/BasisApp.h"
#include "views/edit/EditView.h"
#include "views/werkzeug/VektorisierenDlg.h"

namespace {

// Over a template picture, and beside one.
constexpr UINT kVektorCursorBild = 224;
constexpr UINT kVektorCursorDaneben = 30985;
constexpr UINT kVektorIdleText = 1598;

void VektorMerkeFenster(HWND fenster) {
    if (auto* app = dynamic_cast<CBasisApp*>(AfxGetApp())) {
        app->SetCurrentModeless(fenster);
    }
}

}  // namespace

BSModusVektorisieren::BSModusVektorisieren() : BSModus(kWerkzeugVektorisieren) {}

BSModusVektorisieren::~BSModusVektorisieren() = default;

void BSModusVektorisieren::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    auto* edit = dynamic_cast<CEdit_View*>(view);
    if (edit != nullptr && HatCapture(view)) {
        edit->Vektorisieren(CPoint(int(std::lround(pt->x)), int(std::lround(pt->y))));
    }
    BSModus::OnLButtonUp(view, flags, pt);
}

void BSModusVektorisieren::OnLButtonDblClk(CView*, UINT, const CFloatVect*) {}

void BSModusVektorisieren::OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonUp(view, flags, pt);
    OnDialogDone(view, 1);
}

void BSModusVektorisieren::Cancel(CView* view) {
    if (auto* edit = dynamic_cast<CEdit_View*>(view)) {
        edit->SetBearbeitungsart(kArtKeine);
    }
    ShowIdleMessage();
    BSModus::Cancel(view);
}

BOOL BSModusVektorisieren::OnChar(CView* view, UINT ch) {
    if (ch == 'V' || ch == 'v') {
        view->PostMessage(WM_COMMAND, kCmdKonturenVerwenden, 0);
    } else if (ch == 'X' || ch == 'x') {
        view->PostMessage(WM_COMMAND, kCmdTeilkonturVerwenden, 0);
    }
    return BSModus::OnChar(view, ch);
}

BOOL BSModusVektorisieren::CanCopy(CView*) {
    return FALSE;
}

BOOL BSModusVektorisieren::CanPaste(CView*) {
    return FALSE;
}

BOOL BSModusVektorisieren::SetCursor(CView* view) {
    auto* edit = dynamic_cast<CEdit_View*>(view);
    if (edit == nullptr) {
        return BSModus::SetCursor(view);
    }
    CBausteinList* bilder = edit->GetVorlagebilder();
    CNeedleSet alle;
    alle.SetAll();
    const bool ueberBild = bilder != nullptr && bilder->HitTest(g_ptAktuell, alle) != nullptr;
    ZeigeCursor(ueberBild ? kVektorCursorBild : kVektorCursorDaneben);
    return TRUE;
}

void BSModusVektorisieren::GetIdleMessage(CView* view, UINT* id, LPCSTR* text) {
    if (dynamic_cast<CEdit_View*>(view) != nullptr) {
        *id = kVektorIdleText;
        return;
    }
    BSModus::GetIdleMessage(view, id, text);
}

void BSModusVektorisieren::OnDialogDone(CView* view, int n) {
    auto* edit = dynamic_cast<CEdit_View*>(view);
    if (edit == nullptr) {
        return;
    }
    int zeigen = SW_SHOW;
    if (n == -1) {
        n = ::GetProfileInt(CVektorisierenDlg::kSektion, "ImmerAnzeigen", 1);
        zeigen = SW_SHOWNOACTIVATE;
    }
    if (n != 0) {
        if (!m_pDialog) {
            m_pDialog = std::make_unique<CVektorisierenDlg>();
            m_pDialog->SetTeilkonturErlaubt(edit->IsZeichnungsModus(false) ? FALSE : TRUE);
            if (!m_pDialog->Create(IDD_VEKTORISIEREN, edit)) {
                m_pDialog.reset();
                return;
            }
        }
        m_pDialog->ShowWindow(zeigen);
        if (zeigen == SW_SHOW) {
            m_pDialog->SetFocus();
        }
        VektorMerkeFenster(m_pDialog->m_hWnd);
        return;
    }
    if (!m_pDialog) {
        return;
    }
    if (m_pDialog->m_hWnd != nullptr) {
        m_pDialog->ShowWindow(SW_HIDE);
        m_pDialog->DestroyWindow();
    }
    m_pDialog.reset();
    VektorMerkeFenster(nullptr);
}
