// Border walks through the sub-blocks: the walk follows the patchwork like a
// wall with one hand, crossing into the sub-block beyond an edge where there
// is one and turning to the next edge where there is none. The walks stamp
// and number the sub-blocks, mark rings and find the way between corners.

#include <cstddef>
#include <vector>

#include "plenmora/records/SubBlockOutl.h"

namespace {

// Turning inside a sub-block: [edge][r] -> new edge, corner.
constexpr int16_t kDrehung[4][2][2] = {
    {{3, 2}, {1, 3}}, {{0, 3}, {2, 1}}, {{1, 1}, {3, 0}}, {{2, 0}, {0, 2}}};

// The table needs the edge and the turning sense, not the old corner: the new corner is where the
// old edge ends and the next one begins. With r = 1 the cycle is edge 0 from corner 2, edge 1 from
// 3, edge 2 from 1, edge 3 from 0, then edge 0 again; r = 0 runs it backwards.
void DreheZurNaechstenKante(int r, int16_t& ecke, int16_t& kante) {
    const int16_t alt = kante;
    kante = kDrehung[alt][r][0];
    ecke = kDrehung[alt][r][1];
}

// r = 1 when the walk starts at the corner where its edge begins in the
// cycle of the corners.
constexpr int16_t kAnfangsEcke[4] = {2, 3, 1, 0};

// The sense is found once from the start position and then kept for the whole walk. Corner 2 on
// edge 0 gives 1, corner 3 on edge 0 gives 0; an edge out of range also gives 0.
int Drehsinn(int16_t ecke, int16_t kante) {
    return kante >= 0 && kante < 4 && kAnfangsEcke[kante] == ecke ? 1 : 0;
}

// An even edge joins two corners that differ in bit 0, an odd edge two that differ in bit 1: edge
// 0 joins 2 and 3, edge 1 joins 1 and 3.
int16_t AndereEcke(int16_t ecke, int16_t kante) {
    return int16_t(ecke ^ (IsGeradeKante(kante) ? 1 : 2));
}

bool Nutzbar(const CSubBlockOutl* b) {
    return b != nullptr && !b->IsVerkettet();
}

// A chained sub-block counts as no neighbour at all, so the walks treat the edge towards it as
// border. The values in nc and ne count only when a sub-block is returned.
CSubBlockOutl* NutzbarerNachbar(const CSubBlockOutl* b, int16_t ecke, int16_t kante, int16_t& nc,
                                int16_t& ne) {
    CSubBlockOutl* n = b->GetEckenData(ecke, kante, nc, ne);
    return Nutzbar(n) ? n : nullptr;
}

// What lies beyond the edge e from corner c: the usable neighbour there, or
// else the one at the edge's other end (amAnderenEnde); none when the walk
// may not cross (forced out of a sub-block, or just past a neighbour).
struct Weiter {
    CSubBlockOutl* n = nullptr;
    int16_t nc = -1;
    int16_t ne = -1;
    int16_t c2 = -1;  // the corner from which the walk crosses
    bool amAnderenEnde = false;
};

// The near corner is asked first, so the far end matters only when the edge starts on the border.
// A blocked crossing looks the same to the callers as an edge with nothing beyond it: n stays null
// and they turn inside b.
Weiter SucheWeiter(const CSubBlockOutl* b, int16_t c, int16_t e, bool gesperrt) {
    Weiter w;
    w.c2 = c;
    if (gesperrt) {
        return w;
    }
    w.n = NutzbarerNachbar(b, c, e, w.nc, w.ne);
    if (w.n == nullptr) {
        const int16_t andere = AndereEcke(c, e);
        w.n = NutzbarerNachbar(b, andere, e, w.nc, w.ne);
        if (w.n != nullptr) {
            w.c2 = andere;
            w.amAnderenEnde = true;
        }
    }
    return w;
}

// The walk leaves b through its entry: b's exit becomes its entry and the
// walk stands in the sub-block beyond it at its corner and edge there; false
// when b has no entry or nothing lies beyond it. The border walk also marks
// the exit table and the passage (VerlasseUeberEingang); the corner walk
// only turns back (KehreUeberEingangZurueck).
bool KehreUeberEingangZurueck(CSubBlockOutl*& b, int16_t& c, int16_t& e) {
    // This reference stays with the sub-block being left, even after b is moved on below. On
    // failure b, c and e are unchanged.
    CUmlaufDaten& u = b->m_Umlauf;
    if (u.m_EingangEcke < 0) {
        return false;
    }
    int16_t nc = -1;
    int16_t ne = -1;
    CSubBlockOutl* n = b->GetEckenData(u.m_EingangEcke, u.m_EingangKante, nc, ne);
    if (n == nullptr) {
        return false;
    }
    u.m_AusgangEcke = u.m_EingangEcke;
    u.m_AusgangKante = u.m_EingangKante;
    b = n;
    c = nc;
    e = ne;
    return true;
}

bool VerlasseUeberEingang(CSubBlockOutl*& b, int16_t& c, int16_t& e) {
    // The old sub-block has to be held here, because the call below moves b to the neighbour while
    // the exit table and the passage belong to the one that was left.
    CSubBlockOutl* alt = b;
    const CUmlaufDaten& u = alt->m_Umlauf;
    if (!KehreUeberEingangZurueck(b, c, e)) {
        return false;
    }
    alt->m_AusgangTabelle[u.m_EingangEcke][u.m_EingangKante] = 1;
    alt->SetDurchlauf(u.m_EingangEcke, u.m_EingangKante, u.m_EingangEcke, u.m_EingangKante);
    return true;
}

// The walks use 0 for undecided and 1 for one cross edge run along so far; 2 and 3 are the settled
// row orders that IstRichtungsEckeGesperrt compares.
int16_t Richtungszustand(const CSubBlockOutl* b) {
    return int16_t(b->m_Flags & CSubBlockOutl::ZeilenFolgeMaske);
}

void SetzeZustand(CSubBlockOutl* b, int16_t v) {
    b->m_Flags = (b->m_Flags & ~uint32_t(CSubBlockOutl::ZeilenFolgeMaske)) | uint32_t(v & 3);
}

// These marks belong to the latest walk, since BereiteUmlaufVor clears them; the marks behind
// HatEckeMarke last over several walks.
bool HatBesucht(const CSubBlockOutl* b) {
    const uint8_t* m = b->m_Umlauf.m_EckeBesucht;
    return (m[0] | m[1] | m[2] | m[3]) != 0;
}

// The ring marks from the current walk's corner marks.
void MarkiereRing(CSubBlockOutl* b, bool neu) {
    const uint8_t* m = b->m_Umlauf.m_EckeBesucht;
    if (neu || b->m_RingSeiten == -1) {
        b->m_RingSeiten = 0;
    }
    const bool gerade = m[0] && m[2];
    const bool ungerade = m[1] && m[3];
    const bool keinGerade = !m[0] && !m[2];
    const bool keinUngerade = !m[1] && !m[3];
    if (gerade && keinUngerade) {
        b->m_RingSeiten |= 1;
    }
    if (ungerade && keinGerade) {
        b->m_RingSeiten |= 2;
    }
}

}  // namespace

