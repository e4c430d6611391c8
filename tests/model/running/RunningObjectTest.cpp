// The running line: its parameters, record, parametric running block,
// transforms and calculation.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../ModelUmgebung.h"
#include "common/ProgramFolders.h"
#include "geometry/Transform2D.h"
#include "model/EingabeKontext.h"
#include "model/MakroDatei.h"
#include "model/berechnung/RechenFakes.h"
#include "model/running/RunningObject.h"
#include "model/running/RunningTexte.h"
#include "model/stichdaten/DatenArray.h"
#include "parameters/ParaSatz.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "plenmora/records/RunningStructs.h"

namespace {

// Answers every question at once with the given answer and counts them.
class FrageAntwort : public ui::ModalHook {
public:
    // Installs itself as the hook for modal windows and keeps the one it replaces. Instances must
    // end in reverse order of creation, which block scope guarantees.
    explicit FrageAntwort(INT_PTR answer) : m_answer(answer), m_previous(ui::SetModalHook(this)) {}
    ~FrageAntwort() override { ui::SetModalHook(m_previous); }
    // Returning true settles the request here, so no window opens and the test cannot hang waiting
    // for a user. The answer goes back through the reference.
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        ++asked;
        // The last question is kept so that a test can compare its wording as well as the number
        // of questions.
        text = request.text;
        answer = m_answer;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
    int asked = 0;
    CString text;

private:
    INT_PTR m_answer;
    ui::ModalHook* m_previous;
};

class RunningObjectTest : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        AddRunningTexte();
    }
    // A line through the points (relative to the start (50, 20)).
    static void Linie(CRunningObject& run, std::initializer_list<CSFloatVect> points) {
        // The third value of a point is its kind, a set of flags for connection and corner, and it
        // passes unchanged into the line.
        CSFloatVectArray linie;
        for (const CSFloatVect& p : points) {
            linie.Add(p);
        }
        run.SetStartpunkt(CFloatVect(0, 0));
        run.SetKurven(linie, nullptr);
    }
    // The parametric block of the object as (w1, w0) pairs, written as the
    // first object of a design.
    static std::vector<std::pair<WORD, WORD>> Block(CRunningObject& run) {
        CEingabeKontext context;
        context.m_nStichModus = 0;
        context.m_nErsterStich = 1;
        CDatenArray out;
        // The result is 1 both for the parametric block and when plain stitches are written in its
        // place, so callers have to look at the records to tell the two apart.
        EXPECT_EQ(run.WriteStichdaten(&out, CFloatVect(0, 0), &context), 1);
        std::vector<std::pair<WORD, WORD>> records;
        for (int i = 0; i < out.GetSize(); ++i) {
            // The pairs put w1 first. In a point record this means y comes before x.
            records.emplace_back(out.GetAt(i).w1, out.GetAt(i).w0);
        }
        return records;
    }
};

using Records = std::vector<std::pair<WORD, WORD>>;

TEST_F(RunningObjectTest, ParametricBlockOfAStraightTwoPointLine) {
    CRunningObject run;
    Linie(run, {{0, 0, 0}, {100, 0, 0}});
    // The end point lies on the last point: its record carries the mark.
    EXPECT_EQ(Block(run), (Records{{0xA314, 0x0100},
                                   {0x850E, 0x0002},
                                   {0x850D, 1},
                                   {0x8503, 100},
                                   {0x8505, 40},
                                   {0x8502, 0},
                                   {0x0000, 0x0000},
                                   {0x0000, 0x8000 | 100},
                                   {0xC314, 0x0001}}));
}

