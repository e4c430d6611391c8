// Conversions to and from the vectorising library's colour pictures.
#include "pictures/DibImage.h"

#include "vuzevedur/Vuzevedur.h"

#include <cstring>
#include <memory>

// Converts between the DIB and the vectorising library's RGBA pictures, turning the rows over on
// the way because the DIB is stored bottom-up. ToRGBA returns a new image that passes to the
// caller, or nullptr for an empty picture, an unsupported depth or a failed allocation; a
// compressed picture is expanded in a copy, so the original stays compressed. FromRGBA24 goes the
// other way and replaces the current picture with a 24-bit one.
DI_IMAGE_VUQ_RGBA* CDibImage::ToRGBA() const {
    if (m_pInfo == nullptr || m_pBits == nullptr) {
        return nullptr;
    }
    const int bitCount = GetBitCount();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
        return nullptr;
    }
    if (IsCompressed()) {
        // Compressed rows cannot be addressed: convert an expanded copy.
        CDibImage expanded(*this);
        if (!expanded.DecompressRle()) {
            return nullptr;
        }
        return expanded.ToRGBA();
    }
    DI_IMAGE_VUQ_RGBA* image = NewImage_RGBA(GetWidth(), GetHeight());
    if (image == nullptr) {
        return nullptr;
    }
    RgbaFromPicture(*image);
    return image;
}

// The image must have the picture's size and the rows must be uncompressed, as ToRGBA ensures.
void CDibImage::RgbaFromPicture(DI_IMAGE_VUQ_RGBA& image) const {
    const int width = GetWidth();
    const int height = GetHeight();
    const int bitCount = GetBitCount();
    const size_t stride = size_t(GetStride());
    const RGBQUAD* table = m_pInfo->bmiColors;
    for (int r = 0; r < height; ++r) {
        const BYTE* row = m_pBits + size_t(r) * stride;
        PIXEL* out = image.m_Rows[height - 1 - r];
        for (int x = 0; x < width; ++x) {
            PIXEL& p = out[x];
            // Stays -1 for depths that carry their colour directly, which skips the table lookup
            // below.
            int index = -1;
            switch (bitCount) {
                case 1:
                    index = (row[x / 8] >> (7 - x % 8)) & 1;
                    break;
                case 4:
                    index = (x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
                    break;
                case 8:
                    index = row[x];
                    break;
                case 16: {
                    const unsigned w = unsigned(row[2 * x]) | (unsigned(row[2 * x + 1]) << 8);
                    // Five bits per channel. Narrowing to 8 bits drops the higher channels: 03E0
                    // gives green 31 * 8 = 248, and blue 1F00 is cut to 0.
                    p = {uint8_t((w >> 10) * 8), uint8_t((w >> 5) * 8), uint8_t(w * 8), 0};
                    break;
                }
                default: {
                    const BYTE* q = row + size_t(x) * size_t(bitCount / 8);
                    p = {q[2], q[1], q[0], 0};
                    break;
                }
            }
            if (index >= 0) {
                p = {table[index].rgbRed, table[index].rgbGreen, table[index].rgbBlue, 0};
            }
        }
    }
}

// The old picture is cleared first, so it is gone even when FALSE is returned. The image's fourth
// channel is dropped.
BOOL CDibImage::FromRGBA24(const DI_IMAGE_VUQ_RGBA* image) {
    Clear();
    if (image == nullptr || image->m_Rows == nullptr || !NewPicture(image->m_Width, image->m_Height, 24)) {
        return FALSE;
    }
    const int width = image->m_Width;
    const int height = image->m_Height;
    const size_t stride = size_t(GetStride());
    // Columns counted in full width: wide pictures keep every column.
    for (int r = 0; r < height; ++r) {
        BYTE* row = m_pBits + size_t(r) * stride;
        const PIXEL* in = image->m_Rows[height - 1 - r];
        for (int x = 0; x < width; ++x) {
            row[3 * size_t(x)] = in[x].m_B;
            row[3 * size_t(x) + 1] = in[x].m_G;
            row[3 * size_t(x) + 2] = in[x].m_R;
        }
    }
    CountUsed();
    BuildPalette();
    m_nStatus = kPictureOk;
    return TRUE;
}
