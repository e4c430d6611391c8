// Chaining of the sub-blocks of one pass: from the chain start, each
// sub-block is followed by its successor across its exit edge, or by the
// target of a jump search with the path that leads there; prepared paths of
// the underlay may replace a successor.

#include "plenmora/complexfill/Kette.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

int16_t GGKP(int16_t ecke) {
    return GetGegenKantenPaar(ecke);
}
int16_t GQK(int16_t ecke) {
    return GetQuerKante(ecke);
}

bool Frei(const CSubBlockOutl* b) {
    return b != nullptr && !b->IsVerkettet();
}

// The path's steps followed by those of the jump.
void SetzeWeg(CSubBlockOutl* ziel, const CAnfahrPunktArray& vorne, const CAnfahrPunktArray& sprung) {
    ziel->m_AnfahrWeg.Kopiere(sprung);
    ziel->m_AnfahrWeg.InsertListe(0, vorne);
}

}  // namespace

// Decides how the chain begins and returns true when it must begin with a jump search, false when
// start itself becomes its first sub-block. start and ecke are replaced only when a stored path is
// taken over; vorbereitet is then true and weg leads to the new position. Otherwise both keep
// their values, and false is returned only for a dead end with nothing free around it.
bool CSubBlockListOutl::PruefeKettenstart(CSubBlockOutl*& start, int16_t& ecke,
                                          CAnfahrPunktArray& weg, bool& vorbereitet) {
    weg.RemoveAll();
    vorbereitet = false;
    const int16_t e = GGKP(ecke);
    CSubBlockOutl* ende = nullptr;
    int16_t endeEcke = -1;
    int16_t endeKante = -1;
    if (UebernimmGespeichertenWeg(start, ecke, e, ende, endeEcke, endeKante, weg)) {
        start = ende;
        ecke = endeEcke;
        vorbereitet = true;
        return true;
    }
    int16_t ne = -1;
    CSubBlockOutl* n = start->GetNachbarUeberKante(e, &ne);
    if (n != nullptr) {
        // Converts the corner into the neighbour's own numbering. If the shared edge has the same
        // number in both, the two lie turned against each other and the sides swap. With ecke 0 on
        // edge 2, a neighbour met at its edge 0 gives corner 2, and one met at its edge 2 gives
        // corner 1.
        const int16_t nc = int16_t(ne == e ? ecke ^ 1 : ecke ^ 2);
        if (UebernimmGespeichertenWeg(n, nc, ne, ende, endeEcke, endeKante, weg)) {
            start = ende;
            ecke = endeEcke;
            vorbereitet = true;
            return true;
        }
        return true;
    }
    const int16_t ecke1 = int16_t(ecke ^ 1);
    // Only reached without a neighbour across the whole edge, yet each corner can still have one
    // of its own, so both ends of the edge are checked. A chained neighbour counts like a missing
    // one.
    if (start->IsSackgasse(e) && !Frei(start->GetNachbar(ecke, e)) &&
        !Frei(start->GetNachbar(ecke1, e))) {
        // A free sub-block beside the start whose facing edge is a required one still calls for
        // the jump; without one on either side the chain starts in place.
        for (int16_t c : {ecke, ecke1}) {
            int16_t qc = -1;
            int16_t qe = -1;
            CSubBlockOutl* q = start->GetEckenData(c, GQK(c), qc, qe);
            if (Frei(q) && q->IsPflichtKante(qe)) {
                return true;
            }
        }
        return false;
    }
    return true;
}

