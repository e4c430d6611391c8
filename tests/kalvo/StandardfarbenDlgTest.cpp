// "Standardfarben" through its exports: titles and templates by language
// and kind, table colours taken by a double click and by typed references,
// free colours from "Farbe einstellen", collections, saving into the
// default files and into a design, and the needle-table path handed back.

#include <QAbstractScrollArea>
#include <QTest>

#include <cstring>
#include <fstream>
#include <iterator>

#include "FarbDlgUmgebung.h"
#include "kalvo/Kalvo.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/farbdlg/FarbListen.h"
#include "kalvo/farbdlg/StandardfarbenDlg.h"
#include "kalvo/farben/FarbSatz.h"
#include "kalvo/farben/FarbTabelle.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ListBox.h"
#include "support/MusterDateiSchreiber.h"

namespace {

using muster_test::FarbDlgUmgebung;

// Three colours that differ clearly, so a comparison shows which table entry was taken.
constexpr COLORREF kRot = RGB(200, 10, 10);
constexpr COLORREF kBlau = RGB(10, 10, 200);
constexpr COLORREF kGruen = RGB(10, 200, 10);

// Runs the dialog modally while a script plays the user. The static helpers work on the open
// dialog and are called from inside a script step; Auswahl queues such a step and then opens the
// dialog.
class StandardfarbenDlgTest : public FarbDlgUmgebung {
protected:
    // The base class prepares the surroundings first, then two tables are stored for each test.
    // Item 0 of Alpha is red 1, item 1 blue 1200, item 2 green 1234. Blue and green are in Madeira
    // too under other numbers, so a colour alone doesn't tell which table it came from; the letter
    // and number do.
    void SetUp() override {
        FarbDlgUmgebung::SetUp();
        CString alpha("Alpha");
        ASSERT_TRUE(farbtabelle::Speichere(alpha, {{kRot, 1}, {kBlau, 1200}, {kGruen, 1234}}));
        CString madeira("Madeira");
        ASSERT_TRUE(farbtabelle::Speichere(madeira, {{kBlau, 11}, {kGruen, 12}}));
    }
    // The cast isn't checked: the id has to belong to a list box of the open dialog.
    static CListBox* Liste(ui::DialogDriver& d, int id) {
        return static_cast<CListBox*>(CWnd::FromHandlePermanent(d.Item(id)));
    }
    static CString Item(ui::DialogDriver& d, int id, int item) {
        CString text;
        Liste(d, id)->GetText(item, text);
        return text;
    }
    // A needle selected in its list as the user would.
    static void WaehleNadel(ui::DialogDriver& d, int nadel) {
        // Focus goes to the list first because Tippe sends its keys to whatever has the focus.
        // Needles count from 1 and list items from 0, so needle 3 is item 2.
        Liste(d, IDC_SF_NADELN)->SetFocus();
        d.Select(IDC_SF_NADELN, nadel - 1);
    }
    // The focused window is looked up anew for each key. When a key moves the focus, the keys
    // after it go to the new window, just as with real typing.
    static void Tippe(const char* text) {
        for (const char* c = text; *c != 0; ++c) {
            QTest::keyClick(CWnd::GetFocus()->GetWidget(), *c);
        }
    }
    // The step has to be queued before the dialog opens, because the call below blocks until the
    // dialog is closed. A script passed as weiter gets the step appended after those it already
    // holds; otherwise a local one is used. Steps left over count as a failure, which catches a
    // dialog that never appeared.
    int Auswahl(unsigned flags, std::function<void(ui::DialogDriver&)> act, const char* titel,
                ui::ModalScript* weiter = nullptr) {
        ui::ModalScript eigenes;
        ui::ModalScript& script = weiter != nullptr ? *weiter : eigenes;
        std::vector<ui::ModalScript::Step> rest;
        script.Then(DialogStep(titel, std::move(act)));
        const int ergebnis = StandardfarbenAuswahl(flags, nullptr);
        // Id of the first window the script met, or 0 when there was none; front() must not be
        // called on an empty list.
        m_gesehen = script.Seen().empty() ? 0 : script.Seen().front().id;
        EXPECT_EQ(script.Remaining(), 0u);
        return ergebnis;
    }
    UINT m_gesehen = 0;
};

TEST_F(StandardfarbenDlgTest, ReferenceTextsAreReadWithinTheirField) {
    struct Fall {
        const char* name;
        const char* text;
        char tabelle;
        int nummer;
    };
    const Fall faelle[] = {
        {"empty", "", '@', 0},
        {"table and number", "B 0043", 'B', 43},
        {"letter only", "B", 'B', 0},
        {"letter and blank", "B ", 'B', 0},
    };
    for (const Fall& f : faelle) {
        // Starts with values that no case expects, so an entry left untouched can't pass. "B 0043"
        // must give 43: the leading zeros don't make it octal, which would be 35.
        FarbEintrag e;
        e.cTabelle = 'X';
        e.wNummer = 9;
        NadelTab::LiesReferenz(f.text, e);
        EXPECT_EQ(e.cTabelle, f.tabelle) << f.name;
        EXPECT_EQ(e.wNummer, f.nummer) << f.name;
    }
}

// The step finds the dialog by the template's caption, while the text read inside the step is the
// one finally shown. For 0x102 these differ: found as "Standard colours", shown as "Display
// colours". Flags 11 have the lowest bit set just as 1 has, yet must give the English template
// 102, so that bit alone doesn't decide the language.
TEST_F(StandardfarbenDlgTest, FlagsChooseLanguageAndSet) {
    struct Fall {
        unsigned flags;
        const char* vorlagenTitel;
        const char* titel;
        UINT vorlage;
    };
    const Fall faelle[] = {
        {1, "Standardfarben", "Standardfarben", 101},
        {0, "Standard colours", "Standard colours", 102},
        {0x102, "Standard colours", "Display colours", 102},
        {11, "Standard colours", "Standard colours", 102},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(
            Auswahl(
                f.flags,
                [&](ui::DialogDriver& d) {
                    CString titel;
                    CWnd::FromHandle(d.Window())->GetWindowText(titel);
                    EXPECT_EQ(titel, f.titel);
                    // Kinds 1 and 2 have one collection: no buttons for more.
                    EXPECT_FALSE(CWnd::FromHandle(d.Item(IDC_SF_KOLLEKTION))->IsWindowVisible());
                    EXPECT_EQ(Liste(d, IDC_SF_NADELN)->GetCount(), 99);
                    d.Click(IDCANCEL);
                },
                f.vorlagenTitel),
            FALSE)
            << f.flags;
        EXPECT_EQ(m_gesehen, f.vorlage) << f.flags;
    }
}

TEST_F(StandardfarbenDlgTest, DoubleClickedTableColourIsSavedAsCollectionOneWithMaskOne) {
    EXPECT_EQ(Auswahl(
                  0x102,
                  [](ui::DialogDriver& d) {
                      d.Select(IDC_SF_TABELLEN, 0);  // "Alpha.ftb"
                      WaehleNadel(d, 3);
                      d.Select(IDC_SF_TABELLE, 1);
                      // Select only moves the selection. The double click is the notice a list box
                      // sends to its parent: control id in the low word, LBN_DBLCLK in the high
                      // word, the list's handle as LPARAM. The colour goes to the needle selected
                      // before, so the needle has to be chosen first.
                      CWnd::FromHandle(d.Window())
                          ->SendMessage(WM_COMMAND, MAKELONG(IDC_SF_TABELLE, LBN_DBLCLK),
                                        LPARAM(d.Item(IDC_SF_TABELLE)));
                      EXPECT_EQ(Item(d, IDC_SF_NADELN, 2), "N 3\tA 1200");
                      EXPECT_TRUE(CWnd::FromHandle(d.Item(IDC_SF_SPEICHERN))->IsWindowEnabled());
                      d.Click(IDC_SF_SPEICHERN);
                      d.Click(IDOK);
                  },
                  "Standard colours"),
              TRUE);
    EXPECT_TRUE(std::filesystem::exists(m_ordner / "DrawStandardColors.ini"));
    EXPECT_FALSE(std::filesystem::exists(m_ordner / "StandardColors.ini"));
    CFarbSatz satz;
    // The kind is set before loading, so that the display colours just saved are read back and not
    // another set.
    satz.nArt = FARBART_DARSTELLUNG;
    ASSERT_NE(satz.Laden(nullptr), 0);
    // A bit mask with one bit for each collection: 1 means the first only. Nadel counts
    // collections from 0 but needles from 1, so (0, 3) is needle 3 of the first collection.
    EXPECT_EQ(satz.wKollektionen, 1);
    EXPECT_EQ(satz.Nadel(0, 3).Farbe(), kBlau);
    EXPECT_EQ(satz.Nadel(0, 3).cTabelle, 'A');
    EXPECT_EQ(satz.Nadel(0, 3).wNummer, 1200);
}

TEST_F(StandardfarbenDlgTest, TypedLetterAndNumberSwitchTableAndTakeItsColour) {
    Auswahl(
        2,
        [](ui::DialogDriver& d) {
            d.Select(IDC_SF_TABELLEN, 0);  // Alpha
            WaehleNadel(d, 1);
            // The letter reaches the needle list, which hands the focus to the reference field;
            // the four digits typed next therefore land in that field.
            Tippe("m");
            ASSERT_EQ(FocusId(), IDC_SF_REFERENZ);
            Tippe("0012");
            Liste(d, IDC_SF_NADELN)->SetFocus();  // ends the typing
            // Green is also in Alpha as 1234, so the colour alone wouldn't prove the switch. The
            // letter M, the number 0012 and the table shown as selected do.
            EXPECT_EQ(Item(d, IDC_SF_NADELN, 0), "N 1\tM 0012");
            EXPECT_EQ(COLORREF(Liste(d, IDC_SF_NADELN)->GetItemData(0)), kGruen);
            EXPECT_EQ(d.Text(IDC_SF_TABELLEN), "Madeira.ftb");
            d.Click(IDCANCEL);
        },
        "Standard colours");
}

TEST_F(StandardfarbenDlgTest, TypedDigitsTakeTheFirstColourBeginningWithThem) {
    Auswahl(
        2,
        [](ui::DialogDriver& d) {
            d.Select(IDC_SF_TABELLEN, 0);  // Alpha: 0001, 1200, 1234
            WaehleNadel(d, 2);
            // A blank opens the reference field with the needle's present reference, "@ 0000" for
            // a needle without a table colour.
            Tippe(" ");
            ASSERT_EQ(FocusId(), IDC_SF_REFERENZ);
            EXPECT_EQ(d.Text(IDC_SF_REFERENZ), "@ 0000");
            // Without a letter the search stays in the selected table. Both 1200 and 1234 begin
            // with "12" and the first one wins; number 12 itself is in Madeira and must not be
            // taken.
            d.SetText(IDC_SF_REFERENZ, "12");
            Liste(d, IDC_SF_NADELN)->SetFocus();
            EXPECT_EQ(Item(d, IDC_SF_NADELN, 1), "N 2\tA 1200");
            d.Click(IDCANCEL);
        },
        "Standard colours");
}

TEST_F(StandardfarbenDlgTest, CancelWhileTypingAppliesTheReferenceAndStaysOpen) {
    Auswahl(
        2,
        [](ui::DialogDriver& d) {
            d.Select(IDC_SF_TABELLEN, 0);
            WaehleNadel(d, 4);
            Tippe(" ");
            d.SetText(IDC_SF_REFERENZ, "1234");
            // This first cancel only ends the typing and takes over 1234. The dialog must still be
            // there afterwards, and the second cancel closes it.
            d.Click(IDCANCEL);
            EXPECT_TRUE(CWnd::FromHandle(d.Window())->IsWindowVisible());
            EXPECT_EQ(Item(d, IDC_SF_NADELN, 3), "N 4\tA 1234");
            d.Click(IDCANCEL);
        },
        "Standard colours");
}

TEST_F(StandardfarbenDlgTest, SwatchDoubleClickSetsAFreeColour) {
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [](ui::DialogDriver& d) {
        WaehleNadel(d, 1);
        CListBox* liste = Liste(d, IDC_SF_NADELN);
        CRect rect;
        liste->GetItemRect(0, &rect);
        // The click on the swatch, then the list's double-click notice.
        auto* flaeche = static_cast<QAbstractScrollArea*>(liste->GetWidget())->viewport();
        // Five pixels inside the right edge, where the swatch is. The point is in the list's
        // coordinates and is mapped to the viewport, the widget that receives mouse events in a Qt
        // scroll area. The real click is needed because the double-click notice carries no
        // position.
        const QPoint punkt(rect.right - 5, rect.CenterPoint().y);
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier,
                          flaeche->mapFrom(liste->GetWidget(), punkt));
        // "set color" opens inside this call, so the second script step runs while the first is
        // still waiting here. The checks below see the colour because the call returns only after
        // that dialog has closed.
        CWnd::FromHandle(d.Window())
            ->SendMessage(WM_COMMAND, MAKELONG(IDC_SF_NADELN, LBN_DBLCLK),
                          LPARAM(d.Item(IDC_SF_NADELN)));
        // A free colour has no table number and reads "@ 0000" like an unset needle; only the item
        // data shows that it was taken.
        EXPECT_EQ(Item(d, IDC_SF_NADELN, 0), "N 1\t@ 0000");
        EXPECT_EQ(COLORREF(liste->GetItemData(0)), RGB(1, 2, 3));
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep("set color", [](ui::DialogDriver& d) {
        d.SetText(IDC_FE_ROT, "1");
        d.SetText(IDC_FE_GRUEN, "2");
        d.SetText(IDC_FE_BLAU, "3");
        d.Click(IDOK);
    }));
    EXPECT_EQ(StandardfarbenAuswahl(2, nullptr), FALSE);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(StandardfarbenDlgTest, NewNeedleTableClosedWithoutSavingGivesAnEmptyPath) {
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [](ui::DialogDriver& d) {
        // Saving is possible at once, with nothing changed, because the table is new. OK then asks
        // about saving, and the answer No still counts as success but leaves the path empty.
        EXPECT_TRUE(CWnd::FromHandle(d.Item(IDC_SF_SPEICHERN))->IsWindowEnabled());
        d.Click(IDOK);
    }));
    script.AnswerMessageBox(IDNO, "save the Color settings");
    char pfad[260] = "";
    EXPECT_EQ(StandardfarbenAuswahlEx(2, nullptr, pfad), TRUE);
    EXPECT_STREQ(pfad, "");
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(StandardfarbenDlgTest, PathLongerThanTheCallersBufferIsNotCopied) {
    // A table saved under a path that does not fit 260 bytes.
    const std::string lang = Pfad((std::string(200, 'n') + ".nft").c_str());
    // 259 characters and the terminator just fill the buffer, so 260 is the shortest path that
    // doesn't fit. The file name has 204 characters; the folder and the separator must supply the
    // other 56, and the test stops here if they don't.
    ASSERT_GE(lang.size(), 260u);
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [](ui::DialogDriver& d) {
        d.Click(IDC_SF_SPEICHERN);
        d.Click(IDOK);
    }));
    script.Then(DialogStep(
        "", [&](ui::DialogDriver& d) { d.ChooseFile(lang.c_str()); }, ui::ModalKind::CommonDialog));
    char pfad[260] = "";
    // The save itself succeeds and the file stays on disk; only handing back the path fails. The
    // result is FALSE and the buffer keeps its empty string instead of a cut path.
    EXPECT_EQ(StandardfarbenAuswahlEx(2, nullptr, pfad), FALSE);
    EXPECT_STREQ(pfad, "");
    EXPECT_TRUE(std::filesystem::exists(lang));
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(StandardfarbenDlgTest, ExportedNeedleCountIsWhatItsImportFills) {
    const std::string ordner = Pfad("Tabellen");
    KalvoApp().WriteProfileString("VUQ FARBEN WIN", "ExportPfad", ordner.c_str());
    const std::string datei = ordner + "/dreissig.nft";
    // Gives a needle a colour of the selected table: needle first, then the colour, then the
    // double-click notice that joins them.
    const auto nimm = [](ui::DialogDriver& d, int nadel, int farbe) {
        WaehleNadel(d, nadel);
        d.Select(IDC_SF_TABELLE, farbe);
        CWnd::FromHandle(d.Window())
            ->SendMessage(WM_COMMAND, MAKELONG(IDC_SF_TABELLE, LBN_DBLCLK),
                          LPARAM(d.Item(IDC_SF_TABELLE)));
    };
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [&](ui::DialogDriver& d) {
        d.Select(IDC_SF_TABELLEN, 0);  // Alpha: red, blue, green
        // Needles 1 and 31 lie on either side of the limit of 30 entered on export. Both are red
        // when exported and blue before the import. Afterwards needle 1 must be red again, while
        // needle 31 (item 30) stays blue because the file doesn't cover it.
        nimm(d, 1, 0);
        nimm(d, 31, 0);
        d.Click(IDC_SF_EXPORT);
        nimm(d, 1, 1);
        nimm(d, 31, 1);
        d.Click(IDC_SF_IMPORT);
        EXPECT_EQ(COLORREF(Liste(d, IDC_SF_NADELN)->GetItemData(0)), kRot);
        EXPECT_EQ(Item(d, IDC_SF_NADELN, 0), "N 1\tA 0001");
        EXPECT_EQ(COLORREF(Liste(d, IDC_SF_NADELN)->GetItemData(30)), kBlau);
        d.Click(IDCANCEL);
    }));
    // The export and import file dialogs open while the first step is still running, so their
    // steps follow in the order of the two clicks. The needle limit is entered before ChooseFile
    // picks the file.
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            EXPECT_EQ(d.Text(1001), "19");
            d.SetText(1001, "30");
            d.ChooseFile(datei.c_str());
        },
        ui::ModalKind::CommonDialog));
    script.Then(DialogStep(
        "", [&](ui::DialogDriver& d) { d.ChooseFile(datei.c_str()); },
        ui::ModalKind::CommonDialog));
    EXPECT_EQ(StandardfarbenAuswahl(2, nullptr), FALSE);
    EXPECT_EQ(script.Remaining(), 0u);
    std::ifstream f(datei);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(inhalt.find("Used=30"), std::string::npos);
    // The limit entered and the folder used are remembered in the profile for the next export.
    EXPECT_EQ(KalvoApp().GetProfileInt("VUQ FARBEN WIN", "ExportNadelBis", 0), 30u);
    EXPECT_EQ(KalvoApp().GetProfileString("VUQ FARBEN WIN", "ExportPfad", ""),
              CString(ordner.c_str()));
}

