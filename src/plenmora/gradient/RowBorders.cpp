// Borders that follow the row marks: for a kind-1 piece of an active border
// record, a polyline through the rows' target points (each row's mark moved
// by the gradient overlap and kept off the contours and the neighbouring
// marks), cut at the contours where the piece starts and ends and capped
// halfway to a neighbouring record. The band's travel then follows it.

#include "plenmora/gradient/RowBorders.h"

#include <algorithm>
#include <vector>

#include "geometry/ContourAnalysis.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/BorderSides.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// A point kind of the row border: a plain straight point.
constexpr uint16_t kZeilenPunkt = 0x0002;
// The kind of the ends of the border and of its caps.
constexpr uint16_t kEndPunkt = 9;
// Added to the kind of a first point rather than replacing it: a plain row point of kind 2 becomes
// 2 | 8 = 10.
constexpr uint16_t kAnfangsBit = 0x8;
// The border runs on this far beyond its last rows, to reach the contours.
constexpr double kVerlaengerung = 1000.0;
// A cap stays this far short of the middle between two records.
constexpr double kMitteAbstand = 0.01;
// A target keeps this far from a neighbouring mark's middle.
constexpr double kMarkenAbstand = 1.0;
// Serves as an open bound for row distances and as the start value when the smallest distance is
// searched; a cut this far away or farther is not taken.
constexpr double kFern = 1000000000.0;

// A negative segment marks a position that was not set, so its t must not be used.
bool Gesetzt(const CSplinePos& pos) {
    return pos.segment >= 0;
}

// One row of the border (a row hit).
struct CZeilenTreffer {
    // Borrowed from the row list, which must outlive the hits.
    const CHashZeile* zeile = nullptr;
    double markenAbstand = -1.0;
    CSplinePos aufKurve = kUngesetztePosition;
    // band, schnitt and the target below are the outcome of FindeZeilenTreffer: band says the
    // target falls between two rail hits, schnitt that it was pulled back onto the rail.
    uint8_t band = 0;
    uint8_t schnitt = 0;
    double zielAbstand = -1.0;
    CSplinePos konturPos = kUngesetztePosition;
};

// The values are filled in the order of the members, so a reordered struct needs this line changed
// too. The flags innen, andereSeite and jenseits are not carried over; SammleTreffer reads them
// from e before it stores the hit.
CZeilenTreffer AlsTreffer(const CHashZeile& row, const ZeilenTrefferErgebnis& e) {
    return CZeilenTreffer{&row, e.markenAbstand, e.aufKurve, e.band, e.schnitt, e.zielAbstand,
                          e.konturPos};
}

// The crossing on the target side of m and the one on the other side.
void ZeilenStueck(const CHashZeile& row, double m, int d, const CHashElement*& i,
                  const CHashElement*& h) {
    i = nullptr;
    h = nullptr;
    for (POSITION pos = row.m_Elemente.GetHeadPosition(); pos != nullptr;) {
        const CHashElement* e = row.m_Elemente.GetNext(pos);
        // Extra crossings do not bound the stretch around the mark.
        if (e->IsExtra()) {
            continue;
        }
        const double x = e->m_fAbstand;
        const bool unten = x < m;
        const bool oben = x > m;
        // With m at 50 and crossings at 10, 40, 70 and 90, direction 1 gives i = 40 and h = 70,
        // the other direction i = 70 and h = 40. A crossing exactly at m counts for neither side,
        // and a side without crossings stays null.
        if (d == 1) {
            if (unten && (i == nullptr || x > i->m_fAbstand)) {
                i = e;
            }
            if (oben && (h == nullptr || x < h->m_fAbstand)) {
                h = e;
            }
        } else {
            if (oben && (i == nullptr || x < i->m_fAbstand)) {
                i = e;
            }
            if (unten && (h == nullptr || x > h->m_fAbstand)) {
                h = e;
            }
        }
    }
}

// The target limited by the nearest other mark on the target side when that
// one belongs to an active record.
double BegrenzeZiel(const CHashZeile& row, const CHashMarke& mark, double t,
                    const CIntArray& active) {
    const double m = mark.m_dAbstand;
    const int d = mark.m_nRichtung;
    const CHashMarke* nearest = nullptr;
    for (POSITION pos = row.m_Marken.GetHeadPosition(); pos != nullptr;) {
        const CHashMarke* other = row.m_Marken.GetNext(pos);
        if (other == &mark) {
            continue;
        }
        const double x = other->m_dAbstand;
        if (d == 1 ? (x < m && (nearest == nullptr || x > nearest->m_dAbstand))
                   : (x > m && (nearest == nullptr || x < nearest->m_dAbstand))) {
            nearest = other;
        }
    }
    // Only the nearest mark is looked at. If its record is not active, the target stays unlimited
    // even when a farther mark belongs to an active one.
    if (nearest == nullptr || !active.Contains(nearest->m_nKey)) {
        return t;
    }
    // With m at 100, a neighbour at 90 and t at 92 in direction 1, the middle is 95 and the target
    // is held at 96. With the neighbour at 99 the middle plus the margin would be 100.5, so the
    // limit stops at the mark itself, 100.
    const double k = (nearest->m_dAbstand + m) / 2.0;
    return d == 1 ? std::max(t, std::min(k + kMarkenAbstand, m))
                  : std::min(t, std::max(k - kMarkenAbstand, m));
}

