// The ends of the centre line: the choice of the longest end-to-end path, the
// dropping of spurs, the cut of both ends back to a clean cut across the
// figure, and the operations that move an end further or measure its fork.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/mittellinie/MittelLinie.h"

namespace {

// The spur factor: a branch is dropped when what lies beside it is deeper
// than its length divided by this; it eases from 3 towards 1 pass by pass.
constexpr double kStartFaktor = 3.0;
// The trimming stops once its count of passes exceeds this, so the fifth pass that drops both
// sides ends it. The factors in use until then are 3, 2, 1.5, 1.25 and 1.125.
constexpr int kMaxDurchgaenge = 4;
// Bounds the trimming attempts by the number of branches in the two full paths: 3 and 2 branches
// allow 50 attempts before the loop gives up.
constexpr int kVersucheJeZweig = 10;
// A tree point within this of the cut's own point lies on it.
constexpr double kSehnenNaehe = 1.0;
// Share of the chord length that widens the tolerance on long chords: a chord of 100 gives 2,
// while one of 30 gives 0.6 and falls back to kSehnenNaehe.
constexpr double kSehnenAnteil = 0.02;
// Points within this of the cut line count as on it.
constexpr double kEinseitigNaehe = 1.0;
// Extrema of the height over the cut: factor of the search; a valley deeper
// than this share of the distance between its two lobe tips separates them.
constexpr double kExtremFaktor = 1.05;
constexpr double kLappenAnteil = 0.1;
// A fork whose deeper child is this many times the other is no fork to end at.
constexpr double kGabelDominanz = 3.0;

bool Enthaelt(const CMittelLinienPfad& pfad, const CMittelLinienZweig* z) {
    return std::find(pfad.begin(), pfad.end(), z) != pfad.end();
}

}  // namespace

// The members one side's end operations work on.
struct CMittelLinie::EndSeite {
    // The fields are references, so an EndSeite passed by value still changes the members of the
    // CMittelLinie it was built from.
    CMittelLinienPfad& pfad;
    CMittelLinienEnde& ende;
    CMittelLinienPfad& anderer;
    // Branches that have already served as this side's end; the list lives in the CMittelLinie and
    // so carries over from one EndeWeiter call to the next.
    CMittelLinienPfad& bisherige;
};

// Follows the longest path down from the root and looks for the fork whose best side branch
// exceeds the way back to the root by the largest margin. Two branches meeting at such a fork give
// a longer path than one that runs on to the root. Without such a fork seite stays null, nachGabel
// is the root and laenge is 0. The root must not be null.
void CMittelLinie::SucheAbzweig(CMittelLinienZweig* wurzel, CMittelLinienZweig*& nachGabel,
                                CMittelLinienZweig*& seite, double& laenge) {
    CMittelLinienPfad pfad;
    wurzel->GetLaengsterPfad(pfad);
    nachGabel = wurzel;
    seite = nullptr;
    laenge = 0.0;
    double bestSeite = 0.0;
    double c = 0.0;
    for (size_t i = 0; i + 1 < pfad.size(); ++i) {
        double sd = 0.0;
        CMittelLinienZweig* t = pfad[i]->GetLaengstesKindAusser(pfad[i + 1], sd);
        c += pfad[i]->GetLaenge();
        // Rearranged, this asks whether sd - c beats the best margin so far, bestSeite - laenge. A
        // side branch of 8 at distance 5 wins with margin 3; a later one of 11 at distance 9 has
        // margin 2, and 9 + 8 - 5 = 12 is not below 11, so the first stays.
        if (c + bestSeite - laenge < sd) {
            nachGabel = pfad[i + 1];
            seite = t;
            laenge = c;
            bestSeite = sd;
        }
    }
}

