// The route of the line underlay on the centre line between two corners of
// the group copy: chains of sub-blocks walked along their pair edges as far
// as passes are missing, their side branches, the next unvisited chain, and
// the route on to the target, then trimmed of needless there-and-back pairs
// and sewn as one centred run.

#include <algorithm>
#include <vector>

#include "plenmora/complexfill/MittelDurchgaenge.h"
#include "plenmora/complexfill/MittelRoute.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A null X yields null and leaves nachbarSeite at -1, so the walks can feed the result straight
// back in until the chain ends.
CSubBlockOutl* NachbarUeberPaar(const CSubBlockOutl* X, int16_t seite, int16_t& nachbarSeite) {
    nachbarSeite = -1;
    return X == nullptr ? nullptr : X->GetNachbarUeberKante(seite, &nachbarSeite);
}

// GetMittelDurchgaenge gives 0 for a cross edge or a missing sub-block, so false can also mean
// that there is nothing to count there. Walks must test for null themselves.
bool HatDurchgang(const CSubBlockOutl* X, int16_t seite) {
    return GetMittelDurchgaenge(X, seite) > 0;
}

// Stands for a sub-block that is entered or left over a cross edge and so run along for about half
// its course. X must not be null.
double HalbeLaenge(const CSubBlockOutl* X) {
    return 0.5 * X->m_MittelVerlauf.m_Laenge;
}

// The chain walk of one direction from B across side: the straight
// crossings (a turn where the far side has its passes), the length summed
// with ganzBeiWende for the length of a turning sub-block; stops where a
// sub-block has passes at the side it would enter by, where the neighbour
// is not entered by the opposite side, or back at a sub-block met before.
void LaufeRichtung(CSubBlockOutl* B, int16_t seite, int16_t l, bool ganzBeiWende, INT_PTR grenze,
                   CAnfahrPunktArray& A, double& laenge) {
    // Flipping bit 1 pairs the sides 0 with 2 and 1 with 3. For seite 2 the walk enters the next
    // sub-block by side 0 and leaves it by side 2.
    const int16_t gegen = int16_t(seite ^ 2);
    // The walk records crossings without counting them, so the pass counters cannot reveal a ring.
    // This list does, and it starts with B so that the walk does not come back over its own start.
    std::vector<const CSubBlockOutl*> gesehen{B};
    int16_t ns = -1;
    CSubBlockOutl* N = NachbarUeberPaar(B, seite, ns);
    for (INT_PTR n = 0; N != nullptr && ns == gegen && n < grenze && !HatDurchgang(N, gegen); ++n) {
        if (std::find(gesehen.begin(), gesehen.end(), N) != gesehen.end()) {
            break;
        }
        gesehen.push_back(N);
        if (!HatDurchgang(N, seite)) {
            laenge += N->m_MittelVerlauf.m_Laenge;
            A.Add(CAnfahrPunkt(N, GetEckeAusKanten(gegen, l), gegen, GetEckeAusKanten(seite, l),
                               seite));
        } else {
            laenge += ganzBeiWende ? N->m_MittelVerlauf.m_Laenge : HalbeLaenge(N);
            // A turn enters and leaves at the same corner: in over pair edge gegen, out over cross
            // edge l. Its length share depends on the direction the caller walks, see
            // SucheMittelFolge.
            A.Add(CAnfahrPunkt(N, GetEckeAusKanten(gegen, l), gegen, GetEckeAusKanten(gegen, l), l));
        }
        N = NachbarUeberPaar(N, seite, ns);
    }
}

}  // namespace

void VermindereMittelDurchgangAnKante(CSubBlockOutl* X, int16_t seite) {
    if (X == nullptr) {
        return;
    }
    CULMittelVerlauf& mv = X->m_MittelVerlauf;
    // A side other than 2 is charged to pair edge 0, so callers must pass a pair edge. Both
    // counters are then clamped: a counter at 0 drops to -1 and is set back to 0.
    if (seite == 2) {
        --mv.m_Durchgaenge2;
    } else {
        --mv.m_Durchgaenge0;
    }
    mv.m_Durchgaenge2 = std::max<int16_t>(mv.m_Durchgaenge2, 0);
    mv.m_Durchgaenge0 = std::max<int16_t>(mv.m_Durchgaenge0, 0);
}

