// The order in which the gradient areas are stitched: from the area at the
// start point, travelling away from the end, back towards the area at the
// end point, with the entry, exit and travel of every area.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/farbverlauf/Farbverlauf.h"

namespace farbverlauf {

namespace {

// Within this a position counts as reached along the contour.
constexpr double kEintrittNahe = 1.0;
// The best distances of the order start here.
constexpr double kBesterStart = 1e9;
// Start value for the search for the nearest direction line in SetzeUebergang; a line must lie
// nearer than this to be taken.
constexpr double kBesteLinie = 1e10;
// Direction lines are lengthened by this where a position falls off an end.
constexpr double kLinienVerlaengerung = 1000.0;
// A nearest position less than this curve length from an end of a direction line is taken as a
// sign that the point lies beyond that end.
constexpr double kEndeNahe = 0.1;

// The four contour-side positions of a link; unset where it has none.
struct LinkLage {
    // Segment -1 marks a position as unset; Gesetzt tests for it, and Zwischen answers false for
    // such a position.
    CSplinePos ka{0.0, -1, 0};
    CSplinePos a{0.0, -1, 0};
    CSplinePos e{0.0, -1, 0};
    CSplinePos ke{0.0, -1, 0};
    int dir = 0;
};

// Starts from unset positions, so one that its getter does not fill in keeps segment -1.
LinkLage LageVon(const CFarbVerlaufsNachbar& l) {
    LinkLage p;
    l.GetKonturAnfang(p.ka);
    l.GetAnfang(p.a);
    l.GetEnde(p.e);
    l.GetKonturEnde(p.ke);
    p.dir = l.GetRichtung();
    return p;
}

bool Gesetzt(const CSplinePos& p) {
    return p.segment >= 0;
}

bool IstInnen(const CIntArray& inside, int k) {
    for (int i = 0; i < inside.GetSize(); ++i) {
        if (inside.GetAt(i) == k) {
            return true;
        }
    }
    return false;
}

// The tag carries the contour number along with the position. The distance is written only if the
// caller asks for it.
CSplinePos Naechste(const CSpline& s, CFloatVect point, int tag, double* distance = nullptr) {
    double t = 0.0;
    int16_t segment = 0;
    const double d = s.GetNearestPos(point, &t, &segment);
    if (distance != nullptr) {
        *distance = d;
    }
    return CSplinePos(t, segment, tag);
}

// The point's nearest place on the outer contour or on an inside hole.
struct Lage {
    // On a hole c is h plus the number of secondary contours plus 1; on the outer contour c is 0
    // and h is -1. The tag of p is set to c, so later code can tell from the position alone
    // whether it lies on a hole.
    CSplinePos p;
    int c = 0;   // contour number
    int h = -1;  // hole index when on a hole
};

// The outer contour sets the distance to beat and a hole wins only if strictly nearer. With the
// outer contour 12 away, the hole of index 1 only 5 away and 2 secondary contours, the result has
// h 1 and c 4. Secondary contours are not searched themselves.
Lage NaechsteLage(const CSpline& s, int secondaryCount, const CSFloatVectArrayList& holes,
                  const CIntArray& inside, CFloatVect point) {
    Lage lage;
    double best = 0.0;
    lage.p = Naechste(s, point, 0, &best);
    int k = 0;
    for (POSITION pos = holes.GetHeadPosition(); pos != nullptr; ++k) {
        const CSFloatVectArray* hole = holes.GetNext(pos);
        if (hole == nullptr || !IstInnen(inside, k)) {
            continue;
        }
        double d = 0.0;
        const CSplinePos q = Naechste(CSpline(*hole, true), point, 0, &d);
        if (d < best) {
            best = d;
            lage.p = q;
            lage.h = k;
            lage.c = k + secondaryCount + 1;
        }
    }
    lage.p.tag = int16_t(lage.c);
    return lage;
}

const CFarbVerlaufsRandstueck* DeckendesStueck(const CFarbVerlaufsGebiet& area, const Lage& lage) {
    for (POSITION pos = area.m_Randstuecke.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsRandstueck* p = area.m_Randstuecke.GetNext(pos);
        if (p != nullptr && p->EnthaeltPos(lage.c, lage.p)) {
            return p;
        }
    }
    return nullptr;
}

// Tells whether the position lies on a hole that LoecherDesGebiets has flagged for this area.
// m_Inseln must hold one entry per hole, and only the low byte of the entry counts.
bool IstLochGebiet(const CFarbVerlaufsGebiet& area, const Lage& lage) {
    return lage.h >= 0 && (area.m_Inseln.GetAt(lage.h) & 0xFF) != 0;
}

// A missing or too short curve gets the large start distance, so it loses against a real curve in
// a comparison.
double AbstandZurKurve(const CSFloatVectArray* curve, CFloatVect point) {
    if (curve == nullptr || curve->GetSize() < 2) {
        return kBesterStart;
    }
    double t = 0.0;
    int16_t segment = 0;
    return CSpline(*curve, false).GetNearestPos(point, &t, &segment);
}

// The curve length of the position on c nearest to the point.
double LaengeAmNaechsten(const CSpline& c, CFloatVect point) {
    double t = 0.0;
    int16_t segment = 0;
    c.GetNearestPos(point, &t, &segment);
    return c.GetLengthAtPos(CSplinePos(t, segment));
}

}  // namespace

double Abstand(const CSpline& s, const CSplinePos& from, const CSplinePos& to, int direction) {
    return s.GetDistanceBetweenPos(from, to, direction);
}

// An unset position makes the answer false, so callers can pass the positions of a LinkLage
// without testing them first.
bool Zwischen(const CSpline& s, const CSplinePos& x, const CSplinePos& from, const CSplinePos& to,
              int direction) {
    if (!Gesetzt(x) || !Gesetzt(from) || !Gesetzt(to)) {
        return false;
    }
    return s.IsPosBetweenDirected(x, from, to, direction);
}

// Gathers at most two areas that touch the nearest position, by a boundary piece or by a flagged
// hole, and picks one of them. The chosen area gets m_Marke, which SucheNaechstesGebiet and
// OrdneGebiete read later to recognise the end area. False means that no area touches the
// position, and then nothing is marked.
bool FindeEndgebiet(CFarbVerlaufsGebietListe& areas, const CSpline& s, int secondaryCount,
                    const CSFloatVectArrayList& holes, const CIntArray& inside, CFloatVect point,
                    CFarbVerlaufsGebiet*& area, CSplinePos& position) {
    const Lage lage = NaechsteLage(s, secondaryCount, holes, inside, point);
    CFarbVerlaufsGebiet* slot[2] = {nullptr, nullptr};
    const CFarbVerlaufsRandstueck* stueck[2] = {nullptr, nullptr};
    const auto nimm = [&](CFarbVerlaufsGebiet* a, const CFarbVerlaufsRandstueck* p) {
        const int i = slot[0] == nullptr ? 0 : (slot[1] == nullptr ? 1 : -1);
        if (i >= 0) {
            slot[i] = a;
            stueck[i] = p;
        }
    };
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* a = areas.GetNext(pos);
        if (const CFarbVerlaufsRandstueck* p = DeckendesStueck(*a, lage)) {
            nimm(a, p);
        }
        if (IstLochGebiet(*a, lage)) {
            nimm(a, nullptr);
        }
    }
    if (slot[0] == nullptr) {
        return false;
    }
    CFarbVerlaufsGebiet* end = slot[0];
    if (slot[1] != nullptr) {
        // An area with a boundary piece goes before one that merely holds the hole, since the link
        // test below needs the piece in slot 0.
        if (stueck[0] == nullptr && stueck[1] != nullptr) {
            std::swap(slot[0], slot[1]);
            std::swap(stueck[0], stueck[1]);
        }
        end = slot[0];
        if (stueck[0] != nullptr) {
            for (POSITION n = slot[0]->m_Nachbarn.GetHeadPosition(); n != nullptr;) {
                const CFarbVerlaufsNachbar* l = slot[0]->m_Nachbarn.GetNext(n);
                CSFloatVectArray* first = l->GetErsteKurve();
                CSFloatVectArray* second = l->GetZweiteKurve();
                if (!l->EnthaeltStueck(*stueck[0]) || first == nullptr || second == nullptr) {
                    continue;
                }
                // The point goes to the area whose side of the interlock it is nearer to. At 3
                // from the first curve and 7 from the second it stays with slot 0; equal distances
                // give slot 1.
                end = AbstandZurKurve(first, point) < AbstandZurKurve(second, point) ? slot[0]
                                                                                      : slot[1];
            }
        }
    }
    end->m_Marke = 1;
    area = end;
    position = lage.p;
    return true;
}

