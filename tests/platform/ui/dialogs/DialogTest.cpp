// Dialogs from templates: modal runs under a script, data exchange with
// range checks, placement in dialog units, keyboard navigation and
// language variants.

#include "DialogTestSupport.h"

#include <QDir>
#include <QImage>

#include <algorithm>

#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Font.h"
#include "platform/ui/controls/Edit.h"

namespace {

// Runs dialogs from templates that the tests register themselves, and checks what they show, how
// they exchange data and how they answer keys. A test of a modal run queues its steps in a script
// before DoModal, because that call blocks until the dialog ends; the steps run inside it, act on
// the live dialog and copy texts, focus ids or pictures into locals, which are compared
// afterwards. Placement, fonts and language variants are checked on modeless dialogs under an
// owner window instead. Templates are dropped after each test, so a test has to add those it
// opens.
constexpr DWORD kEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kModal = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The cleaning dialog: from and to in millimetres, 0.0 to 99.9.
void AddSaeubernTemplate() {
    // Each item reads id, class, style, text, then x, y, width and height in dialog units. The
    // order of the items is also the tab order.
    ui::AddDialogResource(DialogTest::Program(), 806,
                          {"Saeubern", kModal, 0, 0, 160, 70, "MS Sans Serif", 8,
                           {{-1, "STATIC", SS_LEFT, "von:", 7, 10, 30, 8},
                            {1285, "EDIT", kEdit, "", 40, 8, 40, 12},
                            {-1, "STATIC", SS_LEFT, "bis:", 7, 28, 30, 8},
                            {1174, "EDIT", kEdit, "", 40, 26, 40, 12},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 103, 7, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 103, 24, 50, 14}}});
}

class SaeubernDlg : public CDialog {
public:
    SaeubernDlg() : CDialog(806) {}
    double von = 0.0;
    double bis = 0.0;

protected:
    // The same calls serve both directions: members to fields when the dialog opens, fields to
    // members on OK. 1174 goes first and a failure ends the exchange, so with a bad 1174 von is
    // not read at all.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 1174, bis);
        // A range check has to follow the exchange of its own field directly, since a failure puts
        // the focus on the field exchanged last: with 120 in 1285 it is von that fails, and 1285
        // gets the focus.
        DDV_MinMaxDouble(pDX, bis, 0.0, 99.9);
        DDX_Text(pDX, 1285, von);
        DDV_MinMaxDouble(pDX, von, 0.0, 99.9);
    }
};

// One step makes two attempts: 120 is above 99.9 and has to be refused with the dialog left open,
// then 12.5 passes and ends it.
TEST_F(DialogTest, RangeCheckKeepsTheDialogOpenWithTheFocusOnTheField) {
    AddSaeubernTemplate();
    SaeubernDlg dlg;
    bool openAfterFailure = false;
    int focusAfterFailure = 0;
    CString shownAtStart;
    ui::ModalScript script;
    script.Then(DialogStep("Saeubern", [&](ui::DialogDriver& d) {
        shownAtStart = d.Text(1285);
        d.SetText(1285, "120");
        d.Click(IDOK);
        openAfterFailure = IsWindowVisible(d.Window()) != FALSE;
        focusAfterFailure = FocusId();
        d.SetText(1285, "12.5");
        d.Click(IDOK);
    }));
    // Queued after the step but needed in the middle of it: the first OK brings up this box, and
    // the step goes on once it is answered.
    script.AnswerMessageBox(IDOK, "zwischen 0 und 99.9");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The member is 0.0, yet the field shows it without a decimal point.
    EXPECT_EQ(shownAtStart, CString("0"));
    EXPECT_TRUE(openAfterFailure);
    EXPECT_EQ(focusAfterFailure, 1285);
    EXPECT_DOUBLE_EQ(dlg.von, 12.5);
    // Nothing left in the script means that the message box did appear.
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(DialogTest, TextThatIsNoNumberFailsAndCancelLeavesTheMembers) {
    AddSaeubernTemplate();
    SaeubernDlg dlg;
    dlg.von = 3.5;
    ui::ModalScript script;
    script.Then(DialogStep("Saeubern", [](ui::DialogDriver& d) {
        d.SetText(1174, "zwei");
        d.Click(IDOK);
        // Cancel has to close the dialog without an exchange: with "zwei" still in 1174, another
        // one would fail again and keep it open.
        d.Click(IDCANCEL);
    }));
    script.AnswerMessageBox(IDOK, "Zahl ein");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dlg.von, 3.5);
}