TEST_F(StandardfarbenDlgTest, DefaultExportFolderOnADriveCreatesNoFolderHere) {
    const auto vorher = std::filesystem::current_path();
    // The working folder becomes the test's own, so anything created under a relative name turns
    // up where the loop below looks. On a system without drive letters a path such as "C:\x" is
    // just a relative name with a colon in it, hence the search for ':'.
    std::filesystem::current_path(m_ordner);
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [](ui::DialogDriver& d) {
        d.Click(IDC_SF_EXPORT);
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep(
        "", [](ui::DialogDriver& d) { d.Click(IDCANCEL); }, ui::ModalKind::CommonDialog));
    StandardfarbenAuswahl(2, nullptr);
    // The working folder belongs to the whole process, so it is put back before the checks and
    // before the temporary folder is removed.
    std::filesystem::current_path(vorher);
    EXPECT_EQ(script.Remaining(), 0u);
    for (const auto& e : std::filesystem::directory_iterator(m_ordner)) {
        EXPECT_EQ(e.path().filename().string().find(':'), std::string::npos) << e.path();
    }
}

TEST_F(StandardfarbenDlgTest, OwnedByTheCallersWindowAndCentredOnTheScreen) {
    CWnd eltern;
    ASSERT_TRUE(eltern.CreateEx(0, "STATIC", "Eltern", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(0, 0, 200, 150), nullptr, 0));
    bool gesperrt = false;
    CRect rect;
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [&](ui::DialogDriver& d) {
        // Lock state and position are noted inside the step, since the dialog exists only then.
        // The owner has to be disabled while the dialog is open and usable again once the call
        // returns.
        gesperrt = !eltern.IsWindowEnabled();
        CWnd::FromHandle(d.Window())->GetWindowRect(&rect);
        d.Click(IDCANCEL);
    }));
    StandardfarbenAuswahl(2, eltern.m_hWnd);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(eltern.IsWindowEnabled());
    CRect schirm;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &schirm, 0);
    // One pixel of tolerance, as halving an odd width rounds. The owner's small rectangle sits in
    // the screen's corner, so a dialog centred on it would be far off on an ordinary screen.
    EXPECT_NEAR(rect.CenterPoint().x, schirm.CenterPoint().x, 1);
    eltern.DestroyWindow();
}

