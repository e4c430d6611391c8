// Drawing a design: Paint with its preparation (fit, centring, flip), the
// plain and the realistic drawing in bands, the start and end lines and
// markers, the background picture, PaintGray, PaintTo and PaintNext.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kalvo/darst/Messen.h"
#include "kalvo/darst/MusterZeichner.h"
#include "kalvo/datei/StichDateiLeser.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/TextTypes.h"

namespace {

// Scales are whole thousandths: n = 500 draws a design at half a logical unit per design unit.
constexpr int kNenner = 1000;
constexpr int kDatenArtMaschine = 10;
constexpr int kDatenArtGrenze = 3;
constexpr int kEndCodeMaske = 0x0F;
// End codes below this name a reference point of the design; from 10 on, the end line goes back to
// the start point.
constexpr int kEndCodeWieStart = 10;
constexpr int kMarke = 20;  // half size of the start cross, end circle radius
constexpr int kMarkenStift = 2;
constexpr int kAbbruchSchritte = 10;  // blocks between copies of an unbanded picture
constexpr int kKopfGStiche = 2;       // KopfG: the design's record count, 32 bits
constexpr int kVorgabeAufloesung = 150;
constexpr int kGrau = 0x7F7F7F;
constexpr int kGrauNadeln = 21;
constexpr int kBlock = CStichDateiLeser::kBlockSaetze;

const char* const kFalscheDatenArt = "Unable to draw this design (wrong data type)";
const char* const kDateiFehler = "Error opening data file";

bool DatenArtGezeichnet(int art) {
    return art <= kDatenArtGrenze || art == kDatenArtMaschine;
}

// The message drawn into the target in place of the design.
void Fehlertext(CDC& dc, const CRect& ziel, const char* text) {
    CRect r = ziel;
    // Targets may have top above or below bottom in value. Normalized, the fifth below is always
    // added downwards from the smaller edge.
    r.NormalizeRect();
    r.top += r.Height() / 5;
    dc.DrawText(text, -1, &r, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
}

// The offset in device units.
CSize GeraeteVersatz(const CDC& dc, CPoint versatz) {
    POINT p[2] = {{0, 0}, {versatz.x, versatz.y}};
    dc.LPtoDP(p, 2);
    return CSize(p[1].x - p[0].x, p[1].y - p[0].y);
}

// The state every drawing pass starts from.
void BeginneDurchgang(MusterDarstDaten& d) {
    d.zeichenZustand.Zuruecksetzen();
    d.rapportZeichnen = 0;
    d.aktuellerRapportFaktor = 1;
    d.aktuelleKopfSelektion = 0;
}

// The records [von, bis) in blocks of up to 1024, until the end record, a
// short block or a failed read; `nachBlock(saetze)` after each block,
// false aborts (then false).
template <class F>
bool ZeichneSaetze(CStichDateiLeser& leser, CMusterZeichner& zeichner, uint32_t von, uint32_t bis,
                   F&& nachBlock) {
    std::vector<StichSatz> block;
    block.reserve(kBlock);
    // The range 0 to 2500 is read as 1024, 1024 and 452 records. UINT32_MAX as the upper end means
    // up to the end of the section, and an empty range returns true without reading.
    for (uint32_t erster = von; erster < bis;) {
        const int n = int(std::min<uint32_t>(kBlock, bis - erster));
        // What has been drawn so far stays, and the caller gets true, so only an abort counts as a
        // failure.
        if (!leser.Lies(erster, n, block)) {
            break;  // as the end of the file
        }
        // The result is kept until after the callback, so that the block with the end record is
        // counted as well.
        const bool weiter = zeichner.Block(block.data(), block.size());
        erster += uint32_t(block.size());
        if (!nachBlock(block.size())) {
            return false;
        }
        // An empty block is also shorter than requested, so the loop cannot stand still on it.
        if (!weiter || block.size() < size_t(n)) {
            break;
        }
    }
    return true;
}

void Linie(CDC& dc, CPoint von, CPoint bis, COLORREF farbe, int breite) {
    CPen stift(PS_SOLID, breite, farbe);
    // The old pen must be back in the context before the local one is destroyed at the end of the
    // function.
    CPen* alt = dc.SelectObject(&stift);
    dc.MoveTo(von.x, von.y);
    dc.LineTo(bis.x, bis.y);
    dc.SelectObject(alt);
}

void ZeichneMarken(CDC& dc, const CRect& ziel, CPoint start, CPoint ende) {
    // An opaque white background fills the gaps of the dotted and dashed lines, which keeps them
    // visible on a dark ground.
    const int altModus = dc.SetBkMode(OPAQUE);
    const COLORREF altFarbe = dc.SetBkColor(RGB(255, 255, 255));
    const auto kreuzLinien = [&](CPoint p, int stil) {
        // Width 0 gives a pen one pixel wide; the simple dotted and dashed styles do not work with
        // wider ones.
        CPen stift(stil, 0, RGB(0, 0, 0));
        CPen* alt = dc.SelectObject(&stift);
        dc.MoveTo(p.x, ziel.top);
        dc.LineTo(p.x, ziel.bottom);
        dc.MoveTo(ziel.left, p.y);
        dc.LineTo(ziel.right, p.y);
        dc.SelectObject(alt);
    };
    kreuzLinien(start, PS_DOT);
    {
        CPen stift(PS_SOLID, kMarkenStift, RGB(0, 0, 0));
        CPen* alt = dc.SelectObject(&stift);
        // The empty brush keeps the end circle from covering the stitches inside it.
        CGdiObject* altPinsel = dc.SelectStockObject(NULL_BRUSH);
        dc.MoveTo(start.x - kMarke, start.y - kMarke);
        dc.LineTo(start.x + kMarke, start.y + kMarke);
        dc.MoveTo(start.x - kMarke, start.y + kMarke);
        dc.LineTo(start.x + kMarke, start.y - kMarke);
        dc.Ellipse(ende.x - kMarke, ende.y - kMarke, ende.x + kMarke, ende.y + kMarke);
        dc.SelectObject(altPinsel);
        dc.SelectObject(alt);
    }
    kreuzLinien(ende, PS_DASH);
    dc.SetBkColor(altFarbe);
    dc.SetBkMode(altModus);
}

// The background picture's resolution from the profile; 0 or less is the
// default (it is divided by).
int Aufloesung(const char* schluessel) {
    const int r =
        int(KalvoApp().GetProfileInt("Druck Einstellung", schluessel, kVorgabeAufloesung));
    return r > 0 ? r : kVorgabeAufloesung;
}

// The background picture below the plain drawing: once, or tiled around
// the target. Nothing for a picture without pixels.
void ZeichneHintergrund(CDC& dc, MusterDarstDaten& d, const CRect& ziel, int kachelnX, int kachelnY,
                        KalvoAbbruch abbruch) {
    // The caller has already checked that a background is set.
    const HINTERGRUND_BILD& h = *d.hintergrund;
    const auto* kopf = static_cast<const BITMAPINFOHEADER*>(h.dib);
    void* bits = DIBBits(kopf);
    if (kopf == nullptr || bits == nullptr || kopf->biWidth <= 0 || kopf->biHeight == 0) {
        return;
    }
    const int bw = kopf->biWidth;
    // A DIB stored with its top row first has a negative height; only the size matters here.
    const int bh = std::abs(kopf->biHeight);
    // Its size in design units, then in device units.
    const int mw = Runde(double(bw) * 254 / Aufloesung("ResolutionX"));
    // 300 pixels at a resolution of 150 give 300 * 254 / 150 = 508 tenths of a millimetre.
    const int mh = Runde(double(bh) * 254 / Aufloesung("ResolutionY"));
    POINT groesse[2] = {{0, 0},
                        {MulDiv(mw, d.abbildung.n, kNenner), MulDiv(mh, d.abbildung.n, kNenner)}};
    dc.LPtoDP(groesse, 2);
    // Axis directions can make the difference negative, and a strong reduction can make it 0. Both
    // sizes are divisors in the tiling, so they stay at 1 or more.
    const int gw = std::max(1, std::abs(groesse[1].x - groesse[0].x));
    const int gh = std::max(1, std::abs(groesse[1].y - groesse[0].y));
    CRect zd = ziel;
    // Must happen before the switch to MM_TEXT, while the target's own mapping is still in force.
    dc.LPtoDP(&zd);
    zd.NormalizeRect();
    const int gespeichert = dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
    CPalette* altePalette = nullptr;
    if (h.palette != nullptr) {
        altePalette = dc.SelectPalette(CPalette::FromHandle(h.palette), FALSE);
        dc.RealizePalette();
    }
    // Tiles reach beyond the target's edges, and the clip cuts them off. It is given in device
    // pixels, which are also the logical units by now.
    dc.IntersectClipRect(&zd);
    const auto kachel = [&](int x, int y) {
        // The callback is asked before every tile. A refusal skips that tile without ending the
        // loops.
        if (abbruch == nullptr || abbruch(0)) {
            StretchDIBits(dc.GetSafeHdc(), x, y, gw, gh, 0, 0, bw, bh, bits,
                          reinterpret_cast<const BITMAPINFO*>(kopf), DIB_RGB_COLORS, SRCCOPY);
        }
    };
    if (h.option2 != 0) {
        const auto ungerade = [](int64_t n) { return int(n % 2 == 0 ? n + 1 : n); };
        // The two extra tiles and the rounding up to an odd number place one tile in the middle
        // and cover the edges. A target 1000 wide with tiles of 300 gives 3 + 2 = 5 tiles,
        // starting at (1000 - 1500) / 2 = -250.
        const int nx = ungerade(int64_t(std::max(1, kachelnX)) * zd.Width() / gw + 2);
        const int ny = ungerade(int64_t(std::max(1, kachelnY)) * zd.Height() / gh + 2);
        const int x0 = zd.left + (zd.Width() - nx * gw) / 2;
        const int y0 = zd.top + (zd.Height() - ny * gh) / 2;
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < nx; ++i) {
                kachel(x0 + i * gw, y0 + j * gh);
            }
        }
    } else {
        // One picture centred on the target.
        const CRect bild(zd.left + (zd.Width() - gw) / 2, zd.top + (zd.Height() - gh) / 2,
                         zd.left + (zd.Width() - gw) / 2 + gw,
                         zd.top + (zd.Height() - gh) / 2 + gh);
        kachel(bild.left, bild.top);
        // Reported in device pixels, and only for the single picture.
        if (h.ergebnis != nullptr) {
            *h.ergebnis = bild;
        }
    }
    if (altePalette != nullptr) {
        dc.SelectPalette(altePalette, FALSE);
        dc.RealizePalette();
    }
    dc.RestoreDC(gespeichert);
}

