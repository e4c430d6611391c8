/*
 * Reads and writes the three-column translation tables and converts their texts between UTF-8,
 * code page 1252 and the escaped form. The functions share no state. Reading leaves the escapes as
 * they stand and writing adds none, so a caller with raw text runs it through the escaping first.
 */
#include "app/sprachen/SprachTabellen.h"

#include <set>

#include "platform/core/String.h"
#include "platform/gdi/LanguageFile.h"

namespace sprachen {

// The error text is written on failure alone: the caller passes an empty string and tests it
// afterwards, because a table without rows also gives an empty result.
std::vector<TabellenZeile> LeseTabelle(std::string_view inhalt, std::string& fehler) {
    std::vector<TabellenZeile> zeilen;
    std::set<std::string, std::less<>> gesehen;
    int nummer = 0;
    for (const std::string_view zeile : gdi::LanguageFileLines(inhalt)) {
        // Counted before the skip, so comment and empty lines are included in the number an error
        // names.
        ++nummer;
        if (zeile.empty() || zeile.front() == '#') {
            continue;
        }
        const size_t tab1 = zeile.find('\t');
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : zeile.find('\t', tab1 + 1);
        // Exactly two tabs are accepted. "12<TAB>Ja<TAB>Yes" has them at 2 and 5, which gives the
        // key "12", two characters from 3 for "Ja" and the rest from 6 for "Yes". An empty last
        // column passes, as the second tab is still there.
        if (tab2 == std::string_view::npos || zeile.find('\t', tab2 + 1) != std::string_view::npos) {
            fehler = "line " + std::to_string(nummer) + ": not key<TAB>German<TAB>English";
            return {};
        }
        TabellenZeile z{std::string(zeile.substr(0, tab1)), std::string(zeile.substr(tab1 + 1, tab2 - tab1 - 1)),
                        std::string(zeile.substr(tab2 + 1))};
        if (!gesehen.insert(z.schluessel).second) {
            fehler = "line " + std::to_string(nummer) + ": key " + z.schluessel + " twice";
            return {};
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// The fields go out unchanged, so a raw tab or line break in one would make a row that the reader
// rejects or splits. The comment must be a single line too, since "# " is put ahead of it just
// once.
std::string SchreibeTabelle(const std::string& kommentar, const std::vector<TabellenZeile>& zeilen) {
    std::string text = "# " + kommentar + "\n";
    for (const TabellenZeile& z : zeilen) {
        text += z.schluessel + "\t" + z.deutsch + "\t" + z.englisch + "\n";
    }
    return text;
}

std::optional<std::string> Utf8ZuCp1252(std::string_view utf8) {
    // The platform's conversion puts '?' for what the code page lacks and for
    // damaged bytes; only a text that converts back unchanged had neither.
    const std::string eingabe(utf8);
    const CString text = CString::FromUtf8(eingabe);
    if (text.ToUtf8() != eingabe) {
        return std::nullopt;
    }
    return text.str();
}

std::string Cp1252ZuUtf8(std::string_view cp1252) {
    return CString(cp1252.data(), int(cp1252.size())).ToUtf8();
}

std::string MitEscapes(std::string_view roh) {
    std::string out;
    out.reserve(roh.size());
    for (const char c : roh) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // The backslash is doubled to keep the result unambiguous: a line break becomes \n,
            // while a raw backslash followed by the letter n becomes \\n.
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace sprachen