// A design with its colours, opened and saved through Farbauswahl.
class FarbauswahlTest : public StandardfarbenDlgTest {
protected:
    // Writes a small design with its colours in the header and returns its path. Mask 3 marks
    // collections 1 and 2 as used. The one component set on needle 1 is a marker: a later save
    // that changes another needle must leave it as it is. The colours have to be put into the
    // header before the file is written.
    std::string Muster() {
        muster_datei::Inhalt inhalt;
        inhalt.saetze = {muster_datei::Nadelwechsel(2), muster_datei::Stich(10, 0),
                         muster_datei::Stich(0, 10), muster_datei::Ende()};
        inhalt.kopfG[36] = 2;
        CFarbSatz satz;
        satz.wKollektionen = 0x0003;
        satz.Nadel(0, 1).r = 1;
        satz.InKopf(inhalt.kopfFarbe.data(), inhalt.kopfFarbeEx.data());
        inhalt.kopfKl[4] = 0x01;  // needle 1 used
        const std::string pfad = Pfad("muster.nc");
        muster_datei::SchreibeDatei(pfad, muster_datei::Schreibe(inhalt));
        return pfad;
    }
    // The 76-byte block from which the title is made: 42 and 7 become "42.07", the name begins at
    // byte 6 and the second text at byte 27. The remaining zeros end both texts.
    static std::array<BYTE, 76> Block() {
        std::array<BYTE, 76> b{};
        b[0] = 42;
        b[4] = 7;
        b[44] = 1;  // a stitch design
        std::memcpy(&b[6], "Rose", 4);
        std::memcpy(&b[27], "rot", 3);
        return b;
    }
};

