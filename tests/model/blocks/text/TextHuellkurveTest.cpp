// Envelope texts: applying a library envelope to a turned block and taking
// it off again, the straight envelope, node drags with their modifier bits,
// the area hit test, mapping the letters, and drawing that maps nothing.

#include <fstream>

#include "TextHilfen.h"
#include "model/StichObject.h"

namespace {

using text_test::Buchstaben;
using text_test::Text;
using text_test::TextUmgebung;

// Each test builds a small text block or a bare one, gives it an envelope, and reads back node
// lists, transform values, letter origins or stitches. The set-up writes a library with one
// envelope, an upper curve of three nodes arched to 130 % and a straight lower curve of two nodes,
// which SetEnvelope finds by name. Other tests hand their node lists over directly with
// SetEnvelopePoints, and the name "*" then leaves those lists in place. Position lists taken
// before a step are compared with those after it, so a test must take its baseline before it
// drags, draws or maps.
class TextHuelle : public TextUmgebung {
protected:
    void SetUp() override {
        TextUmgebung::SetUp();
        bibliothek = (m_folder / "Huellen.ini").string();
        // The stream is local to SetUp, so its destructor has flushed and closed the file before a
        // test body reads it.
        std::ofstream ini(bibliothek);
        ini << "[ENVELOPEBogen]\n"
               "AnzahlOben=3\nOben0=0, 100, 2\nOben1=50, 130, 2\nOben2=100, 100, 2\n"
               "AnzahlUnten=2\nUnten0=0, 0, 1\nUnten1=100, 0, 1\n";
    }
    std::string bibliothek;
};

// The nodes share one type value, so the cases differ in position alone.
CSFloatVectArray Knoten(std::initializer_list<CFloatVect> points) {
    CSFloatVectArray out;
    for (const CFloatVect& p : points) {
        out.Add(CSFloatVect(p, 0x11));
    }
    return out;
}

// Drops the type of each point, so that == on two results compares positions only.
std::vector<CFloatVect> Als(const CSFloatVectArray& points) {
    std::vector<CFloatVect> out;
    for (int i = 0; i < points.GetSize(); ++i) {
        out.push_back(CFloatVect(points.GetAt(i).x, points.GetAt(i).y));
    }
    return out;
}

// The turn is held in two places. With an envelope the block's own transform, read through
// CBaustein, is back at 0 degrees, while the text's GetTransformValues still reports 30. The
// library prefix "Muster." does not hinder the lookup of the section.
TEST_F(TextHuelle, ALibraryEnvelopeStraightensTheBlockAndKeepsItsTurn) {
    auto text = Text({"ABC"});
    text->CGruppe::SetTransform(100, 100, 30, 0);
    text->SetEnvelope("Muster.Bogen", bibliothek.c_str());
    EXPECT_EQ(text->GetTyp(), kTypText);
    EXPECT_EQ(text->GetEnvelopePoints1().GetSize(), 3);
    EXPECT_EQ(text->GetEnvelopePoints2().GetSize(), 2);
    double sx = 0;
    double sy = 0;
    double angle = 0;
    double slant = 0;
    text->GetTransformValues(sx, sy, angle, slant);
    EXPECT_NEAR(angle, 30.0, 1e-6);
    text->CBaustein::GetTransformValues(sx, sy, angle, slant);
    EXPECT_NEAR(angle, 0.0, 1e-6);

    // A null name takes the envelope off: the type falls back, the list empties and the 30 degrees
    // are reported as before.
    text->SetEnvelope(nullptr, nullptr);
    EXPECT_EQ(text->GetTyp(), kTypTextLeer);
    EXPECT_EQ(text->GetEnvelopePoints1().GetSize(), 0);
    text->GetTransformValues(sx, sy, angle, slant);
    EXPECT_NEAR(angle, 30.0, 1e-4);
}

TEST_F(TextHuelle, TheLibraryScalesItsPercentagesToTheFrame) {
    auto text = Text({"ABC"});
    CTransformFrame frame;
    // Read before SetEnvelope, since the percentages refer to the frame of the unbent block.
    text->CBaustein::GetFrame(frame, 0);
    text->SetEnvelope("Bogen", bibliothek.c_str());
    const auto oben = Als(text->GetEnvelopePoints1());
    const double w = (frame.P[1] - frame.P[0]).GetLength();
    const double h = (frame.P[3] - frame.P[0]).GetLength();
    // The middle upper node is stored as 50, 130. In a frame 540 wide and 300 high that is 270 to
    // the right of P[0] and 390 above it, so a node may lie outside the frame.
    EXPECT_NEAR(oben[1].x, frame.P[0].x + 0.5 * w, 0.01);
    EXPECT_NEAR(oben[1].y, frame.P[0].y + 1.3 * h, 0.01);
}

// A name without a section is no error. Both the lookup and the later hit test have to cope with
// lists that hold no node.
TEST_F(TextHuelle, AnUnknownEnvelopeLeavesEmptyListsAndNoHandles) {
    auto text = Text({"A"});
    text->SetEnvelope("Nirgends", bibliothek.c_str());
    EXPECT_EQ(text->GetEnvelopePoints1().GetSize(), 0);
    EXPECT_EQ(text->HitTestEnvelopeArea(CFloatVect(10, 10)), 0);
}

TEST_F(TextHuelle, TheStraightEnvelopeChangesNeitherListsNorLayout) {
    auto text = Text({"AB"});
    // Two letters of 180 by 300 fill 360 by 300, so these curves are the outline of the block
    // itself.
    text->SetEnvelopePoints(Knoten({{0, 300}, {360, 300}}), Knoten({{0, 0}, {360, 0}}));
    std::vector<CFloatVect> before;
    for (CBuchstabe* letter : Buchstaben(*text)) {
        before.push_back(letter->GetOrigin());
    }
    text->SetEnvelope("*", nullptr);
    EXPECT_EQ(text->GetEnvelopeName(), CString("*"));
    EXPECT_EQ(Als(text->GetEnvelopePoints1()).size(), 2U);
    EXPECT_EQ(text->GetEnvelopePoints1().GetAt(1).x, 360.0F);
    const auto letters = Buchstaben(*text);
    for (size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i]->GetOrigin().x, before[i].x);
        EXPECT_EQ(letters[i]->GetOrigin().y, before[i].y);
    }
}

