#pragma once
// The state of one CMusterDarst, behind its single private pointer. Only the
// library's own sources see it.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "kalvo/Kalvo.h"
#include "kalvo/datei/MusterDatei.h"
#include "kalvo/datei/StichDateiLeser.h"
#include "kalvo/datei/StichSatz.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/gdi/Palette.h"

class CPalette;

// The drawing state: the data kind and construction options, and the
// running state of a drawing pass (reset at the start of each pass and by
// PaintTo, kept by PaintNext).
struct ZEICHEN_ZUSTAND {
    int8_t datenArt = 0;
    BYTE option = 0;            // nonzero: a trim ends the drawn line
    WORD laengsteBewegung = 0;  // longest movement still drawn as a line; 0 no limit

    int nadel = 1;              // needle of the stitches being drawn (a record's byte)
    uint8_t nadelStatus = 1;    // 0: needle off, movements are jumps
    uint8_t bohrParameter = 0;  // nonzero: boring on
    int sonderModus = kKeinSonderModus;
    uint8_t modusOption = 0;    // 1: draw to the midpoint
    uint8_t seitenWechsel = 0;  // alternates between points A and B
    uint8_t seite = 0;          // second point chosen / counter in mode 2
    uint8_t ausgesetzt = 0;     // 1: special-mode stitches are not drawn
    uint8_t laserFlags = 0x10;  // bit 0 on, bit 1 path shown, bits 4..7 colour
    int32_t schnittOffen = 0;
    int32_t pailletten = 0;
    int32_t ersterKopf = 1;
    int32_t farbwechsel = 0;
    CPoint position{0, 0};
    CPoint modusStart{0, 0};
    CPoint punktA{0, 0};
    CPoint punktB{0, 0};
    // The polyline's last added point: a jump still to be joined keeps it
    // across the block boundary.
    CPoint letzterPunkt{0, 0};

    static constexpr int kKeinSonderModus = -1;

    // The values at the start of a drawing pass; the options and the mode
    // option stay.
    void Zuruecksetzen() {
        nadel = 1;
        nadelStatus = 1;
        bohrParameter = 0;
        sonderModus = kKeinSonderModus;
        seitenWechsel = seite = ausgesetzt = 0;
        laserFlags = 0x10;
        ersterKopf = 1;
        farbwechsel = 0;
        position = modusStart = punktA = punktB = letzterPunkt = CPoint(0, 0);
    }
};

// Stop modes of Paint's options; the values are the stored numbers.
enum class StoppModus : int32_t {
    kKeiner = 0,
    kNadelWeiter = 1,  // each stop advances the needle
    kFarbwechsel = 2,  // the filter counts colour changes
};

// Design units to output units of the last Paint: out(p) = (p' * n / 1000
// + ox, p' * n / 1000 + oy), then y = flipBasis - y when flipped.
struct AUSGABE_ABBILDUNG {
    int32_t n = 1000;
    int32_t ox = 0;
    int32_t oy = 0;
    bool gespiegelt = false;
    int32_t flipBasis = 0;
};

// A background picture as SetBackgroundDIB receives it.
struct HINTERGRUND_BILD {
    void* dib = nullptr;
    HPALETTE palette = nullptr;
    CRect a;
    CRect b;
    CPoint c;
    CRect* ergebnis = nullptr;
    int option1 = 0;
    int option2 = 0;
    KalvoAbbruch abbruch = nullptr;
};

// Transform modes of SetFaktoren and SetRotation; the values are the stored numbers.
enum class TransformModus : int32_t {
    kKeine = 0,
    kViertel = 1,
    kHalb = 2,
    kDreiviertel = 3,
    kMatrix = 4,
};

// Phases of the record delivery.
enum class LieferPhase : uint16_t {
    kLesen = 0,     // records come from the file
    kFertig = 1,    // the end record has been delivered
    kRueckweg = 2,  // the return sequence waits in the queue
};

inline constexpr int kPalettenGroesse = 104;

struct MusterDarstDaten {
    // The header blocks and the head selections.
    MusterKopf kopf;
    std::array<COLORREF, kPalettenGroesse> palette{};
    CPalette gdiPalette;
    int32_t paletteGewaehlt = 0;
    // The palette the context held before this object's was selected:
    // kept per object, so two objects never restore each other's.
    CPalette* vorherigePalette = nullptr;
    ZEICHEN_ZUSTAND zeichenZustand;
    CString designPfad;
    CDC* dc = nullptr;
    // Bytes of the stitch section: no reader passes the archive section.
    uint32_t stichBytes = 0;

    double linienDicke = 0.0;
    int32_t verimo = 0;
    int32_t beleuchtungEin = 0;
    int16_t beleuchtungsHelligkeit = 0;
    int16_t beleuchtungsWinkel = 0;
    COLORREF rapportFarbe = 0xBEBEBE;
    uint16_t rapportAnzahl = 0;
    uint16_t rapportBreite = 0;
    int32_t mitRapportFarbe = 0;
    CPoint rapportSchritt{0, 0};
    int32_t rapportZeichnen = 0;
    uint16_t groessterRapportFaktor = 1;
    uint16_t aktuellerRapportFaktor = 1;
    int32_t mehrkopfZeichnen = 0;
    uint16_t aktuelleKopfSelektion = 0;
    uint8_t kopfAnzahl = 0;
    int32_t musterOffen = 0;

    TransformModus transformModus = TransformModus::kKeine;
    double m0 = 0;
    double m1 = 0;
    double m2 = 0;
    double m3 = 0;
    uint8_t startCode = 0;
    uint8_t endFlags = 0;
    // Transformed extents: min x, max y, max x, min y.
    int32_t extMinX = 0;
    int32_t extMaxY = 0;
    int32_t extMaxX = 0;
    int32_t extMinY = 0;

    // Record delivery.
    int32_t naechsterSatz = 0;
    LieferPhase phase = LieferPhase::kLesen;
    CPoint startPunkt{0, 0};
    CPoint endPunkt{0, 0};
    uint8_t ersteNadel = 0;
    uint8_t aktuelleNadel = 0;
    CPoint absolut{0, 0};
    CPoint geliefert{0, 0};
    CPoint transformiert{0, 0};
    bool nadelAus = false;
    bool nachKopf = false;
    // Records made but not yet delivered: a start move, a split stitch or
    // the return sequence waits here when the caller's buffer is full.
    std::deque<StichSatz> wartend;
    // The design file, opened by the first call of a pass that reads records
    // and kept until the end record: a viewer takes a large design in
    // hundreds of calls, and each would otherwise open the file again.
    std::unique_ptr<CStichDateiLeser> lieferLeser;

    std::unique_ptr<HINTERGRUND_BILD> hintergrund;

    // Drawing: the mapping and the pass settings stay for PaintTo and
    // PaintNext; the scaled thickness lives only during Paint.
    AUSGABE_ABBILDUNG abbildung;
    int32_t filter = 0;
    StoppModus stoppModus = StoppModus::kKeiner;
    int32_t gezeichneteSaetze = 0;
    // Bytes of one band of the realistic picture (lowered by tests).
    uint32_t bandBytes = 4000000;
};

struct MusterDarstZugang {
    static MusterDarstDaten& Von(CMusterDarst& darst) { return *darst.m_p; }
    static void SavePct(CMusterDarst& darst) { darst.SavePct(); }
};
