// The path elements of a centred run: the path cut into stretches that run
// straight through neighbouring sub-blocks, their travel points, the lead-ins
// from one element to the next with the joined ends of touching elements, and
// the one intermediate point that takes a step round a junction's corner.

#include <algorithm>
#include <cmath>

#include "plenmora/complexfill/EckWeg.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/complexfill/UmEckeZiel.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// The facing ends of two touching elements are joined below this distance
// (or the minimal stitch length when larger, at most the shortest travel
// stitch); the step past a junction's corner keeps this much at most.
constexpr double kVerbindeAbstand = 10.0;
constexpr double kMaxKnotenAbstand = 15.0;
// The walk beyond a junction's tails along the pair edges stops after this
// many sub-blocks (a ring of sub-blocks would lead it round for ever).
constexpr int kMaxKnotenSchritte = 1000;

bool Gerade(int16_t k) {
    return k >= 0 && IsGeradeKante(k) != 0;
}

bool Ungerade(int16_t k) {
    return k >= 0 && IsUngeradeKante(k) != 0;
}

// The list of sub-blocks that holds the element's blocks (the run may follow
// one of the copies).
const CSubBlockListOutl& ListeMit(const CCxOutlineParameter& p, const CSubBlockOutl* block) {
    for (const CSubBlockListOutl* l : {&p.m_SubBlocks, &p.m_SubBlocks2, &p.m_SubBlocks3}) {
        for (POSITION pos = l->GetHeadPosition(); pos != nullptr;) {
            if (l->GetNext(pos) == block) {
                return *l;
            }
        }
    }
    return p.m_SubBlocks;
}

// The lead-in from start to the element's first travel point where the
// straight line would cross a hole or the contour: from a corner seen from
// start along the sub-block edges to a corner seen from the travel point
// (the elements' own sub-blocks and the connection's), as running stitches.
// False, with nothing laid, when no such way exists.
bool LaufeUmLoecherAn(CCxOutlineParameter& p, CHolRunAbschnitt& e, const CHolRunAbschnitt* vorher,
                      const CFloatVect& start) {
    const CHolRunPunkt& ziel = e.m_HolRunPunkte.GetAt(0);
    std::vector<const CSubBlockOutl*> bloecke{ziel.m_pBlock, e.m_pErsterBlock,
                                              e.m_Verbindung.m_pBlock};
    if (e.m_Weg.GetSize() > 0) {
        bloecke.push_back(e.m_Weg.GetAt(0).m_pBlock);
    }
    if (vorher != nullptr) {
        bloecke.push_back(
            vorher->m_HolRunPunkte.GetAt(vorher->m_HolRunPunkte.GetUpperBound()).m_pBlock);
        bloecke.push_back(vorher->m_pLetzterBlock);
    }
    const std::vector<CFloatVect> weg =
        SucheFreienWeg(ListeMit(p, e.m_pErsterBlock), p.m_LagenKurven, start, ziel.m_Punkt,
                       bloecke, double(p.m_RunMax));
    if (weg.empty()) {
        return false;
    }
    CFloatVect von = start;
    for (const CFloatVect& q : weg) {
        if (!(q == von)) {
            CSFloatVectArray lauf;
            p.Verbindungslinie(von, q, 0, &lauf, 1);
            e.m_Anlauf.Append(lauf);
            von = q;
        }
    }
    return true;
}

// The turn record p leads into the step r: r's sub-block lies round p's to
// corner, or p turns in r's own sub-block at r's from corner.
bool FuehrtUmEcke(const CAnfahrPunkt& p, const CAnfahrPunkt& r) {
    if (p.m_pBlock == nullptr || p.m_ZuEcke < 0) {
        return false;
    }
    return SucheZielUmEcke(p.m_pBlock, p.m_ZuEcke, GetGegenKantenPaar(p.m_ZuEcke), r.m_pBlock)
               .m_bErreicht ||
           SucheZielUmEcke(p.m_pBlock, p.m_ZuEcke, GetQuerKante(p.m_ZuEcke), r.m_pBlock)
               .m_bErreicht ||
           (p.m_pBlock == r.m_pBlock && p.m_ZuEcke == r.m_VonEcke);
}

