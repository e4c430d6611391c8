/*
 * Runs a set of dialog pages inside one frame, either as tabs or as a wizard. GetTemplate computes
 * the frame from the largest page, OnInitDialog then reads positions back from that result, and
 * ChangePage makes each page's window the first time it is needed. Button clicks, tab
 * notifications and PSM messages all end in ChangePage, the pages' own hooks or EndDialog. OK,
 * Apply and Cancel reach just the pages that already have a window. m_active is -1 while no page
 * is current, and lookups then fall back to the start page.
 */
#include "platform/ui/dialogs/PropertySheet.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/WindowTable.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {

// The sheet's layout in dialog units around its largest page.
constexpr short kMargin = 7;
constexpr short kTabHeight = 14;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;
constexpr short kButtonGap = 4;
constexpr SIZE kSmallestPage{100, 50};

}  // namespace

// --- pages ------------------------------------------------------------------------------------------

CPropertyPage::CPropertyPage() = default;

// A caption id of 0 leaves m_strCaption empty, and PageCaption then falls back to the caption in
// the page's template.
CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate) {
    if (nIDCaption != 0) {
        m_strCaption = LoadResourceString(nIDCaption);
    }
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }
// Fetches the controls into the members; FALSE, when that fails, keeps the user on this page and
// also stops OK and Apply.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
void CPropertyPage::OnOK() { m_modified = false; }
void CPropertyPage::OnCancel() {}
// Both the sheet's OK and its Apply come through here, so an override of OnOK serves either button
// and may run several times in one session.
BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}
void CPropertyPage::OnReset() { OnCancel(); }
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

// The flag is set before the message goes out because the sheet answers by looking at m_modified
// of its pages. Without a sheet window just the flag changes.
void CPropertyPage::SetModified(BOOL bChanged) {
    m_modified = bChanged != FALSE;
    if (m_pSheet != nullptr && m_pSheet->m_hWnd != nullptr) {
        m_pSheet->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd));
    }
}

void CPropertyPage::CancelToClose() {
    if (m_pSheet != nullptr && m_pSheet->m_hWnd != nullptr) {
        m_pSheet->SendMessage(PSM_CANCELTOCLOSE);
    }
}

// --- the sheet ----------------------------------------------------------------------------------------

CPropertySheet::CPropertySheet() {
    m_modalKind = ui::ModalKind::PropertySheet;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet() {
    m_caption = LoadResourceString(nIDCaption);
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet() {
    m_caption = pszCaption != nullptr ? pszCaption : "";
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

// The sheet stores the bare pointer, so the page object must outlive its stay here. Null and pages
// already present are ignored, which keeps GetPageIndex unambiguous. A running tabbed sheet gets
// the tab at once, the page's window later.
void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (pPage == nullptr || GetPageIndex(pPage) >= 0) {
        return;
    }
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    if (m_hWnd != nullptr && m_tab) {
        const ui::DialogResource* page = pPage->GetTemplate();
        m_tab->InsertItem(int(m_pages.size()) - 1, page != nullptr ? page->caption.str().c_str() : "");
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    RemovePage(GetPageIndex(pPage));
}

// Destroys the page's window but not the page object, and drops the tab with it so that tab and
// page indices stay equal.
void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= int(m_pages.size())) {
        return;
    }
    CPropertyPage* page = m_pages[size_t(nPage)];
    if (page->m_hWnd != nullptr) {
        page->DestroyWindow();
    }
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
    if (m_tab && m_tab->m_hWnd != nullptr) {
        m_tab->DeleteItem(nPage);
    }
    // With the shown page gone, m_active becomes -1 first, since ChangePage would otherwise take
    // an equal index for "already there". Removing page 2 of 0..2 shows min(2, 1) = 1. If an
    // earlier page went, the shown one merely moves down: active 2 becomes 1 after removing 0.
    if (m_active == nPage) {
        m_active = -1;
        if (!m_pages.empty() && m_hWnd != nullptr) {
            ChangePage(std::min(nPage, int(m_pages.size()) - 1), false);
        }
    } else if (m_active > nPage) {
        --m_active;
    }
}

int CPropertySheet::GetPageCount() const { return int(m_pages.size()); }

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < int(m_pages.size()) ? m_pages[size_t(nPage)] : nullptr;
}

// Before the sheet runs, and again after DoModal returns, this is the start page and not the page
// last shown.
CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_active >= 0 ? m_active : int(m_psh.nStartPage));
}

