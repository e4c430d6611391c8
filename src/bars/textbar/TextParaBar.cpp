// The text bar: creation, its slots and controls, the switch between needle
// and repeat pattern, the needle box's colour and the satin tool tip.

#include "bars/textbar/TextParaBar.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "bars/FlyoutToolBar.h"
#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"
#include "controls/ParaEditCheck.h"
#include "dialogs/textvorlage/TextVorlagenKatalog.h"
#include "document/EditDoc.h"
#include "model/EingabeView.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/text/TextController.h"
#include "platform/gdi/DC.h"
#include "platform/ui/bars/ToolTips.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "shell/helpers/ScreenHelpers.h"
#include "views/ActiveView.h"
#include "views/basis/VuqView.h"

IMPLEMENT_DYNAMIC(CTextParaBar, CParaBar)

BEGIN_MESSAGE_MAP(CTextParaBar, CParaBar)
    ON_WM_CTLCOLOR()
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 32849, &CTextParaBar::OnToolTipText)
    ON_NOTIFY_EX(TTN_NEEDTEXTW, 32849, &CTextParaBar::OnToolTipText)
    ON_NOTIFY_REFLECT(TBN_DROPDOWN, &CTextParaBar::OnDropDown)
    // Font and template.
    ON_CONTROL(CBN_SELENDOK, 32909, &CTextParaBar::OnSchrift)
    ON_UPDATE_COMMAND_UI(32909, &CTextParaBar::OnUpdateSchrift)
    ON_CONTROL(CBN_SELENDOK, 33116, &CTextParaBar::OnVorlage)
    ON_UPDATE_COMMAND_UI(33116, &CTextParaBar::OnUpdateVorlage)
    // Alignment.
    ON_COMMAND_RANGE(32895, 32895, &CTextParaBar::OnAusrichtung)
    ON_COMMAND_RANGE(32908, 32908, &CTextParaBar::OnAusrichtung)
    ON_COMMAND_RANGE(32899, 32899, &CTextParaBar::OnAusrichtung)
    ON_COMMAND_RANGE(33269, 33269, &CTextParaBar::OnAusrichtung)
    ON_UPDATE_COMMAND_UI(32895, &CTextParaBar::OnUpdateAusrichtung)
    ON_UPDATE_COMMAND_UI(32908, &CTextParaBar::OnUpdateAusrichtung)
    ON_UPDATE_COMMAND_UI(32899, &CTextParaBar::OnUpdateAusrichtung)
    ON_UPDATE_COMMAND_UI(33269, &CTextParaBar::OnUpdateAusrichtung)
    // Underlay.
    ON_COMMAND(33117, &CTextParaBar::OnUnterlegerFlyout)
    ON_UPDATE_COMMAND_UI(33117, &CTextParaBar::OnUpdateUnterlegerKnopf)
    ON_COMMAND_RANGE(33154, 33154, &CTextParaBar::OnUnterleger)
    ON_COMMAND_RANGE(33122, 33122, &CTextParaBar::OnUnterleger)
    ON_COMMAND_RANGE(32911, 32912, &CTextParaBar::OnUnterleger)
    ON_COMMAND_RANGE(33152, 33153, &CTextParaBar::OnUnterleger)
    ON_UPDATE_COMMAND_UI(33154, &CTextParaBar::OnUpdateUnterleger)
    ON_UPDATE_COMMAND_UI(33122, &CTextParaBar::OnUpdateUnterleger)
    ON_UPDATE_COMMAND_UI_RANGE(32911, 32912, &CTextParaBar::OnUpdateUnterleger)
    ON_UPDATE_COMMAND_UI_RANGE(33152, 33153, &CTextParaBar::OnUpdateUnterleger)
    // Satin.
    ON_COMMAND(32849, &CTextParaBar::OnPlattstich)
    ON_UPDATE_COMMAND_UI(32849, &CTextParaBar::OnUpdatePlattstich)
    // The boxes apply their value when they lose the focus.
    ON_CONTROL(UM_CTRL_FOCUS_LOST, 32913, &CTextParaBar::OnGroesse)
    ON_UPDATE_COMMAND_UI(32913, &CTextParaBar::OnUpdateGroesse)
    ON_CONTROL(UM_CTRL_FOCUS_LOST, 32915, &CTextParaBar::OnKursiv)
    ON_UPDATE_COMMAND_UI(32915, &CTextParaBar::OnUpdateKursiv)
    ON_CONTROL(UM_CTRL_FOCUS_LOST, 32914, &CTextParaBar::OnVerdickung)
    ON_UPDATE_COMMAND_UI(32914, &CTextParaBar::OnUpdateVerdickung)
    ON_CONTROL(UM_CTRL_FOCUS_LOST, 32901, &CTextParaBar::OnNadel)
    ON_UPDATE_COMMAND_UI(32901, &CTextParaBar::OnUpdateNadel)
    ON_COMMAND(32916, &CTextParaBar::OnNaechsteNadel)
    ON_CONTROL(UM_CTRL_FOCUS_LOST, 33056, &CTextParaBar::OnRapport)
    ON_UPDATE_COMMAND_UI(33056, &CTextParaBar::OnUpdateRapport)
    ON_COMMAND(33043, &CTextParaBar::OnRapportVerzeichnis)
    ON_COMMAND(32917, &CTextParaBar::OnStandardVerdickung)
    ON_UPDATE_COMMAND_UI(32917, &CTextParaBar::OnUpdateStandardVerdickung)
    ON_COMMAND(32918, &CTextParaBar::OnStandardLage)
    ON_UPDATE_COMMAND_UI(32918, &CTextParaBar::OnUpdateStandardLage)
    ON_COMMAND(32910, &CTextParaBar::OnParameter)
    ON_UPDATE_COMMAND_UI(32910, &CTextParaBar::OnUpdateParameter)
    ON_COMMAND_RANGE(32902, 32903, &CTextParaBar::OnStopTrim)
    ON_UPDATE_COMMAND_UI_RANGE(32902, 32903, &CTextParaBar::OnUpdateStopTrim)
    // Division.
    ON_COMMAND(32981, &CTextParaBar::OnTeilungFlyout)
    ON_UPDATE_COMMAND_UI(32981, &CTextParaBar::OnUpdateTeilungKnopf)
    ON_COMMAND_RANGE(32873, 32877, &CTextParaBar::OnTeilung)
    ON_COMMAND_RANGE(32920, 32920, &CTextParaBar::OnTeilung)
    ON_UPDATE_COMMAND_UI_RANGE(32873, 32877, &CTextParaBar::OnUpdateTeilung)
    ON_UPDATE_COMMAND_UI(32920, &CTextParaBar::OnUpdateTeilung)
    // Maximum text length.
    ON_COMMAND(33159, &CTextParaBar::OnMaxLaengeSchalter)
    ON_UPDATE_COMMAND_UI(33159, &CTextParaBar::OnUpdateMaxLaengeSchalter)
    ON_CONTROL(UM_CTRL_FOCUS_LOST, 33160, &CTextParaBar::OnMaxLaenge)
    ON_UPDATE_COMMAND_UI(33160, &CTextParaBar::OnUpdateMaxLaenge)
    // The text parameter dialog's notices, which the frame hands on.
    // (the fields and pages by their id in OnCmdMsg).
    ON_CONTROL(kTpKnopf, IDC_TP_ERWEITERT, &CTextParaBar::OnFuellungErweitert)
    ON_CONTROL(kTpErweitert, IDC_TP_ERWEITERT, &CTextParaBar::OnRandErweitert)
