// The stitch-programming bar's element parameters: division and border kind,
// point form, closed and corner flags, stitch type and group, stencil,
// macro, the parameter dialogs and the value boxes. Each change is one
// undoable command of the active design view; the updates show the element
// input context's values without overwriting a box being typed in.

#include "bars/ProgParaBar.h"

#include <cmath>
#include <cstring>

#include "bars/ProgParaBarCodes.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/MakroWahl.h"
#include "common/ProgramFolders.h"
#include "controls/ParaEditBox.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "parameters/ParaSatz.h"
#include "parameters/StichartBibliothek.h"
#include "templates/stencil/StencilAuswahlDlg.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/ElementEinstellungCommand.h"

namespace {

// The separator of the lists' items: key, colon, name.
constexpr const char* kProgTrenner = ":";
// A shown value is rewritten only when it differs by a tenth.
constexpr double kProgAenderung = 0.05;
// Folder kinds of the stencil and macro data.
constexpr unsigned kProgStencilOrdner = 3;
constexpr unsigned kProgMakroOrdner = 4;
// The caption of the parameter sheet.
constexpr UINT kProgParameterTitel = 33254;

// The input kinds that may have a stencil and the parameter sheet. 32826 is not among them, which
// is why OnUpdateParameter tests for it separately.
bool ProgSchabloneEingabe(UINT art) {
    return art == 32798 || art == 32801 || art == 32820 || art == 33077;
}

// The current object as an outline, or null when there is none or it is of another type; callers
// must test the result. The type is asked first, so the cast is tried on outline objects only.
const COutlineObject* ProgKomplexeFlaeche(const CEingabeKontext* context) {
    const CDataObject* object = context->GetCurrentObject();
    if (object == nullptr || CDataObject::GetTyp(object) != kObjektOutline) {
        return nullptr;
    }
    return dynamic_cast<const COutlineObject*>(object);
}

}  // namespace

// ---- helpers ---------------------------------------------------------------------------------

CEdit_View* CProgParaBar::ElementView(CEingabeKontext** context) const {
    // The gate for nearly all handlers here: null without a design view, without an input context,
    // or while the input kind is the manual one. The context is handed out only together with a
    // view, so callers start it at nullptr and read it only after testing the result.
    CEdit_View* view = GetActiveEditView();
    CEingabeKontext* found = view != nullptr ? view->GetEingabeKontext() : nullptr;
    if (found == nullptr || found->GetEingabeArt() == kProgLayoutManuell) {
        return nullptr;
    }
    if (context != nullptr) {
        *context = found;
    }
    return view;
}

// Takes the command over in every case: without a view it is deleted here, otherwise it goes to
// the view. Handlers can therefore pass a fresh new straight in, and must not touch the command
// afterwards.
bool CProgParaBar::Execute(CEdit_View* view, UndoCommand* command) {
    if (view == nullptr) {
        delete command;
        return false;
    }
    return view->ExecuteCommand(command);
}

// Most callers start from CParaSatz(FALSE) and fill in just the fields they change; OnParameter
// passes a whole edited copy instead.
bool CProgParaBar::ExecuteParameter(CEdit_View* view, const CParaSatz& satz) {
    return Execute(view, new ParameterCommand(satz));
}

// False when the box does not exist or has no window yet, and the text is then left as it was.
// After a true result GetEditBox(id) can be used without another null test, as CommitRand and
// UpdateRandBox do.
bool CProgParaBar::BoxText(UINT id, CString& text) const {
    CParaEditBox* box = GetEditBox(id);
    if (box == nullptr || box->m_hWnd == nullptr) {
        return false;
    }
    box->GetWindowText(text);
    return true;
}

void CProgParaBar::ZeigeText(UINT id, const CString& text) {
    CParaEditBox* box = GetEditBox(id);
    // A box with the focus is left alone, since the update handlers run while the user types and
    // would replace a half-finished entry.
    if (box == nullptr || box->m_hWnd == nullptr || !box->IsWindowVisible() ||
        CWnd::GetFocus() == box) {
        return;
    }
    CString shown;
    box->GetWindowText(shown);
    // Comparing first avoids setting the same text again with each update.
    if (shown != text) {
        box->SetWindowText(text);
    }
}

