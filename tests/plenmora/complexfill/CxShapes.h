#pragma once
// The complex-fill test and benchmark shapes as CxOutlineStruct records: a
// rectangle with round holes in columns. A cut line runs up every column
// through its holes, so that the area falls into upright pieces, one contour
// record each, whose sides are the column lines with the hole halves bulging
// in; the pieces share the cut edges (marked 0x1000 at their first point and
// 0x2000 at their second). Each piece carries level stitch-direction chords
// from its left side to its right side and one tilted chord. A hole joined
// by a single cut line into one contour would lie between two chords of one
// element, and no straight row from one contour side to the other could
// reach the area beside it without crossing it.
//
// Each contour runs with the area on its right (y up): up the left side,
// along the top, down the right side and back along the bottom.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "plenmora/records/FillStructs.h"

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

// The x where the level line at height y crosses the piece's contour: the
// leftmost crossing (the left side) or the rightmost (the right side).
inline double RandX(const CSFloatVectArray& pts, double y, bool links) {
    double best = links ? 1e9 : -1e9;
    for (int i = 0; i + 1 < pts.GetSize(); ++i) {
        const CFloatVect a = pts.GetAt(i);
        const CFloatVect b = pts.GetAt(i + 1);
        if ((a.y - y) * (b.y - y) > 0.0 || a.y == b.y) {
            continue;
        }
        const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        best = links ? std::min(best, x) : std::max(best, x);
    }
    return best;
}

// A chord from the left side at height yl (B end) to the right side at
// height yr (A end).
inline CLagenAbschnitt Sehne(const CSFloatVectArray& pts, double yl, double yr,
                             int16_t dichte = 500) {
    CLagenAbschnitt s;
    s.m_Start = PosAuf(pts, RandX(pts, yr, false), yr);  // A end
    s.m_Ende = PosAuf(pts, RandX(pts, yl, true), yl);    // B end
    s.m_Dichte = dichte;
    return s;
}

// One side of a piece along the column line x through the column's holes:
// the left side (rechts = the hole halves on the right of the line, run
// upwards) or the right side (the halves on the left, run downwards).
// Straight stretches between the holes are cut edges.
inline void Seite(CSFloatVectArray& pts, double x, double h, std::vector<Loch> spalte,
                  bool linkeSeite) {
    const uint16_t ecke = PointKind::Straight | PointKind::Corner;
    const double step = 2.0 * kPi / kLochPunkte;
    std::sort(spalte.begin(), spalte.end(),
              [&](const Loch& p, const Loch& q) { return linkeSeite ? p.y < q.y : p.y > q.y; });
    Add(pts, x, linkeSeite ? 0.0 : h, ecke | PointKind::StartMark);
    for (const Loch& l : spalte) {
        // The cut edge ends where the hole begins; the half round it
        // (counter-clockwise about the hole) starts a new cut edge.
        const double ein = linkeSeite ? -kPi / 2.0 : kPi / 2.0;
        Add(pts, x, l.y + l.r * std::sin(ein), ecke | PointKind::EndMark);
        for (int i = 1; i < kLochPunkte / 2; ++i) {
            const double a = ein + i * step;
            Add(pts, l.x + l.r * std::cos(a), l.y + l.r * std::sin(a));
        }
        Add(pts, x, l.y - l.r * std::sin(ein), ecke | PointKind::StartMark);
    }
    Add(pts, x, linkeSeite ? h : 0.0, ecke | PointKind::EndMark);
}

// The piece between the column lines x0 and x1 (the shape's edge when a side
// has no column), with level chords at the heights and one tilted chord.
inline CLagenKurve* Stueck(double x0, const std::vector<Loch>& links, double x1,
                           const std::vector<Loch>& rechts, double w, double h,
                           const std::vector<double>& hoehen) {
    const uint16_t ecke = PointKind::Straight | PointKind::Corner;
    auto* kurve = new CLagenKurve;
    CSFloatVectArray& pts = kurve->m_Punkte;
    if (x0 > 0.0) {
        Seite(pts, x0, h, links, true);
    } else {
        Add(pts, 0, 0, ecke);
        Add(pts, 0, h, ecke);
    }
    if (x1 < w) {
        Seite(pts, x1, h, rechts, false);
    } else {
        Add(pts, w, h, ecke);
        Add(pts, w, 0, ecke);
    }
    Add(pts, x0, 0, ecke);
    // In contour order: the B ends up the left side.
    for (size_t i = 0; i < hoehen.size(); ++i) {
        const double y = hoehen[i];
        const double neigung = i == hoehen.size() / 2 ? 0.01 * h : 0.0;
        kurve->m_Abschnitte.Add(Sehne(pts, y - neigung, y + neigung));
    }
    return kurve;
}

// The pieces of a w x h shape with these holes: one column per distinct x.
inline void Stuecke(CxOutlineStruct& record, double w, double h, const std::vector<Loch>& loecher,
                    const std::vector<double>& hoehen) {
    std::vector<double> spalten;
    for (const Loch& l : loecher) {
        if (std::find(spalten.begin(), spalten.end(), l.x) == spalten.end()) {
            spalten.push_back(l.x);
        }
    }
    std::sort(spalten.begin(), spalten.end());
    auto spalte = [&](double x) {
        std::vector<Loch> v;
        for (const Loch& l : loecher) {
            if (l.x == x) {
                v.push_back(l);
            }
        }
        return v;
    };
    for (size_t i = 0; i <= spalten.size(); ++i) {
        const double x0 = i == 0 ? 0.0 : spalten[i - 1];
        const double x1 = i == spalten.size() ? w : spalten[i];
        record.m_LagenKurven.AddTail(Stueck(x0, spalte(x0), x1, spalte(x1), w, h, hoehen));
    }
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

// Whether the straight segment from a to b lies inside the area (ImGebiet
// for every point of it): its ends inside the rectangle, and every hole's
// centre at least the hole's inner radius from it.
inline bool StreckeImGebiet(const CFloatVect& a, const CFloatVect& b, double w, double h,
                            const std::vector<Loch>& loecher, double tol) {
    if (!ImGebiet(a, w, h, {}, tol) || !ImGebiet(b, w, h, {}, tol)) {
        return false;
    }
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double l2 = dx * dx + dy * dy;
    for (const Loch& l : loecher) {
        const double px = l.x - a.x;
        const double py = l.y - a.y;
        const double t = l2 > 0.0 ? std::clamp((px * dx + py * dy) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(px - t * dx, py - t * dy) < l.r * std::cos(kPi / kLochPunkte) - tol) {
            return false;
        }
    }
    return true;
}

// 1500 x 1000 with holes of radius 150, 100 and 120 at (400, 500),
// (900, 300) and (1100, 700): four pieces.
inline std::unique_ptr<CxOutlineStruct> KleineForm() {
    auto record = std::make_unique<CxOutlineStruct>();
    Kopf(*record, 1500, 1000);
    Stuecke(*record, 1500, 1000, KleineLoecher(), {100, 500, 900});
    return record;
}

// 3000 x 3000 with 16 holes of radius 120 at (600 + 600 i, 600 + 600 j):
// five pieces.
inline std::unique_ptr<CxOutlineStruct> GrosseForm() {
    auto record = std::make_unique<CxOutlineStruct>();
    Kopf(*record, 3000, 3000);
    Stuecke(*record, 3000, 3000, GrosseLoecher(), {150, 900, 1500, 2100, 2850});
    return record;
}

}  // namespace cxshapes
