// Taking a band's gradient records into border records, and the band's
// entry points that travel along and between its contours.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GradientFixture.h"
#include "plenmora/gradient/VerlaufsBandRecord.h"
#include "plenmora/scanrows/HashList.h"

using namespace gradient_fixtures;

namespace {

// A parameter with S secondary contours and H holes in its lists.
struct Listen {
    // The tests on this struct look at contour numbers only, so each contour is the same 10 by 10
    // square and just the two counts differ.
    Listen(int nebenkonturen, int loecher) {
        for (int i = 0; i < nebenkonturen; ++i) {
            neben.AddTail(Rechteck(0, 0, 10, 10));
        }
        for (int i = 0; i < loecher; ++i) {
            loecher_.AddTail(Rechteck(0, 0, 10, 10));
        }
        // The parameter gets the addresses of the two lists. They are declared before it and so
        // are destroyed after it, which keeps both pointers valid for its whole life.
        parameter.m_pNebenKonturen = &neben;
        parameter.m_pLoecher = &loecher_;
    }
    ~Listen() {
        neben.DeleteAll();
        loecher_.DeleteAll();
    }
    CSFloatVectArrayList neben;
    CSFloatVectArrayList loecher_;
    COutlineParameter parameter;
};

// Builds a source record whose fields carry distinct values, so a field copied to the wrong place
// shows up in the checks. Each kind in stueckArten makes one piece, and all pieces share
// stueckKontur as their first contour. The record is on the heap; the tests that keep it in a
// local list free it through DeleteVerlaufsRandList.
VerlaufsRandRecord* NeuerRecord(int32_t kontur, std::initializer_list<int32_t> stueckArten,
                                int32_t stueckKontur = 0) {
    auto* record = new VerlaufsRandRecord;
    record->m_KonturNr = kontur;
    record->m_GanzeKontur = 1;
    record->m_Richtung = -1;
    record->m_SpanStart = CSplinePos(1.5, 2);
    record->m_SpanEnde = CSplinePos(7.0, 3);
    Linie(record->m_Randlinie1, {CFloatVect(0, 0), CFloatVect(5, 5)});
    // Three points against the two of the first border line, so a mix-up of the two lines changes
    // the size.
    Linie(record->m_Randlinie2, {CFloatVect(1, 0), CFloatVect(6, 5), CFloatVect(9, 9)});
    record->m_Wert = 42;
    record->m_Aktiv = 1;
    for (const int32_t art : stueckArten) {
        auto* stueck = new VerlaufsRandStueckRecord;
        stueck->m_Art = art;
        stueck->m_Kontur1 = stueckKontur;
        stueck->m_Kontur2 = -1;
        Linie(stueck->m_Linie3, {CFloatVect(2, 2), CFloatVect(3, 3)});
        // One end of each pair is set, with its own distance and segment, so that pairs or ends
        // taken in the wrong order can be told apart.
        stueck->m_Paar1[0] = CSplinePos(1.0, 0);
        stueck->m_Paar2[1] = CSplinePos(2.0, 1);
        stueck->m_Paar3[0] = CSplinePos(3.0, 2);
        stueck->m_Wert1 = 0x21;
        stueck->m_Wert2 = 0x12;
        stueck->m_Richtung = -1;
        record->m_Stuecke.AddTail(stueck);
    }
    return record;
}

}  // namespace

TEST(MapKonturNr, SecondaryContoursFollowTheHoles) {
    Listen listen(2, 3);  // S = 2, H = 3
    struct Fall {
        int32_t caller;
        int32_t expected;
        bool error;
    };
    // The caller counts outer contour 0, then the S secondaries, then the H holes; the result has
    // the holes first. With S = 2 and H = 3, secondary 1 becomes 1 + 3 = 4 and caller number 3,
    // the first hole, becomes 3 - 2 = 1. The last valid number is S + H = 5, so 6 is an error and
    // comes back unchanged, as does -2. The value -1 stands for no contour and passes without an
    // error.
    for (const Fall& fall : {Fall{-1, -1, false}, Fall{0, 0, false}, Fall{1, 4, false},
                             Fall{2, 5, false}, Fall{3, 1, false}, Fall{5, 3, false},
                             Fall{6, 6, true}, Fall{-2, -2, true}}) {
        // Starts at false for every row, so an error seen below comes from this call and not from
        // an earlier row.
        bool error = false;
        EXPECT_EQ(listen.parameter.MapKonturNr(fall.caller, error), fall.expected) << fall.caller;
        EXPECT_EQ(error, fall.error) << fall.caller;
    }
}

