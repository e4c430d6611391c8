// The alphabet editor's bar: creation, the slot table, the boxes placed
// into their slots, the unit labels, and choosing the letter by its
// character, its code or its neighbours.

#include "bars/alphabet/AlphEditParaBar.h"

#include <cstdio>
#include <iterator>

#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"
#include "controls/ParaEditCheck.h"
#include "document/alphabet/AlphEditDoc.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/controls/ControlStyles.h"
#include "views/ActiveView.h"
#include "views/alphabet/AlphEditView.h"

// Lays out the toolbar from constant tables and keeps its letter choice in step with the active
// alphabet view. CreateControls makes the strip, then the edit controls, and ends in
// UpdateFromSelection, which sizes the slots and moves the boxes onto them. m_nCode and m_bDBCS
// hold the letter and alphabet kind on show. Input from the character or code box passes through
// GeheZu to the view, while OnUpdateZeichen brings the view's letter and kind back to the bar. The
// slot table, the box table and m_Boxen refer to one another by position, so their orders must be
// changed together.
IMPLEMENT_DYNAMIC(CAlphEditParaBar, CParaBar)

BEGIN_MESSAGE_MAP(CAlphEditParaBar, CParaBar)
    ON_WM_PAINT()
    ON_CONTROL(EN_CHANGE, kAlphIdZeichen, &CAlphEditParaBar::OnZeichenGeaendert)
    ON_UPDATE_COMMAND_UI(kAlphIdZeichen, &CAlphEditParaBar::OnUpdateZeichen)
    ON_CONTROL(UM_CTRL_ENTER, kAlphIdCode, &CAlphEditParaBar::OnCodeEingabe)
    ON_CONTROL(UM_TAB_STEP, kAlphIdCode, &CAlphEditParaBar::OnCodeEingabe)
    ON_UPDATE_COMMAND_UI(kAlphIdCode, &CAlphEditParaBar::OnUpdateCode)
    ON_UPDATE_COMMAND_UI(kAlphIdHinzufuegen, &CAlphEditParaBar::OnUpdateHinzufuegen)
    ON_COMMAND(kAlphIdVorheriges, &CAlphEditParaBar::OnVorheriges)
    ON_UPDATE_COMMAND_UI(kAlphIdVorheriges, &CAlphEditParaBar::OnUpdateVorheriges)
    ON_COMMAND(kAlphIdNaechstes, &CAlphEditParaBar::OnNaechstes)
    ON_UPDATE_COMMAND_UI(kAlphIdNaechstes, &CAlphEditParaBar::OnUpdateNaechstes)
    ON_COMMAND(kAlphIdKonturen, &CAlphEditParaBar::OnKonturen)
    ON_UPDATE_COMMAND_UI(kAlphIdKonturen, &CAlphEditParaBar::OnUpdateKonturen)
    ON_COMMAND(kAlphIdStichlagen, &CAlphEditParaBar::OnStichlagen)
    ON_UPDATE_COMMAND_UI(kAlphIdStichlagen, &CAlphEditParaBar::OnUpdateStichlagen)
    ON_COMMAND(kAlphIdSonderlagen, &CAlphEditParaBar::OnSonderlagen)
    ON_UPDATE_COMMAND_UI(kAlphIdSonderlagen, &CAlphEditParaBar::OnUpdateSonderlagen)
    ON_COMMAND(kAlphIdSchnitte, &CAlphEditParaBar::OnSchnitte)
    ON_UPDATE_COMMAND_UI(kAlphIdSchnitte, &CAlphEditParaBar::OnUpdateSchnitte)
    ON_COMMAND(kAlphIdNeuLaden, &CAlphEditParaBar::OnNeuLaden)
    ON_UPDATE_COMMAND_UI(kAlphIdNeuLaden, &CAlphEditParaBar::OnUpdateGeaendert)
    ON_COMMAND(kAlphIdUebernehmen, &CAlphEditParaBar::OnUebernehmen)
    ON_UPDATE_COMMAND_UI(kAlphIdUebernehmen, &CAlphEditParaBar::OnUpdateGeaendert)
    ON_COMMAND(kAlphIdOriginal, &CAlphEditParaBar::OnOriginal)
    ON_UPDATE_COMMAND_UI(kAlphIdOriginal, &CAlphEditParaBar::OnUpdateOriginal)
    ON_COMMAND(kAlphIdTrueType, &CAlphEditParaBar::OnTrueType)
    ON_UPDATE_COMMAND_UI(kAlphIdTrueType, &CAlphEditParaBar::OnUpdateTrueType)
    ON_COMMAND(kAlphIdVorschau, &CAlphEditParaBar::OnVorschau)
    ON_UPDATE_COMMAND_UI(kAlphIdVorschau, &CAlphEditParaBar::OnUpdateVorschau)
    ON_COMMAND(kAlphIdVorschauMenue, &CAlphEditParaBar::OnVorschau)
    ON_UPDATE_COMMAND_UI(kAlphIdVorschauMenue, &CAlphEditParaBar::OnUpdateVorschau)
    ON_COMMAND(kAlphIdVorschauNeu, &CAlphEditParaBar::OnVorschauNeu)
    ON_UPDATE_COMMAND_UI(kAlphIdVorschauNeu, &CAlphEditParaBar::OnUpdateVorschauNeu)
    ON_COMMAND(kAlphIdSchnittEndgueltig, &CAlphEditParaBar::OnSchnittEndgueltig)
    ON_UPDATE_COMMAND_UI(kAlphIdSchnittEndgueltig, &CAlphEditParaBar::OnUpdateSchnittEndgueltig)
    ON_COMMAND(kAlphIdUeberlappung, &CAlphEditParaBar::OnUeberlappung)
    ON_UPDATE_COMMAND_UI(kAlphIdUeberlappung, &CAlphEditParaBar::OnUpdateUeberlappung)
    ON_COMMAND(kAlphIdSchnitteBerechnen, &CAlphEditParaBar::OnSchnitteBerechnen)
    ON_UPDATE_COMMAND_UI(kAlphIdSchnitteBerechnen, &CAlphEditParaBar::OnUpdateSchnitteBerechnen)
    ON_COMMAND(kAlphIdLagenBerechnen, &CAlphEditParaBar::OnLagenBerechnen)
    ON_UPDATE_COMMAND_UI(kAlphIdLagenBerechnen, &CAlphEditParaBar::OnUpdateLagenBerechnen)
    ON_COMMAND(kAlphIdGerade, &CAlphEditParaBar::OnGerade)
    ON_UPDATE_COMMAND_UI(kAlphIdGerade, &CAlphEditParaBar::OnUpdateForm)
    ON_COMMAND(kAlphIdKurve, &CAlphEditParaBar::OnKurve)
    ON_UPDATE_COMMAND_UI(kAlphIdKurve, &CAlphEditParaBar::OnUpdateForm)
    ON_COMMAND(kAlphIdEcke, &CAlphEditParaBar::OnEcke)
    ON_UPDATE_COMMAND_UI(kAlphIdEcke, &CAlphEditParaBar::OnUpdateEcke)
    ON_UPDATE_COMMAND_UI(kAlphIdVorbreiteSymbol, &CAlphEditParaBar::OnUpdateSymbol)
    ON_UPDATE_COMMAND_UI(kAlphIdNachbreiteSymbol, &CAlphEditParaBar::OnUpdateSymbol)
    ON_UPDATE_COMMAND_UI(kAlphIdGroesseSymbol, &CAlphEditParaBar::OnUpdateSymbol)
    ON_UPDATE_COMMAND_UI(kAlphIdWortabstandSymbol, &CAlphEditParaBar::OnUpdateSymbol)
    ON_CONTROL(UM_CTRL_ENTER, kAlphIdVorbreite, &CAlphEditParaBar::OnVorbreite)
    ON_UPDATE_COMMAND_UI(kAlphIdVorbreite, &CAlphEditParaBar::OnUpdateVorbreite)
    ON_CONTROL(UM_CTRL_ENTER, kAlphIdNachbreite, &CAlphEditParaBar::OnNachbreite)
    ON_UPDATE_COMMAND_UI(kAlphIdNachbreite, &CAlphEditParaBar::OnUpdateNachbreite)
    ON_CONTROL(UM_CTRL_ENTER, kAlphIdGroesse, &CAlphEditParaBar::OnGroesse)
    ON_UPDATE_COMMAND_UI(kAlphIdGroesse, &CAlphEditParaBar::OnUpdateGroesse)
    ON_CONTROL(UM_CTRL_ENTER, kAlphIdWortabstand, &CAlphEditParaBar::OnWortabstand)
    ON_UPDATE_COMMAND_UI(kAlphIdWortabstand, &CAlphEditParaBar::OnUpdateWortabstand)
