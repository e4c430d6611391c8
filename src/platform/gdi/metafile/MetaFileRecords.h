#pragma once
// The records of enhanced metafiles (EMF) and Windows metafiles (WMF), as the
// published formats lay them out: every field little-endian, no padding.
//
// A metafile handed out by this layer has passed the check at the door
// (MetaFileCheck.h): every record a caller is given holds the fixed part of
// its structure below and the counted arrays its counts announce, so the
// structures may be read directly from the record (each record starts on a
// 4-byte boundary). Arrays declared [1] run on for their count.

#include "platform/gdi/GdiTypes.h"

#include <cstddef>

using POINTL = POINT;
using RECTL = RECT;
using SIZEL = SIZE;

// A point of the 16-bit records.
struct POINTS {
    SHORT x;
    SHORT y;
};

// --- enhanced-metafile record types --------------------------------------
constexpr DWORD EMR_HEADER = 1;
constexpr DWORD EMR_POLYBEZIER = 2;
constexpr DWORD EMR_POLYGON = 3;
constexpr DWORD EMR_POLYLINE = 4;
constexpr DWORD EMR_POLYBEZIERTO = 5;
constexpr DWORD EMR_POLYLINETO = 6;
constexpr DWORD EMR_POLYPOLYLINE = 7;
constexpr DWORD EMR_POLYPOLYGON = 8;
constexpr DWORD EMR_SETWINDOWEXTEX = 9;
constexpr DWORD EMR_SETWINDOWORGEX = 10;
constexpr DWORD EMR_SETVIEWPORTEXTEX = 11;
constexpr DWORD EMR_SETVIEWPORTORGEX = 12;
constexpr DWORD EMR_SETBRUSHORGEX = 13;
constexpr DWORD EMR_EOF = 14;
constexpr DWORD EMR_SETPIXELV = 15;
constexpr DWORD EMR_SETMAPPERFLAGS = 16;
constexpr DWORD EMR_SETMAPMODE = 17;
constexpr DWORD EMR_SETBKMODE = 18;
constexpr DWORD EMR_SETPOLYFILLMODE = 19;
constexpr DWORD EMR_SETROP2 = 20;
constexpr DWORD EMR_SETSTRETCHBLTMODE = 21;
constexpr DWORD EMR_SETTEXTALIGN = 22;
constexpr DWORD EMR_SETCOLORADJUSTMENT = 23;
constexpr DWORD EMR_SETTEXTCOLOR = 24;
constexpr DWORD EMR_SETBKCOLOR = 25;
constexpr DWORD EMR_OFFSETCLIPRGN = 26;
constexpr DWORD EMR_MOVETOEX = 27;
constexpr DWORD EMR_SETMETARGN = 28;
constexpr DWORD EMR_EXCLUDECLIPRECT = 29;
constexpr DWORD EMR_INTERSECTCLIPRECT = 30;
constexpr DWORD EMR_SCALEVIEWPORTEXTEX = 31;
constexpr DWORD EMR_SCALEWINDOWEXTEX = 32;
constexpr DWORD EMR_SAVEDC = 33;
constexpr DWORD EMR_RESTOREDC = 34;
constexpr DWORD EMR_SETWORLDTRANSFORM = 35;
constexpr DWORD EMR_MODIFYWORLDTRANSFORM = 36;
constexpr DWORD EMR_SELECTOBJECT = 37;
constexpr DWORD EMR_CREATEPEN = 38;
constexpr DWORD EMR_CREATEBRUSHINDIRECT = 39;
constexpr DWORD EMR_DELETEOBJECT = 40;
constexpr DWORD EMR_ANGLEARC = 41;
constexpr DWORD EMR_ELLIPSE = 42;
constexpr DWORD EMR_RECTANGLE = 43;
constexpr DWORD EMR_ROUNDRECT = 44;
constexpr DWORD EMR_ARC = 45;
constexpr DWORD EMR_CHORD = 46;
constexpr DWORD EMR_PIE = 47;
constexpr DWORD EMR_SELECTPALETTE = 48;
constexpr DWORD EMR_CREATEPALETTE = 49;
constexpr DWORD EMR_SETPALETTEENTRIES = 50;
constexpr DWORD EMR_RESIZEPALETTE = 51;
constexpr DWORD EMR_REALIZEPALETTE = 52;
constexpr DWORD EMR_EXTFLOODFILL = 53;
constexpr DWORD EMR_LINETO = 54;
constexpr DWORD EMR_ARCTO = 55;
constexpr DWORD EMR_POLYDRAW = 56;
constexpr DWORD EMR_SETARCDIRECTION = 57;
constexpr DWORD EMR_SETMITERLIMIT = 58;
constexpr DWORD EMR_BEGINPATH = 59;
constexpr DWORD EMR_ENDPATH = 60;
constexpr DWORD EMR_CLOSEFIGURE = 61;
constexpr DWORD EMR_FILLPATH = 62;
constexpr DWORD EMR_STROKEANDFILLPATH = 63;
constexpr DWORD EMR_STROKEPATH = 64;
constexpr DWORD EMR_FLATTENPATH = 65;
constexpr DWORD EMR_WIDENPATH = 66;
constexpr DWORD EMR_SELECTCLIPPATH = 67;
constexpr DWORD EMR_ABORTPATH = 68;
constexpr DWORD EMR_GDICOMMENT = 70;
constexpr DWORD EMR_FILLRGN = 71;
constexpr DWORD EMR_FRAMERGN = 72;
constexpr DWORD EMR_INVERTRGN = 73;
constexpr DWORD EMR_PAINTRGN = 74;
constexpr DWORD EMR_EXTSELECTCLIPRGN = 75;
constexpr DWORD EMR_BITBLT = 76;
constexpr DWORD EMR_STRETCHBLT = 77;
constexpr DWORD EMR_MASKBLT = 78;
constexpr DWORD EMR_PLGBLT = 79;
constexpr DWORD EMR_SETDIBITSTODEVICE = 80;
constexpr DWORD EMR_STRETCHDIBITS = 81;
constexpr DWORD EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr DWORD EMR_EXTTEXTOUTA = 83;
constexpr DWORD EMR_EXTTEXTOUTW = 84;
constexpr DWORD EMR_POLYBEZIER16 = 85;
constexpr DWORD EMR_POLYGON16 = 86;
constexpr DWORD EMR_POLYLINE16 = 87;
constexpr DWORD EMR_POLYBEZIERTO16 = 88;
constexpr DWORD EMR_POLYLINETO16 = 89;
constexpr DWORD EMR_POLYPOLYLINE16 = 90;
constexpr DWORD EMR_POLYPOLYGON16 = 91;
constexpr DWORD EMR_POLYDRAW16 = 92;
constexpr DWORD EMR_CREATEMONOBRUSH = 93;
constexpr DWORD EMR_CREATEDIBPATTERNBRUSHPT = 94;
constexpr DWORD EMR_EXTCREATEPEN = 95;
constexpr DWORD EMR_POLYTEXTOUTA = 96;
constexpr DWORD EMR_POLYTEXTOUTW = 97;

