// The satin rows of one sub-block: the twin of the whole-piece rows, with
// the rows per segment taken from the sub-block, the row numbers counted on
// over the piece, and the reference points on arcs around the pivots.

#include <algorithm>
#include <cmath>

#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SatinRowSteps.h"
#include "plenmora/satin/SubBlock.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

constexpr int kRingPlaetze = 10;
constexpr uint32_t kZeileUnterdrueckt = 0x10;  // built, not handed on
// A segment never gets more rows than this.
constexpr int kMaxZeilenProSegment = 100000;

}  // namespace

// Lays the rows of S on piece and returns the next row number, or 0 if nothing could be laid. It
// changes the point marks of piece, and needs direction, entry, exit and row counts of S to be set
// beforehand.
int CSegmentParameter::SubBlockZeilen(CCurveElement& piece, CSubBlockElement& S) {
    CSFloatVectArray* pa = piece.GetSchiene1();
    CSFloatVectArray* pb = piece.GetSchiene2();
    if (pa == nullptr || pb == nullptr || piece.m_pFirstRail == nullptr) {
        return 0;
    }
    const bool forward = S.m_nRichtung >= 0;
    const int lastIdx = piece.m_nLastSource;
    // Backwards the segments are counted from the other end of the piece: with lastIdx = 10,
    // segments 2 to 4 become 5 to 7.
    const int first = forward ? S.m_nErstesSegment : lastIdx - S.m_nLetztesSegment - 1;
    const int last = forward ? S.m_nLetztesSegment : lastIdx - S.m_nErstesSegment - 1;
    const int count = last - first + 1;
    // Every array of the sub-block must cover the walked segments.
    if (count < 1 || first < 0 || last >= lastIdx || S.m_ZeilenZahlen.GetSize() < count ||
        S.m_StartDrehpunkte.GetSize() < count || S.m_EndDrehpunkte.GetSize() < count ||
        S.m_StartRadien.GetSize() < count || S.m_EndRadien.GetSize() < count ||
        S.m_StartSummen.GetSize() < count || S.m_EndSummen.GetSize() < count) {
        return 0;
    }
    // The zig-zag must arrive on the exit rail at the end of the range.
    CSFloatVectArray& onto = S.m_nAustritt == 0 ? *pa : *pb;
    CSFloatVectArray& off = S.m_nAustritt == 0 ? *pb : *pa;
    // The loop reads these marks at node i + 1 to find the rail for the last row, so they must be
    // set before it and must not remain on the opposite rail.
    onto.ElementAt(last + 1).kind |= satin::kEndMarke;
    off.ElementAt(last + 1).kind &= uint16_t(~(satin::kEndMarke | PointKind::Corner));

    const CSpline& SA = *piece.m_pFirstRail;
    const CSpline& SB = *piece.m_pSecondRail;
    const bool erweitert = IsRandArtErweitert();
    bool toggle = S.m_nEintritt != 0;
    bool parity = S.m_nEintritt != 0;
    // Both flags apply to the first row alone. Normally that row uses up a number without being
    // handed on; with the extended edge it is handed on, so toggle and parity start the other way
    // round.
    uint32_t rowFlags = CRasterZeile::FlagNoConnection | kZeileUnterdrueckt;
    if (erweitert) {
        rowFlags = CRasterZeile::FlagNoConnection;
        toggle = !toggle;
        parity = !parity;
    }
    int counter = forward ? S.m_nErsteZeile : S.m_nLetzteZeile;
    CHashList rows;
    CRasterZeilenRing ring(kRingPlaetze);
    const CShortArray* dichte = piece.m_pPointValues;
    const CShortArray* verkuerzung = piece.m_pSourceValues;

    const auto layRow = [&](int i, int u, double posA, double posB, bool startHalf) {
        const CFloatVect A = SA.GetPoint(posA, i);
        const CFloatVect B = SB.GetPoint(posB, i);
        // The arrays of S keep the forward order, so going backwards with count = 3 the first
        // walked segment reads entry 2.
        const int idx = forward ? u : count - 1 - u;
        const CFloatVect pivot =
            startHalf ? S.m_StartDrehpunkte.GetAt(idx) : S.m_EndDrehpunkte.GetAt(idx);
        const double R = startHalf ? double(S.m_StartRadien.GetAt(idx)) + S.m_StartSummen.GetAt(idx)
                                   : double(S.m_EndRadien.GetAt(idx)) + S.m_EndSummen.GetAt(idx);
        CFloatVect dir = Einheit(A - pivot);
        // A negative radius puts the reference point on the opposite side of the pivot, at the
        // distance |R|.
        if (R < 0.0) {
            dir = dir.Negate();
        }
        auto* row = new CHashZeile;
        rows.AddTail(row);
        row->SetNummer(counter - 1);
        counter += forward ? 1 : -1;
        row->SetTyp(verkuerzung != nullptr ? verkuerzung->GetAt(i) : 0);
        row->SetPunkt(pivot + dir * std::fabs(R));
        row->m_nWert = toggle ? 1 : -1;
        row->SetListe(toggle ? 1 : 0);
        CRasterZeile rz;
        rz.m_Line = toggle ? CFloatLine(A, B) : CFloatLine(B, A);
        rz.m_pRow = row;
        rz.m_nFlags = rowFlags & ~kZeileUnterdrueckt;
        const bool handOn = (rowFlags & kZeileUnterdrueckt) == 0;
        rowFlags = 0;
        toggle = !toggle;
        if (handOn) {
            PlaceZeilenBisEnde(ring, rz);
            // parity counts only rows handed on, while toggle changes with every row built.
            parity = !parity;
        }
    };

    double carry = 0.0;
    bool carryOnB = false;
    for (int i = first; i <= last; ++i) {
        const int u = i - first;
        const double d0 = SatinDichte(dichte != nullptr ? dichte->GetAt(i) : 0) * satin::kDichteFaktor;
        const double d1 =
            SatinDichte(dichte != nullptr ? dichte->GetAt(i + 1) : 0) * satin::kDichteFaktor;
        const double LA = SA.GetSegmentLength(i);
        const double LB = SB.GetSegmentLength(i);
        // The longer rail sets the steps and the shorter follows in proportion: with lengths 10
        // and 4 the ratio is 0.4, so t1 = 5 gives t2 = 2.
        const bool govB = LB > LA;
        const double L1 = govB ? LB : LA;
        const double L2 = govB ? LA : LB;
        double t1 = carry;
        if (i > first && carryOnB != govB) {
            const double lOld = carryOnB ? LB : LA;
            t1 = lOld > 0.0 ? t1 * (L1 / lOld) : 0.0;
        }
        carry = 0.0;
        carryOnB = govB;
        const double ratio = L1 > 0.0 ? L2 / L1 : 1.0;
        double t2 = t1 * ratio;
        const int idx = forward ? u : count - 1 - u;
        double n = S.m_ZeilenZahlen.GetAt(idx) + (erweitert && !S.IsEndBlock() ? 1.0 : 0.0);
        const uint16_t kindA = pa->GetAt(i + 1).kind;
        const uint16_t kindB = pb->GetAt(i + 1).kind;
        int k = ((kindB & PointKind::Corner) != 0 ? 2 : 0) + ((kindA & PointKind::Corner) != 0 ? 1 : 0);
        // k names the rail on which the segment must finish, 1 for the first and 2 for the second;
        // 0 leaves it open. An end mark takes precedence over corners.
        if ((kindA & satin::kEndMarke) != 0) {
            k = 1;
        } else if ((kindB & satin::kEndMarke) != 0) {
            k = 2;
        }
        if (i == last && k == 0) {
            k = 2;
        }
        if (k == 3) {
            k = satin::EckRegel(*pa, *pb, i);
        }
        const auto whole = [&](double x) {
            return satin::MakeWhole(x, (parity == ((k & 1) != 0)) != erweitert);
        };
        // A segment that must finish on a given rail needs a whole number of rows; with k = 0 the
        // fraction stays.
        if (k != 0) {
            n = whole(n);
        }
        const double n0 = n;
        double d0base = d0;
        double d = d0;
        double c = 0.0;
        double step = d0;
        const satin::SuchSchiene gov{govB ? &SB : &SA, i, L1};
        for (int guard = 0; n > 0.0 && guard < kMaxZeilenProSegment; ++guard) {
            const double posA = govB ? t2 : t1;
            const double posB = govB ? t1 : t2;
            // With n0 = 6, the rows at n = 6, 5 and 4 refer to the start pivots when going forward
            // and the rest to the end pivots; backwards it is the reverse.
            const bool moreThanHalf = n > n0 / 2.0;
            layRow(i, u, posA, posB, forward == moreThanHalf);
            n -= 1.0;
            if (n <= 0.0) {
                break;
            }
            const CFloatVect ptA = SA.GetPoint(posA, i);
            const CFloatVect ptB = SB.GetPoint(posB, i);
            const CFloatVect v = Einheit((ptB - ptA).GetNormal());
            const double t = satin::SucheNaechsteZeile(gov, i, t1, step, d, govB ? ptA : ptB, v);
            // Held at the segment end, so a row cannot slip into the next segment.
            t1 = std::min(t, L1);
            t2 = t1 * ratio;
            double X = S.RestZeilen(govB ? t2 : t1, govB ? t1 : t2, d, i);
            // A negative result is replaced by an estimate from the length left: L1 = 10, t1 = 4
            // and step = 2 give 3 rows.
            if (X < 0.0) {
                X = step > 0.0 ? (L1 - t1) / step : 0.0;
            }
            if (k != 0) {
                n = whole(n);
            }
            double e = 0.0;
            if (n > 1.0) {
                // X is how many rows still fit at spacing d, n how many are still to be laid. With
                // X = 12, n = 10, d = 4 and c = 0 the correction is 0.8, which widens the spacing
                // so that the rows fill the segment.
                c = (X / n - 1.0) * d + c / 2.0;
                e = (d1 - d0base) / n;
            }
            d0base += e;
            // The lower bound of a tenth of d0 keeps the spacing from reaching zero or turning
            // negative under a strong correction.
            d = std::max(d0base + c, d0 * 0.1);
        }
    }
    // The ring still holds the last rows, and they point to entries of the local list, so it must
    // be emptied before returning.
    while (PlaceZeile(ring) != 0) {
    }
    S.m_nFlags |= CSubBlockElement::FlagFertig;
    return counter - 1;
}
