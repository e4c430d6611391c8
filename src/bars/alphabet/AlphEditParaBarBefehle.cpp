// The alphabet bar's commands on the letter: edit levels, reloading and
// taking over, cuts and stitch layers, the stitch preview and the point
// forms. Everything that changes the letter is a step of the view's undo.

#include "bars/alphabet/AlphEditParaBar.h"
#include "model/EingabeKontext.h"
#include "views/ActiveView.h"
#include "views/alphabet/AlphEditView.h"
#include "views/undo/punch/ElementEinstellungCommand.h"
#include "views/undo/punch/FuellStrukturCommand.h"

// Gives null both when no alphabet view is active and when the active one cannot be edited, so
// callers need a single null test. The commands built on it ask again at the click instead of
// relying on the button's last state, and do nothing when the answer is null.
CAlphEditView* CAlphEditParaBar::EditierbareAnsicht() {
    CAlphEditView* view = GetActiveAlphEditView();
    return view != nullptr && view->IsEditierbar() ? view : nullptr;
}

// Adding characters needs a source of characters the view does not have:
// the button follows the view and stays disabled; it has no command here.
void CAlphEditParaBar::OnUpdateHinzufuegen(CCmdUI* pCmdUI) {
    const CAlphEditView* view = GetActiveAlphEditView();
    pCmdUI->Enable(view != nullptr && view->CanZeichenHinzufuegen());
}

// ---- edit levels ------------------------------------------------------------------------

namespace {

// The view must not be null. The update handlers call this behind their own null test in the same
// && chain, which short-circuits.
bool AlphBarSonderlagen(CAlphEditView* view) {
    return view->GetPunchKontext()->m_bSonderlage != 0;
}

// Level 1 with or without the special layers; the level is set only when
// it differs, so that the part selection stays.
void AlphBarLagenEbene(CAlphEditView* view, bool sonder) {
    if (view->GetEditMode() != kAlphModusLagen) {
        view->SetEditMode(kAlphModusLagen);
    }
    // Runs even when the level was already right: the normal and the special layers share
    // kAlphModusLagen and differ here in this flag. Going from one button to the other therefore
    // skips SetEditMode and changes just the flag.
    view->SetSonderlagen(sonder ? TRUE : FALSE);
    view->Invalidate(FALSE);
}

}  // namespace

void CAlphEditParaBar::OnKonturen() {
    if (CAlphEditView* view = EditierbareAnsicht()) {
        view->SetEditMode(kAlphModusKonturen);
    }
}

void CAlphEditParaBar::OnUpdateKonturen(CCmdUI* pCmdUI) {
    CAlphEditView* view = EditierbareAnsicht();
    pCmdUI->Enable(view != nullptr);
    // A missing view clears the mark as well, so the button does not keep showing the level of a
    // view that is gone.
    pCmdUI->SetCheck(view != nullptr && view->GetEditMode() == kAlphModusKonturen ? 1 : 0);
}

void CAlphEditParaBar::OnStichlagen() {
    if (CAlphEditView* view = EditierbareAnsicht()) {
        AlphBarLagenEbene(view, false);
    }
}

void CAlphEditParaBar::OnUpdateStichlagen(CCmdUI* pCmdUI) {
    CAlphEditView* view = EditierbareAnsicht();
    pCmdUI->Enable(view != nullptr);
    // Two buttons stand for this one level. The special layer flag decides which of them is
    // checked, so they are never both checked for the same state.
    pCmdUI->SetCheck(view != nullptr && view->GetEditMode() == kAlphModusLagen && !AlphBarSonderlagen(view)
                         ? 1
                         : 0);
}

void CAlphEditParaBar::OnSonderlagen() {
    // Setting the level also makes the letter the element when it has none.
    CAlphEditView* view = GetActiveAlphEditView();
    // The condition is CanStartElement and not EditierbareAnsicht: a view without an element must
    // get through here, because setting the level is what gives it one.
    if (view != nullptr && view->CanStartElement()) {
        AlphBarLagenEbene(view, true);
    }
}

void CAlphEditParaBar::OnUpdateSonderlagen(CCmdUI* pCmdUI) {
    CAlphEditView* view = GetActiveAlphEditView();
    pCmdUI->Enable(view != nullptr);
    pCmdUI->SetCheck(view != nullptr && view->GetEditMode() == kAlphModusLagen && AlphBarSonderlagen(view)
                         ? 1
                         : 0);
}

void CAlphEditParaBar::OnSchnitte() {
    if (CAlphEditView* view = EditierbareAnsicht()) {
        view->SetEditMode(kAlphModusSchnitte);
    }
}

