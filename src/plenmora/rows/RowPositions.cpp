// The stitch positions of a fill row: insertion, division lines and the
// division kinds 1 to 5.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "platform/core/CrtRand.h"
#include "platform/core/Exceptions.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/rows/RowPositionsShared.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

using namespace RowPositionen;

namespace RowPositionen {

int Richtung(const CFloatArray& positions) {
    return positions.GetAt(positions.GetUpperBound()) >= positions.GetAt(0) ? 1 : -1;
}

int32_t StateAfter(const CIntArray& kinds, int index) {
    int32_t state = 0;
    for (int k = 0; k <= index && k < kinds.GetSize(); ++k) {
        state = NextState(state, kinds.GetAt(k));
    }
    return state;
}

bool SkipStretch(int mode, int32_t state, bool unknownIsOutside) {
    if (mode == 1) {
        return state == KindAustritt || (unknownIsOutside && state == 0);
    }
    if (mode == 2) {
        return state == KindEintritt;
    }
    return false;
}

bool InsertAt(CFloatArray& positions, CIntArray& kinds, int index, double x, int32_t kind) {
    const int size = positions.GetSize();
    if (size >= kMaxPositionen || index < 0 || index > size) {
        return false;
    }
    const bool withKinds = kinds.GetSize() > 0;
    positions.InsertAt(index, float(x));
    if (positions.GetSize() != size + 1) {
        return false;
    }
    if (withKinds) {
        kinds.InsertAt(index, kind);
    }
    return true;
}

void RemoveAt(CFloatArray& positions, CIntArray& kinds, int index) {
    positions.RemoveAt(index);
    if (index < kinds.GetSize()) {
        kinds.RemoveAt(index);
    }
}

namespace {

// The last vector of ZeilenLaenge and ZeilenEinheit, by its bits.
struct RowPositionsRichtung {
    uint64_t bits = 0;
    bool lengthKnown = false;
    bool unitKnown = false;
    double length = 0.0;
    CFloatVect unit;
};

RowPositionsRichtung& RowPositionsGemerkt(const CFloatVect& v) {
    thread_local RowPositionsRichtung remembered;
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    if (remembered.bits != bits) {
        remembered = RowPositionsRichtung{};
        remembered.bits = bits;
    }
    return remembered;
}

}  // namespace

double ZeilenLaenge(const CFloatVect& v) {
    RowPositionsRichtung& r = RowPositionsGemerkt(v);
    if (!r.lengthKnown) {
        r.length = v.GetLength();
        r.lengthKnown = true;
    }
    return r.length;
}

CFloatVect ZeilenEinheit(const CFloatVect& v) {
    RowPositionsRichtung& r = RowPositionsGemerkt(v);
    if (!r.unitKnown) {
        // SetLength(1.0) on the length ZeilenLaenge keeps: the factor is one
        // over the length, and (0, 0) stays as it is.
        r.unit = v;
        if (v.x != 0.0f || v.y != 0.0f) {
            if (!r.lengthKnown) {
                r.length = v.GetLength();
                r.lengthKnown = true;
            }
            const double factor = 1.0 / r.length;
            r.unit = CFloatVect(float(v.x * factor), float(v.y * factor));
        }
        r.unitKnown = true;
    }
    return r.unit;
}

double PosMod(double x, double period) {
    const double r = x - std::floor(x / period) * period;
    // Rounding can give the period itself for a tiny negative x.
    return r >= period ? 0.0 : r;
}

ZeilenAchse AchseVon(const CRasterZeile& row) {
    ZeilenAchse axis;
    axis.m_bKurve = row.m_pCurve != nullptr;
    axis.m_Start = row.GetStartPoint();
    axis.m_Unit = ZeilenEinheit(row.GetEndPoint() - axis.m_Start);
    axis.m_Zeilenpunkt = axis.m_Start;
    if (row.m_pRow != nullptr) {
        axis.m_Nummer = row.m_pRow->GetNummer();
        axis.m_bRueckwaerts = row.m_pRow->IsRueckwaerts();
        axis.m_Zeilenpunkt = row.m_pRow->GetZeilenpunkt();
    }
    return axis;
}

}  // namespace RowPositionen

