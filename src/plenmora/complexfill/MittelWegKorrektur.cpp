// Corrections of an approach path before the centred run cuts it into path
// elements. A step that runs into a marked (pointed) corner through its cross
// edge and out through its pair edge only makes a spike there: it is dropped
// and its neighbour step redirected straight across the pair edge, once the
// pair edge has passes to spare. A step that enters or leaves through a
// cross edge should do so at the course point nearest the middle of that
// side; when that point lies in a neighbour along the pair edges, the path
// is taken on to it (or a step already in it takes over the end).

#include "plenmora/complexfill/MittelDurchgaenge.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Bound of the walk along the pair edges to the sub-block of the side
// middle: a ring that never reaches it is left.
constexpr int kMaxStreifenSchritte = 1000;

bool IsQuer(int16_t kante) {
    return kante >= 0 && IsUngeradeKante(kante) != 0;
}

bool IsPaar(int16_t kante) {
    return kante >= 0 && IsGeradeKante(kante) != 0;
}

bool IsGefuellt(const CSubBlockOutl* b) {
    return (b->m_Flags & CSubBlockOutl::Gefuellt) != 0;
}

// -1 for edge m, +1 for the opposite pair edge, 0 for any other.
int Vorzeichen(int16_t kante, int16_t m) {
    if (kante == m) {
        return -1;
    }
    return kante == int16_t(m ^ 2) ? 1 : 0;
}

// The corner of a marked sub-block: its pair edge P and cross edge Q, with
// m the pair edge the neighbour step is redirected to and s the sign of
// that step's other end.
struct CMarkierteEcke {
    CSubBlockOutl* m_pBlock = nullptr;
    int16_t P = 0;
    int16_t Q = 0;
    int16_t m = 0;
    int s = 0;
};

// Another step in the marked sub-block that can take the spike's place:
// one that enters through Q and leaves through the far pair edge after a
// cross-edge step (it now enters through P), or one that enters through the
// far pair edge and leaves through Q before a cross-edge step (it now leaves
// through P); the neighbour step is redirected to m. False when none has
// passes enough.
bool SucheErsatzSchritt(CAnfahrPunktArray& weg, const CMarkierteEcke& k, int16_t n) {
    const int16_t ecke = GetEckeAusKanten(k.P, k.Q);
    const int16_t fern = int16_t(k.P ^ 2);
    for (INT_PTR t = 0; t < weg.GetSize(); ++t) {
        CAnfahrPunkt& x = weg.ElementAt(t);
        if (x.m_pBlock != k.m_pBlock) {
            continue;
        }
        if (x.m_VonKante == k.Q && x.m_ZuKante == fern && t > 0 &&
            IsQuer(weg.GetAt(t - 1).m_ZuKante)) {
            CAnfahrPunkt& y = weg.ElementAt(t - 1);
            if (Vorzeichen(y.m_VonKante, k.m) + GetMittelDurchgaenge(y.m_pBlock, k.m) + k.s >= n) {
                x.m_VonEcke = ecke;
                x.m_VonKante = k.P;
                y.m_ZuEcke = GetEckeAusKanten(k.m, y.m_ZuKante);
                y.m_ZuKante = k.m;
                return true;
            }
        }
        if (x.m_VonKante == fern && x.m_ZuKante == k.Q && t + 1 < weg.GetSize() &&
            IsQuer(weg.GetAt(t + 1).m_VonKante)) {
            CAnfahrPunkt& z = weg.ElementAt(t + 1);
            if (GetMittelDurchgaenge(z.m_pBlock, k.m) + Vorzeichen(z.m_ZuKante, k.m) + k.s >= n) {
                x.m_ZuEcke = ecke;
                x.m_ZuKante = k.P;
                z.m_VonEcke = GetEckeAusKanten(k.m, z.m_VonKante);
                z.m_VonKante = k.m;
                return true;
            }
        }
    }
    return false;
}

