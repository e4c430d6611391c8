// The design display object: opening, header blocks, the plain setters and
// getters, the background picture and the palette.

#include <algorithm>
#include <utility>
#include <vector>

#include "kalvo/darst/MusterDarstDaten.h"
#include "kalvo/datei/MusterDatei.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/gdi/DC.h"

namespace {

// Sequin sizes in KopfKl: where an outer size is 0 it becomes 70, an inner
// 10; the second sizes then take the first ones where they are 0.
constexpr int kPaillettenAussen[] = {763, 765, 771, 773};
constexpr int kPaillettenInnen[] = {762, 764, 770, 772};
constexpr BYTE kPailletteAussenVorgabe = 70;
constexpr BYTE kPailletteInnenVorgabe = 10;
// Offsets 762..765 and 770..773 alternate inner, outer, inner, outer, and 786..793 repeat that
// pattern, so a plain offset copy pairs inner with inner and outer with outer.
constexpr int kZweiteGroessen = 786;  // 786..789 from 762..765, 790..793 from 770..773

// Colour sets in the colour blocks: bytes 3..5 of a 6-byte entry are red,
// green, blue.
constexpr int kFarbsatzAnzahl = 16;
// 22 entries of 6 bytes per set here and 82 in the extended block below: together the 104 palette
// colours.
constexpr int kKopfFarbeSatz = 132;
constexpr int kKopfFarbeExSatz = 492;
constexpr int kEintrag = 6;

// Touches only bytes that are 0, so sizes from the file survive and a second run changes nothing.
void SetzePaillettenVorgaben(KopfKl& kl) {
    for (int o : kPaillettenAussen) {
        if (kl[size_t(o)] == 0) {
            kl[size_t(o)] = kPailletteAussenVorgabe;
        }
    }
    for (int o : kPaillettenInnen) {
        if (kl[size_t(o)] == 0) {
            kl[size_t(o)] = kPailletteInnenVorgabe;
        }
    }
    // Must follow the two loops above: the first sizes are nonzero by now, so no second size stays
    // 0. With i = 1, byte 787 takes 763 and byte 791 takes 771.
    for (int i = 0; i < 4; ++i) {
        if (kl[size_t(kZweiteGroessen + i)] == 0) {
            kl[size_t(kZweiteGroessen + i)] = kl[size_t(762 + i)];
        }
        if (kl[size_t(kZweiteGroessen + 4 + i)] == 0) {
            kl[size_t(kZweiteGroessen + 4 + i)] = kl[size_t(770 + i)];
        }
    }
}

// Bytes 0..2 of the entry are not read. Bytes 3..5 of 255, 0, 0 give 0x000000FF, because a
// COLORREF keeps red in its lowest byte.
COLORREF EintragFarbe(const BYTE* eintrag) {
    return RGB(eintrag[3], eintrag[4], eintrag[5]);
}

// The GDI palette's entries from the palette colours, realised again when
// it is selected.
void AktualisiereGdiPalette(MusterDarstDaten& d) {
    PALETTEENTRY eintraege[kPalettenGroesse];
    for (int i = 0; i < kPalettenGroesse; ++i) {
        eintraege[i] = {GetRValue(d.palette[size_t(i)]), GetGValue(d.palette[size_t(i)]),
                        GetBValue(d.palette[size_t(i)]), PC_NOCOLLAPSE};
    }
    d.gdiPalette.SetPaletteEntries(0, kPalettenGroesse, eintraege);
    // While the palette is not in use, only its entries change; UsePalette selects and realises it
    // later.
    if (d.paletteGewaehlt != 0 && d.dc != nullptr) {
        d.dc->SelectPalette(&d.gdiPalette, FALSE);
        d.dc->RealizePalette();
    }
}

void ErzeugeGdiPalette(MusterDarstDaten& d) {
    // LOGPALETTE declares an array of one entry, so the block is sized by hand for the rest. It is
    // needed only until CreatePalette returns.
    std::vector<BYTE> speicher(sizeof(LOGPALETTE) + kPalettenGroesse * sizeof(PALETTEENTRY));
    auto* log = reinterpret_cast<LOGPALETTE*>(speicher.data());
    log->palVersion = 0x300;
    log->palNumEntries = kPalettenGroesse;
    for (int i = 0; i < kPalettenGroesse; ++i) {
        const COLORREF c = d.palette[size_t(i)];
        log->palPalEntry[i] = {GetRValue(c), GetGValue(c), GetBValue(c), PC_NOCOLLAPSE};
    }
    d.gdiPalette.CreatePalette(log);
    if (d.paletteGewaehlt != 0 && d.dc != nullptr) {
        d.dc->SelectPalette(&d.gdiPalette, FALSE);
        d.dc->RealizePalette();
    }
}

}  // namespace

