// The template view's template: the page arranged for the window and the
// text controller's settings taken from the descriptor, the readying for
// typing after a template design was opened, the template settings command
// (33165) and the character table (40054).

#include <algorithm>
#include <vector>

#include "document/EditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/schablone/SchabloneView.h"
#include "views/schablone/TextImportDlg.h"

namespace {

CSchabloneView::SchablonenDialoge g_Dialoge;

// The question whether changed settings go onto the texts already typed.
constexpr const char* kFrageAufAlleTexte = "Einstellungen auf alle vorhandenen Texte anwenden?";

// The last text block of the list, groups entered, searched from the end.
CTextBaustein* LetzterText(const CBausteinList& list) {
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;) {
        CBaustein* block = list.GetPrevBaustein(pos);
        if (auto* text = dynamic_cast<CTextBaustein*>(block)) {
            return text;
        }
        if (auto* gruppe = dynamic_cast<CGruppe*>(block)) {
            if (CTextBaustein* innen = LetzterText(gruppe->GetChildren())) {
                return innen;
            }
        }
    }
    return nullptr;
}

// Every text block of the list, groups entered, in order.
void AlleTexte(const CBausteinList& list, std::vector<CTextBaustein*>& texte) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = list.GetNextBaustein(pos);
        if (auto* text = dynamic_cast<CTextBaustein*>(block)) {
            texte.push_back(text);
        } else if (auto* gruppe = dynamic_cast<CGruppe*>(block)) {
            AlleTexte(gruppe->GetChildren(), texte);
        }
    }
}

CZeile* LetzteZeile(const CTextBaustein& text) {
    CZeile* letzte = nullptr;
    for (CZeile* z = text.GetFirstLine(); z != nullptr; z = text.GetNextLine(z)) {
        letzte = z;
    }
    return letzte;
}

}  // namespace

void CSchabloneView::SetSchablonenDialoge(const SchablonenDialoge& dialoge) {
    g_Dialoge = dialoge;
}

const CSchabloneView::SchablonenDialoge& CSchabloneView::GetSchablonenDialoge() {
    return g_Dialoge;
}

void CSchabloneView::ApplySchablone(bool anwenden) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    // The ribbon and the single motif take as many columns as the window's
    // shape suggests.
    if (m_hWnd != nullptr) {
        CRect client;
        GetClientRect(&client);
        if (client.Height() > 0) {
            doc->SetzeRaster(double(client.Width()) / double(client.Height()));
        }
    }
    CTextController& c = GetTextController();
    // The texts typed here are laid out into the template's fields: the
    // controller gives the document's fields to every arrangement.
    c.SetSchablone(doc->GetSchablonenArt() != 0 ? doc : nullptr);
    CTextBaustein* text = c.GetCurrentText();
    CZeile* zeile = c.GetCurrentLine();
    CBaustein* buchstabe = c.GetCurrentLetter();
    c.SetCurrent(nullptr, nullptr, nullptr);
    NimmSchablonenWerte();
    if (anwenden) {
        AufAlleTexte();
    }
    c.SetCurrent(text, zeile, buchstabe);
    c.Resync(false);
    c.UpdateCaret();
    ClearUndo();
}

void CSchabloneView::NimmSchablonenWerte() {
    CEdit_Doc* doc = GetEditDoc();
    CSchablonenPara* para = doc != nullptr ? doc->GetSchablone() : nullptr;
    if (para == nullptr || para->m_nFelder <= 0) {
        return;
    }
    const SchablonenFeld& feld = para->m_Felder[0];
    CTextController& c = GetTextController();
    // A font the field names but that cannot be loaded keeps the current one.
    if (!feld.schrift.IsEmpty()) {
        c.LadeSchrift(feld.schrift);
    }
    CTextVorlage vorlage = c.GetVorlage();
    vorlage.m_sSchrift = c.GetSchrift().m_sName;
    if (feld.ausrichtung >= kAusrichtungLinks && feld.ausrichtung <= kAusrichtungRechts) {
        vorlage.m_nAusrichtung = feld.ausrichtung;
    }
    // The field's width is the length a line may take.
    vorlage.m_nMaxTextLaenge = std::max(0, feld.breite);
    c.SetVorlage(vorlage);
}

