#include "PictureFixtures.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace picture_test {

std::string WriteTestFile(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path folder = std::filesystem::path(QUILLET_TEST_OUTPUT_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
}

Bytes ReadTestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace picture_test