// The intersections of the row with a rail, by row distance.
struct RailHit {
    // Measured along the row, on the same scale as marks, crossings and targets, so these can be
    // compared directly.
    double x;
    CSplinePos pos;
};

// Of the hits with lo < x < hi (bounds included where asked), the one with
// the largest x (largest) or the smallest; null when none.
const RailHit* Waehle(const std::vector<RailHit>& hits, double lo, bool loIncl, double hi,
                      bool hiIncl, bool largest) {
    const RailHit* best = nullptr;
    for (const RailHit& h : hits) {
        const bool in = (loIncl ? h.x >= lo : h.x > lo) && (hiIncl ? h.x <= hi : h.x < hi);
        // Of equal distances the first hit stays.
        if (in && (best == nullptr || (largest ? h.x > best->x : h.x < best->x))) {
            best = &h;
        }
    }
    return best;
}

}  // namespace

// Finds where the row meets the piece and where its mark's target lies relative to the rails of
// the contour on the target side. The first pass takes only rows that meet the piece within its
// working pair; the later pass also takes rows beyond it, which may lengthen the border. The
// result is true only when one of band, schnitt, andereSeite or jenseits was set, so out may hold
// partial values after false.
bool FindeZeilenTreffer(const CHashZeile& row, const CSpline& pieceCurve, bool firstPass,
                        const CCurveList& curves, const CVerlaufsRand& rand,
                        const CVerlaufsRandStueck& piece, const COutlineParameter& parameter,
                        const CIntArray& active, ZeilenTrefferErgebnis& out) {
    // Callers reuse one result for many rows; without the reset, flags of the row before would
    // stay.
    out = ZeilenTrefferErgebnis();
    if (!piece.IstLinie1()) {
        return false;
    }
    const CHashMarke* mark = row.FindMarke(rand.m_nWert);
    const CSplinePos* quelle = piece.Paar(3);
    if (mark == nullptr || !Gesetzt(quelle[0]) || !Gesetzt(quelle[1])) {
        return false;
    }
    const double m = mark->m_dAbstand;
    // Direction 1 puts the target at smaller distances than the mark, the other direction at
    // larger ones. The choices of bounds below mirror each other for this reason.
    const int d = mark->m_nRichtung >= 0 ? 1 : -1;
    out.markenAbstand = m;
    const CFloatVect richtung = parameter.GetRichtung();

    CXSplineLineArray xs;
    row.Schneide(pieceCurve, richtung, xs);
    // There is no early exit: if the row meets the piece several times within the source pair, the
    // last of these places counts.
    for (int k = 0; k < xs.GetSize(); ++k) {
        const CSplinePos p = xs.GetAt(k).GetSplinePos();
        if (pieceCurve.IsPosBetweenDirected(p, quelle[0], quelle[1], piece.m_nRichtung)) {
            out.aufKurve = p;
            out.gefunden = 1;
        }
    }
    const CSplinePos* arbeit = piece.Paar(4);
    if (out.gefunden != 0 && Gesetzt(arbeit[0]) && Gesetzt(arbeit[1]) &&
        pieceCurve.IsPosBetweenDirected(out.aufKurve, arbeit[0], arbeit[1], piece.m_nRichtung)) {
        out.innen = 1;
    }
    // Rows outside the working pair are left to the second pass, which starts from the rows found
    // here.
    if (firstPass && out.innen == 0) {
        return false;
    }

    const CHashElement* i = nullptr;
    const CHashElement* h = nullptr;
    ZeilenStueck(row, m, d, i, h);
    // The two crossings must be partners, so that the mark lies inside one continuous stretch of
    // the row and not in a gap between two.
    if (i == nullptr || h == nullptr || row.GetPartner(i) != h) {
        return false;
    }
    const double ueberlapp = parameter.m_FVUeberlapp;
    // With the mark at 100 and an overlap of 5, the wanted target is 95 in direction 1 and 105
    // otherwise, before a neighbouring mark limits it.
    double t = BegrenzeZiel(row, *mark, d == 1 ? m - ueberlapp : m + ueberlapp, active);

    const CCurveElement* curve = curves.FindByNr(i->m_nKurve, false);
    if (curve == nullptr) {
        return false;
    }
    const CSpline& rail = *curve->m_pSecondRail;
    row.Schneide(rail, richtung, xs);
    std::vector<RailHit> hits;
    hits.reserve(size_t(xs.GetSize()));
    for (int k = 0; k < xs.GetSize(); ++k) {
        hits.push_back(RailHit{xs.GetAt(k).distance, xs.GetAt(k).GetSplinePos()});
    }
    const double pI = i->m_fAbstand;
    const double pH = h->m_fAbstand;
    // The rail hit nearest to the mark on the target side, strictly between the mark and crossing
    // i.
    const RailHit* l = d == 1 ? Waehle(hits, pI, false, m, false, true)
                              : Waehle(hits, m, false, pI, false, false);
    // The rail hit nearest to the mark on the other side, up to crossing h. A hit exactly at the
    // mark counts here and not for l, so it is used once.
    const RailHit* n = d == 1 ? Waehle(hits, m, true, pH, false, false)
                              : Waehle(hits, pH, false, m, true, true);

    const bool hole = curve->IsHole();
    const int16_t orientation = int16_t(curve->GetRichtung());
    const auto u = [&](double x) { return row.GetRichtung(x, richtung); };
    // The row's direction turned towards the target side. Since that side has the smaller
    // distances in direction 1, the direction is reversed there.
    const auto w = [&](double x) { return d == 1 ? u(x) * -1.0 : u(x); };
    const auto in = [&](const RailHit& r, const CFloatVect& v) {
        return rail.IsDirectionInside(r.pos, v, hole, orientation);
    };
    const auto outside = [&](const RailHit& r, const CFloatVect& v) {
        return rail.IsDirectionOutside(r.pos, v, hole, orientation);
    };

    if (out.innen != 0) {
        if (l != nullptr) {
            out.konturPos = l->pos;
            // The target would lie beyond the rail. With d 1, l at 97 and t at 95, a row that
            // leaves the contour at l gets its target pulled back to 97.
            if ((d == 1 ? l->x > t : l->x < t) && outside(*l, w(l->x))) {
                out.schnitt = 1;
                t = l->x;
            }
        } else if (n != nullptr && in(*n, w(n->x) * -1.0)) {
            // No rail lies between the mark and crossing i, so the mark may already stand outside
            // the rail; the target then moves back to the hit on the other side.
            out.andereSeite = 1;
            out.konturPos = n->pos;
            t = n->x;
        }
        if (out.schnitt == 0 && out.andereSeite == 0) {
            // The nearest hits below and above the target. It lies in the band when the row runs
            // inwards at the lower and outwards at the upper one. Both bounds are strict, so a hit
            // exactly at the target counts for neither.
            const RailHit* p = Waehle(hits, -kFern, false, t, false, true);
            const RailHit* q = Waehle(hits, t, false, kFern, false, false);
            if (p != nullptr && q != nullptr && in(*p, u(p->x)) && outside(*q, u(q->x))) {
                out.band = 1;
            }
        }
    } else if (l != nullptr) {
        // For a row outside the working pair, p is the next rail hit past l. Together they bound
        // the stretch the row crosses inside the rail.
        const RailHit* p = d == 1 ? Waehle(hits, pI, false, l->x, false, true)
                                  : Waehle(hits, l->x, false, pI, false, false);
        if (p != nullptr && in(*l, w(l->x)) && outside(*p, w(p->x))) {
            out.konturPos = p->pos;
            // With d 1, p at 80 and l at 90, a target of 85 lies in the band. One of 75 lies past
            // the stretch and is set to 80 with jenseits. One of 95 has not reached the stretch,
            // sets no flag and the row is refused.
            if (t >= std::min(p->x, l->x) && t <= std::max(p->x, l->x)) {
                out.band = 1;
            } else if (d == 1 ? t < p->x : t > p->x) {
                out.jenseits = 1;
                t = p->x;
            }
        }
    }
    out.zielAbstand = t;
    return out.band != 0 || out.schnitt != 0 || out.andereSeite != 0 || out.jenseits != 0;
}

