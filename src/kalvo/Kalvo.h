#pragma once
// The exports of the design display library "Kalvo": the design display
// object CMusterDarst, the statistics records it fills, the statistics
// settings and the loading and saving of colour sets. The program compiles these declarations too,
// so their layout is the interface. No exception leaves an export; failures come back as the
// results each member states.
//
// The program keeps CMusterDarst objects on its stack: the class holds one
// private pointer to its state, so its size never changes with the library.

#include <cstdint>

#include "common/kopfabschnitt/KopfAbschnitt.h"
#include "kalvo_export.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/UiTypes.h"

class CDC;
class CPalette;
struct BITMAPINFOHEADER;
struct MusterDarstDaten;
struct VerimoDaten;

#pragma pack(push, 1)

// What the statistics count (read; the longest stitch and histogram bit 6
// are written).
struct STAT_AUSWAHL {
    uint16_t groesse;
    uint16_t laengsterStich;  // design units; 0 stands for 127
    int16_t klasseMin[4];
    int16_t klasseMax[4];
    // Bit c: group-1 code c (codes from 128 as c - 64); bit 63 group-2 code
    // 2, bit 69 group-16 code 2, bit 127 group-16 code 1.
    uint32_t histogrammAuswahl[4];
};
static_assert(sizeof(STAT_AUSWAHL) == 36);

struct STATISTIK_NADEL {
    double gerade;
    double drehung;
};

struct STATISTIK {
    uint16_t groesse;  // 474 or more: with the last field
    STATISTIK_NADEL nadel[19];
    double gesamtGerade;
    double gesamtDrehung;
    uint16_t schnitteProNadel[19];
    uint32_t sticheProNadel[19];
    uint16_t farbwechsel;
    uint16_t stopps;
    uint16_t schnitte;
    uint16_t bohrTakte;
    uint16_t pailletten;
    uint32_t klassenTakte[4];
    uint32_t maschinenTakte;
    uint32_t nichtStichTakte;
    uint32_t paillettenKopie;
};
static_assert(sizeof(STATISTIK) == 474);

struct HISTOGRAMM_EINTRAG {
    uint32_t satzNummer;
    uint32_t satz;
};

// Capacity entries follow the two counts.
struct HISTOGRAMM {
    uint16_t kapazitaet;
    uint16_t anzahl;
    HISTOGRAMM_EINTRAG eintrag[1];
};

struct STOP_NADEL_EINTRAG {
    uint32_t satzNummer;
    uint32_t satzMitNadel;  // the record, bit 6 of its code set while the needle is off
    uint32_t satz;
};

struct STOP_NADEL {
    uint16_t kapazitaet;
    uint16_t anzahl;
    uint32_t saetze;
    STOP_NADEL_EINTRAG eintrag[1];
};

#pragma pack(pop)

// The stop and the background-picture abort callback.
using KalvoAbbruch = bool (*)(unsigned short);

class KALVO_API CMusterDarst {
public:
    // Opens the design file for display: a layout-1 design file whose
    // trailer and header section read cleanly sets design-open; anything
    // else leaves it 0 (drawing, palette and statistics then do nothing).
    CMusterDarst(CDC* dc, const char* designPfad, int datenArt, int option,
                 unsigned int laengsteBewegung);
    ~CMusterDarst();
    CMusterDarst(const CMusterDarst&) = delete;
    CMusterDarst& operator=(const CMusterDarst&) = delete;

    // --- header blocks (the caller may change them; SaveKopf stores them) ---
    KopfG* GetKopfG();
    KopfKl* GetKopfKl();
    KopfMa* GetKopfMa();
    KopfFarbe* GetKopfFarbe();
    KopfFarbeEx* GetKopfFarbeEx();
    CString GetDOSName();
    CDC* SetDC(CDC* dc);
    // Writes the five header blocks back into the design file's header
    // section (the rest byte for byte) through a temporary file.
    void SaveKopf();
    // Rereads the two colour blocks from the file.
    void ReloadFarben();
    int SetBackgroundDIB(void* dib, HPALETTE palette, CRect a, CRect b, CPoint c, CRect* ergebnis,
                         int option1, int option2, KalvoAbbruch abbruch);

