// Running stitches along the contour curves of a fill.

#include "fuellen/parameters/FlaechenParameter.h"

// Until the contour run is built a travel along a contour places no stitches.
void CFlaechenParameter::AddKonturStiche(CSpline* /*curve*/, int16_t /*fromSegment*/,
                                         int16_t /*toSegment*/, double /*fromT*/, double /*toT*/,
                                         int16_t /*direction*/, int16_t /*maxLength*/,
                                         int16_t /*minLength*/, int16_t /*zigzagWidth*/,
                                         CSFloatVectArray* /*output*/,
                                         const CSplinePos* /*travelStart*/) {}
