/*
 * Checks the program-wide helpers for needle codes, resource texts and profile settings, and then
 * how the settings of an active design replace those of the program. The profile tests write a key
 * and read it back through the getter; where the getter caches, a reset has to stand between the
 * two. The last test installs a view lookup, a process-wide hook that it has to take out again.
 */
#include <gtest/gtest.h>

#include "FakeView.h"
#include "ModelUmgebung.h"
#include "model/DesignEinstellungen.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/Resources.h"

namespace {

// From 1000 on, neighbouring codes share a needle: 1000 and 1019 both give 1, and 1020 is the
// first to give 2. Small codes follow another path, on which 2 and 102 both give needle 2.
TEST(ProgrammHilfen, NeedleNumbersOfCodes) {
    struct Case {
        WORD code;
        int nadel;
    } nummern[] = {{1000, 1}, {1019, 1}, {1020, 2}, {0, 1}, {2, 2}, {102, 2}, {5, 3}, {9, 4}};
    for (const Case& c : nummern) {
        EXPECT_EQ(GetNadelNummer(c.code), c.nadel) << "code " << c.code;
    }
    EXPECT_EQ(NadelcodeToNadel(1000), 1);
    EXPECT_EQ(NadelcodeToNadel(2), 2);
    // Pair 99 is (9, 14): ((p2 - 1) * 14 + 9 - 1) mod 19 + 1 with pair 9 = (4, 4).
    EXPECT_EQ(NadelcodeToNadel(999), (3 * 14 + 8) % 19 + 1);
}

// Both texts are fetched before either is compared. If the loader handed out one shared buffer,
// the second call would overwrite the first text and a would read "zweiter". An id without a
// resource gives an empty text, not an error.
TEST(ProgrammHilfen, TextsTakenInARowStayApart) {
    HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::SetStringResource(module, 59001, "erster");
    gdi::SetStringResource(module, 59002, "zweiter");
    const CString a = LoadResString(59001);
    const CString b = LoadResString(59002);
    EXPECT_EQ(a, "erster");
    EXPECT_EQ(b, "zweiter");
    EXPECT_EQ(LoadResString(59003), "");
}

// The tests on this fixture expect the built-in defaults before their first write, so no profile
// entry of an earlier test may still be present.
class ProgrammEinstellungen : public ModelUmgebung {};

TEST_F(ProgrammEinstellungen, MinimumStitchIsReadOnce) {
    EXPECT_EQ(GetMinimalerStich(), 5);
    WriteProfileInt("Einstellungen", "MinimalerStich", 8);
    // The value was cached by the first read, so the 8 in the profile shows only after the reset.
    EXPECT_EQ(GetMinimalerStich(), 5);
    ResetMinimalerStich();
    EXPECT_EQ(GetMinimalerStich(), 8);
}

// There are two different fallbacks: a missing key gives 1.0, while an entry that is present but
// not a positive number gives 10.0.
TEST_F(ProgrammEinstellungen, FreehandPointDistanceFallsBackToTen) {
    // Emptied before the first read as well, so that the default does not depend on a distance
    // cached earlier.
    ResetFreihandEinstellungen();
    EXPECT_DOUBLE_EQ(GetFreihandPunktabstand(), 1.0);
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"2.5", 2.5}, {"0", 10.0}, {"-1", 10.0}, {"abc", 10.0}, {"nan", 10.0}};
    for (const auto& fall : faelle) {
        WriteProfileString("Einstellungen", "FreihandPunktabstand", fall.text);
        ResetFreihandEinstellungen();
        EXPECT_DOUBLE_EQ(GetFreihandPunktabstand(), fall.wert) << fall.text;
    }
}

// Sizes are not cached: the reads after the writes see the new values without a reset. A key
// without its Y partner gives a square, so 50 becomes 50 x 50, while 1b with its Y key gives 50 x
// 40.
TEST_F(ProgrammEinstellungen, SequinSizesByKind) {
    EXPECT_EQ(GetPaillettenGroesseAussen(0), CSize(66, 66));
    EXPECT_EQ(GetPaillettenGroesseInnen(3), CSize(16, 16));
    WriteProfileInt("Einstellungen", "PaillettenGroesseAussen", 50);
    WriteProfileInt("Einstellungen", "PaillettenGroesseAussen1b", 50);
    WriteProfileInt("Einstellungen", "PaillettenGroesseAussen1bY", 40);
    WriteProfileInt("Einstellungen", "PaillettenGroesseAussen2", 70);
    WriteProfileInt("Einstellungen", "PaillettenGroesseAussen2b", 20);
    EXPECT_EQ(GetPaillettenGroesseAussen(0), CSize(50, 50));
    EXPECT_EQ(GetPaillettenGroesseAussen(2), CSize(50, 40));
    // Both sizes of a device: the larger by x, the b size on a tie.
    EXPECT_EQ(GetPaillettenGroesseAussen(4), CSize(50, 40));
    // The second device has 70 and 20, so the plain size wins by x. Above, 50 met 50 and the tie
    // went to the b size.
    EXPECT_EQ(GetPaillettenGroesseAussen(5), CSize(70, 70));
    // Kind 9 gives the same size as kind 0.
    EXPECT_EQ(GetPaillettenGroesseAussen(9), CSize(50, 50));
}

}  // namespace

