// The start and entry crossings of an outline fill's rows: where the contour
// travel begins, and the crossing whose row fixes the row parity.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

namespace {

// Start value of the nearest-contour search: farther contours lie outside
// any embroidery field.
constexpr double kMaxKonturAbstand = 1e7;
// Relative band of the hull bound below: far wider than float rounding
// (2^-24) of the curve's points and their differences.
constexpr double kStartKreuzungBand = 1e-5;

// A contour of the nearest-contour search: where it stands in the list, how
// near its hull lets it come, and once measured its nearest position.
struct StartKreuzungKontur {
    const CCurveElement* curve = nullptr;
    int listed = 0;
    double hullDistance = 0.0;
    bool measured = false;
    bool tried = false;
    double distance = 0.0;
    CSplinePos pos;
};

// How far the hull of the curve's control polygons (its box, from the
// curve's hull ranges along x and y) lies from point, less what the rounding
// of a measured nearest position (a float point of the curve, its distance
// in float differences) could take off: never above the distance
// GetNearestPos gives. 0 for a curve without segments.
double StartKreuzungHuellAbstand(const COutlineParameter::StartKreuzungHuelle& hull,
                                 const CFloatVect& point) {
    if (!hull.known) {
        return 0.0;
    }
    const double left = hull.left;
    const double right = hull.right;
    const double top = hull.top;
    const double bottom = hull.bottom;
    const double px = point.x;
    const double py = point.y;
    const double gapX = std::max({left - px, px - right, 0.0});
    const double gapY = std::max({top - py, py - bottom, 0.0});
    const double reach = std::max({std::fabs(left), std::fabs(right), std::fabs(top),
                                   std::fabs(bottom), std::fabs(px), std::fabs(py)});
    const double gap = std::sqrt(gapX * gapX + gapY * gapY);
    const double bound = gap * (1.0 - kStartKreuzungBand) - kStartKreuzungBand * (reach + 1.0);
    // A hull that is not finite tells nothing.
    return std::isfinite(bound) ? std::max(bound, 0.0) : 0.0;
}

}  // namespace

std::vector<COutlineParameter::StartKreuzungHuelle> COutlineParameter::StartKreuzungHuellen()
    const {
    std::vector<StartKreuzungHuelle> hulls;
    hulls.reserve(size_t(m_Kurven.GetCount()));
    int listed = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr; ++listed) {
        const CCurveElement* curve = m_Kurven.GetNext(pos);
        if (curve->IsKind5()) {
            continue;
        }
        StartKreuzungHuelle hull;
        hull.curve = curve;
        hull.listed = listed;
        const CSpline& rail = *curve->m_pFirstRail;
        hull.known = rail.GetHullRange(CFloatVect(1.0, 0.0), &hull.left, &hull.right) &&
                     rail.GetHullRange(CFloatVect(0.0, 1.0), &hull.top, &hull.bottom);
        hulls.push_back(hull);
    }
    return hulls;
}

bool COutlineParameter::SucheNaechsteKreuzung(const CFloatVect& point, const CHashList& rows,
                                              const std::vector<StartKreuzungHuelle>& hulls,
                                              CHashElement*& crossing, CHashZeile*& row,
                                              CSplinePos& position) const {
    // Every contour once, with how near its hull lets it come: the nearest
    // position is sought only on contours whose hull comes nearer than the
    // nearest contour measured so far, nearest hull first. A contour passed
    // over lies farther than the one taken, so it would not have been taken
    // either; ties go to the contour listed first, as in list order.
    std::vector<StartKreuzungKontur> contours;
    contours.reserve(hulls.size());
    for (const StartKreuzungHuelle& hull : hulls) {
        StartKreuzungKontur contour;
        contour.curve = hull.curve;
        contour.listed = hull.listed;
        contour.hullDistance = StartKreuzungHuellAbstand(hull, point);
        contours.push_back(contour);
    }
    std::stable_sort(contours.begin(), contours.end(),
                     [](const StartKreuzungKontur& a, const StartKreuzungKontur& b) {
                         return a.hullDistance < b.hullDistance;
                     });
    for (;;) {
        StartKreuzungKontur* nearest = nullptr;
        double best = kMaxKonturAbstand;
        for (StartKreuzungKontur& c : contours) {
            if (c.hullDistance > best) {
                break;
            }
            if (c.tried) {
                continue;
            }
            if (!c.measured) {
                double t = 0.0;
                int16_t segment = 0;
                c.distance = c.curve->m_pFirstRail->GetNearestPos(point, &t, &segment);
                c.pos = CSplinePos(t, segment, 0);
                c.measured = true;
            }
            const bool nearer = nearest == nullptr
                                    ? c.distance < best
                                    : c.distance < best ||
                                          (c.distance == best && c.listed < nearest->listed);
            if (nearer) {
                best = c.distance;
                nearest = &c;
            }
        }
        if (nearest == nullptr) {
            return false;
        }
        // A contour is tried by its number: any other of that number with it.
        const CCurveElement& curve = *nearest->curve;
        for (StartKreuzungKontur& c : contours) {
            c.tried = c.tried || c.curve->m_nNr == curve.m_nNr;
        }
        // Crossings carry the curve number as a 16-bit value.
        if (rows.FindNaechstesElement(int16_t(curve.m_nNr), *curve.m_pFirstRail, nearest->pos,
                                      false, crossing, row)) {
            position = nearest->pos;
            return true;
        }
    }
}