END_MESSAGE_MAP()

namespace {

struct TextBarSlot {
    UINT id;
    UINT style;
    int image;  // or a separator's width
};

constexpr UINT kTextSep = TBBS_SEPARATOR;
constexpr UINT kTextKnopf = TBBS_BUTTON;
constexpr UINT kTextAufklapp = TBBS_BUTTON | TBBS_DROPDOWN;
constexpr int kTextVorlagenSlot = 2;
constexpr int kTextSchriftSlot = 3;

// The slots as they are made; slots 2 and 3 take their widths from the settings.
constexpr TextBarSlot kTextSlots[CTextParaBar::kSlotAnzahl] = {
    {32916, kTextKnopf, 0},    {32901, kTextSep, 42},     {33116, kTextSep, 150},   {32909, kTextSep, 205},
    {0, kTextSep, 2},          {32913, kTextSep, 44},     {0, kTextSep, 9},         {32895, kTextKnopf, 1},
    {32908, kTextKnopf, 2},    {32899, kTextKnopf, 3},    {33269, kTextKnopf, 34},  {0, kTextSep, 8},
    {32918, kTextKnopf, 4},    {32915, kTextSep, 36},     {0, kTextSep, 6},         {32917, kTextKnopf, 5},
    {32914, kTextSep, 40},     {0, kTextSep, 6},          {33159, kTextKnopf, 21},  {33160, kTextSep, 50},
    {0, kTextSep, 3},          {32981, kTextAufklapp, 11}, {0, kTextSep, 8},        {33117, kTextAufklapp, 27},
    {0, kTextSep, 0},          {0, kTextSep, 8},          {32910, kTextKnopf, 9},   {0, kTextSep, 8},
    {32903, kTextKnopf, 18},   {32902, kTextKnopf, 17},   {0, kTextSep, 8},         {32849, kTextKnopf, 22},
};

// The slots whose width every layout writes again.
constexpr int kTextFesteBreiten[] = {4, 5, 6, 11, 13, 14, 16, 17};

// A numeric box as it is made.
struct TextBoxVorgabe {
    UINT id;
    WORD decimals;
    WORD digits;
    double minimum;
    double maximum;
    bool zeros;
    double initial;
};
constexpr TextBoxVorgabe kTextBoxen[CTextParaBar::kBoxAnzahl] = {
    {32901, 0, 2, 1, 99, false, 1},          {33056, 0, 5, 0, 65000, false, 0},
    {32913, 1, 3, 1.0, 999.0, true, 30.0},   {32915, 0, 3, -80, 80, false, 0},
    {32914, 0, 3, 20, 200, false, 100},      {33160, 1, 3, 1.0, 999.0, true, 999.0},
};

// Where a control stands in its slot: inflation, extra bottom, less right.
struct TextPlatz {
    UINT id;
    int dx;
    int extra;
    int right;
};
constexpr TextPlatz kTextPlaetze[] = {
    {32901, -3, 1, 4}, {33056, -3, 1, 2}, {32913, 1, 1, 0},
    {32915, -2, 1, 0}, {32914, -2, 1, 0}, {33160, -2, 1, 0},
};

constexpr int kTextDropTiefe = 350;
constexpr int kTextVorlagenListe = 250;
constexpr int kTextZeilenBreite = 15000;
// Where the bar waits for its place, off every screen.
constexpr int kTextGeparkt = 15000;

}  // namespace

