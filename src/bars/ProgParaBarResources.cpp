// The stitch-programming bar's bitmaps, drawn here as strokes on a 16 x 15
// grid per image, and the labels of its ids. The pictures say what a
// button does: the input kinds as their shapes, the forms as straight and
// curved strokes, the borders and divisions as little satins. Images that
// have no picture of their own get a pattern of their number.

#include "bars/ProgParaBarResources.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "bars/BarStriche.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/Resources.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

constexpr int kProgBildW = 16;
constexpr int kProgBildH = 15;
constexpr COLORREF kProgGrau = RGB(192, 192, 192);
constexpr COLORREF kProgTinte = RGB(0, 0, 128);
constexpr COLORREF kProgRot = RGB(176, 0, 0);
constexpr COLORREF kProgGruen = RGB(0, 112, 0);
constexpr COLORREF kProgSchwach = RGB(112, 112, 112);

// A stroke from (x0, y0) to (x1, y1); a negative x1 makes a ring of radius
// y1 around (x0, y0).
struct ProgStrich {
    int x0;
    int y0;
    int x1;
    int y1;
};

struct ProgBild {
    int index;
    COLORREF farbe;
    std::initializer_list<ProgStrich> striche;
};

// The pictures of bitmap 205 (element layouts and their flyouts).
const ProgBild kProgBilder205Liste[] = {
    // Input kinds: pairs, centre line, outer contour, structured area, line.
    {1, kProgTinte, {{2, 3, 13, 3}, {2, 11, 13, 11}, {3, 3, 5, 11}, {6, 3, 8, 11}, {9, 3, 11, 11}}},
    {2, kProgTinte, {{2, 7, 13, 7}, {3, 4, 5, 10}, {7, 4, 9, 10}, {11, 4, 13, 10}}},
    {3, kProgTinte, {{2, 2, 13, 4}, {13, 4, 11, 12}, {11, 12, 3, 11}, {3, 11, 2, 2}}},
    {4, kProgTinte, {{2, 2, 13, 2}, {13, 2, 13, 12}, {13, 12, 2, 12}, {2, 12, 2, 2}, {2, 7, 13, 7}, {7, 2, 7, 12}}},
    {5, kProgTinte, {{1, 12, 5, 3}, {5, 3, 10, 11}, {10, 11, 14, 2}}},
    // Needle and repeat.
    {6, RGB(40, 40, 40), {{4, 13, 11, 2}, {10, 2, 12, 2}, {12, 2, 12, 4}}},
    {7, RGB(40, 40, 40), {{3, 3, 12, 3}, {3, 7, 12, 7}, {3, 11, 12, 11}, {3, 3, 3, 11}}},
    // Point forms: straight, curve; the pair forms.
    {8, kProgTinte, {{2, 12, 13, 2}}},
    {9, kProgTinte, {{8, 13, -1, 6}}},
    {10, kProgTinte, {{2, 4, 13, 4}, {2, 10, 13, 10}}},
    {11, kProgTinte, {{8, 11, -1, 5}}},
    {12, kProgTinte, {{5, 7, -1, 4}, {2, 13, 13, 13}}},
    {13, kProgTinte, {{2, 1, 13, 1}, {10, 8, -1, 4}}},
    // Closed curve and corner.
    {14, kProgTinte, {{7, 7, -1, 5}}},
    {15, kProgTinte, {{2, 12, 7, 2}, {7, 2, 13, 12}}},
    // Borders: smooth, one side, both sides, blunt, pointed.
    {16, kProgGruen, {{2, 4, 13, 4}, {2, 10, 13, 10}}},
    {17, kProgGruen, {{2, 10, 13, 10}, {2, 4, 4, 2}, {4, 2, 6, 4}, {6, 4, 8, 2}, {8, 2, 10, 4}, {10, 4, 12, 2}}},
    {18, kProgGruen, {{2, 4, 4, 2}, {4, 2, 6, 4}, {6, 4, 8, 2}, {8, 2, 10, 4}, {2, 12, 4, 10}, {4, 10, 6, 12}, {6, 12, 8, 10}, {8, 10, 10, 12}}},
    {19, kProgGruen, {{2, 4, 11, 4}, {2, 10, 11, 10}, {11, 4, 11, 10}}},
    {20, kProgGruen, {{2, 4, 9, 4}, {2, 10, 9, 10}, {9, 4, 13, 7}, {9, 10, 13, 7}}},
    // Divisions: none, simple, regular, irregular, rhythmic, angled.
    {21, kProgRot, {{2, 7, 13, 7}}},
    {22, kProgRot, {{2, 4, 13, 4}, {2, 10, 13, 10}, {7, 4, 7, 10}}},
    {23, kProgRot, {{2, 4, 13, 4}, {2, 10, 13, 10}, {4, 4, 4, 10}, {7, 4, 7, 10}, {10, 4, 10, 10}}},
    {24, kProgRot, {{2, 4, 13, 4}, {2, 10, 13, 10}, {3, 4, 3, 10}, {8, 4, 8, 10}, {10, 4, 10, 10}}},
    {25, kProgRot, {{2, 4, 13, 4}, {2, 10, 13, 10}, {4, 4, 4, 7}, {7, 7, 7, 10}, {10, 4, 10, 7}}},
    {26, kProgRot, {{2, 4, 13, 4}, {2, 10, 13, 10}, {3, 10, 6, 4}, {8, 10, 11, 4}}},
    // Stencil, macros, parameter sheet.
    {27, RGB(128, 0, 128), {{2, 2, 13, 2}, {13, 2, 13, 12}, {13, 12, 2, 12}, {2, 12, 2, 2}, {5, 5, 10, 9}, {10, 5, 5, 9}}},
    {28, RGB(128, 0, 128), {{2, 7, 5, 3}, {5, 3, 8, 7}, {8, 7, 11, 3}, {11, 3, 14, 7}}},
    {29, RGB(40, 40, 40), {{4, 2, 4, 12}, {4, 2, 10, 2}, {10, 2, 11, 4}, {11, 4, 10, 7}, {10, 7, 4, 7}}},
    {30, RGB(128, 0, 128), {{2, 6, 5, 2}, {5, 2, 8, 6}, {8, 6, 11, 2}, {11, 2, 14, 6}, {2, 12, 5, 8}, {5, 8, 8, 12}, {8, 12, 11, 8}, {11, 8, 14, 12}}},
    // Parallel interlock line: a line and its parallel.
    {73, kProgTinte, {{2, 4, 13, 4}, {2, 10, 13, 10}, {7, 5, 7, 9}, {6, 8, 8, 8}}},
    // Sequin automatic on (a sequin on the line) and off.
    {74, kProgRot, {{1, 11, 14, 11}, {7, 6, -1, 4}, {7, 6, -1, 2}}},
    {75, RGB(96, 96, 96), {{1, 11, 14, 11}, {7, 6, -1, 4}}},
    // Sequin stitch types: 2-point and 3-point rows, Y, I, E and V stitches.
    {76, kProgRot, {{4, 7, -1, 2}, {11, 7, -1, 2}, {1, 12, 14, 12}}},
    {77, kProgRot, {{3, 7, -1, 2}, {8, 7, -1, 2}, {13, 7, -1, 2}, {1, 12, 14, 12}}},
    {78, kProgRot, {{3, 2, 7, 7}, {11, 2, 7, 7}, {7, 7, 7, 13}}},
    {79, kProgRot, {{7, 2, 7, 12}, {5, 2, 9, 2}, {5, 12, 9, 12}}},
    {80, kProgRot, {{4, 2, 4, 12}, {4, 2, 11, 2}, {4, 7, 9, 7}, {4, 12, 11, 12}}},
    {81, kProgRot, {{3, 2, 7, 12}, {7, 12, 11, 2}}},
    // Round and blunt-divided borders.
    {82, kProgGruen, {{2, 4, 9, 4}, {2, 10, 9, 10}, {9, 7, -1, 3}}},
    {83, kProgGruen, {{2, 4, 11, 4}, {2, 10, 11, 10}, {11, 4, 11, 6}, {11, 8, 11, 10}, {9, 7, 13, 7}}},
};

