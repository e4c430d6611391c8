// Making an overlap area: where two two-sided cut lines meet at one point,
// the wedge between them (a contour of its own) is given to the contours on
// the far sides of both cuts, so that their stitches overlap there; the
// wedge contour goes. The toggle of the editor makes or removes one.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LagenListe.h"
#include "model/outline/schnitte/SchnittLagenUmzug.h"

namespace {

// The search box around a cut end is this share of the cut's length, but
// at least the minimum.
constexpr double kEndAnteil = 0.02;
constexpr float kMinEndBox = 1.5f;

CSpline Neu(const CSFloatVectArray& kontur) {
    CSpline spline;
    spline.Create(kontur, CSpline::OptionClosed, -1, -1);
    return spline;
}

void AddEinmal(COutlineObject::SchnittZeiger& ziel, const COutlineObject::SchnittZeiger& quelle) {
    for (CSchnitt* s : quelle) {
        if (std::find(ziel.begin(), ziel.end(), s) == ziel.end()) {
            ziel.push_back(s);
        }
    }
}

const CKantenPos& Erste(const CKantenPosArray& k) {
    return k.ElementAt(0);
}
const CKantenPos& Letzte(const CKantenPosArray& k) {
    return k.ElementAt(k.GetSize() - 1);
}

// Both cuts turned so that they start at the apex (the exchanges only
// rename their chains).
void DreheZumScheitel(CSchnitt* s, CSchnitt* p) {
    const CFloatVect ps = p->GetStartPoint();
    const CFloatVect pe = p->GetEndPoint();
    const CFloatVect ss = s->GetStartPoint();
    const CFloatVect se = s->GetEndPoint();
    const double d1 = (ss - ps).GetLength();
    const double d2 = (ss - pe).GetLength();
    const double d3 = (se - ps).GetLength();
    const double d4 = (se - pe).GetLength();
    if (std::min(d3, d4) < std::min(d1, d2)) {
        s->SwapSides();
    }
    if (std::min(d2, d4) < std::min(d1, d3)) {
        p->SwapSides();
    }
}

// How far a's forward edge follows b's return edge along their contour;
// -1 when they lie in different contours.
double KeilAbstand(CSchnitt* a, CSchnitt* b) {
    const CKantenPos& ea = Letzte(a->GetHinweg());
    const CKantenPos& rb = Erste(b->GetRueckweg());
    if (!ea.LiegtIn(rb.GetKontur())) {
        return -1.0;
    }
    const CSpline spline = Neu(*ea.GetKontur());
    int von = rb.GetIndex() + 1;
    if (von == spline.GetSegmentCount()) {
        von = 0;
    }
    return spline.GetDistanceBetweenPos(CSplinePos(0.0, von), CSplinePos(0.0, ea.GetIndex()), 1);
}

// The wedge boundary: the points of q from `von` through `bis`, wrapping
// over the closing point (whose end mark point 0 takes first).
void KeilRand(CSFloatVectArray& q, int von, int bis, CSFloatVectArray& b) {
    const int letzter = q.GetSize() - 1;
    if (von <= bis) {
        for (int i = von; i <= bis; ++i) {
            b.Add(q.GetAt(i));
        }
        return;
    }
    if (HasSchnittEndMarke(q, int16_t(letzter))) {
        q.ElementAt(0).kind |= SchnittMarke::Ende;
    }
    for (int i = von; i < letzter; ++i) {
        b.Add(q.GetAt(i));
    }
    for (int i = 0; i <= bis; ++i) {
        b.Add(q.GetAt(i));
    }
}

// U runs from S's far end (its node i, replaced) through the whole wedge
// boundary; the index where the boundary went in.
int KeilInU(CSFloatVectArray& u, int i, const CSFloatVectArray& b) {
    const bool naht = u.IsFirstEqualLast() && (i == 0 || i == u.GetSize() - 1);
    if (naht) {
        i = 0;
    }
    u.RemoveAt(i);
    u.InsertArrayAt(i, b);
    u.ElementAt(i).kind |= SchnittMarke::Kante;
    if (naht) {
        u.ElementAtLast() = u.GetAt(0);
    }
    return i;
}

// V runs from the start of eP through the wedge boundary (without its last
// point, which is eP's end node j) to that end node.
void KeilInV(CSFloatVectArray& v, int j, const CSFloatVectArray& b) {
    v.ElementAt(j).kind |= SchnittMarke::Kante;
    if (v.IsFirstEqualLast() && j == v.GetSize() - 1) {
        v.ElementAt(0).kind |= SchnittMarke::Kante;
    }
    CSFloatVectArray vorn;
    for (int i = 0; i + 1 < b.GetSize(); ++i) {
        vorn.Add(b.GetAt(i));
    }
    v.InsertArrayAt(j, vorn);
}

}  // namespace

