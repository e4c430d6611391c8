// Writes seed inputs for the two metafile fuzzers: small pictures of every
// record kind the player and the converter read, by the tests' writers.
// Usage: make_metafile_seeds <enhanced folder> <windows folder>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/support/MetaFileWriter.h"

using namespace metafile_test;

namespace {

// Returns true only if every byte was written and the file closed without error. The folder must
// exist already, because fopen creates none.
bool Save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts too, since buffered bytes may reach the disk only here.
    return std::fclose(file) == 0 && ok;
}

// Draws inside a SaveDC and RestoreDC pair with objects it numbers itself: pen 1 and brush 2. An
// index has to be created before it is selected.
std::vector<uint8_t> EnhancedShapes() {
    EmfWriter w(SIZE{64, 64}, 6);
    // The extents below take effect only in a scalable mapping mode. With 128 window units on 64
    // viewport units coordinates are halved, so the rectangle 4,4,60,50 lands on 2,2,30,25.
    w.SetMapMode(MM_ANISOTROPIC);
    w.SetWindowExt(128, 128);
    w.SetViewportExt(64, 64);
    w.SaveDC();
    w.CreatePen(1, PS_DASH, 1, RGB(200, 0, 0));
    w.SelectObject(1);
    w.CreateBrush(2, BS_HATCHED, RGB(0, 0, 200), HS_CROSS);
    w.SelectObject(2);
    w.Box(EMR_RECTANGLE, RECT{4, 4, 60, 50});
    w.Box(EMR_ELLIPSE, RECT{10, 10, 90, 70});
    w.RoundRect(RECT{2, 2, 40, 40}, 8, 8);
    w.ArcKind(EMR_PIE, RECT{0, 0, 100, 100}, POINT{100, 50}, POINT{50, 0});
    w.Poly(EMR_POLYBEZIER, {{0, 0}, {30, 90}, {60, -20}, {120, 60}});
    w.Poly16(EMR_POLYGON16, {{5, 5}, {60, 10}, {30, 70}});
    // The counts must add up to the number of points: 3 + 3 for the six given, which makes two
    // triangles.
    w.PolyPoly(EMR_POLYPOLYGON, {{0, 0}, {40, 0}, {0, 40}, {90, 90}, {50, 90}, {90, 50}}, {3, 3});
    // The move and the line between begin and end only build a path; nothing is drawn until the
    // stroke-and-fill record uses it.
    w.Record(EMR_BEGINPATH, {});
    w.MoveTo(10, 10);
    w.LineTo(100, 20);
    w.Record(EMR_ENDPATH, {});
    w.Record(EMR_STROKEANDFILLPATH, {0, 0, 0, 0});
    // Goes back to the state of the last SaveDC. This deselects pen 1, so the next record deletes
    // an object that is no longer in use.
    w.RestoreDC(-1);
    w.DeleteObject(1);
    return w.Finish();
}

std::vector<uint8_t> EnhancedTextAndBitmap() {
    EmfWriter w(SIZE{64, 64}, 4);
    LOGFONT lf{};
    // A negative height asks for the character height rather than the cell height.
    lf.lfHeight = -12;
    std::strcpy(lf.lfFaceName, "Arial");
    w.CreateFont(1, lf);
    w.SelectObject(1);
    w.SetTextColor(RGB(0, 90, 0));
    w.SetBkMode(OPAQUE);
    const RECT box{0, 0, 60, 20};
    // The advance list needs one entry per character: five times 7 for the five letters, 35 units
    // in all.
    w.ExtTextOutW(2, 2, ETO_OPAQUE, &box, "Quill", {7, 7, 7, 7, 7});
    // Stretches 4 x 4 source pixels to 32 x 32, a factor of eight each way.
    w.StretchDIBits(0, 30, 32, 32, 0, 0, 4, 4,
                    PackedDib24(4, 4, [](int x, int y) { return RGB(BYTE(x * 60), BYTE(y * 60), 0); }),
                    SRCCOPY);
    w.CreatePalette(2, {{1, 2, 3, 0}, {4, 5, 6, 0}});
    // Palettes have a select record of their own, and realizing acts on the selected palette, so
    // this has to come before it.
    w.SelectPalette(2);
    w.Record(EMR_REALIZEPALETTE, {});
    w.SetPalette({{9, 9, 9, 0}});
    return w.Finish();
}

// Windows metafile records that create an object carry no index, as a player assigns the slots
// itself. The writer therefore returns the index, and later records must use that value.
std::vector<uint8_t> WindowsPicture() {
    WmfWriter w(4);
    w.SetMapMode(MM_ANISOTROPIC);
    w.SetWindowExt(100, 100);
    w.SetViewportExt(64, 64);
    const int pen = w.CreatePenIndirect(PS_SOLID, 2, RGB(10, 20, 30));
    w.SelectObject(pen);
    const int brush = w.CreateBrushIndirect(BS_SOLID, RGB(200, 200, 0));
    w.SelectObject(brush);
    w.Box(META_RECTANGLE, RECT{1, 2, 50, 60});
    w.ArcKind(META_CHORD, RECT{0, 0, 80, 40}, POINT{80, 20}, POINT{0, 20});
    w.Poly(META_POLYLINE, {{0, 0}, {20, 50}, {90, 10}});
    w.PolyPolygon({{0, 0}, {40, 0}, {0, 40}, {90, 90}, {50, 90}, {90, 50}}, {3, 3});
    LOGFONT lf{};
    lf.lfHeight = -10;
    std::strcpy(lf.lfFaceName, "Arial");
    w.SelectObject(w.CreateFontIndirect(lf));
    w.TextOut(3, 70, "Quill");
    w.StretchDIB(0, 0, 16, 16, 0, 0, 2, 2, PackedDib24(2, 2, [](int, int) { return RGB(1, 2, 3); }),
                 SRCCOPY);
    w.DeleteObject(pen);
    return w.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <enhanced folder> <windows folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path enhanced = argv[1];
    const std::filesystem::path windows = argv[2];
    // Both folders have to exist before the first Save.
    std::filesystem::create_directories(enhanced);
    std::filesystem::create_directories(windows);
    // Stops at the first picture that fails, so the later ones are then not written and the exit
    // code is 1.
    const bool ok = Save(enhanced / "shapes.emf", EnhancedShapes()) &&
                    Save(enhanced / "text_and_bitmap.emf", EnhancedTextAndBitmap()) &&
                    Save(windows / "picture.wmf", WindowsPicture());
    return ok ? 0 : 1;
}
