// The alphabet editor's view: its commands, its document and its letter.
#include "views/alphabet/AlphEditView.h"

#include <algorithm>
#include <cmath>

#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/gummiband/Gummiband.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/punkte/KonturWahl.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/edit/EditView.h"

// The run-time class names CVuqView as its base, which is how GetActiveDesignView recognises this
// view by name.
IMPLEMENT_DYNCREATE(CAlphEditView, CVuqView)

BEGIN_MESSAGE_MAP(CAlphEditView, CVuqView)
    ON_WM_DESTROY()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_COMMAND(kCmdAlphEndpunkt, &CAlphEditView::OnEndpunkt)
    ON_COMMAND(kCmdAlphStartpunkt, &CAlphEditView::OnStartpunkt)
    ON_COMMAND(kCmdAlphLoch, &CAlphEditView::OnLoch)
    ON_COMMAND(kCmdAlphNebenkontur, &CAlphEditView::OnNebenkontur)
    ON_UPDATE_COMMAND_UI(kCmdAlphEndpunkt, &CAlphEditView::OnUpdateElementBefehl)
    ON_UPDATE_COMMAND_UI(kCmdAlphStartpunkt, &CAlphEditView::OnUpdateElementBefehl)
    ON_UPDATE_COMMAND_UI(kCmdAlphLoch, &CAlphEditView::OnUpdateElementBefehl)
    ON_UPDATE_COMMAND_UI(kCmdAlphNebenkontur, &CAlphEditView::OnUpdateElementBefehl)
    ON_COMMAND(kCmdAlphVerschieben, &CAlphEditView::OnVerschieben)
    ON_UPDATE_COMMAND_UI(kCmdAlphVerschieben, &CAlphEditView::OnUpdateVerschieben)
    ON_COMMAND(kWerkzeugAlphabet, &CAlphEditView::OnAlphabetWerkzeug)
    ON_COMMAND(kWerkzeugAlphabetBild, &CAlphEditView::OnBildWerkzeug)
    ON_UPDATE_COMMAND_UI(kWerkzeugAlphabet, &CAlphEditView::OnUpdateWerkzeug)
    ON_UPDATE_COMMAND_UI(kWerkzeugAlphabetBild, &CAlphEditView::OnUpdateWerkzeug)
    ON_COMMAND(kCmdAlphRueckgaengig, &CAlphEditView::OnRueckgaengig)
    ON_UPDATE_COMMAND_UI(kCmdAlphRueckgaengig, &CAlphEditView::OnUpdateRueckgaengig)
    ON_COMMAND(kCmdAlphWiederherstellen, &CAlphEditView::OnWiederherstellen)
    ON_UPDATE_COMMAND_UI(kCmdAlphWiederherstellen, &CAlphEditView::OnUpdateWiederherstellen)
    ON_COMMAND(kCmdAlphKoordinatenSaeubern, &CAlphEditView::OnKoordinatenSaeubern)
    ON_UPDATE_COMMAND_UI(kCmdAlphKoordinatenSaeubern, &CAlphEditView::OnUpdateKoordinatenSaeubern)
    ON_COMMAND(kCmdZoomStandard, &CAlphEditView::OnZoomStandard)
    ON_UPDATE_COMMAND_UI(kCmdZoomStandard, &CAlphEditView::OnUpdateZoomStandardAlphabet)
END_MESSAGE_MAP()

namespace {

// Stays null until the program installs a dialog; the clean-up command is disabled until then.
CAlphEditView::SaeubernDialog g_AlphSaeubernDialog = nullptr;
// The standard size's picture in the zoom strip.
constexpr int kBildZoomStandard = 6;
// One set of callbacks serves all alphabet views, each call passing the view concerned. Every
// pointer may be null and is tested before use.
CAlphEditView::RahmenMelder g_AlphRahmenMelder;

}  // namespace

void CAlphEditView::SetSaeubernDialog(SaeubernDialog dialog) {
    g_AlphSaeubernDialog = dialog;
}

void CAlphEditView::SetRahmenMelder(const RahmenMelder& melder) {
    g_AlphRahmenMelder = melder;
}

