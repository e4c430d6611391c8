#pragma once
// The exports that compute a plain fill area (outer contour with holes,
// secondary contours and islands; straight, along stitch-direction lines,
// template or macro fill), and the worker they share with the colour
// gradient.

#include "plenmora_export.h"

#include "plenmora/parameters/OutlineParameter.h"

class CRasterlinienAbschnListe;
class CSFloatVectArray;
class CSFloatVectArrayList;
struct Outlinestruct;
struct VerlaufsBandRecord;

// Loads a fill record into its parameter object. The exports load through
// this pointer, which holds the standard loader (COutlineParameter::
// LoadOutline).
using OutlineLoader = void (*)(COutlineParameter& parameter, Outlinestruct& record);
extern OutlineLoader g_pOutlineLoader;

// The common worker: loads record through g_pOutlineLoader and runs
// COutlineParameter::Berechnen with out, the low 16 bits of flags and the
// hook, its context and the band record (the colour gradient's; null for a
// plain fill), then copies error contour, error point and status into the
// record. 1 with out holding the stitches; 0 with out untouched, when the
// calculation fails (its status in the record) or an exception ends it (0,
// 0, StatusLadeFehler). The calculation edits the record's contours and
// direction lines and empties its macro curve: repeat runs need copies.
int OutlineBerechnenIntern(Outlinestruct& record, CSFloatVectArray& out, int flags,
                           void* hookContext, COutlineParameter::FuellBlockHook hook,
                           const VerlaufsBandRecord* band);

// The stitches of the fill record into out (OutlineBerechnenIntern without
// hook and band). flags: bit 0 macro fill, bit 1 template fill.
PLENMORA_API int OutlineBerechnen(Outlinestruct& record, CSFloatVectArray& out, int flags);
// As OutlineBerechnen, but the stitches are dropped: rows gets one new array
// per placed row with that row's stitch points (kind 2), owned by the
// caller.
PLENMORA_API int OutlineRasterlinienBerechnen(Outlinestruct& record, CSFloatVectArrayList& rows,
                                              int flags);
// As OutlineBerechnen, but the stitches are dropped: sections gets one
// section record per placed row, its contour positions in the direction the
// caller's contours run. Every contour point is kept.
PLENMORA_API int OutlineRasterlinienBerechnen(Outlinestruct& record,
                                              CRasterlinienAbschnListe& sections, int flags);
