// The design view's object-type conversions: while reference points are
// edited, the menu and palette commands turn the context's current object
// into a satin, a running line or a complex fill, in place or inserted
// before or after it; the function keys pick the conversion from the
// object's kind. In block mode the centre-line command and its two insert
// variants turn the marked blocks' centre-line satins into pairs instead.

#include "views/edit/EditView.h"

#include "model/EingabeKontext.h"
#include "platform/ui/Input.h"
#include "platform/ui/app/CmdUI.h"
#include "views/undo/punch/UmwandlungCommand.h"

namespace {

// The insert variants of "Mittellinie => Paare", which in block mode issue
// the block-level conversion like the plain command.
constexpr UINT kCmdMittellinieVor = 33320;
constexpr UINT kCmdMittellinieHinter = 33330;

bool IsMittellinieInPaare(UINT id) {
    return id == kCmdMittellinieInPaare || id == kCmdMittellinieVor ||
           id == kCmdMittellinieHinter;
}

bool IstGedrueckt(int taste) {
    return (GetAsyncKeyState(taste) & 0x8000) != 0;
}

}  // namespace

bool CEdit_View::IsUmwandlungAngeboten(UINT nID, bool anzeige) {
    const CEingabeKontext* kontext = GetEingabeKontext();
    return IsKoordinatenModus() && kontext != nullptr &&
           kontext->GetCurrentObject() != nullptr && IsUmwandlungMoeglich(nID, *kontext, anzeige);
}

void CEdit_View::OnUmwandlung(UINT nID) {
    if (IsMittellinieInPaare(nID) && IsBausteinModus(false)) {
        OnMittellinieInPaare();
        return;
    }
    if (!IsUmwandlungAngeboten(nID)) {
        return;
    }
    // A plain command inserts while Shift (before) or Ctrl (after) is held.
    if (UmwandlungCommand* befehl =
            CreateUmwandlung(nID, IstGedrueckt(VK_SHIFT), IstGedrueckt(VK_CONTROL))) {
        ExecuteCommand(befehl);
    }
}

void CEdit_View::OnUpdateUmwandlung(CCmdUI* pCmdUI) {
    if (IsMittellinieInPaare(pCmdUI->m_nID) && IsBausteinModus(false)) {
        OnUpdateMittellinieInPaare(pCmdUI);
        return;
    }
    pCmdUI->Enable(IsUmwandlungAngeboten(pCmdUI->m_nID, true));
}

void CEdit_View::OnUmwandlungTaste(UINT nID) {
    if (UmwandlungCommand* befehl = CreateUmwandlungFuerTaste(this, nID)) {
        ExecuteCommand(befehl);
    }
}
