// The design view's own zoom commands: every object, and the selected
// objects of the current editing kind, fitted into the window.

#include "views/edit/EditView.h"

#include <cmath>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/app/CmdUI.h"

// A null rectangle, all four coordinates zero, means the three lists gave nothing to show, and the
// zoom stays as it is.
void CEdit_View::OnAlleBausteine() {
    const CRect gesamt = VereinteGrenzen({GetZeichnung(), GetVorlagebilder(), GetBausteine()});
    if (gesamt.IsRectNull()) {
        return;
    }
    ZoomAufRechteck(gesamt);
}

void CEdit_View::OnUpdateAlleBausteine(CCmdUI* pCmdUI) {
    bool etwas = false;
    // The item is enabled as soon as one list holds a block; a list that is null counts as empty.
    for (CBausteinList* liste : {GetZeichnung(), GetVorlagebilder(), GetBausteine()}) {
        etwas = etwas || (liste != nullptr && !liste->IsEmpty());
    }
    pCmdUI->Enable(etwas);
}

// Serves both the command and its update handler, so the item's state and what the command does
// follow the same test. r is set just on the paths that return TRUE; after FALSE the caller must
// not use it.
BOOL CEdit_View::GetAuswahlRechteck(CRect& r) {
    switch (GetAnsichtZustand().toolCmd) {
    case kWerkzeugStich:
    case kWerkzeugKoordinaten: {
        CEingabeKontext* eingabe = GetEingabeKontext();
        CDatenBaustein* block = eingabe != nullptr ? eingabe->GetBlock() : nullptr;
        // The object is asked for only when there is a block, so a non-null object also guarantees
        // the block used for the origin below.
        CDataObject* objekt = block != nullptr ? eingabe->GetCurrentObject() : nullptr;
        if (objekt == nullptr) {
            return FALSE;
        }
        r = objekt->GetRect();
        const CFloatVect origin = block->GetOrigin();
        // The object's rectangle is shifted by its block's origin, rounded to whole units with
        // halves going away from zero: an origin of (10.6, -3.5) moves it by 11 and -4.
        r.OffsetRect(int(std::lround(origin.x)), int(std::lround(origin.y)));
        return TRUE;
    }
    case kWerkzeugBaustein:
        if (m_Markiert.IsEmpty()) {
            return FALSE;
        }
        m_Markiert.GetBoundRect(r, false);
        return TRUE;
    case kWerkzeugText: {
        CTextController* text = GetTextController();
        CTextBaustein* block = text != nullptr ? text->GetCurrentText() : nullptr;
        if (block == nullptr) {
            return FALSE;
        }
        r = PlatzRechteck(block);
        return TRUE;
    }
    case kWerkzeugZeichnung:
        if (GetHelplineEditor().HasSelection() == 0) {
            return FALSE;
        }
        GetHelplineEditor().GetSelectionRect(&r);
        return TRUE;
    default:
        return FALSE;
    }
}

void CEdit_View::OnGewaehlteObjekte() {
    CRect r;
    if (GetAuswahlRechteck(r)) {
        ZoomAufRechteck(r);
    }
}

void CEdit_View::OnUpdateGewaehlteObjekte(CCmdUI* pCmdUI) {
    // Editing kinds without a selection of their own keep the item
    // enabled; it does nothing there.
    switch (GetAnsichtZustand().toolCmd) {
    case kWerkzeugStich:
    case kWerkzeugKoordinaten:
    case kWerkzeugBaustein:
    case kWerkzeugText:
    case kWerkzeugZeichnung: {
        CRect r;
        // Only the result counts here; the rectangle is dropped.
        pCmdUI->Enable(GetAuswahlRechteck(r));
        return;
    }
    default:
        pCmdUI->Enable(TRUE);
        return;
    }
}
