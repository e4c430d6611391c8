// Colour texts through the needle-colour table reader: arbitrary bytes as
// the table file. Whatever it loads stays inside the set, counts a needle
// of 1..99 and leaves one collection copied to all.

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

const std::string& Datei() {
    static const std::string datei = [] {
        const auto ordner = std::filesystem::temp_directory_path() /
                            ("quillet_fuzz_farben_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        KalvoApp().SetOrdner(ordner.string().c_str());
        return (ordner / "fuzz.nft").string();
    }();
    return datei;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(Datei(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    CFarbSatz satz;
    satz.nArt = FARBART_NADELTABELLE;
    const int nadeln = satz.Laden(Datei().c_str());
    if (nadeln < 1 || nadeln > CFarbSatz::kNadeln || satz.wKollektionen != 1 ||
        satz.aFarben[15] != satz.aFarben[0] || satz.aFarbenEx[15] != satz.aFarbenEx[0]) {
        std::abort();
    }
    return 0;
}
