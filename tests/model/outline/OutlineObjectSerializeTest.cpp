/*
 * Builds fills in memory, sends them through a CArchive and checks the stored bytes, the version
 * word and the values that come back. A stream starts with the fill-area part, whose length tells
 * where the version word lies, and the layout behind it depends on that version. Some tests store
 * a fill and load it into a second one; others join a stream by hand from empty containers and
 * little-endian words and only load it.
 */
#include <gtest/gtest.h>

#include "OutlineObjectTestHilfen.h"
#include "platform/core/WordArrays.h"

namespace {

using namespace outline_test;
using test_support::Bytes;
using test_support::F64;
using test_support::Join;
using test_support::Le16;

class OutlineObjectSerializeTest : public OutlineUmgebung {
protected:
    Bytes Speichere(COutlineObject& o) {
        return Store(design, [&](CArchive& ar) { o.Serialize(ar); });
    }
    // Load returns the number of bytes left over, so the expected 0 catches a reader that stops
    // early as well as wrong values.
    void Lade(COutlineObject& o, const Bytes& bytes) {
        EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { o.Serialize(ar); }), 0u);
    }
    // The bytes of the fill-area part of a default fill.
    Bytes FlaechenTeil() {
        // The qualified call bypasses the override and writes the base part alone. It fits as a
        // prefix for the other fills because the tests leave their fill-area values at the
        // defaults.
        COutlineObject leer;
        return Store(design, [&](CArchive& ar) { leer.CFlaechenObject::Serialize(ar); });
    }
    // The version word behind the fill-area part.
    unsigned Version(const Bytes& bytes) {
        // The low byte comes first: 04 00 gives 4 | (0 << 8) = 4. With at() a stream that is too
        // short throws instead of being read past its end.
        const size_t i = FlaechenTeil().size();
        return unsigned(bytes.at(i)) | (unsigned(bytes.at(i + 1)) << 8);
    }
    // Lets a container write its own empty form, so the expected streams need no knowledge of how
    // it stores its count.
    template <class T>
    Bytes Leer() {
        T leer;
        return Store(design, [&](CArchive& ar) { leer.Serialize(ar); });
    }
    Bytes Text(const char* text) {
        return Store(design, [&](CArchive& ar) { ar << CString(text); });
    }
    Bytes Dichten(std::initializer_list<int16_t> werte) {
        CShortArray a;
        for (int16_t w : werte) {
            a.Add(w);
        }
        return Store(design, [&](CArchive& ar) { a.Serialize(ar); });
    }
    // The y values 0, 50 and 100 mark the lines, so a test can check their order after loading as
    // 50 * i.
    static void DreiLinien(COutlineObject& o) {
        o.GetLagelinien().AddTail(Kontur({{0, 0}, {100, 0}}));
        o.GetLagelinien().AddTail(Kontur({{0, 50}, {100, 50}}));
        o.GetLagelinien().AddTail(Kontur({{0, 100}, {100, 100}}));
    }
    static void MitVerzahnung(COutlineObject& o) {
        auto* gruppe = new CSFloatVectArrayList();
        gruppe->AddTail(Kontur({{0, 0}, {50, 50}}));
        o.GetVerzahnungslinien().AddTail(gruppe);
    }
};

TEST_F(OutlineObjectSerializeTest, DefaultFillStoresVersionOne) {
    COutlineObject o;
    // Version 1 has a single plain word for the density, here 500, where version 4 has a whole
    // array.
    const Bytes erwartet = Join({FlaechenTeil(), Le16(1), Le16(500), Leer<CSFloatVectArray>(),
                                 Leer<CSFloatVectArrayList>(), Leer<CSFloatVectArrayList>()});
    const Bytes bytes = Speichere(o);
    EXPECT_EQ(bytes, erwartet);
    COutlineObject geladen;
    Lade(geladen, bytes);
    EXPECT_EQ(geladen.GetStichdichten().GetAt(0), 500);
    EXPECT_EQ(geladen.GetAussenkurve().GetSize(), 0);
}

