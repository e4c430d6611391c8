/*
 * Checks how a satin is cut into pieces and sub-blocks, how these are linked and numbered, and how
 * the rows and travel stitches inside them are laid. Low-level tests build pieces by hand with
 * OwnedPiece and add sub-blocks with AddBlock, while the others send a whole record through
 * Berechnen or SegmentBerechnen. Sub-blocks depend on an order: pivots and row counts must be
 * present before SubBlockZeilen can lay rows. Curve lists here hold pointers to pieces on the
 * test's stack, and these are taken out again before the pieces end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plenmora/curves/CurveList.h"
#include "plenmora/exports/SegmentExport.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SatinFixtures.h"
#include "plenmora/satin/SubBlock.h"

using namespace satin_test;

namespace {

// A piece that owns copies of the rails, for the sub-block steps that insert
// points.
struct OwnedPiece {
    // MakePiece stores the addresses of these four arrays in the piece, so the object has to stay
    // where it was built. All four must keep the same length, because one index addresses a cross
    // line in each of them.
    CSFloatVectArray a;
    CSFloatVectArray b;
    CShortArray density;
    CShortArray shortening;
    CCurveElement piece;

    explicit OwnedPiece(const std::vector<Paar>& pairs) {
        for (const Paar& p : pairs) {
            a.Add(p.a);
            b.Add(p.b);
            // Setting the element at the current size appends it.
            density.SetAtGrow(density.GetSize(), 400);
            shortening.SetAtGrow(shortening.GetSize(), 0);
        }
        // This has to follow the loop, since the piece takes its last index from the array size
        // and builds its rails at once.
        MakePiece(piece, a, b, density, shortening);
    }
    ~OwnedPiece() { ReleasePiece(piece); }
};

CSubBlockElement* AddBlock(CSubBlockList& list, CCurveElement& piece, int first, int last) {
    auto* s = new CSubBlockElement;
    // The id is the count before the block is added, so blocks are numbered from 0 in list order.
    s->m_nId = int16_t(list.GetCount());
    s->m_nKurvenNr = int16_t(piece.m_nNr);
    s->m_pKurve = &piece;
    s->m_nErstesSegment = int16_t(first);
    // The last segment is inclusive. Segment i runs from rail point i to i + 1, so a band with
    // three cross lines has the segments 0 and 1.
    s->m_nLetztesSegment = int16_t(last);
    list.AddTail(s);
    return s;
}

std::vector<Paar> Concat(std::vector<Paar> a, const std::vector<Paar>& b) {
    // The first vector comes in by value, so the caller's own band stays unchanged and can still
    // serve as an outline.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(SatinPiece, SidesFollowTheOrientationByte) {
    CCurveElement piece;
    for (uint8_t byte : {uint8_t(0), uint8_t(1)}) {
        // Sides 1 and 3 are the rails, sides 0 and 2 the ends. With byte 0 the second rail is side
        // 3, with byte 1 it is side 1. An end is neither rail and gets index 0.
        piece.m_bStartCorner = byte;
        EXPECT_EQ(piece.IsRailZweite(1), byte != 0);
        EXPECT_EQ(piece.IsRailZweite(3), byte == 0);
        EXPECT_FALSE(piece.IsRailZweite(0));
        EXPECT_FALSE(piece.IsRailZweite(2));
        EXPECT_EQ(piece.GetStartSeite(0), byte != 0 ? 3 : 1);
        // GetStartSeite and GetSeitenIndex undo each other for the rails: with byte 1, index 0
        // gives side 3 and side 3 gives index 0. An index out of range, such as 7, falls back to
        // side 1.
        EXPECT_EQ(piece.GetStartSeite(1), byte != 0 ? 1 : 3);
        EXPECT_EQ(piece.GetStartSeite(7), 1);
        EXPECT_EQ(piece.GetSeitenIndex(1), byte);
        EXPECT_EQ(piece.GetSeitenIndex(3), 1 - byte);
        EXPECT_EQ(piece.GetSeitenIndex(0), 0);
    }
}

TEST(SatinSubBlocks, RowsAreNumberedOverThePiece) {
    OwnedPiece p(Band(10, 40, 20, 10));
    CCurveList curves;
    CSubBlockList list;
    // The band has four segments, two for each block. The first block's counts of 2 + 3 give rows
    // 1 to 5, and the second goes on with 4 + 1 as rows 6 to 10.
    CSubBlockElement* s1 = AddBlock(list, p.piece, 0, 1);
    CSubBlockElement* s2 = AddBlock(list, p.piece, 2, 3);
    for (float v : {2.0f, 3.0f}) {
        s1->m_ZeilenZahlen.SetAtGrow(s1->m_ZeilenZahlen.GetSize(), v);
    }
    for (float v : {4.0f, 1.0f}) {
        s2->m_ZeilenZahlen.SetAtGrow(s2->m_ZeilenZahlen.GetSize(), v);
    }
    curves.AddTail(&p.piece);
    CSegmentParameter parameter;
    EXPECT_EQ(list.NumberRows(parameter, curves), 0);
    // The piece belongs to the test, so its pointer leaves the list while both still exist.
    curves.RemoveAll();
    EXPECT_EQ(s1->m_nErsteZeile, 1);
    EXPECT_EQ(s1->m_nLetzteZeile, 5);
    EXPECT_EQ(s2->m_nErsteZeile, 6);
    EXPECT_EQ(s2->m_nLetzteZeile, 10);
}

TEST(SatinSubBlocks, MoreThanAThousandSegmentsAreNotNumbered) {
    OwnedPiece p(Band(10, 10, 20, 10));
    // Only the last index is raised, while the rails keep their two points. The limit therefore
    // goes by this index: 1001 is refused with -1, and 1000 is still numbered.
    p.piece.m_nLastSource = 1001;
    CCurveList curves;
    CSubBlockList list;
    AddBlock(list, p.piece, 0, 1000);
    curves.AddTail(&p.piece);
    CSegmentParameter parameter;
    EXPECT_EQ(list.NumberRows(parameter, curves), -1);
    p.piece.m_nLastSource = 1000;
    EXPECT_EQ(list.NumberRows(parameter, curves), 0);
    curves.RemoveAll();
}

TEST(SatinSubBlocks, SplitAtARailPosition) {
    struct Case {
        const char* name;
        int segment;
        double t;
        bool split;
        int newFirst;
        int points;  // rail points afterwards
    };
    const Case cases[] = {
        {"middle of a segment inserts a point pair", 1, 4.0, true, 2, 5},
        {"near the segment start splits at its node", 1, 1.0, true, 1, 4},
        {"near the segment end splits at the next node", 1, 9.0, true, 2, 4},
        {"near the piece start: no split", 0, 1.5, false, 0, 4},
        {"near the piece end: no split", 2, 8.5, false, 0, 4},
    };
    for (const Case& c : cases) {
        // The band has three segments of length 10, and t is the distance into the given segment.
        // A position 1.0 or 1.5 from a node does not get a cross line of its own.
        OwnedPiece p(Band(10, 30, 20, 10));
        CSubBlockList list;
        CSubBlockElement* D = AddBlock(list, p.piece, 0, 2);
        CSubBlockElement* R = list.FindeSubBlockAnPos(p.piece, 0, c.t, c.segment);
        EXPECT_EQ(R != nullptr, c.split) << c.name;
        // Both rails and the value arrays must grow together, or later indices would pair the
        // wrong points and densities.
        EXPECT_EQ(p.a.GetSize(), c.points) << c.name;
        EXPECT_EQ(p.b.GetSize(), c.points) << c.name;
        EXPECT_EQ(p.density.GetSize(), c.points) << c.name;
        if (R == nullptr) {
            // Without a split there is no back part to look at.
            continue;
        }
        EXPECT_EQ(R->m_nErstesSegment, c.newFirst) << c.name;
        // The old block keeps the front part and the new one takes the rest. In the first case the
        // inserted point becomes number 2, so the blocks cover segments 0 to 1 and 2 to 3.
        EXPECT_EQ(D->m_nLetztesSegment, c.newFirst - 1) << c.name;
        EXPECT_EQ(R->m_nLetztesSegment, p.piece.m_nLastSource - 1) << c.name;
        // Links are indexed by the block's own side and store the side of the neighbour. Side 0 of
        // the front part meets side 2 of the back part, and both directions must agree.
        EXPECT_EQ(D->m_Links[0].m_pNachbar, R) << c.name;
        EXPECT_EQ(D->m_Links[0].m_nSeite, 2) << c.name;
        EXPECT_EQ(R->m_Links[2].m_pNachbar, D) << c.name;
        EXPECT_EQ(R->m_Links[2].m_nSeite, 0) << c.name;
    }
}

TEST(SatinSubBlocks, PivotsOfARectangleAreFar) {
    OwnedPiece p(Band(10, 20, 20, 10));
    CCurveList curves;
    curves.AddTail(&p.piece);
    CSubBlockList list;
    CSubBlockElement* s = AddBlock(list, p.piece, 0, 1);
    list.BerechneDrehpunkte(curves);
    curves.RemoveAll();
    // There is one pivot for each segment.
    ASSERT_EQ(s->m_StartDrehpunkte.GetSize(), 2);
    ASSERT_EQ(s->m_EndRadien.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        // The cross lines of a rectangle are parallel, so their pivots lie about a million away.
        // The bound of 1e5 leaves ample room for rounding.
        EXPECT_GT(s->m_StartRadien.GetAt(i), 1e5) << i;
        EXPECT_GT(s->m_EndRadien.GetAt(i), 1e5) << i;
    }
}

TEST(SatinPieces, SplitPointsMakeConsecutivePieces) {
    SegmentStruct record;
    std::vector<Paar> pairs = Band(10, 50, 20, 10);
    pairs[0].a.kind |= 0x0800;
    pairs[1].a.kind |= 0x0800;  // a one-point piece, dropped
    SetRails(record, pairs);
    // The option belongs to the record, so it is set before the record is loaded.
    record.m_SegmentOption = 1;
    // The parameter is used directly here, so that its list of pieces can be inspected after the
    // run.
    CSegmentParameter p;
    p.Load(record);
    CSFloatVectArray out;
    EXPECT_EQ(p.Berechnen(out, 0), 1);
    ASSERT_EQ(p.m_Kurven.GetCount(), 1);
    EXPECT_EQ(p.m_Kurven.GetHead()->m_nNr, 0);
    // Of six cross lines the first is dropped along with its piece. The remaining five are indexed
    // from 0, so the last is 4, and the piece itself also gets number 0.
    EXPECT_EQ(p.m_Kurven.GetHead()->m_nLastSource, 4);
    EXPECT_GT(out.GetSize(), 10);
}

TEST(SatinPieces, PiecesThatDoNotTouchAreNotStitched) {
    SegmentStruct record;
    // The first band ends at x = 110 and this one starts at 300, so the pieces share no point.
    std::vector<Paar> second = Band(300, 100, 20, 10);
    second[0].a.kind |= 0x0800;
    SetRails(record, Concat(Band(10, 100, 20, 10), second));
    record.m_SegmentOption = 1;
    CSFloatVectArray out;
    EXPECT_EQ(SegmentBerechnen(record, out, 0), 0);
    // A failed run shows in three places: the return value 0, the status 1 in the record and an
    // empty output.
    EXPECT_EQ(record.m_Status, 1);
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(SatinPieces, OnePieceThroughThePiecesPathStaysInTheBand) {
    SegmentStruct record;
    const std::vector<Paar> pairs = Band(10, 200, 40, 10);
    SetRails(record, pairs);
    record.m_SegmentOption = 1;
    // The end point is the middle of the last cross line, at x = 210 and half the width of 40.
    record.m_EndPunkt = CFloatVect(210, 20);
    record.m_UnterlegerArt = 0x8;
    ResetPlenmoraState();
    CSFloatVectArray out;
    ASSERT_EQ(SegmentBerechnen(record, out, 0), 1);
    EXPECT_GT(out.GetSize(), 100);
    const std::vector<CFloatVect> outline = Outline(pairs);
    // The first output point is skipped. The others may lie up to 1.5 outside the band.
    for (int i = 1; i < out.GetSize(); ++i) {
        EXPECT_LE(OutsideBy(outline, out.GetAt(i)), 1.5) << i;
    }
}

TEST(SatinPieces, TJunctionOfTwoPieces) {
    // A bar along x and a stem that stands on its second rail.
    std::vector<Paar> stem;
    for (int i = 0; i <= 8; ++i) {
        // The stem starts at y = 40, which is the bar's second rail, and runs up to y = 200.
        const double y = 40 + 20 * i;
        stem.push_back({CSFloatVect(90, y, 0), CSFloatVect(130, y, 0)});
    }
    // The mark on the first stem point makes a new piece begin there once the two bands are joined
    // in one record.
    stem[0].a.kind |= 0x0800;
    const std::vector<Paar> bar = Band(10, 200, 40, 10);
    SegmentStruct record;
    SetRails(record, Concat(bar, stem));
    record.m_SegmentOption = 1;
    record.m_EndPunkt = CFloatVect(110, 200);
    std::vector<CSFloatVect> first;
    for (int run = 0; run < 2; ++run) {
        // Both runs start from a reset state and use the same record, so the output may depend
        // neither on stitches of the first run nor on what it left in the record.
        ResetPlenmoraState();
        CSFloatVectArray out;
        ASSERT_EQ(SegmentBerechnen(record, out, 0), 1) << run;
        EXPECT_EQ(record.m_Status, 0);
        std::vector<CSFloatVect> points;
        for (int i = 0; i < out.GetSize(); ++i) {
            points.push_back(out.GetAt(i));
        }
        if (run == 0) {
            first = points;
            continue;
        }
        // The sizes must match before the points are compared by index.
        ASSERT_EQ(points.size(), first.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_TRUE(points[i] == first[i]) << i;
        }
    }
    // Both pieces are covered: stitches on the bar's far ends and the stem's top.
    const std::vector<CFloatVect> barOutline = Outline(bar);
    std::vector<Paar> stemPairs = stem;
    const std::vector<CFloatVect> stemOutline = Outline(stemPairs);
    bool left = false;
    bool right = false;
    bool top = false;
    for (size_t i = 1; i < first.size(); ++i) {
        const CFloatVect p = first[i];
        // A stitch may lie in either piece, so the smaller of the two distances counts.
        EXPECT_LE(std::min(OutsideBy(barOutline, p), OutsideBy(stemOutline, p)), 1.5) << i;
        left = left || p.x < 20;
        right = right || p.x > 200;
        top = top || p.y > 190;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
    EXPECT_TRUE(top);
}

namespace {

std::vector<Paar> Stem() {
    std::vector<Paar> stem;
    for (int i = 0; i <= 8; ++i) {
        const double y = 40 + 20 * i;
        stem.push_back({CSFloatVect(90, y, 0), CSFloatVect(130, y, 0)});
    }
    return stem;
}

}  // namespace

TEST(SatinSubBlocks, TJunctionSplitsTheBarAndLinksTheStem) {
    OwnedPiece bar(Band(10, 200, 40, 10));
    OwnedPiece stem(Stem());
    // MakePiece gives every piece the number 0. The stem needs its own number, since blocks are
    // looked up by piece number and links name it.
    stem.piece.m_nNr = 1;
    stem.piece.m_bStartCorner = 1;
    stem.piece.m_nValueAfterRails = 1;
    CSegmentParameter p;
    p.m_EndPunkt = CFloatVect(110, 200);
    p.m_Kurven.AddTail(&bar.piece);
    p.m_Kurven.AddTail(&stem.piece);
    CSubBlockList list;
    EXPECT_EQ(p.BildeSubBlocks(list), 0);
    // The pieces belong to the test and are taken out of the parameter before it ends.
    p.m_Kurven.RemoveAll();
    ASSERT_EQ(list.GetCount(), 4) << "the bar in three, the stem in one";
    CSubBlockElement* stemBlock = list.GetSubBlock(1, 0);
    ASSERT_NE(stemBlock, nullptr);
    // Side 2 is the start of the stem, the end that stands on the bar.
    const CSubBlockLink& link = stemBlock->m_Links[2];
    ASSERT_NE(link.m_pNachbar, nullptr);
    EXPECT_EQ(link.m_pNachbar->m_nKurvenNr, 0);
    EXPECT_EQ(link.m_nSeite, 3) << "the bar's second rail is its side 3";
    EXPECT_EQ(link.m_pNachbar->m_Links[3].m_pNachbar, stemBlock);
    EXPECT_EQ(link.m_pNachbar->m_Links[3].m_nSeite, 2);
    // The middle part of the bar lies under the stem.
    const double x0 = bar.a.GetAt(link.m_pNachbar->m_nErstesSegment).x;
    // The last segment is inclusive, so the block ends one rail point further on. With nodes every
    // 10 from x = 10, the stem's edges fall on the nodes 8 and 12 of the bar.
    const double x1 = bar.a.GetAt(link.m_pNachbar->m_nLetztesSegment + 1).x;
    EXPECT_NEAR(x0, 90, 0.5);
    EXPECT_NEAR(x1, 130, 0.5);
    EXPECT_EQ(list.m_pAktuell, stemBlock) << "the end point lies on the stem";
}

TEST(SatinPieces, EveryPieceGetsItsUnderlayOnce) {
    std::vector<Paar> stem = Stem();
    stem[0].a.kind |= 0x0800;
    SegmentStruct record;
    SetRails(record, Concat(Band(10, 200, 40, 10), stem));
    record.m_SegmentOption = 1;
    record.m_EndPunkt = CFloatVect(110, 200);
    record.m_UnterlegerArt = 0x8;
    CSegmentParameter p;
    p.Load(record);
    ResetPlenmoraState();
    CSFloatVectArray out;
    ASSERT_EQ(p.Berechnen(out, 0), 1);
    ASSERT_EQ(p.m_Kurven.GetCount(), 2);
    for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr;) {
        // The mark is one bit among others in the kind, so it is masked out and not compared as a
        // whole.
        EXPECT_NE(p.m_Kurven.GetNext(pos)->m_nKind & CCurveElement::KindPreparedMark, 0);
    }
}

TEST(SatinTravel, IntoASubBlockOnTheInsetRail) {
    struct Case {
        const char* name;
        double width;
        bool second;
        bool clamp;
        CFloatVect target;
    };
    // Segment 1 runs from x = 20 to 30. Clamped, the target is 20 + 8 = 28, otherwise 30 - 8 = 22.
    // Across the band the distance is 8 when there is room. At width 10 it becomes 10 / 2 - 0.1 =
    // 4.9, and seen from the second rail 10 - 4.9 = 5.1.
    const Case cases[] = {
        {"wide: the run distance inside, clamped", 40, false, true, CFloatVect(28, 8)},
        {"wide: from the node's far end", 40, false, false, CFloatVect(22, 8)},
        {"narrow: 0.1 below the middle", 10, false, true, CFloatVect(28, 4.9)},
        {"narrow, second rail", 10, true, true, CFloatVect(28, 5.1)},
    };
    for (const Case& c : cases) {
        OwnedPiece piece(Band(10, 30, c.width, 10));
        CSegmentParameter p;
        p.m_RunAbst = 8;
        p.SetMinStichlaenge(0);
        p.FahreInSubBlock(CFloatVect(12, 3), true, piece.piece, c.second, 1, c.clamp);
        // Only the last stitch is compared, as the path to it may take several.
        const CSFloatVect last = p.GetLastStich();
        EXPECT_NEAR(last.x, c.target.x, 1e-3) << c.name;
        EXPECT_NEAR(last.y, c.target.y, 1e-3) << c.name;
    }
}

TEST(SatinSubBlockRows, NumberedUpForwardAndDownBackward) {
    int results[2] = {0, 0};
    for (int backward = 0; backward < 2; ++backward) {
        OwnedPiece piece(Band(10, 20, 30, 10));
        CCurveList curves;
        curves.AddTail(&piece.piece);
        CSubBlockList list;
        CSubBlockElement* S = AddBlock(list, piece.piece, 0, 1);
        // Pivots and row counts are both filled in before the rows are laid. SubBlockZeilen
        // refuses to work if either is too short.
        list.BerechneDrehpunkte(curves);
        curves.RemoveAll();
        S->ComputeSegmentRowCounts();
        S->m_nErsteZeile = 1;
        S->m_nLetzteZeile = 11;
        S->m_nRichtung = int16_t(backward != 0 ? -1 : 1);
        CSegmentParameter p;
        ResetPlenmoraState();
        results[backward] = p.SubBlockZeilen(piece.piece, *S);
        // This flag marks the sub-block as done and must be set in both directions.
        EXPECT_TRUE(S->IsFlagBit3()) << backward;
        EXPECT_GT(p.GetStichAnzahl(), 5) << backward;
    }
    // Forward: 1 + rows - 1; backward: 11 - rows - 1.
    EXPECT_GT(results[0], 5);
    // The number of rows cancels out: rows + (10 - rows) = 10. The check thus holds for any count,
    // as long as both directions lay the same number.
    EXPECT_EQ(results[0] + results[1], 10);
}

TEST(SatinSubBlockRows, ShortArraysLeaveTheSubBlockUndone) {
    struct Case {
        const char* name;
        bool dropRowCounts;
        bool dropPivots;
    };
    for (const Case& c : {Case{"row counts", true, false}, Case{"pivots", false, true}}) {
        OwnedPiece piece(Band(10, 20, 30, 10));
        CCurveList curves;
        curves.AddTail(&piece.piece);
        CSubBlockList list;
        CSubBlockElement* S = AddBlock(list, piece.piece, 0, 1);
        list.BerechneDrehpunkte(curves);
        curves.RemoveAll();
        S->ComputeSegmentRowCounts();
        if (c.dropRowCounts) {
            // The block has two segments, so one entry is too few.
            S->m_ZeilenZahlen.SetSize(1);
        }
        if (c.dropPivots) {
            S->m_EndSummen.SetSize(1);
        }
        CSegmentParameter p;
        EXPECT_EQ(p.SubBlockZeilen(piece.piece, *S), 0) << c.name;
        EXPECT_FALSE(S->IsFlagBit3()) << c.name;
        // A count of 0 shows that the arrays are checked before the first stitch is placed, so a
        // refused block leaves nothing half done.
        EXPECT_EQ(p.GetStichAnzahl(), 0) << c.name;
    }
}
