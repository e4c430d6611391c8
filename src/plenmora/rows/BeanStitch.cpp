#include "plenmora/rows/BeanStitch.h"

#include "geometry/SFloatVectArray.h"

namespace {

// The first pass crosses the middle of the stitch by this fraction, so that
// its two points do not fall onto those of the next pass.
constexpr double kErsterUeberstand = 0.05;

void Append(CSFloatVectArray& output, const CFloatVect& point) {
    output.Add(CSFloatVect(point, 0));
}

}  // namespace

CFloatVect PunktAufStrecke(const CFloatVect& a, const CFloatVect& b, double x) {
    if (x <= 0.0) {
        return a;
    }
    if (x >= 1.0) {
        return b;
    }
    return a + (b - a) * x;
}

CFloatVect PunktNebenStrecke(const CFloatVect& a, const CFloatVect& b, double x, double y) {
    CFloatVect normal = (b - a).GetNormal();
    normal.SetLength(1.0);
    return PunktAufStrecke(a, b, x) + normal * y;
}

void AddBohnenstich(CSFloatVectArray& output, const CFloatVect& a, const CFloatVect& b,
                    int32_t count, int32_t width) {
    if (count == 1) {
        Append(output, b);
        return;
    }
    if (count <= 3) {
        Append(output, PunktAufStrecke(a, b, 0.9));
        Append(output, a);
        Append(output, b);
        return;
    }

    // Passes swing out from the middle, two points per pass, each pass
    // farther out than the one before.
    const int32_t passes = (width == 0) ? (count | 1) - 2 : (count / 2) | 1;
    const double step = 0.5 / passes;
    double overshoot = kErsterUeberstand;
    int32_t i = 1;
    if (width == 0) {
        for (; i < passes; i += 2) {
            Append(output, PunktAufStrecke(a, b, 0.5 + i * step + overshoot));
            Append(output, PunktAufStrecke(a, b, 0.5 - overshoot - i * step));
            overshoot = 0.0;
        }
        Append(output, PunktAufStrecke(a, b, 0.5 + (i - 1) * step));
        Append(output, a);
    } else {
        // Each pass goes out on both sides, the offset narrowing towards the
        // outer passes.
        const int32_t half = width / 2;
        const double narrowing = half / (passes * 0.5);
        double offset = half;
        for (; i < passes; i += 2) {
            const double x1 = 0.5 + i * step + overshoot;
            const double x2 = 0.5 - overshoot - i * step;
            Append(output, PunktNebenStrecke(a, b, x1, offset));
            Append(output, PunktNebenStrecke(a, b, x2, offset));
            Append(output, PunktNebenStrecke(a, b, x1, -offset));
            Append(output, PunktNebenStrecke(a, b, x2, -offset));
            overshoot = 0.0;
            offset -= narrowing;
        }
        if ((count & 2) != 0) {
            Append(output, PunktAufStrecke(a, b, 0.5 + (i - 1) * step));
            Append(output, a);
        }
    }
    Append(output, b);
}
