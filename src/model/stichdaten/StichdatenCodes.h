#pragma once
// The machine-function codes of group 1 that the design objects write and
// read besides those of StichDaten.h, and the flag forms of two-half
// records.

#include <cstdint>

#include "model/ObjektTyp.h"
#include "model/StichDaten.h"
#include "model/stichdaten/DatenArray.h"

// Flag arguments of StichDaten::SetFunktionMitFlags: the first half of a
// two-half function carries only flag A (bit 13), the second only flag B.
constexpr int kNurFlagA = 1;
constexpr int kNurFlagB = 2;

enum SonderFunktion : int {
    kFunktionLangsamgang = 7,
    kFunktionApplikation = 8,
    kFunktionKordel = 9,
    kFunktionSchlaufe = 10,
    kFunktionPaillette = 11,
    kFunktionMoos = 12,
    kFunktionFadenlueften = 13,
    kFunktionFadenleiter = 14,
    kFunktionKopfselektion = 15,
    kFunktionRapportsprung = 16,
    kFunktionKopfart = 17,
    kFunktionLasermodus = 32,
    kFunktionLaserstrahl = 33,
    kFunktionLaserebene = 34,
    kFunktionBohrtiefe = 128,
    kFunktionBremswalze = 129,
    kFunktionSchnellgang = 130,
    kFunktionSchnurhebel = 131,
    kFunktionSperrzeug = 132,
    kFunktionRapport = 133,
    kFunktionStichTeilbar = 134,
    kFunktionBohrer2 = 135,
    kFunktionKleineFadenleiter = 136,
    kFunktionBohrposition = 137,
    kFunktionRapportSprung16 = 138,
    kFunktionGrosseFadenleiter = 141,
    kFunktionTourenaenderung = 142,
    kFunktionBohrrolle = 143,
    kFunktionDrehzahl = 254,  // group 2 code 2 in the stitch data
    kFunktionMaxStich = 255,  // group 2 code 1 in the stitch data
};

// Codes of group 2 and group 16 records.
constexpr int kGruppe2MaxStich = 1;
constexpr int kGruppe2Drehzahl = 2;
constexpr int kWert16Textbaustein = 1;
constexpr int kWert16Rapport = 2;

// A group-1 function record of the 12-byte list: word 1 = 0xE100 | code,
// word 0 = (high << 8) | low, at (0, 0).
inline LStichDaten MakeFunktionsSatz(int code, int low, int high) {
    LStichDaten record;
    record.w1 = WORD(0xE100 | (code & 0xFF));
    record.w0 = WORD(((high & 0xFF) << 8) | (low & 0xFF));
    return record;
}

// The new needle (or sequin sub-code) of a stitch flag word, bits 0-4.
inline int NeueNadel(uint16_t flags) {
    return flags & StichFlag::NadelMaske;
}

// The needle before (or the previous sequin sub-code), bits 5-9.
inline int AlteNadel(uint16_t flags) {
    return (flags & StichFlag::AlteNadelMaske) >> StichFlag::AlteNadelShift;
}

// The flag word with new and old needle in bits 0-9.
inline uint16_t MitNadeln(uint16_t flags, int neu, int alt) {
    return uint16_t((flags & ~(StichFlag::NadelMaske | StichFlag::AlteNadelMaske)) |
                    (neu & StichFlag::NadelMaske) |
                    ((alt << StichFlag::AlteNadelShift) & StichFlag::AlteNadelMaske));
}
