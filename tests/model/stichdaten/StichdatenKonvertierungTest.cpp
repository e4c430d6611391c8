// The stitch object's conversion to and from the machine records: golden
// records for the record kinds and round trips on random stitch lists.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "StichdatenRecords.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/stichdaten/BewegungsSchreiber.h"
#include "model/stichdaten/DatenArray.h"

namespace {

std::unique_ptr<CStichObject> Objekt(CFloatVect start, const std::vector<CSFloatVect>& stiche,
                                     int16_t nadel = 1) {
    auto object = std::make_unique<CStichObject>();
    object->SetStartpunkt(start);
    for (const CSFloatVect& s : stiche) {
        object->GetStiche().Add(s);
    }
    object->SetNadel(nadel);
    object->UpdateExtent(0);
    return object;
}

// A context as the block sets it up for the first object: the first-object
// flag set and the writing position on the object's first stitch.
struct Kontext {
    explicit Kontext(CFloatVect p = CFloatVect()) {
        ctx.m_nErsterStich = 1;
        ctx.m_StichdatenPosition = p;
        ctx.m_Position = p;
    }
    CEingabeKontext ctx;
};

TEST(Stichdaten, LongMoveIsSplitWithTheNeedleOffAndReadsBackAsOneStitch) {
    auto object = Objekt(CFloatVect(), {{0, 0, 0}, {20000, 5, 0}});
    Kontext k;
    CDatenArray out;
    object->WriteStichdaten(&out, CFloatVect(), &k.ctx);
    const std::vector<StichDaten> expected = {F(0xE102, 0x0100), StichDaten(16383, 4),
                                              F(0xE102, 0x0001), StichDaten(3617, 1)};
    EXPECT_EQ(Records(out), expected);
    EXPECT_EQ(object->GetErsterSatz(), 0);
    EXPECT_EQ(object->GetSatzAnzahl(), 4);
    EXPECT_EQ(k.ctx.m_StichdatenPosition, CFloatVect(20000, 5));

    object->GetStiche().SetSize(1);
    object->ReadStichdaten(&out);
    ASSERT_EQ(object->GetStichAnzahl(), 2);
    EXPECT_EQ(CFloatVect(object->GetStiche().GetAt(1)), CFloatVect(20000, 5));
}

TEST(Stichdaten, MoveLimits) {
    EXPECT_FALSE(IsBewegungZuLang(-16383, 16383));
    EXPECT_TRUE(IsBewegungZuLang(16384, 0));
    EXPECT_TRUE(IsBewegungZuLang(0, -16384));
    Bewegung rest{-20000, 20000};  // equal magnitudes take the second form
    const Bewegung piece = TeileBewegung(rest);
    EXPECT_EQ(piece.dx, -16383);
    EXPECT_EQ(piece.dy, 16383);
    EXPECT_EQ(rest.dx, -3617);

    CDatenArray out;
    Kontext k;
    Objekt(CFloatVect(), {{0, 0, 0}, {-16383, 16383, 0}})->WriteStichdaten(&out, {}, &k.ctx);
    EXPECT_EQ(out.GetSize(), 1);
    CDatenArray out2;
    Kontext k2;
    Objekt(CFloatVect(), {{0, 0, 0}, {16384, 0, 0}})->WriteStichdaten(&out2, {}, &k2.ctx);
    EXPECT_EQ(out2.GetSize(), 4);
}

TEST(Stichdaten, NeedleChangeIsWrittenInTwoHalvesAndReadAsOne) {
    const uint16_t wechsel = StichFlag::Nadelwechsel | 3 | (1 << 5);
    auto object = Objekt(CFloatVect(), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 5, wechsel}}, 1);
    Kontext k;
    CDatenArray out;
    object->WriteStichdaten(&out, {}, &k.ctx);
    const std::vector<StichDaten> expected = {StichDaten(10, 0), StichDaten(10, 0),
                                              F(0xA103, 0x0103), StichDaten(10, 5),
                                              F(0xC103, 0x0103)};
    EXPECT_EQ(Records(out), expected);

    auto gelesen = Objekt(CFloatVect(), {{0, 0, 0}});
    gelesen->SetSaetze(0, out.GetSize());
    gelesen->ReadStichdaten(&out);
    ASSERT_EQ(gelesen->GetStichAnzahl(), 4);
    EXPECT_EQ(gelesen->GetStiche().GetAt(3).kind, wechsel);
    EXPECT_EQ(gelesen->GetFunktionsAnzahl(), 1);
}