bool SindEckenNachbarnVerbunden(CSubBlockOutl* B, int16_t c1, int16_t s1, int16_t c2, int16_t s2) {
    if (B == nullptr) {
        return false;
    }
    // Breadth-first search from Q over both links of the four corners. B is entered as visited at
    // the start, which keeps the search from passing through it. A missing neighbour on either
    // side means not connected.
    CSubBlockOutl* Q = B->GetNachbar(c1, s1);
    const CSubBlockOutl* Z = B->GetNachbar(c2, s2);
    if (Q == nullptr || Z == nullptr) {
        return false;
    }
    std::vector<const CSubBlockOutl*> besucht{B, Q};
    std::vector<CSubBlockOutl*> front{Q};
    while (!front.empty()) {
        std::vector<CSubBlockOutl*> naechste;
        for (CSubBlockOutl* X : front) {
            for (int16_t c = 0; c < 4; ++c) {
                for (int16_t kante : {GetQuerKante(c), GetGegenKantenPaar(c)}) {
                    CSubBlockOutl* n = X->GetNachbar(c, kante);
                    // Tested before the visited list, so when Q and Z are the same sub-block the
                    // answer is true once a link leads back to it. Being the same is not enough by
                    // itself.
                    if (n == Z) {
                        return true;
                    }
                    if (n != nullptr && std::find(besucht.begin(), besucht.end(), n) == besucht.end()) {
                        besucht.push_back(n);
                        naechste.push_back(n);
                    }
                }
            }
        }
        front.swap(naechste);
    }
    return false;
}

// n stays -1 on the null returns and is set just before a branch is handed back. q has to be a
// cross edge.
CSubBlockOutl* GetMittelSeitenzweig(CSubBlockOutl* B, int16_t q, int16_t& n) {
    n = -1;
    if (B == nullptr || IsGeradeKante(q) != 0) {
        return nullptr;
    }
    int16_t k1 = -1, e1 = -1, k2 = -1, e2 = -1;
    CSubBlockOutl* R = B->GetEckenData(GetEckeAusKanten(0, q), q, k1, e1);
    const CSubBlockOutl* R2 = B->GetEckenData(GetEckeAusKanten(2, q), q, k2, e2);
    // Both corners of cross edge q must lead to the same sub-block at the same side, and that side
    // must be a pair edge. Otherwise the neighbour covers just part of q or lies sideways to it.
    if (R == nullptr || R != R2 || e1 != e2 || IsGeradeKante(e1) == 0) {
        return nullptr;
    }
    // Tested at both ends of B: if the neighbour over the pair edge is linked to the one over q
    // without passing B, the branch can be reached round that end and is no side branch.
    if (SindEckenNachbarnVerbunden(B, GetEckeAusKanten(0, q), 0, GetEckeAusKanten(0, q), q) ||
        SindEckenNachbarnVerbunden(B, GetEckeAusKanten(2, q), 2, GetEckeAusKanten(2, q), q)) {
        return nullptr;
    }
    // Looks for a pass on R or along its chain in both directions. A chain without one is refused
    // here; SucheUnbesuchteMittelKette takes exactly such chains.
    bool mitDurchgang = HatDurchgang(R, 0) || HatDurchgang(R, 2);
    for (int16_t seite : {int16_t(2), int16_t(0)}) {
        std::vector<const CSubBlockOutl*> gesehen{R};
        int16_t ns = -1;
        for (CSubBlockOutl* X = NachbarUeberPaar(R, seite, ns);
             X != nullptr && std::find(gesehen.begin(), gesehen.end(), X) == gesehen.end();
             X = NachbarUeberPaar(X, seite, ns)) {
            gesehen.push_back(X);
            mitDurchgang = mitDurchgang || HatDurchgang(X, 0) || HatDurchgang(X, 2);
        }
    }
    if (!mitDurchgang) {
        return nullptr;
    }
    n = e1;
    return R;
}

