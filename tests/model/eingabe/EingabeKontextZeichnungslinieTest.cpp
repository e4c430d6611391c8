// A drawing line taken over into the element's current line.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "EingabeUmgebung.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/Profile.h"

namespace {

constexpr WORD kGerade = kArtGerade;
// The closed flag belongs to the points, not to the line: the closing test below sets it on all
// five of them.
constexpr WORD kZu = kArtGerade | kArtGeschlossen;

// The usual course of a test: click an element into m_kontext, fill m_linie with Zeichnung, hand
// it to UebernehmeZeichnungslinie and read the element back with Kontur. A result of 1 means the
// line was taken over, 0 that nothing happened.
class EingabeZeichnungslinieTest : public EingabeUmgebung {
protected:
    void SetUp() override {
        EingabeUmgebung::SetUp();
        m_kontext.m_nStichModus = 0;
        // A running line's first click is its first point.
        WriteProfileInt("Einstellungen", "KurvenAnfangFreiStepplinie", 0);
    }
    // A running line through the points.
    void Linie(std::initializer_list<CFloatVect> punkte) {
        // Set before the first click, because the clicks create the element under the input kind
        // in force.
        m_kontext.m_nEingabeArt = kEingabeLinie;
        for (const CFloatVect& p : punkte) {
            Klick(p);
        }
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on with
        // the wrong element.
        ASSERT_EQ(CDataObject::GetTyp(m_kontext.GetCurrentObject()), kObjektRunning);
    }
    void Zeichnung(std::initializer_list<CSFloatVect> punkte) {
        for (const CSFloatVect& p : punkte) {
            // Points are added to those already there, so a second call lengthens the line instead
            // of replacing it.
            m_linie.GetPoints().Add(p);
        }
    }
    // The element's current line in design coordinates, with its kinds.
    std::vector<CSFloatVect> Kontur() {
        // Call this only while the context has a block and a current object. An element without a
        // current line gives an empty vector, which the size checks of the tests then report.
        std::vector<CSFloatVect> punkte;
        CDataObject* o = m_kontext.GetCurrentObject();
        const CSFloatVectArray* kontur = o->GetAktuelleKontur(&m_kontext);
        if (kontur == nullptr) {
            return punkte;
        }
        // Contour points count from the element's start point, and that one from the block's
        // origin. Both are added so that results compare directly with the clicked coordinates.
        const CFloatVect basis = m_kontext.GetBlock()->GetOrigin() + o->GetStartpunkt();
        for (int i = 0; i < kontur->GetSize(); ++i) {
            punkte.emplace_back(basis + kontur->GetAt(i), kontur->GetAt(i).kind);
        }
        return punkte;
    }
    static std::vector<CFloatVect> Lagen(const std::vector<CSFloatVect>& punkte) {
        // Copying into the plain vector type drops the kinds, so a comparison of positions does
        // not fail over a corner flag.
        return std::vector<CFloatVect>(punkte.begin(), punkte.end());
    }
    CHelplineBaustein m_linie;
};

TEST_F(EingabeZeichnungslinieTest, WithoutElementNothingHappens) {
    Zeichnung({CSFloatVect(0, 0, kGerade), CSFloatVect(10, 0, kGerade)});
    // No click has been made yet, so there is neither a block nor an element to append to.
    EXPECT_EQ(m_kontext.UebernehmeZeichnungslinie(&m_linie, FALSE), 0);
    Linie({CFloatVect(0, 0), CFloatVect(30, 0)});
    // The reverse case: the element is there and the drawing line is missing.
    EXPECT_EQ(m_kontext.UebernehmeZeichnungslinie(nullptr, FALSE), 0);
}

TEST_F(EingabeZeichnungslinieTest, ALineEndingAtTheCurrentPointIsAppendedReversed) {
    Linie({CFloatVect(0, 0), CFloatVect(30, 0)});
    Zeichnung({CSFloatVect(100, 0, kGerade), CSFloatVect(60, 0, kGerade),
               CSFloatVect(30, 2, kGerade)});
    // The line's last point (30, 2) lies 2 from the current point (30, 0), its first point (100,
    // 0) lies 70 away, so it is taken from the end. The current point gives way to (30, 2), which
    // leaves four points and not five.
    EXPECT_EQ(m_kontext.UebernehmeZeichnungslinie(&m_linie, FALSE), 1);
    const std::vector<CFloatVect> erwartet{CFloatVect(0, 0), CFloatVect(30, 2), CFloatVect(60, 0),
                                           CFloatVect(100, 0)};
    EXPECT_EQ(Lagen(Kontur()), erwartet);
    EXPECT_EQ(m_view.geaendert, TRUE);
}

TEST_F(EingabeZeichnungslinieTest, AJoinAtAnAngleLeavesACorner) {
    Linie({CFloatVect(0, 0), CFloatVect(30, 0)});
    Zeichnung({CSFloatVect(30, 0, kGerade), CSFloatVect(30, 40, kGerade)});
    // The element arrives along x and the line leaves along y, a turn of 90 degrees. The shared
    // point (30, 0) is kept once, hence three points with the join at index 1.
    ASSERT_EQ(m_kontext.UebernehmeZeichnungslinie(&m_linie, FALSE), 1);
    const std::vector<CSFloatVect> kontur = Kontur();
    ASSERT_EQ(kontur.size(), 3U);
    EXPECT_NE(kontur[1].kind & kArtEcke, 0);
    EXPECT_EQ(kontur[0].kind & kArtEcke, 0);
}

TEST_F(EingabeZeichnungslinieTest, AStraightContinuationLeavesNoCorner) {
    Linie({CFloatVect(0, 0), CFloatVect(30, 0)});
    Zeichnung({CSFloatVect(30, 0, kGerade), CSFloatVect(80, 1, kGerade)});
    // The line rises 1 over a length of 50, about 1.1 degrees, which still counts as straight on.
    ASSERT_EQ(m_kontext.UebernehmeZeichnungslinie(&m_linie, FALSE), 1);
    const std::vector<CSFloatVect> kontur = Kontur();
    ASSERT_EQ(kontur.size(), 3U);
    EXPECT_EQ(kontur[1].kind & kArtEcke, 0);
}

// A line passing close by in the same direction: the current point moves
// onto it and the points after the projection follow.
TEST_F(EingabeZeichnungslinieTest, ALinePassingByIsJoinedAtTheProjection) {
    Linie({CFloatVect(0, 0), CFloatVect(30, 0), CFloatVect(60, 0)});
    Zeichnung({CSFloatVect(0, 10, kGerade), CSFloatVect(70, 10, kGerade),
               CSFloatVect(140, 10, kGerade), CSFloatVect(200, 60, kGerade)});
    // The foot of (60, 0) on the first segment is (60, 10). The current point moves there, (0, 10)
    // lies before the foot and is left out, and the other three points follow. This is the one
    // test that passes TRUE.
    ASSERT_EQ(m_kontext.UebernehmeZeichnungslinie(&m_linie, TRUE), 1);
    const std::vector<CFloatVect> erwartet{CFloatVect(0, 0),    CFloatVect(30, 0),
                                           CFloatVect(60, 10),  CFloatVect(70, 10),
                                           CFloatVect(140, 10), CFloatVect(200, 60)};
    EXPECT_EQ(Lagen(Kontur()), erwartet);
}

// A drawing line of one point has no direction: it is appended, nothing
// turns into a corner, and the element's points stay where they are.
TEST_F(EingabeZeichnungslinieTest, AOnePointDrawingLineHasNoTangent) {
    Linie({CFloatVect(0, 0), CFloatVect(30, 0)});
    Zeichnung({CSFloatVect(100, 100, kGerade)});
    ASSERT_EQ(m_kontext.UebernehmeZeichnungslinie(&m_linie, FALSE), 1);
    const std::vector<CSFloatVect> kontur = Kontur();
    // Here (30, 0) stays as a point of its own, unlike the reversed line above, whose near end
    // replaced it.
    const std::vector<CFloatVect> erwartet{CFloatVect(0, 0), CFloatVect(30, 0),
                                           CFloatVect(100, 100)};
    EXPECT_EQ(Lagen(kontur), erwartet);
    for (const CSFloatVect& p : kontur) {
        EXPECT_EQ(p.kind & kArtEcke, 0);
    }
}

// Coinciding points give no direction to compare with.
TEST_F(EingabeZeichnungslinieTest, AZeroLengthDrawingLineMakesNoCorner) {
    Linie({CFloatVect(0, 0), CFloatVect(30, 0)});
    Zeichnung({CSFloatVect(30, 0, kGerade), CSFloatVect(30, 0, kGerade)});
    ASSERT_EQ(m_kontext.UebernehmeZeichnungslinie(&m_linie, FALSE), 1);
    // Only the corner flags are checked; how many of the coinciding points remain is left open.
    for (const CSFloatVect& p : Kontur()) {
        EXPECT_EQ(p.kind & kArtEcke, 0);
    }
}

TEST_F(EingabeZeichnungslinieTest, AClosedLineClosesAnEmptyComplexFill) {
    m_kontext.m_nEingabeArt = kEingabeGegliedert;
    // One click is enough to create the fill with a start point; its outline has no further points
    // yet.
    Klick(CFloatVect(0, 0));
    auto* fill = dynamic_cast<COutlineObject*>(m_kontext.GetCurrentObject());
    ASSERT_NE(fill, nullptr);
    Zeichnung({CSFloatVect(0, 0, kZu), CSFloatVect(100, 0, kZu), CSFloatVect(100, 100, kZu),
               CSFloatVect(0, 100, kZu), CSFloatVect(0, 10, kZu)});
    ASSERT_EQ(m_kontext.UebernehmeZeichnungslinie(&m_linie, FALSE), 1);
    EXPECT_TRUE(fill->IsKonturClosed(&m_kontext));
    // A lower bound for the four corners of the square, so (0, 10), close to the start, may or may
    // not remain as a point.
    EXPECT_GE(Kontur().size(), 4U);
    EXPECT_EQ(m_kontext.m_bKeinAutoSchliessen, 0);  // restored
}

}  // namespace
