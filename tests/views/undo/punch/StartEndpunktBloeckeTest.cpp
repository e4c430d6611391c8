// Double stitch, start point and end point on an element of a block in the
// middle of several: each is one step that undo and redo take back and
// forth to the same bytes in every block, with ids and stitch order kept;
// where refused, no block changes.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/ObjektTyp.h"
#include "model/StichObject.h"
#include "model/segment/SegmentObject.h"
#include "views/undo/punch/BlockgrenzeCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/punch/StartEndpunktCommand.h"

namespace {

using punch_test::PunchDesign;

// The pattern's four elements each in a block of its own, in stitch order:
// raw stitches, running line, satin, complex fill.
class StartEndpunktBloeckeTest : public punch_test::PunchMusterTest {
protected:
    void SetUp() override {
        PunchMusterTest::SetUp();
        for (int art : {kObjektOutline, kObjektSegment, kObjektRunning}) {
            d->Waehle(d->ObjektDerArt(art), 0);
            ASSERT_TRUE(d->Fuehre(new BlockgrenzeCommand()));
        }
        ASSERT_EQ(d->doc.GetStichfolgeListe().GetCount(), 4);
        d->doc.GetUndoManager().Clear();
    }
    // The element of the block (0 raw stitches, 1 line, 2 satin, 3 fill).
    CDataObject* Element(int block, int punkt = 0) { return d->Waehle(1, punkt, block); }
};

struct Fall {
    const char* name;
    int block;
    int punkt;
    int werkzeug;
    UndoCommand* (*befehl)();
};

// The case's mode and element.
bool Waehle(PunchDesign& d, const Fall& fall) {
    d.view.werkzeug = fall.werkzeug;
    return d.Waehle(1, fall.punkt, fall.block) != nullptr;
}

TEST_F(StartEndpunktBloeckeTest, InAMiddleBlockUndoAndRedoGiveTheSameBytesInEveryBlock) {
    const Fall faelle[] = {
        {"end point of the line", 1, 0, kWerkzeugKoordinaten,
         [] { return static_cast<UndoCommand*>(new EndpunktCommand(CFloatVect(85, 30))); }},
        {"end point of the satin", 2, 0, kWerkzeugKoordinaten,
         [] { return static_cast<UndoCommand*>(new EndpunktCommand(CFloatVect(128, 58))); }},
        {"start point of the line", 1, 0, kWerkzeugKoordinaten,
         [] { return static_cast<UndoCommand*>(new StartpunktCommand(CFloatVect(55, 15))); }},
        // Nearer the second rail's first point: the rails change places.
        {"start point of the satin", 2, 0, kWerkzeugKoordinaten,
         [] { return static_cast<UndoCommand*>(new StartpunktCommand(CFloatVect(101, 41))); }},
        {"start point of the fill in the last block", 3, 0, kWerkzeugKoordinaten,
         [] { return static_cast<UndoCommand*>(new StartpunktCommand(CFloatVect(150, 10))); }},
        {"double stitch in the satin's stitches", 2, 3, kWerkzeugStich,
         [] { return static_cast<UndoCommand*>(new DoppelstichCommand()); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(Waehle(*d, fall));
        const auto vorher = d->Nimm();
        const auto lageVorher = d->Kontextlage();
        ASSERT_TRUE(d->Fuehre(fall.befehl()));
        const auto nachher = d->Nimm();
        const auto lageNachher = d->Kontextlage();
        // Only the element's block changed.
        ASSERT_EQ(nachher.bytes.size(), vorher.bytes.size());
        for (size_t i = 0; i < vorher.bytes.size(); ++i) {
            const bool eigener = nachher.ids[i] == d->Block(fall.block)->GetId();
            EXPECT_EQ(nachher.bytes[i] != vorher.bytes[i], eigener) << "block " << i;
        }
        EXPECT_EQ(nachher.stichfolge, vorher.stichfolge);
        punch_test::UndoRedoRunden(*d, vorher, nachher, &lageVorher, &lageNachher);
        ASSERT_TRUE(d->Undo());
        d->doc.GetUndoManager().Clear();
    }
}

TEST_F(StartEndpunktBloeckeTest, RefusedInAMiddleBlockNoBlockChanges) {
    const Fall faelle[] = {
        // Raw stitches have no calculation end and no start to move.
        {"end point of raw stitches", 0, 1, kWerkzeugKoordinaten,
         [] { return static_cast<UndoCommand*>(new EndpunktCommand(CFloatVect(5, 5))); }},
        {"start point of raw stitches", 0, 1, kWerkzeugKoordinaten,
         [] { return static_cast<UndoCommand*>(new StartpunktCommand(CFloatVect(5, 5))); }},
        {"double stitch at the satin's second stitch", 2, 1, kWerkzeugStich,
         [] { return static_cast<UndoCommand*>(new DoppelstichCommand()); }},
        {"double stitch on the satin's reference points", 2, 3, kWerkzeugKoordinaten,
         [] { return static_cast<UndoCommand*>(new DoppelstichCommand()); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(Waehle(*d, fall));
        const auto vorher = d->Nimm();
        EXPECT_FALSE(d->Fuehre(fall.befehl()));
        EXPECT_EQ(d->Nimm(), vorher);
        EXPECT_FALSE(d->Undo());
    }
}

// The double stitch goes back one stitch and forward again: at the last
// stitch there is no stitch after it, at the second last there is.
TEST_F(StartEndpunktBloeckeTest, DoubleStitchAtTheEndOfAMiddleBlocksSatin) {
    d->view.werkzeug = kWerkzeugStich;
    auto* satin = static_cast<CStichObject*>(Element(2));
    const int n = satin->GetStichAnzahl();
    ASSERT_GT(n, 4);
    Element(2, n - 1);
    const auto vorher = d->Nimm();
    EXPECT_FALSE(d->Fuehre(new DoppelstichCommand()));
    EXPECT_EQ(d->Nimm(), vorher);
    Element(2, n - 2);
    ASSERT_TRUE(d->Fuehre(new DoppelstichCommand()));
    EXPECT_EQ(satin->GetStichAnzahl(), n + 2);
    punch_test::UndoRedoRunden(*d, vorher, d->Nimm());
}

// The satin was refused: its start moves to the first point of the rail
// nearest the target, and the rails change places when that is the second.
TEST_F(StartEndpunktBloeckeTest, StartPointOfASatinGoesToTheFirstPointOfTheNearerRail) {
    auto* satin = dynamic_cast<CSegmentObject*>(Element(2));
    ASSERT_NE(satin, nullptr);
    const CFloatVect origin = d->Block(2)->GetOrigin();
    const CFloatVect start = satin->GetStartpunkt() + origin;
    const CFloatVect zweite = start + CFloatVect(satin->Schiene1()[0]);
    ASSERT_FALSE(zweite == start);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new StartpunktCommand(zweite + CFloatVect(1, 1))));
    EXPECT_EQ(satin->GetStartpunkt() + origin, zweite);
    EXPECT_EQ(satin->GetStartpunkt() + origin + CFloatVect(satin->Schiene1()[0]), start);
    punch_test::UndoRedoRunden(*d, vorher, d->Nimm());
}

}  // namespace
