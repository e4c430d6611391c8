#include "fuellen/running/RunningPlacement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fuellen/running/RunningEmission.h"
#include "fuellen/running/RunningMacro.h"
#include "fuellen/running/RunningNetwork.h"
#include "fuellen/parameters/RunningParameter.h"
#include "fuellen/running/RunningPositions.h"
#include "geometry/GeoConstants.h"
#include "geometry/SplineList.h"
#include "geometry/TypedArrays.h"

namespace {

// Two route points count as one place (a list closed on itself) this close.
constexpr double kGeschlossenToleranz = 1.0;

// The passes take their swing and shift from five entries each; a repeat
// count outside 1 ... 5 must never index beyond them.
constexpr int kMaxDurchgaenge = 5;

const CSpline* KurveVon(const CSplineList& splines, const CNetzPunkt& p) {
    return splines.GetAt(p.GetKurve());
}

CFloatVect PunktVon(const CSplineList& splines, const CNetzPunkt& p) {
    const CSpline* spline = KurveVon(splines, p);
    return spline != nullptr ? spline->GetPointAtPos(p.m_Pos) : CFloatVect(0.0, 0.0);
}

bool GleicheKurve(const CNetzPunkt& a, const CNetzPunkt& b) {
    return a.GetKurve() == b.GetKurve();
}

// 1 when `to` lies after `from` on their curve, -1 before, 0 for the same
// place.
int Richtung(const CNetzPunkt& from, const CNetzPunkt& to) {
    if (from.m_Pos.IsEqual(to.m_Pos)) {
        return 0;
    }
    return to.m_Pos > from.m_Pos ? 1 : -1;
}

// The unit direction in which a walk from p towards `toward` (on p's curve)
// leaves p.
CFloatVect Abgangsrichtung(const CSpline& spline, const CNetzPunkt& p, bool forward) {
    if (forward) {
        return Einheit(spline.GetTangentAfterPos(p.m_Pos));
    }
    CFloatVect v = Einheit(spline.GetTangentBeforePos(p.m_Pos));
    return v * -1.0;
}

// The direction in which a route list leaves its first entry.
CFloatVect ListenAbgang(const CSplineList& splines, const CNetzPunktArray& list) {
    const CSpline* spline = list.GetSize() > 0 ? KurveVon(splines, list[0]) : nullptr;
    if (spline == nullptr) {
        return CFloatVect(0.0, 0.0);
    }
    const bool forward = list.GetSize() > 1 && list[1].m_Pos > list[0].m_Pos;
    return Abgangsrichtung(*spline, list[0], forward);
}

// The branch list that p enters, or -1: links lead only to later, non-empty
// lists, so that a route made by hand cannot send the walk round in circles.
int GueltigerAnschluss(const CNetzArray& route, int listIndex, const CNetzPunkt& p) {
    const int x = p.m_nAnschluss;
    return x > listIndex && x < route.GetSize() && route[x].GetSize() > 0 ? x : -1;
}

}  // namespace

double UeberstechLaenge(const CFloatVect& u, const CFloatVect& v, double faktor) {
    double a = std::fmod(v.GetAngleRad() - u.GetAngleRad(), 2.0 * kPi);
    if (a < 0.0) {
        a += 2.0 * kPi;
    }
    if (a > kPi) {
        a = 2.0 * kPi - a;
    }
    return a <= kPi / 2.0 ? faktor : 2.0 * faktor * (kPi - a) / kPi;
}

void CRunningParameter::StitchCurvePiece(const CSpline& spline, const CSplinePos& a,
                                         const CSplinePos& b, CSFloatVectArray& result, int swing,
                                         double shift, const CFloatVect& startVector,
                                         const CFloatVect& endVector, uint8_t* swingSide,
                                         bool plain) const {
    const double lengthA = spline.GetLengthAtPos(a);
    const double lengthB = spline.GetLengthAtPos(b);
    if (std::fabs(lengthA - lengthB) < GetMinStichlaenge()) {
        return;
    }
    const bool irregular = m_RunStichlaengeIrreg != 0;
    CSPArray positions;
    if (lengthB > lengthA) {
        CalcStichPositionen(spline, m_RunLaenge, m_RunLaengeVerkuerzt, positions, a.segment,
                            b.segment, a.t, b.t, 1, irregular);
        EmitStiche(spline, positions, result, 0, b, swing, shift, startVector, endVector, swingSide,
                   plain ? 1 : 0);
    } else {
        // Against the curve: the same stitch ends as the forward walk, taken
        // backwards, so the shift counts from the other side.
        CalcStichPositionen(spline, m_RunLaenge, m_RunLaengeVerkuerzt, positions, b.segment,
                            a.segment, b.t, a.t, 1, irregular);
        ReverseSPArray(positions);
        EmitStiche(spline, positions, result, 0, b, swing, 1.0 - shift, startVector, endVector,
                   swingSide, plain ? 1 : 0);
    }
}

