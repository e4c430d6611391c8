// Lookup and split of sub-blocks at contour positions: which sub-block a
// contour length belongs to, and the cut of a sub-block along the chord
// through a contour length (inserted when no chord lies close enough).

#include <cmath>

#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A cut this close to the sub-block's corner point only marks its chord.
constexpr double kTeilToleranzFaktor = 0.95;
// Without a marker request only a chord this close is taken as the cut.
constexpr double kTeilAbstandOhneMarke = 0.1;
// A corner counts as the cut when its contour distance is below this or
// below kEckAbstandFaktor times its straight distance.
constexpr double kEckKonturAbstand = 0.1;
// Keeps a contour that folds back on itself from matching the wrong corner. At a straight distance
// of 0.05 a contour distance of 0.4 still counts as the corner, one of 3 does not.
constexpr double kEckAbstandFaktor = 10.0;

// s on the closed contour from `von` forward to `bis`, ends included.
bool Zwischen(const CSpline& kontur, double s, double von, double bis) {
    return s == von || s == bis || kontur.IsLengthBetween(s, von, bis);
}

// Marks add up: a chord marked 1 and later 2 holds 3, the value for which GetEndKurvenSeite
// computes the side from the neighbouring chords. Mark 0 and indices outside the element change
// nothing.
void MarkiereSeite(CCurveElement* element, int index, int16_t marke) {
    if (marke == 0 || index < 0 || index >= element->m_Nodes.GetSize()) {
        return;
    }
    element->m_Nodes.ElementAt(index).m_nSeitenWort |= marke;
}

// Moves the links of S's corners c (2 and 3) to N at the same corner.
void UebergebeEckLinks(CSubBlockOutl* s, CSubBlockOutl* n) {
    // Each link is stored at both ends, so the neighbour's entry is redirected along with the own
    // one. It has to be read before ClearEckenData wipes it.
    for (int16_t c = 2; c < 4; ++c) {
        for (int16_t e : {GetGegenKantenPaar(c), GetQuerKante(c)}) {
            int16_t nc = -1;
            int16_t ne = -1;
            CSubBlockOutl* nb = s->GetEckenData(c, e, nc, ne);
            s->ClearEckenData(c, e);
            if (nb == nullptr) {
                continue;
            }
            n->SetEckenData(c, e, nb, nc, ne);
            nb->SetEckenData(nc, ne, n, c, e);
        }
    }
}

void VerbindeBeide(CSubBlockOutl* a, int16_t ca, int16_t ea, CSubBlockOutl* b, int16_t cb,
                   int16_t eb) {
    a->SetEckenData(ca, ea, b, cb, eb);
    b->SetEckenData(cb, eb, a, ca, ea);
}

}  // namespace

// Returns the first sub-block in list order that holds s, so at a corner shared by two the earlier
// one wins. The side is 1 between corners 2 and 0 and 0 between corners 1 and 3; aufKurve is set
// when s lies on the contour beyond an end chord.
CSubBlockOutl* CSubBlockListOutl::FindKurvenPunkt(const CCurveElement* element, double s,
                                                  uint8_t* seite, uint8_t* aufKurve) const {
    if (seite != nullptr) {
        *seite = 0;
    }
    if (aufKurve != nullptr) {
        *aufKurve = 0;
    }
    if (element == nullptr || element->m_pFirstRail == nullptr) {
        return nullptr;
    }
    const CSpline& kontur = *element->m_pFirstRail;
    // On the closed contour the full length and 0 are the same place.
    if (s == kontur.GetLength()) {
        s = 0.0;
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        if (b->GetKurvenNr() != int(element->m_nNr)) {
            continue;
        }
        const double* c = b->m_EckLaenge;
        uint8_t gefundenSeite = 0;
        uint8_t gefundenAufKurve = 0;
        bool gefunden = false;
        if (Zwischen(kontur, s, c[2], c[0])) {
            gefundenSeite = 1;
            gefunden = true;
        } else if (Zwischen(kontur, s, c[1], c[3])) {
            gefunden = true;
        }
        if (!gefunden && kontur.IsLengthBetween(s, c[0], c[1])) {
            const CSubBlockOutl* n = b->GetNachbar(1, 2);
            // Where the strip continues on the same element, the contour beyond this chord belongs
            // to other sub-blocks and is not claimed here.
            if (!(n != nullptr && n->m_pKurve == element && n->m_EckLaenge[3] == c[1])) {
                // The nearer end of the chord decides. With corners 0 and 1 at 90 and 10 on a
                // contour of 100, s = 95 is 5 from corner 0 and 15 from corner 1, which gives side
                // 1.
                gefundenSeite = kontur.GetDistanceBetween(s, c[1], 1) >
                                        kontur.GetDistanceBetween(c[0], s, 1)
                                    ? 1
                                    : 0;
                gefundenAufKurve = 1;
                gefunden = true;
            }
        }
        if (!gefunden && kontur.IsLengthBetween(s, c[3], c[2])) {
            const CSubBlockOutl* n = b->GetNachbar(3, 0);
            if (!(n != nullptr && n->m_pKurve == element && n->m_EckLaenge[1] == c[3])) {
                gefundenSeite = kontur.GetDistanceBetween(s, c[2], 1) >
                                        kontur.GetDistanceBetween(c[3], s, 1)
                                    ? 0
                                    : 1;
                gefundenAufKurve = 1;
                gefunden = true;
            }
        }
        if (gefunden) {
            if (seite != nullptr) {
                *seite = gefundenSeite;
            }
            if (aufKurve != nullptr) {
                *aufKurve = gefundenAufKurve;
            }
            return b;
        }
    }
    return nullptr;
}