bool COutlineObject::FindUeberlappungsPartner(int16_t cutIndex, CSchnitt** partner) {
    if (partner != nullptr) {
        *partner = nullptr;
    }
    CSchnitt* s = GetSchnitt(cutIndex);
    if (s == nullptr || s->IsEmpty() || s->GetRueckweg().IsEmpty()) {
        return false;
    }
    const CKantenPos ersteHin = Erste(s->GetHinweg());
    if (GetKonturOrientierung(ersteHin.GetKontur()) == 0) {
        return false;
    }
    const CFloatVect start = s->GetStartPoint();
    const CFloatVect ende = s->GetEndPoint();
    const float toleranz = std::max(float(kEndAnteil * (ende - start).GetLength()), kMinEndBox);
    // The cuts with an end near each end of S, looked for on both sides.
    const auto gruppe = [&](const CKantenPos& a, int plusA, const CKantenPos& b, int plusB) {
        SchnittZeiger out;
        GetSchnitteMitEndeNahe(a.GetKontur(), int16_t(a.GetIndex() + plusA), toleranz, out);
        if (!b.LiegtIn(a.GetKontur())) {
            SchnittZeiger mehr;
            GetSchnitteMitEndeNahe(b.GetKontur(), int16_t(b.GetIndex() + plusB), toleranz, mehr);
            AddEinmal(out, mehr);
        }
        return out;
    };
    const SchnittZeiger amStart = gruppe(ersteHin, 0, Letzte(s->GetRueckweg()), 1);
    const SchnittZeiger amEnde = gruppe(Letzte(s->GetHinweg()), 1, Erste(s->GetRueckweg()), 0);
    if (amStart.size() > 2 || amEnde.size() > 2) {
        return false;
    }
    bool scheitelAmStart = false;
    if (amStart.size() == 2 && amEnde.size() < 2) {
        scheitelAmStart = true;
    } else if (!(amStart.size() < 2 && amEnde.size() == 2)) {
        return false;
    }
    const SchnittZeiger& kandidaten = scheitelAmStart ? amStart : amEnde;
    if (kandidaten[0] != s && kandidaten[1] != s) {
        return false;
    }
    CSchnitt* p = kandidaten[0] == s ? kandidaten[1] : kandidaten[0];
    if (p->IsEmpty() || p->GetRueckweg().IsEmpty()) {
        return false;
    }
    // Joints: neither cut may carry a branch other than its partner.
    for (CSchnitt* c : {s, p}) {
        SchnittZeiger abzweig;
        GetAbzweigendeSchnitte(c, abzweig, 0, 0);
        if (abzweig.size() > 1 || (abzweig.size() == 1 && abzweig[0] != (c == s ? p : s)) ||
            c->GetHinweg().GetSize() + c->GetRueckweg().GetSize() != int(abzweig.size()) + 2) {
            return false;
        }
    }
    const CFloatVect scheitel = scheitelAmStart ? start : ende;
    const bool pStartNah =
        (p->GetEndPoint() - scheitel).GetLength() > (p->GetStartPoint() - scheitel).GetLength();
    // The far ends must not hold an overlap area already.
    CSchnitt* sAmStart = nullptr;
    CSchnitt* sAmEnde = nullptr;
    GetAnschlussSchnitte(s, sAmStart, sAmEnde);
    CSchnitt* sFern = scheitelAmStart ? sAmEnde : sAmStart;
    CSchnitt* pAmStart = nullptr;
    CSchnitt* pAmEnde = nullptr;
    GetAnschlussSchnitte(p, pAmStart, pAmEnde);
    CSchnitt* pFern = pStartNah ? pAmEnde : pAmStart;
    if ((sFern != nullptr && IsUeberlappungsSchnitt(sFern)) ||
        (pFern != nullptr && IsUeberlappungsSchnitt(pFern))) {
        return false;
    }
    if (partner != nullptr) {
        *partner = p;
    }
    return true;
}

bool COutlineObject::CanToggleUeberlappung(int16_t cutIndex) {
    if (FindUeberlappungsPartner(cutIndex)) {
        return true;
    }
    CSchnitt* s = GetSchnitt(cutIndex);
    return s != nullptr && IsEinseitigerSchnitt(s) && FindVerkettetenSchnitt(s) != nullptr;
}

bool COutlineObject::ToggleUeberlappung(int16_t cutIndex, int16_t& newIndex) {
    newIndex = 0;
    if (FindUeberlappungsPartner(cutIndex)) {
        return CreateUeberlappung(cutIndex, newIndex);
    }
    CSchnitt* s = GetSchnitt(cutIndex);
    if (s != nullptr && IsEinseitigerSchnitt(s) && FindVerkettetenSchnitt(s) != nullptr) {
        return RemoveUeberlappung(cutIndex);
    }
    return false;
}

