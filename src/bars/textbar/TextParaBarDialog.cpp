// The text bar's "Parameter" button and the notices of the text parameter
// dialog: spacings in percent and millimetres, angles, tie-off and trim
// distances, transition, and the fill and border parameter sheets behind
// "Erweitert".

#include <cmath>

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/textbar/TextParaBar.h"
#include "controls/ParaEditBox.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextController.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "views/basis/VuqView.h"

namespace {

// The caption of the parameter sheets.
constexpr UINT kDialogSheetTitel = 33254;
// The element kinds the sheet shows its pages for.
constexpr int kDialogArtStandard = 0;
// Passed to the sheet when the letters share no font, or share an outline font but differ in satin
// or border kind.
constexpr int kDialogArtGemischt = 4;

bool DialogIstKonturSchrift(const CTextController& controller) {
    // The mask takes off the additional bits of the kind code, which would otherwise make both
    // comparisons fail.
    const int art = controller.GetSchrift().m_nArt & kSchriftArtMaske;
    return art == kSchriftTFont || art == kSchriftRFont;
}

}  // namespace

void CTextParaBar::OnParameter() {
    const TextBarZiel ziel = Ziel();
    // The dialog window may not exist yet, so its handle is tested before any call that needs a
    // window.
    if (!ziel.textModus || m_Dialog.m_hWnd == nullptr) {
        return;
    }
    if (m_Dialog.IsWindowVisible()) {
        m_Dialog.ShowWindow(SW_HIDE);
    } else {
        // The fields are filled before the window appears, so it does not come up with the values
        // of an earlier selection.
        m_Dialog.RefreshAlle(*ziel.controller);
        m_Dialog.ShowWindow(SW_SHOW);
    }
}

void CTextParaBar::OnUpdateParameter(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus ? TRUE : FALSE);
    if (m_Dialog.m_hWnd == nullptr) {
        pCmdUI->SetCheck(0);
        return;
    }
    // The dialog is modeless and would stay open after a change of tool. This update hides it as
    // soon as the text tool is no longer current.
    if (!ziel.textModus && m_Dialog.IsWindowVisible()) {
        m_Dialog.ShowWindow(SW_HIDE);
    }
    if (ziel.controller != nullptr && m_Dialog.IsWindowVisible()) {
        // Refreshing with each update while the dialog is visible lets it follow the selection
        // without a notice of its own.
        m_Dialog.RefreshAlle(*ziel.controller);
    }
    pCmdUI->SetCheck(m_Dialog.IsWindowVisible() ? 1 : 0);
}

namespace {

// A field of the dialog as a number; false when it is empty.
bool DialogWert(const CTextParaDialog& dialog, UINT id, double& value) {
    // Blanks around the number are dropped first, so a field holding nothing but blanks counts as
    // empty. In that case value is left untouched.
    CString text;
    dialog.GetDlgItemText(int(id), text);
    text.Trim();
    if (text.IsEmpty()) {
        return false;
    }
    value = ParaEditAtof(text);
    return true;
}

}  // namespace

// Sets a spacing from its percent field and then rewrites the millimetre field to match. The
// controller is used without a test because OnDialogFeld has checked textModus before calling.
void CTextParaBar::AbstandProzent(UINT prozentId, UINT mmId, bool (CTextController::*setze)(int)) {
    const TextBarZiel ziel = Ziel();
    double percent = 0.0;
    if (!DialogWert(m_Dialog, prozentId, percent)) {
        return;
    }
    (ziel.controller->*setze)(int(percent));
    double size = 0.0;
    // The percentage refers to the letter size: 20 percent at 15 mm shows 3.0. Letters of
    // different sizes have no single millimetre value, so that field then keeps its text.
    if (ziel.controller->GetGroesse(size)) {
        CString text;
        text.Format("%.1f", int(percent) * size * 0.01);
        m_Dialog.SetDlgItemText(int(mmId), text);
    }
}

// The reverse way: the spacing is stored in percent, so millimetres can be converted only when the
// letters share a size. Otherwise nothing is changed.
void CTextParaBar::AbstandMm(UINT prozentId, UINT mmId, bool (CTextController::*setze)(int)) {
    const TextBarZiel ziel = Ziel();
    double mm = 0.0;
    double size = 0.0;
    // The last test also keeps the division below from running with a size of zero.
    if (!DialogWert(m_Dialog, mmId, mm) || !ziel.controller->GetGroesse(size) || size <= 0.0) {
        return;
    }
    // Rounded to the nearest whole percent: 2.5 mm at a size of 12 mm is 20.83 and becomes 21. The
    // millimetre field keeps the 2.5 that was typed, although 21 percent is 2.52 mm.
    const int percent = int(std::lround(mm * 100.0 / size));
    (ziel.controller->*setze)(percent);
    CString text;
    text.Format("%d", percent);
    m_Dialog.SetDlgItemText(int(prozentId), text);
}

