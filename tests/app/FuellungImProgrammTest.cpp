// Fills calculated in the running program: a new design through the main
// frame's command, a block with a fill object in it, the block calculated
// as the design calculates its blocks. A complex fill of two
// stitch-direction curves: the stitches lie in the area and cover it up to
// its edges, beyond the outermost curves too. An outline fill with arc
// turns round a hole: nothing is sewn into the hole.

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FuellProbe.h"
#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "geometry/FloatLine.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kCmdNeuesDesign = 32768;

// The largest distance, in row steps, from a point of a grid over the
// square (at least two row steps inside it) to the nearest sewn line (a line
// onto a jump stitch is not sewn), counting the points farther than
// limit row steps.
double FuellLuecke(const CSFloatVectArray& stiche, double schritt, double limit, int& weit) {
    std::vector<CFloatLine> linien;
    for (int i = 1; i < stiche.GetSize(); ++i) {
        if ((stiche.GetAt(i).kind & 0x0800) == 0) {
            linien.emplace_back(CFloatVect(stiche.GetAt(i - 1)), CFloatVect(stiche.GetAt(i)));
        }
    }
    double schlechteste = 0.0;
    weit = 0;
    for (double y = 2.0 * schritt; y <= kFuellSeite - 2.0 * schritt; y += 7.0) {
        for (double x = 2.0 * schritt; x <= kFuellSeite - 2.0 * schritt; x += 7.0) {
            const CFloatVect p(x, y);
            double d = 1e18;
            for (const CFloatLine& l : linien) {
                d = std::min(d, double(l.GetDistanceToSegment(p)));
            }
            schlechteste = std::max(schlechteste, d / schritt);
            if (d / schritt > limit) {
                ++weit;
            }
        }
    }
    return schlechteste;
}

class FuellungImProgrammTest : public ProgrammUmgebung {
protected:
    // Starts the program and opens a new design through the main frame's
    // command; its window, view and document, or null where one is missing.
    void NeuesDesign() {
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
        frame = Starte();
        if (frame == nullptr) {
            return;
        }
        frame->SendMessage(WM_COMMAND, kCmdNeuesDesign, 0);
        kind = frame->MDIGetActive();
        view = kind != nullptr ? dynamic_cast<CEdit_View*>(kind->GetActiveView()) : nullptr;
        doc = view != nullptr ? dynamic_cast<CEdit_Doc*>(view->GetDocument()) : nullptr;
    }

    CMainFrame* frame = nullptr;
    CMDIChildWnd* kind = nullptr;
    CEdit_View* view = nullptr;
    CEdit_Doc* doc = nullptr;
};

// The outermost curves lie 10 mm inside the square. The rows stopped half
// way between them and the edge: strips of 5 mm along the top and the
// bottom had no stitch.
TEST_F(FuellungImProgrammTest, AComplexFillOfANewDesignCoversItsAreaToTheEdges) {
    NeuesDesign();
    ASSERT_NE(doc, nullptr);

    auto* block = new CDatenBaustein();
    COutlineObject* fuellung = FuellObjekt({100.0F, 900.0F});
    block->GetDataList()->AddTail(fuellung);
    doc->GetBausteine().AddTail(block);
    doc->GetStichfolgeListe().AddTail(block);
    ASSERT_TRUE(block->Calculate(nullptr)) << fuellung->GetFehlerCode();

    const CSFloatVectArray& stiche = fuellung->GetStiche();
    ASSERT_GT(stiche.GetSize(), 300);
    for (int i = 0; i < stiche.GetSize(); ++i) {
        const CSFloatVect& s = stiche.GetAt(i);
        EXPECT_TRUE(s.x >= -1.0F && s.y >= -1.0F && s.x <= kFuellSeite + 1.0F &&
                    s.y <= kFuellSeite + 1.0F)
            << i << ": " << s.x << ", " << s.y;
    }
    // The rows lie a row step apart, each a little aslant from the end of
    // the one before it: no point of the area lies a whole step from a row.
    const double schritt = kFuellDichte * 0.005;
    int weit = 0;
    EXPECT_LT(FuellLuecke(stiche, schritt, 1.25, weit), 1.25);
    EXPECT_EQ(weit, 0);
    Beende();
}

