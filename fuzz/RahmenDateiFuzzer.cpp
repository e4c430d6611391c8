// Reads arbitrary bytes as a frame file through CRahmenLib::LoadRahmen.
// Besides not crashing or allocating without bound: a refused file leaves the
// outline and the rectangle as they were, an accepted one gives a rectangle
// within the block's 16-bit frame rectangle.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/ProgramFolders.h"
#include "parameters/RahmenLib.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A frame data folder of this process with the current library in it.
const std::filesystem::path& Bibliothek() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("quillet_fuzz_rahmen_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data / "Standardrahmen");
        SetPfad(kPfadRahmen, CString(data.string().c_str()));
        return data / "Standardrahmen";
    }();
    return folder;
}

bool In16Bit(LONG value) {
    return value >= -32768 && value <= 32767;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream file(Bibliothek() / "Eingabe.Rahmen", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    CRahmenLib lib;
    CSFloatVectArray points;
    points.Add(CSFloatVect(1.0, 2.0, 0));
    CRect rect(5, 6, 7, 8);
    if (lib.LoadRahmen("Eingabe", points, rect)) {
        Require(In16Bit(rect.left) && In16Bit(rect.top) && In16Bit(rect.right) &&
                In16Bit(rect.bottom));
    } else {
        Require(points.GetSize() == 1 && rect == CRect(5, 6, 7, 8));
    }
    return 0;
}
