// The underlay rules of CParaSatz: the eight underlay flag values, each its
// bit or 0, read and written as one mask and kept consistent by the setters.

#include "parameters/ParaSatz.h"

namespace {

// The five flags of the short mask. m_ULFlaecheOhneTeilung, m_ULKonturAnzahlOptimiert and
// m_OhneBeiholstiche lie outside it and are neither reported nor changed by the short methods.
constexpr uint8_t kUnterlegerKurz =
    kULFlaecheEinfach | kULFlaecheDoppelt | kULKonturVor | kULKonturNach | kULKonturMittellinie;

// The flag of one bit, stored through the value constructor (defined).
void SetzeBit(ParamValue<uint8_t>& flag, uint8_t mask, uint8_t bit) {
    // Assigning the byte builds a new ParamValue, so the flag counts as defined even when its bit
    // is clear; a merge will therefore carry a 0 as well.
    flag = uint8_t(mask & bit);
}

}  // namespace

uint8_t CParaSatz::GetUnterlegerArt() const {
    // A plain OR gives the mask because each field holds its own bit or 0; storing 1 for "on"
    // would set the wrong bit. Undefined fields take part with whatever value they hold.
    // BuildFlaechePara2 puts this mask in the low byte of its second value.
    return uint8_t(m_ULFlaecheEinfach.Get() | m_ULFlaecheDoppelt.Get() | m_ULKonturVor.Get() |
                   m_ULKonturNach.Get() | m_ULFlaecheOhneTeilung.Get() |
                   m_ULKonturMittellinie.Get() | m_ULKonturAnzahlOptimiert.Get() |
                   m_OhneBeiholstiche.Get());
}

// Replaces all eight flags: a bit absent from the mask clears its flag and does not leave it as it
// was.
void CParaSatz::SetUnterlegerArt(uint8_t mask) {
    SetUnterlegerArtKurz(mask);
    SetzeBit(m_ULFlaecheOhneTeilung, mask, kULFlaecheOhneTeilung);
    SetzeBit(m_ULKonturAnzahlOptimiert, mask, kULKonturAnzahlOptimiert);
    SetzeBit(m_OhneBeiholstiche, mask, kOhneBeiholstiche);
}

uint8_t CParaSatz::GetUnterlegerArtKurz() const {
    return uint8_t(GetUnterlegerArt() & kUnterlegerKurz);
}

// The three flags outside the short mask keep their value and their defined state, and bits for
// them in the argument are ignored.
void CParaSatz::SetUnterlegerArtKurz(uint8_t mask) {
    SetzeBit(m_ULFlaecheEinfach, mask, kULFlaecheEinfach);
    SetzeBit(m_ULFlaecheDoppelt, mask, kULFlaecheDoppelt);
    SetzeBit(m_ULKonturVor, mask, kULKonturVor);
    SetzeBit(m_ULKonturNach, mask, kULKonturNach);
    SetzeBit(m_ULKonturMittellinie, mask, kULKonturMittellinie);
}

bool CParaSatz::HasKonturUnterleger() const {
    return IsULKonturNach() || IsULKonturVor();
}

bool CParaSatz::IsULKonturVor() const {
    return m_ULKonturVor.Get() != 0;
}

bool CParaSatz::IsULKonturNach() const {
    return m_ULKonturNach.Get() != 0;
}

bool CParaSatz::HasZickzackUnterleger() const {
    return m_ULFlaecheEinfach.Get() != 0 || m_ULFlaecheDoppelt.Get() != 0;
}

bool CParaSatz::HasMittellinienUnterleger() const {
    // The centre line flag has no effect by itself: without a contour underlay the answer is
    // false, even if the bit is still set and shows in GetUnterlegerArt.
    return HasKonturUnterleger() && m_ULKonturMittellinie.Get() != 0;
}