// The pictures of bitmap 203 (manual and laser layouts, input-type flyout).
const ProgBild kProgBilder203Liste[] = {
    // Manual stitches; images 1 to 7 (the input kinds, needle and repeat) are those of 205.
    {0, RGB(40, 40, 40), {{2, 12, 5, 3}, {5, 3, 8, 12}, {8, 12, 11, 3}, {11, 3, 13, 9}}},
    // Stop, trim.
    {8, kProgRot, {{7, 7, -1, 5}, {4, 4, 10, 10}}},
    {9, kProgRot, {{3, 3, 12, 12}, {12, 3, 3, 12}, {3, 3, -1, 2}}},
    // Block end.
    {24, RGB(40, 40, 40), {{4, 2, 4, 12}, {4, 2, 11, 2}, {4, 7, 9, 7}, {4, 12, 11, 12}}},
    // Laser.
    {47, kProgRot, {{7, 1, 7, 13}, {3, 9, 11, 9}, {7, 9, -1, 3}}},
    // Sequins of a design with an initial state: off, on.
    {14, kProgSchwach, {{7, 7, -1, 5}}},
    {15, kProgRot, {{7, 7, -1, 5}, {7, 7, -1, 3}, {7, 7, -1, 1}}},
    // The sequin devices, inactive (grey) and active (red) side by side:
    // device 2 has its mark on the left, device 1 on the right, the size is
    // the sequin's size. Without a multiple device, 55/56 and 45/46.
    {55, kProgSchwach, {{8, 7, -1, 4}, {13, 2, 13, 12}}},
    {56, kProgRot, {{8, 7, -1, 4}, {8, 7, -1, 2}, {13, 2, 13, 12}}},
    {45, kProgSchwach, {{7, 7, -1, 4}, {2, 2, 2, 12}}},
    {46, kProgRot, {{7, 7, -1, 4}, {7, 7, -1, 2}, {2, 2, 2, 12}}},
    {57, kProgSchwach, {{8, 7, -1, 3}, {13, 2, 13, 12}, {12, 12, 14, 12}}},
    {58, kProgRot, {{8, 7, -1, 3}, {8, 7, -1, 1}, {13, 2, 13, 12}, {12, 12, 14, 12}}},
    {59, kProgSchwach, {{7, 7, -1, 3}, {2, 2, 2, 12}, {1, 12, 3, 12}}},
    {60, kProgRot, {{7, 7, -1, 3}, {7, 7, -1, 1}, {2, 2, 2, 12}, {1, 12, 3, 12}}},
    {61, kProgSchwach, {{7, 7, -1, 4}, {13, 2, 13, 12}, {12, 12, 14, 12}}},
    {62, kProgRot, {{7, 7, -1, 4}, {7, 7, -1, 2}, {13, 2, 13, 12}, {12, 12, 14, 12}}},
    {63, kProgSchwach, {{8, 7, -1, 4}, {2, 2, 2, 12}, {1, 12, 3, 12}}},
    {64, kProgRot, {{8, 7, -1, 4}, {8, 7, -1, 2}, {2, 2, 2, 12}, {1, 12, 3, 12}}},
    {65, kProgSchwach, {{7, 7, -1, 5}, {14, 2, 14, 12}}},
    {66, kProgRot, {{7, 7, -1, 5}, {7, 7, -1, 3}, {14, 2, 14, 12}}},
    {67, kProgSchwach, {{8, 7, -1, 5}, {1, 2, 1, 12}}},
    {68, kProgRot, {{8, 7, -1, 5}, {8, 7, -1, 3}, {1, 2, 1, 12}}},
};

