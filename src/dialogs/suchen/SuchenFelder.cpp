/*
 * Holds the steps shared by the dialogs as free functions that get the window or exchange object
 * passed in and keep no state of their own. The position functions read and write the same
 * section, so dialogs stay apart only through the key they pass.
 */
#include "dialogs/suchen/SuchenFelder.h"

#include <string>

#include "controls/FensterImBereich.h"
#include "dialogs/suchen/FunktionsListe.h"
#include "dialogs/suchen/SuchenResources.h"
#include "platform/core/Profile.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace {

constexpr char kSektion[] = "Suchen";
constexpr char kVorgabePosition[] = "100 100";

void GibFrei(CWnd& dialog, int id, bool an) {
    // The block limit dialog has no stitch-number edit, so a missing control is a normal case and
    // is skipped.
    if (CWnd* item = dialog.GetDlgItem(id)) {
        item->EnableWindow(an ? TRUE : FALSE);
    }
}

}  // namespace

void TauscheLaengen(CDataExchange* pDX, double& minimum, double& maximum) {
    DDX_Text(pDX, IDC_SU_MIN_LAENGE, minimum);
    // Each check directly follows its own exchange, because a failed check returns the focus to
    // the control exchanged last.
    DDV_MinMaxDouble(pDX, minimum, 0.0, kMaxLaengeMm);
    DDX_Text(pDX, IDC_SU_MAX_LAENGE, maximum);
    DDV_MinMaxDouble(pDX, maximum, 0.0, kMaxLaengeMm);
}

void GibKriteriumFrei(CWnd& dialog, bool laengen, bool nummer, bool liste) {
    GibFrei(dialog, IDC_SU_MIN_LAENGE, laengen);
    GibFrei(dialog, IDC_SU_MAX_LAENGE, laengen);
    GibFrei(dialog, IDC_SU_NUMMER, nummer);
    GibFrei(dialog, IDC_FUNKTIONSLISTE, liste);
}

void PlatziereAusProfil(CWnd& dialog, const char* key) {
    const std::string text = GetProfileString(kSektion, key, kVorgabePosition);
    const CPoint position = LiesPositionsText(text.c_str());
    PlatziereImBereich(dialog, position.x, position.y, Arbeitsbereich());
}

void SchreibePosition(CWnd& dialog, const char* key) {
    CRect fenster;
    dialog.GetWindowRect(&fenster);
    // Screen coordinates: a window at left 120 and top 80 is stored as "120 80", the same form as
    // the default.
    const std::string text = std::to_string(fenster.left) + " " + std::to_string(fenster.top);
    WriteProfileString(kSektion, key, text.c_str());
}

double MmAusZehntel(int32_t zehntel) {
    // For example, 25 becomes 2.5 mm.
    return zehntel * 0.1;
}
