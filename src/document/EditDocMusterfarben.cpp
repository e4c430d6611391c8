// The design-colours command: the colour dialog of the display library edits
// the printer standard table, so the design's colours are lent to that table
// for the time of the dialog and the user's own table is put aside under
// "PrinterStandardColors.bak". Every step is one rename or one whole-file
// replacement, and a table left aside by a crash is put back before the next
// lending and when the program starts.

#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "document/FarbVorgaben.h"
#include "platform/core/File.h"
#include "platform/ui/app/WinApp.h"

namespace {

constexpr char kDruckerfarben[] = "PrinterStandardColors.ini";
constexpr char kDruckerfarbenBeiseite[] = "PrinterStandardColors.bak";
// The printer kind of the colour tables.
constexpr short kDruckerArt = 0;

std::filesystem::path Datendatei(const char* name) {
    const CString pfad = JoinPfad(GetPfad(kPfadProgramm), name);
    return pfad.IsEmpty() ? std::filesystem::path()
                          : std::filesystem::path(ResolveWindowsPath(std::string(pfad)));
}

// The put-aside table, when there is one, replaces whatever stands in its
// place in one rename.
void LegeBeiseiteZurueck() {
    const std::filesystem::path beiseite = Datendatei(kDruckerfarbenBeiseite);
    std::error_code fehler;
    if (!beiseite.empty() && std::filesystem::is_regular_file(beiseite, fehler)) {
        std::filesystem::rename(beiseite, Datendatei(kDruckerfarben), fehler);
    }
}

}  // namespace

void CEdit_Doc::StelleDruckerfarbenWiederHer() {
    LegeBeiseiteZurueck();
}

void CEdit_Doc::OnMusterfarben() {
    const std::filesystem::path tabelle = Datendatei(kDruckerfarben);
    if (tabelle.empty()) {
        return;
    }
    // A table left aside earlier is the user's: it goes back first, so that
    // the rename below never puts the design's colours aside instead.
    LegeBeiseiteZurueck();
    std::error_code fehler;
    const bool hatteTabelle = std::filesystem::is_regular_file(tabelle, fehler);
    if (hatteTabelle) {
        std::filesystem::rename(tabelle, Datendatei(kDruckerfarbenBeiseite), fehler);
        if (fehler) {
            return;  // the user's table stays where it is, untouched
        }
    }

    CFarbVorgaben& vorgaben = GetFarbVorgaben();
    vorgaben.SaveFarbDefaultEx(m_KopfFarbe.data(), m_KopfFarbeEx.data(), kDruckerArt);
    if (vorgaben.Farbauswahl(nullptr, nullptr, unsigned(vorgaben.GetSprache()), AfxGetMainWnd()) != 0) {
        std::array<BYTE, kKopfFarbeGroesse> farbe{};
        std::array<BYTE, kKopfFarbeExGroesse> farbeEx{};
        if (vorgaben.LoadFarbDefaultEx(farbe.data(), farbeEx.data(), kDruckerArt) != 0 &&
            (farbe != m_KopfFarbe || farbeEx != m_KopfFarbeEx)) {
            SetModifiedFlag(TRUE);
            m_KopfFarbe = farbe;
            m_KopfFarbeEx = farbeEx;
            BaueFarbtabelle();
            UpdateAllViews(nullptr, kHinweisAlles);
        }
    }

    if (hatteTabelle) {
        LegeBeiseiteZurueck();
    } else {
        std::filesystem::remove(tabelle, fehler);
    }
    if (!vorgaben.UseStandardfarben()) {
        vorgaben.AktualisiereFarbanzeige();
    }
}
