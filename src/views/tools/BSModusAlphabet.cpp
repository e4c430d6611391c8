/*
 * Turns mouse, wheel and key events on the alphabet view into selections, drags and edit commands
 * on a letter. A left press finds what lies under the pointer and stores the outcome in g_nAktion,
 * and the moves and the release branch on it. Insertion is executed on the press, while moving
 * points, objects or frame lines waits for the release. The drag state lives in the shared g_
 * variables, the selection in the view's CEingabeKontext. Unless a guide line takes it over, a
 * press ends in the base handler, which records the g_ptDown that drags are measured from.
 */
#include "views/tools/BSModusAlphabet.h"

#include <cmath>

#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/app/WinApp.h"
#include "views/alphabet/AlphEditView.h"
#include "views/tools/BSModusStichdaten.h"
#include "views/undo/punch/ElementEinstellungCommand.h"
#include "views/undo/punch/FuellStrukturCommand.h"
#include "views/undo/punch/PunchLoeschenCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/punch/PunktVerschiebenCommand.h"
#include "views/undo/punch/StartEndpunktCommand.h"

namespace {

// A point dragged by less than this in both directions stays.
constexpr float kAlphZugMinimum = 0.1F;
// The tool's cursors: frame lines, insert, pick, the letter moved.
constexpr UINT kAlphCursorWaagrecht = 108;
constexpr UINT kAlphCursorSenkrecht = 110;
constexpr UINT kAlphCursorWaehlen = 127;
constexpr UINT kAlphCursorEinfuegen = 138;
constexpr UINT kAlphCursorRuhe = 292;
constexpr UINT kAlphCursorZiehen = 293;
// The grab rectangle around the current point, pixels.
constexpr int kAlphGreifRand = 5;
// A wheel notch.
constexpr short kAlphRadRaste = 120;
// Events made from tablet packets carry this bit.
constexpr UINT kAlphTablettBit = 0x8000;

// One pointer for the whole program, null until SetPopupMelder is called; OnRButtonUp then shows
// no palettes.
BSModusAlphabet::PopupMelder g_AlphPopupMelder = nullptr;

CFloatVect AlphWinkelRaster(CEingabeKontext* kontext, CFloatVect p, BOOL flag) {
    return BSModusStichdaten::WinkelRaster(kontext, p, flag);
}

// Rounds to whole design units before the callers cast to int: 12.6 becomes 13, where the cast
// alone would give 12.
CFloatVect AlphGerundet(CFloatVect p) {
    return CFloatVect(std::round(p.x), std::round(p.y));
}

}  // namespace

void BSModusAlphabet::SetPopupMelder(PopupMelder melder) {
    g_AlphPopupMelder = melder;
}

BSModusAlphabet::BSModusAlphabet() : BSModus(kWerkzeugAlphabet) {}

// The result is null for any other kind of view, so handlers test it before using the alphabet
// functions.
CAlphEditView* BSModusAlphabet::Alphabet(CView* view) {
    return dynamic_cast<CAlphEditView*>(view);
}

// Control inverts the stored mode for this one event: with insert mode on, a Control click picks,
// and with it off, a Control click inserts. The mode itself is not changed.
BOOL BSModusAlphabet::Einfuegen(CAlphEditView* view, UINT flags) {
    const BOOL an = view->GetPunchKontext()->IsEinfuegeModus();
    return (flags & MK_CONTROL) != 0 ? !an : an;
}

void BSModusAlphabet::Draw(CView* view, CDC* dc) {
    CAlphEditView* alph = Alphabet(view);
    if (alph != nullptr && HatCapture(view) && g_nAktion == kAlphAktionRahmen) {
        // The frame is drawn before the base draws, so the rubber band and the input marks end up
        // on top of it.
        alph->DrawFrameDrag(dc);
    }
    BSModus::Draw(view, dc);
}

// ---- the press ------------------------------------------------------------

