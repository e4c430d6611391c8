// After a language change every menu and accelerator table is built again
// from the current resource module: the templates' shared menus (their
// windows get the new ones), the main frame's own menu and keys, and the
// bars; the components with texts of their own take the new code.

#include "app/QuilletApp.h"

#include "app/MainFrame.h"
#include "app/ProgrammResourcen.h"
#include "platform/ui/app/Accelerator.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/docview/DocTemplate.h"

void CQuilletApp::ReloadMenus() {
    auto* main = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (main == nullptr) {
        return;
    }
    const HMENU gezeigt = ::GetMenu(main->m_hWnd);
    ::SetMenu(main->m_hWnd, nullptr);
    const HMENU neuesMenue = LadeVorlagenMenues(gezeigt);
    LadeRahmenMenue(*main, neuesMenue);
    if (main->m_hAccelTable != nullptr) {
        ::DestroyAcceleratorTable(main->m_hAccelTable);
    }
    main->m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(IDR_MAINFRAME));
    main->RebuildBars();
    SetProgramLanguageOfComponents();
}

HMENU CQuilletApp::LadeVorlagenMenues(HMENU gezeigt) {
    HMENU neu = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != nullptr;) {
        auto* vorlage = dynamic_cast<CMultiDocTemplate*>(GetNextDocTemplate(pos));
        if (vorlage == nullptr) {
            continue;
        }
        const HMENU alt = vorlage->m_hMenuShared;
        vorlage->ReloadTemplate();
        // The old handle is only compared, never used: it is destroyed.
        if (alt != nullptr && alt == gezeigt) {
            neu = vorlage->m_hMenuShared;
        }
    }
    return neu;
}

void CQuilletApp::LadeRahmenMenue(CFrameWnd& main, HMENU vorlagenMenue) {
    if (main.m_hMenuDefault != nullptr) {
        ::DestroyMenu(main.m_hMenuDefault);
    }
    main.m_hMenuDefault = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_MAINFRAME));
    ::SetMenu(main.m_hWnd, vorlagenMenue != nullptr ? vorlagenMenue : main.m_hMenuDefault);
    ::DrawMenuBar(main.m_hWnd);
    main.OnUpdateFrameTitle(TRUE);
}
