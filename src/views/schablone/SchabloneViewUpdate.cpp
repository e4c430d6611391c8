// The template view's updates: each hint becomes the smallest area of the
// off-screen bitmap to draw again, hint 5 rescales the page, and the first
// update readies the view for typing.

#include <memory>

#include "document/EditDoc.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/text/TextBaustein.h"
#include "views/schablone/SchabloneView.h"

namespace {

// A block's mark area grows by a fifth of its size.
constexpr int kMarkTeiler = 5;
constexpr int kTextWerkzeug = 32838;

CSchabloneView::SchablonenQuelle g_SchablonenQuelle = nullptr;

}  // namespace

void CSchabloneView::SetSchablonenQuelle(SchablonenQuelle quelle) {
    g_SchablonenQuelle = quelle;
}

void CSchabloneView::GetMarkRect(CRect* rect, CBaustein* block) {
    *rect = CRect(0, 0, 0, 0);
    if (block == nullptr) {
        return;
    }
    CRect r = PlatzRechteck(block);
    // The stitch lines to the neighbours change with a leaf.
    if (dynamic_cast<CGruppe*>(block) == nullptr) {
        VereinigeNachbarn(r, block);
    }
    r.NormalizeRect();
    const int dx = r.Width() / kMarkTeiler;
    const int dy = r.Height() / kMarkTeiler;
    r.InflateRect(dx, dy);
    *rect = r;
}

void CSchabloneView::OnUpdate(CView* /*pSender*/, LPARAM lHint, CObject* pHint) {
    switch (lHint) {
    case kHinweisAlles:
        if (m_hWnd != nullptr) {
            Invalidate(FALSE);
            UpdateWindow();
        }
        return;
    case kHinweisAllesAusserFokus:
        if (m_hWnd != nullptr && CWnd::GetFocus() != this) {
            Invalidate(FALSE);
            UpdateWindow();
        }
        return;
    case kHinweisListe:
        // Not a hint of the template view.
        return;
    default:
        NimmHinweis(lHint, pHint);
        return;
    }
}

void CSchabloneView::UebernimmHinweisPunkt(const CPoint& origin) {
    m_ptOrigin = origin;
    RefreshGummiband();
}

void CSchabloneView::NachUmskalieren() {
    SetzeSeitenIcon();
}

int CSchabloneView::GetSeitenIcon() const {
    CEdit_Doc* doc = GetEditDoc();
    switch (doc != nullptr ? doc->GetSchablonenArt() : 0) {
    case 1:
        return kIconBaendchen;
    case 2:
        return kIconBordure;
    case 3:
        return kIconEinzelmotiv;
    default:
        return 0;
    }
}

void CSchabloneView::OnInitialUpdate() {
    CEdit_Doc* doc = GetEditDoc();
    // The descriptor the new-template command left waits for this view.
    if (doc != nullptr && !doc->HasSchablone() && g_SchablonenQuelle != nullptr) {
        if (std::unique_ptr<CSchablonenPara> wartend = g_SchablonenQuelle()) {
            doc->SetSchablone(*wartend);
        }
    }
    SetToolCmd(kTextWerkzeug);
    GetTextController().Resync(true);
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
    if (ParaBarMelder melder = GetParaBarMelder()) {
        melder(m_nToolCmd);
    }
}

BOOL CSchabloneView::FlushPendingUpdates() {
    CEdit_Doc* doc = GetEditDoc();
    CBausteinList* liste = GetBausteine();
    if (m_PendingUpdates.IsEmpty()) {
        return FALSE;
    }
    CWaitCursor warten;
    // The reordering queues the page again: not while this runs.
    const BYTE laeuft = m_bFlushRunning;
    m_bFlushRunning = 1;
    bool neu = false;
    while (!m_PendingUpdates.IsEmpty()) {
        // Looked for by address first: a queued block may be gone.
        auto* block = static_cast<CBaustein*>(m_PendingUpdates.RemoveHead());
        if (doc == nullptr || liste == nullptr || liste->FindTopLevel(block) == nullptr) {
            continue;
        }
        auto* text = dynamic_cast<CTextBaustein*>(block);
        if (text == nullptr) {
            continue;
        }
        const CRect zelle = doc->GetFeldRectOf(text);
        const float bezugX = float(zelle.CenterPoint().x);
        const bool aufLinie = text->GetTyp() == kTypTextAufLinie;
        for (CZeile* zeile = text->GetFirstLine(); zeile != nullptr; zeile = text->GetNextLine(zeile)) {
            // The line's letters in their order: along the help line by
            // their place on it, else by their numbers.
            CBausteinList blaetter;
            zeile->CollectLeaves(blaetter);
            if (aufLinie) {
                blaetter.NumberDataBlocks();
            } else {
                blaetter.SortDataBlocks(0);
            }
            if (blaetter.GetCount() > 1) {
                SortBausteine(&blaetter, aufLinie ? kSortNummerAuf : kSortZeilenLinksRechts, &bezugX);
            }
            blaetter.RemoveAll();
        }
        BroadcastUpdate(this, kHinweisEinBaustein, text);
        neu = true;
    }
    // A text of one letter needs no reordering but still its place in the
    // numbering, whenever it was typed.
    if (neu && GetStickreihenfolge() != nullptr) {
        GetStickreihenfolge()->NumberDataBlocks();
    }
    m_bFlushRunning = laeuft;
    return TRUE;
}
