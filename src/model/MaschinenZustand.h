#pragma once
// The machine state: the design's initial state ("Anfangszustand") and, in
// the drawing and element input contexts, the state the stitch data reached
// so far. Fields in their order; the comments name the machine function that
// sets each.

#include <cstdint>

#include "platform/core/Types.h"

// Kind of the state. Not 0: the design has an initial state, and the needle
// is given as a colour code in the repeat number (colour-code mode).
enum MaschinenZustandArt : uint8_t {
    kZustandOhne = 0,
    kZustandMit = 1,
    kZustandRapportByte = 2,  // the repeat is written as function 133
};

// Presence flags 1; a set bit means the value belongs to the state.
namespace Praesenz1 {
constexpr uint16_t NadelStatus = 0x0002;
constexpr uint16_t Bohren = 0x0004;
constexpr uint16_t SchnittMarke = 0x0008;  // not a presence flag: the trim mark
constexpr uint16_t Moos = 0x0040;
constexpr uint16_t Kopfselektion = 0x0080;  // a multi-head machine
constexpr uint16_t MaxStich = 0x0100;
constexpr uint16_t Vorgabe = 0x0306;
}  // namespace Praesenz1

// Bits of presence flags 2 that the state compares and copies; bits 11-15
// stay with their owner.
constexpr uint16_t kPraesenz2Maske = 0x07FF;

// Sequin devices and variants as the state holds them.
enum PaillettenEinrichtung : uint8_t { kPaillettenRechts = 1, kPaillettenLinks = 2 };
enum PaillettenVariante : uint8_t { kVarianteA = 1, kVarianteB = 2, kVarianteAB = 3 };

class CMaschinenZustand {
public:
    CMaschinenZustand() = default;

    // Any compared field or presence bit differs (unnamed bytes 2 and 3 and
    // presence bits 11-15 of flags 2 take no part).
    BOOL IsDifferent(const CMaschinenZustand& other) const;
    // Copies presence flags 1, bits 0-10 of presence flags 2 and every
    // compared field.
    void Assign(const CMaschinenZustand& other);
    // As Assign, but neither flag word.
    void CopyFrom(const CMaschinenZustand& other);

    // The needle that selects the colour: in colour-code mode the needle of
    // the colour code, in laser mode the laser layer, else the needle.
    int GetNadel() const;
    BOOL IsFarbcodeModus() const { return m_Art != kZustandOhne ? TRUE : FALSE; }
    // Colour-code mode: the value becomes the colour code; otherwise the
    // needle, 0 becoming 1.
    void SetNadel(int value);
    int GetNadelOderFarbcode() const;

    void SetSchnittMarke(BOOL on);
    BOOL IsSchnittMarke() const { return (m_Praesenz1 & Praesenz1::SchnittMarke) != 0; }

    // Takes a sequin sub-code: on := bits 0-1, variant := bits 2-3 when they
    // are not 0, device := bits 4-7 + 1.
    void SetPaillette(BYTE code);
    // ((device - 1) << 4) | (variant << 2) | on; a device not yet set counts
    // as the right one.
    BYTE GetPaillettenCode() const;
    void SetPaillettenEinrichtung(BYTE device) { m_PaillettenEinrichtung = device; }
    // A variant of 0 leaves the variant as it is.
    void SetPaillettenGroesse(BYTE variant);

    // The fields, in their order.
    uint8_t m_Art = kZustandOhne;
    uint16_t m_Praesenz1 = Praesenz1::Vorgabe;
    uint16_t m_Praesenz2 = 0;
    uint32_t m_Nadel = 1;
    uint8_t m_NadelStatus = 1;                  // function 2: 0 off, 1 on
    uint8_t m_Bohren = 0;                       // function 4
    uint8_t m_Paillette = 0;                    // sequin state bits (on)
    uint8_t m_PaillettenEinrichtung = 0;        // 1 right, 2 left
    uint8_t m_PaillettenVariante = kVarianteA;  // carried, not compared
    uint8_t m_Langsamgang = 1;                  // function 7
    uint8_t m_Moos = 1;                         // function 12
    int16_t m_Kopfselektion = 0;                // function 15
    uint8_t m_Drehzahl = 255;                   // editor function 254
    uint8_t m_Kopfart = 0;                      // function 17: 0 F, 1 K, 2 W
    uint8_t m_Startzustand = 0;
    uint32_t m_Wert = 0;        // unnamed, carried and compared
    uint32_t m_MaxStich = 127;  // group 2 code 1, 0.1 mm
    uint8_t m_Schnellgang = 0;  // function 130
    uint8_t m_Sperrzeug = 0;    // function 132
    uint8_t m_Bohrer2 = 0;      // function 135
    uint8_t m_Schnurhebel = 0;  // function 131
    uint8_t m_Bohrrolle = 0;    // function 143
    uint8_t m_Einstellung137 = 0;
    int16_t m_Rapport = 0;            // function 133 or group 16 code 2; the colour code
    uint8_t m_Bohrtiefe = 7;          // function 128
    int8_t m_Bremswalze = 0;          // functions 129 and 140
    uint8_t m_KleineFadenleiter = 1;  // function 136
    uint8_t m_GrosseFadenleiter = 6;  // function 141
    int8_t m_Tourenaenderung = 0;     // function 142
    uint8_t m_Byte4 = 0;              // unnamed, carried and compared
    uint8_t m_LaserModus = 0;         // function 32
    uint8_t m_LaserStrahl = 0;        // function 33
    int8_t m_LaserLayer = 1;          // function 34

private:
    // Every field that IsDifferent compares, copied by Assign and CopyFrom.
    void CopyFields(const CMaschinenZustand& other);
};

// The sequin mode of a sequin sub-code: the device index (0 right, 1 left)
// plus twice (variant - 1) when the variant bits are set. Modes 0 to 3 are
// one device's size a or b, 4 and 5 both sizes of the right or left device.
int GetPaillettenModusAusCode(BYTE code);
