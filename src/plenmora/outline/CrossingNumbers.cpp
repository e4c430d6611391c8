// The crossings of every contour numbered in the order of a walk along the
// contour, so that crossings with consecutive numbers are neighbours on it.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

namespace {

// A hit within this distance of the tested crossing is the crossing itself.
constexpr double kEigenerPunkt = 0.01;
// The gap test starts this far from the crossing the walk comes from, so that
// the crossing itself is not counted.
constexpr double kLueckenTestAbstand = 1.0;

// An unnumbered crossing a step of the walk may go to, in its row, and its
// distance along the contour as the node distances estimate it.
struct KonturWalkKandidat {
    CHashElement* element;
    int row;
    double estimate;
    // Its place by the node distances (Place), when placed.
    double place;
    bool placed;
};

// A crossing of one contour with its row index, as the grouping of the rows
// (KonturFolgeGruppen) holds it.
struct KonturFolgeGlied {
    CHashElement* element;
    int row;
};

// A crossing as the ordered walk (KonturWalk::Geordnet) sees it: its row
// index and its place along the contour (KonturWalk::Place).
struct KonturFolgeKreuzung {
    CHashElement* element;
    int row;
    double place;
};

// What the walks of all contours reuse: a step's candidates, and the
// contour's node distances from its start and segment lengths.
struct KonturWalkVorrat {
    std::vector<KonturWalkKandidat> candidates;
    std::vector<double> starts;
    std::vector<double> lengths;
    std::vector<size_t> segmentStarts;
    std::vector<KonturFolgeKreuzung> order;
};

// The crossings of the rows grouped by contour number, each group in row
// order and within a row in list order: one pass over all rows, made once
// for all contours of a numbering.
class KonturFolgeGruppen {
public:
    // Contour numbers beyond this leave the grouping off (each walk then
    // searches the rows itself) rather than make its table large.
    static constexpr int kMaxKonturNr = 4096;

    void Fuelle(const std::vector<CHashZeile*>& rows, CCurveList& curves) {
        m_bAn = false;
        int maxNr = -1;
        int minNr = kMaxKonturNr + 1;
        for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
            const int nr = uint16_t(int16_t(curves.GetNext(pos)->m_nNr));
            if (nr > kMaxKonturNr) {
                return;
            }
            maxNr = std::max(maxNr, nr);
            minNr = std::min(minNr, nr);
        }
        if (maxNr < 0) {
            return;
        }
        m_Anfang.assign(size_t(maxNr + 2), 0);
        if (minNr == maxNr) {
            // One contour number: one group, in a single pass. Most rows
            // cross it twice.
            m_Gruppen.clear();
            m_Gruppen.reserve(2 * rows.size());
            for (size_t r = 0; r < rows.size(); ++r) {
                const auto& elements = rows[r]->m_Elemente;
                for (POSITION p = elements.GetHeadPosition(); p != nullptr;) {
                    CHashElement* e = elements.GetNext(p);
                    if (uint16_t(e->m_nKurve) == unsigned(maxNr)) {
                        m_Gruppen.push_back({e, int(r)});
                    }
                }
            }
            m_Anfang.back() = int(m_Gruppen.size());
            m_bAn = true;
            return;
        }
        // Counted in one pass, placed in a second.
        for (const CHashZeile* row : rows) {
            for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
                const unsigned nr = uint16_t(row->m_Elemente.GetNext(p)->m_nKurve);
                if (nr <= unsigned(maxNr)) {
                    ++m_Anfang[nr + 1];
                }
            }
        }
        for (size_t k = 1; k < m_Anfang.size(); ++k) {
            m_Anfang[k] += m_Anfang[k - 1];
        }
        m_Gruppen.resize(size_t(m_Anfang.back()));
        m_Fuellstand.assign(m_Anfang.begin(), m_Anfang.end() - 1);
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto& elements = rows[r]->m_Elemente;
            for (POSITION p = elements.GetHeadPosition(); p != nullptr;) {
                CHashElement* e = elements.GetNext(p);
                const unsigned nr = uint16_t(e->m_nKurve);
                if (nr <= unsigned(maxNr)) {
                    m_Gruppen[size_t(m_Fuellstand[nr]++)] = {e, int(r)};
                }
            }
        }
        m_bAn = true;
    }

    // The group of contour number contour; false when the grouping is off.
    bool Gruppe(int16_t contour, KonturFolgeGlied*& first, size_t& count) {
        const unsigned nr = uint16_t(contour);
        if (!m_bAn || nr + 1 >= m_Anfang.size()) {
            return false;
        }
        first = m_Gruppen.data() + m_Anfang[nr];
        count = size_t(m_Anfang[nr + 1] - m_Anfang[nr]);
        return true;
    }

