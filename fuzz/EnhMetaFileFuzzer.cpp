// Arbitrary bytes as an enhanced metafile: opened, enumerated and played
// into a 64 x 64 DIB section.

#include <cstddef>
#include <cstdint>

#include "MetaFileWalk.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"

namespace {

// The context and its bitmap are built on the first call and kept for the whole process, so every
// input draws over the pixels left by the inputs before it.
CDC& Section() {
    static CDC* dc = [] {
        auto* context = new CDC;
        context->CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 64;
        info.bmiHeader.biHeight = 64;
        info.bmiHeader.biPlanes = 1;
        // At 24 bits a row takes 64 * 3 = 192 bytes, already a multiple of four, so the rows carry
        // no padding.
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        auto* section = new CBitmap;
        section->Attach(CreateDIBSection(context->GetSafeHdc(), &info, DIB_RGB_COLORS, &bits,
                                         nullptr, 0));
        context->SelectObject(section);
        return context;
    }();
    return *dc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HENHMETAFILE emf = SetEnhMetaFileBits(UINT(size), data);
    // Bytes refused as a metafile end here, before there is a handle to release.
    if (emf == nullptr) {
        return 0;
    }
    fuzz_metafile::CheckEnumeration(emf);
    const RECT rect{0, 0, 64, 64};
    PlayEnhMetaFile(Section().GetSafeHdc(), emf, &rect);
    // The handle belongs to this call; without the delete, each accepted input would leave one
    // behind.
    DeleteEnhMetaFile(emf);
    return 0;
}
