// The symbol strip drawn pixel by pixel: a stop sign, scissors, a start
// flag, an end square and the needle numbers 1 to 40 on white cells.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/blocks/SymbolGlyph.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Resources.h"

namespace {

constexpr int kBreite = kSymbolSpalten * kSymbolZelleBreite;  // 480
constexpr int kHoehe = kSymbolZeilen * kSymbolZelleHoehe;     // 92
constexpr int kZeilenBytes = (kBreite * 3 + 3) / 4 * 4;
constexpr int kNadeln = 40;

struct Farbe {
    uint8_t r, g, b;
};
constexpr Farbe kWeiss{255, 255, 255};
constexpr Farbe kSchwarz{0, 0, 0};
constexpr Farbe kRot{200, 0, 0};
constexpr Farbe kGruen{0, 150, 0};
constexpr Farbe kBlau{0, 0, 160};
constexpr Farbe kGrau{128, 128, 128};

// Digits of three by five pixels, one row a byte, bit 2 the left column.
constexpr uint8_t kZiffern[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// The strip, top-down, cell by cell.
class Streifen {
public:
    Streifen() : m_pixel(size_t(kBreite) * kHoehe, kWeiss) {}

    // A pixel of cell n at (x, y) from the cell's top left corner.
    void Setze(int n, int x, int y, Farbe f) {
        if (x < 0 || y < 0 || x >= kSymbolZelleBreite || y >= kSymbolZelleHoehe) {
            return;
        }
        const int px = (n % kSymbolSpalten) * kSymbolZelleBreite + x;
        const int py = (n / kSymbolSpalten) * kSymbolZelleHoehe + y;
        m_pixel[size_t(py) * kBreite + size_t(px)] = f;
    }
    void Rechteck(int n, int x0, int y0, int x1, int y1, Farbe f) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Setze(n, x, y, f);
            }
        }
    }
    void Ziffer(int n, int x0, int y0, int ziffer, Farbe f) {
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (kZiffern[ziffer][y] >> (2 - x) & 1) {
                    Rechteck(n, x0 + 2 * x, y0 + 2 * y, x0 + 2 * x + 2, y0 + 2 * y + 2, f);
                }
            }
        }
    }

    // A packed bottom-up 24-bit DIB.
    std::vector<uint8_t> AlsDib() const {
        BITMAPINFOHEADER kopf{};
        kopf.biSize = sizeof kopf;
        kopf.biWidth = kBreite;
        kopf.biHeight = kHoehe;
        kopf.biPlanes = 1;
        kopf.biBitCount = 24;
        kopf.biSizeImage = DWORD(kZeilenBytes) * kHoehe;
        std::vector<uint8_t> dib(sizeof kopf + size_t(kZeilenBytes) * kHoehe, 0);
        std::memcpy(dib.data(), &kopf, sizeof kopf);
        for (int y = 0; y < kHoehe; ++y) {
            uint8_t* zeile = dib.data() + sizeof kopf + size_t(kHoehe - 1 - y) * kZeilenBytes;
            for (int x = 0; x < kBreite; ++x) {
                const Farbe f = m_pixel[size_t(y) * kBreite + size_t(x)];
                zeile[3 * x] = f.b;
                zeile[3 * x + 1] = f.g;
                zeile[3 * x + 2] = f.r;
            }
        }
        return dib;
    }

private:
    std::vector<Farbe> m_pixel;
};

// A red disc with a white bar: the machine stops.
void Stopp(Streifen& s) {
    for (int y = 0; y < kSymbolZelleHoehe; ++y) {
        for (int x = 0; x < kSymbolZelleBreite; ++x) {
            const int dx = 2 * x - 23;
            const int dy = 2 * y - 22;
            if (dx * dx + dy * dy <= 20 * 20) {
                s.Setze(kSymbolStopp, x, y, kRot);
            }
        }
    }
    s.Rechteck(kSymbolStopp, 6, 10, 18, 13, kWeiss);
}

// Two crossed blades with their rings: the thread is cut.
void Schere(Streifen& s) {
    for (int i = 0; i < 14; ++i) {
        s.Rechteck(kSymbolSchneiden, 5 + i, 2 + i, 7 + i, 3 + i, kSchwarz);
        s.Rechteck(kSymbolSchneiden, 17 - i, 2 + i, 19 - i, 3 + i, kSchwarz);
    }
    for (int y = 14; y < kSymbolZelleHoehe; ++y) {
        for (int x = 0; x < kSymbolZelleBreite; ++x) {
            for (int mitte : {5, 18}) {
                const int dx = x - mitte;
                const int dy = y - 18;
                const int d = dx * dx + dy * dy;
                if (d >= 6 && d <= 14) {
                    s.Setze(kSymbolSchneiden, x, y, kSchwarz);
                }
            }
        }
    }
}

// A green pennant on its staff, the staff's foot in the lower left corner.
void Start(Streifen& s) {
    s.Rechteck(kSymbolStart, 0, 1, 2, kSymbolZelleHoehe, kSchwarz);
    for (int y = 0; y < 11; ++y) {
        const int breite = 16 - std::abs(y - 5) * 3;
        s.Rechteck(kSymbolStart, 2, 1 + y, 2 + breite, 2 + y, kGruen);
    }
}

// A red square on a staff: the object ends here.
void Ende(Streifen& s) {
    s.Rechteck(kSymbolEnde, 0, 1, 2, kSymbolZelleHoehe, kSchwarz);
    s.Rechteck(kSymbolEnde, 2, 1, 14, 12, kRot);
    s.Rechteck(kSymbolEnde, 5, 4, 11, 9, kWeiss);
}

// A needle with its number.
void Nadel(Streifen& s, int nadel) {
    const int n = kSymbolNadelBasis + nadel;
    s.Rechteck(n, 1, 2, 3, 20, kGrau);
    s.Rechteck(n, 1, 3, 3, 6, kWeiss);
    s.Rechteck(n, 0, 2, 4, 3, kGrau);
    if (nadel >= 10) {
        s.Ziffer(n, 6, 6, nadel / 10, kBlau);
    }
    s.Ziffer(n, 14, 6, nadel % 10, kBlau);
}

}  // namespace

void AddSymbolBitmap() {
    Streifen streifen;
    Stopp(streifen);
    Schere(streifen);
    Start(streifen);
    Ende(streifen);
    for (int nadel = 1; nadel <= kNadeln; ++nadel) {
        Nadel(streifen, nadel);
    }
    const std::vector<uint8_t> dib = streifen.AlsDib();
    gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kSymbolBitmap, dib.data(),
                           dib.size());
}