// The element stays open into the next step n: n runs on straight across
// r's to edge into the neighbour there, in the same ring while swinging.
bool LaeuftWeiter(const CAnfahrPunkt& r, const CAnfahrPunkt& n, bool schwung) {
    const CSubBlockOutl* nachbar = r.m_pBlock->GetNachbarUeberKante(r.m_ZuKante, nullptr);
    return nachbar != nullptr && nachbar == n.m_pBlock && n.m_VonKante == (r.m_ZuKante ^ 2) &&
           n.m_VonKante != n.m_ZuKante && !(schwung && n.m_RingStempel != r.m_RingStempel);
}

int32_t Klemme(int32_t i, int32_t u) {
    return std::clamp(i, int32_t(0), u);
}

// The course points of step r appended to the element, in the order the step
// runs them.
void HaengePunkteAn(CHolRunAbschnitt& e, const CAnfahrPunkt& r) {
    const CULVerlaufPunktArray& verlauf = r.m_pBlock->m_MittelVerlauf.m_Punkte;
    if (verlauf.GetSize() == 0) {
        return;
    }
    const int32_t u = int32_t(verlauf.GetUpperBound());
    // Indices from the path are kept inside the course.
    const int32_t a = r.m_VonKante == 2 ? 0 : r.m_VonKante == 0 ? u : Klemme(r.m_StartIndex, u);
    const int32_t b = r.m_bEndIndexGueltig != 0 ? Klemme(r.m_EndIndex, u)
                      : r.m_ZuKante == 2        ? 0
                      : r.m_ZuKante == 0        ? u
                                                : int32_t(std::lround(u * 0.5));
    const int32_t schritt = b < a ? -1 : 1;
    e.m_Punkte.SetSize(e.m_Punkte.GetSize(), std::abs(b - a) + 1);
    for (int32_t i = a;; i += schritt) {
        e.m_Punkte.Add(CMittelWegPunkt(verlauf.GetAt(i), r.m_pBlock, 0));
        if (i == b) {
            break;
        }
    }
    if (b < a) {
        e.m_Punkte.m_Richtung = -1;
    } else if (b > a) {
        e.m_Punkte.m_Richtung = 1;
    }
}

// The two elements meet where e ends and n begins.
bool Beruehren(const CHolRunAbschnitt& e, const CHolRunAbschnitt& n) {
    if (e.m_pLetzterBlock == nullptr || n.m_pErsterBlock == nullptr) {
        return false;
    }
    int16_t k = -1;
    if (e.m_pLetzterBlock->GetNachbarUeberKante(e.m_AustrittKante, &k) == n.m_pErsterBlock &&
        k == n.m_EintrittKante) {
        return true;
    }
    if (e.m_pLetzterBlock == n.m_pErsterBlock && e.m_AustrittKante == n.m_EintrittKante) {
        return true;
    }
    int16_t ne = -1;
    const CULMittelVerlauf& vn = n.m_pErsterBlock->m_MittelVerlauf;
    if (vn.m_bVerbunden != 0 && vn.m_VerbundKante == n.m_EintrittKante &&
        Gerade(e.m_AustrittKante) && n.m_EintrittEcke >= 0 &&
        n.m_pErsterBlock->GetEckenData(n.m_EintrittEcke, n.m_EintrittKante, ne, k) ==
            e.m_pLetzterBlock &&
        k == e.m_AustrittKante) {
        return true;
    }
    const CULMittelVerlauf& ve = e.m_pLetzterBlock->m_MittelVerlauf;
    return ve.m_bVerbunden != 0 && ve.m_VerbundKante == e.m_AustrittKante &&
           Gerade(n.m_EintrittKante) && e.m_AustrittEcke >= 0 &&
           e.m_pLetzterBlock->GetEckenData(e.m_AustrittEcke, e.m_AustrittKante, ne, k) ==
               n.m_pErsterBlock &&
           k == n.m_EintrittKante;
}

double AbstandZurGeraden(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b) {
    const CFloatVect d = b - a;
    const double l = d.GetLength();
    return l > 0.0 ? std::abs(d.Cross(p - a)) / l : (p - a).GetLength();
}

}  // namespace

