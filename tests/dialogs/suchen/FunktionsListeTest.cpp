// The machine-function list shared by the search (197), block limit (807)
// and markings (808) dialogs: which items each shows for a standard design
// of head kind 0, 1 or 2 and for a Schiffli design, in their order.

#include <gtest/gtest.h>

#include "dialogs/suchen/FunktionsListe.h"

#include <vector>

namespace {

using Werte = std::vector<DWORD>;

// The first value marks a Schiffli design. The other two together give the head kind: both 0 for
// kind 0, only the first of them set for kind 1, both set for kind 2.
constexpr MaschinenTyp kKopfart0{0, 0, 0};
constexpr MaschinenTyp kKopfart1{0, 1, 0};
constexpr MaschinenTyp kKopfart2{0, 1, 1};
constexpr MaschinenTyp kSchiffli{1, 0, 0};

// Not sorted by value: 0x20000000 stands between 0x20 and 0x100. The vectors are compared element
// by element, so this order is part of what is tested.
const Werte kStandardAnfang = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x20000000, 0x100, 0x200};
// Kept apart from the common start because head kind 2 puts 0x40000000 between the two.
const Werte kLaser = {0x400, 0x800, 0x1000};
const Werte kSchiffliFunktionen = {0x10000000, 0x200000,  0x10000,  0x20000,  0x40000,
                                   0x80000,    0x100000,  0x400000, 0x800000, 0x1000000,
                                   0x2000000,  0x4000000, 0x8000000};

Werte Folge(std::initializer_list<Werte> teile) {
    Werte alle;
    for (const Werte& teil : teile) {
        alle.insert(alle.end(), teil.begin(), teil.end());
    }
    return alle;
}

// Works on its own copy and keeps the order of what remains. Taking 0x8 and 0x8000 from the 14
// values of head kind 0 leaves the 12 that 807 shows.
Werte Ohne(Werte werte, std::initializer_list<DWORD> weg) {
    for (DWORD w : weg) {
        std::erase(werte, w);
    }
    return werte;
}

// Reduces the entries to their values in the order delivered, so a changed item text does not
// affect these tests.
Werte Werte_(FunktionsListeArt art, const MaschinenTyp& typ) {
    Werte werte;
    for (const FunktionsEintrag& e : FunktionsEintraege(art, typ)) {
        werte.push_back(e.wert);
    }
    return werte;
}

struct Fall {
    const char* name;
    FunktionsListeArt art;
    MaschinenTyp typ;
    Werte erwartet;
};

TEST(FunktionsListeTest, EachDialogShowsTheItemsOfItsDesignInTheTablesOrder) {
    const Werte kopfart0 = Folge({kStandardAnfang, kLaser, {0x40, 0x8000}});
    const Werte kopfart1 = Folge({kStandardAnfang, kLaser, {0x80, 0x8000}});
    const Werte kopfart2 = Folge({kStandardAnfang, {0x40000000}, kLaser, {0x80, 0x40, 0x8000}});
    const Werte schiffli = Folge({{0x1, 0x4, 0x8, 0x10, 0x20}, kSchiffliFunktionen, {0x8000}});
    const Fall faelle[] = {
        {"197 head kind 0: slow speed, no moss", FunktionsListeArt::Suchen, kKopfart0, kopfart0},
        {"197 head kind 1: moss, no slow speed", FunktionsListeArt::Suchen, kKopfart1, kopfart1},
        {"197 head kind 2: head kind, moss and slow speed", FunktionsListeArt::Suchen, kKopfart2,
         kopfart2},
        {"197 Schiffli", FunktionsListeArt::Suchen, kSchiffli, schiffli},
        {"807 head kind 0", FunktionsListeArt::Blockgrenze, kKopfart0,
         Ohne(kopfart0, {0x8, 0x8000})},
        {"807 head kind 1", FunktionsListeArt::Blockgrenze, kKopfart1,
         Ohne(kopfart1, {0x8, 0x8000})},
        {"807 head kind 2", FunktionsListeArt::Blockgrenze, kKopfart2,
         Ohne(kopfart2, {0x8, 0x8000})},
        {"807 Schiffli", FunktionsListeArt::Blockgrenze, kSchiffli, Ohne(schiffli, {0x8, 0x8000})},
        {"808 head kind 0", FunktionsListeArt::Markierungen, kKopfart0,
         Folge({{0x2000}, Ohne(kopfart0, {0x8000})})},
        {"808 head kind 1", FunktionsListeArt::Markierungen, kKopfart1,
         Folge({{0x2000}, Ohne(kopfart1, {0x8000})})},
        {"808 head kind 2", FunktionsListeArt::Markierungen, kKopfart2,
         Folge({{0x2000}, Ohne(kopfart2, {0x8000})})},
        {"808 Schiffli", FunktionsListeArt::Markierungen, kSchiffli,
         Folge({{0x2000}, Ohne(schiffli, {0x8000})})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Werte_(f.art, f.typ), f.erwartet);
    }
}

TEST(FunktionsListeTest, EveryItemIsOneBitAndNoBitTwice) {
    // Head kind 1 needs no pass of its own, as its expected values all occur in the list of head
    // kind 2. The markings list is used because it alone has 0x2000.
    for (const MaschinenTyp& typ : {kKopfart0, kKopfart2, kSchiffli}) {
        // Starts again for each design, since the same bit may well appear in the lists of several
        // designs.
        DWORD alle = 0;
        for (const FunktionsEintrag& e : FunktionsEintraege(FunktionsListeArt::Markierungen, typ)) {
            // Clears the lowest set bit, which leaves 0 for a single bit: 0x2000 & 0x1FFF is 0,
            // while 0x3 & 0x2 would leave 0x2.
            EXPECT_EQ(e.wert & (e.wert - 1), 0u) << e.wert;
            // A selection is handed over as one mask, so two entries sharing a bit could not be
            // told apart in it.
            EXPECT_EQ(alle & e.wert, 0u) << e.wert;
            alle |= e.wert;
        }
    }
}

}  // namespace