TEST_F(RunningObjectTest, ParametricBlockWithTwoLinePasses) {
    CRunningObject run;
    Linie(run, {{0, 0, 0}, {100, -30, 0}});
    run.Swing[0] = 3;
    run.Shift[0] = 50;
    run.Swing[1] = 4;
    run.Shift[1] = 60;
    // Two passes lead back to where the line began, so raising the count also moves the end offset
    // from (100, -30) to (0, 0).
    ASSERT_EQ(run.SetLinienRepeat(2), 1);
    EXPECT_EQ(run.GetEndOffset(), CFloatVect(0, 0));
    // Swing and shift share one word per pass: 3 and 50 give 0x0332, 4 and 60 give 0x043C. The end
    // mark now sits on the first point, as 0x8000 with x = 0. The y of -30 is cut to 15 bits and
    // becomes 0x7FE2.
    EXPECT_EQ(Block(run), (Records{{0xA315, 0x0100},
                                   {0x850E, 0x0002},
                                   {0x850D, 2},
                                   {0x8503, 100},
                                   {0x8510, 0x0332},
                                   {0x8510, 0x043C},
                                   {0x8505, 40},
                                   {0x8502, 0},
                                   {0x0000, 0x8000},
                                   {WORD(-30 & 0x7FFF), 100},
                                   {0xC315, 0x0001}}));
}

TEST_F(RunningObjectTest, ParametricBlockWritesEStitchCornersAndConnectionChanges) {
    CRunningObject run;
    // Point 1 is a curve point on a corner; the segment after it is a curve.
    Linie(run, {{0, 0, 0x0001}, {10, 0, 0x0002 | 0x0008}, {20, 0, 0x0001}});
    run.QuerstichBreite = -12;
    // The low byte of 0x010C is 12, the size of the negative width. The corner record stands
    // before the point it belongs to. The change to a curve is written after point 1 and before
    // point 2, as it applies to the segment between them.
    EXPECT_EQ(Block(run), (Records{{0xA317, 0x0100},
                                   {0x850E, 0x0002},
                                   {0x850F, 0x010C},
                                   {0x8503, 100},
                                   {0x8505, 40},
                                   {0x8502, 0},
                                   {0x0000, 0x0000},
                                   {0x8504, 1},
                                   {0x0000, 10},
                                   {0x8502, 0x0001},
                                   {0x0000, 0x8000 | 20},
                                   {0xC317, 0x0001}}));
}

TEST_F(RunningObjectTest, APointBeyondOneRecordWritesTheStitchesInstead) {
    CRunningObject run;
    // A coordinate has 15 bits beside the mark, which as a signed number reaches 16383, so x =
    // 20000 does not fit into one record.
    Linie(run, {{0, 0, 0}, {20000, 0, 0}});
    // The stitches are added by hand because the line has not been calculated and the fallback
    // would otherwise have nothing to write.
    run.GetStiche().Add(CSFloatVect(0, 0, 0));
    run.GetStiche().Add(CSFloatVect(20000, 0, 0));
    const Records records = Block(run);
    for (const auto& [w1, w0] : records) {
        // The mask ignores the low byte, which varies with the settings, so an opening record of a
        // parametric block is caught in any of its forms.
        EXPECT_NE(w1 & 0xFF00, 0xA300);
    }
    EXPECT_GE(records.size(), 2u);
}

