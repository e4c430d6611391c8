#include "vuzevedur/fitting/Corners.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/GeoMath.h"

namespace {

constexpr size_t npos = size_t(-1);

// Step components below this size count as 0.
constexpr double kNullSchritt = 0.1;
// Positions looked at for the next distinct grid position.
constexpr size_t kSchritteBisVerschieden = 3;
// Distinct grid positions on each side of the window.
constexpr int kFenster = 5;
// A window sum of this size (in pixels, over ten positions) makes a corner.
constexpr int kEckenSumme = 10;
// Points summed into the side vectors of a corner, and beyond a neighbour.
constexpr size_t kSeitenPunkte = 5;
constexpr size_t kNachbarSeitenPunkte = 4;
// Angles between the sides, in radians: below the first a corner is too
// blunt beside a stronger one; below the second the sides may meet in one
// point; from the third on a corner stays.
constexpr double kStumpferWinkel = 0.6911503837898;   // 0.22 pi
constexpr double kSchnittWinkel = 2.3561944901925;    // 0.75 pi
constexpr double kBleibenderWinkel = 0.8796459430052;  // 0.28 pi
// Directions crossing less than this are parallel.
constexpr double kParallel = 0.0001;
// The meeting point must lie closer than this (pixels) to both corners.
constexpr double kSchnittAbstand = 3.0;

bool Ganzzahlig(float v) {
    return std::floor(v) == v;
}

int Vorzeichen(double v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

double Winkel(double ax, double ay, double bx, double by) {
    return std::atan2(std::abs(ax * by - ay * bx), ax * bx + ay * by);
}

}  // namespace

bool CEckenSuche::Suche() {
    if (m_Chain.empty()) {
        return false;
    }
    const bool found = Kandidaten();
    GleichesPixel();
    Pruefe();
    return found;
}

CPixelPos CEckenSuche::Gitter(size_t i) const {
    const CFitPunkt& p = m_Chain[i];
    const CFitPunkt& before = m_Chain[Vor(i)];
    double dx = double(p.m_X) - double(before.m_X);
    double dy = double(p.m_Y) - double(before.m_Y);
    dx = std::abs(dx) < kNullSchritt ? 0.0 : dx;
    dy = std::abs(dy) < kNullSchritt ? 0.0 : dy;
    // The region lies on the right of the walk: toward (-dy, dx).
    double x = p.m_X;
    double y = p.m_Y;
    if (!Ganzzahlig(p.m_X)) {
        x += 0.5 * Vorzeichen(-dy);
    }
    if (!Ganzzahlig(p.m_Y)) {
        y += 0.5 * Vorzeichen(dx);
    }
    return {RoundToInt(x), RoundToInt(y)};
}

size_t CEckenSuche::NaechsteVerschieden(size_t i) const {
    const CPixelPos own = Raster(i);
    for (size_t k = 1; k <= kSchritteBisVerschieden; ++k) {
        if (!(Raster(Nach(i, k)) == own)) {
            return Nach(i, k);
        }
    }
    return Nach(i, kSchritteBisVerschieden);
}

size_t CEckenSuche::VorherigeVerschieden(size_t i) const {
    const CPixelPos own = Raster(i);
    for (size_t k = 1; k <= kSchritteBisVerschieden; ++k) {
        if (!(Raster(Vor(i, k)) == own)) {
            return Vor(i, k);
        }
    }
    return Vor(i, kSchritteBisVerschieden);
}

// The window of five distinct positions behind and five ahead slides by one
// at every new grid position; a point whose position lies far from the
// window's mean is a candidate.
bool CEckenSuche::Kandidaten() {
    // No point moves here: each grid position is worked out once and looked
    // up by the window, which asks for most of them several times.
    m_RasterWerte.resize(m_Chain.size());
    for (size_t i = 0; i < m_Chain.size(); ++i) {
        m_RasterWerte[i] = Gitter(i);
    }
    m_RasterGilt = true;
    CPixelPos back[kFenster];
    CPixelPos ahead[kFenster];
    size_t lastAhead = 0;
    size_t lastBack = 0;
    for (int k = 0; k < kFenster; ++k) {
        lastAhead = NaechsteVerschieden(lastAhead);
        ahead[k] = Raster(lastAhead);
        lastBack = VorherigeVerschieden(lastBack);
        back[k] = Raster(lastBack);
    }
    bool found = false;
    CPixelPos previous = Raster(0);
    for (size_t i = 0; i < m_Chain.size(); ++i) {
        const CPixelPos g = Raster(i);
        if (i > 0 && !(g == previous)) {
            std::copy_backward(back, back + kFenster - 1, back + kFenster);
            back[0] = previous;
            std::copy(ahead + 1, ahead + kFenster, ahead);
            lastAhead = NaechsteVerschieden(lastAhead);
            ahead[kFenster - 1] = Raster(lastAhead);
        }
        previous = g;
        CFitPunkt& p = m_Chain[i];
        p.m_FensterX = 0;
        p.m_FensterY = 0;
        for (int k = 0; k < kFenster; ++k) {
            p.m_FensterX += back[k].x + ahead[k].x;
            p.m_FensterY += back[k].y + ahead[k].y;
        }
        const int sx = std::abs(p.m_FensterX - 2 * kFenster * g.x);
        const int sy = std::abs(p.m_FensterY - 2 * kFenster * g.y);
        if (sx >= kEckenSumme || sy >= kEckenSumme) {
            p.m_Flags = uint16_t(p.m_Flags | kEdgePointCorner);
            p.m_Staerke = float(std::max(sx, sy));
            found = true;
        } else {
            p.KeineEcke();
        }
    }
    m_RasterGilt = false;
    return found;
}

void CEckenSuche::AufPixelEcke(size_t a, size_t b, size_t moved) {
    // x from the point on a vertical side (integral y), y from the other.
    const bool aVertical = Ganzzahlig(m_Chain[a].m_Y);
    const float x = aVertical ? m_Chain[a].m_X : m_Chain[b].m_X;
    const float y = aVertical ? m_Chain[b].m_Y : m_Chain[a].m_Y;
    m_Chain[moved].m_X = x;
    m_Chain[moved].m_Y = y;
}

// Two or three corner points on one pixel become one point on the pixel's
// corner (or two, around a spike one pixel wide).
void CEckenSuche::GleichesPixel() {
    const size_t n = m_Chain.size();
    if (n < 4) {
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!m_Chain[i].IstEcke() || Gitter(i) == Gitter(Vor(i))) {
            continue;
        }
        const CPixelPos g = Gitter(i);
        const size_t q = Nach(i);
        const size_t r = Nach(i, 2);
        if (!m_Chain[q].IstEcke() || !(Gitter(q) == g)) {
            continue;
        }
        if (m_Chain[r].IstEcke() && Gitter(r) == g) {
            if (Gitter(Nach(i, 3)) == Gitter(Vor(i))) {
                AufPixelEcke(i, q, q);
                AufPixelEcke(q, r, r);
                m_Chain[i].KeineEcke();
            } else {
                m_Chain[i].KeineEcke();
                m_Chain[r].KeineEcke();
            }
        } else {
            AufPixelEcke(i, q, q);
            m_Chain[i].KeineEcke();
        }
    }
}

