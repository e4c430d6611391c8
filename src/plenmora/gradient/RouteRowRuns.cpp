// Border-side positions and the row runs of a gradient band's route search.

#include "plenmora/gradient/RouteRowRuns.h"

#include <algorithm>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "plenmora/areas/AreaElement.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/BorderSides.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// The start value of every nearest-row and nearest-hit search.
constexpr double kNochKeiner = 1000000000.0;
// A row on one side of the point is clearly nearest when it lies within
// this share of the nearest row on the other side.
constexpr double kKlarNaeher = 0.2;

// Compares addresses, so side must be the object in the record's list; a copy would not match. A
// whole-contour record has neither a first nor a last side.
bool IstErste(const CRandSeite& side, const CVerlaufsRand& rand) {
    return rand.m_bGanzeKontur == 0 && !rand.m_Seiten.IsEmpty() && rand.m_Seiten.GetHead() == &side;
}

bool IstLetzte(const CRandSeite& side, const CVerlaufsRand& rand) {
    return rand.m_bGanzeKontur == 0 && !rand.m_Seiten.IsEmpty() && rand.m_Seiten.GetTail() == &side;
}

}  // namespace

// For a row-border piece the curve is built in own, so the returned pointer is good only as long
// as own lives. For other pieces own stays untouched and the pointer leads to the contour's second
// rail. Callers must handle null.
const CSpline* RandStueckKurve(const CVerlaufsRandStueck& piece, const CCurveList& curves,
                               CSpline& own) {
    if (piece.IstLinie1()) {
        if (piece.m_ZeilenRand.GetSize() < 2 || own.Create(piece.m_ZeilenRand, 0, -1, -1) != 1) {
            return nullptr;
        }
        return &own;
    }
    const CCurveElement* curve = curves.FindByNr(piece.m_nKontur1, false);
    return curve != nullptr ? curve->m_pSecondRail : nullptr;
}

// The curve list attached to the areas takes precedence; the parameter's own list serves only when
// that pointer is null.
const CCurveList& WegKurven(const COutlineParameter& parameter) {
    const CCurveList* curves = parameter.m_Bereiche.m_pCurves;
    return curves != nullptr ? *curves : parameter.m_Kurven;
}

// A whole-contour record takes the start of its first side of kind KonturSeite0 as target,
// whatever the direction, or the unset position if it has none. Otherwise direction 1 gives the
// end of the travel span and every other value its start.
CSplinePos VerlaufsRandZiel(const CVerlaufsRand& rand, int16_t direction) {
    if (rand.m_bGanzeKontur != 0) {
        for (POSITION pos = rand.m_Seiten.GetHeadPosition(); pos != nullptr;) {
            const CRandSeite* side = rand.m_Seiten.GetNext(pos);
            if (side->m_nArt == CRandSeite::KonturSeite0) {
                return RandSeiteStart(*side, rand);
            }
        }
        return kUngesetztePosition;
    }
    return direction == 1 ? rand.m_ReiseSpanne[1] : rand.m_ReiseSpanne[0];
}

// The first side of an open record starts where the record's span starts, not at its own m_Start.
// Without a travel span the search span stands in, and the sides that are not first yield (0, 0).
CSplinePos RandSeiteStart(const CRandSeite& side, const CVerlaufsRand& rand) {
    if (IstErste(side, rand)) {
        return rand.m_bReiseSpanne != 0 ? rand.m_ReiseSpanne[0] : rand.m_SuchSpanne[0];
    }
    return rand.m_bReiseSpanne != 0 ? side.m_Start : CSplinePos(0.0, 0);
}

// Mirror of RandSeiteStart at the tail. A single side of an open record is both first and last, so
// both its ends come from the record's span.
CSplinePos RandSeiteEnde(const CRandSeite& side, const CVerlaufsRand& rand) {
    if (IstLetzte(side, rand)) {
        return rand.m_bReiseSpanne != 0 ? rand.m_ReiseSpanne[1] : rand.m_SuchSpanne[1];
    }
    return rand.m_bReiseSpanne != 0 ? side.m_Ende : CSplinePos(0.0, 0);
}

