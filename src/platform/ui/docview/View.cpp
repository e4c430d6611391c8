/*
 * Ties a view's life to its window and its document. OnCreate attaches the view to the document in
 * the creation context, OnDestroy tells the frame, PostNcDestroy deletes the object and the
 * destructor detaches it from the document. Painting calls OnPrepareDC before OnDraw, so a derived
 * class can move the origin first. Commands the view does not handle go on to the document.
 */
#include "platform/ui/docview/View.h"

#include "platform/ui/PaintDC.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/Document.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
// The class name views are made with.
constexpr const char* kViewClassName = "AfxFrameOrView";
}  // namespace

CView::~CView() {
    if (m_pDocument != nullptr) {
        m_pDocument->RemoveView(this);
    }
}

// Climbs the whole parent chain, so windows may stand between the view and its frame; the nearest
// frame wins.
CFrameWnd* CView::GetParentFrame() const {
    for (CWnd* wnd = GetParent(); wnd != nullptr; wnd = wnd->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(wnd)) {
            return frame;
        }
    }
    return nullptr;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    SetWindowClassName(m_hWnd, lpCreateStruct->lpszClass != nullptr ? lpCreateStruct->lpszClass
                                                                      : kViewClassName);
    // The creation parameter is read as a CCreateContext without a check, so whoever creates a
    // view passes that type or null. With null the view starts without a document.
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context != nullptr && context->m_pCurrentDoc != nullptr) {
        context->m_pCurrentDoc->AddView(this);
    }
    return 0;
}

void CView::OnDestroy() {
    // While the window still has its parent: the frame forgets the view.
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->ViewGoing(this);
    }
    CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
    // Views must be allocated with new, and nothing may use the object after this call.
    delete this;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
    if (bActivate && pActivateView == this && m_hWnd != nullptr) {
        SetFocus();
    }
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
