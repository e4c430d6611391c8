#pragma once
// Fill records for the outline fill's tests and benchmarks: plain shapes and
// the two plates with circular holes.

#include <cmath>
#include <initializer_list>

#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace outline_fixtures {

// Density 500: rows 2.5 units (0.25 mm) apart.
constexpr double kDichte = 500.0;
constexpr uint16_t kStichlaenge = 30;
constexpr double kRichtungGrad = 30.0;
constexpr int kKreisPunkte = 72;

inline constexpr uint16_t kEcke = PointKind::Straight | PointKind::Corner;

// A closed polygon of corner points, in the order given (not repeated at the end).
inline CSFloatVectArray* Polygon(std::initializer_list<CFloatVect> corners) {
    auto points = new CSFloatVectArray;
    for (const CFloatVect& c : corners) {
        points->Add(CSFloatVect(c, kEcke));
    }
    return points;
}

// The rectangle from (x0, y0) to (x1, y1), counter-clockwise in a y-up frame.
inline CSFloatVectArray* Rechteck(double x0, double y0, double x1, double y1) {
    return Polygon(
        {CFloatVect(x0, y0), CFloatVect(x1, y0), CFloatVect(x1, y1), CFloatVect(x0, y1)});
}

// A circle of curve points, counter-clockwise in a y-up frame.
inline CSFloatVectArray* Kreis(double cx, double cy, double r, int count = kKreisPunkte) {
    auto points = new CSFloatVectArray;
    points->SetSize(count);
    for (int i = 0; i < count; ++i) {
        const double a = 2.0 * kPi * i / count;
        points->SetAt(i,
                      CSFloatVect(cx + r * std::cos(a), cy + r * std::sin(a), PointKind::Curved));
    }
    return points;
}

// The head values every fixture shares: density, stitch length and one
// two-point stitch-direction line at kRichtungGrad.
inline void SetzeKopf(Outlinestruct& record) {
    record.m_Dichte = kDichte;
    record.m_Stichlaenge = kStichlaenge;
    const double a = kRichtungGrad * kRadiansPerDegree;
    auto line = new CSFloatVectArray;
    line->Add(CSFloatVect(0.0, 0.0, PointKind::Straight));
    line->Add(CSFloatVect(100.0 * std::cos(a), 100.0 * std::sin(a), PointKind::Straight));
    record.m_Richtungslinien.AddTail(line);
}

inline void SetzeAussenKontur(Outlinestruct& record, CSFloatVectArray* points) {
    record.m_AussenKontur.RemoveAll();
    record.m_AussenKontur.Append(*points);
    delete points;
}

// 50 x 50 mm without holes; start and end at opposite corners.
inline void Platte50x50(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0.0, 0.0, 500.0, 500.0));
    record.m_StartPunkt = CFloatVect(0.0, 0.0);
    record.m_EndPunkt = CFloatVect(500.0, 500.0);
}

// 150 x 100 mm with three circular holes; start and end at opposite corners.
inline void Platte150x100(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0.0, 0.0, 1500.0, 1000.0));
    record.m_Loecher.AddTail(Kreis(400.0, 500.0, 150.0));
    record.m_Loecher.AddTail(Kreis(900.0, 300.0, 100.0));
    record.m_Loecher.AddTail(Kreis(1100.0, 700.0, 120.0));
    record.m_StartPunkt = CFloatVect(0.0, 0.0);
    record.m_EndPunkt = CFloatVect(1500.0, 1000.0);
}

// 300 x 300 mm with a grid of 4 x 4 circular holes.
inline void Platte300x300(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0.0, 0.0, 3000.0, 3000.0));
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            record.m_Loecher.AddTail(Kreis(600.0 + 600.0 * i, 600.0 + 600.0 * j, 120.0));
        }
    }
    record.m_StartPunkt = CFloatVect(0.0, 0.0);
    record.m_EndPunkt = CFloatVect(3000.0, 3000.0);
}

// A stitch-direction line through the given points.
inline CSFloatVectArray* Lagelinie(std::initializer_list<CFloatVect> points) {
    auto line = new CSFloatVectArray;
    for (const CFloatVect& p : points) {
        line->Add(CSFloatVect(p, PointKind::Straight));
    }
    return line;
}

// Replaces the record's direction lines by lines, each with density kDichte.
inline void SetzeLagelinien(Outlinestruct& record,
                            std::initializer_list<CSFloatVectArray*> lines) {
    record.m_Richtungslinien.DeleteAll();
    record.m_Stichdichten.RemoveAll();
    for (CSFloatVectArray* line : lines) {
        record.m_Richtungslinien.AddTail(line);
        record.m_Stichdichten.Add(int(kDichte));
    }
}

// The 150 x 100 mm plate with two direction lines beside it, below and above,
// drawn the opposite way and opening slightly: the rows fan between them.
inline void Platte150x100ZweiLagelinien(Outlinestruct& record) {
    Platte150x100(record);
    SetzeLagelinien(record, {Lagelinie({CFloatVect(-100.0, -50.0), CFloatVect(1600.0, -50.0)}),
                             Lagelinie({CFloatVect(1600.0, 1150.0), CFloatVect(-100.0, 1050.0)})});
}

// The contour set-up of a plain outline fill, in the driver's order; false
// when the checks fail.
inline bool BereiteKonturenVor(COutlineParameter& parameter) {
    parameter.AddKonturKurven(false);
    if (!parameter.PruefeKurven(parameter.m_Kurven)) {
        return false;
    }
    parameter.SucheUmgebendeKurven(false);
    parameter.BereinigeKurven();
    parameter.SetzeFuellKurven();
    return true;
}

}  // namespace outline_fixtures
