// The help-line bar: creation, the slots and their layout by the section
// mask, the shape and connection flyouts and the input word's settings.

#include "bars/HelplineParaBar.h"

#include <cmath>
#include <iterator>

#include "bars/FlyoutToolBar.h"
#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/app/WinApp.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/HelplineUndoCommand.h"

IMPLEMENT_DYNAMIC(CHelplineParaBar, CParaBar)

BEGIN_MESSAGE_MAP(CHelplineParaBar, CParaBar)
    ON_WM_PAINT()
    ON_COMMAND(33007, &CHelplineParaBar::OnFormFlyout)
    ON_COMMAND(33014, &CHelplineParaBar::OnVerbindungFlyout)
    ON_UPDATE_COMMAND_UI(33007, &CHelplineParaBar::OnUpdateFormKnopf)
    ON_UPDATE_COMMAND_UI(33014, &CHelplineParaBar::OnUpdateVerbindungKnopf)
    ON_COMMAND(33011, &CHelplineParaBar::OnGerade)
    ON_COMMAND(33012, &CHelplineParaBar::OnKurvenVerbindung)
    ON_UPDATE_COMMAND_UI_RANGE(33011, 33012, &CHelplineParaBar::OnUpdateVerbindung)
    ON_COMMAND(33008, &CHelplineParaBar::OnKurve)
    ON_UPDATE_COMMAND_UI(33008, &CHelplineParaBar::OnUpdateKurve)
    ON_COMMAND_RANGE(33009, 33009, &CHelplineParaBar::OnFormWahl)
    ON_COMMAND_RANGE(33124, 33124, &CHelplineParaBar::OnFormWahl)
    ON_COMMAND_RANGE(33128, 33128, &CHelplineParaBar::OnFormWahl)
    ON_COMMAND_RANGE(33143, 33143, &CHelplineParaBar::OnFormWahl)
    ON_UPDATE_COMMAND_UI(33009, &CHelplineParaBar::OnUpdateFormWahl)
    ON_UPDATE_COMMAND_UI(33124, &CHelplineParaBar::OnUpdateFormWahl)
    ON_UPDATE_COMMAND_UI(33128, &CHelplineParaBar::OnUpdateFormWahl)
    ON_UPDATE_COMMAND_UI(33143, &CHelplineParaBar::OnUpdateFormWahl)
    ON_COMMAND(33010, &CHelplineParaBar::OnGeschlossen)
    ON_COMMAND(33013, &CHelplineParaBar::OnEckpunkt)
    ON_UPDATE_COMMAND_UI(33010, &CHelplineParaBar::OnUpdatePunktArt)
    ON_UPDATE_COMMAND_UI(33013, &CHelplineParaBar::OnUpdatePunktArt)
    ON_COMMAND(33144, &CHelplineParaBar::OnDuplizieren)
    ON_UPDATE_COMMAND_UI(33144, &CHelplineParaBar::OnUpdateDuplizieren)
    ON_CONTROL(UM_CTRL_ENTER, 33145, &CHelplineParaBar::OnParallelBox)
    ON_CONTROL(UM_TAB_STEP, 33145, &CHelplineParaBar::OnParallelBox)
    ON_UPDATE_COMMAND_UI(33145, &CHelplineParaBar::OnUpdateParallelBox)
    ON_CONTROL(UM_CTRL_ENTER, 33016, &CHelplineParaBar::OnMittelpunkt)
    ON_CONTROL(UM_TAB_STEP, 33016, &CHelplineParaBar::OnMittelpunkt)
    ON_CONTROL(UM_CTRL_ENTER, 33017, &CHelplineParaBar::OnMittelpunkt)
    ON_CONTROL(UM_TAB_STEP, 33017, &CHelplineParaBar::OnMittelpunkt)
    ON_UPDATE_COMMAND_UI(33016, &CHelplineParaBar::OnUpdateMittelpunkt)
    ON_CONTROL(UM_CTRL_ENTER, 33015, &CHelplineParaBar::OnKreisWerte)
    ON_CONTROL(UM_TAB_STEP, 33015, &CHelplineParaBar::OnKreisWerte)
    ON_CONTROL(UM_CTRL_ENTER, 33018, &CHelplineParaBar::OnKreisWerte)
    ON_CONTROL(UM_TAB_STEP, 33018, &CHelplineParaBar::OnKreisWerte)
    ON_CONTROL(UM_CTRL_ENTER, 33019, &CHelplineParaBar::OnKreisWerte)
    ON_CONTROL(UM_TAB_STEP, 33019, &CHelplineParaBar::OnKreisWerte)
    ON_UPDATE_COMMAND_UI(33015, &CHelplineParaBar::OnUpdateKreis)
    ON_CONTROL(UM_CTRL_ENTER, 33126, &CHelplineParaBar::OnGroesse)
    ON_CONTROL(UM_TAB_STEP, 33126, &CHelplineParaBar::OnGroesse)
    ON_CONTROL(UM_CTRL_ENTER, 33127, &CHelplineParaBar::OnGroesse)
    ON_CONTROL(UM_TAB_STEP, 33127, &CHelplineParaBar::OnGroesse)
    ON_UPDATE_COMMAND_UI(33126, &CHelplineParaBar::OnUpdateGroesse)
    ON_CONTROL(UM_CTRL_ENTER, 33125, &CHelplineParaBar::OnEckenradius)
    ON_CONTROL(UM_TAB_STEP, 33125, &CHelplineParaBar::OnEckenradius)
    ON_UPDATE_COMMAND_UI(33125, &CHelplineParaBar::OnUpdateEckenradius)
    ON_CONTROL(UM_CTRL_ENTER, 33129, &CHelplineParaBar::OnEckenanzahl)
    ON_CONTROL(UM_TAB_STEP, 33129, &CHelplineParaBar::OnEckenanzahl)
    ON_UPDATE_COMMAND_UI(33129, &CHelplineParaBar::OnUpdateEckenanzahl)
    ON_COMMAND(33130, &CHelplineParaBar::OnGleichseitig)
    ON_UPDATE_COMMAND_UI(33130, &CHelplineParaBar::OnUpdateGleichseitig)