// The chosen links are used to settle a tie, so MarkiereEndlinks must have run before. p1 may lie
// on a hole, while p2 is the place on the outer contour from which the travel is measured.
bool FindeStartgebiet(CFarbVerlaufsGebietListe& areas, const CSpline& s, int secondaryCount,
                      const CSFloatVectArrayList& holes, const CIntArray& inside, CFloatVect point,
                      CFarbVerlaufsGebiet*& area, CSplinePos& p1, CSplinePos& p2) {
    const Lage lage = NaechsteLage(s, secondaryCount, holes, inside, point);
    std::vector<CFarbVerlaufsGebiet*> candidates;
    CFarbVerlaufsGebiet* lochGebiet = nullptr;
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* a = areas.GetNext(pos);
        if (DeckendesStueck(*a, lage) != nullptr) {
            candidates.push_back(a);
        }
        if (IstLochGebiet(*a, lage)) {
            lochGebiet = a;
        }
    }
    CFarbVerlaufsGebiet* start = nullptr;
    if (candidates.size() == 1) {
        start = candidates.front();
    } else if (candidates.size() == 2 && lage.c == 0) {
        for (CFarbVerlaufsGebiet* c : candidates) {
            for (POSITION n = c->m_Nachbarn.GetHeadPosition(); n != nullptr;) {
                const CFarbVerlaufsNachbar* l = c->m_Nachbarn.GetNext(n);
                const LinkLage k = LageVon(*l);
                // Where two areas share the start position, the one whose chosen link spans it is
                // taken. If neither does, the first candidate stands in below.
                if (l == c->m_pGewaehlterNachbar && Zwischen(s, lage.p, k.a, k.e, k.dir)) {
                    start = c;
                }
            }
        }
    }
    if (start == nullptr) {
        start = !candidates.empty() ? candidates.front() : lochGebiet;
    }
    if (start == nullptr) {
        return false;
    }
    area = start;
    p1 = lage.p;
    p2 = lage.c == 0 ? p1 : Naechste(s, point, 0);
    return true;
}

