#pragma once
// Checks on the stitches an outline export hands back, measured against the
// contours of the record as the caller drew them: where the stitches lie,
// how long their steps are, and whether every span of the area is covered.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/records/FillStructs.h"
#include "support/PolygonChecks.h"

namespace outline_checks {

// A contour of the record as a polygon of its points; fill contours (outer,
// secondary) bound the area, holes cut it away, islands lie inside it.
struct Polygon {
    std::vector<CFloatVect> punkte;
    bool loch = false;
    double flaeche = 0.0;
    // The fill contour whose group the contour belongs to (index).
    size_t gruppe = 0;
    // The box round the points: lowest and highest x, then y.
    double box[4] = {0.0, 0.0, 0.0, 0.0};

    // Whether p lies farther than margin outside the box, so that the
    // polygon neither holds it nor comes within margin of it.
    bool WeitAb(const CFloatVect& p, double margin) const {
        return p.x < box[0] - margin || p.x > box[1] + margin || p.y < box[2] - margin ||
               p.y > box[3] + margin;
    }

    bool Enthaelt(const CFloatVect& p) const { return test_support::PolygonEnthaelt(punkte, p); }
    double Abstand(const CFloatVect& p) const { return test_support::PolygonAbstand(punkte, p); }
};

inline Polygon MachePolygon(const CSFloatVectArray& points, bool loch) {
    Polygon out;
    out.loch = loch;
    for (int i = 0; i < points.GetSize(); ++i) {
        out.punkte.emplace_back(points.GetAt(i));
    }
    out.flaeche = std::fabs(test_support::PolygonFlaeche(out.punkte));
    if (!out.punkte.empty()) {
        out.box[0] = out.box[1] = out.punkte.front().x;
        out.box[2] = out.box[3] = out.punkte.front().y;
        for (const CFloatVect& p : out.punkte) {
            out.box[0] = std::min(out.box[0], double(p.x));
            out.box[1] = std::max(out.box[1], double(p.x));
            out.box[2] = std::min(out.box[2], double(p.y));
            out.box[3] = std::max(out.box[3], double(p.y));
        }
    }
    return out;
}

// How deep the step from a to b reaches into the polygon k: the largest
// distance from k's edges of the points of the step that lie inside it; 0
// when none does. The step is cut at k's edges and each piece inside is
// sampled finely.
inline double Eindringtiefe(const Polygon& k, const CFloatVect& a, const CFloatVect& b) {
    std::vector<double> cuts{0.0, 1.0};
    const CFloatVect d = b - a;
    for (size_t i = 0; i < k.punkte.size(); ++i) {
        const CFloatVect& p = k.punkte[i];
        const CFloatVect e = k.punkte[(i + 1) % k.punkte.size()] - p;
        const double den = double(d.x) * e.y - double(d.y) * e.x;
        if (den == 0.0) {
            continue;
        }
        const CFloatVect w = p - a;
        const double t = (double(w.x) * e.y - double(w.y) * e.x) / den;
        const double u = (double(w.x) * d.y - double(w.y) * d.x) / den;
        if (t > 0.0 && t < 1.0 && u >= 0.0 && u <= 1.0) {
            cuts.push_back(t);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    constexpr int kProben = 24;
    double deepest = 0.0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (!k.Enthaelt(a + d * (0.5 * (cuts[i] + cuts[i + 1])))) {
            continue;
        }
        for (int j = 0; j <= kProben; ++j) {
            const double t = cuts[i] + (cuts[i + 1] - cuts[i]) * j / kProben;
            deepest = std::max(deepest, k.Abstand(a + d * t));
        }
    }
    return deepest;
}

// The needle positions inside a hole (deeper than inside, which the
// positions' float rounding on the hole's border stays within) and the sewn
// steps (no jump, kind 0x800) that reach deeper into a hole than cut.
struct LochTreffer {
    int nadeln = 0;
    double tiefsteNadel = 0.0;
    int ersteNadel = -1;
    int schritte = 0;
    double tiefsterSchritt = 0.0;
    int ersterSchritt = -1;
};

inline LochTreffer InDieLoecher(const std::vector<Polygon>& polygone,
                                const CSFloatVectArray& stitches, double inside, double cut) {
    constexpr uint16_t kSprung = 0x800;
    LochTreffer out;
    for (const Polygon& k : polygone) {
        if (!k.loch) {
            continue;
        }
        double left = 1e18, right = -1e18, low = 1e18, high = -1e18;
        for (const CFloatVect& p : k.punkte) {
            left = std::min(left, double(p.x));
            right = std::max(right, double(p.x));
            low = std::min(low, double(p.y));
            high = std::max(high, double(p.y));
        }
        for (int i = 0; i < stitches.GetSize(); ++i) {
            const CFloatVect b(stitches.GetAt(i));
            const CFloatVect a = i > 0 ? CFloatVect(stitches.GetAt(i - 1)) : b;
            if (std::max(a.x, b.x) < left || std::min(a.x, b.x) > right ||
                std::max(a.y, b.y) < low || std::min(a.y, b.y) > high) {
                continue;
            }
            if (k.Enthaelt(b) && k.Abstand(b) > inside) {
                if (out.nadeln++ == 0) {
                    out.ersteNadel = i;
                }
                out.tiefsteNadel = std::max(out.tiefsteNadel, k.Abstand(b));
            }
            if (i == 0 || (stitches.GetAt(i).kind & kSprung) != 0) {
                continue;
            }
            const double depth = Eindringtiefe(k, a, b);
            if (depth > cut) {
                if (out.schritte++ == 0) {
                    out.ersterSchritt = i;
                }
                out.tiefsterSchritt = std::max(out.tiefsterSchritt, depth);
            }
        }
    }
    return out;
}

// The outer contour, the secondary contours and the holes of record; taken
// before the calculation, which edits the record's contours.
inline std::vector<Polygon> Polygone(const Outlinestruct& record) {
    std::vector<Polygon> out;
    out.push_back(MachePolygon(record.m_AussenKontur, false));
    for (POSITION pos = record.m_NebenKonturen.GetHeadPosition(); pos != nullptr;) {
        out.push_back(MachePolygon(*record.m_NebenKonturen.GetNext(pos), false));
    }
    for (POSITION pos = record.m_Loecher.GetHeadPosition(); pos != nullptr;) {
        out.push_back(MachePolygon(*record.m_Loecher.GetNext(pos), true));
    }
    // A fill contour is its own group; a hole belongs to the smallest fill
    // contour around it.
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].gruppe = i;
        if (!out[i].loch) {
            continue;
        }
        double smallest = 1e30;
        for (size_t j = 0; j < out.size(); ++j) {
            if (!out[j].loch && out[j].flaeche < smallest && out[j].Enthaelt(out[i].punkte.front())) {
                smallest = out[j].flaeche;
                out[i].gruppe = j;
            }
        }
    }
    return out;
}

