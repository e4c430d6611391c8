// Copying, comparing and merging sets, and the accessors that do more than
// store one field.

#include <random>

#include <gtest/gtest.h>

#include "ParaSatzFelder.h"
#include "ParameterUmgebung.h"
#include "parameters/ParaSatz.h"

using parameter_test::AlleFelder;
using parameter_test::Feld;
using parameter_test::Gruppe;

namespace {

class ParaSatzOperations : public ParameterUmgebung {};

// A random set: every field random, defined with the given chance.
CParaSatz ZufallsSatz(std::mt19937& random, double definiert) {
    CParaSatz set;
    std::bernoulli_distribution ja(definiert);
    for (const Feld& feld : AlleFelder()) {
        feld.zufall(set, random);
        feld.setzeDefiniert(set, ja(random));
    }
    set.m_SwingShiftAnzahl = uint16_t(random() & 0xFFFF);
    for (bool& flag : set.m_Uebernahme) {
        flag = ja(random);
    }
    return set;
}

// The comparison as the rules state it, field by field.
bool GleichNachListe(const CParaSatz& a, const CParaSatz& b, bool verzahnung, bool sonderlinie) {
    for (const Feld& feld : AlleFelder()) {
        const bool zaehlt = (feld.gruppe != Gruppe::MakroFlags || !a.m_MakroName.Get().IsEmpty()) &&
                            (feld.gruppe != Gruppe::Verzahnung || verzahnung) &&
                            (feld.gruppe != Gruppe::Sonderlinie || sonderlinie);
        if (zaehlt && !feld.gleich(a, b)) {
            return false;
        }
    }
    return true;
}

TEST_F(ParaSatzOperations, EqualityAgreesWithFieldByFieldComparisonOnRandomPairs) {
    std::mt19937 random(4711);
    for (int round = 0; round < 400; ++round) {
        const CParaSatz a = ZufallsSatz(random, 0.5);
        // b: a copy with up to three fields changed, and flags of its own.
        CParaSatz b(a);
        const int changes = int(random() % 4);
        for (int i = 0; i < changes; ++i) {
            AlleFelder()[random() % AlleFelder().size()].zufall(b, random);
        }
        for (const Feld& feld : AlleFelder()) {
            feld.setzeDefiniert(b, random() % 2 == 0);
        }
        b.m_SwingShiftAnzahl = uint16_t(random() & 0xFFFF);
        b.m_Uebernahme[random() % b.m_Uebernahme.size()] ^= true;

        EXPECT_EQ(a == b, GleichNachListe(a, b, true, true)) << round;
        EXPECT_EQ(a != b, !(a == b)) << round;
        EXPECT_EQ(a.IsEqual(b, 0), GleichNachListe(a, b, false, true)) << round;
        EXPECT_EQ(a.IsEqual(b, 1), GleichNachListe(a, b, true, false)) << round;
        EXPECT_EQ(a.IsEqual(b, 3), GleichNachListe(a, b, false, false)) << round;
    }
}

TEST_F(ParaSatzOperations, MakroFlagsCountOnlyWithTheFirstSetsMacroName) {
    CParaSatz a;
    CParaSatz b;
    b.m_MakroFlags = uint8_t(0x80);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b == a);
    a.m_MakroName = CString("m.mak");
    b.m_MakroName = CString("m.mak");
    EXPECT_FALSE(a == b);
}

TEST_F(ParaSatzOperations, MergeDefinedCopiesExactlyTheDefinedValuesOnRandomPairs) {
    std::mt19937 random(815);
    for (int round = 0; round < 400; ++round) {
        const double chance = round % 4 == 0 ? 0.0 : (round % 4 == 1 ? 0.02 : 0.3);
        const CParaSatz ziel = ZufallsSatz(random, 0.5);
        const CParaSatz quelle = ZufallsSatz(random, chance);
        CParaSatz ergebnis(ziel);
        const bool kopiert = ergebnis.MergeDefined(quelle);

        bool sollKopiert = false;
        for (const Feld& feld : AlleFelder()) {
            const bool definiert = feld.definiert(quelle);
            const CParaSatz& herkunft = definiert ? quelle : ziel;
            EXPECT_TRUE(feld.gleich(ergebnis, herkunft)) << feld.name << " round " << round;
            EXPECT_EQ(feld.definiert(ergebnis), feld.definiert(herkunft)) << feld.name;
            sollKopiert = sollKopiert || (definiert && feld.gruppe != Gruppe::Name);
        }
        EXPECT_EQ(kopiert, sollKopiert) << round;
        EXPECT_EQ(ergebnis.m_SwingShiftAnzahl.Get(), ziel.m_SwingShiftAnzahl.Get());
        EXPECT_EQ(ergebnis.m_Uebernahme, ziel.m_Uebernahme);
    }
}

