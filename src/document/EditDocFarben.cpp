// The design's colours: the colour collections of the two colour blocks,
// the flat colour table the views draw with, the palette, and the needles
// that colours get when pictures or drawings become stitches.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/Farbmodell.h"
#include "document/EditDoc.h"
#include "document/FarbVorgaben.h"
#include "document/KopfBytes.h"
#include "model/NeedleSet.h"
#include "model/blocks/Baustein.h"
#include "platform/core/ObList.h"
#include "platform/core/WordArrays.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Palette.h"

namespace {

// An entry holds a 16-bit number at offset 0, a letter at 2, and red, green and blue at 3 to 5.
// EintragFarbe and SerialisiereFarbeintrag both build on this layout and have to change together.
constexpr int kEintragGroesse = 6;
constexpr int kSammlungen = 16;
constexpr int kSammlungGroesse = 22 * kEintragGroesse;    // in KopfFarbe
constexpr int kSammlungExGroesse = 82 * kEintragGroesse;  // in KopfFarbeEx
constexpr int kSammlungenStart = 2;                        // after the mask
// Entries of a collection in KopfFarbe, and of KopfFarbeEx.
constexpr int kEintragRa = 20;
constexpr int kEintragLa = 21;
constexpr int kEintragRb = 0;
constexpr int kEintragLb = 1;
constexpr int kNadelnKopfFarbe = 19;  // needles 1-19 in KopfFarbe, the rest in KopfFarbeEx
// Entries 0 and 1 of KopfFarbeEx hold the Rb and Lb colours, so needle 20 lands on entry 2, and
// the last of the 82 entries, 81, would be needle 99.
constexpr int kNadelExVersatz = 18;   // needle n is entry n - 18 of KopfFarbeEx
// Percentage copies in KopfKl.
constexpr int kProzentHintergrund = 695;
constexpr int kProzentNadeln = 698;
constexpr int kProzentRa = 755;
constexpr int kAusSammlungen = 758;
// The old colour form in KopfKl.
constexpr int kAltHintergrund = 435;
constexpr int kAltNadeln = 436;
constexpr int kAltNadelAnzahl = 7;
constexpr BYTE kAltGrau = 172;
constexpr BYTE kAltNadelHell = 200;
// Table places.
constexpr int kRa = CEdit_Doc::kFarbePailletten;
constexpr int kLa = kRa + 1;
constexpr int kRb = kRa + 2;
constexpr int kLb = kRa + 3;
constexpr int kPaletteFarben = 204;
constexpr WORD kPaletteVersion = 0x300;
// Light needle colours: half-way to white, half the saturation.
constexpr double kHellLichtanteil = 0.5;
constexpr double kHellSaettigung = 0.5;
// Colour matching: the first threshold of squared distance, and the one
// past which every two colours are alike.
constexpr int64_t kAbstandStart = 30;
constexpr int64_t kAbstandAlle = 3 * 255 * 255;
constexpr int kFreieNadelnMax = 19;
constexpr COLORREF kKeineFarbe = 0xFFFFFFFF;

int64_t Farbabstand(COLORREF a, COLORREF b) {
    const int64_t r = int64_t(GetRValue(a)) - GetRValue(b);
    const int64_t g = int64_t(GetGValue(a)) - GetGValue(b);
    const int64_t bl = int64_t(GetBValue(a)) - GetBValue(b);
    return r * r + g * g + bl * bl;
}

COLORREF EintragFarbe(const BYTE* ort) {
    return RGB(ort[3], ort[4], ort[5]);
}

// Rounded in integers: in floating point 50 x 2.55 falls just below 127.5.
BYTE Prozent(BYTE wert) {
    return BYTE((wert * 200 + 255) / 510);
}

// Per cent steps are coarser than bytes, so a colour may come back changed: 127 is stored as 50
// and read as 128. The cap keeps a stored value above 100 from wrapping in the cast.
BYTE AusProzent(BYTE prozent) {
    return BYTE(std::min(255, (prozent * 255 + 50) / 100));
}

void SchreibeProzente(BYTE* ort, COLORREF farbe) {
    ort[0] = Prozent(GetRValue(farbe));
    ort[1] = Prozent(GetGValue(farbe));
    ort[2] = Prozent(GetBValue(farbe));
}

COLORREF LeseProzente(const BYTE* ort) {
    return RGB(AusProzent(ort[0]), AusProzent(ort[1]), AusProzent(ort[2]));
}

// Two bits per channel: red from bits 2 and 5, green 1 and 4, blue 0 and 3.
COLORREF AltFarbe(BYTE bits) {
    // The high bit adds 128 and the low one 64, so a channel is 0, 64, 128 or 192. For bits = 12,
    // bit 2 gives red 128 and bit 3 gives blue 64: RGB(128, 0, 64).
    auto kanal = [bits](int hoch, int tief) {
        return BYTE(128 * ((bits >> hoch) & 1) + 64 * ((bits >> tief) & 1));
    };
    return RGB(kanal(2, 5), kanal(1, 4), kanal(0, 3));
}

size_t AnzahlVerschiedene(const CDWordArray& farben) {
    std::vector<DWORD> werte(farben.GetData(), farben.GetData() + farben.GetSize());
    std::sort(werte.begin(), werte.end());
    return size_t(std::unique(werte.begin(), werte.end()) - werte.begin());
}

// One pass: each colour and the later ones nearer than the threshold become
// their average.
void VerschmelzeFarben(CDWordArray& farben, int64_t schwelle) {
    const INT_PTR n = farben.GetSize();
    std::vector<INT_PTR> nahe;
    nahe.reserve(size_t(n));
    for (INT_PTR i = 0; i < n; ++i) {
        nahe.clear();
        for (INT_PTR j = i + 1; j < n; ++j) {
            // Neighbours are measured against the colour as it stood before averaging, and the
            // limit is strict: at threshold 30 a difference of (5, 2, 0), squared 29, merges,
            // while (5, 2, 1), squared 30, does not.
            if (Farbabstand(farben[i], farben[j]) < schwelle) {
                nahe.push_back(j);
            }
        }
        if (nahe.empty()) {
            continue;
        }
        // Duplicates weigh in by their number: reds of 10, 10 and 13 sum to 33 and average to 11.
        // The division drops fractions.
        int64_t r = GetRValue(farben[i]), g = GetGValue(farben[i]), b = GetBValue(farben[i]);
        for (INT_PTR j : nahe) {
            r += GetRValue(farben[j]);
            g += GetGValue(farben[j]);
            b += GetBValue(farben[j]);
        }
        const auto anzahl = int64_t(nahe.size()) + 1;
        const COLORREF mittel = RGB(BYTE(r / anzahl), BYTE(g / anzahl), BYTE(b / anzahl));
        farben[i] = mittel;
        for (INT_PTR j : nahe) {
            farben[j] = mittel;
        }
    }
}

}  // namespace

