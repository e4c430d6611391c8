// The satin's rails: the end-pairing rule and untwisting, the rails computed
// from a centre line, and the re-anchoring of the start point.
#include <algorithm>
#include <cmath>

#include "geometry/OffsetContour.h"
#include "model/segment/SegmentObject.h"

namespace {

// Below this cosine the centre line runs on almost straight through a point
// (the angle between the two neighbours exceeds about 130 degrees).
constexpr double kFastGeradeCosinus = -0.64278;
constexpr double kGradInRad = 0.017453292519944444;
constexpr double kAnkerToleranz = 0.5;
// EckstreckenAnpassen: the longest piece length in widths, the share of the
// way to the next point, the most the two directions may differ.
constexpr double kEckstreckeBreiten = 1.25;
constexpr double kEckstreckeAnteil = 0.9;
constexpr double kEckstreckeWinkel = 5.0;
// The loop reads from one point before i to three after it, which takes five points.
constexpr int kEckstreckeMinPunkte = 5;
constexpr uint16_t kKonturBits = PointKind::SegmentBits;

// An exact comparison. It guards the cosine calls, since a zero vector has no direction.
bool IstNull(const CFloatVect& v) {
    return v.x == 0.0f && v.y == 0.0f;
}

double Quadrat(const CFloatVect& v) {
    return double(v.x) * v.x + double(v.y) * v.y;
}

bool Markiert(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Mittelmarke) != 0;
}

double Richtung(const CFloatVect& v) {
    return std::atan2(double(v.y), double(v.x)) / kGradInRad;
}

// Whether the rung at a centre-line point is slanted by the stitch angle.
bool IstSchraeg(const CSFloatVectArray& L, int i, int j, int letzter, int W) {
    // Corners are never slanted, while the two ends of a branch are, unless they are corners.
    // Handling the ends first also keeps the neighbour reads below inside the branch.
    const CSFloatVect p = L.GetAt(i);
    if ((p.kind & PointKind::Corner) != 0) {
        return false;
    }
    if (j == 0 || j >= letzter) {
        return true;
    }
    const CFloatVect dPrev = CFloatVect(L.GetAt(i - 1)) - p;
    const CFloatVect dNext = CFloatVect(L.GetAt(i + 1)) - p;
    if ((p.kind & PointKind::Straight) != 0) {
        return dPrev.GetCosine(dNext) < kFastGeradeCosinus;
    }
    // The rung is slanted when half the angle between the neighbours exceeds the tilt |90 - W|.
    // With W = 45 the limit is 45: an angle of 180 gives 90 and slants, an angle of 80 gives 40
    // and does not.
    const double g = std::fabs(dPrev.GetAngleTo(dNext));
    const double lim = W > 90 ? W - 90 : 90 - W;
    return !(lim >= g * 0.5);
}

