// Previews and picture export: the 90 x 90 index preview (Make_Pxx), the
// 150 x 110 PCX preview beside the design (MusterToBitmap), a PNG of the
// design's true size (MusterToPNG) and the ".PCT" preview (SavePct). Each
// draws with Paint into a memory bitmap; every file goes through a
// temporary file that replaces the target only when complete.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/kopfabschnitt/GanzeDatei.h"
#include "kalvo/darst/Messen.h"
#include "kalvo/darst/MusterDarstDaten.h"
#include "kalvo/darst/MusterVorschau.h"
#include "kalvo/dib/PngSchreiber.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/core/File.h"
#include "platform/core/FileAttributes.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"

namespace {

constexpr int kPxxSeite = 90;
constexpr int kVorschauBreite = 150;
constexpr int kVorschauHoehe = 110;
constexpr int kPxxRand = 1;
constexpr int kPcxRand = 3;
constexpr int kPngRand = 3;
constexpr int kIndexStufe = 16;  // index colours: green (i mod 10) * 16, blue (i div 10) * 16
constexpr int kDatenArtMaschine = 10;
constexpr int kDatenArtGrenze = 3;
// The limit is 268435456 pixels. At four bytes each, both the bitmap and the RGBA copy would then
// take 1 GiB.
constexpr int64_t kMaxPngPixel = int64_t(1) << 28;
constexpr int kPunkteProMeterZoll = 10000;  // pixels per metre = dpi * 10000 / 254
constexpr int kZehntelMmProZoll = 254;

// The used-needle bits of KopfKl, in this order: needle n is bit (n - 1)
// mod 8 of byte (n - 1) div 8.
constexpr int kNadelBytes[] = {4, 5, 694, 776, 777, 778, 779, 780, 781, 782, 783, 784, 785};
// Needle 99 gives (99 - 1) / 8 = 12, the last of the 13 entries above. Raising this count needs
// more entries there.
constexpr int kNadeln = 99;

// Index 37 becomes green 7 * 16 = 112 and blue 3 * 16 = 48, with red left at 0. Make_Pxx reverses
// this by dividing by 16, so a channel that comes back up to 15 too high still gives the same
// index.
COLORREF IndexFarbe(int i) {
    return RGB(0, (i % 10) * kIndexStufe, (i / 10) * kIndexStufe);
}

// A file name's start: after its last folder separator.
size_t NamensAnfang(const std::string& pfad) {
    // Both kinds of separator count, so "a\b/c.NC" has its name at the c. A path without one is a
    // name from position 0.
    const size_t s = pfad.find_last_of("/\\");
    return s == std::string::npos ? 0 : s + 1;
}

// A preview file stays untouched while it is write-protected; otherwise
// the bytes replace it through a temporary file.
bool SchreibeVorschauDatei(const std::string& pfad, const std::vector<BYTE>& bytes) {
    // A target that does not exist yet yields INVALID_FILE_ATTRIBUTES, which has the read-only bit
    // set. It is therefore tested first, or new previews would be refused.
    const DWORD attribute = GetFileAttributes(pfad.c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    return SchreibeGanzeDatei(pfad.c_str(), bytes);
}

// The memory context with a bitmap the design draws into for one export;
// the design's context and palette flag are given back at the end.
class CVorschauBild {
public:
    // The order matters: the palette flag is read before UsePalette changes it, and the memory
    // context is set before UsePalette so that the palette goes into this context and not into the
    // design's own.
    CVorschauBild(CMusterDarst& muster, int breite, int hoehe) : m_muster(muster) {
        m_dc.CreateCompatibleDC(nullptr);
        m_bild.CreateCompatibleBitmap(nullptr, breite, hoehe);
        m_altesBild = m_dc.SelectObject(&m_bild);
        m_gewaehlt = MusterDarstZugang::Von(muster).paletteGewaehlt;
        m_alterDC = muster.SetDC(&m_dc);
        muster.UsePalette(1);
    }
    ~CVorschauBild() {
        // The palette is selected into this context only: switched off
        // before the design gets its own context back.
        m_muster.UsePalette(m_gewaehlt);
        m_muster.SetDC(m_alterDC);
        // A bitmap has to leave its context before it is deleted, so the old one is selected back
        // first.
        m_dc.SelectObject(m_altesBild);
        m_bild.DeleteObject();
        m_dc.DeleteDC();
    }
    // A copy would restore the design's context and release the GDI objects a second time.
    CVorschauBild(const CVorschauBild&) = delete;
    CVorschauBild& operator=(const CVorschauBild&) = delete;

    CDC& DC() { return m_dc; }

private:
    CMusterDarst& m_muster;
    CDC m_dc;
    CBitmap m_bild;
    CBitmap* m_altesBild = nullptr;
    CDC* m_alterDC = nullptr;
    int m_gewaehlt = 0;
};

// The scale 0.0 makes Paint fit the design into the target, and the option value 2 turns on only
// the sequin state, with no stop mode. No markers are drawn and nothing can abort. The result is
// Paint's: 0 when no design was drawn.
int Zeichne(CMusterDarst& muster, const CRect& ziel) {
    return muster.Paint(ziel, 0.0, muster.GetMusterRect(), 0, 2, 0, nullptr, 0, 1, 1, CPoint(0, 0),
                        CRect(), nullptr);
}

// Each pixel's palette index: the entry of its colour, else the nearest
// (markers, text, the repeat colour).
class CPalettenIndex {
public:
    explicit CPalettenIndex(const std::array<COLORREF, kPalettenGroesse>& palette)
        : m_palette(palette) {}

    BYTE operator()(COLORREF c) {
        // A preview holds few colours: the last ones found are asked first.
        for (int i = 0; i < m_anzahl; ++i) {
            if (m_farbe[i] == c) {
                return m_index[i];
            }
        }
        int bester = 0;
        int64_t abstand = INT64_MAX;
        // The search ends early at an exact match. The strict comparison below lets the lower
        // index win when two entries are equally near or have the same colour.
        for (int i = 0; i < kPalettenGroesse && abstand != 0; ++i) {
            const COLORREF p = m_palette[size_t(i)];
            const int64_t dr = int(GetRValue(p)) - int(GetRValue(c));
            const int64_t dg = int(GetGValue(p)) - int(GetGValue(c));
            const int64_t db = int(GetBValue(p)) - int(GetBValue(c));
            const int64_t a = dr * dr + dg * dg + db * db;
            if (a < abstand) {
                abstand = a;
                bester = i;
            }
        }
        // The first 64 colours fill the table in order. After that the slots are overwritten in
        // turn, so the 65th colour goes to slot 0 and the 66th to slot 1.
        const int platz = m_anzahl < kBekannte ? m_anzahl++ : m_naechster++ % kBekannte;
        m_farbe[platz] = c;
        m_index[platz] = BYTE(bester);
        return BYTE(bester);
    }

private:
    static constexpr int kBekannte = 64;
    // Held by reference: the palette must outlive this object and stay unchanged while it is in
    // use, since remembered indices are not checked against it again.
    const std::array<COLORREF, kPalettenGroesse>& m_palette;
    COLORREF m_farbe[kBekannte] = {};
    BYTE m_index[kBekannte] = {};
    int m_anzahl = 0;
    int m_naechster = 0;
};

// Counts the set needle bits. Needle 17, for example, gives (17 - 1) / 8 = 2 and (17 - 1) % 8 = 0,
// which is bit 0 of header byte 694.
int GenutzteNadeln(const KopfKl& kl) {
    int n = 0;
    for (int nadel = 1; nadel <= kNadeln; ++nadel) {
        const BYTE b = kl[size_t(kNadelBytes[(nadel - 1) / 8])];
        n += (b >> ((nadel - 1) % 8)) & 1;
    }
    return n;
}

}  // namespace

// With ".PCX", "x/Rose.nc1" becomes "x/Rose.PCX" and "x/Rose.dat" also becomes "x/Rose.PCX". Only
// the file name is searched, so a dot in a folder name has no effect.
std::string VorschauName(const std::string& designPfad, const char* endung) {
    const size_t anfang = NamensAnfang(designPfad);
    std::string name = designPfad.substr(anfang);
    // The last ".NC" of the file name in any letter case; without one the
    // extension is replaced.
    size_t schnitt = std::string::npos;
    // Runs from the end, so the last match wins; names shorter than three characters skip the
    // loop.
    for (size_t i = name.size(); i >= 3 && schnitt == std::string::npos; --i) {
        const char* e = name.c_str() + i - 3;
        if (e[0] == '.' && (e[1] == 'N' || e[1] == 'n') && (e[2] == 'C' || e[2] == 'c')) {
            schnitt = i - 3;
        }
    }
    if (schnitt == std::string::npos) {
        schnitt = name.find_last_of('.');
    }
    // A cut at position 0 would leave no name at all. Such a name is kept whole and the ending
    // appended, as it is for a name without a dot: ".NC" gives ".NC.PCX".
    if (schnitt != std::string::npos && schnitt > 0) {
        name.resize(schnitt);
    }
    return designPfad.substr(0, anfang) + name + endung;
}

// "out/bild.png" gives "out/bildTMP.tmp". The temporary name stays in the target's folder, so the
// later rename does not have to cross file systems.
std::string PngTemporaerName(const std::string& pfad) {
    const size_t anfang = NamensAnfang(pfad);
    const size_t punkt = pfad.find_last_of('.');
    // A dot before the file name belongs to a folder, and one at its very start is not an
    // extension. In both cases the ending is added to the whole path.
    if (punkt != std::string::npos && punkt > anfang) {
        return pfad.substr(0, punkt) + "TMP.tmp";
    }
    return pfad + "TMP.tmp";
}

// Appends one run-length coded line to the output. The bytes 5, 5, 5, 0xC8 become 0xC3 5 0xC1
// 0xC8. A run ends with the line given, so each call can be decoded on its own.
void KodierePcxZeile(const BYTE* zeile, size_t n, std::vector<BYTE>& aus) {
    // The count shares its byte with the two marker bits, which leaves six bits and a maximum of
    // 63.
    constexpr size_t kMaxLauf = 63;
    constexpr BYTE kLauf = 0xC0;
    for (size_t i = 0; i < n;) {
        size_t lauf = 1;
        while (i + lauf < n && lauf < kMaxLauf && zeile[i + lauf] == zeile[i]) {
            ++lauf;
        }
        // A single value of 0xC0 or more also needs a count byte, or a reader would take the value
        // itself for a count.
        if (lauf > 1 || zeile[i] >= kLauf) {
            aus.push_back(BYTE(kLauf | lauf));
        }
        aus.push_back(zeile[i]);
        i += lauf;
    }
}

// Expects exactly 150 * 110 indices, top row first, each one valid for the palette. It writes
// either four planes of one bit or one plane of eight bits, depending on the number of colours.
std::vector<BYTE> PcxDatei(const std::vector<BYTE>& indizes,
                           const std::array<COLORREF, kPalettenGroesse>& palette, int farben,
                           int* ebenenBytes) {
    // (110 - 1 + 8) / 8 * 8 is 112, so two filler rows follow the 110 picture rows.
    constexpr int kZeilen = (kVorschauHoehe - 1 + 8) / 8 * 8;  // (y max + 8) rounded down to 8
    const auto u16 = [](std::vector<BYTE>& b, int v) {
        b.push_back(BYTE(v));
        b.push_back(BYTE(v >> 8));
    };
    // Distinct values in the order of first occurrence from the bottom row.
    std::vector<int> nummer(256, -1);
    std::vector<BYTE> werte;
    for (int y = kVorschauHoehe - 1; y >= 0; --y) {
        for (int x = 0; x < kVorschauBreite; ++x) {
            const BYTE v = indizes[size_t(y * kVorschauBreite + x)];
            // Only the first 16 values get a number of their own. Each later one shares number 15,
            // which keeps every number within four planes.
            if (nummer[v] < 0 && werte.size() < 16) {
                nummer[v] = int(werte.size());
                werte.push_back(v);
            }
            if (nummer[v] < 0) {
                nummer[v] = 15;
            }
        }
    }
    // Counted separately because the list above stops at 16 and cannot tell 16 values from more.
    std::vector<bool> gesehen(256, false);
    int verschiedene = 0;
    for (BYTE v : indizes) {
        if (!gesehen[v]) {
            gesehen[v] = true;
            ++verschiedene;
        }
    }
    // The four-plane form is also chosen when the caller reports at most 16 colours but the
    // picture holds more values; the extra ones then appear in the colour of number 15.
    const bool sechzehn = farben <= 16 || verschiedene < 17;
    // A plane row of 150 bits is rounded up to whole 16-bit words: (150 + 15) / 16 * 2 = 20 bytes.
    // The other form needs one byte per pixel, 150.
    const int bpl = sechzehn ? (kVorschauBreite + 15) / 16 * 2 : kVorschauBreite;
    if (ebenenBytes != nullptr) {
        *ebenenBytes = bpl;
    }
    std::vector<BYTE> b;
    // Room for the worst case, in which each byte of a row needs a count byte, plus the 128-byte
    // header and the 769 bytes of the closing palette.
    b.reserve(128 + size_t(kZeilen) * kVorschauBreite * 2 + 769);
    b.insert(b.end(), {0x0A, 5, 1, BYTE(sechzehn ? 1 : 8)});
    u16(b, 0);
    u16(b, 0);
    u16(b, kVorschauBreite - 1);
    u16(b, kVorschauHoehe - 1);
    u16(b, 640);
    u16(b, 480);
    // The header always holds 16 colour triples. Unused ones are black, and in the eight-bit form
    // all of them are, since its palette follows the pixels.
    for (int i = 0; i < 16; ++i) {
        const COLORREF c = sechzehn && size_t(i) < werte.size() ? palette[werte[size_t(i)]] : 0;
        b.insert(b.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
    }
    b.push_back(0);
    b.push_back(BYTE(sechzehn ? 4 : 1));
    u16(b, bpl);
    u16(b, 1);
    // 70 bytes are written so far, and the 58 zeros bring the header to its fixed 128.
    b.insert(b.end(), 58, BYTE(0));
    std::vector<BYTE> zeile(size_t(bpl) * (sechzehn ? 4 : 1));
    for (int y = 0; y < kZeilen; ++y) {
        // Clearing matters because bits are only set with OR below, and because the filler rows
        // are written from this buffer as they are.
        std::fill(zeile.begin(), zeile.end(), BYTE(0));
        if (y < kVorschauHoehe) {
            for (int x = 0; x < kVorschauBreite; ++x) {
                const BYTE v = indizes[size_t(y * kVorschauBreite + x)];
                if (!sechzehn) {
                    zeile[size_t(x)] = v;
                    continue;
                }
                const int n = nummer[v];
                // The number is spread over the planes, which lie one after another in the row.
                // Number 5 at x = 10 sets mask 0x20 in byte 1 of plane 0 and in byte 41, which is
                // byte 1 of plane 2.
                for (int k = 0; k < 4; ++k) {
                    if ((n >> k & 1) != 0) {
                        zeile[size_t(k * bpl + x / 8)] |= BYTE(0x80 >> (x % 8));
                    }
                }
            }
        }
        KodierePcxZeile(zeile.data(), zeile.size(), b);
    }
    if (!sechzehn) {
        // The byte 0x0C announces the 256 colour triples at the end of the file. Entries beyond
        // the design's palette are black.
        b.push_back(0x0C);
        for (int i = 0; i < 256; ++i) {
            const COLORREF c = i < kPalettenGroesse ? palette[size_t(i)] : 0;
            b.insert(b.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    }
    return b;
}

// The file starts with width and height, low byte first: 150 x 110 gives 0x96 0 0x6E 0. In the
// rows, a byte above 0x80 is a run length plus 0x80, so 7, 7, 7, 9 becomes 0x83 7 9. This needs
// all codes to stay below 0x80, which PctCode keeps.
std::vector<BYTE> PctDatei(const std::vector<BYTE>& codes, int breite, int hoehe) {
    constexpr int kMaxLauf = 127;
    constexpr BYTE kLauf = 0x80;
    std::vector<BYTE> b;
    b.push_back(BYTE(breite));
    b.push_back(BYTE(breite >> 8));
    b.push_back(BYTE(hoehe));
    b.push_back(BYTE(hoehe >> 8));
    for (int y = 0; y < hoehe; ++y) {
        const BYTE* z = codes.data() + size_t(y) * size_t(breite);
        for (int x = 0; x < breite;) {
            int lauf = 1;
            // Runs stop at the row's end and at 127, where the count byte reaches 0xFF.
            while (x + lauf < breite && lauf < kMaxLauf && z[x + lauf] == z[x]) {
                ++lauf;
            }
            if (lauf > 1) {
                b.push_back(BYTE(kLauf + lauf));
            }
            b.push_back(z[x]);
            x += lauf;
        }
    }
    return b;
}

// Each channel is rounded to a level from 0 to 4: 31 gives 0, 32 gives 1 and 255 gives 4. Red
// counts single steps, green fives and blue twenty-fives, so black is 0, pure red 4 and white 4 +
// 20 + 100 = 124.
BYTE PctCode(COLORREF c) {
    constexpr double kStufe = 0.015873017;  // 1 / 63: five levels of 0..255
    const auto q = [&](int v) { return int(v * kStufe + 0.5); };
    return BYTE(q(GetRValue(c)) + 5 * q(GetGValue(c)) + 25 * q(GetBValue(c)));
}

extern "C" void Make_Pxx(CMusterDarst* muster, const char* pfad) {
    KALVO_MODUL;
    if (muster == nullptr || pfad == nullptr) {
        return;
    }
    MusterDarstDaten& d = MusterDarstZugang::Von(*muster);
    // A full copy, since the entries are overwritten with index colours for the drawing.
    const auto palette = d.palette;
    std::vector<BYTE> pixel;
    {
        CVorschauBild bild(*muster, kPxxSeite, kPxxSeite);
        for (int i = 0; i < kPalettenGroesse; ++i) {
            d.palette[size_t(i)] = IndexFarbe(i);
        }
        CDC& dc = bild.DC();
        dc.FillSolidRect(0, 0, kPxxSeite, kPxxSeite, d.palette[0]);
        const CRect ziel(kPxxRand, kPxxRand, kPxxSeite - kPxxRand, kPxxSeite - kPxxRand);
        // After a failed drawing the pixel list stays empty and an existing preview file is left
        // as it was.
        if (Zeichne(*muster, ziel) != 0) {
            pixel.reserve(size_t(kPxxSeite) * kPxxSeite);
            for (int y = 0; y < kPxxSeite; ++y) {
                for (int x = 0; x < kPxxSeite; ++x) {
                    const COLORREF c = dc.GetPixel(x, y);
                    const int i = GetGValue(c) / kIndexStufe + 10 * (GetBValue(c) / kIndexStufe);
                    // Written as bare index bytes from the top row down, 90 * 90 = 8100 without a
                    // header. The limit keeps a colour outside the index scheme within the
                    // palette.
                    pixel.push_back(BYTE(std::min(i, kPalettenGroesse - 1)));
                }
            }
        }
    }
    // The design keeps its own colours.
    d.palette = palette;
    if (!pixel.empty()) {
        SchreibeVorschauDatei(pfad, pixel);
    }
}

void CMusterDarst::MusterToBitmap() {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    const int art = d.zeichenZustand.datenArt;
    // The same data types that Paint accepts. Others return here, before Paint could draw its
    // error message into the preview.
    if (d.musterOffen == 0 || !(art <= kDatenArtGrenze || art == kDatenArtMaschine)) {
        return;
    }
    std::vector<BYTE> indizes;
    {
        // The inner scope gives the design its own context and palette flag back before the file
        // is built and written.
        CVorschauBild bild(*this, kVorschauBreite, kVorschauHoehe);
        CDC& dc = bild.DC();
        dc.FillSolidRect(0, 0, kVorschauBreite, kVorschauHoehe, d.palette[0]);
        Zeichne(*this,
                CRect(kPcxRand, kPcxRand, kVorschauBreite - kPcxRand, kVorschauHoehe - kPcxRand));
        CPalettenIndex index(d.palette);
        indizes.reserve(size_t(kVorschauBreite) * kVorschauHoehe);
        for (int y = 0; y < kVorschauHoehe; ++y) {
            for (int x = 0; x < kVorschauBreite; ++x) {
                indizes.push_back(index(dc.GetPixel(x, y)));
            }
        }
    }
    // One more than the needles in use, for palette entry 0, which fills the ground.
    const int farben = GenutzteNadeln(d.kopf.kopfKl) + 1;
    SchreibeVorschauDatei(VorschauName(std::string(d.designPfad), ".PCX"),
                          PcxDatei(indizes, d.palette, farben, nullptr));
}

// Draws nothing itself: it codes the pixels that the design's current context already shows, so
// the caller must have drawn the preview there.
void CMusterDarst::SavePct() {
    MusterDarstDaten& d = *m_p;
    if (d.dc == nullptr) {
        return;
    }
    CDC& dc = *d.dc;
    // Equal extents and zero origins make one logical unit one pixel, so GetPixel reads the pixel
    // at column x and row y. This mapping stays set in the context afterwards.
    dc.SetWindowExt(kVorschauBreite, kVorschauHoehe);
    dc.SetViewportExt(kVorschauBreite, kVorschauHoehe);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    std::vector<BYTE> codes;
    codes.reserve(size_t(kVorschauBreite) * kVorschauHoehe);
    for (int y = 0; y < kVorschauHoehe; ++y) {
        for (int x = 0; x < kVorschauBreite; ++x) {
            codes.push_back(PctCode(dc.GetPixel(x, y)));
        }
    }
    SchreibeVorschauDatei(VorschauName(std::string(d.designPfad), ".PCT"),
                          PctDatei(codes, kVorschauBreite, kVorschauHoehe));
}

// Returns 0 on success, 1 without an open design and otherwise an errno value.
int CMusterDarst::MusterToPNG(const char* pfad, int aufloesung) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.musterOffen == 0) {
        return 1;
    }
    if (pfad == nullptr || aufloesung < 1) {
        return EINVAL;
    }
    CRect muster = KopfRechteck(d);
    muster.InflateRect(kPngRand, -kPngRand);  // y up: the top grows, the bottom falls
    // 300 dpi gives 300 * 10000 / 254 = 11811 pixels per metre. The design is measured in tenths
    // of a millimetre, so a width of 1006 becomes 11811 * 1006 / 10000 = 1188 pixels. The products
    // are formed in 64 bits.
    const int64_t proMeter = int64_t(aufloesung) * kPunkteProMeterZoll / kZehntelMmProZoll;
    const int64_t breite = proMeter * (int64_t(muster.right) - muster.left) / kPunkteProMeterZoll;
    const int64_t hoehe = proMeter * (int64_t(muster.top) - muster.bottom) / kPunkteProMeterZoll;
    // Small designs at low resolutions can round down to no pixels: at 1 dpi there are 39 pixels
    // per metre, and 39 * 256 / 10000 is 0.
    if (breite <= 0 || hoehe <= 0) {
        return EINVAL;
    }
    // Tested on the 64-bit values, before they are narrowed to int.
    if (breite * hoehe > kMaxPngPixel) {
        return ENOMEM;
    }
    const int w = int(breite);
    const int h = int(hoehe);
    BITMAPINFO info{};
    // The negative height stores the top row first, so the loop below can copy the pixels in order
    // without turning the picture over.
    info.bmiHeader = {40, LONG(w),        LONG(-h),       1, 32, BI_RGB,
                      0,  LONG(proMeter), LONG(proMeter), 0, 0};
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section == nullptr || bits == nullptr) {
        return ENOMEM;
    }
    const HGDIOBJ altesBild = ::SelectObject(dc.GetSafeHdc(), section);
    // The ground must be pure white, because exactly this colour becomes transparent below.
    dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    const int altModus = dc.SetBkMode(TRANSPARENT);
    const COLORREF altFarbe = dc.SetBkColor(RGB(255, 255, 255));
    CDC* alterDC = SetDC(&dc);
    Paint(CRect(0, 0, w, h), 0.0, muster, 0, 2, 0, nullptr, 0, 1, 1, CPoint(0, 0), CRect(),
          nullptr);
    SetDC(alterDC);
    dc.SetBkColor(altFarbe);
    dc.SetBkMode(altModus);
    // GDI may hold back drawing calls. They must be finished before the bitmap's memory is read
    // directly.
    GdiFlush();
    // White is transparent, everything else opaque.
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    const auto* quelle = static_cast<const BYTE*>(bits);
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
        // The bitmap stores blue, green, red and an unused byte; the output wants red, green, blue
        // and alpha.
        const BYTE b = quelle[i * 4], gr = quelle[i * 4 + 1], r = quelle[i * 4 + 2];
        rgba[i * 4] = r;
        rgba[i * 4 + 1] = gr;
        rgba[i * 4 + 2] = b;
        rgba[i * 4 + 3] = r == 255 && gr == 255 && b == 255 ? 0 : 255;
    }
    ::SelectObject(dc.GetSafeHdc(), altesBild);
    DeleteObject(section);
    dc.DeleteDC();
    std::vector<uint8_t> png;
    if (!SchreibePng(rgba, w, h, int(proMeter), png)) {
        return ENOMEM;
    }
    // Resolved once here, since fopen, remove and rename all get the path as it is.
    const std::string ziel = ResolveWindowsPath(pfad);
    const std::string temporaer = PngTemporaerName(ziel);
    std::FILE* datei = std::fopen(temporaer.c_str(), "wb");
    if (datei == nullptr) {
        // The fallback to EIO keeps a failure from being returned as 0, which means success.
        return errno != 0 ? errno : EIO;
    }
    const bool geschrieben = std::fwrite(png.data(), 1, png.size(), datei) == png.size();
    // Saved at once, because fclose may overwrite errno.
    const int schreibFehler = errno;
    // fclose stands first so that the file is closed even after a failed write. It can also fail
    // itself when buffered bytes do not reach the disk.
    if (std::fclose(datei) != 0 || !geschrieben) {
        const int fehler = geschrieben ? errno : schreibFehler;
        std::remove(temporaer.c_str());
        return fehler != 0 ? fehler : EIO;
    }
    // The target is touched only here, with the temporary file complete and closed. If the rename
    // fails, the temporary file is removed.
    if (std::rename(temporaer.c_str(), ziel.c_str()) != 0) {
        const int fehler = errno;
        std::remove(temporaer.c_str());
        return fehler != 0 ? fehler : EIO;
    }
    return 0;
}
