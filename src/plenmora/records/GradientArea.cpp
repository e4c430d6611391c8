/*
 * Deep copying and freeing of the gradient-area records, from a single boundary piece up to the
 * whole list of areas. Each owning list has a DeleteAll, and each copy first empties its
 * destination and then appends new elements in source order. Copying an area runs down through its
 * piece lists, its route and its neighbours, and ends with the outline spline. Pointers that
 * merely refer to pieces, curves or partner areas keep their source values, so a copied neighbour
 * still names the source's objects.
 */
#include "plenmora/records/GradientArea.h"

#include <memory>

namespace {

// A list of piece lists deletes each list together with its pieces.
struct BandListeDeleter {
    // Used by unique_ptr, which skips null, and by the nested DeleteAll, which checks for null
    // itself: liste is dereferenced unchecked.
    void operator()(CFarbVerlaufsBandListe* liste) const {
        liste->DeleteAll();
        delete liste;
    }
};
using OwnedBandListe = std::unique_ptr<CFarbVerlaufsBandListe, BandListeDeleter>;

// Takes over the pointers, nulls included. into is emptied first, so both must be different lists;
// operator= of the neighbour rules out self-assignment before calling.
void KopiereVerweise(const CFarbVerlaufsStueckVerweise& from, CFarbVerlaufsStueckVerweise& into) {
    into.RemoveAll();
    for (POSITION pos = from.GetHeadPosition(); pos != nullptr;) {
        into.AddTail(from.GetNext(pos));
    }
}

}  // namespace

void CFarbVerlaufsBandListe::DeleteAll() {
    while (!IsEmpty()) {
        // Deleting a null element does nothing, so null entries need no check here.
        delete RemoveTail();
    }
}

void CFarbVerlaufsBandListe::CopyTo(CFarbVerlaufsBandListe& destination) const {
    // Without this, the DeleteAll below would empty the source before it is read.
    if (&destination == this) {
        return;
    }
    destination.DeleteAll();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsRandstueck* stueck = GetNext(pos);
        // Null entries are dropped, so the copy can be shorter: piece, null, piece gives two
        // elements.
        if (stueck == nullptr) {
            continue;
        }
        auto copy = std::make_unique<CFarbVerlaufsRandstueck>();
        *copy = *stueck;
        // The unique_ptr keeps ownership until the list holds the piece; if AddTail throws, the
        // copy is still freed.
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
        // The special deleter matters when CopyTo throws halfway: the pieces already copied go
        // together with the new list.
        OwnedBandListe copy(new CFarbVerlaufsBandListe);
        liste->CopyTo(*copy);
        destination.AddTail(copy.get());
        copy.release();
    }
}

// The neighbours go first, since they refer to pieces of m_Randstuecke.
CFarbVerlaufsGebiet::~CFarbVerlaufsGebiet() {
    m_Nachbarn.DeleteAll();
    m_Weg.DeleteAll();
    m_Randstuecke.DeleteAll();
    m_UnterlegerRandstuecke.DeleteAll();
    m_BandRandListen.DeleteAll();
}

CFarbVerlaufsGebiet& CFarbVerlaufsGebiet::operator=(const CFarbVerlaufsGebiet& source) {
    // Each CopyTo leaves a list alone when it is its own source.
    source.m_Randstuecke.CopyTo(m_Randstuecke);
    source.m_UnterlegerRandstuecke.CopyTo(m_UnterlegerRandstuecke);
    source.m_BandRandListen.CopyTo(m_BandRandListen);
    CopyWerte(source);
    if (source.m_bUmrissGebaut != 0) {
        m_Umriss.Copy(source.m_Umriss);
        // The spline is not copied but created again from the copied points; the flag becomes 1
        // only if Create returns 1.
        m_bUmrissGebaut = m_UmrissSpline.Create(m_Umriss, kUmrissOption, -1, -1) == 1 ? 1 : 0;
    }
    return *this;
}

