/*
 * Gives the template view two functions to call, one running the wizard on a descriptor and one
 * letting the user pick characters.
 */
#include "templates/wizard/SchabloneViewDialoge.h"

#include "document/schablone/SchablonenPara.h"
#include "lettering/dialoge/ZeichentabelleDlg.h"
#include "views/schablone/SchabloneView.h"

namespace {

bool Wizard(CSchablonenPara& para) {
    return para.RunWizard();
}

// Confirming with nothing chosen also returns false, but codes is then already emptied; a cancel
// leaves it untouched.
bool Zeichentabelle(const CSchrift& font, CWnd* parent, std::vector<WORD>& codes) {
    CZeichentabelleDlg dlg(font, parent);
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    codes = dlg.GetChosenCodes();
    return !codes.empty();
}

}  // namespace

void InstallSchabloneViewDialoge() {
    CSchabloneView::SchablonenDialoge dialoge;
    dialoge.wizard = &Wizard;
    dialoge.zeichentabelle = &Zeichentabelle;
    CSchabloneView::SetSchablonenDialoge(dialoge);
}
