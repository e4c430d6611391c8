#pragma once
// What several tools ask of a design view beyond the tool base: the tool
// timer, the centring of the view on a point, the parameter bar at the
// cursor and the needle filter of the block walk. A design view that is a
// tool view (CWerkzeugView) answers through it; the program's design views
// through their view class.

#include "geometry/FloatVect.h"
#include "model/NeedleSet.h"
#include "platform/core/Types.h"

class CBaustein;
class CView;

// Starts the view's tool timer anew (id and interval the same number).
void StarteWerkzeugTimer(CView* view, UINT intervall);
void StoppeWerkzeugTimer(CView* view);
// Automatic scrolling at the point (design units) during a drag; TRUE when
// it runs.
BOOL WerkzeugAutoScroll(CView* view, const CFloatVect& punkt);
// The point (design units) comes to the middle of the client area.
void ZentriereAnsichtAuf(CView* view, const CFloatVect& punkt);
// Whether the block is shown and sews with a needle of the filter.
bool BausteinPasstFilter(const CBaustein* block, const CNeedleSet& filter);

// The main frame's parameter bar of a tool at a screen point; the program
// installs the frame's switch.
using ParaBarAmPunkt = void (*)(int werkzeug, int x, int y);
void SetParaBarAmPunkt(ParaBarAmPunkt melder);
// The design point converted to the screen; nothing without the switch.
void ZeigeParaBarAm(CView* view, const CFloatVect& punkt, int werkzeug);
