// The route to the next sub-block: from the pair edge where a sub-block was
// filled, through the patchwork along the marks of the border walks, to a
// sub-block that may be started at a pair edge, with the approach path.

#include "plenmora/complexfill/Kette.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Threshold of a stored path: the strip beyond its end has to be at least
// half the last edge long, and at least this.
constexpr double kMinStreifenLaenge = 10.0;
// Walks across whole-edge neighbours give up after this many steps.
constexpr int kMaxKantenSchritte = 1000;

bool Nutzbar(const CSubBlockOutl* b) {
    return b != nullptr && !b->IsVerkettet();
}

// The lookup runs before the test for chained blocks, so nc and ne may be filled although null is
// returned; they count just with a block.
CSubBlockOutl* NutzbarerNachbar(CSubBlockOutl* b, int16_t ecke, int16_t kante, int16_t& nc,
                                int16_t& ne) {
    CSubBlockOutl* n = b->GetEckenData(ecke, kante, nc, ne);
    return Nutzbar(n) ? n : nullptr;
}

int16_t GGKP(int16_t ecke) {
    return GetGegenKantenPaar(ecke);
}
int16_t GQK(int16_t ecke) {
    return GetQuerKante(ecke);
}

// The corner for a route going on at (c, e) when the result's corner
// numbering runs the other way along its edge.
int16_t GetZielEcke(int16_t ecke, int16_t kante) {
    return IsUngeradeKante(kante) ? int16_t(ecke ^ 2) : ecke;
}

}  // namespace

// Follows whole-edge neighbours from b, starting over kante. b itself counts, so b == ziel is true
// without a step. A missing neighbour ends the walk, and the step limit ends it on a ring that
// does not contain ziel.
bool ErreichtUeberKante(const CSubBlockOutl* b, int16_t kante, const CSubBlockOutl* ziel) {
    for (int i = 0; i < kMaxKantenSchritte && b != nullptr; ++i) {
        if (b == ziel) {
            return true;
        }
        int16_t andere = -1;
        b = b->GetNachbarUeberKante(kante, &andere);
        if (andere >= 0 && andere != kante) {
            kante = int16_t(andere ^ 2);
        }
    }
    return false;
}

namespace {

// The corner neighbours across the edge form one run of unchained blocks.
bool Verbunden(const CSubBlockOutl* b, int16_t kante) {
    return b->IsKanteZusammenhaengend(kante, true, false);
}

// Fits the first step of a stored path to a route that arrives at corner c over edge e. Arriving
// over a pair edge replaces a start on a cross edge, or moves the start to the other corner of the
// same pair edge. Arriving over a cross edge keeps the path's pair edge if c lies on it. The step
// is changed just in cases that return true.
bool PasstErsterSchritt(CAnfahrPunkt& s, int16_t c, int16_t e) {
    if (IsGeradeKante(e) && IsUngeradeKante(s.m_VonKante)) {
        s.m_VonEcke = c;
        s.m_VonKante = e;
    } else if (IsGeradeKante(e) && e == s.m_VonKante && s.m_VonEcke != c) {
        s.m_VonEcke = c;
    } else if (IsUngeradeKante(e) && IsGeradeKante(s.m_VonKante) && GGKP(c) == s.m_VonKante) {
        s.m_VonEcke = c;
        e = s.m_VonKante;
    }
    return s.m_VonKante == e;
}

}  // namespace

// ---- Sub-block tests ----

double CSubBlockOutl::GetBlockLaenge() const {
    // The mean of the two sides along the block: sides of 8 and 12 give 10.
    return 0.5 * (GetSeitenLaenge(1) + GetSeitenLaenge(3));
}

bool CSubBlockOutl::IstDurchlaufAnEcke(int16_t ecke, int16_t kante) const {
    return m_DurchlaufEingangEcke == ecke && m_DurchlaufEingangKante == kante &&
           m_DurchlaufAusgangEcke == ecke && m_DurchlaufAusgangKante == kante;
}

// A pair edge is compared with the pair edge of each stored corner, a cross edge with its cross
// edge. Corners outside 0 to 3 name no edge, so unset entries of -1 do not match. A preset start
// corner counts like a pass-through corner.
bool CSubBlockOutl::IstDurchlaufKante(int16_t kante) const {
    auto nennt = [kante](int16_t ecke) {
        if (ecke < 0 || ecke > 3) {
            return false;
        }
        return IsGeradeKante(kante) ? GGKP(ecke) == kante : GQK(ecke) == kante;
    };
    if (IsVoreingestellt() && nennt(GetStartEckeBits())) {
        return true;
    }
    return nennt(m_DurchlaufEingangEcke) || nennt(m_DurchlaufAusgangEcke);
}

