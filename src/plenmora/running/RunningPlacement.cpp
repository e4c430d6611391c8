#include "plenmora/running/RunningPlacement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/GeoConstants.h"
#include "geometry/SplineList.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/running/RunningEmission.h"
#include "plenmora/running/RunningMacro.h"
#include "plenmora/running/RunningNetwork.h"
#include "plenmora/running/RunningPositions.h"

namespace {

// Two route points count as one place (a list closed on itself) this close.
constexpr double kGeschlossenToleranz = 1.0;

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

namespace {

// The overlap at a junction where there is none: the zero vector scaled by
// -0, as the overlap formula gives it; its negative zeros reach the stitch
// coordinates.
CFloatVect KeinUeberstich() {
    return CFloatVect(0.0, 0.0) * -0.0;
}

// The number of passes of a list: an open line ends at its far end, a branch
// comes back to its junction, a closed line repeats along its loop. A return
// pass added to an open line mirrors the swing of the pass before it and
// takes its shift; those values are written into werte, where the passes of
// this list and of every list walked later find them.
int PlanPassesWritingReturnPass(int linienRepeat, bool closed, bool isBranch,
                                DurchgangsWerte& werte) {
    const int repeat = std::clamp<int>(linienRepeat, 1, kMaxDurchgaenge);
    if (!closed && isBranch) {
        if (repeat > 1) {
            return repeat & ~1;
        }
        werte.m_Shift[1] = werte.m_Shift[0];
        werte.m_Swing[1] = int16_t(-werte.m_Swing[0]);
        return 2;
    }
    if (!closed && repeat % 2 == 0) {
        // Repeat is at most 4 here.
        werte.m_Swing[repeat] = int16_t(-werte.m_Swing[repeat - 1]);
        werte.m_Shift[repeat] = werte.m_Shift[repeat - 1];
        return repeat + 1;
    }
    return repeat;
}

// The walk of one route list: a branch phase that enters the branches linked
// from it, the passes back and forth, and a branch's return to its junction.
class ListenLauf {
public:
    ListenLauf(CRunningParameter& parameter, int index, const CNetzArray& route,
               const CSplineList& splines, CSFloatVectArray& result, DurchgangsWerte& werte,
               bool isBranch)
        : m_parameter(parameter),
          m_index(index),
          m_route(route),
          m_splines(splines),
          m_result(result),
          m_werte(werte),
          m_list(route[index]),
          m_last(m_list.GetUpperBound()),
          m_minStich(parameter.GetMinStichlaenge()),
          m_closed(PunktVon(splines, m_list[0])
                       .IsNear(PunktVon(splines, m_list[m_last]), kGeschlossenToleranz)),
          m_isBranch(isBranch && !m_closed),
          m_makro(parameter.IsMakroActive()) {}

    void Run(CFloatVect startVector, const CFloatVect& endVector) {
        m_passes =
            PlanPassesWritingReturnPass(m_parameter.m_LinienRepeat, m_closed, m_isBranch, m_werte);
        m_plain = m_passes > 1;
        SetBranchPhaseValues();
        int start = HasLink() ? StitchBranchPhase(startVector) : 0;
        start = WalkBackForMakro(start, startVector);
        // A branch phase leaves a branch at its own junctions, away from the
        // one it hangs on; the passes then end there, and a last return leads
        // back to where the branch began.
        const bool rueckweg = m_isBranch && start > 0;
        StitchPasses(start, startVector, endVector, rueckweg);
        if (rueckweg) {
            StitchReturn(start, startVector, endVector);
        }
    }

private:
    // Where the branch phase stands: the entry where the current piece began,
    // the direction of the run on the current curve, and the vector by which
    // the next piece's start overlaps the junction just left.
    struct Phase {
        int prev = -1;
        int memory = 0;
        CFloatVect junction;
    };
    // Entry k as the branch phase meets it, against the entry before it.
    struct Entry {
        const CNetzPunkt* cur;
        const CNetzPunkt* prev;  // null at the list's start
        bool prevOnCurve;        // the entry before lies on the same curve
        bool prevDiffers;        // ... at another place
        int dirIn;               // direction from there, 0 for none
        const CSpline* spline;   // of cur
    };

