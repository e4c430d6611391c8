#include "plenmora/running/RunningNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineList.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/RunningParameter.h"

namespace {

// Stands for "no connection found yet"; every real distance is smaller.
constexpr double kKeinAbstand = 1000000.0;
// Tolerance of the crossing search between two curves.
constexpr double kSchnittToleranz = 2.0;
// A curve whose ends lie this close is a loop.
constexpr double kGeschlossenToleranz = 0.1;
// How often FindNetzListe moves the point towards its curve's stretch.
constexpr int kNetzListeVersuche = 5;
// The line beyond a curve's end may reach the other curve within this many
// stitch lengths.
constexpr double kProjektionsReichweite = 1.5;
// Curve indices travel in the 16-bit tag of a position.
constexpr int kMaxKurven = 0x7FFF;

// Line modes of CSpline::IntersectLine: the ray ahead of the line's start.
constexpr int kStrahl = 2;

// Kinds of connection of a curve L to a curve r in the network.
enum Anschlussart {
    kArtEnde = 0,       // whichever end of L reaches r
    kArtSchnitt = 1,    // L crosses r
    kArtNaehe = 2,      // the closest approach of the two
    kArtStartVonR = 3,  // the start of r lies near L
    kArtEndeVonR = 4,   // the end of r lies near L
    kArtStartVonL = 5,  // the start of L lies near r
    kArtEndeVonL = 6,   // the end of L lies near r
};

CSplinePos WithCurve(CSplinePos pos, int curve) {
    pos.tag = int16_t(curve);
    return pos;
}

// Attaches p to the network: into the list that holds its place, snapped
// onto a connection point there; a connection point that already carries a
// piece passes p on to the first point of that piece (and so on), so that
// pieces meeting at one place hang on one another in a chain.
void AttachNetzPunkt(CNetzArray& network, const std::vector<CSpline*>& splines, CNetzPunkt p,
                     double minStich) {
    const int k = FindNetzListe(network, p);
    const int curve = p.GetKurve();
    if (k < 0 || curve < 0 || curve >= int(splines.size())) {
        return;
    }
    const CNetzPunkt s = SnapNetzPunkt(network[k], *splines[size_t(curve)], p, minStich);
    if (!s.HasAnschluss()) {
        network[k].InsertSorted(p);
        return;
    }
    // Links lead from older to newer lists, so the chain ends within as many
    // steps as there are lists.
    int link = s.m_nAnschluss;
    for (int steps = 0; steps < network.GetSize(); ++steps) {
        if (link < 0 || link >= network.GetSize() || network[link].GetSize() == 0) {
            return;
        }
        const CNetzPunkt& first = network[link][0];
        if (!first.HasAnschluss()) {
            break;
        }
        link = first.m_nAnschluss;
    }
    if (link < 0 || link >= network.GetSize() || network[link].GetSize() == 0) {
        return;
    }
    CNetzPunkt joined = network[link][0];
    joined.m_nAnschluss = p.m_nAnschluss;
    network[link].InsertSorted(joined);
}

// Builds the network of one calculation: the curve pointers, the state of
// the pending curves and the steps of BuildNetz.
class CNetzBauer {
public:
    CNetzBauer(const CRunningParameter& param, CSFloatVectArrayList& curves, CSplineList& splines,
               CNetzArray& network)
        : m_Netz(network),
          m_dMinStich(param.GetMinStichlaenge()),
          m_dRunLaenge(param.GetRunLaenge()) {
        const int count = std::min({int(curves.GetCount()), int(splines.GetCount()), kMaxKurven});
        for (int i = 0; i < count; ++i) {
            m_Points.push_back(curves.GetAt(i));
            m_Splines.push_back(splines.GetAt(i));
        }
    }

    int Build();

private:
    // A candidate connection: its distance, the curve and the kind.
    struct Anschluss {
        double m_dAbstand = kKeinAbstand;
        int m_nKurve = -1;
        int m_nArt = 0;
    };

    // The curve L joins in this pass, or -1 (kind into kind).
    int FindAnschluss(int L, bool force, int& kind);
    // The crossing of curve i with L nearest to either end of L; true when
    // the curves cross.
    bool NearestSchnitt(int i, int L, Anschluss& best, CSplinePos* posI, CSplinePos* posL);
    // The places of the connection on L and on r; may lengthen L.
    void GetAnschlussPos(int L, int r, int kind, CSplinePos& posL, CSplinePos& posR);
    // Cuts L at its connection and hangs its pieces on the network.
    void Verbinde(int L, int r, int kind);

