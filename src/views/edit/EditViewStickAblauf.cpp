// The stitch-out window of the design view (32972): opened over the whole
// calculated stitch order; on closing, the range the user took over
// decides which blocks of the stitch order show, and which part of them.

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"

namespace {

const char* const kBerechnungsFehler =
    "Fehler in Berechnung der Stiche!\nTeilweise wurden keine Stiche erzeugt";

CEdit_View::StickAblaufErzeuger g_Erzeuger = nullptr;

CDatenBaustein* AlsDaten(CBaustein* block) {
    return dynamic_cast<CDatenBaustein*>(block);
}

}  // namespace

void CEdit_View::SetStickAblaufErzeuger(StickAblaufErzeuger erzeuger) {
    g_Erzeuger = erzeuger;
}

void CEdit_View::OnStickAblauf() {
    if (m_pStickAblauf) {
        SchliesseStickAblauf();
        return;
    }
    CBausteinList* folge = GetStickreihenfolge();
    if (folge == nullptr || folge->IsEmpty() || g_Erzeuger == nullptr) {
        return;
    }
    // The realistic view and the stitch-out exclude each other.
    SchliesseVerimoFenster();
    BeginWaitCursor();
    folge->CalcStitches(1, nullptr, nullptr);
    EndWaitCursor();
    if (folge->CountCalcErrors() > 0) {
        // A design with missing stitches would play a wrong path.
        AfxMessageBox(kBerechnungsFehler, MB_OK | MB_ICONEXCLAMATION);
        folge->ClearCalcErrors();
        return;
    }
    RecordTopLeft();
    m_ptVorStickAblauf = GetOrigin();
    m_pStickAblauf = g_Erzeuger(this);
    MeldeFadenkreuzWerkzeug();
}

void CEdit_View::OnUpdateStickAblauf(CCmdUI* pCmdUI) {
    CBausteinList* folge = GetStickreihenfolge();
    pCmdUI->Enable(folge != nullptr && !folge->IsEmpty());
    pCmdUI->SetCheck(m_pStickAblauf ? 1 : 0);
}

void CEdit_View::SchliesseStickAblauf() {
    if (!m_pStickAblauf) {
        return;
    }
    int erster = 0;
    int letzter = 0;
    const BOOL uebernommen = m_pStickAblauf->GetRange(erster, letzter);
    m_pStickAblauf.reset();
    MeldeFadenkreuzWerkzeug();
    if (uebernommen) {
        UebernimmStickBereich(erster, letzter);
    } else {
        SetOrigin(m_ptVorStickAblauf);
    }
    // The needle's path was drawn over the picture and the view may have
    // followed it: the whole design is drawn afresh where the view stands.
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

void CEdit_View::UebernimmStickBereich(int erster, int letzter) {
    CBausteinList* folge = GetStickreihenfolge();
    if (folge == nullptr || folge->IsEmpty()) {
        return;
    }
    // The counts are those of the window's own walk: one state from the
    // first data block's start point through the whole order.
    CEdit_Doc* doc = GetEditDoc();
    CEingabeKontext kontext(doc != nullptr ? &doc->GetAnfangszustand() : nullptr);
    kontext.InitMaschinenZustand();
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        if (CDatenBaustein* erste = AlsDaten(folge->GetNextBaustein(pos))) {
            erste->GetStartPoint(kontext.m_StichdatenPosition);
            break;
        }
    }
    int summe = 0;
    for (POSITION pos = folge->GetHeadPosition(); pos != nullptr;) {
        CDatenBaustein* block = AlsDaten(folge->GetNextBaustein(pos));
        if (block == nullptr) {
            continue;
        }
        const int anzahl = block->CountStichdaten(&kontext, nullptr);
        const int ende = summe + anzahl;
        // A block whose first record is the last one shown is hidden: a
        // block's shown part cannot end at its first record (0 is no
        // limit), and the window reads the end from where hiding begins.
        if (ende <= erster || summe > letzter || (summe == letzter && summe > 0)) {
            block->SetVisible(0);
        } else {
            block->SetVisible(1);
            const int von = erster >= summe ? erster - summe : 0;
            const int bis = letzter < ende ? letzter - summe : 0;
            block->SetShowRange(von, bis);
        }
        summe = ende;
    }
}
