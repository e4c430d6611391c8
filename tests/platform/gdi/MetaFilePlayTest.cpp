// Playing metafiles: a random picture drawn directly and the same picture
// stored as metafile records and played give the same pixels.

#include "../../support/MetaFileWriter.h"

#include "platform/core/LastError.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/metafile/MetaFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace metafile_test;

namespace {

// The sections, the enhanced metafile's size and the frame in Play share these dimensions, so a
// stored picture plays back at one pixel per pixel.
constexpr int kWidth = 300;
constexpr int kHeight = 200;

// A 24-bit DIB section selected into a memory context.
class Section {
public:
    // CreateDIBSection stores the address of the pixels in m_bits. That memory belongs to the
    // bitmap, so the pointer is good only as long as the bitmap exists.
    Section(int width = kWidth, int height = kHeight) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        dc.CreateCompatibleDC(nullptr);
        bitmap.Attach(CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &m_bits, nullptr, 0));
        dc.SelectObject(&bitmap);
        // DIB rows are padded to a multiple of four bytes: a width of 10 needs 30 bytes and takes
        // 32, while a width of 300 takes exactly 900.
        m_size = size_t((width * 3 + 3) & ~3) * size_t(height);
    }
    // Returns a copy of the raw rows, padding included, so two sections of equal size can be
    // compared byte for byte.
    std::vector<uint8_t> Pixels() const {
        const auto* p = static_cast<const uint8_t*>(m_bits);
        return std::vector<uint8_t>(p, p + m_size);
    }

    CDC dc;
    CBitmap bitmap;

private:
    void* m_bits = nullptr;
    size_t m_size = 0;
};

// The drawing calls of the random pictures, issued on a context or written
// as records.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void Map(SIZE window, SIZE viewport, POINT origin) = 0;
    virtual void Pen(UINT style, int width, COLORREF color) = 0;
    virtual void Brush(UINT style, COLORREF color, int hatch) = 0;
    virtual void Font(const LOGFONT& lf) = 0;
    virtual void Colours(COLORREF text, COLORREF back, int bkMode) = 0;
    virtual void Modes(int rop2, int fillMode) = 0;
    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Clip(const RECT& r) = 0;
    virtual void Line(POINT a, POINT b) = 0;
    virtual void Poly(bool closed, const std::vector<POINT>& points) = 0;
    virtual void PolyPolygon(const std::vector<POINT>& points, const std::vector<int>& counts) = 0;
    virtual bool Bezier(const std::vector<POINT>& points) = 0;  // false: not storable
    // The meaning of a and b depends on kind: they bound the arc, chord and pie, supply the corner
    // size of the rounded rectangle, and are unused for kinds 0 and 1.
    virtual void Shape(int kind, const RECT& r, POINT a, POINT b) = 0;
    virtual void Pixel(POINT p, COLORREF c) = 0;
    virtual void Text(int x, int y, UINT options, const RECT& r, const std::string& text) = 0;
    virtual void Dib(int x, int y, int cx, int cy, const std::vector<uint8_t>& dib) = 0;
};

