/*
 * Checks the stored form of the fill object, its setters, its exchange with parameter sets and its
 * division lines. The storage tests separate the fill's own bytes from the stitch part written by
 * the base class, then compare them with hand-built records or feed such records to the reader.
 * The version written depends on the values: 4 to 7 appear here, the lowest that can carry what is
 * set, while version 3 is only read. Since the fields follow one another without names, one word
 * too many or too few shifts the rest, so the loads mostly check that no byte is left over.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ModelUmgebung.h"
#include "../stichdaten/StichdatenRecords.h"
#include "model/EingabeKontext.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/stichdaten/DatenArray.h"
#include "parameters/ParaSatz.h"
#include "platform/core/StringList.h"

namespace {

using test_support::Bytes;
using test_support::Join;
using test_support::Le16;
using test_support::Text;

Bytes Str(const std::string& s) {
    // The length takes a single byte, as MFC archives store short strings, so s must stay below
    // 255 characters.
    return Join({Bytes{BYTE(s.size())}, Text(s)});
}
Bytes B(unsigned v) {
    return Bytes{BYTE(v)};
}

// The nine fixed words of the counted block with their usual values.
Bytes FesteWorte(unsigned spiegel = 0) {
    // Nine words are 18 bytes. With the length byte of the fringe string they give the count 19
    // that the tests write in front; only the last word, the mirror flag, varies.
    return Join({Le16(2), Le16(100), Le16(2), Le16(1), Le16(4), Le16(0), Le16(1), Le16(1),
                 Le16(spiegel)});
}

class FlaechenObjectTest : public ModelUmgebung {
protected:
    // The bytes of the fill's own part: everything after the stitch part.
    Bytes FlaechenTeil(CFlaechenObject& object) {
        // The object is stored twice, once whole and once through the base class alone, and the
        // length of the second is cut from the front of the first. This relies on the stitch part
        // coming first and on storing leaving the object unchanged.
        const Bytes alles = Store(design, [&](CArchive& ar) { object.Serialize(ar); });
        const Bytes basis =
            Store(design, [&](CArchive& ar) { object.CStichObject::Serialize(ar); });
        return Bytes(alles.begin() + long(basis.size()), alles.end());
    }
    // Loads the stitch part of a default object followed by the given fill
    // part; returns the bytes left.
    size_t LadeTeil(CFlaechenObject& into, const Bytes& teil) {
        // Only the stitch part comes from this default object. Values the test has set in the
        // target beforehand stay visible wherever the reader does not overwrite them.
        CFlaechenObject vorlage;
        const Bytes basis =
            Store(design, [&](CArchive& ar) { vorlage.CStichObject::Serialize(ar); });
        return Load(design, Join({basis, teil}), [&](CArchive& ar) { into.Serialize(ar); });
    }
    void RoundTrip(CFlaechenObject& object, CFlaechenObject& loaded) {
        const Bytes bytes = Store(design, [&](CArchive& ar) { object.Serialize(ar); });
        // Zero bytes left shows that reader and writer agree on the length; comparing the values
        // is up to the caller.
        EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    }

    FakeDesign design{1, FALSE};
};

// The tail after the macro name for versions 5 and 6 with default values.
Bytes Rest(unsigned version) {
    // Version 4 ends after these three pull words, version 5 adds the five underlay words, and
    // version 6 adds the shift 50 and the shortening length 80.
    Bytes rest = Join({Le16(0), Le16(0), Le16(0)});
    if (version >= 5) {
        // Two of these words hold two values each: 0x2D00 is the angle 45 above the kind flags 0,
        // and 0x2805 is the area values 40 and 5.
        rest = Join({rest, Le16(0), Le16(0x2D00), Le16(2000), Le16(0), Le16(0x2805)});
    }
    if (version >= 6) {
        rest = Join({rest, Le16(50), Le16(80)});
    }
    return rest;
}

TEST_F(FlaechenObjectTest, DefaultObjectWritesVersionSix) {
    CFlaechenObject object;
    // The 19 counts the fixed words and the empty fringe string. Changing a default value or the
    // order of the fields breaks this comparison, and with it the reading of stored designs.
    const Bytes expected =
        Join({Le16(6), Str("\t"), B(0x80), Le16(19), FesteWorte(), B(0), Str(""), B(0),
              Le16(0x0A08), Le16(0x0028), Le16(10), Str(""), Rest(6), Le16(0)});
    EXPECT_EQ(FlaechenTeil(object), expected);
    CFlaechenObject loaded;
    // A value other than the default, so the 50 checked below can only come from the record.
    loaded.Verschub = 7;
    RoundTrip(object, loaded);
    EXPECT_EQ(loaded.Verschub, 50);
    EXPECT_EQ(loaded.Verkuerzlaenge, 80);
    // The empty group is written as a leading tab, which reads as "Standard".
    EXPECT_EQ(loaded.StichGruppe, CString("Standard"));
    EXPECT_EQ(loaded.IsCalculated(), FALSE);
}

TEST_F(FlaechenObjectTest, VersionFourLeavesTheUnderlayToTheReader) {
    CFlaechenObject object;
    // 100 is what the reader assumes when a record has no shift words, so this value lets the
    // writer do without them.
    object.Verschub = 100;
    object.RunAbst = 12;
    object.RunMax = 30;
    object.UnterlegerDichte = 1500;
    object.UnterlegerWinkel = 60;
    const Bytes teil = FlaechenTeil(object);
    // The version word is stored low byte first, so the first byte is enough for small versions.
    EXPECT_EQ(teil[0], 4);
    // No underlay block and no shift words: the macro string is followed by
    // the pull words and the division lines.
    const Bytes ende = Join({Str(""), Rest(4), Le16(0)});
    // Compared from the back, because only the end of the record matters here.
    EXPECT_TRUE(std::equal(ende.rbegin(), ende.rend(), teil.rbegin()));
    CFlaechenObject loaded;
    RoundTrip(object, loaded);
    // The density 1500 and the angle 60 are not part of this version and come back as the defaults
    // 2000 and 45. The two area values are taken from RunAbst and RunMax instead, hence 12 and 30.
    EXPECT_EQ(loaded.UnterlegerDichte, 2000);
    EXPECT_EQ(loaded.UnterlegerWinkel, 45);
    EXPECT_EQ(loaded.UnterlegerFlaeche1, 12);
    EXPECT_EQ(loaded.UnterlegerFlaeche2, 30);
    EXPECT_EQ(loaded.Verschub, 100);
}

TEST_F(FlaechenObjectTest, VersionFiveAndSevenCarryTheirValues) {
    CFlaechenObject fuenf;
    // As in the test before, 100 avoids the shift words; it is the swing values that now call for
    // the underlay block and so for version 5.
    fuenf.Verschub = 100;
    fuenf.DeckstichSwing = 3;
    fuenf.UnterlegerSwing2 = 7;
    EXPECT_EQ(FlaechenTeil(fuenf)[0], 5);
    CFlaechenObject loaded5;
    RoundTrip(fuenf, loaded5);
    EXPECT_EQ(loaded5.DeckstichSwing, 3);
    EXPECT_EQ(loaded5.UnterlegerSwing2, 7);

    CFlaechenObject sieben;
    // The shift keeps its default 50 here, which alone needs version 6; the macro's additional
    // values raise it to 7.
    sieben.MakroName = "Welle";
    sieben.MakroAbstandBreite = 80;
    sieben.MakroFlags = 0x04;
    sieben.MakroVerschub = 3;
    EXPECT_EQ(FlaechenTeil(sieben)[0], 7);
    CFlaechenObject loaded7;
    RoundTrip(sieben, loaded7);
    EXPECT_EQ(loaded7.MakroName, CString("Welle"));
    EXPECT_EQ(loaded7.MakroAbstandBreite, 80);
    EXPECT_EQ(loaded7.MakroFlags, 0x04);
    EXPECT_EQ(loaded7.MakroVerschub, 3);

    // A switched-off macro is not stored, so the version falls to 6.
    sieben.MakroFlags = 0x80;
    EXPECT_EQ(FlaechenTeil(sieben)[0], 6);
}

TEST_F(FlaechenObjectTest, MirroredRhythmTravelsAsMagnitudeAndFlag) {
    // The sign of the rhythm does not go into its word: -4 is stored as 4, and the last fixed word
    // becomes 1. Rhythm and stitch length add two words to the counted block, so its count is 4 +
    // 18 + 1 = 23.
    CFlaechenObject object;
    object.Teilung = kTeilungRhythmisch;
    object.Rhythmus = -4;
    object.Stichlaenge = 35;
    object.Berechnet = 1;
    object.KoordStatus = 1;
    const Bytes teil = FlaechenTeil(object);
    // The division byte 0x43 holds the kind in its low bits; the bits above vary with the
    // calculated state and the coordinate status.
    const Bytes kopf = Join({Le16(6), Str("\t"), B(0x43), Le16(23), Le16(4), Le16(35),
                             FesteWorte(1), B(0)});
    EXPECT_TRUE(std::equal(kopf.begin(), kopf.end(), teil.begin()));
    CFlaechenObject loaded;
    RoundTrip(object, loaded);
    EXPECT_EQ(loaded.Rhythmus, -4);
    EXPECT_EQ(loaded.Stichlaenge, 35);
    EXPECT_EQ(loaded.IsCalculated(), TRUE);
    EXPECT_EQ(loaded.GetKoordStatus(), 1);
}

// A version-6 fill part with the given name, division byte and counted
// block, then the given template string part and defaults for the rest.
Bytes Teil6(const std::string& name, unsigned teilung, const Bytes& zaehlblock,
            const Bytes& schablone = Str(""), const Bytes& unterleger = {}) {
    // An empty argument stands for the default underlay words, not for a record without them.
    const Bytes ul = unterleger.empty()
                         ? Join({Le16(0), Le16(0x2D00), Le16(2000), Le16(0), Le16(0x2805)})
                         : unterleger;
    return Join({Le16(6), Str(name), B(teilung), zaehlblock, schablone, B(0), Le16(0x0A08),
                 Le16(0x0028), Le16(10), Str(""), Le16(0), Le16(0), Le16(0), ul, Le16(50),
                 Le16(80), Le16(0)});
}

TEST_F(FlaechenObjectTest, CountedBlockOfZeroKeepsDefaultsAndFringe) {
    CFlaechenObject loaded;
    // All three start off their defaults. The contour count and the middle flag must return to 1,
    // while the fringe string stays, because a count of 0 leaves no room even for its length byte.
    loaded.RandFransenReihe = "0.5";
    loaded.ULKonturAnzahl = 9;
    loaded.HolRunAufMitte = 0;
    EXPECT_EQ(LadeTeil(loaded, Teil6("A\tB", 0, Le16(0))), 0u);
    EXPECT_EQ(loaded.RandFransenReihe, CString("0.5"));
    EXPECT_EQ(loaded.ULKonturAnzahl, 1);
    EXPECT_EQ(loaded.HolRunAufMitte, 1);
    EXPECT_EQ(loaded.StichGruppe, CString("A"));
    EXPECT_EQ(loaded.StichName, CString("B"));
}

TEST_F(FlaechenObjectTest, SurplusInTheCountedBlockIsSkipped) {
    // The count 24 covers 18 bytes of words, the length byte, "ab" and three bytes unknown to the
    // reader. It must skip those three, or the template name would be read from them.
    const Bytes block = Join({Le16(19 + 2 + 3), FesteWorte(), B(2), Text("ab"), B(1), B(2), B(3)});
    CFlaechenObject loaded;
    EXPECT_EQ(LadeTeil(loaded, Teil6("X", 0, block)), 0u);
    EXPECT_EQ(loaded.RandFransenReihe, CString("ab"));
    EXPECT_EQ(loaded.Verschub, 50);
}

TEST_F(FlaechenObjectTest, FringeLengthNeverReadsPastTheCount) {
    // The length byte claims 9 characters, the count holds 2.
    const Bytes block = Join({Le16(19 + 2), FesteWorte(), B(9), Text("ab")});
    CFlaechenObject loaded;
    EXPECT_EQ(LadeTeil(loaded, Teil6("X", 0, block)), 0u);
    EXPECT_EQ(loaded.RandFransenReihe, CString("ab"));
}

TEST_F(FlaechenObjectTest, LongFringeIsStoredCutTo255Characters) {
    CFlaechenObject object;
    // The string's length is stored in one byte, so 255 is the most a record can hold; the
    // remaining 45 characters are dropped.
    object.RandFransenReihe = CString(std::string(300, '1').c_str());
    CFlaechenObject loaded;
    RoundTrip(object, loaded);
    EXPECT_EQ(loaded.RandFransenReihe.GetLength(), 255);
}

// The reader takes an underlay word whose low byte is 0 as absent; an angle
// of 256 written as it stands would shift every later field by one word.
TEST_F(FlaechenObjectTest, UnderlayAngleWithAZeroLowByteKeepsTheRecordInStep) {
    CFlaechenObject object;
    object.DeckstichSwing = 3;
    object.UnterlegerWinkel = 256;
    object.UnterlegerDichte = 1500;
    object.Verschub = 60;
    object.Verkuerzlaenge = 70;
    CFlaechenObject loaded;
    RoundTrip(object, loaded);
    // The angle falls back to 45, but the fields stored after it must arrive unchanged; they would
    // show a shift by one word.
    EXPECT_EQ(loaded.UnterlegerWinkel, 45);
    EXPECT_EQ(loaded.UnterlegerDichte, 1500);
    EXPECT_EQ(loaded.Verschub, 60);
    EXPECT_EQ(loaded.Verkuerzlaenge, 70);
}

TEST_F(FlaechenObjectTest, ReadClampsAndDefaults) {
    // Template width 0, edge stitch length 0, underlay angle 0 with no area word.
    const Bytes schablone = Join({Str("S"), Le16(0), Le16(0x0203)});
    const Bytes ul = Join({Le16(0), Le16(0x0001), Le16(1800), Le16(0)});
    Bytes teil = Teil6("N", 0x07, Join({Le16(19), FesteWorte(), B(0)}), schablone, ul);
    // RandStichLaenge 0 with RunAbst 120 (too large).
    const Bytes rand = Join({B(0), Le16(0x0078), Le16(0x0028), Le16(1)});
    const Bytes alt = Join({B(0), Le16(0x0A08), Le16(0x0028), Le16(10)});
    // Teil6 has no parameter for the edge fields, so their default bytes are searched for and
    // overwritten. The replacement has the same seven bytes, which keeps everything behind it in
    // place.
    auto pos = std::search(teil.begin(), teil.end(), alt.begin(), alt.end());
    // Without a match the copy below would write past the end of the record.
    ASSERT_NE(pos, teil.end());
    std::copy(rand.begin(), rand.end(), pos);
    CFlaechenObject loaded;
    EXPECT_EQ(LadeTeil(loaded, teil), 0u);
    EXPECT_EQ(loaded.Teilung, 0);  // 7 is no division kind
    EXPECT_EQ(loaded.StichGruppe, CString("Standard"));
    EXPECT_EQ(loaded.SchabloneBreite, 100);
    EXPECT_EQ(loaded.SchabloneVerschub, 3);
    EXPECT_EQ(loaded.SchabloneFlags, 2);
    // The word 0x0078 holds stitch length 0 and distance 120; both are replaced, by 10 and 8. The
    // minimum 1 is raised to 3.
    EXPECT_EQ(loaded.RandStichLaenge, 10);
    EXPECT_EQ(loaded.RunAbst, 8);
    EXPECT_EQ(loaded.RunMin, 3);
    EXPECT_EQ(loaded.UnterlegerWinkel, 45);
    EXPECT_EQ(loaded.UnterlegerArtFlags, 1);
    // With no area word in the record the two values match the corrected RunAbst 8 and the RunMax
    // 40, as in a version 4 record.
    EXPECT_EQ(loaded.UnterlegerFlaeche1, 8);
    EXPECT_EQ(loaded.UnterlegerFlaeche2, 40);
}

TEST_F(FlaechenObjectTest, GroupAndNameSplitAtTheFirstTab) {
    struct Fall {
        const char* gespeichert;
        const char* gruppe;
        const char* name;
    };
    // A tab splits the text only if a group stands before it. Later tabs belong to the name, and a
    // leading tab stays in it, with "Standard" as the group.
    for (const Fall& f : {Fall{"Gruppe\tName\tX", "Gruppe", "Name\tX"},
                          Fall{"NurName", "Standard", "NurName"},
                          Fall{"\tName", "Standard", "\tName"}}) {
        CFlaechenObject loaded;
        LadeTeil(loaded, Teil6(f.gespeichert, 0, Le16(0)));
        EXPECT_EQ(loaded.StichGruppe, CString(f.gruppe)) << f.gespeichert;
        EXPECT_EQ(loaded.StichName, CString(f.name)) << f.gespeichert;
    }
}

TEST_F(FlaechenObjectTest, OldVersionsSwapTheEdgeIrregularities) {
    // Version 3: macro name, pull words, no underlay block, no shift words.
    const Bytes teil = Join({Le16(3), Str("N"), B(0), Le16(0), Str(""), B(2), Le16(11), Le16(22),
                             Le16(0x0A08), Le16(0x0028), Le16(10), Str(""), Le16(1), Le16(2),
                             Le16(3), Le16(0)});
    CFlaechenObject loaded;
    EXPECT_EQ(LadeTeil(loaded, teil), 0u);
    EXPECT_EQ(loaded.RandArt, 2);
    EXPECT_EQ(loaded.Rand0Irreg, 22);
    EXPECT_EQ(loaded.Rand1Irreg, 11);
    EXPECT_EQ(loaded.RampeNr, 3);
    // Without shift words the reader takes 100, not the 50 of a new object.
    EXPECT_EQ(loaded.Verschub, 100);
}

TEST_F(FlaechenObjectTest, SettersCompareFirstAndMark) {
    CFlaechenObject object;
    object.SetCalculated(TRUE);
    // Setting the value already held returns FALSE and leaves the calculated state alone, so an
    // unchanged dialog causes no new calculation.
    EXPECT_EQ(object.SetTeilung(0), FALSE);
    EXPECT_EQ(object.IsCalculated(), TRUE);
    // A real change returns TRUE, clears the calculated state and sets the coordinate status to 1.
    EXPECT_EQ(object.SetTeilung(2), TRUE);
    EXPECT_EQ(object.IsCalculated(), FALSE);
    EXPECT_EQ(object.GetKoordStatus(), 1);
    object.SetFehlerCode(-7);
    EXPECT_EQ(object.GetFehlerCode(), -7);
    EXPECT_EQ(object.SetMakroReihenWert(0.0), FALSE);
    EXPECT_EQ(object.SetMakroReihenWert(2.5), TRUE);
    EXPECT_EQ(object.SetRandIrreg(0, 0, ""), FALSE);
    EXPECT_EQ(object.SetRandIrreg(5, 0, ""), TRUE);
    // The status goes from 1 back to 0 first, so that the request for 2 finds no 1 to follow and
    // is ignored.
    object.SetCoordEditState(0);
    object.SetCoordEditState(2);
    EXPECT_EQ(object.GetKoordStatus(), 0);  // 2 only follows 1
}

TEST_F(FlaechenObjectTest, UnderlayValuesGoInAndOutTogether) {
    CFlaechenObject object;
    object.SetCalculated(TRUE);
    // These are the twenty default values, so nothing counts as changed. The second call differs
    // only in the last one, which shows that even the final argument is compared.
    EXPECT_EQ(object.SetUnterleger(8, 40, 10, 2, 0, 0, 4, 0, 2000, 0, 40, 5, 45, 1, 2, 100, 0, 1,
                                   1, 0),
              FALSE);
    EXPECT_EQ(object.IsCalculated(), TRUE);
    EXPECT_EQ(object.SetUnterleger(8, 40, 10, 2, 0, 0, 4, 0, 2000, 0, 40, 5, 45, 1, 2, 100, 0, 1,
                                   1, 7),
              TRUE);
    EXPECT_EQ(object.IsCalculated(), FALSE);
    // The variables have no starting values; GetUnterleger has to fill them all. Their types must
    // match its pointer parameters, and f2 comes before f1 in the call, so 40 is read before 5.
    uint16_t a, b, c, art;
    int16_t d, e, f, g, h, w;
    uint8_t s1, s2, f2, f1, anzahl, ecken;
    int32_t kl, hol, mit, insel;
    object.GetUnterleger(&a, &b, &c, &d, &art, &s1, &e, &s2, &f, &g, &f2, &f1, &w, &anzahl, &h,
                         &ecken, &kl, &hol, &mit, &insel);
    EXPECT_EQ(insel, 7);
    EXPECT_EQ(f, 2000);
    EXPECT_EQ(f2, 40);
    EXPECT_EQ(f1, 5);
}

TEST_F(FlaechenObjectTest, CloneCopiesValuesAndLinesButNotErrors) {
    CFlaechenObject object;
    object.MakroName = "M";
    object.FehlerCode = 3;
    auto* linie = new CSFloatVectArray();
    linie->Add(CSFloatVect(1, 2, 1));
    object.Teilungslinien.AddTail(linie);
    // The caller owns the clone and deletes it at the end of the test.
    CDataObject* kopie = object.Clone();
    auto* f = dynamic_cast<CFlaechenObject*>(kopie);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MakroName, CString("M"));
    EXPECT_EQ(f->FehlerCode, 0);
    ASSERT_EQ(f->Teilungslinien.GetCount(), 1);
    // A different pointer shows that the line itself was copied, so editing or freeing one
    // object's line does not touch the other's.
    EXPECT_NE(f->Teilungslinien.GetAt(0), linie);
    delete kopie;
}

// Returns a new array that the tests hand over to Teilungslinien and do not delete themselves.
CSFloatVectArray* Linie(std::initializer_list<CSFloatVect> punkte) {
    auto* linie = new CSFloatVectArray();
    for (const CSFloatVect& p : punkte) {
        linie->Add(p);
    }
    return linie;
}

TEST_F(FlaechenObjectTest, ThinningKeepsFirstLastAndFarPoints) {
    CFlaechenObject object;
    object.Teilungslinien.AddTail(Linie({CSFloatVect(0, 0, 1), CSFloatVect(3, 0, 1),
                                         CSFloatVect(4, 0, 1), CSFloatVect(10, 0, 1),
                                         CSFloatVect(12, 0, 1)}));
    // With a distance of 5, the points at 3 and 4 are too close to the kept point 0 and go. The
    // point at 10 is far enough away, and 12 stays as the last point although it is only 2 further
    // on.
    EXPECT_EQ(object.CleanupKonturen(nullptr, Bereinigung::Ausduennen, 5, 0), TRUE);
    const CSFloatVectArray& l = *object.Teilungslinien.GetAt(0);
    ASSERT_EQ(l.GetSize(), 3);
    EXPECT_EQ(l.GetAt(1).x, 10.0f);
    EXPECT_EQ(l.GetAt(2).x, 12.0f);
    // A second run finds nothing to remove and reports no change.
    EXPECT_EQ(object.CleanupKonturen(nullptr, Bereinigung::Ausduennen, 5, 0), FALSE);
}

TEST_F(FlaechenObjectTest, DivisionLineRecords) {
    CFlaechenObject object;
    // A line of one point, placed in front of the one whose records are compared.
    object.Teilungslinien.AddTail(Linie({CSFloatVect(5, 5, 1)}));
    object.Teilungslinien.AddTail(
        Linie({CSFloatVect(1.5, -2, 1), CSFloatVect(10, 20, 0x0002 | 0x0008)}));
    CEingabeKontext ctx;
    CDatenArray data;
    object.WriteStichdaten(&data, CFloatVect(), &ctx);
    // Point records hold y before x: (10, 20) is 0x0014, 0x000A. Coordinates use 15 bits, so -2
    // becomes 0x7FFE, and 1.5 is rounded to 2. The words with the top bit set are control records,
    // and one of them precedes the second point because of its kind flags.
    const std::vector<StichDaten> erwartet = {F(0x850C, 0x0101), F(0x8502, 0x0000),
                                              F(0x7FFE, 0x0002), F(0x8504, 1),
                                              F(0x0014, 0x000A), F(0x850C, 0x0102)};
    std::vector<StichDaten> records = Records(data);
    // Needed before the next step, which counts back six records from the end and drops everything
    // in front of them.
    ASSERT_GE(records.size(), erwartet.size());
    records.erase(records.begin(), records.end() - long(erwartet.size()));
    EXPECT_EQ(records, erwartet);
}

TEST_F(FlaechenObjectTest, ParameterSetExchange) {
    CFlaechenObject object;
    object.StichName = "Satin";
    object.Teilung = 3;
    object.Rhythmus = -5;
    object.UnterlegerArtFlags = 0x05;
    object.UnterlegerSwing2 = 9;
    object.UnterlegerFlaeche1 = 6;
    object.UnterlegerWinkel = 30;
    object.RandFransenReihe = "0.5,0.7";
    CParaSatz set;
    object.GetParameter(&set);
    EXPECT_EQ(set.m_ULFlaecheSwing.Get(), 9);
    EXPECT_EQ(set.m_ULFlaecheRandAbstand.Get(), 6);
    EXPECT_EQ(set.m_ULFlaecheWinkel.Get(), 30);
    // The second object is built from the set alone, so each matching value must have travelled
    // both ways, including the sign of the rhythm.
    CFlaechenObject kopie(set, kObjektFlaeche);
    EXPECT_EQ(kopie.StichName, CString("Satin"));
    EXPECT_EQ(kopie.Teilung, 3);
    EXPECT_EQ(kopie.Rhythmus, -5);
    EXPECT_EQ(kopie.UnterlegerArtFlags, 0x05);
    EXPECT_EQ(kopie.UnterlegerSwing2, 9);
    EXPECT_EQ(kopie.RandFransenReihe, CString("0.5,0.7"));

    // This set starts with no value defined. Only the division is then set, so the other values of
    // the target must survive.
    CParaSatz leer(false);
    leer.m_Teilung.Set(1);
    kopie.SetDefinedParameter(&leer);
    EXPECT_EQ(kopie.Teilung, 1);
    EXPECT_EQ(kopie.Rhythmus, -5);
    EXPECT_EQ(kopie.UnterlegerArtFlags, 0x05);
}

TEST_F(FlaechenObjectTest, MacroAndTemplateNamesListAndRename) {
    CFlaechenObject object;
    object.MakroName = "alt";
    CStringList namen;
    object.AddMakroName(&namen);
    // Adding the same name again must not create a second entry.
    object.AddMakroName(&namen);
    EXPECT_EQ(namen.GetCount(), 1);
    CStringList paare;
    // An entry has the form old|new. One without a stroke and one without an old name must be
    // passed over without stopping the search for the third.
    paare.AddTail("ohneStrich");
    paare.AddTail("|x");
    paare.AddTail("alt|neu");
    object.RenameMakro(&paare);
    EXPECT_EQ(object.MakroName, CString("neu"));
    // The object has no template, and its empty name must not be taken as a match for the empty
    // old name in "|x".
    object.RenameSchablone(&paare);
    EXPECT_TRUE(object.SchabloneName.IsEmpty());
}

}  // namespace