// ---- Sub-block services ----

bool CSubBlockOutl::HatEckeMarke() const {
    const uint8_t* m = m_Umlauf.m_EckeMarke;
    return (m[0] | m[1] | m[2] | m[3]) != 0;
}

// A sub-block's own preset corner goes first. Otherwise the corners are tried from 0 to 3, and the
// first one that shares its point with the start corner of a preset sub-block is taken.
bool CSubBlockOutl::SucheStartEckeBeiNachbarn(int16_t& ecke) {
    ecke = -1;
    if (IsVoreingestellt()) {
        ecke = GetStartEckeBits();
        return true;
    }
    CSubBlockEckenListe umgebung;
    for (int16_t c = 0; c < 4; ++c) {
        GetUmgebung(c, GetGegenKantenPaar(c), umgebung);
        for (POSITION pos = umgebung.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockEcke* e = umgebung.GetNext(pos);
            // A preset sub-block nearby is not enough: its start corner must be the very corner
            // with which it touches this point.
            if (e->m_pBlock->IsVoreingestellt() && e->m_pBlock->GetStartEckeBits() == e->m_Ecke) {
                ecke = c;
                return true;
            }
        }
    }
    return false;
}

// The preset corner outranks the corner through which a walk entered. With neither, ecke stays -1
// and the result is false.
bool CSubBlockOutl::BestimmeRichtungsEcke(int16_t& ecke) const {
    ecke = -1;
    if (IsVoreingestellt()) {
        ecke = GetStartEckeBits();
    } else if (m_DurchlaufEingangEcke >= 0 && m_DurchlaufEingangEcke < 4) {
        ecke = m_DurchlaufEingangEcke;
    }
    return ecke >= 0;
}

// An invalid corner counts as blocked, while a missing continuation or one with an open direction
// blocks nothing. For corner 1 the own order is 2, so a continuation settled on 3 blocks it.
bool CSubBlockOutl::IstRichtungsEckeGesperrt(int16_t ecke) const {
    if (ecke < 0 || ecke > 3) {
        return true;
    }
    const CSubBlockOutl* n = GetFortsetzung(GetGegenKantenPaar(ecke));
    if (n == nullptr || !n->IsRichtungFest()) {
        return false;
    }
    // The rows of a continuing sub-block run on in the same order.
    const int16_t eigene = ecke < 2 ? 2 : 3;
    return Richtungszustand(n) != eigene;
}

