// The contour positions of a border record's chain of sides, and the
// ordering of every record's chain (COutlineParameter::OrdneVerlaufsRaender).

#include <vector>

#include "geometry/Spline.h"
#include "plenmora/areas/AreaElement.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/BorderSides.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

// A side longer than this share of its rail has run the long way round.
constexpr double kLangeSeite = 0.8;

// A negative segment marks a position that has not been found yet.
bool Gesetzt(const CSplinePos& pos) {
    return pos.segment >= 0;
}

bool IstKonturSeite(const CRandSeite& side) {
    return side.m_nArt == CRandSeite::KonturSeite0 || side.m_nArt == CRandSeite::KonturSeite1;
}

// The corner's crossing converted to the second rail of its contour's curve
// (the last curve when none has that number).
CSplinePos EckeAufSchiene2(const CAreaElement& area, int corner, const CCurveList& curves) {
    const CCurveElement* curve = curves.FindByNr(int(area.m_nContour[corner]), true);
    if (curve == nullptr) {
        return kUngesetztePosition;
    }
    return curve->MapToSecondRail(area.GetCornerCurvePos(corner));
}

// A view of the ordered side list with access by index. The pointers are borrowed: the list keeps
// the sides, and positions written through the chain land in them directly.
struct Kette {
    std::vector<CRandSeite*> seiten;
    bool ring = false;  // a whole-contour record of at least 2 sides

    // In a ring the last side is followed by the first; in an open chain it has no successor.
    CRandSeite* Nachfolger(size_t i) const {
        if (i + 1 < seiten.size()) {
            return seiten[i + 1];
        }
        return ring ? seiten.front() : nullptr;
    }
    CRandSeite* Vorgaenger(size_t i) const {
        if (i > 0) {
            return seiten[i - 1];
        }
        return ring ? seiten.back() : nullptr;
    }
};

// Step 2: where the border crosses the row ends of side-neighbour sides.
void ZeilenEndKreuzungen(const Kette& kette, const COutlineParameter& parameter,
                         const CCurveList& curves, const CAreaList& areas) {
    // Looks at each side together with its successor. Only the last side of an open chain has
    // none, so returning there skips nothing.
    for (size_t i = 0; i < kette.seiten.size(); ++i) {
        CRandSeite& s = *kette.seiten[i];
        CRandSeite* t = kette.Nachfolger(i);
        if (t == nullptr) {
            return;
        }
        CSplinePos p;
        if (IstKonturSeite(s) && t->m_nArt == CRandSeite::NachbarZeilenEnde) {
            if (FindeZeilenKreuzung(t->m_pBereich1, t->m_pBereich2, t->m_nEcke1, t->m_nEcke2,
                                    parameter, curves, areas, p)) {
                // The row end shrinks to a single point: its start, its end and the end of the
                // contour side before it are all the same crossing.
                s.m_Ende = p;
                t->m_Start = p;
                t->m_Ende = p;
                if (s.m_nArt == CRandSeite::KonturSeite0) {
                    // The result is not tested because a failed search leaves m_Dritte unset and
                    // the row and area at -1.
                    FindeBrueckenKreuzung(*t, true, parameter, curves, areas, t->m_Dritte,
                                          t->m_nBrueckenZeile, t->m_nBrueckenBereich);
                }
            }
        } else if (s.m_nArt == CRandSeite::NachbarZeilenEnde && IstKonturSeite(*t)) {
            // The end is often known already, because the contour side before this row end has set
            // it. The search is needed only when the row end opens the chain or the earlier search
            // failed.
            if (!Gesetzt(s.m_Ende) &&
                FindeZeilenKreuzung(s.m_pBereich1, s.m_pBereich2, s.m_nEcke1, s.m_nEcke2,
                                    parameter, curves, areas, p)) {
                s.m_Ende = p;
            }
            if (Gesetzt(s.m_Ende)) {
                if (t->m_nArt == CRandSeite::KonturSeite0) {
                    FindeBrueckenKreuzung(s, false, parameter, curves, areas, s.m_Dritte,
                                          s.m_nBrueckenZeile, s.m_nBrueckenBereich);
                }
                // Both sides of a join must hold the same position, otherwise the chain would have
                // a gap.
                t->m_Start = s.m_Ende;
            }
        }
    }
}