// Gives areas other than the end area the link through which the end position is reached: the
// first one whose stretch from a to e contains it. SucheNaechstesGebiet reads this choice to
// travel away from the end. If no position on the outer contour can be found for an end on a hole,
// no link is chosen.
void MarkiereEndlinks(CFarbVerlaufsGebietListe& areas, const CSpline& s, CFarbVerlaufsGebiet& end,
                      const CSplinePos& endPos) {
    CSplinePos q = endPos;
    if (endPos.tag >= 1) {
        // On a hole: the middle of the end area's outer stretch instead.
        const int count = int(end.m_Nachbarn.GetCount());
        if (count == 0) {
            return;
        }
        const CFarbVerlaufsNachbar* h = end.m_Nachbarn.GetHead();
        // With a single link, its two boundary pieces limit the outer stretch. Kind 2 takes the
        // stretch from the start piece to the end piece, the other kinds the one from the end
        // piece round to the start piece.
        if (count == 1) {
            const CFarbVerlaufsRandstueck* ps = h->GetStartStueck();
            const CFarbVerlaufsRandstueck* pe = h->GetEndStueck();
            if (ps == nullptr || pe == nullptr) {
                return;
            }
            const int d = ps->m_nRichtung < 0 ? -1 : 1;
            q = h->m_nArt == 2 ? s.GetMidPosDirected(ps->m_KonturVon, pe->m_KonturBis, d)
                               : s.GetMidPosDirected(pe->m_KonturBis, ps->m_KonturVon, d);
        } else {
            // With several links, the stretch runs from the end of the first link to the nearest
            // start of another one in the same direction. If two others start 40 and 15 further
            // on, the one at 15 is taken and q lies in the middle of that stretch.
            const CFarbVerlaufsRandstueck* he = h->GetEndStueck();
            const int d = h->GetRichtung();
            const CFarbVerlaufsNachbar* best = nullptr;
            double bestD = 0.0;
            POSITION n = end.m_Nachbarn.GetHeadPosition();
            end.m_Nachbarn.GetNext(n);
            while (n != nullptr && he != nullptr) {
                const CFarbVerlaufsNachbar* c = end.m_Nachbarn.GetNext(n);
                if (c->GetStartStueck() == nullptr) {
                    continue;
                }
                const double dd = Abstand(s, he->m_KonturBis, c->GetStartStueck()->m_KonturVon, d);
                if (best == nullptr || dd < bestD) {
                    best = c;
                    bestD = dd;
                }
            }
            if (best == nullptr) {
                return;
            }
            q = s.GetMidPosDirected(he->m_KonturBis, best->GetStartStueck()->m_KonturVon, d);
        }
    }
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* a = areas.GetNext(pos);
        if (a == &end) {
            continue;
        }
        for (POSITION n = a->m_Nachbarn.GetHeadPosition(); n != nullptr;) {
            CFarbVerlaufsNachbar* l = a->m_Nachbarn.GetNext(n);
            const LinkLage k = LageVon(*l);
            if (Zwischen(s, q, k.a, k.e, k.dir)) {
                a->m_pGewaehlterNachbar = l;
                break;
            }
        }
    }
}