// The lowest set bit of the mask wins: 0x000C selects collection 2. An empty mask gives 0 as well,
// so code that must tell "none" from "the first" has to read the mask itself, as BaueFarbtabelle
// does.
int CEdit_Doc::AktiveSammlung() const {
    const int maske = LeseKopfU16(m_KopfFarbe.data(), 0);
    for (int c = 0; c < kSammlungen; ++c) {
        if ((maske >> c) & 1) {
            return c;
        }
    }
    return 0;
}

// The result points into the header block itself, so writing through it changes the stored entry.
// With collection 2 active, needle 3 is at 2 + 2 * 132 + 3 * 6 = 284 of KopfFarbe. A needle
// outside 1 to kNadelnMax gives null, and that includes 0, the background.
BYTE* CEdit_Doc::FarbeintragOrt(int nadel) {
    const int c = AktiveSammlung();
    if (nadel >= 1 && nadel <= kNadelnKopfFarbe) {
        return m_KopfFarbe.data() + kSammlungenStart + c * kSammlungGroesse + nadel * kEintragGroesse;
    }
    if (nadel > kNadelnKopfFarbe && nadel <= kNadelnMax) {
        return m_KopfFarbeEx.data() + c * kSammlungExGroesse +
               (nadel - kNadelExVersatz) * kEintragGroesse;
    }
    return nullptr;
}

