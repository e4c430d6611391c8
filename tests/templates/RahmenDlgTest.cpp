// The frame dialog: its settings against a frame block, the frame library
// bringing a block up to them, and the dialog driven through its pages.

#include <filesystem>
#include <fstream>

#include "TemplatesUmgebung.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "parameters/RahmenLib.h"
#include "templates/rahmen/RahmenDlg.h"

namespace {

// Tests CRahmenDlg together with CRahmenLib and a frame block. The fixture saves two rectangular
// frames into a temporary library, and its helper loads one of them into a block. A dialog built
// on that block takes over its settings, a test changes them directly or through the scripted
// pages, and the library or the dialog writes them back. DiffersFromBlock is the common check:
// false before a change, true after it, false again once applied.
CSFloatVectArray Rechteck(int x0, int y0, int x1, int y1) {
    constexpr uint16_t ecke = PointKind::Straight | PointKind::Closed | PointKind::Corner;
    CSFloatVectArray k;
    // Only the first element names std::pair; the element type is deduced from it and the other
    // braces convert to it. The fifth point repeats the first to close the outline, so the contour
    // has size 5 and index 2 is the corner (x1, y1).
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}) {
        k.Add(CSFloatVect(float(x), float(y), ecke));
    }
    return k;
}

class RahmenDlgTest : public TemplatesTest {
protected:
    void SetUp() override {
        // The base has to run first: it creates m_folder and points the frame path at its
        // Rahmendaten folder, where the library is then looked up.
        TemplatesTest::SetUp();
        std::filesystem::create_directories(m_folder / "Rahmendaten" / "Standardrahmen");
        std::filesystem::create_directories(m_folder / "Rahmendaten" / "Herzen");
        CRahmenLib lib;
        ASSERT_TRUE(lib.SetRahmenLib("Standardrahmen", ""));
        // Coordinates are tenths of a millimetre, so "Oval" is 30 x 20 mm and "Eckig" 40 x 10 mm.
        // The different widths let the tests tell the two outlines apart.
        ASSERT_TRUE(lib.SaveRahmen("Oval", Rechteck(0, 0, 300, 200), CRect(0, 0, 300, 200)));
        ASSERT_TRUE(lib.SaveRahmen("Eckig", Rechteck(0, 0, 400, 100), CRect(0, 0, 400, 100)));
        // A name that is no plain name must never be listed nor reach a path.
        std::ofstream(m_folder / "Rahmendaten" / "Standardrahmen" / "..\\x.Rahmen") << "x";
    }

    // A frame block brought to the frame "Oval" of the library.
    void Rahmen(CRahmenBaustein& frame) {
        // A failed ASSERT in this helper leaves only the helper: the failure is recorded, but the
        // calling test goes on with a block that was not prepared.
        CRahmenLib lib;
        ASSERT_TRUE(lib.SetRahmenLib("Standardrahmen", ""));
        CRahmenDlg dlg(&frame);
        dlg.SetRahmenName("Oval");
        ASSERT_TRUE(lib.ApplyToBlock(frame, dlg));
    }
};

TEST_F(RahmenDlgTest, AppliedSettingsMatchTheBlockAndEachChangeDiffers) {
    struct Fall {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so a row can work only
        // on the settings it is handed.
        void (*change)(RahmenEinstellungen&);
    } const faelle[] = {
        {"border width", [](RahmenEinstellungen& w) { w.randBreite = 150; }},
        {"element flags", [](RahmenEinstellungen& w) { w.elemente |= kRahmenFuellung; }},
        {"border needle", [](RahmenEinstellungen& w) { w.randNadel = 4; }},
        {"fill needle", [](RahmenEinstellungen& w) { w.fuellNadel = 3; }},
        {"frame name", [](RahmenEinstellungen& w) { w.name = "Eckig"; }},
        {"border parameters", [](RahmenEinstellungen& w) { w.randPara = CParaSatz(FALSE); }},
        {"fill parameters", [](RahmenEinstellungen& w) { w.fuellPara = CParaSatz(FALSE); }},
        {"library name", [](RahmenEinstellungen& w) { w.lib = "Herzen"; }},
        {"width", [](RahmenEinstellungen& w) { w.groesse.x += 0.1f; }},
        {"height", [](RahmenEinstellungen& w) { w.groesse.y -= 0.1f; }},
        {"first corner", [](RahmenEinstellungen& w) { w.ecke0 = CPoint(5, 0); }},
        {"second corner", [](RahmenEinstellungen& w) { w.ecke1 = CPoint(300, 150); }},
    };
    CRahmenBaustein frame;
    Rahmen(frame);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new dialog for each row keeps the changes from adding up. The check before the change
        // shows that the difference afterwards comes from this row's setting alone.
        CRahmenDlg dlg(&frame);
        EXPECT_FALSE(dlg.DiffersFromBlock(frame));
        fall.change(dlg.Einstellungen());
        EXPECT_TRUE(dlg.DiffersFromBlock(frame));
    }
}