END_MESSAGE_MAP()

namespace {

// One slot of the bar: a button with its image, a field or a gap with its width.
struct AlphSlot {
    // 0 marks a plain gap. Field slots carry the TBBS_SEPARATOR style too, but keep their command
    // id so that CommandToIndex can find them.
    UINT id;
    UINT style;
    // The style decides the meaning: an image index in the strip for TBBS_BUTTON, a width in
    // pixels for TBBS_SEPARATOR. CToolBar::SetButtonInfo reads its last argument the same way, so
    // ApplySlots can pass it straight on.
    int bildOderBreite;
};

// The gap after a value field: narrow when the bar is made, wide enough
// for its unit from the first layout on.
constexpr int kAlphEinheitSchmal = 15;
constexpr int kAlphEinheitBreit = 30;
constexpr int kAlphCodeBreite = 35;
constexpr int kAlphCodeBreiteDbcs = 55;
// The two limits serve both as the maximum of the code box and as the code at which the "next"
// button goes grey.
constexpr int kAlphGrenzeEinbyte = 255;
constexpr int kAlphGrenzeDbcs = 65535;

// The row number is the button index on the toolbar. The gap for a unit must directly follow its
// value field, because DrawUnitLabels draws at the field's index plus one. Rows and kSlotAnzahl
// must agree: a missing row would be zero-filled and become a button with id 0.
constexpr AlphSlot kAlphSlots[CAlphEditParaBar::kSlotAnzahl] = {
    {kAlphIdHinzufuegen, TBBS_BUTTON, 15},
    {0, TBBS_SEPARATOR, 7},
    {kAlphIdZeichen, TBBS_SEPARATOR, 26},
    {0, TBBS_SEPARATOR, 6},
    {kAlphIdCode, TBBS_SEPARATOR, kAlphCodeBreite},
    {0, TBBS_SEPARATOR, 8},
    {kAlphIdVorheriges, TBBS_BUTTON, 0},
    {kAlphIdNaechstes, TBBS_BUTTON, 1},
    {0, TBBS_SEPARATOR, 8},
    {kAlphIdNeuLaden, TBBS_BUTTON, 3},
    {kAlphIdOriginal, TBBS_BUTTON, 4},
    {kAlphIdTrueType, TBBS_BUTTON, 5},
    {0, TBBS_SEPARATOR, 8},
    {kAlphIdUebernehmen, TBBS_BUTTON, 2},
    {0, TBBS_SEPARATOR, 8},
    {kAlphIdVorbreiteSymbol, TBBS_BUTTON, 13},
    {kAlphIdVorbreite, TBBS_SEPARATOR, 50},
    {0, TBBS_SEPARATOR, kAlphEinheitSchmal},
    {kAlphIdNachbreiteSymbol, TBBS_BUTTON, 14},
    {kAlphIdNachbreite, TBBS_SEPARATOR, 50},
    {0, TBBS_SEPARATOR, kAlphEinheitSchmal},
    {kAlphIdGroesseSymbol, TBBS_BUTTON, 16},
    {kAlphIdGroesse, TBBS_SEPARATOR, 50},
    {0, TBBS_SEPARATOR, kAlphEinheitSchmal},
    {kAlphIdWortabstandSymbol, TBBS_BUTTON, 17},
    {kAlphIdWortabstand, TBBS_SEPARATOR, 50},
    {0, TBBS_SEPARATOR, kAlphEinheitSchmal},
};

// The numeric boxes: code, the two spaces, font size, word spacing.
struct AlphBoxVorgabe {
    UINT id;
    WORD digits;
    WORD decimals;
    double minimum;
    double maximum;
};
// Row i describes m_Boxen[i], and OnUpdateCmdUI uses index 4 for the word spacing, so new rows or
// another order affect both. The code row holds the single-byte range 33 to 255; OnUpdateZeichen
// widens it to 65535 for a double-byte alphabet.
constexpr AlphBoxVorgabe kAlphBoxen[] = {
    {kAlphIdCode, 5, 0, CAlphEditParaBar::kErsterCode, kAlphGrenzeEinbyte},
    {kAlphIdVorbreite, 3, 1, -100.0, 100.0},
    {kAlphIdNachbreite, 3, 1, -100.0, 100.0},
    {kAlphIdGroesse, 3, 1, 4.0, 100.0},
    {kAlphIdWortabstand, 3, 1, 1.0, 100.0},
};

// The unit drawn in the gap after a value field.
struct AlphEinheit {
    UINT box;
    const char* text;
};
constexpr AlphEinheit kAlphEinheiten[] = {
    {kAlphIdVorbreite, "%"},
    {kAlphIdNachbreite, "%"},
    {kAlphIdGroesse, "mm"},
    {kAlphIdWortabstand, "%"},
};

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CParaEditBox, and destroying the unique_ptr members needs the complete type.
CAlphEditParaBar::CAlphEditParaBar() = default;
CAlphEditParaBar::~CAlphEditParaBar() = default;

// The object is returned without a window; CreateControls makes that later.
CParaBar* NewAlphEditParaBar() {
    return new CAlphEditParaBar;
}

BOOL CAlphEditParaBar::CreateControls(CFrameWnd* pParent) {
    UINT ids[kSlotAnzahl];
    for (int i = 0; i < kSlotAnzahl; ++i) {
        // SetButtons takes id 0 as a separator and gives the other ids images in sequence. Fields
        // therefore start as anonymous separators, and ApplySlots then enters their real ids,
        // widths and image numbers.
        ids[i] = kAlphSlots[i].style == TBBS_SEPARATOR ? 0 : kAlphSlots[i].id;
    }
    if (pParent == nullptr || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 2000) ||
        !LoadButtonBitmap(kAlphBarBitmap) || !SetButtons(ids, kSlotAnzahl)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    // Docking or floating is the main frame's: it places the bar where the
    // stored layout has it.
    EnableDocking(CBRS_ALIGN_ANY);
    // m_bErstesLayout is still true here, so the unit gaps stay at 15 pixels; the call to
    // UpdateFromSelection below widens them to 30.
    ApplySlots();
    if (!CreateFelder()) {
        return FALSE;
    }
    // The edit controls were created as 20 by 20 squares in the corner; this call gives them their
    // real places, so it must come after CreateFelder.
    UpdateFromSelection();
    return TRUE;
}

BOOL CAlphEditParaBar::CreateFelder() {
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL;
    if (!m_Zeichen.Create(stil, CRect(0, 0, 20, 20), this, kAlphIdZeichen)) {
        return FALSE;
    }
    m_Zeichen.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    // One character matches the initial m_bDBCS of FALSE; OnUpdateZeichen raises the limit to 2
    // when a double-byte alphabet becomes active.
    m_Zeichen.LimitText(1);
    m_Zeichen.SetFont(GetSmallFont());
    AddControl(&m_Zeichen);
    // The bar's boxes keep their values within range themselves, without
    // reporting.
    ClearParaEditCheck();
    for (size_t i = 0; i < std::size(kAlphBoxen); ++i) {
        const AlphBoxVorgabe& vorgabe = kAlphBoxen[i];
        auto box = std::make_unique<CParaEditBox>();
        if (!box->Create(CRect(0, 0, 20, 20), this, vorgabe.id, 2)) {
            return FALSE;
        }
        box->SetParams(vorgabe.digits, vorgabe.decimals, vorgabe.minimum, vorgabe.maximum, TRUE, TRUE);
        box->SetFont(GetSmallFont());
        if (vorgabe.id == kAlphIdWortabstand) {
            box->SetValue(0);
        }
        // The bar's control list gets a plain pointer while m_Boxen keeps ownership. Moving the
        // unique_ptr leaves the box at the same address, so the registered pointer stays valid.
        AddControl(box.get());
        m_Boxen[i] = std::move(box);
    }
    return TRUE;
}

// Finds the box by its row in kAlphBoxen. The result is null for an id outside that table, such as
// the character box, and for a box not created yet.
CParaEditBox* CAlphEditParaBar::GetEditBox(UINT id) const {
    for (size_t i = 0; i < std::size(kAlphBoxen); ++i) {
        if (kAlphBoxen[i].id == id) {
            return m_Boxen[i].get();
        }
    }
    return nullptr;
}

// Brings each toolbar button in line with its table row and writes only those that differ, so
// repeated calls cause no needless changes to the toolbar.
void CAlphEditParaBar::ApplySlots() {
    for (int i = 0; i < kSlotAnzahl; ++i) {
        const AlphSlot& slot = kAlphSlots[i];
        int wert = slot.bildOderBreite;
        if (slot.id == kAlphIdCode) {
            wert = m_bDBCS ? kAlphCodeBreiteDbcs : kAlphCodeBreite;
        } else if (wert == kAlphEinheitSchmal && slot.id == 0 && !m_bErstesLayout) {
            // The test for id 0 matters because 15 is also the image number of the first button:
            // that slot has an id and keeps its 15, while an anonymous gap of 15 becomes 30.
            wert = kAlphEinheitBreit;
        }
        UINT id = 0;
        UINT style = 0;
        int image = 0;
        GetButtonInfo(i, id, style, image);
        // Only the separator bit of the style is compared. The other bits carry states such as
        // disabled or checked, which command updates change, and comparing them would reset the
        // buttons again and again.
        if (id != slot.id || (style & TBBS_SEPARATOR) != (slot.style & TBBS_SEPARATOR) || image != wert) {
            SetButtonInfo(i, slot.id, slot.style, wert);
        }
    }
}

// The order counts: slot widths first, then the frame's layout, then the boxes, which are
// positioned from the finished slots. Without a window there is nothing to lay out and the call
// returns.
void CAlphEditParaBar::UpdateFromSelection() {
    if (m_hWnd == nullptr) {
        return;
    }
    m_bErstesLayout = false;
    ApplySlots();
    if (CFrameWnd* frame = GetDockingFrame()) {
        frame->RecalcLayout();
    }
    PlaceControls();
}

void CAlphEditParaBar::PlaceControls() {
    PlaceControl(kAlphIdZeichen, &m_Zeichen, 0, 1, 0, 2);
    for (const AlphBoxVorgabe& vorgabe : kAlphBoxen) {
        PlaceControl(vorgabe.id, GetEditBox(vorgabe.id), 0, 1, 0, 2);
    }
    // The unit labels are painted rather than being controls, so they have to be redrawn when the
    // slots move.
    Invalidate();
}

void CAlphEditParaBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CParaBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    // Docking, floating or another button size moved the slots.
    CRect slot;
    CRect box;
    const int index = CommandToIndex(kAlphIdWortabstand);
    if (index >= 0 && m_Boxen[4] != nullptr && m_Boxen[4]->m_hWnd != nullptr) {
        GetItemRect(index, &slot);
        m_Boxen[4]->GetWindowRect(&box);
        ScreenToClient(&box);
        // The word spacing is the last field on the strip, so a shift in the slots before it shows
        // in its left edge. Comparing this one box avoids placing all of them on every update.
        if (box.left != slot.left) {
            PlaceControls();
        }
    }
}

