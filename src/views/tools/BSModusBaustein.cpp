/*
 * Selects, moves, copies, reshapes and deletes the marked blocks of an edit view. A press sets the
 * action in g_nAktion and the handle in g_nGriff, mouse moves update g_ptAktuell, and the release
 * turns the way from g_ptDown into a command; until then there are just previews.
 * m_nZeichenZaehler ties moves, paints and the timer together, so that a costly preview waits
 * until the mouse rests. The two-point input spans several clicks, counted in m_nSchritt, and goes
 * back to the saved action at its end.
 */
#include "views/tools/BSModusBaustein.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "document/EditDoc.h"
#include "geometry/Transform2D.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/View.h"
#include "views/basis/BausteinAblage.h"
#include "views/basis/DesignPalette.h"
#include "views/edit/EditView.h"
#include "views/tools/WerkzeugHilfen.h"
#include "views/undo/EinfuegenCommand.h"
#include "views/undo/HuellformCommands.h"
#include "views/undo/LoeschenCommand.h"
#include "views/undo/VerschiebenCommand.h"
#include "views/undo/ZerrenCommand.h"

namespace {

// A drag shorter than this (design units) is a click.
constexpr double kBausteinMindestZug = 0.2;
// One wheel notch.
constexpr int kBausteinRadRaste = 120;
// The preview's extra drawing-context flags.
constexpr DWORD kBausteinVorschauFlags = 0x5000000;
// Paints without movement after which the text-on-curve preview is computed.
constexpr int kBausteinVerzoegerung = 3;
// The lettering fit commands on "1", "2", "3".
constexpr UINT kBausteinCmdGroesse = 32993;
constexpr UINT kBausteinCmdBreite = 32994;
constexpr UINT kBausteinCmdAbstand = 32995;
// Prompts of the two-point scaling and the block's size line.
constexpr UINT kBausteinIdErsterPunkt = 33001;
constexpr UINT kBausteinIdZweiterPunkt = 33022;
constexpr UINT kBausteinIdGroesse = 2133;

// The literal is split because the e after the second escape is a hex digit and would otherwise be
// read as part of that escape.
constexpr const char* kBausteinGroesseVorgabe = "Gr\xF6\xDF" "e %.1f x %.1f mm %ld Stiche";

// Whether a size text takes exactly two doubles and a long, in this order
// ("%%" aside), so that the status line may format it.
bool IstGroessenFormat(const char* text) {
    // Length and conversion are compared together, flags, width and precision are skipped: "%.1f"
    // gives "f" and passes as first entry, while "%d" in third place gives "d" instead of "ld" and
    // fails.
    static const char* const kErwartet[] = {"f", "f", "ld"};
    size_t n = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != '%') {
            continue;
        }
        ++p;
        if (*p == '%') {
            continue;
        }
        // The test for the end must come first, since strchr also finds the terminating zero and
        // the loop would run past a text that ends in "%".
        while (*p != '\0' && std::strchr("-+ #0123456789.", *p) != nullptr) {
            ++p;
        }
        const char* art = p;
        while (*p == 'l') {
            ++p;
        }
        if (*p == '\0' || n >= std::size(kErwartet)) {
            return false;
        }
        const std::string typ(art, size_t(p - art + 1));
        if (typ != kErwartet[n++]) {
            return false;
        }
    }
    // Too few placeholders fail as well: "%.1f x %.1f" ends with n at 2, not 3.
    return n == std::size(kErwartet);
}

CEdit_View* BausteinAnsicht(CView* view) {
    return dynamic_cast<CEdit_View*>(view);
}

bool MitTaste(UINT flags, UINT taste) {
    return (flags & taste) != 0;
}

// Null when nothing or more than one block is marked; callers use this to limit a step to a single
// block. The view itself must not be null.
CBaustein* EinzigerMarkierter(CEdit_View* edit) {
    CBausteinList* markiert = edit->GetMarkierteBausteine();
    if (markiert->GetCount() != 1) {
        return nullptr;
    }
    return markiert->GetBaustein(markiert->GetHeadPosition());
}

CBaustein* ErsterMarkierter(CEdit_View* edit) {
    CBausteinList* markiert = edit->GetMarkierteBausteine();
    return markiert->IsEmpty() ? nullptr : markiert->GetBaustein(markiert->GetHeadPosition());
}