CTextParaBar::CTextParaBar() = default;

CTextParaBar::~CTextParaBar() {
    m_NadelBrush.DeleteObject();
    if (m_Dialog.m_hWnd != nullptr) {
        m_Dialog.DestroyWindow();
    }
    delete m_pFlyout;
    m_pFlyout = nullptr;
}

CParaBar* NewTextParaBar() {
    return new CTextParaBar;
}

BOOL CTextParaBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    // The dialog's fields and pages, which the frame hands on by their id.
    const bool feld = nID >= kDialogErsteId && nID <= kDialogLetzteId;
    const bool seite = nID >= IDD_TEXT_SEITE_FUELLUNG && nID <= IDD_TEXT_SEITE_RANDLINIE;
    if (pHandlerInfo == nullptr && m_hWnd != nullptr && IsWindowVisible() &&
        ((feld && (nCode == kTpFeld || nCode == kTpKnopf)) || (seite && nCode == kTpSeite))) {
        if (nCode == kTpFeld) {
            OnDialogFeld(nID);
        } else if (nCode == kTpKnopf) {
            OnDialogKnopf(nID);
        } else {
            OnDialogSeite(nID);
        }
        return TRUE;
    }
    return CParaBar::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

TextBarZiel CTextParaBar::Ziel() {
    TextBarZiel ziel;
    ziel.view = dynamic_cast<CVuqView*>(GetActiveVuqView());
    if (ziel.view != nullptr) {
        ziel.controller = ziel.view->GetTextController();
        ziel.textModus = ziel.controller != nullptr && ziel.view->GetAnsichtZustand().toolCmd == 32838;
    }
    return ziel;
}

BOOL CTextParaBar::CreateControls(CFrameWnd* pParent) {
    if (pParent == nullptr || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 2000) ||
        !LoadButtonBitmap(kBitmap) || !SetButtons(nullptr, kSlotAnzahl)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    SetExtendedStyle(GetExtendedStyle() | TBSTYLE_EX_DRAWDDARROWS);
    // Parked out of sight until the main frame docks or floats it where the
    // stored layout has it: a bar without a place would push the dock rows.
    EnableDocking(CBRS_ALIGN_ANY);
    pParent->FloatControlBar(this, CPoint(kTextGeparkt, kTextGeparkt), CBRS_ALIGN_TOP);
    for (int i = 0; i < kSlotAnzahl; ++i) {
        SetButtonInfo(i, kTextSlots[i].id, kTextSlots[i].style, kTextSlots[i].image);
    }
    SetzeSlots();
    if (!CreateCombos() || !CreateEditBoxes()) {
        return FALSE;
    }
    // The dialog belongs to the frame, which hands its notices to this bar.
    if (!m_Dialog.Create(pParent)) {
        return FALSE;
    }
    UpdateFromSelection();
    // The new controls and the dialog must not keep the keyboard from the
    // design window.
    pParent->ShowWindow(SW_SHOW);
    pParent->SetForegroundWindow();
    pParent->SetFocus();
    return TRUE;
}