// The steps before i that lead into it along whole pair edges, back to the
// first one in S: its index, -1 when the chain breaks first (a filled
// sub-block, or with n set a pair edge without passes to spare).
INT_PTR SucheRueckwaerts(const CAnfahrPunktArray& weg, INT_PTR i, const CSubBlockOutl* S,
                         int16_t n) {
    for (INT_PTR cur = i; cur > 0; --cur) {
        const CAnfahrPunkt& c = weg.GetAt(cur);
        const CAnfahrPunkt& p = weg.GetAt(cur - 1);
        int16_t s = -1;
        if (p.m_pBlock == nullptr ||
            c.m_pBlock->GetNachbarUeberKante(c.m_VonKante, &s) != p.m_pBlock || s != p.m_ZuKante ||
            IsGefuellt(p.m_pBlock)) {
            return -1;
        }
        if (n != 0 && (GetMittelDurchgaenge(c.m_pBlock, c.m_VonKante) <= n ||
                       GetMittelDurchgaenge(p.m_pBlock, p.m_ZuKante) <= n)) {
            return -1;
        }
        if (p.m_pBlock == S) {
            return cur - 1;
        }
    }
    return -1;
}

// The same forward: the steps after i up to the first one in S.
INT_PTR SucheVorwaerts(const CAnfahrPunktArray& weg, INT_PTR i, const CSubBlockOutl* S, int16_t n) {
    for (INT_PTR cur = i; cur + 1 < weg.GetSize(); ++cur) {
        const CAnfahrPunkt& c = weg.GetAt(cur);
        const CAnfahrPunkt& q = weg.GetAt(cur + 1);
        int16_t s = -1;
        if (q.m_pBlock == nullptr ||
            c.m_pBlock->GetNachbarUeberKante(c.m_ZuKante, &s) != q.m_pBlock || s != q.m_VonKante ||
            IsGefuellt(q.m_pBlock)) {
            return -1;
        }
        if (n != 0 && (GetMittelDurchgaenge(c.m_pBlock, c.m_ZuKante) <= n ||
                       GetMittelDurchgaenge(q.m_pBlock, q.m_VonKante) <= n)) {
            return -1;
        }
        if (q.m_pBlock == S) {
            return cur + 1;
        }
    }
    return -1;
}

// The sub-blocks from von's neighbour across kante up to S, in walk order,
// as steps with only the sub-block set; false (nothing added) when a
// filled sub-block comes first, the neighbours run out or the walk comes
// back to von.
bool SammleStreifenBis(CSubBlockOutl* von, CSubBlockOutl* S, int16_t kante,
                       CAnfahrPunktArray& neu) {
    neu.RemoveAll();
    CSubBlockOutl* u = von;
    for (int i = 0; i < kMaxStreifenSchritte; ++i) {
        u = u->GetNachbarUeberKante(kante, nullptr);
        if (u == nullptr || u == von || IsGefuellt(u)) {
            break;
        }
        CAnfahrPunkt r;
        r.m_pBlock = u;
        neu.Add(r);
        if (u == S) {
            return true;
        }
    }
    neu.RemoveAll();
    return false;
}

}  // namespace

void CCxOutlineParameter::KorrigiereMittelWeg(CAnfahrPunktArray& weg, int16_t n) {
    KorrigiereMarkierteEcken(weg, n);
    for (INT_PTR i = 0; i < weg.GetSize();) {
        SichereMittelVerlauf(weg.GetAt(i).m_pBlock);
        bool entfernt = false;
        const INT_PTR weiter = KorrigiereQuerEnde(weg, i, n, entfernt);
        if (entfernt) {
            // The step at i is gone; its end now belongs to the step before.
            i = weiter;
            continue;
        }
        const INT_PTR davor = KorrigiereQuerStart(weg, i, n);
        i = davor < 0 ? i + 1 : weiter + davor;
    }
}

void CCxOutlineParameter::KorrigiereMarkierteEcken(CAnfahrPunktArray& weg, int16_t n) {
    for (INT_PTR i = 0; i < weg.GetSize();) {
        SichereMittelVerlauf(weg.GetAt(i).m_pBlock);
        if (KorrigiereMarkierteEcke(weg, i, true, n) || KorrigiereMarkierteEcke(weg, i, false, n)) {
            continue;  // the step at i was dropped: its follower is next
        }
        ++i;
    }
}

