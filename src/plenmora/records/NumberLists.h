#pragma once
// The text form in which "Quillet" stores lists of numbers (the fringe
// sequence, the gradient sequence, the extended edge sequences): the numbers
// with two decimals, separated by commas, no blanks ("1.00,2.50,3.00").

#include "geometry/DoubleArray.h"
#include "platform/core/String.h"

// Empties the array, then appends the number of every comma-separated piece
// of the text that is not empty. A piece is read as the C library's atof
// reads it in the "C" locale: leading white space, then as much of a number
// as there is; a piece without one gives 0.0. White space around the whole
// text is ignored.
void ParseDoubleList(const CString& text, CDoubleArray& array);

// The numbers of the array as "%.2f", separated by commas; an empty array
// gives an empty text. The decimal point is always '.', whatever the locale.
void FormatDoubleList(const CDoubleArray& array, CString& text);
