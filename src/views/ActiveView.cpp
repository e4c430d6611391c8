/*
 * Finds the design view the user is working in and narrows it to the kind a caller asks for. The
 * typed lookups, the scan query and the focus helper all go through GetActiveDesignView, so its
 * tests apply to each of them. A failed cast gives null, just like a missing view.
 */
#include "views/ActiveView.h"

#include <cstring>

#include "model/EingabeView.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/View.h"
#include "views/alphabet/AlphEditView.h"
#include "views/edit/EditView.h"
#include "views/schablone/SchabloneView.h"

namespace {

const char* s_designViewClass = kDesignViewClass;

// Walks up the base classes, so a class derived from the named one matches too.
bool IsDesignViewClass(const CRuntimeClass* cls) {
    for (; cls != nullptr; cls = cls->m_pBaseClass) {
        if (std::strcmp(cls->m_lpszClassName, s_designViewClass) == 0) {
            return true;
        }
    }
    return false;
}

CEingabeView* ActiveEingabeView() {
    return dynamic_cast<CEingabeView*>(GetActiveDesignView());
}

}  // namespace

CView* GetActiveDesignView() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (main == nullptr) {
        return nullptr;
    }
    CMDIChildWnd* child = main->MDIGetActive();
    if (child == nullptr) {
        return nullptr;
    }
    CView* view = child->GetActiveView();
    if (view == nullptr || !view->IsWindowEnabled() ||
        !IsDesignViewClass(view->GetRuntimeClass())) {
        return nullptr;
    }
    return view;
}

CEdit_View* GetActiveEditView() {
    return dynamic_cast<CEdit_View*>(GetActiveDesignView());
}

CSchabloneView* GetActiveSchabloneView() {
    return dynamic_cast<CSchabloneView*>(GetActiveDesignView());
}

CAlphEditView* GetActiveAlphEditView() {
    return dynamic_cast<CAlphEditView*>(GetActiveDesignView());
}

void InstallActiveViewLookup() {
    SetActiveVuqViewLookup(&ActiveEingabeView);
}

bool IsScanActive() {
    // The class test goes by a name that can be replaced, so the cast can still fail and is
    // checked again.
    auto* view = dynamic_cast<CVuqView*>(GetActiveDesignView());
    return view != nullptr && view->IsSourceEnabled();
}

void SetFocusToActiveView() {
    CView* view = GetActiveDesignView();
    if (view == nullptr) {
        if (CWnd* main = AfxGetMainWnd()) {
            main->SetFocus();
        }
        return;
    }
    if (CWnd::GetFocus() != view) {
        view->SetFocus();
    }
}

void SetDesignViewClassForTests(const char* className) {
    // Only the pointer is kept; the caller's string must stay alive while it is in use.
    s_designViewClass = className != nullptr ? className : kDesignViewClass;
}
