// Kinks of the area-underlay rows: where a course bends sharply, the straight
// rows laid across it fan out on the outside of the bend and crowd or cross
// on the inside. A pair of neighbouring rows is a kink pair when the rows
// cross, when their lines meet within one of them, when they turn against
// each other, or when their distance at one end exceeds k times that at the
// other (k from "Sonderbehandlung bei Knick"); runs of kink pairs in one
// direction are the kinks.

#include <algorithm>
#include <cmath>

#include "geometry/CurveSections.h"
#include "geometry/FloatLine.h"
#include "plenmora/complexfill/ULKnicke.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

// k = kKnickZaehler / ULFlaecheEckenSonder - kKnickAbzug: 11 for the default
// 100 percent.
constexpr double kKnickZaehler = 1800.0;
// At 200 percent k is 1800 / 200 - 7 = 2, so a larger setting marks more pairs as kinks. From
// about 257 percent on k is no longer positive and SucheULKnickLaeufe returns without searching.
constexpr double kKnickAbzug = 7.0;
// A kink turns by at least this; rows turned by more than kMaxFaecher
// degrees against each other are narrowed.
constexpr double kMinKnickWinkel = 40.0;
constexpr double kMaxFaecher = 90.0;
// The bends of curved segments are read with this curvature ratio; their
// turn in radians becomes degrees.
constexpr double kBogenVerhaeltnis = 2.0;
constexpr double kGradProBogen = 57.29577951307855;
// Corner positions within this are one corner.
constexpr double kGleicheEcke = 0.01;

using CZeilen = CSubBlockZeilenListe;

// Positions carry no order of their own, so overlap tests compare these indices. Each call walks
// the list from its head. A position that is not in the list gives -1, which compares as lying
// before the first row.
int ZeilenIndex(const CZeilen& zeilen, POSITION p) {
    int i = 0;
    for (POSITION pos = zeilen.GetHeadPosition(); pos != nullptr; ++i) {
        if (pos == p) {
            return i;
        }
        zeilen.GetNext(pos);
    }
    return -1;
}

CFloatVect Richtung(const CSubBlockZeile& z) {
    return z.m_Punkt2 - z.m_Punkt1;
}

// The sign is dropped, so this tells how far two directions differ but not which way they turn.
// Callers that need the sense of the turn test Cross as well.
double Winkel(const CFloatVect& a, const CFloatVect& b) {
    return std::fabs(a.GetAngleTo(b));
}

// The row end on the corner's side.
const CSplinePos& EckSeite(const CSubBlockZeile& z, bool zweite) {
    return zweite ? z.m_Pos2 : z.m_Pos1;
}
// The same choice for the rows as laid, which SucheTeilung searches. Both overloads return a
// reference into the row, valid only as long as that row exists.
const CSplinePos& EckSeite(const CULReihe& z, bool zweite) {
    return zweite ? z.m_Pos2 : z.m_Pos1;
}

// GetPrev and GetNext move the local copy of the position; the row they return is not needed.
// Stepping past either end of the list gives null, which callers take as the end of their walk.
POSITION Nachbar(const CZeilen& zeilen, POSITION p, bool zumKopf) {
    if (p == nullptr) {
        return nullptr;
    }
    if (zumKopf) {
        zeilen.GetPrev(p);
    } else {
        zeilen.GetNext(p);
    }
    return p;
}

// The distance of the two rows at one end: from cur's end to prev's line
// where its foot falls on prev, else from prev's end to cur's line.
double EndAbstand(const CFloatLine& lp, const CFloatLine& lc, const CFloatVect& endeCur,
                  const CFloatVect& endePrev) {
    return lp.IsFootOnSegment(endeCur) ? lp.GetDistanceToLine(endeCur)
                                       : lc.GetDistanceToLine(endePrev);
}

