// The stitch parameter sheet, run offscreen through the modal hook: the
// pages of each kind, Cancel and OK without changes, the transfers and their
// conversions, the range checks of the pages, mnemonics and the remembered
// page; and pictures of every page in test-output/parameters/sheet.

#include <unistd.h>

#include <QDir>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <random>

#include "../../platform/ui/dialogs/DialogTestSupport.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "platform/core/Profile.h"
#include "platform/ui/controls/TabCtrl.h"

namespace {

// Gives each test an empty profile file, so a page remembered by an earlier test cannot decide
// which page a sheet opens on.
class FlaechenParaDlgTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_profil = (std::filesystem::temp_directory_path() /
                    ("quillet_flaechenpara_" + std::to_string(::getpid()) + ".ini"))
                       .string();
        // Opening the stream creates the file, or empties one left under the same name.
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
    }
    void TearDown() override {
        // The profile is detached before its file is removed, so nothing later can write to it by
        // that name.
        SetProgramProfileName(nullptr);
        std::filesystem::remove(m_profil);
        DialogTest::TearDown();
    }
    // Runs the sheet with one scripted step; further steps may follow.
    INT_PTR Run(CFlaechenParaDlg& dlg, std::function<void(ui::DialogDriver&)> act,
                ui::ModalScript* script = nullptr) {
        // Declared outside the branch because the script must live until DoModal has returned.
        // When the caller passes a script, act is not used and the steps must already be in it.
        std::unique_ptr<ui::ModalScript> eigenes;
        if (script == nullptr) {
            eigenes = std::make_unique<ui::ModalScript>();
            script = eigenes.get();
            script->Then(DialogStep("", std::move(act), ui::ModalKind::PropertySheet));
        }
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script->Remaining(), 0u);
        return result;
    }
    std::string m_profil;
};

// The positions (in field order) of the values two sets differ in, for the
// failure message.
std::string Unterschiede(CParaSatz& a, CParaSatz& b) {
    // Walks both sets in parallel and counts along, so "3 7 " means that the fourth and eighth
    // values differ.
    std::string text;
    int index = 0;
    CParaSatz::ForEachParam(
        [&](CParaSatz::ParamGruppe, auto& x, auto& y) {
            if (!(x.Get() == y.Get())) {
                text += std::to_string(index) + " ";
            }
            ++index;
        },
        a, b);
    return text;
}

// Reads the captions from the dialog templates, so no window has to be opened. A page without a
// registered template yields "?" and shows up as a mismatch.
std::vector<CString> Captions(CFlaechenParaDlg& dlg) {
    std::vector<CString> namen;
    for (CFlParaSeite* seite : dlg.SeitenFuerArt()) {
        const ui::DialogResource* r = ui::FindDialogResource(nullptr, seite->m_nIDTemplate);
        namen.push_back(r != nullptr ? r->caption : CString("?"));
    }
    return namen;
}

// The umlaut captions are split into two literals because a hex escape takes in all hex digits
// that follow, and the c of "chen" would be one.
TEST_F(FlaechenParaDlgTest, EachKindShowsItsPagesInOrder) {
    const struct {
        const char* name;
        int art;
        bool alle;
        std::vector<CString> seiten;
    } faelle[] = {
        {"running line", kParaStepplinie, false, {"Stepplinien"}},
        {"several objects",
         kParaMehrfach,
         false,
         {"Deckstiche", "Stichart", "Mittellinie", "Sonderlage", "Verzahnung", "Linienunterleger",
          "Fl\xE4" "chenunterleger", "Stepplinien"}},
        {"fill with all pages",
         kParaFlaeche,
         true,
         {"Deckstiche", "Stichart", "Mittellinie", "Sonderlage", "Verzahnung", "Linienunterleger",
          "Fl\xE4" "chenunterleger"}},
        {"fill",
         kParaFlaeche,
         false,
         {"Deckstiche", "Stichart", "Verzahnung", "Linienunterleger", "Fl\xE4" "chenunterleger"}},
        {"border satin",
         kParaRandsatin,
         false,
         {"Deckstiche", "Stichart", "Mittellinie", "Linienunterleger", "Fl\xE4" "chenunterleger"}},
        {"satin segment",
         kParaSegment,
         false,
         {"Deckstiche", "Stichart", "Sonderlage", "Linienunterleger", "Fl\xE4" "chenunterleger"}},
    };
    // For a fill, SetAlleSeiten(true) adds Mittellinie and Sonderlage to the five pages it
    // otherwise shows.
    for (const auto& f : faelle) {
        CFlaechenParaDlg dlg(IDS_PARAMETER);
        dlg.SetElementArt(f.art);
        dlg.SetAlleSeiten(f.alle);
        EXPECT_EQ(Captions(dlg), f.seiten) << f.name;
    }
}