void BSModusAlphabet::OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    CAlphEditView* alph = Alphabet(view);
    if (alph == nullptr) {
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    CEingabeKontext* k = alph->GetPunchKontext();
    const BOOL einfuegen = Einfuegen(alph, flags);
    // Keeps the mode that applied to this press, with Control already taken into account.
    k->m_nKlickEinfuegen = einfuegen;
    // While an end or start point is awaited, a press changes no selection; it just records the
    // position, and OnLButtonUp executes the command that sets the point.
    if (g_nAktion == kAktionBerechnungsEnde || g_nAktion == kAktionBerechnungsStart) {
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    // The letter handle goes before insertion and picking, so a press on it starts a frame drag
    // even in insert mode.
    if (alph->HitTestHandle(*pt) == kGriffBuchstabe) {
        RahmenOderLeer(alph, flags, pt);
        return;
    }
    if (einfuegen) {
        // Inserting without a block needs an element to insert into. If the view cannot start one,
        // the press is treated like a press on empty ground; otherwise the letter's element is
        // selected before Einfuege runs its command.
        if (k->GetBlock() == nullptr) {
            if (!alph->CanStartElement()) {
                RahmenOderLeer(alph, flags, pt);
                return;
            }
            alph->SelectLetterElement();
            if (CDataObject* objekt = k->GetCurrentObject()) {
                objekt->GetAktuellerStich(k);
            }
            g_nAktion = kAlphAktionElement;
        }
        Einfuege(alph, *pt, flags);
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    const CFloatVect gerundet = AlphGerundet(*pt);
    // The qualified name picks the conversion of CDIBSectionView, whatever functions of that name
    // the derived view classes may have.
    const CPoint pixel = alph->CDIBSectionView::LogicalToClient(CPoint(int(gerundet.x), int(gerundet.y)));
    if (alph->PickElement(pixel, (flags & MK_SHIFT) != 0) == nullptr) {
        RahmenOderLeer(alph, flags, pt);
        return;
    }
    // The flags are read after PickElement has succeeded. If both are set the end point wins, and
    // the release then sets that point instead of moving an element.
    if (k->m_bEndpunktGetroffen != 0 || k->m_bStartpunktGetroffen != 0) {
        g_nAktion = k->m_bEndpunktGetroffen != 0 ? kAktionBerechnungsEnde : kAktionBerechnungsStart;
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    // The action starts as merely selected. Greife raises it to kAlphAktionElement when the press
    // may drag, and the release moves something only in that state.
    g_nAktion = kAlphAktionGewaehlt;
    Greife(alph, *pt);
    BSModus::OnLButtonDown(view, flags, pt);
}

void BSModusAlphabet::Einfuege(CAlphEditView* view, CFloatVect pt, UINT flags) {
    CEingabeKontext* k = view->GetPunchKontext();
    // The snapped point is what gets stored or inserted, not the raw mouse position.
    const CFloatVect p = AlphWinkelRaster(k, pt, TRUE);
    const int modus = view->GetEditMode();
    // m_bErsterPunktAusstehend switches with each press: a press at A stores A, the next at B
    // clears the flag and sends the command from A to B, and a third starts over.
    if (modus == kAlphModusLagen || modus == kAlphModusSchnitte) {
        // A layer or a cut takes two presses: the first marks its start.
        if (k->m_bErsterPunktAusstehend == 0) {
            k->m_bErsterPunktAusstehend = 1;
            k->m_ErsterPunkt = p;
        } else {
            k->m_bErsterPunktAusstehend = 0;
            if (modus == kAlphModusLagen) {
                // Shift counts on the second press alone, where it chooses the argument of
                // GetSonderlageTyp; on the first press it has no effect here.
                view->ExecuteCommand(new StichlagenCommand(
                    k->m_ErsterPunkt, p, k->GetSonderlageTyp((flags & MK_SHIFT) != 0 ? TRUE : FALSE)));
            } else {
                view->ExecuteCommand(new KonturschnittCommand(k->m_ErsterPunkt, p));
            }
        }
    } else {
        view->ExecuteCommand(new PunktEinfuegenCommand(p));
    }
    // Set after the command has been executed. The release recognises this state and just returns
    // to kAlphAktionElement, so the point is not moved by the same click.
    g_nAktion = kAlphAktionEinfuegen;
    k->m_bZiehen = 1;
}

void BSModusAlphabet::Greife(CAlphEditView* view, CFloatVect pt) {
    CEingabeKontext* k = view->GetPunchKontext();
    CDatenBaustein* block = k->GetBlock();
    CDataObject* objekt = k->GetCurrentObject();
    if (k->m_bSegmentGetroffen != 0) {
        if (block != nullptr && objekt != nullptr) {
            // Makes the hit relative to the object's start: with x values of 120 for the press,
            // 100 for the block origin and 5 for the start, 15 is stored.
            k->m_SegmentPunkt = pt - block->GetOrigin() - objekt->GetStartpunkt();
        } else {
            // A segment hit without a block or a current object has no point to measure against,
            // so the drag begins at once.
            g_nAktion = kAlphAktionElement;
            k->m_bZiehen = 1;
            view->RefreshGummiband(TRUE, FALSE);
            return;
        }
    }
    if (block != nullptr && objekt != nullptr && view->GetEditMode() == kAlphModusKonturen) {
        CFloatVect p;
        objekt->GetStichPos(k, &p, TRUE);
        p = p + block->GetOrigin();
        // The current point is grabbed within a few pixels of it.
        const CPoint pixel = view->CDIBSectionView::LogicalToClient(CPoint(int(std::lround(p.x)), int(std::lround(p.y))));
        // The corners at 5 pixels before and 6 after the point span 11 pixels, which are converted
        // to design units so that the grab area stays the same on screen at any zoom.
        const CFloatVect a = view->ClientToDesign(CFloatVect(float(pixel.x - kAlphGreifRand), float(pixel.y - kAlphGreifRand)));
        const CFloatVect b = view->ClientToDesign(CFloatVect(float(pixel.x + 1 + kAlphGreifRand), float(pixel.y + 1 + kAlphGreifRand)));
        // Half the span, rounded down but at least 1: at 2 units per pixel the span is 22 and the
        // reach 11, while at 0.1 units per pixel 0.55 would round to 0 and is raised to 1. The
        // absolute value copes with an axis that runs the other way.
        const float halbX = std::max(1.0F, std::floor(std::fabs(b.x - a.x) / 2.0F));
        const float halbY = std::max(1.0F, std::floor(std::fabs(b.y - a.y) / 2.0F));
        const CFloatVect q = AlphGerundet(p);
        const CFloatVect r = AlphGerundet(pt);
        // Both differences must be within reach, the limits included. Outside it the action stays
        // kAlphAktionGewaehlt, so the element remains selected but a following drag does not move
        // it on release.
        if (std::fabs(r.x - q.x) <= halbX && std::fabs(r.y - q.y) <= halbY) {
            g_nAktion = kAlphAktionElement;
            k->m_bZiehen = 1;
            view->SetGummibandPunkt(p, 0);
        } else {
            view->RefreshGummiband(TRUE, FALSE);
            k->InvalidateElement();
        }
        return;
    }
    // Outside contour mode there is no distance test; any picked element can be dragged from where
    // it was hit.
    g_nAktion = kAlphAktionElement;
    k->m_bZiehen = 1;
    view->RefreshGummiband(TRUE, FALSE);
}

void BSModusAlphabet::RahmenOderLeer(CAlphEditView* view, UINT flags, const CFloatVect* pt) {
    // The old action is dropped first, so that a guide line taken over below leaves the tool idle.
    g_nAktion = kAktionKeine;
    // The handle is kept in the shared g_nGriff because DragFrame and DropFrame need it again on
    // later moves and on the release.
    g_nGriff = view->HitTestHandle(*pt);
    if (g_nGriff != kGriffKeiner) {
        g_nAktion = kAlphAktionRahmen;
        view->GetPunchKontext()->Reset(TRUE);
        SetCursor(view);
    } else {
        // Once the guide line is handed over, the base must not record the press, or this tool
        // would start a drag of its own alongside.
        if (GrabGuideLine(view, flags, pt)) {
            return;
        }
        view->RefreshGummiband(TRUE, FALSE);
        // No handle and no guide line was hit, so the press opens a marquee; the release picks
        // whatever lies inside it.
        g_nAktion = kAktionRahmen;
    }
    BSModus::OnLButtonDown(view, flags, pt);
}

void BSModusAlphabet::OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) {
    CAlphEditView* alph = Alphabet(view);
    if (alph != nullptr) {
        alph->KillTimerA();
        CEingabeKontext* k = alph->GetPunchKontext();
        // The corner is toggled only if the double click hits the current point itself, in a state
        // where an element is selected; a double click elsewhere goes no further than the base
        // handler.
        if ((g_nAktion == kAlphAktionElement || g_nAktion == kAlphAktionGewaehlt) &&
            k->HitCurrentPoint(alph->GetHitRect(*pt))) {
            alph->ExecuteCommand(new EckeCommand(k->GetEcke() ? FALSE : TRUE));
        }
    }
    BSModus::OnLButtonDblClk(view, flags, pt);
}

// ---- moving ---------------------------------------------------------------

BOOL BSModusAlphabet::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    g_nMoveFlags = int(flags);
    CAlphEditView* alph = Alphabet(view);
    if (alph == nullptr) {
        return BSModus::OnMouseMove(view, flags, pt);
    }
    CEingabeKontext* k = alph->GetPunchKontext();
    // Hovering means neither capture nor tablet bit. Tablet packets are handled like a drag
    // although the view may not hold the capture.
    if (!HatCapture(view) && (flags & kAlphTablettBit) == 0) {
        const BOOL einfuegen = Einfuegen(alph, flags);
        g_ptAktuell = AlphWinkelRaster(k, *pt, einfuegen);
        // With insertion on, the band's point 1 follows the hovering pointer and previews the next
        // point before any button is pressed.
        if (einfuegen && g_nAktion == kAlphAktionElement && alph->IsGummibandAktiv()) {
            alph->SetGummibandPunkt(g_ptAktuell, 1);
        }
        return SetCursor(view);
    }
    // Removed before the flags go on to the base handler, so that it sees plain mouse flags.
    flags &= ~kAlphTablettBit;
    const auto scrolle = [&] {
        const CFloatVect r = AlphGerundet(*pt);
        // Each captured move scrolls directly towards the pointer. If that scrolled, the timer
        // takes over while the mouse rests, and OnAutoScrollTimer continues from there; otherwise
        // a timer still running is stopped.
        if (AutoScrollStep(view, CPoint(int(r.x), int(r.y)), FALSE)) {
            alph->StartAutoScrollTimer();
        } else {
            alph->KillAutoScrollTimer();
        }
    };
    if ((flags & MK_LBUTTON) != 0) {
        switch (g_nAktion) {
            case kAktionRahmen:
                scrolle();
                if ((flags & MK_CONTROL) != 0) {
                    // Control moves the whole marquee instead of resizing it. With the start at 10
                    // and the pointer going from 50 to 55, the start becomes 15 and the width
                    // stays 40. It relies on g_ptAktuell still being the old point, which the base
                    // call then updates.
                    g_ptDown = g_ptDown + (*pt - g_ptAktuell);
                }
                return BSModus::OnMouseMove(view, flags, pt);
            case kAlphAktionElement:
            case kAlphAktionGewaehlt:
            case kAlphAktionEinfuegen:
                scrolle();
                g_ptAktuell = AlphWinkelRaster(k, *pt, FALSE);
                // The band is left alone while the pointer is still on the pressed point, so a
                // plain click does not pull it.
                if (!(g_ptAktuell == g_ptDown)) {
                    alph->SetGummibandPunkt(g_ptAktuell, 1);
                }
                return SetCursor(view);
            case kAlphAktionRahmen: {
                scrolle();
                // Compared before g_ptAktuell is replaced, because the repaint below depends on
                // whether the pointer really moved.
                const bool geaendert = !(g_ptAktuell == *pt);
                g_ptAktuell = *pt;
                // The distance runs from the press, not from the last move, so small steps do not
                // add up to an error.
                alph->DragFrame(g_nGriff, g_ptAktuell - g_ptDown);
                const BOOL ergebnis = SetCursor(view);
                if (geaendert) {
                    alph->Invalidate(FALSE);
                }
                return ergebnis;
            }
            default:
                break;
        }
    } else if ((flags & MK_RBUTTON) != 0) {
        scrolle();
        g_ptAktuell = *pt;
        return SetCursor(view);
    }
    return BSModus::OnMouseMove(view, flags, pt);
}

// ---- the release ----------------------------------------------------------

void BSModusAlphabet::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    CAlphEditView* alph = Alphabet(view);
    // Without the capture and without the tablet bit the release does not finish a drag. After
    // Cancel has released the capture, for example, letting go of the button executes no command.
    if (alph == nullptr || (!HatCapture(view) && (flags & kAlphTablettBit) == 0)) {
        BSModus::OnLButtonUp(view, flags & ~kAlphTablettBit, pt);
        return;
    }
    alph->KillTimerA();
    CEingabeKontext* k = alph->GetPunchKontext();
    switch (g_nAktion) {
        case kAktionRahmen: {
            // Invalidated here because g_nAktion changes before the base handler runs, and its own
            // repaint of the marquee is tied to kAktionRahmen.
            alph->Invalidate(FALSE);
            const CPoint a = alph->CDIBSectionView::LogicalToClient(CPoint(int(g_ptDown.x), int(g_ptDown.y)));
            const CPoint b = alph->CDIBSectionView::LogicalToClient(CPoint(int(g_ptAktuell.x), int(g_ptAktuell.y)));
            g_nAktion = alph->PickElementsInRect(CRect(a, b), FALSE) != nullptr ? kAlphAktionGewaehlt : kAktionKeine;
            break;
        }
        case kAlphAktionElement:
        case kAlphAktionGewaehlt: {
            const CFloatVect weg = g_ptAktuell - g_ptDown;
            // One direction is enough: a drag of (0.05, 0.3) counts as moved, one of (0.05, 0.05)
            // as a click.
            const bool bewegt = std::fabs(weg.x) >= kAlphZugMinimum || std::fabs(weg.y) >= kAlphZugMinimum;
            if (bewegt && g_nAktion == kAlphAktionElement) {
                // A hit on a segment moves the object by the distance dragged, a hit on a point
                // sets the point to its new position; the two commands therefore take different
                // kinds of vector.
                if (k->m_bSegmentGetroffen != 0) {
                    alph->ExecuteCommand(new ObjektVerschiebenCommand(weg));
                } else {
                    alph->ExecuteCommand(new PunktVerschiebenCommand(g_ptAktuell));
                }
            }
            // Cleared even if nothing was moved, or the context would go on reporting a drag after
            // the button is up.
            k->m_bZiehen = 0;
            alph->RefreshGummiband(TRUE, FALSE);
            break;
        }
        case kAlphAktionEinfuegen:
            g_nAktion = kAlphAktionElement;
            k->m_bZiehen = 0;
            alph->RefreshGummiband(TRUE, FALSE);
            break;
        case kAktionBerechnungsEnde:
            // Takes the position of the release, not of the press, so the point can still be
            // adjusted while the button is down.
            alph->ExecuteCommand(new EndpunktCommand(g_ptAktuell));
            g_nAktion = kAlphAktionElement;
            break;
        case kAktionBerechnungsStart:
            alph->ExecuteCommand(new StartpunktCommand(g_ptAktuell));
            g_nAktion = kAlphAktionElement;
            break;
        case kAlphAktionRahmen:
            // The final distance is measured from the press as in DragFrame. Going back to
            // kAktionKeine also stops Draw from painting the dragged frame.
            alph->DropFrame(g_nGriff, g_ptAktuell - g_ptDown);
            g_nAktion = kAktionKeine;
            break;
        default:
            break;
    }
    BSModus::OnLButtonUp(view, flags & ~kAlphTablettBit, pt);
}