namespace {

// Only the first newline separates: later ones stay in the name, a text without one is returned
// whole, and a text ending at its newline gives an empty name.
TEST(ProgrammHilfen, CommandNamesAfterTheFirstNewline) {
    HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    const struct {
        UINT id;
        const char* text;
        const char* name;
    } faelle[] = {
        {59011, "Status\nKurz", "Kurz"},
        {59012, "Status\nKurz\nRest", "Kurz\nRest"},
        {59013, "Ganzer Text", "Ganzer Text"},
        {59014, "\n", ""},
    };
    for (const auto& fall : faelle) {
        gdi::SetStringResource(module, fall.id, fall.text);
        EXPECT_EQ(LoadCommandName(fall.id), fall.name) << fall.id;
    }
    EXPECT_EQ(LoadCommandName(59019), "");
}

// Codes 2 and 102 share needle 2 but have cycles 2 and 4, so the cycle cannot be derived from the
// needle.
TEST(ProgrammHilfen, NeedleCycles) {
    const struct {
        WORD code;
        int nadel, zyklus;
    } faelle[] = {{0, 1, 1}, {2, 2, 2}, {102, 2, 4}, {1000, 1, 1}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(NadelcodeToNadel(fall.code), fall.nadel) << fall.code;
        EXPECT_EQ(GetNadelcodeZyklus(fall.code), fall.zyklus) << fall.code;
    }
}

// A design with settings of its own.
class EigeneEinstellungen : public CDesignEinstellungen {
public:
    int GetMinimalerStich() const override { return 17; }
    // Adding the kind to a base of its own shows in one number which method answered and which
    // kind reached it: 101 can only be the outer size for kind 1.
    CSize GetPaillettenGroesseAussen(int kind) const override { return CSize(100 + kind, 1); }
    CSize GetPaillettenGroesseInnen(int kind) const override { return CSize(200 + kind, 2); }
    int GetPaillettenLochAbstand(int kind) const override { return 30 + kind; }
    bool IsPaillettenLochZentrisch(int) const override { return true; }
    int GetPaillettenForm(int kind) const override { return 40 + kind; }
};

class ViewMitEinstellungen : public FakeView {
public:
    // Null stands for a design without settings of its own. The view does not own the object it
    // points to.
    const CDesignEinstellungen* GetDesignEinstellungen() const override { return einstellungen; }
    const CDesignEinstellungen* einstellungen = nullptr;
};

// The lookup lambda captures nothing, so it can reach the test's local view only through a
// variable at namespace scope.
ViewMitEinstellungen* s_aktiveView = nullptr;

// Runs through three states: a view without settings, a view with settings, and no lookup at all.
// The first and last must both give the program's values.
TEST_F(ProgrammEinstellungen, DesignSettingsComeFromTheActiveDesign) {
    EigeneEinstellungen eigene;
    ViewMitEinstellungen view;
    s_aktiveView = &view;
    SetActiveVuqViewLookup([]() -> CEingabeView* { return s_aktiveView; });

    // A view whose design has no settings of its own: the program's.
    EXPECT_EQ(GetMinimalerStich(), 5);
    EXPECT_EQ(GetPaillettenGroesseAussen(1), CSize(66, 66));
    EXPECT_EQ(GetPaillettenForm(1), 0);

    view.einstellungen = &eigene;
    EXPECT_EQ(GetMinimalerStich(), 17);
    EXPECT_EQ(GetPaillettenGroesseAussen(1), CSize(101, 1));
    EXPECT_EQ(GetPaillettenGroesseInnen(2), CSize(202, 2));
    EXPECT_EQ(GetPaillettenLochAbstand(3), 33);
    EXPECT_EQ(GetPaillettenLochZentrisch(0), 1);
    EXPECT_EQ(GetPaillettenForm(1), 41);

    // The lookup stays installed until it is replaced, while view and eigene end with the test.
    // Left in place, it would affect the program settings seen by later tests.
    SetActiveVuqViewLookup(nullptr);
    EXPECT_EQ(GetMinimalerStich(), 5);
    EXPECT_EQ(GetPaillettenLochAbstand(3), 0);
    s_aktiveView = nullptr;
}

}  // namespace
