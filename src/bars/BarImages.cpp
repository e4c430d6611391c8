/*
 * Recolours the near-grey pixels of the bitmap selected into a memory context, in place. One pass
 * over the surface image tests each pixel by its three colour channels; 32-bit layouts are written
 * through their scan lines, other formats of 24 bits or more through the slower pixel calls.
 */
#include "bars/BarImages.h"

#include "platform/gdi/DC.h"

#include <QImage>

#include <cstdlib>

namespace {

// The background grey of the system's bitmap resources.
constexpr int kBackgroundGrey = 192;

// With tolerance 7 a channel passes from 185 to 199, so (190, 195, 199) matches and (192, 192,
// 200) does not.
bool NearGrey(QRgb pixel, int tolerance) {
    return std::abs(qRed(pixel) - kBackgroundGrey) <= tolerance &&
           std::abs(qGreen(pixel) - kBackgroundGrey) <= tolerance &&
           std::abs(qBlue(pixel) - kBackgroundGrey) <= tolerance;
}

}  // namespace

void ReplaceBackgroundGrey(CDC& memoryDC, int tolerance, COLORREF colour) {
    QImage* image = memoryDC.GetSurfaceImage();
    if (image == nullptr || image->depth() < 24) {
        return;
    }
    // COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the channels are
    // repacked one by one.
    const QRgb face = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    const bool direct =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32;
    for (int y = 0; y < image->height(); ++y) {
        if (direct) {
            auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
            for (int x = 0; x < image->width(); ++x) {
                if (NearGrey(row[x], tolerance)) {
                    // The top byte stays as it was, so the alpha of an ARGB32 image survives.
                    row[x] = (row[x] & 0xFF000000u) | (face & 0x00FFFFFFu);
                }
            }
            continue;
        }
        for (int x = 0; x < image->width(); ++x) {
            if (NearGrey(image->pixel(x, y), tolerance)) {
                image->setPixel(x, y, face);
            }
        }
    }
}
