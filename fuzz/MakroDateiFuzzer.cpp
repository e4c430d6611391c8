// Reads arbitrary bytes as a macro file through LoadMakroDatei. Besides not
// crashing or allocating without bound: a refused file gives 0.0 and an
// empty shape and leaves the corners as they were; an accepted one gives a
// finite length above 0.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/ProgramFolders.h"
#include "geometry/SFloatVectArray.h"
#include "model/MakroDatei.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A macro folder of this process.
const std::filesystem::path& Ordner() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("quillet_fuzz_makro_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        SetPfad(kPfadMakros, CString(data.string().c_str()));
        return data;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream file(Ordner() / "Eingabe", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    CSFloatVectArray shape;
    shape.Add(CSFloatVect(1.0, 2.0, 0));
    CFloatVect p1(5, 6);
    CFloatVect p2(7, 8);
    const double length = LoadMakroDatei("Eingabe", &shape, &p1, &p2);
    if (length == 0.0) {
        Require(shape.GetSize() == 0 && p1 == CFloatVect(5, 6) && p2 == CFloatVect(7, 8));
    } else {
        Require(std::isfinite(length) && length > 0.0);
    }
    return 0;
}