TEST_F(RahmenDlgTest, ApplyingWritesNeedlesFlagsAndWidthAndRebuilds) {
    CRahmenBaustein frame;
    Rahmen(frame);
    CRahmenDlg dlg(&frame);
    RahmenEinstellungen& w = dlg.Einstellungen();
    w.elemente = kRahmenSatinRand | kRahmenFuellung;
    w.randNadel = 2;
    w.fuellNadel = 5;
    w.randBreite = 60;
    CRahmenLib lib;
    ASSERT_TRUE(lib.SetRahmenLib("Standardrahmen", ""));
    ASSERT_TRUE(lib.ApplyToBlock(frame, dlg));
    EXPECT_FALSE(dlg.DiffersFromBlock(frame));
    // The fill needle 5 is the high byte and the border needle 2 the low byte.
    EXPECT_EQ(frame.GetNeedleWord(), WORD(0x0502));
    EXPECT_EQ(frame.GetBorderWidth(), 60);
    EXPECT_TRUE(frame.HasFill());
    // The border width counts once in the outer width: 300 + 60 = 360.
    EXPECT_EQ(frame.GetScaledSize().x, 360.0f);
    // Applying what the block already holds does nothing.
    EXPECT_FALSE(lib.ApplyToBlock(frame, dlg));
}

// Width and height in millimetres scale the block through its transform,
// relative to the 30 x 20 mm frame rectangle; rotation and slant stay.
TEST_F(RahmenDlgTest, ApplyingScalesTheBlockToTheSizeRelativeToItsFrameRectangle) {
    // The expected scales are percentages of the frame rectangle: 15 of 30 mm gives 50, 50 of 20
    // mm gives 250. In the last row the width 0 gives no scale of its own and X stays at 100,
    // while the height 10 still gives 50.
    struct Fall {
        float breite;
        float hoehe;
        double scaleX;
        double scaleY;
    } const faelle[] = {
        {30.0f, 20.0f, 100.0, 100.0}, {60.0f, 20.0f, 200.0, 100.0},
        {15.0f, 50.0f, 50.0, 250.0},  {0.0f, 10.0f, 100.0, 50.0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.breite);
        CRahmenBaustein frame;
        Rahmen(frame);
        // Rotation and slant are set to values other than zero before the dialog is built, so
        // losing either while the scale is written would show.
        frame.SetTransform(100.0, 100.0, 30.0, 10.0);
        CRahmenDlg dlg(&frame);
        EXPECT_FLOAT_EQ(dlg.Einstellungen().groesse.x, 30.0f);
        EXPECT_FLOAT_EQ(dlg.Einstellungen().groesse.y, 20.0f);
        dlg.Einstellungen().groesse = CFloatVect(fall.breite, fall.hoehe);
        dlg.ApplyToBlock(frame);
        double sx, sy, winkel, schraeg;
        frame.GetTransformValues(sx, sy, winkel, schraeg);
        EXPECT_DOUBLE_EQ(sx, fall.scaleX);
        EXPECT_DOUBLE_EQ(sy, fall.scaleY);
        EXPECT_DOUBLE_EQ(winkel, 30.0);
        EXPECT_DOUBLE_EQ(schraeg, 10.0);
        // The outer size is the scaled rectangle with the 10 mm border.
        EXPECT_FLOAT_EQ(frame.GetScaledSize().x, float(400.0 * fall.scaleX / 100.0));
        CRahmenDlg danach(&frame);
        EXPECT_FALSE(danach.DiffersFromBlock(frame));
        // The row with width 0 has to match as well, although the block is left 30 mm wide.
        EXPECT_FALSE(dlg.DiffersFromBlock(frame));
    }
}

