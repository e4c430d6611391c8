// Reads arbitrary bytes as the contents of an INI file through every read
// function of the profile layer: the section list, each section's key list
// and entries, every value as text and as a number, each into buffers of
// every small size and one ample size. A value written into the first section
// must read back.
// Besides not crashing, every result must keep to its buffer: a text is a
// prefix of the uncut text and ends in a NUL, a cut list ends in two NULs.
//
// The bytes go through a real file (the profile functions take file names);
// set TMPDIR to a memory file system (/dev/shm) for speed.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Profile.h"

namespace {

// A broken promise of the profile layer: libFuzzer reports the abort as a crash.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The buffer sizes tried for every result: the cut cases around the smallest
// buffers, and one large enough for anything the input can hold.
constexpr DWORD kSmallSizes[] = {1, 2, 3, 5, 8};

class FuzzFolder {
public:
    FuzzFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillet-profile-fuzz-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr);
        m_folder = pattern;
        m_file = (m_folder / "Quillet.ini").string();
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    const std::string& File() const { return m_file; }

private:
    std::filesystem::path m_folder;
    std::string m_file;
};

void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr);
    Require(std::fwrite(data, 1, size, file) == size);
    Require(std::fclose(file) == 0);
}

// One call into a buffer of exactly `size` bytes, so that the sanitizer sees
// any write past it; returns the bytes up to and including the terminator(s).
template <class Call>
std::string Into(DWORD size, Call call, DWORD& count) {
    std::unique_ptr<char[]> buffer(new char[size]);
    count = call(buffer.get(), size);
    Require(count < size);
    return std::string(buffer.get(), count + 1);
}

// A text result: cut to the buffer, it is a prefix of the uncut text.
template <class Call>
std::string ReadText(Call call, DWORD ampleSize) {
    DWORD count = 0;
    const std::string whole = Into(ampleSize, call, count);
    Require(whole.back() == '\0' && std::strlen(whole.c_str()) == count);
    for (const DWORD size : kSmallSizes) {
        DWORD cutCount = 0;
        const std::string cut = Into(size, call, cutCount);
        Require(cutCount == std::min<DWORD>(count, size - 1));
        Require(whole.compare(0, cutCount, cut, 0, cutCount) == 0 && cut.back() == '\0');
    }
    return whole.substr(0, count);
}

// A list result (names or entries, each ending in a NUL): cut to the buffer,
// it ends in two NULs and counts size - 2.
template <class Call>
std::vector<std::string> ReadList(Call call, DWORD ampleSize) {
    DWORD count = 0;
    const std::string whole = Into(ampleSize, call, count);
    Require(whole.back() == '\0' && (count == 0 || whole[count - 1] == '\0'));
    for (const DWORD size : kSmallSizes) {
        DWORD cutCount = 0;
        const std::string cut = Into(size, call, cutCount);
        if (count + 1 <= size) {
            Require(cutCount == count);
        } else {
            Require(size < 2 || (cutCount == size - 2 && cut.size() == size - 1 &&
                                 whole.compare(0, cutCount, cut, 0, cutCount) == 0));
        }
    }
    std::vector<std::string> items;
    for (size_t start = 0; start < count;) {
        const size_t end = whole.find('\0', start);
        items.push_back(whole.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const char* file = folder.File().c_str();
    WriteInput(folder.File(), data, size);
    // No result is longer than the file, the list terminators and the
    // default texts below.
    const DWORD ample = DWORD(size) + 16;

    const std::vector<std::string> sections = ReadList(
        [&](char* buffer, DWORD bufferSize) {
            return GetPrivateProfileString(nullptr, nullptr, "", buffer, bufferSize, file);
        },
        ample);
    for (const std::string& section : sections) {
        const char* name = section.c_str();
        ReadList(
            [&](char* buffer, DWORD bufferSize) {
                return GetPrivateProfileSection(name, buffer, bufferSize, file);
            },
            ample);
        const std::vector<std::string> keys = ReadList(
            [&](char* buffer, DWORD bufferSize) {
                return GetPrivateProfileString(name, nullptr, "", buffer, bufferSize, file);
            },
            ample);
        for (const std::string& key : keys) {
            ReadText(
                [&](char* buffer, DWORD bufferSize) {
                    return GetPrivateProfileString(name, key.c_str(), "Vorgabe", buffer, bufferSize,
                                                   file);
                },
                ample);
            GetPrivateProfileInt(name, key.c_str(), -1, file);
        }
    }
    // A key that is not there gives the default without its trailing blanks;
    // no section of a file can be named "]", as the first ']' ends the name.
    Require(ReadText(
                [&](char* buffer, DWORD bufferSize) {
                    return GetPrivateProfileString("]", "Fehlt", "Vorgabe \t", buffer, bufferSize,
                                                   file);
                },
                ample) == "Vorgabe");

    // A section name read from the file can be written to, unless writes
    // refuse it: for a carriage return (other readers take it for a line
    // break) or a blank at an end (left there by a NUL that cut the name).
    const auto writable = [](const std::string& name) {
        const auto blank = [](char c) {
            return std::string_view(" \t\r\v\f").find(c) != std::string_view::npos;
        };
        return name.find('\r') == std::string::npos && !blank(name.front()) && !blank(name.back());
    };
    if (!sections.empty() && writable(sections.front())) {
        const char* section = sections.front().c_str();
        Require(WritePrivateProfileString(section, "Fuzz", "Wert", file) == TRUE);
        char buffer[8];
        GetPrivateProfileString(section, "Fuzz", "", buffer, sizeof buffer, file);
        Require(std::strcmp(buffer, "Wert") == 0);
    }
    return 0;
}
