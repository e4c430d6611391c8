// The block bar's button images (bitmap 148: 21 images of 16 x 15, drawn
// here as strokes) and the status texts and labels of its ids. The label
// icons of its boxes are those of bitmap 239, which it shares with the
// help-line bar.

#include <cstdint>
#include <iterator>
#include <vector>

#include "bars/BarStriche.h"
#include "bars/BausteinParaBar.h"
#include "platform/gdi/Resources.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

constexpr int kBprBildW = 16;
constexpr int kBprBildH = 15;
constexpr int kBprBilder = 21;
constexpr COLORREF kBprGrau = RGB(192, 192, 192);
constexpr COLORREF kBprTinte = RGB(0, 0, 128);
constexpr COLORREF kBprRot = RGB(176, 0, 0);
constexpr COLORREF kBprGruen = RGB(0, 112, 0);

const BarBildDaten kBprBilderListe[] = {
    // Text on a curve: letters along an arc.
    {0, kBprTinte, {{8, 16, -1, 11}, {3, 3, 5, 8}, {5, 3, 3, 8}, {7, 1, 7, 6}, {11, 3, 12, 8}, {12, 3, 11, 8}}},
    // Free transform: a frame with a corner handle; with the stitch processor in red.
    {1, kBprTinte, {{2, 4, 11, 4}, {11, 4, 11, 13}, {11, 13, 2, 13}, {2, 13, 2, 4}, {9, 2, 14, 2}, {14, 2, 14, 7}}},
    {2, kBprRot, {{2, 4, 11, 4}, {11, 4, 11, 13}, {11, 13, 2, 13}, {2, 13, 2, 4}, {9, 2, 14, 2}, {14, 2, 14, 7}}},
    // Fitting by size, width and spacing.
    {3, kBprTinte, {{2, 12, 5, 3}, {5, 3, 8, 12}, {3, 9, 7, 9}, {10, 12, 12, 7}, {12, 7, 14, 12}}},
    {4, kBprTinte, {{2, 12, 4, 3}, {4, 3, 6, 12}, {8, 12, 10, 3}, {10, 3, 12, 12}, {1, 14, 14, 14}}},
    {5, kBprTinte, {{1, 12, 3, 4}, {3, 4, 5, 12}, {10, 12, 12, 4}, {12, 4, 14, 12}, {6, 8, 9, 8}}},
    // Writing direction with and against the clock.
    {6, kBprTinte, {{8, 8, -1, 5}, {12, 4, 14, 4}, {12, 4, 12, 2}}},
    {7, kBprTinte, {{8, 8, -1, 5}, {3, 4, 1, 4}, {3, 4, 3, 2}}},
    // Letter stretching.
    {8, kBprTinte, {{1, 12, 4, 3}, {4, 3, 7, 12}, {9, 12, 11, 3}, {11, 3, 14, 12}, {1, 1, 14, 1}}},
    // Envelope and the choice of envelope.
    {9, kBprTinte, {{2, 4, 7, 2}, {7, 2, 13, 4}, {2, 12, 7, 10}, {7, 10, 13, 12}, {2, 4, 2, 12}, {13, 4, 13, 12}}},
    {10, kBprTinte, {{2, 4, 7, 2}, {7, 2, 11, 4}, {2, 12, 7, 10}, {7, 10, 11, 12}, {2, 4, 2, 12}, {13, 8, 15, 8}, {14, 7, 14, 9}}},
    // Take the values over: a tick.
    {11, kBprGruen, {{2, 8, 6, 12}, {6, 12, 13, 3}, {3, 8, 6, 11}}},
    // Vertical positions: above, on and below the line.
    {12, kBprTinte, {{1, 13, 14, 13}, {4, 3, 6, 10}, {6, 10, 8, 3}, {10, 3, 12, 10}}},
    {13, kBprTinte, {{1, 8, 14, 8}, {4, 3, 6, 12}, {6, 12, 8, 3}, {10, 3, 12, 12}}},
    {14, kBprTinte, {{1, 2, 14, 2}, {4, 5, 6, 12}, {6, 12, 8, 5}, {10, 5, 12, 12}}},
    // Alignment of the letters: upright, or turned along the line.
    {15, kBprTinte, {{1, 13, 14, 13}, {4, 4, 4, 11}, {8, 4, 8, 11}, {12, 4, 12, 11}}},
    {16, kBprTinte, {{1, 13, 14, 6}, {2, 10, 5, 4}, {6, 8, 9, 2}, {10, 6, 12, 1}}},
    {17, kBprTinte, {{7, 2, 7, 12}}},
    // 90 degree turn and the two mirrors.
    {18, kBprTinte, {{7, 8, -1, 5}, {7, 3, 10, 3}, {10, 3, 8, 1}, {2, 8, 12, 8}}},
    {19, kBprTinte, {{7, 1, 7, 13}, {2, 7, 5, 4}, {2, 7, 5, 10}, {12, 7, 9, 4}, {12, 7, 9, 10}}},
    {20, kBprTinte, {{1, 7, 14, 7}, {7, 1, 4, 4}, {7, 1, 10, 4}, {7, 13, 4, 10}, {7, 13, 10, 10}}},
};