void BereinigeMittelWeg(CAnfahrPunktArray& A, int16_t K) {
    // Every change removes a record, so the sweeps end.
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (INT_PTR i = 0; i + 1 < A.GetSize();) {
            CAnfahrPunkt& r = A.ElementAt(i);
            // A copy, because t is still read after its record has been removed. r is a reference
            // into the array and must not be used once RemoveAt has run.
            const CAnfahrPunkt t = A.GetAt(i + 1);
            CSubBlockOutl* X = r.m_pBlock;
            if (X == nullptr || t.m_pBlock != X || r.m_VonEcke < 0 || r.m_ZuEcke < 0) {
                ++i;
                continue;
            }
            // There and back: r goes from pair edge 0 to 2, say, and t from 2 to 0. Removing both
            // takes two passes from each edge, so K + 2 is needed to keep K. With K = 1, an edge
            // with 3 passes falls to 1, while one with 2 blocks the removal.
            if (r.m_ZuKante == t.m_VonKante && r.m_VonKante == t.m_ZuKante &&
                GetMittelDurchgaenge(X, GetGegenKantenPaar(r.m_VonEcke)) >= K + 2 &&
                GetMittelDurchgaenge(X, GetGegenKantenPaar(r.m_ZuEcke)) >= K + 2) {
                VermindereMittelDurchgang(r);
                VermindereMittelDurchgang(t);
                A.RemoveAt(i, 2);
                geaendert = true;
                // The index stays, so the record that moved up is compared with its new successor.
                // A pair formed with the record before i is found by the next sweep.
                continue;
            }
            // r leaves over a pair edge and t comes straight back over it, with a cross edge at
            // one outer end or both. The two become one record that does not reach that pair edge,
            // which loses two passes.
            if (r.m_ZuKante == t.m_VonKante && IsGeradeKante(r.m_ZuKante) != 0 &&
                (IsUngeradeKante(r.m_VonKante) != 0 || IsUngeradeKante(t.m_ZuKante) != 0) &&
                GetMittelDurchgaenge(X, r.m_ZuKante) >= K + 2) {
                const int16_t kante = r.m_ZuKante;
                r.m_ZuEcke = t.m_ZuEcke;
                r.m_ZuKante = t.m_ZuKante;
                // With one pair edge and one cross edge left, the merged record is a turn and must
                // use the corner the two share. From 0 to 2 and 2 to 1 becomes 0 to 1, leaving at
                // the corner of 0 and 1. With two cross edges the outer corners stay.
                if (IsGeradeKante(r.m_VonKante) != 0 && IsUngeradeKante(t.m_ZuKante) != 0) {
                    r.m_ZuEcke = GetEckeAusKanten(r.m_VonKante, t.m_ZuKante);
                } else if (IsUngeradeKante(r.m_VonKante) != 0 && IsGeradeKante(t.m_ZuKante) != 0) {
                    r.m_VonEcke = GetEckeAusKanten(t.m_ZuKante, r.m_VonKante);
                }
                A.RemoveAt(i + 1);
                VermindereMittelDurchgangAnKante(X, kante);
                VermindereMittelDurchgangAnKante(X, t.m_VonKante);
                geaendert = true;
                continue;
            }
            ++i;
        }
    }
}