TEST_F(FarbauswahlTest, TitleOfAFullNameFieldStaysInsideIt) {
    // The fields adjoin: the name takes bytes 6 to 26, the second text 27 to 43, and byte 44
    // belongs to something else. Filled to the last byte, neither has a terminator, so the title
    // must stop by length: 21 N, a blank, 17 T.
    std::array<BYTE, 76> b = Block();
    std::memset(&b[6], 'N', 21);   // no terminator in the name
    std::memset(&b[27], 'T', 17);  // nor in the second text
    b[44] = 'X';                   // what follows must not show
    const CString titel = CStandardfarbenDlg::MusterTitel(b.data());
    EXPECT_EQ(titel,
              CString(("42.07 " + std::string(21, 'N') + " " + std::string(17, 'T')).c_str()));
    EXPECT_EQ(CStandardfarbenDlg::MusterTitel(Block().data()), "42.07 Rose rot");
}

TEST_F(FarbauswahlTest, SavedChangeReachesTheDesignFile) {
    const std::string pfad = Muster();
    const std::array<BYTE, 76> block = Block();
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [](ui::DialogDriver& d) {
        CString titel;
        CWnd::FromHandle(d.Window())->GetWindowText(titel);
        EXPECT_EQ(titel, "42.07 Rose rot");
        EXPECT_TRUE(CWnd::FromHandle(d.Item(IDC_SF_KOLLEKTION))->IsWindowVisible());
        d.Select(IDC_SF_TABELLEN, 0);
        WaehleNadel(d, 2);
        d.Select(IDC_SF_TABELLE, 0);
        CWnd::FromHandle(d.Window())
            ->SendMessage(WM_COMMAND, MAKELONG(IDC_SF_TABELLE, LBN_DBLCLK),
                          LPARAM(d.Item(IDC_SF_TABELLE)));
        // Ticks the third collection as used. The design came with mask 3, so the saved mask must
        // be 3 + 4 = 7.
        d.Check(IDC_SF_BENUTZT + 2, BST_CHECKED);
        d.Click(IDC_SF_SPEICHERN);
        d.Click(IDOK);
    }));
    EXPECT_EQ(Farbauswahl(pfad.c_str(), block.data(), 2, nullptr), 1);
    EXPECT_EQ(script.Remaining(), 0u);
    // The design is opened again from disk, so the checks see what was really written and not what
    // the dialog held.
    CMusterDarst wieder(nullptr, pfad.c_str(), 1, 0, 16000);
    CFarbSatz satz;
    satz.AusKopf(wieder.GetKopfFarbe()->data(), wieder.GetKopfFarbeEx()->data());
    EXPECT_EQ(satz.wKollektionen, 0x0007);
    EXPECT_EQ(satz.Nadel(0, 2).Farbe(), kRot);
    EXPECT_EQ(satz.Nadel(0, 2).cTabelle, 'A');
    // The marker set by Muster on needle 1 has survived the change to needle 2.
    EXPECT_EQ(satz.Nadel(0, 1).r, 1);
}