class DcPainter : public Painter {
public:
    // Only a reference is held, so the context must outlive the painter.
    explicit DcPainter(CDC& dc) : m_dc(dc) {}
    void Map(SIZE window, SIZE viewport, POINT origin) override {
        m_dc.SetMapMode(MM_ANISOTROPIC);
        m_dc.SetWindowExt(window);
        m_dc.SetViewportExt(viewport);
        m_dc.SetWindowOrg(origin);
    }
    void Pen(UINT style, int width, COLORREF color) override {
        auto pen = std::make_unique<CPen>();
        pen->CreatePen(int(style), width, color);
        m_dc.SelectObject(pen.get());
        // The context goes on drawing with the pen after this call, so the object is kept alive in
        // m_keep instead of being destroyed at the end of the method. Brushes and fonts are kept
        // the same way.
        m_keep.push_back(std::move(pen));
    }
    void Brush(UINT style, COLORREF color, int hatch) override {
        auto brush = std::make_unique<CBrush>();
        const LOGBRUSH lb{style, color, UINT_PTR(hatch)};
        brush->CreateBrushIndirect(&lb);
        m_dc.SelectObject(brush.get());
        m_keep.push_back(std::move(brush));
    }
    void Font(const LOGFONT& lf) override {
        auto font = std::make_unique<CFont>();
        font->CreateFontIndirect(&lf);
        m_dc.SelectObject(font.get());
        m_keep.push_back(std::move(font));
    }
    void Colours(COLORREF text, COLORREF back, int bkMode) override {
        m_dc.SetTextColor(text);
        m_dc.SetBkColor(back);
        m_dc.SetBkMode(bkMode);
    }
    void Modes(int rop2, int fillMode) override {
        m_dc.SetROP2(rop2);
        m_dc.SetPolyFillMode(fillMode);
    }
    void Save() override { m_dc.SaveDC(); }
    // -1 names the most recently saved state, so nested saves are undone innermost first.
    void Restore() override { m_dc.RestoreDC(-1); }
    void Clip(const RECT& r) override { m_dc.IntersectClipRect(&r); }
    void Line(POINT a, POINT b) override {
        m_dc.MoveTo(a);
        m_dc.LineTo(b);
    }
    void Poly(bool closed, const std::vector<POINT>& points) override {
        if (closed) {
            m_dc.Polygon(points.data(), int(points.size()));
        } else {
            m_dc.Polyline(points.data(), int(points.size()));
        }
    }
    void PolyPolygon(const std::vector<POINT>& points, const std::vector<int>& counts) override {
        m_dc.PolyPolygon(points.data(), counts.data(), int(counts.size()));
    }
    bool Bezier(const std::vector<POINT>& points) override {
        m_dc.PolyBezier(points.data(), int(points.size()));
        return true;
    }
    void Shape(int kind, const RECT& r, POINT a, POINT b) override {
        switch (kind) {
            case 0:
                m_dc.Rectangle(&r);
                break;
            case 1:
                m_dc.Ellipse(&r);
                break;
            case 2:
                // FormSchreiben uses the same expression for the corner size, and the two must
                // stay equal or the pictures differ. An a.x of 47 gives 19; the remainder keeps
                // the sign of a.x, so -25 gives -23.
                m_dc.RoundRect(r.left, r.top, r.right, r.bottom, a.x % 30 + 2, a.y % 30 + 2);
                break;
            case 3:
                m_dc.Arc(&r, a, b);
                break;
            case 4:
                m_dc.Chord(&r, a, b);
                break;
            default:
                m_dc.Pie(&r, a, b);
                break;
        }
    }
    void Pixel(POINT p, COLORREF c) override { m_dc.SetPixel(p, c); }
    void Text(int x, int y, UINT options, const RECT& r, const std::string& text) override {
        m_dc.ExtTextOut(x, y, options, &r, text.data(), UINT(text.size()), nullptr);
    }
    void Dib(int x, int y, int cx, int cy, const std::vector<uint8_t>& dib) override {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
        // The bits start 40 bytes in, straight after the header, because a 24-bit DIB without a
        // colour table has nothing between them. The whole source image is stretched to cx by cy.
        StretchDIBits(m_dc.GetSafeHdc(), x, y, cx, cy, 0, 0, info->bmiHeader.biWidth,
                      info->bmiHeader.biHeight, dib.data() + 40, info, DIB_RGB_COLORS, SRCCOPY);
    }

private:
    CDC& m_dc;
    std::vector<std::unique_ptr<CGdiObject>> m_keep;
};