// Step 3.1: the travel position on the rows of the areas from s's second
// corner on, towards the stop area.
bool SucheVerbindung(const CRandSeite& s, const CRandSeite& t, const COutlineParameter& parameter,
                     const CCurveList& curves, const CAreaList& areas, CSplinePos& p) {
    // Corners 0 and 1 lie on an area's first row, 2 and 3 on its last; 0 and 3 share one contour
    // side, 1 and 2 the other. The corner where s ends therefore gives both the side to search and
    // the direction through the rows.
    const int c = s.m_nEcke2;
    const CAreaElement* stop = (c == 0 || c == 2) ? s.m_pBereich1 : t.m_pBereich2;
    const bool lowSide = c == 0 || c == 3;
    const CAreaElement* a = s.m_pBereich2;
    // Each area is visited once at most: the end neighbours of a chain
    // cannot lead back without a broken link.
    for (int steps = 0; a != nullptr && steps <= int(areas.GetCount()); ++steps) {
        const int first = a->m_nInitialFirstRow;
        const int last = a->m_nInitialLastRow;
        const bool upwards = c < 2;
        for (int k = 0; k <= last - first; ++k) {
            // The rows are tried from the corner's end inwards. With rows 10 to 14, corner 0 or 1
            // gives 10, 11, up to 14, and corner 2 or 3 gives 14, 13, down to 10.
            const int row = upwards ? first + k : last - k;
            if (COutlineParameter::SucheReiseKonturPos(*a, lowSide, row, curves, areas,
                                                       parameter.GetRunAbstand(), p)) {
                return true;
            }
        }
        // Tested after the rows, so the stop area itself is still searched.
        if (a == stop) {
            return false;
        }
        // c ^ 3 is the corner on the same contour side at the other row end (0 and 3, 1 and 2), so
        // the walk leaves the area at the end opposite to where it came in.
        a = a->GetEndNeighbour(c ^ 3);
    }
    return false;
}

// Step 3: the joins of two contour sides in a row.
void KonturVerbindungen(const Kette& kette, const CVerlaufsRand& rand,
                        const COutlineParameter& parameter, const CCurveList& curves,
                        const CAreaList& areas) {
    // The two ends of the travel span limit the joins of a record that covers only part of its
    // contour.
    const CSplinePos& xs = rand.m_ReiseSpanne[0];
    const CSplinePos& xe = rand.m_ReiseSpanne[1];
    for (size_t i = 0; i < kette.seiten.size(); ++i) {
        CRandSeite& s = *kette.seiten[i];
        CRandSeite* t = kette.Nachfolger(i);
        if (t == nullptr) {
            return;
        }
        // Two contour sides directly after each other have no row end between them, so
        // ZeilenEndKreuzungen has not given them a join.
        if (!IstKonturSeite(s) || !IstKonturSeite(*t)) {
            continue;
        }
        const int c = s.m_nEcke2;
        CSplinePos p = kUngesetztePosition;
        if (SucheVerbindung(s, *t, parameter, curves, areas, p)) {
            const CCurveElement* q = curves.FindByNr(int(s.m_pBereich2->m_nContour[c]), false);
            // A whole-contour record has no span ends to respect, so the position found is used as
            // it is.
            if (q != nullptr && rand.m_bGanzeKontur == 0) {
                const CSpline& rail = *q->m_pSecondRail;
                // Going forward, the join must come after the start of s and before the end of t.
                // If it does not, it is pulled back to that start or end, which gives the side
                // concerned no length. An unset position cannot limit anything and is passed over.
                if (Gesetzt(s.m_Start) && !rail.IsPosBetweenDirected(p, s.m_Start, xe, 1)) {
                    p = s.m_Start;
                }
                if (Gesetzt(t->m_Ende) && !rail.IsPosBetweenDirected(p, xs, t->m_Ende, 1)) {
                    p = t->m_Ende;
                }
            }
        } else {
            // Without a travel position one of the two sides shrinks to a point: s ends where it
            // starts when its end corner is 0 or 2, otherwise t starts where it ends.
            p = (c == 0 || c == 2) ? s.m_Start : t->m_Ende;
        }
        // If there is still no position, both sides stay as they are and FehlendePositionen deals
        // with the join.
        if (Gesetzt(p)) {
            s.m_Ende = p;
            t->m_Start = p;
        }
    }
}