// Asks for both the class and the kind, as one text class serves several kinds. A null block gives
// false.
bool IstTextArt(CBaustein* block, short typ) {
    return block != nullptr && dynamic_cast<CTextBaustein*>(block) != nullptr &&
           block->GetTyp() == typ;
}

// A lettering with its envelope handles (kind 7 in selection state 3).
bool IstHuellformText(CBaustein* block) {
    return IstTextArt(block, kTypText) && block->GetSelection() == kAuswahlHuelle;
}

// The map that carries the old frame onto the dragged one.
CTransform2D RahmenAbbildung(const CTransformFrame& alt, const CTransformFrame& neu) {
    // The two edges from corner 0 fix the linear part, and corner 0 then fixes the shift. Example:
    // if x runs from 10 to 30 before and from 10 to 50 after, the scale is 2, corner 0 lands on
    // 20, and dx becomes -10; 30 then maps to 60 - 10 = 50.
    CTransform2D t;
    t.SetMapping(alt.P[1] - alt.P[0], alt.P[3] - alt.P[0], neu.P[1] - neu.P[0],
                 neu.P[3] - neu.P[0]);
    // Cleared first so that Transform below yields the linear part alone; an old shift would
    // otherwise be counted into the new one.
    t.dx = 0;
    t.dy = 0;
    const CFloatVect bild = t.Transform(alt.P[0]);
    t.dx = double(neu.P[0].x) - bild.x;
    t.dy = double(neu.P[0].y) - bild.y;
    return t;
}

// The block's stitches as the status line counts them: from the design's
// initial machine state.
long StichzahlVon(CEdit_View* edit, CBaustein* block) {
    CEdit_Doc* doc = edit->GetEditDoc();
    if (doc == nullptr) {
        return 0;
    }
    // Each count starts with a fresh context from the document's state, so the result does not
    // depend on blocks that were counted before. Without a document the count is 0.
    CEingabeKontext zaehler(&doc->GetAnfangszustand());
    zaehler.InitMaschinenZustand();
    return long(block->CountStichdaten(&zaehler, nullptr));
}

}  // namespace

BSModusBaustein::BSModusBaustein() : BSModus(kWerkzeugBaustein) {}

// ---- drawing

void BSModusBaustein::ZeichneVorschau(CEdit_View* edit, CDC* dc) {
    CEdit_Doc* doc = edit->GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    const CDesignPalette palette(dc, *doc);
    const CFloatVect zug = g_ptAktuell - g_ptDown;
    CBausteinList* markiert = edit->GetMarkierteBausteine();
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = markiert->GetNextBaustein(pos);
        // For a move this plain shift is the whole map. A handle drag replaces it below with one
        // worked out from the block's own frame.
        CTransform2D abbildung(1, 0, 0, 1, zug.x, zug.y);
        if (g_nAktion == kAktionGriff) {
            if (IstHuellformText(block)) {
                // The envelope's preview is costly: only once the mouse rests.
                if (m_nZeichenZaehler != kBausteinVerzoegerung) {
                    // The flag tells Draw and the timer that a preview is still owed. The block is
                    // skipped in this paint, and its turn comes when the counter reaches
                    // kBausteinVerzoegerung.
                    m_bVerzoegert = 1;
                    continue;
                }
            } else if (IstTextArt(block, kTypTextAufLinie)) {
                // Text on a curve gets no preview of its own while a handle is dragged; the frame
                // feedback in Draw has to do.
                continue;
            }
            CTransformFrame alt;
            block->GetFrame(alt, 0);
            CTransformFrame neu = alt;
            // The selection state decides how the same handle acts, so the preview has to choose
            // between the two drag functions for each block.
            if (block->GetSelection() == kAuswahlDrehen) {
                neu.DragHandle2(g_nGriff, zug);
            } else {
                neu.DragHandle(g_nGriff, zug);
            }
            abbildung = RahmenAbbildung(alt, neu);
        }
        if (block->IsHelpline()) {
            // Drawing lines show their frames alone while dragged.
            continue;
        }
        CDarstellungsKontext kontext;
        kontext.m_dwFlags = edit->GetDisplayFlags() + kBausteinVorschauFlags;
        kontext.m_Zustand = doc->GetAnfangszustand();
        // The context holds a pointer to this pass's local map, so the block must be drawn before
        // the pass ends.
        kontext.m_pTransform = &abbildung;
        kontext.m_bPositionBekannt = 0;
        kontext.m_bAllesZeichnen = 1;
        block->Draw(dc, &kontext);
    }
}

