// Reads arbitrary bytes as a template parameter file through
// CSchablonenPara::LoadBPS. Besides not crashing: a refused file leaves the
// descriptor as it was, and an accepted one holds counts within their
// limits.
//
// The bytes go through a file in memory (the reader takes a file name).

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/schablone/SchablonenPara.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

const char* InputFile(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("schablone-bps", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    Require(fd >= 0 && ::ftruncate(fd, 0) == 0);
    Require(::pwrite(fd, data, size, 0) == ssize_t(size));
    return path.c_str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* file = InputFile(data, size);
    CSchablonenPara para;
    para.m_strName = "vorher";
    para.m_nZellen = 7;
    if (!para.LoadBPS(file)) {
        Require(para.m_strName == "vorher" && para.m_nZellen == 7 && para.m_nFelder == 0);
        return 0;
    }
    Require(para.m_nFelder >= 0 && para.m_nFelder <= CSchablonenPara::kMaxFelder);
    Require(para.m_ZeilenAbstaende.GetSize() <= para.m_nZeilen);
    Require(para.m_nZellen >= 0 && para.m_nSpalten >= 0 && para.m_nZeilen >= 0);
    return 0;
}
