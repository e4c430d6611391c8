// The INI form of parameter sets: the stated cases, a random round trip, the
// golden text of a default fill set, and the failure cases.

#include <sys/stat.h>

#include <random>

#include <gtest/gtest.h>

#include "ParaSatzFelder.h"
#include "ParameterUmgebung.h"
#include "parameters/IniAccess.h"
#include "parameters/ParaSatz.h"

using parameter_test::AlleFelder;
using parameter_test::Feld;

namespace {

class ParaSatzIni : public ParameterUmgebung {
protected:
    void SetUp() override {
        ParameterUmgebung::SetUp();
        m_datei = Pfad("Vorlage.BPS");
    }
    std::string m_datei;
};

TEST_F(ParaSatzIni, MirroredRhythmTravelsAsItsSizeAndAFlag) {
    CParaSatz set;
    set.m_Rhythmus = int16_t(-3);
    ASSERT_TRUE(set.WriteIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles));
    EXPECT_EQ(GetIniString("Punchpara", "Rhythmus", "", m_datei.c_str()), "3");
    EXPECT_EQ(GetIniString("Punchpara", "Rhythmusgespiegelt", "", m_datei.c_str()), "1");
    CParaSatz back;
    ASSERT_TRUE(back.ReadIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles));
    EXPECT_EQ(back.m_Rhythmus.Get(), -3);
}

TEST_F(ParaSatzIni, AreaPartWithoutStitchDistanceIsNoSet) {
    const struct {
        const char* name;
        const char* text;  // file content; null: no file
        int mask;
    } rows[] = {{"no file", nullptr, 2},
                {"no section", "[Andere]\r\nStichdichte=400\r\n", 255},
                {"distance 0", "[Punchpara]\r\nStichdichte=0\r\nBreite=7\r\n", 2},
                {"no distance", "[Punchpara]\r\nBreite=7\r\n", 255},
                {"distance not a number", "[Punchpara]\r\nStichdichte=x\r\nBreite=7\r\n", 2}};
    for (const auto& row : rows) {
        std::filesystem::remove(m_datei);
        if (row.text != nullptr) {
            SchreibeDatei(m_datei, row.text);
        }
        CParaSatz set(FALSE);
        const CParaSatz vorher(set);
        EXPECT_FALSE(set.ReadIni("Punchpara", m_datei.c_str(), row.mask)) << row.name;
        EXPECT_TRUE(set == vorher) << row.name;
        EXPECT_FALSE(set.m_Breite.IsDefined()) << row.name;
        EXPECT_EQ(set.m_IniDatei, m_datei.c_str()) << row.name;
        EXPECT_EQ(set.m_IniSektion, "Punchpara") << row.name;
    }
}

TEST_F(ParaSatzIni, RunningPartAloneHasNoPresenceTest) {
    CParaSatz set(FALSE);
    EXPECT_TRUE(set.ReadIni("RunPara", Pfad("fehlt.KivoPara").c_str(), CParaSatz::kIniRunning));
    EXPECT_TRUE(set.m_RunLaenge.IsDefined());
    EXPECT_EQ(set.m_RunLaenge.Get(), 30);
    EXPECT_FALSE(set.m_Stichdichte.IsDefined());
}