int CPropertySheet::GetActiveIndex() const {
    return m_active >= 0 ? m_active : int(m_psh.nStartPage);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it != m_pages.end() ? int(it - m_pages.begin()) : -1;
}

// Without a window this just records where to start. In a running sheet the current page may
// refuse to be left, which gives FALSE.
BOOL CPropertySheet::SetActivePage(int nPage) {
    if (m_hWnd == nullptr) {
        if (nPage < 0 || nPage >= int(m_pages.size())) {
            return FALSE;
        }
        m_psh.nStartPage = UINT(nPage);
        return TRUE;
    }
    return ChangePage(nPage, true) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) {
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT) {
    m_caption = lpszText != nullptr ? lpszText : "";
    if (m_hWnd != nullptr) {
        SetWindowText(m_caption);
    }
}

void CPropertySheet::SetWizardMode() {
    m_psh.dwFlags |= PSH_WIZARD;
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    m_wizardButtons = dwFlags;
    if (m_hWnd != nullptr) {
        ApplyWizardButtons();
    }
}

// Replaces all wizard flags by PSWIZB_FINISH, so in a running wizard Back is disabled and Next
// gives way to Finish. The text is kept for GetTemplate if no window exists yet.
void CPropertySheet::SetFinishText(LPCTSTR lpszText) {
    m_finishText = lpszText != nullptr ? lpszText : "";
    m_wizardButtons = PSWIZB_FINISH;
    if (m_hWnd != nullptr) {
        SetDlgItemText(ID_WIZFINISH, m_finishText);
        ApplyWizardButtons();
    }
}

// nButton indexes kIds, so their order is part of the interface: 0 is Back, 5 is Cancel. The
// command is sent like a real click, so the page's hooks run before this returns and the sheet may
// already be ending. A missing or disabled button gives FALSE.
BOOL CPropertySheet::PressButton(int nButton) {
    static constexpr int kIds[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL};
    if (nButton < 0 || nButton >= int(std::size(kIds)) || m_hWnd == nullptr) {
        return FALSE;
    }
    const int id = kIds[nButton];
    CWnd* button = GetDlgItem(id);
    if (button == nullptr || !button->IsWindowEnabled()) {
        return FALSE;
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->m_hWnd));
    return TRUE;
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    return m_tab.get();
}