namespace {

// The hits of a division curve with a straight row, in order along the row.
// Insertion sort: a curve crosses a row a handful of times.
void SortByDistance(CXSplineLineArray& hits) {
    for (int k = 1; k < hits.GetSize(); ++k) {
        const CXSplineLine hit = hits.GetAt(k);
        int j = k;
        while (j > 0 && hits.GetAt(j - 1).distance > hit.distance) {
            hits.SetAt(j, hits.GetAt(j - 1));
            --j;
        }
        hits.SetAt(j, hit);
    }
}

// The grid walk of one stretch of RowPositionsRasterOhneArten, with the
// direction known at compile time: Vor(a, b) is (a - b) x dir, which for a
// direction of +-1 is the difference itself or its exact negation.
// Vorher(a, b) is Vor(a, b) < 0: a rounded difference of finite values is
// below 0 exactly when the first lies below the second.
template <bool Forward>
struct RowPositionsRasterRichtung {
    static double Vor(double a, double b) { return Forward ? a - b : b - a; }
    static bool Vorher(double a, double b) { return Forward ? a < b : b < a; }
};

// Where a grid walk writes: next and limit, and Grow for more room (false
// when none can be had).
//
// The thread's buffer, which a walk over several stretches fills with the
// row's final positions.
struct RowPositionsRasterPuffer {
    std::vector<float>& buffer;
    float* next = nullptr;
    float* limit = nullptr;
    bool Grow() {
        const size_t written = size_t(next - buffer.data());
        buffer.resize(buffer.size() * 2);
        next = buffer.data() + written;
        limit = buffer.data() + buffer.size();
        return true;
    }
};

// The row's own positions, written from index `next` on: a row of one
// stretch keeps its start where it is, and its end, saved, goes behind the
// grid points.
struct RowPositionsRasterDirekt {
    CFloatArray& positions;
    float* next = nullptr;
    float* limit = nullptr;
    bool Grow() {
        const ptrdiff_t written = next - &positions.ElementAt(0);
        if (positions.AppendForOverwrite(std::max(positions.GetSize(), 16)) == nullptr) {
            return false;
        }
        float* const base = &positions.ElementAt(0);
        next = base + written;
        limit = base + positions.GetSize();
        return true;
    }
};

// The grid walk over one stretch, from stretchStart to stretchEnd: it writes
// the grid points the stretch takes to the sink. `full` is set where the row
// reached the most positions it takes (or the sink no more room).
//
// The walk first passes the grid points too near the stretch's start; once
// one is far enough, every later one is as well (the grid only moves on, and
// a rounded difference follows its operands), so the rest of the stretch
// tests only the end.
template <bool Forward, class Sink>
void RowPositionsRasterStrecke(Sink& sink, double stretchStart, double stretchEnd, double step,
                               double m, int count, double& grid, int& steps, int& inserted,
                               bool& full) {
    using R = RowPositionsRasterRichtung<Forward>;
    // Grid points too near the stretch's start; far is set at the first that
    // is not, its step counted.
    bool far = false;
    bool before = R::Vorher(grid, stretchEnd);
    while (before && steps++ < kMaxSchritte) {
        if (!(R::Vor(grid, stretchStart) < m)) {
            far = true;
            break;
        }
        grid += step;
        before = R::Vorher(grid, stretchEnd);
    }
    if (!far) {
        return;
    }
    // The rest up to the end, or until a point too near it, which the next
    // stretch considers again.
    while (true) {
        // As many points as no limit (the count, the steps, the room) can
        // stop go without those tests: only the end is tested, and the counts
        // are brought up after.
        const ptrdiff_t safe = std::min(
            std::min(ptrdiff_t(kMaxPositionen) - count - inserted, ptrdiff_t(kMaxSchritte) - steps),
            ptrdiff_t(sink.limit - sink.next));
        if (safe > 0) {
            float* next = sink.next;
            float* const start = next;
            float* const stop = next + safe;
            bool ended = false;
            bool pastEnd = false;
            // The walk up to the end; with testEachStep, whether the grid
            // stepped past the end is asked after each step.
            const auto walk = [&](auto testEachStep) {
                while (next != stop) {
                    if (R::Vor(stretchEnd, grid) < m) {
                        ended = true;
                        break;
                    }
                    *next++ = float(grid);
                    grid += step;
                    if (decltype(testEachStep)::value && !(R::Vorher(grid, stretchEnd))) {
                        ended = true;
                        pastEnd = true;
                        break;
                    }
                }
            };
            if (m > 0.0) {
                // The points that lie clearly more than m before the end go
                // without the test: the distance to the end only shrinks as
                // the grid moves on, so it is asked of the last of them
                // alone, and should that one fail after all, the walk is
                // made again with every test.
                const double sure = std::min(
                    (R::Vor(stretchEnd, grid) - m) / std::fabs(step) - 1.0, double(stop - next));
                if (sure >= 2.0) {
                    float* const from = next;
                    const double gridFrom = grid;
                    // Two points a step, the last of them apart, which
                    // leaves its grid for the test.
                    float* const last = next + (ptrdiff_t(sure) - 1);
                    for (; last - next >= 2; next += 2) {
                        next[0] = float(grid);
                        grid += step;
                        next[1] = float(grid);
                        grid += step;
                    }
                    if (next != last) {
                        *next++ = float(grid);
                        grid += step;
                    }
                    const double lastGrid = grid;
                    *next++ = float(grid);
                    grid += step;
                    if (R::Vor(stretchEnd, lastGrid) < m) {
                        next = from;
                        grid = gridFrom;
                    }
                }
                // A grid point at or past the end lies nearer it than m: the
                // test of the next point stops there too, and the test of
                // the step past the end is made once, after the walk (the
                // grid comes in before the end).
                walk(std::false_type{});
                if (!(R::Vorher(grid, stretchEnd))) {
                    ended = true;
                    pastEnd = true;
                }
            } else {
                walk(std::true_type{});
            }
            sink.next = next;
            const int placed = int(next - start);
            inserted += placed;
            // Each point placed counts the step to the next, but the one past
            // the stretch's end.
            steps += pastEnd ? placed - 1 : placed;
            if (ended) {
                return;
            }
            continue;
        }
        if (R::Vor(stretchEnd, grid) < m) {
            return;
        }
        if (count + inserted >= kMaxPositionen || (sink.next == sink.limit && !sink.Grow())) {
            full = true;
            return;
        }
        *sink.next++ = float(grid);
        ++inserted;
        grid += step;
        if (!(R::Vorher(grid, stretchEnd)) || !(steps++ < kMaxSchritte)) {
            return;
        }
    }
}

// The grid positions of a row without position kinds, as inserting them one
// by one before each stretch's end would leave them (the same tests on the
// same values, the same limit on the count), but built once. A row of one
// stretch takes its grid points straight into its positions; a longer one
// has the walk write the row's final positions in order into a buffer kept
// for the thread (each original position after the grid positions of the
// stretch it ends), which then replaces the row's positions in one copy.
template <bool Forward>
void RowPositionsRasterWalk(CFloatArray& positions, double g0, double step, double m) {
    const int count = positions.GetSize();
    double grid = g0;
    int steps = 0;
    int inserted = 0;
    bool full = false;
    if (count == 2) {
        const float start = positions.GetAt(0);
        const float end = positions.GetAt(1);
        // Room for the grid points the stretch's length allows, beyond the
        // end's own place; more is made as needed.
        const double span = std::fabs(double(end) - g0) / std::fabs(step);
        const int room = span < double(kMaxPositionen) ? int(span) + 2 : 16;
        if (positions.AppendForOverwrite(room) == nullptr) {
            return;  // a list that takes no floats
        }
        float* const base = &positions.ElementAt(0);
        RowPositionsRasterDirekt sink{positions, base + 1, base + positions.GetSize()};
        RowPositionsRasterStrecke<Forward>(sink, start, end, step, m, count, grid, steps, inserted,
                                           full);
        // The end behind the grid points; where no room is left for it, it
        // takes the last grid point's place.
        if (sink.next == sink.limit && !sink.Grow()) {
            --sink.next;
        }
        *sink.next++ = end;
        const int size = int(sink.next - &positions.ElementAt(0));
        positions.RemoveAt(size, positions.GetSize() - size);
        return;
    }

    const float* const original = &positions.ElementAt(0);
    thread_local std::vector<float> buffer;
    // Room for the originals and a row's usual grid; more is made as needed.
    constexpr size_t kRasterVorrat = 256;
    if (buffer.size() < size_t(count) + kRasterVorrat) {
        buffer.resize(size_t(count) + kRasterVorrat);
    }
    RowPositionsRasterPuffer sink{buffer, buffer.data(), buffer.data() + buffer.size()};
    const auto put = [&sink](float value) {
        if (sink.next == sink.limit) {
            sink.Grow();
        }
        *sink.next++ = value;
    };
    put(original[0]);
    int index = 1;
    for (; index < count && steps < kMaxSchritte && !full; ++index) {
        RowPositionsRasterStrecke<Forward>(sink, original[index - 1], original[index], step, m,
                                           count, grid, steps, inserted, full);
        put(original[index]);
    }
    for (; index < count; ++index) {
        put(original[index]);
    }
    if (inserted == 0) {
        return;
    }
    // Every position is written anew: the grown ones need no zeroing.
    if (positions.AppendForOverwrite(inserted) == nullptr) {
        return;  // a list that takes no floats
    }
    std::memcpy(&positions.ElementAt(0), buffer.data(),
                size_t(sink.next - buffer.data()) * sizeof(float));
}

void RowPositionsRasterOhneArten(CFloatArray& positions, double g0, double step, int dir,
                                 double m) {
    if (positions.GetSize() < 2) {
        return;
    }
    if (dir > 0) {
        RowPositionsRasterWalk<true>(positions, g0, step, m);
    } else {
        RowPositionsRasterWalk<false>(positions, g0, step, m);
    }
}

// Whether x lies on the row from first to last (ends included).
bool IsOnRow(double x, double first, double last) {
    return x >= std::min(first, last) && x <= std::max(first, last);
}

}  // namespace

