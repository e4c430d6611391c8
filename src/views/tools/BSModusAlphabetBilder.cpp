// The alphabet editor's picture tool: the template picture dragged with a
// preview, nudged by the arrow keys and deleted.
#include <cmath>

#include "document/bild/BildBaustein.h"
#include "model/DarstellungsKontext.h"
#include "model/WerkzeugZustand.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Input.h"
#include "views/alphabet/AlphEditView.h"
#include "views/tools/BSModusAlphabet.h"
#include "views/undo/bild/AlphBildLoeschenCommand.h"
#include "views/undo/bild/AlphBildVerschiebenCommand.h"

namespace {

// The preview redraws after this pause of the mouse, milliseconds.
constexpr UINT kAlphBildTimerMs = 50;
// The preview's drawing flags on top of the view's.
constexpr DWORD kAlphBildVorschau = 0x5000000;
constexpr UINT kAlphBildCursorRuhe = 292;
constexpr UINT kAlphBildCursorZiehen = 293;
constexpr float kAlphBildNudgeStrg = 10.0F;
constexpr float kAlphBildNudgeShift = 5.0F;
constexpr float kAlphBildNudge = 1.0F;
constexpr short kAlphBildRadRaste = 120;

CAlphEditView* AlphBildAnsicht(CView* view) {
    return dynamic_cast<CAlphEditView*>(view);
}

// Both states count as a drag: a press sets the first, and a movement turns the second into the
// first.
bool AlphBildZieht() {
    return g_nAktion == kAlphAktionElement || g_nAktion == kAlphAktionGewaehlt;
}

// The key handlers get no modifier flags, so the key is asked for directly. The top bit means held
// down now; the other bits are masked off.
bool AlphBildTaste(int taste) {
    return (GetAsyncKeyState(taste) & 0x8000) != 0;
}

}  // namespace

BSModusAlphabetBilder::BSModusAlphabetBilder() : BSModus(33265) {}

float BSModusAlphabetBilder::NudgeWeite(BOOL strg, BOOL shift) {
    return strg ? kAlphBildNudgeStrg : shift ? kAlphBildNudgeShift : kAlphBildNudge;
}

// The moved picture is painted just while the counter is 0, on the first paint after a mouse move.
// Further paints with a resting mouse only raise the counter.
void BSModusAlphabetBilder::Draw(CView* view, CDC* dc) {
    CAlphEditView* alph = AlphBildAnsicht(view);
    CBildBaustein* bild = alph != nullptr ? alph->GetVorlagebild() : nullptr;
    if (alph != nullptr && HatCapture(view) && AlphBildZieht()) {
        if (m_nZeichenZaehler == 0 && bild != nullptr) {
            // The picture where the drag would put it.
            CDarstellungsKontext kontext;
            kontext.m_dwFlags = alph->GetDisplayFlags() | kAlphBildVorschau;
            const CPoint org = dc->GetWindowOrg();
            const CFloatVect weg = g_ptAktuell - g_ptDown;
            // Moving the origin back moves the picture forward: with an origin x of 100 and a drag
            // of 30 the origin becomes 70, so the picture's point 100 lands where 130 was. The old
            // origin is set again below because the base class draws on the same context.
            dc->SetWindowOrg(org.x - int(std::lround(weg.x)), org.y - int(std::lround(weg.y)));
            bild->Draw(dc, &kontext);
            dc->SetWindowOrg(org.x, org.y);
        }
        ++m_nZeichenZaehler;
    }
    BSModus::Draw(view, dc);
}

void BSModusAlphabetBilder::OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    if (CAlphEditView* alph = AlphBildAnsicht(view)) {
        g_nAktion = kAlphAktionElement;
        g_nGriff = 1;
        // The flag records that this press hid the picture, so a display that was already off
        // stays off after the drag.
        if (alph->IsBilderAnzeigen()) {
            alph->SetBilderAnzeigen(FALSE);
            m_bBildAusgeblendet = 1;
        }
        alph->StartTimerA(kAlphBildTimerMs);
        SetCursor(view);
    }
    BSModus::OnLButtonDown(view, flags, pt);
}

BOOL BSModusAlphabetBilder::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    CAlphEditView* alph = AlphBildAnsicht(view);
    if (alph == nullptr || !HatCapture(view) || !AlphBildZieht()) {
        return BSModus::OnMouseMove(view, flags, pt);
    }
    m_nZeichenZaehler = 0;
    // Compared before g_ptAktuell takes the new point below, so a mouse message without movement
    // asks for no repaint here.
    if (!(g_ptAktuell == *pt)) {
        alph->Invalidate(FALSE);
    }
    alph->RestartTimerA(kAlphBildTimerMs);
    AutoScrollStep(view, CPoint(int(std::lround(pt->x)), int(std::lround(pt->y))), FALSE);
    g_ptAktuell = *pt;
    if (!(g_ptAktuell == g_ptDown)) {
        g_nAktion = kAlphAktionElement;
    }
    return SetCursor(view);
}

void BSModusAlphabetBilder::ZeigeBildWieder(CAlphEditView* view) {
    // Does nothing unless a press hid the picture, so release and cancel can both call it.
    if (m_bBildAusgeblendet != 0) {
        m_bBildAusgeblendet = 0;
        view->SetBilderAnzeigen(TRUE);
    }
}

