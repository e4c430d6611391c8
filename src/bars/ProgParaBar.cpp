// The stitch-programming bar: creation, the slot layouts written into the
// tool bar, the controls placed over their belegung, the flyouts and the
// needle box's colour.

#include "bars/ProgParaBar.h"

#include <iterator>

#include "bars/FlyoutToolBar.h"
#include "bars/ParaPercentEditBox.h"
#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"
#include "controls/ParaEditCheck.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Input.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "shell/helpers/ScreenHelpers.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"

// Builds and arranges a tool bar whose fixed row of slots is rewritten whenever the input kind or
// the machine changes. CreateControls makes the window, the combo boxes and the numeric boxes,
// then UpdateFromSelection picks the first layout from the active design view. SetLayout gathers
// the state in LageFuer, lets ProgBarLayout turn it into slots, writes them with ApplySlots, has
// the frame lay the bar out and then puts the controls over their slots with PlaceControls.
// Afterwards each update pass compares the slot rectangles with those last used and places the
// controls again if they differ. The message map ties command and control ids to the handlers;
// OnCmdMsg first lets some commands pass on to other targets.
IMPLEMENT_DYNAMIC(CProgParaBar, CParaBar)

// A machine-function box commits on Enter and on Tab or an arrow key.
#define PROG_FUNKTIONS_BOX(id)                                                             \
    {MessageEntryKind::Control, 0, UINT(UM_CTRL_ENTER), UINT(id), UINT(id), nullptr,       \
     &::ui::msgmap::CommandRange<&CProgParaBar::OnWertBoxEingabe>},                        \
    {MessageEntryKind::Control, 0, UINT(UM_TAB_STEP), UINT(id), UINT(id), nullptr,         \
     &::ui::msgmap::CommandRange<&CProgParaBar::OnWertBoxEingabe>},