bool CSubBlockOutl::IstStartEckeErlaubt(int16_t ecke) const {
    if (IsVerkettet() || ecke < 0 || ecke > 3) {
        return false;
    }
    // Values below 2 leave both ends open, 2 allows corners 0 and 1, and 3 allows corners 2 and 3.
    // With v = 2, corner 1 is accepted and corner 3 refused.
    const int16_t v = GetZeilenFolge();
    return v < 2 || v == (ecke < 2 ? 2 : 3);
}

bool CSubBlockOutl::KannAnKanteBeginnen(int16_t paarKante) const {
    if (!IsGeradeKante(paarKante) || paarKante < 0 || paarKante > 3) {
        return false;
    }
    // One corner is enough: the two corners of a pair edge differ in bit 0, and
    // IstStartEckeErlaubt just distinguishes corners below 2 from the rest.
    return IstStartEckeErlaubt(GetEckeAusKanten(paarKante, 1));
}

// ---- List ----

bool CSubBlockListOutl::PruefeWegEnde(CSubBlockOutl* b, int16_t ecke, int16_t paarKante) {
    if (b == nullptr || ecke < 0 || ecke > 3 || !b->KannAnKanteBeginnen(paarKante)) {
        return false;
    }
    const int16_t andere = int16_t(ecke ^ 1);
    // A route may end at this edge when no unchained block lies beyond it at either corner; with
    // one there, the route could still go on.
    return !Nutzbar(b->GetNachbar(ecke, paarKante)) && !Nutzbar(b->GetNachbar(andere, paarKante));
}

// Needs ring sides in any case. Then one of these is enough: a start corner or a pass-through at
// w, a start corner of the neighbour that meets w across the pair edge, or a pair edge e with
// nothing usable beyond it.
bool CSubBlockListOutl::IstWegEndeMoeglich(CSubBlockOutl* b, int16_t w, int16_t e) {
    if (b == nullptr || w < 0 || w > 3 || !b->HatRingSeiten()) {
        return false;
    }
    if (b->IsStartEcke(w) || b->IstDurchlaufAnEcke(w, GQK(w))) {
        return true;
    }
    int16_t nc = -1;
    int16_t ne = -1;
    CSubBlockOutl* n = b->GetEckenData(w, GGKP(w), nc, ne);
    if (n != nullptr && n->IsStartEcke(nc)) {
        return true;
    }
    return IsGeradeKante(e) && e >= 0 && e <= 3 && PruefeWegEnde(b, w, e);
}

bool CSubBlockListOutl::UebernimmGespeichertenWeg(CSubBlockOutl* b, int16_t c, int16_t e,
                                                  CSubBlockOutl*& outBlock, int16_t& outEcke,
                                                  int16_t& outKante, CAnfahrPunktArray& weg) {
    // The outputs are preset to the input position, so after false they still name the place where
    // the route stands, with an empty path.
    outBlock = b;
    outEcke = c;
    outKante = e;
    weg.RemoveAll();
    if (!Nutzbar(b) || m_bWegeGespeichert == 0 || m_GespeicherteWege.IsEmpty()) {
        return false;
    }
    for (POSITION pos = m_GespeicherteWege.GetHeadPosition(); pos != nullptr;) {
        auto* gw = static_cast<CSubBlockWeg*>(m_GespeicherteWege.GetNext(pos));
        const CAnfahrPunktArray& pfad = gw->m_Weg;
        if (gw->m_bBenutzt != 0 || pfad.GetSize() == 0 || pfad[0].m_pBlock != b) {
            continue;
        }
        const CAnfahrPunkt& letzter = pfad[pfad.GetSize() - 1];
        if (IsUngeradeKante(letzter.m_ZuKante) || letzter.m_pBlock == nullptr) {
            continue;
        }
        bool gesperrt = false;
        // A path was stored for an earlier state of the chain; one block on it that has been
        // chained since makes the whole path unusable.
        for (INT_PTR i = 0; i < pfad.GetSize() && !gesperrt; ++i) {
            gesperrt = !Nutzbar(pfad[i].m_pBlock);
        }
        if (gesperrt) {
            continue;
        }
        int16_t n = -1;
        CSubBlockOutl* nachbar = letzter.m_pBlock->GetNachbarUeberKante(letzter.m_ZuKante, &n);
        if (!Nutzbar(nachbar)) {
            continue;
        }
        // The strip beyond the path's end has to be long enough to start in.
        double summe = 0.0;
        CSubBlockOutl* x = nachbar;
        int16_t kante = n;
        // Adds up the strip beyond the path, leaving each block over the edge opposite its entry.
        // It ends at a missing or chained block, and on a ring at the return to its first block,
        // which would otherwise be counted again.
        for (int i = 0; i < kMaxKantenSchritte && Nutzbar(x); ++i) {
            summe += x->GetBlockLaenge();
            int16_t weiter = -1;
            CSubBlockOutl* y = x->GetNachbarUeberKante(int16_t(kante ^ 2), &weiter);
            if (y == nachbar) {
                break;
            }
            x = y;
            kante = weiter;
        }
        // With a last edge of 30 the strip needs 15; with one of 12 the half would be 6, and the
        // minimum of 10 applies.
        double schwelle = 0.5 * letzter.m_pBlock->GetKantenLaenge(letzter.m_ZuKante);
        if (schwelle < kMinStreifenLaenge) {
            schwelle = kMinStreifenLaenge;
        }
        if (summe < schwelle) {
            continue;
        }
        // The neighbour's corner facing the exit: leaving at corner 2 over edge 2 into edge 0
        // gives corner 0. If the neighbour is joined by its own edge 2, its corners run the other
        // way and the result is corner 3.
        const int16_t ecke =
            int16_t(letzter.m_ZuEcke ^ (n == letzter.m_ZuKante ? 1 : 2));
        if (!nachbar->IstStartEckeErlaubt(ecke)) {
            continue;
        }
        // The first step may be altered to fit the arrival, so this is done on a copy; the stored
        // path stays as it is when the step does not fit.
        CAnfahrPunktArray kopie;
        kopie.Kopiere(pfad);
        if (!PasstErsterSchritt(kopie[0], c, e)) {
            continue;
        }
        outBlock = nachbar;
        outEcke = ecke;
        outKante = n;
        weg.Kopiere(kopie);
        // Set last, once all tests have passed: a path is handed out once, and one that was
        // rejected remains available.
        gw->m_bBenutzt = 1;
        return true;
    }
    return false;
}

