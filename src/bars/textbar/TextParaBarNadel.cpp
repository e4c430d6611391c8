// The text bar's needle and repeat-pattern items, stop and trim at the
// caret, the maximum text length, and the division and underlay flyouts.

#include <iterator>

#include "bars/FlyoutToolBar.h"
#include "bars/textbar/TextParaBar.h"
#include "controls/ParaEditBox.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "dialogs/rapport/RapportVerzeichnisDlg.h"
#include "document/EditDoc.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/WinApp.h"
#include "views/ActiveView.h"
#include "views/basis/VuqView.h"

namespace {

// The check state for letters whose values differ, beside 0 for off and 1 for on.
constexpr int kNadelIndeterminate = 2;

// The three division tables are read by the same index, so an entry must be added or moved in all
// of them. Command 32920, for example, is the third item and has image 13 and kind 5. The images
// must also agree with TextTeilungsBild.
constexpr UINT kNadelTeilungIds[] = {32873, 32874, 32920, 32875, 32876, 32877};
constexpr int kNadelTeilungBilder[] = {11, 12, 13, 14, 15, 16};
constexpr int kNadelTeilungArten[] = {0, 1, 5, 2, 3, 4};

// These tables run in parallel too. Command 33122 sets the flags 0x28 and has image 28. Commands
// and images must match those TextUnterlegerFuer returns, or the flyout would mark a different
// item from the one chosen.
constexpr UINT kNadelUnterlegerIds[] = {33154, 33122, 32911, 32912, 33152, 33153};
constexpr int kNadelUnterlegerBilder[] = {27, 28, 29, 30, 31, 32};
constexpr int kNadelUnterlegerFlags[] = {0, 0x28, 0x08, 0x04, 0x2C, 0x0C};

// The array length is deduced from the argument, so it cannot get out of step with the table. An
// id that is not in the table gives -1, which callers must test before indexing.
template <size_t N>
int NadelIndexVon(const UINT (&ids)[N], UINT id) {
    for (size_t i = 0; i < N; ++i) {
        if (ids[i] == id) {
            return int(i);
        }
    }
    return -1;
}

}  // namespace

// Reduces the flags to one of six displays, from three yes-or-no questions: zigzag, contour, and
// contour with centre line. Either flag of a pair is enough for zigzag or contour.
TextUnterlegerAnzeige TextUnterlegerFuer(int flags, bool mittellinieErlaubt) {
    const int kontur = kUnterlegerKontur | kUnterlegerKontur2;
    if (!mittellinieErlaubt && (flags & kontur) != 0 && (flags & kUnterlegerMittellinie) != 0) {
        // The mask clears the bits 0x01, 0x08 and 0x20 and keeps the zigzag: 0x2C becomes 0x04,
        // which shows as zigzag alone, and 0x28 becomes 0, shown as no underlay.
        flags &= 0xD6;
    }
    const bool z = (flags & (kUnterlegerZickzack | kUnterlegerZickzack2)) != 0;
    const bool c = (flags & kontur) != 0;
    // A centre-line flag without a contour has no effect on the display.
    const bool m = c && (flags & kUnterlegerMittellinie) != 0;
    if (!z) {
        return !c ? TextUnterlegerAnzeige{27, 33154} : m ? TextUnterlegerAnzeige{28, 33122}
                                                         : TextUnterlegerAnzeige{29, 32911};
    }
    return !c ? TextUnterlegerAnzeige{30, 32912} : m ? TextUnterlegerAnzeige{31, 33152}
                                                     : TextUnterlegerAnzeige{32, 33153};
}

int TextTeilungsBild(int kind) {
    // The images do not follow the order of the kinds: kind 5 has image 13, between those of 1 and
    // 2. Kind 0 and unknown values fall to the default.
    switch (kind) {
    case 1: return 12;
    case 2: return 14;
    case 3: return 15;
    case 4: return 16;
    case 5: return 13;
    default: return 11;
    }
}

// ---- needle and repeat pattern

void CTextParaBar::OnNadel() {
    const TextBarZiel ziel = Ziel();
    double needle = 0.0;
    if (ziel.textModus && BoxWert(32901, needle)) {
        ziel.controller->SetNadel(int(needle));
    }
}

void CTextParaBar::OnUpdateNadel(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus ? TRUE : FALSE);
    if (ziel.controller == nullptr) {
        return;
    }
    int needle = 0;
    CString text;
    // Letters with different needles leave text empty, which blanks the box.
    if (ziel.controller->GetNadel(needle)) {
        text.Format("%d", needle);
    }
    ZeigeText(32901, text);
}