// Looks at the other records on the same contour and returns the one met first when walking
// outwards from the chosen end. At the end it measures from this record's end to the other's
// start, at the start from this start to the other's end. Active state and direction are not
// tested here; KappeBeiNachbar does that. Null when the contour has no other record.
CVerlaufsRand* FindeNachbarRand(const CCurveList& curves, const COutlineParameter& parameter,
                                const CVerlaufsRand& rand, bool atEnd) {
    const CCurveElement* curve = curves.FindByNr(rand.m_nKonturNr, false);
    if (curve == nullptr) {
        return nullptr;
    }
    const CSpline& rail = *curve->m_pFirstRail;
    const int direction = atEnd ? rand.m_nRichtung : -rand.m_nRichtung;
    CVerlaufsRand* best = nullptr;
    double bestDistance = 0.0;
    for (POSITION pos = parameter.m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        CVerlaufsRand* other = parameter.GetNextVerlaufsRand(pos);
        if (other == nullptr || other == &rand || other->m_nKonturNr != rand.m_nKonturNr) {
            continue;
        }
        const double d = rail.GetDistanceBetweenPos(atEnd ? rand.m_Spanne[1] : rand.m_Spanne[0],
                                                    atEnd ? other->m_Spanne[0] : other->m_Spanne[1],
                                                    direction);
        if (best == nullptr || d < bestDistance) {
            best = other;
            bestDistance = d;
        }
    }
    return best;
}

// Replaces the count points in front of the border proper by two cap points and sets count to 2,
// so that a later call would remove exactly these. With E, P1, P2, P3 and count 1, E goes and the
// line becomes b's point, a's point, P1, P2, P3. A line of fewer than two points or an unset
// position leaves line and count unchanged.
void SetzeRandAnfang(CSFloatVectArray& line, const CCurveElement& curve, const CSplinePos& a,
                     const CSplinePos& b, int& count) {
    if (line.GetSize() < 2 || !Gesetzt(a) || !Gesetzt(b)) {
        return;
    }
    // The clamp leaves at least one point, which the next line needs.
    line.RemoveAt(0, std::clamp(count, 0, line.GetSize() - 1));
    line.ElementAt(0).kind |= kAnfangsBit;
    line.InsertAt(0, CSFloatVect(curve.m_pSecondRail->GetPointAtPos(a), kEndPunkt));
    // Inserted after the second-rail point and therefore in front of it: the line starts on the
    // first rail. KappeBeiNachbar counts on this order for its segment numbers.
    line.InsertAt(0, CSFloatVect(curve.m_pFirstRail->GetPointAtPos(b), kEndPunkt));
    count = 2;
}

