// Dissolving an overlap area of the complex fill: the loop that the two
// chained one-sided cuts added to the contour is cut out again, so that the
// contour runs straight from the apex to the far point; what is left is a
// two-sided cut between the two.

#include <algorithm>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/konturen/KnotenAnPos.h"

namespace {

// Builds a closed spline from the present points. Callers take one before they remove nodes,
// because positions given on the old contour can only be read with the old geometry.
CSpline Neu(const CSFloatVectArray& kontur) {
    CSpline spline;
    spline.Create(kontur, CSpline::OptionClosed, -1, -1);
    return spline;
}

// Leaves the comparison to CPunktPos instead of comparing plain indices; the const_cast is there
// because CPunktPos takes a mutable contour pointer.
bool GleicherKnoten(const CSFloatVectArray& kontur, int a, int b) {
    return CPunktPos(const_cast<CSFloatVectArray*>(&kontur), a).Matches(&kontur, b);
}

// The node of the contour at the point, walking from `start` in steps of
// `schritt` until `halt`, wrapping; -1 when none.
int SucheKnoten(const CSFloatVectArray& kontur, CFloatVect punkt, int start, int schritt, int halt) {
    const int n = kontur.GetSize();
    if (n == 0) {
        return -1;
    }
    // Brings any start into 0 to n - 1, negative ones too: with n = 5, a start of -1 becomes 4.
    int k = ((start % n) + n) % n;
    // The halt node itself is not tested, and n steps at most keep the walk finite when halt is
    // never met.
    for (int z = 0; z < n && k != halt; ++z) {
        if (CFloatVect(kontur.GetAt(k)) == punkt) {
            return k;
        }
        k = ((k + schritt) % n + n) % n;
    }
    return -1;
}

}  // namespace

