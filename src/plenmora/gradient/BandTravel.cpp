// The contour travel of a gradient band: every travel of the outline fill
// along a contour ends in AddKonturStiche. Inside a band the travel must not
// run along the stretches of the contour that belong to other bands; it
// goes round them by routes along the band's border records.

#include <algorithm>
#include <vector>

#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/RouteRowRuns.h"
#include "plenmora/gradient/RouteSearch.h"
#include "plenmora/gradient/VerlaufsRand.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// Whether curve is one of the rails of the curve element of rand's contour.
bool RandAufKurve(const COutlineParameter& parameter, const CVerlaufsRand& rand,
                  const CSpline* curve) {
    const CCurveElement* element = parameter.FindeKurveGenau(rand.m_nKonturNr);
    return element != nullptr &&
           (element->m_pFirstRail == curve || element->m_pSecondRail == curve);
}

// The records one travel meets along its curve.
struct ReiseRaender {
    const CVerlaufsRand* start = nullptr;
    const CVerlaufsRand* ende = nullptr;
    std::vector<const CVerlaufsRand*> dazwischen;  // in the order they are met
};

// Start and end record, and the active records that lie wholly between from
// and to in direction k, ordered by their distance from from.
ReiseRaender SammleReiseRaender(const COutlineParameter& parameter, const CSpline& c,
                                const CSplinePos& from, const CSplinePos& to, int16_t k) {
    ReiseRaender r;
    std::vector<const CVerlaufsRand*> aktive;
    for (POSITION pos = parameter.m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        const CVerlaufsRand* rand = parameter.GetNextVerlaufsRand(pos);
        if (rand == nullptr || rand->m_bAktiv == 0 || !RandAufKurve(parameter, *rand, &c)) {
            continue;
        }
        aktive.push_back(rand);
        if (rand->m_bGanzeKontur != 0) {
            r.start = rand;
            r.ende = rand;
            break;
        }
        if (rand->m_bReiseSpanne == 0) {
            continue;
        }
        const CSplinePos& s = rand->m_Spanne[0];
        const CSplinePos& e = rand->m_Spanne[1];
        const CSplinePos& xs = rand->m_ReiseSpanne[0];
        const CSplinePos& xe = rand->m_ReiseSpanne[1];
        const int d = rand->m_nRichtung;
        const auto in = [&](const CSplinePos& p, const CSplinePos& a, const CSplinePos& b) {
            return c.IsPosBetweenDirected(p, a, b, d);
        };
        if (in(from, s, e) || (in(from, xs, e) && k == d && !in(to, xs, s)) ||
            (in(from, s, xe) && k != d && !in(to, e, xe))) {
            r.start = rand;
        }
        if (in(to, s, e) || (in(to, s, xe) && k == d && !in(from, e, xe)) ||
            (in(to, xs, e) && k != d && !in(from, xs, s))) {
            r.ende = rand;
        }
    }
    for (const CVerlaufsRand* rand : aktive) {
        if (rand != r.start && rand != r.ende &&
            c.IsPosBetweenDirected(rand->m_ReiseSpanne[0], from, to, k) &&
            c.IsPosBetweenDirected(rand->m_ReiseSpanne[1], from, to, k)) {
            r.dazwischen.push_back(rand);
        }
    }
    // Nearest first; a stable sort keeps the list order of equal distances.
    std::stable_sort(r.dazwischen.begin(), r.dazwischen.end(),
                     [&](const CVerlaufsRand* a, const CVerlaufsRand* b) {
                         return c.GetDistanceBetweenPos(from, a->m_ReiseSpanne[0], k) <
                                c.GetDistanceBetweenPos(from, b->m_ReiseSpanne[0], k);
                     });
    return r;
}

// The end of rand's travel span that a travel in direction k meets first,
// and the one it leaves by. A record runs from XS to XE in its own
// direction: a travel that goes its way meets XS first, one against it XE.
// (Records along a reversed curve run backwards in its sense.)
const CSplinePos& Eintritt(const CVerlaufsRand& rand, int16_t k) {
    return k == rand.m_nRichtung ? rand.m_ReiseSpanne[0] : rand.m_ReiseSpanne[1];
}

