// The defaults of new sets, per element kind and program-wide.

#include <gtest/gtest.h>

#include "ParaSatzFelder.h"
#include "ParameterUmgebung.h"
#include "parameters/ParaSatz.h"
#include "parameters/VerzahnungDefaults.h"

using parameter_test::AlleFelder;

namespace {

class ParaSatzDefaults : public ParameterUmgebung {};

TEST_F(ParaSatzDefaults, NewSetHasTheDefaultsEveryParameterDefined) {
    const CParaSatz set;
    // Going through the shared field list means that a row added there is checked here too.
    for (const auto& feld : AlleFelder()) {
        EXPECT_TRUE(feld.definiert(set)) << feld.name;
    }
    EXPECT_EQ(set.m_StichGruppe.Get(), "Standard");
    EXPECT_EQ(set.m_StichName.Get(), "None");
    // The general default, which differs from the 400 that SetDefaults stores for kinds 1 and 2;
    // RunMax likewise starts at 30 and not at 20.
    EXPECT_EQ(set.m_Stichdichte.Get(), 500);
    EXPECT_EQ(set.m_Rhythmus.Get(), 3);  // not mirrored
    EXPECT_EQ(set.m_SchabloneFlags.Get(), 0);
    EXPECT_EQ(set.m_MakroFlags.Get(), 0);
    // Bit 0x80 clear: a running macro counts as used once it has a name.
    EXPECT_EQ(set.m_RunMakroFlags.Get(), 16);
    EXPECT_EQ(set.m_RunMax.Get(), 30);
    EXPECT_EQ(set.GetUnterlegerArt(), 0);
    // The interlocking values of a new set can come from the profile, so these numbers hold only
    // while nothing else has been stored there.
    EXPECT_EQ(set.m_FVReihe.Get(), "1.0, 0.3, 0.7, 0.5, 0.0, 0.8, 0.4");
    EXPECT_EQ(set.m_FVMindestDiffGraben.Get(), 5.0);
    EXPECT_EQ(set.m_FVMindestRandAbstand.Get(), 2.0);
    EXPECT_EQ(set.m_Stichwinkel.Get(), 120);
    EXPECT_EQ(set.m_BreiteProzent.Get(), 100);
    for (const bool flag : set.m_Uebernahme) {
        EXPECT_FALSE(flag);
    }
    const EditAuswahl& auswahl = set.m_EditAuswahl;
    EXPECT_EQ(
        auswahl.m_PunktIndex + auswahl.m_Loch + auswahl.m_Schnitt + auswahl.m_Verzahnungslinie, 0);
}

TEST_F(ParaSatzDefaults, SetBuiltUndefinedCarriesNothingUntilAValueIsStored) {
    CParaSatz set(FALSE);
    for (const auto& feld : AlleFelder()) {
        EXPECT_FALSE(feld.definiert(set)) << feld.name;
    }
    // This field is not in AlleFelder, so it needs its own check, and it is the exception: it is
    // defined even in a set built undefined.
    EXPECT_TRUE(set.m_SwingShiftAnzahl.IsDefined());
    for (const bool flag : set.m_Uebernahme) {
        EXPECT_FALSE(flag);
    }
    set.SetBreite(70);
    for (const auto& feld : AlleFelder()) {
        // Storing one value must define that field and no other, so the expected flag is true for
        // the row named Breite and false for the rest.
        EXPECT_EQ(feld.definiert(set), feld.name == "Breite") << feld.name;
    }
}

// The default constructor leaves all apply flags false, as checked above, so it is not
// interchangeable with passing TRUE, although both give defined parameters.
TEST_F(ParaSatzDefaults, SetBuiltDefinedSetsTheApplyFlagsButThreeAndTheOptions) {
    const CParaSatz set(TRUE);
    for (int flag = 0; flag < CParaSatz::kUebernahmeAnzahl; ++flag) {
        // The first three are the apply flags left out; the last two are the options that share
        // the same array.
        const bool ausgenommen =
            flag == CParaSatz::UebInselOhneEinstich || flag == CParaSatz::UebBohnenstich ||
            flag == CParaSatz::UebBohnenstichBreite || flag == CParaSatz::SonderlageSeiteZeigen ||
            flag == CParaSatz::AlleSonderlagen;
        EXPECT_EQ(set.m_Uebernahme[size_t(flag)], !ausgenommen) << flag;
    }
}

// One row: a field and its value after SetDefaults with kind 0, 1 and 2; -1
// where that kind leaves the field alone (the row then also checks that).
struct KindDefault {
    const char* name;
    // Fields of different types are widened to int64_t so that one table can hold them all.
    std::function<int64_t(const CParaSatz&)> wert;
    // Expected values for kinds 0, 1 and 2 in this order. As -1 means untouched, a negative
    // default could not be written in this table.
    int64_t running, flaeche, segment;
};

TEST_F(ParaSatzDefaults, PerKindDefaults) {
    // The underlay kinds are compared as one combined mask, not field by field.
    const auto ul = [](const CParaSatz& s) { return int64_t(s.GetUnterlegerArt()); };
    const std::vector<KindDefault> rows = {
        {"Stichdichte", [](auto& s) { return s.m_Stichdichte.Get(); }, -1, 400, 400},
        {"Verschub", [](auto& s) { return s.m_Verschub.Get(); }, -1, 50, 50},
        {"Breite", [](auto& s) { return s.m_Breite.Get(); }, -1, 20, 20},
        {"Teilung", [](auto& s) { return s.m_Teilung.Get(); }, -1, 3, 0},
        {"Rhythmus", [](auto& s) { return s.m_Rhythmus.Get(); }, -1, 4, 4},
        {"RandArt", [](auto& s) { return s.m_RandArt.Get(); }, -1, 4, 0},
        {"underlay mask", ul, -1, 0x02, 0x30},
        {"RunMax", [](auto& s) { return s.m_RunMax.Get(); }, -1, 20, 20},
        {"ULFlaecheEckenSonder", [](auto& s) { return s.m_ULFlaecheEckenSonder.Get(); }, -1, 100,
         100},
        {"FVStichUeberlapp", [](auto& s) { return int64_t(s.m_FVStichUeberlapp.Get()); }, -1, 15,
         -1},
        {"RunLaenge", [](auto& s) { return s.m_RunLaenge.Get(); }, 30, -1, -1},
        {"RunVerkuerzung", [](auto& s) { return s.m_RunVerkuerzung.Get(); }, 50, -1, -1},
        {"QuerstichWinkel", [](auto& s) { return s.m_QuerstichWinkel.Get(); }, 90, -1, -1},
        {"RunMakroFlags", [](auto& s) { return s.m_RunMakroFlags.Get(); }, 16, -1, -1},
        {"OhneRest", [](auto& s) { return s.m_OhneRest.Get(); }, 1, -1, -1},
        {"Zugausgleich", [](auto& s) { return s.m_Zugausgleich.Get(); }, 5, -1, -1},
        {"StichlageFlaeche", [](auto& s) { return s.m_StichlageFlaeche.Get(); }, -1, -1, -1},
        {"SonderlageTyp", [](auto& s) { return s.m_SonderlageTyp.Get(); }, -1, -1, -1},
    };
    // A set whose every field differs from all defaults, so that an untouched
    // field shows.
    CParaSatz fremd;
    // When a field gets a new default in the rows above, its value here must differ from that
    // default, or an untouched field and a field set to the default look the same.
    fremd.m_Stichdichte = int16_t(1);
    fremd.m_Verschub = int16_t(1);
    fremd.m_Breite = 1;
    fremd.m_Teilung = int8_t(1);
    fremd.m_Rhythmus = int16_t(1);
    fremd.m_RandArt = int8_t(1);
    // 0x80 shares no bit with 0x02 or 0x30, so a default merely added to the old mask would show,
    // for example as 0x82.
    fremd.SetUnterlegerArt(0x80);
    fremd.m_RunMax = uint16_t(1);
    fremd.m_ULFlaecheEckenSonder = uint8_t(1);
    fremd.m_FVStichUeberlapp = 1.0;
    fremd.m_RunLaenge = uint16_t(1);
    fremd.m_RunVerkuerzung = int16_t(1);
    fremd.m_QuerstichWinkel = uint16_t(1);
    fremd.m_RunMakroFlags = uint8_t(1);
    fremd.m_OhneRest = false;
    fremd.m_Zugausgleich = int16_t(1);
    fremd.m_StichlageFlaeche = int16_t(1);
    fremd.m_SonderlageTyp = int16_t(7);
    for (const int kind : {0, 1, 2}) {
        // Each kind starts from a fresh copy; otherwise values stored for one kind would pass for
        // untouched ones in the next.
        CParaSatz set(fremd);
        set.SetDefaults(kind);
        for (const KindDefault& row : rows) {
            const int64_t soll = kind == 0 ? row.running : kind == 1 ? row.flaeche : row.segment;
            // For Breite, kind 0 has -1 and so expects the 1 from fremd, while kind 1 expects 20.
            EXPECT_EQ(row.wert(set), soll < 0 ? row.wert(fremd) : soll)
                << row.name << " kind " << kind;
        }
    }
}

TEST_F(ParaSatzDefaults, KindsOutsideZeroToTwoChangeNothing) {
    CParaSatz set;
    set.m_Stichdichte = int16_t(123);
    // An unusual value together with a cleared flag shows whether SetDefaults touches either of
    // them. The flag is checked by itself below, so the test does not depend on operator== looking
    // at it.
    set.m_Stichdichte.SetDefined(false);
    for (const int kind : {3, -1, 99}) {
        CParaSatz kopie(set);
        kopie.SetDefaults(kind);
        EXPECT_TRUE(kopie == set) << kind;
        EXPECT_FALSE(kopie.m_Stichdichte.IsDefined());
    }
}

TEST_F(ParaSatzDefaults, ElementKindOfInputCommands) {
    const struct {
        // 0 and 12345 are expected to give kind 2 as well, so a result of 2 does not by itself
        // single out particular commands.
        UINT command;
        int kind;
    } rows[] = {{32801, 1}, {33077, 1}, {32826, 0}, {32798, 2}, {32820, 2}, {0, 2}, {12345, 2}};
    for (const auto& row : rows) {
        EXPECT_EQ(GetElementArtFromCommand(row.command), row.kind) << row.command;
    }
}

TEST_F(ParaSatzDefaults, InterlockingDefaultsComeFromTheProfileAndAreCached) {
    ASSERT_TRUE(WriteProfileString("Verzahnung", "FVReihe", "0.5, 0.5"));
    // The profile holds hundredths as an integer, so 250 is read as 2.5. The expectations below
    // need a cache that is still unfilled when the test starts, since a value cached earlier would
    // hide these entries.
    ASSERT_TRUE(WriteProfileInt("Verzahnung", "FVMinDiff", 250));
    EXPECT_EQ(GetFVReiheDefault(), "0.5, 0.5");
    EXPECT_DOUBLE_EQ(GetFVMinDiffDefault(), 2.5);
    // No profile entry is written for this one, so the built-in 2.0 comes back.
    EXPECT_DOUBLE_EQ(GetFVMinRandAbstDefault(), 2.0);
    // Cached: a later profile change is not seen.
    ASSERT_TRUE(WriteProfileString("Verzahnung", "FVReihe", "1.0"));
    ASSERT_TRUE(WriteProfileInt("Verzahnung", "FVMinDiff", 100));
    EXPECT_EQ(GetFVReiheDefault(), "0.5, 0.5");
    EXPECT_DOUBLE_EQ(GetFVMinDiffDefault(), 2.5);
}

TEST_F(ParaSatzDefaults, EmptyInterlockingValuesAreReadAgainOnEveryCall) {
    ASSERT_TRUE(WriteProfileString("Verzahnung", "FVReihe", ""));
    // A stored 0 does not settle in the cache, so the 300 written later is seen and read as 3.0.
    ASSERT_TRUE(WriteProfileInt("Verzahnung", "FVMinDiff", 0));
    EXPECT_EQ(GetFVReiheDefault(), "");
    EXPECT_EQ(GetFVMinDiffDefault(), 0.0);
    ASSERT_TRUE(WriteProfileString("Verzahnung", "FVReihe", "0.2"));
    ASSERT_TRUE(WriteProfileInt("Verzahnung", "FVMinDiff", 300));
    EXPECT_EQ(GetFVReiheDefault(), "0.2");
    EXPECT_DOUBLE_EQ(GetFVMinDiffDefault(), 3.0);
}

TEST_F(ParaSatzDefaults, SetVerzahnungWritesTheProfileAndNewSetsStartWithIt) {
    CParaSatz set;
    set.SetVerzahnung(false, 1.0, 2.0, true, 3.0, true, false, "0.1, 0.9", 0.125, 4.0);
    // 0.125 * 100 = 12.5 rounds away from zero.
    EXPECT_EQ(GetProfileString("Verzahnung", "FVReihe", ""), "0.1, 0.9");
    // The profile keeps the difference as a whole number of hundredths, hence 13 and not 12.
    EXPECT_EQ(GetProfileInt("Verzahnung", "FVMinDiff", 0), 13u);
    const CParaSatz neu;
    EXPECT_EQ(neu.m_FVReihe.Get(), "0.1, 0.9");
    // The new set gets the exact 0.125, not the 0.13 that the rounded profile entry would give, so
    // within the running program the value does not pass through the profile.
    EXPECT_EQ(neu.m_FVMindestDiffGraben.Get(), 0.125);
    EXPECT_TRUE(neu.m_FVMethodeStarkeVerzahnung.Get());  // not taken over
}

}  // namespace