// Every release of the right button shows the popup palettes there.
void BSModusAlphabet::OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonUp(view, flags, pt);
    auto* vuq = dynamic_cast<CVuqView*>(view);
    if (vuq == nullptr || g_AlphPopupMelder == nullptr) {
        return;
    }
    const CFloatVect r = AlphGerundet(*pt);
    CPoint punkt = vuq->CDIBSectionView::LogicalToClient(CPoint(int(r.x), int(r.y)));
    // The point goes from design units to client pixels and then to screen pixels, which is what
    // the callback receives.
    vuq->ClientToScreen(&punkt);
    g_AlphPopupMelder(punkt);
}

BOOL BSModusAlphabet::OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) {
    // A full notch backwards steps back and one forwards steps on, by one step however large the
    // delta: 360 moves no further than 120. The 1 passed on avoids the 0 that would stand for the
    // count from the profile.
    if (delta <= -kAlphRadRaste) {
        OnKeyUp(view, 1);
    } else if (delta >= kAlphRadRaste) {
        OnKeyDown(view, 1);
    } else {
        BSModus::OnMouseWheel(view, flags, delta, pt);
    }
    // TRUE even for less than a notch, so the view does not scroll by itself while this tool is
    // active.
    return TRUE;
}

void BSModusAlphabet::Cancel(CView* view) {
    if (CAlphEditView* alph = Alphabet(view)) {
        alph->GetPunchKontext()->m_bZiehen = 0;
        alph->KillTimerA();
        // An insertion was already executed on the press, so cancelling leaves the element
        // selected and does not take the point back here.
        if (g_nAktion == kAlphAktionEinfuegen) {
            g_nAktion = kAlphAktionElement;
        }
        alph->RefreshGummiband(TRUE, FALSE);
    }
    BSModus::Cancel(view);
}