// " EMF" read as a little-endian number.
constexpr DWORD ENHMETA_SIGNATURE = 0x464D4520;
// An object index with this bit set names the stock object of the low bits.
constexpr DWORD ENHMETA_STOCK_OBJECT = 0x80000000;
// ExtTextOut: the advances hold x and y pairs.
constexpr UINT ETO_PDY = 0x2000;

// --- enhanced-metafile structures ----------------------------------------
struct EMR {
    DWORD iType;
    DWORD nSize;  // bytes of the whole record, a multiple of 4
};

// One record as enumeration hands it over.
struct ENHMETARECORD {
    DWORD iType;
    DWORD nSize;
    DWORD dParm[1];
};

// The first record. Headers of 88 bytes end after szlMillimeters; the
// fields after it then read as 0.
struct ENHMETAHEADER {
    DWORD iType;
    DWORD nSize;
    RECTL rclBounds;  // device pixels, inclusive
    RECTL rclFrame;   // 0.01 mm
    DWORD dSignature;
    DWORD nVersion;
    DWORD nBytes;
    DWORD nRecords;
    WORD nHandles;
    WORD sReserved;
    DWORD nDescription;  // UTF-16 characters
    DWORD offDescription;
    DWORD nPalEntries;
    SIZEL szlDevice;       // reference device, pixels
    SIZEL szlMillimeters;  // reference device, millimetres
    DWORD cbPixelFormat;
    DWORD offPixelFormat;
    DWORD bOpenGL;
    SIZEL szlMicrometers;
};
constexpr DWORD kEmfShortestHeader = 88;

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;  // x is the width
    COLORREF lopnColor;
};

// The brush record of the metafiles: the hatch index as 32 bits.
struct LOGBRUSH32 {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG lbHatch;
};

struct LOGFONTW {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[32];
};

