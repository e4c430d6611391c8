#pragma once
// Playing an enhanced metafile into a device context.
//
// The picture's frame (0.01 mm, turned into pixels of its reference device
// and rounded to whole pixels) is mapped onto the target rectangle; the
// picture's own mapping records are composed with that and with the
// context's mapping, so that a picture played into the rectangle of its own
// pixel frame on an MM_TEXT context draws exactly what its drawing calls drew.
//
// Drawn: mapping mode, window and viewport origins, extents and their
// scaling; SaveDC and RestoreDC (relative levels); pens (plain and
// extended), solid, null and hatched brushes, fonts, palettes and stock
// objects; text and background colours, background mode, raster operation,
// fill mode, text alignment; MoveTo, LineTo, polylines, polygons,
// poly-polylines, poly-polygons, Beziers (32- and 16-bit forms), rectangles,
// ellipses, rounded rectangles, arcs, ArcTo, chords, pies, SetPixel; paths;
// clip rectangles and removing the clip region; EMR_EXTTEXTOUTA and
// EMR_EXTTEXTOUTW; EMR_STRETCHDIBITS, EMR_BITBLT and EMR_STRETCHBLT.
//
// Skipped (no call of the drawing layer, or nothing the system's pictures
// need): world transforms, brush origin, mapper flags, stretch mode, colour
// adjustment, arc direction, miter limit, meta and clip regions given as
// region data, offsetting the clip region, clipping to a path, flattening
// and widening paths, AngleArc, PolyDraw, flood fills, region fills, pattern
// and monochrome brushes, MaskBlt, PlgBlt, SetDIBitsToDevice, PolyTextOut,
// comments and every record kind not named above.
//
// Outside input sets no limit here: saved states, path points and bitmaps
// are capped, and a record beyond a cap ends playing with FALSE and
// ERROR_NOT_ENOUGH_MEMORY. A pen wider than kMaxPenPixels device pixels
// draws that wide, and text taller than kMaxTextPixels is left out, so
// that a picture cannot make the drawing layer stroke or render without
// end.

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Mapping.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gdi::meta {

class EmfPlayer {
public:
    // `bytes` are checked metafile bytes that outlive the player.
    EmfPlayer(CDC& dc, const std::vector<uint8_t>& bytes);
    // False with the last error set when a record broke a cap.
    bool Play(const RECT& rect);

    static constexpr size_t kMaxSavedStates = 1024;
    static constexpr double kMaxPathPoints = 4e6;
    static constexpr double kMaxPenPixels = 256;
    static constexpr double kMaxTextPixels = 2048;

private:
    // What the player knows of a pen or font it created (or a stock one).
    struct ObjectSize {
        bool pen = false;
        bool font = false;
        UINT style = PS_SOLID;
        double size = 1;  // pen width or font height, logical units
        COLORREF color = 0;
    };
    // The state saved by EMR_SAVEDC besides the context's own.
    struct SavedPicture {
        Mapping mapping;
        ObjectSize pen;
        ObjectSize font;
    };

    // Per axis: target logical = picture pixel * scale + offset.
    struct Placement {
        double scaleX = 1;
        double scaleY = 1;
        double offsetX = 0;
        double offsetY = 0;
    };

    void PlaceFrame(const RECT& rect);
    void ApplyMapping();
    bool PlayRecord(DWORD type, const uint8_t* record, DWORD size);
    bool PlayMappingRecord(DWORD type, const uint8_t* record);
    bool PlayStateRecord(DWORD type, const uint8_t* record);
    bool PlayObjectRecord(DWORD type, const uint8_t* record, DWORD size);
    bool PlayFigureRecord(DWORD type, const uint8_t* record);
    bool PlayPolyRecord(DWORD type, const uint8_t* record);
    bool PlayPathRecord(DWORD type);
    bool PlayTextRecord(DWORD type, const uint8_t* record);
    bool PlayBitmapRecord(DWORD type, const uint8_t* record);
    // Counts path points against the cap while a path is being recorded.
    bool SpendPathPoints(double points);
    // Selects a narrower copy of the current pen when it would draw wider
    // than kMaxPenPixels under the current mapping.
    void KeepPenWithinCap();
    // Device pixels per logical unit of the picture, the larger axis.
    double DeviceScale() const;
    CGdiObject* Object(DWORD index) const;
    void CreateObject(DWORD index, std::unique_ptr<CGdiObject> object);
    bool Fail(DWORD error);

    CDC& m_dc;
    const std::vector<uint8_t>& m_bytes;
    Mapping m_base;     // the context's own mapping when playing began
    Mapping m_picture;  // the picture's mapping, as its records set it
    std::vector<SavedPicture> m_savedPictures;
    std::vector<ObjectSize> m_sizes;  // by object index
    ObjectSize m_pen{true, false, PS_SOLID, 1, 0};
    ObjectSize m_font{false, true, 0, 16, 0};
    std::unique_ptr<CGdiObject> m_narrowPen;
    Placement m_place;
    std::vector<std::unique_ptr<CGdiObject>> m_objects;
    std::vector<POINT> m_points;  // scratch for the point records
    std::vector<int> m_counts;
    bool m_inPath = false;
    double m_pathPoints = 0;
    bool m_failed = false;
};

}  // namespace gdi::meta