CMusterDarst::CMusterDarst(CDC* dc, const char* designPfad, int datenArt, int option,
                           unsigned int laengsteBewegung)
    : m_p(new MusterDarstDaten) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    d.zeichenZustand.datenArt = int8_t(datenArt);
    d.zeichenZustand.option = option != 0 ? 1 : 0;
    // Keeps the low 16 bits: 65536 would be stored as 0.
    d.zeichenZustand.laengsteBewegung = WORD(laengsteBewegung);
    ErzeugeGdiPalette(d);
    d.designPfad = designPfad != nullptr ? designPfad : "";
    d.dc = dc;
    std::vector<BYTE> datei;
    MusterDateiAufbau aufbau;
    // The header is parsed only after a complete read. If either step fails the object still
    // exists, but the members that check musterOffen do nothing.
    if (LeseGanzeDatei(designPfad, datei) && LeseMusterDatei(datei, d.kopf, aufbau)) {
        d.stichBytes = aufbau.archivOffset;
        d.musterOffen = 1;
    }
    // Runs whether or not the file opened, so GetKopfKl shows no zero sequin size. SaveKopf later
    // stores these defaults with the rest of the header.
    SetzePaillettenVorgaben(d.kopf.kopfKl);
}

CMusterDarst::~CMusterDarst() {
    KALVO_MODUL;
    // Comes before DeleteObject because a GDI palette must not be deleted while selected into a
    // context. The context must therefore still exist here if the palette is in use.
    UsePalette(0);
    m_p->gdiPalette.DeleteObject();
    delete m_p;
}

// Like the four getters below, gives a pointer into the object itself, valid until the object is
// destroyed. Edits reach the file only through SaveKopf.
KopfG* CMusterDarst::GetKopfG() {
    KALVO_MODUL;
    return &m_p->kopf.kopfG;
}

KopfKl* CMusterDarst::GetKopfKl() {
    KALVO_MODUL;
    return &m_p->kopf.kopfKl;
}

KopfMa* CMusterDarst::GetKopfMa() {
    KALVO_MODUL;
    return &m_p->kopf.kopfMa;
}

KopfFarbe* CMusterDarst::GetKopfFarbe() {
    KALVO_MODUL;
    return &m_p->kopf.kopfFarbe;
}

KopfFarbeEx* CMusterDarst::GetKopfFarbeEx() {
    KALVO_MODUL;
    return &m_p->kopf.kopfFarbeEx;
}

CString CMusterDarst::GetDOSName() {
    KALVO_MODUL;
    return m_p->designPfad;
}

// Swaps the pointer only. When the palette is in use, call UsePalette(0) first, since it puts the
// previous palette back into whichever context is current.
CDC* CMusterDarst::SetDC(CDC* dc) {
    KALVO_MODUL;
    return std::exchange(m_p->dc, dc);
}

void CMusterDarst::SaveKopf() {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.musterOffen == 0) {
        return;
    }
    std::vector<BYTE> datei;
    std::vector<BYTE> neu;
    // A file that changed into something else meanwhile stays as it is.
    if (LeseGanzeDatei(d.designPfad, datei) && SchreibeMusterKopf(datei, d.kopf, neu)) {
        SchreibeGanzeDatei(d.designPfad, neu);
    }
}

