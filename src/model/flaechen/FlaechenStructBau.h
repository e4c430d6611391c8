#pragma once
// How the fill objects fill the call records of the stitch calculation: the
// head every fill record shares, the satin's record, and the ramp profile
// read just before.

class CFlaechenObject;
class CSegmentObject;
struct FlaechenStruct;
struct SegmentStruct;

// The head from the fill: start and end, the shortest stitch, the result
// fields 0, every parameter, the fringe numbers, copies of the macro and
// template shapes and of the division lines with at least two points.
void BuildFlaechenStruct(const CFlaechenObject& fill, FlaechenStruct& head);
// The head, then the satin's rails, centre line, per-index values, angle,
// width and the branch flag of the calculation.
void BuildSegmentStruct(const CSegmentObject& satin, SegmentStruct& record, int teilFlag);

// The five values of the fill's ramp profile: "Einstellungen" key "Rampe"
// and the profile's digit, five whole numbers (a missing one reads 0);
// without a ramp all five are 0.
void LeseRampenWerte(CFlaechenObject& fill);