// Finds where to go from von when no direct successor is usable. Stages are tried in order: the
// route search, a free strip end, then a repeated search under looser conditions. The outputs are
// reset first, so nullptr comes with both edges at -1.
CSubBlockOutl* CSubBlockListOutl::SucheSprungziel(CSubBlockOutl* von, int16_t paar, int16_t quer,
                                                  int16_t gegen, uint8_t kettenAnfang,
                                                  uint8_t vorbereitet, uint8_t nochmal,
                                                  int16_t& eingangKante, int16_t& eingangQuer,
                                                  CAnfahrPunktArray& weg) {
    eingangKante = -1;
    eingangQuer = -1;
    weg.RemoveAll();
    if (von == nullptr) {
        return nullptr;
    }
    int16_t p = -1;
    int16_t q = -1;
    double laenge = 0.0;
    int32_t kategorie = 0;
    CSubBlockOutl* ziel = nullptr;
    // A chain begun by a jump without a stored path is not tied to one counter edge, so both even
    // edges are tried. In the other cases the caller's gegen decides alone.
    if (kettenAnfang == 0 || vorbereitet != 0) {
        ziel = SucheNaechstenBlock(von, paar, quer, gegen, nochmal, weg, p, q, laenge, kategorie);
    } else {
        ziel = SucheNaechstenBlock(von, paar, quer, paar, nochmal, weg, p, q, laenge, kategorie);
        CAnfahrPunktArray weg2;
        int16_t p2 = -1;
        int16_t q2 = -1;
        double laenge2 = 0.0;
        int32_t kategorie2 = 0;
        CSubBlockOutl* ziel2 = SucheNaechstenBlock(von, paar, quer, int16_t(paar ^ 2), nochmal,
                                                   weg2, p2, q2, laenge2, kategorie2);
        // The lower category wins and length only breaks a tie. Category 0 at length 90 beats
        // category 1 at length 40; with equal category and length the first search's result stays.
        if (ziel2 != nullptr &&
            (ziel == nullptr || kategorie2 < kategorie ||
             (kategorie2 == kategorie && laenge2 < laenge))) {
            ziel = ziel2;
            weg.Kopiere(weg2);
            p = p2;
            q = q2;
            laenge = laenge2;
            kategorie = kategorie2;
        }
    }
    if (ziel == nullptr) {
        CNachfolger frei;
        // The strip end is entered without a route, so a path left over from the failed search
        // must be emptied.
        if (SucheFreiesStreifenende(von->GetGebiet(), frei)) {
            ziel = frei.m_pBlock;
            p = frei.m_EingangKante;
            q = 1;
            kategorie = 0;
            weg.RemoveAll();
        }
    }
    // A poor result: once more without the retry, else without the stored
    // paths.
    const bool schwach = ziel == nullptr || kategorie == Sackgasse || kategorie == NurStart;
    bool nochmalSuchen = schwach && nochmal != 0;
    // This switch is a member and is not set back here. Once it is cleared, BildeKette no longer
    // calls VerbindeMitWeg in its later rounds.
    if (schwach && nochmal == 0 && m_bWegeGespeichert != 0) {
        m_bWegeGespeichert = 0;
        nochmalSuchen = true;
    }
    if (nochmalSuchen) {
        CAnfahrPunktArray weg2;
        int16_t p2 = -1;
        int16_t q2 = -1;
        // Passing 0 for the retry bounds the recursion: the inner call can repeat only by first
        // clearing the stored-path switch.
        CSubBlockOutl* ziel2 = SucheSprungziel(von, paar, quer, gegen, kettenAnfang, vorbereitet,
                                               0, p2, q2, weg2);
        // A target from the repetition replaces the weak one without being compared with it. If
        // the repetition finds none, the weak result is still returned below.
        if (ziel2 != nullptr) {
            eingangKante = p2;
            eingangQuer = q2;
            weg.Kopiere(weg2);
            return ziel2;
        }
    }
    if (ziel != nullptr) {
        eingangKante = p;
        eingangQuer = q;
    }
    return ziel;
}

// Tries to replace the successor in n by the end of a stored path, which weg then holds. n is
// changed only on success, and its m_AusgangQuer stays as the successor search left it, because
// b's exit does not change.
bool CSubBlockListOutl::VerbindeMitWeg(CSubBlockOutl* b, int16_t ausgang, CNachfolger& n,
                                       CAnfahrPunktArray& weg) {
    weg.RemoveAll();
    if (m_bWegeGespeichert == 0 || n.m_pBlock == nullptr || n.m_EingangKante < 0 ||
        n.m_EingangQuer < 0) {
        return false;
    }
    auto versuche = [&](CSubBlockOutl* von, int16_t kante, int16_t quer) {
        CSubBlockOutl* ende = nullptr;
        int16_t ec = -1;
        int16_t ek = -1;
        const int16_t ecke = GetEckeAusKanten(kante, quer);
        if (ecke < 0 || !UebernimmGespeichertenWeg(von, ecke, kante, ende, ec, ek, weg)) {
            return false;
        }
        n.m_pBlock = ende;
        n.m_EingangKante = GGKP(ec);
        n.m_EingangQuer = GQK(ec);
        n.m_GegenKante = int16_t(n.m_EingangKante ^ 2);
        // The end of the path is only a point of departure. Marking it as a jump makes BildeKette
        // search on from there, and the steps of both parts are joined on the target.
        n.m_Sprung = 1;
        return true;
    };
    if (versuche(n.m_pBlock, n.m_EingangKante, n.m_EingangQuer)) {
        return true;
    }
    // The second attempt needs the opposite even edge, so an entry over an odd edge ends here.
    if (!IsGeradeKante(n.m_EingangKante)) {
        return false;
    }
    int16_t fernKante = -1;
    CSubBlockOutl* fern = n.m_pBlock->GetNachbarUeberKante(int16_t(n.m_EingangKante ^ 2),
                                                           &fernKante);
    const int16_t c = GetEckeAusKanten(ausgang, n.m_AusgangQuer);
    // The sub-block behind the successor qualifies only if it also touches b at the exit corner;
    // otherwise the stored path would not begin where b is left.
    if (fern != nullptr && c >= 0 && fern == b->GetNachbar(c, ausgang)) {
        return versuche(fern, fernKante, n.m_EingangQuer);
    }
    return false;
}

