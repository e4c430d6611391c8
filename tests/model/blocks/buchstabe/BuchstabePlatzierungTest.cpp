// The letter's placement: glyph scale and size modes, the zero divisors, the
// frame one size high, the owner, the writing direction, the confirmation
// before hand edits are overwritten and the connection lines.

#include <cmath>

#include "../text/TextHilfen.h"
#include "BuchstabeHilfen.h"
#include "platform/core/ObList.h"

namespace {

using buchstabe_test::Antwort;
using buchstabe_test::BuchstabeUmgebung;
using buchstabe_test::SetzeGlyphe;
using buchstabe_test::SetzeHandarbeit;

// A block of a given kind with a given horizontal scale, as an owner.
class Besitzer : public CBaustein {
public:
    // The kind decides whether a letter accepts this block as its owner; the scale is the only
    // transform value a test can vary.
    Besitzer(short typ, double scaleX) : m_typ(typ), m_scaleX(scaleX) {}
    short GetTyp() const override { return m_typ; }
    // Height, angle and slant stay neutral, so a difference in a letter's frame under this owner
    // can only come from the horizontal scale.
    void GetTransformValues(double& scaleX, double& scaleY, double& angle,
                            double& slant) const override {
        scaleX = m_scaleX;
        scaleY = 100.0;
        angle = 0.0;
        slant = 0.0;
    }

private:
    short m_typ;
    double m_scaleX;
};

// One NaN or infinite coordinate is enough to fail, which a comparison with a tolerance would not
// say as clearly.
bool Endlich(const CFloatVect& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The letter is a member, so each test starts with a fresh one. It has its glyph but is not yet
// placed: tests call UpdatePlacement after setting their values, because the offsets are results
// of that call.
class BuchstabePlatzierung : public BuchstabeUmgebung {
protected:
    // The base environment is set up before the letter receives its glyph.
    void SetUp() override {
        BuchstabeUmgebung::SetUp();
        SetzeGlyphe(letter);
    }
    CBuchstabe letter;
};

TEST_F(BuchstabePlatzierung, SizeThreeHundredOfARangeOfAThousandScalesToThirtyPercent) {
    const GlyphSkala s = letter.CalcGlyphScale();
    EXPECT_DOUBLE_EQ(s.sy, 30.0);
    EXPECT_DOUBLE_EQ(s.sx, 30.0);
    EXPECT_DOUBLE_EQ(s.t, 1.0);
    EXPECT_DOUBLE_EQ(s.l, 1.0);
    letter.UpdatePlacement();
    // The right offset is the advance in final units: 600 glyph units at 30 % give 180. Without
    // spacings the left offset is 0, so the letter runs from 0 to 180.
    EXPECT_FLOAT_EQ(letter.GetOffsetRight(), 180.0F);
    EXPECT_FLOAT_EQ(letter.GetOffsetLeft(), 0.0F);
    EXPECT_FLOAT_EQ(letter.GetOffsetBaseline(), 0.0F);
    CTransformFrame frame;
    letter.GetFrame(frame, 0);
    // P[1] and P[2] are diagonal corners. Their y difference equals the height only because this
    // letter is neither turned nor slanted.
    EXPECT_FLOAT_EQ(frame.P[2].y - frame.P[1].y, 300.0F);
    EXPECT_FLOAT_EQ(frame.P[1].x - frame.P[0].x, 180.0F);
}

// Modes 1, 2 and 4 each read their own reference height as a percentage of the plain scale of 30
// %, so 50 gives 30 x 0.5 = 15. Modes 0 and 3 ignore all three, and a reference of 0 counts as 100
// %.
TEST_F(BuchstabePlatzierung, SizeModesMeasureTheRangeInTheirReferenceHeight) {
    struct Fall {
        const char* name;
        short mode;
        WORD ref1, ref2, ref4;
        double sy;
    };
    // The references a row does not use differ from the one it does, so reading the wrong field
    // shows. With mode 1 at 25 %, for example, either of the other two fields would give 30
    // instead of 7.5.
    const Fall faelle[] = {
        {"mode 0 takes the range", 0, 50, 50, 50, 30.0},
        {"mode 2 at 50 %", 2, 100, 50, 100, 15.0},
        {"mode 4 at 200 %", 4, 100, 100, 200, 60.0},
        {"mode 1 at 25 %", 1, 25, 100, 100, 7.5},
        {"mode 3 takes the range", 3, 10, 10, 10, 30.0},
        {"mode 1 with reference 0 takes the range", 1, 0, 50, 50, 30.0},
        {"mode 2 with reference 0 takes the range", 2, 50, 0, 50, 30.0},
        {"mode 4 with reference 0 takes the range", 4, 50, 50, 0, 30.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The same letter serves all rows, so each row sets the mode and all three references;
        // nothing carries over from the row before.
        letter.m_nSizeMode = f.mode;
        letter.m_nRefHeight1 = f.ref1;
        letter.m_nRefHeight2 = f.ref2;
        letter.m_nRefHeight4 = f.ref4;
        EXPECT_DOUBLE_EQ(letter.CalcGlyphScale().sy, f.sy);
        letter.UpdatePlacement();
        EXPECT_TRUE(std::isfinite(letter.GetOffsetRight()));
    }
}

// A thicker glyph would grow over the second range, from value 4 to value 5, so the scale is
// reduced to make up for it. Both ranges are 1000 and t is 1.5: (1000 + 1000) / (1000 + 1000 x
// 1.5) = 0.8, which takes the vertical scale from 30 down to 24.
TEST_F(BuchstabePlatzierung, ThickeningIsCompensatedOverTheSecondRange) {
    letter.m_nVerdickung = 150;
    letter.m_nFontValueB = 100;
    letter.m_nGlyphValue4 = 0;
    letter.m_nGlyphValue5 = 1000;
    const GlyphSkala s = letter.CalcGlyphScale();
    EXPECT_DOUBLE_EQ(s.t, 1.5);
    EXPECT_DOUBLE_EQ(s.l, 2000.0 / 2500.0);
    EXPECT_DOUBLE_EQ(s.sy, 30.0 * 0.8);
}

TEST_F(BuchstabePlatzierung, ZeroDivisorsLeaveTheirFactorAtOneAndNothingIsNaN) {
    struct Fall {
        const char* name;
        short bottom, top, v4, v5;
        WORD verdickung;
    };
    // A glyph whose top equals its bottom; a compensation whose divisor is
    // 0 (d + d2 t = 0); a compensation of 0 (d + d2 = 0).
    const Fall faelle[] = {{"zero-height glyph", 500, 500, 0, 0, 100},
                           {"zero compensation divisor", 500, 500, 0, 0, 0},
                           {"compensation 0", 0, 1000, 1000, 0, 50}};
    // In the third row the ranges are 1000 and 0 - 1000 = -1000, so the numerator is 0. The factor
    // must then stay at 1 rather than become 0.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        letter.m_nGlyphBottom = f.bottom;
        letter.m_nGlyphTop = f.top;
        letter.m_nGlyphValue4 = f.v4;
        letter.m_nGlyphValue5 = f.v5;
        letter.m_nVerdickung = f.verdickung;
        const GlyphSkala s = letter.CalcGlyphScale();
        EXPECT_TRUE(std::isfinite(s.sx) && std::isfinite(s.sy) && std::isfinite(s.l));
        // The factor is multiplied into the scale, so a 0 here would be finite and still shrink
        // the letter to nothing. The check for finite values alone would let it pass.
        EXPECT_NE(s.l, 0.0);
        letter.UpdatePlacement();
        // Placement and rebuild both use the scale, so both run before the offsets and the frame
        // are examined.
        letter.Rebuild();
        EXPECT_TRUE(std::isfinite(letter.GetOffsetLeft()));
        EXPECT_TRUE(std::isfinite(letter.GetOffsetRight()));
        EXPECT_TRUE(std::isfinite(letter.GetOffsetBaseline()));
        CTransformFrame frame;
        letter.GetFrame(frame, 1);
        for (const CFloatVect& p : frame.P) {
            EXPECT_TRUE(Endlich(p));
        }
    }
    // The thickening of 50 from the last row is still set. With both ranges 0 it has nothing to
    // act on, and the vertical scale falls back to 100 %, a factor of 1.
    letter.m_nGlyphBottom = 500;
    letter.m_nGlyphTop = 500;
    letter.m_nGlyphValue4 = 0;
    letter.m_nGlyphValue5 = 0;
    EXPECT_DOUBLE_EQ(letter.CalcGlyphScale().sy, 100.0);
}

// With flag 1 the height is the letter's size itself, whatever the other values are. In the fourth
// row a vertical scale of 0.5 still leaves 120, and a slant does not tilt the sides.
TEST_F(BuchstabePlatzierung, FrameWithTheFlagIsExactlyOneSizeHigh) {
    struct Fall {
        short rotation, slant;
        WORD width, size;
        float scaleX, scaleY;
        bool rightToLeft;
    };
    const Fall faelle[] = {
        {0, 0, 100, 300, 1.0F, 1.0F, false},   {30, 0, 100, 300, 1.0F, 1.0F, false},
        {-75, 20, 80, 450, 1.0F, 1.0F, false}, {0, -30, 150, 120, 2.0F, 0.5F, false},
        {45, 10, 100, 300, 1.0F, 1.0F, true},  {0, 0, 0, 300, 1.0F, 1.0F, false},
        {90, 0, 0, 200, 1.0F, 1.0F, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.rotation << "/" << f.slant << "/" << f.width);
        // The direction is not a value of the letter and stays in force until it is set again, so
        // every row sets it, also when it is false.
        SetRechtsNachLinks(f.rightToLeft);
        letter.m_nDrehwinkel = f.rotation;
        letter.m_nKursiv = f.slant;
        letter.m_nBreite = f.width;
        letter.m_nGroesse = f.size;
        letter.m_fScaleX = f.scaleX;
        letter.m_fScaleY = f.scaleY;
        letter.SetOrigin(CFloatVect(40, -15));
        letter.UpdatePlacement();
        CTransformFrame frame;
        letter.GetFrame(frame, 1);
        // The bottom corners are the two placement points, compared without tolerance. From right
        // to left these points change places, so P[0] is then the end of the advance and P[1] the
        // start.
        EXPECT_EQ(frame.P[0], letter.GetPlacementPointAlt(false));
        EXPECT_EQ(frame.P[1], letter.GetPlacementPoint(false));
        // P[2] stands above P[0] and P[3] above P[1]. Measuring both sides shows that the height
        // is the same at either end.
        EXPECT_NEAR((frame.P[2] - frame.P[0]).GetLength(), f.size, 1e-3);
        EXPECT_NEAR((frame.P[3] - frame.P[1]).GetLength(), f.size, 1e-3);
        // A zero product means a right angle at P[0]. It grows with the lengths of both edges,
        // hence the wider tolerance than for the heights.
        EXPECT_NEAR((frame.P[2] - frame.P[0]).Dot(frame.P[1] - frame.P[0]), 0.0, 1e-2);
    }
}

TEST_F(BuchstabePlatzierung, UnrotatedFrameStandsOnTheBaselineFromStartToAdvance) {
    letter.SetOrigin(CFloatVect(10, 20));
    letter.UpdatePlacement();
    CTransformFrame frame;
    letter.GetFrame(frame, 1);
    // The corners run start, end, then the same two one size higher: 10 + 180 = 190 across and 20
    // + 300 = 320 up.
    EXPECT_EQ(frame.P[0], CFloatVect(10, 20));
    EXPECT_EQ(frame.P[1], CFloatVect(190, 20));
    EXPECT_EQ(frame.P[2], CFloatVect(10, 320));
    EXPECT_EQ(frame.P[3], CFloatVect(190, 320));
}

TEST_F(BuchstabePlatzierung, OwnerIsKeptUnlessATextBlockIsGiven) {
    Besitzer text(kTypTextLeer, 200.0);
    Besitzer plain(kTypNormal, 100.0);
    // The letter keeps the address of the block, not a copy. A null pointer or a block that is no
    // text leaves a known owner in place, so callers can update a letter without naming its owner
    // again.
    letter.UpdatePlacement(&text);
    EXPECT_EQ(letter.GetOwner(), &text);
    letter.UpdatePlacement(nullptr);
    EXPECT_EQ(letter.GetOwner(), &text);
    letter.UpdatePlacement(&plain);
    EXPECT_EQ(letter.GetOwner(), &text);
    // The owner's transform comes last: twice as wide.
    CTransformFrame frame;
    letter.GetFrame(frame, 0);
    EXPECT_FLOAT_EQ(frame.P[1].x - frame.P[0].x, 360.0F);
    // The advance width includes the owner's scale as well: 180 x 2 = 360.
    EXPECT_EQ(letter.GetAdvanceWidth(), 360);

    // A letter without an owner shows the other half of the rule: the plain block is not taken
    // even when there is nothing to keep.
    CBuchstabe other;
    SetzeGlyphe(other);
    other.UpdatePlacement(&plain);
    EXPECT_EQ(other.GetOwner(), nullptr);
}

TEST_F(BuchstabePlatzierung, WritingDirectionChoosesStartOrEndAsPlacementPoint) {
    letter.m_nBearingLeft = 1;
    letter.m_nBearingRight = 2;
    letter.UpdatePlacement();
    // No UpdatePlacement follows the change of direction: the placement points evaluate it when
    // they are asked, on top of offsets calculated before.
    SetRechtsNachLinks(true);
    // From right to left the placement point is the start and the alternative point the end; from
    // left to right it is the reverse.
    EXPECT_EQ(letter.GetPlacementPoint(true), letter.CalcPlacementOffset(true));
    EXPECT_EQ(letter.GetPlacementPointAlt(false),
              letter.CalcPlacementOffset(false) + letter.CalcAdvanceOffset(false));
    SetRechtsNachLinks(false);
    // At the end point from left to right the argument reaches only the advance; the placement
    // offset is taken with false.
    EXPECT_EQ(letter.GetPlacementPoint(true),
              letter.CalcPlacementOffset(false) + letter.CalcAdvanceOffset(true));
    EXPECT_EQ(letter.GetPlacementPointAlt(true), letter.CalcPlacementOffset(true));
    // The spacings: 1 and 2 hundredths of a percent of size 300 times width 100.
    EXPECT_FLOAT_EQ(letter.GetOffsetLeft(), 3.0F);
    // The right offset holds the advance and the right spacing: 180 + 6 = 186.
    EXPECT_FLOAT_EQ(letter.GetOffsetRight(), 186.0F);
    EXPECT_EQ(letter.CalcPlacementOffset(true), CFloatVect(0, 0));
    // With true, the advance counts from the left offset to the right one: 186 - 3 = 183.
    EXPECT_EQ(letter.CalcAdvanceOffset(true), CFloatVect(183, 0));
    EXPECT_EQ(letter.GetBearingLeftWidth(), 3);
    EXPECT_EQ(letter.GetBearingRightWidth(), 6);
}

TEST_F(BuchstabePlatzierung, PlaceAtPutsTheStartOnThePointAndKeepsTheReferencePoint) {
    letter.SetRefPoint(CFloatVect(5, 5));
    letter.UpdatePlacement();
    letter.PlaceAt(CFloatVect(100, 50), false);
    // From left to right the alternative point is the letter's start, so this is the point that
    // must land on the target.
    EXPECT_EQ(letter.GetPlacementPointAlt(false), CFloatVect(100, 50));
    EXPECT_EQ(letter.GetRefPoint(), CFloatVect(5, 5));
    // In layout mode 4 it is the baseline point that lands on the target.
    letter.m_nLayoutMode = 4;
    letter.PlaceAt(CFloatVect(0, 0), false);
    EXPECT_EQ(letter.GetBaselinePoint(), CFloatVect(0, 0));
}

// True from ConfirmOverwriteEdits means that the edits must be kept. The answer is remembered in
// the edit state: Yes turns 1 into 0, No turns 1 into 2, and 2 then refuses without another
// question. The flag matters only in state 3, where it decides whether a question is asked at all.
TEST_F(BuchstabePlatzierung, ConfirmationAsksOnlyAboutEditsOfACalculatedLetter) {
    struct Fall {
        const char* name;
        bool calculated;
        short state;
        bool flag;
        int boxes;  // questions expected
        INT_PTR answer;
        bool refused;
        short stateAfter;
    };
    const Fall faelle[] = {
        {"not calculated: never asked", false, 1, true, 0, IDYES, false, 1},
        {"state 2: refused without asking", true, 2, true, 0, IDYES, true, 2},
        {"state 2 without flag", true, 2, false, 0, IDYES, true, 2},
        {"state 1, Yes", true, 1, false, 1, IDYES, false, 0},
        {"state 1, No", true, 1, false, 1, IDNO, true, 2},
        {"state 3 with flag, No: only edited objects keep", true, 3, true, 1, IDNO, true, 3},
        {"state 3 without flag", true, 3, false, 0, IDNO, false, 3},
        {"state 0", true, 0, true, 0, IDNO, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The call changes the edit state, so each row needs its own letter.
        CBuchstabe l;
        SetzeHandarbeit(l, f.state);
        l.SetBlockCalculated(f.calculated ? TRUE : FALSE);
        // The answers must be in place before the call that asks. In rows with no expected
        // question the script stays empty, and the count of questions seen must then be 0.
        ui::ModalScript script;
        for (int i = 0; i < f.boxes; ++i) {
            script.Then(Antwort(f.answer, "Stiche wurden"));
        }
        EXPECT_EQ(l.ConfirmOverwriteEdits(f.flag), f.refused);
        EXPECT_EQ(script.Seen().size(), size_t(f.boxes));
        EXPECT_EQ(l.GetStitchEditState(nullptr), f.stateAfter);
    }
    // Looked at once after the loop, so a failure here does not name the row it came from.
    EXPECT_TRUE(ui::TakeModalFailures().empty());
}

// Modes 2 to 12 give a line at (mode - 2) tenths of the height: mode 7 lies at 5 x 30 = 150 and
// mode 12 at the top edge, 300. Modes outside this range give no line.
TEST_F(BuchstabePlatzierung, ConnectionLinesCrossTheLetterInTenthsOfItsHeight) {
    letter.UpdatePlacement();
    struct Fall {
        int mode;
        bool line;
        float y;
    };
    for (const Fall& f :
         {Fall{2, true, 0.0F}, Fall{7, true, 150.0F}, Fall{3, true, 30.0F}, Fall{12, true, 300.0F},
          Fall{1, false, 0}, Fall{13, false, 0}, Fall{0, false, 0}}) {
        SCOPED_TRACE(f.mode);
        CFloatVect a;
        CFloatVect b;
        // The end points are examined only when a line is reported, since without one they have no
        // promised value.
        ASSERT_EQ(letter.GetConnectLine(f.mode, a, b), f.line);
        if (f.line) {
            EXPECT_NEAR(a.x, 0.0, 1e-3);
            EXPECT_NEAR(b.x, 180.0, 1e-3);
            EXPECT_NEAR(a.y, f.y, 1e-3);
            EXPECT_NEAR(b.y, f.y, 1e-3);
        }
    }
}

TEST_F(BuchstabePlatzierung, ConnectModeRunsOnceAfterLoadingUnlessForced) {
    letter.m_nFontKind = kSchriftTFont;
    letter.m_nConnectMode = 7;
    // While this mark is set the call does nothing, whatever its second argument. Once cleared,
    // the next call does its work and sets the mark again.
    letter.m_bLoaded = 1;
    CObList list;
    // The list holds plain pointers and does not delete them, so the fixture's own letter can be
    // put into it.
    list.AddTail(&letter);
    EXPECT_FALSE(letter.ApplyConnectMode(&list, false));
    EXPECT_FALSE(letter.ApplyConnectMode(&list, true));
    letter.m_bLoaded = 0;
    EXPECT_TRUE(letter.ApplyConnectMode(&list, false));
    EXPECT_TRUE(letter.IsLoaded());
    // Letters of glyph fonts have no connection modes.
    CBuchstabe vfont;
    SetzeGlyphe(vfont);
    // The refusal must also leave the loaded mark alone; otherwise the letter would look as if its
    // mode had been applied.
    EXPECT_FALSE(vfont.ApplyConnectMode(&list, true));
    EXPECT_FALSE(vfont.IsLoaded());
}

TEST_F(BuchstabePlatzierung, SpaceIsRebuiltAsItsGlyphBoxWithoutObjects) {
    CBuchstabe space;
    CSchrift font;
    font.m_sName = "F";
    space.m_nLeerzeichenBreite = 400;
    ASSERT_EQ(font.LoadGlyph(32, space), 1);
    // An object is put in beforehand so that the empty list after Rebuild proves the old content
    // was removed, not merely that nothing was added.
    space.GetDataList()->AddTail(buchstabe_test::Rohstiche(0));
    space.UpdatePlacement();
    EXPECT_EQ(space.Rebuild(), 1);
    EXPECT_TRUE(space.GetDataList()->IsEmpty());
    // 400 x 100 glyph units at 300 % (range 0 to 100 in size mode 3).
    EXPECT_EQ(space.GetLetterRect(), CRect(0, 0, 1200, 300));
    EXPECT_EQ(space.GetBoxMax(), CFloatVect(1200, 300));
    EXPECT_FALSE(space.IsLoaded());
    // Twice the same glyph and values give the same result.
    const CRect first = space.GetLetterRect();
    // Rebuild must start from the glyph, not from its last result. Scaling the finished rectangle
    // again would make it 3600 wide instead of 1200.
    space.Rebuild();
    EXPECT_EQ(space.GetLetterRect(), first);
}

TEST_F(BuchstabePlatzierung, ScaleSetterAndScaleByAndPathPlacement) {
    SetzeHandarbeit(letter, 0);
    // The return value reports a change: the scale is already 1 by 1, so the first call gives 0,
    // and the doubled width gives 1.
    EXPECT_EQ(letter.SetScale(1.0F, 1.0F, true), 0);
    EXPECT_EQ(letter.SetScale(2.0F, 1.0F, true), 1);
    CTransformFrame frame;
    letter.GetFrame(frame, 0);
    // The doubled width, 2 x 180, already shows in the frame without a call of UpdatePlacement
    // from here.
    EXPECT_FLOAT_EQ(frame.P[1].x - frame.P[0].x, 360.0F);
    letter.ScaleBy(0.5, 2.0, 3.0);
    EXPECT_FLOAT_EQ(letter.GetScaleX(), 2.0F);
    EXPECT_FLOAT_EQ(letter.GetScaleY(), 0.5F);
    // The shift and the distance take the third value with opposite signs, so their sum stays 0.
    // That sum is what locates a letter on its help line.
    EXPECT_FLOAT_EQ(letter.m_fPathShift, 3.0F);
    EXPECT_FLOAT_EQ(letter.m_fPathDistance, -3.0F);
    letter.SetOrigin(CFloatVect(10, 10));
    letter.PlaceOnPath(CFloatVect(15.5, 7.4), 20.0F, 1.0F, 0.5F);
    EXPECT_EQ(letter.m_bOnPath, 1);
    // The path point is stored relative to the origin and rounded to whole units: 15.5 - 10 = 5.5
    // becomes 6 and 7.4 - 10 = -2.6 becomes -3. Cutting off the fraction would give 5 and -2.
    EXPECT_EQ(letter.m_PathPointX, 6);
    EXPECT_EQ(letter.m_PathPointY, -3);
}

}  // namespace

namespace {

// Unlike the fixture above, this one hands over a letter that is already placed, with a left
// spacing of 3 units (one hundredth of a percent of 300 x 100). Tests that change values
// afterwards must place it again.
class BuchstabeLage : public BuchstabeUmgebung {
protected:
    void SetUp() override {
        BuchstabeUmgebung::SetUp();
        SetzeGlyphe(letter);
        letter.m_nBearingLeft = 1;
        letter.UpdatePlacement();
    }
    CBuchstabe letter;
};

TEST_F(BuchstabeLage, SetTransformMovesTheLetterOrTransformsKeptStitches) {
    letter.SetOrigin(CFloatVect(100, 0));
    letter.SetRefPoint(CFloatVect(0, 0));
    letter.UpdatePlacement();
    // Accepted: the origin turns about the reference point, the lettering
    // values then place the letter again (its own transform values return).
    // The same scale turned a quarter: the change is a pure rotation.
    letter.SetTransform(30.0, 30.0, 90.0, 0.0);
    EXPECT_NEAR(letter.GetOrigin().x, 0.0, 1e-3);
    // A quarter turn takes (100, 0) to the y axis. The absolute value leaves open which way the
    // turn goes.
    EXPECT_NEAR(std::fabs(letter.GetOrigin().y), 100.0, 1e-3);
    double sx = 0, sy = 0, angle = 0, slant = 0;
    letter.GetTransformValues(sx, sy, angle, slant);
    EXPECT_NEAR(sx, 30.0, 1e-6);
    EXPECT_NEAR(angle, 0.0, 1e-6);

    // Refused (kept hand edits): the stitches themselves are transformed.
    CBuchstabe kept;
    SetzeGlyphe(kept);
    kept.UpdatePlacement();
    // State 2 refuses without asking, so the transform must go to the stitches instead of a new
    // calculation.
    SetzeHandarbeit(kept, 2);
    // This pointer is used again after SetTransform, which works only because the refused path
    // keeps the object; a rebuild would replace the contents of the list.
    auto* stiche = static_cast<CStichObject*>(kept.GetDataList()->GetHead());
    const CFloatVect vorher = stiche->GetStartpunkt();
    ui::ModalScript script;
    kept.SetTransform(60.0, 30.0, 0.0, 0.0);
    EXPECT_TRUE(script.Seen().empty());
    EXPECT_EQ(kept.GetDataList()->GetCount(), 1);
    kept.GetTransformValues(sx, sy, angle, slant);
    // The value handed in stays, where the accepted letter above returned to its own values. Only
    // the width changes here, from 30 to 60.
    EXPECT_DOUBLE_EQ(sx, 60.0);
    EXPECT_EQ(stiche->GetStartpunkt(), vorher);  // the start stays; its stitches scale
}

TEST_F(BuchstabeLage, RectanglesOfTheTextLayout) {
    letter.m_LetterRect = CRect(0, -10, 180, 290);
    letter.m_fOffsetBaseline = 12.7F;
    letter.SetOrigin(CFloatVect(20, 30));
    letter.SetRefPoint(CFloatVect(5.4, 9.6));
    // q = origin - reference point, rounded: (15, 20).
    EXPECT_EQ(letter.GetOwnerRect(), CRect(15, 10, 195, 310));
    // The line's rectangle keeps the sides but takes its first y value from the baseline offset
    // instead of the letter's -10: 20.4 - 12.7 is about 8, and 300 more gives 308.
    EXPECT_EQ(letter.GetLineRect(), CRect(15, 8, 195, 308));
}

TEST_F(BuchstabeLage, PlaceInLineTransformsTheFrameIntoTheLetterFrame) {
    CTransform2D line;
    line.Set(100.0, 100.0, 90.0, 0.0);
    // The line's turn is applied first and the shift of 1000 after it; in the other order the
    // shift itself would be turned onto the y axis.
    letter.PlaceInLine(line, CFloatVect(1000, 0), CFloatVect(0, 0), false);
    const CTransformFrame& frame = letter.GetLetterFrame();
    CTransformFrame own;
    // Read after PlaceInLine, this frame is still the untransformed one: the placement in the line
    // goes into the separate letter frame.
    letter.GetFrame(own, 0);
    for (int i = 0; i < 4; ++i) {
        const CFloatVect expected = line.Transform(own.P[i]) + CFloatVect(1000, 0);
        EXPECT_NEAR(frame.P[i].x, expected.x, 1e-3);
        EXPECT_NEAR(frame.P[i].y, expected.y, 1e-3);
    }
    EXPECT_EQ(frame.R, frame.P[0]);
    // Moving the frame moves corners and origin, not the reference point.
    const CFloatVect ref = letter.GetRefPoint();
    letter.MoveFrameBy(CFloatVect(5, 6));
    letter.GetFrame(own, 0);
    EXPECT_EQ(letter.GetOrigin(), CFloatVect(5, 6));
    EXPECT_EQ(letter.GetRefPoint(), ref);
}

TEST_F(BuchstabeLage, LineOriginOfLayoutModesAboveThreeLiesOneLineBelowTheBaseline) {
    letter.m_nZeilenAbstand = 20;
    // The line spacing is already set but has no effect yet: in the default layout mode the line
    // begins at the placement point.
    EXPECT_EQ(letter.GetLineOrigin(false), letter.GetPlacementPoint(false));
    letter.m_nLayoutMode = 5;
    // (20 + 100) % of size 300 below the baseline point.
    EXPECT_EQ(letter.GetLineOrigin(false), letter.GetBaselinePoint() + CFloatVect(0, -360));
    // Here the caller gives the distance, so neither the size nor the line spacing enters: exactly
    // 100 down.
    EXPECT_EQ(letter.GetLineOriginFor(0, 100), letter.GetBaselinePoint() + CFloatVect(0, -100));
    EXPECT_EQ(letter.GetSpacingWidth(), 0);
    // Character spacing is a percentage of the size: 5 % of 300 is 15.
    letter.m_nZeichenAbstand = 5;
    EXPECT_EQ(letter.GetSpacingWidth(), 15);
}

TEST_F(BuchstabeLage, OnAHelplineTheBaselinePointIsTheLinesPointAtTheLettersDistance) {
    CBausteinList lines;
    CHelplineBaustein* line = text_test::Gerade(2000);
    lines.AddTail(line);
    auto text = text_test::Text({"AB"});
    text->AttachToHelpline(line, 0x0A01, 1.0F, 1.0F, 0.0F, 1000.0F);
    const std::vector<CBuchstabe*> letters = text_test::Buchstaben(*text);
    ASSERT_EQ(letters.size(), 2U);
    for (const CBuchstabe* l : letters) {
        ASSERT_EQ(l->GetOwner()->GetTyp(), kTypTextAufLinie);
        const CFloatVect p = l->GetBaselinePoint();
        // The straight line runs along the x axis from the origin, so a distance along it is the x
        // coordinate itself.
        EXPECT_NEAR(p.x, double(l->m_fPathDistance) + l->m_fPathShift, 0.01);
        EXPECT_NEAR(p.y, 0.0, 0.01);
    }
    // Without this check, two letters left at the same spot would pass the loop.
    EXPECT_NE(letters[0]->GetBaselinePoint(), letters[1]->GetBaselinePoint());
    // The text is attached to the line, so it goes first; only then does the list delete the line.
    text.reset();
    lines.DeleteAll();
}

TEST_F(BuchstabeLage, LettersOnACircleStandOnItTurnedAlongIt) {
    // Letters 180 wide and 300 high on a circle of radius 1000 around the
    // origin: each stands on the circle, its centre 150 outside it, turned
    // by its path angle, one advance (180 along the circle) after the other.
    std::unique_ptr<CHelplineBaustein> line(text_test::Kreis(1000));
    // Declared after the line, the text is destroyed before it, so the line outlives whatever is
    // attached to it.
    auto text = text_test::Text({"ABCD"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1000);
    const std::vector<CBuchstabe*> letters = text_test::Buchstaben(*text);
    ASSERT_EQ(letters.size(), 4U);
    for (size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i);
        const CBuchstabe& l = *letters[i];
        ASSERT_NE(l.m_bOnPath, 0);
        // The box is relative to the origin, so the centre is the origin plus the box's lower
        // corner plus half its size.
        const CFloatVect mitte = l.GetOrigin() + l.GetBoxMin() + l.GetBoxSize() * 0.5;
        EXPECT_NEAR(std::hypot(double(mitte.x), double(mitte.y)), 1150.0, 2.0);
        const double a = l.m_fPathAngle;
        // The upright box around a turned rectangle takes a share of both sides: unturned it is
        // 180 wide, after a quarter turn 300. The path angle is in radians.
        EXPECT_NEAR(l.GetBoxSize().x, 180 * std::fabs(std::cos(a)) + 300 * std::fabs(std::sin(a)),
                    1.0);
        EXPECT_NEAR(l.GetBoxSize().y, 180 * std::fabs(std::sin(a)) + 300 * std::fabs(std::cos(a)),
                    1.0);
        if (i > 0) {
            // An arc of 180 on a radius of 1000 is 0.18 radians. The angle falls from letter to
            // letter, hence the previous one minus this one.
            EXPECT_NEAR(letters[i - 1]->m_fPathAngle - a, 0.18, 0.001);
            const CBuchstabe& v = *letters[i - 1];
            const CFloatVect davor = v.GetOrigin() + v.GetBoxMin() + v.GetBoxSize() * 0.5;
            // The same step seen from the circle's centre, which ties the stored angle to the real
            // position. It holds as long as no pair lies on both sides of the negative x axis,
            // where atan2 jumps by a full turn.
            EXPECT_NEAR(std::atan2(double(davor.y), double(davor.x)) -
                            std::atan2(double(mitte.y), double(mitte.x)),
                        0.18, 0.01);
        }
    }
}

// The frame's corners against the letter's design rectangle, in whole
// units: the frame of a letter without stitches is its transformed glyph box.
void ErwarteRahmenUmBox(const CBuchstabe& l) {
    CTransformFrame frame;
    l.GetFrame(frame, 0);
    // The bounding rectangle is in whole units, hence the tolerance of 2. Its top is the smaller y
    // value and is therefore compared with the lower corner.
    const CRect r = frame.GetBoundRect();
    const CFloatVect lo = l.GetOrigin() + l.GetBoxMin();
    const CFloatVect hi = lo + l.GetBoxSize();
    EXPECT_NEAR(r.left, lo.x, 2.0);
    EXPECT_NEAR(r.top, lo.y, 2.0);
    EXPECT_NEAR(r.right, hi.x, 2.0);
    EXPECT_NEAR(r.bottom, hi.y, 2.0);
}

double Laenge(const CFloatVect& v) {
    return std::hypot(double(v.x), double(v.y));
}

TEST_F(BuchstabeLage, AlongAHelpLineTheFrameTurnsWithThePathAndStaysOneSizeHigh) {
    std::unique_ptr<CHelplineBaustein> line(text_test::Kreis(1000));
    auto text = text_test::Text({"ABCD"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 1000);
    // At least one letter must stand well away from (0, 0); otherwise a frame turned about zero
    // instead of its own origin would look the same.
    bool versetzt = false;  // the frame turns about the letter's own origin
    for (const CBuchstabe* l : text_test::Buchstaben(*text)) {
        SCOPED_TRACE(l->m_fPathAngle);
        versetzt = versetzt || Laenge(l->GetOrigin()) > 100.0;
        ErwarteRahmenUmBox(*l);
        CTransformFrame frame;
        l->GetFrame(frame, 1);
        EXPECT_NEAR(Laenge(frame.P[2] - frame.P[0]), 300.0, 0.01);
        EXPECT_NEAR(Laenge(frame.P[1] - frame.P[0]), 180.0, 0.01);
        // The letter stands on the circle: its bottom edge along the
        // tangent, its middle 150 outside.
        const CFloatVect unten = frame.P[1] - frame.P[0];
        // P[0] and P[3] are opposite corners, so their midpoint is the centre of the frame.
        const CFloatVect mitte = (frame.P[0] + frame.P[3]) * 0.5;
        EXPECT_NEAR(Laenge(mitte), 1150.0, 2.0);
        // The bottom edge projected onto the radius: 0 means it runs along the tangent. Divided by
        // the radius, the result is in units, at most 0.5 over an edge of 180.
        EXPECT_NEAR((double(unten.x) * mitte.x + double(unten.y) * mitte.y) / Laenge(mitte), 0.0,
                    0.5);
    }
    EXPECT_TRUE(versetzt);
}

TEST_F(BuchstabeLage, TheOwnersFittingFactorsScaleTheLetterAndItsFrameAlike) {
    // A help line without length leaves the letters unplaced and the text's
    // fitting factors as given: size 2, width 1.5.
    std::unique_ptr<CHelplineBaustein> line(text_test::Gerade(0));
    auto text = text_test::Text({"A"});
    text->AttachToHelpline(line.get(), 0, 2.0F, 1.5F, 0, 0);
    float size = 0, width = 0, spacing = 0;
    ASSERT_TRUE(text->GetFitFactors(size, width, spacing));
    ASSERT_EQ(size, 2.0F);
    CBuchstabe& l = *text_test::Buchstaben(*text).front();
    // The second half depends on this starting point: while the letter is not placed on the path,
    // the owner's factors apply to it.
    ASSERT_EQ(l.m_bOnPath, 0);
    l.Rebuild();
    // 180 wide and 300 high, times 2 x 1.5 across and 2 up.
    EXPECT_NEAR(l.GetBoxSize().x, 540.0, 1.0);
    EXPECT_NEAR(l.GetBoxSize().y, 600.0, 1.0);
    ErwarteRahmenUmBox(l);
    CTransformFrame frame;
    l.GetFrame(frame, 1);
    EXPECT_NEAR(Laenge(frame.P[2] - frame.P[0]), 600.0, 0.01);
    EXPECT_NEAR(Laenge(frame.P[1] - frame.P[0]), 540.0, 0.01);

    // Placed on its path by the layout, the letter takes the path as it is.
    l.m_bOnPath = 1;
    l.Rebuild();
    // With the mark set the owner's factors are left out, so the height is the plain 300 again and
    // not 600.
    EXPECT_NEAR(l.GetBoxSize().y, 300.0, 1.0);
}

TEST_F(BuchstabeLage, OnAHelpLineSetTransformTurnsThePathPointWithTheLetter) {
    std::unique_ptr<CHelplineBaustein> line(text_test::Gerade(1000));
    auto text = text_test::Text({"A"});
    text->AttachToHelpline(line.get(), 0, 1, 1, 0, 500);
    CBuchstabe& l = *text_test::Buchstaben(*text).front();
    const CFloatVect vorher(l.m_PathPointX, l.m_PathPointY);
    // A path point at zero would stay there under any turn and satisfy the checks below without
    // proving anything.
    ASSERT_GT(Laenge(vorher), 10.0);
    double sx = 0, sy = 0, angle = 0, slant = 0;
    l.GetTransformValues(sx, sy, angle, slant);
    // Only with equal scales is adding 90 degrees a pure turn that keeps lengths.
    ASSERT_DOUBLE_EQ(sx, sy);
    l.SetTransform(sx, sy, angle + 90.0, slant);
    const CFloatVect nachher(l.m_PathPointX, l.m_PathPointY);
    EXPECT_NEAR(Laenge(nachher), Laenge(vorher), 1.0);
    // The product is 0 for a right angle. The limit of one old length allows a deviation of about
    // one unit, which rounding to whole coordinates can cause.
    EXPECT_NEAR(double(nachher.x) * vorher.x + double(nachher.y) * vorher.y, 0.0,
                Laenge(vorher));

    // Without a help line the path point is the letter's own business.
    CBuchstabe frei;
    buchstabe_test::SetzeGlyphe(frei);
    frei.UpdatePlacement();
    // A turn would carry this point to the y axis, so 100 and 0 afterwards show that it was not
    // touched.
    frei.m_PathPointX = 100;
    frei.SetTransform(30.0, 30.0, 90.0, 0.0);
    EXPECT_EQ(frei.m_PathPointX, 100);
    EXPECT_EQ(frei.m_PathPointY, 0);
}

}  // namespace
