// The line-colour and drawing-colour dialogs: loading, assigning, the
// numeric boxes, the field and the bar, "Grundeinstellung" and Cancel.

#include <random>

#include "../../controls/ProfilDialogTest.h"
#include "FarbTestSupport.h"
#include "common/Farbmodell.h"
#include "dialogs/farben/LinienfarbenDlg.h"
#include "dialogs/farben/ZeichnungsfarbenDlg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"

namespace {

constexpr COLORREF kMittelgrau = RGB(128, 128, 128);

// The reader's colours differ in every row from those Fuellen sets, so a test can tell whether a
// row still has the caller's colour or received the standard one.
class FarbDialogeTest : public ProfilDialogTest {
protected:
    void SetUp() override {
        ProfilDialogTest::SetUp();
        for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
            leser.objekt[i] = RGB(10 * i, 255 - 10 * i, 7 * i);
        }
        for (int i = 0; i < kStandardHilfslinienFarben; ++i) {
            leser.hilfslinien[i] = RGB(1 + i, 2 + i, 3 + i);
        }
        SetStandardFarbenLeser(&leser);
    }
    void TearDown() override {
        // The reader is a member of this fixture and was registered by its address, so it has to
        // be taken out before the fixture is destroyed.
        SetStandardFarbenLeser(nullptr);
        ProfilDialogTest::TearDown();
    }
    // Types into an edit as the user would: with the focus on it.
    static void Tippen(ui::DialogDriver& d, int id, const char* text) {
        ::SetFocus(d.Item(id));
        d.SetText(id, text);
    }
    // atoi turns an empty or non-numeric text into 0, so a 0 from here can also stand for an empty
    // box.
    static int Zahl(ui::DialogDriver& d, int id) { return std::atoi(static_cast<const char*>(d.Text(id))); }
    // Row 3, for example, becomes RGB(60, 100, 170). Tests that expect an untouched row repeat
    // this formula, so the two have to be changed together.
    static void Fuellen(COLORREF* farben, int n) {
        for (int i = 0; i < n; ++i) {
            farben[i] = RGB(20 * i, 100, 200 - 10 * i);
        }
    }

    FakeFarbenLeser leser;
};

TEST_F(FarbDialogeTest, TheEditorOpensAtMidGreyWithEveryRowInItsColour) {
    CLinienfarbenDlg dlg;
    Fuellen(dlg.m_Farben, kObjektFarbenAnzahl);
    Run(dlg, "Linienfarben", [&](ui::DialogDriver& d) {
        EXPECT_EQ(Zahl(d, IDC_FE_FARBE), 0);
        EXPECT_EQ(Zahl(d, IDC_FE_SAETTIGUNG), 0);
        // Saturation 0 with brightness 128 is the grey whose red, green and blue are 128 each, so
        // the six numbers, the colour box and the bar describe one colour. The editor does not
        // start with the colour of a row.
        EXPECT_EQ(Zahl(d, IDC_FE_HELL), 128);
        for (int id : {IDC_FE_ROT, IDC_FE_GRUEN, IDC_FE_BLAU}) {
            EXPECT_EQ(Zahl(d, id), 128) << id;
        }
        EXPECT_EQ(dlg.m_box.GetColor(), kMittelgrau);
        EXPECT_EQ(dlg.m_leiste.GetValue(), 128);
        for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
            EXPECT_EQ(dlg.m_zeilenBoxen[i].GetColor(), RGB(20 * i, 100, 200 - 10 * i)) << i;
        }
        d.Click(IDCANCEL);
    });
}

