// The invisible picture colours dialog: listing and sorting, toggling by
// click and drag, the fill colour, "Alle sichtbar" and the stored order.

#include <vector>

#include "../../controls/ProfilDialogTest.h"
#include "dialogs/bilder/UnsichtbareFarbenDlg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ModalHook.h"

namespace {

using Dlg = CUnsichtbareFarbenDlg;

struct Farbe {
    int index;
    BYTE r, g, b;
};

class UnsichtbareFarbenTest : public ProfilDialogTest {
protected:
    void SetUp() override {
        ProfilDialogTest::SetUp();
    }
    void TearDown() override {
        ProfilDialogTest::TearDown();
    }
    // A table whose listed colours are the ones given.
    static std::vector<BYTE> Tabelle(std::initializer_list<Farbe> farben) {
        std::vector<BYTE> t(Dlg::kFarben * 4, 0);
        for (const Farbe& f : farben) {
            BYTE* e = t.data() + f.index * 4;
            e[0] = f.b;
            e[1] = f.g;
            e[2] = f.r;
            e[3] = Dlg::kBenutzt;
        }
        return t;
    }
    static void Maus(Dlg& dlg, UINT message, WPARAM flags, int zelle) {
        const CPoint p = dlg.ZellRechteck(zelle).CenterPoint();
        dlg.SendMessage(message, flags, MAKELPARAM(p.x, p.y));
    }
    static bool Unsichtbar(const Dlg& dlg, int index) {
        return (dlg.GetFarbtabelle()[index * 4 + 3] & Dlg::kUnsichtbar) != 0;
    }
};

TEST_F(UnsichtbareFarbenTest, OnlyUsedColoursAreListedAndCrossedCellsIgnoreClicks) {
    const auto t = Tabelle({{5, 255, 0, 0}, {9, 0, 255, 0}, {200, 0, 0, 255}});
    Dlg dlg;
    dlg.SetFarbtabelle(t.data());
    Run(dlg, [&](ui::DialogDriver& d) {
        EXPECT_EQ(dlg.GetAnzahl(), 3);
        Maus(dlg, WM_LBUTTONDOWN, MK_LBUTTON, 3);
        Maus(dlg, WM_LBUTTONUP, 0, 3);
        Maus(dlg, WM_LBUTTONDOWN, MK_LBUTTON, 255);
        for (int i = 0; i < Dlg::kFarben; ++i) {
            EXPECT_FALSE(Unsichtbar(dlg, i)) << i;
        }
        d.Click(IDCANCEL);
    });
}

TEST_F(UnsichtbareFarbenTest, SortingByRedPutsPureRedFirstAndKeepsEqualKeysInPaletteOrder) {
    const auto t = Tabelle({{1, 0, 0, 0},        // black: key 0
                            {2, 128, 128, 128},  // grey: 128 * 128 / 384 = 42
                            {3, 255, 128, 0},    // orange: 255 * 255 / 383 = 169
                            {4, 0, 0, 200},      // blue: key 0
                            {6, 255, 0, 0}});    // red: 255
    Dlg dlg;
    dlg.SetFarbtabelle(t.data());
    WriteProfileInt("BackgroundPicture", "Sort", 1);
    Run(dlg, [&](ui::DialogDriver& d) {
        EXPECT_EQ(dlg.GetSortierung(), Dlg::kRot);
        const int erwartet[] = {6, 3, 2, 1, 4};
        const int keys[] = {255, 169, 42, 0, 0};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(dlg.GetEintrag(i).index, erwartet[i]) << i;
            EXPECT_EQ(dlg.GetEintrag(i).key, keys[i]) << i;
        }
        // Lightness: grey (128 + 128) / 2 / 255 just above the pure colours'
        // 255 / 2 / 255, black last.
        d.Click(IDC_UF_HELLIGKEIT);
        EXPECT_EQ(dlg.GetEintrag(0).index, 2);
        EXPECT_EQ(dlg.GetEintrag(0).key, 32896);
        EXPECT_EQ(dlg.GetEintrag(4).index, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(GetProfileInt("BackgroundPicture", "Sort", 9), 0u);
}

TEST_F(UnsichtbareFarbenTest, ADragTogglesEachCellOncePerEntry) {
    const auto t = Tabelle({{1, 250, 0, 0}, {2, 200, 0, 0}, {3, 150, 0, 0}});
    Dlg dlg;
    dlg.SetFarbtabelle(t.data());
    Run(dlg, [&](ui::DialogDriver& d) {
        // Lightness order: indexes 1, 2, 3 in cells 0, 1, 2.
        Maus(dlg, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        Maus(dlg, WM_MOUSEMOVE, MK_LBUTTON, 0);  // still the same cell
        Maus(dlg, WM_MOUSEMOVE, MK_LBUTTON, 1);
        Maus(dlg, WM_MOUSEMOVE, MK_LBUTTON, 2);
        EXPECT_TRUE(Unsichtbar(dlg, 1));
        EXPECT_TRUE(Unsichtbar(dlg, 2));
        EXPECT_TRUE(Unsichtbar(dlg, 3));
        Maus(dlg, WM_MOUSEMOVE, MK_LBUTTON, 1);
        Maus(dlg, WM_MOUSEMOVE, MK_LBUTTON, 0);  // the start again, after another cell
        EXPECT_FALSE(Unsichtbar(dlg, 2));
        EXPECT_FALSE(Unsichtbar(dlg, 1));
        Maus(dlg, WM_LBUTTONUP, 0, 0);
        Maus(dlg, WM_MOUSEMOVE, 0, 2);  // without the button nothing changes
        EXPECT_TRUE(Unsichtbar(dlg, 3));
        d.Click(IDOK);
    });
    EXPECT_TRUE(Unsichtbar(dlg, 3));
}

TEST_F(UnsichtbareFarbenTest, ARightClickChangesOnlyTheFillColour) {
    auto t = Tabelle({{1, 250, 0, 0}, {2, 200, 0, 0}});
    t[2 * 4 + 3] |= Dlg::kUnsichtbar;
    Dlg dlg;
    dlg.SetFarbtabelle(t.data());
    dlg.SetFuellfarbe(1);
    Run(dlg, [&](ui::DialogDriver& d) {
        Maus(dlg, WM_RBUTTONDOWN, MK_RBUTTON, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.GetFuellfarbe(), 2);
    EXPECT_TRUE(Unsichtbar(dlg, 2)) << "its invisible flag stays";
    EXPECT_FALSE(Unsichtbar(dlg, 1));
}

TEST_F(UnsichtbareFarbenTest, InFillColourModeOnlyTheFillColourIsMarked) {
    auto t = Tabelle({{1, 250, 0, 0}, {2, 200, 0, 0}, {3, 100, 0, 0}});
    t[3 * 4 + 3] |= Dlg::kUnsichtbar;
    Dlg dlg;
    dlg.SetFarbtabelle(t.data());
    dlg.SetFuellfarbe(1);
    dlg.SetFuellfarbenModus();
    Run(dlg, [&](ui::DialogDriver& d) {
        CString titel;
        CWnd::FromHandle(d.Window())->GetWindowText(titel);
        EXPECT_EQ(titel, CString("F\xFCllfarbe ausw\xE4hlen"));
        EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_UF_FUELLFARBE)));
        EXPECT_TRUE(Unsichtbar(dlg, 1));
        EXPECT_FALSE(Unsichtbar(dlg, 3));
        Maus(dlg, WM_LBUTTONDOWN, MK_LBUTTON, 1);  // index 2
        EXPECT_EQ(dlg.GetFuellfarbe(), 2);
        EXPECT_FALSE(Unsichtbar(dlg, 1));
        EXPECT_TRUE(Unsichtbar(dlg, 2));
        d.Click(IDOK);
    });
    EXPECT_EQ(GetProfileInt("BackgroundPicture", "Sort", 9), 9u) << "the fill-colour mode stores nothing";
}

TEST_F(UnsichtbareFarbenTest, AllVisibleThenCancelLeavesTheCallersTableAndAStrangeSortShowsLightness) {
    auto t = Tabelle({{1, 250, 0, 0}, {2, 200, 0, 0}});
    t[1 * 4 + 3] |= Dlg::kUnsichtbar;
    WriteProfileInt("BackgroundPicture", "Sort", 7);
    Dlg dlg;
    dlg.SetFarbtabelle(t.data());
    EXPECT_EQ(Run(dlg, [&](ui::DialogDriver& d) {
                  EXPECT_EQ(::SendMessage(d.Item(IDC_UF_HELLIGKEIT), BM_GETCHECK, 0, 0), BST_CHECKED);
                  d.Click(IDC_UF_ALLE_SICHTBAR);
                  EXPECT_FALSE(Unsichtbar(dlg, 1));
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_NE(t[1 * 4 + 3] & Dlg::kUnsichtbar, 0) << "the caller's copy is untouched";
    Dlg nochmal;
    nochmal.SetFarbtabelle(t.data());
    Run(nochmal, [](ui::DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(GetProfileInt("BackgroundPicture", "Sort", 9), 0u);
}

}  // namespace
