// The cross-hair of the point-input tools in the running program: the
// pointer moved over the design window of a new design (as Qt reports the
// moves, so that the view's mouse hook follows it) draws the cross-hair's
// two lines through the pointer; a paint keeps it; leaving the window, for
// another window of the program or for none, takes it away entirely, and
// the rubber band with it.

#include <vector>

#include <QDir>
#include <QMouseEvent>

#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "model/WerkzeugZustand.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kFadenkreuzKoordinaten = 32837;

// The figure's icons lie below right of the point and its insert marker
// above right; rows and columns this far away show only the two lines.
constexpr int kFadenkreuzSymbolRand = 40;

class FadenkreuzImProgrammTest : public ProgrammUmgebung {
protected:
    // A new design in a maximised design window of a frame large enough
    // for it.
    CEdit_View* NeuesMuster() {
        CEdit_View* view = StarteMitNeuemMuster("MainWindowSize=0 0 1000 760\n");
        frame = GetMainFrame();
        if (view == nullptr || frame == nullptr || frame->MDIGetActive() == nullptr) {
            return nullptr;
        }
        frame->MDIGetActive()->ShowWindow(SW_SHOWMAXIMIZED);
        frame->RecalcLayout();
        QCoreApplication::processEvents();
        return view;
    }
    void TearDown() override {
        g_nAktion = kAktionKeine;
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    static void Verarbeite() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            ui::PumpMessages();
        }
    }
    // The pointer to a client point of the window, as Qt reports a move.
    static void ZeigerAuf(CWnd* wnd, CPoint p) {
        const QRect client = ui::Lookup(wnd->m_hWnd)->ClientRect();
        QWidget* widget = wnd->GetWidget();
        const QPointF lokal = QPointF(client.topLeft() + QPoint(p.x, p.y));
        QMouseEvent bewegung(QEvent::MouseMove, lokal, widget->mapToGlobal(lokal), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &bewegung);
        Verarbeite();
    }
    static QImage Bild(CWnd* wnd) {
        const QRect client = ui::Lookup(wnd->m_hWnd)->ClientRect();
        return ui::BackBuffer(wnd->m_hWnd)->copy(client);
    }
    // Per column and per row, the pixels that differ between the pictures.
    struct Abweichung {
        std::vector<int> spalten;
        std::vector<int> zeilen;
        int gesamt = 0;
    };
    static Abweichung Vergleiche(const QImage& a, const QImage& b) {
        Abweichung d;
        d.spalten.assign(size_t(a.width()), 0);
        d.zeilen.assign(size_t(a.height()), 0);
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++d.spalten[size_t(x)];
                    ++d.zeilen[size_t(y)];
                    ++d.gesamt;
                }
            }
        }
        return d;
    }
    static int Groesste(const std::vector<int>& werte) {
        int beste = 0;
        for (int i = 1; i < int(werte.size()); ++i) {
            if (werte[size_t(i)] > werte[size_t(beste)]) {
                beste = i;
            }
        }
        return beste;
    }

    CMainFrame* frame = nullptr;
};

TEST_F(FadenkreuzImProgrammTest, TheCrossHairRunsThroughThePointerAndGoesWhenThePointerLeaves) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kFadenkreuzKoordinaten, 0);
    ASSERT_TRUE(view->IsKoordinatenModus(false));
    CFadenkreuzObjekt* kreuz = view->GetFadenkreuz();
    ASSERT_NE(kreuz, nullptr);
    view->InvalidateView();
    view->UpdateWindow();
    Verarbeite();
    const QImage ohne = Bild(view);
    EXPECT_FALSE(kreuz->IsGezeigt()) << "no cross-hair before the pointer came";

    // Points in the right half of the window, away from the floating bars
    // the frame may lay over its left part.
    CRect client;
    view->GetClientRect(&client);
    const std::vector<CPoint> punkte = {{client.Width() * 6 / 10, client.Height() / 2},
                                        {client.Width() * 8 / 10, client.Height() * 7 / 10},
                                        {client.Width() * 7 / 10, client.Height() * 3 / 10}};
    QImage mit;
    for (CPoint p : punkte) {
        ZeigerAuf(view, p);
        ASSERT_TRUE(kreuz->IsGezeigt()) << p.x << "," << p.y;
        const CFloatVect soll = view->ClientToDesign(CFloatVect(float(p.x), float(p.y)));
        const double einheitenProPixel = 1.0 / view->GetZoomFaktor();
        EXPECT_NEAR(kreuz->GetPosition().x, soll.x, einheitenProPixel) << p.x;
        EXPECT_NEAR(kreuz->GetPosition().y, soll.y, einheitenProPixel) << p.y;
        mit = Bild(view);
        const Abweichung d = Vergleiche(ohne, mit);
        EXPECT_EQ(Groesste(d.spalten), p.x) << "the vertical line through the pointer";
        EXPECT_EQ(Groesste(d.zeilen), p.y) << "the horizontal line through the pointer";
        // One line of each: the neighbours far from the icons are untouched.
        for (int y = 0; y < mit.height(); ++y) {
            if (std::abs(y - p.y) > kFadenkreuzSymbolRand) {
                EXPECT_EQ(mit.pixel(p.x - 2, y), ohne.pixel(p.x - 2, y)) << y;
                EXPECT_EQ(mit.pixel(p.x + 2, y), ohne.pixel(p.x + 2, y)) << y;
            }
        }
        EXPECT_GT(d.zeilen[size_t(p.y)], mit.width() / 3) << "dotted across the window";
        EXPECT_GT(d.spalten[size_t(p.x)], mit.height() / 3);
    }

    // A paint renews the window under the figure and draws it again.
    view->InvalidateView();
    view->UpdateWindow();
    Verarbeite();
    EXPECT_EQ(Bild(view), mit) << "the paint keeps the cross-hair once";
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(view->GetWidget()->grab().toImage().save(ordner + "/fadenkreuz_am_zeiger.png"));

    // Out of the window to nowhere: the leave message takes it away.
    QEvent verlassen(QEvent::Leave);
    QCoreApplication::sendEvent(view->GetWidget(), &verlassen);
    Verarbeite();
    EXPECT_FALSE(kreuz->IsGezeigt());
    EXPECT_EQ(Vergleiche(ohne, Bild(view)).gesamt, 0) << "nothing of the figure stays";
    EXPECT_TRUE(view->IsGummibandVersteckt()) << "no band end where the pointer left";

    // Back in, then onto the status bar of the program: the view's mouse
    // hook reports the pointer away from the design.
    ZeigerAuf(view, punkte[0]);
    ASSERT_TRUE(kreuz->IsGezeigt());
    EXPECT_FALSE(view->IsGummibandVersteckt());
    CWnd* leiste = frame->GetMessageBar();
    ASSERT_NE(leiste, nullptr);
    ZeigerAuf(leiste, CPoint(20, 5));
    EXPECT_FALSE(kreuz->IsGezeigt());
    EXPECT_EQ(Vergleiche(ohne, Bild(view)).gesamt, 0);
}

}  // namespace
}  // namespace progtest
