// Design objects from stitch data and the finish of new objects: the
// tables of the records, what each record class makes, the range checks on
// values from the records, and the round trip of raw stitches and machine
// functions through the stitch-data writer.

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../ModelUmgebung.h"
#include "BausteinObjekte.h"
#include "model/blocks/datenbaustein/DatenBausteinKonvertierung.h"
#include "model/funktionen/DataStructObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

using namespace bausteinobjekte;

// Adds nothing to the shared model fixture. The two table tests below use plain TEST with a suite
// name of their own, as they only call free functions and need no model around them.
class DatenBausteinKonvertierung : public ModelUmgebung {};

// The mode given to ConvertStitchesToObjects is a set of bits. This one builds design objects from
// the descriptions in the records; without it an object start sets at most values in the context.
constexpr int kModusObjekte = 2;
// Takes functions from the very first record on. Without this bit they count only behind the
// header's end, so tests whose records have no kKopfEnde pass it to have their functions read at
// all.
constexpr int kModusFunktionen = 4;

// Takes w1 before w0, so that a record reads with its code first: Satz(0x8507, 44) has the code in
// w1 and the value 44 in w0. For a point this means y before x.
StichDaten Satz(WORD w1, WORD w0) {
    StichDaten record;
    record.w0 = w0;
    record.w1 = w1;
    return record;
}
// A function complete in one record. Functions written as two halves are built with
// SetFunktionMitFlags in the tests that need them.
StichDaten Funktion1(int code, int parameter = 0) {
    StichDaten record;
    record.SetFunktion(code, parameter);
    return record;
}
// Ends the header. Without kModusFunktionen, moves and functions before this record do not reach
// the block, so most record lists here begin with it.
const StichDaten kKopfEnde = Satz(0x9F00, 0);

// The records as an array (the arrays cannot be copied or moved).
struct Daten : CDatenArray {
    Daten(std::initializer_list<StichDaten> records) {
        for (const StichDaten& r : records) {
            Add(r);
        }
    }
};

// The types in list order, to compare what a conversion made without going into the objects'
// contents.
std::vector<int32_t> Typen(CDatenBaustein& block) {
    std::vector<int32_t> out;
    for (CDataObject* o : Objekte(block)) {
        out.push_back(o->GetTyp());
    }
    return out;
}

std::vector<StichDaten> Schreibe(CDatenBaustein& block) {
    CEingabeKontext context;
    // Tells the writer that the first stitch is already behind it, so no jump to the first object
    // is written. The records then depend on the objects alone, which makes two calls comparable.
    context.m_nErsterStich = 1;
    CDatenArray out;
    block.WriteStitchData2(&out, nullptr, &context);
    std::vector<StichDaten> records;
    for (int i = 0; i < out.GetSize(); ++i) {
        records.push_back(out.GetAt(i));
    }
    return records;
}

// ---- tables -------------------------------------------------------------------------------

TEST(DatenBausteinKonvertierungTabellen, PointFormCodes) {
    // Only the codes 0, 1 and 2 have an entry of their own. Anything from 3 up to 0xFFFF falls
    // back to 1, the value of code 0, so a wild code from a record still gives a valid form.
    const struct {
        uint16_t code;
        uint16_t bits;
    } faelle[] = {{0, 1}, {1, 2}, {2, 6}, {3, 1}, {15, 1}, {0xFFFF, 1}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(MapPointForm(fall.code), fall.bits) << fall.code;
    }
}

TEST(DatenBausteinKonvertierungTabellen, ObjectNamesAndNumbersOutsideTheTable) {
    // Several numbers share a name, so a name cannot be turned back into its number. The table
    // ends at 23: beyond it, and for negative numbers, the answer is an empty string and never
    // null, as building a std::string from null is undefined.
    const struct {
        int nummer;
        const char* name;
    } faelle[] = {{0, "Manuell"},
                  {1, "Satin Stitch"},
                  {2, "divided Satin"},
                  {3, "unsyst. div. Satin"},
                  {5, "irreg. Satin"},
                  {9, "Satin Stitch"},
                  {10, "Complex Fill"},
                  {12, "Complex Fill"},
                  {13, "Satin Stitch"},
                  {20, "Running"},
                  {21, "Multi Line"},
                  {23, "E-Stitch"},
                  {24, ""},
                  {255, ""},
                  {-1, ""}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(std::string(GetObjektName(fall.nummer)), fall.name) << fall.nummer;
    }
}

// ---- NormalizeObject ----------------------------------------------------------------------

TEST_F(DatenBausteinKonvertierung, NormalizeDeletesAnEmptyObjectOnlyWhenFinishing) {
    CDatenBaustein block;
    // Neither a null pointer nor a pointer to a null object may do anything; the list is still
    // empty further down.
    block.NormalizeObject(nullptr, CFloatVect(), 0, 1, 1);
    CDataObject* leer = nullptr;
    block.NormalizeObject(&leer, CFloatVect(), 0, 1, 1);
    // An object without stitches. Finishing deletes it, so it must not appear in the list, and the
    // caller's pointer is set to null because it would otherwise dangle.
    CDataObject* object = new CStichObject();
    block.NormalizeObject(&object, CFloatVect(5, 5), 0, 1, 1);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(block.GetDataList()->IsEmpty());
    // The same object without finishing is put into the list and lives on there. The caller's
    // pointer is null again, so a null pointer afterwards does not say whether the object was
    // kept.
    object = new CStichObject();
    block.NormalizeObject(&object, CFloatVect(5, 5), 0, 0, 0);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(block.GetDataList()->GetCount(), 1);
}

TEST_F(DatenBausteinKonvertierung, NormalizeTrimsRawStitchesToTheirNewLastStitch) {
    struct Fall {
        int finish;
        int setEnd;
        int stiche;
        CFloatVect ende;
    };
    // Finishing drops the last of the three stitches, (20, 9), and the end becomes the new last
    // stitch (13, 5), not the position handed in. Without finishing the three stay and the end is
    // set to the given (99, 99).
    for (const Fall& fall : {Fall{1, 1, 2, {13, 5}}, Fall{0, 1, 3, {99, 99}}}) {
        CDatenBaustein block;
        CDataObject* object = Rohstiche({{3, 5}, {8, 5}, {13, 5}, {20, 9}});
        static_cast<CStichObject*>(object)->GetStiche().RemoveAt(0);  // three stitches
        // Sets a wrong end on purpose, so that the end checked below can only come from
        // NormalizeObject.
        object->SetEndpunkt(CFloatVect(0, 0));
        // NormalizeObject sets object to null when it hands it to the block, so the checks need a
        // pointer of their own. It stays valid because the block's list now holds the object.
        CStichObject* raw = static_cast<CStichObject*>(object);
        block.NormalizeObject(&object, CFloatVect(99, 99), 0, fall.finish, fall.setEnd);
        ASSERT_EQ(block.GetDataList()->GetCount(), 1);
        EXPECT_EQ(raw->GetStichAnzahl(), fall.stiche);
        EXPECT_EQ(raw->GetStartpunkt() + raw->GetEndOffset(), fall.ende);
    }
}