bool CCxOutlineParameter::KorrigiereMarkierteEcke(CAnfahrPunktArray& weg, INT_PTR i, bool eintritt,
                                                  int16_t n) {
    const CAnfahrPunkt r = weg.GetAt(i);
    if (r.m_pBlock == nullptr || !r.m_pBlock->IsMarkiert()) {
        return false;
    }
    CMarkierteEcke k;
    k.m_pBlock = r.m_pBlock;
    k.P = r.m_pBlock->GetMarkiertePaarKante();
    k.Q = r.m_pBlock->GetMarkierteQuerKante();
    const INT_PTR nb = eintritt ? i - 1 : i + 1;
    if (nb < 0 || nb >= weg.GetSize()) {
        return false;
    }
    const CAnfahrPunkt& a = weg.GetAt(nb);
    if (eintritt) {
        if (r.m_bStartIndexGueltig != 0 || r.m_VonKante != k.Q || r.m_ZuKante != k.P ||
            !IsQuer(a.m_ZuKante)) {
            return false;
        }
        k.m = a.m_ZuKante == k.Q ? int16_t(k.P ^ 2) : k.P;
        k.s = Vorzeichen(a.m_VonKante, k.m);
    } else {
        if (r.m_VonKante != k.P || r.m_ZuKante != k.Q || !IsQuer(a.m_VonKante)) {
            return false;
        }
        k.m = a.m_VonKante == k.Q ? int16_t(k.P ^ 2) : k.P;
        k.s = Vorzeichen(a.m_ZuKante, k.m);
    }
    const int16_t d = GetMittelDurchgaenge(r.m_pBlock, k.P);
    const bool genug = d > n && (k.s >= 0 || GetMittelDurchgaenge(a.m_pBlock, k.m) > n);
    if (!genug && !(d >= n && SucheErsatzSchritt(weg, k, n))) {
        return false;
    }
    CAnfahrPunkt& umleiten = weg.ElementAt(nb);
    if (eintritt) {
        umleiten.m_ZuEcke = GetEckeAusKanten(k.m, umleiten.m_ZuKante);
        umleiten.m_ZuKante = k.m;
    } else {
        umleiten.m_VonEcke = GetEckeAusKanten(k.m, umleiten.m_VonKante);
        umleiten.m_VonKante = k.m;
    }
    weg.RemoveAt(i);
    return true;
}

INT_PTR CCxOutlineParameter::KorrigiereQuerEnde(CAnfahrPunktArray& weg, INT_PTR i, int16_t n,
                                                bool& entfernt) {
    entfernt = false;
    const CAnfahrPunkt r = weg.GetAt(i);
    if (r.m_pBlock == nullptr || !IsQuer(r.m_ZuKante) || r.m_bEndIndexGueltig != 0) {
        return i + 1;
    }
    CSubBlockOutl* S = nullptr;
    int32_t j = 0;
    SucheNaechstenMittelPunkt(r.m_pBlock, r.m_ZuEcke, r.m_ZuKante, S, j);
    if (S == r.m_pBlock || S == nullptr) {
        weg.ElementAt(i).m_bEndIndexGueltig = 1;
        weg.ElementAt(i).m_EndIndex = j;
        return i + 1;
    }
    // A step before r already runs through S: it takes over r's end.
    const int16_t e = r.m_VonKante;
    if (IsPaar(e) && GetGegenKantenPaar(r.m_ZuEcke) == int16_t(e ^ 2) &&
        (n == 0 || GetMittelDurchgaenge(r.m_pBlock, e) > n)) {
        const INT_PTR xi = SucheRueckwaerts(weg, i, S, n);
        if (xi >= 0) {
            CAnfahrPunkt& x = weg.ElementAt(xi);
            VermindereMittelDurchgang(x);
            x.m_ZuKante = r.m_ZuKante;
            x.m_ZuEcke = GetEckeAusKanten(GetGegenKantenPaar(x.m_VonEcke), r.m_ZuKante);
            x.m_bEndIndexGueltig = 1;
            x.m_EndIndex = j;
            ZaehleMittelDurchgang(x);
            for (INT_PTR t = xi + 1; t <= i; ++t) {
                VermindereMittelDurchgang(weg.GetAt(t));
            }
            weg.RemoveAt(xi + 1, i - xi);
            entfernt = true;
            return xi + 1;
        }
    }
    // Otherwise the path goes on along the pair edges into S.
    const int16_t x = r.m_ZuEcke;
    const int16_t P = GetGegenKantenPaar(x);
    CAnfahrPunktArray neu;
    if (!SammleStreifenBis(r.m_pBlock, S, int16_t(P ^ 2), neu)) {
        return i + 1;
    }
    for (INT_PTR t = 0; t < neu.GetSize(); ++t) {
        CAnfahrPunkt& u = neu.ElementAt(t);
        const bool ziel = t == neu.GetUpperBound();
        u = CAnfahrPunkt(u.m_pBlock, x, P, ziel ? x : int16_t(x ^ 2),
                         ziel ? r.m_ZuKante : int16_t(P ^ 2));
        if (ziel) {
            u.m_bEndIndexGueltig = 1;
            u.m_EndIndex = j;
        }
    }
    CAnfahrPunkt& a = weg.ElementAt(i);
    VermindereMittelDurchgang(a);
    a.m_ZuEcke = int16_t(x ^ 2);
    a.m_ZuKante = GetGegenKantenPaar(a.m_ZuEcke);
    a.m_bEndIndexGueltig = 0;
    ZaehleMittelDurchgang(a);
    ZaehleMittelDurchgaenge(neu);
    weg.InsertListe(i + 1, neu);
    return i + 1 + neu.GetSize();
}