// Pens use indexes 1 and 2, brushes 3 and 4, fonts 5 and 6: each new object
// takes the free one of its pair, is selected, and the old one is deleted.
// Shape kinds 0-5 (rectangle, ellipse, rounded rectangle, arc, chord, pie)
// through either metafile writer, with its record codes of the five kinds
// that are boxes or arcs.
template <class Writer, class Code>
void FormSchreiben(Writer& w, const Code (&codes)[5], int kind, const RECT& r, POINT a,
                   POINT b) {
    // The codes array must be ordered rectangle, ellipse, arc, chord, pie. Kinds 0 and 1 index it
    // directly; the rounded rectangle has no entry, so kinds 3, 4 and 5 move down to entries 2, 3
    // and 4.
    switch (kind) {
        case 0:
        case 1:
            w.Box(codes[kind], r);
            break;
        case 2:
            w.RoundRect(r, a.x % 30 + 2, a.y % 30 + 2);
            break;
        default:
            w.ArcKind(codes[kind == 3 ? 2 : kind == 4 ? 3 : 4], r, a, b);
            break;
    }
}

class EmfPainter : public Painter {
public:
    void Map(SIZE window, SIZE viewport, POINT origin) override {
        // The records repeat the order of calls in DcPainter::Map, with the mode ahead of the
        // extents that depend on it.
        w.SetMapMode(MM_ANISOTROPIC);
        w.SetWindowExt(window.cx, window.cy);
        w.SetViewportExt(viewport.cx, viewport.cy);
        w.SetWindowOrg(origin.x, origin.y);
    }
    void Pen(UINT style, int width, COLORREF color) override {
        // Next gives the same index here and inside Swap, because m_current changes only at the
        // end of Swap. Calling Swap before the create record would select an object that does not
        // exist yet.
        w.CreatePen(Next(0), style, width, color);
        Swap(0);
    }
    void Brush(UINT style, COLORREF color, int hatch) override {
        w.CreateBrush(Next(1), style, color, ULONG(hatch));
        Swap(1);
    }
    void Font(const LOGFONT& lf) override {
        w.CreateFont(Next(2), lf);
        Swap(2);
    }
    void Colours(COLORREF text, COLORREF back, int bkMode) override {
        w.SetTextColor(text);
        w.SetBkColor(back);
        w.SetBkMode(bkMode);
    }
    void Modes(int rop2, int fillMode) override {
        w.SetROP2(rop2);
        w.SetPolyFillMode(fillMode);
    }
    void Save() override { w.SaveDC(); }
    void Restore() override { w.RestoreDC(-1); }
    void Clip(const RECT& r) override { w.IntersectClipRect(r); }
    void Line(POINT a, POINT b) override {
        w.MoveTo(a.x, a.y);
        w.LineTo(b.x, b.y);
    }
    void Poly(bool closed, const std::vector<POINT>& points) override {
        // Alternate the 32- and 16-bit forms.
        if (++m_polys % 2 == 0) {
            w.Poly(closed ? EMR_POLYGON : EMR_POLYLINE, points);
        } else {
            w.Poly16(closed ? EMR_POLYGON16 : EMR_POLYLINE16, points);
        }
    }
    void PolyPolygon(const std::vector<POINT>& points, const std::vector<int>& counts) override {
        w.PolyPoly(EMR_POLYPOLYGON, points, counts);
    }
    bool Bezier(const std::vector<POINT>& points) override {
        w.Poly(EMR_POLYBEZIER, points);
        return true;
    }
    void Shape(int kind, const RECT& r, POINT a, POINT b) override {
        FormSchreiben(w, {EMR_RECTANGLE, EMR_ELLIPSE, EMR_ARC, EMR_CHORD, EMR_PIE}, kind, r, a, b);
    }
    void Pixel(POINT p, COLORREF c) override { w.SetPixel(p.x, p.y, c); }
    void Text(int x, int y, UINT options, const RECT& r, const std::string& text) override {
        w.ExtTextOutW(x, y, options, &r, text);
    }
    void Dib(int x, int y, int cx, int cy, const std::vector<uint8_t>& dib) override {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
        w.StretchDIBits(x, y, cx, cy, 0, 0, info->bmiHeader.biWidth, info->bmiHeader.biHeight, dib,
                        SRCCOPY);
    }