// Parses into a local header, so a failed read changes nothing and unsaved edits in the other
// three blocks survive. Unsaved colour edits are lost, and the palette follows only after
// SetPalette(n).
void CMusterDarst::ReloadFarben() {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    std::vector<BYTE> datei;
    MusterKopf kopf;
    MusterDateiAufbau aufbau;
    if (LeseGanzeDatei(d.designPfad, datei) && LeseMusterDatei(datei, kopf, aufbau)) {
        d.kopf.kopfFarbe = kopf.kopfFarbe;
        d.kopf.kopfFarbeEx = kopf.kopfFarbeEx;
    }
}

int CMusterDarst::SetBackgroundDIB(void* dib, HPALETTE palette, CRect a, CRect b, CPoint c,
                                   CRect* ergebnis, int option1, int option2,
                                   KalvoAbbruch abbruch) {
    KALVO_MODUL;
    // A null dib removes the stored picture, and the other arguments are then ignored.
    if (dib == nullptr) {
        m_p->hintergrund.reset();
        return 0;
    }
    // The record is allocated on first use and afterwards overwritten as a whole, so no argument
    // of an earlier call remains.
    if (m_p->hintergrund == nullptr) {
        m_p->hintergrund = std::make_unique<HINTERGRUND_BILD>();
    }
    *m_p->hintergrund =
        HINTERGRUND_BILD{dib, palette, a, b, c, ergebnis, option1, option2, abbruch};
    return 0;
}

double CMusterDarst::SetLinienDicke(double dicke) {
    KALVO_MODUL;
    // Returning the old value, as the setters below also do, lets a caller change a setting
    // temporarily and put it back. No range is checked.
    return std::exchange(m_p->linienDicke, dicke);
}

int CMusterDarst::SetVerimo(int verimo) {
    KALVO_MODUL;
    return std::exchange(m_p->verimo, verimo);
}

int CMusterDarst::SetBeleuchtungEin(int ein) {
    KALVO_MODUL;
    return std::exchange(m_p->beleuchtungEin, ein);
}

short CMusterDarst::SetBeleuchtungsHelligkeit(short helligkeit) {
    KALVO_MODUL;
    return std::exchange(m_p->beleuchtungsHelligkeit, helligkeit);
}

short CMusterDarst::SetBeleuchtungsWinkel(short winkel) {
    KALVO_MODUL;
    return std::exchange(m_p->beleuchtungsWinkel, winkel);
}

unsigned short CMusterDarst::SetRapportbreite(unsigned short breite) {
    KALVO_MODUL;
    return std::exchange(m_p->rapportBreite, breite);
}

unsigned short CMusterDarst::SetRapportAnzahl(unsigned short anzahl) {
    KALVO_MODUL;
    return std::exchange(m_p->rapportAnzahl, anzahl);
}

unsigned char CMusterDarst::SetKopfanzahl(unsigned char anzahl) {
    KALVO_MODUL;
    return std::exchange(m_p->kopfAnzahl, anzahl);
}

int CMusterDarst::SetMitRapportFarbe(int mit) {
    KALVO_MODUL;
    return std::exchange(m_p->mitRapportFarbe, mit);
}

unsigned long CMusterDarst::SetRapportFarbe(unsigned long farbe) {
    KALVO_MODUL;
    return std::exchange(m_p->rapportFarbe, COLORREF(farbe));
}

int CMusterDarst::SetRotation(int rotation) {
    KALVO_MODUL;
    return int(std::exchange(m_p->transformModus, TransformModus(rotation)));
}

// ---- palette ----------------------------------------------------------------------------

void CMusterDarst::SetPalette(unsigned long* farben) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.musterOffen == 0 || farben == nullptr) {
        return;
    }
    // The caller's array must hold all 104 colours.
    for (int i = 0; i < kPalettenGroesse; ++i) {
        d.palette[size_t(i)] = COLORREF(farben[i]);
    }
    AktualisiereGdiPalette(d);
}