// Removes one point, the extension added by BaueLinie, and puts the cap after the border's own
// last point: first the point on the second rail, then the one on the first rail. The line thus
// ends on the first rail, mirroring the front.
void SetzeRandEnde(CSFloatVectArray& line, const CCurveElement& curve, const CSplinePos& a,
                   const CSplinePos& b) {
    if (line.GetSize() < 2 || !Gesetzt(a) || !Gesetzt(b)) {
        return;
    }
    line.RemoveAt(line.GetSize() - 1);
    line.ElementAtLast().kind = kEndPunkt;
    line.Add(CSFloatVect(curve.m_pSecondRail->GetPointAtPos(a), kEndPunkt));
    line.Add(CSFloatVect(curve.m_pFirstRail->GetPointAtPos(b), 0));
}

namespace {

// A cut of the border B with a rail: the place on the rail and on B.
struct Schnitt {
    bool da = false;
    CSplinePos aufSchiene = kUngesetztePosition;
    CSplinePos aufB = kUngesetztePosition;
};

// The working state of one border.
struct ZeilenRand {
    ZeilenRand(COutlineParameter& p, CVerlaufsRand& r, CVerlaufsRandStueck& piece)
        : parameter(p), rand(r), f(piece) {}

    COutlineParameter& parameter;
    CVerlaufsRand& rand;
    CVerlaufsRandStueck& f;
    // The pieces before and after f in the record's list; null at the ends of the list.
    CVerlaufsRandStueck* vorher = nullptr;
    CVerlaufsRandStueck* nachher = nullptr;
    bool istErstes = false;
    bool istLetztes = false;
    std::vector<CZeilenTreffer> treffer;
    // Hits outside h to t give no points to the line; the ones next to them can still limit the
    // search for the cuts.
    size_t h = 0;  // head hit
    size_t t = 0;  // tail hit
    // asc: positions on the piece's curve rise with the row order. same: the row order also agrees
    // with the piece's own direction, so the tail hit lies at the piece's end rather than its
    // start.
    bool asc = false;
    bool same = false;
    CSFloatVectArray linie;
    int vorne = 1;  // points in front of the border proper
    // Built from linie. The aufB positions of the cuts are segments of this curve and must be
    // adapted whenever it is rebuilt with other points in front.
    CSpline b;
    Schnitt ende2, anfang2, ende1, anfang1;  // tail and head cuts first, then end and start
};

// The contour of one end: the piece's own, or that of the kind-2 neighbour.
const CCurveElement* EndKontur(const ZeilenRand& z, bool second, CVerlaufsRandStueck* nachbar) {
    int32_t nr = second ? z.f.m_nKontur2 : z.f.m_nKontur1;
    // The piece's own contour comes first; only an end without one (-1) borrows that of a kind-2
    // neighbour.
    if (nr == -1 && nachbar != nullptr && nachbar->IstLinie2()) {
        nr = second ? nachbar->m_nKontur2 : nachbar->m_nKontur1;
    }
    return z.parameter.FindeKurveGenau(nr);
}

// The rail-2 cut of B nearest to limit, between from and limit in direction s
// (tail) or between limit and from (head).
Schnitt Schiene2Schnitt(const CSpline& b, const CCurveElement& curve, const CSplinePos& from,
                        const CSplinePos& limit, int s, bool tail) {
    Schnitt best;
    CXPointArray xs;
    b.Intersect(*curve.m_pSecondRail, xs, 0, 0, -1, -1, COutlineParameter::kRandSchnittToleranz);
    const CSpline& rail = *curve.m_pSecondRail;
    double bestDistance = kFern;
    for (int k = 0; k < xs.GetSize(); ++k) {
        // The border is the curve the intersection is called on, so Pos1 lies on it and Pos2 on
        // the rail.
        const CSplinePos x = xs.GetAt(k).GetPos2();
        const bool between = tail ? rail.IsPosBetweenDirected(x, from, limit, s)
                                  : rail.IsPosBetweenDirected(x, limit, from, s);
        if (!between) {
            continue;
        }
        // Measured along the rail in direction s, so the cut closest to the limit wins, not the
        // one closest to the last row.
        const double d = tail ? rail.GetDistanceBetweenPos(x, limit, s)
                              : rail.GetDistanceBetweenPos(limit, x, s);
        if (d < bestDistance) {
            bestDistance = d;
            best = Schnitt{true, x, xs.GetAt(k).GetPos1()};
        }
    }
    return best;
}

// The rail-1 cut of B nearest beyond the rail-2 cut on B (after it when
// forwards).
Schnitt Schiene1Schnitt(const CSpline& b, const CCurveElement& curve, const CSplinePos& from,
                        bool forwards) {
    Schnitt best;
    CXPointArray xs;
    b.Intersect(*curve.m_pFirstRail, xs, 0, 0, -1, -1, COutlineParameter::kRandSchnittToleranz);
    double bestDistance = kFern;
    for (int k = 0; k < xs.GetSize(); ++k) {
        const CSplinePos aufB = xs.GetAt(k).GetPos1();
        // A cut at the very place of the rail-2 cut does not count; it has to lie truly beyond it.
        if (forwards ? !(from < aufB) : !(aufB < from)) {
            continue;
        }
        const double d = b.GetDistanceBetweenPos(from, aufB, forwards ? 1 : -1);
        if (d < bestDistance) {
            bestDistance = d;
            best = Schnitt{true, xs.GetAt(k).GetPos2(), aufB};
        }
    }
    return best;
}

// Guards every use of the result: fewer than two points, a failed Create or a curve without
// segments all count as no curve.
bool BaueKurve(const CSFloatVectArray& line, CSpline& curve) {
    return line.GetSize() >= 2 && curve.Create(line, 0, -1, -1) == 1 &&
           curve.GetSegmentCount() > 0;
}

// Steps 2 to 5: the hits, in row order.
bool SammleTreffer(ZeilenRand& z, CHashList& rows, const CSpline& k, const CIntArray& active) {
    const CCurveList& curves = z.parameter.m_Kurven;
    ZeilenTrefferErgebnis e;
    // The list is copied into an array of pointers so that the second pass can walk by index
    // upwards and downwards from the rows found first.
    std::vector<const CHashZeile*> zeilen;
    zeilen.reserve(size_t(rows.GetCount()));
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        zeilen.push_back(rows.GetNext(pos));
    }
    size_t first = 0;
    size_t last = 0;
    for (size_t r = 0; r < zeilen.size(); ++r) {
        if (FindeZeilenTreffer(*zeilen[r], k, true, curves, z.rand, z.f, z.parameter, active, e) &&
            e.innen != 0) {
            if (z.treffer.empty()) {
                first = r;
            }
            // Rows between first and last that gave no hit are simply left out; the second pass
            // starts outside this range and does not try them again.
            last = r;
            z.treffer.push_back(AlsTreffer(*zeilen[r], e));
        }
    }
    if (z.treffer.size() < 2) {
        return false;
    }
    // Taken before rows are added at either end, so that the direction is judged from places
    // within the working pair.
    const CSplinePos h0 = z.treffer.front().aufKurve;
    const CSplinePos t0 = z.treffer.back().aufKurve;
    const auto zweiter = [&](size_t r) {
        return FindeZeilenTreffer(*zeilen[r], k, false, curves, z.rand, z.f, z.parameter, active,
                                  e) &&
               (e.band != 0 || e.jenseits != 0);
    };
    // Growing stops at the first row that fails, so the rows added on each side follow one another
    // without a gap.
    for (size_t r = last + 1; r < zeilen.size() && zweiter(r); ++r) {
        z.treffer.push_back(AlsTreffer(*zeilen[r], e));
    }
    std::vector<CZeilenTreffer> davor;
    // Counts down without going below zero in the unsigned index: with first at 3 the rows 2, 1
    // and 0 are tried, with first at 0 none.
    for (size_t r = first; r-- > 0 && zweiter(r);) {
        davor.push_back(AlsTreffer(*zeilen[r], e));
    }
    // The rows were collected going away from first, so they are put in backwards to restore the
    // row order.
    z.treffer.insert(z.treffer.begin(), davor.rbegin(), davor.rend());

