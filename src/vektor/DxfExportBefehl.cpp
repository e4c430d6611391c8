/*
 * Asks for a target file, then hands the block list to WriteDXF. The chosen folder is stored
 * before the write, so the next call starts there whatever the write does.
 */
#include "vektor/DxfExportBefehl.h"

#include <string>

#include "platform/core/Profile.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "vektor/WriteDXF.h"

namespace {

constexpr const char* kSektion = "Export_Files";
constexpr const char* kOrdner = "Path";

}  // namespace

bool ZeichnungAlsDxfExportieren(CObList* blocks, CWnd* parent) {
    const std::string ordner = GetProfileString(kSektion, kOrdner, "");
    CFileDialog dlg(FALSE, "dxf", nullptr,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                        OFN_NOREADONLYRETURN,
                    "DXF (*.dxf)|*.dxf||", parent);
    dlg.m_ofn.lpstrInitialDir = ordner.empty() ? nullptr : ordner.c_str();
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    CString pfad = dlg.GetPathName();
    CString endung = dlg.GetFileExt();
    endung.MakeLower();
    // Compared in lower case: "PLAN.DXF" stays as it is, "plan.txt" becomes "plan.txt.dxf".
    if (endung != "dxf") {
        pfad += ".dxf";
    }
    const std::string name(pfad);
    const size_t trenner = name.find_last_of("/\\");
    // A name without a separator leaves the stored folder as it was.
    if (trenner != std::string::npos) {
        WriteProfileString(kSektion, kOrdner, name.substr(0, trenner).c_str());
    }
    WriteDXF(blocks, pfad);
    return true;
}
