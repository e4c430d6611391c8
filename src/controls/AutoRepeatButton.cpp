/*
 * Turns the mouse, keyboard and focus messages of a bitmap button into notices sent to its target
 * window. WindowProc sorts the messages: a left press goes to OnPress, which reports once and
 * starts a timer, the timer's ticks go to OnRepeatTick, which compares the clock with the start of
 * the phase, and OnRelease ends the repetition and may hand the focus back. Keys go through OnKey
 * and, with Alt, OnMnemonic. The id last reported as entered and the clock are shared by all
 * buttons, so hovering and focusing one button report its entry once.
 */
#include "controls/AutoRepeatButton.h"

#include "controls/ControlNotices.h"
#include "platform/core/Tick.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>

#include <cctype>
#include <cstdint>

namespace {

constexpr UINT_PTR kRepeatTimer = 0x7A31;

// The last button reported as entered (0: none), shared by all buttons.
UINT g_nLastEntered = 0;
RepeatClock g_clock = nullptr;

// The language of the error texts: fixed at German.
constexpr WORD kFehlerSprache = 1;

// The clock is looked up at each call. Swap it before a press, not during one: the phase start
// would otherwise come from another clock.
DWORD Now() {
    return g_clock != nullptr ? g_clock() : GetTickCount();
}

// A kind other than Erzeugen gets the text about reading bitmaps, and a language without a case
// gets English.
const char* FehlerText(int kind, WORD language) {
    const bool creating = kind == int(CAutoRepeatButton::Fehler::Erzeugen);
    switch (language) {
        case 1:
            return creating ? "Fehler beim Erzeugen eines Bitmap-Buttons"
                            : "Fehler beim Einlesen der Bitmaps";
        case 3:
            // The literal is split after \xE9 because a hex escape takes in every hex digit that
            // follows, and the next letter, a, is one.
            return creating ? "Erreur \xE0 la cr\xE9"
                              "ation d'une touche"
                            : "Erreur \xE0 la lecture des 'Bitmaps'";
        case 4:
            return creating ? "Errore nella generazione Buttons"
                            : "Errore nella lettura dei Bitmaps";
        case 5:
            return creating ? "Error al crear el Button" : "Error al leer los Bitmaps";
        case 6:
            return creating ? "Buttonlari olusturmada hata" : "Bitmaplari okumada hata";
        case 7:  // Big5
            return creating
                       ? "\xB7\xED\xBBs\xA7@"
                         "\xA6\xEC\xA4\xB8\xB9\xEF\xC0\xB3\xB9\xCF\xAA\xBA\xAB\xF6\xB6s\xAE\xC9,"
                         "\xA6\xB3\xA9\xD2\xBF\xF9\xBB~"
                       : "\xB7\xED\xC5\xAA\xA8\xFA\xA6\xEC\xA4\xB8\xB9\xEF\xC0\xB3\xB9\xCF\xAE\xC9,"
                         "\xA6\xB3\xA9\xD2"
                         "\xBF\xF9\xBB~";
        case 8:
            return creating ? "Erro ao criar um Bot\xE3o-Bitmap" : "Erro ao ler os bitmaps";
        default:
            return creating ? "Error while creating a bitmap-button"
                            : "Error while reading the bitmaps";
    }
}

}  // namespace

