#include "views/schablone/SchabloneView.h"

#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditView.h"
#include "views/schablone/TextImportDlg.h"

#include <cmath>
#include <cstdio>

namespace {

// The page height times the calibration that the zoom limit divides.
constexpr double kMaxZoomZaehler = 320000000.0;
constexpr double kPixelProZentimeter = 1.0;
constexpr double kVollerMassstab = 100.0;
constexpr double kProzent = 0.01;

// Display-flag bits the text display mode adds.
constexpr int kAnzeigeGefuellt = 0x40;
constexpr int kAnzeigeKoordinaten = 0x20C0;
constexpr int kAnzeigeStiche = 0x80;

// Collected texts: the code between two lines of a text block and between
// two text blocks.
constexpr WORD kZeilenCode = 9;
constexpr WORD kTextCode = 13;

constexpr UINT kCmdSticheAus = 32822;
constexpr UINT kCmdNadelfarben = 32824;
constexpr UINT kCmdBlass = 32825;
constexpr UINT kCmdSchwarz = 32854;
constexpr UINT kCmdEinstichpunkte = 32900;
constexpr int kTextWerkzeug = 32838;
constexpr UINT kCmdSeiteLoeschen = 33167;
constexpr UINT kCmdObjektLoeschen = 33140;
constexpr UINT kPaneSeite = 6;
constexpr UINT kCmdObjektEntfernen = 32852;
constexpr UINT kCmdSchablonenEinstellung = 33165;
constexpr UINT kCmdZeichentabelle = 40054;
constexpr UINT kCmdVerimo = 33141;
constexpr UINT kCmdRueckgaengig = 32779;
constexpr UINT kCmdWiederherstellen = 33146;
constexpr double kMmProEinheit = 0.1;
constexpr POINT kScrollVorgabe{-100, 100};

CSchabloneView* g_pAktiveSchablone = nullptr;
CSchabloneView::ParaBarMelder g_ParaBarMelder = nullptr;
CSchabloneView::UndoTextMelder g_UndoTextMelder = nullptr;

CFloatVect AlsVect(CPoint p) {
    return CFloatVect(float(p.x), float(p.y));
}

}  // namespace

double TemplateMaxZoom(double pixelsPerCm, int pageHeight, double fallback) {
    const double nenner = pixelsPerCm * kPixelProZentimeter * double(pageHeight);
    // An empty page or a missing calibration gives nothing to limit by.
    if (!(nenner > 0.0)) {
        return fallback;
    }
    return kMaxZoomZaehler / nenner;
}

double FitScaleY(double scale, int height, int field) {
    if (height <= 0 || scale == 0.0) {
        return scale;
    }
    const double hoeheBeiVoll = double(height) / (scale * kProzent);
    if (double(field) < hoeheBeiVoll) {
        return field != height ? scale * double(field) / double(height) : scale;
    }
    return kVollerMassstab;
}

IMPLEMENT_DYNCREATE(CSchabloneView, CVuqView)

