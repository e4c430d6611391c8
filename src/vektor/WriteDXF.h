#pragma once
// The help lines of a design written as an ASCII DXF file: one POLYLINE
// per help line, sampled along its curve, in design units (0.1 mm) as they
// are. Groups contribute their leaves in child order; other blocks nothing.
// The file is written beside the target and moved into place complete: a
// failed write shows 33101 and leaves an earlier file as it was.

#include <string>

#include "platform/core/String.h"

class CObList;

void WriteDXF(CObList* blocks, const CString& path);

// The sampling step along a curved segment of the length.
double DxfSchritt(double laenge);

// The file's text (lines ending in CR LF), as WriteDXF stores it.
std::string DxfText(CObList* blocks);