void CTextParaBar::OnNaechsteNadel() {
    const TextBarZiel ziel = Ziel();
    CEdit_Doc* doc = ziel.view != nullptr ? ziel.view->GetEditDoc() : nullptr;
    if (!ziel.textModus || doc == nullptr) {
        return;
    }
    int needle = 0;
    if (!ziel.controller->GetNadel(needle)) {
        needle = 1;
    }
    CNadelAuswahlDlg dlg(ziel.view);
    CRect button;
    // The dialog is placed directly under the button. The item's rectangle is relative to the bar,
    // so it has to be converted to screen coordinates first.
    GetItemRect(CommandToIndex(32916), &button);
    ClientToScreen(&button);
    dlg.m_Position = CPoint(button.left, button.bottom);
    dlg.m_nSelected = needle;
    // Needles count from 1 up to and including kNadeln, and the colours are stored under the same
    // numbers; entry 0 is not filled here.
    for (int n = 1; n <= CNadelAuswahlDlg::kNadeln; ++n) {
        dlg.m_Farben[n] = doc->GetFarbe(n);
    }
    if (dlg.DoModal() == IDOK && dlg.m_nSelected > 0 && dlg.m_nSelected != needle) {
        ziel.controller->SetNadel(dlg.m_nSelected);
    }
    SetFocusToActiveView();
}

// The repeat number is stored in the same attribute as the needle, so it goes through SetNadel,
// and OnUpdateRapport reads it with GetNadel.
void CTextParaBar::OnRapport() {
    const TextBarZiel ziel = Ziel();
    CEdit_Doc* doc = ziel.view != nullptr ? ziel.view->GetEditDoc() : nullptr;
    double value = 0.0;
    if (!ziel.textModus || doc == nullptr || !BoxWert(33056, value)) {
        return;
    }
    const WORD nummer = WORD(unsigned(value));
    // A number the design has no repeat pattern for is ignored.
    if (doc->IsRapport(nummer)) {
        ziel.controller->SetNadel(int(nummer));
    }
}

void CTextParaBar::OnUpdateRapport(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.textModus ? TRUE : FALSE);
    if (ziel.controller == nullptr) {
        return;
    }
    int value = 0;
    CString text;
    if (ziel.controller->GetNadel(value)) {
        // The number is shown as an unsigned 16-bit value, the same width OnRapport uses when
        // reading the box.
        text.Format("%u", unsigned(WORD(value)));
    }
    ZeigeText(33056, text);
}

void CTextParaBar::OnRapportVerzeichnis() {
    const TextBarZiel ziel = Ziel();
    if (!ziel.textModus) {
        return;
    }
    int value = 0;
    if (!ziel.controller->GetNadel(value)) {
        // Letters with different numbers open the directory at 0.
        value = 0;
    }
    CRapportVerzeichnisDlg dlg(ziel.view);
    dlg.SetDocument(ziel.view->GetEditDoc());
    dlg.SetRapportNummer(int(WORD(value)));
    // OK without a chosen pattern reports kKeine, which must not be stored as a number.
    if (dlg.DoModal() == IDOK && dlg.GetRapportNummer() != CRapportVerzeichnisDlg::kKeine) {
        ziel.controller->SetNadel(dlg.GetRapportNummer());
    }
    SetFocusToActiveView();
}

// ---- stop and trim at the caret

void CTextParaBar::OnStopTrim(UINT nID) {
    const TextBarZiel ziel = Ziel();
    // Stop and trim belong to the letter at the caret. With letters selected, or with no letter
    // there, the command does nothing; OnUpdateStopTrim disables the buttons under the same
    // conditions.
    if (ziel.controller == nullptr || !ziel.controller->GetAuswahl().empty() ||
        ziel.controller->GetCurrentLetter() == nullptr) {
        return;
    }
    bool on = false;
    // 32902 is the stop button; the other id routed here is trim. Either command reads the current
    // state and sets its opposite.
    if (nID == 32902) {
        ziel.controller->GetStopAn(on);
        ziel.controller->SetStop(!on);
    } else {
        ziel.controller->GetFadenschneiden(on);
        ziel.controller->SetFadenschneiden(!on);
    }
}

void CTextParaBar::OnUpdateStopTrim(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    const bool caret = ziel.controller != nullptr && ziel.controller->GetAuswahl().empty() &&
                       ziel.controller->GetCurrentLetter() != nullptr;
    pCmdUI->Enable(caret ? TRUE : FALSE);
    bool on = false;
    if (caret) {
        if (pCmdUI->m_nID == 32902) {
            ziel.controller->GetStopAn(on);
        } else {
            ziel.controller->GetFadenschneiden(on);
        }
    }
    pCmdUI->SetCheck(on ? 1 : 0);
}