    CSpline& Spline(int curve) const { return *m_Splines[size_t(curve)]; }
    CSplinePos StartPos(int curve) const { return CSplinePos(0.0, 0, curve); }
    CSplinePos EndPos(int curve) const { return WithCurve(Spline(curve).GetEndPos(), curve); }
    CFloatVect StartPoint(int curve) const { return Spline(curve).GetPoint(0.0, 0); }
    CFloatVect EndPoint(int curve) const { return Spline(curve).GetPointAtPos(EndPos(curve)); }
    bool IsCandidate(int i, int L) const { return i != L && !m_Deferred[size_t(i)]; }

    // What FindAnschluss measures between a pending curve L and a candidate
    // i. A pass that joins nothing is followed by a forced pass over the
    // same curves, and a curve waits through several passes: the values are
    // kept until L or i changes (a curve changes only when it joins).
    struct PaarWerte {
        uint32_t m_nStandL = 0;
        uint32_t m_nStandI = 0;
        bool m_bSchnitte = false;
        std::vector<double> m_Schnitte;  // arc lengths along L of the crossings
        bool m_bEnden = false;
        double m_Enden[4] = {0.0, 0.0, 0.0, 0.0};  // in the order of the kinds 5, 6, 3, 4
        bool m_bNaehe = false;
        double m_dNaehe = 0.0;  // the closest approach
    };
    PaarWerte& Werte(int L, int i);
    // The crossings of curve i with L, nearest to either end of L, offered
    // to best; true when the curves cross.
    bool OfferSchnitte(int i, int L, Anschluss& best);

