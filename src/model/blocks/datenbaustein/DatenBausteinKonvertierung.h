#pragma once
// The tables that the conversion of stitch data into design objects reads
// the records by.

#include <cstdint>

// Object names by the object number of the records.
constexpr int kObjektNamenAnzahl = 24;

// The point-form bits of a contour point-form code of the records: 1 a
// curve, 2 a curve on a closed contour, every other code a straight point.
uint16_t MapPointForm(uint16_t code);
// The name of an object number; an empty text for a number outside the
// table (the number comes from the records).
const char* GetObjektName(int number);