void BSModusBaustein::Draw(CView* view, CDC* dc) {
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit == nullptr || dc == nullptr) {
        BSModus::Draw(view, dc);
        return;
    }
    const bool capture = HatCapture(view) != FALSE;
    const bool ziehen = capture && (g_nAktion == kAktionMarkierteZiehen ||
                                    g_nAktion == kAktionGewaehlteZiehen || g_nAktion == kAktionGriff);
    if (ziehen) {
        // Trace for an envelope: a move sets the counter to 0, the next paint sets m_bVerzoegert
        // and leaves 1, two timer ticks raise it to 3 and ask for a repaint, and that paint draws
        // the preview and leaves 4. Other blocks are drawn at 0 already.
        const bool faellig = m_nZeichenZaehler == 0 ||
                             (m_nZeichenZaehler == kBausteinVerzoegerung && m_bVerzoegert != 0);
        // The low byte holds the handle, the modifier flags lie above it. Dragging the reference
        // point gets no block preview.
        if (faellig && (g_nGriff & 0xFF) != kHandleRefPoint) {
            ZeichneVorschau(edit, dc);
        }
        ++m_nZeichenZaehler;
    }
    const CFloatVect zug = g_ptAktuell - g_ptDown;
    // The feedback lines are drawn on each paint of a drag, even when the block preview is skipped
    // because it is not due.
    if (ziehen && g_nAktion != kAktionGriff) {
        edit->DrawMoveFeedback(dc, zug);
    } else if (ziehen) {
        edit->DrawFrameDragFeedback(dc, zug, g_nGriff);
    } else {
        CBausteinList* markiert = edit->GetMarkierteBausteine();
        for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = markiert->GetNextBaustein(pos);
            CTransformFrame rahmen;
            block->GetFrame(rahmen, 0);
            rahmen.Draw(dc, kFrameEdgeCircles);
            block->DrawHandles(dc);
        }
    }
    BSModus::Draw(view, dc);
}

// ---- buttons

