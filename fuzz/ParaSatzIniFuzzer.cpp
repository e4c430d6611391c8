// Reads arbitrary bytes as a parameter file through CParaSatz::ReadIni with
// both parts, from the section "Punchpara" and from the file's first
// section. Besides not crashing: a refused read changes no parameter, and an
// accepted one leaves every parameter defined and every packed value within
// what its key can carry.
//
// The bytes go through a file in memory (the reader takes a file name).

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "parameters/ParaSatz.h"
#include "platform/core/Profile.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The input as a file in memory under a name the reader can open; each run
// replaces its bytes.
const char* InputFile(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("parasatz-ini", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    Require(fd >= 0 && ::ftruncate(fd, 0) == 0);
    Require(::pwrite(fd, data, size, 0) == ssize_t(size));
    return path.c_str();
}

std::string FirstSection(const char* file, size_t size) {
    std::vector<char> names(size + 2);
    GetPrivateProfileString(nullptr, nullptr, "", names.data(), DWORD(names.size()), file);
    return std::string(names.data());
}

void ReadAndCheck(const char* section, const char* file) {
    const CParaSatz vorher;
    CParaSatz set(vorher);
    if (!set.ReadIni(section, file, CParaSatz::kIniAlles)) {
        Require(set == vorher);
        return;
    }
    bool alleDefiniert = true;
    CParaSatz::ForEachParam([&](auto, const auto& wert) { alleDefiniert &= wert.IsDefined(); },
                            set);
    Require(alleDefiniert);
    Require(set.m_RunMakroHoehe.Get() < 0x4000);
    Require(set.m_ULFlaecheWinkel.Get() >= 0 && set.m_ULFlaecheWinkel.Get() <= 0xFF);
    Require(set.m_ULKonturSwing.Get() <= 0xFF && set.m_ULFlaecheSwing.Get() <= 0xFF);
    Require(set.m_ULFlaecheRandAbstand.Get() <= 0xFF && set.m_ULFlaecheStichlaenge.Get() <= 0xFF);
    // Each underlay flag holds its own bit or nothing.
    Require((set.m_ULKonturNach.Get() & ~kULKonturNach) == 0 &&
            (set.m_OhneBeiholstiche.Get() & ~kOhneBeiholstiche) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* file = InputFile(data, size);
    ReadAndCheck("Punchpara", file);
    ReadAndCheck(FirstSection(file, size).c_str(), file);
    return 0;
}
