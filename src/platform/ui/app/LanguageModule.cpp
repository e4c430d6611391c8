/*
 * Reads a language file and installs its strings, menu texts and dialog changes as resources of a
 * module. ParseLanguageSections handles the bracketed menu and dialog sections, turning each
 * key=text line into an entry of the section opened last, and a line it refuses fails the whole
 * parse. The plain texts ahead of the sections are left to gdi::ParseLanguageFile, which gets the
 * same bytes. LoadLanguageModule installs nothing until both parses have succeeded.
 */
#include "platform/ui/app/LanguageModule.h"

#include "platform/gdi/LanguageFile.h"
#include "platform/ui/app/Menu.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace ui {

namespace {

// Bounds the resize in TakeMenuLine: one line with a huge index cannot make the list grow beyond
// 1000 entries.
constexpr size_t kMaxItemIndex = 999;

enum class SectionKind { None, Menu, Dialog };

// The section that the following lines belong to; it stays None until the first header.
struct Section {
    SectionKind kind = SectionKind::None;
    UINT id = 0;
};

// The digits must fill the whole text: for "12x" from_chars stops at the x, before the end, and
// the result is empty. Leading blanks, a plus sign and values outside low to high are refused as
// well.
template <class Number>
std::optional<Number> ParseNumber(std::string_view digits, Number low, Number high) {
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// "a,b,c,d" (or "a,b") as numbers of dialog units.
std::optional<std::vector<int>> ParseNumbers(std::string_view text, size_t count) {
    std::vector<int> numbers;
    while (numbers.size() < count) {
        const size_t comma = text.find(',');
        const auto number = ParseNumber<int>(text.substr(0, comma), -32768, 32767);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (numbers.size() != count || text.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    return numbers;
}

// The caller has already seen the opening bracket. "[MENU 128]" loses its brackets, then the word
// and its blank, and the remaining "128" becomes the id.
std::optional<Section> ParseHeader(std::string_view line) {
    if (line.size() < 2 || line.back() != ']') {
        return std::nullopt;
    }
    line = line.substr(1, line.size() - 2);
    Section section;
    if (line.rfind("MENU ", 0) == 0) {
        section.kind = SectionKind::Menu;
        line.remove_prefix(5);
    } else if (line.rfind("DIALOG ", 0) == 0) {
        section.kind = SectionKind::Dialog;
        line.remove_prefix(7);
    } else {
        return std::nullopt;
    }
    const auto id = ParseNumber<UINT>(line, 0, 65535);
    if (!id) {
        return std::nullopt;
    }
    section.id = *id;
    return section;
}

bool TakeMenuLine(std::vector<std::string>& paths, std::string_view key, std::string text) {
    const auto index = ParseNumber<size_t>(key, 0, kMaxItemIndex);
    if (!index) {
        return false;
    }
    // Lines may come in any order and leave gaps: index 3 in an empty list makes four entries, of
    // which 0 to 2 stay empty.
    if (paths.size() <= *index) {
        paths.resize(*index + 1);
    }
    // An empty entry means that no text was given yet. That is how a repeated index is noticed,
    // and why an empty text is refused below.
    if (!paths[*index].empty()) {
        return false;
    }
    paths[*index] = std::move(text);
    return !paths[*index].empty();
}

bool TakeDialogLine(DialogTranslation& dialog, std::string_view key, const std::string& text) {
    if (key == "caption") {
        if (dialog.caption) {
            return false;
        }
        dialog.caption = CString(text.c_str());
        return true;
    }
    if (key == "size") {
        const auto numbers = ParseNumbers(text, 2);
        if (!numbers || dialog.size) {
            return false;
        }
        dialog.size = SIZE{(*numbers)[0], (*numbers)[1]};
        return true;
    }
    constexpr std::string_view kRect = ".rect";
    // The key must be longer than the suffix, so a bare ".rect" is not taken for a rectangle and
    // then fails as a number. "5.rect" places item 5, while "5" gives its text.
    const bool rect = key.size() > kRect.size() && key.substr(key.size() - kRect.size()) == kRect;
    const auto index = ParseNumber<size_t>(rect ? key.substr(0, key.size() - kRect.size()) : key, 0,
                                           kMaxItemIndex);
    if (!index) {
        return false;
    }
    if (!rect) {
        // The second part of emplace's result is false when the index is already there, so a
        // repeated line is refused instead of replacing the first.
        return dialog.texts.emplace(*index, CString(text.c_str())).second;
    }
    const auto n = ParseNumbers(text, 4);
    // The file gives left, top, width and height, but RECT holds edges: "10,20,50,14" becomes 10,
    // 20, 60, 34.
    return n && dialog.rects.emplace(*index, RECT{(*n)[0], (*n)[1], (*n)[0] + (*n)[2], (*n)[1] + (*n)[3]}).second;
}

}  // namespace

std::optional<LanguageSections> ParseLanguageSections(const uint8_t* data, size_t size) {
    // Null data with size 0 is accepted as an empty file and gives empty sections.
    if ((data == nullptr && size != 0) || size > gdi::kMaxLanguageFile) {
        return std::nullopt;
    }
    const std::vector<std::string_view> lines =
        gdi::LanguageFileLines(std::string_view(reinterpret_cast<const char*>(data), size));
    LanguageSections sections;
    Section current;
    for (const std::string_view line : lines) {
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            const auto header = ParseHeader(line);
            if (!header) {
                return std::nullopt;
            }
            // Menus and dialogs are counted apart, so both may use the same id, but a second
            // header of the same kind and id fails the parse.
            const bool seen = header->kind == SectionKind::Menu ? sections.menus.count(header->id) != 0
                                                                : sections.dialogs.count(header->id) != 0;
            if (seen) {
                return std::nullopt;
            }
            current = *header;
            if (current.kind == SectionKind::Menu) {
                // Indexing creates the entry at once, so a repeated header is noticed even if the
                // first section had no lines.
                sections.menus[current.id];
            } else {
                sections.dialogs[current.id];
            }
            continue;
        }
        if (current.kind == SectionKind::None) {
            continue;  // the texts ahead of the sections
        }
        // The first equals sign separates key and text, so later ones belong to the text: "5=a=b"
        // gives key "5" and text "a=b".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        std::optional<std::string> text = gdi::UnescapeLanguageText(line.substr(equals + 1));
        const std::string_view key = line.substr(0, equals);
        // A text that could not be unescaped ends the test here, before the optional is
        // dereferenced.
        const bool taken = text.has_value() &&
                           (current.kind == SectionKind::Menu
                                ? TakeMenuLine(sections.menus[current.id], key, std::move(*text))
                                : TakeDialogLine(sections.dialogs[current.id], key, *text));
        if (!taken) {
            return std::nullopt;
        }
    }
    return sections;
}

HINSTANCE LoadLanguageModule(const char* path, const char* moduleName, HINSTANCE base) {
    if (path == nullptr || moduleName == nullptr) {
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    std::string contents;
    contents.reserve(1 << 16);
    char buffer[1 << 14];
    // The last read usually comes up short and reports failure although it delivered bytes;
    // without the gcount test the end of the file would be lost.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        contents.append(buffer, size_t(file.gcount()));
        // Checked after each block, so an oversized file is given up early and not read to its
        // end.
        if (contents.size() > gdi::kMaxLanguageFile) {
            return nullptr;
        }
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(contents.data());
    const auto sections = ParseLanguageSections(bytes, contents.size());
    const auto texts = gdi::ParseLanguageFile(bytes, contents.size());
    // Nothing has been installed up to here, so a file that fails either parse leaves the present
    // resources untouched.
    if (!sections || !texts) {
        return nullptr;
    }
    const HINSTANCE module = gdi::ModuleHandle(moduleName, base);
    gdi::ReplaceStringResources(module, *texts);
    SetMenuTranslations(module, sections->menus);
    SetDialogTranslations(module, sections->dialogs);
    return module;
}

}  // namespace ui