// Whether p lies in the area: the smallest contour around it bounds the
// area (not a hole), or p lies within tolerance of a contour.
inline bool ImGebiet(const std::vector<Polygon>& polygone, const CFloatVect& p, double tolerance) {
    const Polygon* innerstes = nullptr;
    for (const Polygon& k : polygone) {
        if (!k.WeitAb(p, 0.0) && k.Enthaelt(p) &&
            (innerstes == nullptr || k.flaeche < innerstes->flaeche)) {
            innerstes = &k;
        }
    }
    if (innerstes != nullptr && !innerstes->loch) {
        return true;
    }
    return std::any_of(polygone.begin(), polygone.end(), [&](const Polygon& k) {
        return !k.WeitAb(p, tolerance) && k.Abstand(p) <= tolerance;
    });
}

inline std::vector<int> SticheAusserhalb(const std::vector<Polygon>& polygone,
                                         const CSFloatVectArray& stitches, double tolerance) {
    std::vector<int> out;
    for (int i = 0; i < stitches.GetSize(); ++i) {
        if (!ImGebiet(polygone, CFloatVect(stitches.GetAt(i)), tolerance)) {
            out.push_back(i);
        }
    }
    return out;
}

// The contour (index into polygone) nearest to p.
inline size_t NaechsteKontur(const std::vector<Polygon>& polygone, const CFloatVect& p) {
    size_t best = 0;
    double bestDistance = 1e18;
    for (size_t i = 0; i < polygone.size(); ++i) {
        const double d = polygone[i].Abstand(p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Steps longer than limit that are no jump (kind 0x800) and do not join two
// separate fill contours (which the fill crosses straight).
inline std::vector<int> ZuLangeSchritte(const std::vector<Polygon>& polygone,
                                        const CSFloatVectArray& stitches, double limit) {
    constexpr uint16_t kSprung = 0x800;
    std::vector<int> out;
    for (int i = 1; i < stitches.GetSize(); ++i) {
        const CSFloatVect a = stitches.GetAt(i - 1);
        const CSFloatVect b = stitches.GetAt(i);
        if ((b.kind & kSprung) != 0 || !((CFloatVect(b) - CFloatVect(a)).GetLength() > limit)) {
            continue;
        }
        if (polygone[NaechsteKontur(polygone, a)].gruppe !=
            polygone[NaechsteKontur(polygone, b)].gruppe) {
            continue;
        }
        out.push_back(i);
    }
    return out;
}

// The stitch segments bucketed by grid cell, for nearest-segment queries.
class SegmentGitter {
public:
    SegmentGitter(const CSFloatVectArray& stitches, double cell) : m_Zelle(cell) {
        for (int i = 1; i < stitches.GetSize(); ++i) {
            const CFloatVect a(stitches.GetAt(i - 1));
            const CFloatVect b(stitches.GetAt(i));
            m_Segmente.emplace_back(a, b);
            const double length = (b - a).GetLength();
            const int steps = int(length / (0.5 * cell)) + 1;
            for (int k = 0; k <= steps; ++k) {
                const CFloatVect p = a + (b - a) * (double(k) / steps);
                const auto key = Schluessel(p);
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        auto& bucket = m_Zellen[{key.first + dx, key.second + dy}];
                        if (bucket.empty() || bucket.back() != int(m_Segmente.size() - 1)) {
                            bucket.push_back(int(m_Segmente.size() - 1));
                        }
                    }
                }
            }
        }
    }
    // The distance from p to the nearest segment within one cell; far when none.
    double Abstand(const CFloatVect& p) const {
        const auto it = m_Zellen.find(Schluessel(p));
        double best = 1e18;
        if (it != m_Zellen.end()) {
            for (int i : it->second) {
                best = std::min(best, m_Segmente[size_t(i)].GetDistanceToSegment(p));
            }
        }
        return best;
    }

private:
    std::pair<int, int> Schluessel(const CFloatVect& p) const {
        return {int(std::floor(p.x / m_Zelle)), int(std::floor(p.y / m_Zelle))};
    }
    double m_Zelle;
    std::vector<CFloatLine> m_Segmente;
    std::map<std::pair<int, int>, std::vector<int>> m_Zellen;
};

// The points of the area's scan-row spans that no stitch segment passes
// within half a row step: scan lines at angle degrees, step apart, cut by
// every contour; along each span points one step apart, from one step
// inside its ends.
inline int UnbedeckteSpannenPunkte(const std::vector<Polygon>& polygone,
                                   const CSFloatVectArray& stitches, double angle, double step,
                                   CFloatVect* first) {
    const double a = angle * 3.14159265358979323846 / 180.0;
    const CFloatVect d(std::cos(a), std::sin(a));
    const CFloatVect n(-d.y, d.x);
    double low = 1e18;
    double high = -1e18;
    for (const CFloatVect& p : polygone.front().punkte) {
        low = std::min(low, n.Dot(p));
        high = std::max(high, n.Dot(p));
    }
    const SegmentGitter gitter(stitches, step);
    // Rows step apart leave no point farther than half a step from a row
    // line; the rows' turns tilt them a little, so that neighbouring rows
    // lie up to 0.3 steps farther apart at one end. A missing row leaves
    // points a whole step away.
    const double limit = 0.8 * step;
    int missing = 0;
    // Half a step off the grid, so that no scan line runs along a side.
    for (double h = low + 1.5 * step; h < high - step; h += step) {
        std::vector<double> cuts;
        for (const Polygon& k : polygone) {
            for (size_t i = 0; i < k.punkte.size(); ++i) {
                const CFloatVect& p = k.punkte[i];
                const CFloatVect& q = k.punkte[(i + 1) % k.punkte.size()];
                const double hp = n.Dot(p) - h;
                const double hq = n.Dot(q) - h;
                if ((hp < 0.0) != (hq < 0.0)) {
                    const CFloatVect x = p + (q - p) * (hp / (hp - hq));
                    cuts.push_back(d.Dot(x));
                }
            }
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
            const CFloatVect mid = n * h + d * (0.5 * (cuts[i] + cuts[i + 1]));
            if (!ImGebiet(polygone, mid, 0.0)) {
                continue;
            }
            for (double s = cuts[i] + step; s < cuts[i + 1] - step; s += step) {
                const CFloatVect p = n * h + d * s;
                if (gitter.Abstand(p) > limit) {
                    if (missing == 0 && first != nullptr) {
                        *first = p;
                    }
                    ++missing;
                }
            }
        }
    }
    return missing;
}

}  // namespace outline_checks