TEST_F(RunningObjectTest, StoresVersionOneAndTwoAndReadsTheSequinDefaults) {
    FakeDesign design(1, FALSE);
    CRunningObject run;
    Linie(run, {{0, 0, 0}, {100, 0, 0}, {100, 50, 2}});
    run.RunGruppe = "Gruppe";
    run.RunName = "Name";
    // The value 0 is chosen because it differs from the default. Reading back 1 shows that the
    // first version does not carry this field and the reader fills it in.
    run.MehrStiche = 0;
    const auto v1 = Store(design, [&](CArchive& ar) { run.Serialize(ar); });
    CRunningObject back;
    EXPECT_EQ(Load(design, v1, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.RunGruppe, CString("Gruppe"));
    EXPECT_EQ(back.RunName, CString("Name"));
    EXPECT_EQ(back.MehrStiche, 1);
    EXPECT_EQ(back.Linie.GetSize(), 3);
    // A loaded line counts as not calculated, whatever state it was stored in.
    EXPECT_EQ(back.Berechnet, 0);

    // Switching sequins on brings in the second version, whose additional fields make the record
    // longer and must survive the round trip.
    run.PaillettenStich = 1;
    run.MehrStiche = 4;
    run.ZwischenstichAnzahl = 3;
    run.MaxSteppstichLaenge = 45;
    run.Stichwinkel = 100;
    const auto v2 = Store(design, [&](CArchive& ar) { run.Serialize(ar); });
    EXPECT_GT(v2.size(), v1.size());
    CRunningObject back2;
    EXPECT_EQ(Load(design, v2, [&](CArchive& ar) { back2.Serialize(ar); }), 0u);
    EXPECT_EQ(back2.PaillettenStich, 1);
    EXPECT_EQ(back2.MehrStiche, 4);
    EXPECT_EQ(back2.ZwischenstichAnzahl, 3);
    EXPECT_EQ(back2.MaxSteppstichLaenge, 45);
    EXPECT_EQ(back2.Stichwinkel, 100);
}

TEST_F(RunningObjectTest, NamesSplitAtTheFirstTabAfterTheFirstCharacter) {
    FakeDesign design(1, FALSE);
    CRunningObject run;
    // Group and name are stored as one text joined by a tab, here a tab followed by X. The search
    // for the separator skips the first character, so this tab is not found. The whole text
    // becomes the name and the group falls back to Standard.
    run.RunGruppe = "";
    run.RunName = "X";
    const auto bytes = Store(design, [&](CArchive& ar) { run.Serialize(ar); });
    CRunningObject back;
    Load(design, bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.RunGruppe, CString("Standard"));
    EXPECT_EQ(back.RunName, CString("\tX"));
}

TEST_F(RunningObjectTest, SwitchedOffMacroStoresNoNameAndLoadsTheDefaults) {
    FakeDesign design(1, FALSE);
    CRunningObject run;
    run.RunningMakro = "Welle";
    run.RunMakroBreite = 150;
    // Flag 0x80 switches the macro off while its name stays in the object. The name is then not
    // stored.
    run.RunMakroFlags = 0x80;
    const auto bytes = Store(design, [&](CArchive& ar) { run.Serialize(ar); });
    CRunningObject back;
    // A value that is neither the stored 150 nor the default 100 shows that loading really resets
    // the field and does not just leave it alone.
    back.RunMakroBreite = 77;
    Load(design, bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back.RunningMakro.IsEmpty());
    EXPECT_EQ(back.RunMakroBreite, 100);
    EXPECT_EQ(back.RunMakroHoehe, 100);
    EXPECT_EQ(back.RunMakroAbstand, 100);
    EXPECT_EQ(back.RunMakroFlags, 16);

    // With the flag cleared the same object stores its name and sizes, which replace the defaults
    // loaded into the reader before.
    run.RunMakroFlags = 0;
    run.RunMakroAbstand = 300;
    const auto mit = Store(design, [&](CArchive& ar) { run.Serialize(ar); });
    Load(design, mit, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.RunningMakro, CString("Welle"));
    EXPECT_EQ(back.RunMakroBreite, 150);
    EXPECT_EQ(back.RunMakroFlags, 0);
    // Only eight bits of the spacing are stored.
    EXPECT_EQ(back.RunMakroAbstand, 300 & 0xFF);
}

TEST_F(RunningObjectTest, LoadingBringsRepeatsIntoRange) {
    FakeDesign design(1, FALSE);
    CRunningObject run;
    // The 4 is read back as 5, while the settings beside it return unchanged.
    run.StichRepeat = 4;
    run.Bohnenstich = 1;
    run.BohnenstichBreite = 3;
    const auto bytes = Store(design, [&](CArchive& ar) { run.Serialize(ar); });
    CRunningObject back;
    Load(design, bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.StichRepeat, 5);
    EXPECT_EQ(back.Bohnenstich, 1);
    EXPECT_EQ(back.BohnenstichBreite, 3);
}

TEST_F(RunningObjectTest, TooManyLinePassesStillReadBackWhole) {
    FakeDesign design(1, FALSE);
    CRunningObject run;
    Linie(run, {{0, 0, 0}, {100, 0, 0}});
    // The field is set directly, so the count of 7 gets into the record although there are five
    // swing and shift values. Loading limits it to 5, and the fifth swing and both points must
    // still arrive, which they would not if the reader lost its place.
    run.LinienRepeat = 7;
    run.Swing[4] = 11;
    const auto bytes = Store(design, [&](CArchive& ar) { run.Serialize(ar); });
    CRunningObject back;
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.LinienRepeat, 5);
    EXPECT_EQ(back.Swing[4], 11);
    EXPECT_EQ(back.Linie.GetSize(), 2);
}

