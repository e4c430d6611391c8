// The shortest way along sub-block edges between two corners (Dijkstra over
// the corners of the list; coinciding corners of neighbours join freely).

#include "fuellen/complexfill/EckWeg.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>

#include "fuellen/records/SubBlockOutl.h"
#include "geometry/Spline.h"

namespace {

// Corners of different sub-blocks this near each other are one point.
constexpr double kGleicherPunkt = 1.0;
// The contour is never followed in steps shorter than this.
constexpr double kMinSchritt = 1.0;
// Along the contour the step is this part of the travel stitch: the chords
// of a round hole then stay clear of it.
constexpr double kKonturAnteil = 0.25;

struct Knoten {
    const CSubBlockOutl* block;
    int16_t ecke;
    CFloatVect punkt;
};

// The length of the leg from corner c to corner d of X, and its points.
double LegLaenge(const CSubBlockOutl* X, int16_t c, int16_t d, double schritt) {
    std::vector<CFloatVect> p;
    SammleKantenPunkte(X, c, d, schritt, p);
    double l = 0.0;
    CFloatVect v = X->GetEckPunkt(c);
    for (const CFloatVect& q : p) {
        l += (q - v).GetLength();
        v = q;
    }
    return l;
}

// Appends the contour points from corner c to corner d (one side of X).
void SeitenPunkte(const CSubBlockOutl* X, int16_t c, int16_t d, double schritt,
                  std::vector<CFloatVect>& out) {
    const CSpline* k = X->GetKurve();
    if (k == nullptr || k->GetLength() <= 0.0) {
        out.push_back(X->GetEckPunkt(d));
        return;
    }
    // Along the contour the B side runs forward from 1 to 3, the A side
    // from 2 to 0.
    const bool vorwaerts = (c == 1 && d == 3) || (c == 2 && d == 0);
    const int16_t von = vorwaerts ? c : d;
    const int16_t bis = vorwaerts ? d : c;
    const double s0 = X->m_EckLaenge[von];
    double spanne = X->m_EckLaenge[bis] - s0;
    if (spanne < 0.0) {
        spanne += k->GetLength();
    }
    const double h = std::max(kKonturAnteil * schritt, kMinSchritt);
    const int n = std::max(1, int(std::ceil(spanne / h)));
    for (int i = 1; i < n; ++i) {
        const double t = vorwaerts ? spanne * i / n : spanne * (n - i) / n;
        out.push_back(k->GetPointWrapped(k->AddLength(s0, t)));
    }
    out.push_back(X->GetEckPunkt(d));
}

}  // namespace

void SammleKantenPunkte(const CSubBlockOutl* X, int16_t c, int16_t d, double schritt,
                        std::vector<CFloatVect>& out) {
    if (X == nullptr || c < 0 || c > 3 || d < 0 || d > 3 || c == d) {
        return;
    }
    if (d == (c ^ 1)) {
        out.push_back(X->GetEckPunkt(d));
    } else if (d == (c ^ 2)) {
        SeitenPunkte(X, c, d, schritt, out);
    } else {
        SeitenPunkte(X, c, int16_t(c ^ 2), schritt, out);
        out.push_back(X->GetEckPunkt(d));
    }
}

std::vector<CFloatVect> SucheEckWeg(const CSubBlockListOutl& liste, const CSubBlockOutl* A,
                                    int16_t a, const CSubBlockOutl* B, int16_t b,
                                    double schritt) {
    std::vector<CFloatVect> weg;
    if (A == nullptr || B == nullptr || a < 0 || a > 3 || b < 0 || b > 3) {
        return weg;
    }
    std::vector<Knoten> knoten;
    knoten.reserve(size_t(4 * liste.GetCount()));
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockOutl* X = liste.GetNext(pos);
        for (int16_t e = 0; e < 4; ++e) {
            knoten.push_back({X, e, X->GetEckPunkt(e)});
        }
    }
    auto index = [&](const CSubBlockOutl* X, int16_t e) {
        for (size_t i = 0; i < knoten.size(); ++i) {
            if (knoten[i].block == X && knoten[i].ecke == e) {
                return int(i);
            }
        }
        return -1;
    };
    const int start = index(A, a);
    const int ziel = index(B, b);
    if (start < 0 || ziel < 0) {
        return weg;
    }
    const size_t n = knoten.size();
    std::vector<double> dist(n, -1.0);
    std::vector<int> vor(n, -1);
    using Eintrag = std::pair<double, int>;
    std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<Eintrag>> offen;
    dist[size_t(start)] = 0.0;
    offen.push({0.0, start});
    std::vector<bool> fertig(n, false);
    while (!offen.empty()) {
        // Plain copies: lambdas may not capture structured bindings.
        const double d = offen.top().first;
        const int i = offen.top().second;
        offen.pop();
        if (fertig[size_t(i)]) {
            continue;
        }
        fertig[size_t(i)] = true;
        if (i == ziel) {
            break;
        }
        const Knoten& k = knoten[size_t(i)];
        auto pruefe = [&](int j, double kosten) {
            const double nd = d + kosten;
            if (!fertig[size_t(j)] && (dist[size_t(j)] < 0.0 || nd < dist[size_t(j)])) {
                dist[size_t(j)] = nd;
                vor[size_t(j)] = i;
                offen.push({nd, j});
            }
        };
        // The other three corners of the same sub-block (knoten are in
        // blocks of four).
        const int basis = i - k.ecke;
        for (int16_t e = 0; e < 4; ++e) {
            if (e != k.ecke) {
                pruefe(basis + e, LegLaenge(k.block, k.ecke, e, schritt));
            }
        }
        for (size_t j = 0; j < n; ++j) {
            if (knoten[j].block != k.block && (knoten[j].punkt - k.punkt).GetLength() <= kGleicherPunkt) {
                pruefe(int(j), 0.0);
            }
        }
    }
    if (!fertig[size_t(ziel)]) {
        return weg;
    }
    std::vector<int> kette;
    for (int i = ziel; i >= 0; i = vor[size_t(i)]) {
        kette.push_back(i);
    }
    std::reverse(kette.begin(), kette.end());
    weg.push_back(knoten[size_t(kette.front())].punkt);
    for (size_t i = 1; i < kette.size(); ++i) {
        const Knoten& p = knoten[size_t(kette[i - 1])];
        const Knoten& q = knoten[size_t(kette[i])];
        if (p.block == q.block) {
            SammleKantenPunkte(p.block, p.ecke, q.ecke, schritt, weg);
        }
    }
    return weg;
}
