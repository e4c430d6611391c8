// Positions and travels of the area underlay's course linking. A course
// moves between three curves: its direction curve (the contour element with
// its run curve RunAbst inside), its course curve (the closed contour of the
// course region, on its reference spline) and the sub-blocks' corners. These
// members translate between them and sew the travel stitches from one course
// to the next.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/ULBahnHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

using ulbahn::NaechstePos;
using ulbahn::Punkt;
using ulbahn::StrahlTreffer;

// The cross-section through a length takes no boundary check and this row
// spacing for its search.
constexpr double kQuerschnittAbstand = 4.0;
// A local minimum of the distance counts once it rises by this factor.
constexpr double kNahFaktor = 1.1;
// Start of the searches for the smallest distance along the curve.
constexpr double kKeinAbstand = 1e9;
// A last stitch within this of the start corner in both coordinates is the
// corner itself.
constexpr double kEckNaehe = 0.1;
// The final stitch is set when the corner lies closer than this share of the
// smaller edge distance to the straight way.
constexpr double kEckAnteil = 0.7;

// The position of a length on a curve.
CSplinePos PosBei(const CSpline& s, double laenge) {
    return s.GetPos(laenge);
}

// The positions where the whole curve comes locally nearest to p.
void NahePositionen(const CSpline& s, const CFloatVect& p, CSPArray& out) {
    out.RemoveAll();
    const int last = int(s.GetSegmentCount()) - 1;
    if (last < 0) {
        return;
    }
    s.FindNearPositions(p, out, 0, 0.0, last, s.GetSegmentLength(last), kNahFaktor);
}

// The length of the near position nearest along the closed curve to the
// position ziel (or the length zielLaenge); -1.0 when there is none.
double NaechsteNahePos(const CSpline& s, const CSPArray& nahe, const CSplinePos* ziel,
                       double zielLaenge) {
    double best = kKeinAbstand;
    double ergebnis = -1.0;
    for (int i = 0; i < nahe.GetSize(); ++i) {
        const CSplinePos q = nahe.GetAt(i);
        const double d = ziel != nullptr ? s.GetShortestDistanceBetweenPos(q, *ziel)
                                         : s.GetShortestDistance(s.GetLengthAtPos(q), zielLaenge);
        if (d < best) {
            best = d;
            ergebnis = s.GetLengthAtPos(q);
        }
    }
    return ergebnis;
}

// The hits of the segment from a to b with the curve (those up to b).
int SchneideStrecke(const CSpline& s, const CFloatVect& a, const CFloatVect& b,
                    CXSplineLineArray& out) {
    out.RemoveAll();
    if ((b - a).GetLength() <= 0.0) {
        return 0;
    }
    s.IntersectLine(CFloatLine(a, b), 1, out, -1, -1);
    return out.GetSize();
}

}  // namespace

double CCxOutlineParameter::GetULFahrMinimum() const {
    return std::max(double(m_RunMin), double(GetMinStichlaenge()));
}

