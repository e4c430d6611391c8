// The standard colours without their file: arbitrary bytes as the data
// file "VUQ_DATA.INI" whose percentage lines ("VUQ FARBEN WIN": "ROT__",
// "GRUEN", "BLAU_" and the colour references "TEXT_") the colour set falls
// back on (CFarbSatz::LadeVorgabeProzente). Whatever the lines hold, every
// needle is loaded, one collection copied to all, and loading the same
// bytes again gives the same colours.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kalvo/farben/FarbSatz.h"
#include "kalvo/frame/KalvoApp.h"

namespace {

const std::string& FarbProzenteDatei() {
    static const std::string datei = [] {
        const auto ordner = std::filesystem::temp_directory_path() /
                            ("quillet_fuzz_prozente_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        KalvoApp().SetOrdner(ordner.string().c_str());
        return (ordner / "VUQ_DATA.INI").string();
    }();
    return datei;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(FarbProzenteDatei(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    CFarbSatz satz;
    satz.nArt = FARBART_STANDARD;
    if (satz.Laden(nullptr) != CFarbSatz::kNadeln || satz.wKollektionen != 1 ||
        satz.aFarben[15] != satz.aFarben[0] || satz.aFarbenEx[15] != satz.aFarbenEx[0]) {
        std::abort();
    }
    CFarbSatz wieder;
    wieder.nArt = FARBART_STANDARD;
    wieder.Laden(nullptr);
    if (wieder.aFarben != satz.aFarben || wieder.aFarbenEx != satz.aFarbenEx) {
        std::abort();
    }
    return 0;
}
