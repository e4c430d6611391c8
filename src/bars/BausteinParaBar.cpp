// The block bar: creation, the mode of the marked selection, the slot
// layouts of the modes, the placing of the text boxes and the unit texts.

#include "bars/BausteinParaBar.h"

#include <iterator>

#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"
#include "controls/ParaEditCheck.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"

IMPLEMENT_DYNAMIC(CBausteinParaBar, CParaBar)

BEGIN_MESSAGE_MAP(CBausteinParaBar, CParaBar)
    ON_WM_PAINT()
    ON_COMMAND(32866, &CBausteinParaBar::OnZerren)
    ON_UPDATE_COMMAND_UI(32866, &CBausteinParaBar::OnUpdateZerren)
    ON_COMMAND(33137, &CBausteinParaBar::OnWerteUebernehmen)
    ON_UPDATE_COMMAND_UI(33137, &CBausteinParaBar::OnUpdateWerteUebernehmen)
    ON_CONTROL(UM_CTRL_ENTER, 33131, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_CTRL_ENTER, 33132, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_CTRL_ENTER, 33133, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_CTRL_ENTER, 33134, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_CTRL_ENTER, 33135, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_CTRL_ENTER, 33136, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_TAB_STEP, 33131, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_TAB_STEP, 33132, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_TAB_STEP, 33133, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_TAB_STEP, 33134, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_TAB_STEP, 33135, &CBausteinParaBar::OnTransformBox)
    ON_CONTROL(UM_TAB_STEP, 33136, &CBausteinParaBar::OnTransformBox)
    ON_COMMAND(33150, &CBausteinParaBar::OnDrehen90)
    ON_COMMAND(33189, &CBausteinParaBar::OnSpiegelnH)
    ON_COMMAND(33192, &CBausteinParaBar::OnSpiegelnV)
    ON_UPDATE_COMMAND_UI(33150, &CBausteinParaBar::OnUpdateDrehenSpiegeln)
    ON_UPDATE_COMMAND_UI(33189, &CBausteinParaBar::OnUpdateDrehenSpiegeln)
    ON_UPDATE_COMMAND_UI(33192, &CBausteinParaBar::OnUpdateDrehenSpiegeln)
    ON_COMMAND(32961, &CBausteinParaBar::OnTextAufKurve)
    ON_UPDATE_COMMAND_UI(32961, &CBausteinParaBar::OnUpdateTextAufKurve)
    ON_COMMAND(32988, &CBausteinParaBar::OnHuellform)
    ON_UPDATE_COMMAND_UI(32988, &CBausteinParaBar::OnUpdateHuellform)
    ON_COMMAND(33070, &CBausteinParaBar::OnHuellformAuswahl)
    ON_UPDATE_COMMAND_UI(33070, &CBausteinParaBar::OnUpdateHuellformAuswahl)
    ON_COMMAND_RANGE(32993, 32995, &CBausteinParaBar::OnAnpassung)
    ON_UPDATE_COMMAND_UI(32993, &CBausteinParaBar::OnUpdateAnpassung)
    ON_UPDATE_COMMAND_UI(32994, &CBausteinParaBar::OnUpdateAnpassung)
    ON_UPDATE_COMMAND_UI(32995, &CBausteinParaBar::OnUpdateAnpassung)
    ON_COMMAND(33000, &CBausteinParaBar::OnVerzerren)
    ON_UPDATE_COMMAND_UI(33000, &CBausteinParaBar::OnUpdateVerzerren)
    ON_COMMAND(32996, &CBausteinParaBar::OnRichtung)
    ON_UPDATE_COMMAND_UI(32996, &CBausteinParaBar::OnUpdateRichtung)
    ON_COMMAND(32780, &CBausteinParaBar::OnVertikal)
    ON_UPDATE_COMMAND_UI(32780, &CBausteinParaBar::OnUpdateVertikal)
    ON_COMMAND(32841, &CBausteinParaBar::OnAusrichtung)
    ON_UPDATE_COMMAND_UI(32841, &CBausteinParaBar::OnUpdateAusrichtung)
    ON_CONTROL(UM_CTRL_ENTER, 32997, &CBausteinParaBar::OnStartwinkel)
    ON_CONTROL(UM_TAB_STEP, 32997, &CBausteinParaBar::OnStartwinkel)
    ON_CONTROL(UM_CTRL_ENTER, 32999, &CBausteinParaBar::OnMittelwinkel)
    ON_CONTROL(UM_TAB_STEP, 32999, &CBausteinParaBar::OnMittelwinkel)
    ON_CONTROL(UM_CTRL_ENTER, 32998, &CBausteinParaBar::OnEndwinkel)
    ON_CONTROL(UM_TAB_STEP, 32998, &CBausteinParaBar::OnEndwinkel)
    ON_UPDATE_COMMAND_UI(32997, &CBausteinParaBar::OnUpdateWinkel)
    ON_UPDATE_COMMAND_UI(32999, &CBausteinParaBar::OnUpdateWinkel)
    ON_UPDATE_COMMAND_UI(32998, &CBausteinParaBar::OnUpdateWinkel)
    ON_CONTROL(UM_CTRL_ENTER, 33027, &CBausteinParaBar::OnKurvenabstand)
    ON_UPDATE_COMMAND_UI(33027, &CBausteinParaBar::OnUpdateKurvenabstand)
