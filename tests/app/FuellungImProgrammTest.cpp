// A complex fill calculated in the running program: a new design through
// the main frame's command, a block with a fill object of two
// stitch-direction curves in it, the block calculated as the design
// calculates its blocks; the stitches lie in the area and cover it up to
// its edges, beyond the outermost curves too.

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

class FuellungImProgrammTest : public ProgrammUmgebung {};

// The outermost curves lie 10 mm inside the square. The rows stopped half
// way between them and the edge: strips of 5 mm along the top and the
// bottom had no stitch.
TEST_F(FuellungImProgrammTest, AComplexFillOfANewDesignCoversItsAreaToTheEdges) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, kCmdNeuesDesign, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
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

}  // namespace
}  // namespace progtest
