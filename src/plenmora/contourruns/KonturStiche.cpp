// Running stitches along a curve between two places: the contour run that
// every travel of the area fills ends in.

#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/running/RunningPositions.h"

void CFlaechenParameter::AddKonturStiche(CSpline* curve, int16_t fromSegment, int16_t toSegment,
                                         double fromT, double toT, int16_t direction,
                                         int16_t maxLength, int16_t minLength, int16_t zigzagWidth,
                                         CSFloatVectArray* output,
                                         const CSplinePos* /*travelStart*/) {
    // The running placement's walker spaces the stitches, so that a contour
    // run looks like a running line of the same lengths.
    CSPArray positions;
    SammleKurvenStueck(curve, maxLength, minLength, positions, fromSegment, toSegment, fromT, toT,
                       direction, 0);
    // A zigzag run swings to alternate sides, starting on the left of the
    // curve's own direction whichever way it is walked. The tangent is not
    // made unit: on curves parameterised by length it nearly is.
    double side = 1.0;
    for (int i = 0; i < positions.GetSize(); ++i) {
        const CSplinePos& pos = positions.ElementAt(i);
        CFloatVect p = curve->GetPointAtPos(pos);
        if (zigzagWidth != 0) {
            p = p + curve->GetTangentAtPos(pos).GetNormal() * (zigzagWidth * side);
            side = -side;
        }
        if (output != nullptr) {
            output->Add(CSFloatVect(p, 0));
        } else {
            AddStich(p, 0, false);
        }
    }
}

void CFlaechenParameter::AddKonturSticheZwischenLaengen(CSpline* curve, double fromLength,
                                                        double toLength, int16_t direction,
                                                        int16_t maxLength, int16_t minLength,
                                                        int16_t zigzagWidth,
                                                        CSFloatVectArray* output,
                                                        const CSplinePos* travelStart) {
    if (curve == nullptr) {
        return;
    }
    const CSplinePos from = curve->GetPos(fromLength);
    const CSplinePos to = curve->GetPos(toLength);
    AddKonturStiche(curve, from.segment, to.segment, from.t, to.t, direction, maxLength, minLength,
                    zigzagWidth, output, travelStart);
}
