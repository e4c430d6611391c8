#pragma once
// The child frame of every design document, template and alphabet: one
// design view with a horizontal ruler along the top, a vertical ruler down
// the left and a corner window where they meet. The frame lays them out,
// toggles the rulers, shows the cursor position in millimetres in the
// status bar and keeps the child window's size and maximised state in the
// program profile.

#include "platform/ui/app/MDIWnd.h"
#include "views/basis/EditRahmen.h"
#include "views/tools/LinealRahmen.h"

class CCmdUI;
class CView;

// Child window ids of the frame.
constexpr UINT kIdLinealHorizontal = 57344;
constexpr UINT kIdLinealVertikal = 57345;
constexpr UINT kIdEckfenster = 57346;
constexpr UINT kIdAnsicht = 59648;
// The rulers' toggle and the status pane of the cursor position.
constexpr UINT kCmdLineal = 32814;
constexpr UINT kPaneCursorPosition = 4;

// What the frame asks of a ruler window beyond its window: the cursor mark.
// A hidden ruler only stores it.
class CLinealFenster {
public:
    virtual ~CLinealFenster() = default;
    virtual void SetMarke(int position) = 0;
};

class CEditFrame : public CMDIChildWnd, public CEditRahmen, public CLinealRahmen {
    DECLARE_DYNCREATE(CEditFrame)
    DECLARE_MESSAGE_MAP()
public:
    CEditFrame();
    ~CEditFrame() override;

    // Layout: rulers 20 pixels thick, starting 21 pixels from the origin;
    // the corner window 20 by 20 at the origin.
    static constexpr int kLinealDicke = 20;
    static constexpr int kLinealStart = 21;

    // The rulers and the corner window come from their own creation
    // operation (frame, id, create context), installed with the ruler
    // classes; null windows mean a frame without them.
    using Fensterbau = CWnd* (*)(CEditFrame* frame, UINT id, CCreateContext* context);
    static void SetFensterbau(Fensterbau bau);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    void SavePlacement();
    void SetLinealMarken(int x, int y) override;
    void InvalidateLineale(int flags) override;
    BOOL IsLinealFenster(HWND wnd) const override;
    void ReplaceMenu(HMENU oldMenu, HMENU newMenu);

    // ---- the mouse tools' side of the rulers
    CWnd* GetLineal(BOOL horizontal) override;
    void InvalidateLineale() override { InvalidateLineale(3); }

    CView* GetView() const { return m_pView; }
    CWnd* GetEckfenster() const { return m_pEck; }
    CPoint GetCursorPosition() const { return CPoint(m_nX, m_nY); }
    // The pane text for a position, design units.
    static CString FormatPosition(int x, int y);

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnClose();
    void OnLineal();
    void OnUpdateLineal(CCmdUI* pCmdUI);
    void OnUpdatePosition(CCmdUI* pCmdUI);

private:
    static bool IsSichtbar(CWnd* wnd);
    // The creation place of a first design window: the whole MDI client
    // area; false when the client is not there or too small.
    static bool FuelleClient(CREATESTRUCT& cs);

    CView* m_pView = nullptr;
    CWnd* m_pHLineal = nullptr;
    CWnd* m_pVLineal = nullptr;
    CWnd* m_pEck = nullptr;
    int m_nX = 0;
    int m_nY = 0;
};
