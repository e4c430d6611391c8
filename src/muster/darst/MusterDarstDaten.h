#pragma once
// The state of one CMusterDarst, behind its single private pointer. Only the
// library's own sources see it.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "muster/Kalvo.h"
#include "muster/datei/MusterDatei.h"
#include "muster/datei/StichSatz.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/gdi/Palette.h"

class CPalette;

// The drawing's data kind and construction options; the drawing adds its
// running state.
struct ZEICHEN_ZUSTAND {
    int8_t datenArt = 0;
    BYTE option = 0;            // nonzero: a trim ends the drawn line
    WORD laengsteBewegung = 0;  // longest movement still drawn as a line; 0 no limit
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

    std::unique_ptr<HINTERGRUND_BILD> hintergrund;
};

struct MusterDarstZugang {
    static MusterDarstDaten& Von(CMusterDarst& darst) { return *darst.m_p; }
};