void CEckenSuche::Pruefe() {
    for (size_t i = 0; i < m_Chain.size(); ++i) {
        if (m_Chain[i].IstEcke() && !m_Chain[i].m_Eingefuegt) {
            i = PruefeEcke(i);
        }
    }
}

size_t CEckenSuche::SummeVor(size_t i, size_t count, CVektor& sum) const {
    const CVektor p = Punkt(i);
    const size_t limit = std::min(count, m_Chain.size() - 1);
    for (size_t k = 1; k <= limit; ++k) {
        const size_t j = Vor(i, k);
        sum.x += p.x - m_Chain[j].m_X;
        sum.y += p.y - m_Chain[j].m_Y;
        if (m_Chain[j].IstEcke() && m_Chain[j].m_Staerke >= m_Chain[i].m_Staerke) {
            return j;
        }
    }
    return npos;
}

size_t CEckenSuche::SummeNach(size_t i, size_t count, CVektor& sum) const {
    const CVektor p = Punkt(i);
    const size_t limit = std::min(count, m_Chain.size() - 1);
    for (size_t k = 1; k <= limit; ++k) {
        const size_t j = Nach(i, k);
        sum.x += m_Chain[j].m_X - p.x;
        sum.y += m_Chain[j].m_Y - p.y;
        if (m_Chain[j].IstEcke() && m_Chain[j].m_Staerke >= m_Chain[i].m_Staerke) {
            return j;
        }
    }
    return npos;
}