struct EMRPOLYLINE {  // also EMR_POLYBEZIER, POLYGON, POLYBEZIERTO, POLYLINETO
    EMR emr;
    RECTL rclBounds;
    DWORD cptl;
    POINTL aptl[1];
};
struct EMRPOLYLINE16 {  // the 16-bit forms
    EMR emr;
    RECTL rclBounds;
    DWORD cpts;
    POINTS apts[1];
};
struct EMRPOLYPOLYLINE {  // also EMR_POLYPOLYGON; aPolyCounts then nPolys, then the points
    EMR emr;
    RECTL rclBounds;
    DWORD nPolys;
    DWORD cptl;
    DWORD aPolyCounts[1];
};
struct EMRPOLYPOLYLINE16 {  // also EMR_POLYPOLYGON16
    EMR emr;
    RECTL rclBounds;
    DWORD nPolys;
    DWORD cpts;
    DWORD aPolyCounts[1];
};
struct EMRSETWINDOWEXTEX {  // also EMR_SETVIEWPORTEXTEX
    EMR emr;
    SIZEL szlExtent;
};
struct EMRSETWINDOWORGEX {  // also EMR_SETVIEWPORTORGEX, EMR_SETBRUSHORGEX
    EMR emr;
    POINTL ptlOrigin;
};
struct EMREOF {  // the palette entries follow at offPalEntries, then nSizeLast
    EMR emr;
    DWORD nPalEntries;
    DWORD offPalEntries;
    DWORD nSizeLast;
};
struct EMRSETPIXELV {
    EMR emr;
    POINTL ptlPixel;
    COLORREF crColor;
};
struct EMRSETMAPMODE {  // also BKMODE, POLYFILLMODE, ROP2, STRETCHBLTMODE, TEXTALIGN
    EMR emr;
    DWORD iMode;
};
struct EMRSETTEXTCOLOR {  // also EMR_SETBKCOLOR
    EMR emr;
    COLORREF crColor;
};
struct EMROFFSETCLIPRGN {
    EMR emr;
    POINTL ptlOffset;
};
struct EMRMOVETOEX {  // also EMR_LINETO
    EMR emr;
    POINTL ptl;
};
struct EMREXCLUDECLIPRECT {  // also EMR_INTERSECTCLIPRECT
    EMR emr;
    RECTL rclClip;
};
struct EMRSCALEVIEWPORTEXTEX {  // also EMR_SCALEWINDOWEXTEX
    EMR emr;
    LONG xNum;
    LONG xDenom;
    LONG yNum;
    LONG yDenom;
};
struct EMRSAVEDC {  // also BEGINPATH, ENDPATH, CLOSEFIGURE, ABORTPATH, REALIZEPALETTE
    EMR emr;
};
struct EMRRESTOREDC {
    EMR emr;
    LONG iRelative;
};
struct EMRSELECTOBJECT {  // also EMR_DELETEOBJECT, EMR_SELECTPALETTE
    EMR emr;
    DWORD ihObject;
};
struct EMRCREATEPEN {
    EMR emr;
    DWORD ihPen;
    LOGPEN lopn;
};
struct EMRCREATEBRUSHINDIRECT {
    EMR emr;
    DWORD ihBrush;
    LOGBRUSH32 lb;
};
struct EMRELLIPSE {  // also EMR_RECTANGLE
    EMR emr;
    RECTL rclBox;
};
struct EMRROUNDRECT {
    EMR emr;
    RECTL rclBox;
    SIZEL szlCorner;
};
struct EMRARC {  // also EMR_ARCTO, EMR_CHORD, EMR_PIE
    EMR emr;
    RECTL rclBox;
    POINTL ptlStart;
    POINTL ptlEnd;
};
struct EMRCREATEPALETTE {  // palNumEntries entries follow palVersion
    EMR emr;
    DWORD ihPal;
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
struct EMRSETPALETTEENTRIES {
    EMR emr;
    DWORD ihPal;
    DWORD iStart;
    DWORD cEntries;
    PALETTEENTRY aPalEntries[1];
};
struct EMRFILLPATH {  // also EMR_STROKEANDFILLPATH, EMR_STROKEPATH
    EMR emr;
    RECTL rclBounds;
};
struct EMREXTSELECTCLIPRGN {  // cbRgnData bytes of region data follow
    EMR emr;
    DWORD cbRgnData;
    DWORD iMode;
};
struct EMRGDICOMMENT {
    EMR emr;
    DWORD cbData;
};
struct EMRBITBLT {  // no source bitmap when cbBmiSrc is 0
    EMR emr;
    RECTL rclBounds;
    LONG xDest;
    LONG yDest;
    LONG cxDest;
    LONG cyDest;
    DWORD dwRop;
    LONG xSrc;
    LONG ySrc;
    float xformSrc[6];
    COLORREF crBkColorSrc;
    DWORD iUsageSrc;
    DWORD offBmiSrc;  // from the record's start
    DWORD cbBmiSrc;
    DWORD offBitsSrc;
    DWORD cbBitsSrc;
};
struct EMRSTRETCHBLT {
    EMRBITBLT blt;
    LONG cxSrc;
    LONG cySrc;
};
struct EMRSETDIBITSTODEVICE {
    EMR emr;
    RECTL rclBounds;
    LONG xDest;
    LONG yDest;
    LONG xSrc;
    LONG ySrc;
    LONG cxSrc;
    LONG cySrc;
    DWORD offBmiSrc;
    DWORD cbBmiSrc;
    DWORD offBitsSrc;
    DWORD cbBitsSrc;
    DWORD iUsageSrc;
    DWORD iStartScan;
    DWORD cScans;
};
struct EMRSTRETCHDIBITS {
    EMR emr;
    RECTL rclBounds;
    LONG xDest;
    LONG yDest;
    LONG xSrc;
    LONG ySrc;
    LONG cxSrc;
    LONG cySrc;
    DWORD offBmiSrc;
    DWORD cbBmiSrc;
    DWORD offBitsSrc;
    DWORD cbBitsSrc;
    DWORD iUsageSrc;
    DWORD dwRop;
    LONG cxDest;
    LONG cyDest;
};
struct EMREXTCREATEFONTINDIRECTW {  // longer forms carry more names after elfw
    EMR emr;
    DWORD ihFont;
    LOGFONTW elfw;
};
struct EMRTEXT {
    POINTL ptlReference;
    DWORD nChars;
    DWORD offString;  // from the record's start
    DWORD fOptions;
    RECTL rcl;
    DWORD offDx;  // from the record's start; 0: no advances
};
struct EMREXTTEXTOUTW {  // also EMR_EXTTEXTOUTA (bytes instead of UTF-16)
    EMR emr;
    RECTL rclBounds;
    DWORD iGraphicsMode;
    float exScale;
    float eyScale;
    EMRTEXT emrtext;
};
struct EXTLOGPEN32 {
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    ULONG elpHatch;
    DWORD elpNumEntries;
    DWORD elpStyleEntry[1];
};
struct EMREXTCREATEPEN {
    EMR emr;
    DWORD ihPen;
    DWORD offBmi;
    DWORD cbBmi;
    DWORD offBits;
    DWORD cbBits;
    EXTLOGPEN32 elp;
};

// The fixed parts, without the first element of the counted arrays.
constexpr size_t kEmrPolyFixed = offsetof(EMRPOLYLINE, aptl);
constexpr size_t kEmrPolyPolyFixed = offsetof(EMRPOLYPOLYLINE, aPolyCounts);
constexpr size_t kEmrCreatePaletteFixed = offsetof(EMRCREATEPALETTE, palPalEntry);
constexpr size_t kEmrSetPaletteEntriesFixed = offsetof(EMRSETPALETTEENTRIES, aPalEntries);
constexpr size_t kEmrExtCreatePenFixed = offsetof(EMREXTCREATEPEN, elp.elpStyleEntry);

static_assert(sizeof(ENHMETAHEADER) == 108 && offsetof(ENHMETAHEADER, cbPixelFormat) == 88);
static_assert(kEmrPolyFixed == 28 && kEmrPolyPolyFixed == 32);
static_assert(sizeof(EMRCREATEPEN) == 28 && sizeof(EMRCREATEBRUSHINDIRECT) == 24);
static_assert(sizeof(EMRBITBLT) == 100 && sizeof(EMRSTRETCHBLT) == 108);
static_assert(sizeof(EMRSTRETCHDIBITS) == 80 && sizeof(EMRSETDIBITSTODEVICE) == 76);
static_assert(sizeof(EMREXTCREATEFONTINDIRECTW) == 104 && sizeof(EMREXTTEXTOUTW) == 76);
static_assert(kEmrExtCreatePenFixed == 52 && kEmrCreatePaletteFixed == 16);

// --- Windows-metafile records ----------------------------------------------
// A record: its size in 16-bit words (DWORD), its function (WORD), then its
// parameters, most of them in the reverse order of the call's arguments.
constexpr WORD META_EOF = 0x0000;
constexpr WORD META_SAVEDC = 0x001E;
constexpr WORD META_REALIZEPALETTE = 0x0035;
constexpr WORD META_SETPALENTRIES = 0x0037;
constexpr WORD META_CREATEPALETTE = 0x00F7;
constexpr WORD META_SETBKMODE = 0x0102;
constexpr WORD META_SETMAPMODE = 0x0103;
constexpr WORD META_SETROP2 = 0x0104;
constexpr WORD META_SETRELABS = 0x0105;
constexpr WORD META_SETPOLYFILLMODE = 0x0106;
constexpr WORD META_SETSTRETCHBLTMODE = 0x0107;
constexpr WORD META_SETTEXTCHAREXTRA = 0x0108;
constexpr WORD META_RESTOREDC = 0x0127;
constexpr WORD META_INVERTREGION = 0x012A;
constexpr WORD META_PAINTREGION = 0x012B;
constexpr WORD META_SELECTCLIPREGION = 0x012C;
constexpr WORD META_SELECTOBJECT = 0x012D;
constexpr WORD META_SETTEXTALIGN = 0x012E;
constexpr WORD META_RESIZEPALETTE = 0x0139;
constexpr WORD META_DIBCREATEPATTERNBRUSH = 0x0142;
constexpr WORD META_DELETEOBJECT = 0x01F0;
constexpr WORD META_CREATEPATTERNBRUSH = 0x01F9;
constexpr WORD META_SETBKCOLOR = 0x0201;
constexpr WORD META_SETTEXTCOLOR = 0x0209;
constexpr WORD META_SETTEXTJUSTIFICATION = 0x020A;
constexpr WORD META_SETWINDOWORG = 0x020B;
constexpr WORD META_SETWINDOWEXT = 0x020C;
constexpr WORD META_SETVIEWPORTORG = 0x020D;
constexpr WORD META_SETVIEWPORTEXT = 0x020E;
constexpr WORD META_OFFSETWINDOWORG = 0x020F;
constexpr WORD META_OFFSETVIEWPORTORG = 0x0211;
constexpr WORD META_LINETO = 0x0213;
constexpr WORD META_MOVETO = 0x0214;
constexpr WORD META_OFFSETCLIPRGN = 0x0220;
constexpr WORD META_FILLREGION = 0x0228;
constexpr WORD META_SETMAPPERFLAGS = 0x0231;
constexpr WORD META_SELECTPALETTE = 0x0234;
constexpr WORD META_CREATEPENINDIRECT = 0x02FA;
constexpr WORD META_CREATEFONTINDIRECT = 0x02FB;
constexpr WORD META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr WORD META_POLYGON = 0x0324;
constexpr WORD META_POLYLINE = 0x0325;
constexpr WORD META_SCALEWINDOWEXT = 0x0410;
constexpr WORD META_SCALEVIEWPORTEXT = 0x0412;
constexpr WORD META_EXCLUDECLIPRECT = 0x0415;
constexpr WORD META_INTERSECTCLIPRECT = 0x0416;
constexpr WORD META_ELLIPSE = 0x0418;
constexpr WORD META_FLOODFILL = 0x0419;
constexpr WORD META_RECTANGLE = 0x041B;
constexpr WORD META_SETPIXEL = 0x041F;
constexpr WORD META_FRAMEREGION = 0x0429;
constexpr WORD META_ANIMATEPALETTE = 0x0436;
constexpr WORD META_TEXTOUT = 0x0521;
constexpr WORD META_POLYPOLYGON = 0x0538;
constexpr WORD META_EXTFLOODFILL = 0x0548;
constexpr WORD META_ROUNDRECT = 0x061C;
constexpr WORD META_PATBLT = 0x061D;
constexpr WORD META_ESCAPE = 0x0626;
constexpr WORD META_CREATEREGION = 0x06FF;
constexpr WORD META_ARC = 0x0817;
constexpr WORD META_PIE = 0x081A;
constexpr WORD META_CHORD = 0x0830;
constexpr WORD META_BITBLT = 0x0922;
constexpr WORD META_DIBBITBLT = 0x0940;
constexpr WORD META_EXTTEXTOUT = 0x0A32;
constexpr WORD META_STRETCHBLT = 0x0B23;
constexpr WORD META_DIBSTRETCHBLT = 0x0B41;
constexpr WORD META_SETDIBTODEV = 0x0D33;
constexpr WORD META_STRETCHDIB = 0x0F43;

// The header of 9 words that starts a Windows metafile (without the
// placeable header some files put before it). The structure is padded: the
// bytes are read and written field by field.
struct METAHEADER {
    WORD mtType;        // 1 memory, 2 disk
    WORD mtHeaderSize;  // 9 words
    WORD mtVersion;     // 0x100 or 0x300
    DWORD mtSize;       // words of the whole metafile
    WORD mtNoObjects;   // size of the object table
    DWORD mtMaxRecord;  // words of the largest record
    WORD mtNoParameters;
};
constexpr size_t kWmfHeaderBytes = 18;
constexpr size_t kWmfRecordFixedBytes = 6;  // size and function
