// A dialog with a numeric box in the way dialogs use them: the Cancel
// button closes it without a range warning, other ways out warn; and the
// list of boxes owns and finds them.

#include "ControlTestSupport.h"

#include "controls/ControlNotices.h"
#include "controls/ParaCancelButton.h"
#include "controls/ParaEditBox.h"
#include "controls/ParaEditBoxList.h"
#include "controls/ParaEditCheck.h"

#include <QTest>
#include <QTimer>

namespace {

constexpr UINT kDialog = 9600;
constexpr int kBox = 10;
constexpr int kSecondBox = 11;

// Handles the program-wide check mode around its own lifetime: OnInitDialog remembers and clears
// it, OnOK turns it on to validate the first box, and both ways of closing put a remembered "on"
// back.
class RangeDialog : public CDialog {
public:
    RangeDialog() : CDialog(kDialog) {}
    CParaEditBoxList boxes;
    CParaCancelButton cancel;
    BOOL modeBefore = FALSE;
    int rangeErrors = 0;  // 1139 (id, 0) received before the dialog ended
    bool ended = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only the first notice of a range error has lParam 0; the one that follows with 1 is not
        // counted. The message still goes on to CDialog afterwards.
        if (message == UM_RANGE_ERROR && lParam == 0 && !ended) {
            ++rangeErrors;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        modeBefore = IsParaEditCheck();
        // Cleared before the boxes get their values, so that filling them runs outside the report
        // mode.
        ClearParaEditCheck();
        boxes.Add(this, kBox, 3, 0, 1.0, 100.0, FALSE, FALSE)->SetValue(50);
        boxes.Add(this, kSecondBox, 3, 0, 0.0, 10.0, FALSE, FALSE)->SetValue(5);
        // Attaches the object to the button the template has already created, so its clicks pass
        // through CParaCancelButton.
        cancel.SubclassDlgItem(IDCANCEL, this);
        return TRUE;
    }
    void OnOK() override {
        // The mode must be on before GetInt, which then reports a value outside the range through
        // its error flag. On an error the dialog stays open and waits for another way out.
        SetParaEditCheck();
        BOOL error = FALSE;
        boxes.FindById(kBox)->GetInt(&error);
        if (error) {
            ClearParaEditCheck();  // the posted range error warns the user
            return;
        }
        if (!modeBefore) {
            ClearParaEditCheck();
        }
        CDialog::OnOK();
    }
    void OnCancel() override {
        // Set before the base class closes the dialog, so that notices arriving during the closing
        // are not counted.
        ended = true;
        if (modeBefore) {
            SetParaEditCheck();
        }
        CDialog::OnCancel();
    }
};

class ParaCancelButtonTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ui::AddDialogResource(
            Program(), kDialog,
            {"Bereich",
             WS_POPUP | WS_CAPTION | DS_MODALFRAME,
             0,
             0,
             160,
             80,
             "MS Sans Serif",
             8,
             {{kBox, "EDIT", ES_RIGHT | WS_BORDER | WS_TABSTOP, "", 10, 10, 40, 12},
              {kSecondBox, "EDIT", ES_RIGHT | WS_BORDER | WS_TABSTOP, "", 10, 30, 40, 12},
              {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 60, 60, 40, 14},
              {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 110, 60, 40, 14}}});
    }
    // Clicks from a timer, which gives the posted range error time to bring up its warning first.
    // The handle is looked up when the timer fires, and nothing is clicked if no window is found
    // then.
    static void ClickLater(HWND button, int milliseconds) {
        QTimer::singleShot(milliseconds, [button] {
            if (CWnd* wnd = CWnd::FromHandle(button)) {
                QTest::mouseClick(wnd->GetWidget(), Qt::LeftButton);
            }
        });
    }
};

