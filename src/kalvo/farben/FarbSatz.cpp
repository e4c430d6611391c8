/*
 * Keeps the colour entries in memory and converts them to and from the raw header bytes. AusKopf
 * and InKopf walk the blocks in the same order, so writing back what was read gives the same
 * bytes; nArt is not among them and stays as it was. Nadel hides how the needles are split over
 * the blocks A and B, and ErgaenzeBloeckeB uses it to fill the blocks B of one collection from its
 * blocks A.
 */
#include "kalvo/farben/FarbSatz.h"

void FarbEintrag::Lies(const BYTE* p) {
    wNummer = WORD(p[0] | p[1] << 8);
    cTabelle = char(p[2]);
    r = p[3];
    g = p[4];
    b = p[5];
}

void FarbEintrag::Schreibe(BYTE* p) const {
    p[0] = BYTE(wNummer);
    p[1] = BYTE(wNummer >> 8);
    p[2] = BYTE(cTabelle);
    p[3] = r;
    p[4] = g;
    p[5] = b;
}

CFarbSatz::CFarbSatz() : nArt(FARBART_DRUCKER), aFarben{}, aFarbenEx{}, wKollektionen(1) {}

// Needles up to 19 sit in block A at their own number. Block B starts with two sequin entries, so
// needle 20 is at index 2 there and needle 99 at 81.
FarbEintrag& CFarbSatz::Nadel(int kollektion, int nadel) {
    return nadel < kBlockA - 2 ? aFarben[size_t(kollektion)][size_t(nadel)]
                               : aFarbenEx[size_t(kollektion)][size_t(nadel - 18)];
}

const FarbEintrag& CFarbSatz::Nadel(int kollektion, int nadel) const {
    return const_cast<CFarbSatz*>(this)->Nadel(kollektion, nadel);
}

void CFarbSatz::AusKopf(const BYTE* kopfFarbe, const BYTE* kopfFarbeEx) {
    wKollektionen = WORD(kopfFarbe[0] | kopfFarbe[1] << 8);
    const BYTE* a = kopfFarbe + 2;
    for (auto& block : aFarben) {
        for (FarbEintrag& e : block) {
            e.Lies(a);
            a += FarbEintrag::kGroesse;
        }
    }
    const BYTE* b = kopfFarbeEx;
    for (auto& block : aFarbenEx) {
        for (FarbEintrag& e : block) {
            e.Lies(b);
            b += FarbEintrag::kGroesse;
        }
    }
}

void CFarbSatz::InKopf(BYTE* kopfFarbe, BYTE* kopfFarbeEx) const {
    kopfFarbe[0] = BYTE(wKollektionen);
    kopfFarbe[1] = BYTE(wKollektionen >> 8);
    BYTE* a = kopfFarbe + 2;
    for (const auto& block : aFarben) {
        for (const FarbEintrag& e : block) {
            e.Schreibe(a);
            a += FarbEintrag::kGroesse;
        }
    }
    BYTE* b = kopfFarbeEx;
    for (const auto& block : aFarbenEx) {
        for (const FarbEintrag& e : block) {
            e.Schreibe(b);
            b += FarbEintrag::kGroesse;
        }
    }
}

void CFarbSatz::ErgaenzeBloeckeB(int kollektion) {
    // The 80 needles take 1 to 19 in turn: 20 gets needle 1, 38 gets 19, 39 starts again with 1
    // and 99 ends on needle 4.
    for (int i = 0; i < kNadeln - 19; ++i) {
        Nadel(kollektion, 20 + i) = Nadel(kollektion, i % 19 + 1);
    }
    aFarbenEx[size_t(kollektion)][kRb] = aFarben[size_t(kollektion)][kRa];
    aFarbenEx[size_t(kollektion)][kLb] = aFarben[size_t(kollektion)][kLa];
}

void CFarbSatz::KopiereErsteKollektion() {
    for (int c = 1; c < kKollektionen; ++c) {
        aFarben[size_t(c)] = aFarben[0];
        aFarbenEx[size_t(c)] = aFarbenEx[0];
    }
}