void CEdit_Doc::SerialisiereFarbeintrag(BYTE* ort, Farbeintrag& eintrag, bool lesen) const {
    if (lesen) {
        eintrag.nummer = int16_t(LeseKopfI16(ort, 0));
        eintrag.buchstabe = char(ort[2]);
        eintrag.rot = ort[3];
        eintrag.gruen = ort[4];
        eintrag.blau = ort[5];
        return;
    }
    SchreibeKopfU16(ort, 0, uint16_t(eintrag.nummer));
    ort[2] = BYTE(eintrag.buchstabe);
    ort[3] = eintrag.rot;
    ort[4] = eintrag.gruen;
    ort[5] = eintrag.blau;
}

// After filling the table this refreshes the percentage copies of the background, needles 1 to 19
// and Ra. With the marker byte set, FarbenAusProzenten can restore those colours, rounded to per
// cent, if the mask is empty at a later build.
void CEdit_Doc::FarbenAusSammlung() {
    const int c = AktiveSammlung();
    const BYTE* farbe = m_KopfFarbe.data() + kSammlungenStart + c * kSammlungGroesse;
    const BYTE* farbeEx = m_KopfFarbeEx.data() + c * kSammlungExGroesse;
    m_Farbtabelle[0] = EintragFarbe(farbe);
    for (int n = 1; n <= kNadelnMax; ++n) {
        m_Farbtabelle[size_t(n)] = EintragFarbe(FarbeintragOrt(n));
    }
    m_Farbtabelle[kRa] = EintragFarbe(farbe + kEintragRa * kEintragGroesse);
    m_Farbtabelle[kLa] = EintragFarbe(farbe + kEintragLa * kEintragGroesse);
    m_Farbtabelle[kRb] = EintragFarbe(farbeEx + kEintragRb * kEintragGroesse);
    m_Farbtabelle[kLb] = EintragFarbe(farbeEx + kEintragLb * kEintragGroesse);
    SchreibeProzente(&m_KopfKl[kProzentHintergrund], m_Farbtabelle[0]);
    for (int n = 1; n <= kNadelnKopfFarbe; ++n) {
        SchreibeProzente(&m_KopfKl[size_t(kProzentNadeln + 3 * (n - 1))], m_Farbtabelle[size_t(n)]);
    }
    SchreibeProzente(&m_KopfKl[kProzentRa], m_Farbtabelle[kRa]);
    m_KopfKl[kAusSammlungen] = 1;
}

void CEdit_Doc::FarbenAusProzenten() {
    m_Farbtabelle[0] = LeseProzente(&m_KopfKl[kProzentHintergrund]);
    for (int n = 1; n <= kNadelnKopfFarbe; ++n) {
        m_Farbtabelle[size_t(n)] = LeseProzente(&m_KopfKl[size_t(kProzentNadeln + 3 * (n - 1))]);
    }
    m_Farbtabelle[kRa] = LeseProzente(&m_KopfKl[kProzentRa]);
}

// A stored byte of 0 means no colour: the background turns white, and needle n takes its colour
// from the bits of its number, so needle 6 (binary 110) becomes RGB(200, 200, 0). The marker at
// kAusSammlungen is not set here, so a later build without a mask reads the old form again.
void CEdit_Doc::FarbenAltForm() {
    COLORREF hintergrund = AltFarbe(m_KopfKl[kAltHintergrund]);
    m_Farbtabelle[0] = m_KopfKl[kAltHintergrund] == 0 ? RGB(255, 255, 255) : hintergrund;
    for (int n = 1; n <= kAltNadelAnzahl; ++n) {
        const BYTE bits = m_KopfKl[size_t(kAltNadeln + n - 1)];
        m_Farbtabelle[size_t(n)] =
            bits != 0 ? AltFarbe(bits)
                      : RGB(BYTE(kAltNadelHell * ((n >> 2) & 1)), BYTE(kAltNadelHell * ((n >> 1) & 1)),
                            BYTE(kAltNadelHell * (n & 1)));
    }
    for (int n = kAltNadelAnzahl + 1; n <= kNadelnKopfFarbe; ++n) {
        // Needles 8 to 19 repeat the first seven: 8 and 15 look like needle 1, 19 like needle 5.
        m_Farbtabelle[size_t(n)] = m_Farbtabelle[size_t(1 + (n - 1) % kAltNadelAnzahl)];
    }
    SchreibeProzente(&m_KopfKl[kProzentHintergrund], m_Farbtabelle[0]);
    for (int n = 1; n <= kNadelnKopfFarbe; ++n) {
        SchreibeProzente(&m_KopfKl[size_t(kProzentNadeln + 3 * (n - 1))], m_Farbtabelle[size_t(n)]);
    }
    m_Farbtabelle[kRa] = RGB(kAltGrau, kAltGrau, kAltGrau);
}

