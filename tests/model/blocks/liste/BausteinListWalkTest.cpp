// Walks of the machine state through a block list, and drawing with the clip
// rectangle: counting records up to a block, bringing a context up to its
// block, normalising functions, collecting needles, picking a block under a
// rectangle, and drawing only what meets the clip while the pen advances.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "../../ModelUmgebung.h"
#include "../../darstellung/DarstellungsBild.h"
#include "../datenbaustein/BausteinObjekte.h"
#include "ListenBausteine.h"
#include "model/EingabeKontext.h"
#include "model/StichDaten.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/funktionen/NadelStopListe.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Resources.h"

namespace {

using bausteinobjekte::Block;
using bausteinobjekte::Funktion;
using bausteinobjekte::Rohstiche;

class BausteinListWalk : public ModelUmgebung {
protected:
    ~BausteinListWalk() override { list.DeleteAll(); }
    // The list takes the block over; the same pointer comes back so that a test can build and keep
    // it in one line.
    CDatenBaustein* Add(CDatenBaustein* b) {
        list.AddTail(b);
        return b;
    }
    CBausteinList list;
};

// Counts the functions of one code in a block.
int Anzahl(CDatenBaustein* block, int code) {
    int n = 0;
    for (CDataObject* o : bausteinobjekte::Objekte(*block)) {
        // The cast gives null for objects that are not functions, such as stitches, and these are
        // skipped.
        auto* f = dynamic_cast<CSonderObject*>(o);
        n += f != nullptr && f->GetFunktion() == code ? 1 : 0;
    }
    return n;
}

// The stop block itself is not counted, so stopping at the head gives 0. With null, or with a
// block that is not in the list, the walk never meets its stop and counts everything.
TEST_F(BausteinListWalk, WalkToBlockCountsTheRecordsBeforeTheStopBlock) {
    EXPECT_EQ(list.WalkToBlock(nullptr, nullptr, true), 0);
    CDatenBaustein* a = Add(Block({Rohstiche({{0, 0}, {10, 0}, {20, 0}})}));
    CDatenBaustein* b = Add(Block({Rohstiche({{30, 0}, {40, 0}})}));
    CDatenBaustein* c = Add(Block({Rohstiche({{50, 0}, {60, 0}})}));
    EXPECT_EQ(list.WalkToBlock(nullptr, a, true), 0);
    const int toB = list.WalkToBlock(nullptr, b, true);
    const int toC = list.WalkToBlock(nullptr, c, true);
    const int all = list.WalkToBlock(nullptr, nullptr, true);
    // Only the order of the counts is checked, because a record count need not equal the number of
    // stitches given.
    EXPECT_GT(toB, 0);
    EXPECT_GT(toC, toB);
    EXPECT_GT(all, toC);
    CBaustein stranger;
    EXPECT_EQ(list.WalkToBlock(nullptr, &stranger, true), all);
    // A context carries on: the rest of the list continues the count.
    CEingabeKontext context;
    // The walk leaves the context standing just before c. Counting c with the same context
    // therefore yields exactly the missing part, and both add up to the whole.
    EXPECT_EQ(list.WalkToBlock(&context, c, true), toC);
    EXPECT_EQ(toC + c->CountStichdaten(&context, nullptr), all);

    // The same blocks inside a group count the same.
    auto* group = new CGruppe;
    // RemoveBlock only unlinks, so a and b can move into the group. The group goes to the head to
    // keep the order a, b, c.
    list.RemoveBlock(a);
    list.RemoveBlock(b);
    group->GetChildren().AddTail(a);
    group->GetChildren().AddTail(b);
    list.AddHead(group);
    EXPECT_EQ(list.WalkToBlock(nullptr, c, true), toC);
    EXPECT_EQ(list.WalkToBlock(nullptr, nullptr, true), all);
}

TEST_F(BausteinListWalk, BeginContextWalkBringsTheMachineStateUpToTheCurrentBlock) {
    CEingabeKontext context;
    EXPECT_EQ(list.BeginContextWalk(&context), 0);
    CDatenBaustein* a = Add(Block({Rohstiche({{0, 0}, {10, 0}}),
                                   Funktion(kFunktionNadelwechsel, 7, {10, 0})}));
    CDatenBaustein* b = Add(Block({Rohstiche({{20, 0}, {30, 0}}, 7)}));
    EXPECT_EQ(list.BeginContextWalk(&context), 0);  // no current block
    context.m_pBlock = b;
    context.m_pObject = b->GetFirstObject();
    // To reach b the walk passes through a, whose last object changes to needle 7, so the state
    // shows 7 before b begins.
    EXPECT_EQ(list.BeginContextWalk(&context), 1);
    EXPECT_EQ(context.m_Zustand.GetNadel(), 7);
    context.m_pBlock = a;
    context.m_pObject = a->GetFirstObject();
    // Going back to a must undo the 7 left by the previous walk: the state is built anew from the
    // head and not carried on from where the context stood.
    EXPECT_EQ(list.BeginContextWalk(&context), 1);
    EXPECT_NE(context.m_Zustand.GetNadel(), 7);
}

// The machine state runs on across blocks. The change to 4 in a has an effect and stays; at the
// start of b needle 4 is still set, so the same change does nothing and is removed.
TEST_F(BausteinListWalk, NormalizeDropsFunctionsThatChangeNothing) {
    list.Normalize();  // an empty list: nothing
    CDatenBaustein* a = Add(Block({Rohstiche({{0, 0}, {10, 0}}),
                                   Funktion(kFunktionNadelwechsel, 4, {10, 0}),
                                   Rohstiche({{10, 0}, {20, 0}}, 4)}));
    CDatenBaustein* b = Add(Block({Funktion(kFunktionNadelwechsel, 4, {20, 0}),
                                   Rohstiche({{20, 0}, {30, 0}}, 4)}));
    list.Normalize();
    EXPECT_EQ(Anzahl(a, kFunktionNadelwechsel), 1);
    EXPECT_EQ(Anzahl(b, kFunktionNadelwechsel), 0);
}

TEST_F(BausteinListWalk, TheNeedleListStartsWithTheHeadBlockAndTheInitialNeedle) {
    FakeDesign design(1, FALSE);
    // The design's needle 3 is the one in force before the first stitch and shows up in the first
    // entry.
    design.m_zustand.SetNadel(3);
    CNadelStopListe stops;
    EXPECT_FALSE(list.FillNadelStopListe(&design, stops));
    EXPECT_EQ(stops.GetCount(), 0);
    CDatenBaustein* a = Add(Block({Rohstiche({{0, 0}, {10, 0}}, 3),
                                   Funktion(kFunktionNadelwechsel, 5, {10, 0})}));
    EXPECT_TRUE(list.FillNadelStopListe(&design, stops));
    EXPECT_EQ(stops.GetDocument(), &design);
    // Two entries must exist before the checks below read indices 0 and 1.
    ASSERT_GE(stops.GetCount(), 2);
    const NadelStopEintrag* first = stops.GetEintrag(0);
    EXPECT_EQ(first->block, a);
    EXPECT_EQ(first->stichNummer, 1);
    EXPECT_EQ(first->alteNadel, 3);
    // The second entry comes from the needle change at the end of the block and holds its needle
    // 5.
    EXPECT_EQ(stops.GetEintrag(1)->alteNadel, 5);
    stops.RemoveAll();
}

TEST_F(BausteinListWalk, ARectangleFindsTheDataBlockUnderIt) {
    CEingabeKontext context;
    // A square of 2 units around (40,0), the last stitch of the second block; the first block ends
    // at 10 and is not touched.
    const CRect around(38, -2, 42, 2);
    EXPECT_EQ(list.FindDataBlockAt(&context, around), nullptr);
    Add(Block({Rohstiche({{0, 0}, {10, 0}})}));
    CDatenBaustein* b = Add(Block({Rohstiche({{30, 0}, {40, 0}})}));
    EXPECT_EQ(list.FindDataBlockAt(&context, around), b);
    EXPECT_EQ(list.FindDataBlockAt(&context, CRect(500, 500, 510, 510)), nullptr);
    // From the current block on, and round again from the head.
    CDatenBaustein* first = static_cast<CDatenBaustein*>(list.GetAt(0));
    // The search now begins at the second block. The stitch at (0,0) belongs to the first, so it
    // is found only if the search goes on from the tail to the head.
    context.m_pBlock = b;
    context.m_pObject = b->GetFirstObject();
    EXPECT_EQ(list.FindDataBlockAt(&context, CRect(-2, -2, 2, 2)), first);
}

TEST_F(BausteinListWalk, NeedleStatusIsReplayedThroughEveryDataBlock) {
    Add(Block({Rohstiche({{0, 0}, {10, 0}})}));
    list.AddTail(listen_test::Kasten({0, 0}));
    CDatenBaustein* last = Add(Block({Rohstiche({{10, 0}, {20, 0}})}));
    CEingabeKontext context;
    list.UpdateNadelStatus(&context);
    // The context ends at the last data block, so the box in between did not stop the walk.
    EXPECT_EQ(context.GetBlock(), last);
}

// ---- drawing -----------------------------------------------------------------

class ZeichenBlock : public listen_test::MerkBlock {
public:
    using MerkBlock::MerkBlock;
    // Records the call and paints nothing, so a test learns which blocks the list chose to draw
    // without looking at pixels.
    int Draw(CDC*, CDarstellungsKontext*) override {
        gezeichnet = true;
        return 1;
    }
    bool gezeichnet = false;
};

// The space letter lies at (10,10), inside the clip, so only its being a space keeps it from being
// drawn. It stays undrawn even when all blocks are asked for.
TEST_F(BausteinListWalk, OnlyBlocksMeetingTheClipAreDrawnUnlessAllAreAsked) {
    DarstellungsBild bild(100, 100);
    auto* inside = new ZeichenBlock("in", nullptr, {10, 10});
    inside->SetBox(CFloatVect(0, 0), CFloatVect(5, 5));
    auto* outside = new ZeichenBlock("out", nullptr, {300, 300});
    auto* space = new ZeichenBlock("space", nullptr, {10, 10}, kTypLeerzeichen);
    space->m_text = " ";
    list.AddTail(inside);
    list.AddTail(outside);
    list.AddTail(space);
    CDarstellungsKontext context;
    context.m_Zeichenbereich = CRect(0, 0, 50, 50);
    // The pen stands where the way into "out" misses the clip too; a way
    // crossing the clip would have the block drawn for its connection line.
    context.m_Position = CFloatVect(200, 200);
    EXPECT_EQ(list.Draw(&bild.dc, &context), 1);
    EXPECT_TRUE(inside->gezeichnet);
    EXPECT_FALSE(outside->gezeichnet);
    EXPECT_FALSE(space->gezeichnet);
    // Drawing moves the pen, so it is set again before the second pass. From (0,0) to (300,300)
    // the way runs through the clip from 0 to 50.
    context.m_Position = CFloatVect(0, 0);
    list.Draw(&bild.dc, &context);
    EXPECT_TRUE(outside->gezeichnet) << "the way from (0,0) into the block crosses the clip";
    // The flag is still set from the pass before; without the reset the next check would prove
    // nothing.
    outside->gezeichnet = false;
    context.m_bAllesZeichnen = 1;
    list.Draw(&bild.dc, &context);
    EXPECT_TRUE(outside->gezeichnet);
    EXPECT_FALSE(space->gezeichnet);
}

// The next block's connecting line starts where the pen stands. If a skipped block left the pen
// alone, that line would come from the wrong place. The position is kept twice, in the context and
// in the device context, and both must move.
TEST_F(BausteinListWalk, ABlockOutsideTheClipStillMovesThePenToItsEnd) {
    DarstellungsBild bild(100, 100);
    Add(Block({Rohstiche({{200, 200}, {260, 230}})}));
    CDarstellungsKontext context;
    context.m_Zeichenbereich = CRect(0, 0, 50, 50);
    list.Draw(&bild.dc, &context);
    EXPECT_EQ(context.m_Position.x, 260.0f);
    EXPECT_EQ(context.m_Position.y, 230.0f);
    EXPECT_EQ(bild.dc.GetCurrentPosition(), CPoint(260, 230));
}

// A symbol strip of black cells, so that every symbol drawn shows.
void SchwarzerStreifen() {
    constexpr int breite = kSymbolSpalten * kSymbolZelleBreite;
    constexpr int hoehe = kSymbolZeilen * kSymbolZelleHoehe;
    // A bitmap row is padded to a multiple of 4 bytes: a width of 10 would need 30 bytes of colour
    // and take 32.
    constexpr int zeile = (breite * 3 + 3) / 4 * 4;
    BITMAPINFOHEADER kopf{};
    kopf.biSize = sizeof kopf;
    kopf.biWidth = breite;
    kopf.biHeight = hoehe;
    kopf.biPlanes = 1;
    kopf.biBitCount = 24;
    kopf.biSizeImage = DWORD(zeile) * hoehe;
    // The buffer holds the header followed by the pixels. Zero bytes are black at 24 bits per
    // pixel, so only the header has to be filled in.
    std::vector<uint8_t> dib(sizeof kopf + size_t(zeile) * hoehe, 0);
    std::memcpy(dib.data(), &kopf, sizeof kopf);
    gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kSymbolBitmap, dib.data(),
                           dib.size());
}

