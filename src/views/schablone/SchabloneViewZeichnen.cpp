/*
 * Paints the template page in layers, each over the one before: the page area, the numbered cells,
 * the texts and last the help lines. OnDraw fixes this order and gives ZeichneBloecke the
 * realistic settings only while the dialog is open. Missing stitches do not hold up the paint:
 * OnDraw posts a message, and OnRecalcStitches calculates them later and tells the views.
 * DrawSeite and DrawZellen put the device context back, as the next layer draws with it.
 */
#include "document/EditDoc.h"
#include "model/BitteWartenDlg.h"
#include "model/DarstellungsKontext.h"
#include "model/blocks/Baustein.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Input.h"
#include "views/basis/DesignPalette.h"
#include "views/edit/EditView.h"
#include "views/schablone/SchabloneView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr COLORREF kSeitenflaeche = RGB(192, 192, 192);
constexpr int kHilfslinienModus = 2;
// The display-flag bits that show the stitches.
constexpr DWORD kStichAnzeigeMaske = 0xC0;
constexpr DWORD kStichAnzeige = 0x80;
// The cell numbers are never drawn smaller than this many pixels high: the
// device context's own font is 1.6 mm high, a few pixels at the page's zoom.
constexpr int kNummerMindestPixel = 12;

}  // namespace

void CSchabloneView::OnDraw(CDC* dc) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    CWaitCursor warten;
    CDarstellungsKontext kontext;
    kontext.m_dwFlags = GetDisplayFlags();
    // Stitches are not calculated inside the paint: the view asks itself
    // to calculate them afterwards.
    CBausteinList* liste = GetStickreihenfolge();
    // Bit 0x80 without 0x40 asks for stitches: flags of 0x81 pass, 0xC1 do not, and neither does a
    // value with the top bit set. Without a window there is nothing to post to.
    if ((kontext.m_dwFlags & kStichAnzeigeMaske) == kStichAnzeige && int(kontext.m_dwFlags) >= 0 && liste != nullptr && !liste->IsEmpty() &&
        !liste->IsCalculated() && m_hWnd != nullptr) {
        PostMessage(kMsgSticheBerechnen, 1, 0);
    }
    const CDesignPalette palette(dc, *doc);
    DrawSeite(dc);
    DrawZellen(dc);
    const int alterModus = dc->SetBkMode(TRANSPARENT);
    const COLORREF alterHintergrund = dc->SetBkColor(GetBackgroundColor());
    CRect clip;
    dc->GetClipBox(&clip);
    clip.NormalizeRect();
    kontext.m_ClipRect = clip;
    if (m_pVerimoDlg != nullptr) {
        const VerimoWerte werte = LeseVerimoWerte();
        ZeichneBloecke(dc, kontext, &werte);
    } else {
        ZeichneBloecke(dc, kontext, nullptr);
    }
    dc->SetBkColor(alterHintergrund);
    dc->SetBkMode(alterModus);
    if (CBausteinList* linien = GetZeichnung()) {
        for (POSITION pos = linien->GetHeadPosition(); pos != nullptr;) {
            linien->GetNextBaustein(pos)->DrawHelpline(dc, CEdit_View::GetLinienfarbeInaktiv(), 0,
                                                      kHilfslinienModus);
        }
    }
}

void CSchabloneView::DrawSeite(CDC* dc) {
    CRect flaeche;
    GetDesignRect(&flaeche);
    // Converted while the page's mapping is still set; after the switch to MM_TEXT the logical
    // corners would count as pixels.
    dc->LPtoDP(&flaeche);
    flaeche.NormalizeRect();
    // In pixels: a black edge at the top and the left, the page grey.
    const int gespeichert = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    flaeche.right -= 1;
    flaeche.bottom -= 1;
    dc->FillSolidRect(&flaeche, RGB(0, 0, 0));
    // The shift uncovers the edge: a rectangle from 10 to 110 is first black from 10 to 109, then
    // grey from 11 to 110, which leaves one black column.
    flaeche.OffsetRect(1, 1);
    dc->FillSolidRect(&flaeche, kSeitenflaeche);
    dc->RestoreDC(gespeichert);
}

// Returns the font to select back, or null when the current one is high enough and stays. The
// caller owns the new font, because it must outlive its selection.
CFont* CSchabloneView::SelectNummernSchrift(CDC* dc, CFont& schrift) {
    TEXTMETRIC metriken{};
    dc->GetTextMetrics(&metriken);
    CSize hoehe(0, std::abs(int(metriken.tmHeight)));
    dc->LPtoDP(&hoehe);
    if (hoehe.cy >= kNummerMindestPixel) {
        return nullptr;
    }
    CSize mindest(0, kNummerMindestPixel);
    dc->DPtoLP(&mindest);
    // At a quarter pixel per unit, 12 pixels give a height of 48 units. At strong zoom the height
    // could round to 0, which CreateFont takes as its default height.
    schrift.CreateFont(std::max(1, int(std::abs(mindest.cy))), 0, 0, 0, 400, 0, 0, 0,
                       DEFAULT_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
    return dc->SelectObject(&schrift);
}

void CSchabloneView::DrawZellen(CDC* dc) {
    CPen stift(PS_SOLID, 0, GetContrastColor());
    CBrush pinsel(GetBackgroundColor());
    CPen* alterStift = dc->SelectObject(&stift);
    CBrush* alterPinsel = dc->SelectObject(&pinsel);
    const COLORREF alteFarbe = dc->SetTextColor(GetContrastColor());
    const UINT alteAusrichtung = dc->SetTextAlign(TA_BOTTOM);
    CFont schrift;
    CFont* alteSchrift = SelectNummernSchrift(dc, schrift);
    for (int i = 0; i < GetFeldAnzahl(); ++i) {
        CRect r = GetFeldRect(i);
        r.top -= 1;
        r.right += 1;
        dc->Rectangle(&r);
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%d", i + 1);
        dc->TextOut(r.left, r.bottom, CString(nummer));
    }
    // Font, brush and pen are locals, so they must leave the device context before their
    // destructors delete them.
    if (alteSchrift != nullptr) {
        dc->SelectObject(alteSchrift);
    }
    dc->SetTextAlign(alteAusrichtung);
    dc->SetTextColor(alteFarbe);
    dc->SelectObject(alterPinsel);
    dc->SelectObject(alterStift);
}

// Only a wParam of 1 is passed on as 1. The views are told only when CalcStitches reports a
// result; otherwise a fruitless calculation could cause a repaint that posts the same request
// again.
LRESULT CSchabloneView::OnRecalcStitches(WPARAM wParam, LPARAM) {
    CBausteinList* liste = GetStickreihenfolge();
    if (liste != nullptr && liste->CalcStitches(wParam == 1 ? 1 : 0, nullptr, nullptr) != 0) {
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
    return 0;
}