void CCxOutlineParameter::BildeHolRunAbschnitte(const CAnfahrPunktArray& weg,
                                                CHolRunAbschnittListe& liste) {
    liste.RemoveAll();
    const bool schwung = GetSchwungBetrag() != 0.0;
    CAnfahrPunkt wende;  // the pending turn; no sub-block when none
    CHolRunAbschnitt* e = nullptr;
    const INT_PTR n = weg.GetSize();
    for (INT_PTR i = 0; i < n; ++i) {
        const CAnfahrPunkt& r = weg.GetAt(i);
        if (r.m_pBlock == nullptr) {
            continue;
        }
        // A step in and out through one pair edge turns; it links the next
        // element instead of adding points.
        if (Gerade(r.m_VonKante) && r.m_VonKante == r.m_ZuKante) {
            wende = r;
            continue;
        }
        if (r.m_pBlock->m_MittelVerlauf.m_bGueltig == 0) {
            BerechneULMittelVerlauf(r.m_pBlock);
        }
        if (e == nullptr) {
            e = new CHolRunAbschnitt;
            e->m_pKurve = r.m_pBlock->m_pKurve;
            e->m_pErsterBlock = r.m_pBlock;
            e->m_EintrittKante = r.m_VonKante;
            e->m_EintrittEcke = r.m_VonEcke;
            if (FuehrtUmEcke(wende, r)) {
                e->m_Verbindung = wende;
            }
        }
        e->m_Weg.Add(r);
        wende = CAnfahrPunkt();
        HaengePunkteAn(*e, r);
        e->m_pLetzterBlock = r.m_pBlock;
        e->m_AustrittKante = r.m_ZuKante;
        e->m_AustrittEcke = r.m_ZuEcke;
        const bool schliesst = i == n - 1 || weg.GetAt(i + 1).m_pBlock == nullptr ||
                               !LaeuftWeiter(r, weg.GetAt(i + 1), schwung);
        if (schliesst) {
            if (e->m_Punkte.GetSize() > 0) {
                liste.AddTail(e);
            } else {
                delete e;
            }
            e = nullptr;
        }
    }
    if (e != nullptr) {
        liste.AddTail(e);
    }
}

void CCxOutlineParameter::BerechneHolRunPunkte(CHolRunAbschnittListe& liste, const CFloatVect& ende,
                                               uint8_t flag, int16_t wort) {
    SchwingeHolRuns(flag, liste, wort, ende);
    const CFloatVect start = GetLastStich();
    const CHolRunAbschnitt* vorher = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* e = liste.GetNext(pos);
        if (e->m_bErledigt != 0) {
            continue;
        }
        const CHolRunAbschnitt* nachher = pos != nullptr ? liste.GetAt(pos) : nullptr;
        BerechneAbschnittPunkte(e, 1, vorher, &start, nachher, &ende);
        vorher = e;
    }
}

void CCxOutlineParameter::VerbindeHolRunAbschnitte(CHolRunAbschnittListe& liste) {
    const CHolRunAbschnitt* vorher = nullptr;
    double verbinde = std::max(kVerbindeAbstand, double(GetMinStichlaenge()));
    verbinde = std::min(verbinde, GetDurchgangSchritt());
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* e = liste.GetNext(pos);
        CHolRunPunktArray& T = e->m_HolRunPunkte;
        if (T.GetSize() == 0) {
            continue;
        }
        CFloatVect start =
            vorher != nullptr
                ? vorher->m_HolRunPunkte.GetAt(vorher->m_HolRunPunkte.GetUpperBound()).m_Punkt
                : CFloatVect(GetLastStich());
        VerbindeWendeAnPaarKante(*e);
        if (e->m_Anlauf.GetSize() > 0) {
            start = e->m_Anlauf.GetAt(e->m_Anlauf.GetUpperBound());
        }
        const bool umLoecher = KreuztKontur(m_LagenKurven, start, T.GetAt(0).m_Punkt) &&
                               LaufeUmLoecherAn(*this, *e, vorher, start);
        if (!umLoecher && double(m_RunMax) < (T.GetAt(0).m_Punkt - start).GetLength()) {
            CSFloatVectArray lauf;
            Verbindungslinie(start, T.GetAt(0).m_Punkt, 0, &lauf, 1);
            e->m_Anlauf.Append(lauf);
        }
        vorher = e;
        CHolRunAbschnitt* n = pos != nullptr ? liste.GetAt(pos) : nullptr;
        if (n == nullptr) {
            break;
        }
        CHolRunPunktArray& U = n->m_HolRunPunkte;
        if (U.GetSize() == 0) {
            continue;
        }
        CHolRunPunkt& letzter = T.ElementAt(T.GetUpperBound());
        CHolRunPunkt& erster = U.ElementAt(0);
        if ((erster.m_Punkt - letzter.m_Punkt).GetLength() < verbinde && T.GetSize() >= 2 &&
            U.GetSize() >= 2 && Beruehren(*e, *n)) {
            const CFloatVect mitte = (erster.m_Punkt + letzter.m_Punkt) * 0.5;
            erster.m_Punkt = mitte;
            letzter.m_Punkt = mitte;
        }
        // Round a filled sub-block the step goes by the corner point.
        const CUmEckeZiel um = e->m_AustrittEcke >= 0 && e->m_AustrittKante >= 0
                                   ? SucheZielUmEcke(e->m_pLetzterBlock, e->m_AustrittEcke,
                                                     e->m_AustrittKante, n->m_pErsterBlock)
                                   : CUmEckeZiel();
        if (um.m_bErreicht && um.m_Ecke == n->m_EintrittEcke && um.m_bGefuellt) {
            n->m_Anlauf.Add(CSFloatVect(n->m_pErsterBlock->GetEckPunkt(n->m_EintrittEcke), 0));
        }
    }
}

