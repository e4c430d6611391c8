// Stepping through the complex fill's edit points: the points of every
// contour in walk order, the two handles of the current stitch-direction
// curve (edit level 1) or of the current cut line (edit level 2), and on into
// the division lines. Raw stitch data are handled by the stitch object.
#include <algorithm>

#include "geometry/Spline.h"
#include "model/gummiband/Gummiband.h"
#include "model/outline/punkte/KonturWahl.h"
#include "model/outline/punkte/PunktWahl.h"

using namespace konturwahl;

namespace {

// Fewer outer points than this leave no curve to edit.
constexpr int kMinPunkteFuerLagen = 3;
constexpr int kMinPunkteFuerSchnitte = 3;

}  // namespace

// Returns the selected edit point in absolute coordinates and, on the way, brings the context in
// line with this element: needle, mode bits, input kind and, outside the all-layers setting, the
// parameters. It also corrects the selection it reads, so calling it is not free of side effects.
CFloatVect COutlineObject::GetAktuellerStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GetAktuellerStich(context);
    }
    EditAuswahl& a = context->m_EditAuswahl;
    CMaschinenZustand& zustand = context->m_Zustand;
    // Written before the division lines are branched off, so the context has the element's needle
    // and mode in that case too.
    zustand.SetNadel(GetNadelAtStich(-1));
    zustand.m_NadelStatus = uint8_t(GetModeBits());
    zustand.m_Bohren = GetModeBit2() ? 1 : 0;
    context->SetEingabeArt(uint16_t(GetEingabeKommando()));
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::GetAktuellerStich(context);
    }
    // Index -1 stands for the place in front of the first point, which is shown at the element's
    // start point.
    if (a.m_PunktIndex == -1) {
        return m_Startpunkt;
    }
    const bool alle = AlleLagen(context);
    if (!alle) {
        GetParameter(context);
    }
    // Numbers left over from contours that are gone are pulled back: hole 3 of 2 becomes 2, and
    // any number becomes 0 when the kind is empty, which lets Aktuell fall through to another
    // kind. A number past the count, which InsertPunkt reads as a request for a new contour, does
    // not survive this step.
    a.m_Verzahnungslinie = std::clamp(a.m_Verzahnungslinie, 0, Anzahl(*this, kVerzahnung));
    a.m_Lagelinie = std::clamp(a.m_Lagelinie, 0, Anzahl(*this, kLagelinie));
    a.m_Insel = std::clamp(a.m_Insel, 0, Anzahl(*this, kInsel));
    a.m_Loch = std::clamp(a.m_Loch, 0, Anzahl(*this, kLoch));
    a.m_Nebenkontur = std::clamp(a.m_Nebenkontur, 0, Anzahl(*this, kNeben));
    if (context->m_nStichlagenModus == kModusStichlagen) {
        a.m_Stichlage = std::min(a.m_Stichlage, int(GetStichlagekurvenAnzahl()));
        if (m_Aussenkurve.GetSize() < kMinPunkteFuerLagen) {
            // Too few outer points switch the context back to the point level, and control runs on
            // to the contour code below instead of returning.
            context->m_nStichlagenModus = kModusPunkte;
        } else {
            CFloatVect p0;
            CFloatVect p1;
            if (!GetLagenPunkte(*this, a.m_Stichlage, p0, p1)) {
                return m_Startpunkt;
            }
            if (!alle) {
                context->m_bSonderlage = IsSonderlage(a.m_Stichlage) ? 1 : 0;
            }
            // Index 0 is the first handle; every other index means the second one.
            return m_Startpunkt + (a.m_PunktIndex == 0 ? p0 : p1);
        }
    }
    if (context->m_nStichlagenModus == kModusSchnitte) {
        if (m_Aussenkurve.GetSize() < kMinPunkteFuerSchnitte) {
            context->m_nStichlagenModus = kModusPunkte;
        } else {
            CSchnitt* schnitt = GetSchnitt(a.m_Schnitt);
            if (schnitt == nullptr) {
                return m_Startpunkt;
            }
            return m_Startpunkt +
                   (a.m_PunktIndex == 0 ? schnitt->GetStartPoint() : schnitt->GetEndPoint());
        }
    }
    const CSFloatVectArray& kontur = *Kontur(*this, Aktuell(*this, a));
    if (kontur.GetSize() == 0) {
        return m_Startpunkt;
    }
    // The corrected index is stored in the selection, so an index beyond a shortened contour ends
    // on its last point for the following calls as well.
    a.m_PunktIndex = std::min(a.m_PunktIndex, kontur.GetSize() - 1);
    const CSFloatVect& p = kontur.GetAt(std::max(a.m_PunktIndex, 0));
    // The next input point inherits the kind of the selected one. Direction lines are left out,
    // because their points are entered as curved whatever the form bits say.
    if (!IstLagelinie(a)) {
        FormVon(context, p);
    }
    return m_Startpunkt + p;
}

