/*
 * Builds small designs of stitch and function objects in one list and checks that the list-wide
 * operations on machine records agree. Writing turns the objects into records and reading turns
 * them back, adding function objects where the needle differs. Counting, appending and looking up
 * work on the longer record form and must match each other record for record. The context passed
 * through these calls carries position and needle from one object to the next, so the order of the
 * objects decides the result.
 */
#include <gtest/gtest.h>

#include "StichdatenRecords.h"
#include "../ModelUmgebung.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/DatenArray.h"

namespace {

// Stitch i lies at (10 i, 0) for even i and (10 i, 5) for odd i, relative to start; five stitches
// therefore end at (40, 0).
CStichObject* Stiche(CFloatVect start, int16_t nadel, int n) {
    auto* object = new CStichObject();
    object->SetStartpunkt(start);
    for (int i = 0; i < n; ++i) {
        object->GetStiche().Add(CSFloatVect(i * 10.0, (i % 2) * 5.0, 0));
    }
    object->SetNadel(nadel);
    object->SetModeBits(1);
    object->UpdateExtent(0);
    return object;
}

class DataListStichdaten : public ModelUmgebung {
protected:
    void TearDown() override {
        // The tests hand their objects to the list with new and never delete them, so they are
        // freed here.
        list.DeleteAll();
        ModelUmgebung::TearDown();
    }
    CDataList list;
};

TEST_F(DataListStichdaten, ReadingInsertsANeedleChangeOnlyWhereTheNeedleDiffers) {
    list.AddTail(Stiche(CFloatVect(0, 0), 1, 3));
    list.AddTail(Stiche(CFloatVect(100, 0), 1, 3));
    list.AddTail(Stiche(CFloatVect(200, 0), 4, 3));
    CEingabeKontext ctx;
    // The machine starts on needle 1, so the first two objects need no change and the third, on
    // needle 4, does.
    ctx.m_Zustand.m_Nadel = 1;
    ctx.m_Zustand.m_NadelStatus = 1;
    CDatenArray data;
    list.ReadStichdaten(&data, &ctx);
    ASSERT_EQ(list.GetCount(), 4);
    const auto* funktion = dynamic_cast<const CSonderObject*>(list.GetObjectAt(3));
    ASSERT_NE(funktion, nullptr);
    EXPECT_EQ(funktion->GetFunktion(), 3);
    EXPECT_EQ(funktion->GetParameter(), 4);
    EXPECT_EQ(funktion->GetWert(), 1);
    EXPECT_EQ(funktion->GetStichStatus(), 0);
    // Where the object before ends once read (no records: its first stitch).
    EXPECT_EQ(funktion->GetStartpunkt(), CFloatVect(100, 0));
    EXPECT_EQ(ctx.m_Zustand.m_Nadel, 4u);
}

TEST_F(DataListStichdaten, WriteThenReadGivesTheStitchesBack) {
    list.AddTail(Stiche(CFloatVect(0, 0), 1, 4));
    auto* stop = new CSonderObject(F(0xE101, 0));
    list.AddTail(stop);
    list.AddTail(Stiche(CFloatVect(30000, 200), 1, 5));
    CEingabeKontext ctx;
    CDatenArray data;
    list.WriteStichdaten(&data, {}, &ctx);
    // Object 1: 3 moves; the stop: jump and record; object 2: the long jump
    // (needle off, one piece, needle on, rest) and 4 moves.
    EXPECT_EQ(data.GetSize(), 3 + 2 + 4 + 4);

    auto* second = static_cast<CStichObject*>(list.GetObjectAt(3));
    // Cut back to its first stitch, so that the five stitches found afterwards must come from the
    // records.
    second->GetStiche().SetSize(1);
    list.ReadStichdaten(&data, nullptr);
    ASSERT_EQ(second->GetStichAnzahl(), 5);
    EXPECT_EQ(CFloatVect(second->GetStiche().GetAt(4)), CFloatVect(40, 0));

    // Counting up to an object leaves out that object's own records: just the three moves before
    // the stop.
    EXPECT_EQ(list.CountStichdaten({}, nullptr, stop), 3);
    // The long jump counts once here, giving 5 for object 2 instead of the 8 records written
    // above.
    EXPECT_EQ(list.CountStichdaten({}, nullptr, nullptr), 3 + 2 + 5);
}

TEST_F(DataListStichdaten, LookedUpRecordsAreTheAppendedOnes) {
    list.AddTail(Stiche(CFloatVect(0, 0), 1, 4));
    auto* trim = new CSonderObject(F(0xE105, 0));
    trim->SetStartpunkt(CFloatVect(50, 50));
    list.AddTail(trim);
    list.AddTail(Stiche(CFloatVect(60, 50), 1, 3));
    CEingabeKontext ctx;
    ctx.m_Position = CFloatVect(0, 0);
    CLDatenArray liste;
    list.AppendStichListe(&liste, {}, &ctx);
    ASSERT_EQ(list.CountStichdaten({}, nullptr, nullptr), liste.GetSize());
    for (int i = 0; i < liste.GetSize(); ++i) {
        LStichDaten record;
        // Record numbers start at 1, while the appended list is indexed from 0.
        list.GetStichRecord(&record, i + 1, {}, nullptr);
        LStichDaten expected = liste.GetAt(i);
        if (!expected.IsBewegung()) {
            expected.dx = expected.dy = 0;  // the look-up gives functions no position
        }
        EXPECT_EQ(record, expected) << i;
    }
    LStichDaten beyond;
    list.GetStichRecord(&beyond, liste.GetSize() + 1, {}, nullptr);
    EXPECT_EQ(beyond, LStichDaten(0, 0));
}

}  // namespace
