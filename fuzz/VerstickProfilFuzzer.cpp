// Tie-in and tie-off profiles read from the program profile: arbitrary bytes
// as the profile file, the profile of the number the first byte picks loaded
// as stored and normalised: the numbers of the point lists come from outside
// and must never overflow or read past their text.
//
// Seeds: fuzz/seeds/verstick_profil, profiles as the editor stores them.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "parameters/VerstickProfil.h"
#include "platform/core/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string profil =
        (std::filesystem::temp_directory_path() /
         ("quillet_fuzz_verstick_" + std::to_string(::getpid()) + ".ini"))
            .string();
    if (size == 0) {
        return 0;
    }
    {
        std::ofstream aus(profil, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    }
    SetProgramProfileName(profil.c_str());
    const CVerstickProfil profilNummer((data[0] & 0x80) != 0, data[0] & 0x0F);
    CVerstickPunktArray punkte;
    profilNummer.Load(punkte);
    profilNummer.LoadNormiert(punkte);
    SetProgramProfileName(nullptr);
    return 0;
}