TEST_F(FarbauswahlTest, ViewOnlySavesNothingAndDisablesTheImport) {
    const std::string pfad = Muster();
    const auto vorher = std::filesystem::last_write_time(pfad);
    const std::array<BYTE, 76> block = Block();
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [](ui::DialogDriver& d) {
        EXPECT_FALSE(CWnd::FromHandle(d.Item(IDC_SF_IMPORT))->IsWindowEnabled());
        WaehleNadel(d, 2);
        d.Select(IDC_SF_TABELLE, 0);
        CWnd::FromHandle(d.Window())
            ->SendMessage(WM_COMMAND, MAKELONG(IDC_SF_TABELLE, LBN_DBLCLK),
                          LPARAM(d.Item(IDC_SF_TABELLE)));
        EXPECT_EQ(Item(d, IDC_SF_NADELN, 1), "N 2\t@ 0000");
        d.Click(IDOK);
    }));
    // With a design, 0x102 means looking only: the double click leaves needle 2 at "@ 0000" and
    // the file's write time stays the same. OK still returns 1.
    EXPECT_EQ(Farbauswahl(pfad.c_str(), block.data(), 0x102, nullptr), 1);
    EXPECT_EQ(std::filesystem::last_write_time(pfad), vorher);
}

// With neither path nor block the dialog still offers several collections, unlike the kinds in
// FlagsChooseLanguageAndSet. Cancelling gives 0, where OK gives 1 in the other tests.
TEST_F(FarbauswahlTest, WithoutADesignThePrinterColoursAreEdited) {
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [](ui::DialogDriver& d) {
        EXPECT_TRUE(CWnd::FromHandle(d.Item(IDC_SF_KOLLEKTION))->IsWindowVisible());
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(Farbauswahl(nullptr, nullptr, 2, nullptr), 0);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(FarbauswahlTest, SwitchingCollectionsKeepsEachCollectionsChanges) {
    const std::string pfad = Muster();
    const std::array<BYTE, 76> block = Block();
    ui::ModalScript script;
    script.Then(DialogStep("Standard colours", [](ui::DialogDriver& d) {
        // The design's mask 3: collection 1 shown, both boxes checked.
        EXPECT_EQ(CWnd::FromHandle(d.Window())->IsDlgButtonChecked(IDC_SF_KOLLEKTION), BST_CHECKED);
        EXPECT_EQ(CWnd::FromHandle(d.Window())->IsDlgButtonChecked(IDC_SF_BENUTZT + 1),
                  BST_CHECKED);
        d.Select(IDC_SF_TABELLEN, 0);
        WaehleNadel(d, 5);
        d.Select(IDC_SF_TABELLE, 0);
        CWnd::FromHandle(d.Window())
            ->SendMessage(WM_COMMAND, MAKELONG(IDC_SF_TABELLE, LBN_DBLCLK),
                          LPARAM(d.Item(IDC_SF_TABELLE)));
        // The collection buttons are numbered from IDC_SF_KOLLEKTION, so + 1 is the second
        // collection. Its needle 5 has no table colour yet, which shows that the red went to the
        // first collection only.
        d.Check(IDC_SF_KOLLEKTION + 1, BST_CHECKED);
        EXPECT_EQ(Item(d, IDC_SF_NADELN, 4), "N 5\t@ 0000");
        EXPECT_EQ(Liste(d, IDC_SF_NADELN)->GetCurSel(), 4);  // the selection survives
        // Going back must show the red again: the switch may neither drop unsaved changes nor
        // carry them into the other collection.
        d.Check(IDC_SF_KOLLEKTION, BST_CHECKED);
        EXPECT_EQ(Item(d, IDC_SF_NADELN, 4), "N 5\tA 0001");
        d.Click(IDC_SF_SPEICHERN);
        d.Click(IDOK);
    }));
    EXPECT_EQ(Farbauswahl(pfad.c_str(), block.data(), 2, nullptr), 1);
    EXPECT_EQ(script.Remaining(), 0u);
    CMusterDarst wieder(nullptr, pfad.c_str(), 1, 0, 16000);
    CFarbSatz satz;
    satz.AusKopf(wieder.GetKopfFarbe()->data(), wieder.GetKopfFarbeEx()->data());
    EXPECT_EQ(satz.Nadel(0, 5).Farbe(), kRot);
    // Read back from the file, needle 5 is red in collection 1 only, so saving kept the two apart
    // as well.
    EXPECT_NE(satz.Nadel(1, 5).Farbe(), kRot);
}

}  // namespace