size_t CEckenSuche::PruefeEcke(size_t i) {
    CFitPunkt& p = m_Chain[i];
    // a. An outline turning back is a one-pixel notch: measured from the
    //    pixel beside it, it may be no corner at all.
    const CPixelPos g = Gitter(i);
    const CPixelPos in = g - Gitter(VorherigeVerschieden(i));
    const CPixelPos out = Gitter(NaechsteVerschieden(i)) - g;
    if (in.x * out.x < 0 || in.y * out.y < 0) {
        CPixelPos centre = g;
        if (in.y * out.y < 0) {
            centre.y += Sign(out.y);
        } else {
            centre.x += Sign(out.x);
        }
        const int sx = std::abs(p.m_FensterX - 2 * kFenster * centre.x);
        const int sy = std::abs(p.m_FensterY - 2 * kFenster * centre.y);
        if (sx < kEckenSumme && sy < kEckenSumme) {
            p.KeineEcke();
            return i;
        }
    }
    // b. The sides, up to a neighbouring corner at least as strong.
    CVektor vin;
    CVektor vout;
    const size_t before = SummeVor(i, kSeitenPunkte, vin);
    const size_t after = SummeNach(i, kSeitenPunkte, vout);
    if (before == npos && after == npos) {
        return i;
    }
    const bool follows = after != npos;
    const size_t c = follows ? after : before;
    // c. Too blunt beside a stronger corner.
    const double alpha = Winkel(vin.x, vin.y, vout.x, vout.y);
    if (alpha < kStumpferWinkel) {
        p.KeineEcke();
        return i;
    }
    // d. A neighbour on the next pixel: both must turn the same way.
    const size_t neighbour = follows ? NaechsteVerschieden(i) : VorherigeVerschieden(i);
    if (Gitter(c) == Gitter(neighbour)) {
        const size_t earlier = follows ? i : c;
        const size_t later = follows ? c : i;
        const CVektor s{Punkt(later).x - Punkt(earlier).x, Punkt(later).y - Punkt(earlier).y};
        if (follows) {
            vout = {};
            SummeNach(c, kNachbarSeitenPunkte, vout);
        } else {
            vin = {};
            SummeVor(c, kNachbarSeitenPunkte, vin);
        }
        if ((s.x * vout.y - s.y * vout.x) * (s.y * vin.x - s.x * vin.y) <= 0) {
            p.KeineEcke();
            return i;
        }
        // e. Two corners cut off by the staircase: one corner where the
        //    sides meet.
        const double cross = vin.x * vout.y - vin.y * vout.x;
        if (Winkel(vin.x, vin.y, vout.x, vout.y) < kSchnittWinkel && std::abs(cross) >= kParallel) {
            const CVektor e = Punkt(earlier);
            const CVektor l = Punkt(later);
            const double t = ((l.x - e.x) * vout.y - (l.y - e.y) * vout.x) / cross;
            const CVektor x{e.x + t * vin.x, e.y + t * vin.y};
            if (std::hypot(x.x - e.x, x.y - e.y) < kSchnittAbstand &&
                std::hypot(x.x - l.x, x.y - l.y) < kSchnittAbstand) {
                return ErsetzeDurchSchnittpunkt(earlier, later, i, x, m_Chain[c].m_Staerke);
            }
        }
    }
    // f. Otherwise only a clear angle stays a corner.
    if (alpha < kBleibenderWinkel) {
        p.KeineEcke();
    }
    return i;
}

size_t CEckenSuche::ErsetzeDurchSchnittpunkt(size_t earlier, size_t later, size_t checked,
                                             CVektor x, float strength) {
    CFitPunkt corner;
    corner.m_X = float(x.x);
    corner.m_Y = float(x.y);
    corner.m_Flags = kEdgePointCorner;
    corner.m_Staerke = strength;
    corner.m_Eingefuegt = true;
    m_Chain[earlier].KeineEcke();
    m_Chain[later].KeineEcke();
    if (earlier < later) {
        m_Chain.erase(m_Chain.begin() + std::ptrdiff_t(earlier + 1),
                      m_Chain.begin() + std::ptrdiff_t(later));
        m_Chain.insert(m_Chain.begin() + std::ptrdiff_t(earlier + 1), corner);
        // The checked corner is `earlier` (go on after the new point) or `later`.
        return checked == earlier ? earlier + 1 : earlier + 2;
    }
    // Across the seam: the points after `earlier` and before `later` go.
    m_Chain.erase(m_Chain.begin() + std::ptrdiff_t(earlier + 1), m_Chain.end());
    m_Chain.erase(m_Chain.begin(), m_Chain.begin() + std::ptrdiff_t(later));
    m_Chain.push_back(corner);
    return checked == earlier ? m_Chain.size() : 0;
}