private:
    bool m_bAn = false;
    std::vector<int> m_Anfang;
    std::vector<int> m_Fuellstand;
    std::vector<KonturFolgeGlied> m_Gruppen;
};

// The walk along one contour through the rows that cross it.
//
// Each step takes, of the unnumbered crossings of the contour in the rows it
// looks at, the first one lying nearest along the contour to the current
// crossing. The way along the contour is summed segment by segment, which
// costs; the node distances from the curve's start tell it beforehand up to
// the rounding of such sums. So the crossing with the smallest such estimate
// is measured first, and a crossing whose estimate, less far more than any
// rounding, still exceeds that measure cannot be the nearest and is not
// measured at all. The others are measured in their rows' order, as before,
// so that the first of equally near ones stays. Where no one asks how far
// the chosen crossing lies, one whose estimate is clearly the nearest is
// taken without being measured.
class KonturWalk {
public:
    // measureBest: the step's best distance is asked for (the gap test).
    KonturWalk(const std::vector<CHashZeile*>& rows, int16_t contour, const CSpline& curve,
               KonturWalkVorrat& scratch, bool measureBest)
        : m_Rows(rows),
          m_Contour(contour),
          m_Curve(curve),
          m_Candidates(scratch.candidates),
          m_Starts(scratch.starts),
          m_Lengths(scratch.lengths),
          m_MeasureBest(measureBest),
          m_SegmentAnfang(scratch.segmentStarts),
          m_Ordnung(scratch.order) {
        const int n = curve.IsArc() ? 0 : curve.GetSegmentCount();
        m_Starts.clear();
        m_Lengths.clear();
        for (int k = 0; k < n; ++k) {
            m_Starts.push_back(curve.GetLengthAt(0.0, k));
            m_Lengths.push_back(curve.GetSegmentLength(k));
        }
        m_Total = n > 0 ? curve.GetLengthAt(0.0, n) : 0.0;
        m_Estimates = n > 0 && std::isfinite(m_Total);
        // The sums of at most n segment lengths on either side round by far
        // less than n + 4 steps of 1e-16 of the curve's length.
        m_Slack = 1e-8 * (n + 4) * std::fabs(m_Total) + 1e-6;
    }

    // The first crossing of the contour from row first on: the row's first
    // crossing of it for holes and islands, its last for the other kinds.
    bool FindStart(int first, bool fromHead) {
        for (int r = first; r < int(m_Rows.size()); ++r) {
            const auto& elements = m_Rows[size_t(r)]->m_Elemente;
            POSITION pos = fromHead ? elements.GetHeadPosition() : elements.GetTailPosition();
            while (pos != nullptr) {
                CHashElement* e = fromHead ? elements.GetNext(pos) : elements.GetPrev(pos);
                if (e->m_nKurve == m_Contour) {
                    double place = 0.0;
                    const bool placed = m_Estimates && Place(e->GetContourPos(), place);
                    Take(e, r, place, placed);
                    return true;
                }
            }
        }
        return false;
    }

    // place: the element's place (Place), when placed.
    void Take(CHashElement* element, int row, double place, bool placed) {
        m_pCurrent = element;
        m_Row = row;
        m_CurrentPlace = place;
        m_CurrentPlaced = placed;
    }
    void TakeBest() { Take(m_pBest, m_BestRow, m_BestPlace, m_BestPlaced); }

    // A step of the ordered walk, kept for the gap tests: the crossing
    // numbered and the step's best distance (m_BestDistance).
    struct Schritt {
        CHashElement* element;
        double distance;
    };