// The context and the rubber band both get a plain pointer to this view, which owns them. The tool
// number is assigned directly because no earlier tool has to be cancelled.
CAlphEditView::CAlphEditView()
    : m_pKontext(std::make_unique<CEingabeKontext>()), m_pGummiband(std::make_unique<CGummiband>()) {
    m_pKontext->SetFenster(this);
    m_pKontext->InitAlphabet();
    m_pGummiband->SetView(this);
    m_nToolCmd = kWerkzeugAlphabet;
}

// Defined here because the header only declares CGummiband, while the unique_ptr needs the
// complete type to delete it.
CAlphEditView::~CAlphEditView() = default;

// The frame's character list lets go of the view before it goes.
void CAlphEditView::OnDestroy() {
    // The receiver can get this call a second time, since OnActivateView sends it on deactivation
    // too.
    if (g_AlphRahmenMelder.deaktiviert != nullptr) {
        g_AlphRahmenMelder.deaktiviert(this);
    }
    CVuqView::OnDestroy();
}

CAlphEditDoc* CAlphEditView::GetDocument() const {
    // Null without a document or with one of another type; the callers test for it.
    return dynamic_cast<CAlphEditDoc*>(CView::GetDocument());
}

CDatenBaustein* CAlphEditView::GetBuchstabenBlock() const {
    const CAlphEditDoc* doc = GetDocument();
    return doc != nullptr ? doc->GetBuchstabenBlock() : nullptr;
}

COutlineObject* CAlphEditView::Flaeche(int n) const {
    return CAlphEditDoc::GetFlaeche(GetBuchstabenBlock(), n);
}

CDataObject* CAlphEditView::GetBuchstabenObjekt() const {
    return Flaeche(0);
}

// Does nothing while the letter still has its first fill, so it may be called repeatedly. The new
// fill is built from a local context, which leaves the view's own input context and its settings
// untouched.
void CAlphEditView::ErneuereBuchstabenObjekt() {
    CDatenBaustein* block = GetBuchstabenBlock();
    if (block == nullptr || Flaeche(0) != nullptr) {
        return;
    }
    // Input emptied the letter: an empty fill takes the next contour.
    CEingabeKontext kontext;
    kontext.m_nStichModus = 0;
    CDataObject* flaeche = new COutlineObject(kontext);
    block->NormalizeObject(&flaeche, CFloatVect(), 0, 0, 0);
}

void CAlphEditView::KontextNeu() {
    m_pKontext->InitAlphabet();
    m_pGummiband->Reset();
    // Code 0 alone says that no frame drag is being previewed, so the drag offset need not be
    // cleared.
    m_nZiehCode = 0;
}

void CAlphEditView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CVuqView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate) {
        // The zoom palettes offer the standard size in place of 1:1 here.
        ZeigeZoomKnopf(kCmdZoomStandard, kBildZoomStandard);
    }
    // One of the two callbacks is picked by the direction of the change; the chosen one may be
    // null.
    void (*melder)(CAlphEditView*) =
        bActivate ? g_AlphRahmenMelder.aktiviert : g_AlphRahmenMelder.deaktiviert;
    if (melder != nullptr) {
        melder(this);
    }
}

void CAlphEditView::MeldeZeichen() {
    if (g_AlphRahmenMelder.zeichen != nullptr) {
        g_AlphRahmenMelder.zeichen(this);
    }
}

// ---- the part commands ---------------------------------------------------

COutlineObject* CAlphEditView::ElementFlaeche() {
    // A fill that is already current is used as it is, which keeps the selection. Otherwise the
    // letter's element is selected and the context asked once more. The result can still be null,
    // and the part commands then do nothing.
    auto* flaeche = dynamic_cast<COutlineObject*>(m_pKontext->GetCurrentObject());
    if (flaeche == nullptr && CanStartElement()) {
        SelectLetterElement();
        flaeche = dynamic_cast<COutlineObject*>(m_pKontext->GetCurrentObject());
    }
    return flaeche;
}

void CAlphEditView::OnEndpunkt() {
    if (ElementFlaeche() != nullptr) {
        // g_nAktion is shared by the program and not held per view, so it is set only once a fill
        // is known to be current. The command itself sets no point; it records the action and
        // refreshes the rubber band.
        g_nAktion = kAktionBerechnungsEnde;
        RefreshGummiband(TRUE, FALSE);
    }
}

