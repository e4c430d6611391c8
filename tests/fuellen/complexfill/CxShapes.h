#pragma once
// The complex-fill test and benchmark shapes as CxOutlineStruct records: a
// rectangle with round holes, each hole joined into the one boundary contour
// by a cut line that the contour runs along twice (cut edges marked 0x1000 at
// their first point and 0x2000 at their second), with upright stitch-direction
// chords in the gaps between the holes and one tilted chord.
//
// The contour runs with the area on its right (y up): up the left side, along
// the top, down the right side and back along the bottom, holes the other way.

#include <cmath>
#include <memory>
#include <vector>

#include "fuellen/records/FillStructs.h"

namespace cxshapes {

struct Loch {
    double x;
    double y;
    double r;
};

constexpr int kLochPunkte = 24;
constexpr double kPi = 3.14159265358979323846;

inline void Add(CSFloatVectArray& pts, double x, double y, uint16_t kind = PointKind::Straight) {
    pts.Add(CSFloatVect(x, y, kind));
}

// Around the hole against the contour's sense (counter-clockwise) from the
// angle `from` through 2 pi, with the chain of holes above joined at the top.
inline void UmLoch(CSFloatVectArray& pts, const Loch& h, const std::vector<Loch>& spalte,
                   size_t index, double from) {
    const double step = 2.0 * kPi / kLochPunkte;
    const uint16_t ecke = PointKind::Straight | PointKind::Corner;
    for (int i = 1; i <= kLochPunkte; ++i) {
        const double a = from + i * step;
        const double x = h.x + h.r * std::cos(a);
        const double y = h.y + h.r * std::sin(a);
        const bool oben = std::abs(a - kPi / 2.0) < 1e-9;
        if (oben && index + 1 < spalte.size()) {
            const Loch& n = spalte[index + 1];
            // Up the cut into the next hole, around it, and back down.
            Add(pts, x, y, ecke | PointKind::StartMark);
            Add(pts, n.x, n.y - n.r, ecke | PointKind::EndMark);
            UmLoch(pts, n, spalte, index + 1, -kPi / 2.0);
            Add(pts, n.x, n.y - n.r, ecke | PointKind::StartMark);
            Add(pts, x, y, ecke | PointKind::EndMark);
        } else if (i < kLochPunkte) {
            Add(pts, x, y);
        }
    }
}

// The contour of a w x h rectangle whose columns of holes hang off the bottom
// edge (each column a list from bottom to top).
inline void Kontur(CSFloatVectArray& pts, double w, double h,
                   const std::vector<std::vector<Loch>>& spalten) {
    const uint16_t ecke = PointKind::Straight | PointKind::Corner;
    Add(pts, 0, 0, ecke);
    Add(pts, 0, h, ecke);
    Add(pts, w, h, ecke);
    Add(pts, w, 0, ecke);
    // Along the bottom from right to left: the columns in falling x.
    std::vector<const std::vector<Loch>*> order;
    for (const auto& s : spalten) {
        order.push_back(&s);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        for (size_t j = i + 1; j < order.size(); ++j) {
            if ((*order[j])[0].x > (*order[i])[0].x) {
                std::swap(order[i], order[j]);
            }
        }
    }
    for (const auto* spalte : order) {
        const Loch& l = (*spalte)[0];
        Add(pts, l.x, 0, ecke | PointKind::StartMark);
        Add(pts, l.x, l.y - l.r, ecke | PointKind::EndMark);
        // Around the hole from its bottom point; the loop ends back there.
        UmLoch(pts, l, *spalte, 0, -kPi / 2.0);
        Add(pts, l.x, l.y - l.r, ecke | PointKind::StartMark);
        Add(pts, l.x, 0, ecke | PointKind::EndMark);
    }
    Add(pts, 0, 0, ecke);
}

// The position (segment, fraction of the segment) of a point on a straight
// segment of the contour; the first segment that holds it.
inline CSplinePos PosAuf(const CSFloatVectArray& pts, double x, double y) {
    const CFloatVect p(x, y);
    for (int i = 0; i + 1 < pts.GetSize(); ++i) {
        const CFloatVect a = pts.GetAt(i);
        const CFloatVect b = pts.GetAt(i + 1);
        const CFloatVect d = b - a;
        const double len = d.GetLength();
        if (len <= 0.0) {
            continue;
        }
        const double t = d.Dot(p - a) / (len * len);
        const double quer = std::abs(d.Cross(p - a)) / len;
        if (t >= 0.0 && t <= 1.0 && quer < 1e-3) {
            return CSplinePos(t, i, 0);
        }
    }
    return CSplinePos(0.0, -1, 0);
}

// A chord from the bottom point (xb, 0) to the top point (xt, h).
inline CLagenAbschnitt Sehne(const CSFloatVectArray& pts, double xb, double xt, double h,
                             int16_t dichte = 500) {
    CLagenAbschnitt s;
    s.m_Start = PosAuf(pts, xt, h);  // A end
    s.m_Ende = PosAuf(pts, xb, 0);   // B end
    s.m_Dichte = dichte;
    return s;
}

inline void Kopf(CxOutlineStruct& record, double w, double h) {
    record.m_Stichlaenge = 30;
    record.m_Dichte = 500;
    record.m_StartPunkt = CFloatVect(0, 0);
    record.m_EndPunkt = CFloatVect(w, h);
}

// The holes of the small shape, each in a column of its own.
inline std::vector<Loch> KleineLoecher() {
    return {{400, 500, 150}, {900, 300, 100}, {1100, 700, 120}};
}

// The 16 holes of the large shape, column by column from the bottom.
inline std::vector<Loch> GrosseLoecher() {
    std::vector<Loch> v;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            v.push_back(Loch{600.0 + 600 * i, 600.0 + 600 * j, 120});
        }
    }
    return v;
}