TEST_F(ParaCancelButtonTest, OnlyTheCancelButtonLeavesWithoutAWarning) {
    enum class Weg { CancelClicked, TabThenCancel, OkThenCancel };
    struct Case {
        const char* name;
        Weg weg;
        bool warns;
    };
    const Case cases[] = {
        {"mouse on Cancel", Weg::CancelClicked, false},
        {"Tab out of the box", Weg::TabThenCancel, true},
        {"OK reads the box", Weg::OkThenCancel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RangeDialog dlg;
        ui::ModalScript script;
        script.Then(DialogStep("Bereich", [&](ui::DialogDriver& d) {
            d.SetText(kBox, "500");
            CWnd::FromHandle(d.Item(kBox))->SetFocus();
            // Turned on only once the box holds 500, outside its range of 1 to 100, and has the
            // focus. From here on the way of leaving the box decides whether a warning comes.
            SetParaEditCheck();
            switch (c.weg) {
                case Weg::CancelClicked:
                    QTest::mouseClick(CWnd::FromHandle(d.Item(IDCANCEL))->GetWidget(),
                                      Qt::LeftButton);
                    break;
                case Weg::TabThenCancel:
                    QTest::keyClick(CWnd::FromHandle(d.Item(kBox))->GetWidget(), Qt::Key_Tab);
                    ClickLater(d.Item(IDCANCEL), 100);
                    break;
                case Weg::OkThenCancel:
                    QTest::mouseClick(CWnd::FromHandle(d.Item(IDOK))->GetWidget(), Qt::LeftButton);
                    ClickLater(d.Item(IDCANCEL), 100);
                    break;
            }
        }));
        if (c.warns) {
            script.AnswerMessageBox(IDOK, "zwischen \n1 und 100");
        }
        // Every case ends with Cancel, the OK case too: OnOK returns early on the range error, and
        // the delayed click closes the dialog.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(script.Remaining(), 0u);
        size_t boxes = 0;
        for (const ui::ModalRequest& seen : script.Seen()) {
            boxes += seen.kind == ui::ModalKind::MessageBox ? 1 : 0;
        }
        EXPECT_EQ(boxes, c.warns ? 1u : 0u);
        EXPECT_EQ(dlg.rangeErrors, c.warns ? 1 : 0);
        // OnCancel can put the mode back on but not off, so the "on" from the scripted step would
        // otherwise become modeBefore of the next case.
        ClearParaEditCheck();
    }
}

TEST_F(ParaCancelButtonTest, TheListFindsAndValidatesItsBoxes) {
    CDialog parent;  // its controls come from the template, without objects
    ASSERT_TRUE(parent.Create(kDialog));
    const HWND firstItem = parent.GetDlgItem(kBox)->m_hWnd;
    // Outside the report mode ValidateAll clamps the values instead of warning about them.
    ClearParaEditCheck();
    CParaEditBoxList list;
    EXPECT_EQ(list.FindById(kBox), nullptr);
    CParaEditBox* first = list.Add(&parent, kBox, 3, 1, 0.0, 10.0, FALSE, FALSE);
    CParaEditBox* second = list.Add(&parent, kSecondBox, 2, 0, -5.0, 5.0, TRUE, TRUE);
    // Adding a known id creates no second box but overwrites the settings of the first: 4 digits,
    // 2 decimals, maximum 20 and kept zeros. That is why 99.999 later becomes 20.00 and not 10 or
    // 20.
    EXPECT_EQ(list.Add(&parent, kBox, 4, 2, 0.0, 20.0, FALSE, TRUE), first)
        << "the same id: the same box";
    EXPECT_EQ(first->m_nIntDigits, 4);
    EXPECT_EQ(first->m_dMax, 20.0);
    EXPECT_TRUE(second->m_bNegative);
    EXPECT_EQ(list.FindById(kSecondBox), second);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(CWnd::FromHandlePermanent(firstItem), first) << "attached to the dialog item";
    first->SetWindowText("99.999");
    second->SetWindowText("-9");
    list.ValidateAll();
    CString text;
    first->GetWindowText(text);
    EXPECT_EQ(text, CString("20.00"));
    second->GetWindowText(text);
    EXPECT_EQ(text, CString("-5"));
}

}  // namespace