TEST_F(RunningObjectTest, RepeatTwoToThreeAsksBeforeMovingTheEndPoint) {
    CRunningObject run;
    Linie(run, {{0, 0, 0}, {100, 0, 0}});
    // With two passes the end point lies on the start. This is the old place from which the
    // question below is asked.
    run.SetLinienRepeat(2);
    CParaSatz set;
    set.m_LinienRepeat.Set(3);
    {
        // The hook exists only within this block, so its count covers this one call and the next
        // block starts with a fresh one.
        FrageAntwort ja(IDYES);
        run.SetDefinedParameter(&set);
        EXPECT_EQ(ja.asked, 1);
        EXPECT_EQ(ja.text, CString("Endpunkt zur Einhaltung der Linienanzahl anpassen?"));
    }
    EXPECT_EQ(run.LinienRepeat, 3);
    // Three passes finish at the far end, so after a yes the end point moves to (100, 0), and the
    // object is marked as changed.
    EXPECT_EQ(run.GetEndOffset(), CFloatVect(100, 0));
    EXPECT_EQ(run.KoordStatus, 1);

    // Back to 2, refused: the end point stays.
    set.m_LinienRepeat.Set(2);
    {
        FrageAntwort nein(IDNO);
        run.SetDefinedParameter(&set);
        EXPECT_EQ(nein.asked, 1);
    }
    // With two passes the end would belong at (0, 0). After a no it must keep the place the user
    // has chosen.
    EXPECT_EQ(run.GetEndOffset(), CFloatVect(100, 0));
    // An end point away from the old place is not asked about.
    set.m_LinienRepeat.Set(3);
    {
        FrageAntwort ja(IDYES);
        // (50, 0) is neither the start nor the last point, so it counts as placed by hand and is
        // neither asked about nor moved.
        run.SetEndOffset(CFloatVect(50, 0));
        // The field is written directly because SetLinienRepeat would move the end point and undo
        // the line above.
        run.LinienRepeat = 2;
        run.SetDefinedParameter(&set);
        EXPECT_EQ(ja.asked, 0);
    }
}

TEST_F(RunningObjectTest, MirroringTurnsTheEStitch) {
    CRunningObject run;
    Linie(run, {{0, 0, 0}, {100, 0, 0}});
    run.QuerstichBreite = 12;
    run.QuerstichWinkel = 30;
    run.SetStichStatus(1);  // hand-edited: no recalculation
    CTransform2D mirror;
    // Scales x by -100 percent and y by 100 percent, a mirror at the vertical axis.
    mirror.Set(-100, 100, 0, 0);
    run.Transform(nullptr, &mirror);
    EXPECT_EQ(run.QuerstichBreite, -12);
    // The width changes its sign so that the cross stitch changes sides, and the angle becomes 180
    // - 30 = 150. Mirroring a second time has to restore both values exactly.
    EXPECT_EQ(run.QuerstichWinkel, 150);
    EXPECT_EQ(float(run.Linie[1].x), -100.0f);
    run.Transform(nullptr, &mirror);
    EXPECT_EQ(run.QuerstichBreite, 12);
    EXPECT_EQ(run.QuerstichWinkel, 30);
}

