// Routes between sub-block corners: along the row of sub-blocks of one
// contour element, and through the patchwork by the border walk, tidied and
// measured by one length rule.

#include <cmath>

#include "plenmora/records/SubBlockOutl.h"

namespace {

// Row walks give up after this many sub-blocks (a ring strip comes back to
// its start earlier).
constexpr int kMaxReihenSchritte = 100000;
// The word the route's walks leave in the word arrays of the sub-blocks
// they reach.
constexpr int16_t kWegMarke = 0x7e01;
// Start value of the search for the reached corner point nearest the target.
constexpr double kStartAbstand = 1e10;
// Corners of different sub-blocks this near each other are one point.
constexpr double kGleicherPunkt = 1.0;

bool IsEcke(int16_t c) {
    return c >= 0 && c <= 3;
}

bool HatMarke(const CSubBlockOutl* b) {
    for (INT_PTR i = 0; i < b->m_Gruppen.GetSize(); ++i) {
        if (int16_t(b->m_Gruppen[i]) == kWegMarke) {
            return true;
        }
    }
    return false;
}

// Follows the row from `von` across pair edge `richtung` (0 or 2) on the odd
// side `quer` until `ziel`; fills the steps in between. False when the row
// ends, leaves the element or comes back to `von`.
bool FolgeReihe(CSubBlockOutl* von, int16_t richtung, int16_t quer, const CSubBlockOutl* ziel,
                CAnfahrPunktArray& zwischen, int16_t& zielEingang) {
    zwischen.RemoveAll();
    int16_t ausgang = GetEckeAusKanten(richtung, quer);
    CSubBlockOutl* b = von;
    for (int i = 0; i < kMaxReihenSchritte; ++i) {
        int16_t nc = -1;
        int16_t ne = -1;
        CSubBlockOutl* n = b->GetEckenData(ausgang, GetGegenKantenPaar(ausgang), nc, ne);
        if (n == nullptr || n == von || n->m_pKurve != von->m_pKurve || !IsGeradeKante(ne)) {
            return false;
        }
        if (n == ziel) {
            zielEingang = nc;
            return true;
        }
        const int16_t weiter = int16_t(nc ^ 2);
        zwischen.Add(CAnfahrPunkt(n, nc, ne, weiter, GetGegenKantenPaar(weiter)));
        b = n;
        ausgang = weiter;
    }
    return false;
}

// Consecutive steps in one sub-block become one; a step that stays at its
// corner and edge goes.
void RaeumeAuf(CAnfahrPunktArray& weg) {
    CAnfahrPunktArray neu;
    neu.SetSize(0, weg.GetSize());
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CAnfahrPunkt& s = weg[i];
        const INT_PTR n = neu.GetSize();
        if (n > 0 && neu[n - 1].m_pBlock == s.m_pBlock) {
            neu[n - 1].m_ZuEcke = s.m_ZuEcke;
            neu[n - 1].m_ZuKante = s.m_ZuKante;
        } else {
            neu.Add(s);
        }
    }
    weg.RemoveAll();
    for (INT_PTR i = 0; i < neu.GetSize(); ++i) {
        const CAnfahrPunkt& s = neu[i];
        if (s.m_VonEcke != s.m_ZuEcke || s.m_VonKante != s.m_ZuKante) {
            weg.Add(s);
        }
    }
}

// The walk's path run backwards.
void Umkehren(CAnfahrPunktArray& weg) {
    CAnfahrPunktArray r;
    r.SetSize(0, weg.GetSize());
    for (INT_PTR i = weg.GetSize() - 1; i >= 0; --i) {
        r.Add(weg[i].Umkehren());
    }
    weg.Kopiere(r);
}

// The forward walk's steps up to sub-block x, then one step inside x from
// where the walk entered it to corner c on edge k: a route that ends at
// (x, c). False when the walk never entered x (the start counts as entered
// at (a, kanteA)).
bool SpurBis(const CAnfahrPunktArray& hin, CSubBlockOutl* von, int16_t a, int16_t kanteA,
             CSubBlockOutl* x, int16_t c, int16_t k, CAnfahrPunktArray& weg) {
    weg.RemoveAll();
    INT_PTR i = 0;
    while (i < hin.GetSize() && hin[i].m_pBlock != x) {
        ++i;
    }
    if (i == hin.GetSize() && x != von) {
        return false;
    }
    for (INT_PTR j = 0; j < i && j < hin.GetSize(); ++j) {
        weg.Add(hin[j]);
    }
    const bool amStart = i == hin.GetSize();
    weg.Add(CAnfahrPunkt(x, amStart ? a : hin[i].m_VonEcke, amStart ? kanteA : hin[i].m_VonKante,
                         c, k));
    return true;
}

