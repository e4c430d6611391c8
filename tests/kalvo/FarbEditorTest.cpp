// The colour editor's controls and "Farbe einstellen" through its export:
// languages, the editor's edits in step, the field's and the bar's limits,
// the number edit's range, and the caller's window while the dialog runs.

#include <QTest>

#include "FarbDlgUmgebung.h"
#include "common/Farbmodell.h"
#include "kalvo/Kalvo.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/farbdlg/FarbSteuerungen.h"
#include "platform/ui/Messages.h"

namespace {

using muster_test::FarbDlgUmgebung;

// Each test hands Einstellen a lambda that acts on the open dialog. Checks on the controls belong
// in that lambda, checks on the result and the colour after the call.
class FarbEditorTest : public FarbDlgUmgebung {
protected:
    // Runs the export with one scripted step on the dialog.
    int Einstellen(int sprache, COLORREF& farbe, const char* titel,
                   std::function<void(ui::DialogDriver&)> act, HWND eltern = nullptr) {
        // The step is queued first, since FarbeDefinieren returns only when the dialog has closed.
        // The lambda must therefore click OK or Cancel itself.
        ui::ModalScript script;
        script.Then(DialogStep(titel, std::move(act)));
        const int ergebnis = FarbeDefinieren(eltern, sprache, &farbe);
        EXPECT_EQ(script.Remaining(), 0u);
        // Keeps the template number of the first dialog seen, or 0 if none opened, for the
        // language test.
        m_gesehen = script.Seen().empty() ? 0 : script.Seen().front().id;
        return ergebnis;
    }
    // Good for plain window calls. Tests that need a control's own class use FromHandlePermanent
    // with a dynamic_cast instead.
    static CWnd* Item(ui::DialogDriver& d, int id) { return CWnd::FromHandle(d.Item(id)); }
    // Type names no control, so a test that types keys sets the focus first.
    static void Fokus(ui::DialogDriver& d, int id) { Item(d, id)->SetFocus(); }