void ProgLinie(std::vector<COLORREF>& bild, int x0, int y0, int x1, int y1, COLORREF farbe) {
    BarStrich(bild, kProgBildW, kProgBildH, x0, y0, x1, y1, farbe);
}

void ProgRing(std::vector<COLORREF>& bild, int cx, int cy, int r, COLORREF farbe) {
    for (int y = 0; y < kProgBildH; ++y) {
        for (int x = 0; x < kProgBildW; ++x) {
            const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d >= r * r - r && d <= r * r + r) {
                bild[size_t(y * kProgBildW + x)] = farbe;
            }
        }
    }
}

// The pattern of an image without a picture: its number as rows of dots in
// a frame, so that no two of them look alike.
void ProgMuster(std::vector<COLORREF>& bild, int index) {
    const COLORREF farbe = RGB(64, 64, 64);
    ProgLinie(bild, 2, 1, 13, 1, farbe);
    ProgLinie(bild, 2, 13, 13, 13, farbe);
    for (int bit = 0; bit < 7; ++bit) {
        if ((index >> bit & 1) != 0) {
            ProgLinie(bild, 2 + bit * 2 - (bit > 3 ? 7 : 0), bit > 3 ? 9 : 5,
                      3 + bit * 2 - (bit > 3 ? 7 : 0), bit > 3 ? 10 : 6, farbe);
        }
    }
}