// Builds the linked list that begins at m_pNaechsterBlock and runs through m_pNaechster.
// PruefeKettenstart settles the first sub-block; each round then flags one, asks for its successor
// and, for a jump, lets SucheSprungziel choose the real target. The travel path is stored on the
// sub-block it leads to. A missing or out-of-range end of the pass leaves everything untouched.
void CSubBlockListOutl::BildeKette(uint8_t umkehrbar) {
    CSubBlockOutl* start = m_pDurchgangEnde;
    int16_t ecke = m_DurchgangEndeEcke;
    if (start == nullptr || ecke < 0 || ecke > 3) {
        return;
    }
    BestimmeBlockFolge();
    MarkiereRingBloecke();
    BestimmeDurchgaenge();
    m_pNaechsterBlock = start;

    CAnfahrPunktArray vorWeg;
    bool vorbereitet = false;
    const bool sprungStart = PruefeKettenstart(start, ecke, vorWeg, vorbereitet);
    int16_t e = GGKP(ecke);
    int16_t o = GQK(ecke);
    CSubBlockOutl* b = start;
    if (!sprungStart) {
        // With a reversible start the cross side is swapped, for example from 3 to 1, and the flag
        // records it on the sub-block.
        if (umkehrbar != 0 && start->GetNachbarUeberKante(e, nullptr) == nullptr) {
            o = int16_t(o ^ 2);
            start->m_Flags |= CSubBlockOutl::StartUmgekehrt;
        }
    } else {
        int16_t pe = -1;
        int16_t pq = -1;
        CAnfahrPunktArray sprung;
        b = SucheSprungziel(start, e, o, e, 1, vorbereitet ? 1 : 0, 1, pe, pq, sprung);
        // Without a free target there is no chain at all, so the head set above is withdrawn
        // again.
        if (b == nullptr || b->IsVerkettet()) {
            m_pNaechsterBlock = nullptr;
            return;
        }
        m_pNaechsterBlock = b;
        SetzeWeg(b, vorWeg, sprung);
        e = pe;
        o = pq;
    }
    CAnfahrPunktArray verbindung;
    // Every round chains one more sub-block; none is chained twice.
    for (INT_PTR runde = 0; b != nullptr && runde < GetCount(); ++runde) {
        // The flag must be set before the successor search, since the tests of free sub-blocks and
        // dead ends would otherwise accept b as its own successor.
        b->m_Flags |= CSubBlockOutl::Verkettet;
        b->m_EintrittEcke3 = o == 3 ? 1 : 0;
        b->m_ZeilenRichtung = e == 2 ? 1 : -1;
        // A sub-block is left by the edge opposite its entry: entered at 2, it is left at 0.
        const int16_t x = int16_t(e ^ 2);
        b->SetEintrittsKante(x, true);
        // Repeated in each round so that the successor search works on a state in which b is
        // already chained.
        BestimmeBlockFolge();
        MarkiereRingBloecke();
        BestimmeDurchgang(b);
        verbindung.RemoveAll();

        CNachfolger n;
        const bool gefunden = SucheNachfolger(b, x, o, n);
        if (gefunden && m_bWegeGespeichert != 0) {
            VerbindeMitWeg(b, x, n, verbindung);
        }
        // Written before the result is tested, so the last sub-block of the chain gets an exit
        // corner as well.
        b->m_AustrittEcke3 = n.m_AusgangQuer == 3 ? 1 : 0;
        if (!gefunden || !Frei(n.m_pBlock)) {
            b->m_pNaechster = nullptr;
            return;
        }
        if (n.m_Sprung == 0) {
            b->m_pNaechster = n.m_pBlock;
            b = n.m_pBlock;
            e = n.m_EingangKante;
            o = n.m_EingangQuer;
            continue;
        }
        int16_t pe = -1;
        int16_t pq = -1;
        CAnfahrPunktArray sprung;
        // The search departs from n's sub-block, and what it returns is chained next, which need
        // not be that sub-block. Both start flags keep their values from the chain start in every
        // round.
        CSubBlockOutl* ziel =
            SucheSprungziel(n.m_pBlock, n.m_EingangKante, n.m_EingangQuer, n.m_GegenKante,
                            sprungStart ? 1 : 0, vorbereitet ? 1 : 0, 1, pe, pq, sprung);
        if (!Frei(ziel)) {
            b->m_pNaechster = nullptr;
            return;
        }
        b->m_pNaechster = ziel;
        SetzeWeg(ziel, verbindung, sprung);
        b = ziel;
        e = pe;
        o = pq;
    }
}
