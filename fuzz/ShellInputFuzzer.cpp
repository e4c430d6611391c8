// Reads arbitrary bytes as what the program shell takes from outside: a
// handshake request of the machine-control program's side, and the version
// header of a language file. Besides not crashing, an accepted request must
// come back byte for byte from its challenge, and accepted version texts
// must be single lines.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/language/VersionRecord.h"
#include "shell/handshake/QemHandshake.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto challenge = QemLeseAnfrage(data, size)) {
        const auto wieder = QemAnfrage(*challenge);
        if (size != wieder.size() || std::memcmp(data, wieder.data(), size) != 0) {
            std::abort();
        }
    }
    if (const auto record = ParseVersionHeader(data, size)) {
        if (record->fileVersion.find('\n') != std::string::npos ||
            record->productVersion.find('\n') != std::string::npos) {
            std::abort();
        }
        (void)VersionText(record->fileVersion);
    }
    return 0;
}
