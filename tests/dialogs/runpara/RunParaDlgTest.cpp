// Dialog 156: lengths in tenths of a millimetre, the swing and shift table
// and its cells edited in place from the keyboard, and the line count.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/runpara/RunParaDlg.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// Drives the dialog as a user would, through window messages and key presses, and reads the table
// back as text. Line indexes in the helpers count from 0, while the first column of the table
// counts from 1.
class RunParaDlgTest : public ControlTest {
protected:
    // QTest sends keys to a QWidget, so the window handle has to be turned into the widget behind
    // it.
    static QWidget* Widget(ui::DialogDriver& d, int id) { return CWnd::FromHandle(d.Item(id))->GetWidget(); }
    static int Zeilen(ui::DialogDriver& d) { return int(::SendMessage(d.Item(IDC_RP_TABELLE), LB_GETCOUNT, 0, 0)); }
    static CString Zeile(ui::DialogDriver& d, int i) {
        // LB_GETTEXT is not told the buffer size, so a table line must fit into 64 characters with
        // its terminator. The zeros make the result an empty string if nothing is copied.
        char text[64] = {};
        ::SendMessage(d.Item(IDC_RP_TABELLE), LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        return CString(text);
    }
    // Selects the line and presses Space in the table: its swing cell opens.
    static void Bearbeite(ui::DialogDriver& d, int zeile) {
        ::SendMessage(d.Item(IDC_RP_TABELLE), LB_SETCURSEL, WPARAM(zeile), 0);
        ::SetFocus(d.Item(IDC_RP_TABELLE));
        QTest::keyClick(Widget(d, IDC_RP_TABELLE), ' ');
    }
    // Needs an open cell, so Bearbeite has to come first. Return confirms the text; after a swing
    // the same control then holds the shift, so a second call fills that one.
    static void Eingabe(ui::DialogDriver& d, const char* text) {
        CWnd::FromHandle(d.Item(IDC_RP_ZELLE))->SetWindowText(text);
        QTest::keyClick(Widget(d, IDC_RP_ZELLE), Qt::Key_Return);
    }
};

TEST_F(RunParaDlgTest, TheTableShowsAShiftOfZeroAsOneHundredAndTheLengthsInMillimetres) {
    CRunParaDlg dlg;
    dlg.m_nLinien = 3;
    // Swings are tenths of a millimetre, so 12 is shown as 1.2 and -5 as -0.5. The shift beside it
    // is a plain number and is not scaled.
    dlg.m_nSwing = {12, -5, 0, 0, 0};
    dlg.m_nShift = {0, 50, 0, 0, 0};
    dlg.m_nUeberstechen = 7;
    ui::ModalScript script;
    script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
        // Three lines although the arrays hold five values: the table follows m_nLinien.
        ASSERT_EQ(Zeilen(d), 3);
        EXPECT_EQ(Zeile(d, 0), CString("1\t1.2\t100"));
        EXPECT_EQ(Zeile(d, 1), CString("2\t-0.5\t50"));
        EXPECT_EQ(d.Text(IDC_RP_UEBERSTECHEN), CString("0.7"));
        d.SetText(IDC_RP_BOHNENSTICH_BREITE, "2.3");
        d.Click(IDOK);
    }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The 100 shown for a zero shift is also what OK hands back, so a stored 0 does not survive
    // the dialog.
    EXPECT_EQ(dlg.m_nShift[0], 100);
    EXPECT_EQ(dlg.m_nSwing[1], -5);
    // 7 went out as "0.7" and must return as 7; a conversion that cut off instead of rounding
    // could lose a tenth here.
    EXPECT_EQ(dlg.m_nUeberstechen, 7);
    // "2.3" millimetres become 23 tenths.
    EXPECT_EQ(dlg.m_nBohnenstichBreite, 23);
}

