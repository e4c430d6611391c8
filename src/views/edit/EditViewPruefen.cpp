// The design view's design check (Ctrl+F5) with the optional VOMAG check,
// and the walk through the errors found with F5 and Shift+F5. The document
// finds the errors; the view reports them and places the input context on
// the stitch of each.

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/undo/stichdaten/DialogCommands.h"

namespace {

constexpr UINT kCmdFehlerNaechster = 33065;
constexpr UINT kTextMusterFehler = 2238;
constexpr UINT kTextVomagFehler = 2236;
constexpr UINT kTextVomagOk = 2237;
// The kind of search record that goes to a stitch number.
constexpr uint16_t kPruefenSucheStichnummer = 3;

}  // namespace

bool CEdit_View::IsMusterPruefbar() {
    CEdit_Doc* doc = GetEditDoc();
    return doc != nullptr && !doc->IsOhneAnfangszustand() && GetStickreihenfolge() != nullptr &&
           !GetStickreihenfolge()->IsEmpty();
}

void CEdit_View::MeldeFehler(int anzahl, UINT text) {
    CString meldung;
    meldung.Format(" %d %s", anzahl, LoadResString(text).str().c_str());
    AfxMessageBox(meldung);
    GeheZuFehler(true, true);
}

void CEdit_View::OnMusterPruefen() {
    CEdit_Doc* doc = GetEditDoc();
    if (!IsMusterPruefbar()) {
        return;
    }
    const int fehler = doc->PruefeMuster();
    if (fehler > 0) {
        MeldeFehler(fehler, kTextMusterFehler);
        return;
    }
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    CEdit_Doc::VomagWerte werte;
    if (dialoge == nullptr || !dialoge->MusterPruefen(this, werte)) {
        return;
    }
    const int vomag = doc->PruefeVomag(werte);
    if (vomag > 0) {
        MeldeFehler(vomag, kTextVomagFehler);
    } else {
        AfxMessageBox(LoadResString(kTextVomagOk));
    }
}

void CEdit_View::OnUpdateMusterPruefen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsMusterPruefbar());
}

void CEdit_View::OnFehlerWeiter(UINT nID) {
    GeheZuFehler(nID == kCmdFehlerNaechster);
}

void CEdit_View::GeheZuFehler(bool vorwaerts, bool vomAnfang) {
    CEdit_Doc* doc = GetEditDoc();
    CEingabeKontext* kontext = GetEingabeKontext();
    CBausteinList* folge = GetStickreihenfolge();
    if (!IsMusterPruefbar() || kontext == nullptr || (!IsStichModus(false) && !IsKoordinatenModus(false))) {
        return;
    }
    // The context counts the moves between blocks, which the search by
    // stitch number does not: standing where the last visit left it, the
    // walk goes on from the error visited then.
    int hier = vomAnfang ? 0 : kontext->GetStichNummer();
    if (!vomAnfang && m_FehlerBesuch.erreicht != 0 && hier == m_FehlerBesuch.erreicht) {
        hier = m_FehlerBesuch.fehler;
    }
    const int stich = doc->GetFehlerStich(hier, vorwaerts);
    if (stich == 0) {
        return;
    }
    const SuchKriterien gemerkt = kontext->m_Suche;
    kontext->m_Suche.art = kPruefenSucheStichnummer;
    kontext->m_Suche.stichNummer = stich;
    doc->StepStitches(kontext, 1);
    kontext->m_Suche = gemerkt;
    m_FehlerBesuch = {stich, kontext->GetStichNummer()};
    if (vorwaerts) {
        g_nAktion = kAktionMarkierteZiehen;
    }
    ScrolleZuStich(kontext);
    folge->BeginContextWalk(kontext);
    RefreshGummiband(TRUE, FALSE);
    kontext->CheckElement(FALSE);
    if (CMausWerkzeug* werkzeug = GetCurrentTool()) {
        werkzeug->ZeigeLeerlauf();
    }
    InvalidateView();
}