    // Public so that a test can call Finish on it once the drawing is done and get the bytes to
    // play.
    EmfWriter w{SIZE{kWidth, kHeight}, 8};

private:
    // For brushes (kind 1) the pair starts at 1 + 1 * 2 = 3: with 3 in use the answer is 4, and
    // with 4 or nothing in use it is 3.
    DWORD Next(int kind) const {
        const DWORD first = DWORD(1 + kind * 2);
        return m_current[kind] == first ? first + 1 : first;
    }
    // The new object is selected before the old one is deleted, so the delete record never names
    // the object in use. The first object of a kind has no predecessor to delete.
    void Swap(int kind) {
        const DWORD created = Next(kind);
        w.SelectObject(created);
        if (m_current[kind] != 0) {
            w.DeleteObject(m_current[kind]);
        }
        m_current[kind] = created;
    }
    // Zero means that no object of the kind exists yet; Next starts at 1, so it cannot clash with
    // a real index.
    DWORD m_current[3] = {0, 0, 0};
    int m_polys = 0;
};

class WmfPainter : public Painter {
public:
    void Map(SIZE window, SIZE viewport, POINT origin) override {
        w.SetMapMode(MM_ANISOTROPIC);
        w.SetWindowExt(window.cx, window.cy);
        w.SetViewportExt(viewport.cx, viewport.cy);
        w.SetWindowOrg(origin.x, origin.y);
    }
    void Pen(UINT style, int width, COLORREF color) override {
        // Here the writer hands back the index of the new object, so Swap takes it as an argument
        // instead of working it out as EmfPainter does.
        Swap(0, w.CreatePenIndirect(style, width, color));
    }
    void Brush(UINT style, COLORREF color, int hatch) override {
        Swap(1, w.CreateBrushIndirect(style, color, hatch));
    }
    void Font(const LOGFONT& lf) override { Swap(2, w.CreateFontIndirect(lf)); }
    void Colours(COLORREF text, COLORREF back, int bkMode) override {
        w.SetTextColor(text);
        w.SetBkColor(back);
        w.SetBkMode(bkMode);
    }
    void Modes(int rop2, int fillMode) override {
        w.SetROP2(rop2);
        w.SetPolyFillMode(fillMode);
    }
    void Save() override { w.SaveDC(); }
    void Restore() override { w.RestoreDC(-1); }
    void Clip(const RECT& r) override { w.IntersectClipRect(r); }
    void Line(POINT a, POINT b) override {
        w.MoveTo(a.x, a.y);
        w.LineTo(b.x, b.y);
    }
    void Poly(bool closed, const std::vector<POINT>& points) override {
        w.Poly(closed ? META_POLYGON : META_POLYLINE, points);
    }
    void PolyPolygon(const std::vector<POINT>& points, const std::vector<int>& counts) override {
        w.PolyPolygon(points, counts);
    }
    // Nothing is recorded, so a curve drawn on the other painter would be absent from this
    // metafile. The Windows metafile test therefore leaves DrawBeziers out.
    bool Bezier(const std::vector<POINT>&) override { return false; }
    void Shape(int kind, const RECT& r, POINT a, POINT b) override {
        FormSchreiben(w, {META_RECTANGLE, META_ELLIPSE, META_ARC, META_CHORD, META_PIE}, kind, r,
                      a, b);
    }
    void Pixel(POINT p, COLORREF c) override { w.SetPixel(p.x, p.y, c); }
    void Text(int x, int y, UINT options, const RECT& r, const std::string& text) override {
        w.ExtTextOut(x, y, options, &r, text);
    }
    void Dib(int x, int y, int cx, int cy, const std::vector<uint8_t>& dib) override {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
        w.StretchDIB(x, y, cx, cy, 0, 0, info->bmiHeader.biWidth, info->bmiHeader.biHeight, dib,
                     SRCCOPY);
    }

    WmfWriter w{8};

private:
    void Swap(int kind, int created) {
        w.SelectObject(created);
        // Zero counts as a real index here, which is why -1 marks a kind without an object.
        if (m_current[kind] >= 0) {
            w.DeleteObject(m_current[kind]);
        }
        m_current[kind] = created;
    }
    int m_current[3] = {-1, -1, -1};
};

