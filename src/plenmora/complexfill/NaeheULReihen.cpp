// The rows of an area-underlay course sewn through the row placement (so
// that the underlay gets the fill's own row treatment), the travels between
// the rows along the course curve, and the finish of a course towards the
// next: sewn together with it across a junction, or led to the end corner.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/ULBahnHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using ulbahn::NaechstePos;
using ulbahn::Punkt;
using ulbahn::StrahlTreffer;

// Ring slots of the underlay rows.
constexpr int kRingPlaetze = 10;
// The flags of a row that begins a group, and of the last row of a group.
constexpr uint32_t kGruppenAnfang = CRasterZeile::FlagNoConnection | CRasterZeile::FlagStartArea;
constexpr uint32_t kGruppenEnde = CRasterZeile::FlagRunEnd;
// Crossings nearer than this along the curve to a row end are the end itself.
constexpr double kEndNaehe = 1.0;
// A change crosses the direction curve only when its crossings lie farther
// apart along the line than this.
constexpr double kKreuzAbstand = 3.0;
// Starts of the parameter searches.
constexpr double kGrossesT = 1e9;
constexpr double kKleinesT = -1000.0;
// A crossing at distance 0 still beats this start value, so the search for the largest parameter
// can return a point that lies at a itself.
constexpr double kKeinTreffer = -1.0;
// A last stitch this near the run curve lies on it.
constexpr double kAufKurve = 1.0;
// The short final leg is judged against this share of the edge step.
constexpr double kBeinFaktor = 1.5;

// The crossings of the infinite line through a and b ahead of a (mode 1,
// all of them kept).
void Kreuzungen(const CSpline& s, const CFloatVect& a, const CFloatVect& b,
                CXSplineLineArray& out) {
    // Emptied before the early returns, so a caller that reuses one array finds no crossings from
    // an earlier call when the points coincide or the curve has no segments.
    out.RemoveAll();
    if ((b - a).GetLength() <= 0.0 || s.GetSegmentCount() == 0) {
        return;
    }
    s.IntersectLine(CFloatLine(a, b), 1, out, -1, -1);
}

// Whether the segment from a to b crosses the curve.
int StreckenTreffer(const CSpline& s, const CFloatVect& a, const CFloatVect& b) {
    // Kreuzungen works on the infinite line, so crossings beyond b are sorted out here by their
    // distance from a. With a length of 10 and crossings at 4 and 12 the result is 1.
    CXSplineLineArray t;
    Kreuzungen(s, a, b, t);
    int n = 0;
    const double l = (b - a).GetLength();
    for (int i = 0; i < t.GetSize(); ++i) {
        if (t.GetAt(i).distance <= l) {
            ++n;
        }
    }
    return n;
}

// The side of a crossing: the sign of the crossed curve's tangent against d.
double Seite(const CSpline& s, const CXSplineLine& x, const CFloatVect& d) {
    // The sign depends on the running direction of the curve and flips when d is reversed, so d
    // has to point from a's end to b's end for the out and back tests to hold. A tangential
    // crossing gives 0.
    return s.GetTangentAtPos(x.GetPos()).Cross(d);
}

// A row's leading end (where it is sewn from) and its trailing end.
const CSplinePos& FuehrendePos(const CULReihe& r) {
    // A nonzero m_Richtung means the row is sewn from end 2 to end 1. The four accessors must
    // agree on this, since position and point of one end are used as a pair.
    return r.m_Richtung != 0 ? r.m_Pos2 : r.m_Pos1;
}
const CFloatVect& FuehrenderPunkt(const CULReihe& r) {
    return r.m_Richtung != 0 ? r.m_Punkt2 : r.m_Punkt1;
}
const CSplinePos& FolgendePos(const CULReihe& r) {
    return r.m_Richtung != 0 ? r.m_Pos1 : r.m_Pos2;
}
const CFloatVect& FolgenderPunkt(const CULReihe& r) {
    return r.m_Richtung != 0 ? r.m_Punkt1 : r.m_Punkt2;
}
// Position and point are replaced together so that they go on describing the same place. The
// trailing end and the direction stay as they are.
void SetzeFuehrendesEnde(CULReihe& r, const CSplinePos& pos, const CFloatVect& p) {
    (r.m_Richtung != 0 ? r.m_Pos2 : r.m_Pos1) = pos;
    (r.m_Richtung != 0 ? r.m_Punkt2 : r.m_Punkt1) = p;
}

