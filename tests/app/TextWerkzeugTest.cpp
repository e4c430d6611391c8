// The monogram text tool through the program: a new design, "Textmodus"
// from the mode palette's command, a click into the design window, letters
// typed to the window, the undo command, and Kopieren putting the selected
// letters on the clipboard.

#include <functional>
#include <string>

#include <QCoreApplication>

#include "../support/Blockschrift.h"
#include "ProgrammUmgebung.h"
#include "document/EditDoc.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/clipboard/Clipboard.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

// Runs the program from outside by window messages and reads the outcome back from inside.
// Commands go to the main frame, while the click and the letters go to the active design view,
// whose text controller builds the lines that Text() flattens into a string. SendMessage returns
// only when the message has been handled, so each check can follow its message directly. The font
// must be registered and loaded before the first letter is typed, and the fixture empties the font
// registry again after the program has ended.
constexpr UINT kCmdTextNeuesMuster = 32768;
constexpr UINT kCmdTextmodus = 32838;
constexpr UINT kCmdTextRueckgaengig = 32779;
constexpr UINT kCmdTextKopieren = 32775;

// The question whether to save the typed design at the end: no.
class TextNichtSpeichern : public ui::ModalHook {
public:
    // Returning true settles the question before a window comes up, so nothing waits for a user. A
    // message box gets no; the other kinds of request get cancel.
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        answer = request.kind == ui::ModalKind::MessageBox ? IDNO : IDCANCEL;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
};

class TextWerkzeugTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        // The hook is a local object: it must be set before Beende() can raise the save question,
        // and taken out again before it goes out of scope, or the pointer would dangle.
        TextNichtSpeichern nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        // Comes after Beende(), so the running program never loses the font under its texts, and
        // the next test does not find "Block" registered.
        CSchrift::ResetFontRegistry();
        ProgrammUmgebung::TearDown();
    }
    static LPARAM Punkt(CPoint p) { return MAKELPARAM(p.x, p.y); }
    // The current text's letters, lines separated by "|".
    static std::string Text(CTextController& c) {
        std::string s;
        CTextBaustein* text = c.GetCurrentText();
        // Without a current text the loop does not start and the result is an empty string.
        for (CZeile* z = text == nullptr ? nullptr : text->GetFirstLine(); z != nullptr;
             z = text->GetNextLine(z)) {
            // The bar goes before each line but the first, so an empty last line still shows: "xy"
            // and an empty line give "xy|".
            if (z != text->GetFirstLine()) {
                s += "|";
            }
            for (POSITION pos = z->GetChildren().GetHeadPosition(); pos != nullptr;) {
                CString zeichen;
                z->GetChildren().GetNextBaustein(pos)->GetText(zeichen);
                s += static_cast<const char*>(zeichen);
            }
        }
        return s;
    }
};

TEST_F(TextWerkzeugTest, TypedLettersGoIntoTheDesignAndKopierenPutsTheSelectionOnTheClipboard) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    // Emptied after the start, so that whatever the start may have registered is gone and "Block"
    // is the font the test works with.
    CSchrift::ResetFontRegistry();
    CSchrift::RegisterFont("Block", &Blockschrift);
    frame->SendMessage(WM_COMMAND, kCmdTextNeuesMuster, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    CTextController& c = *view->GetTextController();
    ASSERT_TRUE(c.LadeSchrift("Block"));

    frame->SendMessage(WM_COMMAND, kCmdTextmodus, 0);
    // The click below only means something to the text tool if the mode has really changed, so the
    // test stops here otherwise.
    ASSERT_EQ(view->GetAnsichtZustand().toolCmd, kCmdTextmodus);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Punkt(CPoint(200, 200)));
    view->SendMessage(WM_LBUTTONUP, 0, Punkt(CPoint(200, 200)));
    view->SendMessage(WM_CHAR, 'x', 0);
    view->SendMessage(WM_CHAR, 'y', 0);
    // 13 is the carriage return of the Enter key; it begins the second line.
    view->SendMessage(WM_CHAR, 13, 0);
    view->SendMessage(WM_CHAR, 'z', 0);
    EXPECT_EQ(Text(c), "xy|z");
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsModified());

    frame->SendMessage(WM_COMMAND, kCmdTextRueckgaengig, 0);
    // Only the "z" goes: the line break typed before it stays, hence the bar at the end.
    EXPECT_EQ(Text(c), "xy|") << "undo takes the last letter out";

    c.SelectAll();
    frame->SendMessage(WM_COMMAND, kCmdTextKopieren, 0);
    ASSERT_TRUE(::OpenClipboard(view->GetSafeHwnd()));
    // The handle still belongs to the clipboard. Its text is copied while the clipboard is open,
    // and the handle is unlocked but not freed.
    HANDLE daten = ::GetClipboardData(CF_TEXT);
    std::string kopiert;
    if (daten != nullptr) {
        if (const char* text = static_cast<const char*>(::GlobalLock(daten))) {
            kopiert = text;
            ::GlobalUnlock(daten);
        }
    }
    ::CloseClipboard();
    // The empty second line is selected too but adds no line break to the copied text.
    EXPECT_EQ(kopiert, "xy");
    doc->SetModifiedFlag(FALSE);
}

}  // namespace
}  // namespace progtest