// Whether prev and cur form a kink pair, with its direction (+1 wider at the
// first ends, -1 at the second, 0 only crossing).
bool IstKnickPaar(const CSubBlockZeile& prev, const CSubBlockZeile& cur, double k, int& richtung) {
    const CFloatLine lp(prev.m_Punkt1, prev.m_Punkt2);
    const CFloatLine lc(cur.m_Punkt1, cur.m_Punkt2);
    richtung = 0;
    // Rows that really cross count as a kink at any spacing, and richtung stays 0 unless the
    // distances below set it.
    bool knick = lc.IntersectsSegment(lp.A, lp.B);
    bool gefunden = false;
    // Here both rows are taken as endless lines. If they have no common point, only the distance
    // ratio below can still make the pair a kink.
    const CFloatVect X = lc.IntersectLines(lp.A, lp.B, &gefunden);
    if (gefunden) {
        auto auf = [&X](const CFloatLine& l) {
            // A point lies on a segment when its distances to both ends add up to the segment's
            // length. On a row of length 10, distances 3 and 7 give 10 and pass, while 12 and 2
            // give 14 and fail. The 1e-3 absorbs rounding.
            return std::fabs((X - l.A).GetLength() + (X - l.B).GetLength() - l.GetLength()) < 1e-3;
        };
        if (auf(lc) || auf(lp)) {
            knick = true;
        }
        // c and p tell whether the meeting point is nearer to the first end of cur and of prev. If
        // the answers differ, the lines meet past the first end of one row but past the second end
        // of the other, so the rows are turned against each other.
        const bool c = (X - lc.B).GetLength() > (X - lc.A).GetLength();
        const bool p = (X - lp.B).GetLength() > (X - lp.A).GetLength();
        if (c != p) {
            knick = true;
        }
    }
    const double d1 = EndAbstand(lp, lc, cur.m_Punkt1, prev.m_Punkt1);
    const double d2 = EndAbstand(lp, lc, cur.m_Punkt2, prev.m_Punkt2);
    // With k = 11, distances 12 and 1 give +1 because 12 > 11, and distances 1 and 12 give -1
    // because 1 < 12 / 11. Multiplying by k instead of dividing the distances keeps a zero
    // distance at one end harmless.
    if (d1 > k * d2) {
        knick = true;
        richtung = 1;
    }
    if (d1 < d2 / k) {
        knick = true;
        richtung = -1;
    }
    return knick;
}

}  // namespace

// Walks the rows pairwise and appends one new CULKnick per run to knicke, with just the first and
// last row filled in. The corner and its side are worked out later by AnalysiereULKnick. The
// caller's list has to delete the entries.
void CCxOutlineParameter::SucheULKnickLaeufe(CSubBlockOutl* block, CULKnickListe& knicke) const {
    const double b = m_ULFlaecheEckenSonder;
    // Zero switches the kink treatment off, and it must be caught before the division that gives
    // k.
    if (b == 0.0) {
        return;
    }
    const double k = kKnickZaehler / b - kKnickAbzug;
    if (k <= 0.0) {
        return;
    }
    CSubBlockZeilenListe& zeilen = block->m_Zeilen;
    POSITION pos = zeilen.GetHeadPosition();
    if (pos == nullptr) {
        return;
    }
    POSITION prevPos = pos;
    const CSubBlockZeile* prev = zeilen.GetNext(pos);
    bool offen = false;
    POSITION erste = nullptr;
    POSITION letzte = nullptr;
    int laufRichtung = 0;
    while (pos != nullptr) {
        const POSITION curPos = pos;
        const CSubBlockZeile* cur = zeilen.GetNext(pos);
        int richtung = 0;
        const bool knick = IstKnickPaar(*prev, *cur, k, richtung);
        // A change of direction ends the run even though the pair itself is a kink. The same pair
        // then opens the next run at prevPos, so the two runs share a row. With directions +1, 0,
        // -1 over rows 0 to 3, the first run covers rows 0 to 2 and the next begins at row 2.
        if (offen && (!knick || richtung * laufRichtung < 0 || pos == nullptr)) {
            auto* kn = new CULKnick;
            kn->m_ErsteReihe = erste;
            kn->m_LetzteReihe = letzte;
            knicke.AddTail(kn);
            offen = false;
            laufRichtung = 0;
        }
        if (knick) {
            if (!offen) {
                offen = true;
                erste = prevPos;
            }
            letzte = curPos;
            // A pair that merely crosses has direction 0 and must not overwrite the run's
            // direction, or a later change of sign would go unnoticed.
            if (richtung != 0) {
                laufRichtung = richtung;
            }
        }
        prev = cur;
        prevPos = curPos;
    }
}