// The first pictures of both bitmaps are the same.
constexpr int kProgGemeinsameBilder = 8;

const ProgBild* ProgSuche(const ProgBild* liste, size_t laenge, int index) {
    for (size_t i = 0; i < laenge; ++i) {
        if (liste[i].index == index) {
            return &liste[i];
        }
    }
    return nullptr;
}

std::vector<COLORREF> ProgZeichne(int anzahl, const ProgBild* liste, size_t listeLaenge) {
    std::vector<COLORREF> strip(size_t(anzahl * kProgBildW * kProgBildH), kProgGrau);
    for (int index = 0; index < anzahl; ++index) {
        std::vector<COLORREF> bild(size_t(kProgBildW * kProgBildH), kProgGrau);
        const ProgBild* gefunden = ProgSuche(liste, listeLaenge, index);
        if (gefunden == nullptr && index < kProgGemeinsameBilder) {
            gefunden = ProgSuche(kProgBilder205Liste, std::size(kProgBilder205Liste), index);
        }
        if (gefunden == nullptr) {
            ProgMuster(bild, index);
        } else {
            for (const ProgStrich& s : gefunden->striche) {
                if (s.x1 < 0) {
                    ProgRing(bild, s.x0, s.y0, s.y1, gefunden->farbe);
                } else {
                    ProgLinie(bild, s.x0, s.y0, s.x1, s.y1, gefunden->farbe);
                }
            }
        }
        for (int y = 0; y < kProgBildH; ++y) {
            for (int x = 0; x < kProgBildW; ++x) {
                strip[size_t(y * anzahl * kProgBildW + index * kProgBildW + x)] =
                    bild[size_t(y * kProgBildW + x)];
            }
        }
    }
    return strip;
}

const std::vector<COLORREF>& ProgStrip203() {
    static const std::vector<COLORREF> strip =
        ProgZeichne(kProgBilder203, kProgBilder203Liste, std::size(kProgBilder203Liste));
    return strip;
}
const std::vector<COLORREF>& ProgStrip205() {
    static const std::vector<COLORREF> strip =
        ProgZeichne(kProgBilder205, kProgBilder205Liste, std::size(kProgBilder205Liste));
    return strip;
}

COLORREF ProgPixel203(int x, int y) {
    return ProgStrip203()[size_t(y * kProgBilder203 * kProgBildW + x)];
}
COLORREF ProgPixel205(int x, int y) {
    return ProgStrip205()[size_t(y * kProgBilder205 * kProgBildW + x)];
}