BEGIN_MESSAGE_MAP(CSchabloneView, CVuqView)
    ON_COMMAND_RANGE(kTextGefuellt, kTextStiche, &CSchabloneView::OnTextAnzeige)
    ON_UPDATE_COMMAND_UI(kTextGefuellt, &CSchabloneView::OnUpdateTextAnzeige)
    ON_UPDATE_COMMAND_UI(kTextKoordinaten, &CSchabloneView::OnUpdateTextAnzeige)
    ON_UPDATE_COMMAND_UI(kTextStiche, &CSchabloneView::OnUpdateTextAnzeige)
    ON_COMMAND(kCmdSticheAus, &CSchabloneView::OnSticheAus)
    ON_UPDATE_COMMAND_UI(kCmdSticheAus, &CSchabloneView::OnUpdateSticheAus)
    ON_COMMAND(kCmdNadelfarben, &CSchabloneView::OnNadelfarben)
    ON_UPDATE_COMMAND_UI(kCmdNadelfarben, &CSchabloneView::OnUpdateNadelfarben)
    ON_COMMAND(kCmdBlass, &CSchabloneView::OnBlass)
    ON_UPDATE_COMMAND_UI(kCmdBlass, &CSchabloneView::OnUpdateBlass)
    ON_COMMAND(kCmdSchwarz, &CSchabloneView::OnSchwarz)
    ON_UPDATE_COMMAND_UI(kCmdSchwarz, &CSchabloneView::OnUpdateSchwarz)
    ON_COMMAND(kCmdEinstichpunkte, &CSchabloneView::OnEinstichpunkte)
    ON_UPDATE_COMMAND_UI(kCmdEinstichpunkte, &CSchabloneView::OnUpdateEinstichpunkte)
    ON_COMMAND(kCmdTextImport, &CSchabloneView::OnTextImport)
    ON_UPDATE_COMMAND_UI(kCmdTextImport, &CSchabloneView::OnUpdateTextImport)
    ON_WM_DESTROY()
    ON_COMMAND(kCmdSeiteLoeschen, &CSchabloneView::OnSeiteLoeschen)
    ON_UPDATE_COMMAND_UI(kCmdSeiteLoeschen, &CSchabloneView::OnUpdateSeiteLoeschen)
    ON_COMMAND(kCmdObjektLoeschen, &CSchabloneView::OnSeiteLoeschen)
    ON_UPDATE_COMMAND_UI(kCmdObjektLoeschen, &CSchabloneView::OnUpdateSeiteLoeschen)
    ON_UPDATE_COMMAND_UI(kPaneSeite, &CSchabloneView::OnUpdateSeitenStatus)
    ON_MESSAGE(kMsgSticheBerechnen, &CSchabloneView::OnRecalcStitches)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_MESSAGE(WM_IME_CHAR, &CSchabloneView::OnImeChar)
    ON_WM_TIMER()
    ON_COMMAND(kCmdAusschneiden, &CSchabloneView::OnAusschneiden)
    ON_UPDATE_COMMAND_UI(kCmdAusschneiden, &CSchabloneView::OnUpdateAusschneiden)
    ON_COMMAND(kCmdKopieren, &CSchabloneView::OnKopieren)
    ON_UPDATE_COMMAND_UI(kCmdKopieren, &CSchabloneView::OnUpdateKopieren)
    ON_COMMAND(kCmdEinfuegen, &CSchabloneView::OnEinfuegen)
    ON_UPDATE_COMMAND_UI(kCmdEinfuegen, &CSchabloneView::OnUpdateEinfuegen)
    ON_COMMAND(kCmdObjektEntfernen, &CSchabloneView::OnLoeschen)
    ON_COMMAND(kCmdSchablonenEinstellung, &CSchabloneView::OnSchablonenEinstellung)
    ON_UPDATE_COMMAND_UI(kCmdSchablonenEinstellung, &CSchabloneView::OnUpdateSchablonenEinstellung)
    ON_COMMAND(kCmdRueckgaengig, &CSchabloneView::OnRueckgaengig)
    ON_UPDATE_COMMAND_UI(kCmdRueckgaengig, &CSchabloneView::OnUpdateRueckgaengig)
    ON_COMMAND(kCmdWiederherstellen, &CSchabloneView::OnWiederherstellen)
    ON_UPDATE_COMMAND_UI(kCmdWiederherstellen, &CSchabloneView::OnUpdateWiederherstellen)
    ON_COMMAND(kCmdVerimo, &CSchabloneView::OnVerimo)
    ON_UPDATE_COMMAND_UI(kCmdVerimo, &CSchabloneView::OnUpdateVerimo)
    ON_COMMAND(kCmdZeichentabelle, &CSchabloneView::OnZeichentabelle)
    ON_UPDATE_COMMAND_UI(kCmdZeichentabelle, &CSchabloneView::OnUpdateZeichentabelle)
END_MESSAGE_MAP()

CSchabloneView::CSchabloneView() {
    m_nToolCmd = kTextWerkzeug;
    m_ptOrigin = kScrollVorgabe;
    if (g_pAktiveSchablone != nullptr) {
        TakeDisplaySettings(*g_pAktiveSchablone);
    }
}

CSchabloneView::~CSchabloneView() {
    SchliesseVerimo();
    if (g_pAktiveSchablone == this) {
        g_pAktiveSchablone = nullptr;
    }
    delete m_pImportDlg;
}

