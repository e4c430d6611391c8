/*
 * Converts a contour between its stored form, which repeats point 0 at the end, and a ring of
 * distinct points that can be edited without minding the seam. Schreibe undoes what Lies strips.
 */
#include "model/outline/schnitte/KonturRing.h"

#include <algorithm>

#include "model/outline/schnitte/SchnittMarken.h"

namespace konturring {

CSpline Kurve(const CSFloatVectArray& kontur) {
    CSpline spline;
    spline.Create(kontur, CSpline::OptionClosed, -1, -1);
    return spline;
}

int Umlauf(int i, int n) {
    // The second remainder brings negative indices back into range: i = -1 with n = 4 gives (-1 +
    // 4) % 4 = 3.
    return n > 0 ? ((i % n) + n) % n : 0;
}

std::vector<CSFloatVect> Lies(const CSFloatVectArray& kontur) {
    std::vector<CSFloatVect> ring;
    const int n = kontur.IsFirstEqualLast() ? kontur.GetSize() - 1 : kontur.GetSize();
    ring.reserve(size_t(std::max(n, 0)) + 8);
    for (int i = 0; i < n; ++i) {
        ring.push_back(kontur.GetAt(i));
    }
    if (n > 0 && n < kontur.GetSize()) {
        ring[0].kind = uint16_t(ring[0].kind | (kontur.GetAt(n).kind & SchnittMarke::Kante));
    }
    return ring;
}

void Schreibe(CSFloatVectArray& kontur, const std::vector<CSFloatVect>& ring) {
    kontur.RemoveAll();
    for (const CSFloatVect& p : ring) {
        kontur.Add(p);
    }
    if (!ring.empty()) {
        kontur.Add(ring.front());
    }
    kontur.SetClosed(true);
}

}  // namespace konturring