// Chained sub-blocks and those without a stamp are passed over. The outputs describe the corner
// and edge of the sub-block found, not those of this one, and stay -1 when nothing is found.
CSubBlockOutl* CSubBlockOutl::SucheUmEckeMinStempel(int16_t ecke, int16_t kante, int16_t& outEcke,
                                                    int16_t& outKante) {
    outEcke = -1;
    outKante = -1;
    CSubBlockOutl* beste = nullptr;
    CSubBlockEckenListe umgebung;
    GetUmgebung(ecke, kante, umgebung);
    for (POSITION pos = umgebung.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockEcke* e = umgebung.GetNext(pos);
        if (!Nutzbar(e->m_pBlock) || e->m_pBlock->m_Stempel < 0) {
            continue;
        }
        if (beste == nullptr || e->m_pBlock->HatFruehererenStempel(beste->m_Stempel)) {
            beste = e->m_pBlock;
            outEcke = e->m_Ecke;
            outKante = e->m_Kante;
        }
    }
    return beste;
}

// ---- List ----

CSubBlockOutl* CSubBlockListOutl::SucheGruppenAnfang(int32_t gruppe, int16_t& ecke,
                                                     bool* mitEcke) const {
    ecke = -1;
    if (mitEcke != nullptr) {
        *mitEcke = false;
    }
    CSubBlockOutl* letzter = nullptr;
    // The whole list is searched for an open edge 0 before edge 2 is considered, so a later
    // sub-block open at edge 0 beats an earlier one open at edge 2.
    for (int16_t paar : {int16_t(0), int16_t(2)}) {
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* b = GetNext(pos);
            if (!Nutzbar(b) || b->GetGebiet() != gruppe) {
                continue;
            }
            letzter = b;
            const int16_t c1 = GetEckeAusKanten(paar, 1);
            const int16_t c3 = GetEckeAusKanten(paar, 3);
            // Both ends of the edge must be without a usable neighbour. The corner returned lies
            // on the opposite edge: an open edge 0 gives corner 0, which is on edge 2.
            if (!Nutzbar(b->GetNachbar(c1, paar)) && !Nutzbar(b->GetNachbar(c3, paar))) {
                ecke = paar == 0 ? 0 : 2;
                if (mitEcke != nullptr) {
                    *mitEcke = true;
                }
                return b;
            }
        }
    }
    // With no open edge in the group the last usable sub-block is returned with ecke at -1, or
    // null when the group has none. Callers must check the corner as well as the pointer.
    return letzter;
}

// Clears what belongs to one walk: visit counts, visited corners, entry and exit. The corner
// marks, cross edge marks and closed mark stay, because later walks build on them.
void CSubBlockListOutl::BereiteUmlaufVor() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        CUmlaufDaten& u = b->m_Umlauf;
        u.m_Besuche = 0;
        for (uint8_t& m : u.m_EckeBesucht) {
            m = 0;
        }
        u.m_EingangEcke = u.m_EingangKante = u.m_AusgangEcke = u.m_AusgangKante = -1;
        // A direction with just one cross edge run along does not carry over into the next walk;
        // it has to start again from undecided.
        if (Richtungszustand(b) == 1) {
            SetzeZustand(b, 0);
        }
    }
}

void CSubBlockListOutl::LoescheUmlaufDaten() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->m_Umlauf = CUmlaufDaten{};
    }
}

// Wipes the results of an earlier ordering, stamps included, so that no old stamp can stop a new
// walk. It has to run before the first walk.
void CSubBlockListOutl::SetzeFolgeZurueck() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        b->m_Flags &= ~uint32_t(CSubBlockOutl::ZeilenFolgeFest);
        b->m_Umlauf = CUmlaufDaten{};
        b->m_Stempel = -1;
        b->ClearFestEcken();
        b->ClearTabellen();
        b->m_FolgeNr = 0;
        b->m_Gruppen.RemoveAll();
    }
}