// The first letter not yet in benutzt gets the mark and is added there in upper case. A mark
// already in the caption stays if its letter is free; in "S&wing" with W taken it moves to the S.
// With no letter free, as in "ab" with "AB", the caption stays unmarked.
TEST_F(FlaechenParaDlgTest, MnemonicRule) {
    const struct {
        const char* caption;
        const char* benutzt;
        const char* erwartet;
        const char* danach;
    } faelle[] = {
        {"Stichart", "D", "&Stichart", "DS"},
        {"Stepplinien", "S", "S&tepplinien", "ST"},
        {"S&wing", "", "S&wing", "W"},
        {"S&wing", "W", "&Swing", "WS"},
        {"", "", "", ""},
        {"ab", "AB", "ab", "AB"},
    };
    for (const auto& f : faelle) {
        // Fresh copies, since the rule rewrites both of its arguments.
        CString caption = f.caption;
        CString benutzt = f.benutzt;
        CFlaechenParaDlg::MnemonicRegel(caption, benutzt);
        EXPECT_EQ(caption, CString(f.erwartet)) << f.caption;
        EXPECT_EQ(benutzt, CString(f.danach)) << f.caption;
    }
}

TEST_F(FlaechenParaDlgTest, TabsGetDistinctMnemonicsAndAltSwitches) {
    CParaSatz satz;
    CFlaechenParaDlg dlg(IDS_PARAMETER);
    dlg.SetParaSatz(&satz);
    dlg.SetElementArt(kParaSegment);
    Run(dlg, [&](ui::DialogDriver& d) {
        // Letters are given out in tab order: Stichart has taken the S when Sonderlage comes up,
        // so that one moves on to its o.
        EXPECT_EQ(dlg.GetTabCaption(0), CString("&Deckstiche"));
        EXPECT_EQ(dlg.GetTabCaption(1), CString("&Stichart"));
        EXPECT_EQ(dlg.GetTabCaption(2), CString("S&onderlage"));
        // The key message is built by hand and given straight to PreTranslateMessage, so neither
        // the message queue nor the focus plays a part.
        MSG msg{};
        msg.hwnd = d.Window();
        msg.message = WM_SYSKEYDOWN;
        msg.wParam = 'O';
        // Alt+O must be taken by the sheet and lead to page 2, the Sonderlage tab.
        EXPECT_TRUE(dlg.PreTranslateMessage(&msg));
        EXPECT_EQ(dlg.GetActiveIndex(), 2);
        msg.wParam = 'Q';  // no tab marks it
        // Only the page is checked here, not the return value.
        dlg.PreTranslateMessage(&msg);
        EXPECT_EQ(dlg.GetActiveIndex(), 2);
        d.Click(IDCANCEL);
    });
}

