// Record delivery: golden record sequences of the stated cases, delivery in
// small calls, and moves that would wrap in 15 bits arriving split.

#include "kalvo/MusterUmgebung.h"
#include "platform/core/File.h"

using namespace muster_test;
using namespace muster_datei;

namespace {

// Expected records as they are delivered: the data word first, then the code word. A delivered
// record takes 4 bytes in the caller's buffer.
const std::pair<int, int> kNadelAus{0x0100, 0xE102};
const std::pair<int, int> kNadelEin{0x0001, 0xE102};
const std::pair<int, int> kKopfEnde{0x0000, 0xFF00};
const std::pair<int, int> kEnde{0x0000, 0xE106};

class LieferungTest : public MusterUmgebung {
protected:
    // The header rectangle (0, 0)..(100, 40) with the records.
    std::string Muster(const std::vector<Satz>& saetze, int minX = 0, int minY = 0, int maxX = 100,
                       int maxY = 40) {
        Inhalt inhalt;
        inhalt.saetze = saetze;
        // The start and end points are taken from this header rectangle, not from the stitches, so
        // the expected moves below follow from it. With the default values the centre is (50, 20).
        SetzeRechteck(inhalt.kopfG, minX, minY, maxX, maxY);
        return Schreibe(inhalt);
    }