// Builds the route from B, entered over side s at corner k, as rings, main walk with side
// branches, continuation and closing walk. Later parts test the pass counters, so each walk is
// counted here as soon as it is complete. Callers must not count out again. outL and outE tell
// where the route ends; they stay B and s when nothing is walked.
void CCxOutlineParameter::SucheMittelFolge(CSubBlockOutl* B, int16_t s, int16_t k,
                                           CAnfahrPunktArray& out, CSubBlockOutl*& outL,
                                           int16_t& outE, INT_PTR tiefe) {
    out.RemoveAll();
    outL = B;
    outE = s;
    if (B == nullptr || k < 0 || k > 3) {
        return;
    }
    const int16_t K = int16_t(m_ULKonturAnzahl);
    const int16_t l = GetQuerKante(k);
    const INT_PTR grenze = INT_PTR(m_SubBlocks3.GetCount());
    CAnfahrPunktArray ringe;
    SucheMittelRing(B, s, k, K, ringe);

    // Direction 2 and direction 0 from B.
    CAnfahrPunktArray A1, A2;
    double len1 = 0.0, len2 = 0.0;
    // Entry over a cross edge starts in the middle of B, hence half its length; entry over side 0
    // runs the whole of B. Entry over side 2 gives no walk in direction 2, so for a valid s both
    // directions compete just when it is a cross edge.
    if (!HatDurchgang(B, 2)) {
        if (IsUngeradeKante(s) != 0) {
            len1 = HalbeLaenge(B);
            A1.Add(CAnfahrPunkt(B, GetEckeAusKanten(2, l), s, GetEckeAusKanten(2, l), 2));
        } else if (s == 0) {
            len1 = B->m_MittelVerlauf.m_Laenge;
            A1.Add(CAnfahrPunkt(B, GetEckeAusKanten(0, l), 0, GetEckeAusKanten(2, l), 2));
        }
        if (A1.GetSize() > 0) {
            LaufeRichtung(B, 2, l, false, grenze, A1, len1);
        }
    }
    if (!HatDurchgang(B, 0)) {
        if (IsUngeradeKante(s) != 0) {
            len2 = HalbeLaenge(B);
            A2.Add(CAnfahrPunkt(B, GetEckeAusKanten(0, l), s, GetEckeAusKanten(0, l), 0));
        } else if (s == 2) {
            len2 = B->m_MittelVerlauf.m_Laenge;
            A2.Add(CAnfahrPunkt(B, GetEckeAusKanten(2, l), 2, GetEckeAusKanten(0, l), 0));
        }
        if (A2.GetSize() > 0) {
            // Here a turning sub-block counts with its whole length, in direction 2 with half.
            // With B of length 10 and a turning neighbour of length 6 on either side, direction 2
            // gives 5 + 3 = 8 and direction 0 gives 5 + 6 = 11.
            LaufeRichtung(B, 0, l, true, grenze, A2, len2);
        }
    }
    if (A1.GetSize() == 0 && A2.GetSize() == 0) {
        out.Kopiere(ringe);
        return;
    }
    const auto durchgaenge = [K](const CAnfahrPunktArray& A) {
        return A.GetSize() == 0 ? K
                                : GetMittelDurchgaenge(A.GetAt(0).m_pBlock,
                                                       GetGegenKantenPaar(A.GetAt(0).m_VonEcke));
    };
    const int16_t g1 = durchgaenge(A1), g2 = durchgaenge(A2);
    bool ersteRichtung = A2.GetSize() == 0;
    if (A1.GetSize() > 0 && A2.GetSize() > 0) {
        // More passes at the starting edge win; if these are equal, the shorter walk does. Equal
        // lengths go to direction 0.
        ersteRichtung = g1 != g2 ? g1 > g2 : len1 < len2;
    }
    CAnfahrPunktArray W;
    W.Kopiere(ersteRichtung ? A1 : A2);
    // Counted before the side branches are searched, as the nested SucheMittelFolge calls must see
    // these edges as passed or they would walk them again.
    ZaehleMittelDurchgaenge(W);
    ErgaenzeMittelSeitenzweige(W, tiefe);
    // Read after the branches are in place, since they may change or append the last record. W is
    // not empty here, because one of the two walks has records.
    const CAnfahrPunkt r = W.GetAt(W.GetUpperBound());
    outL = r.m_pBlock;
    outE = r.m_ZuKante;

    // The continuation beyond the last exit; its depth is bounded by the
    // number of sub-blocks, each level having counted its passes first.
    CAnfahrPunktArray X;
    // W ended by passing a pair edge, for instance because the next sub-block is not entered by
    // the opposite side. The nested call takes it from whichever side ns it is entered by. Its
    // records are already counted when it returns.
    if (IsGeradeKante(outE) != 0 && tiefe < grenze) {
        int16_t ns = -1;
        CSubBlockOutl* N = outL->GetNachbarUeberKante(outE, &ns);
        if (N != nullptr) {
            CSubBlockOutl* xL = nullptr;
            int16_t xE = -1;
            SucheMittelFolge(N, ns, GetEckeAusKanten(ns, 1), X, xL, xE, tiefe + 1);
            if (X.GetSize() > 0) {
                outL = xL;
                outE = xE;
            }
        }
    }

    // The closing walk.
    CAnfahrPunktArray Z;
    CSubBlockOutl* Xw = r.m_pBlock;
    int16_t e = r.m_ZuKante;
    const int16_t p = r.m_ZuEcke >= 0 ? GetGegenKantenPaar(r.m_ZuEcke) : int16_t(-1);
    // If W ended on a cross edge while the pair edge at its exit corner has no pass, the route
    // first leaves over that pair edge. The neighbour is then entered by the opposite side: for p
    // = 0 that is e = 2.
    if (IsUngeradeKante(r.m_ZuKante) != 0 && p >= 0 && !HatDurchgang(r.m_pBlock, p)) {
        outE = p;
        Z.Add(CAnfahrPunkt(r.m_pBlock, r.m_ZuEcke, r.m_ZuKante, r.m_ZuEcke, p));
        int16_t ns = -1;
        Xw = NachbarUeberPaar(r.m_pBlock, p, ns);
        e = int16_t(p ^ 2);
    }
    if (IsGeradeKante(outE) != 0) {
        // Goes on while the entry side has no pass: straight across if the far side is free too,
        // else one turn onto cross edge l and stop. Z is not counted until the loop is over, so
        // grenze is what ends a ring.
        for (INT_PTR n = 0; Xw != nullptr && n < grenze && !HatDurchgang(Xw, e); ++n) {
            outL = Xw;
            const int16_t x = int16_t(e ^ 2);
            if (!HatDurchgang(Xw, x)) {
                outE = x;
                Z.Add(CAnfahrPunkt(Xw, GetEckeAusKanten(e, l), e, GetEckeAusKanten(x, l), x));
                int16_t ns = -1;
                Xw = NachbarUeberPaar(Xw, x, ns);
            } else {
                outE = e;
                Z.Add(CAnfahrPunkt(Xw, GetEckeAusKanten(e, l), e, GetEckeAusKanten(e, l), l));
                break;
            }
        }
    }
    ZaehleMittelDurchgaenge(Z);
    out.Kopiere(ringe);
    out.InsertListe(out.GetSize(), W);
    out.InsertListe(out.GetSize(), X);
    out.InsertListe(out.GetSize(), Z);
}

