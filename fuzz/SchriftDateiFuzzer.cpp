// The glyph font file ("QFNT", CSchrift::FromFontFileBytes): arbitrary bytes
// as the file. What is read never reaches past the bytes, and a file that
// is taken is written back byte for byte (nothing may follow its records,
// every field is kept).
//
// Seeds: written at build time into seeds/schrift_datei by the font's own
// writer (MakeReaderSeeds).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/blocks/buchstabe/Schrift.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CSchrift schrift;
    if (!schrift.FromFontFileBytes(data, size)) {
        return 0;
    }
    const std::vector<BYTE> wieder = schrift.ToFontFileBytes();
    if (wieder.size() != size || std::memcmp(wieder.data(), data, size) != 0) {
        std::abort();
    }
    return 0;
}
