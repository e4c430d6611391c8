/*
 * Keeps the recently used fonts as numbered keys in the program's settings. Nothing is held in
 * memory between calls: a change reads the whole list, edits it as a vector and writes all keys
 * back. Position in the vector is the key number minus one, so moving an element renumbers the
 * keys.
 */
#include "lettering/katalog/FontMru.h"

#include <string>
#include <utility>
#include <vector>

#include "parameters/IniAccess.h"
#include "platform/core/Profile.h"
#include "platform/core/StringList.h"

namespace {

constexpr const char* kSektion = "Monogramm";

CString Schluessel(int number) {
    CString key;
    key.Format("MRUFontList%d", number);
    return key;
}

std::vector<CString> Lesen() {
    std::vector<CString> fonts;
    for (int i = 1; i <= kFontMruAnzahl; ++i) {
        // Empty keys are skipped, so gaps close up: with keys 1 and 3 filled, the result has two
        // elements, and the next write stores them as 1 and 2.
        CString font = GetIniString(kSektion, Schluessel(i), "", nullptr);
        if (!font.IsEmpty()) {
            fonts.push_back(font);
        }
    }
    return fonts;
}

// Writes every key in one replacement of the settings file, the ones past
// the list emptied.
void Schreiben(const std::vector<CString>& fonts) {
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(kFontMruAnzahl);
    for (int i = 1; i <= kFontMruAnzahl; ++i) {
        const std::size_t index = static_cast<std::size_t>(i - 1);
        entries.emplace_back(std::string(Schluessel(i)),
                             index < fonts.size() ? std::string(fonts[index]) : std::string());
    }
    const std::string profile = GetProgramProfileName();
    // Without a settings file name nothing is written and the change is silently dropped.
    if (!profile.empty()) {
        WritePrivateProfileEntries(kSektion, entries, profile.c_str());
    }
}

void Entfernen(std::vector<CString>& fonts, const CString& font) {
    std::erase_if(fonts, [&](const CString& f) { return f.CompareNoCase(font) == 0; });
}

}  // namespace

void GetMruFonts(CStringList& fonts) {
    fonts.RemoveAll();
    for (const CString& font : Lesen()) {
        fonts.AddTail(font);
    }
}

void AddMruFont(const CString& font) {
    if (font.IsEmpty()) {
        return;
    }
    std::vector<CString> fonts = Lesen();
    // Removing before inserting keeps a font from appearing twice. In a full list, a known font
    // goes from ten to nine and back to ten, so nothing is lost; a new one makes eleven, and the
    // last is cut.
    Entfernen(fonts, font);
    fonts.insert(fonts.begin(), font);
    if (fonts.size() > static_cast<std::size_t>(kFontMruAnzahl)) {
        fonts.resize(kFontMruAnzahl);
    }
    Schreiben(fonts);
}

void RemoveMruFont(const CString& font) {
    std::vector<CString> fonts = Lesen();
    const std::size_t before = fonts.size();
    Entfernen(fonts, font);
    // The settings file is left untouched when the font was not in the list.
    if (fonts.size() != before) {
        Schreiben(fonts);
    }
}