// Splits a record of W at the cross edge where a side branch adjoins and inserts the branch there.
// The split keeps the pair edges passed: 0 to 2 becomes 0 to 1 and 1 to 2. W was counted before
// the call and is not counted again.
void CCxOutlineParameter::ErgaenzeMittelSeitenzweige(CAnfahrPunktArray& W, INT_PTR tiefe) {
    const INT_PTR grenze = INT_PTR(m_SubBlocks3.GetCount());
    for (INT_PTR i = 0; i < W.GetSize(); ++i) {
        // A copy, since the record's exit is overwritten and the array grows below, while the
        // former exit is still needed to close the detour.
        const CAnfahrPunkt r = W.GetAt(i);
        if (r.m_pBlock == nullptr || r.m_VonEcke < 0 || tiefe >= grenze) {
            continue;
        }
        const int16_t p = GetGegenKantenPaar(r.m_VonEcke);
        bool eingefuegt = false;
        int16_t gemerkt = -1;
        for (int16_t q : {int16_t(1), int16_t(3)}) {
            int16_t n = -1;
            CSubBlockOutl* N = GetMittelSeitenzweig(r.m_pBlock, q, n);
            if (N == nullptr) {
                continue;
            }
            CAnfahrPunktArray zaehlung;
            ErgaenzeMittelDurchgaenge(N, n, 1, 1, zaehlung, true, nullptr, nullptr);
            CAnfahrPunktArray Y;
            CSubBlockOutl* yL = nullptr;
            int16_t yE = -1;
            SucheMittelFolge(N, n, GetEckeAusKanten(n, 1), Y, yL, yE, tiefe + 1);
            if (Y.GetSize() == 0) {
                continue;
            }
            // The first branch redirects the record's own exit to q. A second one needs a linking
            // record from the opposite cross edge, such as 1 to 3, because the route comes back
            // from the first branch there.
            if (!eingefuegt) {
                W.ElementAt(i).m_ZuKante = q;
                W.ElementAt(i).m_ZuEcke = GetEckeAusKanten(p, q);
            } else {
                W.InsertAt(i + 1, CAnfahrPunkt(r.m_pBlock, GetEckeAusKanten(p, int16_t(q ^ 2)),
                                               int16_t(q ^ 2), GetEckeAusKanten(p, q), q));
                ++i;
            }
            W.InsertListe(i + 1, Y);
            // Skips the inserted records, whose own side branches were handled in the nested call.
            // With the record at 2 and 5 branch records, i becomes 7, the closing record goes to
            // 8, and the loop resumes at 9.
            i += Y.GetSize();
            eingefuegt = true;
            gemerkt = q;
        }
        // Leads from the last branch's cross edge back to the former exit. If the record left over
        // that cross edge anyway, nothing has to be added.
        if (eingefuegt && r.m_ZuKante != gemerkt) {
            W.InsertAt(i + 1, CAnfahrPunkt(r.m_pBlock, GetEckeAusKanten(p, gemerkt), gemerkt,
                                           r.m_ZuEcke, r.m_ZuKante));
            ++i;
        }
    }
}