END_MESSAGE_MAP()

namespace {

// One slot as a layout has it.
struct BpSlot {
    // 0 in a slot that carries neither a command nor a box.
    UINT id;
    UINT style;
    // Image index for a button, width for a separator, the same double meaning as in
    // SetButtonInfo.
    int imageOrWidth;
};
constexpr UINT kBpSep = TBBS_SEPARATOR;
// A hidden slot keeps its index. That way all layouts share one set of slots, and a change of mode
// rewrites slots without inserting or deleting any.
constexpr UINT kBpVerborgen = TBBS_SEPARATOR | TBBS_HIDDEN;
constexpr UINT kBpKnopf = TBBS_BUTTON;

// The transform layout; mode 1 puts the two text buttons in front.
constexpr BpSlot kBpTransform[CBausteinParaBar::kSlotAnzahl] = {
    {0, kBpVerborgen, 0},       {0, kBpVerborgen, 5},       {0, kBpVerborgen, 0},       {0, kBpVerborgen, 0},
    {32866, kBpKnopf, 1},       {0, kBpSep, 8},             {33150, kBpKnopf, 18},      {33189, kBpKnopf, 19},
    {33192, kBpKnopf, 20},      {0, kBpVerborgen, 33},      {33135, kBpVerborgen, 50},  {0, kBpVerborgen, 55},
    {33136, kBpVerborgen, 50},  {0, kBpVerborgen, 62},      {33131, kBpVerborgen, 50},  {0, kBpVerborgen, 43},
    {33132, kBpVerborgen, 50},  {0, kBpVerborgen, 46},      {33133, kBpVerborgen, 50},  {0, kBpVerborgen, 41},
    {33134, kBpVerborgen, 50},  {0, kBpVerborgen, 12},      {0, kBpVerborgen, 10},      {33137, kBpKnopf | TBBS_HIDDEN, 11},
};
// These take the place of slots 0 to 3 of kBpTransform in the text transform mode; the remaining
// slots stay the same except for slot 9.
constexpr BpSlot kBpTextKnoepfe[4] = {
    {32961, kBpKnopf, 0}, {0, kBpSep, 8}, {32988, kBpKnopf, 9}, {0, kBpSep, 8},
};
// Slot 9 of the text transform mode: a visible separator of 37 where the plain layout has a hidden
// one of 33.
constexpr BpSlot kBpTransformTextX = {0, kBpSep, 37};

// The text-on-curve layout of modes 4 and 5; modes 2 and 3 change the
// slots of the angle boxes (below).
constexpr BpSlot kBpKurve[CBausteinParaBar::kSlotAnzahl] = {
    {32961, kBpKnopf, 0},       {0, kBpVerborgen, 8},       {33000, kBpKnopf, 8},       {0, kBpVerborgen, 5},
    {32993, kBpKnopf, 3},       {0, kBpVerborgen, 0},       {0, kBpVerborgen, 0},       {0, kBpVerborgen, 0},
    {0, kBpVerborgen, 0},       {32994, kBpKnopf, 4},       {32995, kBpKnopf, 5},       {0, kBpSep, 8},
    {32996, kBpKnopf, 6},       {32841, kBpKnopf, 15},      {32780, kBpKnopf, 12},      {0, kBpSep, 20},
    {33027, kBpSep, 50},        {0, kBpSep, 50},            {32997, kBpSep, 50},        {0, kBpSep, 39},
    {32999, kBpSep, 50},        {0, kBpSep, 39},            {32998, kBpSep, 50},        {0, kBpSep, 10},
};
// From this slot on kBpKurve holds only the angle boxes, in slots 18, 20 and 22, and the
// separators after them. Without a circle they are hidden as one block.
constexpr int kBpErsterWinkelSlot = 18;

// The envelope layout; the slots after 4 are hidden separators of width 0.
constexpr BpSlot kBpHuelle[5] = {
    {0, kBpVerborgen, 33}, {32988, kBpKnopf, 9}, {0, kBpSep, 8}, {0, kBpVerborgen, 5}, {33070, kBpKnopf, 10},
};

// The boxes in the order of the caches, then the text boxes.
struct BpBox {
    // Window id of the box and also the id of the slot it belongs in; the placing finds the slot
    // by it.
    UINT id;
    WORD digits;
    // The limits are in the unit painted beside the box: millimetres for 33135 and 33136, percent
    // for 33131 and 33132, degrees for 33133 and 33134.
    double minimum;
    double maximum;
    BOOL selectAll;
};
constexpr WORD kBpBoxDigits = 100;
// The position in this table is the box number used throughout: m_Boxen, m_Icons and kBpIconBilder
// run parallel to it. Reordering it means changing those as well as the two box constants below.
constexpr BpBox kBpBoxen[CBausteinParaBar::kBoxAnzahl] = {
    {33135, kBpBoxDigits, -9999.0, 9999.0, TRUE}, {33136, kBpBoxDigits, -9999.0, 9999.0, TRUE},
    {33131, kBpBoxDigits, -500.0, 500.0, TRUE},   {33132, kBpBoxDigits, -500.0, 500.0, TRUE},
    {33133, kBpBoxDigits, -359.0, 359.0, TRUE},   {33134, kBpBoxDigits, -80.0, 80.0, TRUE},
    {32997, 3, -359.0, 359.0, FALSE},             {32999, 3, -359.0, 359.0, FALSE},
    {32998, 3, -359.0, 359.0, FALSE},             {33027, 2, -99.0, 99.0, FALSE},
};
// The label icons: images of bitmap 239, in the order of the boxes.
constexpr int kBpIconBilder[CBausteinParaBar::kBoxAnzahl] = {0, 1, 2, 3, 7, 8, 9, 10, 11, 13};
// Boxes 0 to 5 belong to the transform modes, 6 to 8 are the angles of a circle, and 9 is the
// distance from the curve.
constexpr int kBpErsteTextBox = 6;
constexpr int kBpKurvenabstandBox = 9;
// Where the text boxes' icons stand.
constexpr int kBpTextIconSlots[4] = {17, 19, 21, 15};
constexpr short kBpTextIconRand = 2;

}  // namespace

