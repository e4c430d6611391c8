#pragma once
// The stitch library's plain-fill export as the complex fill calls it. The
// export's own header brings the library's fill enumerations, whose names
// the model uses for its own; this header keeps them apart.

class CRasterlinienAbschnListe;
class CSFloatVectArray;
struct Outlinestruct;

// OutlineBerechnen of the stitch library.
int BerechneOutline(Outlinestruct& record, CSFloatVectArray& out, int flags);
// OutlineRasterlinienBerechnen of the stitch library: the fill's raster
// sections (the caller deletes them).
int BerechneRasterlinien(Outlinestruct& record, CRasterlinienAbschnListe& sections, int flags);
