// The dialogs of the design view's editing and saving commands as the
// program has them: "Standard", "Versticksequenz Editor", "Paillettengröße
// und Form", "Makro Speichern" and "Textvorlage speichern", with the font
// catalogue and the main frame's bars.

#include "app/MainFrame.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "dialogs/macros/MakroSpeichernDlg.h"
#include "dialogs/pailletten/PaillettenDlg.h"
#include "dialogs/textvorlage/TextvorlageSpeichernDlg.h"
#include "dialogs/versticksequenz/VerstickSequenzDlg.h"
#include "geometry/SFloatVectArray.h"
#include "lettering/katalog/FontKatalog.h"
#include "platform/core/StringList.h"
#include "views/edit/EditViewBearbeitung.h"

namespace {

void BearbeitungStandardParameter(CWnd* parent) {
    CStandardParameterDlg dlg(parent);
    dlg.DoModal();
}

void BearbeitungVersticksequenzen(CWnd* parent) {
    CVerstickSequenzDlg dlg(parent);
    dlg.DoModal();
}

// Runs the dialog on a copy of the caller's choice: alt fills it, and the outputs are written
// after OK. On any other result they keep their old values, so the caller must test the return
// value before using them.
bool BearbeitungPailletten(CWnd* parent, const PaillettenDarstellung& alt,
                           PaillettenDarstellung& neu, BYTE& geraete, BYTE& links, BYTE& rechts) {
    CPaillettenDlg dlg(parent);
    dlg.SetEinrichtung(alt);
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    dlg.GetEinrichtung(neu);
    geraete = dlg.m_bEinrichtungenGetauscht;
    links = dlg.m_bLinksGetauscht;
    rechts = dlg.m_bRechtsGetauscht;
    return true;
}

void BearbeitungMakro(CWnd* parent, const CSFloatVectArray& punkte, CFloatVect maximum,
                      CFloatVect minimum, double laenge) {
    CMakroSpeichernDlg dlg(parent);
    // The dialog is given the address of punkte, so the array has to stay alive until DoModal
    // returns. The caller hears nothing about the outcome.
    dlg.SetMakro(&punkte, maximum, minimum, laenge);
    dlg.DoModal();
}

bool BearbeitungTextvorlage(CTextController& controller, CWnd* parent) {
    return FuehreTextvorlageSpeichern(controller, parent);
}

void BearbeitungLeistenNeu() {
    // Without a main frame there are no bars to rebuild and the call does nothing.
    if (CMainFrame* frame = GetMainFrame()) {
        frame->RebuildBars();
    }
}

int BearbeitungSchriftliste(CStringList& liste) {
    return GetFontList(liste);
}

// Registers the functions above with the edit view for as long as the object lives. The view then
// reaches the dialogs through function pointers; a new entry needs its assignment here.
struct CProgrammBearbeitungsDialoge {
    CProgrammBearbeitungsDialoge() {
        EditBearbeitungsDialoge dialoge;
        dialoge.standardParameter = &BearbeitungStandardParameter;
        dialoge.versticksequenzen = &BearbeitungVersticksequenzen;
        dialoge.pailletten = &BearbeitungPailletten;
        dialoge.makroSpeichern = &BearbeitungMakro;
        dialoge.textvorlageSpeichern = &BearbeitungTextvorlage;
        dialoge.leistenNeu = &BearbeitungLeistenNeu;
        dialoge.schriftliste = &BearbeitungSchriftliste;
        SetEditBearbeitungsDialoge(dialoge);
    }
    // Puts a default-constructed table in place of the function pointers at program exit.
    ~CProgrammBearbeitungsDialoge() { SetEditBearbeitungsDialoge(EditBearbeitungsDialoge()); }
};

// Nothing uses this object by name: its constructor does the work during static initialisation.
// Removing it as unused would leave the handlers unregistered.
CProgrammBearbeitungsDialoge g_BearbeitungsDialogeProgramm;

}  // namespace