double CCxOutlineParameter::GetLaengeAufULKurve(double laenge, const CCurveElement* richtung,
                                                const CCurveElement* bahnKurve) const {
    if (richtung == nullptr || richtung->m_pFirstRail == nullptr || bahnKurve == nullptr ||
        bahnKurve->m_ThirdSpline.GetSegmentCount() == 0) {
        return -1.0;
    }
    const CSpline& kontur = *richtung->m_pFirstRail;
    const CSpline& ref = bahnKurve->m_ThirdSpline;
    const CFloatVect P0 = kontur.GetPoint(laenge, -1);
    double ergebnis = -1.0;
    CSPArray nahe;

    // Across the cross-section of the region through the length.
    double a1 = -1.0;
    double a2 = -1.0;
    int index = 0;
    uint8_t seite = 0;
    int treffer = 0;
    const bool querschnitt =
        richtung->GetLageAmPunkt(laenge, false, kQuerschnittAbstand, a1, a2, index, seite) &&
        a1 >= 0.0 && a2 >= 0.0;
    if (querschnitt) {
        CXSplineLineArray hits;
        treffer = SchneideStrecke(ref, kontur.GetPoint(a1, -1), kontur.GetPoint(a2, -1), hits);
        if (treffer == 2) {
            const CXSplineLine& h0 = hits.GetAt(0);
            const CXSplineLine& h1 = hits.GetAt(1);
            const CXSplineLine& T =
                (h0.point - P0).GetLength() < (h1.point - P0).GetLength() ? h0 : h1;
            NahePositionen(ref, P0, nahe);
            const CSplinePos tp = T.GetPos();
            ergebnis = NaechsteNahePos(ref, nahe, &tp, 0.0);
        }
    }
    if (ergebnis >= 0.0) {
        return ergebnis;
    }

    // By the end node whose line across holds the length.
    const int n = bahnKurve->m_Nodes.GetSize();
    if ((!querschnitt || treffer == 0) && n > 1) {
        int markiert = -1;
        int anzahl = 0;
        for (int k : {0, n - 1}) {
            const CCurveNode& node = bahnKurve->m_Nodes.GetAt(k);
            const CFloatVect p1 = ref.GetPoint(node.m_dForward, -1);
            const CFloatVect p2 = ref.GetPoint(node.m_dBackward, -1);
            CXSplineLine hinten;
            CXSplineLine vorn;
            if (!kontur.FindNearestHitsBothSides(p1, p2 - p1, &hinten, &vorn, 0, false) ||
                hinten.segment < 0 || vorn.segment < 0) {
                continue;
            }
            // The shorter stretch of the contour between the two hits.
            const double lh = kontur.GetLengthAtPos(hinten.GetPos());
            const double lv = kontur.GetLengthAtPos(vorn.GetPos());
            const bool vorwaerts = kontur.GetDistanceBetween(lh, lv, 1) <=
                                   kontur.GetDistanceBetween(lv, lh, 1);
            if (vorwaerts ? kontur.IsLengthBetween(laenge, lh, lv)
                          : kontur.IsLengthBetween(laenge, lv, lh)) {
                markiert = k;
                ++anzahl;
            }
        }
        if (anzahl == 1) {
            const CCurveNode& node = bahnKurve->m_Nodes.GetAt(markiert);
            const double F = ref.GetMidLength(node.m_dBackward, node.m_dForward);
            if (F >= 0.0) {
                if (nahe.GetSize() == 0) {
                    NahePositionen(ref, P0, nahe);
                }
                ergebnis = NaechsteNahePos(ref, nahe, nullptr, F);
            }
        }
    }
    if (ergebnis < 0.0) {
        ergebnis = ref.GetLengthAtPos(NaechstePos(ref, P0));
    }
    return ergebnis;
}

CSplinePos CCxOutlineParameter::GetEckPos(const CSubBlockOutl* block, int16_t ecke,
                                          int16_t kante) const {
    if (block == nullptr || block->m_pKurve == nullptr || block->m_pKurve->m_pSecondRail == nullptr) {
        return CSplinePos(0.0, -1, 0);
    }
    const CCurveElement* K = block->m_pKurve;
    const CSpline& run = *K->m_pSecondRail;
    CSplinePos pos = K->PosOnSecondRail(block->GetPosZwischenEcken(ecke, 0.0));
    if (IsUngeradeKante(kante) == 0) {
        return pos;
    }
    // Where the odd edge leads into neighbours that continue the same
    // direction curve, the corner position keeps clear of the junction.
    int16_t c1 = -1;
    int16_t e1 = -1;
    CSubBlockOutl* N1 = block->GetEckenData(ecke, kante, c1, e1);
    if (N1 == nullptr) {
        return pos;
    }
    int16_t c2 = -1;
    int16_t e2 = -1;
    const CSubBlockOutl* N2 = N1->GetEckenData(c1, e1, c2, e2);
    const int16_t c3 = IsUngeradeKante(e1) != 0 ? int16_t(c1 ^ 2) : c1;
    const CSubBlockOutl* N3 = N1->GetNachbar(c3, GetGegenKantenPaar(c3));
    if (N2 == nullptr || N3 == nullptr || N2->GetKurvenNr() != block->GetKurvenNr() ||
        N3->GetKurvenNr() != block->GetKurvenNr()) {
        return pos;
    }
    double w = block->GetKantenLaenge(GetGegenKantenPaar(ecke));
    if (IsGeradeKante(e1) != 0 && N2->IsKanteZusammenhaengend(GetGegenKantenPaar(c2), false, false)) {
        w = N1->GetKantenVektor(e1).GetLength();
    }
    double D = std::min(GetRunAbstand(), w * 0.5);
    if (ecke == 0 || ecke == 3) {
        D = -D;
    }
    return run.MovePos(pos, D);
}

