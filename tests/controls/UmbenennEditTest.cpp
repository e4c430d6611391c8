// The rename edit: Enter and Tab report the new text, Escape reports none,
// each exactly once when the edit loses the focus; the edit then goes.

#include "ControlTestSupport.h"

#include "controls/ControlNotices.h"
#include "controls/UmbenennEdit.h"

#include <QTest>

namespace {

constexpr int kIndex = 7;

class UmbenennEditTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(CreateTopLevel(parent, 60, 60, 200, 120));
        // The notice carries the text as a pointer in lParam, which is copied into a CString at
        // once. A null pointer is recorded as "(null)", so that "no text" can be told from an
        // empty text.
        parent.react = [this](const Notice& n) {
            if (n.message == UM_RENAME_ENDED) {
                texts.emplace_back(n.lParam != 0 ? reinterpret_cast<const char*>(n.lParam) : "(null)");
            }
        };
    }
    // The edit is made with new and the tests do not delete it. They stop using the pointer once
    // the edit has ended, and look for window 100 in the parent instead.
    CUmbenennEdit* Open() {
        auto* edit = new CUmbenennEdit(kIndex, "Alt");
        EXPECT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_CENTER,
                                 CRect(10, 10, 60, 30), &parent, 100));
        return edit;
    }
    NoticeWnd parent;
    std::vector<CString> texts;
};

TEST_F(UmbenennEditTest, EnterAndTabReportTheTextEscapeReportsNoneEachOnce) {
    struct Case {
        const char* name;
        Qt::Key key;
        CString reported;
    };
    const Case cases[] = {{"Enter", Qt::Key_Return, "Neu"},
                          {"Tab", Qt::Key_Tab, "Neu"},
                          {"Escape", Qt::Key_Escape, "(null)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one parent, so the notices of the case before would spoil the count of
        // one.
        parent.notices.clear();
        texts.clear();
        CUmbenennEdit* edit = Open();
        // Nothing here sets the focus; the edit has to take it on being created.
        EXPECT_EQ(CWnd::GetFocus(), edit);
        for (char ch : std::string("Neu")) {
            QTest::keyClick(edit->GetWidget(), ch);  // replaces the selected "Alt"
        }
        QTest::keyClick(edit->GetWidget(), c.key);
        Pump(10);
        EXPECT_EQ(parent.GetDlgItem(100), nullptr);  // gone
        // The key and the loss of focus that follows could each report, so exactly one notice is
        // expected. ASSERT, because the next lines read element 0.
        ASSERT_EQ(parent.notices.size(), 1u);
        EXPECT_EQ(parent.notices[0].message, UINT(UM_RENAME_ENDED));
        EXPECT_EQ(parent.notices[0].wParam, WPARAM(kIndex));
        // "Neu" was typed before Escape too, so "(null)" shows that the typed text was dropped.
        EXPECT_EQ(texts, std::vector<CString>{c.reported});
    }
}

TEST_F(UmbenennEditTest, ItWidensToItsTextUpToTheParentsEdge) {
    CUmbenennEdit* edit = Open();
    CRect before;
    edit->GetWindowRect(&before);
    for (char ch : std::string("Ein Name")) {
        QTest::keyClick(edit->GetWidget(), ch);
    }
    CRect widened;
    edit->GetWindowRect(&widened);
    EXPECT_GT(widened.Width(), before.Width());
    for (char ch : std::string(" und noch viel mehr Text, als das Fenster fasst")) {
        QTest::keyClick(edit->GetWidget(), ch);
    }
    CRect after;
    edit->GetWindowRect(&after);
    CRect client;
    parent.GetClientRect(&client);
    // The edit grows to the right only, even though its text is centred.
    EXPECT_EQ(after.left, before.left);
    // The edit's rectangle is in screen coordinates and the client rectangle starts at 0, so the
    // client origin has to be taken off first. With an origin at x = 63 and a client width of 194,
    // the edit must end at 257.
    CPoint origin(0, 0);
    parent.ClientToScreen(&origin);
    EXPECT_EQ(after.right - origin.x, client.right);  // no further than the parent's edge
    // Losing the focus to another window ends the edit with the text.
    parent.SetFocus();
    // Checked directly after SetFocus, so the report has to come during that call. The full text
    // shows that the limit on the width does not limit what can be typed.
    EXPECT_EQ(texts, std::vector<CString>{"Ein Name und noch viel mehr Text, als das Fenster fasst"});
}

}  // namespace