END_MESSAGE_MAP()

namespace {

// One slot as it is made.
struct HlSlot {
    // 0 for a plain gap; a separator with an id keeps the place for the edit box of that id.
    UINT id;
    UINT style;
    // The tool bar reads this number by style: the image of a button, or the width in pixels of a
    // separator.
    int imageOrWidth;
};
constexpr UINT kHlSep = TBBS_SEPARATOR;
// The angle boxes hold "360" in the bar's font.
constexpr int kHlWinkelBreite = 40;
constexpr UINT kHlKnopf = TBBS_BUTTON;
constexpr UINT kHlAufklapp = TBBS_BUTTON | TBBS_DROPDOWN;
// The position in this table is the slot number that the layout, the icons and OnPaint use as a
// literal, so a row inserted here shifts all of them. The values are only a start:
// UpdateFromSelection sets the slots from 7 on anew when their group shows.
constexpr HlSlot kHlSlots[CHelplineParaBar::kSlotAnzahl] = {
    {33007, kHlAufklapp, 24}, {0, kHlSep, 8},      {33014, kHlAufklapp, 0}, {0, kHlSep | TBBS_HIDDEN, 0},
    {33010, kHlKnopf, 28},    {0, kHlSep | TBBS_HIDDEN, 0}, {33013, kHlKnopf, 7}, {0, kHlSep, 37},
    {33130, kHlKnopf, 39},    {0, kHlSep, 30},     {33129, kHlSep, 27},     {0, kHlSep, 30},
    {33016, kHlSep, 47},      {0, kHlSep, 60},     {33017, kHlSep, 47},     {0, kHlSep, 60},
    {33015, kHlSep, 47},      {0, kHlSep, 60},     {33018, kHlSep, kHlWinkelBreite}, {0, kHlSep, 41},
    {33019, kHlSep, kHlWinkelBreite},      {0, kHlSep, 10},     {33126, kHlSep, 47},     {0, kHlSep, 60},
    {33127, kHlSep, 47},      {0, kHlSep, 60},     {33125, kHlSep, 47},     {0, kHlSep, 23},
    {0, kHlSep, 8},           {33144, kHlKnopf, 42}, {33145, kHlSep, 36},   {0, kHlSep, 30},
};

// The boxes: decimals, range, negative numbers, trailing zeros.
struct HlBox {
    UINT id;
    WORD decimals;
    double minimum;
    double maximum;
    bool zeros;
};
constexpr double kHlKeinMax = 1000000000.0;
// m_Boxen[i] is made from row i, and GetEditBox finds a box by searching this table for the id, so
// both must keep the same order. The corner count is limited to 3 to 50, and the distance in 33145
// may be negative.
constexpr HlBox kHlBoxen[CHelplineParaBar::kBoxAnzahl] = {
    {33016, 1, -9999.0, 9999.0, true}, {33017, 1, -9999.0, 9999.0, true}, {33126, 1, 0.0, kHlKeinMax, true},
    {33127, 1, 0.0, kHlKeinMax, true}, {33015, 1, 0.0, kHlKeinMax, true}, {33018, 0, 0, kHlKeinMax, false},
    {33019, 0, 0, kHlKeinMax, false},  {33125, 1, 0.0, kHlKeinMax, true}, {33129, 0, 3, 50, false},
    {33145, 1, -99.9, 99.9, true},
};

// The label icons: image of bitmap 239, slot, margin from the slot's right.
struct HlIcon {
    int image;
    int slot;
    short margin;
};
// The rows follow HlIconIndex, which picks the icon to show. An icon sits in the gap in front of
// its box; slot 15 serves both the width and the radius, depending on the shape.
constexpr HlIcon kHlIcons[CHelplineParaBar::kIconAnzahl] = {
    {0, 11, 3}, {1, 13, 1}, {2, 15, 3}, {3, 23, 1}, {4, 15, 2}, {4, 25, 2}, {5, 17, 1}, {6, 19, 1}, {12, 9, 1},
};
enum HlIconIndex { kHlIconX, kHlIconY, kHlIconBreite, kHlIconHoehe, kHlIconRadius, kHlIconRundung,
                   kHlIconStart, kHlIconEnde, kHlIconEcken };

// The shapes with their images, in the flyout's order; the connections.
constexpr UINT kHlFormIds[] = {33008, 33009, 33143, 33124, 33128};
// Runs parallel to kHlFormIds, as kHlFormBits does: a new shape needs an entry at the same place
// in all three.
constexpr int kHlFormBilder[] = {24, 26, 41, 37, 38};
constexpr UINT kHlVerbindungIds[] = {33011, 33012};
constexpr int kHlVerbindungBilder[] = {0, 1};
// The curve has no bit of its own: it is the shape when no other shape bit is set, hence the 0 in
// front.
constexpr WORD kHlFormBits[] = {0, CHelplineParaBar::kWortKreis, CHelplineParaBar::kWortEllipse,
                                CHelplineParaBar::kWortRechteck, CHelplineParaBar::kWortVieleck};

int HlFormBild(UINT form) {
    for (size_t i = 0; i < std::size(kHlFormIds); ++i) {
        if (kHlFormIds[i] == form) {
            return kHlFormBilder[i];
        }
    }
    return kHlFormBilder[0];
}

// The shape bits below the curve: every shape word is at least 0x1000.
constexpr WORD kHlFormMaske = 0xF000;
constexpr int kHlEckenPfeile = 15;
constexpr int kHlPfeilHoehe = 19;
constexpr const char* kHlSektion = "Helplines";
constexpr const char* kHlSchluessel = "StretchVerschiebung";

}  // namespace

