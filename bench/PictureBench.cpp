// Pictures on a generated photo4000x3000 (a seeded gradient with 40 discs and
// noise): reading it as BMP, PNG, JPEG and LZW TIFF, writing PNG, counting
// colours, the reduction to 8 bits, a 30-degree transform, transparent
// drawing into 1,920 x 1,080, and the conversions with the vectoriser.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include <tiffio.h>

extern "C" {
#include <jpeglib.h>
}

#include "geometry/Transform2D.h"
#include "pictures/DibImage.h"
#include "platform/core/File.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "vuzevedur/Vuzevedur.h"

#include "PhotoPicture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using bench_photo::kHeight;
using bench_photo::kWidth;
using bench_photo::Photo;

Bytes Written(bool png) {
    CDibImage copy(Photo());
    CMemFile file;
    png ? copy.WritePng(file) : copy.WriteBmp(file);
    return file.GetBytes();
}

// Compresses the photo in memory with libjpeg's default settings. The standard error manager ends
// the process on a fatal error, so no return codes are checked here.
Bytes JpegFile() {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so the colour space has to be set before this call.
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const CDibImage& photo = Photo();
    Bytes row(size_t(kWidth) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The DIB's rows run bottom-up and JPEG's run top-down: scanline 0 reads DIB row 2999,
        // scanline 2999 reads row 0.
        const BYTE* in = photo.GetBits() + size_t(kHeight - 1 - int(cinfo.next_scanline)) * size_t(photo.GetStride());
        for (int x = 0; x < kWidth; ++x) {
            // A DIB pixel is stored blue, green, red, so bytes 0 and 2 change places for JCS_RGB.
            row[3 * size_t(x)] = in[3 * x + 2];
            row[3 * size_t(x) + 1] = in[3 * x + 1];
            row[3 * size_t(x) + 2] = in[3 * x];
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // jpeg_finish_compress has set the final buffer and size. The library leaves the buffer to the
    // caller, so it is copied out before it is freed.
    Bytes out(buffer, buffer + size);
    free(buffer);
    return out;
}

// Goes through a temporary file, because TIFFOpen takes a path; the file is read back whole and
// then removed.
Bytes TiffFile() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "quillet_bench_photo.tif";
    TIFF* tif = TIFFOpen(path.string().c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // 3000 rows in strips of 16 make 188 strips, the last one with 8 rows. LZW packs each strip on
    // its own.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    const CDibImage& photo = Photo();
    Bytes row(size_t(kWidth) * 3);
    for (int r = 0; r < kHeight; ++r) {
        const BYTE* in = photo.GetBits() + size_t(kHeight - 1 - r) * size_t(photo.GetStride());
        for (int x = 0; x < kWidth; ++x) {
            row[3 * size_t(x)] = in[3 * x + 2];
            row[3 * size_t(x) + 1] = in[3 * x + 1];
            row[3 * size_t(x) + 2] = in[3 * x];
        }
        TIFFWriteScanline(tif, row.data(), uint32_t(r), 0);
    }
    // Closing writes the pending strip and the directory, so the file can be read back only after
    // this.
    TIFFClose(tif);
    std::ifstream in(path, std::ios::binary);
    Bytes out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return out;
}

// Shared loop of the four reading benchmarks. Each pass decodes from its own copy of the file into
// a new picture, so the time also holds that copy and the picture's release.
void Read(benchmark::State& state, const Bytes& file) {
    for (auto _ : state) {
        Bytes copy = file;
        CMemFile memory(copy.data(), UINT(copy.size()));
        CDibImage picture;
        benchmark::DoNotOptimize(picture.LoadFromFile(memory));
    }
}

void BM_ReadBmp(benchmark::State& state) {
    // Static, because the library may call a benchmark function several times while it looks for
    // the iteration count; the file is encoded once, and outside the timed loop.
    static const Bytes file = Written(false);
    Read(state, file);
}
void BM_ReadPng(benchmark::State& state) {
    static const Bytes file = Written(true);
    Read(state, file);
}
void BM_ReadJpeg(benchmark::State& state) {
    static const Bytes file = JpegFile();
    Read(state, file);
}
void BM_ReadLzwTiff(benchmark::State& state) {
    static const Bytes file = TiffFile();
    Read(state, file);
}

void BM_WritePng(benchmark::State& state) {
    CDibImage picture(Photo());
    for (auto _ : state) {
        // A new memory file for each pass, so each one starts empty and grows as the first did.
        CMemFile file;
        benchmark::DoNotOptimize(picture.WritePng(file));
    }
}

void BM_CountUsed(benchmark::State& state) {
    CDibImage picture(Photo());
    for (auto _ : state) {
        benchmark::DoNotOptimize(picture.CountUsed());
    }
}

void BM_ConvertTo8Bit(benchmark::State& state) {
    for (auto _ : state) {
        // The conversion is called on the picture itself, so each pass needs a new 24-bit copy;
        // making that copy is kept out of the time.
        state.PauseTiming();
        CDibImage picture(Photo());
        state.ResumeTiming();
        benchmark::DoNotOptimize(picture.ConvertTo8Bit());
    }
}

void BM_Transform30Degrees(benchmark::State& state) {
    CTransform2D rotation;
    rotation.SetRotation(30);
    for (auto _ : state) {
        CDibImage result;
        // In a full run the reading benchmarks come first and have already built the photo, so its
        // generation does not count here.
        benchmark::DoNotOptimize(result.Transform(Photo(), rotation));
    }
}

// Only the drawing is timed: the transparency update, the rotation and the target bitmap are
// prepared once before the loop.
void BM_DrawTransparent(benchmark::State& state) {
    CDibImage picture(Photo());
    picture.UpdateTransparency();
    CTransform2D rotation;
    rotation.SetRotation(30);
    CDibImage rotated;
    rotated.Transform(picture, rotation);
    BITMAPINFO info{};
    info.bmiHeader = {40, 1920, 1080, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The previous bitmap is kept so that it can be put back at the end; a bitmap must not be
    // deleted while it is selected into a DC.
    const HGDIOBJ old = SelectObject(dc.GetSafeHdc(), section);
    // The source is the whole rotated picture at whatever size Transform gave it, fitted into the
    // 1920 x 1080 target. The params hold a pointer to dc, which must outlive them.
    const DrawTransparentParams params{&dc, {0, 0, rotated.GetWidth(), rotated.GetHeight()}, {0, 0, 1920, 1080}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(rotated.DrawTransparent(params));
    }
    SelectObject(dc.GetSafeHdc(), old);
    DeleteObject(section);
}

// The caller owns the image ToRGBA returns, so each pass frees it and the time covers both the
// conversion and the release.
void BM_ToRGBA(benchmark::State& state) {
    for (auto _ : state) {
        DI_IMAGE_VUQ_RGBA* image = Photo().ToRGBA();
        benchmark::DoNotOptimize(image);
        FreeImage_RGBA(image);
    }
}

void BM_FromRGBA24(benchmark::State& state) {
    // One RGBA image serves all passes, so it is freed only after the loop.
    DI_IMAGE_VUQ_RGBA* image = Photo().ToRGBA();
    for (auto _ : state) {
        CDibImage picture;
        benchmark::DoNotOptimize(picture.FromRGBA24(image));
    }
    FreeImage_RGBA(image);
}

}  // namespace

// Benchmarks run in the order they are registered here, unless a filter on the command line picks
// some of them.
BENCHMARK(BM_ReadBmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLzwTiff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountUsed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertTo8Bit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Transform30Degrees)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTransparent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToRGBA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromRGBA24)->Unit(benchmark::kMillisecond);

// Written out instead of using the library's main macro, so that the platform is set before any
// benchmark draws. The final 0 keeps a value the environment already has.
int main(int argc, char** argv) {
    // Drawing goes through Qt's GUI layer; without a display it runs off-screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