// Compares curve lengths: t for the reference, u for the place next to ka, v for the one next to
// ke. With t 80, u 10 and v 90 the reference is 10 from ke and 70 from ka, so the result is 1;
// nearer to ka gives -1 and a tie gives 1. Zero means undecided, when a curve or position is
// missing or both ends fall on the same length.
int BestimmeLaufrichtung(const CFarbVerlaufsNachbar& link, CFloatVect reference, const CSpline& s) {
    const CSFloatVectArray* c = link.m_nArt == 3 ? link.GetErsteKurve() : link.GetZweiteKurve();
    const LinkLage k = LageVon(link);
    if (c == nullptr || c->GetSize() < 2 || !Gesetzt(k.ka) || !Gesetzt(k.ke)) {
        return 0;
    }
    const CSpline f(*c, false);
    const double t = LaengeAmNaechsten(f, reference);
    const double u = LaengeAmNaechsten(f, s.GetPointAtPos(k.ka));
    const double v = LaengeAmNaechsten(f, s.GetPointAtPos(k.ke));
    if (u == v) {
        return 0;
    }
    return std::fabs(t - v) <= std::fabs(t - u) ? 1 : -1;
}

// Spreads the directions in waves from the end area through the links. A value of 0.0 means not
// yet set, and a link once set is not changed again, so the wave that reaches it first decides.
// Finished areas are remembered, which lets the waves run out even where areas form a ring.
void SetzeLaufrichtungen(CFarbVerlaufsGebietListe& areas, const CSpline& s,
                         CFarbVerlaufsGebiet& end, CFloatVect endPoint) {
    std::vector<CFarbVerlaufsGebiet*> welle{&end};
    std::vector<CFarbVerlaufsGebiet*> naechste;
    std::vector<CFarbVerlaufsGebiet*> erledigt;
    erledigt.reserve(size_t(areas.GetCount()));
    const auto enthaelt = [](const std::vector<CFarbVerlaufsGebiet*>& v, CFarbVerlaufsGebiet* a) {
        return std::find(v.begin(), v.end(), a) != v.end();
    };
    while (!welle.empty()) {
        naechste.clear();
        for (CFarbVerlaufsGebiet* r : welle) {
            CFloatVect bezug = endPoint;
            bool mitBezug = r == &end;
            // The end area measures from the end point itself. Another area measures from a link
            // that already has a direction: its ke if the direction is positive, its ka if not.
            // Without such a link it is passed over.
            for (POSITION n = r->m_Nachbarn.GetHeadPosition(); n != nullptr && !mitBezug;) {
                const CFarbVerlaufsNachbar* l = r->m_Nachbarn.GetNext(n);
                if (l->m_dLaufrichtung != 0.0) {
                    const LinkLage k = LageVon(*l);
                    bezug = s.GetPointAtPos(l->m_dLaufrichtung > 0.0 ? k.ke : k.ka);
                    mitBezug = true;
                }
            }
            if (mitBezug) {
                for (POSITION n = r->m_Nachbarn.GetHeadPosition(); n != nullptr;) {
                    CFarbVerlaufsNachbar* l = r->m_Nachbarn.GetNext(n);
                    if (l->m_dLaufrichtung != 0.0) {
                        continue;
                    }
                    const int k = BestimmeLaufrichtung(*l, bezug, s);
                    if (k == 0) {
                        continue;
                    }
                    l->m_dLaufrichtung = k > 0 ? 1.0 : -1.0;
                    CFarbVerlaufsGebiet* nb = l->m_pPartner;
                    CFarbVerlaufsNachbar* gegen =
                        nb != nullptr ? nb->m_Nachbarn.FindeGegenstueck(*l) : nullptr;
                    if (gegen != nullptr) {
                        // The counterpart takes the same value. When the neighbour's turn comes,
                        // this link is already set and serves as its reference.
                        gegen->m_dLaufrichtung = l->m_dLaufrichtung;
                        if (!enthaelt(erledigt, nb) && !enthaelt(welle, nb)) {
                            naechste.push_back(nb);
                        }
                    }
                }
            }
            erledigt.push_back(r);
        }
        welle.swap(naechste);
    }
}

