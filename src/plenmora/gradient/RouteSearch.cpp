// The route search of a gradient band's travel: from a contour position to
// a border record along the record's chain of area sides, on the contour
// along contour sides and across areas along raster rows at row ends.

#include "plenmora/gradient/RouteSearch.h"

#include <algorithm>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/areas/AreaElement.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/RouteRowRuns.h"
#include "plenmora/gradient/VerlaufsRand.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

// The side next to side in rand's chain: after it for direction 1, before
// it otherwise; null at the chain's ends.
CRandSeite* NachbarSeite(const CVerlaufsRand& rand, const CRandSeite* side, int direction) {
    // A side that is not in the chain gives null like a chain end does, so callers treat both as
    // having nowhere to go on.
    POSITION pos = rand.m_Seiten.Find(side);
    if (pos == nullptr) {
        return nullptr;
    }
    if (direction == 1) {
        rand.m_Seiten.GetNext(pos);
    } else {
        rand.m_Seiten.GetPrev(pos);
    }
    return pos != nullptr ? rand.m_Seiten.GetAt(pos) : nullptr;
}

// All three values must be set: the place on the contour, the row and the area. With one of them
// at -1 the contour run goes to the side's own end instead of stopping at the bridge.
bool BrueckeGesetzt(const CRandSeite& side) {
    return side.m_Dritte.segment != -1 && side.m_nBrueckenZeile != -1 &&
           side.m_nBrueckenBereich != -1;
}

// The working state of one search pass.
struct Suche {
    // The place reached so far. It moves on at the end of a step, so during a step it is still
    // where that step began.
    CSplinePos q;
    // The curve whose second rail carries q and t. It is looked up anew for each side that has a
    // first area; a side without one keeps the curve of the side before.
    CCurveElement* w = nullptr;
    int16_t d = 1;
    // The target that belongs to d. Whoever turns d must fetch t again, since the two directions
    // aim at different ends of the record.
    CSplinePos t;
    // Row and area of a bridge, handed from a contour run that stopped at the bridge place to the
    // very next side. A step that does not set them resets them to -1.
    int32_t brueckenZeile = -1;
    int32_t brueckenBereich = -1;
    bool fertig = false;
    // Sides already walked. As the direction can turn, the chain could swing between two sides
    // forever; meeting one of these again ends the search.
    std::vector<const CRandSeite*> besucht;

    // Takes a row run's pieces into out; it may complete the route or name
    // the side and place the chain goes on from.
    void NimmZeilenStueck(CWegListe& stueck, const ZeilenStueckErgebnis& res,
                          const CVerlaufsRand& rand, CWegListe& out, CRandSeite*& next,
                          CSplinePos& nextPos) {
        HaengeWegAn(stueck, out);
        fertig = res.erreicht != 0;
        if (res.naechsteSeite != nullptr) {
            // Must run before the caller moves q to the new place, because the test measures from
            // where the row run started.
            PruefeRichtung(rand, res.naechstePos);
            next = res.naechsteSeite;
            nextPos = res.naechstePos;
        }
    }

    // A next place that does not lie ahead towards the target turns the
    // search round.
    void PruefeRichtung(const CVerlaufsRand& rand, const CSplinePos& next) {
        // With q at 10, t at 50 and d 1, a next place at 30 keeps the direction. One at 5 is not
        // on the way from 10 to 50, so d becomes -1 and the target for -1 is fetched.
        if (!w->m_pSecondRail->IsPosBetweenDirected(next, q, t, d)) {
            d = int16_t(-d);
            t = VerlaufsRandZiel(rand, d);
        }
    }
};

}  // namespace

// Searches in direction k first and, if the check reports that this route runs through the
// record's end, once more the other way. The second route replaces the first only when it is
// found; otherwise the first stays. forward comes from k and stays the same for both passes, since
// it tells which end of the travel is routed, not which way the search walks.
bool COutlineParameter::SucheWeg(const CSplinePos& p, int16_t k, const CVerlaufsRand& rand,
                                 const CSplinePos* hint, CWegListe& out) {
    CCurveElement* curve = WegKurven(*this).FindByNr(rand.m_nKonturNr, false);
    const bool forward = k == 1;
    uint8_t throughEnd = 0;
    if (!SucheWegSchritt(p, k, forward, 0, rand, curve, hint, out, &throughEnd)) {
        return false;
    }
    if (throughEnd != 0) {
        CEigenerWeg other;
        // The second pass gets no throughEnd, so it cannot ask for a further turn.
        if (SucheWegSchritt(p, int16_t(-k), forward, 1, rand, curve, hint, other, nullptr)) {
            LoescheWeg(out);
            HaengeWegAn(other, out);
        }
    }
    return true;
}