TEST(LoadVerlaufsRaender, CopiesTheRecordsWithMappedContoursAndPairs) {
    Listen listen(1, 2);
    CVerlaufsRandListe records;
    // With S = 1 and H = 2 the record's number gives 1 + 2 and the pieces' number gives 3 - 1.
    // Kind 7 sits between two known kinds to show that an unknown one is replaced in place,
    // without losing the piece or its position in the list.
    records.AddTail(NeuerRecord(1, {1, 7, 2}, 3));  // secondary 1 -> 3; hole 3 -> 2
    listen.parameter.LoadVerlaufsRaender(records);
    ASSERT_EQ(listen.parameter.m_VerlaufsRaender.GetCount(), 1);
    POSITION pos = listen.parameter.m_VerlaufsRaender.GetHeadPosition();
    const CVerlaufsRand* rand = listen.parameter.GetNextVerlaufsRand(pos);
    ASSERT_NE(rand, nullptr);
    EXPECT_EQ(rand->m_nKonturNr, 3);
    EXPECT_EQ(rand->m_bGanzeKontur, 1);
    EXPECT_EQ(rand->m_nRichtung, -1);
    EXPECT_EQ(rand->m_nArbeitswert, 0);
    EXPECT_EQ(rand->m_nWert, 42);
    EXPECT_EQ(rand->m_bAktiv, 1);
    // The record has one span, and all four pairs start from it. They must be separate copies,
    // because the preparation can later move m_Spanne and m_ReiseSpanne to the places where pieces
    // cross the rails.
    for (const CSplinePos* paar :
         {rand->m_ErsteSpanne, rand->m_Spanne, rand->m_SuchSpanne, rand->m_ReiseSpanne}) {
        EXPECT_TRUE(paar[0].IsEqual(CSplinePos(1.5, 2)));
        EXPECT_TRUE(paar[1].IsEqual(CSplinePos(7.0, 3)));
    }
    EXPECT_EQ(rand->m_Linie2.GetSize(), 3);
    EXPECT_EQ(rand->m_bReiseSpanne, 0);

    ASSERT_EQ(rand->m_Stuecke.GetCount(), 3);
    std::vector<int32_t> arten;
    for (POSITION s = rand->m_Stuecke.GetHeadPosition(); s != nullptr;) {
        const CVerlaufsRandStueck* stueck = rand->m_Stuecke.GetNext(s);
        arten.push_back(stueck->m_nArt);
        EXPECT_EQ(stueck->m_nKontur1, 2);
        EXPECT_EQ(stueck->m_nKontur2, -1);
        EXPECT_EQ(stueck->m_Linie[2].GetSize(), 2);
        // The three source pairs land on the odd numbers: m_Paar1 on 1, m_Paar2 on 3 and m_Paar3
        // on 5. The even pair 2 is filled by the preparation and still has segment -1 here.
        EXPECT_TRUE(stueck->Paar(1)[0].IsEqual(CSplinePos(1.0, 0)));
        EXPECT_TRUE(stueck->Paar(3)[1].IsEqual(CSplinePos(2.0, 1)));
        EXPECT_TRUE(stueck->Paar(5)[0].IsEqual(CSplinePos(3.0, 2)));
        EXPECT_EQ(stueck->Paar(2)[0].segment, -1);  // working pairs start cleared
        EXPECT_EQ(stueck->m_nWert1, 0x21);
        EXPECT_EQ(stueck->m_nWert2, 0x12);
        EXPECT_EQ(stueck->m_nRichtung, -1);
    }
    EXPECT_EQ(arten, (std::vector<int32_t>{1, 0, 2}));  // kind 7 became 0
    // Loading made records of its own type, so the source list still belongs to the test and is
    // freed here.
    DeleteVerlaufsRandList(records);
}