TEST_F(DatenBausteinKonvertierung, NormalizeReanchorsARunningLineFromHalfAUnitOn) {
    struct Fall {
        float versatz;
        CFloatVect start;
    };
    // The line's first point lies 0.4, 0.5 or -3 from the object's start at x = 10. 0.4 is below
    // half a unit and is left; 0.5 moves the start to 10.5 and -3 moves it to 7.
    for (const Fall& fall : {Fall{0.4f, {10, 10}}, Fall{0.5f, {10.5f, 10}}, Fall{-3, {7, 10}}}) {
        SCOPED_TRACE(fall.versatz);
        CDatenBaustein block;
        auto* run = new CRunningObject();
        run->SetStartpunkt(CFloatVect(10, 10));
        run->Linie.Add(CSFloatVect(fall.versatz, 0, 1));
        run->Linie.Add(CSFloatVect(20, 0, 1));
        CDataObject* object = run;
        block.NormalizeObject(&object, CFloatVect(30, 10), 0, 1, 1);
        // When the start moves, the points must move the other way. With an offset of -3 the start
        // goes to 7, and the second point has to go from 20 to 23 to stay at 30.
        EXPECT_EQ(run->GetStartpunkt(), fall.start);
        // The line keeps its absolute place.
        EXPECT_EQ(run->GetStartpunkt() + CFloatVect(run->Linie.GetAt(1)), CFloatVect(30, 10));
    }
}

// ---- record classes -----------------------------------------------------------------------

TEST_F(DatenBausteinKonvertierung, FunctionsOnlyAfterTheHeaderUnlessWantedFromTheStart) {
    // The same stop and the same move of 10 stand before and behind the header's end. Mode 0 sees
    // only the second set and ends at (10, 10); with kModusFunktionen the first move counts too
    // and the end is (20, 10).
    const Daten daten({Funktion1(kFunktionStop), StichDaten(10, 0), kKopfEnde,
                       Funktion1(kFunktionStop), StichDaten(10, 0), StichDaten(0, 10)});
    struct Fall {
        int mode;
        std::vector<int32_t> typen;
        CFloatVect ende;  // the moves of the header count only when wanted
    };
    for (const Fall& fall : {Fall{0, {kObjektSonder, kObjektStich}, {10, 10}},
                             Fall{kModusFunktionen,
                                  {kObjektSonder, kObjektStich, kObjektSonder, kObjektStich},
                                  {20, 10}}}) {
        SCOPED_TRACE(fall.mode);
        CDatenBaustein block;
        CEingabeKontext context;
        CFloatVect ende;
        // The result is the index behind the last record read, 6 in both cases: skipped header
        // records count as read.
        EXPECT_EQ(block.ConvertStitchesToObjects(&ende, &context, &daten, fall.mode, 0, 0, 0), 6);
        EXPECT_EQ(Typen(block), fall.typen);
        EXPECT_EQ(ende, fall.ende);
        EXPECT_EQ(block.GetEndPoint(), fall.ende);
        EXPECT_EQ(context.GetEingabeArtFeld(), kEingabeManuell);
    }
}

TEST_F(DatenBausteinKonvertierung, EndFunctionStopsTheConversionAfterItself) {
    // The end function is at index 2, so the result is 3. The two moves behind it would carry the
    // end to (15, 0); it stays at (5, 0) because they are not read.
    const Daten daten({kKopfEnde, StichDaten(5, 0), Funktion1(kFunktionEnde), StichDaten(5, 0),
                       StichDaten(5, 0)});
    CDatenBaustein block;
    CEingabeKontext context;
    CFloatVect ende;
    EXPECT_EQ(block.ConvertStitchesToObjects(&ende, &context, &daten, 0, 0, 0, 0), 3);
    EXPECT_EQ(ende, CFloatVect(5, 0));
}

TEST_F(DatenBausteinKonvertierung, MachineStateFollowsTheFunctions) {
    // There is no header's end in these records, so the functions are read only because the call
    // below passes kModusFunktionen.
    const Daten daten({Funktion1(kFunktionNadelstatus, 0), Funktion1(kFunktionBohren, 1),
                       Funktion1(kFunktionNadelwechsel, 7), Funktion1(140, 3)});
    CDatenBaustein block;
    CEingabeKontext context;
    block.ConvertStitchesToObjects(nullptr, &context, &daten, kModusFunktionen, 0, 0, 0);
    // Reading has two effects: each function becomes an object, and the machine state in the
    // context is carried along. Objects made from later records can then start from the right
    // needle and status.
    EXPECT_EQ(context.m_Zustand.m_NadelStatus, 0);
    EXPECT_EQ(context.m_Zustand.m_Bohren, 1);
    EXPECT_EQ(context.m_Zustand.m_Nadel, 7u);
    const std::vector<CDataObject*> objekte = Objekte(block);
    ASSERT_EQ(objekte.size(), 4u);
    auto* zweiByte = dynamic_cast<CSonderObject*>(objekte[3]);
    ASSERT_NE(zweiByte, nullptr);
    EXPECT_EQ(zweiByte->GetFunktion(), kFunktionBremswalze);
    EXPECT_EQ(zweiByte->GetParameter(), 3);
}