void CAlphEditParaBar::OnPaint() {
    CToolBar::OnPaint();
    // The labels come after the toolbar's own painting, which would otherwise cover them.
    DrawUnitLabels();
}

void CAlphEditParaBar::DrawUnitLabels() {
    for (const AlphEinheit& einheit : kAlphEinheiten) {
        const int index = CommandToIndex(einheit.box);
        if (index >= 0 && index + 1 < GetCount()) {
            DrawGroupLabel(index + 1, einheit.text, FALSE, 0, FALSE);
        }
    }
}

bool CAlphEditParaBar::HatFokus(const CWnd* box) const {
    const CWnd* fokus = CWnd::GetFocus();
    // Window handles are compared, not CWnd pointers, since GetFocus may return a temporary object
    // for the same window.
    return box != nullptr && fokus != nullptr && fokus->m_hWnd == box->m_hWnd;
}

// ---- the letter chosen ------------------------------------------------------------------

CString CAlphEditParaBar::ZeichenText(WORD code, BOOL dbcs) {
    char text[3] = {0, 0, 0};
    // Code 33440 (0x82A0) in a double-byte alphabet gives the bytes 0x82 and 0xA0; code 65 gives
    // "A" in either kind. The third array element stays zero and ends the string, and code 0
    // yields an empty text.
    if (dbcs && code > kAlphGrenzeEinbyte) {
        text[0] = char(code >> 8);
        text[1] = char(code & 0xFF);
    } else {
        text[0] = char(code & 0xFF);
    }
    return CString(text);
}

