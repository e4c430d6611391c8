// The program's menu bar and design windows as a person uses them: menus
// opened by their mnemonic keys and by the mouse, commands that reach their
// handlers, design windows maximised and tiled; pictures of each go to
// test-output/app/main.

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/MenuBar.h"
#include "platform/ui/dialogs/Dialog.h"

namespace progtest {
namespace {

constexpr UINT kBefehlOeffnen = 32769;

QString Bildordner() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(folder);
    return folder;
}

QMenu* OffenesMenue() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void SchliesseMenues() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

QAction* Eintrag(QWidget* menue, const QString& text) {
    for (QAction* action : menue->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

class MenueleisteTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        SchliesseMenues();
        ProgrammUmgebung::TearDown();
    }
    CMainFrame* StarteGross() {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 720\n");
        CMainFrame* frame = Starte();
        if (frame != nullptr) {
            frame->ShowWindow(SW_SHOW);
            QCoreApplication::processEvents();
        }
        return frame;
    }
    // Opens the design file through the open command and its chooser.
    void Oeffne(CMainFrame& frame, const std::string& pfad) {
        ui::ModalScript script;
        ui::ModalScript::Step waehle;
        waehle.kind = ui::ModalKind::CommonDialog;
        waehle.act = [&](HWND dialog) { ui::DialogDriver(dialog).ChooseFile(pfad.c_str()); };
        script.Then(waehle);
        frame.SendMessage(WM_COMMAND, kBefehlOeffnen, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // The main window with the open popup drawn where it stands.
    static void Speichere(CMainFrame& frame, const char* name) {
        frame.RecalcLayout();
        QCoreApplication::processEvents();
        QWidget* fenster = frame.GetWidget()->window();
        QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (QMenu* popup = OffenesMenue()) {
            QPainter painter(&bild);
            painter.drawImage(popup->mapToGlobal(QPoint(0, 0)) - fenster->mapToGlobal(QPoint(0, 0)),
                              popup->grab().toImage());
        }
        EXPECT_TRUE(bild.save(Bildordner() + "/" + name + ".png")) << name;
    }
};

TEST_F(MenueleisteTest, MenusOpenByTheirKeysAndByTheMouseAndTheirCommandsReachTheFrame) {
    CMainFrame* frame = StarteGross();
    ASSERT_NE(frame, nullptr);
    QMenuBar* leiste = ui::MenuBarOf(frame->m_hWnd);
    ASSERT_NE(leiste, nullptr);
    ASSERT_NE(Eintrag(leiste, "&Datei"), nullptr);
    ASSERT_NE(Eintrag(leiste, "&Hilfe"), nullptr);
    EXPECT_TRUE(frame->GetMainToolBar().IsVisible());

    // Alt+A opens "Anzeigen"; its tool bar item is checked while the bar shows.
    QTest::keyClick(frame->GetWidget(), Qt::Key_A, Qt::AltModifier);
    QMenu* popup = OffenesMenue();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Anzeigen");
    QAction* werkzeugleiste = Eintrag(popup, "&Werkzeugleiste");
    ASSERT_NE(werkzeugleiste, nullptr);
    EXPECT_TRUE(werkzeugleiste->isChecked());
    // The item under the pointer tells its prompt in the status bar.
    werkzeugleiste->hover();
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0), CString("Zeigt oder verbirgt die Werkzeugleiste"));
    // W chooses it: the tool bar goes, and the item shows it unchecked.
    QTest::keyClick(popup, Qt::Key_W);
    EXPECT_TRUE(WaitUntil([&] { return !frame->GetMainToolBar().IsVisible(); }));
    QTest::keyClick(frame->GetWidget(), Qt::Key_A, Qt::AltModifier);
    popup = OffenesMenue();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Eintrag(popup, "&Werkzeugleiste")->isChecked());
    SchliesseMenues();

    // By the mouse: "Anzeigen", then the tool bar item again.
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(Eintrag(leiste, "&Anzeigen")).center());
    popup = OffenesMenue();
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(Eintrag(popup, "&Werkzeugleiste")).center());
    EXPECT_TRUE(WaitUntil([&] { return frame->GetMainToolBar().IsVisible(); }));

    // The picture: the main window with "Datei" open.
    QTest::keyClick(frame->GetWidget(), Qt::Key_D, Qt::AltModifier);
    popup = OffenesMenue();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Datei");
    Speichere(*frame, "menue_datei");
    // The printer set-up is disabled by its update handler: a click on it
    // opens nothing (a dialog would be an unexpected modal of the test).
    QAction* drucker = Eintrag(popup, "Dru&cker einrichten...");
    ASSERT_NE(drucker, nullptr);
    EXPECT_FALSE(drucker->isEnabled());
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(drucker).center());
    Pump(20);
    SchliesseMenues();
}

TEST_F(MenueleisteTest, DesignWindowsAreMaximisedAndTiledThroughTheWindowMenu) {
    CMainFrame* frame = StarteGross();
    ASSERT_NE(frame, nullptr);
    for (const char* name : {"Probe.NC", "Zweite.NC"}) {
        const std::string pfad = Pfad(name);
        SchreibeMuster(pfad);
        Oeffne(*frame, pfad);
    }
    const std::vector<CMDIChildWnd*> fenster = frame->GetChildFrames();
    ASSERT_EQ(fenster.size(), 2u);
    QMenuBar* leiste = ui::MenuBarOf(frame->m_hWnd);
    ASSERT_NE(leiste, nullptr);
    // The design's own menu is shown while a design is active.
    EXPECT_NE(Eintrag(leiste, "&Bearbeiten"), nullptr);

    // "Fenster > Nebeneinander", chosen by its keys.
    QTest::keyClick(frame->GetWidget(), Qt::Key_F, Qt::AltModifier);
    QMenu* popup = OffenesMenue();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Fenster");
    QTest::keyClick(popup, Qt::Key_E);
    CRect client;
    frame->m_wndMDIClient.GetClientRect(&client);
    EXPECT_TRUE(WaitUntil([&] {
        CRect a;
        fenster[0]->GetWindowRect(&a);
        return a.Width() == client.Width() / 2;
    }));
    CRect links;
    CRect rechts;
    fenster[0]->GetWindowRect(&links);
    fenster[1]->GetWindowRect(&rechts);
    EXPECT_EQ(links.right, rechts.left);
    EXPECT_EQ(links.Height(), client.Height());
    Speichere(*frame, "fenster_nebeneinander");

    // Maximised, the active design fills the client; its buttons are in the bar.
    CMDIChildWnd* aktiv = frame->MDIGetActive();
    ASSERT_NE(aktiv, nullptr);
    aktiv->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(aktiv->IsZoomed());
    frame->m_wndMDIClient.GetClientRect(&client);
    CRect innen;
    aktiv->GetClientRect(&innen);
    EXPECT_EQ(innen.Size(), client.Size());
    EXPECT_NE(leiste->cornerWidget(Qt::TopRightCorner), nullptr);
    Speichere(*frame, "fenster_maximiert");
}

}  // namespace
}  // namespace progtest
