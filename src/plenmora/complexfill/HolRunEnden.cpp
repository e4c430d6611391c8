// The ends of a centred run's path elements: kept away from the last stitch,
// from the end point and from each other where the elements do not continue
// one another, eased along their rows towards the middle of the neighbours'
// edges, and single travel points that would stitch in place dropped.

#include <algorithm>
#include <cmath>

#include "plenmora/complexfill/MittelVerlauf.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// Ends come no closer than the minimal stitch length plus this.
constexpr double kEndZugabe = 0.5;
// A point may be pushed this part of the way to its row's end.
constexpr double kSchubAnteil = 0.4;
// A single point moves up to these parts of its row; ten tries.
constexpr double kEinzelNah = 0.85;
constexpr double kEinzelFern = 0.95;
constexpr int kEinzelVersuche = 10;
// Travel points this close on both sides stitch nothing.
constexpr double kEinzelAbstand = 1.0;

// n runs on directly from d: in d's last sub-block or its whole-edge
// neighbour across d's exit edge.
bool Direkt(const CHolRunAbschnitt* d, const CHolRunAbschnitt* n) {
    if (d == nullptr || n == nullptr) {
        return false;
    }
    return d->m_pLetzterBlock == n->m_pErsterBlock ||
           (d->m_pLetzterBlock != nullptr && d->m_pLetzterBlock->GetNachbarUeberKante(
                                                 d->m_AustrittKante, nullptr) == n->m_pErsterBlock);
}

// The element's points cut back from the end at index 0 (vorn) or from the
// last, until they keep D from A; a point of an element of several may
// first try a push along its row (schieben).
void KuerzeEnde(CMittelWegPunktArray& P, const CFloatVect& A, double D, bool vorn, bool schieben) {
    const INT_PTR n = P.GetSize();
    auto at = [&](INT_PTR k) -> CMittelWegPunkt& { return P.ElementAt(vorn ? k : n - 1 - k); };
    INT_PTR b = 0;
    while (b < n && (at(b).m_Punkt - A).GetLength() < D) {
        CMittelWegPunkt& q = at(b);
        if (schieben) {
            const CFloatVect richtung = Einheit(q.m_ZeilenEnde - q.m_ZeilenStart);
            const CFloatVect normale(-richtung.y, richtung.x);
            const bool mit = normale.Cross(A - q.m_Punkt) >= 0.0;
            const CFloatVect zeilenEnde = mit ? q.m_ZeilenEnde : q.m_ZeilenStart;
            const CFloatVect X = q.m_Punkt + (zeilenEnde - q.m_Punkt) * kSchubAnteil;
            const double d0 = (q.m_Punkt - A).GetLength();
            const double d1 = (X - A).GetLength();
            if (d1 > D && d1 > d0) {
                q.m_Punkt = q.m_Punkt + (X - q.m_Punkt) * ((D - d0) / (d1 - d0));
                break;
            }
        }
        ++b;
    }
    if (b == 0) {
        return;
    }
    if (b < n && !((at(b).m_Punkt - A).GetLength() < D)) {
        const CFloatVect pb = at(b - 1).m_Punkt;
        const CFloatVect pc = at(b).m_Punkt;
        const double db = (pb - A).GetLength();
        const double dc = (pc - A).GetLength();
        if (dc > db) {
            at(b).m_Punkt = pb + (pc - pb) * ((D - db) / (dc - db));
        }
    }
    P.RemoveAt(vorn ? 0 : n - std::min(b, n), std::min(b, n));
}

