// The object-type conversions: the stated cases of each conversion on
// objects built for it, and on the shared pattern (raw stitches, running
// line, satin, complex fill in one block) every conversion in place and
// inserted before and after: what the design holds after do, that undo and
// redo give back either side with no serial id twice, and that the design's
// other objects keep their bytes.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PunchDesign.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "views/undo/punch/UmwandlungCommand.h"

namespace {

using layout_test::Abdruck;
using punch_test::PunchDesign;
using punch_test::PunchMusterTest;

// Each of these is a single bit of a point's kind, so the tests set, clear and read them with
// masks. The helpers below give points kind 1, which has none of the four bits; a test adds what
// its case needs.
constexpr uint16_t kEcke = 0x0008;
constexpr uint16_t kGeschlossen = 0x0004;
constexpr uint16_t kMitte = 0x0100;
constexpr uint16_t kTrenn = 0x0800;

// Each call opens an archive of its own. MFC archives write class information only at a class's
// first use and refer back to it afterwards, so a shared archive would make an object's bytes
// depend on what was stored before it.
std::vector<BYTE> Bytes(const CObject* object) {
    CMemFile datei;
    {
        // The inner scope and Close flush the archive's buffer into the memory file before its
        // bytes are read; without that the result could be cut short.
        CArchive ar(&datei, CArchive::store);
        ar.WriteObject(object);
        ar.Close();
    }
    return datei.GetBytes();
}

// A satin of n pairs 10 apart, rails at y 0 and `breite`, straight points.
std::unique_ptr<CSegmentObject> Satin(int n, float breite = 20, bool mittellinie = false) {
    auto satin = std::make_unique<CSegmentObject>();
    for (int i = 0; i < n; ++i) {
        const float x = 10.0F * float(i);
        // Pair i stands at x = 10 * i with its centre point halfway between the rails. For
        // Satin(4, 20, true) the centre line runs from (0, 10) to (30, 10), with kind 1 | 0x0100 =
        // 0x0101 at each point. Without `mittellinie` the centre points are there as well, but
        // unmarked.
        satin->AddIndex(CSFloatVect(x, 0, 1), CSFloatVect(x, breite, 1),
                        CSFloatVect(x, breite / 2, uint16_t(mittellinie ? 1 | kMitte : 1)));
    }
    return satin;
}

CSFloatVectArray Linie(std::initializer_list<CFloatVect> punkte) {
    CSFloatVectArray linie;
    for (const CFloatVect& p : punkte) {
        linie.Add(CSFloatVect(p, 1));
    }
    return linie;
}

// A context whose current object is the given one, in a block of its own.
struct Einzeln {
    // The object goes into the block's list and is also set as the current object, so a conversion
    // finds it both ways. Callers pass a released pointer and must not delete the object
    // themselves.
    explicit Einzeln(CDataObject* object) {
        block.GetDataList()->AddTail(object);
        kontext.SetElement(&block);
        kontext.m_pObject = object;
    }
    // The destructor body runs before the members are destroyed, so the context is reset while the
    // block it points to still exists. The order of the two members below matters too: `kontext`
    // is declared last and therefore goes first.
    ~Einzeln() { kontext.Reset(TRUE); }
    // The conversion's result, owned by the caller.
    std::unique_ptr<CDataObject> Wandle(UmwandlungCommand&& c) {
        // Calls the conversion directly, with a null first argument and no undo step. The result
        // is not put into the block, hence the unique_ptr; null means the conversion refused. The
        // source stays in place, so one Einzeln can be converted several times in a row.
        return std::unique_ptr<CDataObject>(c.Umwandeln(nullptr, &kontext));
    }
    CDatenBaustein block;
    CEingabeKontext kontext;
};

// Builds no design of its own: tests of a single conversion wrap their object in Einzeln, and
// tests that need blocks, lists and undo create a PunchDesign themselves.
class Umwandlung : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        AddPunchCommandTexte();
    }
};

// ---- the stated cases of the conversions ----------------------------------------

