// The text bar's font, template, alignment, size, slant, thickening and
// satin items: each command changes the selected letters through the text
// controller (one undo step), each update shows their common value.

#include <cmath>

#include "bars/textbar/TextParaBar.h"
#include "controls/ParaEditBox.h"
#include "dialogs/textvorlage/TextVorlagenKatalog.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/StringList.h"
#include "platform/ui/app/CmdUI.h"
#include "views/ActiveView.h"
#include "views/basis/VuqView.h"

namespace {

// The third check state of a command button, beside 0 for off and 1 for on. The updates below pass
// it where there is no single value to show.
constexpr int kTextIndeterminate = 2;

// The kind code without the protection and double-byte bits.
int TextSchriftGrundart(const CTextController& controller) {
    // The result is compared with plain kind constants such as kSchriftVFont; with the extra bits
    // left in, a protected font would match none of them.
    return controller.GetSchrift().m_nArt & kSchriftArtMaske;
}

// Decides whether the satin button is enabled. kSchriftPFont is left out, although VerdickungsArt
// puts it in the same group as these two kinds.
bool TextIstKonturSchrift(const CTextController& controller) {
    const int art = TextSchriftGrundart(controller);
    return art == kSchriftTFont || art == kSchriftRFont;
}

}  // namespace

// ---- font and template

void CTextParaBar::OnSchrift() {
    // Each command and update here asks for the target again, because the active view can change
    // between two calls. Testing textModus alone before using the controller relies on Ziel()
    // setting the flag only together with a controller.
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus) {
        return;
    }
    CString name;
    m_Schrift.GetFontName(m_Schrift.GetCurSel(), name);
    ziel.controller->SetSchriftName(name);
    SetFocusToActiveView();
}

void CTextParaBar::OnUpdateSchrift(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus ? TRUE : FALSE);
    // While the list is open its selection belongs to the user; setting it here would move the
    // highlight away during the choice.
    if (ziel.controller == nullptr || m_Schrift.m_hWnd == nullptr || m_Schrift.GetDroppedState()) {
        return;
    }
    CString name;
    if (ziel.controller->GetSchriftName(name)) {
        const int index = m_Schrift.FindFont(name);
        // Updates come again and again, so the selection is set only when it differs from the one
        // shown.
        if (index != m_Schrift.GetCurSel()) {
            m_Schrift.SetCurSel(index);
        }
    } else if (m_Schrift.GetCurSel() >= 0) {
        // Letters in different fonts have no common name, so the box is left without a selection.
        // The test above keeps this from being repeated once it is empty.
        m_Schrift.SetCurSel(-1);
    }
    m_Schrift.SetPreviewSample(ziel.controller->GetSelectionText());
}

void CTextParaBar::OnVorlage() {
    const TextBarZiel ziel = Ziel();
    // GetCurSel gives -1 when nothing is selected, and then there is no name to read.
    const int index = m_Vorlage.GetCurSel();
    if (!ziel.textModus || index < 0) {
        return;
    }
    CString name;
    m_Vorlage.GetLBText(index, name);
    SetTextvorlage(*ziel.controller, name);
    SetFocusToActiveView();
}

void CTextParaBar::OnUpdateVorlage(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus ? TRUE : FALSE);
    if (m_Vorlage.m_hWnd == nullptr || m_Vorlage.GetDroppedState()) {
        return;
    }
    // The list is refilled when the catalogue has changed or the box is still empty. Resetting the
    // mark afterwards gives one refill for each change instead of one for each update.
    if (IsTextVorlagenGeaendert() || m_Vorlage.GetCount() == 0) {
        CStringList namen;
        GetTextVorlagenNamen(namen);
        m_Vorlage.FillFromList(namen);
        ResetTextVorlagenGeaendert();
    }
    CString name;
    // No controller, differing templates, an empty name and a name missing from the list all end
    // as -1. That is also what GetCurSel returns without a selection, so the comparison below
    // covers these cases too.
    const int index =
        ziel.controller != nullptr && ziel.controller->GetVorlagenName(name) && !name.IsEmpty()
            ? m_Vorlage.FindStringExact(-1, name)
            : -1;
    if (index != m_Vorlage.GetCurSel()) {
        m_Vorlage.SetCurSel(index);
    }
}

