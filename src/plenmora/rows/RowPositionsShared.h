#pragma once
// What the row position steps (RowPositions*.cpp) share: the bounds that keep
// them finite on absurd input, the template kind state, insertion that keeps
// the kinds parallel, and the axis along which a row record's positions lie.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/TypedArrays.h"

struct CRasterZeile;

namespace RowPositionen {

// The most positions one row takes. A real row has a few dozen; the bound
// only stops absurd lengths or steps from growing a row without end.
constexpr int kMaxPositionen = 1 << 16;
// The most grid steps or random draws one division makes on one row, for the
// same reason.
constexpr int kMaxSchritte = 1 << 20;

// Kinds of template positions.
constexpr int32_t KindPlain = 0;
constexpr int32_t KindEintritt = 1;  // the stretch after it lies inside a piece
constexpr int32_t KindAustritt = 2;  // the stretch after it lies outside

// +1 when the positions run forward (the last not below the first), else -1.
int Richtung(const CFloatArray& positions);

// The state after passing a position of that kind: entering or leaving a
// piece decides it, a plain position keeps it.
inline int32_t NextState(int32_t state, int32_t kind) {
    return (kind == KindEintritt || kind == KindAustritt) ? kind : state;
}

// The state over the stretch that follows position index (kinds 0..index).
int32_t StateAfter(const CIntArray& kinds, int index);

// Whether a division leaves a stretch of that state alone in template mode
// mode (1: only inside the pieces, 2: only outside). With unknownIsOutside a
// stretch of unknown state (0) counts as outside.
bool SkipStretch(int mode, int32_t state, bool unknownIsOutside);

// Inserts x (and kind, when kinds are kept) at index; false, changing
// nothing, when the row is full or cannot grow.
bool InsertAt(CFloatArray& positions, CIntArray& kinds, int index, double x, int32_t kind);
// Removes the position at index (and its kind).
void RemoveAt(CFloatArray& positions, CIntArray& kinds, int index);

// v.GetLength() and v with its length set to 1 (SetLength), remembered for
// the last vector asked on the thread: the placement of one row asks for its
// direction's length and unit vector several times, each a costly root.
double ZeilenLaenge(const CFloatVect& v);
CFloatVect ZeilenEinheit(const CFloatVect& v);

// x brought into [0, period) by whole periods (period > 0).
double PosMod(double x, double period);

// The axis of a row record, along which its positions lie. Straight rows:
// position d is the point m_Start + m_Unit x d; curved rows measure along
// their curve. The scan row gives the number, the reference point and
// whether the row runs against its scan direction.
struct ZeilenAchse {
    bool m_bKurve = false;
    CFloatVect m_Start;
    CFloatVect m_Unit;  // (0, 0) for a straight row without length
    int32_t m_Nummer = -1;
    bool m_bRueckwaerts = false;
    CFloatVect m_Zeilenpunkt;
    // +1, or -1 when the scan row is read in reverse.
    int Sinn() const { return m_bRueckwaerts ? -1 : 1; }
};
ZeilenAchse AchseVon(const CRasterZeile& row);

}  // namespace RowPositionen
