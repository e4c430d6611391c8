#pragma once
// The readers of vector files that the help-line editor imports as drawing
// lines (DXF, metafiles, EPS/Illustrator). Each loads a path and hands out a
// new group of help lines, or null when it produced nothing. The program
// registers its readers when it starts; without one a format imports nothing.

#include "platform/core/String.h"

class CBaustein;
class CEdit_View;

enum VektorFormat : int {
    kVektorDxf = 0,
    kVektorMetafile = 1,
    kVektorIllustrator = 2,
};

class CVektorLeser {
public:
    virtual ~CVektorLeser() = default;
    // A new block the caller owns, or null.
    virtual CBaustein* Lese(const CString& path, CEdit_View* view) = 0;
};

// Not owned; null unregisters.
void SetVektorLeser(VektorFormat format, CVektorLeser* leser);
CVektorLeser* GetVektorLeser(VektorFormat format);
