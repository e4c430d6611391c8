// Preparing a gradient band: the contours of a sound band become its fill
// curves; a band whose curves cross is refused with the contour check's code
// and leaves no stitches; the record keeps its status for the caller.

#include <gtest/gtest.h>

#include "GradientFixture.h"

namespace {

using namespace gradient_fixtures;

// A second hole that reaches across the outer contour.
void LochUeberDemRand(Outlinestruct& record) {
    record.m_Loecher.AddTail(Rechteck(900, 200, 1100, 400));
}

TEST(BandPreparationTest, ASoundBandIsReadyAndACrossingOneIsRefused) {
    struct Fall {
        const char* name;
        void (*form)(Outlinestruct&);
        bool bereit;
        int kurven;
    } const faelle[] = {
        {"outer contour and hole", nullptr, true, 2},
        {"hole across the outer contour", &LochUeberDemRand, false, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        GeladenesBand band(fall.form);
        CSFloatVectArray ausgabe;
        EXPECT_EQ(band.parameter.BereiteVerlaufsBandVor(band.record, ausgabe), fall.bereit);
        // Only a failed load speaks through the record.
        EXPECT_EQ(band.record.m_Status, 0);
        if (fall.bereit) {
            EXPECT_EQ(int(band.parameter.m_Kurven.GetCount()), fall.kurven);
            EXPECT_EQ(band.parameter.GetFehler(), 0);
            EXPECT_NE(band.Kurve(kLoch).m_pSecondRail, nullptr) << "the travel rails are there";
        } else {
            EXPECT_LT(band.parameter.GetFehler(), 0);
            EXPECT_EQ(band.parameter.m_Stiche.GetSize(), 0);
        }
    }
}

}  // namespace
