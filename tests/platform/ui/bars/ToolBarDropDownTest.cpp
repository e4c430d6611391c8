// Drop-down buttons of the tool bar: the arrow part that the extended style
// adds, the notice a press on it sends back to the bar, and the command a
// press on the rest of the button still sends.

#include "BarTestSupport.h"

namespace bartest {
namespace {

constexpr UINT kDropButtons[3] = {32768, 0, 32769};

// A bar that keeps the drop-down notices reflected to it.
class DropDownBar : public CToolBar {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<int> dropped;
    std::vector<CRect> droppedRects;

protected:
    void OnDropDown(NMHDR* header, LRESULT* result) {
        const auto* notice = reinterpret_cast<const NMTOOLBAR*>(header);
        dropped.push_back(notice->iItem);
        droppedRects.emplace_back(notice->rcButton);
        *result = 0;
    }
};

BEGIN_MESSAGE_MAP(DropDownBar, CToolBar)
    ON_NOTIFY_REFLECT(TBN_DROPDOWN, &DropDownBar::OnDropDown)
END_MESSAGE_MAP()

class ToolBarDropDownTest : public BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        ASSERT_TRUE(MakeToolBar(m_bar, m_frame, AFX_IDW_TOOLBAR, kDropButtons, 3));
        m_bar.SetButtonStyle(2, m_bar.GetButtonStyle(2) | TBBS_DROPDOWN);
    }
    void Click(CPoint at) {
        m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    DropDownBar m_bar;
};

TEST_F(ToolBarDropDownTest, WithArrowsTheArrowPartNotifiesAndTheRestSendsTheCommand) {
    EXPECT_EQ(m_bar.SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS), 0);
    EXPECT_EQ(DWORD(m_bar.SendMessage(TB_GETEXTENDEDSTYLE)), TBSTYLE_EX_DRAWDDARROWS);
    m_frame->RecalcLayout();
    const CRect plain = ItemRect(m_bar, 0);
    const CRect drop = ItemRect(m_bar, 2);
    EXPECT_EQ(plain.Width(), 23);
    EXPECT_EQ(drop.Width(), 23 + CToolBar::kDropArrowWidth);

    Click(CPoint(drop.right - 3, drop.CenterPoint().y));
    EXPECT_EQ(m_bar.dropped, std::vector<int>{32769});
    ASSERT_EQ(m_bar.droppedRects.size(), 1u);
    EXPECT_EQ(m_bar.droppedRects[0], drop);
    EXPECT_TRUE(m_frame->commands.empty());
    // The button is not left pressed by the arrow.
    EXPECT_EQ(m_bar.GetButtonStyle(2) & TBBS_PRESSED, 0u);

    // The image part is an ordinary button; a plain button never notifies.
    Click(CPoint(drop.left + 5, drop.CenterPoint().y));
    Click(plain.CenterPoint());
    EXPECT_EQ(m_bar.dropped.size(), 1u);
    EXPECT_EQ(m_frame->commands, std::vector<UINT>{kNew});
}

TEST_F(ToolBarDropDownTest, WithoutArrowsTheWholeButtonNotifiesAndADisabledOneNothing) {
    m_frame->RecalcLayout();
    const CRect drop = ItemRect(m_bar, 2);
    EXPECT_EQ(drop.Width(), 23);
    Click(drop.CenterPoint());
    EXPECT_EQ(m_bar.dropped, std::vector<int>{32769});

    m_bar.SetButtonStyle(2, m_bar.GetButtonStyle(2) | TBBS_DISABLED);
    Click(drop.CenterPoint());
    EXPECT_EQ(m_bar.dropped.size(), 1u);
}

}  // namespace
}  // namespace bartest