// Finds the nearest neighbour, not yet ordered, to which the travel can go on from this area, and
// how to reach it along the contour. Where the distance is measured from depends on the state of
// the run: the start position, either end of the entry link, or the present position in the
// direction already taken. False means the run ends here.
bool SucheNaechstesGebiet(CFarbVerlaufsGebiet& area, const CSpline& s,
                          const CFarbVerlaufsGebiet* previous, const CFarbVerlaufsNachbar* entry,
                          int16_t chainDirection, CFarbVerlaufsGebiet*& next, CSplinePos& target,
                          int16_t& direction, CSplinePos& start) {
    next = nullptr;
    double best = kBesterStart;
    direction = chainDirection;
    start = area.m_StartPos;
    const LinkLage ein = entry != nullptr ? LageVon(*entry) : LinkLage{};
    for (POSITION n = area.m_Nachbarn.GetHeadPosition(); n != nullptr;) {
        const CFarbVerlaufsNachbar* h = area.m_Nachbarn.GetNext(n);
        CFarbVerlaufsGebiet* nb = h->m_pPartner;
        if (nb == nullptr || nb->m_nWortWert != 0) {
            continue;
        }
        // Outside the end area, a neighbour qualifies only if its own chosen link leads back
        // through this one. That keeps the run going away from the end. From the end area itself
        // every open neighbour will do.
        if (area.m_Marke == 0 &&
            (nb->m_pGewaehlterNachbar == nullptr || !nb->m_pGewaehlterNachbar->IstGegenstueck(*h))) {
            continue;
        }
        const LinkLage k = LageVon(*h);
        CSplinePos kandZiel;
        CSplinePos kandStart;
        int16_t kandRichtung = 0;
        double mass = 0.0;
        // Nothing fixes a direction yet, so both ends of the link are measured both ways. With ap
        // 30, am 70, ep 50 and em 10 the smallest is em: the target is e, the direction -1 and the
        // measure 10.
        if ((previous == nullptr || entry == nullptr) && chainDirection == 0) {
            const CSplinePos& p = area.m_StartPos;
            const double ap = Abstand(s, p, k.a, 1);
            const double am = Abstand(s, p, k.a, -1);
            const double ep = Abstand(s, p, k.e, 1);
            const double em = Abstand(s, p, k.e, -1);
            kandZiel = std::min(ep, em) <= std::min(ap, am) ? k.e : k.a;
            kandRichtung = std::min(am, em) <= std::min(ap, ep) ? -1 : 1;
            kandStart = p;
            mass = std::min({ap, am, ep, em});
        } else if (chainDirection == 0) {
            // Coming in through a link, the run may leave from either of its ends; a is approached
            // in the link's direction, e against it. With u 1, a1 20, e1 60, a2 45 and e2 8 the
            // run starts at ke and goes to e in direction -1.
            const int u = k.dir;
            const double a1 = Abstand(s, ein.ka, k.a, u);
            const double e1 = Abstand(s, ein.ka, k.e, -u);
            const double a2 = Abstand(s, ein.ke, k.a, u);
            const double e2 = Abstand(s, ein.ke, k.e, -u);
            kandStart = std::min(a2, e2) <= std::min(a1, e1) ? ein.ke : ein.ka;
            const bool zumEnde = std::min(e1, e2) <= std::min(a1, a2);
            kandZiel = zumEnde ? k.e : k.a;
            kandRichtung = int16_t(zumEnde ? -u : u);
            mass = std::min({a1, e1, a2, e2});
        } else {
            const CSplinePos& p = area.m_StartPos;
            // Once the run has a direction it keeps it, so a place just behind the start position
            // counts as nearly a full turn away.
            const double a = Abstand(s, p, k.a, chainDirection);
            const double e = Abstand(s, p, k.e, chainDirection);
            kandZiel = e <= a ? k.e : k.a;
            kandRichtung = chainDirection;
            kandStart = p;
            mass = std::min(a, e);
        }
        if (mass < best) {
            best = mass;
            next = nb;
            target = kandZiel;
            direction = kandRichtung;
            start = kandStart;
        }
    }
    return next != nullptr;
}

