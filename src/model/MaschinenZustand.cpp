/*
 * Compares, copies and decodes the machine state. Comparing and copying share one list of fields,
 * while the two presence words are handled apart from it. m_Art decides where the needle lives: in
 * m_Rapport as a colour code, or in m_Nadel as a plain number. The sequin methods pack on bits,
 * variant and device into one byte and unpack them again.
 */
#include "model/MaschinenZustand.h"

#include <tuple>

#include "model/ProgrammHilfen.h"

namespace {

// The compared fields as one tuple, so that comparing and copying cannot
// drift apart.
auto Felder(CMaschinenZustand& z) {
    // The sequin device and variant are not in this list, so they neither make two states differ
    // nor travel with Assign or CopyFrom.
    return std::tie(z.m_Art, z.m_Nadel, z.m_NadelStatus, z.m_Bohren, z.m_Paillette, z.m_Langsamgang,
                    z.m_Moos, z.m_Kopfselektion, z.m_Drehzahl, z.m_Kopfart, z.m_Startzustand,
                    z.m_Wert, z.m_MaxStich, z.m_Schnellgang, z.m_Sperrzeug, z.m_Bohrer2,
                    z.m_Schnurhebel, z.m_Bohrrolle, z.m_Einstellung137, z.m_Rapport, z.m_Bohrtiefe,
                    z.m_Bremswalze, z.m_KleineFadenleiter, z.m_GrosseFadenleiter,
                    z.m_Tourenaenderung, z.m_Byte4, z.m_LaserModus, z.m_LaserStrahl,
                    z.m_LaserLayer);
}
// The cast only lets both overloads share one list. The references it yields may be read but not
// assigned, because the state behind them can be a const object.
auto Felder(const CMaschinenZustand& z) {
    return Felder(const_cast<CMaschinenZustand&>(z));
}

}  // namespace

BOOL CMaschinenZustand::IsDifferent(const CMaschinenZustand& other) const {
    const bool flagsDiffer =
        m_Praesenz1 != other.m_Praesenz1 ||
        (m_Praesenz2 & kPraesenz2Maske) != (other.m_Praesenz2 & kPraesenz2Maske);
    return flagsDiffer || Felder(*this) != Felder(other) ? TRUE : FALSE;
}

void CMaschinenZustand::Assign(const CMaschinenZustand& other) {
    m_Praesenz1 = other.m_Praesenz1;
    // Bits 11-15 stay as they are in this state: 0xF801 assigned from 0x0802 gives 0xF802.
    m_Praesenz2 =
        uint16_t((m_Praesenz2 & ~kPraesenz2Maske) | (other.m_Praesenz2 & kPraesenz2Maske));
    CopyFields(other);
}

void CMaschinenZustand::CopyFrom(const CMaschinenZustand& other) {
    CopyFields(other);
}

void CMaschinenZustand::CopyFields(const CMaschinenZustand& other) {
    Felder(*this) = Felder(other);
}

// Colour-code mode is tested first, so the laser mode counts only when m_Art is kZustandOhne. A
// repeat of 1005 gives needle 6.
int CMaschinenZustand::GetNadel() const {
    if (m_Art != kZustandOhne) {
        return GetNadelNummer(WORD(m_Rapport));
    }
    if (m_LaserModus != 0) {
        return m_LaserLayer;
    }
    return int(m_Nadel);
}

void CMaschinenZustand::SetNadel(int value) {
    if (IsFarbcodeModus()) {
        // Codes above 32767 turn negative in the signed field; the WORD casts in the getters bring
        // the same 16 bits back as a positive number.
        m_Rapport = int16_t(value);
    } else {
        m_Nadel = value == 0 ? 1u : uint32_t(value);
    }
}

int CMaschinenZustand::GetNadelOderFarbcode() const {
    return IsFarbcodeModus() ? int(WORD(m_Rapport)) : int(m_Nadel);
}

void CMaschinenZustand::SetSchnittMarke(BOOL on) {
    if (on) {
        m_Praesenz1 |= Praesenz1::SchnittMarke;
    } else {
        m_Praesenz1 &= uint16_t(~Praesenz1::SchnittMarke);
    }
}

// For code 0x19 the on bits become 1, the variant 2 and the device 2 (left). Variant bits of 0
// keep the earlier variant, so a later GetPaillettenCode can return a different byte from the one
// set here.
void CMaschinenZustand::SetPaillette(BYTE code) {
    m_Paillette = BYTE(code & 3);
    const BYTE variant = BYTE((code >> 2) & 3);
    if (variant != 0) {
        m_PaillettenVariante = variant;
    }
    m_PaillettenEinrichtung = BYTE(((code >> 4) & 0x0F) + 1);
}

BYTE CMaschinenZustand::GetPaillettenCode() const {
    // A state that never met a sequin function holds device 0; shifting
    // device - 1 would put garbage into the high bits.
    const int device =
        m_PaillettenEinrichtung == 0 ? int(kPaillettenRechts) : int(m_PaillettenEinrichtung);
    return BYTE((((device - 1) & 0x0F) << 4) | ((m_PaillettenVariante & 3) << 2) |
                (m_Paillette & 3));
}

void CMaschinenZustand::SetPaillettenGroesse(BYTE variant) {
    if (variant != 0) {
        m_PaillettenVariante = variant;
    }
}

int GetPaillettenModusAusCode(BYTE code) {
    // Any device bits name the left device.
    const int device = ((code >> 4) & 0x0F) != 0 ? 1 : 0;
    // Code 0x19 has device 1 and variant 2, giving mode 3; variant 3 on the right device gives 4.
    // Without variant bits the bare device index remains, which is the mode of size a.
    const int variant = (code >> 2) & 3;
    return variant != 0 ? device + 2 * (variant - 1) : device;
}
