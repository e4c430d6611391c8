/*
 * Paints the cross-hair's icon strip into memory and turns it into a 32-bit bitmap.
 * ErzeugeFadenkreuzSymbole visits the tool cells, letting one helper draw the tool picture and
 * another the input mark, then adds the two insert markers. The helpers all draw through Streifen,
 * which starts black and receives white points. The cell positions form a contract with the source
 * offsets that CFadenkreuz uses when copying.
 */
#include "views/fadenkreuz/FadenkreuzSymbole.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gdi/Bitmap.h"

namespace {

// White flips the colours under it in an inverting copy.
constexpr uint32_t kHell = 0x00FFFFFF;

class Streifen {
public:
    Streifen() : m_pixel(size_t(kFadenkreuzStreifenBreite * kFadenkreuzStreifenHoehe), 0) {}
    void Punkt(int x, int y) {
        // Points outside the strip are dropped, but there is no clipping to a cell: a line that is
        // too long would run into the neighbouring icon.
        if (x >= 0 && y >= 0 && x < kFadenkreuzStreifenBreite && y < kFadenkreuzStreifenHoehe) {
            m_pixel[size_t(y * kFadenkreuzStreifenBreite + x)] = kHell;
        }
    }
    void Linie(int x0, int y0, int x1, int y1) {
        // One point per step along the longer side leaves no gaps. From (1,10) to (4,3) there are
        // n = 7 steps, and i = 3 gives x = 1 + 9 / 7 = 2 and y = 10 - 21 / 7 = 7. For a single
        // point n is 0 and the division is skipped.
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; ++i) {
            Punkt(x0 + (n == 0 ? 0 : (x1 - x0) * i / n), y0 + (n == 0 ? 0 : (y1 - y0) * i / n));
        }
    }
    const uint32_t* Daten() const { return m_pixel.data(); }

private:
    std::vector<uint32_t> m_pixel;
};

// One tool picture at the cell's top-left corner.
void ZeichneWerkzeug(Streifen& s, int zeile, int x, int y) {
    switch (zeile) {
        case 0:  // reference points: a small square
            s.Linie(x + 3, y + 3, x + 9, y + 3);
            s.Linie(x + 9, y + 3, x + 9, y + 9);
            s.Linie(x + 9, y + 9, x + 3, y + 9);
            s.Linie(x + 3, y + 9, x + 3, y + 3);
            break;
        case 1:  // stitch data: a zigzag
            s.Linie(x + 1, y + 10, x + 4, y + 3);
            s.Linie(x + 4, y + 3, x + 7, y + 10);
            s.Linie(x + 7, y + 10, x + 10, y + 3);
            break;
        case 2:  // drawing lines: a curve through three points
            s.Linie(x + 1, y + 11, x + 5, y + 4);
            s.Linie(x + 5, y + 4, x + 11, y + 2);
            break;
        default:  // length measuring: a ruler with ticks
            s.Linie(x + 1, y + 9, x + 12, y + 9);
            // The ticks stand at offsets 1, 4, 7 and 10.
            for (int t = 1; t <= 12; t += 3) {
                s.Linie(x + t, y + 9, x + t, y + 6);
            }
            break;
    }
}

// The input-kind mark beside the tool: none for the mouse, a pen tip for
// the tablet, a loop for freehand input.
void ZeichneEingabeArt(Streifen& s, int spalte, int x, int y) {
    if (spalte == 1) {
        s.Linie(x + 12, y + 12, x + 14, y + 14);
    } else if (spalte == 2) {
        s.Linie(x + 11, y + 12, x + 14, y + 12);
        s.Linie(x + 14, y + 12, x + 12, y + 14);
    }
}

void ZeichneEinfuegeMarke(Streifen& s, bool variante) {
    // The fourth column, which has to agree with kMarkeSpalte in the drawing code.
    const int x = 48;
    const int y = variante ? kFadenkreuzSymbolHoehe : 0;
    s.Linie(x + 7, y + 3, x + 7, y + 11);
    s.Linie(x + 3, y + 7, x + 11, y + 7);
    if (variante) {
        s.Linie(x + 2, y + 13, x + 12, y + 13);
    }
}

}  // namespace

bool ErzeugeFadenkreuzSymbole(CBitmap& bitmap) {
    Streifen s;
    // Fills rows 0 to 3 of the first three columns; the strip's fifth row stays black.
    for (int zeile = 0; zeile < 4; ++zeile) {
        for (int spalte = 0; spalte < 3; ++spalte) {
            const int x = spalte * kFadenkreuzSymbolBreite;
            const int y = zeile * kFadenkreuzSymbolHoehe;
            ZeichneWerkzeug(s, zeile, x, y);
            ZeichneEingabeArt(s, spalte, x, y);
        }
    }
    ZeichneEinfuegeMarke(s, false);
    ZeichneEinfuegeMarke(s, true);
    // One plane of 32 bits: a row of 64 pixels takes 256 bytes, so the array needs no padding
    // between rows.
    return bitmap.CreateBitmap(kFadenkreuzStreifenBreite, kFadenkreuzStreifenHoehe, 1, 32,
                               s.Daten()) != FALSE;
}
