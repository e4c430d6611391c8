// The block base's hit tests, selection states, handle cursors and the
// choice and drawing of the handle glyphs.

#include <cmath>

#include "model/EingabeView.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/DeviceMapping.h"
#include "model/blocks/HandleGlyphs.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"

namespace {

// Hit radius of a handle in device pixels.
constexpr double kHandleRadius = 5.0;
// The raster operation that paints the brush where the glyph is white and
// keeps the picture where it is black.
constexpr DWORD kRopGlyph = 0x00E20746;
// A corner brush must lie further than this (squared RGB distance) from the
// background to stand out.
constexpr int kColourContrast = 10000;

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Distance of p from the straight line through a and b; through two equal
// points, the distance to that point.
double DistanceToLine(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double px = double(p.x) - a.x;
    const double py = double(p.y) - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        return std::sqrt(px * px + py * py);
    }
    // The cross product is the area spanned by the line and the point; divided by the length it
    // gives the height. For a = (0, 0), b = (10, 0), p = (3, 4) that is 40 / 10 = 4. The sign, and
    // with it the side, is dropped.
    return std::fabs(dx * py - dy * px) / length;
}

double PixelDistance(const CPoint& a, const CPoint& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

int ColourDistance(COLORREF a, COLORREF b) {
    const int dr = int(GetRValue(a)) - GetRValue(b);
    const int dg = int(GetGValue(a)) - GetGValue(b);
    const int db = int(GetBValue(a)) - GetBValue(b);
    return dr * dr + dg * dg + db * db;
}

// The corner brush: the first of blue, red, green that stands out from the
// background; blue when none does.
COLORREF CornerColour(COLORREF background) {
    // On a white background blue is 130050 away and is taken at once; on a blue one its distance
    // is 0, and red at 130050 wins.
    for (COLORREF colour : {kBlue, kRed, kGreen}) {
        if (ColourDistance(background, colour) > kColourContrast) {
            return colour;
        }
    }
    return kBlue;
}

CFloatVect Middle(const CFloatVect& a, const CFloatVect& b) {
    return CFloatVect((double(a.x) + b.x) / 2, (double(a.y) + b.y) / 2);
}

// The edges in the order the handle tests and the drawing visit them.
struct EdgeHandle {
    int code;
    int from;
    int to;
};
// Where edge handles lie closer together than the hit radius, the earlier entry wins. Each from-to
// pair follows the frame round from 0 to 3 and back to 0, and GetHandleGlyph takes the edge's
// direction from it.
constexpr EdgeHandle kEdgeHandles[] = {
    {kHandleEdge01, 0, 1}, {kHandleEdge23, 2, 3}, {kHandleEdge12, 1, 2}, {kHandleEdge30, 3, 0}};

}  // namespace

// Returns 0 for a miss, 1 for the half nearer side 0-3 and 2 for the half nearer side 1-2, the
// exact middle included.
int CBaustein::HitTest(const CFloatVect& point, CNeedleSet needles) const {
    if ((m_bVisible & 1) == 0 || !PassesNeedleFilter(needles)) {
        return 0;
    }
    const CFloatVect* c = m_Frame;
    // Height and width are perpendicular distances between opposite sides, not edge lengths, so
    // the test also holds for rotated and slanted frames. A point is between two parallel lines
    // when it is no further from either than they are from each other: with width 10, a point 12
    // from side 0-3 is outside.
    const double height = DistanceToLine(c[2], c[0], c[1]);
    const double width = DistanceToLine(c[2], c[0], c[3]);
    if (DistanceToLine(point, c[0], c[1]) > height || DistanceToLine(point, c[2], c[3]) > height) {
        return 0;
    }
    const double toSide03 = DistanceToLine(point, c[0], c[3]);
    const double toSide12 = DistanceToLine(point, c[1], c[2]);
    if (toSide03 > width || toSide12 > width) {
        return 0;
    }
    return toSide03 < toSide12 ? 1 : 2;
}

