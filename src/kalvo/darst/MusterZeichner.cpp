// The drawing pass: record processing, polylines with their repeat and
// multi-head copies, filled bands, the special stitch modes of chenille and
// boring machines, and sequins.

#include "kalvo/darst/MusterZeichner.h"

#include <algorithm>
#include <cmath>

#include "kalvo/Kalvo.h"
#include "kalvo/darst/Messen.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"

namespace {

// The scale n of the output mapping is counted in thousandths, so n = 1000 leaves lengths
// unchanged.
constexpr int kNenner = 1000;
constexpr int kNadelFarben = 99;
// Modulus for the needle behind a boring pixel, and also for the needle step that Gruppe16 takes
// on large repeat codes.
constexpr int kBohrFarben = 19;
// FuegeHinzu draws the polyline once it holds this many points. The constructor reserves one more,
// so collecting points does not reallocate.
constexpr size_t kPolylinienPunkte = 100;
constexpr int kRapportCodeGrenze = 1000;
constexpr int kSonderStichBit = 0x8000;  // bit 15 of word 0 of a special-mode stitch

// Group-1 codes beyond the StichSatz ones.
constexpr int kCodePailette = 11;
constexpr int kCodeKopfSelektion = 15;
constexpr int kCodeRapportZurueck = 16;
constexpr int kCodeLaser = 32;
constexpr int kCodeLaserPfad = 33;
constexpr int kCodeLaserFarbe = 34;
constexpr int kCodeRapport = 133;
constexpr int kCodeRapportSprung = 138;
constexpr int kGruppeSonder = 3;
constexpr int kGruppeSonderSteuerung = 5;
constexpr int kCodeAussetzen = 12;
constexpr int kCodeSonderSchritt = 14;
constexpr int kGruppeWert16 = 16;
constexpr int kCodeRapportNadel = 2;
// Data kinds from this one on carry the special mode in the parameter.
constexpr int kDatenArtSonderParameter = 3;

// Squared distance, computed in 64 bits because the squares of int differences can exceed an int.
// Callers compare it with a squared limit, which avoids the square root.
int64_t Abstand2(CPoint a, CPoint b) {
    const int64_t dx = int64_t(a.x) - b.x;
    const int64_t dy = int64_t(a.y) - b.y;
    return dx * dx + dy * dy;
}

void Verschiebe(std::vector<POINT>& punkte, int64_t dx, int64_t dy) {
    for (POINT& p : punkte) {
        p.x = LONG(p.x + dx);
        p.y = LONG(p.y + dy);
    }
}

// Reads the low byte as two's complement, so 0xFF is -1 and 0x7F is 127. Repeat moves can
// therefore go both ways.
int SignedByte(int parameter) {
    return int8_t(uint8_t(parameter));
}

}  // namespace

// Scales by n / 1000 with MulDiv, which rounds to nearest and uses a 64-bit product, then adds the
// offset. With n = 250 and ox = 5, x = 12 becomes 3 + 5 = 8. The flip comes last and mirrors the
// finished y, offset included: flipBasis 500 turns y = 8 into 492.
CPoint AusRoh(const MusterDarstDaten& d, CPoint p) {
    const AUSGABE_ABBILDUNG& a = d.abbildung;
    const int y = MulDiv(p.y, a.n, kNenner) + a.oy;
    return CPoint(MulDiv(p.x, a.n, kNenner) + a.ox, a.gespiegelt ? a.flipBasis - y : y);
}

CPoint Aus(const MusterDarstDaten& d, CPoint p) {
    return AusRoh(d, TransformierePunkt(d, p.x, p.y));
}

// In C++ -1 % 99 is -1, so needle 0 gives index 0. Needle 99 gives 99 and needle 100 starts again
// at 1.
int NadelFarbIndex(int nadel) {
    return (nadel - 1) % kNadelFarben + 1;
}

// The result is a displacement, so the mapping's offsets are left out. Half the denominator is
// added with the sign of the width because integer division truncates towards zero: with n = 500,
// a width of 333 gives 167 and -333 gives -167.
CPoint RapportSchritt(const MusterDarstDaten& d, int faktor) {
    const int64_t breite = int64_t(d.rapportBreite) * faktor;
    const int64_t schritt =
        (breite * d.abbildung.n + (breite >= 0 ? 1 : -1) * kNenner / 2) / kNenner;
    return TransformierePunkt(d, schritt, 0);
}

