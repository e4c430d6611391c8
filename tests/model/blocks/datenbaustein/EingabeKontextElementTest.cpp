// The element input context's current block: finishing the block it leaves,
// telling its view, and asking the block whether it holds an object.

#include <gtest/gtest.h>

#include "../../FakeView.h"
#include "DatenBausteinHilfen.h"
#include "model/EingabeKontext.h"

namespace {

using namespace datenbaustein_test;

class ElementView : public FakeView {
public:
    void NotifyElementBlock(const CEingabeKontext* context, CDatenBaustein* block) override {
        gemeldet.push_back({context, block});
    }
    std::vector<std::pair<const CEingabeKontext*, CDatenBaustein*>> gemeldet;
};

// A block turned by 30 degrees: a reset of its transform is visible.
void Drehe(CDatenBaustein& block) {
    CTransformFrame frame;
    frame.P[0] = CFloatVect(0, 0);
    frame.P[1] = CFloatVect(8.66f, 5);
    frame.P[2] = CFloatVect(3.66f, 13.66f);
    frame.P[3] = CFloatVect(-5, 8.66f);
    frame.P[4] = CFloatVect(0, 0);
    block.SetFrameFromCorners(frame);
}

double Winkel(const CDatenBaustein& block) {
    double sx, sy, angle, slant;
    block.GetTransformValues(sx, sy, angle, slant);
    return angle;
}

TEST(EingabeKontextElement, LeavingAModifiedBlockResetsItsTransformAndTellsTheView) {
    ElementView view;
    CEingabeKontext context;
    context.SetView(&view);
    CDatenBaustein a, b;
    Drehe(a);
    Drehe(b);
    context.SetElement(&a);
    EXPECT_EQ(context.GetBlock(), &a);
    a.SetModified(TRUE);
    // The same block again finishes nothing.
    context.SetElement(&a);
    EXPECT_NE(Winkel(a), 0.0);
    context.SetElement(&b);
    EXPECT_EQ(context.GetBlock(), &b);
    EXPECT_EQ(Winkel(a), 0.0);
    // An unmodified block keeps its transform.
    context.SetElement(nullptr);
    EXPECT_NE(Winkel(b), 0.0);
    ASSERT_EQ(view.gemeldet.size(), 4u);
    EXPECT_EQ(view.gemeldet[2].first, &context);
    EXPECT_EQ(view.gemeldet[2].second, &b);
    EXPECT_EQ(view.gemeldet[3].second, nullptr);
}

TEST(EingabeKontextElement, TheBlockAnswersWhetherItHoldsTheObject) {
    CEingabeKontext context;
    CDatenBaustein block;
    auto* drin = Rohstiche({0, 0}, {{0, 0}});
    block.GetDataList()->AddTail(drin);
    CStichObject draussen;
    context.SetElement(&block);
    context.m_pObject = drin;
    EXPECT_TRUE(context.IsObjectInBlock());
    context.m_pObject = &draussen;
    EXPECT_FALSE(context.IsObjectInBlock());
}

}  // namespace
