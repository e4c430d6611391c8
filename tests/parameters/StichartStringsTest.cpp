// The parameter strings of stored stitch types: golden texts, the reader's
// clamps and defaults, and build-then-parse round trips per kind.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "parameters/ParaSatz.h"

namespace {

using Strings = CParaSatz::StichartStrings;

Strings Nur(const char* para, const char* para2 = "") {
    Strings strings;
    strings[0] = para;
    strings[1] = para2;
    return strings;
}

CParaSatz Geladen(int kind, const Strings& strings) {
    CParaSatz set;
    set.ParseStichartStrings(kind, strings);
    return set;
}

}  // namespace

TEST(StichartStrings, DefaultTextsParseAndBuildBackInTheWritersForm) {
    // The area default of kind 1, read and written again: the reserved
    // values become 0, single blanks, the empty name after the last blank.
    const CParaSatz flaeche = Geladen(1, Nur(CParaSatz::GetDefaultPara(1)));
    EXPECT_EQ(flaeche.m_Stichdichte, 500);
    EXPECT_EQ(flaeche.m_RunMax, 30);
    EXPECT_EQ(flaeche.m_RunMin, 10);
    EXPECT_EQ(flaeche.m_ULFlaecheWinkel, 45);  // the empty Para2 resets the underlay
    EXPECT_EQ(flaeche.m_UnterlegerDichte, 2000);
    const Strings built = flaeche.BuildStichartStrings(1);
    EXPECT_EQ(built[0], "0 0 500 100 0 20 40 50 40 3 90 0 0 0 100 0 5 30 10 ");

    // Kind 7: Teilung 3, RandArt 4, the flag word's bits 8 to 13 dropped.
    const CParaSatz rahmen = Geladen(7, Nur(CParaSatz::GetDefaultPara(7)));
    EXPECT_EQ(rahmen.m_Teilung, 3);
    EXPECT_EQ(rahmen.m_RandArt, 4);
    EXPECT_EQ(rahmen.m_RunAbst, 5);
    EXPECT_EQ(rahmen.m_ULFlaecheStichlaenge, 40);
    EXPECT_EQ(rahmen.m_ULFlaecheRandAbstand, 3);
    EXPECT_EQ(rahmen.m_Breite, 10);
    EXPECT_EQ(rahmen.m_StichlageWinkel, 90);
    EXPECT_EQ(rahmen.BuildStichartStrings(7)[1], "19 0 11520 2000 0 10243 10 90 100 80 0 2 100 2 1 4 0 1 1 0");

    // Kind 3 derives the running length from RunMax and RunMin.
    const CParaSatz monogramm = Geladen(3, Strings{});
    EXPECT_EQ(monogramm.m_RunLaenge, 15);
    EXPECT_EQ(monogramm.m_RunVerkuerzung, 66);

    // The line default.
    const CParaSatz linie = Geladen(0, Strings{});
    EXPECT_EQ(linie.m_RunLaenge, 40);
    EXPECT_EQ(linie.m_RunVerkuerzung, 100);
    EXPECT_EQ(linie.m_StichRepeat, 1);
    EXPECT_EQ(linie.m_LinienRepeat, 1);
    EXPECT_EQ(linie.m_RunMakroFlags, 16);
    EXPECT_EQ(linie.BuildStichartStrings(0)[0], "0 100 40 0 90 0 1 1 0 0 ");
    EXPECT_TRUE(linie.BuildStichartStrings(0)[1].IsEmpty());
}

