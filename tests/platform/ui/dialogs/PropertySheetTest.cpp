// Property sheets and wizards under a script.

#include "DialogTestSupport.h"

#include "platform/ui/dialogs/PropertySheet.h"

namespace {

// WS_CHILD lets the template sit inside the sheet, and its WS_CAPTION text becomes the label of
// the page's tab.
constexpr DWORD kPage = WS_CHILD | WS_CAPTION | DS_CONTROL;
constexpr ui::ModalKind kSheet = ui::ModalKind::PropertySheet;

// Page i gets template 500 + i, edit field 600 + i and button 1076 + i, so page 2 has 502, 602 and
// 1078. LoggingPage computes the same ids from its index, so both places must change together.
void AddPageTemplates() {
    const char* captions[] = {"Stichart", "Verzahnung", "Allgemein"};
    for (UINT i = 0; i < 3; ++i) {
        ui::AddDialogResource(DialogTest::Program(), 500 + i,
                              {captions[i], kPage, 0, 0, 180, 90, "MS Sans Serif", 8,
                               {{-1, "STATIC", SS_LEFT, "Wert:", 5, 5, 30, 8},
                                {int(600 + i), "EDIT", WS_TABSTOP | WS_BORDER, "", 40, 5, 40, 12},
                                {int(1076 + i), "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Bild", 5, 60, 80, 14}}});
    }
}

// A page that records what the sheet asks of it, with a value in 0..10.
class LoggingPage : public CPropertyPage {
public:
    // The log is held by reference and shared by the pages of one test, so it shows the order of
    // calls across pages. It must outlive them.
    explicit LoggingPage(UINT index, std::vector<std::string>& log)
        : CPropertyPage(500 + index), m_index(index), m_log(log) {}
    int value = 1;
    // PSWIZB_ flags to set when the page becomes active; 0 leaves the sheet's buttons alone, as
    // the tests with tabs need.
    DWORD wizardButtons = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // The transfer comes before the range check, so an out-of-range number is already in value
        // when the check fails.
        DDX_Text(pDX, int(600 + m_index), value);
        DDV_MinMaxInt(pDX, value, 0, 10);
    }
    BOOL OnSetActive() override {
        m_log.push_back("active " + std::to_string(m_index));
        if (wizardButtons != 0) {
            GetSheet()->SetWizardButtons(wizardButtons);
        }
        return CPropertyPage::OnSetActive();
    }
    void OnOK() override {
        m_log.push_back("ok " + std::to_string(m_index));
        CPropertyPage::OnOK();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // The page's own button ends the whole sheet with its id.
        if (LOWORD(DWORD(wParam)) == 1076 + m_index) {
            GetSheet()->EndDialog(int(1076 + m_index));
            return TRUE;
        }
        return CPropertyPage::OnCommand(wParam, lParam);
    }

private:
    UINT m_index;
    std::vector<std::string>& m_log;
};

// Yields null unless the driver's window belongs to a CPropertySheet object; the steps below use
// the result unchecked, so they must run on a sheet.
CPropertySheet* SheetOf(ui::DialogDriver& d) {
    return dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(d.Window()));
}

TEST_F(DialogTest, SheetCallsOnOkOnlyOnTheVisitedPages) {
    AddPageTemplates();
    std::vector<std::string> log;
    LoggingPage p0(0, log), p1(1, log), p2(2, log);
    CPropertySheet sheet("Parameter");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    std::vector<CString> tabs;
    // Starts with the value the test rejects, so a step that never ran cannot pass for a hidden
    // button.
    bool applyShown = true;
    ui::ModalScript script;
    script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
        CTabCtrl* tab = SheetOf(d)->GetTabControl();
        for (int i = 0; i < tab->GetItemCount(); ++i) {
            char text[32] = {};
            TCITEM item{TCIF_TEXT, 0, 0, text, int(sizeof text), -1, 0};
            tab->GetItem(i, &item);
            tabs.emplace_back(text);
        }
        applyShown = d.Item(ID_APPLY_NOW) != nullptr;
        // Jumps from page 0 to page 2, so page 1 is never shown.
        d.ShowPage(2);
        d.SetText(602, "7");
        d.Click(IDOK);
    }, kSheet));
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(tabs, (std::vector<CString>{"Stichart", "Verzahnung", "Allgemein"}));
    EXPECT_FALSE(applyShown);
    // OK reaches page 0 as well as the active page 2, in page order, and passes over page 1.
    EXPECT_EQ(log, (std::vector<std::string>{"active 0", "active 2", "ok 0", "ok 2"}));
    EXPECT_EQ(p2.value, 7);
    // A page gets its window when it is first shown, so the unvisited one still has none.
    EXPECT_EQ(p1.m_hWnd, nullptr);
}