void CCxOutlineParameter::VerbindeWendeAnPaarKante(CHolRunAbschnitt& e) {
    const CAnfahrPunkt& l = e.m_Verbindung;
    if (l.m_pBlock == nullptr || l.m_ZuEcke < 0 || l.m_VonEcke < 0) {
        return;
    }
    const int16_t paar = GetGegenKantenPaar(l.m_ZuEcke);
    CSubBlockOutl* m = l.m_pBlock->GetNachbarUeberKante(paar, nullptr);
    if (m == nullptr || !m->IsGefuellt()) {
        return;
    }
    int16_t x = -1;
    int16_t k = -1;
    l.m_pBlock->GetEckenData(l.m_ZuEcke, paar, x, k);
    if (x < 0) {
        return;
    }
    const CUmEckeZiel um = SucheZielUmEcke(m, x, GetQuerKante(x), e.m_pErsterBlock);
    if (um.m_bErreicht && um.m_Ecke == e.m_EintrittEcke) {
        e.m_Anlauf.RemoveAll();
        Verbindungslinie(l.m_pBlock->GetEckPunkt(l.m_VonEcke), l.m_pBlock->GetEckPunkt(l.m_ZuEcke),
                         1, &e.m_Anlauf, 1);
    }
}

void CCxOutlineParameter::SetzeKnotenUebergang(CHolRunAbschnitt* e1, CHolRunAbschnitt* e2,
                                               uint8_t quelle) {
    if (e1 == nullptr || e2 == nullptr || e1->m_Weg.GetSize() == 0 || e2->m_Weg.GetSize() == 0 ||
        e1->m_HolRunPunkte.GetSize() == 0 || e2->m_HolRunPunkte.GetSize() == 0) {
        return;
    }
    const CAnfahrPunkt& r1 = e1->m_Weg.GetAt(e1->m_Weg.GetUpperBound());
    const CAnfahrPunkt& r2 = e2->m_Weg.GetAt(0);
    const bool quer = Ungerade(r1.m_ZuKante) && Ungerade(r2.m_VonKante) &&
                      r1.m_pBlock->GetNachbar(r1.m_ZuEcke, r1.m_ZuKante) == r2.m_pBlock;
    if (!quer && !(Gerade(r1.m_ZuKante) && Gerade(r2.m_VonKante))) {
        return;
    }
    const CSubBlockListOutl& liste = quelle != 0 ? m_SubBlocks3 : m_SubBlocks;
    const CFloatVect A = e1->m_HolRunPunkte.GetAt(e1->m_HolRunPunkte.GetUpperBound()).m_Punkt;
    const CFloatVect B = e2->m_HolRunPunkte.GetAt(0).m_Punkt;
    const double m = double(GetMinStichlaenge());
    for (POSITION pos = liste.m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockVerzweigung& q = *liste.m_Verzweigungen.GetNext(pos);
        if (q.m_ZweigA.IsEmpty() || q.m_ZweigB.IsEmpty() || q.m_EckeA < 0 || q.m_EckeB < 0) {
            continue;
        }
        bool treffer = false;
        for (int j = 0; j < 2 && !treffer; ++j) {
            const CTypedObList<CSubBlockOutl>& kj = j == 0 ? q.m_ZweigA : q.m_ZweigB;
            const CTypedObList<CSubBlockOutl>& kk = j == 0 ? q.m_ZweigB : q.m_ZweigA;
            const int16_t wj = j == 0 ? q.m_EckeA : q.m_EckeB;
            const int16_t wk = j == 0 ? q.m_EckeB : q.m_EckeA;
            const bool koepfe =
                kj.GetHead() == r1.m_pBlock && kk.GetHead() == r2.m_pBlock &&
                GetQuerKante(wj) == r1.m_ZuKante && GetQuerKante(wk) == r2.m_VonKante &&
                GetGegenKantenPaar(wj) == r1.m_VonKante && GetGegenKantenPaar(wk) == r2.m_ZuKante;
            const bool enden = kj.GetTail() == r1.m_pBlock && kk.GetTail() == r2.m_pBlock &&
                               GetGegenKantenPaar(int16_t(wj ^ 3)) == r1.m_ZuKante &&
                               GetGegenKantenPaar(int16_t(wk ^ 3)) == r2.m_VonKante;
            treffer = koepfe || enden;
        }
        if (!treffer) {
            continue;
        }
        CSubBlockOutl* H0 = q.m_ZweigA.GetHead();
        CSubBlockOutl* H1 = q.m_ZweigB.GetHead();
        const CFloatVect J = H0->GetEckPunkt(q.m_EckeA);
        const double t = std::min(0.5 * (H1->GetKantenLaenge(GetGegenKantenPaar(q.m_EckeB)) +
                                         H0->GetKantenLaenge(GetGegenKantenPaar(q.m_EckeA))),
                                  kMaxKnotenAbstand);
        if (!(AbstandZurGeraden(J, A, B) < t)) {
            continue;
        }
        CSubBlockOutl* T0 = q.m_ZweigA.GetTail();
        CSubBlockOutl* T1 = q.m_ZweigB.GetTail();
        const int16_t c0 = int16_t(q.m_EckeA ^ 3);
        const int16_t c1 = int16_t(q.m_EckeB ^ 3);
        const CFloatVect M = (T0->GetEckPunkt(c0) + T1->GetEckPunkt(c1)) * 0.5;
        auto passt = [&](const CFloatVect& P) {
            return (P - J).GetLength() >= t && (P - A).GetLength() >= m && (P - B).GetLength() >= m;
        };
        CFloatVect C = M;
        if (!passt(M) && T1->GetNachbar(c1, GetGegenKantenPaar(c1)) ==
                             T0->GetNachbar(c0, GetGegenKantenPaar(c0))) {
            C = SucheKnotenPunktHinterEnden(T0, c0, J, A, B, t, M);
        }
        e2->m_Anlauf.RemoveAll();
        e2->m_Anlauf.Add(CSFloatVect(C, 0));
        return;
    }
}