// Images are in place before SubclassDlgItem and SizeToContent run. A failure shows the message
// and leaves early: after a failed Create there is no window, and after a failed load a created
// window keeps its empty size and a dialog item stays unattached.
CAutoRepeatButton::CAutoRepeatButton(const BitmapButtonParams& params)
    : m_nRepeatRate(params.repeatRate), m_pTarget(params.parent), m_pRecordParent(params.parent) {
    if (!params.subclass) {
        // Arrows of a box at the top of its parent start one pixel above it:
        // the coordinates are read as signed 16-bit numbers.
        const int x = int(static_cast<int16_t>(params.x));
        // A record value of 65535 becomes -1 here; as a plain WORD it would place the button far
        // below the parent's top.
        const int y = int(static_cast<int16_t>(params.y));
        // Created without extent; SizeToContent sets the size once the images are known.
        const CRect rect(x, y, x, y);
        if (!Create("", params.style | BS_OWNERDRAW, rect, params.parent, params.id)) {
            ShowError(int(Fehler::Erzeugen));
            return;
        }
    }
    if (params.fromResources) {
        if (!LoadBitmaps(UINT(LOWORD(DWORD(params.normalImage))),
                         UINT(LOWORD(DWORD(params.pressedImage))),
                         UINT(LOWORD(DWORD(params.focusedImage))),
                         UINT(LOWORD(DWORD(params.disabledImage))))) {
            ShowError(int(Fehler::Bitmaps));
            return;
        }
    } else {
        AttachImages(params);
    }
    if (params.subclass && params.parent != nullptr) {
        SubclassDlgItem(params.id, params.parent);
    }
    // In subclass mode without a parent nothing was attached, so there is no window to size.
    if (m_hWnd != nullptr) {
        SizeToContent();
    }
}

// The normal image is attached without a test; the other three are skipped when 0, which leaves
// their bitmaps untouched.
void CAutoRepeatButton::AttachImages(const BitmapButtonParams& params) {
    m_bitmap.Attach(reinterpret_cast<HBITMAP>(params.normalImage));
    if (params.pressedImage != 0) {
        m_bitmapSel.Attach(reinterpret_cast<HBITMAP>(params.pressedImage));
    }
    if (params.focusedImage != 0) {
        m_bitmapFocus.Attach(reinterpret_cast<HBITMAP>(params.focusedImage));
    }
    if (params.disabledImage != 0) {
        m_bitmapDisabled.Attach(reinterpret_cast<HBITMAP>(params.disabledImage));
    }
}

void CAutoRepeatButton::ShowError(int kind) {
    ::MessageBox(SafeHwnd(m_pRecordParent), FehlerText(kind, kFehlerSprache), nullptr,
                 MB_TASKMODAL | MB_ICONEXCLAMATION | MB_OK);
}

RepeatClock CAutoRepeatButton::SetClock(RepeatClock clock) {
    const RepeatClock previous = g_clock;
    g_clock = clock;
    return previous;
}

// Resets the shared values only; the held state and timer of a live button stay as they are.
void CAutoRepeatButton::ResetForTests() {
    g_nLastEntered = 0;
    g_clock = nullptr;
}

// SendMessage returns after the target has handled the notice, so its handler runs in the middle
// of the calling method. Several callers write members afterwards: the handler must not delete the
// button object. Without a target nothing is sent and the result is 0.
LRESULT CAutoRepeatButton::Notify(UINT message, LPARAM lParam) {
    const WPARAM id = message == UM_CTRL_LEFT ? 0 : WPARAM(GetDlgCtrlID());
    return m_pTarget != nullptr ? m_pTarget->SendMessage(message, id, lParam) : 0;
}

