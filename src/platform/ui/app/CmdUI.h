#pragma once
// Command-update requests: before a menu opens, at idle time and before an
// accelerator's command runs, each command id is asked through the command
// routing whether it is enabled, checked or has another text. The handler
// found answers through a CCmdUI; a command that nobody answers and nobody
// handles is disabled.
//
//   BEGIN_MESSAGE_MAP(CMyView, CView)
//       ON_UPDATE_COMMAND_UI(32779, &CMyView::OnUpdateUndo)
//   END_MESSAGE_MAP()
//   void CMyView::OnUpdateUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(CanUndo()); }

#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"

class CMenu;
class CWnd;

// Sent to the frames and owned windows at idle time: update your command
// buttons; wParam TRUE disables the commands without a handler.
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
// Sent to a frame: show a prompt in the status bar's message pane; wParam
// a string id (lParam 0), or lParam the text.
constexpr UINT WM_SETMESSAGESTRING = 0x0362;
// The idle prompt of the message pane.
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

// Command ids of this layer.
constexpr UINT ID_FILE_MRU_FILE1 = 57616;  // the recently-used files, 16 at most
constexpr UINT ID_FILE_MRU_LAST = 57631;
constexpr UINT ID_WINDOW_NEW = 57648;      // a further frame on the active document
constexpr UINT ID_WINDOW_ARRANGE = 57649;  // the minimised child frames in a row at the bottom
constexpr UINT ID_WINDOW_CASCADE = 57650;  // the child frames overlapping, each a step further
constexpr UINT ID_WINDOW_TILE_HORZ = 57651;  // the child frames one above the other
constexpr UINT ID_WINDOW_TILE_VERT = 57652;  // the child frames side by side
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;  // the id of a frame's view

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;           // the item position in m_pMenu
    CMenu* m_pMenu = nullptr;    // the menu being updated, or nullptr
    CMenu* m_pSubMenu = nullptr; // the item's popup, when it is one
    CWnd* m_pOther = nullptr;    // the window being updated (not a menu), or nullptr
    UINT m_nIndexMax = 0;        // the item count of m_pMenu
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate (a menu shows it checked).
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    // The handler lets the request go on to the next target.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget (which routes further); without an answer and with
    // bDisableIfNoHndler, enables the item exactly when some target handles
    // the command. TRUE when a handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// Only records what the handlers answer (the state of a command before
// its accelerator runs, tests).
class CTestCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    bool m_bRadio = false;
    CString m_strText;
    bool m_bTextSet = false;

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;
};

namespace ui::msgmap {
template <auto F>
LRESULT UpdateUI(CCmdTarget* t, WPARAM, LPARAM l) {
    static_assert(kHasSignature<F, void, CCmdUI*>, "ON_UPDATE_COMMAND_UI needs void (CCmdUI*)");
    (Target<F>(t)->*F)(reinterpret_cast<CCmdUI*>(l));
    return 0;
}
}  // namespace ui::msgmap

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                        \
    {MessageEntryKind::UpdateCommand, 0,       0, UINT(id), UINT(id), nullptr, \
     &::ui::msgmap::UpdateUI<memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                              \
    {MessageEntryKind::UpdateCommandRange, 0,       0, UINT(id), UINT(idLast), nullptr, \
     &::ui::msgmap::UpdateUI<memberFxn>},
