// The design view's updates: each hint becomes the smallest area of the
// off-screen bitmap to draw again, the rescale of hint 5, the first update
// of a new view, the clean-up after commands and the recalculation that
// a drawing pass asks for.


#include "document/EditDoc.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextController.h"
#include "model/gummiband/Gummiband.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditView.h"
#include "views/undo/CommandName.h"

namespace {

// The caret's blink (milliseconds; the timer's id as well).
constexpr UINT kCaretTakt = 400;

// The program's hooks into its main frame.
CEdit_View::RahmenMelder g_RahmenMelder;

// The film strip shows the blocks: it repaints with every change of them.
void FilmNeu() {
    if (g_RahmenMelder.film != nullptr) {
        g_RahmenMelder.film();
    }
}

CRect Vereint(const CRect& a, const CRect& b) {
    if (a.IsRectEmpty()) {
        return b;
    }
    if (b.IsRectEmpty()) {
        return a;
    }
    CRect r;
    r.UnionRect(&a, &b);
    return r;
}

}  // namespace

// ---- the area of a block ----------------------------------------------------

void CEdit_View::GetMarkRect(CRect* rect, CBaustein* block) {
    *rect = CRect(0, 0, 0, 0);
    if (block == nullptr) {
        return;
    }
    CRect r = PlatzRechteck(block);
    const int werkzeug = GetAnsichtZustand().toolCmd;
    const bool stichModus = werkzeug == kWerkzeugStich || werkzeug == kWerkzeugKoordinaten;
    if (!stichModus) {
        Vereinige(r, block->GetRefPoint());
    }
    const bool gruppe = dynamic_cast<CGruppe*>(block) != nullptr;
    if (stichModus || (!gruppe && m_nEditLevel == kEbeneBausteine)) {
        VereinigeNachbarn(r, block);
    } else if (!gruppe && m_nEditLevel == kEbeneZeichnung) {
        CRect rahmen;
        block->GetFrameRect(rahmen);
        r = Vereint(r, rahmen);
    }
    r.NormalizeRect();
    const int dx = r.Width() / 5;
    const int dy = r.Height() / 5;
    r.left -= dx / 2;
    r.right += dx - dx / 2;
    r.top -= dy / 2;
    r.bottom += dy - dy / 2;
    *rect = r;
}

bool CEdit_View::BewegtStartEndMarke(CBaustein* block) {
    const int werkzeug = GetAnsichtZustand().toolCmd;
    CBausteinList* liste = GetStickreihenfolge();
    CEingabeKontext* eingabe = m_pEingabeKontext.get();
    if (!m_bStartEndMarke || (werkzeug != kWerkzeugStich && werkzeug != kWerkzeugKoordinaten) ||
        liste == nullptr || liste->IsEmpty() || eingabe == nullptr) {
        return false;
    }
    auto* daten = dynamic_cast<CDatenBaustein*>(block);
    CDataObject* objekt = eingabe->GetCurrentObject();
    if (daten == nullptr || daten != eingabe->GetBlock() || objekt == nullptr) {
        return false;
    }
    const CDataList* objekte = daten->GetDataList();
    if (objekte->IsEmpty()) {
        return false;
    }
    const int punkt = eingabe->m_EditAuswahl.m_PunktIndex;
    if (block == liste->GetHead() && objekt == objekte->GetHead() && punkt == 0) {
        return true;
    }
    if (block != liste->GetTail() || objekt != objekte->GetTail()) {
        return false;
    }
    const int typ = CDataObject::GetTyp(objekt);
    const bool stichweise = typ == kObjektStich || (typ > kObjektStich && eingabe->m_nStichModus != 0);
    if (!stichweise) {
        return true;
    }
    // Stitch by stitch only the last stitch is the design's end.
    auto* stiche = dynamic_cast<CStichObject*>(objekt);
    return stiche == nullptr || punkt == stiche->GetStiche().GetSize() - 1;
}

// ---- hints -------------------------------------------------------------------