void CTextParaBar::OnDialogFeld(UINT nID) {
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus || m_Dialog.m_hWnd == nullptr) {
        return;
    }
    CTextController& c = *ziel.controller;
    double value = 0.0;
    switch (nID) {
    case IDC_TP_BREITE:
        if (DialogWert(m_Dialog, nID, value)) {
            c.SetBreite(int(value));
        }
        break;
    // Each spacing has two fields that call the same setter. The helpers take the percent id first
    // and the millimetre id second, so nID changes its place between the two cases of a pair.
    case IDC_TP_ZEICHENABSTAND: AbstandProzent(nID, IDC_TP_ZEICHENABSTAND_MM, &CTextController::SetZeichenabstand); break;
    case IDC_TP_ZEICHENABSTAND_MM: AbstandMm(IDC_TP_ZEICHENABSTAND, nID, &CTextController::SetZeichenabstand); break;
    case IDC_TP_WORTABSTAND: AbstandProzent(nID, IDC_TP_WORTABSTAND_MM, &CTextController::SetWortabstand); break;
    case IDC_TP_WORTABSTAND_MM: AbstandMm(IDC_TP_WORTABSTAND, nID, &CTextController::SetWortabstand); break;
    case IDC_TP_ZEILENABSTAND: AbstandProzent(nID, IDC_TP_ZEILENABSTAND_MM, &CTextController::SetZeilenabstand); break;
    case IDC_TP_ZEILENABSTAND_MM: AbstandMm(IDC_TP_ZEILENABSTAND, nID, &CTextController::SetZeilenabstand); break;
    case IDC_TP_SPALTENABSTAND: AbstandProzent(nID, IDC_TP_SPALTENABSTAND_MM, &CTextController::SetSpaltenabstand); break;
    case IDC_TP_SPALTENABSTAND_MM: AbstandMm(IDC_TP_SPALTENABSTAND, nID, &CTextController::SetSpaltenabstand); break;
    case IDC_TP_DREHWINKEL:
        if (DialogWert(m_Dialog, nID, value)) {
            c.SetDrehwinkel(int(value));
        }
        break;
    case IDC_TP_STICHLAGE:
        if (DialogWert(m_Dialog, nID, value)) {
            c.SetStichlage(int(value));
        }
        break;
    case IDC_TP_VERSTECHEN_AB:
        if (DialogWert(m_Dialog, nID, value)) {
            // The distance is passed in tenths of a millimetre and cut, not rounded: 1.25 becomes
            // 12. The trim distance below is treated alike.
            c.SetVerstechenAb(int(std::trunc(value * 10.0)));
        }
        break;
    case IDC_TP_FADENSCHNEIDEN_AB:
        if (DialogWert(m_Dialog, nID, value)) {
            c.SetFadenschneidenAb(int(std::trunc(value * 10.0)));
        }
        break;
    case IDC_TP_VERSTECHTYP:
    case IDC_TP_UEBERGANG: {
        auto* combo = dynamic_cast<CComboBox*>(m_Dialog.GetDlgItem(int(nID)));
        // A missing control and a list without a selection both give -1, and neither may reach the
        // setters as an index.
        const int index = combo != nullptr ? combo->GetCurSel() : -1;
        if (index >= 0) {
            if (nID == IDC_TP_VERSTECHTYP) {
                c.SetVerstechTyp(index);
            } else {
                c.SetUebergang(index);
            }
        }
        break;
    }
    case IDC_TP_EINSTICH: {
        const UINT state = m_Dialog.IsDlgButtonChecked(IDC_TP_EINSTICH);
        // The indeterminate state stands for no choice, so the letters keep their own settings.
        if (state != BST_INDETERMINATE) {
            c.SetEinstichImUebergang(state == BST_CHECKED ? 1 : 0);
        }
        break;
    }
    default:
        // The pages' own fields: the dialog keeps them.
        break;
    }
}