TEST_F(RunningObjectTest, ParametersGoToTheSetAndBack) {
    CRunningObject run;
    run.RunLaenge = 25;
    run.QuerstichBreite = -7;
    // Index 4 is the last of the five passes, so a loop that stops too early in either direction
    // would show up here.
    run.Swing[4] = 9;
    run.PaillettenStich = 1;
    run.Zugausgleich = 8;
    CParaSatz set;
    run.GetParameter(&set);
    EXPECT_TRUE(set.m_RunLaenge.IsDefined());
    CRunningObject other;
    other.SetParameter(&set);
    EXPECT_EQ(other.RunLaenge, 25);
    EXPECT_EQ(other.QuerstichBreite, -7);
    EXPECT_EQ(other.Swing[4], 9);
    EXPECT_EQ(other.PaillettenStich, 1);
    EXPECT_EQ(other.Zugausgleich, 8);
    // Taking over parameters marks the object as changed, so it will be calculated again.
    EXPECT_EQ(other.KoordStatus, 1);
}

TEST_F(RunningObjectTest, CalculatesALineAndKeepsTheChangeBytes) {
    CRunningObject run;
    Linie(run, {{0, 0, 0}, {200, 0, 0}});
    // The start is moved after the line is complete, which sets the change mark. The calculation
    // must leave that mark standing, as the second check of it confirms.
    run.SetStartpunkt(CFloatVect(30, 0));
    ASSERT_TRUE(run.IsStartVerschoben());
    FakeBaustein block(20, 40);
    EXPECT_TRUE(run.CalcStiche(&block, 0, CFloatVect(0, 0)));
    EXPECT_TRUE(run.IsCalculated());
    EXPECT_EQ(run.GetStichStatus(), 0);
    ASSERT_GE(run.GetStichAnzahl(), 5);
    for (int i = 1; i < run.GetStichAnzahl(); ++i) {
        const CFloatVect step = CFloatVect(run.GetStiche()[i]) - CFloatVect(run.GetStiche()[i - 1]);
        // The limit is half a unit above the length of 40, which allows for rounding of the stitch
        // positions.
        EXPECT_LE(step.GetLength(), 40.5) << i;
    }
    EXPECT_TRUE(run.IsStartVerschoben());
    // Without trims the tie-off stays due for the next stitches.
    EXPECT_EQ(run.IsVerstickenFaellig(), 1);
    // Calculated: a second call does nothing.
    run.GetStiche().RemoveAll();
    EXPECT_TRUE(run.CalcStiche(&block, 0, CFloatVect(0, 0)));
    EXPECT_EQ(run.GetStichAnzahl(), 0);
}

TEST_F(RunningObjectTest, OnePointLineIsNotCalculatedAndHandEditsAreKept) {
    CRunningObject run;
    Linie(run, {{0, 0, 0}});
    // A single point has no segment to put stitches on, so the calculation reports failure.
    EXPECT_FALSE(run.CalcStiche(nullptr, 0, CFloatVect(0, 0)));
    CRunningObject edited;
    Linie(edited, {{0, 0, 0}, {100, 0, 0}});
    // Status 1 marks stitches edited by hand. CalcStiche then reports success without creating
    // any, and the object is still not counted as calculated.
    edited.SetStichStatus(1);
    EXPECT_TRUE(edited.CalcStiche(nullptr, 0, CFloatVect(0, 0)));
    EXPECT_EQ(edited.GetStichAnzahl(), 0);
    EXPECT_FALSE(edited.IsCalculated());
}

