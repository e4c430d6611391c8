#pragma once
// The stitch-direction curves of a complex fill: one CLagenListe per boundary
// contour, the outer contour's first, then the secondary contours' in their
// order. Owns its lists; the destructor only empties it, the owner calls
// DeleteAll first.

#include <cstdint>

#include "geometry/TypedObList.h"
#include "model/outline/lagen/LagenListe.h"

class CLagenListenListe : public CTypedObList<CLagenListe> {
    DECLARE_SERIAL(CLagenListenListe)

public:
    CLagenListenListe() : CTypedObList(10) {}
    CLagenListenListe(const CLagenListenListe&) = delete;
    CLagenListenListe& operator=(const CLagenListenListe&) = delete;

    using CTypedObList::AddTail;
    using CObList::RemoveAt;
    // Takes the list at the 0-based index out without deleting it; nullptr
    // for an index outside the list.
    CLagenListe* RemoveAt(int index);
    // Deletes every list with its curves, then empties.
    void DeleteAll();
    // Before the list at the index (or at the end), one new list per source
    // list holding copies of its curves.
    void InsertCopies(int index, const CLagenListenListe& source);
    // DeleteAll, then copies of every source list.
    void CopyFrom(const CLagenListenListe& source);
    using CTypedObList::GetAt;
    CLagenListe* GetAt(int index) const { return ElementAtIndex(index); }
    // Curves over all lists, summed in 16 bits as the curve numbers are.
    int16_t GetKurvenAnzahl() const;

    void Serialize(CArchive& ar) override;
};