    CNetzArray& m_Netz;
    double m_dMinStich;
    double m_dRunLaenge;
    std::vector<CSFloatVectArray*> m_Points;
    std::vector<CSpline*> m_Splines;
    std::vector<uint8_t> m_Pending;   // not yet part of the network
    std::vector<uint8_t> m_Deferred;  // waits for a pending curve in this pass
    std::vector<uint32_t> m_Stand;    // counts the changes of each curve
    std::unordered_map<int64_t, PaarWerte> m_Paare;
    CXPointArray m_Schnitte;          // scratch of the crossing searches
};

int CNetzBauer::Build() {
    m_Netz.RemoveAll();
    const int count = int(m_Splines.size());
    if (count == 0) {
        return 0;
    }
    const int first = m_Netz.AddListe();
    m_Netz[first].Add(CNetzPunkt(StartPos(0), -1, false, false));
    m_Netz[first].Add(CNetzPunkt(EndPos(0), -1, false, false));

    m_Stand.assign(size_t(count), 0);
    m_Pending.assign(size_t(count), 1);
    m_Deferred.assign(size_t(count), 0);
    m_Pending[0] = 0;
    std::vector<int> pending;
    for (int i = 1; i < count; ++i) {
        pending.push_back(i);
    }

    // A normal pass joins the curves whose connection is shorter than a
    // stitch; a pass that joins nothing is followed by a forced pass, in
    // which each curve takes its nearest connection.
    bool force = false;
    while (!pending.empty()) {
        std::fill(m_Deferred.begin(), m_Deferred.end(), 0);
        bool progress = false;
        for (size_t index = 0; index < pending.size();) {
            const int L = pending[index];
            int kind = 0;
            const int r = FindAnschluss(L, force, kind);
            if (r < 0) {
                ++index;
                continue;
            }
            Verbinde(L, r, kind);
            m_Pending[size_t(L)] = 0;
            pending.erase(pending.begin() + std::ptrdiff_t(index));
            progress = true;
        }
        // A forced pass that joins nothing would repeat for ever: the curves
        // left have no measurable connection (no segments) and are dropped.
        if (!progress && force) {
            break;
        }
        force = !progress;
    }
    return 1;
}

bool CNetzBauer::NearestSchnitt(int i, int L, Anschluss& best, CSplinePos* posI, CSplinePos* posL) {
    const CSpline& splineL = Spline(L);
    m_Schnitte.RemoveAll();
    Spline(i).Intersect(splineL, m_Schnitte, 0, 0, -1, -1, kSchnittToleranz);
    const double length = splineL.GetLength();
    const int n = m_Schnitte.GetSize();
    for (int k = 0; k < n; ++k) {
        const CXPoint x = m_Schnitte.GetAt(k);
        const double d = splineL.GetLengthAtPos(x.GetPos2());
        bool better = false;
        if (d < best.m_dAbstand) {
            best = {d, i, kArtSchnitt};
            better = true;
        }
        if (length - d < best.m_dAbstand) {
            best = {length - d, i, kArtSchnitt};
            better = true;
        }
        if (better && posI != nullptr && posL != nullptr) {
            *posI = x.GetPos1();
            *posL = x.GetPos2();
        }
    }
    return n > 0;
}

CNetzBauer::PaarWerte& CNetzBauer::Werte(int L, int i) {
    const int64_t key = int64_t(L) * int64_t(m_Splines.size()) + i;
    PaarWerte& werte = m_Paare[key];
    const uint32_t standL = m_Stand[size_t(L)];
    const uint32_t standI = m_Stand[size_t(i)];
    if (werte.m_nStandL != standL || werte.m_nStandI != standI) {
        werte = PaarWerte();
        werte.m_nStandL = standL;
        werte.m_nStandI = standI;
    }
    return werte;
}

bool CNetzBauer::OfferSchnitte(int i, int L, Anschluss& best) {
    PaarWerte& werte = Werte(L, i);
    if (!werte.m_bSchnitte) {
        const CSpline& splineL = Spline(L);
        m_Schnitte.RemoveAll();
        Spline(i).Intersect(splineL, m_Schnitte, 0, 0, -1, -1, kSchnittToleranz);
        const int n = m_Schnitte.GetSize();
        werte.m_Schnitte.reserve(size_t(n));
        for (int k = 0; k < n; ++k) {
            werte.m_Schnitte.push_back(splineL.GetLengthAtPos(m_Schnitte.GetAt(k).GetPos2()));
        }
        werte.m_bSchnitte = true;
    }
    const double length = Spline(L).GetLength();
    for (const double d : werte.m_Schnitte) {
        if (d < best.m_dAbstand) {
            best = {d, i, kArtSchnitt};
        }
        if (length - d < best.m_dAbstand) {
            best = {length - d, i, kArtSchnitt};
        }
    }
    return !werte.m_Schnitte.empty();
}

int CNetzBauer::FindAnschluss(int L, bool force, int& kind) {
    const int count = int(m_Splines.size());
    Anschluss placed;
    Anschluss pending;

    // Crossings join at any distance; the one nearest to an end of L wins.
    // Once some curve crosses L only placed curves are searched further.
    bool crossing = false;
    for (int i = 0; i < count; ++i) {
        if (!IsCandidate(i, L) || (crossing && m_Pending[size_t(i)])) {
            continue;
        }
        crossing = OfferSchnitte(i, L, placed) || crossing;
    }
    if (crossing) {
        if (placed.m_nKurve >= 0 && !m_Pending[size_t(placed.m_nKurve)]) {
            kind = kArtSchnitt;
            return placed.m_nKurve;
        }
        pending = {placed.m_dAbstand, placed.m_nKurve, kArtSchnitt};
    }

    // Ends near curves; for placed curves also the closest approach.
    placed.m_dAbstand = kKeinAbstand;
    Anschluss closest;
    const CFloatVect p0 = StartPoint(L);
    const CFloatVect p1 = EndPoint(L);
    const CSpline& splineL = Spline(L);
    for (int i = 0; i < count; ++i) {
        if (!IsCandidate(i, L)) {
            continue;
        }
        const bool isPending = m_Pending[size_t(i)] != 0;
        Anschluss& best = isPending ? pending : placed;
        const CSpline& splineI = Spline(i);
        auto offer = [&](double d, int art) {
            if (d < best.m_dAbstand) {
                best = {d, i, art};
            }
        };
        PaarWerte& werte = Werte(L, i);
        if (!werte.m_bEnden) {
            werte.m_Enden[0] = splineI.GetNearestPos(p0, nullptr, nullptr);
            werte.m_Enden[1] = splineI.GetNearestPos(p1, nullptr, nullptr);
            werte.m_Enden[2] = splineL.GetNearestPos(StartPoint(i), nullptr, nullptr);
            werte.m_Enden[3] = splineL.GetNearestPos(EndPoint(i), nullptr, nullptr);
            werte.m_bEnden = true;
        }
        offer(werte.m_Enden[0], kArtStartVonL);
        offer(werte.m_Enden[1], kArtEndeVonL);
        offer(werte.m_Enden[2], kArtStartVonR);
        offer(werte.m_Enden[3], kArtEndeVonR);
        if (!isPending) {
            if (!werte.m_bNaehe) {
                werte.m_dNaehe =
                    splineL.GetMinDistance(splineI, nullptr, nullptr, nullptr, nullptr);
                werte.m_bNaehe = true;
            }
            const double d = werte.m_dNaehe;
            if (d < closest.m_dAbstand) {
                closest = {d, i, kArtNaehe};
            }
        }
    }

    if (m_dRunLaenge <= placed.m_dAbstand && closest.m_dAbstand < placed.m_dAbstand) {
        placed = closest;
    }
    if (m_dRunLaenge <= placed.m_dAbstand && pending.m_dAbstand < placed.m_dAbstand) {
        placed = pending;
    }
    if (!force && m_dRunLaenge <= placed.m_dAbstand) {
        return -1;
    }
    // The best connection is to a curve that is not placed yet: L waits for
    // it, and no other curve joins L in this pass.
    if (placed.m_nKurve >= 0 && m_Pending[size_t(placed.m_nKurve)]) {
        m_Deferred[size_t(L)] = 1;
        return -1;
    }
    kind = placed.m_nArt;
    return placed.m_nKurve;
}

void CNetzBauer::GetAnschlussPos(int L, int r, int kind, CSplinePos& posL, CSplinePos& posR) {
    if (kind == kArtSchnitt) {
        Anschluss best;
        NearestSchnitt(r, L, best, &posR, &posL);
        if (best.m_nKurve >= 0) {
            return;
        }
        kind = kArtEnde;
    }
    switch (kind) {
        case kArtNaehe: {
            int16_t segmentR = 0;
            int16_t segmentL = 0;
            double tR = 0.0;
            double tL = 0.0;
            Spline(r).GetMinDistance(Spline(L), &segmentR, &segmentL, &tR, &tL);
            posR = CSplinePos(tR, segmentR);
            posL = CSplinePos(tL, segmentL);
            break;
        }
        case kArtStartVonR:
        case kArtEndeVonR:
            posL = ProjectEnde(Spline(L), Spline(r), nullptr, kind, m_dRunLaenge).m_Pos;
            posR = kind == kArtStartVonR ? StartPos(r) : EndPos(r);
            break;
        case kArtStartVonL:
        case kArtEndeVonL:
            posR = ProjectEnde(Spline(r), Spline(L), m_Points[size_t(L)], kind, m_dRunLaenge).m_Pos;
            posL = kind == kArtStartVonL ? StartPos(L) : EndPos(L);
            break;
        default: {
            const ProjektionsErgebnis result =
                ProjectEnde(Spline(r), Spline(L), m_Points[size_t(L)], kArtEnde, m_dRunLaenge);
            posR = result.m_Pos;
            posL = result.m_bStart ? StartPos(L) : EndPos(L);
            break;
        }
    }
}

void CNetzBauer::Verbinde(int L, int r, int kind) {
    CSplinePos posL;
    CSplinePos posR;
    GetAnschlussPos(L, r, kind, posL, posR);
    // The join may have lengthened L.
    ++m_Stand[size_t(L)];
    posL = WithCurve(posL, L);
    posR = WithCurve(posR, r);

    const CSpline& splineL = Spline(L);
    const double along = splineL.GetLengthAtPos(posL);

    // The piece from the connection back to L's start.
    int back = -1;
    if (along > m_dMinStich) {
        back = m_Netz.AddListe();
        m_Netz[back].Add(CNetzPunkt(posL, -1, false, false));
        m_Netz[back].Add(CNetzPunkt(StartPos(L), -1, false, false));
        AttachNetzPunkt(m_Netz, m_Splines, CNetzPunkt(posR, back, false, false), m_dMinStich);
    }

    // The piece from the connection on to L's end. A loop's second piece
    // starts at its end, which is its start, and hangs there on the first.
    if (splineL.GetLength() - along > m_dMinStich) {
        const bool closed = splineL.IsClosed(kGeschlossenToleranz);
        CNetzPunkt joint(posR, -1, false, false);
        if (back >= 0) {
            const CNetzPunktArray& backList = m_Netz[back];
            joint = closed ? backList[backList.GetUpperBound()] : backList[0];
        }
        const int on = m_Netz.AddListe();
        if (back >= 0 && closed) {
            m_Netz[on].Add(CNetzPunkt(EndPos(L), -1, false, false));
            m_Netz[on].Add(CNetzPunkt(posL, -1, false, false));
        } else {
            m_Netz[on].Add(CNetzPunkt(posL, -1, false, false));
            m_Netz[on].Add(CNetzPunkt(EndPos(L), -1, false, false));
        }
        joint.m_nAnschluss = on;
        AttachNetzPunkt(m_Netz, m_Splines, joint, m_dMinStich);
    }
}

}  // namespace