WORD CAlphEditParaBar::CodeAusText(const CString& text, BOOL dbcs) {
    const int laenge = text.GetLength();
    // Going through unsigned char keeps bytes above 127 positive: where char is signed, 0xE4 would
    // otherwise widen to 65508 instead of 228.
    const auto byte = [&](int i) { return WORD(static_cast<unsigned char>(text[i])); };
    if (dbcs) {
        if (laenge == 1) {
            return byte(0);
        }
        if (laenge == 2) {
            // Reverses ZeichenText: 0x82 and 0xA0 become 0x82A0, which is 33440.
            return WORD((byte(0) << 8) | byte(1));
        }
        return 0;
    }
    return laenge == 1 ? byte(0) : 0;
}

void CAlphEditParaBar::ZeigeCode() {
    const CString text = ZeichenText(m_nCode, m_bDBCS);
    CString gezeigt;
    m_Zeichen.GetWindowText(gezeigt);
    // Writing the text raises EN_CHANGE and moves the caret, so an unchanged text is left alone.
    // This also ends the round when OnZeichenGeaendert itself led here and the box has the focus.
    if (gezeigt != text) {
        m_Zeichen.SetWindowText(text);
    }
    if (CParaEditBox* box = GetEditBox(kAlphIdCode)) {
        box->SetValue(m_nCode);
    }
}