TEST_F(Umwandlung, CentreLineToRunningLineCutsAtTheSplitPoints) {
    auto satin = Satin(10, 20, true);
    // Ten centre points, indices 0 to 9, are split at 4 and 7. A split point opens the next curve,
    // which gives 0-3, 4-6 and 7-9, so sizes 4, 3 and 3, and curve 1 starts at x = 40.
    satin->Mittellinie().ElementAt(4).kind |= kTrenn;
    satin->Mittellinie().ElementAt(7).kind |= kTrenn;
    Einzeln e(satin.release());
    auto running = e.Wandle(MittellinieZuStepplinieCommand(0, 1));
    auto* r = dynamic_cast<CRunningObject*>(running.get());
    ASSERT_NE(r, nullptr);
    // The count leaves out the main curve: it is 2 here, while indices 0 to 2 are valid, 0 being
    // the main curve.
    ASSERT_EQ(r->GetKurvenAnzahl(), 2);
    EXPECT_EQ(r->GetKurve(0)->GetSize(), 4);
    EXPECT_EQ(r->GetKurve(1)->GetSize(), 3);
    EXPECT_EQ(r->GetKurve(2)->GetSize(), 3);
    // Not reversed, though inserted after: there are further curves.
    EXPECT_FLOAT_EQ(r->GetKurve(0)->GetAt(0).x, 0.0F);
    EXPECT_FLOAT_EQ(r->GetKurve(1)->GetAt(0).x, 40.0F);
    // The split bit has done its work once the curves are separate, so it must not stay on the
    // point that now begins a curve.
    EXPECT_EQ(r->GetKurve(1)->GetAt(0).kind & kTrenn, 0);
    EXPECT_EQ(r->GetKurve(2)->GetAt(0).kind & kTrenn, 0);
}

// An inserted line has to join the satin. After it, the line starts where the satin ends, here x =
// 30, so it runs backwards. Before it, the line has to finish at the satin's start, x = 0: one or
// three passes finish at the far end of the line and need the reversal, while two passes come back
// to where they began and do not. In place nothing is reversed.
TEST_F(Umwandlung, CentreLineToRunningLineIsReversedToStartWhereItIsStitchedOn) {
    struct Fall {
        const char* name;
        BYTE davor, danach;
        int repeat;
        bool umgekehrt;
    };
    const std::vector<Fall> faelle = {
        {"after, satin ends at the last point", 0, 1, 1, true},
        {"before, repeat 2", 1, 0, 2, false},
        {"before, repeat 1", 1, 0, 1, true},
        {"before, repeat 3", 1, 0, 3, true},
        {"in place", 0, 0, 1, false},
    };
    for (const Fall& f : faelle) {
        auto satin = Satin(4, 20, true);
        // Puts the satin's end on the last centre point, (30, 10), which is what the "after" case
        // depends on. The qualified call uses the base class's setter even if CSegmentObject has
        // one of its own.
        satin->CDataObject::SetEndOffset(CFloatVect(30, 10));
        Einzeln e(satin.release());
        // The number of passes is set on the context, not on the satin; this is where the
        // conversion has to take it from.
        e.kontext.CParaSatz::SetLinienRepeat(uint16_t(f.repeat));
        auto running = e.Wandle(MittellinieZuStepplinieCommand(f.davor, f.danach));
        auto* r = dynamic_cast<CRunningObject*>(running.get());
        ASSERT_NE(r, nullptr) << f.name;
        const CSFloatVectArray& haupt = *r->GetKurve(0);
        // Last x minus first x gives the direction: the line spans 0 to 30, so +30 is the satin's
        // own direction and -30 the reversed one.
        EXPECT_FLOAT_EQ(haupt.GetAt(int(haupt.GetSize()) - 1).x - haupt.GetAt(0).x,
                        f.umgekehrt ? -30.0F : 30.0F)
            << f.name;
    }
}

TEST_F(Umwandlung, PairsToRunningLineRunsRoundTheOutline) {
    Einzeln e(Satin(6).release());
    auto running = e.Wandle(PaareZuStepplinieCommand(0, 0));
    auto* r = dynamic_cast<CRunningObject*>(running.get());
    ASSERT_NE(r, nullptr);
    const CSFloatVectArray& weg = *r->GetKurve(0);
    // Six points along one rail, six back along the other and the first point again make 6 + 6 + 1
    // = 13. The corners are the last point of the way out (5), the first of the way back (6) and
    // its last (11). The seam at 0 and 12 is not marked as a corner, though the outline turns
    // there.
    ASSERT_EQ(weg.GetSize(), 13);
    for (int i = 0; i < 13; ++i) {
        const bool ecke = i == 5 || i == 6 || i == 11;
        EXPECT_EQ((weg.GetAt(i).kind & kEcke) != 0, ecke) << i;
    }
    EXPECT_FLOAT_EQ(weg.GetAt(12).x, weg.GetAt(0).x);
    EXPECT_FLOAT_EQ(weg.GetAt(12).y, weg.GetAt(0).y);
    // With a split point there is no outline to run round.
    auto geteilt = Satin(6);
    // One split bit on the first rail is enough for a refusal, and the caller gets null, not a
    // partial outline.
    geteilt->Schiene0().ElementAt(3).kind |= kTrenn;
    Einzeln g(geteilt.release());
    EXPECT_EQ(g.Wandle(PaareZuStepplinieCommand(0, 0)), nullptr);
}

