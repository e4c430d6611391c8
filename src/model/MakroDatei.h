#pragma once
// The reader and the writer of macro files: a small stitch pattern in a file of the macro
// folder, normalised to its base line (first stitch at the origin, last at
// (1, 0)), with the corners of its bounding box and its base length.

#include "geometry/FloatVect.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CSFloatVectArray;

// The macro of that name from the macro folder into stitches, its box
// corners into p1 and p2: the base length (0.1 mm), or 0.0 when nothing was
// loaded (empty name or folder, a name that is not plain, a missing,
// damaged or short file, a length that is not finite or not above 0).
// stitches is emptied first in every case; p1 and p2 are written only on
// success. A flat macro gets a height of one design unit; a sequin stitch
// without a parameter gets parameter 7.
double LoadMakroDatei(const CString& name, CSFloatVectArray* stitches, CFloatVect* p1,
                      CFloatVect* p2);

// Writes the macro under that name into the macro folder, replacing a file
// of that name whole (a failed write leaves the old macro as it was). FALSE
// when the macro folder is empty. A name that is not plain, and every error
// of creating or writing the file, raise CFileException for the caller to
// report.
BOOL SaveMakroDatei(const CString& name, const CSFloatVectArray& stitches, CFloatVect p1,
                    CFloatVect p2, double length);