// Issues one seeded random picture on every painter alike. Drawing stays
// within 16-bit coordinates so that the Windows metafile holds it.
class RandomPicture {
public:
    // The seed fixes the picture for one standard library; uniform_int_distribution may give other
    // values in another. The comparison still holds, because the painters of a run receive the
    // same values.
    explicit RandomPicture(unsigned seed) : m_random(seed) {}

    // Sets an optional mapping, runs the given number of random steps, then unwinds the saved
    // states and writes the closing text.
    void Draw(std::vector<Painter*> painters, int calls) {
        const bool scaled = Int(0, 1) == 1;
        m_scale = scaled ? 2 : 1;
        for (Painter* p : painters) {
            if (scaled) {
                // Two logical units make one pixel, starting at (-40, -20): that point lands on
                // pixel (0, 0), and (560, 380) on (300, 200). Without scaling no mapping call is
                // made and the default mode applies.
                p->Map(SIZE{2 * kWidth, 2 * kHeight}, SIZE{kWidth, kHeight}, POINT{-40, -20});
            }
        }
        int saved = 0;
        for (int i = 0; i < calls; ++i) {
            Step(painters, saved);
        }
        // Last, a line of text that nothing covers, in whatever font is
        // selected.
        const RECT box{0, 0, 0, 0};
        for (Painter* p : painters) {
            // Unwinding removes any clip box that could hide the text. The loop counts down a
            // copy, since the next painter needs the same number of restores.
            for (int level = saved; level > 0; --level) {
                p->Restore();
            }
            // A random raster operation or transparent background may still be active at this
            // point, so both are set again for the text to show in blue on yellow.
            p->Modes(R2_COPYPEN, ALTERNATE);
            p->Colours(RGB(0, 0, 255), RGB(255, 255, 0), OPAQUE);
            p->Text(0, 0, 0, box, "Quill 12 Ae");
        }
    }

private:
    // Both ends are included, so Int(0, 15) has sixteen outcomes.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    // Points over the picture and a little beyond, in logical units.
    POINT Point() {
        // Unscaled, x runs from -30 to 280 and y from -30 to 190. Scaled, x runs from -70 to 540,
        // which is pixel -15 to 290. The braces guarantee that x is drawn before y.
        return POINT{Int(-30, kWidth * m_scale - 20) - 40 * (m_scale - 1),
                     Int(-30, kHeight * m_scale - 10) - 20 * (m_scale - 1)};
    }
    COLORREF Colour() {
        static const COLORREF kColours[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 128, 0),
                                            RGB(0, 0, 255), RGB(200, 200, 40), RGB(255, 255, 255)};
        return kColours[Int(0, 5)];
    }
    RECT Box() {
        const POINT a = Point();
        // The offsets may be negative or zero, so the right edge can lie left of the left edge and
        // the box can be empty. Painters have to treat such boxes alike too.
        return RECT{a.x, a.y, a.x + Int(-80, 160), a.y + Int(-60, 120)};
    }
    std::vector<POINT> Points(int n) {
        std::vector<POINT> points;
        for (int i = 0; i < n; ++i) {
            points.push_back(Point());
        }
        return points;
    }

    void Step(std::vector<Painter*>& painters, int& saved) {
        // Values 8 to 10 all draw shapes, so shapes come up three times as often as any other
        // single kind of step.
        const int kind = Int(0, 15);
        // Arguments are drawn once, before any painter sees them.
        const POINT a = Point(), b = Point();
        const RECT box = Box();
        const COLORREF c1 = Colour(), c2 = Colour();
        const int shape = Int(0, 5);
        static const UINT kPenStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_NULL, PS_INSIDEFRAME};
        const UINT penStyle = kPenStyles[Int(0, 4)];
        const int width = Int(0, 4);
        static const int kRops[] = {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MERGEPEN, R2_MASKPEN};
        const int rop = kRops[Int(0, 4)];
        std::vector<POINT> points = Points(Int(2, 7));
        const SIZE dibSize{Int(4, 40), Int(4, 40)};
        for (Painter* p : painters) {
            switch (kind) {
                case 0:
                    p->Pen(penStyle, width, c1);
                    break;
                case 1:
                    // For shape 0 or 3 the brush is null, for 1 or 4 solid, and for 2 or 5
                    // hatched, with the shape number itself as the hatch style.
                    p->Brush(shape % 3 == 0 ? BS_NULL : shape % 3 == 1 ? BS_SOLID : BS_HATCHED, c1,
                             shape % 6);
                    break;
                case 2: {
                    LOGFONT lf{};
                    // A negative height asks for a character height rather than a cell height.
                    // Widths 0 to 4 give heights of 10 to 22 units.
                    lf.lfHeight = -(10 + width * 3);
                    lf.lfWeight = shape % 2 == 0 ? FW_NORMAL : FW_BOLD;
                    // Escapement is in tenths of a degree, so shape 5 writes its text turned by 90
                    // degrees.
                    lf.lfEscapement = shape == 5 ? 900 : 0;
                    std::strcpy(lf.lfFaceName, shape % 2 == 0 ? "Arial" : "Times New Roman");
                    p->Font(lf);
                    break;
                }
                case 3:
                    p->Colours(c1, c2, shape % 2 == 0 ? OPAQUE : TRANSPARENT);
                    break;
                case 4:
                    p->Modes(rop, shape % 2 == 0 ? ALTERNATE : WINDING);
                    break;
                case 5:
                    p->Line(a, b);
                    break;
                case 6:
                    p->Poly(shape % 2 == 0, points);
                    break;
                case 7: {
                    // The second polygon is a right-angled triangle on a and b. The counts must
                    // add up to the number of points: four random points give counts of 4 and 3
                    // for seven points.
                    std::vector<POINT> both = points;
                    both.insert(both.end(), {a, b, POINT{a.x, b.y}});
                    p->PolyPolygon(both, {int(points.size()), 3});
                    break;
                }
                case 8:
                case 9:
                case 10:
                    p->Shape(shape, box, a, b);
                    break;
                case 11:
                    p->Pixel(a, c1);
                    break;
                case 12:
                    // With ETO_OPAQUE the box is filled with the background colour; in the other
                    // cases it is passed along but no option makes use of it.
                    p->Text(a.x, a.y, shape % 3 == 0 ? ETO_OPAQUE : 0, box, "Quill 12 Ae");
                    break;
                case 13:
                    p->Dib(a.x, a.y, dibSize.cx, dibSize.cy, m_dib);
                    break;
                case 14:
                    // At most three states are open at once. The clip follows the save, so the
                    // matching restore takes it away again.
                    if (saved < 3) {
                        p->Save();
                        p->Clip(box);
                    }
                    break;
                default:
                    // A restore with nothing saved is skipped, which keeps saves and restores
                    // paired in the metafile as well.
                    if (saved > 0) {
                        p->Restore();
                    }
                    break;
            }
        }
        // The depth changes only after the loop, so the painters all take the same branch. If it
        // went from 2 to 3 inside the loop, the second painter would skip its save.
        if (kind == 14 && saved < 3) {
            ++saved;
        } else if (kind == 15 && saved > 0) {
            --saved;
        }
    }

    std::mt19937 m_random;
    int m_scale = 1;
    // One 6 by 5 image serves the whole picture. Its largest colour values are 5 * 40 and 4 * 50,
    // both 200, so the casts to BYTE lose nothing.
    std::vector<uint8_t> m_dib =
        PackedDib24(6, 5, [](int x, int y) { return RGB(BYTE(x * 40), BYTE(y * 50), 90); });
};