// Step 4: the corners' own places where positions are still missing.
void FehlendePositionen(const Kette& kette, const CCurveList& curves) {
    for (size_t i = 0; i < kette.seiten.size(); ++i) {
        CRandSeite& q = *kette.seiten[i];
        // Only gaps are filled; a position found by the earlier steps takes precedence over the
        // corner's own place.
        if (!Gesetzt(q.m_Start)) {
            q.m_Start = EckeAufSchiene2(*q.m_pBereich1, q.m_nEcke1, curves);
        }
        if (Gesetzt(q.m_Ende)) {
            continue;
        }
        const CSplinePos e = EckeAufSchiene2(*q.m_pBereich2, q.m_nEcke2, curves);
        CRandSeite* u = kette.Nachfolger(i);
        if (u == nullptr || !Gesetzt(u->m_Ende)) {
            // The successor gets the same position as its start, so the two sides meet at the
            // corner.
            q.m_Ende = e;
            if (u != nullptr) {
                u->m_Start = e;
            }
        } else {
            q.m_Ende = u->m_Start;
        }
    }
}

// Step 5: a side that runs the long way round its rail takes its corners'
// own places.
void LangeSeiten(const Kette& kette, const CCurveList& curves) {
    // One pass corrects one side at most and then starts again from the front, because the
    // correction also moves the neighbours' ends and may change their lengths. The number of
    // passes is limited to the number of sides, so a side that stays long cannot keep the loop
    // running.
    for (size_t pass = 0; pass < kette.seiten.size(); ++pass) {
        bool found = false;
        for (size_t i = 0; i < kette.seiten.size() && !found; ++i) {
            CRandSeite& s = *kette.seiten[i];
            const CCurveElement* curve = curves.FindByNr(int(s.m_pBereich1->m_nContour[s.m_nEcke1]), true);
            if (curve == nullptr) {
                continue;
            }
            const CSpline& rail = *curve->m_pSecondRail;
            // Measured forwards from start to end. On a rail of length 100 a side of 85 is
            // corrected, while one of exactly 80 is left alone.
            if (!(rail.GetDistanceBetweenPos(s.m_Start, s.m_Ende, 1) >
                  kLangeSeite * rail.GetLength())) {
                continue;
            }
            found = true;
            s.m_Start = EckeAufSchiene2(*s.m_pBereich1, s.m_nEcke1, curves);
            s.m_Ende = EckeAufSchiene2(*s.m_pBereich2, s.m_nEcke2, curves);
            // The neighbours take over the new ends, so the joins still agree.
            if (CRandSeite* v = kette.Vorgaenger(i)) {
                v->m_Ende = s.m_Start;
            }
            if (CRandSeite* n = kette.Nachfolger(i)) {
                n->m_Start = s.m_Ende;
            }
        }
        if (!found) {
            return;
        }
    }
}

