// The chain of area sides along each border record of a gradient band: which
// sides of which areas lie on the record's stretch of contour, in order
// along it, and the contour positions where the band's stitching stops or
// turns on each.

#include "plenmora/gradient/BorderSides.h"

#include <algorithm>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/areas/AreaElement.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// The side decision stops once one side has more votes than this.
constexpr int kSeitenStimmen = 5;
// A row-end line shorter than this gives no direction.
constexpr double kKurzeLinie = 1.0;

using Seiten = std::vector<CRandSeite*>;

// Copies the pointers only; the list still holds the same sides.
Seiten AlsVektor(const CRandSeitenList& list) {
    Seiten v;
    v.reserve(size_t(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        v.push_back(list.GetNext(pos));
    }
    return v;
}

// Puts the pointers of v into the list in their order. RemoveAll frees no side, so the caller must
// already have deleted those that are no longer in v.
void Uebernimm(CRandSeitenList& list, const Seiten& v) {
    list.RemoveAll();
    for (CRandSeite* side : v) {
        list.AddTail(side);
    }
}

// The element must belong to the record's curve and also lie in its search span.
bool PaarAufRand(const CHashElement& e, const CVerlaufsRand& rand, const CCurveElement& curve) {
    return e.m_nKurve == rand.m_nKonturNr && IstPosImRand(e.GetContourPos(), rand, curve, true);
}

// Calls fn with the first and last element of each pair, row by row. When fn returns false the
// whole walk ends, not just the current row. Without rows fn is not called.
template <class Fn>
void FuerJedesPaar(const CAreaList& areas, Fn fn) {
    if (areas.m_pRows == nullptr) {
        return;
    }
    CHashPaarList paare;
    for (POSITION pos = areas.m_pRows->GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = areas.m_pRows->GetNext(pos);
        // The list is reused, so the pairs of the row before must go first.
        paare.DeleteAll();
        row->BuildPaare(paare, false);
        for (POSITION p = paare.GetHeadPosition(); p != nullptr;) {
            const CHashPaar* paar = paare.GetNext(p);
            // A pair with fewer than two elements has no separate first and last one and is passed
            // over without calling fn.
            if (paar->GetSize() >= 2 && !fn(*row, *paar->GetErstes(), *paar->GetLetztes())) {
                return;
            }
        }
    }
}

// The one intersection of row with curve, its distance along the row; false
// unless there is exactly one.
bool EinzigerSchnitt(const CHashZeile& row, const CSpline& curve, const CFloatVect& direction,
                     CXSplineLineArray& hits, double& distance) {
    row.Schneide(curve, direction, hits);
    // With several hits it would be unclear which distance to compare.
    if (hits.GetSize() != 1) {
        return false;
    }
    distance = hits.GetAt(0).distance;
    return true;
}

// Called only when there is at least one vote. 6 against 2 gives -1, and a tie such as 3 against 3
// gives 1.
int16_t Entscheide(int a, int b) {
    return a > b ? -1 : 1;
}

}  // namespace

// The flag picks rail and span together: the search span is measured on the first rail, the travel
// span on the second. The position passed in must belong to the same rail. A whole-contour record
// accepts every position without looking at it.
bool IstPosImRand(const CSplinePos& pos, const CVerlaufsRand& rand, const CCurveElement& curve,
                  bool searchSpan) {
    if (rand.m_bGanzeKontur != 0) {
        return true;
    }
    if (searchSpan) {
        return curve.m_pFirstRail->IsPosBetweenDirected(pos, rand.m_SuchSpanne[0],
                                                        rand.m_SuchSpanne[1], 1);
    }
    return curve.m_pSecondRail->IsPosBetweenDirected(pos, rand.m_ReiseSpanne[0],
                                                     rand.m_ReiseSpanne[1], 1);
}

// The contour number is compared first, because a position says nothing about a different curve.
// Both numbers are brought to the same integer type for this.
bool IstEckeAufRand(const CAreaElement& area, int corner, const CVerlaufsRand& rand,
                    const CCurveElement& curve) {
    return int32_t(area.m_nContour[corner]) == int32_t(curve.m_nNr) &&
           IstPosImRand(area.GetCornerCurvePos(corner), rand, curve, true);
}