// Distances are measured in device pixels, so a handle is equally easy to hit at each zoom level.
// The order decides overlaps: reference point, corners, edges, then the inside. Without an active
// view there is nothing to convert with, and no handle is found.
int CBaustein::HitTestHandle(const CFloatVect& point) const {
    const CEingabeView* view = GetActiveVuqView();
    if (view == nullptr) {
        return kHandleNone;
    }
    auto toDevice = [view](const CFloatVect& p) {
        // The view converts rectangles, so the point goes in as one without size and its top left
        // corner is read back.
        const CRect device = view->LogicalToClient(CFloatRect(p, p));
        return CPoint(device.left, device.top);
    };
    const CPoint p = toDevice(point);
    if (PixelDistance(p, toDevice(m_RefPoint)) < kHandleRadius) {
        return kHandleRefPoint;
    }
    CPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = toDevice(m_Frame[i]);
        if (PixelDistance(p, corners[i]) < kHandleRadius) {
            // Relies on the four corner codes being consecutive; GetHandleGlyph turns them back
            // into an index the same way.
            return kHandleCorner0 + i;
        }
    }
    for (const EdgeHandle& edge : kEdgeHandles) {
        const CPoint a = corners[edge.from];
        const CPoint b = corners[edge.to];
        // The corner loop has run to its end here, so all four device corners are filled.
        const CPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
        if (PixelDistance(p, middle) < kHandleRadius) {
            return edge.code;
        }
    }
    // Either half reported by HitTest counts as inside.
    return HitTest(point, CNeedleSet(-1)) != 0 ? kHandleInside : kHandleNone;
}

// Mode -1 steps from no selection to sizing and then switches between sizing and rotating; it does
// not lead back to no selection and leaves other states alone. Mode -2 forces sizing, and other
// values are taken as the new state. The state before the call is returned.
int CBaustein::CycleSelection(int mode) {
    const int previous = m_nSelection;
    if (mode == -1) {
        if (m_nSelection == kAuswahlKeine) {
            m_nSelection = kAuswahlGroesse;
        } else if (m_nSelection == kAuswahlGroesse) {
            m_nSelection = kAuswahlDrehen;
        } else if (m_nSelection == kAuswahlDrehen) {
            m_nSelection = kAuswahlGroesse;
        }
    } else if (mode == -2) {
        m_nSelection = kAuswahlGroesse;
    } else {
        m_nSelection = mode;
    }
    // Groups on a help line and circles cannot be rotated.
    if (m_nSelection == kAuswahlDrehen && (GetTyp() == kTypGruppeAufLinie || IsCircle())) {
        // Stepping such a block with -1 therefore keeps it in sizing.
        m_nSelection = kAuswahlGroesse;
    }
    return previous;
}

UINT CBaustein::GetHandleCursor(int code) const {
    // The code carries mode bits beside the handle; they must be masked off before comparing,
    // while the Ctrl bit is read from the full code.
    const int handle = code & ~kHandleModeMask;
    const UINT inside = (code & kHandleCtrl) != 0 ? kCursorKopieren : kCursorVerschieben;
    switch (m_nSelection) {
    case kAuswahlGroesse:
    case 3:
        return handle == kHandleInside ? inside : kCursorGriff;
    case kAuswahlDrehen:
        if (handle == kHandleInside) {
            return inside;
        }
        // The range test needs the corner and edge codes to lie together, from kHandleCorner0 up
        // to kHandleEdge30.
        if (handle >= kHandleCorner0 && handle <= kHandleEdge30) {
            return kCursorDrehen;
        }
        return handle == kHandleRefPoint ? kCursorGriff : kCursorPfeil;
    default:
        return kCursorPfeil;
    }
}