CBausteinParaBar::CBausteinParaBar() = default;
CBausteinParaBar::~CBausteinParaBar() = default;

CParaBar* NewBausteinParaBar() {
    return new CBausteinParaBar;
}

BOOL CBausteinParaBar::CreateControls(CFrameWnd* pParent) {
    UINT ids[kSlotAnzahl];
    for (int i = 0; i < kSlotAnzahl; ++i) {
        ids[i] = kBpTransform[i].id;
    }
    // The order matters, since the bitmap and the buttons need the bar's window. The chain stops
    // at the first step that fails.
    if (pParent == nullptr || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 2000) ||
        !LoadButtonBitmap(kBitmap) || !SetButtons(ids, kSlotAnzahl)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    // Docking or floating is the main frame's.
    EnableDocking(CBRS_ALIGN_ANY);
    // SetButtons took only the ids; styles, images and separator widths follow here, slot by slot.
    for (int i = 0; i < kSlotAnzahl; ++i) {
        SetButtonInfo(i, kBpTransform[i].id, kBpTransform[i].style, kBpTransform[i].imageOrWidth);
    }
    if (!CreateEditBoxes() || !CreateIcons()) {
        return FALSE;
    }
    // Setting the undetermined mode first makes SetModeFromSelection treat whatever it finds as a
    // change, so the layout is built even when the selection calls for the plain transform mode.
    m_nModus = kModusUnbestimmt;
    SetModeFromSelection();
    return TRUE;
}

