// The monogram text tool: the caret placed and moved, letters selected by
// drag and marquee, typing, deleting and new lines as undoable steps, the
// caret's blink, the cursor and the controller's status as the prompt.
#include "views/tools/BSModusText.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "model/WerkzeugZustand.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/clipboard/Clipboard.h"
#include "views/basis/VuqView.h"
#include "views/edit/EditView.h"
#include "views/lineal/LinealBar.h"
#include "views/schablone/SchabloneView.h"
#include "views/tools/WerkzeugHilfen.h"
#include "views/undo/SchabloneTextCommand.h"
#include "views/undo/TextUndoCommand.h"

namespace {

// The block tool, which a double click in a design view switches to.
constexpr int kTextZumBausteinWerkzeug = 32835;

// Reads the key itself, because the key handlers get no flags; the top bit of the result is set
// while Shift is down.
bool TextShiftGehalten() {
    return (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
CPoint TextGerundet(const CFloatVect& p) {
    return CPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

// A 32 by 32 cursor, black where ink says, a white rim round it.
template <class Tinte>
std::vector<uint32_t> TextCursorPixel(Tinte tinte) {
    // The shape is also asked one pixel outside the square, from -1 to 32, so tinte must answer
    // for such points and must not index an array with them.
    constexpr int n = 32;
    std::vector<uint32_t> p(size_t(n * n), 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (tinte(x, y)) {
                p[size_t(y * n + x)] = 0xFF000000u;
                continue;
            }
            bool rand = false;
            // The pixel turns white as soon as one of its eight neighbours has ink; the flag in
            // both loop conditions ends the search at the first hit.
            for (int dy = -1; dy <= 1 && !rand; ++dy) {
                for (int dx = -1; dx <= 1 && !rand; ++dx) {
                    rand = tinte(x + dx, y + dy);
                }
            }
            p[size_t(y * n + x)] = rand ? 0xFFFFFFFFu : 0u;
        }
    }
    return p;
}

// The I-beam of text input, with a mark beside it: none, a curve (a help
// line is near) or a frame (over a text).
bool TextBalken(int x, int y) {
    // A stem at x 15 over rows 6 to 25 with a bar seven pixels wide at each end. The hot spot 15,
    // 15 given to each cursor lies on this stem.
    return (x == 15 && y >= 6 && y <= 25) || ((y == 6 || y == 25) && x >= 12 && x <= 18);
}

// A lead byte of the double-byte code pages: Shift-JIS, GBK, Korean and Big5.
bool TextIstFuehrendesByte(BYTE b, UINT codePage) {
    // Shift-JIS leaves a gap between its two ranges for single-byte katakana: 0x83 starts a pair,
    // 0xB1 stands alone.
    switch (codePage) {
    case 932:
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950:
        return b >= 0x81 && b <= 0xFE;
    default:
        return false;
    }
}

// The default ANSI code page of the clipboard's locale; 1252 without one.
UINT TextAblageCodePage() {
    // The clipboard must already be open here. The handle stays the clipboard's own, so it is
    // unlocked afterwards but not freed.
    HANDLE ort = ::GetClipboardData(CF_LOCALE);
    const auto* lcid = ort == nullptr ? nullptr : static_cast<const LCID*>(::GlobalLock(ort));
    UINT codePage = 1252;
    if (lcid != nullptr) {
        // Windows gives the code page as digits, and "0" for a locale that has none; the test for
        // a value above zero then keeps 1252.
        char puffer[10] = {};
        if (::GetLocaleInfoA(*lcid, LOCALE_IDEFAULTANSICODEPAGE, puffer, int(sizeof puffer)) > 0 &&
            std::atoi(puffer) > 0) {
            codePage = UINT(std::atoi(puffer));
        }
        ::GlobalUnlock(ort);
    }
    return codePage;
}

// Characters as bytes of a code page: the current one for the time of the
// conversion; a code page this system cannot convert keeps the current one.
std::string TextInCodePage(const QString& text, UINT codePage) {
    const UINT aktuell = GetACP();
    // The switch is only tried when the pages differ. If it fails, nothing was changed, so there
    // is nothing to set back on this path.
    if (codePage == aktuell || !gdi::SetAnsiCodePage(codePage)) {
        return gdi::ToAnsi(text);
    }
    std::string bytes = gdi::ToAnsi(text);
    // The page is process state in gdi, so it has to go back before anything else converts text.
    gdi::SetAnsiCodePage(aktuell);
    return bytes;
}

}  // namespace

BSModusText::BSModusText() : BSModus(32838) {}

// One object, built on the first call, serves all views. Members such as m_nSchritt are therefore
// shared between views and not kept for each of them.
BSModus* TextWerkzeug() {
    static BSModusText werkzeug;
    return &werkzeug;
}

void AddTextWerkzeugResourcen() {
    const HINSTANCE modul = gdi::ModuleHandle(gdi::kProgramModule);
    // The pixel vectors are static so that the pointers handed to AddCursorResource stay valid
    // after this function returns.
    static const std::vector<uint32_t> frei = TextCursorPixel(TextBalken);
    static const std::vector<uint32_t> linie = TextCursorPixel([](int x, int y) {
        // Integer division flattens the middle of the curve: x 20 to 24 all give row 26, while x
        // 27 gives 26 + 25 / 6 = 30.
        const int bogen = 26 + (x - 22) * (x - 22) / 6;
        return TextBalken(x, y) || (x >= 19 && x <= 29 && y == bogen);
    });
    static const std::vector<uint32_t> treffer = TextCursorPixel([](int x, int y) {
        return TextBalken(x, y) || ((x == 20 || x == 28) && y >= 10 && y <= 20) ||
               ((y == 10 || y == 20) && x >= 20 && x <= 28);
    });
    gdi::AddCursorResource(modul, {kCursorTextFrei, 32, 32, POINT{15, 15}, frei.data()});
    gdi::AddCursorResource(modul, {kCursorTextHilfslinie, 32, 32, POINT{15, 15}, linie.data()});
    gdi::AddCursorResource(modul, {kCursorTextTreffer, 32, 32, POINT{15, 15}, treffer.data()});
}

// ---- shared pieces

CVuqView* BSModusText::TextAnsicht(CView* view) {
    // The class test comes first because the cast below it is unchecked. A null result means that
    // the view cannot take text, and most handlers then leave the event to the base tool.
    if (view == nullptr || !(view->IsKindOf(RUNTIME_CLASS(CEdit_View)) ||
                             view->IsKindOf(RUNTIME_CLASS(CSchabloneView)))) {
        return nullptr;
    }
    auto* vuq = static_cast<CVuqView*>(view);
    return vuq->GetTextController() != nullptr ? vuq : nullptr;
}

// Adds the font step to TextAnsicht. Handlers that take the controller straight from TextAnsicht
// do not pass through that step.
CTextController* BSModusText::Controller(CView* view) {
    CVuqView* vuq = TextAnsicht(view);
    CTextController* controller = vuq == nullptr ? nullptr : vuq->GetTextController();
    // A tool that has no font yet takes the program's start font, so that
    // the first click and the first key already write.
    if (controller != nullptr) {
        controller->LadeStartSchrift();
    }
    return controller;
}

// The view must come from TextAnsicht: whatever is not a CSchabloneView is then a CEdit_View, so
// two command classes are enough. OnChar passes getippt as true, Paste as false.
BOOL BSModusText::FuehreEinfuegen(CVuqView* view, DWORD code, bool getippt) {
    if (view->IsKindOf(RUNTIME_CLASS(CSchabloneView))) {
        return view->ExecuteCommand(new SchabloneZeichenEinfuegenCommand(code, getippt)) ? TRUE : FALSE;
    }
    return view->ExecuteCommand(new ZeichenEinfuegenCommand(code, getippt)) ? TRUE : FALSE;
}

// Backspace comes in with rueckwaerts 1, the Delete method with 0; ausschneiden is 1 only when
// that method is called for a cut.
BOOL BSModusText::FuehreLoeschen(CVuqView* view, BYTE rueckwaerts, BYTE ausschneiden) {
    if (view->IsKindOf(RUNTIME_CLASS(CSchabloneView))) {
        return view->ExecuteCommand(new SchabloneZeichenLoeschenCommand(rueckwaerts, ausschneiden))
                   ? TRUE
                   : FALSE;
    }
    return view->ExecuteCommand(new ZeichenLoeschenCommand(rueckwaerts, ausschneiden)) ? TRUE : FALSE;
}

// Used for the Enter key and for each carriage return in pasted text, so both make a line through
// the same command.
BOOL BSModusText::FuehreNeueZeile(CVuqView* view) {
    if (view->IsKindOf(RUNTIME_CLASS(CSchabloneView))) {
        return view->ExecuteCommand(new SchabloneNeueZeileCommand()) ? TRUE : FALSE;
    }
    return view->ExecuteCommand(new NeueZeileCommand()) ? TRUE : FALSE;
}

// Called after a change to the text or the caret, so it reads the caret position only now. The
// view must have a controller, as every view from TextAnsicht does.
void BSModusText::NachCaret(CVuqView* view) {
    view->InvalidateView();
    CFloatVect caret;
    view->GetTextController()->GetCaretPos(caret);
    AutoScrollStep(view, TextGerundet(caret), FALSE);
}

// Puts the caret in the middle of the window by measuring the visible part in design units at the
// current zoom, finding its new top-left corner and scrolling by the distance to it.
void BSModusText::ZentriereCaret(CVuqView* view) {
    CFloatVect caret;
    view->GetTextController()->GetCaretPos(caret);
    CRect client;
    view->GetClientRect(&client);
    const CFloatVect a = view->ClientToDesign(CFloatVect(float(client.left), float(client.top)));
    const CFloatVect b = view->ClientToDesign(CFloatVect(float(client.right), float(client.bottom)));
    // The absolute value is needed because design y runs against client y, so the height would
    // otherwise come out negative.
    const int w = int(std::lround(std::fabs(b.x - a.x)));
    const int h = int(std::lround(std::fabs(b.y - a.y)));
    const CPoint c = TextGerundet(caret);
    // Design y grows upwards: the target is the client's top-left corner.
    const CPoint ziel = view->CDIBSectionView::LogicalToClient(CPoint(c.x - w / 2, c.y + h / 2));
    const CPoint scroll = view->GetDeviceScrollPosition();
    // The corner is relative to the present window, so it is added to the scroll position: 300,
    // 200 and a corner at 120, -40 give 420, 160.
    view->ScrollToPosition(CPoint(scroll.x + ziel.x, scroll.y + ziel.y));
    view->UpdateWindow();
}

// Builds the text in the order of the selected ids, with a line break wherever two neighbouring
// letters lie in different lines: A and B in one line and C in the next give "AB", a break, then
// "C". Without a current text the result is empty.
CString BSModusText::AuswahlText(const CTextController& controller) {
    CString text;
    CTextBaustein* block = controller.GetCurrentText();
    if (block == nullptr) {
        return text;
    }
    const CZeile* vorige = nullptr;
    bool erster = true;
    for (int id : controller.GetAuswahl()) {
        // The letter with the id and its line.
        CBaustein* buchstabe = nullptr;
        CZeile* zeile = nullptr;
        // The inner break leaves only the letter loop; the test on buchstabe ends the line loop.
        // By then z has already moved on, which is why the line is kept in zeile.
        for (CZeile* z = block->GetFirstLine(); z != nullptr && buchstabe == nullptr;
             z = block->GetNextLine(z)) {
            for (POSITION pos = z->GetChildren().GetHeadPosition(); pos != nullptr;) {
                CBaustein* b = z->GetChildren().GetNextBaustein(pos);
                if (b != nullptr && b->GetId() == id) {
                    buchstabe = b;
                    zeile = z;
                    break;
                }
            }
        }
        // An id with no letter in the current text is passed over and leaves vorige alone, so it
        // adds no line break.
        if (buchstabe == nullptr) {
            continue;
        }
        // For the first letter vorige is still null and would differ from any line; erster keeps
        // the text from starting with a break.
        if (!erster && zeile != vorige) {
            text += "\r\n";
        }
        CString zeichen;
        buchstabe->GetText(zeichen);
        text += zeichen;
        vorige = zeile;
        erster = false;
    }
    return text;
}

// ---- drawing

void BSModusText::Draw(CView* view, CDC* dc) {
    if (CTextController* c = Controller(view); c != nullptr && dc != nullptr) {
        // The state is asked before ShowCaret is called, so this paint draws the caret only if it
        // was already shown.
        if (c->IsCaretShown()) {
            c->DrawCaret(dc);
        }
        c->ShowCaret();
        c->DrawSelection(dc);
    }
    BSModus::Draw(view, dc);
}

// ---- buttons

void BSModusText::OnLButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    // The press is tried in a fixed order: a text first, then a guide line, and only then does a
    // marquee start. The choice is left in g_nAktion, by which OnMouseMove and OnLButtonUp decide
    // what the drag does.
    CVuqView* ansicht = TextAnsicht(view);
    if (ansicht == nullptr) {
        BSModus::OnLButtonDown(view, flags, pt);
        return;
    }
    CTextController* c = ansicht->GetTextController();
    // Cleared first, because the test below takes this value to mean that no text was hit; an
    // action left from an earlier drag would hide the miss.
    g_nAktion = kAktionKeine;
    if (c->ClickAt(*pt, (flags & MK_SHIFT) != 0)) {
        g_nAktion = kTextAktionText;
    }
    ansicht->InvalidateView();
    if (g_nAktion == kAktionKeine) {
        // A grabbed guide line ends the press here: the selection stays and the base handler is
        // not called.
        if (GrabGuideLine(view, flags, pt)) {
            return;
        }
        // With Shift the old selection stays, and OnLButtonUp hands the same key to SelectInRect.
        if ((flags & MK_SHIFT) == 0) {
            c->ClearSelection();
        }
        g_nAktion = kTextAktionMarquee;
    }
    BSModus::OnLButtonDown(view, flags, pt);
}

// Acts only while this view has the capture, so a move without a pressed button goes straight to
// the base.
BOOL BSModusText::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    CVuqView* ansicht = TextAnsicht(view);
    g_nMoveFlags = int(flags);
    if (ansicht != nullptr && HatCapture(view)) {
        if (g_nAktion == kTextAktionMarquee) {
            AutoScrollStep(view, TextGerundet(*pt), FALSE);
            if ((flags & MK_CONTROL) != 0) {
                // The marquee is carried along instead of growing.
                g_ptDown = g_ptDown + (*pt - g_ptAktuell);
            }
        } else if (g_nAktion == kTextAktionText) {
            AutoScrollStep(view, TextGerundet(*pt), FALSE);
            ansicht->GetTextController()->DragSelectTo(*pt);
        }
    }
    return BSModus::OnMouseMove(view, flags, pt);
}

