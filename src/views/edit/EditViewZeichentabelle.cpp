// The design view's character tables in text mode: the characters chosen
// in the table dialog typed at the caret (40054), every character of the
// current font typed line by line into an empty design (40003), and the
// same for the next font of the catalogue (40068), so that pressing it
// again and again shows each font in turn.

#include <vector>

#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "model/BitteWartenDlg.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/edit/EditView.h"
#include "views/edit/EditViewBearbeitung.h"
#include "views/schablone/SchabloneView.h"

namespace {

// The codes of a table: from the space up to, not including, the end.
constexpr int kTabelleErsterCode = 32;
constexpr int kTabelleEndeEinbyte = 256;
// A double-byte font runs to the last code below 0xFFFF, which is no
// character.
constexpr int kTabelleEndeDoppelbyte = 0xFFFF;
constexpr int kTabelleZeichenProZeile = 32;
// Where the first line starts: 10 mm in from the left edge, twice the text
// size (mm) below the upper edge, in design units.
constexpr int kTabelleRandLinks = 100;
constexpr double kTabelleRandObenJeMm = 20.0;
constexpr UINT kCmdAlleBausteineZeigen = 32831;

// A caret on or inside the rectangle (design units, y up).
bool TabelleImRechteck(const CRect& r, const CFloatVect& p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The font's title in a catalogue entry: the text before the first tab.
CString TabelleSchriftName(const CString& eintrag) {
    const int tab = eintrag.Find('\t');
    return tab < 0 ? eintrag : eintrag.Left(tab);
}

// The rectangle the table is laid into: the design's extent, or, while the
// design has none (it is empty), the drawing area it may fill.
CRect TabellenRechteck(CEdit_View* view) {
    CRect rechteck;
    view->GetDesignRect(&rechteck);
    rechteck.NormalizeRect();
    if (rechteck.Width() <= 0 || rechteck.Height() <= 0) {
        view->GetEditDoc()->GetZeichenflaeche(rechteck);
        rechteck.NormalizeRect();
    }
    return rechteck;
}

}  // namespace

// ---- the chosen characters (40054)

void CEdit_View::OnZeichentabelleDialog() {
    CTextController* controller = GetTextController();
    const auto dialog = CSchabloneView::GetSchablonenDialoge().zeichentabelle;
    if (!IsTextModus(false) || controller == nullptr || dialog == nullptr) {
        return;
    }
    // The dialog shows the font's letters on its own; the view takes no
    // caret updates meanwhile.
    std::vector<WORD> codes;
    controller->SetView(nullptr);
    const bool uebernommen = dialog(controller->GetSchrift(), this, codes);
    controller->SetView(this);
    CMausWerkzeug* werkzeug = GetCurrentTool();
    if (!uebernommen || werkzeug == nullptr) {
        return;
    }
    for (WORD code : codes) {
        werkzeug->OnChar(this, code);
    }
}

void CEdit_View::OnUpdateZeichentabelleDialog(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsTextModus(false));
}

// ---- the font's table (40003)

