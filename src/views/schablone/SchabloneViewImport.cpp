/*
 * Fills the cells of a template page with imported text, letter by letter through the text input
 * object. A whole string comes in through one call, while the menu command keeps a dialog whose
 * state decides on each further call whether a page is begun, continued or stopped, or the dialog
 * closed. Both ways give each input line one cell and end at the last field. A cell is padded with
 * empty lines to the document's line count and closed with FinishInput before the next begins.
 */
#include "document/EditDoc.h"
#include "model/BitteWartenDlg.h"
#include "model/blocks/Baustein.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/app/CmdUI.h"
#include "views/schablone/SchabloneView.h"
#include "views/schablone/TextImportDlg.h"

#include <cstdlib>

namespace {

constexpr const char* kSatzEnde = "\n";
constexpr char kTab = '\t';
constexpr char kTrenner = '|';
constexpr char kTilde = '~';
constexpr int kKleinsteNadel = 1;
constexpr int kGroessteNadel = 18;
constexpr int kNadelStellen = 2;
constexpr const char* kFeldTrenner = "\t|";

}  // namespace

void CSchabloneView::ClearPage() {
    CBausteinList* liste = GetBausteine();
    CBausteinList* reihenfolge = GetStickreihenfolge();
    // Whatever was queued for redrawing goes with the page.
    m_PendingUpdates.RemoveAll();
    // The stitch order points to the same blocks, so each is taken out of it before the delete, or
    // that list would keep pointers to freed memory.
    while (liste != nullptr && !liste->IsEmpty()) {
        auto* block = static_cast<CBaustein*>(liste->RemoveHead());
        if (reihenfolge != nullptr) {
            block->RemoveFromList(*reihenfolge);
        }
        delete block;
    }
    if (CBausteinList* linien = GetZeichnung()) {
        linien->DeleteAll();
    }
    Controller().SetCurrent(nullptr, nullptr, nullptr);
    // The cell typing starts again with the first cell (and keeps no cell
    // of the cleared page).
    m_pZellenEingabe.reset();
    // False, because no text is left to restyle. The call puts back whatever current text it
    // finds, so the pointers to the deleted blocks have to be cleared before it.
    ApplySchablone(false);
    Controller().UpdateCaret();
}

// Cuts rest at the first character that occurs in delimiters, a set and not a sequence, and drops
// that one character. With "\t|" the text "A||B" gives "A", an empty token and "B". Without a
// delimiter the whole text is returned and rest becomes empty.
CString CSchabloneView::TakeToken(CString& rest, const char* delimiters) {
    const std::string& s = rest.str();
    const size_t stelle = s.find_first_of(delimiters);
    if (stelle == std::string::npos) {
        CString ganz = rest;
        rest = CString();
        return ganz;
    }
    CString teil(s.c_str(), int(stelle));
    rest = CString(s.c_str() + stelle + 1, int(s.size() - stelle - 1));
    return teil;
}

// An empty text counts as digits; TakeNadelSuffix relies on this to strip a lone tilde at the end.
bool CSchabloneView::IsDigits(const CString& text) {
    for (char c : text.str()) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Splits off the needle number after the last tilde: "Anna~12" becomes "Anna" and returns 12. With
// more than two digits or any other character after the tilde, as in "Anna~123", the field stays
// whole. A result of 0 tells the caller to keep its needle.
int CSchabloneView::TakeNadelSuffix(CString& field) {
    const std::string& s = field.str();
    const size_t tilde = s.rfind(kTilde);
    if (tilde == std::string::npos) {
        return 0;
    }
    const std::string ziffern = s.substr(tilde + 1);
    if (ziffern.size() > size_t(kNadelStellen) || !IsDigits(CString(ziffern.c_str()))) {
        return 0;
    }
    field = CString(s.c_str(), int(tilde));
    return ziffern.empty() ? 0 : std::atoi(ziffern.c_str());
}

bool CSchabloneView::ImportText(int needle, CString text) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return true;
    }
    CBitteWartenDlg warten;
    warten.Show();
    CWaitCursor cursor;
    // Cleared first: clearing starts the cell typing anew.
    ClearPage();
    ITextEingabe* eingabe = GetTextEingabe();
    eingabe->SetNadel(needle);
    const int n = doc->GetZeilenProZelle();
    const bool dbcs = eingabe->IsDBCS();
    CString rest = text;
    bool erster = true;
    for (int zelle = int(GetBausteine()->GetCount()); zelle < GetFeldAnzahl() && !rest.IsEmpty(); ++zelle) {
        CString satz = TakeToken(rest, kSatzEnde);
        // A leading needle field: "5\t..." sets needle 5; 0 or more than 18
        // keeps the needle.
        const size_t tab = satz.str().find(kTab);
        if (tab != std::string::npos) {
            // The field is cut off even when its number is not used, so "25\tAnna" types "Anna" on
            // the needle set before. A needle that is taken also holds for the following lines.
            const int wert = std::atoi(satz.str().substr(0, tab).c_str());
            if (wert >= kKleinsteNadel && wert <= kGroessteNadel) {
                needle = wert;
            }
            satz = CString(satz.str().c_str() + tab + 1, int(satz.GetLength() - int(tab) - 1));
        }
        eingabe->SetNadel(needle);
        if (!erster) {
            eingabe->NewLine();
        }
        erster = false;
        int zeilen = 1;
        for (int i = 0; i < satz.GetLength();) {
            const int code = NaechstesZeichen(satz, i, dbcs);
            if (code == kTab || code == kTrenner) {
                // Surplus separators leave the text in the cell's last line.
                if (zeilen < n) {
                    eingabe->NewLine();
                    ++zeilen;
                }
                continue;
            }
            eingabe->InsertBuchstabe(WORD(code));
        }
        // With three lines per cell, "AB|CD" has reached line two and gets one more NewLine here,
        // so the cell is full however few fields the input had.
        for (; zeilen < n; ++zeilen) {
            eingabe->NewLine();
        }
        eingabe->FinishInput();
    }
    SeiteBerechnen();
    ClearUndo();
    warten.Hide();
    return true;
}

