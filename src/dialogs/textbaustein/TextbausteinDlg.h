#pragma once
// Dialog 214 "Textbaustein": the number (1 to 65000) and the text (at most
// 800 characters) of one text module.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_TEXTBAUSTEIN = 214;
constexpr int IDC_TB_TEXT = 1383;
constexpr int IDC_TB_NUMMER = 1384;

class CTextbausteinDlg : public CDialog {
    DECLARE_DYNAMIC(CTextbausteinDlg)
public:
    static constexpr int kMaxText = 800;
    static constexpr UINT kMaxNummer = 65000;

    explicit CTextbausteinDlg(CWnd* parent = nullptr);

    CString m_strText;
    UINT m_nNummer = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