TEST_F(ParaSatzOperations, MergeDefinedStatedCases) {
    const CParaSatz nichts(FALSE);
    CParaSatz nurName(FALSE);
    nurName.m_StichName = CString("Kreuz");
    CParaSatz nurDichte(FALSE);
    nurDichte.m_Stichdichte = int16_t(320);
    const struct {
        const char* name;
        const CParaSatz& quelle;
        bool ergebnis;
    } rows[] = {{"nothing", nichts, false},
                {"only StichName", nurName, false},
                {"only Stichdichte", nurDichte, true}};
    for (const auto& row : rows) {
        CParaSatz ziel;
        const CParaSatz vorher(ziel);
        EXPECT_EQ(ziel.MergeDefined(row.quelle), row.ergebnis) << row.name;
        EXPECT_EQ(ziel.m_StichName.Get(), row.quelle.m_StichName.IsDefined() ? "Kreuz" : "None");
        EXPECT_EQ(ziel.m_Stichdichte.Get(), row.quelle.m_Stichdichte.IsDefined() ? 320 : 500);
        EXPECT_EQ(ziel == vorher,
                  !row.quelle.m_StichName.IsDefined() && !row.quelle.m_Stichdichte.IsDefined());
    }
}

TEST_F(ParaSatzOperations, CopyKeepsFileSectionSwingShiftCountAndIslandFlag) {
    std::mt19937 random(99);
    const CParaSatz quelle = ZufallsSatz(random, 0.5);
    CParaSatz ziel;
    ziel.m_IniDatei = "a.ini";
    ziel.m_IniSektion = "Punchpara";
    ziel.m_SwingShiftAnzahl = uint16_t(3);
    ziel.m_Uebernahme[CParaSatz::UebInselOhneEinstich] =
        !quelle.m_Uebernahme[CParaSatz::UebInselOhneEinstich];
    const bool insel = ziel.m_Uebernahme[CParaSatz::UebInselOhneEinstich];
    CParaSatz quelleMitAuswahl(quelle);
    quelleMitAuswahl.m_EditAuswahl.m_Schnitt = 4;
    ziel = quelleMitAuswahl;

    for (const Feld& feld : AlleFelder()) {
        EXPECT_TRUE(feld.gleich(ziel, quelle)) << feld.name;
        EXPECT_EQ(feld.definiert(ziel), feld.definiert(quelle)) << feld.name;
    }
    EXPECT_EQ(ziel.m_IniDatei, "a.ini");
    EXPECT_EQ(ziel.m_IniSektion, "Punchpara");
    EXPECT_EQ(ziel.m_SwingShiftAnzahl.Get(), 3);
    EXPECT_EQ(ziel.m_Uebernahme[CParaSatz::UebInselOhneEinstich], insel);
    EXPECT_EQ(ziel.m_Uebernahme[CParaSatz::UebRand], quelle.m_Uebernahme[CParaSatz::UebRand]);
    EXPECT_EQ(ziel.m_EditAuswahl.m_Schnitt, 4);
}

TEST_F(ParaSatzOperations, ApplyFlagGroups) {
    CParaSatz set;
    set.SetFlaechenUebernahme(TRUE);
    for (int flag = 0; flag < CParaSatz::kUebernahmeAnzahl; ++flag) {
        const bool soll =
            (flag >= CParaSatz::UebRand && flag <= CParaSatz::UebULFlaecheEckenSonder &&
             flag != CParaSatz::UebBreiteRelativ && flag != CParaSatz::UebInselOhneEinstich);
        EXPECT_EQ(set.m_Uebernahme[size_t(flag)], soll) << flag;
    }
    CParaSatz run;
    run.SetRunUebernahme(TRUE);
    for (int flag = 0; flag < CParaSatz::kUebernahmeAnzahl; ++flag) {
        const bool soll =
            flag == CParaSatz::UebRunLaenge ||
            (flag >= CParaSatz::UebRunVerkuerzung && flag <= CParaSatz::UebRunningMakro);
        EXPECT_EQ(run.m_Uebernahme[size_t(flag)], soll) << flag;
    }
}

TEST_F(ParaSatzOperations, StitchRepeatIsAlwaysOdd) {
    const struct { uint16_t count, stored; } rows[] = {{4, 5}, {0, 1}, {5, 5}, {65534, 65535}};
    for (const auto& row : rows) {
        CParaSatz set(FALSE);
        set.SetStichRepeat(row.count);
        EXPECT_EQ(set.GetStichRepeat(), row.stored) << row.count;
        EXPECT_TRUE(set.m_StichRepeat.IsDefined());
    }
}

