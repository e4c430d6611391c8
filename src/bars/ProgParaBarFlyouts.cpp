// The stitch-programming bar's flyouts (input type, division, border, point
// form and the conversion drop-downs), the buttons that open them and
// follow the element input context, and the needle box's colour.

#include "bars/ProgParaBar.h"

#include <cstdlib>
#include <iterator>

#include "bars/FlyoutToolBar.h"
#include "controls/ParaEditBox.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/controls/ControlStyles.h"
#include "shell/helpers/ScreenHelpers.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"

namespace {

// A flyout's buttons with their images.
struct ProgFlyout {
    UINT owner;
    // Parallel arrays: ids[i] is shown with images[i], and both need at least count entries. The
    // struct only points to them, so they have to outlive it.
    const UINT* ids;
    const int* images;
    int count;
    BYTE columns;
};

constexpr UINT kProgEingabeIds[] = {32865, 32798, 32820, 32801, 33077, 32826};
constexpr int kProgEingabeBilder[] = {0, 1, 2, 3, 4, 5};
constexpr UINT kProgTeilungIds[] = {32873, 32874, 32920, 32875, 32876, 32877};
constexpr int kProgTeilungBilder[] = {21, 22, 23, 24, 25, 26};
constexpr UINT kProgRandIds[] = {32879, 32880, 32881, 32882, 32883, 33267, 33268};
constexpr int kProgRandBilder[] = {16, 17, 18, 19, 20, 82, 83};
constexpr UINT kProgFormIds[] = {32856, 32857, 32858, 32859};
constexpr int kProgFormPaarBilder[] = {10, 11, 12, 13};
// Two images for the four form ids: OnFormFlyout passes a count of 2 with them, so only 32856 and
// 32857 are offered.
constexpr int kProgFormBilder[] = {8, 9};

// The conversion drop-downs: first row the "Einfügen vor" variants, second
// the "Einfügen hinter" ones.
constexpr UINT kProgPaareIds[] = {33317, 33319, 33318, 33327, 33329, 33328};
constexpr int kProgPaareBilder[] = {45, 46, 47, 59, 60, 61};
constexpr UINT kProgMitteIds[] = {33320, 33322, 33321, 33330, 33332, 33331};
constexpr int kProgMitteBilder[] = {48, 49, 50, 62, 63, 64};
constexpr UINT kProgLinieIds[] = {33324, 33323, 33334, 33333};
constexpr int kProgLinieBilder[] = {58, 57, 72, 71};
constexpr UINT kProgKonturIds[] = {33339, 33325, 33326, 33340, 33335, 33336};
constexpr int kProgKonturBilder[] = {51, 52, 53, 65, 66, 67};
constexpr UINT kProgGegliedertIds[] = {33341, 33345, 33347, 33342, 33346, 33348};
constexpr int kProgGegliedertBilder[] = {54, 55, 56, 68, 69, 70};

// One entry per drop-down button, found by its owner id in OnDropDown. The column count is half
// the number of ids, which gives the two rows: six ids in 3 columns, four in 2.
constexpr ProgFlyout kProgUmwandlungen[] = {
    {33309, kProgPaareIds, kProgPaareBilder, int(std::size(kProgPaareIds)), 3},
    {33311, kProgMitteIds, kProgMitteBilder, int(std::size(kProgMitteIds)), 3},
    {33313, kProgLinieIds, kProgLinieBilder, int(std::size(kProgLinieIds)), 2},
    {33315, kProgKonturIds, kProgKonturBilder, int(std::size(kProgKonturIds)), 3},
    {33344, kProgGegliedertIds, kProgGegliedertBilder, int(std::size(kProgGegliedertIds)), 3},
};

// The input kinds under which the division button and the border button are enabled.
bool ProgTeilungsEingabe(UINT art) {
    return art == 32798 || art == 32801 || art == 32820 || art == 33077;
}

// The image now on a button, or -1 when the bar has no such button. The update handlers use it as
// the record of what the bar last showed, and act only when it differs from the wanted image.
int ProgButtonImage(const CToolBar& bar, UINT id) {
    const int index = bar.CommandToIndex(id);
    UINT found = 0;
    UINT style = 0;
    int image = -1;
    if (index >= 0) {
        bar.GetButtonInfo(index, found, style, image);
    }
    return image;
}

// The unit labels drawn after a box, by the box.
struct ProgEinheit {
    UINT box;
    const char* text;
};
constexpr ProgEinheit kProgEinheiten[] = {
    {32943, "mm"}, {33076, "mm"}, {32888, "mm"}, {32891, "mm"}, {32887, "-"}, {32890, "\xB0"},
    {33353, "mm"},
};

}  // namespace

// A closed flyout stays allocated until one of the button updates comes by here. The pointer is
// cleared with the delete, so that the next call does not reach freed memory.
void CProgParaBar::DeleteClosedFlyout() {
    if (m_pFlyout != nullptr && m_pFlyout->IsClosed()) {
        delete m_pFlyout;
        m_pFlyout = nullptr;
    }
}