LRESULT CAutoRepeatButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            OnPress(wParam, lParam);
            return 0;
        case WM_LBUTTONUP:
            OnRelease(wParam, lParam);
            return 0;
        case WM_TIMER:
            if (wParam == kRepeatTimer) {
                OnRepeatTick();
                return 0;
            }
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: {
            const LRESULT result = CBitmapButton::WindowProc(message, wParam, lParam);
            // The notice follows the base class handling and carries the mouse key flags in
            // lParam.
            Notify(message == WM_RBUTTONDOWN ? UM_RBUTTON_DOWN : UM_RBUTTON_UP, LPARAM(wParam));
            return result;
        }
        case WM_SETCURSOR:
            // This message comes again with each pointer move, so only a change of id is reported.
            // Moving from button 5 to button 6 sends UM_CTRL_LEFT with 0, then UM_CTRL_ENTERED
            // with 6; further moves over 6 send nothing.
            if (UINT(GetDlgCtrlID()) != g_nLastEntered) {
                g_nLastEntered = UINT(GetDlgCtrlID());
                Notify(UM_CTRL_LEFT);
                Notify(UM_CTRL_ENTERED);
            }
            break;
        case WM_SETFOCUS: {
            CWnd* parent = GetParent();
            CWnd* losing = CWnd::FromHandle(reinterpret_cast<HWND>(wParam));
            if (parent != nullptr && losing != nullptr && parent->IsChild(losing)) {
                // Only a sibling under the same parent is remembered; focus coming from elsewhere
                // leaves the earlier handle in place.
                m_hPrevFocus = losing->m_hWnd;
            }
            // Catches a focus that arrives after OnPress has already made its own check.
            if (m_bHeld) {
                m_bFocusThisPress = TRUE;
            }
            OnEntered();
            break;
        }
        case WM_KILLFOCUS:
            // With the id forgotten, the next pointer move over this button reports it as entered
            // again.
            g_nLastEntered = 0;
            Notify(UM_CTRL_LEFT);
            break;
        case WM_KEYDOWN: {
            const LRESULT result = CBitmapButton::WindowProc(message, wParam, lParam);
            // With the focus going back after clicks, Space and Escape are not reported either.
            if (!m_bFocusBackAfterClick) {
                OnKey(UINT(wParam));
            }
            return result;
        }
        case WM_KEYUP:
            m_bSpaceHeld = FALSE;
            break;
        case WM_SYSKEYUP:
            OnMnemonic(UINT(wParam));
            break;
        default:
            break;
    }
    return CBitmapButton::WindowProc(message, wParam, lParam);
}

// Unlike the hover case this sends no UM_CTRL_LEFT, and it stays silent if the pointer has already
// entered this button.
void CAutoRepeatButton::OnEntered() {
    if (UINT(GetDlgCtrlID()) != g_nLastEntered) {
        g_nLastEntered = UINT(GetDlgCtrlID());
        Notify(UM_CTRL_ENTERED);
    }
}

// The press reports once; a timer then repeats while the button stays held,
// so that every other window keeps running meanwhile.
void CAutoRepeatButton::OnPress(WPARAM wParam, LPARAM lParam) {
    // The base class goes first because its handling of the press may set the focus, which is
    // checked two lines on.
    CBitmapButton::WindowProc(WM_LBUTTONDOWN, wParam, lParam);
    m_bHeld = TRUE;
    m_bFocusThisPress = CWnd::GetFocus() == this ? TRUE : FALSE;
    Notify(UM_CTRL_PRESS);
    // The target has just handled the press and may have closed the window or ended the hold; a
    // timer must not start then.
    if (m_nRepeatRate == 0 || m_hWnd == nullptr || !m_bHeld) {
        return;
    }
    m_nPhase = 1;
    m_dwPhaseStart = Now();
    SetTimer(kRepeatTimer, kAbfrageMs);
}

