// The editing display of polylines and shapes on small images: the rubber
// band of a line being input, the redrawn part, the point-marker option, the
// shapes' outlines, and the repaint of the texts on a line.

#include <QImage>

#include "../../FakeView.h"
#include "../../ModelUmgebung.h"
#include "HelplineBild.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "model/gummiband/GummibandFarbe.h"
#include "platform/gdi/DC.h"

namespace {

constexpr COLORREF kGummiband = RGB(0, 200, 0);
constexpr COLORREF kAktiv = RGB(255, 0, 0);  // "LinienfarbeAktiv" by default
constexpr COLORREF kPunkt = RGB(0, 0, 0);    // "PunktfarbeInaktiv" by default
constexpr COLORREF kWeiss = RGB(255, 255, 255);

class ZeichenView : public FakeView {
public:
    BOOL IsMausImFenster() const override { return maus; }
    BOOL IsZeichnenGedrueckt() const override { return gedrueckt; }
    BOOL maus = TRUE;
    BOOL gedrueckt = FALSE;
};

class HelplineEditieren : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        Helpline::ResetFarben();
        SetGummibandFarbe(kGummiband);
        image.fill(Qt::white);
        ASSERT_TRUE(dc.AttachImage(&image));
        editor.m_pView = &view;
    }
    void TearDown() override {
        SetGummibandFarbe(RGB(0, 0, 0));
        SetActiveVuqViewLookup(nullptr);
        Helpline::ResetFarben();
        ModelUmgebung::TearDown();
    }
    int Pixel(int x, int y, COLORREF colour) { return helpline_test::Pixel(dc, x, y, colour); }
    void Linie(CHelplineBaustein& line, std::initializer_list<CFloatVect> punkte) {
        CSFloatVectArray p;
        for (const CFloatVect& q : punkte) {
            p.Add(CSFloatVect(q, kArtGerade));
        }
        line.SetPolyline(p);
    }

    QImage image{100, 100, QImage::Format_RGB32};
    CDC dc;
    ZeichenView view;
    CHelplineEditorZustand editor;
};

// With the input at the line's end the rubber band runs to the mouse; inside
// the line it runs through the middle of the current segment. Only the
// part near the current point is reported as changed.
TEST_F(HelplineEditieren, LineBeingInputShowsTheRubberBandAndReportsThePartNearIt) {
    struct Fall {
        const char* name;
        int aktuell;
        CPoint gummiband;  // a pixel on the rubber band
    };
    for (const Fall& f : {Fall{"at the end", 2, CPoint(85, 20)}, Fall{"inside", 0, CPoint(30, 50)}}) {
        image.fill(Qt::white);
        CHelplineBaustein line;
        Linie(line, {CFloatVect(10, 50), CFloatVect(50, 50), CFloatVect(70, 50)});
        editor.m_pCurrent = &line;
        editor.m_nCurrentPoint = f.aktuell;
        editor.m_nInputMode = 1;
        CRect rect;
        line.DrawEditing(rect, &dc, editor, false, CFloatVect(90, 10));
        EXPECT_GT(Pixel(f.gummiband.x, f.gummiband.y, kGummiband), 0) << f.name;
        EXPECT_FALSE(rect.IsRectEmpty()) << f.name;
        EXPECT_EQ(Pixel(50, 50, kPunkt), 0) << f.name << ": no markers while input goes on";
    }
    // The mouse outside the window: no rubber-band point.
    image.fill(Qt::white);
    view.maus = FALSE;
    CHelplineBaustein line;
    Linie(line, {CFloatVect(10, 50), CFloatVect(50, 50), CFloatVect(70, 50)});
    editor.m_pCurrent = &line;
    editor.m_nCurrentPoint = 2;
    editor.m_nInputMode = 1;
    CRect rect;
    line.DrawEditing(rect, &dc, editor, false, CFloatVect(90, 10));
    EXPECT_EQ(Pixel(85, 20, kGummiband), 0);
}

TEST_F(HelplineEditieren, ALineNotBeingEditedIsDrawnWholeWithNoChangedPart) {
    CHelplineBaustein line;
    Linie(line, {CFloatVect(10, 50), CFloatVect(90, 50)});
    CHelplineBaustein other;
    editor.m_pCurrent = &other;
    CRect rect(1, 2, 3, 4);
    line.DrawEditing(rect, &dc, editor, false, CFloatVect());
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_GT(Pixel(50, 50, kAktiv), 0);
    EXPECT_EQ(Pixel(50, 50, kGummiband), 0);
}