    // The branch phase stitches with the first pass's values; a single pass
    // carries no swing under a macro and swings to the other side on a
    // branch.
    void SetBranchPhaseValues() {
        m_swing0 = m_werte.Swing(0);
        m_shift0 = m_werte.Shift(0);
        if (m_passes == 1) {
            if (m_makro) {
                m_swing0 = 0;
            }
            if (m_isBranch) {
                m_swing0 = -m_swing0;
            }
        }
    }

    bool HasLink() const {
        for (int k = 0; k <= m_last; ++k) {
            if (GueltigerAnschluss(m_route, m_index, m_list[k]) >= 0) {
                return true;
            }
        }
        return false;
    }

    // The list is walked once: a run of points on one curve is stitched when
    // it ends (curve change, reversal or junction), and each branch is
    // stitched out and back at its junction. Returns the entry the passes
    // start from.
    int StitchBranchPhase(const CFloatVect& startVector) {
        const int n =
            GueltigerAnschluss(m_route, m_index, m_list[m_last]) >= 0 ? m_last + 1 : m_last;
        Phase phase;
        phase.junction = startVector;
        for (int k = 0; k < n; ++k) {
            const Entry entry = EntryAt(k, phase);
            const int x = GueltigerAnschluss(m_route, m_index, *entry.cur);
            if (x < 0) {
                ContinueRun(k, entry, phase);
            } else {
                EnterBranch(k, x, entry, phase);
            }
        }
        return n - 1;
    }

    Entry EntryAt(int k, const Phase& phase) const {
        Entry e;
        e.cur = &m_list[k];
        e.prev = phase.prev >= 0 ? &m_list[phase.prev] : nullptr;
        e.prevOnCurve = e.prev != nullptr && GleicheKurve(*e.prev, *e.cur);
        e.prevDiffers = e.prevOnCurve && e.prev->m_Pos.IsDifferent(e.cur->m_Pos);
        e.dirIn = e.prevDiffers ? Richtung(*e.prev, *e.cur) : 0;
        e.spline = KurveVon(m_splines, *e.cur);
        return e;
    }

    // The piece of the branch phase from the entry before to cur, starting
    // over the junction vector and ending moved by endVector.
    void StitchPhasePiece(const Entry& e, const Phase& phase, const CFloatVect& endVector) {
        m_parameter.StitchCurvePiece(*e.spline, e.prev->m_Pos, e.cur->m_Pos, m_result, m_swing0,
                                     m_shift0, phase.junction, endVector, &m_swingSide, m_plain);
    }

    // An entry without a branch: the run is stitched where it changes curve
    // or turns back, goes on otherwise, and a change of curve farther than a
    // minimal stitch is a jump.
    void ContinueRun(int k, const Entry& e, Phase& phase) {
        const CFloatVect zero(0.0, 0.0);
        if (!e.prevOnCurve) {
            phase.memory = 0;
        }
        if (k < m_last && !GleicheKurve(m_list[k + 1], *e.cur)) {
            if (e.prevDiffers && e.spline != nullptr) {
                StitchPhasePiece(e, phase, zero);
                phase.junction = zero;
            }
            phase.prev = k;
            return;
        }
        if (k < m_last && Richtung(*e.cur, m_list[k + 1]) != e.dirIn) {
            // The run turns back at cur.
            if (phase.memory == 0 && e.prev != nullptr) {
                phase.memory = e.dirIn;
            }
            if (e.prevDiffers && e.dirIn == phase.memory && e.spline != nullptr) {
                StitchPhasePiece(e, phase, zero);
                phase.junction = zero;
            }
            phase.prev = k;
            return;
        }
        if (e.prevDiffers) {
            // The run goes on: prev stays where the piece began.
            if (phase.memory == 0) {
                phase.memory = e.dirIn;
            } else if (phase.memory != e.dirIn) {
                phase.prev = k;
            }
            return;
        }
        if (e.prev != nullptr &&
            (PunktVon(m_splines, *e.cur) - PunktVon(m_splines, *e.prev)).GetLength() > m_minStich) {
            m_result.Add(CSFloatVect(PunktVon(m_splines, *e.cur), kStichSprung));
        }
        phase.prev = k;
    }

