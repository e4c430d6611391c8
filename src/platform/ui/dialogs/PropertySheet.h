#pragma once
// Property sheets: pages from child dialog templates under tabs captioned
// by the pages, OK, Cancel and (unless PSH_NOAPPLYNOW) Apply; a page is
// made when it is first shown, and OK calls OnOK on every page made.
// Wizard mode: Back, Next and Finish instead of tabs, the buttons set by
// SetWizardButtons, ending with ID_WIZFINISH.

#include "platform/ui/controls/TabCtrl.h"
#include "platform/ui/dialogs/Dialog.h"

#include <memory>
#include <vector>

constexpr DWORD PSH_DEFAULT = 0x0000;
constexpr DWORD PSH_HASHELP = 0x0200;
constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
constexpr DWORD PSH_PROPTITLE = 0x0001;
constexpr DWORD PSH_USEHICON = 0x0002;
constexpr DWORD PSH_WIZARD = 0x0020;
constexpr DWORD PSH_WIZARDCONTEXTHELP = 0x1000;
constexpr DWORD PSH_MODELESS = 0x0400;

constexpr DWORD PSWIZB_BACK = 0x0001;
constexpr DWORD PSWIZB_NEXT = 0x0002;
constexpr DWORD PSWIZB_FINISH = 0x0004;
constexpr DWORD PSWIZB_DISABLEDFINISH = 0x0008;

constexpr UINT PSM_SETCURSEL = WM_USER + 101;
constexpr UINT PSM_CHANGED = WM_USER + 104;
constexpr UINT PSM_CANCELTOCLOSE = WM_USER + 107;
constexpr UINT PSM_UNCHANGED = WM_USER + 109;
constexpr UINT PSM_SETWIZBUTTONS = WM_USER + 112;
constexpr UINT PSM_PRESSBUTTON = WM_USER + 113;
constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER + 118;

constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;

constexpr int ID_APPLY_NOW = 0x3021;
constexpr int ID_WIZBACK = 0x3023;
constexpr int ID_WIZNEXT = 0x3024;
constexpr int ID_WIZFINISH = 0x3025;
constexpr int IDHELP = 9;
constexpr int AFX_IDC_TAB_CONTROL = 0x3020;

struct PROPSHEETHEADER {
    DWORD dwSize = sizeof(PROPSHEETHEADER);
    DWORD dwFlags = PSH_DEFAULT;
    HWND hwndParent = nullptr;
    LPCSTR pszCaption = nullptr;
    UINT nPages = 0;
    UINT nStartPage = 0;
};

struct PROPSHEETPAGE {
    DWORD dwSize = sizeof(PROPSHEETPAGE);
    DWORD dwFlags = 0;
    LPCSTR pszTitle = nullptr;  // with PSP_USETITLE
    LPARAM lParam = 0;
};
constexpr DWORD PSP_USETITLE = 0x0008;
constexpr DWORD PSP_HASHELP = 0x0020;

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    virtual BOOL OnSetActive();
    // Validates (UpdateData with TRUE); FALSE keeps the page.
    virtual BOOL OnKillActive();
    void OnOK() override;
    void OnCancel() override;
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    // 0: the next (previous) page; -1: stay; else the template id of the page to go to.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // TRUE: the wizard ends.
    virtual BOOL OnWizardFinish();
    void SetModified(BOOL bChanged = TRUE);
    void CancelToClose();

    PROPSHEETPAGE m_psp;
    // The sheet the page is in, while it is.
    CPropertySheet* GetSheet() const { return m_pSheet; }

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    CString m_strCaption;
    bool m_modified = false;
};

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    int GetPageIndex(CPropertyPage* pPage) const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    void SetWizardMode();
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCTSTR lpszText);
    // PSBTN_ buttons, as the user presses them.
    BOOL PressButton(int nButton);
    CTabCtrl* GetTabControl() const;

    INT_PTR DoModal() override;
    // A modeless sheet.
    BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = DWORD(-1), DWORD dwExStyle = 0);

    PROPSHEETHEADER m_psh;

protected:
    const ui::DialogResource* GetTemplate() const override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    CString m_caption;
    CString m_finishText;
    DWORD m_wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    mutable ui::DialogResource m_sheetTemplate;
    std::unique_ptr<CTabCtrl> m_tab;
    RECT m_pageArea{};  // pixels, in the sheet's client area

    bool IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    bool MakePage(int index);
    bool ChangePage(int index, bool validate);
    // The page's title: its PSP_USETITLE title, its caption, or its template's.
    static CString PageCaption(CPropertyPage& page);
    void ApplyWizardButtons();
    void EndSheet(int result, bool applyPages);
    int IndexOfTemplate(UINT id) const;
};
