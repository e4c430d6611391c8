// Stitch-data editing of a raw stitch object: navigation with the needle
// replay, the searches, point edits, function toggles, splitting and
// dissolving.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../stichdaten/StichdatenRecords.h"
#include "../ModelUmgebung.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/funktionen/FunktionsNutzung.h"
#include "model/funktionen/NadelStopListe.h"
#include "model/funktionen/SonderObject.h"

namespace {

// Stitches (10 j, 0) for j = 0 .. n - 1 at start, with flags on some.
std::unique_ptr<CStichObject> Reihe(int n, std::vector<std::pair<int, uint16_t>> flags = {},
                                    CFloatVect start = CFloatVect(100, 200)) {
    // Stitches are stored relative to the start point: with the default start, stitch j lies at
    // (100 + 10 j, 200) in the design.
    auto object = std::make_unique<CStichObject>();
    object->SetStartpunkt(start);
    for (int j = 0; j < n; ++j) {
        object->GetStiche().Add(CSFloatVect(j * 10.0, 0, 0));
    }
    for (const auto& [j, f] : flags) {
        // This replaces the whole flag word, so a caller combines several flags for one stitch in
        // a single value.
        object->GetStiche().ElementAt(j).kind = f;
    }
    object->UpdateExtent(0);
    return object;
}

// The current stitch is kept in the context, not in the object. Index() returns a reference to it,
// so a test can both set the place an edit starts from and read where the edit left it.
class StichEdit : public ModelUmgebung {
protected:
    int& Index() { return ctx.m_EditAuswahl.m_PunktIndex; }
    CEingabeKontext ctx;
};

TEST_F(StichEdit, CurrentStitchOfAnEmptyListIsTheStartPoint) {
    auto object = Reihe(0);
    Index() = 0;
    EXPECT_EQ(object->GetAktuellerStich(&ctx), CFloatVect(100, 200));
    // An index outside the list is corrected in the context as well: -1 when there are no
    // stitches, and the last stitch, 2, when 7 is asked of three.
    EXPECT_EQ(Index(), -1);
    auto voll = Reihe(3);
    Index() = 7;
    EXPECT_EQ(voll->GetAktuellerStich(&ctx), CFloatVect(120, 200));
    EXPECT_EQ(Index(), 2);
}

TEST_F(StichEdit, NeedleChangesReplayForwardsAndBack) {
    // The flag word holds the new needle, 2, in its low bits and the old one, 1, above them.
    // Stepping back needs the old needle to undo the change.
    const uint16_t wechsel = StichFlag::Nadelwechsel | 2 | (1 << StichFlag::AlteNadelShift);
    auto object = Reihe(6, {{4, wechsel}});
    ctx.m_Zustand.SetNadel(1);
    Index() = 3;
    // Stepping onto stitch 4 carries out its change; stepping off it backwards restores needle 1.
    EXPECT_TRUE(object->GotoNaechsterStich(&ctx));
    EXPECT_EQ(ctx.m_Zustand.m_Nadel, 2u);
    EXPECT_TRUE(object->GotoVorherigerStich(&ctx));
    EXPECT_EQ(Index(), 3);
    EXPECT_EQ(ctx.m_Zustand.m_Nadel, 1u);
    // At the last stitch both forward moves report false, as does the backward move at stitch 0.
    Index() = 5;
    EXPECT_FALSE(object->GotoNaechsterStich(&ctx));
    EXPECT_FALSE(object->GotoLetzterStich(&ctx));
    Index() = 0;
    EXPECT_FALSE(object->GotoVorherigerStich(&ctx));
}

TEST_F(StichEdit, FunctionSearchStopsBeforeTheStopAndFindsItAgain) {
    auto object = Reihe(6, {{3, StichFlag::Stop}});
    ctx.m_Suche.art = 1;
    ctx.m_Suche.funktion = 0x1;
    Index() = 0;
    EXPECT_EQ(object->GotoNaechsteFunktion(&ctx), 1);
    // A function runs before the move to the stitch that carries it. The search therefore stops on
    // stitch 2, from where the stop on stitch 3 comes next.
    EXPECT_EQ(Index(), 2);
    // Searching again from there finds the same stop and stays put, so a caller has to step on by
    // itself to reach a later one.
    EXPECT_EQ(object->GotoNaechsteFunktion(&ctx), 1);
    EXPECT_EQ(Index(), 2);
    ctx.m_Suche.funktion = 0x4;
    EXPECT_EQ(object->GotoNaechsteFunktion(&ctx), 0);
    // A search without a hit returns 0 but still moves the index, to the last stitch.
    EXPECT_EQ(Index(), 5);
    ctx.m_Suche.funktion = 0x1;
    EXPECT_EQ(object->GotoVorherigeFunktion(&ctx), 1);
    EXPECT_EQ(Index(), 2);
}

TEST_F(StichEdit, LengthSearch) {
    auto object = std::make_unique<CStichObject>();
    for (const CSFloatVect& s : {CSFloatVect(0, 0, 0), CSFloatVect(30, 40, 0),
                                 CSFloatVect(160, 50, 0), CSFloatVect(190, 110, 0)}) {
        object->GetStiche().Add(s);
    }
    ctx.m_Suche.art = 2;
    // The first move is exactly 50 long and still does not match, so the lower limit is exclusive.
    // The other lengths are about 130.4 and 67.1.
    ctx.m_Suche.minLaenge = 50;
    ctx.m_Suche.maxLaenge = 120;
    Index() = 0;
    // (30, 40) is too short, (130, 10) too long, (30, 60) matches.
    EXPECT_EQ(object->GotoNaechsteFunktion(&ctx), 1000);
    EXPECT_EQ(Index(), 3);
    Index() = 2;
    // The one matching move runs from stitch 2 to stitch 3. Forwards the index ends on its far
    // end, 3; backwards it stays on its near end, 2.
    EXPECT_EQ(object->GotoVorherigeFunktion(&ctx), 1000);
    EXPECT_EQ(Index(), 2);
    ctx.m_Suche.minLaenge = 100;
    Index() = 0;
    EXPECT_EQ(object->GotoNaechsteFunktion(&ctx), 0);
    EXPECT_EQ(Index(), 3);
}

TEST_F(StichEdit, InsertPunkteDropsPointsOnTheNeighbours) {
    auto object = Reihe(3);
    Index() = 0;
    CSFloatVectArray punkte;
    // The points are given in design coordinates. This one is 0.5 away from the current stitch and
    // the third 0.9 from the next; both count as lying on their neighbour and are dropped.
    punkte.Add(CSFloatVect(100.5, 200, 0));  // the current stitch
    punkte.Add(CSFloatVect(105, 230, 0));
    punkte.Add(CSFloatVect(110, 200.9, 0));  // the next stitch
    EXPECT_TRUE(object->InsertPunkte(&ctx, &punkte));
    ASSERT_EQ(object->GetStichAnzahl(), 4);
    // The point that stays is stored relative to the start: (105, 230) - (100, 200) = (5, 30).
    EXPECT_EQ(CFloatVect(object->GetStiche().GetAt(1)), CFloatVect(5, 30));
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(object->GetStichStatus(), 1);
}

TEST_F(StichEdit, DeletingStitch0MovesTheStartOntoTheNextStitch) {
    auto object = Reihe(3);
    Index() = 0;
    EXPECT_TRUE(object->DeletePunkt(&ctx, 0));
    // The start moves by 10 and the remaining stitches are shifted back by the same amount, so the
    // end point stays at (120, 200).
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(110, 200));
    EXPECT_EQ(CFloatVect(object->GetStiche().GetAt(0)), CFloatVect(0, 0));
    EXPECT_EQ(object->GetEndpunkt(), CFloatVect(120, 200));
    EXPECT_EQ(Index(), 0);
}