// Walks the border from start until it closes, stamping the sub-blocks it enters. A cyclic walk
// must return to the same corner and edge; the other kind succeeds on coming back to start at any
// corner, or on meeting a sub-block closed by an earlier walk. A failed walk does not take back
// the stamps, marks and table entries it has made.
bool CSubBlockListOutl::UmlaufeBloecke(CSubBlockOutl* start, int16_t ecke0, int16_t kante0,
                                       uint8_t zyklisch, int16_t stempel, int16_t folgeNr) {
    if (start == nullptr || ecke0 < 0 || ecke0 > 3 || kante0 < 0 || kante0 > 3) {
        return false;
    }
    BereiteUmlaufVor();
    // A negative stamp becomes 1000, which ranks behind the low numbers given to the ordinary
    // walks.
    const int16_t s = stempel < 0 ? 1000 : stempel;
    const int r = Drehsinn(ecke0, kante0);
    // A start that already belongs to an earlier walk is refused before anything is stamped.
    if (start->HatFruehererenStempel(s)) {
        return false;
    }
    start->m_Stempel = s;
    CSubBlockOutl* b = start;
    int16_t c = ecke0;
    int16_t e = kante0;
    bool erster = true;
    bool ueber = false;
    bool erfolg = false;
    for (int schritt = 1; schritt <= kMaxRandSchritte && !erfolg; ++schritt) {
        if (!erster && b == start) {
            // Standing at the start position right after a crossing at the far end is not yet a
            // closed round, because the shared edge still has to be run along.
            if (c == ecke0 && e == kante0 && !ueber) {
                // Without this, a start sub-block that closes its own round would keep the passage
                // of its last exit. One whose corner was set by StarteNeuenUmlauf is left out
                // through EckeGesetzt.
                if ((start->m_Flags & (CSubBlockOutl::EndBlock | CSubBlockOutl::EckeGesetzt)) == 0) {
                    start->SetDurchlauf(ecke0, kante0, ecke0, kante0);
                }
                erfolg = true;
                break;
            }
            if (zyklisch == 0) {
                erfolg = true;
                break;
            }
        }
        // A cyclic walk may close inside a single sub-block, so the end test applies from the
        // second step. The other kind keeps erster until it has left start, or turning there would
        // end it at once.
        if (zyklisch != 0) {
            erster = false;
        }
        CUmlaufDaten& u = b->m_Umlauf;
        // The step after a crossing at the far end still belongs to the same visit and is not
        // counted twice.
        if (!ueber) {
            ++u.m_Besuche;
        }
        bool erzwungen = false;
        // Too many steps in one sub-block mean the walk is circling there, so it is sent back
        // through the entry. If it has no entry, as with a start never entered, the walk fails.
        if (u.m_Besuche > kMaxBesuche) {
            if (!VerlasseUeberEingang(b, c, e)) {
                return false;
            }
            erster = false;
            ueber = false;
            // Being back at start ends this kind of walk; the test at the head of the loop turns
            // it into success.
            if (b == start && zyklisch == 0) {
                continue;
            }
            // The way back does not filter out chained sub-blocks as the ordinary crossing does,
            // so one is caught here.
            if (b->IsVerkettet()) {
                return false;
            }
            // The next step must turn instead of crossing, or it could go straight back into the
            // sub-block just left.
            erzwungen = true;
        }
        if (!UmlaufSchritt(b, c, e, erzwungen, ueber, erster, r, start, zyklisch, s, folgeNr,
                           erfolg)) {
            return false;
        }
    }
    if (!erfolg) {
        return false;
    }
    // Sub-blocks are closed only after the walk has succeeded. Doing it on the way would make the
    // walk stop at its own trail.
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* x = GetNext(pos);
        if (HatBesucht(x)) {
            x->m_Umlauf.m_bAbgeschlossen = 1;
        }
    }
    return true;
}

