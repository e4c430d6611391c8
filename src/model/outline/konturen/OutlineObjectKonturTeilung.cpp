// Deleting a cut reduced to one edge each way is contour surgery: a slit
// inside one contour is cut out and the part beyond it becomes a hole
// (split); a cut two contours share is dissolved and the two become one
// (merge). Both keep the neighbouring cuts' marks, the direction curves and
// the renumbering entries consistent and tidy the nodes the cut inserted.

#include <algorithm>
#include <utility>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/konturen/KnotenAnPos.h"

namespace {

CSpline Neu(const CSFloatVectArray& kontur) {
    CSpline spline;
    spline.Create(kontur, CSpline::OptionClosed, -1, -1);
    return spline;
}

// Two points or fewer, or two equal ones: nothing of an area is left.
bool IstEntartet(const CSFloatVectArray& kontur) {
    // Sizes 0 and 1 count as degenerate, size 2 only when both points coincide; two distinct
    // points do not.
    return kontur.GetSize() <= 1 ||
           (kontur.GetSize() == 2 && CFloatVect(kontur.GetAt(0)) == CFloatVect(kontur.GetAt(1)));
}

// Entries keep their place in the array and their index; only the contour pointer changes. With
// `neu` null they are detached, so that none points at a contour about to be deleted.
void ErsetzeKontur(CPunktPosArray* nummern, const CSFloatVectArray* alt, CSFloatVectArray* neu) {
    if (nummern == nullptr) {
        return;
    }
    for (CPunktPos& p : *nummern) {
        if (p.GetKontur() == alt) {
            p = CPunktPos(neu, p.GetIndex());
        }
    }
}

// The cut edge from node `kante` to the next one on the closed spline.
CSplinePos KantenEnde(const CSpline& spline, int kante) {
    // On a spline of 5 segments edge 4 ends at node 0, not at a node 5, since the closing point is
    // the first one again.
    return CSplinePos(0.0, kante + 1 >= spline.GetSegmentCount() ? 0 : kante + 1);
}

// Whether the cut edge lies in the cap of the list beyond its first curve
// (from its start forward to its end: `amKopf`) or beyond its last curve
// (from its end forward to its start), where no other curve has an end.
bool SpanneEnthaeltKante(CLagenListe& liste, const CSpline& spline, int kante, bool amKopf) {
    if (liste.IsEmpty()) {
        return false;
    }
    CSplinePos s;
    CSplinePos e;
    if (!(amKopf ? liste.GetHead() : liste.GetTail())->GetPositionen(spline, s, e)) {
        return false;
    }
    const CSplinePos x0(0.0, kante);
    const CSplinePos x1 = KantenEnde(spline, kante);
    const CSplinePos von = amKopf ? s : e;
    const CSplinePos bis = amKopf ? e : s;
    return spline.IsPosBetween(x0, von, bis) && spline.IsPosBetween(x1, von, bis);
}

int StoredNummer(const CPunktPosArray* nummern, const CSFloatVectArray* kontur) {
    if (nummern != nullptr) {
        for (const CPunktPos& p : *nummern) {
            if (p.GetKontur() == kontur) {
                return p.GetIndex();
            }
        }
    }
    return -1;
}

}  // namespace

// Needs at least three points and keeps the curve list in step with the node numbers. Deleting
// node 0 of A B C D A first gives B B C D B, and removing node 1 then leaves B C D B, still
// closed.
bool COutlineObject::LoescheKnotenGeschlossen(CSFloatVectArray* contour, int node) {
    if (contour == nullptr || node < 0 || node >= contour->GetSize() || contour->GetSize() < 3) {
        return false;
    }
    CLagenListe* lagen = GetLagenListe(contour);
    const int letzter = contour->GetSize() - 1;
    if ((node == 0 || node == letzter) && contour->IsFirstEqualLast()) {
        // Point 1 takes the place of the seam, then node 1 goes.
        const CSpline alt = Neu(*contour);
        const CSFloatVect eins = contour->GetAt(1);
        contour->ElementAt(0) = eins;
        contour->ElementAt(letzter) = eins;
        // The curves follow the moved seam before the removal. The next spline is then taken from
        // the moved shape, so that ShiftLagenForRemovedPoint starts from matching positions.
        ReanchorLagenForMovedPoint(contour, alt, 0);
        node = 1;
    }
    const CSpline vorher = Neu(*contour);
    contour->RemoveAt(node);
    if (lagen != nullptr) {
        ShiftLagenForRemovedPoint(lagen, vorher, int16_t(node));
    }
    return true;
}