// Where the walk back from the target first enters a sub-block that the
// forward walk entered too, the two walks join inside it (a step between two
// corners of one sub-block runs along its edges): the forward steps there,
// one step across to where the walk back entered, and the walk back run
// backwards. False when the walks never meet.
bool VerbindeSpuren(const CAnfahrPunktArray& hin, const CAnfahrPunktArray& rueck,
                    CSubBlockOutl* von, int16_t a, int16_t kanteA, CAnfahrPunktArray& weg) {
    for (INT_PTR j = 0; j < rueck.GetSize(); ++j) {
        const CAnfahrPunkt& r = rueck[j];
        if (r.m_pBlock == nullptr || !HatMarke(r.m_pBlock) ||
            !SpurBis(hin, von, a, kanteA, r.m_pBlock, r.m_VonEcke, r.m_VonKante, weg)) {
            continue;
        }
        for (INT_PTR k = j - 1; k >= 0; --k) {
            weg.Add(rueck[k].Umkehren());
        }
        return true;
    }
    return false;
}

// Whether the route runs without a break from (von, a) to (nach, b): each
// step begins where the one before ended. A walk that leaves a sub-block
// through its entry can leave a break; such a route is none.
bool IstDurchgehend(const CAnfahrPunktArray& weg, const CSubBlockOutl* von, int16_t a,
                    const CSubBlockOutl* nach, int16_t b) {
    CFloatVect p = von->GetEckPunkt(a);
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CAnfahrPunkt& s = weg[i];
        if (s.m_pBlock == nullptr || !IsEcke(s.m_VonEcke) || !IsEcke(s.m_ZuEcke) ||
            (s.m_pBlock->GetEckPunkt(s.m_VonEcke) - p).GetLength() > kGleicherPunkt) {
            return false;
        }
        p = s.m_pBlock->GetEckPunkt(s.m_ZuEcke);
    }
    return (nach->GetEckPunkt(b) - p).GetLength() <= kGleicherPunkt;
}

}  // namespace

int16_t CSubBlockOutl::GetNutzbareEcke(int16_t ecke) const {
    if (!IsEcke(ecke)) {
        return ecke;
    }
    for (int16_t x = 0; x < 4; ++x) {
        if (m_Umlauf.m_EckeBesucht[ecke ^ x] != 0) {
            return int16_t(ecke ^ x);
        }
    }
    return ecke;
}

double CSubBlockOutl::GetWegLaenge(const CAnfahrPunktArray& weg) {
    double laenge = 0.0;
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CAnfahrPunkt& s = weg[i];
        if (s.m_pBlock == nullptr || !IsEcke(s.m_VonEcke) || !IsEcke(s.m_ZuEcke)) {
            continue;
        }
        if (GetGegenKantenPaar(s.m_VonEcke) != GetGegenKantenPaar(s.m_ZuEcke)) {
            laenge += s.m_pBlock->GetSeitenLaenge(GetQuerKante(s.m_VonEcke));
        }
        if (GetQuerKante(s.m_VonEcke) != GetQuerKante(s.m_ZuEcke)) {
            laenge += s.m_pBlock->GetKantenVektor(GetGegenKantenPaar(s.m_VonEcke)).GetLength();
        }
    }
    return laenge;
}

bool CSubBlockOutl::WegLaenge(CSubBlockOutl* von, int16_t a, int16_t kanteA, CSubBlockOutl* nach,
                              int16_t c, int16_t kanteC, CAnfahrPunktArray& weg, double& laenge) {
    weg.RemoveAll();
    laenge = kKeinWeg;
    if (von == nullptr || nach == nullptr || !IsEcke(a) || !IsEcke(c) ||
        von->m_pKurve != nach->m_pKurve) {
        return false;
    }
    const double quer = GetQuerKante(a) != GetQuerKante(c)
                            ? von->GetKantenVektor(GetGegenKantenPaar(a)).GetLength()
                            : 0.0;
    int16_t eingang = a;
    if (von == nach) {
        if (a == c && kanteA == kanteC) {
            laenge = 0.0;
            return true;
        }
        weg.Add(CAnfahrPunkt(von, a, kanteA, c, kanteC));
        laenge = quer;
    } else {
        const int16_t seite = GetQuerKante(c);
        CAnfahrPunktArray zwischen;
        int16_t richtung = 0;
        if (!FolgeReihe(von, 0, seite, nach, zwischen, eingang)) {
            richtung = 2;
            if (!FolgeReihe(von, 2, seite, nach, zwischen, eingang)) {
                return false;
            }
        }
        const int16_t ausgang = GetEckeAusKanten(richtung, seite);
        if (a != ausgang || kanteA != richtung) {
            weg.Add(CAnfahrPunkt(von, a, kanteA, ausgang, richtung));
        }
        laenge = quer;
        // Leaving from the far pair edge runs along the start's side too.
        if (GetGegenKantenPaar(a) != richtung) {
            laenge += von->GetSeitenLaenge(seite);
        }
        for (INT_PTR i = 0; i < zwischen.GetSize(); ++i) {
            weg.Add(zwischen[i]);
            laenge += zwischen[i].m_pBlock->GetSeitenLaenge(seite);
        }
        if (eingang != c || GetGegenKantenPaar(eingang) != kanteC) {
            weg.Add(CAnfahrPunkt(nach, eingang, GetGegenKantenPaar(eingang), c, kanteC));
        }
    }
    if (GetGegenKantenPaar(eingang) != GetGegenKantenPaar(c)) {
        laenge += nach->GetSeitenLaenge(GetQuerKante(c));
    }
    return true;
}