// Same as above, with a Bezier step that only an enhanced metafile holds.
void DrawBeziers(std::vector<Painter*> painters, unsigned seed) {
    // A generator of its own keeps these curves independent of how many values the random picture
    // consumed.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coord(0, 299);
    for (int i = 0; i < 6; ++i) {
        std::vector<POINT> points;
        // Seven points make two joined cubic curves: one start point and three more for each
        // curve. The y values reach 299 * 2 / 3 = 199, the last row when no scaling is set.
        for (int j = 0; j < 7; ++j) {
            points.push_back(POINT{coord(random), coord(random) * 2 / 3});
        }
        for (Painter* p : painters) {
            p->Bezier(points);
        }
    }
}

// Takes over the handle and deletes it after playing. A null handle ends only this function, so
// the calling test still goes on to its pixel comparison.
void Play(Section& target, HENHMETAFILE emf) {
    ASSERT_NE(emf, nullptr) << GetLastError();
    const RECT frame{0, 0, kWidth, kHeight};
    EXPECT_TRUE(PlayEnhMetaFile(target.dc.GetSafeHdc(), emf, &frame));
    EXPECT_TRUE(DeleteEnhMetaFile(emf));
}

}  // namespace

// The parameter is the seed of the random picture.
class MetaFilePlayEquivalence : public ::testing::TestWithParam<unsigned> {};

