// The display settings of the program profile: every stored number
// survives a start and an exit, the defaults of an empty profile, the
// rubber band, the default colours and the colour commands.
#include <cstring>
#include <vector>

#include "ProgrammUmgebung.h"
#include "app/AnzeigeEinstellungen.h"
#include "common/Farbmodell.h"
#include "dialogs/farben/StandardFarbenLeser.h"
#include "document/EditDoc.h"
#include "document/FarbVorgaben.h"
#include "document/alphabet/AlphEditDoc.h"
#include "model/FreihandEinstellungen.h"
#include "model/ObjektFarben.h"
#include "model/gummiband/Gummiband.h"
#include "model/gummiband/GummibandFarbe.h"
#include "platform/gdi/DibSection.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/docview/DocTemplate.h"

namespace {

using progtest::ProgrammUmgebung;

// Fixture for tests that run against a whole application. Several display settings live outside
// the application object, in process-wide state, so they outlast the program a test started.
// Whatever a new test changes there needs a matching reset in TearDown, or it leaks into the next
// test.
class AnzeigeEinstellungenTest : public ProgrammUmgebung {
protected:
    // The tests register colour providers that are local variables of the test body. The null
    // pointer set here makes sure that no later code asks a provider that is gone, and it is set
    // before the base class takes its own environment down.
    void TearDown() override {
        ResetObjektFarben();
        ResetFreihandEinstellungen();
        SetGummibandFarbe(RGB(0, 0, 0));
        CGummiband::SetKreuzGroesse(10);
        SetFarbVorgaben(nullptr);
        ProgrammUmgebung::TearDown();
    }
    // A start and an exit with the profile text; the profile afterwards.
    void StarteUndBeende(const std::string& profil) {
        // The profile must be on disk before Starte, which reads it; Beende then writes the
        // settings back. A failed ASSERT leaves only this helper, so the calling test still goes
        // on to its own checks.
        SchreibeProfil(profil);
        ASSERT_NE(Starte(), nullptr);
        Beende();
    }
};

// Each check goes from the stored number to the internal value and back. Both directions have to
// be changed together, since a new internal value without its way back shows up here as a
// different stored number.
TEST(AnzeigeEinstellungenCodec, StoredNumbersRoundTrip) {
    // Coordinate numbers 1 to 7 with and without the point and mark flags.
    for (int v = 1; v <= 7; ++v) {
        // All four flag combinations are tried with each number. For example 5 with 0x88 is 0x8D,
        // decimal 141, the value that the start and exit test below puts into the profile.
        for (int flags : {0, 0x8, 0x80, 0x88}) {
            const int stored = v | flags;
            EXPECT_EQ(KoordinatenfarbeInsProfil(KoordinatenfarbeAusProfil(stored)), stored) << stored;
        }
    }
    // Number 5 (off) keeps the line, colour and pale choices.
    for (int bits : {0x10, 0x20, 0x40, 0x70}) {
        EXPECT_EQ(KoordinatenfarbeInsProfil(KoordinatenfarbeAusProfil(5 | bits)), 5 | bits) << bits;
    }
    // A stored 0 is read like 6, so it comes back as 6 and not as 0. That is why the loop above
    // begins at 1.
    EXPECT_EQ(KoordinatenfarbeAusProfil(0), KoordinatenfarbeAusProfil(6));
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(StichfarbeInsProfil(StichfarbeAusProfil(s)), s) << s;
    }
    // Both neighbours of the range 1 to 8 fall back to 1 instead of being clamped to the nearer
    // end: 9 becomes 1, not 8.
    EXPECT_EQ(StichfarbeInsProfil(StichfarbeAusProfil(0)), 1);
    EXPECT_EQ(StichfarbeInsProfil(StichfarbeAusProfil(9)), 1);
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(ModusInsProfil(ModusAusProfil(m)), m);
    }
    EXPECT_EQ(ModusAusProfil(0), kWerkzeugText);
    EXPECT_EQ(ModusInsProfil(32989), 4);  // the drawing tool reads back as text mode
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(TextfarbeInsProfil(TextfarbeAusProfil(t)), t);
    }
}

// Any run of characters that are not digits separates two numbers, leading blanks are skipped, and
// a number that is absent counts as 0. So "12 34" has blue 0 and an empty text gives black.
TEST(AnzeigeEinstellungenCodec, ColourTextsReadAsFarAsTheyAreDigits) {
    const struct {
        const char* text;
        COLORREF colour;
    } cases[] = {
        {"255   0   0", RGB(255, 0, 0)},   {"1,2;3", RGB(1, 2, 3)},    {"12 34", RGB(12, 34, 0)},
        {"", 0},                           {"7x 8y 9z", RGB(7, 8, 9)}, {"  0 176 176", RGB(0, 176, 176)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LiesFarbText(c.text), c.colour) << c.text;
    }
    // Writing pads each number with blanks to three columns, which the reader above accepts again.
    EXPECT_EQ(FarbText(RGB(2, 185, 0)), "  2 185   0");
}