TEST_F(Umwandlung, PairsToCentreLineTakesTheMeanWidthTruncated) {
    auto satin = std::make_unique<CSegmentObject>();
    // The mean of the three widths is 33.5 / 3 = 11.17, and the result holds it as the whole
    // number 11.
    const float breiten[] = {10.0F, 11.0F, 12.5F};
    for (int i = 0; i < 3; ++i) {
        const float x = 10.0F * float(i);
        satin->AddIndex(CSFloatVect(x, 0, 1), CSFloatVect(x, breiten[i], 1),
                        CSFloatVect(x, breiten[i] / 2, 1));
    }
    Einzeln e(satin.release());
    auto ergebnis = e.Wandle(PaareZuMittellinieCommand(0, 0));
    auto* s = dynamic_cast<CSegmentObject*>(ergebnis.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetBreite(), 11);
    // Source and result are both CSegmentObject, so the type cannot tell them apart. The mark on
    // the centre line does, and the function keys choose by it too.
    EXPECT_TRUE(s->HasMittelLinienMarke());
}

// A section of k pairs gives a closed contour of 2k + 1 points and k direction lines. Eight pairs
// split at 5 make sections of 5 and 3 pairs: 11 and 7 points, 8 lines. Split at 7 they leave 7
// pairs and a single one, which encloses no area and is dropped together with its line: 15 points,
// 7 lines.
TEST_F(Umwandlung, PairsToSegmentedFillMakesOneContourPerSection) {
    struct Fall {
        const char* name;
        int trenn;
        std::vector<int> punkte;  // contour points per section
        int linien;               // stitch-direction lines over all
    };
    const std::vector<Fall> faelle = {
        {"split at pair 5", 5, {11, 7}, 8},
        {"split at pair 7: the last single pair is dropped", 7, {15}, 7},
    };
    for (const Fall& f : faelle) {
        auto satin = Satin(8);
        satin->Schiene0().ElementAt(f.trenn).kind |= kTrenn;
        Einzeln e(satin.release());
        auto ergebnis = e.Wandle(PaareZuGegliedertCommand(0, 0));
        auto* fill = dynamic_cast<COutlineObject*>(ergebnis.get());
        ASSERT_NE(fill, nullptr) << f.name;
        EXPECT_TRUE(fill->HasLagenListenOrSchnitte()) << f.name;
        EXPECT_EQ(fill->GetStichlagekurvenAnzahl(), f.linien) << f.name;
        for (size_t i = 0; i < f.punkte.size(); ++i) {
            // The fourth index picks the section; the other indices stay 0 because each section is
            // expected as a contour of its own.
            CSFloatVectArray* kontur = fill->GetKontur(0, 0, 0, int(i), 0);
            ASSERT_NE(kontur, nullptr) << f.name << i;
            EXPECT_EQ(kontur->GetSize(), f.punkte[i]) << f.name << i;
            for (int p = 0; p < int(kontur->GetSize()); ++p) {
                EXPECT_EQ(kontur->GetAt(p).kind & kTrenn, 0) << f.name << i << ' ' << p;
            }
        }
    }
}

TEST_F(Umwandlung, FillStitchesToRunningLineTakeTheShorteningByEdgeKind) {
    struct Fall {
        int randArt;
        int stichlaenge;
        int verkuerzung;
    };
    // A shortening of 75 needs both conditions: edge kind 5 or 6 and a stitch length other than
    // zero. Edge kind 2 with length 40 gives 25, and so does edge kind 5 with length 0. The length
    // itself is carried over unchanged, even when it is 0.
    for (const Fall& f : std::vector<Fall>{{5, 40, 75}, {6, 40, 75}, {2, 40, 25}, {5, 0, 25}}) {
        auto fill = std::make_unique<COutlineObject>();
        fill->Stichlaenge = uint16_t(f.stichlaenge);
        fill->RandArt = uint8_t(f.randArt);
        fill->RandStichLaenge = 30;
        for (int i = 0; i < 5; ++i) {
            // The source is the fill's stitches, not its contour, which is left untouched here.
            // The stitches are added with kind 0, so the bit 0x0001 checked on the result's points
            // must have been set by the conversion.
            fill->GetStiche().Add(CSFloatVect(10.0F * float(i), float(i % 2) * 30, 0));
        }
        Einzeln e(fill.release());
        auto ergebnis = e.Wandle(AussenkonturZuStepplinienfuellungCommand(0, 0));
        auto* r = dynamic_cast<CRunningObject*>(ergebnis.get());
        ASSERT_NE(r, nullptr) << f.randArt;
        EXPECT_EQ(r->GetRunLaenge(), f.stichlaenge) << f.randArt;
        EXPECT_EQ(r->RunVerkuerzung, f.verkuerzung) << f.randArt << ' ' << f.stichlaenge;
        for (int i = 0; i < int(r->GetKurve(0)->GetSize()); ++i) {
            EXPECT_NE(r->GetKurve(0)->GetAt(i).kind & 0x0001, 0) << i;
        }
    }
}

