// The metafile reader on pictures written by the tests' metafile writer:
// lines, polygons, Béziers and path figures; ellipses, round rectangles,
// arcs, chords and pies; mapping, saved states, pens, text and clipping;
// Windows metafiles measured first; damaged headers refused.

#include <cmath>
#include <memory>

#include "../support/MetaFileWriter.h"
#include "VektorTestSupport.h"
#include "vektor/GroesseDlg.h"
#include "vektor/MetaImport.h"
#include "views/hilfslinie/VektorLeser.h"

namespace {

using metafile_test::EmfWriter;
using metafile_test::WmfWriter;

// The size dialog answered with a fixed size, or with the size offered.
class MetaMitGroesse : public CMetaImport {
public:
    // A side left at 0 takes the size offered for it, and ok = false plays a cancelled dialog.
    explicit MetaMitGroesse(double breite = 0, double hoehe = 0, bool ok = true)
        : CMetaImport(&s_View), m_dBreite(breite), m_dHoehe(hoehe), m_bOk(ok) {}
    int m_nFragen = 0;
    double m_dGefragtB = 0, m_dGefragtH = 0;

protected:
    // Notes the offer before answering, so a test can check what the reader measured. The two
    // sides are replaced separately: entering only a width leaves the height as offered and does
    // not scale it along.
    bool FrageGroesse(double b, double h, double& mmB, double& mmH) override {
        ++m_nFragen;
        m_dGefragtB = b;
        m_dGefragtH = h;
        mmB = m_dBreite > 0 ? m_dBreite : b;
        mmH = m_dHoehe > 0 ? m_dHoehe : h;
        return m_bOk;
    }

private:
    // Static because its address goes to the base class constructor, which runs before this
    // object's own members exist.
    static inline CWnd s_View;
    double m_dBreite, m_dHoehe;
    bool m_bOk;
};

// A test records a picture with a writer, turns it into a file with Emf or Bytes and reads it back
// with Lies. Lies returns the points and keeps the group in m_Ergebnis, for tests that also look
// at colours or at the leaves.
class MetaImportTest : public VektorTest {
protected:
    std::string Emf(EmfWriter& w) { return Bytes(w.Finish(), ".emf"); }
    // Copies by iterator range, so zero bytes inside the metafile do not end the string. The
    // extension matters, since the reader goes by it.
    std::string Bytes(const std::vector<uint8_t>& b, const char* endung) {
        return Datei(std::string(b.begin(), b.end()), endung);
    }
    // A picture in 0.1 mm logical units: one logical unit is one design unit.
    static EmfWriter Metrisch() {
        // In this mapping mode y grows upward, so tests compare lengths, extents and equal points
        // instead of the sign of y.
        EmfWriter w;
        w.SetMapMode(MM_LOMETRIC);
        return w;
    }
    // Replaces the group of an earlier call. A refused import leaves it null, and the refusal
    // tests then expect an empty list of lines.
    std::vector<std::vector<Pt>> Lies(const std::string& pfad, MetaMitGroesse& import) {
        import.Import(pfad.c_str());
        m_Ergebnis.reset(import.GetResult());
        return Linien(m_Ergebnis.get());
    }
    // Accepts the offered size, so the picture keeps its scale and lengths can be compared with
    // the logical units drawn.
    std::vector<std::vector<Pt>> Lies(const std::string& pfad) {
        MetaMitGroesse import;
        return Lies(pfad, import);
    }
    std::unique_ptr<CGruppe> m_Ergebnis;
};

// Width and height of a bounding box, and its centre.
struct Ausmass {
    double w, h, cx, cy;
};

// The limits start inverted, so the first point sets all four of them. Needs at least one point:
// an empty list would give a width of -2e9.
Ausmass Masse(const std::vector<Pt>& p) {
    double l = 1e9, r = -1e9, t = 1e9, b = -1e9;
    for (const Pt& q : p) {
        l = std::min(l, q.x);
        r = std::max(r, q.x);
        t = std::min(t, q.y);
        b = std::max(b, q.y);
    }
    return {r - l, b - t, (l + r) / 2, (t + b) / 2};
}

// ---- lines, polygons and paths -----------------------------------------------

struct PfadFall {
    const char* name;
    bool pfad;
    // Horizontal gap in logical units between the end of the first polyline and the start of the
    // second.
    int abstand;
    size_t linien;
};

TEST_F(MetaImportTest, PolylinesJoinInsideAPathOnly) {
    // Inside a path a gap of 1 is bridged and one of 2 is not. Outside a path even lines that
    // touch stay separate.
    const PfadFall faelle[] = {{"path, 1 apart", true, 1, 1},
                               {"path, 2 apart", true, 2, 2},
                               {"no path, touching", false, 0, 2}};
    for (const PfadFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EmfWriter w = Metrisch();
        if (f.pfad) {
            w.Record(EMR_BEGINPATH, {});
        }
        w.Poly(EMR_POLYLINE, {{0, 0}, {100, 0}});
        w.Poly(EMR_POLYLINE, {{100 + f.abstand, 0}, {100, 50}});
        if (f.pfad) {
            w.Record(EMR_ENDPATH, {});
        }
        EXPECT_EQ(Lies(Emf(w)).size(), f.linien);
    }
}

TEST_F(MetaImportTest, PolyPolylineRunsOfTouchingFigures) {
    EmfWriter w = Metrisch();
    // The second figure starts at (10, 0), where the first ends, so the two become one line of
    // three points with the shared point stored once. The third starts elsewhere and stays on its
    // own. Unlike separate polyline records, the figures of one record join without a path around
    // them.
    w.PolyPoly(EMR_POLYPOLYLINE, {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {50, 50}, {60, 60}},
               {2, 2, 2});
    const auto linien = Lies(Emf(w));
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].size(), 3u);
    EXPECT_EQ(linien[1].size(), 2u);
}