TEST_F(OutlineObjectSerializeTest, ThreeLinesWithOwnDensitiesStoreVersionFourAndKeepTheirOrder) {
    COutlineObject o;
    DreiLinien(o);
    o.GetStichdichten().RemoveAll();
    for (int16_t d : {300, 400, 500}) {
        o.GetStichdichten().Add(d);
    }
    // Three different densities do not fit the one word of version 1, which is why the content
    // asks for version 4.
    const Bytes bytes = Speichere(o);
    EXPECT_EQ(Version(bytes), 4u);
    const Bytes teil = FlaechenTeil();
    const Bytes dichten = Dichten({300, 400, 500});
    // The + 2 skips the version word; the density array follows it directly.
    EXPECT_TRUE(std::equal(dichten.begin(), dichten.end(), bytes.begin() + long(teil.size()) + 2));
    COutlineObject geladen;
    Lade(geladen, bytes);
    ASSERT_EQ(geladen.GetLagelinien().GetCount(), 3);
    EXPECT_EQ(geladen.GetLagelinien().GetAt(0)->GetAt(0).kind & kLagelinienOrdnung, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(geladen.GetLagelinien().GetAt(i)->GetAt(0).y, 50.0f * float(i));
        EXPECT_EQ(geladen.GetStichdichten().GetAt(i), 300 + 100 * i);
    }
}

TEST_F(OutlineObjectSerializeTest, FewerDensitiesThanLinesBecomeTheFirstOne) {
    COutlineObject o;
    DreiLinien(o);
    o.GetStichdichten().RemoveAll();
    o.GetStichdichten().Add(300);
    o.GetStichdichten().Add(400);
    // Storing also changes the fill itself: the stream gets the two densities 300 and 400, while
    // the fill has three afterwards, the added one being a copy of the first.
    const Bytes bytes = Speichere(o);
    const Bytes dichten = Dichten({300, 400});
    EXPECT_TRUE(std::equal(dichten.begin(), dichten.end(),
                           bytes.begin() + long(FlaechenTeil().size()) + 2));
    ASSERT_EQ(o.GetStichdichten().GetSize(), 3);
    EXPECT_EQ(o.GetStichdichten().GetAt(2), 300);
    COutlineObject geladen;
    Lade(geladen, bytes);
    ASSERT_EQ(geladen.GetStichdichten().GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        // The loader finds two densities for three lines and gives all of them the first one, so
        // the stored 400 is lost.
        EXPECT_EQ(geladen.GetStichdichten().GetAt(i), 300);
    }
}

TEST_F(OutlineObjectSerializeTest, WrittenVersionFollowsTheContent) {
    struct Fall {
        const char* name;
        void (*bereite)(COutlineObject&);
        unsigned version;
    };
    const Fall faelle[] = {
        {"island", [](COutlineObject& o) {
             o.GetInseln().AddTail(Quadrat(0, 0, 10));
             // Each island needs its division word; the two lists are kept at the same length.
             o.GetInselTeilungen().Add(0);
         }, 2},
        {"secondary contour", [](COutlineObject& o) {
             o.GetNebenkonturen().AddTail(Quadrat(0, 0, 10));
         }, 3},
        {"curve lists", [](COutlineObject& o) { o.SwitchToLagenListen(); }, 5},
        {"shortening", [](COutlineObject& o) { o.SetVerkuerzungWert(90); }, 6},
        {"interlock with defaults", [](COutlineObject& o) { MitVerzahnung(o); }, 9},
        {"minimum width", [](COutlineObject& o) {
             // Interlock lines alone give version 9, as in the case above; the minimum width on
             // top of them raises it to 10.
             MitVerzahnung(o);
             o.m_FVMindestBreite = 1.0;
         }, 10},
        {"automatic lines", [](COutlineObject& o) {
             MitVerzahnung(o);
             o.m_bFVLinienAuto = 1;
         }, 11},
    };
    for (const Fall& f : faelle) {
        COutlineObject o;
        f.bereite(o);
        const Bytes bytes = Speichere(o);
        EXPECT_EQ(Version(bytes), f.version) << f.name;
        COutlineObject geladen;
        Lade(geladen, bytes);  // reads every byte back
    }
}

