#include "controls/ControlResources.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

#include <array>
#include <cstdint>

namespace {

// A 16 x 16 exclamation mark on a yellow disc, drawn here pixel by pixel.
std::array<uint32_t, 16 * 16> HinweisPixels() {
    std::array<uint32_t, 16 * 16> pixels{};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int dx = 2 * x - 15;
            const int dy = 2 * y - 15;
            uint32_t pixel = 0;
            if (dx * dx + dy * dy <= 15 * 15) {
                pixel = 0xFFFFD800u;
            }
            const bool stroke = (x == 7 || x == 8) && ((y >= 3 && y <= 9) || (y >= 11 && y <= 12));
            if (stroke) {
                pixel = 0xFF000000u;
            }
            pixels[size_t(y * 16 + x)] = pixel;
        }
    }
    return pixels;
}

}  // namespace

void AddControlResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // No system menu and no buttons: the user cannot close the window; the
    // text's last line takes the progress dots.
    ui::AddDialogResource(
        program, IDD_BITTE_WARTEN,
        {"Bitte warten",
         WS_POPUP | WS_CAPTION | DS_MODALFRAME,
         0,
         0,
         97,
         36,
         "System",
         10,
         {{IDC_BITTE_WARTEN_TEXT, "STATIC", SS_CENTER, "\nBerechnung l\xE4uft\n", 5, 5, 85, 26}}});
    static const std::array<uint32_t, 16 * 16> hinweis = HinweisPixels();
    gdi::AddIconResource(program, {IDI_CONTROLS_HINWEIS, 16, 16, POINT{8, 8}, hinweis.data()});
}
