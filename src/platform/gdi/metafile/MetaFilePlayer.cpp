/*
 * Draws an enhanced metafile by replaying its records on a CDC. PlayEnhMetaFile looks up the bytes
 * and runs an EmfPlayer, whose Play works out where the frame goes, saves the context, walks the
 * records and restores it. PlayRecord offers each record to a chain of handlers until one claims
 * it. The picture's own mapping is kept in m_picture and reaches the context composed with
 * placement and base, while object tables, saved states and a point budget for paths follow the
 * records. Fields are read without bounds tests, which relies on CheckEnhMetaFile having accepted
 * the bytes.
 */
#include "platform/gdi/metafile/MetaFilePlayer.h"

#include "platform/core/LastError.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/metafile/MetaFile.h"
#include "platform/gdi/metafile/MetaFileBytes.h"
#include "platform/gdi/metafile/MetaFileCheck.h"
#include "platform/gdi/metafile/MetaFileStore.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace gdi::meta {

namespace {

// The reference device when a header names none: the 96-dpi display.
constexpr double kPixelsPerHundredthMm = 96.0 / 2540.0;
// Extents of the composed mapping stay within this, so that the mapping's
// products keep well inside 64 bits.
constexpr double kExtentPrecision = double(1 << 20);
// Keeps a rounded double inside what LONG can hold, since converting a larger one is undefined.
constexpr double kLongLimit = double(1 << 30);
// Most pixels a curve of the drawing layer is flattened into.
constexpr double kCurvePointsMost = 20000;
constexpr size_t kBitmapHeaderBytes = 40;
// Strips the stock flag: 0x80000007 becomes 7, the number GetStockObject takes.
constexpr DWORD kStockMask = ~ENHMETA_STOCK_OBJECT;

// Field readers of one checked record.
struct Rec {
    // Points at the record's type field, so every offset counts from there, the 8 bytes of type
    // and size included. Fields are put together byte by byte and need no alignment.
    const uint8_t* p;
    DWORD D(size_t at) const { return Read32(p + at); }
    LONG L(size_t at) const { return ReadS32(p + at); }
    POINT Pt(size_t at) const { return POINT{L(at), L(at + 4)}; }
    SIZE Sz(size_t at) const { return SIZE{L(at), L(at + 4)}; }
    RECT Rc(size_t at) const { return RECT{L(at), L(at + 4), L(at + 8), L(at + 12)}; }
};

LONG ClampToLong(double v) {
    return LONG(std::clamp(std::round(v), -kLongLimit, kLongLimit));
}

// Pixel edges of one axis of the frame.
void FramePixels(LONG from, LONG to, LONG device, LONG millimetres, LONG boundsFrom,
                 LONG boundsTo, double& first, double& last) {
    // The reference device gives the pixels per 0.01 mm: 1920 pixels across 508 mm are 1920 /
    // 50800, so a frame edge at 2540 lands on pixel 96. A device or size of 0 or less falls back
    // to the display's rate, which also avoids a division by 0.
    const double perHundredth = device > 0 && millimetres > 0
                                    ? double(device) / (double(millimetres) * 100.0)
                                    : kPixelsPerHundredthMm;
    first = std::round(from * perHundredth);
    last = std::round(to * perHundredth);
    // A frame so thin that both edges round to one pixel is treated like a missing one. Bounds
    // name the last pixel drawn, hence the + 1: 0 to 99 becomes the edges 0 and 100.
    if (first == last) {  // no frame: the bounds, inclusive
        first = boundsFrom;
        last = double(boundsTo) + 1;
    }
}

double Length(POINT a, POINT b) {
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

// A bitmap of a record as the DIB functions take it: the header and colour
// table copied to aligned storage padded for the largest table, the bits in
// the record. Null when the record holds no bitmap this layer draws.
struct RecordBitmap {
    // 32-bit elements give the alignment BITMAPINFO needs. The bits, by contrast, stay in the
    // record, so this struct must not outlive the metafile's bytes.
    std::vector<uint32_t> info;
    const void* bits = nullptr;
    int width = 0;
    int height = 0;  // rows, positive
    bool bottomUp = true;
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

// Skip drops one record and lets the picture go on; TooLarge ends the playing with an error.
enum class BitmapOutcome { Drawable, Skip, TooLarge };

BitmapOutcome ReadRecordBitmap(const uint8_t* record, DWORD bmiOffset, DWORD bmiBytes,
                               DWORD bitsOffset, DWORD bitsBytes, RecordBitmap& out) {
    if (bmiBytes < kBitmapHeaderBytes || bitsBytes == 0) {
        return BitmapOutcome::Skip;
    }
    const uint8_t* bmi = record + bmiOffset;
    const size_t infoBytes = PackedDibInfoSize(bmi, bmiBytes);
    if (infoBytes == 0) {
        return BitmapOutcome::Skip;
    }
    const LONG width = ReadS32(bmi + 4);
    const LONG height = ReadS32(bmi + 8);
    const WORD bitCount = Read16(bmi + 14);
    // A height below 0 marks rows stored from the top down. The lowest 32-bit value is left out
    // because it has no positive counterpart for out.height.
    if (width <= 0 || height == 0 || height == LONG(0x80000000)) {
        return BitmapOutcome::Skip;
    }
    const int64_t rows = height < 0 ? -int64_t(height) : height;
    // Each factor is below 2^31, so the 64-bit product is exact. 4096 by 4096 pixels are just the
    // limit and still pass.
    if (int64_t(width) * rows > kMaxBitmapPixels) {
        return BitmapOutcome::TooLarge;
    }
    // Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, so 8 units or 32
    // bytes. A bitmap with fewer bytes than its rows take is skipped, because StretchDIBits gets a
    // pointer to the bits and no length.
    const uint64_t stride = ((uint64_t(width) * bitCount + 31) / 32) * 4;
    if (stride * uint64_t(rows) > bitsBytes) {
        return BitmapOutcome::Skip;
    }
    // Room for the header and the largest colour table and masks.
    out.info.assign((infoBytes + 256 * 4 + 12 + 3) / 4, 0);
    // Only the measured bytes are copied. The rest of the table stays 0, so a pixel value above a
    // short table finds black and not the memory behind it.
    std::memcpy(out.info.data(), bmi, infoBytes);
    out.bits = record + bitsOffset;
    out.width = width;
    out.height = int(rows);
    out.bottomUp = height > 0;
    return BitmapOutcome::Drawable;
}

}  // namespace

EmfPlayer::EmfPlayer(CDC& dc, const std::vector<uint8_t>& bytes) : m_dc(dc), m_bytes(bytes) {}

bool EmfPlayer::Play(const RECT& rect) {
    // The caller's mapping is read before anything changes it, because ApplyMapping composes every
    // later mapping with m_base, and the rectangle is given in its units.
    m_base.mode = m_dc.GetMapMode();
    m_base.windowOrg = m_dc.GetWindowOrg();
    m_base.viewportOrg = m_dc.GetViewportOrg();
    m_base.windowExt = m_dc.GetWindowExt();
    m_base.viewportExt = m_dc.GetViewportExt();
    // One entry for each handle the header announces, so the checked indices address both tables
    // directly. m_sizes runs in step with m_objects.
    m_objects.resize(Read16(m_bytes.data() + offsetof(ENHMETAHEADER, nHandles)));
    m_sizes.resize(m_objects.size());
    PlaceFrame(rect);

    const int level = m_dc.SaveDC();
    ApplyMapping();
    size_t offset = 0;
    // The walk starts at the header, which no handler claims. A failure in a handler ends it after
    // the current record, and sizes of at least 8 make each step move on.
    while (offset < m_bytes.size() && !m_failed) {
        const uint8_t* record = m_bytes.data() + offset;
        const DWORD type = Read32(record);
        const DWORD size = Read32(record + 4);
        if (type == EMR_EOF) {
            break;
        }
        PlayRecord(type, record, size);
        offset += size;
    }
    // A path still being recorded, or ended but never filled or stroked, would otherwise stay
    // behind in the caller's context.
    if (m_inPath) {
        m_dc.AbortPath();
    }
    // Going back to the player's own level also discards saves the metafile never restored. It
    // comes before the clearing of m_objects, so that the context lets go of the metafile's pens,
    // brushes and fonts before they are destroyed.
    m_dc.RestoreDC(level);
    m_objects.clear();
    m_narrowPen.reset();
    return !m_failed;
}

// Answers false every time, so that a caller can use it as the last term of a condition. Drawing
// stops because Play tests m_failed before the next record.
bool EmfPlayer::Fail(DWORD error) {
    SetLastError(error);
    m_failed = true;
    return false;
}

void EmfPlayer::PlaceFrame(const RECT& rect) {
    const Rec h{m_bytes.data()};
    const RECT frame = h.Rc(offsetof(ENHMETAHEADER, rclFrame));
    const RECT bounds = h.Rc(offsetof(ENHMETAHEADER, rclBounds));
    const SIZE device = h.Sz(offsetof(ENHMETAHEADER, szlDevice));
    const SIZE millimetres = h.Sz(offsetof(ENHMETAHEADER, szlMillimeters));
    double left = 0, right = 0, top = 0, bottom = 0;
    FramePixels(frame.left, frame.right, device.cx, millimetres.cx, bounds.left, bounds.right,
                left, right);
    FramePixels(frame.top, frame.bottom, device.cy, millimetres.cy, bounds.top, bounds.bottom, top,
                bottom);
    // Position = pixel * scale + offset. A frame from pixel 0 to 96 and a rectangle from 10 to 202
    // give scale 2 and offset 10, so pixel 48 lands on 106. A rectangle with swapped edges gives a
    // negative scale, which mirrors the picture. Edges that still coincide, as with bounds of 0 to
    // -1, give scale 1 and no division by 0.
    m_place.scaleX = right != left ? (double(rect.right) - rect.left) / (right - left) : 1.0;
    m_place.scaleY = bottom != top ? (double(rect.bottom) - rect.top) / (bottom - top) : 1.0;
    m_place.offsetX = rect.left - left * m_place.scaleX;
    m_place.offsetY = rect.top - top * m_place.scaleY;
}

// The context's mapping := base o placement o picture, per axis
//   device = (logical - windowOrg) * A + B.
// When the placement is a whole-pixel shift and the base does not scale, the
// picture's own extents are kept, so that the result is exact.
void EmfPlayer::ApplyMapping() {
    struct Axis {
        LONG windowOrg, windowExt, viewportOrg, viewportExt;
    };
    auto compose = [](double place, double shift, LONG pwo, LONG pwe, LONG pvo, LONG pve, LONG bwo,
                      LONG bwe, LONG bvo, LONG bve) {
        // Only the viewport origin moves here: a picture origin of 5 and a shift of 20 with base
        // origins of 0 give 25.
        if (place == 1.0 && shift == std::floor(shift) && bwe == bve) {
            return Axis{pwo, pwe, ClampToLong(double(pvo) + shift - bwo + bvo), pve};
        }
        const double base = double(bve) / double(bwe);
        const double scale = double(pve) / double(pwe) * place * base;
        const double origin = (double(pvo) * place + shift - bwo) * base + bvo;
        double window = pwe;
        double viewport = scale * pwe;
        // Only the ratio of the extents counts, so both are stretched or shrunk until the larger
        // is 2^20, which keeps the rounding error small. On a base that does not scale, a window
        // extent of 300, a viewport extent of 100 and a placement of 1.5 give the scale 0.5, the
        // pair 300 and 150, and then 1048576 and 524288.
        const double larger = std::max(std::fabs(window), std::fabs(viewport));
        if (larger > 0) {
            const double factor = kExtentPrecision / larger;
            window *= factor;
            viewport *= factor;
        }
        LONG windowExt = ClampToLong(window);
        LONG viewportExt = ClampToLong(viewport);
        // A very unequal pair can round its smaller extent to 0, which would flatten the axis or,
        // for the window, make DeviceScale divide by 0. One unit with the old sign keeps the axis
        // and its direction.
        if (windowExt == 0) {
            windowExt = window < 0 ? -1 : 1;
        }
        if (viewportExt == 0) {
            viewportExt = viewport < 0 ? -1 : 1;
        }
        return Axis{pwo, windowExt, ClampToLong(origin), viewportExt};
    };
    const Axis x = compose(m_place.scaleX, m_place.offsetX, m_picture.windowOrg.x,
                           m_picture.windowExt.cx, m_picture.viewportOrg.x, m_picture.viewportExt.cx,
                           m_base.windowOrg.x, m_base.windowExt.cx, m_base.viewportOrg.x,
                           m_base.viewportExt.cx);
    const Axis y = compose(m_place.scaleY, m_place.offsetY, m_picture.windowOrg.y,
                           m_picture.windowExt.cy, m_picture.viewportOrg.y, m_picture.viewportExt.cy,
                           m_base.windowOrg.y, m_base.windowExt.cy, m_base.viewportOrg.y,
                           m_base.viewportExt.cy);
    // The context runs in the anisotropic mode whatever mode the picture asked for, as that one
    // leaves the extents of both axes free; the picture's mode only shapes m_picture. It is set
    // before the extents because a mode with fixed units does not take them.
    m_dc.SetMapMode(MM_ANISOTROPIC);
    m_dc.SetWindowExt(x.windowExt, y.windowExt);
    m_dc.SetViewportExt(x.viewportExt, y.viewportExt);
    m_dc.SetWindowOrg(x.windowOrg, y.windowOrg);
    m_dc.SetViewportOrg(x.viewportOrg, y.viewportOrg);
}

// Device pixels per logical unit on the axis with the larger scale, so a limit in pixels holds for
// both. A window of 100 by 100 on a viewport of 200 by 50 gives 2. It reads the context, so
// ApplyMapping must have run.
double EmfPlayer::DeviceScale() const {
    const SIZE w = m_dc.GetWindowExt();
    const SIZE v = m_dc.GetViewportExt();
    return std::max(std::fabs(double(v.cx) / w.cx), std::fabs(double(v.cy) / w.cy));
}

// Only drawing inside a path is counted, since a path gathers points until it is filled, stroked
// or dropped. The cost is added before the drawing call and callers draw only on true, so the
// record that goes over the limit is not drawn, and Fail ends the playing.
bool EmfPlayer::SpendPathPoints(double points) {
    if (!m_inPath) {
        return true;
    }
    m_pathPoints += points;
    return m_pathPoints <= kMaxPathPoints || Fail(ERROR_NOT_ENOUGH_MEMORY);
}

// Answers null for an empty entry, which a metafile may well name, so callers have to test for it.
// Stock objects never enter m_objects.
CGdiObject* EmfPlayer::Object(DWORD index) const {
    if ((index & ENHMETA_STOCK_OBJECT) != 0) {
        return CGdiObject::FromHandle(GetStockObject(int(index & kStockMask)));
    }
    return index < m_objects.size() ? m_objects[index].get() : nullptr;
}

// Takes over the object and destroys the one that was in the slot. The index is used without a
// test because the check lets a creation name only entries inside the table Play has sized.
void EmfPlayer::CreateObject(DWORD index, std::unique_ptr<CGdiObject> object) {
    // An object that could not be made leaves its slot empty: selecting it
    // changes nothing.
    m_objects[index] = object->GetSafeHandle() != nullptr ? std::move(object) : nullptr;
}

// The first handler to answer true ends the chain. A record that none claims, such as the header
// or a comment, is passed over, as Play does not look at the answer.
bool EmfPlayer::PlayRecord(DWORD type, const uint8_t* record, DWORD size) {
    return PlayMappingRecord(type, record) || PlayStateRecord(type, record) ||
           PlayObjectRecord(type, record, size) || PlayFigureRecord(type, record) ||
           PlayPolyRecord(type, record) || PlayPathRecord(type) || PlayTextRecord(type, record) ||
           PlayBitmapRecord(type, record);
}

// Each Play...Record answers whether the record was its kind.
bool EmfPlayer::PlayMappingRecord(DWORD type, const uint8_t* record) {
    const Rec r{record};
    // Each case changes m_picture only, and ApplyMapping below carries the result to the context.
    // Setting the extents on the context directly would lose the placement in the rectangle.
    switch (type) {
        case EMR_SETMAPMODE:
            m_picture.SetMode(int(r.D(8)));
            break;
        case EMR_SETWINDOWEXTEX:
            m_picture.SetWindowExt(r.Sz(8));
            break;
        case EMR_SETVIEWPORTEXTEX:
            m_picture.SetViewportExt(r.Sz(8));
            break;
        case EMR_SETWINDOWORGEX:
            m_picture.windowOrg = r.Pt(8);
            break;
        case EMR_SETVIEWPORTORGEX:
            m_picture.viewportOrg = r.Pt(8);
            break;
        case EMR_SCALEVIEWPORTEXTEX:
        case EMR_SCALEWINDOWEXTEX: {
            const LONG xNum = r.L(8), xDenom = r.L(12), yNum = r.L(16), yDenom = r.L(20);
            // A fraction without a denominator is ignored, and with the picture unchanged there is
            // nothing to apply.
            if (xDenom == 0 || yDenom == 0) {
                return true;
            }
            const SIZE ext =
                type == EMR_SCALEVIEWPORTEXTEX ? m_picture.viewportExt : m_picture.windowExt;
            // The product is formed in 64 bits and the division drops the fraction: an extent of
            // 100 scaled by 1 / 3 becomes 33.
            const SIZE scaled{ClampToLong(double(int64_t(ext.cx) * xNum / xDenom)),
                              ClampToLong(double(int64_t(ext.cy) * yNum / yDenom))};
            if (type == EMR_SCALEVIEWPORTEXTEX) {
                m_picture.SetViewportExt(scaled);
            } else {
                m_picture.SetWindowExt(scaled);
            }
            break;
        }
        default:
            return false;
    }
    ApplyMapping();
    return true;
}

bool EmfPlayer::PlayStateRecord(DWORD type, const uint8_t* record) {
    const Rec r{record};
    switch (type) {
        case EMR_SAVEDC:
            // The limit stops a metafile from piling up states without end. The context's stack
            // and m_savedPictures must grow together, since EMR_RESTOREDC counts levels in both.
            // The picture's mapping and the sizes of pen and font are the player's own notes,
            // which the context cannot give back.
            if (m_savedPictures.size() >= kMaxSavedStates) {
                Fail(ERROR_NOT_ENOUGH_MEMORY);
                return true;
            }
            m_dc.SaveDC();
            m_savedPictures.push_back({m_picture, m_pen, m_font});
            return true;
        case EMR_RESTOREDC: {
            // Only relative levels reach back, and never past the state the
            // player saved for itself.
            const LONG relative = r.L(8);
            // Widening before the sign change lets even the lowest LONG be negated. With 3 states
            // saved and a level of -2, keep is 1: entry 1 is the state to return to, and it and
            // the later ones are dropped. Zero, positive and too distant levels change nothing.
            if (relative < 0 && uint64_t(-int64_t(relative)) <= m_savedPictures.size()) {
                m_dc.RestoreDC(relative);
                const size_t keep = m_savedPictures.size() - size_t(-int64_t(relative));
                m_picture = m_savedPictures[keep].mapping;
                m_pen = m_savedPictures[keep].pen;
                m_font = m_savedPictures[keep].font;
                m_savedPictures.resize(keep);
                ApplyMapping();
            }
            return true;
        }
        case EMR_SETTEXTCOLOR:
            m_dc.SetTextColor(r.D(8));
            return true;
        case EMR_SETBKCOLOR:
            m_dc.SetBkColor(r.D(8));
            return true;
        case EMR_SETBKMODE:
            m_dc.SetBkMode(int(r.D(8)));
            return true;
        case EMR_SETROP2:
            m_dc.SetROP2(int(r.D(8)));
            return true;
        case EMR_SETPOLYFILLMODE:
            m_dc.SetPolyFillMode(int(r.D(8)));
            return true;
        case EMR_SETTEXTALIGN:
            m_dc.SetTextAlign(r.D(8));
            return true;
        case EMR_INTERSECTCLIPRECT: {
            const RECT clip = r.Rc(8);
            m_dc.IntersectClipRect(&clip);
            return true;
        }
        case EMR_EXCLUDECLIPRECT: {
            const RECT clip = r.Rc(8);
            m_dc.ExcludeClipRect(&clip);
            return true;
        }
        case EMR_EXTSELECTCLIPRGN:
            // A copy without region data removes the clip region. Other region records are claimed
            // and leave the clip as it is.
            if (r.D(8) == 0 && int(r.D(12)) == RGN_COPY) {
                m_dc.SelectClipRgn(nullptr);
            }
            return true;
        default:
            return false;
    }
}

bool EmfPlayer::PlayObjectRecord(DWORD type, const uint8_t* record, DWORD size) {
    const Rec r{record};
    switch (type) {
        case EMR_CREATEPEN: {
            auto pen = std::make_unique<CPen>();
            pen->CreatePen(int(r.D(12)), int(r.L(16)), r.D(24));
            // Style, width and colour are noted beside the pen because KeepPenWithinCap may have
            // to make a thinner one from them.
            m_sizes[r.D(8)] = {true, false, r.D(12), std::fabs(double(r.L(16))), r.D(24)};
            CreateObject(r.D(8), std::move(pen));
            return true;
        }
        case EMR_EXTCREATEPEN: {
            const DWORD style = r.D(offsetof(EMREXTCREATEPEN, elp.elpPenStyle));
            const DWORD entries = r.D(offsetof(EMREXTCREATEPEN, elp.elpNumEntries));
            LOGBRUSH brush{r.D(offsetof(EMREXTCREATEPEN, elp.elpBrushStyle)),
                           r.D(offsetof(EMREXTCREATEPEN, elp.elpColor)),
                           r.D(offsetof(EMREXTCREATEPEN, elp.elpHatch))};
            // The dash lengths follow the fixed part, and the check has made sure that as many as
            // the record announces are there. Without any, the pen gets a null pointer.
            std::vector<DWORD> lengths(entries);
            for (DWORD i = 0; i < entries; ++i) {
                lengths[i] = r.D(kEmrExtCreatePenFixed + i * 4);
            }
            auto pen = std::make_unique<CPen>();
            pen->CreatePen(int(style), int(r.D(offsetof(EMREXTCREATEPEN, elp.elpWidth))), &brush,
                           int(entries), entries != 0 ? lengths.data() : nullptr);
            m_sizes[r.D(8)] = {true, false, style & PS_STYLE_MASK,
                               double(r.D(offsetof(EMREXTCREATEPEN, elp.elpWidth))), brush.lbColor};
            CreateObject(r.D(8), std::move(pen));
            return true;
        }
        case EMR_CREATEBRUSHINDIRECT: {
            const LOGBRUSH logBrush{r.D(12), r.D(16), r.D(20)};
            auto brush = std::make_unique<CBrush>();
            brush->CreateBrushIndirect(&logBrush);
            CreateObject(r.D(8), std::move(brush));
            return true;
        }
        case EMR_EXTCREATEFONTINDIRECTW: {
            constexpr size_t at = offsetof(EMREXTCREATEFONTINDIRECTW, elfw);
            LOGFONT lf{};
            lf.lfHeight = r.L(at);
            lf.lfWidth = r.L(at + 4);
            lf.lfEscapement = r.L(at + 8);
            lf.lfOrientation = r.L(at + 12);
            lf.lfWeight = r.L(at + 16);
            // The eight one-byte fields from lfItalic on are laid out alike in both font
            // structures, so one copy moves them all.
            std::memcpy(&lf.lfItalic, record + at + 20, 8);
            std::u16string face;
            for (size_t i = 0; i < 32; ++i) {
                const char16_t c = Read16(record + at + offsetof(LOGFONTW, lfFaceName) + i * 2);
                if (c == 0) {
                    break;
                }
                face += c;
            }
            const std::string name = ToAnsi(QString::fromStdU16String(face));
            // lf started as zeros, so cutting the name at LF_FACESIZE - 1 bytes leaves its closing
            // 0 in place.
            std::memcpy(lf.lfFaceName, name.data(), std::min<size_t>(name.size(), LF_FACESIZE - 1));
            auto font = std::make_unique<CFont>();
            font->CreateFontIndirect(&lf);
            m_sizes[r.D(8)] = {false, true, 0, std::fabs(double(lf.lfHeight)), 0};
            CreateObject(r.D(8), std::move(font));
            return true;
        }
        case EMR_CREATEPALETTE: {
            const WORD entries = Read16(record + 14);
            // The palette record: a header word pair and one word per entry.
            std::vector<uint32_t> storage(size_t(entries) + 2, 0);
            auto* logPalette = reinterpret_cast<LOGPALETTE*>(storage.data());
            logPalette->palVersion = Read16(record + 12);
            logPalette->palNumEntries = entries;
            std::memcpy(logPalette->palPalEntry, record + kEmrCreatePaletteFixed,
                        size_t(entries) * 4);
            auto palette = std::make_unique<CPalette>();
            palette->CreatePalette(logPalette);
            CreateObject(r.D(8), std::move(palette));
            return true;
        }
        case EMR_SETPALETTEENTRIES: {
            // The cast gives null for an empty slot and for an object of another kind, so an index
            // that names a pen changes nothing.
            auto* palette = dynamic_cast<CPalette*>(Object(r.D(8)));
            const DWORD count = r.D(16);
            if (palette != nullptr && count != 0) {
                std::vector<PALETTEENTRY> entries(count);
                std::memcpy(entries.data(), record + kEmrSetPaletteEntriesFixed, size_t(count) * 4);
                palette->SetPaletteEntries(r.D(12), count, entries.data());
            }
            return true;
        }
        case EMR_SELECTOBJECT: {
            const DWORD index = r.D(8);
            CGdiObject* object = Object(index);
            // Palettes are selected by a record of their own, EMR_SELECTPALETTE, and an empty slot
            // leaves the selection as it was.
            if (object == nullptr || object->GetObjectType() == OBJ_PAL) {
                return true;
            }
            m_dc.SelectObject(object);
            const bool stock = (index & ENHMETA_STOCK_OBJECT) != 0;
            const UINT kind = object->GetObjectType();
            // A stock number carries the high flag bit and would lie far outside m_sizes, so stock
            // objects get a fixed entry, for fonts a height of 16 logical units. The notes must
            // change with the selection, because KeepPenWithinCap and PlayTextRecord judge by
            // them.
            if (kind == OBJ_PEN || kind == OBJ_EXTPEN) {
                m_pen = stock ? ObjectSize{} : m_sizes[index];
            } else if (kind == OBJ_FONT) {
                m_font = stock ? ObjectSize{false, true, 0, 16, 0} : m_sizes[index];
            }
            return true;
        }
        case EMR_SELECTPALETTE: {
            auto* palette = dynamic_cast<CPalette*>(Object(r.D(8)));
            if (palette != nullptr) {
                m_dc.SelectPalette(palette, FALSE);
            }
            return true;
        }
        case EMR_REALIZEPALETTE:
            m_dc.RealizePalette();
            return true;
        case EMR_DELETEOBJECT: {
            const DWORD index = r.D(8);
            if ((index & ENHMETA_STOCK_OBJECT) == 0 && index < m_objects.size()) {
                // A context that has it selected keeps drawing with it.
                m_objects[index].reset();
            }
            return true;
        }
        default:
            (void)size;
            return false;
    }
}

// Replaces a pen that would be wider than kMaxPenPixels on the device. It runs before drawing and
// not at selection, because a later mapping record can widen a pen already selected. Were the cap
// 100 pixels, a scale of 3 would give a width of 33, or 99 pixels, and a scale above 100 a width
// of 0.
void EmfPlayer::KeepPenWithinCap() {
    const double scale = DeviceScale();
    if (!m_pen.pen || m_pen.size * scale <= kMaxPenPixels) {
        return;
    }
    auto pen = std::make_unique<CPen>();
    // Width 0 is the one-pixel pen.
    const double width = std::floor(kMaxPenPixels / scale);
    pen->CreatePen(int(m_pen.style & PS_STYLE_MASK), int(width), m_pen.color);
    // A width of 0 still covers one pixel, which is 1 / scale logical units. Noting the new size
    // makes the test above measure the new pen and not the old one.
    m_pen.size = std::max(width, 1.0 / scale);
    if (pen->GetSafeHandle() != nullptr) {
        // Selected first, because the assignment below destroys the pen made before, which the
        // context may have selected until now.
        m_dc.SelectObject(pen.get());
        m_narrowPen = std::move(pen);  // the one before stays selected nowhere
    }
}

bool EmfPlayer::PlayFigureRecord(DWORD type, const uint8_t* record) {
    const Rec r{record};
    KeepPenWithinCap();
    switch (type) {
        case EMR_MOVETOEX:
            m_dc.MoveTo(r.Pt(8));
            return true;
        case EMR_LINETO:
            // A line adds one point to an open path. The single pixel below adds none and is not
            // counted.
            if (SpendPathPoints(1)) {
                m_dc.LineTo(r.Pt(8));
            }
            return true;
        case EMR_SETPIXELV:
            m_dc.SetPixel(r.Pt(8), r.D(16));
            return true;
        case EMR_RECTANGLE:
        case EMR_ELLIPSE:
        case EMR_ROUNDRECT:
        case EMR_ARC:
        case EMR_ARCTO:
        case EMR_CHORD:
        case EMR_PIE:
            break;
        default:
            return false;
    }
    // All kinds left have their box at offset 8. The cost is the perimeter of the box in device
    // pixels as an estimate of the points the outline takes: 100 by 50 at scale 2 give 600. At
    // least 4 are counted, for the corners, and at most the limit of one curve. Doubles keep the
    // differences from overflowing.
    const RECT box = r.Rc(8);
    const double extent = (std::fabs(double(box.right) - box.left) +
                           std::fabs(double(box.bottom) - box.top)) *
                          DeviceScale() * 2;
    if (!SpendPathPoints(std::clamp(extent, 4.0, kCurvePointsMost))) {
        return true;
    }
    switch (type) {
        case EMR_RECTANGLE:
            m_dc.Rectangle(&box);
            break;
        case EMR_ELLIPSE:
            m_dc.Ellipse(&box);
            break;
        case EMR_ROUNDRECT: {
            const SIZE corner = r.Sz(24);
            m_dc.RoundRect(box.left, box.top, box.right, box.bottom, corner.cx, corner.cy);
            break;
        }
        case EMR_ARC:
            m_dc.Arc(&box, r.Pt(24), r.Pt(32));
            break;
        case EMR_ARCTO:
            m_dc.ArcTo(&box, r.Pt(24), r.Pt(32));
            break;
        case EMR_CHORD:
            m_dc.Chord(&box, r.Pt(24), r.Pt(32));
            break;
        // Only EMR_PIE is left here, as the switch above lets just these seven kinds through.
        default:
            m_dc.Pie(&box, r.Pt(24), r.Pt(32));
            break;
    }
    return true;
}

bool EmfPlayer::PlayPolyRecord(DWORD type, const uint8_t* record) {
    bool wide = true;  // 32-bit points
    bool poly = false;
    switch (type) {
        case EMR_POLYBEZIER16:
        case EMR_POLYGON16:
        case EMR_POLYLINE16:
        case EMR_POLYBEZIERTO16:
        case EMR_POLYLINETO16:
            wide = false;
            break;
        case EMR_POLYBEZIER:
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYBEZIERTO:
        case EMR_POLYLINETO:
            break;
        case EMR_POLYPOLYLINE16:
        case EMR_POLYPOLYGON16:
            wide = false;
            poly = true;
            break;
        case EMR_POLYPOLYLINE:
        case EMR_POLYPOLYGON:
            poly = true;
            break;
        default:
            return false;
    }
    KeepPenWithinCap();
    const Rec r{record};
    // A single figure has its point count at offset 24. A record of several parts has their number
    // there and the total of points at 28, then the counts and after them the points: three parts
    // put the points 12 bytes behind the fixed part.
    const DWORD polys = poly ? r.D(24) : 0;
    const DWORD count = poly ? r.D(28) : r.D(24);
    const size_t first = poly ? kEmrPolyPolyFixed + size_t(polys) * 4 : kEmrPolyFixed;
    // The drawing calls count in int: larger records are cut (they cannot
    // come from a file within the size limit anyway).
    if (count > DWORD(INT32_MAX) || polys > DWORD(INT32_MAX)) {
        return true;
    }
    // m_points is a member, so its storage can serve one record after another. 16-bit coordinates
    // are widened with their sign, so the drawing calls below need only one point type.
    m_points.resize(count);
    for (DWORD i = 0; i < count; ++i) {
        m_points[i] = wide ? r.Pt(first + size_t(i) * 8)
                           : POINT{ReadS16(record + first + size_t(i) * 4),
                                   ReadS16(record + first + size_t(i) * 4 + 2)};
    }
    const bool bezier = type == EMR_POLYBEZIER || type == EMR_POLYBEZIERTO ||
                        type == EMR_POLYBEZIER16 || type == EMR_POLYBEZIERTO16;
    double cost = double(count) + 1;
    // A curve is never longer than the line through its control points, so that line gives the
    // estimate, one point for every two device pixels. Four points with a line of 300 units at
    // scale 2 cost 5 + 300 = 305. Outside a path nothing is counted, so the lengths are not
    // summed.
    if (bezier && m_inPath) {
        double length = 0;
        for (DWORD i = 1; i < count; ++i) {
            length += Length(m_points[i - 1], m_points[i]);
        }
        cost += std::min(length * DeviceScale() / 2, kCurvePointsMost * count);
    }
    if (!SpendPathPoints(cost)) {
        return true;
    }
    const int n = int(count);
    switch (type) {
        case EMR_POLYBEZIER:
        case EMR_POLYBEZIER16:
            m_dc.PolyBezier(m_points.data(), n);
            return true;
        case EMR_POLYBEZIERTO:
        case EMR_POLYBEZIERTO16:
            m_dc.PolyBezierTo(m_points.data(), n);
            return true;
        case EMR_POLYGON:
        case EMR_POLYGON16:
            m_dc.Polygon(m_points.data(), n);
            return true;
        case EMR_POLYLINE:
        case EMR_POLYLINE16:
            m_dc.Polyline(m_points.data(), n);
            return true;
        case EMR_POLYLINETO:
        case EMR_POLYLINETO16:
            m_dc.PolylineTo(m_points.data(), n);
            return true;
        default:
            break;
    }
    // Each count fits an int, because the check made them add up to the point count, which is at
    // most INT32_MAX here.
    m_counts.resize(polys);
    for (DWORD i = 0; i < polys; ++i) {
        m_counts[i] = int(r.D(kEmrPolyPolyFixed + size_t(i) * 4));
    }
    if (type == EMR_POLYPOLYGON || type == EMR_POLYPOLYGON16) {
        m_dc.PolyPolygon(m_points.data(), m_counts.data(), int(polys));
        return true;
    }
    // The parts are separate lines, each starting where the one before ended: counts of 3 and 2
    // draw points 0 to 2 and then 3 to 4. The sum tested by PolyCountsFit keeps start inside
    // m_points.
    size_t start = 0;
    for (int part : m_counts) {
        m_dc.Polyline(m_points.data() + start, part);
        start += size_t(part);
    }
    return true;
}

bool EmfPlayer::PlayPathRecord(DWORD type) {
    switch (type) {
        case EMR_BEGINPATH:
            m_dc.BeginPath();
            // From here drawing is counted against the budget, which starts anew for each path.
            m_inPath = true;
            m_pathPoints = 0;
            return true;
        case EMR_ENDPATH:
            // m_inPath stays set: the ended path still waits to be filled or stroked, and Play
            // aborts it if the metafile stops first.
            m_dc.EndPath();
            return true;
        case EMR_CLOSEFIGURE:
            m_dc.CloseFigure();
            return true;
        case EMR_ABORTPATH:
            m_dc.AbortPath();
            break;
        case EMR_FILLPATH:
            m_dc.FillPath();
            break;
        case EMR_STROKEPATH:
            // The outline is drawn with the pen and mapping of this moment, not those in use while
            // the path was recorded, so the cap is tested again.
            KeepPenWithinCap();
            m_dc.StrokePath();
            break;
        case EMR_STROKEANDFILLPATH:
            KeepPenWithinCap();
            m_dc.StrokeAndFillPath();
            break;
        default:
            return false;
    }
    // Reached by the four records that use up or drop the path. Later drawing goes straight to the
    // device and costs nothing.
    m_inPath = false;
    return true;
}

bool EmfPlayer::PlayTextRecord(DWORD type, const uint8_t* record) {
    if (type != EMR_EXTTEXTOUTA && type != EMR_EXTTEXTOUTW) {
        return false;
    }
    // Text too tall in device pixels is claimed but not drawn, and the picture goes on. The test
    // comes before any string is built.
    if (m_font.size * DeviceScale() > kMaxTextPixels) {
        return true;
    }
    const Rec r{record};
    constexpr size_t text = offsetof(EMREXTTEXTOUTW, emrtext);
    const POINT at = r.Pt(text + offsetof(EMRTEXT, ptlReference));
    const DWORD chars = r.D(text + offsetof(EMRTEXT, nChars));
    const DWORD stringOffset = r.D(text + offsetof(EMRTEXT, offString));
    const UINT options = r.D(text + offsetof(EMRTEXT, fOptions));
    const RECT box = r.Rc(text + offsetof(EMRTEXT, rcl));
    const DWORD dxOffset = r.D(text + offsetof(EMRTEXT, offDx));
    std::string bytes;
    if (type == EMR_EXTTEXTOUTW) {
        std::u16string wide(chars, u'\0');
        for (DWORD i = 0; i < chars; ++i) {
            wide[i] = Read16(record + stringOffset + size_t(i) * 2);
        }
        bytes = ToAnsi(QString::fromStdU16String(wide));
    } else {
        bytes.assign(reinterpret_cast<const char*>(record + stringOffset), chars);
    }
    // Characters the code page cannot hold became one byte each, so the
    // advances still pair with the bytes one to one.
    std::vector<int> advances;
    // When the conversion gives another number of bytes than there were characters, the advances
    // are left out and the text runs with the font's own widths.
    if (dxOffset != 0 && bytes.size() == chars) {
        // With ETO_PDY each entry is a pair and only its horizontal half is read: entry 3 then
        // lies at byte 24 instead of 12.
        const size_t step = (options & ETO_PDY) != 0 ? 8 : 4;
        advances.resize(chars);
        for (DWORD i = 0; i < chars; ++i) {
            advances[i] = r.L(dxOffset + size_t(i) * step);
        }
    }
    // Other option bits are masked off, and the box goes along only when one of these two gives it
    // a meaning.
    const bool withBox = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    m_dc.ExtTextOut(at.x, at.y, options & (ETO_OPAQUE | ETO_CLIPPED), withBox ? &box : nullptr,
                    bytes.data(), UINT(bytes.size()), advances.empty() ? nullptr : advances.data());
    return true;
}

bool EmfPlayer::PlayBitmapRecord(DWORD type, const uint8_t* record) {
    if (type != EMR_STRETCHDIBITS && type != EMR_BITBLT && type != EMR_STRETCHBLT) {
        return false;
    }
    const Rec r{record};
    // A blit without a source only combines the brush with the destination, which is what PatBlt
    // does. The test has to come before ReadRecordBitmap, which would skip such a record.
    if (type != EMR_STRETCHDIBITS && r.D(offsetof(EMRBITBLT, cbBmiSrc)) == 0) {
        m_dc.PatBlt(r.L(offsetof(EMRBITBLT, xDest)), r.L(offsetof(EMRBITBLT, yDest)),
                    r.L(offsetof(EMRBITBLT, cxDest)), r.L(offsetof(EMRBITBLT, cyDest)),
                    r.D(offsetof(EMRBITBLT, dwRop)));
        return true;
    }
    const bool dib = type == EMR_STRETCHDIBITS;
    // Start of four fields in a row, the offset and size of the bitmap header and those of the
    // bits. EMR_STRETCHBLT has them at the same place as EMR_BITBLT.
    const size_t spans = dib ? offsetof(EMRSTRETCHDIBITS, offBmiSrc) : offsetof(EMRBITBLT, offBmiSrc);
    RecordBitmap bitmap;
    switch (ReadRecordBitmap(record, r.D(spans), r.D(spans + 4), r.D(spans + 8), r.D(spans + 12),
                             bitmap)) {
        case BitmapOutcome::Skip:
            return true;
        case BitmapOutcome::TooLarge:
            // The answer is still true, as it says only that the record was of this kind; Play
            // learns of the failure from m_failed.
            Fail(ERROR_NOT_ENOUGH_MEMORY);
            return true;
        case BitmapOutcome::Drawable:
            break;
    }
    const HDC hdc = m_dc.GetSafeHdc();
    if (dib) {
        StretchDIBits(hdc, r.L(offsetof(EMRSTRETCHDIBITS, xDest)),
                      r.L(offsetof(EMRSTRETCHDIBITS, yDest)), r.L(offsetof(EMRSTRETCHDIBITS, cxDest)),
                      r.L(offsetof(EMRSTRETCHDIBITS, cyDest)), r.L(offsetof(EMRSTRETCHDIBITS, xSrc)),
                      r.L(offsetof(EMRSTRETCHDIBITS, ySrc)), r.L(offsetof(EMRSTRETCHDIBITS, cxSrc)),
                      r.L(offsetof(EMRSTRETCHDIBITS, cySrc)), bitmap.bits, bitmap.Info(),
                      r.D(offsetof(EMRSTRETCHDIBITS, iUsageSrc)),
                      r.D(offsetof(EMRSTRETCHDIBITS, dwRop)));
        return true;
    }
    // The blits count source rows from the top of the source bitmap.
    const LONG cxDest = r.L(offsetof(EMRBITBLT, cxDest));
    const LONG cyDest = r.L(offsetof(EMRBITBLT, cyDest));
    // A plain blit has no source extent of its own and copies at the size of the destination.
    const LONG cxSrc = type == EMR_STRETCHBLT ? r.L(offsetof(EMRSTRETCHBLT, cxSrc)) : cxDest;
    const LONG cySrc = type == EMR_STRETCHBLT ? r.L(offsetof(EMRSTRETCHBLT, cySrc)) : cyDest;
    const LONG ySrc = r.L(offsetof(EMRBITBLT, ySrc));
    // StretchDIBits counts the rows of a bottom-up bitmap from its last row, so the start is
    // turned around: in a bitmap of 100 rows, 30 rows from row 10 on begin 60 above the bottom.
    // Top-down bitmaps keep ySrc. 64 bits hold the difference whatever the fields contain.
    const int64_t fromBottom = int64_t(bitmap.height) - ySrc - cySrc;
    const LONG rowSrc = bitmap.bottomUp ? ClampToLong(double(fromBottom)) : ySrc;
    StretchDIBits(hdc, r.L(offsetof(EMRBITBLT, xDest)), r.L(offsetof(EMRBITBLT, yDest)), cxDest,
                  cyDest, r.L(offsetof(EMRBITBLT, xSrc)), rowSrc, cxSrc, cySrc, bitmap.bits,
                  bitmap.Info(), r.D(offsetof(EMRBITBLT, iUsageSrc)),
                  r.D(offsetof(EMRBITBLT, dwRop)));
    return true;
}

}  // namespace gdi::meta

BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE hmf, const RECT* lprect) {
    CDC* dc = CDC::FromHandle(hdc);
    if (dc == nullptr || lprect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Held until the playing ends, so that the records the player reads stay in memory even if the
    // handle is deleted meanwhile.
    const gdi::meta::Bytes bytes = gdi::meta::FindEnhMetaFile(hmf);
    if (bytes == nullptr) {
        return FALSE;
    }
    gdi::meta::EmfPlayer player(*dc, *bytes);
    return player.Play(*lprect) ? TRUE : FALSE;
}
