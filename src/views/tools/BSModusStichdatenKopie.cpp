// The stitch-data tool's clipboard: copying the element's block, pasting
// through the block copy dialog, and the paste by one to three reference
// point pairs with its preview after a rest of the mouse.
#include <algorithm>
#include <cmath>

#include "model/DarstellungsKontext.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/Input.h"
#include "views/basis/BausteinAblage.h"
#include "views/edit/EditView.h"
#include "views/kopieren/BausteinKopierenDlg.h"
#include "views/tools/BSModusStichdaten.h"
#include "views/undo/punch/PunchBlockEinfuegen.h"
#include "views/undo/punch/PunchEinfuegenCommand.h"

namespace {

// Points closer than this count as one in the pair placement.
constexpr double kPaarGleich = 1e-6;

// The six arguments are the four of the linear part, here the identity, and then the offset, so
// only the position changes.
CTransform2D StichVerschiebung(CFloatVect d) {
    return CTransform2D(1, 0, 0, 1, d.x, d.y);
}

double PaarLaenge(CFloatVect v) {
    return std::hypot(double(v.x), double(v.y));
}

// The clipboard's data blocks, not owned, in stitch order.
void StichAblageBloecke(CBausteinList& arbeit) {
    // The list only borrows the blocks from the clipboard. Callers that filled it empty it with
    // RemoveAll when they are done.
    GetBausteinAblage().CollectDataBlocks(&arbeit);
    arbeit.SortDataBlocks(0);
}

// The start of the first block in stitch order stands for the whole clipboard. An empty list gives
// a default CFloatVect, so callers test for emptiness first.
CFloatVect StichAblageStart(CBausteinList& arbeit) {
    CFloatVect start;
    if (!arbeit.IsEmpty()) {
        static_cast<const CDatenBaustein*>(arbeit.GetHead())->GetStartPoint(start);
    }
    return start;
}

}  // namespace

CTransform2D BSModusStichdaten::PaarAbbildung(const CFloatVect* quellen, const CFloatVect* ziele,
                                              int paare) {
    // With one pair this identity is returned as it is: the paste is only shifted. No result
    // carries an offset, because the callers add the first source and the first target themselves.
    CTransform2D abbildung(1, 0, 0, 1, 0, 0);
    // This test also covers a call with three pairs. When the first two sources coincide, the
    // third is ignored as well.
    if (paare >= 2 && PaarLaenge(quellen[1] - quellen[0]) <= kPaarGleich) {
        // Two sources on one spot give no direction: the offset alone.
        paare = 1;
    }
    if (paare >= 3) {
        const CFloatVect a = quellen[1] - quellen[0];
        const CFloatVect b = quellen[2] - quellen[0];
        // The determinant is the cross product of the two source edges and is 0 when they are
        // parallel. The limit grows with the edge lengths: a = (10, 0) and b = (0, 5) give 50
        // against 0.00005 and pass, while b = (20, 0) gives 0 and drops to two pairs. The 1.0
        // keeps the limit from vanishing for very short edges.
        const double det = double(a.x) * b.y - double(a.y) * b.x;
        if (std::fabs(det) > kPaarGleich * std::max(1.0, PaarLaenge(a) * PaarLaenge(b))) {
            abbildung.SetMapping(a, b, ziele[1] - ziele[0], ziele[2] - ziele[0]);
            // The offset is cleared because the mapping was built from differences. The caller's
            // shift to the first target would otherwise be joined by a second one.
            abbildung.dx = 0;
            abbildung.dy = 0;
            return abbildung;
        }
        // Collinear sources span no plane: the two-pair placement.
        paare = 2;
    }
    if (paare == 2) {
        const CFloatVect q = quellen[1] - quellen[0];
        const CFloatVect z = ziele[1] - ziele[0];
        // Only directions enter here, never lengths. Sources 10 apart along x and targets 20 apart
        // along y give a turn of 90 degrees, and the second source lands 10 from the first target,
        // not 20.
        const double w = std::atan2(double(z.y), double(z.x)) - std::atan2(double(q.y), double(q.x));
        const double c = std::cos(w);
        const double s = std::sin(w);
        abbildung = CTransform2D(c, s, -s, c, 0, 0);
    }
    return abbildung;
}

// ---- copy

