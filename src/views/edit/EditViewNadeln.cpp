// Needles on and off (32949): the view draws the stitches of some needles
// only. The shown needles and the two display switches are the input
// context's, which lives as long as the view; they are not stored with the
// design and no undo step records them.

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/app/CmdUI.h"
#include "views/undo/stichdaten/DialogCommands.h"

namespace {

// Adds to ziel each needle that dazu contains and never removes one, so repeated calls build a
// union: {1, 3} joined with {3, 5} gives {1, 3, 5}. Needles count from 1 up to and including
// kNadelAnzahl.
void NadelnVereinigen(CNeedleSet& ziel, const CNeedleSet& dazu) {
    for (int nadel = 1; nadel <= CNeedleSet::kNadelAnzahl; ++nadel) {
        if (dazu.Contains(nadel)) {
            ziel.Set(nadel, true);
        }
    }
}

bool IsNadelnFolgeLeer(CEdit_View* view) {
    const CBausteinList* folge = view->GetStickreihenfolge();
    return folge == nullptr || folge->IsEmpty();
}

}  // namespace

CNeedleSet CEdit_View::GetBenutzteNadeln() {
    CNeedleSet benutzt;
    if (CEdit_Doc* doc = GetEditDoc()) {
        // The needle of the starting state counts as used even when no block reports it.
        benutzt.Set(doc->GetAnfangszustand().GetNadel(), true);
    }
    if (CBausteinList* folge = GetStickreihenfolge()) {
        for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
            CNeedleSet block;
            // GetNextBaustein also moves pos on, so it must be called exactly once per round.
            folge->GetNextBaustein(pos)->GetNeedleSet(block);
            NadelnVereinigen(benutzt, block);
        }
    }
    return benutzt;
}

// The complement of the context's shown needles: when all but 4 are shown, the result is {4}.
// Without a context no needle counts as hidden.
CNeedleSet CEdit_View::GetVersteckteNadeln() {
    CNeedleSet versteckt;
    const CEingabeKontext* kontext = GetEingabeKontext();
    for (int nadel = 1; kontext != nullptr && nadel <= CNeedleSet::kNadelAnzahl; ++nadel) {
        versteckt.Set(nadel, !kontext->m_Nadeln.Contains(nadel));
    }
    return versteckt;
}

void CEdit_View::OnNadelnAusblenden() {
    SetBearbeitungsart(kArtKeine);
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    CEingabeKontext* kontext = GetEingabeKontext();
    if (IsNadelnFolgeLeer(this) || dialoge == nullptr || kontext == nullptr) {
        return;
    }
    COLORREF farben[StichdatenDialoge::kNadelFarben];
    GetNadelFarben(farben, 1, StichdatenDialoge::kNadelFarben);
    const CNeedleSet alt = GetVersteckteNadeln();
    // The dialog works on copies of the needles and both switches, so a cancel leaves the context
    // as it was.
    CNeedleSet versteckt = alt;
    BYTE koordinaten = kontext->m_bKoordinatenAlleNadeln;
    BYTE laser = kontext->m_bLaserSticheSichtbar;
    if (!dialoge->NadelnAusblenden(this, GetBenutzteNadeln(), versteckt, koordinaten, laser, farben)) {
        return;
    }
    bool geaendert = koordinaten != kontext->m_bKoordinatenAlleNadeln ||
                     laser != kontext->m_bLaserSticheSichtbar;
    for (int nadel = 1; nadel <= CNeedleSet::kNadelAnzahl; ++nadel) {
        // Compares with alt, taken before the loop, because the next line already overwrites the
        // context's needles. Once true, geaendert stays true.
        geaendert = geaendert || versteckt.Contains(nadel) != alt.Contains(nadel);
        kontext->m_Nadeln.Set(nadel, !versteckt.Contains(nadel));
    }
    kontext->m_bKoordinatenAlleNadeln = koordinaten;
    kontext->m_bLaserSticheSichtbar = laser;
    // Confirming the dialog without a change stores the same values again and spares the redraw of
    // the views.
    if (geaendert) {
        // Every view of the design is drawn again, this one first.
        ZeichneSelbstNeu();
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
}

void CEdit_View::OnUpdateNadelnAusblenden(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!IsNadelnFolgeLeer(this));
}