namespace {

// The clamped move by ds (negative: backwards).
CSplinePos VerschiebeULPos(const CSpline& spline, const CCurveElement& kurve, const CSplinePos& pos,
                           double ds) {
    const double s0 = spline.GetLengthAtPos(pos);
    double s1 = spline.AddLength(s0, ds);
    // The nodes bound the two long sides of the course: the forward side runs from the first node
    // to the last, the backward side from the last to the first. With fewer than two nodes the
    // move is not clamped.
    const int n = kurve.m_Nodes.GetSize();
    if (n >= 2) {
        const CCurveNode a = kurve.m_Nodes.GetAt(0);
        const CCurveNode b = kurve.m_Nodes.GetAt(n - 1);
        const bool vor = ds > 0.0;
        // A move that starts on the forward side may not leave it. If that side spans lengths 0 to
        // 100, a move of 20 from 90 would reach 110 and is stopped at 100; a backward move stops
        // at the first node instead.
        if (spline.IsLengthBetween(s0, a.m_dForward, b.m_dForward) &&
            !spline.IsLengthBetween(s1, a.m_dForward, b.m_dForward)) {
            s1 = vor ? b.m_dForward : a.m_dForward;
        }
        // On the backward side the nodes come in the opposite order, so a forward move stops at
        // the first node and a backward move at the last.
        if (spline.IsLengthBetween(s0, b.m_dBackward, a.m_dBackward) &&
            !spline.IsLengthBetween(s1, b.m_dBackward, a.m_dBackward)) {
            s1 = vor ? a.m_dBackward : b.m_dBackward;
        }
    }
    CSplinePos r = spline.GetPos(s1);
    // The new position is made from a length alone, so the tag of the start is carried over by
    // hand.
    r.tag = pos.tag;
    return r;
}

}  // namespace

// The absolute value makes the function, not the sign of abstand, decide the direction. The same
// holds for VerschiebeULPosVor.
CSplinePos VerschiebeULPosZurueck(const CSpline& spline, const CCurveElement& kurve,
                                  const CSplinePos& pos, double abstand) {
    return VerschiebeULPos(spline, kurve, pos, -std::fabs(abstand));
}

CSplinePos VerschiebeULPosVor(const CSpline& spline, const CCurveElement& kurve,
                              const CSplinePos& pos, double abstand) {
    return VerschiebeULPos(spline, kurve, pos, std::fabs(abstand));
}