void OffsetOhneRueckruf(CSFloatVectArray& linie, float abstand) {
    OffsetContour(linie, abstand, OffsetFlags::Narrow | OffsetFlags::NormalOnly, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Moves L[bewegt] to the fixed point plus its direction scaled to the piece
// length for the distance d to the point beyond.
void Verlaengere(CSFloatVectArray& L, int fest, int bewegt, double d, int w) {
    // For w = 40 the limit is 50: a distance of 100 gives a piece of 50, a distance of 45 gives
    // 40.5. Either way the moved point stops short of the point beyond.
    const double s = d > kEckstreckeBreiten * w ? kEckstreckeBreiten * w : kEckstreckeAnteil * d;
    CFloatVect richtung = CFloatVect(L.GetAt(bewegt)) - L.GetAt(fest);
    richtung.SetLength(s);
    L.ElementAt(bewegt).AssignVect(CFloatVect(L.GetAt(fest)) + richtung);
}

}  // namespace

// Tells whether C and D must change places so that C continues A and D continues B. The angles at
// B give a first answer, the angles at A check it, and the distances settle a disagreement. C and
// D are copies, so the caller has to do the swap.
BOOL EndenpaarTest(CFloatVect A, CFloatVect B, CFloatVect C, CFloatVect D) {
    BOOL result = FALSE;
    const CFloatVect u = A - B;
    const CFloatVect v = C - B;
    const CFloatVect w = D - B;
    if (!IstNull(u) && !IstNull(v) && !IstNull(w)) {
        const double cv = u.GetCosine(v);
        const double cw = u.GetCosine(w);
        // For A (0,0), B (0,10), C (10,10), D (10,0) the cosines are 0 and about 0.71. So C and D
        // are swapped, and the test at A then agrees with TRUE.
        if (cv < cw || (cv == cw && Quadrat(w) > Quadrat(v))) {
            std::swap(C, D);
            result = TRUE;
        }
    }
    const CFloatVect p = B - A;
    const CFloatVect q = C - A;
    const CFloatVect r = D - A;
    const CFloatVect s = C - B;
    const CFloatVect t = D - B;
    // Coinciding points leave an angle undefined, so the first answer stands.
    if (IstNull(p) || IstNull(q) || IstNull(r) || IstNull(s) || IstNull(t)) {
        return result;
    }
    // From here on C and D are in the order the first step left them in. If the view from A
    // confirms that order, the distances are not needed.
    if (!(p.GetCosine(r) < p.GetCosine(q))) {
        return result;
    }
    const double e1 = Quadrat(q);
    const double e2 = Quadrat(r);
    const double e3 = Quadrat(s);
    const double e4 = Quadrat(t);
    // e1 and e4 are the squared lengths of A to C and B to D, e2 and e3 those of the crossed
    // connections. Inverting result, rather than setting it, keeps the answer relative to the
    // order the caller passed in.
    if (e1 <= e2) {
        if (e1 > e3 && e3 < e4) {
            result = !result;
        }
    } else if (e2 < e4 || e3 < e4) {
        result = !result;
    }
    return result;
}

// Exchanges the two rail points of an index, but the kKonturBits stay with their rail, since they
// belong to the line and not to the point that moves.
void CSegmentObject::TauschePaar(int a) {
    CSFloatVect& p = m_Schiene0.ElementAt(a);
    CSFloatVect& q = m_Schiene1.ElementAt(a);
    // Both references point into the arrays, so the old value has to be saved before the first
    // assignment overwrites it.
    const CSFloatVect alterP = p;
    p.AssignVect(q);
    p.kind = uint16_t((q.kind & ~kKonturBits) | (alterP.kind & kKonturBits));
    q.AssignVect(alterP);
    q.kind = uint16_t((alterP.kind & ~kKonturBits) | (q.kind & kKonturBits));
}

// Untwists the rungs from index n on. For n >= 0 the rung at n is tested first, and if it is in
// order the call ends with FALSE and changes nothing. A negative n checks from index 1 without
// that test and returns TRUE whether or not anything was swapped.
BOOL CSegmentObject::SchienenEntkreuzen(int n) {
    const CSFloatVectArray& P = m_Schiene0;
    const CSFloatVectArray& Q = m_Schiene1;
    const int count = std::min(P.GetSize(), Q.GetSize());
    auto definiert = [&](int a) {
        return (P.GetAt(a).kind & SegmentPunkt::Definiert) != 0 &&
               (Q.GetAt(a).kind & SegmentPunkt::Definiert) != 0;
    };
    auto zweig = [&](int a) { return (P.GetAt(a).kind & SegmentPunkt::Zweiganfang) != 0; };
    int s = 0;
    // Index 0 has no predecessor, so it is compared with rung 1 and is itself swapped, which
    // leaves the following rungs as they are.
    if (n == 0) {
        if (count < 2 || !definiert(0) || zweig(0) ||
            !EndenpaarTest(P.GetAt(0), Q.GetAt(0), P.GetAt(1), Q.GetAt(1))) {
            return FALSE;
        }
        TauschePaar(0);
    } else if (n > 0) {
        if (n >= count || !definiert(n) || zweig(n) ||
            !EndenpaarTest(P.GetAt(n - 1), Q.GetAt(n - 1), P.GetAt(n), Q.GetAt(n))) {
            return FALSE;
        }
        TauschePaar(n);
        s = n;
    }
    for (int a = s + 1; a < count; ++a) {
        if (!definiert(a)) {
            break;
        }
        // A branch start is not compared with the rung before it, which belongs to the previous
        // branch. The rung after it is compared with the branch start again.
        if (zweig(a)) {
            continue;
        }
        // The predecessor is already corrected here, so one swap carries on along the rails until
        // the rungs match without it.
        if (EndenpaarTest(P.GetAt(a - 1), Q.GetAt(a - 1), P.GetAt(a), Q.GetAt(a))) {
            TauschePaar(a);
        }
    }
    return TRUE;
}

// Swaps whole points including the contour bits, unlike TauschePaar. An n beyond the end is cut to
// the last index, and a negative n swaps nothing.
void CSegmentObject::SchienenTauschen(int n) {
    const int m = std::min(n, std::min(m_Schiene0.GetSize(), m_Schiene1.GetSize()) - 1);
    for (int q = 0; q <= m; ++q) {
        const CSFloatVect p = m_Schiene0.GetAt(q);
        m_Schiene0.SetAt(q, m_Schiene1.GetAt(q));
        m_Schiene1.SetAt(q, p);
    }
}

// Lengthens short straight pieces next to a corner by moving their far point away from it, so that
// the offset gets enough length there. It applies to pieces shorter than the width that run on
// nearly straight.
void EckstreckenAnpassen(CSFloatVectArray& L, int w) {
    const int count = L.GetSize();
    if (count < kEckstreckeMinPunkte) {
        return;
    }
    auto ecke = [&](int i) { return (L.GetAt(i).kind & PointKind::Corner) != 0; };
    auto gerade = [&](int i) { return (L.GetAt(i).kind & PointKind::Straight) != 0; };
    auto abstand = [&](int a, int b) { return (CFloatVect(L.GetAt(a)) - L.GetAt(b)).GetLength(); };
    auto richtung = [&](int a, int b) { return Richtung(CFloatVect(L.GetAt(a)) - L.GetAt(b)); };
    // With five points i takes the single value 1 and the reads span 0 to 4.
    for (int i = 1; i <= count - 4; ++i) {
        if (!ecke(i + 1)) {
            continue;
        }
        // The piece before the corner at i + 1. With w = 40, a piece of 10 and the point before it
        // 80 from the corner, point i moves out to 50 from the corner.
        if (gerade(i) && !ecke(i) && abstand(i + 1, i) < w &&
            std::fabs(richtung(i, i + 1) - richtung(i - 1, i)) < kEckstreckeWinkel) {
            Verlaengere(L, i + 1, i, abstand(i - 1, i + 1), w);
        }
        // The same on the far side of the corner, where the corner's own Straight bit describes
        // the piece that leaves it.
        if (gerade(i + 1) && !ecke(i + 2) && abstand(i + 1, i + 2) < w &&
            std::fabs(richtung(i + 2, i + 1) - richtung(i + 3, i + 2)) < kEckstreckeWinkel) {
            Verlaengere(L, i + 1, i + 2, abstand(i + 1, i + 3), w);
        }
    }
}

// Offsets the centre line by half the width to both sides, branch by branch, and writes the result
// to the marked indices of A and B. With fewer than two centre points both rails stay untouched.
int SchienenAusMittellinie(CSFloatVectArray& A, CSFloatVectArray& B, const CSFloatVectArray& C,
                           int w, int W) {
    if (C.GetSize() < 2) {
        return 1;
    }
    // The corner pieces are adjusted in a copy, so the stored centre line keeps its entered
    // points.
    CSFloatVectArray L(C);
    EckstreckenAnpassen(L, w);
    const double a = 90 - W;
    const double h = w * 0.5;
    // How far a rung end moves along the line to tilt the rung. With w = 40 and W = 45, h and t
    // are both 20; with W = 90 the tilt is practically zero.
    const double t = std::tan(a * kGradInRad) * h;
    const int count = std::min({L.GetSize(), A.GetSize(), B.GetSize()});
    int s = 0;
    while (s < count) {
        int ende = s + 1;
        // A branch runs up to the next branch start. Offsetting across that border would bend the
        // ends towards a point that is not connected to them.
        while (ende < L.GetSize() && (L.GetAt(ende).kind & SegmentPunkt::Zweiganfang) == 0) {
            ++ende;
        }
        CSFloatVectArray R1;
        for (int i = s; i < ende; ++i) {
            R1.Add(L.GetAt(i));
        }
        CSFloatVectArray R2(R1);
        if (R1.GetSize() >= 2) {
            OffsetOhneRueckruf(R1, float(h));
            OffsetOhneRueckruf(R2, -float(w * 0.5));
        }
        const int letzter = R1.GetSize() - 1;
        for (int j = 0; j < R1.GetSize() && j < R2.GetSize() && s + j < count; ++j) {
            const int i = s + j;
            // Unmarked indices keep the rails that were entered for them.
            if (!Markiert(L.GetAt(i))) {
                continue;
            }
            const CSFloatVect r1 = R1.GetAt(j);
            const CSFloatVect r2 = R2.GetAt(j);
            CSFloatVect& ai = A.ElementAt(i);
            CSFloatVect& bi = B.ElementAt(i);
            if (IstSchraeg(L, i, j, letzter, W)) {
                // The two ends move by t in opposite directions, so the rung turns about the
                // centre point and the width across the line stays w.
                CFloatVect n = (CFloatVect(r1) - L.GetAt(i)).GetNormal();
                n.SetLength(t);
                ai.AssignVect(CFloatVect(r1) - n);
                bi.AssignVect(CFloatVect(r2) + n);
            } else {
                ai.AssignVect(r1);
                bi.AssignVect(r2);
            }
            // The corner bit comes from the offset line and the point becomes defined; the other
            // bits of the rail point are kept.
            ai.kind = uint16_t((ai.kind & ~PointKind::Corner) | (r1.kind & PointKind::Corner) |
                               SegmentPunkt::Definiert);
            bi.kind = uint16_t((bi.kind & ~PointKind::Corner) | (r2.kind & PointKind::Corner) |
                               SegmentPunkt::Definiert);
        }
        s = ende;
    }
    return 1;
}

// Recomputes the rails and then restores what hangs on them: the side each rail lies on, the point
// at the start position and the end offset.
int CSegmentObject::CalcRailsFromMittelLinie() {
    int ref = -1;
    const int n = m_Schiene0.GetSize();
    CFloatVect dAlt;
    if (n <= 1) {
        SchienenAusMittellinie(m_Schiene0, m_Schiene1, m_Mittellinie, m_Breite, m_StichlageWinkel);
    } else {
        // Points are relative to the start, so the one near (0,0) is the anchor. Which line it is
        // on has to be noted before the rails are overwritten.
        if (CFloatVect(m_Schiene0.GetAt(0)).IsNear(CFloatVect(), kAnkerToleranz)) {
            ref = 0;
        } else if (CFloatVect(m_Mittellinie.GetAt(0)).IsNear(CFloatVect(), kAnkerToleranz)) {
            ref = 2;
        }
        dAlt = CFloatVect(m_Schiene1.GetAt(0)) - m_Schiene0.GetAt(0);
        const CFloatVect t = CFloatVect(m_Schiene1.GetAt(1)) - m_Schiene1.GetAt(0);
        // The sign tells on which side of the running direction the old rung pointed. For t =
        // (10,0) and dAlt = (0,20) it is 200 and the rails are filled in order; for dAlt = (0,-20)
        // it is -200 and they are passed exchanged, so each keeps its side.
        const double c = double(t.x) * dAlt.y - double(t.y) * dAlt.x;
        if (c < 0) {
            SchienenAusMittellinie(m_Schiene1, m_Schiene0, m_Mittellinie, m_Breite,
                                   m_StichlageWinkel);
        } else {
            SchienenAusMittellinie(m_Schiene0, m_Schiene1, m_Mittellinie, m_Breite,
                                   m_StichlageWinkel);
        }
    }
    SchienenEntkreuzen(-1);
    if (ref >= 0) {
        CFloatVect p;
        if (ref == 0) {
            const CFloatVect dNeu = CFloatVect(m_Schiene1.GetAt(0)) - m_Schiene0.GetAt(0);
            // A first rung that now points against the old one means the rails have changed
            // places, so the first part is swapped back before the anchor is read.
            if (std::fabs(dNeu.GetAngleTo(dAlt)) > 90.0) {
                SchienenTauschen(GetTeilEnde(0));
            }
            p = m_Schiene0.GetAt(0);
        } else if (Markiert(m_Mittellinie.GetAt(0))) {
            p = m_Mittellinie.GetAt(0);
        }
        // The anchor has moved away from (0,0). Re-anchoring takes the shift into the start point;
        // a zero p needs no move.
        if (!IstNull(p)) {
            VerankereNeu(p);
        }
    }
    // Done after the shift, because the end offset must be taken from the final relative
    // coordinates. The first anchored point counts, with Schiene0 before Schiene1 and the centre.
    for (int i = 0; i < n; ++i) {
        bool gefunden = false;
        for (const CSFloatVectArray* linie : {&m_Schiene0, &m_Schiene1, &m_Mittellinie}) {
            if ((linie->GetAt(i).kind & SegmentPunkt::Endanker) != 0) {
                SetEndOffset(linie->GetAt(i));
                gefunden = true;
                break;
            }
        }
        if (gefunden) {
            break;
        }
    }
    return 1;
}

void CSegmentObject::VerankereNeu(CFloatVect p, BOOL keepFirstStitch) {
    MoveBy(p);
    // FALSE matters here: with keepFirst set, MoveLinien could call CalcRailsFromMittelLinie,
    // which itself calls this method.
    MoveLinien(p, FALSE);
    MoveTeilungslinien(p);
    MoveStiche(p, keepFirstStitch);
}

// Subtracts the offset from the points of all three lines. With keepFirst the first point gets it
// back, so it alone stays at its relative position while the rest shifts.
void CSegmentObject::MoveLinien(CFloatVect offset, BOOL keepFirst) {
    const int n = m_Schiene0.GetSize();
    for (int i = 0; i < n; ++i) {
        for (CSFloatVectArray* linie : {&m_Schiene0, &m_Schiene1, &m_Mittellinie}) {
            CSFloatVect& p = linie->ElementAt(i);
            p.AssignVect(p - offset);
        }
    }
    if (!keepFirst || n == 0) {
        return;
    }
    CSFloatVect& mitte = m_Mittellinie.ElementAt(0);
    if (Markiert(mitte)) {
        mitte.AssignVect(mitte + offset);
        // The moved first centre point changes the course of the line, so the rails are computed
        // again and the bounds widened to take them in.
        if (m_Mittellinie.GetSize() >= 2) {
            CalcRailsFromMittelLinie();
            for (int i = 0; i < m_Schiene0.GetSize(); ++i) {
                ExtendBounds(m_Schiene0.GetAt(i));
                ExtendBounds(m_Schiene1.GetAt(i));
                ExtendBounds(m_Mittellinie.GetAt(i));
            }
        }
    } else {
        // Without a mark the first Schiene0 point is the one kept. The centre point is then set to
        // the middle of the new first rung.
        CSFloatVect& r0 = m_Schiene0.ElementAt(0);
        r0.AssignVect(r0 + offset);
        const CSFloatVect r1 = m_Schiene1.GetAt(0);
        m_Mittellinie.SetAt(0, CSFloatVect((CFloatVect(r0) + r1) * 0.5, r0.kind));
    }
    // The first rung has changed against the second, so the pairing is checked from index 0.
    SchienenEntkreuzen(0);
}

void CSegmentObject::SetMittelLinienModus() {
    const int n = m_Schiene0.GetSize();
    bool geaendert = false;
    for (int i = 0; i < m_Mittellinie.GetSize(); ++i) {
        CSFloatVect& p = m_Mittellinie.ElementAt(i);
        if (!Markiert(p)) {
            p.kind |= SegmentPunkt::Mittelmarke;
            geaendert = true;
        }
    }
    // Without an index there is no mean to take: the width stays.
    if (n > 0) {
        // The width becomes the mean rung length, cut to an integer: 40, 41 and 43 give 41. It
        // must be taken before the rails are recomputed, since that replaces the rungs being
        // measured.
        double summe = 0.0;
        for (int i = 0; i < n; ++i) {
            summe += (CFloatVect(m_Schiene0.GetAt(i)) - m_Schiene1.GetAt(i)).GetLength();
        }
        m_Breite = int16_t(std::trunc(summe / n));
    }
    if (geaendert) {
        CalcRailsFromMittelLinie();
        SetModified(1);
        Markiere();
    }
}

void CSegmentObject::ClearMittelLinienMarken(CDatenBaustein* block) {
    bool geaendert = false;
    const int letzter = m_Mittellinie.GetSize() - 1;
    for (int i = 0; i <= letzter; ++i) {
        CSFloatVect& mitte = m_Mittellinie.ElementAt(i);
        if (!Markiert(mitte)) {
            continue;
        }
        mitte.kind &= uint16_t(~SegmentPunkt::Mittelmarke);
        geaendert = true;
        // Without the mark the start belongs to the first Schiene0 point, so the object is
        // re-anchored there and that point comes to lie at (0,0).
        if (i == 0 && !IstNull(m_Schiene0.GetAt(0))) {
            VerankereNeu(m_Schiene0.GetAt(0));
        }
        CSFloatVect& m = m_Mittellinie.ElementAt(i);
        // A centre point can no longer carry the end anchor once it is unmarked, so the anchor
        // passes to Schiene1 and is cleared on the other two lines.
        if (i == letzter && (m.kind & SegmentPunkt::Endanker) != 0) {
            m.kind &= uint16_t(~SegmentPunkt::Endanker);
            m_Schiene0.ElementAt(i).kind &= uint16_t(~SegmentPunkt::Endanker);
            CSFloatVect& r1 = m_Schiene1.ElementAt(i);
            r1.kind |= SegmentPunkt::Endanker;
            SetEndOffset(r1);
        }
    }
    if (geaendert) {
        SetModified(1);
        Markiere();
        // The stitches are computed once, after the last mark is gone.
        CalcStiche(block, 1, CFloatVect());
    }
}