void CFarbVerlaufsGebiet::CopyWerte(const CFarbVerlaufsGebiet& source) {
    if (&source == this) {
        return;
    }
    m_nId = source.m_nId;
    source.m_Inseln.CopyTo(m_Inseln);
    m_nGruppe = source.m_nGruppe;
    m_GruppenKontur.Copy(source.m_GruppenKontur);
    m_EigeneKontur.Copy(source.m_EigeneKontur);
    m_Marke = source.m_Marke;
    m_nWortWert = source.m_nWortWert;
    m_nWert = source.m_nWert;
    m_StartPos = source.m_StartPos;
    m_KonturStartPos = source.m_KonturStartPos;
    m_EndPos = source.m_EndPos;
    source.m_Weg.CopyTo(m_Weg);
    m_bFertig = source.m_bFertig;
    source.m_Nachbarn.CopyTo(m_Nachbarn);
    // CopyTo has deleted the old neighbours, so the previous selection must not survive.
    m_pGewaehlterNachbar = nullptr;
    POSITION mine = m_Nachbarn.GetHeadPosition();
    // Walks both lists in step to carry the selection over by place: if the source selects its
    // third neighbour, the third copy is chosen. This needs a source list without null entries, as
    // CopyTo drops them and later places would shift. With nothing selected, the pointer stays
    // null.
    for (POSITION pos = source.m_Nachbarn.GetHeadPosition(); pos != nullptr && mine != nullptr;) {
        const CFarbVerlaufsNachbar* theirs = source.m_Nachbarn.GetNext(pos);
        CFarbVerlaufsNachbar* copy = m_Nachbarn.GetNext(mine);
        if (theirs == source.m_pGewaehlterNachbar) {
            m_pGewaehlterNachbar = copy;
        }
    }
    m_bHatEintritt = source.m_bHatEintritt;
    m_EintrittsPunkt = source.m_EintrittsPunkt;
    m_nEintrittsSeite = source.m_nEintrittsSeite;
    m_nEintrittsZeile = source.m_nEintrittsZeile;
}

void CFarbVerlaufsWegListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

void CFarbVerlaufsWegListe::CopyTo(CFarbVerlaufsWegListe& destination) const {
    if (&destination == this) {
        return;
    }
    destination.DeleteAll();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsWegSchritt* schritt = GetNext(pos);
        if (schritt == nullptr) {
            continue;
        }
        auto copy = std::make_unique<CFarbVerlaufsWegSchritt>(*schritt);
        destination.AddTail(copy.get());
        copy.release();
    }
}

CFarbVerlaufsNachbar::~CFarbVerlaufsNachbar() {
    m_Zone.DeleteAll();
}

// m_Zone alone is copied deeply, because the destructor deletes its pieces and sharing them would
// free them twice.
CFarbVerlaufsNachbar& CFarbVerlaufsNachbar::operator=(const CFarbVerlaufsNachbar& source) {
    if (&source == this) {
        return *this;
    }
    m_nArt = source.m_nArt;
    m_nWert = source.m_nWert;
    m_pErstes = source.m_pErstes;
    m_pLetztes = source.m_pLetztes;
    KopiereVerweise(source.m_Stuecke, m_Stuecke);
    m_pStueck = source.m_pStueck;
    m_pVerzahnung = source.m_pVerzahnung;
    m_Werte[0] = source.m_Werte[0];
    m_Werte[1] = source.m_Werte[1];
    source.m_Zone.CopyTo(m_Zone);
    m_pPartner = source.m_pPartner;
    m_pPartnerStuecke[0] = source.m_pPartnerStuecke[0];
    m_pPartnerStuecke[1] = source.m_pPartnerStuecke[1];
    KopiereVerweise(source.m_Weitere, m_Weitere);
    m_pEndStuecke[0] = source.m_pEndStuecke[0];
    m_pEndStuecke[1] = source.m_pEndStuecke[1];
    m_nLaufNr = source.m_nLaufNr;
    m_Endwerte[0] = source.m_Endwerte[0];
    m_Endwerte[1] = source.m_Endwerte[1];
    m_dLaufrichtung = source.m_dLaufrichtung;
    return *this;
}

void CFarbVerlaufsNachbarListe::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

void CFarbVerlaufsNachbarListe::CopyTo(CFarbVerlaufsNachbarListe& destination) const {
    if (&destination == this) {
        return;
    }
    destination.DeleteAll();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsNachbar* nachbar = GetNext(pos);
        if (nachbar == nullptr) {
            continue;
        }
        // Created empty and then assigned, as the copy constructor is deleted.
        auto copy = std::make_unique<CFarbVerlaufsNachbar>();
        *copy = *nachbar;
        destination.AddTail(copy.get());
        copy.release();
    }
}

void CFarbVerlaufsGebietListe::DeleteAll() {
    // The area's destructor frees its own lists, so deleting the area is enough.
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

// m_pPartner in the copied neighbours still points to areas of the source list; it is not
// redirected to the new ones here.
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
        destination.AddTail(copy.get());
        copy.release();
    }
}