BEGIN_MESSAGE_MAP(CProgParaBar, CParaBar)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_NOTIFY_REFLECT(TBN_DROPDOWN, &CProgParaBar::OnDropDown)
    ON_MESSAGE(UM_CTRL_ENTER, &CProgParaBar::OnBoxEnter)
    ON_COMMAND(32938, &CProgParaBar::OnEingabeart)
    ON_UPDATE_COMMAND_UI(32938, &CProgParaBar::OnUpdateEingabeart)
    ON_COMMAND(32872, &CProgParaBar::OnTeilungFlyout)
    ON_UPDATE_COMMAND_UI(32872, &CProgParaBar::OnUpdateTeilungKnopf)
    ON_COMMAND(32878, &CProgParaBar::OnRandFlyout)
    ON_UPDATE_COMMAND_UI(32878, &CProgParaBar::OnUpdateRandKnopf)
    ON_COMMAND(32855, &CProgParaBar::OnFormFlyout)
    ON_UPDATE_COMMAND_UI(32855, &CProgParaBar::OnUpdateFormKnopf)
    ON_COMMAND_RANGE(32873, 32877, &CProgParaBar::OnTeilung)
    ON_COMMAND(32920, &CProgParaBar::OnTeilungRegulaer)
    ON_UPDATE_COMMAND_UI_RANGE(32873, 32877, &CProgParaBar::OnUpdateTeilung)
    ON_UPDATE_COMMAND_UI(32920, &CProgParaBar::OnUpdateTeilung)
    ON_COMMAND_RANGE(32879, 32883, &CProgParaBar::OnRandart)
    ON_COMMAND_RANGE(33267, 33268, &CProgParaBar::OnRandart)
    ON_UPDATE_COMMAND_UI_RANGE(32879, 32883, &CProgParaBar::OnUpdateRandart)
    ON_UPDATE_COMMAND_UI_RANGE(33267, 33268, &CProgParaBar::OnUpdateRandart)
    ON_COMMAND_RANGE(32856, 32859, &CProgParaBar::OnForm)
    ON_UPDATE_COMMAND_UI_RANGE(32856, 32859, &CProgParaBar::OnUpdateForm)
    ON_COMMAND(32860, &CProgParaBar::OnGeschlossen)
    ON_UPDATE_COMMAND_UI(32860, &CProgParaBar::OnUpdateGeschlossen)
    ON_COMMAND(32862, &CProgParaBar::OnEcke)
    ON_UPDATE_COMMAND_UI(32862, &CProgParaBar::OnUpdateEcke)
    ON_CONTROL(CBN_SELENDOK, 32893, &CProgParaBar::OnStichart)
    ON_CONTROL(CBN_SELENDOK, 40007, &CProgParaBar::OnStichgruppe)
    ON_UPDATE_COMMAND_UI(32893, &CProgParaBar::OnUpdateStichart)
    ON_UPDATE_COMMAND_UI(40007, &CProgParaBar::OnUpdateStichgruppe)
    ON_COMMAND(32892, &CProgParaBar::OnStencil)
    ON_UPDATE_COMMAND_UI(32892, &CProgParaBar::OnUpdateStencil)
    ON_COMMAND(32940, &CProgParaBar::OnMakro)
    ON_UPDATE_COMMAND_UI(32940, &CProgParaBar::OnUpdateMakro)
    ON_COMMAND(32894, &CProgParaBar::OnParameter)
    ON_COMMAND(32942, &CProgParaBar::OnRunParameter)
    ON_UPDATE_COMMAND_UI(32894, &CProgParaBar::OnUpdateParameter)
    ON_UPDATE_COMMAND_UI(32942, &CProgParaBar::OnUpdateParameter)
    ON_CONTROL(UM_CTRL_ENTER, 32898, &CProgParaBar::OnStichdistanz)
    ON_CONTROL(UM_TAB_STEP, 32898, &CProgParaBar::OnStichdistanz)
    ON_CONTROL(UM_CTRL_ENTER, 32943, &CProgParaBar::OnRunLaenge)
    ON_CONTROL(UM_TAB_STEP, 32943, &CProgParaBar::OnRunLaenge)
    ON_CONTROL(UM_CTRL_ENTER, 32884, &CProgParaBar::OnRand0)
    ON_CONTROL(UM_TAB_STEP, 32884, &CProgParaBar::OnRand0)
    ON_CONTROL(UM_CTRL_ENTER, 32885, &CProgParaBar::OnRand1)
    ON_CONTROL(UM_TAB_STEP, 32885, &CProgParaBar::OnRand1)
    ON_CONTROL(UM_CTRL_ENTER, 32886, &CProgParaBar::OnTeilungWert)
    ON_CONTROL(UM_TAB_STEP, 32886, &CProgParaBar::OnTeilungWert)
    ON_CONTROL(UM_CTRL_ENTER, 33076, &CProgParaBar::OnTeilungWert)
    ON_CONTROL(UM_TAB_STEP, 33076, &CProgParaBar::OnTeilungWert)
    ON_CONTROL(UM_CTRL_ENTER, 32887, &CProgParaBar::OnMinMax)
    ON_CONTROL(UM_TAB_STEP, 32887, &CProgParaBar::OnMinMax)
    ON_CONTROL(UM_CTRL_ENTER, 32888, &CProgParaBar::OnMinMax)
    ON_CONTROL(UM_TAB_STEP, 32888, &CProgParaBar::OnMinMax)
    ON_CONTROL(UM_CTRL_ENTER, 32889, &CProgParaBar::OnRhythmus)
    ON_CONTROL(UM_TAB_STEP, 32889, &CProgParaBar::OnRhythmus)
    ON_CONTROL(UM_CTRL_ENTER, 32890, &CProgParaBar::OnWinkel)
    ON_CONTROL(UM_TAB_STEP, 32890, &CProgParaBar::OnWinkel)
    ON_CONTROL(UM_CTRL_ENTER, 32891, &CProgParaBar::OnStichlaenge)
    ON_CONTROL(UM_TAB_STEP, 32891, &CProgParaBar::OnStichlaenge)
    ON_UPDATE_COMMAND_UI(32898, &CProgParaBar::OnUpdateWertBox)
    ON_UPDATE_COMMAND_UI(32943, &CProgParaBar::OnUpdateWertBox)
    ON_UPDATE_COMMAND_UI_RANGE(32884, 32891, &CProgParaBar::OnUpdateWertBox)
    ON_UPDATE_COMMAND_UI(33076, &CProgParaBar::OnUpdateWertBox)
    // Machine functions: on/off buttons.
    ON_COMMAND_RANGE(32902, 32904, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(32906, 32906, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(33034, 33037, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(33045, 33048, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(33055, 33055, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(33174, 33174, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(33176, 33176, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(33178, 33178, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(33201, 33201, &CProgParaBar::OnSchalter)
    ON_COMMAND_RANGE(33256, 33256, &CProgParaBar::OnSchalter)
    ON_UPDATE_COMMAND_UI_RANGE(32902, 32904, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI(32906, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI_RANGE(33034, 33037, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI_RANGE(33045, 33048, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI(33055, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI(33174, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI(33176, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI(33178, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI(33256, &CProgParaBar::OnUpdateSchalter)
    ON_UPDATE_COMMAND_UI(33201, &CProgParaBar::OnUpdateLaser)
    // Value buttons and their boxes.
    ON_COMMAND_RANGE(32964, 32964, &CProgParaBar::OnWertKnopf)
    ON_COMMAND_RANGE(33155, 33155, &CProgParaBar::OnWertKnopf)
    ON_COMMAND_RANGE(33090, 33090, &CProgParaBar::OnWertKnopf)
    ON_COMMAND_RANGE(33092, 33092, &CProgParaBar::OnWertKnopf)
    ON_COMMAND_RANGE(33043, 33044, &CProgParaBar::OnWertKnopf)
    ON_COMMAND_RANGE(33049, 33054, &CProgParaBar::OnWertKnopf)
    ON_UPDATE_COMMAND_UI(32964, &CProgParaBar::UpdateFunktionsWert)
    ON_UPDATE_COMMAND_UI(33068, &CProgParaBar::UpdateFunktionsWert)
    ON_UPDATE_COMMAND_UI_RANGE(33155, 33156, &CProgParaBar::UpdateFunktionsWert)
    ON_UPDATE_COMMAND_UI_RANGE(33090, 33093, &CProgParaBar::UpdateFunktionsWert)
    ON_UPDATE_COMMAND_UI_RANGE(33043, 33044, &CProgParaBar::UpdateFunktionsWert)
    ON_UPDATE_COMMAND_UI_RANGE(33049, 33054, &CProgParaBar::UpdateFunktionsWert)
    ON_UPDATE_COMMAND_UI_RANGE(33056, 33063, &CProgParaBar::UpdateFunktionsWert)
    ON_UPDATE_COMMAND_UI(33085, &CProgParaBar::UpdateFunktionsWert)
    PROG_FUNKTIONS_BOX(33068)
    PROG_FUNKTIONS_BOX(33156)
    PROG_FUNKTIONS_BOX(33091)
    PROG_FUNKTIONS_BOX(33093)
    PROG_FUNKTIONS_BOX(33056)
    PROG_FUNKTIONS_BOX(33057)
    PROG_FUNKTIONS_BOX(33058)
    PROG_FUNKTIONS_BOX(33059)
    PROG_FUNKTIONS_BOX(33060)
    PROG_FUNKTIONS_BOX(33061)
    PROG_FUNKTIONS_BOX(33062)
    PROG_FUNKTIONS_BOX(33063)
    PROG_FUNKTIONS_BOX(33085)
    // The needle.
    ON_CONTROL(UM_CTRL_ENTER, 32901, &CProgParaBar::OnNadelBox)
    ON_CONTROL(UM_TAB_STEP, 32901, &CProgParaBar::OnNadelBox)
    ON_COMMAND(32916, &CProgParaBar::OnNaechsteNadel)
    ON_UPDATE_COMMAND_UI(32901, &CProgParaBar::OnUpdateNadel)
    ON_UPDATE_COMMAND_UI(32916, &CProgParaBar::OnUpdateNadel)
    // The sequin devices.
    ON_COMMAND_RANGE(32905, 32905, &CProgParaBar::OnPaillette)
    ON_COMMAND_RANGE(33255, 33255, &CProgParaBar::OnPaillette)
    ON_COMMAND_RANGE(33270, 33273, &CProgParaBar::OnPaillette)
    ON_UPDATE_COMMAND_UI(32905, &CProgParaBar::OnUpdatePaillette)
    ON_UPDATE_COMMAND_UI(33255, &CProgParaBar::OnUpdatePaillette)
    ON_UPDATE_COMMAND_UI_RANGE(33270, 33273, &CProgParaBar::OnUpdatePaillette)
    // Complex fills, offered by the main frame's tool bar.
    ON_COMMAND_RANGE(33179, 33181, &CProgParaBar::OnStichlagenEbene)
    ON_COMMAND_RANGE(32781, 32781, &CProgParaBar::OnStichlagenEbene)
    ON_UPDATE_COMMAND_UI_RANGE(33179, 33181, &CProgParaBar::OnUpdateStichlagenEbene)
    ON_UPDATE_COMMAND_UI(32781, &CProgParaBar::OnUpdateStichlagenEbene)
    ON_COMMAND_RANGE(33185, 33185, &CProgParaBar::OnFuellStruktur)
    ON_COMMAND_RANGE(33300, 33300, &CProgParaBar::OnFuellStruktur)
    ON_COMMAND_RANGE(33203, 33204, &CProgParaBar::OnFuellStruktur)
    ON_UPDATE_COMMAND_UI(33185, &CProgParaBar::OnUpdateFuellStruktur)
    ON_UPDATE_COMMAND_UI(33300, &CProgParaBar::OnUpdateFuellStruktur)
    ON_UPDATE_COMMAND_UI_RANGE(33203, 33204, &CProgParaBar::OnUpdateFuellStruktur)
    // The parallel interlock line.
    ON_COMMAND(33352, &CProgParaBar::OnParalleleVerzahnung)
    ON_UPDATE_COMMAND_UI(33352, &CProgParaBar::OnUpdateParalleleVerzahnung)
    ON_CONTROL(UM_CTRL_ENTER, 33353, &CProgParaBar::OnParallelDistanz)
    ON_CONTROL(UM_TAB_STEP, 33353, &CProgParaBar::OnParallelDistanz)
    // The sequin automatic and its stitch types.
    ON_COMMAND(40058, &CProgParaBar::OnPaillettenautomatik)
    ON_UPDATE_COMMAND_UI(40058, &CProgParaBar::OnUpdatePaillettenautomatik)
    ON_COMMAND(40065, &CProgParaBar::ShowPaillettenStichartFlyout)
    ON_UPDATE_COMMAND_UI(40065, &CProgParaBar::OnUpdatePaillettenStichartKnopf)
    ON_COMMAND_RANGE(40059, 40064, &CProgParaBar::OnPaillettenStichart)
    ON_UPDATE_COMMAND_UI_RANGE(40059, 40064, &CProgParaBar::OnUpdatePaillettenStichart)
END_MESSAGE_MAP()

namespace {

// A numeric box of the bar as it is made: its digits, range and first value.
struct ProgBoxVorgabe {
    // Must equal the id at the same index in kEditBoxIds, because the box is stored under this
    // table's index and looked up through that one.
    UINT id;
    WORD decimals;
    WORD digits;
    bool zeros;
    double minimum;
    double maximum;
    double step;
    // Not shown for two boxes: 33156 starts with the text "Max." and 33353 with the distance from
    // the profile.
    double initial;
    // Chooses the class of the box: CParaPercentEditBox when set, CParaEditBox otherwise.
    bool percent;
};

constexpr WORD kProgDefaultDigits = 100;
// The order of the rows is that of CProgParaBar::kEditBoxIds, and both must change together. Too
// many rows do not compile, but a missing one does: the last entry would then be all zero and a
// box with id 0 would be made. As an example, the row of 32898 reads as two decimals, three
// digits, zeros on, a range of 1 to 300 in steps of 0.1 and a first value of 5.
constexpr ProgBoxVorgabe kProgBoxen[CProgParaBar::kEditBoxAnzahl] = {
    {32901, 0, 2, false, 0, 99, 1, 1, false},
    {33091, 0, 3, false, 0, 199, 1, 0, false},
    {33093, 0, 3, false, -63, 63, 1, 0, false},
    {33056, 0, 5, false, 0, 65000, 1, 0, false},
    {33057, 0, 3, false, -127, 127, 1, 0, false},
    {33058, 0, 2, false, 0, 13, 1, 7, false},
    {33059, 0, 2, false, -12, 12, 1, 0, false},
    {33060, 0, 2, false, 1, 13, 1, 1, false},
    // The small thread guide's function holds 1 ... 4 only.
    {33061, 0, 1, false, 1, 4, 1, 1, false},
    {33062, 0, 5, false, 0, 65000, 1, 0, false},
    {33063, 0, 2, false, -10, 10, 1, 0, false},
    {33068, 1, 2, true, 0.1, 25.5, 0.1, 12.7, false},
    {33156, 0, 4, false, 10, 1800, 10, 0, false},
    {33085, 0, 1, false, 1, 8, 1, 1, false},
    {32898, 2, 3, true, 1, 300, 0.1, 5, false},
    {32943, 1, 2, true, 0.5, 25.5, 0.1, 4, false},
    {32884, 1, 3, true, 0, 100, 0.1, 50, true},
    {32885, 1, 3, true, 0, 100, 0.1, 50, true},
    {32886, 1, 3, false, 0, 100, 0.1, 50, true},
    {33076, 1, 1, true, 0, 9.9, 0.1, 0.5, false},
    {32887, 1, 2, true, 0.5, 10, 0.1, 5, false},
    {32888, 1, 2, true, 0.5, 10, 0.1, 5, false},
    {32889, 0, 1, false, -8, 8, 1, 4, false},
    {32890, 0, 3, false, 10, 170, 1, 90, false},
    {32891, 1, 2, true, 0.5, 10, 0.1, 5, false},
    {33353, 1, kProgDefaultDigits, true, -99.9, 99.9, 1, 0, false},
};

// Where each control stands in its slot: inflation, drop height and right margin.
struct ProgPlatz {
    UINT id;
    int dx;
    int dy;
    // Zero in the whole table, since these are edit boxes without a list; the two combo boxes get
    // their drop height directly in PlaceControls.
    int drop;
    int right;
};
// The order is free here, unlike in kProgBoxen, because PlaceControls looks up each box by its id.
// A box without a row would be skipped by PlaceControls and keep the 20 by 20 rectangle it was
// created with.
constexpr ProgPlatz kProgPlaetze[] = {
    {32901, 0, 1, 0, 2},  {33068, 0, 1, 0, 2},  {33085, 0, 1, 0, 2},  {33091, 0, 1, 0, 2},
    {33093, 0, 1, 0, 2},  {33156, 0, 1, 0, 2},  {33056, 0, 1, 0, 2},  {33057, 0, 1, 0, 2},
    {33058, 0, 1, 0, 2},  {33059, 0, 1, 0, 2},  {33060, 0, 1, 0, 2},  {33061, 0, 1, 0, 2},
    {33062, 0, 1, 0, 2},  {33063, 0, 1, 0, 2},  {32898, 1, 0, 0, 0},  {32943, 1, 0, 0, 0},
    {32884, 1, 0, 0, 0},  {32885, 1, 0, 0, 0},  {32886, 1, 0, 0, 0},  {33076, 1, 0, 0, 0},
    {32887, 1, 0, 0, 0},  {32889, 1, 0, 0, 0},  {32890, 1, 0, 0, -2}, {32888, 1, 0, 0, -2},
    {32891, 1, 0, 0, -2}, {33353, 1, 0, 0, -2},
};

// For a drop-down combo box the window height includes the opened list, so this much is given both
// at creation and at each placing; the height of the slot alone would leave no room for the list.
constexpr int kProgComboHoehe = 300;
constexpr int kProgZeilenBreite = 15000;
// Machine function 17: the head type; 1 is the K head.
constexpr int kProgFunktionKopf = 17;
// Bit 15 of the initial state's presence word: the design has speed functions.
constexpr uint16_t kProgDrehzahlBit = 0x8000;

}  // namespace

CProgParaBar::CProgParaBar() = default;

// The flyout is held by a plain pointer and belongs to the bar, so it is deleted here; with no
// flyout open the pointer is null and delete does nothing. The numeric boxes need no line, as
// their unique_ptrs free them after this body has run.
CProgParaBar::~CProgParaBar() {
    m_NadelBrush.DeleteObject();
    delete m_pFlyout;
    m_pFlyout = nullptr;
}

// The object has no window yet; that and the controls come with CreateControls.
CParaBar* NewProgParaBar() {
    return new CProgParaBar;
}

// Returns FALSE as soon as one step fails and leaves what was made before in place. The steps
// depend on each other: the combo boxes ask for slot rectangles, so the slots must exist first,
// and the layout is chosen once all controls are there to be placed.
BOOL CProgParaBar::CreateControls(CFrameWnd* pParent) {
    // The null test stands first so that the short circuit keeps Create from running without a
    // parent. SetButtons with a null list just reserves the slots; ApplySlots gives them their
    // ids, styles and images later.
    if (pParent == nullptr || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 2000) ||
        !LoadButtonBitmap(kProgBitmapManuell) || !SetButtons(nullptr, kProgBarSlotAnzahl)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    // With this style a drop-down button shows its arrow as a part of its own: a click on the
    // arrow sends TBN_DROPDOWN, handled by OnDropDown, while a click on the button itself still
    // sends its command.
    SetExtendedStyle(GetExtendedStyle() | TBSTYLE_EX_DRAWDDARROWS);
    // Docking or floating is the main frame's: it places the bar where the
    // stored layout has it.
    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateComboBoxes() || !CreateEditFields()) {
        return FALSE;
    }
    // Last on purpose: SetLayout ends in PlaceControls, which moves the boxes from their
    // provisional rectangles to their slots.
    UpdateFromSelection();
    return TRUE;
}

// The rectangles used here are provisional, because the slots have no layout yet; PlaceControls
// sets the final ones. The stitch type list starts from slot 4 and the group list from slot 3.
BOOL CProgParaBar::CreateComboBoxes() {
    CRect rect;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
    GetItemRect(4, &rect);
    if (!m_Stichart.Create(style, CRect(rect.left, 2, rect.right, 2 + kProgComboHoehe), this, kStichartBox)) {
        return FALSE;
    }
    GetItemRect(3, &rect);
    if (!m_Gruppe.Create(style, CRect(rect.left, 2, rect.right, 2 + kProgComboHoehe), this, kGruppenBox)) {
        return FALSE;
    }
    m_Stichart.SetFont(GetSmallFont());
    m_Gruppe.SetFont(GetSmallFont());
    AddControl(&m_Stichart);
    AddControl(&m_Gruppe);
    // Fills both lists, so it has to follow the creation of both windows. 32798 serves as the
    // starting input kind.
    FillStichartCombos(32798);
    return TRUE;
}

// Creates one box per row of kProgBoxen and stores it at the same index in m_Boxen, which is what
// GetEditBox relies on. On a failure the box at hand is freed by its unique_ptr and the boxes made
// earlier stay in m_Boxen.
BOOL CProgParaBar::CreateEditFields() {
    // The bar's boxes keep their values within range themselves, without
    // reporting.
    ClearParaEditCheck();
    // A negative distance is stored as the signed number it is.
    const double parallel = int(GetProfileInt("Verzahnung", "FVParallelVersch", 0)) * 0.1;
    for (size_t i = 0; i < std::size(kProgBoxen); ++i) {
        const ProgBoxVorgabe& vorgabe = kProgBoxen[i];
        std::unique_ptr<CParaEditBox> box =
            vorgabe.percent ? std::make_unique<CParaPercentEditBox>() : std::make_unique<CParaEditBox>();
        if (!box->Create(CRect(0, 0, 20, 20), this, vorgabe.id, 2)) {
            return FALSE;
        }
        // The range is set before the first value, so that the value meets the limits of its own
        // box. Note the order of the arguments: digits come before decimals here, the reverse of
        // the table.
        box->SetParams(vorgabe.digits, vorgabe.decimals, vorgabe.minimum, vorgabe.maximum,
                       vorgabe.id == 33353 ? TRUE : FALSE, vorgabe.zeros ? TRUE : FALSE);
        box->m_dStep = vorgabe.step;
        box->SetFont(GetSmallFont());
        // The table's number for this box, 0, lies below its minimum of 10, so it starts with a
        // word instead of a value.
        if (vorgabe.id == 33156) {
            box->SetWindowText("Max.");
        } else if (vorgabe.id == 33353) {
            // The profile holds tenths: a stored -25 comes back from GetProfileInt as a large
            // unsigned number, turns into -25 again through the cast to int and is shown as -2.5.
            box->SetValue(parallel);
        } else {
            box->SetValue(vorgabe.initial);
        }
        // Registered before the move, while the local pointer still holds the box. Moving the
        // unique_ptr does not move the box itself, so the registered address stays valid.
        AddControl(box.get());
        m_Boxen[i] = std::move(box);
    }
    return TRUE;
}

// Gives null for an id that is not in kEditBoxIds and also for a listed box that has not been
// created yet, so callers have to test the result.
CParaEditBox* CProgParaBar::GetEditBox(UINT id) const {
    for (size_t i = 0; i < std::size(kEditBoxIds); ++i) {
        if (kEditBoxIds[i] == id) {
            return m_Boxen[i].get();
        }
    }
    return nullptr;
}

// Returning FALSE reports the command as not handled here, which lets the routing try its next
// target. The filter applies to CN_COMMAND alone; update requests and control notifications go
// straight to the base class.
BOOL CProgParaBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (nCode == CN_COMMAND) {
        CEdit_View* view = GetActiveEditView();
        // The division buttons go on to other targets without a design view,
        // the form buttons also in manual input.
        const bool teilung = (nID >= 32873 && nID <= 32877) || nID == 32920;
        const bool form = nID >= 32856 && nID <= 32859;
        if ((teilung || form) && view == nullptr) {
            return FALSE;
        }
        // The sequin stitch types travel on without a design view.
        if (nID >= 40059 && nID <= 40064 && view == nullptr) {
            return FALSE;
        }
        // The view cannot be null at this point, since a form command without a view has already
        // returned above. A view without a context falls through to the normal handling.
        if (form && view->GetEingabeKontext() != nullptr &&
            view->GetEingabeKontext()->GetEingabeArt() == kProgLayoutManuell) {
            return FALSE;
        }
    }
    return CParaBar::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The value is an input command that doubles as the layout kind. With input 32801 outside
// stitch-data editing the result is 32801; in stitch-data editing the same input gives the laser
// or the manual layout, depending on the current stitch.
UINT CProgParaBar::GetLayoutArt(CEdit_View* view) {
    CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr;
    if (context == nullptr) {
        return kProgLayoutManuell;
    }
    const UINT art = context->GetEingabeArt();
    if (!view->IsStichModus() && art != kProgLayoutManuell) {
        return art;
    }
    return context->IsLaserBetrieb() ? kProgLayoutLaser : kProgLayoutManuell;
}

void CProgParaBar::UpdateFromSelection() {
    CEdit_View* view = GetActiveEditView();
    if (view == nullptr || view->GetEditDoc() == nullptr) {
        // Without a view or document there is no machine to ask, so 0 is passed as its kind.
        SetLayout(kProgLayoutManuell, 0);
        return;
    }
    SetLayout(GetLayoutArt(view), view->GetEditDoc()->GetMaschinenArt());
}

bool CProgParaBar::HasVerzahnungsFeld(CEdit_View* view) const {
    CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr;
    if (context == nullptr || context->GetEingabeArt() != 32801) {
        return false;
    }
    // The cast gives null both for a missing object and for one of another class. The type code is
    // compared as well, so an object of a derived class with a different code does not count.
    const auto* fill = dynamic_cast<const COutlineObject*>(context->GetCurrentObject());
    return fill != nullptr && CDataObject::GetTyp(fill) == kObjektOutline &&
           fill->GetVerzahnungslinienAnzahl() > 0;
}

// Collects what ProgBarLayout needs besides the layout kind and the machine. Element layouts fill
// the border, division and interlock fields, the manual and laser layouts the machine fields; the
// other group keeps its defaults, as does everything when there is no context.
ProgBarLage CProgParaBar::LageFuer(CEdit_View* view, UINT layoutArt) const {
    ProgBarLage lage;
    CEingabeKontext* context = view != nullptr ? view->GetEingabeKontext() : nullptr;
    if (context == nullptr) {
        return lage;
    }
    if (layoutArt != kProgLayoutManuell && layoutArt != kProgLayoutLaser) {
        lage.randArt = context->GetRandArt();
        lage.teilung = context->GetTeilung();
        lage.sonderstichAutomatik = context->GetSonderstichAktiv();
        lage.verzahnung = HasVerzahnungsFeld(view);
    } else {
        lage.kKopf = context->GetMaschinenFunktion(kProgFunktionKopf) == 1;
        if (const CEdit_Doc* doc = view->GetEditDoc()) {
            // A presence word of 0x8001 gives 0x8000 after the mask and so true, while 0x0001
            // gives 0 and false.
            lage.drehzahl = (doc->GetAnfangszustand().m_Praesenz1 & kProgDrehzahlBit) != 0;
            lage.betriebsart = doc->GetBetriebsart();
        }
    }
    return lage;
}

// Writes the slots from "from" up to but not including "to": 12 and 17 touch slots 12 to 16. An
// upper limit beyond the bar is cut off at kProgBarSlotAnzahl.
void CProgParaBar::ApplySlots(const ProgBarSlots& belegung, int from, int to) {
    for (int i = from; i < to && i < kProgBarSlotAnzahl; ++i) {
        const ProgBarSlot& slot = belegung[size_t(i)];
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        GetButtonInfo(i, id, style, image);
        // An unchanged button keeps its state (checked, disabled) until the next update.
        const UINT kinds = TBBS_SEPARATOR | TBBS_HIDDEN | TBBS_DROPDOWN;
        // The mask removes state bits such as checked before comparing, so a checked plain button
        // still equals its slot and is left alone. A slot style with a bit outside these kinds
        // would never match and its button would be rewritten each time. Separators are rewritten
        // in every case.
        if ((slot.style & TBBS_SEPARATOR) == 0 && id == slot.id && (style & kinds) == slot.style &&
            image == slot.image) {
            continue;
        }
        SetButtonInfo(i, slot.id, slot.style, slot.image);
    }
}

void CProgParaBar::SetLayout(UINT layoutArt, int maschinenArt) {
    CEdit_View* view = GetActiveEditView();
    const ProgBarSlots belegung = ProgBarLayout(layoutArt, maschinenArt, LageFuer(view, layoutArt));
    const UINT bitmap = ProgBarBitmap(layoutArt);
    // The bitmap is loaded again only when the layout needs another one, and before the slots
    // whose image numbers refer to it.
    if (bitmap != GetButtonBitmapId()) {
        LoadButtonBitmap(bitmap);
    }
    ApplySlots(belegung, 0, kProgBarSlotAnzahl);
    m_nLayoutArt = layoutArt;
    m_nMaschinenArt = maschinenArt;
    // A width far beyond any screen, so that the dynamic layout of a floating bar keeps the
    // buttons in one row instead of wrapping them.
    m_nMRUWidth = kProgZeilenBreite;
    // The slot rectangles are those of the new layout once the frame laid the bar out.
    RecalcDockLayout();
    // Has to follow RecalcDockLayout: before it, GetItemRect would still give the rectangles of
    // the old layout and the controls would land on the wrong slots.
    PlaceControls();
}

// Replaces the border slots 12 to 16 without touching the rest of the bar. The local belegung
// starts out blank, so a wider range could overwrite neighbouring buttons with entries that were
// not filled in. Unlike SetLayout, it neither lays the bar out nor places controls.
void CProgParaBar::SetRandFelder(int randArt) {
    ProgBarSlots belegung{};
    ProgBarRandFelder(belegung, randArt);
    ApplySlots(belegung, 12, 17);
}

// The same for the division slots, 18 to 22.
void CProgParaBar::SetTeilungFelder(int teilung) {
    ProgBarSlots belegung{};
    ProgBarTeilungFelder(belegung, teilung);
    ApplySlots(belegung, 18, 23);
}

void CProgParaBar::RecalcDockLayout() {
    // Without a docking frame there is nothing to lay out, and the call does nothing.
    if (CFrameWnd* frame = GetDockingFrame()) {
        frame->RecalcLayout();
    }
}

// One rectangle per slot in slot order, so that two snapshots can be compared as a whole; a
// different number of slots counts as a change too.
std::vector<CRect> CProgParaBar::FeldRects() const {
    std::vector<CRect> rects(static_cast<size_t>(GetCount()));
    for (int i = 0; i < GetCount(); ++i) {
        GetItemRect(i, &rects[size_t(i)]);
    }
    return rects;
}

void CProgParaBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    // Both flags frame the base class pass, in which the update handlers run. The check result is
    // cleared before it, so that none is carried over from earlier, and after it, so that a
    // command arriving between two passes does not rely on this one.
    m_bImUpdate = true;
    m_bElementGeprueft = false;
    CParaBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    m_bImUpdate = false;
    m_bElementGeprueft = false;
    // Docking, floating or another button size moved the belegung since the
    // controls were placed.
    if (FeldRects() != m_PlatzierteFelder) {
        PlaceControls();
    }
}

// Does nothing before the window exists; the stored rectangles then stay as they are, and a later
// pass can still see the difference.
void CProgParaBar::PlaceControls() {
    if (m_hWnd == nullptr) {
        return;
    }
    for (const ProgPlatz& platz : kProgPlaetze) {
        // A box can be missing while the bar is still being created, and is then passed over.
        if (CParaEditBox* box = GetEditBox(platz.id)) {
            PlaceControl(platz.id, box, platz.dx, platz.dy, platz.drop, platz.right);
        }
    }
    PlaceControl(kGruppenBox, &m_Gruppe, 1, 0, kProgComboHoehe, 0);
    PlaceControl(kStichartBox, &m_Stichart, 1, 0, kProgComboHoehe, 5);
    // Taken after all controls are placed, as the reference for the comparison in OnUpdateCmdUI.
    m_PlatzierteFelder = FeldRects();
    Invalidate();
}