// Slot 2 and 3 by the settings, slot 1 by the needle or repeat field.
void CTextParaBar::SetzeSlots() {
    if (GetItemID(1) != 33056) {
        SetButtonInfo(1, 32901, TBBS_SEPARATOR, 42);
    }
    if (IsFormatvorlageVerwenden()) {
        SetButtonInfo(kTextVorlagenSlot, kVorlagenBox, TBBS_SEPARATOR, GetFormatvorlageBreite());
    } else {
        SetButtonInfo(kTextVorlagenSlot, 0, TBBS_SEPARATOR, 0);
    }
    SetButtonInfo(kTextSchriftSlot, CSchriftComboBox::kId, TBBS_SEPARATOR, GetSchriftartBreite());
    for (int slot : kTextFesteBreiten) {
        SetSlotWidth(GetItemID(slot), kTextSlots[slot].image);
        if (GetItemID(slot) == 0) {
            SetButtonInfo(slot, 0, TBBS_SEPARATOR, kTextSlots[slot].image);
        }
    }
}

BOOL CTextParaBar::CreateCombos() {
    CRect slot;
    GetItemRect(kTextSchriftSlot, &slot);
    if (!m_Schrift.CreateInSlot(CRect(slot.left, 2, slot.right, 2 + slot.Height()), this, GetSmallFont())) {
        return FALSE;
    }
    AddControl(&m_Schrift);
    if (GetItemID(kTextVorlagenSlot) == kVorlagenBox) {
        GetItemRect(kTextVorlagenSlot, &slot);
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
        if (!m_Vorlage.Create(style, CRect(slot.left, 2, slot.right, 2 + slot.Height() + kTextDropTiefe), this,
                              kVorlagenBox)) {
            return FALSE;
        }
        m_Vorlage.SetDroppedWidth(kTextVorlagenListe);
        m_Vorlage.SetFont(GetSmallFont());
        m_Vorlage.ResetContent();
        AddControl(&m_Vorlage);
    }
    return TRUE;
}

BOOL CTextParaBar::CreateEditBoxes() {
    // Out-of-range input is clamped by the boxes themselves, without a report.
    ClearParaEditCheck();
    for (size_t i = 0; i < std::size(kTextBoxen); ++i) {
        const TextBoxVorgabe& vorgabe = kTextBoxen[i];
        auto box = std::make_unique<CParaEditBox>();
        if (!box->Create(CRect(0, 0, 20, 20), this, vorgabe.id, 2)) {
            return FALSE;
        }
        box->SetParams(vorgabe.digits, vorgabe.decimals, vorgabe.minimum, vorgabe.maximum,
                       FALSE, vorgabe.zeros ? TRUE : FALSE);
        if (vorgabe.id == 32913) {
            box->m_dStep = 0.1;
        }
        box->SetFont(GetSmallFont());
        box->SetValue(vorgabe.initial);
        AddControl(box.get());
        m_Boxen[i] = std::move(box);
    }
    m_nVerdickungsArt = 1;
    return TRUE;
}

CParaEditBox* CTextParaBar::GetEditBox(UINT id) const {
    for (size_t i = 0; i < std::size(kBoxIds); ++i) {
        if (kBoxIds[i] == id) {
            return m_Boxen[i].get();
        }
    }
    return nullptr;
}

void CTextParaBar::UpdateFromSelection() {
    if (m_hWnd == nullptr) {
        return;
    }
    SetzeSlots();
    m_nMRUWidth = kTextZeilenBreite;
    RecalcDockLayout();
    PlaceControls();
    ++m_nLayouts;
}