    // The walk from the current (start) crossing, numbered 1, as the steps of
    // the search would take it, but without a search where the crossings'
    // order along the contour answers a step. The first step is taken as
    // ever. Each later one must go to the crossing following the current one
    // in that order, and does when that one lies in a row the step looks at
    // and its way along the contour is, by more than the rounding, shorter
    // than that to every other crossing not yet numbered: those follow it in
    // the order, so their ways, forward or back round, are no shorter than
    // the ways to the two of them at the ends of what is left. Numbers the
    // crossings 2, 3, ... and gives the last number; -1, with nothing
    // numbered but the start, where a step is not answered so: the search
    // then walks. group: the contour's crossings in row order; steps, when
    // given, gets each step.
    int Geordnet(KonturFolgeGlied* group, size_t n, int firstRow, std::vector<Schritt>* steps) {
        if (!m_Estimates || !m_CurrentPlaced || n == 0) {
            return -1;
        }
        // The first step as the search takes it: from the start's row on
        // up, else along it and down.
        StartStep();
        Collect(m_Row + 1);
        Choose();
        int direction = 1;
        if (m_pBest == nullptr) {
            direction = -1;
            Collect(m_Row);
            Collect(m_Row + direction);
            Choose();
        }
        if (m_pBest == nullptr) {
            return 1;
        }
        if (m_BestRow == m_Row) {
            direction = -direction;
        }
        size_t s = n;
        size_t c = n;
        if (!Ordne(group, n, firstRow, s, c)) {
            return -1;
        }
        // The way round the order the walk goes: the first step's crossing
        // must follow the start in it. Walked against the order, the order
        // is turned round (the places stay as they are).
        if (c != (s + 1) % n) {
            if (c != (s + n - 1) % n) {
                return -1;
            }
            std::reverse(m_Ordnung.begin(), m_Ordnung.end());
            s = n - 1 - s;
            c = n - 1 - c;
        }
        const auto weiter = [n](size_t i) { return i + 1 == n ? 0 : i + 1; };
        const KonturFolgeKreuzung* order = m_Ordnung.data();
        // The last crossing the walk numbers: the one before the start.
        const size_t last = s == 0 ? n - 1 : s - 1;
        int number = 2;
        m_pBest->m_nWert = number;
        if (steps != nullptr) {
            steps->clear();
            steps->push_back({m_pBest, m_BestDistance});
        }
        const double length = m_Curve.GetLength();
        // The step loop keeps what it reads of the crossing it comes from in
        // locals: the numbers it writes could otherwise alias them.
        const double slack = m_Slack;
        const double lastPlace = order[last].place;
        const bool measure = m_MeasureBest;
        const KonturFolgeKreuzung* from = &order[c];
        // Each step goes from *from to order[next]; then next moves on to the
        // one the step after goes to.
        size_t next = weiter(c);
        for (size_t k = 1; k + 1 < n; ++k) {
            const KonturFolgeKreuzung& to = order[next];
            next = weiter(next);
            // Along the row (the contour turned back there) or on to the
            // next row the walk goes to.
            const int rowStep = to.row - from->row;
            if (rowStep != 0 && rowStep != direction) {
                return Verworfen(group, n);
            }
            const double fromPlace = from->place;
            const double estimate = Estimate(fromPlace, to.place);
            // The nearest any other unnumbered crossing can be, less the
            // rounding of the places' order.
            double others = std::numeric_limits<double>::infinity();
            if (k + 2 < n) {
                others = std::min(Estimate(fromPlace, order[next].place),
                                  Estimate(fromPlace, lastPlace)) -
                         slack;
            }
            double distance = 0.0;
            if (!measure) {
                distance = estimate + slack;
                if (!(std::isfinite(distance) && distance < length && others - slack > distance)) {
                    return Verworfen(group, n);
                }
            } else {
                distance = m_Curve.GetShortestDistanceBetweenPos(from->element->GetContourPos(),
                                                                 to.element->GetContourPos());
                if (estimate - slack > distance || !(distance < length) ||
                    !(others - slack > distance)) {
                    return Verworfen(group, n);
                }
            }
            if (rowStep == 0) {
                direction = -direction;
            }
            to.element->m_nWert = ++number;
            if (steps != nullptr) {
                steps->push_back({to.element, distance});
            }
            from = &to;
        }
        return number;
    }

    // Clears the candidate for a new step.
    void StartStep() {
        m_pBest = nullptr;
        m_BestRow = -1;
        m_BestDistance = m_Curve.GetLength();
        m_Candidates.clear();
    }

    // Lists the unnumbered crossings of the contour in row for Choose.
    void Collect(int row) {
        if (row < 0 || row >= int(m_Rows.size())) {
            return;
        }
        const auto& elements = m_Rows[size_t(row)]->m_Elemente;
        for (POSITION pos = elements.GetHeadPosition(); pos != nullptr;) {
            CHashElement* e = elements.GetNext(pos);
            if (e->m_nKurve == m_Contour && e->m_nWert == 0) {
                m_Candidates.push_back({e, row, 0.0, 0.0, false});
            }
        }
    }