void BSModusText::OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    CVuqView* ansicht = TextAnsicht(view);
    if (ansicht != nullptr && HatCapture(view)) {
        CTextController* c = ansicht->GetTextController();
        if (g_nAktion == kTextAktionText) {
            // The release point may differ from the last move, so the drag is brought up to it
            // before the selection is finished.
            g_ptAktuell = *pt;
            c->DragSelectTo(*pt);
            ansicht->InvalidateView();
        } else if (g_nAktion == kTextAktionMarquee) {
            CRect rahmen(TextGerundet(g_ptDown), TextGerundet(g_ptAktuell));
            // A drag can run in any direction: from 50, 40 to 10, 60 the rectangle becomes left
            // 10, top 40, right 50, bottom 60.
            rahmen.NormalizeRect();
            // A plain click on empty ground also arrives here, as a marquee whose corners
            // coincide.
            if (!c->SelectInRect(rahmen, (flags & MK_SHIFT) != 0)) {
                // Nothing selected: the caret for a new text goes here.
                c->m_nHelplineId = 0;
                c->m_dCaretPos = 0.0;
                c->SetCaretPos(g_ptAktuell);
            }
            ansicht->InvalidateView();
        }
    }
    BSModus::OnLButtonUp(view, flags, pt);
    // Reset only after the base handler, which can still read the action of the finished drag.
    g_nAktion = kAktionKeine;
}