TEST_P(MetaFilePlayEquivalence, EnhancedMetafileDrawsWhatItsCallsDrew) {
    Section direct;
    Section played;
    DcPainter dc(direct.dc);
    EmfPainter emf;
    // Both painters receive each step in turn, so the direct drawing and the recording come from
    // the same arguments.
    RandomPicture(GetParam()).Draw({&dc, &emf}, 80);
    DrawBeziers({&dc, &emf}, GetParam());
    // The bytes are taken after the curves are added, so the metafile holds both parts of the
    // picture.
    const std::vector<uint8_t> bytes = emf.w.Finish();
    Play(played, SetEnhMetaFileBits(UINT(bytes.size()), bytes.data()));
    const std::vector<uint8_t> expected = direct.Pixels();
    // A new section holds only zero bytes. If neither side drew anything, the two would match, so
    // this check keeps the comparison below from passing on blank sections.
    EXPECT_NE(expected, std::vector<uint8_t>(expected.size(), 0)) << "the picture drew nothing";
    EXPECT_TRUE(played.Pixels() == expected);
}

TEST_P(MetaFilePlayEquivalence, WindowsMetafileConvertedDrawsWhatItsCallsDrew) {
    Section direct;
    Section played;
    DcPainter dc(direct.dc);
    WmfPainter wmf;
    RandomPicture(GetParam()).Draw({&dc, &wmf}, 80);
    const std::vector<uint8_t> bytes = wmf.w.Finish();
    // For MM_ANISOTROPIC the extents give the picture's size in hundredths of a millimetre, so the
    // pixel dimensions are converted with the screen's figures. The null reference context in the
    // next call stands for the screen too.
    const METAFILEPICT picture{MM_ANISOTROPIC,
                               HundredthsOfPixels(kWidth, kScreenPixels.cx, kScreenMillimetres.cx),
                               HundredthsOfPixels(kHeight, kScreenPixels.cy, kScreenMillimetres.cy),
                               nullptr};
    Play(played, SetWinMetaFileBits(UINT(bytes.size()), bytes.data(), nullptr, &picture));
    EXPECT_TRUE(played.Pixels() == direct.Pixels());
}

// Each seed runs both tests above, eight runs in all.
INSTANTIATE_TEST_SUITE_P(Seeds, MetaFilePlayEquivalence, ::testing::Values(1u, 7u, 42u, 1234u));

