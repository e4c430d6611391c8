// The zig-zag rows of a satin between two rails: how many rows each segment
// gets, where each row meets the rails, and the row count bent at corners so
// that the zig-zag arrives on the corner's rail.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "platform/core/PtrArray.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SatinRowSteps.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using satin::Fold1;
using satin::MakeWhole;

constexpr double kGradProRad = 57.29577951307855;
constexpr double kRadProGrad = 0.017453292519944444;
// Row spacing per spacing unit of the underlay rows.
constexpr double kUnterlegerDichteFaktor = 0.007072135785007073;
// A segment never gets more rows than this (a guard against runaway counts).
constexpr int kMaxZeilenProSegment = 100000;
// Below this difference of the row angles at both ends the slant is a sine.
constexpr double kSlantWinkel = 5.0;
// Few rows before a corner are made whole; near one the count is bent.
constexpr double kWenigeZeilen = 5.0;
constexpr double kEckAnnaeherung = 20.0;
// Reference points lie on lines 40 apart along the row.
constexpr double kReferenzRaster = 40.0;

// The mean sine of the angle between the row and a rail chord over the
// segment.
double MeanSine(double a1, double a2, double chord) {
    const double x = Fold1(a1 - chord);
    const double y = Fold1(a2 - chord);
    if (std::fabs(y - x) < kSlantWinkel) {
        return std::fabs(std::sin(x * kRadProGrad));
    }
    return std::fabs((std::cos(y * kRadProGrad) - std::cos(x * kRadProGrad)) / (y - x) *
                     kGradProRad);
}

double Angle(const CFloatVect& from, const CFloatVect& to) {
    return (to - from).GetAngle();
}

// The state of one SatinZeilen call; its steps are the parts of the
// algorithm.
class SatinZeilenBau {
public:
    // Keeps only references and pointers, so rails, lists and ring must outlive the object. Bit 0
    // of flags swaps the roles of the rails in LayRow; bit 2 keeps the start rail whatever RandArt
    // says.
    SatinZeilenBau(CSegmentParameter& p, CHashList& rows, int flags, CPtrArray* rasterRows,
                   CRasterZeilenRing* ring, const CSFloatVectArray& a, const CSFloatVectArray& b,
                   const CShortArray* dichte, const CShortArray* verkuerzung)
        : m_P(p),
          m_Rows(rows),
          m_RasterRows(rasterRows),
          m_pRing(ring),
          m_A(a),
          m_B(b),
          m_pDichte(dichte),
          m_pVerkuerzung(verkuerzung),
          m_DirBit((flags & 1) != 0),
          m_KeepRail((flags & 4) != 0) {}

    // Run uses one index for rail points and spline segments alike, so each spline must have
    // exactly one segment per pair of neighbouring points.
    bool Prepare() {
        if (m_A.GetSize() < 2 || m_B.GetSize() < m_A.GetSize()) {
            return false;
        }
        return m_SA.Create(m_A, 0, -1, -1) != 0 && m_SB.Create(m_B, 0, -1, -1) != 0 &&
               m_SA.GetSegmentCount() == m_A.GetSize() - 1 &&
               m_SB.GetSegmentCount() == m_A.GetSize() - 1;
    }

