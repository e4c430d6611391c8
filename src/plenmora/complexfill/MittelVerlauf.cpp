// Centre courses of the sub-blocks: a point in the middle of every row, the
// rows lying wholly on the contour stretch of a start or end pair edge left
// out, the fan rows beyond the reach of the first node line trimmed, and the
// courses of consecutive sub-blocks joined at their common fan node.

#include "plenmora/complexfill/MittelVerlauf.h"

#include <algorithm>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/ULVerlauf.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {
// Fan rows whose middle lies farther from the apex than this share of the
// node line are trimmed.
constexpr double kFaecherAnteil = 0.67;
// The distance of a side that is not searched.
constexpr double kOhneSeite = 1e9;
// The node kind at which the trimming and the joining act.
constexpr int32_t kFaecherKnoten = 1;

bool Gesetzt(const CSplinePos& pos) {
    return pos.segment >= 0;
}

// A default node for an index outside the node array.
CCurveNode Knoten(const CCurveElement* kurve, int i) {
    if (kurve == nullptr || i < 0 || i >= kurve->m_Nodes.GetSize()) {
        return CCurveNode{};
    }
    return kurve->m_Nodes.GetAt(i);
}

bool IsFaecherKnoten(const CCurveElement* kurve, int i) {
    return Knoten(kurve, i).m_nArt == kFaecherKnoten;
}

// Trims the fan at one end of the course: n is the fan node at that end, n2
// the next node inwards. Walks from the end while the watched row end is off
// the contour, removes the points whose foot on n's line lies farther than
// kFaecherAnteil of its length from the apex and marks the first point kept.
void TrimmeFaecher(CULVerlaufPunktArray& v, const CSpline& kontur, const CCurveNode& n,
                   const CCurveNode& n2, bool vorne, int16_t marke) {
    const CFloatLine linie1(kontur.GetPointWrapped(n.m_dForward),
                            kontur.GetPointWrapped(n.m_dBackward));
    const CFloatLine linie2(kontur.GetPointWrapped(n2.m_dForward),
                            kontur.GetPointWrapped(n2.m_dBackward));
    const bool anStart = GetKonvergenzSeite(linie1, linie2) == 1;
    const CFloatVect A = anStart ? linie1.A : linie1.B;
    const CFloatVect B = anStart ? linie1.B : linie1.A;
    const double grenze = kFaecherAnteil * (B - A).GetLength();
    bool markiert = false;
    INT_PTR i = vorne ? 0 : v.GetUpperBound();
    while (i >= 0 && i < v.GetSize()) {
        const CULVerlaufPunkt& p = v.GetAt(i);
        if ((anStart ? p.m_Pos1 : p.m_Pos2).segment != -1) {
            break;
        }
        if ((linie1.GetFoot(p.m_Punkt) - A).GetLength() > grenze) {
            v.RemoveAt(i);
            if (!vorne) {
                --i;
            }
            continue;
        }
        if (!markiert) {
            // Marked at once: later removals may shift the point.
            v.ElementAt(i).m_Marke = marke;
            markiert = true;
        }
        i = vorne ? i + 1 : i - 1;
    }
}

}  // namespace

// ---- One sub-block ----

void CSubBlockOutl::ErzeugeULMittelVerlauf() {
    CULMittelVerlauf& mv = m_MittelVerlauf;
    mv.Reset();
    CULVerlaufPunktArray& v = mv.m_Punkte;
    v.SetSize(0, std::max<INT_PTR>(4, m_Zeilen.GetCount()));
    const bool vorwaerts = m_ZeilenRichtung >= 0;
    for (POSITION pos = vorwaerts ? m_Zeilen.GetHeadPosition() : m_Zeilen.GetTailPosition();
         pos != nullptr;) {
        const CSubBlockZeile* z = vorwaerts ? m_Zeilen.GetNext(pos) : m_Zeilen.GetPrev(pos);
        CULVerlaufPunkt p;
        p.m_Punkt = (z->m_Punkt1 + z->m_Punkt2) * 0.5;
        p.m_Ende1 = z->m_Punkt1;
        p.m_Ende2 = z->m_Punkt2;
        p.m_Pos1 = z->m_Pos1;
        p.m_Pos2 = z->m_Pos2;
        p.m_ZeilenNr = z->m_ZeilenNr;
        p.m_KnotenIndex = int32_t(z->m_LinienIndex);
        p.m_Abstand = GetMittelRandAbstand(p.m_Punkt, p.m_Pos1, p.m_Pos2, m_pKurve, this);
        v.Add(p);
    }
    const CSpline* kontur = GetKurve();
    if (kontur != nullptr) {
        v.RemoveAt(0, ZaehleEndReihen(v, *kontur, m_EckLaenge[0], m_EckLaenge[1], true));
        const INT_PTR hinten = ZaehleEndReihen(v, *kontur, m_EckLaenge[3], m_EckLaenge[2], false);
        v.RemoveAt(v.GetSize() - hinten, hinten);
        if (IsFaecherKnoten(m_pKurve, m_ErsteKurve)) {
            TrimmeFaecher(v, *kontur, Knoten(m_pKurve, m_ErsteKurve),
                          Knoten(m_pKurve, m_ErsteKurve + 1), true, CULMittelVerlauf::kMarkeAnfang);
        }
        if (IsFaecherKnoten(m_pKurve, m_LetzteKurve + 1)) {
            TrimmeFaecher(v, *kontur, Knoten(m_pKurve, m_LetzteKurve + 1),
                          Knoten(m_pKurve, m_LetzteKurve), false, CULMittelVerlauf::kMarkeEnde);
        }
    }
    for (INT_PTR i = 1; i < v.GetSize(); ++i) {
        mv.m_Laenge += (v.GetAt(i).m_Punkt - v.GetAt(i - 1).m_Punkt).GetLength();
    }
    mv.m_bGueltig = 1;
}

