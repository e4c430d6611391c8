#pragma once
// The data block: a building block that holds design objects in stitch
// order. So far it carries what the objects' calculation needs of it: the
// block interface of the calculation and the shape of a tie-off.

#include "geometry/FloatVect.h"
#include "model/blocks/BerechnungsBaustein.h"

class CSFloatVectArray;

class CDatenBaustein : public IBerechnungsBaustein {
public:
    // The points of a tie-off relative to the end point it secures, all with
    // flag word 0, beginning with (0, 0). a is the reversed run before the
    // last one, b the last straight run up to the end point and c its short
    // part (the first partial sum from the end that reaches 10 units). A
    // clear turn between the runs, or runs that differ much, give a plain
    // back-and-forth along c; otherwise a small zigzag back along b.
    static void BuildTieOffStitches(CSFloatVectArray& out, CFloatVect a, CFloatVect b,
                                    CFloatVect c);
};
