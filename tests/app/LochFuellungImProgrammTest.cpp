// An outline fill with holes calculated in the running program: a new
// design through the main frame's command, a fill object of a rectangle
// with round holes that rows only just touch, the block calculated as the
// design calculates its blocks and drawn in the design view. No needle falls
// into a hole, calculating again sews the same stitches, and the stitches
// are pinned: a faster fill must sew them bit for bit.

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "support/FnvHash.h"
#include "support/PolygonChecks.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kCmdNeuesDesign = 32768;
constexpr int16_t kDichte = 500;

// A round hole as a polygon of n straight sides, clockwise, closed.
CSFloatVectArray Loch(CFloatVect mitte, double r, int n) {
    CSFloatVectArray a;
    for (int i = n; i >= 0; --i) {
        const double w = 2.0 * std::numbers::pi * (i % n) / n;
        a.Add(CSFloatVect(CFloatVect(float(mitte.x + r * std::cos(w)), float(mitte.y + r * std::sin(w))),
                          PointKind::Straight));
    }
    return a;
}

// The fingerprint of every stitch's coordinates (their bits) and point kind.
uint64_t StichHash(const CSFloatVectArray& stiche) {
    CFnvHash hash;
    for (int i = 0; i < stiche.GetSize(); ++i) {
        hash.Add(stiche.GetAt(i).x);
        hash.Add(stiche.GetAt(i).y);
        hash.Add(uint16_t(stiche.GetAt(i).kind));
    }
    return hash.Value();
}

class LochFuellungImProgrammTest : public ProgrammUmgebung {};

TEST_F(LochFuellungImProgrammTest, NoNeedleFallsIntoAHoleAndTheStitchesStayAsTheyWere) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, kCmdNeuesDesign, 0);
    CEdit_View* view = GetActiveEditView();
    ASSERT_NE(view, nullptr);
    CEdit_Doc* doc = view->GetEditDoc();

    // A 60 x 40 mm plate; the holes' tops and bottoms lie between rows
    // here and there.
    CSFloatVectArray aussen;
    for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(600, 0), CFloatVect(600, 400),
                                CFloatVect(0, 400), CFloatVect(0, 0)}) {
        aussen.Add(CSFloatVect(p, PointKind::Straight));
    }
    const CFloatVect mitten[] = {CFloatVect(150, 130), CFloatVect(330, 260), CFloatVect(470, 120)};
    const double radien[] = {70.3, 90.1, 55.7};
    CSFloatVectArrayList loecher;
    std::vector<std::vector<CFloatVect>> lochPolygone;
    for (int i = 0; i < 3; ++i) {
        auto* loch = new CSFloatVectArray(Loch(mitten[i], radien[i], 36));
        std::vector<CFloatVect> polygon;
        for (int k = 0; k < loch->GetSize(); ++k) {
            polygon.emplace_back(loch->GetAt(k));
        }
        lochPolygone.push_back(polygon);
        loecher.AddTail(loch);
    }
    auto* fuellung = new COutlineObject();
    fuellung->SetKonturen(aussen, CSFloatVectArrayList(), loecher, kDichte, false);
    loecher.DeleteAll();
    // The simple turn: each row from where the last one ended.
    fuellung->RandArt = 0;

    auto* block = new CDatenBaustein();
    block->GetDataList()->AddTail(fuellung);
    doc->GetBausteine().AddTail(block);
    doc->GetStichfolgeListe().AddTail(block);
    ASSERT_TRUE(block->Calculate(nullptr)) << fuellung->GetFehlerCode();

    CSFloatVectArray stiche;
    stiche.Copy(fuellung->GetStiche());
    ASSERT_GT(stiche.GetSize(), 300);
    // No needle and no sewn step (a jump is not sewn) reaches into a hole
    // deeper than 0.05 mm: a needle on a rim lies on it up to its float
    // rounding, a step between two rows' ends on one rim cuts across it.
    int imLoch = 0;
    for (int i = 0; i < stiche.GetSize() && imLoch <= 5; ++i) {
        const CFloatVect b(stiche.GetAt(i));
        const bool sprung = (stiche.GetAt(i).kind & 0x0800) != 0;
        const CFloatVect a = i > 0 && !sprung ? CFloatVect(stiche.GetAt(i - 1)) : b;
        for (const auto& polygon : lochPolygone) {
            for (int k = 0; k <= 16; ++k) {
                const CFloatVect p = a + (b - a) * (k / 16.0);
                if (test_support::PolygonEnthaelt(polygon, p) && test_support::PolygonAbstand(polygon, p) > 0.5) {
                    ADD_FAILURE() << "stitch " << i << " reaches " << p.x << ", " << p.y;
                    ++imLoch;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(imLoch, 0);
    EXPECT_EQ(stiche.GetSize(), 401);
    EXPECT_EQ(StichHash(stiche), 0x470cc0895697e50fULL);

    // Calculated again, the same stitches.
    fuellung->SetCalculated(FALSE);
    ASSERT_TRUE(block->Calculate(nullptr));
    EXPECT_EQ(StichHash(fuellung->GetStiche()), StichHash(stiche));

    // Drawn in the design view: more than its background shows.
    view->Invalidate();
    for (int i = 0; i < 3; ++i) {
        m_app->OnIdle(0);
        QCoreApplication::processEvents();
    }
    const QImage bild = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::filesystem::create_directories(std::string(QUILLET_TEST_OUTPUT_DIR) + "/app");
    bild.save(QString(QUILLET_TEST_OUTPUT_DIR) + "/app/lochfuellung.png");
    const auto* punkte = reinterpret_cast<const QRgb*>(bild.constBits());
    const QRgb grund = punkte[0];
    EXPECT_GT(std::count_if(punkte, punkte + bild.sizeInBytes() / 4, [grund](QRgb c) { return c != grund; }),
              800)
        << "the stitches show";
    doc->SetModifiedFlag(FALSE);
    Beende();
}

}  // namespace
}  // namespace progtest
