#pragma once
// The base of the edits that live over a list item or cell while it is
// edited: Enter and Tab end the edit and Escape cancels it, each by giving
// the focus back to the parent; losing the focus reports the end once and
// takes the edit down. The edit widens with its text (measured with its
// font plus a small margin) up to the right edge of the parent's client
// area. Made with new; it deletes itself when its window is destroyed.

#include "platform/ui/controls/Edit.h"

class CSelfEndingEdit : public CEdit {
public:
    // The margin added to the measured text width.
    static constexpr int kTextMargin = 5;

    // Shows the text all selected, with the parent's font and the focus;
    // nLimit: the most characters (0: the edit's own limit).
    BOOL CreateOver(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, const CString& text,
                    UINT nLimit = 0);

    BOOL m_bCancelled = FALSE;

protected:
    // Enter ('\r') or Tab ('\t') ended the edit.
    virtual void OnEndKey(UINT nChar);
    // The edit lost the focus: tell whom it concerns (called once).
    virtual void ReportEnd() = 0;
    void WidenToText();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    bool m_bReported = false;
};