TEST_F(OutlineObjectSerializeTest, GradientValuesTravelOnlyWithInterlockLines) {
    COutlineObject ohne;
    ohne.m_FVReihe = "0.1, 0.2";
    COutlineObject geladen;
    Lade(geladen, Speichere(ohne));
    // The row 0.1, 0.2 was never stored, so the loaded fill keeps the default that the fixture has
    // reset.
    EXPECT_STREQ(geladen.m_FVReihe, "1.0, 0.3, 0.7, 0.5, 0.0, 0.8, 0.4");

    COutlineObject mit;
    MitVerzahnung(mit);
    mit.m_bFVLinienAuto = 1;
    mit.m_FVReihe = "0.1, 0.2";
    mit.m_FVStichWegfallenErlaubt = 1;
    mit.m_FVMethodeStarkeVerzahnung = 0;
    mit.m_FVBasisLinie = 1;
    mit.m_FVUnverzahnBreite = 33.0;
    COutlineObject zurueck;
    Lade(zurueck, Speichere(mit));
    EXPECT_STREQ(zurueck.m_FVReihe, "0.1, 0.2");
    EXPECT_EQ(zurueck.m_FVStichWegfallenErlaubt, 1);
    EXPECT_EQ(zurueck.m_FVMethodeStarkeVerzahnung, 0);
    EXPECT_EQ(zurueck.m_bFVLinienAuto, 1);
    EXPECT_EQ(zurueck.m_FVBasisLinie, 1);
    EXPECT_DOUBLE_EQ(zurueck.m_FVUnverzahnBreite, 33.0);
    EXPECT_EQ(zurueck.GetVerzahnungslinienAnzahl(), 1);
}

TEST_F(OutlineObjectSerializeTest, VersionEightKeepsTheRowOfItsMethod) {
    // Version 8 stores two rows, and the flag word picks one: 0 takes the first text, 0.2, and 1
    // the second, 0.9.
    for (const WORD flags : {WORD(0), WORD(1)}) {
        const Bytes bytes = Join({FlaechenTeil(), Le16(8), Dichten({500}), Le16(100), Le16(flags),
                                  F64(15.0), F64(10.0), F64(10.0), Text("0.2"), Text("0.9"),
                                  F64(4.0), F64(1.15), F64(3.0), Leer<CSFloatVectArray>(),
                                  Leer<CSFloatVectArrayList>(), Leer<CSFloatVectArrayList>(),
                                  Leer<CSFloatVectArrayList>(), Leer<CDWordArray>(),
                                  Leer<CSFloatVectArrayList>(), Leer<CLagenListenListe>(),
                                  Leer<CSFloatVectArrayListList>()});
        COutlineObject o;
        Lade(o, bytes);
        EXPECT_STREQ(o.m_FVReihe, flags != 0 ? "0.9" : "0.2");
        // 4.0 and 3.0 differ from the defaults 5.0 and 2.0, so they can only come from the stream.
        EXPECT_DOUBLE_EQ(o.m_FVMindestDiffGraben, 4.0);
        EXPECT_DOUBLE_EQ(o.m_FVMindestRandAbstand, 3.0);
    }
}

TEST_F(OutlineObjectSerializeTest, OldVersionsEmptyWhatTheyDoNotHold) {
    const Bytes zwei = Join({FlaechenTeil(), Le16(2), Le16(50), Leer<CSFloatVectArray>(),
                             Leer<CSFloatVectArrayList>(), Leer<CSFloatVectArrayList>(),
                             Leer<CSFloatVectArrayList>(), Leer<CDWordArray>()});
    COutlineObject o;
    // The target is filled beforehand to show that loading empties what version 2 cannot hold.
    o.GetNebenkonturen().AddTail(Quadrat(0, 0, 10));
    o.SwitchToLagenListen();
    Lade(o, zwei);
    EXPECT_EQ(o.GetNebenkonturen().GetCount(), 0);
    EXPECT_EQ(o.GetStichdichten().GetAt(0), 200);  // below 100: raised
    EXPECT_FALSE(o.HasLagenListen());

    const Bytes vier = Join({FlaechenTeil(), Le16(4), Dichten({500}), Leer<CSFloatVectArray>(),
                             Leer<CSFloatVectArrayList>(), Leer<CSFloatVectArrayList>(),
                             Leer<CSFloatVectArrayList>(), Leer<CDWordArray>(),
                             Leer<CSFloatVectArrayList>()});
    COutlineObject p;
    p.SwitchToLagenListen();
    p.SetVerkuerzungWert(50);
    Lade(p, vier);
    EXPECT_FALSE(p.HasLagenListen());
    // Version 4 has no shortening either, so the 50 goes back to the default 100.
    EXPECT_EQ(p.GetVerkuerzung(), 100);
}

TEST_F(OutlineObjectSerializeTest, UnknownVersionIsRefused) {
    // 12 is one above 11, the highest version that the tests see written.
    const Bytes bytes = Join({FlaechenTeil(), Le16(12), Le16(500)});
    COutlineObject o;
    EXPECT_THROW(Load(design, bytes, [&](CArchive& ar) { o.Serialize(ar); }), CArchiveException);
}

}  // namespace