// Rebuilds m_sheetTemplate on each call, so an earlier result is overwritten. Sizes are dialog
// units. For a largest page of 200 x 100 with tabs, the width is 7 + 200 + 7 = 214, the buttons
// start at 7 + 14 + 100 + 7 = 128 and the height is 128 + 14 + 7 = 149. A wizard drops the side
// margins and the tab strip. The font comes from the first page.
const ui::DialogResource* CPropertySheet::GetTemplate() const {
    ui::DialogResource& t = m_sheetTemplate;
    t = ui::DialogResource{};
    SIZE page = kSmallestPage;
    for (CPropertyPage* p : m_pages) {
        if (const ui::DialogResource* r = p->GetTemplate()) {
            page.cx = std::max(page.cx, r->rect.right - r->rect.left);
            page.cy = std::max(page.cy, r->rect.bottom - r->rect.top);
            if (t.items.empty() && p == m_pages.front()) {
                t.faceName = r->faceName;
                t.pointSize = r->pointSize;
            }
        }
    }
    if (t.faceName.IsEmpty()) {
        t.faceName = "MS Sans Serif";
    }
    t.caption = m_caption;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
    const bool wizard = IsWizard();
    const int top = wizard ? 0 : kMargin + kTabHeight;
    const int left = wizard ? 0 : kMargin;
    const int buttonsTop = top + page.cy + kMargin;
    const int width = left * 2 + page.cx;
    t.rect = RECT{0, 0, width, buttonsTop + kButtonHeight + kMargin};
    if (!wizard) {
        t.items.push_back({AFX_IDC_TAB_CONTROL, WC_TABCONTROL, WS_CLIPSIBLINGS, "",
                           RECT{kMargin / 2, kMargin, width - kMargin / 2, top + page.cy + kMargin / 2}, 0, false});
    }
    struct ButtonRow {
        int id;
        const char* text;
        DWORD style;
        bool shown;
    };
    std::vector<ButtonRow> buttons;
    const CString zurueck = ui::LoadStandardText(ui::StandardText::Back);
    const CString weiter = ui::LoadStandardText(ui::StandardText::Next);
    const CString fertig = ui::LoadStandardText(ui::StandardText::Finish);
    const CString abbrechen = ui::LoadStandardText(ui::StandardText::Cancel);
    const CString uebernehmen = ui::LoadStandardText(ui::StandardText::Apply);
    if (wizard) {
        buttons = {{ID_WIZBACK, zurueck.str().c_str(), BS_PUSHBUTTON, true},
                   {ID_WIZNEXT, weiter.str().c_str(), BS_DEFPUSHBUTTON, true},
                   {ID_WIZFINISH, m_finishText.IsEmpty() ? fertig.str().c_str() : m_finishText.str().c_str(), BS_PUSHBUTTON,
                    false},
                   {IDCANCEL, abbrechen.str().c_str(), BS_PUSHBUTTON, true}};
    } else {
        buttons = {{IDOK, "OK", BS_DEFPUSHBUTTON, true}, {IDCANCEL, abbrechen.str().c_str(), BS_PUSHBUTTON, true}};
        if ((m_psh.dwFlags & PSH_NOAPPLYNOW) == 0) {
            buttons.push_back({ID_APPLY_NOW, uebernehmen.str().c_str(), BS_PUSHBUTTON | WS_DISABLED, true});
        }
    }
    const CString hilfe = ui::LoadStandardText(ui::StandardText::Help);
    if ((m_psh.dwFlags & PSH_HASHELP) != 0) {
        buttons.push_back({IDHELP, hilfe.str().c_str(), BS_PUSHBUTTON, true});
    }
    // Right-aligned in a row; Finish stands where Next is.
    int x = width - kMargin - kButtonWidth;
    // Walks from the rightmost button to the left. In a wizard 300 wide, Cancel lands at 243 and
    // Finish at 189; x is then 135, but Next adds 54 back and also takes 189, leaving 135 for
    // Back.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (it->id == ID_WIZNEXT) {
            x += kButtonWidth + kButtonGap;  // shares the place of Finish
        }
        t.items.push_back({it->id, "BUTTON", it->style | WS_TABSTOP, it->text,
                           RECT{x, buttonsTop, x + kButtonWidth, buttonsTop + kButtonHeight}, 0, !it->shown});
        x -= kButtonWidth + kButtonGap;
    }
    // The buttons were added right to left; reversing restores reading order for the Tab key. The
    // tab control, if there is one, stays first.
    std::reverse(t.items.begin() + (wizard ? 0 : 1), t.items.end());
    return &t;
}

BOOL CPropertySheet::OnInitDialog() {
    if (!IsWizard()) {
        m_tab = std::make_unique<CTabCtrl>();
        m_tab->SubclassDlgItem(AFX_IDC_TAB_CONTROL, this);
        for (size_t i = 0; i < m_pages.size(); ++i) {
            m_tab->InsertItem(int(i), PageCaption(*m_pages[i]));
        }
    }
    // The pages' place: below the tabs, inside the margins.
    const ui::DialogResource* self = &m_sheetTemplate;
    // All buttons share one top, so whichever item is last will do, as long as the buttons stay
    // behind the tab control in the list.
    const int buttonsTop = self->items.back().rect.top;
    // Inverts the sums of GetTemplate, so both must change together: with the 214 wide example
    // this gives 7..207 by 21..121, again 200 x 100. MapDialogRect then turns dialog units into
    // pixels.
    RECT area = IsWizard() ? RECT{0, 0, self->rect.right, buttonsTop - kMargin}
                           : RECT{kMargin, kMargin + kTabHeight, self->rect.right - kMargin, buttonsTop - kMargin};
    MapDialogRect(&area);
    m_pageArea = area;
    m_active = -1;
    // A start page out of range is pulled to the nearest valid one: 5 with three pages becomes 2.
    // The upper bound is held at 0 so that clamp stays valid for an empty sheet.
    const int start = std::clamp(int(m_psh.nStartPage), 0, std::max(0, int(m_pages.size()) - 1));
    if (!m_pages.empty()) {
        ChangePage(start, false);
    }
    if (IsWizard()) {
        ApplyWizardButtons();
    }
    return TRUE;
}

// An explicit title in m_psp wins over the caption given to the constructor, and that over the
// template's.
CString CPropertySheet::PageCaption(CPropertyPage& page) {
    if ((page.m_psp.dwFlags & PSP_USETITLE) != 0 && page.m_psp.pszTitle != nullptr) {
        return page.m_psp.pszTitle;
    }
    if (!page.m_strCaption.IsEmpty()) {
        return page.m_strCaption;
    }
    const ui::DialogResource* r = page.GetTemplate();
    return r != nullptr ? r->caption : CString();
}