// Carries Paint's arguments through the drawing. CPaint holds a reference to it, so it has to live
// until the drawing is done.
struct PaintAufruf {
    CRect ziel;  // as given (logical units)
    int filter = 0;
    int optionen = 0;
    int marken = 0;
    KalvoAbbruch abbruch = nullptr;
    int palettenModus = 0;
    int kachelnX = 1;
    int kachelnY = 1;
    CPoint versatz{0, 0};
    CRect clip;
    CRect* ergebnis = nullptr;
};

// One object serves one call of Paint. Abbildung sets the scale, the transformed design rectangle
// and the line thickness; Startlinie sets the start point; the drawing pass moves the position on;
// Ende needs all of these, so the order in Zeichne is fixed.
class CPaint {
public:
    CPaint(MusterDarstDaten& d, CDC& dc, const PaintAufruf& a) : m_d(d), m_dc(dc), m_a(a) {}

    int Zeichne(double skala, CRect muster) {
        if (!DatenArtGezeichnet(m_d.zeichenZustand.datenArt)) {
            Fehlertext(m_dc, m_a.ziel, kFalscheDatenArt);
            return 0;
        }
        CStichDateiLeser leser(m_d.designPfad, m_d.stichBytes);
        if (!leser.IsOffen()) {
            Fehlertext(m_dc, m_a.ziel, kDateiFehler);
            return 0;
        }
        if (!Abbildung(skala, muster)) {
            return 0;
        }
        // Resets the state before the start line, whose colour comes from the needle in that
        // state.
        BeginneDurchgang(m_d);
        Startlinie();
        m_d.filter = m_a.filter;
        // Bit 1 goes before bit 4, so the option value 5 still selects kNadelWeiter. Bit 2 is
        // independent of both.
        m_d.stoppModus = (m_a.optionen & 1) != 0   ? StoppModus::kNadelWeiter
                         : (m_a.optionen & 4) != 0 ? StoppModus::kFarbwechsel
                                                   : StoppModus::kKeiner;
        m_d.zeichenZustand.pailletten = (m_a.optionen & 2) != 0 ? 1 : 0;
        // A negative line thickness forces the plain drawing even when the realistic one is
        // switched on.
        const bool realistisch = m_d.verimo != 0 && m_d.linienDicke >= 0;
        // Only an abort of the realistic drawing leads here; the end line and the markers are then
        // left out.
        if (realistisch ? !Realistisch(leser) : !Schlicht(leser)) {
            return 0;
        }
        Ende();
        return 1;
    }

private:
    // The flip, the fit and the centring; false for an empty target.
    bool Abbildung(double skala, CRect muster) {
        AUSGABE_ABBILDUNG& a = m_d.abbildung;
        // An all-zero rectangle stands for the whole design.
        if (muster.left == 0 && muster.top == 0 && muster.right == 0 && muster.bottom == 0) {
            muster = MusterRechteck(m_d);
        }
        CRect ziel = m_a.ziel;
        // The mapping counts y upwards. A target with its top at the smaller value is swapped into
        // that form and the flip remembered; for top 0 and bottom 110 the flip base is 109, the
        // sum of the first and last row.
        a.gespiegelt = ziel.top < ziel.bottom;
        if (a.gespiegelt) {
            a.flipBasis = ziel.top + ziel.bottom - 1;
            std::swap(ziel.top, ziel.bottom);
        }
        m_muster = TransformiereRechteck(m_d, muster);
        const int w = std::max(0, m_muster.right - m_muster.left);
        const int h = std::max(0, m_muster.top - m_muster.bottom);
        const int zw = ziel.right - ziel.left;
        const int zh = ziel.top - ziel.bottom;
        if (zw <= 0 || zh <= 0) {
            return false;
        }
        if (skala > 0) {
            a.n = int(skala * kNenner);
        } else if (w > 0 && h > 0) {
            // The tighter axis decides. A design of 1000 x 500 in a target of 144 x 104 gives the
            // smaller of 144 and 208, and one less, 143, keeps rounding from pushing it over the
            // edge.
            a.n = std::min(MulDiv(zw, kNenner, w), MulDiv(zh, kNenner, h)) - 1;
        } else if (w > 0 || h > 0) {
            // An axis of size 0 (one run, one point) stays out of the fit.
            a.n = w > 0 ? MulDiv(zw, kNenner, w) - 1 : MulDiv(zh, kNenner, h) - 1;
        } else {
            a.n = kNenner;
        }
        // A very large design in a small target would otherwise get a scale of 0 or -1.
        a.n = std::max(a.n, 1);
        // Centres the scaled design and takes off its own left edge. With target left 3, width
        // 144, n = 143 and a design from -500 to 500, ox is 3 + 0 + 72 = 75, so design x = -500
        // lands on 3.
        a.ox = ziel.left + (zw - MulDiv(w, a.n, kNenner)) / 2 - MulDiv(m_muster.left, a.n, kNenner);
        a.oy = ziel.bottom + (zh - MulDiv(h, a.n, kNenner)) / 2 -
               MulDiv(m_muster.bottom, a.n, kNenner);
        if (m_d.rapportBreite != 0) {
            m_d.groessterRapportFaktor = uint16_t(BestimmeGroesstenRapportFaktor(m_d));
            m_d.rapportSchritt = RapportSchritt(m_d, 1);
        }
        m_dicke = m_d.linienDicke * a.n / kNenner;
        return true;
    }