TEST_F(ParaSatzIni, KivoParaFileReadsBackItsThreeSets) {
    const std::string datei = Pfad("Wizard.KivoPara");
    CParaSatz platt;
    platt.SetDefaults(kElementSegment);
    platt.m_Stichdichte = int16_t(350);
    CParaSatz stepp;
    stepp.SetDefaults(kElementFlaeche);
    stepp.m_Teilung = int8_t(5);
    CParaSatz run;
    run.SetDefaults(kElementRunning);
    run.m_RunLaenge = uint16_t(25);
    ASSERT_TRUE(platt.WriteIni("PlattPara", datei.c_str(), CParaSatz::kIniFlaeche));
    ASSERT_TRUE(stepp.WriteIni("SteppPara", datei.c_str(), CParaSatz::kIniFlaeche));
    ASSERT_TRUE(run.WriteIni("RunPara", datei.c_str(), CParaSatz::kIniRunning));
    EXPECT_EQ(GetIniString("RunPara", "Stichdichte", "fehlt", datei.c_str()), "fehlt");

    CParaSatz plattBack, steppBack, runBack;
    EXPECT_TRUE(plattBack.ReadIni("PlattPara", datei.c_str(), CParaSatz::kIniFlaeche));
    EXPECT_TRUE(steppBack.ReadIni("SteppPara", datei.c_str(), CParaSatz::kIniFlaeche));
    EXPECT_TRUE(runBack.ReadIni("RunPara", datei.c_str(), CParaSatz::kIniRunning));
    EXPECT_EQ(plattBack.m_Stichdichte.Get(), 350);
    EXPECT_EQ(plattBack.GetUnterlegerArt(), 0x30);
    EXPECT_EQ(steppBack.m_Teilung.Get(), 5);
    EXPECT_EQ(runBack.m_RunLaenge.Get(), 25);
    EXPECT_EQ(runBack.m_RunVerkuerzung.Get(), 50);
}

TEST_F(ParaSatzIni, AreaSectionReadWithBothPartsKeepsAndDefinesTheRunningFields) {
    CParaSatz set;
    ASSERT_TRUE(set.WriteIni("Punchpara", m_datei.c_str(), CParaSatz::kIniFlaeche));
    CParaSatz back(FALSE);
    back.m_RunLaenge = uint16_t(44);
    back.m_RunLaenge.SetDefined(false);
    EXPECT_TRUE(back.ReadIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles));
    EXPECT_EQ(back.m_RunLaenge.Get(), 44);
    EXPECT_TRUE(back.m_RunLaenge.IsDefined());
    EXPECT_TRUE(back.m_RunLaenge.IsEnabled());
    EXPECT_TRUE(back.m_Shift[4].IsDefined());
}

TEST_F(ParaSatzIni, StatedValueCases) {
    using Lesen = std::function<int64_t(const CParaSatz&)>;
    const struct {
        const char* name;
        const char* zeilen;
        Lesen wert;
        int64_t soll;
    } rows[] = {
        {"stencil offset keeps its flags in the high byte", "SchabloneVerschub=773",
         [](auto& s) { return s.m_SchabloneVerschub.Get(); }, 5},
        {"stencil flags from the offset's high byte", "SchabloneVerschub=773",
         [](auto& s) { return s.m_SchabloneFlags.Get(); }, 3},
        {"own stencil flags key wins", "SchabloneVerschub=773\r\nSchabloneFlags=128",
         [](auto& s) { return s.m_SchabloneFlags.Get(); }, 128},
        {"macro flags the same way", "MakroVerschub=1026",
         [](auto& s) { return s.m_MakroFlags.Get(); }, 4},
        {"line underlay swing", "UnterlegerSwing=1029",
         [](auto& s) { return s.m_ULKonturSwing.Get(); }, 5},
        {"area underlay swing", "UnterlegerSwing=1029",
         [](auto& s) { return s.m_ULFlaecheSwing.Get(); }, 4},
        {"bits above 15 ignored", "UnterlegerFlaeche=70917",
         [](auto& s) { return s.m_ULFlaecheStichlaenge.Get(); }, 21},
        {"underlay kinds and angle", "UnterlegerArt=11813",
         [](auto& s) { return s.GetUnterlegerArt(); }, 0x25},
        {"underlay angle", "UnterlegerArt=11813", [](auto& s) { return s.m_ULFlaecheWinkel.Get(); },
         46},
        {"running macro height masked", "RunMakroHoehe=16390",
         [](auto& s) { return s.m_RunMakroHoehe.Get(); }, 6},
        {"low 16 bits", "MinLaenge=70000", [](auto& s) { return s.m_MinLaenge.Get(); }, 4464},
        {"negative wraps", "MinLaenge=-1", [](auto& s) { return s.m_MinLaenge.Get(); }, 65535},
        {"not a number reads 0", "Breite=abc", [](auto& s) { return s.m_Breite.Get(); }, 0},
        {"leading number", "Breite=12mm", [](auto& s) { return s.m_Breite.Get(); }, 12},
        {"no hexadecimal", "Breite=0x10", [](auto& s) { return s.m_Breite.Get(); }, 0},
        {"boolean any non-zero", "SonderlageAktiv=-4",
         [](auto& s) { return s.m_SonderlageAktiv.Get(); }, 1},
        {"absent keeps the value", "", [](auto& s) { return s.m_Breite.Get(); }, 50},
    };
    for (const auto& row : rows) {
        SchreibeDatei(m_datei,
                      std::string("[Punchpara]\r\nStichdichte=400\r\n") + row.zeilen + "\r\n");
        CParaSatz set;
        ASSERT_TRUE(set.ReadIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles)) << row.name;
        EXPECT_EQ(row.wert(set), row.soll) << row.name;
    }
}