void BSModusStichdaten::Copy(CView* view) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        BSModus::Copy(view);
        return;
    }
    // The old content goes before anything is tested, so a calculation that fails below leaves the
    // clipboard empty.
    LeereBausteinAblage();
    CEingabeKontext* k = entwurf->GetEingabeKontext();
    k->CheckElement(TRUE);
    if (g_nAktion == kAktionKeine) {
        g_nAktion = kStichAktionElement;
    }
    CDatenBaustein* block = k->GetBlock();
    if (CDataObject* objekt = k->GetCurrentObject(); block != nullptr && objekt != nullptr) {
        // An object still without a calculation gets one before its block is cloned. If that
        // fails, the object reports the reason and nothing is copied; if it succeeds, the block's
        // extents are renewed to match.
        if (!objekt->IsCalculated()) {
            if (!objekt->CalcStiche(block, 0, CFloatVect())) {
                objekt->ReportFehler(k);
                return;
            }
            entwurf->InvalidateView();
            block->RecalcExtents();
        }
    }
    // The current block has priority and the neighbour block stands in for it. The marked blocks
    // are reached only when both are null.
    CBaustein* quelle = block != nullptr ? static_cast<CBaustein*>(block) : k->m_pNachbarBlock;
    if (quelle != nullptr) {
        // The clipboard takes a clone, so the design's own block stays where it is.
        GetBausteinAblage().AddTail(quelle->Clone());
        return;
    }
    // Without an element the marked blocks go.
    if (CBausteinList* markiert = entwurf->GetMarkierteBausteine()) {
        for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
            GetBausteinAblage().AddTail(markiert->GetNextBaustein(pos)->Clone());
        }
    }
}

BOOL BSModusStichdaten::CanCopy(CView* view) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        return BSModus::CanCopy(view);
    }
    const CEingabeKontext* k = entwurf->GetEingabeKontext();
    return k->GetBlock() != nullptr || k->m_pNachbarBlock != nullptr ? TRUE : FALSE;
}

BOOL BSModusStichdaten::CanPaste(CView* view) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        return BSModus::CanPaste(view);
    }
    // Paste asks this too, so both kinds of paste need manual input and a filled clipboard.
    return entwurf->GetEingabeKontext()->GetEingabeArtFeld() == kEingabeManuell &&
                   !GetBausteinAblage().IsEmpty()
               ? TRUE
               : FALSE;
}

// ---- paste

BOOL BSModusStichdaten::Paste(CView* view, BOOL dreiPunkt) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        return BSModus::Paste(view, dreiPunkt);
    }
    if (!CanPaste(view)) {
        return FALSE;
    }
    CEingabeKontext* k = entwurf->GetEingabeKontext();
    if (dreiPunkt) {
        // In this state m_nSchritt is the number of the source being entered and m_nSchritt2 that
        // of the target. While m_nSchritt2 is 0, presses still go to the sources.
        SetAktion(kAktionPunkteGummiband, -1, -1);
        const int gespeichert =
            entwurf->GetReferenzpunkte(&m_aPunkte1[0], &m_aPunkte1[1], &m_aPunkte1[2]);
        // A single stored point gives no direction, so the input then starts over at the first
        // source. With three stored points m_nSchritt is 3 and the next press sets target 1.
        if (gespeichert >= 2) {
            // The view's stored points are the sources: only the targets follow.
            m_nSchritt = std::min(gespeichert, 3);
            m_nSchritt2 = 1;
        } else {
            m_nSchritt = 1;
            m_nSchritt2 = 0;
        }
        m_nZeichenZaehler = 0;
        ShowIdleMessage();
        return TRUE;
    }
    CBausteinList arbeit;
    StichAblageBloecke(arbeit);
    if (arbeit.IsEmpty()) {
        return FALSE;
    }
    CBausteinKopierenDlg dialog(entwurf);
    dialog.SetView(entwurf);
    dialog.SetBlockList(&arbeit);
    dialog.SetAnchor(punch_einfuegen::Einfuegepunkt(entwurf, k));
    const INT_PTR antwort = dialog.DoModal();
    // The start has to be read while the list still holds the blocks, so this comes before
    // RemoveAll.
    const CFloatVect start = StichAblageStart(arbeit);
    arbeit.RemoveAll();
    if (antwort != IDOK) {
        // A cancelled dialog still counts as a handled paste; FALSE is kept for the cases where
        // none could begin.
        return TRUE;
    }
    PunchKopierSatz satz;
    satz.faktorX = dialog.m_Werte.faktorX;
    satz.faktorY = dialog.m_Werte.faktorY;
    satz.drehschritt = dialog.m_Werte.drehwinkel;
    satz.wiederholung = dialog.m_Werte.wiederholung;
    satz.zentrum = start;
    entwurf->ExecuteCommand(new PunchEinfuegenCommand(satz));
    Auffrischen(entwurf);
    return TRUE;
}

void BSModusStichdaten::DreiPunktSchritt(CEdit_View* view, CFloatVect pt, UINT flags) {
    const bool shift = (flags & MK_SHIFT) != 0;
    if (m_nSchritt2 == 0) {
        const int i = std::clamp(m_nSchritt, 1, 3) - 1;
        m_aPunkte1[i] = pt;
        // Without Shift the presses raise m_nSchritt from 1 to 2 to 3, and the third one opens the
        // targets. Shift on the second press leaves it at 2, so two targets will be enough. On the
        // first press Shift changes nothing.
        if (m_nSchritt == 1 || (m_nSchritt == 2 && !shift)) {
            ++m_nSchritt;
        } else {
            // The sources are in: two with Shift, else three.
            m_nSchritt2 = 1;
        }
        ShowIdleMessage();
        view->InvalidateView();
        return;
    }
    const int i = std::clamp(m_nSchritt2, 1, 3) - 1;
    m_aPunkte2[i] = pt;
    if (m_nSchritt2 >= m_nSchritt || (m_nSchritt2 == 2 && shift)) {
        // The number of targets becomes the number of pairs. After three sources, Shift on the
        // second target lowers it from 3 to 2 and the third source stays unused.
        m_nSchritt = m_nSchritt2;
        DreiPunktAbschluss(view);
        return;
    }
    ++m_nSchritt2;
    ShowIdleMessage();
    view->InvalidateView();
}

