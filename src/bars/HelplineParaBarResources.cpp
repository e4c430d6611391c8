// The label icons of the help-line and block bars (bitmap 239: 14 images
// of 16 x 15, drawn here as strokes) and the tool tips of the help-line
// bar's ids.

#include <cstdint>
#include <iterator>
#include <vector>

#include "bars/BarStriche.h"
#include "bars/HelplineParaBar.h"
#include "platform/gdi/Resources.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

constexpr int kHlrBildW = 16;
constexpr int kHlrBildH = 15;
constexpr int kHlrBilder = 14;
constexpr COLORREF kHlrGrau = RGB(192, 192, 192);
constexpr COLORREF kHlrTinte = RGB(0, 0, 128);

// Centre (reference point) x and y, width, height, radius, start and end
// angle of a circle line; rotation, slant, start, middle and end angle of a
// text on a circle; corner count; curve distance.
const BarBildDaten kHlrBilderListe[] = {
    {0, kHlrTinte, {{2, 3, 7, 11}, {7, 3, 2, 11}, {9, 7, 14, 7}, {12, 5, 14, 7}, {12, 9, 14, 7}}},
    {1, kHlrTinte, {{2, 3, 4, 7}, {6, 3, 4, 7}, {4, 7, 4, 11}, {10, 2, 10, 12}, {8, 10, 10, 12}, {12, 10, 10, 12}}},
    {2, kHlrTinte, {{1, 7, 14, 7}, {1, 7, 3, 5}, {1, 7, 3, 9}, {14, 7, 12, 5}, {14, 7, 12, 9}, {1, 3, 1, 11}, {14, 3, 14, 11}}},
    {3, kHlrTinte, {{7, 1, 7, 13}, {7, 1, 5, 3}, {7, 1, 9, 3}, {7, 13, 5, 11}, {7, 13, 9, 11}, {3, 1, 11, 1}, {3, 13, 11, 13}}},
    {4, kHlrTinte, {{2, 12, 12, 2}, {12, 2, 9, 2}, {12, 2, 12, 5}, {2, 12, 2, 10}}},
    {5, kHlrTinte, {{7, 2, 7, 12}, {7, 2, 5, 4}, {7, 2, 9, 4}, {4, 12, 10, 12}}},
    {6, kHlrTinte, {{7, 2, 7, 12}, {7, 12, 5, 10}, {7, 12, 9, 10}, {4, 2, 10, 2}}},
    {7, kHlrTinte, {{7, 7, 13, 7}, {7, 7, 11, 2}, {12, 4, 13, 7}, {2, 12, 7, 7}}},
    {8, kHlrTinte, {{2, 12, 13, 12}, {5, 2, 10, 2}, {5, 2, 2, 12}, {10, 2, 13, 12}}},
    {9, kHlrTinte, {{2, 12, 6, 4}, {6, 4, 10, 3}, {2, 12, 2, 9}, {2, 12, 5, 11}}},
    {10, kHlrTinte, {{2, 8, 7, 3}, {7, 3, 12, 8}, {7, 3, 7, 12}, {5, 10, 9, 10}}},
    {11, kHlrTinte, {{13, 12, 9, 4}, {9, 4, 5, 3}, {13, 12, 13, 9}, {13, 12, 10, 11}}},
    {12, kHlrTinte, {{7, 1, 13, 5}, {13, 5, 11, 12}, {11, 12, 3, 12}, {3, 12, 1, 5}, {1, 5, 7, 1}}},
    {13, kHlrTinte, {{1, 12, 14, 12}, {1, 4, 14, 4}, {7, 5, 7, 11}, {7, 5, 5, 7}, {7, 5, 9, 7}, {7, 11, 5, 9}, {7, 11, 9, 9}}},
};

const std::vector<COLORREF>& HlrStrip() {
    static const std::vector<COLORREF> strip =
        BarStreifen(kHlrBilder, kHlrBildW, kHlrBildH, kHlrBilderListe, std::size(kHlrBilderListe), kHlrGrau);
    return strip;
}

COLORREF HlrPixel(int x, int y) {
    return HlrStrip()[size_t(y * kHlrBilder * kHlrBildW + x)];
}

// Tool tips (status text, line break, label) of the ids that have none yet.
const StringResource kHlrTexte[] = {
    {33007, "\nLinientyp"},
    {33014, "\nVerbindungsart"},
    {33130, "\nGleichseitiges Vieleck"},
    {33129, "\nEckenanzahl"},
    {33016, "\nMittelpunkt"},
    {33017, "\nMittelpunkt"},
    {33015, "\nRadius"},
    {33018, "\nStartwinkel"},
    {33019, "\nEndwinkel"},
    {33126, "\nBreite"},
    {33127, "\nH\xF6he"},
    {33125, "\nEckenrundungs-Radius"},
    {33144, "\nLinie duplizieren"},
    {33145, "\nParallelverschiebung "},
};

}  // namespace

void AddHelplineParaBarResources() {
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(module, kHlrTexte, std::size(kHlrTexte));
    const std::vector<uint8_t> dib = MakePackedDib24(kHlrBilder * kHlrBildW, kHlrBildH, &HlrPixel);
    gdi::AddBitmapResource(module, CHelplineParaBar::kIconBitmap, dib.data(), dib.size());
}