// A single point moved along its row away from the row end on the side of
// the entry corner's cross edge until it keeps its distance from A and G.
void SchiebeEinzelPunkt(CMittelWegPunkt& p, int16_t eintrittEcke, const CFloatVect& A, bool mitA,
                        const CFloatVect& G, bool mitG, double D, double m) {
    const bool vomStart = GetQuerKante(eintrittEcke) == 1;
    const CFloatVect nahesEnde = vomStart ? p.m_ZeilenStart : p.m_ZeilenEnde;
    const CFloatVect fernesEnde = vomStart ? p.m_ZeilenEnde : p.m_ZeilenStart;
    const CFloatVect richtung = Einheit(fernesEnde - nahesEnde);
    const double r = (fernesEnde - nahesEnde).GetLength();
    const double x = (p.m_Punkt - nahesEnde).GetLength();
    const double a = std::max(0.0, kEinzelNah * r - x);
    const double b = std::max(0.0, kEinzelFern * r - x);
    CFloatVect X = p.m_Punkt;
    for (int k = 1; k <= kEinzelVersuche; ++k) {
        const double weg = k * 0.1 * b;
        X = p.m_Punkt + richtung * weg;
        const double noetig = weg < a ? D : m;
        if ((!mitA || (X - A).GetLength() > noetig) && (!mitG || (X - G).GetLength() > noetig)) {
            break;
        }
    }
    p.m_Punkt = X;
}

}  // namespace

void CCxOutlineParameter::KuerzeHolRunAnEnden(CHolRunAbschnittListe& liste, const CFloatVect& P,
                                              const CFloatVect& Q, double m) {
    const double D = m + kEndZugabe;
    CFloatVect A = P;
    const CHolRunAbschnitt* C = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* E = liste.GetNext(pos);
        if (E->m_Punkte.GetSize() == 0) {
            continue;
        }
        const CHolRunAbschnitt* nachher = nullptr;
        for (POSITION q = pos; q != nullptr && nachher == nullptr;) {
            const CHolRunAbschnitt* x = liste.GetNext(q);
            if (x->m_Punkte.GetSize() > 0) {
                nachher = x;
            }
        }
        const CFloatVect G = nachher != nullptr ? nachher->m_Punkte.GetAt(0).m_Punkt : Q;
        const bool vonC = !Direkt(C, E);
        const bool zuN = !Direkt(E, nachher);
        CMittelWegPunktArray& pts = E->m_Punkte;
        if (pts.GetSize() > 1) {
            if (vonC) {
                KuerzeEnde(pts, A, D, true,
                           C == nullptr || IsUngeradeKante(E->m_EintrittKante) != 0);
            }
            if (zuN && pts.GetSize() > 0) {
                KuerzeEnde(pts, G, D, false, false);
            }
        } else {
            CMittelWegPunkt& p = pts.ElementAt(0);
            const bool nahA = vonC && (p.m_Punkt - A).GetLength() < D;
            const bool nahG = zuN && (p.m_Punkt - G).GetLength() < D;
            if ((nahA || nahG) && E->m_EintrittEcke >= 0 && E->m_AustrittEcke >= 0 &&
                GetQuerKante(E->m_EintrittEcke) == GetQuerKante(E->m_AustrittEcke)) {
                SchiebeEinzelPunkt(p, E->m_EintrittEcke, A, vonC, G, zuN, D, m);
            }
        }
        if (pts.GetSize() > 0) {
            A = pts.GetAt(pts.GetUpperBound()).m_Punkt;
        }
        C = E;
    }
}

