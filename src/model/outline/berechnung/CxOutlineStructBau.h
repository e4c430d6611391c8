#pragma once
// How the complex fill fills the call record of its structured calculation
// (stitch-direction curves or cut lines): the fill is cleaned first (near
// points, empty contours, curves that left their contour), then the head and
// one contour record per boundary contour with its stitch-direction
// sections; a contour without curves gets them from the automatic punching.

class COutlineObject;
class CLagenKurve;
struct CxOutlineStruct;

// The first negative code of a contour stays in the record's status; a
// positive one gives way to a later contour's code.
void BuildCxOutlineStruct(COutlineObject& fill, CxOutlineStruct& record, int flags);
// The record of boundary contour i (0 outer, i secondary i); true when it is
// complete. code, errorContour and errorPoint report a missing curve list
// (1) or the automatic punching's error.
bool CalcStichlagen(COutlineObject& fill, CLagenKurve& element, int contour, int flags, int value,
                    int& code, int& errorContour, int& errorPoint);
