/*
 * Manages the curve lists of all contours as one owner. Since destroying a CLagenListe does not
 * delete its curves, DeleteAll, the loading and half-built copies all go through
 * LagenListeDeleter, which deletes the curves first.
 */
#include "model/outline/lagen/LagenListenListe.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(CLagenListenListe, CObList, 1)

namespace {

// A curve list together with its curves, while it belongs to no list yet.
struct LagenListeDeleter {
    void operator()(CLagenListe* liste) const {
        liste->DeleteAll();
        delete liste;
    }
};

void DestroyLagenListe(CObject* element) { LagenListeDeleter()(static_cast<CLagenListe*>(element)); }

}  // namespace

CLagenListe* CLagenListenListe::RemoveAt(int index) {
    if (index < 0) {
        return nullptr;
    }
    const POSITION pos = FindIndex(index);
    if (pos == nullptr) {
        return nullptr;
    }
    // Only the node is removed; the list with its curves passes to the caller.
    CLagenListe* liste = CTypedObList::GetAt(pos);
    CObList::RemoveAt(pos);
    return liste;
}

void CLagenListenListe::DeleteAll() {
    while (!IsEmpty()) {
        DestroyLagenListe(RemoveTail());
    }
}

void CLagenListenListe::InsertCopies(int index, const CLagenListenListe& source) {
    CTypedObList::InsertCopies(std::max(index, 0), source, [](const CLagenListe& liste) {
        // If copying a curve throws, the deleter frees the curves copied so far along with the new
        // list.
        std::unique_ptr<CLagenListe, LagenListeDeleter> kopie(new CLagenListe);
        kopie->InsertCopies(0, liste);
        return kopie;
    });
}

void CLagenListenListe::CopyFrom(const CLagenListenListe& source) {
    if (&source == this) {
        return;
    }
    // The former lists are deleted with their curves here, whereas CLagenListe::CopyFrom only
    // unlinks its former curves.
    DeleteAll();
    InsertCopies(int(GetCount()), source);
}

int16_t CLagenListenListe::GetKurvenAnzahl() const {
    uint16_t anzahl = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        anzahl = uint16_t(anzahl + uint16_t(GetNext(pos)->GetCount()));
    }
    return int16_t(anzahl);
}

void CLagenListenListe::Serialize(CArchive& ar) {
    SerializeTyped(ar, RUNTIME_CLASS(CLagenListe), DestroyLagenListe);
}
