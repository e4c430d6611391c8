// The shortest way along sub-block edges between corners (Dijkstra over the
// corners of the list; coinciding corners of neighbours join freely), the
// test whether a straight line crosses the contour, and the way between two
// points that goes round the holes where the straight line would cross.

#include "plenmora/complexfill/EckWeg.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/records/SubBlockOutl.h"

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

// For every corner, the corners of other sub-blocks within kGleicherPunkt
// (sorted along x, so each corner looks only at its close neighbours).
std::vector<std::vector<int>> GleichePunkte(const std::vector<Knoten>& knoten) {
    std::vector<int> folge(knoten.size());
    for (size_t i = 0; i < folge.size(); ++i) {
        folge[i] = int(i);
    }
    std::sort(folge.begin(), folge.end(), [&](int p, int q) {
        return knoten[size_t(p)].punkt.x < knoten[size_t(q)].punkt.x ||
               (knoten[size_t(p)].punkt.x == knoten[size_t(q)].punkt.x && p < q);
    });
    std::vector<std::vector<int>> gleich(knoten.size());
    for (size_t u = 0; u < folge.size(); ++u) {
        const Knoten& k = knoten[size_t(folge[u])];
        for (size_t v = u + 1; v < folge.size(); ++v) {
            const Knoten& m = knoten[size_t(folge[v])];
            if (m.punkt.x - k.punkt.x > kGleicherPunkt) {
                break;
            }
            if (m.block != k.block && (m.punkt - k.punkt).GetLength() <= kGleicherPunkt) {
                gleich[size_t(folge[u])].push_back(folge[v]);
                gleich[size_t(folge[v])].push_back(folge[u]);
            }
        }
    }
    // The order of the original scan (by index), so equal ways are chosen
    // as before.
    for (auto& g : gleich) {
        std::sort(g.begin(), g.end());
    }
    return gleich;
}

// A cut edge between two pieces of the area lies on the contours of both
// elements, run in opposite directions (each keeps its area on its right);
// the area goes on beyond it. An element's copy runs the same way.
bool IsGeteilteKante(const CCurveList& kurven, const CCurveElement* e, const CXSplineLine& treffer) {
    const CFloatVect richtung = e->m_pFirstRail->GetTangentAtPos(treffer.GetPos());
    for (POSITION pos = kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* w = kurven.GetNext(pos);
        if (w == e || w->m_pFirstRail == nullptr) {
            continue;
        }
        double t = 0.0;
        int16_t segment = -1;
        if (w->m_pFirstRail->GetNearestPos(treffer.point, &t, &segment) <= kKonturBeruehrung &&
            segment >= 0 &&
            w->m_pFirstRail->GetTangentAtPos(CSplinePos(t, segment, 0)).Dot(richtung) < 0.0) {
            return true;
        }
    }
    return false;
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
    if (A == nullptr || B == nullptr || a < 0 || a > 3 || b < 0 || b > 3) {
        return {};
    }
    return SucheEckWeg(liste, {CEckZugang{A, a, 0.0}}, {CEckZugang{B, b, 0.0}}, schritt);
}

double EckWegLaenge(const CSubBlockListOutl& liste, const CSubBlockOutl* A, int16_t a,
                    const CSubBlockOutl* B, int16_t b, double schritt) {
    const std::vector<CFloatVect> weg = SucheEckWeg(liste, A, a, B, b, schritt);
    if (weg.empty()) {
        return -1.0;
    }
    double l = 0.0;
    for (size_t i = 1; i < weg.size(); ++i) {
        l += (weg[i] - weg[i - 1]).GetLength();
    }
    return l;
}