TEST_F(BausteinListWalk, TheFirstBlockShowsNoStartSymbolAndBlocksOutsideTheClipNone) {
    SchwarzerStreifen();
    DarstellungsBild bild(200, 100);
    constexpr int kBlockStart = 0x2000;
    // Each cell of the strip is fully black, so one drawn symbol sets exactly this many pixels and
    // the count tells how many symbols appeared.
    const int zelle = kSymbolZelleBreite * kSymbolZelleHoehe;
    list.DrawFunctionSymbols(&bild.dc, CNeedleSet(-1), kBlockStart);
    EXPECT_EQ(bild.Gesetzt(), 0);
    Add(Block({Rohstiche({{10, 60}, {30, 60}})}));
    Add(Block({Rohstiche({{100, 60}, {120, 60}})}));
    list.DrawFunctionSymbols(&bild.dc, CNeedleSet(-1), kBlockStart);
    // Two blocks give one symbol. The empty area up to x = 60, where the first block lies, shows
    // that it belongs to the second.
    EXPECT_EQ(bild.Gesetzt(), zelle);
    EXPECT_EQ(bild.Gesetzt(0, 0, 60, 100), 0);
    // Outside the clip box the block only advances the walk.
    bild.Leeren();
    // Moved by 1000, the second block leaves the 200 wide picture. The first shows no start symbol
    // anyway, so nothing at all may be set.
    static_cast<CDatenBaustein*>(list.GetAt(1))->MoveBy(CFloatVect(1000, 0));
    list.DrawFunctionSymbols(&bild.dc, CNeedleSet(-1), kBlockStart);
    EXPECT_EQ(bild.Gesetzt(), 0);
}

}  // namespace
