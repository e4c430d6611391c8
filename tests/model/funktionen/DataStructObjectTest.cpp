/*
 * Exercises the function object that stands for repeat markers and text blocks in the stitch data.
 * Several records are merged into one marker, which is then written out again, stored in an
 * archive, reversed, counted and appended to a stitch list. The number, end number and jump must
 * survive these paths, and the context carries the machine kind and the running repeat number
 * between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../stichdaten/StichdatenRecords.h"
#include "../ModelUmgebung.h"
#include "model/EingabeKontext.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/FunktionsNutzung.h"
#include "model/funktionen/FunktionsTexte.h"
#include "model/stichdaten/DatenArray.h"

namespace {

class DataStructObject : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        AddFunktionsTexte();
    }
    // Start 3, end 2, jump 1, 10 units on from the writing position.
    static std::unique_ptr<CDataStructObject> Rapport() {
        // One record creates the marker and the next two are merged into it, each adding the value
        // the others lack: end 2, jump 1, then start 3.
        auto marke = std::make_unique<CDataStructObject>(F(0xB002, 2));
        marke->SetFromStichDaten(F(0xE18A, 1));
        marke->SetFromStichDaten(F(0xD002, 3));
        marke->SetStartpunkt(CFloatVect(10, 0));
        return marke;
    }
};

TEST_F(DataStructObject, ThreeRecordsMergeIntoOneRepeatMarker) {
    const auto rapport = Rapport();
    const CDataStructObject& marke = *rapport;
    EXPECT_TRUE(marke.IsRapport());
    EXPECT_EQ(marke.GetEndNummer(), 2);
    EXPECT_EQ(marke.GetSprung(), 1);
    EXPECT_EQ(marke.GetNummer(), 3);
    EXPECT_EQ(marke.GetStichStatus(), 1);
    EXPECT_TRUE(CDataStructObject(F(0xE101, 0)).IsEmpty());
}

TEST_F(DataStructObject, RepeatRecordsOnMachineKinds0And2) {
    for (const uint8_t art : {uint8_t(kZustandOhne), uint8_t(kZustandRapportByte)}) {
        // A new marker and context for each kind, so the first pass cannot influence the second.
        auto rapport = Rapport();
        CDataStructObject& marke = *rapport;
        CEingabeKontext ctx;
        ctx.m_Zustand.m_Art = art;
        CDatenArray out;
        marke.WriteStichdaten(&out, {}, &ctx);
        // The first kind spreads the values over separate records. The second packs both numbers
        // into one word, end 2 in the high byte and start 3 in the low byte, and repeats it on
        // both sides of the movement.
        const std::vector<StichDaten> expected =
            art == kZustandOhne
                ? std::vector<StichDaten>{F(0xB002, 2), F(0xE18A, 1), StichDaten(10, 0),
                                          F(0xD002, 3)}
                : std::vector<StichDaten>{F(0xA185, 0x0203), StichDaten(10, 0),
                                          F(0xC185, 0x0203)};
        EXPECT_EQ(Records(out), expected) << int(art);
    }
}

TEST_F(DataStructObject, AReversedMarkerStoresItsJumpAs0xFFFF) {
    auto rapport = Rapport();
        CDataStructObject& marke = *rapport;
    // Reversing swaps start 3 with end 2 and negates the jump.
    marke.Reverse();
    EXPECT_EQ(marke.GetNummer(), 2);
    EXPECT_EQ(marke.GetEndNummer(), 3);
    EXPECT_EQ(marke.GetSprung(), -1);
    FakeDesign design(1, FALSE);
    const auto bytes = Store(design, [&](CArchive& ar) { marke.Serialize(ar); });
    // ... type, number 2, end number 3, jump.
    const test_support::Bytes tail(bytes.end() - 7, bytes.end());
    // One byte for the type, then three 16-bit values with the low byte first. Jump -1 is stored
    // as 0xFFFF and must be read back as signed, not as 65535.
    EXPECT_EQ(tail, (test_support::Bytes{2, 2, 0, 3, 0, 0xFF, 0xFF}));
    CDataStructObject back;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.GetSprung(), -1);
    EXPECT_EQ(back.GetEndNummer(), 3);
}

TEST_F(DataStructObject, RepeatDigitMasks) {
    FunktionsNutzung beide;
    CDataStructObject a, b;
    a.Set(kStructRapport, 1205, 0, 0);
    b.Set(kStructRapport, 30, 0, 0);
    a.CountFunktion(&beide);
    b.CountFunktion(&beide);
    // Each decimal digit has its own hex digit, set to 1 when the decimal digit is not zero: 1205
    // gives 0x1101, 30 gives 0x0010, and together they make 0x1111.
    EXPECT_EQ(beide.GetRapportStellen(), 0x1111u);
    FunktionsNutzung allein;
    a.CountFunktion(&allein);
    EXPECT_EQ(allein.GetRapportStellen(), 0x1101u);
    EXPECT_TRUE(allein.HasRapportNummer());
    EXPECT_TRUE(allein.HasFlag(kNutztRapport));
}

TEST_F(DataStructObject, InfoTextOfATextBlock) {
    CDataStructObject marke(F(0xF001, 7));
    EXPECT_EQ(marke.GetTyp(), kStructTextbaustein);
    CString text;
    CEingabeKontext ctx;
    EXPECT_EQ(marke.AppendInfoText(&ctx, 0, text), 3);
    // The padding is part of the expected text, so a changed column width fails here.
    EXPECT_EQ(text, CString(" Textbaustein      7      \n"));
}

TEST_F(DataStructObject, CountingCarriesTheRepeatNumberAndAppendsThreeRecords) {
    auto rapport = Rapport();
        CDataStructObject& marke = *rapport;
    CEingabeKontext ctx;
    ctx.m_nErsterStich = 0;
    // The running number 9 becomes the marker's end number, and the marker's own number 3 takes
    // its place in the context for whatever follows.
    ctx.m_Zustand.m_Rapport = 9;
    EXPECT_EQ(marke.CountStichdaten({}, &ctx), 3);
    EXPECT_EQ(marke.GetEndNummer(), 9);
    EXPECT_EQ(ctx.m_Zustand.m_Rapport, 3);

    CLDatenArray liste;
    CEingabeKontext append;
    marke.AppendStichListe(&liste, {}, &append);
    ASSERT_EQ(liste.GetSize(), 3);
    EXPECT_EQ(liste.GetAt(0).w1, 0xE18A);
    EXPECT_EQ(liste.GetAt(1), LStichDaten(10, 0));
    EXPECT_EQ(liste.GetAt(2).w1, 0xF002);
    EXPECT_EQ(liste.GetAt(2).dx, 10);
    // Number 0xFFFF matches although the marker now holds 3 and 9.
    EXPECT_EQ(marke.IsSameFunktion(F(0xB002, 0xFFFF)), 2);
    EXPECT_EQ(marke.IsSameFunktion(F(0xE18A, 1)), 4);
}

}  // namespace