CHelplineParaBar::CHelplineParaBar() = default;

CHelplineParaBar::~CHelplineParaBar() {
    // The palette is this bar's to delete, since it only hides itself when it closes.
    delete m_pFlyout;
    m_pFlyout = nullptr;
}

CParaBar* NewHelplineParaBar() {
    return new CHelplineParaBar;
}

BOOL CHelplineParaBar::CreateControls(CFrameWnd* pParent) {
    // The order of creation matters: the buttons must exist before SetButtonInfo gives the slots
    // their widths, and the edit boxes take their rectangles from those slots.
    UINT ids[kSlotAnzahl];
    for (int i = 0; i < kSlotAnzahl; ++i) {
        ids[i] = kHlSlots[i].id;
    }
    if (pParent == nullptr || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 2000) ||
        !LoadButtonBitmap(kBitmap) || !SetButtons(ids, kSlotAnzahl)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    // Without this extended style the drop-down buttons for shape and connection would show no
    // arrow.
    SetExtendedStyle(GetExtendedStyle() | TBSTYLE_EX_DRAWDDARROWS);
    // Docking or floating is the main frame's.
    EnableDocking(CBRS_ALIGN_ANY);
    for (int i = 0; i < kSlotAnzahl; ++i) {
        SetButtonInfo(i, kHlSlots[i].id, kHlSlots[i].style, kHlSlots[i].imageOrWidth);
    }
    if (!CreateEditBoxes()) {
        return FALSE;
    }
    CreateIcons();
    // With no section bits the first layout hides the groups for polygon, centre, circle, size,
    // rounding and duplicating.
    m_wAbschnitte = 0;
    UpdateFromSelection();
    return TRUE;
}