    COLORREF NadelFarbe() const {
        const int i = NadelFarbIndex(m_d.zeichenZustand.nadel);
        // The limits keep any needle number inside the palette.
        return m_d.palette[size_t(std::clamp(i, 0, kPalettenGroesse - 1))];
    }

    // A negative thickness, which selects the plain drawing, becomes the thinnest pen here.
    int StiftBreite() const { return std::max(0, Runde(m_dicke)); }

    // The way from the machine's start point to the design origin.
    void Startlinie() {
        // Set even for start code 0, because the markers and an end code of 10 or more use the
        // point without a start line.
        m_start = Referenzpunkt(m_muster, m_d.startCode);
        if (m_d.startCode != 0) {
            Linie(m_dc, AusRoh(m_d, m_start), AusRoh(m_d, CPoint(0, 0)), NadelFarbe(),
                  StiftBreite());
        }
    }

    bool Schlicht(CStichDateiLeser& leser) {
        if (m_d.hintergrund != nullptr) {
            ZeichneHintergrund(m_dc, m_d, m_a.ziel, m_a.kachelnX, m_a.kachelnY, m_a.abbruch);
        }
        // Converted after the background, which is drawn without this shift, and before the
        // viewport origin moves.
        const CSize v = GeraeteVersatz(m_dc, m_a.versatz);
        const CPoint org = m_dc.GetViewportOrg();
        // The origin is not put back here, so the end line and markers that Ende draws are shifted
        // along with the stitches.
        m_dc.SetViewportOrg(org.x + v.cx, org.y + v.cy);
        CMusterZeichner zeichner(m_d, m_dc, nullptr, m_dicke);
        ZeichneSaetze(leser, zeichner, 0, UINT32_MAX, [](size_t) { return true; });
        return true;
    }