// ---- maximum text length

void CTextParaBar::OnMaxLaengeSchalter() {
    const TextBarZiel ziel = Ziel();
    // Where IsSchablonenAnsicht holds, the maximum length cannot be switched; the update below
    // shows it as checked and disabled.
    if (ziel.controller != nullptr && !ziel.view->IsSchablonenAnsicht()) {
        ziel.controller->ToggleMaxTextLaenge();
    }
}

void CTextParaBar::OnUpdateMaxLaengeSchalter(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    if (ziel.controller == nullptr) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    // This test comes before the one for the helpline, so the button is shown checked if both
    // apply.
    if (ziel.view->IsSchablonenAnsicht()) {
        pCmdUI->SetCheck(1);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (ziel.controller->IsOnHelpline()) {
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
        return;
    }
    double mm = 0.0;
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(ziel.controller->GetMaxTextLaenge(mm) ? 1 : 0);
}

void CTextParaBar::OnMaxLaenge() {
    const TextBarZiel ziel = Ziel();
    double mm = 0.0;
    if (ziel.textModus && !ziel.view->IsSchablonenAnsicht() && BoxWert(kLaengenFeld, mm)) {
        ziel.controller->SetMaxTextLaenge(mm);
    }
}

void CTextParaBar::OnUpdateMaxLaenge(CCmdUI* pCmdUI) {
    // While the user types in the field, neither its text nor the bar's layout is touched. This
    // has to come first, since the code below may remove the field's slot.
    if (HatFokus(kLaengenFeld)) {
        return;
    }
    const TextBarZiel ziel = Ziel();
    double mm = 0.0;
    const bool feld = ziel.controller != nullptr && !ziel.controller->IsOnHelpline() &&
                      ziel.controller->GetMaxTextLaenge(mm);
    // The slot's own id records whether the field is laid out, so no separate flag has to be kept
    // in step with it.
    const bool gezeigt = GetItemID(kLaengenSlot) == kLaengenFeld;
    if (!feld) {
        // Laid out only when the field is still there: the update runs at
        // every idle pass.
        if (gezeigt) {
            // Without a maximum length the slot becomes a separator with id 0 and width 0, so the
            // bar keeps no gap. The new layout follows from UpdateFromSelection.
            SetButtonInfo(kLaengenSlot, 0, TBBS_SEPARATOR, 0);
            UpdateFromSelection();
        }
        pCmdUI->Enable(FALSE);
        return;
    }
    // The slot is given back its id and a width of 50 once, when the field first has to appear;
    // later passes only refresh the text.
    if (!gezeigt) {
        SetButtonInfo(kLaengenSlot, kLaengenFeld, TBBS_SEPARATOR, 50);
        UpdateFromSelection();
    }
    CString text;
    GetEditBox(kLaengenFeld)->FormatValue(mm, text);
    ZeigeText(kLaengenFeld, text);
    // The length is still shown where IsSchablonenAnsicht holds, but it cannot be edited there.
    pCmdUI->Enable(ziel.view->IsSchablonenAnsicht() ? FALSE : TRUE);
}

// ---- flyouts

void CTextParaBar::DeleteClosedFlyout() {
    // The bar deletes the flyout once it reports itself closed. The updates of the two drop-down
    // buttons call this, and clearing the pointer makes a second call harmless.
    if (m_pFlyout != nullptr && m_pFlyout->IsClosed()) {
        delete m_pFlyout;
        m_pFlyout = nullptr;
    }
}

// ids and images are parallel arrays with count entries each, and owner is the button the flyout
// belongs to. Without a main window nothing is opened.
void CTextParaBar::OpenFlyout(UINT owner, const UINT* ids, const int* images, int count) {
    if (CWnd* main = AfxGetMainWnd()) {
        CFlyoutToolBar::Open(m_pFlyout, main, *this, owner, ids, images, count, kBitmap, 1);
    }
}

void CTextParaBar::OnDropDown(NMHDR* header, LRESULT* result) {
    *result = 0;
    // The notice header is the first member of NMTOOLBAR, so the pointer can be read as the larger
    // structure to learn which button was pressed.
    const auto* notice = reinterpret_cast<const NMTOOLBAR*>(header);
    if (UINT(notice->iItem) == 32981) {
        OnTeilungFlyout();
    } else if (UINT(notice->iItem) == 33117) {
        OnUnterlegerFlyout();
    }
}

void CTextParaBar::OnTeilungFlyout() {
    OpenFlyout(32981, kNadelTeilungIds, kNadelTeilungBilder, int(std::size(kNadelTeilungIds)));
}

void CTextParaBar::OnUpdateTeilungKnopf(CCmdUI* pCmdUI) {
    DeleteClosedFlyout();
    pCmdUI->Enable(TRUE);
    const TextBarZiel ziel = Ziel();
    int kind = 0;
    // With a common kind the button takes on its picture. If the letters differ, the last picture
    // stays and the indeterminate check tells that it does not hold for all of them.
    if (ziel.controller != nullptr && ziel.controller->GetTeilung(kind)) {
        SetButtonImage(32981, TextTeilungsBild(kind));
        pCmdUI->SetCheck(0);
    } else {
        pCmdUI->SetCheck(ziel.controller != nullptr ? kNadelIndeterminate : 0);
    }
}

void CTextParaBar::OnTeilung(UINT nID) {
    const TextBarZiel ziel = Ziel();
    const int index = NadelIndexVon(kNadelTeilungIds, nID);
    // An id outside the table gives -1 and is dropped here before it could be used as an index.
    if (ziel.textModus && index >= 0) {
        ziel.controller->SetTeilung(kNadelTeilungArten[index]);
    }
}

void CTextParaBar::OnUpdateTeilung(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    pCmdUI->Enable(ziel.view != nullptr ? TRUE : FALSE);
    const int index = NadelIndexVon(kNadelTeilungIds, pCmdUI->m_nID);
    int kind = 0;
    if (ziel.controller == nullptr || index < 0) {
        pCmdUI->SetCheck(0);
    } else if (ziel.controller->GetTeilung(kind)) {
        // The item's kind is looked up by its place in the table, so command 32875, the fourth, is
        // checked for kind 2.
        pCmdUI->SetCheck(kind == kNadelTeilungArten[index] ? 1 : 0);
    } else {
        pCmdUI->SetCheck(kNadelIndeterminate);
    }
}

void CTextParaBar::OnUnterlegerFlyout() {
    OpenFlyout(33117, kNadelUnterlegerIds, kNadelUnterlegerBilder, int(std::size(kNadelUnterlegerIds)));
}

void CTextParaBar::OnUpdateUnterlegerKnopf(CCmdUI* pCmdUI) {
    DeleteClosedFlyout();
    pCmdUI->Enable(TRUE);
    const TextBarZiel ziel = Ziel();
    int flags = 0;
    if (ziel.controller != nullptr && ziel.controller->GetUnterleger(flags)) {
        // The picture depends on the font as well as the flags: the same flags can show a contour
        // with centre line for one font and none for another.
        SetButtonImage(33117, TextUnterlegerFuer(flags, ziel.controller->ErlaubtMittellinie()).bild);
        pCmdUI->SetCheck(0);
    } else {
        pCmdUI->SetCheck(ziel.controller != nullptr ? kNadelIndeterminate : 0);
    }
}

void CTextParaBar::OnUnterleger(UINT nID) {
    const TextBarZiel ziel = Ziel();
    const int index = NadelIndexVon(kNadelUnterlegerIds, nID);
    if (ziel.textModus && index >= 0) {
        ziel.controller->SetUnterleger(kNadelUnterlegerFlags[index]);
    }
}

void CTextParaBar::OnUpdateUnterleger(CCmdUI* pCmdUI) {
    const TextBarZiel ziel = Ziel();
    const bool mitte = ziel.controller != nullptr && ziel.controller->ErlaubtMittellinie();
    // These two items are the contours with centre line, without and with zigzag. They are
    // disabled when the font does not allow a centre line.
    const bool braucht = pCmdUI->m_nID == 33122 || pCmdUI->m_nID == 33152;
    pCmdUI->Enable(!braucht || mitte ? TRUE : FALSE);
    int flags = 0;
    if (ziel.controller == nullptr) {
        pCmdUI->SetCheck(0);
    } else if (ziel.controller->GetUnterleger(flags)) {
        // The flags are reduced to a command before comparing, because several values mean the
        // same display. Flags of 0x02 alone, for example, mark item 32912, although choosing that
        // item sets 0x04.
        pCmdUI->SetCheck(TextUnterlegerFuer(flags, mitte).befehl == pCmdUI->m_nID ? 1 : 0);
    } else {
        pCmdUI->SetCheck(kNadelIndeterminate);
    }
}