const std::vector<COLORREF>& BprStrip() {
    static const std::vector<COLORREF> strip =
        BarStreifen(kBprBilder, kBprBildW, kBprBildH, kBprBilderListe, std::size(kBprBilderListe), kBprGrau);
    return strip;
}

COLORREF BprPixel(int x, int y) {
    return BprStrip()[size_t(y * kBprBilder * kBprBildW + x)];
}

// Status text, line break, label. The names of the undoable commands among
// them are the labels, as before.
const StringResource kBprTexte[] = {
    {32961, "Text auf Kurve stellen\nText auf Kurve"},
    {32988, "Block mit H\xFClle verzerren\nH\xFCllform"},
    {32866, "Markierten Baustein Drehen, Neigen, Vergr\xF6ssern, Verkleinern und Spiegeln\nzerren"},
    {33150, "Baustein um 90* nach rechts drehen\n90\xB0 Drehung"},
    {33189, "Baustein horizontal spiegeln\nhorizontal spiegeln"},
    {33192, "Baustein vertikal spiegeln\nvertikal spiegeln"},
    {33135, "Rotationspunkt-Position in horizontaler Richtung\nRotationspunkt"},
    {33136, "Rotationspunkt-Position in vertikaler Richtung\nRotationspunkt"},
    {33131, "Breite in %\nBreite"},
    {33132, "H\xF6he in %\nH\xF6he"},
    {33133, "Drehwinkel\nDrehwinkel"},
    {33134, "Kippwinkel\nKippwinkel"},
    {33137, "Die Werte aus den Eingabefeldern \xFC" "bernehmen\nWerte \xFC" "bernehmen"},
    {33000, "Dehnen der Buchstaben erm\xF6glichen\nverzerren"},
    {32993, "Anpassung \xFC" "ber Schriftgr\xF6sse\nGr\xF6sse"},
    {32994, "Anpassung \xFC" "ber Schriftbreite\nBreite"},
    {32995, "Anpassung \xFC" "ber Schriftabstand\nAbstand"},
    {32996, "Schreibrichtung mit oder gegen den Uhrzeiger\nRichtung"},
    {32841, "Legt die Ausrichtung der Buchstaben am Objekt fest\nTextausrichtung"},
    {32780, "Legt die vertikale Positionierung des Textes gegen\xFC" "ber dem Objekt fest\nVertikale Positionierung"},
    {33027, "Abstand des Textes von der Kurve in mm\nKurvenabstand"},
    {32997, "Startwinkel f\xFCr den Text vorgeben\nStartwinkel"},
    {32999, "Mittelwinkel f\xFCr den Text vorgeben\nMittelwinkel"},
    {32998, "Endwinkel f\xFCr den Text vorgeben\nEndwinkel"},
    {33070, "Eine andere H\xFCllform aus den vordefinierten Formen ausw\xE4hlen\nH\xFCllform-Auswahl"},
};

}  // namespace

void AddBausteinParaBarResources() {
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(module, kBprTexte, std::size(kBprTexte));
    const std::vector<uint8_t> dib = MakePackedDib24(kBprBilder * kBprBildW, kBprBildH, &BprPixel);
    gdi::AddBitmapResource(module, CBausteinParaBar::kBitmap, dib.data(), dib.size());
}