// A code counts from 2 through the second list and then on through the first, so where the first
// list begins depends on the size of the second. With four nodes each, 7 is 7 - 2 - 4 = index 1 of
// the first list. Bit 0x100 moves the inner nodes together but leaves an end node on its own, and
// 0x400 moves the whole curve.
TEST_F(TextHuelle, NodeDragsFollowTheirModifierBits) {
    const CFloatVect d(5, 7);
    // Second list (t = 4 nodes) holds codes 2..5, the first list 6..9.
    struct Fall {
        const char* name;
        int code;
        std::vector<int> movedSecond;
        std::vector<int> movedFirst;
    };
    const Fall faelle[] = {
        {"plain inner node", 3, {1}, {}},
        {"inner nodes together", 3 | 0x100, {1, 2}, {}},
        {"an end node alone", 2 | 0x100, {0}, {}},
        {"whole curve", 7 | 0x400, {}, {0, 1, 2, 3}},
        {"last node of the first list", 9, {}, {3}},
        {"beyond both lists", 10, {}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new block for each case, because a drag with keep changes the stored lists. It needs
        // no letters, as the drag works on the nodes.
        CTextBaustein text;
        const CSFloatVectArray first = Knoten({{0, 100}, {10, 110}, {20, 110}, {30, 100}});
        const CSFloatVectArray second = Knoten({{0, 0}, {10, -10}, {20, -10}, {30, 0}});
        text.SetEnvelopePoints(first, second);
        // Without keep the lists stay.
        text.MoveEnvelopeNodes(fall.code, d, false);
        EXPECT_EQ(Als(text.GetEnvelopePoints2()), Als(second));
        text.MoveEnvelopeNodes(fall.code, d, true);
        for (int i = 0; i < 4; ++i) {
            const bool s = std::count(fall.movedSecond.begin(), fall.movedSecond.end(), i) > 0;
            const bool f = std::count(fall.movedFirst.begin(), fall.movedFirst.end(), i) > 0;
            // The offset has different parts, 5 and 7: x is compared in the second list and y in
            // the first.
            EXPECT_EQ(text.GetEnvelopePoints2().GetAt(i).x, second.GetAt(i).x + (s ? 5.0F : 0.0F));
            EXPECT_EQ(text.GetEnvelopePoints1().GetAt(i).y, first.GetAt(i).y + (f ? 7.0F : 0.0F));
        }
    }
}

// The point at height 130 lies above both end nodes at 100 and still counts as inside, so the test
// follows the curve and not a box through the ends. Height 170 is above even the middle node at
// 150.
TEST_F(TextHuelle, TheAreaLiesBetweenTheCurves) {
    CTextBaustein text;
    text.SetEnvelopePoints(Knoten({{0, 100}, {50, 150}, {100, 100}}),
                           Knoten({{0, 0}, {100, 0}}));
    struct Fall {
        const char* name;
        CFloatVect point;
        int expected;
    };
    const Fall faelle[] = {
        {"inside", {50, 50}, 1},
        {"under the arch", {50, 130}, 1},
        {"above the arch", {50, 170}, 0},
        {"below", {50, -10}, 0},
        {"left", {-10, 50}, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(text.HitTestEnvelopeArea(fall.point), fall.expected);
    }
}

// A raw stitch at the letter's origin and one 100 to the right.
void Stiche(CBuchstabe& letter) {
    auto* object = new CStichObject();
    object->SetStartpunkt(CFloatVect(0, 0));
    object->GetStiche().Add(CSFloatVect(0, 100, 0));
    object->GetStiche().Add(CSFloatVect(100, 100, 0));
    // Called once both stitches are in, so that the extent can take them into account.
    object->UpdateExtent(0);
    letter.GetDataList()->AddTail(object);
}

// Goes through the letters in text order, so two results can be compared element by element.
std::vector<CFloatVect> AlleStiche(CTextBaustein& text) {
    std::vector<CFloatVect> out;
    for (CBuchstabe* letter : Buchstaben(text)) {
        CSFloatVectArray stitches;
        letter->AppendStitches(stitches);
        for (const CFloatVect& p : Als(stitches)) {
            out.push_back(p);
        }
    }
    return out;
}

TEST_F(TextHuelle, MappingBendsTheStitchesAndDrawingDoesNot) {
    auto text = Text({"AB"});
    CTransformFrame frame;
    text->CBaustein::GetFrame(frame, 0);
    text->SetEnvelope("Bogen", bibliothek.c_str());
    for (CBuchstabe* letter : Buchstaben(*text)) {
        Stiche(*letter);
    }
    text->CycleSelection(kAuswahlHuelle);
    // Taken after the envelope is set and selected: setting it has not been followed by any
    // mapping yet, and this is the state that drawing must preserve.
    const auto straight = AlleStiche(*text);
    const auto first = Als(text->GetEnvelopePoints1());

    // Painting a node drag, with handles, maps nothing.
    text_test::Leinwand bild(200, 200);
    text->SetHandleBitmap(&bild.glyphs);
    // The lower curve has two nodes, so codes 2 and 3 are its own and 2 + 2 + 1 = 5 is index 1 of
    // the upper curve, the top of the arch. Keep is false, so the drag must not reach the stored
    // list.
    text->MoveEnvelopeNodes(2 + 2 + 1, CFloatVect(0, 80), false);
    text->DrawEnvelope(&bild.dc, 2 + 2 + 1, CFloatVect(0, 80));
    text->DrawLetterFrames(&bild.dc, CFloatVect(0, 0));
    // Something must have been painted, otherwise the unchanged stitches below would prove
    // nothing.
    EXPECT_FALSE(bild.Unberuehrt());
    EXPECT_EQ(AlleStiche(*text), straight);
    EXPECT_EQ(Als(text->GetEnvelopePoints1()), first);

    // Mapping moves them.
    text->ApplyEnvelope(false);
    EXPECT_NE(AlleStiche(*text), straight);
    // The canvas is declared after the text and so destroyed before it; the block must not keep a
    // pointer to its bitmap.
    text->SetHandleBitmap(nullptr);
}

TEST_F(TextHuelle, FewerThanTwoNodesDrawNoHandles) {
    auto text = Text({"A"});
    // One list below two nodes is enough to suppress the handles, although the other has its two.
    text->SetEnvelopePoints(Knoten({{0, 100}}), Knoten({{0, 0}, {100, 0}}));
    text->SetEnvelope("*", nullptr);
    text->CycleSelection(kAuswahlHuelle);
    text_test::Leinwand bild(200, 200);
    text->SetHandleBitmap(&bild.glyphs);
    text->DrawHandles(&bild.dc);
    EXPECT_TRUE(bild.Unberuehrt());
    text->SetHandleBitmap(nullptr);
}

TEST_F(TextHuelle, MovingTheBlockMovesItsEnvelope) {
    auto text = Text({"AB"});
    text->SetEnvelope("Bogen", bibliothek.c_str());
    const auto first = Als(text->GetEnvelopePoints1());
    // MoveBy acts once until the moved mark is cleared. The second call returns false and adds
    // nothing, hence a shift of 10 and not 20 below.
    text->ClearMoved();
    EXPECT_TRUE(text->MoveBy(CFloatVect(10, -20)));
    EXPECT_FALSE(text->MoveBy(CFloatVect(10, -20)));  // once per pass
    const auto moved = Als(text->GetEnvelopePoints1());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FLOAT_EQ(moved[i].x, first[i].x + 10);
        EXPECT_FLOAT_EQ(moved[i].y, first[i].y - 20);
    }
}

}  // namespace