TEST_F(StichEdit, InsertAndSetPointAtTheStartKeepTheOtherStitches) {
    auto object = Reihe(2);
    // Index -1 stands before stitch 0, so the inserted point becomes the new first stitch and the
    // new start point.
    Index() = -1;
    EXPECT_TRUE(object->InsertPunkt(&ctx, CFloatVect(90, 190)));
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(90, 190));
    EXPECT_EQ(object->GetStichPosition(2), CFloatVect(110, 200));
    Index() = 0;
    // The result is the displacement of the point, here from (90, 190) to (80, 190). Moving the
    // first stitch moves the start too, and the others must be shifted to stay in place.
    EXPECT_EQ(object->SetPunkt(&ctx, CFloatVect(80, 190)), CFloatVect(-10, 0));
    EXPECT_EQ(object->GetStichPosition(2), CFloatVect(110, 200));
    // Of the three stitches, -1 gives the middle one, not the last at (110, 200).
    EXPECT_EQ(object->GetStichPosition(-1), CFloatVect(100, 200));
}

TEST_F(StichEdit, ToggleFunktion) {
    auto object = Reihe(4);
    Index() = 1;
    // The function goes onto the stitch after the current one, because it runs before the move to
    // that stitch.
    EXPECT_TRUE(object->ToggleFunktion(&ctx, F(0xE101, 0)));
    EXPECT_EQ(object->GetStiche().GetAt(2).kind, StichFlag::Stop);
    EXPECT_EQ(object->GetFunktionsAnzahl(), 1);
    // The parameter word 0x0105 has the new needle 5 in the low byte and the old needle 1 in the
    // high byte. The stop already on the stitch stays.
    EXPECT_TRUE(object->ToggleFunktion(&ctx, F(0xE103, 0x0105)));
    EXPECT_EQ(object->GetStiche().GetAt(2).kind,
              StichFlag::Stop | StichFlag::Nadelwechsel | 5 | (1 << 5));
    // The new needle decides: a different old needle, 2, with the same new one changes nothing and
    // returns false.
    EXPECT_FALSE(object->ToggleFunktion(&ctx, F(0xE103, 0x0205)));  // the same needle
    // Needle 0 removes the change and leaves the stop.
    EXPECT_TRUE(object->ToggleFunktion(&ctx, F(0xE103, 0)));
    EXPECT_EQ(object->GetStiche().GetAt(2).kind, StichFlag::Stop);
    EXPECT_EQ(object->GetFunktionsAnzahl(), 1);
    EXPECT_FALSE(object->ToggleFunktion(&ctx, F(0xE107, 1)));
    // The last stitch has no following stitch that could take the function.
    Index() = 3;
    EXPECT_FALSE(object->ToggleFunktion(&ctx, F(0xE101, 0)));
}