// Returns -1 or 1 for the side, or 2 when it cannot be decided. The first round counts pairs with
// just one end on the record: a when it is the first element, b when it is the last. Only if there
// are no such pairs does a second round compare the record's two lines on the rows that have both
// ends on it.
int16_t BestimmeRandSeite(const CVerlaufsRand& rand, const CCurveElement& curve,
                          const COutlineParameter& parameter, const CAreaList& areas) {
    int a = 0;
    int b = 0;
    FuerJedesPaar(areas, [&](const CHashZeile&, const CHashElement& s, const CHashElement& e) {
        const bool f1 = PaarAufRand(s, rand, curve);
        const bool f2 = PaarAufRand(e, rand, curve);
        a += (f1 && !f2) ? 1 : 0;
        b += (f2 && !f1) ? 1 : 0;
        // The walk ends with the sixth vote for one side, so a large band need not be counted to
        // its last row.
        return a <= kSeitenStimmen && b <= kSeitenStimmen;
    });
    if (a != 0 || b != 0) {
        return Entscheide(a, b);
    }
    CSpline erste;
    CSpline zweite;
    // The sizes are tested first, so no spline is created from fewer than two points. A missing or
    // unusable line leaves the side undecided.
    if (rand.m_Linie1.GetSize() < 2 || rand.m_Linie2.GetSize() < 2 ||
        erste.Create(rand.m_Linie1, 0, -1, -1) != 1 || zweite.Create(rand.m_Linie2, 0, -1, -1) != 1) {
        return 2;
    }
    const CFloatVect direction = parameter.GetRichtung();
    CXSplineLineArray hits;
    FuerJedesPaar(areas, [&](const CHashZeile& row, const CHashElement& s, const CHashElement& e) {
        if (!PaarAufRand(s, rand, curve) || !PaarAufRand(e, rand, curve)) {
            // True only means that this pair does not count; the walk goes on.
            return true;
        }
        double d1 = 0.0;
        double d2 = 0.0;
        if (EinzigerSchnitt(row, erste, direction, hits, d1) &&
            EinzigerSchnitt(row, zweite, direction, hits, d2)) {
            // The line met first along the row decides the vote: the first line nearer counts for
            // b, the second for a. Equal distances count for neither.
            b += d1 < d2 ? 1 : 0;
            a += d1 > d2 ? 1 : 0;
        }
        return a <= kSeitenStimmen && b <= kSeitenStimmen;
    });
    if (a != 0 || b != 0) {
        return Entscheide(a, b);
    }
    return 2;
}

// Gives a default position when the area is missing or the corner is not 0 to 3, so a corner index
// outside the area's range is never used.
CSplinePos GetSeitenAnfang(const CRandSeite& side) {
    if (side.m_pBereich1 == nullptr || side.m_nEcke1 < 0 || side.m_nEcke1 > 3) {
        return CSplinePos();
    }
    return side.m_pBereich1->GetCornerCurvePos(side.m_nEcke1);
}

CSplinePos GetSeitenEnde(const CRandSeite& side) {
    if (side.m_pBereich2 == nullptr || side.m_nEcke2 < 0 || side.m_nEcke2 > 3) {
        return CSplinePos();
    }
    return side.m_pBereich2->GetCornerCurvePos(side.m_nEcke2);
}

namespace {

// The caller takes ownership, here by adding the side to a list. The contour positions are not
// filled in yet; BerechneRandSeitenPositionen does that once the chain is in order.
CRandSeite* NeueSeite(CAreaElement* a, int cornerA, CAreaElement* b, int cornerB, int32_t kind,
                      bool startOpen, bool endOpen) {
    auto* side = new CRandSeite;
    side->m_nArt = kind;
    side->m_pBereich1 = a;
    side->m_nEcke1 = int16_t(cornerA);
    side->m_pBereich2 = b;
    side->m_nEcke2 = int16_t(cornerB);
    side->m_bStartOffen = startOpen ? 1 : 0;
    side->m_bEndeOffen = endOpen ? 1 : 0;
    return side;
}

// The links at both corners name the area itself: the row end is its own.
bool EigenesZeilenEnde(const CAreaElement& x, int c1, int c2) {
    return x.m_Links[c1].m_nId == x.m_nId && x.m_Links[c2].m_nId == x.m_nId;
}

}  // namespace

