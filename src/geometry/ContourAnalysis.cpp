#include "geometry/ContourAnalysis.h"

void SetPointKinds(CSFloatVectArray& points, WORD bits, WORD mask) {
    const int n = points.GetSize();
    for (int i = 0; i < n; ++i) {
        CSFloatVect& p = points.ElementAt(i);
        p.kind = WORD(bits | (p.kind & ~mask));
    }
}
