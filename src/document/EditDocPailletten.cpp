// The design's sequin settings: sizes, hole distances, forms and twin bytes
// in KopfKl, the colours in the first colour collection.

#include "document/EditDoc.h"
#include "document/PaillettenVorgaben.h"
#include "model/DarstellungsKontext.h"

namespace {

// KopfKl offsets of kinds 0-3.
constexpr int kAussenX[4] = {763, 765, 771, 773};
// Each table is indexed by the kind. The distance from an X byte to its Y byte is not constant: 24
// for kinds 0 and 1 (763 to 787), 20 for kinds 2 and 3 (771 to 791), so the offsets are listed and
// not computed.
constexpr int kAussenY[4] = {787, 789, 791, 793};
constexpr int kInnenX[4] = {762, 764, 770, 772};
constexpr int kInnenY[4] = {786, 788, 790, 792};
constexpr int kForm[4] = {766, 767, 774, 775};
constexpr int kLochAbstand[4] = {794, 795, 796, 797};
constexpr int kTwin1 = 768;
constexpr int kTwin2 = 769;

// Colour entries (number i16, letter, red, green, blue) of the first
// collection: kinds 0 and 1 in KopfFarbe after its mask word, kinds 2 and 3
// at the start of KopfFarbeEx.
constexpr int kFarbEintragGroesse = 6;
constexpr int kFarbEintragRgb = 3;
// Worked out, kinds 0 and 1 start at bytes 122 and 128 of KopfFarbe, kinds 2 and 3 at bytes 0 and
// 6 of KopfFarbeEx. An offset is only meaningful with its own array.
constexpr int kFarbEintrag[4] = {2 + 20 * kFarbEintragGroesse, 2 + 21 * kFarbEintragGroesse, 0,
                                 kFarbEintragGroesse};
constexpr BYTE kOhneKatalogcode = '@';

// Sequin functions in the stitch data: KopfMa byte 1 bit 0 (device 1) or
// byte 4 bit 3 (device 2).
constexpr int kKopfMaPaillette1Byte = 1;
constexpr BYTE kKopfMaPaillette1Bit = 0x01;
constexpr int kKopfMaPaillette2Byte = 4;
constexpr BYTE kKopfMaPaillette2Bit = 0x08;

// The record's groups run kind 0, kind 2, kind 1, kind 3.
constexpr int kEinstellungsPlatz[4] = {0, 2, 1, 3};

}  // namespace

// Access by kind has to go through this mapping, since kind 1 stands in slot 2 and kind 2 in slot
// 1. The mask keeps the index within 0 to 3.
PaillettenEintrag& PaillettenEintragDerArt(PaillettenDarstellung& einstellungen, int art) {
    return einstellungen.eintrag[kEinstellungsPlatz[art & 3]];
}

const PaillettenEintrag& PaillettenEintragDerArt(const PaillettenDarstellung& einstellungen,
                                                 int art) {
    return einstellungen.eintrag[kEinstellungsPlatz[art & 3]];
}

bool CEdit_Doc::IsMitPailletten() const {
    return (m_KopfMa[kKopfMaPaillette1Byte] & kKopfMaPaillette1Bit) != 0 ||
           (m_KopfMa[kKopfMaPaillette2Byte] & kKopfMaPaillette2Bit) != 0;
}

// Reads one size and fills it in the header if it is incomplete. With X missing, both bytes come
// from the profile, even if Y was set; with only Y missing, the sequin is taken as round, so 30
// and 0 become 30 by 30. The kind indexes the tables directly and must be 0 to 3.
CSize CEdit_Doc::SpeichereFehlendeGroesse(int art, bool aussen) {
    BYTE& x = m_KopfKl[size_t(aussen ? kAussenX[art] : kInnenX[art])];
    BYTE& y = m_KopfKl[size_t(aussen ? kAussenY[art] : kInnenY[art])];
    if (x == 0 || y == 0) {
        if (x == 0) {
            const CSize profil = aussen ? GetProfilPaillettenGroesseAussen(art)
                                        : GetProfilPaillettenGroesseInnen(art);
            x = BYTE(profil.cx);
            y = BYTE(profil.cy);
        } else {
            y = x;
        }
        // The filled-in bytes stay in the header either way, but a design without sequin functions
        // is not marked modified for them.
        if (IsMitPailletten()) {
            SetModifiedFlag(TRUE);
        }
    }
    return CSize(x, y);
}

// Not const, because asking for a size can store it. PaillettenGroesseNachArt picks the single
// kinds the lambda is called with, so the filling works on one kind at a time.
CSize CEdit_Doc::HoleGroesse(int art, bool aussen) {
    return PaillettenGroesseNachArt(
        art, [&](int einzel) { return SpeichereFehlendeGroesse(einzel, aussen); });
}

CSize CEdit_Doc::GetPaillettenGroesseAussen(int art) {
    return HoleGroesse(art, true);
}

CSize CEdit_Doc::GetPaillettenGroesseInnen(int art) {
    return HoleGroesse(art, false);
}

// PaillettenEinzelArt turns the requested kind into the table index first; the form getter does
// the same.
BYTE CEdit_Doc::LochAbstandByte(int art) const {
    return m_KopfKl[size_t(kLochAbstand[PaillettenEinzelArt(art)])];
}