int CParaSatz::GetUnterlegerTyp() const {
    return (HasMittellinienUnterleger() ? 4 : 0) | (HasZickzackUnterleger() ? 2 : 0) |
           (HasKonturUnterleger() ? 1 : 0);
}

int CParaSatz::GetUnterlegerAuswahl(BOOL bAlle) const {
    // The simple choice shows neither a line underlay before the area
    // underlay nor a single area underlay.
    if (!bAlle && (IsULKonturVor() || m_ULFlaecheEinfach.Get() != 0)) {
        return 0;
    }
    // The choice runs from 1 for no underlay through 2 for contour and 3 for zigzag to 4 for both;
    // 0 is kept for sets the simple choice cannot show. With m_ULKonturVor set, bAlle false gives
    // 0, while bAlle true gives 2 or 4.
    return 1 + (HasKonturUnterleger() ? 1 : 0) + (HasZickzackUnterleger() ? 2 : 0);
}

// Switching on selects the variant after the area underlay and drops the one before it, even if
// that was the one in use. Both fields are written, so both are marked in m_Uebernahme. The centre
// line flag is left alone.
void CParaSatz::SetKonturUnterleger(BOOL on) {
    m_ULKonturVor = uint8_t(0);
    m_ULKonturNach = uint8_t(on ? kULKonturNach : 0);
    m_Uebernahme[UebULKonturVor] = true;
    m_Uebernahme[UebULKonturNach] = true;
}

// Does not touch m_ULKonturNach, so the two contour variants can be on together;
// SetKonturUnterleger is the setter that leaves at most one.
void CParaSatz::SetULKonturVor(BOOL on) {
    m_ULKonturVor = uint8_t(on ? kULKonturVor : 0);
    m_Uebernahme[UebULKonturVor] = true;
}

void CParaSatz::SetULKonturNach(BOOL on) {
    m_ULKonturNach = uint8_t(on ? kULKonturNach : 0);
    m_Uebernahme[UebULKonturNach] = true;
}

void CParaSatz::SetZickzackUnterleger(BOOL on) {
    // An existing zigzag underlay, single or double, is kept as it is, and nothing is marked.
    // Without this return, switching on would turn a single one into a double one.
    if (on && HasZickzackUnterleger()) {
        return;
    }
    m_ULFlaecheEinfach = uint8_t(0);
    m_ULFlaecheDoppelt = uint8_t(on ? kULFlaecheDoppelt : 0);
    m_Uebernahme[UebULFlaecheEinfach] = true;
    m_Uebernahme[UebULFlaecheDoppelt] = true;
}

void CParaSatz::SetMittellinienUnterleger(BOOL on) {
    // The centre line needs a contour to count, so switching on also switches that on. Switching
    // off removes the contour underlay too, not just the centre line.
    SetKonturUnterleger(on);
    m_ULKonturMittellinie = uint8_t(on ? kULKonturMittellinie : 0);
    m_ULKonturAnzahlOptimiert = uint8_t(0);
    m_Uebernahme[UebULKonturMittellinie] = true;
}

