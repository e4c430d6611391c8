// The main frame's share of the alphabet editor: the character list bar,
// docked at the left while an alphabet view is active, and the coordinate
// clean-up dialog of the alphabet views.

#include "app/MainFrame.h"

#include "dialogs/alphabet/ZeichenlisteBar.h"
#include "dialogs/bearbeiten/SaeubernDlg.h"
#include "platform/ui/WindowStyles.h"
#include "views/alphabet/AlphEditView.h"
#include "views/tools/BSModusAlphabet.h"

namespace {

// Both alphabet tools edit with the alphabet bar in the parameter bar's place.
void ZeichenlisteAktiviert(CAlphEditView* view) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->ZeigeZeichenliste(view);
        // Only when another bar stands there, and once the activation is
        // done: the switch lays the bars out anew and moves the bars of its
        // row away and back, which must not happen under a press.
        ParaBarArt art = ParaBarArt::Prog;
        if (!frame->GetParaBarArt(art) || art != ParaBarArt::AlphEdit) {
            frame->PostMessage(CMainFrame::kAlphabetBarZeigen);
        }
    }
}

void ZeichenlisteDeaktiviert(CAlphEditView* view) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->VerbergeZeichenliste(view);
    }
}

void ZeichenlisteZeichen(CAlphEditView* view) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->AktualisiereZeichenliste(view);
    }
}

// The alphabet tool's right-button release shows the popup palettes.
void AlphabetPopup(CPoint screen) {
    if (CMainFrame* frame = GetMainFrame()) {
        frame->ShowPopupPalettes(screen.x, screen.y, false);
    }
}

// The clean-up without the stitch distance, which letters do not have.
WORD AlphabetSaeubern(CAlphEditView* view, short& mindestabstand) {
    CKoordinatenSaeubernDlg dlg(view);
    dlg.SetStichdistanzModus(false);
    if (dlg.DoModal() != IDOK) {
        return 0;
    }
    short stichdistanz = 0;
    return WORD(dlg.GetResult(mindestabstand, stichdistanz) & ~koordinatensaeubern::kStichdistanz);
}

}  // namespace

void CMainFrame::ZeichenlisteLoeschen::operator()(CZeichenlisteBar* bar) const {
    delete bar;
}

void CMainFrame::RichteAlphabetansichtenEin() {
    CAlphEditView::RahmenMelder melder;
    melder.aktiviert = &ZeichenlisteAktiviert;
    melder.deaktiviert = &ZeichenlisteDeaktiviert;
    melder.zeichen = &ZeichenlisteZeichen;
    CAlphEditView::SetRahmenMelder(melder);
    CAlphEditView::SetSaeubernDialog(&AlphabetSaeubern);
    BSModusAlphabet::SetPopupMelder(&AlphabetPopup);
}

void CMainFrame::ZeigeZeichenliste(CAlphEditView* view) {
    if (view == nullptr || GetSafeHwnd() == nullptr) {
        return;
    }
    if (m_pZeichenliste == nullptr) {
        std::unique_ptr<CZeichenlisteBar, ZeichenlisteLoeschen> bar(new CZeichenlisteBar());
        if (!bar->Create(this, IDD_ZEICHENLISTE, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_SIZE_DYNAMIC,
                         kZeichenlisteBarId)) {
            return;
        }
        bar->EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(bar.get(), AFX_IDW_DOCKBAR_LEFT);
        m_pZeichenliste = std::move(bar);
    }
    if (m_pZeichenliste->GetSafeHwnd() == nullptr) {
        return;
    }
    m_pZeichenliste->SetView(view);
    if (!m_pZeichenliste->IsWindowVisible()) {
        ShowControlBar(m_pZeichenliste.get(), TRUE, FALSE);
    }
    RecalcLayout();
}

void CMainFrame::VerbergeZeichenliste(CAlphEditView* view) {
    if (m_pZeichenliste == nullptr || m_pZeichenliste->GetView() != view) {
        return;
    }
    if (m_pZeichenliste->GetSafeHwnd() == nullptr) {
        m_pZeichenliste->SetView(nullptr);
        return;
    }
    m_pZeichenliste->SetView(nullptr);
    if (m_pZeichenliste->IsWindowVisible()) {
        ShowControlBar(m_pZeichenliste.get(), FALSE, FALSE);
    }
}

void CMainFrame::AktualisiereZeichenliste(CAlphEditView* view) {
    if (m_pZeichenliste != nullptr && m_pZeichenliste->GetView() == view) {
        m_pZeichenliste->Aktualisiere();
    }
}