// The queued reorderings come first because they change the stitch order that CalcStitches then
// works on; the extents follow once the stitches are calculated.
void CSchabloneView::SeiteBerechnen() {
    FlushPendingUpdates();
    if (CBausteinList* reihenfolge = GetStickreihenfolge()) {
        reihenfolge->CalcStitches(0, nullptr, nullptr);
    }
    for (POSITION pos = GetBausteine()->GetHeadPosition(); pos != nullptr;) {
        GetBausteine()->GetNextBaustein(pos)->RecalcExtents();
    }
}

void CSchabloneView::OnUpdateTextImport(CCmdUI* pCmdUI) {
    CEdit_Doc* doc = GetEditDoc();
    pCmdUI->Enable(doc != nullptr && doc->GetSchablonenArt() != 0);
}

// The first call only opens the dialog. The pointer is kept once Create has succeeded, so after a
// failure the next call tries again.
void CSchabloneView::OnTextImport() {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || doc->GetSchablonenArt() == 0) {
        return;
    }
    if (m_pImportDlg == nullptr) {
        auto* dlg = new CTextImportDlg;
        dlg->SetFeldAnzahl(GetFeldAnzahl());
        if (!dlg->Create(this)) {
            delete dlg;
            return;
        }
        dlg->ShowWindow(SW_SHOW);
        m_pImportDlg = dlg;
        return;
    }
    switch (m_pImportDlg->GetState()) {
        case CTextImportDlg::kNeueSeite:
        case CTextImportDlg::kWeiter: {
            CWaitCursor cursor;
            ClearUndo();
            const BYTE direkt = m_bUpdateDirekt;
            m_bUpdateDirekt = 1;
            const bool frisch = m_pImportDlg->GetState() == CTextImportDlg::kNeueSeite;
            if (frisch) {
                ClearPage();
                BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
                UpdateWindow();
            }
            ImportSeite(frisch);
            m_bUpdateDirekt = direkt;
            m_pImportDlg->Reset();
            SeiteAbgeben();
            break;
        }
        case CTextImportDlg::kStopp:
            m_pImportDlg->Reset();
            SeiteAbgeben();
            break;
        case CTextImportDlg::kSchliessen:
            if (m_pImportDlg->m_hWnd != nullptr) {
                m_pImportDlg->DestroyWindow();
            }
            delete m_pImportDlg;
            m_pImportDlg = nullptr;
            break;
        default:
            m_pImportDlg->SetActiveWindow();
            break;
    }
}

void CSchabloneView::ImportSeite(bool frisch) {
    CEdit_Doc* doc = GetEditDoc();
    ITextEingabe* eingabe = GetTextEingabe();
    if (doc == nullptr || eingabe == nullptr) {
        return;
    }
    const int n = doc->GetZeilenProZelle();
    const GrossKlein schreibweise = eingabe->IsDBCS() ? GrossKlein::kUnveraendert : m_pImportDlg->GetSchreibweise();
    // Going on starts after the blocks already there: with four on the page, at cell index 4.
    const int erste = frisch ? 0 : int(GetBausteine()->GetCount());
    for (int zelle = erste; zelle < GetFeldAnzahl(); ++zelle) {
        // Each input line starts on needle 1 again, unlike in ImportText. Within the line a suffix
        // holds for later fields too, so "Anna~5|Ben" puts both on needle 5.
        int nadel = kKleinsteNadel;
        CString zeile;
        if (!m_pImportDlg->GetNextLine(zeile)) {
            break;
        }
        if (!(frisch && zelle == erste)) {
            eingabe->NewLine();
        }
        eingabe->SetNadel(nadel);
        int zeilen = 1;
        while (!zeile.IsEmpty()) {
            CString feld = TakeToken(zeile, kFeldTrenner);
            if (const int suffix = TakeNadelSuffix(feld); suffix != 0) {
                nadel = suffix;
                eingabe->SetNadel(nadel);
            }
            feld = KonvertiereFeld(feld, schreibweise);
            for (int i = 0; i < feld.GetLength();) {
                eingabe->InsertBuchstabe(WORD(NaechstesZeichen(feld, i, eingabe->IsDBCS())));
                m_pImportDlg->StepProgress();
            }
            // On the cell's last line surplus fields run together: with two lines per cell,
            // "A|B|C" gives "A" and "BC".
            if (zeilen < n) {
                eingabe->NewLine();
                ++zeilen;
            }
        }
        for (; zeilen < n; ++zeilen) {
            eingabe->NewLine();
        }
        eingabe->FinishInput();
        UpdateWindow();
    }
}

void CSchabloneView::SeiteAbgeben() {
    // Without a page store no page is kept and nothing asks to go on: the
    // next page waits for the user's ">>".
}