TEST(StichartStrings, GoldenStringsOfASatinAndARunningSet) {
    CParaSatz satin = Geladen(2, Nur(CParaSatz::GetDefaultPara(2)));
    satin.m_PullRel = int16_t(20);
    satin.m_PullAbs = int16_t(3);
    satin.m_RampeNr = int16_t(2);
    satin.m_OverlapAbs = int16_t(4);
    satin.SetMakro("Welle", 120, 80, 90, 110, 7, 3);
    satin.m_RandFransenReihe = CString("1,2");
    const Strings satinText = satin.BuildStichartStrings(2);
    EXPECT_EQ(satinText[0],
              "0 0 500 100 0 20 40 50 40 3 90 0 0 0 100 0 311301 20 3 2 120 80 110 775 30 10 Welle");
    EXPECT_TRUE(satinText[2].IsEmpty());  // Para3 and Para4 belong to kind 1
    EXPECT_EQ(satinText[4], "1,2");

    CParaSatz running = Geladen(0, Strings{});
    running.m_LinienRepeat = uint16_t(3);
    for (size_t i = 0; i < 3; ++i) {
        running.m_Swing[i] = uint16_t(10 + i);
        running.m_Shift[i] = uint16_t(20 + i);
    }
    running.m_RunningMakro = CString("Zick");
    running.m_RunMakroBreite = uint16_t(50);
    running.m_RunMakroHoehe = uint16_t(60);
    running.m_RunMakroAbstand = uint16_t(70);
    running.m_RunMakroFlags = uint8_t(0);
    running.m_SonderstichAktiv = true;
    running.m_Zwischenstichanzahl = int16_t(5);
    running.m_MaxSteppstichLaenge = int16_t(30);
    const Strings runningText = running.BuildStichartStrings(0);
    EXPECT_EQ(runningText[0], "0 100 40 0 90 0 1 51 10 20 11 21 12 22 50 16444 70 Zick");
    EXPECT_EQ(runningText[1], "10 7 0 0 6 16414 10 30 120 0 5 ");
}