TEST_F(ParaSatzOperations, AbsolutePullCompensation) {
    const struct {
        int value;
        int16_t pullAbs, pullRel;
        bool absolut;
        int back;
    } rows[] = {
        {1, 0, 99, true, 0}, {-7, 3, -99, true, -6}, {0, 0, 0, false, 0}, {40, 20, 99, true, 40}};
    for (const auto& row : rows) {
        CParaSatz set;
        set.SetPullAbs(row.value);
        EXPECT_EQ(set.m_PullAbs.Get(), row.pullAbs) << row.value;
        EXPECT_EQ(set.m_PullRel.Get(), row.pullRel) << row.value;
        int back = 12345;
        EXPECT_EQ(set.GetPullAbs(back), row.absolut) << row.value;
        if (row.absolut) {
            EXPECT_EQ(back, row.back) << row.value;
        }
    }
}

TEST_F(ParaSatzOperations, UnderlayRules) {
    const struct {
        const char* name;
        uint8_t vorher;
        std::function<void(CParaSatz&)> aendern;
        uint8_t nachher;
    } rows[] = {
        {"area on keeps a single one", 0x02, [](auto& s) { s.SetZickzackUnterleger(TRUE); }, 0x02},
        {"area on sets a double one", 0x01, [](auto& s) { s.SetZickzackUnterleger(TRUE); }, 0x05},
        {"area off clears both", 0x0F, [](auto& s) { s.SetZickzackUnterleger(FALSE); }, 0x09},
        {"centre line off clears the line flags", 0xFF,
         [](auto& s) { s.SetMittellinienUnterleger(FALSE); }, 0x96},
        {"centre line on", 0x08, [](auto& s) { s.SetMittellinienUnterleger(TRUE); }, 0x21},
        {"line underlay on", 0x08, [](auto& s) { s.SetKonturUnterleger(TRUE); }, 0x01},
        {"line before", 0x00, [](auto& s) { s.SetULKonturVor(TRUE); }, 0x08},
        {"line after off", 0x01, [](auto& s) { s.SetULKonturNach(FALSE); }, 0x00},
        {"short form keeps the other bits", 0xD0, [](auto& s) { s.SetUnterlegerArtKurz(0xFF); },
         0xFF},
    };
    for (const auto& row : rows) {
        CParaSatz set(FALSE);
        set.SetUnterlegerArt(row.vorher);
        row.aendern(set);
        EXPECT_EQ(set.GetUnterlegerArt(), row.nachher) << row.name;
        EXPECT_TRUE(set.m_ULKonturVor.IsDefined() && set.m_ULFlaecheDoppelt.IsDefined());
    }
    CParaSatz mittellinie(FALSE);
    mittellinie.SetMittellinienUnterleger(TRUE);
    EXPECT_TRUE(mittellinie.m_Uebernahme[CParaSatz::UebULKonturMittellinie]);
    EXPECT_TRUE(mittellinie.m_Uebernahme[CParaSatz::UebULKonturNach]);
    EXPECT_FALSE(mittellinie.m_Uebernahme[CParaSatz::UebULKonturAnzahlOptimiert]);
}

TEST_F(ParaSatzOperations, UnderlayQueries) {
    const struct {
        uint8_t mask;
        int auswahl, auswahlAlle, typ, kurz;
    } rows[] = {{0x08, 0, 2, 1, 0x08}, {0x05, 4, 4, 3, 0x05}, {0x00, 1, 1, 0, 0x00},
                {0x21, 2, 2, 5, 0x21}, {0x23, 0, 4, 7, 0x23}, {0xD0, 1, 1, 0, 0x00}};
    for (const auto& row : rows) {
        CParaSatz set;
        set.SetUnterlegerArt(row.mask);
        EXPECT_EQ(set.GetUnterlegerAuswahl(FALSE), row.auswahl) << int(row.mask);
        EXPECT_EQ(set.GetUnterlegerAuswahl(TRUE), row.auswahlAlle) << int(row.mask);
        EXPECT_EQ(set.GetUnterlegerTyp(), row.typ) << int(row.mask);
        EXPECT_EQ(set.GetUnterlegerArtKurz(), row.kurz) << int(row.mask);
    }
}