TEST_F(MetaImportTest, PolygonAndRectangleAreClosed) {
    EmfWriter w = Metrisch();
    // The points are stored as 16-bit values here and the rectangle as a box record, so two
    // further ways of reading are covered. Three corners become four points and four become five.
    w.Poly16(EMR_POLYGON16, {{0, 0}, {100, 0}, {50, 80}});
    w.Box(EMR_RECTANGLE, {0, 0, 100, 40});
    const auto linien = Lies(Emf(w));
    ASSERT_EQ(linien.size(), 2u);
    ASSERT_EQ(linien[0].size(), 4u);
    EXPECT_DOUBLE_EQ(linien[0][3].x, linien[0][0].x);
    EXPECT_DOUBLE_EQ(linien[0][3].y, linien[0][0].y);
    ASSERT_EQ(linien[1].size(), 5u);
    const Ausmass m = Masse(linien[1]);
    EXPECT_NEAR(m.w, 100, 1e-3);
    EXPECT_NEAR(m.h, 40, 1e-3);
    EXPECT_DOUBLE_EQ(linien[1][4].x, linien[1][0].x);
    EXPECT_DOUBLE_EQ(linien[1][4].y, linien[1][0].y);
}

// Closing appends a copy of the first point: a reference into the list
// would be left dangling when the list grows.
TEST_F(MetaImportTest, PolygonClosedWhileItsListGrows) {
    EmfWriter w = Metrisch();
    std::vector<int> anzahlen;
    std::vector<POINT> alle;
    // Every count from 3 to 40 is tried, so the append meets a full list at some count, whatever
    // steps the list grows by.
    for (int n = 3; n <= 40; ++n) {
        std::vector<POINT> punkte;
        for (int i = 0; i < n; ++i) {
            // Each polygon is a zigzag 10 units high, moved up by 100 per count, so no two of them
            // touch.
            punkte.push_back({i * 10, (i % 2) * 10 + n * 100});
        }
        w.Poly(EMR_POLYGON, punkte);
        alle.insert(alle.end(), punkte.begin(), punkte.end());
        anzahlen.push_back(n);
    }
    w.PolyPoly(EMR_POLYPOLYGON, alle, anzahlen);
    const auto linien = Lies(Emf(w));
    // 38 polygons as records of their own and the same 38 once more as figures of one record: 76
    // outlines.
    ASSERT_EQ(linien.size(), 2 * anzahlen.size());
    for (const auto& l : linien) {
        EXPECT_DOUBLE_EQ(l.back().x, l.front().x);
        EXPECT_DOUBLE_EQ(l.back().y, l.front().y);
    }
}