// Adds no side, one side or two. An end counts as open when its corner is not on the record, which
// means that the record begins or ends somewhere within that side.
void AddRandSeite(CRandSeitenList& list, CAreaElement* a, int cornerA, CAreaElement* b,
                  int cornerB, int32_t kind, const CVerlaufsRand& rand,
                  const CCurveElement& curve) {
    const bool on = IstEckeAufRand(*a, cornerA, rand, curve);
    const bool onB = IstEckeAufRand(*b, cornerB, rand, curve);
    const CSpline& rail = *curve.m_pFirstRail;
    const CSplinePos posA = a->GetCornerCurvePos(cornerA);
    const CSplinePos posB = b->GetCornerCurvePos(cornerB);
    // Both corners are on the record and yet both span ends lie between them, so the stretch
    // begins on this side, runs round the contour and ends on the same side. It is entered twice:
    // for corners 3 and 0, once from 3 to 0 with an open start and once from 3 to 0 with an open
    // end.
    if (on && onB && rand.m_bGanzeKontur == 0 && cornerB == (cornerA ^ 3) &&
        rail.IsPosBetweenDirected(rand.m_SuchSpanne[0], posA, posB, 1) &&
        rail.IsPosBetweenDirected(rand.m_SuchSpanne[1], posA, posB, 1)) {
        // The whole stretch lies on one side of one area.
        list.AddTail(NeueSeite(b, cornerB ^ 3, b, cornerB, kind, true, false));
        list.AddTail(NeueSeite(a, cornerA, a, cornerA ^ 3, kind, false, true));
        return;
    }
    if (!on && !onB) {
        return;
    }
    list.AddTail(NeueSeite(a, cornerA, b, cornerB, kind, !on, !onB));
}

// Gathers the sides in the order of the areas, not along the contour; OrdneRandSeiten sorts them
// afterwards. An area can contribute contour sides, its own row ends and row ends shared with a
// side neighbour.
void SammleRandSeiten(CVerlaufsRand& rand, const CCurveElement& curve,
                      const COutlineParameter& parameter, const CAreaList& areas,
                      CRandSeitenList& out) {
    // The corner pairs run round the area in one direction: 0 to 1, 1 to 2, 2 to 3, 3 to 0. Each
    // side thus ends at the corner where the next one starts, which merging and checking rely on.
    static constexpr int kSeitenEcken[2][2] = {{3, 0}, {1, 2}};
    static constexpr int kZeilenEnden[2][2] = {{2, 3}, {0, 1}};
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CAreaElement* x = areas.GetNext(pos);
        const auto aufRand = [&](int corner) { return IstEckeAufRand(*x, corner, rand, curve); };
        for (int j = 0; j < 2; ++j) {
            const int c1 = kSeitenEcken[j][0];
            const int c2 = kSeitenEcken[j][1];
            if (!aufRand(c1) && !aufRand(c2)) {
                continue;
            }
            // Decided only when a contour side first needs it, then kept in the record. The
            // undecided result 2 is kept as well, so the rows are not counted again for each area.
            if (rand.m_nArbeitswert == 0) {
                rand.m_nArbeitswert = BestimmeRandSeite(rand, curve, parameter, areas);
            }
            const int16_t seite = rand.m_nArbeitswert;
            // With the undecided value 2 the record gets no contour sides.
            if (seite == 1 || seite == -1) {
                // For -1 the side from corner 3 to 0 becomes KonturSeite1 and the one from 1 to 2
                // becomes KonturSeite0; for 1 it is the other way round.
                const bool andere = (seite == -1 && j == 0) || (seite == 1 && j == 1);
                AddRandSeite(out, x, c1, x, c2,
                             andere ? CRandSeite::KonturSeite1 : CRandSeite::KonturSeite0, rand,
                             curve);
            }
        }
        for (const auto& ende : kZeilenEnden) {
            if ((aufRand(ende[0]) || aufRand(ende[1])) && EigenesZeilenEnde(*x, ende[0], ende[1])) {
                AddRandSeite(out, x, ende[0], x, ende[1], CRandSeite::ZeilenEnde, rand, curve);
            }
        }
        // Only corners 0 and 2 are tried. The neighbour's matching corner is 1 or 3, so the same
        // gap is not entered a second time when the neighbour's turn comes.
        for (const int c : {0, 2}) {
            CAreaElement* y = x->GetSideNeighbour(c);
            if (y != nullptr && (aufRand(c) || IstEckeAufRand(*y, c ^ 1, rand, curve))) {
                AddRandSeite(out, x, c, y, c ^ 1, CRandSeite::NachbarZeilenEnde, rand, curve);
            }
        }
    }
}