void CEdit_View::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    if (pSender != this) {
        OnAfterCommand();
    }
    switch (lHint) {
    case kHinweisAlles:
        Invalidate(FALSE);
        return;
    case kHinweisAllesAusserFokus:
        if (CWnd::GetFocus() != this) {
            Invalidate(FALSE);
        }
        return;
    case kHinweisEinBaustein: {
        // The start or end mark moves with the edited point: it stands
        // anywhere in the bitmap.
        auto* block = dynamic_cast<CBaustein*>(pHint);
        if (block != nullptr && BewegtStartEndMarke(block)) {
            InvalidateDIB(nullptr);
            FilmNeu();
            return;
        }
        break;
    }
    case kHinweisListe:
        InvalidateBereich(BloeckeBereich(dynamic_cast<CBausteinList*>(pHint)));
        FilmNeu();
        return;
    default:
        break;
    }
    NimmHinweis(lHint, pHint);
    if (lHint == kHinweisEinBaustein || lHint == kHinweisAuswahl || lHint == kHinweisRechteck) {
        FilmNeu();
    }
}

void CEdit_View::VorUmskalieren() {
    const int werkzeug = GetAnsichtZustand().toolCmd;
    if ((werkzeug != kWerkzeugStich && werkzeug != kWerkzeugKoordinaten) || !m_pEingabeKontext) {
        return;
    }
    if (CBaustein* block = m_pEingabeKontext->GetBlock()) {
        block->RecalcExtents();
    }
}

void CEdit_View::UebernimmHinweisPunkt(const CPoint& offset) {
    // Applied (clamped) with the scroll sizes that follow.
    m_ptOrigin = CPoint(m_ptOrigin.x + offset.x, m_ptOrigin.y + offset.y);
    if (CGummiband* band = GetGummiband()) {
        band->MoveBy(CFloatVect(offset.x, offset.y));
    }
}

CSize CEdit_View::GetScrollAusdehnung() {
    CSize extent;
    GetMaxExtent(&extent);
    if (extent.cx <= 0 || extent.cy <= 0) {
        return CVuqView::GetScrollAusdehnung();
    }
    return extent;
}

void CEdit_View::NachUmskalieren() {
    FilmNeu();
}

// ---- first update, commands ------------------------------------------------

void CEdit_View::OnInitialUpdate() {
    CEdit_Doc* doc = GetEditDoc();
    if (doc != nullptr) {
        m_bVorlagebilderAnzeigen = !doc->GetVorlagenBilder().IsEmpty();
        if (!doc->GetZeichenlinien().IsEmpty()) {
            m_bZeichnungAnzeigen = TRUE;
        }
        m_bLeeresMuster = doc->GetBausteine().IsEmpty() && doc->GetZeichenlinien().IsEmpty();
        doc->AktualisiereStartEnde();
        // A further window on the design shows it as opening it does, in
        // the middle: here for the window's size now (the rescale below
        // clamps and scrolls there), again when the window is sized.
        m_ptOrigin = ZentrierterUrsprung();
        SetZentrierenAusstehend();
    }
    m_dwAnzeige |= DarstellungsFlag::Zeichnen;
    if (GetAnsichtZustand().toolCmd == 0) {
        SetToolCmd(kWerkzeugBaustein);
    }
    if (GetAnsichtZustand().toolCmd == kWerkzeugText) {
        if (CTextController* text = GetTextController()) {
            text->Resync(true);
        }
    }
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
    if (m_bTablettVerwenden && m_pTablett) {
        m_pTablett->Open(this, TRUE);
    }
    // The main frame shows the parameter bar of the mode the view starts in.
    OnParaBarAktualisieren();
    MeldeFadenkreuzWerkzeug();
}

void CEdit_View::OnAfterCommand() {
    switch (GetAnsichtZustand().toolCmd) {
    case kWerkzeugBaustein: {
        CBausteinList* liste = m_nEditLevel == kEbeneVorlagebilder ? GetVorlagebilder()
                               : m_nEditLevel == kEbeneZeichnung  ? GetZeichnung()
                                                                  : GetBausteine();
        for (POSITION pos = m_Markiert.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CObject* block = m_Markiert.GetNext(pos);
            if (liste == nullptr || liste->Find(block) == nullptr) {
                m_Markiert.RemoveAt(hier);
            }
        }
        [[fallthrough]];
    }
    case kWerkzeugStich:
    case kWerkzeugKoordinaten:
        if (m_pEingabeKontext) {
            m_pEingabeKontext->CheckElement(FALSE);
            // The element as the command, its undo or its redo left it
            // (and where it was before) is drawn again.
            m_pEingabeKontext->InvalidateElement();
        }
        [[fallthrough]];
    case kWerkzeugText:
        // The caret and the selection may name letters the command removed.
        if (CTextController* text = GetTextController()) {
            text->Validate();
        }
        break;
    case kWerkzeugZeichnung:
        GetHelplineEditor().Validate();
        break;
    default:
        break;
    }
    // An executed command changes the design: a failed calculation may
    // succeed now.
    m_bBerechnungsfehler = FALSE;
}