// ---- Clearance ----

double GetMittelRandAbstand(const CFloatVect& punkt, const CSplinePos& startPos,
                            const CSplinePos& endPos, const CCurveElement* kurve,
                            const CSubBlockOutl* block, double* out1, double* out2) {
    if (kurve == nullptr || kurve->m_pFirstRail == nullptr || kurve->m_Nodes.GetSize() < 2) {
        return 0.0;
    }
    const CSpline& kontur = *kurve->m_pFirstRail;
    const CCurveNode N0 = kurve->m_Nodes.GetAt(0);
    const CCurveNode NL = kurve->m_Nodes.GetAt(kurve->m_Nodes.GetSize() - 1);
    double a1 = N0.m_dForward, b1 = NL.m_dForward, a2 = NL.m_dBackward, b2 = N0.m_dBackward;
    if (Gesetzt(startPos) || Gesetzt(endPos)) {
        const double L1 = kontur.GetLengthAtPos(startPos);
        const double L2 = kontur.GetLengthAtPos(endPos);
        const double w =
            2.0 * (kontur.GetPointAtPos(startPos) - kontur.GetPointAtPos(endPos)).GetLength();
        // Each window reaches twice the row's chord either way, but not past
        // the end nodes of its side.
        const auto vor = [&](double von, double bis) {
            return kontur.GetDistanceBetween(von, bis, 1) < w;
        };
        a1 = vor(N0.m_dForward, L1) ? N0.m_dForward : kontur.AddLength(L1, -w);
        b1 = vor(L1, NL.m_dForward) ? NL.m_dForward : kontur.AddLength(L1, w);
        a2 = vor(NL.m_dBackward, L2) ? NL.m_dBackward : kontur.AddLength(L2, -w);
        b2 = vor(L2, N0.m_dBackward) ? N0.m_dBackward : kontur.AddLength(L2, w);
    }
    bool ohne1 = false, ohne2 = false;
    if (block != nullptr && block->IsMarkiert()) {
        BegrenzeRandFensterAnSpitze(block, a1, b1, a2, b2, ohne1, ohne2);
    }
    const double d1 =
        ohne1 ? kOhneSeite : kontur.GetNearestPosBetweenLengths(punkt, nullptr, nullptr, a1, b1, true);
    const double d2 =
        ohne2 ? kOhneSeite : kontur.GetNearestPosBetweenLengths(punkt, nullptr, nullptr, a2, b2, true);
    if (out1 != nullptr) {
        *out1 = d1;
    }
    if (out2 != nullptr) {
        *out2 = d2;
    }
    return d1 < d2 ? d1 : d2;
}

void BegrenzeRandFensterAnSpitze(const CSubBlockOutl* block, double& von1, double& bis1,
                                 double& von2, double& bis2, bool& ohne1, bool& ohne2) {
    ohne1 = false;
    ohne2 = false;
    if (block == nullptr || block->GetMarkierteEcke() < 0 || block->GetKurve() == nullptr) {
        return;
    }
    const CSpline& kontur = *block->GetKurve();
    const int16_t p = block->GetMarkiertePaarKante();
    const int16_t q = block->GetMarkierteQuerKante();
    // The far corner of the marked corner's cross edge.
    const int16_t k = p == 2 ? (q == 1 ? 3 : 2) : (q == 1 ? 1 : 0);
    const double X = block->GetPosZwischenEcken(k, 0.0);
    const bool seite1 = q == 1;
    double& von = seite1 ? von1 : von2;
    double& bis = seite1 ? bis1 : bis2;
    if (kontur.IsLengthBetween(X, von, bis)) {
        // Pair edge 2 cuts the window's start on side 1 and its end on
        // side 2; pair edge 0 the other way round.
        ((p == 2) == seite1 ? von : bis) = X;
    } else if (block->IsLaengeAnKante(von, q, 0.0) && block->IsLaengeAnKante(bis, q, 0.0)) {
        (seite1 ? ohne1 : ohne2) = true;
    }
}

