#pragma once
// Internal handling of the library's images: owning handles that release an
// image through its export, allocation without exceptions, and the one-block
// copy between work pictures.

#include <memory>

#include "vuzevedur/Vuzevedur.h"

struct CRgbaImageRelease {
    void operator()(DI_IMAGE_VUQ_RGBA* image) const { FreeImage_RGBA(image); }
};
using CRgbaImagePtr = std::unique_ptr<DI_IMAGE_VUQ_RGBA, CRgbaImageRelease>;

// A new all-zero colour image, or null (negative or oversized size, no memory).
CRgbaImagePtr MakeRgbaImage(int width, int height);

// A new colour image whose every pixel the caller writes before it reads
// any, or null (negative or oversized size, no memory): its memory is not
// cleared first.
CRgbaImagePtr MakeRgbaImageToOverwrite(int width, int height);

// A new image with the size and pixels of source, or null (no memory). Its
// memory is not cleared first, as every pixel is written.
CRgbaImagePtr MakeRgbaImageCopy(const DI_IMAGE_VUQ_RGBA& source);

// Copies all pixels of source into target; both have the same size.
void CopyImage(const DI_IMAGE_VUQ_RGBA& source, DI_IMAGE_VUQ_RGBA& target);

// Fills every pixel of image with colour.
void FillImage(DI_IMAGE_VUQ_RGBA& image, const PIXEL& colour);