// Builds the chain step by step: from the end of the last side it takes the side whose start is
// nearest going forwards. Sides that are never reached are deleted, so the list may come out
// shorter or empty.
void OrdneRandSeiten(CRandSeitenList& list, const CVerlaufsRand& rand,
                     const CCurveElement& curve) {
    const CSpline& rail = *curve.m_pFirstRail;
    Seiten alle = AlsVektor(list);
    Seiten kette;
    kette.reserve(alle.size());
    std::vector<bool> drin(alle.size(), false);
    // A side with an open start contains the beginning of the record and must come first. Without
    // one the search starts at the beginning of the search span.
    for (size_t i = 0; i < alle.size(); ++i) {
        if (alle[i]->m_bStartOffen != 0) {
            kette.push_back(alle[i]);
            drin[i] = true;
            break;
        }
    }
    CSplinePos p = kette.empty() ? rand.m_SuchSpanne[0] : GetSeitenEnde(*kette.back());
    for (;;) {
        int best = -1;
        double bestDistance = 1000000000.0;
        for (size_t i = 0; i < alle.size(); ++i) {
            if (drin[i] || alle[i]->m_pBereich1 == nullptr) {
                continue;
            }
            const CSplinePos start = GetSeitenAnfang(*alle[i]);
            // Starts behind p or beyond the span's end are left out. With p at 10, the span ending
            // at 50 and starts at 5, 12 and 30, the side at 12 is taken.
            if (!rail.IsPosBetweenDirected(start, p, rand.m_SuchSpanne[1], 1)) {
                continue;
            }
            const double d = rail.GetDistanceBetweenPos(p, start, 1);
            // At equal distance the side that comes earlier in the list is kept.
            if (d < bestDistance) {
                bestDistance = d;
                best = int(i);
            }
        }
        if (best < 0) {
            break;
        }
        kette.push_back(alle[size_t(best)]);
        drin[size_t(best)] = true;
        p = GetSeitenEnde(*alle[size_t(best)]);
        // An open end means that the record stops within this side, so nothing may follow it.
        if (alle[size_t(best)]->m_bEndeOffen != 0) {
            break;
        }
    }
    // Must happen before the list is refilled, because afterwards nothing would point to these
    // sides any more.
    for (size_t i = 0; i < alle.size(); ++i) {
        if (!drin[i]) {
            delete alle[i];
        }
    }
    Uebernimm(list, kette);
}