// Handles a row of blocks lying crosswise beyond edge kante. If r and s at the two corners of that
// edge both touch it with cross edges and the row runs unbroken from r to s, the route is led
// along the row and on to the block p2 behind s.
bool LaufeUeberQuerKette(CSubBlockOutl* vorher, int16_t vorherEcke, int16_t vorherKante,
                         int16_t ecke, int16_t kante, CSubBlockOutl* p, int16_t pc, int16_t pe,
                         CAnfahrPunktArray& weg, CWegSchrittFolge& folge) {
    weg.RemoveAll();
    folge = CWegSchrittFolge{};
    // folge first describes the plain step from vorher into p. A false return therefore still
    // leaves a usable step, while weg is empty.
    folge.m_Schritt = CAnfahrPunkt(vorher, vorherEcke, vorherKante, ecke, kante);
    folge.m_pFolger = p;
    folge.m_FolgerEcke = pc;
    folge.m_FolgerKante = pe;
    if (vorher == nullptr || ecke < 0 || ecke > 3 || !IsGeradeKante(kante) || kante > 3 ||
        !IsUngeradeKante(pe)) {
        return false;
    }
    int16_t rc = -1, re = -1, sc = -1, se = -1;
    CSubBlockOutl* r = vorher->GetEckenData(ecke, kante, rc, re);
    CSubBlockOutl* s = vorher->GetEckenData(int16_t(ecke ^ 1), kante, sc, se);
    if (r != p || rc != pc || re != pe || s == nullptr || !IsUngeradeKante(se) ||
        !ErreichtUeberKante(r, int16_t(GGKP(rc) ^ 2), s)) {
        return false;
    }
    int16_t p2c = -1;
    CSubBlockOutl* p2 = s->GetNachbarEcke(GGKP(sc), sc, p2c);
    if (p2 == nullptr || !p2->IstStartEckeErlaubt(p2c)) {
        return false;
    }
    int16_t p2e = -1;
    s->GetNachbarUeberKante(GGKP(sc), &p2e);
    if (vorherEcke != ecke || vorherKante != kante) {
        weg.Add(CAnfahrPunkt(vorher, vorherEcke, vorherKante, ecke, kante));
    }
    CSubBlockOutl* x = r;
    const int16_t weiter = int16_t(GGKP(rc) ^ 2);
    for (int i = 0; i < kMaxKantenSchritte && x != nullptr && x->IstStartEckeErlaubt(rc); ++i) {
        if (x == s) {
            // The step through s goes into folge and not into weg, because the route adds a step
            // itself when it enters the next block. If the row is a single block, s is r and keeps
            // the edge re over which it was entered.
            folge.m_Schritt = CAnfahrPunkt(s, int16_t(sc ^ 2), s == r ? re : GGKP(int16_t(sc ^ 2)),
                                           sc, GGKP(sc));
            folge.m_pFolger = p2;
            folge.m_FolgerEcke = p2c;
            folge.m_FolgerKante = p2e;
            return true;
        }
        weg.Add(CAnfahrPunkt(x, rc, x == r ? re : GGKP(rc), int16_t(rc ^ 2),
                             GGKP(int16_t(rc ^ 2))));
        x = x->GetNachbarUeberKante(weiter, nullptr);
    }
    // The row broke off before s: the steps gathered so far lead nowhere and are dropped.
    weg.RemoveAll();
    return false;
}

