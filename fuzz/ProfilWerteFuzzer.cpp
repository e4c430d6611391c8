// Values the program reads from its profile: arbitrary bytes as the profile
// file, read by the reader the first byte picks: the design view's grid
// settings ("GRID"), the design's guide lines ("Helplines", a count and the
// positions), the stored dock layout of the bars ("...-Summary", "...-Bar%d"),
// the main window's rectangle ("MainWindowSize"), a design window's
// rectangle ("ChildWindowSize") and a docking bar's sizes ("...-SCBar-%d").
// Besides not overflowing or reading past a text: a grid setting or dock
// layout stored again reads back the same, and the guide lines are no more
// than the numbers present.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/MainFrame.h"
#include "document/EditDoc.h"
#include "platform/core/Profile.h"
#include "platform/ui/bars/DockState.h"
#include "platform/ui/bars/SizingControlBar.h"
#include "views/edit/EditView.h"
#include "views/frame/EditFrame.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

constexpr const char* kLayout = "Controlbars";

// The numbers the text could hold at most: one per run of digits.
size_t ZahlenImText(const uint8_t* data, size_t size) {
    size_t zahlen = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] >= '0' && data[i] <= '9' && (i == 0 || data[i - 1] < '0' || data[i - 1] > '9')) {
            ++zahlen;
        }
    }
    return zahlen;
}

void PruefeRaster() {
    CRasterEinstellung raster;
    raster.Laden();
    if (raster.abstandX < 0 || raster.abstandY < 0) {
        return;  // the grid dialog refuses negative spacings
    }
    raster.Speichern();
    CRasterEinstellung wieder;
    wieder.Laden();
    Require(wieder.abstandX == raster.abstandX && wieder.abstandY == raster.abstandY &&
            wieder.sichtbar == raster.sichtbar && wieder.maschinenRaster == raster.maschinenRaster &&
            wieder.stil == raster.stil);
}

void PruefeHilfslinien(const uint8_t* data, size_t size) {
    static CEdit_Doc* doc = new CEdit_Doc;
    doc->LadeHilfslinien();
    const size_t zahlen = ZahlenImText(data, size);
    Require(doc->GetHorizontaleHilfslinien().size() <= zahlen &&
            doc->GetVertikaleHilfslinien().size() <= zahlen);
}

bool GleicheBar(const CControlBarInfo& a, const CControlBarInfo& b) {
    if (a.m_nBarID != b.m_nBarID || a.m_bVisible != b.m_bVisible || a.m_bFloating != b.m_bFloating ||
        a.m_pointPos != b.m_pointPos || a.m_nMRUWidth != b.m_nMRUWidth ||
        a.m_rectMRUDockPos != b.m_rectMRUDockPos || a.m_arrBarID.GetSize() != b.m_arrBarID.GetSize()) {
        return false;
    }
    for (INT_PTR i = 0; i < a.m_arrBarID.GetSize(); ++i) {
        if (a.m_arrBarID[i] != b.m_arrBarID[i]) {
            return false;
        }
    }
    return true;
}

void PruefeDockLayout() {
    CDockState layout;
    layout.LoadState(kLayout);
    layout.SaveState(kLayout);
    CDockState wieder;
    wieder.LoadState(kLayout);
    Require(wieder.m_arrBarInfo.GetSize() == layout.m_arrBarInfo.GetSize());
    for (INT_PTR i = 0; i < layout.m_arrBarInfo.GetSize(); ++i) {
        Require(GleicheBar(*static_cast<CControlBarInfo*>(layout.m_arrBarInfo[i]),
                           *static_cast<CControlBarInfo*>(wieder.m_arrBarInfo[i])));
    }
}

void PruefeFenster() {
    (void)LeseFensterRechteck(GetProfileString("Einstellungen", "MainWindowSize", "50 50 590 430"));
    CEditFrame frame;
    CREATESTRUCT cs{};
    frame.PreCreateWindow(cs);
}

void PruefeBalken() {
    CSizingControlBar bar;
    bar.LoadState(kLayout);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string profil =
        (std::filesystem::temp_directory_path() / ("quillet_fuzz_profilwerte_" + std::to_string(::getpid()) + ".ini"))
            .string();
    if (size == 0) {
        return 0;
    }
    {
        std::ofstream aus(profil, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    }
    SetProgramProfileName(profil.c_str());
    switch (data[0] % 5) {
        case 0:
            PruefeRaster();
            break;
        case 1:
            PruefeHilfslinien(data + 1, size - 1);
            break;
        case 2:
            PruefeDockLayout();
            break;
        case 3:
            PruefeFenster();
            break;
        default:
            PruefeBalken();
            break;
    }
    SetProgramProfileName(nullptr);
    return 0;
}
