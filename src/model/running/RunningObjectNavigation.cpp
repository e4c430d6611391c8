// Walking the points of a running line's curves in the element input: the
// current point, its neighbours, the first and last point of the next and
// previous curve, the nearest point, and the rubber band at the line's ends.

#include <cmath>
#include <limits>

#include "geometry/Spline.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/gummiband/Gummiband.h"
#include "model/running/RunningObject.h"
#include "model/ZwischenTreffer.h"

using namespace zwischentreffer;

namespace {

bool IsStichModus(const CEingabeKontext* context) {
    return context->m_nStichModus != 0;
}

// Rubber-band kinds of DrawStichCursor.
constexpr int kBandNeu = 0;
constexpr int kBandVorne = 1;
constexpr int kBandHinten = 2;
constexpr int kBandZumEnde = 5;

}  // namespace

// Returns null when the current curve number lies past the last curve, as it does before a new
// curve has its first point. Callers have to test for it.
CSFloatVectArray* CRunningObject::GetAktuelleKontur(CEingabeKontext* context) {
    const int n = context->m_nAktuelleKurve;
    return n > GetKurvenAnzahl() ? nullptr : GetKurve(n);
}

// More than a query: in point mode it also brings the context's needle, status and drilling values
// in line with the object and pulls the current curve and index back into range.
CFloatVect CRunningObject::GetAktuellerStich(CEingabeKontext* context) {
    if (IsStichModus(context)) {
        return CStichObject::GetAktuellerStich(context);
    }
    if (context->m_EditAuswahl.m_PunktIndex != -1) {
        GetParameter(context);
    }
    const int modus = GetPaillettenModus(context->m_Zustand);
    if (PaillettenModus != modus) {
        // Only the step from -1 to a first mode marks the object as modified; a later difference
        // is taken over without that mark.
        if (PaillettenModus == -1) {
            SetModified(1);
        }
        PaillettenModus = int16_t(modus);
    }
    context->m_Zustand.SetNadel(GetNadelAtStich(-1));
    context->m_Zustand.m_NadelStatus = uint8_t(GetModeBits());
    context->m_Zustand.m_Bohren = GetModeBit2() ? 1 : 0;
    context->SetEingabeArt(kEingabeLinie);
    // A reference, so the clamped number is written back to the context: with two further curves a
    // current number of 4 becomes 2. The point index below is handled in the same way, except that
    // -1 is kept.
    int& kurve = context->m_nAktuelleKurve;
    kurve = std::clamp(int(kurve), 0, GetKurvenAnzahl());
    const CSFloatVectArray& punkte = *GetKurve(kurve);
    int& i = context->m_EditAuswahl.m_PunktIndex;
    // With no current point, or on an empty curve, the start point stands in as the position.
    if (i == -1 || punkte.GetSize() == 0) {
        return m_Startpunkt;
    }
    i = std::clamp(int(i), 0, punkte.GetSize() - 1);
    return m_Startpunkt + punkte.GetAt(i);
}

BOOL CRunningObject::GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) {
    if (IsStichModus(context)) {
        return CStichObject::GetStichPos(context, out, current);
    }
    // A curve hit between two points stands for the point an insertion
    // would make there.
    if (context->m_bZwischenPunkt != 0) {
        *out = m_Startpunkt + context->m_ZwischenPunkt;
        return TRUE;
    }
    const CSFloatVectArray* kurve = GetAktuelleKontur(context);
    const int i = context->m_EditAuswahl.m_PunktIndex;
    *out = m_Startpunkt;
    // The output already holds the start point, so it is usable even when the result is FALSE. The
    // same goes for the exits below, which put the last or the first point there.
    if (kurve == nullptr || i < 0 || kurve->GetSize() == 0) {
        return FALSE;
    }
    if (i >= kurve->GetSize()) {
        *out = m_Startpunkt + kurve->GetLast();
        return FALSE;
    }
    // With current set, the point at the index is wanted, otherwise the one before it: index 3
    // gives point 3 or point 2. The first point has none before it and is itself given with FALSE.
    if (current) {
        *out = m_Startpunkt + kurve->GetAt(i);
        return TRUE;
    }
    if (i == 0) {
        *out = m_Startpunkt + kurve->GetAt(0);
        return FALSE;
    }
    *out = m_Startpunkt + kurve->GetAt(i - 1);
    return TRUE;
}

BOOL CRunningObject::GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) {
    if (IsStichModus(context)) {
        return CStichObject::GetNaechsterStich(context, out);
    }
    const CSFloatVectArray* kurve = GetAktuelleKontur(context);
    const int i = context->m_EditAuswahl.m_PunktIndex;
    if (kurve == nullptr || i < 0 || kurve->GetSize() == 0) {
        *out = m_Startpunkt;
        return FALSE;
    }
    // On the last point there is no next one in this curve. The last point is then given with
    // FALSE, and the search does not go on into the next curve as GotoNaechsterStich does.
    if (i + 1 < kurve->GetSize()) {
        *out = m_Startpunkt + kurve->GetAt(i + 1);
        return TRUE;
    }
    *out = m_Startpunkt + kurve->GetLast();
    return FALSE;
}