TEST_F(MetaImportTest, OneBezierSegmentGivesFiveCurvePoints) {
    EmfWriter w = Metrisch();
    w.Poly(EMR_POLYBEZIER, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    const auto linien = Lies(Emf(w));
    ASSERT_EQ(linien.size(), 1u);
    ASSERT_EQ(linien[0].size(), 5u);
    // The ends carry 8 in addition to the 2 of the inner points. The mask leaves out higher bits,
    // which this test does not settle.
    const WORD kinds[] = {10, 2, 2, 2, 10};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(linien[0][size_t(i)].kind & 0x0F, kinds[i]) << i;
    }
    EXPECT_NEAR(linien[0][4].x - linien[0][0].x, 100, 1e-3);
}

TEST_F(MetaImportTest, MoveToThenLineTo) {
    EmfWriter w = Metrisch();
    w.MoveTo(10, 10);
    w.LineTo(110, 10);
    w.LineTo(110, 60);
    const auto linien = Lies(Emf(w));
    // Each LineTo makes a line of its own instead of extending the one before, and the MoveTo
    // alone makes none.
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_NEAR(linien[0][1].x - linien[0][0].x, 100, 1e-3);
    // The second line starts where the first ended.
    EXPECT_DOUBLE_EQ(linien[1][0].x, linien[0][1].x);
    EXPECT_DOUBLE_EQ(linien[1][0].y, linien[0][1].y);
}

// ---- ellipses, arcs and round rectangles ---------------------------------------

TEST_F(MetaImportTest, EllipseIsASqueezedCircle) {
    EmfWriter w = Metrisch();
    w.Box(EMR_ELLIPSE, {0, 0, 200, 100});
    const auto linien = Lies(Emf(w));
    ASSERT_EQ(linien.size(), 1u);
    // The outline's curve points lie on the ellipse; the polygon through
    // them reaches the box within the chord of one step.
    const Ausmass m = Masse(linien[0]);
    EXPECT_NEAR(m.w, 200, 200 * 0.02);
    EXPECT_NEAR(m.h, 100, 100 * 0.02);
    EXPECT_NEAR(m.w / m.h, 2, 0.02);
    for (const Pt& p : linien[0]) {
        // Divided by the half axes 100 and 50, a point on the ellipse satisfies u² + v² = 1. The
        // centre comes from the measured box and not from the file, because the import moves the
        // picture.
        const double u = (p.x - m.cx) / 100, v = (p.y - m.cy) / 50;
        EXPECT_NEAR(u * u + v * v, 1, 0.03);
    }
}

TEST_F(MetaImportTest, RoundRectangles) {
    EmfWriter klein = Metrisch();
    // The corner is only 5 wide, and that is enough to drop the rounding although it is 40 high:
    // five points, a closed plain rectangle.
    klein.RoundRect({0, 0, 200, 100}, 5, 40);
    auto linien = Lies(Emf(klein));
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(linien[0].size(), 5u);

    EmfWriter gross = Metrisch();
    gross.RoundRect({0, 0, 200, 100}, 40, 40);
    linien = Lies(Emf(gross));
    ASSERT_EQ(linien.size(), 1u);
    // With corners of 40 by 40 the arcs add points of their own, so there are more than the eight
    // where straight sides and corners meet.
    EXPECT_GT(linien[0].size(), 8u);
    EXPECT_NEAR(linien[0].back().x, linien[0].front().x, 1e-3);
    EXPECT_NEAR(linien[0].back().y, linien[0].front().y, 1e-3);
    const Ausmass m = Masse(linien[0]);
    EXPECT_NEAR(m.w, 200, 0.5);
    EXPECT_NEAR(m.h, 100, 0.5);
}

