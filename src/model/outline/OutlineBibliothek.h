#pragma once
// The stitch library's fill exports as the complex fill calls them. The
// exports' own headers bring the library's fill enumerations, whose names
// the model uses for its own; this header keeps them apart.

class CRasterlinienAbschnListe;
class CSFloatVectArray;
struct CxOutlineStruct;
struct Outlinestruct;
struct RASTERLINIEN_START_ENDE;

// OutlineBerechnen of the stitch library.
int BerechneOutline(Outlinestruct& record, CSFloatVectArray& out, int flags);
// OutlineRasterlinienBerechnen of the stitch library: the fill's raster
// sections (the caller deletes them).
int BerechneRasterlinien(Outlinestruct& record, CRasterlinienAbschnListe& sections, int flags);

// CxOutlineBerechnen of the stitch library: the structured fill of a struct
// with stitch-direction curves, the raster lines at its start and end into
// rse (when given), at most maxRows per list. Non-zero on success; the
// struct's status, error contour and error point tell why not.
int BerechneCxOutline(CxOutlineStruct& record, int flags, CSFloatVectArray& out,
                      RASTERLINIEN_START_ENDE* rse, unsigned char maxRows);

// The structured fill's library call goes through one replaceable entry,
// the library's CxOutlineBerechnen, so that tests can stand in for it.
// SetCxOutlineBerechnung returns the entry it replaces; nullptr restores the
// library's.
using CxOutlineBerechnung = int (*)(CxOutlineStruct& record, int flags, CSFloatVectArray& out,
                                    RASTERLINIEN_START_ENDE* rse, unsigned char maxRows);
CxOutlineBerechnung SetCxOutlineBerechnung(CxOutlineBerechnung berechnung);