// The order of the scans ranks the kinds: if a side of kind 1 and a later one of kind 0 both
// contain pos, the one of kind 0 is returned. Null means that pos is off the record's travel
// stretch or in no side.
CRandSeite* SucheRandSeite(const CSplinePos& pos, const CVerlaufsRand& rand,
                           const CCurveElement& curve) {
    if (!IstPosImRand(pos, rand, curve, false) || rand.m_Seiten.IsEmpty()) {
        return nullptr;
    }
    const CSpline& rail = *curve.m_pFirstRail;
    // Contour sides of kind 0, then of kind 1, then any side.
    for (int scan = 0; scan < 3; ++scan) {
        for (POSITION p = rand.m_Seiten.GetHeadPosition(); p != nullptr;) {
            CRandSeite* side = rand.m_Seiten.GetNext(p);
            // The scan number doubles as the wanted kind; the third scan lets every side through.
            if (scan < 2 && side->m_nArt != scan) {
                continue;
            }
            if (rail.IsPosBetween(pos, RandSeiteStart(*side, rand), RandSeiteEnde(*side, rand))) {
                return side;
            }
        }
    }
    return nullptr;
}

// Collects the areas between the side's two ends, measures the distance from the rail point at q
// to each of their rows and picks the nearest. When the rows on both sides of the point are
// comparably near, the corner and k choose the side instead.
bool SucheZeilenWeg(const COutlineParameter& parameter, const CSplinePos& q,
                    const CVerlaufsRand& rand, const CCurveElement* curve, int16_t k,
                    const CRandSeite& side, const CFloatVect& rowDirection, int32_t& outRow,
                    CAreaElement*& outArea) {
    // Reset before the checks, so every failure leaves -1 and null.
    outRow = -1;
    outArea = nullptr;
    // The corner must be 0 to 3, since it is turned into a neighbour corner by bit operations
    // below.
    if (side.m_pBereich1 == nullptr || side.m_pBereich2 == nullptr || curve == nullptr ||
        side.m_nEcke1 < 0 || side.m_nEcke1 > 3 ||
        !curve->m_pFirstRail->IsPosBetween(q, RandSeiteStart(side, rand),
                                           RandSeiteEnde(side, rand))) {
        return false;
    }
    const CAreaList& areas = parameter.m_Bereiche;
    // The areas from the side's first to its second, at most once each: a
    // broken chain of end neighbours must not lead round in a ring.
    std::vector<CAreaElement*> column;
    // Exclusive-or with 3 swaps 0 with 3 and 1 with 2, so a side at corner 1 walks on through
    // corner 2. If the chain breaks off before m_pBereich2, the areas found so far are still
    // searched.
    for (CAreaElement* a = side.m_pBereich1; a != nullptr && column.size() <= size_t(areas.GetCount());
         a = a->GetEndNeighbour(side.m_nEcke1 ^ 3)) {
        column.push_back(a);
        if (a == side.m_pBereich2) {
            break;
        }
    }
    struct Naechste {
        double abstand = kNochKeiner;
        int32_t zeile = -1;
        CAreaElement* bereich = nullptr;
        void Nimm(double d, int32_t row, CAreaElement* area) {
            // Strictly less, so of equally distant rows the one met first stays.
            if (d < abstand) {
                abstand = d;
                zeile = row;
                bereich = area;
            }
        }
    };
    Naechste alle;
    Naechste links;   // side byte clear
    Naechste rechts;  // side byte set
    const CFloatVect p = curve->m_pSecondRail->GetPointAtPos(q);
    for (CAreaElement* a : column) {
        for (int32_t i = a->m_nFirstRow; i <= a->m_nLastRow; ++i) {
            uint8_t seite = 0;
            const double d = areas.DistanceToRowSpan(p, i, *a, rowDirection, seite);
            // A row without the area's crossings has no span to run along.
            if (d < 0.0) {
                continue;
            }
            // Each row counts twice, in the overall search and in that of its own side, so the
            // choice below can compare the two sides.
            alle.Nimm(d, i, a);
            (seite != 0 ? rechts : links).Nimm(d, i, a);
        }
    }
    if (alle.zeile < 0) {
        return false;
    }
    const Naechste* wahl = &alle;
    // With distances 1 and 4 the farther one gives 0.8, not above 1, so the wanted side decides.
    // With 1 and 6 it gives 1.2 and the nearest row wins. A side without rows keeps the huge start
    // value, which leaves the choice to the nearest row at ordinary distances.
    if (std::max(links.abstand, rechts.abstand) * kKlarNaeher <= alle.abstand) {
        const int c = side.m_nEcke1;
        // Corners 2 and 3 with k -1, and corners 0 and 1 with k 1, want the clear side byte; every
        // other combination wants the set one.
        const bool linksGewollt = ((c == 2 || c == 3) && k == -1) || ((c == 0 || c == 1) && k == 1);
        const Naechste& gewollt = linksGewollt ? links : rechts;
        if (gewollt.zeile >= 0) {
            wahl = &gewollt;
        }
    }
    outRow = wahl->zeile;
    outArea = wahl->bereich;
    return true;
}

