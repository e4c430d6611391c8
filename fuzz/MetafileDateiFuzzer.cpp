// Metafiles read from disk as pictures (CDibImage::Load of a ".wmf" or
// ".emf" name): arbitrary bytes as the file, an enhanced metafile when the
// first byte is odd, else a Windows metafile, with or without its
// placeable header, converted in memory. What loads is a picture; what does
// not leaves none.
//
// Seeds: the metafile fuzzers' seeds (seeds/enh_metafile, seeds/win_metafile)
// with the first byte put in front, and a placeable Windows metafile in
// fuzz/seeds/metafile_datei.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "pictures/DibImage.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

#include "AlleMeldungenOk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    static AlleMeldungenOk meldungen;
    static ui::ModalHook* const vorher = ui::SetModalHook(&meldungen);
    (void)vorher;
    static const std::filesystem::path ordner = std::filesystem::temp_directory_path();
    static const std::string stamm = "quillet_fuzz_metafile_" + std::to_string(::getpid());
    const std::string pfad = (ordner / (stamm + ((data[0] & 1) != 0 ? ".emf" : ".wmf"))).string();
    {
        std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    }
    CDibImage picture;
    const DWORD gelesen = picture.Load(pfad.c_str());
    if ((gelesen != 0) != (picture.IsValid() != FALSE)) {
        std::abort();
    }
    return 0;
}
