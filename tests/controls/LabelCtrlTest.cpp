// The label: links open only as web or mail addresses and only with
// SS_NOTIFY, the UTF-16 text, the font settings.

#include "ControlTestSupport.h"

#include "controls/LabelCtrl.h"
#include "controls/LinkOpener.h"
#include "platform/gdi/DeviceCaps.h"

#include <QTest>

namespace {

// Collects what the labels hand to the link opener. It is global because RecordLink is a free
// function with no access to the fixture; SetUp empties it so that no entry carries over from
// another test.
std::vector<std::string> g_opened;
BOOL RecordLink(const char* url) {
    g_opened.emplace_back(url);
    return TRUE;
}

class LabelCtrlTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        g_opened.clear();
        SetLinkOpener(&RecordLink);
        ASSERT_TRUE(CreateTopLevel(parent, 50, 50, 300, 200));
    }
    // The style is a parameter because SS_NOTIFY decides whether a click opens anything. A failed
    // ASSERT_TRUE returns from this helper only, so the calling test would go on with a label that
    // has no window.
    void Make(CLabelCtrl& label, const char* text, DWORD style) {
        ASSERT_TRUE(
            label.Create(text, WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 210, 40), &parent, 60));
    }
    NoticeWnd parent;
};

TEST_F(LabelCtrlTest, AClickOpensOnlyWebAndMailAddresses) {
    struct Case {
        const char* text;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org", true},
        {"http://example.org/hilfe", true},
        {"mailto:info@example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"C:\\x.exe", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case needs an empty record, since the whole vector is compared: one click must give
        // exactly one entry or none.
        g_opened.clear();
        CLabelCtrl label;
        Make(label, c.text, SS_NOTIFY);
        QTest::mouseClick(label.GetWidget(), Qt::LeftButton);
        EXPECT_EQ(g_opened,
                  c.opens ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
}

TEST_F(LabelCtrlTest, WithoutNotifyStyleAClickOpensNothingUntilSwitchedOn) {
    CLabelCtrl label;
    Make(label, "https://example.org", 0);
    QTest::mouseClick(label.GetWidget(), Qt::LeftButton);
    EXPECT_TRUE(g_opened.empty());
    label.SetNotify(TRUE);
    EXPECT_NE(label.GetStyle() & SS_NOTIFY, 0u);
    QTest::mouseClick(label.GetWidget(), Qt::LeftButton);
    EXPECT_EQ(g_opened, std::vector<std::string>{"https://example.org"});
    label.SetNotify(FALSE);
    EXPECT_EQ(label.GetStyle() & SS_NOTIFY, 0u);
}

TEST_F(LabelCtrlTest, Utf16TextIsTakenFromBytePairsLowByteFirst) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string units;
    };
    // Two bytes make one unit: 41 30 gives 0x3041. The lengths are explicit because a zero byte
    // would otherwise end the string. A lone last byte is widened as a signed char, so E4 (-28)
    // becomes 0xFFE4.
    const Case cases[] = {
        {"one pair", std::string("\x41\x30", 2), u"\u3041"},
        {"two pairs", std::string("\x41\x00\x42\x00", 4), u"AB"},
        {"odd last byte sign-extended", std::string("\x41\x00\xE4", 3),
         std::u16string{u'A', char16_t(0xFFE4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelUtf16Units(CString(c.bytes.data(), int(c.bytes.size()))), c.units);
    }
}

TEST_F(LabelCtrlTest, FontSettingsChangeTheDescriptionAndRecreateTheFont) {
    CLabelCtrl label;
    Make(label, "Text", 0);
    label.SetFontSize(20);
    label.SetFontName("Arial");
    label.SetUnderline(TRUE);
    LOGFONT made{};
    ASSERT_GT(label.GetLabelFont().GetLogFont(&made), 0);
    // A negative lfHeight asks for the character height rather than the cell height, so size 20 is
    // stored as -20.
    EXPECT_EQ(made.lfHeight, -20);
    EXPECT_STREQ(made.lfFaceName, "Arial");
    EXPECT_EQ(made.lfUnderline, 1);
    label.SetText("neu");
    CString text;
    label.GetWindowText(text);
    EXPECT_EQ(text, CString("neu"));
}

TEST_F(LabelCtrlTest, OwnPaintingDrawsTheTextInItsColourOnItsBackground) {
    CLabelCtrl label;
    Make(label, "", SS_CENTER | SS_CENTERIMAGE);
    label.SetOwnPaint(1);
    label.SetFontSize(24);
    label.SetTextColor(RGB(200, 0, 0));
    label.SetText("WWW");
    const QImage image = label.GetWidget()->grab().toImage();
    const QColor face = QColor::fromRgb(GetRValue(GetSysColor(COLOR_BTNFACE)),
                                        GetGValue(GetSysColor(COLOR_BTNFACE)),
                                        GetBValue(GetSysColor(COLOR_BTNFACE)));
    // The corner pixel lies outside the centred text, so it shows the plain background.
    EXPECT_EQ(image.pixelColor(1, 1), face);
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The pure text colour (200, 0, 0) passes, while a grey has as much green as red and
            // fails.
            red +=
                image.pixelColor(x, y).red() > 150 && image.pixelColor(x, y).green() < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20);
}

}  // namespace