void BSModusText::OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) {
    CTextController* c = Controller(view);
    if (c != nullptr && c->GetCurrentText() != nullptr && c->GetCurrentLine() != nullptr) {
        if ((flags & MK_SHIFT) != 0) {
            // The letter after the caret alone becomes the selection.
            CZeile* zeile = c->GetCurrentLine();
            CBausteinList& buchstaben = zeile->GetChildren();
            // No current letter means the caret stands before the first one, so the search starts
            // at the head of the line.
            POSITION pos = c->GetCurrentLetter() == nullptr ? buchstaben.GetHeadPosition()
                                                            : buchstaben.Find(c->GetCurrentLetter());
            // Steps past the current letter. In a line A, B, C a caret after A selects B; after C
            // the position becomes null and the selection stays as it was.
            if (pos != nullptr && c->GetCurrentLetter() != nullptr) {
                buchstaben.GetNext(pos);
            }
            if (pos != nullptr) {
                if (CBaustein* naechster = buchstaben.GetBaustein(pos)) {
                    c->ClearSelection();
                    const_cast<std::vector<int>&>(c->GetAuswahl()).push_back(naechster->GetId());
                }
            }
            static_cast<CVuqView*>(view)->InvalidateView();
        } else if (auto* entwurf = dynamic_cast<CEdit_View*>(view)) {
            entwurf->SetToolCmd(kTextZumBausteinWerkzeug);
        }
    }
    BSModus::OnLButtonDblClk(view, flags, pt);
}