TEST_F(MetaImportTest, ArcsChordsAndPies) {
    EmfWriter w = Metrisch();
    // A box of equal sides, which has to come out as a true circle arc; the next one, 150 by 100,
    // must not count as a circle.
    w.ArcKind(EMR_ARC, {0, 0, 100, 100}, {100, 50}, {50, 0});
    w.ArcKind(EMR_ARC, {0, 0, 150, 100}, {150, 50}, {75, 0});
    w.ArcKind(EMR_PIE, {0, 0, 100, 100}, {100, 50}, {50, 0});
    w.ArcKind(EMR_CHORD, {0, 0, 100, 100}, {100, 50}, {50, 0});
    MetaMitGroesse import;
    import.Import(Emf(w).c_str());
    m_Ergebnis.reset(import.GetResult());
    ASSERT_NE(m_Ergebnis, nullptr);
    CObList blaetter;
    m_Ergebnis->CollectLeaves(blaetter);
    ASSERT_EQ(blaetter.GetCount(), 4);
    POSITION pos = blaetter.GetHeadPosition();
    // The leaves come in the order of the records, and this test depends on it: arc, wide arc,
    // pie, chord.
    auto* rund = static_cast<CHelplineBaustein*>(blaetter.GetNext(pos));
    auto* breit = static_cast<CHelplineBaustein*>(blaetter.GetNext(pos));
    EXPECT_TRUE(rund->IsValidCircle());
    EXPECT_FALSE(breit->IsValidCircle());
    const auto linien = Linien(m_Ergebnis.get());
    const auto& pie = linien[2];
    const auto& chord = linien[3];
    ASSERT_GE(pie.size(), 4u);
    EXPECT_DOUBLE_EQ(pie.back().x, pie.front().x);
    // A pie ends with the arc's last point, the centre and a copy of the first point, so the arc's
    // end is third from last. Its 9 is 1 plus 8: a straight piece follows, and it is a corner.
    EXPECT_EQ(pie[pie.size() - 3].kind & 0x0F, 9);
    const Ausmass kreis = Masse(linien[3]);
    // The chord was drawn with the same box and end points, so the middle of its outline serves as
    // a rough centre. The wide tolerance is needed because the arc covers only part of the circle.
    EXPECT_NEAR(pie[pie.size() - 2].x, kreis.cx, 50);  // the centre between
    ASSERT_GE(chord.size(), 3u);
    EXPECT_DOUBLE_EQ(chord.back().x, chord.front().x);
    // A chord closes directly, without a centre, so the arc's end is second from last.
    EXPECT_EQ(chord[chord.size() - 2].kind & 0x0F, 9);
}

TEST_F(MetaImportTest, ArcWithoutHeightMakesNoLine) {
    EmfWriter w = Metrisch();
    for (DWORD art : {EMR_ARC, EMR_CHORD, EMR_PIE}) {
        // Top and bottom are both 50. A radius of zero must not lead to a line of useless points,
        // and the polyline drawn afterwards still has to arrive.
        w.ArcKind(art, {0, 50, 100, 50}, {100, 50}, {0, 50});
    }
    w.Poly(EMR_POLYLINE, {{0, 0}, {10, 10}});
    EXPECT_EQ(Lies(Emf(w)).size(), 1u);
}

// ---- mapping, objects, text and clipping ---------------------------------------

TEST_F(MetaImportTest, RestoredStateBringsBackTheWindow) {
    EmfWriter w = Metrisch();
    w.SetMapMode(8);
    w.SetWindowExt(100, 100);
    w.SetViewportExt(100, 100);
    w.Poly(EMR_POLYLINE, {{0, 0}, {100, 0}});
    w.SaveDC();
    // Half the window extent over the same viewport doubles the scale. If the restore did not
    // bring back 100, the second line would end at twice the x of the first.
    w.SetWindowExt(50, 50);
    w.RestoreDC(-1);
    w.Poly(EMR_POLYLINE, {{0, 0}, {100, 0}});
    const auto linien = Lies(Emf(w));
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_DOUBLE_EQ(linien[1][1].x, linien[0][1].x);
}

