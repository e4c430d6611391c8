/*
 * Checks how the freehand drawing settings are read from profile text, which fallback replaces
 * missing or unusable text, and how the setters fill cache and profile together. A getter reads
 * the profile once and then answers from the cache, so an entry changed behind its back takes
 * effect only after ResetFreihandEinstellungen. The fixture supplies a profile of its own and
 * resets the cache around each test.
 */
#include "model/FreihandEinstellungen.h"

#include <gtest/gtest.h>

#include "ModelUmgebung.h"

namespace {

class FreihandEinstellungenTest : public ModelUmgebung {};

TEST_F(FreihandEinstellungenTest, StoredTextsAndTheirReadings) {
    // Missing and unusable text can lead to different values: the point distance is 1.0 without an
    // entry but 10.0 for "0" or "abc". Stored text turns the two curve-start switches on only when
    // it is 1, so 2 and 7 read as off, whereas Freihandmodus takes 3 as on.
    const struct {
        const char* key;
        const char* text;  // nullptr: missing
        double wert;
    } faelle[] = {
        {"FreihandPunktabstand", nullptr, 1.0},
        {"FreihandPunktabstand", "0", 10.0},
        {"FreihandPunktabstand", "abc", 10.0},
        {"FreihandPunktabstand", "2.5", 2.5},
        {"FreihandKurvenglaettung", nullptr, 10.0},
        {"FreihandKurvenglaettung", "-3", 10.0},
        {"FreihandKurvenglaettung", "4.5", 4.5},
        {"FreihandMindestdauer", nullptr, 500},
        {"FreihandMindestdauer", "0", 500},
        {"FreihandMindestdauer", "-20", 500},
        {"FreihandMindestdauer", "250", 250},
        {"KurvenAnfangFreiStepplinie", nullptr, 1},
        {"KurvenAnfangFreiStepplinie", "2", 0},
        {"KurvenAnfangFreiStepplinie", "0", 0},
        {"KurvenAnfangFreiAussenkontur", "1", 1},
        {"KurvenAnfangFreiAussenkontur", "7", 0},
        {"Freihandmodus", nullptr, 0},
        {"Freihandmodus", "3", 1},
    };
    for (const auto& fall : faelle) {
        WriteProfileString("Einstellungen", fall.key, fall.text);
        // Without the reset, later rows of a key would get the value cached for its first row.
        ResetFreihandEinstellungen();
        const std::string key = fall.key;
        // No row expects -99, so a key that matches none of the comparisons below fails its row.
        double gelesen = -99;
        if (key == "FreihandPunktabstand") gelesen = GetFreihandPunktabstand();
        if (key == "FreihandKurvenglaettung") gelesen = GetFreihandKurvenglaettung();
        if (key == "FreihandMindestdauer") gelesen = GetFreihandMindestdauer();
        if (key == "KurvenAnfangFreiStepplinie") gelesen = IsKurvenAnfangFreiStepplinie();
        if (key == "KurvenAnfangFreiAussenkontur") gelesen = IsKurvenAnfangFreiAussenkontur();
        if (key == "Freihandmodus") gelesen = IsFreihandmodus();
        EXPECT_DOUBLE_EQ(gelesen, fall.wert) << fall.key << " = " << (fall.text ? fall.text : "-");
    }
}

TEST_F(FreihandEinstellungenTest, ReadOnceThenSettersFillCacheAndProfile) {
    WriteProfileString("Einstellungen", "FreihandPunktabstand", "3.0");
    EXPECT_DOUBLE_EQ(GetFreihandPunktabstand(), 3.0);
    WriteProfileString("Einstellungen", "FreihandPunktabstand", "4.0");
    EXPECT_DOUBLE_EQ(GetFreihandPunktabstand(), 3.0);  // cached

    SetFreihandPunktabstand(2.25);
    SetFreihandKurvenglaettung(7.0);
    // The setter stores -4 unchanged. The fallback of 500 is applied by the getter, so profile and
    // getter differ below.
    SetFreihandMindestdauer(-4);
    SetKurvenAnfangFreiStepplinie(false);
    SetFreihandmodus(true);
    EXPECT_DOUBLE_EQ(GetFreihandPunktabstand(), 2.25);
    // The text keeps one decimal, so 2.25 is written as 2.2 while the cache still holds the exact
    // value.
    EXPECT_EQ(GetProfileString("Einstellungen", "FreihandPunktabstand", ""), "2.2");
    EXPECT_EQ(GetProfileString("Einstellungen", "FreihandKurvenglaettung", ""), "7.0");
    EXPECT_EQ(GetProfileString("Einstellungen", "FreihandMindestdauer", ""), "-4");
    EXPECT_EQ(GetFreihandMindestdauer(), 500);
    EXPECT_FALSE(IsKurvenAnfangFreiStepplinie());
    // The default 9 would show up here if the setter had not written the entry.
    EXPECT_EQ(GetProfileInt("Einstellungen", "KurvenAnfangFreiStepplinie", 9), 0u);
    EXPECT_TRUE(IsFreihandmodus());
    EXPECT_EQ(GetProfileInt("Einstellungen", "Freihandmodus", 9), 1u);

    // Quick drawing lives in memory only.
    EXPECT_EQ(GetQuickDraw(), 0);
    SetQuickDraw(1);
    EXPECT_EQ(GetQuickDraw(), 1);
    EXPECT_EQ(GetProfileString("Einstellungen", "QuickDraw", "none"), "none");
}

}  // namespace
