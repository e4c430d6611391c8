/*
 * Fills and empties a list that owns its heap entries. The three append methods each build an
 * entry whose old and new needle start out equal and hand it to Add, which stores a copy. Adding
 * and clearing both drop the iteration position, so Begin must run again before GetNext yields
 * anything.
 */
#include "model/funktionen/NadelStopListe.h"

#include "model/funktionen/SonderObject.h"
#include "model/StichDaten.h"

CNadelStopListe::~CNadelStopListe() {
    RemoveAll();
}

void CNadelStopListe::Add(const NadelStopEintrag& eintrag) {
    AddTail(new NadelStopEintrag(eintrag));
    m_Iteration = nullptr;
}

void CNadelStopListe::AddFunktion(int stichNummer, CBaustein* block, CDataObject* function) {
    // The cast gives null for a null function or another object type, and the entry then gets
    // needle 0.
    const auto* sonder = dynamic_cast<const CSonderObject*>(function);
    const int nadel = sonder != nullptr && sonder->GetFunktion() == kFunktionNadelwechsel
                          ? sonder->GetParameter()
                          : 0;
    Add(NadelStopEintrag{block, function, nadel, nadel, stichNummer, 0});
}

void CNadelStopListe::AddStich(int stichNummer, int index, CBaustein* block, CDataObject* object,
                               int nadel) {
    Add(NadelStopEintrag{block, object, nadel, nadel, stichNummer, index});
}

void CNadelStopListe::AddStartNadel(int stichNummer, CBaustein* block, int nadel) {
    Add(NadelStopEintrag{block, nullptr, nadel, nadel, stichNummer, 0});
}

void CNadelStopListe::RemoveAll() {
    // The base list holds bare pointers, so each entry is deleted as it is unlinked.
    while (!IsEmpty()) {
        delete static_cast<NadelStopEintrag*>(RemoveHead());
    }
    m_Iteration = nullptr;
}

const NadelStopEintrag* CNadelStopListe::GetEintrag(int index) const {
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    POSITION pos = FindIndex(index);
    return pos == nullptr ? nullptr : static_cast<const NadelStopEintrag*>(GetAt(pos));
}
