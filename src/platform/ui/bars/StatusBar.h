#pragma once
// The status bar: a free bar along the frame's bottom edge with panes in a
// row. A pane shows the string of its id (SetIndicators), sized to the
// widest text the string gives; the message pane (id 0, index 0) shows the
// frame's prompts; one pane may stretch over what the others leave.
// Panes with an id are updated at idle time through CCmdUI.

#include "platform/gdi/Font.h"
#include "platform/ui/bars/ControlBar.h"

#include <vector>

constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_INDICATOR_OVR = 0xE704;  // 59140, the overwrite indicator

// Pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_OWNERDRAW = 0x1000;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
    DECLARE_MESSAGE_MAP()
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);

    // One pane per id; a pane with an id takes its string (the layer's own
    // text for ID_INDICATOR_OVR when the program has none) and the width of
    // that text; a separator pane gets a quarter of the screen width.
    // FALSE when a pane's string is missing (the pane stays, empty).
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return int(m_panes.size()); }
    // -1 when no pane has the id.
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The pane's rectangle in the bar's client area.
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    // The width of a text in the bar's font.
    int TextWidth(LPCTSTR lpszText);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    void OnPaint();

private:
    struct Pane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int cx = 0;
        CString text;
    };
    std::vector<Pane> m_panes;
    bool ValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < int(m_panes.size()); }
    // The left edge and width of each pane for the current client width.
    std::vector<std::pair<int, int>> PaneSpans() const;
};

// The update object of a status-bar pane: Enable shows or hides the text,
// SetCheck pops the pane out, SetText sets it.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR lpszText) override;
};