// Returns the new sub-block, which takes over corners 2 and 3, while the old one keeps 0 and 1.
// Null means that nothing was split, though a chord may have been marked.
CSubBlockOutl* CSubBlockListOutl::TeileAnKonturPos(CCurveElement* element, double s,
                                                   bool markerAnfrage) {
    if (element == nullptr || element->m_pFirstRail == nullptr) {
        return nullptr;
    }
    const CSpline& kontur = *element->m_pFirstRail;
    const double t = GetCxToleranz() * kTeilToleranzFaktor;
    uint8_t seite = 0;
    CSubBlockOutl* alt = FindKurvenPunkt(element, s, &seite, nullptr);
    if (alt == nullptr) {
        return nullptr;
    }
    const int16_t marke = markerAnfrage ? (seite == 1 ? 1 : 2) : 0;
    const CFloatVect p = kontur.GetPoint(s, -1);

    int k = -1;
    int naechster = -1;
    bool rueckwaerts = false;
    if (!element->FindNodeAt(s, k, naechster, rueckwaerts)) {
        return nullptr;
    }
    // A place just before the sub-block's first chord is found in the interval in front of it; it
    // is moved into the first interval so that the range tests below fit.
    if (k < alt->m_ErsteKurve && naechster == alt->m_ErsteKurve) {
        k = naechster;
    }

    // At a corner of the sub-block nothing is cut: only its chord is marked.
    for (int16_t i = 0; i < 4; ++i) {
        const double r = (p - alt->m_EckPunkt[i]).GetLength();
        if (!(r < t)) {
            continue;
        }
        const double d = kontur.GetShortestDistance(s, alt->GetPosZwischenEcken(i, 0.0));
        if (d < kEckKonturAbstand || d < kEckAbstandFaktor * r) {
            MarkiereSeite(element, i < 2 ? alt->m_ErsteKurve : alt->m_LetzteKurve + 1, marke);
            return nullptr;
        }
    }

    // End of a chord on the same side of the strip as s, matching the corners set below:
    // m_dBackward for corners 0 and 2, m_dForward for 1 and 3.
    auto ende = [&](int index) {
        const CCurveNode& n = element->m_Nodes.GetAt(index);
        return kontur.GetPoint(seite == 1 ? n.m_dBackward : n.m_dForward, -1);
    };
    const double d1 = (p - ende(k)).GetLength();
    const double d2 = (p - ende(k + 1)).GetLength();
    if ((d1 < t || d2 < t) &&
        ((k == alt->m_ErsteKurve && d1 < d2) || (k == alt->m_LetzteKurve && d2 < d1))) {
        return nullptr;
    }

    // A marker request accepts an existing chord within the tolerance, a plain split one within
    // 0.1; otherwise a new chord is inserted.
    const double h = markerAnfrage ? t : kTeilAbstandOhneMarke;
    int j = k;
    int verschiebung = 0;
    if (d1 < h || d2 < h) {
        j = d2 < d1 ? k + 1 : k;
        // A cut on the sub-block's own first or last chord cuts nothing.
        if (j <= alt->m_ErsteKurve || j > alt->m_LetzteKurve) {
            return nullptr;
        }
        MarkiereSeite(element, j, marke);
    } else {
        // The chord is inserted only inside the sub-block's own intervals.
        if (k < alt->m_ErsteKurve || k > alt->m_LetzteKurve ||
            !element->InsertLageAmPunkt(s, k, false)) {
            return nullptr;
        }
        j = k + 1;
        element->m_Nodes.ElementAt(j).m_nSeitenWort = marke;
        // The inserted chord moves the indices behind it up by one. Splitting 3 to 6 by a chord
        // inserted in interval 4 gives j = 5, the old sub-block 3 to 4 and the new one 5 to 7.
        verschiebung = 1;
    }

    const CCurveNode schnitt = element->m_Nodes.GetAt(j);
    auto* neu = new CSubBlockOutl;
    neu->m_Nummer = int32_t(GetCount());
    neu->m_pKurve = element;
    neu->m_EckLaenge[0] = schnitt.m_dBackward;
    neu->m_EckLaenge[1] = schnitt.m_dForward;
    // The old end corners must be copied before they are overwritten with the cut below.
    neu->m_EckLaenge[2] = alt->m_EckLaenge[2];
    neu->m_EckLaenge[3] = alt->m_EckLaenge[3];
    neu->m_ErsteKurve = int16_t(j);
    neu->m_LetzteKurve = int16_t(alt->m_LetzteKurve + verschiebung);
    neu->BerechneEckpunkte();
    AddTail(neu);
    alt->m_EckLaenge[2] = schnitt.m_dBackward;
    alt->m_EckLaenge[3] = schnitt.m_dForward;
    alt->m_LetzteKurve = int16_t(j - 1);
    alt->BerechneEckpunkte();

    // The old links have to move before the halves are joined: done afterwards, the move would
    // carry off the new joint at corners 2 and 3 as well.
    UebergebeEckLinks(alt, neu);
    VerbindeBeide(alt, 3, 0, neu, 1, 2);
    VerbindeBeide(alt, 2, 0, neu, 0, 2);

    UebergebeEinstiege(alt, neu);
    if (verschiebung != 0) {
        // Starts from the new sub-block's links at its end chord and so needs them already handed
        // over.
        ZaehleKurvenWeiter(neu);
    }
    UebergebeListenEintraege(alt, neu);
    return neu;
}