// True means that the node is gone and later indices have moved down; callers correct their own
// index by this. Undoing a corner returns false, because the point stays.
bool COutlineObject::RaeumeKnotenAuf(CSFloatVectArray* contour, int node, bool undoCorner,
                                     bool keepShape) {
    if (contour == nullptr || node < 0 || node >= contour->GetSize()) {
        return false;
    }
    if (IsKnotenBelegt(contour, nullptr, int16_t(node)) ||
        (keepShape && IsFormKnoten(*contour, node))) {
        return false;
    }
    if ((contour->GetAt(node).kind & SchnittMarke::Eingefuegt) != 0) {
        return LoescheKnotenGeschlossen(contour, node);
    }
    if (undoCorner) {
        ClearSchnittEcke(*contour, int16_t(node));
    }
    return false;
}

// Frees the contour, so it must not be called for m_Aussenkurve, which is a member; TrenneKontur
// handles that case itself. A secondary contour takes the curve list of the same index with it,
// which keeps the later pairs aligned.
void COutlineObject::EntferneKonturMitLagen(CSFloatVectArray* contour, CPunktPosArray* renumbering) {
    const int16_t nummer = GetKonturIndex(contour);
    if (nummer > 0) {
        POSITION pos = m_Nebenkonturen.Find(contour);
        m_Nebenkonturen.RemoveAt(pos);
        if (CLagenListe* lagen = m_LagenListen.RemoveAt(nummer)) {
            lagen->DeleteAll();
            delete lagen;
        }
    } else if (POSITION pos = m_Lochkurven.Find(contour)) {
        m_Lochkurven.RemoveAt(pos);
    }
    ErsetzeKontur(renumbering, contour, nullptr);
    delete contour;
}

// Visits the node after the junction, the junction itself and then the node before it. Working
// backwards, a removal normally leaves the indices still to be visited unchanged. A neighbour with
// index 0 is passed over.
void COutlineObject::RaeumeTrennstelleAuf(CSFloatVectArray* contour, int junction) {
    if (contour == nullptr || contour->GetSize() <= 1) {
        return;
    }
    const auto letzter = [contour] { return contour->GetSize() - 1; };
    int a = junction + 1 > letzter() ? 0 : junction + 1;
    if (a != 0 && (contour->GetAt(a).kind & SchnittMarke::Eingefuegt) != 0 &&
        RaeumeKnotenAuf(contour, a, false, false) && a < junction) {
        --junction;
    }
    if (junction > letzter()) {
        junction = letzter();
    }
    RaeumeKnotenAuf(contour, junction, true, false);
    int davor = junction - 1 < 0 ? letzter() : junction - 1;
    if (davor > letzter()) {
        davor = letzter();
    }
    if (davor != 0 && (contour->GetAt(davor).kind & SchnittMarke::Eingefuegt) != 0) {
        RaeumeKnotenAuf(contour, davor, false, false);
    }
}

