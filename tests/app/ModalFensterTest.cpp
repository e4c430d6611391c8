// Windows on the X display as a person meets them: a modal dialog stays
// above the main window and keeps the design view from every click, also
// when the main window is clicked or activated as Alt+Tab does; the welcome
// window shows its picture from its first moment, while the start is still
// busy.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include "ProgrammUmgebung.h"
#include "XBedienung.h"
#include "document/EditDoc.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"
#include "shell/welcome/WelcomeWnd.h"

namespace progtest {
namespace {

bool UnterX() {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    return plattform != nullptr && std::string(plattform) == "xcb";
}

// Lets the program handle what the display sent for a while.
void MfLasseLaufen(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < ende) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The presses of the left button the view heard.
HWND g_mfView = nullptr;
int g_mfKlicks = 0;
LRESULT MfZaehleKlicks(int code, WPARAM message, LPARAM record) {
    const auto* maus = reinterpret_cast<const MOUSEHOOKSTRUCT*>(record);
    if (code >= 0 && message == WM_LBUTTONDOWN && maus != nullptr && maus->hwnd == g_mfView) {
        ++g_mfKlicks;
    }
    return CallNextHookEx(nullptr, code, message, record);
}

xcb_window_t XFenster(CWnd* fenster) {
    return xcb_window_t(fenster->GetWidget()->window()->winId());
}

// Whether `oben` lies above `unten` on the screen.
bool Ueber(XBedienung& x, xcb_window_t oben, xcb_window_t unten) {
    const std::vector<xcb_window_t> stapel = x.Stapel();
    const auto o = std::find(stapel.begin(), stapel.end(), oben);
    const auto u = std::find(stapel.begin(), stapel.end(), unten);
    return o != stapel.end() && u != stapel.end() && o > u;
}

class ModalFensterTest : public ProgrammUmgebung {};

TEST_F(ModalFensterTest, UnderXAModalDialogStaysOnTopAndTheViewGetsNoClick) {
    if (!UnterX()) {
        GTEST_SKIP() << "drives an X display: run with QT_QPA_PLATFORM=xcb under xvfb-run";
    }
    XBedienung x;
    ASSERT_TRUE(x.IsVerbunden()) << x.GetFehler();
    ASSERT_EQ(x.GetFehler(), "");
    CEdit_View* view = StarteMitNeuemMuster("MainWindowSize=0 0 1000 760\n");
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = GetMainFrame();
    frame->MDIGetActive()->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    MfLasseLaufen(300);
    g_mfView = view->GetSafeHwnd();
    g_mfKlicks = 0;
    HHOOK hook = SetWindowsHookEx(WH_MOUSE, &MfZaehleKlicks, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);

    // A point of the view beside the dialog.
    auto punktNebenDialog = [&](HWND dialog) {
        CRect dlg;
        ::GetWindowRect(dialog, &dlg);
        CRect client;
        view->GetClientRect(&client);
        for (const CPoint ecke : {CPoint(10, 10), CPoint(client.right - 10, 10), CPoint(10, client.bottom - 10),
                                  CPoint(client.right - 10, client.bottom - 10)}) {
            CPoint p = ecke;
            view->ClientToScreen(&p);
            if (!dlg.PtInRect(p)) {
                return QPoint(p.x, p.y);
            }
        }
        return QPoint(-1, -1);
    };
    struct Befund {
        bool obenNachKlick = false;
        bool fokusNachKlick = false;
        bool obenNachAltTab = false;
        bool fokusNachAltTab = false;
        bool hauptfensterGesperrt = false;
    } befund;
    QImage bild;
    ui::ModalScript script(15000);
    ui::ModalScript::Step dialogSchritt;
    dialogSchritt.kind = ui::ModalKind::Dialog;
    dialogSchritt.act = [&](HWND dialog) {
        MfLasseLaufen(300);
        const xcb_window_t dlg = XFenster(CWnd::FromHandle(dialog));
        const xcb_window_t haupt = XFenster(frame);
        befund.hauptfensterGesperrt = !frame->IsWindowEnabled();
        const QPoint ziel = punktNebenDialog(dialog);
        EXPECT_GE(ziel.x(), 0) << "the dialog covers the whole view";
        // A click on the main window: the view hears nothing, the dialog
        // comes forward with the focus.
        x.Klicke(ziel);
        x.Gleiche();
        MfLasseLaufen(400);
        befund.obenNachKlick = Ueber(x, dlg, haupt);
        befund.fokusNachKlick = x.Fokus() == dlg;
        // Alt+Tab as a window manager carries it out: the main window
        // raised and given the focus.
        x.Hebe(haupt);
        x.Fokussiere(haupt);
        x.Gleiche();
        MfLasseLaufen(400);
        befund.obenNachAltTab = Ueber(x, dlg, haupt);
        bild = x.Bild(x.Wurzel());
        // The next click on the main window, which has the focus now, gives
        // the focus back to the dialog (the X server takes a focus change
        // only with a time after its last one: the click's).
        x.Klicke(ziel);
        x.Gleiche();
        MfLasseLaufen(400);
        befund.fokusNachAltTab = x.Fokus() == dlg && Ueber(x, dlg, haupt);
        ::SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    };
    script.Then(dialogSchritt);
    frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlMusterkopf, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(befund.hauptfensterGesperrt);
    EXPECT_TRUE(befund.obenNachKlick);
    EXPECT_TRUE(befund.fokusNachKlick);
    EXPECT_TRUE(befund.obenNachAltTab);
    EXPECT_TRUE(befund.fokusNachAltTab);
    EXPECT_EQ(g_mfKlicks, 0) << "the view took a click while the dialog was open";
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/xvfb/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/modal_nach_alt_tab.png"));

    // The dialog gone, the view hears the click again.
    MfLasseLaufen(200);
    CRect client;
    view->GetClientRect(&client);
    CPoint mitte = client.CenterPoint();
    view->ClientToScreen(&mitte);
    x.Klicke(QPoint(mitte.x, mitte.y));
    x.Gleiche();
    MfLasseLaufen(400);
    EXPECT_GT(g_mfKlicks, 0);
    UnhookWindowsHookEx(hook);
    view->GetEditDoc()->SetModifiedFlag(FALSE);
    Beende();
}

// Shown while nothing runs the event loop, the window is on the screen with
// its picture: the bitmap's blue, not a black or empty rectangle.
TEST_F(ModalFensterTest, UnderXTheWelcomeWindowShowsItsPictureAtOnce) {
    if (!UnterX()) {
        GTEST_SKIP() << "looks at an X display: run with QT_QPA_PLATFORM=xcb under xvfb-run";
    }
    XBedienung x;
    ASSERT_TRUE(x.IsVerbunden()) << x.GetFehler();
    NeueApp();
    AddWelcomeBitmapResource();
    CWelcomeWnd fenster(kWelcomeBitmapId);
    ASSERT_TRUE(fenster.Create());
    fenster.Zeige();
    // No event loop from here on, as in the start.
    const QImage bild = x.Bild(XFenster(&fenster));
    ASSERT_FALSE(bild.isNull()) << "the window is not on the screen";
    int blau = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int xx = 0; xx < bild.width(); ++xx) {
            const QRgb p = bild.pixel(xx, y);
            blau += qBlue(p) >= 80 && qRed(p) < 40 ? 1 : 0;
        }
    }
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/xvfb/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/willkommen_sofort.png"));
    EXPECT_GT(blau, bild.width() * bild.height() * 8 / 10);
    fenster.DestroyWindow();
}

}  // namespace
}  // namespace progtest