// Compares three candidates for the longest path: both ends in tree A, both in tree B, or one in
// each tree through the two roots. h receives the depth that a path inside one tree leaves beside
// it at its fork, which KuerzeSeite later weighs against each side. The result is false when no
// candidate has a length above 0.
bool CMittelLinie::WaehleEndZweige(CMittelLinienZweig*& erster, CMittelLinienZweig*& zweiter,
                                   double& h) const {
    CMittelLinienZweig* fa = nullptr;
    CMittelLinienZweig* sa = nullptr;
    CMittelLinienZweig* fb = nullptr;
    CMittelLinienZweig* sb = nullptr;
    double la = 0.0;
    double lb = 0.0;
    SucheAbzweig(m_WurzelA.get(), fa, sa, la);
    SucheAbzweig(m_WurzelB.get(), fb, sb, lb);
    const double b = fa != nullptr ? fa->GetTiefe() : 0.0;
    const double c = fb != nullptr ? fb->GetTiefe() : 0.0;
    erster = nullptr;
    zweiter = nullptr;
    double f = 0.0;
    h = 0.0;
    if (fa != nullptr && sa != nullptr) {
        // With la = 5, b = 10, a side branch of 8, lb = 0 and c = 2, the path inside A measures 18
        // and the one through the roots 17, so A's fork is taken and h is 0 + 5 + 2 = 7. With c =
        // 4 the roots win with 19.
        erster = fa;
        zweiter = sa;
        f = sa->GetTiefe() + b;
        h = lb + la + c;
    }
    if (fb != nullptr && sb != nullptr && c + sb->GetTiefe() > f) {
        erster = fb;
        zweiter = sb;
        f = c + sb->GetTiefe();
        h = b + lb + la;
    }
    // la + b is the full depth of tree A and lb + c that of tree B. The comparison is strict, so
    // on a tie the pair inside one tree stays.
    if (b + c + lb + la > f) {
        erster = m_WurzelA.get();
        zweiter = m_WurzelB.get();
        h = 0.0;
    }
    return erster != nullptr && zweiter != nullptr;
}

// Trims working copies of the two paths and tests the cut at both resulting ends; m_PfadA and
// m_PfadB themselves stay complete. When a cut fails, the next attempt starts again from the full
// paths with a stop branch that keeps the end further out. False is returned only on cancellation,
// and the ends are then not completed.
bool CMittelLinie::EndenBeschneiden(double h) {
    CMittelLinienPfad wa = m_PfadA;
    CMittelLinienPfad wb = m_PfadB;
    double k = kStartFaktor;
    int durchgaenge = 0;
    int versuche = 1;
    const CMittelLinienZweig* stoppA = nullptr;
    const CMittelLinienZweig* stoppB = nullptr;
    bool okA = false;
    bool okB = false;
    // When this first trimming removes nothing, no cut is tested, and each side with a path gets
    // its last branch with uncut points as its end.
    bool weiter = KuerzeEnden(wa, wb, nullptr, nullptr, h, k);
    while (weiter) {
        if (wa.empty() && wb.empty()) {
            ++durchgaenge;
            // Both sides were dropped entirely, so the factor was too strict. Its distance from 1
            // is halved, 3 to 2 and then to 1.5, which lets shorter branches survive the next
            // attempt.
            k = (k - 1.0) * 0.5 + 1.0;
        } else {
            okA = true;
            okB = true;
            if (!EndePruefen(wa, wb, m_EndeA)) {
                // The branch whose cut failed becomes the stop. KuerzeSeite does not drop the
                // branch lying just outside a stop, so the next end for this side lies at least
                // one branch further out. With wa empty the end was tried on the head of wb, hence
                // the other choice.
                stoppA = !wa.empty() ? wa.back() : (!wb.empty() ? wb.front() : nullptr);
                okA = false;
            }
            if (!EndePruefen(wb, wa, m_EndeB)) {
                stoppB = !wb.empty() ? wb.back() : (!wa.empty() ? wa.front() : nullptr);
                okB = false;
            }
            if (IstMittelLinieAbgebrochen()) {
                return false;
            }
            if (int(m_PfadA.size() + m_PfadB.size()) * kVersucheJeZweig < versuche) {
                break;
            }
        }
        if ((okA && okB) || durchgaenge > kMaxDurchgaenge) {
            break;
        }
        ++versuche;
        // Each attempt begins with the full paths again, because a smaller factor or a new stop
        // must be able to keep branches that the last attempt dropped.
        wa = m_PfadA;
        wb = m_PfadB;
        weiter = KuerzeEnden(wa, wb, stoppA, stoppB, h, k);
    }
    if (!okA && !m_PfadA.empty()) {
        // No cut held for this side, so its end is the last branch of the full path with its
        // points uncut.
        m_EndeA.Setzen(m_PfadA.back(), m_PfadA.back()->Punkte());
    }
    if (!okB && !m_PfadB.empty()) {
        m_EndeB.Setzen(m_PfadB.back(), m_PfadB.back()->Punkte());
    }
    // Both ends on one branch: the line is that branch cut at both ends.
    if (m_EndeA.Zweig != nullptr && m_EndeA.Zweig == m_EndeB.Zweig) {
        CMittelLinienZweig* z = m_EndeA.Zweig;
        if (Enthaelt(m_PfadA, z)) {
            // The points of m_EndeA are already cut at the far end; cutting the same list at its
            // start as well yields one piece with both cuts, which then serves as both ends. If
            // that second cut fails, both ends are emptied.
            if (EndeGueltig(m_EndeA.Punkte, true, z)) {
                m_EndeB.Setzen(m_EndeA);
            } else {
                m_EndeA.Leeren();
                m_EndeB.Leeren();
            }
        } else if (Enthaelt(m_PfadB, z)) {
            // The mirror case: the branch belongs to side B, so m_EndeB holds the far cut and
            // receives the one at the start.
            if (EndeGueltig(m_EndeB.Punkte, true, z)) {
                m_EndeA.Setzen(m_EndeB);
            } else {
                m_EndeA.Leeren();
                m_EndeB.Leeren();
            }
        }
    }
    return true;
}