// Gives the place the next input starts from: the selected point if current is set, else the point
// before it. The result tells whether such a point exists; FALSE mostly comes with a substitute
// such as the start point or the last point.
BOOL COutlineObject::GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) {
    if (Stichmodus(context)) {
        return CStichObject::GetStichPos(context, out, current);
    }
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::GetStichPos(context, out, current);
    }
    const bool alle = AlleLagen(context);
    const bool ausstehend = alle && context->m_bErsterPunktAusstehend != 0;
    const int modus = context->m_nStichlagenModus;
    if (modus == kModusStichlagen || modus == kModusSchnitte) {
        // After the first of two clicks the clicked point itself is the reference. This holds only
        // in the all-layers setting, and the block origin is taken off the stored point.
        if (ausstehend) {
            *out = context->m_ErsterPunkt - context->m_BlockOrigin;
            return TRUE;
        }
        CFloatVect p0;
        CFloatVect p1;
        bool gefunden = false;
        // Curves and cuts are represented by the middle of their two ends: handles (10, 0) and
        // (30, 20) give the start point plus (20, 10). A cut is not looked up in the all-layers
        // setting, so there the start point and FALSE result.
        if (modus == kModusStichlagen) {
            gefunden = GetLagenPunkte(*this, a.m_Stichlage, p0, p1);
        } else if (CSchnitt* schnitt = GetSchnitt(a.m_Schnitt); schnitt != nullptr && !alle) {
            gefunden = schnitt->GetEndpoints(p0, p1);
        }
        *out = gefunden ? m_Startpunkt + (p0 + p1) * 0.5 : m_Startpunkt;
        return gefunden ? TRUE : FALSE;
    }
    // A hit on a segment takes precedence over the selected point, until a step to another point
    // clears the flag.
    if (context->m_bSegmentGetroffen != 0 && !alle) {
        *out = m_Startpunkt + context->m_SegmentPunkt;
        return TRUE;
    }
    KonturNr k = Aktuell(*this, a);
    // In front of the first point, the reference is the last point of the contour before this one
    // in walk order. Vorherige moves k to that contour; if it is empty, no earlier one is tried.
    if (a.m_PunktIndex == -1) {
        const CSFloatVectArray* vorige = Vorherige(*this, k) ? Kontur(*this, k) : nullptr;
        if (vorige == nullptr || vorige->GetSize() == 0) {
            *out = m_Startpunkt;
            return FALSE;
        }
        *out = m_Startpunkt + vorige->GetAt(vorige->GetSize() - 1);
        return TRUE;
    }
    const CSFloatVectArray& kontur = *Kontur(*this, k);
    const int letzter = kontur.GetSize() - 1;
    if (letzter < 0) {
        *out = m_Startpunkt;
        return FALSE;
    }
    const int i = a.m_PunktIndex;
    // An index past the end still yields the last point, but FALSE marks it as a substitute.
    if (i > letzter) {
        *out = m_Startpunkt + kontur.GetAt(letzter);
        return FALSE;
    }
    if (current) {
        *out = m_Startpunkt + kontur.GetAt(i);
        return TRUE;
    }
    if (i > 0) {
        *out = m_Startpunkt + kontur.GetAt(i - 1);
        return TRUE;
    }
    // In a ring the last point lies on the first, so the predecessor of point 0 is the last but
    // one: of 5 points it is index 3. Ringschluss needs two points, so letzter - 1 cannot be
    // negative.
    if (Ringschluss(kontur)) {
        *out = m_Startpunkt + kontur.GetAt(letzter - 1);
        return TRUE;
    }
    // The first point of an open contour has no predecessor; out is left as the caller passed it.
    return FALSE;
}

