// The contour underlay's walk: once round a contour's underlay rail, with a
// detour to every hole that hangs off it, round that hole (and its own holes)
// and back, all in one running line.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/ArrayPtrArrays.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/running/RunningPositions.h"

namespace {

// One curve being walked: where the walk is, where it began, and the
// positions collected so far, whose last emitted index the engine carries.
struct KonturGang {
    const CSpline* m_pSchiene = nullptr;
    const CSPArray* m_pAeste = nullptr;  // null: no branches
    // The branches are taken from the first one at or after the start,
    // round to the one before it.
    int m_nErsterAst = 0;
    int m_nGenommen = 0;
    CSplinePos m_Aktuell;
    CSplinePos m_Start;
    CSPArray m_Positionen;
    int32_t m_nUebertrag = 0;
    uint8_t m_nSwingSeite = 0;
    // The straight way in, walked back once the curve is done; none for
    // the first curve.
    bool m_bHatRueckweg = false;
    CFloatVect m_RueckVon;
    CFloatVect m_RueckNach;
};

const CSPArray* AesteVon(const CSPArrayPtrArray& branches, int nr) {
    if (nr < 0 || nr >= branches.GetSize()) {
        return nullptr;
    }
    return branches.GetAt(nr);
}

// The walk on curve from pos, pos limited to its segment and nudged forward
// so that a walk round to it is a whole turn.
bool BeginneGang(KonturGang& gang, const CCurveElement& curve, const CSPArrayPtrArray& branches,
                 CSplinePos& pos) {
    const CSpline& rail = curve.m_ThirdSpline;
    if (rail.GetSegmentCount() == 0) {
        return false;
    }
    gang.m_pSchiene = &rail;
    gang.m_pAeste = AesteVon(branches, int(curve.m_nNr));
    pos.t = std::min(pos.t, rail.GetSegmentLength(pos.segment) - CRunningParameter::kEndAbstand);
    gang.m_Start = pos;
    gang.m_Aktuell = pos;
    gang.m_Aktuell.t += CRunningParameter::kEndAbstand / 2.0;
    const int count = gang.m_pAeste != nullptr ? gang.m_pAeste->GetSize() : 0;
    while (gang.m_nErsterAst < count && gang.m_pAeste->GetAt(gang.m_nErsterAst) < gang.m_Aktuell) {
        ++gang.m_nErsterAst;
    }
    return true;
}

// The next branch of the walk in walking order; false when all are taken.
bool NaechsterAst(KonturGang& gang, CSplinePos& branch) {
    const int count = gang.m_pAeste != nullptr ? gang.m_pAeste->GetSize() : 0;
    if (gang.m_nGenommen >= count) {
        return false;
    }
    branch = gang.m_pAeste->GetAt((gang.m_nErsterAst + gang.m_nGenommen++) % count);
    return true;
}

}  // namespace

void CRunningParameter::LaufeKonturBaum(CSFloatVectArray& out, const CCurveList& curves,
                                        const CSPArrayPtrArray& branches,
                                        const CSPArray& holeStarts, CCurvePosition& start,
                                        int minLength) const {
    int16_t swing = 0;
    int16_t shift = 0;
    GetSwingShift(0, swing, shift);
    const int16_t runLength = int16_t(std::min<int>(GetRunLaenge(), INT16_MAX));
    const int16_t minimum = int16_t(std::clamp(minLength, 0, int(INT16_MAX)));

    const CCurveElement* first = curves.FindByNr(start.m_nCurve, false);
    if (first == nullptr) {
        return;
    }
    // Curve numbers already walked: a branch list that leads back to one of
    // them is not followed again.
    std::vector<uint8_t> walked;
    const auto markWalked = [&walked](int nr) {
        if (nr >= int(walked.size())) {
            walked.resize(size_t(nr) + 1, 0);
        }
        const bool fresh = walked[size_t(nr)] == 0;
        walked[size_t(nr)] = 1;
        return fresh;
    };

    CSplinePos startPos = start.GetSplinePos();
    std::vector<std::unique_ptr<KonturGang>> stack;
    stack.push_back(std::make_unique<KonturGang>());
    if (!BeginneGang(*stack.back(), *first, branches, startPos)) {
        return;
    }
    start.m_dT = startPos.t;
    markWalked(int(first->m_nNr));

    // The rail piece from the walk's position forward to to, continuing the
    // engine's carry; a piece that adds no stitch keeps the carry.
    const auto stitchPiece = [&](KonturGang& gang, const CSplinePos& to) {
        SammleKurvenStueck(gang.m_pSchiene, runLength, minimum, gang.m_Positionen,
                           gang.m_Aktuell.segment, to.segment, gang.m_Aktuell.t, to.t, 1, 0);
        if (gang.m_nUebertrag < gang.m_Positionen.GetUpperBound()) {
            gang.m_nUebertrag =
                LaufeKurve(*gang.m_pSchiene, gang.m_Positionen, out, gang.m_nUebertrag, to, swing,
                           shift, CFloatVect(), CFloatVect(), &gang.m_nSwingSeite, 1);
        }
        gang.m_Aktuell = to;
    };

    while (!stack.empty()) {
        KonturGang& gang = *stack.back();
        CSplinePos branch;
        if (NaechsterAst(gang, branch)) {
            stitchPiece(gang, branch);
            const int holeNr = branch.tag;
            const CCurveElement* hole = curves.FindByNr(holeNr, false);
            if (hole == nullptr || holeNr < 1 || holeNr > holeStarts.GetSize() ||
                !markWalked(holeNr)) {
                continue;
            }
            CSplinePos holeStart = holeStarts.GetAt(holeNr - 1);
            auto inner = std::make_unique<KonturGang>();
            if (!BeginneGang(*inner, *hole, branches, holeStart)) {
                continue;
            }
            const CFloatVect a = gang.m_pSchiene->GetPointAtPos(branch);
            const CFloatVect b = inner->m_pSchiene->GetPointAtPos(holeStart);
            TeileStrecke(out, a, b, runLength, true);
            inner->m_bHatRueckweg = true;
            inner->m_RueckVon = b;
            inner->m_RueckNach = a;
            stack.push_back(std::move(inner));
            continue;
        }
        if (gang.m_pSchiene->GetDistanceBetweenPos(gang.m_Aktuell, gang.m_Start, 1) > kRestLaenge) {
            stitchPiece(gang, gang.m_Start);
        }
        if (gang.m_bHatRueckweg) {
            TeileStrecke(out, gang.m_RueckVon, gang.m_RueckNach, runLength, false);
        }
        stack.pop_back();
    }
}