    bool tail = false;
    // Steps back over rows cut at the contour to the last row in the band. With hits schnitt,
    // band, band, schnitt, the tail is 2 and, by the loop below, the head is 1. A hit that is
    // neither ends the search, and no border is built.
    for (size_t i = z.treffer.size(); i-- > 0;) {
        const CZeilenTreffer& x = z.treffer[i];
        if (x.band != 0) {
            z.t = i;
            tail = true;
            break;
        }
        if (x.schnitt == 0) {
            break;
        }
    }
    bool head = false;
    for (size_t i = 0; i < z.treffer.size(); ++i) {
        const CZeilenTreffer& x = z.treffer[i];
        if (x.band != 0) {
            z.h = i;
            head = true;
            break;
        }
        if (x.schnitt == 0) {
            break;
        }
    }
    if (!tail || !head || z.h > z.t) {
        return false;
    }
    z.asc = h0 < t0;
    // Rows that run against the curve (asc false) along a piece of direction -1 agree with the
    // piece, so same is true; asc true with direction -1 gives false.
    z.same = z.asc == (z.f.m_nRichtung == 1);
    return true;
}

// Steps 7 to 9: the polyline through the targets, extended at both ends.
bool BaueLinie(ZeilenRand& z, const CSpline& k) {
    const CFloatVect richtung = z.parameter.GetRichtung();
    for (size_t i = z.h; i <= z.t; ++i) {
        const CZeilenTreffer& x = z.treffer[i];
        z.linie.Add(CSFloatVect(x.zeile->GetPunktBeiAbstand(x.zielAbstand, richtung), kZeilenPunkt));
    }
    // The line must run with rising positions on the piece's curve; the tangents at its ends and
    // the search for the rail-1 cuts rely on that.
    if (!z.asc) {
        z.linie.Reverse();
    }
    SimplifyContour(z.linie, 1.0, 1.0, 50.0, 1.0, nullptr);
    // Thinning can remove points, so the count is tested after it and not before.
    if (z.linie.GetSize() < 2) {
        return false;
    }
    const bool vorwaerts = z.f.m_nRichtung == 1;
    const CSplinePos* quelle = z.f.Paar(3);
    // The source pair follows the piece's direction while the line follows the curve, so for a
    // piece of direction -1 the line's end lies at the pair's first place.
    CFloatVect tEnde = k.GetTangentAtPos(vorwaerts ? quelle[1] : quelle[0]);
    CFloatVect tAnfang = k.GetTangentAtPos(vorwaerts ? quelle[0] : quelle[1]);
    const auto einheit = [](CFloatVect v) {
        const double l = v.GetLength();
        // A tangent of length zero is returned unchanged, which avoids a division by zero; the
        // extension point then falls on the end point.
        return l > 0.0 ? v * (1.0 / l) : v;
    };
    CSFloatVect& letzter = z.linie.ElementAtLast();
    letzter.kind = kEndPunkt;
    // With the last point at (0, 0) and a tangent of (0, 2), the added point is (0, 1000). The
    // point is computed before Add changes the array, and letzter is not used afterwards.
    z.linie.Add(CSFloatVect(CFloatVect(letzter) + einheit(tEnde) * kVerlaengerung, kEndPunkt));
    // A copy, written back by SetAt, because InsertAt shifts the elements while the values are
    // still needed.
    CSFloatVect erster = z.linie.GetAt(0);
    erster.kind |= kAnfangsBit;
    z.linie.SetAt(0, erster);
    z.linie.InsertAt(0, CSFloatVect(CFloatVect(erster) - einheit(tAnfang) * kVerlaengerung,
                                    erster.kind));
    z.vorne = 1;
    return BaueKurve(z.linie, z.b);
}

