// Writes the seed inputs of the picture fuzzers: small pictures of every
// format and depth the readers take, made by the class's own writers and by
// the libraries' writers, each behind the selector byte of the file fuzzer
// (0: sniffing); and packed DIBs for the packed-DIB fuzzer.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <tiffio.h>

extern "C" {
#include <jpeglib.h>
}

#include "pictures/DibImage.h"
#include "platform/core/File.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Puts the selector in front of the picture, so a seed is one byte longer than the picture it
// holds. It also creates the folder, on which the TIFF scratch file in main relies.
void Save(const std::filesystem::path& folder, const std::string& name, uint8_t selector, const Bytes& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.put(char(selector));
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Builds a DIB header, palette and pixel pattern in local buffers and loads them into the picture.
// The contents depend only on the arguments, which keeps the seeds the same from run to run.
void MakePicture(CDibImage& picture, int width, int height, int bitCount) {
    std::vector<uint8_t> block(kDibHeaderBlock, 0);
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader = {40, width, height, 1, WORD(bitCount), BI_RGB, 0, 0, 0, 0, 0};
    // Fills 256 entries whatever the depth, so the block needs room for the 40-byte header and
    // 1024 bytes of colours.
    for (int i = 0; i < 256; ++i) {
        info->bmiColors[i] = {BYTE(i), BYTE(255 - i), BYTE(i * 7), 0};
    }
    // DIB rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes and are stored in 16,
    // so three rows need 48.
    const size_t bytes = size_t(DibStride(uint64_t(width), bitCount)) * size_t(height);
    std::vector<uint8_t> bits(bytes);
    for (size_t i = 0; i < bytes; ++i) {
        // The value wraps at 256: for i = 7 it is 259 + 1 = 260, stored as 4.
        bits[i] = uint8_t(i * 37 + i / 7);
    }
    picture.LoadInfoAndBits(info, bits.data());
}

Bytes Written(CDibImage& picture, bool png) {
    CMemFile file;
    png ? picture.WritePng(file) : picture.WriteBmp(file);
    return file.GetBytes();
}

// Compresses a 9 x 5 picture into memory. The components must match the colour space: 1 for grey,
// 3 for RGB, 4 for CMYK.
Bytes Jpeg(int components, J_COLOR_SPACE space) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error handler has to be in place before the compressor is created, since creating it can
    // already report an error.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer and size 0, the library allocates the buffer itself and the
    // caller has to free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 9;
    cinfo.image_height = 5;
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults depend on the input colour space, so that must be set first.
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(9 * size_t(components));
    for (size_t i = 0; i < row.size(); ++i) {
        row[i] = JSAMPLE(i * 29);
    }
    // Writing a row advances next_scanline, which ends the loop after five passes over the same
    // row.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    // Finishing flushes the last data and sets buffer and size, so neither may be read earlier.
    // Destroying the compressor leaves the buffer alone.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    free(buffer);
    return out;
}

