// Loading and saving by path, format sniffing, the BMP reader and writer and
// archive storage.
#include "pictures/DibImage.h"

#include "pictures/DibImageBytes.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/FileAttributes.h"
#include "platform/core/LastError.h"
#include "platform/ui/CmdTarget.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <span>
#include <string>
#include <vector>

using pictures::Le16;
using pictures::Le32;
using pictures::PutLe16;
using pictures::PutLe32;

namespace {

// Loads pictures by path or from an open file, recognises their format, reads and writes BMP, and
// stores pictures inside archives as BMP. Load opens the file and hands it to LoadFromFile, which
// sniffs the format, runs the matching reader and leaves the file right behind the bytes the
// reader reports. Serialize relies on that position, since a picture may start in the middle of an
// archive. Readers report 0 for failure and leave the reason in m_nStatus.
constexpr size_t kSniffBytes = 200;
// BMP bits are read and written in pieces of this size.
constexpr UINT kBmpPiece = 0x100000;
constexpr size_t kBmpFileHeader = 14;
constexpr size_t kCoreHeader = 12;

// Returns what follows the last dot, or nothing without a dot. The cast matters: toupper is
// undefined for negative char values, which umlauts can be.
std::string UpperExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return {};
    }
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) {
        c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    return ext;
}

// Gives 0 when the position is past the end, where the unsigned subtraction would wrap to a huge
// length.
ULONGLONG BytesLeft(const CFile& file) {
    const ULONGLONG length = file.GetLength();
    const ULONGLONG position = file.GetPosition();
    return length > position ? length - position : 0;
}

bool IsMetafileName(const char* path) {
    const size_t n = std::strlen(path);
    // The length test comes first, because path[n - 4] would otherwise lie before the start of a
    // short name.
    if (n < 4 || path[n - 4] != '.') {
        return false;
    }
    std::string ext(path + n - 3);
    for (char& c : ext) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext == "emf" || ext == "wmf";
}

}  // namespace

// ---- by path ----

DWORD CDibImage::Load(const char* path) {
    // A null path leaves the present picture and status untouched, unlike the failures below,
    // which clear the picture.
    if (path == nullptr) {
        return 0;
    }
    // A pipe, device or folder of the name could block the opening or never
    // end; a missing file is left to the opening's own error.
    if (GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES && !IsRegularFile(path)) {
        Clear();
        // The system's error code is combined with a flag bit that marks it as an opening error.
        m_nStatus = int(LastErrorFromErrno(EACCES) | kPictureOpenErrorFlag);
        return 0;
    }
    // Metafiles are recognised by name alone and loaded by path; they do not pass through
    // SniffFormat.
    if (IsMetafileName(path)) {
        return LoadMetafile(path);
    }
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::modeRegularFile, &error)) {
        Clear();
        m_nStatus = int(LastErrorFromErrno(error.m_lOsError) | kPictureOpenErrorFlag);
        return 0;
    }
    try {
        return LoadFromFile(file);
    } catch (const CException&) {
        // A read error of the disk: no picture.
        Clear();
        return 0;
    }
}

DWORD CDibImage::LoadFromFile(CFile& file) {
    Clear();
    // Offsets are relative to this position, which need not be 0.
    const ULONGLONG start = file.GetPosition();
    DWORD consumed = 0;
    switch (PictureFormat(SniffFormat(file))) {
        case PictureFormat::Gif:
            consumed = ReadGif(file);
            break;
        case PictureFormat::Tiff:
            consumed = ReadTiff(file);
            break;
        case PictureFormat::Pcx:
            consumed = ReadPcx(file);
            break;
        case PictureFormat::Bmp:
            consumed = ReadBmp(file);
            break;
        case PictureFormat::Jpeg:
            consumed = ReadJpeg(file);
            break;
        case PictureFormat::Png:
            consumed = ReadPng(file);
            break;
        case PictureFormat::Unknown:
            m_nStatus = kPictureUnknownFormat;
            break;
    }
    // The file stands right after what the picture took (a design archive
    // reads on from there), or where it was when nothing could be read.
    file.Seek(LONGLONG(start + consumed), CFile::begin);
    // Runs after a failed read as well, when the object may hold no picture.
    UpdateTransparency();
    return consumed;
}