void CProgParaBar::ZeigeWert(UINT id, double value) {
    CParaEditBox* box = GetEditBox(id);
    if (box == nullptr || box->m_hWnd == nullptr || !box->IsWindowVisible() ||
        CWnd::GetFocus() == box) {
        return;
    }
    CString shown;
    box->GetWindowText(shown);
    // The comparison is by number, not by text: "1.20" stays for a value of 1.2, while 1.3 differs
    // by 0.1 and is written. An empty box is filled even when the value is 0.
    if (shown.IsEmpty() || std::fabs(ParaEditAtof(shown) - value) >= kProgAenderung) {
        box->SetValue(value);
    }
}

void CProgParaBar::UpdateRandBox(UINT id, int16_t code) {
    CString shown;
    if (!BoxText(id, shown)) {
        return;
    }
    // A '%' inside the text (typed, not yet committed) is shown anew too.
    const int percent = shown.Find('%');
    // ProgRandCode alone would miss this: "25%x" also gives 25, because reading stops at the '%'.
    // Here the '%' stands at position 2 of 4 characters, so it is not the last one and the text
    // counts as foreign.
    const bool fremd = percent >= 0 && percent != shown.GetLength() - 1;
    // The typed text is compared by its code, so "1.50" and "1.5" (both -15) count as equal and
    // the user's spelling stays.
    if (fremd || ProgRandCode(shown).code != code || shown.IsEmpty()) {
        const CString text = ProgRandText(code);
        CParaEditBox* box = GetEditBox(id);
        if (box->IsWindowVisible() && CWnd::GetFocus() != box && shown != text) {
            box->SetWindowText(text);
        }
    }
}

// ---- division, border, form, closed and corner ------------------------------------------

void CProgParaBar::OnTeilung(UINT nID) {
    if (CEdit_View* view = ElementView(nullptr)) {
        // The button's command id itself names the division; OnUpdateTeilung puts the same id to
        // the context to find the checked button.
        Execute(view, new PunchStichteilungCommand(nID));
    }
}

void CProgParaBar::OnUpdateTeilung(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    const bool element = ElementView(&context) != nullptr;
    pCmdUI->Enable(element);
    // The context is read only when there is an element view; without one it is still null.
    pCmdUI->SetCheck(element && context->IsTeilung(pCmdUI->m_nID) ? 1 : 0);
}

void CProgParaBar::OnRandart(UINT nID) {
    if (CEdit_View* view = ElementView(nullptr)) {
        Execute(view, new RandartCommand(nID));
    }
}

void CProgParaBar::OnUpdateRandart(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    const bool element = ElementView(&context) != nullptr;
    pCmdUI->Enable(element);
    pCmdUI->SetCheck(element && context->IsRandArt(pCmdUI->m_nID) ? 1 : 0);
}

void CProgParaBar::OnForm(UINT nID) {
    // The index is the id minus 32856, so this handler must be mapped to exactly these four ids.
    // The values are the numbers FormCommand takes, not the point types that OnUpdateForm
    // compares: 32858 sends 1 but is checked for type 4.
    static constexpr int kFormen[] = {0, 3, 1, 2};  // 32856 ... 32859
    if (CEdit_View* view = ElementView(nullptr)) {
        Execute(view, new FormCommand(kFormen[nID - 32856]));
    }
}

