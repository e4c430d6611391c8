// The design view's tablet as the shell makes it: the switched-off tablet
// never reports one, so a view that uses it never switches it on again
// after leaving its stitch modes.

#include "views/tablet/TablettObjekt.h"

#include <gtest/gtest.h>

#include "views/tablet/Tablett.h"

namespace {

TEST(TablettObjektTest, TheShellsTabletNeverReportsATablet) {
    ResetTablett();
    std::unique_ptr<CTablettObjekt> tablett = ErzeugeTablettObjekt();
    ASSERT_NE(tablett, nullptr);
    EXPECT_EQ(tablett->Init(), 0);
    EXPECT_EQ(tablett->Enable(TRUE), 0);
    EXPECT_EQ(tablett->GetState(), 0) << "the state a view keeps when it leaves a stitch mode";
    EXPECT_EQ(tablett->SetScale(2.5), 0);
    EXPECT_EQ(tablett->Enable(FALSE), 0);
    EXPECT_EQ(tablett->Close(), 0);
}

}  // namespace