// A mask that is not 0 decides for the collections, else the marker byte decides between the
// percentage copies and the old form. The two fallbacks know no needle past 19 and only one sequin
// colour, which is why the gaps are filled afterwards.
void CEdit_Doc::BaueFarbtabelle() {
    const bool ausSammlung = LeseKopfU16(m_KopfFarbe.data(), 0) != 0;
    if (ausSammlung) {
        FarbenAusSammlung();
    } else {
        if (m_KopfKl[kAusSammlungen] != 0) {
            FarbenAusProzenten();
        } else {
            FarbenAltForm();
        }
        // Needles past 19 repeat the first 19; the other sequin colours
        // repeat Ra.
        for (int n = kNadelnKopfFarbe + 1; n <= kNadelnMax; ++n) {
            m_Farbtabelle[size_t(n)] = m_Farbtabelle[size_t(1 + (n - 20) % kNadelnKopfFarbe)];
        }
        m_Farbtabelle[kLa] = m_Farbtabelle[kRb] = m_Farbtabelle[kLb] = m_Farbtabelle[kRa];
    }
    // The light colours come last because they derive from the finished needle colours.
    // AdjustFarbeHSL changes the bytes in place in the order blue, green, red, hence the swap
    // before and after.
    for (int n = 1; n <= kNadelnMax; ++n) {
        const COLORREF farbe = m_Farbtabelle[size_t(n)];
        BYTE bgr[3] = {GetBValue(farbe), GetGValue(farbe), GetRValue(farbe)};
        AdjustFarbeHSL(bgr, kHellLichtanteil, kHellSaettigung);
        m_Farbtabelle[size_t(kFarbeHell + n)] = RGB(bgr[2], bgr[1], bgr[0]);
    }
}

void CEdit_Doc::GetFarben(COLORREF* farben, int erster, int anzahl) const {
    for (int i = 0; i < anzahl; ++i) {
        const int index = erster + i;
        farben[i] = index >= 0 && index < kFarbtabelleGroesse ? m_Farbtabelle[size_t(index)] : 0;
    }
}

// Only the table changes, and places outside it are skipped. The header blocks and the derived
// light colours do not follow, and the next BaueFarbtabelle overwrites the places it fills.
void CEdit_Doc::SetFarben(const COLORREF* farben, int erster, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        const int index = erster + i;
        if (index >= 0 && index < kFarbtabelleGroesse) {
            m_Farbtabelle[size_t(index)] = farben[i];
        }
    }
}

// With standard colours switched on the settings answer, unless erzwingen demands the design's own
// colour. An index outside the table goes to the settings even when forced, so the table is not
// read out of bounds.
COLORREF CEdit_Doc::GetFarbe(int index, BOOL erzwingen) const {
    if ((erzwingen || !GetFarbVorgaben().UseStandardfarben()) && index >= 0 &&
        index < kFarbtabelleGroesse) {
        return m_Farbtabelle[size_t(index)];
    }
    return GetFarbVorgaben().GetAnzeigeFarbe(index);
}

COLORREF CEdit_Doc::GetHintergrundfarbe(BOOL erzwingen) const {
    if (erzwingen || !GetFarbVorgaben().UseStandardfarben()) {
        return m_Farbtabelle[0];
    }
    return GetFarbVorgaben().GetAnzeigeHintergrund();
}