void BSModusText::OnRButtonDown(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonDown(view, flags, pt);
    // Step 1 marks a right press that belongs to no two-point or rubber-band action; OnRButtonUp
    // looks for this mark.
    if (g_nAktion != kAktionZweiPunkte && g_nAktion != kAktionPunkteGummiband) {
        m_nSchritt = 1;
    }
}

void BSModusText::OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) {
    BSModus::OnRButtonUp(view, flags, pt);
    // OnToolTimer blinks the caret only while the view's timer runs at this interval, so it is
    // started again after the click.
    StarteWerkzeugTimer(view, kTextCaretTakt);
    auto* entwurf = dynamic_cast<CEdit_View*>(view);
    if (entwurf != nullptr && g_nAktion != kAktionZweiPunkte &&
        g_nAktion != kAktionPunkteGummiband && m_nSchritt == 1) {
        // The mark is taken back before the bar appears, so one press opens it once.
        m_nSchritt = 0;
        ZeigeParaBarAm(entwurf, *pt, entwurf->GetParaBarModus());
    }
}

BOOL BSModusText::OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) {
    if (TextAnsicht(view) != nullptr) {
        // One event moves the caret one letter however large delta is: 240 counts like 120.
        // Smaller steps go to the base. Since OnKeyLeft and OnKeyRight read Shift themselves, it
        // works with the wheel too.
        if (delta <= -120) {
            OnKeyLeft(view, FALSE);
            return TRUE;
        }
        if (delta >= 120) {
            OnKeyRight(view, FALSE);
            return TRUE;
        }
    }
    return BSModus::OnMouseWheel(view, flags, delta, pt);
}

