/*
 * Checks how a fill object loads its template shape and its macro from outside. Template files are
 * written into the fixture's folder, and LoadSchablone either returns the shape turned into the
 * fill's frame or returns FALSE with an empty shape. A template that is missing or unreadable also
 * loses its name, while one that is switched off keeps it. Macros come through a replaceable
 * loader function, so the scaling in LoadMakro can be tested without macro files. The loader and
 * the selection function are shared by the whole process, so each test puts the former ones back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "../ModelUmgebung.h"
#include "common/ProgramFolders.h"
#include "model/flaechen/FlaechenLaden.h"
#include "model/flaechen/FlaechenObject.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

using test_support::Bytes;

class FlaechenLaden : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        SetPfad(kPfadSchablonen, CString(m_folder.string().c_str()));
        // Passing nullptr selects the program's own reader and, below, its own selection dialog.
        // The calls return the former functions, which TearDown needs.
        m_vorherLader = SetMakroDateiLader(nullptr);
        m_vorherAuswahl = SetSchablonenAuswahl(nullptr);
    }
    void TearDown() override {
        SetMakroDateiLader(m_vorherLader);
        SetSchablonenAuswahl(m_vorherAuswahl);
        ResetPfade();
        ModelUmgebung::TearDown();
    }
    void SchreibeSchablone(const char* name, bool abgeschnitten = false, float weit = 60) {
        CSFloatVectArray form;
        form.Add(CSFloatVect(weit, 45, 1));
        form.Add(CSFloatVect(110, 20, 1));
        Bytes bytes = test_support::StoreBytes([&](CArchive& ar) {
            // Four words of 0, then the box from (10, 20) to (110, 70), then the points. The
            // expected sizes and positions below follow from this box.
            ar << int16_t(0) << int16_t(0) << int16_t(0) << int16_t(0);
            ar << int16_t(10) << int16_t(20) << int16_t(110) << int16_t(70);
            form.Serialize(ar);
        });
        if (abgeschnitten) {
            // The cut comes off the end, so the eight words stay whole and reading fails among the
            // points.
            bytes.resize(bytes.size() - 5);
        }
        std::ofstream((m_folder / name).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    CSFloatVectArray form;
    // Starts off zero so that a test can see LoadSchablone reset it.
    CFloatVect ursprung{7, 7};
    CFloatVect groesse;
    MakroDateiLader m_vorherLader = nullptr;
    SchablonenAuswahl m_vorherAuswahl = nullptr;
};

TEST_F(FlaechenLaden, TemplateIsTurnedIntoTheFillFrame) {
    SchreibeSchablone("stern");
    CFlaechenObject fill;
    fill.SchabloneName = "stern";
    // A quarter turn: the new x is 70 - y and the new y is x - 10. So (60, 45) becomes (25, 50),
    // (110, 20) becomes (50, 100), and the box of 100 by 50 becomes 50 by 100.
    EXPECT_EQ(fill.LoadSchablone(form, ursprung, groesse), TRUE);
    EXPECT_EQ(groesse, CFloatVect(50, 100));
    EXPECT_EQ(ursprung, CFloatVect(0, 0));
    ASSERT_EQ(form.GetSize(), 2);
    EXPECT_EQ(CFloatVect(form.GetAt(0)), CFloatVect(25, 50));
    EXPECT_EQ(CFloatVect(form.GetAt(1)), CFloatVect(50, 100));
}

TEST_F(FlaechenLaden, SwitchedOffOrUnnamedTemplateLoadsNothing) {
    SchreibeSchablone("stern");
    CFlaechenObject fill;
    // A point left from before shows that a load without a result still empties the shape.
    form.Add(CSFloatVect(1, 1, 0));
    EXPECT_EQ(fill.LoadSchablone(form, ursprung, groesse), FALSE);
    EXPECT_EQ(form.GetSize(), 0);
    fill.SchabloneName = "stern";
    fill.SchabloneFlags = kFlagAbgeschaltet;
    EXPECT_EQ(fill.LoadSchablone(form, ursprung, groesse), FALSE);
    EXPECT_EQ(fill.SchabloneName, CString("stern"));
}

TEST_F(FlaechenLaden, CancelledSelectionLeavesTheTemplateMissing) {
    CFlaechenObject fill;
    fill.SchabloneName = "fehlt";
    // No file of that name exists, so the selection dialog comes up; the script answers it at once
    // with cancel and no window waits for input.
    ui::ModalScript script;
    ui::ModalScript::Step dialog;
    dialog.kind = ui::ModalKind::Dialog;
    dialog.answerAtOnce = true;
    dialog.answer = IDCANCEL;
    script.Then(dialog);
    EXPECT_EQ(fill.LoadSchablone(form, ursprung, groesse), FALSE);
    EXPECT_TRUE(fill.SchabloneName.IsEmpty());
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].id, kSchablonenAuswahlDialog);
}

TEST_F(FlaechenLaden, NameOutsideTheFolderCountsAsMissing) {
    SchreibeSchablone("stern");
    // The function receives the fill's present width as its proposal, and all three values it sets
    // must reach the fill.
    SetSchablonenAuswahl([](SchablonenWahl& wahl) {
        EXPECT_EQ(wahl.breite, 70);
        wahl.name = "stern";
        wahl.breite = 80;
        wahl.flags = 3;
        return true;
    });
    CFlaechenObject fill;
    // A file "stern" does exist inside the folder, yet the path is not shortened to it: the
    // selection is asked instead.
    fill.SchabloneName = "..\\stern";
    fill.SchabloneBreite = 70;
    EXPECT_EQ(fill.LoadSchablone(form, ursprung, groesse), TRUE);
    EXPECT_EQ(fill.SchabloneName, CString("stern"));
    EXPECT_EQ(fill.SchabloneBreite, 80);
    EXPECT_EQ(fill.SchabloneFlags, 3);
}

TEST_F(FlaechenLaden, UnreadableTemplateClearsTheName) {
    SchreibeSchablone("kaputt", true);
    CFlaechenObject fill;
    fill.SchabloneName = "kaputt";
    EXPECT_EQ(fill.LoadSchablone(form, ursprung, groesse), FALSE);
    EXPECT_TRUE(fill.SchabloneName.IsEmpty());
    EXPECT_EQ(form.GetSize(), 0);
}

// A stencil whose shape reaches beyond the design's range (a damaged file),
// and a pipe of a stencil's name, which used to block the calculation for
// ever, are unreadable stencils.
TEST_F(FlaechenLaden, AFarShapeOrAPipeIsNoStencil) {
    SchreibeSchablone("weit", false, 3.8e22f);
    const std::string rohr = (m_folder / "rohr").string();
    // Nobody writes to this pipe, so an ordinary open for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    for (const char* name : {"weit", "rohr"}) {
        SCOPED_TRACE(name);
        CFlaechenObject fill;
        fill.SchabloneName = name;
        const auto anfang = std::chrono::steady_clock::now();
        EXPECT_EQ(fill.LoadSchablone(form, ursprung, groesse), FALSE);
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(1));
        EXPECT_TRUE(fill.SchabloneName.IsEmpty());
        // The reader is also called directly with the full path, to show that it refuses the file
        // itself.
        EXPECT_FALSE(LeseSchablonenForm(CString((m_folder / name).string().c_str()), form));
    }
}

// Replaces the macro reader: it knows one name, and 0.0 stands for no macro. The box is 5 high
// although the shape reaches only 4, so the two heights can be told apart in the results.
double ZweiMakro(const CString& name, CSFloatVectArray& shape, CFloatVect& min, CFloatVect& max) {
    if (name != CString("welle")) {
        return 0.0;
    }
    shape.Add(CSFloatVect(0, 0, 1));
    shape.Add(CSFloatVect(10, 4, 1));
    min = CFloatVect(0, 0);
    max = CFloatVect(10, 5);
    return 2.0;
}

TEST_F(FlaechenLaden, MacroMeasuresFollowTheScale) {
    SetMakroDateiLader(&ZweiMakro);
    CFlaechenObject fill;
    fill.MakroName = "welle";
    fill.MakroBreite = 50;
    fill.MakroHoehe = 100;
    fill.MakroAbstand = 200;
    fill.MakroAbstandBreite = 150;
    fill.MakroVerschub = 4;
    // 50 and 100 give 1.0 and 2.0 (divided by 50), the distance 200 gives 2.0 (divided by 100).
    // The point (15, 6) equals (10, 4) times 1.5, and the row value comes to 3000, using the box
    // height 5.
    EXPECT_EQ(fill.LoadMakro(), TRUE);
    ASSERT_EQ(fill.MakroForm.GetSize(), 3);
    EXPECT_EQ(CFloatVect(fill.MakroForm.GetAt(2)), CFloatVect(15, 6));
    EXPECT_FLOAT_EQ(fill.MakroBreiteWert, 1.0f);
    EXPECT_FLOAT_EQ(fill.MakroHoeheWert, 2.0f);
    EXPECT_FLOAT_EQ(fill.MakroAbstandWert, 2.0f);
    EXPECT_EQ(fill.MakroVerschubWert, 4);
    EXPECT_DOUBLE_EQ(fill.MakroReihenWert, 5.0 * 150 * 100 * 2.0 * 0.02);

    // The three points of the successful load must go too, or the fill would keep a shape without
    // a name.
    fill.MakroName = "fehlt";
    EXPECT_EQ(fill.LoadMakro(), FALSE);
    EXPECT_TRUE(fill.MakroName.IsEmpty());
    EXPECT_EQ(fill.MakroForm.GetSize(), 0);

    // The program's own reader: no macro folder, no macro.
    SetMakroDateiLader(nullptr);
    // Set again because the failed load above cleared it.
    fill.MakroName = "welle";
    EXPECT_EQ(fill.LoadMakro(), FALSE);
    EXPECT_TRUE(fill.MakroName.IsEmpty());
}

}  // namespace