BOOL CHelplineParaBar::CreateEditBoxes() {
    // The profile keeps the distance in tenths of a millimetre, so the default 40 becomes 4.0. The
    // cast to int keeps a stored negative number negative: -25 comes back as -2.5.
    const double parallel = int(GetProfileInt(kHlSektion, kHlSchluessel, 40)) * 0.1;
    for (size_t i = 0; i < std::size(kHlBoxen); ++i) {
        const HlBox& vorgabe = kHlBoxen[i];
        auto box = std::make_unique<CParaEditBox>();
        // The corner count starts in the equilateral button's slot; the layout moves it.
        CRect rect;
        GetItemRect(vorgabe.id == 33129 ? 8 : CommandToIndex(vorgabe.id), &rect);
        rect.DeflateRect(2, 0);
        if (!box->Create(rect, this, vorgabe.id, 2)) {
            return FALSE;
        }
        box->SetParams(100, vorgabe.decimals, vorgabe.minimum, vorgabe.maximum, TRUE, vorgabe.zeros ? TRUE : FALSE);
        box->SetFont(GetSmallFont());
        if (vorgabe.id == 33129) {
            box->CreateArrows(TRUE, 0);
            box->SetValue(CHelplineSymPolygonBS::DefaultCornerCount);
        } else if (vorgabe.id == 33145) {
            box->SetValue(parallel);
        } else if (vorgabe.id == 33016 || vorgabe.id == 33017) {
            box->SetValue(0);
        }
        // Boxes start hidden; UpdateFromSelection places and shows those whose section is on.
        box->ShowWindow(SW_HIDE);
        // Registered before the move, since box is empty afterwards.
        AddControl(box.get());
        m_Boxen[i] = std::move(box);
    }
    return TRUE;
}

void CHelplineParaBar::CreateIcons() {
    int bilder[kIconAnzahl];
    for (int i = 0; i < kIconAnzahl; ++i) {
        bilder[i] = kHlIcons[i].image;
    }
    CreateIconStatics(kIconBitmap, bilder, kIconAnzahl, m_Icons.data(), m_IconBitmaps.data(), m_IconDa.data());
}

CParaEditBox* CHelplineParaBar::GetEditBox(UINT id) const {
    for (size_t i = 0; i < std::size(kHlBoxen); ++i) {
        if (kHlBoxen[i].id == id) {
            return m_Boxen[i].get();
        }
    }
    return nullptr;
}

// Null means that there is no active edit view. The view is handed out either way, so a handler
// that has got an editor may use the view without testing it too.
CHelplineEditor* CHelplineParaBar::Editor(CEdit_View** view) const {
    CEdit_View* aktiv = GetActiveEditView();
    if (view != nullptr) {
        *view = aktiv;
    }
    return aktiv != nullptr ? &aktiv->GetHelplineEditor() : nullptr;
}

// ---- layout --------------------------------------------------------------------------------

void CHelplineParaBar::SetSlot(int index, UINT id, UINT style, int imageOrWidth) {
    SetSlotIfChanged(index, id, style, imageOrWidth);
}

void CHelplineParaBar::ZeigeSlots(int from, int to, bool zeigen) {
    for (int i = from; i <= to; ++i) {
        SetSlotHidden(i, !zeigen);
    }
}

void CHelplineParaBar::ZeigeBox(UINT id, bool zeigen, int lessRight) {
    CParaEditBox* box = GetEditBox(id);
    if (box == nullptr || box->m_hWnd == nullptr) {
        return;
    }
    // The box is placed anew each time it is shown, because the slots in front of it may have
    // changed. lessRight keeps more room free on the right, as the corner count needs for its
    // arrows.
    if (zeigen) {
        PlaceControl(id, box, 0, 1, 0, 2 + lessRight);
        box->ShowWindow(SW_SHOW);
    } else if (box->IsWindowVisible()) {
        box->ShowWindow(SW_HIDE);
    }
}

void CHelplineParaBar::ZeigeIcon(int icon, int slot, short margin, bool zeigen) {
    CStatic& bild = m_Icons[size_t(icon)];
    if (zeigen) {
        // Placed whatever the slot's state, as the layout asks.
        if (m_IconDa[size_t(icon)]) {
            PlaceControlRight(&bild, slot, 16, 15, margin);
        }
    } else {
        ShowIconInSlot(bild, m_IconDa[size_t(icon)], slot, margin, false);
    }
}