void CCxOutlineParameter::FahreZwischenPos(CCurveElement* K, const CSplinePos& von,
                                           const CSplinePos& bis, int flag) {
    if (IsHolRunAufMitte() != 0) {
        FahreHolRunZwischenPositionen(K, von, bis, uint8_t(flag), 0);
    } else {
        LaufeZwischenPositionen(K, von, bis, uint8_t(flag));
    }
}

void CCxOutlineParameter::FahreZwischenPosEx(CCurveElement* K, const CSplinePos& von,
                                             const CSplinePos& bis, int, int, int flag) {
    FahreZwischenPos(K, von, bis, flag);
}

void CCxOutlineParameter::FahreKurveZwischenPos(CSpline* kurve, const CSplinePos& von,
                                                const CSplinePos& bis) {
    if (kurve == nullptr || kurve->GetSegmentCount() == 0 || von.segment < 0 || bis.segment < 0) {
        return;
    }
    AddKuerzerenKonturLaufPos(kurve, von, bis);
}

void CCxOutlineParameter::FahreULAnfahrweg(CULBahn& bahn) {
    if (bahn.m_Weg.GetSize() == 0) {
        return;
    }
    const bool mitte = IsHolRunAufMitte() != 0;
    if (!mitte) {
        const CAnfahrPunkt& erster = bahn.m_Weg[0];
        const CSplinePos p = GetEckPos(erster.m_pBlock, erster.m_VonEcke, erster.m_VonKante);
        if (p.segment >= 0) {
            AddStich(erster.m_pBlock->m_pKurve->m_pSecondRail->GetPointAtPos(p), 0, false);
        }
    }
    FahreAnfahrweg(bahn.m_Weg, m_SubBlocks3, 0, nullptr);
    if (mitte) {
        return;
    }
    const CAnfahrPunkt& letzter = bahn.m_Weg[bahn.m_Weg.GetUpperBound()];
    const CSplinePos p = GetEckPos(letzter.m_pBlock, letzter.m_ZuEcke, letzter.m_ZuKante);
    if (p.segment < 0) {
        return;
    }
    const CFloatVect P = letzter.m_pBlock->m_pKurve->m_pSecondRail->GetPointAtPos(p);
    // A last stitch next to the corner, or one on the far side of a crossing
    // between pair edges, gives way to the corner position.
    if ((P - Punkt(GetLastStich())).GetLength() < GetULFahrMinimum() ||
        (IsUngeradeKante(letzter.m_ZuKante) != 0 &&
         GetGegenKantenPaar(letzter.m_VonEcke) != GetGegenKantenPaar(letzter.m_ZuEcke))) {
        RemoveLastStich();
    }
    AddStich(P, 0, false);
}

