// The design's windows as the person tells designs apart: equal titles
// numbered, the window of a question brought to the front.

#include <algorithm>
#include <vector>

#include "document/EditDoc.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/View.h"

namespace {

// Renumbering one design renews the others' captions, which renumber no further.
bool g_nummeriertGerade = false;

// Goes through the open documents of every template and keeps those that are designs. ohne is left
// out, which a closing design needs; null leaves out none.
std::vector<CEdit_Doc*> OffeneMuster(const CEdit_Doc* ohne) {
    std::vector<CEdit_Doc*> muster;
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return muster;
    }
    for (POSITION t = app->GetFirstDocTemplatePosition(); t != nullptr;) {
        CDocTemplate* vorlage = app->GetNextDocTemplate(t);
        for (POSITION d = vorlage != nullptr ? vorlage->GetFirstDocPosition() : nullptr; d != nullptr;) {
            auto* doc = dynamic_cast<CEdit_Doc*>(vorlage->GetNextDoc(d));
            if (doc != nullptr && doc != ohne) {
                muster.push_back(doc);
            }
        }
    }
    return muster;
}

// Several views can share one frame, so each frame is listed once. The number of frames, not of
// views, decides whether a design counts as shown in one window.
std::vector<CFrameWnd*> FensterVon(CDocument& doc) {
    std::vector<CFrameWnd*> fenster;
    for (POSITION p = doc.GetFirstViewPosition(); p != nullptr;) {
        CView* view = doc.GetNextView(p);
        CFrameWnd* frame = view != nullptr ? view->GetParentFrame() : nullptr;
        if (frame != nullptr && std::find(fenster.begin(), fenster.end(), frame) == fenster.end()) {
            fenster.push_back(frame);
        }
    }
    return fenster;
}

}  // namespace

void CEdit_Doc::UpdateFrameCounts() {
    // A design shown in several windows numbers them itself.
    CDocument::UpdateFrameCounts();
    if (g_nummeriertGerade) {
        return;
    }
    g_nummeriertGerade = true;
    NummeriereGleicheTitel(nullptr);
    g_nummeriertGerade = false;
}

// Designs A, B, A opened in this order get the numbers 1, 0, 2, where 0 means a caption without a
// number. Sorting by opening order keeps the numbers independent of the order in which the
// templates list their documents.
void CEdit_Doc::NummeriereGleicheTitel(const CEdit_Doc* ohne) {
    std::vector<CEdit_Doc*> muster = OffeneMuster(ohne);
    std::sort(muster.begin(), muster.end(), [](const CEdit_Doc* a, const CEdit_Doc* b) {
        return a->m_nOeffnungsFolge < b->m_nOeffnungsFolge;
    });
    for (CEdit_Doc* doc : muster) {
        const std::vector<CFrameWnd*> fenster = FensterVon(*doc);
        // Designs with several windows, or none, are left alone here and are not counted among the
        // equal titles below either.
        if (fenster.size() != 1) {
            continue;
        }
        int nummer = 0;
        int gleiche = 0;
        for (const CEdit_Doc* anderes : muster) {
            if (anderes->GetTitle() == doc->GetTitle() && FensterVon(*const_cast<CEdit_Doc*>(anderes)).size() == 1) {
                ++gleiche;
                if (anderes == doc) {
                    nummer = gleiche;
                }
            }
        }
        const int neu = gleiche > 1 ? nummer : 0;
        // The caption is renewed only when the number changes, including the change back to 0 when
        // a title has become unique.
        if (fenster.front()->m_nWindow != neu) {
            fenster.front()->m_nWindow = neu;
            fenster.front()->OnUpdateFrameTitle(TRUE);
        }
    }
}

void CEdit_Doc::OnCloseDocument() {
    // The designs that stay lose this one's number.
    if (!g_nummeriertGerade) {
        g_nummeriertGerade = true;
        NummeriereGleicheTitel(this);
        g_nummeriertGerade = false;
    }
    // The base call has to come last: it closes the windows and may delete this document, so no
    // member may be touched after it.
    CDocument::OnCloseDocument();
}

// Gives the title with the window number as the caption distinguishes it, for example "Name:2";
// only the first window's number is used.
CString CEdit_Doc::GetFensterName() {
    CString name = GetTitle();
    const std::vector<CFrameWnd*> fenster = FensterVon(*this);
    if (!fenster.empty() && fenster.front()->m_nWindow > 0) {
        name.AppendFormat(":%d", fenster.front()->m_nWindow);
    }
    return name;
}

// Does nothing for a design without a window, or when its first frame is no MDI child or has no
// window handle yet.
void CEdit_Doc::ZeigeFenster() {
    const std::vector<CFrameWnd*> fenster = FensterVon(*this);
    if (fenster.empty()) {
        return;
    }
    if (auto* kind = dynamic_cast<CMDIChildWnd*>(fenster.front()); kind != nullptr && kind->GetSafeHwnd() != nullptr) {
        kind->MDIActivate();
        kind->UpdateWindow();
    }
}