// Turns the shape and the section mask into the bar's layout. Groups 2 to 7 first set the id,
// style and width of their slots if they are on, and are then shown or hidden by range. Boxes and
// icons are separate windows that do not move with the slots, so they can be placed only after
// RecalcLayout.
void CHelplineParaBar::UpdateFromSelection() {
    if (m_hWnd == nullptr) {
        return;
    }
    const WORD maske = m_wAbschnitte;
    // 1. The curve's own buttons.
    const bool kurve = m_nForm == 33008;
    for (UINT id : {33014u, 33010u, 33013u, 33144u}) {
        // Button 33144 also lies in slot 29, which step 7 shows or hides as part of duplicating.
        // Its state after this loop is therefore only provisional.
        if (id != 33144 || kurve) {
            const int index = CommandToIndex(id);
            const UINT stil = GetButtonStyle(index);
            SetButtonStyle(index, kurve ? (stil & ~UINT(TBBS_HIDDEN)) : (stil | TBBS_HIDDEN));
        }
    }
    ZeigeSlots(1, 1, kurve);
    // 2. The polygon's equilateral button and corner count.
    const bool vieleck = (maske & (kAbschnittVieleck | kAbschnittNeuesVieleck)) != 0;
    if (vieleck) {
        if ((maske & kAbschnittVieleck) != 0) {
            // Slot 15 follows the Y box for several shapes and takes its width from the section:
            // 30 for the polygon, 57 for the circle, 60 for width and height. The wider ones leave
            // room for the next icon.
            SetSlot(15, 0, kHlSep, 30);
        }
        SetSlot(7, 0, kHlSep, 8);
        SetSlot(8, 33130, kHlKnopf, 39);
        SetSlot(9, 0, kHlSep, 28);
        SetSlot(10, 33129, kHlSep, 42);
    }
    ZeigeSlots(7, 10, vieleck);
    // 3. The centre.
    const bool mitte = (maske & (kAbschnittEllipse | kAbschnittKreis | kAbschnittRechteck | kAbschnittVieleck)) != 0;
    if (mitte) {
        SetSlot(11, 0, kHlSep, 33);
        SetSlot(12, 33016, kHlSep, 47);
        SetSlot(13, 0, kHlSep, 55);
        SetSlot(14, 33017, kHlSep, 47);
    }
    ZeigeSlots(11, 14, mitte);
    // 4. The circle.
    const bool kreis = (maske & kAbschnittKreis) != 0;
    if (kreis) {
        SetSlot(15, 0, kHlSep, 57);
        SetSlot(16, 33015, kHlSep, 47);
        SetSlot(17, 0, kHlSep, 58);
        SetSlot(18, 33018, kHlSep, kHlWinkelBreite);
        SetSlot(19, 0, kHlSep, 39);
        SetSlot(20, 33019, kHlSep, kHlWinkelBreite);
        SetSlot(21, 0, kHlSep, 10);
    }
    ZeigeSlots(16, 21, kreis);
    // 5. Width and height.
    const bool groesse = (maske & (kAbschnittEllipse | kAbschnittRechteck)) != 0;
    if (groesse) {
        SetSlot(15, 0, kHlSep, 60);
        SetSlot(22, 33126, kHlSep, 47);
        SetSlot(23, 0, kHlSep, 56);
        SetSlot(24, 33127, kHlSep, 47);
        // The rectangle needs room for the rounding icon behind the unit, the ellipse only for the
        // unit.
        SetSlot(25, 0, kHlSep, (maske & kAbschnittRechteck) != 0 ? 56 : 30);
    }
    ZeigeSlots(22, 25, groesse);
    // 6. The corner rounding.
    const bool rundung = (maske & kAbschnittRechteck) != 0;
    if (rundung) {
        SetSlot(26, 33125, kHlSep, 47);
        SetSlot(27, 0, kHlSep, 30);
    }
    ZeigeSlots(26, 27, rundung);
    // 7. Duplicating.
    const bool duplizieren = (maske & kAbschnittDuplizieren) != 0;
    if (duplizieren) {
        SetSlot(28, 0, kHlSep, 8);
        SetSlot(29, 33144, kHlKnopf, 42);
        SetSlot(30, 33145, kHlSep, 42);
        SetSlot(31, 0, kHlSep, 30);
    }
    ZeigeSlots(28, 31, duplizieren);
    // 8. The frame lays the bar out; then the boxes and icons go into their slots.
    if (CFrameWnd* frame = GetDockingFrame()) {
        frame->RecalcLayout();
    }
    ZeigeBox(33129, vieleck, kHlEckenPfeile);
    ZeigeIcon(kHlIconEcken, 9, 1, vieleck);
    ZeigeBox(33016, mitte);
    ZeigeBox(33017, mitte);
    ZeigeIcon(kHlIconX, 11, 3, mitte);
    ZeigeIcon(kHlIconY, 13, 1, mitte);
    for (UINT id : {33015u, 33018u, 33019u}) {
        ZeigeBox(id, kreis);
    }
    ZeigeIcon(kHlIconRadius, 15, 2, kreis);
    ZeigeIcon(kHlIconStart, 17, 1, kreis);
    ZeigeIcon(kHlIconEnde, 19, 1, kreis);
    ZeigeBox(33126, groesse);
    ZeigeBox(33127, groesse);
    ZeigeIcon(kHlIconBreite, 15, 3, groesse);
    ZeigeIcon(kHlIconHoehe, 23, 1, groesse);
    ZeigeBox(33125, rundung);
    ZeigeIcon(kHlIconRundung, 25, 2, rundung);
    ZeigeBox(33145, duplizieren);
    Invalidate();
}