bool COutlineObject::CreateUeberlappung(int16_t cutIndex, int16_t& newIndex) {
    newIndex = 0;
    CSchnitt* s = GetSchnitt(cutIndex);
    CSchnitt* p = nullptr;
    if (s == nullptr || !FindUeberlappungsPartner(cutIndex, &p) || p == nullptr) {
        return false;
    }
    const CFloatVect pStart = p->GetStartPoint();
    const CFloatVect pEnde = p->GetEndPoint();
    DreheZumScheitel(s, p);
    // S is the cut whose forward edge follows the partner's return edge most
    // closely along the wedge contour.
    const double l1 = KeilAbstand(s, p);
    const double l2 = KeilAbstand(p, s);
    if (l1 < 0.0 && l2 < 0.0) {
        return false;
    }
    if (l1 < 0.0 || (l2 >= 0.0 && l2 < l1)) {
        std::swap(s, p);
    }
    if (GetKonturOrientierung(Erste(s->GetHinweg()).GetKontur()) == 0) {
        return false;
    }
    CKantenPos rS = Erste(s->GetRueckweg());
    CKantenPos eS = Letzte(s->GetHinweg());
    CKantenPos rP = Erste(p->GetRueckweg());
    CKantenPos eP = Letzte(p->GetHinweg());
    CSFloatVectArray* q = eS.GetKontur();
    CSFloatVectArray* u = rS.GetKontur();
    CSFloatVectArray* v = eP.GetKontur();
    if (eS.LiegtIn(v) || eS.LiegtIn(u) || !rP.LiegtIn(q)) {
        return false;
    }
    const int qLetzter = q->GetSize() - 1;
    const auto gleicherKnoten = [&](int a, int b) {
        return a == b ||
               (q->IsFirstEqualLast() && ((a == 0 && b == qLetzter) || (a == qLetzter && b == 0)));
    };
    // Single-edge cuts only: the node removals for chains of two edges are
    // not carried. Cuts ending at different nodes of the wedge contour get
    // the apex stretch cut first, which needs two distinct neighbours.
    const bool getrennt = !gleicherKnoten(rP.GetIndex() + 1, eS.GetIndex());
    if (s->GetHinweg().GetSize() != 1 || p->GetRueckweg().GetSize() != 1 || (getrennt && u == v)) {
        return false;
    }
    if (IsBereichInUeberlappung(q, int16_t(eS.GetIndex() + 1), int16_t(rP.GetIndex()))) {
        return false;
    }
    // From here the operation runs to its end.
    if (CLagenListe* lq = GetLagenListe(q)) {
        lq->DeleteAll();
    }
    if (getrennt && !BuildUeberlappungsKontur(q, v, u, rS, eS, rP, eP)) {
        BereinigeSchnittFlags();
        UpdateSchnittListe();
        Markiere();
        return false;
    }
    const int bVon = eS.GetIndex() + 1;
    const int bBis = rP.GetIndex();
    CSFloatVectArray b;
    KeilRand(*q, bVon, bBis, b);
    CSchnittLagenUmzug umzug;
    umzug.Erfasse(*this, nullptr, {u, v});
    const int iu = KeilInU(*u, rS.GetIndex(), b);
    int jv = eP.GetIndex() + 1;
    if (u == v && iu < eP.GetIndex()) {
        jv += b.GetSize() - 1;
    }
    KeilInV(*v, jv, b);
    umzug.Setze(*this);
    EntferneKeilKontur(q);
    BereinigeSchnittFlags();
    UpdateSchnittListe();
    newIndex = int16_t(GetSchnittNummer(FindSchnitt(pStart, pEnde)));
    Markiere();
    return true;
}

void COutlineObject::EntferneKeilKontur(CSFloatVectArray* q) {
    const int16_t nummer = GetKonturIndex(q);
    if (nummer == 0) {
        if (m_Nebenkonturen.IsEmpty()) {
            return;
        }
        CSFloatVectArray* letzte = m_Nebenkonturen.RemoveTail();
        m_Aussenkurve.Copy(*letzte);
        delete letzte;
        // The outer contour's list goes with the wedge; the moved contour
        // keeps its curves as the outer contour's list.
        if (m_LagenListen.GetCount() > 1) {
            CLagenListe* alte = m_LagenListen.RemoveAt(0);
            CLagenListe* bewegt = m_LagenListen.RemoveAt(int(m_LagenListen.GetCount()) - 1);
            if (alte != nullptr) {
                alte->DeleteAll();
                delete alte;
            }
            if (bewegt != nullptr) {
                m_LagenListen.AddHead(bewegt);
            }
        }
        return;
    }
    if (nummer > 0) {
        m_Nebenkonturen.RemoveAt(m_Nebenkonturen.Find(q));
        delete q;
        if (CLagenListe* lagen = m_LagenListen.RemoveAt(nummer)) {
            lagen->DeleteAll();
            delete lagen;
        }
    }
}