    // --- setters answering the previous value ---
    double SetLinienDicke(double dicke);
    int SetVerimo(int verimo);
    int SetBeleuchtungEin(int ein);
    short SetBeleuchtungsHelligkeit(short helligkeit);
    short SetBeleuchtungsWinkel(short winkel);
    unsigned short SetRapportbreite(unsigned short breite);
    unsigned short SetRapportAnzahl(unsigned short anzahl);
    unsigned char SetKopfanzahl(unsigned char anzahl);
    int SetMitRapportFarbe(int mit);
    unsigned long SetRapportFarbe(unsigned long farbe);
    // Quarter turns 0..3; the extents are not measured again.
    int SetRotation(int rotation);

    // --- palette (104 colours: background, needles 1..99, special 100..103) ---
    void SetPalette(unsigned long* farben);
    void SetPalette(int n);
    void UsePalette(int ein);
    // The first 22 colours.
    void GetPalette(unsigned long* farben);
    // Indices outside 0..103 give 0 / change nothing.
    unsigned long GetPalEntry(int i);
    void SetPalEntry(int i, unsigned long farbe);

    // --- measuring ---
    void SetFaktoren(double skalaX, double skalaY, double winkel, unsigned short codes);
    CRect GetMusterRect();
    void GetMusterSize(CSize* groesse);
    int BestimmeMaxMustersizeMitRapportSprung(long& links, long& rechts, const char* name);
    int BestimmeMaxMustersizeFuerMehrkopfKleinstick(long& links, long& rechts);

    // --- record delivery ---
    void GetDataInit();
    // At most n records into the buffer: their count, 0 when the delivery
    // is complete, -1 for a data kind it does not deliver or a read failure.
    int GetData(void* puffer, int n);

    // --- statistics ---
    // 0 header unchanged, 1 changed and stored, -1 file not readable,
    // -2 design not open, -3 no memory, -4 data kind not counted.
    int Calc_Statistik(STAT_AUSWAHL* auswahl, STATISTIK* statistik, HISTOGRAMM* histogramm,
                       STOP_NADEL* stopNadel);
    int Save_S_N(STOP_NADEL* stopNadel);

    // --- drawing ---
    // Draws the design fitted (scale 0 or less) or at the scale (output
    // units per design unit) into the target, upright in a context with y
    // downward; an all-zero design rectangle means GetMusterRect. filter:
    // 0 all, n > 0 needle n (colour change n in stop mode 2), negative the
    // laser path. Options: bit 0 stop mode 1, bit 1 sequins, bit 2 stop
    // mode 2. 1 when drawn, 0 when nothing was drawn or the realistic
    // drawing was aborted through the callback (percent 0..100).
    int Paint(CRect ziel, double skala, CRect muster, int filter, int optionen, int marken,
              KalvoAbbruch abbruch, int palettenModus, int kachelnX, int kachelnY, CPoint versatz,
              CRect clip, CRect* ergebnis);
    // Paint as the program calls it, with the background white and needles
    // 1..21 grey; the palette is restored. 0 when the design is not open.
    int PaintGray(CRect ziel);
    // Records 0 .. n - 1 from the start / from the last drawn record on, with
    // the mapping of the last Paint, into the current context. 0.
    int PaintTo(long n);
    int PaintNext(long n);

    // --- previews ---
    // The 150 x 110 PCX preview beside the design (its name's ".NC" ending
    // replaced by ".PCX").
    void MusterToBitmap();
    // A PNG of the design's true size at the resolution, white transparent:
    // 0, 1 when the design is not open, else the system's error number.
    int MusterToPNG(const char* pfad, int aufloesung);

private:
    friend struct MusterDarstZugang;
    // The ".PCT" preview from what the current context shows; no caller.
    KALVO_NO_EXPORT void SavePct();
    MusterDarstDaten* m_p;
};

