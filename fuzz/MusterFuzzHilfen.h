#pragma once
// What the Kalvo fuzz targets share: a folder of this process that is also
// the library's folder, and a design file of the input's records.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../tests/support/MusterDateiSchreiber.h"
#include "kalvo/frame/KalvoApp.h"

namespace musterfuzz {

// Made once per process under the temporary folder with the name.
inline const std::string& Ordner(const char* name) {
    static const std::string ordner = [name] {
        const auto pfad = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
        std::filesystem::create_directories(pfad);
        KalvoApp().SetOrdner(pfad.string().c_str());
        return pfad.string();
    }();
    return ordner;
}

// The input's bytes from the offset on as stitch records of four bytes,
// closed by an end record.
inline muster_datei::Inhalt SaetzeAb(const uint8_t* data, size_t size, size_t offset) {
    muster_datei::Inhalt inhalt;
    for (size_t o = offset; o + 4 <= size; o += 4) {
        inhalt.saetze.push_back(muster_datei::Satz{uint16_t(data[o] | data[o + 1] << 8),
                                                   uint16_t(data[o + 2] | data[o + 3] << 8)});
    }
    inhalt.saetze.push_back(muster_datei::Ende());
    return inhalt;
}

}  // namespace musterfuzz
