// Template parameter files: the two shipped files read value by value, and
// files cut short or with wild values refused with the descriptor unchanged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "document/DocumentUmgebung.h"
#include "document/schablone/SchablonenPara.h"

namespace {

std::string Daten(const char* name) {
    return std::string(QUILLET_TEST_DATA_DIR) + "/schablonen/" + name;
}

std::string LeseText(const std::string& pfad) {
    std::ifstream in(pfad);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SchablonenParaDatei : public DocumentUmgebung {
protected:
    // The shipped file with one line replaced (or removed when `neu` is
    // empty), written into the test's folder.
    std::string Abgewandelt(const char* datei, const std::string& zeile, const std::string& neu) {
        std::string text = LeseText(Daten(datei));
        const size_t ort = text.find(zeile + "\n");
        EXPECT_NE(ort, std::string::npos) << zeile;
        text.replace(ort, zeile.size() + 1, neu.empty() ? "" : neu + "\n");
        const std::string pfad = (m_folder / datei).string();
        std::ofstream(pfad) << text;
        return pfad;
    }
};

TEST_F(SchablonenParaDatei, OneFieldFileGivesItsValuesAndKeepsTheRestAtTheirDefaults) {
    CSchablonenPara para;
    ASSERT_TRUE(para.LoadBPS(Daten("Namensband.BPS").c_str()));
    EXPECT_STREQ(para.m_strName, "Namensband");
    EXPECT_EQ(para.m_nLayoutTyp, 0);
    EXPECT_EQ(para.m_nZellen, 12);
    EXPECT_EQ(para.m_nSpalten, 4);
    EXPECT_EQ(para.m_nZeilen, 3);
    EXPECT_EQ(para.m_nZellenBreite, 600);
    EXPECT_EQ(para.m_nZellenHoehe, 200);
    EXPECT_EQ(para.m_nSpaltenAbstand, 20);
    EXPECT_EQ(para.m_nZeilenAbstand, 30);
    EXPECT_EQ(para.m_nEndAnker, 8);
    EXPECT_EQ(para.m_nStartOffsetX, -15);
    EXPECT_EQ(para.m_nStartOffsetY, 10);
    EXPECT_EQ(para.m_bHorizontalAusrichten, 1);
    EXPECT_EQ(para.m_bVertikalAusrichten, 0);
    EXPECT_EQ(para.m_nRahmenSkalaX, 95);
    EXPECT_EQ(para.m_nRahmenSkalaY, 100);
    EXPECT_EQ(para.m_ZeilenAbstaende.GetSize(), 0);
    ASSERT_EQ(para.m_nFelder, 1);
    const SchablonenFeld& feld = para.m_Felder[0];
    EXPECT_EQ(feld.art, 1);
    EXPECT_EQ(feld.xOffset, 20);
    EXPECT_EQ(feld.breite, 560);
    EXPECT_EQ(feld.obenOffset, 30);
    EXPECT_EQ(feld.untenOffset, 30);
    EXPECT_EQ(feld.ausrichtung, 2);
    EXPECT_EQ(feld.groesse, 120);
    EXPECT_EQ(feld.alternativGrenze, 60);
    EXPECT_STREQ(feld.schrift, "Block");
    EXPECT_STREQ(feld.text, "Name");
    EXPECT_STREQ(feld.alternativSchrift, "Schmal");
    EXPECT_EQ(feld.fuellung.m_Stichdichte.Get(), 45);
    EXPECT_EQ(feld.rand.m_Stichdichte.Get(), 30);
}

TEST_F(SchablonenParaDatei, ThreeFieldFileNamesTheSetsOfLaterFieldsWithTheirNumber) {
    CSchablonenPara para;
    ASSERT_TRUE(para.LoadBPS(Daten("Etikett.BPSX").c_str()));
    EXPECT_EQ(para.m_nLayoutTyp, 1);
    EXPECT_EQ(para.m_nLayoutFlags, 3);
    EXPECT_EQ(para.m_bVariableZeilenAbstaende, 1);
    ASSERT_EQ(para.m_ZeilenAbstaende.GetSize(), 2);
    EXPECT_EQ(para.m_ZeilenAbstaende[0], 50);
    EXPECT_EQ(para.m_ZeilenAbstaende[1], -20);
    ASSERT_EQ(para.m_nFelder, 3);
    EXPECT_EQ(para.m_Felder[1].art, 2);
    EXPECT_EQ(para.m_Felder[1].xOffset, 400);
    EXPECT_EQ(para.m_Felder[1].ausrichtung, 3);
    EXPECT_EQ(para.m_Felder[1].winkel, -450);
    EXPECT_STREQ(para.m_Felder[1].schrift, "Schreibschrift");
    EXPECT_EQ(para.m_Felder[2].kreis, 1);
    EXPECT_EQ(para.m_Felder[2].kreisRadius, 350);
    EXPECT_EQ(para.m_Felder[2].zentrierung, 1);
    EXPECT_STREQ(para.m_Felder[2].text, "Abteilung");
    // "Punchpara" for the first field, "-2", "-3" for the others; a missing
    // set keeps the defaults.
    const CParaSatz vorgabe;
    EXPECT_EQ(para.m_Felder[0].fuellung.m_Stichdichte.Get(), 40);
    EXPECT_EQ(para.m_Felder[1].fuellung.m_Stichdichte.Get(), 50);
    EXPECT_EQ(para.m_Felder[2].fuellung.m_Stichdichte.Get(), vorgabe.m_Stichdichte.Get());
    EXPECT_EQ(para.m_Felder[0].rand.m_Stichdichte.Get(), vorgabe.m_Stichdichte.Get());
    EXPECT_EQ(para.m_Felder[2].rand.m_Stichdichte.Get(), 25);
}

TEST_F(SchablonenParaDatei, CutOrWildFilesAreRefusedAndTheDescriptorStays) {
    struct Fall {
        const char* name;
        const char* datei;
        const char* zeile;
        const char* neu;
    };
    const Fall faelle[] = {
        {"ten fields", "Etikett.BPSX", "Felder=3", "Felder=10"},
        {"negative field count", "Etikett.BPSX", "Felder=3", "Felder=-1"},
        {"a declared field missing", "Etikett.BPSX", "Feld3Art=1", ""},
        {"more row distances than rows", "Etikett.BPSX", "AbstandAnzahl=2", "AbstandAnzahl=4"},
        {"a declared row distance missing", "Etikett.BPSX", "Abstand2=-20", ""},
        {"a row distance beyond 16 bits", "Etikett.BPSX", "Abstand1=50", "Abstand1=40000"},
        {"no whole number", "Namensband.BPS", "Zellen=12", "Zellen=12abc"},
        {"beyond 32 bits", "Namensband.BPS", "ZellenBreite=600", "ZellenBreite=4294967896"},
        {"negative cells", "Namensband.BPS", "Zellen=12", "Zellen=-12"},
        {"layout type 3", "Namensband.BPS", "LayoutTyp=0", "LayoutTyp=3"},
        {"anchor 9", "Namensband.BPS", "EndAnker=8", "EndAnker=9"},
        {"field kind 3", "Namensband.BPS", "Feld1Art=1", "Feld1Art=3"},
        {"negative line count", "Namensband.BPS", "Feld1Zeilen=1", "Feld1Zeilen=-2"},
        {"no template section", "Namensband.BPS", "[Schablone]", "[Anderes]"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSchablonenPara para;
        ASSERT_TRUE(para.LoadBPS(Daten("Namensband.BPS").c_str()));
        EXPECT_FALSE(para.LoadBPS(Abgewandelt(fall.datei, fall.zeile, fall.neu).c_str()));
        EXPECT_STREQ(para.m_strName, "Namensband");
        EXPECT_EQ(para.m_nZellen, 12);
        EXPECT_EQ(para.m_nFelder, 1);
        EXPECT_EQ(para.m_Felder[0].fuellung.m_Stichdichte.Get(), 45);
    }
    CSchablonenPara para;
    EXPECT_FALSE(para.LoadBPS((m_folder / "fehlt.BPS").string().c_str()));
    EXPECT_FALSE(para.LoadBPS(""));
    EXPECT_FALSE(para.LoadBPS(nullptr));
}

TEST_F(SchablonenParaDatei, RelayoutIsNeededForTheGridAndTheFieldKindsOnly) {
    CSchablonenPara basis;
    ASSERT_TRUE(basis.LoadBPS(Daten("Etikett.BPSX").c_str()));
    struct Fall {
        const char* name;
        void (*aendere)(CSchablonenPara&);
        bool neu;
    };
    const Fall faelle[] = {
        {"nothing", [](CSchablonenPara&) {}, false},
        {"a text", [](CSchablonenPara& p) { p.m_Felder[0].text = "Andere"; }, false},
        {"a field's font", [](CSchablonenPara& p) { p.m_Felder[1].schrift = "Block"; }, false},
        {"the name", [](CSchablonenPara& p) { p.m_strName = "X"; }, false},
        // Kind 2 sets its rows the row gap apart.
        {"the row gap", [](CSchablonenPara& p) { p.m_nZeilenAbstand = 60; }, true},
        {"the cells", [](CSchablonenPara& p) { p.m_nZellen = 5; }, true},
        {"the columns", [](CSchablonenPara& p) { p.m_nSpalten = 3; }, true},
        {"the rows", [](CSchablonenPara& p) { p.m_nZeilen = 2; }, true},
        {"the cell width", [](CSchablonenPara& p) { p.m_nZellenBreite = 801; }, true},
        {"the layout flags", [](CSchablonenPara& p) { p.m_nLayoutFlags = 1; }, true},
        {"the kind", [](CSchablonenPara& p) { p.m_nLayoutTyp = 2; }, true},
        {"the field count", [](CSchablonenPara& p) { p.m_nFelder = 2; }, true},
        {"a field kind", [](CSchablonenPara& p) { p.m_Felder[2].art = 2; }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSchablonenPara kopie;
        kopie.CopyFrom(basis);
        fall.aendere(kopie);
        EXPECT_EQ(basis.NeedsRelayout(kopie), fall.neu);
        EXPECT_EQ(kopie.NeedsRelayout(basis), fall.neu);
    }
    // Kind 3 sets its cells a fixed gap apart: the gaps do not count.
    CSchablonenPara fest;
    fest.CopyFrom(basis);
    fest.m_nLayoutTyp = 2;
    CSchablonenPara festAnders;
    festAnders.CopyFrom(fest);
    festAnders.m_nSpaltenAbstand = 77;
    festAnders.m_nZeilenAbstand = 99;
    EXPECT_FALSE(fest.NeedsRelayout(festAnders));
}

}  // namespace