bool CNetzPunktArray::IsAscending() const {
    const int n = GetSize();
    return n < 2 || m_pData[0].m_Pos < m_pData[n - 1].m_Pos;
}

void CNetzPunktArray::InsertSorted(const CNetzPunkt& point) {
    const bool ascending = IsAscending();
    const int n = GetSize();
    for (int i = 0; i < n; ++i) {
        CNetzPunkt& q = m_pData[i];
        if (q.CanMergeWith(point)) {
            q.MergeFrom(point);
            return;
        }
        if (ascending ? point.m_Pos < q.m_Pos : q.m_Pos < point.m_Pos) {
            InsertAt(i, point);
            return;
        }
    }
    Add(point);
}

int CNetzPunktArray::FindPosIndex(const CSplinePos& pos) const {
    const bool ascending = IsAscending();
    const int n = GetSize();
    for (int i = 0; i < n; ++i) {
        const CSplinePos q = m_pData[i].m_Pos;
        if (ascending ? pos < q : q < pos) {
            return i - 1;
        }
    }
    return n - 1;
}

void CNetzPunktArray::Swap(CNetzPunktArray& other) noexcept {
    std::swap(m_pData, other.m_pData);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nMaxSize, other.m_nMaxSize);
    std::swap(m_nGrowBy, other.m_nGrowBy);
}