// Turns a run of kink pairs into a kink with a corner, or returns false. The steps are: guess the
// corner's side from the run's outer rows, find the sharpest bend near them, fit the row range to
// that bend, and check the turn. The result is reset first and filled only on success, so after
// false it holds null rows and a corner with segment -1.
bool CCxOutlineParameter::AnalysiereULKnick(CSubBlockOutl* block, POSITION erste, POSITION letzte,
                                            bool /*vorwaerts*/, CULKnick& knick) const {
    knick.m_ErsteReihe = nullptr;
    knick.m_LetzteReihe = nullptr;
    knick.m_Ecke = CSplinePos(0.0, -1, 0);
    knick.m_bZweiteSeite = 0;
    const CZeilen& zeilen = block->m_Zeilen;
    const CCurveElement& E = *block->m_pKurve;
    const CSpline& R = E.m_ThirdSpline;
    const bool vor = block->m_ZeilenRichtung >= 0;
    // From here on erste and letzte follow the block's row direction instead of the list order.
    // The end of the method swaps them back, since a kink stores its rows in list order.
    if (!vor) {
        std::swap(erste, letzte);
    }
    const CSubBlockZeile& m = *zeilen.GetAt(erste);
    const CSubBlockZeile& o = *zeilen.GetAt(letzte);
    bool schneiden = false;
    CFloatLine(m.m_Punkt1, m.m_Punkt2).IntersectLines(o.m_Punkt1, o.m_Punkt2, &schneiden);
    // Rows whose lines have no common point do not fan, so there is no corner to look for.
    if (!schneiden) {
        return false;
    }
    // At least one end of the last row must lie on the contour between the two ends of the first
    // row; otherwise the two rows do not belong to one bend.
    const bool o1 = R.IsPosBetween(o.m_Pos1, m.m_Pos1, m.m_Pos2);
    const bool o2 = R.IsPosBetween(o.m_Pos2, m.m_Pos1, m.m_Pos2);
    if (!o1 && !o2) {
        return false;
    }
    const bool zweite = (m.m_Punkt1 - m.m_Punkt2).Cross(o.m_Punkt1 - o.m_Punkt2) < 0.0;
    // r and q are to be the corner-side ends in contour order. The contour passes the second ends
    // in the reverse of the order in which it passes the first ends, so the roles of m and o
    // change with the side.
    CSplinePos r = zweite ? o.m_Pos2 : m.m_Pos1;
    CSplinePos q = zweite ? m.m_Pos2 : o.m_Pos1;
    if (!(o1 && o2)) {
        std::swap(r, q);
    }
    // The mean row length sets how far to look. Rows of 40 and 60 give w = 50, so the corner is
    // searched up to 50 to either side of the midpoint, less where the move is clamped at a node.
    const double w = (Richtung(m).GetLength() + Richtung(o).GetLength()) * 0.5;
    const CSplinePos mitte = R.GetMidPos(r, q);
    const CSplinePos r1 = VerschiebeULPosZurueck(R, E, mitte, w);
    const CSplinePos q1 = VerschiebeULPosVor(R, E, mitte, w);
    // The sharpest joint of the contour that turns towards the region.
    double besterWinkel = 0.0;
    CSplinePos p(0.0, -1, 0);
    for (int j = 0; j < R.GetSegmentCount(); ++j) {
        const CSplinePos fuge(0.0, j, 0);
        if (!R.IsPosBetween(fuge, r1, q1)) {
            continue;
        }
        const CFloatVect ein = R.GetSegmentEndTangent(j);
        const CFloatVect aus = R.GetSegmentStartTangent(j);
        if (ein.Cross(aus) < 0.0) {
            continue;
        }
        const double a = Winkel(ein, aus);
        // The strict comparison keeps the first of equally sharp joints, and a joint without any
        // turn is never chosen.
        if (a > besterWinkel) {
            besterWinkel = a;
            p = fuge;
        }
    }
    // Bends inside curved segments compete by their signed turn, so only
    // those turning towards the region can win; straight stretches have none.
    bool krumm = false;
    // The contour is closed, so the segment index wraps round with the modulo; n ends the walk
    // after one full round. The first curved segment is enough to stop.
    for (int j = r1.segment, n = 0; j >= 0 && n < R.GetSegmentCount() && !krumm;
         j = (j + 1) % R.GetSegmentCount(), ++n) {
        krumm = !R.IsSegmentStraight(j);
        if (j == q1.segment) {
            break;
        }
    }
    if (krumm) {
        CObList boegen;
        FindCurveSections(R, boegen, kBogenVerhaeltnis, r1.segment, q1.segment);
        for (POSITION bp = boegen.GetHeadPosition(); bp != nullptr;) {
            const auto* bogen = static_cast<const CCurveSection*>(boegen.GetNext(bp));
            const CSplinePos pos = bogen->GetPos();
            const double a = bogen->m_dTurn * kGradProBogen;
            // A bend of 1 radian counts as about 57.3 degrees and beats a joint of 50. A bend that
            // turns away has a negative value and cannot exceed besterWinkel, which starts at 0.
            if (pos.segment >= 0 && R.IsPosBetween(pos, r1, q1) && a > besterWinkel) {
                besterWinkel = a;
                p = pos;
            }
        }
        // The sections found belong to this method. The corner was copied into p, so it outlives
        // them.
        DeleteCurveSections(boegen);
    }
    if (p.segment < 0) {
        return false;
    }
    // The window is laid again, now round the corner itself rather than round the midpoint between
    // the row ends. It limits the widening below and serves to measure the turn at the end.
    r = VerschiebeULPosZurueck(R, E, p, w);
    q = VerschiebeULPosVor(R, E, p, w);

    // Widen the run outward on both sides while the rows' corner ends stay
    // near the corner.
    auto erweitere = [&](POSITION start, bool zumKopf, bool ersteSeite, POSITION& grenze) {
        // The result is the first row whose corner end has left the window, or the list's last row
        // on that side. grenze is the row after the last one whose end is not yet on its own side
        // of the corner. If row 0 ends beyond the corner, row 1 on its own side and row 2 outside
        // the window, the result is row 2 and grenze is row 1.
        POSITION ergebnis = start;
        grenze = start;
        for (POSITION W = start; W != nullptr;) {
            const CSplinePos& ende = EckSeite(*zeilen.GetAt(W), zweite);
            if (!R.IsPosBetween(ende, r, q)) {
                break;
            }
            const POSITION naechste = Nachbar(zeilen, W, zumKopf);
            ergebnis = naechste != nullptr ? naechste : W;
            // The first row's own side is the stretch before the corner when the corner lies on
            // the first ends, and the stretch after it when it lies on the second ends. For the
            // last row it is the other way round.
            const bool aufSeite =
                ersteSeite == zweite ? R.IsPosBetween(ende, p, q) : R.IsPosBetween(ende, r, p);
            if (!aufSeite) {
                grenze = ergebnis;
            }
            W = naechste;
        }
        return ergebnis;
    };
    POSITION grenzeErste = nullptr;
    POSITION grenzeLetzte = nullptr;
    POSITION F = erweitere(erste, vor, true, grenzeErste);
    POSITION L = erweitere(letzte, !vor, false, grenzeLetzte);
    // Narrow rows fanned beyond a right angle against the corner's
    // cross-section.
    if (Winkel(Richtung(*zeilen.GetAt(F)), Richtung(*zeilen.GetAt(L))) > kMaxFaecher) {
        double aEnde = -1.0;
        double bEnde = -1.0;
        int index = -1;
        uint8_t seite = 0;
        if (E.GetLageAmPunkt(R.GetLengthAtPos(p), false, GetULZeilenAbstand(), aEnde, bEnde, index,
                             seite) &&
            aEnde >= 0.0 && bEnde >= 0.0) {
            const CFloatVect ref = R.GetPoint(bEnde, -1) - R.GetPoint(aEnde, -1);
            // Each pass moves one of the two rows inward by one, so the row count bounds the loop.
            for (INT_PTR i = 0; i <= zeilen.GetCount(); ++i) {
                if (Winkel(Richtung(*zeilen.GetAt(F)), Richtung(*zeilen.GetAt(L))) <= kMaxFaecher) {
                    break;
                }
                // Neither row may move further in than its grenze, or its corner end would no
                // longer lie on its own side of the corner. When both have arrived, the fan stays
                // wider than 90 degrees.
                const bool fAm = F == grenzeErste;
                const bool lAm = L == grenzeLetzte;
                if (fAm && lAm) {
                    break;
                }
                const double gF = Winkel(ref, Richtung(*zeilen.GetAt(F)));
                const double gL = Winkel(ref, Richtung(*zeilen.GetAt(L)));
                // The row turned further from the cross-section gives way: with 30 degrees for F
                // and 55 for L, L moves. A tie moves F, and a row already at its grenze leaves the
                // move to the other. bewegt is a reference, so assigning to it changes F or L
                // itself.
                POSITION& bewegt = (fAm || (!lAm && gL > gF)) ? L : F;
                // Inward means towards the head for L and towards the tail for F when the block
                // runs in list order, and the reverse otherwise. Comparing addresses tells which
                // variable was picked even if both hold the same position.
                const bool zumKopf = (&bewegt == &L) == vor;
                const POSITION n = Nachbar(zeilen, bewegt, zumKopf);
                if (n == nullptr) {
                    break;
                }
                bewegt = n;
            }
        }
    }
    // A corner the course turns round by at least 40 degrees, between the
    // corner ends of the run's rows.
    const CFloatVect P = R.GetPointAtPos(p);
    const CFloatVect Rp = R.GetPointAtPos(r);
    const CFloatVect Qp = R.GetPointAtPos(q);
    const CSplinePos& eF = EckSeite(*zeilen.GetAt(F), zweite);
    const CSplinePos& eL = EckSeite(*zeilen.GetAt(L), zweite);
    // The contour is closed, so both orders of the two ends are possible. The shorter way round is
    // taken as the stretch the kink covers.
    const bool vonF = R.GetDistanceBetweenPos(eF, eL, 1) <= R.GetDistanceBetweenPos(eL, eF, 1);
    // The turn is measured between the chords r to p and p to q, so a rounded corner counts with
    // its whole bend. Chords (10, 0) and (10, 10) turn by 45 degrees and pass, (10, 0) and (10, 8)
    // by about 38.7 and fail. A chord of length zero gives a zero cross product and is rejected
    // too.
    if ((P - Rp).Cross(Qp - P) <= 0.0 || Winkel(P - Rp, Qp - P) < kMinKnickWinkel ||
        !(vonF ? R.IsPosBetween(p, eF, eL) : R.IsPosBetween(p, eL, eF))) {
        return false;
    }
    knick.m_ErsteReihe = vor ? F : L;
    knick.m_LetzteReihe = vor ? L : F;
    knick.m_Ecke = p;
    knick.m_bZweiteSeite = zweite ? 1 : 0;
    return true;
}

