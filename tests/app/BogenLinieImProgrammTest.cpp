// A running line with tight bends punched through the program: in a new
// design's reference-point mode with running-line input, "K" makes the
// points curve points and clicks into the design window add them; the
// block calculated as the design calculates its blocks sews stitches that
// are shortened on the bends until their chords keep to the curve, exactly
// those of the stitch library for the line's record.

#include <algorithm>
#include <cmath>

#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "geometry/Spline.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/running/RunningObject.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/MDIWnd.h"
#include "plenmora/exports/RunningExport.h"
#include "plenmora/records/RunningStructs.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kBogenNeuesDesign = 32768;
constexpr UINT kBogenKoordinaten = 32837;

// The distance from p to the curve, from samples a tenth of a unit apart.
double BogenAbstand(const CSpline& kurve, const CFloatVect& p) {
    double best = 1e18;
    for (double s = 0.0; s <= kurve.GetLength(); s += 0.1) {
        const CFloatVect q = kurve.GetPoint(s, -1);
        best = std::min(best, std::hypot(double(q.x) - p.x, double(q.y) - p.y));
    }
    return best;
}

class BogenLinieImProgrammTest : public ProgrammUmgebung {};

TEST_F(BogenLinieImProgrammTest, StitchesOnTightBendsAreShortenedUntilTheyKeepToTheCurve) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, kBogenNeuesDesign, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    frame->SetActiveWindow();
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    frame->SendMessage(WM_COMMAND, kBogenKoordinaten, 0);
    view->SendMessage(WM_CHAR, 'r', 0);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    ASSERT_EQ(kontext->GetEingabeArtFeld(), kEingabeLinie);
    // "K" switches between curve and straight points: curve points it is.
    if (kontext->GetPunktTyp() != 1) {
        view->SendMessage(WM_CHAR, 'k', 0);
    }
    EXPECT_EQ(kontext->GetPunktTyp(), 1) << "curve points";
    // A zigzag of clicks a little apart: the curve through them bends
    // tightly at every point.
    for (int i = 0; i < 7; ++i) {
        const CPoint p(120 + 60 * i, i % 2 == 0 ? 200 : 260);
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    auto* linie = dynamic_cast<CRunningObject*>(kontext->GetCurrentObject());
    ASSERT_NE(linie, nullptr);
    const CSFloatVectArray& punkte = linie->Linie;
    // The first click set the block's start; the line runs through the others.
    ASSERT_EQ(punkte.GetSize(), 6);

    int gebogen = 0;
    for (int i = 0; i < punkte.GetSize(); ++i) {
        gebogen += (punkte.GetAt(i).kind & PointKind::Curved) != 0 ? 1 : 0;
    }
    EXPECT_GE(gebogen, 5) << "curve points";

    // 3 mm stitches, shortened to 0.9 mm at most.
    linie->SetRunLaenge(30);
    linie->SetRunVerkuerzung(33);
    CDatenBaustein* block = kontext->GetBlock();
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(block->Calculate(nullptr));
    CSFloatVectArray stiche;
    stiche.Copy(linie->GetStiche());

    ASSERT_GT(stiche.GetSize(), 10);

    RunningStruct record;
    BuildRunningStruct(*linie, record);
    CSFloatVectArray erwartet;
    ASSERT_EQ(RunningBerechnen(record, erwartet, 0), 1);
    ASSERT_EQ(stiche.GetSize(), erwartet.GetSize());
    for (int i = 0; i < stiche.GetSize(); ++i) {
        EXPECT_EQ(stiche.GetAt(i).x, erwartet.GetAt(i).x) << i;
        EXPECT_EQ(stiche.GetAt(i).y, erwartet.GetAt(i).y) << i;
        EXPECT_EQ(stiche.GetAt(i).kind, erwartet.GetAt(i).kind) << i;
    }

    // Each stitch keeps to the curve within half a unit (and a little for
    // the even spreading), or is no longer than the shortened length plus
    // that spreading; some are shortened below the nominal length.
    // The stitches from the block's start run straight to the line's first
    // point; the curve's own begin there.
    CSpline kurve;
    ASSERT_EQ(kurve.Create(punkte, 0, -1, -1), 1);
    int erster = 0;
    while (erster < stiche.GetSize() && !(stiche.GetAt(erster).x == punkte.GetAt(0).x &&
                                          stiche.GetAt(erster).y == punkte.GetAt(0).y)) {
        ++erster;
    }
    ASSERT_LT(erster, stiche.GetSize() - 10);
    int verkuerzt = 0;
    for (int i = erster + 1; i < stiche.GetSize(); ++i) {
        const CFloatVect a(stiche.GetAt(i - 1));
        const CFloatVect b(stiche.GetAt(i));
        const double laenge = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
        if (laenge < 0.5) {
            continue;
        }
        const CFloatVect mitte((double(a.x) + b.x) / 2.0, (double(a.y) + b.y) / 2.0);
        const double abstand = BogenAbstand(kurve, mitte);
        EXPECT_TRUE(abstand <= 0.6 || laenge <= 12.0)
            << "stitch " << i << ": " << laenge << " long, " << abstand << " off the curve";
        verkuerzt += laenge < 27.0 ? 1 : 0;
    }
    EXPECT_GE(verkuerzt, 5) << "the bends shorten stitches";

    // The design is left unsaved.
    g_nAktion = kAktionKeine;
    doc->SetModifiedFlag(FALSE);
    Beende();
}

}  // namespace
}  // namespace progtest