// With p1 on a hole, the first area needs a way from there to the outer contour. If there is
// travel, a step is put in front that ends where the old first step begins; its direction is 0
// because it does not follow a contour. Without travel the area keeps p1 as its contour start.
void SetzeStartAufLoch(const CSplinePos& p1, CFarbVerlaufsWegListe& travel,
                       CFarbVerlaufsGebiet& first) {
    if (p1.tag <= 0) {
        return;
    }
    if (travel.IsEmpty()) {
        first.m_KonturStartPos = p1;
        return;
    }
    const CFarbVerlaufsWegSchritt* head = travel.GetHead();
    auto step = std::make_unique<CFarbVerlaufsWegSchritt>();
    step->m_nGebiet = head->m_nGebiet;
    step->m_Von = p1;
    step->m_Bis = head->m_Von;
    step->m_nRichtung = 0;
    travel.AddHead(step.release());
}

}  // namespace farbverlauf

using namespace farbverlauf;

// Sets the end of one area and the start of the next to the same position, so the two stay joined.
// The contour end of the link is entered first as the default, and the returns further down leave
// it standing; the rest only replaces it where the link's kind and pieces allow a better place.
void COutlineObject::SetzeUebergang(CFarbVerlaufsGebiet* previous, const CFarbVerlaufsNachbar* link,
                                    CFarbVerlaufsGebiet* area, const CSpline& s) {
    if (previous == nullptr || link == nullptr || area == nullptr) {
        return;
    }
    const LinkLage k = LageVon(*link);
    const bool endSeite = link->m_dLaufrichtung == 1.0;
    const CSplinePos x = endSeite ? k.e : k.a;
    const CSplinePos y = endSeite ? k.ke : k.ka;
    previous->m_EndPos = y;
    area->m_StartPos = y;
    const CFarbVerlaufsRandstueck* ps = link->GetStartStueck();
    const CFarbVerlaufsRandstueck* pe = link->GetEndStueck();
    const CFarbVerlaufsRandstueck* seite = endSeite ? pe : ps;
    if (link->m_nArt == 1) {
        const int ende = endSeite ? 1 : 0;
        if (m_Lagelinien.IsEmpty() || seite == nullptr || seite->m_pVerzahnungen[ende] == nullptr) {
            return;
        }
        const CFloatVect p1 = s.GetPointAtPos(x);
        const CFloatVect p2 = s.GetPointAtPos(y);
        CFloatVect t;
        double best = kBesteLinie;
        for (POSITION pos = m_Lagelinien.GetHeadPosition(); pos != nullptr;) {
            const CSFloatVectArray* line = m_Lagelinien.GetNext(pos);
            if (line == nullptr || line->GetSize() < 2) {
                continue;
            }
            CSpline f(*line, false);
            double tt = 0.0;
            int16_t seg = 0;
            double d = f.GetNearestPos(p1, &tt, &seg);
            const double l = f.GetLengthAtPos(CSplinePos(tt, seg));
            // If the nearest place is at an end, the line is lengthened there and searched again,
            // so that distance and tangent belong to its continuation. On a line of length 200 a
            // place at 199.95 lies beyond 199.9 and the far end is extended.
            if (l < kEndeNahe || l > f.GetLength() - kEndeNahe) {
                f.ExtendEnd(l < kEndeNahe, kLinienVerlaengerung);
                d = f.GetNearestPos(p1, &tt, &seg);
            }
            if (d < best) {
                best = d;
                t = f.GetTangentAtPos(CSplinePos(tt, seg));
            }
        }
        if (ps != nullptr && ps->m_pVerzahnungen[0] != nullptr &&
            ps->m_pVerzahnungen[0]->GetSize() >= 2) {
            const CSpline c(*ps->m_pVerzahnungen[0], false);
            const CFloatVect t2 = c.GetTangentAtPos(endSeite && pe != nullptr ? pe->m_VerzahnungBis
                                                                              : ps->m_VerzahnungVon);
            // Turns the line's tangent to the side of the interlock curve on which y lies. With t2
            // (1,0), t (0,-1) and p2 - p1 (0,3) the product is -3, so t becomes (0,1).
            if (t2.Cross(t) * t2.Cross(p2 - p1) < 0.0) {
                t = t * -1.0;
            }
        }
        CSFloatVectArray* contour = ps != nullptr ? ps->m_pKonturen[0] : nullptr;
        int16_t o = contour != nullptr ? contour->GetOrientationCache() : 0;
        // A cached orientation of 0 means that none is known yet, so it is worked out from the
        // contour.
        if (o == 0 && contour != nullptr) {
            o = GetKonturOrientierung(contour, &s);
        }
        // The crossing point x is used if the stitch direction leads out of the contour there;
        // otherwise the position stays at y.
        const CSplinePos ueber = s.IsDirectionOutside(x, t, false, o) ? x : y;
        previous->m_EndPos = ueber;
        area->m_StartPos = ueber;
        return;
    }
    const int ende = endSeite ? 1 : 0;
    if (seite != nullptr && seite->m_pLinien[ende] != nullptr) {
        const CSplinePos& p = ende == 0 ? seite->m_KonturVon : seite->m_KonturBis;
        previous->m_EndPos = p;
        area->m_StartPos = p;
    }
}

