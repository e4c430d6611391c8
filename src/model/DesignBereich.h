#pragma once
// The coordinate range of a design. A stitch object whose points lie outside
// it is damage: the moves between such points overflow the integer
// rectangles of the views and the stitch records of the design file, so
// readers refuse the record instead of keeping what could never be saved.

#include "geometry/FloatVect.h"

class CArchive;
class CSFloatVectArray;
class CSFloatVectArrayList;

// The largest coordinate a design may hold (0.1 mm, 1 km): far beyond any
// frame, and the sum of two such values stays far inside a 32-bit integer.
constexpr double kMaxDesignKoordinate = 10000000.0;

// Finite and at most kMaxDesignKoordinate from 0.
bool IsDesignKoordinate(double wert);
bool IsDesignPunkt(const CFloatVect& punkt);
// Every point of the list, of every list.
bool IsDesignLinie(const CSFloatVectArray& linie);
bool IsDesignLinien(const CSFloatVectArrayList& linien);

// For readers: raises CArchiveException(badSchema) when `inBereich` is false.
void PruefeDesignBereich(bool inBereich);