// Runs from p along the row towards one of its crossings and ends in one of two ways: on a border
// piece of the record, with erreicht set, or on the contour, with the side to continue from in
// out. On failure route is empty.
bool BaueZeilenStueck(COutlineParameter& parameter, int32_t row, CAreaElement& area,
                      const CFloatVect& p, bool towardLeft, bool forward, const CVerlaufsRand& rand,
                      CWegListe& route, ZeilenStueckErgebnis& out) {
    LoescheWeg(route);
    out = ZeilenStueckErgebnis();
    CAreaList& areas = parameter.m_Bereiche;
    const CHashZeile* hashRow = areas.m_pRows != nullptr ? areas.m_pRows->FindZeile(row) : nullptr;
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    if (hashRow == nullptr || !areas.GetRowCrossings(area, row, left, right)) {
        return false;
    }
    const CHashElement& to = towardLeft ? *left : *right;
    const CHashElement& from = towardLeft ? *right : *left;
    CVerlaufsRandStueck* piece = nullptr;
    CSplinePos hit;
    CFloatVect q;
    // The border is tried first, because it lies between the two crossings and the run would meet
    // it before the contour.
    if (SucheRandStueck(parameter, *hashRow, p, from, to, rand.m_Stuecke, piece, hit, q)) {
        route.AddTail(new CWegGerade(row, &area, p, q));
        // The null last piece lets the border run go on to the end of the list in its direction.
        route.AddTail(new CWegRand(piece, nullptr, hit, kUngesetztePosition, forward ? 1 : 0));
        out.erreicht = 1;
        return true;
    }
    const CCurveList& curves = WegKurven(parameter);
    const CCurveElement* curve = curves.FindByNr(to.m_nKurve, false);
    // The contour way is taken only where the area has the crossing's contour at both corner 0 and
    // corner 1.
    if (curve == nullptr || uint16_t(area.m_nContour[0]) != curve->m_nNr ||
        uint16_t(area.m_nContour[1]) != curve->m_nNr) {
        return false;
    }
    CSplinePos r;
    if (!COutlineParameter::SucheReiseKonturPos(area, towardLeft, row, curves, areas,
                                                parameter.GetRunAbstand(), r)) {
        // Without a travel position from the search, the row's own crossing is carried over to the
        // second rail.
        r = curve->MapToSecondRail(to.GetContourPos());
    }
    // Segment -1 marks an unset position, which must not reach the side search or the rail lookup
    // below.
    if (r.segment == -1) {
        return false;
    }
    CRandSeite* side = SucheRandSeite(r, rand, *curve);
    // Kind 0 is searched first, so a side of another kind means that no side of kind 0 contains r.
    if (side == nullptr || side->m_nArt != CRandSeite::KonturSeite0) {
        return false;
    }
    route.AddTail(new CWegGerade(row, &area, p, curve->m_pSecondRail->GetPointAtPos(r)));
    // erreicht keeps its initial value here, so the caller has to go on from this side at r.
    out.naechsteSeite = side;
    out.naechstePos = r;
    return true;
}