int CDibImage::SniffFormat(CFile& file) {
    // Zero-filled, so that a file shorter than the signatures is compared with zeros and not with
    // leftover stack contents.
    uint8_t b[kSniffBytes] = {};
    const ULONGLONG position = file.GetPosition();
    const UINT got = file.Read(b, kSniffBytes);
    // The readers expect to start at the signature, so the sniffed bytes are given back.
    file.Seek(LONGLONG(position), CFile::begin);
    if (got == 0) {
        return int(PictureFormat::Unknown);
    }
    // The info header's size field follows the 14-byte file header. A "BM" file with another size,
    // such as 108, fails this test; with the extension BMP it still reaches ReadBmp, which refuses
    // it with a BMP status instead of an unknown format.
    const uint32_t infoSize = Le32(b + 14);
    if (b[0] == 'B' && b[1] == 'M' && (infoSize == 40 || infoSize == 12)) {
        return int(PictureFormat::Bmp);
    }
    if ((b[0] == 'I' && b[1] == 'I' && Le16(b + 2) == 42) ||
        (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42)) {
        return int(PictureFormat::Tiff);
    }
    // One byte decides here, so data beginning with a line feed (10) goes to the PCX reader. The
    // signatures tested further down begin with other bytes, so this early test does not take
    // their files.
    if (b[0] == 10 || b[0] == 0xCD) {
        return int(PictureFormat::Pcx);
    }
    if (std::memcmp(b, "GIF", 3) == 0 && (std::memcmp(b + 3, "87a", 3) == 0 || std::memcmp(b + 3, "89a", 3) == 0)) {
        return int(PictureFormat::Gif);
    }
    // Only JPEG data opening with a JFIF segment matches. Files that start with an Exif segment
    // (FF E1) are recognised by their extension below.
    if (b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF && b[3] == 0xE0 && std::memcmp(b + 6, "JFIF", 4) == 0 &&
        b[10] == 0) {
        return int(PictureFormat::Jpeg);
    }
    if (png_sig_cmp(b, 0, 8) == 0) {
        return int(PictureFormat::Png);
    }
    // Last resort when no signature matched. For a picture inside an archive this is the extension
    // of the archive file, not of the picture.
    const std::string ext = UpperExtension(file.GetFilePath());
    if (ext == "BMP") {
        return int(PictureFormat::Bmp);
    }
    if (ext == "TIF" || ext == "TIFF") {
        return int(PictureFormat::Tiff);
    }
    if (ext == "PCX") {
        return int(PictureFormat::Pcx);
    }
    if (ext == "GIF") {
        return int(PictureFormat::Gif);
    }
    if (ext == "JPG" || ext == "JPEG") {
        return int(PictureFormat::Jpeg);
    }
    if (ext == "PNG") {
        return int(PictureFormat::Png);
    }
    return int(PictureFormat::Unknown);
}

DWORD CDibImage::Save(const char* path, int format) {
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary)) {
        return 0;
    }
    try {
        if (format == int(PictureFormat::Bmp)) {
            return WriteBmp(file);
        }
        // BMP and PNG are the only formats written; other numbers end in the 0 that also reports a
        // failed opening or write.
        if (format == int(PictureFormat::Png)) {
            return WritePng(file);
        }
    } catch (const CException&) {
        return 0;
    }
    return 0;
}

int LoadPictureFile(const char* path, CDibImage& picture) {
    if (path != nullptr && *path != '\0') {
        CWaitCursor wait;
        if (picture.Load(path) != 0) {
            return 0;
        }
    }
    picture.Clear();
    // Read after Clear, so the caller's message depends on Clear leaving m_nStatus in place.
    return picture.GetStatus();
}

// ---- BMP ----

