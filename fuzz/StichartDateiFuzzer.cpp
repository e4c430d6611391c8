// The stitch-type library's file (StichartBibliothek): arbitrary bytes as
// the library's INI file, its line and area groups listed, numbered and
// plain, and every group's types loaded with their parameters. The two
// lists of a group stay parallel, within the 99 slots, each name behind
// its slot's prefix; writing them into another library is refused or done,
// never a fault.
//
// Seeds: written at build time into seeds/stichart_datei by the library's
// own writer (MakeReaderSeeds).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "parameters/StichartBibliothek.h"

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) {
        std::abort();
    }
}

std::string TempDatei(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("quillet_fuzz_stichart_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string bibliothek = TempDatei("ein.ini");
    static const std::string kopie = TempDatei("aus.ini");
    {
        std::ofstream aus(bibliothek, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    std::filesystem::remove(kopie);
    for (const bool flaechen : {false, true}) {
        CStringList nummeriert;
        LoadStichartGruppen(nummeriert, flaechen, true, bibliothek.c_str());
        CStringList gruppen;
        LoadStichartGruppen(gruppen, flaechen, false, bibliothek.c_str());
        Pruefe(nummeriert.GetCount() == gruppen.GetCount());
        const int kind = flaechen ? 1 : 0;
        for (POSITION pos = gruppen.GetHeadPosition(); pos != nullptr;) {
            const CString gruppe = gruppen.GetNext(pos);
            CStringList namen;
            CStringList parameter;
            LoadStichartListe(namen, gruppe, kind, &parameter, bibliothek.c_str());
            Pruefe(namen.GetCount() == parameter.GetCount());
            Pruefe(namen.GetCount() <= kStichartSlotsMax);
            // Each name behind its slot's prefix: a used slot has a name.
            for (POSITION n = namen.GetHeadPosition(); n != nullptr;) {
                const CString name = namen.GetNext(n);
                Pruefe(name.Find(':') > 0 && !OhneStichartPrefix(name).IsEmpty());
            }
            SaveStichartListe(namen, gruppe, kind, parameter, kopie.c_str());
        }
        SaveStichartGruppen(gruppen, flaechen, kopie.c_str());
    }
    return 0;
}