// The crossing of the line a-b with Ref nearest a (or b) that lies at least
// kEndNaehe along Ref from the position ausser: the largest parameter
// (groesste) or the smallest.
bool RefTreffer(const CSpline& ref, const CFloatVect& a, const CFloatVect& b,
                const CSplinePos& ausser, bool groesste, CXSplineLine& out) {
    // The distance in out is measured from a. When nothing qualifies, out is left untouched and
    // the result is false, so callers must test the result before using out.
    CXSplineLineArray t;
    Kreuzungen(ref, a, b, t);
    double best = groesste ? kKeinTreffer : kGrossesT;
    bool gefunden = false;
    for (int i = 0; i < t.GetSize(); ++i) {
        const CXSplineLine& x = t.GetAt(i);
        // Row ends lie on Ref, so the line through such an end would otherwise find the end
        // itself. A negative segment in ausser switches this exclusion off.
        if (ausser.segment >= 0 && ref.GetShortestDistanceBetweenPos(x.GetPos(), ausser) < kEndNaehe) {
            continue;
        }
        if (groesste ? x.distance > best : x.distance < best) {
            best = x.distance;
            out = x;
            gefunden = true;
        }
    }
    return gefunden;
}

}  // namespace

// Works through the list once, looking one row ahead. For each row it travels to the row if a
// group begins, settles the change to the next row, places the row through the ring and then sews
// the travel. pos and P carry the place reached from one pass to the next.
void CCxOutlineParameter::NaeheULReihen(CCurveElement* K, double L, CULReihenListe& reihen) {
    if (K == nullptr || K->m_ThirdSpline.GetSegmentCount() == 0 || reihen.IsEmpty()) {
        return;
    }
    CSpline& ref = K->m_ThirdSpline;
    CHashList hashZeilen;
    CRasterZeilenRing ring(kRingPlaetze);
    CSplinePos pos = ref.GetPos(L);
    CFloatVect P = ref.GetPointAtPos(pos);
    bool erste = true;
    for (POSITION p = reihen.GetHeadPosition(); p != nullptr;) {
        CULReihe* a = reihen.GetNext(p);
        // GetNext has already moved p on, so GetAt looks at the following row without consuming
        // it. The last row has no follower.
        CULReihe* b = p != nullptr ? reihen.GetAt(p) : nullptr;
        const bool gruppe = erste || a->m_Flag != 0;
        if (gruppe) {
            FahreZuULReihe(K, pos, P, *a, erste);
        }
        bool fahren = false;
        bool gerade = false;
        CSplinePos von;
        CSplinePos bis;
        // Must run before the row's line and flags are built: it may move a's leading end and may
        // set b's m_Flag, and both are read below.
        PruefeULReihenWechsel(K, *a, b, fahren, von, bis, gerade);

        auto* h = new CHashZeile;
        // The ring's rows refer to this record through m_pRow, so the list has to outlive the
        // placement. That is why the ring is emptied before the method returns.
        hashZeilen.AddTail(h);
        h->SetNummer(a->m_Nr);
        h->SetTyp(int16_t(m_Verkuerzung));
        h->SetListe(a->m_Richtung != 0 ? 1 : -1);
        CRasterZeile rz;
        rz.m_Line = CFloatLine(FuehrenderPunkt(*a), FolgenderPunkt(*a));
        rz.m_StartCurvePos = FuehrendePos(*a);
        rz.m_EndCurvePos = FolgendePos(*a);
        rz.m_dStartPos = 0.0;
        rz.m_dEndPos = rz.m_Line.GetLength();
        rz.m_pRow = h;
        // A single row in a group gets both flags. If b has been made a group start by the check
        // above, this row gets the end flag now and b the start flags in the next pass.
        rz.m_nFlags = (gruppe ? kGruppenAnfang : 0) | (b == nullptr || b->m_Flag != 0 ? kGruppenEnde : 0);
        PlaceZeilenBisEnde(ring, rz);
        pos = rz.m_EndCurvePos;
        P = rz.m_Line.B;
        erste = false;

        // A new group begins: the rows of this one are placed first.
        if (b != nullptr && b->m_Flag != 0) {
            while (PlaceZeile(ring) != 0) {
            }
        }
        // Each path that sets fahren also leaves b's m_Flag set, so the ring has been emptied by
        // now and the travel stitches come after the stitches of the rows before them.
        if (fahren) {
            // The straight leg is needed when the travel enters the curve away from the row's end.
            // Without gerade, von is the row end itself.
            if (gerade) {
                Verbindungslinie(P, ref.GetPointAtPos(von), 0, nullptr, 1);
            }
            FahreKurveZwischenPos(&ref, von, bis);
            // The next row begins a group and starts its own approach from here, so both values
            // must name the travel's end and no longer the row's end.
            pos = bis;
            P = ref.GetPointAtPos(bis);
        }
    }
    while (PlaceZeile(ring) != 0) {
    }
}