void BSModusAlphabetBilder::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    CAlphEditView* alph = AlphBildAnsicht(view);
    if (alph != nullptr && HatCapture(view) && AlphBildZieht()) {
        // The way is measured to g_ptAktuell, not to the release point passed in. Below
        // kMinBildWeg the drag counts as a click and no command is made.
        const CFloatVect weg = g_ptAktuell - g_ptDown;
        if (std::hypot(double(weg.x), double(weg.y)) >= CAlphEditView::kMinBildWeg) {
            alph->ExecuteCommand(new AlphBildVerschiebenCommand(g_ptDown, g_ptAktuell));
        }
        alph->Invalidate(FALSE);
        alph->KillTimerA();
        m_nZeichenZaehler = 0;
        ZeigeBildWieder(alph);
    }
    BSModus::OnLButtonUp(view, flags, pt);
    g_nAktion = kAktionKeine;
}

void BSModusAlphabetBilder::Cancel(CView* view) {
    // The same clean-up as on release, but without a command, so the picture keeps its place.
    if (CAlphEditView* alph = AlphBildAnsicht(view); alph != nullptr && HatCapture(view)) {
        alph->Invalidate(FALSE);
        alph->KillTimerA();
        m_nZeichenZaehler = 0;
        ZeigeBildWieder(alph);
    }
    g_nAktion = kAktionKeine;
    BSModus::Cancel(view);
}

void BSModusAlphabetBilder::OnKeyLeft(CView* view, BOOL home) {
    if (!home) {
        Nudge(view, CFloatVect(-NudgeWeite(AlphBildTaste(VK_CONTROL), AlphBildTaste(VK_SHIFT)), 0));
    }
    BSModus::OnKeyLeft(view, home);
}

void BSModusAlphabetBilder::OnKeyRight(CView* view, BOOL end) {
    if (!end) {
        Nudge(view, CFloatVect(NudgeWeite(AlphBildTaste(VK_CONTROL), AlphBildTaste(VK_SHIFT)), 0));
    }
    BSModus::OnKeyRight(view, end);
}

void BSModusAlphabetBilder::OnKeyUp(CView* view, int n) {
    // Up adds to y and down subtracts from it. The value n has no influence on the step.
    Nudge(view, CFloatVect(0, NudgeWeite(AlphBildTaste(VK_CONTROL), AlphBildTaste(VK_SHIFT))));
    BSModus::OnKeyUp(view, n);
}

void BSModusAlphabetBilder::OnKeyDown(CView* view, int n) {
    Nudge(view, CFloatVect(0, -NudgeWeite(AlphBildTaste(VK_CONTROL), AlphBildTaste(VK_SHIFT))));
    BSModus::OnKeyDown(view, n);
}

BOOL BSModusAlphabetBilder::Nudge(CView* view, CFloatVect delta) {
    CAlphEditView* alph = AlphBildAnsicht(view);
    if (alph != nullptr && alph->GetVorlagebild() != nullptr) {
        // The same command as a drag, given as a move from (0, 0) to delta. Unlike a drag it has
        // no minimum way.
        alph->ExecuteCommand(new AlphBildVerschiebenCommand(CFloatVect(0, 0), delta));
    }
    return TRUE;
}

BOOL BSModusAlphabetBilder::OnMouseWheel(CView* view, UINT, short delta, const CFloatVect*) {
    // One step per message: -60 does nothing, and -240 steps once just like -120. As the arrow
    // handlers read the keys themselves, Ctrl and Shift change the wheel's step too.
    if (delta <= -kAlphBildRadRaste) {
        OnKeyLeft(view, FALSE);
    } else if (delta >= kAlphBildRadRaste) {
        OnKeyRight(view, FALSE);
    }
    return TRUE;
}

void BSModusAlphabetBilder::Delete(CView* view, BOOL cut) {
    if (CanDelete(view)) {
        // CanDelete has already ruled out a view of another kind, so the cast cannot give null
        // here.
        AlphBildAnsicht(view)->ExecuteCommand(new AlphBildLoeschenCommand());
    }
    BSModus::Delete(view, cut);
}

BOOL BSModusAlphabetBilder::CanDelete(CView* view) {
    CAlphEditView* alph = AlphBildAnsicht(view);
    return alph != nullptr && alph->GetVorlagebild() != nullptr;
}

void BSModusAlphabetBilder::OnToolTimer(CView* view) {
    // A counter of 0 means no paint has followed the last move yet. Once Draw has raised it, the
    // timer causes no more repaints.
    if (m_nZeichenZaehler == 0) {
        InvalidateGanz(view);
    }
}

BOOL BSModusAlphabetBilder::SetCursor(CView* view) {
    CWnd* capture = CWnd::GetCapture();
    if (capture != nullptr && capture != view) {
        return FALSE;
    }
    if (AlphBildAnsicht(view) == nullptr) {
        return FALSE;
    }
    ZeigeCursor(HatCapture(view) && AlphBildZieht() ? kAlphBildCursorZiehen : kAlphBildCursorRuhe);
    return TRUE;
}

// Leaves both outputs untouched, so whatever the caller put there stands.
void BSModusAlphabetBilder::GetIdleMessage(CView*, UINT*, LPCSTR*) {}