void CSchabloneView::AufAlleTexte() {
    CBausteinList* liste = GetBausteine();
    if (liste == nullptr) {
        return;
    }
    CTextController& c = GetTextController();
    CTextVorlage vorlage = c.GetVorlage();
    vorlage.m_nMaske = kAttrSchrift | kAttrAusrichtung;
    std::vector<CTextBaustein*> texte;
    AlleTexte(*liste, texte);
    for (CTextBaustein* text : texte) {
        c.SetCurrent(text, text->GetFirstLine(), nullptr);
        c.SelectAll();
        c.ApplyParams(vorlage);
        c.ClearSelection();
    }
    c.SetCurrent(nullptr, nullptr, nullptr);
}

void CSchabloneView::PrepareTextInput() {
    CTextController& c = GetTextController();
    c.SetView(this);
    ApplySchablone(false);
    CBausteinList* liste = GetBausteine();
    if (liste != nullptr && !liste->IsEmpty()) {
        if (CTextBaustein* text = LetzterText(*liste)) {
            CZeile* zeile = LetzteZeile(*text);
            c.SetCurrent(text, zeile, zeile != nullptr ? zeile->GetLastLetter(true) : nullptr);
        }
    }
    c.UpdateCaret();
}

// ---- template settings (33165) ---------------------------------------------------

bool CSchabloneView::HatTexte() const {
    CBausteinList* liste = GetBausteine();
    if (liste == nullptr || liste->IsEmpty()) {
        return false;
    }
    if (liste->GetCount() > 1) {
        return true;
    }
    POSITION pos = liste->GetHeadPosition();
    auto* zelle = dynamic_cast<CGruppe*>(liste->GetNextBaustein(pos));
    return zelle != nullptr && !zelle->GetChildren().IsEmpty();
}

void CSchabloneView::OnSchablonenEinstellung() {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || doc->GetSchablonenArt() == 0 || doc->GetSchablone() == nullptr ||
        g_Dialoge.wizard == nullptr) {
        return;
    }
    CSchablonenPara kopie;
    kopie.CopyFrom(*doc->GetSchablone());
    if (!g_Dialoge.wizard(kopie)) {
        return;
    }
    bool neuAufbauen = false;
    bool anwenden = false;
    if (kopie.NeedsRelayout(*doc->GetSchablone())) {
        neuAufbauen = anwenden = true;
    } else {
        if (HatTexte()) {
            anwenden = AfxMessageBox(kFrageAufAlleTexte, MB_YESNO | MB_ICONQUESTION) == IDYES;
        }
    }
    CWaitCursor warten;
    doc->SetSchablone(kopie);
    if (neuAufbauen) {
        CWordArray codes;
        CWordArray nadeln;
        CollectTexts(*GetBausteine(), codes, &nadeln);
        ClearPage();
        ApplySchablone(true);
        InsertTexts(codes, &nadeln);
    } else {
        ApplySchablone(anwenden);
    }
    if (m_pImportDlg != nullptr) {
        m_pImportDlg->SetFeldAnzahl(GetFeldAnzahl());
    }
    LayoutTexts();
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    ClearUndo();
}

void CSchabloneView::OnUpdateSchablonenEinstellung(CCmdUI* pCmdUI) {
    CEdit_Doc* doc = GetEditDoc();
    pCmdUI->Enable(doc != nullptr && doc->GetSchablonenArt() != 0);
}

// ---- character table (40054) ----------------------------------------------------

void CSchabloneView::OnZeichentabelle() {
    if (g_Dialoge.zeichentabelle == nullptr) {
        return;
    }
    CTextController& c = GetTextController();
    std::vector<WORD> codes;
    if (!g_Dialoge.zeichentabelle(c.GetSchrift(), this, codes)) {
        return;
    }
    c.SetView(this);
    CMausWerkzeug* tool = GetCurrentTool();
    if (tool == nullptr) {
        return;
    }
    // As if typed, one after the other.
    for (WORD code : codes) {
        tool->OnChar(this, code);
    }
}

void CSchabloneView::OnUpdateZeichentabelle(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}
