// The bars around the design windows of the running program on a large
// screen: the default bars share their rows, so that the design windows
// start just below the menu bar, and a tool switch (which brings another
// parameter bar) keeps that. The picture goes to test-output/app/main.

#include <algorithm>
#include <vector>

#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include "ProgrammUmgebung.h"
#include "app/ParaBarRegistry.h"
#include "bars/film/FilmBar.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/gdi/DeviceCaps.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

CRect FensterRechteck(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

// The bottom of the frame's menu bar on the screen.
int MenueUnterkante(CMainFrame& frame) {
    const ui::WindowRecord* record = ui::Lookup(frame.m_hWnd);
    if (record == nullptr || record->menuBar.isNull() || record->menuBar->isHidden()) {
        return FensterRechteck(frame).top;
    }
    const QMenuBar* bar = record->menuBar.data();
    return bar->mapToGlobal(QPoint(0, bar->height())).y();
}

// How far below the menu bar the design windows may start at most.
constexpr int kHoechstensUnterDemMenue = 130;

class BalkenLayoutTest : public ProgrammUmgebung {
protected:
    CEdit_View* NeuesMuster(CMainFrame& frame) {
        frame.SendMessage(WM_COMMAND, 32768, 0);
        CMDIChildWnd* kind = frame.MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        frame.RecalcLayout();
        QCoreApplication::processEvents();
        return dynamic_cast<CEdit_View*>(kind->GetActiveView());
    }
    // How far below the menu bar the design windows' area begins.
    static int Abstand(CMainFrame& frame) {
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        frame.RecalcLayout();
        QCoreApplication::processEvents();
        CWnd* client = CWnd::FromHandle(frame.m_hWndMDIClient);
        return FensterRechteck(*client).top - MenueUnterkante(frame);
    }
    static QImage Bild(CMainFrame& frame) {
        return frame.GetWidget()->window()->grab().toImage();
    }
};

constexpr UINT kFilm = 32958;

// The default bars in two rows at the top: the main tool bar with the
// parameter bar, the three palettes with the film strip. Each tool's
// parameter bar takes the place of the one before, and the band where no
// bar stands has the bars' face colour.
TEST_F(BalkenLayoutTest, TheDefaultBarsShareTwoRowsAndEveryToolsParameterBarTakesTheSamePlace) {
    RegisterProgrammParaBars();
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=0 0 1600 1000\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_LE(Abstand(*frame), kHoechstensUnterDemMenue) << "as started";
    CEdit_View* view = NeuesMuster(*frame);
    ASSERT_NE(view, nullptr);
    // The film strip came with the design window; without it the default
    // bars are shown.
    ASSERT_TRUE(frame->IsFilmStripVisible());
    frame->SendMessage(WM_COMMAND, kFilm, 0);
    ASSERT_FALSE(frame->IsFilmStripVisible());

    CBasisToolBar& werkzeuge = frame->GetMainToolBar();
    CDockBar* oben = werkzeuge.m_pDockBar;
    ASSERT_NE(oben, nullptr);
    const CRect werkzeugOrt = FensterRechteck(werkzeuge);
    std::vector<CRect> palettenOrte;
    for (UINT id : {kPaletteModus1, kPaletteModus2, kPaletteZoom}) {
        palettenOrte.push_back(FensterRechteck(frame->GetPalette(id)));
    }
    int abstand = -1;
    for (int tool : {32835, 32838, 32989, 32837, 32801, 32826, 32835, 32838}) {
        frame->SendMessage(WM_COMMAND, WPARAM(tool), 0);
        for (int i = 0; i < 3; ++i) {
            m_app->OnIdle(0);
        }
        const int jetzt = Abstand(*frame);
        EXPECT_LE(jetzt, kHoechstensUnterDemMenue) << tool;
        if (abstand < 0) {
            abstand = jetzt;
        }
        EXPECT_EQ(jetzt, abstand) << tool << ": the band keeps its height";
        CParaBar* para = frame->GetParaBar();
        ASSERT_NE(para, nullptr);
        ASSERT_TRUE(para->IsVisible()) << tool;
        EXPECT_EQ(oben->GetRowOf(para), (std::vector<CControlBar*>{&werkzeuge, para})) << tool;
        const CRect paraOrt = FensterRechteck(*para);
        EXPECT_EQ(paraOrt.top, werkzeugOrt.top) << tool;
        EXPECT_EQ(paraOrt.left, werkzeugOrt.right) << tool;
        EXPECT_LE(paraOrt.right, FensterRechteck(*frame).right) << tool << ": the whole bar in the frame";
        EXPECT_EQ(FensterRechteck(werkzeuge), werkzeugOrt) << tool;
        // The palettes' row stays below, in its order (the first palette
        // grows and shrinks with the tool's set).
        EXPECT_EQ(FensterRechteck(frame->GetPalette(kPaletteModus1)).TopLeft(), palettenOrte[0].TopLeft()) << tool;
        int links = palettenOrte[0].left;
        for (UINT id : {kPaletteModus1, kPaletteModus2, kPaletteZoom}) {
            const CRect ort = FensterRechteck(frame->GetPalette(id));
            EXPECT_EQ(ort.top, palettenOrte[0].top) << tool << " " << id;
            EXPECT_EQ(ort.left, links) << tool << " " << id;
            links = ort.right;
        }
    }

    // Where no bar stands, right of the parameter bar, the band is grey.
    const QImage bild = Bild(*frame);
    const CRect rahmen = FensterRechteck(*frame);
    const CRect para = FensterRechteck(*frame->GetParaBar());
    const QPoint leer(para.right + 20 - rahmen.left, para.CenterPoint().y - rahmen.top);
    ASSERT_LT(leer.x(), bild.width());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(bild.pixel(leer) & 0xFFFFFF, qRgb(GetRValue(face), GetGValue(face), GetBValue(face)) & 0xFFFFFF);

    // The film strip shown again stands in the palettes' row: the band grows
    // by its height above a palette's, not by a row of its own.
    frame->SendMessage(WM_COMMAND, kFilm, 0);
    ASSERT_TRUE(frame->IsFilmStripVisible());
    CControlBar* film = frame->GetFilmBar();
    EXPECT_EQ(oben->GetRowOf(film).front(), &frame->GetPalette(kPaletteModus1));
    const int mitFilm = Abstand(*frame);
    EXPECT_EQ(mitFilm, abstand + FensterRechteck(*film).Height() - palettenOrte[0].Height());
    EXPECT_EQ(FensterRechteck(*film).top, palettenOrte[0].top);
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(Bild(*frame).save(ordner + "/balken_mit_film.png"));
    // A language change rebuilds the strip: it comes back in the same row.
    frame->RebuildBars();
    film = frame->GetFilmBar();
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(oben->GetRowOf(film).front(), &frame->GetPalette(kPaletteModus1));
    EXPECT_EQ(Abstand(*frame), mitFilm);
    frame->SendMessage(WM_COMMAND, kFilm, 0);
    Abstand(*frame);
    EXPECT_TRUE(Bild(*frame).save(ordner + "/balken_1600.png"));
    Beende();
}

// The rows a user arranged come back at the next start instead of the
// default ones.
TEST_F(BalkenLayoutTest, TheUsersRowsWinOverTheDefaultRows) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1600 1000\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CDockBar* oben = frame->GetMainToolBar().m_pDockBar;
    ASSERT_NE(oben, nullptr);
    CDockToolBar& zoom = frame->GetPalette(kPaletteZoom);
    EXPECT_EQ(oben->GetRowOf(&zoom), oben->GetRowOf(&frame->GetPalette(kPaletteModus1)));
    oben->MoveToOwnRow(&zoom);
    oben->JoinRow(&frame->GetPalette(kPaletteModus2), &frame->GetMainToolBar());
    frame->RecalcLayout();
    Beende();

    frame = Starte();
    ASSERT_NE(frame, nullptr);
    oben = frame->GetMainToolBar().m_pDockBar;
    ASSERT_NE(oben, nullptr);
    EXPECT_EQ(oben->GetRowOf(&frame->GetPalette(kPaletteZoom)),
              std::vector<CControlBar*>{&frame->GetPalette(kPaletteZoom)});
    const std::vector<CControlBar*> ersteReihe = oben->GetRowOf(&frame->GetMainToolBar());
    EXPECT_NE(std::find(ersteReihe.begin(), ersteReihe.end(), &frame->GetPalette(kPaletteModus2)),
              ersteReihe.end());
    Beende();
}

}  // namespace
}  // namespace progtest