// An existing window is reused, so a page keeps the contents of its controls when the user leaves
// and returns. Fails for a bad index or a page without a template.
bool CPropertySheet::MakePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (page == nullptr) {
        return false;
    }
    page->m_pSheet = this;
    if (page->m_hWnd != nullptr) {
        return true;
    }
    const ui::DialogResource* r = page->GetTemplate();
    if (r == nullptr) {
        return false;
    }
    const ui::DialogResource copy = *r;
    return page->CreateFromTemplate(copy, this, true, POINT{m_pageArea.left, m_pageArea.top}) != FALSE;
}

// The one place where the shown page changes. Pass validate as false when the old page has already
// been asked or must not be able to refuse. The old page is hidden only after the new one has
// accepted, so a failure leaves the old page on view.
bool CPropertySheet::ChangePage(int index, bool validate) {
    if (index < 0 || index >= int(m_pages.size())) {
        return false;
    }
    if (index == m_active) {
        return true;
    }
    CPropertyPage* old = GetPage(m_active);
    if (validate && old != nullptr && !old->OnKillActive()) {
        return false;
    }
    if (!MakePage(index)) {
        return false;
    }
    CPropertyPage* page = m_pages[size_t(index)];
    const int previous = m_active;
    // Set before OnSetActive so that a page asking the sheet for its active index there gets its
    // own; a refusal puts the old index back.
    m_active = index;
    if (!page->OnSetActive()) {
        m_active = previous;
        return false;
    }
    if (old != nullptr && old->m_hWnd != nullptr) {
        old->ShowWindow(SW_HIDE);
    }
    page->ShowWindow(SW_SHOW);
    // A wizard has no tabs: its title bar names the step the user is on.
    if (IsWizard()) {
        const CString caption = PageCaption(*page);
        SetWindowText(caption.IsEmpty() ? m_caption : caption);
    }
    if (m_tab && m_tab->m_hWnd != nullptr && m_tab->GetCurSel() != index) {
        m_tab->SetCurSel(index);
    }
    return true;
}

// Finish and Next occupy the same spot, so exactly one is shown. PSWIZB_DISABLEDFINISH alone shows
// Finish greyed. The default button follows, so Enter goes to the visible one.
void CPropertySheet::ApplyWizardButtons() {
    const DWORD flags = m_wizardButtons;
    const bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    if (CWnd* back = GetDlgItem(ID_WIZBACK)) {
        back->EnableWindow((flags & PSWIZB_BACK) != 0);
    }
    if (CWnd* next = GetDlgItem(ID_WIZNEXT)) {
        next->ShowWindow(finish ? SW_HIDE : SW_SHOW);
        next->EnableWindow((flags & PSWIZB_NEXT) != 0);
    }
    if (CWnd* done = GetDlgItem(ID_WIZFINISH)) {
        done->ShowWindow(finish ? SW_SHOW : SW_HIDE);
        done->EnableWindow((flags & PSWIZB_FINISH) != 0);
    }
    SetDefID(finish ? ID_WIZFINISH : ID_WIZNEXT);
}

int CPropertySheet::IndexOfTemplate(UINT id) const {
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i]->m_nIDTemplate == id) {
            return int(i);
        }
    }
    return -1;
}