TEST_F(MetaImportTest, EmptyWindowExtentKeepsTheTransform) {
    EmfWriter w = Metrisch();
    w.Poly(EMR_POLYLINE, {{0, 0}, {100, 0}});
    // An extent of 0, and below it a scaling by 0/1, would each put a zero into the divisor of the
    // mapping. Both have to be ignored, so the second line equals the first.
    w.SetWindowExt(0, 0);
    w.Record(EMR_SCALEWINDOWEXTEX, {0, 1, 0, 1});
    w.Poly(EMR_POLYLINE, {{0, 0}, {100, 0}});
    const auto linien = Lies(Emf(w));
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_DOUBLE_EQ(linien[1][1].x, linien[0][1].x);
    EXPECT_TRUE(std::isfinite(linien[1][1].y));
}

TEST_F(MetaImportTest, NullPenMakesLinesColourlessStockKeepsColour) {
    EmfWriter w = Metrisch();
    w.CreatePen(1, 0, 1, RGB(255, 0, 0));
    w.CreatePen(2, 5, 1, RGB(0, 255, 0));
    w.SelectObject(1);
    w.Poly(EMR_POLYLINE, {{0, 0}, {10, 0}});
    // Selecting a stock object does not replace the pen's colour: the second line stays red like
    // the first.
    w.SelectStockObject(7);
    w.Poly(EMR_POLYLINE, {{0, 10}, {10, 10}});
    w.SelectObject(2);
    w.Poly(EMR_POLYLINE, {{0, 20}, {10, 20}});
    MetaMitGroesse import;
    import.Import(Emf(w).c_str());
    m_Ergebnis.reset(import.GetResult());
    ASSERT_NE(m_Ergebnis, nullptr);
    CObList blaetter;
    m_Ergebnis->CollectLeaves(blaetter);
    std::vector<COLORREF> farben;
    for (POSITION pos = blaetter.GetHeadPosition(); pos != nullptr;) {
        farben.push_back(static_cast<CHelplineBaustein*>(blaetter.GetNext(pos))->GetLineColor());
    }
    // The last pen was created with green, but as a null pen it draws nothing, so its line has no
    // colour at all instead of green.
    EXPECT_EQ(farben, (std::vector<COLORREF>{RGB(255, 0, 0), RGB(255, 0, 0), COLORREF(-1)}));
}

TEST_F(MetaImportTest, TextAndClippingAreReportedOnceEach) {
    EmfWriter w = Metrisch();
    // Both records come twice while the script below holds one answer for each message, text
    // first.
    for (int i = 0; i < 2; ++i) {
        w.ExtTextOutW(0, 0, 0, nullptr, "Abc", {});
        w.IntersectClipRect({0, 0, 10, 10});
    }
    // An empty clip rectangle must not remove the line that follows, since clipping is reported
    // and not applied.
    w.IntersectClipRect({0, 0, 0, 0});
    w.Poly(EMR_POLYLINE, {{0, 0}, {10, 0}});
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Textinformationen");
    script.AnswerMessageBox(IDOK, "Clippingbereich");
    EXPECT_EQ(Lies(Emf(w)).size(), 1u);
    EXPECT_EQ(script.Remaining(), 0u);
}

// ---- files -----------------------------------------------------------------------