bool CMittelLinie::KuerzeEnden(CMittelLinienPfad& wa, CMittelLinienPfad& wb,
                               const CMittelLinienZweig* sa, const CMittelLinienZweig* sb, double h,
                               double k) const {
    // The fork at which both sides begin when they lie in one tree; null when side A is empty or
    // starts at a root. It is taken before the trimming, since the first pass may move or clear
    // the heads.
    const CMittelLinienZweig* mitte = !wa.empty() ? wa.front()->Vater() : nullptr;
    double laenge = 0.0;
    bool entfernt = false;
    // Side A goes first and may shorten or clear wb, so the pass for B works on what A's pass
    // left.
    KuerzeSeite(wa, wb, sa, mitte, h, k, laenge, entfernt);
    KuerzeSeite(wb, wa, sb, mitte, h, k, laenge, entfernt);
    return entfernt;
}

// Walks from the outer end of eigen inwards and on into andere, adding up the length passed so
// far. At each fork that length is weighed against k times the larger of the deepest other branch
// and the contour distance there; if it is too short, everything passed so far is dropped. The
// stop branch ends the walk before a cut is made at it.
void CMittelLinie::KuerzeSeite(CMittelLinienPfad& eigen, CMittelLinienPfad& andere,
                               const CMittelLinienZweig* stopp, const CMittelLinienZweig* mitte,
                               double h, double k, double& laenge, bool& entfernt) const {
    bool fertig = false;
    double j = 0.0;
    if (!eigen.empty()) {
        // From the tail inwards: a branch is a spur when what forks off
        // before it is deeper than its length over k.
        CMittelLinienZweig* m = eigen.back();
        // The first point of a branch is the fork it grew from, so this is the contour distance at
        // the fork checked next. It must be read before m moves on to the inner branch.
        double d = m->KonturAbstand(m->ErsterPunkt());
        laenge = m->GetLaenge();
        for (size_t i = eigen.size() - 1; i > 0; --i) {
            CMittelLinienZweig* vorher = eigen[i];
            m = eigen[i - 1];
            m->GetLaengstesKindAusser(vorher, j);
            j = std::max(j, d);
            // The test comes before the cut, so the stop branch and the one just outside it both
            // stay in the path.
            if (m == stopp) {
                fertig = true;
                break;
            }
            // With k = 3, a tail of length 10 and 4 as the larger measure at the fork, 12 exceeds
            // 10 and the tail goes; a tail of 15 stays. Since laenge counts the whole stretch from
            // the tail, a fork further in can still drop branches that an outer fork let pass.
            if (k * j > laenge) {
                eigen.resize(i);
                entfernt = true;
            }
            d = m->KonturAbstand(m->ErsterPunkt());
            laenge += m->GetLaenge();
        }
        CMittelLinienZweig* kopf = eigen.front();
        CMittelLinienZweig* q = kopf->Vater();
        if (!fertig && kopf != stopp && q != nullptr) {
            // Both sides meet at this fork, so three things can outweigh this side: the rest of
            // the tree measured by h, another child of the fork, or neither. The other side's head
            // is left out of the comparison because it is the continuation of the line.
            if (q == mitte) {
                if (!andere.empty() && andere.front() == stopp) {
                    // The next branch inwards is the stop, so this side must stay whole and the
                    // walk ends here.
                    fertig = true;
                } else if (k * h > laenge) {
                    eigen.clear();
                    entfernt = true;
                } else {
                    q->GetLaengstesKindAusser2(kopf, andere.empty() ? nullptr : andere.front(), j);
                    if (k * j > laenge) {
                        eigen.clear();
                        entfernt = true;
                    }
                }
            } else {
                // Reached, for example, when the first pass has moved this side's head further
                // out, so that its parent is no longer mitte. The fork is then judged like one
                // inside a side.
                q->GetLaengstesKindAusser(kopf, j);
                j = std::max(j, q->KonturAbstand(q->LetzterPunkt()));
                if (k * j > laenge) {
                    eigen.clear();
                    entfernt = true;
                }
            }
        }
    }
    if (fertig || andere.empty()) {
        return;
    }
    // On into the other side from its head: this side is a spur of the
    // other when what forks off there is deeper.
    const CMittelLinienPfad schnappschuss = andere;
    CMittelLinienZweig* o = schnappschuss.front();
    // Going outwards, the next fork lies at the last point of a branch, not at its first as on the
    // way in.
    double d = o->KonturAbstand(o->LetzterPunkt());
    laenge += o->GetLaenge();
    for (size_t i = 1; i < schnappschuss.size(); ++i) {
        CMittelLinienZweig* u = schnappschuss[i - 1];
        o = schnappschuss[i];
        u->GetLaengstesKindAusser(o, j);
        j = std::max(j, d);
        if (o == stopp) {
            return;
        }
        if (k * j > laenge) {
            eigen.clear();
            // The line now begins past this fork: this side is gone and the other one keeps its
            // branches from index i on. Later forks may shorten it again.
            andere.assign(schnappschuss.begin() + long(i), schnappschuss.end());
            entfernt = true;
        }
        d = o->KonturAbstand(o->LetzterPunkt());
        laenge += o->GetLaenge();
    }
    double tiefe = 0.0;
    // Beyond the last branch the deepest child counts as the continuation and only the next
    // deepest is weighed. A branch without children leaves just the contour distance at its tip.
    CMittelLinienZweig* u2 = o->GetLaengstesKind(tiefe);
    o->GetLaengstesKindAusser(u2, j);
    j = std::max(j, d);
    if (o != stopp && k * j > laenge) {
        eigen.clear();
        andere.clear();
        entfernt = true;
    }
}