// On points 0 to 9, where 9 repeats 0, take the cut edges 2 to 3 and back 6 to 7: nodes 2 and 7
// coincide, as do 3 and 6. The hole gets 3, 4, 5 and a copy of 3. The contour keeps 0, 1, 7, 8, 9,
// with node 7 now at index 2.
bool COutlineObject::TrenneKontur(const CKantenPos& a, const CKantenPos& b, bool removeInserted,
                                  CPunktPosArray* renumbering) {
    if (!a.IsValid() || !b.IsValid() || !a.IsReversedEdge(b) || a.GetKontur() != b.GetKontur()) {
        return false;
    }
    if (EntferneSpitze(a, b, removeInserted, renumbering)) {
        return true;
    }
    CSFloatVectArray* c = a.GetKontur();
    const int e = std::min(a.GetIndex(), b.GetIndex());
    const int f = std::max(a.GetIndex(), b.GetIndex());
    // The old shape and its orientation are recorded before the surgery: the curves are carried
    // over by the old node numbers, and the orientation later tells which piece is the outer one.
    const CSpline s = Neu(*c);
    const int16_t orientierung = GetKonturOrientierung(c, &s);
    CLagenListe* lagen = GetLagenListe(c);

    // A 0x2000 stays only where another cut edge still ends.
    if (!HasSchnittEndMarke(*c, int16_t(f))) {
        ClearSchnittEndMarke(*c, int16_t(e + 1));
    }
    if (!HasSchnittEndMarke(*c, int16_t(e))) {
        ClearSchnittEndMarke(*c, int16_t(f + 1));
    }

    auto* h = new CSFloatVectArray();
    for (int i = e + 1; i <= f - 1; ++i) {
        h->Add(c->GetAt(i));
    }
    // With nothing between the two edges `h` stays empty and is removed again at the end as
    // degenerate.
    if (h->GetSize() > 0) {
        h->Add(h->GetAt(0));
    }
    for (int i = 0; i < h->GetSize(); ++i) {
        h->ElementAt(i).kind |= PointKind::Closed;
    }
    h->SetClosed(true);

    c->RemoveAt(e, f - e + 1);
    // Both calls take old node numbers through `s`, although c is already shorter. With edges 2
    // and 6 the range is 2 to 7 and five points are gone. Curves in that range go first, then the
    // remaining ones are re-anchored.
    RemoveLagenInKonturRange(lagen, s, int16_t(e), int16_t(f + 1));
    ReanchorLagenForRemovedPoints(c, s, orientierung, int16_t(e), int16_t(f - e + 1));
    if (e == 0 && c->GetSize() > 0) {
        // With e at 0 the old first point went too. The closing point takes the segment bits of
        // the new first point, so that both agree; its other flags stay.
        CSFloatVect& schluss = c->ElementAtLast();
        schluss.kind = uint16_t((schluss.kind & ~PointKind::SegmentBits) |
                                (c->GetAt(0).kind & PointKind::SegmentBits));
    }

    int trennC = e;
    int trennH = 0;
    const int16_t neu = GetKonturOrientierung(c);
    if (neu != 0 && orientierung != 0 && neu != orientierung) {
        // What stayed in c is the inner piece: c keeps the outer one.
        CSFloatVectArray tausch(*c);
        // The contents change places, not the pointers, because c may be m_Aussenkurve and the
        // renumbering entries refer to it by address. The junction indices swap along. An
        // orientation of 0 before or after the cut leaves the pieces as they are.
        c->Copy(*h);
        h->Copy(tausch);
        trennC = 0;
        trennH = e;
    }
    m_Lochkurven.AddTail(h);
    if (renumbering != nullptr) {
        renumbering->Add(CPunktPos(h, StoredNummer(renumbering, c)));
    }
    if (removeInserted) {
        RaeumeTrennstelleAuf(c, trennC);
        RaeumeTrennstelleAuf(h, trennH);
    }

    if (IstEntartet(*c)) {
        if (c != &m_Aussenkurve) {
            EntferneKonturMitLagen(c, renumbering);
        } else if (!m_Nebenkonturen.IsEmpty()) {
            // m_Aussenkurve is a member and cannot be deleted, so the first secondary contour
            // moves into it. Removing list 0 lets that contour's own list move from index 1 to 0.
            CSFloatVectArray* erste = m_Nebenkonturen.RemoveHead();
            m_Aussenkurve.Copy(*erste);
            if (CLagenListe* alt = m_LagenListen.RemoveAt(0)) {
                alt->DeleteAll();
                delete alt;
            }
            // The old outer contour's entries must be detached before those of `erste` are
            // redirected; the other way round both would be detached.
            ErsetzeKontur(renumbering, &m_Aussenkurve, nullptr);
            ErsetzeKontur(renumbering, erste, &m_Aussenkurve);
            delete erste;
        }
    }
    if (IstEntartet(*h)) {
        EntferneKonturMitLagen(h, renumbering);
    }
    UpdateSchnittListe();
    BereinigeSchnittFlags();
    return true;
}