// ---- stepping -------------------------------------------------------------

BOOL BSModusAlphabet::StepBack(CAlphEditView* view, BOOL home) {
    CEingabeKontext* k = view->GetPunchKontext();
    // Stepping works on points, so an earlier segment hit is forgotten; otherwise the next drag
    // would move the whole object.
    k->m_bSegmentGetroffen = 0;
    // From the idle state a step first makes the element active. With home, the letter's element
    // or the block's first object is selected as well, and the code below then goes on to its
    // first stitch.
    if (g_nAktion == kAktionKeine) {
        if (home) {
            if (k->GetBlock() == nullptr) {
                view->SelectLetterElement();
            } else if (CDatenBaustein* block = k->GetBlock()) {
                k->m_pObject = block->GetFirstObject();
            }
            k->SetStichlagenModus(0, FALSE);
        }
        g_nAktion = kAlphAktionElement;
    }
    CDatenBaustein* block = k->GetBlock();
    if (!((block != nullptr && g_nAktion == kAlphAktionElement) || g_nAktion == kAlphAktionGewaehlt) ||
        block == nullptr) {
        return FALSE;
    }
    CDataObject* vorher = k->GetCurrentObject();
    // Home tries the first stitch of the current object; if GotoErsterStich returns FALSE it goes
    // on to the previous object and its first stitch, and FALSE comes back when there is none.
    if (home) {
        if (vorher != nullptr) {
            if (vorher->GotoErsterStich(k)) {
                return TRUE;
            }
            if (block->SelectPreviousObject(k, TRUE) == 0) {
                return FALSE;
            }
            if (CDataObject* objekt = k->GetCurrentObject()) {
                objekt->GotoErsterStich(k);
            }
            view->Invalidate(FALSE);
            return TRUE;
        }
        // With no current object, Home returns to the remembered one and enters it at its last
        // stitch.
        if (k->m_pGemerktesObject != nullptr) {
            k->m_pObject = k->m_pGemerktesObject;
            k->m_pObject->GotoLetzterStich(k);
            view->Invalidate(FALSE);
            return TRUE;
        }
        return FALSE;
    }
    if (block->SelectPreviousObject(k, TRUE) == 0) {
        return FALSE;
    }
    // A step within the same object needs no full repaint; the callers refresh the band through
    // NachSchritten.
    if (k->GetCurrentObject() != vorher) {
        view->Invalidate(FALSE);
    }
    return TRUE;
}