// Brings the needle from pos and P to the chosen end of row a along the course curve or a chord of
// it. A negative segment in pos means that the place on the curve is unknown and has to be
// searched.
void CCxOutlineParameter::FahreZuULReihe(CCurveElement* K, CSplinePos pos, CFloatVect P,
                                         CULReihe& a, bool erste) {
    if (K == nullptr || K->m_ThirdSpline.GetSegmentCount() == 0) {
        return;
    }
    CSpline& ref = K->m_ThirdSpline;
    // When just the simple edge kind is set this picks the row's trailing end: m_Pos2 for
    // direction 0, m_Pos1 otherwise. When just the extended kind is set it picks the leading end.
    // With neither it is m_Pos1.
    CSplinePos T = (IsRandArtEinfach() && a.m_Richtung == 0) ||
                           (IsRandArtErweitert() && a.m_Richtung != 0)
                       ? a.m_Pos2
                       : a.m_Pos1;
    // An end without a place on the curve cannot be travelled to, so the other end steps in. If
    // neither has one, nothing is sewn.
    if (T.segment < 0) {
        T = a.m_Pos2.segment >= 0 ? a.m_Pos2 : a.m_Pos1;
    }
    if (T.segment < 0) {
        return;
    }
    // The ring may have sewn the last row the other way round: the needle is
    // then at its far end, and the way to this row starts from there.
    if (pos.segment >= 0 && GetStichAnzahl() > 0 &&
        (Punkt(GetLastStich()) - P).GetLength() > double(m_RunMax)) {
        P = Punkt(GetLastStich());
        pos = CSplinePos(0.0, -1, 0);
    }
    // From here on pos and P describe the same point of the curve. The code below relies on that
    // when it measures lengths and draws the chord.
    if (pos.segment < 0) {
        pos = NaechstePos(ref, P);
        Verbindungslinie(P, ref.GetPointAtPos(pos), 0, nullptr, 1);
        P = ref.GetPointAtPos(pos);
    }

    // A last stitch just beside the row start on the run curve is taken back,
    // so that the way into the row does not double back on it.
    bool entfernt = false;
    // Done just for the first row of a course, where the last stitch still belongs to the run that
    // led here.
    if (erste && !HasULBit2() && K->m_Nodes.GetSize() > 0) {
        const double l = ref.GetLengthAtPos(pos);
        const CCurveNode& n0 = K->m_Nodes.GetAt(0);
        const CCurveNode& nl = K->m_Nodes.GetAt(K->m_Nodes.GetUpperBound());
        const bool endZone = ref.IsLengthBetween(l, n0.m_dBackward, n0.m_dForward) ||
                             ref.IsLengthBetween(l, nl.m_dForward, nl.m_dBackward);
        const double e = endZone ? double(m_ULFlaecheAbstandEndlage) : GetULRandAbstand();
        const CFloatVect letzter = Punkt(GetLastStich());
        const double J = (P - letzter).GetLength();
        const double m = GetULFahrMinimum();
        // The leg must be short compared with the step between the two edge distances. With e = 20
        // and a run distance of 10 the limit is 1.5 * 10 + 1 = 16, so a leg of 12 qualifies if the
        // minimum stitch is at most 12 and m is above 12.
        if (J < kBeinFaktor * std::fabs(e - GetRunAbstand()) + 1.0 &&
            J >= double(GetMinStichlaenge()) && J < m) {
            const CCurveElement* D = m_LagenKurven.FindByNr(K->m_nNr, true);
            double abstand = 0.0;
            // NaechstePos is called for the distance it writes to abstand, its position is
            // dropped. It has to stand after the null checks because it dereferences the second
            // rail. The stitch before the last must also reach P without crossing the first rail,
            // since the thread will run directly between them.
            if (D != nullptr && D->m_pFirstRail != nullptr && D->m_pSecondRail != nullptr &&
                (NaechstePos(*D->m_pSecondRail, letzter, &abstand), abstand <= kAufKurve) &&
                StreckenTreffer(*D->m_pFirstRail, Punkt(GetVorletztenStich()), P) == 0) {
                RemoveLastStich();
                entfernt = true;
                const CFloatVect neu = Punkt(GetLastStich());
                const double laenge = (P - neu).GetLength();
                // Taking the stitch away can leave too long a gap. With m = 30 and 70 from P to
                // the new last stitch, 70 is above 60, so a stitch is put back 30 from the removed
                // place towards the earlier one. The length test on the difference guards
                // SetLength against a vector without direction.
                if ((laenge > 2.0 * m || laenge > double(m_RunMax)) && (neu - letzter).GetLength() > 0.0) {
                    CFloatVect richtung = neu - letzter;
                    richtung.SetLength(m);
                    AddStich(letzter + richtung, 0, false);
                }
            }
        }
    }
    FahreKurveMitSehne(&ref, pos, T);
    const CFloatVect ziel = ref.GetPointAtPos(T);
    // With the stitch removed, the travel may stop short of the row end. The extra stitch closes
    // that gap, unless it would be no longer than the minimum stitch.
    if (entfernt && (ziel - Punkt(GetLastStich())).GetLength() > double(GetMinStichlaenge())) {
        AddStich(ziel, 0, false);
    }
}