void BSModusBaustein::OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit == nullptr) {
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    if (g_nAktion == kAktionZweiPunkte) {
        // The point is taken on release.
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    // Being on a marked block makes the press a move at first; a handle found by the next test
    // overrides that, so a handle lying over a block still reshapes it.
    g_nAktion = edit->IsMarkedAt(*pt) ? kAktionMarkierteZiehen : kAktionKeine;
    g_nGriff = edit->HitTestMarked(*pt);
    if (g_nGriff >= kHandleCorner0) {
        g_nAktion = kAktionGriff;
        StarteWerkzeugTimer(view, kZeichenTakt);
    } else if (g_nAktion == kAktionMarkierteZiehen) {
        StarteWerkzeugTimer(view, kZeichenTakt);
    } else {
        // Set before the guide line test, which is given the view but no point.
        g_ptAktuell = *pt;
        if (HitGuideLine(view)) {
            GrabGuideLine(view, flags, pt);
            return;
        }
        if (MitTaste(flags, MK_CONTROL)) {
            CHelplineEditor& editor = edit->GetHelplineEditor();
            CBaustein* vorher = editor.GetCurrentOrGroup();
            CBaustein* linie = editor.PickLine(edit->GetHitRect(*pt));
            // A newly picked drawing line is announced and the press ends here, without the base
            // class. Picking the current line again changes nothing, and Ctrl on an empty place
            // drops it.
            if (linie != nullptr && linie != vorher) {
                CVuqView::BroadcastUpdate(edit, kHinweisEinBaustein, linie);
                return;
            }
            if (linie == nullptr && vorher != nullptr) {
                editor.Clear();
            }
        } else if (edit->SelectAt(*pt, MitTaste(flags, MK_SHIFT)) != nullptr) {
            // A separate action from dragging an already marked block: if the mouse does not move,
            // the release must not switch the selection state of a block that this press has just
            // picked.
            g_nAktion = kAktionGewaehlteZiehen;
            StarteWerkzeugTimer(view, kZeichenTakt);
        } else {
            // With Shift the marks stay, so that the selection frame can add to them.
            if (!MitTaste(flags, MK_SHIFT)) {
                edit->DeselectBaustein(nullptr);
            }
            g_nAktion = kAktionRahmen;
        }
        InvalidateGanz(view);
    }
    BSModus::OnLButtonDown(view, flags, pt);
}

BOOL BSModusBaustein::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    g_nMoveFlags = int(flags);
    CEdit_View* edit = BausteinAnsicht(view);
    // Comes before the capture test because the two-point input also follows the mouse between
    // clicks, when no button is down.
    if (g_nAktion == kAktionZweiPunkte) {
        ShowIdleMessage();
        g_ptAktuell = *pt;
        if (edit != nullptr) {
            if (CGummiband* band = edit->GetGummiband()) {
                band->SetFreeEnd(*pt, nullptr, TRUE);
            }
        }
        return SetCursor(view);
    }
    if (!HatCapture(view) || edit == nullptr) {
        return BSModus::OnMouseMove(view, flags, pt);
    }
    switch (g_nAktion) {
    case kAktionRahmen:
        WerkzeugAutoScroll(view, *pt);
        // With Ctrl the frame moves instead of growing. From (0, 0) to (50, 30), a move to (60,
        // 30) shifts the start to (10, 0), and the size stays 50 by 30. It needs the previous
        // g_ptAktuell, so it must run before that is updated.
        if (MitTaste(flags, MK_CONTROL)) {
            g_ptDown = g_ptDown + (*pt - g_ptAktuell);
        }
        return BSModus::OnMouseMove(view, flags, pt);
    case kAktionMarkierteZiehen:
    case kAktionGewaehlteZiehen:
    case kAktionGriff:
        // Restarts the preview cycle on each mouse message; a waiting envelope preview is thereby
        // put off until the mouse rests again.
        m_nZeichenZaehler = 0;
        if (!(*pt == g_ptAktuell)) {
            InvalidateGanz(view);
        }
        StarteWerkzeugTimer(view, kZeichenTakt);
        WerkzeugAutoScroll(view, *pt);
        g_ptAktuell = *pt;
        if (g_nAktion == kAktionGriff) {
            // Both modifiers are read anew on each move, so pressing or letting go of a key in
            // mid-drag takes effect with the next move.
            g_nGriff = MitTaste(flags, MK_SHIFT) ? (g_nGriff | kHandleProportional)
                                                  : (g_nGriff & ~kHandleProportional);
            g_nGriff = MitTaste(flags, MK_CONTROL) ? (g_nGriff | kHandleSymmetric)
                                                    : (g_nGriff & ~kHandleSymmetric);
        } else {
            // The copy flag needs CanCopy too, so that the drag shows a copy just when the release
            // would make one.
            g_nGriff = MitTaste(flags, MK_CONTROL) && CanCopy(view) ? (g_nGriff | kHandleCtrl)
                                                                     : (g_nGriff & ~kHandleCtrl);
            // Once the pointer has left the press point, a freshly picked block is treated like
            // one that was marked before.
            if (!(*pt == g_ptDown)) {
                g_nAktion = kAktionMarkierteZiehen;
            }
        }
        return SetCursor(view);
    default:
        return BSModus::OnMouseMove(view, flags, pt);
    }
}