// The point returned is the glyph's top left position in the handle bitmap, which DrawHandle
// passes to BitBlt as the source. The columns depend on the frame's directions, so the glyphs turn
// with the block.
CPoint CBaustein::GetHandleGlyph(int code) const {
    const bool fixed = GetTyp() == kTypGruppeAufLinie || IsCircle();
    const bool rotating = m_nSelection == kAuswahlDrehen;
    if (code >= kHandleCorner0 && code < kHandleCorner0 + 4) {
        const int i = code - kHandleCorner0;
        // Adding 3 instead of subtracting 1 keeps the index from going negative: corner 0 has
        // corner 3 before it.
        const CFloatVect toPrevious = m_Frame[(i + 3) % 4] - m_Frame[i];
        if (!rotating) {
            return CPoint(fixed ? kGlyphColumnFixed : SizeGlyphColumn(toPrevious.GetAngle()),
                          kGlyphRowSize);
        }
        const CFloatVect toNext = m_Frame[(i + 1) % 4] - m_Frame[i];
        return CPoint(RotateGlyphColumn(BisectorAngle(toPrevious, toNext)), kGlyphRowRotate);
    }
    for (const EdgeHandle& edge : kEdgeHandles) {
        if (edge.code == code) {
            const double angle = (m_Frame[edge.to] - m_Frame[edge.from]).GetAngle();
            if (!rotating) {
                return CPoint(fixed ? kGlyphColumnFixed : SizeGlyphColumn(angle), kGlyphRowSize);
            }
            return CPoint(SlantGlyphColumn(angle), kGlyphRowSlant);
        }
    }
    // Reached by the reference point's code and by others that are neither corner nor edge.
    return CPoint(kGlyphColumnRefPoint, kGlyphRowSize);
}

// The frame outline comes first so that the handles cover it. The reference point comes last and
// lies on top, matching HitTestHandle, which tests it first.
void CBaustein::DrawHandles(CDC* dc) const {
    if (dc == nullptr || m_nSelection == kAuswahlKeine) {
        return;
    }
    CTransformFrame frame;
    GetFrame(frame, 0);
    frame.Draw(dc, kFrameNoRefMarker);
    const COLORREF corner = CornerColour(dc->GetBkColor());
    for (int i = 0; i < 4; ++i) {
        DrawHandle(*dc, m_Frame[i], GetHandleGlyph(kHandleCorner0 + i), corner);
    }
    for (const EdgeHandle& edge : kEdgeHandles) {
        DrawHandle(*dc, Middle(m_Frame[edge.from], m_Frame[edge.to]), GetHandleGlyph(edge.code),
                   kBlue);
    }
    DrawHandle(*dc, m_RefPoint, GetHandleGlyph(kHandleRefPoint), kRed);
}

void CBaustein::DrawHandle(CDC& dc, const CFloatVect& position, const CPoint& glyph,
                           COLORREF colour) const {
    if (m_pHandleBitmap == nullptr) {
        return;
    }
    // Must be computed before the mapping mode changes below, as it depends on the mapping still
    // set in dc.
    const CPoint device = LogicalToDeviceFloat(dc, position);
    const int saved = dc.SaveDC();
    // In MM_TEXT with both origins at zero one unit is one pixel, so the glyph keeps its size at
    // each zoom level.
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
    CBrush brush(colour);
    dc.SelectObject(&brush);
    CDC glyphs;
    glyphs.CreateCompatibleDC(&dc);
    CBitmap* oldBitmap = glyphs.SelectObject(m_pHandleBitmap);
    // Half a cell is taken off on both axes so that the glyph is centred on the position.
    const int half = kGlyphCell / 2;
    dc.BitBlt(device.x - half, device.y - half, kGlyphCell, kGlyphCell, &glyphs, glyph.x, glyph.y,
              kRopGlyph);
    // A bitmap can be selected into only one memory DC at a time, so the shared handle bitmap is
    // released before glyphs goes away.
    glyphs.SelectObject(oldBitmap);
    // Brings back the mapping and also deselects the brush, which must happen before the local
    // brush object is destroyed.
    dc.RestoreDC(saved);
}
