// The design view's search through the stitch data with the frame's
// modeless search window, and the design's initial machine state. The
// criteria live in the input context's search record, so that the next and
// previous hit stay at hand after the window is closed.

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/undo/AnfangszustandCommand.h"
#include "views/undo/stichdaten/DialogCommands.h"

namespace {

// OnSuchenWeiter compares its command id with this one; any other id that reaches it searches
// backward.
constexpr UINT kCmdSuchenVorwaerts = 32990;
// StepStitches' direction forward; anything else searches backward.
constexpr int kSuchenVorwaerts = 1;
constexpr int kSuchenRueckwaerts = 0;

}  // namespace

// The frame may leave its callbacks unset; without this one the window counts as hidden.
bool CEdit_View::IsSuchfensterSichtbar() {
    const RahmenMelder& melder = GetRahmenMelder();
    return melder.suchenSichtbar != nullptr && melder.suchenSichtbar();
}

// Copies the window's criteria into the input context. While the window is hidden the stored
// record is left as it is, which is what keeps a search repeatable after closing.
void CEdit_View::UebernimmSuchKriterien() {
    const RahmenMelder& melder = GetRahmenMelder();
    CEingabeKontext* kontext = GetEingabeKontext();
    if (kontext == nullptr || melder.suchenKriterien == nullptr || !IsSuchfensterSichtbar()) {
        return;
    }
    // The callback starts from the stored record, so whatever it leaves untouched keeps its value
    // when the record is written back.
    SuchKriterien kriterien = kontext->m_Suche;
    if (!melder.suchenKriterien(kriterien)) {
        // The window shows no criterion.
        kriterien.art = 0;
    }
    kontext->m_Suche = kriterien;
}

void CEdit_View::OnSuchen() {
    const RahmenMelder& melder = GetRahmenMelder();
    if (IsSuchfensterSichtbar()) {
        // Must come before closing: once the window is hidden the call returns early and the last
        // entries would be lost.
        UebernimmSuchKriterien();
        if (melder.suchenSchliessen != nullptr) {
            melder.suchenSchliessen();
        }
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    CEdit_Doc* doc = GetEditDoc();
    // Only opening depends on the mode; the closing branch above works in every mode.
    if ((!IsStichModus(false) && !IsKoordinatenModus(false)) || kontext == nullptr || doc == nullptr ||
        melder.suchenZeigen == nullptr) {
        return;
    }
    // The machine type decides which functions the window lists.
    BYTE* typ = kontext->m_Suche.maschinentyp;
    // typ points into the context's own search record, so these bytes are already in place when
    // suchenZeigen receives it. A document with an initial state gives 1,0,0; without one, a
    // betriebsart of 0 gives 0,0,0, 1 gives 0,1,0 and 2 gives 0,1,1.
    if (doc->IsOhneAnfangszustand()) {
        const int betriebsart = doc->GetBetriebsart();
        typ[0] = 0;
        typ[1] = betriebsart >= 1 ? 1 : 0;
        typ[2] = betriebsart == 2 ? 1 : 0;
    } else {
        typ[0] = 1;
        typ[1] = typ[2] = 0;
    }
    melder.suchenZeigen(kontext->m_Suche);
}

void CEdit_View::OnUpdateSuchen(CCmdUI* pCmdUI) {
    const bool sichtbar = IsSuchfensterSichtbar();
    // A visible window keeps the command enabled after a mode change, so that it can still be
    // closed.
    pCmdUI->Enable(IsStichModus(false) || IsKoordinatenModus(false) || sichtbar);
    pCmdUI->SetCheck(sichtbar ? 1 : 0);
}

// Steps to the next or previous hit and brings the view along. Scrolling and redrawing follow
// StepStitches because they work with the context it was given.
void CEdit_View::OnSuchenWeiter(UINT nID) {
    CEingabeKontext* kontext = GetEingabeKontext();
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* folge = GetStickreihenfolge();
    if ((!IsStichModus(false) && !IsKoordinatenModus(false)) || kontext == nullptr || doc == nullptr ||
        folge == nullptr) {
        return;
    }
    UebernimmSuchKriterien();
    // Without a criterion nothing may change, so this returns before the step and before g_nAktion
    // is set.
    if (kontext->m_Suche.art == 0) {
        return;
    }
    doc->StepStitches(kontext, nID == kCmdSuchenVorwaerts ? kSuchenVorwaerts : kSuchenRueckwaerts);
    g_nAktion = kAktionMarkierteZiehen;
    folge->BeginContextWalk(kontext);
    ScrolleZuStich(kontext);
    RefreshGummiband(TRUE, FALSE);
    kontext->CheckElement(FALSE);
    InvalidateView();
}

void CEdit_View::OnUpdateSuchenWeiter(CCmdUI* pCmdUI) {
    const CEingabeKontext* kontext = GetEingabeKontext();
    // A closed window is no obstacle as long as a criterion is stored. An open window without one
    // also enables the command; OnSuchenWeiter then returns without a step.
    pCmdUI->Enable((IsStichModus(false) || IsKoordinatenModus(false)) && kontext != nullptr &&
                   (IsSuchfensterSichtbar() || kontext->m_Suche.art != 0));
}

// Unlike OnSuchen this never opens the window; when it is already hidden, nothing happens.
void CEdit_View::OnSuchenAus() {
    UebernimmSuchKriterien();
    if (IsSuchfensterSichtbar() && GetRahmenMelder().suchenSchliessen != nullptr) {
        GetRahmenMelder().suchenSchliessen();
    }
}

// The special tool mode stays: setting the machine state ends nothing.
void CEdit_View::OnAnfangszustand() {
    CEdit_Doc* doc = GetEditDoc();
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (doc == nullptr || dialoge == nullptr) {
        return;
    }
    // The dialog edits a copy, so cancelling leaves the document alone. Confirming without a
    // change creates no command either.
    CMaschinenZustand kopie;
    kopie.Assign(doc->GetAnfangszustand());
    if (dialoge->Anfangszustand(this, kopie) && kopie.IsDifferent(doc->GetAnfangszustand())) {
        ExecuteCommand(new AnfangszustandCommand(kopie));
    }
}