TEST_F(Umwandlung, FillToCentreLineClosesALineWhoseEndsMeet) {
    // The two gaps lie on either side of the limit. With 0.5 the ends count as meeting: the closed
    // bit is expected on every centre point, not just at the ends, and the last point also becomes
    // a corner. With 2.0 none of the points may carry either of these marks at the places checked.
    for (float luecke : {0.5F, 2.0F}) {
        auto fill = std::make_unique<COutlineObject>();
        fill->GetKontur(0, 0, 0, 0, 0)
            ->Copy(Linie({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {luecke, luecke}}));
        Einzeln e(fill.release());
        auto ergebnis = e.Wandle(AussenkonturZuMittellinieCommand(0, 0));
        auto* s = dynamic_cast<CSegmentObject*>(ergebnis.get());
        ASSERT_NE(s, nullptr) << luecke;
        const CSFloatVectArray& mitte = s->Mittellinie();
        const bool geschlossen = luecke < 1.0F;
        for (int i = 0; i < int(mitte.GetSize()); ++i) {
            EXPECT_EQ((mitte.GetAt(i).kind & kGeschlossen) != 0, geschlossen) << luecke << ' ' << i;
            EXPECT_NE(mitte.GetAt(i).kind & kMitte, 0) << i;
        }
        EXPECT_EQ((mitte.GetAt(int(mitte.GetSize()) - 1).kind & kEcke) != 0, geschlossen);
        // The conversion also changes the context: the input kind switches to the centre line,
        // whether or not the line was closed.
        EXPECT_EQ(e.kontext.GetEingabeArtFeld(), kEingabeMittellinie);
    }
}

TEST_F(Umwandlung, CentreLineToFillNeedsEndsCloserThanFifty) {
    struct Fall {
        float dx, dy;
        bool angenommen;
    };
    // The limit applies to x and y separately and excludes 50 itself. With (49.9, 49.9) the ends
    // are about 70.6 apart in a straight line and the satin is still accepted; with (50, 0) they
    // are only 50 apart and it is refused, because one axis reaches the limit.
    for (const Fall& f : std::vector<Fall>{{49.9F, 49.9F, true}, {50.0F, 0.0F, false}}) {
        auto satin = std::make_unique<CSegmentObject>();
        const CFloatVect punkte[] = {{0, 0}, {200, 0}, {200, 200}, {f.dx, f.dy}};
        for (const CFloatVect& p : punkte) {
            // The centre point is shifted by (0, 5) for every pair alike, so the distance between
            // the ends of the centre line is exactly (dx, dy).
            satin->AddIndex(CSFloatVect(p, 1), CSFloatVect(p + CFloatVect(0, 10), 1),
                            CSFloatVect(p + CFloatVect(0, 5), 1 | kMitte));
        }
        Einzeln e(satin.release());
        auto ergebnis = e.Wandle(MittellinieZuAussenkonturCommand(0, 0));
        EXPECT_EQ(ergebnis != nullptr, f.angenommen) << f.dx;
        if (ergebnis != nullptr) {
            EXPECT_EQ(ergebnis->GetTyp(), kObjektOutline);
        }
    }
}

TEST_F(Umwandlung, ConversionsRefuseTheKindsTheyDoNotTake) {
    const auto running = [] {
        auto r = std::make_unique<CRunningObject>();
        CSFloatVectArrayList kurven;
        kurven.AddTail(new CSFloatVectArray(Linie({{0, 50}, {10, 50}})));
        r->SetKurven(Linie({{0, 0}, {100, 0}, {100, 100}, {0, 1}}), &kurven);
        // The local curve is deleted once SetKurven has returned, so the running line handed back
        // must not refer to it.
        kurven.DeleteAll();
        return r;
    };
    {
        // A running line with a further curve gives no fill.
        Einzeln e(running().release());
        // All three conversions run on the same object. The last one succeeds, so the two refusals
        // before it must leave the running line fit for use.
        EXPECT_EQ(e.Wandle(StepplinieZuAussenkonturCommand(0, 0)), nullptr);
        EXPECT_EQ(e.Wandle(PaareZuMittellinieCommand(0, 0)), nullptr);
        EXPECT_NE(e.Wandle(StepplinieZuMittellinieCommand(0, 0)), nullptr);
    }
    {
        auto fill = std::make_unique<COutlineObject>();
        fill->GetKontur(0, 0, 0, 0, 0)->Copy(Linie({{0, 0}, {100, 0}, {100, 100}, {0, 0}}));
        Einzeln e(fill.release());
        // Standard: only to segmented; the segmented copy only back.
        EXPECT_EQ(e.Wandle(GegliedertZuStandardCommand(0, 0)), nullptr);
        // The segmented result becomes the source of the second Einzeln, so the way back is tried
        // on what the conversion really produces, not on a hand-made object.
        auto gegliedert = e.Wandle(StandardZuGegliedertCommand(0, 0));
        ASSERT_NE(gegliedert, nullptr);
        Einzeln g(gegliedert.release());
        EXPECT_EQ(g.Wandle(StandardZuGegliedertCommand(0, 0)), nullptr);
        EXPECT_NE(g.Wandle(GegliedertZuStandardCommand(0, 0)), nullptr);
    }
}

