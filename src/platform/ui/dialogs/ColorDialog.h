#pragma once
// The layer's colour chooser. CC_RGBINIT starts from m_cc.rgbResult;
// CC_FULLOPEN shows the custom colour fields at once (else the button 719
// opens them). Ids: red 706, green 707, blue 708, the colour shown 709,
// OK 1, Cancel 2.

#include "platform/ui/dialogs/Dialog.h"

constexpr DWORD CC_RGBINIT = 0x0001;
constexpr DWORD CC_FULLOPEN = 0x0002;
constexpr DWORD CC_PREVENTFULLOPEN = 0x0004;
constexpr DWORD CC_SHOWHELP = 0x0008;
constexpr DWORD CC_ANYCOLOR = 0x0100;
constexpr DWORD CC_SOLIDCOLOR = 0x0080;

struct CHOOSECOLOR {
    DWORD lStructSize = sizeof(CHOOSECOLOR);
    HWND hwndOwner = nullptr;
    COLORREF rgbResult = 0;
    COLORREF* lpCustColors = nullptr;  // 16 entries
    DWORD Flags = 0;
};

class CColorDialog : public CDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr);
    CHOOSECOLOR m_cc;

protected:
    const ui::DialogResource* GetTemplate() const override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    mutable ui::DialogResource m_template;
    COLORREF m_custom[16] = {};
};