namespace {

// The state of one route of SucheNaechstenBlock.
struct CRoute {
    CSubBlockListOutl* liste = nullptr;
    CAnfahrPunktArray* weg = nullptr;
    CSubBlockOutl* b0 = nullptr;
    int16_t e0 = -1;
    int16_t q0 = -1;
    int16_t z = -1;
    bool querZuerst = false;
    CSubBlockOutl* b = nullptr;  // where the route stands
    int16_t c = -1;              // entered at corner c
    int16_t e = -1;              // over edge e
    // The step through the previous sub-block: from (block, corner, edge),
    // leaving at (x, y).
    CSubBlockOutl* vorher = nullptr;
    int16_t vorherEcke = -1;
    int16_t vorherKante = -1;
    int16_t x = -1;
    int16_t y = -1;
    // laenge is the running length of the route, gemerkt its value on entering the current
    // sub-block. Attempts that leave by the entry end or along the entry side count from gemerkt,
    // so that a crossing already added is not counted.
    double laenge = 0.0;
    double gemerkt = 0.0;
    int16_t eingangEcke = -1;
    int32_t bits = 0;
    // The answer.
    CSubBlockOutl* ziel = nullptr;
    int16_t outP = -1;
    int16_t outQ = -1;
    bool ohneSchluss = false;  // the closing step is left out
    bool besucht = false;      // ended by a revisit

    bool Erster() const { return b == b0; }

