// The stitch-programming bar's handlers of the complex-fill edit levels and
// their cut and layer operations (buttons of the main frame's tool bar in
// structured input, offered to the bar first), the parallel interlock line
// of an outer contour and the sequin automatic of line input with its
// stitch-type flyout. Every change is one undoable command of the active
// design view.

#include "bars/ProgParaBar.h"

#include <cmath>
#include <iterator>

#include "bars/FlyoutToolBar.h"
#include "controls/ParaEditBox.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "parameters/ParaSatz.h"
#include "platform/core/Profile.h"
#include "platform/ui/app/WinApp.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/ElementEinstellungCommand.h"
#include "views/undo/punch/FuellStrukturCommand.h"

namespace {

// The edit levels and the operations on a complex fill.
constexpr UINT kProgAussenkonturen = 33179;
constexpr UINT kProgStichlagen = 33180;
constexpr UINT kProgSonderlagen = 32781;
constexpr UINT kProgKonturschnitte = 33181;
constexpr UINT kProgSchnittDurchfuehren = 33185;
constexpr UINT kProgUeberlappung = 33300;
constexpr UINT kProgSchnitteBerechnen = 33203;
constexpr UINT kProgLagenBerechnen = 33204;

// The parallel distance: tenths of a millimetre, at most 99.9 mm.
constexpr UINT kProgParallelBox = 33353;
constexpr double kProgParallelMax = 999;
// Section and key of the profile entry that OnParalleleVerzahnung writes. Changing either string
// leaves a distance stored under the old name behind.
constexpr const char* kProgVerzahnungSektion = "Verzahnung";
constexpr const char* kProgParallelSchluessel = "FVParallelVersch";

// The sequin stitch types 1 to 6 and their flyout.
constexpr UINT kProgStichartKnopf = 40065;
constexpr UINT kProgErsteStichart = 40059;
constexpr int kProgStichartAnzahl = 6;
// The ids run without a gap and in the order of the types, because OnPaillettenStichart and its
// update compute type and id from each other by subtraction. The picture array below is matched to
// this one by position, so a new type needs an entry in both and a higher count.
constexpr UINT kProgStichartIds[kProgStichartAnzahl] = {40059, 40060, 40061, 40062, 40063, 40064};
constexpr int kProgStichartBilder[kProgStichartAnzahl] = {76, 77, 78, 79, 80, 81};
constexpr int kProgAutomatikEin = 74;
constexpr int kProgAutomatikAus = 75;

// Returns null for no object, for an object of another type and for a failed cast, so callers need
// just one null test. The type number is compared before the cast is tried.
COutlineObject* ProgKomplexAktuell(const CEingabeKontext& context) {
    CDataObject* object = context.GetCurrentObject();
    if (object == nullptr || CDataObject::GetTyp(object) != kObjektOutline) {
        return nullptr;
    }
    return dynamic_cast<COutlineObject*>(object);
}

// A complex fill without stitch-direction lines and without islands.
bool ProgKomplexSchlicht(const CEingabeKontext& context) {
    // Without a current complex fill the result is false, which disables the buttons that depend
    // on it.
    COutlineObject* fill = ProgKomplexAktuell(context);
    return fill != nullptr && fill->GetLagelinien().IsEmpty() && fill->GetInseln().IsEmpty();
}

// The counterpart of ProgKomplexAktuell for line elements, with the same null result for a missing
// or different object.
CRunningObject* ProgLinieAktuell(const CEingabeKontext& context) {
    CDataObject* object = context.GetCurrentObject();
    if (object == nullptr || CDataObject::GetTyp(object) != kObjektRunning) {
        return nullptr;
    }
    return dynamic_cast<CRunningObject*>(object);
}

// Both parts must hold: the sequin stitch is set and a type above 0 is chosen. A line with the
// stitch set but type 0 counts as switched off.
bool ProgHatAutomatik(const CRunningObject& linie) {
    return linie.PaillettenStich != 0 && linie.PaillettenStichArt > 0;
}

bool ProgLinienEingabe(const CEingabeKontext& context) {
    return context.GetEingabeArtFeld() == kEingabeLinie;
}

// The sequin stitch type's image on its button (0 for none).
int ProgStichartBild(int art) {
    // Types count from 1 and the array from 0: type 3 reads entry 2 and gives picture 78. Types
    // outside 1 to 6, such as 0 or 7, never reach the array.
    return art >= 1 && art <= kProgStichartAnzahl ? kProgStichartBilder[art - 1] : 0;
}

// The view is handed out only together with a context, so a caller that has found the context
// non-null can use the view without a test of its own. Unlike FunktionsKontext, this runs no
// CheckElement.
CEingabeKontext* ProgKontext(CEdit_View** view) {
    CEdit_View* aktiv = GetActiveEditView();
    CEingabeKontext* context = aktiv != nullptr ? aktiv->GetEingabeKontext() : nullptr;
    *view = context != nullptr ? aktiv : nullptr;
    return context;
}

}  // namespace