    // Of the crossings listed since the last call, in their order, takes
    // the first that lies nearer along the contour to the current one than
    // the best so far; empties the list.
    void Choose() {
        if (m_Candidates.empty()) {
            return;
        }
        const CSplinePos from = m_pCurrent->GetContourPos();
        size_t first = 0;
        // The smallest estimate of the candidates other than first.
        double others = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < m_Candidates.size(); ++i) {
            KonturWalkKandidat& c = m_Candidates[i];
            c.placed = m_Estimates && Place(c.element->GetContourPos(), c.place);
            c.estimate = m_CurrentPlaced && c.placed ? Estimate(m_CurrentPlace, c.place)
                                                     : -std::numeric_limits<double>::infinity();
            if (i == 0) {
                continue;
            }
            if (c.estimate < m_Candidates[first].estimate) {
                others = std::min(others, m_Candidates[first].estimate);
                first = i;
            } else {
                others = std::min(others, c.estimate);
            }
        }
        // Without the gap test nothing asks how far the chosen one lies: when
        // the nearest estimate is nearer, by the rounding on either side, than
        // every other one and than the best so far, it is the one. (Taking
        // the rounding off the smallest of the others is taking it off each:
        // rounding keeps the order.)
        const double firstMost = m_Candidates[first].estimate + m_Slack;
        if (!m_MeasureBest && std::isfinite(firstMost) && firstMost < m_BestDistance &&
            others - m_Slack > firstMost) {
            SetBest(m_Candidates[first], firstMost);
            m_Candidates.clear();
            return;
        }
        const double firstDistance = m_Curve.GetShortestDistanceBetweenPos(
            from, m_Candidates[first].element->GetContourPos());
        for (size_t i = 0; i < m_Candidates.size(); ++i) {
            const KonturWalkKandidat& c = m_Candidates[i];
            if (c.estimate - m_Slack > firstDistance) {
                continue;  // farther than the first one measured
            }
            const double distance = i == first ? firstDistance
                                               : m_Curve.GetShortestDistanceBetweenPos(
                                                     from, c.element->GetContourPos());
            if (distance < m_BestDistance) {
                SetBest(c, distance);
            }
        }
        m_Candidates.clear();
    }

    const std::vector<CHashZeile*>& m_Rows;
    const int16_t m_Contour;
    const CSpline& m_Curve;
    CHashElement* m_pCurrent = nullptr;
    int m_Row = -1;
    CHashElement* m_pBest = nullptr;
    int m_BestRow = -1;
    double m_BestDistance = 0.0;