    bool Realistisch(CStichDateiLeser& leser);

    void Ende() {
        const ZEICHEN_ZUSTAND& z = m_d.zeichenZustand;
        // Only the low four bits hold the end code; 0 means that the design has no end line.
        const int endCode = m_d.endFlags & kEndCodeMaske;
        // The position is where the pass stopped, so the line starts at the last stitch and takes
        // the colour of the last needle.
        CPoint endMarke = Aus(m_d, z.position);
        if (endCode != 0) {
            const CPoint e =
                endCode < kEndCodeWieStart ? Referenzpunkt(m_muster, endCode) : m_start;
            Linie(m_dc, endMarke, AusRoh(m_d, e), NadelFarbe(), StiftBreite());
            // With an end line, the end marker moves from the last stitch to the line's far end.
            endMarke = AusRoh(m_d, e);
        }
        // In the quarter turns the marker stands where the start line begins.
        CPoint startMarke = AusRoh(m_d, m_start);
        if (m_a.marken != 0) {
            CRect ziel = m_a.ziel;
            // The realistic drawing has restored its context by now, so the offset must be added
            // to the markers by hand. After the plain drawing it is still in the viewport origin.
            if (m_realistisch) {
                startMarke += m_a.versatz;
                endMarke += m_a.versatz;
                ziel.OffsetRect(m_a.versatz);
            }
            ZeichneMarken(m_dc, ziel, startMarke, endMarke);
        }
    }

