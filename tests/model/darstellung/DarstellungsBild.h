#pragma once
// A small picture to draw on in the drawing-context tests: a white image
// with a device context on it, a needle palette of the test's own, and pixel
// counts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "model/darstellung/RealistischeAusgabe.h"
#include "platform/core/Rect.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"

constexpr COLORREF kWeiss = RGB(255, 255, 255);

// The palette entry i holds (i, 255 - i, 7): every needle has its own colour.
inline COLORREF NadelRGB(int i) {
    return RGB(BYTE(i), BYTE(255 - i), 7);
}

class DarstellungsBild {
public:
    explicit DarstellungsBild(int breite = 64, int hoehe = 64, int eintraege = 150)
        : m_image(breite, hoehe, QImage::Format_RGB32) {
        m_image.fill(Qt::white);
        dc.AttachImage(&m_image);
        std::vector<uint8_t> speicher(sizeof(LOGPALETTE) + size_t(eintraege) * sizeof(PALETTEENTRY));
        auto* log = reinterpret_cast<LOGPALETTE*>(speicher.data());
        log->palVersion = 0x300;
        log->palNumEntries = WORD(eintraege);
        for (int i = 0; i < eintraege; ++i) {
            const COLORREF c = NadelRGB(i);
            log->palPalEntry[i] = {GetRValue(c), GetGValue(c), GetBValue(c), 0};
        }
        m_palette.CreatePalette(log);
        dc.SelectPalette(&m_palette, FALSE);
    }
    ~DarstellungsBild() { dc.SelectPalette(nullptr, FALSE); }

    void Leeren() { m_image.fill(Qt::white); }
    // The pixel in device coordinates, whatever mapping and clipping the
    // context has; white outside the picture.
    COLORREF At(int x, int y) const {
        if (!m_image.valid(x, y)) {
            return kWeiss;
        }
        const QRgb p = m_image.pixel(x, y);
        return RGB(BYTE(qRed(p)), BYTE(qGreen(p)), BYTE(qBlue(p)));
    }
    // Pixels that are not white in the rectangle [x0, x1) x [y0, y1).
    int Gesetzt(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += At(x, y) != kWeiss ? 1 : 0;
            }
        }
        return n;
    }
    int Gesetzt() const { return Gesetzt(0, 0, m_image.width(), m_image.height()); }
    // The set pixels as a list of positions (for comparing pictures).
    std::vector<std::pair<int, int>> Pixel() const {
        std::vector<std::pair<int, int>> p;
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x) {
                if (At(x, y) != kWeiss) {
                    p.emplace_back(x, y);
                }
            }
        }
        return p;
    }
    const QImage& Image() const { return m_image; }

    CDC dc;

private:
    QImage m_image;
    CPalette m_palette;
};

// Records what the context hands to the realistic renderer.
class VerimoAufzeichnung : public CRealistischeAusgabe {
public:
    void SetFarbIndex(unsigned char farbe) override { farben.push_back(farbe); }
    int Polyline(const POINT* points, int count) override {
        linien.emplace_back(points, points + count);
        return count < 2 ? 0 : 1;
    }
    void DrawPaillette(CRect inner, CRect outer, int parameter) override {
        pailletten.push_back({inner, outer, parameter});
    }

    struct Paillette {
        CRect inner;
        CRect outer;
        int parameter;
    };
    std::vector<unsigned char> farben;
    std::vector<std::vector<POINT>> linien;
    std::vector<Paillette> pailletten;
};
