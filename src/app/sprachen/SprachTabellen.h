#pragma once
// The translator's tables of a language module: one file per resource kind
// (texts, tool tips, menus, dialogs), each line "key<TAB>German<TAB>English"
// in UTF-8, the texts with the language file's escapes (\n, \r, \t, \\).
// Lines starting with "#" and empty lines are comments. A row whose English
// column is empty is not translated yet; the build's coverage check fails
// on it.
//
// Keys: a text's or tool tip's string id; a menu item's "<menu id>.<item
// index>"; a dialog's "<dialog id>.caption", "<dialog id>.<item index>",
// and for sizes "<dialog id>.size" (width,height) and "<dialog id>.<item
// index>.rect" (left,top,width,height), the German column holding the
// German template's numbers.
//
// Plain C++ without Qt: the generator of the module uses it at build time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprachen {

struct TabellenZeile {
    std::string schluessel;
    std::string deutsch;   // UTF-8, escaped
    std::string englisch;  // UTF-8, escaped; empty: not translated yet
};

// The rows of a table's contents; an error text in `fehler` (and no rows)
// for a line without two tabs or a key twice.
std::vector<TabellenZeile> LeseTabelle(std::string_view inhalt, std::string& fehler);
// A table's contents from its rows, with a comment line ahead.
std::string SchreibeTabelle(const std::string& kommentar, const std::vector<TabellenZeile>& zeilen);

// Code page 1252 and UTF-8; nothing for a character code page 1252 lacks
// or a damaged UTF-8 sequence.
std::optional<std::string> Utf8ZuCp1252(std::string_view utf8);
std::string Cp1252ZuUtf8(std::string_view cp1252);

// The language file's escapes of a raw text.
std::string MitEscapes(std::string_view roh);

// The table file names of the kinds.
inline constexpr const char* kTabelleTexte = "strings.tsv";
inline constexpr const char* kTabelleTooltips = "tooltips.tsv";
inline constexpr const char* kTabelleMenues = "menus.tsv";
inline constexpr const char* kTabelleDialoge = "dialogs.tsv";

}  // namespace sprachen