private:
    void SetBest(const KonturWalkKandidat& c, double distance) {
        m_BestDistance = distance;
        m_pBest = c.element;
        m_BestRow = c.row;
        m_BestPlace = c.place;
        m_BestPlaced = c.placed;
    }

    // The distance of pos from the curve's start by the node distances, pos
    // clamped into its segment as the summed way takes it. False for a
    // position the sum does not measure alike.
    bool Place(const CSplinePos& pos, double& place) const {
        const int segment = pos.segment;
        const double t = pos.t;
        if (segment < 0 || size_t(segment) >= m_Starts.size() || !std::isfinite(t)) {
            return false;
        }
        place = PlatzIm(size_t(segment), t);
        return true;
    }
    // Place of a position known to lie on a segment. The node distances are
    // finite: the curve's length is.
    double PlatzIm(size_t segment, double t) const {
        return m_Starts[segment] + std::clamp(t, 0.0, m_Lengths[segment]);
    }
    // The group in contour order (m_Ordnung), with the ranks in it of the
    // current crossing (start) and the best one (chosen); false where a
    // crossing but the current one is numbered, lies before firstRow, has no
    // place, or two places are not strictly apart. The crossings of one
    // segment come in row order, and along a segment that a row crosses but
    // once that is their order one way or the other; only segments crossed
    // otherwise are sorted.
    bool Ordne(KonturFolgeGlied* group, size_t n, int firstRow, size_t& start, size_t& chosen) {
        const size_t segments = m_Starts.size();
        m_SegmentAnfang.assign(segments + 1, 0);
        for (size_t i = 0; i < n; ++i) {
            const CHashElement* e = group[i].element;
            // What Place asks of a position (a negative segment converts to
            // a size past any count).
            if ((e->m_nWert != 0 && e != m_pCurrent) || group[i].row < firstRow ||
                size_t(e->m_nSegment) >= segments ||
                !std::isfinite(double(e->m_fT))) {
                return false;
            }
            ++m_SegmentAnfang[size_t(e->m_nSegment) + 1];
        }
        for (size_t k = 1; k <= segments; ++k) {
            m_SegmentAnfang[k] += m_SegmentAnfang[k - 1];
        }
        m_Ordnung.resize(n);
        for (size_t i = 0; i < n; ++i) {
            CHashElement* e = group[i].element;
            const size_t segment = size_t(e->m_nSegment);
            m_Ordnung[m_SegmentAnfang[segment]++] = {e, group[i].row,
                                                     PlatzIm(segment, e->GetContourPos().t)};
        }
        // The scatter moved each segment's start to its end: segment k ends
        // at m_SegmentAnfang[k] and begins where segment k - 1 ends. Each
        // segment is made strictly ascending, and follows the one before:
        // the order has no two places alike (a segment with two alike fails
        // whichever way it is put).
        const auto byPlace = [](const KonturFolgeKreuzung& a, const KonturFolgeKreuzung& b) {
            return a.place < b.place;
        };
        const auto strengAufsteigend = [](auto first, auto stop) {
            return std::adjacent_find(first, stop,
                                      [](const KonturFolgeKreuzung& a, const KonturFolgeKreuzung& b) {
                                          return !(a.place < b.place);
                                      }) == stop;
        };
        size_t begin = 0;
        for (size_t k = 0; k < segments; ++k) {
            const size_t end = m_SegmentAnfang[k];
            const auto first = m_Ordnung.begin() + std::ptrdiff_t(begin);
            const auto stop = m_Ordnung.begin() + std::ptrdiff_t(end);
            const bool folgt = begin == 0 || end == begin;
            const size_t before = begin - 1;
            begin = end;
            if (stop - first >= 2 && !strengAufsteigend(first, stop)) {
                std::reverse(first, stop);
                if (!strengAufsteigend(first, stop)) {
                    std::sort(first, stop, byPlace);
                    if (!strengAufsteigend(first, stop)) {
                        return false;
                    }
                }
            }
            if (!folgt && !(m_Ordnung[before].place < first->place)) {
                return false;
            }
        }
        // The places ascend strictly: the two are found by their places.
        const auto rang = [this, segments, n, &byPlace](const CHashElement* e) {
            if (e == nullptr || e->m_nSegment < 0 || size_t(e->m_nSegment) >= segments) {
                return n;
            }
            const KonturFolgeKreuzung key{nullptr, 0,
                                          PlatzIm(size_t(e->m_nSegment), e->GetContourPos().t)};
            const auto it = std::lower_bound(m_Ordnung.begin(), m_Ordnung.end(), key, byPlace);
            return it != m_Ordnung.end() && it->element == e ? size_t(it - m_Ordnung.begin()) : n;
        };
        start = rang(m_pCurrent);
        chosen = rang(m_pBest);
        return start < n && chosen < n;
    }

    // A walk the order does not answer: its numbers taken back but the
    // start's.
    int Verworfen(KonturFolgeGlied* group, size_t n) const {
        for (size_t i = 0; i < n; ++i) {
            if (group[i].element != m_pCurrent) {
                group[i].element->m_nWert = 0;
            }
        }
        return -1;
    }

    // The shortest way along the contour between two places by the node
    // distances: GetShortestDistanceBetweenPos sums it within m_Slack either
    // way. A position Place does not measure has no such bound.
    double Estimate(double fromPlace, double toPlace) const {
        double forward = toPlace - fromPlace;
        if (forward < 0.0) {
            forward += m_Total;
        }
        return std::min(forward, m_Total - forward);
    }

    std::vector<KonturWalkKandidat>& m_Candidates;
    std::vector<double>& m_Starts;
    std::vector<double>& m_Lengths;
    double m_Total = 0.0;
    bool m_Estimates = false;
    double m_Slack = 0.0;
    // The places (Place) of the current and the best crossing, when placed.
    double m_CurrentPlace = 0.0;
    bool m_CurrentPlaced = false;
    double m_BestPlace = 0.0;
    bool m_BestPlaced = false;
    bool m_MeasureBest;
    // The ordered walk's working storage (Ordne).
    std::vector<size_t>& m_SegmentAnfang;
    std::vector<KonturFolgeKreuzung>& m_Ordnung;
};

