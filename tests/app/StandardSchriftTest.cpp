// The program's own stitch font in the running program: a fresh font folder
// gets it at start, the text bar's font combo lists it, and a word typed
// with the text tool into a new design becomes letters with stitches, which
// the design's picture export shows.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "ProgrammUmgebung.h"
#include "bars/textbar/SchriftComboBox.h"
#include "bars/textbar/TextParaBar.h"
#include "document/EditDoc.h"
#include "lettering/katalog/FontKatalog.h"
#include "lettering/standardschrift/StandardSchrift.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/basis/VuqView.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kStandardCmdNeu = 32768;
constexpr UINT kStandardCmdTextmodus = 32838;

class StandardSchriftTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
        CSchrift::ResetFontRegistry();
        m_fonts = m_root / "daten" / "fonts";
        std::filesystem::create_directories(m_fonts);
        SchreibeDatei(Pfad("vuq_data.ini"), "[DATEN PFAD]\nFONT DATA=" + m_fonts.string() + "\n");
        // The typed letters reach the window's picture with the next update
        // tick: a short one keeps the test quick.
        SchreibeProfil(
            "[Einstellungen]\nMainWindowSize=0 0 1100 760\nLoadBMPAtNewDesign=0\nUpdateSpeed=20\n");
    }
    void TearDown() override {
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
        if (auto* o = dynamic_cast<CStichObject*>(letter.GetDataList()->GetNext(pos))) {
            n += o->GetStichAnzahl();
        }
    }
    return n;
}

