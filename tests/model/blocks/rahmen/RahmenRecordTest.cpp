// The frame block's record: golden bytes of the 14 words this writer
// stores, older records of 8 words with their defaults, surplus words of a
// newer writer, the names and the parameter sets taken back from the
// objects; the copy.

#include "RahmenHilfen.h"

namespace {

using rahmen_test::Fuelle;
using rahmen_test::Liste;
using rahmen_test::RahmenUmgebung;
using test_support::Bytes;
using test_support::Join;
using test_support::Le16;
using test_support::Text;

// Builds the expected record from parts: the data block's share and the contour are taken from
// their own writers, and the words between them are spelled out by hand. A change in the frame's
// own layout thus shows up here, while a change in those two parts does not.
class RahmenRecord : public RahmenUmgebung {
protected:
    // The data block's part of the frame's record, as the data block
    // writes it.
    Bytes DatenTeil(const CRahmenBaustein& frame) {
        // The copy is a plain data block, so its Serialize writes the base part without the names,
        // words and contour that a frame adds.
        CDatenBaustein basis;
        basis.CopyFrom(frame);
        return Store(design, [&](CArchive& ar) { basis.Serialize(ar); });
    }
    Bytes Speichere(CRahmenBaustein& frame) {
        return Store(design, [&](CArchive& ar) { frame.Serialize(ar); });
    }
    // Returns the number of bytes left unread; 0 means that the record was taken up to its end.
    size_t Lade(CRahmenBaustein& frame, const Bytes& bytes) {
        return Load(design, bytes, [&](CArchive& ar) { frame.Serialize(ar); });
    }
    Bytes KonturBytes(const CSFloatVectArray& kontur) {
        // Serialize needs an array it may change, but the contour comes in as const, so a copy is
        // stored.
        CSFloatVectArray kopie;
        kopie.Copy(kontur);
        return Store(design, [&](CArchive& ar) { kopie.Serialize(ar); });
    }