void BSModusBaustein::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit == nullptr || (!HatCapture(view) && g_nAktion != kAktionZweiPunkte)) {
        BSModus::OnLButtonUp(view, flags, pt);
        return;
    }
    // Remembered here and acted on further down, as ending the input changes the action and the
    // timer and counters are reset first.
    bool zweiPunkteFertig = false;
    switch (g_nAktion) {
    case kAktionRahmen:
        edit->SelectInRect(CRect(int(g_ptDown.x), int(g_ptDown.y), int(g_ptAktuell.x),
                                 int(g_ptAktuell.y)),
                           MitTaste(flags, MK_SHIFT));
        break;
    case kAktionMarkierteZiehen:
    case kAktionGewaehlteZiehen: {
        const CFloatVect zug = g_ptAktuell - g_ptDown;
        // A way of (0.1, 0.1) is about 0.14 long and therefore a click: it switches the selection
        // state of a single marked block. A way of 0.2 or more becomes a move, and Ctrl at the
        // moment of release, not of the press, makes it a copy.
        if (std::hypot(double(zug.x), double(zug.y)) >= kBausteinMindestZug) {
            const BYTE kopie = MitTaste(flags, MK_CONTROL) && CanCopy(view) ? 1 : 0;
            edit->ExecuteCommand(new VerschiebenCommand(g_ptDown, g_ptAktuell, kopie));
        } else if (g_nAktion == kAktionMarkierteZiehen) {
            if (CBaustein* block = EinzigerMarkierter(edit)) {
                block->CycleSelection(-1);
            }
        }
        InvalidateGanz(view);
        break;
    }
    case kAktionGriff:
        if (CBaustein* block = EinzigerMarkierter(edit)) {
            // The symmetric flag follows the key at release, while the proportional flag keeps its
            // value from the last move. A handle drag has no minimum way, and nothing happens
            // unless exactly one block is marked.
            g_nGriff = MitTaste(flags, MK_CONTROL) ? (g_nGriff | kHandleSymmetric)
                                                    : (g_nGriff & ~kHandleSymmetric);
            const CFloatVect zug = g_ptAktuell - g_ptDown;
            if (IstHuellformText(block)) {
                edit->ExecuteCommand(new TextZerrenCommand(zug, g_nGriff));
            } else if (IstTextArt(block, kTypTextAufLinie)) {
                edit->ExecuteCommand(new KurventextZerrenCommand(zug, g_nGriff));
            } else {
                edit->ExecuteCommand(new ZerrenGriffCommand(zug, g_nGriff));
            }
        }
        break;
    case kAktionZweiPunkte:
        // The first click stores its point and leaves the input open for the second. The second
        // click stores its point and gives up the mouse capture.
        if (m_nSchritt <= 1) {
            m_aPunkte1[0] = *pt;
            m_nSchritt = 2;
            ShowIdleMessage();
            RebuildGummiband(view);
        } else {
            m_aPunkte1[1] = *pt;
            ::ReleaseCapture();
            zweiPunkteFertig = true;
        }
        break;
    default:
        break;
    }
    StoppeWerkzeugTimer(view);
    InvalidateGanz(view);
    m_nZeichenZaehler = 0;
    m_bVerzoegert = 0;
    if (zweiPunkteFertig) {
        BeendeZweiPunkte(view);
    }
    BSModus::OnLButtonUp(view, flags, pt);
    // The two-point action has to outlive the release of its first click; any other action ends
    // here.
    if (g_nAktion != kAktionZweiPunkte) {
        g_nAktion = kAktionKeine;
    }
}

void BSModusBaustein::BeendeZweiPunkte(CView* view) {
    // Goes back to the action that was active before the two-point input; prompt and rubber band
    // are renewed afterwards so that they match it.
    SetAktion(m_nAlterZustand, -1, -1);
    ShowIdleMessage();
    if (auto* vuq = dynamic_cast<CVuqView*>(view)) {
        vuq->RefreshGummiband();
    }
}

void BSModusBaustein::OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonDown(view, flags, pt);
    // m_nSchritt doubles as the mark that a right press was seen. During point input it counts
    // points, so it must not be overwritten then.
    if (g_nAktion != kAktionZweiPunkte && g_nAktion != kAktionPunkteGummiband) {
        m_nSchritt = 1;
    }
}

void BSModusBaustein::OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonUp(view, flags, pt);
    if (g_nAktion == kAktionZweiPunkte || g_nAktion == kAktionPunkteGummiband) {
        return;
    }
    CEdit_View* edit = BausteinAnsicht(view);
    if (m_nSchritt == 1 && edit != nullptr) {
        // Cleared before the bar is shown, so a release without its own press does not open it
        // again.
        m_nSchritt = 0;
        ZeigeParaBarAm(view, *pt, GetCmdId());
    }
}

BOOL BSModusBaustein::OnMouseWheel(CView* view, UINT, short delta, const CFloatVect*) {
    // Smaller turns are ignored, and one message gives one step however large delta is: 240 steps
    // forward once, like 120.
    if (delta <= -kBausteinRadRaste) {
        OnKeyLeft(view, FALSE);
    } else if (delta >= kBausteinRadRaste) {
        OnKeyRight(view, FALSE);
    }
    return TRUE;
}

