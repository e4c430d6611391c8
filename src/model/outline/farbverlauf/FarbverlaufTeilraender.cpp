// The boundaries of an area's own underlay (the area without the bands it
// shares) and of its bands, walked along the links on either side.

#include <memory>

#include "model/outline/farbverlauf/Farbverlauf.h"

namespace farbverlauf {

namespace {

// The place in list of the piece equal to piece; null when there is none.
POSITION PlatzVon(const CFarbVerlaufsBandListe& list, const CFarbVerlaufsRandstueck* piece) {
    if (piece == nullptr) {
        return nullptr;
    }
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        if (list.GetNext(pos)->IstGleich(*piece)) {
            return here;
        }
    }
    return nullptr;
}

// Inserts walked before start, then removes (and deletes) the pieces from
// start up to and including end, going round the ring.
void ErsetzeStrecke(CFarbVerlaufsBandListe& list, POSITION start, POSITION end,
                    CFarbVerlaufsBandListe& walked) {
    while (!walked.IsEmpty()) {
        list.InsertBefore(start, walked.RemoveHead());
    }
    POSITION pos = start;
    for (INT_PTR n = list.GetCount(); n > 0 && pos != nullptr; --n) {
        const POSITION here = pos;
        list.GetNext(pos);
        if (pos == nullptr) {
            pos = list.GetHeadPosition();
        }
        delete list.GetAt(here);
        list.RemoveAt(here);
        if (here == end) {
            break;
        }
    }
}

// The crossing at one end of a piece.
CVerzahnungsSchnittpunkt* SchnittAmEnde(CSchnittpunktListe& crossings,
                                        const CFarbVerlaufsRandstueck& p, int i) {
    return FindeSchnittpunkt(crossings, p.m_KonturNr[i], i == 0 ? p.m_KonturVon : p.m_KonturBis,
                             p.m_VerzahnungNr[i], p.m_LinienNr[i]);
}

}  // namespace

void ErgaenzeTeilraender(CFarbVerlaufsGebietListe& areas, const CSFloatVectArrayListList& lines,
                         CSchnittpunktListe& crossings, CBrueckenListe& connectors) {
    for (POSITION a = areas.GetHeadPosition(); a != nullptr;) {
        CFarbVerlaufsGebiet* area = areas.GetNext(a);
        area->m_Randstuecke.CopyTo(area->m_UnterlegerRandstuecke);
        // The underlay boundary is a copy of the boundary: the links of the
        // one are those of the other, found again there by value.
        area->NachbarnAufbauen(areas, lines);
        for (POSITION n = area->m_Nachbarn.GetHeadPosition(); n != nullptr;) {
            const CFarbVerlaufsNachbar* link = area->m_Nachbarn.GetNext(n);
            if (link->m_nArt == 2) {
                area->m_UnterlegerRandstuecke.DeleteAll();
                break;
            }
            if (link->m_nArt != 1 && link->m_nArt != 3) {
                continue;
            }
            const CFarbVerlaufsRandstueck* ps = link->GetStartStueck();
            const CFarbVerlaufsRandstueck* pe = link->GetEndStueck();
            if (ps == nullptr || pe == nullptr) {
                continue;
            }
            CVerzahnungsSchnittpunkt* start = SchnittAmEnde(crossings, *ps, 0);
            CVerzahnungsSchnittpunkt* end = SchnittAmEnde(crossings, *pe, 1);
            CFarbVerlaufsBandListe& underlay = area->m_UnterlegerRandstuecke;
            const POSITION startPlatz = PlatzVon(underlay, ps);
            const POSITION endPlatz = PlatzVon(underlay, pe);
            if (start == nullptr || end == nullptr || startPlatz == nullptr || endPlatz == nullptr) {
                continue;
            }
            CFarbVerlaufsBandListe walked;
            if (VerfolgeGebietsrand(crossings, connectors, start, end, false, true, false, false,
                                    walked, nullptr)) {
                ErsetzeStrecke(underlay, startPlatz, endPlatz, walked);
            }
            if (VerfolgeGebietsrand(crossings, connectors, start, end, false, false, true, false,
                                    walked, nullptr)) {
                auto band = std::make_unique<CFarbVerlaufsBandListe>();
                walked.CopyTo(*band);
                area->m_BandRandListen.AddTail(band.release());
            }
            walked.DeleteAll();
        }
        area->m_Nachbarn.DeleteAll();
    }
}

void BaueUnterlegerRaender(CFarbVerlaufsGebietListe& areas) {
    for (POSITION a = areas.GetHeadPosition(); a != nullptr;) {
        CFarbVerlaufsGebiet* area = areas.GetNext(a);
        // The outline building works on an area's boundary: a stand-in
        // area carries the underlay boundary through it.
        CFarbVerlaufsGebiet probe;
        area->m_UnterlegerRandstuecke.CopyTo(probe.m_Randstuecke);
        area->m_EigeneKontur.RemoveAll();
        if (!probe.m_Randstuecke.IsEmpty()) {
            probe.KonturAufbauen();
            area->m_EigeneKontur.Copy(probe.m_Umriss);
        }
    }
}

}  // namespace farbverlauf
