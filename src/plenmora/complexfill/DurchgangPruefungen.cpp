// The tests of a straight stitch between two pass points: it must not cut
// the contour near the two points, come clearly nearer a rail than the
// points' own edge distances, or leave the rail of its side bulging away.
//
// Side 1 is rail a (row end 1, from the first chord forward to the last),
// side 2 rail b (row end 2, from the last chord forward to the first); a
// window of a side runs in its rail's direction.

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/DurchgangPunkte.h"
#include "plenmora/complexfill/ULVerlauf.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

constexpr double kKeinMass = 1e9;
// Too near: the clearance falls below RunAbst by more than kNaheAnteil of it
// (at most kMaxNaheRand) and below kKantenAnteil of the edge distances.
constexpr double kNaheAnteil = 0.15;
constexpr double kMaxNaheRand = 1.0;
constexpr double kKantenAnteil = 0.95;
// A bulge: beyond the edge distances by kBauchAnteil of RunAbst (at most
// kMaxBauchRand) and beyond kMinBauchFaktor x RunAbst.
constexpr double kBauchAnteil = 0.3;
constexpr double kMaxBauchRand = 1.0;
constexpr double kMinBauchFaktor = 1.1;
constexpr double kGleichToleranz = 0.1;
// Modes of CSpline::IntersectLine: the hits between the line's two points.
constexpr int kStreckenSchnitt = 1;

bool Gesetzt(const CSplinePos& p) {
    return p.segment >= 0;
}

// The contour length of a row end, or of the element's end chord the point
// is flagged at; false when there is none.
bool EndLaenge(const CSpline& kontur, const CDurchgangPunkt& p, bool seite1, double f, double l,
               double& laenge) {
    const CSplinePos& pos = seite1 ? p.m_Pos1 : p.m_Pos2;
    if (Gesetzt(pos)) {
        laenge = kontur.GetLengthAtPos(pos);
        return true;
    }
    if ((p.m_Flags & CDurchgangPunkt::ErsterKnoten) != 0) {
        laenge = f;
        return true;
    }
    if ((p.m_Flags & CDurchgangPunkt::LetzterKnoten) != 0) {
        laenge = l;
        return true;
    }
    return false;
}

// The sub-blocks at the first and the last chord's side-1 lengths.
void EndBloecke(const CCurveElement* kurve, const CSubBlockListOutl* liste,
                const CSubBlockOutl* bloecke[2]) {
    bloecke[0] = nullptr;
    bloecke[1] = nullptr;
    if (liste == nullptr) {
        return;
    }
    bloecke[0] = liste->FindKurvenPunkt(kurve, kurve->m_Nodes.GetAt(0).m_dForward);
    bloecke[1] =
        liste->FindKurvenPunkt(kurve, kurve->m_Nodes.GetAt(kurve->m_Nodes.GetSize() - 1).m_dForward);
}

}  // namespace