// Walks the chain side by side from the one that holds p. Each step appends its pieces to out and
// names the next side, the place there and perhaps a bridge. The walk ends when the target is
// reached, or when there is no next side, a curve is missing or a side repeats; in these latter
// cases out is emptied and the result is false.
bool COutlineParameter::SucheWegSchritt(const CSplinePos& p, int16_t k, bool forward,
                                        uint8_t pass, const CVerlaufsRand& rand,
                                        CCurveElement* curve, const CSplinePos* hint,
                                        CWegListe& out, uint8_t* throughEnd) {
    LoescheWeg(out);
    if (throughEnd != nullptr) {
        *throughEnd = 0;
    }
    if (curve == nullptr) {
        return false;
    }
    Suche s;
    s.t = VerlaufsRandZiel(rand, k);
    // Segment -1 marks a cleared target, which a whole-contour record without a kind-0 contour
    // side yields.
    if (s.t.segment == -1) {
        return false;
    }
    s.q = p;
    s.w = curve;
    s.d = k;
    const CCurveList& curves = WegKurven(*this);
    CRandSeite* side = SucheRandSeite(p, rand, *curve);
    if (side == nullptr) {
        return false;
    }
    s.besucht.reserve(size_t(rand.m_Seiten.GetCount()));
    CEigenerWeg stueck;
    ZeilenStueckErgebnis res;
    if (side->m_nArt == CRandSeite::KonturSeite1) {
        // The route begins across an area.
        s.besucht.push_back(side);
        // The hint counts only here, for a start on a kind-1 side: it replaces p as the place from
        // which the row is chosen and the row run begins.
        if (hint != nullptr) {
            s.q = *hint;
        }
        int32_t row = -1;
        CAreaElement* area = nullptr;
        CRandSeite* next = nullptr;
        CSplinePos nextPos = kUngesetztePosition;
        if (SucheZeilenWeg(*this, s.q, rand, curve, k, *side, GetRichtung(), row, area)) {
            // Corners 0 and 3 lead to the right crossing, the others to the left one. The same
            // split is used for the row runs further down, written there as corner 1 or 2.
            const bool towardLeft = !(side->m_nEcke1 == 0 || side->m_nEcke1 == 3);
            if (BaueZeilenStueck(*this, row, *area, curve->m_pSecondRail->GetPointAtPos(s.q),
                                 towardLeft, forward, rand, stueck, res)) {
                s.NimmZeilenStueck(stueck, res, rand, out, next, nextPos);
            }
        }
        // If no row run was made, next is still null: the loop below is skipped and the search
        // fails.
        s.q = nextPos;
        side = next;
    }
    while (side != nullptr && !s.fertig) {
        if (side->m_pBereich1 != nullptr) {
            const int corner = side->m_nEcke1;
            // The range test keeps a corner such as -1 from indexing m_nContour, which is read
            // with 0 to 3 only.
            s.w = corner >= 0 && corner < 4
                      ? curves.FindByNr(int(side->m_pBereich1->m_nContour[corner]), false)
                      : nullptr;
            if (s.w == nullptr) {
                break;
            }
        }
        if (std::find(s.besucht.begin(), s.besucht.end(), side) != s.besucht.end()) {
            break;
        }
        s.besucht.push_back(side);
        const CSpline& rail = *s.w->m_pSecondRail;
        const CSplinePos s1 = RandSeiteStart(*side, rand);
        const CSplinePos s2 = RandSeiteEnde(*side, rand);
        // The target lies on this side's stretch, so this is the last step. The branches below
        // read the flag to end their piece at the target instead of at the side's end.
        if (rail.IsPosBetween(s.t, s1, s2)) {
            s.fertig = true;
        }
        CRandSeite* next = nullptr;
        CSplinePos nextPos = kUngesetztePosition;
        int32_t nextRow = -1;
        int32_t nextArea = -1;
        // The contour piece at the end of the route, if there is one. A row end has no contour run
        // of its own; it lengthens, shortens or links this piece.
        CWegKurve* last = out.IsEmpty() || !out.GetTail()->IsKurve()
                              ? nullptr
                              : static_cast<CWegKurve*>(out.GetTail());
        if (side->m_nArt == CRandSeite::KonturSeite0 || side->m_nArt == CRandSeite::KonturSeite1) {
            CSplinePos x = s.d == 1 ? s2 : s1;
            if (s.fertig) {
                x = s.t;
                // On the last side, q may already lie past the target. With d 1, s1 at 10, t at 20
                // and q at 30, q is not between 10 and 20, so the direction turns to -1. The
                // second test then checks the turned direction as well. x was taken before, so the
                // piece still ends at the target that was found on this side.
                if (s.d == 1 && !rail.IsPosBetweenDirected(s.q, s1, s.t, 1)) {
                    s.d = -1;
                    s.t = VerlaufsRandZiel(rand, -1);
                }
                if (s.d == -1 && !rail.IsPosBetweenDirected(s.q, s2, s.t, -1)) {
                    s.d = 1;
                    s.t = VerlaufsRandZiel(rand, 1);
                }
            }
            CRandSeite* b = NachbarSeite(rand, side, s.d);
            int16_t richtung = s.d;
            if (side->m_nArt == CRandSeite::KonturSeite0 && !s.fertig && b != nullptr &&
                b->m_nArt == CRandSeite::NachbarZeilenEnde && BrueckeGesetzt(*b)) {
                // True when the bridge place lies behind q. With the bridge at 10, q at 15, x at
                // 20 and direction 1, the piece runs back from 15 to 10. Only this piece is
                // turned; s.d stays, so the chain goes on as before.
                if (rail.IsPosBetweenDirected(s.q, b->m_Dritte, x, richtung)) {
                    richtung = int16_t(-richtung);
                }
                nextRow = b->m_nBrueckenZeile;
                nextArea = b->m_nBrueckenBereich;
                x = b->m_Dritte;
            }
            // The flag marks runs along a kind-1 side. The row-end branch below and PruefeWeg both
            // recognise such runs by it.
            out.AddTail(new CWegKurve(s.w, s.q, x, richtung,
                                      side->m_nArt == CRandSeite::KonturSeite1 ? 1 : 0));
            // Holds for a forward route that arrives in direction -1 and for a backward route that
            // arrives in direction 1.
            if (s.fertig && (s.d == 1) != forward) {
                // The rest runs over the record's whole piece list.
                out.AddTail(new CWegRand(nullptr, nullptr, kUngesetztePosition,
                                         kUngesetztePosition, forward ? 1 : 0));
            }
            if (!s.fertig) {
                next = b;
                nextPos = x;
            }
        } else if (side->m_nArt == CRandSeite::NachbarZeilenEnde && last != nullptr) {
            // After a flagged run the row end becomes a link that remembers both areas and
            // corners; PruefeWeg needs them to look for a row run there. Without any contour piece
            // before it, a row end takes neither branch and the search stops.
            if (last->m_bFlag != 0) {
                out.AddTail(new CWegKnoten(side->m_pBereich1, side->m_pBereich2, side->m_nEcke1,
                                           side->m_nEcke2));
                // The chain goes on from the row end where the run along the
                // area's side ended.
                next = NachbarSeite(rand, side, s.d);
                nextPos = last->m_Bis;
            } else if (s.fertig) {
                // The target lies within the row end, so the contour piece before it is simply led
                // on to the target.
                last->m_Bis = s.t;
            } else {
                CRandSeite* b = NachbarSeite(rand, side, s.d);
                if (b != nullptr && b->m_nArt == CRandSeite::KonturSeite1) {
                    // The corner belongs to the area being entered: the second one in direction 1,
                    // the first one otherwise.
                    const int c = s.d == 1 ? side->m_nEcke2 : side->m_nEcke1;
                    const bool towardLeft = c == 1 || c == 2;
                    bool made = false;
                    CAreaElement* bridge =
                        s.brueckenZeile != -1 ? m_Bereiche.FindById(s.brueckenBereich) : nullptr;
                    // The bridge stored by the contour run is tried first. When it is missing or
                    // its row run fails, the crossing of the border with the row end is searched
                    // instead.
                    if (bridge != nullptr &&
                        BaueZeilenStueck(*this, s.brueckenZeile, *bridge,
                                         rail.GetPointAtPos(s.q), towardLeft, forward, rand,
                                         stueck, res)) {
                        made = true;
                    } else {
                        CSplinePos f;
                        if (SucheZeilenWegZwischen(*this, side->m_pBereich1, side->m_pBereich2,
                                                   side->m_nEcke1, side->m_nEcke2, rand,
                                                   towardLeft, s.d, forward, f, stueck, res)) {
                            // The row run begins at the crossing f, so the contour piece before it
                            // must end there to leave no gap.
                            last->m_Bis = f;
                            made = true;
                        }
                    }
                    if (made) {
                        s.NimmZeilenStueck(stueck, res, rand, out, next, nextPos);
                    }
                }
            }
        }
        // Hand-over to the next step. nextRow and nextArea are -1 unless this step stopped at a
        // bridge, so an old bridge cannot reach a later row end.
        s.q = nextPos;
        side = next;
        s.brueckenZeile = nextRow;
        s.brueckenBereich = nextArea;
    }
    if (!s.fertig) {
        LoescheWeg(out);
        return false;
    }
    // The check works on the contour the search began on, not on s.w, and gets the target as it
    // stands after any turn.
    PruefeWeg(*this, out, rand, *curve, p, s.t, forward, pass, throughEnd);
    return true;
}