// The end lies on the last branch of eigen, cut at its far end, or, when eigen is empty, on the
// first branch of andere, cut at its start. The cut shortens the point list, so it works on a copy
// and the branch keeps its points. On failure, or with both paths empty, ende is left empty.
bool CMittelLinie::EndePruefen(const CMittelLinienPfad& eigen, const CMittelLinienPfad& andere,
                               CMittelLinienEnde& ende) const {
    ende.Leeren();
    CSFloatVectArray liste;
    if (!eigen.empty()) {
        CMittelLinienZweig* z = eigen.back();
        z->Punkte().CopyTo(liste);
        if (EndeGueltig(liste, false, z)) {
            ende.Setzen(z, liste);
        }
    } else if (!andere.empty()) {
        CMittelLinienZweig* z = andere.front();
        z->Punkte().CopyTo(liste);
        if (EndeGueltig(liste, true, z)) {
            ende.Setzen(z, liste);
        }
    }
    return ende.Zweig != nullptr;
}

// Casts a chord across the figure at the outermost point, along the normal to the line's tangent.
// If no contour hit is found on both sides, or the chord meets the tree elsewhere, that point is
// removed and the next one tried. liste is therefore shortened in place, also on failure, which
// comes once fewer than two points remain.
bool CMittelLinie::EndSchnitt(CSFloatVectArray& liste, bool amStart, CSplinePos& p,
                              CSplinePos& q) const {
    CSpline lokal;
    lokal.Create(liste, 0, -1, -1);
    p = CSplinePos(0.0, -1);
    q = CSplinePos(0.0, -1);
    while (liste.GetSize() >= 2) {
        const int letzter = liste.GetSize() - 1;
        const CFloatVect x = amStart ? CFloatVect(liste.GetAt(0)) : CFloatVect(liste.GetAt(letzter));
        const CFloatVect t = amStart ? lokal.GetTangent(0.0, -1)
                                     : lokal.GetTangent(lokal.GetLength(), -1);
        // The tangent turned by a right angle: (1, 0) becomes (0, -1). p is the hit reported in
        // vor and q the one in hinter; the side tests depend on this order.
        const CFloatVect n(t.y, -t.x);
        CXSplineLine hinter;
        CXSplineLine vor;
        if (m_Kurve->FindNearestHitsBothSides(x, n, &hinter, &vor, 1, true) &&
            !SehneKreuztBaum(x, hinter.GetPos(), vor.GetPos())) {
            q = hinter.GetPos();
            p = vor.GetPos();
            return true;
        }
        liste.RemoveAt(amStart ? 0 : letzter);
        // The spline must follow the shortened list, or the next tangent would belong to the point
        // just removed.
        lokal.Create(liste, 0, -1, -1);
    }
    return false;
}