// Entries at corners 2 and 3 go to the new sub-block under the same corner numbers. References to
// them may sit in other sub-blocks, so the whole list is searched, the new one included.
void CSubBlockListOutl::UebergebeEinstiege(CSubBlockOutl* alt, CSubBlockOutl* neu) {
    if (alt->m_Ausgang.m_pVerbunden != nullptr && alt->m_Ausgang.m_Ecke >= 2) {
        neu->m_Ausgang = alt->m_Ausgang;
        alt->m_Ausgang.m_pVerbunden = nullptr;
    }
    for (INT_PTR i = 0; i < alt->m_Einstiege.GetSize();) {
        if (alt->m_Einstiege[i].m_Ecke >= 2) {
            neu->m_Einstiege.Add(alt->m_Einstiege[i]);
            // Removing moves the next entry to this index, so i advances only when an entry stays.
            alt->m_Einstiege.RemoveAt(i);
        } else {
            ++i;
        }
    }
    auto umhaengen = [alt, neu](CSubBlockEinstieg& e) {
        if (e.m_pVerbunden == alt && e.m_VerbundenEcke >= 2) {
            e.m_pVerbunden = neu;
        }
    };
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        umhaengen(b->m_Ausgang);
        for (INT_PTR i = 0; i < b->m_Einstiege.GetSize(); ++i) {
            umhaengen(b->m_Einstiege[i]);
        }
    }
}

// Raises the indices of the sub-blocks that follow on the same element after a chord was inserted.
// With the new one ending at 7, a follower still at 7 to 9 becomes 8 to 10.
void CSubBlockListOutl::ZaehleKurvenWeiter(CSubBlockOutl* neu) {
    int16_t nc = -1;
    int16_t ne = -1;
    CSubBlockOutl* b = neu->GetEckenData(3, 0, nc, ne);
    // A ring of continuing sub-blocks ends the walk once it has seen them all.
    for (INT_PTR schritt = 0; schritt < GetCount() && b != nullptr && b != neu; ++schritt) {
        if (b->m_pKurve != neu->m_pKurve || !IsGeradeKante(ne) ||
            b->m_ErsteKurve < neu->m_LetzteKurve) {
            break;
        }
        ++b->m_ErsteKurve;
        ++b->m_LetzteKurve;
        b = b->GetEckenData(3, 0, nc, ne);
    }
}

// The list's pointers to start, end and passage follow the corner they refer to: corners 2 and 3
// now belong to the new sub-block, 0 and 1 remain with the old one.
void CSubBlockListOutl::UebergebeListenEintraege(CSubBlockOutl* alt, CSubBlockOutl* neu) {
    constexpr uint32_t kEndBits = CSubBlockOutl::EckeMaske | CSubBlockOutl::EndStelle;
    // Read before the flags are changed, since the lines below clear the corner bits of the old
    // sub-block.
    const bool endeFolgt = m_pEndBlock == alt && alt->GetStartEckeBits() > 1;
    if (endeFolgt) {
        neu->m_Flags |= CSubBlockOutl::EndBlock | (alt->m_Flags & kEndBits);
        alt->m_Flags &= ~(kEndBits | CSubBlockOutl::EndBlock);
        // If the passage target was the same sub-block, it has to move together with the end.
        if (m_pDurchgangZiel == alt) {
            m_pDurchgangZiel = neu;
        }
        m_pEndBlock = neu;
    } else if (m_pDurchgangZiel == alt && alt->GetStartEckeBits() > 1 &&
               (alt->m_Flags & CSubBlockOutl::EndBlock) != 0) {
        neu->m_Flags |= CSubBlockOutl::EndBlock | (alt->m_Flags & kEndBits);
        alt->m_Flags &= ~(kEndBits | CSubBlockOutl::EndBlock);
        m_pDurchgangZiel = neu;
    }
    if (m_pStartBlock == alt && m_StartEcke > 1) {
        m_pStartBlock = neu;
    }
    if (m_pDurchgangEnde == alt && m_DurchgangEndeEcke > 1) {
        m_pDurchgangEnde = neu;
    }
}
