/*
 * Decides whether a byte string may become a metafile by walking it record by record. The two
 * entry functions refuse null pointers, then hand the bytes to a short-lived checker whose Run
 * tests the header, steps along by each record's own size, and succeeds only at the end record. A
 * record's size is compared with the bytes that remain before its fields are read, and its counts
 * with that size before the entries they count are used. The Windows side also replays creations
 * and deletions in a WmfObjectSlots. The length is written only on success.
 */
#include "platform/gdi/metafile/MetaFileCheck.h"

#include "platform/core/LastError.h"
#include "platform/gdi/TextTypes.h"
#include "platform/gdi/metafile/MetaFileBytes.h"
#include "platform/gdi/metafile/MetaFileRecords.h"

namespace gdi::meta {

namespace {

// One code covers all refusals of the bytes. A null pointer gets ERROR_INVALID_PARAMETER instead,
// so a caller can tell bad data from a bad call.
constexpr DWORD kRefused = ERROR_INVALID_DATA;
constexpr DWORD kBitmapHeaderBytes = 40;
constexpr DWORD BI_BITFIELDS_COMPRESSION = 3;

// --- enhanced metafiles -------------------------------------------------------

// The fixed part of each record kind that is read; 8 for the others.
size_t EmfFixedSize(DWORD type) {
    // CheckRecord refuses a record shorter than this value, which is what lets CheckCounts,
    // CheckObjectIndex and later the player read fields at fixed offsets without asking about the
    // size. A kind that gains a reader must therefore get its fixed size here first: under the
    // default of 8 bytes a record of type and size alone passes, and a read at offset 8 would
    // leave it.
    switch (type) {
        case EMR_POLYBEZIER:
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYBEZIERTO:
        case EMR_POLYLINETO:
        case EMR_POLYBEZIER16:
        case EMR_POLYGON16:
        case EMR_POLYLINE16:
        case EMR_POLYBEZIERTO16:
        case EMR_POLYLINETO16:
        case EMR_POLYDRAW:
        case EMR_POLYDRAW16:
            return kEmrPolyFixed;
        case EMR_POLYPOLYLINE:
        case EMR_POLYPOLYGON:
        case EMR_POLYPOLYLINE16:
        case EMR_POLYPOLYGON16:
            return kEmrPolyPolyFixed;
        case EMR_SETWINDOWEXTEX:
        case EMR_SETWINDOWORGEX:
        case EMR_SETVIEWPORTEXTEX:
        case EMR_SETVIEWPORTORGEX:
        case EMR_SETBRUSHORGEX:
        case EMR_OFFSETCLIPRGN:
        case EMR_MOVETOEX:
        case EMR_LINETO:
            return 16;
        // An EMR_EOF without a palette is 20 bytes: type, size, entry count, entry offset, and the
        // size repeated in the last four.
        case EMR_EOF:
        case EMR_SETPIXELV:
            return 20;
        case EMR_SETMAPPERFLAGS:
        case EMR_SETMAPMODE:
        case EMR_SETBKMODE:
        case EMR_SETPOLYFILLMODE:
        case EMR_SETROP2:
        case EMR_SETSTRETCHBLTMODE:
        case EMR_SETTEXTALIGN:
        case EMR_SETTEXTCOLOR:
        case EMR_SETBKCOLOR:
        case EMR_RESTOREDC:
        case EMR_SELECTOBJECT:
        case EMR_DELETEOBJECT:
        case EMR_SELECTPALETTE:
        case EMR_SETARCDIRECTION:
        case EMR_SETMITERLIMIT:
        case EMR_SELECTCLIPPATH:
        case EMR_GDICOMMENT:
            return 12;
        case EMR_EXCLUDECLIPRECT:
        case EMR_INTERSECTCLIPRECT:
        case EMR_SCALEVIEWPORTEXTEX:
        case EMR_SCALEWINDOWEXTEX:
        case EMR_ELLIPSE:
        case EMR_RECTANGLE:
        case EMR_FILLPATH:
        case EMR_STROKEANDFILLPATH:
        case EMR_STROKEPATH:
            return 24;
        case EMR_CREATEPEN:
            return sizeof(EMRCREATEPEN);
        case EMR_CREATEBRUSHINDIRECT:
            return sizeof(EMRCREATEBRUSHINDIRECT);
        case EMR_ROUNDRECT:
            return sizeof(EMRROUNDRECT);
        case EMR_ARC:
        case EMR_ARCTO:
        case EMR_CHORD:
        case EMR_PIE:
            return sizeof(EMRARC);
        case EMR_CREATEPALETTE:
            return kEmrCreatePaletteFixed;
        case EMR_SETPALETTEENTRIES:
            return kEmrSetPaletteEntriesFixed;
        case EMR_EXTSELECTCLIPRGN:
            return sizeof(EMREXTSELECTCLIPRGN);
        case EMR_BITBLT:
            return sizeof(EMRBITBLT);
        case EMR_STRETCHBLT:
            return sizeof(EMRSTRETCHBLT);
        case EMR_SETDIBITSTODEVICE:
            return sizeof(EMRSETDIBITSTODEVICE);
        case EMR_STRETCHDIBITS:
            return sizeof(EMRSTRETCHDIBITS);
        case EMR_EXTCREATEFONTINDIRECTW:
            return sizeof(EMREXTCREATEFONTINDIRECTW);
        case EMR_EXTTEXTOUTA:
        case EMR_EXTTEXTOUTW:
            return sizeof(EMREXTTEXTOUTW);
        case EMR_CREATEMONOBRUSH:
        case EMR_CREATEDIBPATTERNBRUSHPT:
            return 32;
        case EMR_EXTCREATEPEN:
            return kEmrExtCreatePenFixed;
        default:
            return sizeof(EMR);
    }
}

// Walks one enhanced metafile. CheckHeader must run first, because it fills m_headerSize, m_bytes
// and m_handles, against which the walk and the index checks compare. The bytes are borrowed and
// must outlive the checker.
class EmfChecker {
public:
    EmfChecker(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    DWORD Run(size_t* length) {
        if (!CheckHeader()) {
            return kRefused;
        }
        // The header is a record too, so the next one starts right after it. From here the bound
        // is m_bytes, the size the header states, and not m_size: input after it is ignored.
        size_t offset = m_headerSize;
        while (offset < m_bytes) {
            if (m_bytes - offset < sizeof(EMR)) {
                return kRefused;
            }
            const uint8_t* record = m_data + offset;
            const DWORD type = Read32(record);
            const DWORD recordSize = Read32(record + 4);
            // The order of these tests matters: the size is known to be 8 or more and to lie
            // inside the metafile before CheckRecord looks into the record. Comparing with m_bytes
            // - offset leaves no sum that could wrap, and the lower limit makes each step move
            // forward, so the walk ends. Multiples of 4 keep the records on 4-byte boundaries,
            // which EnumEnhMetaFile relies on.
            if (recordSize < sizeof(EMR) || recordSize % 4 != 0 || recordSize > m_bytes - offset ||
                type == EMR_HEADER || !CheckRecord(type, record, recordSize)) {
                return kRefused;
            }
            offset += recordSize;
            if (type == EMR_EOF) {
                // A reader that steps by sizes until the bytes end, as EnumEnhMetaFile does, must
                // arrive exactly there. Bytes between EMR_EOF and the stated size would be taken
                // for another record.
                if (offset != m_bytes) {
                    return kRefused;
                }
                *length = m_bytes;
                return ERROR_SUCCESS;
            }
        }
        return kRefused;  // no EMR_EOF
    }

private:
    bool CheckHeader() {
        // The shortest header covers every field read below, so this test of m_size comes before
        // all other reads.
        if (m_size < kEmfShortestHeader || Read32(m_data) != EMR_HEADER) {
            return false;
        }
        m_headerSize = Read32(m_data + 4);
        m_bytes = Read32(m_data + offsetof(ENHMETAHEADER, nBytes));
        m_handles = Read16(m_data + offsetof(ENHMETAHEADER, nHandles));
        // m_bytes is held between the header's size and the data's size, so a header cannot claim
        // bytes that are not there. A handle count of 0 is refused because entry 0 stands for the
        // metafile itself: EnumEnhMetaFile writes that entry without asking whether the table has
        // one.
        if (m_headerSize < kEmfShortestHeader || m_headerSize % 4 != 0 || m_bytes < m_headerSize ||
            m_bytes % 4 != 0 || m_bytes > m_size || m_bytes > kMaxMetaFileBytes ||
            Read32(m_data + offsetof(ENHMETAHEADER, dSignature)) != ENHMETA_SIGNATURE ||
            m_handles == 0) {
            return false;
        }
        // The description is counted in 16-bit characters, hence the doubling. With a header of
        // 128 bytes and a start of 100, 14 characters fit (28 bytes) and 15 do not. Without
        // characters the offset means nothing and is not tested.
        const uint64_t characters = Read32(m_data + offsetof(ENHMETAHEADER, nDescription));
        const uint64_t start = Read32(m_data + offsetof(ENHMETAHEADER, offDescription));
        return characters == 0 || Fits(start, characters * 2, m_headerSize, kEmfShortestHeader);
    }

    // Whether `count` bytes from `start` lie inside a record of `size` bytes
    // and after its fixed part.
    static bool Fits(uint64_t start, uint64_t count, uint64_t size, uint64_t fixed) {
        // Testing start <= size first keeps size - start from wrapping. The 64-bit arguments keep
        // the callers' products whole: 0x20000000 points of 8 bytes are 2^32 bytes, which 32 bits
        // would turn into 0 and let pass.
        return start >= fixed && start <= size && count <= size - start;
    }

    // A bitmap given by offsets and sizes lies inside the record.
    static bool BitmapFits(const uint8_t* record, size_t at, DWORD recordSize, size_t fixed) {
        // Four fields in a row: offset and size of the bitmap header with its colour table, then
        // offset and size of the pixel bits. Either part may be absent with a size of 0, and its
        // offset is then not tested. What the bitmap header says is judged later, by
        // ReadRecordBitmap in the player.
        const DWORD bmiOffset = Read32(record + at);
        const DWORD bmiBytes = Read32(record + at + 4);
        const DWORD bitsOffset = Read32(record + at + 8);
        const DWORD bitsBytes = Read32(record + at + 12);
        return (bmiBytes == 0 || Fits(bmiOffset, bmiBytes, recordSize, fixed)) &&
               (bitsBytes == 0 || Fits(bitsOffset, bitsBytes, recordSize, fixed));
    }

    // Index 0 belongs to the metafile, so a handle count of 3 leaves 1 and 2 for created objects.
    // This lets the player use the index directly in its tables of nHandles entries.
    bool CreatedIndex(DWORD index) const { return index >= 1 && index < m_handles; }
    // A number with the stock flag names a system object and no table entry, so it has no upper
    // limit here. Whether an entry is filled at that moment is not tested; a reader has to expect
    // empty ones, as the player's Object does by answering null.
    bool UsedIndex(DWORD index) const {
        return (index & ENHMETA_STOCK_OBJECT) != 0 || CreatedIndex(index);
    }

    bool CheckRecord(DWORD type, const uint8_t* record, DWORD recordSize) const {
        const size_t fixed = EmfFixedSize(type);
        if (recordSize < fixed) {
            return false;
        }
        return CheckCounts(type, record, recordSize, fixed) &&
               CheckObjectIndex(type, record);
    }

    bool CheckCounts(DWORD type, const uint8_t* record, DWORD recordSize, size_t fixed) const {
        switch (type) {
            case EMR_POLYBEZIER:
            case EMR_POLYGON:
            case EMR_POLYLINE:
            case EMR_POLYBEZIERTO:
            case EMR_POLYLINETO:
                return Fits(fixed, uint64_t(Read32(record + 24)) * 8, recordSize, fixed);
            case EMR_POLYBEZIER16:
            case EMR_POLYGON16:
            case EMR_POLYLINE16:
            case EMR_POLYBEZIERTO16:
            case EMR_POLYLINETO16:
                return Fits(fixed, uint64_t(Read32(record + 24)) * 4, recordSize, fixed);
            case EMR_POLYDRAW:
                // Each point has a type byte besides its coordinates: 8 + 1 bytes, or 4 + 1 with
                // 16-bit coordinates.
                return Fits(fixed, uint64_t(Read32(record + 24)) * 9, recordSize, fixed);
            case EMR_POLYDRAW16:
                return Fits(fixed, uint64_t(Read32(record + 24)) * 5, recordSize, fixed);
            case EMR_POLYPOLYLINE:
            case EMR_POLYPOLYGON:
                return PolyCountsFit(record, recordSize, 8);
            case EMR_POLYPOLYLINE16:
            case EMR_POLYPOLYGON16:
                return PolyCountsFit(record, recordSize, 4);
            case EMR_CREATEPALETTE:
                return Fits(fixed, uint64_t(Read16(record + 14)) * 4, recordSize, fixed);
            case EMR_SETPALETTEENTRIES:
                return Fits(fixed, uint64_t(Read32(record + 16)) * 4, recordSize, fixed);
            case EMR_EXTSELECTCLIPRGN:
            case EMR_GDICOMMENT:
                return Fits(fixed, Read32(record + 8), recordSize, fixed);
            case EMR_BITBLT:
            case EMR_STRETCHBLT:
                // Both blits keep the bitmap fields at the same offset, the stretching one having
                // its source extent after them, so one structure serves for both.
                return BitmapFits(record, offsetof(EMRBITBLT, offBmiSrc), recordSize, fixed);
            case EMR_SETDIBITSTODEVICE:
            case EMR_STRETCHDIBITS:
                return BitmapFits(record, offsetof(EMRSTRETCHDIBITS, offBmiSrc), recordSize, fixed);
            case EMR_CREATEMONOBRUSH:
            case EMR_CREATEDIBPATTERNBRUSHPT:
                return BitmapFits(record, 16, recordSize, fixed);
            case EMR_EXTCREATEPEN:
                return BitmapFits(record, offsetof(EMREXTCREATEPEN, offBmi), recordSize, fixed) &&
                       Fits(fixed, uint64_t(Read32(record + 48)) * 4, recordSize, fixed);
            case EMR_EXTTEXTOUTA:
            case EMR_EXTTEXTOUTW:
                return TextFits(type, record, recordSize);
            case EMR_EOF: {
                // The entries may start at offset 16, where the repeated size stands in a record
                // without a palette; with a palette that size follows the entries. Hence the fixed
                // part less 4.
                const uint64_t entries = Read32(record + 8);
                return entries == 0 || Fits(Read32(record + 12), entries * 4, recordSize, fixed - 4);
            }
            default:
                return true;
        }
    }

    static bool PolyCountsFit(const uint8_t* record, DWORD recordSize, uint64_t pointBytes) {
        // The counts come first and the points follow them. Two parts of 3 and 2 points with
        // 8-byte points need 2 * 4 + 5 * 8 = 48 bytes after the fixed part.
        const uint64_t polys = Read32(record + 24);
        const uint64_t points = Read32(record + 28);
        if (!Fits(kEmrPolyPolyFixed, polys * 4 + points * pointBytes, recordSize,
                  kEmrPolyPolyFixed)) {
            return false;
        }
        // The sum has to match because the player draws each part from where the one before ended:
        // with counts of 3 and 4 but 5 points in all, the second part would run past the points.
        uint64_t sum = 0;
        for (uint64_t i = 0; i < polys; ++i) {
            sum += Read32(record + kEmrPolyPolyFixed + i * 4);
        }
        return sum == points;
    }

    static bool TextFits(DWORD type, const uint8_t* record, DWORD recordSize) {
        constexpr size_t text = offsetof(EMREXTTEXTOUTW, emrtext);
        // String and advances may lie anywhere after type and size, so their lower limit is 8 and
        // not the fixed part. An advance takes 4 bytes, or 8 when ETO_PDY pairs it with a vertical
        // one. An advance offset of 0 means there are none, and the player tests for the same 0
        // before it reads them.
        const uint64_t chars = Read32(record + text + offsetof(EMRTEXT, nChars));
        const DWORD stringOffset = Read32(record + text + offsetof(EMRTEXT, offString));
        const DWORD options = Read32(record + text + offsetof(EMRTEXT, fOptions));
        const DWORD dxOffset = Read32(record + text + offsetof(EMRTEXT, offDx));
        const uint64_t charBytes = type == EMR_EXTTEXTOUTW ? 2 : 1;
        const uint64_t dxBytes = (options & ETO_PDY) != 0 ? 8 : 4;
        return (chars == 0 || Fits(stringOffset, chars * charBytes, recordSize, sizeof(EMR))) &&
               (dxOffset == 0 || Fits(dxOffset, chars * dxBytes, recordSize, sizeof(EMR)));
    }

    bool CheckObjectIndex(DWORD type, const uint8_t* record) const {
        switch (type) {
            // A creation must name an entry that can hold the new object, while the group after it
            // may also name stock objects.
            case EMR_CREATEPEN:
            case EMR_CREATEBRUSHINDIRECT:
            case EMR_CREATEPALETTE:
            case EMR_EXTCREATEFONTINDIRECTW:
            case EMR_EXTCREATEPEN:
            case EMR_CREATEMONOBRUSH:
            case EMR_CREATEDIBPATTERNBRUSHPT:
                return CreatedIndex(Read32(record + 8));
            case EMR_SELECTOBJECT:
            case EMR_DELETEOBJECT:
            case EMR_SELECTPALETTE:
            case EMR_SETPALETTEENTRIES:
                return UsedIndex(Read32(record + 8));
            default:
                return true;
        }
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_headerSize = 0;
    size_t m_bytes = 0;
    DWORD m_handles = 0;
};

// --- Windows metafiles ------------------------------------------------------

class WmfChecker {
public:
    WmfChecker(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    DWORD Run(size_t* length) {
        // The total size in the header is not consulted. The walk finds the length, so the limit
        // is put on the whole input.
        if (m_size < kWmfHeaderBytes || m_size > kMaxMetaFileBytes) {
            return kRefused;
        }
        const WORD type = Read16(m_data);
        const WORD headerWords = Read16(m_data + 2);
        const WORD version = Read16(m_data + 4);
        if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x100 && version != 0x300)) {
            return kRefused;
        }
        // The table starts empty with the size the header gives, and the walk creates and deletes
        // in it in file order, so a creation is refused when no slot is free at that point of the
        // file.
        WmfObjectSlots slots(Read16(m_data + 10));
        size_t offset = kWmfHeaderBytes;
        // Each step is at most what is left, so offset never passes m_size and the subtraction
        // cannot wrap. Sizes count 16-bit words, the 3 of size and function included. Doubling in
        // 64 bits matters for a size such as 0x80000003, which 32 bits would turn into 6.
        while (m_size - offset >= kWmfRecordFixedBytes) {
            const uint8_t* record = m_data + offset;
            const uint64_t words = Read32(record);
            const WORD function = Read16(record + 4);
            if (words < 3 || words * 2 > m_size - offset ||
                !CheckRecord(function, record, uint32_t(words), slots)) {
                return kRefused;
            }
            offset += size_t(words * 2);
            if (function == META_EOF) {
                *length = offset;
                return ERROR_SUCCESS;
            }
        }
        return kRefused;  // no META_EOF
    }

private:
    static bool CheckRecord(WORD function, const uint8_t* record, uint32_t words,
                            WmfObjectSlots& slots) {
        const uint8_t* params = record + kWmfRecordFixedBytes;
        const uint64_t count = words - 3;  // parameter words
        // Parameters are numbered from the word after the function. The cases below test count
        // before they read one, so the order of the terms in their conditions must stay.
        auto param = [&](uint64_t i) { return Read16(params + i * 2); };
        switch (function) {
            case META_SETBKMODE:
            case META_SETMAPMODE:
            case META_SETROP2:
            case META_SETRELABS:
            case META_SETPOLYFILLMODE:
            case META_SETSTRETCHBLTMODE:
            case META_SETTEXTCHAREXTRA:
            case META_SETTEXTALIGN:
            case META_RESTOREDC:
                return count >= 1;
            case META_SELECTOBJECT:
            case META_SELECTPALETTE:
            case META_SELECTCLIPREGION:
                return count >= 1 && slots.Valid(param(0));
            case META_DELETEOBJECT:
                if (count < 1 || !slots.Valid(param(0))) {
                    return false;
                }
                // The freed slot is the one a later creation may take, so leaving this out would
                // refuse metafiles that reuse a small table.
                slots.Delete(param(0));
                return true;
            case META_SETBKCOLOR:
            case META_SETTEXTCOLOR:
            case META_SETWINDOWORG:
            case META_SETWINDOWEXT:
            case META_SETVIEWPORTORG:
            case META_SETVIEWPORTEXT:
            case META_OFFSETWINDOWORG:
            case META_OFFSETVIEWPORTORG:
            case META_LINETO:
            case META_MOVETO:
            case META_OFFSETCLIPRGN:
                return count >= 2;
            case META_SCALEWINDOWEXT:
            case META_SCALEVIEWPORTEXT:
            case META_EXCLUDECLIPRECT:
            case META_INTERSECTCLIPRECT:
            case META_ELLIPSE:
            case META_RECTANGLE:
            case META_SETPIXEL:
                return count >= 4;
            case META_ROUNDRECT:
            case META_PATBLT:
                return count >= 6;
            case META_ARC:
            case META_PIE:
            case META_CHORD:
                return count >= 8;
            case META_POLYGON:
            case META_POLYLINE:
                // A count word, then 2 words for each point: a triangle needs 1 + 3 * 2 = 7.
                return count >= 1 && count >= 1 + uint64_t(param(0)) * 2;
            case META_POLYPOLYGON:
                return PolyPolygonFits(params, count);
            case META_TEXTOUT:
                // The string is rounded up to whole words and its position, 2 words, comes after
                // it: 5 characters need 1 + 3 + 2 = 6.
                return count >= 1 && count >= 1 + (uint64_t(param(0)) + 1) / 2 + 2;
            case META_EXTTEXTOUT: {
                if (count < 4) {
                    return false;
                }
                // The rectangle is there only when one of these options asks for it, and it stands
                // before the string: 5 characters with ETO_OPAQUE need 4 + 4 + 3 = 11 words.
                const uint64_t rect = (param(3) & (ETO_OPAQUE | ETO_CLIPPED)) != 0 ? 4 : 0;
                return count >= 4 + rect + (uint64_t(param(2)) + 1) / 2;
            }
            case META_SETPALENTRIES:
                return count >= 2 && count >= 2 + uint64_t(param(1)) * 2;
            case META_CREATEPALETTE:
                return count >= 2 && count >= 2 + uint64_t(param(1)) * 2 && slots.Create() >= 0;
            case META_CREATEPENINDIRECT:
                return count >= 5 && slots.Create() >= 0;
            case META_CREATEBRUSHINDIRECT:
                return count >= 4 && slots.Create() >= 0;
            case META_CREATEFONTINDIRECT:
                return count >= 9 && slots.Create() >= 0;
            case META_CREATEPATTERNBRUSH:
            case META_DIBCREATEPATTERNBRUSH:
            case META_CREATEREGION:
                // These records must take their slot like the other creations. Passing one over
                // would shift the slots of the objects created after it.
                return slots.Create() >= 0;
            case META_STRETCHDIB:
                return BitmapFits(params, count, 11);
            case META_DIBSTRETCHBLT:
                // META_DIBSTRETCHBLT is 0x0B41, so without a bitmap it is 11 + 3 = 14 words long,
                // with one unused word among its 11 parameters. With a bitmap that word is
                // missing, and the bitmap starts after 10.
                return WmfRecordHasBitmap(function, words) ? BitmapFits(params, count, 10)
                                                           : count >= 11;
            case META_DIBBITBLT:
                return WmfRecordHasBitmap(function, words) ? BitmapFits(params, count, 8)
                                                           : count >= 9;
            default:
                return true;
        }
    }

    static bool PolyPolygonFits(const uint8_t* params, uint64_t count) {
        if (count < 1) {
            return false;
        }
        // The number of polygons is tested against count before the loop reads that many counts.
        // Two polygons of 3 and 4 points need 1 + 2 + 7 * 2 = 17 words.
        const uint64_t polys = Read16(params);
        if (count < 1 + polys) {
            return false;
        }
        uint64_t points = 0;
        for (uint64_t i = 0; i < polys; ++i) {
            points += Read16(params + 2 + i * 2);
        }
        return count >= 1 + polys + points * 2;
    }

    // `fixed` parameter words, then a packed bitmap filling the rest.
    static bool BitmapFits(const uint8_t* params, uint64_t count, uint64_t fixed) {
        return count > fixed &&
               PackedDibInfoSize(params + fixed * 2, size_t((count - fixed) * 2)) != 0;
    }

    const uint8_t* m_data;
    size_t m_size;
};

}  // namespace

// Creation records carry no index, so the slot has to be worked out. With 2 slots, creating twice
// gives 0 and 1; after deleting 0 the next creation gives 0 again, and one more gives -1.
int WmfObjectSlots::Create() {
    for (size_t i = 0; i < m_used.size(); ++i) {
        if (!m_used[i]) {
            m_used[i] = true;
            return int(i);
        }
    }
    return -1;
}

void WmfObjectSlots::Delete(uint32_t index) {
    if (Valid(index)) {
        m_used[index] = false;
    }
}

size_t PackedDibInfoSize(const uint8_t* dib, size_t available) {
    // The reads below end at offset 36, inside the 40 bytes demanded here. The older 12-byte
    // bitmap header is refused as well.
    if (available < kBitmapHeaderBytes) {
        return 0;
    }
    const DWORD headerBytes = Read32(dib);
    const WORD bitCount = Read16(dib + 14);
    const DWORD compression = Read32(dib + 16);
    const DWORD used = Read32(dib + 32);
    if (headerBytes < kBitmapHeaderBytes || headerBytes > available) {
        return 0;
    }
    uint64_t colors = 0;
    // Up to 8 bits per pixel a colour table follows. A used count of 0 means a full one, and a
    // count beyond what the depth can name is cut: 4 bits with 300 colours give 16 entries, so 40
    // + 64 = 104 bytes.
    if (bitCount <= 8) {
        const uint64_t most = uint64_t(1) << bitCount;
        colors = used == 0 || used > most ? most : used;
    }
    uint64_t size = uint64_t(headerBytes) + colors * 4;
    // Longer headers hold the masks inside themselves, so they stand behind the 40-byte header
    // only: 40 + 12 = 52 bytes at 16 bits per pixel.
    if (compression == BI_BITFIELDS_COMPRESSION && headerBytes == kBitmapHeaderBytes) {
        size += 12;  // the three colour masks
    }
    return size <= available ? size_t(size) : 0;
}

bool WmfRecordHasBitmap(WORD function, uint32_t recordWords) {
    return recordWords != uint32_t(function >> 8) + 3;
}

DWORD CheckEnhMetaFile(const uint8_t* data, size_t size, size_t* length) {
    if (data == nullptr || length == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    return EmfChecker(data, size).Run(length);
}

DWORD CheckWinMetaFile(const uint8_t* data, size_t size, size_t* length) {
    if (data == nullptr || length == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    return WmfChecker(data, size).Run(length);
}

}  // namespace gdi::meta