TEST_F(AnzeigeEinstellungenTest, AnEmptyProfileGivesTheDefaultsAndExitWritesEveryKey) {
    SchreibeProfil();
    ASSERT_NE(Starte(), nullptr);
    const AnzeigeEinstellungen& a = m_app->GetAnzeigeEinstellungen();
    EXPECT_EQ(a.nModus, kWerkzeugText);
    EXPECT_EQ(a.nTextfarbe, kTextAlsStiche);
    EXPECT_EQ(a.nStichfarbe, 1);
    EXPECT_TRUE(a.bFadenkreuz);
    EXPECT_EQ(a.nUpdateSpeed, 1000);
    EXPECT_EQ(m_app->GetUseDisplayColours(), 1);
    EXPECT_EQ(GetObjektFarbe(1), RGB(255, 128, 128));
    EXPECT_EQ(GetObjektFarbe(13), RGB(164, 186, 253));
    EXPECT_EQ(CGummiband::GetKreuzGroesse(), 10);
    Beende();
    for (const char* key :
         {"Gummiband Farbe", "Koordinaten Farbe", "Konturschnittlinien inaktiv Farbe", "Standardfarben benutzen",
          "Modus", "Koordinatenfarbe", "Stichfarbe", "SonderfktAnzeigen", "Textfarbe", "KurvenAnzeigen",
          "Koordinatenpunkte", "Einstichpunkte", "BilderAnzeigen", "StartEndAnzeigen", "QuickDraw"}) {
        EXPECT_NE(Profilwert("Einstellungen", key), "<fehlt>") << key;
    }
    // 4 is the stored form of the text tool, which is also what a missing or zero mode is read as.
    EXPECT_EQ(Profilwert("Einstellungen", "Modus"), "4");
    EXPECT_EQ(Profilwert("Einstellungen", "Koordinaten inaktiv Farbe"), "255 128 128");
    // The standard keys and the values written by their own dialogs are not.
    EXPECT_EQ(Profilwert("Einstellungen", "Standard Koordinaten aktiv Farbe"), "<fehlt>");
    EXPECT_EQ(Profilwert("Einstellungen", "Fadenkreuz"), "<fehlt>");
    EXPECT_EQ(Profilwert("Einstellungen", "UpdateSpeed"), "<fehlt>");
}

TEST_F(AnzeigeEinstellungenTest, TheRubberBandIsBlackAndItsFourthNumberChoosesTheCross) {
    // A colour other than black is set first, so that the black found afterwards must come from
    // the start and not from an untouched default.
    SetGummibandFarbe(RGB(1, 2, 3));
    StarteUndBeende("[Einstellungen]\nGummiband Farbe=255 0 0 1\n");
    EXPECT_EQ(GetGummibandFarbe(), RGB(0, 0, 0));
    EXPECT_EQ(CGummiband::GetKreuzGroesse(), 1000);
    // The stored red is not taken over: the exit writes black, while the fourth number stays 1.
    // The raw file text is searched because the padding blanks belong to what is checked.
    EXPECT_NE(progtest::LeseDatei(m_profil).find("Gummiband Farbe=  0   0   0 1\n"), std::string::npos);
}