void BSModusText::Cancel(CView* view) {
    // Only a running drag needs the repaint, and the capture is tested before the base's Cancel
    // runs.
    if (HatCapture(view)) {
        if (CVuqView* ansicht = TextAnsicht(view)) {
            ansicht->InvalidateView();
        }
    }
    g_nAktion = kAktionKeine;
    BSModus::Cancel(view);
}

// ---- keys

void BSModusText::OnKeyLeft(CView* view, BOOL home) {
    // The caret moves first, then NachCaret repaints and follows it; the base handler runs for
    // every view, with or without text.
    if (CVuqView* ansicht = TextAnsicht(view)) {
        CTextController* c = ansicht->GetTextController();
        const bool shift = TextShiftGehalten();
        if (home) {
            c->CaretHome(shift);
        } else {
            c->CaretLeft(shift);
        }
        NachCaret(ansicht);
    }
    BSModus::OnKeyLeft(view, home);
}

void BSModusText::OnKeyRight(CView* view, BOOL end) {
    if (CVuqView* ansicht = TextAnsicht(view)) {
        CTextController* c = ansicht->GetTextController();
        const bool shift = TextShiftGehalten();
        if (end) {
            c->CaretEnd(shift);
        } else {
            c->CaretRight(shift);
        }
        NachCaret(ansicht);
    }
    BSModus::OnKeyRight(view, end);
}