void CTextParaBar::OnDialogKnopf(UINT nID) {
    // The three check buttons apply together: "Rand" and "Running" choose
    // the letters' pair mode, a satin border letter or an outline letter
    // made beside each alphabet letter; "Füllung" applies what they show.
    if (nID != IDC_TP_FUELLUNG && nID != IDC_TP_RAND && nID != IDC_TP_RUNNING) {
        return;
    }
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus || m_Dialog.m_hWnd == nullptr) {
        return;
    }
    const auto gemischt = [&](int id) { return m_Dialog.IsDlgButtonChecked(id) == BST_INDETERMINATE; };
    // The mixed state the letters showed is no choice: a click on it, or on
    // "Füllung" while either border button shows it, keeps the letters'
    // different kinds.
    if (gemischt(int(nID)) ||
        (nID == IDC_TP_FUELLUNG && (gemischt(IDC_TP_RAND) || gemischt(IDC_TP_RUNNING)))) {
        return;
    }
    const auto an = [&](int id) { return m_Dialog.IsDlgButtonChecked(id) == BST_CHECKED; };
    BYTE kind = 0;
    kind |= an(IDC_TP_RAND) ? BYTE(kBuchstabeZweitFuellung) : BYTE(0);
    kind |= an(IDC_TP_RUNNING) ? BYTE(kBuchstabeZweitUmriss) : BYTE(0);
    // With neither border button checked, kind is 0. The refresh that follows shows what the
    // letters have after the change, which need not be what was clicked.
    ziel.controller->SetRandart(kind);
    m_Dialog.RefreshAlle(*ziel.controller);
}

void CTextParaBar::OnDialogSeite(UINT) {
    const TextBarZiel ziel = Ziel();
    if (ziel.controller != nullptr && m_Dialog.m_hWnd != nullptr) {
        m_Dialog.RefreshAlle(*ziel.controller);
    }
}

void CTextParaBar::OnFuellungErweitert() {
    Erweitert(0);
}

void CTextParaBar::OnRandErweitert() {
    Erweitert(1);
}

// Edits a copy of the fill parameters (0) or border parameters (1) in a modal sheet and applies it
// on OK. The element kind worked out first tells the sheet which pages to show.
void CTextParaBar::Erweitert(int which) {
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus) {
        return;
    }
    CTextController& c = *ziel.controller;
    CString name;
    int art = kDialogArtGemischt;
    if (c.GetSchriftName(name)) {
        // Fonts other than the two outline kinds get the standard pages for fill and border alike,
        // without a look at satin or border kind.
        if (!DialogIstKonturSchrift(c)) {
            art = kDialogArtStandard;
        } else if (which == 0) {
            BYTE satin = 0;
            // Satin letters give 2, letters without satin 1. If they differ, the mixed kind is
            // used.
            art = c.GetPlattstich(satin) ? (satin != 0 ? 2 : 1) : kDialogArtGemischt;
        } else {
            BYTE rand = 0;
            if (!c.GetRandart(rand)) {
                art = kDialogArtGemischt;
            } else if (rand == 4) {
                art = 2;
            } else if (rand == 8) {
                art = 3;
            } else {
                // A letter without a border has no border parameters.
                return;
            }
        }
    }
    c.PrepareParaSaetze();
    // The copy is taken after PrepareParaSaetze, so it includes whatever that call sets up. The
    // sheet works on the copy, and Cancel drops it without touching the letters.
    CParaSatz kopie(which == 0 ? c.GetFuellSatz() : c.GetRandSatz());
    uint16_t runMin = 0;
    uint16_t runMax = 0;
    // The run limits are noted before editing, since afterwards the copy no longer tells whether
    // the user changed them.
    kopie.GetRunMinMax(runMin, runMax);
    CFlaechenParaDlg dlg(kDialogSheetTitel, ziel.view);
    dlg.SetParaSatz(&kopie);
    dlg.SetAlleSeiten(true);
    dlg.SetElementArt(art);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    if (which == 0) {
        uint16_t neuMin = 0;
        uint16_t neuMax = 0;
        kopie.GetRunMinMax(neuMin, neuMax);
        // UpdateRunVerkuerzung is called only after a change to one of the limits. It has to come
        // before ApplyParaSatz, or the letters would get the copy without it.
        if (neuMin != runMin || neuMax != runMax) {
            kopie.UpdateRunVerkuerzung();
        }
    }
    c.ApplyParaSatz(kopie, which);
}