    // The first real point of branch x lies at the head of the chain of lists
    // that begin with further branches.
    int BranchHead(int x) const {
        int head = x;
        for (int y = GueltigerAnschluss(m_route, head, m_route[head][0]); y >= 0;
             y = GueltigerAnschluss(m_route, head, m_route[head][0])) {
            head = y;
        }
        return head;
    }

    // A branch starts at entry k: the arriving piece is stitched, the branch
    // out and back (jumping to and from it when it starts away from the
    // junction), and the walk goes on with the branch's overlap.
    void EnterBranch(int k, int x, const Entry& e, Phase& phase) {
        const int head = BranchHead(x);
        const CFloatVect pointP = PunktVon(m_splines, *e.cur);
        const CFloatVect pointQ = PunktVon(m_splines, m_route[head][0]);
        bool jumpTo = false;
        bool jumpBack = false;
        if ((pointQ - pointP).GetLength() > m_minStich) {
            jumpTo = true;
            jumpBack = true;
        } else if (e.prev != nullptr && !e.prevOnCurve &&
                   (pointQ - PunktVon(m_splines, *e.prev)).GetLength() > m_minStich) {
            jumpTo = true;
        }

        if (e.prevDiffers && e.spline != nullptr) {
            const CFloatVect offset = jumpTo ? KeinUeberstich() : ArrivalOverlap(e, head);
            StitchPhasePiece(e, phase, offset);
            phase.junction = offset;
        }
        if (jumpTo) {
            m_result.Add(CSFloatVect(pointQ, kStichSprung));
        }
        const CFloatVect departure = jumpBack ? KeinUeberstich() : DepartureOverlap(k, x, e);
        m_parameter.PlaceRouteList(x, m_route, m_splines, m_result, departure, phase.junction, true,
                                   m_werte);
        phase.junction = departure;
        if (jumpBack) {
            m_result.Add(CSFloatVect(pointP, kStichSprung));
        }
        phase.prev = k;
    }

    // The arriving stitch ends beyond the junction, away from the branch, so
    // that the branch's return covers the junction.
    CFloatVect ArrivalOverlap(const Entry& e, int head) const {
        const CFloatVect d1 = ListenAbgang(m_splines, m_route[head]);
        const CFloatVect d2 = Abgangsrichtung(*e.spline, *e.cur, e.dirIn < 0);
        const double z = UeberstechLaenge(d1, d2, m_parameter.m_UeberstechFaktor);
        return d1 * -z;
    }

    // The branch's first stitch starts back over the junction against the
    // direction in which the walk leaves it on the same curve.
    CFloatVect DepartureOverlap(int k, int x, const Entry& e) const {
        if (k < m_last && GleicheKurve(m_list[k + 1], *e.cur) && e.spline != nullptr) {
            const CFloatVect d2 =
                Abgangsrichtung(*e.spline, *e.cur, m_list[k + 1].m_Pos > e.cur->m_Pos);
            const double z = UeberstechLaenge(d2, ListenAbgang(m_splines, m_route[x]),
                                              m_parameter.m_UeberstechFaktor);
            return d2 * -z;
        }
        return KeinUeberstich();
    }