// Some ids fix the way by themselves: 33320 means before and 33330 after, the latter even with
// Shift held. For 33309 the keys decide, Shift setting before and Ctrl after, and both flags can
// be set together. 33358 ignores both keys.
TEST_F(Umwandlung, FlagsAndNamesFollowTheCommandIds) {
    struct Fall {
        UINT id;
        bool shift, ctrl;
        BYTE davor, danach;
        const char* name;
    };
    // The last name holds the umlaut as the single byte 0xFC, so the comparison is by bytes in an
    // 8-bit character set and would fail against UTF-8 text.
    const std::vector<Fall> faelle = {
        {33075, false, false, 0, 0, "Mittellinie => Paare (F7)"},
        {33320, false, false, 1, 0, "Mittellinie => Paare (F7)"},
        {33330, true, false, 0, 1, "Mittellinie => Paare (F7)"},
        {33309, true, true, 1, 1, "Paare => Stepplinie (F9)"},
        {33309, false, true, 0, 1, "Paare => Stepplinie (F9)"},
        {33343, false, false, 0, 0, "Aussenkontur => Mittellinie (F8)"},
        {33344, false, false, 0, 0, "Aussenkontur => Stepplinie (F9)"},
        {33348, false, false, 0, 1, "Aussenkontur => Stepplinie (F9)"},
        {33358, true, true, 0, 0, "Aussenkontur => Stepplinienf\xFCllung"},
    };
    for (const Fall& f : faelle) {
        std::unique_ptr<UmwandlungCommand> c(CreateUmwandlung(f.id, f.shift, f.ctrl));
        ASSERT_NE(c, nullptr) << f.id;
        EXPECT_EQ(c->IsDavor(), f.davor) << f.id;
        EXPECT_EQ(c->IsDanach(), f.danach) << f.id;
        EXPECT_EQ(c->GetName(), f.name) << f.id;
    }
    // An id that stands for no conversion gives null, so callers have to check the result before
    // using it.
    EXPECT_EQ(CreateUmwandlung(32804, false, false), nullptr);
}

// ---- the pattern: every conversion, every way --------------------------------------

// The serial ids of the design's blocks appear once each.
bool IdsEindeutig(PunchDesign& d) {
    std::set<int> ids;
    CBausteinList& liste = d.doc.GetBausteine();
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        if (!ids.insert(liste.GetNextBaustein(pos)->GetId()).second) {
            return false;
        }
    }
    return int(ids.size()) == int(d.doc.GetStichfolgeListe().GetCount());
}

// The bytes of every object of every block, but for the one converted in place.
std::vector<std::vector<BYTE>> AndereObjekte(PunchDesign& d, const CDataObject* ausser) {
    std::vector<std::vector<BYTE>> bytes;
    CBausteinList& folge = d.doc.GetStichfolgeListe();
    for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
        CDataList* objekte =
            static_cast<CDatenBaustein*>(folge.GetNextBaustein(pos))->GetDataList();
        for (POSITION o = objekte->GetHeadPosition(); o != nullptr;) {
            CDataObject* object = objekte->GetNext(o);
            if (object != ausser) {
                bytes.push_back(Bytes(object));
            }
        }
    }
    return bytes;
}

// `neu` is a factory because every run needs a fresh command with its own before and after flags.
struct MusterFall {
    const char* name;
    int quellArt;
    std::function<UmwandlungCommand*(BYTE, BYTE)> neu;
    int zielArt;
};

