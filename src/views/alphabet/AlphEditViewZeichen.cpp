// Going from letter to letter: the question before a changed letter is
// left, taking it over into the alphabet and loading it as it was.
#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "platform/ui/MessageBox.h"
#include "views/alphabet/AlphEditView.h"

// Reads which letter is loaded and which ones are its neighbours, and changes to another or loads
// the same one again. Both ways of loading follow one order: renew the input context, load,
// broadcast a new extent, then report the letter. Zero stands for no letter throughout. A changed
// letter is lost on loading unless it was taken over first.
WORD CAlphEditView::GetZeichen() const {
    const CAlphEditDoc* doc = GetDocument();
    return doc != nullptr ? doc->GetZeichen() : 0;
}

WORD CAlphEditView::GetVorherigesZeichen() const {
    const CAlphEditDoc* doc = GetDocument();
    return doc != nullptr && doc->GetZeichen() != 0 ? doc->GetAlphabet().GetVorherigerCode(doc->GetZeichen())
                                                    : 0;
}

WORD CAlphEditView::GetNaechstesZeichen() const {
    const CAlphEditDoc* doc = GetDocument();
    return doc != nullptr && doc->GetZeichen() != 0 ? doc->GetAlphabet().GetNaechsterCode(doc->GetZeichen())
                                                    : 0;
}

BOOL CAlphEditView::IsBuchstabeGeaendert() const {
    const CAlphEditDoc* doc = GetDocument();
    return doc != nullptr && IsBuchstabeGeladen() && doc->IsBuchstabeGeaendert();
}

BOOL CAlphEditView::IsEditierbar() const {
    return IsBuchstabeGeladen() && m_pKontext->GetBlock() != nullptr;
}

BOOL CAlphEditView::GeheZuZeichen(WORD code, BOOL ask) {
    CAlphEditDoc* doc = GetDocument();
    // The code must exist in the alphabet; this is checked before the question, so an unknown code
    // disturbs nothing.
    if (doc == nullptr || doc->GetAlphabet().FindBuchstabe(code) == nullptr) {
        return FALSE;
    }
    // Going to the letter already loaded succeeds without loading, and so keeps its changes.
    if (code == doc->GetZeichen()) {
        return TRUE;
    }
    if (ask && IsBuchstabeGeaendert()) {
        switch (AfxMessageBox(kIdsAlphUebernehmenFrage, MB_YESNOCANCEL | MB_ICONQUESTION)) {
            case IDYES:
                doc->UebernimmBuchstabe();
                break;
            case IDNO:
                break;
            default:
                // Cancel, or any answer but yes or no, stays on the present letter with its
                // changes.
                return FALSE;
        }
    }
    // Must come before the load, because the context holds pointers to the old letter's block and
    // object.
    KontextNeu();
    doc->LadeBuchstabe(code);
    // Another letter has another frame: the views lay it out anew.
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    MeldeZeichen();
    return TRUE;
}

BOOL CAlphEditView::UebernimmBuchstabe() {
    CAlphEditDoc* doc = GetDocument();
    if (doc == nullptr || !doc->UebernimmBuchstabe()) {
        return FALSE;
    }
    MeldeZeichen();
    return TRUE;
}

BOOL CAlphEditView::LadeOriginal() {
    return CanLadeOriginal() ? LadeZeichenNeu() : FALSE;
}

// Loads the current code without asking; GeheZuZeichen would return early for it.
BOOL CAlphEditView::LadeZeichenNeu() {
    CAlphEditDoc* doc = GetDocument();
    if (doc == nullptr || doc->GetZeichen() == 0) {
        return FALSE;
    }
    KontextNeu();
    doc->LadeBuchstabe(doc->GetZeichen());
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    MeldeZeichen();
    return TRUE;
}