CSchabloneView* CSchabloneView::GetAktiveSchabloneView() {
    return g_pAktiveSchablone;
}

void CSchabloneView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CVuqView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate && pActivateView == this) {
        g_pAktiveSchablone = this;
    }
    const int aktiv = bActivate ? 1 : 0;
    if (aktiv == m_nAktiv) {
        return;
    }
    m_nAktiv = aktiv;
    for (CWnd* dlg : {static_cast<CWnd*>(m_pVerimoDlg), static_cast<CWnd*>(m_pImportDlg)}) {
        if (dlg != nullptr && dlg->m_hWnd != nullptr) {
            dlg->ShowWindow(aktiv != 0 ? SW_SHOW : SW_HIDE);
        }
    }
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
    }
    if (aktiv != 0) {
        Controller().SetView(this);
        StartCaretTimer();
        InstallMouseHook();
        if (g_ParaBarMelder != nullptr) {
            g_ParaBarMelder(m_nToolCmd);
        }
    } else {
        KillCaretTimer();
    }
}

void CSchabloneView::SetParaBarMelder(ParaBarMelder melder) {
    g_ParaBarMelder = melder;
}

CSchabloneView::ParaBarMelder CSchabloneView::GetParaBarMelder() {
    return g_ParaBarMelder;
}

void CSchabloneView::SetUndoTextMelder(UndoTextMelder melder) {
    g_UndoTextMelder = melder;
}

void CSchabloneView::OnRueckgaengig() {
    Undo();
}

void CSchabloneView::OnWiederherstellen() {
    Redo();
}

void CSchabloneView::OnUpdateRueckgaengig(CCmdUI* pCmdUI) {
    CUndoManager* undo = GetUndoManager();
    const bool kann = undo != nullptr && undo->CanUndo();
    pCmdUI->Enable(kann);
    if (g_UndoTextMelder != nullptr) {
        g_UndoTextMelder(FALSE, kann ? undo->GetUndoName() : CString());
    }
}

void CSchabloneView::OnUpdateWiederherstellen(CCmdUI* pCmdUI) {
    CUndoManager* undo = GetUndoManager();
    const bool kann = undo != nullptr && undo->CanRedo();
    pCmdUI->Enable(kann);
    if (g_UndoTextMelder != nullptr) {
        g_UndoTextMelder(TRUE, kann ? undo->GetRedoName() : CString());
    }
}

void CSchabloneView::OnDestroy() {
    KillCaretTimer();
    SchliesseVerimo();
    if (m_pImportDlg != nullptr) {
        if (m_pImportDlg->m_hWnd != nullptr) {
            m_pImportDlg->DestroyWindow();
        }
        delete m_pImportDlg;
        m_pImportDlg = nullptr;
    }
    CVuqView::OnDestroy();
}

// ---- display ---------------------------------------------------------------------

DWORD CSchabloneView::GetDisplayFlags() const {
    switch (m_nTextAnzeige) {
        case kTextGefuellt:
            return DWORD(m_nStichFlags | kAnzeigeGefuellt);
        case kTextKoordinaten:
            return DWORD(m_nStichFlags | kAnzeigeKoordinaten);
        case kTextStiche:
            return DWORD(m_nStichFlags | kAnzeigeStiche);
        default:
            return DWORD(m_nStichFlags);
    }
}

void CSchabloneView::TakeDisplaySettings(const CSchabloneView& other) {
    if (&other == this) {
        return;
    }
    m_nTextAnzeige = other.m_nTextAnzeige;
    m_nStichFlags = other.m_nStichFlags;
    m_nSonderfunktion = other.m_nSonderfunktion;
}

double CSchabloneView::GetMaxZoom() {
    CEdit_Doc* doc = GetEditDoc();
    const int hoehe = doc != nullptr ? doc->GetGesamtRect().Height() : 0;
    return TemplateMaxZoom(double(GetCalibration().cy), hoehe, CVuqView::GetMaxZoom());
}