    // startA and startB are positions within the start segment, endA and endB within the end
    // segment. A negative end position means the full segment length; an endSeg that is negative
    // or too large means the last segment.
    int Run(int startSeg, int endSeg, double startA, double startB, double endA, double endB);

private:
    // Without a ring the rows are underlay and share one spacing. With a ring i is a point index:
    // Run asks for i and i + 1, so the densities need one value per point.
    double Spacing(int i) const {
        if (m_pRing == nullptr) {
            return CSegmentParameter::SatinDichte(m_P.m_UnterlegerDichte) * kUnterlegerDichteFaktor;
        }
        const int v = m_pDichte != nullptr ? m_pDichte->GetAt(i) : 0;
        return CSegmentParameter::SatinDichte(v) * satin::kDichteFaktor;
    }
    double SegLen(bool onB, int i) const {
        if (i == m_EndSeg) {
            return onB ? m_EndB : m_EndA;
        }
        return (onB ? m_SB : m_SA).GetSegmentLength(i);
    }
    int CornerCode(int i) const;
    void LayRow(int i, double posA, double posB, uint32_t rowFlags);
    CSegmentParameter& m_P;
    CHashList& m_Rows;
    CPtrArray* m_RasterRows;
    CRasterZeilenRing* m_pRing;
    const CSFloatVectArray& m_A;
    const CSFloatVectArray& m_B;
    const CShortArray* m_pDichte;
    const CShortArray* m_pVerkuerzung;
    CSpline m_SA;
    CSpline m_SB;
    bool m_DirBit;
    bool m_KeepRail;
    bool m_Parity = true;  // P: the next row ends on the first rail
    // Chooses which end the next row's line starts from. It must flip whenever m_Parity does, or
    // the corner rule would count for the wrong rail.
    bool m_Toggle = false;
    bool m_FirstRow = true;
    bool m_SuppressFirst = false;
    int m_RowNumber = 0;
    int m_EndSeg = 0;
    double m_EndA = 0.0;
    double m_EndB = 0.0;
    double m_BeforeA = 0.0;  // rail lengths before the current segment
    double m_BeforeB = 0.0;
    CFloatVect m_PrevM;
};

// Gives 0 for no corner, 1 for the first rail, 2 for the second and 3 for both. The end segment
// gives 1 or 2 from the end mark, so the last rows are fitted to a rail even without a corner.
int SatinZeilenBau::CornerCode(int i) const {
    if (i == m_EndSeg) {
        return (m_A.GetAt(i + 1).kind & satin::kEndMarke) != 0 ? 1 : 2;
    }
    return ((m_B.GetAt(i + 1).kind & PointKind::Corner) != 0 ? 2 : 0) +
           ((m_A.GetAt(i + 1).kind & PointKind::Corner) != 0 ? 1 : 0);
}

// Records one row with its two ends and then places it, or stores a copy when there is no ring.
// Both positions count from the start of segment i.
void SatinZeilenBau::LayRow(int i, double posA, double posB, uint32_t rowFlags) {
    const CFloatVect ptA = m_SA.GetPoint(posA, i);
    const CFloatVect ptB = m_SB.GetPoint(posB, i);
    const CFloatVect A = m_DirBit ? ptB : ptA;
    const CFloatVect B = m_DirBit ? ptA : ptB;
    CFloatVect M;
    if (m_FirstRow) {
        M = (A + B) * 0.5;
        CFloatVect u = Einheit(B - A);
        if (u.x < 0) {
            u = u.Negate();
        }
        // The reference point slides back along the row to a multiple of 40: at 130 along u it
        // moves by 10 to 120. Turning u to the right first makes the grid independent of the row's
        // direction.
        M = M - u * std::fmod(M.Dot(u), kReferenzRaster);
    } else if (A == B) {
        M = A;
    } else {
        bool found = false;
        // The reference point moves from the previous one at right angles to the new row, so the
        // points of neighbouring rows line up. Without a usable intersection the row's end A
        // serves.
        M = CFloatLine(A, B).IntersectLines(m_PrevM, m_PrevM + (B - A).GetNormal(), &found);
        if (!found || !IsFinite(M)) {
            M = A;
        }
    }
    m_PrevM = M;

    const int last = m_A.GetSize() - 1;
    const int number = m_RowNumber++;
    auto* row = new CHashZeile;
    m_Rows.AddTail(row);
    row->SetNummer(number);
    row->SetTyp(m_pVerkuerzung != nullptr ? m_pVerkuerzung->GetAt(i) : 0);
    row->SetPunkt(M);
    const bool forward = m_Toggle != m_DirBit;
    row->m_nWert = forward ? 1 : -1;
    row->SetListe(forward ? 1 : 0);
    auto* endB = new CHashElement;
    // Counting from 1 lets the sign tell the two ends apart even for row 0, which gets -1 and 1.
    endB->m_nWert = -(number + 1);
    endB->m_fAbstand = 0.0f;
    // This rail is numbered as the way back of an outline, so its position counts from the far
    // end: 30 into a segment 100 long becomes 70. Positions beyond the segment give 0.
    const double lenB = (m_DirBit ? m_SA : m_SB).GetSegmentLength(i) - (m_DirBit ? posA : posB);
    endB->m_fT = float(std::max(0.0, lenB));
    // With 4 points last is 3: segments 0 to 2 of the one rail keep their numbers, those of the
    // other become 6 to 4, and 3 is left for the end between them. m_DirBit shifts all of them by
    // one.
    endB->m_nSegment = int16_t(2 * last - i + (m_DirBit ? 1 : 0));
    endB->m_Punkt = B;
    endB->m_nMarke = 0;
    auto* endA = new CHashElement;
    endA->m_nWert = number + 1;
    endA->m_fAbstand = 1.0f;
    endA->m_fT = float(m_DirBit ? posB : posA);
    endA->m_nSegment = int16_t(i + (m_DirBit ? 1 : 0));
    endA->m_Punkt = A;
    endA->m_nMarke = 0;
    row->m_Elemente.AddTail(endB);
    row->m_Elemente.AddTail(endA);

    const bool suppressed = m_FirstRow && m_SuppressFirst;
    CRasterZeile rz;
    rz.m_Line = m_Toggle ? CFloatLine(A, B) : CFloatLine(B, A);
    rz.m_pRow = row;
    rz.m_nFlags = (m_FirstRow ? CRasterZeile::FlagNoConnection : 0u) | rowFlags;
    // Cleared before the early return, so a suppressed first row still counts as the first and
    // keeps its number in the list.
    m_FirstRow = false;
    if (suppressed) {
        return;
    }
    if (m_pRing != nullptr) {
        m_P.PlaceZeilenBisEnde(*m_pRing, rz);
    } else if (m_RasterRows != nullptr) {
        // Stored rows carry positions from the start of the whole rails, not of the segment.
        rz.m_dStartPos = m_BeforeA + posA;
        rz.m_dEndPos = m_BeforeB + posB;
        m_RasterRows->Add(new CRasterZeile(rz));
    }
}