BOOL BSModusAlphabet::StepForward(CAlphEditView* view, BOOL end) {
    CEingabeKontext* k = view->GetPunchKontext();
    k->m_bSegmentGetroffen = 0;
    // Unlike StepBack, leaving the idle state needs a block and a current object already there;
    // nothing is selected here.
    if (k->GetBlock() != nullptr && k->GetCurrentObject() != nullptr && g_nAktion == kAktionKeine) {
        g_nAktion = kAlphAktionElement;
    }
    CDatenBaustein* block = k->GetBlock();
    if (!((block != nullptr && g_nAktion == kAlphAktionElement) || g_nAktion == kAlphAktionGewaehlt) ||
        block == nullptr) {
        return FALSE;
    }
    CDataObject* vorher = k->GetCurrentObject();
    if (end) {
        // End needs a current object to start from; the remembered object is not consulted in this
        // direction.
        if (vorher == nullptr) {
            return FALSE;
        }
        if (vorher->GotoLetzterStich(k)) {
            return TRUE;
        }
        if (block->SelectNextObject(k, TRUE) == 0) {
            return FALSE;
        }
        if (CDataObject* objekt = k->GetCurrentObject()) {
            objekt->GotoLetzterStich(k);
        }
        view->Invalidate(FALSE);
        return TRUE;
    }
    if (block->SelectNextObject(k, TRUE) == 0) {
        return FALSE;
    }
    if (k->GetCurrentObject() != vorher) {
        view->Invalidate(FALSE);
    }
    return TRUE;
}

