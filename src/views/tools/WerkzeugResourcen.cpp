#include "views/tools/WerkzeugResourcen.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>

#include "platform/gdi/Resources.h"
#include "views/tools/BSModusText.h"

namespace {

constexpr int kWerkzeugCursorGroesse = 32;
constexpr uint32_t kWerkzeugTinte = 0xFF000000u;
constexpr uint32_t kWerkzeugRand = 0xFFFFFFFFu;

using WerkzeugCursorBild = std::array<uint32_t, kWerkzeugCursorGroesse * kWerkzeugCursorGroesse>;
using WerkzeugForm = std::function<bool(int x, int y)>;

const StringResource kWerkzeugTexte[] = {
    {2133, "Gr\xF6\xDF" "e %.1f x %.1f mm %ld Stiche"},
    {33001, "Ersten Skalierungspunkt eingeben"},
    {33022, "Zweiten Skalierungspunkt eingeben"},
    {32783, "Mit linker Maustaste zu \xFC" "bernehmende Linie Selektieren, Parameter mit rechter "
            "Maustaste"},
    {32784, "Mit linker Maustaste den Startpunkt der Linie selektieren, Parameter mit rechter "
            "Maustaste"},
    {32823, "Mit linker Maustaste Endpunkt der Linie selektieren, Parameter mit rechter Maustaste"},
    {1598, "Vektorisieren mit linker Maustaste, Parameter mit rechter Maustaste"},
};

// Black ink with a white rim, so that the cursor shows on any design.
WerkzeugCursorBild Male(const WerkzeugForm& tinte) {
    WerkzeugCursorBild bild{};
    for (int y = 0; y < kWerkzeugCursorGroesse; ++y) {
        for (int x = 0; x < kWerkzeugCursorGroesse; ++x) {
            uint32_t& pixel = bild[size_t(y * kWerkzeugCursorGroesse + x)];
            if (tinte(x, y)) {
                pixel = kWerkzeugTinte;
                continue;
            }
            for (int dy = -1; dy <= 1 && pixel == 0; ++dy) {
                for (int dx = -1; dx <= 1 && pixel == 0; ++dx) {
                    pixel = tinte(x + dx, y + dy) ? kWerkzeugRand : 0;
                }
            }
        }
    }
    return bild;
}

// A thin cross with an open centre at (15, 15).
bool Fadenkreuz(int x, int y) {
    const bool senkrecht = x == 15 && y >= 4 && y <= 26 && std::abs(y - 15) > 2;
    const bool waagrecht = y == 15 && x >= 4 && x <= 26 && std::abs(x - 15) > 2;
    return senkrecht || waagrecht;
}

// A two-headed arrow through the centre, horizontal or vertical.
bool Doppelpfeil(int x, int y, bool horizontal) {
    const int a = horizontal ? x : y;
    const int b = horizontal ? y : x;
    const bool schaft = b == 15 && a >= 5 && a <= 25;
    const int spitze = std::abs(b - 15);
    const bool spitzen = (a >= 5 && a <= 9 && spitze <= a - 5) || (a >= 21 && a <= 25 && spitze <= 25 - a);
    const bool strich = a == 15 && std::abs(b - 15) <= 1;
    return schaft || spitzen || strich;
}

// Four arrows from the centre (moving); with plus a small plus at the lower
// right (copying).
bool Kreuzpfeile(int x, int y, bool plus) {
    const bool arme = Doppelpfeil(x, y, true) || Doppelpfeil(x, y, false);
    const bool zusatz = plus && ((y == 26 && x >= 22 && x <= 30) || (x == 26 && y >= 22 && y <= 30));
    return arme || zusatz;
}

// A circular arrow (rotating and slanting).
bool Drehpfeil(int x, int y) {
    const int d = (x - 15) * (x - 15) + (y - 15) * (y - 15);
    const bool bogen = d <= 100 && d >= 72 && !(x > 15 && y < 15);
    const bool spitze = y >= 2 && y <= 8 && x >= 15 && x <= 21 && (x - 15) <= (8 - y) + 0 &&
                        (x - 15) >= (y - 2) - 3;
    return bogen || spitze || Fadenkreuz(x, y);
}

// The cross hair with a mark in the lower right: a square (a picture to
// trace), a cross (nothing to trace), a line (a drawing line to take), a
// dot at either end of a line (start or end point), hollow beside the line.
bool Markiert(int x, int y, int marke) {
    if (Fadenkreuz(x, y)) {
        return true;
    }
    const int mx = x - 24;
    const int my = y - 24;
    switch (marke) {
    case 0:  // picture
        return (std::abs(mx) == 5 && std::abs(my) <= 5) || (std::abs(my) == 5 && std::abs(mx) <= 5);
    case 1:  // no picture
        return std::abs(mx) <= 4 && (mx == my || mx == -my);
    case 2:  // line
        return mx == -my && std::abs(mx) <= 6;
    default: {
        const bool linie = mx == -my && std::abs(mx) <= 6;
        const bool amEnde = marke == 3 || marke == 4;  // start point: lower left
        const int px = amEnde ? -5 : 5;
        const int py = amEnde ? 5 : -5;
        const int d = (mx - px) * (mx - px) + (my - py) * (my - py);
        const bool gefuellt = marke == 3 || marke == 5;
        return linie || (gefuellt ? d <= 6 : (d <= 8 && d >= 3));
    }
    }
}

struct WerkzeugCursorEintrag {
    UINT id;
    WerkzeugForm form;
};

}  // namespace

void AddWerkzeugResourcen() {
    HINSTANCE modul = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(modul, kWerkzeugTexte, std::size(kWerkzeugTexte));
    const WerkzeugCursorEintrag cursor[] = {
        {108, [](int x, int y) { return Doppelpfeil(x, y, false); }},  // horizontal guide line
        {110, [](int x, int y) { return Doppelpfeil(x, y, true); }},   // vertical guide line
        {121, &Drehpfeil},
        {126, [](int x, int y) { return Kreuzpfeile(x, y, false); }},
        {127, &Fadenkreuz},
        {134, [](int x, int y) { return Kreuzpfeile(x, y, true); }},
        {224, [](int x, int y) { return Markiert(x, y, 0); }},
        {30985, [](int x, int y) { return Markiert(x, y, 1); }},
        {229, [](int x, int y) { return Markiert(x, y, 2); }},
        {30986, [](int x, int y) { return Markiert(x, y, 3); }},   // start point on the line
        {30989, [](int x, int y) { return Markiert(x, y, 4); }},   // start point beside it
        {30987, [](int x, int y) { return Markiert(x, y, 5); }},   // end point on the line
        {30988, [](int x, int y) { return Markiert(x, y, 6); }},   // end point beside it
    };
    for (const WerkzeugCursorEintrag& eintrag : cursor) {
        const WerkzeugCursorBild bild = Male(eintrag.form);
        gdi::AddCursorResource(modul, {eintrag.id, kWerkzeugCursorGroesse, kWerkzeugCursorGroesse,
                                       POINT{15, 15}, bild.data()});
    }
    AddTextWerkzeugResourcen();
}
