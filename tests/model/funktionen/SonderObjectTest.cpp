/*
 * Checks how special-function objects are decoded from stitch records, written back, counted,
 * shown as text, mirrored, searched and archived. The fixture lends each test a context whose
 * machine state (needle, needle status, speed, record position) is changed by writing, appending
 * and counting, so the order of calls within a test matters. The low byte of a record's second
 * word is the parameter and the high byte the value; for a needle change the value is the needle
 * in use before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../stichdaten/StichdatenRecords.h"
#include "../ModelUmgebung.h"
#include "model/EingabeKontext.h"
#include "model/funktionen/FunktionsNutzung.h"
#include "model/funktionen/FunktionsTexte.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

class SonderObject : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        AddFunktionsTexte();
        ctx.m_nErsterStich = 0;
    }
    CEingabeKontext ctx;
};

// Splits 0x0519 into parameter 0x19 and value 5. Second-group codes are numbered down from 255
// (0xE201 gives 255, 0xE202 gives 254), which keeps them apart from functions 1 and 2 of the first
// group. A plain stitch and 0xF002 decode to function 0, the empty object with status 0.
TEST_F(SonderObject, DecodesRecordsOfBothGroups) {
    const struct {
        StichDaten record;
        int funktion, parameter, wert;
    } cases[] = {
        {F(0xE101, 0), 1, 0, 0},           {F(0xA103, 0x0102), 3, 2, 1},
        {F(0xE10B, 0x0519), 11, 0x19, 5}, {F(0xE201, 0x7F), 255, 0x7F, 0},
        {F(0xE202, 0x32), 254, 0x32, 0},  {StichDaten(5, 5), 0, 0, 0},
        {F(0xF002, 3), 0, 0, 0},
    };
    for (const auto& c : cases) {
        CSonderObject o(c.record);
        EXPECT_EQ(o.GetFunktion(), c.funktion);
        EXPECT_EQ(o.GetParameter(), c.parameter);
        EXPECT_EQ(o.GetWert(), c.wert);
        EXPECT_EQ(o.GetStichStatus(), c.funktion != 0 ? 1 : 0);
        EXPECT_EQ(o.IsEmpty(), c.funktion == 0);
        LStichDaten l;
        l.SetFromStichDaten(c.record);
        EXPECT_EQ(CSonderObject(l).GetFunktion(), c.funktion);
    }
    EXPECT_EQ(CSonderObject(F(0xE201, 0x7F)).GetStichDaten(), F(0xE201, 0x7F));
}

TEST_F(SonderObject, NeedleChangeIsWrittenInHalvesUnlessItRepeatsTheNeedle) {
    CSonderObject o(F(0xE103, 3));
    o.SetStartpunkt(CFloatVect(10, 0));
    ctx.m_Zustand.m_Nadel = 1;
    CDatenArray out;
    o.WriteStichdaten(&out, {}, &ctx);
    // The move to the start point stands between the two halves. Both halves carry 0x0103: new
    // needle 3 in the low byte, outgoing needle 1 in the high byte.
    const std::vector<StichDaten> expected = {F(0xA103, 0x0103), StichDaten(10, 0),
                                              F(0xC103, 0x0103)};
    EXPECT_EQ(Records(out), expected);
    EXPECT_EQ(ctx.m_Zustand.m_Nadel, 3u);

    // Relies on the first write having left needle 3 in the context: with the repeat check on, the
    // same change then produces no record.
    CDatenArray again;
    ctx.m_bNadelWiederholungPruefen = 1;
    o.WriteStichdaten(&again, {}, &ctx);
    EXPECT_EQ(again.GetSize(), 0);
}

TEST_F(SonderObject, AFarFunctionIsReachedWithTheNeedleOff) {
    CSonderObject o(F(0xE101, 0));
    o.SetStartpunkt(CFloatVect(20000, 0));
    ctx.m_Zustand.m_NadelStatus = 1;
    CDatenArray out;
    o.WriteStichdaten(&out, {}, &ctx);
    // The distance of 20000 is split into 16383 + 3617. The needle goes off before the first part
    // (0x0100: now 0, before 1) and on again before the last part (0x0001), so the long jump
    // itself runs without stitching and the needle status is restored before the stop.
    const std::vector<StichDaten> expected = {F(0xE102, 0x0100), StichDaten(16383, 0),
                                              F(0xE102, 0x0001), StichDaten(3617, 0),
                                              F(0xE101, 0)};
    EXPECT_EQ(Records(out), expected);
    EXPECT_EQ(ctx.m_StichdatenPosition, CFloatVect(20000, 0));
}

TEST_F(SonderObject, AppendCountAndWriteTheStateTheyPass) {
    CSonderObject o(F(0xE105, 0));
    o.SetStartpunkt(CFloatVect(30, 40));
    CLDatenArray liste;
    o.AppendStichListe(&liste, {}, &ctx);
    ASSERT_EQ(liste.GetSize(), 2);
    EXPECT_EQ(liste.GetAt(0), LStichDaten(30, 40));
    EXPECT_EQ(liste.GetAt(1).w1, 0xE105);
    // The function's own list record also carries the position, not just the move before it.
    EXPECT_EQ(liste.GetAt(1).dx, 30);
    EXPECT_TRUE(ctx.m_Zustand.IsSchnittMarke());

    // A fresh context needs the move and the function, hence 2. That count advances the context to
    // (30, 40), so the second one finds no distance left and gives 1. Without a context just the
    // function is counted.
    CEingabeKontext zaehler;
    zaehler.m_nErsterStich = 0;
    EXPECT_EQ(o.CountStichdaten({}, &zaehler), 2);
    EXPECT_EQ(o.CountStichdaten({}, &zaehler), 1);
    EXPECT_EQ(o.CountStichdaten({}, nullptr), 1);

    // Counting is not read-only. It puts 255 into the object's value, which was 0 after decoding,
    // and 50 into the context's speed; from then on the object is redundant against that state.
    CSonderObject drehzahl(F(0xE202, 50));
    drehzahl.CountStichdaten({}, &zaehler);
    EXPECT_EQ(drehzahl.GetWert(), 255);
    EXPECT_EQ(zaehler.m_Zustand.m_Drehzahl, 50);
    EXPECT_TRUE(drehzahl.IsRedundant(zaehler.m_Zustand));
}

// Speed is shown times ten (50 becomes 500 RPM, while 255 means maximum), stitch length in tenths
// of a millimetre, and the repeat jump as a signed byte, so 0xFE reads -2. The sequin parameter is
// a bit field: 0x19 is 0x10 (L) + 0x08 (b) + 1 (on), and 0x07 is 0x04 (a) + 3 with the side bit
// clear (R).
TEST_F(SonderObject, InfoLines) {
    const struct {
        StichDaten record;
        const char* text;
    } cases[] = {
        {F(0xE202, 255), "Drehzahl Max."},
        {F(0xE202, 50), "Drehzahl 500 RPM"},
        {F(0xE201, 127), "Max. Stichl. 12.7 mm"},
        {F(0xE10B, 0x19), "Paillette L b ein"},
        {F(0xE10B, 0x07), "Paill. Tr./Schn. R a"},
        {F(0xE103, 4), "Nadel 4"},
        {F(0xE102, 2), "Nadel ein(St)"},
        {F(0xE18A, 0xFE), "Rapportsprung   -2"},
        {F(0xE111, 1), "K-Kopf"},
        {F(0xE17F, 1), "unknown"},
    };
    for (const auto& c : cases) {
        CSonderObject o(c.record);
        EXPECT_EQ(o.GetFunktionsText(), CString(c.text));
    }
    // Despite its name the call puts the new line in front of the text already there.
    CString text = "x\n";
    CSonderObject(F(0xE101, 0)).AppendInfoText(&ctx, 1, text);
    EXPECT_EQ(text, CString(" Stop           \nx\n"));
}

// Reversing swaps parameter and value, so 0x0001 becomes parameter 0 with value 1 and a second
// call undoes it. Mirroring to the other side toggles bit 0x10 (0x05 to 0x15 and back), while
// swapping the devices exchanges bits 0x04 and 0x08 (0x05 to 0x09).
TEST_F(SonderObject, ReversingTwiceRestoresAndMirroringSwapsDevices) {
    CSonderObject o(F(0xE104, 0x0001));
    o.Reverse();
    EXPECT_EQ(o.GetParameter(), 0);
    EXPECT_EQ(o.GetWert(), 1);
    o.Reverse();
    EXPECT_EQ(o.GetParameter(), 1);
    EXPECT_EQ(o.GetStichStatus(), 1);

    CSonderObject p(F(0xE10B, 0x05));
    p.MirrorPailletten(&ctx, 1, 0, 0);
    EXPECT_EQ(p.GetParameter(), 0x15);
    p.MirrorPailletten(&ctx, 1, 0, 0);
    EXPECT_EQ(p.GetParameter(), 0x05);
    p.MirrorPailletten(&ctx, 0, 0, 1);  // right device: a becomes b
    EXPECT_EQ(p.GetParameter(), 0x09);
}

TEST_F(SonderObject, SearchNavigationAndComparison) {
    CSonderObject stop(F(0xE101, 0));
    ctx.m_Suche.art = 1;
    ctx.m_Suche.funktion = 0x1;
    EXPECT_EQ(stop.GotoNaechsteFunktion(&ctx), 1);
    ctx.m_Suche.funktion = 0x2;
    EXPECT_EQ(stop.GotoNaechsteFunktion(&ctx), 0);

    CSonderObject nadel(F(0xE103, 0x0105));
    ctx.m_Zustand.m_Nadel = 1;
    EXPECT_EQ(nadel.GotoNaechsteFunktion(&ctx), 3);
    ctx.m_Suche.funktion = 0;
    // Stepping forward takes needle 5 from the low byte and stepping back takes needle 1 from the
    // high byte, so going backwards needs no search for the preceding change.
    nadel.GotoNaechsterStich(&ctx);
    EXPECT_EQ(ctx.m_Zustand.m_Nadel, 5u);
    nadel.GotoVorherigerStich(&ctx);
    EXPECT_EQ(ctx.m_Zustand.m_Nadel, 1u);

    // The result is a code, not a yes or no: even a different function gives 1, so a test for
    // nonzero would not tell a match from a mismatch.
    EXPECT_EQ(nadel.IsSameFunktion(F(0xE103, 0x0001)), 2);
    EXPECT_EQ(nadel.IsSameFunktion(F(0xE103, 0x0002)), 3);
    EXPECT_EQ(nadel.IsSameFunktion(F(0xE101, 0)), 1);
    EXPECT_EQ(CSonderObject(F(0xE18A, 1)).IsSameFunktion(F(0xD002, 3)), 5);
}

TEST_F(SonderObject, UsageAndArchive) {
    FunktionsNutzung nutzung;
    CSonderObject(F(0xE101, 0)).CountFunktion(&nutzung);
    CSonderObject(F(0xE105, 0)).CountFunktion(&nutzung);
    CSonderObject(F(0xE103, 7)).CountFunktion(&nutzung);
    CSonderObject(F(0xE121, 1)).CountFunktion(&nutzung);
    EXPECT_EQ(nutzung.GetStops(), 1);
    EXPECT_EQ(nutzung.GetSchnitte(), 1);
    EXPECT_TRUE(nutzung.IsNadelBenutzt(7));
    EXPECT_TRUE(nutzung.HasFlag(kNutztLaser));
    EXPECT_FALSE(nutzung.HasFlag(kNutztBohrer));

    FakeDesign design(1, FALSE);
    CSonderObject o(F(0xE10B, 0x0519));
    o.SetStartpunkt(CFloatVect(3, 4));
    const auto bytes = Store(design, [&](CArchive& ar) { o.Serialize(ar); });
    // The object part, then function, parameter and value.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[bytes.size() - 3], 11);
    EXPECT_EQ(bytes[bytes.size() - 2], 0x19);
    EXPECT_EQ(bytes[bytes.size() - 1], 0x05);
    CSonderObject back;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.GetFunktion(), 11);
    EXPECT_EQ(back.GetWert(), 5);
    EXPECT_EQ(back.GetStartpunkt(), CFloatVect(3, 4));
    // The status is not restored by loading: an object decoded from a record has 1, this one stays
    // at 0.
    EXPECT_EQ(back.GetStichStatus(), 0);
}

}  // namespace