void CNetzArray::Swap(CNetzArray& other) noexcept {
    std::swap(m_pData, other.m_pData);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nMaxSize, other.m_nMaxSize);
    std::swap(m_nGrowBy, other.m_nGrowBy);
}

int FindNetzListe(const CNetzArray& network, CNetzPunkt& p) {
    const int curve = p.GetKurve();
    int firstList = -1;
    for (int attempt = 0; attempt < kNetzListeVersuche; ++attempt) {
        const CSplinePos pos = p.m_Pos;
        bool havePair = false;
        CSplinePos lo;
        CSplinePos hi;
        for (int k = 0; k < network.GetSize(); ++k) {
            const CNetzPunktArray& list = network[k];
            for (int j = 0; j + 1 < list.GetSize(); ++j) {
                const CSplinePos a = list[j].m_Pos;
                const CSplinePos b = list[j + 1].m_Pos;
                if (a.tag != curve) {
                    continue;
                }
                if ((a <= pos && pos <= b) || (a >= pos && pos >= b)) {
                    return k;
                }
                // The stretch of the curve the lists cover, as far as it
                // lies on either side of p.
                if (!havePair) {
                    havePair = true;
                    lo = a;
                    hi = b;
                    firstList = k;
                } else {
                    if (pos < a && a < lo) {
                        lo = a;
                    }
                    if (hi < b && b < pos) {
                        hi = b;
                    }
                }
            }
        }
        if (!havePair) {
            return -1;
        }
        if (pos < lo) {
            p.m_Pos.t = lo.t;
            p.m_Pos.segment = lo.segment;
        } else if (pos > hi) {
            p.m_Pos.t = hi.t;
            p.m_Pos.segment = hi.segment;
        }
    }
    return firstList;
}