// ---- keys

void BSModusBaustein::Cancel(CView* view) {
    CEdit_View* edit = BausteinAnsicht(view);
    CBaustein* erster = edit == nullptr ? nullptr : ErsterMarkierter(edit);
    // Read before the counter is reset below. Above 2 the delayed preview of a lettering may
    // already have been painted, which then calls for an extra refresh.
    const bool textNachZeichnen = IstTextArt(erster, kTypText) && m_nZeichenZaehler > 2;
    if (g_nAktion == kAktionZweiPunkte) {
        StoppeWerkzeugTimer(view);
        if (textNachZeichnen) {
            InvalidateGanz(view);
        }
        m_nZeichenZaehler = 0;
        // Restores the saved action instead of clearing it, which is why this branch returns
        // before the general reset.
        BeendeZweiPunkte(view);
        BSModus::Cancel(view);
        return;
    }
    if (HatCapture(view)) {
        InvalidateGanz(view);
        StoppeWerkzeugTimer(view);
        if (textNachZeichnen && edit != nullptr) {
            CVuqView::BroadcastUpdate(edit, kHinweisAuswahl, nullptr);
        }
    }
    m_nZeichenZaehler = 0;
    m_bVerzoegert = 0;
    g_nAktion = kAktionKeine;
    BSModus::Cancel(view);
}

void BSModusBaustein::Weiterschalten(CEdit_View* edit, bool vorwaerts) {
    CBaustein* markiert = EinzigerMarkierter(edit);
    CBausteinList* liste = edit->GetBearbeitungsListe(false);
    // Stepping needs exactly one marked block that is also in the list being edited. Otherwise
    // nothing changes, and the capture is kept as well.
    POSITION start = markiert == nullptr || liste == nullptr ? nullptr : liste->Find(markiert);
    if (start == nullptr) {
        return;
    }
    // The needle filter applies at block level alone; at other levels the direct neighbour is
    // taken.
    const bool gefiltert = edit->GetEditLevel() == kEbeneBausteine;
    const CNeedleSet filter = edit->GetEbenenNadeln();
    // One round at most: when no other block qualifies the marked one stays.
    CBaustein* gefunden = nullptr;
    POSITION pos = start;
    for (INT_PTR schritt = 0; schritt < liste->GetCount(); ++schritt) {
        // Steps past either end wrap around: in a list A, B, C with C marked, forward gives null
        // after C and goes on with A. Coming back to the start ends the search.
        if (vorwaerts) {
            liste->GetNext(pos);
            if (pos == nullptr) {
                pos = liste->GetHeadPosition();
            }
        } else {
            liste->GetPrev(pos);
            if (pos == nullptr) {
                pos = liste->GetTailPosition();
            }
        }
        if (pos == start) {
            break;
        }
        CBaustein* kandidat = liste->GetBaustein(pos);
        if (!gefiltert || BausteinPasstFilter(kandidat, filter)) {
            gefunden = kandidat;
            break;
        }
    }
    if (gefunden != nullptr) {
        // Read before the old block's state is cleared, so that the next block shows the same kind
        // of handles.
        const int auswahl = markiert->GetSelection();
        markiert->CycleSelection(kAuswahlKeine);
        gefunden->CycleSelection(auswahl);
        edit->SelectBaustein(gefunden, false);
    }
    InvalidateGanz(edit);
    ::ReleaseCapture();
}

void BSModusBaustein::OnKeyLeft(CView* view, BOOL home) {
    // In an edit view the home flag plays no part: left and up go one block back, right and down
    // one forward.
    if (CEdit_View* edit = BausteinAnsicht(view)) {
        Weiterschalten(edit, false);
        return;
    }
    BSModus::OnKeyLeft(view, home);
}

void BSModusBaustein::OnKeyRight(CView* view, BOOL end) {
    if (CEdit_View* edit = BausteinAnsicht(view)) {
        Weiterschalten(edit, true);
        return;
    }
    BSModus::OnKeyRight(view, end);
}

void BSModusBaustein::OnKeyUp(CView* view, int flag) {
    if (CEdit_View* edit = BausteinAnsicht(view)) {
        Weiterschalten(edit, false);
        return;
    }
    BSModus::OnKeyUp(view, flag);
}