// Walks the segments and, in each, steps along the governing rail while the other rail follows in
// proportion. What reaches past a segment's end is carried into the next one. Near corners the
// number of rows is made even or odd so that the right rail is met.
int SatinZeilenBau::Run(int startSeg, int endSeg, double startA, double startB, double endA,
                        double endB) {
    const int lastSeg = m_A.GetSize() - 2;
    m_EndSeg = endSeg < 0 || endSeg > lastSeg ? lastSeg : endSeg;
    startSeg = std::clamp(startSeg, 0, m_EndSeg);
    m_EndA = endA < 0.0 ? m_SA.GetSegmentLength(m_EndSeg) : endA;
    m_EndB = endB < 0.0 ? m_SB.GetSegmentLength(m_EndSeg) : endB;

    const bool erweitert = m_P.IsRandArtErweitert();
    m_Parity = true;
    m_Toggle = m_DirBit;
    m_FirstRow = true;
    const CFloatVect first = m_A.GetAt(0);
    m_SuppressFirst = first.x == 0.0f && first.y == 0.0f && !m_KeepRail && !erweitert;
    if (!m_KeepRail && erweitert) {
        // Both flags flip together, so the first row now ends on the second rail.
        m_Parity = false;
        m_Toggle = !m_Toggle;
    }
    const bool ramp = m_pRing != nullptr && m_P.m_Rampe[2] != 0;

    double carry = 0.0;     // the governing position carried into the next segment
    bool carryOnB = false;  // on which rail it lies
    int rows = 0;
    m_BeforeA = startSeg > 0 ? m_SA.GetLengthBetween(0, startSeg - 1) : 0.0;
    m_BeforeB = startSeg > 0 ? m_SB.GetLengthBetween(0, startSeg - 1) : 0.0;
    for (int i = startSeg; i <= m_EndSeg; ++i) {
        if (i > startSeg) {
            m_BeforeA += m_SA.GetSegmentLength(i - 1);
            m_BeforeB += m_SB.GetSegmentLength(i - 1);
        }
        double d0 = Spacing(i);
        double d1 = Spacing(i + 1);
        const CFloatVect a0 = m_A.GetAt(i);
        const CFloatVect a1p = m_A.GetAt(i + 1);
        const CFloatVect b0 = m_B.GetAt(i);
        const CFloatVect b1p = m_B.GetAt(i + 1);
        if (ramp) {
            d0 *= m_P.GetRampenFaktor((b0 - a0).GetLength());
            d1 *= m_P.GetRampenFaktor((b1p - a1p).GetLength());
        }
        const double LA = SegLen(false, i);
        const double LB = SegLen(true, i);
        const double ang1 = Angle(a0, b0);
        const double ang2 = Angle(a1p, b1p);
        const double aB = Angle(b0, b1p);
        const double aA = Angle(a0, a1p);
        const double sB = MeanSine(ang1, ang2, aB);
        const double sA = MeanSine(ang1, ang2, aA);
        // The rail with the longer extent across the rows governs: 100 at sine 1 beats 120 at sine
        // 0.8, which counts as 96.
        const bool govB = sB * LB > sA * LA;
        const double L1 = govB ? LB : LA;
        const double L2 = govB ? LA : LB;
        const double s = govB ? sB : sA;
        double t1 = 0.0;
        double base1 = 0.0;
        double base2 = 0.0;
        if (i == startSeg) {
            t1 = govB ? startB : startA;
            base1 = t1;
            base2 = govB ? startA : startB;
        } else {
            t1 = carry;
            if (carryOnB != govB) {
                const double lOld = carryOnB ? LB : LA;
                // Keeps the relative place when the governing rail changes: 10 on a rail 50 long
                // becomes 20 on one 100 long.
                t1 = lOld > 0.0 ? t1 * (L1 / lOld) : 0.0;
            }
            t1 *= s;
        }
        // No row falls into this segment, so only the excess is passed on.
        if (t1 > L1 && i != m_EndSeg) {
            carry = t1 - L1;
            carryOnB = govB;
            continue;
        }
        const double ratio = (t1 == L1 || L1 <= 0.0) ? 1.0 : L2 / L1;
        double t2 = (t1 - base1) * ratio + base2;
        double n = d0 > 0.0 ? (s * L1 - t1) / d0 : 0.0;
        int k = CornerCode(i);
        // s * L1 can be shorter than t1 although t1 still lies on the rail. The remainder is
        // carried on, except at a corner, where the next segment starts afresh at 0.
        if (n < 0.0 && i != m_EndSeg) {
            carry = k != 0 ? 0.0 : t1 - s * L1;
            carryOnB = govB;
            continue;
        }
        if (k == 3) {
            k = satin::EckRegel(m_A, m_B, i);
        }
        if (n < kWenigeZeilen && k != 0) {
            // If the next row ends on the corner's rail, an even count brings the row after it
            // there too. With L1 100, sine 1 and d0 40, n is 2.5; made even it is 2, and d0 is
            // stretched to 50 to fill the segment.
            const bool even = (((k & 1) != 0) == m_Parity) != erweitert;
            n = MakeWhole(n, even);
            const double q = d0 > 0.0 ? d1 / d0 : 1.0;
            if (n > 1.0) {
                d0 = (s * L1 - t1) / n;
            }
            d1 = q * d0;
        }

        // The rows of the segment.
        double step = d0;
        // g is a running mean of the steps along the rail, from which the rows still to come are
        // estimated. step itself is what the search adjusts from row to row.
        double g = d0;
        // The old carry is already in t1. A segment that ends on a counted row must hand on 0, so
        // that the next one begins exactly at the corner.
        carry = 0.0;
        carryOnB = govB;
        for (int guard = 0; n > 0.0 && guard < kMaxZeilenProSegment; ++guard) {
            const double posA = govB ? t2 : t1;
            const double posB = govB ? t1 : t2;
            LayRow(i, posA, posB, 0);
            ++rows;
            m_Parity = !m_Parity;
            m_Toggle = !m_Toggle;
            // The exact comparison works because MakeWhole returns whole numbers. In the end
            // segment one more row closes the satin at the end positions.
            if (n == 1.0) {
                if (i == m_EndSeg) {
                    LayRow(i, LA, LB, CRasterZeile::FlagRunEnd);
                    ++rows;
                    m_Parity = !m_Parity;
                    m_Toggle = !m_Toggle;
                }
                break;
            }
            const CFloatVect ptA = m_SA.GetPoint(posA, i);
            const CFloatVect ptB = m_SB.GetPoint(posB, i);
            const CFloatVect other = govB ? ptA : ptB;
            const CFloatVect v = Einheit((ptB - ptA).GetNormal());
            const satin::SuchSchiene gov{govB ? &m_SB : &m_SA, m_EndSeg, SegLen(govB, m_EndSeg)};
            const double t = satin::SucheNaechsteZeile(gov, i, t1, step, d0, other, v);
            // With L1 100 and the next row at 112, 12 is carried over and the next segment lays
            // that row.
            if (t > L1 && i < m_EndSeg) {
                carry = t - L1;
                break;
            }
            g = (g + step) / 2.0;
            t1 = t;
            t2 = (t1 - base1) * ratio + base2;
            // The remaining length in steps, corrected for a spacing that changes towards d1: 100
            // left with g 10, d0 40 and d1 60 gives 10 * 80 / 100 = 8 rows.
            const double nUnrounded =
                g > 0.0 && d0 + d1 > 0.0 ? (L1 - t1) / g * 2.0 * d0 / (d0 + d1) : 0.0;
            double delta = 0.0;
            n = nUnrounded;
            if (k != 0 && nUnrounded < kEckAnnaeherung) {
                // The same parity rule as at the segment start: with "RandArt" 3
                // and above the start rail is inverted, and so is the rule,
                // or the count would flip back near the corner.
                const double whole =
                    MakeWhole(nUnrounded, ((((k & 1) != 0) == m_Parity) != erweitert));
                if (whole >= 1.0 && nUnrounded >= 1.0) {
                    // The rounding is spread over the rows left: 5.5 rounded to 5 moves this row
                    // and the spacing by 0.1. The limit keeps the row on the segment.
                    delta = nUnrounded / whole - 1.0;
                    t1 = std::min(t1 + delta, L1);
                    t2 = (t1 - base1) * ratio + base2;
                }
                n = whole;
                if (whole <= 0.0) {
                    break;
                }
            }
            if (nUnrounded > 1.0) {
                // Approaches d1 evenly: from 40 to 60 with 10 rows left adds 2 per row.
                d0 = d0 + delta + (d1 - d0) / nUnrounded;
            }
        }
    }
    if (m_pRing != nullptr) {
        // The ring still holds rows after the last one was handed in, so it is emptied here.
        while (m_P.PlaceZeile(*m_pRing) != 0) {
        }
    }
    m_Rows.m_nLetzteZeile = int16_t(m_RowNumber - 1);
    // Each row counts twice, once for each end.
    return 2 * rows;
}

}  // namespace

