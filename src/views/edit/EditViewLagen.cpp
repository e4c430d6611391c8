// The design view's stitch layers of complex fills: the all-layers switch,
// the fill's edit level, the selected layer and the special-layer switch.

#include "views/edit/EditView.h"

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "parameters/ParaSatz.h"
#include "views/undo/punch/ElementEinstellungCommand.h"

namespace {

// The complex fill whose selected stitch layer a special-layer switch
// turns into a special layer or back, or null when the switch only sets
// the kind of the next layer input.
COutlineObject* SonderlagenZiel(const CEingabeKontext& kontext) {
    // In insert mode the switch is about layers still to be drawn.
    if (kontext.IsEinfuegeModus() || kontext.GetAlleLagen() != 0 || kontext.GetBlock() == nullptr) {
        return nullptr;
    }
    CDataObject* object = kontext.GetCurrentObject();
    if (CDataObject::GetTyp(object) != kObjektOutline) {
        return nullptr;
    }
    auto* fill = static_cast<COutlineObject*>(object);
    return fill->HasLagenListen() && kontext.m_EditAuswahl.m_Stichlage > 0 ? fill : nullptr;
}

}  // namespace

void CEdit_View::SetAlleLagen(bool alle) {
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext == nullptr) {
        return;
    }
    kontext->SetAlleLagen(alle ? 1 : 0);
    // The insert mode is the same switch: switched off, it drops straight
    // layer input and steps back onto a point when none is current.
    kontext->SetEinfuegeModus(alle ? TRUE : FALSE);
    m_HelplineEditor.SetInsertMode(alle);
    m_bEinfuegen = alle ? TRUE : FALSE;
    kontext->InvalidateElement();
    RefreshGummiband();
}

void CEdit_View::SetStichlagenModus(int modus) {
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext == nullptr) {
        return;
    }
    kontext->SetStichlagenModus(modus, TRUE);
    if (modus == 1 || modus == 2) {
        SetAlleLagen(true);
    }
    RefreshGummiband();
}

int CEdit_View::GetStichlagenModus() {
    CEingabeKontext* kontext = GetEingabeKontext();
    return kontext != nullptr ? kontext->GetStichlagenModus() : 0;
}

BOOL CEdit_View::SelectLage(int n) {
    CEingabeKontext* kontext = GetEingabeKontext();
    return kontext != nullptr ? kontext->SelectLage(n) : FALSE;
}

void CEdit_View::SetSonderlage(bool on) {
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext == nullptr) {
        return;
    }
    kontext->SetSonderlage(on ? 1 : 0);
    if (SonderlagenZiel(*kontext) == nullptr) {
        return;
    }
    // Only the special-layer values travel with the command; with the
    // special layer switched on it takes the context's mitre values along.
    CParaSatz teil(static_cast<const CParaSatz&>(*kontext));
    teil.SetAllDefined(FALSE);
    teil.SetSonderlageAktiv(on ? TRUE : FALSE);
    if (on) {
        teil.m_GehrungEckenrundung.SetDefined(true);
        teil.m_GehrungUeberlappung.SetDefined(true);
    }
    kontext->DrawElement(1);
    ExecuteCommand(new ParameterCommand(teil));
    kontext->DrawElement(0);
    kontext->UpdateElementBlock();
    kontext->SetModified(TRUE);
}