void BSModusBaustein::OnKeyDown(CView* view, int flag) {
    if (CEdit_View* edit = BausteinAnsicht(view)) {
        Weiterschalten(edit, true);
        return;
    }
    BSModus::OnKeyDown(view, flag);
}

BOOL BSModusBaustein::Nudge(CView* view, CFloatVect delta) {
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit == nullptr) {
        return BSModus::Nudge(view, delta);
    }
    // FALSE tells the caller that nothing was marked and no command was made.
    if (edit->GetMarkierteBausteine()->IsEmpty()) {
        return FALSE;
    }
    // From the design's centre, as the view keeps a move's target inside the
    // design and would shorten a step from a point outside it.
    CRect design;
    edit->GetDesignRect(&design);
    design.NormalizeRect();
    const CFloatVect mitte(float(design.CenterPoint().x), float(design.CenterPoint().y));
    edit->ExecuteCommand(new VerschiebenCommand(mitte, mitte + delta, 0));
    return TRUE;
}

BOOL BSModusBaustein::OnChar(CView* view, UINT ch) {
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit == nullptr) {
        return FALSE;
    }
    switch (ch) {
    case ' ': {
        CBausteinList* markiert = edit->GetMarkierteBausteine();
        if (!markiert->IsEmpty()) {
            const CRect grenzen = CVuqView::VereinteGrenzen({markiert});
            ZentriereAnsichtAuf(edit, CFloatVect(float(grenzen.CenterPoint().x),
                                                 float(grenzen.CenterPoint().y)));
        }
        return TRUE;
    }
    case '1':
    case '2':
    case '3': {
        // The digit is the index: '2' - '1' is 1, which picks the width command. Order and length
        // must match the case labels above.
        static constexpr UINT kPassung[] = {kBausteinCmdGroesse, kBausteinCmdBreite,
                                            kBausteinCmdAbstand};
        if (CWnd* main = AfxGetMainWnd()) {
            // SendMessage returns after the command has been handled, so the repaint below already
            // shows its result.
            main->SendMessage(WM_COMMAND, kPassung[ch - '1'], 0);
        }
        InvalidateGanz(view);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// ---- the clipboard commands

void BSModusBaustein::Delete(CView* view, BOOL cut) {
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit == nullptr) {
        BSModus::Delete(view, cut);
        return;
    }
    // A cut also requires that the blocks can be copied; otherwise nothing is removed.
    if (edit->CanDelete() && (!cut || CanCopy(view))) {
        if (g_nAktion == kAktionZweiPunkte) {
            // During point input this takes back a step instead of deleting blocks: at step 2 the
            // first point is asked for again, at step 1 the input is cancelled.
            if (m_nSchritt <= 1) {
                Cancel(view);
            } else {
                --m_nSchritt;
                ShowIdleMessage();
                RebuildGummiband(view);
            }
        } else {
            edit->ExecuteCommand(new LoeschenCommand(cut ? 1 : 0));
            InvalidateGanz(view);
        }
    }
    ::ReleaseCapture();
}

BOOL BSModusBaustein::CanDelete(CView* view) {
    CEdit_View* edit = BausteinAnsicht(view);
    return edit == nullptr ? BSModus::CanDelete(view) : edit->CanDelete();
}

void BSModusBaustein::Copy(CView* view) {
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit != nullptr && CanCopy(view)) {
        CBausteinList& ablage = GetBausteinAblage();
        // The old contents go just when a copy is possible, so a refused copy leaves them in
        // place. The list then receives clones in marking order, and a block that yields no clone
        // is left out.
        ablage.DeleteAll();
        edit->ClearReferenzpunkte();
        CBausteinList* markiert = edit->GetMarkierteBausteine();
        for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
            if (CBaustein* kopie = CBaustein::Clone(markiert->GetNextBaustein(pos))) {
                ablage.AddTail(kopie);
            }
        }
    }
    ::ReleaseCapture();
}

BOOL BSModusBaustein::CanCopy(CView* view) {
    CEdit_View* edit = BausteinAnsicht(view);
    return edit != nullptr && edit->CanCopy() ? TRUE : FALSE;
}