double CCxOutlineParameter::FahreZuULBahn(CCurveElement* richtung, CCurveElement* bahnKurve,
                                          CULBahn& bahn, const CULBahn* vorher, double laenge) {
    if (richtung == nullptr || richtung->m_pFirstRail == nullptr ||
        richtung->m_pSecondRail == nullptr || bahnKurve == nullptr ||
        bahnKurve->m_ThirdSpline.GetSegmentCount() == 0 || bahn.m_pStart == nullptr) {
        return laenge;
    }
    CSpline& ref = bahnKurve->m_ThirdSpline;
    CSpline& run = *richtung->m_pSecondRail;
    const CSpline& kontur = *richtung->m_pFirstRail;
    const double m = GetULFahrMinimum();
    const double minStich = double(GetMinStichlaenge());
    const CSplinePos C = PosBei(ref, laenge);
    const CFloatVect PC = ref.GetPointAtPos(C);
    const CSplinePos S = GetEckPos(bahn.m_pStart, bahn.m_StartEcke, bahn.m_StartKante);
    if (S.segment < 0) {
        return laenge;
    }

    // Inside a neighbouring region: the previous course ended in B's region.
    if (bahn.m_bVerbunden != 0 && bahn.m_pVerbundenBahn != nullptr &&
        bahn.m_pVerbundenBlock != nullptr && bahn.m_pVerbundenBlock->m_pKurve != nullptr &&
        bahn.m_pVerbundenBlock->m_pKurve->m_pFirstRail != nullptr) {
        const CSpline& bKontur = *bahn.m_pVerbundenBlock->m_pKurve->m_pFirstRail;
        const CFloatVect L0 = Punkt(GetLastStich());
        CXSplineLineArray t;
        if (StrahlTreffer(bKontur, L0) % 2 == 1 && StrahlTreffer(bKontur, PC) % 2 == 1 &&
            SchneideStrecke(bKontur, L0, PC, t) == 0) {
            Verbindungslinie(L0, PC, 0, nullptr, 1);
            return laenge;
        }
        const CULBahn* R = bahn.m_pVerbundenBahn;
        CCurveElement* rKurve = m_ULBahnKurven.FindByNr(R->m_KurvenNr, false);
        if (rKurve != nullptr && rKurve->m_ThirdSpline.GetSegmentCount() > 0 && R->m_pEnde != nullptr) {
            CSpline& rRef = rKurve->m_ThirdSpline;
            FahreKurveZwischenPos(&rRef, NaechstePos(rRef, L0),
                                  NaechstePos(rRef, R->m_pEnde->GetEckPunkt(R->m_EndEcke)));
        }
    }

    // Near the start: the course begins where the previous travel ended.
    const CSplinePos N1 = NaechstePos(run, PC);
    const CSplinePos N2 = NaechstePos(kontur, PC);
    const double d = run.GetShortestDistanceBetweenPos(N1, S);
    const int16_t zielEcke = GetZielEcke(bahn.m_StartEcke, bahn.m_StartKante);
    if (double(m_RunMax) > d &&
        bahn.m_pStart->IsLaengeAnKante(kontur.GetLengthAtPos(N2), bahn.m_StartKante, 0.0) &&
        bahn.m_pStart->GetNachbar(bahn.m_StartEcke, bahn.m_StartKante) != nullptr &&
        bahn.m_pStart->GetNachbar(zielEcke, bahn.m_StartKante) != nullptr) {
        return laenge;
    }

    // End shortcuts: through the course curve's end zone when that is cheaper.
    CSplinePos ziel = N1;
    double best = d;
    CSplinePos eintritt(0.0, -1, 0);
    const int nKnoten = richtung->m_Nodes.GetSize();
    bool ersteQualifiziert = false;
    for (int ende = 0; ende < 2 && nKnoten > 0; ++ende) {
        const CULBahnEnde& rec = bahn.GetEnde(ende);
        if (rec.m_bVerbunden == 0 || rec.m_pKettenEnde == nullptr) {
            continue;
        }
        const CSubBlockOutl* nb = ende == 0 ? rec.m_pKettenEnde->GetNachbar(0, 2)
                                            : rec.m_pKettenEnde->GetNachbar(2, 0);
        if (nb == nullptr || nb->GetKurvenNr() != bahn.m_KurvenNr) {
            continue;
        }
        if (ende == 0) {
            ersteQualifiziert = true;
        }
        const CCurveNode& node = richtung->m_Nodes.GetAt(ende == 0 ? 0 : nKnoten - 1);
        const CFloatVect P1 = kontur.GetPoint(node.m_dBackward, -1);
        const CFloatVect P2 = kontur.GetPoint(node.m_dForward, -1);
        CXSplineLineArray hits;
        if (SchneideStrecke(ref, P1, P2, hits) != 2) {
            continue;
        }
        CXSplineLine x0 = hits.GetAt(0);
        CXSplineLine x1 = hits.GetAt(1);
        const bool tauschen = ersteQualifiziert ? x0.distance > x1.distance : x0.distance < x1.distance;
        if (tauschen) {
            std::swap(x0, x1);
        }
        if (!ref.IsPosBetween(C, x0.GetPos(), x1.GetPos())) {
            continue;
        }
        for (const CXSplineLine& X : {x0, x1}) {
            const double wert =
                (P2 - X.point).GetLength() < (P1 - X.point).GetLength() ? node.m_dForward
                                                                         : node.m_dBackward;
            const CSplinePos H = richtung->PosOnSecondRail(wert);
            const double kosten = ref.GetShortestDistanceBetweenPos(X.GetPos(), C) +
                                  run.GetShortestDistanceBetweenPos(S, H);
            if (kosten < best) {
                best = kosten;
                eintritt = X.GetPos();
                ziel = H;
            }
        }
    }

    // The travel along the run curve and on along the course curve.
    bool gefahren = false;
    bool aufBahn = false;
    if (run.GetShortestDistanceBetweenPos(S, ziel) > m) {
        FahreZwischenPos(richtung, S, ziel, 1);
        gefahren = true;
    }
    if (eintritt.segment >= 0 && ref.GetShortestDistanceBetweenPos(eintritt, C) > m) {
        if (gefahren &&
            (ref.GetPointAtPos(eintritt) - Punkt(GetLastStich())).GetLength() < minStich) {
            RemoveLastStich();
        }
        FahreKurveZwischenPos(&ref, eintritt, C);
        aufBahn = true;
    }
    if (gefahren && !aufBahn && (PC - Punkt(GetLastStich())).GetLength() < minStich) {
        RemoveLastStich();
    }

    // The first course without any travel: a straight run into the region
    // when the needle stands beyond an end of the direction curve.
    const bool ohneWeg = bahn.m_Weg.GetSize() == 0;
    if (vorher == nullptr && !gefahren && !aufBahn) {
        const CFloatVect L0 = Punkt(GetLastStich());
        if (ohneWeg && (PC - L0).GetLength() > double(m_RunMax) && nKnoten > 0) {
            const double l = kontur.GetLengthAtPos(NaechstePos(kontur, L0));
            const CCurveNode& n0 = richtung->m_Nodes.GetAt(0);
            const CCurveNode& nl = richtung->m_Nodes.GetAt(nKnoten - 1);
            if (kontur.IsLengthBetween(l, n0.m_dBackward, n0.m_dForward) ||
                kontur.IsLengthBetween(l, nl.m_dForward, nl.m_dBackward)) {
                Verbindungslinie(L0, PC, 0, nullptr, 1);
            }
        }
        if (ohneWeg) {
            return laenge;
        }
    }

    // The final stitch at the start corner when the straight way passes the
    // corner on the area's side or close by.
    if (!gefahren && !aufBahn) {
        const CFloatVect L0 = Punkt(GetLastStich());
        const CFloatVect Q = bahn.m_pStart->GetEckPunkt(bahn.m_StartEcke);
        const CFloatLine weg(L0, PC);
        if (weg.IsFootOnSegment(Q) &&
            !(std::fabs(Q.x - L0.x) < kEckNaehe && std::fabs(Q.y - L0.y) < kEckNaehe)) {
            bool flag = true;
            const double kreuz = weg.GetDirection().Cross(Q - L0);
            if (IsKantenAnfang(bahn.m_StartEcke, bahn.m_StartKante)) {
                flag = kreuz > 0.0;
            } else {
                flag = kreuz < 0.0;
            }
            const double grenze =
                kEckAnteil * std::min(GetULRandAbstand(), GetRunAbstand());
            if (weg.GetDistanceToSegment(Q) < grenze || !flag) {
                // Farther than a travel stitch, the way to the corner is a run.
                const CFloatVect Z = run.GetPointAtPos(S);
                if ((Z - L0).GetLength() > double(m_RunMax)) {
                    Verbindungslinie(L0, Z, 0, nullptr, 1);
                } else {
                    AddStich(Z, 0, false);
                }
            }
        }
    }
    return laenge;
}