CKonturFenster GetKonturFenster(const CDurchgangPunkt& a, const CDurchgangPunkt& b,
                                const CCurveElement* kurve) {
    CKonturFenster f;
    const CSpline& kontur = *kurve->m_pFirstRail;
    const CCurveNode erste = kurve->m_Nodes.GetAt(0);
    const CCurveNode letzte = kurve->m_Nodes.GetAt(kurve->m_Nodes.GetSize() - 1);
    const double F[2] = {erste.m_dForward, erste.m_dBackward};
    const double L[2] = {letzte.m_dForward, letzte.m_dBackward};
    double la[2] = {0.0, 0.0};
    double lb[2] = {0.0, 0.0};
    bool ha[2];
    bool hb[2];
    for (int s = 0; s < 2; ++s) {
        ha[s] = EndLaenge(kontur, a, s == 0, F[s], L[s], la[s]);
        hb[s] = EndLaenge(kontur, b, s == 0, F[s], L[s], lb[s]);
    }
    // A missing length is the first chord's when the point lies on the first
    // chord's side of the other point (seen on the other side), else the
    // last chord's; without enough lengths both become the end chords'.
    bool ersetzt1 = false;
    for (int s = 0; s < 2; ++s) {
        const int o = 1 - s;
        if (ha[s] && hb[s]) {
            continue;
        }
        const bool andereGanz = ha[o] && hb[o] && !(s == 1 && ersetzt1);
        if ((ha[s] != hb[s]) && andereGanz) {
            // Rail a runs from F to L, rail b from L to F.
            const bool aVorne = o == 0 ? kontur.IsLengthBetween(la[o], F[o], lb[o])
                                       : kontur.IsLengthBetween(la[o], lb[o], F[o]);
            if (!ha[s]) {
                la[s] = aVorne ? F[s] : L[s];
            } else {
                lb[s] = aVorne ? L[s] : F[s];
            }
        } else {
            la[s] = F[s];
            lb[s] = L[s];
            ersetzt1 = ersetzt1 || s == 0;
        }
        ha[s] = true;
        hb[s] = true;
    }
    const double wa = (kontur.GetPointWrapped(la[0]) - kontur.GetPointWrapped(la[1])).GetLength();
    const double wb = (kontur.GetPointWrapped(lb[0]) - kontur.GetPointWrapped(lb[1])).GetLength();
    const double V = 2.0 * std::max(wa, wb);
    // Side 1 from F1 towards L1, side 2 from L2 towards F2.
    const double railStart[2] = {F[0], L[1]};
    const double railEnde[2] = {L[0], F[1]};
    double start[2];
    double ende[2];
    for (int s = 0; s < 2; ++s) {
        double x = la[s];
        double y = lb[s];
        if (!kontur.IsLengthBetween(x, railStart[s], y)) {
            std::swap(x, y);
        }
        start[s] = kontur.GetDistanceBetween(railStart[s], x, 1) < V ? railStart[s]
                                                                     : kontur.AddLength(x, -V);
        ende[s] = kontur.GetDistanceBetween(y, railEnde[s], 1) < V ? railEnde[s]
                                                                   : kontur.AddLength(y, V);
    }
    f.m_Start1 = start[0];
    f.m_Ende1 = ende[0];
    f.m_Start2 = start[1];
    f.m_Ende2 = ende[1];
    return f;
}

void BegrenzeFensterAnMarkierterEcke(const CSubBlockOutl* block, CKonturFenster& fenster) {
    if (block == nullptr || !block->IsMarkiert() || block->GetKurve() == nullptr) {
        return;
    }
    const int16_t paar = block->GetMarkiertePaarKante();
    const int16_t quer = block->GetMarkierteQuerKante();
    const int16_t u = int16_t(GetEckeAusKanten(paar, quer) ^ 2);
    const double c = block->GetPosZwischenEcken(u, 0.0);
    const bool seite1 = quer == 1;
    double& start = seite1 ? fenster.m_Start1 : fenster.m_Start2;
    double& ende = seite1 ? fenster.m_Ende1 : fenster.m_Ende2;
    bool& ohne = seite1 ? fenster.m_bOhne1 : fenster.m_bOhne2;
    // The window starts at c where the marked corner lies at the rail's
    // start (corners 1 and 2), else it ends there.
    const bool amStart = (paar == 2) == seite1;
    if (block->GetKurve()->IsLengthBetween(c, start, ende)) {
        (amStart ? start : ende) = c;
    } else if (block->IsLaengeAnKante(start, quer, 0.0) && block->IsLaengeAnKante(ende, quer, 0.0)) {
        ohne = true;
    }
}

bool IsKurveGeschnitten(const CDurchgangPunkt& a, const CDurchgangPunkt& b,
                        const CCurveElement* kurve) {
    if (kurve == nullptr || kurve->m_pFirstRail == nullptr) {
        return false;
    }
    const CSpline& kontur = *kurve->m_pFirstRail;
    CXSplineLineArray schnitte;
    if (kontur.IntersectLine(CFloatLine(a.m_Punkt, b.m_Punkt), kStreckenSchnitt, schnitte, 0, -1) <
        0) {
        return false;
    }
    if (kurve->m_Nodes.GetSize() < 2) {
        return schnitte.GetSize() > 0;
    }
    if (schnitte.GetSize() == 0) {
        return false;
    }
    CKonturFenster f = GetKonturFenster(a, b, kurve);
    if ((a.m_pBlock != nullptr && a.m_pBlock->IsMarkiert()) ||
        (b.m_pBlock != nullptr && b.m_pBlock->IsMarkiert())) {
        BegrenzeFensterAnMarkierterEcke(a.m_pBlock, f);
        BegrenzeFensterAnMarkierterEcke(b.m_pBlock, f);
    }
    for (int i = 0; i < schnitte.GetSize(); ++i) {
        const CXSplineLine s = schnitte.GetAt(i);
        const double l = kontur.GetLengthAt(s.t, s.segment);
        if ((!f.m_bOhne1 && kontur.IsLengthBetween(l, f.m_Start1, f.m_Ende1)) ||
            (!f.m_bOhne2 && kontur.IsLengthBetween(l, f.m_Start2, f.m_Ende2))) {
            return true;
        }
    }
    return false;
}