TEST_F(ParaSatzOperations, UnderlayValuesTravelInTheirOrder) {
    CParaSatz set(FALSE);
    set.SetUnterleger(1, 2, 3, 4, 0x21, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20);
    uint16_t a, b, c, d, f, g, h, k, l, n, o;
    uint8_t e, p;
    int16_t i, j, m;
    int32_t q, r, s, t;
    set.GetUnterleger(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t);
    EXPECT_EQ(std::vector<int>({a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t}),
              std::vector<int>(
                  {1, 2, 3, 4, 0x21, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(set.m_ULFlaecheStichlaenge.Get(), 11);
    EXPECT_EQ(set.m_ULFlaecheRandAbstand.Get(), 12);
    EXPECT_TRUE(set.m_bInselOhneEinstich.IsDefined());
}

TEST_F(ParaSatzOperations, MacroStencilAndRunningMacro) {
    CParaSatz set;
    set.SetMakro("m.mak", 1, 2, 3, 4, 5, 0x83);
    CString name;
    uint16_t breite, hoehe, abstandBreite, abstand;
    uint8_t verschub, flags;
    EXPECT_FALSE(set.GetMakro(name, breite, hoehe, abstandBreite, abstand, verschub, flags));
    EXPECT_EQ(flags, 0x03);
    set.SetMakroAktiv(TRUE);
    EXPECT_TRUE(set.GetMakro(name, breite, hoehe, abstandBreite, abstand, verschub, flags));
    EXPECT_EQ(set.m_MakroFlags.Get(), 0x03);

    set.SetSchabloneAktiv(FALSE);
    set.SetSchablone("s.sch", 7, 8, 0x05);
    EXPECT_EQ(set.m_SchabloneFlags.Get(), 0x85);  // keeps its "not used" bit
    EXPECT_FALSE(set.GetSchablone(name, breite, verschub, flags));
    EXPECT_EQ(flags, 0x85);

    set.SetRunningMakro("r.mak", 10, 20, 30, 0x90);
    EXPECT_FALSE(set.GetRunningMakro(name, breite, hoehe, abstand, flags));
    set.SetRunMakroAktiv(TRUE);
    EXPECT_TRUE(set.GetRunningMakro(name, breite, hoehe, abstand, flags));
    EXPECT_EQ(flags, 0x10);
}

TEST_F(ParaSatzOperations, RunningLengthsAndSpecialValues) {
    CParaSatz set;
    set.SetRunVerkuerzung(50);
    set.SetRunLaengeMinMax(33);
    uint16_t runMin, runMax;
    set.GetRunMinMax(runMin, runMax);
    EXPECT_EQ(runMin, 16);
    EXPECT_EQ(runMax, 33);
    EXPECT_EQ(set.GetRunLaenge(), 33);
    set.SetRunVerkuerzungMin(30);
    EXPECT_EQ(set.m_RunMin.Get(), 9);
    set.m_RunMin = uint16_t(10);
    set.UpdateRunVerkuerzung();
    EXPECT_EQ(set.GetRunVerkuerzung(), 30);
    set.m_RunMax = uint16_t(0);
    set.UpdateRunVerkuerzung();
    EXPECT_EQ(set.GetRunVerkuerzung(), 30);

    set.SetSonderstichArt(3);
    EXPECT_TRUE(set.GetSonderstichAktiv());
    set.SetSonderstichArt(0);
    EXPECT_FALSE(set.GetSonderstichAktiv());
    set.SetSonderlageAktiv(FALSE);
    EXPECT_FALSE(set.m_SonderlageTyp.IsDefined());
    set.SetBreite(65535);
    EXPECT_EQ(set.GetBreite(), 65535);  // zero-extended

    const int swing[5] = {1, 2, 3, 4, 0x10005};
    const int shift[5] = {6, 7, 8, 9, 10};
    set.SetSwingShift(swing, shift);
    int swingBack[5], shiftBack[5];
    set.GetSwingShift(swingBack, shiftBack);
    EXPECT_EQ(swingBack[4], 5);
    EXPECT_EQ(shiftBack[0], 6);
}

TEST_F(ParaSatzOperations, SetStichNameWithTheCurrentNameChangesNothing) {
    CParaSatz set(FALSE);
    set.m_StichName = CString("Kreuz");
    set.m_StichName.SetDefined(false);
    set.SetStichName("Kreuz");
    EXPECT_FALSE(set.m_StichName.IsDefined());
    set.SetStichName("Welle");
    EXPECT_EQ(set.GetStichName(), "Welle");
    EXPECT_TRUE(set.m_StichName.IsDefined());
}

TEST_F(ParaSatzOperations, DefaultParameterTexts) {
    const char* const standard = "1 1 500 100 0 20 40 50 40 3 90 0 0 0 100  0 5 30 10";
    const char* const flaeche = "1 1 500 100 0 20 40 50 40 3 90 0 0 0 100  0 5 15 10";
    const char* const zweit = "10 0 11520 2000 0 10243 10 90 100 80 0";
    const struct {
        int kind;
        const char* para;
        const char* para2;
    } rows[] = {
        {3, flaeche, zweit}, {4, flaeche, zweit},
        {6, flaeche, zweit}, {7, "1 1 500 100 3 20 40 50 40 3 90 4 0 0 100  0 2565 15 10", zweit},
        {5, standard, ""},   {0, standard, ""},
        {-1, standard, ""}};
    for (const auto& row : rows) {
        EXPECT_EQ(CParaSatz::GetDefaultPara(row.kind), row.para) << row.kind;
        EXPECT_EQ(CParaSatz::GetDefaultPara2(row.kind), row.para2) << row.kind;
    }
}

}  // namespace
