#pragma once
// Dialog templates: what a subsystem's resource source lists for each
// dialog (caption, size in dialog units, font, style, and its controls in
// tab order), entered into the resource registry by module and id. Dialog
// units become pixels through the base units of the dialog's font.

#include "platform/core/String.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/UiTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// One control row: id (-1 for labels), window class, style bits, text and
// rectangle in dialog units. The builder adds WS_CHILD and WS_VISIBLE, as
// a resource compiler does, unless the row starts hidden.
struct DialogItemTemplate {
    int id;
    const char* className;
    DWORD style;
    const char* text;
    short x;
    short y;
    short cx;
    short cy;
    DWORD exStyle = 0;
    bool hidden = false;
};

struct DialogTemplate {
    const char* caption;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
    const char* faceName;
    WORD pointSize;
    std::vector<DialogItemTemplate> items;
    DWORD exStyle = 0;
};

// One language's texts for a shared layout: the caption and the row texts
// by row index (nullptr keeps the layout's text).
struct DialogTexts {
    const char* caption;
    std::vector<const char*> texts;
};

namespace ui {

// What the registry keeps: the template with its own copies of the texts.
struct DialogResource {
    struct Item {
        int id;
        CString className;
        DWORD style;
        CString text;
        RECT rect;  // dialog units: left, top, right, bottom
        DWORD exStyle;
        bool hidden;
    };
    CString caption;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};  // dialog units
    CString faceName;
    WORD pointSize = 8;
    std::vector<Item> items;
};

// Enters (or replaces) dialog template `id` of the module.
void AddDialogResource(HINSTANCE module, UINT id, const DialogTemplate& dialog);
// Enters one layout under baseId + language for each text set, language
// numbers from 1 (the texts' order).
void AddDialogLanguageResources(HINSTANCE module, UINT baseId, const DialogTemplate& layout,
                                const std::vector<DialogTexts>& languages);
// The template of the module (nullptr: the current resource module, then
// the program's); nullptr when missing.
const DialogResource* FindDialogResource(HINSTANCE module, UINT id);
// Another language's texts of a dialog template, with the sizes its longer
// texts need: the caption, texts and rectangles (dialog units: left, top,
// right, bottom) by item index, and the dialog's own size.
struct DialogTranslation {
    std::optional<CString> caption;
    std::optional<SIZE> size;
    std::map<size_t, CString> texts;
    std::map<size_t, RECT> rects;
};
// A template looked up in the module while it has no template of that id
// of its own is the program's with the translation applied. Replaces the
// module's earlier translations.
void SetDialogTranslations(HINSTANCE module, const std::map<UINT, DialogTranslation>& dialogs);
// The ids of the module's own templates, for tools.
std::vector<UINT> DialogResourceIds(HINSTANCE module);
// Drops every dialog template, for tests.
void ResetDialogResources();

// The base units (average character width, character height) of a dialog
// font in pixels.
SIZE DialogBaseUnits(const char* faceName, int pointSize);
// Dialog units to pixels with the base units: x * cx / 4, y * cy / 8,
// rounded to nearest.
RECT MapDialogUnits(const RECT& units, SIZE baseUnits);

}  // namespace ui