// OnUpdateFormWahl calls this on each update pass, so the layout runs only when the mask really
// changes. Bits outside the argument keep their state.
void CHelplineParaBar::SetzeAbschnitt(WORD bits, bool an) {
    const WORD neu = an ? WORD(m_wAbschnitte | bits) : WORD(m_wAbschnitte & ~bits);
    if (neu != m_wAbschnitte) {
        m_wAbschnitte = neu;
        UpdateFromSelection();
    }
}

bool CHelplineParaBar::FormGewechselt() {
    // m_nLayoutForm is the shape the bar was last laid out for. It is stored before the layout, so
    // a further call with the same shape does nothing. UpdateWindow paints at once instead of
    // waiting for the next paint message.
    if (m_nLayoutForm == m_nForm) {
        return false;
    }
    m_nLayoutForm = m_nForm;
    UpdateFromSelection();
    UpdateWindow();
    return true;
}

void CHelplineParaBar::Einheit(int slot, const char* text) {
    // A hidden slot keeps its index but has no room on the bar, so its unit is left out.
    if (slot < GetCount() && (GetButtonStyle(slot) & TBBS_HIDDEN) == 0) {
        DrawGroupLabel(slot, text, FALSE, 0, FALSE);
    }
}

// The units after the boxes of the groups that show.
void CHelplineParaBar::OnPaint() {
    // The base class paints first; labels drawn before it would be painted over.
    CToolBar::OnPaint();
    const WORD maske = m_wAbschnitte;
    if ((maske & (kAbschnittEllipse | kAbschnittKreis | kAbschnittRechteck | kAbschnittVieleck)) != 0) {
        Einheit(13, "mm");
        if ((maske & kAbschnittVieleck) == 0) {
            Einheit(15, "mm");
        }
    }
    if ((maske & kAbschnittKreis) != 0) {
        Einheit(17, "mm");
        // The byte B0 is the degree sign in the Western ANSI code page, and as an escape it does
        // not depend on the encoding of the source.
        Einheit(19, "\xB0");
        Einheit(21, "\xB0");
    }
    if ((maske & (kAbschnittEllipse | kAbschnittRechteck)) != 0) {
        Einheit(23, "mm");
        Einheit(25, "mm");
    }
    if ((maske & kAbschnittRechteck) != 0) {
        Einheit(27, "mm");
    }
    if ((maske & kAbschnittDuplizieren) != 0) {
        Einheit(31, "mm");
    }
}

// ---- shape and connection ------------------------------------------------------------------

void CHelplineParaBar::DeleteClosedFlyout() {
    // A palette hides itself within its own message handler and only reports IsClosed. It is
    // deleted here, from the update handlers of the two drop-down buttons, and not while it is
    // still handling the click.
    if (m_pFlyout != nullptr && m_pFlyout->IsClosed()) {
        delete m_pFlyout;
        m_pFlyout = nullptr;
    }
}

void CHelplineParaBar::OnFormFlyout() {
    CWnd* main = AfxGetMainWnd();
    if (GetActiveEditView() == nullptr || main == nullptr) {
        return;
    }
    // Both palettes share m_pFlyout, so opening one replaces the other. Open sets the pointer
    // itself, to null when it fails, so its result is not needed here.
    CFlyoutToolBar::Open(m_pFlyout, main, *this, 33007, kHlFormIds, kHlFormBilder, int(std::size(kHlFormIds)),
                         kBitmap, 1);
    UpdateFromSelection();
}

