// The tool registry: one slot per tool command, filled from one table in
// the program's order, so that which tools exist does not depend on the
// order in which static objects of several files are constructed.
#include <array>

#include "views/tools/BSModus.h"
#include "views/tools/BSModusStichdaten.h"
#include "views/tools/BSModusAlphabet.h"
#include "views/tools/BSModusBaustein.h"
#include "views/tools/BSModusLaengeMessen.h"
#include "views/tools/BSModusVektorisieren.h"
#include "views/tools/BSModusLinieVerwenden.h"
#include "views/tools/BSModusZeichnung.h"
#include "views/tools/BSModusText.h"

namespace {

BSModus* StandardWerkzeug() {
    static BSModus standard(0);
    return &standard;
}

BSModus* BausteinWerkzeug() {
    static BSModusBaustein baustein;
    return &baustein;
}

BSModus* ZeichnungsWerkzeug() {
    static BSModusZeichnung zeichnung;
    return &zeichnung;
}

BSModus* AlphabetWerkzeug() {
    static BSModusAlphabet alphabet;
    return &alphabet;
}

BSModus* AlphabetBildWerkzeug() {
    static BSModusAlphabetBilder bilder;
    return &bilder;
}

BSModus* LaengenWerkzeug() {
    static BSModusLaengeMessen messen;
    return &messen;
}

BSModus* VektorisierWerkzeug() {
    static BSModusVektorisieren vektorisieren;
    return &vektorisieren;
}

BSModus* LinienWerkzeug() {
    static BSModusLinieVerwenden verwenden;
    return &verwenden;
}

struct WerkzeugEintrag {
    int cmdId;
    // Makes (once) and answers the tool; null until the tool is built.
    BSModus* (*werkzeug)();
};

// Default tool, block editing, monogram text, reference points, stitch
// data, zoom box, drawing lines, length measuring, vectorising, drawing
// line as punch line, alphabet editing, alphabet pictures.
constexpr WerkzeugEintrag kWerkzeuge[] = {
    {0, &StandardWerkzeug},
    {32835, &BausteinWerkzeug},
    {32838, &TextWerkzeug},
    {32837, &KoordinatenWerkzeug},
    {32836, &StichdatenWerkzeug},
    {32828, nullptr},
    {32989, &ZeichnungsWerkzeug},
    {33040, &LaengenWerkzeug},
    {33073, &VektorisierWerkzeug},
    {33113, &LinienWerkzeug},
    {33202, &AlphabetWerkzeug},
    {33265, &AlphabetBildWerkzeug},
};
constexpr int kAnzahl = int(std::size(kWerkzeuge));

struct Liste {
    std::array<BSModus*, kAnzahl> slots{};
    Liste() { Fuelle(); }
    void Fuelle() {
        for (int i = 0; i < kAnzahl; ++i) {
            slots[i] = kWerkzeuge[i].werkzeug != nullptr ? kWerkzeuge[i].werkzeug() : nullptr;
        }
    }
};

Liste& DieListe() {
    static Liste liste;
    return liste;
}

int SlotVon(int cmdId) {
    for (int i = 0; i < kAnzahl; ++i) {
        if (kWerkzeuge[i].cmdId == cmdId) {
            return i;
        }
    }
    return -1;
}

CMausWerkzeug* WerkzeugFuer(int cmdId) {
    return BSModus::GetTool(cmdId);
}

// The design views find their tools through the registry from the start.
const bool g_bLookupInstalliert = [] {
    SetMausWerkzeugLookup(WerkzeugFuer);
    return true;
}();

}  // namespace

BSModus* BSModus::GetTool(int cmdId) {
    for (BSModus* tool : DieListe().slots) {
        if (tool != nullptr && tool->GetCmdId() == cmdId) {
            return tool;
        }
    }
    return StandardWerkzeug();
}

const int* BSModus::GetToolIds(int* count) {
    static const std::array<int, kAnzahl> ids = [] {
        std::array<int, kAnzahl> a{};
        for (int i = 0; i < kAnzahl; ++i) {
            a[i] = kWerkzeuge[i].cmdId;
        }
        return a;
    }();
    *count = kAnzahl;
    return ids.data();
}

BOOL BSModus::RegisterTool(BSModus* tool) {
    const int slot = tool == nullptr ? -1 : SlotVon(tool->GetCmdId());
    if (slot < 0 || DieListe().slots[slot] != nullptr) {
        return FALSE;
    }
    DieListe().slots[slot] = tool;
    return TRUE;
}

void BSModus::ResetToolRegistry() {
    DieListe().Fuelle();
}