// One band suffices while the picture's bytes fit `grenze`; otherwise the rows that fit are
// rounded to a multiple of 4. For 1010 rows of 100 pixels at 4 bytes and a limit of 80000, a row
// takes 400 bytes, so bands are 200 rows high, there are 6 of them, and the last holds 10.
BAND_AUFTEILUNG TeileInBaender(int64_t hoehe, int64_t breite, int64_t proPixel, uint32_t grenze) {
    BAND_AUFTEILUNG b;
    hoehe = std::max<int64_t>(0, hoehe);
    b.bandHoehe = (hoehe + 3) & ~int64_t(3);
    b.letzteHoehe = std::max<int64_t>(1, hoehe);
    const int64_t zeile = breite * proPixel;
    if (zeile > 0 && hoehe * zeile > int64_t(grenze)) {
        b.bandHoehe = (std::max<int64_t>(1, int64_t(grenze) / zeile) + 3) & ~int64_t(3);
        b.baender = (hoehe + b.bandHoehe - 1) / b.bandHoehe;
        b.letzteHoehe = std::max<int64_t>(1, hoehe - (b.baender - 1) * b.bandHoehe);
    }
    return b;
}

// Each band runs through the design's records again, so the total is records times bands: 150
// processed of 100 records in 3 bands is 50 percent. Both factors are at least 1, which keeps the
// division defined.
unsigned short Fortschritt(uint64_t verarbeitet, uint32_t stiche, int64_t baender) {
    const uint64_t gesamt =
        uint64_t(std::max<uint32_t>(1, stiche)) * uint64_t(std::max<int64_t>(1, baender));
    return (unsigned short)std::min<uint64_t>(100, verarbeitet * 100 / gesamt);
}

// m_z refers into `d`, so the drawing state outlives this object and a later pass can continue
// from it. `d` and `dc` are held by reference and must exist as long as the object does.
CMusterZeichner::CMusterZeichner(MusterDarstDaten& d, CDC& dc, CVerimo* verimo, double dicke)
    : m_d(d),
      m_z(d.zeichenZustand),
      m_dc(dc),
      m_verimo(verimo),
      m_dicke(dicke),
      m_stiftBreite(Runde(dicke)) {
    m_punkte.reserve(kPolylinienPunkte + 1);
    m_aus.reserve(kPolylinienPunkte + 1);
    m_kopie.reserve(kPolylinienPunkte + 1);
}

// Also writes the last polyline point back into the drawing state, so that state must still exist
// here.
CMusterZeichner::~CMusterZeichner() {
    BeendeBlock();
}

// Pens live only for the duration of a block, while position, needle and modes stay in the drawing
// state. The early return needs no drawing of its own, because Satz draws the pending polyline
// before any group-1 record, the end record included.
bool CMusterZeichner::Block(const StichSatz* saetze, size_t anzahl) {
    BeginneBlock();
    for (size_t i = 0; i < anzahl; ++i) {
        if (!Satz(saetze[i])) {
            BeendeBlock();
            return false;
        }
    }
    ZeichnePolylinie();
    BeendeBlock();
    return true;
}

// A negative filter marks the laser pass, whose colour is the upper half of laserFlags; other
// passes use the needle colour. The polyline is seeded with the last point of the previous block
// so that the line continues across the border. This seed also keeps m_punkte from being empty,
// which back() relies on.
void CMusterZeichner::BeginneBlock() {
    if (m_d.filter < 0) {
        WaehleFarbe(m_z.laserFlags >> 4);
    } else {
        WaehleNadelFarbe();
    }
    m_punkte.assign(1, m_z.letzterPunkt);
    m_stiftPos = Aus(m_d, m_z.position);
}

// Puts the context's own pen and brush back before the block's are destroyed, since a GDI object
// must not be deleted while selected. May run twice: m_gewaehlt prevents a second restore.
void CMusterZeichner::BeendeBlock() {
    if (!m_punkte.empty()) {
        m_z.letzterPunkt = m_punkte.back();
    }
    if (m_gewaehlt) {
        m_dc.SelectObject(m_alterStift);
        m_dc.SelectObject(m_alterPinsel);
        m_gewaehlt = false;
    }
    m_stift.reset();
    m_pinsel.reset();
    m_farbIndex = -1;
}