    FakeDesign design{1, FALSE};
};

// A string as the archive writes it: one length byte, then the characters. "Lib\Oval" gives 8 and
// its eight characters. The one byte is enough for short texts such as these.
Bytes Zeichenkette(const char* text) {
    const Bytes t = Text(text);
    return Join({Bytes{BYTE(t.size())}, t});
}

// Each value is cut to 16 bits, so negative numbers come out in two's complement: -60 becomes
// 0xFFC4.
Bytes Worte(std::initializer_list<int> worte) {
    Bytes all;
    for (int w : worte) {
        const Bytes b = Le16(unsigned(w) & 0xFFFF);
        all.insert(all.end(), b.begin(), b.end());
    }
    return all;
}

// A frame without objects (nothing to calculate) and a distinct value in
// every stored field.
void FuelleFelder(CRahmenBaustein& frame) {
    // Marked as calculated, so that storing leaves the frame as it was filled here.
    frame.SetBlockCalculated(TRUE);
    frame.SetRahmenLibName("Lib");
    frame.SetRahmenName("Oval");
    frame.SetBorderNeedle(3);
    frame.SetFillNeedle(7);
    frame.SetBorderWidth(80);
    frame.SetTieOffLimit(12);
    frame.SetTrimLimit(130);
    frame.SetEndFunctions(0x5);
    frame.SetElementFlags(kRahmenSatinRand | kRahmenFuellung);
    frame.SetRahmenRect(-60, -20, 440, 280);
    CParaSatz& rand = frame.GetBorderParameters();
    rand.m_Stichdichte = int16_t(450);
    rand.m_UnterlegerDichte = int16_t(300);
    rand.SetKonturUnterleger(TRUE);
    rand.SetZickzackUnterleger(FALSE);
    rand.m_Teilung = int8_t(-3);
    rand.SetRunVerkuerzung(40);
    rand.m_RunMax = uint16_t(30);
    // Two points with different kinds and a negative coordinate, so that the contour's part is not
    // trivially symmetric.
    frame.GetRahmenKontur().Add(CSFloatVect(1, 2, PointKind::Straight));
    frame.GetRahmenKontur().Add(CSFloatVect(-3, 4, PointKind::Corner));
}

TEST_F(RahmenRecord, FourteenWordsFollowTheNamesAndPrecedeTheContour) {
    CRahmenBaustein frame;
    FuelleFelder(frame);
    // The first word, 14, counts the words after it and not itself. In 0x0703 the fill needle 7 is
    // the high byte and the border needle 3 the low one. Library and frame name share one string,
    // joined by a backslash.
    const Bytes erwartet = Join({
        DatenTeil(frame),
        Zeichenkette("Lib\\Oval"),
        Worte({14, 0x0703, 80,
               450, 300,  // the border set's density and underlay density
               2,         // underlay code: line underlay only
               0xFD,      // division -3 as a byte
               0x281E,    // running shortening 40 high, running maximum 30 low
               12, -60, -20, 440, 280, 130,
               0x55}),  // element flags high nibble, end functions low
        KonturBytes(frame.GetContour()),
    });
    EXPECT_EQ(Speichere(frame), erwartet);
}

// The eight words end with the tie-off limit. Corners, trim limit and flags are missing and must
// come from the defaults.
TEST_F(RahmenRecord, AnEightWordRecordLoadsTheDefaultsOfWhatItLacks) {
    CRahmenBaustein alt;
    alt.SetBlockCalculated(TRUE);
    CSFloatVectArray kontur;
    kontur.Add(CSFloatVect(5, 6, PointKind::Curved));
    const Bytes bytes = Join({
        DatenTeil(alt),
        Zeichenkette("Kreis  "),
        Worte({8, 0x0002, 90, 500, 200, 1, 0, 0x1020, 0xFFF0}),
        KonturBytes(kontur),
    });
    CRahmenBaustein frame;
    // End functions and element flags are set to other values first, so the defaults checked below
    // can come only from loading.
    frame.SetEndFunctions(3);
    frame.SetElementFlags(kRahmenFuellung);
    EXPECT_EQ(Lade(frame, bytes), 0U);
    // Trailing blanks of the stored name are cut, and a name without a backslash has no library.
    EXPECT_EQ(frame.GetFrameName(), "Kreis");
    EXPECT_EQ(frame.GetLibraryName(), "");
    EXPECT_EQ(frame.GetNeedleWord(), 2);
    EXPECT_EQ(frame.GetBorderWidth(), 90);
    EXPECT_EQ(frame.GetTieOffLimit(), 0xFFF0);  // unsigned
    EXPECT_EQ(frame.GetFirstCorner(), CPoint(-50, -250));
    EXPECT_EQ(frame.GetSecondCorner(), CPoint(450, 250));
    EXPECT_EQ(frame.GetTrimLimit(), 127);
    EXPECT_EQ(frame.GetElementFlags(), kRahmenSatinRand);
    EXPECT_EQ(frame.GetEndFunctions(), 0);
    EXPECT_TRUE(frame.IsBlockCalculated());
    ASSERT_EQ(frame.GetContour().GetSize(), 1);
    EXPECT_EQ(frame.GetContour().GetAt(0).kind, PointKind::Curved);
}

// Which fields a record holds follows from its count alone, so a wrong step here would shift
// everything behind it, the contour included.
TEST_F(RahmenRecord, CountedWordsDecideWhatIsReadAndSurplusWordsAreSkipped) {
    struct Fall {
        const char* name;
        Bytes worte;  // from the count on
        CPoint ecke0;
        int trim;
        BYTE elements;
        WORD endFunctions;
    };
    // With nine words there is no room for four corner words, so the ninth, 7, is the trim limit
    // and the corners keep their default. With thirteen, the corners are 1 to 4 and the trim limit
    // is 9. A fourteenth word 0x0006 splits into element flags 0, read as satin, and end functions
    // 6.
    const Fall faelle[] = {
        {"nine words: corners need four", Worte({9, 1, 100, 0, 0, 0, 0, 0, 10, 7}),
         CPoint(-50, -250), 7, kRahmenSatinRand, 0},
        {"thirteen words: corners, trim, no flag word",
         Worte({13, 1, 100, 0, 0, 0, 0, 0, 10, 1, 2, 3, 4, 9}), CPoint(1, 2), 9, kRahmenSatinRand,
         0},
        {"element flags 0 read as a satin border",
         Worte({14, 1, 100, 0, 0, 0, 0, 0, 10, 1, 2, 3, 4, 9, 0x0006}), CPoint(1, 2), 9,
         kRahmenSatinRand, 6},
        {"sixteen words: two skipped",
         Worte({16, 1, 100, 0, 0, 0, 0, 0, 10, 1, 2, 3, 4, 9, 0x0030, 0x1111, 0x2222}),
         CPoint(1, 2), 9, kRahmenLaufRand | kRahmenSatinRand, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CRahmenBaustein alt;
        alt.SetBlockCalculated(TRUE);
        CSFloatVectArray kontur;
        kontur.Add(CSFloatVect(5, 6, 0));
        const Bytes bytes =
            Join({DatenTeil(alt), Zeichenkette("Lib\\A\\B"), f.worte, KonturBytes(kontur)});
        CRahmenBaustein frame;
        // Nothing unread and one contour point below show that the surplus words were skipped, not
        // taken for the contour.
        EXPECT_EQ(Lade(frame, bytes), 0U);
        EXPECT_EQ(frame.GetLibraryName(), "Lib");
        // The string is split at its first backslash; a later one stays part of the frame name.
        EXPECT_EQ(frame.GetFrameName(), "A\\B");
        EXPECT_EQ(frame.GetFirstCorner(), f.ecke0);
        EXPECT_EQ(frame.GetTrimLimit(), f.trim);
        EXPECT_EQ(frame.GetElementFlags(), f.elements);
        EXPECT_EQ(frame.GetEndFunctions(), f.endFunctions);
        EXPECT_EQ(frame.GetContour().GetSize(), 1);
    }
}

TEST_F(RahmenRecord, ABuiltFrameIsStoredCalculatedAndLoadsItsSetsFromItsObjects) {
    CRahmenBaustein frame;
    // Density and width are set before Fuelle, because building makes the objects from them.
    frame.GetBorderParameters().m_Stichdichte = int16_t(420);
    frame.SetBorderWidth(80);
    Fuelle(frame, 0, 0, 300, 200, kRahmenSatinRand, 4);
    ASSERT_FALSE(frame.IsBlockCalculated());
    const Bytes bytes = Speichere(frame);
    // Storing calculated the frame, so a record never leaves here with a merely built one.
    EXPECT_TRUE(frame.IsBlockCalculated());

    CRahmenBaustein geladen;
    EXPECT_EQ(Lade(geladen, bytes), 0U);
    EXPECT_EQ(Liste(geladen), Liste(frame));
    // Neither set was touched in the new frame, so 80 and 420 stem from the record.
    EXPECT_EQ(geladen.GetBorderParameters().m_Breite.Get(), 80);
    EXPECT_EQ(geladen.GetBorderParameters().m_Stichdichte.Get(), 420);
    EXPECT_EQ(geladen.GetBorderWidth(), 80);
    EXPECT_EQ(geladen.GetNeedleWord(), 4);
    // Storing the loaded frame gives the same bytes, so loading loses nothing and invents nothing
    // that the record shows.
    EXPECT_EQ(Speichere(geladen), bytes);
}

TEST_F(RahmenRecord, AClonedFrameStoresAsTheOriginal) {
    CRahmenBaustein frame;
    FuelleFelder(frame);
    std::unique_ptr<CBaustein> kopie(frame.Clone());
    // A second view of the same object; kopie stays the owner.
    auto* rahmen = dynamic_cast<CRahmenBaustein*>(kopie.get());
    ASSERT_NE(rahmen, nullptr);
    EXPECT_NE(rahmen->GetId(), frame.GetId());
    // The two ids differ while the bytes agree, so the id is no part of the record.
    EXPECT_EQ(Speichere(*rahmen), Speichere(frame));
    EXPECT_EQ(rahmen->GetTyp(), kTypRahmen);
}

}  // namespace