namespace {

// q's second area continues into s's first area beyond q's end row.
bool SetztFort(const CRandSeite& q, const CRandSeite& s) {
    // The corner is checked before it is used for the lookup, and the null test keeps a missing
    // neighbour from matching a missing area. A q that ends at corner 2 needs an s that starts at
    // corner 1, since both lie on the same contour side.
    return q.m_pBereich2 != nullptr && q.m_nEcke2 >= 0 && q.m_nEcke2 <= 3 &&
           q.m_pBereich2->GetEndNeighbour(q.m_nEcke2) == s.m_pBereich1 &&
           s.m_pBereich1 != nullptr && s.m_nEcke1 == (q.m_nEcke2 ^ 3);
}

// The two sides share one corner of the same area, such as 3 to 0 followed by 0 to 1.
bool BeginntAmEnde(const CRandSeite& q, const CRandSeite& s) {
    return s.m_pBereich1 == q.m_pBereich2 && s.m_nEcke1 == q.m_nEcke2;
}

// Merges q into s when the two are one side; true when q is to go.
bool Verschmelze(const CRandSeite& q, CRandSeite& s) {
    // There are three cases: sides of the same kind that continue into the next area, an area's
    // own row end before a KonturSeite0, and the same two in reverse order. KonturSeite1 does not
    // absorb a row end.
    const bool merge = (q.m_nArt == s.m_nArt && SetztFort(q, s)) ||
                       (q.m_nArt == CRandSeite::ZeilenEnde &&
                        s.m_nArt == CRandSeite::KonturSeite0 && BeginntAmEnde(q, s));
    const bool kontur = q.m_nArt == CRandSeite::KonturSeite0 &&
                        s.m_nArt == CRandSeite::ZeilenEnde && BeginntAmEnde(q, s);
    if (!merge && !kontur) {
        return false;
    }
    // s is the side that stays, so it has to take over the contour kind when it was the row end.
    if (kontur) {
        s.m_nArt = CRandSeite::KonturSeite0;
    }
    // s keeps its own end and gets the start of q, including whether that start is open.
    s.m_pBereich1 = q.m_pBereich1;
    s.m_nEcke1 = q.m_nEcke1;
    s.m_bStartOffen = q.m_bStartOffen;
    return true;
}

}  // namespace

// Joins neighbours in the chain until no adjacent pair fits any more. It needs the order made by
// OrdneRandSeiten.
void VerschmelzeRandSeiten(CRandSeitenList& list, bool closed) {
    Seiten v = AlsVektor(list);
    for (size_t i = 1; i < v.size();) {
        // After a merge i stays where it is: the merged side has moved to i - 1 and is compared
        // with its new successor next. This way a run of several pieces ends up as one side.
        if (Verschmelze(*v[i - 1], *v[i])) {
            delete v[i - 1];
            v.erase(v.begin() + std::ptrdiff_t(i - 1));
        } else {
            ++i;
        }
    }
    // In a closed chain the last side also borders on the first. It is merged into the first,
    // which then starts where the last one did.
    if (closed && v.size() >= 2 && Verschmelze(*v.back(), *v.front())) {
        delete v.back();
        v.pop_back();
    }
    if (!closed && !v.empty()) {
        // A row end left at either end of an open chain is treated as a contour side, because the
        // check rejects the kind ZeilenEnde. With a single side both pointers are the same and the
        // second round changes nothing.
        for (CRandSeite* side : {v.front(), v.back()}) {
            if (side->m_nArt == CRandSeite::ZeilenEnde) {
                side->m_nArt = CRandSeite::KonturSeite0;
            }
        }
    }
    Uebernimm(list, v);
}

namespace {

// KonturSeite1 must run from one row end to the other, as 3 to 0 does, and NachbarZeilenEnde must
// stay on one, as 0 to 1 does. KonturSeite0 may do either, because merging can have added row ends
// to it. A ZeilenEnde that is still there makes the chain invalid.
bool SeiteGueltig(const CRandSeite& side) {
    if (side.m_pBereich1 == nullptr || side.m_pBereich2 == nullptr || side.m_nEcke1 < 0 ||
        side.m_nEcke1 > 3 || side.m_nEcke2 < 0 || side.m_nEcke2 > 3) {
        return false;
    }
    const bool untenA = side.m_nEcke1 < 2;
    const bool untenB = side.m_nEcke2 < 2;
    switch (side.m_nArt) {
        case CRandSeite::KonturSeite0:
            return true;
        case CRandSeite::KonturSeite1:
            return untenA != untenB;
        case CRandSeite::NachbarZeilenEnde:
            return untenA == untenB;
        default:
            return false;
    }
}

// The next side must start at the very area and corner where the previous one ended, and be of a
// different kind.
bool FolgeGueltig(const CRandSeite& q, const CRandSeite& s) {
    return q.m_pBereich2 == s.m_pBereich1 && q.m_nEcke2 == s.m_nEcke1 && q.m_nArt != s.m_nArt;
}

}  // namespace