void CAlphEditView::OnStartpunkt() {
    if (ElementFlaeche() != nullptr) {
        g_nAktion = kAktionBerechnungsStart;
        RefreshGummiband(TRUE, FALSE);
    }
}

// The next points go into a new hole of the letter.
void CAlphEditView::OnLoch() {
    COutlineObject* flaeche = ElementFlaeche();
    if (flaeche == nullptr) {
        return;
    }
    // The hole is chosen in the selection before NewPart runs, so the new part starts with that
    // choice in place.
    konturwahl::Setze(m_pKontext->m_EditAuswahl, {konturwahl::kLoch, 1});
    m_pKontext->NewPart();
    RefreshGummiband(TRUE, FALSE);
}

// The next points go into a new secondary contour of the letter.
void CAlphEditView::OnNebenkontur() {
    COutlineObject* flaeche = ElementFlaeche();
    if (flaeche == nullptr) {
        return;
    }
    // An empty choice takes the place of the kLoch that an earlier OnLoch may have left, so the
    // next part is not started as a hole.
    konturwahl::Setze(m_pKontext->m_EditAuswahl, {});
    m_pKontext->NewPart();
    RefreshGummiband(TRUE, FALSE);
}

void CAlphEditView::OnUpdateElementBefehl(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanStartElement());
}

void CAlphEditView::OnVerschieben() {
    m_bVerschieben = !m_bVerschieben;
    // The mode changes what the view shows, so it is redrawn, without erasing the background
    // first.
    Invalidate(FALSE);
}

void CAlphEditView::OnUpdateVerschieben(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsBuchstabeGeladen());
    pCmdUI->SetCheck(m_bVerschieben ? 1 : 0);
}

// ---- the two tools ---------------------------------------------------------

// A tool switch ends what the tool before it was doing.
void CAlphEditView::WechsleWerkzeug(int werkzeug) {
    // Choosing the active tool again must not cancel what it is doing.
    if (m_nToolCmd == werkzeug) {
        return;
    }
    // The current tool is fetched and cancelled before SetToolCmd, so the cancel reaches the old
    // tool and not the new one.
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Cancel(this);
    }
    SetToolCmd(werkzeug);
    Invalidate(FALSE);
}

// ---- Bearbeiten > Rückgängig and Wiederherstellen ----------------------------

void CAlphEditView::OnRueckgaengig() {
    Undo();
}

void CAlphEditView::OnWiederherstellen() {
    Redo();
}

void CAlphEditView::OnUpdateRueckgaengig(CCmdUI* pCmdUI) {
    CAlphEditDoc* doc = GetDocument();
    // The undo manager belongs to the document, so without an alphabet document the command is
    // disabled.
    pCmdUI->Enable(doc != nullptr && doc->GetUndoManager().CanUndo());
}

void CAlphEditView::OnUpdateWiederherstellen(CCmdUI* pCmdUI) {
    CAlphEditDoc* doc = GetDocument();
    pCmdUI->Enable(doc != nullptr && doc->GetUndoManager().CanRedo());
}

void CAlphEditView::OnAlphabetWerkzeug() {
    WechsleWerkzeug(kWerkzeugAlphabet);
}

void CAlphEditView::OnBildWerkzeug() {
    WechsleWerkzeug(kWerkzeugAlphabetBild);
}

void CAlphEditView::OnUpdateWerkzeug(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    // Both tool commands share this handler. The command's own number is compared with the current
    // tool, so at most one of them is checked: with 33202 active, the entry for 33265 gets 0.
    pCmdUI->SetCheck(int(pCmdUI->m_nID) == m_nToolCmd ? 1 : 0);
}

// ---- coordinate clean-up ---------------------------------------------------

