#include "plenmora/running/RunningDriver.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "geometry/GeoConstants.h"
#include "geometry/ObjectLists.h"
#include "geometry/SplineList.h"
#include "platform/core/Exceptions.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/running/Graph.h"
#include "plenmora/running/RunningNetwork.h"
#include "plenmora/running/RunningPlacement.h"
#include "plenmora/running/RunningRoute.h"

namespace {

// The curve copies of one calculation; the curve list deletes its curves
// itself.
struct KurvenKopien {
    CSFloatVectArrayList m_Curves;
    CSplineList m_Splines;

    KurvenKopien() = default;
    KurvenKopien(const KurvenKopien&) = delete;
    KurvenKopien& operator=(const KurvenKopien&) = delete;
    ~KurvenKopien() { m_Curves.DeleteAll(); }

    // A curve of more segments than one spline takes (its positions carry
    // 16-bit segment indices) would build as an empty curve and lose its
    // stitches; the calculation refuses it instead.
    static bool FitsOneSpline(const CSFloatVectArray& points) {
        return points.GetSize() - 1 <= CSpline::MaxSegments;
    }

    // False when no curve could be built through the points (too many of
    // them, say); the copy and its empty spline are added all the same.
    bool Add(const CSFloatVectArray& points) {
        auto* copy = new CSFloatVectArray(points);
        m_Curves.AddTail(copy);
        auto* spline = new CSpline;
        m_Splines.AddTail(spline);
        return spline->Create(*copy, 0, -1, -1) != 0;
    }
};

}  // namespace

CSplinePos FindNearestKurvenPos(const CSplineList& splines, const CFloatVect& point) {
    CSplinePos best(0.0, 0, 0);
    double bestDistance = kFarAway;
    const int count = int(splines.GetCount());
    for (int i = 0; i < count; ++i) {
        const CSpline* spline = splines.GetAt(i);
        if (spline == nullptr) {
            continue;
        }
        double t = 0.0;
        int16_t segment = 0;
        const double distance = spline->GetNearestPos(point, &t, &segment);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = CSplinePos(t, segment, i);
        }
    }
    return best;
}

int CRunningParameter::StitchNetz(CNetzArray& network, const CSplineList& splines,
                                  CSFloatVectArray& stitches) {
    CNetzArray route;
    try {
        BuildRoute(network, route);
    } catch (const Graph::Ausnahme&) {
        return 0;
    }
    DurchgangsWerte werte;
    static_assert(sizeof(werte.m_Swing) == sizeof(m_Swing) &&
                  sizeof(werte.m_Shift) == sizeof(m_Shift));
    std::copy(std::begin(m_Swing), std::end(m_Swing), std::begin(werte.m_Swing));
    std::copy(std::begin(m_Shift), std::end(m_Shift), std::begin(werte.m_Shift));
    return PlaceRouteList(0, route, splines, stitches, CFloatVect(0.0, 0.0), CFloatVect(0.0, 0.0),
                          false, werte);
}

namespace {

// The run-in's stitches leave the origin in float coordinates; one that no
// longer moves the point would repeat for ever.
bool Advances(const CFloatVect& from, const CFloatVect& to) {
    return to.x != from.x || to.y != from.y;
}

}  // namespace

bool CRunningParameter::AppendRunIn(const CFloatVect& e, CSFloatVectArray& stitches) const {
    const CFloatVect origin(0.0, 0.0);
    const double minStich = GetMinStichlaenge();
    if (!(e.GetLength() > minStich)) {
        return true;
    }
    CFloatVect cur = origin;
    for (;;) {
        CFloatVect d = e - cur;
        const bool lastStep = d.GetLength() <= minStich + m_RunLaenge;
        if (!lastStep) {
            d.SetLength(m_RunLaenge);
        }
        const CFloatVect next = cur + d;
        if (!lastStep && !Advances(cur, next)) {
            return false;
        }
        cur = next;
        stitches.Add(CSFloatVect(cur, 0));
        PruefeStichGrenze(stitches);
        if (lastStep) {
            return true;
        }
    }
}

void CRunningParameter::PruefeStichGrenze(const CSFloatVectArray& stitches) const {
    if (stitches.GetSize() > kMaxRunningStiche) {
        throw CStichGrenzeErreicht();
    }
}

int CRunningParameter::BerechneRunning(CSFloatVectArray& out) {
    // out is touched only once every stitch is there: whatever ends the
    // calculation early leaves it as the caller passed it.
    int result = kRunningKeineStiche;
    try {
        CSFloatVectArray stitches;
        if (BerechneStiche(stitches) && ReplaceStiche(out, stitches)) {
            result = kRunningBerechnet;
        }
    } catch (const CStichGrenzeErreicht&) {
    } catch (const CMemoryException&) {
    } catch (const std::bad_alloc&) {
    }
    out.FreeExtra();
    return result;
}

bool CRunningParameter::BerechneStiche(CSFloatVectArray& stitches) {
    if (m_bAbgelehnt || m_pLinie == nullptr || m_pLinie->GetSize() < 2) {
        return false;
    }
    const CFloatVect origin(0.0, 0.0);
    stitches.Add(CSFloatVect(origin, 0));

    KurvenKopien kurven;
    // Without a curve through the main line there is nothing to stitch.
    if (!kurven.Add(*m_pLinie)) {
        return false;
    }
    bool allFit = true;
    if (m_pWeitereKurven != nullptr) {
        const int count = int(m_pWeitereKurven->GetCount());
        for (int i = 0; i < count; ++i) {
            const CSFloatVectArray* curve = m_pWeitereKurven->GetAt(i);
            if (curve != nullptr && curve->GetSize() > 1) {
                allFit = allFit && KurvenKopien::FitsOneSpline(*curve);
                kurven.Add(*curve);
            }
        }
    }
    if (!allFit) {
        return false;
    }

    CNetzArray network;
    const int ok = BuildNetz(kurven.m_Curves, kurven.m_Splines, network);
    const CSplinePos startPos = FindNearestKurvenPos(kurven.m_Splines, origin);
    const CSplinePos endPos = FindNearestKurvenPos(kurven.m_Splines, m_EndPunkt);
    InsertStartEnde(network, kurven.m_Splines, CNetzPunkt(startPos, -1, true, false));
    InsertStartEnde(network, kurven.m_Splines, CNetzPunkt(endPos, -1, false, true));

    const CSpline* startCurve = kurven.m_Splines.GetAt(startPos.tag);
    if (ok == 0 || startCurve == nullptr) {
        return false;
    }
    // Run-in: straight stitches from the origin to the line's start; the last
    // one may be up to a minimal stitch longer than the others.
    if (!AppendRunIn(startCurve->GetPointAtPos(startPos), stitches)) {
        return false;
    }
    if (StitchNetz(network, kurven.m_Splines, stitches) == 0) {
        return false;
    }
    // The origin alone is no stitch: every piece was shorter than the
    // minimal stitch.
    return stitches.GetSize() > 1 && stitches.GetSize() <= kMaxRunningStiche;
}

bool CRunningParameter::ReplaceStiche(CSFloatVectArray& out, const CSFloatVectArray& stitches) {
    // Sized first, so that out keeps its points when it cannot hold the new
    // ones.
    const int n = stitches.GetSize();
    if (!out.SetSize(n)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        out.SetAt(i, stitches.GetAt(i));
    }
    return true;
}