// A count from the profile may be huge: the steps stop at the letter's end.
void BSModusAlphabet::Schritte(CAlphEditView* view, int n, bool vorwaerts) {
    // A count of 0 or less takes no step at all.
    for (int i = 0; i < n; ++i) {
        if (!(vorwaerts ? StepForward(view, FALSE) : StepBack(view, FALSE))) {
            break;
        }
    }
}

void BSModusAlphabet::NachSchritten(CAlphEditView* view) {
    CEingabeKontext* k = view->GetPunchKontext();
    view->RefreshGummiband(TRUE, FALSE);
    k->GetEingabeArt(FALSE);
    if (k->GetBlock() != nullptr && k->GetCurrentObject() != nullptr) {
        // The stitch is relative to the block, so the origin is added before scrolling it into
        // view: 12.6 plus 100 gives 112.6, rounded to 113.
        const CFloatVect p = AlphGerundet(k->GetCurrentObject()->GetAktuellerStich(k) + k->GetBlock()->GetOrigin());
        AutoScrollStep(view, CPoint(int(p.x), int(p.y)), FALSE);
    }
}

void BSModusAlphabet::OnKeyLeft(CView* view, BOOL home) {
    if (CAlphEditView* alph = Alphabet(view)) {
        if (home) {
            StepBack(alph, TRUE);
        } else {
            Schritte(alph, GetPfeilLinks(), false);
        }
        NachSchritten(alph);
    }
    // The base call comes last and releases the capture, so this key ends a running drag, while
    // OnKeyUp and OnKeyDown return before their base call and keep it.
    BSModus::OnKeyLeft(view, home);
}

