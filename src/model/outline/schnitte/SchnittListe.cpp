/*
 * Frees, unlinks and copies the records of a cut list, which holds them as owning raw pointers.
 */
#include "model/outline/schnitte/SchnittListe.h"

#include <memory>

void CSchnittListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

void CSchnittListe::Remove(const CSchnitt* schnitt) {
    const POSITION pos = Find(schnitt);
    if (pos != nullptr) {
        RemoveAt(pos);
    }
}

void CSchnittListe::CopyFrom(const CSchnittListe& other) {
    // Without this check DeleteAll would destroy the source before it is copied.
    if (&other == this) {
        return;
    }
    DeleteAll();
    for (POSITION pos = other.GetHeadPosition(); pos != nullptr;) {
        auto kopie = std::make_unique<CSchnitt>();
        kopie->CopyFrom(*other.GetNext(pos));
        AddTail(kopie.release());
    }
}