TEST_F(StichEdit, SetStopOderNadelTakesTheOldNeedleFromEarlierChanges) {
    auto object = Reihe(5, {{1, StichFlag::Nadelwechsel | 3}});
    object->SetNadel(1);
    // The old needle comes from the nearest earlier change, needle 3 on stitch 1, and not from the
    // object's own needle 1.
    EXPECT_TRUE(object->SetStopOderNadel(3, 7));
    EXPECT_EQ(object->GetStiche().GetAt(3).kind, StichFlag::Nadelwechsel | 7 | (3 << 5));
    // Needle 0 means a stop, which replaces the needle change instead of joining it.
    EXPECT_TRUE(object->SetStopOderNadel(3, 0));
    EXPECT_EQ(object->GetStiche().GetAt(3).kind, StichFlag::Stop);
    EXPECT_EQ(object->GetFunktionsAnzahl(), 2);
    EXPECT_FALSE(object->SetStopOderNadel(0, 0));
    // Three moves lead to stitch 3, and the functions on stitches 1 and 3 add one record each.
    EXPECT_EQ(object->GetRecordNummer(3), 3 + 2);
}

TEST_F(StichEdit, SplittingAtAStitch) {
    auto object = Reihe(6);
    // The object keeps stitches 0 to 2; the returned part starts at the old stitch 3 with its
    // stitches counted from there. The caller owns it.
    std::unique_ptr<CStichObject> rest(object->TeileAnStich(3, nullptr));
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(object->GetStichAnzahl(), 3);
    EXPECT_EQ(rest->GetStichAnzahl(), 3);
    EXPECT_EQ(rest->GetStartpunkt(), CFloatVect(130, 200));
    EXPECT_EQ(CFloatVect(rest->GetStiche().GetAt(2)), CFloatVect(20, 0));

    CFloatVect cut;
    // A cut at the last stitch would leave a part of one stitch. No object is made, but the stitch
    // is still taken off and its position is handed out through cut.
    EXPECT_EQ(object->TeileAnStich(2, &cut), nullptr);
    EXPECT_EQ(cut, CFloatVect(120, 200));
    EXPECT_EQ(object->GetStichAnzahl(), 2);

    // With the third argument true, a part of a single stitch is allowed.
    std::unique_ptr<CStichObject> letzter(rest->TeileAnStich(2, nullptr, true));
    ASSERT_NE(letzter, nullptr);
    EXPECT_EQ(letzter->GetStartpunkt(), CFloatVect(150, 200));
    EXPECT_EQ(letzter->GetStichAnzahl(), 1);
    EXPECT_EQ(rest->GetStichAnzahl(), 2);
    EXPECT_EQ(rest->TeileAnStich(5, nullptr, true), nullptr);

    // The stitches are copied and rest keeps its own. The object has (100, 200) and (110, 200)
    // left, so (140, 200) becomes stitch 3.
    const int n = object->AppendStiche(rest.get());
    EXPECT_EQ(n, 2);
    EXPECT_EQ(object->GetStichPosition(3), CFloatVect(140, 200));
}