void CProgParaBar::OpenFlyout(UINT owner, UINT bitmap, const UINT* ids, const int* images, int count,
                              BYTE columns) {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr) {
        return;
    }
    // m_pFlyout is handed over as the bar's single slot for a flyout, the same one
    // DeleteClosedFlyout empties.
    CFlyoutToolBar::Open(m_pFlyout, main, *this, owner, ids, images, count, bitmap, columns);
}

void CProgParaBar::OnEingabeart() {
    if (GetActiveEditView() == nullptr) {
        return;
    }
    OpenFlyout(32938, kProgBitmapManuell, kProgEingabeIds, kProgEingabeBilder,
               int(std::size(kProgEingabeIds)), 1);
}

void CProgParaBar::OnTeilungFlyout() {
    if (GetActiveEditView() == nullptr) {
        return;
    }
    OpenFlyout(32872, kProgBitmapElement, kProgTeilungIds, kProgTeilungBilder,
               int(std::size(kProgTeilungIds)), 1);
}

void CProgParaBar::OnRandFlyout() {
    if (GetActiveEditView() == nullptr) {
        return;
    }
    OpenFlyout(32878, kProgBitmapElement, kProgRandIds, kProgRandBilder, int(std::size(kProgRandIds)), 1);
}

void CProgParaBar::OnFormFlyout() {
    CEdit_View* view = GetActiveEditView();
    CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr;
    if (context == nullptr) {
        return;
    }
    const UINT art = context->GetEingabeArt();
    // These two kinds offer all four forms with images 10 to 13, the others just the first two
    // with images 8 and 9.
    if (art == 32798 || art == 32820) {
        OpenFlyout(32855, kProgBitmapElement, kProgFormIds, kProgFormPaarBilder, 4, 1);
    } else {
        OpenFlyout(32855, kProgBitmapElement, kProgFormIds, kProgFormBilder, 2, 1);
    }
}

void CProgParaBar::OnDropDown(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const NMTOOLBAR*>(header);
    if (GetActiveEditView() == nullptr) {
        return;
    }
    for (const ProgFlyout& flyout : kProgUmwandlungen) {
        // iItem is signed in the notification, hence the cast. An id that is not in the table
        // opens nothing.
        if (UINT(notice->iItem) == flyout.owner) {
            OpenFlyout(flyout.owner, kProgBitmapElement, flyout.ids, flyout.images, flyout.count,
                       flyout.columns);
            return;
        }
    }
}

// Tells whether the manual layout's buttons still suit the design's machine, by looking for the
// buttons that differ between machines. False makes OnUpdateEingabeart build the layout again;
// without a document it is true, so nothing is rebuilt.
bool CProgParaBar::ManuellPasst(CEdit_View* view) const {
    const CEdit_Doc* doc = view->GetEditDoc();
    if (doc == nullptr) {
        return true;
    }
    const int art = doc->GetMaschinenArt();
    const bool schiffliSlot = GetItemID(0) == 33043;
    // The first slot must hold 33043 exactly when the machine kind is 2; a mismatch in either
    // direction fails.
    if (schiffliSlot != (art == 2)) {
        return false;
    }
    const ProgBarLage lage = LageFuer(view, kProgLayoutManuell);
    const int kopfwahl = CommandToIndex(33091);
    // Kind 1 needs button 33091 and kind 0 must not have it.
    if (art == 1 && kopfwahl < 0) {
        return false;
    }
    if (art == 0 && kopfwahl >= 0) {
        return false;
    }
    if (art == 2) {
        return true;
    }
    // Each pair compares what the bar has with what the machine's layout calls for, so a surplus
    // button fails just like one that is lacking.
    return (CommandToIndex(33156) >= 0) == lage.drehzahl && (GetItemID(10) == 33035) == lage.kKopf &&
           (GetItemID(33) == 33174) == (lage.betriebsart == 2);
}