void CProgParaBar::OnUpdateForm(CCmdUI* pCmdUI) {
    CEdit_View* view = GetActiveEditView();
    CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr;
    // Without a context the button is left untouched. Manual input does get past this point,
    // unlike in the handlers that use ElementView.
    if (context == nullptr) {
        return;
    }
    const UINT art = context->GetEingabeArt();
    const EditAuswahl& teil = context->m_EditAuswahl;
    bool enable = false;
    if (art == 32798 || art == 32820 || art == 32826) {
        enable = true;
    } else if (art == 32801 || art == 33077) {
        // For these two kinds the form is locked only when m_Lagelinie is set and both other lines
        // are 0. With m_Lagelinie and m_Teilungslinie both set the button stays enabled.
        enable = teil.m_Lagelinie == 0 || teil.m_Verzahnungslinie != 0 || teil.m_Teilungslinie != 0;
    }
    pCmdUI->Enable(enable);
    const int form = context->GetPunktTyp();
    bool checked = false;
    // Types 0 and 2 share the first button and 1 and 3 the second, as the flyout offers them with
    // either of two image sets; 4 and 5 have a button each.
    switch (pCmdUI->m_nID) {
    case 32856: checked = form == 0 || form == 2; break;
    case 32857: checked = form == 1 || form == 3; break;
    case 32858: checked = form == 4; break;
    default: checked = form == 5; break;
    }
    pCmdUI->SetCheck(checked ? 1 : 0);
}

void CProgParaBar::OnGeschlossen() {
    CEingabeKontext* context = nullptr;
    if (CEdit_View* view = ElementView(&context)) {
        // The command gets the state to reach, not an order to toggle, so the present state is
        // read before it is built.
        Execute(view, new GeschlossenCommand(context->GetGeschlossen() ? FALSE : TRUE));
    }
}