// Whether the straight way from one crossing to the next leaves the area: it
// crosses the contour between them a non-zero even number of times. boxes
// are the contour's own (made once for all of its gap tests), so that the
// cut passes by the segments lying clear of the way.
bool VerlaesstFlaeche(const CSpline& curve, const CSpline::LineCutBoxes& boxes,
                      const CFloatVect& from, const CFloatVect& to, CXSplineLineArray& hits) {
    const CFloatVect start = from + Einheit(to - from) * kLueckenTestAbstand;
    const CFloatLine way(start, to);
    const double length = way.GetLength();
    if (!(length > kEigenerPunkt)) {
        return false;
    }
    hits.RemoveAt(0, hits.GetSize());
    curve.IntersectLine(way, 1, hits, boxes);
    int count = 0;
    for (int i = 0; i < hits.GetSize(); ++i) {
        if (hits.GetAt(i).distance < length - kEigenerPunkt) {
            ++count;
        }
    }
    return count > 0 && count % 2 == 0;
}

}  // namespace

void COutlineParameter::NummeriereKreuzungen(CHashList& rows, CCurveList* curves) {
    const double maxGap = std::min(2.0 * GetZeilenSchritt(), kMaxLueckeOhneTest);
    const bool gapTest = m_AbschnittRecord != 0;

    // Rows are addressed by their index in the list, up to the last row built.
    std::vector<CHashZeile*> byIndex;
    const int rowCount = std::min<int>(int(rows.GetCount()), rows.m_nLetzteZeile + 1);
    byIndex.reserve(size_t(std::max(rowCount, 0)));
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr && int(byIndex.size()) < rowCount;) {
        byIndex.push_back(rows.GetNext(pos));
    }

    CXSplineLineArray hits;
    KonturWalkVorrat scratch;
    KonturFolgeGruppen groups;
    groups.Fuelle(byIndex, *curves);
    std::vector<KonturWalk::Schritt> steps;
    const std::vector<KonturWalk::Schritt> noSteps;
    for (POSITION pos = curves->GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves->GetNext(pos);
        const int16_t firstRow = ErsteZeileVon(*curve);
        if (firstRow < 0) {
            continue;
        }
        KonturWalk walk(byIndex, int16_t(curve->m_nNr), *curve->m_pFirstRail, scratch, gapTest);
        // Made at the contour's first gap test, if it has one.
        std::optional<CSpline::LineCutBoxes> boxes;
        int number = 0;
        // Marks best when the way to it from current leaves the area.
        const auto pruefeLuecke = [&](CHashElement* current, CHashElement* best, double distance) {
            if (gapTest && distance > maxGap) {
                if (!boxes) {
                    boxes.emplace(*curve->m_pFirstRail);
                }
                if (VerlaesstFlaeche(*curve->m_pFirstRail, *boxes, current->m_Punkt, best->m_Punkt,
                                     hits)) {
                    best->m_nMarke = 2;
                }
            }
        };
        KonturFolgeGlied* group = nullptr;
        size_t groupSize = 0;
        if (walk.FindStart(firstRow, (curve->m_nKind & 1) != 0)) {
            walk.m_pCurrent->m_nWert = number = 1;
            const int ordered =
                groups.Gruppe(int16_t(curve->m_nNr), group, groupSize)
                    ? walk.Geordnet(group, groupSize, firstRow, gapTest ? &steps : nullptr)
                    : -1;
            if (ordered > 0) {
                // The gap tests of the steps taken, in their order.
                CHashElement* current = walk.m_pCurrent;
                for (const KonturWalk::Schritt& step : gapTest && ordered > 1 ? steps : noSteps) {
                    pruefeLuecke(current, step.element, step.distance);
                    current = step.element;
                }
                KreuzungsZahlVon(*curve) = int16_t(ordered);
                continue;
            }
            int direction = 1;
            for (bool firstStep = true;; firstStep = false) {
                walk.StartStep();
                if (firstStep) {
                    walk.Collect(walk.m_Row + 1);
                } else {
                    walk.Collect(walk.m_Row);
                    walk.Collect(walk.m_Row + direction);
                }
                walk.Choose();
                if (walk.m_pBest == nullptr && firstStep) {
                    // The contour may leave the first crossing's row downwards.
                    direction = -direction;
                    walk.Collect(walk.m_Row);
                    walk.Collect(walk.m_Row + direction);
                    walk.Choose();
                }
                if (walk.m_pBest == nullptr) {
                    break;
                }
                // A crossing in the same row: the contour turned back there.
                if (walk.m_BestRow == walk.m_Row) {
                    direction = -direction;
                }
                pruefeLuecke(walk.m_pCurrent, walk.m_pBest, walk.m_BestDistance);
                walk.m_pBest->m_nWert = ++number;
                walk.TakeBest();
            }
        }
        KreuzungsZahlVon(*curve) = int16_t(number);
    }
}
