// New designs and opening files: an empty design in the active window
// makes room for the next one; a file that is open already is brought
// forward (a path beginning with "@" is opened once more); every new design
// window takes the maximised state of the one before and shows its design
// centred.

#include "app/QuilletApp.h"

#include <cstring>

#include "app/ProgrammResourcen.h"
#include "document/EditDoc.h"
#include "document/alphabet/AlphEditDoc.h"
#include "lettering/katalog/FontKatalog.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/View.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/schablone/SchabloneView.h"

namespace {

constexpr const char* kEinstellungen = "Einstellungen";
// Every view is drawn anew.
constexpr LPARAM kHintAllesNeu = 5;

const char* const kDateiendung[] = {".NC", ".NCS", ".ALL"};

// The frame of the document's first view.
CFrameWnd* ErsterRahmen(CDocument* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    CView* view = pos != nullptr ? doc->GetNextView(pos) : nullptr;
    return view != nullptr ? view->GetParentFrame() : nullptr;
}

CView* ErsteView(CDocument* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    return pos != nullptr ? doc->GetNextView(pos) : nullptr;
}

}  // namespace

BOOL CQuilletApp::IsKindMaximiert() const {
    auto* main = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
    BOOL maximiert = FALSE;
    if (main != nullptr && main->MDIGetActive(&maximiert) != nullptr) {
        return maximiert;
    }
    return ::GetProfileInt(kEinstellungen, "ChildWindowMaximized", 0) != 0 ? TRUE : FALSE;
}

void CQuilletApp::SchliesseLeeresMuster() {
    CEdit_View* view = GetActiveEditView();
    CEdit_Doc* doc = view != nullptr ? view->GetEditDoc() : nullptr;
    if (doc != nullptr && doc->IsLeer(0) && view->GetMarkierteBausteine()->IsEmpty()) {
        doc->OnCloseDocument();
    }
}

CDocument* CQuilletApp::CreateNewDocument(NeuesDokument art) {
    SchliesseLeeresMuster();
    if (GetFirstDocTemplatePosition() == nullptr) {
        AfxMessageBox(IDS_KEIN_LEERES_DOKUMENT, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* vorlage = GetNextDocTemplate(pos);
        CString endung;
        if (vorlage->GetDocString(endung, CDocTemplate::filterExt) &&
            std::strcmp(endung, kDateiendung[art]) == 0) {
            return vorlage->OpenDocumentFile(nullptr);
        }
    }
    return nullptr;
}

void CQuilletApp::ZeigeNeuesMuster(CDocument* doc, BOOL maximiert) {
    CView* view = doc != nullptr ? ErsteView(doc) : nullptr;
    if (view == nullptr) {
        return;
    }
    if (auto* kind = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame())) {
        if (maximiert) {
            kind->MDIMaximize();
        } else {
            kind->MDIRestore();
        }
    }
    // The display origin follows the contents before the design is centred.
    if (auto* design = dynamic_cast<CEdit_Doc*>(doc)) {
        design->ZentriereZeichenflaeche();
    }
    if (auto* vuq = dynamic_cast<CVuqView*>(view)) {
        vuq->CenterDesign();
    }
}

void CQuilletApp::OnDateiNeu() {
    const BOOL maximiert = IsKindMaximiert();
    CDocument* doc = CreateNewDocument(kNeuesMuster);
    if (doc == nullptr) {
        return;
    }
    ZeigeNeuesMuster(doc, maximiert);
    CView* view = ErsteView(doc);
    if (view != nullptr && ::GetProfileInt(kEinstellungen, "LoadBMPAtNewDesign", 1) != 0) {
        view->PostMessage(WM_COMMAND, kCmdVorlagebildLaden, 0);
    }
    if (m_pMainWnd != nullptr) {
        ::DrawMenuBar(m_pMainWnd->m_hWnd);
    }
}

CDocument* CQuilletApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    if (lpszFileName == nullptr || *lpszFileName == '\0') {
        return nullptr;
    }
    SchliesseLeeresMuster();
    // The path is opened and compared as given: a dot before the last
    // separator would name another folder here.
    CDocTemplate* beste = nullptr;
    CDocTemplate::Confidence besteWahl = CDocTemplate::noAttempt;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* vorlage = GetNextDocTemplate(pos);
        CDocument* offen = nullptr;
        const CDocTemplate::Confidence wahl = vorlage->MatchDocType(lpszFileName, offen);
        if (wahl == CDocTemplate::yesAlreadyOpen && offen != nullptr) {
            if (lpszFileName[0] == '@') {
                // An "@" path is a copy of its own: open it once more.
                beste = vorlage;
                break;
            }
            ZeigeOffenesDokument(offen);
            return offen;
        }
        if (wahl > besteWahl) {
            besteWahl = wahl;
            beste = vorlage;
        }
    }
    if (beste == nullptr) {
        return nullptr;
    }
    const BOOL maximiert = IsKindMaximiert();
    CDocument* doc = beste->OpenDocumentFile(lpszFileName);
    if (doc != nullptr) {
        InDieSchablonenAnsicht(doc);
    }
    ZeigeNeuesMuster(doc, maximiert);
    if (auto* schablone = doc != nullptr ? dynamic_cast<CSchabloneView*>(ErsteView(doc)) : nullptr) {
        // Typing goes on after the last letter of the page, which is shown.
        schablone->PrepareTextInput();
        doc->UpdateAllViews(nullptr, kHintAllesNeu);
        CFloatVect caret;
        if (schablone->GetTextController().GetCaretPos(caret)) {
            schablone->ScrollToCaret(caret);
        }
    }
    if (m_pMainWnd != nullptr) {
        ::DrawMenuBar(m_pMainWnd->m_hWnd);
    }
    return doc;
}

void CQuilletApp::ZeigeOffenesDokument(CDocument* doc) {
    CFrameWnd* rahmen = ErsterRahmen(doc);
    if (rahmen == nullptr) {
        return;
    }
    rahmen->ActivateFrame();
    if (rahmen != m_pMainWnd) {
        if (auto* main = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd)) {
            main->MDIActivate(rahmen);
            main->ActivateFrame();
        }
    }
}

bool CQuilletApp::IsAlphabetOpen(LPCTSTR name) const {
    if (name == nullptr) {
        return false;
    }
    for (POSITION tpos = GetFirstDocTemplatePosition(); tpos != nullptr;) {
        CDocTemplate* vorlage = GetNextDocTemplate(tpos);
        for (POSITION dpos = vorlage->GetFirstDocPosition(); dpos != nullptr;) {
            const CDocument* doc = vorlage->GetNextDoc(dpos);
            if (dynamic_cast<const CAlphEditDoc*>(doc) != nullptr &&
                GetAlphabetName(doc->GetPathName()).Compare(name) == 0) {
                return true;
            }
        }
    }
    return false;
}