void CSchabloneView::OnTextAnzeige(UINT id) {
    if (int(id) != m_nTextAnzeige) {
        m_nTextAnzeige = int(id);
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
}

void CSchabloneView::OnUpdateTextAnzeige(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio(int(pCmdUI->m_nID) == m_nTextAnzeige);
}

void CSchabloneView::OnSticheAus() {
    m_nStichFlags ^= kSticheAn;
}

void CSchabloneView::OnUpdateSticheAus(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck((m_nStichFlags & kSticheAn) == 0 ? 1 : 0);
}

void CSchabloneView::OnNadelfarben() {
    m_nStichFlags &= ~kSticheSchwarz;
}

void CSchabloneView::OnUpdateNadelfarben(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio((m_nStichFlags & kSticheSchwarz) == 0);
}

void CSchabloneView::OnBlass() {
    m_nStichFlags ^= kSticheBlass;
}

void CSchabloneView::OnUpdateBlass(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck((m_nStichFlags & kSticheBlass) != 0 ? 1 : 0);
}

void CSchabloneView::OnSchwarz() {
    m_nStichFlags |= kSticheSchwarz;
}

void CSchabloneView::OnUpdateSchwarz(CCmdUI* pCmdUI) {
    pCmdUI->SetRadio((m_nStichFlags & kSticheSchwarz) != 0);
}

void CSchabloneView::OnEinstichpunkte() {
    m_nStichFlags ^= kEinstichpunkte;
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
}

void CSchabloneView::OnUpdateEinstichpunkte(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck((m_nStichFlags & kEinstichpunkte) != 0 ? 1 : 0);
}

// ---- cells -----------------------------------------------------------------------

int CSchabloneView::GetFeldAnzahl() const {
    CEdit_Doc* doc = GetEditDoc();
    return doc != nullptr ? doc->GetFeldAnzahl() : 0;
}

int CSchabloneView::GetFeldIndex(CPoint point) const {
    CBausteinList* list = GetBausteine();
    const int gefuellt = list != nullptr ? int(list->GetCount()) : 0;
    for (int i = 0; i < gefuellt; ++i) {
        CRect r = GetFeldRect(i);
        r.NormalizeRect();
        if (r.PtInRect(point)) {
            return i;
        }
    }
    return std::max(0, std::min(gefuellt, GetFeldAnzahl() - 1));
}

CRect CSchabloneView::GetFeldRect(int cell) const {
    CEdit_Doc* doc = GetEditDoc();
    return doc != nullptr ? doc->GetZellenRechteck(cell) : CRect(0, 0, 0, 0);
}

CPoint CSchabloneView::GetTextOrigin(int line, int alignment) const {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return CPoint(0, 0);
    }
    if (alignment == 0 && Controller().GetCurrentText() != nullptr) {
        alignment = Controller().GetCurrentText()->GetAlignment();
    }
    return doc->GetFeldPunkt(line, alignment);
}

void CSchabloneView::GetCaretPoint(CPoint& point, int cell, int line) {
    CBausteinList* list = GetBausteine();
    const int gefuellt = list != nullptr ? int(list->GetCount()) : 0;
    if (cell == -1) {
        cell = GetFeldIndex(point);
    }
    cell = std::min(cell, gefuellt);
    if (cell < gefuellt) {
        if (auto* zelle = dynamic_cast<CGruppe*>(list->GetAt(cell))) {
            for (POSITION pos = zelle->GetChildren().GetHeadPosition(); pos != nullptr;) {
                auto* text = dynamic_cast<CTextBaustein*>(zelle->GetChildren().GetNextBaustein(pos));
                if (text == nullptr || text->GetFirstLine() == nullptr) {
                    continue;
                }
                CZeile* zeile = text->GetFirstLine();
                CBaustein* letzter = zeile->GetLastLetter(true);
                Controller().SetCurrent(text, zeile, letzter);
                if (letzter != nullptr) {
                    CEdit_Doc* doc = GetEditDoc();
                    // The cell's content offset is its reference point.
                    const CFloatVect v = doc != nullptr ? doc->GetZellenVersatz(cell) : CFloatVect(0.0F, 0.0F);
                    const CPoint bezug(int(std::lround(v.x)), int(std::lround(v.y)));
                    auto* buchstabe = dynamic_cast<CBuchstabe*>(letzter);
                    const CFloatVect p =
                        buchstabe != nullptr ? buchstabe->GetPlacementPoint(false) : letzter->GetRefPoint();
                    point = CPoint(int(std::lround(p.x)) + bezug.x, int(std::lround(p.y)) + bezug.y);
                    return;
                }
            }
        }
    }
    const CRect r = GetFeldRect(cell);
    const CPoint origin = GetTextOrigin(line, 0);
    point = CPoint(r.left + origin.x, r.top + origin.y);
}