TEST(StichartStrings, AreaParaClampsOnReading) {
    struct Fall {
        const char* name;
        const char* para;
        int stichdichte, rhythmus, abstech, runMax, runMin, maxLaenge, teilung;
    };
    const Fall faelle[] = {
        {"plain", "0 0 500 100 2 20 40 0 40 3 90 0 0 0 100 0 5 30 10", 500, 3, 90, 30, 10, 40, 2},
        {"low density, rhythm 0, angle 5", "0 0 50 100 0 20 40 0 40 0 5 0 0 0 100 0 5 30 10", 200,
         1, 10, 30, 10, 40, 0},
        {"high density, high values", "0 0 30001 100 9 20 10 0 40 99 300 0 0 0 100 0 5 300 200",
         1000, 8, 170, 100, 100, 20, 0},
        {"RunMax below RunMin", "0 0 500 100 0 20 40 0 40 -9 90 0 0 0 100 0 5 20 30", 500, -8, 90,
         30, 30, 40, 0},
        {"text where numbers stand", "x", 200, 1, 10, 5, 5, 5, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const CParaSatz set = Geladen(2, Nur(fall.para));
        EXPECT_EQ(set.m_Stichdichte, fall.stichdichte);
        EXPECT_EQ(set.m_Rhythmus, fall.rhythmus);
        EXPECT_EQ(set.m_AbstechWinkel, fall.abstech);
        EXPECT_EQ(set.m_RunMax, fall.runMax);
        EXPECT_EQ(set.m_RunMin, fall.runMin);
        EXPECT_EQ(set.m_MaxLaenge, fall.maxLaenge);
        EXPECT_EQ(set.m_Teilung, fall.teilung);
    }
}

TEST(StichartStrings, AreaEdgeCasesOfTheLayout) {
    CParaSatz set = Geladen(2, Nur(CParaSatz::GetDefaultPara(2)));
    set.m_Rand0Irreg = int16_t(-7);
    set.m_RandArt = int8_t(5);
    set.m_RandStichLaenge = uint8_t(33);
    set.m_SchabloneName = CString("Netz");
    set.m_PullRel = int16_t(-99);  // negative values alone are not stored
    Strings text = set.BuildStichartStrings(2);

    CParaSatz back = Geladen(2, Nur(CParaSatz::GetDefaultPara(2)));
    back.m_Rand0Irreg = int16_t(12);
    back.m_MakroName = CString("Alt");
    back.ParseStichartStrings(2, text);
    EXPECT_EQ(back.m_RandStichLaenge, 33);
    EXPECT_EQ(back.m_Rand0Irreg, 12);  // position 13 carried the stitch length
    EXPECT_EQ(back.m_SchabloneName.Get(), "Netz");
    EXPECT_TRUE(back.m_MakroName.Get().IsEmpty());
    EXPECT_EQ(back.m_PullRel, 0);
    EXPECT_EQ(back.m_PullAbs, 0);
    EXPECT_EQ(back.m_RampeNr, 0);
    EXPECT_EQ(back.m_MakroAbstandBreite, 100);

    // With a macro the stencil name empties.
    set.SetMakro("Welle", 100, 100, 100, 100, 0, 0);
    back.ParseStichartStrings(2, set.BuildStichartStrings(2));
    EXPECT_EQ(back.m_MakroName.Get(), "Welle");
    EXPECT_TRUE(back.m_SchabloneName.Get().IsEmpty());
}

TEST(StichartStrings, ShortAreaPara2LoadsWithDefaultsAndFieldsKept) {
    CParaSatz set = Geladen(2, Nur(CParaSatz::GetDefaultPara(2)));
    set.m_Breite = 77;
    set.m_StichlageFlaeche = int16_t(450);
    set.m_ULFlaecheEckenSonder = uint8_t(9);
    set.ParseStichartStrings(2, Nur(CParaSatz::GetDefaultPara(2), "10 3 0 1500 258 1030 55 66 90 70 11"));
    EXPECT_EQ(set.m_DeckstichSwing, 3);
    EXPECT_EQ(set.m_ULFlaecheWinkel, 45);  // 0 becomes 45
    EXPECT_EQ(set.m_UnterlegerDichte, 1500);
    EXPECT_EQ(set.m_ULFlaecheSwing, 1);
    EXPECT_EQ(set.m_ULKonturSwing, 2);
    EXPECT_EQ(set.m_ULFlaecheStichlaenge, 4);
    EXPECT_EQ(set.m_ULFlaecheRandAbstand, 6);
    EXPECT_EQ(set.m_Breite, 55);
    EXPECT_EQ(set.m_StichlageFlaeche, 11);
    EXPECT_EQ(set.m_ULFlaecheAbstandEndlage, 2);
    EXPECT_EQ(set.m_ULFlaecheEckenSonder, 100);
    EXPECT_EQ(set.m_ULKonturAbstandEndlage, 2);
    EXPECT_EQ(set.m_ULKonturAnzahl, 1);
    EXPECT_EQ(set.m_ULKonturMindestRandAbstand, 4);
    EXPECT_EQ(set.m_HolRunAufMitte, 1);
    EXPECT_EQ(set.m_ULFlaecheMitdrehend, 1);

    // A count of 5 keeps Breite and the angles.
    set.ParseStichartStrings(2, Nur(CParaSatz::GetDefaultPara(2), "5 0 0 1000 0 0"));
    EXPECT_EQ(set.m_Breite, 55);
    EXPECT_EQ(set.m_Verschub, 100);
    EXPECT_EQ(set.m_Verkuerzlaenge, 80);
}

TEST(StichartStrings, InterlockStringKeepsRealsAndMissingFields) {
    CParaSatz set = Geladen(1, Nur(CParaSatz::GetDefaultPara(1)));
    set.m_FVStichUeberlapp = 1.5;
    set.m_FVMethodeStarkeVerzahnung = true;
    set.m_FVMindestBreite = 0.25;
    set.m_FVReihe = CString("0.2,0.5");
    const Strings text = set.BuildStichartStrings(1);
    EXPECT_EQ(text[2].Left(9), "11 1 1.50");
    EXPECT_EQ(text[3], "0.2,0.5");

    CParaSatz back = Geladen(1, Nur(CParaSatz::GetDefaultPara(1)));
    back.ParseStichartStrings(1, text);
    EXPECT_DOUBLE_EQ(back.m_FVStichUeberlapp, 1.5);
    EXPECT_TRUE(back.m_FVMethodeStarkeVerzahnung.Get());
    EXPECT_DOUBLE_EQ(back.m_FVMindestBreite, 0.25);
    EXPECT_EQ(back.m_FVReihe.Get(), "0.2,0.5");

    // A count of 2 keeps everything after the second value; an empty Para3
    // keeps all.
    back.m_FVMindestBreite = 0.75;
    Strings kurz = text;
    kurz[2] = "2 0 2.000";
    back.ParseStichartStrings(1, kurz);
    EXPECT_FALSE(back.m_FVMethodeStarkeVerzahnung.Get());
    EXPECT_DOUBLE_EQ(back.m_FVStichUeberlapp, 2.0);
    EXPECT_DOUBLE_EQ(back.m_FVMindestBreite, 0.75);
}

TEST(StichartStrings, LineLayoutEdgeCases) {
    CParaSatz set = Geladen(0, Strings{});
    set.m_LinienRepeat = uint16_t(3);
    set.m_RunningMakro = CString("Zick");
    set.m_RunMakroFlags = uint8_t(kNichtBenutzt);  // the macro is switched off
    Strings text = set.BuildStichartStrings(0);
    EXPECT_EQ(text[0], "0 100 40 0 90 0 1 3 0 0 0 0 0 0 ");

    CParaSatz back = Geladen(0, Strings{});
    back.m_RunningMakro = CString("Alt");
    back.m_SonderstichAktiv = true;
    back.ParseStichartStrings(0, text);
    EXPECT_EQ(back.m_LinienRepeat, 3);
    EXPECT_EQ(back.m_SwingShiftAnzahl, 3);
    EXPECT_TRUE(back.m_RunningMakro.Get().IsEmpty());
    EXPECT_EQ(back.m_RunMakroFlags, 16);
    // No Para2: the special-stitch fields take their reset values.
    EXPECT_FALSE(back.m_SonderstichAktiv.Get());
    EXPECT_TRUE(back.m_OhneRest.Get());
    EXPECT_TRUE(back.m_EckeAnfahren.Get());
    EXPECT_EQ(back.m_Ueberstechwert, 6);

    // Clamps: shortening, length, repeat, bean stitch bits.
    back.ParseStichartStrings(0, Nur("0 49157 3 -4 90 7 41241 9 1 2"));
    EXPECT_TRUE(back.m_RunStichlaengeIrreg.Get());
    EXPECT_TRUE(back.m_RunSwingIrreg.Get());
    EXPECT_EQ(back.m_RunVerkuerzung, 10);
    EXPECT_EQ(back.m_RunLaenge, 40);
    EXPECT_EQ(back.m_QuerstichBreite, -4);
    EXPECT_EQ(back.m_StichRepeat, 19);
    EXPECT_TRUE(back.m_Bohnenstich.Get());
    EXPECT_EQ(back.m_BohnenstichBreite, 33);
    EXPECT_EQ(back.m_LinienRepeat, 5);
}

TEST(StichartStrings, SpecialStitchBlock) {
    CParaSatz set = Geladen(0, Strings{});
    set.m_SonderstichAktiv = true;
    set.m_Zwischenstichanzahl = int16_t(16);
    set.m_MaxSteppstichLaenge = int16_t(4095);
    set.m_MehrStiche = int16_t(3);
    set.m_Gespiegelt = true;
    const Strings text = set.BuildStichartStrings(0);
    CParaSatz back = Geladen(0, Strings{});
    back.ParseStichartStrings(0, text);
    EXPECT_EQ(back.m_Zwischenstichanzahl, 16);
    EXPECT_EQ(back.m_MaxSteppstichLaenge, 4095);
    EXPECT_EQ(back.m_MehrStiche, 3);
    EXPECT_TRUE(back.m_Gespiegelt.Get());
    EXPECT_TRUE(back.m_SonderstichAktiv.Get());

    // A count of 3 gives the rest their defaults (value 1 present: all
    // flags from it).
    back.ParseStichartStrings(0, Nur("0 100 40 0 90 0 1 1 0 0", "3 1 2 4"));
    EXPECT_EQ(back.m_SonderstichArt, 2);
    EXPECT_EQ(back.m_AufteilungAbstand, 4);
    EXPECT_EQ(back.m_Ueberstechwert, 6);
    EXPECT_EQ(back.m_MaxSteppstichLaenge, 30);
    EXPECT_EQ(back.m_Zwischenstichanzahl, 1);
    EXPECT_EQ(back.m_Zugausgleich, 5);
    EXPECT_FALSE(back.m_OhneRest.Get());
}

TEST(StichartStrings, BuildingClampsWhatAPackedFieldCannotHold) {
    CParaSatz set = Geladen(0, Strings{});
    set.m_LinienRepeat = uint16_t(9);
    set.m_BohnenstichBreite = uint16_t(500);
    set.m_SonderstichAktiv = true;
    set.m_Zwischenstichanzahl = int16_t(40);
    set.m_MaxSteppstichLaenge = int16_t(9000);
    CParaSatz back = Geladen(0, Strings{});
    back.ParseStichartStrings(0, set.BuildStichartStrings(0));
    EXPECT_EQ(back.m_LinienRepeat, 5);
    EXPECT_EQ(back.m_BohnenstichBreite, 127);
    EXPECT_EQ(back.m_Zwischenstichanzahl, 16);
    EXPECT_EQ(back.m_MaxSteppstichLaenge, 4095);

    CParaSatz flaeche = Geladen(2, Nur(CParaSatz::GetDefaultPara(2)));
    flaeche.m_ULFlaecheWinkel = int16_t(300);
    flaeche.m_ULKonturSwing = uint16_t(999);
    CParaSatz flaecheBack = Geladen(2, Nur(CParaSatz::GetDefaultPara(2)));
    flaecheBack.ParseStichartStrings(2, flaeche.BuildStichartStrings(2));
    EXPECT_EQ(flaecheBack.m_ULFlaecheWinkel, 255);
    EXPECT_EQ(flaecheBack.m_ULKonturSwing, 255);
    EXPECT_EQ(flaecheBack.m_ULFlaecheSwing, 0);
}

// Seeded random sets within the packed ranges come back field by field.
TEST(StichartStrings, RoundTripOfRandomSetsPerKind) {
    std::mt19937 zufall(4711);
    auto wert = [&zufall](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(zufall);
    };
    for (int runde = 0; runde < 200; ++runde) {
        const int kind = runde % 9;
        SCOPED_TRACE("kind " + std::to_string(kind) + " round " + std::to_string(runde));
        CParaSatz set = Geladen(kind, Strings{});
        const bool linie = kind == 0 || kind == 5 || kind == 8;
        if (linie) {
            set.m_RunVerkuerzung = int16_t(wert(10, 100));
            set.m_RunSwingIrreg = wert(0, 1) == 1;
            set.m_RunLaenge = uint16_t(wert(5, 100));
            set.m_QuerstichBreite = int16_t(wert(-500, 500));
            set.m_UeberstechFaktor = uint16_t(wert(0, 60000));
            set.m_StichRepeat = uint16_t(wert(1, 19));
            set.m_Bohnenstich = wert(0, 1) == 1;
            set.m_BohnenstichBreite = uint16_t(wert(0, 127));
            set.m_LinienRepeat = uint16_t(wert(1, 5));
            for (size_t i = 0; i < 5; ++i) {
                set.m_Swing[i] = uint16_t(wert(0, 65535));
                set.m_Shift[i] = uint16_t(wert(0, 65535));
            }
            set.m_RunningMakro = CString(wert(0, 1) == 1 ? "M" : "");
            set.m_RunMakroBreite = uint16_t(wert(0, 60000));
            set.m_RunMakroHoehe = uint16_t(wert(0, 16383));
            set.m_RunMakroAbstand = uint16_t(wert(0, 60000));
            set.m_RunMakroFlags = uint8_t(wert(0, 1) * 16);
            set.m_SonderstichAktiv = wert(0, 1) == 1;
            set.m_Verdeckt = wert(0, 1) == 1;
            set.m_MehrStiche = int16_t(wert(1, 8));
            set.m_Zwischenstichanzahl = int16_t(wert(1, 16));
            set.m_MaxSteppstichLaenge = int16_t(wert(0, 4095));
            set.m_Toleranzwinkel = int16_t(wert(-30000, 30000));
        } else {
            set.m_Stichdichte = int16_t(wert(100, 30000));
            set.m_Verkuerzung = int16_t(wert(0, 200));
            set.m_Teilung = int8_t(wert(0, 5));
            set.m_MinLaenge = uint16_t(wert(5, 100));
            set.m_MaxLaenge = uint16_t(wert(set.m_MinLaenge, 100));
            set.m_TeilungWert = int16_t(wert(-30000, 30000));
            set.m_Rhythmus = int16_t(wert(1, 8) * (wert(0, 1) == 1 ? -1 : 1));
            set.m_AbstechWinkel = uint16_t(wert(10, 170));
            set.m_RandArt = int8_t(wert(0, 4));
            set.m_Rand0Irreg = int16_t(wert(-100, 100));
            set.m_SchabloneBreite = uint16_t(wert(1, 60000));
            set.m_SchabloneVerschub = uint8_t(wert(0, 255));
            set.m_RunAbst = uint16_t(wert(0, 100));
            set.m_OverlapAbs = int16_t(wert(0, 15));
            set.m_PullRel = int16_t(wert(1, 50));
            set.m_RunMin = uint16_t(wert(5, 100));
            set.m_RunMax = uint16_t(wert(set.m_RunMin, 100));
            set.m_ULFlaecheWinkel = int16_t(wert(1, 255));
            set.SetUnterlegerArt(uint8_t(wert(0, 255)));
            set.m_UnterlegerDichte = int16_t(wert(100, 30000));
            set.m_ULFlaecheStichlaenge = uint16_t(wert(0, 255));
            set.m_Breite = wert(0, 65535);
            set.m_ULKonturAnzahl = uint16_t(wert(0, 9));
            set.m_FVStichUeberlapp = wert(0, 3000) / 1000.0;
            set.m_RandFransenReihe = CString("3,4");
        }
        const Strings text = set.BuildStichartStrings(kind);
        CParaSatz back = Geladen(kind, Strings{});
        back.ParseStichartStrings(kind, text);
        // Kind 3 derives its running values from RunMax and RunMin; every
        // other field the layout stores comes back as it was.
        if (kind == 3) {
            set.m_RunLaenge = back.m_RunLaenge;
            set.m_RunVerkuerzung = back.m_RunVerkuerzung;
        }
        if (linie) {
            EXPECT_EQ(back.m_RunVerkuerzung, set.m_RunVerkuerzung);
            EXPECT_EQ(back.m_RunSwingIrreg.Get(), set.m_RunSwingIrreg.Get());
            EXPECT_EQ(back.m_RunLaenge, set.m_RunLaenge);
            EXPECT_EQ(back.m_QuerstichBreite, set.m_QuerstichBreite);
            EXPECT_EQ(back.m_UeberstechFaktor, set.m_UeberstechFaktor);
            EXPECT_EQ(back.m_StichRepeat, set.m_StichRepeat);
            EXPECT_EQ(back.m_Bohnenstich.Get(), set.m_Bohnenstich.Get());
            EXPECT_EQ(back.m_BohnenstichBreite, set.m_BohnenstichBreite);
            EXPECT_EQ(back.m_LinienRepeat, set.m_LinienRepeat);
            for (size_t i = 0; i < set.m_LinienRepeat; ++i) {
                EXPECT_EQ(back.m_Swing[i], set.m_Swing[i]);
                EXPECT_EQ(back.m_Shift[i], set.m_Shift[i]);
            }
            EXPECT_EQ(back.m_RunningMakro.Get(), set.m_RunningMakro.Get());
            if (!set.m_RunningMakro.Get().IsEmpty()) {
                EXPECT_EQ(back.m_RunMakroBreite, set.m_RunMakroBreite);
                EXPECT_EQ(back.m_RunMakroHoehe, set.m_RunMakroHoehe);
                EXPECT_EQ(back.m_RunMakroAbstand, set.m_RunMakroAbstand);
                EXPECT_EQ(back.m_RunMakroFlags, set.m_RunMakroFlags);
            }
            EXPECT_EQ(back.m_SonderstichAktiv.Get(), set.m_SonderstichAktiv.Get());
            if (set.m_SonderstichAktiv.Get()) {
                EXPECT_EQ(back.m_Verdeckt.Get(), set.m_Verdeckt.Get());
                EXPECT_EQ(back.m_MehrStiche, set.m_MehrStiche);
                EXPECT_EQ(back.m_Zwischenstichanzahl, set.m_Zwischenstichanzahl);
                EXPECT_EQ(back.m_MaxSteppstichLaenge, set.m_MaxSteppstichLaenge);
                EXPECT_EQ(back.m_Toleranzwinkel, set.m_Toleranzwinkel);
            }
        } else {
            EXPECT_EQ(back.m_Stichdichte, set.m_Stichdichte);
            EXPECT_EQ(back.m_Verkuerzung, set.m_Verkuerzung);
            EXPECT_EQ(back.m_Teilung, set.m_Teilung);
            EXPECT_EQ(back.m_MinLaenge, set.m_MinLaenge);
            EXPECT_EQ(back.m_MaxLaenge, set.m_MaxLaenge);
            EXPECT_EQ(back.m_TeilungWert, set.m_TeilungWert);
            EXPECT_EQ(back.m_Rhythmus, set.m_Rhythmus);
            EXPECT_EQ(back.m_AbstechWinkel, set.m_AbstechWinkel);
            EXPECT_EQ(back.m_RandArt, set.m_RandArt);
            EXPECT_EQ(back.m_Rand0Irreg, set.m_Rand0Irreg);
            EXPECT_EQ(back.m_SchabloneBreite, set.m_SchabloneBreite);
            EXPECT_EQ(back.m_SchabloneVerschub, set.m_SchabloneVerschub);
            EXPECT_EQ(back.m_RunAbst, set.m_RunAbst);
            EXPECT_EQ(back.m_OverlapAbs, set.m_OverlapAbs);
            EXPECT_EQ(back.m_PullRel, set.m_PullRel);
            EXPECT_EQ(back.m_RunMin, set.m_RunMin);
            EXPECT_EQ(back.m_RunMax, set.m_RunMax);
            EXPECT_EQ(back.m_RunLaenge, set.m_RunLaenge);
            EXPECT_EQ(back.m_ULFlaecheWinkel, set.m_ULFlaecheWinkel);
            EXPECT_EQ(back.GetUnterlegerArt(), set.GetUnterlegerArt());
            EXPECT_EQ(back.m_UnterlegerDichte, set.m_UnterlegerDichte);
            EXPECT_EQ(back.m_ULFlaecheStichlaenge, set.m_ULFlaecheStichlaenge);
            EXPECT_EQ(back.m_Breite, set.m_Breite);
            EXPECT_EQ(back.m_ULKonturAnzahl, set.m_ULKonturAnzahl);
            EXPECT_EQ(back.m_RandFransenReihe.Get(), set.m_RandFransenReihe.Get());
            if (kind == 1) {
                EXPECT_NEAR(back.m_FVStichUeberlapp, set.m_FVStichUeberlapp, 0.0005);
            }
        }
    }
}