// Finds the neighbour chained to the cut, removes the loop between apex and far node, carries
// positions and curves over, then rebuilds the cut list and looks the remaining cut up by its end
// points. On early returns the cut argument stays as it was; after the loop is removed it holds
// the two-sided cut starting at the apex, or null. The contour may therefore have changed even
// though the result is false, which is what changed reports.
bool COutlineObject::AufloesenUeberlappung(CSchnitt*& cut, bool tidy, CSPArray* positions,
                                           uint16_t* flagWord, bool* noCut, bool* changed) {
    if (flagWord != nullptr) {
        *flagWord = 0;
    }
    if (changed != nullptr) {
        *changed = false;
    }
    const auto keinSchnitt = [noCut](bool v) {
        if (noCut != nullptr) {
            *noCut = v;
        }
    };
    // Only an unsuitable argument (null, empty or with a return side) reports noCut as false; the
    // later failures leave it true.
    if (cut == nullptr || !cut->GetRueckweg().IsEmpty() || cut->IsEmpty()) {
        keinSchnitt(false);
        return false;
    }
    keinSchnitt(true);
    if (cut->GetHinweg().GetSize() != 1) {
        return false;
    }
    const CKantenPos kante = cut->GetHinweg().ElementAt(0);
    if (!kante.IsValid()) {
        return false;
    }
    CSFloatVectArray* k = kante.GetKontur();
    const int i = kante.GetIndex();
    const CFloatVect p0 = kante.GetStart();
    const CFloatVect p1 = kante.GetEnd();
    // Taken before any node goes; the curves' old positions are read from it further down.
    const CSpline alt = Neu(*k);

    // A one-sided cut ending at p0 makes p0 the apex. Only when there is none is p1 tried, where
    // the neighbour has to start.
    CSchnitt* nachbar = FindEinseitigenSchnittAt(p0, false);
    const bool scheitelP0 = nachbar != nullptr;
    if (!scheitelP0) {
        nachbar = FindEinseitigenSchnittAt(p1, true);
    }
    if (p0 == p1 || nachbar == nullptr) {
        return false;
    }
    const CFloatVect scheitel = scheitelP0 ? p0 : p1;
    // The far point is the neighbour's other end: its start when it ends at the apex, otherwise
    // its end.
    const CFloatVect fernPunkt = scheitelP0 ? nachbar->GetStartPoint() : nachbar->GetEndPoint();
    const CKantenPos nKante = nachbar->GetHinweg().ElementAt(0);
    int f = -1;
    if (!FindUeberlappungsEndpunkt(cut, nachbar, f)) {
        return false;
    }
    // The far point reached at N's own edge is no far node.
    if (nKante.LiegtIn(k) &&
        GleicherKnoten(*k, f, scheitelP0 ? nKante.GetIndex() : nKante.GetIndex() + 1)) {
        return false;
    }

    if (flagWord != nullptr) {
        *flagWord = k->GetAt(f).kind;
    }
    // The far node now closes the remaining cut, so it gets the end mark if the apex is the cut's
    // start, and the start mark otherwise. The opposite mark goes unless another cut still sits at
    // the node.
    if (scheitelP0) {
        SetSchnittEndMarke(*k, int16_t(f));
        if (!IsSchnittAnPos(k, CSplinePos(0.0, f), false)) {
            ClearSchnittStartMarke(*k, int16_t(f));
        }
    } else {
        SetSchnittStartMarke(*k, int16_t(f));
        if (!IsSchnittAnPos(k, CSplinePos(0.0, f), false)) {
            ClearSchnittEndMarke(*k, int16_t(f));
        }
    }
    CSFloatVectArray* nk = nKante.GetKontur();
    const CFloatVect anderesEnde = scheitelP0 ? p1 : p0;
    // Looks in the neighbour's contour for the node at the cut's other end, walking away from the
    // neighbour's edge: backwards from the node before it, or forwards from the node after it. The
    // result may be -1, so g is tested before each use.
    int g = scheitelP0 ? SucheKnoten(*nk, anderesEnde, nKante.GetIndex() - 1, -1, nKante.GetIndex())
                       : SucheKnoten(*nk, anderesEnde, nKante.GetIndex() + 2, 1, nKante.GetIndex());
    if (g >= 0 && !IsSchnittAnPos(nk, CSplinePos(0.0, g), false)) {
        nk->ElementAt(g).kind = uint16_t(nk->GetAt(g).kind & ~SchnittMarke::Kante);
    }

    const int a = scheitelP0 ? i : i + 1;
    if (changed != nullptr) {
        *changed = true;
    }
    // From here the loop is cut out and the dissolution runs to its end.
    const int x = scheitelP0 ? a : f;
    const int y = scheitelP0 ? f : a;
    const int letzter = k->GetSize() - 1;
    int entfernt = 0;
    int vorne = 0;
    if (x < y) {
        // With x = 2 and y = 6, nodes 3 to 5 go (entfernt = 3) and the old node 6 becomes node 3.
        entfernt = y - x - 1;
        k->RemoveAt(x + 1, entfernt);
    } else {
        // With ten points, x = 7 and y = 2, nodes 8 and 9 go here and 0 and 1 below; old node 2
        // becomes 0 and a copy of it closes the contour. With y = 0 the last point is kept, as it
        // already closes the contour.
        const int hinten = y == 0 ? letzter - x - 1 : letzter - x;
        k->RemoveAt(x + 1, hinten);
        entfernt = hinten;
        if (y != 0) {
            k->RemoveAt(0, y);
            vorne = y;
            k->Add(k->GetAt(0));
        }
        k->SetClosed(true);
    }
    const auto neuerIndex = [&](int n) {
        if (x < y) {
            return n > x ? n - entfernt : n;
        }
        return n - vorne;
    };
    // The caller's positions lie in the neighbour's contour, so they shift only if that is the
    // contour just cut.
    if (nKante.LiegtIn(k)) {
        if (positions != nullptr) {
            for (int n = 0; n < positions->GetSize(); ++n) {
                CSplinePos& p = positions->ElementAt(n);
                if (p.segment >= y) {
                    p.segment = int16_t(x < y ? p.segment - entfernt : p.segment - vorne);
                }
            }
        }
        if (g > x || (x >= y && g >= y)) {
            g = neuerIndex(g);
        }
    }
    const int fNeu = neuerIndex(f);
    const int aNeu = neuerIndex(a);
    if (!scheitelP0) {
        SetGeraderPunkt(*k, int16_t(fNeu));
    }
    SetSchnittEcke(*k, int16_t(fNeu));

    const CSpline neu = Neu(*k);
    UebertrageLagenNachSchleife(k, alt, neu, x, y, std::min(aNeu, fNeu), entfernt + vorne);

    if (tidy && g >= 0 && g < nk->GetSize()) {
        const int segmente = std::max(nk->GetSize() - 1, 1);
        for (int n : {(g + 1) % segmente, g}) {
            if (n >= nk->GetSize()) {
                continue;
            }
            // Only a node that was inserted, carries no cut and does not shape the contour may be
            // deleted; any other just loses its corner mark.
            const bool frei = (nk->GetAt(n).kind & SchnittMarke::Eingefuegt) != 0 &&
                              !IsKnotenBelegt(nk, nullptr, int16_t(n)) && !IsFormKnoten(*nk, n);
            if (!frei) {
                ClearSchnittEcke(*nk, int16_t(n));
                continue;
            }
            const CSpline vorher = Neu(*nk);
            const int weg = (n == 0 || n == nk->GetSize() - 1) && nk->IsFirstEqualLast() ? 1 : n;
            if (LoescheKnotenGeschlossen(nk, n) && positions != nullptr && nKante.LiegtIn(k)) {
                for (int z = 0; z < positions->GetSize(); ++z) {
                    KorrigierePosNachLoeschen(positions->ElementAt(z), int16_t(weg), vorher);
                }
            }
            if (weg <= g && g > 0) {
                --g;
            }
        }
    }
    // k and nk can be the same contour; the spline is built anew each time so that the curves are
    // checked against the present points.
    for (CSFloatVectArray* kontur : {k, nk}) {
        if (CLagenListe* lagen = GetLagenListe(kontur)) {
            lagen->RemoveInvalid(Neu(*kontur));
        }
    }
    // The flags are tidied before the rebuild because the list is built from them. The lookup
    // after it uses the copied end points, not the old cut records.
    BereinigeSchnittFlags();
    UpdateSchnittListe();
    CSchnitt* ergebnis = FindSchnitt(scheitel, fernPunkt);
    // The cut may be found running the other way; swapping its sides makes it start at the apex.
    if (ergebnis != nullptr && ergebnis->GetStartPoint() != scheitel) {
        ergebnis->SwapSides();
    }
    if (IsEinseitigerSchnitt(ergebnis)) {
        ergebnis = nullptr;
    }
    cut = ergebnis;
    keinSchnitt(ergebnis == nullptr);
    return ergebnis != nullptr;
}

