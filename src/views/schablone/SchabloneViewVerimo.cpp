// The template page drawn realistically: while the settings dialog 249 is
// open, and for the picture export. The renderer and the dialog come from
// components above this one (SetVerimoAnbindung).

#include <climits>
#include <memory>

#include "document/EditDoc.h"
#include "model/BitteWartenDlg.h"
#include "model/DarstellungsKontext.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/ui/app/CmdUI.h"
#include "views/schablone/SchabloneView.h"

namespace {

CSchabloneView::VerimoAnbindung g_Verimo;

constexpr const char* kSektion = "Verimo";
// The colours a realistic picture takes: the needles 0-99 and the four
// special colours from 200 on.
constexpr int kNadelFarben = 100;
constexpr int kSonderFarben = 200;
constexpr int kSonderAnzahl = 4;
// No fading: every stitch shown.
constexpr int kOhneGrenze = INT_MAX;
// The realistic picture is made of the stitches: the stitch display (0x80),
// drawn (0x1), whatever the page shows its texts as. In the filled display
// a letter draws its shapes without its stitches, which would leave the
// picture empty.
constexpr DWORD kSchabloneRealistischeAnzeige = 0x81;

}  // namespace

void CSchabloneView::SetVerimoAnbindung(const VerimoAnbindung& anbindung) {
    g_Verimo = anbindung;
}

CSchabloneView::VerimoWerte CSchabloneView::LeseVerimoWerte() {
    VerimoWerte w;
    w.strichdicke = int(GetProfileInt(kSektion, "Strichdicke", w.strichdicke));
    w.helligkeit = int(GetProfileInt(kSektion, "Helligkeit", w.helligkeit));
    w.winkel = int(GetProfileInt(kSektion, "BeleuchtungWinkel", w.winkel));
    w.beleuchtung = int(GetProfileInt(kSektion, "BeleuchtungEin", w.beleuchtung));
    w.ausblendenAktiv = int(GetProfileInt(kSektion, "AublendenAktiv", w.ausblendenAktiv));
    w.ausblendenAb = int(GetProfileInt(kSektion, "AublendenAb", w.ausblendenAb));
    w.fadenschneiden = int(GetProfileInt(kSektion, "Fadenschneiden", w.fadenschneiden));
    return w;
}

void CSchabloneView::ZeichneBloecke(CDC* dc, CDarstellungsKontext& kontext, const VerimoWerte* realistisch) {
    CBausteinList* liste = GetStickreihenfolge();
    CEdit_Doc* doc = GetEditDoc();
    if (liste == nullptr || liste->IsEmpty() || doc == nullptr) {
        return;
    }
    std::unique_ptr<IVerimoBild> bild;
    if (realistisch != nullptr && g_Verimo.bild != nullptr) {
        COLORREF farben[kNadelFarben + kSonderAnzahl] = {};
        doc->GetFarben(farben, 0, kNadelFarben);
        doc->GetFarben(farben + kNadelFarben, kSonderFarben, kSonderAnzahl);
        bild = g_Verimo.bild(dc, *realistisch, farben);
    }
    if (bild != nullptr) {
        kontext.m_dwFlags = kSchabloneRealistischeAnzeige;
        kontext.m_pVerimo = bild->GetAusgabe();
        kontext.m_nSticheAusblendenAb = realistisch->ausblendenAktiv != 0 ? realistisch->ausblendenAb : kOhneGrenze;
        kontext.m_bFadenschneidenAusblenden = realistisch->fadenschneiden != 0 ? 1 : 0;
    }
    // The page's texts draw without a please-wait window of their own.
    const BOOL unterdrueckt = CBitteWartenDlg::BeginSuppress();
    liste->Draw(dc, &kontext);
    if (unterdrueckt) {
        CBitteWartenDlg::EndSuppress();
    }
    if (bild != nullptr) {
        kontext.m_pVerimo = nullptr;
        bild->AufGeraet(dc);
    }
}

void CSchabloneView::RenderDIB(CDC* dc, POINT viewportOrg, SIZE viewportExt, POINT windowOrg, SIZE windowExt) {
    if (dc == nullptr) {
        return;
    }
    const int gespeichert = dc->SaveDC();
    dc->SetViewportOrg(viewportOrg.x, viewportOrg.y);
    dc->SetViewportExt(viewportExt.cx, viewportExt.cy);
    dc->SetWindowOrg(windowOrg.x, windowOrg.y);
    dc->SetWindowExt(windowExt.cx, windowExt.cy);
    CDarstellungsKontext kontext;
    kontext.m_dwFlags = GetDisplayFlags();
    CRect clip;
    dc->GetClipBox(&clip);
    clip.NormalizeRect();
    kontext.m_ClipRect = clip;
    const VerimoWerte werte = LeseVerimoWerte();
    ZeichneBloecke(dc, kontext, &werte);
    dc->RestoreDC(gespeichert);
}

// ---- the settings dialog (33141) ------------------------------------------------

void CSchabloneView::SchliesseVerimo() {
    if (m_pVerimoDlg == nullptr) {
        return;
    }
    CWnd* dlg = m_pVerimoDlg;
    m_pVerimoDlg = nullptr;
    if (dlg->m_hWnd != nullptr) {
        dlg->DestroyWindow();
    }
    delete dlg;
}

void CSchabloneView::OnVerimo() {
    CBausteinList* liste = GetStickreihenfolge();
    if (liste == nullptr || liste->IsEmpty()) {
        return;
    }
    if (m_pVerimoDlg != nullptr) {
        SchliesseVerimo();
    } else if (g_Verimo.dialog != nullptr) {
        m_pVerimoDlg = g_Verimo.dialog(this);
    }
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

void CSchabloneView::OnUpdateVerimo(CCmdUI* pCmdUI) {
    CBausteinList* liste = GetStickreihenfolge();
    pCmdUI->Enable(liste != nullptr && !liste->IsEmpty());
    pCmdUI->SetCheck(m_pVerimoDlg != nullptr ? 1 : 0);
}