    UINT m_gesehen = 0;
};

// On a field of 256 by 256 pixels each pixel is one value. The hue x grows to the right, the
// saturation y grows upwards: row 0 gives 255, row 128 gives 127 and row 255 gives 0.
TEST_F(FarbEditorTest, FieldCornersGiveTheEdgeHuesAndSaturations) {
    struct Fall {
        const char* name;
        CPoint punkt;
        int x;
        int y;
    };
    const Fall faelle[] = {
        {"top left", {0, 0}, 0, 255},
        {"bottom right", {255, 255}, 255, 0},
        {"middle", {128, 128}, 128, 127},
    };
    for (const Fall& f : faelle) {
        int x = -1;
        int y = -1;
        ASSERT_TRUE(CFarbFeld::PositionAus(f.punkt, CSize(256, 256), x, y)) << f.name;
        EXPECT_EQ(x, f.x) << f.name;
        EXPECT_EQ(y, f.y) << f.name;
    }
}

// A drag can leave the field on either side. Each coordinate is held at the nearest edge: (-40,
// 900) acts as the bottom left corner and (700, -30) as the top right one.
TEST_F(FarbEditorTest, FieldDragBeyondTheFieldKeepsHueAndSaturationInBytes) {
    int x = -1;
    int y = -1;
    ASSERT_TRUE(CFarbFeld::PositionAus(CPoint(-40, 900), CSize(256, 256), x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(CFarbFeld::PositionAus(CPoint(700, -30), CSize(256, 256), x, y));
    EXPECT_EQ(x, 255);
    EXPECT_EQ(y, 255);
}

// Without a width or a height there is no position to compute. The functions return false and
// leave the outputs alone, which the starting value 7 makes visible.
TEST_F(FarbEditorTest, FieldOrBarWithoutAreaSendsNothing) {
    int x = 7;
    int y = 7;
    EXPECT_FALSE(CFarbFeld::PositionAus(CPoint(3, 3), CSize(0, 120), x, y));
    EXPECT_FALSE(CFarbFeld::PositionAus(CPoint(3, 3), CSize(120, 0), x, y));
    int wert = 7;
    EXPECT_FALSE(CHelligkeitsBalken::WertAus(3, 0, wert));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(wert, 7);
}

// The bar runs from 255 at the top to 0 at the bottom, and positions outside stay at the nearer
// end. With a height of 120, position 60 is halfway down and gives 127.
TEST_F(FarbEditorTest, BarValueStaysInAByte) {
    int wert = -1;
    ASSERT_TRUE(CHelligkeitsBalken::WertAus(-500, 120, wert));
    EXPECT_EQ(wert, 255);
    ASSERT_TRUE(CHelligkeitsBalken::WertAus(5000, 120, wert));
    EXPECT_EQ(wert, 0);
    ASSERT_TRUE(CHelligkeitsBalken::WertAus(60, 120, wert));
    EXPECT_EQ(wert, 127);
}

TEST_F(FarbEditorTest, LanguagesZeroAndElevenOpenTheEnglishTemplate) {
    // Only 2 is the number of English; 0 and 11 stand for numbers that have no template of their
    // own here and fall back to English.
    for (const int sprache : {0, 11, 2}) {
        COLORREF farbe = RGB(10, 20, 30);
        Einstellen(sprache, farbe, "set color", [](ui::DialogDriver& d) {
            EXPECT_EQ(d.Text(IDCANCEL), "Cancel");
            d.Click(IDCANCEL);
        });
        // The template number shows which language was loaded: 142 is the English dialog and 141,
        // checked below, the German one.
        EXPECT_EQ(m_gesehen, 142u) << sprache;
    }
    COLORREF farbe = 0;
    Einstellen(1, farbe, "Farbe einstellen", [](ui::DialogDriver& d) {
        EXPECT_EQ(d.Text(IDCANCEL), "Abbrechen");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(m_gesehen, 141u);
}

TEST_F(FarbEditorTest, OkGivesTheRgbEditsAndCancelKeepsTheColour) {
    // Three different parts, so that edits filled in the wrong order would show.
    COLORREF farbe = RGB(200, 100, 50);
    EXPECT_EQ(Einstellen(2, farbe, "set color",
                         [](ui::DialogDriver& d) {
                             EXPECT_EQ(d.Text(IDC_FE_ROT), "200");
                             EXPECT_EQ(d.Text(IDC_FE_GRUEN), "100");
                             EXPECT_EQ(d.Text(IDC_FE_BLAU), "50");
                             d.SetText(IDC_FE_GRUEN, "7");
                             d.Click(IDOK);
                         }),
              TRUE);
    // Only green was typed over; red and blue come back as they were handed in.
    EXPECT_EQ(farbe, RGB(200, 7, 50));
    // The second run starts from the colour the first one returned. The red typed here is dropped
    // by Cancel, so the variable still holds the earlier result.
    EXPECT_EQ(Einstellen(2, farbe, "set color",
                         [](ui::DialogDriver& d) {
                             d.SetText(IDC_FE_ROT, "1");
                             d.Click(IDCANCEL);
                         }),
              FALSE);
    EXPECT_EQ(farbe, RGB(200, 7, 50));
}

TEST_F(FarbEditorTest, TypingAHueUpdatesRgbSampleBarAndField) {
    // Pure red has full saturation and value, so after the hue changes the other two stay at 255.
    COLORREF farbe = RGB(255, 0, 0);
    Einstellen(2, farbe, "set color", [](ui::DialogDriver& d) {
        Fokus(d, IDC_FE_FARBE);
        d.SetText(IDC_FE_FARBE, "85");  // a third of the circle: green
        // The expected parts come from the same colour model instead of fixed numbers, so its
        // rounding does not matter here.
        const COLORREF gruen = CHSV(85, 255, 255).ToRGB();
        EXPECT_EQ(d.Text(IDC_FE_ROT).str(), std::to_string(GetRValue(gruen)));
        EXPECT_EQ(d.Text(IDC_FE_GRUEN).str(), std::to_string(GetGValue(gruen)));
        // The dynamic_cast also proves that the control is an object of the dialog's own class and
        // not just a plain window.
        auto* probe = dynamic_cast<CFarbProbe*>(CWnd::FromHandlePermanent(d.Item(IDC_FE_PROBE)));
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->GetFarbe(), gruen);
        auto* feld = dynamic_cast<CFarbFeld*>(CWnd::FromHandlePermanent(d.Item(IDC_FE_FELD)));
        ASSERT_NE(feld, nullptr);
        // The field's x is the hue and its y the saturation.
        EXPECT_EQ(feld->GetX(), 85);
        EXPECT_EQ(feld->GetY(), 255);
        d.Click(IDCANCEL);
    });
}

TEST_F(FarbEditorTest, FieldMessageIsEchoedOnceWithoutALoop) {
    // A grey has hue 0 and saturation 0, so the field starts at (0, 0); the value 128 is kept
    // through the test.
    COLORREF farbe = RGB(128, 128, 128);
    Einstellen(2, farbe, "set color", [](ui::DialogDriver& d) {
        Fokus(d, IDC_FE_FARBE);
        CWnd* dlg = CWnd::FromHandle(d.Window());
        // Sent straight to the dialog, as if from the field: hue 40 in the low word, saturation
        // 200 in the high word. SendMessage returns after the message is handled, so the edits can
        // be read at once.
        dlg->SendMessage(UM_FARBFELD, 0, LPARAM(MAKELONG(WORD(40), WORD(200))));
        EXPECT_EQ(d.Text(IDC_FE_FARBE), "40");
        EXPECT_EQ(d.Text(IDC_FE_SAETTIGUNG), "200");
        const COLORREF soll = CHSV(40, 200, 128).ToRGB();
        EXPECT_EQ(d.Text(IDC_FE_ROT).str(), std::to_string(GetRValue(soll)));
        auto* feld = dynamic_cast<CFarbFeld*>(CWnd::FromHandlePermanent(d.Item(IDC_FE_FELD)));
        ASSERT_NE(feld, nullptr);
        // The focused edit's echo of the message was swallowed: the field
        // (which the message does not move) stays where the grey put it.
        EXPECT_EQ(feld->GetX(), 0);
        EXPECT_EQ(feld->GetY(), 0);
        // The next typed change is taken again.
        d.SetText(IDC_FE_FARBE, "3");
        // The hue is the one just typed and the saturation still the 200 from the message, so the
        // dialog did keep the message's values although the field had not moved.
        EXPECT_EQ(feld->GetX(), 3);
        EXPECT_EQ(feld->GetY(), 200);
        d.Click(IDCANCEL);
    });
}

TEST_F(FarbEditorTest, NumberEditKeepsItsRange) {
    COLORREF farbe = 0;
    Einstellen(2, farbe, "set color", [](ui::DialogDriver& d) {
        Fokus(d, IDC_FE_ROT);
        d.SetText(IDC_FE_ROT, "30");
        CEdit* edit = static_cast<CEdit*>(Item(d, IDC_FE_ROT));
        // Puts the caret behind "30", so the typed 0 makes 300, which the edit cuts to its upper
        // limit of 255.
        edit->SetSel(2, 2);
        Type(Qt::Key_0);
        EXPECT_EQ(d.Text(IDC_FE_ROT), "255");
        d.SetText(IDC_FE_ROT, "0");
        // At the lower limit minus changes nothing, while plus counts up by one. The letter
        // afterwards must leave the number as it is.
        Type(Qt::Key_Minus);
        EXPECT_EQ(d.Text(IDC_FE_ROT), "0");
        Type(Qt::Key_Plus);
        EXPECT_EQ(d.Text(IDC_FE_ROT), "1");
        Type(Qt::Key_X);
        EXPECT_EQ(d.Text(IDC_FE_ROT), "1");
        d.Click(IDCANCEL);
    });
}

TEST_F(FarbEditorTest, CallersWindowIsDisabledWhileTheDialogRuns) {
    // A real top-level window is needed here, as its enabled state is what the test watches.
    CWnd eltern;
    ASSERT_TRUE(eltern.CreateEx(0, "STATIC", "Eltern", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(0, 0, 200, 200), nullptr, 0));
    COLORREF farbe = 0;
    bool gesperrt = false;
    Einstellen(
        2, farbe, "set color",
        [&](ui::DialogDriver& d) {
            // Noted while the dialog is open, because the state is gone once the call returns.
            gesperrt = !eltern.IsWindowEnabled();
            d.Click(IDCANCEL);
        },
        eltern.m_hWnd);
    EXPECT_TRUE(gesperrt);
    // The caller's window must be usable again after a cancelled dialog too.
    EXPECT_TRUE(eltern.IsWindowEnabled());
    eltern.DestroyWindow();
}

}  // namespace