TEST(LoadVerlaufsRaender, OneUnmappableNumberDropsEveryRecord) {
    Listen listen(1, 1);
    // A sound load comes first, so that the first round of the loop also shows that a refused load
    // clears what an earlier one left behind.
    CVerlaufsRandListe gut;
    gut.AddTail(NeuerRecord(0, {0}));
    listen.parameter.LoadVerlaufsRaender(gut);
    ASSERT_EQ(listen.parameter.m_VerlaufsRaender.GetCount(), 1);

    for (const bool imStueck : {false, true}) {
        CVerlaufsRandListe records;
        records.AddTail(NeuerRecord(0, {0}));
        // With one secondary and one hole the valid numbers end at 2, so 9 cannot be mapped. It
        // sits either in the record itself or only in its pieces, and the sound record added
        // before it must go as well.
        records.AddTail(imStueck ? NeuerRecord(1, {0, 1}, 9) : NeuerRecord(9, {0}));
        listen.parameter.LoadVerlaufsRaender(records);
        EXPECT_TRUE(listen.parameter.m_VerlaufsRaender.IsEmpty()) << imStueck;
        DeleteVerlaufsRandList(records);
    }
    DeleteVerlaufsRandList(gut);
}

TEST(LoadVerlaufsRaender, TheLoaderHandsOverTheRecordsOfTheStruct) {
    GeladenesBand band([](Outlinestruct& record) {
        // This band has one hole and no secondary contour, so number 1 maps to itself and names
        // the hole.
        record.m_VerlaufsRaender.AddTail(NeuerRecord(1, {0}, 0));
    });
    band.parameter.LoadOutline(band.record);
    ASSERT_EQ(band.Anzahl(), 1);
    EXPECT_EQ(band.Rand(0)->m_nKonturNr, kLoch);
}

// The contour runs of a band, on the band's contours.
TEST(FahreVerlaufsKontur, ARunOnAReversedContourIsMirroredAndRunsTheOtherWay) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    const CCurveElement* reversed = nullptr;
    for (POSITION pos = band.parameter.m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = band.parameter.m_Kurven.GetNext(pos);
        if (curve->IsUmgekehrt()) {
            reversed = curve;
        }
    }
    ASSERT_NE(reversed, nullptr) << "one contour of the band runs against the caller's order";
    const CSpline& rail = *reversed->m_pFirstRail;
    const int last = rail.GetSegmentCount() - 1;
    const CSplinePos from(5.0, 0);
    const CSplinePos to(20.0, 1);
    // Mirroring counts segments from the other end and measures the distance back from the
    // segment's far end. Thus 5 into segment 0 becomes 5 before the end of the last segment, and
    // 20 into segment 1 becomes 20 before the end of the one before it.
    const CSplinePos mirroredFrom(rail.GetSegmentLength(last) - 5.0, last);
    const CSplinePos mirroredTo(rail.GetSegmentLength(last - 1) - 20.0, last - 1);
    EXPECT_TRUE(COutlineParameter::InKurvenSinn(*reversed, from).IsEqual(mirroredFrom));

    const CFloatVect none;
    ASSERT_TRUE(band.parameter.FahreVerlaufsKontur(reversed->m_nNr, from, to, 1, none, 0, none, 0));
    const CSFloatVectArray stiche = band.parameter.m_Stiche;

    // The expected run is made on a second, freshly loaded band, because the first already holds
    // the stitches of its own run and would start from another place.
    GeladenesBand direkt;
    ASSERT_TRUE(direkt.Lade());
    const CCurveElement& same = direkt.Kurve(reversed->m_nNr);
    // The positions are mirrored on the first rail and then mapped to the second, where the run is
    // made. The ends keep their roles, so direction 1 has to become -1 to cover the same stretch.
    direkt.parameter.AddKonturLaufMitAbstand(same.m_pSecondRail, same.MapToSecondRail(mirroredFrom),
                                             same.MapToSecondRail(mirroredTo), -1, false, none,
                                             false, none);
    // Without this check two empty results would compare as equal.
    ASSERT_GT(stiche.GetSize(), 1);
    ASSERT_EQ(stiche.GetSize(), direkt.parameter.m_Stiche.GetSize());
    for (int i = 0; i < stiche.GetSize(); ++i) {
        EXPECT_EQ(CFloatVect(stiche.GetAt(i)), CFloatVect(direkt.parameter.m_Stiche.GetAt(i)))
            << i;
    }
}