namespace {

// The corner-side end positions of a kink's first and last row, in row
// order for the block's direction.
void KnickEnden(const CZeilen& zeilen, const CULKnick& k, bool vor, CSplinePos& a, CSplinePos& b) {
    // Both rows of the kink must still be in the block's list, since their positions are used
    // unchecked.
    a = EckSeite(*zeilen.GetAt(k.m_ErsteReihe), k.m_bZweiteSeite != 0);
    b = EckSeite(*zeilen.GetAt(k.m_LetzteReihe), k.m_bZweiteSeite != 0);
    if (!vor) {
        std::swap(a, b);
    }
}

// Measured between the corner ends of the kink's own rows, not over the search window of
// AnalysiereULKnick. BereinigeULKnicke uses it as the kink's weight when two kinks compete for
// rows.
double DrehWinkel(const CSpline& R, const CZeilen& zeilen, const CULKnick& k, bool vor) {
    CSplinePos a;
    CSplinePos b;
    KnickEnden(zeilen, k, vor, a, b);
    const CFloatVect P = R.GetPointAtPos(k.m_Ecke);
    return Winkel(P - R.GetPointAtPos(a), R.GetPointAtPos(b) - P);
}

// The split row between two kinks: the row of the rows as laid whose corner
// end lies nearest to M, found again among the block's rows from von to bis;
// else the block's row with its corner end between E and D nearest to the
// nearer of the two.
POSITION SucheTeilung(const CSpline& R, const CZeilen& zeilen, const CULReihenListe& arbeit,
                      POSITION von, POSITION bis, const CSplinePos& M, const CSplinePos& E,
                      const CSplinePos& D, bool zweite) {
    double best = 1e9;
    const CULReihe* Rr = nullptr;
    for (POSITION pos = arbeit.GetHeadPosition(); pos != nullptr;) {
        const CULReihe* z = arbeit.GetNext(pos);
        const CSplinePos& e = EckSeite(*z, zweite);
        if (e.segment < 0) {
            // A row without a valid corner-side position cannot be compared along the contour.
            continue;
        }
        const double d = R.GetShortestDistanceBetweenPos(e, M);
        if (d < best) {
            best = d;
            Rr = z;
        }
    }
    if (Rr == nullptr) {
        return nullptr;
    }
    POSITION S = nullptr;
    for (POSITION pos = von; pos != nullptr && S == nullptr;) {
        // GetNext moves pos on before the row is looked at, so the row's own position is kept in
        // hier. Testing it against bis after the comparison includes the last row in the search.
        const POSITION hier = pos;
        if (zeilen.GetNext(pos)->m_ZeilenNr == Rr->m_Nr) {
            S = hier;
        }
        if (hier == bis) {
            break;
        }
    }
    // The row as laid may have no counterpart with its number in this range. The caller treats
    // null as a failed split and drops the later kink.
    if (S == nullptr) {
        return nullptr;
    }
    const CSplinePos& eS = EckSeite(*zeilen.GetAt(S), zweite);
    if (R.IsPosBetween(eS, E, D)) {
        return S;
    }
    const CSplinePos& Z =
        R.GetDistanceBetweenPos(eS, D, 1) > R.GetDistanceBetweenPos(E, eS, 1) ? E : D;
    best = 1e9;
    POSITION teil = nullptr;
    for (POSITION pos = von; pos != nullptr;) {
        const POSITION hier = pos;
        const CSplinePos& e = EckSeite(*zeilen.GetNext(pos), zweite);
        if (e.segment >= 0 && R.IsPosBetween(e, E, D)) {
            const double d = R.GetShortestDistanceBetweenPos(e, Z);
            if (d < best) {
                best = d;
                teil = hier;
            }
        }
        if (hier == bis) {
            break;
        }
    }
    return teil;
}

}  // namespace

