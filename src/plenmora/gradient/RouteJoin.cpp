// The join of two routes that meet at one border record: the route from a
// travel's start and the route from its end, when both ends lie inside one
// record's stretch.

#include <memory>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/RouteRowRuns.h"
#include "plenmora/gradient/RouteSearch.h"
#include "plenmora/gradient/VerlaufsRand.h"

namespace {

// Ends closer than this along a curve, or points this near, are the same.
constexpr double kGleicheStelle = 1.0;

// How two head pieces compare.
struct Vergleich {
    // While this is false and verbindung is empty, the two heads share nothing and the join stops
    // there.
    bool gleich = false;
    std::unique_ptr<CWegElement> verbindung;  // the bridging clone
    bool ausF = false;                        // the clone's original is F's
};

// Both runs come reversed, so m_Von is the end near the meeting point and m_Bis the end towards
// the route's origin. What both runs cover would be travelled out and back; only the part of the
// longer run beyond the shorter one is kept.
void VergleicheKurven(const CWegKurve& f, const CWegKurve& b, Vergleich& v) {
    if (f.m_pKurve == nullptr || b.m_pKurve == nullptr || f.m_pKurve->m_nNr != b.m_pKurve->m_nNr ||
        f.m_nRichtung != b.m_nRichtung) {
        return;
    }
    // Both runs hold positions on the second rail, so distances and order are measured there.
    const CSpline& rail = *f.m_pKurve->m_pSecondRail;
    if (!(rail.GetShortestDistanceBetweenPos(f.m_Von, b.m_Von) < kGleicheStelle)) {
        return;
    }
    if (rail.GetShortestDistanceBetweenPos(f.m_Bis, b.m_Bis) < kGleicheStelle) {
        v.gleich = true;
    } else if (rail.IsPosBetweenDirected(b.m_Bis, f.m_Von, f.m_Bis, f.m_nRichtung)) {
        auto* clone = static_cast<CWegKurve*>(f.Clone());
        clone->m_Von = b.m_Bis;
        v.verbindung.reset(clone);
        v.ausF = true;
    } else if (rail.IsPosBetweenDirected(f.m_Bis, b.m_Von, b.m_Bis, b.m_nRichtung)) {
        auto* clone = static_cast<CWegKurve*>(b.Clone());
        clone->m_Von = f.m_Bis;
        v.verbindung.reset(clone);
    }
}

// Same scheme as for curves, with points on one row of one area. If f runs from x 0 to 10 and b
// from x 0 to 4, the clone covers 4 to 10 and ausF is set.
void VergleicheGeraden(const CWegGerade& f, const CWegGerade& b, Vergleich& v) {
    if (f.m_nZeile != b.m_nZeile || f.m_pBereich != b.m_pBereich ||
        !f.m_Punkt1.IsNear(b.m_Punkt1, kGleicheStelle)) {
        return;
    }
    if (f.m_Punkt2.IsNear(b.m_Punkt2, kGleicheStelle)) {
        v.gleich = true;
    } else if (CFloatLine(f.m_Punkt1, f.m_Punkt2).IsFootOnSegment(b.m_Punkt2)) {
        auto* clone = static_cast<CWegGerade*>(f.Clone());
        clone->m_Punkt1 = b.m_Punkt2;
        v.verbindung.reset(clone);
        v.ausF = true;
    } else if (CFloatLine(b.m_Punkt1, b.m_Punkt2).IsFootOnSegment(f.m_Punkt2)) {
        auto* clone = static_cast<CWegGerade*>(b.Clone());
        clone->m_Punkt1 = f.m_Punkt2;
        v.verbindung.reset(clone);
    }
}

// Distance along piece's curve between two positions; far when it has none.
double AbstandAufStueck(const CVerlaufsRandStueck& piece, const CCurveList& curves,
                        const CSplinePos& a, const CSplinePos& b) {
    CSpline own;
    const CSpline* curve = RandStueckKurve(piece, curves, own);
    // The callers test with a strict less-than, so a piece without a curve counts as a different
    // place even for equal positions.
    return curve != nullptr ? curve->GetShortestDistanceBetweenPos(a, b) : kGleicheStelle;
}

// Whether run a reaches farther than run b along the record's pieces.
bool ReichtWeiter(const CWegRand& a, const CWegRand& b, const CVerlaufsRand& rand) {
    // A null end stands for the end of the list, which no named piece can outreach. Two null ends
    // do not get here, since the caller has already taken them as equal.
    if (a.m_pLetztes == nullptr || b.m_pLetztes == nullptr) {
        return a.m_pLetztes == nullptr;
    }
    const bool forward = a.m_bVorwaerts != 0;
    if (a.m_pLetztes != b.m_pLetztes) {
        int ia = -1;
        int ib = -1;
        int i = 0;
        for (POSITION pos = rand.m_Stuecke.GetHeadPosition(); pos != nullptr; ++i) {
            const CVerlaufsRandStueck* piece = rand.m_Stuecke.GetNext(pos);
            ia = piece == a.m_pLetztes ? i : ia;
            ib = piece == b.m_pLetztes ? i : ib;
        }
        // A higher index is farther only when travelling forward: with end pieces 3 and 1, the run
        // ending at 3 wins forward and the one ending at 1 wins backward.
        return forward ? ia > ib : ia < ib;
    }
    // On the same piece the positions decide. A piece of direction -1 visited backward gives sign
    // 1, so the larger position is farther.
    const int sign = a.m_pLetztes->m_nRichtung * (forward ? 1 : -1);
    return sign >= 0 ? a.m_Bis > b.m_Bis : a.m_Bis < b.m_Bis;
}

void VergleicheRaender(const CWegRand& f, const CWegRand& b, const CVerlaufsRand& rand,
                       const CCurveList& curves, Vergleich& v) {
    if (f.m_bVorwaerts != b.m_bVorwaerts) {
        return;
    }
    // Two null first pieces match without a look at m_Von, because there is no piece to measure
    // the distance on.
    const bool gleicherAnfang =
        (f.m_pErstes == nullptr && b.m_pErstes == nullptr) ||
        (f.m_pErstes != nullptr && f.m_pErstes == b.m_pErstes &&
         AbstandAufStueck(*f.m_pErstes, curves, f.m_Von, b.m_Von) < kGleicheStelle);
    if (!gleicherAnfang) {
        return;
    }
    const bool gleichesEnde =
        (f.m_pLetztes == nullptr && b.m_pLetztes == nullptr) ||
        (f.m_pLetztes != nullptr && f.m_pLetztes == b.m_pLetztes &&
         AbstandAufStueck(*f.m_pLetztes, curves, f.m_Bis, b.m_Bis) < kGleicheStelle);
    if (gleichesEnde) {
        v.gleich = true;
        return;
    }
    const bool fWeiter = ReichtWeiter(f, b, rand);
    const CWegRand& weiter = fWeiter ? f : b;
    const CWegRand& kuerzer = fWeiter ? b : f;
    auto* clone = static_cast<CWegRand*>(weiter.Clone());
    // The clone starts where the shorter run stops and keeps its own far end. That last piece is
    // not null here, as a null end would have made its run the longer one.
    clone->m_pErstes = kuerzer.m_pLetztes;
    clone->m_Von = kuerzer.m_Bis;
    v.verbindung.reset(clone);
    v.ausF = fWeiter;
}

}  // namespace