TEST_F(FarbDialogeTest, LoadAndAssignMoveAColourBetweenRowsAndOkReturnsIt) {
    CLinienfarbenDlg dlg;
    Fuellen(dlg.m_Farben, kObjektFarbenAnzahl);
    // Taken before the dialog runs, because OK writes the edited rows back into m_Farben.
    const COLORREF quelle = dlg.m_Farben[3];
    const INT_PTR result = Run(dlg, "Linienfarben", [&](ui::DialogDriver& d) {
        d.Check(CLinienfarbenDlg::kRadios[3], BST_CHECKED);
        d.Click(IDC_FE_LADEN);
        EXPECT_EQ(dlg.m_box.GetColor(), quelle);
        // The expected numbers come from the same CHSV conversion instead of being written out, so
        // they follow whatever colour Fuellen gives row 3.
        const CHSV hsv = [&] {
            CHSV h;
            h.FromRGB(quelle);
            return h;
        }();
        EXPECT_EQ(Zahl(d, IDC_FE_FARBE), hsv.m_Hue);
        EXPECT_EQ(Zahl(d, IDC_FE_HELL), hsv.m_Value);
        EXPECT_EQ(Zahl(d, IDC_FE_ROT), GetRValue(quelle));
        EXPECT_EQ(dlg.m_leiste.GetValue(), hsv.m_Value);
        // Checking another row must not load it: the editor still holds the colour of row 3, and
        // that is what the assignment writes into row 12.
        d.Check(CLinienfarbenDlg::kRadios[12], BST_CHECKED);
        d.Click(IDC_FE_ZUWEISEN);
        EXPECT_EQ(FocusId(), IDC_LF_HAUPTKONTUR);
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_Farben[12], quelle);
    // The assignment copies the colour, so the row it was loaded from keeps its own.
    EXPECT_EQ(dlg.m_Farben[3], quelle);
    EXPECT_EQ(dlg.m_nZeile, 12);
}

TEST_F(FarbDialogeTest, WithoutACheckedRowNeitherButtonChangesARow) {
    CZeichnungsfarbenDlg dlg;
    Fuellen(dlg.m_Farben, kZeichnungsfarben);
    Run(dlg, "Zeichnungsfarben", [&](ui::DialogDriver& d) {
        // The editor holds a colour of its own; load only re-derives from it.
        Tippen(d, IDC_FE_ROT, "200");
        // Read back rather than computed, because the box shows the typed colour after its way
        // through hue, saturation and brightness, which can round it.
        const COLORREF imEditor = dlg.m_box.GetColor();
        d.Click(IDC_FE_ZUWEISEN);
        d.Click(IDC_FE_LADEN);
        // The value -1 stands for no checked row; an assignment must not use it as an index.
        EXPECT_EQ(dlg.m_nZeile, -1);
        EXPECT_EQ(dlg.m_box.GetColor(), imEditor);
        // After the load the red box follows the colour of the editor. Typing alone would have
        // left the typed 200 standing, even where the editor's red differs from it.
        EXPECT_EQ(Zahl(d, IDC_FE_ROT), GetRValue(imEditor));
        for (int i = 0; i < kZeichnungsfarben; ++i) {
            EXPECT_EQ(dlg.m_zeilenBoxen[i].GetColor(), RGB(20 * i, 100, 200 - 10 * i)) << i;
        }
        d.Click(IDOK);
    });
    for (int i = 0; i < kZeichnungsfarben; ++i) {
        EXPECT_EQ(dlg.m_Farben[i], RGB(20 * i, 100, 200 - 10 * i)) << i;
    }
}

TEST_F(FarbDialogeTest, TypedRedGreenBlueShowTheRoundTripColourAndKeepTheTypedValues) {
    CLinienfarbenDlg dlg;
    std::mt19937 zufall(145);
    Run(dlg, "Linienfarben", [&](ui::DialogDriver& d) {
        // Each round starts from the colour left by the previous one. Between the first and third
        // box the editor shows a mix of old and new components, so nothing is checked until all
        // three are typed.
        for (int i = 0; i < 12; ++i) {
            const int r = int(zufall() % 256);
            const int g = int(zufall() % 256);
            const int b = int(zufall() % 256);
            Tippen(d, IDC_FE_ROT, std::to_string(r).c_str());
            Tippen(d, IDC_FE_GRUEN, std::to_string(g).c_str());
            Tippen(d, IDC_FE_BLAU, std::to_string(b).c_str());
            CHSV hsv;
            hsv.FromRGB(RGB(r, g, b));
            SCOPED_TRACE(::testing::Message() << r << " " << g << " " << b);
            // The editor keeps its colour as hue, saturation and brightness in whole numbers, so
            // the colour shown may differ slightly from the typed one. The three typed boxes must
            // still keep their text, or the number would change under the user's hands.
            EXPECT_EQ(dlg.m_box.GetColor(), hsv.ToRGB());
            EXPECT_EQ(Zahl(d, IDC_FE_ROT), r);
            EXPECT_EQ(Zahl(d, IDC_FE_GRUEN), g);
            EXPECT_EQ(Zahl(d, IDC_FE_BLAU), b);
            EXPECT_EQ(Zahl(d, IDC_FE_FARBE), hsv.m_Hue);
            EXPECT_EQ(Zahl(d, IDC_FE_SAETTIGUNG), hsv.m_Saturation);
            EXPECT_EQ(Zahl(d, IDC_FE_HELL), hsv.m_Value);
            // Starting at -1, which is no valid hue or saturation, makes the check fail if
            // GetHueSat leaves a variable unwritten.
            int h = -1;
            int s = -1;
            dlg.m_feld.GetHueSat(h, s);
            EXPECT_EQ(h, hsv.m_Hue);
            EXPECT_EQ(s, hsv.m_Saturation);
        }
        d.Click(IDCANCEL);
    });
}

TEST_F(FarbDialogeTest, FieldAndBarPicksSetTheEditorAndTheNextFocusedChangeIsIgnoredOnce) {
    CLinienfarbenDlg dlg;
    Run(dlg, "Linienfarben", [&](ui::DialogDriver& d) {
        ::SetFocus(d.Item(IDC_FE_HELL));
        // Stands in for a mouse pick on the field: the low word is the hue 40, the high word the
        // saturation 200.
        dlg.SendMessage(UM_FARBFELD, IDC_FE_FELD, MAKELPARAM(40, 200));
        // The pick rewrote the other boxes but not the brightness box, which has the focus. No
        // focused change has used up the flag yet, so it is still set.
        EXPECT_EQ(dlg.m_bProgrammAenderung, 1);
        EXPECT_EQ(Zahl(d, IDC_FE_FARBE), 40);
        EXPECT_EQ(Zahl(d, IDC_FE_SAETTIGUNG), 200);
        // The field delivers only hue and saturation; the brightness stays at the 128 the dialog
        // opened with.
        const COLORREF feld = CHSV(40, 200, 128).ToRGB();
        EXPECT_EQ(dlg.m_box.GetColor(), feld);
        EXPECT_EQ(Zahl(d, IDC_FE_GRUEN), GetGValue(feld));
        EXPECT_EQ(dlg.m_leiste.GetHue(), 40);

        dlg.SendMessage(UM_HELLIGKEIT, 0, 250);
        EXPECT_EQ(Zahl(d, IDC_FE_HELL), 250);
        EXPECT_EQ(dlg.m_box.GetColor(), CHSV(40, 200, 250).ToRGB());
        // The brightness box has the focus: its own change came and
        // cleared the flag; the next typed value counts.
        EXPECT_EQ(dlg.m_bProgrammAenderung, 0);
        // With the flag still set this entry would be swallowed and the box would stay at
        // brightness 250. Hue 40 and saturation 200 must survive the typing.
        Tippen(d, IDC_FE_HELL, "60");
        EXPECT_EQ(dlg.m_box.GetColor(), CHSV(40, 200, 60).ToRGB());
        EXPECT_EQ(dlg.m_leiste.GetValue(), 60);
        d.Click(IDCANCEL);
    });
}

TEST_F(FarbDialogeTest, GrundeinstellungSetsTheStandardColoursAndCancelKeepsTheCallers) {
    struct Fall {
        const char* name;
        bool mitLeser;
        INT_PTR ende;
    };
    // The case without a reader shows that the button still resets the editor to mid grey but
    // leaves the rows as the caller filled them.
    for (const Fall& f : {Fall{"confirmed", true, IDOK}, Fall{"cancelled", true, IDCANCEL},
                          Fall{"no reader", false, IDOK}}) {
        SCOPED_TRACE(f.name);
        SetStandardFarbenLeser(f.mitLeser ? &leser : nullptr);
        CLinienfarbenDlg dlg;
        Fuellen(dlg.m_Farben, kObjektFarbenAnzahl);
        const INT_PTR result = Run(dlg, "Linienfarben", [&](ui::DialogDriver& d) {
            // Moves the editor away from mid grey first; otherwise the reset checked below could
            // not be told from doing nothing.
            Tippen(d, IDC_FE_ROT, "17");
            d.Click(IDC_LF_GRUNDEINSTELLUNG);
            EXPECT_EQ(dlg.m_box.GetColor(), kMittelgrau) << "the editor is back at mid grey";
            EXPECT_EQ(Zahl(d, IDC_FE_ROT), 128);
            d.Click(int(f.ende));
        });
        EXPECT_EQ(result, f.ende);
        if (f.ende == IDCANCEL) {
            continue;  // the caller ignores the array
        }
        for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
            EXPECT_EQ(dlg.m_Farben[i], f.mitLeser ? leser.objekt[i] : RGB(20 * i, 100, 200 - 10 * i)) << i;
        }
    }
}

