/*
 * Turns a direction into a column of the handle bitmap: the angle is wrapped into the range in
 * which the glyphs repeat, then looked up in a rising table of bounds.
 */
#include "model/blocks/HandleGlyphs.h"

#include "geometry/GeoMath.h"

namespace {

// Picks the column of the first bound the angle lies below; the last column
// when it lies above them all.
template <size_t N>
int ColumnByBounds(double angle, const double (&bounds)[N], const int (&columns)[N + 1]) {
    // The bounds must rise, since the first match wins; an angle equal to a bound belongs to the
    // next column.
    for (size_t i = 0; i < N; ++i) {
        if (angle < bounds[i]) {
            return columns[i];
        }
    }
    return columns[N];
}

}  // namespace

int SizeGlyphColumn(double angle) {
    static const double bounds[] = {11, 34, 56, 79};
    // An angle of 45 passes 11 and 34, lies below 56 and gives 20. From 79 on the first column
    // returns.
    static const int columns[] = {0, 10, 20, 30, 0};
    return ColumnByBounds(WrapIntoRange(angle, 0.0, 90.0), bounds, columns);
}

int RotateGlyphColumn(double angle) {
    static const double bounds[] = {22, 67, 112, 157, 202, 247, 292, 337};
    // The circle closes at column 30: 10 and 350 degrees both give it.
    static const int columns[] = {30, 40, 50, 60, 70, 0, 10, 20, 30};
    return ColumnByBounds(WrapIntoRange(angle, 0.0, 360.0), bounds, columns);
}

int SlantGlyphColumn(double angle) {
    static const double bounds[] = {11, 34, 56, 79, 101, 124, 146, 169};
    static const int columns[] = {0, 10, 20, 30, 40, 50, 60, 70, 0};
    return ColumnByBounds(WrapIntoRange(angle, 0.0, 180.0), bounds, columns);
}

double BisectorAngle(const CFloatVect& toPrevious, const CFloatVect& toNext) {
    // Unit lengths keep a long edge from pulling the bisector: edges (10, 0) and (0, 1) give 45
    // degrees, not about 6.
    return (Einheit(toPrevious) + Einheit(toNext)).GetAngle();
}