void BSModusStichdaten::DreiPunktAbschluss(CEdit_View* view) {
    const int paare = std::clamp(m_nSchritt, 1, 3);
    const CTransform2D abbildung = PaarAbbildung(m_aPunkte1, m_aPunkte2, paare);
    // The command receives the linear part and, apart from it, the first source and first target
    // as the points to be brought together.
    view->ExecuteCommand(new PunchEinfuegenCommand(abbildung, m_aPunkte1[0], m_aPunkte2[0]));
    BeendeMehrpunkt(view);
}

void BSModusStichdaten::BeendeMehrpunkt(CEdit_View* view) {
    // The timer stops first, so that no later tick asks for the preview again. The saved state
    // must be back before the prompt is renewed, since the prompt is meant to fit it.
    view->KillTimerA();
    EntferneVorschau(view);
    g_nAktion = m_nAlterZustand;
    m_nSchritt = 0;
    m_nSchritt2 = 0;
    ShowIdleMessage();
    Auffrischen(view);
}

void BSModusStichdaten::EntferneVorschau(CEdit_View* view) {
    // A nonzero counter means that the preview is requested or on screen. Only then is a repaint
    // forced, and it happens at once.
    if (m_nZeichenZaehler != 0) {
        m_nZeichenZaehler = 0;
        view->InvalidateView();
        view->UpdateWindow();
    }
}

void BSModusStichdaten::OnToolTimer(CView* view) {
    CEdit_View* entwurf = Entwurf(view);
    if (entwurf == nullptr) {
        BSModus::OnToolTimer(view);
        return;
    }
    // The timer works as a single shot: each tick ends it, even when the tests below find nothing
    // to show.
    entwurf->KillTimerA();
    if (g_nAktion != kAktionPunkteGummiband || m_nZeichenZaehler != 0 ||
        GetBausteinAblage().IsEmpty()) {
        return;
    }
    // The preview is drawn by the next paint, over the design.
    m_nZeichenZaehler = 1;
    entwurf->InvalidateView();
}

// The paste preview in the paint: the clipboard placed by the pairs
// entered, the cursor as the last target.
void ZeichneStichVorschau(CDC* dc, const CFloatVect* quellen, const CFloatVect* ziele,
                          int quellAnzahl, int zielAnzahl) {
    CBausteinList arbeit;
    StichAblageBloecke(arbeit);
    if (arbeit.IsEmpty() || dc == nullptr) {
        arbeit.RemoveAll();
        return;
    }
    // The targets are copied so that the cursor can take the place of one without changing the
    // caller's points.
    CFloatVect z[3] = {ziele[0], ziele[1], ziele[2]};
    int paare = 1;
    // Before any target is due, the clipboard's start follows the cursor unturned, because one
    // pair gives the identity.
    CFloatVect bezug = StichAblageStart(arbeit);
    CFloatVect ziel = g_ptAktuell;
    if (zielAnzahl >= 1) {
        paare = std::clamp(zielAnzahl, 1, std::max(1, quellAnzahl));
        // The target being entered is the cursor. With zielAnzahl 2 the first target is fixed and
        // the cursor turns the blocks around it; with 1 the cursor is the first target itself and
        // the blocks just follow.
        z[paare - 1] = g_ptAktuell;
        bezug = quellen[0];
        ziel = z[0];
    }
    const CTransform2D linear = BSModusStichdaten::PaarAbbildung(quellen, z, paare);
    for (POSITION pos = arbeit.GetHeadPosition(); pos != nullptr;) {
        auto* block = static_cast<CDatenBaustein*>(arbeit.GetNext(pos));
        // The factors stand in the order of their effect: the reference point to the origin, the
        // turn or mapping there, then out to the target. In another order the turn would swing the
        // blocks around the design's origin.
        const CTransform2D m = CTransform2D::Multiply(
            CTransform2D::Multiply(StichVerschiebung(CFloatVect() - bezug), linear),
            StichVerschiebung(ziel));
        CDarstellungsKontext kontext;
        CFloatVect start;
        block->GetStartPoint(start);
        kontext.m_Position = m.Transform(start);
        // The context points to the matrix of this pass, so it may be used only during this Draw
        // call.
        kontext.m_pTransform = &m;
        block->Draw(dc, &kontext);
    }
    arbeit.RemoveAll();
}