// The needle picker's buttons: 20 x 12 units, five a row.
TEST_F(DialogTest, ControlsArePlacedByTheFontsDialogUnits) {
    // 100 units across are five buttons of 20. Down, 20 rows of 12 end at 240, and two more rows
    // of 12 for the remaining controls reach 264.
    DialogTemplate picker{nullptr, WS_POPUP | WS_BORDER, 0, 0, 100, 264, "MS Sans Serif", 8, {}};
    for (int n = 1; n <= 99; ++n) {
        // Static, so the strings outlast the pass of the loop that writes them, whatever an item
        // keeps of the pointer. Two digits and the terminating zero fill the three characters.
        static char labels[100][3];
        std::snprintf(labels[n], sizeof labels[n], "%d", n);
        // Button n sits in column (n - 1) % 5 and row (n - 1) / 5: for 23 that is column 2 and row
        // 4, so x is 40 and y is 48.
        picker.items.push_back({2200 + n, "BUTTON", BS_OWNERDRAW, labels[n], short(20 * ((n - 1) % 5)),
                                short(12 * ((n - 1) / 5)), 20, 12});
    }
    // Button 99 lies in column 3 of row 19, at (60, 228), so this one takes the last free cell of
    // the grid.
    picker.items.push_back({1208, "BUTTON", BS_OWNERDRAW, "X", 80, 228, 20, 12});
    picker.items.push_back({1605, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "immer erweitert", 0, 240, 100, 12});
    picker.items.push_back({IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 0, 252, 80, 12});
    picker.items.push_back({4, "BUTTON", BS_OWNERDRAW, "+", 80, 252, 20, 12});
    ui::AddDialogResource(Program(), 845, picker);

    CWnd owner;
    ASSERT_TRUE(CreateTopLevel(owner, 100, 100, 400, 600));
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(845, &owner));
    CRect button;
    dlg.GetDlgItem(2223)->GetWindowRect(&button);
    // GetWindowRect answers in screen coordinates, while the expected rectangle is relative to the
    // dialog's client area.
    dlg.ScreenToClient(&button);
    // A unit is 6 / 4 pixels across and 13 / 8 down: 40 becomes 60 and 48 becomes 78, while the
    // bottom edge, 60 * 13 / 8 = 97.5, rounds up to 98.
    EXPECT_EQ(button, CRect(60, 78, 90, 98));  // (40, 48, 60, 60) units at 6 x 13
    CRect client;
    dlg.GetClientRect(&client);
    // The template's size is that of the client area, with the border outside it: 100 * 6 / 4 =
    // 150 and 264 * 13 / 8 = 429.
    EXPECT_EQ(client.Size(), CSize(150, 429));
    RECT units{80, 252, 100, 264};
    dlg.MapDialogRect(&units);
    // 252 * 13 / 8 = 409.5 rounds up here as well, so a mapped rectangle agrees with the placed
    // controls. Its lower right corner is that of the client area.
    EXPECT_EQ(CRect(units), CRect(120, 410, 150, 429));
}

TEST_F(DialogTest, ControlsShowTheTemplatesFontUntilGivenAnother) {
    AddSaeubernTemplate();
    CWnd owner;
    ASSERT_TRUE(CreateTopLevel(owner, 100, 100, 400, 300));
    CFont larger;
    // CreatePointFont counts in tenths of a point: 100 is 10 points, and 10 * 96 / 72 = 13.3
    // pixels, which the widget shows as 13.
    ASSERT_TRUE(larger.CreatePointFont(100, "Arial"));
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(806, &owner));
    CWnd* field = dlg.GetDlgItem(1285);
    CFont* font = field->GetFont();
    ASSERT_NE(font, nullptr);
    LOGFONT logFont{};
    font->GetLogFont(&logFont);
    EXPECT_STREQ(logFont.lfFaceName, "MS Sans Serif");
    // A negative lfHeight gives the height of the characters rather than of the whole line: 8 * 96
    // / 72 = 10.7, rounded to 11.
    EXPECT_EQ(logFont.lfHeight, -11);  // 8 points at 96 dots per inch
    EXPECT_EQ(field->GetWidget()->font().pixelSize(), 11);

    CWnd* ok = dlg.GetDlgItem(IDOK);
    ok->SetFont(&larger);
    // The control holds the very handle it was given, not a copy of the font, so the font has to
    // last as long as the button uses it.
    EXPECT_EQ(ok->GetFont()->m_hObject, larger.m_hObject);
    EXPECT_EQ(ok->GetWidget()->font().pixelSize(), 13);
    // SetFont reaches just the one control; its neighbour stays at the template's size.
    EXPECT_EQ(field->GetWidget()->font().pixelSize(), 11);
    dlg.DestroyWindow();
}