TEST_F(FarbDialogeTest, DrawingColourStandardsGoToTheirRowsAndTheHelpLineColourComesFromTheProfile) {
    // The profile holds the colour as a decimal COLORREF: 4210752 is 0x404040, which is RGB(64,
    // 64, 64).
    WriteProfileString("Helplines", "Standard Color", "4210752");
    CZeichnungsfarbenDlg dlg;
    Fuellen(dlg.m_Farben, kZeichnungsfarben);
    Run(dlg, "Zeichnungsfarben", [&](ui::DialogDriver& d) {
        d.Click(IDC_ZF_GRUNDEINSTELLUNG);
        d.Click(IDOK);
    });
    // Reader order: line active, inactive, point active (dropped),
    // inactive, selected, centre.
    const COLORREF* h = leser.hilfslinien;
    // Row 0 comes from the profile, not from the reader. The reader's entry 2 has no row, and
    // entries 3 and 4 change places: row 3 takes entry 4 and row 4 takes entry 3. Since the
    // fixture gives each entry a different colour, a mix-up would show.
    EXPECT_EQ(dlg.m_Farben[0], COLORREF(4210752));
    EXPECT_EQ(dlg.m_Farben[1], h[0]);
    EXPECT_EQ(dlg.m_Farben[2], h[1]);
    EXPECT_EQ(dlg.m_Farben[3], h[4]);
    EXPECT_EQ(dlg.m_Farben[4], h[3]);
    EXPECT_EQ(dlg.m_Farben[5], h[5]);

    // A null value deletes the key, so the dialog has to fall back on its default.
    WriteProfileString("Helplines", "Standard Color", nullptr);
    CZeichnungsfarbenDlg ohne;
    // A colour other than black, so that the 0 expected below proves the row was written.
    ohne.m_Farben[0] = RGB(1, 2, 3);
    Run(ohne, "Zeichnungsfarben", [&](ui::DialogDriver& d) {
        d.Click(IDC_ZF_GRUNDEINSTELLUNG);
        d.Click(IDOK);
    });
    EXPECT_EQ(ohne.m_Farben[0], COLORREF(0)) << "the default \"0\"";
}

}  // namespace