BOOL CRunningObject::GotoNaechsterStich(CEingabeKontext* context) {
    if (IsStichModus(context)) {
        return CStichObject::GotoNaechsterStich(context);
    }
    const int k = context->m_nAktuelleKurve;
    const int i = context->m_EditAuswahl.m_PunktIndex;
    const CSFloatVectArray* kurve = GetAktuelleKontur(context);
    // An index of -1 also fits here and leads to point 0.
    if (kurve != nullptr && i + 1 < kurve->GetSize()) {
        return SetzeAktuellenPunkt(context, k, i + 1);
    }
    // Empty curves are passed over. If no later curve has a point, the cursor stays where it was
    // and the result is FALSE.
    for (int n = k + 1; n <= GetKurvenAnzahl(); ++n) {
        if (GetKurve(n)->GetSize() > 0) {
            SetzeAktuellenPunkt(context, n, 0);
            context->InvalidateView();
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CRunningObject::GotoVorherigerStich(CEingabeKontext* context) {
    if (IsStichModus(context)) {
        return CStichObject::GotoVorherigerStich(context);
    }
    // Capped at one past the last curve, so the backward loop starts at an existing one: with two
    // further curves and a current number of 9, k is 3 and the loop begins at 2.
    const int k = std::min(int(context->m_nAktuelleKurve), GetKurvenAnzahl() + 1);
    const int i = context->m_EditAuswahl.m_PunktIndex;
    if (k <= GetKurvenAnzahl() && i > 0) {
        // The minimum handles an index past the end: in a curve of five points index 9 leads to 4,
        // the last point, while index 3 leads to 2 as usual.
        return SetzeAktuellenPunkt(context, k, std::min(i, GetKurve(k)->GetSize()) - 1);
    }
    for (int n = k - 1; n >= 0; --n) {
        if (GetKurve(n)->GetSize() > 0) {
            SetzeAktuellenPunkt(context, n, GetKurve(n)->GetSize() - 1);
            context->InvalidateView();
            return TRUE;
        }
    }
    return FALSE;
}

int16_t CRunningObject::GotoNaechsteFunktion(CEingabeKontext* context) {
    return IsStichModus(context) ? CStichObject::GotoNaechsteFunktion(context) : int16_t(0);
}

int16_t CRunningObject::GotoVorherigeFunktion(CEingabeKontext* context) {
    return IsStichModus(context) ? CStichObject::GotoVorherigeFunktion(context) : int16_t(0);
}

int CRunningObject::DrawStichCursor(CEingabeKontext* context, int kind, CGummiband* band) {
    if (IsStichModus(context)) {
        return CStichObject::DrawStichCursor(context, kind, band);
    }
    if (band == nullptr) {
        return 0;
    }
    const CFloatVect start = m_Startpunkt + context->m_Position;
    const CFloatVect ende = start + m_EndOffset;
    switch (kind) {
    case kBandNeu: {
        CFloatVect aktuell;
        // The result can be ignored, because GetStichPos fills the position even when it returns
        // FALSE. The position is in design coordinates, so m_Position is added for the band as it
        // is for start and end above.
        GetStichPos(context, &aktuell, TRUE);
        band->RestartAt(aktuell + context->m_Position);
        // With the band shown the line draws it: its curve through the
        // point the next click would add, at the band's free end.
        if (context->GetBlock() != nullptr && context->IsGummibandModus()) {
            band->AttachElement(context, FALSE);
        }
        break;
    }
    case kBandVorne:
        band->InsertPoint(ende, FALSE);
        break;
    case kBandHinten:
        band->AddPoint(start, FALSE);
        break;
    case kBandZumEnde:
        band->RestartAt(ende);
        break;
    default:
        break;
    }
    return 0;
}

double CRunningObject::SelectNaechsterPunkt(CEingabeKontext* context, CFloatVect position) {
    // The searched position is made relative once, instead of adding the start point to each curve
    // point.
    const CFloatVect relativ = position - m_Startpunkt;
    double best = std::numeric_limits<double>::max();
    int bestKurve = 0;
    int bestIndex = 0;
    if (Linie.GetSize() > 0) {
        best = (CFloatVect(Linie.GetAt(0)) - relativ).GetLength();
    }
    for (int k = 0; k <= GetKurvenAnzahl(); ++k) {
        const CSFloatVectArray& kurve = *GetKurve(k);
        for (int i = 0; i < kurve.GetSize(); ++i) {
            const double d = (CFloatVect(kurve.GetAt(i)) - relativ).GetLength();
            // The strict comparison lets the earlier point win at equal distance, for example the
            // first of two coinciding points. If the curves hold no points at all, curve 0 and
            // index 0 are set and the largest double is returned.
            if (d < best) {
                best = d;
                bestKurve = k;
                bestIndex = i;
            }
        }
    }
    SetzeAktuellenPunkt(context, bestKurve, bestIndex);
    return best;
}

BOOL CRunningObject::FindStichInRect(CEingabeKontext* context, const CRect* rect) {
    if (rect == nullptr) {
        return FALSE;
    }
    if (IsStichModus(context)) {
        return CStichObject::FindStichInRect(context, rect);
    }
    // While the search is locked the context is reset and nothing is found, even if a point lies
    // in the rectangle.
    if (context->m_bSuchSperre != 0) {
        context->Reset(1);
        return FALSE;
    }
    const bool konstruktion = context->GetCurrentObject() == this ||
                              (context->m_dwFlags & DarstellungsFlag::Konstruktion) != 0;
    // The order sets the priority: a point wins over the curve through it, and the curve over the
    // stitches. Points are tried only for the current object or in construction display, the curve
    // in either case.
    if (konstruktion && SucheTrefferPunkt(context, *rect)) {
        return TRUE;
    }
    if (SucheTrefferKurve(context, *rect)) {
        return TRUE;
    }
    if (CStichObject::FindStichInRect(context, rect)) {
        // A hit on a stitch names no place on a curve. The flag is cleared so that GetStichPos
        // gives the nearest point, selected next, and not an older place between two points.
        context->m_bZwischenPunkt = 0;
        SelectNaechsterPunkt(context, RechteckMitte(*rect));
        return TRUE;
    }
    context->Reset(1);
    return FALSE;
}

BOOL CRunningObject::SucheTrefferPunkt(CEingabeKontext* context, const CRect& rect) {
    const int kurve0 = std::clamp(int(context->m_nAktuelleKurve), 0, GetKurvenAnzahl());
    const int punkt0 = std::max(int(context->m_EditAuswahl.m_PunktIndex), 0);
    // From the current point on through the later curves; when that did not
    // begin at the very first point, once more from there.
    const bool vonAnfang = kurve0 == 0 && punkt0 == 0;
    // With curve 1, point 2 current, the first pass runs from there to the end and the second from
    // curve 0, point 0 over everything. The current point is tested first, so it stays selected if
    // it lies in the rectangle.
    for (int durchgang = 0; durchgang < (vonAnfang ? 1 : 2); ++durchgang) {
        const int ersteKurve = durchgang == 0 ? kurve0 : 0;
        for (int k = ersteKurve; k <= GetKurvenAnzahl(); ++k) {
            const CSFloatVectArray& punkte = *GetKurve(k);
            // The offset applies to the starting curve of the first pass only; later curves and
            // the second pass begin at point 0.
            const int ab = durchgang == 0 && k == kurve0 ? punkt0 : 0;
            for (int i = ab; i < punkte.GetSize(); ++i) {
                if (IsImRect(RundeVect(m_Startpunkt + punkte.GetAt(i)), rect)) {
                    context->m_bZwischenPunkt = 0;
                    SetzeAktuellenPunkt(context, k, i);
                    return TRUE;
                }
            }
        }
    }
    return FALSE;
}

BOOL CRunningObject::SucheTrefferKurve(CEingabeKontext* context, const CRect& rect) {
    const CFloatVect mitte = RechteckMitte(rect);
    for (int k = 0; k <= GetKurvenAnzahl(); ++k) {
        const CSFloatVectArray& punkte = *GetKurve(k);
        if (punkte.GetSize() < 2) {
            continue;
        }
        CSpline spline;
        if (!spline.Create(punkte, 0, -1, -1)) {
            continue;
        }
        // The rectangle is in design coordinates while the points are relative, so the spline is
        // moved to the start point. The place found is made relative again before it is stored in
        // the context.
        spline.Move(m_Startpunkt);
        if (spline.IntersectsRect(rect.left, rect.top, rect.right, rect.bottom) != 1) {
            continue;
        }
        double t = 0.0;
        int16_t segment = 0;
        spline.GetNearestPos(mitte, &t, &segment);
        const double laenge = spline.GetSegmentLength(segment);
        // Past kSegmentMitte of the segment's length the point at its far end is chosen, otherwise
        // the one at its beginning. The minimum keeps the index on the last point if the segment
        // number is already that of the last point.
        const int i = t > kSegmentMitte * laenge ? std::min(segment + 1, punkte.GetSize() - 1) : segment;
        SetzeAktuellenPunkt(context, k, i);
        // Close to either end of the segment the hit counts as the point itself. In the stretch
        // between, the exact place is kept as well, and GetStichPos then returns it in place of
        // the selected point.
        const bool zwischen = t >= kZwischenAnfang * laenge && t <= kZwischenEnde * laenge;
        context->m_bZwischenPunkt = zwischen ? 1 : 0;
        if (zwischen) {
            context->m_ZwischenPunkt = spline.GetPoint(t, segment) - m_Startpunkt;
        }
        return TRUE;
    }
    return FALSE;
}