TEST(MetaFilePlay, FrameMapsOntoTheRectangle) {
    // A picture of 10 x 10 pixels filled black, played into a 20 x 10
    // rectangle at (5, 5), covers exactly that rectangle.
    EmfWriter w(SIZE{10, 10});
    w.CreateBrush(1, BS_SOLID, RGB(0, 0, 0));
    w.SelectObject(1);
    w.Box(EMR_RECTANGLE, RECT{0, 0, 10, 10});
    const std::vector<uint8_t> bytes = w.Finish();
    HENHMETAFILE emf = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(emf, nullptr);
    Section target(40, 20);
    // The section starts out black, the same colour as the picture, so it is whitened to make the
    // edges of the played area visible.
    target.dc.PatBlt(0, 0, 40, 20, WHITENESS);
    const HGDIOBJ brushBefore = target.dc.GetCurrentBrush()->GetSafeHandle();
    const RECT rect{5, 5, 25, 15};
    ASSERT_TRUE(PlayEnhMetaFile(target.dc.GetSafeHdc(), emf, &rect));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The right and bottom edges are excluded: columns 5 to 24 and rows 5 to 14 are black,
            // so the picture is doubled in width and unchanged in height.
            const bool inside = x >= 5 && x < 25 && y >= 5 && y < 15;
            EXPECT_EQ(target.dc.GetPixel(x, y), inside ? RGB(0, 0, 0) : RGB(255, 255, 255))
                << x << "," << y;
        }
    }
    // Playing leaves the context's own state as it was.
    EXPECT_EQ(target.dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(target.dc.GetCurrentBrush()->GetSafeHandle(), brushBefore);
    DeleteEnhMetaFile(emf);
}

TEST(MetaFilePlay, BitmapBeyondTheCapEndsPlayingWithAnError) {
    // A 1-bit bitmap header of 8192 x 4096 pixels (over the cap) with its
    // bits present.
    ByteSink dib;
    const int width = 8192, height = 4096;
    // These are the first header fields: its size of 40, the width and the height. One plane, one
    // bit per pixel and six zero fields complete it, followed by a black and a white palette
    // entry.
    for (uint32_t v : {40u, uint32_t(width), uint32_t(height)}) {
        dib.U32(v);
    }
    dib.U16(1);
    dib.U16(1);
    for (int i = 0; i < 6; ++i) {
        dib.U32(0);
    }
    dib.U32(0);
    dib.U32(0xFFFFFF);
    std::vector<uint8_t> packed = dib.Data();
    // A row takes 8192 / 8 = 1024 bytes, already a multiple of four, so the bits come to 1024 *
    // 4096 = 4,194,304 bytes.
    packed.resize(packed.size() + size_t(width / 8) * height);
    EmfWriter w(SIZE{8, 8});
    w.StretchDIBits(0, 0, 8, 8, 0, 0, width, height, packed, SRCCOPY);
    const std::vector<uint8_t> bytes = w.Finish();
    HENHMETAFILE emf = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(emf, nullptr);
    Section target(8, 8);
    const RECT rect{0, 0, 8, 8};
    // Clears any earlier error, so the code read after playing comes from the playing itself.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(PlayEnhMetaFile(target.dc.GetSafeHdc(), emf, &rect));
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    DeleteEnhMetaFile(emf);
}


TEST(MetaFilePlay, APenWiderThanTheCapDrawsNarrowed) {
    // Two logical units are 1,000 pixels here: the pen is drawn one pixel
    // wide instead of covering the whole section.
    EmfWriter w(SIZE{64, 64});
    w.SetMapMode(MM_ANISOTROPIC);
    w.SetWindowExt(1, 1);
    // One logical unit becomes 500 pixels, so the line from (0, 0) to (0, 1) runs down column 0
    // and past the bottom of the section.
    w.SetViewportExt(500, 500);
    w.CreatePen(1, PS_SOLID, 2, RGB(0, 0, 0));
    w.SelectObject(1);
    w.MoveTo(0, 0);
    w.LineTo(0, 1);
    const std::vector<uint8_t> bytes = w.Finish();
    HENHMETAFILE emf = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(emf, nullptr);
    Section target(64, 64);
    target.dc.PatBlt(0, 0, 64, 64, WHITENESS);
    const RECT rect{0, 0, 64, 64};
    EXPECT_TRUE(PlayEnhMetaFile(target.dc.GetSafeHdc(), emf, &rect));
    EXPECT_EQ(target.dc.GetPixel(0, 30), RGB(0, 0, 0));
    // A pen 1,000 pixels wide would reach 500 pixels to each side and blacken column 32; a white
    // pixel here shows the pen was narrowed, while column 0 proves the line was drawn.
    EXPECT_EQ(target.dc.GetPixel(32, 30), RGB(255, 255, 255));
    DeleteEnhMetaFile(emf);
}