void BSModusText::OnKeyUp(CView* view, int count) {
    // One line a key, whatever the arrow-step settings.
    if (CVuqView* ansicht = TextAnsicht(view)) {
        ansicht->GetTextController()->LineUp(TextShiftGehalten());
        NachCaret(ansicht);
        // The base gets 0 in place of the caller's count, since the line step has already been
        // made here.
        BSModus::OnKeyUp(view, 0);
        return;
    }
    BSModus::OnKeyUp(view, count);
}

void BSModusText::OnKeyDown(CView* view, int count) {
    if (CVuqView* ansicht = TextAnsicht(view)) {
        ansicht->GetTextController()->LineDown(TextShiftGehalten());
        NachCaret(ansicht);
        BSModus::OnKeyDown(view, 0);
        return;
    }
    BSModus::OnKeyDown(view, count);
}

BOOL BSModusText::OnChar(CView* view, UINT ch) {
    CVuqView* ansicht = TextAnsicht(view);
    if (ansicht == nullptr) {
        return BSModus::OnChar(view, ch);
    }
    // Stays TRUE for centring and for a refused letter; the other branches return what their
    // command reports.
    BOOL ergebnis = TRUE;
    if (ch == 8) {
        ergebnis = FuehreLoeschen(ansicht, 1, 0);
    } else if (ch == 13) {
        ergebnis = FuehreNeueZeile(ansicht);
    } else if (ch == ' ' && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        ZentriereCaret(ansicht);
    } else {
        CFloatVect caret;
        CRect design;
        ansicht->GetDesignRect(&design);
        // The limits below need left under right and top under bottom, whichever way round the
        // rectangle was delivered.
        design.NormalizeRect();
        // The caret point also without a text: where a new one begins.
        ansicht->GetTextController()->GetCaretPos(caret);
        const CPoint c = TextGerundet(caret);
        // All four edges count as inside, unlike PtInRect, which leaves out right and bottom. With
        // a right edge of 1000, a caret at 1000.4 still writes and one at 1000.6 does not.
        const bool innen = c.x >= design.left && c.x <= design.right && c.y >= design.top &&
                           c.y <= design.bottom;
        if (innen) {
            ergebnis = FuehreEinfuegen(ansicht, DWORD(ch), true);
        } else {
            // A letter outside the design area is refused.
            ::MessageBeep(0xFFFFFFFF);
        }
    }
    NachCaret(ansicht);
    return ergebnis;
}

void BSModusText::Delete(CView* view, BOOL cut) {
    // The counterpart of Backspace in OnChar, running the same command with the direction
    // reversed.
    if (CVuqView* ansicht = TextAnsicht(view)) {
        FuehreLoeschen(ansicht, 0, cut ? 1 : 0);
        NachCaret(ansicht);
    }
    BSModus::Delete(view, cut);
}

// ---- clipboard

BOOL BSModusText::CanCopy(CView* view) {
    CTextController* c = Controller(view);
    // The selection alone decides here; the base tool is not asked.
    return c != nullptr && !c->GetAuswahl().empty() ? TRUE : FALSE;
}