// ---- texts -----------------------------------------------------------------------

void CSchabloneView::DropCell(CBaustein* cell) {
    CTextBaustein* current = Controller().GetCurrentText();
    if (current != nullptr && GetBausteine()->FindTopLevel(current) == cell) {
        Controller().SetCurrent(nullptr, nullptr, nullptr);
    }
    if (CBausteinList* order = GetStickreihenfolge()) {
        cell->RemoveFromList(*order);
    }
    GetBausteine()->RemoveBlock(cell);
    // Nothing of the cell stays queued for redrawing.
    for (POSITION pos = m_PendingUpdates.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        auto* block = static_cast<CBaustein*>(m_PendingUpdates.GetNext(pos));
        if (block == cell || cell->FindContaining(block) != nullptr) {
            m_PendingUpdates.RemoveAt(hier);
        }
    }
    delete cell;
}

bool CSchabloneView::FitLine(CTextBaustein* line, int cell, int j) {
    CEdit_Doc* doc = GetEditDoc();
    const CRect zelle = GetFeldRect(cell);
    const CRect feld = doc->GetFeldRechteck(cell, j);
    const CPoint origin = GetTextOrigin(j, line->GetAlignment());
    const CPoint p(zelle.left + origin.x, zelle.top + origin.y);
    const auto ausdehnung = [&] {
        CRect b;
        line->GetBoundRect(b);
        b.OffsetRect(p);
        return b;
    };
    CRect b = ausdehnung();
    double sx = 0.0;
    double sy = 0.0;
    double winkel = 0.0;
    double schraeg = 0.0;
    line->GetTransformValues(sx, sy, winkel, schraeg);
    const double neu = FitScaleY(sy, b.Height(), feld.Height());
    if (neu != sy) {
        line->SetTransform(sx, neu, winkel, schraeg);
        line->Relayout();
        line->ForwardToView(this);
        b = ausdehnung();
    }
    CPoint d(0, 0);
    if (!b.IsRectEmpty() && line->GetLetterCount() > 0) {
        if (doc->IsTextFieldCentred(j)) {
            d.y = feld.CenterPoint().y - b.CenterPoint().y;
        } else {
            // The right and the upper edge win over the left and the lower.
            if (b.left < feld.left) {
                d.x = feld.left - b.left;
            }
            if (b.right > feld.right) {
                d.x = feld.right - b.right;
            }
            if (b.top < feld.top) {
                d.y = feld.top - b.top;
            }
            if (b.bottom > feld.bottom) {
                d.y = feld.bottom - b.bottom;
            }
        }
    }
    const CFloatVect ziel = AlsVect(CPoint(p.x + d.x, p.y + d.y));
    const CFloatVect vorher = line->GetOrigin();
    line->SetOrigin(ziel);
    return neu != sy || vorher.x != ziel.x || vorher.y != ziel.y;
}

bool CSchabloneView::LayoutTexts() {
    CBausteinList* list = GetBausteine();
    CEdit_Doc* doc = GetEditDoc();
    if (list == nullptr || doc == nullptr) {
        return false;
    }
    list->ClearMoved();
    const int zellen = GetFeldAnzahl();
    bool geaendert = false;
    // The help lines of the circle texts, taken in order as they are needed.
    KreisLinien kreise{GetZeichnung(), GetZeichnung() != nullptr ? GetZeichnung()->GetHeadPosition() : nullptr};
    int c = 0;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr; ++c) {
        CBaustein* block = list->GetNextBaustein(pos);
        if (c >= zellen) {
            DropCell(block);
            geaendert = true;
            continue;
        }
        auto* zelle = dynamic_cast<CGruppe*>(block);
        if (zelle == nullptr) {
            continue;
        }
        int j = 0;
        for (POSITION kind = zelle->GetChildren().GetHeadPosition(); kind != nullptr; ++j) {
            auto* line = dynamic_cast<CTextBaustein*>(zelle->GetChildren().GetNextBaustein(kind));
            if (line == nullptr) {
                continue;
            }
            if (doc->IsSchablonenFeldText(j)) {
                geaendert = KreisText(line, c, j, kreise) || geaendert;
                continue;
            }
            if (line->GetHelpline() != nullptr) {
                line->AttachToHelpline(nullptr, -1, 1.0F, 1.0F, 0.0F, CTextBaustein::kMitteVorgabe);
            }
            geaendert = FitLine(line, c, j) || geaendert;
        }
    }
    if (geaendert) {
        Controller().UpdateCaret();
    }
    return geaendert;
}