TEST_F(StichEdit, DissolvingAtAStop) {
    auto object = Reihe(6, {{3, StichFlag::Stop}});
    CDataList out;
    EXPECT_TRUE(object->AufloesenInObjekte(&out));
    ASSERT_EQ(out.GetCount(), 3);
    const auto* a = dynamic_cast<CStichObject*>(out.GetObjectAt(1));
    const auto* stop = dynamic_cast<CSonderObject*>(out.GetObjectAt(2));
    const auto* b = dynamic_cast<CStichObject*>(out.GetObjectAt(3));
    ASSERT_TRUE(a && stop && b);
    EXPECT_EQ(a->GetStichAnzahl(), 3);
    EXPECT_EQ(stop->GetFunktion(), 1);
    // The stop stands where the stitches before it end, at stitch 2; the second part starts at
    // stitch 3, which carried the flag.
    EXPECT_EQ(stop->GetStartpunkt(), CFloatVect(120, 200));
    EXPECT_EQ(b->GetStartpunkt(), CFloatVect(130, 200));
    EXPECT_EQ(b->GetStichAnzahl(), 3);
    EXPECT_EQ(b->GetEndpunkt(), CFloatVect(150, 200));
    // The parts are new objects held by out, while the source object stays with its unique_ptr.
    out.DeleteAll();
}

// Two needle changes in a row must not eat stitches of the object before.
TEST_F(StichEdit, DissolvingTwoNeedleChangesInARowKeepsTheStitches) {
    auto object = Reihe(6, {{3, StichFlag::Nadelwechsel | 2}, {4, StichFlag::Nadelwechsel | 3}});
    CDataList out;
    object->AufloesenInObjekte(&out);
    const auto* a = dynamic_cast<CStichObject*>(out.GetHead());
    ASSERT_NE(a, nullptr);
    // The first part has two stitches here, against three for a stop on the same stitch.
    EXPECT_EQ(a->GetStichAnzahl(), 2);
    int funktionen = 0;
    // GetNext moves pos on, so the loop has no step of its own.
    for (POSITION pos = out.GetHeadPosition(); pos != nullptr;) {
        funktionen += out.GetNext(pos)->GetTyp() == kObjektSonder ? 1 : 0;
    }
    EXPECT_EQ(funktionen, 2);
    out.DeleteAll();
}

TEST_F(StichEdit, LaserSplitSwitchesTheBeamAtLongMoves) {
    auto object = std::make_unique<CStichObject>();
    // The moves are 5, 5, 100 and 5 long; with the limit of 20, just the one from x 10 to x 110 is
    // long.
    for (double x : {0.0, 5.0, 10.0, 110.0, 115.0}) {
        object->GetStiche().Add(CSFloatVect(x, 0, 0));
    }
    ctx.m_Zustand.m_LaserStrahl = 1;
    CDataList out;
    EXPECT_TRUE(object->TeileFuerLaser({}, &ctx, 20, &out));
    // Beam off before the long move, on again after it.
    ASSERT_EQ(out.GetCount(), 4);
    const auto* aus = dynamic_cast<CSonderObject*>(out.GetObjectAt(1));
    ASSERT_NE(aus, nullptr);
    EXPECT_EQ(aus->GetFunktion(), 33);
    EXPECT_EQ(aus->GetParameter(), 0);
    EXPECT_EQ(aus->GetWert(), 1);
    // The beam was on at the start and is on again at the end, so the state in the context is back
    // at 1.
    EXPECT_EQ(ctx.m_Zustand.m_LaserStrahl, 1);
    // The object itself shrinks to the stitches before the long move: x 0, 5 and 10.
    EXPECT_EQ(object->GetStichAnzahl(), 3);
    out.DeleteAll();
}

TEST_F(StichEdit, InsertZwischensticheBounds) {
    auto object = Reihe(6);
    // Of six stitches, the second and the last but one are too close to the ends and are refused.
    for (int i : {1, 4}) {
        Index() = i;
        EXPECT_FALSE(object->InsertZwischenstiche(&ctx)) << i;
    }
    Index() = 2;
    EXPECT_TRUE(object->InsertZwischenstiche(&ctx));
    EXPECT_EQ(object->GetStichAnzahl(), 8);
    EXPECT_EQ(Index(), 3);
    // The new spacing is a third of the 20 units between stitches 0 and 2, which puts this stitch
    // at about x 13.33. The current stitch keeps its place but moves up from index 2 to 3.
    EXPECT_NEAR(object->GetStiche().GetAt(2).x, 20 - 20 / 3.0, 1e-4);
    EXPECT_EQ(CFloatVect(object->GetStiche().GetAt(3)), CFloatVect(20, 0));
}