void BSModusText::Copy(CView* view) {
    CTextController* c = Controller(view);
    if (c != nullptr && !c->GetAuswahl().empty()) {
        const CString text = AuswahlText(*c);
        // As long as the text and its terminating zero: a fixed block would
        // cut a long selection.
        const size_t laenge = size_t(text.GetLength()) + 1;
        // SetClipboardData requires a movable block.
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, laenge);
        if (block != nullptr) {
            if (void* ziel = ::GlobalLock(block)) {
                // The length includes the terminating zero: "AB", a line break and "C" make 5
                // characters and 6 bytes.
                std::memcpy(ziel, static_cast<const char*>(text), laenge);
                ::GlobalUnlock(block);
            }
            if (::OpenClipboard(view->GetSafeHwnd())) {
                ::EmptyClipboard();
                // On success the block belongs to the system and must not be freed here; when the
                // clipboard refuses it or cannot be opened, it is still ours to free.
                if (::SetClipboardData(CF_TEXT, block) == nullptr) {
                    ::GlobalFree(block);
                }
            } else {
                ::GlobalFree(block);
            }
            ::CloseClipboard();
        }
    }
    BSModus::Copy(view);
}

BOOL BSModusText::CanPaste(CView* view) {
    if (TextAnsicht(view) == nullptr) {
        return BSModus::CanPaste(view);
    }
    // Either format will do, since Paste can read both.
    return ::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_UNICODETEXT)
               ? TRUE
               : FALSE;
}

// Turns bytes into the codes the insert commands take, joining pairs into one number. Under 932
// with doppelByte set, the bytes 0x83, 0x41, 0x42 give 131 * 256 + 65 = 33601 and then 66; without
// doppelByte they give 131, 65, 66.
std::vector<DWORD> BSModusText::EinfuegeCodes(const std::string& bytes, bool rechtsNachLinks,
                                              bool doppelByte, UINT codePage) {
    std::vector<DWORD> codes;
    // Reading ends at the first zero byte, or at the end of the string if there is none.
    const size_t n = bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0');
    for (size_t i = 0; i < n; ++i) {
        const BYTE b = BYTE(bytes[i]);
        // A right-to-left font has its own lead bytes, and for it neither doppelByte nor the code
        // page is looked at.
        const bool paar = rechtsNachLinks ? (b == 6 || (b >= 251 && b <= 254))
                                          : doppelByte && TextIstFuehrendesByte(b, codePage);
        if (!paar) {
            codes.push_back(b);
            continue;
        }
        if (i + 1 >= n) {
            break;  // a lead byte at the end has no second byte
        }
        codes.push_back(DWORD(b) * 256 + BYTE(bytes[i + 1]));
        // Skips the second byte, so a 10 or 13 in that place is never taken for a line end.
        ++i;
    }
    return codes;
}

