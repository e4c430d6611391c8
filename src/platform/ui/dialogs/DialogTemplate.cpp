/*
 * Keeps the dialog templates of all modules in process-wide maps and converts dialog units to
 * pixels. Registration turns the static row tables into resources that own their texts, with right
 * and bottom edges in place of widths and heights. A lookup tries the requested or current module
 * first and then, if no module was named, the program's template, with the module's translation
 * laid over a copy. Callers get pointers into these maps, whose nodes do not move when other
 * entries are added. The maps have no lock of their own.
 */
#include "platform/ui/dialogs/DialogTemplate.h"

#include "platform/gdi/CodePage.h"

#include <QFont>
#include <QFontMetrics>
#include <cmath>
#include <map>
#include <utility>

namespace ui {

namespace {

std::map<std::pair<HINSTANCE, UINT>, DialogResource>& Registry() {
    // Built on first use, so templates can be entered from static initialisers of other source
    // files in whatever order those run.
    static std::map<std::pair<HINSTANCE, UINT>, DialogResource> registry;
    return registry;
}

std::map<HINSTANCE, std::map<UINT, DialogTranslation>>& Translations() {
    static std::map<HINSTANCE, std::map<UINT, DialogTranslation>> translations;
    return translations;
}

// The translated copies handed out, one per module and id, so that the
// pointers stay valid as long as the original ones.
std::map<std::pair<HINSTANCE, UINT>, DialogResource>& TranslatedCopies() {
    static std::map<std::pair<HINSTANCE, UINT>, DialogResource> copies;
    return copies;
}

// Returns nullptr when the module has no translation for the id, and the caller then uses the
// original. The changes go into a copy, so other modules still see the program's own texts.
const DialogResource* Translated(HINSTANCE module, UINT id, const DialogResource& own) {
    const auto language = Translations().find(module);
    if (language == Translations().end()) {
        return nullptr;
    }
    const auto found = language->second.find(id);
    if (found == language->second.end()) {
        return nullptr;
    }
    const DialogTranslation& t = found->second;
    DialogResource copy = own;
    if (t.caption) {
        copy.caption = *t.caption;
    }
    if (t.size) {
        // The corner stays and only the far edges move: left 10 with a translated width of 200
        // gives right 210.
        copy.rect.right = copy.rect.left + t.size->cx;
        copy.rect.bottom = copy.rect.top + t.size->cy;
    }
    for (const auto& [index, text] : t.texts) {
        // An index past the template's rows is ignored, so a translation made for a longer layout
        // adds no controls.
        if (index < copy.items.size()) {
            copy.items[index].text = text;
        }
    }
    for (const auto& [index, rect] : t.rects) {
        if (index < copy.items.size()) {
            copy.items[index].rect = rect;
        }
    }
    DialogResource& kept = TranslatedCopies()[{module, id}];
    // Each lookup rebuilds the copy in the same map node. An earlier pointer to the resource stays
    // valid, but pointers into its items or texts do not outlive the next lookup.
    kept = std::move(copy);
    return &kept;
}

DialogResource FromTemplate(const DialogTemplate& t, const DialogTexts* texts) {
    DialogResource r;
    // Each text falls back in turn from the language's to the layout's to an empty string, so the
    // resource never holds a null text.
    r.caption = texts != nullptr && texts->caption != nullptr ? texts->caption : (t.caption != nullptr ? t.caption : "");
    r.style = t.style;
    r.exStyle = t.exStyle;
    // x 7 with cx 50 is stored as left 7 and right 57; the item rectangles below are converted
    // alike.
    r.rect = RECT{t.x, t.y, t.x + t.cx, t.y + t.cy};
    r.faceName = t.faceName != nullptr ? t.faceName : "MS Sans Serif";
    r.pointSize = t.pointSize != 0 ? t.pointSize : 8;
    r.items.reserve(t.items.size());
    for (size_t i = 0; i < t.items.size(); ++i) {
        const DialogItemTemplate& item = t.items[i];
        const char* text = item.text;
        // A text set may be shorter than the rows; the rest keep the layout's text.
        if (texts != nullptr && i < texts->texts.size() && texts->texts[i] != nullptr) {
            text = texts->texts[i];
        }
        r.items.push_back({item.id, item.className, item.style, text != nullptr ? text : "",
                           RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, item.exStyle,
                           item.hidden});
    }
    return r;
}

// The base units of the dialog fonts the system's templates name, as the
// Windows display at 96 dots per inch gives them; other fonts are measured.
struct KnownFont {
    const char* face;
    int points;
    SIZE units;
};
// An entry counts only when face and point size both match, so Tahoma at 9 points is measured
// instead.
constexpr KnownFont kKnownFonts[] = {
    {"MS Sans Serif", 8, {6, 13}},
    {"MS Shell Dlg", 8, {6, 13}},
    {"MS Shell Dlg 2", 8, {6, 13}},
    {"Tahoma", 8, {6, 13}},
    {"Microsoft Sans Serif", 8, {6, 13}},
    {"Arial", 8, {6, 14}},
};

constexpr int kScreenDpi = 96;

}  // namespace

void AddDialogResource(HINSTANCE module, UINT id, const DialogTemplate& dialog) {
    Registry()[{module, id}] = FromTemplate(dialog, nullptr);
}

void AddDialogLanguageResources(HINSTANCE module, UINT baseId, const DialogTemplate& layout,
                                const std::vector<DialogTexts>& languages) {
    for (size_t i = 0; i < languages.size(); ++i) {
        // The base id itself gets no entry: base 100 with two text sets fills 101 and 102.
        Registry()[{module, baseId + UINT(i + 1)}] = FromTemplate(layout, &languages[i]);
    }
}

const DialogResource* FindDialogResource(HINSTANCE module, UINT id) {
    auto& registry = Registry();
    const HINSTANCE first = module != nullptr ? module : AfxGetResourceHandle();
    if (auto it = registry.find({first, id}); it != registry.end()) {
        return &it->second;
    }
    // A module named by the caller is searched alone; only nullptr falls back to the program's
    // templates.
    if (module == nullptr) {
        const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
        if (auto it = registry.find({program, id}); it != registry.end()) {
            // The translation is looked up under the current resource module, although the
            // template comes from the program. A template of the module's own was returned above,
            // untranslated.
            if (const DialogResource* translated = Translated(first, id, it->second)) {
                return translated;
            }
            return &it->second;
        }
    }
    return nullptr;
}

void SetDialogTranslations(HINSTANCE module, const std::map<UINT, DialogTranslation>& dialogs) {
    Translations()[module] = dialogs;
}

std::vector<UINT> DialogResourceIds(HINSTANCE module) {
    std::vector<UINT> ids;
    // The map is sorted by module and then id, so the ids come out ascending.
    for (const auto& [key, dialog] : Registry()) {
        if (key.first == module) {
            ids.push_back(key.second);
        }
    }
    return ids;
}

void ResetDialogResources() {
    Registry().clear();
    Translations().clear();
}

SIZE DialogBaseUnits(const char* faceName, int pointSize) {
    const CString face = faceName != nullptr ? faceName : "";
    for (const KnownFont& known : kKnownFonts) {
        if (face.CompareNoCase(known.face) == 0 && known.points == pointSize) {
            return known.units;
        }
    }
    QFont font(gdi::FromAnsi(face.str().c_str()));
    // Points become pixels, rounded to nearest: 8 points give (768 + 36) / 72 = 11. At least 1,
    // because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, (pointSize * kScreenDpi + 36) / 72));
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters divided by 26 give the width of two, which is then halved with rounding: an
    // advance of 312 gives 12, then 13 / 2 = 6.
    const int width = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return SIZE{std::max(1, width), std::max(1, metrics.height())};
}

RECT MapDialogUnits(const RECT& units, SIZE baseUnits) {
    auto scale = [](int value, int base, int divisor) {
        // Rounded to nearest, halves away from zero.
        const long long product = static_cast<long long>(value) * base;
        const long long half = divisor / 2;
        // With base width 6, x = 7 gives (42 + 2) / 4 = 11 and x = -7 gives -11. The negative
        // branch is needed because integer division cuts towards zero.
        return int(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
    };
    return RECT{scale(units.left, baseUnits.cx, 4), scale(units.top, baseUnits.cy, 8),
                scale(units.right, baseUnits.cx, 4), scale(units.bottom, baseUnits.cy, 8)};
}

}  // namespace ui
