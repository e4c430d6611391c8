// A sequin function object at the position: the sequin setting of the
// machine state put into the element once more, or taken out again.
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/ObjektTyp.h"
#include "model/StichDaten.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"

BOOL CEingabeKontext::SetPaillettenObjekt(BOOL on) {
    if (m_Zustand.m_Paillette == 0) {
        return FALSE;
    }
    PruefeElement();
    if (m_pBlock == nullptr || m_pObject == nullptr) {
        return FALSE;
    }
    DrawElement(2);
    BOOL geaendert = FALSE;
    if (on) {
        // A sequin function already at the position would be overwritten in
        // place, and taking the "inserted" object out again would lose it.
        const auto* funktion = dynamic_cast<const CSonderObject*>(m_pObject);
        if (funktion == nullptr || funktion->GetFunktion() != kFunktionPaillette) {
            const CDataObject* vorher = m_pObject;
            const int code = m_Zustand.GetPaillettenCode();
            StichDaten satz(0, 0);
            satz.SetFunktion(kFunktionPaillette, code, code);
            geaendert = m_pBlock->InsertFunctionRecord(this, satz) == 1 && m_pObject != vorher
                            ? TRUE
                            : FALSE;
        }
    } else if (CDataObject::GetTyp(m_pObject) == kObjektSonder) {
        geaendert = m_pBlock->DeleteCurrentFunction(this, FALSE) != 0 ? TRUE : FALSE;
    }
    if (geaendert) {
        SetModified(TRUE);
    }
    if (m_pView != nullptr) {
        m_pView->RefreshGummiband();
    }
    DrawElement(0);
    return geaendert;
}