// ---- alignment

void CTextParaBar::OnAusrichtung(UINT nID) {
    const TextBarZiel ziel = Ziel();
    if (ziel.textModus) {
        // The command id itself serves as the alignment value; OnUpdateAusrichtung compares the
        // common value with the button's id in the same way.
        ziel.controller->SetAusrichtung(int(nID));
    }
}

void CTextParaBar::OnUpdateAusrichtung(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    bool enable = ziel.textModus;
    // The vertical button has two more conditions. The order of the tests matters: the controller
    // is not touched unless textModus has already held.
    if (pCmdUI->m_nID == kBefehlVertikal) {
        enable = enable && GetActiveEditView() != nullptr && !ziel.controller->IsOnHelpline();
    }
    pCmdUI->Enable(enable ? TRUE : FALSE);
    int command = 0;
    if (ziel.controller == nullptr) {
        pCmdUI->SetCheck(0);
    } else if (ziel.controller->GetAusrichtung(command)) {
        pCmdUI->SetCheck(command == int(pCmdUI->m_nID) ? 1 : 0);
    } else {
        pCmdUI->SetCheck(kTextIndeterminate);
    }
}

// ---- size, slant, thickening

void CTextParaBar::OnGroesse() {
    const TextBarZiel ziel = Ziel();
    double mm = 0.0;
    // An empty box leaves the size of the letters as it is.
    if (ziel.textModus && BoxWert(32913, mm)) {
        ziel.controller->SetGroesse(mm);
    }
}

void CTextParaBar::OnUpdateGroesse(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus ? TRUE : FALSE);
    if (ziel.controller == nullptr) {
        return;
    }
    double mm = 0.0;
    CString text;
    // If the letters differ in size, text stays empty and the box is blanked.
    if (ziel.controller->GetGroesse(mm)) {
        GetEditBox(32913)->FormatValue(mm, text);
    }
    ZeigeText(32913, text);
}

void CTextParaBar::OnKursiv() {
    const TextBarZiel ziel = Ziel();
    double degrees = 0.0;
    if (ziel.textModus && BoxWert(32915, degrees)) {
        // The slant is kept in whole degrees and the fraction is cut off: 12.7 becomes 12 and
        // -12.7 becomes -12.
        ziel.controller->SetKursiv(int(degrees));
    }
}

void CTextParaBar::OnUpdateKursiv(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus ? TRUE : FALSE);
    if (ziel.controller == nullptr) {
        return;
    }
    int degrees = 0;
    CString text;
    if (ziel.controller->GetKursiv(degrees)) {
        text.Format("%d", degrees);
    }
    ZeigeText(32915, text);
}

// The result selects the unit in which the thickening is read, shown and reset. For 0 the box is
// disabled and OnVerdickung changes nothing.
int CTextParaBar::VerdickungsArt(const CTextController& controller) {
    switch (TextSchriftGrundart(controller)) {
    case kSchriftVFont:
        return 1;
    case kSchriftPFont:
    case kSchriftTFont:
    case kSchriftRFont:
        return 2;
    default:
        return 0;
    }
}

void CTextParaBar::StelleVerdickungEin(int art) {
    CParaEditBox* box = GetEditBox(32914);
    // The box is set up again only when the kind changes. m_nVerdickungsArt starts at -1, which is
    // no kind, so the first call gets through.
    if (box == nullptr || art == m_nVerdickungsArt) {
        return;
    }
    if (art == 2) {
        // Millimetres, a tenth of a millimetre the step.
        box->SetParams(1, 1, -10.0, 10.0, FALSE, TRUE);
    } else {
        // Kinds 0 and 1 share this setting.
        box->SetParams(3, 0, 20, 200, FALSE, FALSE);
    }
    m_nVerdickungsArt = art;
}

