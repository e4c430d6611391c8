// The colours of drawing lines in the running program's design window: a
// line with a colour of its own shows it, unless "Zeichnung einfarbig" is
// on (then every line has the inactive colour) or the line is in work in
// the drawing-line editor (then it has the active colour).

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include "../document/DesignBloecke.h"
#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "app/MainFrame.h"
#include "document/EditDoc.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"

namespace progtest {
namespace {

constexpr UINT kZfZeichnungsmodus = 32989;
constexpr UINT kZfBausteinmodus = 32835;
constexpr UINT kZfEinfarbig = 40008;
// The line's own colour, apart from both profile colours (red active,
// blue inactive).
constexpr COLORREF kZfEigeneFarbe = RGB(0, 200, 0);

class ZeichnungFarbenTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
        m_frame->SendMessage(WM_COMMAND, 32768, 0);
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->RecalcLayout();
        m_view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_linie = design_test::Linie(300.0F);
        m_linie->SetLineColor(kZfEigeneFarbe);
        m_linie->RecalcExtents();
        m_view->GetEditDoc()->GetZeichenlinien().AddTail(m_linie);
        // Drawing mode shows the drawing; block mode keeps it shown.
        m_frame->SendMessage(WM_COMMAND, kZfZeichnungsmodus, 0);
        m_frame->SendMessage(WM_COMMAND, kZfBausteinmodus, 0);
        ASSERT_TRUE(m_view->IsBausteinModus(false));
        ASSERT_TRUE(m_view->IsZeichnungAnzeigen());
    }
    void TearDown() override {
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    // How many pixels of the window drawn afresh have the colour.
    int Pixel(COLORREF farbe, const char* bildname) {
        m_view->InvalidateView();
        m_view->UpdateWindow();
        QCoreApplication::processEvents();
        const QImage bild = m_view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/zeichnung_farben";
        QDir().mkpath(ordner);
        bild.save(ordner + "/" + bildname + ".png");
        const QRgb gesucht = qRgb(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                anzahl += (bild.pixel(x, y) & 0xFFFFFF) == (gesucht & 0xFFFFFF) ? 1 : 0;
            }
        }
        return anzahl;
    }

    CMainFrame* m_frame = nullptr;
    CEdit_View* m_view = nullptr;
    CHelplineBaustein* m_linie = nullptr;
};

TEST_F(ZeichnungFarbenTest, OneColourAndLinesInWorkDrawOverTheLinesOwnColour) {
    EXPECT_GT(Pixel(kZfEigeneFarbe, "eigene_farbe"), 0) << "a line shows its own colour";

    m_frame->SendMessage(WM_COMMAND, kZfEinfarbig, 0);
    ASSERT_TRUE(m_view->IsEinfarbig());
    EXPECT_EQ(Pixel(kZfEigeneFarbe, "einfarbig"), 0);
    EXPECT_GT(Pixel(CEdit_View::GetLinienfarbeInaktiv(), "einfarbig"), 0);
    m_frame->SendMessage(WM_COMMAND, kZfEinfarbig, 0);
    ASSERT_FALSE(m_view->IsEinfarbig());

    CHelplineEditor& editor = m_view->GetHelplineEditor();
    editor.SetInsertMode(false);
    editor.SelectBaustein(m_linie);
    ASSERT_TRUE(editor.IsEdited(m_linie));
    EXPECT_EQ(Pixel(kZfEigeneFarbe, "in_arbeit"), 0);
    EXPECT_GT(Pixel(CEdit_View::GetLinienfarbeAktiv(), "in_arbeit"), 0);

    // A hidden line is not drawn at all.
    editor.Clear();
    m_linie->SetVisible(FALSE);
    EXPECT_EQ(Pixel(kZfEigeneFarbe, "verborgen"), 0);
}

}  // namespace
}  // namespace progtest