TEST_F(ParaSatzIni, RealValues) {
    const struct {
        const char* zeile;
        double soll;
    } rows[] = {{"FVStichUeberlapp=", 15.0},
                {"FVStichUeberlapp=abc", 0.0},
                {"FVStichUeberlapp=2.5x", 2.5},
                {"FVStichUeberlapp=-0.125", -0.125},
                {"Anderes=1", 15.0}};
    for (const auto& row : rows) {
        SchreibeDatei(m_datei, std::string("[P]\r\nStichdichte=400\r\n") + row.zeile + "\r\n");
        CParaSatz set;
        ASSERT_TRUE(set.ReadIni("P", m_datei.c_str(), CParaSatz::kIniFlaeche));
        EXPECT_EQ(set.m_FVStichUeberlapp.Get(), row.soll) << row.zeile;
        EXPECT_EQ(set.ReadKeyDouble("FVStichUeberlapp", 15.0), row.soll) << row.zeile;
    }
    CParaSatz set;
    set.m_FVMindestBreite = 0.5;
    ASSERT_TRUE(set.WriteIni("P", m_datei.c_str(), CParaSatz::kIniFlaeche));
    EXPECT_EQ(set.ReadKeyString("FVMindestBreite", ""), "0.500000");
}

// Regression: values were cut at 254 characters, which split a long
// interlock sequence or macro name.
TEST_F(ParaSatzIni, LongValuesReadBackWhole) {
    CParaSatz set;
    const CString lang(std::string(300, 'm').c_str());
    CString reihe;
    for (int i = 0; i < 120; ++i) {
        reihe += i == 0 ? "0.125" : ", 0.125";
    }
    set.m_MakroName = lang;
    set.m_FVReihe = reihe;
    ASSERT_TRUE(set.WriteIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles));
    CParaSatz back;
    ASSERT_TRUE(back.ReadIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles));
    EXPECT_EQ(back.m_MakroName.Get(), lang);
    EXPECT_EQ(back.m_FVReihe.Get(), reihe);
    EXPECT_EQ(back.ReadKeyString("MakroName", ""), lang);
    EXPECT_EQ(GetIniString("Punchpara", "FVReihe", "", m_datei.c_str()), reihe);
}

TEST_F(ParaSatzIni, RandomSetsRoundTripOnEveryStoredKey) {
    std::mt19937 random(2024);
    for (int round = 0; round < 60; ++round) {
        CParaSatz set;
        for (const Feld& feld : AlleFelder()) {
            feld.zufall(set, random);
        }
        if (set.m_Stichdichte.Get() == 0) {
            set.m_Stichdichte = int16_t(1);  // the presence key
        }
        const std::string section = "Punchpara-" + std::to_string(round % 7 + 2);
        ASSERT_TRUE(set.WriteIni(section.c_str(), m_datei.c_str(), CParaSatz::kIniAlles));
        CParaSatz back(FALSE);
        ASSERT_TRUE(back.ReadIni(section.c_str(), m_datei.c_str(), CParaSatz::kIniAlles));
        for (const Feld& feld : AlleFelder()) {
            if (feld.ini) {
                EXPECT_TRUE(feld.gleich(back, set))
                    << feld.name << ": " << feld.text(back) << " != " << feld.text(set);
                EXPECT_TRUE(feld.definiert(back)) << feld.name;
            } else {
                EXPECT_FALSE(feld.definiert(back)) << feld.name;
            }
        }
    }
}