class MakroTest : public RunningObjectTest {
protected:
    void SetUp() override {
        RunningObjectTest::SetUp();
        // Points the macro path at the test's own folder, so that LoadMakro finds just the files
        // written here.
        SetPfad(kPfadMakros, CString(m_folder.string().c_str()));
    }
    void TearDown() override {
        // The path is reset before the base class cleans up, so later tests do not look for macros
        // in this folder.
        ResetPfade();
        RunningObjectTest::TearDown();
    }
    void SchreibeMakro(const char* name, double length) {
        CFile file;
        ASSERT_TRUE(file.Open((m_folder / name).string().c_str(),
                              CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        // The order and the types make up the file format: two points as four floats, then the
        // length as a double, then the stitches. A literal without its f would be written as eight
        // bytes and shift everything after it.
        ar << 0.0f << 0.0f << 1.0f << 0.0f << length;
        CSFloatVectArray stitches;
        // The stitch positions are fractions of the macro's length, from 0 to 1, which is why the
        // length is stored apart from them.
        stitches.Add(CSFloatVect(0.25, 0.0, 0));
        stitches.Add(CSFloatVect(0.5, 0.0, 0x2000));
        stitches.Add(CSFloatVect(1.0, 0.0, 0x2003));
        stitches.SerializePoints(ar);
        // Closing the archive writes out its buffer while the file is still open.
        ar.Close();
    }
};

TEST_F(MakroTest, LoadsTheMacroScaledByItsWidth) {
    SchreibeMakro("Welle", 40.0);
    CRunningObject run;
    run.RunningMakro = "Welle";
    run.RunMakroBreite = 50;
    EXPECT_TRUE(run.LoadMakro());
    // The length of 40 from the file is scaled by the width of 50 percent, which gives 20.
    EXPECT_FLOAT_EQ(run.MakroLaenge, 20.0f);
    ASSERT_EQ(run.MakroForm.GetSize(), 3);
    // A sequin stitch without parameter gets 7; one with a parameter keeps it.
    EXPECT_EQ(run.MakroForm[1].kind, 0x2000 | 7);
    EXPECT_EQ(run.MakroForm[2].kind, 0x2003);
    CFloatVect p1;
    CFloatVect p2;
    CSFloatVectArray shape;
    // The file function returns the length as stored, without the object's width. The scaling to
    // 20 above is therefore the work of LoadMakro.
    ASSERT_EQ(LoadMakroDatei("Welle", &shape, &p1, &p2), 40.0);
    // Flat: one design unit high.
    EXPECT_FLOAT_EQ(float(p2.y), 1.0f / 40.0f);
}

TEST_F(MakroTest, MissingUnsafeOrUnreadableMacrosAreCleared) {
    SchreibeMakro("Null", 0.0);
    SchreibeMakro("Nan", std::nan(""));
    // The four names stand for a missing file, a path that leaves the macro folder, a length of
    // zero and a length that is not a number.
    for (const char* name : {"Fehlt", "..\\Welle", "Null", "Nan"}) {
        CRunningObject run;
        run.RunningMakro = name;
        // A shape left over from an earlier macro is put in first, since a failed load must clear
        // it together with the name.
        run.MakroForm.Add(CSFloatVect(1, 1, 0));
        EXPECT_FALSE(run.LoadMakro()) << name;
        EXPECT_TRUE(run.RunningMakro.IsEmpty()) << name;
        EXPECT_EQ(run.MakroForm.GetSize(), 0) << name;
    }
    CRunningObject aus;
    aus.RunningMakro = "Welle";
    aus.RunMakroFlags = 0x80;
    EXPECT_FALSE(aus.LoadMakro());
    // A macro that is switched off also returns false but keeps its name, so switching it on again
    // later still finds it.
    EXPECT_EQ(aus.RunningMakro, CString("Welle"));
}

TEST_F(RunningObjectTest, RecordTakesTheParametersAndDropsTheMacroWhenSwitchedOff) {
    CRunningObject run;
    Linie(run, {{0, 0, 0}, {100, 0, 0}});
    run.RunLaenge = 33;
    run.RunVerkuerzung = 50;
    run.MakroForm.Add(CSFloatVect(1, 0, 0));
    run.MakroLaenge = 20.0f;
    run.RunMakroAbstand = 150;
    // A further curve of one point is left out of the record, so of the two curves added here just
    // the longer one is counted below.
    CSFloatVectArray kurz;
    kurz.Add(CSFloatVect(5, 5, 0));
    run.AddKurve(kurz);
    CSFloatVectArray lang;
    lang.Add(CSFloatVect(5, 5, 0));
    lang.Add(CSFloatVect(9, 5, 0));
    run.AddKurve(lang);
    RunningStruct s;
    BuildRunningStruct(run, s);
    EXPECT_EQ(s.m_RunLaenge, 33);
    EXPECT_EQ(s.m_RunLaengeVerkuerzt, 16);  // 50 x 33 / 100, truncated
    EXPECT_EQ(s.m_RunningMakro.GetSize(), 1);
    // The spacing is a percentage of the macro's length: 150 percent of 20 gives 30.
    EXPECT_FLOAT_EQ(s.m_RunMakroAbstand, 30.0f);
    EXPECT_EQ(s.m_RunMakroFlag, 0x10);
    EXPECT_EQ(s.m_WeitereKurven.GetCount(), 1);
    EXPECT_EQ(s.m_Linie.GetSize(), 2);
    EXPECT_EQ(s.m_PaillettenEinrichtung, -1);

    // Both bits are set to show that 0x80 wins: the record gets no shape, no sizes and not even
    // the 0x10.
    run.RunMakroFlags = 0x80 | 0x10;
    RunningStruct aus;
    BuildRunningStruct(run, aus);
    EXPECT_EQ(aus.m_RunningMakro.GetSize(), 0);
    EXPECT_EQ(aus.m_RunMakroBreite, 0);
    EXPECT_EQ(aus.m_RunMakroFlag, 0);
    EXPECT_EQ(aus.m_MakroSkalierung, 0.0f);
}

TEST_F(RunningObjectTest, SettersMarkOnlyRealChanges) {
    CRunningObject run;
    // The mark is set by hand before each group of checks, so that a setter which clears it can be
    // told from one that leaves it alone.
    run.Berechnet = 1;
    // 40 is the value a new object already has, so nothing changes and the calculation stays
    // valid.
    EXPECT_EQ(run.SetRunLaenge(40), 0);
    EXPECT_TRUE(run.IsCalculated());
    EXPECT_EQ(run.SetQuerstichBreite(-3), 1);
    EXPECT_FALSE(run.IsCalculated());
    EXPECT_EQ(run.KoordStatus, 1);

    run.Berechnet = 1;
    ParamValue<uint16_t> swing[5];
    ParamValue<uint16_t> shift[5];
    // One of the ten values is defined. The undefined ones must leave their fields alone, so
    // Swing[2] stays 0 while Shift[2] becomes 70.
    shift[2].Set(70);
    EXPECT_TRUE(run.SetSwingShift(swing, shift));
    EXPECT_EQ(run.Shift[2], 70);
    EXPECT_EQ(run.Swing[2], 0);
    EXPECT_FALSE(run.IsCalculated());
    run.Berechnet = 1;
    // The same set again finds 70 already in place, so it reports no change and the calculation
    // remains valid.
    EXPECT_FALSE(run.SetSwingShift(swing, shift));
    EXPECT_TRUE(run.IsCalculated());

    EXPECT_EQ(run.SetRunningMakro("Neu", 100, 100, 100, 16), 1);
    EXPECT_EQ(run.RunningMakro, CString("Neu"));
    // The name and the four values equal those just set, so the repeated call returns 0.
    EXPECT_EQ(run.SetRunningMakro("Neu", 100, 100, 100, 16), 0);
}

}  // namespace