namespace {

// The first plain contour piece on curve in route, before stop (null: up to
// the end), that reaches np in its direction; null when there is none.
POSITION ErsteKurveBis(const CWegListe& route, POSITION stop, const CCurveElement& curve,
                       const CSplinePos& np) {
    const CSpline& rail = *curve.m_pSecondRail;
    for (POSITION pos = route.GetHeadPosition(); pos != nullptr && pos != stop;) {
        const POSITION here = pos;
        const CWegElement* piece = route.GetNext(pos);
        if (!piece->IsKurve()) {
            continue;
        }
        const auto& k = static_cast<const CWegKurve&>(*piece);
        // Flagged runs are passed over, and the curve is compared by address, so curve must be the
        // same object the route's pieces were built with.
        if (k.m_bFlag == 0 && k.m_pKurve == &curve &&
            rail.IsPosBetweenDirected(np, k.m_Von, k.m_Bis, k.m_nRichtung)) {
            return here;
        }
    }
    return nullptr;
}

// Deletes the pieces of route after pos up to and including stop (to the
// end when stop is null or not met); the position after them.
POSITION LoescheAb(CWegListe& route, POSITION pos, POSITION stop) {
    // Steps past pos before deleting, so the piece at pos itself stays.
    POSITION next = pos;
    route.GetNext(next);
    while (next != nullptr) {
        const POSITION here = next;
        // The position moves on before its element is removed, because a removed element can no
        // longer lead to the next. stop is compared afterwards by value only.
        route.GetNext(next);
        delete route.GetAt(here);
        route.RemoveAt(here);
        if (here == stop) {
            break;
        }
    }
    return next;
}

}  // namespace