// Reads each curve's ends on the old spline, tests them against the loop from x to y and writes
// them back on the new one.
void COutlineObject::UebertrageLagenNachSchleife(CSFloatVectArray* contour, const CSpline& alt,
                                                 const CSpline& neu, int x, int y, int kante,
                                                 int entfernt) {
    CLagenListe* lagen = GetLagenListe(contour);
    if (lagen == nullptr) {
        return;
    }
    const CSplinePos von(0.0, x);
    const CSplinePos bis(0.0, y);
    const CFloatVect kantenStart = neu.GetPointAtPos(CSplinePos(0.0, kante));
    const CFloatVect kantenEnde = neu.GetPointAtPos(CSplinePos(neu.GetSegmentLength(kante), kante));
    const auto dahinter = [&](CSplinePos& p) {
        if (x < y ? p.segment >= y : p.segment >= y && p.segment < x) {
            p.segment = int16_t(std::max(p.segment - entfernt, 0));
        }
    };
    for (POSITION pos = lagen->GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on before the entry is removed, so the loop can go on after RemoveAt.
        // The list holds pointers, hence the separate delete.
        const POSITION hier = pos;
        CLageOutl* lage = lagen->GetNext(pos);
        CSplinePos s;
        CSplinePos e;
        if (!lage->GetPositionen(alt, s, e)) {
            continue;
        }
        const bool sInnen = alt.IsPosBetween(s, von, bis);
        const bool eInnen = alt.IsPosBetween(e, von, bis);
        if (sInnen && eInnen) {
            lagen->RemoveAt(hier);
            delete lage;
            continue;
        }
        // Both points are read from the old spline before s or e is changed to a position on the
        // new one.
        const CFloatVect ps = alt.GetPointAtPos(s);
        const CFloatVect pe = alt.GetPointAtPos(e);
        const CFloatLine sehne(ps, pe);
        bool getroffen = false;
        if ((sInnen || eInnen) && sehne.IntersectsSegment(kantenStart, kantenEnde)) {
            const CFloatVect kreuz = sehne.IntersectLines(kantenStart, kantenEnde, &getroffen);
            const double laenge = (kantenEnde - kantenStart).GetLength();
            if (getroffen && laenge > 0.0) {
                // The crossing's share of the straight edge is scaled to the segment's length: 3
                // along an edge of 10 gives 0.3 of that length. The test for a positive length
                // guards the division.
                const CSplinePos aufKante(
                    neu.GetSegmentLength(kante) * (kreuz - kantenStart).GetLength() / laenge, kante);
                if (sInnen) {
                    s = aufKante;
                    dahinter(e);
                } else {
                    e = aufKante;
                    dahinter(s);
                }
            }
        }
        if (!getroffen) {
            dahinter(s);
            dahinter(e);
        }
        lage->SetPositionen(neu, s, e);
    }
}