// Both trees are searched from their roots, since a chord at one end may also cut a distant
// branch. Both roots must exist.
bool CMittelLinie::SehneKreuztBaum(CFloatVect x, CSplinePos a, CSplinePos b) const {
    const CFloatVect pa = m_Kurve->GetPoint(a.t, a.segment);
    const CFloatVect pb = m_Kurve->GetPoint(b.t, b.segment);
    return m_WurzelA->KreuztSehne(pa, pb, x, nullptr) || m_WurzelB->KreuztSehne(pa, pb, x, nullptr);
}

bool CMittelLinienZweig::KreuztSehne(CFloatVect a, CFloatVect b, CFloatVect x,
                                     const CMittelLinienZweig* ausser) const {
    double toleranz = kSehnenAnteil * (b - a).GetLength();
    if (toleranz <= kSehnenNaehe) {
        toleranz = kSehnenNaehe;
    }
    // A branch with fewer than two points has no curve to intersect, but its children are still
    // searched.
    if (m_Punkte.GetSize() >= 2) {
        CSpline lokal;
        lokal.Create(m_Punkte, 0, -1, -1);
        CXSplineLineArray treffer;
        lokal.IntersectLine(CFloatLine(a, b), 1, treffer, -1, -1);
        for (int i = 0; i < treffer.GetSize(); ++i) {
            if (!treffer.GetAt(i).point.IsNear(x, toleranz)) {
                return true;
            }
        }
    }
    for (const auto& kind : m_Kinder) {
        // ausser is compared with the direct children only; deeper levels are searched in full.
        if (kind.get() != ausser && kind->KreuztSehne(a, b, x, nullptr)) {
            return true;
        }
    }
    return false;
}

// Cuts liste and then tests that the dropped tree part stays on its side of the chord, that the
// contour does too, and that the dropped contour has no deep notch. liste may come back shortened
// even when the result is false.
bool CMittelLinie::EndeGueltig(CSFloatVectArray& liste, bool amStart,
                               CMittelLinienZweig* zweig) const {
    CSplinePos p;
    CSplinePos q;
    if (!EndSchnitt(liste, amStart, p, q)) {
        return false;
    }
    if (amStart) {
        // The tangent points into the kept line at a start but out of it at an end, so p and q
        // change places to put the dropped part on the same side of the chord. EndeOhneEinbuchtung
        // takes its two positions the other way round from KonturEinseitig, yet both look at the
        // same arc.
        return zweig->AstEinseitig(p, q, zweig->ErsterPunkt()) && KonturEinseitig(p, q) &&
               EndeOhneEinbuchtung(q, p);
    }
    return zweig->KinderEinseitig(q, p, zweig->LetzterPunkt(), nullptr) && KonturEinseitig(q, p) &&
           EndeOhneEinbuchtung(p, q);
}

// Checks the points of the direct children only. The chord runs from a to b, and a point with a
// negative cross product has come back over it. Points close to y, the fork itself, are exempt
// because they may lie just on either side of the chord.
bool CMittelLinienZweig::KinderEinseitig(CSplinePos a, CSplinePos b, CFloatVect y,
                                         const CMittelLinienZweig* ausser) const {
    const CFloatVect pa = PunktAn(a);
    const CFloatVect v = PunktAn(b) - pa;
    for (const auto& kind : m_Kinder) {
        if (kind.get() == ausser) {
            continue;
        }
        for (int i = 0; i < kind->m_Punkte.GetSize(); ++i) {
            const CFloatVect x = kind->m_Punkte.GetAt(i);
            if (v.Cross(x - pa) < 0.0 && !x.IsNear(y, kEinseitigNaehe)) {
                return false;
            }
        }
    }
    return true;
}

// At the start of a branch the dropped part consists of its parent and its siblings, so both are
// checked; the branch itself is left out. A root has neither and passes.
bool CMittelLinienZweig::AstEinseitig(CSplinePos a, CSplinePos b, CFloatVect y) const {
    if (m_Vater == nullptr) {
        return true;
    }
    const CFloatVect pa = PunktAn(a);
    const CFloatVect v = PunktAn(b) - pa;
    for (int i = 0; i < m_Vater->m_Punkte.GetSize(); ++i) {
        const CFloatVect x = m_Vater->m_Punkte.GetAt(i);
        if (v.Cross(x - pa) < 0.0 && !x.IsNear(y, kEinseitigNaehe)) {
            return false;
        }
    }
    return m_Vater->KinderEinseitig(a, b, y, this);
}