// Only the move between the two halves of a needle change belongs to it; a
// stitch read before the first half is the design's own and stays.
TEST_F(DatenBausteinKonvertierung, TwoHalfFunctionsTakeOnlyTheirOwnMove) {
    // The two halves carry the same function and values and differ only in the flag, A for the
    // first and B for the second. What lies between them is the move made during the change.
    StichDaten erste;
    erste.SetFunktionMitFlags(kNurFlagA, kFunktionNadelwechsel, 4, 1);
    StichDaten zweite;
    zweite.SetFunktionMitFlags(kNurFlagB, kFunktionNadelwechsel, 4, 1);
    struct Fall {
        const char* name;
        std::vector<StichDaten> mitte;
        int stiche;
        CFloatVect funktion;
    };
    // The raw object has three stitches in every case: its start and two moves of 10, ending at
    // (20, 0). The move of 30 belongs to the function, which then stands at (20, 30). With no move
    // between the halves it stands at (20, 0), and no stitch may be taken from the design to make
    // up for it.
    const Fall faelle[] = {
        {"with its move", {erste, StichDaten(0, 30), zweite}, 3, {20, 30}},
        {"halves side by side", {erste, zweite}, 3, {20, 0}},
        {"single record", {Funktion1(kFunktionNadelwechsel, 4)}, 3, {20, 0}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Daten daten({kKopfEnde, StichDaten(10, 0), StichDaten(10, 0)});
        for (const StichDaten& r : fall.mitte) {
            daten.Add(r);
        }
        // A move behind the function, so that a second raw object has to begin. It shows that the
        // conversion goes back to raw stitches after the second half.
        daten.Add(StichDaten(5, 5));
        CDatenBaustein block;
        CEingabeKontext context;
        block.ConvertStitchesToObjects(nullptr, &context, &daten, 0, 0, 0, 0);
        const std::vector<CDataObject*> objekte = Objekte(block);
        ASSERT_EQ(Typen(block), (std::vector<int32_t>{kObjektStich, kObjektSonder, kObjektStich}));
        EXPECT_EQ(static_cast<CStichObject*>(objekte[0])->GetStichAnzahl(), fall.stiche);
        EXPECT_EQ(objekte[1]->GetStartpunkt(), fall.funktion);
        // Two halves make one change, and the state ends at needle 4 whichever way it was written.
        EXPECT_EQ(context.m_Zustand.m_Nadel, 4u);
    }
}

TEST_F(DatenBausteinKonvertierung, RunningDescriptionBecomesARunningLine) {
    // Object start, the kind record (a running line), the stitch length,
    // then the points relative to the object start, the first one marked.
    const Daten daten({kKopfEnde, StichDaten(20, 10), Satz(0xA314, 0x0100), Satz(0x850E, 0x0002),
                       Satz(0x8505, 0x0021), Satz(0, 0x8000), Satz(0, 30), Satz(20, 30),
                       Satz(0xC314, 0x0001)});
    CDatenBaustein block;
    CEingabeKontext context;
    CFloatVect ende;
    // Gets object mode but not kModusFunktionen, as the header's end is there. In this mode the
    // description between 0xA314 and 0xC314 becomes an object and its points are not taken as
    // moves.
    block.ConvertStitchesToObjects(&ende, &context, &daten, kModusObjekte, 0, 0, 0);
    const std::vector<CDataObject*> objekte = Objekte(block);
    // The move to (20, 10) before the description comes out as a raw object of its own, so the
    // running line is the second object.
    ASSERT_EQ(Typen(block), (std::vector<int32_t>{kObjektStich, kObjektRunning}));
    auto* run = static_cast<CRunningObject*>(objekte[1]);
    EXPECT_EQ(std::string(run->RunName), "Running");
    EXPECT_EQ(run->RunLaenge, 0x21);
    EXPECT_EQ(run->GetStartpunkt(), CFloatVect(20, 10));
    ASSERT_EQ(run->Linie.GetSize(), 3);
    // The record is Satz(20, 30) with w1 first, so 30 is x and 20 is y.
    EXPECT_EQ(CFloatVect(run->Linie.GetAt(2)), CFloatVect(30, 20));
    // After the object the position is back at its segment start.
    EXPECT_EQ(ende, CFloatVect(20, 10));
}

// A running line written as its description (not as stitches) comes back
// with its points and the values the description carries.
// The block's objects written as design stitch data after the header (with
// the jump to the first object unless it is the first) and converted back
// into the other block in object mode.
void HinUndZurueck(CDatenBaustein& quelle, CDatenBaustein& ziel, int ersterStich) {
    CEingabeKontext schreiber;
    // In this mode the writer gives the objects' descriptions. The round trips below rest on it: a
    // running line, a fill or a satin can only come back as such from a description.
    schreiber.m_nStichModus = 0;
    // With 0 the writer puts a jump to the first object in front, which is read back as a raw
    // stitch object. With 1 there is no jump, and the described object is the first one in the
    // target.
    schreiber.m_nErsterStich = ersterStich;
    CDatenArray daten;
    daten.Add(kKopfEnde);
    quelle.WriteStitchData2(&daten, nullptr, &schreiber);
    // A context of its own for reading, so that nothing the writer left in its context can help.
    // What comes back has to come from the records.
    CEingabeKontext context;
    ziel.ConvertStitchesToObjects(nullptr, &context, &daten, kModusObjekte, 0, 0, 0);
}

TEST_F(DatenBausteinKonvertierung, WrittenRunningDescriptionComesBackAsTheSameLine) {
    struct Fall {
        const char* name;
        uint16_t linienRepeat;
        int16_t querstich;
    };
    for (const Fall& fall :
         {Fall{"plain", 1, 0}, Fall{"three passes", 3, 0}, Fall{"cross stitch", 1, -12}}) {
        SCOPED_TRACE(fall.name);
        CDatenBaustein quelle;
        auto* run = new CRunningObject();
        run->RunLaenge = 30;
        run->RunVerkuerzung = 80;
        run->LinienRepeat = fall.linienRepeat;
        run->QuerstichBreite = fall.querstich;
        // Six different numbers, 4 to 6 and 1 to 3, so that an index off by one or swapped fields
        // would show.
        for (int i = 0; i < 3; ++i) {
            run->Swing[i] = uint16_t(4 + i);
            run->Shift[i] = uint16_t(1 + i);
        }
        const CFloatVect punkte[] = {{0, 0}, {40, 0}, {40, 30}, {70, 50}};
        for (const CFloatVect& p : punkte) {
            run->Linie.Add(CSFloatVect(p, 1));
        }
        quelle.GetDataList()->AddTail(run);
        CDatenBaustein ziel;
        // Passes 1, so no jump is written and the target holds the running line alone.
        HinUndZurueck(quelle, ziel, 1);
        const std::vector<CDataObject*> objekte = Objekte(ziel);
        ASSERT_EQ(Typen(ziel), std::vector<int32_t>{kObjektRunning});
        auto* zurueck = static_cast<CRunningObject*>(objekte[0]);
        EXPECT_EQ(zurueck->RunLaenge, 30);
        EXPECT_EQ(zurueck->RunVerkuerzung, 80);
        EXPECT_EQ(zurueck->LinienRepeat, fall.linienRepeat);
        EXPECT_EQ(zurueck->QuerstichBreite, fall.querstich);
        // Swing and shift are compared only for a line with several passes; for a single pass
        // nothing is said about their coming back.
        if (fall.linienRepeat > 1) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(zurueck->Swing[i], 4 + i);
                EXPECT_EQ(zurueck->Shift[i], 1 + i);
            }
        }
        ASSERT_EQ(zurueck->Linie.GetSize(), 4);
        for (int i = 0; i < 4; ++i) {
            // Compared as absolute positions, because start and relative points may be split
            // differently after the conversion without the line having moved.
            EXPECT_EQ(zurueck->GetStartpunkt() + CFloatVect(zurueck->Linie.GetAt(i)), punkte[i]);
        }
    }
}

