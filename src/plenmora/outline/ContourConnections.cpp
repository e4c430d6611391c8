// The travel between two area visits whose corners lie on one contour: along
// the contour's travel rail, which runs inside the edge where later rows
// cover it, or a single step into the next area when the corners are close.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/FloatVect.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/VerlaufsRand.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// Flag values of CAreaList::CurveDistance.
constexpr int kVorwaerts = 1;
constexpr int kRueckwaerts = 2;
constexpr int kKuerzererWeg = kVorwaerts | kRueckwaerts;

// The position of the corner's crossing carried onto the travel rail, kept
// on its segment of that rail.
CSplinePos AufSchiene(const CCurveElement& curve, const CSplinePos& pos) {
    CSplinePos mapped = curve.MapToSecondRail(pos);
    mapped.t = std::min(mapped.t, curve.m_pSecondRail->GetSegmentLength(mapped.segment));
    return mapped;
}

// How far the travel rail lies from the contour at pos.
double SchienenAbstand(const CCurveElement& curve, const CSplinePos& pos) {
    return (curve.m_pFirstRail->GetPointAtPos(pos) -
            curve.m_pSecondRail->GetPointAtPos(curve.MapToSecondRail(pos)))
        .GetLength();
}

bool HatSchiene(const CCurveElement* curve) {
    return curve != nullptr && curve->m_pFirstRail != nullptr && curve->m_pSecondRail != nullptr &&
           curve->m_pFirstRail->GetSegmentCount() > 0 &&
           curve->m_pSecondRail->GetSegmentCount() > 0;
}

// A corner's point on its own contour; the crossing point without a curve.
CFloatVect EckPunkt(const CAreaElement& area, int corner, const CCurveList& curves) {
    const CCurveElement* curve = curves.FindByNr(int(area.m_nContour[corner]), false);
    if (curve == nullptr || curve->m_pFirstRail == nullptr ||
        curve->m_pFirstRail->GetSegmentCount() == 0) {
        return area.GetCornerPoint(corner);
    }
    return curve->m_pFirstRail->GetPointAtPos(area.GetCornerCurvePos(corner));
}

}  // namespace

struct COutlineParameter::KonturVerbindung {
    CSplinePos exitPos;
    CSplinePos entryPos;
    CAreaElement* exitArea = nullptr;
    int exitCorner = 0;
    CAreaElement* entryArea = nullptr;
    int entryCorner = 0;
    int exitRow = 0;
    CCurveList* curves = nullptr;
    CAreaList* areas = nullptr;

    CCurveElement* curve = nullptr;
    // The corners' points on the contour.
    CFloatVect exitPoint;
    CFloatVect entryPoint;
    // IsSideReachable of the two areas: 0 when no walk through the columns
    // reaches the entry area.
    int reach = 0;
    // The way along the contour between the corners and its direction.
    double way = 0.0;
    int16_t direction = 1;
    double runMax = 0.0;
    double runMin = 0.0;
    // Where the travel leaves and enters the rail, and how far the rail lies
    // inside the contour at each corner.
    CSplinePos exitTravel;
    CSplinePos entryTravel;
    CFloatVect exitTravelPoint;
    CFloatVect entryTravelPoint;
    double exitOffset = 0.0;
    double entryOffset = 0.0;
};

bool COutlineParameter::KreuztZeilenKurve(const CFloatVect& p, const CFloatVect& h, int row,
                                          const CAreaList& areas) const {
    if ((p - h).GetLength() <= kReiseOhneZeilenTest * GetRunAbstand() ||
        areas.m_pRows == nullptr || row < 0) {
        return false;
    }
    const POSITION pos = areas.m_pRows->FindIndex(row);
    const CSpline* kurve = pos != nullptr ? areas.m_pRows->GetAt(pos)->GetKurve() : nullptr;
    if (kurve == nullptr) {
        return false;
    }
    CXSplineLineArray kreuzungen;
    // Only hits between p and h, where the row passes from one side of the
    // way to the other.
    kurve->GetCrossings(CFloatLine(p, h), kNurBisEnde, kKreuzungsToleranz, kreuzungen, 0, -1,
                        -1.0, -1.0);
    for (int i = 0; i < kreuzungen.GetSize(); ++i) {
        if ((kreuzungen.ElementAt(i).point - h).GetLength() >= kNaheAmZiel) {
            return true;
        }
    }
    return false;
}