// Steps 10 to 13: the four cuts at the contours of the piece's two ends.
bool SchneideAnKonturen(ZeilenRand& z) {
    const int s = z.same ? -1 : 1;
    // ce is the contour at the tail, cs the one at the head. When same is set the tail belongs to
    // the piece's second contour and the piece after it, otherwise to the first contour and the
    // piece before.
    const CCurveElement* ce =
        EndKontur(z, z.same, z.same ? z.nachher : z.vorher);
    const CCurveElement* cs =
        EndKontur(z, !z.same, z.same ? z.vorher : z.nachher);
    if (ce == nullptr || cs == nullptr) {
        return false;
    }
    CSplinePos le = z.same ? z.rand.m_Spanne[1] : z.rand.m_Spanne[0];
    // The row just past the tail was cut at the contour, so the border must meet the rail before
    // that place; it is a closer limit than the record's span.
    if (z.t + 1 < z.treffer.size() && z.treffer[z.t + 1].schnitt != 0) {
        le = z.treffer[z.t + 1].konturPos;
    }
    CSplinePos ls = z.same ? z.rand.m_Spanne[0] : z.rand.m_Spanne[1];
    if (z.h > 0 && z.treffer[z.h - 1].schnitt != 0) {
        ls = z.treffer[z.h - 1].konturPos;
    }
    const Schnitt tail2 = Schiene2Schnitt(z.b, *ce, z.treffer[z.t].konturPos, le, s, true);
    const Schnitt head2 = Schiene2Schnitt(z.b, *cs, z.treffer[z.h].konturPos, ls, s, false);
    if (!tail2.da || !head2.da) {
        return false;
    }
    // Rows with rising positions have their tail at the line's end, so the rail-1 cut lies
    // forwards from the rail-2 cut there and backwards at the head.
    const Schnitt tail1 = Schiene1Schnitt(z.b, *ce, tail2.aufB, z.asc);
    const Schnitt head1 = Schiene1Schnitt(z.b, *cs, head2.aufB, !z.asc);
    if (!tail1.da || !head1.da) {
        return false;
    }
    // From here on the cuts are named by the piece's start and end instead of head and tail.
    z.ende2 = z.same ? tail2 : head2;
    z.ende1 = z.same ? tail1 : head1;
    z.anfang2 = z.same ? head2 : tail2;
    z.anfang1 = z.same ? head1 : tail1;
    return true;
}