// Walks the contour corners from a forwards to b and rejects one that lies behind the chord by
// more than kEinseitigNaehe. Positions with a negative segment, as EndSchnitt leaves them on
// failure, are refused when their segments differ.
bool CMittelLinie::KonturEinseitig(CSplinePos a, CSplinePos b) const {
    if (a.segment == b.segment) {
        return true;
    }
    const int n = m_Kurve->GetSegmentCount();
    if (n == 0 || a.segment < 0 || b.segment < 0) {
        return false;
    }
    const CFloatVect pa = m_Kurve->GetPoint(a.t, a.segment);
    const CFloatVect pb = m_Kurve->GetPoint(b.t, b.segment);
    const CFloatVect v = pb - pa;
    const CFloatLine linie(pa, pb);
    // The walk starts at the corner after a's segment and ends at the corner with b's segment
    // number, wrapping at n: with 6 segments, a on 4 and b on 1, it visits 5, 0 and 1.
    int knoten = (a.segment + 1) % n;
    for (int schritt = 0; schritt < n; ++schritt) {
        const CFloatVect punkt = GetAt(knoten);
        if (v.Cross(punkt - pa) < 0.0 && linie.GetDistanceToLine(punkt) > kEinseitigNaehe) {
            return false;
        }
        if (knoten == b.segment) {
            break;
        }
        knoten = (knoten + 1) % n;
    }
    return true;
}

// Looks for a notch that splits the contour beyond the chord into two lobes. For each valley on
// the arc from b to a, the highest peak on either side is found, and the valley's depth is
// measured from a line joining the lobes at equal height. Without a valley between two peaks the
// end passes.
bool CMittelLinie::EndeOhneEinbuchtung(CSplinePos a, CSplinePos b) const {
    const CSpline& k = *m_Kurve;
    const double la = k.GetLengthAtPos(a);
    const double lb = k.GetLengthAtPos(b);
    const CFloatVect pa = k.GetPoint(a.t, a.segment);
    const CFloatVect pb = k.GetPoint(b.t, b.segment);
    const CFloatLine sehne(pa, pb);
    CSPArray taeler;
    CSPArray gipfel;
    k.FindDistanceValleys(taeler, sehne, b, a, kExtremFaktor, true);
    k.FindDistancePeaks(gipfel, sehne, b, a, kExtremFaktor);
    const auto hoehe = [&](const CSplinePos& pos) {
        return sehne.GetDistanceToLine(k.GetPoint(pos.t, pos.segment));
    };
    CXSplineLineArray treffer;
    for (int i = 0; i < taeler.GetSize(); ++i) {
        const CSplinePos tal = taeler.GetAt(i);
        // A valley at an end of the arc is the chord's own contact with the contour, not a notch.
        if (tal.IsEqual(a) || tal.IsEqual(b)) {
            continue;
        }
        const double lv = k.GetLengthAtPos(tal);
        int r = -1;
        int s = -1;
        double hr = -1.0;
        double hs = -1.0;
        for (int g = 0; g < gipfel.GetSize(); ++g) {
            const double lg = k.GetLengthAtPos(gipfel.GetAt(g));
            const double hg = hoehe(gipfel.GetAt(g));
            // The arc runs from b to a, so r is the highest peak before the valley and s the
            // highest after it; among equal heights the first is kept.
            if (k.IsLengthBetween(lg, lb, lv) && hg > hr) {
                r = g;
                hr = hg;
            }
            if (k.IsLengthBetween(lg, lv, la) && hg > hs) {
                s = g;
                hs = hg;
            }
        }
        if (r < 0 || s < 0 || r == s) {
            continue;
        }
        CFloatVect pr = k.GetPointAtPos(gipfel.GetAt(r));
        CFloatVect ps = k.GetPointAtPos(gipfel.GetAt(s));
        // The lobe tip of the higher side is replaced by the point level with
        // the lower tip on the same side of the valley.
        const auto gleichHoch = [&](CFloatVect von, CFloatVect richtung, double bogenVon,
                                    double bogenBis, bool zumTalVorwaerts, CFloatVect& ersatz) {
            treffer.RemoveAll();
            k.IntersectLine(CFloatLine(von, von + richtung), 2, treffer, -1, -1);
            double best = -1.0;
            for (int t = 0; t < treffer.GetSize(); ++t) {
                const double lh = k.GetLengthAtPos(treffer.GetAt(t).GetPos());
                if (!k.IsLengthBetween(lh, bogenVon, bogenBis)) {
                    continue;
                }
                // Among the points at the lower tip's height, the one closest to the valley along
                // the arc is taken. Without a hit on that stretch, ersatz keeps the original tip.
                const double abstand = zumTalVorwaerts ? k.GetDistanceBetween(lh, lv, 1)
                                                       : k.GetDistanceBetween(lv, lh, 1);
                if (best < 0.0 || abstand < best) {
                    best = abstand;
                    ersatz = treffer.GetAt(t).point;
                }
            }
        };
        CFloatLine bezug;
        // With tips at heights 8 and 5, the reference line runs parallel to the chord at height 5.
        // A valley at height 2 then lies 3 below it; if the level points are 20 apart, 3 exceeds
        // 0.1 * 20 = 2 and the end is refused.
        if (hr > hs && hs > 0.0) {
            gleichHoch(ps, pb - pa, lb, lv, true, pr);
            bezug = CFloatLine(ps, ps + (pb - pa));
        } else if (hr < hs && hr > 0.0) {
            gleichHoch(pr, pa - pb, lv, la, false, ps);
            bezug = CFloatLine(pr, pr + (pa - pb));
        } else if (hr == hs && hr > 0.0) {
            bezug = CFloatLine(pr, ps);
        } else {
            // A side whose highest peak lies on the chord forms no lobe, so this valley separates
            // nothing.
            continue;
        }
        const double abstand = (ps - pr).GetLength();
        if (bezug.GetDistanceToLine(k.GetPointAtPos(tal)) > kLappenAnteil * abstand) {
            return false;
        }
    }
    return true;
}