// Besides its own button, this update keeps the whole bar in step with the active view: it
// switches the layout when the input kind, the view or the machine calls for another one.
void CProgParaBar::OnUpdateEingabeart(CCmdUI* pCmdUI) {
    DeleteClosedFlyout();
    CEdit_View* view = GetActiveEditView();
    CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr;
    if (context == nullptr || view->GetEditDoc() == nullptr) {
        // The last design closed: the bar shows what it shows without one.
        if (m_nLayoutArt != kProgLayoutManuell || m_nMaschinenArt != 0) {
            SetLayout(kProgLayoutManuell, 0);
        }
        pCmdUI->Enable(FALSE);
        return;
    }
    // In any other view mode both the bar and this button stay as they are.
    if (!view->IsKoordinatenModus() && !view->IsStichModus()) {
        return;
    }
    const UINT layout = GetLayoutArt(view);
    const int maschinenArt = view->GetEditDoc()->GetMaschinenArt();
    // The manual and laser layouts show the manual image whatever the input command.
    const int bild = layout == kProgLayoutManuell || layout == kProgLayoutLaser
                         ? 0
                         : GetEingabeartBild(context->GetEingabeArt());
    // A layout can serve several input kinds, so the image is compared as well as the layout.
    if (ProgButtonImage(*this, 32938) != bild || layout != m_nLayoutArt) {
        SetLayout(layout, maschinenArt);
        context->GetEingabeArt(TRUE);
    } else if (layout == kProgLayoutManuell && !ManuellPasst(view)) {
        SetLayout(layout, maschinenArt);
    }
    const CParaEditBox* parallel = GetEditBox(33353);
    const bool gezeigt = parallel != nullptr && parallel->m_hWnd != nullptr && parallel->IsWindowVisible();
    // Box 33353 is compared by whether it is visible now, not by a stored flag, and the bar is
    // refreshed only when that disagrees with the selection under layout 32801.
    if (HasVerzahnungsFeld(view) != gezeigt && layout == 32801) {
        UpdateFromSelection();
    }
    pCmdUI->Enable(context->IsEinfuegen() && !view->IsStichModus());
}

void CProgParaBar::OnUpdateTeilungKnopf(CCmdUI* pCmdUI) {
    UpdateArtKnopf(pCmdUI, false);
}

void CProgParaBar::OnUpdateRandKnopf(CCmdUI* pCmdUI) {
    UpdateArtKnopf(pCmdUI, true);
}

// Shared by the division and border buttons; rand picks the button, the kind, the image and the
// fields that go with it.
void CProgParaBar::UpdateArtKnopf(CCmdUI* pCmdUI, bool rand) {
    DeleteClosedFlyout();
    CEdit_View* view = GetActiveEditView();
    CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr;
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const UINT id = rand ? 32878 : 32872;
    const int art = rand ? context->GetRandArt() : context->GetTeilung();
    const int bild = rand ? RandBild(art) : TeilungBild(art);
    // The work below runs only when the kind's image has changed. The fields are switched first,
    // then the docking layout is worked out for them, and the boxes are placed last, on the final
    // button positions.
    if (ProgButtonImage(*this, id) != bild) {
        SetButtonImage(id, bild);
        if (rand) {
            SetRandFelder(art);
        } else {
            SetTeilungFelder(art);
        }
        RecalcDockLayout();
        PlaceControls();
    }
    pCmdUI->Enable(ProgTeilungsEingabe(context->GetEingabeArt()));
}

void CProgParaBar::OnUpdateFormKnopf(CCmdUI* pCmdUI) {
    DeleteClosedFlyout();
    CEdit_View* view = GetActiveEditView();
    CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr;
    if (context == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const EditAuswahl& teil = context->m_EditAuswahl;
    // The same condition OnUpdateEcke uses for the corner flag.
    const bool frei = teil.m_Lagelinie == 0 || teil.m_Verzahnungslinie != 0;
    pCmdUI->Enable(frei && context->GetEingabeArt() != kProgLayoutManuell);
    // Point types 0 to 5 map to images 8 to 13, the ones the form flyout shows: type 0 gives 8,
    // type 4 gives 12.
    SetButtonImage(32855, 8 + context->GetPunktTyp());
}

HBRUSH CProgParaBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    CEdit_View* view = GetActiveEditView();
    if (pDC != nullptr && pWnd != nullptr && view != nullptr && pWnd->GetDlgCtrlID() == 32901 &&
        (nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_MSGBOX)) {
        CString text;
        pWnd->GetWindowText(text);
        // 0, nothing or a number outside the needles keeps the bar's colours.
        const int nadel = std::atoi(text);
        if (nadel >= 1 && nadel <= 99) {
            // Black is the colour used if GetNadelFarben writes nothing.
            COLORREF farbe = RGB(0, 0, 0);
            view->GetNadelFarben(&farbe, nadel, 1);
            // The brush is a member because the control paints with it after this handler has
            // returned. The previous one is released before the new one is created in the same
            // object.
            m_NadelBrush.DeleteObject();
            if (m_NadelBrush.CreateSolidBrush(farbe)) {
                // The background behind the characters has to match the brush, or the text would
                // stand in a differently coloured strip.
                pDC->SetBkColor(farbe);
                pDC->SetTextColor(GetContrastColor(farbe));
                return static_cast<HBRUSH>(m_NadelBrush);
            }
        }
    }
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CProgParaBar::OnPaint() {
    // The bar paints first; labels drawn before it could be painted over.
    CToolBar::OnPaint();
    DrawUnitLabels();
}

void CProgParaBar::DrawUnitLabels() {
    for (const ProgEinheit& einheit : kProgEinheiten) {
        const int index = CommandToIndex(einheit.box);
        // The label goes onto the item after the box, so a box that is absent from the layout or
        // is the last item gets none.
        if (index >= 0 && index + 1 < GetCount()) {
            DrawGroupLabel(index + 1, einheit.text, FALSE, 0, FALSE);
        }
    }
}