// Stores every argument as a defined value without checking its range and without marking
// m_Uebernahme. Many neighbouring parameters share a type, so the compiler will not notice two
// exchanged arguments; the order is the same as in GetUnterleger.
void CParaSatz::SetUnterleger(uint16_t runAbst, uint16_t runMax, uint16_t runMin,
                              uint16_t ulKonturAbstandEndlage, uint8_t unterlegerArt,
                              uint16_t ulKonturSwing, uint16_t ulKonturMindestRandAbstand,
                              uint16_t ulFlaecheSwing, int16_t unterlegerDichte,
                              int16_t deckstichSwing, uint16_t ulFlaecheStichlaenge,
                              uint16_t ulFlaecheRandAbstand, int16_t ulFlaecheWinkel,
                              uint16_t ulKonturAnzahl, uint16_t ulFlaecheAbstandEndlage,
                              uint8_t ulFlaecheEckenSonder, int32_t bMitKurzLangRegel,
                              int32_t holRunAufMitte, int32_t ulFlaecheMitdrehend,
                              int32_t bInselOhneEinstich) {
    m_RunAbst = runAbst;
    m_RunMax = runMax;
    m_RunMin = runMin;
    m_ULKonturAbstandEndlage = ulKonturAbstandEndlage;
    // One byte stands for all eight flags, so the whole underlay choice is replaced together with
    // the measures.
    SetUnterlegerArt(unterlegerArt);
    m_ULKonturSwing = ulKonturSwing;
    m_ULKonturMindestRandAbstand = ulKonturMindestRandAbstand;
    m_ULFlaecheSwing = ulFlaecheSwing;
    m_UnterlegerDichte = unterlegerDichte;
    m_DeckstichSwing = deckstichSwing;
    m_ULFlaecheStichlaenge = ulFlaecheStichlaenge;
    m_ULFlaecheRandAbstand = ulFlaecheRandAbstand;
    m_ULFlaecheWinkel = ulFlaecheWinkel;
    m_ULKonturAnzahl = ulKonturAnzahl;
    m_ULFlaecheAbstandEndlage = ulFlaecheAbstandEndlage;
    m_ULFlaecheEckenSonder = ulFlaecheEckenSonder;
    m_bMitKurzLangRegel = bMitKurzLangRegel;
    m_HolRunAufMitte = holRunAufMitte;
    m_ULFlaecheMitdrehend = ulFlaecheMitdrehend;
    m_bInselOhneEinstich = bInselOhneEinstich;
}

// Hands out the values whether or not they are defined. Passing them on to SetUnterleger therefore
// makes each of them defined in the receiving set, including those that were merely zero from
// construction.
void CParaSatz::GetUnterleger(uint16_t& runAbst, uint16_t& runMax, uint16_t& runMin,
                              uint16_t& ulKonturAbstandEndlage, uint8_t& unterlegerArt,
                              uint16_t& ulKonturSwing, uint16_t& ulKonturMindestRandAbstand,
                              uint16_t& ulFlaecheSwing, int16_t& unterlegerDichte,
                              int16_t& deckstichSwing, uint16_t& ulFlaecheStichlaenge,
                              uint16_t& ulFlaecheRandAbstand, int16_t& ulFlaecheWinkel,
                              uint16_t& ulKonturAnzahl, uint16_t& ulFlaecheAbstandEndlage,
                              uint8_t& ulFlaecheEckenSonder, int32_t& bMitKurzLangRegel,
                              int32_t& holRunAufMitte, int32_t& ulFlaecheMitdrehend,
                              int32_t& bInselOhneEinstich) const {
    runAbst = m_RunAbst;
    runMax = m_RunMax;
    runMin = m_RunMin;
    ulKonturAbstandEndlage = m_ULKonturAbstandEndlage;
    unterlegerArt = GetUnterlegerArt();
    ulKonturSwing = m_ULKonturSwing;
    ulKonturMindestRandAbstand = m_ULKonturMindestRandAbstand;
    ulFlaecheSwing = m_ULFlaecheSwing;
    unterlegerDichte = m_UnterlegerDichte;
    deckstichSwing = m_DeckstichSwing;
    ulFlaecheStichlaenge = m_ULFlaecheStichlaenge;
    ulFlaecheRandAbstand = m_ULFlaecheRandAbstand;
    ulFlaecheWinkel = m_ULFlaecheWinkel;
    ulKonturAnzahl = m_ULKonturAnzahl;
    ulFlaecheAbstandEndlage = m_ULFlaecheAbstandEndlage;
    ulFlaecheEckenSonder = m_ULFlaecheEckenSonder;
    bMitKurzLangRegel = m_bMitKurzLangRegel;
    holRunAufMitte = m_HolRunAufMitte;
    ulFlaecheMitdrehend = m_ULFlaecheMitdrehend;
    bInselOhneEinstich = m_bInselOhneEinstich;
}