DWORD CDibImage::ReadBmp(CFile& file) {
    Clear();
    uint8_t fileHeader[kBmpFileHeader];
    if (file.Read(fileHeader, kBmpFileHeader) < kBmpFileHeader) {
        return Fail(kBmpShortFileHeader);
    }
    // The letters "BM" read as a little-endian word.
    if (Le16(fileHeader) != 0x4D42) {
        return Fail(kBmpNotDib);
    }
    const uint32_t fileSize = Le32(fileHeader + 2);
    const uint32_t bitsOffset = Le32(fileHeader + 10);
    // Header and colour table fill the space between file header and bits: offset 1078 gives 1064,
    // the full block. An offset of 10 wraps to 4294967292 and is refused by the next check.
    const uint32_t infoBytes = bitsOffset - uint32_t(kBmpFileHeader);  // wraps like the stored value
    if (infoBytes > kDibHeaderBlock) {
        return Fail(kBmpBadHeaderSize);
    }
    m_pInfo = static_cast<BITMAPINFO*>(::operator new(kDibHeaderBlock, std::nothrow));
    if (m_pInfo == nullptr) {
        return Fail(kBmpNoMemory);
    }
    // A file with a short colour table fills just part of the block; the remaining entries stay
    // black.
    std::memset(m_pInfo, 0, kDibHeaderBlock);
    if (file.Read(m_pInfo, infoBytes) < infoBytes) {
        return Fail(kBmpHeaderUnread);
    }
    const DWORD status = ReadBmpBody(file, infoBytes, fileSize, bitsOffset);
    if (status != kPictureOk) {
        return Fail(int(status));
    }
    m_nStatus = kPictureOk;
    BuildPalette();
    // The length comes from the file header, not from counting. ReadBmpBody has checked by now
    // that this many bytes exist, so LoadFromFile can seek by it.
    return fileSize;
}

// Rewrites the old 12-byte header in place as a 40-byte one. It works from a copy, because the new
// header overlaps the old colour entries. The caller must have checked that infoBytes is at least
// 12; depth and size are checked after the conversion.
bool CDibImage::ConvertCoreHeader(size_t infoBytes) {
    // BITMAPCOREHEADER: 16-bit width and height, then 3-byte colour entries.
    std::vector<uint8_t> core(reinterpret_cast<const uint8_t*>(m_pInfo),
                              reinterpret_cast<const uint8_t*>(m_pInfo) + infoBytes);
    const int bitCount = Le16(core.data() + 10);
    std::memset(m_pInfo, 0, kDibHeaderBlock);
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    h.biSize = 40;
    h.biWidth = Le16(core.data() + 4);
    h.biHeight = Le16(core.data() + 6);
    h.biPlanes = 1;
    h.biBitCount = WORD(bitCount);
    h.biCompression = BI_RGB;
    if (bitCount <= 8) {
        const size_t entries = size_t(1) << bitCount;
        // Stops at the end of the stored table: 60 bytes hold 12 of header and exactly 16 entries
        // of 3, while with 57 bytes the sixteenth would stay black.
        for (size_t i = 0; i < entries && kCoreHeader + 3 * i + 3 <= infoBytes; ++i) {
            const uint8_t* t = core.data() + kCoreHeader + 3 * i;
            m_pInfo->bmiColors[i] = {t[0], t[1], t[2], 0};
        }
    }
    return true;
}