void CFlaechenParameter::InsertPosition(CFloatArray& positions, CIntArray& kinds, int& last,
                                        int& index, double x) {
    if (last < 1 || last != positions.GetUpperBound() || !std::isfinite(x)) {
        return;
    }
    const double m = GetMinStichlaenge();
    const double first = positions.GetAt(0);
    if (std::fabs(positions.GetAt(last) - x) < m) {
        return;
    }
    // A place behind the start or beyond the end would be taken by its
    // distance alone and land mirrored or out of order.
    if (!IsOnRow(x, first, positions.GetAt(last))) {
        return;
    }
    const double reach = std::fabs(x - first);
    index = std::max(index, 1);
    while (index < last && std::fabs(positions.GetAt(index) - first) <= reach) {
        ++index;
    }
    if (kinds.GetSize() > 0 &&
        SkipStretch(m_SchabloneFlags & 3, StateAfter(kinds, index - 1), false)) {
        return;
    }
    if (index > last || std::fabs(x - positions.GetAt(index)) < m ||
        std::fabs(x - positions.GetAt(index - 1)) < m) {
        return;
    }
    if (InsertAt(positions, kinds, index, x, KindPlain)) {
        ++index;
        ++last;
    }
}

void CFlaechenParameter::AddTeilungslinien(CFloatArray& positions, CIntArray& kinds,
                                           const CRasterZeile& row) {
    if (positions.GetSize() < 2 || m_TeilungsKurven.IsEmpty()) {
        return;
    }
    int last = positions.GetUpperBound();
    if (row.m_pCurve == nullptr) {
        const CFloatLine line(row.GetStartPoint(), row.GetEndPoint());
        CXSplineLineArray hits;
        for (POSITION pos = m_TeilungsKurven.GetHeadPosition(); pos != nullptr;) {
            const CSpline* curve = m_TeilungsKurven.GetNext(pos);
            hits.RemoveAll();
            if (curve == nullptr || curve->IntersectLine(line, 0, hits, -1, -1) < 0) {
                continue;
            }
            SortByDistance(hits);
            int index = 1;
            for (int k = 0; k < hits.GetSize(); ++k) {
                InsertPosition(positions, kinds, last, index, hits.GetAt(k).distance);
            }
        }
        return;
    }
    CXPointArray hits;
    for (POSITION pos = m_TeilungsKurven.GetHeadPosition(); pos != nullptr;) {
        const CSpline* curve = m_TeilungsKurven.GetNext(pos);
        if (curve == nullptr) {
            continue;
        }
        hits.RemoveAll();
        row.m_pCurve->Intersect(*curve, hits, 0, 0, -1, -1, 2.0);
        for (int k = 0; k < hits.GetSize(); ++k) {
            const CXPoint hit = hits.GetAt(k);
            // The hits come in the row curve's order, which a backward row
            // walks the other way: each is placed from the row start.
            int index = 1;
            InsertPosition(positions, kinds, last, index,
                           row.m_pCurve->GetLengthAt(hit.t1, hit.segment1));
        }
    }
}

