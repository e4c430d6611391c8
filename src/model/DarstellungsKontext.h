#pragma once
// The drawing context: the state that travels with one drawing pass over a
// design. A view, preview or tool builds one, fills in its display flags and
// settings and hands it to every block and object that draws; the objects
// draw their stitches through it. While the stitches are walked it keeps the
// machine state met so far, the pen position, the bounds of what was drawn
// and a progress count. A plain record copied member by member: it owns none
// of the objects its pointers name.

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"
#include "model/MaschinenZustand.h"
#include "model/NeedleSet.h"
#include "model/darstellung/RapportMuster.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CDC;
class CTransform2D;
class CRealistischeAusgabe;
class CWnd;
class CPtrList;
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
// Stitch-object drawing: plain stitches, colour choice, point markers and
// the direction of the needle exchange.
constexpr DWORD EinfacheStiche = 0x8;      // stitches only, no construction preview
constexpr DWORD FarbenGetauscht = 0x200;   // active and inactive colours swapped
constexpr DWORD Bearbeitungsfarben = 0x400;  // grey and black
constexpr DWORD GefuellteAnsicht = 0x800;  // no construction preview
constexpr DWORD Tabellenfarben = 0x1000;   // the construction colours of the objects
constexpr DWORD PunktMarken = 0xC000;      // marker size 1 (0x4000), 2 (0x8000), 3 (both)
constexpr DWORD PunktMarkenShift = 14;
constexpr DWORD ObjektNadel = 0x4000000;   // the object's needle goes into the state
// Cleared before an object with the needle on or with the borer is drawn.
constexpr DWORD NadelAbhaengig = 0x100000 | 0x200000 | 0x8000000;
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

    // ---- drawing primitives (darstellung/DarstellungsKontextStriche.cpp)
    // Stitch lengths compared with the hide and dash limits are maximum
    // norms, max(|dx|, |dy|), in design units.
    // Moves the pen to p rounded half away from zero; that point becomes the
    // current position.
    void MoveTo(CDC* dc, CFloatVect p);
    // From the current position to p, hidden, dotted, dashed or solid by its
    // length and the machine state, with head copies under a repeat count;
    // bStich FALSE for moves (always dotted). p rounded becomes the current
    // position.
    void LineTo(CDC* dc, CFloatVect p, BOOL bStich);
    // One stitch that does not continue the current position, drawn with the
    // extra flags; both ends go into the bounds.
    void DrawStich(CDC* dc, CFloatVect from, CFloatVect to, DWORD extraFlags);
    // A run of rounded design points; the last becomes the current position.
    void DrawPolyline(CDC* dc, const POINT* points, int n);
    // The stitch points as pixels, squares or crosses in the text colour;
    // nothing for the realistic renderer or a window extent of 0.
    void DrawPunkte(CDC* dc, const POINT* points, int n, BOOL bKreuz);
    // The line colour: the override, the repeat colour of a head copy, or the
    // needle colour.
    COLORREF GetFarbe() const;
    // Black (light grey with 0x2) under 0x4; else the palette entry of the
    // current needle, 100 higher with 0x2. A needle whose entry cannot exist
    // gives an entry beyond every table, which draws black.
    COLORREF GetNadelFarbe(DWORD flags) const;
    BOOL IsNadelSichtbar() const;
    BOOL IsKoordinatenSichtbar() const;
    void UpdateBounds(CPoint p);
    // Adds drawn stitches to the progress count and moves the progress
    // control, when one is set, to the percentage.
    void AddFortschritt(int stiche);
    // Stitches drawn in percent of the total; a total below 1 counts as 1.
    int GetFortschritt() const;

    // ---- head repeats (darstellung/DarstellungsKontextRapport.cpp)
    // A negative count draws copies to both sides. Count 0 switches repeats
    // off and drops the other values. The offset starts at 0.
    void SetRapport(int count, int distance, COLORREF colour, const CPtrList* patterns,
                    const CKopfSelektionArray* heads);
    // The first active head of the machine state's head selection or repeat
    // pattern (0 for a pattern without an active head).
    int GetErsterKopf() const;
    // Whether head k (zero or negative on the left side) is active.
    BOOL IsKopfAktiv(int k) const;

    // ---- sequins (darstellung/DarstellungsKontextPaillette.cpp)
    // Kinds: 0 device 1 a, 1 device 2 a, 2 device 1 b, 3 device 2 b, 4 and 5
    // both variants of device 1 or 2. colour -1 takes the entry's colour.
    // With a repeat count the head copies are drawn too.
    void DrawPaillette(CDC* dc, CPoint pos, int kind, COLORREF colour);
    // One sequin (both for kinds 4 and 5): its outer rectangle, empty for a
    // kind outside 0 to 5 (nothing drawn).
    CRect DrawEinzelPaillette(CDC* dc, CPoint pos, int kind, COLORREF colour);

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
    CRealistischeAusgabe* m_pVerimo = nullptr;  // the realistic renderer; null draws with GDI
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
    const CPtrList* m_pRapportMuster = nullptr;  // of RapportMuster records
    const CKopfSelektionArray* m_pKopfSelektionen = nullptr;
    int32_t m_bPolylineSegmente = 0;
    BYTE m_bFadenschneidenAusblenden = 0;
    BYTE m_bGeschuetzt = 0;  // a letter of a protected font was drawn with this context
    int32_t m_nMaximalerStich = 0;      // from this length on stitches are dotted
    int32_t m_nSticheAusblendenAb = 0;  // from this length on stitches are hidden
    int32_t m_nGezeichnet = 0;          // progress numerator
    int32_t m_nGesamt = 1;              // progress denominator
    // Stitch-object drawing: the stitches of the object to draw (both 0: all;
    // -1 in either: none, the pen only moves to its end) and whether the pen
    // position is known (a jump to the next object can be drawn).
    int32_t m_nStichVon = 0;
    int32_t m_nStichBis = 0;
    BYTE m_bPositionBekannt = 1;
    // Block lists: the rectangle their drawing clips to (empty: the device
    // context's clip box) and whether every block is drawn regardless.
    CRect m_Zeichenbereich;
    int32_t m_bAllesZeichnen = 0;