bool CRunningParameter::PlaceRouteSpan(const CNetzPunktArray& list, int from, int to,
                                       const CSplineList& splines, CSFloatVectArray& result,
                                       int swing, double shift, const CFloatVect& startVector,
                                       const CFloatVect& endVector, uint8_t* swingSide,
                                       bool plain) const {
    const int last = list.GetUpperBound();
    if (from == to || from < 0 || to < 0 || from > last || to > last) {
        return true;
    }
    const int step = from < to ? 1 : -1;
    int prev = from;
    int memory = 0;  // direction of the run on the current curve
    for (int c = from + step;; c += step) {
        const CNetzPunkt& p = list[prev];
        const CNetzPunkt& cur = list[c];
        if (GleicheKurve(p, cur)) {
            // Copies of one junction point follow each other; they neither
            // stitch nor fix the run's direction.
            const int w = Richtung(p, cur);
            if (w != 0) {
                if (memory == 0) {
                    memory = w;
                }
                const CSpline* spline = KurveVon(splines, cur);
                if (w == memory && spline != nullptr) {
                    StitchCurvePiece(*spline, p.m_Pos, cur.m_Pos, result, swing, shift, startVector,
                                     c == to ? endVector : CFloatVect(0.0, 0.0), swingSide, plain);
                }
            }
        } else {
            const CFloatVect q = PunktVon(splines, cur);
            if ((q - PunktVon(splines, p)).GetLength() > GetMinStichlaenge()) {
                result.Add(CSFloatVect(q, kStichSprung));
            }
            memory = 0;
        }
        prev = c;
        if (c == to) {
            break;
        }
    }
    return true;
}