void CFlaechenParameter::TeilungEinfach(CFloatArray& positions, CIntArray& kinds,
                                        const CRasterZeile& /*row*/, int16_t value, double start,
                                        double end) {
    if (positions.GetSize() < 2) {
        return;
    }
    const int last = positions.GetUpperBound();
    const int dir = Richtung(positions);
    const double m = GetMinStichlaenge();
    if (dir < 0 && start > end) {
        std::swap(start, end);
    }
    const double span = end - start;

    // High byte: the least distance to the neighbours; low byte: a percent of
    // the span, or for 0 and below the middle moved on by that many units.
    double least = double((uint16_t(value) >> 8) & 0xFF);
    if (least == 255.0 || least < m) {
        least = m;
    }
    const int offsetRule = int8_t(uint16_t(value) & 0xFF);
    double offset = 0.0;
    if (offsetRule >= 1) {
        offset = offsetRule * span * 0.01;
    } else {
        if (span < 2.0 * least - offsetRule) {
            return;
        }
        offset = (span - offsetRule) / 2.0;
    }
    const double x = dir > 0 ? start + offset : end - offset;
    if (!std::isfinite(x) || !IsOnRow(x, positions.GetAt(0), positions.GetAt(last))) {
        return;
    }
    if (std::fabs(positions.GetAt(last) - x) < least) {
        return;
    }
    const bool withKinds = kinds.GetSize() > 0;
    int32_t state = 0;
    int index = 1;
    for (; index <= last; ++index) {
        if (withKinds) {
            state = NextState(state, kinds.GetAt(index - 1));
        }
        if ((positions.GetAt(index) - x) * dir > 0) {
            break;
        }
    }
    if (index > last || (withKinds && SkipStretch(m_SchabloneFlags & 3, state, true))) {
        return;
    }
    if (std::fabs(positions.GetAt(index) - x) >= least) {
        InsertAt(positions, kinds, index, x, KindPlain);
    }
}

