// What the tool base and the band do in the other kinds of design view: the
// alphabet view (band and guide lines like the design view), the template
// view (no band, no guide lines, automatic scrolling keeps its text field
// in sight).
#include <gtest/gtest.h>

#include <QImage>

#include "WerkzeugUmgebung.h"

namespace views_test {
namespace {

class ViewArtenTest : public WerkzeugUmgebung {
protected:
    template <class View>
    View* Neu() {
        auto* neu = new View();
        // EXPECT, because a function that returns a value cannot use ASSERT. The frame takes the
        // new view with it when TearDown destroys it, so no test deletes the view.
        EXPECT_TRUE(neu->Erzeuge(rahmen, &doc));
        return neu;
    }
};

TEST_F(ViewArtenTest, AlphabetViewDrawsItsBandLinesOnlyDuringPointInput) {
    FakeAlphView* alphabet = Neu<FakeAlphView>();
    QImage bild(800, 600, QImage::Format_RGB32);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&bild));
    Abbilden(dc);
    alphabet->band.RestartAt(CFloatVect(0, 0));
    alphabet->band.AddPoint(CFloatVect(-40, 0), FALSE);
    // With the cross hidden and the arrowhead some 30 pixels away, only a band line can colour the
    // sampled midpoint.
    alphabet->band.HideCross();
    BSModus tool(0);
    const CPoint mitte = ZuClient(CFloatVect(-20, 0));
    for (BOOL punktEingabe : {TRUE, FALSE}) {
        alphabet->linien = punktEingabe;
        bild.fill(Qt::white);
        tool.Draw(alphabet, &dc);
        EXPECT_EQ(bild.pixel(mitte.x, mitte.y) != qRgb(255, 255, 255), bool(punktEingabe));
    }
    // The marks are drawn in both passes; only the band's lines depend on point input.
    EXPECT_EQ(alphabet->log.markenGezeichnet, 2);
}

TEST_F(ViewArtenTest, TemplateViewShowsNoBandAndNoGuideLines) {
    FakeSchabloneView* schablone = Neu<FakeSchabloneView>();
    doc.GetHorizontaleHilfslinien() = {10};
    QImage bild(800, 600, QImage::Format_RGB32);
    bild.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&bild));
    Abbilden(dc);
    schablone->band.RestartAt(CFloatVect(0, 0));
    BSModus tool(0);
    tool.Draw(schablone, &dc);
    const CPoint f = ZuClient(CFloatVect(0, 0));
    EXPECT_EQ(bild.pixel(f.x, f.y), qRgb(255, 255, 255));
    EXPECT_EQ(schablone->log.markenGezeichnet, 0);
    g_ptAktuell = CFloatVect(0, 10);
    EXPECT_FALSE(tool.HitGuideLine(schablone));

    FakeAlphView* alphabet = Neu<FakeAlphView>();
    EXPECT_TRUE(tool.HitGuideLine(alphabet));
    EXPECT_EQ(tool.m_nHLinie, 0);
}

struct TextfeldFall {
    const char* name;
    CRect feld;  // design units
    int aktion;
    BOOL timer;
    BOOL scrollt;
    // The scroll position expected after one step from (0, 0).
    CPoint position;
};

TEST_F(ViewArtenTest, TemplateViewScrollsItsTextFieldIntoSight) {
    FakeSchabloneView* schablone = Neu<FakeSchabloneView>();
    // Field x -100 .. -60 is client -100 .. -20; the point itself is inside.
    const TextfeldFall faelle[] = {
        {"links, Takt", CRect(-100, 0, -60, 10), kAktionKeine, TRUE, TRUE, CPoint(-10, 0)},
        {"links, zum Feld", CRect(-100, 0, -60, 10), kAktionKeine, FALSE, TRUE, CPoint(-110, 0)},
        {"unten, zum Feld", CRect(0, -160, 10, -120), kAktionKeine, FALSE, TRUE,
         CPoint(0, 720 - 600 + 10)},
        {"breiter als die Ansicht", CRect(-100, 0, 400, 10), kAktionKeine, TRUE, FALSE,
         CPoint(0, 0)},
        {"Rahmenauswahl", CRect(-100, 0, -60, 10), kAktionRahmen, TRUE, FALSE, CPoint(0, 0)},
    };
    for (const TextfeldFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // All cases share one view, so each must start unscrolled.
        schablone->scrollPosition = CPoint(0, 0);
        schablone->textfeld = fall.feld;
        g_nAktion = fall.aktion;
        // A timer step moves 10 pixels towards the field. Without the timer the view jumps until
        // the field's edge is 10 pixels inside: the left edge at -100 gives -110, and the lower
        // edge at 720 in a height of 600 gives 130. The wide field covers -100 to 900, which is
        // 1000 pixels, and is left alone.
        EXPECT_EQ(BSModus::AutoScrollStep(schablone, CPoint(100, 100), fall.timer), fall.scrollt);
        EXPECT_EQ(schablone->scrollPosition, fall.position);
    }
}

}  // namespace
}  // namespace views_test