TEST_F(DialogTest, AnInvalidPageKeepsTheSheetOnIt) {
    AddPageTemplates();
    std::vector<std::string> log;
    LoggingPage p0(0, log), p1(1, log);
    CPropertySheet sheet("Parameter");
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    int activeAfterFailure = -1;
    ui::ModalScript script;
    script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
        d.SetText(600, "11");
        // Leaving page 0 runs its data exchange; 11 lies above the limit of 10, so the message box
        // appears and the switch is refused.
        SheetOf(d)->SetActivePage(1);
        activeAfterFailure = SheetOf(d)->GetActiveIndex();
        d.Click(IDCANCEL);
    }, kSheet));
    // Answers the box that opens inside the step above, while SetActivePage is still running.
    script.AnswerMessageBox(IDOK, "zwischen 0 und 10");
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(activeAfterFailure, 0);
    EXPECT_EQ(p0.value, 11);  // exchanged before its range check failed
}

TEST_F(DialogTest, WizardEndsWithFinishAfterNextNext) {
    AddPageTemplates();
    std::vector<std::string> log;
    LoggingPage p0(0, log), p1(1, log), p2(2, log);
    // Without PSWIZB_BACK the first page must show a disabled Back button.
    p0.wizardButtons = PSWIZB_NEXT;
    p1.wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    p2.wizardButtons = PSWIZB_BACK | PSWIZB_FINISH;
    CPropertySheet sheet("Automatisch punchen");
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    sheet.SetWizardMode();
    std::vector<std::pair<bool, bool>> nextAndFinishShown;
    bool backEnabledFirst = true;
    ui::ModalScript script;
    script.Then(DialogStep("Automatisch punchen", [&](ui::DialogDriver& d) {
        backEnabledFirst = IsWindowEnabled(d.Item(ID_WIZBACK)) != FALSE;
        // The first Next leads to page 1, which still offers Next: {true, false}. The second leads
        // to page 2, where Finish takes its place: {false, true}.
        for (int step = 0; step < 2; ++step) {
            d.Click(ID_WIZNEXT);
            nextAndFinishShown.emplace_back(IsWindowVisible(d.Item(ID_WIZNEXT)) != FALSE,
                                            IsWindowVisible(d.Item(ID_WIZFINISH)) != FALSE);
        }
        d.Click(ID_WIZFINISH);
    }, kSheet));
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(ID_WIZFINISH, 12325);
    EXPECT_FALSE(backEnabledFirst);
    EXPECT_EQ(nextAndFinishShown, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
    // No "ok" entries: Finish closes the wizard without calling OnOK on the pages.
    EXPECT_EQ(log, (std::vector<std::string>{"active 0", "active 1", "active 2"}));
}

TEST_F(DialogTest, APageButtonEndsTheWizardWithItsId) {
    AddPageTemplates();
    std::vector<std::string> log;
    LoggingPage p0(0, log), p1(1, log);
    CPropertySheet sheet("Automatisch punchen");
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.SetWizardMode();
    ui::ModalScript script;
    // 1076 is the button of page 0, the page active at the start; its OnCommand passes the id to
    // EndDialog, and DoModal returns it.
    script.Then(DialogStep("Automatisch punchen", [](ui::DialogDriver& d) { d.Click(1076); }, kSheet));
    EXPECT_EQ(sheet.DoModal(), 1076);
}

}  // namespace
