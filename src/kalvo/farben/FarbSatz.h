#pragma once
// A colour set: up to 16 colour collections ("Musterkollektionen",
// alternative colourings of one design), each a background, 99 needle
// colours and four sequin colours, in the two blocks in which a design's
// header stores them (KopfFarbe: mask and blocks A, KopfFarbeEx: blocks B).
// The kind chooses the file the set is loaded from and saved to.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Types.h"

// One colour with the colour table it was taken from: 6 bytes, little-endian
// (number u16, table letter, red, green, blue).
struct FarbEintrag {
    static constexpr int kGroesse = 6;

    WORD wNummer = 0;     // number in its colour table, 0 for no table
    char cTabelle = '@';  // first letter of the table, "@" for a colour of its own
    BYTE r = 127;
    BYTE g = 127;
    BYTE b = 127;

    COLORREF Farbe() const { return COLORREF(r) | COLORREF(g) << 8 | COLORREF(b) << 16; }
    void Lies(const BYTE* p);
    void Schreibe(BYTE* p) const;
    bool operator==(const FarbEintrag&) const = default;
};

enum FarbArt : int {
    FARBART_DRUCKER = 0,       // printer standard colours, 16 collections
    FARBART_STANDARD = 1,      // standard colours
    FARBART_DARSTELLUNG = 2,   // display colours ("Darstellungsfarben")
    FARBART_NADELTABELLE = 3,  // needle-colour table file (".nft")
};

class CFarbSatz {
public:
    static constexpr int kKollektionen = 16;
    static constexpr int kBlockA = 22;  // background, needles 1..19, "Ra", "La"
    static constexpr int kBlockB = 82;  // "Rb", "Lb", needles 20..99
    static constexpr int kNadeln = 99;
    static constexpr int kKopfFarbeGroesse = 2 + kKollektionen * kBlockA * FarbEintrag::kGroesse;
    static constexpr int kKopfFarbeExGroesse = kKollektionen * kBlockB * FarbEintrag::kGroesse;
    // Block positions of the sequin colours.
    static constexpr int kRa = 20;
    static constexpr int kLa = 21;
    static constexpr int kRb = 0;
    static constexpr int kLb = 1;

    // Kind 0, mask 1, every entry grey 127 of no table.
    CFarbSatz();

    // Needle 1..99 of collection 0..15.
    FarbEintrag& Nadel(int kollektion, int nadel);
    const FarbEintrag& Nadel(int kollektion, int nadel) const;

    // The raw blocks (2114 and 7872 bytes).
    void AusKopf(const BYTE* kopfFarbe, const BYTE* kopfFarbeEx);
    void InKopf(BYTE* kopfFarbe, BYTE* kopfFarbeEx) const;

    // Loads by kind (path only for needle tables): 0 nothing loaded and the
    // set unchanged, otherwise the highest needle found (99 from default data).
    int Laden(const char* pfad);
    // Saves by kind (count and path only for needle tables): 1, or 0 for a
    // needle table without a path.
    int Speichern(int anzahl, const char* pfad) const;

    // Needles 20..99 repeat needles 1..19, "Rb" and "Lb" repeat "Ra" and
    // "La": the blocks B of sets from data that has no blocks B.
    void ErgaenzeBloeckeB(int kollektion);
    // Collection 1 into collections 2..16.
    void KopiereErsteKollektion();

    int nArt;
    std::array<std::array<FarbEintrag, kBlockA>, kKollektionen> aFarben;
    std::array<std::array<FarbEintrag, kBlockB>, kKollektionen> aFarbenEx;
    WORD wKollektionen;

private:
    int LadeDrucker();
    int LadeNadelDatei(const char* datei);
    int LadeVorgabeProzente();
    void SpeichereDrucker() const;
    void SpeichereKombiniert(const char* datei) const;
    void SpeichereNadelTabelle(const char* datei, int anzahl) const;
};

// The binary printer default "sta_colo.bin" from its bytes: false, the set
// unchanged, for fewer than the mask and the 16 blocks A; short blocks B
// are completed from the blocks A.
bool LiesStaColo(const BYTE* daten, size_t groesse, CFarbSatz& satz);