// The pattern's satin serves as source for the centre-line conversions as well, though its centre
// line is unmarked. The mark decides which conversion a function key offers; the commands
// themselves are expected to accept the satin without it.
const std::vector<MusterFall>& MusterFaelle() {
    static const std::vector<MusterFall> faelle = {
        {"Paare => Mittellinie", kObjektSegment,
         [](BYTE a, BYTE b) { return new PaareZuMittellinieCommand(a, b); }, kObjektSegment},
        {"Paare => Stepplinie", kObjektSegment,
         [](BYTE a, BYTE b) { return new PaareZuStepplinieCommand(a, b); }, kObjektRunning},
        {"Paare => Gegliedert", kObjektSegment,
         [](BYTE a, BYTE b) { return new PaareZuGegliedertCommand(a, b); }, kObjektOutline},
        {"Mittellinie => Paare", kObjektSegment,
         [](BYTE a, BYTE b) { return new MittellinieZuPaarenCommand(a, b); }, kObjektSegment},
        {"Mittellinie => Stepplinie", kObjektSegment,
         [](BYTE a, BYTE b) { return new MittellinieZuStepplinieCommand(a, b); }, kObjektRunning},
        {"Stepplinie => Mittellinie", kObjektRunning,
         [](BYTE a, BYTE b) { return new StepplinieZuMittellinieCommand(a, b); }, kObjektSegment},
        {"Aussenkontur => Stepplinie", kObjektOutline,
         [](BYTE a, BYTE b) { return new AussenkonturZuStepplinieCommand(a, b); }, kObjektRunning},
        {"Aussenkontur => Mittellinie", kObjektOutline,
         [](BYTE a, BYTE b) { return new AussenkonturZuMittellinieCommand(a, b); }, kObjektSegment},
        {"Aussenkontur => Stepplinienfuellung", kObjektOutline,
         [](BYTE a, BYTE b) { return new AussenkonturZuStepplinienfuellungCommand(a, b); },
         kObjektRunning},
    };
    return faelle;
}

TEST_F(PunchMusterTest, EveryWayOfEveryConversionUndoesAndRedoes) {
    struct Weg {
        const char* name;
        BYTE davor, danach;
    };
    const Weg wege[] = {{"in place", 0, 0}, {"before", 1, 0}, {"after", 0, 1}};
    for (const MusterFall& f : MusterFaelle()) {
        for (const Weg& w : wege) {
            const std::string fall = std::string(f.name) + ", " + w.name;
            // Every pairing of conversion and way starts from a newly built design, so neither the
            // undo history nor the ids of an earlier run can affect it.
            d = std::make_unique<PunchDesign>();
            d->BaueMuster();
            // A block of the design that no conversion touches.
            CDatenBaustein* fremd = design_test::Block(CFloatVect(400, 0), {{10, 0}, {10, 20}});
            // The block goes into the design list and the stitch-order list, since both are walked
            // by the helpers above, and the numbering is brought up to date only after that.
            d->doc.GetBausteine().AddTail(fremd);
            d->doc.GetStichfolgeListe().AddTail(fremd);
            d->view.RenumberLists();
            const std::vector<BYTE> fremdVorher = Bytes(fremd->GetDataList()->GetHead());
            const int nummer = d->ObjektDerArt(f.quellArt);
            // Object numbers start at 1, so the block-count formula below can read "something
            // stands before it" as nummer > 1.
            ASSERT_GT(nummer, 0) << fall;
            CDataObject* quelle = d->Waehle(nummer);
            const int anzahl = int(d->Block()->GetDataList()->GetCount());
            const Abdruck vorher = d->Nimm();
            const auto andereVorher = AndereObjekte(*d, quelle);
            ASSERT_TRUE(d->Fuehre(f.neu(w.davor, w.danach))) << fall;
            const Abdruck nachher = d->Nimm();
            CDataObject* neu = d->k().GetCurrentObject();
            ASSERT_NE(neu, nullptr) << fall;
            // A running line may come out as either of two type values; both are folded into one
            // before the comparison.
            EXPECT_EQ(neu->GetTyp() == kObjektRunning || neu->GetTyp() == kObjektRunningEnde
                          ? kObjektRunning
                          : neu->GetTyp(),
                      f.zielArt)
                << fall;
            if (w.davor == 0 && w.danach == 0) {
                EXPECT_EQ(d->Block()->GetDataList()->GetObjectIndex(neu), nummer) << fall;
                EXPECT_EQ(AndereObjekte(*d, neu), andereVorher) << fall;
            } else {
                // Source block, the new block of one object, the rest.
                const int bloecke = 1 + 1 + 1 + (w.davor != 0 ? (nummer > 1) : (nummer < anzahl));
                EXPECT_EQ(int(nachher.ids.size()), bloecke) << fall;
                EXPECT_EQ(d->k().GetBlock()->GetDataList()->GetCount(), 1) << fall;
                // The split re-anchors the moved objects; all stay, the new one joins.
                EXPECT_EQ(AndereObjekte(*d, neu).size(), andereVorher.size() + 1) << fall;
            }
            // Looked up by id in the design list, so that the bytes compared are those of the
            // block the design holds at this point.
            CBaustein* fremdNachher = d->doc.GetBausteine().FindById(fremd->GetId(), false);
            ASSERT_NE(fremdNachher, nullptr) << fall;
            EXPECT_EQ(Bytes(static_cast<CDatenBaustein*>(fremdNachher)->GetDataList()->GetHead()),
                      fremdVorher)
                << fall;
            // The second round undoes a state that redo produced, not the first execution, and so
            // shows whether redo leaves everything that undo needs.
            for (int runde = 0; runde < 2; ++runde) {
                ASSERT_TRUE(d->Undo()) << fall;
                EXPECT_EQ(d->Nimm(), vorher) << fall;
                EXPECT_TRUE(IdsEindeutig(*d)) << fall;
                ASSERT_TRUE(d->Redo()) << fall;
                EXPECT_EQ(d->Nimm(), nachher) << fall;
                EXPECT_TRUE(IdsEindeutig(*d)) << fall;
            }
        }
    }
}