TEST(FahreVerlaufsKontur, AMissingContourOrAPositionOffItMakesNoRun) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    const int before = band.parameter.m_Stiche.GetSize();
    const CFloatVect none;
    // Three refusals: a contour number the band does not have, a segment number past the end of an
    // existing contour, and a valid start whose target contour does not exist. The stitch count
    // must stay the same after all of them.
    EXPECT_FALSE(band.parameter.FahreVerlaufsKontur(7, CSplinePos(0, 0), CSplinePos(1, 1), 1,
                                                    none, 0, none, 0));
    EXPECT_FALSE(band.parameter.FahreVerlaufsKontur(kAussen, CSplinePos(0, 0),
                                                    CSplinePos(1, 99), 1, none, 0, none, 0));
    EXPECT_FALSE(band.parameter.FahreZwischenVerlaufsKonturen(kAussen, CSplinePos(0, 0), 7,
                                                              CSplinePos(0, 0), 0, 0));
    EXPECT_EQ(band.parameter.m_Stiche.GetSize(), before);
}

TEST(FahreZwischenVerlaufsKonturen, TravelsFromTheOuterContourToTheHole) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    const int before = band.parameter.m_Stiche.GetSize();
    EXPECT_TRUE(band.parameter.FahreZwischenVerlaufsKonturen(kAussen, CSplinePos(10.0, 0), kLoch,
                                                             CSplinePos(10.0, 0), 0, 0));
    EXPECT_GT(band.parameter.m_Stiche.GetSize(), before);
}

TEST(FuelleFlaechen, ABandRecordMakesOnlyTheBandsContourRun) {
    for (const int32_t kontur : {kAussen, 7}) {
        GeladenesBand band;
        ASSERT_TRUE(band.Lade());
        CHashList rows;
        // The order matters: CalcZeilen fills the rows, the two crossing steps then work on them,
        // and FuelleFlaechen takes the same list last.
        ASSERT_EQ(band.parameter.CalcZeilen(rows, &band.parameter.m_Kurven), 1);
        band.parameter.SetzeStartKreuzung(rows);
        band.parameter.SetzeEintrittsKreuzung(band.parameter.m_EndPunkt, rows);
        // Counted after the preparing steps, so that only stitches made by FuelleFlaechen itself
        // are checked below.
        const int before = band.parameter.m_Stiche.GetSize();
        const VerlaufsBandRecord record(kontur, CSplinePos(0.0, 0), CSplinePos(100.0, 0), 1,
                                        CFloatVect(), 0, CFloatVect(), 0);
        const int32_t result = band.parameter.FuelleFlaechen(rows, nullptr, nullptr, &record);
        EXPECT_EQ(result, kontur == kAussen ? 1 : 0) << kontur;
        if (kontur == kAussen) {
            const CSpline& rail = *band.Kurve(kAussen).m_pSecondRail;
            ASSERT_GT(band.parameter.m_Stiche.GetSize(), before);
            // Every new stitch has to lie on the outer contour's second rail; a stitch from a fill
            // row inside the band would be farther away than 0.5.
            for (int i = before; i < band.parameter.m_Stiche.GetSize(); ++i) {
                EXPECT_LT(rail.GetNearestPos(band.parameter.m_Stiche.GetAt(i), nullptr, nullptr),
                          0.5)
                    << i;
            }
        } else {
            EXPECT_EQ(band.parameter.m_Stiche.GetSize(), before);
        }
        rows.DeleteAll();
    }
}

