// The design window's menu reaches the block mode's stitch-data commands
// under the menu paths and ids they are issued by, and the commands shown
// by the program's own texts take the undo names of the commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgrammResourcen.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/Baustein.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/Accelerator.h"
#include "platform/ui/app/Menu.h"
#include "views/undo/stichdaten/DialogCommands.h"

namespace {

// The path of the item with the id ("Top > Sub > Item"), empty when the
// menu has none.
std::string PfadVon(HMENU menu, UINT id) {
    const int anzahl = ::GetMenuItemCount(menu);
    for (int i = 0; i < anzahl; ++i) {
        char text[128] = {};
        ::GetMenuString(menu, UINT(i), text, sizeof(text), MF_BYPOSITION);
        if (HMENU unter = ::GetSubMenu(menu, i)) {
            const std::string rest = PfadVon(unter, id);
            if (!rest.empty()) {
                return std::string(text) + " > " + rest;
            }
        } else if (::GetMenuItemID(menu, i) == id) {
            return text;
        }
    }
    return {};
}

class StichdatenMenueTest : public ::testing::Test {
protected:
    void SetUp() override { AddProgrammResourcen(); }
};

TEST_F(StichdatenMenueTest, EveryStitchDataCommandHasItsItemInTheDesignMenu) {
    struct Fall {
        UINT id;
        const char* pfad;
    };
    const Fall faelle[] = {
        {32963, "B&lock > R\xFC" "ckw\xE4rts sticken"},
        {32957, "B&lock > Automatisch erstellen"},
        {32813, "B&lock > Alles verbinden"},
        {32922, "&Bearbeiten > Koordinaten in Stiche wandeln"},
        {32921, "&Bearbeiten > Text in Koordinaten wandeln"},
        {32948, "&Bearbeiten > Plattstichkorrektur"},
        {32946, "&Bearbeiten > S\xE4" "ubern"},
        {32803, "&Bearbeiten > Koordinaten&prozessor"},
        {32802, "&Bearbeiten > D&istanzanpassung"},
        {32947, "&Bearbeiten > Optimieren"},
        {33028, "&Bearbeiten > Stichteilung (Stichdaten)"},
        {33029, "&Bearbeiten > Neukalkulation"},
        {33075, "&Bearbeiten > Mittellinie in Paare wandeln"},
        {33078, "&Bearbeiten > Koordinaten s\xE4" "ubern"},
        {40050, "&Bearbeiten > Laserautomatik"},
        {33161, "&Bearbeiten > Nadel / Stop zuordnen"},
        {33215, "&Bearbeiten > \xDC" "berg\xE4nge und Stiche neuberechnen"},
        {32795, "&Bearbeiten > Muster&kopf"},
        {40075, "&Einstellungen > Standardfarben \xFC" "bernehmen"},
        {33142, "&Einstellungen > Muster&parameter > Paillettengr\xF6\xDF" "e und Form"},
        {32845, "&Datei > &Rahmen importieren"},
    };
    for (UINT vorlage : {IDR_MUSTER, IDR_SCHABLONE, IDR_ALPHABETEDIT}) {
        HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(vorlage));
        ASSERT_NE(menu, nullptr);
        for (const Fall& fall : faelle) {
            EXPECT_EQ(PfadVon(menu, fall.id), fall.pfad) << fall.id << " in menu " << vorlage;
        }
        ::DestroyMenu(menu);
    }
    // Without a design there is nothing for them to work on.
    HMENU rahmen = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_MAINFRAME));
    ASSERT_NE(rahmen, nullptr);
    for (const Fall& fall : faelle) {
        EXPECT_EQ(PfadVon(rahmen, fall.id), "") << fall.id;
    }
    ::DestroyMenu(rahmen);
}

TEST_F(StichdatenMenueTest, ProgramTextsGiveTheAssignmentAndFrameCommandsTheirUndoNames) {
    EXPECT_EQ(std::string(LoadCommandName(33161)), "Nadel/Stop zuordnen");
    EXPECT_EQ(std::string(LoadCommandName(32845)), "Rahmen einf\xFCgen");
    EXPECT_EQ(std::string(NadelStopZuordnenCommand().GetName()), "Nadel/Stop zuordnen");
    EXPECT_EQ(std::string(RahmenEinfuegenCommand().GetName()), "Rahmen einf\xFCgen");
    EXPECT_EQ(std::string(RahmenAendernCommand(1).GetName()), "Rahmen einf\xFCgen");
    // The status-bar prompt stays the command's description.
    EXPECT_EQ(std::string(LoadResString(33161)),
              "Nadelwechsel und Stopfunktionen zuordnen\nNadel/Stop zuordnen");
}

// F7, F8 and F9 without modifiers send the conversions' key commands in
// the design documents only.
TEST_F(StichdatenMenueTest, FunctionKeysOfTheConversionsAreInTheDesignDocumentsTable) {
    const auto befehl = [](UINT vorlage, WORD taste, BYTE art = FVIRTKEY) {
        HACCEL tabelle = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(vorlage));
        if (tabelle == nullptr) {
            return 0;
        }
        std::vector<ACCEL> eintraege(size_t(::CopyAcceleratorTable(tabelle, nullptr, 0)));
        ::CopyAcceleratorTable(tabelle, eintraege.data(), int(eintraege.size()));
        ::DestroyAcceleratorTable(tabelle);
        for (const ACCEL& e : eintraege) {
            if (e.key == taste && e.fVirt == art) {
                return int(e.cmd);
            }
        }
        return 0;
    };
    EXPECT_EQ(befehl(IDR_MUSTER, VK_F1 + 6), 40051);
    EXPECT_EQ(befehl(IDR_MUSTER, VK_F1 + 7), 40052);
    EXPECT_EQ(befehl(IDR_MUSTER, VK_F1 + 8), 40053);
    for (UINT andere : {IDR_SCHABLONE, IDR_ALPHABETEDIT, IDR_MAINFRAME}) {
        EXPECT_EQ(befehl(andere, VK_F1 + 6), 0) << andere;
    }
    // The design documents keep the common keys.
    EXPECT_EQ(befehl(IDR_MUSTER, 'U', FVIRTKEY | FCONTROL), 32779);
}

}  // namespace