// Pages are applied in order, and the first refusal leaves the sheet open with the earlier pages
// already applied. OnApply must therefore bear being called again.
void CPropertySheet::EndSheet(int result, bool applyPages) {
    if (applyPages) {
        for (CPropertyPage* page : m_pages) {
            if (page->m_hWnd != nullptr && !page->OnApply()) {
                return;  // the page keeps the sheet open
            }
        }
    }
    EndDialog(result);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const HWND from = reinterpret_cast<HWND>(lParam);
    // Commands from controls inside a page have another parent and are passed on, even if their id
    // equals one of the sheet's buttons.
    const bool ownButton = from == nullptr || ::GetParent(from) == m_hWnd;
    CPropertyPage* page = GetActivePage();
    if (!ownButton || HIWORD(DWORD(wParam)) != BN_CLICKED) {
        return CDialog::OnCommand(wParam, lParam);
    }
    switch (id) {
    case IDOK:
        if (page == nullptr || page->OnKillActive()) {
            EndSheet(IDOK, true);
        }
        return TRUE;
    case IDCANCEL:
        if (page == nullptr || page->OnQueryCancel()) {
            // Only the current page can veto Cancel; after that each page with a window is told to
            // reset.
            for (CPropertyPage* p : m_pages) {
                if (p->m_hWnd != nullptr) {
                    p->OnReset();
                }
            }
            EndDialog(IDCANCEL);
        }
        return TRUE;
    case ID_APPLY_NOW:
        if (page == nullptr || page->OnKillActive()) {
            bool applied = true;
            for (CPropertyPage* p : m_pages) {
                // After the first refusal no further page is applied, and the button stays enabled
                // for another try.
                applied = applied && (p->m_hWnd == nullptr || p->OnApply());
            }
            if (applied) {
                if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) {
                    apply->EnableWindow(FALSE);
                }
            }
        }
        return TRUE;
    case ID_WIZBACK:
    case ID_WIZNEXT: {
        if (page == nullptr) {
            return TRUE;
        }
        const bool next = id == ID_WIZNEXT;
        const LRESULT answer = next ? page->OnWizardNext() : page->OnWizardBack();
        if (answer == -1) {
            return TRUE;
        }
        // An answer of 0 means the neighbour, -1 (handled above) means stay, and other values name
        // a page by template id. From page 1, Next with 0 goes to 2. Targets outside the list,
        // such as an unknown id or Back on page 0, are turned down by ChangePage. Only Next
        // validates, so the user can go back with incomplete input.
        const int target = answer == 0 ? m_active + (next ? 1 : -1) : IndexOfTemplate(UINT(answer));
        ChangePage(target, next);
        return TRUE;
    }
    case ID_WIZFINISH:
        // OnWizardFinish is the single hook here: neither OnKillActive nor OnApply runs, so a page
        // that needs its fields read must do so in its override. The dialog's result is
        // ID_WIZFINISH, not IDOK.
        if (page == nullptr || page->OnWizardFinish()) {
            EndDialog(ID_WIZFINISH);
        }
        return TRUE;
    case IDHELP:
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && m_tab && header->hwndFrom == m_tab->m_hWnd) {
        if (header->code == TCN_SELCHANGING) {
            // Leaving a page with invalid data is refused.
            CPropertyPage* page = GetActivePage();
            const bool refuse = page != nullptr && !page->OnKillActive();
            if (pResult != nullptr) {
                *pResult = refuse ? TRUE : FALSE;
            }
            return TRUE;
        }
        if (header->code == TCN_SELCHANGE) {
            const int wanted = m_tab->GetCurSel();
            // The old page was already asked during TCN_SELCHANGING, so it is not validated a
            // second time. If the new page cannot be shown, the tab selection is put back to match
            // the page still on view.
            if (!ChangePage(wanted, false)) {
                m_tab->SetCurSel(m_active);
            }
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case PSM_SETWIZBUTTONS:
        SetWizardButtons(DWORD(lParam));
        return 0;
    case PSM_SETCURSEL:
        return SetActivePage(int(wParam));
    case PSM_PRESSBUTTON:
        return PressButton(int(wParam));
    case PSM_CHANGED:
    case PSM_UNCHANGED: {
        // One page reporting PSM_UNCHANGED does not disable Apply while another is still modified:
        // with pages A and B changed, resetting A leaves B's flag to keep it enabled.
        bool any = message == PSM_CHANGED;
        for (CPropertyPage* p : m_pages) {
            any = any || p->m_modified;
        }
        if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) {
            apply->EnableWindow(any);
        }
        return 0;
    }
    case PSM_CANCELTOCLOSE:
        SetDlgItemText(IDCANCEL, ui::LoadStandardText(ui::StandardText::Close));
        if (CWnd* ok = GetDlgItem(IDOK)) {
            ok->EnableWindow(FALSE);
        }
        return 0;
    case PSM_GETCURRENTPAGEHWND:
        return reinterpret_cast<LRESULT>(SafeHwnd(GetPage(m_active)));
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

// Clearing m_active before and after lets the same sheet object run again, and the tab wrapper
// goes because its window ended with the dialog.
INT_PTR CPropertySheet::DoModal() {
    m_active = -1;
    const INT_PTR result = CDialog::DoModal();
    m_tab.reset();
    m_active = -1;
    return result;
}

// The template style lacks WS_VISIBLE, so a modeless sheet has to be shown explicitly. The style
// arguments are ignored.
BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD, DWORD) {
    if (!CDialog::Create(0, pParentWnd)) {
        return FALSE;
    }
    ShowWindow(SW_SHOW);
    return TRUE;
}