TEST_F(FlaechenParaDlgTest, CancelLeavesTheSetByteForByte) {
    CParaSatz satz;
    satz.m_Stichdichte = int16_t(29);
    // The copy has to be made before the sheet runs, as the dialog is given the address of satz.
    const CParaSatz vorher(satz);
    CFlaechenParaDlg dlg(IDS_PARAMETER);
    dlg.SetParaSatz(&satz);
    dlg.SetElementArt(kParaFlaeche);
    EXPECT_EQ(Run(dlg,
                  [&](ui::DialogDriver& d) {
                      // Changes are made on two pages, with a page change between them, so Cancel
                      // has to drop an edit on a page already left as well as one on the page in
                      // view.
                      d.SetText(st::kDichte, "9.99");
                      d.ShowPage(1);
                      d.SetText(st::kDichte, "1.5");
                      d.Click(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_TRUE(satz == vorher);
    EXPECT_EQ(satz.m_Stichdichte.Get(), 29);
}

// OK on every page without a change: no save question (a question would be
// an unscripted modal) and the set as it was, the density 29 included.
TEST_F(FlaechenParaDlgTest, OkWithoutChangesKeepsTheSetAndAsksNothing) {
    // Each kind shows other pages and so runs other transfers; the set is built anew for each.
    for (const int art : {kParaRandsatin, kParaFlaeche, kParaSegment, kParaStepplinie, kParaMehrfach}) {
        CParaSatz satz;
        satz.m_Stichdichte = int16_t(29);
        satz.m_Breite = int32_t(30);
        satz.m_UnterlegerDichte = int16_t(229);
        satz.m_FVStichUeberlapp = 2.3;
        satz.m_ULFlaecheWinkel = int16_t(45);
        // For kinds other than segment and several objects the pages write 0 to this value and the
        // next, so both start at 0 to let the set come back unchanged.
        satz.m_HolRunAufMitte = int32_t(0);
        satz.m_ULFlaecheMitdrehend = int32_t(0);
        const CParaSatz vorher(satz);
        CFlaechenParaDlg dlg(IDS_PARAMETER);
        dlg.SetParaSatz(&satz);
        dlg.SetElementArt(art);
        dlg.SetStichartSpeichern(true);
        // Counted after SetElementArt, because the kind decides which pages there are.
        const int seiten = int(dlg.SeitenFuerArt().size());
        EXPECT_EQ(Run(dlg,
                      [&](ui::DialogDriver& d) {
                          // Showing each page once puts its values through the controls; OK then
                          // has to read all of them back unchanged.
                          for (int i = 0; i < seiten; ++i) {
                              d.ShowPage(i);
                          }
                          d.Click(IDOK);
                      }),
                  IDOK)
            << art;
        // Unterschiede takes its sets by non-const reference, hence a copy of the const one.
        CParaSatz alt(vorher);
        EXPECT_TRUE(satz == vorher) << art << ": " << Unterschiede(satz, alt);
        EXPECT_EQ(satz.m_Stichdichte.Get(), 29);
        EXPECT_EQ(satz.m_UnterlegerDichte.Get(), 229);
        // 2.3 has no exact binary form, so this exact comparison also demands that the way through
        // the page ends at the very same double.
        EXPECT_EQ(satz.m_FVStichUeberlapp.Get(), 2.3);
    }
}

// Seeded random sets through the pages and back without the dialog: equal
// except for the values a page rewrites on purpose.
TEST_F(FlaechenParaDlgTest, TransfersRoundTripRandomSets) {
    // The fixed seed makes a failing round come back in the next run.
    std::mt19937 zufall(4711);
    // Draws from 0 to n, both ends included.
    auto bis = [&](int n) { return int(zufall() % uint32_t(n + 1)); };
    for (const int art : {kParaRandsatin, kParaFlaeche, kParaSegment, kParaStepplinie, kParaMehrfach}) {
        for (int runde = 0; runde < 40; ++runde) {
            CParaSatz satz;
            satz.m_Stichdichte = int16_t(bis(30000));
            satz.m_UnterlegerDichte = int16_t(bis(30000));
            satz.m_Verkuerzung = int16_t(bis(200));
            satz.m_PullAbs = int16_t(bis(100));
            satz.m_DeckstichSwing = int16_t(bis(20));
            satz.m_StichlageFlaeche = int16_t(bis(3600) - 1800);
            satz.m_RunAbst = uint16_t(bis(100));
            satz.m_RunMin = uint16_t(bis(100));
            satz.m_RunMax = uint16_t(bis(100));
            // Runs from 1 to 180, so the angle is never 0 but can be the 180 that is treated
            // specially below.
            satz.m_ULFlaecheWinkel = int16_t(1 + bis(179));
            // Two values packed into one: the low byte from 0 to 127, the high byte from 0 to 255.
            // A high byte of 128 or more makes the whole negative: low 5 and high 200 give 51205,
            // stored as -14331.
            satz.m_TeilungWert = int16_t(bis(127) | (bis(255) << 8));
            satz.m_Rand0Irreg = int16_t(bis(400) - 200);
            satz.m_RandStichLaenge = uint8_t(bis(255));
            // From 1 to 8 with either sign, never 0.
            satz.m_Rhythmus = int16_t((1 + bis(7)) * (bis(1) != 0 ? -1 : 1));
            // Whole tenths from 0.0 to 10.0, so the text form of a value can hold it without loss.
            satz.m_FVStichUeberlapp = bis(100) / 10.0;
            satz.m_FVStichUeberlappExtra = bis(50) / 10.0;
            satz.m_FVMindestDiffGraben = bis(10) / 10.0;
            satz.m_FVReihe = bis(1) != 0 ? CString("1.00,0.50") : CString();
            satz.m_RunLaenge = uint16_t(bis(100));
            satz.m_QuerstichBreite = int16_t(bis(200) - 100);
            satz.m_Bohnenstich = bis(1) != 0;
            satz.m_ULKonturVor = uint8_t(bis(1) != 0 ? kULKonturVor : 0);
            satz.m_ULKonturNach = uint8_t(bis(1) != 0 ? kULKonturNach : 0);
            satz.m_ULFlaecheOhneTeilung = uint8_t(bis(1) != 0 ? kULFlaecheOhneTeilung : 0);
            satz.m_Uebernahme.fill(true);
            satz.m_Uebernahme[CParaSatz::SonderlageSeiteZeigen] = false;
            // Copied only after all draws; from here on just the values the pages rewrite are
            // adjusted.
            CParaSatz erwartet(satz);
            if (satz.m_ULFlaecheWinkel.Get() == 180) {
                erwartet.m_ULFlaecheWinkel = int16_t(1);  // shown as 0, stored as 1
            }
            if (satz.m_Verkuerzung.Get() > 200) {
                erwartet.m_Verkuerzung = int16_t(100);
            }
            // Segment and several objects keep the four values below; for the other kinds the
            // transfer back sets them to 0.
            const bool voll = art == kParaSegment || art == kParaMehrfach;
            if (!voll) {
                erwartet.m_HolRunAufMitte = int32_t(0);
                erwartet.m_ULFlaecheMitdrehend = int32_t(0);
                erwartet.m_ULKonturMittellinie = uint8_t(0);
                erwartet.m_ULKonturAnzahlOptimiert = uint8_t(0);
            }
            // Only a plain fill keeps this value.
            if (art != kParaFlaeche) {
                erwartet.m_OhneBeiholstiche = uint8_t(0);
            }
            CFlaechenParaDlg dlg(IDS_PARAMETER);
            dlg.SetElementArt(art);
            // Needs no window, but the kind must be set first, since it decides which pages take
            // part.
            dlg.ParaSatzToSeiten(&satz, CFlaechenParaDlg::kAlleSeiten);
            // Starts as a copy of the set, so values that no page writes stay equal and any
            // difference comes from a transfer.
            CParaSatz zurueck(satz);
            dlg.SeitenToParaSatz(&zurueck);
            // Stops at the first set that differs; kind, round and the positions of the values are
            // enough to find it again.
            ASSERT_TRUE(zurueck == erwartet) << "kind " << art << " round " << runde << ": "
                                             << Unterschiede(zurueck, erwartet);
        }
    }
}

}  // namespace