bool COutlineObject::VereinigeKonturen(CKantenPos a, CKantenPos b, bool removeInserted,
                                       CPunktPosArray* renumbering) {
    if (!a.IsValid() || !b.IsValid() || !a.IsReversedEdge(b) || a.GetKontur() == b.GetKontur()) {
        return false;
    }
    const auto istLoch = [this](const CSFloatVectArray* k) { return GetLochIndex(k) >= 0; };
    if (b.GetKontur() == &m_Aussenkurve || (istLoch(b.GetKontur()) && !istLoch(a.GetKontur()))) {
        std::swap(a, b);
    }
    CSFloatVectArray* m = a.GetKontur();
    CSFloatVectArray* l = b.GetKontur();
    const int i = a.GetIndex();
    const int j = b.GetIndex();
    // Both shapes are recorded before any point changes, because the curve lists are reconciled,
    // and their direction is judged, on the old node numbers.
    const CSpline sm = Neu(*m);
    const CSpline sl = Neu(*l);
    CLagenListe* lm = GetLagenListe(m);
    CLagenListe* ll = GetLagenListe(l);
    AbgleichLagenBeimVereinigen(lm, sm, i, ll, sl, j);

    const int lLetzter = l->GetSize() - 1;
    const uint16_t k = l->GetAt(j + 1 == lLetzter ? 0 : j + 2).kind;
    // The cut edge runs the opposite way on l, so node i of m coincides with node j + 1 of l, and
    // i + 1 with j. A mark on m is cleared unless the matching node of l carries one too.
    if ((l->GetAt(j + 1).kind & SchnittMarke::Start) == 0) {
        ClearSchnittStartMarke(*m, int16_t(i));
    }
    if ((l->GetAt(j).kind & SchnittMarke::Ende) == 0) {
        ClearSchnittEndMarke(*m, int16_t(i + 1));
    }
    const auto setzeArt = [k](CSFloatVect& p) {
        p.kind = uint16_t((p.kind & ~PointKind::SegmentBits) | (k & PointKind::SegmentBits));
    };
    setzeArt(m->ElementAt(i));
    if (i == 0 && m->IsFirstEqualLast() && (m->GetAt(0).kind & PointKind::Closed) != 0) {
        setzeArt(m->ElementAtLast());
    }
    // The closing point is left out of the run below, so its end mark is handed to point 0.
    if ((l->GetAt(lLetzter).kind & SchnittMarke::Ende) != 0 && l->IsFirstEqualLast()) {
        l->ElementAt(0).kind |= SchnittMarke::Ende;
    }

    // l without the two ends of the cut edge and without its closing point.
    CSFloatVectArray lauf;
    // With points 0 to 5, where 5 repeats 0, and j = 2 the run is 4, 0, 1, as nodes 3 and 2
    // already exist in m as i and i + 1. With j = 4 the edge ends at the seam, so point 0 is
    // skipped too and the run is 1, 2, 3.
    for (int n = j + 2; n <= lLetzter - 1; ++n) {
        lauf.Add(l->GetAt(n));
    }
    for (int n = j + 1 == lLetzter ? 1 : 0; n <= j - 1; ++n) {
        lauf.Add(l->GetAt(n));
    }
    m->InsertArrayAt(i + 1, lauf);
    const int r = lauf.GetSize();

    if (lm != nullptr && ll != nullptr) {
        // The merged contour runs along m up to the cut, round l and on
        // along m: m's ladder must open towards the cut at its last curve
        // and l's at its first, so that l's curves continue m's.
        if (SpanneEnthaeltKante(*lm, sm, i, true)) {
            lm->Reverse();
        }
        if (SpanneEnthaeltKante(*ll, sl, j, false)) {
            ll->Reverse();
        }
        // This must follow the insertion, as it reads the segment count from the merged contour,
        // and the reversals, as it appends l's curves behind m's.
        UebernehmeLagenBeimVereinigen(*m, *lm, i, r, *ll, j, lLetzter);
        CleanupLagenListe(lm, Neu(*m), true, nullptr, nullptr);
    }
    ErsetzeKontur(renumbering, l, m);

    // l leaves whichever list holds it before it is deleted: a hole merged
    // into a hole must not stay in the hole list.
    const int16_t lNummer = GetKonturIndex(l);
    CLagenListe* lListe = nullptr;
    if (lNummer > 0) {
        m_Nebenkonturen.RemoveAt(m_Nebenkonturen.Find(l));
        if (HasLagenListen()) {
            lListe = m_LagenListen.RemoveAt(lNummer);
        }
    } else if (POSITION pos = m_Lochkurven.Find(l)) {
        m_Lochkurven.RemoveAt(pos);
    }

    if (removeInserted) {
        // The later junction first, so that the earlier index stays.
        RaeumeVereinigungAuf(m, i + r + 1 > m->GetSize() - 1 ? 0 : i + r + 1);
        RaeumeVereinigungAuf(m, i);
    }
    delete l;
    if (lListe != nullptr) {
        lListe->DeleteAll();
        delete lListe;
    }
    // Tidying may have removed nodes, so the list is checked once more against the final shape.
    if (CLagenListe* liste = GetLagenListe(m)) {
        liste->RemoveInvalid(Neu(*m));
    }
    UpdateSchnittListe();
    BereinigeSchnittFlags();
    return true;
}