// Step 6: the chain's ends are kept within the travel span.
void Begrenze(const Kette& kette, const CVerlaufsRand& rand, const CCurveElement& curve) {
    const CSpline& rail = *curve.m_pSecondRail;
    const CSplinePos& xs = rand.m_ReiseSpanne[0];
    const CSplinePos& xe = rand.m_ReiseSpanne[1];
    // Inside means reached when going forwards on the second rail from the start of the travel
    // span to its end.
    const auto innen = [&](const CSplinePos& p) { return rail.IsPosBetweenDirected(p, xs, xe, 1); };
    const size_t n = kette.seiten.size();
    // Works from the front until a side starts inside the span. If the first side lies wholly
    // outside and the second only starts outside, the first becomes a point at xs, the second
    // starts at xs, and the third ends the loop.
    for (size_t i = 0; i < n; ++i) {
        CRandSeite& s = *kette.seiten[i];
        if (innen(s.m_Start)) {
            break;
        }
        s.m_Start = xs;
        // The end of the last side is left to the backward loop, which moves it to xe and not to
        // xs.
        if (i + 1 < n && !innen(s.m_Ende)) {
            s.m_Ende = xs;
        }
    }
    // The same from the back towards xe. The test comes before the decrement, so the unsigned
    // index runs 2, 1, 0 for three sides and does not wrap.
    for (size_t k = n; k-- > 0;) {
        CRandSeite& s = *kette.seiten[k];
        if (innen(s.m_Ende)) {
            break;
        }
        s.m_Ende = xe;
        if (k > 0 && !innen(s.m_Start)) {
            s.m_Start = xe;
        }
    }
}

}  // namespace

// Expects the list already ordered, merged and checked. The two outer ends are set first, because
// the later steps compare with them. The order of the calls matters: crossings at row ends come
// first, then joins between contour sides, then substitutes for what is still unset, and only then
// the corrections that need both ends of a side.
void BerechneRandSeitenPositionen(CRandSeitenList& list, const CVerlaufsRand& rand,
                                  const COutlineParameter& parameter, const CCurveList& curves,
                                  const CAreaList& areas) {
    if (list.IsEmpty()) {
        return;
    }
    Kette kette;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        kette.seiten.push_back(list.GetNext(pos));
    }
    // A single side would be its own neighbour in a ring, so it is treated as an open chain.
    kette.ring = rand.m_bGanzeKontur != 0 && kette.seiten.size() >= 2;
    kette.seiten.front()->m_Start = rand.m_ReiseSpanne[0];
    kette.seiten.back()->m_Ende = rand.m_ReiseSpanne[1];
    const CCurveElement* curve = curves.FindByNr(rand.m_nKonturNr, false);
    // Without a travel span or a curve only the two outer ends are set; the positions in between
    // stay as they were.
    if (rand.m_bReiseSpanne == 0 || curve == nullptr) {
        return;
    }
    ZeilenEndKreuzungen(kette, parameter, curves, areas);
    KonturVerbindungen(kette, rand, parameter, curves, areas);
    FehlendePositionen(kette, curves);
    LangeSeiten(kette, curves);
    Begrenze(kette, rand, *curve);
}

// Rebuilds each record's chain from the areas. Every step relies on the one before: merging
// compares neighbours in the list and so needs the order, the check rejects row ends that merging
// should have absorbed, and the positions need an unbroken chain.
void COutlineParameter::OrdneVerlaufsRaender(CAreaList& areas) {
    for (POSITION pos = m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        CVerlaufsRand* rand = GetNextVerlaufsRand(pos);
        if (rand == nullptr) {
            continue;
        }
        // The old chain goes first, so a repeated call does not append to it, and a record without
        // a curve is left with no sides.
        rand->DeleteSeiten();
        // A record whose contour has no curve was dropped by the preparation
        // in a band; outside one it orders nothing.
        const CCurveElement* curve = FindeKurveGenau(rand->m_nKonturNr);
        if (curve == nullptr) {
            continue;
        }
        CRandSeitenList list;
        SammleRandSeiten(*rand, *curve, *this, areas, list);
        OrdneRandSeiten(list, *rand, *curve);
        VerschmelzeRandSeiten(list, rand->m_bGanzeKontur != 0);
        // The result is not needed: a chain that fails is emptied, and the two steps below do
        // nothing with an empty list.
        PruefeRandSeiten(list, rand->m_bGanzeKontur != 0);
        BerechneRandSeitenPositionen(list, *rand, *this, m_Kurven, areas);
        // Hands the sides over to the record one by one, in order; the local list ends up empty.
        while (!list.IsEmpty()) {
            rand->m_Seiten.AddTail(list.RemoveHead());
        }
    }
}