void CEdit_View::OnZeichentabelle() {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    if (!doc->IsLeer(0)) {
        AfxMessageBox(LoadResString(kTextNurLeeresMuster), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CTextController* controller = GetTextController();
    if (!IsTextModus(false) || controller == nullptr) {
        return;
    }
    CWaitCursor warten;
    CBitteWartenDlg bitteWarten;
    bitteWarten.Show();
    ClearUndo();

    const CRect rechteck = TabellenRechteck(this);
    double groesse = 0.0;
    controller->GetGroesse(groesse);
    controller->SetAusrichtung(kBefehlLinks);
    if (controller->GetCurrentText() == nullptr) {
        controller->SetCaretPos(CFloatVect(rechteck.left + kTabelleRandLinks,
                                           rechteck.bottom - kTabelleRandObenJeMm * groesse));
    }
    CFloatVect caret;
    if (controller->GetCaretPos(caret)) {
        ScrollToCaret(caret);
    }
    TippeZeichentabelle(*controller, controller->GetSchrift().IsDBCS() != FALSE);
    controller->FinishInput();
    bitteWarten.Hide();
    if (controller->GetCaretPos(caret)) {
        ScrollToCaret(caret);
    }
    MerkeZeichentabelle();
    PostMessage(WM_COMMAND, kCmdAlleBausteineZeigen, 0);
}

bool CEdit_View::TippeZeichentabelle(CTextController& controller, bool doppelbyte) {
    const CRect rechteck = TabellenRechteck(this);
    // Wider than the codes: a 16-bit counter would never pass the last one.
    const int ende = doppelbyte ? kTabelleEndeDoppelbyte : kTabelleEndeEinbyte;
    int inZeile = 0;
    for (int code = kTabelleErsterCode; code < ende; ++code) {
        CBitteWartenDlg::Step();
        const bool getippt = controller.TippeZeichen(WORD(code));
        // Most double-byte codes are no letter of the font: only letters
        // fill a line there.
        if (doppelbyte && !getippt) {
            continue;
        }
        if (++inZeile < kTabelleZeichenProZeile || code + 1 >= ende) {
            continue;
        }
        inZeile = 0;
        controller.InsertZeilenumbruch();
        CFloatVect caret;
        if (!controller.GetCaretPos(caret) || !TabelleImRechteck(rechteck, caret)) {
            return false;
        }
    }
    return true;
}

void CEdit_View::MerkeZeichentabelle() {
    CEdit_Doc* doc = GetEditDoc();
    m_pTabellenSchritt = doc->GetUndoManager().GetCurrent();
    m_nTabellenBausteine = doc->GetBausteine().GetCount();
}

bool CEdit_View::IsNurZeichentabelle() {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || m_nTabellenBausteine < 0) {
        return false;
    }
    // Any later change moved the history on (or back) or changed the blocks.
    const CUndoManager& verlauf = doc->GetUndoManager();
    return verlauf.GetCurrent() == m_pTabellenSchritt && !verlauf.CanRedo() &&
           doc->GetBausteine().GetCount() == m_nTabellenBausteine &&
           doc->GetVorlagenBilder().IsEmpty() && doc->GetZeichenlinien().IsEmpty();
}

// ---- the next font's table (40068)

void CEdit_View::OnNaechsteZeichentabelle() {
    CTextController* controller = GetTextController();
    CEdit_Doc* doc = GetEditDoc();
    if (!IsTextModus(false) || controller == nullptr || doc == nullptr) {
        return;
    }
    // The next font first: at the last one nothing changes.
    CString naechste;
    if (m_Schriftliste.IsEmpty()) {
        const auto fuelle = GetEditBearbeitungsDialoge().schriftliste;
        if (fuelle == nullptr || fuelle(m_Schriftliste) <= 0 || m_Schriftliste.IsEmpty()) {
            return;
        }
        naechste = TabelleSchriftName(m_Schriftliste.GetHead());
    } else {
        CString aktuell;
        controller->GetSchriftName(aktuell);
        bool gefunden = false;
        for (POSITION pos = m_Schriftliste.GetHeadPosition(); pos != nullptr;) {
            const CString name = TabelleSchriftName(m_Schriftliste.GetNext(pos));
            if (name.CompareNoCase(aktuell) == 0) {
                if (pos == nullptr) {
                    return;
                }
                naechste = TabelleSchriftName(m_Schriftliste.GetAt(pos));
                gefunden = true;
                break;
            }
        }
        if (!gefunden) {
            return;
        }
    }
    // Only a table typed before gives way without being asked; any other
    // design stays as it is.
    if (!doc->IsLeer(0) && !IsNurZeichentabelle()) {
        AfxMessageBox(LoadResString(kTextNurLeeresMuster), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Every window of the design lets go of the blocks before they go.
    for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;) {
        auto* ansicht = dynamic_cast<CEdit_View*>(doc->GetNextView(pos));
        if (ansicht == nullptr) {
            continue;
        }
        ansicht->DeselectBaustein(nullptr);
        if (CEingabeKontext* kontext = ansicht->GetEingabeKontext()) {
            kontext->Reset(1);
        }
    }
    doc->DeleteContents();
    m_nTabellenBausteine = -1;
    for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;) {
        if (auto* ansicht = dynamic_cast<CVuqView*>(doc->GetNextView(pos))) {
            ansicht->GetTextController()->Resync(true);
        }
    }
    BroadcastUpdate(this, CEdit_Doc::kHinweisAlles, nullptr);
    controller->SetSchriftName(naechste);
    OnZeichentabelle();
}