// Does one step: cross into the neighbour, or turn to the next edge. The position b, c, e is
// changed in place for the caller. False means the whole walk has failed; erfolg ends it early
// with success.
bool CSubBlockListOutl::UmlaufSchritt(CSubBlockOutl*& b, int16_t& c, int16_t& e, bool erzwungen,
                                      bool& ueber, bool& erster, int r, CSubBlockOutl* start,
                                      uint8_t zyklisch, int16_t s, int16_t folgeNr, bool& erfolg) {
    CUmlaufDaten& u = b->m_Umlauf;
    // The direction is reset on the first touch by any walk, before the corner mark is set;
    // afterwards the half-decided state must survive until the second cross edge.
    if (!b->HatEckeMarke() && !b->IsRichtungFest()) {
        SetzeZustand(b, 0);
    }
    u.m_EckeMarke[c] = 1;
    u.m_EckeBesucht[c] = 1;
    const Weiter w = SucheWeiter(b, c, e, erzwungen || ueber);
    CSubBlockOutl* n = w.n;
    const int16_t nc = w.nc;
    const int16_t ne = w.ne;
    const int16_t c2 = w.c2;
    const bool amAnderenEnde = w.amAnderenEnde;
    // A walk may not enter the area of an earlier one, so the lower stamp wins. The test comes
    // before the exit and passage are written.
    if (n != nullptr && n->HatFruehererenStempel(s)) {
        return false;
    }
    ueber = false;
    u.m_AusgangEcke = c2;
    u.m_AusgangKante = e;
    // The passage is rewritten at each step, so the last exit stands in the end. The start of a
    // walk that is not cyclic is left out.
    if ((zyklisch != 0 || b != start) && u.m_EingangEcke >= 0) {
        b->SetDurchlauf(u.m_EingangEcke, u.m_EingangKante, c2, e);
    }
    // Here the walk runs along a cross edge instead of leaving at its near corner. Odd corners lie
    // on edge 1, even ones on edge 3, so the corner picks the mark, and a second run along the
    // same edge fails the walk.
    if (IsUngeradeKante(e) && (n == nullptr || amAnderenEnde)) {
        uint8_t& marke = (c & 1) != 0 ? u.m_Quer1Marke : u.m_Quer3Marke;
        if (marke != 0) {
            return false;
        }
        marke = 1;
        const int16_t v = Richtungszustand(b);
        // The second cross edge settles the direction. Running edge 1 from corner 3 sets the state
        // to 1; running edge 3 from corner 0 then sets the direction with corner 2, the end of
        // that edge.
        if (v == 1) {
            b->SetzeRichtung(int16_t(c ^ 2), true);
        } else if (v == 0) {
            SetzeZustand(b, 1);
        }
    }
    if (n == nullptr) {
        DreheZurNaechstenKante(r, c, e);
        return true;
    }
    if (zyklisch != 0 || b != start) {
        b->m_AusgangTabelle[c2][e] = 1;
    }
    b = n;
    erster = false;
    // The corner and edge still belong to the sub-block just left, which does no harm: the caller
    // ends the walk at start without using them.
    if (zyklisch == 0 && n == start) {
        return true;
    }
    if (n->m_Umlauf.m_bAbgeschlossen != 0) {
        erfolg = zyklisch == 0;
        return erfolg;
    }
    CUmlaufDaten& un = n->m_Umlauf;
    // The first entry is kept on later visits, because it is the way out when the walk gets stuck.
    // Start gets none.
    if (un.m_EingangEcke < 0 && n != start) {
        un.m_EingangEcke = un.m_AusgangEcke = nc;
        un.m_EingangKante = un.m_AusgangKante = ne;
    }
    n->m_EingangTabelle[nc][ne] = 1;
    n->m_UmlaufRichtung = r == 1 ? -1 : 1;
    n->m_FolgeNr = folgeNr;
    if (!n->HatFruehererenStempel(s)) {
        n->m_Stempel = s;
    }
    c = nc;
    e = ne;
    // After crossing at the far end the walk stands at the beginning of the shared edge and must
    // run along it first, hence ueber blocks the next crossing. After crossing at the near corner
    // it has no edge to run and turns at once.
    if (amAnderenEnde) {
        ueber = true;
    } else {
        DreheZurNaechstenKante(r, c, e);
    }
    return true;
}