void BSModusAlphabet::OnKeyRight(CView* view, BOOL end) {
    if (CAlphEditView* alph = Alphabet(view)) {
        if (end) {
            StepForward(alph, TRUE);
        } else {
            Schritte(alph, GetPfeilRechts(), true);
        }
        NachSchritten(alph);
    }
    BSModus::OnKeyRight(view, end);
}

void BSModusAlphabet::OnKeyUp(CView* view, int n) {
    if (CAlphEditView* alph = Alphabet(view)) {
        // 0 asks for the count from the key settings, any other value is the count itself, as with
        // the 1 from the wheel.
        Schritte(alph, n == 0 ? GetPfeilOben() : n, false);
        NachSchritten(alph);
        return;
    }
    BSModus::OnKeyUp(view, n);
}

void BSModusAlphabet::OnKeyDown(CView* view, int n) {
    if (CAlphEditView* alph = Alphabet(view)) {
        Schritte(alph, n == 0 ? GetPfeilUnten() : n, true);
        NachSchritten(alph);
        return;
    }
    BSModus::OnKeyDown(view, n);
}

// ---- keys, deleting -------------------------------------------------------

BOOL BSModusAlphabet::OnChar(CView* view, UINT ch) {
    CAlphEditView* alph = Alphabet(view);
    if (alph == nullptr) {
        return BSModus::OnChar(view, ch);
    }
    CEingabeKontext* k = alph->GetPunchKontext();
    const bool element = k->GetBlock() != nullptr && k->GetCurrentObject() != nullptr;
    CWnd* haupt = AfxGetMainWnd();
    const auto sende = [&](UINT id) {
        // Without a main window the command is dropped, yet the key still counts as used.
        if (haupt != nullptr) {
            haupt->SendMessage(WM_COMMAND, id, 0);
        }
    };
    switch (ch) {
        case 8:
            Delete(view, FALSE);
            return TRUE;
        case ' ':
            // Without an element there is nothing to centre, and FALSE leaves the space to the
            // caller. The letter e, in contrast, is used up even when no element is selected.
            if (!element) {
                return FALSE;
            }
            alph->ZeigePunktInDerMitte();
            return TRUE;
        case 'e':
        case 'E':
            if (element) {
                sende(kCmdAlphEndpunkt);
            }
            return TRUE;
        case 'g':
        case 'G': {
            const int form = k->GetPunktTyp();
            // Types 0 and 2 become 3, all others 0.
            alph->ExecuteCommand(new FormCommand(form == 0 || form == 2 ? 3 : 0));
            return TRUE;
        }
        case 'h':
        case 'H':
            sende(kCmdAlphLoch);
            return TRUE;
        case 'k':
        case 'K': {
            const int form = k->GetPunktTyp();
            // Types 1 and 3 become 0, all others 3; the two keys differ only for types outside 0
            // to 3.
            alph->ExecuteCommand(new FormCommand(form == 1 || form == 3 ? 0 : 3));
            return TRUE;
        }
        case 'z':
        case 'Z':
            sende(kCmdAlphNebenkontur);
            return TRUE;
        default:
            return FALSE;
    }
}