// Each call passes `keepShape`, so nodes that form the outline stay. The modulus counts segments,
// not points, so that a neighbour beyond the seam is node 0 and not the closing point.
void COutlineObject::RaeumeVereinigungAuf(CSFloatVectArray* m, int junction) {
    const auto eingefuegt = [m](int n) {
        return n >= 0 && n < m->GetSize() && (m->GetAt(n).kind & SchnittMarke::Eingefuegt) != 0;
    };
    const auto segmente = [m] { return std::max(m->GetSize() - 1, 1); };
    const int danach = (junction + 1) % segmente();
    // Removing node 0 moves the junction down. With 6 points and junction 4 the next node is 5 % 5
    // = 0; once it is gone the junction is at 3.
    if (eingefuegt(danach) && RaeumeKnotenAuf(m, danach, false, true) && danach < junction) {
        --junction;
    }
    if (junction >= m->GetSize()) {
        junction = m->GetSize() - 1;
    }
    if (RaeumeKnotenAuf(m, junction, true, true) && junction > 0) {
        --junction;
    } else {
        junction = (junction - 1 + segmente()) % segmente();
    }
    if (eingefuegt(junction)) {
        RaeumeKnotenAuf(m, junction, false, true);
    }
}

// Renumbers both lists for the merged contour. With i = 1, r = 3, j = 2 and lLetzter = 5, k is 3:
// m's segment 2 becomes 5, and l's segments 3, 4, 0, 1 become 1, 2, 3, 4.
void COutlineObject::UebernehmeLagenBeimVereinigen(const CSFloatVectArray& m, CLagenListe& lm,
                                                   int i, int r, CLagenListe& ll, int j,
                                                   int lLetzter) {
    const int segmente = m.GetSize() - 1;
    const int k = j + 1 > lLetzter - 1 ? 0 : j + 1;
    const auto neuM = [&](int s) { return s > i ? s + r : s; };
    const auto neuL = [&](int s) { return s >= k ? s + i - k : s + lLetzter + i - k; };
    const auto verschiebe = [segmente](CLagenListe& liste, auto abbildung) {
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CLageOutl* lage = liste.GetNext(pos);
            int a = abbildung(lage->GetStartSegment());
            int b = abbildung(lage->GetEndSegment());
            lage->SetStartSegment(int16_t(a >= segmente ? a - segmente : a));
            lage->SetEndSegment(int16_t(b >= segmente ? b - segmente : b));
        }
    };
    verschiebe(lm, neuM);
    verschiebe(ll, neuL);
    lm.InsertCopies(int(lm.GetCount()), ll);
}

