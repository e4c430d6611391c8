/*
 * Converts between pairs of relative positions and curve objects, and copies, reverses, numbers
 * and prunes the list of those curves. SetFromSPArrayList and GetSPArrayList are counterparts,
 * with the special-layer form travelling in the tag of each pair's start. Walks that take out
 * nodes step to the next position first and only then unlink the current one.
 */
#include "model/outline/lagen/LagenListe.h"

#include <algorithm>
#include <memory>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

IMPLEMENT_SERIAL(CLagenListe, CObList, 1)

namespace {

// A relative t this close to 1.0 is the next segment's start: the automatic
// punching hands out ends at a node as the end of the segment before it.
constexpr double kSegmentEndeRelativ = 0.99999;

// The end of segment `letztes` wraps to node 0.
void ToNextSegmentStart(CSplinePos& pos, int letztes) {
    // With letztes 7, an end at t 1.0 in segment 3 becomes t 0.0 in segment 4, and one in segment
    // 7 becomes t 0.0 in segment 0.
    if (pos.t > kSegmentEndeRelativ) {
        pos.t = 0.0;
        pos.segment = pos.segment >= letztes ? int16_t(0) : int16_t(pos.segment + 1);
    }
}

}  // namespace

CLagenListe::CLagenListe(const CSPArrayList& positionen, int16_t dichte,
                         const CSFloatVectArray* punkte)
    : CLagenListe() {
    SetFromSPArrayList(positionen, dichte, punkte);
}

void CLagenListe::SetFromSPArrayList(const CSPArrayList& positionen, int16_t dichte,
                                     const CSFloatVectArray* punkte) {
    int letztes = -1;
    if (punkte != nullptr) {
        // A repeated closing point begins no segment of its own: 5 points with the first one
        // repeated have segments 0 to 3, hence size - 2.
        letztes = punkte->IsFirstEqualLast() ? punkte->GetSize() - 2 : punkte->GetSize() - 1;
    }
    DeleteAll();
    for (POSITION pos = positionen.GetHeadPosition(); pos != nullptr;) {
        const CSPArray* paar = positionen.GetNext(pos);
        if (paar == nullptr || paar->GetSize() != 2) {
            continue;
        }
        CSplinePos start = paar->GetAt(0);
        CSplinePos ende = paar->GetAt(1);
        // Both ends are normalised before they are compared. Otherwise the end of segment 2 and
        // the start of segment 3 would look different, and a curve of no length would be built.
        ToNextSegmentStart(start, letztes);
        ToNextSegmentStart(ende, letztes);
        if (start.IsEqual(ende)) {
            continue;
        }
        // The unique_ptr frees the curve if setting its positions throws; from release on, the
        // list owns it.
        auto lage = std::make_unique<CLageOutl>(dichte, start.tag);
        lage->SetRelPositionen(punkte, start, ende);
        AddTail(lage.release());
    }
}

void CLagenListe::GetSPArrayList(CSPArrayList& positionen) const {
    positionen.RemoveAll(true);
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CLageOutl* lage = GetNext(pos);
        CSplinePos start;
        CSplinePos ende;
        lage->GetRelPositionen(start, ende);
        // SetFromSPArrayList reads the form back from this tag. The density does not go into the
        // pair, so it has to be passed in again when the curves are rebuilt.
        start.tag = lage->GetSonderlageTyp();
        auto paar = std::make_unique<CSPArray>();
        paar->Add(start);
        paar->Add(ende);
        positionen.AddTail(paar.release());
    }
}

void CLagenListe::SetDichte(int16_t dichte) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->SetDichte(dichte);
    }
}

void CLagenListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

void CLagenListe::Reverse() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        // pos is already on the next node when this one is unlinked, and the moved curves land at
        // the head, behind the walk. A B C becomes B A C, then C B A.
        const POSITION here = pos;
        CLageOutl* lage = GetNext(pos);
        lage->SwapPositionen();
        CObList::RemoveAt(here);
        AddHead(lage);
    }
}

void CLagenListe::CopyFrom(const CLagenListe& source) {
    // Copying a list onto itself would empty the source before it is read.
    if (&source == this) {
        return;
    }
    RemoveAll();
    InsertCopies(0, source);
}

void CLagenListe::InsertCopies(int index, const CLagenListe& source) {
    // A negative index counts as 0, which puts the copies before the first curve.
    CTypedObList::InsertCopies(std::max(index, 0), source,
                               [](const CLageOutl& lage) { return std::make_unique<CLageOutl>(lage); });
}

void CLagenListe::SetNummern() {
    int16_t nummer = 1;
    for (POSITION pos = GetHeadPosition(); pos != nullptr; ++nummer) {
        GetNext(pos)->SetNummer(nummer);
    }
}

CLageOutl* CLagenListe::FindByNummer(int nummer) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CLageOutl* lage = GetNext(pos);
        if (lage->GetNummer() == nummer) {
            return lage;
        }
    }
    return nullptr;
}

void CLagenListe::RemoveInvalid(const CSpline& spline) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CLageOutl* lage = GetNext(pos);
        if (!lage->CheckPositionen(spline)) {
            CObList::RemoveAt(here);
            delete lage;
        }
    }
}

void CLagenListe::Serialize(CArchive& ar) {
    SerializeTyped(ar, RUNTIME_CLASS(CLageOutl), CListLoad::DeleteObject);
}