CFloatVect COutlineParameter::GetEckReisePunkt(CFloatVect& out, bool exit, CAreaElement& area,
                                               int corner, int row, const CCurveList& curves,
                                               CAreaList& areas, bool travel,
                                               CSplinePos& travelPos) {
    out = area.GetCornerPoint(corner);
    const CCurveElement* curve = curves.FindByNr(int(area.m_nContour[corner]), false);
    if (!HatSchiene(curve)) {
        travelPos = CSplinePos(0.0, -1, -1);
        return out;
    }
    const CSpline& rail = *curve->m_pSecondRail;
    const CFloatVect h = exit ? CFloatVect(GetLastStich()) : area.GetCornerPoint(corner);
    const CSplinePos ecke = curve->MapToSecondRail(area.GetCornerCurvePos(corner));

    CSplinePos reihe;
    const bool reiheGueltig = SucheReiseKonturPos(area, IsLowSideCorner(corner), row, curves, areas,
                                                  GetRunAbstand(), reihe);

    // Of the places where the rail comes nearest to h, the one nearest the
    // corner along the rail: the rail may pass h more than once.
    CSPArray nahe;
    rail.FindNearPositions(h, nahe, 0, -1.0, -1, -1.0, kNahpositionenFaktor);
    CSplinePos naechste(0.0, -1, -1);
    double best = kFarAway;
    for (int i = 0; i < nahe.GetSize(); ++i) {
        const double d = rail.GetShortestDistanceBetweenPos(nahe.GetAt(i), ecke);
        if (d < best) {
            best = d;
            naechste = nahe.GetAt(i);
        }
    }

    CSplinePos chosen = ecke;
    if (naechste.segment >= 0 &&
        (!reiheGueltig || areas.IstPosAnBereichsSeite(naechste, curves, area, corner))) {
        chosen = naechste;
    } else if (reiheGueltig) {
        chosen = reihe;
    }
    const CFloatVect p = rail.GetPointAtPos(chosen);
    if (travel) {
        // The stitch steps onto the rail (on exit) or off it (on entry):
        // straight, unless the way would cross a curved row of the area,
        // where it follows the row instead.
        if (KreuztZeilenKurve(p, h, row, areas)) {
            areas.TravelTo(exit ? p : h, area, row, false, *this, nullptr);
        } else {
            AddGeradenLauf(exit ? h : p, exit ? p : h, false, nullptr, false);
        }
    }
    travelPos = chosen;
    out = p;
    return out;
}

void COutlineParameter::VerschiebeKurvenPos(const CSpline& curve, int direction, int lastSegment,
                                            int distance, CSplinePos& pos) {
    if (lastSegment < 0 || pos.segment < 0 || pos.segment > lastSegment || !std::isfinite(pos.t)) {
        return;
    }
    double t = pos.t;
    int segment = pos.segment;
    // Segments without length (repeated points) would let the walk circle
    // forever: it goes round the curve once at most.
    int steps = 0;
    if (direction == 1) {
        t += distance;
        while (t > curve.GetSegmentLength(segment)) {
            if (++steps > lastSegment + 1) {
                t = curve.GetSegmentLength(segment);
                break;
            }
            t -= curve.GetSegmentLength(segment);
            segment = segment >= lastSegment ? 0 : segment + 1;
        }
    } else {
        t -= distance;
        while (t < 0.0) {
            if (++steps > lastSegment + 1) {
                t = 0.0;
                break;
            }
            segment = segment <= 0 ? lastSegment : segment - 1;
            t += curve.GetSegmentLength(segment);
        }
    }
    pos.t = t;
    pos.segment = int16_t(segment);
}

int16_t COutlineParameter::WaehleLaufRichtung(const CSpline& contour, const CSpline& travelRail,
                                              const CSplinePos& contourFrom,
                                              const CSplinePos& contourTo, const CSplinePos& from,
                                              const CSplinePos& to, int16_t direction,
                                              double& way) {
    way = travelRail.GetDistanceBetweenPos(from, to, direction);
    if (way > kUmwegAnteil * travelRail.GetLength() &&
        contour.GetDistanceBetweenPos(contourFrom, contourTo, direction) <
            kKurzwegAnteil * contour.GetLength()) {
        direction = int16_t(-direction);
        way = travelRail.GetDistanceBetweenPos(from, to, direction);
    }
    return direction;
}

int32_t COutlineParameter::VerbindeUeberKontur(const CSplinePos& exitPos,
                                               const CSplinePos& entryPos, CAreaElement* exitArea,
                                               int exitCorner, CAreaElement* entryArea,
                                               int entryCorner, int exitRow, CCurveList& curves,
                                               CAreaList& areas) {
    KonturVerbindung v;
    v.exitPos = exitPos;
    v.entryPos = entryPos;
    v.exitArea = exitArea;
    v.exitCorner = exitCorner;
    v.entryArea = entryArea;
    v.entryCorner = entryCorner;
    v.exitRow = exitRow;
    if (!BeginneVerbindung(v, curves, areas)) {
        return 0;
    }
    CSpline* rail = v.curve->m_pSecondRail;
    if (HasAbschnittRecord()) {
        // An underlay course: one run the shorter way, clear of the exit.
        return AddAbgesetztenKonturLaufPos(rail, AufSchiene(*v.curve, v.exitPos),
                                           AufSchiene(*v.curve, v.entryPos), v.direction,
                                           v.exitPoint, true);
    }
    HuepfeZumSeitenNachbarn(v);
    SucheReisePunkte(v, ReiseAmAusgangErlaubt(v));
    const double nah = std::max(v.runMin, double(GetMinStichlaenge()));
    if (rail->GetShortestDistanceBetweenPos(v.exitTravel, v.entryTravel) <= nah) {
        StichInsEintrittsgebiet(v);
    } else {
        LaufEntlangSchiene(v);
    }
    return AddStich(v.entryPoint, 0, false);
}