    // The whole delivery in calls of n records; every call within n.
    static SatzListe Liefere(CMusterDarst& darst, int n, int* aufrufe = nullptr) {
        // Starts the delivery afresh, so one object can be drained several times with different
        // call sizes.
        darst.GetDataInit();
        SatzListe alle;
        // 64 spare bytes behind the n records, all set to a pattern, show a write past the end.
        // For n = 16 the records fill bytes 0..63 and byte 64 is the one looked at.
        std::vector<BYTE> puffer(size_t(4 * n + 64), 0xCD);
        // The bound ends the test even if the delivery does not reach its end.
        for (int i = 0; i < 100000; ++i) {
            const int k = darst.GetData(puffer.data(), n);
            EXPECT_LE(k, n);
            // 0 comes after the end and -1 from a design that is not delivered. Neither is counted
            // in aufrufe, which holds the calls that brought records.
            if (k <= 0) {
                break;
            }
            // Nothing written past the n records.
            EXPECT_EQ(puffer[size_t(4 * n)], 0xCD);
            const SatzListe teil = AlsListe(puffer.data(), k);
            alle.insert(alle.end(), teil.begin(), teil.end());
            if (aufrufe != nullptr) {
                ++*aufrufe;
            }
        }
        return alle;
    }
};

TEST_F(LieferungTest, StartCodeZeroGivesTheDesignsStitchesTransformed) {
    CMusterDarst darst(
        nullptr, Muster({Nadelwechsel(3), KopfEnde(), Stich(10, 5), Stich(-4, 0), Ende()}).c_str(),
        1, 0, 16000);
    // 200 percent on both axes, no angle: (10, 5) becomes (20, 10) and (-4, 0) becomes (-8, 0).
    // The needle change and the header end pass through unchanged.
    darst.SetFaktoren(200, 200, 0, 0);
    const SatzListe erwartet = {{3, 0x8103}, kKopfEnde, M(20, 10), M(-8, 0), kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, StartCodeCentreWithTheNeedleOnPrecedesTheFirstStitch) {
    CMusterDarst darst(nullptr, Muster({KopfEnde(), Stich(10, 5), Ende()}).c_str(), 1, 0, 16000);
    // The last argument carries the start code in its low byte and the end flags in its high byte.
    // Code 5 is the centre (50, 20), and the move leads from there to the origin, hence (-50,
    // -20). As the needle is on, the move is enclosed in needle off and needle on.
    darst.SetFaktoren(100, 100, 0, 0x0005);
    const SatzListe erwartet = {kKopfEnde, kNadelAus, M(-50, -20), kNadelEin, M(10, 5), kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, StartMoveWithTheNeedleOffIsOneRecord) {
    CMusterDarst darst(nullptr, Muster({NadelAus(), KopfEnde(), Stich(10, 5), Ende()}).c_str(), 1,
                       0, 16000);
    // Code 1 is the upper left corner (0, 40), so the move is (0, -40). The needle is off already,
    // and no switching records surround it.
    darst.SetFaktoren(100, 100, 0, 0x0001);
    const SatzListe erwartet = {{0, 0x8102}, kKopfEnde, M(0, -40), M(10, 5), kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, EndFlagsZeroDeliverTheEndAlone) {
    CMusterDarst darst(nullptr, Muster({Stich(1, 1), Ende()}).c_str(), 1, 0, 16000);
    darst.SetFaktoren(100, 100, 0, 0);
    // Neither needle off nor a return move comes before the end record.
    const SatzListe erwartet = {M(1, 1), kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, ReturnToCornerOneAndTheFirstNeedle) {
    CMusterDarst darst(
        nullptr,
        Muster({Nadelwechsel(2), Stich(30, 10), Nadelwechsel(5), Stich(20, 0), Ende()}).c_str(), 1,
        0, 16000);
    // The high byte 0x81 joins two requests: corner 1 as the end point and, by bit 0x80, the
    // return to the first needle.
    darst.SetFaktoren(100, 100, 0, 0x8100);
    // Corner 1 is (0, 40); the last position (50, 10).
    const SatzListe erwartet = {
        {2, 0x8103},      M(30, 10),        {5, 0x8103}, M(20, 0),         kNadelAus,
        {0x0003, 0xE105}, {0x0502, 0xA103}, M(-50, 30),  {0x0502, 0xC103}, kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, ReturnToTheFirstNeedleOnlyMovesZero) {
    CMusterDarst darst(nullptr,
                       Muster({Nadelwechsel(2), Stich(1, 0), Nadelwechsel(4), Ende()}).c_str(), 1,
                       0, 16000);
    darst.SetFaktoren(100, 100, 0, 0x8000);
    // Without an end corner the record 0xE105 is absent and the move between the two needle
    // records is (0, 0).
    const SatzListe erwartet = {{2, 0x8103},      M(1, 0), {4, 0x8103},      kNadelAus,
                                {0x0402, 0xA103}, M(0, 0), {0x0402, 0xC103}, kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, ACallAfterTheEndReturnsZero) {
    CMusterDarst darst(nullptr, Muster({Stich(1, 1), Ende()}).c_str(), 1, 0, 16000);
    Liefere(darst, 100);
    BYTE puffer[64];
    // The end is a lasting state: further calls neither start again nor turn into the -1 of a
    // refused delivery.
    EXPECT_EQ(darst.GetData(puffer, 16), 0);
    EXPECT_EQ(darst.GetData(puffer, 16), 0);
}

TEST_F(LieferungTest, DataKindsTwoAndThreeAreNotDelivered) {
    const std::string pfad = Muster({Stich(1, 1), Ende()});
    BYTE puffer[64];
    // Kind 11 is refused in the same way as 2 and 3.
    for (int art : {2, 3, 11}) {
        CMusterDarst darst(nullptr, pfad.c_str(), art, 0, 16000);
        darst.GetDataInit();
        EXPECT_EQ(darst.GetData(puffer, 16), -1) << art;
    }
    CMusterDarst maschine(nullptr, pfad.c_str(), 10, 0, 16000);
    maschine.GetDataInit();
    // Kind 10 is delivered like kind 1: the stitch and the end make two records.
    EXPECT_EQ(maschine.GetData(puffer, 16), 2);
}

// Every delivery in calls of one record equals one large call: the start
// move and the return sequence wait for the next call, nothing is lost or
// repeated.
TEST_F(LieferungTest, DeliveryInCallsOfOneEqualsOneLargeCall) {
    // 2 records in front, 40 stitches, needle changes at i = 0, 13, 26 and 39, and the end: 47
    // records in the file.
    std::vector<Satz> saetze = {Nadelwechsel(1), KopfEnde()};
    for (int i = 0; i < 40; ++i) {
        saetze.push_back(Stich(7 * (i % 5) - 10, 3 * (i % 7) - 9));
        if (i % 13 == 0) {
            saetze.push_back(Nadelwechsel(2 + i % 3));
        }
    }
    saetze.push_back(Ende());
    CMusterDarst darst(nullptr, Muster(saetze).c_str(), 1, 0, 16000);
    // Start at the centre, return to corner 3 and to the first needle, so the delivery has
    // inserted records at both ends that a small call can cut apart.
    darst.SetFaktoren(150, 120, 15, 0x8305);
    const SatzListe gross = Liefere(darst, 5000);
    // Makes sure that the start and return records really were added; otherwise the comparison
    // would prove little.
    ASSERT_GT(gross.size(), saetze.size());
    for (int n : {1, 2, 3, 5}) {
        int aufrufe = 0;
        EXPECT_EQ(Liefere(darst, n, &aufrufe), gross) << "n = " << n;
        // Rounded up division: each call but the last must be full. 55 records in calls of 3 take
        // (55 + 2) / 3 = 19 calls.
        EXPECT_EQ(size_t(aufrufe), (gross.size() + size_t(n) - 1) / size_t(n));
    }
}

// A viewer takes a large design in many small calls: opening reads the file
// once, and each pass of the delivery opens it once more, however many calls
// it takes.
TEST_F(LieferungTest, APassOpensTheFileOnceHoweverManyCalls) {
    std::vector<Satz> saetze = {Nadelwechsel(1), KopfEnde()};
    for (int i = 0; i < 3000; ++i) {
        saetze.push_back(Stich(i % 9 - 4, i % 5 - 2));
    }
    saetze.push_back(Ende());
    const std::string pfad = Muster(saetze);
    // The count runs on for the whole process, so the test works with differences.
    const long long vorher = CFile::GetOpenCount();
    CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
    EXPECT_EQ(CFile::GetOpenCount() - vorher, 1);
    darst.SetFaktoren(120, 100, 10, 0x0105);
    for (int n : {16, 1000, 5000}) {
        const long long vorPass = CFile::GetOpenCount();
        int aufrufe = 0;
        const SatzListe geliefert = Liefere(darst, n, &aufrufe);
        EXPECT_EQ(CFile::GetOpenCount() - vorPass, 1) << "n = " << n;
        EXPECT_GE(geliefert.size(), saetze.size()) << "n = " << n;
        EXPECT_EQ(geliefert.back(), kEnde) << "n = " << n;
        // 3003 records in the file at 16 a call need at least 188 calls, which shows that the
        // single opening really served many calls.
        if (n == 16) {
            EXPECT_GT(aufrufe, 180);
        }
    }
}

TEST_F(LieferungTest, ALongStartMoveArrivesSplit) {
    CMusterDarst darst(nullptr, Muster({KopfEnde(), Stich(5, 5), Ende()}, -20000, 0, 0, 10).c_str(),
                       1, 0, 16000);
    darst.SetFaktoren(100, 100, 0, 0x0007);  // (left, bottom) = (-20000, 0)
    // From (-20000, 0) to the origin it is 20000, more than the 16383 one record takes here: 16383
    // + 3617. The needle is switched once around both parts, not around each.
    const SatzListe erwartet = {kKopfEnde, kNadelAus, M(16383, 0), M(3617, 0),
                                kNadelEin, M(5, 5),   kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, AScaledStitchBeyondFifteenBitsArrivesSplit) {
    CMusterDarst darst(nullptr, Muster({Stich(10000, 4000), Ende()}).c_str(), 1, 0, 16000);
    darst.SetFaktoren(200, 200, 0, 0);
    // 20000 x 8000: the long axis in full steps, the other in proportion.
    const SatzListe erwartet = {M(16383, 6553), M(3617, 1447), kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, ALongMoveToTheEndPointArrivesSplit) {
    CMusterDarst darst(nullptr,
                       Muster({Stich(15000, 0), Stich(15000, 0), Ende()}, 0, 0, 30000, 10).c_str(),
                       1, 0, 16000);
    darst.SetFaktoren(100, 100, 0, 0x0700);  // back to (0, 0)
    // Each stitch of 15000 fits into one record. The way back from (30000, 0) does not and arrives
    // as 16383 + 13617. No needle return is asked for, so the 0xA103 and 0xC103 records are
    // absent.
    const SatzListe erwartet = {M(15000, 0),  M(15000, 0),  kNadelAus, {0x0003, 0xE105},
                                M(-16383, 0), M(-13617, 0), kEnde};
    EXPECT_EQ(Liefere(darst, 100), erwartet);
}

TEST_F(LieferungTest, AFileRefusedAtOpeningDeliversNothing) {
    CMusterDarst darst(nullptr, Pfad("fehlt.nc").c_str(), 1, 0, 16000);
    darst.GetDataInit();
    BYTE puffer[64];
    // -1, not 0: the caller can tell a design that did not open from one that is delivered to its
    // end.
    EXPECT_EQ(darst.GetData(puffer, 16), -1);
}

}  // namespace