TEST_F(StichEdit, FirstStitchInsertedAndRemoved) {
    auto object = Reihe(2);
    object->InsertErsterStich(CFloatVect(50, 200));
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(50, 200));
    // The old stitches keep their design positions; the old stitch 1 is now stitch 2.
    EXPECT_EQ(object->GetStichPosition(2), CFloatVect(110, 200));
    EXPECT_TRUE(object->DeleteErsterStich());
    EXPECT_EQ(object->GetStartpunkt(), CFloatVect(100, 200));
    EXPECT_TRUE(object->DeleteErsterStich());
    // One stitch is left by now, and that one is not removed.
    EXPECT_FALSE(object->DeleteErsterStich());
}

TEST_F(StichEdit, InfoLinesAroundTheCurrentStitch) {
    auto object = Reihe(4);
    Index() = 1;
    CString text;
    EXPECT_EQ(object->AppendInfoText(&ctx, 0, text), 0);
    // The lines show the moves, each 10 long, and not the stitch positions 10, 20 and 30. The
    // current stitch is marked [+] and the next one ->.
    EXPECT_EQ(text, CString(" X:\v10\t Y:\v0\t [+]\n X:\v10\t Y:\v0\t ->\n X:\v10\t Y:\v0\n"));
    Index() = 4;
    EXPECT_EQ(object->AppendInfoText(&ctx, 0, text), 3);
}

TEST_F(StichEdit, HitTestWrapsAndTheSearchLockStartsAfter) {
    auto object = Reihe(4);
    const CRect rect(99, 199, 101, 201);  // stitch 0 only
    Index() = 2;
    // The search runs from stitch 2 to the end and goes on at stitch 0.
    EXPECT_TRUE(object->FindStichInRect(&ctx, &rect));
    EXPECT_EQ(Index(), 0);
    // With the lock set, the current stitch is passed over, so nothing is found although it lies
    // in the rectangle.
    ctx.m_bSuchSperre = 1;
    Index() = 0;
    EXPECT_FALSE(object->FindStichInRect(&ctx, &rect));
}

TEST_F(StichEdit, UsageAndNeedleStopList) {
    auto object = Reihe(4, {{1, StichFlag::Stop | StichFlag::Nadelwechsel | 6},
                            {3, StichFlag::Fadenschneiden}});
    FunktionsNutzung nutzung;
    object->CountFunktion(&nutzung);
    EXPECT_EQ(nutzung.GetStops(), 1);
    EXPECT_EQ(nutzung.GetSchnitte(), 1);
    EXPECT_TRUE(nutzung.IsNadelBenutzt(6));

    CNadelStopListe liste;
    // Here the index serves as the number of stitches counted before this object: stitch 1 gets
    // number 101, while stichIndex stays its place within the object.
    Index() = 100;
    object->AddToNadelStopListe(&ctx, &liste);
    // The stop and the needle change share one stitch but get an entry each; the trim on stitch 3
    // gets none.
    ASSERT_EQ(liste.GetCount(), 2);
    EXPECT_EQ(liste.GetEintrag(0)->neueNadel, 0);  // the stop first
    EXPECT_EQ(liste.GetEintrag(0)->stichNummer, 101);
    EXPECT_EQ(liste.GetEintrag(1)->neueNadel, 6);
    EXPECT_EQ(liste.GetEintrag(1)->stichIndex, 1);
}

TEST(NadelStopListe, AppendsGiveTheirNeedles) {
    CNadelStopListe liste;
    // Both functions live on the stack, so the list must not delete them when it is emptied.
    CSonderObject wechsel(F(0xE103, 0x0104));
    CSonderObject stop(F(0xE101, 0));
    liste.AddStartNadel(0, nullptr, 2);
    liste.AddFunktion(5, nullptr, &wechsel);
    liste.AddFunktion(9, nullptr, &stop);
    ASSERT_EQ(liste.GetCount(), 3);
    EXPECT_EQ(liste.GetEintrag(0)->object, nullptr);
    EXPECT_EQ(liste.GetEintrag(0)->alteNadel, 2);
    EXPECT_EQ(liste.GetEintrag(1)->alteNadel, 4);
    EXPECT_EQ(liste.GetEintrag(1)->neueNadel, 4);
    EXPECT_EQ(liste.GetEintrag(2)->neueNadel, 0);
    // An index one past the last entry gives a null pointer.
    EXPECT_EQ(liste.GetEintrag(3), nullptr);
    EXPECT_EQ(liste.GetIterationPosition(), nullptr);
    liste.RemoveAll();
    EXPECT_EQ(liste.GetCount(), 0);
}

}  // namespace