BOOL COutlineObject::GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) {
    if (Stichmodus(context)) {
        return CStichObject::GetNaechsterStich(context, out);
    }
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::GetNaechsterStich(context, out);
    }
    *out = m_Startpunkt;
    // The handles of curves and cuts have no successor, so only the start point is handed back.
    if (context->m_nStichlagenModus != kModusPunkte) {
        return FALSE;
    }
    const CSFloatVectArray& kontur = *Kontur(*this, Aktuell(*this, a));
    const int letzter = kontur.GetSize() - 1;
    if (letzter < 0) {
        return FALSE;
    }
    const int i = a.m_PunktIndex;
    if (i < letzter) {
        *out = m_Startpunkt + kontur.GetAt(std::max(i + 1, 0));
        return TRUE;
    }
    // The last point of a ring is also point 0, so its successor is point 1.
    if (i == letzter && Ringschluss(kontur)) {
        *out = m_Startpunkt + kontur.GetAt(1);
        return TRUE;
    }
    *out = m_Startpunkt + kontur.GetAt(letzter);
    return FALSE;
}

// Null means that no contour is being edited: the selection stands in front of the first point, or
// the edit level is that of curves or cuts. The index is tested first, so -1 gives null for a
// division line too.
CSFloatVectArray* COutlineObject::GetAktuelleKontur(CEingabeKontext* context) {
    const EditAuswahl& a = context->m_EditAuswahl;
    if (a.m_PunktIndex == -1) {
        return nullptr;
    }
    if (a.m_Teilungslinie > 0) {
        return GetTeilungslinie(a.m_Teilungslinie);
    }
    if (context->m_nStichlagenModus != kModusPunkte) {
        return nullptr;
    }
    return GetKontur(a.m_Loch, a.m_Insel, a.m_Lagelinie, a.m_Nebenkontur, a.m_Verzahnungslinie);
}

BOOL COutlineObject::GotoErsterStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoErsterStich(context);
    }
    context->SetEingabeArt(uint16_t(GetEingabeKommando()));
    EditAuswahl& a = context->m_EditAuswahl;
    const bool alle = AlleLagen(context);
    if (context->m_nStichlagenModus == kModusStichlagen) {
        // Numbers are 1-based, so below 2 the selection is at the first curve already or has none,
        // and FALSE reports that nothing moved.
        if (a.m_Stichlage < 2 || GetStichlagekurvenAnzahl() == 0) {
            return FALSE;
        }
        // In the all-layers setting the step is only reported as possible and this element's
        // selection stays as it is. The steps forward and back do the same.
        return alle ? TRUE : WaehleLage(*this, context, 1);
    }
    if (context->m_nStichlagenModus == kModusSchnitte) {
        if (a.m_Schnitt < 2 || GetSchnittAnzahl() == 0) {
            return FALSE;
        }
        if (!alle) {
            a.m_Schnitt = 1;
        }
        return TRUE;
    }
    // Has to be worked out before NimmPunkt overwrites the selection, since it decides both the
    // result and the redraw.
    const bool bewegt = a.m_PunktIndex != 0 || a.m_Teilungslinie != 0 || a.m_Loch != 0 ||
                        a.m_Lagelinie != 0 || a.m_Insel != 0 || a.m_Nebenkontur != 0 ||
                        a.m_Stichlage != 0 || a.m_Schnitt != 0 || a.m_Verzahnungslinie != 0;
    NimmPunkt(*this, context, KonturNr{}, 0);
    if (!bewegt) {
        return FALSE;
    }
    context->InvalidateView();
    return TRUE;
}

