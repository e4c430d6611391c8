// Split and join of running lines in reference-point mode: at the start of
// the main line the line joins the running line before it, at an end of a
// curve the one after it, anywhere else it is split at the active point.
// One palette button serves both and shows what a click would do.

#include "views/edit/EditView.h"

#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/running/RunningObject.h"
#include "platform/ui/app/CmdUI.h"
#include "views/undo/punch/ObjektTrennenCommand.h"

namespace {

// The palette pictures of the two commands.
constexpr int kBildObjektVerbinden = 63;
constexpr int kBildObjektAuftrennen = 64;

enum class TrennWahl { keine, auftrennen, verbindenVorher, verbindenNachher };

bool IsLinie(const CDataObject* objekt) {
    return objekt != nullptr && objekt->GetTyp() == kObjektRunning;
}

// What a click on the button does at the context's active point.
TrennWahl TrennWahlFuer(CEdit_View* view) {
    CEingabeKontext* kontext = view->GetEingabeKontext();
    CDatenBaustein* block = kontext == nullptr ? nullptr : kontext->GetBlock();
    auto* linie = block == nullptr ? nullptr : dynamic_cast<CRunningObject*>(kontext->GetCurrentObject());
    if (!view->IsKoordinatenModus(false) || linie == nullptr) {
        return TrennWahl::keine;
    }
    const int kurve = kontext->m_EditAuswahl.m_Loch;
    const int index = kontext->m_EditAuswahl.m_PunktIndex;
    const CDataList* objekte = block->GetDataList();
    if (kurve == 0 && index == 0) {
        return IsLinie(objekte->GetPrevObject(linie)) ? TrennWahl::verbindenVorher : TrennWahl::keine;
    }
    const int n = linie->GetKurvenAnzahl();
    const CSFloatVectArray* punkte = kurve <= n ? linie->GetKurve(kurve) : nullptr;
    const bool amEnde = (kurve > n && index == -1) ||
                        (punkte != nullptr && index == int(punkte->GetSize()) - 1);
    if (amEnde) {
        return IsLinie(objekte->GetNextObject(linie)) ? TrennWahl::verbindenNachher : TrennWahl::keine;
    }
    return TrennWahl::auftrennen;
}

}  // namespace

void CEdit_View::OnObjektTrennen() {
    switch (TrennWahlFuer(this)) {
    case TrennWahl::auftrennen:
        ExecuteCommand(new ObjektAuftrennenCommand());
        break;
    case TrennWahl::verbindenVorher:
    case TrennWahl::verbindenNachher:
        ExecuteCommand(new ObjektVerbindenCommand());
        break;
    case TrennWahl::keine:
        break;
    }
}

void CEdit_View::OnUpdateObjektTrennen(CCmdUI* pCmdUI) {
    const TrennWahl wahl = TrennWahlFuer(this);
    pCmdUI->Enable(wahl != TrennWahl::keine);
    if (wahl == TrennWahl::keine || GetRahmenMelder().trennButton == nullptr) {
        return;
    }
    if (wahl == TrennWahl::auftrennen) {
        GetRahmenMelder().trennButton(kCmdObjektAuftrennen, kBildObjektAuftrennen);
    } else {
        GetRahmenMelder().trennButton(kCmdObjektVerbinden, kBildObjektVerbinden);
    }
}