// One invalid side or join discards the whole chain: the sides are deleted and the list is
// emptied. An empty list passes.
bool PruefeRandSeiten(CRandSeitenList& list, bool closed) {
    const Seiten v = AlsVektor(list);
    bool ok = std::all_of(v.begin(), v.end(), [](const CRandSeite* s) { return SeiteGueltig(*s); });
    for (size_t i = 1; ok && i < v.size(); ++i) {
        ok = FolgeGueltig(*v[i - 1], *v[i]);
    }
    // Closed chains must also join from the last side back to the first.
    if (ok && closed && v.size() >= 2) {
        ok = FolgeGueltig(*v.back(), *v.front());
    }
    if (!ok) {
        for (CRandSeite* side : v) {
            delete side;
        }
        list.RemoveAll();
    }
    return ok;
}

// Looks for the crossing in two ways. If both areas have a travel position on the row, it is the
// point of the second rail farthest from the line between them. Otherwise it is built from the
// corners: the farthest point of the first rail is carried outwards onto the second.
bool FindeZeilenKreuzung(const CAreaElement* a, const CAreaElement* b, int cornerA, int cornerB,
                         const COutlineParameter& parameter, const CCurveList& curves,
                         const CAreaList& areas, CSplinePos& out) {
    out = kUngesetztePosition;
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const CCurveElement* curve = curves.FindByNr(int(a->m_nContour[cornerA]), false);
    if (curve == nullptr) {
        return false;
    }
    // Corners 2 and 3 lie on the area's last row, 0 and 1 on its first.
    const int row = cornerA > 1 ? a->m_nInitialLastRow : a->m_nInitialFirstRow;
    const bool f = cornerA == 0 || cornerA == 3;
    const double runDistance = parameter.GetRunAbstand();
    const CSpline& rail2 = *curve->m_pSecondRail;
    CSplinePos p;
    CSplinePos q;
    if (COutlineParameter::SucheReiseKonturPos(*a, f, row, curves, areas, runDistance, p) &&
        COutlineParameter::SucheReiseKonturPos(*b, !f, row, curves, areas, runDistance, q)) {
        CSplinePos peak(0.0, -1);
        rail2.GetMaxDistanceFromLine(rail2.GetPointAtPos(p), rail2.GetPointAtPos(q), p, q, &peak);
        out = peak.segment >= 0 ? peak : CSplinePos();
        return true;
    }
    CFloatVect dEnd = b->GetCornerPoint(cornerB);
    // Corners that nearly coincide give no usable direction. At a distance of 0.4, for instance,
    // the line goes to b's other corner on the same row end instead.
    if ((dEnd - a->GetCornerPoint(cornerA)).GetLength() < kKurzeLinie) {
        dEnd = b->GetCornerPoint(cornerB ^ 1);
    }
    const CFloatLine d(a->GetCornerPoint(cornerA), dEnd);
    CSplinePos r = a->GetCornerCurvePos(cornerA);
    CSplinePos s = b->GetCornerCurvePos(cornerB);
    // The range on the rail has to run forwards, that is from corner 0 to 1 or from 2 to 3. When a
    // has the far corner of such a pair, the two positions change places.
    if (cornerA == 1 || cornerA == 3) {
        std::swap(r, s);
    }
    CSplinePos m(0.0, -1);
    curve->m_pFirstRail->GetMaxDistanceFromLine(d.A, d.B, r, s, &m);
    if (m.segment < 0) {
        return false;
    }
    const CFloatVect mPoint = curve->m_pFirstRail->GetPointAtPos(m);
    const CFloatVect foot = d.GetFoot(mPoint);
    const CFloatVect dir = d.B - d.A;
    CFloatVect n = dir.GetNormal();
    // Turns the normal to the side of the line on which the farthest point lies. With dir (1, 0),
    // n (0, 1) and the point 2 below its foot, the cross products are 1 and -2; the product is
    // negative, so n becomes (0, -1).
    if (dir.Cross(n) * dir.Cross(mPoint - foot) < 0.0) {
        n = n * -1.0;
    }
    CXSplineLineArray hits;
    rail2.IntersectLine(CFloatLine(mPoint, mPoint + n), 4, hits, 0, -1);
    // Only a single crossing is accepted; with none or several, out stays unset.
    if (hits.GetSize() != 1) {
        return false;
    }
    out = CSplinePos(hits.GetAt(0).t, hits.GetAt(0).segment);
    return true;
}