// Groups the sub-blocks into chains over their pair edges, drops a chain if one member has a pass,
// and takes the chain end with the shortest way from B. N, seite, ecke and C are written only on
// success, so the caller must have cleared them.
bool CCxOutlineParameter::SucheUnbesuchteMittelKette(CSubBlockOutl* B, int16_t s,
                                                     CSubBlockOutl*& N, int16_t& seite,
                                                     int16_t& ecke, CAnfahrPunktArray& C) {
    const int16_t k = IsGeradeKante(s) != 0 ? GetEckeAusKanten(s, 3) : GetEckeAusKanten(0, s);
    double best = 1e9;
    bool gefunden = false;
    std::vector<const CSubBlockOutl*> gesehen;
    const auto ungesehen = [&](const CSubBlockOutl* X) {
        return std::find(gesehen.begin(), gesehen.end(), X) == gesehen.end();
    };
    for (POSITION pos = m_SubBlocks3.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* X = m_SubBlocks3.GetNext(pos);
        if (HatDurchgang(X, 2) || HatDurchgang(X, 0) || !ungesehen(X)) {
            continue;
        }
        gesehen.push_back(X);
        bool unbesucht = true;
        CSubBlockOutl* enden[2] = {X, X};  // across side 2, across side 0
        for (int richtung = 0; richtung < 2; ++richtung) {
            const int16_t ueber = richtung == 0 ? 2 : 0;
            int16_t ns = -1;
            // Walks on even after a pass was met, so the whole chain lands in gesehen and its
            // other members are not examined again. The shared list also ends a ring.
            for (CSubBlockOutl* Y = NachbarUeberPaar(X, ueber, ns); Y != nullptr && ungesehen(Y);
                 Y = NachbarUeberPaar(Y, ueber, ns)) {
                gesehen.push_back(Y);
                enden[richtung] = Y;
                unbesucht = unbesucht && !HatDurchgang(Y, 2) && !HatDurchgang(Y, 0);
            }
        }
        if (!unbesucht) {
            continue;
        }
        for (int richtung = 0; richtung < 2; ++richtung) {
            // The end reached across side 2 is entered by its free side 2, which makes the
            // following SucheMittelFolge run in direction 0, back through the whole chain. For a
            // chain of one sub-block both its sides are tried.
            const int16_t zielSeite = richtung == 0 ? 2 : 0;
            CAnfahrPunktArray weg;
            double laenge = 0.0;
            if (SucheWeg(m_SubBlocks3, B, k, enden[richtung], richtung == 0 ? 0 : 2, false, weg,
                         laenge) &&
                laenge < best) {
                N = enden[richtung];
                seite = zielSeite;
                ecke = GetEckeAusKanten(zielSeite, 1);
                best = laenge;
                C.Kopiere(weg);
                gefunden = true;
            }
        }
    }
    // The way was searched from a corner on pair edge 0, so its first record is set to the cross
    // edge over which the route really arrives.
    if (IsUngeradeKante(s) != 0 && C.GetSize() > 0 && C.GetAt(0).m_pBlock == B) {
        C.ElementAt(0).m_VonKante = s;
    }
    return gefunden;
}