// Cuts the row with the curve of each piece and tests only the hit nearest to p. The first piece
// whose travel pair contains its hit is returned at once; a hit in a widened end pair is only
// remembered while the remaining pieces are tried.
bool SucheRandStueck(const COutlineParameter& parameter, const CHashZeile& row,
                     const CFloatVect& p, const CHashElement& from, const CHashElement& to,
                     const CVerlaufsRandStueckList& pieces, CVerlaufsRandStueck*& outPiece,
                     CSplinePos& outPos, CFloatVect& outPoint) {
    outPiece = nullptr;
    outPos = kUngesetztePosition;
    outPoint = CFloatVect(0, 0);
    const CCurveList& curves = WegKurven(parameter);
    const CFloatVect direction = parameter.GetRichtung();
    // The two crossings may come in either order, depending on the travel direction along the row.
    const double lo = std::min(from.m_fAbstand, to.m_fAbstand);
    const double hi = std::max(from.m_fAbstand, to.m_fAbstand);
    CXSplineLineArray hits;
    for (POSITION pos = pieces.GetHeadPosition(); pos != nullptr;) {
        CVerlaufsRandStueck* piece = pieces.GetNext(pos);
        if (piece->IstLinie2()) {
            continue;
        }
        CSpline own;
        const CSpline* curve = RandStueckKurve(*piece, curves, own);
        if (curve == nullptr) {
            continue;
        }
        row.Schneide(*curve, direction, hits);
        const CXSplineLine* nearest = nullptr;
        double best = kNochKeiner;
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXSplineLine& h = hits.ElementAt(i);
            const double d = (h.point - p).GetLength();
            if (d < best) {
                best = d;
                nearest = &h;
            }
        }
        // The hit must lie strictly inside the row's span: between crossings at 12 and 30, a hit
        // at 30 is refused. The piece is then dropped without trying its farther hits.
        if (nearest == nullptr || !(nearest->distance > lo && nearest->distance < hi)) {
            continue;
        }
        const CSplinePos h = nearest->GetPos();
        const int dir = piece->m_nRichtung;
        if (curve->IsPosBetweenDirected(h, piece->m_ReisePaar[0], piece->m_ReisePaar[1], dir)) {
            outPiece = piece;
            outPos = h;
            outPoint = nearest->point;
            return true;
        }
        if (!piece->IstLinie1()) {
            continue;
        }
        // The first and last row-border piece reach on into their widened
        // pair.
        const bool kopf = piece == pieces.GetHead();
        // A lone piece is head and tail at once and may be widened at both ends.
        const bool schwanz = piece == pieces.GetTail();
        if ((kopf && curve->IsPosBetweenDirected(h, piece->m_ReisePaar2[0], piece->m_ReisePaar[1],
                                                 dir)) ||
            (schwanz && curve->IsPosBetweenDirected(h, piece->m_ReisePaar[0],
                                                    piece->m_ReisePaar2[1], dir))) {
            // No return here: a later piece with the hit in its regular pair takes precedence, and
            // a match at the tail replaces one at the head.
            outPiece = piece;
            outPos = h;
            outPoint = nearest->point;
        }
    }
    return outPiece != nullptr;
}

