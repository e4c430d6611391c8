// Arbitrary bytes as the archive section of a design file, behind a stitch
// section of one end record and completed by a right trailer, so that the
// reader gets past the checks of the file's frame. The file goes through the
// program's whole open path (reading, the stitch order, placing the carried
// macro and stencil files, colours, start and end); a design that opens must
// save, and what it saves must open again. Seeds: the archive sections of the
// stored designs in tests/data/muster.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "common/ProgramFolders.h"
#include "common/kopfabschnitt/DateiPruefsumme.h"
#include "document/EditDoc.h"
#include "model/StichDaten.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

#include "AlleMeldungenOk.h"

namespace {

void HaengeU32An(std::vector<BYTE>& bytes, uint32_t wert) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(BYTE(wert >> (8 * i)));
    }
}

// The fuzzer's own folder: the design file, the saved copy and the macro
// and stencil folders the carried files are placed in.
struct FuzzOrdner {
    FuzzOrdner() {
        wurzel = std::filesystem::temp_directory_path() /
                 ("quillet_fuzz_design_" + std::to_string(::getpid()));
        std::filesystem::create_directories(wurzel / "makros");
        std::filesystem::create_directories(wurzel / "stencils");
        SetPfad(kPfadMakros, CString((wurzel / "makros").string().c_str()));
        SetPfad(kPfadSchablonen, CString((wurzel / "stencils").string().c_str()));
        ui::SetModalHook(&meldungen);
    }
    // What one input placed goes, so that the next starts from empty folders.
    void Leere() const {
        for (const char* name : {"makros", "stencils"}) {
            for (const auto& eintrag : std::filesystem::directory_iterator(wurzel / name)) {
                std::filesystem::remove_all(eintrag.path());
            }
        }
    }
    std::filesystem::path wurzel;
    AlleMeldungenOk meldungen;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzOrdner ordner;
    StichDaten ende;
    ende.SetEnde();
    std::vector<BYTE> datei = {BYTE(ende.w0), BYTE(ende.w0 >> 8), BYTE(ende.w1),
                               BYTE(ende.w1 >> 8)};
    const auto offset = uint32_t(datei.size());
    datei.insert(datei.end(), data, data + size);
    HaengeU32An(datei, offset);
    HaengeU32An(datei, uint32_t(size));
    HaengeU32An(datei, DateiPruefsumme(datei.data(), datei.size()));
    datei.insert(datei.end(), {'Q', 'N', 'C', '1'});
    const std::string pfad = (ordner.wurzel / "fuzz.NC").string();
    const std::string kopie = (ordner.wurzel / "wieder.NC").string();
    {
        std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(datei.data()), std::streamsize(datei.size()));
    }

    CEdit_Doc doc;
    const BOOL offen = doc.OnOpenDocument(pfad.c_str());
    if (offen) {
        // A design that opened must save, and its file must open again.
        CEdit_Doc wieder;
        if (!doc.OnSaveDocument(kopie.c_str()) || !wieder.OnOpenDocument(kopie.c_str())) {
            std::abort();
        }
    }
    ordner.Leere();
    return 0;
}
