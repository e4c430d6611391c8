#pragma once
// Point lists of the figures the punching tests share. Corners are straight
// points (kind 1); "rechts" lists run with the figure on their right-hand
// side (clockwise with y upwards), "links" lists the other way.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"

namespace vaskort_test {

inline CSFloatVectArray Punkte(std::initializer_list<CFloatVect> punkte, uint16_t kind = 0x0001) {
    CSFloatVectArray array;
    for (const CFloatVect& p : punkte) {
        array.Add(CSFloatVect(p, kind));
    }
    return array;
}

// The rectangle (x, y) .. (x + w, y + h), closed, starting at (x, y).
inline CSFloatVectArray RechteckRechts(float x, float y, float w, float h) {
    return Punkte({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}});
}
inline CSFloatVectArray RechteckLinks(float x, float y, float w, float h) {
    return Punkte({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
}

// A circle of n nodes (curve points of a closed contour, so that closing it
// makes no corner at its start), running the given way.
inline CSFloatVectArray Kreis(float cx, float cy, float r, int n, bool rechts) {
    CSFloatVectArray array;
    for (int i = 0; i <= n; ++i) {
        const double a = (rechts ? -2.0 : 2.0) * kPi * (i % n) / n;
        array.Add(CSFloatVect(cx + r * std::cos(a), cy + r * std::sin(a), 0x0006));
    }
    return array;
}

// A figure eight: its first and third segments cross at (50, 50).
inline CSFloatVectArray Acht() {
    return Punkte({{0, 0}, {100, 100}, {100, 0}, {0, 100}, {0, 0}});
}

// Owns the arrays it is given.
class Liste : public CSFloatVectArrayList {
public:
    Liste() = default;
    Liste(std::initializer_list<CSFloatVectArray> arrays) {
        for (const CSFloatVectArray& a : arrays) {
            AddTail(new CSFloatVectArray(a));
        }
    }
    ~Liste() override { DeleteAll(); }
};

// ---- The figures every punching benchmark and the centre-line tests share
// (outer contours counter-clockwise, holes clockwise, as callers hand them in):
//   rect150x100_3holes  1500 x 1000 with 72-point holes r 150 at (400, 500),
//                       r 100 at (900, 300) and r 120 at (1100, 700);
//   square300_16holes   3000 x 3000 with holes r 120 at (600 + 600 i, 600 + 600 j);
//   ring_tube           circles r 500 and 350;
//   star8               eight arms 900 x 100 on a disc r 200;
//   bend_v              a stroke 100 wide turning back by 150 degrees after 1000;
//   s_stroke            a stroke 80 wide along an S about 3000 long.
inline constexpr uint16_t kEcke = PointKind::Straight;
inline constexpr uint16_t kBogen = PointKind::Curved | PointKind::Closed;
inline constexpr int kKreisPunkte = 72;

struct Figur {
    CSFloatVectArray aussen;
    CSFloatVectArrayList loecher;
    Figur() = default;
    Figur(const Figur&) = delete;
    ~Figur() { loecher.DeleteAll(); }
};

// The outline of a stroke of the given width along a centre line: its left
// side forward, its right side back.
inline CSFloatVectArray Strich(const std::vector<CFloatVect>& mitte, double breite, uint16_t kind) {
    const int n = int(mitte.size());
    std::vector<CFloatVect> links(n);
    std::vector<CFloatVect> rechts(n);
    for (int i = 0; i < n; ++i) {
        const CFloatVect vor = i + 1 < n ? mitte[i + 1] - mitte[i] : mitte[i] - mitte[i - 1];
        const CFloatVect nach = i > 0 ? mitte[i] - mitte[i - 1] : vor;
        CFloatVect n1 = nach;
        n1.SetLength(1.0);
        CFloatVect n2 = vor;
        n2.SetLength(1.0);
        CFloatVect normale = (n1.GetNormal() + n2.GetNormal());
        // A mitre: the offset point lies on both offset lines.
        const double laenge = breite / 2.0 / std::sqrt((1.0 + n1.Dot(n2)) / 2.0);
        normale.SetLength(laenge);
        links[i] = mitte[i] + normale;
        rechts[i] = mitte[i] - normale;
    }
    CSFloatVectArray p;
    for (int i = 0; i < n; ++i) {
        p.Add(CSFloatVect(links[i], kind));
    }
    for (int i = n - 1; i >= 0; --i) {
        p.Add(CSFloatVect(rechts[i], kind));
    }
    p.Add(p.GetAt(0));
    return p;
}

inline void Rect150x100Holes3(Figur& f) {
    RechteckLinks(0, 0, 1500, 1000).CopyTo(f.aussen);
    f.loecher.AddTail(new CSFloatVectArray(Kreis(400, 500, 150, kKreisPunkte, false)));
    f.loecher.AddTail(new CSFloatVectArray(Kreis(900, 300, 100, kKreisPunkte, false)));
    f.loecher.AddTail(new CSFloatVectArray(Kreis(1100, 700, 120, kKreisPunkte, false)));
}

inline void Square300Holes16(Figur& f) {
    RechteckLinks(0, 0, 3000, 3000).CopyTo(f.aussen);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            f.loecher.AddTail(
                new CSFloatVectArray(Kreis(600 + 600 * i, 600 + 600 * j, 120, kKreisPunkte, false)));
        }
    }
}