TEST_F(RahmenDlgTest, WidthOfAFrameWithoutSatinBorderDoesNotCount) {
    CRahmenBaustein frame;
    // The flags have to be set before the dialog is built, because its constructor reads the
    // settings from the block.
    frame.SetElementFlags(kRahmenLaufRand);
    CRahmenDlg dlg(&frame);
    dlg.Einstellungen().randBreite = 170;
    EXPECT_FALSE(dlg.DiffersFromBlock(frame));
}

TEST_F(RahmenDlgTest, ChosenPathOnlyForPlainNames) {
    struct Fall {
        const char* name;
        const char* lib;
        const char* frame;
        bool path;
    } const faelle[] = {
        {"plain", "Standardrahmen", "Oval", true},
        {"backslash frame", "Standardrahmen", "..\\x", false},
        {"slash frame", "Standardrahmen", "a/b", false},
        {"parent library", "..", "Oval", false},
        {"no frame", "Standardrahmen", "", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CRahmenDlg dlg;
        dlg.Einstellungen().lib = fall.lib;
        dlg.SetRahmenName(fall.frame);
        // An empty path is the refusal. Both parts of the name matter: ".." as library would lead
        // out of the frame folder even with a plain frame name.
        const CString path = dlg.GetChosenPath();
        EXPECT_EQ(!path.IsEmpty(), fall.path) << static_cast<const char*>(path);
        if (fall.path) {
            EXPECT_NE(path.Find("Oval.Rahmen"), -1);
        }
    }
}

TEST_F(RahmenDlgTest, DrivenThroughEveryPageThenOk) {
    CRahmenBaustein frame;
    Rahmen(frame);
    CRahmenDlg dlg(&frame);
    CString listed;
    bool pictures = true;
    int outlineOval = -1;
    int outlineEckig = -1;
    // The frame page is the sheet's first; the third corner tells the
    // frames apart.
    const auto shownOutline = [&dlg] {
        // Gives 300 for "Oval", 400 for "Eckig" and -1 when no closed rectangle is shown.
        const CSFloatVectArray& k =
            static_cast<CRahmenPageAuswahl*>(dlg.GetPage(0))->GetShownOutline();
        return k.GetSize() == 5 ? int(k.GetAt(2).x) : -1;
    };
    ui::ModalScript script;
    // The step runs inside DoModal, so it has to be queued before that call; the locals it
    // captures by reference are checked after the dialog has closed.
    script.Then(DialogStep(
        "Rahmen",
        [&](ui::DialogDriver& d) {
            // Picture stands before && so that the later pictures are still written after one has
            // failed.
            pictures = Picture(d.Window(), "rahmen_auswahl.png") && pictures;
            CListBox* list = static_cast<CListBox*>(CWnd::FromHandle(d.Item(IDC_RAHMEN_LISTE)));
            for (int i = 0; i < list->GetCount(); ++i) {
                CString entry;
                list->GetText(i, entry);
                listed += entry + ";";
            }
            // Read before anything is selected, so this is the outline of the frame the block
            // already had.
            outlineOval = shownOutline();
            d.Select(IDC_RAHMEN_LISTE, 0);  // "Eckig"
            outlineEckig = shownOutline();
            pictures = Picture(d.Window(), "rahmen_auswahl_eckig.png") && pictures;
            d.ShowPage(1);
            // The control number is the page's base plus the offset of the field, so the same
            // offsets serve the fill, border and border line pages.
            d.Check(IDC_RAHMEN_FUELLUNG + kRahmenElement, BST_CHECKED);
            d.SetText(IDC_RAHMEN_FUELLUNG + kRahmenNadel, "7");
            pictures = Picture(d.Window(), "rahmen_fuellung.png") && pictures;
            d.ShowPage(2);
            d.SetText(IDC_RAHMEN_RAND + kRahmenBreite, "2.5");
            d.SetText(IDC_RAHMEN_RAND + kRahmenNadel, "3");
            pictures = Picture(d.Window(), "rahmen_rand.png") && pictures;
            d.ShowPage(3);
            d.Check(IDC_RAHMEN_RANDLINIE + kRahmenElement, BST_CHECKED);
            pictures = Picture(d.Window(), "rahmen_randlinie.png") && pictures;
            d.Click(IDOK);
        },
        ui::ModalKind::PropertySheet));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(pictures);
    EXPECT_EQ(listed, CString("Eckig;Oval;"));
    EXPECT_EQ(outlineOval, 300);
    EXPECT_EQ(outlineEckig, 400);
    const RahmenEinstellungen& w = dlg.Einstellungen();
    EXPECT_EQ(dlg.GetChosenName(), CString("Eckig"));
    EXPECT_EQ(w.lib, CString("Standardrahmen"));
    // The step never touches the satin flag: it comes from the block. The other two are the boxes
    // checked on pages 3 and 1.
    EXPECT_EQ(w.elemente, kRahmenSatinRand | kRahmenLaufRand | kRahmenFuellung);
    EXPECT_EQ(w.fuellNadel, 7);
    EXPECT_EQ(w.randNadel, 3);
    // The page takes millimetres and the settings hold tenths: "2.5" becomes 25.
    EXPECT_EQ(w.randBreite, 25);
    // OK changes only the dialog's settings; the block stays as it was until the library applies
    // them.
    EXPECT_TRUE(dlg.DiffersFromBlock(frame));

    // The library brings the block to the chosen frame and the settings.
    CRahmenLib lib;
    ASSERT_TRUE(lib.SetRahmenLib(w.lib, ""));
    ASSERT_TRUE(lib.ApplyToBlock(frame, dlg));
    EXPECT_EQ(frame.GetFrameName(), "Eckig");
    EXPECT_EQ(frame.GetSecondCorner(), CPoint(400, 100));
    EXPECT_EQ(frame.GetNeedleWord(), WORD(0x0703));
    EXPECT_EQ(frame.GetBorderWidth(), 25);
    EXPECT_FALSE(dlg.DiffersFromBlock(frame));
}

// A block of another kind: only the frame name can differ.
struct AndererBlock : IRahmenBlock {
    CSFloatVectArray kontur;
    CString name;
    CSFloatVectArray& GetRahmenKontur() override { return kontur; }
    CString GetRahmenLibName() const override { return CString(); }
    void SetRahmenLibName(const CString&) override {}
    CString GetRahmenName() const override { return name; }
    // Storing the name lets the test below see whether the dialog wrote one.
    void SetRahmenName(const CString& value) override { name = value; }
    void SetRahmenRect(int16_t, int16_t, int16_t, int16_t) override {}
    void UpdateFrameBox() override {}
};

TEST_F(RahmenDlgTest, ANewDialogMatchesANewBlockAndOtherBlocksByName) {
    CRahmenBaustein frame;
    CRahmenDlg dlg;
    // Without a block the dialog starts with the same settings that a new block has.
    EXPECT_FALSE(dlg.DiffersFromBlock(frame));
    AndererBlock anderer;
    EXPECT_FALSE(dlg.DiffersFromBlock(anderer));
    dlg.SetRahmenName("Oval");
    EXPECT_TRUE(dlg.DiffersFromBlock(anderer));
    dlg.ApplyToBlock(anderer);  // nothing to write into
    EXPECT_TRUE(anderer.name.IsEmpty());
}

TEST_F(RahmenDlgTest, CancelKeepsTheSettings) {
    CRahmenBaustein frame;
    Rahmen(frame);
    CRahmenDlg dlg(&frame);
    ui::ModalScript script;
    script.Then(DialogStep(
        "Rahmen",
        [](ui::DialogDriver& d) {
            // Values are changed on two pages with a page switch between them, so a page that
            // wrote to the settings on being left would be noticed.
            d.Select(IDC_RAHMEN_LISTE, 0);
            d.ShowPage(2);
            d.SetText(IDC_RAHMEN_RAND + kRahmenBreite, "2.5");
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(dlg.DiffersFromBlock(frame));
}

}  // namespace