void CEdit_Doc::GetPaletteEintraege(PALETTEENTRY* eintraege) const {
    for (int i = 0; i < kFarbtabelleGroesse; ++i) {
        COLORREF farbe = m_Farbtabelle[size_t(i)];
        // Pure white is reserved by the display; the nearest colour stands in.
        if (farbe == RGB(255, 255, 255)) {
            farbe = RGB(254, 254, 254);
        }
        eintraege[i] = PALETTEENTRY{GetRValue(farbe), GetGValue(farbe), GetBValue(farbe), PC_RESERVED};
    }
}

void CEdit_Doc::CreatePalette(CPalette& palette) const {
    const bool eigene = !GetFarbVorgaben().UseStandardfarben();
    // LOGPALETTE already contains one entry, so the buffer has room for one more than the 204 that
    // are filled.
    std::vector<BYTE> speicher(sizeof(LOGPALETTE) + kPaletteFarben * sizeof(PALETTEENTRY));
    auto* logisch = reinterpret_cast<LOGPALETTE*>(speicher.data());
    logisch->palVersion = kPaletteVersion;
    logisch->palNumEntries = kPaletteFarben;
    for (int i = 0; i < kPaletteFarben; ++i) {
        const COLORREF farbe = eigene ? m_Farbtabelle[size_t(i)] : GetFarbVorgaben().GetAnzeigeFarbe(i);
        logisch->palPalEntry[i] =
            PALETTEENTRY{GetRValue(farbe), GetGValue(farbe), GetBValue(farbe), PC_NOCOLLAPSE};
    }
    palette.CreatePalette(logisch);
}

// The cast only lets a const method share FarbeintragOrt; the bytes are read, not written. For an
// unknown needle eintrag stays as the caller passed it.
void CEdit_Doc::GetFarbEintrag(int nadel, Farbeintrag& eintrag) const {
    if (BYTE* ort = const_cast<CEdit_Doc*>(this)->FarbeintragOrt(nadel)) {
        SerialisiereFarbeintrag(ort, eintrag, true);
    }
}

// Unlike SetFarbEintraege this does not rebuild the colour table, so a caller who wants the new
// colour in the table must see to that. An unknown needle is ignored.
void CEdit_Doc::SetFarbEintrag(int nadel, const Farbeintrag& eintrag) {
    if (BYTE* ort = FarbeintragOrt(nadel)) {
        Farbeintrag kopie = eintrag;
        SerialisiereFarbeintrag(ort, kopie, false);
    }
}

// Entry i belongs to needle i + 1, and the entries come from the first collection whatever the
// mask says. The count is clamped to 0 to kNadelnMax, and the return value tells how many were
// filled.
int CEdit_Doc::GetFarbEintraege(Farbeintrag* eintraege, int anzahl) const {
    const int n = std::clamp(anzahl, 0, int(kNadelnMax));
    for (int nadel = 1; nadel <= n; ++nadel) {
        BYTE* ort = nadel <= kNadelnKopfFarbe
                        ? const_cast<BYTE*>(m_KopfFarbe.data()) + kSammlungenStart + nadel * kEintragGroesse
                        : const_cast<BYTE*>(m_KopfFarbeEx.data()) + (nadel - kNadelExVersatz) * kEintragGroesse;
        SerialisiereFarbeintrag(ort, eintraege[nadel - 1], true);
    }
    return n;
}

void CEdit_Doc::SetFarbEintraege(const Farbeintrag* eintraege, int anzahl) {
    const int n = std::clamp(anzahl, 0, int(kNadelnMax));
    for (int nadel = 1; nadel <= n; ++nadel) {
        BYTE* ort = nadel <= kNadelnKopfFarbe
                        ? m_KopfFarbe.data() + kSammlungenStart + nadel * kEintragGroesse
                        : m_KopfFarbeEx.data() + (nadel - kNadelExVersatz) * kEintragGroesse;
        Farbeintrag kopie = eintraege[nadel - 1];
        SerialisiereFarbeintrag(ort, kopie, false);
    }
    BaueFarbtabelle();
}