// An edit that takes every key itself, as the numeric boxes do.
class WantAllKeysEdit : public CEdit {
    DECLARE_MESSAGE_MAP()
public:
    // Characters in the order they arrived, including a Tab that the dialog left to the edit.
    std::vector<UINT> chars;

protected:
    // The dialog asks this before it uses a key for navigation; with DLGC_WANTALLKEYS it hands
    // over Tab and Enter too.
    UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    void OnChar(UINT nChar, UINT, UINT) {
        chars.push_back(nChar);
        // Passes the character on to the edit's own handling; without it the box would record keys
        // but show no text.
        Default();
    }
};
BEGIN_MESSAGE_MAP(WantAllKeysEdit, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_CHAR()
END_MESSAGE_MAP()

void AddNavigationTemplate() {
    // Laid out so that each way of moving can be told apart: 10 is a plain edit, 11 follows its
    // label directly, 12 has no tab stop, and the default button is 7 instead of IDOK, so its
    // result differs from that of a plain OK.
    ui::AddDialogResource(DialogTest::Program(), 300,
                          {"Navigation", kModal, 0, 0, 200, 100, "MS Sans Serif", 8,
                           {{10, "EDIT", kEdit, "", 5, 5, 50, 12},
                            {-1, "STATIC", SS_LEFT, "&Wert:", 5, 20, 30, 8},
                            {11, "EDIT", kEdit, "", 5, 30, 50, 12},
                            {12, "BUTTON", BS_AUTOCHECKBOX, "ohne Tabstopp", 5, 45, 60, 12},
                            {7, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Anwenden", 100, 5, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 100, 22, 50, 14}}});
}

class NavigationDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    NavigationDlg() : CDialog(300) {}
    WantAllKeysEdit numeric;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The control exists by now, so the member can take over its messages; without this step,
        // its message map would never see a key. As a member it lives as long as the dialog
        // object.
        numeric.SubclassDlgItem(11, this);
        // TRUE leaves the initial focus to the dialog, which puts it on the first tab stop, 10.
        return TRUE;
    }
    void OnApply() { EndDialog(7); }
};
BEGIN_MESSAGE_MAP(NavigationDlg, CDialog)
    ON_COMMAND(7, &NavigationDlg::OnApply)
END_MESSAGE_MAP()

TEST_F(DialogTest, TabPassesAPlainEditAndReachesAnEditThatWantsAllKeys) {
    AddNavigationTemplate();
    NavigationDlg dlg;
    std::vector<int> focus;
    ui::ModalScript script;
    script.Then(DialogStep("Navigation", [&](ui::DialogDriver& d) {
        focus.push_back(FocusId());  // the first tab stop
        Type(Qt::Key_Tab);
        focus.push_back(FocusId());  // past the label, into the numeric edit
        Type(Qt::Key_Tab);           // the numeric edit keeps it as a character
        focus.push_back(FocusId());
        // Tab can no longer leave the numeric edit, so the focus is moved by hand for the rest of
        // the step.
        CWnd::FromHandle(d.Item(7))->SetFocus();
        Type(Qt::Key_Tab);  // the check box has no tab stop
        focus.push_back(FocusId());
        Type(Qt::Key_Tab, Qt::ShiftModifier);
        focus.push_back(FocusId());
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(focus, (std::vector<int>{10, 11, 11, IDCANCEL, 7}));
    // Exactly one Tab: the first was used up in moving here from 10, and the later ones were typed
    // on buttons.
    EXPECT_EQ(dlg.numeric.chars, std::vector<UINT>{'\t'});
}

// A push button with the focus wins over the default one: on Abbrechen, Enter gives IDCANCEL and
// not 7. Escape gives IDCANCEL from within an edit too.
TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    struct Case {
        const char* name;
        Qt::Key key;
        int focusId;
        INT_PTR result;
    };
    const Case cases[] = {
        {"Enter in an edit", Qt::Key_Return, 10, 7},
        {"Enter on a push button", Qt::Key_Return, IDCANCEL, IDCANCEL},
        {"Escape", Qt::Key_Escape, 10, IDCANCEL},
    };
    AddNavigationTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, as the key typed ends the one it is typed in.
        NavigationDlg dlg;
        ui::ModalScript script;
        script.Then(DialogStep("Navigation", [&](ui::DialogDriver& d) {
            CWnd::FromHandle(d.Item(c.focusId))->SetFocus();
            Type(c.key);
        }));
        EXPECT_EQ(dlg.DoModal(), c.result);
    }
}

TEST_F(DialogTest, EnterInAMultiLineEditStartsALineOnlyWhenItWantsReturns) {
    // Both edits are multi-line and differ in ES_WANTRETURN alone, so that style decides whether
    // Enter stays in the edit.
    ui::AddDialogResource(DialogTest::Program(), 301,
                          {"Mehrzeilig", kModal, 0, 0, 200, 100, "MS Sans Serif", 8,
                           {{10, "EDIT", kEdit | ES_MULTILINE, "", 5, 5, 80, 30},
                            {11, "EDIT", kEdit | ES_MULTILINE | ES_WANTRETURN, "", 5, 40, 80, 30},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 100, 5, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 100, 22, 50, 14}}});
    CDialog dlg(301);
    CString typed;
    int afterTab = 0;
    ui::ModalScript script;
    script.Then(DialogStep("Mehrzeilig", [&](ui::DialogDriver& d) {
        CWnd* wantsReturns = CWnd::FromHandle(d.Item(11));
        wantsReturns->SetFocus();
        QTest::keyClicks(wantsReturns->GetWidget(), "a");
        // This Enter must not reach the default button, or the dialog would end before the "b" is
        // typed.
        Type(Qt::Key_Return);
        QTest::keyClicks(wantsReturns->GetWidget(), "b");
        wantsReturns->GetWindowText(typed);
        Type(Qt::Key_Tab);  // Tab stays the dialog's
        afterTab = FocusId();
        CWnd::FromHandle(d.Item(10))->SetFocus();
        Type(Qt::Key_Return);  // the default button
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The edit stores a line break as carriage return and line feed, so one Enter adds two
    // characters.
    EXPECT_EQ(typed, CString("a\r\nb"));
    EXPECT_EQ(afterTab, IDOK);
}

TEST_F(DialogTest, MnemonicOfALabelMovesToTheControlAfterIt) {
    AddNavigationTemplate();
    NavigationDlg dlg;
    int focus = 0;
    ui::ModalScript script;
    script.Then(DialogStep("Navigation", [&](ui::DialogDriver& d) {
        // A static text cannot take the focus, so its mnemonic, the W marked in "&Wert:", goes on
        // to the next control of the template, 11. Starting on 7 rules out that the focus was
        // there already.
        CWnd::FromHandle(d.Item(7))->SetFocus();
        Type(Qt::Key_W, Qt::AltModifier);
        focus = FocusId();
        d.Click(IDCANCEL);
    }));
    dlg.DoModal();
    EXPECT_EQ(focus, 11);
}

void AddRadioTemplate() {
    // WS_GROUP opens a group that runs up to the next item with that style: 1695 and 1696 belong
    // together, and 1606 ends their group by starting its own. Of the two radio buttons just the
    // first is a tab stop, since the arrow keys move within the group.
    ui::AddDialogResource(DialogTest::Program(), 232,
                          {"Optionen", kModal, 0, 0, 200, 80, "MS Sans Serif", 8,
                           {{1695, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "als Bild", 5, 5, 80, 10},
                            {1696, "BUTTON", BS_AUTORADIOBUTTON, "als Vektor", 5, 17, 80, 10},
                            {1606, "BUTTON", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, "im Muster speichern", 5,
                             30, 90, 10},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 120, 5, 50, 14}}});
}

class RadioDlg : public CDialog {
public:
    RadioDlg() : CDialog(232) {}
    int choice = 1;
    int store = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Given the first button of the group, this exchanges the position of the checked one,
        // counted from 0: 1695 is 0 and 1696 is 1.
        DDX_Radio(pDX, 1695, choice);
        DDX_Check(pDX, 1606, store);
    }
};

TEST_F(DialogTest, RadioButtonsOfAGroupExchangeAsOneIndex) {
    AddRadioTemplate();
    struct Case {
        const char* name;
        std::function<void(ui::DialogDriver&)> act;
        int choice;
    };
    const Case cases[] = {
        {"click", [](ui::DialogDriver& d) { d.Click(1695); }, 0},
        {"arrow key", [](ui::DialogDriver& d) {
             CWnd::FromHandle(d.Item(1695))->SetFocus();
             // Down moves to 1696 and checks it in one go; no click or space has to follow.
             Type(Qt::Key_Down);
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDlg dlg;
        // Starts on the button the case should not end on, so an action without effect fails the
        // test.
        dlg.choice = c.choice == 0 ? 1 : 0;
        // 9 is neither BST_UNCHECKED nor BST_CHECKED, so a step that did not run would show.
        UINT firstShown = 9;
        ui::ModalScript script;
        script.Then(DialogStep("Optionen", [&](ui::DialogDriver& d) {
            firstShown = UINT(::SendMessage(d.Item(1695), BM_GETCHECK, 0, 0));
            c.act(d);
            d.Check(1606, BST_CHECKED);
            d.Click(IDOK);
        }));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(firstShown, c.choice == 0 ? BST_UNCHECKED : BST_CHECKED);
        EXPECT_EQ(dlg.choice, c.choice);
        EXPECT_EQ(dlg.store, 1);
    }
}

TEST_F(DialogTest, AModelessDialogHidesOnOkAndAMissingTemplateFails) {
    AddSaeubernTemplate();
    CWnd owner;
    ASSERT_TRUE(CreateTopLevel(owner, 100, 100, 400, 300));
    SaeubernDlg dlg;
    ASSERT_TRUE(dlg.Create(806, &owner));
    dlg.ShowWindow(SW_SHOW);
    dlg.SetDlgItemText(1285, "7.5");
    // OK runs the data exchange and then hides the window without destroying it, so the object can
    // be shown again and its window has to be destroyed separately.
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_DOUBLE_EQ(dlg.von, 7.5);

    // No template was added under 999. DoModal tells this apart from a finished dialog by -1,
    // which is neither IDOK nor IDCANCEL.
    CDialog missing(999);
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_FALSE(missing.Create(999, &owner));
}

TEST_F(DialogTest, ALanguageVariantShowsItsOwnTexts) {
    const DialogTemplate layout{"Farbe", kModal, 0, 0, 120, 60, "MS Sans Serif", 8,
                                {{-1, "STATIC", SS_LEFT, "Nadel:", 5, 5, 40, 8},
                                 {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 60, 40, 50, 14},
                                 {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 5, 40, 50, 14}}};
    // Variants are numbered from 1 and added to the base: the first list is entered as 101, the
    // second as 102. The texts follow the order of the items, and a nullptr or an empty list keeps
    // the layout's own, which is why OK stays "OK".
    ui::AddDialogLanguageResources(Program(), 100, layout,
                                   {{"Farbe", {}}, {"Colour", {"Needle:", nullptr, "Cancel"}}});
    CWnd owner;
    ASSERT_TRUE(CreateTopLevel(owner, 100, 100, 400, 300));
    CDialog english;
    ASSERT_TRUE(english.Create(100 + 2, &owner));
    CString caption;
    english.GetWindowText(caption);
    EXPECT_EQ(caption, CString("Colour"));
    CString cancel;
    english.GetDlgItemText(IDCANCEL, cancel);
    EXPECT_EQ(cancel, CString("Cancel"));
    CString ok;
    english.GetDlgItemText(IDOK, ok);
    EXPECT_EQ(ok, CString("OK"));
    // The variants share one layout, so this also shows that the English texts did not replace
    // those of the first variant.
    EXPECT_EQ(ui::FindDialogResource(nullptr, 101)->items[0].text, CString("Nadel:"));
}

// The label's ink: pixels clearly darker than the dialog's face, from the
// first column on (16 for a check box or radio button: those pixels hold
// the box or the circle).
int LabelInk(const QImage& control, int* darkest, int firstColumn = 16) {
    const int face = qGray(QColor(GetRValue(GetSysColor(COLOR_BTNFACE)), GetGValue(GetSysColor(COLOR_BTNFACE)),
                                  GetBValue(GetSysColor(COLOR_BTNFACE)))
                               .rgb());
    int ink = 0;
    *darkest = 255;
    for (int y = 0; y < control.height(); ++y) {
        for (int x = firstColumn; x < control.width(); ++x) {
            const int grey = qGray(control.pixel(x, y));
            // The margin keeps out the faint smoothing at the edges of letters: on a face of grey
            // 240, say, values below 200 count.
            if (grey < face - 40) {
                ++ink;
                *darkest = std::min(*darkest, grey);
            }
        }
    }
    return ink;
}

TEST_F(DialogTest, DisabledCheckBoxesAndRadioButtonsShowTheirLabelsGreyed) {
    // All three controls carry the same text in the same size, so their ink can be compared
    // directly.
    ui::AddDialogResource(Program(), 807,
                          {"Anzeige", kModal, 0, 0, 160, 70, "MS Sans Serif", 8,
                           {{1300, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "Stiche zeigen", 7, 10, 80, 10},
                            {1301, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED, "Stiche zeigen", 7, 24,
                             80, 10},
                            {1302, "BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_DISABLED | WS_GROUP, "Stiche zeigen",
                             7, 38, 80, 10},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 103, 7, 50, 14}}});
    CDialog dlg(807);
    QImage picture;
    QImage enabled;
    QImage disabledBox;
    QImage disabledRadio;
    ui::ModalScript script;
    script.Then(DialogStep("Anzeige", [&](ui::DialogDriver& d) {
        // Grabbed inside the step because the controls' windows are gone once the dialog has
        // ended; the images are copies that outlast them.
        picture = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
        enabled = dlg.GetDlgItem(1300)->GetWidget()->grab().toImage();
        disabledBox = dlg.GetDlgItem(1301)->GetWidget()->grab().toImage();
        disabledRadio = dlg.GetDlgItem(1302)->GetWidget()->grab().toImage();
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/platform_ui";
    QDir().mkpath(folder);
    // The picture of the whole dialog takes no part in the comparisons; just the saving is
    // checked.
    EXPECT_TRUE(picture.save(folder + "/disabled_check_boxes.png"));
    int darkestEnabled = 255;
    int darkestBox = 255;
    int darkestRadio = 255;
    const int inkEnabled = LabelInk(enabled, &darkestEnabled);
    const int inkBox = LabelInk(disabledBox, &darkestBox);
    const int inkRadio = LabelInk(disabledRadio, &darkestRadio);
    // Stops the test when hardly any text was drawn, as the comparisons below would then mean
    // nothing.
    ASSERT_GT(inkEnabled, 20);
    // The same text greyed: about as much ink, none of it as dark as the
    // enabled label's.
    EXPECT_GT(inkBox, inkEnabled / 2);
    EXPECT_GT(inkRadio, inkEnabled / 2);
    // A label without ink would report 255 and pass this comparison; the ink counts above rule
    // that out.
    EXPECT_GT(darkestBox, darkestEnabled + 40);
    EXPECT_GT(darkestRadio, darkestEnabled + 40);
}

// A disabled static text draws greyed on the face (the system's grey text
// colour), an enabled one in the dialog's black.
TEST_F(DialogTest, DisabledStaticTextsDrawGreyed) {
    // The escape in the text ends after E4 because the n that follows is no hex digit; before a
    // letter from a to f the literal would have to be split.
    ui::AddDialogResource(Program(), 808,
                          {"Anzeige", kModal, 0, 0, 160, 50, "MS Sans Serif", 8,
                           {{1310, "STATIC", SS_LEFT, "Stichl\xE4nge", 7, 10, 80, 10},
                            {1311, "STATIC", SS_LEFT | WS_DISABLED, "Stichl\xE4nge", 7, 24, 80, 10},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 103, 7, 50, 14}}});
    CDialog dlg(808);
    QImage picture;
    QImage enabled;
    QImage disabled;
    ui::ModalScript script;
    script.Then(DialogStep("Anzeige", [&](ui::DialogDriver& d) {
        picture = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
        enabled = dlg.GetDlgItem(1310)->GetWidget()->grab().toImage();
        disabled = dlg.GetDlgItem(1311)->GetWidget()->grab().toImage();
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/platform_ui";
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + "/disabled_static_text.png"));
    int darkestEnabled = 255;
    int darkestDisabled = 255;
    // Counted from column 0, as a static text has no box in front and its letters start at the
    // left edge.
    const int inkEnabled = LabelInk(enabled, &darkestEnabled, 0);
    const int inkDisabled = LabelInk(disabled, &darkestDisabled, 0);
    ASSERT_GT(inkEnabled, 20);
    EXPECT_GT(inkDisabled, inkEnabled / 2);
    // An absolute bound: the enabled text has to be close to black, not merely darker than the
    // face.
    EXPECT_LT(darkestEnabled, 40);
    // The grey text's full-ink pixels are the grey itself.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    // Bounded on both sides: black text would fall below the range and text paler than the
    // system's grey above it.
    EXPECT_NEAR(darkestDisabled, qGray(GetRValue(grey), GetGValue(grey), GetBValue(grey)), 12);
}

}  // namespace