// Moves the entry into an area that has an underlay of its own on to the end of the link's stretch
// when the travel arrives close to the contour side. Start position and end of the last step are
// changed together, because OrdneGebiete has set them to the same place. The first link that fits
// is the only one treated.
void COutlineObject::PasseUnterlegerEintrittAn(CFarbVerlaufsWegListe& travel,
                                               CFarbVerlaufsGebiet& area, const CSpline& s) const {
    if (!HatUnterleger() || m_FVUnterlegerUeberGruppe != 0 || travel.IsEmpty()) {
        return;
    }
    CFarbVerlaufsWegSchritt* r = travel.GetTail();
    for (POSITION n = area.m_Nachbarn.GetHeadPosition(); n != nullptr;) {
        const CFarbVerlaufsNachbar* h = area.m_Nachbarn.GetNext(n);
        const LinkLage k = LageVon(*h);
        if (h->m_pPartner == nullptr || h->m_pPartner->m_nId != r->m_nGebiet ||
            !Zwischen(s, area.m_StartPos, k.a, k.e, k.dir)) {
            continue;
        }
        // Applies if the entry lies between a and ka, or less than 1.0 past ka, and the last step
        // ran against the link's direction. The block after it is the mirror image for e and ke,
        // with the step running in the link's direction.
        if ((Zwischen(s, area.m_StartPos, k.a, k.ka, k.dir) ||
             Abstand(s, k.ka, area.m_StartPos, k.dir) < kEintrittNahe) &&
            r->m_nRichtung == -k.dir) {
            area.m_StartPos = k.a;
            r->m_Bis = k.a;
        }
        if ((Zwischen(s, area.m_StartPos, k.e, k.ke, -k.dir) ||
             Abstand(s, k.ke, area.m_StartPos, -k.dir) < kEintrittNahe) &&
            r->m_nRichtung == k.dir) {
            area.m_StartPos = k.e;
            r->m_Bis = k.e;
        }
        return;
    }
}

