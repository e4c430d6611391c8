#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include "../platform/ui/UiTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace picture_test {

std::string WriteTestFile(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path folder = std::filesystem::path(QUILLET_TEST_OUTPUT_DIR) / "pictures";
    std::filesystem::create_directories(folder);
    // CTest runs every case in a process of its own, side by side: cases that
    // write a file of the same name must not share it.
    std::string prefix;
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        prefix = std::string(test->test_suite_name()) + "." + test->name() + ".";
        for (char& c : prefix) {
            if (c == '/') {
                c = '_';
            }
        }
    }
    const std::filesystem::path path = folder / (prefix + name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
}

// The window tests' application, so that the process has only one.
void TestApplication() {
    ::TestApplication();
}

Bytes ReadTestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace picture_test
