// The travel at the end of a block towards the fill's end point: along the
// row link that passed nearest the end point, cut to the part between the
// current point and the end point, so that the travel lies under the rows.

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

// Moves point a distance towards target.
CFloatVect Richtung(const CFloatVect& point, const CFloatVect& target, double distance) {
    const CFloatVect d = target - point;
    const double length = d.GetLength();
    if (!(length > 0.0)) {
        return point;
    }
    return point + d * (distance / length);
}

}  // namespace

void COutlineParameter::FahreZumEndpunkt(uint16_t n, int32_t reference, CAreaList& areas,
                                         CAreaElement* last) {
    const CCurveElement* curve = m_Kurven.FindByNr(n, true);
    if (curve == nullptr || curve->m_SecondPos.segment < 0) {
        return;
    }
    const CSplinePos& endPos = curve->m_SecondPos;
    const CCurveElement* endCurve = m_Kurven.FindByNr(endPos.tag, true);
    const CFloatVect e = endCurve->m_pFirstRail->GetPointAtPos(endPos);
    const CFloatVect c = GetStartPunkt();

    if (m_StartAmStartpunkt != 0) {
        if (last != nullptr) {
            areas.TravelTo(e, *last, reference, false, *this, nullptr);
        }
        return;
    }
    if (m_BesteZeile.m_ZeilenNr < 0 || m_BesteZeile.m_Punkte.GetSize() < 2) {
        return;
    }
    CSFloatVectArray line;
    line.Copy(m_BesteZeile.m_Punkte);
    if (!PruefeLaufrichtung(line, c, e)) {
        line.Reverse();
    }
    const double minimum = double(GetMinStichlaenge());
    const bool otherRow = m_BesteZeile.m_ZeilenNr != reference;

    // The start: from the current point's foot on the link.
    int k = NaechstesSegment(line, c, nullptr);
    {
        const CFloatLine segment(line[k], line[k + 1]);
        CFloatVect u = segment.GetNearestPoint(c);
        if (otherRow) {
            // Coming from another row, the travel starts as far along as
            // that row lies away, so that it does not double back.
            const double x = (u - c).GetLength();
            if (minimum + x < (CFloatVect(line[k + 1]) - u).GetLength()) {
                u = Richtung(u, line[k + 1], x);
            }
        }
        const double d1 = (u - CFloatVect(line[k])).GetLength();
        const double d2 = (u - CFloatVect(line[k + 1])).GetLength();
        if (segment.IsFootOnSegment(c) && d1 >= minimum && d2 >= minimum) {
            line.RemoveAt(0, k + 1);
            line.InsertAt(0, CSFloatVect(u, 0));
        } else {
            line.RemoveAt(0, d1 < d2 ? k : k + 1);
        }
    }
    if (line.GetSize() < 2) {
        return;
    }
    if (otherRow && (CFloatVect(line[0]) - c).GetLength() < minimum) {
        if (2.0 * minimum < (CFloatVect(line[1]) - CFloatVect(line[0])).GetLength()) {
            line.ElementAt(0).AssignVect(Richtung(line[0], line[1], minimum));
        } else {
            line.RemoveAt(0);
        }
        if (line.GetSize() < 2) {
            return;
        }
    }

    // The end: at the end point's foot; an end point before the first or
    // beyond the last point of the link gets no travel.
    k = NaechstesSegment(line, e, nullptr);
    const CFloatLine segment(line[k], line[k + 1]);
    const bool footOn = segment.IsFootOnSegment(e);
    const double toStart = (e - CFloatVect(line[k])).GetLength();
    const double toEnd = (e - CFloatVect(line[k + 1])).GetLength();
    if (k == 0 && !footOn && toStart < toEnd) {
        return;
    }
    if (k == line.GetSize() - 2 && !footOn && toEnd < toStart) {
        return;
    }
    line.RemoveFrom(k + 1);
    const CFloatVect u = segment.GetNearestPoint(e);
    if ((u - CFloatVect(line[k])).GetLength() < minimum) {
        line.RemoveAt(k);
    }
    line.Add(CSFloatVect(u, 0));

    if (line.GetSize() > 0 &&
        (!otherRow || (CFloatVect(line[0]) - c).GetLength() < minimum)) {
        line.RemoveAt(0);
    }
    for (int i = 0; i < line.GetSize(); ++i) {
        AddStich(CFloatVect(line[i]), 0, false);
    }
}