// ---- edit levels and the operations of a complex fill ---------------------------------------

void CProgParaBar::OnStichlagenEbene(UINT nID) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    if (context == nullptr) {
        return;
    }
    switch (nID) {
    case kProgAussenkonturen:
        view->SetStichlagenModus(kModusPunkte);
        break;
    case kProgStichlagen:
    case kProgSonderlagen:
        // A level already 1 is not set again: the selected layer stays.
        if (context->GetStichlagenModus() != kModusStichlagen) {
            view->SetStichlagenModus(kModusStichlagen);
        }
        // Runs for both layer buttons, also when the level was already set. This is how pressing
        // one button after the other changes between ordinary and special layers without leaving
        // the level.
        view->SetSonderlage(nID == kProgSonderlagen);
        break;
    case kProgKonturschnitte:
        view->SetStichlagenModus(kModusSchnitte);
        break;
    default:
        break;
    }
}

// The check marks mirror the level held by the context. Ordinary and special layers share one
// level, so the special layer type decides which of their two buttons is marked.
void CProgParaBar::OnUpdateStichlagenEbene(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int modus = context->GetStichlagenModus();
    const bool schlicht = ProgKomplexSchlicht(*context);
    switch (pCmdUI->m_nID) {
    case kProgAussenkonturen:
        // Needs no plain fill, unlike the other three, so the way back to the contour points stays
        // open when the current object changes.
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(modus == kModusPunkte ? 1 : 0);
        break;
    case kProgStichlagen:
        pCmdUI->Enable(schlicht ? TRUE : FALSE);
        pCmdUI->SetCheck(modus == kModusStichlagen && context->GetSonderlageTyp(FALSE) == 0 ? 1 : 0);
        break;
    case kProgSonderlagen:
        pCmdUI->Enable(schlicht ? TRUE : FALSE);
        pCmdUI->SetCheck(modus == kModusStichlagen && context->GetSonderlageTyp(FALSE) != 0 ? 1 : 0);
        break;
    case kProgKonturschnitte:
        pCmdUI->Enable(schlicht ? TRUE : FALSE);
        pCmdUI->SetCheck(modus == kModusSchnitte ? 1 : 0);
        break;
    default:
        break;
    }
}

void CProgParaBar::OnFuellStruktur(UINT nID) {
    CEdit_View* view = nullptr;
    if (ProgKontext(&view) == nullptr) {
        return;
    }
    // The operations test for themselves; a failed one records nothing.
    switch (nID) {
    case kProgSchnittDurchfuehren: Execute(view, new SchnittDurchfuehrenCommand()); break;
    case kProgUeberlappung: Execute(view, new UeberlappungCommand()); break;
    case kProgSchnitteBerechnen: Execute(view, new SchnitteBerechnenCommand()); break;
    case kProgLagenBerechnen: Execute(view, new LagenBerechnenCommand()); break;
    default: break;
    }
}