void BSModusAlphabet::Delete(CView* view, BOOL cut) {
    CAlphEditView* alph = Alphabet(view);
    if (alph != nullptr && (g_nAktion == kAlphAktionElement || g_nAktion == kAlphAktionGewaehlt)) {
        const BOOL einfuegen = alph->GetPunchKontext()->IsEinfuegeModus();
        switch (alph->GetEditMode()) {
            case kAlphModusLagen:
                // In insert mode a layer or a cut is not deleted, and the key then does no more
                // than release the capture through the base. Deleting in the remaining modes does
                // not depend on insert mode.
                if (!einfuegen) {
                    alph->ExecuteCommand(new StichlageLoeschenCommand());
                }
                break;
            case kAlphModusSchnitte:
                if (!einfuegen) {
                    alph->ExecuteCommand(new SchnittLoeschenCommand());
                }
                break;
            default:
                alph->ExecuteCommand(new PunchLoeschenCommand());
                break;
        }
    }
    BSModus::Delete(view, cut);
}

BOOL BSModusAlphabet::CanDelete(CView* view) {
    CAlphEditView* alph = Alphabet(view);
    if (alph == nullptr) {
        return FALSE;
    }
    const CEingabeKontext* k = alph->GetPunchKontext();
    // The cast also yields null for a null object, so this covers both no selection and an object
    // of another kind.
    if (k->GetBlock() == nullptr || dynamic_cast<COutlineObject*>(k->GetCurrentObject()) == nullptr) {
        return FALSE;
    }
    const EditAuswahl& a = k->m_EditAuswahl;
    // The modes accept less and less: contours allow a point, a layer or a cut, layers allow a
    // layer or a cut, cuts allow a cut alone. Point index 0 is a valid selection, a negative one
    // is none.
    switch (k->GetStichlagenModus()) {
        case kAlphModusKonturen:
            return a.m_PunktIndex >= 0 || a.m_Stichlage != 0 || a.m_Schnitt != 0;
        case kAlphModusLagen:
            return a.m_Stichlage != 0 || a.m_Schnitt != 0;
        case kAlphModusSchnitte:
            return a.m_Schnitt != 0;
        default:
            return FALSE;
    }
}

BOOL BSModusAlphabet::SetCursor(CView* view) {
    CAlphEditView* alph = Alphabet(view);
    if (alph == nullptr) {
        ZeigeCursor(kAlphCursorWaehlen);
        return TRUE;
    }
    // Judged at g_ptAktuell, so a caller must update that first, as OnMouseMove does. Handles are
    // tested before guide lines and the insert cursor, in keeping with the press, where the letter
    // handle also comes first.
    switch (alph->HitTestHandle(g_ptAktuell)) {
        case kGriffBuchstabe:
            ZeigeCursor(HatCapture(view) ? kAlphCursorZiehen : kAlphCursorRuhe);
            return TRUE;
        case kGriffGrundlinie: case kGriffOberlaenge: case kGriffOberlaengeStrecken:
        case kGriffGrundlinieStrecken: case kGriffObenVerzerren: case kGriffUntenVerzerren:
            ZeigeCursor(kAlphCursorWaagrecht);
            return TRUE;
        case kGriffVorbreite: case kGriffNachbreite: case kGriffLinksVerzerren: case kGriffRechtsVerzerren:
            ZeigeCursor(kAlphCursorSenkrecht);
            return TRUE;
        default:
            break;
    }
    const BOOL einfuegen = alph->GetPunchKontext()->IsEinfuegen();
    // HitGuideLine has already set its own cursor, so returning here keeps it from being
    // overwritten. While inserting, guide lines are ignored.
    if (!einfuegen && HitGuideLine(view)) {
        return TRUE;
    }
    ZeigeCursor(einfuegen ? kAlphCursorEinfuegen : kAlphCursorWaehlen);
    return TRUE;
}

void BSModusAlphabet::GetIdleMessage(CView* view, UINT* id, LPCSTR* text) {
    // The base leaves id and text alone, so outside the two states below the caller's prompt
    // stands.
    BSModus::GetIdleMessage(view, id, text);
    if (g_nAktion == kAktionBerechnungsEnde) {
        *id = kIdsAlphEndpunktEingeben;
    } else if (g_nAktion == kAktionBerechnungsStart) {
        *id = kIdsAlphStartpunktEingeben;
    }
}