    MusterDarstDaten& m_d;
    CDC& m_dc;
    const PaintAufruf& m_a;
    CRect m_muster;
    CPoint m_start{0, 0};
    double m_dicke = 0;
    bool m_realistisch = false;
};

// Draws into an image held by CVerimo and copies it to the context. When the image would need too
// much memory, it is split into horizontal bands, and the whole design is drawn again for each of
// them. False means that the callback aborted.
bool CPaint::Realistisch(CStichDateiLeser& leser) {
    m_realistisch = true;
    const bool hintergrund = m_d.hintergrund != nullptr;
    // Paired with beende, which must run on both ways out of the band loop.
    const int gespeichert = m_dc.SaveDC();
    // The clip applies only to a single tile, and an empty one means no clip.
    if (m_a.kachelnX * m_a.kachelnY == 1 && !m_a.clip.IsRectEmpty()) {
        m_dc.IntersectClipRect(&m_a.clip);
    }
    // The picture's area in device pixels.
    CSize versatz = GeraeteVersatz(m_dc, m_a.versatz);
    CRect zd = m_a.ziel;
    m_dc.LPtoDP(&zd);
    zd.NormalizeRect();
    CRect flaeche = zd;
    flaeche.OffsetRect(versatz.cx, versatz.cy);
    // With a background, the clip rectangle instead of the target sets the area to be drawn.
    if (hintergrund) {
        flaeche = m_a.clip;
        m_dc.LPtoDP(&flaeche);
        flaeche.NormalizeRect();
    }
    if (m_a.ergebnis != nullptr) {
        *m_a.ergebnis = zd;
        m_a.ergebnis->OffsetRect(versatz.cx, versatz.cy);
    }
    // Rounded up to a multiple of four pixels, 150 to 152 for example, so that a row is a whole
    // number of 32-bit words with either one or three bytes per pixel.
    const int64_t breite = (int64_t(std::max(0, flaeche.Width())) + 3) & ~int64_t(3);
    const int64_t hoehe = std::max(0, flaeche.Height());
    POINT stift[2] = {{0, 0}, {Runde(m_dicke), 0}};
    m_dc.LPtoDP(stift, 2);
    const auto stiftBreite = (unsigned short)std::abs(stift[1].x - stift[0].x);
    // A background forces the form with three bytes per pixel, whatever palette mode was asked
    // for.
    const int palettenModus = hintergrund ? 0 : m_a.palettenModus;
    const int64_t proPixel = palettenModus != 0 ? 1 : 3;
    const BAND_AUFTEILUNG aufteilung = TeileInBaender(hoehe, breite, proPixel, m_d.bandBytes);
    const int64_t bandHoehe = aufteilung.bandHoehe;
    const int64_t baender = aufteilung.baender;
    const bool gebaendert = baender > 1;
    unsigned long farben[kPalettenGroesse];
    std::copy(m_d.palette.begin(), m_d.palette.end(), farben);
    CVerimo verimo(farben, m_d.beleuchtungsHelligkeit, palettenModus, 0, m_d.rapportFarbe);
    verimo.Init((unsigned long)flaeche.left, (unsigned long)flaeche.top, (unsigned long)breite,
                (unsigned long)bandHoehe, stiftBreite, m_d.beleuchtungsWinkel, m_d.beleuchtungEin);
    CPalette* altePalette = verimo.SetPalette(&m_dc);
    const CPoint org = m_dc.GetViewportOrg();
    // Moves the area's top left corner to device position 0, 0, so device coordinates become
    // positions in the band image.
    CPoint bandOrg(org.x + versatz.cx - flaeche.left, org.y + versatz.cy - flaeche.top);
    const auto abbildung = [&] {
        m_dc.SetViewportOrg(bandOrg);
        verimo.SetScaling(m_dc.GetViewportOrg(), m_dc.GetViewportExt(), m_dc.GetWindowOrg(),
                          m_dc.GetWindowExt());
    };
    abbildung();
    const auto beende = [&] {
        m_dc.SelectPalette(altePalette, FALSE);
        m_dc.RealizePalette();
        m_dc.RestoreDC(gespeichert);
    };
    const KopfG& g = m_d.kopf.kopfG;
    // Low byte first: 0x10 0x27 0 0 is 10000. The bytes are widened before the shift, so the top
    // one cannot overflow a signed int.
    const uint32_t stiche = uint32_t(g[kKopfGStiche]) | uint32_t(g[kKopfGStiche + 1]) << 8 |
                            uint32_t(g[kKopfGStiche + 2]) << 16 |
                            uint32_t(g[kKopfGStiche + 3]) << 24;
    // Adds up over all bands, not only one. With 10000 records and 3 bands, the first band ends at
    // 10000 of 30000.
    uint64_t verarbeitet = 0;
    const HDC hdc = m_dc.GetSafeHdc();
    for (int64_t band = 1; band <= baender; ++band) {
        verimo.ClearDIBs();
        if (hintergrund) {
            const HINTERGRUND_BILD& h = *m_d.hintergrund;
            // The background's position is reported only for one untiled picture with neither
            // option set.
            const bool ergebnis = h.ergebnis != nullptr && h.option1 == 0 && h.option2 == 0 &&
                                  m_a.kachelnX == 1 && m_a.kachelnY == 1;
            verimo.DrawBackgroundDIB(
                hdc, h.dib, h.palette, m_a.ziel, h.a, h.b, double(m_d.abbildung.n) / kNenner,
                (unsigned short)m_a.kachelnX, (unsigned short)m_a.kachelnY, h.c, m_a.versatz,
                ergebnis ? h.ergebnis : nullptr, h.option1, h.option2, h.abbruch);
        }
        BeginneDurchgang(m_d);
        CMusterZeichner zeichner(m_d, m_dc, &verimo, m_dicke);
        int bloecke = 0;
        const bool fertig = ZeichneSaetze(leser, zeichner, 0, UINT32_MAX, [&](size_t n) {
            verarbeitet += n;
            if (m_a.abbruch != nullptr && !m_a.abbruch(Fortschritt(verarbeitet, stiche, baender))) {
                return false;
            }
            // An undivided picture is shown while it grows, every 10 blocks or 10240 records. With
            // several bands, each is copied only when finished.
            if (!gebaendert && ++bloecke % kAbbruchSchritte == 0) {
                verimo.SetToDevice(hdc, 1, 0);
            }
            return true;
        });
        // The unfinished band is not copied by the final call below, but the context still gets
        // its palette and mapping back.
        if (!fertig) {
            beende();
            return false;
        }
        const bool letztes = band == baender;
        // The last band may be lower than the others, so its height is passed; the others pass 0.
        verimo.SetToDevice(hdc, (unsigned short)band,
                           letztes ? (unsigned long)aufteilung.letzteHoehe : 0);
        if (letztes && m_a.abbruch != nullptr) {
            m_a.abbruch(100);
        }
        // Raises the origin by one band height, so the next strip of the design falls into the
        // same image. The scaling must then be handed over again.
        bandOrg.y -= int(bandHoehe);
        abbildung();
    }
    beende();
    return true;
}

