#pragma once
// A language module: a language file (platform/gdi/LanguageFile.h) whose
// texts are followed by sections for the module's menus and dialog
// templates in that language:
//
//   [MENU 2]
//   0=&File > &New\tCtrl+N          item 0 of menu resource 2, its whole path
//   [DIALOG 112]
//   caption=Language
//   size=240,120                    the dialog's width and height
//   0=Program                       the text of item 0
//   4.rect=58,100,60,14             item 4's left, top, width, height
//
// Sections are "[MENU id]" or "[DIALOG id]" with ids of 0 to 65535, each
// at most once; keys are item indexes below 1000; texts take the language
// file's escapes; numbers are decimal (-32768 to 32767). Comment and empty
// lines are skipped. Anything else makes the whole module damaged.

#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {

struct LanguageSections {
    std::map<UINT, std::vector<std::string>> menus;  // paths by item index, "" keeps
    std::map<UINT, DialogTranslation> dialogs;
};

// The sections of a language module's contents (empty when it has none),
// or nothing for damaged ones.
std::optional<LanguageSections> ParseLanguageSections(const uint8_t* data, size_t size);

// Loads a language module into the module of `moduleName` (texts, menus
// and dialogs; lookups fall back to `base`), replacing what it held.
// nullptr, changing nothing, for an unreadable or damaged file.
HINSTANCE LoadLanguageModule(const char* path, const char* moduleName, HINSTANCE base);

}  // namespace ui