void CMusterDarst::SetPalette(int n) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.musterOffen == 0) {
        return;
    }
    // Bit s of this 16-bit mask, low byte first, marks colour set s as present.
    const int maske = d.kopf.kopfFarbe[0] | d.kopf.kopfFarbe[1] << 8;
    int satz = 0;
    // Finds the n-th present set, counting from 0. With mask 0x000A (sets 1 and 3), n = 1 passes
    // set 1 and stops at set 3. If n matches no present set, set 0 is used.
    for (int s = 0, gezaehlt = 0; s < kFarbsatzAnzahl; ++s) {
        if ((maske >> s & 1) != 0) {
            if (gezaehlt == n) {
                satz = s;
                break;
            }
            ++gezaehlt;
        }
    }
    // The 2 skips the mask. Set 3 starts at byte 2 + 132 * 3 = 398 here and at 492 * 3 = 1476 in
    // the extended block, which has no mask.
    const BYTE* farbe = d.kopf.kopfFarbe.data() + 2 + kKopfFarbeSatz * satz;
    const BYTE* ex = d.kopf.kopfFarbeEx.data() + kKopfFarbeExSatz * satz;
    for (int i = 0; i < 20; ++i) {
        d.palette[size_t(i)] = EintragFarbe(farbe + kEintrag * i);
    }
    for (int i = 20; i < 100; ++i) {
        // Entries 0 and 1 of the extended set are special colours, so colour 20 is entry 2 and
        // colour 99 is entry 81, the last one.
        d.palette[size_t(i)] = EintragFarbe(ex + kEintrag * (i - 18));
    }
    d.palette[100] = EintragFarbe(farbe + kEintrag * 20);
    d.palette[101] = EintragFarbe(farbe + kEintrag * 21);
    d.palette[102] = EintragFarbe(ex);
    d.palette[103] = EintragFarbe(ex + kEintrag);
    AktualisiereGdiPalette(d);
}

void CMusterDarst::UsePalette(int ein) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    if (d.musterOffen == 0) {
        return;
    }
    // Acts only on a change between off and on. A repeated switch-on must not select again, or
    // vorherigePalette would become our own palette and the original would be lost.
    if (ein == 0 && d.paletteGewaehlt != 0) {
        if (d.dc != nullptr && d.vorherigePalette != nullptr) {
            d.dc->SelectPalette(d.vorherigePalette, FALSE);
        }
        d.vorherigePalette = nullptr;
    } else if (ein != 0 && d.paletteGewaehlt == 0 && d.dc != nullptr) {
        d.vorherigePalette = d.dc->SelectPalette(&d.gdiPalette, FALSE);
        d.dc->RealizePalette();
    }
    d.paletteGewaehlt = ein;
}

void CMusterDarst::GetPalette(unsigned long* farben) {
    KALVO_MODUL;
    constexpr int kGeliefert = 22;
    if (farben == nullptr) {
        return;
    }
    // Needs room for 22 values only; the result is too short to hand to SetPalette, which reads
    // 104.
    for (int i = 0; i < kGeliefert; ++i) {
        farben[i] = m_p->palette[size_t(i)];
    }
}

unsigned long CMusterDarst::GetPalEntry(int i) {
    KALVO_MODUL;
    // 0 is also black, so the result alone does not reveal a bad index.
    return i >= 0 && i < kPalettenGroesse ? m_p->palette[size_t(i)] : 0;
}

void CMusterDarst::SetPalEntry(int i, unsigned long farbe) {
    KALVO_MODUL;
    if (i >= 0 && i < kPalettenGroesse) {
        // Changes the colour table only; the GDI palette takes the new colour at the next
        // SetPalette(farben) that supplies it.
        m_p->palette[size_t(i)] = COLORREF(farbe);
    }
}

int CMusterDarst::Save_S_N(STOP_NADEL* /*stopNadel*/) {
    KALVO_MODUL;
    return 0;
}