bool COutlineParameter::BeginneVerbindung(KonturVerbindung& v, CCurveList& curves,
                                          CAreaList& areas) const {
    if (v.exitArea == nullptr || v.entryArea == nullptr || v.exitCorner < 0 || v.exitCorner > 3 ||
        v.entryCorner < 0 || v.entryCorner > 3) {
        return false;
    }
    v.curves = &curves;
    v.areas = &areas;
    v.curve = curves.FindByNr(int(v.exitArea->m_nContour[v.exitCorner]), false);
    if (!HatSchiene(v.curve)) {
        return false;
    }
    v.runMax = m_RunMax != 0 ? double(m_RunMax) : kErsatzRunMax;
    v.runMin = m_RunMin != 0 ? double(m_RunMin) : kErsatzRunMin;
    v.exitPoint = v.curve->m_pFirstRail->GetPointAtPos(v.exitPos);
    v.entryPoint = v.curve->m_pFirstRail->GetPointAtPos(v.entryPos);
    v.reach = areas.IsSideReachable(*v.exitArea, *v.entryArea, v.exitCorner);
    // Unreachable through the columns, or an underlay course: the shorter
    // way round.
    int mode = (v.reach == 0 || HasAbschnittRecord()) ? kKuerzererWeg : v.reach;
    v.way = CAreaList::CurveDistance(*v.curve, v.exitPos, v.entryPos, mode, true);
    v.direction = int16_t(mode);
    return true;
}

void COutlineParameter::HuepfeZumSeitenNachbarn(KonturVerbindung& v) {
    const CAreaLink& link = v.exitArea->m_Links[v.exitCorner];
    if (v.reach == 0 || link.m_nCorner != SideCornerOf(v.exitCorner) || !(v.way < v.runMax)) {
        return;
    }
    int mode = kKuerzererWeg;
    CAreaElement* nachbar = v.exitArea->GetSideNeighbour(v.exitCorner);
    // The hop is one stitch straight across the gap to the neighbour's
    // corner; where the contour between the two corners bulges away from it
    // (a hole the rows barely touch) the stitch would cut into the outside,
    // and the travel goes along the contour instead.
    const bool hop =
        nachbar != nullptr && nachbar->m_nContour[link.m_nCorner] == v.curve->m_nNr &&
        CAreaList::CutBeyondContour(
            *v.curve->m_pFirstRail, v.exitPos, nachbar->GetCornerCurvePos(link.m_nCorner),
            v.exitPoint,
            v.curve->m_pFirstRail->GetPointAtPos(nachbar->GetCornerCurvePos(link.m_nCorner))) <=
            CAreaList::kMaxAussenSchnitt;
    if (hop) {
        v.exitArea = nachbar;
        v.exitCorner = link.m_nCorner;
        v.exitRow = v.exitCorner < 2 ? nachbar->m_nFirstRow : nachbar->m_nLastRow;
        mode = (v.exitCorner & 1) != 0 ? kVorwaerts : kRueckwaerts;
        v.exitPos = nachbar->GetCornerCurvePos(v.exitCorner);
        v.exitPoint = v.curve->m_pFirstRail->GetPointAtPos(v.exitPos);
        AddStich(v.exitPoint, 0, false);
    }
    v.way = CAreaList::CurveDistance(*v.curve, v.exitPos, v.entryPos, mode, true);
    v.direction = int16_t(mode);
}

bool COutlineParameter::ReiseAmAusgangErlaubt(const KonturVerbindung& v) const {
    if (m_StartAmStartpunkt == 0) {
        return true;
    }
    const CSpline& contour = *v.curve->m_pFirstRail;
    for (POSITION pos = m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        const CVerlaufsRand* rand = GetNextVerlaufsRand(pos);
        if (rand == nullptr || rand->m_nKonturNr != int32_t(v.curve->m_nNr) ||
            !contour.IsPosBetweenDirected(v.exitPos, rand->m_Spanne[0], rand->m_Spanne[1], 1)) {
            continue;
        }
        // The band lies beyond the border on the side of these corners.
        const bool hoheSeite = v.exitCorner == 1 || v.exitCorner == 2;
        if ((rand->m_nArbeitswert == 1 && hoheSeite) ||
            (rand->m_nArbeitswert == -1 && !hoheSeite)) {
            return false;
        }
    }
    return true;
}