// Steps within the contour first, then to the first point of the next contour that has points, and
// last into the division lines. FALSE means that there is nothing further.
BOOL COutlineObject::GotoNaechsterStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoNaechsterStich(context);
    }
    EditAuswahl& a = context->m_EditAuswahl;
    const bool alle = AlleLagen(context);
    if (context->m_nStichlagenModus == kModusStichlagen) {
        if (a.m_Stichlage >= GetStichlagekurvenAnzahl()) {
            return FALSE;
        }
        return alle ? TRUE : WaehleLage(*this, context, a.m_Stichlage + 1);
    }
    if (context->m_nStichlagenModus == kModusSchnitte) {
        if (a.m_Schnitt >= GetSchnittAnzahl()) {
            return FALSE;
        }
        if (!alle) {
            ++a.m_Schnitt;
            // Moving to another cut drops a pending first click, so the next click begins a new
            // pair.
            context->m_bErsterPunktAusstehend = 0;
        }
        return TRUE;
    }
    if (a.m_Teilungslinie > 0) {
        return CFlaechenObject::GotoNaechsterStich(context);
    }
    // Without this GetStichPos would go on reporting the hit segment instead of the point stepped
    // to.
    context->m_bSegmentGetroffen = 0;
    KonturNr k = Aktuell(*this, a);
    const CSFloatVectArray& kontur = *Kontur(*this, k);
    int letzter = kontur.GetSize() - 1;
    // In the all-layers setting the last point of a contour marked as closed is not visited on its
    // own: of 5 points, index 3 is the last one stepped to.
    if (alle && letzter >= 0 && (kontur.GetAt(0).kind & kGeschlossen) != 0) {
        --letzter;
    }
    if (a.m_PunktIndex < letzter) {
        NimmPunkt(*this, context, k, std::max(a.m_PunktIndex + 1, 0));
        return TRUE;
    }
    // Naechste moves k on even when the contour it finds is empty, so empty contours are passed
    // over.
    while (Naechste(*this, k)) {
        if (Kontur(*this, k)->GetSize() > 0) {
            NimmPunkt(*this, context, k, 0);
            context->InvalidateView();
            return TRUE;
        }
    }
    if (Teilungslinien.GetCount() == 0) {
        return FALSE;
    }
    const EditAuswahl vorher = a;
    NimmPunkt(*this, context, KonturNr{}, 0);
    a.m_Teilungslinie = 1;
    a.m_PunktIndex = -1;
    if (!CFlaechenObject::GotoNaechsterStich(context)) {
        a = vorher;
        return FALSE;
    }
    context->InvalidateView();
    return TRUE;
}

BOOL COutlineObject::GotoVorherigerStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoVorherigerStich(context);
    }
    EditAuswahl& a = context->m_EditAuswahl;
    const bool alle = AlleLagen(context);
    if (context->m_nStichlagenModus == kModusStichlagen) {
        if (a.m_Stichlage <= 1) {
            return FALSE;
        }
        return alle ? TRUE : WaehleLage(*this, context, a.m_Stichlage - 1);
    }
    if (context->m_nStichlagenModus == kModusSchnitte) {
        if (a.m_Schnitt <= 1) {
            return FALSE;
        }
        if (!alle) {
            --a.m_Schnitt;
            context->m_bErsterPunktAusstehend = 0;
        }
        return TRUE;
    }
    if (a.m_Teilungslinie > 0) {
        // Within the division lines the base class steps; once it can go no further back, the walk
        // returns to the last contour, the mirror image of the way in.
        if (CFlaechenObject::GotoVorherigerStich(context)) {
            return TRUE;
        }
        return GeheZuLetzterKontur(context) ? TRUE : FALSE;
    }
    context->m_bSegmentGetroffen = 0;
    KonturNr k = Aktuell(*this, a);
    // An index past the end counts as one behind the last point: with 5 points, index 9 becomes 5
    // and the step lands on 4.
    const int i = std::min(a.m_PunktIndex, Kontur(*this, k)->GetSize());
    if (i >= 1) {
        NimmPunkt(*this, context, k, i - 1);
        return TRUE;
    }
    // Going back, a contour is entered at its last point, and empty ones are skipped.
    while (Vorherige(*this, k)) {
        const int n = Kontur(*this, k)->GetSize();
        if (n > 0) {
            NimmPunkt(*this, context, k, n - 1);
            context->InvalidateView();
            return TRUE;
        }
    }
    return FALSE;
}

// Searches backwards from the last contour in walk order for one that has points and selects its
// last point. If even the outer contour is empty the selection stays untouched and the result is
// false.
bool COutlineObject::GeheZuLetzterKontur(CEingabeKontext* context) {
    KonturNr k = Letzte(*this);
    for (;;) {
        const int n = Kontur(*this, k)->GetSize();
        if (n > 0) {
            NimmPunkt(*this, context, k, n - 1);
            context->InvalidateView();
            return true;
        }
        if (!Vorherige(*this, k)) {
            return false;
        }
    }
}