TEST(Stichdaten, OnlyLaterObjectsWriteAJumpAlsoAZeroOne) {
    auto a = Objekt(CFloatVect(100, 100), {{0, 0, 0}, {10, 0, 0}});
    auto b = Objekt(CFloatVect(110, 100), {{0, 0, 0}, {0, 10, 0}});
    Kontext k(CFloatVect(100, 100));
    CDatenArray out;
    a->WriteStichdaten(&out, {}, &k.ctx);
    b->WriteStichdaten(&out, {}, &k.ctx);
    const std::vector<StichDaten> expected = {StichDaten(10, 0), StichDaten(0, 0),
                                              StichDaten(0, 10)};
    EXPECT_EQ(Records(out), expected);
    EXPECT_EQ(a->GetSatzAnzahl(), 1);
    EXPECT_EQ(b->GetErsterSatz(), 2);
    EXPECT_EQ(b->GetSatzAnzahl(), 1);
}

TEST(Stichdaten, StopTrimAndSequinRecordsPrecedeTheirMove) {
    const uint16_t flags = StichFlag::Stop | StichFlag::Fadenschneiden;
    auto object = Objekt(CFloatVect(), {{0, 0, 0}, {5, 5, flags}, {9, 5, StichFlag::Paillette | 0x11}});
    Kontext k;
    k.ctx.m_Zustand.SetPaillette(0x11);
    CDatenArray out;
    object->WriteStichdaten(&out, {}, &k.ctx);
    const BYTE state = k.ctx.m_Zustand.GetPaillettenCode();
    const std::vector<StichDaten> expected = {F(0xE101, 0), F(0xE105, 0), StichDaten(5, 5),
                                              F(0xE10B, WORD(state << 8 | 0x11)),
                                              StichDaten(4, 0)};
    EXPECT_EQ(Records(out), expected);
}

TEST(Stichdaten, CountOfALaterObjectWithOneStop) {
    auto object = Objekt(CFloatVect(50, 0),
                         {{0, 0, 0}, {1, 0, 0}, {2, 0, StichFlag::Stop}, {3, 0, 0}, {4, 0, 0}});
    Kontext k;
    k.ctx.m_nErsterStich = 0;
    EXPECT_EQ(object->CountStichdaten({}, &k.ctx), 6);
    EXPECT_EQ(k.ctx.m_Position, CFloatVect(54, 0));
    EXPECT_EQ(object->CountStichdaten({}, nullptr), 5);
}

// Counting brings the sequin stitches in line with the machine state: an
// "on" takes its setting into the state, a drop takes the state's device.
TEST(Stichdaten, CountingAlignsSequinSubCodes) {
    const uint16_t ein = StichFlag::Paillette | 0x11;    // left device, on
    const uint16_t abwurf = StichFlag::Paillette | 0x02;  // right device, drop
    auto object = Objekt(CFloatVect(), {{0, 0, 0}, {5, 0, ein}, {10, 0, abwurf}});
    Kontext k;
    object->CountStichdaten({}, &k.ctx);
    EXPECT_EQ(k.ctx.m_Zustand.m_Paillette, 1);
    EXPECT_EQ(k.ctx.m_Zustand.m_PaillettenEinrichtung, kPaillettenLinks);
    EXPECT_EQ(object->GetStiche().GetAt(1).kind, ein | (0x04 << 5));
    EXPECT_EQ(object->GetStiche().GetAt(2).kind, StichFlag::Paillette | 0x12 | (0x15 << 5));
}

// Reading takes only records inside the data, whatever the stored first
// record and count claim.
TEST(Stichdaten, ReadingAWildRangeStaysInsideTheData) {
    CDatenArray data;
    data.Add(StichDaten(5, 0));
    data.Add(StichDaten(5, 0));
    auto object = Objekt(CFloatVect(), {{0, 0, 0}});
    const struct {
        int32_t erster, anzahl, stiche;
    } cases[] = {{0, 0x7FFFFFFF, 3}, {1, 1000000000, 2}, {-5, 6, 2}, {7, 2, 1}, {0, -4, 1}};
    for (const auto& c : cases) {
        object->SetSaetze(c.erster, c.anzahl);
        object->ReadStichdaten(&data);
        EXPECT_EQ(object->GetStichAnzahl(), c.stiche) << c.erster << " " << c.anzahl;
    }
    object->ReadStichdaten(nullptr);
    EXPECT_EQ(object->GetStichAnzahl(), 1);
}

