/*
 * Inserts a new template picture and takes it out and puts it back as the same object. The base
 * class does all the list work and the undoing; the derived classes only supply the picture
 * through Einfuegen. Ownership moves with the picture: m_pRemoved holds it between Undo and Redo,
 * the view's list at other times. That pointer also tells both methods whether they are due.
 */
#include "views/undo/bild/BildLadenCommand.h"

#include "document/bild/BildBaustein.h"
#include "views/edit/EditView.h"
#include "views/undo/CommandName.h"
#include "views/undo/bild/BildCommandHilfe.h"
#include "views/undo/bild/BildCommandTexte.h"

using namespace bild_befehl;

VorlagebildEinfuegenCommand::VorlagebildEinfuegenCommand(bool alphabet, UINT name)
    : m_bAlphabet(alphabet) {
    m_Name = LoadCommandName(name);
}

VorlagebildEinfuegenCommand::~VorlagebildEinfuegenCommand() {
    // After Do or Redo this is null and nothing is deleted, as the picture then belongs to the
    // document.
    delete m_pRemoved;
}

bool VorlagebildEinfuegenCommand::Do(CVuqView* view) {
    if (!IstAnsicht(view, m_bAlphabet)) {
        return false;
    }
    if (CEdit_View* edit = AlsEditView(view)) {
        edit->SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
        // The selection is recorded before the picture is inserted, so that Undo can go back to
        // it.
        edit->GetMarkierteBausteine()->GetIds(&m_Ids);
    }
    CBildBaustein* bild = Einfuegen(view);
    if (bild == nullptr) {
        return false;
    }
    Geaendert(view);
    m_nId = bild->GetId();
    return true;
}

bool VorlagebildEinfuegenCommand::Undo(CVuqView* view) {
    // A picture already held means the command is undone; going on would overwrite the only
    // pointer to it.
    if (!IstAnsicht(view, m_bAlphabet) || m_pRemoved != nullptr) {
        return false;
    }
    CEdit_View* edit = AlsEditView(view);
    if (edit != nullptr) {
        edit->SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
    }
    CBildBaustein* bild = BildMitId(view, m_nId);
    // The lookup covers the view's other lists too, but only a picture that really leaves the
    // template list may pass into the command's ownership.
    if (bild == nullptr || !bild->RemoveFromList(*view->GetVorlagebilder())) {
        return false;
    }
    m_pRemoved = bild;
    if (edit == nullptr) {
        Hinweis(view, kHinweisAusdehnung);
        return true;
    }
    // The design view has to let go of the picture before the old selection is set, since the
    // object is no longer in the document.
    edit->DeselectBaustein(bild);
    edit->ForgetBaustein(bild);
    Hinweis(view, kHinweisEinBaustein, bild);
    Hinweis(view, kHinweisAuswahl);
    WaehleAus(edit, m_Ids);
    Hinweis(view, kHinweisAuswahl);
    return true;
}

bool VorlagebildEinfuegenCommand::Redo(CVuqView* view) {
    if (!IstAnsicht(view, m_bAlphabet) || m_pRemoved == nullptr ||
        view->GetVorlagebilder() == nullptr) {
        return false;
    }
    CEdit_View* edit = AlsEditView(view);
    if (edit != nullptr) {
        edit->SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
        Hinweis(view, kHinweisAuswahl);
    }
    CBildBaustein* bild = m_pRemoved;
    // Cleared as the list takes over; otherwise the destructor would delete a picture that is
    // still in the document.
    m_pRemoved = nullptr;
    view->GetVorlagebilder()->AddTail(bild);
    if (edit == nullptr) {
        Hinweis(view, kHinweisAusdehnung);
        return true;
    }
    Hinweis(view, kHinweisAuswahl);
    edit->SelectBaustein(bild, false);
    Hinweis(view, kHinweisEinBaustein, bild);
    return true;
}

BildLadenCommand::BildLadenCommand(const CString& datei, BYTE einbetten, BYTE reduzieren)
    : BildLadenCommand(false, datei, einbetten, reduzieren) {}

BildLadenCommand::BildLadenCommand(bool alphabet, const CString& datei, BYTE einbetten,
                                   BYTE reduzieren)
    : VorlagebildEinfuegenCommand(alphabet, kNameVorlagebild),
      m_strDatei(datei),
      m_bEinbetten(einbetten),
      m_bReduzieren(reduzieren) {}

// Called from Do only. Redo puts the kept object back, so the file is not read a second time.
CBildBaustein* BildLadenCommand::Einfuegen(CVuqView* view) {
    return view->LoadVorlagebild(m_strDatei, m_bEinbetten, m_bReduzieren);
}

BildScannenCommand::BildScannenCommand(const CDibImage& gescannt)
    : BildScannenCommand(false, gescannt) {}

BildScannenCommand::BildScannenCommand(bool alphabet, const CDibImage& gescannt)
    : VorlagebildEinfuegenCommand(alphabet, kNameScannen), m_Bild(gescannt) {}

CBildBaustein* BildScannenCommand::Einfuegen(CVuqView* view) {
    // The scan goes in from the command's own copy, which does not depend on the caller's image
    // still existing.
    return view->ScanVorlagebild(m_Bild);
}