BOOL BSModusText::Paste(CView* view, BOOL dreiPunkt) {
    CVuqView* ansicht = TextAnsicht(view);
    if (ansicht == nullptr) {
        return BSModus::Paste(view, dreiPunkt);
    }
    // Refused before the selection or the clipboard is touched.
    if (dreiPunkt) {
        return FALSE;
    }
    if (!CanPaste(view)) {
        return BSModus::Paste(view, dreiPunkt);
    }
    CTextController* c = ansicht->GetTextController();
    if (!c->GetAuswahl().empty()) {
        c->DeleteSelection(false, false, nullptr);
    }
    std::string bytes;
    if (::OpenClipboard(view->GetSafeHwnd())) {
        // Read while the clipboard is open, as the locale is itself a clipboard entry.
        const UINT codePage = TextAblageCodePage();
        // Unicode is preferred and the narrow text read only when there is none. The characters
        // are still turned into bytes, because the insert commands take codes and not Unicode.
        if (HANDLE breit = ::GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* zeichen = static_cast<const char16_t*>(::GlobalLock(breit))) {
                bytes = TextInCodePage(QString::fromUtf16(zeichen), codePage);
                ::GlobalUnlock(breit);
            }
        } else if (HANDLE schmal = ::GetClipboardData(CF_TEXT)) {
            if (const auto* zeichen = static_cast<const char*>(::GlobalLock(schmal))) {
                // Copies up to the terminating zero, which has to happen before the block is
                // unlocked.
                bytes = zeichen;
                ::GlobalUnlock(schmal);
            }
        }
    }
    ::CloseClipboard();
    // Each pasted letter drawn at once; the switch as it was afterwards.
    const BOOL direkt = ansicht->IsUpdateDirekt();
    ansicht->SetUpdateDirekt(TRUE);
    const CSchrift& schrift = c->GetSchrift();
    for (DWORD code : EinfuegeCodes(bytes, schrift.IsRechtsNachLinksSchrift(), schrift.IsDBCS() != 0,
                                    GetACP())) {
        // A Windows line end is 13 followed by 10; the 13 makes the new line and the 10 is
        // dropped, so "A", 13, 10, "B" gives two lines and not three.
        if (code == 10) {
            continue;
        }
        if (code == 13) {
            FuehreNeueZeile(ansicht);
        } else {
            FuehreEinfuegen(ansicht, code, false);
        }
    }
    ansicht->SetUpdateDirekt(direkt);
    c->RefreshCaret();
    NachCaret(ansicht);
    return BSModus::Paste(view, dreiPunkt);
}

// ---- timer, cursor, prompt

void BSModusText::OnToolTimer(CView* view) {
    auto* vuq = dynamic_cast<CVuqView*>(view);
    CTextController* c = Controller(view);
    // The view has one timer interval at a time; a tick at any other interval is not the caret's
    // and goes to the base.
    if (c == nullptr || vuq == nullptr || vuq->GetTimerA() != kTextCaretTakt) {
        BSModus::OnToolTimer(view);
        return;
    }
    // A guide line dragged across the view stops the blink.
    if (!CLinealBar::IsLineShown()) {
        c->BlinkCaret(false);
    }
}

BOOL BSModusText::SetCursor(CView* view) {
    CTextController* c = Controller(view);
    if (c == nullptr) {
        return BSModus::SetCursor(view);
    }
    CWnd* capture = CWnd::GetCapture();
    // While another window holds the mouse, the cursor is not this tool's to set.
    if (capture != nullptr && capture != view) {
        return FALSE;
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect fenster;
    view->GetWindowRect(&fenster);
    // Both the point and the rectangle are in screen coordinates, so they can be compared
    // directly.
    if (!fenster.PtInRect(cursor)) {
        return FALSE;
    }
    // Guide lines are looked for only with Shift held, and then they come before a text at the
    // same place.
    if (TextShiftGehalten() && HitGuideLine(view)) {
        return TRUE;
    }
    m_nHLinie = -1;
    m_nVLinie = -1;
    // Tests the last mouse point in design units, not the screen point read above.
    if (c->HitText(g_ptAktuell)) {
        ZeigeCursor(kCursorTextTreffer);
        return TRUE;
    }
    // The prompt is refreshed only over free ground; over a text the method has already returned.
    ShowIdleMessage();
    ZeigeCursor(kCursorTextFrei);
    return TRUE;
}

void BSModusText::GetIdleMessage(CView* view, UINT* id, LPCSTR* text) {
    CTextController* c = Controller(view);
    // On this path and with an empty status neither output is written, so the caller's values
    // stand.
    if (c == nullptr || id == nullptr || text == nullptr) {
        return;
    }
    const CString status = c->GetStatusText();
    if (status.IsEmpty()) {
        return;
    }
    // One buffer for the prompt, as long as any status text.
    static std::string s_puffer;
    // The caller gets a pointer into this buffer, good only until the next call with a status to
    // show. The local status string could not serve, as it ends with the method.
    s_puffer = static_cast<const char*>(status);
    *id = 0;
    *text = s_puffer.c_str();
}