namespace {

// The gaps and distances by which the curve lists of two merging contours
// are reconciled at their shared cut edge (x0 to x1).
struct LagenMass {
    // `luecke1` is the distance between the last and the first curve along their starts, `luecke2`
    // the one along their ends.
    double luecke1 = 0.0;
    double luecke2 = 0.0;
    double vorSchnitt = 0.0;
    double nachSchnitt = 0.0;
    // 1 when the cut was measured on the starts' rail, 0 for the ends' rail; it selects which gap
    // is compared later.
    int seite = 0;
};

// A missing or empty list measures as all zeros. Otherwise the code walks the contour in the order
// last start, first start, first end, last end.
LagenMass MesseLagen(CLagenListe* liste, const CSpline& spline, CSplinePos x0, CSplinePos x1) {
    LagenMass mass;
    if (liste == nullptr || liste->IsEmpty()) {
        return mass;
    }
    CSplinePos fs;
    CSplinePos fe;
    CSplinePos ls;
    CSplinePos le;
    liste->GetHead()->GetPositionen(spline, fs, fe);
    liste->GetTail()->GetPositionen(spline, ls, le);
    const auto zwischen = [&spline](CSplinePos x, CSplinePos u, CSplinePos v) {
        return spline.IsPosBetween(x, u, v);
    };
    const auto abstand = [&spline](CSplinePos u, CSplinePos v) {
        return spline.GetDistanceBetweenPos(u, v, 1);
    };
    if (!(zwischen(x0, ls, fs) || zwischen(x1, ls, fs)) ||
        !(zwischen(x0, fe, le) || zwischen(x1, fe, le))) {
        mass.luecke1 = abstand(ls, fs);
        mass.luecke2 = abstand(fe, le);
    }
    // A cut lying wholly in a cap is measured across both rails: beyond the first curve from the
    // last start to the cut and on to the last end, beyond the last curve from the first end to
    // the cut and on to the first start.
    const bool inF = zwischen(x0, fs, fe) && zwischen(x1, fs, fe);
    const bool inL = zwischen(x0, le, ls) && zwischen(x1, le, ls);
    if (zwischen(x0, ls, fs) || inF) {
        mass.vorSchnitt = abstand(ls, x0);
        mass.seite = 1;
    } else if (zwischen(x0, fe, le) || inL) {
        mass.vorSchnitt = abstand(fe, x0);
        mass.seite = 0;
    }
    if (zwischen(x1, ls, fs) || inL) {
        mass.nachSchnitt = abstand(x1, fs);
        mass.seite = 1;
    } else if (zwischen(x1, fe, le) || inF) {
        mass.nachSchnitt = abstand(x1, le);
        mass.seite = 0;
    }
    return mass;
}

// Deletes every curve with an end outside the stretch from x1 round to x0
// (an end on the cut edge); all of them with `alle`.
void LoescheLagen(CLagenListe* liste, const CSpline& spline, CSplinePos x0, CSplinePos x1,
                  bool alle) {
    if (liste == nullptr) {
        return;
    }
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CLageOutl* lage = liste->GetNext(pos);
        CSplinePos a;
        CSplinePos b;
        const bool gueltig = lage->GetPositionen(spline, a, b);
        if (alle || !gueltig || !spline.IsPosBetween(a, x1, x0) || !spline.IsPosBetween(b, x1, x0)) {
            liste->RemoveAt(hier);
            delete lage;
        }
    }
}