// Checks the info header, reads the bits and turns a top-down picture
// bottom-up. The status, 0 on success.
DWORD CDibImage::ReadBmpBody(CFile& file, uint32_t infoBytes, uint32_t fileSize, uint32_t bitsOffset) {
    if (infoBytes >= 4 && m_pInfo->bmiHeader.biSize == kCoreHeader && infoBytes >= kCoreHeader) {
        ConvertCoreHeader(infoBytes);
    } else if (infoBytes < 40 || m_pInfo->bmiHeader.biSize != 40) {
        return kBmpBadHeaderSize;
    }
    // The table's flag bytes belong to the program, not to the file.
    for (RGBQUAD& q : std::span<RGBQUAD>(m_pInfo->bmiColors, 256)) {
        // A stray 0x10 in this byte would otherwise be taken for kColorInvisible and make the
        // colour vanish in DrawTransparent.
        q.rgbReserved = 0;
    }
    BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    const int bitCount = h.biBitCount;
    const bool depthOk = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                         bitCount == 24 || bitCount == 32;
    // Compression 1 is RLE8 and 2 is RLE4, each valid for its own depth only. Bit-field pictures
    // are refused.
    const bool compressionOk = h.biCompression == BI_RGB || (h.biCompression == 1 && bitCount == 8) ||
                               (h.biCompression == 2 && bitCount == 4);
    const uint64_t maxColours = bitCount <= 8 ? (uint64_t(1) << bitCount) : 256;
    // INT32_MIN is excluded because it cannot be negated below. A negative height means top-down
    // rows, which run-length data may not have.
    if (!depthOk || !compressionOk || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN ||
        h.biClrUsed > maxColours || (h.biHeight < 0 && h.biCompression != BI_RGB)) {
        return kBmpBadHeaderSize;
    }
    const bool topDown = h.biHeight < 0;
    if (topDown) {
        h.biHeight = -h.biHeight;
    }
    h.biPlanes = 1;
    // Must precede the size arithmetic: within the limit, the rows' size fits the 32-bit values
    // used below.
    if (!PictureFitsLimit(h.biWidth, h.biHeight, bitCount)) {
        return kBmpNoMemory;
    }
    // The bits: file size less bits offset, all of them in the file.
    if (fileSize < bitsOffset || fileSize - bitsOffset > BytesLeft(file)) {
        return kBmpBadBits;
    }
    // Cannot wrap after the check above. The file already stands at the bits, since file header
    // and info bytes have been read in full.
    const uint32_t bitsSize = fileSize - bitsOffset;
    // Padded rows: 10 pixels at 24 bits are 30 bytes of colour in a stride of 32.
    const uint64_t rowsSize = DibStride(uint64_t(h.biWidth), bitCount) * uint64_t(h.biHeight);
    uint32_t keep = bitsSize;
    if (h.biCompression == BI_RGB) {
        if (bitsSize < rowsSize) {
            return kBmpBadBits;
        }
        // Uncompressed pictures keep exactly their rows, so code that walks them by stride and
        // height stays inside the block. RLE data is kept whole.
        keep = uint32_t(rowsSize);
    } else if (bitsSize == 0 || bitsSize > kMaxPictureBytes ||
               !RleFitsItsBytes(h.biWidth, h.biHeight, bitsSize)) {
        return kBmpBadBits;
    }
    // Replaces the file's own value, which may be 0 for uncompressed pictures.
    h.biSizeImage = keep;
    m_pBits = new (std::nothrow) BYTE[keep];
    if (m_pBits == nullptr) {
        return kBmpNoMemory;
    }
    uint32_t done = 0;
    while (done < keep) {
        const UINT piece = std::min<uint32_t>(keep - done, kBmpPiece);
        if (file.Read(m_pBits + done, piece) < piece) {
            return kBmpBadBits;
        }
        done += piece;
    }
    // Bytes past the rows belong to the stored picture all the same.
    file.Seek(LONGLONG(bitsSize - keep), CFile::current);
    // Done once all rows are in memory; from here on the height is positive and the first stored
    // row is the bottom one.
    if (topDown) {
        FlipRows();
    }
    return kPictureOk;
}