// The caller must pass a view that is not null. A typed space, code 32, is raised to 33 and both
// boxes then show that letter. The bar takes the code before the view is asked; if the view stays
// on another letter, OnUpdateZeichen later shows the view's letter again.
void CAlphEditParaBar::GeheZu(CAlphEditView* view, UINT code) {
    if (code < kErsterCode) {
        code = kErsterCode;
    }
    m_nCode = WORD(code);
    ZeigeCode();
    view->GeheZuZeichen(m_nCode, TRUE);
}

void CAlphEditParaBar::OnZeichenGeaendert() {
    CAlphEditView* view = GetActiveAlphEditView();
    // Only what the user types: the bar's own writing into the box follows the view.
    if (view == nullptr || !HatFokus(&m_Zeichen)) {
        return;
    }
    CString text;
    m_Zeichen.GetWindowText(text);
    const WORD code = CodeAusText(text, m_bDBCS);
    // An emptied box gives 0, so clearing it to type another character does not leave the current
    // letter.
    if (code == 0) {
        return;
    }
    GeheZu(view, code);
}

void CAlphEditParaBar::OnUpdateZeichen(CCmdUI* pCmdUI) {
    CAlphEditView* view = GetActiveAlphEditView();
    if (view == nullptr || view->GetDocument() == nullptr) {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
    const BOOL dbcs = view->GetDocument()->IsDBCS();
    const bool gewechselt = dbcs != m_bDBCS;
    if (gewechselt) {
        // The kind must be stored before UpdateFromSelection and ZeigeCode run, as they read it
        // for the width of the code slot (35 or 55 pixels) and for the text of the character box.
        m_bDBCS = dbcs;
        m_Zeichen.LimitText(dbcs ? 2 : 1);
        if (CParaEditBox* box = GetEditBox(kAlphIdCode)) {
            box->SetParams(5, 0, kErsterCode, dbcs ? kAlphGrenzeDbcs : kAlphGrenzeEinbyte, TRUE, TRUE);
        }
        UpdateFromSelection();
    }
    // While the user is in the character box the view's letter does not overwrite it. A change of
    // alphabet kind does so regardless, because the old text may not fit the new kind.
    if (gewechselt || (view->GetZeichen() != m_nCode && !HatFokus(&m_Zeichen))) {
        m_nCode = view->GetZeichen();
        ZeigeCode();
    }
}

// Runs on the box's enter and tab notices, not on each keystroke, so typing 200 does not first
// jump to code 2 or 20.
void CAlphEditParaBar::OnCodeEingabe() {
    CAlphEditView* view = GetActiveAlphEditView();
    CParaEditBox* box = GetEditBox(kAlphIdCode);
    if (view == nullptr || box == nullptr) {
        return;
    }
    GeheZu(view, box->GetUInt());
}

void CAlphEditParaBar::OnUpdateCode(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetActiveAlphEditView() != nullptr);
}

