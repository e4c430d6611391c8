// The language change while the program runs: every design is closed (each
// asked to save first), the user picks the program and the help language,
// and a changed choice takes its texts and rebuilds the menus.

#include "shell/shell/BasisApp.h"

#include <vector>

#include "platform/ui/MessageBox.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "shell/shell/SprachauswahlDlg.h"

BEGIN_MESSAGE_MAP(CBasisApp, CWinApp)
    ON_COMMAND(ID_SPRACHE, &CBasisApp::OnSprache)
END_MESSAGE_MAP()

namespace {

// Asks every open document to save and closes it; false when one was
// cancelled (those closed stay closed).
bool SchliesseAlleDokumente(CWinApp& app) {
    std::vector<CDocument*> offen;
    for (POSITION tpos = app.GetFirstDocTemplatePosition(); tpos != nullptr;) {
        CDocTemplate* vorlage = app.GetNextDocTemplate(tpos);
        for (POSITION dpos = vorlage->GetFirstDocPosition(); dpos != nullptr;) {
            offen.push_back(vorlage->GetNextDoc(dpos));
        }
    }
    for (CDocument* doc : offen) {
        if (!doc->SaveModified()) {
            return false;
        }
        doc->OnCloseDocument();
    }
    return true;
}

}  // namespace

void CBasisApp::OnSprache() {
    if (GetOpenDocumentCount() > 0) {
        if (AfxMessageBox(IDS_SPRACHE_SCHLIESSEN, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
            return;
        }
        if (!SchliesseAlleDokumente(*this)) {
            return;
        }
    }
    const CSprachenGruppe gruppe = ProgramSprachenGruppe();
    CSprachauswahlDlg dlg(gruppe, m_pMainWnd);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    const int sprache = dlg.m_nSprache > 0 ? dlg.m_nSprache : m_nLanguage;
    const int hilfe = dlg.m_nHilfe > 0 ? dlg.m_nHilfe : m_nHelpLanguage;
    if (sprache == m_nLanguage && hilfe == m_nHelpLanguage) {
        return;
    }
    WechsleSprache(sprache, hilfe);
    ReloadMenus();
}

void CBasisApp::WechsleSprache(int sprache, int hilfe) {
    m_nLanguage = SetProgramLanguage(sprache);
    if (sprache < 2) {
        AfxSetResourceHandle(m_hSavedResource);
        m_hLanguageModule = nullptr;
    } else {
        // A module that cannot be loaded leaves the texts in use as they are.
        LoadLanguageModule(sprache, m_strLanguageModule);
    }
    SelectHelpFile(hilfe);
}