// The object-parameter records in the form the fill, satin and running
// writers give them, read into the element input context.
TEST_F(DatenBausteinKonvertierung, ObjectParameterRecordsSetTheContext) {
    struct Fall {
        const char* name;
        // The object start sent before the record decides how the record is read: 0x850D sets the
        // stitch repeat after code 20, but the line repeat after code 21.
        int startCode;
        StichDaten record;
        // Folds what it reads into one number so that a single comparison does. Where a record
        // holds two values, the first is multiplied by 1000.
        std::function<int(const CEingabeKontext&)> lies;
        int erwartet;
    };
    // Signs are stored in different ways. The rhythm is a signed high byte, so 0xFD28 gives -3 and
    // 0x28. The division value has its sign in the top bit, so 0x8021 gives -0x21. The cross
    // stitch has a side in the high byte, so 0x010C gives -12.
    const Fall faelle[] = {
        {"density", 1, Satz(0x8501, 450), [](const auto& k) { return int(k.m_Stichdichte.Get()); },
         450},
        {"shortening", 1, Satz(0x8503, 0x5A5A),
         [](const auto& k) { return int(k.m_Verkuerzung.Get()); }, 0x5A},
        {"rhythm and stitch length", 10, Satz(0x8505, 0xFD28),
         [](const auto& k) { return k.m_Rhythmus.Get() * 1000 + k.m_Stichlaenge.Get(); },
         -3 * 1000 + 0x28},
        {"division value", 2, Satz(0x8506, 0x0021),
         [](const auto& k) { return int(k.m_TeilungWert.Get()); }, 0x21},
        {"negative division value", 2, Satz(0x8506, 0x8021),
         [](const auto& k) { return int(k.m_TeilungWert.Get()); }, -0x21},
        {"width", 1, Satz(0x8507, 44), [](const auto& k) { return int(k.m_Breite.Get()); }, 44},
        {"lengths", 3, Satz(0x8509, 0x500F),
         [](const auto& k) { return k.m_MaxLaenge.Get() * 1000 + k.m_MinLaenge.Get(); },
         0x50 * 1000 + 0x0F},
        {"angle", 1, Satz(0x850A, 75), [](const auto& k) { return int(k.m_StichlageWinkel.Get()); },
         75},
        {"stitch repeat", 20, Satz(0x850D, 3),
         [](const auto& k) { return int(k.m_StichRepeat.Get()); }, 3},
        {"line repeat of a multi line", 21, Satz(0x850D, 4),
         [](const auto& k) { return int(k.m_LinienRepeat.Get()); }, 4},
        {"cross stitch to the other side", 23, Satz(0x850F, 0x010C),
         [](const auto& k) { return int(k.m_QuerstichBreite.Get()); }, -12},
        {"point forms by nibble", 1, Satz(0x8502, 0x0210),
         [](const auto& k) {
             // 0x0210 is read from the lowest nibble up: 0, 1, 2, 0. MapPointForm turns these into
             // 1, 2, 6 and 1 for running, area, first and second rail, folded into 1261. The mask
             // 7 leaves out bit 8, which marks a corner.
             return (k.m_wRunningForm & 7) * 1000 + (k.m_wFlaechenForm & 7) * 100 +
                    (k.m_wSchiene1Form & 7) * 10 + (k.m_wSchiene2Form & 7);
         },
         1 * 1000 + 2 * 100 + 6 * 10 + 1},
        {"corner of the second rail only", 1, Satz(0x8504, 2),
         [](const auto& k) {
             // Looks at the corner bit 8 alone. The value 2 must set it for the second rail and
             // leave the first without it, so the fold gives 1 and not 10 or 11.
             return ((k.m_wSchiene1Form & 8) != 0 ? 10 : 0) +
                    ((k.m_wSchiene2Form & 8) != 0 ? 1 : 0);
         },
         1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Two records are enough: the object start and the parameter. Outside object mode no
        // object is built, and the values can be read from the context after the call.
        const Daten daten({Satz(WORD(0xA300 | fall.startCode), 0), fall.record});
        CDatenBaustein block;
        CEingabeKontext context;
        block.ConvertStitchesToObjects(nullptr, &context, &daten, kModusFunktionen, 0, 0, 0);
        EXPECT_EQ(fall.lies(context), fall.erwartet);
    }
}

TEST_F(DatenBausteinKonvertierung, ColourMarkersCarryNewAndPreviousCodeAndThePairJump) {
    // The first half of a 16-bit pair. Clearing the bit 0x4000 in w1 tells it from the second
    // half; its value 0 is not the new code, which comes with the second half.
    StichDaten paarAnfang;
    paarAnfang.SetFunktion16(kWert16Rapport, 0);
    paarAnfang.w1 = WORD(paarAnfang.w1 & ~0x4000);
    StichDaten paarEnde;
    paarEnde.SetFunktion16(kWert16Rapport, 0x0203);
    const Daten daten({Funktion1(kFunktionRapport, 0x0101), paarAnfang,
                       Funktion1(kFunktionRapportSprung16, 4), paarEnde});
    CDatenBaustein block;
    CEingabeKontext context;
    // The code in force before the first record. It has to appear as the previous code of the
    // first marker, so it is chosen different from the codes in the records.
    context.m_Zustand.m_Rapport = 0x0102;
    block.ConvertStitchesToObjects(nullptr, &context, &daten, kModusFunktionen, 0, 0, 0);
    const std::vector<CDataObject*> objekte = Objekte(block);
    // Four records give two objects: the first function alone, and one for the pair together with
    // the jump between its halves.
    ASSERT_EQ(objekte.size(), 2u);
    auto* erste = dynamic_cast<CDataStructObject*>(objekte[0]);
    auto* zweite = dynamic_cast<CDataStructObject*>(objekte[1]);
    ASSERT_TRUE(erste != nullptr && zweite != nullptr);
    EXPECT_EQ(erste->GetNummer(), 0x01);  // the parameter byte of function 133
    EXPECT_EQ(erste->GetEndNummer(), 0x0102);
    EXPECT_EQ(zweite->GetNummer(), 0x0203);
    // The previous code of the second marker is the new code of the first, because the context's
    // state moves on with each marker read.
    EXPECT_EQ(zweite->GetEndNummer(), 0x01);
    EXPECT_EQ(zweite->GetSprung(), 4);  // kept from the pair's function 138
    EXPECT_EQ(context.m_Zustand.m_Rapport, 0x0203);
}

TEST_F(DatenBausteinKonvertierung, ObjectStartCodesMakeTheirObjectsInObjectMode) {
    struct Fall {
        int code;
        int32_t typ;
        const char* name;
        uint16_t eingabe;
        // Division and edge as the object start leaves them in the context. -1 stands for
        // untouched: the running line sets neither.
        int teilung;
        int rand;
    };
    const Fall faelle[] = {
        {6, kObjektOutline, "Complex Fill", kEingabeAussenkontur, 3, 4},
        {4, kObjektSegment, "Satin Stitch", kEingabePaarweise, 0, 0},
        {0x17, kObjektRunning, "Running", kEingabeLinie, -1, -1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.code);
        // There is no header's end here, yet the objects are made: in object mode a description is
        // read without one. The points follow the start directly, and 0xC300 closes the object.
        const Daten daten({Satz(WORD(0xA300 | fall.code), 0), Satz(0, 0), Satz(0, 0), Satz(0, 40),
                           Satz(40, 40), Satz(40, 0), Satz(0, 0), Satz(0xC300, 1)});
        CDatenBaustein block;
        CEingabeKontext context;
        // -1 is set beforehand so that a value of 0 written by the conversion can be told from a
        // field it did not touch.
        context.m_Teilung.Set(-1);
        context.m_RandArt.Set(-1);
        block.ConvertStitchesToObjects(nullptr, &context, &daten, kModusObjekte, 0, 0, 0);
        const std::vector<CDataObject*> objekte = Objekte(block);
        ASSERT_EQ(objekte.size(), 1u);
        EXPECT_EQ(objekte[0]->GetTyp(), fall.typ);
        // Fill and satin share the base CFlaechenObject and keep their name in StichName, while a
        // running line has RunName. The last branch makes the test fail for any other class, which
        // would otherwise go by without a name check.
        if (auto* fill = dynamic_cast<CFlaechenObject*>(objekte[0])) {
            EXPECT_EQ(std::string(fill->StichName), fall.name);
        } else if (auto* run = dynamic_cast<CRunningObject*>(objekte[0])) {
            EXPECT_EQ(std::string(run->RunName), fall.name);
        } else {
            ADD_FAILURE() << "no stitch object";
        }
        EXPECT_EQ(context.m_Teilung.Get(), fall.teilung);
        EXPECT_EQ(context.m_RandArt.Get(), fall.rand);
    }
}

TEST_F(DatenBausteinKonvertierung, ObjectStartOutsideObjectModeSetsOnlyDivisionAndEdge) {
    struct Fall {
        int code;
        int teilung;
        int rand;
    };
    // Each code has its pair of division and edge: 2 gives 1 and 0, 5 gives 0 and 2, 10 gives 3
    // and 4. Code 7 stands for those that set nothing, so both fields keep the -1 set below.
    for (const Fall& fall :
         {Fall{2, 1, 0}, Fall{3, 2, 0}, Fall{5, 0, 2}, Fall{10, 3, 4}, Fall{7, -1, -1}}) {
        SCOPED_TRACE(fall.code);
        const Daten daten({Satz(WORD(0xA300 | fall.code), 0), Satz(0xC300, 1)});
        CDatenBaustein block;
        CEingabeKontext context;
        context.m_Teilung.Set(-1);
        context.m_RandArt.Set(-1);
        block.ConvertStitchesToObjects(nullptr, &context, &daten, kModusFunktionen, 0, 0, 0);
        // No object may be made, not even an empty one; what the object start leaves behind is in
        // the context.
        EXPECT_TRUE(block.GetDataList()->IsEmpty());
        EXPECT_EQ(context.m_Teilung.Get(), fall.teilung);
        EXPECT_EQ(context.m_RandArt.Get(), fall.rand);
    }
}

TEST_F(DatenBausteinKonvertierung, ObjectKindRecordNamesFromTheTableAndChecksItsRange) {
    struct Fall {
        int nummer;
        int art;
        int32_t typ;
        const char* name;
    };
    // The number in the object start gives the name, and the value of the 0x850E record gives the
    // class: 0 a satin, 2 a running line, 3 a fill. 0xEE lies outside the name table and must give
    // an empty name, while the object itself is still built.
    for (const Fall& fall :
         {Fall{21, 2, kObjektRunning, "Multi Line"}, Fall{0xEE, 2, kObjektRunning, ""},
          Fall{2, 0, kObjektSegment, "divided Satin"},
          Fall{11, 3, kObjektOutline, "Complex Fill"}}) {
        SCOPED_TRACE(fall.nummer);
        const Daten daten({Satz(WORD(0xA300 | fall.nummer), 0), Satz(0x850E, WORD(fall.art)),
                           Satz(0, 0), Satz(0, 40), Satz(30, 40), Satz(30, 0), Satz(0xC300, 1)});
        CDatenBaustein block;
        CEingabeKontext context;
        block.ConvertStitchesToObjects(nullptr, &context, &daten, kModusObjekte, 0, 0, 0);
        const std::vector<CDataObject*> objekte = Objekte(block);
        ASSERT_EQ(objekte.size(), 1u);
        EXPECT_EQ(objekte[0]->GetTyp(), fall.typ);
        if (auto* run = dynamic_cast<CRunningObject*>(objekte[0])) {
            EXPECT_EQ(std::string(run->RunName), fall.name);
            // Four point records, four points: neither the kind record before them nor the closing
            // record may be counted as one.
            EXPECT_EQ(run->Linie.GetSize(), 4);
        } else if (auto* fill = dynamic_cast<CFlaechenObject*>(objekte[0])) {
            EXPECT_EQ(std::string(fill->StichName), fall.name);
        }
    }
}

TEST_F(DatenBausteinKonvertierung, RangesFromTheCallerStayInsideTheRecords) {
    const Daten daten({kKopfEnde, StichDaten(5, 0), StichDaten(5, 0)});
    struct Fall {
        int erster;
        int ende;
        int ergebnis;
    };
    // There are three records. An end of 0 means up to the last one, and 99 is cut to 3. A start
    // of -5 becomes 0, so the end 2 gives 2; a start of 7 becomes 3 and nothing is read. An end
    // before the start, 2 and 1, gives the start back.
    for (const Fall& fall : {Fall{0, 0, 3}, Fall{0, 99, 3}, Fall{-5, 2, 2}, Fall{7, 0, 3},
                             Fall{2, 1, 2}, Fall{1, 3, 3}}) {
        SCOPED_TRACE(fall.erster * 100 + fall.ende);
        CDatenBaustein block;
        CEingabeKontext context;
        EXPECT_EQ(
            block.ConvertStitchesToObjects(nullptr, &context, &daten, 0, fall.erster, fall.ende, 0),
            fall.ergebnis);
    }
    CDatenBaustein block;
    CEingabeKontext context;
    // Without records the start index comes back unchanged, so a caller that goes on from the
    // result stays where it was. Without a context the call does nothing and gives 0 here.
    EXPECT_EQ(block.ConvertStitchesToObjects(nullptr, &context, nullptr, 0, 4, 0, 0), 4);
    EXPECT_EQ(block.ConvertStitchesToObjects(nullptr, nullptr, &daten, 0, 0, 0, 0), 0);
}

// Records of every class with wild values: the walk stays inside the range
// it was given, every object it makes can be written, and the same records
// give the same objects.
TEST_F(DatenBausteinKonvertierung, WildRecordsStayInsideTheirRange) {
    // A fixed seed, so a failing round can be run again on the same build. The distributions may
    // give other numbers with another standard library; both conversions of a round read the same
    // array, so the comparison does not depend on it.
    std::mt19937 zufall(6611);
    // High bytes that lead into the different record classes. Fully random ones would seldom hit
    // the codes for object starts, ends and parameters.
    const WORD hoch[] = {0x00, 0x12, 0x7F, 0xE1, 0xA1, 0xC1, 0xE2, 0xF0,
                         0xB0, 0x9F, 0xA3, 0xC3, 0x85, 0x83, 0xFF};
    std::uniform_int_distribution<int> wahl(0, int(std::size(hoch)) - 1);
    std::uniform_int_distribution<int> wort(0, 0xFFFF);
    std::uniform_int_distribution<int> klein(0, 24);
    for (int runde = 0; runde < 300; ++runde) {
        SCOPED_TRACE(runde);
        CDatenArray daten;
        const int n = 1 + runde % 60;
        for (int i = 0; i < n; ++i) {
            const WORD h = hoch[wahl(zufall)];
            // From 0x80 on the low byte is a code. Three times out of four it is drawn from 0 to
            // 24, around the numbers that have a meaning, and otherwise from the full byte, so
            // that unknown codes come up as well.
            const bool kleinerCode = h >= 0x80 && wort(zufall) % 4 != 0;
            const WORD code = WORD(kleinerCode ? klein(zufall) : wort(zufall) & 0xFF);
            daten.Add(Satz(WORD((h << 8) | (h >= 0x80 ? code : wort(zufall) & 0xFF)),
                           WORD(wort(zufall))));
        }
        const int mode = runde % 5;
        // Every seventh round starts in the middle of the records, possibly inside an object.
        // Length, mode, start and last argument repeat with different periods, so they meet in
        // many combinations over the 300 rounds.
        const int erster = runde % 7 == 0 ? n / 2 : 0;
        CDatenBaustein block;
        CEingabeKontext context;
        const int ergebnis = block.ConvertStitchesToObjects(nullptr, &context, &daten, mode, erster,
                                                            0, runde % 9 == 0);
        // The result is an index behind the last record read, so it must lie between the start and
        // n. Less would mean walking backwards, more would mean reading beyond the array.
        EXPECT_GE(ergebnis, erster);
        EXPECT_LE(ergebnis, n);
        // Writing goes through every object the conversion made. An object left half built by
        // senseless records would show up here, even if its type is right.
        const std::vector<StichDaten> geschrieben = Schreibe(block);
        CDatenBaustein nochmal;
        CEingabeKontext context2;
        // Same records, but a new block and a new context. A value left unset in an object or
        // carried over from the first run would make types or written records differ.
        nochmal.ConvertStitchesToObjects(nullptr, &context2, &daten, mode, erster, 0,
                                         runde % 9 == 0);
        EXPECT_EQ(Typen(nochmal), Typen(block));
        EXPECT_EQ(Schreibe(nochmal), geschrieben);
    }
}

// ---- the round trip -----------------------------------------------------------------------

TEST_F(DatenBausteinKonvertierung, RawStitchesAndFunctionsGiveTheSameRecordsBack) {
    std::mt19937 zufall(66);
    // Steps of up to 60 in either direction, whole numbers only, so the records can hold them
    // without rounding and the comparison below can be exact.
    std::uniform_int_distribution<int> schritt(-60, 60);
    std::uniform_int_distribution<int> anzahl(2, 8);
    std::uniform_int_distribution<int> wahl(0, 4);
    for (int runde = 0; runde < 40; ++runde) {
        SCOPED_TRACE(runde);
        CDatenBaustein quelle;
        CFloatVect p(0, 0);
        const int objekte = anzahl(zufall);
        for (int k = 0; k < objekte; ++k) {
            auto* raw = new CStichObject();
            // The object starts at the running position p, and its stitches are stored relative to
            // it: the first is (0, 0), the others q - p.
            raw->SetStartpunkt(p);
            raw->GetStiche().Add(CSFloatVect(0, 0, 0));
            CFloatVect q = p;
            for (int i = anzahl(zufall); i > 0; --i) {
                q += CFloatVect(float(schritt(zufall)), float(schritt(zufall)));
                raw->GetStiche().Add(CSFloatVect(q - p, 0));
            }
            raw->UpdateExtent(0);
            quelle.GetDataList()->AddTail(raw);
            // The next object begins where this one ends. Without this the writer would need an
            // extra jump between the two, and the records would not be those of one continuous
            // line.
            p = q;
            switch (wahl(zufall)) {
                case 0:
                    quelle.GetDataList()->AddTail(Funktion(kFunktionStop, 0, p));
                    break;
                case 1:
                    quelle.GetDataList()->AddTail(Funktion(kFunktionFadenschneiden, 0, p));
                    break;
                case 2:
                    // A needle change travels to the next start between its
                    // halves.
                    p += CFloatVect(float(schritt(zufall)), 30);
                    quelle.GetDataList()->AddTail(Funktion(kFunktionNadelwechsel, 2 + k % 5, p));
                    break;
                case 3:
                    // Written right behind the last stitch: nothing to trim.
                    quelle.GetDataList()->AddTail(Funktion(kFunktionNadelwechsel, 2 + k % 5, p));
                    break;
                default:
                    break;
            }
        }
        // Records are compared with records. The objects need not come back one for one, since
        // nothing in the records marks the border between two raw objects without a function
        // between them.
        const std::vector<StichDaten> erwartet = Schreibe(quelle);
        // The design's records behind the end of its header.
        CDatenArray daten;
        daten.Add(kKopfEnde);
        for (const StichDaten& r : erwartet) {
            daten.Add(r);
        }
        CDatenBaustein ziel;
        CEingabeKontext context;
        CFloatVect ende;
        // The size includes the header's end added above, so the conversion must have read right
        // through to the last record.
        EXPECT_EQ(ziel.ConvertStitchesToObjects(&ende, &context, &daten, 0, 0, 0, 0),
                  daten.GetSize());
        // Deterministic: the same records give the same objects.
        CDatenBaustein nochmal;
        CEingabeKontext context2;
        nochmal.ConvertStitchesToObjects(nullptr, &context2, &daten, 0, 0, 0, 0);
        EXPECT_EQ(Typen(nochmal), Typen(ziel));
        EXPECT_EQ(AbsoluteStiche(nochmal), AbsoluteStiche(ziel));
        // The converted block, written again without the header, must give the very records the
        // source gave.
        EXPECT_EQ(Schreibe(ziel), erwartet);
    }
}

TEST_F(DatenBausteinKonvertierung, AWrittenComplexFillComesBackWithItsContoursHoleAndDirection) {
    // The hole's points once went to the outer contour, the contour lost its
    // second point and the direction's negative bytes were lost.
    const std::vector<CFloatVect> aussen = {{0, 0}, {400, 0}, {400, 400}, {0, 400}, {0, 0}};
    // Lies wholly inside the outer contour and, like it, repeats its first point at the end. The
    // closing point has to come back as well, so five points are expected in both curves.
    const std::vector<CFloatVect> loch = {
        {100, 100}, {100, 200}, {200, 200}, {200, 100}, {100, 100}};
    CDatenBaustein quelle;
    auto* fill = new COutlineObject();
    for (const CFloatVect& p : aussen) {
        fill->GetAussenkurve().Add(CSFloatVect(p, 1));
    }
    // Allocated on the heap because the fill's list of holes takes pointers. The curve has to live
    // as long as the fill does, so it is not deleted here.
    auto* kurve = new CSFloatVectArray();
    for (const CFloatVect& p : loch) {
        kurve->Add(CSFloatVect(p, 1));
    }
    fill->GetLochkurven().AddTail(kurve);
    fill->SetStartpunkt(CFloatVect(50, 60));
    fill->SetEndOffset(CFloatVect(400, 400));
    // The negative x is intended: the direction passes through bytes in the records and would come
    // back with a wrong x if their sign were lost.
    fill->SetStichlageRichtung(CFloatVect(-60, 80));
    // Read back from the object instead of using (-60, 80), so that the comparison below uses the
    // value as the fill holds it. The tolerance of 1 allows for the rounding to whole bytes.
    const CFloatVect richtung = fill->GetStichlageRichtung();
    quelle.GetDataList()->AddTail(fill);
    CDatenBaustein ziel;
    HinUndZurueck(quelle, ziel, 0);
    // The jump to the fill's start comes back as a raw stitch before it.
    ASSERT_EQ(Typen(ziel), (std::vector<int32_t>{kObjektStich, kObjektOutline}));
    auto* zurueck = static_cast<COutlineObject*>(Objekte(ziel)[1]);
    EXPECT_EQ(zurueck->GetStartpunkt(), CFloatVect(50, 60));
    const auto punkte = [](const CSFloatVectArray& a) {
        // Builds plain points, so the flag word of the stored ones does not take part in the
        // comparison.
        std::vector<CFloatVect> out;
        for (int i = 0; i < a.GetSize(); ++i) {
            out.emplace_back(a.GetAt(i));
        }
        return out;
    };
    EXPECT_EQ(punkte(zurueck->GetAussenkurve()), aussen);
    // Stops the test if there is not exactly one hole; GetHead on an empty list would give nothing
    // to compare.
    ASSERT_EQ(zurueck->GetLochkurven().GetCount(), 1);
    EXPECT_EQ(punkte(*zurueck->GetLochkurven().GetHead()), loch);
    EXPECT_NEAR(zurueck->GetStichlageRichtung().x, richtung.x, 1.0);
    EXPECT_NEAR(zurueck->GetStichlageRichtung().y, richtung.y, 1.0);
    // The start (50, 60) plus the end offset (400, 400). It shows that the end is not taken from
    // the last contour point, which is the start itself.
    EXPECT_EQ(zurueck->GetEndpunkt(), CFloatVect(450, 460));
}

}  // namespace