// Leaves kinks that share at most one row with their neighbour, which ErneuereULKnickReihen
// depends on because it deletes the rows between a kink's ends. The first pass joins kinks at the
// same corner, the second divides what still overlaps. Kinks are expected in row order, as each is
// compared with the last one kept. Dropped kinks are deleted here.
void CCxOutlineParameter::BereinigeULKnicke(CSubBlockOutl* block, CULReihenListe& arbeit,
                                            CULKnickListe& knicke) const {
    const CZeilen& zeilen = block->m_Zeilen;
    const CSpline& R = *block->m_pKurve->m_pFirstRail;
    const bool vor = block->m_ZeilenRichtung >= 0;
    // Kinks round one corner on one side whose ranges overlap are one kink.
    CULKnick* vorher = nullptr;
    for (POSITION pos = knicke.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CULKnick* k = knicke.GetNext(pos);
        if (vorher != nullptr && k->m_Ecke.segment == vorher->m_Ecke.segment &&
            k->m_Ecke.tag == vorher->m_Ecke.tag &&
            std::fabs(k->m_Ecke.t - vorher->m_Ecke.t) <= kGleicheEcke &&
            k->m_bZweiteSeite == vorher->m_bZweiteSeite &&
            ZeilenIndex(zeilen, k->m_ErsteReihe) < ZeilenIndex(zeilen, vorher->m_LetzteReihe)) {
            // Only the end can grow: rows 3 to 9 and 7 to 12 become 3 to 12, while 5 to 8 vanishes
            // into 3 to 9. vorher stays the same, so a third kink at this corner can join as well.
            if (ZeilenIndex(zeilen, k->m_LetzteReihe) >
                ZeilenIndex(zeilen, vorher->m_LetzteReihe)) {
                vorher->m_LetzteReihe = k->m_LetzteReihe;
            }
            knicke.RemoveAt(hier);
            delete k;
            continue;
        }
        vorher = k;
    }
    // Overlapping neighbours share a split row, or the later one goes.
    vorher = nullptr;
    for (POSITION pos = knicke.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CULKnick* K = knicke.GetNext(pos);
        CULKnick* V = vorher;
        // Sharing a single row is no overlap, since a rebuilding keeps the first and last row of
        // its kink.
        if (V == nullptr ||
            ZeilenIndex(zeilen, K->m_ErsteReihe) >= ZeilenIndex(zeilen, V->m_LetzteReihe)) {
            vorher = K;
            continue;
        }
        const double aV = DrehWinkel(R, zeilen, *V, vor);
        const double aK = DrehWinkel(R, zeilen, *K, vor);
        POSITION teil = nullptr;
        bool schwacherV = false;
        if (K->m_bZweiteSeite == V->m_bZweiteSeite) {
            const bool zweite = K->m_bZweiteSeite != 0;
            // Along the first ends the contour meets the earlier kink first, along the second ends
            // the later one. A block running against the list order reverses this once more. E
            // must come before D because the distance between them is measured forwards.
            bool vZuerst = !zweite;
            if (!vor) {
                vZuerst = !vZuerst;
            }
            const CSplinePos& E = vZuerst ? V->m_Ecke : K->m_Ecke;
            const CSplinePos& D = vZuerst ? K->m_Ecke : V->m_Ecke;
            const double aE = vZuerst ? aV : aK;
            const double aD = vZuerst ? aK : aV;
            // The sharper kink gets the longer share. With turns of 60 at E and 30 at D and a
            // distance of 90, the split lies 60 from E. If neither turns, it lies in the middle.
            const double anteil = aE + aD > 0.0 ? aE / (aE + aD) : 0.5;
            const CSplinePos M = R.MovePos(E, R.GetDistanceBetweenPos(E, D, 1) * anteil);
            teil =
                SucheTeilung(R, zeilen, arbeit, V->m_ErsteReihe, K->m_LetzteReihe, M, E, D, zweite);
        } else {
            // The corners lie on opposite sides, so they cannot be compared along one stretch of
            // the contour. The weaker corner is first carried across to the stronger one's side as
            // P; on a tie K counts as the stronger.
            const bool kStark = aK >= aV;
            CULKnick* stark = kStark ? K : V;
            CULKnick* schwach = kStark ? V : K;
            schwacherV = kStark;
            const bool sz = schwach->m_bZweiteSeite != 0;
            CSplinePos e1;
            CSplinePos e2;
            KnickEnden(zeilen, *schwach, vor, e1, e2);
            POSITION Ra = nullptr;
            POSITION Rb = nullptr;
            double bestA = 1e9;
            double bestB = 1e9;
            // Finds the weaker kink's rows nearest to its corner, Ra before the corner and Rb
            // behind it on the contour. If neither exists, teil stays null and the later kink is
            // dropped.
            for (POSITION zp = schwach->m_ErsteReihe; zp != nullptr;) {
                const POSITION z = zp;
                const CSplinePos& e = EckSeite(*zeilen.GetNext(zp), sz);
                if (e.segment >= 0 && R.IsPosBetween(e, e1, schwach->m_Ecke)) {
                    const double d = R.GetDistanceBetweenPos(e, schwach->m_Ecke, 1);
                    if (d < bestA) {
                        bestA = d;
                        Ra = z;
                    }
                }
                if (e.segment >= 0 && R.IsPosBetween(e, schwach->m_Ecke, e2)) {
                    const double d = R.GetDistanceBetweenPos(schwach->m_Ecke, e, 1);
                    if (d < bestB) {
                        bestB = d;
                        Rb = z;
                    }
                }
                if (z == schwach->m_LetzteReihe) {
                    break;
                }
            }
            if (Ra != nullptr || Rb != nullptr) {
                if (Ra != nullptr && Rb != nullptr && sz) {
                    std::swap(Ra, Rb);
                }
                CSplinePos P(0.0, -1, 0);
                if (Ra != nullptr && Rb != nullptr) {
                    const CSubBlockZeile& a = *zeilen.GetAt(Ra);
                    const CSubBlockZeile& b = *zeilen.GetAt(Rb);
                    double aEnde = -1.0;
                    double bEnde = -1.0;
                    if (block->m_pKurve->InterpoliereLage(
                            R.GetLengthAtPos(stark->m_Ecke), R.GetLengthAtPos(a.m_Pos2),
                            R.GetLengthAtPos(a.m_Pos1), R.GetLengthAtPos(b.m_Pos2),
                            R.GetLengthAtPos(b.m_Pos1), false, GetULZeilenAbstand(), 0, 0, aEnde,
                            bEnde, nullptr) &&
                        aEnde >= 0.0 && bEnde >= 0.0) {
                        P = R.GetPos(sz ? aEnde : bEnde);
                    }
                }
                // Without a usable interpolation, the far end of a nearest row serves instead. sz
                // selects the end opposite the weaker corner, which is the stronger one's side.
                if (P.segment < 0) {
                    const CSubBlockZeile& z = *zeilen.GetAt(Ra != nullptr ? Ra : Rb);
                    P = sz ? z.m_Pos1 : z.m_Pos2;
                }
                bool f = sz;
                if (!vor) {
                    f = !f;
                }
                const bool y1Stark = (f && stark == V) || (!f && stark == K);
                const CSplinePos Y1 = y1Stark ? stark->m_Ecke : P;
                const CSplinePos Y2 = y1Stark ? P : stark->m_Ecke;
                // If the way back from Y1 to Y2 is shorter than the way forward, the two corners
                // lie in the wrong order and no row between them could separate the kinks.
                if (R.GetDistanceBetweenPos(Y1, Y2, -1) < R.GetDistanceBetweenPos(Y1, Y2, 1)) {
                    // The weaker kink goes.
                    if (schwacherV) {
                        // Only V's pointer is at hand, so its place in the list has to be looked
                        // up. vorher must move on to K, because V is deleted.
                        POSITION vp = knicke.Find(V);
                        if (vp != nullptr) {
                            knicke.RemoveAt(vp);
                        }
                        delete V;
                        vorher = K;
                    } else {
                        knicke.RemoveAt(hier);
                        delete K;
                    }
                    continue;
                }
                const double aS = stark == K ? aK : aV;
                const double aW = stark == K ? aV : aK;
                // The share belongs to whichever corner is Y1: turns of 80 for the stronger at Y1
                // and 40 for the weaker put the split at two thirds of the way.
                const double anteil = aS + aW > 0.0 ? (y1Stark ? aS : aW) / (aS + aW) : 0.5;
                const CSplinePos M = R.MovePos(Y1, R.GetDistanceBetweenPos(Y1, Y2, 1) * anteil);
                teil = SucheTeilung(R, zeilen, arbeit, V->m_ErsteReihe, K->m_LetzteReihe, M, Y1, Y2,
                                    stark->m_bZweiteSeite != 0);
            }
        }
        // Both kinks keep the split row as an end, so neither rebuilding deletes it and the row
        // positions held by the other stay valid.
        if (teil != nullptr) {
            V->m_LetzteReihe = teil;
            K->m_ErsteReihe = teil;
            vorher = K;
        } else {
            // vorher still points to V here, so the next kink is compared with V and not with the
            // deleted one.
            knicke.RemoveAt(hier);
            delete K;
        }
    }
}

