// Routes between sub-block corners: along the row of sub-blocks of one
// contour element, and through the patchwork by the border walk, tidied and
// measured by one length rule.

#include <cmath>

#include "fuellen/records/SubBlockOutl.h"

namespace {

// Row walks give up after this many sub-blocks (a ring strip comes back to
// its start earlier).
constexpr int kMaxReihenSchritte = 100000;
// The word the route's walks leave in the word arrays of the sub-blocks
// they reach.
constexpr int16_t kWegMarke = 0x7e01;
// Start value of the search for the reached corner point nearest the target.
constexpr double kStartAbstand = 1e10;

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
    bool gefunden = false;
    // The walk arrives at the target's corner along one of its two edges.
    for (int16_t zielKante : {GetGegenKantenPaar(b), GetQuerKante(b)}) {
        if (liste.LaufeZuEcke(von, a, kanteA, nach, b, zielKante, 0, nullptr, kWegMarke, &weg) &&
            HatMarke(nach)) {
            gefunden = true;
            break;
        }
    }
    if (!gefunden) {
        // From the target back: the walk runs round the other way.
        gefunden = liste.LaufeZuEcke(nach, b, GetGegenKantenPaar(b), von, a, kanteA, 0, nullptr,
                                     -1, &weg);
        if (gefunden) {
            Umkehren(weg);
        }
    }
    if (!gefunden && ersatz) {
        liste.ClearWortListen();
        liste.LaufeZuEcke(von, a, kanteA, nach, b, GetGegenKantenPaar(b), 0, nullptr, kWegMarke,
                          nullptr);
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
        if (m != nullptr) {
            if (m == von && mEcke == a) {
                weg.RemoveAll();
                gefunden = true;
            } else {
                for (int16_t zielKante : {GetGegenKantenPaar(mEcke), GetQuerKante(mEcke)}) {
                    if (liste.LaufeZuEcke(von, a, kanteA, m, mEcke, zielKante, 0, nullptr, -1,
                                          &weg)) {
                        gefunden = true;
                        break;
                    }
                }
            }
        }
    }
    if (!gefunden) {
        weg.RemoveAll();
        return false;
    }
    RaeumeAuf(weg);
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