BOOL BSModusBaustein::Paste(CView* view, BOOL dreiPunkt) {
    CEdit_View* edit = BausteinAnsicht(view);
    // The three-point variant makes no command here and is left to the base class, which is called
    // in both cases.
    if (edit != nullptr && !dreiPunkt) {
        edit->ExecuteCommand(new EinfuegenCommand());
    }
    return BSModus::Paste(view, dreiPunkt);
}

BOOL BSModusBaustein::CanPaste(CView* view) {
    return BausteinAnsicht(view) != nullptr && !GetBausteinAblage().IsEmpty() ? TRUE : FALSE;
}

void BSModusBaustein::Duplicate(CView* view) {
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit != nullptr && CanCopy(view)) {
        edit->ExecuteCommand(new DuplizierenCommand());
    }
    BSModus::Duplicate(view);
}

// ---- timer, cursor, prompt

void BSModusBaustein::OnToolTimer(CView* view) {
    // Without capture no drag is running and there is nothing to preview.
    if (!HatCapture(view)) {
        return;
    }
    if (m_nZeichenZaehler == 0) {
        InvalidateGanz(view);
    } else if (m_bVerzoegert != 0 && m_nZeichenZaehler < kBausteinVerzoegerung) {
        ++m_nZeichenZaehler;
        if (m_nZeichenZaehler == kBausteinVerzoegerung) {
            InvalidateGanz(view);
        }
    }
}

BOOL BSModusBaustein::SetCursor(CView* view) {
    CWnd* capture = CWnd::GetCapture();
    if (capture != nullptr && capture != view) {
        return FALSE;
    }
    CEdit_View* edit = BausteinAnsicht(view);
    if (edit == nullptr) {
        return BSModus::SetCursor(view);
    }
    int code = 0;
    if (g_nAktion == kAktionZweiPunkte) {
        ZeigeCursor(kCursorGriff);
        return TRUE;
    }
    // During a drag the cursor comes from the grabbed handle, so it does not change when the
    // pointer crosses other handles.
    if (g_nAktion != kAktionKeine && capture == view) {
        code = g_nGriff;
    } else {
        code = edit->HitTestMarked(g_ptAktuell);
        const bool strg = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
        const bool umschalt = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        // Adds the flags a drag would set, so the cursor already shows before the press what Ctrl
        // and Shift would do.
        if (code == kHandleInside && strg) {
            code |= kHandleCtrl;
        } else if (code >= kHandleCorner0) {
            code |= (strg ? kHandleSymmetric : 0) | (umschalt ? kHandleProportional : 0);
        }
        ShowIdleMessage();
    }
    if (code != 0) {
        ZeigeCursor(edit->GetMarkedCursor(code));
        return TRUE;
    }
    if (HitGuideLine(view)) {
        return TRUE;
    }
    return BSModus::SetCursor(view);
}

void BSModusBaustein::GetIdleMessage(CView* view, UINT* id, LPCSTR* text) {
    if (g_nAktion == kAktionZweiPunkte) {
        // Any other step leaves the caller's prompt as it is.
        if (m_nSchritt <= 1) {
            *id = kBausteinIdErsterPunkt;
        } else if (m_nSchritt == 2) {
            *id = kBausteinIdZweiterPunkt;
        }
        return;
    }
    CEdit_View* edit = BausteinAnsicht(view);
    CBaustein* block = edit == nullptr ? nullptr : EinzigerMarkierter(edit);
    if (block == nullptr) {
        return;
    }
    char format[128] = {};
    // A missing text and one with the wrong placeholders are treated alike: the built-in format
    // takes over.
    if (::LoadString(AfxGetResourceHandle(), kBausteinIdGroesse, format, int(sizeof format)) <= 0 ||
        !IstGroessenFormat(format)) {
        // A translated text that takes other arguments would read past them.
        std::snprintf(format, sizeof format, "%s", kBausteinGroesseVorgabe);
    }
    CRect grenzen;
    block->GetBoundRect(grenzen);
    // Width and height come out negative if the edges are the other way round, so they are put in
    // order first. A width of 505 units is shown as 50.5 mm.
    grenzen.NormalizeRect();
    // The text is built in a global string because the caller gets a pointer into it, which must
    // stay valid after the return. It holds until that string is changed again.
    g_strStatus.Format(format, grenzen.Width() / 10.0, grenzen.Height() / 10.0,
                       StichzahlVon(edit, block));
    *id = 0;
    *text = g_strStatus;
}
