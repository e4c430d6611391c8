// The fill stencil shapes of the stencil folder (the stencil choice's preview
// and the fill's template): arbitrary bytes as a stencil file. A shape that
// is read must lie inside the design's range; a refused file leaves the
// shape empty.
//
// Seeds: fuzz/seeds/schablonen_form, a star-like stencil as the stencil
// editor stores it.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "geometry/SFloatVectArray.h"
#include "model/DesignBereich.h"
#include "model/flaechen/FlaechenLaden.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes go through a file in memory (the reader takes a file name).
    static const int fd = ::memfd_create("schablonen-form", 0);
    static const std::string pfad = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != ssize_t(size)) {
        std::abort();
    }
    CSFloatVectArray form;
    form.Add(CSFloatVect(1, 2, 0));
    if (!LeseSchablonenForm(CString(pfad.c_str()), form)) {
        if (form.GetSize() != 0) {
            std::abort();
        }
        return 0;
    }
    if (!IsDesignLinie(form)) {
        std::abort();
    }
    return 0;
}