// Decides whether the change from a to b needs a travel on the course curve. Besides its four
// results it can change the rows: b's leading end and m_Flag, and a's leading end. On the early
// returns fahren is false and the rows are unchanged.
void CCxOutlineParameter::PruefeULReihenWechsel(CCurveElement* K, CULReihe& a, CULReihe* b,
                                                bool& fahren, CSplinePos& von, CSplinePos& bis,
                                                bool& gerade) {
    fahren = false;
    gerade = false;
    von = CSplinePos(0.0, -1, 0);
    bis = CSplinePos(0.0, -1, 0);
    if (K == nullptr || b == nullptr || K->m_ThirdSpline.GetSegmentCount() == 0) {
        return;
    }
    const CCurveElement* D = m_LagenKurven.FindByNr(K->m_nNr, true);
    const CSplinePos EaPos = FolgendePos(a);
    const CSplinePos EbPos = FolgendePos(*b);
    if (D == nullptr || D->m_pFirstRail == nullptr || EaPos.segment < 0 || EbPos.segment < 0) {
        return;
    }
    const CSpline& ref = K->m_ThirdSpline;
    const CSpline& Dc = *D->m_pFirstRail;
    const CFloatVect Ea = FolgenderPunkt(a);
    const CFloatVect Eb = FolgenderPunkt(*b);
    // The test line joins the two trailing ends, not a's trailing end with b's leading one. The
    // signs taken from Seite and from the end tangents below all refer to this vector.
    const CFloatVect d = Eb - Ea;
    CXSplineLineArray t;

    if (b->m_Flag != 0) {
        // A new group: the change leaves the region across the direction
        // curve and comes back; it runs on the course curve in between.
        Kreuzungen(Dc, Ea, Eb, t);
        if (t.GetSize() < 2) {
            return;
        }
        double t1 = kGrossesT;
        double t2 = kKleinesT;
        const CXSplineLine* C1 = nullptr;
        const CXSplineLine* C2 = nullptr;
        for (int i = 0; i < t.GetSize(); ++i) {
            const CXSplineLine& x = t.ElementAt(i);
            const double s = Seite(Dc, x, d);
            // Keeps the first crossing outwards and the last one back, so several excursions are
            // bridged by one travel. With out at 5, back at 9, out at 14 and back at 20, the
            // result is 5 and 20. C1 and C2 point into t, so t must not be refilled while they are
            // in use.
            if (s > 0.0 && x.distance < t1) {
                t1 = x.distance;
                C1 = &x;
            }
            if (s < 0.0 && x.distance > t2) {
                t2 = x.distance;
                C2 = &x;
            }
        }
        // With 5 and 20 the test 5 + 3 < 20 holds and the travel is made. With 5 and 8 it fails,
        // as the comparison is strict, and the change stays an ordinary one.
        if (C1 == nullptr || C2 == nullptr || !(t1 + kKreuzAbstand < t2)) {
            return;
        }
        CXSplineLine R1;
        CXSplineLine R2;
        // The exit is the farthest course curve crossing seen from a's end, the return is the
        // first one seen from C2. Where the curve offers none beside the row end, that row end
        // takes its place.
        const bool r1 = RefTreffer(ref, Ea, C1->point, EaPos, true, R1);
        const bool r2 = RefTreffer(ref, C2->point, Eb, EbPos, false, R2);
        von = r1 ? R1.GetPos() : EaPos;
        bis = r2 ? R2.GetPos() : EbPos;
        fahren = true;
        gerade = true;
        // Row b is shortened or lengthened to begin where the travel arrives, so that the row and
        // the travel meet.
        SetzeFuehrendesEnde(*b, bis, ref.GetPointAtPos(bis));
        return;
    }

    // The change leaves at a's end across the direction curve.
    if (ref.GetTangentAtPos(EaPos).Cross(d) > 0.0) {
        Kreuzungen(Dc, Ea, Eb, t);
        if (t.GetSize() >= 2) {
            double m1 = kKleinesT;
            double m2 = kKleinesT;
            const CXSplineLine* M1 = nullptr;
            for (int i = 0; i < t.GetSize(); ++i) {
                const CXSplineLine& x = t.ElementAt(i);
                const double s = Seite(Dc, x, d);
                if (s < 0.0 && x.distance > m1) {
                    m1 = x.distance;
                    M1 = &x;
                }
                if (s >= 0.0 && x.distance > m2) {
                    m2 = x.distance;
                }
            }
            // The last crossing must lead back in and follow the last other one by more than the
            // minimum distance. Out at 4 and back at 12 passes, since 4 + 3 < 12; out at 4 and
            // back at 6 does not. m2 still at its start value means there was no other crossing.
            if (M1 != nullptr && m1 > kKleinesT && (m2 == kKleinesT || m2 + kKreuzAbstand < m1)) {
                CXSplineLine R;
                if (RefTreffer(ref, M1->point, Eb, EbPos, false, R)) {
                    fahren = true;
                    // The travel begins at a's own end, so gerade stays false and no straight leg
                    // is sewn first.
                    von = EaPos;
                    bis = R.GetPos();
                    // Turns b into the start of a group: the caller then closes a's group, empties
                    // the ring before the travel and approaches b anew.
                    b->m_Flag = 1;
                    SetzeFuehrendesEnde(*b, R.GetPos(), R.point);
                }
            }
        }
    }
    // The change comes back at b's end across the direction curve.
    if (ref.GetTangentAtPos(EbPos).Cross(d) < 0.0) {
        Kreuzungen(Dc, Ea, Eb, t);
        if (t.GetSize() >= 2) {
            double n1 = kGrossesT;
            double n2 = kGrossesT;
            const CXSplineLine* N1 = nullptr;
            for (int i = 0; i < t.GetSize(); ++i) {
                const CXSplineLine& x = t.ElementAt(i);
                const double s = Seite(Dc, x, d);
                if (s > 0.0 && x.distance < n1) {
                    n1 = x.distance;
                    N1 = &x;
                }
                if (s <= 0.0 && x.distance < n2) {
                    n2 = x.distance;
                }
            }
            // The mirror of the test above, looking for the first crossing: it must lead out and
            // precede the first other one by more than the minimum distance. Out at 2 and back at
            // 9 passes, since 9 - 3 > 2; out at 2 and back at 4 does not.
            if (N1 != nullptr && n1 < kGrossesT && (n2 == kGrossesT || n2 - kKreuzAbstand > n1)) {
                CXSplineLine R3;
                if (RefTreffer(ref, Ea, N1->point, EaPos, true, R3)) {
                    fahren = true;
                    // Here the travel joins the curve at R3 and not at a's end, so the caller has
                    // to sew the straight leg to it first.
                    gerade = true;
                    von = R3.GetPos();
                    bis = EbPos;
                    b->m_Flag = 1;
                    SetzeFuehrendesEnde(a, R3.GetPos(), R3.point);
                }
            }
        }
    }
}