TEST_F(MetaImportTest, RefusedFiles) {
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* endung;
        const char* meldung;
    };
    // The same layout that Placeable builds, but with zero units per inch. A size in millimetres
    // comes from dividing by that number.
    std::vector<uint8_t> nullZoll = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xA0, 0x05, 0xD0, 0x02,
                                     0, 0,    0,    0,    0, 0, 0, 0};
    WmfWriter wmf;
    wmf.Poly(META_POLYLINE, {{0, 0}, {1440, 720}});
    const std::vector<uint8_t> rest = wmf.Finish();
    // A valid metafile follows, so the header is the only reason for the refusal.
    nullZoll.insert(nullZoll.end(), rest.begin(), rest.end());
    const Fall faelle[] = {{"other extension", "x", ".dxf", "Dateityp"},
                           {"no extension", "x", "", "Dateityp"},
                           {"damaged enhanced metafile", "not a metafile", ".emf", "Meta-Datei"},
                           {"damaged Windows metafile", "not a metafile", ".wmf", "Meta-Datei"},
                           {"placeable header of 0 units per inch",
                            std::string(nullZoll.begin(), nullZoll.end()), ".wmf", "Meta-Datei"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui::ModalScript script;
        script.AnswerMessageBox(IDOK, f.meldung);
        MetaMitGroesse import;
        EXPECT_TRUE(Lies(Datei(f.inhalt, f.endung), import).empty());
        // The refusal comes before the size question; a dialog for a file that cannot be read
        // would be pointless.
        EXPECT_EQ(import.m_nFragen, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
}

TEST_F(MetaImportTest, CancelledSizeImportsNothing) {
    EmfWriter w = Metrisch();
    w.Poly(EMR_POLYLINE, {{0, 0}, {10, 0}});
    MetaMitGroesse import(0, 0, false);
    EXPECT_TRUE(Lies(Emf(w), import).empty());
    EXPECT_EQ(import.m_nFragen, 1);
}

// Puts a header of 22 bytes before the metafile, with left and top at 0. Numbers are written low
// byte first, so 1440 becomes A0 05; the arguments have to fit 16 bits, as higher bits are
// dropped.
std::vector<uint8_t> Placeable(const std::vector<uint8_t>& wmf, int r, int b, int proZoll) {
    std::vector<uint8_t> k = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, uint8_t(r), uint8_t(r >> 8),
                              uint8_t(b), uint8_t(b >> 8), uint8_t(proZoll), uint8_t(proZoll >> 8),
                              0, 0, 0, 0, 0, 0};
    k.insert(k.end(), wmf.begin(), wmf.end());
    return k;
}

TEST_F(MetaImportTest, WindowsMetafileIsMeasuredAndFitsTheEnteredSize) {
    WmfWriter w;
    w.SetMapMode(8);
    w.SetWindowExt(1440, 720);
    w.SetViewportExt(1440, 720);
    w.Poly(META_POLYLINE, {{0, 0}, {1440, 0}, {1440, 720}});
    w.Box(META_ELLIPSE, {100, 100, 500, 300});
    const std::vector<uint8_t> roh = w.Finish();
    // The same records once with and once without the header; both must fit the entered size.
    for (bool platzierbar : {false, true}) {
        SCOPED_TRACE(platzierbar ? "placeable" : "plain");
        const std::string pfad =
            Bytes(platzierbar ? Placeable(roh, 1440, 720, 1440) : roh, ".wmf");
        MetaMitGroesse import(80, 40);
        const auto linien = Lies(pfad, import);
        ASSERT_EQ(linien.size(), 2u);
        EXPECT_EQ(import.m_nFragen, 1);
        if (platzierbar) {
            // 1440 units at 1440 per inch are one inch, 25.4 mm, and 720 are half of one. A plain
            // file carries no units per inch, so its offer is not checked.
            EXPECT_NEAR(import.m_dGefragtB, 25.4, 0.01);
            EXPECT_NEAR(import.m_dGefragtH, 12.7, 0.01);
        }
        for (const auto& linie : linien) {
            for (const Pt& p : linie) {
                // 80 by 40 mm are 800 by 400 design units about the origin, hence 400 and 200 to
                // each side.
                EXPECT_LE(std::fabs(p.x), 400 + 0.5);
                EXPECT_LE(std::fabs(p.y), 200 + 0.5);
            }
        }
        // The measuring pass leaves nothing behind, and a second import is the same.
        MetaMitGroesse zweiter(80, 40);
        zweiter.Import(pfad.c_str());
        std::unique_ptr<CGruppe> g(zweiter.GetResult());
        const auto nochmal = Linien(g.get());
        ASSERT_EQ(nochmal.size(), linien.size());
        for (size_t i = 0; i < linien.size(); ++i) {
            ASSERT_EQ(nochmal[i].size(), linien[i].size());
            for (size_t k = 0; k < linien[i].size(); ++k) {
                EXPECT_DOUBLE_EQ(nochmal[i][k].x, linien[i][k].x);
                EXPECT_DOUBLE_EQ(nochmal[i][k].y, linien[i][k].y);
            }
        }
    }
}

// ---- the size dialog -------------------------------------------------------------

TEST_F(MetaImportTest, SizeDialogCouplesAndCaps) {
    struct Fall {
        const char* name;
        float b, h;
        // Text typed into the width box; null leaves the offered size alone.
        const char* tippe;
        bool entkoppelt;
        double erwartetB, erwartetH;
    };
    // Capped: 1999.9 / 5000 * 1000 = 399.98, cut to 399.9. Uncoupled: the height stays 50, where a
    // coupled one would become 75.
    const Fall faelle[] = {{"coupled", 100, 50, "200", false, 200, 100},
                           {"capped", 5000, 1000, nullptr, false, 1999.9, 399.9},
                           {"uncoupled", 100, 50, "150", true, 150, 50}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CMetaGroesseDlg dlg(nullptr, f.b, f.h);
        ui::ModalScript script;
        script.Then(DialogStep("enfestlegung", [&](ui::DialogDriver& d) {
            // The coupling has to be released before typing, or the height would already have
            // followed the width.
            if (f.entkoppelt) {
                d.Click(IDC_META_PROPORTIONAL);
            }
            if (f.tippe != nullptr) {
                d.SetText(IDC_META_BREITE, f.tippe);
            }
            // Read while the dialog is still open; after OK only the getters are left.
            EXPECT_NEAR(std::atof(d.Text(IDC_META_HOEHE)), f.erwartetH, 1e-3);
            d.Click(IDOK);
        }));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_NEAR(dlg.GetWidth(), f.erwartetB, 1e-3);
        EXPECT_NEAR(dlg.GetHeight(), f.erwartetH, 1e-3);
    }
}

// The registered reader asks through dialog 826: 20 mm entered for a
// drawing whose frame is 100 x 50 logical units of 0.1 mm.
TEST_F(MetaImportTest, RegisteredReaderAsksThroughTheDialog) {
    // Looked up and not created here, so the test does not delete it; only the block it returns is
    // owned below.
    CVektorLeser* leser = GetVektorLeser(kVektorMetafile);
    ASSERT_NE(leser, nullptr);
    EmfWriter w = Metrisch();
    w.Poly(EMR_POLYLINE, {{0, 0}, {100, 0}});
    ui::ModalScript script;
    double angeboten = 0;
    script.Then(DialogStep("enfestlegung", [&](ui::DialogDriver& d) {
        angeboten = std::atof(d.Text(IDC_META_BREITE));
        d.SetText(IDC_META_BREITE, "20");
        d.Click(IDOK);
    }));
    std::unique_ptr<CBaustein> block(leser->Lese(Emf(w).c_str(), nullptr));
    EXPECT_EQ(script.Remaining(), 0u);
    // The offer depends on the frame the writer records, so the test reads it from the dialog
    // instead of assuming a number. It is the divisor in the check below and must not be 0.
    EXPECT_GT(angeboten, 0);
    const auto linien = Linien(block.get());
    ASSERT_EQ(linien.size(), 1u);
    // 20 mm are 200 design units, spread over an offered width of angeboten * 10. If 10 mm were
    // offered, the 100 units would become 100 * 200 / 100 = 200.
    EXPECT_NEAR(linien[0][1].x - linien[0][0].x, 100 * 200 / (angeboten * 10), 0.05);
}

}  // namespace