// Follows the border like UmlaufeBloecke but sets no stamps or directions, and can report the
// sub-blocks passed, the length and the group. Start and target may be the same position, which
// asks for one full round. On failure weg and laenge hold what was gathered so far, and the marks
// stay.
bool CSubBlockListOutl::LaufeZuEcke(CSubBlockOutl* start, int16_t ecke0, int16_t kante0,
                                    CSubBlockOutl* ziel, int16_t zielEcke, int16_t zielKante,
                                    uint8_t markieren, double* laenge, int16_t gruppe,
                                    CAnfahrPunktArray* weg) {
    BereiteUmlaufVor();
    if (weg != nullptr) {
        weg->RemoveAll();
    }
    if (laenge != nullptr) {
        *laenge = 0.0;
    }
    if (start == nullptr || ziel == nullptr || ecke0 < 0 || ecke0 > 3 || kante0 < 0 ||
        kante0 > 3) {
        return false;
    }
    const int r = Drehsinn(ecke0, kante0);
    // The step limit grows with the list, so a target that is not on this border ends in false
    // instead of an endless round.
    const INT_PTR grenze = kLaufFaktor * GetCount();
    if (gruppe >= 0) {
        start->m_Gruppen.Add(uint16_t(gruppe));
    }
    CSubBlockOutl* b = start;
    int16_t c = ecke0;
    int16_t e = kante0;
    int16_t vonEcke = ecke0;
    int16_t vonKante = kante0;
    bool ueber = false;
    auto setzeEcke = [markieren](CSubBlockOutl* x, int16_t ecke) {
        x->m_Umlauf.m_EckeBesucht[ecke] = 1;
        if (markieren != 0) {
            x->m_Umlauf.m_EckeMarke[ecke] = 1;
        }
    };
    auto schrittAnhaengen = [weg](CSubBlockOutl* x, int16_t vc, int16_t ve, int16_t zc,
                                  int16_t ze) {
        // A step that ends where it began, at the same corner and edge, moves nothing and is left
        // out of the way.
        if (weg != nullptr && !(vc == zc && ve == ze)) {
            weg->Add(CAnfahrPunkt(x, vc, ve, zc, ze));
        }
    };
    auto betreten = [&](CSubBlockOutl* n, int16_t nc, int16_t ne) {
        // The group is added on the first entry only. This must be tested before the corner is
        // marked, which happens in the next step.
        if (gruppe >= 0 && !HatBesucht(n)) {
            n->m_Gruppen.Add(uint16_t(gruppe));
        }
        if (n->m_Umlauf.m_EingangEcke < 0 && n != start) {
            n->m_Umlauf.m_EingangEcke = n->m_Umlauf.m_AusgangEcke = nc;
            n->m_Umlauf.m_EingangKante = n->m_Umlauf.m_AusgangKante = ne;
        }
        b = n;
        vonEcke = nc;
        vonKante = ne;
    };
    for (INT_PTR schritt = 1;; ++schritt) {
        // The first step is exempt, or a full round from a position to itself would end before it
        // began.
        if (schritt > 1 && !ueber && b == ziel && c == zielEcke && e == zielKante) {
            break;
        }
        CUmlaufDaten& u = b->m_Umlauf;
        if (!ueber) {
            ++u.m_Besuche;
        }
        bool erzwungen = false;
        if (u.m_Besuche > kMaxBesuche) {
            if (b == start || u.m_EingangEcke < 0) {
                return false;
            }
            // A copy is moved back, so that b still names the sub-block being left when its step
            // is added to the way.
            CSubBlockOutl* n = b;
            if (!KehreUeberEingangZurueck(n, c, e)) {
                return false;
            }
            schrittAnhaengen(b, vonEcke, vonKante, u.m_EingangEcke, u.m_EingangKante);
            betreten(n, c, e);
            ueber = false;
            erzwungen = true;
        }
        // A forced way back has changed b, so u may describe the sub-block just left and the data
        // must be fetched again.
        CUmlaufDaten& w = b->m_Umlauf;
        setzeEcke(b, c);
        const Weiter weiter = SucheWeiter(b, c, e, erzwungen || ueber);
        CSubBlockOutl* n = weiter.n;
        const int16_t nc = weiter.nc;
        const int16_t ne = weiter.ne;
        const int16_t c2 = weiter.c2;
        const bool amAnderenEnde = weiter.amAnderenEnde;
        // The walk has run the whole edge to reach the far corner, so that corner counts as
        // visited too.
        if (amAnderenEnde) {
            setzeEcke(b, c2);
        }
        ueber = false;
        w.m_AusgangEcke = c2;
        w.m_AusgangKante = e;
        // These marks outlast the walk. A later marking walk that runs along the same cross edge
        // therefore fails until LoescheUmlaufDaten clears them.
        if (markieren != 0 && IsUngeradeKante(e) && (n == nullptr || amAnderenEnde)) {
            uint8_t& marke = (c & 1) != 0 ? w.m_Quer1Marke : w.m_Quer3Marke;
            if (marke != 0) {
                return false;
            }
            marke = 1;
        }
        // Length is added only where the walk runs along an edge, and then for the full edge;
        // crossing at the near corner adds nothing. Odd edges count with their side length, even
        // ones with the straight distance.
        if ((n == nullptr || amAnderenEnde) && laenge != nullptr) {
            *laenge += IsUngeradeKante(e) ? b->GetSeitenLaenge(e)
                                          : b->GetKantenVektor(e).GetLength();
        }
        if (n == nullptr) {
            DreheZurNaechstenKante(r, c, e);
        } else {
            schrittAnhaengen(b, vonEcke, vonKante, c2, e);
            betreten(n, nc, ne);
            c = nc;
            e = ne;
            // On arrival at the target the walk must not turn, or the test at the head of the loop
            // would see the next edge and miss it.
            const bool amZiel = n == ziel && nc == zielEcke && ne == zielKante;
            if (amAnderenEnde && !amZiel) {
                ueber = true;
            } else if (!amZiel) {
                DreheZurNaechstenKante(r, c, e);
            }
        }
        if (schritt > grenze) {
            return false;
        }
    }
    // The walk itself gives start no entry, so both ends are filled in here. They are written
    // after the loop because the entry also serves as the way back during the walk.
    start->m_Umlauf.m_EingangEcke = ecke0;
    start->m_Umlauf.m_EingangKante = kante0;
    ziel->m_Umlauf.m_AusgangEcke = c;
    ziel->m_Umlauf.m_AusgangKante = e;
    setzeEcke(ziel, c);
    schrittAnhaengen(ziel, vonEcke, vonKante, c, e);
    return true;
}