// Goes from F to T by the shorter of two ways: along the whole curve, or straight to S, along the
// curve to R and straight on to T. If the chord meets no obstacle it is sewn directly.
void CCxOutlineParameter::FahreKurveMitSehne(CSpline* kurve, const CSplinePos& F,
                                             const CSplinePos& T) {
    if (kurve == nullptr || kurve->GetSegmentCount() == 0 || F.segment < 0 || T.segment < 0) {
        return;
    }
    const CFloatVect p = kurve->GetPointAtPos(F);
    const CFloatVect q = kurve->GetPointAtPos(T);
    const CFloatVect d = q - p;
    CXSplineLineArray t;
    Kreuzungen(*kurve, p, q, t);
    const CXSplineLine* C1 = nullptr;
    const CXSplineLine* C2 = nullptr;
    double t1 = kGrossesT;
    double t2 = kKleinesT;
    for (int i = 0; i < t.GetSize(); ++i) {
        const CXSplineLine& x = t.ElementAt(i);
        // Crossings beyond T do not concern this chord, and those beside F or T are the chord's
        // own ends. What is left are the real crossings in between, of which the first and the
        // last are kept.
        if (x.distance > d.GetLength() ||
            kurve->GetShortestDistanceBetweenPos(x.GetPos(), F) < kEndNaehe ||
            kurve->GetShortestDistanceBetweenPos(x.GetPos(), T) < kEndNaehe) {
            continue;
        }
        if (x.distance < t1) {
            t1 = x.distance;
            C1 = &x;
        }
        if (x.distance > t2) {
            t2 = x.distance;
            C2 = &x;
        }
    }
    CSplinePos S(0.0, -1, 0);
    CSplinePos R(0.0, -1, 0);
    // S is where the chord leaves the region and R where it comes back. A first crossing that
    // leads in, or a last one that leads out, gives no usable point and leaves the position
    // invalid.
    if (C1 != nullptr && kurve->GetTangentAtPos(C1->GetPos()).Cross(d) > 0.0) {
        S = C1->GetPos();
    }
    if (C2 != nullptr && kurve->GetTangentAtPos(C2->GetPos()).Cross(d) < 0.0) {
        R = C2->GetPos();
    }
    // If the chord already leaves at F or runs along the curve there, the curve must be followed
    // from F on, whatever was found in between. The same holds for T seen from the other side.
    if (kurve->GetTangentAtPos(F).Cross(d) >= 0.0) {
        S = F;
    }
    if (kurve->GetTangentAtPos(T).Cross(d) <= 0.0) {
        R = T;
    }
    // No crossing in between and no end at which the chord leaves: the straight line can be used
    // as it is.
    if (C1 == nullptr && S.segment < 0 && R.segment < 0) {
        Verbindungslinie(p, q, 0, nullptr, 1);
        return;
    }
    if (S.segment < 0) {
        S = F;
    }
    if (R.segment < 0) {
        R = T;
    }
    const double l = kurve->GetShortestDistanceBetweenPos(F, T);
    const double w = (p - kurve->GetPointAtPos(S)).GetLength() + (kurve->GetPointAtPos(R) - q).GetLength();
    const double b = kurve->GetShortestDistanceBetweenPos(S, R);
    // With 100 along the curve, 40 from S to R and two legs of 25, the chord way costs 90 and is
    // taken. With legs of 30 it costs 100 and the curve is kept. If S is F and R is T, both ways
    // are equal and the curve is kept too.
    if (l > b + w) {
        Verbindungslinie(p, kurve->GetPointAtPos(S), 0, nullptr, 1);
        FahreKurveZwischenPos(kurve, S, R);
        Verbindungslinie(kurve->GetPointAtPos(R), q, 0, nullptr, 1);
    } else {
        FahreKurveZwischenPos(kurve, F, T);
    }
}

