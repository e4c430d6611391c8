/*
 * Treats the k-th ends of the fill rows as one polyline and turns a profile position into a point
 * on the rows. The three functions add up the same steps, so a length from GetRandPfadLaenge can
 * be used as x in the other two. No state is kept, and a returned row still belongs to the
 * caller's list.
 */
#include "model/outline/berechnung/OutlineVerstich.h"

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"

namespace {

CFloatVect Ende(const CSFloatVectArray& reihe, int k) {
    return CFloatVect(reihe.GetAt(k));
}

}  // namespace

double GetRandPfadLaenge(const CSFloatVectArrayList& rows, int k) {
    double laenge = 0.0;
    for (int i = 1; i < rows.GetCount(); ++i) {
        laenge += (Ende(*rows.GetAt(i), k) - Ende(*rows.GetAt(i - 1), k)).GetLength();
    }
    return laenge;
}

const CSFloatVectArray* FindeReiheBeiLaenge(const CSFloatVectArrayList& rows, int k, float x) {
    const int n = int(rows.GetCount());
    if (n == 0) {
        return nullptr;
    }
    double s = 0.0;
    for (int i = 1; i < n; ++i) {
        s += (Ende(*rows.GetAt(i), k) - Ende(*rows.GetAt(i - 1), k)).GetLength();
        if (s >= x) {
            return rows.GetAt(i - 1);
        }
    }
    return rows.GetAt(n - 1);
}

void GetProfilPunkt(CFloatVect& result, const CSFloatVectArrayList& rows, int k, float x, float y,
                    float minFrac, float maxFrac) {
    const int n = int(rows.GetCount());
    if (n == 0) {
        return;
    }
    const CSFloatVectArray& letzte = *rows.GetAt(n - 1);
    // The last row is the preset, used for a single row or an x beyond the path's end.
    CFloatVect p = Ende(letzte, k);
    CFloatVect q = Ende(letzte, 1 - k);
    double s = 0.0;
    for (int i = 1; i < n; ++i) {
        const CSFloatVectArray& a = *rows.GetAt(i - 1);
        const CSFloatVectArray& b = *rows.GetAt(i);
        const double d = (Ende(b, k) - Ende(a, k)).GetLength();
        s += d;
        if (s >= x) {
            // t is the weight of the earlier row: with steps of 10 and x = 14, s is 20 and t is
            // 0.6. Rows sharing a border point (d = 0) would otherwise divide by zero. A negative
            // x gives t above 1, which extends the path before the first row.
            const float t = d == 0.0 ? 0.0f : float((s - x) / d);
            p = Ende(a, k) * t + Ende(b, k) * (1.0f - t);
            q = Ende(a, 1 - k) * t + Ende(b, 1 - k) * (1.0f - t);
            break;
        }
    }
    CFloatVect v = q - p;
    const double h = v.GetLength();
    if (y < minFrac * h) {
        y = float(minFrac * h);
    }
    if (y > maxFrac * h) {
        y = float(maxFrac * h);
    }
    // For a row of no length v is already zero, and the result is the border point.
    if (h > 0.0) {
        v = v * float(y / h);
    }
    result = p + v;
}