namespace {

// A satin written into stitch data and read back is the same satin: its
// rails pair by pair, its start and its values.
TEST_F(DatenBausteinKonvertierung, AWrittenSatinComesBackWithItsRails) {
    // Marks a rail point as defined and straight. The same flags go to both rails and the centre
    // line, so the points of one pair do not contradict each other.
    constexpr uint16_t kDef = SegmentPunkt::Definiert | PointKind::Straight;
    const std::vector<CFloatVect> schiene0 = {{0, 0}, {100, 0}, {200, 20}};
    const std::vector<CFloatVect> schiene1 = {{0, 40}, {100, 50}, {200, 60}};
    CDatenBaustein quelle;
    auto* satin = new CSegmentObject();
    for (size_t i = 0; i < schiene0.size(); ++i) {
        satin->Schiene0().Add(CSFloatVect(schiene0[i], kDef));
        satin->Schiene1().Add(CSFloatVect(schiene1[i], kDef));
        // The centre point is the middle of its pair: (0, 0) and (0, 40) give (0, 20). Rails and
        // centre line are parallel lists, so each round adds one entry to all three, and an index
        // means the same pair in each.
        satin->Mittellinie().Add(CSFloatVect((schiene0[i] + schiene1[i]) / 2.0, kDef));
    }
    // The object's own position, not the satin's anchor choice.
    static_cast<CDataObject*>(satin)->SetStartpunkt(CFloatVect(30, 20));
    satin->SetEndOffset(CFloatVect(200, 60));
    // 35 matches none of the distances between these rails, so the width has to come back from its
    // own record and cannot have been measured from the points.
    satin->SetBreite(35);
    quelle.GetDataList()->AddTail(satin);
    CDatenBaustein ziel;
    HinUndZurueck(quelle, ziel, 0);
    // The jump to the satin's start comes back as a raw stitch before it.
    ASSERT_EQ(Typen(ziel), (std::vector<int32_t>{kObjektStich, kObjektSegment}));
    auto* zurueck = static_cast<CSegmentObject*>(Objekte(ziel)[1]);
    // Adds the object's start to each point. The rails are compared by where they lie, so a
    // different anchor in the satin read back would not count as an error here; the start is
    // checked separately below.
    const auto absolut = [](const CSegmentObject& s, const CSFloatVectArray& a) {
        std::vector<CFloatVect> out;
        for (int i = 0; i < a.GetSize(); ++i) {
            out.push_back(s.GetStartpunkt() + CFloatVect(a.GetAt(i)));
        }
        return out;
    };
    EXPECT_EQ(absolut(*zurueck, zurueck->Schiene0()), absolut(*satin, satin->Schiene0()));
    EXPECT_EQ(absolut(*zurueck, zurueck->Schiene1()), absolut(*satin, satin->Schiene1()));
    EXPECT_EQ(zurueck->GetStartpunkt(), CFloatVect(30, 20));
    // Compared with the source object and not with a number, since the test never set a density:
    // the object's default has to survive the way through the records.
    EXPECT_EQ(zurueck->GetStichdichte(0), satin->GetStichdichte(0));
    EXPECT_EQ(zurueck->GetBreite(), satin->GetBreite());
}

}  // namespace