void CAlphEditParaBar::OnUpdateSchnitte(CCmdUI* pCmdUI) {
    CAlphEditView* view = EditierbareAnsicht();
    pCmdUI->Enable(view != nullptr);
    pCmdUI->SetCheck(view != nullptr && view->GetEditMode() == kAlphModusSchnitte ? 1 : 0);
}

// ---- reloading and taking over ----------------------------------------------------------

void CAlphEditParaBar::OnNeuLaden() {
    if (CAlphEditView* view = GetActiveAlphEditView()) {
        view->LadeZeichenNeu();
    }
}

void CAlphEditParaBar::OnUebernehmen() {
    if (CAlphEditView* view = GetActiveAlphEditView()) {
        view->UebernimmBuchstabe();
    }
}

void CAlphEditParaBar::OnUpdateGeaendert(CCmdUI* pCmdUI) {
    const CAlphEditView* view = GetActiveAlphEditView();
    // Being changed counts only together with a loaded letter; with either one missing the button
    // is grey.
    pCmdUI->Enable(view != nullptr && view->IsBuchstabeGeladen() && view->IsBuchstabeGeaendert());
}

void CAlphEditParaBar::OnOriginal() {
    if (CAlphEditView* view = GetActiveAlphEditView()) {
        view->LadeOriginal();
    }
}

void CAlphEditParaBar::OnUpdateOriginal(CCmdUI* pCmdUI) {
    const CAlphEditView* view = GetActiveAlphEditView();
    pCmdUI->Enable(view != nullptr && view->CanLadeOriginal());
}

void CAlphEditParaBar::OnTrueType() {
    CAlphEditView* view = GetActiveAlphEditView();
    // The same condition as in OnUpdateTrueType, asked once more so that a command arriving while
    // the button is out of date has no effect.
    if (view != nullptr && view->CanLadeTrueType()) {
        view->LadeTrueType();
    }
}

void CAlphEditParaBar::OnUpdateTrueType(CCmdUI* pCmdUI) {
    const CAlphEditView* view = GetActiveAlphEditView();
    pCmdUI->Enable(view != nullptr && view->CanLadeTrueType());
}

// ---- the stitch preview -------------------------------------------------------------------

void CAlphEditParaBar::OnVorschau() {
    CAlphEditView* view = GetActiveAlphEditView();
    if (view != nullptr && view->CanStichvorschau()) {
        // The new state is derived from the view's present one, so the bar keeps no preview flag
        // that could drift from the view when another is activated.
        view->SetStichvorschau(view->IsStichvorschau() ? FALSE : TRUE);
    }
}

void CAlphEditParaBar::OnUpdateVorschau(CCmdUI* pCmdUI) {
    const CAlphEditView* view = GetActiveAlphEditView();
    // Also guards the check mark below: the view is dereferenced there only when this is true. A
    // preview that is switched on but not possible at the moment shows unchecked.
    const bool moeglich = view != nullptr && view->CanStichvorschau();
    pCmdUI->Enable(moeglich);
    pCmdUI->SetCheck(moeglich && view->IsStichvorschau() ? 1 : 0);
}

void CAlphEditParaBar::OnVorschauNeu() {
    if (CAlphEditView* view = EditierbareAnsicht()) {
        view->NeuBerechnen();
    }
}

void CAlphEditParaBar::OnUpdateVorschauNeu(CCmdUI* pCmdUI) {
    const CAlphEditView* view = GetActiveAlphEditView();
    // Recalculating is offered only while a preview is actually showing, not merely possible.
    pCmdUI->Enable(view != nullptr && view->CanStichvorschau() && view->IsStichvorschau());
}

// ---- cuts and layers ----------------------------------------------------------------------

void CAlphEditParaBar::OnSchnittEndgueltig() {
    if (CAlphEditView* view = GetActiveAlphEditView()) {
        view->SchnittDurchfuehren();
    }
}

void CAlphEditParaBar::OnUpdateSchnittEndgueltig(CCmdUI* pCmdUI) {
    const CAlphEditView* view = GetActiveAlphEditView();
    pCmdUI->Enable(view != nullptr && view->CanSchnittDurchfuehren());
}

void CAlphEditParaBar::OnUeberlappung() {
    CAlphEditView* view = GetActiveAlphEditView();
    // A step of its own, so that undoing the steps before it cannot bring
    // back a copy of the letter from before the overlap.
    if (view != nullptr && view->GetPunchKontext()->KannUeberlappung()) {
        view->ExecuteCommand(new UeberlappungCommand());
    }
}