// Writing puts the first stitch on the machine's whole-number move to the
// second; the extent stored with the object is the one its stitches give,
// as reading it back computes it. Per case: the start point, the stitches,
// and the first stitch and extent after writing.
TEST(Stichdaten, TheExtentFollowsTheFirstStitchTheWritingMoves) {
    struct Fall {
        CFloatVect start;
        std::vector<CSFloatVect> stiche;
        CFloatVect erster;
        CFloatVect min;
        CFloatVect max;
    };
    const Fall faelle[] = {
        // An extreme first stitch moves inside: the extent shrinks to it.
        {CFloatVect(), {{-0.26F, 0, 0}, {10, 0, 0}}, CFloatVect(0, 0), CFloatVect(0, 0),
         CFloatVect(10, 0)},
        // A start off the grid: the first stitch moves outside the others.
        {CFloatVect(0.6F, 0.7F), {{0, 0, 0}, {10, 5, 0}}, CFloatVect(-1, -1), CFloatVect(-1, -1),
         CFloatVect(10, 5)},
        // Already on the grid: nothing moves.
        {CFloatVect(), {{0, 0, 0}, {10, -5, 0}}, CFloatVect(0, 0), CFloatVect(0, -5),
         CFloatVect(10, 0)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.start.x);
        auto object = Objekt(fall.start, fall.stiche);
        Kontext k;
        CDatenArray out;
        object->WriteStichdaten(&out, {}, &k.ctx);
        const CFloatVect erster(object->GetStiche().GetAt(0));
        EXPECT_NEAR(erster.x, fall.erster.x, 1e-4);
        EXPECT_NEAR(erster.y, fall.erster.y, 1e-4);
        EXPECT_NEAR(object->GetExtentMin().x, fall.min.x, 1e-4);
        EXPECT_NEAR(object->GetExtentMin().y, fall.min.y, 1e-4);
        EXPECT_NEAR(object->GetExtentMax().x, fall.max.x, 1e-4);
        EXPECT_NEAR(object->GetExtentMax().y, fall.max.y, 1e-4);
    }
}

TEST(Stichdaten, UpdateNadelStatusTakesTheNeedleAndLeavesTheLastChange) {
    auto object = Objekt(CFloatVect(), {{0, 0, 0}, {1, 0, StichFlag::Nadelwechsel | 4},
                                        {2, 0, StichFlag::Nadelwechsel | 6}});
    Kontext k;
    k.ctx.m_Zustand.SetNadel(2);
    object->UpdateNadelStatus(&k.ctx);
    EXPECT_EQ(object->GetGespeicherteNadel(), 2);
    EXPECT_EQ(k.ctx.m_Zustand.m_Nadel, 6u);
}

// Random stitch lists with functions and long moves: writing and reading
// back gives the rounded stitches with their flags, the count is the number
// of 12-byte records, and each looked-up record is the appended one (but for
// the needle change, which the look-up puts before its move).
class Zufall : public ::testing::TestWithParam<int> {};

std::unique_ptr<CStichObject> ZufallsObjekt(std::mt19937& rng, CFloatVect start) {
    std::uniform_real_distribution<double> schritt(-300.0, 300.0);
    std::uniform_int_distribution<int> wurf(0, 99);
    std::vector<CSFloatVect> stiche = {{0, 0, 0}};
    CFloatVect p;
    int nadel = 1;
    const int n = 2 + wurf(rng);
    for (int i = 1; i < n; ++i) {
        const int w = wurf(rng);
        p += w < 5 ? CFloatVect(schritt(rng) * 100, schritt(rng) * 60) : CFloatVect(schritt(rng), schritt(rng));
        uint16_t flags = 0;
        if (w % 17 == 3) flags |= StichFlag::Stop;
        if (w % 13 == 4) flags |= StichFlag::Fadenschneiden;
        if (w % 11 == 5) {
            const int neu = 1 + wurf(rng) % 15;
            flags |= StichFlag::Nadelwechsel | neu | (nadel << StichFlag::AlteNadelShift);
            nadel = neu;
        }
        stiche.push_back(CSFloatVect(RundeVect(p), flags));
    }
    return Objekt(start, stiche);
}