void CTextParaBar::PlaceControls() {
    for (const TextPlatz& platz : kTextPlaetze) {
        if (CParaEditBox* box = GetEditBox(platz.id)) {
            PlaceControl(platz.id, box, platz.dx, 0, platz.extra, platz.right);
        }
    }
    PlaceControl(kVorlagenBox, &m_Vorlage, 0, 0, 1 + kTextDropTiefe, 0);
    PlaceControl(CSchriftComboBox::kId, &m_Schrift, -2, 0, 1 + kTextDropTiefe, 0);
    Invalidate();
}

void CTextParaBar::RecalcDockLayout() {
    if (CFrameWnd* frame = GetDockingFrame()) {
        frame->RecalcLayout();
    }
}

void CTextParaBar::SetRapportModus(bool rapport) {
    // The frame tells the bar at every switch to the text tool: laid out
    // again only when the slots change.
    if (m_hWnd == nullptr || (GetItemID(0) == 33043) == rapport) {
        return;
    }
    if (rapport) {
        SetButtonInfo(0, 33043, TBBS_BUTTON, 19);
        SetButtonInfo(1, 33056, TBBS_SEPARATOR, 59);
    } else {
        SetButtonInfo(0, 32916, TBBS_BUTTON, 0);
        SetButtonInfo(1, 32901, TBBS_SEPARATOR, 42);
    }
    UpdateFromSelection();
}

bool CTextParaBar::HatFokus(UINT id) const {
    const CWnd* focus = CWnd::GetFocus();
    return focus != nullptr && focus->m_hWnd != nullptr && focus->GetDlgCtrlID() == int(id) &&
           focus->GetParent() == this;
}

bool CTextParaBar::BoxWert(UINT id, double& value) const {
    CParaEditBox* box = GetEditBox(id);
    if (box == nullptr || box->m_hWnd == nullptr) {
        return false;
    }
    CString text;
    box->GetWindowText(text);
    text.Trim();
    if (text.IsEmpty()) {
        return false;
    }
    value = ParaEditAtof(text);
    return true;
}

void CTextParaBar::ZeigeText(UINT id, const CString& text) {
    CParaEditBox* box = GetEditBox(id);
    if (box == nullptr || box->m_hWnd == nullptr || HatFokus(id)) {
        return;
    }
    CString current;
    box->GetWindowText(current);
    if (current != text) {
        box->SetWindowText(text);
    }
}

// ---- needle box colour and satin tool tip

HBRUSH CTextParaBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const TextBarZiel ziel = Ziel();
    if (pDC != nullptr && pWnd != nullptr && ziel.view != nullptr && pWnd->GetDlgCtrlID() == 32901 &&
        (nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_MSGBOX)) {
        CEdit_Doc* doc = ziel.view->GetEditDoc();
        CString text;
        pWnd->GetWindowText(text);
        const int nadel = std::atoi(text);
        if (doc != nullptr && nadel >= 1 && nadel <= 99) {
            const COLORREF farbe = doc->GetFarbe(nadel);
            m_NadelBrush.DeleteObject();
            if (m_NadelBrush.CreateSolidBrush(farbe)) {
                pDC->SetBkColor(farbe);
                pDC->SetTextColor(GetContrastColor(farbe));
                return static_cast<HBRUSH>(m_NadelBrush);
            }
        }
    }
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

bool CTextParaBar::SatinTip(char* buffer, int size) const {
    const TextBarZiel ziel = Ziel();
    BYTE satin = 0;
    if (buffer == nullptr || size <= 0 || !ziel.textModus || !ziel.controller->GetPlattstich(satin)) {
        return false;
    }
    const CString name = LoadCommandName(satin != 0 ? 32849 : 32959);
    // At most size - 1 characters and the closing zero.
    const int laenge = name.GetLength() < size - 1 ? name.GetLength() : size - 1;
    std::memcpy(buffer, static_cast<const char*>(name), size_t(laenge));
    buffer[laenge] = '\0';
    return true;
}

BOOL CTextParaBar::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
    char text[kTipLaenge];
    if (header == nullptr || !SatinTip(text, kTipLaenge)) {
        return FALSE;
    }
    if (header->code == TTN_NEEDTEXTA) {
        auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
        std::memcpy(tip->szText, text, sizeof tip->szText);
    } else {
        auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(header);
        size_t i = 0;
        for (; text[i] != '\0' && i + 1 < std::size(tip->szText); ++i) {
            tip->szText[i] = WCHAR(static_cast<unsigned char>(text[i]));
        }
        tip->szText[i] = 0;
    }
    if (result != nullptr) {
        *result = 0;
    }
    return TRUE;
}