// Forms the union of the needle sets of the blocks in the stitch sequence and keeps it until
// m_bNadelCacheGueltig is cleared; a change of the stitches that leaves the flag set would go
// unnoticed. Objects that are no CBaustein are passed over, and without a sequence no needle
// counts as used.
void CEdit_Doc::FuelleBenutzteNadeln() {
    if (m_bNadelCacheGueltig) {
        return;
    }
    m_NadelBenutzt.fill(0);
    CNeedleSet nadeln;
    nadeln.Clear();
    if (const CObList* bausteine = GetStichfolge(); bausteine != nullptr) {
        for (POSITION pos = bausteine->GetHeadPosition(); pos != nullptr;) {
            if (const auto* baustein = dynamic_cast<const CBaustein*>(bausteine->GetNext(pos))) {
                CNeedleSet teil;
                teil.Clear();
                baustein->GetNeedleSet(teil);
                for (int n = 1; n <= kNadelnMax; ++n) {
                    if (teil.Contains(n)) {
                        nadeln.Set(n, true);
                    }
                }
            }
        }
    }
    for (int n = 1; n <= kNadelnMax; ++n) {
        m_NadelBenutzt[size_t(n)] = nadeln.Contains(n) ? 1 : 0;
    }
    m_bNadelCacheGueltig = true;
}

BOOL CEdit_Doc::IsNadelBenutzt(int nadel) {
    FuelleBenutzteNadeln();
    return nadel >= 1 && nadel <= kNadelnMax && m_NadelBenutzt[size_t(nadel)] != 0 ? TRUE : FALSE;
}

int CEdit_Doc::GetAnzahlBenutzterNadeln() {
    FuelleBenutzteNadeln();
    return int(std::count(m_NadelBenutzt.begin() + 1, m_NadelBenutzt.end(), BYTE(1)));
}

void CEdit_Doc::ReduziereFarben(CDWordArray& farben) {
    // With 15 needles used 4 are free, and up to 4 colours stay untouched. The value is 0 or less
    // once 19 are used; then the loop ends only when the threshold, doubled from 30, reaches
    // 245760 in the 14th pass and exceeds kAbstandAlle.
    const int64_t frei = kFreieNadelnMax - GetAnzahlBenutzterNadeln();
    if (frei >= farben.GetSize()) {
        return;
    }
    // The colours left are counted anew after each pass (merged colours
    // count once); once the threshold has covered every two colours they are
    // one colour, and with no needle free nothing better can follow.
    for (int64_t schwelle = kAbstandStart;; schwelle *= 2) {
        VerschmelzeFarben(farben, schwelle);
        if (frei >= int64_t(AnzahlVerschiedene(farben)) || schwelle > kAbstandAlle) {
            return;
        }
    }
}

// A used needle closer than the first threshold is taken before a free one. If none is that close,
// the lowest free needle receives the colour. Only when no needle is free does the threshold
// double until some used needle matches, which must happen because no two colours are further
// apart than kAbstandAlle.
int CEdit_Doc::GetNadelFuerFarbe(COLORREF farbe) {
    if (farbe == kKeineFarbe) {
        return 1;
    }
    FuelleBenutzteNadeln();
    for (int64_t schwelle = kAbstandStart;; schwelle *= 2) {
        int frei = 0;
        for (int n = 1; n <= kNadelnMax; ++n) {
            if (m_NadelBenutzt[size_t(n)] != 0) {
                if (Farbabstand(m_Farbtabelle[size_t(n)], farbe) < schwelle) {
                    return n;
                }
            } else if (frei == 0) {
                frei = n;
            }
        }
        if (frei != 0) {
            m_Farbtabelle[size_t(frei)] = farbe;
            // Marked in the cache by hand, since no stitch uses the needle yet. A following call
            // with a similar colour then finds this needle instead of taking another, and
            // GetAnzahlBenutzterNadeln counts it.
            m_NadelBenutzt[size_t(frei)] = 1;
            if (LeseKopfU16(m_KopfFarbe.data(), 0) == 0) {
                SchreibeKopfU16(m_KopfFarbe.data(), 0, 1);
            }
            Farbeintrag eintrag;
            eintrag.nummer = 0;
            eintrag.buchstabe = '@';
            eintrag.rot = GetRValue(farbe);
            eintrag.gruen = GetGValue(farbe);
            eintrag.blau = GetBValue(farbe);
            SetFarbEintrag(frei, eintrag);
            return frei;
        }
    }
}