void COutlineParameter::SetzeStartKreuzung(CHashList& rows) {
    SetzeStartKreuzung(rows, StartKreuzungHuellen());
}

void COutlineParameter::SetzeStartKreuzung(CHashList& rows,
                                           const std::vector<StartKreuzungHuelle>& hulls) {
    const CFloatVect start = m_StartAmStartpunkt != 0 ? m_StartPunkt : CFloatVect(0.0, 0.0);
    CHashElement* crossing = nullptr;
    CHashZeile* row = nullptr;
    CSplinePos position;
    if (!SucheNaechsteKreuzung(start, rows, hulls, crossing, row, position)) {
        return;
    }
    crossing->m_nMarke = kMarkeStart;
    rows.m_pStartElement = crossing;
    rows.m_StartPos = position;
    m_ArbeitsPos = position;
}

void COutlineParameter::SetzeEintrittsKreuzung(const CFloatVect& point, CHashList& rows) {
    SetzeEintrittsKreuzung(point, rows, StartKreuzungHuellen());
}

void COutlineParameter::SetzeEintrittsKreuzung(const CFloatVect& point, CHashList& rows,
                                               const std::vector<StartKreuzungHuelle>& hulls) {
    rows.m_pEintrittsElement = nullptr;
    rows.m_EintrittsPos = CSplinePos(0.0, -1, -1);
    m_ReferenzZeile = 0;
    m_Arbeitswert = 0;
    m_BandZeile = -1;

    const bool band = m_StartAmStartpunkt != 0;
    const bool folgeBand = band && m_FesteReferenz != 0;
    if (folgeBand) {
        m_BandZeile = FindeNaechsteZeile(rows, GetRichtung(), m_ReferenzPunkt);
    }

    CHashElement* crossing = nullptr;
    CHashZeile* row = nullptr;
    CSplinePos position;
    if (!SucheNaechsteKreuzung(point, rows, hulls, crossing, row, position)) {
        return;
    }

    int32_t richtung = 0;
    if (folgeBand && m_BandZeile != -1 && m_ReferenzWert != -1) {
        // The rows alternate: the previous band's side, flipped every row.
        const int64_t abstand = int64_t(row->GetNummer()) - m_BandZeile;
        const int32_t gewollt = m_ReferenzWert ^ (abstand % 2 != 0 ? 1 : 0);
        if (gewollt != (row->IsPaarEnde(crossing) ? 1 : 0)) {
            if (CHashElement* partner = row->GetPartner(crossing)) {
                crossing = partner;
            }
        }
    } else {
        richtung = row->IsPaarEnde(crossing) ? 1 : 0;
    }

    crossing->m_nMarke = kMarkeEintritt;
    rows.m_pEintrittsElement = crossing;
    rows.m_EintrittsPos = position;
    m_ReferenzZeile = row->GetNummer();
    m_Arbeitswert = richtung;

    if (band && !folgeBand) {
        // The first band leaves its entry for the next one to continue from.
        m_ReferenzPunkt = crossing->m_Punkt;
        m_BandZeile = row->GetNummer();
        m_ReferenzWert = richtung;
        m_FesteReferenz = 1;
    }
}

int32_t COutlineParameter::FindeNaechsteZeile(const CHashList& rows, const CFloatVect& direction,
                                              const CFloatVect& point) {
    int32_t nearest = -1;
    double best = kFarAway;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = rows.GetNext(pos);
        const double d = row->Projiziere(point, direction, nullptr, nullptr, nullptr);
        if (d < best) {
            best = d;
            nearest = row->GetNummer();
        }
    }
    return nearest;
}

void COutlineParameter::SetzeEintrittsKreuzungBeiPunkt(double x, double y, CHashList& rows) {
    const CFloatVect point(x, y);
    CHashElement* nearest = nullptr;
    int rowIndex = 0;
    int indexInRow = 0;
    double best = kMaxEintrittsAbstand;
    int r = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr; ++r) {
        const CHashZeile* row = rows.GetNext(pos);
        int i = 0;
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr; ++i) {
            CHashElement* crossing = row->m_Elemente.GetNext(p);
            if (crossing->m_nKurve < 0) {
                continue;
            }
            const double d = (crossing->m_Punkt - point).GetLength();
            if (d < best) {
                best = d;
                nearest = crossing;
                rowIndex = r;
                indexInRow = i;
            }
        }
    }
    rows.m_pEintrittsElement = nearest;
    if (nearest == nullptr) {
        rows.m_EintrittsPos = CSplinePos(0.0, -1, -1);
        return;
    }
    nearest->m_nMarke = kMarkeEintritt;
    rows.m_EintrittsPos = nearest->GetContourPos();
    m_Arbeitswert = indexInRow & 1;
    m_ReferenzZeile = rowIndex;
}

bool COutlineParameter::HatGeradeZeilen() const {
    if (m_pRichtungslinien == nullptr || m_pRichtungslinien->IsEmpty()) {
        return true;
    }
    return m_pRichtungslinien->GetCount() == 1 && m_pRichtungslinien->GetHead()->GetSize() == 2;
}