// Group 1 and 16 records can change the pen, the needle or the position, so the points collected
// so far are drawn first with the old settings. Groups 3 and 5 draw them in the branches that need
// it. Unknown groups are skipped.
bool CMusterZeichner::Satz(const StichSatz& s) {
    if (s.IsStich()) {
        if (m_z.sonderModus == ZEICHEN_ZUSTAND::kKeinSonderModus) {
            Stich(s);
        } else {
            SonderStich(s);
        }
        return true;
    }
    switch (s.Gruppe()) {
        case 1:
            ZeichnePolylinie();
            return Gruppe1(s);
        case kGruppeSonder:
            Gruppe3(s);
            break;
        case kGruppeSonderSteuerung:
            Gruppe5(s);
            break;
        case kGruppeWert16:
            ZeichnePolylinie();
            Gruppe16(s);
            break;
        default:
            break;
    }
    return true;
}

bool CMusterZeichner::Gruppe1(const StichSatz& s) {
    const int p = s.Parameter();
    // In this stop mode each stop record advances the needle, and the needle numbers in change and
    // repeat records are ignored.
    const bool stoppNadel = m_d.stoppModus == StoppModus::kNadelWeiter;
    switch (s.Code() & StichSatz::kCodeMaske) {
        case StichSatz::kStopp:
            if (stoppNadel) {
                // The needle stays within a byte: 255 is followed by 0, which draws in palette
                // entry 0.
                m_z.nadel = (m_z.nadel + 1) & 0xFF;
                if (m_d.filter >= 0) {
                    WaehleNadelFarbe();
                }
            }
            break;
        case StichSatz::kNadelStatus:
            m_z.nadelStatus = uint8_t(p);
            break;
        case StichSatz::kNadelWechsel:
            if (s.FlagB() && !stoppNadel) {
                m_z.nadel = p;
                ++m_z.farbwechsel;
                if (m_d.filter >= 0) {
                    WaehleNadelFarbe();
                }
            }
            break;
        case StichSatz::kBohren:
            if (s.FlagB()) {
                m_z.bohrParameter = uint8_t(p);
            }
            break;
        case StichSatz::kSchnitt:
            if (m_z.option != 0) {
                // Only remembered here. The next stitch that is not a jump starts a new polyline,
                // so no line is drawn across the cut.
                m_z.schnittOffen = 1;
            }
            break;
        case StichSatz::kEnde:
            OffenerSprung();
            return false;
        case kCodePailette:
            if ((p & 2) != 0) {
                Pailletten(p);
            }
            break;
        case kCodeKopfSelektion: {
            // The position moves by the difference of the first heads in repeat widths: going from
            // head 1 to head 3 at a width of 100 shifts x by -200. The old first head is needed
            // for this, so it is replaced last.
            const int h = ErsterKopf(m_d, p);
            m_d.aktuelleKopfSelektion = uint16_t(p);
            m_z.position.x += (m_z.ersterKopf - h) * int(m_d.rapportBreite);
            m_z.ersterKopf = h;
            break;
        }
        case kCodeRapportZurueck:
            m_z.position.x -= SignedByte(p) * int(m_d.rapportBreite);
            break;
        case kCodeLaser:
            // laserFlags packs three values: bit 0 from this record, bit 1 from the laser path
            // record, and the colour in bits 4 to 7. Each record masks out its own bits and keeps
            // the others.
            m_z.laserFlags = uint8_t((m_z.laserFlags & ~1) | (p != 0 ? 1 : 0));
            break;
        case kCodeLaserPfad:
            m_z.laserFlags = uint8_t((m_z.laserFlags & ~2) | (p != 0 ? 2 : 0));
            if (p != 0 && m_d.filter < 0) {
                // The laser pass does not draw stitches while the path is off, but the position
                // still moves. Starting afresh here avoids a line from the point where the path
                // last ended.
                NeuePolylinie(m_z.position);
            }
            break;
        case kCodeLaserFarbe:
            m_z.laserFlags = uint8_t((m_z.laserFlags & 0x0F) | (p & 0x0F) << 4);
            if (m_d.filter < 0) {
                WaehleFarbe(m_z.laserFlags >> 4);
            }
            break;
        case kCodeRapport:
            if (s.FlagB() && !stoppNadel) {
                // The needle of the repeat code: for 0..9 the machines'
                // table, and defined for every larger code as well.
                m_z.nadel = RapportNadel(p);
                WaehleNadelFarbe();
                NeuerRapport(RapportFaktor(p));
            }
            break;
        case kCodeRapportSprung:
            m_z.position.x += SignedByte(p) * int(m_d.rapportBreite);
            m_d.rapportZeichnen = 1;
            break;
        default:
            break;
    }
    return true;
}

