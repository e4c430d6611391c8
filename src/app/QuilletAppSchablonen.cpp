// Template designs: a new one is set up by the template wizard, and a
// template design always shows in the template view, even when it was
// opened through the design template. The descriptor the wizard made
// waits for the template view that shows it first.

#include "app/QuilletApp.h"

#include "app/MainFrame.h"

#include <cstring>
#include <vector>

#include "document/EditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/View.h"
#include "views/edit/EditView.h"
#include "views/schablone/SchabloneView.h"

namespace {

// Every view is drawn anew.
constexpr LPARAM kHintAllesNeu = 5;

}  // namespace

void CQuilletApp::SetPendingSchablone(const CSchablonenPara& schablone) {
    m_pWartendeSchablone = std::make_unique<CSchablonenPara>();
    m_pWartendeSchablone->CopyFrom(schablone);
}

std::unique_ptr<CSchablonenPara> CQuilletApp::TakePendingSchablone() {
    return std::move(m_pWartendeSchablone);
}

void CQuilletApp::OnNeueSchablone() {
    CSchablonenPara schablone;
    if (!schablone.RunWizard()) {
        return;
    }
    SetPendingSchablone(schablone);
    const BOOL maximiert = IsKindMaximiert();
    auto* doc = dynamic_cast<CEdit_Doc*>(CreateNewDocument(kNeueSchablone));
    if (doc == nullptr) {
        return;
    }
    doc->SetSchablone(schablone);
    ZeigeNeuesMuster(doc, maximiert);
    doc->UpdateAllViews(nullptr, kHintAllesNeu);
    if (m_pMainWnd != nullptr) {
        ::DrawMenuBar(m_pMainWnd->m_hWnd);
    }
}

CDocTemplate* CQuilletApp::FindeVorlage(const char* endung) {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* vorlage = GetNextDocTemplate(pos);
        CString filter;
        if (vorlage->GetDocString(filter, CDocTemplate::filterExt) && std::strcmp(filter, endung) == 0) {
            return vorlage;
        }
    }
    return nullptr;
}

void CQuilletApp::InDieSchablonenAnsicht(CDocument* doc) {
    auto* design = dynamic_cast<CEdit_Doc*>(doc);
    if (design == nullptr || !design->IsSchablonenDesign()) {
        return;
    }
    std::vector<CFrameWnd*> designRahmen;
    bool schablonenAnsicht = false;
    for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;) {
        CView* view = doc->GetNextView(pos);
        if (dynamic_cast<CSchabloneView*>(view) != nullptr) {
            schablonenAnsicht = true;
        } else if (dynamic_cast<CEdit_View*>(view) != nullptr) {
            designRahmen.push_back(view->GetParentFrame());
        }
    }
    if (schablonenAnsicht || designRahmen.empty()) {
        return;
    }
    CDocTemplate* vorlage = FindeVorlage(".NCS");
    CFrameWnd* rahmen = vorlage != nullptr ? vorlage->CreateNewFrame(doc, nullptr) : nullptr;
    // Without a template view the design window stays, so that the design
    // remains on screen.
    if (rahmen == nullptr) {
        return;
    }
    vorlage->InitialUpdateFrame(rahmen, doc, TRUE);
    for (CFrameWnd* alt : designRahmen) {
        alt->DestroyWindow();
    }
}
