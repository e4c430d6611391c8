#pragma once
// An edit for dialogs that drive their own keyboard navigation: every
// character passes the owner's filter first, and Tab, Enter, Escape, Up
// and Down, focus changes and hovering are reported to the parent with the
// kit's private messages (ControlNotices.h) instead of being handled by the
// dialog.

#include "platform/ui/controls/Edit.h"

class CKeyNavEdit;

// The owner's filter: TRUE lets the character in.
using KeyNavFilter = BOOL (*)(UINT ch, UINT repeatCount, UINT flags, CKeyNavEdit* edit);

class CKeyNavEdit : public CEdit {
public:
    BOOL m_bSelectAllOnFocus = FALSE;
    // Tab, Up and Down move the focus themselves; off, the parent is asked.
    BOOL m_bOwnNavigation = TRUE;
    BOOL m_bFilterFirst = TRUE;
    KeyNavFilter m_pFilter = nullptr;

    // Forgets the last field reported as entered, for tests.
    static void ResetForTests();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Navigate(BOOL previous);
    void ReportEntered();
    void SendParent(UINT message, LPARAM lParam = 0);
};