inline void RingTube(Figur& f) {
    Kreis(0, 0, 500, kKreisPunkte, false).CopyTo(f.aussen);
    f.loecher.AddTail(new CSFloatVectArray(Kreis(0, 0, 350, kKreisPunkte, false)));
}

inline void Star8(Figur& f) {
    const double innen = std::sqrt(200.0 * 200.0 - 50.0 * 50.0);
    const double halbeBreite = std::asin(50.0 / 200.0);
    auto gedreht = [](double a, double x, double y) {
        return CFloatVect(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a));
    };
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4.0;
        for (const CFloatVect& c : {gedreht(a, innen, -50), gedreht(a, 900, -50),
                                    gedreht(a, 900, 50), gedreht(a, innen, 50)}) {
            f.aussen.Add(CSFloatVect(c, kEcke));
        }
        // The disc between this arm and the next.
        for (int s = 1; s < 4; ++s) {
            const double b = a + halbeBreite + s * (kPi / 4.0 - 2.0 * halbeBreite) / 4.0;
            f.aussen.Add(CSFloatVect(200.0 * std::cos(b), 200.0 * std::sin(b), kBogen));
        }
    }
    f.aussen.Add(f.aussen.GetAt(0));
}

inline void BendV(Figur& f) {
    const double a = 150.0 * kPi / 180.0;
    Strich({CFloatVect(0, 0), CFloatVect(1000, 0),
            CFloatVect(1000 + 1000 * std::cos(a), 1000 * std::sin(a))},
           100.0, kEcke)
        .CopyTo(f.aussen);
}

inline void SStroke(Figur& f) {
    // Two half circles of opposite bend, together 3000 long.
    const double r = 3000.0 / (2.0 * kPi);
    constexpr int kSchritte = 30;
    std::vector<CFloatVect> mitte;
    for (int i = 0; i <= kSchritte; ++i) {
        const double t = kPi * i / kSchritte;
        mitte.emplace_back(r * std::sin(t), r - r * std::cos(t));
    }
    for (int i = 1; i <= kSchritte; ++i) {
        const double t = kPi * i / kSchritte;
        mitte.emplace_back(-r * std::sin(t), 3.0 * r - r * std::cos(t));
    }
    Strich(mitte, 80.0, kBogen).CopyTo(f.aussen);
}

// The list turned, when needed, so that the figure lies on its right-hand
// side, as the punching library keeps its contours.
inline CSFloatVectArray FigurRechts(const CSFloatVectArray& punkte) {
    CSFloatVectArray p(punkte);
    if (p.ComputeOrientation() < 0) {
        p.Reverse();
    }
    return p;
}

// The list scaled about (0, 0) so that the larger side of its box is 6000,
// as the punching worker scales a figure.
inline CSFloatVectArray ImArbeitsRahmen(const CSFloatVectArray& punkte) {
    const CFloatRect box = punkte.GetBoundingRect();
    const double faktor = 6000.0 / std::max(std::fabs(box.Width()), std::fabs(box.Height()));
    CSFloatVectArray p(punkte);
    for (int i = 0; i < p.GetSize(); ++i) {
        CSFloatVect& q = p.ElementAt(i);
        q.AssignVect(CFloatVect(q.x * faktor, q.y * faktor));
    }
    return p;
}

}  // namespace vaskort_test