// Both searches for the piece to cut come before the first change, which is why false leaves
// route, rowRun and vorweg as they were. nPos must be a position in route.
bool KuerzeWeg(CWegListe& route, POSITION nPos, const CCurveElement& curve, const CSplinePos& np,
               const CSplinePos& f, CWegListe& rowRun, CWegListe* vorweg, POSITION& resume) {
    POSITION cut = nullptr;
    if (vorweg == nullptr) {
        cut = ErsteKurveBis(route, nPos, curve, np);
        if (cut == nullptr) {
            return false;
        }
    } else {
        const POSITION lead = ErsteKurveBis(*vorweg, nullptr, curve, np);
        if (lead == nullptr) {
            return false;
        }
        LoescheAb(*vorweg, lead, nullptr);
        // The route's pieces before the link give way to the other way's
        // leading pieces.
        while (route.GetHeadPosition() != nPos) {
            delete route.RemoveHead();
        }
        // Taking from the tail and adding at the head keeps the order: pieces A, B go in as B,
        // then A, and stand as A, B. Ownership passes to route with them.
        while (!vorweg->IsEmpty()) {
            route.AddHead(vorweg->RemoveTail());
        }
        cut = route.GetHeadPosition();
        // Ends on the last piece before the link. That is the piece found in vorweg, as everything
        // after it was deleted above.
        for (POSITION pos = cut; pos != nullptr && pos != nPos;) {
            cut = pos;
            route.GetNext(pos);
        }
    }
    static_cast<CWegKurve*>(route.GetAt(cut))->m_Bis = np;
    // The pieces after the cut piece up to and including the link go.
    const POSITION pos = LoescheAb(route, cut, nPos);
    if (pos != nullptr && route.GetAt(pos)->IsKurve()) {
        static_cast<CWegKurve*>(route.GetAt(pos))->m_Von = f;
    }
    // The row run, from np back to where it began.
    UmkehrenWeg(rowRun);
    POSITION after = cut;
    while (!rowRun.IsEmpty()) {
        after = route.InsertAfter(after, rowRun.RemoveHead());
    }
    // With an empty row run this is the cut piece itself.
    resume = after;
    return true;
}