// A 100 mm plate with a hole of 12 mm radius, filled with arc turns at 30
// degrees: near the two places where the rows run along the hole's rim,
// consecutive rows meet it far apart, and the arcs between them (and the
// row ends stretched towards them) put 23 needles into the hole and cut
// into it with 7 stitches. Sewn now, no needle lies in the hole and no
// stitch cuts into it; the design window shows the plate with its hole
// (views/fuellung/bogen_mit_loch.png).
TEST_F(FuellungImProgrammTest, AnArcTurnFillOfAHoledPlateSewsNothingIntoTheHole) {
    NeuesDesign();
    ASSERT_NE(doc, nullptr);

    constexpr double kMitteX = 500.0;
    constexpr double kMitteY = 500.0;
    constexpr double kRadius = 120.0;
    constexpr int kPunkte = 72;
    constexpr double kPi = 3.14159265358979323846;
    auto* o = new COutlineObject();
    for (const CFloatVect& p :
         {CFloatVect(0, 0), CFloatVect(kFuellSeite, 0), CFloatVect(kFuellSeite, kFuellSeite),
          CFloatVect(0, kFuellSeite), CFloatVect(0, 0)}) {
        o->GetAussenkurve().Add(CSFloatVect(p, PointKind::Straight));
    }
    auto* loch = new CSFloatVectArray;
    std::vector<CFloatVect> rand;
    for (int i = 0; i <= kPunkte; ++i) {
        const double a = 2.0 * kPi * (i % kPunkte) / kPunkte;
        const CFloatVect p(kMitteX + kRadius * std::cos(a), kMitteY + kRadius * std::sin(a));
        loch->Add(CSFloatVect(p, PointKind::Curved));
        rand.push_back(p);
    }
    o->GetLochkurven().AddTail(loch);
    auto* linie = new CSFloatVectArray;
    linie->Add(CSFloatVect(CFloatVect(0, 0), PointKind::Straight));
    linie->Add(CSFloatVect(CFloatVect(100.0 * std::cos(kPi / 6.0), 100.0 * std::sin(kPi / 6.0)),
                           PointKind::Straight));
    o->GetLagelinien().AddTail(linie);
    o->GetStichdichten().RemoveAll();
    o->GetStichdichten().Add(kFuellDichte);
    o->RandArt = 5;  // arc turns

    auto* block = new CDatenBaustein();
    block->GetDataList()->AddTail(o);
    doc->GetBausteine().AddTail(block);
    doc->GetStichfolgeListe().AddTail(block);
    ASSERT_TRUE(block->Calculate(nullptr)) << o->GetFehlerCode();

    // A needle on the rim lies on the curve drawn through the hole's points,
    // up to 0.005 mm inside their polygon.
    const auto imLoch = [&](const CFloatVect& p) {
        bool innen = false;
        double abstand = 1e18;
        for (size_t i = 0; i + 1 < rand.size(); ++i) {
            const CFloatVect& a = rand[i];
            const CFloatVect& b = rand[i + 1];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) {
                innen = !innen;
            }
            abstand = std::min(abstand, double(CFloatLine(a, b).GetDistanceToSegment(p)));
        }
        return innen ? abstand : 0.0;
    };
    const CSFloatVectArray& stiche = o->GetStiche();
    ASSERT_GT(stiche.GetSize(), 1000);
    int nadeln = 0;
    int schnitte = 0;
    for (int i = 0; i < stiche.GetSize(); ++i) {
        const CFloatVect p(stiche.GetAt(i));
        EXPECT_TRUE(p.x >= -0.5F && p.y >= -0.5F && p.x <= kFuellSeite + 0.5F &&
                    p.y <= kFuellSeite + 0.5F)
            << i << ": " << p.x << ", " << p.y;
        if ((p - CFloatVect(kMitteX, kMitteY)).GetLength() > kRadius + 5.0) {
            continue;
        }
        nadeln += imLoch(p) > 0.05 ? 1 : 0;
        if (i > 0 && (stiche.GetAt(i).kind & 0x0800) == 0) {
            const CFloatVect q(stiche.GetAt(i - 1));
            for (int k = 1; k < 8; ++k) {
                if (imLoch(q + (p - q) * (k / 8.0)) > 0.5) {
                    ++schnitte;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(nadeln, 0);
    EXPECT_EQ(schnitte, 0);

    frame->MoveWindow(0, 0, 900, 820);
    kind->MDIMaximize();
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    view->ZoomToRect(CRect(-50, -50, int(kFuellSeite) + 50, int(kFuellSeite) + 50));
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/fuellung";
    ASSERT_TRUE(QDir().mkpath(ordner));
    frame->GetWidget()->repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->GetWidget()->grab().toImage().save(ordner + "/bogen_mit_loch.png"));
    Beende();
}

}  // namespace
}  // namespace progtest