void CAlphEditParaBar::OnUpdateUeberlappung(CCmdUI* pCmdUI) {
    CAlphEditView* view = GetActiveAlphEditView();
    // Null stands for "no view", so both lines below work with one test of the context.
    const CEingabeKontext* context = view != nullptr ? view->GetPunchKontext() : nullptr;
    pCmdUI->Enable(context != nullptr && context->KannUeberlappung());
    // The mark answers another question than Enable does: it shows while the context has cuts that
    // can be carried out. The button can thus be checked and grey at the same time.
    pCmdUI->SetCheck(context != nullptr && context->KannSchnittDurchfuehren() ? 1 : 0);
}

void CAlphEditParaBar::OnSchnitteBerechnen() {
    if (CAlphEditView* view = EditierbareAnsicht()) {
        view->SchnitteBerechnen();
    }
}

void CAlphEditParaBar::OnUpdateSchnitteBerechnen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(EditierbareAnsicht() != nullptr);
}

void CAlphEditParaBar::OnLagenBerechnen() {
    if (CAlphEditView* view = EditierbareAnsicht()) {
        view->LagenBerechnen();
    }
}

void CAlphEditParaBar::OnUpdateLagenBerechnen(CCmdUI* pCmdUI) {
    const CAlphEditView* view = EditierbareAnsicht();
    pCmdUI->Enable(view != nullptr && view->CanLagenBerechnen());
}

// ---- point forms --------------------------------------------------------------------------

namespace {

// The view when its letter is editable at the contour level.
CAlphEditView* AlphBarKonturAnsicht() {
    // Point forms need the contour level on top of an editable letter. At the layer or cut level
    // this gives null, which makes the form commands do nothing and greys their buttons.
    CAlphEditView* view = GetActiveAlphEditView();
    return view != nullptr && view->IsEditierbar() && view->GetEditMode() == kAlphModusKonturen ? view
                                                                                                 : nullptr;
}

}  // namespace

void CAlphEditParaBar::OnGerade() {
    if (CAlphEditView* view = AlphBarKonturAnsicht()) {
        // 0 is the straight form and 1, in OnKurve, the curved one; OnUpdateForm reads the same
        // two numbers back from GetPunktTyp.
        view->ExecuteCommand(new FormCommand(0));
    }
}

void CAlphEditParaBar::OnKurve() {
    if (CAlphEditView* view = AlphBarKonturAnsicht()) {
        view->ExecuteCommand(new FormCommand(1));
    }
}

void CAlphEditParaBar::OnUpdateForm(CCmdUI* pCmdUI) {
    CAlphEditView* view = AlphBarKonturAnsicht();
    pCmdUI->Enable(view != nullptr);
    // Has to return before the context is read, which needs a view. The mark is cleared first so
    // that no old form stays shown.
    if (view == nullptr) {
        pCmdUI->SetCheck(0);
        return;
    }
    // Two types map to each button: 0 and 2 to the straight one, 1 and 3 to the curve. Type 3, for
    // example, gives gerade false and kurve true. Any other value checks neither button.
    const int form = view->GetPunchKontext()->GetPunktTyp();
    const bool gerade = form == 0 || form == 2;
    const bool kurve = form == 1 || form == 3;
    // The straight and the curve button share this handler, told apart by the id. Every id other
    // than kAlphIdGerade is treated as the curve button, so a third button must not be routed here
    // without a case of its own.
    pCmdUI->SetCheck((pCmdUI->m_nID == kAlphIdGerade ? gerade : kurve) ? 1 : 0);
}

void CAlphEditParaBar::OnEcke() {
    if (CAlphEditView* view = AlphBarKonturAnsicht()) {
        // The command receives the state to reach, not the wish to toggle: with a corner set it
        // gets FALSE, otherwise TRUE. The state is read at the click, so it belongs to the current
        // point.
        view->ExecuteCommand(new EckeCommand(view->GetPunchKontext()->GetEcke() ? FALSE : TRUE));
    }
}

void CAlphEditParaBar::OnUpdateEcke(CCmdUI* pCmdUI) {
    CAlphEditView* view = AlphBarKonturAnsicht();
    pCmdUI->Enable(view != nullptr);
    pCmdUI->SetCheck(view != nullptr && view->GetPunchKontext()->GetEcke() ? 1 : 0);
}

// MFC greys a control whose id has no command handler; the explicit Enable prevents that for these
// ids.
void CAlphEditParaBar::OnUpdateSymbol(CCmdUI* pCmdUI) {
    // The symbols beside the value fields have no command, but show enabled.
    pCmdUI->Enable(TRUE);
}