// ---- where an inserted conversion puts its block ------------------------------------

// Five objects in one block: raw stitches, with a satin at `satinAn` (1-based).
CDatenBaustein* FuenfObjekte(PunchDesign& d, int satinAn) {
    auto* block = new CDatenBaustein();
    for (int i = 1; i <= 5; ++i) {
        CDataObject* object = nullptr;
        if (i == satinAn) {
            auto satin = Satin(3);
            satin->CDataObject::SetStartpunkt(CFloatVect(float(100 * i), 0));
            object = satin.release();
        } else {
            auto* stiche = new CStichObject(kObjektStich);
            stiche->SetStartpunkt(CFloatVect(float(100 * i), 0));
            stiche->GetStiche().Add(CSFloatVect(0, 0, 0));
            stiche->GetStiche().Add(CSFloatVect(20, 0, 0));
            stiche->GetStiche().Add(CSFloatVect(40, 0, 0));
            object = stiche;
        }
        block->GetDataList()->AddTail(object);
    }
    block->RecalcExtents();
    d.doc.GetBausteine().AddTail(block);
    d.doc.GetStichfolgeListe().AddTail(block);
    d.doc.GetStichfolgeListe().NumberDataBlocks();
    d.view.RenumberLists();
    d.Waehle(satinAn);
    return block;
}

// The number of objects of each block in stitch order, the converted
// block's as -1.
std::vector<int> Folge(PunchDesign& d) {
    std::vector<int> anzahlen;
    CBausteinList& folge = d.doc.GetStichfolgeListe();
    for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
        auto* block = static_cast<CDatenBaustein*>(folge.GetNextBaustein(pos));
        anzahlen.push_back(block == d.k().GetBlock() ? -1 : int(block->GetDataList()->GetCount()));
    }
    return anzahlen;
}

TEST_F(Umwandlung, InsertedConversionsSplitTheBlockWhereTheObjectIsNotAtItsEnd) {
    struct Fall {
        const char* name;
        int satinAn;
        BYTE davor, danach;
        std::vector<int> folge;  // objects per block in stitch order, -1 the new block
    };
    // A split leaves the source on the side away from the insertion. Before the third of five,
    // objects 1-2 form one block and 3-5 another, with the new block between them: {2, -1, 3}.
    // After the third it is {3, -1, 2}. At the block's own end there is nothing to separate. With
    // both flags set, before wins.
    const std::vector<Fall> faelle = {
        {"before the first object: no split", 1, 1, 0, {-1, 5}},
        {"before the third of five", 3, 1, 0, {2, -1, 3}},
        {"after the last object: no split", 5, 0, 1, {5, -1}},
        {"after the third of five", 3, 0, 1, {3, -1, 2}},
        {"Shift and Ctrl both: before", 3, 1, 1, {2, -1, 3}},
    };
    for (const Fall& f : faelle) {
        PunchDesign d;
        FuenfObjekte(d, f.satinAn);
        const Abdruck vorher = d.Nimm();
        // The pointer is kept because the command's list of new blocks is read after it has run;
        // the command must stay alive in the undo history until then.
        auto* c = new PaareZuStepplinieCommand(f.davor, f.danach);
        ASSERT_TRUE(d.Fuehre(c)) << f.name;
        EXPECT_EQ(Folge(d), f.folge) << f.name;
        // The copies stand in stitch order, the design list in the same order.
        const Abdruck nachher = d.Nimm();
        EXPECT_EQ(nachher.ids, nachher.stichfolge) << f.name;
        // The command lists every block of the outcome, not only the inserted one: without a
        // split, {-1, 5} still makes two entries, so the source block is represented there as
        // well.
        EXPECT_EQ(c->GetNeueBausteine().GetCount(), INT_PTR(f.folge.size())) << f.name;
        std::vector<int> kopien;
        for (POSITION pos = c->GetNeueBausteine().GetHeadPosition(); pos != nullptr;) {
            kopien.push_back(c->GetNeueBausteine().GetNextBaustein(pos)->GetId());
        }
        EXPECT_EQ(kopien, nachher.stichfolge) << f.name;
        ASSERT_TRUE(d.Undo()) << f.name;
        EXPECT_EQ(d.Nimm(), vorher) << f.name;
        ASSERT_TRUE(d.Redo()) << f.name;
        EXPECT_EQ(d.Nimm(), nachher) << f.name;
        EXPECT_TRUE(IdsEindeutig(d)) << f.name;
    }
}