INT_PTR CCxOutlineParameter::KorrigiereQuerStart(CAnfahrPunktArray& weg, INT_PTR i, int16_t n) {
    const CAnfahrPunkt r = weg.GetAt(i);
    if (r.m_pBlock == nullptr || !IsQuer(r.m_VonKante) || r.m_bStartIndexGueltig != 0) {
        return 0;
    }
    CSubBlockOutl* S = nullptr;
    int32_t j = 0;
    SucheNaechstenMittelPunkt(r.m_pBlock, r.m_VonEcke, r.m_VonKante, S, j);
    if (S == r.m_pBlock || S == nullptr) {
        weg.ElementAt(i).m_bStartIndexGueltig = 1;
        weg.ElementAt(i).m_StartIndex = j;
        return 0;
    }
    // A step after r already runs through S: it takes over r's start.
    const int16_t e = r.m_ZuKante;
    if (IsPaar(e) && GetGegenKantenPaar(r.m_VonEcke) == int16_t(e ^ 2) &&
        (n == 0 || GetMittelDurchgaenge(r.m_pBlock, e) > n)) {
        const INT_PTR xi = SucheVorwaerts(weg, i, S, n);
        if (xi >= 0) {
            CAnfahrPunkt& x = weg.ElementAt(xi);
            VermindereMittelDurchgang(x);
            x.m_VonKante = r.m_VonKante;
            x.m_VonEcke = GetEckeAusKanten(GetGegenKantenPaar(x.m_ZuEcke), r.m_VonKante);
            x.m_bStartIndexGueltig = 1;
            x.m_StartIndex = j;
            ZaehleMittelDurchgang(x);
            for (INT_PTR t = i; t < xi; ++t) {
                VermindereMittelDurchgang(weg.GetAt(t));
            }
            weg.RemoveAt(i, xi - i);
            return -1;
        }
    }
    // Otherwise the path comes from S along the pair edges.
    const int16_t x = r.m_VonEcke;
    const int16_t P = GetGegenKantenPaar(x);
    CAnfahrPunktArray walk;
    if (!SammleStreifenBis(r.m_pBlock, S, int16_t(P ^ 2), walk)) {
        return 0;
    }
    CAnfahrPunktArray neu;
    neu.SetSize(0, walk.GetSize());
    for (INT_PTR t = walk.GetUpperBound(); t >= 0; --t) {
        CSubBlockOutl* u = walk.GetAt(t).m_pBlock;
        if (u == S) {
            CAnfahrPunkt s(u, x, r.m_VonKante, x, P);
            s.m_bStartIndexGueltig = 1;
            s.m_StartIndex = j;
            neu.Add(s);
        } else {
            neu.Add(CAnfahrPunkt(u, int16_t(x ^ 2), int16_t(P ^ 2), x, P));
        }
    }
    CAnfahrPunkt& a = weg.ElementAt(i);
    VermindereMittelDurchgang(a);
    a.m_VonEcke = int16_t(x ^ 2);
    a.m_VonKante = GetGegenKantenPaar(a.m_VonEcke);
    a.m_bStartIndexGueltig = 0;
    ZaehleMittelDurchgang(a);
    ZaehleMittelDurchgaenge(neu);
    weg.InsertListe(i, neu);
    return neu.GetSize();
}
