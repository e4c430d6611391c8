/*
 * Builds the paths, section names and key names under which colour sets are stored, and maps the
 * four sequin keys to their places in a set. Paths in the library's folder are plain joins of
 * g_DllPfad and a file name, so the folder must already end with its separator. A caller walks the
 * rows of Pailletten() and hands each to PaillettenEintrag, which returns the entry itself for
 * reading or assigning.
 */
#include "kalvo/farben/FarbSatzDateien.h"

#include <cstdio>

#include "kalvo/frame/KalvoApp.h"

namespace farbsatz_dateien {

// A kind other than printer or standard colours gets the display file, so needle tables must not
// come here; Laden uses their own path instead.
std::string VorgabeDatei(int art) {
    const char* name = art == FARBART_DRUCKER    ? "PrinterStandardColors.ini"
                       : art == FARBART_STANDARD ? "StandardColors.ini"
                                                 : "DrawStandardColors.ini";
    return std::string(g_DllPfad) + name;
}

std::string StaColoDatei() {
    return std::string(g_DllPfad) + "sta_colo.bin";
}

std::string ProzentDatei(int art) {
    return art == FARBART_STANDARD ? std::string(g_DllPfad) + "VUQ_DATA.INI"
                                   : std::string(KalvoApp().GetProfilPfad());
}

// Collection 0 of "OtherData" gives "OtherData01", collection 15 gives "OtherData16".
std::string Abschnitt(const char* name, int kollektion) {
    char nummer[16];
    std::snprintf(nummer, sizeof(nummer), "%02d", kollektion + 1);
    return std::string(name) + nummer;
}

std::string NadelKey(int nadel) {
    char key[32];
    std::snprintf(key, sizeof(key), "Needle%02dRGB", nadel);
    return key;
}

std::string NadelNameKey(int nadel) {
    char key[32];
    std::snprintf(key, sizeof(key), "Needle%02dName", nadel);
    return key;
}

// The position counts within the block the flag selects: "Ra" is entry 20 of block A, "Rb" entry 0
// of block B.
const std::array<Paillette, 4>& Pailletten() {
    static const std::array<Paillette, 4> pailletten = {{
        {"PailletteRa", "PailletteRaName", false, CFarbSatz::kRa},
        {"PailletteLa", "PailletteLaName", false, CFarbSatz::kLa},
        {"PailletteRb", "PailletteRbName", true, CFarbSatz::kRb},
        {"PailletteLb", "PailletteLbName", true, CFarbSatz::kLb},
    }};
    return pailletten;
}

FarbEintrag& PaillettenEintrag(CFarbSatz& satz, int kollektion, const Paillette& p) {
    return p.blockB ? satz.aFarbenEx[size_t(kollektion)][size_t(p.position)]
                    : satz.aFarben[size_t(kollektion)][size_t(p.position)];
}

const FarbEintrag& PaillettenEintrag(const CFarbSatz& satz, int kollektion, const Paillette& p) {
    return p.blockB ? satz.aFarbenEx[size_t(kollektion)][size_t(p.position)]
                    : satz.aFarben[size_t(kollektion)][size_t(p.position)];
}

}  // namespace farbsatz_dateien