int CEdit_Doc::GetPaillettenLochAbstand(int art) const {
    return LochAbstandByte(art);
}

BOOL CEdit_Doc::IsPaillettenLochAbstandNull(int art) const {
    return LochAbstandByte(art) == 0 ? TRUE : FALSE;
}

int CEdit_Doc::GetPaillettenForm(int art) const {
    return m_KopfKl[size_t(kForm[PaillettenEinzelArt(art)])];
}

BOOL CEdit_Doc::IsPaillettenTwin1() const {
    return m_KopfKl[kTwin1] != 0 ? TRUE : FALSE;
}

// The kind selects both the array and the offset, and is not reduced to a single kind here, so it
// must be 0 to 3.
COLORREF CEdit_Doc::GetPaillettenFarbe(int art) const {
    const BYTE* eintrag =
        (art <= kPaillette2 ? m_KopfFarbe.data() : m_KopfFarbeEx.data()) + kFarbEintrag[art];
    return RGB(eintrag[kFarbEintragRgb], eintrag[kFarbEintragRgb + 1],
               eintrag[kFarbEintragRgb + 2]);
}

// An unchanged colour returns early and so keeps its catalogue number and letter. A new colour
// matches no catalogue entry any more: the number is cleared and the letter becomes '@'. The
// comparison ignores the top byte of the COLORREF.
void CEdit_Doc::SetPaillettenFarbe(int art, COLORREF farbe) {
    if (GetPaillettenFarbe(art) == (farbe & 0xFFFFFF)) {
        return;
    }
    BYTE* eintrag =
        (art <= kPaillette2 ? m_KopfFarbe.data() : m_KopfFarbeEx.data()) + kFarbEintrag[art];
    eintrag[0] = 0;
    eintrag[1] = 0;
    eintrag[2] = kOhneKatalogcode;
    eintrag[kFarbEintragRgb] = GetRValue(farbe);
    eintrag[kFarbEintragRgb + 1] = GetGValue(farbe);
    eintrag[kFarbEintragRgb + 2] = GetBValue(farbe);
}

// Reading the sizes goes through the filling getters, so this call can complete the header and
// mark the design modified.
void CEdit_Doc::GetPaillettenEinstellungen(PaillettenDarstellung& einstellungen) {
    for (int art = kPaillette1; art <= kPaillette2b; ++art) {
        PaillettenEintrag& e = PaillettenEintragDerArt(einstellungen, art);
        SetzePaillettenGroessen(e, GetPaillettenGroesseInnen(art), GetPaillettenGroesseAussen(art));
        e.lochAbstand = GetPaillettenLochAbstand(art);
        e.form = GetPaillettenForm(art);
        e.farbe = GetPaillettenFarbe(art);
    }
    einstellungen.twin1 = m_KopfKl[kTwin1];
    einstellungen.twin2 = m_KopfKl[kTwin2];
}

BOOL CEdit_Doc::SetPaillettenEinstellungen(const PaillettenDarstellung& einstellungen) {
    bool geaendert =
        einstellungen.twin1 != m_KopfKl[kTwin1] || einstellungen.twin2 != m_KopfKl[kTwin2];
    // The comparison has to come before the write, or it would find the new value. The short
    // circuit skips only the comparison; the byte is stored in every case.
    const auto setze = [&](int offset, int wert) {
        geaendert = geaendert || wert != m_KopfKl[size_t(offset)];
        m_KopfKl[size_t(offset)] = BYTE(wert);
    };
    for (int art = kPaillette1; art <= kPaillette2b; ++art) {
        const PaillettenEintrag& e = PaillettenEintragDerArt(einstellungen, art);
        setze(kInnenX[art], e.lochX);
        setze(kInnenY[art], e.lochY);
        setze(kAussenX[art], e.aussenX);
        setze(kAussenY[art], e.aussenY);
        setze(kForm[art], e.form);
        setze(kLochAbstand[art], e.lochAbstand);
        SetPaillettenFarbe(art, e.farbe);
    }
    m_KopfKl[kTwin1] = einstellungen.twin1;
    m_KopfKl[kTwin2] = einstellungen.twin2;
    return geaendert ? TRUE : FALSE;
}

// Loads the defaults only if kinds 0 and 1 have neither an inner nor an outer X size. One byte set
// among these four is enough to keep the header as it is; kinds 2 and 3 are not asked.
void CEdit_Doc::PruefePaillettenGroessen() {
    for (int art : {kPaillette1, kPaillette2}) {
        if (m_KopfKl[size_t(kAussenX[art])] != 0 || m_KopfKl[size_t(kInnenX[art])] != 0) {
            return;
        }
    }
    PaillettenDarstellung vorgaben;
    for (int art = kPaillette1; art <= kPaillette2b; ++art) {
        // The design's present hole distances are placed in the record before
        // LadePaillettenVorgaben receives it.
        PaillettenEintragDerArt(vorgaben, art).lochAbstand = LochAbstandByte(art);
    }
    LadePaillettenVorgaben(vorgaben);
    // The setter stands first so that it runs in any case; the sequin test decides only about the
    // modified flag.
    if (SetPaillettenEinstellungen(vorgaben) && IsMitPailletten()) {
        SetModifiedFlag(TRUE);
    }
}