private:
    // Pen style by the machine state: laser dotted or dashed; else solid for
    // a stitch shorter than the dash limit with the needle on, else dotted.
    int GetStrichArt(BOOL bStich, double laenge) const;
    // The line primitive from the device context's position to the target,
    // to GDI or to the realistic renderer.
    void Linie(CDC* dc, CPoint to, int style);
    // The line primitive of LineTo with its head copies.
    void LinieMitKopien(CDC* dc, CPoint from, CPoint to, int style);
    // The run shifted along x into the scratch points.
    const POINT* Verschoben(const POINT* points, int n, int dx);
    void PolylineEinfach(CDC* dc, const POINT* points, int n, int style);
    void PunkteEinfach(CDC* dc, const POINT* points, int n, BOOL bKreuz);
    // The realistic renderer's colour index of the current line.
    unsigned char GetVerimoFarbe() const;
    // Draws the main image and the head copies: zeichnen(dx) draws once
    // shifted by dx design units along x.
    template <class Zeichnen>
    void DrawKopien(Zeichnen&& zeichnen);
    // The expanded pattern of the machine state's pattern number, kept while
    // the number and record stay the same; nullptr without a record.
    const char* GetMusterPositionen(const RapportMuster*& muster) const;

    // Kept for a pass: the last expanded pattern and scratch points.
    mutable const RapportMuster* m_pMusterCache = nullptr;
    mutable CString m_strMusterCache;
    mutable std::array<char, kRapportPositionen> m_MusterPositionen{};
    std::vector<POINT> m_Verschoben;
};

template <class Zeichnen>
void CDarstellungsKontext::DrawKopien(Zeichnen&& zeichnen) {
    // Shifts are (offset + i * distance) / 10 design units, truncated towards 0.
    auto verschiebung = [this](int64_t schritte) {
        return int((int64_t(m_nRapportOffset) + schritte * m_nRapportAbstand) / 10);
    };
    const int b = GetErsterKopf();
    if (b <= m_nRapportAnzahl) {
        zeichnen(verschiebung(0));
    }
    m_bKopie = 1;
    for (int64_t i = 1; i <= int64_t(m_nRapportAnzahl) - b + 1; ++i) {
        if (IsKopfAktiv(int(b + i))) {
            zeichnen(verschiebung(i));
        }
    }
    if (m_bRapportBeidseitig) {
        for (int64_t j = 1; j <= int64_t(b) + m_nRapportAnzahl - 1; ++j) {
            if (IsKopfAktiv(int(b - j))) {
                zeichnen(verschiebung(-j));
            }
        }
    }
    m_bKopie = 0;
}