CFloatVect CCxOutlineParameter::SucheKnotenPunktHinterEnden(CSubBlockOutl* T0, int16_t c0,
                                                            const CFloatVect& J,
                                                            const CFloatVect& A,
                                                            const CFloatVect& B, double t,
                                                            const CFloatVect& M) {
    const double m = double(GetMinStichlaenge());
    int16_t nEcke = -1;
    int16_t k = -1;
    CSubBlockOutl* S = T0->GetEckenData(c0, GetGegenKantenPaar(c0), nEcke, k);
    for (int schritte = 0; S != nullptr && schritte < kMaxKnotenSchritte; ++schritte) {
        SichereMittelVerlauf(S);
        const CULVerlaufPunktArray& v = S->m_MittelVerlauf.m_Punkte;
        const INT_PTR n = v.GetSize();
        if (k == 0 || k == 2) {
            for (INT_PTR i = 0; i < n; ++i) {
                const CFloatVect& P = v.GetAt(k == 2 ? i : n - 1 - i).m_Punkt;
                if ((P - J).GetLength() > t && (P - A).GetLength() > m && (P - B).GetLength() > m) {
                    return P;
                }
            }
        }
        if (k < 0) {
            break;
        }
        S = S->GetNachbarUeberKante(int16_t(k ^ 2), &k);
    }
    return M;
}