double GetSeitenFreiraum(bool seite1, bool mitSeitenSplines, const CDurchgangPunkt& a,
                         const CDurchgangPunkt& b, const CCurveElement* kurve,
                         const CSubBlockListOutl* liste) {
    if (kurve == nullptr || kurve->m_pFirstRail == nullptr || kurve->m_Nodes.GetSize() < 2) {
        return kKeinMass;
    }
    const CSpline& kontur = *kurve->m_pFirstRail;
    CKonturFenster f = GetKonturFenster(a, b, kurve);
    const CSubBlockOutl* bloecke[2];
    EndBloecke(kurve, liste, bloecke);
    for (const CSubBlockOutl* blk : bloecke) {
        if (blk != nullptr && blk->IsMarkiert()) {
            BegrenzeFensterAnMarkierterEcke(blk, f);
        }
    }
    double r = kKeinMass;
    if (!(seite1 ? f.m_bOhne1 : f.m_bOhne2)) {
        const double d = kontur.GetMinDistanceFromLineBetweenLengths(
            a.m_Punkt, b.m_Punkt, seite1 ? f.m_Start1 : f.m_Start2, seite1 ? f.m_Ende1 : f.m_Ende2,
            nullptr, true);
        if (d != -1.0) {
            r = d;
        }
    }
    if (mitSeitenSplines) {
        for (const CSubBlockOutl* blk : bloecke) {
            if (blk == nullptr || !blk->IsMarkiert() ||
                (blk->GetMarkierteQuerKante() == 1) != seite1) {
                continue;
            }
            CSpline seite;
            BaueSeitenSpline(blk, blk->GetMarkierteQuerKante() == 1, seite);
            if (seite.GetSegmentCount() == 0) {
                continue;
            }
            const double d = seite.GetMinDistanceFromLine(a.m_Punkt, b.m_Punkt, CSplinePos(0.0, 0),
                                                          seite.GetEndPos(), nullptr, true);
            if (d != -1.0 && d < r) {
                r = d;
            }
        }
    }
    return r;
}

bool IsZuNahAmRand(const CDurchgang& durchgang, const CDurchgangPunktArray& punkte,
                   const CSubBlockListOutl* liste, int32_t a, int32_t b, double x) {
    if (a < 0 || b < 0 || a >= punkte.GetSize() || b >= punkte.GetSize()) {
        return false;
    }
    const CDurchgangPunkt& pa = punkte.GetAt(a);
    const CDurchgangPunkt& pb = punkte.GetAt(b);
    const double c = std::min(GetSeitenFreiraum(true, false, pa, pb, durchgang.m_pKurve, liste),
                              GetSeitenFreiraum(false, false, pa, pb, durchgang.m_pKurve, liste));
    double e = kKeinMass;
    for (int32_t i = std::min(a, b); i <= std::max(a, b); ++i) {
        const double k = punkte.GetAt(i).m_Abstand;
        if (k != -1.0) {
            e = std::min(e, k);
        }
    }
    return std::min(kNaheAnteil * x, kMaxNaheRand) < x - c && c < kKantenAnteil * e;
}

bool IsSeitenAusbuchtung(const CDurchgang& durchgang, const CDurchgangPunktArray& punkte,
                         const CSubBlockListOutl* liste, int32_t a, int32_t b, double x) {
    if (a < 0 || b < 0 || a >= punkte.GetSize() || b >= punkte.GetSize()) {
        return false;
    }
    const CDurchgangPunkt& pa = punkte.GetAt(a);
    const CDurchgangPunkt& pb = punkte.GetAt(b);
    const double e = std::max(pa.m_Abstand, pb.m_Abstand);
    const double f = GetMaxSeitenAbstandZuLinie(pa, pb, durchgang.m_pKurve,
                                                durchgang.m_Querkante == 1, durchgang.m_Richtung,
                                                liste);
    return f - e > std::min(kMaxBauchRand, kBauchAnteil * x) && f > kMinBauchFaktor * x;
}

