#pragma once
// Language files: the texts of one module in another language, with the
// ids of its string table. A language file is text in the language's code
// page:
//
//   QUILLET LANGUAGE 1
//   ; a comment
//   1025=Create bitmap
//   1026=Cannot create the bitmap!\nNot enough memory!
//
// The first line is the header; then one "id=text" per line (lines end in
// LF or CR LF; empty lines and lines starting with ";" are skipped). In the
// text "\n", "\r", "\t" and "\\" stand for line feed, carriage return, tab
// and backslash. Ids are decimal, 0 to 65535, each at most once; a text
// holds at most kMaxLanguageText bytes and no NUL; a file at most
// kMaxLanguageFile bytes. A line starting with "[" ends the texts: the
// sections after it hold the module's other resources (menus, dialogs) and
// are read by the window layer (platform/ui/app/LanguageModule.h). Any
// other content makes the whole file damaged.

#include "platform/gdi/Resources.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gdi {

constexpr size_t kMaxLanguageFile = size_t(8) << 20;
constexpr size_t kMaxLanguageText = 8192;

// The texts of a language file's contents, or nothing for a damaged one.
// The sections after the texts are not looked at.
std::optional<std::map<UINT, std::string>> ParseLanguageFile(const uint8_t* data, size_t size);

// The lines of a language file's contents without their LF or CR LF.
std::vector<std::string_view> LanguageFileLines(std::string_view text);

// A text of a language file with its escapes resolved; nothing for a bad
// escape, a NUL or CR, or a text longer than kMaxLanguageText.
std::optional<std::string> UnescapeLanguageText(std::string_view text);

// Reads a language file into the module of `moduleName`, whose lookups fall
// back to `base` for everything the file does not hold; the texts replace
// any the module held. nullptr, changing nothing, for an unreadable or
// damaged file. The caller makes the module the current resource module.
HINSTANCE LoadLanguageFile(const char* path, const char* moduleName, HINSTANCE base);

}  // namespace gdi