CNetzPunkt SnapNetzPunkt(const CNetzPunktArray& list, const CSpline& spline, CNetzPunkt& p,
                         double tolerance) {
    if (list.GetSize() == 0) {
        return CNetzPunkt();
    }
    const int before = list.FindPosIndex(p.m_Pos);
    const double along = spline.GetLengthAtPos(p.m_Pos);
    const double toBefore =
        before < 0 ? kKeinAbstand : std::fabs(along - spline.GetLengthAtPos(list[before].m_Pos));
    const double toAfter = before >= list.GetUpperBound()
                               ? kKeinAbstand
                               : std::fabs(spline.GetLengthAtPos(list[before + 1].m_Pos) - along);
    int target = -1;
    if (toBefore < toAfter) {
        if (toBefore < tolerance) {
            target = before;
        }
    } else if (toAfter < tolerance) {
        target = before + 1;
    }
    if (target < 0) {
        return CNetzPunkt();
    }
    const CNetzPunkt snapped = list[target];
    p.m_Pos.t = snapped.m_Pos.t;
    p.m_Pos.segment = snapped.m_Pos.segment;
    return snapped;
}

ProjektionsErgebnis ProjectEnde(const CSpline& target, CSpline& moving, CSFloatVectArray* points,
                                int kind, double runLaenge) {
    ProjektionsErgebnis result;
    const bool fromStart = kind == kArtStartVonL || kind == kArtStartVonR || kind == kArtEnde;
    const bool fromEnd = kind == kArtEndeVonL || kind == kArtEndeVonR || kind == kArtEnde;
    const CSplinePos endPos = moving.GetEndPos();
    const CFloatVect p0 = moving.GetPoint(0.0, 0);
    const CFloatVect p1 = moving.GetPointAtPos(endPos);

    // First the line that continues the curve beyond its end.
    double reach = kProjektionsReichweite * runLaenge;
    bool found = false;
    if (!moving.IsClosed(kGeschlossenToleranz)) {
        CXSplineLineArray hits;
        auto shoot = [&](const CFloatLine& line, bool atStart) {
            hits.RemoveAll();
            target.IntersectLine(line, kStrahl, hits, 0, -1);
            for (int k = 0; k < hits.GetSize(); ++k) {
                const CXSplineLine hit = hits.GetAt(k);
                if (hit.distance < reach) {
                    result.m_Pos = hit.GetPos();
                    result.m_bStart = atStart;
                    reach = hit.distance;
                    found = true;
                }
            }
        };
        if (fromStart) {
            shoot(CFloatLine(p0, p0 - moving.GetTangent(0.0, 0)), true);
        }
        if (fromEnd) {
            shoot(CFloatLine(p1, p1 + moving.GetTangent(endPos.t, endPos.segment)), false);
        }
    }

    // Else the nearest point of the target.
    if (!found) {
        double t = 0.0;
        int16_t segment = 0;
        if (fromStart) {
            reach = target.GetNearestPos(p0, &t, &segment);
            result.m_Pos = CSplinePos(t, segment);
            result.m_bStart = true;
        }
        if (fromEnd) {
            const double d = target.GetNearestPos(p1, &t, &segment);
            if (kind != kArtEnde || d < reach) {
                result.m_Pos = CSplinePos(t, segment);
                result.m_bStart = false;
            }
        }
    }

    // A short gap along the curve's direction is closed by a straight piece.
    if (found && reach < runLaenge && points != nullptr) {
        const CFloatVect hit = target.GetPointAtPos(result.m_Pos);
        if (result.m_bStart) {
            points->InsertAt(0, CSFloatVect(hit, PointKind::Straight));
        } else if (points->GetSize() > 0) {
            points->ElementAtLast().SetStraight();
            points->Add(CSFloatVect(hit, PointKind::Straight));
        }
        moving.Create(*points, 0, -1, -1);
    }
    return result;
}

int CRunningParameter::BuildNetz(CSFloatVectArrayList& curves, CSplineList& splines,
                                 CNetzArray& network) const {
    return CNetzBauer(*this, curves, splines, network).Build();
}

void CRunningParameter::InsertStartEnde(CNetzArray& network, const CSplineList& splines,
                                        CNetzPunkt point) const {
    const int k = FindNetzListe(network, point);
    const CSpline* spline = splines.GetAt(point.GetKurve());
    if (k < 0 || spline == nullptr) {
        return;
    }
    SnapNetzPunkt(network[k], *spline, point, GetMinStichlaenge());
    network[k].InsertSorted(point);
}