void CProgParaBar::OnUpdateFuellStruktur(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        // The overlap button is the only one of this group with a check mark, so only its mark has
        // to be cleared here.
        if (pCmdUI->m_nID == kProgUeberlappung) {
            pCmdUI->SetCheck(0);
        }
        return;
    }
    switch (pCmdUI->m_nID) {
    case kProgSchnittDurchfuehren:
        // Needs a selected cut and is held back while the context is inserting.
        pCmdUI->Enable(context->IsSchnittGewaehlt() && !context->IsEinfuegen() ? TRUE : FALSE);
        break;
    case kProgUeberlappung:
        pCmdUI->Enable(context->KannUeberlappung());
        // Pressed while the selected cut has an overlap area: the next press takes it away.
        pCmdUI->SetCheck(context->IsUeberlappung() ? 1 : 0);
        break;
    // Covers the two calculating operations, for cuts and for layers. Both start from a fill
    // without direction lines and islands.
    default:
        pCmdUI->Enable(ProgKomplexSchlicht(*context) ? TRUE : FALSE);
        break;
    }
}

// ---- the parallel interlock line -----------------------------------------------------------

void CProgParaBar::OnParalleleVerzahnung() {
    CEdit_View* view = nullptr;
    CParaEditBox* box = GetEditBox(kProgParallelBox);
    if (ProgKontext(&view) == nullptr || box == nullptr) {
        return;
    }
    // The box is read as typed, also before Enter.
    double abstand = box->GetDouble() * 10;
    // Less than a tenth of a millimetre counts as no distance: 0.05 in the box becomes 0.5 and
    // nothing is recorded. The absolute value is tested because negative distances are accepted
    // too.
    if (std::fabs(abstand) < 1) {
        return;
    }
    if (std::fabs(abstand) > kProgParallelMax) {
        // Limits the amount and keeps the sign: -120 typed becomes -1200, then -999, and the box
        // shows -99.9.
        abstand = std::copysign(kProgParallelMax, abstand);
        box->SetValue(abstand / 10);
    }
    // The profile holds whole tenths while the command gets the unrounded distance: 2.34 in the
    // box stores 23 and passes 23.4.
    WriteProfileInt(kProgVerzahnungSektion, kProgParallelSchluessel, int(std::lround(abstand)));
    Execute(view, new ParalleleVerzahnungCommand(abstand));
}

void CProgParaBar::OnUpdateParalleleVerzahnung(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    const COutlineObject* fill = context != nullptr ? ProgKomplexAktuell(*context) : nullptr;
    // The null test comes first and also covers a missing context, since fill can be set only when
    // there is one. The button then needs the selected interlock line to be one without a partner.
    pCmdUI->Enable(fill != nullptr && fill->IsVerzahnungslinieOhnePartner(context->m_EditAuswahl.m_Verzahnungslinie)
                       ? TRUE
                       : FALSE);
}

// Committing the box only limits the number shown, for example 150 to 99.9. The design and the
// profile stay unchanged until OnParalleleVerzahnung reads the box.
void CProgParaBar::OnParallelDistanz() {
    CEdit_View* view = nullptr;
    CParaEditBox* box = GetEditBox(kProgParallelBox);
    if (ProgKontext(&view) == nullptr || box == nullptr) {
        return;
    }
    const double wert = box->GetDouble();
    if (std::fabs(wert * 10) > kProgParallelMax) {
        box->SetValue(std::copysign(kProgParallelMax / 10, wert));
    }
}

// ---- the sequin automatic of line input ----------------------------------------------------

