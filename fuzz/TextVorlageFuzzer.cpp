// Reads arbitrary bytes as a text template (".bpf") through
// CTextVorlage::LadeDatei. Besides not crashing: every attribute read lies
// within its range (limiting again changes nothing), and reading the same
// bytes twice gives the same attributes.
//
// The bytes go through a file in memory (the reader takes a file name).

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/blocks/text/TextVorlage.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

const char* InputFile(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("textvorlage-bpf", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    Require(fd >= 0 && ::ftruncate(fd, 0) == 0);
    Require(::pwrite(fd, data, size, 0) == ssize_t(size));
    return path.c_str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* file = InputFile(data, size);
    CTextVorlage v;
    Require(v.LadeDatei(file));
    CTextVorlage begrenzt(v);
    begrenzt.Begrenze();
    Require(begrenzt == v);
    CTextVorlage zweite;
    zweite.LadeDatei(file);
    Require(zweite == v);
    return 0;
}