    // Records the exit (ax, ay) of the block being left along with the new position. vorher is not
    // touched; the main loop has set it already and builds the step from both. n must not be null,
    // as the next round reads its flags.
    void Betrete(CSubBlockOutl* n, int16_t nc, int16_t ne, int16_t ax, int16_t ay) {
        x = ax;
        y = ay;
        b = n;
        c = nc;
        e = ne;
    }
    void EndeIn(CSubBlockOutl* t, int16_t p, int16_t q) {
        ziel = t;
        outP = p;
        outQ = q;
    }
    // The around-corner search entered when it finds one.
    bool UmEcke(int16_t ecke, int16_t kante, double neueLaenge) {
        // Position and length change just on success, so the attempts can be joined with || and
        // each starts from the same state.
        int16_t oc = -1;
        int16_t oe = -1;
        CSubBlockOutl* n = b->SucheBestenUmEcke(ecke, kante, oc, oe);
        if (n == nullptr) {
            return false;
        }
        laenge = neueLaenge;
        Betrete(n, oc, oe, ecke, kante);
        return true;
    }
    // The usable neighbour beyond kante at ecke, entered when it allows
    // its corner.
    bool Nachbar(int16_t ecke, int16_t kante, double neueLaenge, bool* sackgasse = nullptr) {
        int16_t nc = -1;
        int16_t ne = -1;
        CSubBlockOutl* n = NutzbarerNachbar(b, ecke, kante, nc, ne);
        if (n == nullptr) {
            return false;
        }
        // A neighbour that exists but refuses its corner is reported through sackgasse. The flag
        // is set but not cleared here, so the caller has to preset it.
        if (!n->IstStartEckeErlaubt(nc)) {
            if (sackgasse != nullptr) {
                *sackgasse = true;
            }
            return false;
        }
        laenge = neueLaenge;
        Betrete(n, nc, ne, ecke, kante);
        return true;
    }
};

// Eintreten means that the route already stands in the next sub-block, Ende that the target is
// set. KeinWeg from the pair edge step passes control to AnPaarKante at corner k; from AnPaarKante
// it ends the route without a target.
enum class Weiter { Eintreten, Ende, KeinWeg, Besucht };

// Step 5: entered over a pair edge.
Weiter UeberPaarKante(CRoute& r, int16_t& k) {
    CSubBlockOutl* b = r.b;
    k = r.c;
    // If the mark names the opposite pair edge but the same cross edge as k, the route changes to
    // the other corner of the entry edge. For k = 0 that is corner 1. In the start block this
    // applies just with querZuerst or when z differs from e0.
    if (b->IsMarkiert() && (!r.Erster() || r.querZuerst || r.z != r.e0) &&
        b->GetMarkiertePaarKante() == (GGKP(k) ^ 2) && b->GetMarkierteQuerKante() == GQK(k)) {
        k = int16_t(k ^ 1);
    }
    CSubBlockListOutl& l = *r.liste;
    if ((l.IstWegEndeMoeglich(b, k, r.e) || l.IstWegEndeMoeglich(b, int16_t(k ^ 1), r.e)) &&
        b->KannAnKanteBeginnen(GGKP(k))) {
        r.EndeIn(b, GGKP(k), GQK(k));
        return Weiter::Ende;
    }
    if (!(r.Erster() && !r.querZuerst)) {
        int16_t nc = -1;
        int16_t ne = -1;
        CSubBlockOutl* n = NutzbarerNachbar(b, k, GQK(k), nc, ne);
        if (n != nullptr) {
            if (IsGeradeKante(ne) && n->HatRingSeiten() && n->KannAnKanteBeginnen(ne)) {
                // The closing step is switched off below because the target is n and not b, so the
                // step through b has to be added here by hand.
                if (r.c != k || r.e != GQK(k)) {
                    r.weg->Add(CAnfahrPunkt(b, r.c, r.e, k, GQK(k)));
                }
                r.EndeIn(n, GGKP(nc), GQK(nc));
                r.ohneSchluss = true;
                return Weiter::Ende;
            }
            if (n->IstStartEckeErlaubt(nc)) {
                // n is barred when its edge facing b also meets, at the other corner, the cross
                // edge of a block from b's own row. Entering n would lead across the end of the
                // row that the route is still following.
                bool gesperrt = false;
                if (IsGeradeKante(ne)) {
                    int16_t mc = -1;
                    int16_t me = -1;
                    CSubBlockOutl* m = n->GetEckenData(int16_t(nc ^ 1), ne, mc, me);
                    gesperrt = m != nullptr && IsUngeradeKante(me) &&
                               ErreichtUeberKante(b, int16_t(GGKP(r.eingangEcke) ^ 2), m);
                }
                if (!gesperrt) {
                    r.Betrete(n, nc, ne, k, GQK(k));
                    return Weiter::Eintreten;
                }
            }
        }
        if (r.UmEcke(k, GQK(k), r.laenge) || r.UmEcke(k, GGKP(k), r.laenge)) {
            return Weiter::Eintreten;
        }
    }
    // The target edge is the start edge, so the block is not crossed: k stays at the near edge and
    // no side length is added.
    if (r.Erster() && r.z == r.e0) {
        return Weiter::KeinWeg;  // on at corner k (step 6)
    }
    r.laenge += b->GetSeitenLaenge(GQK(k));
    if (b->IstGegenRichtung(GGKP(k))) {
        r.bits |= CSubBlockListOutl::GegenRichtung;
    }
    // The block has been crossed along its side, so the route stands at the other end: corner 1
    // becomes corner 3. If no way opens sideways there, k carries this corner over to AnPaarKante.
    const int16_t fern = int16_t(k ^ 2);
    if (r.Nachbar(fern, GQK(k), r.laenge) || r.UmEcke(fern, GQK(k), r.laenge)) {
        return Weiter::Eintreten;
    }
    k = fern;
    return Weiter::KeinWeg;
}

// Step 6: at corner k of pair edge p.
Weiter AnPaarKante(CRoute& r, int16_t k) {
    CSubBlockOutl* b = r.b;
    CSubBlockListOutl& l = *r.liste;
    const int16_t p = GGKP(k);
    const int16_t k1 = int16_t(k ^ 1);
    // A possible end keeps the route from entering the direct neighbours across p, but not from
    // following a block that the around-corner search finds.
    bool ende = (l.IstWegEndeMoeglich(b, k, p) || l.IstWegEndeMoeglich(b, k1, p)) &&
                b->KannAnKanteBeginnen(p);
    bool sackgasse = false;
    int16_t nc = -1;
    int16_t ne = -1;
    CSubBlockOutl* n = NutzbarerNachbar(b, k, p, nc, ne);
    if (n != nullptr && !ende) {
        if (IsUngeradeKante(ne) && b->HatRingSeiten() && b->KannAnKanteBeginnen(p)) {
            ende = true;
        } else if (n->IstStartEckeErlaubt(nc)) {
            if (IsUngeradeKante(ne)) {
                // A neighbour that lies crosswise may belong to a row that can be walked to its
                // end. Then vorher, x and y are taken from the row's last block, so that the main
                // loop adds its step next. Otherwise the neighbour is entered directly.
                CAnfahrPunktArray teil;
                CWegSchrittFolge folge;
                if (LaufeUeberQuerKette(r.vorher, r.vorherEcke, r.vorherKante, k, p, n, nc, ne,
                                        teil, folge)) {
                    r.weg->Append(teil);
                    r.vorher = folge.m_Schritt.m_pBlock;
                    r.vorherEcke = folge.m_Schritt.m_VonEcke;
                    r.vorherKante = folge.m_Schritt.m_VonKante;
                    r.x = folge.m_Schritt.m_ZuEcke;
                    r.y = folge.m_Schritt.m_ZuKante;
                    r.b = folge.m_pFolger;
                    r.c = folge.m_FolgerEcke;
                    r.e = folge.m_FolgerKante;
                    return Weiter::Eintreten;
                }
            }
            r.Betrete(n, nc, ne, k, p);
            return Weiter::Eintreten;
        } else {
            sackgasse = true;
        }
    }
    if (r.UmEcke(k, p, r.laenge)) {
        return Weiter::Eintreten;
    }
    // Going on from the other corner of p means moving along the edge first, so its length is
    // added to each attempt made there.
    const double ueberKante = b->GetKantenVektor(p).GetLength();
    n = NutzbarerNachbar(b, k1, p, nc, ne);
    if (n != nullptr && !ende) {
        const bool ring = IsUngeradeKante(ne) && b->HatRingSeiten() && b->KannAnKanteBeginnen(p);
        if (!ring) {
            if (n->IstStartEckeErlaubt(nc)) {
                r.laenge += ueberKante;
                r.Betrete(n, nc, ne, k1, p);
                return Weiter::Eintreten;
            }
            sackgasse = true;
        }
    }
    if (r.UmEcke(k1, p, r.laenge + ueberKante)) {
        return Weiter::Eintreten;
    }
    // From here on ende has another meaning: p leads no further, because a neighbour refused its
    // corner or p is no possible exit. The earlier value is dropped on purpose of the tests below,
    // which look for a way out at the sides.
    ende = sackgasse;
    if (!l.IsAusgangMoeglich(b, p)) {
        ende = true;
    }
    const int16_t q1 = GQK(k1);
    if (ende || b->IstDurchlaufKante(GQK(k)) ||
        (b->IstDurchlaufKante(GGKP(int16_t(k ^ 2))) && !Verbunden(b, q1))) {
        n = NutzbarerNachbar(b, k1, q1, nc, ne);
        if (n != nullptr && n->IstStartEckeErlaubt(nc)) {
            r.laenge += n->GetKantenVektor(GGKP(nc)).GetLength();
            r.Betrete(n, nc, ne, k1, q1);
            return Weiter::Eintreten;
        }
    }
    {
        int16_t oc = -1;
        int16_t oe = -1;
        CSubBlockOutl* u = b->SucheBestenUmEcke(k1, q1, oc, oe);
        if (u != nullptr) {
            r.laenge += u->GetKantenVektor(GGKP(oc)).GetLength();
            r.Betrete(u, oc, oe, k1, q1);
            return Weiter::Eintreten;
        }
    }
    const int16_t gegen = GGKP(int16_t(k ^ 2));
    if ((ende || b->IstDurchlaufKante(GQK(k))) &&
        (!Verbunden(b, gegen) || (IsUngeradeKante(r.e) && !Verbunden(b, r.e)))) {
        // d is the corner diagonal to k, for example 3 for k = 0. If d lies on the entry edge, the
        // route turns back to it and counts from gemerkt plus that edge: 100 and an edge of 12
        // give 112. Otherwise edge p and the side are added to the current length.
        const int16_t d = int16_t(k ^ 3);
        const double neu = GGKP(d) == r.e
                               ? r.gemerkt + b->GetKantenVektor(gegen).GetLength()
                               : r.laenge + ueberKante + b->GetSeitenLaenge(GQK(d));
        if (r.Nachbar(d, GQK(d), neu) || r.UmEcke(d, GQK(d), neu) || r.Nachbar(d, GGKP(d), neu) ||
            r.UmEcke(d, GGKP(d), neu)) {
            return Weiter::Eintreten;
        }
    }
    if (b->KannAnKanteBeginnen(p)) {
        r.EndeIn(b, p, GQK(k));
        if (sackgasse) {
            r.bits |= CSubBlockListOutl::Sackgasse;
        }
        return Weiter::Ende;
    }
    // Entered over a cross edge, the block has so far been tried towards one end of that side. Now
    // comes the other end d, with the length counted from the entry. sackgasse is cleared because
    // it has to describe this end and not p.
    if (IsUngeradeKante(r.e) && !b->IstGegenRichtung(GGKP(r.eingangEcke))) {
        sackgasse = false;
        const int16_t d = int16_t(r.eingangEcke ^ 2);
        const double neu = r.gemerkt + b->GetSeitenLaenge(GQK(d));
        if (r.Nachbar(d, GGKP(d), neu, &sackgasse) || r.UmEcke(d, GGKP(d), neu) ||
            (!Verbunden(b, GQK(d)) && r.Nachbar(d, GQK(d), neu)) || r.UmEcke(d, GQK(d), neu)) {
            return Weiter::Eintreten;
        }
        if (b->KannAnKanteBeginnen(GGKP(d))) {
            r.laenge = neu;
            r.EndeIn(b, GGKP(d), GQK(d));
            if (sackgasse) {
                r.bits |= CSubBlockListOutl::Sackgasse;
            }
            return Weiter::Ende;
        }
    }
    // The last attempt when the route began with a move along its own start edge: the neighbour
    // across that edge at the entry corner, with the length starting again at 0.
    if (IsGeradeKante(r.e) && r.Erster() && r.querZuerst) {
        const int16_t ec = r.eingangEcke;
        if (r.Nachbar(ec, GGKP(ec), 0.0)) {
            return Weiter::Eintreten;
        }
    }
    return Weiter::KeinWeg;
}

}  // namespace