extern "C" {
// The 90 x 90 preview of palette indices (8100 bytes, top row first) into
// the file; nothing is written when the design draws nothing.
KALVO_API void Make_Pxx(CMusterDarst* muster, const char* pfad);
}

// Loading and saving colour sets as the raw colour blocks (kinds: 0 printer
// standard colours, 1 standard colours, 2 display colours, 3 needle-colour
// table file). Nothing is shown; the blocks change only as stated.
extern "C" {
// The printer standard colours / the set of the kind: mask and blocks A;
// a set that cannot be loaded gives mask 1 and grey 127 entries. 1.
KALVO_API int LoadStandardFarben(KopfFarbe* out);
KALVO_API int LoadFarbDefault(KopfFarbe* out, short art);
// 1 when the set of the kind was loaded; 0 leaves both blocks unchanged.
KALVO_API int LoadFarbDefaultEx(KopfFarbe* out, KopfFarbeEx* outEx, short art);
// The blocks as the set of the kind: 1, 0 for kind 3 (it needs a path).
KALVO_API int SaveFarbDefaultEx(const KopfFarbe* in, const KopfFarbeEx* inEx, short art);
// A needle-colour table over the caller's blocks (needles it does not give
// stay): the needles found (1..99), collection 1 in all 16, mask 1; 0 leaves
// the blocks unchanged.
KALVO_API int LoadFarbenEx(KopfFarbe* io, KopfFarbeEx* ioEx, const char* pfad);
// Collection 1 as a needle-colour table of 99 needles: 1, 0 without a path.
KALVO_API int SaveFarbenEx(const KopfFarbe* in, const KopfFarbeEx* inEx, const char* pfad);
}

// The library's colour dialogs, modal and owned by the caller's window,
// which is disabled while they run. Language 1..10 (1 German, 2 English,
// ... 10 Russian); 0 and values above 10 mean English.
extern "C" {
// "Farbe einstellen" starting with *farbe: TRUE, the chosen colour stored
// there, after OK; FALSE, *farbe unchanged, otherwise.
KALVO_API int FarbeDefinieren(HWND eltern, int sprache, COLORREF* farbe);
// "Standardfarben" for the design of the 76-byte description block
// (number, suffix, name, second text, data kind), or without a block for
// the printer standard colours; language in bits 0..7, bit 8 view only.
// 0 when cancelled, else 1; saving happens inside the dialog.
KALVO_API int Farbauswahl(const char* pfad, const void* block, unsigned int flags, HWND eltern);
// "Standardfarben" for the library's set of kind (bits 8..15) + 1: the
// standard or the display colours. TRUE unless cancelled.
KALVO_API int StandardfarbenAuswahl(unsigned int flags, HWND eltern);
// "Standardfarben" for a needle-colour table file: `pfad` (260 bytes, in
// and out) names it, empty for a new one from the display colours. After
// OK the file the user saved to comes back in `pfad`; FALSE when cancelled
// or when that path does not fit the buffer (which then stays as it was).
KALVO_API int StandardfarbenAuswahlEx(unsigned int flags, HWND eltern, char* pfad);
}

// The realistic renderer: stitch lines as shaded thread and sequins as
// shaded discs in a picture of its own, copied into a device context
// opaquely or with white as transparent. Calling order: constructor, Init,
// SetScaling, optionally SetPalette, ClearDIBs, then SetFarbIndex, Polyline,
// DrawPaillette and DrawBackgroundDIB, SetToDevice per band; SetScaling,
// ClearDIBs and SetToDevice may repeat for further bands. One private
// pointer, so the program may allocate it whatever the library holds.
class KALVO_API CVerimo {
public:
    // 105 colours: colours[0..103] (read during the call) and the repeat
    // colour as 104, seven shades each; brightness in percent (100 normal).
    CVerimo(unsigned long* farben, short helligkeit, int palettenModus, int transparent,
            unsigned long rapportFarbe);
    ~CVerimo();
    CVerimo(const CVerimo&) = delete;
    CVerimo& operator=(const CVerimo&) = delete;

