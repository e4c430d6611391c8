// The base behaviour of every tool operation.
#include "views/tools/BSModus.h"

#include <cmath>

#include "model/WerkzeugZustand.h"
#include "model/gummiband/Gummiband.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/View.h"
#include "views/ActiveView.h"
#include "views/alphabet/AlphEditView.h"
#include "views/basis/VuqView.h"
#include "views/basis/WerkzeugView.h"
#include "views/edit/EditView.h"

namespace {

// The marquee: a dotted near-black line on white, so that it shows on any
// design colour.
constexpr COLORREF kRahmenFarbe = RGB(5, 5, 5);
constexpr COLORREF kRahmenHintergrund = RGB(255, 255, 255);
// The system's arrow cursor (IDC_ARROW).
constexpr UINT kCursorPfeil = 32512;

// The other buttons that make a press not count as the start of a drag.
constexpr UINT kNichtLinks = MK_RBUTTON | MK_MBUTTON;
constexpr UINT kNichtRechts = MK_LBUTTON | MK_MBUTTON;
constexpr UINT kNichtMitte = MK_LBUTTON | MK_RBUTTON;

// Rounds to the nearest whole unit with halves going away from zero, so 2.5 gives 3 and -2.5 gives
// -3, where a plain cast would give 2 and -2.
CPoint Gerundet(const CFloatVect& p) {
    return CPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

}  // namespace

BSModus::BSModus(int cmdId) : m_nCmdId(cmdId) {}

// ---- helpers

CWerkzeugView* BSModus::Werkzeug(CView* view) {
    return dynamic_cast<CWerkzeugView*>(view);
}

BOOL BSModus::HatCapture(CView* view) {
    // The null test comes first because GetCapture is itself null when no window of the
    // application holds the mouse, and a null view would then count as the owner.
    return view != nullptr && CWnd::GetCapture() == view ? TRUE : FALSE;
}

void BSModus::InvalidateGanz(CView* view) {
    if (auto* vuq = dynamic_cast<CVuqView*>(view)) {
        vuq->InvalidateView();
    } else if (view != nullptr) {
        view->Invalidate();
    }
}

void BSModus::ZeigeCursor(UINT id) {
    HINSTANCE modul = gdi::IsSystemCursorId(id) ? nullptr : AfxGetResourceHandle();
    if (HCURSOR cursor = ::LoadCursor(modul, MAKEINTRESOURCE(id))) {
        ::SetCursor(cursor);
    }
}

void BSModus::MerkeDruck(UINT flags, UINT andereTasten, const CFloatVect* pt) {
    // A press with another button already down leaves the running drag's start alone: a left press
    // while the right button is held arrives with MK_LBUTTON and MK_RBUTTON, kNichtLinks matches
    // the latter, and g_ptDown keeps its value. Past this test pt must not be null.
    if ((flags & andereTasten) != 0) {
        return;
    }
    g_nDownFlags = int(flags);
    g_ptDown = *pt;
    g_ptAktuell = *pt;
}

// ---- drawing

void BSModus::Draw(CView* view, CDC* dc) {
    if (view == nullptr || dc == nullptr) {
        return;
    }
    CWerkzeugView* werkzeug = Werkzeug(view);
    const bool mitBand =
        view->IsKindOf(RUNTIME_CLASS(CEdit_View)) || view->IsKindOf(RUNTIME_CLASS(CAlphEditView));
    if (mitBand && werkzeug != nullptr) {
        // A stale band is rebuilt before its pointer is fetched, and this happens even while the
        // band is hidden.
        if (werkzeug->IsGummibandVeraltet()) {
            if (auto* vuq = dynamic_cast<CVuqView*>(view)) {
                vuq->RefreshGummiband();
            }
        }
        CGummiband* band = werkzeug->GetGummiband();
        if (band != nullptr && !werkzeug->IsGummibandVersteckt()) {
            band->Draw(dc, 0);
        }
        werkzeug->DrawEingabeMarken(dc);
    }
    // The marquee needs both the capture and kAktionRahmen, so the next paint leaves it out once
    // either is gone.
    if (HatCapture(view) && g_nAktion == kAktionRahmen) {
        CRect rahmen(Gerundet(g_ptDown), Gerundet(g_ptAktuell));
        rahmen.NormalizeRect();
        CPen stift(PS_DOT, 0, kRahmenFarbe);
        CPen* alterStift = dc->SelectObject(&stift);
        CGdiObject* alterPinsel = dc->SelectStockObject(NULL_BRUSH);
        const COLORREF alterHintergrund = dc->SetBkColor(kRahmenHintergrund);
        dc->Rectangle(&rahmen);
        // The old objects go back into the DC before stift is destroyed at the end of the block,
        // since GDI must not delete a pen that is still selected.
        dc->SetBkColor(alterHintergrund);
        dc->SelectObject(alterPinsel);
        dc->SelectObject(alterStift);
    }
}

// ---- buttons

void BSModus::OnLButtonDown(CView*, UINT flags, const CFloatVect* pt) {
    MerkeDruck(flags, kNichtLinks, pt);
}

void BSModus::OnLButtonDblClk(CView*, UINT, const CFloatVect*) {}

void BSModus::OnLButtonUp(CView* view, UINT, const CFloatVect*) {
    // The repaint that wipes the marquee depends on g_nAktion still being kAktionRahmen here. A
    // derived tool that changes it before calling this, as BSModusAlphabet does, has to invalidate
    // the view itself.
    if (HatCapture(view) && g_nAktion == kAktionRahmen) {
        InvalidateGanz(view);
    }
    g_nDownFlags &= ~int(MK_LBUTTON);
}

void BSModus::OnRButtonDown(CView*, UINT flags, const CFloatVect* pt) {
    MerkeDruck(flags, kNichtRechts, pt);
}

void BSModus::OnRButtonDblClk(CView*, UINT, const CFloatVect*) {}

void BSModus::OnRButtonUp(CView* view, UINT, const CFloatVect*) {
    if ((g_nDownFlags & int(MK_RBUTTON)) == 0) {
        return;
    }
    g_nDownFlags &= ~int(MK_RBUTTON);
    if (CWerkzeugView* werkzeug = Werkzeug(view)) {
        werkzeug->StopToolTimer();
    }
}

void BSModus::OnMButtonDown(CView*, UINT flags, const CFloatVect* pt) {
    MerkeDruck(flags, kNichtMitte, pt);
}

void BSModus::OnMButtonDblClk(CView*, UINT, const CFloatVect*) {}

void BSModus::OnMButtonUp(CView*, UINT, const CFloatVect*) {
    g_nDownFlags &= ~int(MK_MBUTTON);
}

BOOL BSModus::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    g_nMoveFlags = int(flags);
    const BOOL capture = HatCapture(view);
    // This comparison needs the old g_ptAktuell, so it must come before the assignment at the end;
    // a captured move to the same point causes no repaint.
    if (capture && !(*pt == g_ptAktuell)) {
        InvalidateGanz(view);
    }
    if (capture) {
        CWerkzeugView* werkzeug = Werkzeug(view);
        // AutoScrollAt stands before the tests of g_nAktion and so is called on a captured move
        // whatever the action; those tests decide just whether the step count is dropped.
        if (werkzeug != nullptr && werkzeug->AutoScrollAt(Gerundet(*pt)) &&
            g_nAktion != kAktionZweiPunkte && g_nAktion != kAktionPunkteGummiband) {
            m_nSchritt = 0;
        }
    }
    g_ptAktuell = *pt;
    return SetCursor(view);
}