// Writes a 7 x 3 picture to the scratch path, reads the bytes back and removes the file, so one
// path serves all calls in turn. The tags must be set before the first scanline.
Bytes Tiff(const std::filesystem::path& scratch, int bits, int samples, int photometric, int compression) {
    const std::string path = scratch.string();
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 7);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // Three rows at two per strip give two strips, the last holding a single row.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 2);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, 300.0f);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, 300.0f);
    if (photometric == PHOTOMETRIC_PALETTE) {
        // A colour map has one entry per possible pixel value, 256 at 8 bits. The same map serves
        // red, green and blue.
        std::vector<uint16_t> map(size_t(1) << bits, 0x8000);
        TIFFSetField(tif, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
    }
    // 64 bytes cover the widest row asked for here, 7 pixels of three 8-bit samples, which is 21
    // bytes.
    std::vector<uint8_t> row(64, 0x5A);
    for (uint32_t r = 0; r < 3; ++r) {
        TIFFWriteScanline(tif, row.data(), r, 0);
    }
    // Closing writes the remaining strip data and the directory, so the file can only be read back
    // after this.
    TIFFClose(tif);
    std::ifstream in(scratch, std::ios::binary);
    Bytes out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(scratch);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_picture_seeds <file seeds> <packed seeds>\n");
        return 1;
    }
    const std::filesystem::path files = argv[1];
    const std::filesystem::path packed = argv[2];
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        CDibImage picture;
        MakePicture(picture, 5, 3, bits);
        Save(files, "bmp" + std::to_string(bits), 0, Written(picture, false));
        Save(files, "archive" + std::to_string(bits), 7, Written(picture, false));
        Save(files, "png" + std::to_string(bits), 0, Written(picture, true));
        Bytes dib(reinterpret_cast<const uint8_t*>(picture.GetInfo()),
                  reinterpret_cast<const uint8_t*>(picture.GetInfo()) + 40 + picture.GetColorTableSize());
        // A packed DIB has no offset to its pixels; a reader finds them from the size of the
        // colour table. The table is brought to its full length of 1 << bits entries: 48 bytes
        // with the header at 1 bit, 1064 at 8 bits.
        if (bits <= 8) {
            dib.resize(40 + (size_t(4) << bits));
        }
        dib.insert(dib.end(), picture.GetBits(), picture.GetBits() + picture.GetStride() * picture.GetHeight());
        // The RLE8 seed after the loop relies on this folder too.
        std::filesystem::create_directories(packed);
        std::ofstream(packed / ("dib" + std::to_string(bits)), std::ios::binary)
            .write(reinterpret_cast<const char*>(dib.data()), std::streamsize(dib.size()));
    }
    // An RLE8 picture: runs, a literal, a delta, end of line and end of picture.
    const Bytes rle = {3, 7, 0, 3, 1, 2, 3, 0, 0, 2, 1, 1, 2, 9, 0, 0, 0, 1};
    // Header and 256 colours of four bytes. In the data above, 3, 7 is three pixels of colour 7,
    // and 0, 3 starts a literal of three pixels, padded with a 0 to an even length. Together they
    // fill the first row of six.
    Bytes rleDib(40 + 1024, 0);
    auto* rleInfo = reinterpret_cast<BITMAPINFOHEADER*>(rleDib.data());
    *rleInfo = {40, 6, 3, 1, 8, 1, DWORD(rle.size()), 0, 0, 0, 0};
    // The header must be filled in before this, because the insert may move the storage and leave
    // rleInfo dangling.
    rleDib.insert(rleDib.end(), rle.begin(), rle.end());
    std::ofstream(packed / "rle8", std::ios::binary)
        .write(reinterpret_cast<const char*>(rleDib.data()), std::streamsize(rleDib.size()));

    Save(files, "jpeg_grey", 0, Jpeg(1, JCS_GRAYSCALE));
    Save(files, "jpeg_rgb", 0, Jpeg(3, JCS_RGB));
    Save(files, "jpeg_cmyk", 5, Jpeg(4, JCS_CMYK));
    // The TIFF library creates the file but not its folder, which the Saves above have already
    // made.
    const std::filesystem::path scratch = files / "scratch.tif";
    Save(files, "tiff_rgb_lzw", 0, Tiff(scratch, 8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW));
    Save(files, "tiff_grey_packbits", 0, Tiff(scratch, 4, 1, PHOTOMETRIC_MINISWHITE, COMPRESSION_PACKBITS));
    Save(files, "tiff_palette", 0, Tiff(scratch, 8, 1, PHOTOMETRIC_PALETTE, COMPRESSION_NONE));
    Save(files, "tiff_bilevel", 0, Tiff(scratch, 1, 1, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE));

    // PCX: 8 bits, one plane, encoded, with its palette.
    Bytes pcx(128, 0);
    pcx[0] = 10;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = 8;
    // The window's right and bottom edges are inclusive: 3 and 1 give 4 x 2 pixels, at four bytes
    // a line.
    pcx[8] = 3;
    pcx[10] = 1;
    pcx[65] = 1;
    pcx[66] = 4;
    // A byte from 0xC0 up holds a run length in its low six bits: 0xC4, 0x11 gives the four bytes
    // of the first row. Smaller bytes stand for themselves.
    for (uint8_t b : {0xC4, 0x11, 0x22, 0x33, 0xC2, 0x44, 0x55}) {
        pcx.push_back(b);
    }
    // The palette is found from the end of the file, marker 12 and then 256 colours of three
    // bytes, so nothing may follow it.
    pcx.push_back(12);
    pcx.insert(pcx.end(), 768, 0x80);
    Save(files, "pcx8", 0, pcx);
    // PCX: four 1-bit planes.
    Bytes pcx4(128, 0);
    pcx4[0] = 10;
    pcx4[1] = 3;
    pcx4[2] = 1;
    pcx4[3] = 1;
    pcx4[8] = 9;
    pcx4[10] = 1;
    pcx4[65] = 4;
    pcx4[66] = 2;
    // Ten pixels need two bytes per plane and line, so four planes and two lines make 16. 0xA5 is
    // below 0xC0 and so needs no run prefix.
    pcx4.insert(pcx4.end(), 16, 0xA5);
    Save(files, "pcx4", 0, pcx4);

    // GIF: 4 x 2, 8 colours, one image of literal codes (9-bit codes, minimum 8).
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 2, 0, 0x82, 0, 0};
    // The low three bits of 0x82 are 2, which announces 2 << 2 = 8 colours; the loop must append
    // exactly that many.
    for (int i = 0; i < 8; ++i) {
        gif.insert(gif.end(), {uint8_t(i * 30), uint8_t(i), uint8_t(200 - i)});
    }
    gif.insert(gif.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0});
    gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, 4, 0, 2, 0, 0x40, 8});
    // Clear, 1, 2, 3, 4, 5, 6, 7, 0, end: ten 9-bit codes.
    const int codes[] = {256, 1, 2, 3, 4, 5, 6, 7, 0, 257};
    Bytes packedCodes;
    uint32_t acc = 0;
    int n = 0;
    for (int c : codes) {
        // Codes are packed from the lowest bit up. Code 256 gives the byte 0x00 and leaves one bit
        // set; code 1 shifted by one joins it, and the next byte is 0x03.
        acc |= uint32_t(c) << n;
        n += 9;
        while (n >= 8) {
            packedCodes.push_back(uint8_t(acc));
            acc >>= 8;
            n -= 8;
        }
    }
    // Ten codes are 90 bits: eleven full bytes and two bits left over, which go into a twelfth.
    if (n > 0) {
        packedCodes.push_back(uint8_t(acc));
    }
    // The length of a data sub-block is a single byte, so this form holds 255 bytes at most; here
    // it is 12.
    gif.push_back(uint8_t(packedCodes.size()));
    gif.insert(gif.end(), packedCodes.begin(), packedCodes.end());
    // The 0 is an empty sub-block that ends the image data, and 0x3B ends the file.
    gif.insert(gif.end(), {0, 0x3B});
    Save(files, "gif4", 0, gif);
    return 0;
}