void CFlaechenParameter::TeilungIrregulaer(CFloatArray& positions, CIntArray& kinds,
                                           uint16_t minLength, uint16_t maxLength) {
    // A draw of 0 (minimum 0) would leave the walk where it is, for ever with
    // both lengths 0; every step is at least one unit. Lengths of 1 and more
    // never draw less, so their positions stay as they are.
    constexpr double kMinSchritt = 1.0;
    if (positions.GetSize() < 2) {
        return;
    }
    int last = positions.GetUpperBound();
    const int dir = Richtung(positions);
    const double m = GetMinStichlaenge();
    const bool withKinds = kinds.GetSize() > 0;
    const int mode = m_SchabloneFlags & 3;
    const int range = int(maxLength) - int(minLength);

    double walk = positions.GetAt(0);
    int index = 1;
    int32_t state = 0;
    for (int steps = 0; index <= last && steps < kMaxSchritte; ++steps) {
        // One draw per step, skipped stretches included, so that the sequence
        // does not depend on the template.
        const int draw = CrtRand();
        const double step =
            std::max(double(int(minLength) + draw * range / CRT_RAND_MAX), kMinSchritt);
        if (withKinds) {
            state = NextState(state, kinds.GetAt(index - 1));
            if (SkipStretch(mode, state, true)) {
                walk = positions.GetAt(index);
                ++index;
                continue;
            }
        }
        const double room = (positions.GetAt(index) - walk) * dir;
        if (!(step <= room)) {
            // The random grid runs on across the fixed position.
            walk += step * dir;
            ++index;
            continue;
        }
        if (index == last && room - step < m) {
            break;
        }
        walk += step * dir;
        if (room - step >= m) {
            if (!InsertAt(positions, kinds, index, walk, KindPlain)) {
                break;
            }
            ++last;
            ++index;
        }
    }
}

