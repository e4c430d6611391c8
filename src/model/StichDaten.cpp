/*
 * Builds the two words of command records and decodes the 15-bit moves. The setters each replace
 * both words, so nothing of the record's earlier content survives, and they differ only in group,
 * flags and code.
 */
#include "model/StichDaten.h"

namespace {

// A command word of a group: bit 15 set, the group in bits 8-12.
constexpr WORD Befehl(int gruppe, int flags, int code) {
    // Each field is masked, so an oversized value cannot spill into its neighbours. Flags 3, group
    // 1 and code 3 give 0xE103.
    return WORD(0x8000 | ((flags & 3) << 13) | ((gruppe & 0x1F) << 8) | (code & 0xFF));
}
constexpr int kFlagsAB = 3;

WORD ParameterWort(int parameter, int zweitesByte) {
    return WORD(((zweitesByte & 0xFF) << 8) | (parameter & 0xFF));
}

int16_t SignExtend15(WORD value) {
    // Bit 14 is the sign: 0x7FFF becomes -1 and 0x3FFF stays 16383, so a move ranges from -16384
    // to 16383.
    return int16_t((value & 0x4000) != 0 ? (value | 0x8000) : (value & 0x7FFF));
}

}  // namespace

void StichDaten::SetFunktion(int code, int parameter, int zweitesByte) {
    SetFunktionMitFlags(kFlagsAB, code, parameter, zweitesByte);
}

void StichDaten::SetFunktionMitFlags(int flags, int code, int parameter, int zweitesByte) {
    w1 = Befehl(kGruppeFunktion, flags, code);
    w0 = ParameterWort(parameter, zweitesByte);
}

void StichDaten::SetNadelstatus(int status, int zweitesByte) {
    SetFunktion(kFunktionNadelstatus, status, zweitesByte);
}

void StichDaten::SetNadelwechsel(int nadel, int zweitesByte) {
    SetFunktion(kFunktionNadelwechsel, nadel, zweitesByte);
}

void StichDaten::SetEnde() {
    w1 = Befehl(kGruppeFunktion, kFlagsAB, kFunktionEnde);
    w0 = 0;
}

void StichDaten::SetFunktion2(int code, int parameter, int zweitesByte) {
    w1 = Befehl(kGruppeStichlaenge, kFlagsAB, code);
    w0 = ParameterWort(parameter, zweitesByte);
}

void StichDaten::SetFunktion16(int code, int wert) {
    w1 = Befehl(kGruppeWert16, kFlagsAB, code);
    // Keeps the low 16 bits; GetWert reads them back as signed.
    w0 = WORD(wert);
}

StichVektor::StichVektor(const StichDaten& record)
    : dx(SignExtend15(record.w0)), dy(SignExtend15(record.w1)) {}