// The outputs are reset before anything can fail, so a caller that ignores the result finds an
// unset position and -1 for row and area.
bool FindeBrueckenKreuzung(const CRandSeite& side, bool atStart,
                           const COutlineParameter& parameter, const CCurveList& curves,
                           const CAreaList& areas, CSplinePos& out, int32_t& bridgeRow,
                           int32_t& bridgeArea) {
    out = kUngesetztePosition;
    bridgeRow = -1;
    bridgeArea = -1;
    if (side.m_pBereich1 == nullptr || side.m_pBereich2 == nullptr) {
        return false;
    }
    CAreaElement* y = nullptr;
    int y1 = -1;
    int y2 = -1;
    if (!areas.FindBridgeArea(*side.m_pBereich1, side.m_nEcke1, *side.m_pBereich2, side.m_nEcke2,
                              y, y1, y2) ||
        y == nullptr || areas.m_pRows == nullptr) {
        return false;
    }
    // The corner of the bridging area decides which of its end rows is used.
    const int k = y1 > 1 ? y->m_nInitialLastRow : y->m_nInitialFirstRow;
    const CHashZeile* w = areas.m_pRows->FindZeile(k);
    const CCurveElement* curve =
        curves.FindByNr(int(side.m_pBereich1->m_nContour[side.m_nEcke1]), false);
    if (w == nullptr || curve == nullptr) {
        return false;
    }
    const CSpline& rail2 = *curve->m_pSecondRail;
    CXSplineLineArray hits;
    w->Schneide(rail2, parameter.GetRichtung(), hits);
    if (hits.GetSize() == 0) {
        return false;
    }
    const CAreaElement& first = *side.m_pBereich1;
    const int row = side.m_nEcke1 > 1 ? first.m_nInitialLastRow : first.m_nInitialFirstRow;
    const bool f = side.m_nEcke1 == 0 || side.m_nEcke1 == 3;
    const double runDistance = parameter.GetRunAbstand();
    CSplinePos l;
    CSplinePos h;
    // The travel positions of the two areas bound the gap. Without both of them there is nothing
    // to measure the crossings against.
    if (!COutlineParameter::SucheReiseKonturPos(first, f, row, curves, areas, runDistance, l) ||
        !COutlineParameter::SucheReiseKonturPos(*side.m_pBereich2, !f, row, curves, areas,
                                                runDistance, h)) {
        return false;
    }
    double best = 1000000000.0;
    bool found = false;
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CSplinePos x(hits.GetAt(i).t, hits.GetAt(i).segment);
        // The row may cross the rail elsewhere on the contour too; only crossings in the gap
        // count.
        if (!rail2.IsPosBetweenDirected(x, l, h, 1)) {
            continue;
        }
        // Takes the crossing nearest to the chosen end of the gap. With l at 10, h at 30 and
        // crossings at 12 and 25, atStart gives 12 and otherwise 25 is taken.
        const double d =
            atStart ? rail2.GetDistanceBetweenPos(l, x, 1) : rail2.GetDistanceBetweenPos(x, h, 1);
        if (d < best) {
            best = d;
            out = x;
            found = true;
        }
    }
    // Row and area are set only together with a position.
    if (found) {
        bridgeRow = k;
        bridgeArea = y->m_nId;
    }
    return found;
}