TEST_F(HelplineEditieren, PointMarkersFollowTheOptionAndTheHeldButton) {
    struct Fall {
        const char* name;
        int eingabe;
        BYTE option;
        BOOL gedrueckt;
        bool marker;
    };
    for (const Fall& f : {Fall{"editing", 0, 0, FALSE, true}, Fall{"button held", 0, 0, TRUE, false},
                          Fall{"input", 1, 0, FALSE, false}, Fall{"input, option on", 1, 1, FALSE, true},
                          Fall{"held, option on", 0, 1, TRUE, true}}) {
        image.fill(Qt::white);
        CHelplineBaustein line;
        Linie(line, {CFloatVect(10, 80), CFloatVect(50, 80)});
        CHelplineBaustein other;
        editor.m_pCurrent = &other;
        editor.m_nInputMode = f.eingabe;
        editor.m_bDrawPoints = f.option;
        view.gedrueckt = f.gedrueckt;
        CRect rect;
        line.DrawEditing(rect, &dc, editor, false, CFloatVect());
        EXPECT_EQ(dc.GetPixel(10, 80) == kPunkt, f.marker) << f.name;
    }
}

// A shape keeps its frame in its points; what shows is its outline, in the
// active colour and without point markers.
TEST_F(HelplineEditieren, ShapesShowTheirOutlineNotTheirFrame) {
    CHelplineEllipseBS ellipse;
    ellipse.AddPoint(editor, CFloatVect(20, 30));
    ellipse.SizeTo(editor, CFloatVect(80, 70));
    ellipse.ResetTransform();
    ellipse.DrawHelpline(&dc, kAktiv, 0, nullptr);
    EXPECT_GT(Pixel(50, 30, kAktiv) + Pixel(50, 70, kAktiv), 0) << "the ellipse";
    EXPECT_GT(Pixel(20, 50, kAktiv), 0);
    for (const CPoint ecke : {CPoint(20, 30), CPoint(80, 30), CPoint(80, 70), CPoint(20, 70)}) {
        EXPECT_EQ(Pixel(ecke.x, ecke.y, kAktiv), 0) << ecke.x << "," << ecke.y << ": no frame";
    }
    image.fill(Qt::white);
    ellipse.SetLineColor(RGB(0, 0, 255));
    CRect rect(1, 2, 3, 4);
    ellipse.DrawEditing(rect, &dc, editor, false, CFloatVect());
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_GT(Pixel(20, 50, kAktiv), 0) << "the active colour over the own one";
    for (const CPoint ecke : {CPoint(20, 30), CPoint(80, 70)}) {
        EXPECT_EQ(dc.GetPixel(ecke.x, ecke.y), kWeiss) << "no point markers";
    }
}

// The editing rectangle and the repaint take in the texts laid along the line.
TEST_F(HelplineEditieren, AttachedTextsAreRepaintedThroughTheActiveView) {
    static FakeView* s_aktiv = nullptr;
    FakeView aktiv;
    s_aktiv = &aktiv;
    SetActiveVuqViewLookup([]() -> CEingabeView* { return s_aktiv; });
    CHelplineBaustein line;
    Linie(line, {CFloatVect(10, 50), CFloatVect(20, 50)});
    CRect rect;
    line.InvalidateAttachedTexts(rect);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_TRUE(aktiv.hints.empty()) << "nothing to repaint";

    CHelplineBaustein text;  // stands for a text block: any block has a rectangle
    Linie(text, {CFloatVect(60, 10), CFloatVect(90, 40)});
    line.Attach(&text);
    CRect erwartet;
    text.GetBoundRectWithRef(erwartet);
    line.InvalidateAttachedTexts(rect);
    EXPECT_EQ(rect, erwartet);
    EXPECT_EQ(aktiv.hints, std::vector<int>{kHintRegion});
    EXPECT_NE(aktiv.letztesHintObjekt, nullptr);

    CHelplineBaustein other;
    editor.m_pCurrent = &other;
    line.DrawEditing(rect, &dc, editor, false, CFloatVect());
    EXPECT_EQ(rect, erwartet);
    line.Detach(&text);
}

}  // namespace