bool CCxOutlineParameter::SucheNaechsterMittelBlock(CSubBlockOutl* B, int16_t s,
                                                    CSubBlockOutl*& N, int16_t& seite,
                                                    int16_t& ecke, CAnfahrPunktArray& C) {
    N = nullptr;
    seite = -1;
    ecke = -1;
    C.RemoveAll();
    if (B == nullptr || s < 0) {
        return false;
    }
    if (IsUngeradeKante(s) != 0) {
        return SucheUnbesuchteMittelKette(B, s, N, seite, ecke, C);
    }
    // Looks directly across pair edge s before any search. A hit leaves C empty, as the next
    // sub-block adjoins and no connecting way is needed.
    int16_t K1 = -1, E1 = -1, K2 = -1, E2 = -1;
    CSubBlockOutl* R1 = B->GetEckenData(GetEckeAusKanten(s, 1), s, K1, E1);
    CSubBlockOutl* R2 = B->GetEckenData(GetEckeAusKanten(s, 3), s, K2, E2);
    const auto setze = [&](CSubBlockOutl* R, int16_t E, int16_t k) {
        N = R;
        seite = E;
        ecke = k;
        return true;
    };
    // MarkiereMittelVerlaufStoss sets this mark where the tails of two branches adjoin the same
    // pair edge of a sub-block. One matching corner is then enough, whereas the first test below
    // wants both.
    const auto verbunden = [](const CSubBlockOutl* R, int16_t E) {
        return R->m_MittelVerlauf.m_bVerbunden != 0 && R->m_MittelVerlauf.m_VerbundKante == E;
    };
    if (R1 != nullptr && R1 == R2 && IsGeradeKante(E1) != 0 && E1 == E2 && !HatDurchgang(R1, E1)) {
        return setze(R1, E1, GetEckeAusKanten(E1, 1));
    }
    if (R1 != nullptr && verbunden(R1, E1) && !HatDurchgang(R1, E1)) {
        return setze(R1, E1, K1);
    }
    if (R2 != nullptr && verbunden(R2, E2) && !HatDurchgang(R2, E2)) {
        return setze(R2, E2, K2);
    }
    return SucheUnbesuchteMittelKette(B, s, N, seite, ecke, C);
}