TEST_F(AnzeigeEinstellungenTest, StoredSettingsSurviveAStartAndAnExit) {
    // Most values differ from the defaults, so a setting that is not read would be written back
    // differently. 4294967295 is the largest unsigned 32-bit number and would not survive a
    // conversion through a signed int. "Loch Farbe" goes in unpadded and comes out padded.
    StarteUndBeende(
        "[Einstellungen]\nModus=2\nKoordinatenfarbe=141\nStichfarbe=6\nTextfarbe=2\nSonderfktAnzeigen=4294967295\n"
        "KurvenAnzeigen=3\nKoordinatenpunkte=2\nEinstichpunkte=1\nBilderAnzeigen=1\nStartEndAnzeigen=1\n"
        "QuickDraw=2\nStandardfarben benutzen=0\nLoch Farbe=1 2 3\n");
    const struct {
        const char* key;
        const char* value;
    } expected[] = {
        {"Modus", "2"},          {"Koordinatenfarbe", "141"}, {"Stichfarbe", "6"},
        {"Textfarbe", "2"},      {"SonderfktAnzeigen", "4294967295"},
        {"KurvenAnzeigen", "3"}, {"Koordinatenpunkte", "2"},  {"Einstichpunkte", "1"},
        {"BilderAnzeigen", "1"}, {"StartEndAnzeigen", "1"},   {"QuickDraw", "2"},
        {"Standardfarben benutzen", "0"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(Profilwert("Einstellungen", e.key), e.value) << e.key;
    }
    EXPECT_NE(progtest::LeseDatei(m_profil).find("Loch Farbe=  1   2   3\n"), std::string::npos);
}

// A display colour set with needle n coloured (n, 2n, 3n) and its position
// in the blocks written into the table number.
class FarbsatzVorgaben : public CFarbVorgaben {
public:
    explicit FarbsatzVorgaben(bool hatSatz) : m_hatSatz(hatSatz) {}
    // Without a set it returns 0 and leaves both blocks untouched, but the kind asked for is
    // recorded either way. A value of -1 in m_art therefore means that no colours were requested.
    int LoadFarbDefaultEx(BYTE* kopf, BYTE* kopfEx, short art) override {
        m_art = art;
        if (!m_hatSatz) {
            return 0;
        }
        // An entry is six bytes long, with red, green and blue in bytes 3 to 5; the first three
        // bytes are left as they are.
        auto setze = [](BYTE* entry, int r, int g, int b) {
            entry[3] = BYTE(r);
            entry[4] = BYTE(g);
            entry[5] = BYTE(b);
        };
        BYTE* a = kopf + 2;
        setze(a, 9, 9, 9);  // background
        for (int n = 1; n <= 99; ++n) {
            // Needles 1 to 19 lie in the first block at their own number. From 20 on they lie in
            // the second block, shifted by 18 because its entries 0 and 1 are taken by two of the
            // extra colours: needle 20 is entry 2, needle 99 entry 81. The colour is (n, 2n, 255 -
            // n), so needle 20 gets 20, 40, 235.
            BYTE* entry = n <= 19 ? a + 6 * n : kopfEx + 6 * (n - 18);
            setze(entry, n, 2 * n, 255 - n);
        }
        // The four extra colours are split over both blocks: entries 20 and 21 of the first, then
        // 0 and 1 of the second. Their reds 201 to 204 are expected in this order at the default
        // colours 200 to 203.
        setze(a + 6 * 20, 201, 0, 0);
        setze(a + 6 * 21, 202, 0, 0);
        setze(kopfEx, 203, 0, 0);
        setze(kopfEx + 6, 204, 0, 0);
        return 1;
    }
    short m_art = -1;

private:
    bool m_hatSatz;
};

// Builds the expected pale colour with the program's own HSL routine. That routine changes three
// bytes in place in the order blue, green, red, so the colour is taken apart and put together in
// reverse.
COLORREF Blass(COLORREF c) {
    BYTE bgr[3] = {GetBValue(c), GetGValue(c), GetRValue(c)};
    AdjustFarbeHSL(bgr, 0.5, 0.5);
    return RGB(bgr[2], bgr[1], bgr[0]);
}

TEST_F(AnzeigeEinstellungenTest, DefaultColoursComeFromTheDisplaySetInTheirPlaces) {
    FarbsatzVorgaben vorgaben(true);
    SetFarbVorgaben(&vorgaben);
    NeueApp().LoadDefaultColours();
    EXPECT_EQ(vorgaben.m_art, 2);
    EXPECT_EQ(m_app->GetDefaultBackground(), RGB(9, 9, 9));
    // 19 and 20 are the needles on either side of the change from the first block to the second, 1
    // and 99 the ends of the range. The pale version of needle n is kept at 100 + n.
    for (int n : {1, 19, 20, 99}) {
        EXPECT_EQ(m_app->GetDefaultColour(n), RGB(n, 2 * n, 255 - n)) << n;
        EXPECT_EQ(m_app->GetDefaultColour(100 + n), Blass(RGB(n, 2 * n, 255 - n))) << n;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m_app->GetDefaultColour(200 + i), RGB(201 + i, 0, 0));
    }
    // The places between and behind the filled ranges stay 0: 100 would be the pale version of a
    // needle 0, and the extra colours end at 203.
    for (int unused : {100, 204, 207}) {
        EXPECT_EQ(m_app->GetDefaultColour(unused), 0u) << unused;
    }
}

