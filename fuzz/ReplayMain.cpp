// The entry point of a fuzz target built without libFuzzer (the sanitizer
// tree that CI builds with gcc): it feeds each file named on the command
// line to the target once, as libFuzzer does when it is given files, so
// that the seed inputs are replayed under the sanitizers. Fuzzing itself
// needs the clang build (the "fuzz" preset).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 1;
        }
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    std::printf("%s: %d inputs replayed\n", argv[0], replayed);
    return 0;
}