void CMusterZeichner::NeuerRapport(int faktor) {
    m_d.aktuellerRapportFaktor = uint16_t(faktor);
    m_d.rapportSchritt = RapportSchritt(m_d, faktor);
    m_d.rapportZeichnen = 1;
}

// Flag A alone starts a special mode and flag B alone ends it; both or neither do nothing. At the
// start, both side points and the origin for the stitch offsets are set to the current position.
void CMusterZeichner::Gruppe3(const StichSatz& s) {
    ZEICHEN_ZUSTAND& z = m_z;
    const bool unter3 = z.datenArt < kDatenArtSonderParameter;
    if (s.FlagA() && !s.FlagB()) {
        z.sonderModus = unter3 ? s.Code() : s.Parameter();
        z.modusStart = z.punktA = z.punktB = z.position;
        z.seitenWechsel = z.seite = z.ausgesetzt = 0;
        ZeichnePolylinie();
        // Must follow ZeichnePolylinie, which leaves m_stiftPos at the end of the polyline it
        // draws.
        m_stiftPos = Aus(m_d, z.position);
        return;
    }
    if (!s.FlagB() || s.FlagA()) {
        return;
    }
    // By the code below data kind 3, by the running mode from it on.
    int art = unter3 ? s.Code() : z.sonderModus;
    if (!unter3) {
        // Mode 0 ends on the side noted in `seite`, mode 3 joins the position and goes on from
        // point B, and the others end at point A.
        art = art == 0 ? 1 : art == 3 ? 2 : 3;
    }
    switch (art) {
        case 1:
            z.position = z.seite != 0 ? z.punktB : z.punktA;
            break;
        case 2:
            FuegeHinzu(z.position);
            ZeichnePolylinie();
            z.position = z.punktB;
            break;
        case 3:
            z.position = z.punktA;
            break;
        default:
            break;
    }
    z.ausgesetzt = 0;
    // Normal stitches resume from the end point chosen above. The mode is cleared only afterwards,
    // because `art` may be derived from it.
    NeuePolylinie(z.position);
    z.sonderModus = ZEICHEN_ZUSTAND::kKeinSonderModus;
}

// Suspends stitches, or switches the running special mode and carries the side points over to the
// new one. The suspension lasts until the next start or end record of group 3.
void CMusterZeichner::Gruppe5(const StichSatz& s) {
    ZEICHEN_ZUSTAND& z = m_z;
    if (s.Code() == kCodeAussetzen) {
        if (s.Parameter() == 1) {
            z.ausgesetzt = 1;
        }
        return;
    }
    if (s.Code() != kCodeSonderSchritt) {
        return;
    }
    z.sonderModus = s.Parameter();
    switch (z.sonderModus) {
        case 0:
            z.seitenWechsel = z.seite = 0;
            z.modusOption = uint8_t(s.Parameter16() >> 8);
            z.position = z.punktA;
            break;
        case 1:
            // Order matters: B first becomes the difference from A, then A moves by half of it to
            // the midpoint. A = (10,10) and B = (50,30) give B = (40,20) and A = (30,20). From
            // here on B holds a vector, not a point.
            z.punktB.x -= z.punktA.x;
            z.punktB.y -= z.punktA.y;
            z.punktA.x += z.punktB.x / 2;
            z.punktA.y += z.punktB.y / 2;
            NeuePolylinie(z.punktA);
            SonderBewegung(z.punktA);
            break;
        case 3: {
            const CPoint p = z.seite != 0 ? z.punktB : z.punktA;
            NeuePolylinie(p);
            SonderBewegung(p);
            break;
        }
        default:
            break;
    }
}