// The stitched (not transparent) pixels of an exported picture inside the
// letter's box, the box mapped as the export maps the design's extent.
int StandardSchriftGestickt(const QImage& bild, CBuchstabe& letter, const CRect& gesamt,
                            const ExportMasse& masse) {
    CRect box;
    letter.GetBoundRect(box);
    box.OffsetRect(CPoint(int(letter.GetOrigin().x), int(letter.GetOrigin().y)));
    box.NormalizeRect();
    const auto spalte = [&](int x) {
        return CVuqView::kExportRand +
               int(int64_t(x - gesamt.left) * masse.breite / std::max(gesamt.Width(), 1));
    };
    // The picture's top row is the design's largest y.
    const auto reihe = [&](int y) {
        return CVuqView::kExportRand +
               int(int64_t(gesamt.bottom - y) * masse.hoehe / std::max(gesamt.Height(), 1));
    };
    int n = 0;
    for (int y = std::max(0, reihe(box.bottom)); y <= std::min(bild.height() - 1, reihe(box.top));
         ++y) {
        for (int x = std::max(0, spalte(box.left)); x <= std::min(bild.width() - 1, spalte(box.right));
             ++x) {
            n += qAlpha(bild.pixel(x, y)) != 0 ? 1 : 0;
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
    ASSERT_GE(index, 0) << "the combo lists the program's font";
    combo.SetCurSel(index);
    bar->SendMessage(WM_COMMAND, MAKEWPARAM(CSchriftComboBox::kId, CBN_SELENDOK),
                     LPARAM(combo.m_hWnd));
    combo.ShowDropDown(FALSE);
    QCoreApplication::processEvents();
    CTextController& c = *view->GetTextController();
    EXPECT_STREQ(static_cast<const char*>(c.GetSchrift().m_sName), kStandardSchriftTitel);

    CRect client;
    view->GetClientRect(&client);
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
    std::vector<CBuchstabe*> gestickteBuchstaben;
    for (POSITION pos = zeile->GetChildren().GetHeadPosition(); pos != nullptr;) {
        auto* letter = dynamic_cast<CBuchstabe*>(zeile->GetChildren().GetNextBaustein(pos));
        ASSERT_NE(letter, nullptr);
        if (!letter->IsSpace()) {
            gestickteBuchstaben.push_back(letter);
        }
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
    ASSERT_FALSE(bild.isNull());
    // Every letter shows its stitches inside its own box of the picture,
    // placed by the export's mapping of the design's extent.
    const CRect gesamt = view->GetEditDoc()->GetGesamtRect();
    const ExportMasse masse = CVuqView::BerechneExportMasse(gesamt, 96);
    for (CBuchstabe* letter : gestickteBuchstaben) {
        CString zeichen;
        letter->GetText(zeichen);
        SCOPED_TRACE(static_cast<const char*>(zeichen));
        const int gestickt = StandardSchriftGestickt(bild, *letter, gesamt, masse);
        EXPECT_GT(gestickt, 50) << "the letter's box in the picture has its stitches";
    }

    // The design window, as a person sees it: each letter's stitches in
    // its box, placed by the window's own mapping of the design.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    frame->UpdateWindow();
    QCoreApplication::processEvents();
    const QImage fenster = view->GetWidget()->grab().toImage();
    ASSERT_FALSE(fenster.isNull());
    EXPECT_TRUE(fenster.save(folder + "/standardschrift_fenster.png"));
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    const QRgb grund = fenster.pixel(1, 1);
    for (CBuchstabe* letter : gestickteBuchstaben) {
        CString zeichen;
        letter->GetText(zeichen);
        SCOPED_TRACE(static_cast<const char*>(zeichen));
        CRect box;
        letter->GetBoundRect(box);
        box.OffsetRect(CPoint(int(letter->GetOrigin().x), int(letter->GetOrigin().y)));
        dc.LPtoDP(&box);
        box.NormalizeRect();
        const double skala = fenster.width() / double(std::max(client.Width(), 1));
        int farbig = 0;
        for (int y = std::max(0, int(box.top * skala)); y < std::min(fenster.height(), int(box.bottom * skala)); ++y) {
            for (int x = std::max(0, int(box.left * skala)); x < std::min(fenster.width(), int(box.right * skala)); ++x) {
                farbig += fenster.pixel(x, y) != grund ? 1 : 0;
            }
        }
        EXPECT_GT(farbig, 50) << "the letter's box in the window has its stitches";
    }
}

// Without a font chosen the text tool writes in the most recently used font
// that the folder holds, else in the program's own.
TEST_F(StandardSchriftTest, AFreshTextToolTypesInTheProgramsFont) {
    const struct {
        const char* name;
        const char* zuletzt;
    } faelle[] = {
        {"no font used yet", ""},
        {"the last font is gone", "MRUFontList1=Fehlt^05\n"},
        {"the last font is the program's", "MRUFontList1=Blockschrift^05\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SchreibeProfil(std::string("[Einstellungen]\nMainWindowSize=0 0 1100 760\nLoadBMPAtNewDesign=0\n"
                                   "[Monogramm]\n") +
                       fall.zuletzt);
        CMainFrame* frame = Starte();
        ASSERT_NE(frame, nullptr);
        frame->SendMessage(WM_COMMAND, kStandardCmdNeu, 0);
        CMDIChildWnd* kind = frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        ASSERT_NE(view, nullptr);
        frame->SendMessage(WM_COMMAND, kStandardCmdTextmodus, 0);
        Idle();
        CRect client;
        view->GetClientRect(&client);
        const CPoint klick(client.Width() / 4, client.Height() / 2);
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Punkt(klick));
        view->SendMessage(WM_LBUTTONUP, 0, Punkt(klick));
        for (char zeichen : std::string("Ab")) {
            view->SendMessage(WM_CHAR, WPARAM(zeichen), 0);
        }
        Idle();
        CTextController& c = *view->GetTextController();
        EXPECT_STREQ(static_cast<const char*>(c.GetSchrift().m_sName), kStandardSchriftTitel);
        CTextBaustein* text = c.GetCurrentText();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->GetFirstLine(), nullptr);
        EXPECT_EQ(text->GetFirstLine()->GetChildren().GetCount(), 2);
        ui::ModalScript script;
        script.AnswerMessageBox(IDNO, "speichern");
        Beende();
    }
}

TEST_F(StandardSchriftTest, AFontFolderWithFontsOfItsOwnIsLeftAlone) {
    SchreibeDatei((m_fonts / "Eigene.TFont").string(), "alphabet");
    ASSERT_NE(Starte(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_fonts / "Blockschrift.VFont"));
}

}  // namespace
}  // namespace progtest