// The caller gives a record's span, direction and contour pieces in its own
// point order, as it gives a travel's ends. On a contour the band runs the
// other way the preparation reads them in the curve's sense, as the travel
// reads its ends: the same stretch, mirrored per segment, and read from its
// other end so that it still runs from XS to XE along the curve, as its
// sides and routes take it; once only, and records on other contours keep
// theirs.
TEST(BereiteVerlaufsRaenderVor, ARecordOnAReversedContourIsReadInTheCurvesSenseOnce) {
    const auto lade = [](int32_t nr) {
        auto band = std::make_unique<GeladenesBand>([](Outlinestruct&) {});
        auto* record = new VerlaufsRandRecord;
        record->m_KonturNr = nr;
        record->m_Richtung = 1;
        record->m_SpanStart = CSplinePos(5.0, 0);
        record->m_SpanEnde = CSplinePos(20.0, 1);
        record->m_Aktiv = 1;
        auto* stueck = new VerlaufsRandStueckRecord;
        stueck->m_Art = CVerlaufsRandStueck::EntlangKontur;
        stueck->m_Kontur1 = nr;
        stueck->m_Kontur2 = nr;
        // The piece has to start and end where the span does, since the preparation drops a record
        // whose first or last piece is clearly off its span.
        stueck->m_Paar1[0] = record->m_SpanStart;
        stueck->m_Paar1[1] = record->m_SpanEnde;
        stueck->m_Richtung = 1;
        record->m_Stuecke.AddTail(stueck);
        // The record must be in the struct before Lade runs, because loading is what copies it
        // into the parameter.
        band->record.m_VerlaufsRaender.AddTail(record);
        EXPECT_TRUE(band->Lade());
        // With 0 here the preparation would take this for a plain fill and leave the record
        // untouched.
        band->parameter.m_StartAmStartpunkt = 1;
        return band;
    };
    // One of the two contours is reversed and the other is not, so the loop covers both the
    // mirrored and the unchanged reading.
    for (const int32_t nr : {kAussen, kLoch}) {
        auto band = lade(nr);
        ASSERT_EQ(band->Anzahl(), 1);
        const CCurveElement& curve = band->Kurve(nr);
        CHashList rows(10);
        band->parameter.BereiteVerlaufsRaenderVor(rows);
        // The second call is the point of the test: mirroring is its own inverse, so a record
        // mirrored again would be back at the caller's positions and fail the checks below.
        band->parameter.BereiteVerlaufsRaenderVor(rows);
        ASSERT_EQ(band->Anzahl(), 1) << nr;
        const CVerlaufsRand& rand = *band->Rand(0);
        const CVerlaufsRandStueck& piece = *rand.m_Stuecke.GetHead();
        const CSplinePos start = COutlineParameter::InKurvenSinn(curve, CSplinePos(5.0, 0));
        const CSplinePos ende = COutlineParameter::InKurvenSinn(curve, CSplinePos(20.0, 1));
        // On a reversed curve the start in segment 0 moves to the last segment and the end in
        // segment 1 to the one before it. The mirrored end now comes first along the curve, so the
        // two swap roles.
        const CSplinePos von = curve.IsUmgekehrt() ? ende : start;
        const CSplinePos bis = curve.IsUmgekehrt() ? start : ende;
        EXPECT_TRUE(rand.m_Spanne[0].IsEqual(von)) << nr;
        EXPECT_TRUE(rand.m_Spanne[1].IsEqual(bis)) << nr;
        EXPECT_TRUE(rand.m_ReiseSpanne[0].IsEqual(von)) << nr;
        // Mirroring alone would turn the direction round, but swapping the ends turns it back, so
        // it stays 1. FahreVerlaufsKontur keeps its ends in place and flips the direction instead.
        EXPECT_EQ(rand.m_nRichtung, 1) << nr;
        EXPECT_TRUE(piece.m_ReisePaar[0].IsEqual(von)) << nr;
        EXPECT_TRUE(piece.m_ReisePaar[1].IsEqual(bis)) << nr;
        EXPECT_EQ(piece.m_nRichtung, 1) << nr;
    }
    // One of the band's two contours runs against the caller's order.
    EXPECT_NE(lade(kAussen)->Kurve(kAussen).IsUmgekehrt(), lade(kLoch)->Kurve(kLoch).IsUmgekehrt());
}