// Dissolves the partner's loop, then inserts a cut at the apex and far node in this cut's own
// contour. The result is that of the insertion, while changed stays true once the loop has been
// cut out, even if a later step fails.
bool COutlineObject::RemoveUeberlappung(int16_t cutIndex, bool* changed) {
    if (changed != nullptr) {
        *changed = false;
    }
    CSchnitt* c = GetSchnitt(cutIndex);
    CSchnitt* n = FindVerkettetenSchnitt(c);
    if (c == nullptr || n == nullptr || c->IsEmpty()) {
        return false;
    }
    const CKantenPos kante = c->GetHinweg().ElementAt(0);
    CSFloatVectArray* k = kante.GetKontur();
    const int16_t nummer = GetKonturIndex(k);
    int a = kante.GetIndex();
    // The apex is where one cut ends and the other starts: node i of edge i if this cut starts
    // there, node i + 1 if it ends there.
    if (c->GetStartPoint() == n->GetEndPoint()) {
        a = kante.GetIndex();
    } else if (c->GetEndPoint() == n->GetStartPoint()) {
        a = kante.GetIndex() + 1;
    }
    // The apex at the closing point of a closed contour is its node 0: the
    // closing index names no segment start.
    if (a == k->GetSize() - 1 && k->IsFirstEqualLast()) {
        a = 0;
    }
    int f = -1;
    if (!FindUeberlappungsEndpunkt(c, n, f)) {
        return false;
    }
    // Apex first, far node second; the call below corrects both as nodes disappear, and the
    // insertion reads them in this order.
    CSPArray positionen;
    positionen.Add(CSplinePos(0.0, a));
    positionen.Add(CSplinePos(0.0, f));
    bool geaendert = false;
    CSchnitt* nachbar = n;
    // The partner is the cut being dissolved, so this cut is its neighbour inside the call. The
    // local pointer is overwritten with the resulting cut.
    const bool ok = AufloesenUeberlappung(nachbar, true, &positionen, nullptr, nullptr, &geaendert);
    // Once the loop is cut out the contours have changed, whatever follows.
    if (geaendert) {
        Markiere();
        if (changed != nullptr) {
            *changed = true;
        }
    }
    if (!ok) {
        return false;
    }
    int16_t neu = -1;
    return SchnittEinfuegen(nummer, positionen.GetAt(0), positionen.GetAt(1), neu);
}
