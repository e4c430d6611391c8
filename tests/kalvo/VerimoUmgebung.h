#pragma once
// The realistic renderer's test surroundings: renderers over a colour array
// of the test's own, the picture's pixels by position, and pictures saved
// for a person to look at.

#include <array>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>

#include "kalvo/Kalvo.h"
#include "kalvo/verimo/VerimoDaten.h"

struct VerimoZugang {
    static VerimoDaten& Von(CVerimo& v) { return *v.m_p; }
};

namespace verimo_test {

constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kHintergrund = RGB(10, 20, 30);

// Colour 0 the background, needles 1, 2, 3 as in the shade goldens, every
// other colour its own; the sequin colours 100..103 distinct.
inline std::array<unsigned long, 104> Farben() {
    std::array<unsigned long, 104> f{};
    for (int i = 0; i < 104; ++i) {
        f[size_t(i)] = RGB(BYTE(i * 2), BYTE(200 - i), BYTE(40 + i));
    }
    f[0] = kHintergrund;
    f[1] = RGB(200, 30, 40);
    f[2] = RGB(20, 120, 220);
    f[3] = RGB(250, 250, 250);
    f[100] = RGB(220, 40, 40);
    f[101] = RGB(40, 200, 40);
    f[102] = RGB(40, 40, 220);
    f[103] = RGB(200, 200, 40);
    return f;
}

// A renderer of 64 x 64 pixels at the device origin, one unit a pixel.
struct Renderer {
    explicit Renderer(int transparent = 1, unsigned short stift = 1, short licht = 90,
                      int beleuchtung = 1, int breite = 64, int hoehe = 64, short helligkeit = 100)
        : farben(Farben()), v(farben.data(), helligkeit, 0, transparent, RGB(9, 99, 199)) {
        v.Init(0, 0, (unsigned long)breite, (unsigned long)hoehe, stift, licht, beleuchtung);
        v.SetScaling(POINT{0, 0}, SIZE{1, 1}, POINT{0, 0}, SIZE{1, 1});
        v.ClearDIBs();
    }
    VerimoDaten& D() { return VerimoZugang::Von(v); }
    // The pixel at (x, r), r the row from the bottom as the picture stores it.
    COLORREF At(int x, int r) {
        const VerimoDaten& d = D();
        const BYTE* p = &d.bild[(size_t(r) * size_t(d.breite) + size_t(x)) * 3];
        return RGB(p[2], p[1], p[0]);
    }
    // Shade k of colour f as stored.
    COLORREF Schatten(int f, int k) {
        const RGBQUAD& q = D().schatten[size_t(f * 7 + k)];
        return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    // The shade of colour f the pixel holds, -1 for none.
    int SchattenVon(int f, int x, int r) {
        for (int k = 0; k < 7; ++k) {
            if (At(x, r) == Schatten(f, k)) {
                return k;
            }
        }
        return -1;
    }
    int Gesetzt() {
        int n = 0;
        for (int r = 0; r < D().hoehe; ++r) {
            for (int x = 0; x < D().breite; ++x) {
                n += At(x, r) != kWeiss ? 1 : 0;
            }
        }
        return n;
    }
    // Top row first, as a person sees it.
    QImage Bild() {
        QImage bild(D().breite, D().hoehe, QImage::Format_RGB32);
        for (int r = 0; r < D().hoehe; ++r) {
            for (int x = 0; x < D().breite; ++x) {
                const COLORREF c = At(x, r);
                bild.setPixel(x, D().hoehe - 1 - r, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
        }
        return bild;
    }
    void Speichere(const char* name) {
        QDir().mkpath(QUILLET_TEST_OUTPUT_DIR);
        Bild().scaled(Bild().width() * 4, Bild().height() * 4)
            .save(QString(QUILLET_TEST_OUTPUT_DIR) + "/" + name);
    }

    std::array<unsigned long, 104> farben;
    CVerimo v;
};

}  // namespace verimo_test