// The order matters: all runs are found and analysed while the rows are still as laid, then
// overlaps are resolved, and only then are rows replaced. Rebuilding earlier would delete rows to
// which other kinks still hold positions.
void CCxOutlineParameter::BehandleULKnicke(CSubBlockOutl* block, CULReihenListe& arbeit,
                                           bool vorwaerts) {
    CULKnickListe laeufe;
    SucheULKnickLaeufe(block, laeufe);
    CULKnickListe knicke;
    for (POSITION pos = laeufe.GetHeadPosition(); pos != nullptr;) {
        const CULKnick* lauf = laeufe.GetNext(pos);
        CULKnick k;
        if (AnalysiereULKnick(block, lauf->m_ErsteReihe, lauf->m_LetzteReihe, vorwaerts, k)) {
            // k lives on the stack for one pass, so an accepted kink is copied to an object of its
            // own that the list can keep. Runs without a corner leave nothing behind.
            auto* neu = new CULKnick;
            neu->m_ErsteReihe = k.m_ErsteReihe;
            neu->m_LetzteReihe = k.m_LetzteReihe;
            neu->m_Ecke = k.m_Ecke;
            neu->m_bZweiteSeite = k.m_bZweiteSeite;
            knicke.AddTail(neu);
        }
    }
    // The runs can go now: the kinks hold positions in the block's row list, not in this one.
    laeufe.DeleteAll();
    BereinigeULKnicke(block, arbeit, knicke);
    for (POSITION pos = knicke.GetHeadPosition(); pos != nullptr;) {
        ErneuereULKnickReihen(block, vorwaerts, *knicke.GetNext(pos));
    }
    knicke.DeleteAll();
}