TEST_F(Umwandlung, RunningLineToSatinSetsTheCentreLineInputAndUndoTakesItBack) {
    PunchDesign d;
    d.BaueMuster();
    d.Waehle(d.ObjektDerArt(kObjektRunning));
    // Set to a value other than the expected one, so that both the switch to the centre line and
    // its return on undo can be seen. The input kind belongs to the context, not to the design's
    // blocks, and undo has to restore it separately.
    d.k().m_nEingabeArt = kEingabeLinie;
    ASSERT_TRUE(d.Fuehre(new StepplinieZuMittellinieCommand(0, 0)));
    EXPECT_EQ(d.k().GetEingabeArtFeld(), kEingabeMittellinie);
    EXPECT_EQ(d.k().GetCurrentObject()->GetTyp(), kObjektSegment);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.k().GetEingabeArtFeld(), kEingabeLinie);
}

TEST_F(Umwandlung, FunctionKeysPickTheConversionOfTheObjectsKind) {
    PunchDesign d;
    d.BaueMuster();
    // The command is only created and asked for its name, then destroyed without being run, so the
    // design stays the same from one key to the next. An empty string stands for "no conversion on
    // this key". Keys always convert in place, hence neither flag may be set.
    const auto taste = [&](UINT key) -> std::string {
        std::unique_ptr<UmwandlungCommand> c(CreateUmwandlungFuerTaste(&d.view, key));
        if (c == nullptr) {
            return "";
        }
        EXPECT_EQ(c->IsDavor() | c->IsDanach(), 0);
        return std::string(c->GetName());
    };
    const auto keys = [&] {
        return std::vector<std::string>{taste(kCmdTasteF7), taste(kCmdTasteF8), taste(kCmdTasteF9)};
    };
    d.Waehle(d.ObjektDerArt(kObjektSegment));
    EXPECT_EQ(keys(),
              (std::vector<std::string>{"Paare => Mittellinie (F7)", "Paare => Gegliedert (F8)",
                                        "Paare => Stepplinie (F9)"}));
    auto* satin = static_cast<CSegmentObject*>(d.k().GetCurrentObject());
    // The key follows the rule of the conversion itself: pairs with a split point have no outline
    // to run round, so F9 offers nothing. The bit is cleared again before the next case.
    satin->Schiene0().ElementAt(1).kind |= kTrenn;
    EXPECT_EQ(taste(kCmdTasteF9), "");
    satin->Schiene0().ElementAt(1).kind &= uint16_t(~kTrenn);
    // Marking the first centre point alone turns the satin into a centre-line one for the keys,
    // and all three switch to the other set of conversions.
    satin->Mittellinie().ElementAt(0).kind |= kMitte;
    EXPECT_EQ(keys(), (std::vector<std::string>{"Mittellinie => Paare (F7)",
                                                "Mittellinie => Aussenkontur (F8)",
                                                "Mittellinie => Stepplinie (F9)"}));
    d.Waehle(d.ObjektDerArt(kObjektRunning));
    EXPECT_EQ(taste(kCmdTasteF8), "Stepplinie => Mittellinie (F8)");
    EXPECT_EQ(taste(kCmdTasteF9), "");
    auto* running = static_cast<CRunningObject*>(d.k().GetCurrentObject());
    // A further curve rules out the conversion to a fill, so F7 no longer offers one.
    running->AddKurve(Linie({{0, 0}, {5, 5}}));
    EXPECT_EQ(taste(kCmdTasteF7), "");
    d.Waehle(d.ObjektDerArt(kObjektOutline));
    auto* fill = static_cast<COutlineObject*>(d.k().GetCurrentObject());
    // F7 toggles between the two forms of a fill, so the expected name is taken from the form the
    // pattern's fill actually has.
    EXPECT_EQ(keys(), (std::vector<std::string>{
                          fill->HasLagenListenOrSchnitte() ? "Gegliedert ==> Standard (F7)"
                                                           : "Standard ==> Gegliedert (F7)",
                          "Aussenkontur => Mittellinie (F8)", "Aussenkontur => Stepplinie (F9)"}));
    // With a direction line selected, none of the three keys converts the fill. The selection is
    // reset afterwards so that the last check depends on the tool alone.
    d.k().m_EditAuswahl.m_Lagelinie = 1;
    EXPECT_EQ(keys(), (std::vector<std::string>{"", "", ""}));
    d.k().m_EditAuswahl.m_Lagelinie = 0;
    // Outside reference-point mode the keys do nothing.
    d.view.werkzeug = kWerkzeugStich;
    EXPECT_EQ(keys(), (std::vector<std::string>{"", "", ""}));
}

}  // namespace