std::vector<CFloatVect> SucheEckWeg(const CSubBlockListOutl& liste,
                                    const std::vector<CEckZugang>& von,
                                    const std::vector<CEckZugang>& bis, double schritt) {
    std::vector<CFloatVect> weg;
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
    const size_t n = knoten.size();
    std::vector<double> dist(n, -1.0);
    std::vector<int> vor(n, -1);
    // The leg from each target corner to the way's end (-1: no target).
    std::vector<double> rest(n, -1.0);
    using Eintrag = std::pair<double, int>;
    std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<Eintrag>> offen;
    for (const CEckZugang& z : bis) {
        const int i = z.m_Ecke >= 0 && z.m_Ecke <= 3 ? index(z.m_pBlock, z.m_Ecke) : -1;
        if (i >= 0 && (rest[size_t(i)] < 0.0 || z.m_Kosten < rest[size_t(i)])) {
            rest[size_t(i)] = z.m_Kosten;
        }
    }
    for (const CEckZugang& z : von) {
        const int i = z.m_Ecke >= 0 && z.m_Ecke <= 3 ? index(z.m_pBlock, z.m_Ecke) : -1;
        if (i >= 0 && (dist[size_t(i)] < 0.0 || z.m_Kosten < dist[size_t(i)])) {
            dist[size_t(i)] = z.m_Kosten;
            offen.push({z.m_Kosten, i});
        }
    }
    const std::vector<std::vector<int>> gleich = GleichePunkte(knoten);
    std::vector<bool> fertig(n, false);
    double besteLaenge = -1.0;
    int ziel = -1;
    while (!offen.empty()) {
        // Plain copies: lambdas may not capture structured bindings.
        const double d = offen.top().first;
        const int i = offen.top().second;
        offen.pop();
        if (fertig[size_t(i)]) {
            continue;
        }
        if (ziel >= 0 && d >= besteLaenge) {
            break;
        }
        fertig[size_t(i)] = true;
        if (rest[size_t(i)] >= 0.0 && (ziel < 0 || d + rest[size_t(i)] < besteLaenge)) {
            ziel = i;
            besteLaenge = d + rest[size_t(i)];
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
        for (int j : gleich[size_t(i)]) {
            pruefe(j, 0.0);
        }
    }
    if (ziel < 0) {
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

bool KreuztKontur(const CCurveList& kurven, const CFloatVect& a, const CFloatVect& b) {
    const double l = (b - a).GetLength();
    if (l <= 2.0 * kKonturBeruehrung) {
        return false;
    }
    const CFloatLine strecke(a, b);
    CXSplineLineArray treffer;
    for (POSITION pos = kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* e = kurven.GetNext(pos);
        if (e->m_pFirstRail == nullptr) {
            continue;
        }
        treffer.RemoveAll();
        if (e->m_pFirstRail->IntersectLine(strecke, 1, treffer, 0, -1) <= 0) {
            continue;
        }
        for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
            const double t = treffer.GetAt(i).distance;
            if (t > kKonturBeruehrung && t < l - kKonturBeruehrung &&
                !IsGeteilteKante(kurven, e, treffer.GetAt(i))) {
                return true;
            }
        }
    }
    return false;
}

std::vector<CFloatVect> SucheFreienWeg(const CSubBlockListOutl& liste, const CCurveList& kurven,
                                       const CFloatVect& a, const CFloatVect& b,
                                       const std::vector<const CSubBlockOutl*>& bloecke,
                                       double schritt) {
    if (!KreuztKontur(kurven, a, b)) {
        return {b};
    }
    std::vector<CEckZugang> von;
    std::vector<CEckZugang> bis;
    std::vector<const CSubBlockOutl*> gesehen;
    for (const CSubBlockOutl* X : bloecke) {
        if (X == nullptr || std::find(gesehen.begin(), gesehen.end(), X) != gesehen.end()) {
            continue;
        }
        gesehen.push_back(X);
        for (int16_t e = 0; e < 4; ++e) {
            const CFloatVect P = X->GetEckPunkt(e);
            if (!KreuztKontur(kurven, a, P)) {
                von.push_back({X, e, (P - a).GetLength()});
            }
            if (!KreuztKontur(kurven, P, b)) {
                bis.push_back({X, e, (b - P).GetLength()});
            }
        }
    }
    if (von.empty() || bis.empty()) {
        return {};
    }
    std::vector<CFloatVect> weg = SucheEckWeg(liste, von, bis, schritt);
    if (!weg.empty()) {
        weg.push_back(b);
    }
    return weg;
}