// Each round stands in one sub-block and either enters the next, ends or finds no way. Afterwards
// the target is corrected and the path closed. A route without any start returns null with laenge
// -1; rejected input returns null with laenge 0.
CSubBlockOutl* CSubBlockListOutl::SucheNaechstenBlock(CSubBlockOutl* b0, int16_t e0, int16_t q0,
                                                      int16_t ziel, uint8_t querZuerst,
                                                      CAnfahrPunktArray& weg, int16_t& outPaar,
                                                      int16_t& outQuer, double& laenge,
                                                      int32_t& ergebnis) {
    outPaar = -1;
    outQuer = -1;
    laenge = 0.0;
    ergebnis = 0;
    weg.RemoveAll();
    ClearBesucht();
    if (b0 == nullptr || !IsGeradeKante(e0) || e0 > 2 || !IsUngeradeKante(q0) || q0 > 3) {
        return nullptr;
    }
    CRoute r;
    r.liste = this;
    r.weg = &weg;
    r.b0 = b0;
    r.e0 = e0;
    r.q0 = q0;
    r.z = ziel;
    r.querZuerst = querZuerst != 0;
    // The route first moves along the start edge to its other corner, so q0 = 1 continues at 3.
    // Just the copy in r is flipped; the fallbacks further down still use the cross edge that was
    // passed in.
    if (r.querZuerst) {
        weg.Add(CAnfahrPunkt(b0, GetEckeAusKanten(e0, q0), e0,
                             GetEckeAusKanten(e0, int16_t(q0 ^ 2)), e0));
        r.q0 = int16_t(q0 ^ 2);
    }
    r.b = b0;
    r.c = GetEckeAusKanten(e0, r.q0);
    r.e = e0;
    bool keinWeg = false;
    // Every sub-block is entered at most once: the visited bit ends the
    // route at the second visit.
    for (INT_PTR runde = 0; runde <= GetCount() + 1; ++runde) {
        CSubBlockOutl* b = r.b;
        if ((b->m_Flags & CSubBlockOutl::Besucht) != 0) {
            r.besucht = true;
            break;
        }
        b->m_Flags |= CSubBlockOutl::Besucht;
        // The step through a block can be written just now, when its exit is known. One that
        // enters and leaves at the same corner and edge has no extent and is left out.
        if (r.vorher != nullptr && (r.vorherEcke != r.x || r.vorherKante != r.y)) {
            weg.Add(CAnfahrPunkt(r.vorher, r.vorherEcke, r.vorherKante, r.x, r.y));
        }
        CSubBlockOutl* gb = nullptr;
        int16_t gc = -1;
        int16_t ge = -1;
        CAnfahrPunktArray gespeichert;
        // A stored path replaces the search in this block: its steps cover b, and the route goes
        // on in the block behind its end. That block is marked as visited here, since it is
        // handled in this same round.
        if (UebernimmGespeichertenWeg(b, r.c, r.e, gb, gc, ge, gespeichert)) {
            weg.Append(gespeichert);
            if (IsKantenAnfang(gc, ge) != IsKantenAnfang(r.c, r.e)) {
                gc = GetZielEcke(gc, ge);
            }
            r.b = b = gb;
            r.c = gc;
            r.e = ge;
            b->m_Flags |= CSubBlockOutl::Besucht;
        }
        // The entry has to be saved before the steps run, because Betrete overwrites c and e with
        // those of the next block.
        r.vorher = b;
        r.vorherEcke = r.c;
        r.vorherKante = r.e;
        r.gemerkt = r.laenge;
        r.eingangEcke = r.c;
        int16_t k = r.c;
        // A block entered over a cross edge skips the pair edge step and goes to AnPaarKante with
        // its entry corner.
        Weiter w = Weiter::KeinWeg;
        if (IsGeradeKante(r.e)) {
            w = UeberPaarKante(r, k);
        }
        if (w == Weiter::KeinWeg) {
            w = AnPaarKante(r, k);
        }
        if (w == Weiter::Ende) {
            break;
        }
        if (w == Weiter::KeinWeg) {
            keinWeg = true;
            break;
        }
    }
    if (keinWeg) {
        // Without a way the start block itself is the answer, at e0 with an empty path if it can
        // begin there. Otherwise it is the opposite edge, and the closing step below adds the move
        // along the side.
        if (b0->KannAnKanteBeginnen(e0)) {
            r.EndeIn(b0, e0, q0);
            weg.RemoveAll();
            r.laenge = 0.0;
            r.bits = NurStart;
            r.ohneSchluss = true;
        } else if (b0->KannAnKanteBeginnen(int16_t(e0 ^ 2))) {
            r.EndeIn(b0, int16_t(e0 ^ 2), q0);
            weg.RemoveAll();
            r.bits = NurStart;
            r.laenge = b0->GetSeitenLaenge(q0);
            // The route runs in the start sub-block alone.
            r.vorher = b0;
            r.vorherEcke = GetEckeAusKanten(e0, q0);
            r.vorherKante = e0;
        } else {
            weg.RemoveAll();
            laenge = -1.0;
            ClearBesucht();
            return nullptr;
        }
    } else if (r.ziel == nullptr) {
        // Revisit, or the step limit: back to the previous step's exit.
        r.bits |= Sackgasse;
        // The edge over which the previous block was left becomes its start edge, or the opposite
        // one if the block cannot begin there. Without a previous step the target stays null.
        if (r.vorher != nullptr && r.x >= 0) {
            const int16_t xp = GGKP(r.x);
            r.EndeIn(r.vorher, r.vorher->KannAnKanteBeginnen(xp) ? xp : int16_t(xp ^ 2), GQK(r.x));
        }
    }
    // A start block with ring sides that can begin at e0 is preferred to no target and to a result
    // with bits of 2 or more; the path found so far is then dropped.
    if ((r.ziel == nullptr || r.bits >= 2) && b0->HatRingSeiten() && b0->KannAnKanteBeginnen(e0)) {
        r.EndeIn(b0, e0, q0);
        weg.RemoveAll();
        r.laenge = 0.0;
        r.ohneSchluss = true;
    } else if (r.ziel != nullptr && !r.ohneSchluss) {
        const int16_t t = GetEckeAusKanten(r.outP, r.outQ);
        // A target the route has not stepped through is taken as entered at the far end of the
        // same side, so that the closing step runs along that side to corner t.
        if (r.ziel != r.vorher) {
            r.vorher = r.ziel;
            r.vorherEcke = int16_t(t ^ 2);
            r.vorherKante = int16_t(r.outP ^ 2);
        }
        if (r.vorherEcke != t) {
            weg.Add(CAnfahrPunkt(r.vorher, r.vorherEcke, r.vorherKante, t, r.outP));
        }
    }
    // A last step that ends at the corner where it began moves nothing and is removed before the
    // arrival is compared with the target corner.
    if (weg.GetSize() > 0 && weg[weg.GetSize() - 1].m_VonEcke == weg[weg.GetSize() - 1].m_ZuEcke) {
        weg.RemoveAt(weg.GetSize() - 1);
    }
    if (r.ziel != nullptr && weg.GetSize() > 0) {
        const int16_t t = GetEckeAusKanten(r.outP, r.outQ);
        const CAnfahrPunkt& s = weg[weg.GetSize() - 1];
        int16_t nc = -1;
        const CSubBlockOutl* n =
            s.m_pBlock->GetNachbarEcke(GGKP(s.m_ZuEcke), s.m_ZuEcke, nc);
        // The path already arrives at the target corner, inside the target or just across the edge
        // from it. A step along the pair edge is added and the start moves to its other end, so
        // outQ 1 becomes 3. s refers into weg and is not read after the Add.
        if ((s.m_pBlock == r.ziel && s.m_ZuEcke == t) || (n == r.ziel && nc == t)) {
            weg.Add(CAnfahrPunkt(r.ziel, t, r.outP, GetEckeAusKanten(r.outP, int16_t(r.outQ ^ 2)),
                                 r.outP));
            r.outQ = int16_t(r.outQ ^ 2);
        }
    }
    // The visited bits live in the sub-blocks themselves, so they are cleared on leaving as well
    // as on entry.
    ClearBesucht();
    outPaar = r.outP;
    outQuer = r.outQ;
    laenge = r.laenge;
    ergebnis = r.bits;
    return r.ziel;
}