void CMusterZeichner::Gruppe16(const StichSatz& s) {
    if (s.Code() != kCodeRapportNadel || !s.FlagB() || m_d.stoppModus == StoppModus::kNadelWeiter) {
        return;
    }
    const int p = s.Parameter16();
    const int nadelVonP = RapportNadel(p);
    // From code 1000 on the needle just steps on in a cycle of 19 (5 to 6, 19 to 1), while the
    // head shift below still uses the needle derived from the code.
    m_z.nadel = p >= kRapportCodeGrenze ? m_z.nadel % kBohrFarben + 1 : nadelVonP;
    NeuerRapport(RapportFaktor(p));
    if (m_d.filter >= 0) {
        WaehleNadelFarbe();
    }
    if (!s.FlagA()) {
        m_z.position.x += (m_z.ersterKopf - nadelVonP) * int(m_d.rapportBreite);
    }
    m_z.ersterKopf = nadelVonP;
}

// The position advances before any test, so stitches that are not drawn still count towards where
// the next one lands.
void CMusterZeichner::Stich(const StichSatz& s) {
    ZEICHEN_ZUSTAND& z = m_z;
    z.position.x += s.Dx();
    z.position.y += s.Dy();
    // The laser path alone, or everything but it.
    if ((z.laserFlags & 1) != 0) {
        if (m_d.filter >= 0 || (z.laserFlags & 2) == 0) {
            return;
        }
    } else if (m_d.filter < 0) {
        return;
    }
    // A longest move of 0 switches off both the jump rule and the length limit.
    const int64_t laengste = z.laengsteBewegung;
    if (z.nadelStatus == 0 && z.bohrParameter == 0 && laengste > 0) {
        return;  // a jump: the next drawn stitch joins it
    }
    // The distance is taken from the last polyline point, not the previous stitch, so skipped
    // jumps add up. With a limit of 100, a move of (80,70) gives 11300 against 10000 and breaks
    // the line. A pending cut survives jumps, because they return before this test.
    if (z.schnittOffen != 0 ||
        (laengste > 0 && Abstand2(m_punkte.back(), z.position) > laengste * laengste)) {
        NeuePolylinie(z.position);
        z.schnittOffen = 0;
        return;
    }
    if (z.bohrParameter == 0) {
        FuegeHinzu(z.position);
        return;
    }
    NeuePolylinie(z.position);
    Bohrpunkt();
}

// Offsets count from the point where the mode started, not from the previous stitch, so leaving
// out a stitch does not displace those after it. Any normal polyline still pending is drawn first.
void CMusterZeichner::SonderStich(const StichSatz& s) {
    ZEICHEN_ZUSTAND& z = m_z;
    ZeichnePolylinie();
    z.schnittOffen = 0;
    const CPoint ziel(z.modusStart.x + s.Dx(), z.modusStart.y + s.Dy());
    const bool bit15 = (s.w0 & kSonderStichBit) != 0;
    if (z.datenArt < kDatenArtSonderParameter) {
        switch (z.sonderModus) {
            case 1:
                if (bit15) {
                    // Bit 15 notes the side this stitch belongs to; the end record later chooses
                    // between point A and point B by it.
                    z.seite = z.seitenWechsel;
                }
                if (z.seitenWechsel != 0) {
                    SeiteB(ziel);
                } else {
                    SeiteA(ziel);
                }
                z.seitenWechsel ^= 1;
                break;
            case 2:
                // The first two stitches only place point B, the second replacing the first. Lines
                // to A begin with the third.
                if (z.seite < 2) {
                    z.punktB = ziel;
                    ++z.seite;
                } else {
                    z.punktA = ziel;
                    SonderLinie(z.punktA);
                }
                break;
            case 3:
                z.punktA = ziel;
                SonderLinie(z.punktA);
                break;
            default:
                break;
        }
        return;
    }
    if (z.ausgesetzt != 0) {
        return;
    }
    switch (z.sonderModus) {
        case 0:
            if (bit15) {
                z.seite = z.seitenWechsel;
            }
            if (z.seitenWechsel != 0) {
                if (z.modusOption == 0) {
                    SeiteB(ziel);
                } else {
                    // With the option set, the A turn only moves the pen to A, and the B turn
                    // draws one line from the position to the middle of A and B. The stitch's own
                    // target is not used. The option is cleared after the B turn, so it holds for
                    // one pair at most.
                    SonderBewegung(z.position);
                    z.position =
                        CPoint((z.punktA.x + z.punktB.x) / 2, (z.punktA.y + z.punktB.y) / 2);
                    SonderLinie(z.position);
                }
                z.modusOption = 0;
            } else {
                if (z.modusOption == 0) {
                    SeiteA(ziel);
                } else {
                    SonderBewegung(z.punktA);
                }
            }
            z.seitenWechsel ^= 1;
            break;
        case 1:
        case 2:
            z.punktA = ziel;
            SonderLinie(z.punktA);
            break;
        case 3:
            if (bit15) {
                z.punktB = ziel;
            } else {
                z.punktA = ziel;
                SonderLinie(z.punktA);
            }
            break;
        default:
            break;
    }
}