void CCxOutlineParameter::BaueULMittelRoute(CSubBlockOutl* S, int16_t startEcke,
                                            CSubBlockOutl* T, int16_t d,
                                            const CAnfahrPunktArray& anfahr,
                                            CAnfahrPunktArray& out) {
    out.RemoveAll();
    CSubBlockOutl* B = S;
    int16_t s = startEcke >= 0 ? GetGegenKantenPaar(startEcke) : int16_t(-1);
    int16_t k = startEcke;
    // An approach replaces the start: its first record gives the sub-block, side and corner, and S
    // and startEcke are ignored.
    if (anfahr.GetSize() > 0) {
        B = anfahr.GetAt(0).m_pBlock;
        s = anfahr.GetAt(0).m_VonKante;
        k = anfahr.GetAt(0).m_VonEcke;
    }
    if (B == nullptr || k < 0) {
        return;
    }
    const int16_t K = int16_t(m_ULKonturAnzahl);
    CSubBlockOutl* L = nullptr;
    int16_t e = -1;
    CAnfahrPunktArray A;
    SucheMittelFolge(B, s, k, A, L, e, 0);
    out.InsertListe(out.GetSize(), A);
    const INT_PTR grenze = 2 * INT_PTR(m_SubBlocks3.GetCount()) + 2;
    CSubBlockOutl* N = nullptr;
    int16_t seite = -1, ecke = -1;
    CAnfahrPunktArray C;
    // Alternates between finding the next chain and walking it, with L and e carrying the end of
    // one walk into the next search. C is counted here, A was counted inside SucheMittelFolge. The
    // bound is 12 rounds for 5 sub-blocks.
    for (INT_PTR n = 0; n < grenze && SucheNaechsterMittelBlock(L, e, N, seite, ecke, C); ++n) {
        ZaehleMittelDurchgaenge(C);
        out.InsertListe(out.GetSize(), C);
        if (N == nullptr) {
            break;
        }
        SucheMittelFolge(N, seite, ecke, A, L, e, 0);
        out.InsertListe(out.GetSize(), A);
    }
    // No closing way is needed if the route already leaves T over the pair edge of corner d.
    if (L != nullptr && T != nullptr && d >= 0 && !(L == T && e == GetGegenKantenPaar(d))) {
        double laenge = 0.0;
        C.RemoveAll();
        if (SucheWegMitKante(m_SubBlocks3, L, e, T, d, true, C, laenge)) {
            ZaehleMittelDurchgaenge(C);
            out.InsertListe(out.GetSize(), C);
        }
    }
    VervollstaendigeMittelWeg(out, K, nullptr);
    // Trimming decides by the pass counters, so it has to follow the steps that raise them.
    BereinigeMittelWeg(out, K);
    if (out.GetSize() > 0 && T != nullptr && d >= 0) {
        CAnfahrPunkt& letzter = out.ElementAt(out.GetUpperBound());
        // The right pair edge may have been reached at its other corner. The exit is moved to d
        // because FahreULMittelweg ends the run at that corner point.
        if (letzter.m_pBlock == T && letzter.m_ZuKante == GetGegenKantenPaar(d) &&
            letzter.m_ZuEcke != d) {
            letzter.m_ZuEcke = d;
        }
    }
}

void CCxOutlineParameter::FahreULMittelweg(CSubBlockOutl* S, int16_t startEcke, CSubBlockOutl* T,
                                           int16_t d, const CAnfahrPunktArray& anfahr) {
    // Must come before the route: it renews the course lengths that weigh the two directions and
    // the joined marks that SucheNaechsterMittelBlock reads. The -1 selects all groups.
    BerechneULMittelVerlaeufe(m_SubBlocks3, -1);
    CAnfahrPunktArray R;
    BaueULMittelRoute(S, startEcke, T, d, anfahr, R);
    if (R.GetSize() == 0 || T == nullptr || d < 0) {
        return;
    }
    BerechneHolRun(R, T->GetEckPunkt(d), 1, 0);
}