const CSplinePos& Austritt(const CVerlaufsRand& rand, int16_t k) {
    return k == rand.m_nRichtung ? rand.m_ReiseSpanne[1] : rand.m_ReiseSpanne[0];
}

// Whether a record (active or not) on curve c holds from: whole-contour, or
// with a travel span whose span contains from.
bool RandHaeltStart(const COutlineParameter& parameter, const CSpline& c, const CSplinePos& from) {
    for (POSITION pos = parameter.m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        const CVerlaufsRand* rand = parameter.GetNextVerlaufsRand(pos);
        if (rand == nullptr || !RandAufKurve(parameter, *rand, &c)) {
            continue;
        }
        if (rand->m_bGanzeKontur != 0 ||
            (rand->m_bReiseSpanne != 0 &&
             c.IsPosBetweenDirected(from, rand->m_Spanne[0], rand->m_Spanne[1],
                                    rand->m_nRichtung))) {
            return true;
        }
    }
    return false;
}

// Whether pos lies in the part of a kind-1 piece's row border that its
// second travel pair adds before its travel pair (before set) or after it, seen in
// the run's direction.
bool ImAufgeweitetenTeil(const CVerlaufsRandStueck& piece, const CSplinePos& pos, bool before,
                         bool forward) {
    CSpline curve;
    if (!piece.IstLinie1() || piece.m_ZeilenRand.GetSize() < 2 ||
        curve.Create(piece.m_ZeilenRand, 0, -1, -1) != 1) {
        return false;
    }
    const int d = forward ? piece.m_nRichtung : -piece.m_nRichtung;
    // Forward runs enter at pair start and leave at pair end; the others
    // the other way round.
    const int i = (before == forward) ? 0 : 1;
    return before ? curve.IsPosBetweenDirected(pos, piece.m_ReisePaar2[i], piece.m_ReisePaar[i], d)
                  : curve.IsPosBetweenDirected(pos, piece.m_ReisePaar[i], piece.m_ReisePaar2[i], d);
}

}  // namespace

void COutlineParameter::AddKonturStiche(CSpline* curve, int16_t fromSegment, int16_t toSegment,
                                        double fromT, double toT, int16_t direction,
                                        int16_t maxLength, int16_t minLength, int16_t zigzagWidth,
                                        CSFloatVectArray* output, const CSplinePos* travelStart) {
    if (m_StartAmStartpunkt == 0 || m_bVerlaufsReise != 0) {
        CFlaechenParameter::AddKonturStiche(curve, fromSegment, toSegment, fromT, toT, direction,
                                            maxLength, minLength, zigzagWidth, output, nullptr);
        return;
    }
    AddVerlaufsKonturStiche(curve, fromSegment, toSegment, fromT, toT, direction, maxLength,
                            minLength, zigzagWidth, output, travelStart);
}

void COutlineParameter::BasisReise(CSpline* curve, const CSplinePos& from, const CSplinePos& to,
                                   int16_t direction, const ReiseWerte& values) {
    CFlaechenParameter::AddKonturStiche(curve, from.segment, to.segment, from.t, to.t, direction,
                                        values.maxLength, values.minLength, values.zigzagWidth,
                                        values.output, nullptr);
}