void CAlphEditParaBar::OnVorheriges() {
    CAlphEditView* view = GetActiveAlphEditView();
    if (view == nullptr) {
        return;
    }
    // The view picks the neighbour and 0 means there is none. m_nCode is not touched here;
    // OnUpdateZeichen takes over the new letter at the next command update.
    const WORD code = view->GetVorherigesZeichen();
    if (code != 0) {
        view->GeheZuZeichen(code, TRUE);
    }
}

void CAlphEditParaBar::OnUpdateVorheriges(CCmdUI* pCmdUI) {
    // Greyed from the lowest code, 33, downwards; it looks only at the code, not at whether the
    // view has an earlier letter.
    pCmdUI->Enable(GetActiveAlphEditView() != nullptr && m_nCode > kErsterCode);
}

void CAlphEditParaBar::OnNaechstes() {
    CAlphEditView* view = GetActiveAlphEditView();
    if (view == nullptr) {
        return;
    }
    // Works like OnVorheriges in the other direction, again leaving the boxes to the next update.
    const WORD code = view->GetNaechstesZeichen();
    if (code != 0) {
        view->GeheZuZeichen(code, TRUE);
    }
}

void CAlphEditParaBar::OnUpdateNaechstes(CCmdUI* pCmdUI) {
    const int grenze = m_bDBCS ? kAlphGrenzeDbcs : kAlphGrenzeEinbyte;
    // The last code is 255 or 65535 depending on the kind, so at 255 the button is grey in a
    // single-byte alphabet and enabled in a double-byte one.
    pCmdUI->Enable(GetActiveAlphEditView() != nullptr && int(m_nCode) < grenze);
}