// Without a display set the library leaves the blocks alone: the array
// must come from the new-set grey, never from bytes nobody wrote.
TEST_F(AnzeigeEinstellungenTest, WithoutADisplaySetTheDefaultsAreTheNewSetGrey) {
    FarbsatzVorgaben vorgaben(false);
    SetFarbVorgaben(&vorgaben);
    NeueApp();
    // A colour that is not the grey goes in first, which shows that loading overwrites old entries
    // even when the provider delivers nothing.
    m_app->SetDefaultColour(5, RGB(1, 1, 1));
    m_app->LoadDefaultColours();
    EXPECT_EQ(m_app->GetDefaultBackground(), RGB(127, 127, 127));
    EXPECT_EQ(m_app->GetDefaultColour(5), RGB(127, 127, 127));
    EXPECT_EQ(m_app->GetDefaultColour(99), RGB(127, 127, 127));
    EXPECT_EQ(m_app->GetDefaultColour(203), RGB(127, 127, 127));
}

TEST_F(AnzeigeEinstellungenTest, WhiteIsWrittenIntoAColourTableAsAlmostWhite) {
    NeueApp().SetDefaultColour(3, RGB(255, 255, 255));
    m_app->SetDefaultColour(4, RGB(10, 20, 30));
    // BITMAPINFO itself declares only one colour entry, so the buffer is sized for the header and
    // the full table.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + kDefaultColourCount * sizeof(RGBQUAD), 0);
    auto* bitmap = reinterpret_cast<BITMAPINFO*>(info.data());
    m_app->FillColourTable(bitmap);
    const RGBQUAD& weiss = bitmap->bmiColors[3];
    EXPECT_EQ(weiss.rgbRed, 254);
    EXPECT_EQ(weiss.rgbGreen, 254);
    EXPECT_EQ(weiss.rgbBlue, 254);
    const RGBQUAD& farbe = bitmap->bmiColors[4];
    EXPECT_EQ(farbe.rgbBlue, 30);
    EXPECT_EQ(farbe.rgbRed, 10);
    EXPECT_EQ(farbe.rgbReserved, 1);
}

TEST_F(AnzeigeEinstellungenTest, HelplineColoursAreDecimalValuesWithTheirDefaults) {
    SchreibeProfil("[Helplines]\nStandard PunktfarbeInaktiv=123456\n");
    NeueApp();
    SetProgramProfileName(m_profil.c_str());
    std::array<COLORREF, 6> farben{};
    // The targets are filled by position. Only the fourth has a key in the profile and takes
    // 123456; the other five receive their defaults. The numbers are COLORREF values with red in
    // the lowest byte, so 255 is red and 65280 is green.
    COLORREF* const ziele[6] = {&farben[0], &farben[1], &farben[2], &farben[3], &farben[4], &farben[5]};
    m_app->ReadHelplineColours(ziele);
    EXPECT_EQ(farben, (std::array<COLORREF, 6>{255, 16712704, 255, 123456, 65280, 65535}));
}