// Depth of the deepest child over that of the next deepest: children of 12 and 4 give 3. With a
// single deep child the contour distance at the fork stands in, so 12 over 5 gives 2.4. The value
// 0 means that no ratio exists.
double CMittelLinienZweig::GetGabelVerhaeltnis() {
    double d1 = 0.0;
    CMittelLinienZweig* s1 = GetLaengstesKind(d1);
    if (s1 == nullptr || d1 == 0.0) {
        return 0.0;
    }
    double d2 = 0.0;
    GetLaengstesKindAusser(s1, d2);
    if (d2 == 0.0) {
        d2 = KonturAbstand(LetzterPunkt());
    }
    return d2 == 0.0 ? 0.0 : d1 / d2;
}

// Compares the last step of this branch with the first steps of x and y. x is returned only when
// both cross products with y's step are positive, otherwise y, so the order of the arguments
// matters. Null results when one of the three has fewer than two points.
CMittelLinienZweig* CMittelLinienZweig::LinkesKind(CMittelLinienZweig* x,
                                                   CMittelLinienZweig* y) const {
    if (x == nullptr || y == nullptr || m_Punkte.GetSize() < 2 || x->m_Punkte.GetSize() < 2 ||
        y->m_Punkte.GetSize() < 2) {
        return nullptr;
    }
    const int n = m_Punkte.GetSize();
    const CFloatVect u = CFloatVect(m_Punkte.GetAt(n - 1)) - m_Punkte.GetAt(n - 2);
    const CFloatVect vx = CFloatVect(x->m_Punkte.GetAt(1)) - x->m_Punkte.GetAt(0);
    const CFloatVect vy = CFloatVect(y->m_Punkte.GetAt(1)) - y->m_Punkte.GetAt(0);
    return (u.Cross(vy) > 0.0 && vx.Cross(vy) > 0.0) ? x : y;
}

// Gives the depth of the child picked by LinkesKind over that of the other branch at the fork next
// to this side's end. The end may lie on the side's own path, where the fork is at its far end, or
// on the other side's path, where it is at its start. False means that no positive ratio was
// found.
bool CMittelLinie::VerzweigungsVerhaeltnis(EndSeite seite, double& verhaeltnis) {
    verhaeltnis = 0.0;
    CMittelLinienZweig* e = seite.ende.Zweig;
    if (e != nullptr && Enthaelt(seite.pfad, e)) {
        double dx = 0.0;
        double dy = 0.0;
        CMittelLinienZweig* x = e->GetLaengstesKind(dx);
        CMittelLinienZweig* y = e->GetLaengstesKindAusser(x, dy);
        if (x == nullptr || y == nullptr || dx == 0.0 || dy == 0.0) {
            return false;
        }
        const CMittelLinienZweig* c = e->LinkesKind(x, y);
        if (c == x) {
            verhaeltnis = dx / dy;
        } else if (c == y) {
            verhaeltnis = dy / dx;
        }
    }
    if (verhaeltnis == 0.0 && e != nullptr && Enthaelt(seite.anderer, e)) {
        double p = 0.0;
        for (CMittelLinienZweig* z = e->Vater(); z != nullptr; z = z->Vater()) {
            // Seen from an end on the other path, one way on leads back towards the root. p adds
            // up all ancestors of e and then the depth of this side's first branch, while q is the
            // deepest sibling of e.
            p += z->GetLaenge();
        }
        CMittelLinienZweig* vater = e->Vater();
        CMittelLinienZweig* x = nullptr;
        double q = 0.0;
        if (vater != nullptr) {
            x = vater->GetLaengstesKindAusser(e, q);
        }
        if (!seite.pfad.empty()) {
            CMittelLinienZweig* kopf = seite.pfad.front();
            p += kopf->GetLaenge();
            double tiefe = 0.0;
            if (kopf->GetLaengstesKind(tiefe) != nullptr) {
                p += tiefe;
            }
        }
        if (x == nullptr || vater == nullptr || q == 0.0 || p == 0.0) {
            return false;
        }
        const CMittelLinienZweig* c = vater->LinkesKind(x, e);
        if (c == x) {
            // With p = 30 and q = 10 the ratio is 3 when the sibling is the child picked, and a
            // third when e is.
            verhaeltnis = p / q;
        } else if (c == e) {
            verhaeltnis = q / p;
        }
    }
    return verhaeltnis > 0.0;
}

