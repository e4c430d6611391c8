#pragma once
// The cut list of a complex fill, in the order in which the first edge of
// each line occurs among the marked edges. Owns its records, but the
// destructor only empties it: DeleteAll deletes them.

#include "geometry/TypedObList.h"
#include "model/outline/schnitte/Schnitt.h"

class CSchnittListe : public CTypedObList<CSchnitt> {
public:
    CSchnittListe() : CTypedObList(10) {}
    CSchnittListe(const CSchnittListe&) = delete;
    CSchnittListe& operator=(const CSchnittListe&) = delete;

    // Deletes every record and empties the list.
    void DeleteAll();
    // Takes the record out without deleting it; nothing when it is absent.
    void Remove(const CSchnitt* schnitt);
    // DeleteAll, then a copy of every record of the other list.
    void CopyFrom(const CSchnittListe& other);
    using CTypedObList::GetAt;
    // The record at the 0-based index, or nullptr.
    CSchnitt* GetAt(int index) const { return ElementAtIndex(index); }
};