// A tool without a use for the wheel leaves it to the view, which scrolls.
BOOL BSModus::OnMouseWheel(CView*, UINT, short, const CFloatVect*) {
    return FALSE;
}

// ---- keys and commands

void BSModus::Cancel(CView* view) {
    // The capture is tested before it is released; afterwards the test would fail and the marquee
    // would stay on screen.
    if (HatCapture(view)) {
        InvalidateGanz(view);
    }
    SetFocusToActiveView();
    ::ReleaseCapture();
}

// The base versions of the arrow keys, Nudge, Delete, Copy, Paste and Duplicate change nothing in
// the design but give up the capture, so calling one from a derived tool also ends its drag.
void BSModus::OnKeyLeft(CView*, BOOL) {
    ::ReleaseCapture();
}

void BSModus::OnKeyRight(CView*, BOOL) {
    ::ReleaseCapture();
}

void BSModus::OnKeyUp(CView*, int) {
    ::ReleaseCapture();
}

void BSModus::OnKeyDown(CView*, int) {
    ::ReleaseCapture();
}

void BSModus::OnPageUp(CView* view) {
    if (view != nullptr) {
        view->SendMessage(WM_COMMAND, GetPageUp() != 0 ? kCmdZoomKleiner : kCmdZoomGroesser);
    }
}