void PruefeWeg(COutlineParameter& parameter, CWegListe& route, const CVerlaufsRand& rand,
               CCurveElement& curve, const CSplinePos& p, const CSplinePos& t, bool forward,
               uint8_t pass, uint8_t* throughEnd) {
    if (throughEnd != nullptr) {
        *throughEnd = 0;
    }
    const CSpline& rail = *curve.m_pSecondRail;
    POSITION prev = nullptr;
    for (POSITION pos = route.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CWegElement* piece = route.GetNext(pos);
        const CWegElement* before = prev != nullptr ? route.GetAt(prev) : nullptr;
        prev = here;
        if (!piece->IsKurve() || static_cast<CWegKurve*>(piece)->m_bFlag == 0) {
            continue;
        }
        const auto& r = static_cast<const CWegKurve&>(*piece);
        // A plain contour run leading straight into a flagged one needs no row run to decide: only
        // pass 0 reports it, and in both passes the route stays as it is.
        if (before != nullptr && before->IsKurve() &&
            static_cast<const CWegKurve*>(before)->m_bFlag == 0) {
            if (pass == 0 && throughEnd != nullptr) {
                *throughEnd = 1;
            }
            continue;
        }
        // pos already stands on the piece after the flagged run; only a link there allows a
        // shortcut.
        if (pos == nullptr || !route.GetAt(pos)->IsKnoten()) {
            continue;
        }
        const POSITION nPos = pos;
        const auto& n = static_cast<const CWegKnoten&>(*route.GetAt(nPos));
        const int c = r.m_nRichtung == 1 ? n.m_nA : n.m_nB;
        CEigenerWeg rowRun;
        ZeilenStueckErgebnis res;
        CSplinePos f;
        if (!SucheZeilenWegZwischen(parameter, n.m_pA, n.m_pB, n.m_nA, n.m_nB, rand,
                                    c == 1 || c == 2, r.m_nRichtung, forward, f, rowRun, res)) {
            continue;
        }
        // Pass 0 reports and walks on. Pass 1, or a pass 0 without throughEnd, ends the whole
        // check here.
        if (res.erreicht != 0) {
            if (pass == 0 && throughEnd != nullptr) {
                *throughEnd = 1;
                continue;
            }
            return;
        }
        if (res.naechsteSeite == nullptr) {
            continue;
        }
        CEigenerWeg rueckweg;
        CWegListe* vorweg = nullptr;
        if (!rail.IsPosBetweenDirected(res.naechstePos, p, t, r.m_nRichtung)) {
            // The place lies behind the start: the first pass reaches it
            // by the way the other way round; the second leaves the route.
            if (pass != 0 ||
                !parameter.SucheWegSchritt(p, int16_t(-r.m_nRichtung), forward, 1, rand,
                                           &curve, nullptr, rueckweg, nullptr)) {
                continue;
            }
            vorweg = &rueckweg;
        }
        POSITION resume = nullptr;
        if (KuerzeWeg(route, nPos, curve, res.naechstePos, f, rowRun, vorweg, resume)) {
            // The walk goes on after the inserted row run.
            prev = resume;
            // The link at the old pos has been deleted, so the walk must take its position from
            // resume. If the route was not shortened, pos still stands on the link and stays
            // valid.
            pos = resume;
            route.GetNext(pos);
        }
    }
}