// Step 14 at one end of the record: capped halfway to a neighbouring record
// of the same direction.
void KappeBeiNachbar(ZeilenRand& z, bool atEnd) {
    const CCurveElement* c = z.parameter.FindeKurveGenau(z.rand.m_nKonturNr);
    CVerlaufsRand* n = FindeNachbarRand(z.parameter.m_Kurven, z.parameter, z.rand, atEnd);
    if (c == nullptr || n == nullptr || n->m_bAktiv == 0 || n->m_nRichtung != z.rand.m_nRichtung) {
        return;
    }
    const int dr = z.rand.m_nRichtung;
    // Points outwards from the record: along its direction at the end, against it at the start.
    const int richtung = atEnd ? dr : -dr;
    const int e = atEnd ? 1 : 0;
    const CSpline& rail2 = *c->m_pSecondRail;
    const CSpline& rail1 = *c->m_pFirstRail;
    // With this span's end at 100, the neighbour's start at 200 and direction 1, the middle is 150
    // and the cap lies at 149.99. The negative sign times the direction moves it back towards this
    // record at either end.
    const CSplinePos m2 = rail2.MovePos(
        rail2.GetMidPosDirected(z.rand.m_Spanne[e], n->m_Spanne[1 - e], richtung),
        -kMitteAbstand * richtung);
    const CSplinePos m1 = rail1.MovePos(
        rail1.GetMidPosDirected(z.rand.m_ErsteSpanne[e], n->m_ErsteSpanne[1 - e], richtung),
        -kMitteAbstand * richtung);
    Schnitt& cut2 = atEnd ? z.ende2 : z.anfang2;
    Schnitt& cut1 = atEnd ? z.ende1 : z.anfang1;
    // Both cuts already stay on this side of the cap, so the border keeps its natural end. If
    // either rail's cut goes past it, both are replaced.
    if (rail2.IsPosBetweenDirected(cut2.aufSchiene, z.rand.m_Spanne[e], m2, richtung) &&
        rail1.IsPosBetweenDirected(cut1.aufSchiene, z.rand.m_ErsteSpanne[e], m1, richtung)) {
        return;
    }
    // The cap lies at the piece's end of the polyline when it runs forwards.
    const bool amLinienEnde = atEnd == (z.f.m_nRichtung == 1);
    // Kept because SetzeRandAnfang changes z.vorne and the difference is needed for the shift
    // below.
    const int vorneVorher = z.vorne;
    if (amLinienEnde) {
        SetzeRandEnde(z.linie, *c, m2, m1);
    } else {
        SetzeRandAnfang(z.linie, *c, m2, m1, z.vorne);
    }
    CSpline neu;
    if (!BaueKurve(z.linie, neu)) {
        return;
    }
    z.b = std::move(neu);
    cut2.aufSchiene = m2;
    cut1.aufSchiene = m1;
    const int last = z.b.GetSegmentCount() - 1;
    if (amLinienEnde) {
        // The last segment joins the two cap points, so its start is the second-rail point and the
        // curve's end the first-rail point. Points added at the back leave earlier segment numbers
        // alone, so the other end's cuts need no change.
        cut2.aufB = CSplinePos(0.0, last);
        cut1.aufB = z.b.GetEndPos();
    } else {
        // In front, segment 0 runs from the first-rail point to the second-rail point, where
        // segment 1 begins.
        cut2.aufB = CSplinePos(0.0, 1);
        cut1.aufB = CSplinePos(0.0, 0);
        // The other end's cuts moved with the points put in front.
        const int shift = z.vorne - vorneVorher;
        for (Schnitt* other : {atEnd ? &z.anfang2 : &z.ende2, atEnd ? &z.anfang1 : &z.ende1}) {
            other->aufB.segment = int16_t(other->aufB.segment + shift);
        }
    }
}

// Step 15: whether the second rail of another hole crosses the border.
bool KreuztAnderesLoch(const ZeilenRand& z) {
    CXPointArray xs;
    for (POSITION pos = z.parameter.m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = z.parameter.m_Kurven.GetNext(pos);
        const int32_t nr = int32_t(curve->m_nNr);
        // The contours the piece itself ends on are meant to be cut and are left out.
        if (!curve->IsHole() || nr == z.f.m_nKontur1 || nr == z.f.m_nKontur2) {
            continue;
        }
        // Emptied for each hole, so that the count below speaks of this hole alone.
        xs.RemoveAt(0, xs.GetSize());
        z.b.Intersect(*curve->m_pSecondRail, xs, 0, 0, -1, -1,
                      COutlineParameter::kRandSchnittToleranz);
        if (xs.GetSize() > 0) {
            return true;
        }
    }
    return false;
}

// Step 15 at one end: the piece, its neighbour or the record take the cuts.
void SpeichereEnde(ZeilenRand& z, bool atEnd) {
    CVerlaufsRandStueck& f = z.f;
    const int i = atEnd ? 1 : 0;
    const int32_t kontur = atEnd ? f.m_nKontur2 : f.m_nKontur1;
    CVerlaufsRandStueck* nachbar = atEnd ? z.nachher : z.vorher;
    const Schnitt& cut2 = atEnd ? z.ende2 : z.anfang2;
    const Schnitt& cut1 = atEnd ? z.ende1 : z.anfang1;
    uint8_t& moved = atEnd ? f.m_bEndeVerschoben : f.m_bStartVerschoben;
    // At a contour end, the piece takes the cut places on the new border, while whatever lies next
    // takes the same cuts as places on the rails.
    if (kontur != -1) {
        f.m_ReisePaar[i] = cut2.aufB;
        f.m_ReisePaar2[i] = cut1.aufB;
        moved = 1;
        // The neighbour's facing end is the opposite one: its start (index 0) when this piece's
        // end (index 1) is stored, and the reverse.
        if (nachbar != nullptr && nachbar->IstKontur()) {
            nachbar->m_ReisePaar[1 - i] = cut2.aufSchiene;
            nachbar->m_ReisePaar2[1 - i] = cut1.aufSchiene;
            (atEnd ? nachbar->m_bStartVerschoben : nachbar->m_bEndeVerschoben) = 1;
        } else if (atEnd ? z.istLetztes : z.istErstes) {
            // Without a contour piece next to it, the outermost piece moves the record's own span,
            // so that the record ends where its border does.
            z.rand.m_ReiseSpanne[i] = cut2.aufSchiene;
            z.rand.m_SuchSpanne[i] = cut1.aufSchiene;
        }
        return;
    }
    const CSFloatVectArray& andere = f.m_Linie[atEnd ? 3 : 2];
    CSpline curve;
    // An end without a contour must meet a kind-2 neighbour, and the cut is made with the line
    // kept for that end. If this fails, nothing is written for this end and its moved flag stays
    // as it was.
    if (andere.GetSize() == 0 || nachbar == nullptr || !nachbar->IstLinie2() ||
        !BaueKurve(andere, curve)) {
        return;
    }
    CXPointArray xs;
    z.b.Intersect(curve, xs, 0, 0, -1, -1, COutlineParameter::kRandSchnittToleranz);
    if (xs.GetSize() == 0) {
        return;
    }
    // The first intersection counts. There is no pair of rails at such an end, so both travel
    // pairs get the same place.
    f.m_ReisePaar[i] = xs.GetAt(0).GetPos1();
    f.m_ReisePaar2[i] = xs.GetAt(0).GetPos1();
    moved = 1;
    nachbar->m_ReisePaar[1 - i] = xs.GetAt(0).GetPos2();
    nachbar->m_ReisePaar2[1 - i] = xs.GetAt(0).GetPos2();
    (atEnd ? nachbar->m_bStartVerschoben : nachbar->m_bEndeVerschoben) = 1;
}

}  // namespace