// A list of more than one curve keeps only the curves on one side of the
// cut end x: those before it (`davor`) or those after it, judged on the rail
// that x lies on, the starts' or the ends'.
void TrimmeAmSchnittende(CLagenListe* liste, const CSpline& spline, CSplinePos x, bool davor) {
    if (liste == nullptr || liste->GetCount() <= 1) {
        return;
    }
    CSplinePos fs;
    CSplinePos fe;
    CSplinePos ls;
    CSplinePos le;
    if (!liste->GetHead()->GetPositionen(spline, fs, fe) ||
        !liste->GetTail()->GetPositionen(spline, ls, le)) {
        return;
    }
    // The cap next to the rail counts with the starts: for `davor` the stretch runs from the last
    // start to the first end, otherwise from the last end to the first start.
    const bool aufStarts =
        davor ? spline.IsPosBetween(x, ls, fe) : spline.IsPosBetween(x, le, fs);
    for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CLageOutl* lage = liste->GetNext(pos);
        CSplinePos a;
        CSplinePos b;
        bool bleibt = lage->GetPositionen(spline, a, b);
        if (bleibt && aufStarts) {
            bleibt = davor ? spline.IsPosBetween(a, ls, x) : spline.IsPosBetween(a, x, fs);
        } else if (bleibt) {
            bleibt = davor ? spline.IsPosBetween(b, fe, x) : spline.IsPosBetween(b, x, le);
        }
        if (!bleibt) {
            liste->RemoveAt(hier);
            delete lage;
        }
    }
}

}  // namespace

void COutlineObject::AbgleichLagenBeimVereinigen(CLagenListe* survivor, const CSpline& survivorSpline,
                                                 int i, CLagenListe* absorbed,
                                                 const CSpline& absorbedSpline, int j) {
    const CSplinePos a0(0.0, i);
    const CSplinePos a1 = KantenEnde(survivorSpline, i);
    const CSplinePos b0(0.0, j);
    const CSplinePos b1 = KantenEnde(absorbedSpline, j);
    // Measured before the deletion, which may take away the first or last curve and so change the
    // distances.
    const LagenMass m = MesseLagen(survivor, survivorSpline, a0, a1);
    const LagenMass l = MesseLagen(absorbed, absorbedSpline, b0, b1);
    LoescheLagen(survivor, survivorSpline, a0, a1, false);
    LoescheLagen(absorbed, absorbedSpline, b0, b1, false);
    const double u = std::max({m.luecke1, m.luecke2, l.luecke1, l.luecke2});
    // Survivor node i coincides with absorbed node j + 1, so v is the way across that junction and
    // w the way across the other one.
    const double v = m.vorSchnitt + l.nachSchnitt;
    const double w = l.vorSchnitt + m.nachSchnitt;
    const double x = std::max(v, w);
    const double g = m.seite == 1 ? m.luecke1 : m.luecke2;
    const double h = l.seite == 1 ? l.luecke1 : l.luecke2;
    if (u == 0.0 && x == 0.0) {
        LoescheLagen(survivor, survivorSpline, a0, a1, true);
        LoescheLagen(absorbed, absorbedSpline, b0, b1, true);
    } else if (g > x || h > x) {
        // With v = 9, w = 6 and g = 10 a gap exceeds both ways, so only one list survives, the one
        // with the wider mean gap: 10 and 12 (mean 11) beat 8 and 6 (mean 7). On a tie the
        // survivor's curves go.
        if ((m.luecke1 + m.luecke2) / 2.0 > (l.luecke1 + l.luecke2) / 2.0) {
            LoescheLagen(absorbed, absorbedSpline, b0, b1, true);
        } else {
            LoescheLagen(survivor, survivorSpline, a0, a1, true);
        }
    } else if (v > w) {
        // The curves along the longer way stay: the survivor's before the cut and the absorbed
        // contour's after it. Equal ways take the other branch.
        TrimmeAmSchnittende(survivor, survivorSpline, a0, true);
        TrimmeAmSchnittende(absorbed, absorbedSpline, b1, false);
    } else {
        TrimmeAmSchnittende(survivor, survivorSpline, a1, false);
        TrimmeAmSchnittende(absorbed, absorbedSpline, b0, true);
    }
}