void CProgParaBar::OnPaillettenautomatik() {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    const CRunningObject* linie = context != nullptr ? ProgLinieAktuell(*context) : nullptr;
    // A non-null line implies a context, so the order of the two tests keeps a null context from
    // being dereferenced.
    if (linie == nullptr || !ProgLinienEingabe(*context)) {
        return;
    }
    CParaSatz satz(FALSE);
    // The direction of the switch comes from the line itself, not from the button's check mark.
    if (ProgHatAutomatik(*linie)) {
        satz.m_SonderstichAktiv = false;
    } else {
        satz.m_SonderstichAktiv = true;
        // Switched on without a type, it gets the first one in the same step.
        if (context->GetSonderstichArt() == 0) {
            satz.SetSonderstichArt(1);
        }
    }
    ExecuteParameter(view, satz);
}

void CProgParaBar::OnUpdatePaillettenautomatik(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const CRunningObject* linie = ProgLinieAktuell(*context);
    if (linie == nullptr || !ProgLinienEingabe(*context)) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    // Whether the bar currently holds the stitch-type button tells which layout is shown. The bar
    // is rebuilt only when that disagrees with the line's automatic, otherwise each update pass
    // would rebuild it.
    const bool mitArtKnopf = CommandToIndex(kProgStichartKnopf) >= 0;
    if (ProgHatAutomatik(*linie)) {
        if (!mitArtKnopf) {
            UpdateFromSelection();
        }
        // Switching off is always possible here. The conditions on curves and machine state
        // further down apply only to switching on.
        pCmdUI->Enable(TRUE);
        SetButtonImage(pCmdUI->m_nID, kProgAutomatikEin);
        pCmdUI->SetCheck(1);
        return;
    }
    if (mitArtKnopf) {
        UpdateFromSelection();
    }
    // Further curves take no sequins, nor does a machine state without them.
    const bool frei = linie->GetKurvenAnzahl() == 0 && context->m_Zustand.m_Paillette != 0;
    pCmdUI->Enable(frei ? TRUE : FALSE);
    SetButtonImage(pCmdUI->m_nID, kProgAutomatikAus);
    pCmdUI->SetCheck(0);
}

void CProgParaBar::ShowPaillettenStichartFlyout() {
    if (GetActiveEditView() == nullptr) {
        return;
    }
    OpenFlyout(kProgStichartKnopf, kProgBitmapElement, kProgStichartIds, kProgStichartBilder, kProgStichartAnzahl,
               1);
}

void CProgParaBar::OnUpdatePaillettenStichartKnopf(CCmdUI* pCmdUI) {
    // Stands before the context test, so a closed flyout is also cleaned up when no design view is
    // active.
    DeleteClosedFlyout();
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    SetButtonImage(kProgStichartKnopf, ProgStichartBild(context->GetSonderstichArt()));
    // Follows the input mode alone. Whether the current line has the automatic is tested when a
    // type is chosen.
    pCmdUI->Enable(ProgLinienEingabe(*context) ? TRUE : FALSE);
}

void CProgParaBar::OnPaillettenStichart(UINT nID) {
    // Without a design view the command went on along the routing (OnCmdMsg).
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    const CRunningObject* linie = context != nullptr ? ProgLinieAktuell(*context) : nullptr;
    if (linie == nullptr || !ProgHatAutomatik(*linie)) {
        return;
    }
    CParaSatz satz(FALSE);
    // Turns the id into the type: 40059 gives 1 and 40061 gives 3. The caller must pass an id from
    // kProgStichartIds, as the range is not tested here.
    satz.SetSonderstichArt(int16_t(nID - kProgErsteStichart + 1));
    ExecuteParameter(view, satz);
}

void CProgParaBar::OnUpdatePaillettenStichart(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CEingabeKontext* context = ProgKontext(&view);
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    pCmdUI->Enable(TRUE);
    const int art = context->GetSonderstichArt();
    // The inverse calculation: type 4 marks 40062. Type 0 marks none, and testing it first keeps
    // art - 1 from going negative before the conversion to unsigned.
    pCmdUI->SetCheck(art >= 1 && pCmdUI->m_nID == kProgErsteStichart + UINT(art - 1) ? 1 : 0);
}
