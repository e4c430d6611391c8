#pragma once
// Enhanced and Windows metafiles: opened from files or bytes (after the
// check at the door, MetaFileCheck.h), read back, converted, enumerated and
// played. A failing call returns 0 (a null handle, FALSE or no bytes) and
// sets the thread's last error (platform/core/LastError.h).

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/metafile/MetaFileRecords.h"

using HENHMETAFILE = struct HENHMETAFILE__*;
using HMETAFILE = struct HMETAFILE__*;

// How a Windows metafile is to be pictured: mapping mode and extent (0.01 mm
// for the metric modes and for the suggested size of the free modes).
struct METAFILEPICT {
    LONG mm;
    LONG xExt;
    LONG yExt;
    HMETAFILE hMF;
};

// --- enhanced metafiles -----------------------------------------------------
// A path as the system writes it (see ResolveWindowsPath).
HENHMETAFILE GetEnhMetaFile(LPCSTR lpszMetaFile);
HENHMETAFILE SetEnhMetaFileBits(UINT nSize, const BYTE* pb);
// The metafile's bytes: their count without a buffer, else the bytes copied
// (0 when nSize is too small).
UINT GetEnhMetaFileBits(HENHMETAFILE hEMF, UINT nSize, BYTE* lpData);
// The header record: sizeof(ENHMETAHEADER) without a buffer, else the bytes
// copied (at most nSize; fields a short header lacks read as 0).
UINT GetEnhMetaFileHeader(HENHMETAFILE hemf, UINT nSize, ENHMETAHEADER* lpEnhMetaHeader);
// The palette stored with the metafile (in its EMR_EOF record): the number of
// entries without a buffer, else the entries copied (at most nNumEntries).
UINT GetEnhMetaFilePaletteEntries(HENHMETAFILE hemf, UINT nNumEntries,
                                  PALETTEENTRY* lpPaletteEntries);
BOOL DeleteEnhMetaFile(HENHMETAFILE hemf);

// --- Windows metafiles --------------------------------------------------------
// A plain Windows metafile file: one with a placeable header in front is
// refused (its readers strip that header first).
HMETAFILE GetMetaFile(LPCSTR lpszMetaFile);
// As GetEnhMetaFileBits.
UINT GetMetaFileBitsEx(HMETAFILE hmf, UINT nSize, LPVOID lpvData);
BOOL DeleteMetaFile(HMETAFILE hmf);

// The Windows metafile in the bytes as an enhanced metafile: a header (frame
// from the picture description's extent in 0.01 mm when both are positive,
// else empty; reference sizes of hdcRef, the display without one), each
// record as the enhanced record of the same meaning in order, then EMR_EOF.
// Records of no meaning to enhanced metafiles are left out (see
// WmfConversion.cpp); nothing is added.
HENHMETAFILE SetWinMetaFileBits(UINT nSize, const BYTE* lpMeta16Data, HDC hdcRef,
                                const METAFILEPICT* lpMFP);

// --- enumeration and playing ----------------------------------------------------
// The objects a record names; entry 0 is the metafile itself.
struct HANDLETABLE {
    HGDIOBJ objectHandle[1];
};
using ENHMFENUMPROC = int (*)(HDC hdc, HANDLETABLE* lpht, const ENHMETARECORD* lpmr, int nHandles,
                              LPARAM data);

// Hands every record, the header and EMR_EOF included, in file order to the
// callback until it answers 0: TRUE when all were handed over. The context
// and rectangle are handed through (only PlayEnhMetaFile draws); the table
// holds the metafile in entry 0 and nothing in the others.
BOOL EnumEnhMetaFile(HDC hdc, HENHMETAFILE hmf, ENHMFENUMPROC proc, LPVOID param,
                     const RECT* lpRect);

// Draws the metafile into the context, its frame mapped onto the rectangle
// (logical units of the context); see MetaFilePlayer.h for the records drawn.
// The context's state is as before afterwards.
BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE hmf, const RECT* lprect);