int CRunningParameter::PlaceRouteList(int index, const CNetzArray& route,
                                      const CSplineList& splines, CSFloatVectArray& result,
                                      CFloatVect startVector, const CFloatVect& endVector,
                                      bool isBranch) {
    if (index < 0 || index >= route.GetSize()) {
        return 1;
    }
    const CNetzPunktArray& list = route[index];
    const int last = list.GetUpperBound();
    if (last < 0) {
        return 1;
    }
    const CFloatVect zero(0.0, 0.0);
    const double minStich = GetMinStichlaenge();
    const bool closed =
        PunktVon(splines, list[0]).IsNear(PunktVon(splines, list[last]), kGeschlossenToleranz);
    if (closed) {
        isBranch = false;
    }
    const bool makro = IsMakroActive();

    // Passes: an open line ends at its far end, a branch comes back to its
    // junction, a closed line repeats along its loop.
    const int repeat = std::clamp<int>(m_LinienRepeat, 1, kMaxDurchgaenge);
    int passes = repeat;
    if (!closed && isBranch) {
        if (repeat == 1) {
            m_Shift[1] = m_Shift[0];
            m_Swing[1] = int16_t(-m_Swing[0]);
            passes = 2;
        } else {
            passes = repeat & ~1;
        }
    } else if (!closed && repeat % 2 == 0) {
        // The added pass mirrors the one before it; repeat is at most 4 here.
        m_Swing[repeat] = int16_t(-m_Swing[repeat - 1]);
        m_Shift[repeat] = m_Shift[repeat - 1];
        passes = repeat + 1;
    }
    const auto passSwing = [&](int i) { return int(m_Swing[std::min(i, kMaxDurchgaenge - 1)]); };
    const auto passShift = [&](int i) {
        const int entry = m_Shift[std::min(i, kMaxDurchgaenge - 1)];
        return entry == 0 ? 1.0 : entry * 0.01;
    };

    int swing0 = passSwing(0);
    const double shift0 = passShift(0);
    if (passes == 1) {
        if (makro) {
            swing0 = 0;
        }
        if (isBranch) {
            swing0 = -swing0;
        }
    }
    const bool plain = passes > 1;
    uint8_t swingSide = 0;

    int start = 0;
    bool hasLink = false;
    for (int k = 0; k <= last && !hasLink; ++k) {
        hasLink = GueltigerAnschluss(route, index, list[k]) >= 0;
    }
    if (hasLink) {
        // Branch phase: the list is walked once; a run of points on one curve
        // is stitched when it ends (curve change, reversal or junction), and
        // each branch is stitched out and back at its junction.
        const int n = GueltigerAnschluss(route, index, list[last]) >= 0 ? last + 1 : last;
        int prev = -1;
        int memory = 0;
        CFloatVect junction = startVector;
        for (int k = 0; k < n; ++k) {
            const CNetzPunkt& cur = list[k];
            const CNetzPunkt* p = prev >= 0 ? &list[prev] : nullptr;
            const bool prevOnCurve = p != nullptr && GleicheKurve(*p, cur);
            const bool prevDiffers = prevOnCurve && p->m_Pos.IsDifferent(cur.m_Pos);
            const int dirIn = prevDiffers ? Richtung(*p, cur) : 0;
            const CSpline* spline = KurveVon(splines, cur);
            const int x = GueltigerAnschluss(route, index, cur);

            if (x < 0) {
                if (!prevOnCurve) {
                    memory = 0;
                }
                if (k < last && !GleicheKurve(list[k + 1], cur)) {
                    if (prevDiffers && spline != nullptr) {
                        StitchCurvePiece(*spline, p->m_Pos, cur.m_Pos, result, swing0, shift0,
                                         junction, zero, &swingSide, plain);
                        junction = zero;
                    }
                    prev = k;
                    continue;
                }
                if (k < last && Richtung(cur, list[k + 1]) != dirIn) {
                    // The run turns back at cur.
                    if (memory == 0 && p != nullptr) {
                        memory = dirIn;
                    }
                    if (prevDiffers && dirIn == memory && spline != nullptr) {
                        StitchCurvePiece(*spline, p->m_Pos, cur.m_Pos, result, swing0, shift0,
                                         junction, zero, &swingSide, plain);
                        junction = zero;
                    }
                    prev = k;
                    continue;
                }
                if (prevDiffers) {
                    // The run goes on: prev stays where the piece began.
                    if (memory == 0) {
                        memory = dirIn;
                    } else if (memory != dirIn) {
                        prev = k;
                    }
                    continue;
                }
                if (p != nullptr &&
                    (PunktVon(splines, cur) - PunktVon(splines, *p)).GetLength() > minStich) {
                    result.Add(CSFloatVect(PunktVon(splines, cur), kStichSprung));
                }
                prev = k;
                continue;
            }

            // A branch starts here. Its first real point lies at the head of
            // the chain of lists that begin with further branches.
            int firstList = x;
            for (int y = GueltigerAnschluss(route, firstList, route[firstList][0]); y >= 0;
                 y = GueltigerAnschluss(route, firstList, route[firstList][0])) {
                firstList = y;
            }
            const CFloatVect pointP = PunktVon(splines, cur);
            const CFloatVect pointQ = PunktVon(splines, route[firstList][0]);
            double z = 0.0;
            CFloatVect d1 = zero;
            CFloatVect d2 = zero;

            bool jumpTo = false;
            bool jumpBack = false;
            if ((pointQ - pointP).GetLength() > minStich) {
                jumpTo = true;
                jumpBack = true;
            } else if (p != nullptr && !prevOnCurve &&
                       (pointQ - PunktVon(splines, *p)).GetLength() > minStich) {
                jumpTo = true;
            }

            if (!jumpTo && prevDiffers && spline != nullptr) {
                // The arriving stitch ends beyond the junction, away from the
                // branch, so that the branch's return covers the junction.
                d1 = ListenAbgang(splines, route[firstList]);
                d2 = Abgangsrichtung(*spline, cur, dirIn < 0);
                z = UeberstechLaenge(d1, d2, m_UeberstechFaktor);
            }
            if (prevDiffers && spline != nullptr) {
                const CFloatVect offset = d1 * -z;
                StitchCurvePiece(*spline, p->m_Pos, cur.m_Pos, result, swing0, shift0, junction,
                                 offset, &swingSide, plain);
                junction = offset;
            }
            if (jumpTo) {
                result.Add(CSFloatVect(pointQ, kStichSprung));
            }
            z = 0.0;
            d2 = zero;
            if (!jumpBack && k < last && GleicheKurve(list[k + 1], cur) && spline != nullptr) {
                d2 = Abgangsrichtung(*spline, cur, list[k + 1].m_Pos > cur.m_Pos);
                z = UeberstechLaenge(d2, ListenAbgang(splines, route[x]), m_UeberstechFaktor);
            }
            PlaceRouteList(x, route, splines, result, d2 * -z, junction, true);
            junction = d2 * -z;
            if (jumpBack) {
                result.Add(CSFloatVect(pointP, kStichSprung));
            }
            prev = k;
        }
        start = n - 1;
    }

    if (makro && !isBranch && start > 0 && passes == 1) {
        // The macro pass runs from the list's start: walk back there first.
        PlaceRouteSpan(list, start, 0, splines, result, 0, shift0, startVector, zero, &swingSide,
                       plain);
        start = 0;
    }

    // A branch phase leaves a branch at its own junctions, away from the one
    // it hangs on; the passes then end there, and a last return leads back
    // to where the branch began.
    const bool rueckweg = isBranch && start > 0;

    int end = last;
    for (int i = 0; i < passes; ++i) {
        const bool lastPass = i == passes - 1;
        const CFloatVect passEnd = lastPass && !rueckweg ? endVector : zero;
        if (closed && start == 0) {
            swingSide = uint8_t(i & 1);
        }
        const int swing = passes == 1 && makro ? 0 : passSwing(i);
        if (lastPass && makro) {
            PlaceMakroSpan(list, start, end, splines, result, isBranch, closed);
        } else {
            PlaceRouteSpan(list, start, end, splines, result, swing, passShift(i), startVector,
                           passEnd, &swingSide, !lastPass || rueckweg);
            startVector = passEnd;
        }
        if (closed) {
            start = 0;
        } else {
            std::swap(start, end);
        }
        swingSide = swingSide != 0 ? 0 : 1;
    }
    if (rueckweg) {
        if (makro) {
            PlaceMakroSpan(list, start, 0, splines, result, isBranch, closed);
        } else {
            PlaceRouteSpan(list, start, 0, splines, result, passSwing(passes - 1),
                           passShift(passes - 1), startVector, endVector, &swingSide, false);
        }
    }
    return 1;
}
