#pragma once
// "Tastatur": the steps of the arrow keys (design units a press moves) and
// what Page Up and Page Down do. Read from section "Einstellungen" when
// made, written when the controls are read on OK; the mouse tools read
// them again once the caller has told them (their key-settings cache).

#include <array>

#include "platform/gdi/Bitmap.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_TASTATUR = 246;
constexpr int IDC_TA_OBEN = 1595;
constexpr int IDC_TA_RECHTS = 1596;
constexpr int IDC_TA_LINKS = 1597;
constexpr int IDC_TA_UNTEN = 1598;
constexpr int IDC_TA_PAGE_UP = 1085;
constexpr int IDC_TA_PAGE_DOWN = 1086;
// The pictures of the keys beside the edits and lists.
constexpr UINT IDB_TA_TASTEN = 247;
constexpr UINT IDB_TA_PFEIL_LINKS = 1597;
constexpr UINT IDB_TA_PFEIL_OBEN = 1595;
constexpr UINT IDB_TA_PFEIL_RECHTS = 1596;
constexpr UINT IDB_TA_PAGE_UP = 1660;
constexpr UINT IDB_TA_PAGE_DOWN = 1659;

// What a page key does: the list's entry index is the stored number.
enum PageTastenAktion : int {
    kPageZoomPlus = 0,
    kPageZoomMinus = 1,
};

void AddTastaturResources();

class CTastaturDlg : public CDialog {
public:
    explicit CTastaturDlg(CWnd* parent = nullptr);

    static constexpr int kMinSchritt = 1;
    static constexpr int kMaxSchritt = 99;

    int m_nLinks = 1;
    int m_nOben = 10;
    int m_nRechts = 1;
    int m_nUnten = 10;
    int m_nPageUp = kPageZoomMinus;
    int m_nPageDown = kPageZoomPlus;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::array<CBitmap, 6> m_Bilder;
};