TEST_F(ParaSatzIni, DefaultFillSetSectionText) {
    CParaSatz set;
    set.SetDefaults(kElementFlaeche);
    ASSERT_TRUE(set.WriteIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles));
    const char* const golden =
        "[Punchpara]\r\nStichGruppe=Standard\r\nStichName=None\r\nStichdichte=400\r\n"
        "Verkuerzung=100\r\nVerkuerzlaenge=80\r\nVerschub=50\r\nStichlageWinkel=90\r\n"
        "Breite=20\r\nTeilung=3\r\nMinLaenge=10\r\nMaxLaenge=40\r\nTeilungWert=50\r\n"
        "Stichlaenge=40\r\nRhythmus=4\r\nRhythmusgespiegelt=0\r\nAbstechWinkel=45\r\n"
        "StichlageFlaeche=0\r\nRandArt=4\r\nRandStichLaenge=10\r\nRand0Irreg=20\r\n"
        "Rand1Irreg=20\r\nRandFransenReihe=\r\nbMitKurzLangRegel=0\r\nbInselOhneEinstich=0\r\n"
        "SchabloneName=\r\nSchabloneBreite=100\r\nSchabloneVerschub=0\r\nSchabloneFlags=0\r\n"
        "MakroName=\r\nMakroBreite=100\r\nMakroHoehe=100\r\nMakroAbstandBreite=100\r\n"
        "MakroAbstand=100\r\nMakroVerschub=0\r\nMakroFlags=0\r\nOverlapAbs=0\r\nPullRel=0\r\n"
        "PullAbs=0\r\nRampeNr=0\r\nDeckstichSwing=0\r\nUnterlegerArt=11522\r\nRunAbst=8\r\n"
        "ULKonturAnzahl=1\r\nRunMax=20\r\nRunMin=10\r\nULKonturAbstandEndlage=2\r\n"
        "HolRunAufMitte=1\r\nUnterlegerSwing=0\r\nULKonturMindestRandAbstand=4\r\n"
        "UnterlegerDichte=2000\r\nUnterlegerFlaeche=10245\r\nULFlaecheAbstandEndlage=2\r\n"
        "ULFlaecheEckenSonder=100\r\nULFlaecheMitdrehend=1\r\nSonderlageAktiv=0\r\n"
        "SonderlageTyp=1\r\nGehrungEckenrundung=0\r\nGehrungUeberlappung=0\r\n"
        "FVMethodeStarkeVerzahnung=1\r\nFVStichUeberlapp=15.000000\r\n"
        "FVStichUeberlappExtra=10.000000\r\nFVStichWegfallenErlaubt=0\r\n"
        "FVErsatzStichLaenge=10.000000\r\nFVRasterlinienGesamt=0\r\n"
        "FVUnterlegerUeberGruppe=1\r\nFVReihe=1.0, 0.3, 0.7, 0.5, 0.0, 0.8, 0.4\r\n"
        "FVMindestDiffGraben=5.000000\r\nFVMindestRandAbstand=2.000000\r\n"
        "FVMindestBreite=0.000000\r\nRunGruppe=Standard\r\nRunName=None\r\nRunLaenge=30\r\n"
        "RunVerkuerzung=100\r\nRunStichlaengeIrreg=0\r\nRunSwingIrreg=0\r\n"
        "QuerstichBreite=0\r\nQuerstichWinkel=0\r\nUeberstechFaktor=0\r\nStichRepeat=1\r\n"
        "LinienRepeat=1\r\nBohnenstich=0\r\nBohnenstichBreite=0\r\nRunningMakro=\r\n"
        "RunMakroBreite=100\r\nRunMakroHoehe=100\r\nRunMakroAbstand=100\r\n"
        "RunMakroFlags=16\r\nSwing[0]=0\r\nSwing[1]=0\r\nSwing[2]=0\r\nSwing[3]=0\r\n"
        "Swing[4]=0\r\nShift[0]=0\r\nShift[1]=0\r\nShift[2]=0\r\nShift[3]=0\r\nShift[4]=0\r\n";
    EXPECT_EQ(LeseDatei(m_datei), golden);
}