bool CMittelLinie::GetVerzweigungsVerhaeltnisA(double& verhaeltnis) {
    // The two sides differ only in the order of these members: own path, own end, other path, own
    // list of earlier ends. The B variant swaps the paths.
    return VerzweigungsVerhaeltnis(EndSeite{m_PfadA, m_EndeA, m_PfadB, m_BisherigeEndenA},
                                   verhaeltnis);
}

bool CMittelLinie::GetVerzweigungsVerhaeltnisB(double& verhaeltnis) {
    return VerzweigungsVerhaeltnis(EndSeite{m_PfadB, m_EndeB, m_PfadA, m_BisherigeEndenB},
                                   verhaeltnis);
}

bool CMittelLinie::EndeQualifiziert(CMittelLinienZweig* zweig, bool amStart,
                                    CMittelLinienEnde& ende) const {
    if (!zweig->Kinder().empty()) {
        const double gabel = zweig->GetGabelVerhaeltnis();
        if (gabel == 0.0 || gabel >= kGabelDominanz) {
            return false;
        }
    }
    CSFloatVectArray liste;
    zweig->Punkte().CopyTo(liste);
    if (!EndeGueltig(liste, amStart, zweig)) {
        return false;
    }
    ende.Setzen(zweig, liste);
    return true;
}

// Searches for a new end in a fixed order: further out on the side's own path, then inwards along
// the other path if the end lies on its last branch, and finally over the own path from its head.
// The first branch that qualifies becomes the end; otherwise the end stays as it is.
bool CMittelLinie::EndeWeiter(EndSeite seite) {
    // Every branch is tried as this side's end at most once, so that the
    // callers that move an end while it succeeds always come to an end.
    if (seite.ende.Zweig != nullptr && !Enthaelt(seite.bisherige, seite.ende.Zweig)) {
        seite.bisherige.push_back(seite.ende.Zweig);
    }
    const auto versuche = [&](CMittelLinienZweig* z, bool amStart) {
        if (Enthaelt(seite.bisherige, z)) {
            return false;
        }
        CMittelLinienEnde neu;
        if (!EndeQualifiziert(z, amStart, neu)) {
            return false;
        }
        // Only an accepted branch is entered in bisherige; a refused one changes neither the list
        // nor the end.
        seite.ende.Setzen(neu);
        seite.bisherige.push_back(z);
        return true;
    };
    const auto jetzt = std::find(seite.pfad.begin(), seite.pfad.end(), seite.ende.Zweig);
    if (seite.ende.Zweig != nullptr && jetzt != seite.pfad.end()) {
        for (auto it = jetzt + 1; it != seite.pfad.end(); ++it) {
            if (versuche(*it, false)) {
                return true;
            }
        }
    }
    if (!seite.anderer.empty() && seite.anderer.back() == seite.ende.Zweig) {
        for (size_t i = seite.anderer.size() - 1; i > 0; --i) {
            // On the other path a branch is cut at its start, because this side's end faces back
            // towards that path's head.
            if (versuche(seite.anderer[i - 1], true)) {
                return true;
            }
        }
    }
    // Also reaches the branches before the current end, and covers the case where the end lies on
    // neither searched stretch.
    for (CMittelLinienZweig* z : seite.pfad) {
        if (versuche(z, false)) {
            return true;
        }
    }
    return false;
}

bool CMittelLinie::EndeAWeiter() {
    return EndeWeiter(EndSeite{m_PfadA, m_EndeA, m_PfadB, m_BisherigeEndenA});
}

bool CMittelLinie::EndeBWeiter() {
    return EndeWeiter(EndSeite{m_PfadB, m_EndeB, m_PfadA, m_BisherigeEndenB});
}