// Looks for untouched sub-blocks of the start's group beside stamped ones and walks on from the
// stamped side with the same stamp. Returns true if at least one walk succeeded.
bool CSubBlockListOutl::SetzeUmlaufFort(int16_t& folgeNr) {
    if (m_pStartBlock == nullptr) {
        return false;
    }
    const int32_t gruppe = m_pStartBlock->GetGebiet();
    struct Kandidat {
        CSubBlockOutl* block;
        int16_t ecke;
        int16_t kante;
    };
    std::vector<Kandidat> kandidaten;
    auto sammle = [&]() {
        kandidaten.clear();
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* x = GetNext(pos);
            if (!Nutzbar(x) || x->GetGebiet() != gruppe || x->HatEckeMarke()) {
                continue;
            }
            for (int16_t i = 0; i < 4; ++i) {
                // Both edges at the corner are asked. The candidate is the stamped neighbour with
                // its own corner and edge, not the untouched sub-block, and the same one may be
                // collected more than once.
                for (int16_t kante : {GetGegenKantenPaar(i), GetQuerKante(i)}) {
                    int16_t yc = -1;
                    int16_t ye = -1;
                    CSubBlockOutl* y = NutzbarerNachbar(x, i, kante, yc, ye);
                    if (y != nullptr && y->m_Stempel >= 0) {
                        kandidaten.push_back({y, yc, ye});
                    }
                }
            }
        }
    };
    sammle();
    bool irgendeiner = false;
    // Every successful walk marks at least the sub-block it started beside,
    // so the collections shrink; the bound only guards against a list that
    // does not.
    for (INT_PTR runde = 0; runde <= kLaufFaktor * GetCount() && !kandidaten.empty(); ++runde) {
        size_t beste = 0;
        for (size_t k = 1; k < kandidaten.size(); ++k) {
            if (kandidaten[k].block->HatFruehererenStempel(kandidaten[beste].block->m_Stempel)) {
                beste = k;
            }
        }
        // Copied before the erase, which shifts the later entries. A candidate is used up whether
        // its walk succeeds or not.
        const Kandidat k = kandidaten[beste];
        kandidaten.erase(kandidaten.begin() + std::ptrdiff_t(beste));
        // A trial round without marks checks that the border closes from here. It keeps a hopeless
        // candidate from leaving stamps and marks behind.
        if (!LaufeZuEcke(k.block, k.ecke, k.kante, k.block, k.ecke, k.kante, 0, nullptr, -1,
                         nullptr)) {
            continue;
        }
        // After a success the candidates are collected anew, since some of their untouched
        // neighbours are now marked. The sequence number moves on only after a failure.
        if (UmlaufeBloecke(k.block, k.ecke, k.kante, 0, k.block->m_Stempel, folgeNr)) {
            irgendeiner = true;
            sammle();
        } else {
            ++folgeNr;
        }
    }
    return irgendeiner;
}

// Unlike SetzeUmlaufFort this starts inside an untouched sub-block and opens a new stamp level:
// beside a neighbour stamped 0 the new walk gets 1. The neighbour with the earliest stamp decides
// the place.
bool CSubBlockListOutl::StarteNeuenUmlauf(int16_t& folgeNr) {
    if (m_pStartBlock == nullptr) {
        return false;
    }
    const int32_t gruppe = m_pStartBlock->GetGebiet();
    CSubBlockOutl* beste = nullptr;
    int16_t besteEcke = -1;
    int16_t besteKante = -1;
    int16_t besterStempel = -1;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* x = GetNext(pos);
        if (!Nutzbar(x) || x->GetGebiet() != gruppe || x->HatEckeMarke()) {
            continue;
        }
        for (int16_t c = 0; c < 4; ++c) {
            for (int16_t kante : {GetGegenKantenPaar(c), GetQuerKante(c)}) {
                int16_t yc = -1;
                int16_t ye = -1;
                const CSubBlockOutl* y = x->SucheUmEckeMinStempel(c, kante, yc, ye);
                if (y != nullptr && (beste == nullptr || y->HatFruehererenStempel(besterStempel))) {
                    beste = x;
                    besteEcke = c;
                    besteKante = kante;
                    besterStempel = y->m_Stempel;
                }
            }
        }
    }
    if (beste == nullptr || besterStempel < 0) {
        return false;
    }
    // The corner and its flag must be set before the walk, which reads the flag when it closes.
    // They stay even if the walk fails.
    beste->SetStartEckeBits(besteEcke);
    beste->m_Flags |= CSubBlockOutl::EckeGesetzt;
    const bool ok =
        UmlaufeBloecke(beste, besteEcke, besteKante, 1, int16_t(besterStempel + 1), folgeNr);
    ++folgeNr;
    return ok;
}

