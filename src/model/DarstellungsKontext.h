#pragma once
// The drawing context: the state that travels with one drawing pass over a
// design. A view, preview or tool builds one, fills in its display flags and
// settings and hands it to every block and object that draws; the objects
// draw their stitches through it. While the stitches are walked it keeps the
// machine state met so far, the pen position, the bounds of what was drawn
// and a progress count. A plain record copied member by member: it owns none
// of the objects its pointers name.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "model/MaschinenZustand.h"
#include "model/NeedleSet.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CTransform2D;
class CVerimo;
class CWnd;
class CObList;
class CKopfSelektionArray;

// Display flag bits the context and the objects share.
namespace DarstellungsFlag {
constexpr DWORD Zeichnen = 0x1;
constexpr DWORD ZweiteFarben = 0x2;
constexpr DWORD OhneNadelfarben = 0x4;
constexpr DWORD Einstichpunkte = 0x10;
constexpr DWORD GrossePunkte = 0x20;
constexpr DWORD Konstruktion = 0x100;  // the construction is shown
constexpr DWORD Kurvig = 0x2000;
constexpr DWORD SchnittAusstehend = 0x100000;  // behind a trim
constexpr DWORD Textfarbe = 0x200000;
constexpr DWORD RapportSprung = 0x8000000;  // behind a repeat jump
// Without a view: drawing on, filled display, construction, curved.
constexpr DWORD Vorgabe = 0x2141;
}  // namespace DarstellungsFlag

// "None" for the override and repeat colours.
constexpr COLORREF kKeineFarbe = COLORREF(-1);

// The settings of one sequin device and variant, in design units.
struct PaillettenEintrag {
    int16_t lochX = 0;
    int16_t lochY = 0;
    int16_t aussenX = 0;
    int16_t aussenY = 0;
    int32_t lochAbstand = 0;  // 0: the hole is centred
    int32_t form = 0;  // low byte: 0 circle, 1 rounded square, 2 diamond, 3 four lobes, 4 five-fold
    COLORREF farbe = 0;
};

// Entries: device 1 a, device 1 b, device 2 a, device 2 b; then the twin
// flags of both devices.
struct PaillettenDarstellung {
    PaillettenEintrag eintrag[4];
    BYTE twin1 = 0;
    BYTE twin2 = 0;
};

class CDarstellungsKontext {
public:
    // The defaults; the three stitch display settings come from their
    // process-wide caches.
    CDarstellungsKontext();

    DWORD m_dwFlags = DarstellungsFlag::Vorgabe;
    COLORREF m_crOverride = kKeineFarbe;  // every line in this colour when set
    // -1 in either makes the objects skip their outline drawing.
    int32_t m_nKonturMarkeA = 0;
    int32_t m_nKonturMarkeB = 0;
    CNeedleSet m_Nadeln;  // the needles whose stitches are shown
    PaillettenDarstellung m_Pailletten;
    CMaschinenZustand m_Zustand;  // the machine state met so far in the pass
    int32_t m_bBoundsValid = 0;
    CRect m_Bounds;         // the drawn stitch end points, whole design units
    CRect m_ClipRect;       // the device context's clip box, logical units
    CFloatVect m_Position;  // the pen position
    const CTransform2D* m_pTransform = nullptr;
    CVerimo* m_pVerimo = nullptr;  // the realistic renderer; null draws with GDI
    CWnd* m_pProgress = nullptr;
    BYTE m_bNormaleSticheSichtbar = 1;
    BYTE m_bKoordinatenAlleNadeln = 1;
    BYTE m_bLaserSticheSichtbar = 1;
    int32_t m_nRapportAbstand = 0;  // head distance, 0.01 mm
    int32_t m_nRapportAnzahl = 0;   // 0: no head repeats
    BYTE m_bRapportBeidseitig = 0;
    COLORREF m_crRapportFarbe = kKeineFarbe;
    int32_t m_nRapportOffset = 0;  // 0.01 mm
    BYTE m_bKopie = 0;             // the copies of a line are being drawn
    const CObList* m_pRapportMuster = nullptr;
    const CKopfSelektionArray* m_pKopfSelektionen = nullptr;
    int32_t m_bPolylineSegmente = 0;
    BYTE m_bFadenschneidenAusblenden = 0;
    int32_t m_nMaximalerStich = 0;      // from this length on stitches are dotted
    int32_t m_nSticheAusblendenAb = 0;  // from this length on stitches are hidden
    int32_t m_nGezeichnet = 0;          // progress numerator
    int32_t m_nGesamt = 1;              // progress denominator
};