BOOL COutlineObject::GotoLetzterStich(CEingabeKontext* context) {
    if (Stichmodus(context)) {
        return CStichObject::GotoLetzterStich(context);
    }
    EditAuswahl& a = context->m_EditAuswahl;
    if (context->m_nStichlagenModus == kModusStichlagen) {
        const int n = GetStichlagekurvenAnzahl();
        if (n == 0 || a.m_Stichlage == n) {
            return FALSE;
        }
        return WaehleLage(*this, context, n);
    }
    if (context->m_nStichlagenModus == kModusSchnitte) {
        const int n = GetSchnittAnzahl();
        if (n == 0 || a.m_Schnitt == n) {
            return FALSE;
        }
        a.m_Schnitt = int16_t(n);
        context->m_bErsterPunktAusstehend = 0;
        return TRUE;
    }
    // Kept for two uses: to undo the change to the division lines if they offer no point, and to
    // find out at the end whether the selection really moved.
    const EditAuswahl vorher = a;
    if (Teilungslinien.GetCount() > 0) {
        NimmPunkt(*this, context, KonturNr{}, 0);
        a.m_Teilungslinie = 1;
        if (!CFlaechenObject::GotoLetzterStich(context)) {
            a = vorher;
            GeheZuLetzterKontur(context);
        }
    } else {
        GeheZuLetzterKontur(context);
    }
    // Curve and cut numbers are not compared; those levels have already returned above.
    const EditAuswahl& nachher = a;
    const bool gleich = vorher.m_PunktIndex == nachher.m_PunktIndex &&
                        vorher.m_Teilungslinie == nachher.m_Teilungslinie &&
                        vorher.m_Loch == nachher.m_Loch && vorher.m_Insel == nachher.m_Insel &&
                        vorher.m_Lagelinie == nachher.m_Lagelinie &&
                        vorher.m_Nebenkontur == nachher.m_Nebenkontur &&
                        vorher.m_Verzahnungslinie == nachher.m_Verzahnungslinie;
    return gleich ? FALSE : TRUE;
}

int16_t COutlineObject::GotoNaechsteFunktion(CEingabeKontext* context) {
    return Stichmodus(context) ? CStichObject::GotoNaechsteFunktion(context) : int16_t(0);
}

int16_t COutlineObject::GotoVorherigeFunktion(CEingabeKontext* context) {
    return Stichmodus(context) ? CStichObject::GotoVorherigeFunktion(context) : int16_t(0);
}

// The value of what picks the action on the rubber band; values without a case do nothing. Only 0
// is passed on for a division line, the others work on the element's stitches in either case.
int COutlineObject::DrawStichCursor(CEingabeKontext* context, int what, CGummiband* band) {
    if (Stichmodus(context)) {
        return CStichObject::DrawStichCursor(context, what, band);
    }
    if (context->m_EditAuswahl.m_Teilungslinie > 0 && what == 0) {
        return CFlaechenObject::DrawStichCursor(context, what, band);
    }
    if (band == nullptr) {
        return 0;
    }
    const CFloatVect pos = m_Startpunkt + context->m_Position;
    // The element ends at its last stitch, or at the stored end offset as long as it has no
    // stitches.
    const CFloatVect ende = m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetAt(m_Stiche.GetSize() - 1))
                                                   : m_EndOffset;
    switch (what) {
    case 0: {
        // The band shows the element itself, drawn through the band's free
        // end where the next point would go.
        CFloatVect aktuell;
        // Raw stitches and division lines were handled above, and with current set every remaining
        // path of GetStichPos writes the position, so the result need not be checked.
        GetStichPos(context, &aktuell, TRUE);
        band->RestartAt(aktuell + context->m_Position);
        if (context->GetBlock() != nullptr) {
            band->AttachElement(context, FALSE);
        }
        break;
    }
    case 1:
        band->InsertPoint(pos + ende, FALSE);
        break;
    case 2:
        // Leads to the first stitch, or to the element's own position if there are none.
        band->AddPoint(m_Stiche.GetSize() > 0 ? pos + m_Stiche.GetAt(0) : pos, FALSE);
        break;
    case 5:
        band->RestartAt(pos + ende);
        break;
    default:
        break;
    }
    return 0;
}