void CMusterZeichner::SeiteA(CPoint ziel) {
    SonderBewegung(m_z.punktA);
    m_z.punktA = ziel;
    SonderLinie(m_z.punktA);
}

// Together with SeiteA this builds a ladder. From start S, target t1 draws S to t1, t2 draws S to
// t2 and on to t1, t3 draws t1 to t3, and t4 draws t2 to t4 and on to t3.
void CMusterZeichner::SeiteB(CPoint ziel) {
    SonderBewegung(m_z.punktB);
    m_z.punktB = ziel;
    SonderLinie(m_z.punktB);
    SonderLinie(m_z.punktA);
}

// Stich skips jumps in the expectation that a later stitch joins them, but none follows the end
// record. The remaining gap is closed here unless it exceeds the longest move or a cut is pending.
void CMusterZeichner::OffenerSprung() {
    const ZEICHEN_ZUSTAND& z = m_z;
    const int64_t laengste = z.laengsteBewegung;
    if (z.nadelStatus != 0 || z.bohrParameter != 0 || z.schnittOffen != 0 || m_d.filter < 0) {
        return;
    }
    if (laengste > 0 && Abstand2(m_punkte.back(), z.position) > laengste * laengste) {
        return;
    }
    if (m_punkte.back() != z.position) {
        FuegeHinzu(z.position);
        ZeichnePolylinie();
    }
}

void CMusterZeichner::Bohrpunkt() {
    if (m_verimo != nullptr || (m_d.filter > 0 && !Durchgelassen())) {
        return;
    }
    // One pixel stands for every head of the selection.
    const int sel = m_d.aktuelleKopfSelektion;
    bool kopf = false;
    // The test h >= 1 ends the search at once if ErsterKopf yields no valid head number.
    for (int h = ErsterKopf(m_d, sel); h >= 1 && h <= int(m_d.kopfAnzahl) && !kopf; ++h) {
        kopf = IsKopfInSelektion(m_d, h, sel);
    }
    if (!kopf) {
        return;
    }
    const int index = (m_z.nadel - 1) % kBohrFarben + 1;
    // A negative needle can leave the remainder below 0, which must not be converted to size_t;
    // palette entry 0 is used instead.
    const COLORREF farbe = index >= 0 ? m_d.palette[size_t(index)] : m_d.palette[0];
    const CPoint p = Aus(m_d, m_z.position);
    m_dc.SetPixel(p.x, p.y, farbe);
}

// ---- polylines ------------------------------------------------------------------------

void CMusterZeichner::FuegeHinzu(CPoint p) {
    m_punkte.push_back(p);
    if (m_punkte.size() >= kPolylinienPunkte) {
        ZeichnePolylinie();
    }
}

void CMusterZeichner::NeuePolylinie(CPoint neu) {
    ZeichnePolylinie();
    m_punkte.assign(1, neu);
}

