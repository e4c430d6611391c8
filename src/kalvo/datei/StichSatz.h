#pragma once
// One 4-byte stitch or command record of a design's stitch section, as the
// library decodes it: two little-endian words; bit 15 of word 1 marks a
// command.

#include <cstdint>

struct StichSatz {
    uint16_t w0 = 0;
    uint16_t w1 = 0;

    // Group-1 command codes are compared with bit 6 masked off.
    static constexpr int kCodeMaske = 0xBF;
    static constexpr int kStopp = 1;
    static constexpr int kNadelStatus = 2;
    static constexpr int kNadelWechsel = 3;
    static constexpr int kBohren = 4;
    static constexpr int kSchnitt = 5;
    static constexpr int kEnde = 6;

    bool IsBefehl() const { return (w1 & 0x8000) != 0; }
    bool IsStich() const { return !IsBefehl(); }
    // 15-bit two's-complement movement (bit 14 the sign).
    int Dx() const { return Erweitere(w0); }
    int Dy() const { return Erweitere(w1); }
    int Gruppe() const { return (w1 >> 8) & 0x1F; }
    bool FlagA() const { return (w1 & 0x2000) != 0; }
    bool FlagB() const { return (w1 & 0x4000) != 0; }
    int Code() const { return w1 & 0xFF; }
    int Parameter() const { return w0 & 0xFF; }
    int Parameter16() const { return w0; }
    bool IsGruppe1(int code) const {
        return IsBefehl() && Gruppe() == 1 && (Code() & kCodeMaske) == code;
    }
    bool IsEnde() const { return IsGruppe1(kEnde); }
    // Word 1 = 0xFF00 or 0xFF01: the machine-settings header ends here.
    bool IsKopfEnde() const { return w1 == 0xFF00 || w1 == 0xFF01; }
    uint32_t Roh() const { return uint32_t(w0) | uint32_t(w1) << 16; }

    static StichSatz Bewegung(int dx, int dy) {
        return StichSatz{uint16_t(dx & 0x7FFF), uint16_t(dy & 0x7FFF)};
    }

private:
    static int Erweitere(uint16_t wort) {
        const int wert = wort & 0x7FFF;
        return (wert & 0x4000) != 0 ? wert - 0x8000 : wert;
    }
};

// The largest movement one record carries per axis.
inline constexpr int kMaxSatzBewegung = 16383;

// Hands the movement (dx, dy) to `ausgabe` as records of at most
// kMaxSatzBewegung per axis, the long axis in full steps and the other in
// proportion, as the design file's own moves are split; a zero movement is
// one zero record.
template <class Ausgabe>
void TeileBewegung(int64_t dx, int64_t dy, Ausgabe&& ausgabe) {
    const auto betrag = [](int64_t v) { return v < 0 ? -v : v; };
    while (betrag(dx) > kMaxSatzBewegung || betrag(dy) > kMaxSatzBewegung) {
        const int64_t lang = betrag(dx) > betrag(dy) ? betrag(dx) : betrag(dy);
        const int64_t sx = dx * kMaxSatzBewegung / lang;
        const int64_t sy = dy * kMaxSatzBewegung / lang;
        ausgabe(StichSatz::Bewegung(int(sx), int(sy)));
        dx -= sx;
        dy -= sy;
    }
    ausgabe(StichSatz::Bewegung(int(dx), int(dy)));
}
