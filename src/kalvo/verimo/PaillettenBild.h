#pragma once
// The picture of one sequin: a disc of concentric rings in the seven shades
// of its colour with a transparent elliptical hole, kept by the renderer
// and reused for the following sequins of the same key.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/gdi/DibSection.h"

class CPaillettenBild {
public:
    // Sequin forms of the sequin settings.
    enum class Form : int { Kreis = 0, Quadrat = 1, Raute = 2, Blume1 = 3, Blume2 = 4 };

    // key = (scaled corner radius AND 0xFFFF) * 65536 + (parameter AND
    // 0xFFFF); the rectangles are mapped to pixels, the outer one with
    // left <= right. Pixels are not allocated when the size is refused
    // (Breite() is then 0).
    CPaillettenBild(uint32_t key, const CRect& aussen, const CRect& innen,
                    const RGBQUAD* schattierungen);

    uint32_t Key() const { return m_key; }
    int Breite() const { return m_breite; }
    int Hoehe() const { return m_hoehe; }
    // Blue, green, red and coverage (1 set, 0 transparent) per pixel, rows
    // top-down in y-up drawing coordinates (row = height - y).
    const BYTE* Pixel(int spalte, int zeile) const {
        return &m_pixel[(size_t(zeile) * size_t(m_breite) + size_t(spalte)) * 4];
    }

private:
    void ZeichneScheibe(int form);
    void ZeichneLoch(const CRect& innen);
    // One ring of the form at radius rho; corner or petal radius as given.
    void ZeichneRing(int form, double rho, double eckRadius, double blatt, int schattierung);
    // Angles from +y toward +x in radians; t steps by 1 / radius.
    void ZeichneBogen(double x0, double y0, double radius, double t0, double t1, int schattierung,
                      POINT* letzter);
    // A chain piece: a straight line from the previous end to the arc's
    // first point, then the arc.
    void ZeichneKettenBogen(double x0, double y0, double radius, double grad0, double grad1,
                            int schattierung, POINT& letzter);
    void ZeichneLinie(POINT a, POINT b, int schattierung);
    // Shade k >= 0 sets the point, below 0 clears it.
    void Setze(int x, int y, int schattierung);

    uint32_t m_key = 0;
    int m_breite = 0;
    int m_hoehe = 0;
    double m_alpha = 1.0;
    std::array<RGBQUAD, 7> m_farben{};
    std::vector<BYTE> m_pixel;
};