CSubBlockOutl* CCxOutlineParameter::GetULKnotenBlock(const CULBahn& bahn, CSubBlockOutl* block,
                                                     int16_t ecke, int16_t kante,
                                                     int16_t& knotenEcke) {
    CSubBlockOutl* V = nullptr;
    knotenEcke = -1;
    if (block == nullptr) {
        return nullptr;
    }
    // The corner's edge pair can equal 2 or 0 but not both, so at most one of the two ends can
    // match. A match may still carry the corner -1, which is why callers test the corner as well
    // as the block.
    for (int ende = 0; ende < 2; ++ende) {
        const CULBahnEnde& rec = bahn.GetEnde(ende);
        const int16_t paar = ende == 0 ? 2 : 0;
        if (block == rec.m_pKettenEnde && GetGegenKantenPaar(ecke) == paar && rec.m_bKnoten != 0 &&
            rec.m_pKnotenBlock != nullptr && block->GetNachbar(ecke, kante) == rec.m_pKnotenBlock) {
            V = rec.m_pKnotenBlock;
            knotenEcke = rec.m_KnotenEcke;
        }
    }
    return V;
}

bool CCxOutlineParameter::IsInNachbarRegion(const CFloatVect& Q, const CCurveElement* D,
                                            const CCurveElement* V) {
    if (D == nullptr || D->m_pFirstRail == nullptr || V == nullptr || V->m_pFirstRail == nullptr) {
        return false;
    }
    // Parity test: an even number of ray hits means outside, an odd number inside. Two hits on D's
    // contour and one on V's put Q outside D and inside V. With a missing curve the answer is
    // false, so no courses are joined.
    return StrahlTreffer(*D->m_pFirstRail, Q) % 2 == 0 && StrahlTreffer(*V->m_pFirstRail, Q) % 2 == 1;
}