void CProgParaBar::OnUpdateGeschlossen(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    if (ElementView(&context) == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const EditAuswahl& teil = context->m_EditAuswahl;
    // Either line locks the closed flag. The corner flag below is more lenient: with both lines
    // set, closed is disabled but corner is enabled.
    pCmdUI->Enable(teil.m_Lagelinie == 0 && teil.m_Verzahnungslinie == 0);
    pCmdUI->SetCheck(context->GetGeschlossen() ? 1 : 0);
}

void CProgParaBar::OnEcke() {
    CEingabeKontext* context = nullptr;
    if (CEdit_View* view = ElementView(&context)) {
        Execute(view, new EckeCommand(context->GetEcke() ? FALSE : TRUE));
    }
}

void CProgParaBar::OnUpdateEcke(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    if (ElementView(&context) == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const EditAuswahl& teil = context->m_EditAuswahl;
    // Disabled in one case only: m_Lagelinie is set and m_Verzahnungslinie is 0.
    pCmdUI->Enable(teil.m_Lagelinie == 0 || teil.m_Verzahnungslinie != 0);
    pCmdUI->SetCheck(context->GetEcke() ? 1 : 0);
}

// ---- stitch type and group ----------------------------------------------------------------

void CProgParaBar::FillStichartCombos(UINT eingabeArt) {
    CString gruppe;
    CString name;
    CEdit_View* view = GetActiveEditView();
    if (CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr) {
        context->GetStichGruppe(gruppe);
        context->GetStichName(name);
    }
    const int art = GetElementArtFromCommand(eingabeArt);
    CStringList namen;
    LoadStichartListe(namen, gruppe, art, nullptr, nullptr);
    // The window tests let this run while a combo has not been created.
    if (m_Stichart.m_hWnd != nullptr) {
        m_Stichart.FillFromList(namen);
        m_Stichart.SelectByName(kProgTrenner, name);
    }
    CStringList gruppen;
    LoadStichartGruppen(gruppen, art != kElementRunning, true, nullptr);
    if (m_Gruppe.m_hWnd != nullptr) {
        m_Gruppe.FillFromList(gruppen);
        m_Gruppe.SelectByName(kProgTrenner, gruppe);
    }
}

void CProgParaBar::OnStichart() {
    CString name;
    CEdit_View* view = ElementView(nullptr);
    // With no item selected there is no command, but the focus still returns to the design view
    // below.
    if (view != nullptr && m_Stichart.GetSelectedName(kProgTrenner, name)) {
        Execute(view, new StichartCommand(name));
    }
    SetFocusToActiveView();
}

void CProgParaBar::OnStichgruppe() {
    CString gruppe;
    CEingabeKontext* context = nullptr;
    CEdit_View* view = ElementView(&context);
    if (view != nullptr && m_Gruppe.GetSelectedName(kProgTrenner, gruppe)) {
        Execute(view, new StichartgruppeCommand(gruppe));
        // Must follow the command: the type list is loaded for the group the context reports, and
        // before the command that is still the previous one.
        FillStichartCombos(context->GetEingabeArt());
    }
    SetFocusToActiveView();
}

void CProgParaBar::OnUpdateStichart(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    const bool element = ElementView(&context) != nullptr;
    pCmdUI->Enable(element);
    CString name;
    // While the list is dropped down the selection is left alone, so that an update does not move
    // it under the user's pointer.
    if (element && m_Stichart.m_hWnd != nullptr && !m_Stichart.GetDroppedState() &&
        context->GetStichName(name)) {
        m_Stichart.SelectByName(kProgTrenner, name);
    }
}

void CProgParaBar::OnUpdateStichgruppe(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    const bool element = ElementView(&context) != nullptr;
    pCmdUI->Enable(element);
    CString gruppe;
    // The tests run left to right and stop at the first that fails. The refill reloads both lists,
    // so it depends on what SelectByName returns instead of running with each update.
    if (element && m_Gruppe.m_hWnd != nullptr && !m_Gruppe.GetDroppedState() &&
        context->GetStichGruppe(gruppe) && m_Gruppe.SelectByName(kProgTrenner, gruppe)) {
        FillStichartCombos(context->GetEingabeArt());
    }
}

// ---- stencil and macro -----------------------------------------------------------------

void CProgParaBar::OnStencil() {
    CEingabeKontext* context = nullptr;
    CEdit_View* view = ElementView(&context);
    if (view == nullptr || !ProgSchabloneEingabe(context->GetEingabeArt())) {
        return;
    }
    CString name;
    uint16_t breite = 0;
    uint8_t verschub = 0;
    uint8_t flags = 0;
    CParaSatz satz(FALSE);
    // The button works as a switch. When GetSchablone reports a stencil in use, it is turned off
    // without a dialog; otherwise the dialog opens with whatever values the call left in the
    // variables, zero or empty if it left none.
    if (context->GetSchablone(name, breite, verschub, flags)) {
        // The bit is added to the present flags, so the other bits are kept, and no other field of
        // the record is assigned.
        satz.m_SchabloneFlags = uint8_t(flags | kNichtBenutzt);
        ExecuteParameter(view, satz);
        return;
    }
    CStencilAuswahlDlg dlg(view);
    dlg.m_strName = name;
    dlg.m_dBreite = breite / 10.0;
    dlg.m_nVerschub = verschub;
    // The dialog sees the low four bits only. The flags written after OK come from its option
    // alone, so higher bits of the old flags are not carried over.
    dlg.m_nOption = BYTE(flags & 0x0F);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    satz.m_SchabloneName = dlg.m_strName;
    // Back from millimetres to tenths: 2.5 gives 25, the reverse of the division by 10.0 above.
    satz.m_SchabloneBreite = uint16_t(ProgZehntel(dlg.m_dBreite));
    satz.m_SchabloneVerschub = uint8_t(dlg.m_nVerschub);
    satz.m_SchabloneFlags = uint8_t(dlg.m_nOption);
    ExecuteParameter(view, satz);
}

void CProgParaBar::OnUpdateStencil(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    const bool element = ElementView(&context) != nullptr;
    // The order matters: the context is read only once an element view is known. Without a stencil
    // folder there is nothing to choose from, so the button is disabled as well.
    if (!element || !ProgSchabloneEingabe(context->GetEingabeArt()) ||
        GetPfad(kProgStencilOrdner).IsEmpty()) {
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(context->IsSchabloneAktiv() ? 1 : 0);
}

void CProgParaBar::OnMakro() {
    CEingabeKontext* context = nullptr;
    CEdit_View* view = ElementView(&context);
    if (view == nullptr) {
        return;
    }
    const UINT art = context->GetEingabeArt();
    if (art != 32801 && art != 32826) {
        return;
    }
    CEingabeKontext::MakroWerte werte;
    // Works as a switch like OnStencil: a macro in use is turned off at once, and otherwise these
    // values are the starting point of the selection.
    const bool aktiv = context->GetMakro(werte) != 0;
    CParaSatz satz(FALSE);
    if (aktiv) {
        // Running and fill macros have separate fields in the record, so the input kind decides
        // which flags are changed.
        if (art == 32826) {
            satz.m_RunMakroFlags = uint8_t(werte.flags | kNichtBenutzt);
        } else {
            satz.m_MakroFlags = uint8_t(werte.flags | kNichtBenutzt);
        }
        ExecuteParameter(view, satz);
        return;
    }
    if (art == 32826) {
        RunMakro makro{werte.name, werte.breite, werte.hoehe, werte.abstand, werte.flags};
        // A selection that returns false ends here, before a command exists, so there is nothing
        // to undo.
        if (!WaehleRunMakro(view, makro)) {
            return;
        }
        satz.m_RunningMakro = makro.name;
        satz.m_RunMakroBreite = makro.breite;
        satz.m_RunMakroHoehe = makro.hoehe;
        satz.m_RunMakroAbstand = makro.abstand;
        satz.m_RunMakroFlags = uint8_t(makro.flags & kMakroAnpassen);
    } else {
        // The flags are masked on the way in and again on the way out, so bits outside
        // kMakroOptionen do not reach the new record.
        FlaechenMakro makro{werte.name,    werte.breite,   werte.hoehe, werte.abstandBreite,
                            werte.abstand, werte.verschub, uint8_t(werte.flags & kMakroOptionen)};
        if (!WaehleFlaechenMakro(view, makro)) {
            return;
        }
        satz.m_MakroName = makro.name;
        satz.m_MakroBreite = makro.breite;
        satz.m_MakroHoehe = makro.hoehe;
        satz.m_MakroAbstandBreite = makro.abstandBreite;
        satz.m_MakroAbstand = makro.abstand;
        satz.m_MakroVerschub = makro.verschub;
        satz.m_MakroFlags = uint8_t(makro.flags & kMakroOptionen);
    }
    ExecuteParameter(view, satz);
}

void CProgParaBar::OnUpdateMakro(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    const bool element = ElementView(&context) != nullptr;
    // Without an element view the kind is 0, which matches neither macro kind. The test below then
    // returns, so the context is not null from there on.
    const UINT art = element ? context->GetEingabeArt() : 0;
    if ((art != 32801 && art != 32826) || GetPfad(kProgMakroOrdner).IsEmpty()) {
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
        return;
    }
    const COutlineObject* fill = ProgKomplexeFlaeche(context);
    // A fill with layers or cuts takes no macro, even though its input kind would allow one.
    if (fill != nullptr && fill->HasLagenOrSchnitte()) {
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(context->IsMakroAktiv() ? 1 : 0);
}

// ---- the parameter dialogs ---------------------------------------------------------------

void CProgParaBar::OnParameter() {
    CEingabeKontext* context = nullptr;
    CEdit_View* view = ElementView(&context);
    if (view == nullptr || !ProgSchabloneEingabe(context->GetEingabeArt())) {
        return;
    }
    const UINT art = context->GetEingabeArt();
    CFlaechenParaDlg dlg(kProgParameterTitel, view);
    // The dialog works on a copy, so a cancel leaves the element and the context as they were. The
    // copy starts with the context's values, has its defined marks cleared, and is then filled by
    // the current object if there is one.
    CParaSatz kopie(static_cast<const CParaSatz&>(*context));
    kopie.SetAllDefined(FALSE);
    CDataObject* element = context->GetCurrentObject();
    if (element != nullptr) {
        element->GetParameter(&kopie);
    }
    // Read before the dialog opens, because it describes the state the user started from; it is
    // used only after OK.
    const bool sonderlage = view->GetStichlagenModus() != 0 && context->GetSonderlageTyp(FALSE) != 0;
    dlg.SetParaSatz(&kopie);
    // An existing outline decides by its own layers and cuts, whatever the input kind. Without one
    // the kind decides: 32801 gives 1, 33077 gives 2, the other two give 0.
    if (const COutlineObject* fill = ProgKomplexeFlaeche(context)) {
        dlg.SetElementArt(fill->HasLagenListenOrSchnitte() ? 2 : 1);
    } else {
        dlg.SetElementArt(art == 32801 ? 1 : art == 33077 ? 2 : 0);
    }
    // The current object is asked for again after the dialog; if there is none, the edited copy is
    // dropped and no command runs.
    if (dlg.DoModal() == IDOK && context->GetCurrentObject() != nullptr) {
        context->DrawElement(1);
        // Insert mode turns the special position off. Otherwise it is turned on if it was found
        // before the dialog, and in the remaining case it is left as it is.
        if (context->IsEinfuegeModus()) {
            context->SetSonderlageAktiv(FALSE);
        } else if (sonderlage) {
            context->SetSonderlageAktiv(TRUE);
        }
        // The command stands between the two DrawElement calls, and the element block is updated
        // after it so that it follows the new parameters.
        ExecuteParameter(view, kopie);
        context->DrawElement(0);
        context->UpdateElementBlock();
        context->SetModified(TRUE);
    }
    // Runs after a cancel too.
    FillStichartCombos(art);
}

void CProgParaBar::OnUpdateParameter(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    const bool element = ElementView(&context) != nullptr;
    const UINT art = element ? context->GetEingabeArt() : 0;
    // Each button has its own kinds: 32942 needs 32826, the others one of the stencil kinds.
    // Without an element the kind is 0 and both tests fail.
    pCmdUI->Enable(pCmdUI->m_nID == 32942 ? art == 32826 : ProgSchabloneEingabe(art));
}

// ---- value boxes --------------------------------------------------------------------------

void CProgParaBar::OnStichdistanz() {
    CEdit_View* view = ElementView(nullptr);
    CParaEditBox* box = GetEditBox(32898);
    if (view != nullptr && box != nullptr) {
        // The distance has its own command and goes in as typed, not as tenths in a parameter
        // record.
        Execute(view, new StichdistanzCommand(box->GetDouble()));
    }
}

void CProgParaBar::OnRunLaenge() {
    CommitWert(32943, [](CParaSatz& satz, double wert) { satz.m_RunLaenge = uint16_t(ProgZehntel(wert)); });
}

void CProgParaBar::OnRand0() {
    CommitRand(32884);
}

void CProgParaBar::OnRand1() {
    CommitRand(32885);
}

void CProgParaBar::CommitRand(UINT id) {
    CString text;
    CEdit_View* view = ElementView(nullptr);
    if (view == nullptr || !BoxText(id, text)) {
        return;
    }
    const ProgCode rand = ProgRandCode(text);
    // The box is corrected here because the update would not do it: "150%" is kept as 100, and
    // UpdateRandBox would read the typed text as 100 too and see no difference.
    if (rand.geklemmt) {
        GetEditBox(id)->SetWindowText(ProgRandText(rand.code));
    }
    CParaSatz satz(FALSE);
    (id == 32884 ? satz.m_Rand0Irreg : satz.m_Rand1Irreg) = rand.code;
    ExecuteParameter(view, satz);
}

void CProgParaBar::OnTeilungWert() {
    CString wert;
    CString minimum;
    CEingabeKontext* context = nullptr;
    CEdit_View* view = ElementView(&context);
    // Both boxes are needed whichever one was edited, since their values share one code: "40%"
    // with 2.0 mm is 0x28 and 0x14, packed as 0x1428.
    if (view == nullptr || !BoxText(32886, wert) || !BoxText(33076, minimum)) {
        return;
    }
    const ProgCode teilung = ProgTeilungCode(context->GetTeilung(), wert, minimum);
    // Set under kind 1 only, so the low-byte text is the right one for the box here.
    if (teilung.geklemmt) {
        GetEditBox(32886)->SetWindowText(ProgTeilungText(teilung.code));
    }
    CParaSatz satz(FALSE);
    satz.m_TeilungWert = teilung.code;
    ExecuteParameter(view, satz);
}

void CProgParaBar::OnMinMax() {
    CEdit_View* view = ElementView(nullptr);
    CParaEditBox* minBox = GetEditBox(32887);
    CParaEditBox* maxBox = GetEditBox(32888);
    if (view == nullptr || minBox == nullptr || maxBox == nullptr) {
        return;
    }
    CParaSatz satz(FALSE);
    // Both limits are written together from what the boxes show, so a change to one sends the
    // other along.
    satz.m_MinLaenge = uint16_t(ProgZehntel(minBox->GetDouble()));
    satz.m_MaxLaenge = uint16_t(ProgZehntel(maxBox->GetDouble()));
    ExecuteParameter(view, satz);
}

void CProgParaBar::OnRhythmus() {
    CEdit_View* view = ElementView(nullptr);
    CParaEditBox* box = GetEditBox(32889);
    if (view == nullptr || box == nullptr) {
        return;
    }
    // A rhythm of 0 means every stitch: 1. A negative one is mirrored.
    int rhythmus = box->GetInt();
    if (rhythmus == 0) {
        rhythmus = 1;
        // The box is set at once, because ZeigeWert does not rewrite a box that still has the
        // focus.
        box->SetValue(1);
    }
    CParaSatz satz(FALSE);
    satz.m_Rhythmus = int16_t(rhythmus);
    ExecuteParameter(view, satz);
}

void CProgParaBar::OnWinkel() {
    // The angle is stored in whole units, unlike the lengths in tenths: 45.7 gives 45.
    CommitWert(32890, [](CParaSatz& satz, double wert) { satz.m_AbstechWinkel = uint16_t(wert); });
}

void CProgParaBar::OnStichlaenge() {
    CommitWert(32891, [](CParaSatz& satz, double wert) { satz.m_Stichlaenge = uint16_t(ProgZehntel(wert)); });
}

// The shared path for boxes that fill one field. The setter is a plain function pointer, so the
// lambdas passed in must not capture anything.
void CProgParaBar::CommitWert(UINT id, void (*setze)(CParaSatz& satz, double wert)) {
    CEdit_View* view = ElementView(nullptr);
    CParaEditBox* box = GetEditBox(id);
    if (view != nullptr && box != nullptr) {
        CParaSatz satz(FALSE);
        setze(satz, box->GetDouble());
        ExecuteParameter(view, satz);
    }
}

void CProgParaBar::OnUpdateWertBox(CCmdUI* pCmdUI) {
    CEingabeKontext* context = nullptr;
    const bool element = ElementView(&context) != nullptr;
    pCmdUI->Enable(element);
    if (!element) {
        // Leaves before the switch, whose cases all read the context.
        return;
    }
    switch (pCmdUI->m_nID) {
    case 32898:
        // Shown as it comes, without the division by 10 that the lengths below need.
        ZeigeWert(32898, context->GetStichdichte());
        break;
    case 32943:
    case 32891:
        ZeigeWert(pCmdUI->m_nID, context->GetStichlaenge() / 10.0);
        break;
    case 32884:
    case 32885: {
        int16_t rand0 = 0;
        int16_t rand1 = 0;
        CString fransen;
        // The call delivers both edges and the fringe text together; only the edge belonging to
        // this box is used.
        context->GetRandIrreg(rand0, rand1, fransen);
        UpdateRandBox(pCmdUI->m_nID, pCmdUI->m_nID == 32884 ? rand0 : rand1);
        break;
    }
    case 32886: {
        const int16_t code = context->GetTeilungWert();
        CString text;
        // Mirrors ProgTeilungCode: under kind 1 the code 0x14F4 shows "1.2" here and "2.0" in box
        // 33076, under another kind a code of 7 shows "7".
        if (context->GetTeilung() == 1) {
            text = ProgTeilungText(code);
        } else {
            text.Format("%d", int(code));
        }
        ZeigeText(32886, text);
        break;
    }
    case 33076:
        ZeigeText(33076, ProgMinLaengeText(context->GetTeilungWert()));
        break;
    case 32887:
    case 32888: {
        uint16_t minimum = 0;
        uint16_t maximum = 0;
        context->GetMinMaxLaenge(minimum, maximum);
        ZeigeWert(pCmdUI->m_nID, (pCmdUI->m_nID == 32887 ? minimum : maximum) / 10.0);
        break;
    }
    case 32889:
        ZeigeWert(32889, context->GetRhythmus());
        break;
    case 32890:
        ZeigeWert(32890, context->GetAbstechWinkel());
        break;
    default:
        break;
    }
}