void COutlineParameter::AddVerlaufsKonturStiche(CSpline* curve, int16_t fromSegment,
                                                int16_t toSegment, double fromT, double toT,
                                                int16_t direction, int16_t maxLength,
                                                int16_t minLength, int16_t zigzagWidth,
                                                CSFloatVectArray* output,
                                                const CSplinePos* travelStart) {
    const ReiseWerte values{maxLength, minLength, zigzagWidth, output};
    const CSplinePos from(fromT, fromSegment);
    const CSplinePos to(toT, toSegment);
    const int16_t k = direction;
    if (curve == nullptr || m_StartAmStartpunkt == 0 || m_VerlaufsRaender.IsEmpty() ||
        m_AbschnittRecord != 0) {
        BasisReise(curve, from, to, k, values);
        return;
    }
    const CSpline& c = *curve;
    // Cleared again on every way out.
    struct Laufend {
        uint8_t& flag;
        explicit Laufend(uint8_t& f) : flag(f) { flag = 1; }
        ~Laufend() { flag = 0; }
        Laufend(const Laufend&) = delete;
        Laufend& operator=(const Laufend&) = delete;
    } laufend(m_bVerlaufsReise);
    const ReiseRaender r = SammleReiseRaender(*this, c, from, to, k);
    if (r.start == nullptr && r.ende == nullptr && r.dazwischen.empty()) {
        // No record in the way: a last stitch far off steps over first when
        // from lies on a record's stretch.
        const CSFloatVect last = GetLastStich();
        const CFloatVect a(last.x, last.y);
        const CFloatVect b = c.GetPointAtPos(from);
        if ((b - a).GetLength() > double(m_RunMax) && RandHaeltStart(*this, c, from)) {
            if (output != nullptr) {
                CSFloatVectArray step;
                AddGeradenLauf(a, b, false, &step, false);
                output->Append(step);
            } else {
                AddGeradenLauf(a, b, false, nullptr, false);
            }
        }
        BasisReise(curve, from, to, k, values);
        return;
    }

    CSplinePos p = from;
    CEigenerWeg startWeg;
    bool startGefunden = false;
    bool innen = false;
    if (r.start != nullptr) {
        const CVerlaufsRand& s = *r.start;
        if (r.start == r.ende) {
            innen = c.IsPosBetweenDirected(from, Eintritt(s, k), to, k);
        }
        startGefunden = SucheWeg(p, k, s, travelStart, startWeg);
        if (startGefunden && !innen) {
            AddWegStiche(startWeg, s, values);
            LoescheWeg(startWeg);
            p = Austritt(s, k);
        }
    }
    for (const CVerlaufsRand* rand : r.dazwischen) {
        const CSplinePos& eintritt = Eintritt(*rand, k);
        const CSplinePos& austritt = Austritt(*rand, k);
        BasisReise(curve, p, eintritt, k, values);
        AddRandStiche(rand->m_Stuecke, k == rand->m_nRichtung, nullptr, eintritt, nullptr,
                      austritt, values);
        p = austritt;
    }
    if (r.ende != nullptr) {
        const CVerlaufsRand& e = *r.ende;
        CEigenerWeg endWeg;
        if (innen) {
            // Both ends inside one record: the two routes meet at it. Without
            // the start's route there is nothing to join; the plain travel
            // covers the stretch.
            if (startGefunden && SucheWeg(to, k, e, nullptr, endWeg)) {
                CEigenerWeg weg;
                VerbindeWege(startWeg, endWeg, e, WegKurven(*this), weg);
                AddWegStiche(weg, e, values);
                return;
            }
        } else if (SucheWeg(to, int16_t(-k), e, nullptr, endWeg)) {
            const CSplinePos& eintritt = Eintritt(e, k);
            if (c.GetDistanceBetweenPos(p, eintritt, k) > kLangerEndLauf * c.GetLength()) {
                p = eintritt;
            }
            BasisReise(curve, p, eintritt, k, values);
            UmkehrenWeg(endWeg);
            AddWegStiche(endWeg, e, values);
            return;
        }
    }
    BasisReise(curve, p, to, k, values);
}