// With a ring the rows cover the piece's own rails, or the object's rails if no piece is set.
// Without one they are underlay on the inner rails, which must have been built before. Missing or
// unusable rails give 0.
int CSegmentParameter::SatinZeilen(CHashList& rows, int flags, CPtrArray* rasterRows,
                                   CRasterZeilenRing* ring, int startSeg, int endSeg,
                                   double startA, double startB, double endA, double endB) {
    const CSFloatVectArray* a = &m_InnenSchiene1;
    const CSFloatVectArray* b = &m_InnenSchiene2;
    const CShortArray* dichte = m_pDichteProSegment;
    const CShortArray* verkuerzung = m_pVerkuerzungProSegment;
    if (m_pSatinStueck != nullptr) {
        dichte = m_pSatinStueck->m_pPointValues;
        verkuerzung = m_pSatinStueck->m_pSourceValues;
    }
    if (ring != nullptr) {
        if (m_pSatinStueck != nullptr) {
            a = m_pSatinStueck->GetSchiene1();
            b = m_pSatinStueck->GetSchiene2();
        } else {
            a = m_pSchiene1;
            b = m_pSchiene2;
        }
    }
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    SatinZeilenBau bau(*this, rows, flags, rasterRows, ring, *a, *b, dichte, verkuerzung);
    if (!bau.Prepare()) {
        return 0;
    }
    return bau.Run(startSeg, endSeg, startA, startB, endA, endB);
}