bool CSubBlockOutl::WegSuchen(CSubBlockListOutl& liste, CSubBlockOutl* von, int16_t a,
                              CSubBlockOutl* nach, int16_t b, bool ersatz, CAnfahrPunktArray& weg,
                              double& laenge) {
    weg.RemoveAll();
    liste.ClearWortListen();
    laenge = kKeinWeg;
    if (von == nullptr || nach == nullptr || !IsEcke(a) || !IsEcke(b)) {
        return false;
    }
    if (von == nach && a == b) {
        laenge = 0.0;
        return true;
    }
    const int16_t kanteA = GetGegenKantenPaar(a);
    const int16_t kanteB = GetGegenKantenPaar(b);
    bool gefunden = false;
    // The forward walk's steps, kept where it does not arrive: the walks
    // back and the fallback join them.
    CAnfahrPunktArray hin;
    // The walk arrives at the target's corner along one of its two edges.
    for (int16_t zielKante : {kanteB, GetQuerKante(b)}) {
        if (liste.LaufeZuEcke(von, a, kanteA, nach, b, zielKante, 0, nullptr, kWegMarke, &weg) &&
            HatMarke(nach)) {
            gefunden = true;
            break;
        }
        if (hin.GetSize() == 0) {
            hin.Kopiere(weg);
        }
    }
    // The forward walk passed through the target: on from where it entered.
    if (!gefunden && HatMarke(nach)) {
        gefunden = SpurBis(hin, von, a, kanteA, nach, b, kanteB, weg);
    }
    if (!gefunden) {
        // From the target back: the walk runs round the other way; where it
        // does not arrive, it may still meet the forward walk.
        CAnfahrPunktArray rueck;
        gefunden = liste.LaufeZuEcke(nach, b, kanteB, von, a, kanteA, 0, nullptr, -1, &rueck);
        if (gefunden) {
            weg.Kopiere(rueck);
            Umkehren(weg);
        } else {
            gefunden = VerbindeSpuren(hin, rueck, von, a, kanteA, weg);
        }
    }
    if (!gefunden && ersatz) {
        // The reached corner nearest the target; a route there counts only
        // where that corner is the target's point (a route that stops short
        // would leave its callers to cross whatever lies between).
        const CFloatVect ziel = nach->GetEckPunkt(b);
        double bester = kStartAbstand;
        CSubBlockOutl* m = nullptr;
        int16_t mEcke = -1;
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* x = liste.GetNext(pos);
            if (!HatMarke(x)) {
                continue;
            }
            for (int16_t k = 0; k < 4; ++k) {
                const double d = (x->GetEckPunkt(k) - ziel).GetLength();
                if (d < bester) {
                    bester = d;
                    m = x;
                    mEcke = k;
                }
            }
        }
        if (m != nullptr && bester <= kGleicherPunkt) {
            if (m == von && mEcke == a) {
                weg.RemoveAll();
                gefunden = true;
            } else {
                gefunden = SpurBis(hin, von, a, kanteA, m, mEcke, GetGegenKantenPaar(mEcke), weg);
            }
        }
    }
    if (gefunden) {
        RaeumeAuf(weg);
        gefunden = IstDurchgehend(weg, von, a, nach, b);
    }
    if (!gefunden) {
        weg.RemoveAll();
        return false;
    }
    laenge = GetWegLaenge(weg);
    return true;
}

bool CSubBlockOutl::WegSuchenMitNachbarecke(CSubBlockListOutl& liste, CSubBlockOutl* von,
                                            int16_t a, CSubBlockOutl* nach, int16_t b,
                                            bool ersatz, CAnfahrPunktArray& weg,
                                            double& laenge) {
    if (WegSuchen(liste, von, a, nach, b, ersatz, weg, laenge)) {
        return true;
    }
    if (!IsEcke(a) || !WegSuchen(liste, von, int16_t(a ^ 1), nach, b, ersatz, weg, laenge)) {
        return false;
    }
    // The route has to begin at a: across the pair edge to a ^ 1 first.
    if (weg.GetSize() > 0 && weg[0].m_pBlock == von) {
        weg[0].m_VonEcke = a;
        weg[0].m_VonKante = GetGegenKantenPaar(a);
    } else {
        const int16_t n = int16_t(a ^ 1);
        weg.InsertAt(0, CAnfahrPunkt(von, a, GetGegenKantenPaar(a), n, GetGegenKantenPaar(n)));
    }
    laenge = GetWegLaenge(weg);
    return true;
}