namespace {

// A machine function read from the records becomes the context's pending
// position: a function put in afterwards with no object current goes after
// it.
TEST_F(DatenBausteinKonvertierung, AFunctionReadBecomesThePendingPositionForTheNextFunction) {
    // The stop stands between two moves, so raw stitches follow it. A function added afterwards
    // must therefore come out between the stop and those stitches, not simply at the end of the
    // list.
    const Daten daten({kKopfEnde, StichDaten(10, 0), Funktion1(kFunktionStop), StichDaten(5, 5)});
    CDatenBaustein block;
    CEingabeKontext context;
    block.ConvertStitchesToObjects(nullptr, &context, &daten, kModusFunktionen, 0, 0, 0);
    ASSERT_EQ(Typen(block), (std::vector<int32_t>{kObjektStich, kObjektSonder, kObjektStich}));
    CDataObject* stop = Objekte(block)[1];
    // The context holds a pointer to the object in the block, not a copy, so it can only be used
    // as long as the block keeps the stop.
    EXPECT_EQ(context.m_pGemerktesObject, stop);
    context.m_pBlock = &block;
    // With an object current the position would be settled by that. Clearing it leaves the pending
    // position as the only hint for InsertFunctionRecord.
    context.m_pObject = nullptr;
    EXPECT_EQ(block.InsertFunctionRecord(&context, Funktion1(kFunktionFadenschneiden)), 1);
    const std::vector<CDataObject*> objekte = Objekte(block);
    ASSERT_EQ(objekte.size(), 4u);
    // Index 2 is directly behind the stop at index 1; the raw stitches that were there move to
    // index 3.
    auto* neu = dynamic_cast<CSonderObject*>(objekte[2]);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GetFunktion(), kFunktionFadenschneiden);
    // The new function takes its position from the stop's end, so it causes no move between the
    // two.
    EXPECT_EQ(neu->GetStartpunkt(), stop->GetEndpunkt());
}

}  // namespace

