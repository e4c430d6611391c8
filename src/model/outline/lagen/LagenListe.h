#pragma once
// The stitch-direction curves of one contour of a complex fill, in order.
// The list owns its curves, but its destructor only empties it: the owner
// calls DeleteAll first.

#include <cstdint>

#include "geometry/TypedObList.h"
#include "model/outline/lagen/LageOutl.h"

class CSPArrayList;
class CSFloatVectArray;
class CSpline;

class CLagenListe : public CTypedObList<CLageOutl> {
    DECLARE_SERIAL(CLagenListe)

public:
    CLagenListe() : CTypedObList(10) {}
    // An empty list, then SetFromSPArrayList.
    CLagenListe(const CSPArrayList& positionen, int16_t dichte, const CSFloatVectArray* punkte);
    CLagenListe(const CLagenListe&) = delete;
    CLagenListe& operator=(const CLagenListe&) = delete;

    // Replaces all curves by curves built from position pairs in relative
    // form (the stitch layers of the automatic punching); the auxiliary word
    // of a pair's start is the special-layer form. Pairs of another size and
    // pairs whose ends coincide are skipped.
    void SetFromSPArrayList(const CSPArrayList& positionen, int16_t dichte,
                            const CSFloatVectArray* punkte);
    // Deletes the arrays of `positionen`, then appends per curve a pair of
    // its relative ends, the start's auxiliary word set to the form.
    void GetSPArrayList(CSPArrayList& positionen) const;
    void SetDichte(int16_t dichte);
    void DeleteAll();
    // Swaps the ends of every curve and reverses the order.
    void Reverse();
    // Empties this list without deleting its former curves, then appends a
    // copy of every curve of the source.
    void CopyFrom(const CLagenListe& source);
    // Copies of the source's curves before the curve at the 0-based index,
    // or at the end.
    void InsertCopies(int index, const CLagenListe& source);
    using CTypedObList::GetAt;
    // The curve at the 0-based index, or nullptr.
    CLageOutl* GetAt(int index) const { return ElementAtIndex(index); }
    // Numbers the curves 1, 2, 3, ... in list order.
    void SetNummern();
    // The first curve of that number, or nullptr.
    CLageOutl* FindByNummer(int nummer) const;
    // Removes and deletes every curve that CLageOutl::CheckPositionen
    // refuses on the spline; the kept ones are normalised by it.
    void RemoveInvalid(const CSpline& spline);

    void Serialize(CArchive& ar) override;
};
