#pragma once
// The state behind a CDC, shared by the files that implement its topics.

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjectData.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Raster.h"

#include <QRegion>
#include <optional>
#include <vector>

// Everything SaveDC saves.
struct DcState {
    Mapping mapping;
    std::shared_ptr<PenData> pen;
    std::shared_ptr<BrushData> brush;
    std::shared_ptr<BitmapData> bitmap;  // memory contexts only
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    std::shared_ptr<FontData> font;
    std::shared_ptr<PaletteData> palette;  // nullptr: the default palette
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT position{0, 0};         // logical
    std::optional<QRegion> clip;  // device pixels; none: the whole image
};

// How the selected pen draws under the current mapping.
struct PenGeometry {
    bool visible = false;
    bool thin = true;    // one pixel, by the line rule of ThinLine
    double width = 1.0;  // device pixels, for wide pens
    UINT endCap = PS_ENDCAP_ROUND;
    UINT join = PS_JOIN_ROUND;
    std::vector<int> runs;  // on/off pattern: pixels (thin) or multiples of the width (wide)
};

// A figure being recorded between BeginPath and EndPath: closed and open
// contours in device pixels.
struct PathFigure {
    std::vector<QPoint> points;
    bool closed = false;
};
struct PathRecord {
    bool open = false;  // between BeginPath and EndPath
    std::vector<PathFigure> figures;
};

struct CDC::Impl {
    DcState state;
    std::vector<DcState> saved;
    bool memory = false;
    bool information = false;  // the screen context: no image, only answers
    QImage* external = nullptr;
    PathRecord path;

    // Device coordinates are kept within +-2^27, as the drawing arithmetic
    // needs.
    static constexpr LONG kDeviceLimit = LONG(1) << 27;

    QImage* Surface() const;
    // Whether the surface's first row is the bottom row of the picture.
    bool SurfaceBottomUp() const;
    // The plain RGB of a colour: palette-index colours through the palette
    // selected into the context, else through the colour table.
    COLORREF Resolve(COLORREF color) const;
    QRect SurfaceRect() const;
    // The clip region within the image.
    QRegion EffectiveClip() const;
    POINT ToDevice(POINT logical) const;
    POINT ToDevice(int x, int y) const { return ToDevice(POINT{x, y}); }
    // The device pixels [left, right) x [top, bottom) between two logical
    // corners, normalised.
    QRect DeviceRect(int x1, int y1, int x2, int y2) const;
    PenGeometry Pen() const;
    gdi::PaintSource Source() const;
    // Gives the bitmap to this context (and takes it from the one before).
    void TakeBitmap(const std::shared_ptr<BitmapData>& bitmap);
    void ReleaseBitmap();
};

// The region kind of a region.
int RegionKind(const QRegion& region);

namespace gdi {
// Draws an open line through device points with the selected pen.
void PaintPolyline(const CDC::Impl& impl, const std::vector<QPoint>& points);
// Fills closed contours (device points) together under the polygon fill
// mode with the brush and outlines each with the pen, as Polygon does.
void PaintFigure(const CDC::Impl& impl, const std::vector<std::vector<QPoint>>& contours, bool fill,
                 bool outline);
// Continues the open figure of the path being recorded with the points
// after the first (a figure starting at the first when none is open).
void PathLineTo(CDC::Impl& impl, const std::vector<QPoint>& points);
}  // namespace gdi