// Works on reversed clones, so both routes are compared from the meeting point outwards and the
// inputs stay unchanged. Equal heads are dropped in pairs until the routes part. out is emptied
// first and must therefore not be one of the inputs.
void VerbindeWege(const CWegListe& forward, const CWegListe& backward, const CVerlaufsRand& rand,
                  const CCurveList& curves, CWegListe& out) {
    LoescheWeg(out);
    CEigenerWeg f;
    CEigenerWeg b;
    KopiereWeg(forward, f);
    KopiereWeg(backward, b);
    UmkehrenWeg(f);
    UmkehrenWeg(b);
    while (!f.IsEmpty() && !b.IsEmpty()) {
        const CWegElement* pf = f.GetHead();
        const CWegElement* pb = b.GetHead();
        Vergleich v;
        if (pf->IsKurve() && pb->IsKurve()) {
            VergleicheKurven(static_cast<const CWegKurve&>(*pf),
                             static_cast<const CWegKurve&>(*pb), v);
        } else if (pf->IsGerade() && pb->IsGerade()) {
            VergleicheGeraden(static_cast<const CWegGerade&>(*pf),
                              static_cast<const CWegGerade&>(*pb), v);
        } else if (pf->IsRand() && pb->IsRand()) {
            VergleicheRaender(static_cast<const CWegRand&>(*pf),
                              static_cast<const CWegRand&>(*pb), rand, curves, v);
        }
        // Heads of different kinds end up here too, and so do two CWegKnoten, which are not
        // compared.
        if (!v.gleich && v.verbindung == nullptr) {
            break;
        }
        // Both originals can go even when one of them outreaches the other, since verbindung is a
        // separate clone.
        delete f.RemoveHead();
        delete b.RemoveHead();
        // The remainder returns to the route it was cut from, where it still leads on to the next
        // piece. Past this point the routes differ, so the comparison ends.
        if (v.verbindung != nullptr) {
            (v.ausF ? f : b).AddHead(v.verbindung.release());
            break;
        }
    }
    // f is turned back to run from its origin to the junction, while b stays reversed and leads
    // from there to the other origin. Forward A B C and backward D C lose C and give A, B, then D
    // reversed.
    UmkehrenWeg(f);
    HaengeWegAn(f, out);
    HaengeWegAn(b, out);
}