void CHelplineParaBar::OnVerbindungFlyout() {
    CWnd* main = AfxGetMainWnd();
    if (GetActiveEditView() == nullptr || main == nullptr) {
        return;
    }
    CFlyoutToolBar::Open(m_pFlyout, main, *this, 33014, kHlVerbindungIds, kHlVerbindungBilder,
                         int(std::size(kHlVerbindungIds)), kBitmap, 1);
}

void CHelplineParaBar::OnUpdateFormKnopf(CCmdUI* pCmdUI) {
    DeleteClosedFlyout();
    CEdit_View* view = nullptr;
    if (Editor(&view) == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    SetButtonImage(33007, HlFormBild(m_nForm));
    pCmdUI->Enable(view->GetInsertMode());
}

void CHelplineParaBar::OnUpdateVerbindungKnopf(CCmdUI* pCmdUI) {
    DeleteClosedFlyout();
    if (Editor(nullptr) == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    SetButtonImage(33014, m_nVerbindung == 33012 ? 1 : 0);
    pCmdUI->Enable(m_nForm == 33008);
}

void CHelplineParaBar::OnGerade() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        return;
    }
    // Straight and curved exclude each other, so both bits are cleared before one is set; the
    // other bits of the word are kept.
    editor->SetKind(WORD((editor->GetKind() & ~(kWortGerade | kWortKurve)) | kWortGerade));
    // In insert mode the editor applies the new kind itself; otherwise the change goes through a
    // command of the view. m_nVerbindung is not set in that case, but OnUpdateVerbindung takes it
    // from the editor's kind at the next update.
    if (view->GetInsertMode()) {
        editor->ApplyPointKind();
        m_nVerbindung = 33011;
    } else {
        view->ExecuteCommand(new PunktArtCommand(1));
    }
}

void CHelplineParaBar::OnKurvenVerbindung() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        return;
    }
    editor->SetKind(WORD((editor->GetKind() & ~kWortGerade) | kWortKurve));
    if (view->GetInsertMode()) {
        editor->ApplyPointKind();
        m_nVerbindung = 33012;
    } else {
        view->ExecuteCommand(new PunktArtCommand(2));
    }
}

void CHelplineParaBar::OnUpdateVerbindung(CCmdUI* pCmdUI) {
    CHelplineEditor* editor = Editor(nullptr);
    if (editor == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const CHelplineBaustein* linie = editor->GetCurrent();
    // A current line decides by its own type; the chosen shape counts only when there is none.
    const bool kurve = linie != nullptr ? linie->IsPolylineHelpline() : m_nForm == 33008;
    const WORD bit = pCmdUI->m_nID == 33011 ? kWortGerade : kWortKurve;
    const bool gesetzt = (editor->GetKind() & bit) != 0;
    pCmdUI->SetCheck(kurve && gesetzt ? 1 : 0);
    // The button that finds its bit set becomes the remembered connection, which gives the
    // drop-down button its image.
    if (gesetzt) {
        m_nVerbindung = pCmdUI->m_nID;
    }
    pCmdUI->Enable(kurve ? TRUE : FALSE);
}

void CHelplineParaBar::OnKurve() {
    CHelplineEditor* editor = Editor(nullptr);
    if (editor == nullptr) {
        return;
    }
    // Drops the shape bits and bit 0x0008 and keeps the rest: 0x2009 becomes 0x0001. A curve needs
    // a connection, so straight is set when neither bit is left.
    WORD wort = WORD(editor->GetKind() & 0x0FF7);
    if ((wort & (kWortGerade | kWortKurve)) == 0) {
        wort |= kWortGerade;
    }
    editor->SetKind(wort);
    editor->Finish(false);
    m_nForm = 33008;
    UpdateFromSelection();
}

void CHelplineParaBar::OnUpdateKurve(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The curve is recognised by the lack of a shape bit. The plain comparison relies on the shape
    // words lying above all other bits, with kWortKreis as the lowest of them.
    const bool kurve = editor->GetKind() < kWortKreis;
    if (kurve) {
        m_nForm = 33008;
    }
    pCmdUI->SetCheck(kurve ? 1 : 0);
    pCmdUI->Enable(view->GetInsertMode());
    // ContinueDrag hangs on this button's update, so it is called whenever there is an editor, in
    // insert mode or not.
    editor->ContinueDrag();
}

void CHelplineParaBar::OnFormWahl(UINT nID) {
    CHelplineEditor* editor = Editor(nullptr);
    if (editor == nullptr) {
        return;
    }
    WORD bit = 0;
    for (size_t i = 0; i < std::size(kHlFormIds); ++i) {
        if (kHlFormIds[i] == nID) {
            bit = kHlFormBits[i];
        }
    }
    // The low twelve bits stay and only the shape is exchanged: 0x1001 first becomes 0x0001 and
    // then gets the new bit.
    editor->SetKind(WORD((editor->GetKind() & 0x0FFF) | bit));
    // A line being entered is finished before the new shape starts.
    editor->Finish(false);
    m_nForm = nID;
    UpdateFromSelection();
}

void CHelplineParaBar::OnUpdateFormWahl(CCmdUI* pCmdUI) {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    WORD bit = 0;
    for (size_t i = 0; i < std::size(kHlFormIds); ++i) {
        if (kHlFormIds[i] == pCmdUI->m_nID) {
            bit = kHlFormBits[i];
        }
    }
    // This test could not find the curve, whose bit is 0; OnUpdateKurve does that by comparison.
    const bool gesetzt = (editor->GetKind() & bit) != 0;
    if (gesetzt) {
        m_nForm = pCmdUI->m_nID;
    }
    pCmdUI->SetCheck(gesetzt ? 1 : 0);
    pCmdUI->Enable(view->GetInsertMode());
    // The four shape buttons share this handler. The rest concerns the whole bar and runs only for
    // the ellipse's button, so once per pass instead of four times.
    if (pCmdUI->m_nID != 33143) {
        return;
    }
    if (m_nForm != m_nLayoutForm) {
        m_nLayoutForm = m_nForm;
        UpdateFromSelection();
    }
    const CHelplineBaustein* linie = EinzigeLinie(*editor);
    // A dynamic_cast of a null pointer gives null, so the section is also switched off when
    // EinzigeLinie returns no line.
    SetzeAbschnitt(kAbschnittEllipse, dynamic_cast<const CHelplineEllipseBS*>(linie) != nullptr);
}

void CHelplineParaBar::OnGeschlossen() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        return;
    }
    // The wanted state is fixed before the command runs. The kind is read again after it, so that
    // whatever the command did to the word is kept, and only the closed and circle bits are
    // changed on top of it.
    const bool neu = (editor->GetKind() & kWortGeschlossen) == 0;
    view->ExecuteCommand(new KurveSchliessenCommand(neu ? 1 : 0));
    WORD wort = editor->GetKind();
    wort = neu ? WORD(wort | kWortGeschlossen) : WORD(wort & ~kWortGeschlossen);
    editor->SetKind(WORD(wort & ~kWortKreis));
}