namespace {

// A satin that goes over between pairs and its centre line within the
// object comes back the same way: the change record inside the object
// switches the input for the points after it.
TEST_F(DatenBausteinKonvertierung, ASatinChangingBetweenPairsAndCentreLineComesBackTheSame) {
    constexpr uint16_t kDef = SegmentPunkt::Definiert | PointKind::Straight;
    // The extra mark says that the point was given on the centre line. Points without it were
    // given as a pair on the two rails.
    constexpr uint16_t kMitte = kDef | SegmentPunkt::Mittelmarke;
    const std::vector<CFloatVect> schiene0 = {{0, 0}, {100, 0}, {200, 0}, {300, 0}};
    const std::vector<CFloatVect> schiene1 = {{0, 40}, {100, 40}, {200, 40}, {300, 40}};
    // One entry for each of the four points, true for a centre point. The two cases switch after
    // the second point in opposite directions, so both changes of input are covered.
    const std::vector<std::vector<bool>> faelle = {{false, false, true, true},
                                                   {true, true, false, false}};
    for (const std::vector<bool>& mitte : faelle) {
        SCOPED_TRACE(mitte[0] ? "centre line to pairs" : "pairs to centre line");
        // The object's position is its first point: the first rail's, or
        // the first centre point.
        const CFloatVect d(0, mitte[0] ? -20 : 0);
        // Source and target are made anew for each case. d has moved the points so that the first
        // one given lies at (0, 0): the first centre point is (0, 20) and needs -20, while the
        // first rail point is there already.
        CDatenBaustein quelle;
        auto* satin = new CSegmentObject();
        for (size_t i = 0; i < schiene0.size(); ++i) {
            satin->Schiene0().Add(CSFloatVect(schiene0[i] + d, kDef));
            satin->Schiene1().Add(CSFloatVect(schiene1[i] + d, kDef));
            satin->Mittellinie().Add(
                CSFloatVect((schiene0[i] + schiene1[i]) / 2.0 + d, mitte[i] ? kMitte : kDef));
        }
        static_cast<CDataObject*>(satin)->SetStartpunkt(CFloatVect(30, 20));
        satin->SetEndOffset(CFloatVect(300, 40));
        // 40 is the distance between the rails, so a centre point with this width describes the
        // same satin as the pair it stands for.
        satin->SetBreite(40);
        quelle.GetDataList()->AddTail(satin);
        CDatenBaustein ziel;
        HinUndZurueck(quelle, ziel, 0);
        ASSERT_EQ(Typen(ziel), (std::vector<int32_t>{kObjektStich, kObjektSegment}));
        auto* zurueck = static_cast<CSegmentObject*>(Objekte(ziel)[1]);
        // Has to stop the test on a mismatch, because the loop uses the source's size as the index
        // range for the lists that came back.
        ASSERT_EQ(zurueck->Mittellinie().GetSize(), satin->Mittellinie().GetSize());
        const CFloatVect a = zurueck->GetStartpunkt();
        const CFloatVect b = satin->GetStartpunkt();
        for (int i = 0; i < satin->Mittellinie().GetSize(); ++i) {
            SCOPED_TRACE(i);
            const bool markiert =
                (zurueck->Mittellinie().GetAt(i).kind & SegmentPunkt::Mittelmarke) != 0;
            // The mark itself must come back at the same points. A change record read one point
            // too early or too late would show here, even if the positions agreed.
            EXPECT_EQ(markiert, mitte[size_t(i)]);
            if (markiert) {
                // Only the centre is compared for a marked point, as that is what was given. For
                // the others both rails are compared and the centre line is left out, since it
                // follows from them.
                EXPECT_EQ(a + CFloatVect(zurueck->Mittellinie().GetAt(i)),
                          b + CFloatVect(satin->Mittellinie().GetAt(i)));
            } else {
                EXPECT_EQ(a + CFloatVect(zurueck->Schiene0().GetAt(i)),
                          b + CFloatVect(satin->Schiene0().GetAt(i)));
                EXPECT_EQ(a + CFloatVect(zurueck->Schiene1().GetAt(i)),
                          b + CFloatVect(satin->Schiene1().GetAt(i)));
            }
        }
    }
}

}  // namespace