BOOL CBausteinParaBar::CreateEditBoxes() {
    // The range report is on while the transform boxes are made and off for
    // the text boxes, and stays off.
    SetParaEditCheck();
    for (int i = 0; i < kBoxAnzahl; ++i) {
        if (i == kBpErsteTextBox) {
            ClearParaEditCheck();
        }
        const BpBox& vorgabe = kBpBoxen[i];
        // Until it is moved into m_Boxen the box belongs to this pointer, so one whose window
        // cannot be created is deleted on return. Boxes made before it stay in m_Boxen.
        auto box = std::make_unique<CParaEditBox>();
        if (!box->Create(CRect(0, 0, 20, 20), this, vorgabe.id, 2)) {
            // The early return has to switch the report off too, or a failure among the first six
            // boxes would leave it on.
            ClearParaEditCheck();
            return FALSE;
        }
        box->SetParams(vorgabe.digits, 1, vorgabe.minimum, vorgabe.maximum, vorgabe.selectAll, TRUE);
        box->SetFont(GetSmallFont());
        box->SetValue(0.0);
        box->ShowWindow(SW_HIDE);
        // The base is given a plain pointer while m_Boxen takes the ownership in the next line;
        // the move does not change the object's address.
        AddControl(box.get());
        m_Boxen[size_t(i)] = std::move(box);
    }
    return TRUE;
}

BOOL CBausteinParaBar::CreateIcons() {
    return CreateIconStatics(kIconBitmap, kBpIconBilder, kBoxAnzahl, m_Icons.data(), m_IconBitmaps.data(),
                             m_IconDa.data());
}

// The id is looked up in the table, not among the windows. The result is null for an id without a
// box and also for a box that has not been created yet.
CParaEditBox* CBausteinParaBar::GetEditBox(UINT id) const {
    for (int i = 0; i < kBoxAnzahl; ++i) {
        if (kBpBoxen[i].id == id) {
            return m_Boxen[size_t(i)].get();
        }
    }
    return nullptr;
}

// ---- the mode ----------------------------------------------------------------------------

short CBausteinParaBar::ModusFuer(CEdit_View* view) {
    // With no view, or one whose IsBausteinModus answers false, the bar shows the transform layout
    // and the text controller is left as it was.
    if (view == nullptr || !view->IsBausteinModus(true)) {
        return kModusTransform;
    }
    CTextController* controller = view->GetTextController();
    CTextBaustein* text = nullptr;
    const CBausteinList* markiert = view->GetMarkierteBausteine();
    // Only a single marked block can lead to a text mode. With none or several, or with a block of
    // another class, for which the cast gives null, text stays null.
    if (markiert->GetCount() == 1) {
        text = dynamic_cast<CTextBaustein*>(markiert->GetBaustein(markiert->GetHeadPosition()));
    }
    if (controller != nullptr) {
        // Finding the mode has this side effect: the controller is pointed at the marked text and
        // its first line, or at nothing. It happens on each call that gets this far, even if the
        // mode turns out unchanged.
        controller->SetCurrent(text, text != nullptr ? text->GetFirstLine() : nullptr, nullptr);
    }
    if (text == nullptr) {
        return kModusTransform;
    }
    if (const CHelplineBaustein* linie = text->GetHelpline()) {
        // The sum needs the four curve modes to be consecutive: line forward, line backward,
        // circle forward, circle backward. A circle with backward text gives kModusKurveVor + 2 +
        // 1.
        return short(kModusKurveVor + (linie->IsCircle() ? 2 : 0) + (text->IsForward() ? 0 : 1));
    }
    return text->GetTyp() == kTypText ? kModusHuelle : kModusTransformText;
}