// Whether the point lies inside the area of a w x h shape with these holes
// (a hole's polygon holds the disc of r cos(pi / kLochPunkte)), with the
// tolerance tol.
inline bool ImGebiet(const CFloatVect& q, double w, double h, const std::vector<Loch>& loecher,
                     double tol) {
    if (q.x < -tol || q.y < -tol || q.x > w + tol || q.y > h + tol) {
        return false;
    }
    for (const Loch& l : loecher) {
        if (std::hypot(q.x - l.x, q.y - l.y) < l.r * std::cos(kPi / kLochPunkte) - tol) {
            return false;
        }
    }
    return true;
}

// 1500 x 1000 with holes of radius 150, 100 and 120 at (400, 500),
// (900, 300) and (1100, 700), each joined to the bottom edge.
inline std::unique_ptr<CxOutlineStruct> KleineForm() {
    auto record = std::make_unique<CxOutlineStruct>();
    Kopf(*record, 1500, 1000);
    auto* kurve = new CLagenKurve;
    std::vector<std::vector<Loch>> spalten;
    for (const Loch& l : KleineLoecher()) {
        spalten.push_back({l});
    }
    Kontur(kurve->m_Punkte, 1500, 1000, spalten);
    // In contour order: the B ends along the bottom from right to left.
    kurve->m_Abschnitte.Add(Sehne(kurve->m_Punkte, 1280, 1440, 1000));
    kurve->m_Abschnitte.Add(Sehne(kurve->m_Punkte, 650, 650, 1000));
    kurve->m_Abschnitte.Add(Sehne(kurve->m_Punkte, 150, 150, 1000));
    record->m_LagenKurven.AddTail(kurve);
    return record;
}

// 3000 x 3000 with 16 holes of radius 120 at (600 + 600 i, 600 + 600 j),
// each column joined to the bottom edge and hole to hole.
inline std::unique_ptr<CxOutlineStruct> GrosseForm() {
    auto record = std::make_unique<CxOutlineStruct>();
    Kopf(*record, 3000, 3000);
    auto* kurve = new CLagenKurve;
    std::vector<std::vector<Loch>> spalten(4);
    const std::vector<Loch> loecher = GrosseLoecher();
    for (size_t i = 0; i < loecher.size(); ++i) {
        spalten[i / 4].push_back(loecher[i]);
    }
    Kontur(kurve->m_Punkte, 3000, 3000, spalten);
    for (double x : {2700.0, 2100.0, 1500.0}) {
        kurve->m_Abschnitte.Add(Sehne(kurve->m_Punkte, x, x, 3000));
    }
    kurve->m_Abschnitte.Add(Sehne(kurve->m_Punkte, 860, 940, 3000));
    kurve->m_Abschnitte.Add(Sehne(kurve->m_Punkte, 300, 300, 3000));
    record->m_LagenKurven.AddTail(kurve);
    return record;
}

}  // namespace cxshapes