// PaintTo and PaintNext: records [von, bis) with the last mapping.
void ZeichneBis(MusterDarstDaten& d, uint32_t von, uint32_t bis) {
    CStichDateiLeser leser(d.designPfad, d.stichBytes);
    if (!leser.IsOffen()) {
        return;
    }
    CMusterZeichner zeichner(d, *d.dc, nullptr, d.linienDicke * d.abbildung.n / kNenner);
    ZeichneSaetze(leser, zeichner, von, bis, [](size_t) { return true; });
}

}  // namespace

// Returns 1 for a finished drawing. Without a design or context, with an empty target, after an
// abort or when only an error message was drawn, it returns 0.
int CMusterDarst::Paint(CRect ziel, double skala, CRect muster, int filter, int optionen,
                        int marken, KalvoAbbruch abbruch, int palettenModus, int kachelnX,
                        int kachelnY, CPoint versatz, CRect clip, CRect* ergebnis) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.musterOffen == 0 || d.dc == nullptr) {
        return 0;
    }
    PaintAufruf a;
    a.ziel = ziel;
    a.filter = filter;
    a.optionen = optionen;
    a.marken = marken;
    a.abbruch = abbruch;
    a.palettenModus = palettenModus;
    a.kachelnX = kachelnX;
    a.kachelnY = kachelnY;
    a.versatz = versatz;
    a.clip = clip;
    a.ergebnis = ergebnis;
    return CPaint(d, *d.dc, a).Zeichne(skala, muster);
}

