/*
 * Deletes and copies the nested lists of the gradient areas, where each level owns the objects
 * below it. Deletion passes down from the areas to their piece lists and pieces; copying first
 * empties the destination, then builds new objects in the same order and leaves out null elements.
 * The curves are not owned here: a copied piece points at the source's curves until
 * ResolveGradientIndices binds it to another record.
 */
#include "fuellen/records/GradientArea.h"

#include <memory>

namespace {

// A list of piece lists deletes each list together with its pieces.
struct BandListeDeleter {
    // The list class declares no destructor that deletes its pieces, so they have to go before the
    // list itself.
    void operator()(CFarbVerlaufsBandListe* liste) const {
        liste->DeleteAll();
        delete liste;
    }
};
using OwnedBandListe = std::unique_ptr<CFarbVerlaufsBandListe, BandListeDeleter>;

}  // namespace

void CFarbVerlaufsBandListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

void CFarbVerlaufsBandListe::CopyTo(CFarbVerlaufsBandListe& destination) const {
    if (&destination == this) {
        return;
    }
    destination.DeleteAll();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsRandstueck* stueck = GetNext(pos);
        if (stueck == nullptr) {
            continue;
        }
        auto copy = std::make_unique<CFarbVerlaufsRandstueck>();
        *copy = *stueck;
        // The unique_ptr keeps the piece until the list has taken it: if AddTail throws, the piece
        // is deleted, and after release() the list alone owns it.
        destination.AddTail(copy.get());
        copy.release();
    }
}

void CFarbVerlaufsBandListeListe::DeleteAll() {
    while (!IsEmpty()) {
        CFarbVerlaufsBandListe* liste = RemoveTail();
        if (liste != nullptr) {
            BandListeDeleter()(liste);
        }
    }
}

void CFarbVerlaufsBandListeListe::CopyTo(CFarbVerlaufsBandListeListe& destination) const {
    if (&destination == this) {
        return;
    }
    destination.DeleteAll();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsBandListe* liste = GetNext(pos);
        if (liste == nullptr) {
            continue;
        }
        // With this deleter, a failure while the pieces are copied or the list is appended also
        // frees the pieces copied so far.
        OwnedBandListe copy(new CFarbVerlaufsBandListe);
        liste->CopyTo(*copy);
        destination.AddTail(copy.get());
        copy.release();
    }
}

CFarbVerlaufsGebiet::~CFarbVerlaufsGebiet() {
    m_Randstuecke.DeleteAll();
    m_UnterlegerRandstuecke.DeleteAll();
    m_BandRandListen.DeleteAll();
}

CFarbVerlaufsGebiet& CFarbVerlaufsGebiet::operator=(const CFarbVerlaufsGebiet& source) {
    // Each CopyTo leaves a list alone when it is its own source.
    source.m_Randstuecke.CopyTo(m_Randstuecke);
    source.m_UnterlegerRandstuecke.CopyTo(m_UnterlegerRandstuecke);
    source.m_BandRandListen.CopyTo(m_BandRandListen);
    return *this;
}

void CFarbVerlaufsGebietListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

void CopyFarbVerlaufsGebietListe(const CFarbVerlaufsGebietListe& source,
                                 CFarbVerlaufsGebietListe& destination) {
    if (&source == &destination) {
        return;
    }
    destination.DeleteAll();
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsGebiet* gebiet = source.GetNext(pos);
        if (gebiet == nullptr) {
            continue;
        }
        auto copy = std::make_unique<CFarbVerlaufsGebiet>();
        *copy = *gebiet;
        // If this throws, the new area is deleted and its destructor takes the copied pieces
        // along.
        destination.AddTail(copy.get());
        copy.release();
    }
}