    // The macro pass runs from the list's start: a single pass on the main
    // line walks back there first.
    int WalkBackForMakro(int start, const CFloatVect& startVector) {
        if (!m_makro || m_isBranch || start <= 0 || m_passes != 1) {
            return start;
        }
        m_parameter.PlaceRouteSpan(m_list, start, 0, m_splines, m_result, 0, m_shift0, startVector,
                                   CFloatVect(0.0, 0.0), &m_swingSide, m_plain);
        return 0;
    }

    // The passes back and forth (round a closed list), each with its own
    // swing and shift and all but the last plain; the last one carries the
    // macro when there is one. Leaves start and startVector where the last
    // pass ended.
    void StitchPasses(int& start, CFloatVect& startVector, const CFloatVect& endVector,
                      bool rueckweg) {
        const CFloatVect zero(0.0, 0.0);
        int end = m_last;
        for (int i = 0; i < m_passes; ++i) {
            const bool lastPass = i == m_passes - 1;
            const CFloatVect passEnd = lastPass && !rueckweg ? endVector : zero;
            if (m_closed && start == 0) {
                m_swingSide = uint8_t(i & 1);
            }
            const int swing = m_passes == 1 && m_makro ? 0 : m_werte.Swing(i);
            if (lastPass && m_makro) {
                m_parameter.PlaceMakroSpan(m_list, start, end, m_splines, m_result, m_isBranch,
                                           m_closed);
            } else {
                m_parameter.PlaceRouteSpan(m_list, start, end, m_splines, m_result, swing,
                                           m_werte.Shift(i), startVector, passEnd, &m_swingSide,
                                           !lastPass || rueckweg);
                startVector = passEnd;
            }
            if (m_closed) {
                start = 0;
            } else {
                std::swap(start, end);
            }
            m_swingSide = m_swingSide != 0 ? 0 : 1;
        }
    }

    // A branch left at its own junctions returns to where it began.
    void StitchReturn(int start, const CFloatVect& startVector, const CFloatVect& endVector) {
        if (m_makro) {
            m_parameter.PlaceMakroSpan(m_list, start, 0, m_splines, m_result, m_isBranch, m_closed);
            return;
        }
        const int lastPass = m_passes - 1;
        m_parameter.PlaceRouteSpan(m_list, start, 0, m_splines, m_result, m_werte.Swing(lastPass),
                                   m_werte.Shift(lastPass), startVector, endVector, &m_swingSide,
                                   false);
    }

    CRunningParameter& m_parameter;
    const int m_index;
    const CNetzArray& m_route;
    const CSplineList& m_splines;
    CSFloatVectArray& m_result;
    DurchgangsWerte& m_werte;
    const CNetzPunktArray& m_list;
    const int m_last;
    const double m_minStich;
    const bool m_closed;    // first and last entries meet: the passes go round
    const bool m_isBranch;  // a side branch (never a closed one)
    const bool m_makro;     // the last pass stamps the macro
    int m_passes = 1;
    bool m_plain = false;  // more than one pass: the branch phase is undecorated
    int m_swing0 = 0;
    double m_shift0 = 1.0;
    uint8_t m_swingSide = 0;  // carried from piece to piece
};

}  // namespace

int DurchgangsWerte::Swing(int pass) const {
    return m_Swing[std::min(pass, kMaxDurchgaenge - 1)];
}

double DurchgangsWerte::Shift(int pass) const {
    const int entry = m_Shift[std::min(pass, kMaxDurchgaenge - 1)];
    return entry == 0 ? 1.0 : entry * 0.01;
}

int CRunningParameter::PlaceRouteList(int index, const CNetzArray& route,
                                      const CSplineList& splines, CSFloatVectArray& result,
                                      CFloatVect startVector, const CFloatVect& endVector,
                                      bool isBranch, DurchgangsWerte& werte) {
    if (index < 0 || index >= route.GetSize() || route[index].GetSize() == 0) {
        return 1;
    }
    ListenLauf(*this, index, route, splines, result, werte, isBranch).Run(startVector, endVector);
    return 1;
}