// Both contour sets of the letter are cleaned with the options chosen; the
// letter counts as changed and is drawn anew.
void CAlphEditView::OnKoordinatenSaeubern() {
    if (!IsBuchstabeGeladen() || g_AlphSaeubernDialog == nullptr) {
        return;
    }
    short mindestabstand = 0;
    // The dialog returns the option bits and fills in the distance through the reference. An
    // answer of 0 leaves before the letter is touched or marked as changed.
    const WORD optionen = g_AlphSaeubernDialog(this, mindestabstand);
    if (optionen == 0) {
        return;
    }
    CDatenBaustein* block = GetBuchstabenBlock();
    // Fill 0 holds the letter and fill 1 its second contours; either may be missing and is then
    // passed over.
    for (int n = 0; n < 2; ++n) {
        if (COutlineObject* flaeche = Flaeche(n)) {
            flaeche->CleanupKonturen(block, optionen, mindestabstand, 0);
            // Clean-up can alter the contours, so the extent is worked out again after it.
            flaeche->UpdateExtent(0);
        }
    }
    // The document needs no null test here: IsBuchstabeGeladen has already found the letter's
    // block through it.
    GetDocument()->SetBuchstabeGeaendert(TRUE);
    GetDocument()->SetModifiedFlag(TRUE);
    // The edit feedback is renewed before the views are told to redraw, so that they do not draw
    // it from the contours as they were before the clean-up.
    m_pKontext->RefreshEditFeedback();
    BroadcastUpdate(this, kHinweisAlles, nullptr);
    MeldeZeichen();
}

void CAlphEditView::OnUpdateKoordinatenSaeubern(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsBuchstabeGeladen() && g_AlphSaeubernDialog != nullptr);
}

// ---- keys -----------------------------------------------------------------

void CAlphEditView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CMausWerkzeug* tool = GetCurrentTool();
    // Without a tool all keys take the base class's way.
    if (tool == nullptr) {
        CVuqView::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    switch (nChar) {
        // Home and End use the same tool calls as the left and right arrows, with TRUE instead of
        // FALSE as the flag.
        case VK_HOME: tool->OnKeyLeft(this, TRUE); return;
        case VK_END: tool->OnKeyRight(this, TRUE); return;
        case VK_LEFT: tool->OnKeyLeft(this, FALSE); return;
        case VK_RIGHT: tool->OnKeyRight(this, FALSE); return;
        case VK_UP: tool->OnKeyUp(this, 0); return;
        case VK_DOWN: tool->OnKeyDown(this, 0); return;
        case VK_PRIOR: tool->OnPageUp(this); return;
        case VK_NEXT: tool->OnPageDown(this); return;
        case VK_DELETE:
            if (tool->CanDelete(this)) {
                tool->Delete(this, FALSE);
            }
            // Delete ends here even when the tool has nothing to delete, so the base class does
            // not act on the key instead.
            return;
        case VK_ESCAPE: tool->Cancel(this); return;
        default: CVuqView::OnKeyDown(nChar, nRepCnt, nFlags); return;
    }
}

void CAlphEditView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CMausWerkzeug* tool = GetCurrentTool();
    // The tool is asked first; the base class gets only characters the tool declines.
    if (tool == nullptr || !tool->OnChar(this, nChar)) {
        CVuqView::OnChar(nChar, nRepCnt, nFlags);
    }
}

// ---- standard size -----------------------------------------------------------

BOOL CAlphEditView::GetBuchstabenRahmen(CRect& rect) {
    CAlphEditDoc* doc = GetDocument();
    AktuellerBuchstabe* b = doc != nullptr ? doc->GetAktuellerBuchstabe() : nullptr;
    if (b == nullptr) {
        return FALSE;
    }
    const CFloatVect p = b->GetPosition();
    rect = CRect(int(std::floor(p.x + std::min(b->GetVorbreite(), b->GetNachbreite()))),
                 int(std::floor(p.y + std::min(b->GetGrundlinie(), b->GetOberlaenge()))),
                 int(std::ceil(p.x + std::max(b->GetVorbreite(), b->GetNachbreite()))),
                 int(std::ceil(p.y + std::max(b->GetGrundlinie(), b->GetOberlaenge()))));
    return TRUE;
}

void CAlphEditView::OnZoomStandard() {
    // The zoom tool is left even when there is no letter to zoom to.
    VerlasseZoomWerkzeug();
    CRect rahmen;
    if (GetBuchstabenRahmen(rahmen)) {
        ZoomAufRechteck(rahmen);
    }
}

void CAlphEditView::OnUpdateZoomStandardAlphabet(CCmdUI* pCmdUI) {
    CRect rahmen;
    // The rectangle is thrown away; only whether there is a frame counts, the same test
    // OnZoomStandard makes.
    pCmdUI->Enable(GetBuchstabenRahmen(rahmen));
}
