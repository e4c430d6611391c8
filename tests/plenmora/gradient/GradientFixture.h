#pragma once
// A gradient band for the border tests: a 100 x 60 mm area with one hole,
// loaded as an outline fill whose record asks for the start point, with its
// contour curves and travel rails prepared; and gradient records to hand it.

#include <memory>

#include "../outline/OutlineFixtures.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/VerlaufsRand.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/VerlaufsRandRecord.h"

namespace gradient_fixtures {

using outline_fixtures::Polygon;
using outline_fixtures::Rechteck;

// The outer contour is curve 0, the hole (caller's number 1) curve 1.
constexpr int kAussen = 0;
constexpr int kLoch = 1;

inline void BandForm(Outlinestruct& record) {
    outline_fixtures::SetzeKopf(record);
    outline_fixtures::SetzeAussenKontur(record, Rechteck(0, 0, 1000, 600));
    record.m_Loecher.AddTail(Rechteck(400, 200, 600, 400));
    record.m_StartPunkt = CFloatVect(0, 0);
    record.m_EndPunkt = CFloatVect(1000, 600);
    record.m_StartAmStartpunkt = 1;
}

// The position on curve nearest p.
inline CSplinePos PosAuf(const CSpline& curve, const CFloatVect& p) {
    double t = 0.0;
    int16_t segment = 0;
    curve.GetNearestPos(p, &t, &segment);
    return CSplinePos(t, segment);
}

// line := the polyline through points.
inline void Linie(CSFloatVectArray& line, std::initializer_list<CFloatVect> points) {
    line.RemoveAll();
    for (const CFloatVect& p : points) {
        line.Add(CSFloatVect(p, PointKind::Straight));
    }
}

// The band loaded (gradient records of the record included) and prepared up
// to the travel rails.
struct GeladenesBand {
    explicit GeladenesBand(void (*extra)(Outlinestruct&) = nullptr) {
        BandForm(record);
        if (extra != nullptr) {
            extra(record);
        }
    }
    bool Lade() {
        parameter.LoadOutline(record);
        if (!outline_fixtures::BereiteKonturenVor(parameter)) {
            return false;
        }
        parameter.BerechneInnenkonturen(parameter.m_Kurven,
                                        COutlineParameter::InnenkonturModus::Schiene);
        return true;
    }
    const CCurveElement& Kurve(int nr) const { return *parameter.m_Kurven.FindByNr(nr, false); }
    CSplinePos Auf(int nr, const CFloatVect& p) const {
        return PosAuf(*Kurve(nr).m_pFirstRail, p);
    }
    int Anzahl() const { return int(parameter.m_VerlaufsRaender.GetCount()); }
    CVerlaufsRand* Rand(int i) const {
        POSITION pos = parameter.m_VerlaufsRaender.FindIndex(i);
        return pos == nullptr ? nullptr : parameter.GetNextVerlaufsRand(pos);
    }

    Outlinestruct record;
    COutlineParameter parameter;
};

}  // namespace gradient_fixtures