TEST_F(AnzeigeEinstellungenTest, TheColourCommandsSwitchBetweenDisplayAndDesignColours) {
    SchreibeProfil();
    ASSERT_NE(Starte(), nullptr);
    ASSERT_EQ(m_app->GetUseDisplayColours(), 1);
    m_app->OnCmdMsg(ID_MUSTERFARBEN_VERWENDEN, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(m_app->GetUseDisplayColours(), 0);
    CTestCmdUI design, display;
    design.m_nID = ID_MUSTERFARBEN_VERWENDEN;
    display.m_nID = ID_DARSTELLUNGSFARBEN_VERWENDEN;
    // The two commands behave like a pair of radio items: after the switch one carries the check
    // mark and the other does not.
    design.DoUpdate(m_app.get(), FALSE);
    display.DoUpdate(m_app.get(), FALSE);
    EXPECT_EQ(design.m_nCheck, 1);
    EXPECT_EQ(display.m_nCheck, 0);
    m_app->OnCmdMsg(ID_DARSTELLUNGSFARBEN_VERWENDEN, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(m_app->GetUseDisplayColours(), 1);
    Beende();
    EXPECT_EQ(Profilwert("Einstellungen", "Standardfarben benutzen"), "1");
}

// The library's standard-colour dialog as a script: the flags and owner it
// was asked with, and the answer it gives.
class DialogVorgaben : public FarbsatzVorgaben {
public:
    DialogVorgaben() : FarbsatzVorgaben(true) {}
    int StandardfarbenAuswahl(unsigned flags, void* eltern) override {
        // Every call is appended, so the tests can tell how often the dialog was opened as well as
        // with which flags.
        m_flags.push_back(flags);
        m_eltern = eltern;
        return m_antwort;
    }
    std::vector<unsigned> m_flags;
    void* m_eltern = nullptr;
    int m_antwort = TRUE;
};

TEST_F(AnzeigeEinstellungenTest, ColourDialogCommandsOpenTheLibrarysDialogForTheirSet) {
    SchreibeProfil();
    ASSERT_NE(Starte(), nullptr);
    DialogVorgaben vorgaben;
    SetFarbVorgaben(&vorgaben);
    // The low byte of the language is passed in the dialog's flags; the display colours add 0x100
    // to it, the standard colours nothing.
    const unsigned sprache = unsigned(m_app->GetLanguage()) & 0xFF;

    // The standard colours: kind 1; the display colours stay as they are,
    // an open alphabet takes the standard table (kind 1), a design does not.
    CDocTemplate* vorlage = nullptr;
    for (POSITION t = m_app->GetFirstDocTemplatePosition(); t != nullptr && vorlage == nullptr;) {
        vorlage = m_app->GetNextDocTemplate(t);
    }
    ASSERT_NE(vorlage, nullptr);
    CAlphEditDoc alphabet;
    // Both documents live on the stack, so the framework must not delete them when they are
    // closed.
    alphabet.m_bAutoDelete = FALSE;
    CEdit_Doc design;
    design.m_bAutoDelete = FALSE;
    // Documents attached to a template of the application are the ones the command can find as
    // open.
    vorlage->AddDocument(&alphabet);
    vorlage->AddDocument(&design);
    // Byte 125 is the red of entry 20 in the first block, which the provider fills with 201. It
    // tells whether a document has taken the new table.
    const BYTE designVorher = design.GetKopfFarbe()[2 + 6 * 20 + 3];
    vorgaben.m_antwort = FALSE;
    m_app->OnCmdMsg(ID_STANDARDFARBEN, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(vorgaben.m_art, -1) << "cancelled: nothing taken";
    vorgaben.m_antwort = TRUE;
    m_app->OnCmdMsg(ID_STANDARDFARBEN, CN_COMMAND, nullptr, nullptr);
    // Two calls, the cancelled one and the confirmed one; the checks below look at the second.
    ASSERT_EQ(vorgaben.m_flags.size(), 2u);
    EXPECT_EQ(vorgaben.m_flags[1], sprache);
    EXPECT_EQ(vorgaben.m_eltern, static_cast<void*>(m_app->m_pMainWnd->m_hWnd));
    EXPECT_EQ(vorgaben.m_art, 1);
    EXPECT_EQ(alphabet.GetKopfFarbe()[2 + 6 * 20 + 3], 201) << "the alphabet's blocks";
    EXPECT_EQ(design.GetKopfFarbe()[2 + 6 * 20 + 3], designVorher) << "the design keeps its own";
    // The documents are detached while they still exist, so the later commands and the end of the
    // program no longer meet them.
    vorlage->RemoveDocument(&design);
    vorlage->RemoveDocument(&alphabet);
    vorgaben.m_art = -1;
    vorgaben.m_flags.clear();
    // One entry is put back as a placeholder, so the next call is again number two and its flags
    // are at index 1.
    vorgaben.m_flags.push_back(sprache);

    // The display colours cancelled: nothing is taken again.
    vorgaben.m_antwort = FALSE;
    m_app->OnCmdMsg(ID_DARSTELLUNGSFARBEN, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(vorgaben.m_flags.size(), 2u);
    EXPECT_EQ(vorgaben.m_flags[1], sprache | 0x100);
    EXPECT_EQ(vorgaben.m_art, -1);

    // Confirmed: the program's display colours are the new set's.
    vorgaben.m_antwort = TRUE;
    m_app->OnCmdMsg(ID_DARSTELLUNGSFARBEN, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(vorgaben.m_art, 2);
    EXPECT_EQ(m_app->GetDefaultColour(20), RGB(20, 40, 235));
    // The provider is withdrawn while it is still alive, before the program shuts down.
    SetFarbVorgaben(nullptr);
    Beende();
}

}  // namespace

namespace {

// The application registers itself as reader when it is created and withdraws when it is
// destroyed, so the dialog is never left with a pointer to an application that has gone.
TEST_F(AnzeigeEinstellungenTest, TheApplicationIsTheColourDialogsReader) {
    NeueApp();
    EXPECT_EQ(GetStandardFarbenLeser(), m_app.get());
    m_app.reset();
    EXPECT_EQ(GetStandardFarbenLeser(), nullptr);
}

}  // namespace
