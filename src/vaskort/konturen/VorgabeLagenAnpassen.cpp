// The given layers follow the contour's nodes: insertions, deletions and a
// new start node move their two contour ends (never the centre-line place),
// and a split keeps the layers of the side they lie on.

#include "vaskort/konturen/Kontur.h"

namespace {

// A given layer end this near a cut end lies at the cut end.
constexpr double kSchnittEndeNaehe = 1.0;

// The ends go to aufruf by reference, so it changes them in place. Ends with segment -1 are handed
// over too, and aufruf has to cope with them.
template <class Aufruf>
void FuerAlleVorgabeEnden(CLagenListe& l1, CLagenListe& l2, Aufruf aufruf) {
    for (CLagenListe* liste : {&l1, &l2}) {
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            CLage* lage = liste->GetNext(pos);
            aufruf(lage->m_Pos1);
            aufruf(lage->m_Pos2);
        }
    }
}

}  // namespace

void CKontur::VorgabeLagenNachEinfuegen(const CSplinePos& split) {
    FuerAlleVorgabeEnden(m_VorgabeLagen1, m_VorgabeLagen2,
                         [&](CSplinePos& p) { ShiftSplinePosAfterSplit(p, split); });
}

void CKontur::VorgabeLagenNachLoeschen(int16_t knoten, const CSpline& alt, const CSpline& neu) {
    FuerAlleVorgabeEnden(m_VorgabeLagen1, m_VorgabeLagen2, [&](CSplinePos& p) {
        PositionNachLoeschenAnpassen(p, knoten, 1, alt, neu);
    });
}

void CKontur::VorgabeLagenNachRotation(int16_t start, const CSpline& neu) {
    FuerAlleVorgabeEnden(m_VorgabeLagen1, m_VorgabeLagen2,
                         [&](CSplinePos& p) { PositionNachRotationAnpassen(p, start, neu); });
}

// Segments von up to bis give way to the cut. A first pass on the old numbering decides which
// layers survive, a second renumbers their ends; renumbering earlier would spoil the tests against
// von and bis.
void CKontur::VorgabeLagenAnpassen(int16_t von, int16_t bis, const CSpline& alteKurve) {
    const int n = alteKurve.GetSegmentCount();
    if (n == 0) {
        return;
    }
    auto naechstes = [n](int s) { return s + 1 >= n ? 0 : s + 1; };
    // With n = 10, von = 7 and bis = 2 the segments 7, 8, 9, 0 and 1 are removed. When von equals
    // bis, every segment counts as removed.
    auto entfernt = [&](int s) { return von < bis ? (s >= von && s < bis) : (s >= von || s < bis); };
    auto amSchnittEnde = [&](const CSplinePos& p) {
        return (p.segment == von && p.t < kSchnittEndeNaehe) ||
               (naechstes(p.segment) == bis &&
                alteKurve.GetSegmentLength(p.segment) - p.t < kSchnittEndeNaehe);
    };
    const int neueSegmente = von < bis ? n - (bis - von - 1) : bis + n - von;
    auto umnummerieren = [&](CSplinePos& p) {
        if (p.segment < 0) {
            return;
        }
        if (p.segment == von) {
            p.t = 0.0;
        }
        if (naechstes(p.segment) == bis) {
            p = CSplinePos(0.0, bis);
        }
        if (von < bis) {
            if (p.segment >= bis) {
                // With von = 3 and bis = 6 three segments become one, so old segment 6 is now 4.
                p.segment = int16_t(p.segment - (bis - von - 1));
            }
        } else if (p.segment >= bis) {
            p.segment = int16_t(p.segment - bis);
        }
        // The closing node is node 0.
        if (p.segment >= neueSegmente) {
            p = CSplinePos(0.0, 0);
        }
    };
    for (CLagenListe* liste : {&m_VorgabeLagen1, &m_VorgabeLagen2}) {
        int weg = 0;
        int behalten = 0;
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            // Kept from before GetNext moves on, so that deleting here leaves pos usable.
            const POSITION hier = pos;
            CLage* lage = liste->GetNext(pos);
            bool geloescht = false;
            for (const CSplinePos* p : {&lage->m_Pos1, &lage->m_Pos2}) {
                // Once the first end condemns the layer, the second counts as removed as well,
                // wherever it lies.
                if (geloescht) {
                    ++weg;
                    continue;
                }
                // An end at the cut or without a position speaks for neither side, so a layer
                // lying on the cut survives.
                if (p->segment < 0 || amSchnittEnde(*p)) {
                    continue;
                }
                if (entfernt(p->segment)) {
                    geloescht = true;
                    ++weg;
                } else {
                    ++behalten;
                }
            }
            if (geloescht) {
                liste->DeleteAt(hier);
            }
        }
        // If more ends were lost than kept, the surviving layers go as well. With one layer kept
        // whole, one lost layer gives 2 against 2 and the list stays; a second gives 4 against 2
        // and empties it.
        if (weg > behalten) {
            liste->DeleteAll();
            continue;
        }
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            CLage* lage = liste->GetNext(pos);
            umnummerieren(lage->m_Pos1);
            umnummerieren(lage->m_Pos2);
        }
    }
}