void BSModus::OnPageDown(CView* view) {
    if (view != nullptr) {
        view->SendMessage(WM_COMMAND, GetPageDown() == 1 ? kCmdZoomKleiner : kCmdZoomGroesser);
    }
}

BOOL BSModus::Nudge(CView*, CFloatVect) {
    ::ReleaseCapture();
    return FALSE;
}

BOOL BSModus::OnChar(CView*, UINT) {
    return FALSE;
}

void BSModus::Delete(CView*, BOOL) {
    ::ReleaseCapture();
}

BOOL BSModus::CanDelete(CView*) {
    return TRUE;
}

BOOL BSModus::CanCut(CView* view) {
    // Both calls are virtual and the base CanCopy returns FALSE, so a tool offers cutting only
    // after it has overridden CanCopy.
    return CanDelete(view) && CanCopy(view) ? TRUE : FALSE;
}

void BSModus::Copy(CView*) {
    ::ReleaseCapture();
}

BOOL BSModus::CanCopy(CView*) {
    return FALSE;
}

BOOL BSModus::Paste(CView*, BOOL) {
    ::ReleaseCapture();
    return TRUE;
}

BOOL BSModus::CanPaste(CView*) {
    return FALSE;
}

void BSModus::Duplicate(CView*) {
    ::ReleaseCapture();
}

// ---- timers, cursor, prompt

void BSModus::OnToolTimer(CView*) {}

void BSModus::OnAutoScrollTimer(CView* view) {
    CWerkzeugView* werkzeug = Werkzeug(view);
    if (werkzeug == nullptr) {
        return;
    }
    // The position is read from the view because a resting mouse sends no move events. The timer
    // goes on until AutoScrollStep reports that nothing scrolled, and is then stopped.
    const CFloatVect cursor = werkzeug->GetCursorPoint();
    if (AutoScrollStep(view, Gerundet(cursor), TRUE)) {
        werkzeug->UpdateStatusPane(
            CFloatVect(float(std::lround(cursor.x)), float(std::lround(cursor.y))));
    } else {
        werkzeug->StopAutoScrollTimer();
    }
}

BOOL BSModus::SetCursor(CView*) {
    ZeigeCursor(kCursorPfeil);
    return TRUE;
}

void BSModus::GetIdleMessage(CView*, UINT*, LPCSTR*) {}

void BSModus::OnDialogDone(CView*, int) {}

void BSModus::ShowIdleMessage() {
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
}

// ---- multi-point input

void BSModus::SetAktion(int aktion, int schritt, int schritt2) {
    m_nAlterZustand = g_nAktion;
    g_nAktion = aktion;
    if (schritt != -1) {
        m_nSchritt = schritt;
    }
    if (schritt2 != -1) {
        m_nSchritt2 = schritt2;
    }
}

void BSModus::RebuildGummiband(CView* view) {
    if (g_nAktion != kAktionZweiPunkte && g_nAktion != kAktionPunkteGummiband) {
        return;
    }
    // The first point set is in use while m_nSchritt2 is 0; after that the band is built from
    // m_aPunkte2 and restarted without keeping its lines.
    if (m_nSchritt2 == 0) {
        BaueGummiband(view, m_aPunkte1, m_nSchritt, TRUE);
    } else {
        BaueGummiband(view, m_aPunkte2, m_nSchritt2, FALSE);
    }
}

// Step n of a three-point input: the band starts at the newest point and
// reaches back to the ones before, the first as the first further point.
void BSModus::BaueGummiband(CView* view, const CFloatVect* punkte, int schritt,
                            BOOL linienBehalten) {
    CWerkzeugView* werkzeug = Werkzeug(view);
    CGummiband* band = werkzeug != nullptr ? werkzeug->GetGummiband() : nullptr;
    // The arrays hold three points, so the step must lie in 1 to 3 for schritt - 1 to be a valid
    // index; step 0, with nothing entered yet, leaves the band as it is.
    if (band == nullptr || schritt < 1 || schritt > 3) {
        return;
    }
    const CFloatVect& start = punkte[schritt - 1];
    if (linienBehalten) {
        band->RestartKeepLines(start);
    } else {
        band->RestartAt(start);
    }
    // At step 3 the band restarts at punkte[2], gets punkte[1] from AddPoint and then punkte[0]
    // from InsertPoint; at step 2 it is punkte[1] and then punkte[0]; at step 1 the start stands
    // alone.
    if (schritt == 3) {
        band->AddPoint(punkte[1], FALSE);
    }
    if (schritt >= 2) {
        band->InsertPoint(punkte[0], FALSE);
    }
}