// Takes the mode from the active view's selection and rebuilds the bar only if it differs from the
// current one, so repeated calls with the same kind of selection do no layout work.
void CBausteinParaBar::SetModeFromSelection() {
    const short modus = ModusFuer(GetActiveEditView());
    if (modus == m_nModus) {
        return;
    }
    m_nModus = modus;
    // The envelope and curve layouts have no slots for the six transform boxes. They are hidden
    // here because UpdateFromSelection looks after the boxes from number 6 on only.
    if (modus > kModusTransformText) {
        for (int i = 0; i < kBpErsteTextBox; ++i) {
            ZeigeBox(i, false);
            ZeigeIcon(i, 0, 0, false);
        }
    }
    UpdateFromSelection();
    // UpdateFromSelection has already laid the frame out once, but before it placed the text
    // boxes; this second layout runs with them in place.
    LayoutNeu();
}

// ---- the layout --------------------------------------------------------------------------

void CBausteinParaBar::ZeigeBox(int box, bool zeigen) {
    CParaEditBox* feld = m_Boxen[size_t(box)].get();
    // Covers a bar whose creation stopped before this box was made.
    if (feld == nullptr || feld->m_hWnd == nullptr) {
        return;
    }
    if (zeigen) {
        // Hidden when no slot carries its id.
        PlaceControl(kBpBoxen[box].id, feld, 0, 1, 0, 2);
    } else if (feld->IsWindowVisible()) {
        feld->ShowWindow(SW_HIDE);
    }
}

void CBausteinParaBar::ZeigeIcon(int icon, int slot, short margin, bool zeigen) {
    ShowIconInSlot(m_Icons[size_t(icon)], m_IconDa[size_t(icon)], slot, margin, zeigen);
}

bool CBausteinParaBar::SlotVerborgen(int index) const {
    // Asks the bar's present button, not the layout tables, so the answer holds for whatever mode
    // was written last.
    return (GetButtonStyle(index) & TBBS_HIDDEN) != 0;
}

void CBausteinParaBar::LayoutNeu() {
    // Without a docking frame there is nothing to lay out, and the call does nothing.
    if (CFrameWnd* frame = GetDockingFrame()) {
        frame->RecalcLayout(TRUE);
    }
}

// Writes the slots of the mode in m_nModus, has the frame lay the bar out and then places or hides
// the text boxes and their icons. Despite its name it does not read the selection:
// SetModeFromSelection must have set the mode before.
void CBausteinParaBar::UpdateFromSelection() {
    if (m_hWnd == nullptr) {
        return;
    }
    // A negative mode means that none has been determined yet; it is laid out as the transform
    // mode.
    const short modus = m_nModus < 0 ? short(kModusTransform) : m_nModus;
    if (modus <= kModusTransformText) {
        for (int i = 0; i < kSlotAnzahl; ++i) {
            // A copy, so that the exceptions below leave the shared table as it is.
            BpSlot slot = kBpTransform[i];
            if (modus == kModusTransformText && i < 4) {
                slot = kBpTextKnoepfe[i];
            } else if (modus == kModusTransformText && i == 9) {
                slot = kBpTransformTextX;
            }
            SetSlotIfChanged(i, slot.id, slot.style, slot.imageOrWidth);
        }
    } else if (modus == kModusHuelle) {
        for (int i = 0; i < kSlotAnzahl; ++i) {
            // The table covers slots 0 to 4. The rest are overwritten as hidden, otherwise buttons
            // of the previous mode would remain.
            const BpSlot slot = i < int(std::size(kBpHuelle)) ? kBpHuelle[i] : BpSlot{0, kBpVerborgen, 0};
            SetSlotIfChanged(i, slot.id, slot.style, slot.imageOrWidth);
        }
    } else {
        const bool kreis = modus == kModusKreisVor || modus == kModusKreisRueck;
        for (int i = 0; i < kSlotAnzahl; ++i) {
            BpSlot slot = kBpKurve[i];
            if (i == 1) {
                slot.imageOrWidth = kreis ? 8 : 0;
            } else if (i == 12) {
                // Slot 12 shows the direction of the text: image 6 for forward, 7 for backward.
                slot.imageOrWidth = modus == kModusKurveVor || modus == kModusKreisVor ? 6 : 7;
            } else if (i == 17 && !kreis) {
                // Slot 17 holds the unit text of the distance box and, with a circle, also the
                // icon of the first angle box. Without that icon 30 is enough instead of 50.
                slot.imageOrWidth = 30;
            } else if (i >= kBpErsterWinkelSlot && !kreis) {
                slot = BpSlot{0, kBpVerborgen, 0};
            }
            // A button keeps the image its update handler gave it.
            UINT id = 0;
            UINT stil = 0;
            int bild = 0;
            GetButtonInfo(i, id, stil, bild);
            // The present image is kept only if the slot already carries this same button; after a
            // change from another layout the ids usually differ and the table's image is used.
            // Slot 12 is excluded because its image was just chosen from the mode, and keeping the
            // old one would show the previous direction.
            if ((slot.style & TBBS_SEPARATOR) == 0 && id == slot.id && i != 12) {
                slot.imageOrWidth = bild;
            }
            SetSlotIfChanged(i, slot.id, slot.style, slot.imageOrWidth);
        }
    }
    // The frame lays the bar out; then the text boxes go into their slots.
    LayoutNeu();
    const bool winkel = modus == kModusKreisVor || modus == kModusKreisRueck;
    // Like the sum in ModusFuer, this range test depends on the four curve modes being
    // consecutive.
    const bool abstand = modus >= kModusKurveVor && modus <= kModusKreisRueck;
    for (int i = kBpErsteTextBox; i < kBoxAnzahl; ++i) {
        // In the transform and envelope modes both flags are false, so this loop also hides the
        // four text boxes when a curve mode is left.
        const bool zeigen = i == kBpKurvenabstandBox ? abstand : winkel;
        ZeigeBox(i, zeigen);
        // An icon appears only if the layout really has a slot for its box, so no icon stands
        // beside a missing box.
        const bool platziert = zeigen && CommandToIndex(kBpBoxen[i].id) >= 0;
        // Each icon stands in the separator in front of its box: slot 17 for the box in 18, 19 for
        // 20, 21 for 22, and 15 for the distance box in 16.
        ZeigeIcon(i, kBpTextIconSlots[i - kBpErsteTextBox], kBpTextIconRand, platziert);
    }
    // The unit texts are painted, not controls of their own, so they move to their new slots only
    // with a repaint.
    Invalidate();
}

