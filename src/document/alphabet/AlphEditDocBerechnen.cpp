// The letter outline's calculations: the element input's own, run on a
// context of the letter object alone.
#include "document/alphabet/AlphEditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"

namespace {

// A context that holds only the object, with the object's parameters.
void Nimm(CEingabeKontext& rechner, CDataObject* object) {
    object->GetParameter(&rechner);
    rechner.m_pObject = object;
}

}  // namespace

BOOL CAlphEditDoc::LagenBerechnen(CDataObject* object, int* fehler) {
    if (object == nullptr) {
        return FALSE;
    }
    CEingabeKontext rechner;
    Nimm(rechner, object);
    const BOOL ok = rechner.LagenBerechnen();
    if (fehler != nullptr) {
        *fehler = rechner.m_nGezeigterFehler;
    }
    return ok;
}

BOOL CAlphEditDoc::SchnitteBerechnen(CDataObject* object, BOOL& changed, int* fehler) {
    changed = FALSE;
    if (object == nullptr) {
        return FALSE;
    }
    CEingabeKontext rechner;
    Nimm(rechner, object);
    const BOOL ok = rechner.SchnitteBerechnen(changed);
    if (fehler != nullptr) {
        *fehler = rechner.m_nGezeigterFehler;
    }
    return ok;
}
