/*
 * Paints a sequin into a small pixel buffer in memory. The constructor checks the size, allocates
 * the buffer, copies the shades and then draws the disc and after it the hole, an order that
 * matters because the hole erases disc pixels. Rings are built from arcs and joining lines, and
 * each point ends in Setze, which clips it and writes colour and coverage. The disc and the hole
 * each set m_alpha, the height to width ratio, before their first arc, since the arc code reads it
 * to turn circles into ellipses.
 */
#include "kalvo/verimo/PaillettenBild.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "geometry/GeoMath.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kVollkreis = 6.28318530718;
constexpr double kGrad = kPi / 180.0;
// A zero corner radius stands for the standard rounding.
constexpr int kStandardEckRadius = 8;
// Last index of the seven entries in m_farben; Setze and ZeichneScheibe both clamp to it.
constexpr int kDunkelste = 6;
// Larger sequin pictures are refused, as the renderer's own picture is.
constexpr int64_t kMaxPixel = int64_t(1) << 28;

}  // namespace

CPaillettenBild::CPaillettenBild(uint32_t key, const CRect& aussen, const CRect& innen,
                                 const RGBQUAD* schattierungen)
    : m_key(key) {
    const int64_t breite = int64_t(aussen.right) - aussen.left;
    // The vertical extent may run either way, so its absolute value counts; a width of zero or
    // less is refused.
    const int64_t hoehe = std::llabs(int64_t(aussen.bottom) - aussen.top);
    if (breite <= 0 || hoehe <= 0 || breite * hoehe > kMaxPixel) {
        return;
    }
    try {
        m_pixel.assign(size_t(breite * hoehe) * 4, 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    // Set only once the buffer exists, so a refused size or a failed allocation leaves Breite() at
    // 0.
    m_breite = int(breite);
    m_hoehe = int(hoehe);
    // The caller must supply at least seven shades.
    std::copy_n(schattierungen, m_farben.size(), m_farben.begin());
    const int refX = aussen.left;
    // The hole is moved into the picture's own coordinates: with an outer left of 100, an inner
    // left of 130 becomes 30.
    const int refY = std::min(aussen.top, aussen.bottom);
    const CRect loch(innen.left - refX, innen.top - refY, innen.right - refX, innen.bottom - refY);
    // The form sits in bits 8 to 15 of the key: a parameter of 0x0302 selects form 3.
    ZeichneScheibe(int((key >> 8) & 0xFF));
    ZeichneLoch(loch);
}

void CPaillettenBild::Setze(int x, int y, int schattierung) {
    // With a height of 10, y = 10 lands in row 0 and y = 1 in row 9, while y = 0 falls outside and
    // is dropped.
    const int zeile = m_hoehe - y;
    if (x < 0 || x >= m_breite || zeile < 0 || zeile >= m_hoehe) {
        return;
    }
    BYTE* p = &m_pixel[(size_t(zeile) * size_t(m_breite) + size_t(x)) * 4];
    if (schattierung < 0) {
        // Coverage goes to 0 along with the colour, which makes the point transparent again.
        p[0] = p[1] = p[2] = p[3] = 0;
        return;
    }
    const RGBQUAD& q = m_farben[size_t(std::min(schattierung, kDunkelste))];
    p[0] = q.rgbBlue;
    p[1] = q.rgbGreen;
    p[2] = q.rgbRed;
    p[3] = 1;
}

// The line walk of the stitches; lines along an axis take both ends.
void CPaillettenBild::ZeichneLinie(POINT a, POINT b, int schattierung) {
    const int64_t dx = int64_t(b.x) - a.x;
    const int64_t dy = int64_t(b.y) - a.y;
    // One step per pixel of the longer axis. If both ends coincide, n is 0, the loop with its
    // division is skipped and the axis case below sets the single point.
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    for (int64_t i = 0; i < n; ++i) {
        Setze(int(a.x + RoundToInt(double(i * dx) / double(n))),
              int(a.y + RoundToInt(double(i * dy) / double(n))), schattierung);
    }
    if (dx == 0 || dy == 0) {
        Setze(b.x, b.y, schattierung);
    }
}

void CPaillettenBild::ZeichneBogen(double x0, double y0, double radius, double t0, double t1,
                                   int schattierung, POINT* letzter) {
    // A step of 1 / radius moves about one pixel along the arc: radius 20 gives 0.05 and 126 steps
    // for a full circle. Radius 0 makes the step the whole span, so a single point is set.
    const double schritt = radius > 0 ? 1.0 / radius : t1 - t0;
    for (double t = t0; t < t1; t += schritt) {
        const double sx = radius * std::sin(t);
        const double sy = m_alpha * radius * std::cos(t);
        POINT p{int(x0) + RoundToInt(sx), int(y0) + RoundToInt(sy)};
        Setze(p.x, p.y, schattierung);
        // The truncated position is set as well as the rounded one, which thickens the curve: an
        // offset of 3.6 marks both 4 and 3. The truncated point is then the one handed on through
        // letzter.
        const POINT q{int(x0) + int(sx), int(y0) + int(sy)};
        if (q.x != p.x || q.y != p.y) {
            Setze(q.x, q.y, schattierung);
            p = q;
        }
        if (letzter != nullptr) {
            *letzter = p;
        }
    }
}

void CPaillettenBild::ZeichneKettenBogen(double x0, double y0, double radius, double grad0,
                                         double grad1, int schattierung, POINT& letzter) {
    const double t0 = grad0 * kGrad;
    const POINT erster{int(x0) + RoundToInt(radius * std::sin(t0)),
                       int(y0) + RoundToInt(m_alpha * radius * std::cos(t0))};
    // The line must come first, because the arc overwrites letzter with its own end, from which
    // the next piece starts.
    ZeichneLinie(letzter, erster, schattierung);
    ZeichneBogen(x0, y0, radius, t0, grad1 * kGrad, schattierung, &letzter);
}

// Outlines run clockwise from the top, as angle 0 points to +y and 90 to +x. When the radius is
// too small for the corners or petals, the switch is left and a plain ellipse is drawn instead.
void CPaillettenBild::ZeichneRing(int form, double rho, double eckRadius, double blatt,
                                  int schattierung) {
    const int cx = m_breite / 2;
    const int cy = m_hoehe / 2;
    const double a = m_alpha;
    const auto rund = [](double v) { return RoundToInt(v); };
    POINT letzter{};
    switch (Form(form)) {
    case Form::Quadrat:
        if (rho > eckRadius) {
            const double p = rho - eckRadius;
            // This is where the last corner's arc ends, so the first joining line draws the top
            // edge.
            letzter = {cx - rund(p), cy + rund(a * rho)};
            ZeichneKettenBogen(cx + rund(p), cy + rund(a * p), eckRadius, 0, 90, schattierung, letzter);
            ZeichneKettenBogen(cx + rund(p), cy - rund(a * p), eckRadius, 90, 180, schattierung, letzter);
            ZeichneKettenBogen(cx - rund(p), cy - rund(a * p), eckRadius, 180, 270, schattierung, letzter);
            ZeichneKettenBogen(cx - rund(p), cy + rund(a * p), eckRadius, 270, 360, schattierung, letzter);
            return;
        }
        break;
    case Form::Raute:
        if (rho > eckRadius) {
            const double p = rho - eckRadius;
            letzter = {cx, cy + rund(a * rho)};
            // The top corner is split into 0 to 45 and 315 to 360 degrees so that the outline
            // starts and closes at its tip.
            ZeichneKettenBogen(cx, cy + rund(a * p), eckRadius, 0, 45, schattierung, letzter);
            ZeichneKettenBogen(cx + rund(p), cy, eckRadius, 45, 135, schattierung, letzter);
            ZeichneKettenBogen(cx, cy - rund(a * p), eckRadius, 135, 225, schattierung, letzter);
            ZeichneKettenBogen(cx - rund(p), cy, eckRadius, 225, 315, schattierung, letzter);
            ZeichneKettenBogen(cx, cy + rund(a * p), eckRadius, 315, 360, schattierung, letzter);
            return;
        }
        break;
    case Form::Blume1: {
        // Petal centres lie q from the middle, so that q plus the petal radius reaches exactly
        // rho.
        const double q = rho - blatt;
        if (q >= 0 && blatt > 0) {
            letzter = {cx, cy + rund(a * rho)};
            ZeichneKettenBogen(cx, cy + rund(a * q), blatt, 0, 90, schattierung, letzter);
            ZeichneKettenBogen(cx + rund(q), cy, blatt, 0, 180, schattierung, letzter);
            ZeichneKettenBogen(cx, cy - rund(a * q), blatt, 90, 270, schattierung, letzter);
            ZeichneKettenBogen(cx - rund(q), cy, blatt, 180, 360, schattierung, letzter);
            ZeichneKettenBogen(cx, cy + rund(a * q), blatt, 270, 360, schattierung, letzter);
            return;
        }
        break;
    }
    case Form::Blume2: {
        const double q = rho - blatt;
        if (q >= 0 && blatt > 0) {
            // Five petals on a regular pentagon, each a 270-degree arc.
            const double r = rund(blatt);
            letzter = {cx + rund(rho), cy};
            ZeichneKettenBogen(cx + rund(q), cy, r, 90, 225, schattierung, letzter);
            // The factors are the cosine and sine of 72 degree steps. This petal points to 162
            // degrees, and its arc covers 135 degrees on either side, from 27 to 297.
            ZeichneKettenBogen(cx + rund(0.309 * q), cy + rund(-0.951 * a * q), r, 27, 297, schattierung, letzter);
            ZeichneKettenBogen(cx + rund(-0.809 * q), cy + rund(-0.587 * a * q), r, 99, 369, schattierung, letzter);
            ZeichneKettenBogen(cx + rund(-0.809 * q), cy + rund(0.587 * a * q), r, 171, 441, schattierung, letzter);
            ZeichneKettenBogen(cx + rund(0.309 * q), cy + rund(0.951 * a * q), r, 243, 513, schattierung, letzter);
            ZeichneKettenBogen(cx + rund(q), cy, r, 315, 450, schattierung, letzter);
            return;
        }
        break;
    }
    case Form::Kreis:
        break;
    }
    ZeichneBogen(cx, cy, rho, 0, kVollkreis, schattierung, nullptr);
}

// Rings from the rim inward: each shade covers R / 6 + 1 rings, the darkest
// continues to the centre.
void CPaillettenBild::ZeichneScheibe(int form) {
    const int r = m_breite / 2;
    m_alpha = double(m_hoehe) / double(m_breite);
    if (r <= 0 || form > int(Form::Blume2)) {
        return;
    }
    const double eckRadius = (m_key >> 16) != 0 ? double(m_key >> 16) : kStandardEckRadius;
    // Tall pictures need finer steps: with a ratio of 2 the step is 0.25, which keeps rings half a
    // pixel apart vertically.
    const double schritt = std::fabs(m_alpha) > 1 ? 0.5 / std::fabs(m_alpha) : 0.5;
    double blatt = form == int(Form::Blume1) ? double(r / 2)
                   : form == int(Form::Blume2) ? double(3 * r / 10)
                                               : 0.0;
    int schattierung = 0;
    // With r = 60 the counter runs from 10 down to 0, so a shade lasts 11 rings or 5.5 pixels at
    // the normal step. The six lighter shades take 33 pixels and the darkest the inner 27.
    int zaehler = r / 6;
    for (double rho = r; rho > 0; rho -= schritt) {
        ZeichneRing(form, rho, eckRadius, blatt, schattierung);
        const int vorher = zaehler;
        if (zaehler < 1) {
            zaehler = r / 6;
            schattierung = std::min(schattierung + 1, kDunkelste);
        } else {
            --zaehler;
        }
        // Petals shrink on about every second ring, judged by the counter before its update. Once
        // blatt reaches 0, ZeichneRing falls back to plain ellipses.
        if (form == int(Form::Blume1) && vorher % 2 == 0) {
            blatt -= 1;
        } else if (form == int(Form::Blume2) && vorher % 2 == 1 && blatt > 0) {
            blatt -= schritt;
        }
    }
}

// The hole clears every point its rings touch, whatever the form drew.
void CPaillettenBild::ZeichneLoch(const CRect& innen) {
    const int breite = innen.right - innen.left;
    const int r = breite / 2;
    if (r <= 0) {
        return;
    }
    // Replaces the disc's ratio with the hole's own, which may be negative if the rectangle runs
    // upward; hence the absolute value in the step.
    m_alpha = double(innen.bottom - innen.top) / double(breite);
    const double cx = (innen.left + innen.right) / 2;
    const double cy = (innen.top + innen.bottom) / 2;
    const double schritt = std::fabs(m_alpha) > 1 ? 0.5 / std::fabs(m_alpha) : 0.5;
    for (double rho = r; rho > 0; rho -= schritt) {
        ZeichneBogen(cx, cy, rho, 0, kVollkreis, -1, nullptr);
    }
}