// ---- the unit texts ------------------------------------------------------------------------

void CBausteinParaBar::Einheit(int slot, const char* text, bool grau) {
    // OnPaint names fixed slots; this test drops the text of a slot that is hidden or beyond the
    // end of the bar.
    if (slot < GetCount() && !SlotVerborgen(slot)) {
        DrawGroupLabel(slot, text, FALSE, 1, grau ? TRUE : FALSE);
    }
}

void CBausteinParaBar::OnPaint() {
    // The base paints first, since the unit texts have to lie on top of the finished bar.
    CToolBar::OnPaint();
    if (m_nModus == kModusTransform || m_nModus == kModusTransformText) {
        // Slot 7 is button 33189 in both transform layouts. While it is hidden, none of the unit
        // texts is drawn.
        if (SlotVerborgen(7)) {
            return;
        }
        const CParaEditBox* breite = GetEditBox(33131);
        // The box 33131 speaks for all four percent and degree texts, which turn grey when it is
        // disabled. The millimetre texts never do. If the box has no window, the texts keep their
        // normal colour.
        const bool grau = breite != nullptr && breite->m_hWnd != nullptr && !breite->IsWindowEnabled();
        Einheit(11, "mm", false);
        Einheit(13, "mm", false);
        Einheit(15, "%", grau);
        Einheit(17, "%", grau);
        Einheit(19, "\xB0", grau);
        Einheit(21, "\xB0", grau);
        return;
    }
    if (m_nModus >= kModusKurveVor && m_nModus <= kModusKreisRueck) {
        Einheit(17, "mm", false);
        // Needs the two circle modes to be the last of the range. Only they have angle boxes, and
        // here 32997 decides the grey of all three degree texts.
        if (m_nModus >= kModusKreisVor) {
            const CParaEditBox* start = GetEditBox(32997);
            const bool grau = start != nullptr && start->m_hWnd != nullptr && !start->IsWindowEnabled();
            Einheit(19, "\xB0", grau);
            Einheit(21, "\xB0", grau);
            Einheit(23, "\xB0", grau);
        }
    }
}
