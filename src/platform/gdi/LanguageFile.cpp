/*
 * Reads a language file of numbered texts and puts them in place of a module's string resources.
 * LoadLanguageFile reads the whole file, ParseLanguageFile checks the header and turns each
 * "id=text" line into a map entry, and only a complete map reaches ReplaceStringResources. Parsing
 * is all or nothing: one malformed line before the first section refuses the file. The line and
 * escape helpers are also offered to other code through two thin functions.
 */
#include "platform/gdi/LanguageFile.h"

#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace gdi {

namespace {

constexpr std::string_view kHeader = "QUILLET LANGUAGE 1";
constexpr uint32_t kMaxId = 65535;

// Splits the contents into lines without their LF or CR LF.
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into the caller's buffer, which must outlive them. A final line feed adds no
    // empty line: "a\nb\n" gives two lines, "a\n\nb" three.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::optional<UINT> ParseId(std::string_view digits) {
    // Five digits reach at most 99999, so the sum below cannot overflow; 70000 gets that far and
    // is then refused by the limit. Leading zeros are accepted, so "00042" is 42.
    if (digits.empty() || digits.size() > 5) {
        return std::nullopt;
    }
    uint32_t id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        id = id * 10 + uint32_t(c - '0');
    }
    if (id > kMaxId) {
        return std::nullopt;
    }
    return UINT(id);
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Lines removes one carriage return at the line's end; any other must be written as the
        // escape \r.
        if (c == '\0' || c == '\r') {
            return std::nullopt;
        }
        if (c != '\\') {
            result += c;
            continue;
        }
        // Steps to the character after the backslash; a backslash ending the text has none and is
        // an error.
        if (++i >= text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case 'n':
                result += '\n';
                break;
            case 'r':
                result += '\r';
                break;
            case 't':
                result += '\t';
                break;
            case '\\':
                result += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    // The limit counts bytes after unescaping, so an escape such as \n counts as one.
    if (result.size() > kMaxLanguageText) {
        return std::nullopt;
    }
    return result;
}

}  // namespace

std::vector<std::string_view> LanguageFileLines(std::string_view text) {
    return Lines(text);
}

std::optional<std::string> UnescapeLanguageText(std::string_view text) {
    return Unescape(text);
}

std::optional<std::map<UINT, std::string>> ParseLanguageFile(const uint8_t* data, size_t size) {
    // A null pointer is accepted with size 0 only, and then fails below for want of a header.
    if ((data == nullptr && size != 0) || size > kMaxLanguageFile) {
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty() || lines.front() != kHeader) {
        return std::nullopt;
    }
    std::map<UINT, std::string> texts;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            // Nothing from here on is checked, so errors in later sections do not refuse the
            // texts.
            break;  // the other resources' sections
        }
        // The first equals sign divides the line, so "7=a=b" is text 7 with the value "a=b", and
        // "7=" is an empty text.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<UINT> id = ParseId(line.substr(0, equals));
        std::optional<std::string> value = Unescape(line.substr(equals + 1));
        // Duplicates are compared as numbers: "42" and "00042" in one file refuse it.
        if (!id.has_value() || !value.has_value() || texts.count(*id) != 0) {
            return std::nullopt;
        }
        texts.emplace(*id, std::move(*value));
    }
    return texts;
}

HINSTANCE LoadLanguageFile(const char* path, const char* moduleName, HINSTANCE base) {
    if (path == nullptr || moduleName == nullptr) {
        return nullptr;
    }
    // Opened at the end, so that tellg gives the size, which is checked before any memory is
    // allocated.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return nullptr;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || uint64_t(size) > kMaxLanguageFile) {
        return nullptr;
    }
    std::vector<uint8_t> contents(static_cast<size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(contents.data()), std::streamsize(contents.size()));
    // Fewer bytes than measured means a read error or a file that shrank meanwhile.
    if (file.gcount() != std::streamsize(contents.size())) {
        return nullptr;
    }
    const auto texts = ParseLanguageFile(contents.data(), contents.size());
    if (!texts.has_value()) {
        return nullptr;
    }
    // Reached only after the whole file has parsed, so a refused file replaces no strings.
    HINSTANCE module = ModuleHandle(moduleName, base);
    ReplaceStringResources(module, *texts);
    return module;
}

}  // namespace gdi