void CHelplineParaBar::OnEckpunkt() {
    CEdit_View* view = nullptr;
    CHelplineEditor* editor = Editor(&view);
    if (editor == nullptr) {
        return;
    }
    // Outside insert mode the change goes through a command. While a line is being entered the
    // corner is a toggle in the editor, and for shapes other than the curve the button does
    // nothing.
    if (!view->GetInsertMode()) {
        view->ExecuteCommand(new PunktArtCommand(8));
    } else if (m_nForm == 33008) {
        editor->ToggleCorner();
    }
}

void CHelplineParaBar::OnUpdatePunktArt(CCmdUI* pCmdUI) {
    CHelplineEditor* editor = Editor(nullptr);
    if (editor == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const CHelplineBaustein* linie = editor->GetCurrent();
    const bool kurve = linie != nullptr ? linie->IsPolylineHelpline() : m_nForm == 33008;
    const WORD bit = pCmdUI->m_nID == 33010 ? kWortGeschlossen : kWortEcke;
    pCmdUI->SetCheck(kurve && (editor->GetKind() & bit) != 0 ? 1 : 0);
    pCmdUI->Enable(kurve ? TRUE : FALSE);
}

// ---- the angle convention --------------------------------------------------------------------

int CHelplineParaBar::WinkelAnzeige(double radians) {
    // The shown angle starts a quarter turn away and counts the other way round: stored 0 shows as
    // 90, and stored 90 degrees give 450 - 90 = 360, shown as 0. Starting from 450 instead of 90
    // keeps the dividend positive up to a full turn, so 360 gives 90 and not -270.
    constexpr double kGrad = 57.29577951307855;
    // The remainder takes the sign of the dividend.
    return (450 - int(radians * kGrad + 0.5)) % 360;
}

double CHelplineParaBar::WinkelAusAnzeige(double degrees) {
    constexpr double kBogen = 0.017453292519944444;
    // The same formula leads back: shown 90 gives 360 with remainder 0, and shown 180 gives 270
    // degrees, returned in radians. A shown value above 450 yields a negative angle, 460 for
    // example -10 degrees.
    return std::fmod(450 - degrees, 360.0) * kBogen;
}
