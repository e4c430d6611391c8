#pragma once
// The 4-byte machine record of a design's stitch data: a relative move of
// the frame, or a command. Word 0 comes first in memory and in files.
//
//   move:    word 0 = dx & 0x7FFF, word 1 = dy & 0x7FFF (15-bit two's
//            complement each; word 1 bit 15 clear)
//   command: word 1 bit 15 set, bits 8-12 group, bit 13 flag A, bit 14 flag B,
//            bits 0-7 code; word 0 = (second byte << 8) | parameter, or a
//            16-bit value for group 16

#include <cstdint>

#include "platform/core/Types.h"

// Command groups.
enum StichDatenGruppe : int {
    kGruppeFunktion = 1,     // machine functions
    kGruppeStichlaenge = 2,  // stitch-length functions
    kGruppeWert16 = 16,      // 16-bit functions (text function, repeat)
    kGruppeKopf = 31,        // markers of the leading machine header
};

// Machine-function codes of group 1 that the records name.
enum StichFunktion : int {
    kFunktionStop = 1,
    kFunktionNadelstatus = 2,
    kFunktionNadelwechsel = 3,
    kFunktionBohren = 4,
    kFunktionFadenschneiden = 5,
    kFunktionEnde = 6,
};

class StichDaten {
public:
    WORD w0;
    WORD w1;

    // Leaves the record as it is, as the record arrays expect.
    StichDaten() = default;
    // Low word first.
    explicit StichDaten(DWORD value) : w0(LOWORD(value)), w1(HIWORD(value)) {}
    // A move.
    StichDaten(int dx, int dy) : w0(WORD(dx & 0x7FFF)), w1(WORD(dy & 0x7FFF)) {}

    // Group 1 with flags A and B.
    void SetFunktion(int code, int parameter = 0, int zweitesByte = 0);
    // Group 1 with flags (bit 0 flag A, bit 1 flag B).
    void SetFunktionMitFlags(int flags, int code, int parameter = 0, int zweitesByte = 0);
    void SetNadelstatus(int status, int zweitesByte = 0);
    void SetNadelwechsel(int nadel, int zweitesByte = 0);
    void SetEnde();
    void SetFunktion2(int code, int parameter = 0, int zweitesByte = 0);
    void SetFunktion16(int code, int wert);

    bool IsStich() const { return (w1 & 0x8000) == 0; }
    int GetGruppe() const { return IsStich() ? 0 : (w1 >> 8) & 0x1F; }
    // The code byte of a group-1 command without bit 6; else 0.
    int GetFunktion() const { return GetGruppe() == kGruppeFunktion ? (w1 & 0xBF) : 0; }
    int GetFunktion2() const { return GetGruppe() == kGruppeStichlaenge ? (w1 & 0xFF) : 0; }
    int GetFunktion16() const { return GetGruppe() == kGruppeWert16 ? (w1 & 0xFF) : 0; }
    bool IsNadelwechsel() const { return GetFunktion() == kFunktionNadelwechsel; }
    // A header marker of group 31 with code 0 or 1.
    bool IsKopfEnde() const { return GetGruppe() == kGruppeKopf && (w1 & 0xFF) <= 1; }
    bool HasFlag13() const { return !IsStich() && (w1 & 0x2000) != 0; }
    bool HasFlag14() const { return !IsStich() && (w1 & 0x4000) != 0; }
    int GetParameter() const { return w0 & 0xFF; }
    int GetZweitesByte() const { return (w0 >> 8) & 0xFF; }
    int16_t GetWert() const { return int16_t(w0); }
    DWORD GetDWord() const { return MAKELONG(w0, w1); }

    bool operator==(const StichDaten& o) const { return w0 == o.w0 && w1 == o.w1; }

    // Record makers of the stitch-data conversion.
    void SetStop(int a, int b) { SetFunktion(kFunktionStop, a, b); }
    void SetFadenschneiden() { SetFunktion(kFunktionFadenschneiden); }
    void SetBohren(int a, int b) { SetFunktion(kFunktionBohren, a, b); }
    DWORD GetValue() const { return GetDWord(); }
};

static_assert(sizeof(StichDaten) == 4);

// The move of a record, each value sign-extended from its 15 bits.
class StichVektor {
public:
    int16_t dx = 0;
    int16_t dy = 0;

    StichVektor() = default;
    explicit StichVektor(const StichDaten& record);
};