// Needs at least one point in m_punkte, which BeginneBlock provides. A single point draws nothing
// but is kept as the start of the next line.
void CMusterZeichner::ZeichnePolylinie() {
    if (m_punkte.size() >= 2) {
        m_aus.clear();
        for (const CPoint& p : m_punkte) {
            const CPoint a = Aus(m_d, p);
            m_aus.push_back(POINT{a.x, a.y});
        }
        Ausgabe(m_aus);
    }
    // Copied first because vector::assign must not be given a reference to one of its own
    // elements.
    const CPoint letzter = m_punkte.back();
    m_punkte.assign(1, letzter);
}

// A filter of 0 or less lets everything pass. A positive one is compared with the number of colour
// changes or with the needle, depending on the stop mode.
bool CMusterZeichner::Durchgelassen() const {
    if (m_d.filter <= 0) {
        return true;
    }
    return m_d.stoppModus == StoppModus::kFarbwechsel ? m_z.farbwechsel == m_d.filter
                                                      : m_z.nadel == m_d.filter;
}

// Band mode takes precedence over repeat copies, and these over multi-head copies. The pen
// position follows the original polyline even when the filter holds it back, so later special-mode
// lines start at the right place.
void CMusterZeichner::Ausgabe(std::vector<POINT>& punkte) {
    if (!Durchgelassen()) {
    } else if (m_dicke < 0) {
        Baender(punkte);
    } else if (m_d.rapportZeichnen != 0) {
        RapportKopien(punkte);
    } else if (m_d.mehrkopfZeichnen != 0) {
        MehrkopfKopien(punkte);
    } else {
        Linienzug(punkte);
    }
    m_stiftPos = punkte.back();
}

void CMusterZeichner::Linienzug(const std::vector<POINT>& punkte) {
    if (m_verimo != nullptr) {
        m_verimo->Polyline(punkte.data(), int(punkte.size()));
    } else {
        m_dc.Polyline(punkte.data(), int(punkte.size()));
    }
}

void CMusterZeichner::Baender(const std::vector<POINT>& punkte) {
    for (size_t i = 1; i < punkte.size(); ++i) {
        Band(punkte[i - 1], punkte[i]);
    }
}

void CMusterZeichner::Band(POINT l, POINT p) {
    if (l.x == p.x && l.y == p.y) {
        return;
    }
    const double dx = double(p.x) - l.x;
    const double dy = double(p.y) - l.y;
    double laenge = std::sqrt(dx * dx + dy * dy);
    if (laenge == 0) {
        laenge = 1;
    }
    // Half the thickness divided by the length, so that (ox, oy) becomes a perpendicular offset of
    // half the band width. A thickness of -6 from (0,0) to (30,40) gives k = 6 / 100 and the
    // offset (-2, 2). A thickness of exactly -1 uses an offset of length 1.
    const double k = m_dicke == -1.0 ? 1 / laenge : -m_dicke / (2 * laenge);
    int ox = Runde(k * (double(l.y) - p.y));
    int oy = Runde(k * (double(p.x) - l.x));
    if (oy == 0) {
        ox = 1;
    } else if (ox == 0) {
        ox = 1;
    }
    const POINT ecken[4] = {
        {l.x - ox, l.y - oy}, {p.x - ox, p.y - oy}, {p.x + ox, p.y + oy}, {l.x + ox, l.y + oy}};
    m_dc.Polygon(ecken, 4);
}

// Draws the polyline at evenly spaced steps around its own place. With 2 repeats and pro = 2, the
// copy is first moved back 2 steps, then drawn at -2, -1, 0, 1 and 2, because the last round draws
// only once. With 0 repeats a single copy is drawn in place.
void CMusterZeichner::RapportKopien(std::vector<POINT>& punkte) {
    MusterDarstDaten& d = m_d;
    // Prevents a division by zero below when no repeat factor has been set yet.
    if (d.aktuellerRapportFaktor == 0) {
        d.aktuellerRapportFaktor = d.groessterRapportFaktor = 1;
    }
    const int pro = std::max(1, d.groessterRapportFaktor / d.aktuellerRapportFaktor);
    const int anzahl = d.rapportAnzahl;
    const CPoint schritt = d.rapportSchritt;
    // The round whose first copy lies at offset 0, the stitched original. It keeps the needle
    // colour while the other copies take the repeat colour.
    const int eigene = anzahl / 2 + 1;
    const bool faerben = d.mitRapportFarbe == 1 && d.filter >= 0;
    // Saved because WaehleFarbe overwrites m_farbIndex during the loop; it is selected again at
    // the end.
    const int nadelFarbe = m_farbIndex;
    m_kopie = punkte;
    const int64_t zurueck = int64_t(pro) * (anzahl / 2);
    Verschiebe(m_kopie, -zurueck * schritt.x, -zurueck * schritt.y);
    for (int i = 1; i <= anzahl + 1; ++i) {
        const int kopien = i == anzahl + 1 || anzahl == 0 ? 1 : pro;
        for (int j = 0; j < kopien; ++j) {
            if (faerben) {
                WaehleFarbe(i == eigene && j == 0 ? nadelFarbe : kRapportFarbIndex);
            }
            Linienzug(m_kopie);
            Verschiebe(m_kopie, schritt.x, schritt.y);
        }
    }
    if (faerben) {
        WaehleFarbe(nadelFarbe);
    }
}