// The tooltip labels of the bar's own ids (status text, line break, label).
const StringResource kProgTexte[] = {
    {32916, "\nNadelwechsel"},
    {32901, "\nNadelwechsel (N)"},
    {33043, "\nRapport"},
    {32938, "\nEingabeart"},
    {40007, "\nStichartgruppe"},
    {32893, "\nStichart (S)"},
    {32855, "\nForm (G, K)"},
    {32860, "\ngeschlossen (C)"},
    {32872, "\nTeilung"},
    {32878, "\nRandart"},
    {32892, "\nStencil"},
    {32940, "\nStichmakro"},
    {32942, "\nParameter"},
    {32898, "\nStichdistanz (D)"},
    {32943, "\nStichl\xE4nge (L)"},
    {32884, "\nAusfransung 1"},
    {32885, "\nAusfransung 2"},
    {32886, "\nTeilung"},
    {33076, "\nmin. L\xE4nge"},
    {32887, "\nMin. Stich"},
    {32888, "\nMax. Stich"},
    {32889, "\nRhythmus"},
    {32890, "\nWinkel"},
    {32891, "\nStichl\xE4nge (L)"},
    {33091, "\nKopfselektion"},
    {33093, "\nRapportsprung"},
    {33056, "\nRapport"},
    {33057, "\nRapportsprung"},
    {33058, "\nBohrtiefe"},
    {33059, "\nBremswalze"},
    {33060, "\ngr. Fadenleiter"},
    {33061, "\nkl. Fadenleiter"},
    {33062, "\nTextfunktion"},
    {33063, "\nTouren\xE4nderung"},
    {33068, "\nmax. Stich"},
    {33156, "\nDrehzahl"},
    {33085, "\nLaserlayer"},
    {33353, "\nParallelendistanz"},
    // The machine functions of manual input and the laser layout.
    {32906, "\nNadelstatus (O)"},
    {32904, "\nBohren"},
    {32905, "\nPailletten ein/aus"},
    {33270, "\nPailletten ein/aus"},
    {33272, "\nPailletten ein/aus"},
    {33255, "\nPailletten ein/aus"},
    {33271, "\nPailletten ein/aus"},
    {33273, "\nPailletten ein/aus"},
    {33034, "\nLangsamgang"},
    {33035, "\nMoos"},
    {33036, "\nKettel"},
    {33037, "\nWickel"},
    {33174, "\nF-Kopf"},
    {33176, "\nK-Kopf"},
    {33178, "\nW-Kopf"},
    {32964, "\nmax. Stich"},
    {33155, "\nDrehzahl"},
    {33090, "\nKopfselektion"},
    {33092, "\nRapportsprung"},
    {33048, "\nSchnellgang"},
    {33045, "\nSperrzeug"},
    {33046, "\nBohrrolle"},
    {33047, "\nBohrer 2"},
    {33055, "\nSchnurhebel"},
    {33044, "\nRapportsprung"},
    {33049, "\nBohrtiefe"},
    {33050, "\nBremswalze"},
    {33051, "\ngr. Fadenleiter"},
    {33052, "\nkl. Fadenleiter"},
    {33053, "\nTextfunktion"},
    {33054, "\nTouren\xE4nderung"},
    {33201, "\nLaser"},
    {33256, "\nLaserstrahl ein/aus (L)"},
    // The sequin automatic of line input and its stitch types.
    {40058, "\nPaillettenautomatik"},
    {40065, "\nPaillettenstichart"},
    {40059, "\n2-Punkt-Reihe"},
    {40060, "\n3-Punkt-Reihe"},
    {40061, "\nY-Stich"},
    {40062, "\nI-Stich"},
    {40063, "\nE-Stich"},
    {40064, "\nV-Stich"},
    // A number the design does not list, typed into a function box.
    {2272, "Kopfselektion <%u> ist nicht g\xFCltig!"},
    {2231, "Rapportmuster <%u> ist nicht g\xFCltig!"},
    {2228, "Text <%u> ist nicht g\xFCltig!"},
    {33254, "Parameter"},
};

// Flyout and conversion commands whose string is a bare name (the undo
// name of the command): the name becomes their label too.
constexpr UINT kProgNamensIds[] = {
    32873, 32874, 32875, 32876, 32877, 32920, 32879, 32880, 32881, 32882, 32883, 33267, 33268,
    33308, 33309, 33310, 33311, 33312, 33313, 33314, 33315, 33316, 33337, 33338, 33343, 33344, 33075,
    33317, 33318, 33319, 33320, 33321, 33322, 33323, 33324, 33325, 33326, 33327, 33328, 33329,
    33330, 33331, 33332, 33333, 33334, 33335, 33336, 33339, 33340, 33341, 33342, 33345, 33346,
    33347, 33348, 33352};

}  // namespace

void AddProgParaBarResources() {
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(module, kProgTexte, std::size(kProgTexte));
    for (UINT id : kProgNamensIds) {
        const CString text = LoadResString(id);
        if (!text.IsEmpty() && text.Find('\n') < 0) {
            const CString label = "\n" + text;
            gdi::SetStringResource(module, id, label);
        }
    }
    const std::vector<uint8_t> dib203 = MakePackedDib24(kProgBilder203 * kProgBildW, kProgBildH, &ProgPixel203);
    gdi::AddBitmapResource(module, 203, dib203.data(), dib203.size());
    const std::vector<uint8_t> dib205 = MakePackedDib24(kProgBilder205 * kProgBildW, kProgBildH, &ProgPixel205);
    gdi::AddBitmapResource(module, 205, dib205.data(), dib205.size());
}
