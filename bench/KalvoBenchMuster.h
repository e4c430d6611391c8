#pragma once
// The benchmark design of the display-library benchmarks, written by the
// tests' design-file writer: square300_16holes (3000 x 3000 units, holes of
// radius 120 at (600 + 600 i, 600 + 600 j)) filled at 30 degrees with rows
// 0.25 mm apart and stitches of at most 2.2 mm, jumps over the holes (needle
// off, one move, needle on), four needles in four bands of rows.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "../tests/support/MusterDateiSchreiber.h"

namespace kalvo_bench {

constexpr double kSeite = 3000;
constexpr double kLochRadius = 120;
constexpr double kReihenAbstand = 2.5;
constexpr double kMaxStich = 22;
constexpr double kWinkel = 30;
constexpr int kNadeln = 4;

class CFuellung {
public:
    explicit CFuellung(muster_datei::Inhalt& inhalt) : m_inhalt(inhalt) {}

    void Reihen() {
        const double a = kWinkel * std::numbers::pi / 180;
        const double ux = std::cos(a), uy = std::sin(a);  // along the rows
        const double vx = -uy, vy = ux;                   // across them
        // The corners' extent across the rows.
        double sMin = 1e9, sMax = -1e9;
        for (double x : {0.0, kSeite}) {
            for (double y : {0.0, kSeite}) {
                sMin = std::min(sMin, x * vx + y * vy);
                sMax = std::max(sMax, x * vx + y * vy);
            }
        }
        const int reihen = int((sMax - sMin) / kReihenAbstand);
        for (int r = 1; r < reihen; ++r) {
            const int nadel = 1 + (r - 1) * kNadeln / reihen;
            if (nadel != m_nadel) {
                // Flag B: the needle change the drawing takes as a colour
                // change (without it only the statistics count it).
                m_inhalt.saetze.push_back(muster_datei::Befehl(3, nadel, false, true));
                m_nadel = nadel;
            }
            const double s = sMin + r * kReihenAbstand;
            std::vector<std::pair<double, double>> stuecke = Stuecke(s, ux, uy, vx, vy);
            if (r % 2 == 1) {
                std::reverse(stuecke.begin(), stuecke.end());
                for (auto& [t0, t1] : stuecke) {
                    std::swap(t0, t1);
                }
            }
            for (const auto& [t0, t1] : stuecke) {
                SpringeZu(s * vx + t0 * ux, s * vy + t0 * uy);
                const int n = std::max(1, int(std::ceil(std::fabs(t1 - t0) / kMaxStich)));
                for (int i = 1; i <= n; ++i) {
                    const double t = t0 + (t1 - t0) * i / n;
                    Stich(s * vx + t * ux, s * vy + t * uy);
                }
            }
        }
    }

    int Stiche() const { return m_stiche; }

private:
    // The row's pieces inside the square and outside the holes, along t.
    static std::vector<std::pair<double, double>> Stuecke(double s, double ux, double uy, double vx,
                                                          double vy) {
        double t0 = -1e9, t1 = 1e9;
        // Inside 0 <= x, y <= kSeite on the line p = s v + t u.
        const double px = s * vx, py = s * vy;
        for (const auto& [p, u] : {std::pair{px, ux}, std::pair{py, uy}}) {
            const double a = (0 - p) / u, b = (kSeite - p) / u;
            t0 = std::max(t0, std::min(a, b));
            t1 = std::min(t1, std::max(a, b));
        }
        std::vector<std::pair<double, double>> stuecke;
        if (t1 <= t0) {
            return stuecke;
        }
        std::vector<std::pair<double, double>> loecher;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                const double cx = 600 + 600 * i, cy = 600 + 600 * j;
                const double d = cx * vx + cy * vy - s;
                if (std::fabs(d) < kLochRadius) {
                    const double h = std::sqrt(kLochRadius * kLochRadius - d * d);
                    const double tc = cx * ux + cy * uy;
                    loecher.emplace_back(tc - h, tc + h);
                }
            }
        }
        std::sort(loecher.begin(), loecher.end());
        double anfang = t0;
        for (const auto& [l0, l1] : loecher) {
            if (l0 > anfang) {
                stuecke.emplace_back(anfang, std::min(l0, t1));
            }
            anfang = std::max(anfang, l1);
        }
        if (anfang < t1) {
            stuecke.emplace_back(anfang, t1);
        }
        return stuecke;
    }

    void SpringeZu(double x, double y) {
        const int zx = int(std::lround(x)), zy = int(std::lround(y));
        if (zx == m_x && zy == m_y) {
            return;
        }
        m_inhalt.saetze.push_back(muster_datei::NadelAus());
        m_inhalt.saetze.push_back(muster_datei::Stich(zx - m_x, zy - m_y));
        m_inhalt.saetze.push_back(muster_datei::NadelEin());
        m_x = zx;
        m_y = zy;
    }

    void Stich(double x, double y) {
        const int zx = int(std::lround(x)), zy = int(std::lround(y));
        m_inhalt.saetze.push_back(muster_datei::Stich(zx - m_x, zy - m_y));
        m_x = zx;
        m_y = zy;
        ++m_stiche;
    }

    muster_datei::Inhalt& m_inhalt;
    int m_x = 0;
    int m_y = 0;
    int m_nadel = 0;
    int m_stiche = 0;
};

// The design file's bytes; `stiche` receives the stitch count.
inline muster_datei::Bytes Square300Holes16(int* stiche = nullptr) {
    muster_datei::Inhalt inhalt;
    inhalt.saetze.push_back(muster_datei::KopfEnde());
    CFuellung fuellung(inhalt);
    fuellung.Reihen();
    inhalt.saetze.push_back(muster_datei::Ende());
    inhalt.kopfG[10] = BYTE(int(kSeite) & 0xFF);
    inhalt.kopfG[11] = BYTE(int(kSeite) >> 8);
    inhalt.kopfG[12] = BYTE(int(kSeite) & 0xFF);
    inhalt.kopfG[13] = BYTE(int(kSeite) >> 8);
    if (stiche != nullptr) {
        *stiche = fuellung.Stiche();
    }
    return muster_datei::Schreibe(inhalt);
}

}  // namespace kalvo_bench
