// The machine functions at a frame's head: put there for the machine state
// before the frame by the block list's normalisation and before the stitch
// data are written, never by drawing.

#include <memory>

#include "../../darstellung/DarstellungsBild.h"
#include "RahmenHilfen.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/stichdaten/DatenArray.h"

namespace {

using rahmen_test::Fuelle;
using rahmen_test::Liste;
using rahmen_test::RahmenUmgebung;

// Compares the frame's short object list before and after a call, and its stored bytes where even
// a hidden change would count.
class RahmenKopf : public RahmenUmgebung {
protected:
    // Takes the frame by non-const reference because storing can change it: a frame that is not
    // yet calculated is calculated on the way.
    test_support::Bytes Speichere(CRahmenBaustein& frame) {
        return Store(design, [&](CArchive& ar) { frame.Serialize(ar); });
    }
    FakeDesign design{1, FALSE};
};

// The machine state as a block before the frame would leave it. Status 1 means needle on and 0
// needle off.
CMaschinenZustand Zustand(int needle, BYTE status) {
    CMaschinenZustand z;
    z.SetNadel(needle);
    z.m_NadelStatus = status;
    return z;
}

// Each case starts from a newly built frame, because the adjustment rewrites the object list
// itself.
TEST_F(RahmenKopf, TheHeadFollowsTheNeedleAndNeedleStatusBeforeTheFrame) {
    struct Fall {
        const char* name;
        int needle;
        BYTE status;
        const char* liste;
    };
    // Border needle 3 without fill: built as "W3/0 satin".
    const Fall faelle[] = {
        {"same needle, needle on: nothing at the head", 3, 1, "satin"},
        {"another needle: the change comes from it", 5, 1, "W3/5 satin"},
        {"needle off: switched on at the head", 3, 0, "S1/0 satin"},
        {"another needle, needle off", 5, 0, "W3/5 S1/0 satin"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        Fuelle(frame, 0, 0, 200, 100, kRahmenSatinRand, 3);
        ASSERT_EQ(Liste(frame), "W3/0 satin");
        const CMaschinenZustand z = Zustand(f.needle, f.status);
        // The needle change that building put there, W3/0, is replaced, not added to: with needle
        // 5 before the frame it becomes W3/5, and with needle 3 it goes away.
        frame.AdjustHeadFunctions(z);
        EXPECT_EQ(Liste(frame), f.liste);
        EXPECT_FALSE(frame.AdjustHeadFunctions(z)) << "a second run changes nothing";
        // Back to a state that needs nothing at the head.
        EXPECT_EQ(frame.AdjustHeadFunctions(Zustand(3, 1)), std::string(f.liste) != "satin");
        // The return value above tells whether the list changed. It is false just for the first
        // case, whose head was already empty, and true for the others, whose functions are taken
        // out again.
        EXPECT_EQ(Liste(frame), "satin");
    }
}

// Here the state is not passed in; the list has to derive it from the block that precedes the
// frame.
TEST_F(RahmenKopf, NormalisingTheStitchOrderAdjustsTheHeadForTheBlockBefore) {
    struct Fall {
        const char* name;
        int modeBits;  // of the stitches before the frame
        const char* liste;
    };
    const Fall faelle[] = {
        {"needle on before", 1, "W3/5 satin"},
        {"needle off before", 0, "W3/5 S1/0 satin"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* davor = new CDatenBaustein();
        auto* stiche = new CStichObject();
        stiche->GetStiche().Add(CSFloatVect(0, 0, 0));
        stiche->GetStiche().Add(CSFloatVect(20, 0, 0));
        stiche->UpdateExtent(0);
        // Needle 5 differs from the frame's border needle 3, so both cases need the change W3/5.
        // The mode bits then decide whether S1/0 follows it.
        stiche->SetNadel(5);
        stiche->SetModeBits(f.modeBits);
        davor->GetDataList()->AddTail(stiche);
        auto* frame = new CRahmenBaustein();
        Fuelle(*frame, 0, 0, 200, 100, kRahmenSatinRand, 3);
        CBausteinList liste;
        liste.AddTail(davor);
        liste.AddTail(frame);
        liste.Normalize();
        EXPECT_EQ(Liste(*frame), f.liste);
        // Normalising again must not pile up a second set of head functions.
        liste.Normalize();
        EXPECT_EQ(Liste(*frame), f.liste);
        // Both blocks were made with new and handed to the list, so they end here; the frame
        // pointer must not be used afterwards.
        liste.DeleteAll();
    }
}

// Both writers must adjust the head before they put out records, so the two cases expect the same
// list.
TEST_F(RahmenKopf, WritingStitchDataAdjustsTheHeadForTheWritersState) {
    struct Fall {
        const char* name;
        bool maschinenDaten;  // the machine's records, else the design's
    };
    for (const Fall& f : {Fall{"design records", false}, Fall{"machine records", true}}) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        Fuelle(frame, 0, 0, 200, 100, kRahmenSatinRand, 3);
        frame.Calculate(nullptr);
        CEingabeKontext kontext;
        // Needle 6 in the writer's state gives W3/6. No S1/0 is expected, so a new context counts
        // as needle on.
        kontext.m_Zustand.SetNadel(6);
        // The counter runs through the blocks: the frame takes 4 as its number and leaves 5 for
        // the next one.
        int zaehler = 4;
        int geschrieben = 0;
        if (f.maschinenDaten) {
            CDatenArray daten;
            frame.WriteStitchData2(&daten, &zaehler, &kontext);
            geschrieben = daten.GetSize();
        } else {
            CLDatenArray daten;
            frame.WriteStitchData(&daten, &zaehler, &kontext);
            geschrieben = daten.GetSize();
        }
        EXPECT_EQ(Liste(frame), "W3/6 satin");
        // More than two records shows that stitches were written too, not just the two objects'
        // worth of a head.
        EXPECT_GT(geschrieben, 2);
        EXPECT_EQ(frame.GetNumber(), 4);
        EXPECT_EQ(zaehler, 5);
    }
}

TEST_F(RahmenKopf, DrawingChangesNothingInTheFrame) {
    struct Fall {
        const char* name;
        BYTE elements;
        DWORD display;
    };
    const Fall faelle[] = {
        {"satin, plain display", kRahmenSatinRand, 0},
        {"satin and running line, stitch display", kRahmenSatinRand | kRahmenLaufRand, 0x80},
        {"fill and satin, filled display", kRahmenSatinRand | kRahmenFuellung, 0x40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein frame;
        Fuelle(frame, 0, 0, 40, 30, f.elements, 3);
        // Calculated beforehand, because storing an uncalculated frame would calculate it and so
        // change it between the two snapshots.
        frame.Calculate(nullptr);
        // Cleared after building and calculating, so that a flag left from those steps cannot fail
        // the check at the end.
        frame.SetModified(FALSE);
        const std::string liste = Liste(frame);
        const test_support::Bytes vorher = Speichere(frame);

        DarstellungsBild bild;
        CDarstellungsKontext kontext;
        // A state that the head does not fit: another needle, needle off.
        kontext.m_Zustand.SetNadel(5);
        kontext.m_Zustand.m_NadelStatus = 0;
        // Both display bits are cleared before the case's own is set, so a default of the context
        // cannot mix with it.
        kontext.m_dwFlags = (kontext.m_dwFlags & ~0xC0U) | f.display;
        const DWORD flags = kontext.m_dwFlags;
        frame.Draw(&bild.dc, &kontext);
        // Drawing must also work without a context, and must leave the frame alone then as well.
        frame.Draw(&bild.dc, nullptr);

        EXPECT_EQ(Liste(frame), liste);
        EXPECT_EQ(Speichere(frame), vorher);
        EXPECT_FALSE(frame.IsModified());
        // The caller's flags come back but for what the drawing hands on.
        EXPECT_EQ(kontext.m_dwFlags & ~0x08300000U, flags & ~0x08300000U);
    }
}

}  // namespace
