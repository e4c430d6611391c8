// The program's own stitch font in the running program: a fresh font folder
// gets it at start, the text bar's font combo lists it, and a word typed
// with the text tool into a new design becomes letters with stitches, which
// the design's picture export shows.

#include <filesystem>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "document/ansicht/edit/EditView.h"
#include "lettering/katalog/FontKatalog.h"
#include "lettering/standardschrift/StandardSchrift.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "parameters/textbar/SchriftComboBox.h"
#include "parameters/textbar/TextParaBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/MDIWnd.h"

namespace progtest {
namespace {

// Runs the program against a font folder of the test's own and checks what the start puts there
// and what the text tool makes of it. SetUp writes the folder's path and the profile, which have
// to be in place before a test calls Starte. The long test then works by messages as a user would:
// new design, text mode, font choice, click and typed characters, followed by a look at the
// letters and the exported picture. TearDown ends the program for both tests.
constexpr UINT kStandardCmdNeu = 32768;
constexpr UINT kStandardCmdTextmodus = 32838;

class StandardSchriftTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
        // The registry outlives a single test, so it is reset here and again in TearDown; fonts
        // registered by one start would otherwise still be there for the next.
        CSchrift::ResetFontRegistry();
        m_fonts = m_root / "daten" / "fonts";
        std::filesystem::create_directories(m_fonts);
        SchreibeDatei(Pfad("vuq_data.ini"), "[DATEN PFAD]\nFONT DATA=" + m_fonts.string() + "\n");
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1100 760\nLoadBMPAtNewDesign=0\n");
    }
    void TearDown() override {
        // The script has to be alive while Beende runs: closing a changed design asks about
        // saving, and IDNO lets the program end without it.
        ui::ModalScript script;
        script.AnswerMessageBox(IDNO, "speichern");
        Beende();
        CSchrift::ResetFontRegistry();
        ProgrammUmgebung::TearDown();
    }
    void Idle() {
        m_app->OnIdle(0);
        QCoreApplication::processEvents();
    }
    static LPARAM Punkt(CPoint p) { return MAKELPARAM(p.x, p.y); }

    std::filesystem::path m_fonts;
};

// The stitches of the letter's objects.
int Stiche(CBuchstabe& letter) {
    int n = 0;
    for (POSITION pos = letter.GetDataList()->GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on before the cast is tested, so an object of another type is skipped
        // without stopping the loop.
        if (auto* o = dynamic_cast<CStichObject*>(letter.GetDataList()->GetNext(pos))) {
            n += o->GetStichAnzahl();
        }
    }
    return n;
}

TEST_F(StandardSchriftTest, AFreshFontFolderGetsTheProgramsFontAndATypedWordIsStitched) {
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(m_fonts / "Blockschrift.VFont"));

    frame->SendMessage(WM_COMMAND, kStandardCmdNeu, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kStandardCmdTextmodus, 0);
    Idle();

    // The font combo of the text bar lists the font; choosing it as a
    // person does makes it the font of the letters to come.
    auto* bar = dynamic_cast<CTextParaBar*>(frame->GetParaBar());
    ASSERT_NE(bar, nullptr);
    CSchriftComboBox& combo = bar->GetSchriftCombo();
    SetFontListChanged(true);
    combo.ShowDropDown(TRUE);
    int index = -1;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString name;
        combo.GetFontName(i, name);
        if (name == kStandardSchriftTitel) {
            index = i;
        }
    }
    // -1 means the title was not found. Stopping here keeps it from SetCurSel, where -1 would
    // clear the selection.
    ASSERT_GE(index, 0) << "the combo lists the program's font";
    combo.SetCurSel(index);
    // SetCurSel sends no notification, so the bar is sent the combo's message by hand: control id
    // in the low word, CBN_SELENDOK in the high word.
    bar->SendMessage(WM_COMMAND, MAKEWPARAM(CSchriftComboBox::kId, CBN_SELENDOK),
                     LPARAM(combo.m_hWnd));
    combo.ShowDropDown(FALSE);
    QCoreApplication::processEvents();
    CTextController& c = *view->GetTextController();
    EXPECT_STREQ(static_cast<const char*>(c.GetSchrift().m_sName), kStandardSchriftTitel);

    CRect client;
    view->GetClientRect(&client);
    // A click at a quarter of the width leaves most of the view free to the right for the word.
    const CPoint klick(client.Width() / 4, client.Height() / 2);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Punkt(klick));
    view->SendMessage(WM_LBUTTONUP, 0, Punkt(klick));
    for (char zeichen : std::string("Hallo 2")) {
        view->SendMessage(WM_CHAR, WPARAM(zeichen), 0);
    }
    Idle();

    CTextBaustein* text = c.GetCurrentText();
    ASSERT_NE(text, nullptr);
    CZeile* zeile = text->GetFirstLine();
    ASSERT_NE(zeile, nullptr);
    std::string getippt;
    int buchstaben = 0;
    for (POSITION pos = zeile->GetChildren().GetHeadPosition(); pos != nullptr;) {
        auto* letter = dynamic_cast<CBuchstabe*>(zeile->GetChildren().GetNextBaustein(pos));
        ASSERT_NE(letter, nullptr);
        CString zeichen;
        letter->GetText(zeichen);
        getippt += static_cast<const char*>(zeichen);
        EXPECT_STREQ(static_cast<const char*>(letter->GetFontName()), kStandardSchriftTitel);
        if (!letter->IsSpace()) {
            ++buchstaben;
            EXPECT_GT(Stiche(*letter), 20) << static_cast<const char*>(zeichen);
        }
    }
    EXPECT_EQ(getippt, "Hallo 2");
    // Seven characters are typed but the space is not counted: the five letters of "Hallo" and the
    // digit make 6.
    EXPECT_EQ(buchstaben, 6);
    EXPECT_TRUE(view->GetEditDoc()->IsModified());

    // Once the program is idle, the design's picture as the export command
    // writes it: the word's
    // satin columns in the needle's colour on a transparent ground.
    for (int i = 0; i < 3; ++i) {
        Idle();
    }
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(folder);
    const QString png = folder + "/standardschrift_text.png";
    ASSERT_EQ(view->ExportPicture(png.toStdString().c_str(), 96, FALSE), 0);
    const QImage bild(png);
    int gestickt = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            gestickt += qAlpha(bild.pixel(x, y)) != 0 ? 1 : 0;
        }
    }
    // More than a twentieth of the pixels must not be fully transparent: a 400 by 100 picture
    // needs over 2000. A picture that failed to load has no pixels, and 0 > 0 fails as well.
    EXPECT_GT(gestickt, bild.width() * bild.height() / 20);
}

TEST_F(StandardSchriftTest, AFontFolderWithFontsOfItsOwnIsLeftAlone) {
    // A single font file is enough to keep the program's own font out of the folder.
    SchreibeDatei((m_fonts / "Eigene.TFont").string(), "alphabet");
    ASSERT_NE(Starte(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_fonts / "Blockschrift.VFont"));
}

}  // namespace
}  // namespace progtest