    // The picture: destination (x, y) in the device, size (width rounded up
    // to a multiple of 4), pen width in pixels, light angle in degrees. A
    // picture too large to hold leaves the renderer empty: drawing and
    // copying then do nothing.
    void Init(unsigned long x, unsigned long y, unsigned long breite, unsigned long hoehe,
              unsigned short stiftBreite, short lichtWinkel, int beleuchtungEin);
    // Caller's units to picture pixels (y down, relative to the picture's
    // top-left corner).
    void SetScaling(POINT viewportOrg, SIZE viewportExt, POINT windowOrg, SIZE windowExt);
    // Colour 0..104 of the following Polyline calls; above 104 as a needle,
    // ((n - 1) mod 99) + 1.
    void SetFarbIndex(unsigned char farbe);
    // Stored only: the shades are made by the constructor.
    void SetRapportFarbe(unsigned long farbe);
    // count - 1 shaded segments: 0 for fewer than two points, else 1.
    int Polyline(const POINT* points, int count);
    // One sequin: the disc fills the outer rectangle, the hole is the
    // ellipse in the inner one; parameter = corner radius * 65536 + form *
    // 256 + kind (radius 0 means 8).
    void DrawPaillette(CRect inner, CRect outer, int parameter);
    // Copies the picture to (x, y + (band - 1) * height); height h > 0 copies
    // only its top h rows.
    void SetToDevice(HDC device, unsigned short band, unsigned long hoehe);
    // Clears the picture for a new drawing or band and restarts the random
    // widths, so a stitch across a band seam is shaded alike on both sides.
    void ClearDIBs();
    // The shades as COLORREF into out[0..] (256 entries): their count, 184.
    int GetPalette(unsigned long* out);
    // Selects a palette of the shades into the device and returns the
    // previous one. The renderer owns the new palette and frees it with
    // itself: select the previous one back before deleting the renderer.
    CPalette* SetPalette(CDC* device);
    // A packed DIB as the background, once or tiled: 0 without a bitmap,
    // else 1.
    int DrawBackgroundDIB(HDC device, void* dib, HPALETTE palette, CRect rechteck1, CRect rechteck2,
                          CRect rechteck3, double skala, unsigned short kachelnX,
                          unsigned short kachelnY, CPoint versatz, CPoint verschiebung,
                          CRect* ergebnis, int option1, int option2, KalvoAbbruch abbruch);

private:
    friend struct VerimoZugang;
    VerimoDaten* m_p;
};

// Packed DIBs (header, colour table, rows in one block).
extern "C" {
// Colour-table entries: the used-colour count, else 2^bits for 1, 4 and 8
// bits, 0 for deeper pictures; 0 for a null header or a used-colour count
// above 256.
KALVO_API int DIBAnzahlFarben(const BITMAPINFOHEADER* header);
// The first pixel row (40 bytes of header and the colour table on); null
// where DIBAnzahlFarben refuses the header.
KALVO_API void* DIBBits(const BITMAPINFOHEADER* header);
}

// The statistics settings (section "Statistik" of the library's profile).
extern "C" {
KALVO_API void GetGarnFaktoren(int n, double* oberfaden, double* unterfaden);
KALVO_API void SetGarnFaktoren(int n, const double* oberfaden, const double* unterfaden);
KALVO_API unsigned short GetSchwund();
KALVO_API void SetSchwund(unsigned short schwund);
KALVO_API unsigned short GetSchwundPerStich();
KALVO_API void SetSchwundPerStich(unsigned short schwund);
KALVO_API void GetSchneidLaenge(short* unten, short* oben);
KALVO_API void SetSchneidLaenge(unsigned short unten, unsigned short oben);
}
