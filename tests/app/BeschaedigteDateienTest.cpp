// Damaged and hostile files through the running program: a damaged design,
// one whose blocks share a stitch object, and a pipe of a design's name are
// refused by the program's open with their
// messages, a design saved through the File menu's command removes what
// killed saves left in its folder, and the program's start cleans its own
// folder.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ProgrammUmgebung.h"
#include "app/QuilletApp.h"
#include "document/EditDoc.h"
#include "document/datei/DesignDateiHilfe.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "support/BeendeterProzess.h"

namespace progtest {
namespace {

class BeschaedigteDateienTest : public ProgrammUmgebung {};

TEST_F(BeschaedigteDateienTest, DamagedDesignsAndAPipeAreRefusedByTheProgramsOpen) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    ASSERT_NE(Starte(), nullptr);
    // The stored small design with two header bytes that put its end
    // 1,082,130,432 units away (a saved copy could never be read again).
    design_datei_test::Bytes weit = design_datei_test::LeseDatei(
        std::filesystem::path(QUILLET_TEST_DATA_DIR) / "muster" / "kleines_muster.NC");
    const size_t ort = design_datei_test::ArchivOffset(weit) + 3088;
    weit.at(ort) = 0x80;
    weit.at(ort + 1) = 0xBF;
    design_datei_test::TrailerNeu(weit);
    design_datei_test::SchreibeDatei(Pfad("weit.NC"), weit);
    const std::string rohr = Pfad("rohr.NC");
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    // One stitch object in two blocks (both would delete it).
    ASSERT_TRUE(design_datei_test::SpeichereGeteiltesObjekt(Pfad("geteilt.NC")));

    const struct {
        std::string pfad;
        const char* meldung;
    } faelle[] = {{Pfad("weit.NC"), "besch"}, {rohr, "keine Musterdatei"}, {Pfad("geteilt.NC"), "besch"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        ui::ModalScript script;
        script.Then(design_datei_test::MeldungSofort(fall.meldung, IDOK));
        const auto anfang = std::chrono::steady_clock::now();
        EXPECT_EQ(m_app->OpenDocumentFile(fall.pfad.c_str()), nullptr);
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(2));
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
}

TEST_F(BeschaedigteDateienTest, SavingThroughTheFileMenuAndStartingRemoveWhatKilledSavesLeft) {
    const std::string tot = std::to_string(test_support::BeendeterProzess());
    const std::string profilRest = ".Quillet.ini.tmp" + tot + "_0";
    design_datei_test::SchreibeDatei(Pfad(profilRest), design_datei_test::Bytes(64, 0xAB));
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(std::filesystem::exists(Pfad(profilRest)));

    const auto ordner = m_folder / "muster";
    std::filesystem::create_directories(ordner);
    const std::string pfad = (ordner / "Probe.NC").string();
    {
        CEdit_Doc doc;
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(doc.OnSaveDocument(pfad.c_str()));
    }
    ASSERT_NE(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
    const auto rest = ordner / (".Probe.NC.tmp" + tot + "_3");
    design_datei_test::SchreibeDatei(rest, design_datei_test::Bytes(64, 0xAB));
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->GetActiveDocument()->SetModifiedFlag(TRUE);
    frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlSpeichern, 0);
    EXPECT_FALSE(kind->GetActiveDocument()->IsModified());
    EXPECT_FALSE(std::filesystem::exists(rest));
    EXPECT_TRUE(std::filesystem::exists(pfad));
}

}  // namespace
}  // namespace progtest