int CMusterDarst::PaintGray(CRect ziel) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.musterOffen == 0) {
        return 0;
    }
    // Both values are put back after Paint whatever it returned, so the gray colours last for this
    // one drawing.
    const auto palette = d.palette;
    const int gewaehlt = d.paletteGewaehlt;
    d.palette[0] = RGB(255, 255, 255);
    // Entry 0 is the white ground and 1 to 21 turn gray; entries above that keep their colours.
    for (int i = 1; i <= kGrauNadeln; ++i) {
        d.palette[size_t(i)] = kGrau;
    }
    const int ergebnis = Paint(ziel, 0.0, MusterRechteck(d), 0, 2, 0, nullptr, 0, 1, 1,
                               CPoint(0, 0), CRect(), nullptr);
    d.palette = palette;
    d.paletteGewaehlt = gewaehlt;
    return ergebnis;
}

// Draws the records 0 to n - 1 in the plain way and notes n as the point where PaintNext goes on.
// The return value is 0 in every case, so it tells nothing about success.
int CMusterDarst::PaintTo(long n) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.dc == nullptr || !DatenArtGezeichnet(d.zeichenZustand.datenArt) || n < 0) {
        return 0;
    }
    BeginneDurchgang(d);
    d.filter = 0;
    d.stoppModus = StoppModus::kKeiner;
    d.gezeichneteSaetze = 0;
    ZeichneBis(d, 0, uint32_t(n));
    d.gezeichneteSaetze = int32_t(n);
    return 0;
}

int CMusterDarst::PaintNext(long n) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.dc == nullptr || !DatenArtGezeichnet(d.zeichenZustand.datenArt) || n < 0) {
        return 0;
    }
    // The drawing state is left alone on purpose of continuity: a reset here would lose the needle
    // and position that the next records build on.
    d.stoppModus = StoppModus::kKeiner;
    // After PaintTo(1000), PaintNext(1500) draws the records 1000 to 1499. A smaller n draws
    // nothing and only moves the counter back.
    if (n > d.gezeichneteSaetze) {
        ZeichneBis(d, uint32_t(d.gezeichneteSaetze), uint32_t(n));
    }
    d.gezeichneteSaetze = int32_t(n);
    return 0;
}
