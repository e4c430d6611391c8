// The construction colour schemes and pen widths of a complex fill.

#include <gtest/gtest.h>

#include "../OutlineObjectTestHilfen.h"
#include "model/ObjektFarben.h"
#include "model/outline/zeichnen/ZeichenFarben.h"

using namespace zeichenfarben;

namespace {

// WaehleFarben turns the drawing flags, an override colour and a number into colours per role,
// active and inactive, plus two pen widths. An override beats every scheme; without one, grey
// beats the table, and with neither flag the hole colours come from the number. The tests fill the
// colour table with distinct reds, so a colour read back tells which entry it came from.
class Farbschema : public outline_test::OutlineUmgebung {};

TEST_F(Farbschema, SchemesByFlagsAndTheSwapBit) {
    // Entry i gets red i + 1: RGB(5, 0, 0) is entry 4, RGB(9, 0, 0) is entry 8.
    for (unsigned i = 0; i < 14; ++i) {
        SetObjektFarbe(RGB(1 + i, 0, 0), i);
    }
    constexpr DWORD kGrau = DarstellungsFlag::Bearbeitungsfarben;
    constexpr DWORD kTabelle = DarstellungsFlag::Tabellenfarben;
    constexpr DWORD kTausch = DarstellungsFlag::FarbenGetauscht;
    // The number passed below is 7: inactive uses that palette index itself, active the one 100
    // higher.
    const COLORREF nadelAktiv = PALETTEINDEX(107);
    const COLORREF nadelInaktiv = PALETTEINDEX(7);
    struct Fall {
        const char* name;
        DWORD flags;
        COLORREF lochAktiv;
        COLORREF lochInaktiv;
    } faelle[] = {
        {"grey", kGrau, kHellgrau, kSchwarz},
        {"grey swapped", kGrau | kTausch, kSchwarz, kHellgrau},
        {"grey before the table", kGrau | kTabelle, kHellgrau, kSchwarz},
        {"table", kTabelle, RGB(5, 0, 0), RGB(6, 0, 0)},
        {"table is not swapped", kTabelle | kTausch, RGB(5, 0, 0), RGB(6, 0, 0)},
        {"needle", 0, nadelAktiv, nadelInaktiv},
        {"needle swapped", kTausch, nadelInaktiv, nadelAktiv},
    };
    for (const Fall& f : faelle) {
        const Farben farben = WaehleFarben(f.flags, kKeineFarbe, 7);
        EXPECT_EQ(farben.aktiv[kRolleLoch], f.lochAktiv) << f.name;
        EXPECT_EQ(farben.inaktiv[kRolleLoch], f.lochInaktiv) << f.name;
        // The lines keep their table colours in every scheme.
        EXPECT_EQ(farben.aktiv[kRolleLagen], RGB(9, 0, 0)) << f.name;
        EXPECT_EQ(farben.inaktiv[kRolleSchnitte], RGB(14, 0, 0)) << f.name;
        EXPECT_EQ(farben.pinsel, kWeiss) << f.name;
        EXPECT_EQ(farben.ecke, kRot) << f.name;
    }
    // The table flag is set too, yet the override wins, even over the brush and corner colours
    // that stayed white and red in all the cases above.
    const Farben ueber = WaehleFarben(kTabelle, RGB(1, 2, 3), 7);
    for (int r = 0; r < kRollenAnzahl; ++r) {
        EXPECT_EQ(ueber.aktiv[r], RGB(1, 2, 3)) << r;
        EXPECT_EQ(ueber.inaktiv[r], RGB(1, 2, 3)) << r;
    }
    EXPECT_EQ(ueber.pinsel, RGB(1, 2, 3));
    EXPECT_EQ(ueber.markenStift, RGB(1, 2, 3));
    EXPECT_EQ(ueber.ecke, RGB(1, 2, 3));
}

TEST_F(Farbschema, PenWidths) {
    struct Fall {
        DWORD flags;
        int aktiv;
        int inaktiv;
    } faelle[] = {{0, 0, 0}, {kBreitAlle, 2, 2}, {kBreitAktiv, 2, 0}, {kBreitAlle | kBreitAktiv, 2, 0}};
    // kBreitAktiv decides when both flags are set: the inactive pen then stays at 0, although
    // kBreitAlle alone would widen it to 2.
    for (const Fall& f : faelle) {
        const Farben farben = WaehleFarben(f.flags, kKeineFarbe, 1);
        EXPECT_EQ(farben.breiteAktiv, f.aktiv) << std::hex << f.flags;
        EXPECT_EQ(farben.breiteInaktiv, f.inaktiv) << std::hex << f.flags;
    }
}

}  // namespace
