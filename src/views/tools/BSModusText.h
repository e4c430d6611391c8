#pragma once
// The mouse tool of "Textmodus" (32838), editing the monogram texts in the
// design view and in the template view. The view's text controller holds
// the current text, line and letter, the caret and the selected letters;
// the tool turns presses, drags, keys, the wheel and the caret timer into
// the controller's operations and into the undoable text commands, the
// design view's or the template view's by the class of the view.
//
// Action states of this tool (g_nAktion): 0 idle, 1 marquee, 3 a text was
// hit by the press (the drag selects letters).

#include <string>
#include <vector>

#include "platform/core/String.h"
#include "views/tools/BSModus.h"

class CTextController;
class CVuqView;

enum TextAktion : int {
    kTextAktionMarquee = 1,
    kTextAktionText = 3,
};

// The caret's blink, the view's tool timer in text mode, ms.
constexpr UINT kTextCaretTakt = 400;
// The cursors over a text, near the current help line, elsewhere.
constexpr UINT kCursorTextTreffer = 30999;
constexpr UINT kCursorTextHilfslinie = 30998;
constexpr UINT kCursorTextFrei = 30983;

class BSModusText : public BSModus {
public:
    BSModusText();

    void Draw(CView* view, CDC* dc) override;
    void OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    void OnKeyLeft(CView* view, BOOL home) override;
    void OnKeyRight(CView* view, BOOL end) override;
    void OnKeyUp(CView* view, int count) override;
    void OnKeyDown(CView* view, int count) override;
    BOOL OnChar(CView* view, UINT ch) override;
    void Delete(CView* view, BOOL cut) override;
    void Copy(CView* view) override;
    BOOL CanCopy(CView* view) override;
    BOOL Paste(CView* view, BOOL dreiPunkt) override;
    BOOL CanPaste(CView* view) override;
    void OnToolTimer(CView* view) override;
    BOOL SetCursor(CView* view) override;
    void GetIdleMessage(CView* view, UINT* id, LPCSTR* text) override;

    // The selected letters as text: each letter's text, "\r\n" between
    // letters of different lines; empty without a current text.
    static CString AuswahlText(const CTextController& controller);
    // The character codes of pasted bytes (up to the terminating zero):
    // with a right-to-left alphabet a byte 6 or 251 to 254 and the next one
    // form one code, in a double-byte alphabet a lead byte of the code page
    // and the next one; every other byte is one code. A pair cut off by the
    // end of the text gives nothing.
    static std::vector<DWORD> EinfuegeCodes(const std::string& bytes, bool rechtsNachLinks,
                                            bool doppelByte, UINT codePage);

private:
    // The view as a design or template view with a text controller, else null.
    static CVuqView* TextAnsicht(CView* view);
    static CTextController* Controller(CView* view);
    // The undoable text commands of the view's kind.
    static BOOL FuehreEinfuegen(CVuqView* view, DWORD code, bool getippt);
    static BOOL FuehreLoeschen(CVuqView* view, BYTE rueckwaerts, BYTE ausschneiden);
    static BOOL FuehreNeueZeile(CVuqView* view);
    // After a change or caret move: invalidate, keep the caret in sight.
    static void NachCaret(CVuqView* view);
    // Ctrl+Space: the caret to the middle of the client area.
    static void ZentriereCaret(CVuqView* view);
};

// The tool object of the registry.
BSModus* TextWerkzeug();
// The tool's cursors into the program's resources.
void AddTextWerkzeugResourcen();