void CMusterZeichner::MehrkopfKopien(std::vector<POINT>& punkte) {
    const int sel = m_d.aktuelleKopfSelektion;
    const CPoint schritt = m_d.rapportSchritt;
    m_kopie = punkte;
    for (int h = ErsterKopf(m_d, sel); h >= 1 && h <= int(m_d.kopfAnzahl); ++h) {
        if (IsKopfInSelektion(m_d, h, sel)) {
            WaehleNadelFarbe();
            Linienzug(m_kopie);
        }
        // Moves on for unselected heads too, so each copy keeps the place that belongs to its head
        // number.
        Verschiebe(m_kopie, -schritt.x, -schritt.y);
    }
}

void CMusterZeichner::SonderLinie(CPoint bis) {
    const CPoint p = Aus(m_d, bis);
    const POINT ziel{p.x, p.y};
    if (m_verimo == nullptr && m_d.filter >= 0 && Durchgelassen()) {
        if (m_dicke < 0) {
            Band(m_stiftPos, ziel);
        } else {
            m_dc.MoveTo(m_stiftPos.x, m_stiftPos.y);
            m_dc.LineTo(ziel.x, ziel.y);
        }
    }
    // Updated even when nothing was drawn, so that the next line starts from the true pen
    // position.
    m_stiftPos = ziel;
}

void CMusterZeichner::SonderBewegung(CPoint bis) {
    const CPoint p = Aus(m_d, bis);
    m_stiftPos = POINT{p.x, p.y};
}

// ---- pens ------------------------------------------------------------------------------

void CMusterZeichner::WaehleNadelFarbe() {
    WaehleFarbe(NadelFarbIndex(m_z.nadel));
}

void CMusterZeichner::WaehleFarbe(int index) {
    // The renderer is told the index even if the pen is already right, as the early return below
    // concerns only the context's objects.
    if (m_verimo != nullptr) {
        m_verimo->SetFarbIndex((unsigned char)std::max(0, index));
    }
    if (index == m_farbIndex && m_gewaehlt) {
        return;
    }
    m_farbIndex = index;
    const COLORREF farbe = index == kRapportFarbIndex               ? m_d.rapportFarbe
                           : index >= 0 && index < kPalettenGroesse ? m_d.palette[size_t(index)]
                                                                    : m_d.palette[0];
    auto stift = std::make_unique<CPen>();
    auto pinsel = std::make_unique<CBrush>();
    if (m_dicke < 0) {
        stift->CreatePen(PS_NULL, 0, farbe);
        pinsel->CreateSolidBrush(farbe);
    } else {
        stift->CreatePen(PS_SOLID, m_stiftBreite, farbe);
        pinsel->CreateStockObject(NULL_BRUSH);
    }
    CPen* alterStift = m_dc.SelectObject(stift.get());
    CBrush* alterPinsel = m_dc.SelectObject(pinsel.get());
    // Only the first selection of a block returns the context's own objects; later ones return
    // this class's pens, which must not be saved for restoring.
    if (!m_gewaehlt) {
        m_alterStift = alterStift;
        m_alterPinsel = alterPinsel;
        m_gewaehlt = true;
    }
    // The move destroys the previous pen, which is allowed only now that the new one has taken its
    // place in the context.
    m_stift = std::move(stift);
    m_pinsel = std::move(pinsel);
}