void CTextParaBar::OnVerdickung() {
    const TextBarZiel ziel = Ziel();
    double value = 0.0;
    if (!ziel.textModus || !BoxWert(32914, value)) {
        return;
    }
    switch (VerdickungsArt(*ziel.controller)) {
    case 1:
        ziel.controller->SetVerdickung(int(value));
        break;
    case 2:
        // The controller takes tenths of a millimetre: 1.2 becomes 12, and 1.25 is cut to 12 as
        // well. OnUpdateVerdickung multiplies by 0.1 for the way back.
        ziel.controller->SetVerdickung(int(std::trunc(value * 10.0)));
        break;
    default:
        break;
    }
}

void CTextParaBar::OnUpdateVerdickung(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int art = VerdickungsArt(*ziel.controller);
    // While the user types, neither the box's limits nor its text may change; only the enabled
    // state is still updated.
    if (!HatFokus(32914)) {
        StelleVerdickungEin(art);
        int value = 0;
        CString text;
        if (ziel.controller->GetVerdickung(value)) {
            if (art == 2) {
                GetEditBox(32914)->FormatValue(value * 0.1, text);
            } else {
                text.Format("%d", value);
            }
        }
        ZeigeText(32914, text);
    }
    pCmdUI->Enable(art != 0 ? TRUE : FALSE);
}

void CTextParaBar::OnStandardVerdickung() {
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus) {
        return;
    }
    SetFocusToActiveView();
    // The neutral value depends on the unit: 0 for the millimetre kinds, 100 otherwise.
    // OnUpdateStandardVerdickung checks the button against the same pair.
    ziel.controller->SetVerdickung(VerdickungsArt(*ziel.controller) == 2 ? 0 : 100);
}

void CTextParaBar::OnUpdateStandardVerdickung(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    // Without a controller art is 0, and the test of art below then keeps GetVerdickung from being
    // called through a null pointer.
    const int art = ziel.controller != nullptr ? VerdickungsArt(*ziel.controller) : 0;
    pCmdUI->Enable(ziel.textModus && art != 0 ? TRUE : FALSE);
    int value = 0;
    const bool gemeinsam = art != 0 && ziel.controller->GetVerdickung(value);
    pCmdUI->SetCheck(gemeinsam && value == (art == 2 ? 0 : 100) ? 1 : 0);
}

void CTextParaBar::OnStandardLage() {
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus) {
        return;
    }
    SetFocusToActiveView();
    // The standard slant comes from the font, so it need not be the same number for two fonts.
    ziel.controller->SetKursiv(ziel.controller->GetSchrift().GetStandardLage());
}

void CTextParaBar::OnUpdateStandardLage(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus ? TRUE : FALSE);
    int degrees = 0;
    const bool marked = ziel.controller != nullptr && ziel.controller->GetKursiv(degrees) &&
                        degrees == ziel.controller->GetSchrift().GetStandardLage();
    pCmdUI->SetCheck(marked ? 1 : 0);
}

// ---- satin

void CTextParaBar::OnPlattstich() {
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus) {
        return;
    }
    BYTE satin = 0;
    ziel.controller->GetPlattstich(satin);
    ziel.controller->SetPlattstich(satin != 0 ? 0 : 1);
}

void CTextParaBar::OnUpdatePlattstich(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus && TextIstKonturSchrift(*ziel.controller) ? TRUE : FALSE);
    BYTE satin = 0;
    if (ziel.controller != nullptr && ziel.controller->GetPlattstich(satin)) {
        // The picture carries the state, 26 for satin and 25 for none, so the check is cleared.
        // The indeterminate check stands for letters that differ, or for no controller.
        SetButtonImage(32849, satin != 0 ? 26 : 25);
        pCmdUI->SetCheck(0);
    } else {
        pCmdUI->SetCheck(kTextIndeterminate);
    }
}