// Finds the end area, directs the links towards it, and then alternates between two things: a run
// that travels away from the end until it can go no further, and the stitching of the area where
// it stopped. Take areas A, B, C in a row with start and end both in A: the run goes from A over B
// to C, C becomes the first area, and B and A follow.
bool COutlineObject::OrdneGebiete(CFarbVerlaufsGebietListe& areas,
                                  const CSFloatVectArrayListList& lines, const CIntArray& inside,
                                  int32_t& firstId) {
    firstId = -1;
    if (areas.IsEmpty()) {
        return false;
    }
    // All areas need their neighbours before the next steps, since these look up a link's
    // counterpart in the partner area.
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        areas.GetNext(pos)->NachbarnAufbauen(areas, lines);
    }
    const CSpline s(m_Aussenkurve, true);
    const int neben = int(m_Nebenkonturen.GetCount());
    CFarbVerlaufsGebiet* endArea = nullptr;
    CSplinePos pe;
    if (!FindeEndgebiet(areas, s, neben, m_Lochkurven, inside, GetEndOffset(), endArea, pe)) {
        return false;
    }
    // Must come before FindeStartgebiet, which uses the chosen links to decide between two areas.
    MarkiereEndlinks(areas, s, *endArea, pe);
    SetzeLaufrichtungen(areas, s, *endArea, GetEndOffset());
    CFarbVerlaufsGebiet* f = nullptr;
    CSplinePos p1;
    CSplinePos p2;
    if (!FindeStartgebiet(areas, s, neben, m_Lochkurven, inside, CFloatVect(), f, p1, p2)) {
        return false;
    }
    f->m_StartPos = p2;
    CFarbVerlaufsGebiet* previous = nullptr;
    const CFarbVerlaufsNachbar* entry = nullptr;
    // g is the direction of the present run, 0 until its first step; t is the place where that run
    // leaves the contour position it came in by.
    int16_t g = 0;
    CSplinePos t = p2;
    CFarbVerlaufsWegListe w;
    // The areas one travel run has passed: a run that comes back to one ends.
    std::vector<const CFarbVerlaufsGebiet*> passed;
    passed.reserve(size_t(areas.GetCount()));
    while (f != nullptr && f->m_nWortWert == 0) {
        CFarbVerlaufsGebiet* n = nullptr;
        CSplinePos q;
        int16_t d = 0;
        CSplinePos from;
        passed.push_back(f);
        // A neighbour the run has already passed ends it like a dead end, so areas linked in a
        // ring cannot keep the run going for ever.
        if (SucheNaechstesGebiet(*f, s, previous, entry, g, n, q, d, from) &&
            std::find(passed.begin(), passed.end(), n) == passed.end()) {
            auto step = std::make_unique<CFarbVerlaufsWegSchritt>();
            step->m_nGebiet = f->m_nId;
            step->m_Von = from;
            step->m_Bis = q;
            step->m_nRichtung = d;
            w.AddTail(step.release());
            // The first step fixes the direction for the rest of the run, and its start becomes
            // the end position of the area stitched before.
            if (g == 0) {
                g = d;
                t = from;
            }
            f = n;
            f->m_StartPos = q;
            continue;
        }
        // m_nWert links each stitched area to the id of the next. If there was travel, the
        // previous area ends where the travel began; if not, the two areas touch and
        // SetzeUebergang finds their common position.
        if (previous != nullptr) {
            previous->m_nWert = f->m_nId;
            if (g != 0) {
                previous->m_EndPos = t;
            } else {
                SetzeUebergang(previous, entry, f, s);
            }
        } else {
            firstId = f->m_nId;
            SetzeStartAufLoch(p1, w, *f);
        }
        f->m_nWortWert = 1;
        // May still change the last step and the start position, so it comes before the travel is
        // copied and before the end position is derived from the start.
        PasseUnterlegerEintrittAn(w, *f, s);
        w.CopyTo(f->m_Weg);
        // The end area finishes at the end position. For the others this is a first value, which
        // the next round replaces once the following area is known.
        f->m_EndPos = f->m_Marke != 0 ? pe : f->m_StartPos;
        previous = f;
        entry = nullptr;
        passed.clear();
        CFarbVerlaufsGebiet* following = nullptr;
        // Goes on to the first neighbour that is still open and starts a fresh run there, with
        // empty travel and no direction. If there is none, following stays null and the loop ends;
        // areas not reached keep m_nWortWert at 0.
        for (POSITION l = f->m_Nachbarn.GetHeadPosition(); l != nullptr && following == nullptr;) {
            const CFarbVerlaufsNachbar* link = f->m_Nachbarn.GetNext(l);
            if (link->m_pPartner == nullptr || link->m_pPartner->m_nWortWert != 0) {
                continue;
            }
            entry = link;
            following = link->m_pPartner;
            const LinkLage k = LageVon(*link);
            following->m_StartPos = link->m_dLaufrichtung == 1.0 ? k.ke : k.ka;
            w.DeleteAll();
            t = following->m_StartPos;
            g = 0;
        }
        f = following;
    }
    w.DeleteAll();
    return true;
}