void CFlaechenParameter::TeilungRaster(CFloatArray& positions, CIntArray& kinds,
                                       const CRasterZeile& row, int16_t rhythm,
                                       uint16_t stitchLength) {
    if (positions.GetSize() < 2 || stitchLength == 0) {
        return;
    }
    const double a = stitchLength;
    int last = positions.GetUpperBound();
    const int dir = Richtung(positions);
    const double m = GetMinStichlaenge();
    const ZeilenAchse axis = AchseVon(row);

    // The grid's origin moves from row to row: by whole fractions of the
    // stitch length in a rhythm, or by the row shift that keeps it at the
    // fill's angle.
    double phase = 0.0;
    if (rhythm != 0) {
        const uint32_t beat = uint32_t(std::abs(int(rhythm)));
        phase = double((uint32_t(axis.m_Nummer) % beat) * stitchLength / beat);
        if (rhythm < 0) {
            phase = -phase;
        }
    } else {
        phase = double(float(axis.m_Nummer) * m_ZeilenVerschiebung);
    }
    double anchor = phase * axis.Sinn();
    if (!axis.m_bKurve) {
        anchor += (axis.m_Zeilenpunkt - axis.m_Start).Dot(axis.m_Unit);
    }
    const double first = positions.GetAt(0);
    const double g0 =
        dir > 0 ? first + PosMod(anchor - first, a) : first - PosMod(first - anchor, a);
    if (!std::isfinite(g0)) {
        return;
    }

    // The fringed edges end their rows on the grid.
    if (GetRandArt() == RandArt::FransenEinseitig || GetRandArt() == RandArt::FransenBeidseitig) {
        const double oldEnd = positions.GetAt(last);
        double end = g0 + std::floor((oldEnd - g0) * dir / a + 0.5) * a * dir;
        if ((end - oldEnd) * dir > 0) {
            end -= a * dir;
        }
        // An end on the grid nearer the row's start than the minimal length
        // would leave the row a stitch too short to sew: nothing is placed.
        if ((end - first) * dir < m) {
            return;
        }
        // Positions the end now passes go with the stretch it gave up.
        while (last > 1 && (positions.GetAt(last - 1) - end) * dir >= 0) {
            RemoveAt(positions, kinds, last - 1);
            --last;
        }
        positions.SetAt(last, float(end));
    }

    const bool withKinds = kinds.GetSize() > 0;
    if (!withKinds) {
        RowPositionsRasterOhneArten(positions, g0, a * dir, dir, m);
        return;
    }
    const int mode = m_SchabloneFlags & 3;
    int32_t state = 0;
    double grid = g0;
    int steps = 0;
    for (int index = 1; index <= last && steps < kMaxSchritte; ++index) {
        const double stretchEnd = positions.GetAt(index);
        if (withKinds) {
            state = NextState(state, kinds.GetAt(index - 1));
            if (SkipStretch(mode, state, false)) {
                while ((grid - stretchEnd) * dir <= 0 && steps++ < kMaxSchritte) {
                    grid += a * dir;
                }
                continue;
            }
        }
        const double stretchStart = positions.GetAt(index - 1);
        while ((grid - stretchEnd) * dir < 0 && steps++ < kMaxSchritte) {
            if ((grid - stretchStart) * dir < m) {
                grid += a * dir;
                continue;
            }
            if ((stretchEnd - grid) * dir < m) {
                break;  // considered again in the next stretch
            }
            if (!InsertAt(positions, kinds, index, grid, KindPlain)) {
                return;
            }
            ++index;
            ++last;
            grid += a * dir;
        }
    }
}

void CFlaechenParameter::TeilungLaenge(CFloatArray& positions, CIntArray& kinds,
                                       const CRasterZeile& /*row*/, uint16_t stitchLength,
                                       double start, double end) {
    if (positions.GetSize() < 2 || stitchLength == 0) {
        return;
    }
    const double a = stitchLength;
    int32_t& count = GetPlenmoraState().m_TeilungLaengeAnzahl;
    const double expected = count > 0 ? a * (count + 0.5) : a;
    const double length = std::fabs(end - start);
    if (!std::isfinite(length)) {
        return;
    }
    // The count changes only when the stretch leaves 15 % around the length
    // it was chosen for, so that rows of similar length look alike.
    if (length < 0.85 * expected || length > 1.15 * expected) {
        if (length >= 1.15 * a) {
            const double whole = length / a - 0.5;
            if (whole >= double(kMaxPositionen)) {
                count = kMaxPositionen;
            } else {
                const int32_t below = int32_t(whole);
                if (whole - below >= 0.5 || length / (below + 0.5) > 1.15 * a) {
                    count = below + 1;
                } else {
                    count = below;
                }
            }
        } else {
            count = 0;
        }
    }
    if (count < 1) {
        return;
    }
    // From start towards end: the half stitch is always the last.
    const int dir = end >= start ? 1 : -1;
    int last = positions.GetUpperBound();
    int index = 1;
    for (int32_t k = 1; k <= count; ++k) {
        const double x = start + dir * length * k / (count + 0.5);
        if ((x - end) * dir > 0 || positions.GetSize() >= kMaxPositionen) {
            break;
        }
        InsertPosition(positions, kinds, last, index, x);
    }
}