// ---- activation ---------------------------------------------------------------

void CEdit_View::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CVuqView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if ((bActivate != FALSE) == (m_bAktiv != FALSE)) {
        return;
    }
    if (bActivate) {
        m_bAktiv = TRUE;
        OnAfterCommand();
        ZeigeFenster(TRUE);
        GetEingabeKontext()->SetView(this);
        GetHelplineEditor();
        Invalidate(TRUE);
        // The caret blinks in text mode.
        if (GetAnsichtZustand().toolCmd == kWerkzeugText && GetTimerA() == 0) {
            StartTimerA(kCaretTakt);
        }
        InstallMouseHook();
        if (m_pTablett) {
            m_pTablett->Overlap(TRUE);
        }
        if (g_RahmenMelder.aktiviert != nullptr) {
            g_RahmenMelder.aktiviert(this);
        }
        // A drawing-line change made while another view was active.
        if (GetPendingHelplineChange() != nullptr) {
            LoeseVerloreneZeichenlinie();
            SetPendingHelplineChange(nullptr);
            BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
        }
        return;
    }
    KillTimerA();
    ZeigeFenster(FALSE);
    if (g_RahmenMelder.deaktiviert != nullptr) {
        g_RahmenMelder.deaktiviert(this);
    }
    Invalidate(TRUE);
    if (GetHookView() == this) {
        RemoveMouseHook();
    }
    if (m_pTablett) {
        m_pTablett->Overlap(FALSE);
    }
    m_bAktiv = FALSE;
}

void CEdit_View::LoeseVerloreneZeichenlinie() {
    CHelplineEditor& editor = GetHelplineEditor();
    CHelplineBaustein* linie = editor.GetCurrent();
    CBausteinList* zeichnung = GetZeichnung();
    if (linie == nullptr || (zeichnung != nullptr && zeichnung->Find(linie) != nullptr)) {
        return;
    }
    // The line may be deleted already (another view's delete): the editor
    // lets go of every line that left the drawing, by address only, before
    // it clears what it still holds.
    editor.Validate();
    editor.Clear();
}

void CEdit_View::OnSimulationsKnopf(UINT /*nID*/) {}

void CEdit_View::OnUpdateSimulationsKnopf(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}

void CEdit_View::OnDestroy() {
    // The vectorise and line-use types take their lines and option windows along.
    SetBearbeitungsart(kArtKeine);
    SchliesseFenster();
    // The film strip and the stitch list must not keep a view that goes.
    if (g_RahmenMelder.zerstoert != nullptr) {
        g_RahmenMelder.zerstoert(this);
    }
    if (GetHookView() == this) {
        RemoveMouseHook();
    }
    CVuqView::OnDestroy();
}

void CEdit_View::SetRahmenMelder(const RahmenMelder& melder) {
    g_RahmenMelder = melder;
}

const CEdit_View::RahmenMelder& CEdit_View::GetRahmenMelder() {
    return g_RahmenMelder;
}

// ---- recalculation -----------------------------------------------------------

LRESULT CEdit_View::OnRecalcStitches(WPARAM wParam, LPARAM /*lParam*/) {
    CBausteinList* liste = GetStickreihenfolge();
    if (liste == nullptr || wParam != 1) {
        return 0;
    }
    liste->ClearCalcErrors();
    // The pass asks because some block of the design is not calculated,
    // whatever its kind: calculating the letters alone would leave a plain
    // block stale and have every later pass ask again.
    const int berechnet = liste->CalcStitches(0, nullptr, nullptr);
    // Blocks that cannot be calculated stay so: no new request until the
    // design changes, or every pass would report again. Known before the
    // redraw, whose passes must not ask again.
    const bool fehler = liste->CountCalcErrors() > 0;
    if (fehler) {
        m_bBerechnungsfehler = TRUE;
    }
    if (berechnet != 0) {
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
    if (fehler) {
        AfxMessageBox(UINT(kTextFehlerBerechnung), MB_OK | MB_ICONEXCLAMATION);
        liste->ClearCalcErrors();
    }
    return 0;
}