double GetMaxSeitenAbstandZuLinie(const CDurchgangPunkt& a0, const CDurchgangPunkt& b0,
                                  const CCurveElement* kurve, bool seite, int16_t richtung,
                                  const CSubBlockListOutl* liste) {
    if (kurve == nullptr || kurve->m_pFirstRail == nullptr) {
        return -1.0;
    }
    if (a0.m_Punkt.IsNear(b0.m_Punkt, kGleichToleranz)) {
        return GetSeitenAbstand(seite, a0.m_Punkt, a0.m_Pos1, a0.m_Pos2, a0.m_Ende1, a0.m_Ende2,
                                kurve, liste);
    }
    const bool tauschen = (seite && richtung < 0) || (!seite && richtung > 0);
    const CDurchgangPunkt& a = tauschen ? b0 : a0;
    const CDurchgangPunkt& b = tauschen ? a0 : b0;
    CSplinePos posA;
    CSplinePos posB;
    bool nebenA = false;
    bool nebenB = false;
    CSubBlockOutl* blockA = nullptr;
    CSubBlockOutl* blockB = nullptr;
    GetSeitenAbstand(seite, a.m_Punkt, a.m_Pos1, a.m_Pos2, a.m_Ende1, a.m_Ende2, kurve, liste,
                     &posA, &nebenA, &blockA);
    GetSeitenAbstand(seite, b.m_Punkt, b.m_Pos1, b.m_Pos2, b.m_Ende1, b.m_Ende2, kurve, liste,
                     &posB, &nebenB, &blockB);
    const CSpline& kontur = *kurve->m_pFirstRail;
    if (!nebenA && !nebenB) {
        if (posA.segment < 0 || posB.segment < 0) {
            return -1.0;
        }
        return kontur.GetMaxDistanceFromLine(a.m_Punkt, b.m_Punkt, posA, posB, nullptr);
    }
    if (nebenA && nebenB) {
        if (blockA != blockB) {
            return -1.0;
        }
        CSpline s;
        BaueSeitenSpline(blockA, seite, s);
        const CSplinePos& von = posA <= posB ? posA : posB;
        const CSplinePos& bis = posA <= posB ? posB : posA;
        return s.GetMaxDistanceFromLine(a.m_Punkt, b.m_Punkt, von, bis, nullptr);
    }
    // One rail point on a marked sub-block's side spline, the other on the
    // contour.
    const CSubBlockOutl* B = nebenA ? blockA : blockB;
    const CSplinePos P = nebenA ? posA : posB;
    const CSplinePos Q = nebenA ? posB : posA;
    const bool paarNull = B->IsMarkiert() && B->GetMarkiertePaarKante() == 0;
    CSpline s;
    BaueSeitenSpline(B, seite, s);
    double ergebnis = -1.0;
    if (s.GetSegmentCount() > 0) {
        ergebnis = paarNull
                       ? s.GetMaxDistanceFromLine(a.m_Punkt, b.m_Punkt, CSplinePos(0.0, 0), P, nullptr)
                       : s.GetMaxDistanceFromLine(a.m_Punkt, b.m_Punkt, P, s.GetEndPos(), nullptr);
    }
    double ws = 0.0;
    double we = 0.0;
    GetSchienenEnden(kurve, seite, ws, we);
    bool jenseits = false;
    BegrenzeSeitenFenster(B, seite, ws, we, &jenseits);
    if (!jenseits && Q.segment >= 0) {
        const CSplinePos vonFenster = kontur.GetPos(ws);
        const CSplinePos bisFenster = kontur.GetPos(we);
        // Rail a: before Q for pair edge 2 (or none), after Q for pair edge
        // 0; rail b the other way.
        const bool vorQ = seite != paarNull;
        const double k = vorQ ? kontur.GetMaxDistanceFromLine(a.m_Punkt, b.m_Punkt, vonFenster, Q, nullptr)
                              : kontur.GetMaxDistanceFromLine(a.m_Punkt, b.m_Punkt, Q, bisFenster, nullptr);
        ergebnis = std::max(ergebnis, k);
    }
    return ergebnis;
}