void CCxOutlineParameter::SchiebeHolRunEnden(CHolRunAbschnitt* E, const CHolRunAbschnitt* vorher,
                                             const CHolRunAbschnitt* nachher) {
    if (E == nullptr || E->m_Punkte.GetSize() == 0) {
        return;
    }
    for (int seite = 0; seite < 2; ++seite) {
        const bool anfang = seite == 0;
        CSubBlockOutl* B = anfang ? E->m_pErsterBlock : E->m_pLetzterBlock;
        const int16_t x = anfang ? E->m_EintrittEcke : E->m_AustrittEcke;
        const int16_t e = anfang ? E->m_EintrittKante : E->m_AustrittKante;
        const CHolRunAbschnitt* anderer = anfang ? vorher : nachher;
        if (B == nullptr || anderer == nullptr || x < 0 || e < 0 || IsGeradeKante(e) == 0 ||
            B->m_MittelVerlauf.m_bVerbunden == 0 || B->m_MittelVerlauf.m_VerbundKante != e) {
            continue;
        }
        // The neighbouring element ends next to B.
        const CSubBlockOutl* ob = anfang ? anderer->m_pLetzterBlock : anderer->m_pErsterBlock;
        const int16_t oe = anfang ? anderer->m_AustrittEcke : anderer->m_EintrittEcke;
        const int16_t ok = anfang ? anderer->m_AustrittKante : anderer->m_EintrittKante;
        if (ob == nullptr || oe < 0 || ok < 0 ||
            (ob->GetNachbar(oe, ok) != B && ob->GetNachbar(int16_t(oe ^ 1), ok) != B)) {
            continue;
        }
        int16_t c3 = -1, e3 = -1, c1 = -1, e1 = -1;
        const CSubBlockOutl* nb3 = B->GetEckenData(GetEckeAusKanten(e, 3), e, c3, e3);
        const CSubBlockOutl* nb1 = B->GetEckenData(GetEckeAusKanten(e, 1), e, c1, e1);
        if (nb3 == nullptr || nb1 == nullptr || IsGeradeKante(e3) == 0 || IsGeradeKante(e1) == 0) {
            continue;
        }
        const double h3 = 0.5 * nb3->GetKantenLaenge(e3);
        const double h1 = 0.5 * nb1->GetKantenLaenge(e1);
        const double H = h1 + h3;
        const double ueber = B->GetKantenLaenge(e) - H;
        CMittelWegPunktArray& P = E->m_Punkte;
        const INT_PTR n = P.GetSize();
        auto at = [&](INT_PTR k) -> CMittelWegPunkt& {
            return P.ElementAt(anfang ? k : n - 1 - k);
        };
        INT_PTR k = -1;
        double w = 0.0;
        double laenge = 0.0;
        for (INT_PTR i = 0; i < n; ++i) {
            const CMittelWegPunkt& q = at(i);
            const double wi = (q.m_ZeilenEnde - q.m_ZeilenStart).GetLength() - H;
            if (wi < 0.0) {
                w = 0.0;
                break;
            }
            w = wi;
            k = i;
            if (i > 0) {
                laenge += (q.m_Punkt - at(i - 1).m_Punkt).GetLength();
            }
            if (laenge > ueber) {
                break;
            }
        }
        if (k < 0) {
            continue;
        }
        const double schritt = 0.5 * w / double(k + 1);
        const bool vomStart = GetQuerKante(x) == 1;
        const double h = vomStart ? h1 : h3;
        for (INT_PTR t = 1; t <= k; ++t) {
            CMittelWegPunkt& q = at(t - 1);
            const CFloatVect zeilenEnde = vomStart ? q.m_ZeilenStart : q.m_ZeilenEnde;
            const CFloatVect zumPunkt = q.m_Punkt - zeilenEnde;
            if (zumPunkt.GetLength() <= h) {
                continue;
            }
            q.m_Punkt = zeilenEnde + Einheit(zumPunkt) * (h + double(t) * schritt);
            q.m_Abstand =
                GetMittelRandAbstand(q.m_Punkt, q.m_PosStart, q.m_PosEnde, B->m_pKurve, B);
        }
        E->m_bAngepasst = 1;
    }
}

void CCxOutlineParameter::EntferneEinzelneHolRunPunkte(CHolRunAbschnittListe& liste,
                                                       const CFloatVect& P, const CFloatVect& Q) {
    CFloatVect cur = P;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* E = liste.GetNext(pos);
        if (E->m_Anlauf.GetSize() > 0) {
            cur = E->m_Anlauf.GetAt(E->m_Anlauf.GetUpperBound());
        }
        CFloatVect next = Q;
        for (POSITION q = pos; q != nullptr;) {
            const CHolRunAbschnitt* x = liste.GetNext(q);
            if (x->m_HolRunPunkte.GetSize() > 0) {
                next = x->m_HolRunPunkte.GetAt(0).m_Punkt;
                break;
            }
        }
        if ((next - cur).GetLength() <= kEinzelAbstand && E->m_HolRunPunkte.GetSize() == 1) {
            E->m_HolRunPunkte.RemoveAll();
        }
        if (E->m_HolRunPunkte.GetSize() > 0) {
            cur = E->m_HolRunPunkte.GetAt(E->m_HolRunPunkte.GetUpperBound()).m_Punkt;
        }
    }
}