// Walks the rows away from the given corner and stops as soon as they no longer come nearer to g,
// so it finds the first minimum on the way and not necessarily the smallest distance of the
// column.
bool SucheBrueckenZeile(const CAreaList& areas, const CFloatVect& g, CAreaElement* bridge,
                        int corner, const CFloatVect& direction, int32_t& outRow,
                        CAreaElement*& outArea) {
    outRow = -1;
    outArea = nullptr;
    double best = kNochKeiner;
    bool stopped = false;
    // Each area of the column at most once: a ring of end neighbours ends it.
    CAreaElement* area = bridge;
    for (int steps = 0; area != nullptr && !stopped && steps <= int(areas.GetCount()); ++steps) {
        const int first = area->m_nFirstRow;
        const int last = area->m_nLastRow;
        for (int n = 0; n <= last - first; ++n) {
            // For rows 5 to 8, corners 0 and 1 visit 5, 6, 7, 8 and corners 2 and 3 visit 8, 7, 6,
            // 5.
            const int row = corner < 2 ? first + n : last - n;
            uint8_t seite = 0;
            const double d = areas.DistanceToRowSpan(g, row, *area, direction, seite);
            // -1 means that the row has no span in this area. Such rows are passed over until a
            // first row is found; after that they end the search like a row that is not nearer.
            // Distances 3, 2, 2.5 stop at the third row and keep the second.
            if (d != -1.0 && d < best) {
                best = d;
                outRow = row;
                outArea = area;
            } else if (outRow >= 0) {
                stopped = true;
                break;
            }
        }
        if (stopped) {
            break;
        }
        CAreaElement* next = area->GetEndNeighbour(corner ^ 3);
        // The walk goes on only if both corners of the far end lead to the same area: from corner
        // 0 these are 3 and 2. Where the column splits or ends, the search ends too.
        area = next != nullptr && next == area->GetEndNeighbour(corner ^ 3 ^ 1) ? next : nullptr;
    }
    return outRow >= 0;
}

// Finds where the border crosses the row end between the two corners, takes that point on the
// travel rail, looks for the nearest row in the bridge area and lets BaueZeilenStueck build the
// run from there. Each step needs the result of the one before, and any failure gives up the whole
// run.
bool SucheZeilenWegZwischen(COutlineParameter& parameter, CAreaElement* a, CAreaElement* b,
                            int16_t ca, int16_t cb, const CVerlaufsRand& rand, bool towardLeft,
                            int16_t /*direction*/, bool forward, CSplinePos& crossing,
                            CWegListe& route, ZeilenStueckErgebnis& out) {
    // crossing is filled in only at the very end, so after a failure it is unset and route is
    // empty.
    crossing = kUngesetztePosition;
    LoescheWeg(route);
    out = ZeilenStueckErgebnis();
    if (a == nullptr || b == nullptr || ca < 0 || ca > 3 || cb < 0 || cb > 3) {
        return false;
    }
    CAreaList& areas = parameter.m_Bereiche;
    const CCurveList& curves = WegKurven(parameter);
    CSplinePos f;
    if (!FindeZeilenKreuzung(a, b, ca, cb, parameter, curves, areas, f)) {
        return false;
    }
    // The crossing is a position on the contour at a's corner, so the point must be taken from
    // that contour's rail.
    const CCurveElement* curve = curves.FindByNr(int(a->m_nContour[ca]), false);
    if (curve == nullptr) {
        return false;
    }
    const CFloatVect g = curve->m_pSecondRail->GetPointAtPos(f);
    CAreaElement* bridge = nullptr;
    int k = -1;
    int other = -1;
    // k is the corner of the bridge area that sets the direction in which its rows are searched.
    if (!areas.FindBridgeArea(*a, ca, *b, cb, bridge, k, other) || bridge == nullptr || k < 0) {
        return false;
    }
    int32_t bestRow = -1;
    CAreaElement* bestArea = nullptr;
    if (!SucheBrueckenZeile(areas, g, bridge, k, parameter.GetRichtung(), bestRow, bestArea)) {
        return false;
    }
    if (!BaueZeilenStueck(parameter, bestRow, *bestArea, g, towardLeft, forward, rand, route,
                          out)) {
        return false;
    }
    crossing = f;
    return true;
}