TEST_P(Zufall, WriteReadCountAndLookUpAgree) {
    std::mt19937 rng(GetParam());
    auto object = ZufallsObjekt(rng, CFloatVect(1000, -2000));
    const CFloatVect origin(7, 3);
    const CFloatVect anfang = object->GetStartStich(origin);

    Kontext k(anfang);
    CDatenArray out;
    out.Add(StichDaten(1, 1));  // records of an object before
    object->WriteStichdaten(&out, origin, &k.ctx);
    auto gelesen = std::unique_ptr<CStichObject>(static_cast<CStichObject*>(object->Clone()));
    gelesen->SetSaetze(object->GetErsterSatz(), object->GetSatzAnzahl());
    gelesen->GetStiche().SetSize(1);
    gelesen->ReadStichdaten(&out);
    ASSERT_EQ(gelesen->GetStichAnzahl(), object->GetStichAnzahl());
    for (int i = 0; i < object->GetStichAnzahl(); ++i) {
        const CSFloatVect a = object->GetStiche().GetAt(i);
        const CSFloatVect b = gelesen->GetStiche().GetAt(i);
        EXPECT_EQ(RundeVect(a + object->GetStartpunkt() + origin),
                  RundeVect(b + object->GetStartpunkt() + origin)) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
    }
    EXPECT_EQ(gelesen->GetFunktionsAnzahl(), object->GetFunktionsAnzahl());

    // A later object: with a jump.
    Kontext z(CFloatVect(0, 0));
    z.ctx.m_nErsterStich = 0;
    CLDatenArray liste;
    object->AppendStichListe(&liste, origin, &z.ctx);
    Kontext c(CFloatVect(0, 0));
    c.ctx.m_nErsterStich = 0;
    ASSERT_EQ(object->CountStichdaten(origin, &c.ctx), liste.GetSize());
    // The look-up order: each needle change one place earlier, before its move.
    std::vector<LStichDaten> expected;
    int wechsel = 0;
    for (int i = 0; i < liste.GetSize(); ++i) {
        expected.push_back(liste.GetAt(i));
        if (liste.GetAt(i).w1 == 0xE103) {
            std::swap(expected[i], expected[i - 1]);
            ++wechsel;
        }
    }
    Kontext g(CFloatVect(0, 0));
    g.ctx.m_nErsterStich = 0;
    for (int i = 0; i < liste.GetSize(); ++i) {
        LStichDaten record;
        object->GetStichRecord(&g.ctx, i + 1, origin, &record);
        EXPECT_EQ(record, expected[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Stichlisten, Zufall, ::testing::Range(1, 25));

// A second stitch on a half: the first stitch becomes a half too. Written
// again and again (each save of the design writes it), the object jumps to
// the same point, makes the same moves and keeps its first stitch.
struct HalbFall {
    CFloatVect start;
    CSFloatVect erster;
    CSFloatVect zweiter;
};

class HalberZweiterStich : public ::testing::TestWithParam<HalbFall> {};

TEST_P(HalberZweiterStich, WritingAgainKeepsTheJumpTheMovesAndTheFirstStitch) {
    const HalbFall fall = GetParam();
    const CSFloatVect dritter(fall.zweiter.x + 7, fall.zweiter.y - 4, 0);
    auto object = Objekt(fall.start, {fall.erster, fall.zweiter, dritter});
    const CFloatVect sprungziel = object->GetStartStich(CFloatVect());
    std::vector<StichDaten> zuerst;
    CSFloatVect ersterDanach;
    for (int mal = 0; mal < 4; ++mal) {
        SCOPED_TRACE(mal);
        // A later object of the design: it jumps from where the one before
        // ended.
        Kontext k(CFloatVect(-50, -50));
        k.ctx.m_nErsterStich = 0;
        CDatenArray out;
        object->WriteStichdaten(&out, CFloatVect(), &k.ctx);
        EXPECT_EQ(object->GetStartStich(CFloatVect()), sprungziel);
        if (mal == 0) {
            zuerst = Records(out);
            ersterDanach = object->GetStiche().GetAt(0);
            // The move to the second stitch is the machine's whole-number
            // move, but for the least step that keeps the first stitch off
            // the half.
            const CFloatVect zug =
                CFloatVect(object->GetStiche().GetAt(1)) - CFloatVect(ersterDanach);
            const CFloatVect maschine =
                RundeVect(CFloatVect(fall.zweiter) + fall.start) - sprungziel;
            EXPECT_NEAR(zug.x, maschine.x, 1e-4);
            EXPECT_NEAR(zug.y, maschine.y, 1e-4);
            continue;
        }
        EXPECT_EQ(Records(out), zuerst);
        EXPECT_EQ(CFloatVect(object->GetStiche().GetAt(0)), CFloatVect(ersterDanach));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stichlisten, HalberZweiterStich,
    ::testing::Values(HalbFall{{0, 0}, {0, -2, 0}, {0, 2.5F, 0}},      // up from below zero
                      HalbFall{{0, 0}, {0, 2, 0}, {0, -2.5F, 0}},      // down from above zero
                      HalbFall{{0, 0}, {0, 0, 0}, {0, 0.5F, 0}},       // from zero
                      HalbFall{{0, 0}, {-3, 0, 0}, {4.5F, 0, 0}},      // across in x
                      HalbFall{{0, 0}, {-3, -2, 0}, {4.5F, 2.5F, 0}},  // both at once
                      HalbFall{{10, 20}, {-10, -22, 0}, {-10, -17.5F, 0}},       // placed
                      HalbFall{{254.14285F, 0}, {-3, -2, 0}, {4.5F, 2.5F, 0}}));  // as a letter

}  // namespace
