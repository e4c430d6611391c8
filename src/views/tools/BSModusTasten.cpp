// The arrow and page key settings of the tools, read from the program
// profile on first use and kept until the settings change.
#include "platform/core/Profile.h"
#include "views/tools/BSModus.h"

namespace {

constexpr const char* kEinstellungen = "Einstellungen";
constexpr int kUngelesen = -1;

struct TastenWert {
    const char* key;
    int vorgabe;
    int wert;
};

// Left and right step one unit, up and down ten; Page Up zooms out.
TastenWert g_Tasten[] = {
    {"PfeilLinks", 1, kUngelesen},  {"PfeilRechts", 1, kUngelesen}, {"PfeilOben", 10, kUngelesen},
    {"PfeilUnten", 10, kUngelesen}, {"PageUp", 1, kUngelesen},      {"PageDown", 0, kUngelesen},
};

enum Taste { kLinks, kRechts, kOben, kUnten, kBildHoch, kBildRunter };

int Lies(Taste taste) {
    TastenWert& t = g_Tasten[taste];
    if (t.wert == kUngelesen) {
        t.wert = int(GetProfileInt(kEinstellungen, t.key, t.vorgabe));
    }
    return t.wert;
}

}  // namespace

void BSModus::ResetKeySettings() {
    for (TastenWert& t : g_Tasten) {
        t.wert = kUngelesen;
    }
}

int BSModus::GetPfeilLinks() {
    return Lies(kLinks);
}

int BSModus::GetPfeilRechts() {
    return Lies(kRechts);
}

int BSModus::GetPfeilOben() {
    return Lies(kOben);
}

int BSModus::GetPfeilUnten() {
    return Lies(kUnten);
}

int BSModus::GetPageUp() {
    return Lies(kBildHoch);
}

int BSModus::GetPageDown() {
    return Lies(kBildRunter);
}