// First tries to join the course to a later one. A join sews nothing: it marks the later course,
// stores a pointer to bahn in it and returns. If no join is found, the end corner is approached,
// on the way choosing the cheapest target on the run curve.
void CCxOutlineParameter::BeendeULBahn(CCurveElement* K, CCurveElement* D, double L, CULBahn& bahn,
                                       CULBahn* naechste, CULBahnListe& liste) {
    if (bahn.m_pEnde == nullptr || K == nullptr || K->m_ThirdSpline.GetSegmentCount() == 0 ||
        D == nullptr || D->m_pFirstRail == nullptr || D->m_pSecondRail == nullptr) {
        return;
    }
    CSpline& ref = K->m_ThirdSpline;
    const CSpline& run = *D->m_pSecondRail;
    const CSpline& kontur = *D->m_pFirstRail;
    const double m = GetULFahrMinimum();
    CSubBlockOutl* E0 = bahn.m_pEnde;

    if (!HasULBit2() && naechste != nullptr) {
        const CFloatVect Q = ref.GetPoint(L, -1);
        // Sewn together across a junction course: the course after the next
        // continues where this one ends, the junction course is skipped.
        CULBahn* S = nullptr;
        if (naechste->m_KnotenMarke != 0 && naechste->m_bSonderBau != 0) {
            // GetNext has moved pos on by the time the match is seen, so pos then names the course
            // after the next. S stays null if naechste is the last in the list.
            for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
                if (liste.GetNext(pos) == naechste) {
                    S = pos != nullptr ? liste.GetAt(pos) : nullptr;
                    break;
                }
            }
        }
        if (S != nullptr && S->m_Weg.GetSize() == 0) {
            int16_t c1 = -1;
            int16_t c2 = -1;
            CSubBlockOutl* V1 = GetULKnotenBlock(bahn, E0, bahn.m_EndEcke, bahn.m_EndKante, c1);
            CSubBlockOutl* V2 =
                GetULKnotenBlock(*S, S->m_pStart, S->m_StartEcke, S->m_StartKante, c2);
            // Both course ends must name the same junction block at the same valid corner, and the
            // needle must already lie in that block's region. Otherwise the two ends would not
            // meet there.
            if (V1 != nullptr && V1 == V2 && c1 != -1 && c1 == c2 &&
                IsInNachbarRegion(Q, D, V1->m_pKurve)) {
                S->m_bVerbunden = 1;
                S->m_pVerbundenBahn = &bahn;
                S->m_pVerbundenBlock = V1;
                naechste->m_Zustand = CULBahn::MitVorgaenger;
                return;
            }
        }
        // Sewn together with the next course across the odd end edge.
        int16_t nEcke = -1;
        int16_t nKante = -1;
        const CSubBlockOutl* N = E0->GetEckenData(bahn.m_EndEcke, bahn.m_EndKante, nEcke, nKante);
        if (naechste->m_Weg.GetSize() == 0 && N != nullptr && N == naechste->m_pStart &&
            nEcke == naechste->m_StartEcke && nKante == naechste->m_StartKante &&
            IsUngeradeKante(bahn.m_EndKante) != 0) {
            // Flipping the lowest bit pairs corners 0 with 1 and 2 with 3. An end corner 2 is thus
            // looked up as corner 3, on the edge that belongs to it.
            const int16_t x = int16_t(bahn.m_EndEcke ^ 1);
            const int16_t y = int16_t(naechste->m_StartEcke ^ 1);
            int16_t c1 = -1;
            int16_t c2 = -1;
            CSubBlockOutl* V1 = GetULKnotenBlock(bahn, E0, x, GetGegenKantenPaar(x), c1);
            CSubBlockOutl* V2 = GetULKnotenBlock(*naechste, naechste->m_pStart, y,
                                                 GetGegenKantenPaar(y), c2);
            if (V1 != nullptr && V1 == V2 && c1 != -1 && c1 == c2 &&
                IsInNachbarRegion(Q, D, V1->m_pKurve)) {
                naechste->m_bVerbunden = 1;
                naechste->m_pVerbundenBahn = &bahn;
                naechste->m_pVerbundenBlock = V1;
                return;
            }
        }
    }

    // The travel towards the end corner.
    const CSplinePos pos0 = ref.GetPos(L);
    const CFloatVect P0 = ref.GetPointAtPos(pos0);
    const CSplinePos A = NaechstePos(run, P0);
    const CSplinePos B = NaechstePos(kontur, P0);
    const CSplinePos E = GetEckPos(E0, bahn.m_EndEcke, bahn.m_EndKante);
    if (E.segment < 0 || A.segment < 0) {
        return;
    }
    // The plain way is the baseline: the nearest point of the run curve and its distance to the
    // end corner. A shortcut has to cost less than this to replace it.
    CSplinePos ziel = A;
    double best = run.GetShortestDistanceBetweenPos(A, E);

    // Near the end on an end edge whose corners both lead on: nothing to sew.
    if (double(m_RunMax) > best &&
        E0->IsLaengeAnKante(kontur.GetLengthAtPos(B), bahn.m_EndKante, 0.0) &&
        E0->GetNachbar(bahn.m_EndEcke, bahn.m_EndKante) != nullptr &&
        E0->GetNachbar(GetZielEcke(bahn.m_EndEcke, bahn.m_EndKante), bahn.m_EndKante) != nullptr) {
        return;
    }

    // End shortcuts through the course curve's end zones.
    CSplinePos X(0.0, -1, 0);
    // An end offers a shortcut when it is joined and its chain end borders, at the given corner
    // and edge, on a block of this course's own curve.
    auto qualifiziert = [&](const CULBahnEnde& rec, int16_t ecke, int16_t kante) {
        if (rec.m_bVerbunden == 0 || rec.m_pKettenEnde == nullptr) {
            return false;
        }
        const CSubBlockOutl* nb = rec.m_pKettenEnde->GetNachbar(ecke, kante);
        return nb != nullptr && nb->GetKurvenNr() == bahn.m_KurvenNr;
    };
    const bool f1 = qualifiziert(bahn.m_Ende1, 0, 2);
    const bool f2 = qualifiziert(bahn.m_Ende2, 2, 0);
    const int nKnoten = D->m_Nodes.GetSize();
    for (int ende = 0; ende < 2 && nKnoten > 0; ++ende) {
        if (!(ende == 0 ? f1 : f2)) {
            continue;
        }
        const CCurveNode& node = D->m_Nodes.GetAt(ende == 0 ? 0 : nKnoten - 1);
        const CFloatVect P1 = kontur.GetPoint(node.m_dBackward, -1);
        const CFloatVect P2 = kontur.GetPoint(node.m_dForward, -1);
        CXSplineLineArray t;
        Kreuzungen(ref, P1, P2, t);
        int anzahl = 0;
        CXSplineLine h[2];
        for (int i = 0; i < t.GetSize(); ++i) {
            if (t.GetAt(i).distance <= (P2 - P1).GetLength()) {
                if (anzahl < 2) {
                    h[anzahl] = t.GetAt(i);
                }
                ++anzahl;
            }
        }
        // All crossings between P1 and P2 are counted, though just two are stored. One crossing,
        // or three and more, do not bound a single end zone, and the node is passed over.
        if (anzahl != 2) {
            continue;
        }
        if (f1 ? h[0].distance > h[1].distance : h[0].distance < h[1].distance) {
            std::swap(h[0], h[1]);
        }
        if (!ref.IsPosBetween(pos0, h[0].GetPos(), h[1].GetPos())) {
            continue;
        }
        for (const CXSplineLine& Y : h) {
            // Picks the side of the node nearer to the crossing: farther from P2 than from P1
            // means the backward length. That length is then carried over to the second rail as
            // the shortcut's exit.
            const double wert = (P2 - Y.point).GetLength() > (P1 - Y.point).GetLength()
                                    ? node.m_dBackward
                                    : node.m_dForward;
            const CSplinePos H = D->PosOnSecondRail(wert);
            const double kosten = ref.GetShortestDistanceBetweenPos(pos0, Y.GetPos()) +
                                  run.GetShortestDistanceBetweenPos(E, H);
            // The cost is the way on the course curve plus the way on the run curve. With best at
            // 120, 30 + 50 = 80 wins, and best drops to 80 for the next candidate. A valid X later
            // tells that a shortcut was chosen.
            if (kosten < best) {
                best = kosten;
                X = Y.GetPos();
                ziel = H;
            }
        }
    }

    // A short final leg beside the last stitch is stretched to a full one.
    const bool f = m < run.GetShortestDistanceBetweenPos(E, ziel);
    const CFloatVect letzter = Punkt(GetLastStich());
    if (!HasULBit2() && X.segment < 0 && P0.IsNear(letzter, 1.0)) {
        const bool endZone =
            K->m_Nodes.GetSize() > 0 &&
            (ref.IsLengthBetween(L, K->m_Nodes.GetAt(0).m_dBackward, K->m_Nodes.GetAt(0).m_dForward) ||
             ref.IsLengthBetween(L, K->m_Nodes.GetAt(K->m_Nodes.GetUpperBound()).m_dForward,
                                 K->m_Nodes.GetAt(K->m_Nodes.GetUpperBound()).m_dBackward));
        const double e = endZone ? double(m_ULFlaecheAbstandEndlage) : GetULRandAbstand();
        const double w = std::fabs(e - GetRunAbstand());
        const double J = (run.GetPointAtPos(ziel) - letzter).GetLength();
        if (J < kBeinFaktor * w + 1.0 && double(GetMinStichlaenge()) <= J && J < m) {
            const double vor = run.GetDistanceBetweenPos(ziel, E, 1);
            const double rueck = run.GetDistanceBetweenPos(ziel, E, -1);
            const double dmin = std::min(vor, rueck);
            // The target moves by m towards E in the shorter direction, but stops 1 short of E.
            // With m = 30, 20 forwards and 180 back the step is 19; with 150 forwards and 50 back
            // it is -30.
            double s = m > dmin ? dmin - 1.0 : m;
            if (rueck < vor) {
                s = -s;
            }
            const CSplinePos T2 = run.MovePos(ziel, s);
            const CFloatVect p2 = run.GetPointAtPos(T2);
            // The stretched target is used just if one stitch can reach it within the maximum
            // length and without crossing the contour. Otherwise the short leg stays.
            if ((p2 - letzter).GetLength() < double(m_RunMax) &&
                StreckenTreffer(kontur, letzter, p2) == 0) {
                ziel = T2;
            }
        }
    }

    // On along the course curve to the shortcut's entry.
    bool g = false;
    if (X.segment >= 0) {
        // A near entry that can be reached without crossing the contour needs no travel on the
        // course curve. g then stays false, and the tests below start from P0.
        g = m < ref.GetShortestDistanceBetweenPos(pos0, X) ||
            StreckenTreffer(kontur, P0, ref.GetPointAtPos(X)) > 0;
        if (g) {
            FahreKurveZwischenPos(&ref, pos0, X);
        }
    }

    // The run to the end corner.
    if (m < run.GetShortestDistanceBetweenPos(E, ziel)) {
        FahreZwischenPos(D, ziel, E, 1);
        return;
    }
    const CFloatVect von = g ? run.GetPointAtPos(ziel) : P0;
    // Two or more crossings mean the direct stitch would leave the contour and come back, so the
    // run curve is followed even over this short distance.
    if (StreckenTreffer(kontur, von, run.GetPointAtPos(E)) > 1) {
        FahreZwischenPos(D, ziel, E, 1);
    } else if (f && naechste == nullptr) {
        AddStich(run.GetPointAtPos(E), 0, false);
    }
}