// Tries the start block, then the neighbour beyond its corner if it is chained, then a usable
// sub-block at a preset start corner, and last the open end of the group. Only that last case asks
// for a walk that is not cyclic.
bool CSubBlockListOutl::SucheUmlaufStart(CSubBlockOutl*& block, int16_t& ecke, bool* zyklisch) {
    block = nullptr;
    ecke = -1;
    if (zyklisch != nullptr) {
        *zyklisch = true;
    }
    CSubBlockOutl* s = m_pStartBlock;
    if (s != nullptr) {
        const int16_t c = s->HasStartEcke() ? s->GetStartEckeBits() : m_StartEcke;
        if (c >= 0 && c < 4) {
            if (Nutzbar(s)) {
                block = s;
                ecke = c;
                return true;
            }
            int16_t nc = -1;
            int16_t ne = -1;
            if (CSubBlockOutl* n = NutzbarerNachbar(s, c, GetGegenKantenPaar(c), nc, ne)) {
                block = n;
                ecke = nc;
                return true;
            }
        }
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* x = GetNext(pos);
        int16_t c = -1;
        if (Nutzbar(x) && x->SucheStartEckeBeiNachbarn(c)) {
            block = x;
            ecke = c;
            return true;
        }
    }
    if (s == nullptr) {
        return false;
    }
    int16_t c = -1;
    CSubBlockOutl* g = SucheGruppenAnfang(s->GetGebiet(), c);
    // A group start without a corner gives the group no walks.
    if (g == nullptr || c < 0) {
        return false;
    }
    block = g;
    ecke = c;
    if (zyklisch != nullptr) {
        *zyklisch = false;
    }
    return true;
}

void CSubBlockListOutl::SetzeRichtungenAusDurchlauf() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        const uint8_t* m = b->m_Umlauf.m_EckeMarke;
        // Both sides must have been touched, that is corner 0 or 2 and corner 1 or 3; a sub-block
        // passed on one side keeps its direction open.
        if (!Nutzbar(b) || b->IsRichtungFest() || !((m[0] || m[2]) && (m[1] || m[3]))) {
            continue;
        }
        int16_t k = -1;
        if (b->BestimmeRichtungsEcke(k) && !b->IstRichtungsEckeGesperrt(k)) {
            b->SetzeRichtung(k, true);
        }
    }
}

void CSubBlockListOutl::BestimmeBlockFolge() {
    SetzeFolgeZurueck();
    CSubBlockOutl* start = nullptr;
    int16_t ecke = -1;
    bool zyklisch = true;
    if (!SucheUmlaufStart(start, ecke, &zyklisch)) {
        return;
    }
    // The first walk gets stamp 0 and sequence number 0. Its failure is not fatal, as the stamps
    // it left can still feed the rounds below.
    UmlaufeBloecke(start, ecke, GetGegenKantenPaar(ecke), zyklisch ? 1 : 0, 0, 0);
    int16_t folgeNr = 1;
    // Each round that goes on has a walk that succeeded and marked at least
    // one more sub-block.
    for (INT_PTR runde = 0; runde <= GetCount(); ++runde) {
        const bool fort = SetzeUmlaufFort(folgeNr);
        // Called even when the first call succeeded, so a round can both extend old walks and open
        // a new one.
        const bool neu = StarteNeuenUmlauf(folgeNr);
        if (!fort && !neu) {
            break;
        }
    }
    // Must come last, because it reads the corner marks and passages that all the walks have left.
    SetzeRichtungenAusDurchlauf();
}

// Clears the walk data before and after, so it must not run while marks from the ordering are
// still needed. Sub-blocks no successful walk touches keep -1.
void CSubBlockListOutl::MarkiereRingBloecke() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->m_RingSeiten = -1;
    }
    LoescheUmlaufDaten();
    auto markiereAlle = [this](bool neu) {
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* x = GetNext(pos);
            if (Nutzbar(x) && HatBesucht(x)) {
                MarkiereRing(x, neu);
            }
        }
    };
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        if (!Nutzbar(b) || !b->HasStartEcke()) {
            continue;
        }
        const int16_t c = b->GetStartEckeBits();
        const int16_t e = GetGegenKantenPaar(c);
        if (LaufeZuEcke(b, c, e, b, c, e, 1, nullptr, -1, nullptr)) {
            // Rounds from a start corner replace earlier ring bits; the rounds from leftover
            // corners below add to them.
            markiereAlle(true);
        }
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        const uint8_t* m = b->m_Umlauf.m_EckeMarke;
        if (!Nutzbar(b) || ((m[0] || m[2]) && (m[1] || m[3]))) {
            continue;
        }
        // The first unmarked corner whose round closes is enough. A failed round still leaves its
        // corner marks, so later sub-blocks may be skipped because of it.
        for (int16_t i = 0; i < 4; ++i) {
            if (b->m_Umlauf.m_EckeMarke[i] != 0) {
                continue;
            }
            const int16_t e = GetGegenKantenPaar(i);
            if (LaufeZuEcke(b, i, e, b, i, e, 1, nullptr, -1, nullptr)) {
                markiereAlle(false);
                break;
            }
        }
    }
    LoescheUmlaufDaten();
}