void CAutoRepeatButton::OnRepeatTick() {
    // Stops a timer that outlived the press, and keeps a rate of 0 away from the division below.
    if (!m_bHeld || m_nRepeatRate == 0) {
        KillTimer(kRepeatTimer);
        return;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32.
    const DWORD now = Now();
    // At rate 10 with ticks exactly 10 ms apart, the first repeat comes at 510 ms, since 500 is
    // not more than 500, and the next at 620, more than 100 ms later. The division drops the
    // remainder: rate 3 gives 333 ms.
    const DWORD interval = m_nPhase == 1 ? kErsteWiederholung : DWORD(1000 / m_nRepeatRate);
    // Off the button (shown raised) the repetition pauses until the
    // pointer comes back.
    if (now - m_dwPhaseStart > interval && IsShownPressed()) {
        Notify(UM_CTRL_PRESS);
        m_nPhase = 2;
        m_dwPhaseStart = now;
    }
}

// Either the pushed bit of the control state or the Qt button being down counts as pressed.
bool CAutoRepeatButton::IsShownPressed() const {
    if ((const_cast<CAutoRepeatButton*>(this)->GetState() & BST_PUSHED) != 0) {
        return true;
    }
    const auto* button = qobject_cast<const QAbstractButton*>(GetWidget());
    return button != nullptr && button->isDown();
}

void CAutoRepeatButton::OnRelease(WPARAM wParam, LPARAM lParam) {
    CBitmapButton::WindowProc(WM_LBUTTONUP, wParam, lParam);
    m_bHeld = FALSE;
    m_nPhase = 0;
    // The window may be gone after the base class has handled the release.
    if (m_hWnd != nullptr) {
        KillTimer(kRepeatTimer);
    }
    // Wherever the press left the focus, it goes back to where it was. A
    // click that never gave the button the focus (a window that is not
    // active) took none away: the focus stays where the user has it.
    const BOOL zurueck = m_bFocusBackAfterClick && m_bFocusThisPress;
    m_bFocusThisPress = FALSE;
    if (zurueck) {
        // If the remembered handle yields no window, the tab stop before this button gets the
        // focus instead.
        CWnd* previous = CWnd::FromHandle(m_hPrevFocus);
        if (previous != nullptr) {
            previous->SetFocus();
        } else if (CWnd* parent = GetParent(); parent != nullptr) {
            if (CWnd* item = parent->GetNextDlgTabItem(this, TRUE); item != nullptr) {
                item->SetFocus();
            }
        }
    }
    // Sent last, so the target finds the focus already where it belongs.
    Notify(UM_CTRL_RELEASED, LPARAM(wParam));
}

// Counts from the window that has the focus at this moment, not from this button.
void CAutoRepeatButton::MoveFocus(BOOL previous) {
    CWnd* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    if (CWnd* item = parent->GetNextDlgTabItem(CWnd::GetFocus(), previous); item != nullptr) {
        item->SetFocus();
    }
}

void CAutoRepeatButton::OnKey(UINT key) {
    switch (key) {
        case VK_TAB:
            MoveFocus(GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            MoveFocus(FALSE);
            break;
        case VK_LEFT:
        case VK_UP:
            MoveFocus(TRUE);
            break;
        case VK_ESCAPE:
            Notify(UM_CTRL_ESCAPE);
            break;
        // At rate 0 a held space bar reports its first key-down only, until a key-up clears
        // m_bSpaceHeld. At any other rate each key-down reports, at the keyboard's pace rather
        // than the button's rate.
        case VK_SPACE:
            // Keyboard repetition of the space bar repeats only here.
            if (!m_bSpaceHeld || m_nRepeatRate != 0) {
                Notify(UM_CTRL_PRESS);
            }
            m_bSpaceHeld = TRUE;
            break;
        default:
            break;
    }
}

// Looks for the marked letter in the first 19 characters of the caption: with "&Start", releasing
// Alt+S sends the press notice and then WM_COMMAND. A caption without & or with it at the end has
// no mnemonic.
void CAutoRepeatButton::OnMnemonic(UINT key) {
    CString text;
    GetWindowText(text);
    const std::string shown = text.str().substr(0, 19);
    const size_t amp = shown.find('&');
    if (amp == std::string::npos || amp + 1 >= shown.size()) {
        return;
    }
    // Letter key codes equal the capital letters, so the caption's letter is raised to match.
    if (std::toupper(static_cast<unsigned char>(shown[amp + 1])) != std::toupper(int(key & 0xFF))) {
        return;
    }
    Notify(UM_CTRL_PRESS);
    if (m_pTarget != nullptr) {
        m_pTarget->SendMessage(WM_COMMAND, WPARAM(GetDlgCtrlID()), 0);
    }
    // The command may have closed the remembered window, hence the check before the focus returns.
    if (m_bFocusBackAfterAccel && m_hPrevFocus != nullptr && ::IsWindow(m_hPrevFocus)) {
        ::SetFocus(m_hPrevFocus);
    }
}