TEST_F(ParaSatzIni, FailedWritesReportAndLeaveTheFileAlone) {
    const std::string inhalt = "[Punchpara]\r\nStichdichte=123\r\n";
    SchreibeDatei(m_datei, inhalt);
    ASSERT_EQ(::chmod(m_datei.c_str(), 0444), 0);
    CParaSatz set;
    EXPECT_FALSE(set.WriteIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles));
    EXPECT_FALSE(set.WriteKeyInt("Stichdichte", 5));
    EXPECT_FALSE(WriteIniString("Punchpara", "Stichdichte", "5", m_datei.c_str()));
    EXPECT_EQ(LeseDatei(m_datei), inhalt);
    ::chmod(m_datei.c_str(), 0644);

    const std::string ohneOrdner = Pfad("fehlt/Vorlage.BPS");
    EXPECT_FALSE(set.WriteIni("Punchpara", ohneOrdner.c_str(), CParaSatz::kIniAlles));
    EXPECT_FALSE(std::filesystem::exists(ohneOrdner));
    // A value the file cannot hold is refused; the other keys are written.
    set.m_MakroName = CString("a\r\nb");
    EXPECT_FALSE(set.WriteIni("Punchpara", m_datei.c_str(), CParaSatz::kIniAlles));
    EXPECT_EQ(GetIniString("Punchpara", "MakroName", "fehlt", m_datei.c_str()), "fehlt");
    EXPECT_EQ(GetIniInt("Punchpara", "Stichdichte", 0, m_datei.c_str()), 500);
}

TEST_F(ParaSatzIni, AccessFunctionsReachTheProgramProfileOrAFile) {
    EXPECT_TRUE(WriteIniInt("Sektion", "Zahl", -12, nullptr));
    EXPECT_EQ(GetIniInt("Sektion", "Zahl", 0, nullptr), -12);
    EXPECT_EQ(GetProfileString("Sektion", "Zahl", ""), "-12");
    EXPECT_TRUE(WriteIniString("Sektion", "Text", "wert", m_datei.c_str()));
    EXPECT_EQ(GetIniString("Sektion", "Text", "", m_datei.c_str()), "wert");
    EXPECT_EQ(GetIniString("Sektion", "Text", "leer", nullptr), "leer");
    EXPECT_TRUE(WriteIniString("Sektion", "Text", nullptr, m_datei.c_str()));
    EXPECT_EQ(GetIniString("Sektion", "Text", "weg", m_datei.c_str()), "weg");
    EXPECT_TRUE(WriteIniString("Sektion", nullptr, nullptr, nullptr));
    EXPECT_EQ(GetIniInt("Sektion", "Zahl", 7, nullptr), 7);
}

TEST_F(ParaSatzIni, KeyAccessorsAddressTheRememberedSection) {
    CParaSatz set;
    ASSERT_TRUE(set.WriteIni("Punchpara-2", m_datei.c_str(), CParaSatz::kIniRunning));
    EXPECT_TRUE(set.WriteKeyBool("Extra", true));
    EXPECT_TRUE(set.WriteKeyDouble("Real", 0.25));
    EXPECT_TRUE(set.WriteKeyString("Text", "abc"));
    EXPECT_TRUE(set.ReadKeyBool("Extra", false));
    EXPECT_EQ(set.ReadKeyDouble("Real", 0.0), 0.25);
    EXPECT_EQ(set.ReadKeyInt("Text", 9), 0);
    EXPECT_EQ(set.ReadKeyInt("Fehlt", 9), 9);
    EXPECT_EQ(set.ReadKeyString("RunName", ""), "None");
    EXPECT_EQ(GetIniString("Punchpara-2", "Real", "", m_datei.c_str()), "0.250000");
}

}  // namespace
