// The help-line editor's line operations: deleting points and lines,
// protection by attached texts, duplicates and parallel copies, connecting,
// splitting and converting.

#include "HelplineDesign.h"

namespace {

using helpline_test::HelplineDesign;

// Adds one thing to the shared drawing fixture: a way to select an exact set of lines, which the
// tests need before an operation that works on the whole selection.
class HelplineLinienTest : public HelplineDesign {
protected:
    // Clears first, so that afterwards exactly the given lines are selected and nothing lingers
    // from an earlier step. The order counts: the last line given becomes the current one, as the
    // convert test asserts for {kreis, zweites}. The list only carries pointers for the call and
    // owns no line.
    void Waehle(std::initializer_list<CHelplineBaustein*> lines) {
        Editor().Clear();
        CObList list;
        for (CHelplineBaustein* line : lines) {
            list.AddTail(line);
        }
        Editor().SelectList(&list, false);
    }
};

// The line has two points. The first delete takes one and keeps the line; the second would leave
// no point, so the whole line goes, the editor has no current line any more and the id is
// reported.
TEST_F(HelplineLinienTest, DeleteInInsertModeTakesThePointThenTheLine) {
    view.SetInsertMode(TRUE);
    Editor().SetInsertMode(true);
    CHelplineBaustein* line = Editor().CreateLine(CFloatVect(0, 0));
    Editor().AddPoint(CFloatVect(100, 0));
    // Read while the line still exists: after the second delete the line can only be looked for by
    // its number.
    const int id = line->GetId();
    ASSERT_EQ(line->GetPointCount(), 2);
    EXPECT_TRUE(Editor().DeleteSelection(nullptr));
    EXPECT_EQ(line->GetPointCount(), 1);
    CDWordArray ids;
    EXPECT_TRUE(Editor().DeleteSelection(&ids));
    EXPECT_EQ(view.FindInZeichnung(id), nullptr);
    EXPECT_EQ(Editor().GetCurrent(), nullptr);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(int(ids[0]), id);
}

// Selected points take precedence over selected lines. lang loses one of four points and stays
// with three; kurz loses two of three, and a line of one point cannot remain, so it is removed.
// The circle is selected too but has no selected points and is left alone.
TEST_F(HelplineLinienTest, DeleteWithSelectedPointsTouchesOnlyPolylinesPoints) {
    auto* lang = Linie({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    auto* kurz = Linie({{0, 500}, {100, 500}, {200, 500}});
    auto* kreis = Kreis(2000, 2000, 100);
    Waehle({lang, kurz, kreis});
    // The circle is made current on purpose: the delete has to go by the selected points of all
    // selected lines, not by the current line.
    Editor().SetCurrent(kreis);
    lang->AddToSelection(1);
    kurz->AddToSelection(0);
    kurz->AddToSelection(1);
    const int idKurz = kurz->GetId();
    CDWordArray ids;
    ASSERT_TRUE(Editor().DeleteSelection(&ids));
    EXPECT_EQ(lang->GetPointCount(), 3);
    EXPECT_EQ(view.FindInZeichnung(idKurz), nullptr);  // one point left
    EXPECT_EQ(view.FindInZeichnung(kreis->GetId()), kreis);
    // Two ids although only one line vanished, so the list is not limited to removed lines.
    EXPECT_EQ(ids.GetSize(), 2);

    // Without selected points every selected line goes.
    auto* x = Linie({{0, 900}, {100, 900}});
    Waehle({kreis, x});
    Editor().SetCurrent(kreis);
    ASSERT_TRUE(Editor().DeleteSelection(nullptr));
    EXPECT_EQ(Ids(), std::vector<int>{lang->GetId()});
}

// One attached text protects the whole selection: frei has none, yet it is not deleted, cut or
// grouped either, because a refused operation must not carry out half of its work. The count of 2
// checks exactly that.
TEST_F(HelplineLinienTest, AttachedTextProtectsFromDeleteCutAndGroup) {
    auto* mitText = Linie({{0, 0}, {100, 0}});
    auto* frei = Linie({{0, 500}, {100, 500}});
    CBaustein text;
    mitText->Attach(&text);
    Waehle({frei, mitText});
    EXPECT_FALSE(Editor().CanDelete());
    EXPECT_FALSE(Editor().DeleteSelection(nullptr));
    EXPECT_FALSE(Editor().Cut());
    EXPECT_FALSE(Editor().CanGroup());
    EXPECT_EQ(Editor().Group(), nullptr);
    EXPECT_EQ(Zeichnung().GetCount(), 2);
    // Lifts the protection at once. It also comes before text, a local object, goes out of scope
    // while the line is still in the drawing.
    mitText->Detach(&text);
    EXPECT_TRUE(Editor().CanGroup());
}

// The offset is added to every copied point: with 100 and -50 the first point (10, 20) lands on
// (110, -30). With an offset of 0 the copy lies exactly on its source and must still be a line of
// its own with a new id. The copy becomes current while the source stays selected beside it.
TEST_F(HelplineLinienTest, DuplicateMovesCopiesByTheProfileOffset) {
    struct Fall {
        const char* name;
        int dx;
        int dy;
    };
    for (const Fall& f : {Fall{"offset", 100, -50}, Fall{"none", 0, 0}}) {
        // The editor is emptied before the drawing, since its selection refers to lines that
        // DeleteAll removes.
        Editor().Clear();
        Zeichnung().DeleteAll();
        SetzeProfil("VerschiebungX", f.dx);
        SetzeProfil("VerschiebungY", f.dy);
        auto* q = Linie({{10, 20}, {110, 20}});
        Waehle({q});
        CDWordArray ids;
        ASSERT_TRUE(Editor().Duplicate(&ids)) << f.name;
        ASSERT_EQ(ids.GetSize(), 1) << f.name;
        auto* copy = AlsHelpline(view.FindInZeichnung(int(ids[0])));
        ASSERT_NE(copy, nullptr) << f.name;
        EXPECT_NE(copy->GetId(), q->GetId()) << f.name;
        EXPECT_FLOAT_EQ(P(copy, 0).x, 10.0f + float(f.dx)) << f.name;
        EXPECT_FLOAT_EQ(P(copy, 0).y, 20.0f + float(f.dy)) << f.name;
        EXPECT_EQ(Editor().GetCurrent(), copy) << f.name;
        EXPECT_EQ(AuswahlIds(), (std::vector<int>{q->GetId(), copy->GetId()})) << f.name;
    }
}

// Without selected points the two closest ends are joined, and the lines are reversed as needed so
// that these ends meet. In the third case the starts 100 and 90 are closest, so a runs backwards
// and b follows. In the last case 100 and 110 would be closest, but the selected points 0 and 1000
// are joined instead, which reverses both lines. The result keeps a's id.
TEST_F(HelplineLinienTest, ConnectJoinsEndsByDistanceOrBySelection) {
    struct Fall {
        const char* name;
        std::vector<CFloatVect> a;
        std::vector<CFloatVect> b;
        std::vector<int> endenA;  // selected points of a (-1 last)
        std::vector<int> endenB;
        std::vector<CFloatVect> erwartet;
    };
    const Fall faelle[] = {
        {"gap 3 drops b's start",
         {{0, 0}, {100, 0}},
         {{103, 0}, {200, 0}},
         {},
         {},
         {{0, 0}, {100, 0}, {200, 0}}},
        {"gap 5 keeps both",
         {{0, 0}, {100, 0}},
         {{105, 0}, {200, 0}},
         {},
         {},
         {{0, 0}, {100, 0}, {105, 0}, {200, 0}}},
        {"starts closest reverse a",
         {{100, 0}, {200, 0}},
         {{90, 0}, {0, 0}},
         {},
         {},
         {{200, 0}, {100, 0}, {90, 0}, {0, 0}}},
        {"selected ends win",
         {{0, 0}, {100, 0}},
         {{110, 0}, {1000, 0}},
         {0},
         {-1},
         {{100, 0}, {0, 0}, {1000, 0}, {110, 0}}},
    };
    for (const Fall& f : faelle) {
        Editor().Clear();
        Zeichnung().DeleteAll();
        CHelplineBaustein* a = Linie(f.a);
        CHelplineBaustein* b = Linie(f.b);
        // Taken before Connect, which leaves a single line in the drawing.
        const int idA = a->GetId();
        Waehle({a, b});
        // -1 is resolved against the line's real point count, so a case can name the last point
        // without knowing the length.
        for (int i : f.endenA) {
            a->AddToSelection(i < 0 ? a->GetPointCount() - 1 : i);
        }
        for (int i : f.endenB) {
            b->AddToSelection(i < 0 ? b->GetPointCount() - 1 : i);
        }
        ASSERT_TRUE(Editor().CanConnect()) << f.name;
        ASSERT_TRUE(Editor().Connect()) << f.name;
        ASSERT_EQ(Zeichnung().GetCount(), 1) << f.name;
        auto* joined = AlsHelpline(static_cast<CBaustein*>(Zeichnung().GetHead()));
        EXPECT_EQ(joined->GetId(), idA) << f.name;
        ASSERT_EQ(joined->GetPointCount(), int(f.erwartet.size())) << f.name;
        for (int i = 0; i < joined->GetPointCount(); ++i) {
            EXPECT_FLOAT_EQ(P(joined, i).x, f.erwartet[size_t(i)].x) << f.name << " " << i;
            EXPECT_FLOAT_EQ(P(joined, i).y, f.erwartet[size_t(i)].y) << f.name << " " << i;
        }
        // The current point rests on the last point that came from a: every a has two points, so
        // the index is 1, whether or not b's start was dropped.
        EXPECT_EQ(Editor().GetPointIndex(), int(f.a.size()) - 1) << f.name;
    }
}

// A line of four points can be split at 1 and 2 only; at 0 or 3 one part would consist of a single
// point.
TEST_F(HelplineLinienTest, SplitOnlyAtInnerPointsAndLeavesThePartUnselected) {
    auto* line = Linie({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    Waehle({line});
    struct Fall {
        int index;
        bool geht;
    };
    // Both refused attempts must leave the line whole, because the successful split below works on
    // the same four points.
    for (const Fall& f : {Fall{0, false}, Fall{3, false}}) {
        line->ClearSelection();
        Editor().SetCurrent(line);
        // The current point is set the way the keyboard sets it.
        for (int i = 0; i < f.index; ++i) {
            line->NextPoint(Editor());
        }
        EXPECT_EQ(Editor().CanSplit(), f.geht) << f.index;
        EXPECT_EQ(Editor().Split(), nullptr) << f.index;
    }
    // Making the line current starts again at its first point, so two steps lead to index 2.
    Editor().SetCurrent(line);
    line->NextPoint(Editor());
    line->NextPoint(Editor());
    ASSERT_EQ(Editor().GetPointIndex(), 2);
    CHelplineBaustein* part = Editor().Split();
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(P(line, 0).x, 0);
    // The split point belongs to both halves: the line keeps 0, 100, 200 and the new part gets
    // 200, 300.
    EXPECT_FLOAT_EQ(P(line, -1).x, 200);
    EXPECT_FLOAT_EQ(P(part, 0).x, 200);
    EXPECT_FLOAT_EQ(P(part, -1).x, 300);
    EXPECT_EQ(AuswahlIds(), std::vector<int>{line->GetId()});
    EXPECT_EQ(Zeichnung().GetTail(), part);
}

// The two kinds are handled differently. The rectangle is taken out and a new line with a new id
// replaces it; the circle stays the same object with the same id and merely becomes a polyline.
// The list of new ids names both, in the order of the selection.
TEST_F(HelplineLinienTest, ConvertReplacesShapesAndConvertsCirclesInPlace) {
    auto* rechteck = Rechteck(0, 0, 400, 200);
    auto* kreis = Kreis(2000, 0, 300);
    const int idR = rechteck->GetId();
    const int idK = kreis->GetId();
    Waehle({rechteck, kreis});
    ASSERT_TRUE(Editor().CanConvertToLines());
    CDWordArray alt;
    CDWordArray neu;
    ASSERT_TRUE(Editor().ConvertToLines(&alt, &neu));
    EXPECT_EQ(view.FindInZeichnung(idR), nullptr);
    EXPECT_EQ(view.FindInZeichnung(idK), kreis);
    EXPECT_TRUE(kreis->IsPolyline());
    ASSERT_EQ(neu.GetSize(), 2);
    auto* ersatz = AlsHelpline(view.FindInZeichnung(int(neu[0])));
    ASSERT_NE(ersatz, nullptr);
    EXPECT_NE(ersatz->GetId(), idR);
    EXPECT_FALSE(ersatz->IsShape());
    EXPECT_EQ(int(neu[1]), idK);
    EXPECT_EQ(AuswahlIds(), (std::vector<int>{ersatz->GetId(), idK}));
    // The current circle stays current; only a replaced line hands over.
    EXPECT_EQ(Editor().GetCurrent(), kreis);
    EXPECT_FALSE(Editor().CanConvertToLines());

    auto* zweites = Rechteck(0, 3000, 400, 200);
    // The circle is already a polyline here, so only the current rectangle is replaced. Its
    // replacement must become current, with the first point as the current point; otherwise the
    // editor would still refer to a line that has left the drawing.
    Waehle({kreis, zweites});
    ASSERT_EQ(Editor().GetCurrent(), zweites);
    ASSERT_TRUE(Editor().ConvertToLines(nullptr, nullptr));
    ASSERT_NE(Editor().GetCurrent(), nullptr);
    EXPECT_FALSE(Editor().GetCurrent()->IsShape());
    EXPECT_EQ(AuswahlIds().front(), Editor().GetCurrent()->GetId());
    EXPECT_EQ(Editor().GetPointIndex(), 0);
}

// A distance of 0.5 is refused without adding anything, 20 is accepted. Unlike Duplicate, only the
// copy is selected afterwards.
TEST_F(HelplineLinienTest, ParallelCopyRefusesSmallDistancesAndShapes) {
    auto* line = Linie({{0, 0}, {500, 0}});
    Waehle({line});
    CDWordArray ids;
    EXPECT_FALSE(Editor().DuplicateOffset(0.5f, &ids));
    EXPECT_EQ(Zeichnung().GetCount(), 1);
    ASSERT_TRUE(Editor().DuplicateOffset(20.0f, &ids));
    ASSERT_EQ(ids.GetSize(), 1);
    auto* copy = AlsHelpline(view.FindInZeichnung(int(ids[0])));
    ASSERT_NE(copy, nullptr);
    // The absolute value leaves open on which side of the line the copy lies.
    EXPECT_NEAR(std::fabs(P(copy, 0).y), 20.0, 0.5);
    EXPECT_EQ(AuswahlIds(), std::vector<int>{copy->GetId()});
    auto* kreis = Kreis(3000, 0, 100);
    Waehle({kreis});
    EXPECT_FALSE(Editor().CanDuplicateOffset());
}

}  // namespace