TEST_F(RunParaDlgTest, TheLineCountIsClampedFromOneToFive) {
    const struct {
        const char* text;
        int zeilen;
    } faelle[] = {{"7", 5}, {"0", 1}, {"3", 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        CRunParaDlg dlg;
        int zeilen = 0;
        ui::ModalScript script;
        script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
            d.SetText(IDC_RP_LINIEN, f.text);
            // Read before OK is clicked, which shows that the table follows the count field while
            // it is edited and already uses the clamped count.
            zeilen = Zeilen(d);
            d.Click(IDOK);
        }));
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(zeilen, f.zeilen);
        EXPECT_EQ(dlg.m_nLinien, f.zeilen);
    }
}

TEST_F(RunParaDlgTest, EnterAfterASwingMovesOnToTheShiftAndAShiftOfZeroIsStoredAsOneHundred) {
    CRunParaDlg dlg;
    dlg.m_nLinien = 2;
    dlg.m_nShift = {40, 60, 0, 0, 0};
    bool shiftOffen = false;
    ui::ModalScript script;
    script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
        Bearbeite(d, 1);
        // The cell editor is a control that exists all the time and is shown when needed, so
        // visibility tells whether a cell is open.
        EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_RP_ZELLE)));
        Eingabe(d, "-2.5");
        // The shift cell of the same line is open at once.
        shiftOffen = ::IsWindowVisible(d.Item(IDC_RP_ZELLE)) != FALSE;
        // The editor now holds m_nShift[1], which proves that it moved to the next column and not
        // to the next line.
        EXPECT_EQ(d.Text(IDC_RP_ZELLE), CString("60"));
        Eingabe(d, "0");
        // The shift is the last column, so Return closes the editor there instead of moving on.
        EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_RP_ZELLE)));
        EXPECT_EQ(Zeile(d, 1), CString("2\t-2.5\t100"));
        ::SetFocus(d.Item(IDC_RP_E_WINKEL));
        d.Click(IDOK);
    }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(shiftOffen);
    EXPECT_EQ(dlg.m_nSwing[1], -25);
    EXPECT_EQ(dlg.m_nShift[1], 100);
    // The untouched line keeps its own shift; an edit must not spill over into its neighbour.
    EXPECT_EQ(dlg.m_nShift[0], 40);
}

TEST_F(RunParaDlgTest, FieldsOutOfRangeKeepTheDialogOpen) {
    const struct {
        int id;
        const char* text;
    } faelle[] = {{IDC_RP_VERKUERZT, "9"}, {IDC_RP_UEBERSTECHEN, "1.1"}, {IDC_RP_STICHE, "20"},
                  {IDC_RP_E_BREITE, "-100"}, {IDC_RP_E_WINKEL, "181"}, {IDC_RP_BOHNENSTICH_BREITE, "10"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        // A new dialog for each case keeps the other fields at their defaults, so the message can
        // come just from the field under test.
        CRunParaDlg dlg;
        ui::ModalScript script;
        script
            .Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
                d.SetText(f.id, f.text);
                d.Click(IDOK);
                // Works because the refused OK left the dialog open. If the value were accepted,
                // DoModal would return IDOK and the check below would fail.
                d.Click(IDCANCEL);
            }))
            .AnswerMessageBox(IDOK);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // Nothing left in the script means that the message box really appeared and used up its
        // answer.
        EXPECT_EQ(script.Remaining(), 0u);
    }
}

// A picture for a person to look at: 156 with the cell editor open.
TEST_F(RunParaDlgTest, Screenshot) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(ordner);
    CRunParaDlg dlg;
    dlg.m_nLinien = 4;
    dlg.m_nSwing = {10, 20, -10, 5, 0};
    QImage bild;
    ui::ModalScript script;
    script.Then(DialogStep("Parameter", [&](ui::DialogDriver& d) {
        Bearbeite(d, 2);
        Pump(20);
        // Grabbed inside the step, while the dialog window still exists; the image outlives it and
        // is saved after DoModal.
        bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
        ::SetFocus(d.Item(IDC_RP_E_WINKEL));
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bild.save(ordner + "/156_zelleneditor.png"));
}

}  // namespace