// ---- Junction marks and joined ends ----

void MarkiereMittelVerlaufStoss(CSubBlockListOutl& liste, int gruppe) {
    for (POSITION pos = liste.m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockVerzweigung* j = liste.m_Verzweigungen.GetNext(pos);
        if (j->m_ZweigA.IsEmpty() || j->m_ZweigB.IsEmpty()) {
            continue;
        }
        if (gruppe >= 0 && j->m_ZweigA.GetHead()->GetGebiet() != gruppe) {
            continue;
        }
        CSubBlockOutl* N[2] = {nullptr, nullptr};
        CSubBlockOutl* M[2] = {nullptr, nullptr};
        int16_t E[2] = {-1, -1};
        for (int k = 0; k < 2; ++k) {
            const CSubBlockOutl* T = (k == 0 ? j->m_ZweigA : j->m_ZweigB).GetTail();
            const int16_t e = int16_t((k == 0 ? j->m_EckeA : j->m_EckeB) ^ 3);
            const int16_t e1 = int16_t(e ^ 1);
            N[k] = T->GetNachbar(e1, GetGegenKantenPaar(e1));
            int16_t nachbarEcke = -1;
            M[k] = T->GetEckenData(e, GetGegenKantenPaar(e), nachbarEcke, E[k]);
        }
        if (M[0] != nullptr && M[0] == M[1] && E[0] == E[1] && IsGeradeKante(E[0]) &&
            N[0] == nullptr && N[1] == nullptr) {
            M[0]->m_MittelVerlauf.m_bVerbunden = 1;
            M[0]->m_MittelVerlauf.m_VerbundKante = E[0];
        }
    }
}

void VerbindeMittelVerlaeufe(CSubBlockListOutl& liste, double d) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* S = liste.GetNext(pos);
        CULVerlaufPunktArray& s = S->m_MittelVerlauf.m_Punkte;
        if (!IsFaecherKnoten(S->m_pKurve, S->m_LetzteKurve + 1) || s.GetSize() == 0 ||
            s.GetAt(s.GetUpperBound()).m_Marke != CULMittelVerlauf::kMarkeEnde) {
            continue;
        }
        CSubBlockOutl* T = nullptr;
        for (POSITION p2 = liste.GetHeadPosition(); p2 != nullptr && T == nullptr;) {
            CSubBlockOutl* c = liste.GetNext(p2);
            const CULVerlaufPunktArray& t = c->m_MittelVerlauf.m_Punkte;
            if (c->m_pKurve == S->m_pKurve && c->m_ErsteKurve == S->m_LetzteKurve + 1 &&
                IsFaecherKnoten(c->m_pKurve, c->m_ErsteKurve) && t.GetSize() > 0 &&
                t.GetAt(0).m_Marke == CULMittelVerlauf::kMarkeAnfang) {
                T = c;
            }
        }
        if (T == nullptr) {
            continue;
        }
        CULVerlaufPunktArray& t = T->m_MittelVerlauf.m_Punkte;
        const CFloatVect M = (s.GetAt(s.GetUpperBound()).m_Punkt + t.GetAt(0).m_Punkt) * 0.5;
        s.ElementAt(s.GetUpperBound()).m_Punkt = M;
        t.ElementAt(0).m_Punkt = M;
        while (t.GetSize() > 1 && (t.GetAt(1).m_Punkt - M).GetLength() < d) {
            t.RemoveAt(1);
        }
        for (INT_PTR i = s.GetSize() - 2; i >= 0 && (s.GetAt(i).m_Punkt - M).GetLength() < d; --i) {
            s.RemoveAt(i);
        }
    }
}

// ---- The parameter's entry points ----

void CCxOutlineParameter::BerechneULMittelVerlauf(CSubBlockOutl* block) {
    if (block == nullptr) {
        return;
    }
    LegeEigeneReihen(block);
    block->ErzeugeULMittelVerlauf();
}

void CCxOutlineParameter::BerechneULMittelVerlaeufe(CSubBlockListOutl& liste, int gruppe) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = liste.GetNext(pos);
        if (gruppe < 0 || b->GetGebiet() == gruppe) {
            BerechneULMittelVerlauf(b);
        }
    }
    MarkiereMittelVerlaufStoss(liste, gruppe);
    VerbindeMittelVerlaeufe(liste, GetDurchgangSchritt());
}
