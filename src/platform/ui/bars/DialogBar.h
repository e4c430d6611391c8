#pragma once
// A dialog bar: a control bar whose content is built from a dialog template
// (its controls as the bar's children, its size as the bar's size). The
// controls' commands and notifications go to the frame, and at idle time
// they are enabled through the frame's update handlers like a tool bar's
// buttons.

#include "platform/ui/bars/ControlBar.h"

class CDataExchange;

class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
    DECLARE_MESSAGE_MAP()
public:
    CDialogBar();

    // nStyle: window styles and CBRS_ bits. FALSE when the template is
    // missing or a control cannot be made.
    virtual BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The template's size in pixels.
    CSize m_sizeDefault;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Commands of the controls go on to the frame.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
