/*
 * Checks a view's band by drawing it into an 800 by 600 image and reading the pixels back, and by
 * comparing the rectangles it asks its view to invalidate. The fixture ties image, device context
 * and band together before each test; a test then builds the band from a free end and further
 * points, draws it, and asks about the drawn box or about single pixels. Invalidation tests clear
 * the view's rectangle log just before the step they measure, because building the band writes to
 * it too. Colour, cross size and line thickness are process-wide values, while the points belong
 * to one band.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <algorithm>
#include <random>
#include <string>

#include "WerkzeugUmgebung.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/gummiband/GummibandFarbe.h"

namespace views_test {
namespace {

constexpr QRgb kWeiss = qRgb(255, 255, 255);

// An element that records how the band draws it and reports a drawn area.
class ProbeElement : public CDataObject {
public:
    std::vector<DWORD> flags;
    std::vector<int> modi;
    // Draws nothing itself, so a coloured pixel comes from the band. Each call adds one entry to
    // both vectors, which lets a test count the draws. The reported area, 20 by 10, is in design
    // units.
    int DrawKonstruktion(CDC*, CEingabeKontext* context, int mode, CFloatVect) override {
        flags.push_back(context->m_dwFlags);
        modi.push_back(mode);
        context->m_bBoundsValid = 1;
        context->m_Bounds = CRect(0, 0, 20, 10);
        return 0;
    }
};

class GummibandTest : public WerkzeugUmgebung {
protected:
    // The base SetUp must run first, since it creates the view whose band is used here. The image
    // gets its size before it is attached, and the mapping is set before anything is drawn.
    void SetUp() override {
        WerkzeugUmgebung::SetUp();
        bild = QImage(800, 600, QImage::Format_RGB32);
        bild.fill(kWeiss);
        ASSERT_TRUE(dc.AttachImage(&bild));
        Abbilden(dc);
        band().SetView(view);
    }

    CGummiband& band() { return view->band; }
    // Draws the band on white and answers the box of what it drew.
    QRect Zeichne() {
        // Wipes the previous picture, so the box covers this one draw only and a test can draw
        // several times.
        bild.fill(kWeiss);
        band().Draw(&dc, 0);
        return Gezeichnet();
    }
    // Unites the one-pixel boxes of all pixels that are not white. With nothing drawn the box
    // stays null, so isEmpty() tells that the band left no trace; a single pixel gives width and
    // height 1.
    QRect Gezeichnet() const {
        QRect box;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) != kWeiss) {
                    box = box.united(QRect(x, y, 1, 1));
                }
            }
        }
        return box;
    }
    // Compares with the exact contrast colour the view starts with, so it does not fit a test that
    // changes view->kontrast. There is no bounds check here: the point must map into the image.
    bool Farbig(const CFloatVect& p) const {
        const CPoint c = ZuClient(p);
        return bild.pixel(c.x, c.y) == qRgb(200, 0, 0);
    }
    // The pixel or one of its neighbours (line midpoints fall between pixels).
    bool FarbigNahe(const CFloatVect& p) const {
        const CPoint c = ZuClient(p);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // valid() goes first, because a neighbour of an edge pixel can lie outside the
                // image.
                if (bild.valid(c.x + dx, c.y + dy) &&
                    bild.pixel(c.x + dx, c.y + dy) == qRgb(200, 0, 0)) {
                    return true;
                }
            }
        }
        return false;
    }
    // What the band must invalidate for a free end with its cross and
    // further points, computed from the view's mapping.
    static CRect Erwartet(const CFloatVect& frei, std::initializer_list<CFloatVect> punkte) {
        const CPoint f = ZuClient(frei);
        // Takes the default cross size, not the current one, so the result fits only while a test
        // leaves the cross size alone.
        const int arm = CGummiband::kKreuzGroesseVorgabe;
        CRect r(f.x - arm, f.y - arm, f.x + arm, f.y + arm);
        for (const CFloatVect& p : punkte) {
            const CPoint c = ZuClient(p);
            // One pixel wide and high, because UnionRect ignores empty rectangles: a box from c to
            // c would leave the point out.
            CRect eins(c.x, c.y, c.x + 1, c.y + 1);
            CRect summe;
            summe.UnionRect(&r, &eins);
            r = summe;
        }
        // The margin is added once, after all points are joined. With free end (0, 0) and point
        // (-40, 20), at two pixels per unit, the point lies 80 pixels left of the cross centre and
        // 40 above it; the box spans both and then grows by the margin on each side.
        r.InflateRect(CGummiband::kInvalidierRand, CGummiband::kInvalidierRand);
        return r;
    }

    // Declared before dc, so dc is destroyed first, while the image it draws into still exists.
    QImage bild;
    CDC dc;
};

TEST_F(GummibandTest, SetViewTakesTheViewsContrastColour) {
    EXPECT_EQ(GetGummibandFarbe(), RGB(200, 0, 0));
    view->kontrast = RGB(0, 0, 255);
    CGummiband anderes;
    // The colour belongs to no single band: setting the view on a second band changes what
    // GetGummibandFarbe answers for both.
    anderes.SetView(view);
    EXPECT_EQ(GetGummibandFarbe(), RGB(0, 0, 255));
}

TEST_F(GummibandTest, AFifthPointChangesAndInvalidatesNothing) {
    band().RestartAt(CFloatVect(0, 0));
    for (int i = 1; i <= 4; ++i) {
        // Fills points 1 to 4 at x = 10, 20, 30 and 40; index 0 is the free end. Four is the
        // limit, so the next point must be refused whichever call brings it.
        ASSERT_TRUE(band().AddPoint(CFloatVect(float(10 * i), 0), FALSE));
    }
    view->log.rechtecke.clear();
    EXPECT_FALSE(band().AddPoint(CFloatVect(99, 99), TRUE));
    EXPECT_FALSE(band().AppendPoint(CFloatVect(99, 99)));
    EXPECT_FALSE(band().InsertPoint(CFloatVect(99, 99), TRUE));
    EXPECT_TRUE(view->log.rechtecke.empty());
    EXPECT_EQ(band().GetAnzahl(), 4);
    EXPECT_EQ(band().GetPfeil(), 4);
    EXPECT_EQ(band().GetMarkiert(), 0);
    EXPECT_EQ(band().GetVerbinden(), 0);
    CFloatVect p;
    band().GetPoint(&p, 4);
    EXPECT_EQ(p, CFloatVect(40, 0));
}

TEST_F(GummibandTest, InsertPointWithThreePointsAndMarkTwo) {
    band().RestartAt(CFloatVect(0, 0));
    band().AddPoint(CFloatVect(1, 0), FALSE);
    // TRUE marks the new point, here point 2.
    band().AddPoint(CFloatVect(2, 0), TRUE);
    band().AddPoint(CFloatVect(3, 0), FALSE);
    ASSERT_EQ(band().GetMarkiert(), 2);
    // The new point becomes number 1 and the others move up by one. Mark and arrow are kept as
    // numbers, so they have to move along: the mark goes from 2 to 3 and stays on (2, 0), and the
    // arrow ends at 4, which is (3, 0).
    EXPECT_TRUE(band().InsertPoint(CFloatVect(9, 9), FALSE));
    EXPECT_EQ(band().GetAnzahl(), 4);
    EXPECT_EQ(band().GetMarkiert(), 3);
    EXPECT_EQ(band().GetPfeil(), 4);
    const CFloatVect erwartet[] = {CFloatVect(9, 9), CFloatVect(1, 0), CFloatVect(2, 0),
                                   CFloatVect(3, 0)};
    for (int i = 1; i <= 4; ++i) {
        CFloatVect p;
        band().GetPoint(&p, i);
        EXPECT_EQ(p, erwartet[i - 1]) << i;
    }
}

TEST_F(GummibandTest, ArrowheadTowardsAPointFourPixelsAwayIsFourLongAndSixWide) {
    // Two design units are four pixels; only the arrowhead is drawn.
    view->linien = FALSE;
    band().RestartAt(CFloatVect(0, 2));
    band().AddPoint(CFloatVect(0, 0), FALSE);
    // The cross would widen the box, so it is hidden and the box measures the head alone.
    band().HideCross();
    const QRect kopf = Zeichne();
    ASSERT_FALSE(kopf.isEmpty());
    const CPoint spitze = ZuClient(CFloatVect(0, 0));
    EXPECT_TRUE(kopf.contains(spitze.x, spitze.y));
    // Vertical arrow: its length is the box's height, its width the box's
    // width (a filled polygon covers its end pixels).
    EXPECT_GE(kopf.height(), 4);
    EXPECT_LE(kopf.height(), 5);
    // The head is 6 pixels wide even when it is only 4 long. The upper limits allow one pixel more
    // for the filled outline.
    EXPECT_GE(kopf.width(), 6);
    EXPECT_LE(kopf.width(), 7);
}

TEST_F(GummibandTest, ArrowheadIsAtMostTenPixelsLong) {
    view->linien = FALSE;
    // The point is 100 units, or 200 pixels, from the free end, so the limit of 10 sets the length
    // and not the distance. The arrow is horizontal, so here the box's width is the head's length.
    band().RestartAt(CFloatVect(100, 0));
    band().AddPoint(CFloatVect(0, 0), FALSE);
    band().HideCross();
    const QRect kopf = Zeichne();
    EXPECT_GE(kopf.width(), 10);
    EXPECT_LE(kopf.width(), 11);
    EXPECT_LE(kopf.height(), 7);
}

TEST_F(GummibandTest, ArrowheadOnTheFreeEndIsNotDrawn) {
    view->linien = FALSE;
    band().RestartAt(CFloatVect(5, 5));
    // Point and free end coincide, so the arrow has no length and no direction to point in.
    band().AddPoint(CFloatVect(5, 5), FALSE);
    band().HideCross();
    EXPECT_TRUE(Zeichne().isEmpty());
}

TEST_F(GummibandTest, CrossArmsReachTheCrossSizeAroundTheFreeEnd) {
    view->linien = FALSE;
    band().RestartAt(CFloatVect(10, 10));
    const QRect kreuz = Zeichne();
    const CPoint f = ZuClient(CFloatVect(10, 10));
    const int arm = CGummiband::GetKreuzGroesse();
    EXPECT_TRUE(kreuz.contains(f.x - arm, f.y));
    EXPECT_TRUE(kreuz.contains(f.x + arm, f.y));
    // Two arms and the centre make 2 * arm + 1 pixels; the limit leaves one more on each side.
    EXPECT_LE(kreuz.width(), 2 * arm + 3);
    EXPECT_LE(kreuz.height(), 2 * arm + 3);
    EXPECT_TRUE(Farbig(CFloatVect(10, 10)));
    EXPECT_FALSE(Farbig(CFloatVect(12.5f, 12.5f))) << "a cross, not a square";
    // A band restarted at the cursor shows neither cross nor arrow.
    view->cursor = CFloatVect(30, 30);
    band().RestartAtCursor();
    EXPECT_EQ(band().GetStartpunkt(), CFloatVect(30, 30));
    EXPECT_TRUE(Zeichne().isEmpty());
}

TEST_F(GummibandTest, LinesGoToTheFreeEndAndMarkedPointsToTheMidpoint) {
    // A small cross keeps its arms away from the sampled points, so only lines can colour them.
    CGummiband::SetKreuzGroesse(2);
    band().RestartAt(CFloatVect(0, 0));
    band().AddPoint(CFloatVect(-100, 0), FALSE);
    band().AddPoint(CFloatVect(0, -100), TRUE);
    Zeichne();
    // Point 1 to the free end; point 2 (marked) to the midpoint (-50, 0).
    EXPECT_TRUE(Farbig(CFloatVect(-25, 0)));
    EXPECT_TRUE(Farbig(CFloatVect(-25, -50)));
    EXPECT_FALSE(Farbig(CFloatVect(0, -50)));

    // Joined points: point 1 to point 2 as well.
    band().RestartAt(CFloatVect(0, 0));
    band().AddPoint(CFloatVect(-100, 0), FALSE);
    // AppendPoint joins the new point to the one before it, and both keep their line to the free
    // end. The samples below are the midpoints of the three sides of that triangle.
    band().AppendPoint(CFloatVect(0, -100));
    Zeichne();
    EXPECT_TRUE(Farbig(CFloatVect(-50, -50)));
    EXPECT_TRUE(Farbig(CFloatVect(0, -50)));
    EXPECT_TRUE(Farbig(CFloatVect(-50, 0)));

    // The template view draws no lines.
    view->linien = FALSE;
    Zeichne();
    EXPECT_FALSE(Farbig(CFloatVect(-50, -50)));
}

TEST_F(GummibandTest, EveryChangeInvalidatesTheOldAndTheNewRectangle) {
    band().RestartAt(CFloatVect(0, 0));
    band().AddPoint(CFloatVect(-40, 20), FALSE);
    Zeichne();
    view->log.rechtecke.clear();
    band().SetFreeEnd(CFloatVect(30, -10), &dc, TRUE);
    band().SetFreeEnd(CFloatVect(0, 0), &dc, TRUE);
    view->log.rechtecke.clear();
    band().SetFreeEnd(CFloatVect(30, -10), &dc, TRUE);
    // Comparing the whole vector checks number and order too: exactly two rectangles, the old
    // place first and then the new one. Without the old one, the former lines would stay on the
    // screen.
    EXPECT_EQ(view->log.rechtecke,
              (std::vector<CRect>{Erwartet(CFloatVect(0, 0), {CFloatVect(-40, 20)}),
                                  Erwartet(CFloatVect(30, -10), {CFloatVect(-40, 20)})}));
    view->log.rechtecke.clear();
    // With FALSE the free end still moves but nothing is logged. The old rectangle expected from
    // MoveBy below therefore has its cross at (31, -10).
    band().SetFreeEnd(CFloatVect(31, -10), &dc, FALSE);
    EXPECT_TRUE(view->log.rechtecke.empty());

    band().MoveBy(CFloatVect(1, 1));
    EXPECT_EQ(view->log.rechtecke,
              (std::vector<CRect>{Erwartet(CFloatVect(31, -10), {CFloatVect(-40, 20)}),
                                  Erwartet(CFloatVect(32, -9), {CFloatVect(-39, 21)})}));
    view->log.rechtecke.clear();
    // The free end stays where it is, so the two rectangles differ only by the new point (50, 50).
    band().AddPoint(CFloatVect(50, 50), FALSE);
    EXPECT_EQ(view->log.rechtecke,
              (std::vector<CRect>{
                  Erwartet(CFloatVect(32, -9), {CFloatVect(-39, 21)}),
                  Erwartet(CFloatVect(32, -9), {CFloatVect(-39, 21), CFloatVect(50, 50)})}));
}

TEST_F(GummibandTest, DrawingStaysInsideTheInvalidatedRectangle) {
    // The fixed seed repeats the same 60 cases on each run of a build. Points can fall outside the
    // image; only pixels inside it are compared.
    std::mt19937 zufall(88);
    std::uniform_real_distribution<float> ort(-150, 150);
    for (int fall = 0; fall < 60; ++fall) {
        SCOPED_TRACE(fall);
        band().RestartAt(CFloatVect(ort(zufall), ort(zufall)));
        // Gives 0 to 4 points, so no call below runs into the limit of four.
        const int anzahl = int(zufall() % 5);
        for (int i = 0; i < anzahl; ++i) {
            switch (zufall() % 3) {
                case 0:
                    band().AddPoint(CFloatVect(ort(zufall), ort(zufall)), zufall() % 2);
                    break;
                case 1:
                    band().AppendPoint(CFloatVect(ort(zufall), ort(zufall)));
                    break;
                default:
                    band().InsertPoint(CFloatVect(ort(zufall), ort(zufall)), zufall() % 2);
                    break;
            }
        }
        if (zufall() % 4 == 0) {
            band().HideCross();
        }
        const QRect gezeichnet = Zeichne();
        CRect grenze;
        band().GetBoundRect(&grenze);
        grenze.InflateRect(CGummiband::kInvalidierRand, CGummiband::kInvalidierRand);
        // Built from width and height, because QRect counts its right and bottom pixels as inside
        // and CRect does not.
        const QRect erlaubt(grenze.left, grenze.top, grenze.Width(), grenze.Height());
        // An empty picture needs its own test, since QRect::contains answers false for a null
        // rectangle. It arises, for example, with no points and a hidden cross.
        EXPECT_TRUE(gezeichnet.isEmpty() || erlaubt.contains(gezeichnet))
            << "drawn " << gezeichnet.x() << "," << gezeichnet.y() << " " << gezeichnet.width()
            << "x" << gezeichnet.height();
    }
}

TEST_F(GummibandTest, BeforeItsFirstDrawTheBandInvalidatesWhereTheViewWillDrawIt) {
    band().RestartAt(CFloatVect(0, 0));
    view->log.rechtecke.clear();
    // Nothing has been drawn yet, so the band cannot know the mapping from an earlier Draw and
    // must get it from the view.
    band().AddPoint(CFloatVect(-40, 20), FALSE);
    ASSERT_EQ(view->log.rechtecke.size(), 2u);
    EXPECT_EQ(view->log.rechtecke[1], Erwartet(CFloatVect(0, 0), {CFloatVect(-40, 20)}));
}

TEST_F(GummibandTest, ResetKeepsTheViewAndTakeFreeEndCopiesTheOtherBand) {
    band().RestartAt(CFloatVect(3, 4));
    band().AddPoint(CFloatVect(5, 5), TRUE);
    band().Reset();
    EXPECT_EQ(band().GetAnzahl(), 0);
    EXPECT_EQ(band().GetMarkiert(), 0);
    EXPECT_EQ(band().GetView(), view);
    CGummiband anderes;
    anderes.RestartAt(CFloatVect(7, 8));
    // The other band has no view. Its free end and its start point are both taken over.
    band().TakeFreeEndFrom(anderes);
    CFloatVect frei;
    band().GetPoint(&frei, 0);
    EXPECT_EQ(frei, CFloatVect(7, 8));
    EXPECT_EQ(band().GetStartpunkt(), CFloatVect(7, 8));
}

TEST_F(GummibandTest, AttachedElementIsDrawnWithTheViewsFlagsAndMovesTheFreeEnd) {
    CEingabeKontext kontext;
    ProbeElement element;
    kontext.m_pObject = &element;
    // With every view flag set, the flags the element receives show which ones the band lets
    // through. Bit 0x400000 follows the thick-line setting, which the next test switches.
    view->anzeigeFlags = 0xFFFFFFFF;
    band().RestartAt(CFloatVect(5, 5));
    band().AddPoint(CFloatVect(50, 50), FALSE);
    band().AttachElement(&kontext, FALSE);
    EXPECT_EQ(band().GetEingabe(), &kontext);
    EXPECT_EQ(band().GetPfeil(), 0);
    EXPECT_FALSE(band().IsLinienMitElement());
    CFloatVect frei;
    band().GetPoint(&frei, 0);
    CFloatVect punkt;
    kontext.GetPunkt(punkt);
    EXPECT_EQ(frei, punkt);
    view->log.rechtecke.clear();
    band().AttachElement(&kontext, FALSE);
    EXPECT_TRUE(view->log.rechtecke.empty()) << "the same element at the same point";

    Zeichne();
    ASSERT_EQ(element.flags.size(), 1u);
    EXPECT_EQ(element.flags[0], DWORD(0x060FF900 | 0x400000));
    // Of the three bits tested, 0x0001 and 0x0004 must be set and 0x2000 must be clear.
    EXPECT_EQ(element.modi[0] & 0x2005, 0x0005) << "lines not kept";
    EXPECT_FALSE(Farbig(CFloatVect(25, 25))) << "no lines while the element shows alone";
    // The element's drawn area counts for the invalidation.
    CRect grenze;
    // Must come after the draw, because the element reports its area only there. (19, 1) lies just
    // inside the 20 by 10 area; PtInRect leaves out the right and bottom edges.
    band().GetBoundRect(&grenze);
    EXPECT_TRUE(grenze.PtInRect(ZuClient(CFloatVect(19, 1))));

    // Alt hides the cross of a newly attached element.
    view->alt = TRUE;
    CEingabeKontext zweiter;
    zweiter.m_pObject = &element;
    // The same element in another context counts as newly attached, so Alt takes effect.
    band().AttachElement(&zweiter, FALSE);
    EXPECT_TRUE(band().IsKreuzAus());
}

TEST_F(GummibandTest, AutomatikDickZeroThenToggledDrawsThickLines) {
    WriteProfileInt("Einstellungen", "AutomatikDick", 0);
    CEingabeKontext kontext;
    ProbeElement element;
    kontext.m_pObject = &element;
    band().AttachElement(&kontext, FALSE);
    EXPECT_FALSE(CGummiband::GetAutomatikDick());
    Zeichne();
    CGummiband::SetAutomatikDick(!CGummiband::GetAutomatikDick());
    // 0 would come back if SetAutomatikDick had not stored the new value, and the default 7 if the
    // entry were missing; 1 shows that it reached the profile.
    EXPECT_EQ(GetProfileInt("Einstellungen", "AutomatikDick", 7), 1u);
    Zeichne();
    ASSERT_EQ(element.flags.size(), 2u);
    EXPECT_EQ(element.flags[0] & 0x400000, 0u);
    EXPECT_EQ(element.flags[1] & 0x400000, DWORD(0x400000));
}

// The picture of a four-point band as the view shows it, kept in the test
// output for a person to look at.
TEST_F(GummibandTest, FourPointBandPicture) {
    band().RestartAt(CFloatVect(0, 0));
    band().AddPoint(CFloatVect(-40, 60), FALSE);
    band().AddPoint(CFloatVect(-20, 140), FALSE);
    band().AddPoint(CFloatVect(80, 120), FALSE);
    band().AddPoint(CFloatVect(120, 20), FALSE);
    Zeichne();
    // QImage::save does not create folders, so the path must exist first.
    QDir().mkpath(QUILLET_TEST_OUTPUT_DIR);
    bild.save(QString(QUILLET_TEST_OUTPUT_DIR) + "/gummiband_vier_punkte.png");
    // Each sample is half way from the free end (0, 0) to one of the points, for example (-40, 60)
    // / 2 = (-20, 30).
    for (const CFloatVect& p :
         {CFloatVect(-20, 30), CFloatVect(-10, 70), CFloatVect(40, 60), CFloatVect(60, 10)}) {
        EXPECT_TRUE(FarbigNahe(p)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(Farbig(CFloatVect(0, 0)));
    // The arrowhead at the newest point fills its inside.
    EXPECT_TRUE(Farbig(CFloatVect(117.5f, 19.5f)));
}

}  // namespace
}  // namespace views_test