void COutlineParameter::AddWegStiche(const CWegListe& route, const CVerlaufsRand& rand,
                                     const ReiseWerte& values) {
    for (POSITION pos = route.GetHeadPosition(); pos != nullptr;) {
        const CWegElement* piece = route.GetNext(pos);
        if (piece->IsKurve()) {
            const auto& k = static_cast<const CWegKurve&>(*piece);
            if (k.m_pKurve != nullptr) {
                BasisReise(k.m_pKurve->m_pSecondRail, k.m_Von, k.m_Bis, k.m_nRichtung, values);
            }
        } else if (piece->IsGerade()) {
            const auto& g = static_cast<const CWegGerade&>(*piece);
            // Into an output array the route goes on from its last point.
            const CSFloatVect last = values.output != nullptr && values.output->GetSize() > 0
                                         ? values.output->GetAt(values.output->GetSize() - 1)
                                         : GetLastStich();
            const CFloatVect a(last.x, last.y);
            CHashList* rows = m_Bereiche.m_pRows;
            const CHashZeile* row = rows != nullptr ? rows->FindZeile(g.m_nZeile) : nullptr;
            if (row == nullptr || g.m_pBereich == nullptr) {
                // The row is gone: straight to where the row run ends.
                if (values.output != nullptr) {
                    CSFloatVectArray step;
                    AddGeradenLauf(a, g.m_Punkt2, false, &step, true);
                    values.output->Append(step);
                } else {
                    AddGeradenLauf(a, g.m_Punkt2, false, nullptr, true);
                }
                continue;
            }
            // The row travel leads a last stitch that lies off the row onto
            // it by its approach point, whatever its distance.
            m_Bereiche.TravelTo(g.m_Punkt2, *g.m_pBereich, g.m_nZeile, false, *this,
                                values.output);
        } else if (piece->IsRand()) {
            const auto& w = static_cast<const CWegRand&>(*piece);
            AddRandStiche(rand.m_Stuecke, w.m_bVorwaerts != 0, w.m_pErstes, w.m_Von, w.m_pLetztes,
                          w.m_Bis, values);
        }
    }
}

void COutlineParameter::AddRandStiche(const CTypedObList<CVerlaufsRandStueck>& pieces,
                                      bool forward, const CVerlaufsRandStueck* first,
                                      CSplinePos from, const CVerlaufsRandStueck* last,
                                      CSplinePos to, const ReiseWerte& values) {
    if (pieces.IsEmpty()) {
        return;
    }
    const CCurveList& curves = WegKurven(*this);
    const CVerlaufsRandStueck* givenFirst = first;
    const CVerlaufsRandStueck* givenLast = last;
    // A null end is the list's end in the run's direction. When that end's
    // piece is a kind-1 piece and also the given other end, the run there
    // starts and ends at the same place when the other position lies in the
    // piece's widened part before (after) it.
    if (first == nullptr) {
        first = forward ? pieces.GetHead() : pieces.GetTail();
        from = forward ? first->m_ReisePaar[0] : first->m_ReisePaar[1];
        if (first == givenLast && ImAufgeweitetenTeil(*first, to, true, forward)) {
            from = to;
        }
    }
    if (last == nullptr) {
        last = forward ? pieces.GetTail() : pieces.GetHead();
        to = forward ? last->m_ReisePaar[1] : last->m_ReisePaar[0];
        if (last == givenFirst && ImAufgeweitetenTeil(*last, from, false, forward)) {
            to = from;
        }
    }
    bool besucht = false;
    POSITION pos = forward ? pieces.GetHeadPosition() : pieces.GetTailPosition();
    while (pos != nullptr) {
        const CVerlaufsRandStueck* piece = forward ? pieces.GetNext(pos) : pieces.GetPrev(pos);
        if (piece == first) {
            besucht = true;
        }
        if (!besucht) {
            continue;
        }
        CSplinePos a = forward ? piece->m_ReisePaar[0] : piece->m_ReisePaar[1];
        CSplinePos b = forward ? piece->m_ReisePaar[1] : piece->m_ReisePaar[0];
        if (piece == first) {
            a = from;
        }
        if (piece == last) {
            b = to;
        }
        int16_t d = forward ? piece->m_nRichtung : int16_t(-piece->m_nRichtung);
        CSpline eigene;
        CSpline* kurve = nullptr;
        if (piece->IstKontur()) {
            const CCurveElement* element = curves.FindByNr(piece->m_nKontur1, false);
            kurve = element != nullptr ? element->m_pSecondRail : nullptr;
        } else {
            const CSFloatVectArray& linie = piece->IstLinie1() ? piece->m_ZeilenRand
                                                               : piece->m_Linie[2];
            if (linie.GetSize() >= 2 && eigene.Create(linie, 0, -1, -1) == 1) {
                kurve = &eigene;
            }
            // On an open polyline the run goes the way from a to b.
            if ((a < b && d < 0) || (a > b && d > 0)) {
                d = int16_t(-d);
            }
        }
        if (kurve != nullptr) {
            BasisReise(kurve, a, b, d, values);
        }
        if (piece == last) {
            break;
        }
    }
}