void COutlineParameter::SucheReisePunkte(KonturVerbindung& v, bool travel) {
    const int entryRow = v.entryCorner < 2 ? v.entryArea->m_nFirstRow : v.entryArea->m_nLastRow;
    GetEckReisePunkt(v.exitTravelPoint, true, *v.exitArea, v.exitCorner, v.exitRow, *v.curves,
                     *v.areas, travel, v.exitTravel);
    GetEckReisePunkt(v.entryTravelPoint, false, *v.entryArea, v.entryCorner, entryRow, *v.curves,
                     *v.areas, false, v.entryTravel);
    v.exitOffset = SchienenAbstand(*v.curve, v.exitPos);
    v.entryOffset = SchienenAbstand(*v.curve, v.entryPos);
}

void COutlineParameter::StichInsEintrittsgebiet(const KonturVerbindung& v) {
    const CAreaElement& area = *v.entryArea;
    const CCurveList& curves = *v.curves;
    int naechste = v.entryCorner;
    double best = kFarAway;
    for (int c = 0; c < 4; ++c) {
        const double d = (EckPunkt(area, c, curves) - v.exitPoint).GetLength();
        if (d < best) {
            best = d;
            naechste = c;
        }
    }
    const CFloatVect ecke = EckPunkt(area, naechste, curves);
    CFloatVect target = (ecke + EckPunkt(area, v.entryCorner, curves)) * 0.5;
    if (IsLowSideCorner(naechste) != IsLowSideCorner(v.entryCorner)) {
        // Across the area the middle of the two corners may lie outside it,
        // beyond a contour between them: back towards the near corner's row.
        const CFloatVect partner = EckPunkt(area, SideCornerOf(naechste), curves);
        const double shift =
            0.5 * std::min((ecke - partner).GetLength(), v.exitOffset + v.entryOffset);
        target = target + Einheit(partner - target) * shift;
    }
    if (GetRunAbstand() != 0.0) {
        // The step must not cross the area's contours: pulled back towards
        // the corner while it does.
        const CCurveElement* seiten[2] = {curves.FindByNr(int(area.m_nContour[0]), false),
                                          area.m_nContour[1] != area.m_nContour[0]
                                              ? curves.FindByNr(int(area.m_nContour[1]), false)
                                              : nullptr};
        const CFloatVect start = ecke + Einheit(target - ecke) * kInnenStart;
        CXSplineLineArray hits;
        for (int round = 0; round < kMaxInnenRunden; ++round) {
            bool getroffen = false;
            for (const CCurveElement* seite : seiten) {
                if (seite == nullptr || seite->m_pFirstRail == nullptr || start == target) {
                    continue;
                }
                hits.RemoveAll();
                seite->m_pFirstRail->IntersectLine(CFloatLine(start, target), 1, hits, -1, -1);
                for (int i = 0; i < hits.GetSize(); ++i) {
                    target = (ecke + hits.GetAt(i).point) * 0.5;
                    getroffen = true;
                }
            }
            if (!getroffen) {
                break;
            }
        }
    }
    AddStich(target, 0, false);
}

void COutlineParameter::LaufEntlangSchiene(KonturVerbindung& v) {
    CSpline& rail = *v.curve->m_pSecondRail;
    CSplinePos from = v.exitTravel;
    CSplinePos to = v.entryTravel;
    // Travel places that lie the other way round than their corners would
    // run the travel back over itself: the corners' own places instead.
    if (CFloatLine(v.exitTravelPoint, v.entryTravelPoint)
            .IntersectsSegment(v.exitPoint, v.entryPoint)) {
        from = AufSchiene(*v.curve, v.exitPos);
        to = AufSchiene(*v.curve, v.entryPos);
    }
    double way = 0.0;
    v.direction = WaehleLaufRichtung(*v.curve->m_pFirstRail, rail, v.exitPos, v.entryPos, from, to,
                                     v.direction, way);
    // Corners close together but a long way round: the run starts a little
    // on, so that its first stitch does not fall back onto the exit.
    const double gerade = (v.exitPoint - v.entryPoint).GetLength();
    if (way > gerade && gerade < 2.0 * v.runMin) {
        VerschiebeKurvenPos(rail, v.direction, rail.GetSegmentCount() - 1, int(gerade * 0.5), from);
    }
    AddFreienKonturLaufPos(&rail, from.t, from.segment, to.t, to.segment, v.direction,
                           v.exitTravelPoint, CFloatVect(GetLastStich()));
}