DWORD CDibImage::WriteBmp(CFile& file) {
    if (m_pInfo == nullptr) {
        return 0;
    }
    if (IsCompressed()) {
        // Written expanded: a compressed picture's header would announce the
        // compressed size over rows of the full size.
        CDibImage expanded(*this);
        if (!expanded.DecompressRle()) {
            return 0;
        }
        return expanded.WriteBmp(file);
    }
    const uint32_t tableBytes = uint32_t(GetColorCount()) * 4;
    const uint32_t imageBytes = uint32_t(BitsSize());
    // Updates the picture's own header too, not just the written one.
    m_pInfo->bmiHeader.biSizeImage = imageBytes;
    const uint32_t headerSize = m_pInfo->bmiHeader.biSize;
    uint8_t fileHeader[kBmpFileHeader] = {'B', 'M'};
    // ReadBmp recovers both sizes from these fields. An 8-bit picture of 10 x 10 with 256 entries
    // has 120 bytes of bits: offset 14 + 40 + 1024 = 1078, total 1198, and their difference is 120
    // again.
    PutLe32(fileHeader + 2, uint32_t(kBmpFileHeader) + headerSize + tableBytes + imageBytes);
    PutLe32(fileHeader + 10, uint32_t(kBmpFileHeader) + headerSize + tableBytes);
    file.Write(fileHeader, kBmpFileHeader);
    // Field by field, little-endian, then the table as stored.
    const BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    uint8_t info[40];
    PutLe32(info, h.biSize);
    PutLe32(info + 4, uint32_t(h.biWidth));
    PutLe32(info + 8, uint32_t(h.biHeight));
    PutLe16(info + 12, h.biPlanes);
    PutLe16(info + 14, h.biBitCount);
    PutLe32(info + 16, h.biCompression);
    PutLe32(info + 20, h.biSizeImage);
    PutLe32(info + 24, uint32_t(h.biXPelsPerMeter));
    PutLe32(info + 28, uint32_t(h.biYPelsPerMeter));
    PutLe32(info + 32, h.biClrUsed);
    PutLe32(info + 36, h.biClrImportant);
    file.Write(info, 40);
    // The flag bytes go out with the entries; ReadBmpBody zeroes them on the way back in.
    file.Write(m_pInfo->bmiColors, tableBytes);
    uint32_t written = 0;
    // Strictly greater, so the last piece, up to a full one, is left to the write after the loop.
    while (imageBytes - written > kBmpPiece) {
        file.Write(m_pBits + written, kBmpPiece);
        written += kBmpPiece;
    }
    file.Write(m_pBits + written, imageBytes - written);
    return 54 + tableBytes + imageBytes;
}

// ---- archives ----

void CDibImage::Serialize(CArchive& ar) {
    // The picture bypasses the archive's buffer and uses the file directly. Without the flush,
    // buffered data and picture bytes would get out of order.
    ar.Flush();
    CFile* file = ar.GetFile();
    if (ar.IsStoring()) {
        WriteBmp(*file);
        return;
    }
    // A stored BMP says its length: a damaged one is skipped, and the design
    // reads on in step. A picture of unknown length that cannot be read
    // leaves the rest of the archive unknown.
    const ULONGLONG start = file->GetPosition();
    const ULONGLONG left = BytesLeft(*file);
    ULONGLONG knownLength = 0;
    uint8_t head[kBmpFileHeader];
    if (file->Read(head, kBmpFileHeader) == kBmpFileHeader && Le16(head) == 0x4D42) {
        const uint32_t size = Le32(head + 2);
        // A length is believed only if it covers the file header and fits into what is left;
        // seeking by a larger one would leave the file.
        if (size >= kBmpFileHeader && size <= left) {
            knownLength = size;
        }
    }
    // The header was only peeked at; LoadFromFile has to start at the signature again.
    file->Seek(LONGLONG(start), CFile::begin);
    const DWORD consumed = LoadFromFile(*file);
    if (consumed != 0) {
        CountUsed();
        BuildPalette();
        // The stored length wins over the reader's count, so the next object is found where the
        // writer put it.
        file->Seek(LONGLONG(start + (knownLength != 0 ? knownLength : consumed)), CFile::begin);
        return;
    }
    Clear();
    if (knownLength == 0) {
        throw CArchiveException(CArchiveException::genericException, file->GetFilePath());
    }
    // The picture is left empty, but loading goes on with the object behind it.
    file->Seek(LONGLONG(start + knownLength), CFile::begin);
}

bool pictures::ReadRestOfFile(CFile& file, std::vector<uint8_t>& data, uint64_t limit) {
    const ULONGLONG left = BytesLeft(file);
    // Checked before the resize, so an oversized file costs no allocation.
    if (left > limit) {
        return false;
    }
    try {
        data.resize(size_t(left));
    } catch (const std::bad_alloc&) {
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        const UINT piece = UINT(std::min<size_t>(data.size() - done, kBmpPiece));
        const UINT got = file.Read(data.data() + done, piece);
        // Short reads are accepted and continued; a read of 0 means the file ended before its
        // stated length. With nothing left to read the loop is skipped and the result is true with
        // empty data.
        if (got == 0) {
            return false;
        }
        done += got;
    }
    return true;
}