// Works on active records without contour pieces. The whole list is tested before the first piece
// is built, so a record is not left half done because of a contour piece further on.
void COutlineParameter::BaueZeilenRaender(CVerlaufsRand& rand, CHashList& rows,
                                          const CIntArray& active) {
    if (rand.m_bAktiv == 0) {
        return;
    }
    for (POSITION pos = rand.m_Stuecke.GetHeadPosition(); pos != nullptr;) {
        if (rand.m_Stuecke.GetNext(pos)->IstKontur()) {
            return;
        }
    }
    for (POSITION pos = rand.m_Stuecke.GetHeadPosition(); pos != nullptr;) {
        CVerlaufsRandStueck* piece = rand.m_Stuecke.GetNext(pos);
        if (piece->IstLinie1()) {
            BaueZeilenRand(rand, *piece, rows, active);
        }
    }
}

// Runs the steps in order: side of the record, hits, line, cuts, caps, crossing test, storing.
// Until the storing, the results sit in z and the pieces and spans keep their values, so each
// early return leaves them alone; only the side value found below is kept in the record.
void COutlineParameter::BaueZeilenRand(CVerlaufsRand& rand, CVerlaufsRandStueck& piece,
                                       CHashList& rows, const CIntArray& active) {
    const CCurveElement* c = FindeKurveGenau(rand.m_nKonturNr);
    if (c == nullptr || !piece.IstLinie1()) {
        return;
    }
    // 0 means not determined yet. The result is stored in the record, so its other pieces reuse
    // it, and anything but 1 or -1 stops the build.
    if (rand.m_nArbeitswert == 0) {
        CAreaList zeilen;
        zeilen.m_pRows = &rows;
        rand.m_nArbeitswert = BestimmeRandSeite(rand, *c, *this, zeilen);
    }
    if (rand.m_nArbeitswert != 1 && rand.m_nArbeitswert != -1) {
        return;
    }
    CSpline k;
    if (!BaueKurve(piece.m_Linie[0], k)) {
        return;
    }
    ZeilenRand z(*this, rand, piece);
    // GetNext moves pos on, so at the match here is the piece's own position and pos already that
    // of the piece after it.
    for (POSITION pos = rand.m_Stuecke.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        if (rand.m_Stuecke.GetNext(pos) != &piece) {
            continue;
        }
        POSITION p = here;
        rand.m_Stuecke.GetPrev(p);
        z.vorher = p != nullptr ? rand.m_Stuecke.GetAt(p) : nullptr;
        z.nachher = pos != nullptr ? rand.m_Stuecke.GetAt(pos) : nullptr;
        z.istErstes = here == rand.m_Stuecke.GetHeadPosition();
        z.istLetztes = pos == nullptr;
        break;
    }
    z.treffer.reserve(size_t(rows.GetCount()));
    // The order matters: the line is made from the hits, and the cuts need both the hits and the
    // curve built from the line. The first failure skips the rest.
    if (!SammleTreffer(z, rows, k, active) || !BaueLinie(z, k) || !SchneideAnKonturen(z)) {
        return;
    }
    // Only the outermost pieces can meet another record. A single piece is both first and last and
    // may be capped at both ends; the cap put in front then shifts the segments of the other.
    if (z.istLetztes) {
        KappeBeiNachbar(z, true);
    }
    if (z.istErstes) {
        KappeBeiNachbar(z, false);
    }
    // Comes after the capping, so that the border is tested in its final shape.
    if (KreuztAnderesLoch(z)) {
        return;
    }
    SpeichereEnde(z, false);
    SpeichereEnde(z, true);
    // The stored travel places are segments of the curve made from this line, so the very same
    // points must be kept with the piece. They are kept only when both ends count as moved.
    if (piece.m_bStartVerschoben != 0 && piece.m_bEndeVerschoben != 0) {
        piece.m_ZeilenRand.Copy(z.linie);
    }
}