void CSchabloneView::CollectTexts(const CBausteinList& list, CWordArray& codes, CWordArray* nadeln) const {
    bool erster = true;
    const auto trenner = [&](WORD code) {
        codes.Add(code);
        if (nadeln != nullptr) {
            nadeln->Add(0);
        }
    };
    const auto sammeln = [&](const auto& self, const CBausteinList& blocks) -> void {
        for (POSITION pos = blocks.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = blocks.GetNextBaustein(pos);
            if (auto* text = dynamic_cast<CTextBaustein*>(block)) {
                if (!erster) {
                    trenner(kTextCode);
                }
                erster = false;
                for (CZeile* zeile = text->GetFirstLine(); zeile != nullptr; zeile = text->GetNextLine(zeile)) {
                    if (zeile != text->GetFirstLine()) {
                        trenner(kZeilenCode);
                    }
                    for (CBaustein* b = zeile->GetNextLetter(nullptr, true); b != nullptr;
                         b = zeile->GetNextLetter(b, true)) {
                        if (auto* buchstabe = dynamic_cast<CBuchstabe*>(b)) {
                            codes.Add(buchstabe->GetCharCode());
                            if (nadeln != nullptr) {
                                nadeln->Add(WORD(buchstabe->GetNeedle()));
                            }
                        }
                    }
                }
            } else if (auto* gruppe = dynamic_cast<CGruppe*>(block)) {
                self(self, gruppe->GetChildren());
            }
        }
    };
    sammeln(sammeln, list);
}

void CSchabloneView::InsertTexts(const CWordArray& codes, const CWordArray* nadeln) {
    const BYTE direkt = m_bUpdateDirekt;
    m_bUpdateDirekt = 1;
    // Cleared first: clearing starts the cell typing anew.
    ClearPage();
    ITextEingabe* eingabe = GetTextEingabe();
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        const WORD code = codes[i];
        if (code == kZeilenCode) {
            // A break inside one text block: the controller's own.
            GetTextController().NewLine(0);
        } else if (code == kTextCode) {
            eingabe->NewLine();
        } else {
            if (nadeln != nullptr && i < nadeln->GetSize() && (*nadeln)[i] != 0) {
                eingabe->SetNadel(int((*nadeln)[i]));
            }
            eingabe->InsertBuchstabe(code);
        }
    }
    eingabe->FinishInput();
    SeiteBerechnen();
    m_bUpdateDirekt = direkt;
    UpdateWindow();
}

void CSchabloneView::OnSeiteLoeschen() {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || doc->GetSchablonenArt() == 0 || GetBausteine()->IsEmpty()) {
        return;
    }
    ClearPage();
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    UpdateWindow();
    ClearUndo();
}

void CSchabloneView::OnUpdateSeiteLoeschen(CCmdUI* pCmdUI) {
    CEdit_Doc* doc = GetEditDoc();
    pCmdUI->Enable(doc != nullptr && doc->GetSchablonenArt() != 0 && !GetBausteine()->IsEmpty());
}

void CSchabloneView::OnUpdateSeitenStatus(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    const CRect seite = doc->GetGesamtRect();
    char text[80];
    std::snprintf(text, sizeof text, "%.1f x %.1f mm #%ld", seite.Width() * kMmProEinheit,
                  seite.Height() * kMmProEinheit, long(doc->GetGesamtStichzahl()));
    pCmdUI->SetText(text);
}
