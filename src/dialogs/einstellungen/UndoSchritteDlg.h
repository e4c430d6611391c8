#pragma once
// "Rückgängig Schritte": how many steps every design's history keeps
// (10 to 999); the undo manager takes the value when the control is read.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_UNDO_SCHRITTE = 178;
constexpr int IDC_US_ANZAHL = 1748;

void AddUndoSchritteResources();

class CUndoSchritteDlg : public CDialog {
public:
    explicit CUndoSchritteDlg(CWnd* parent = nullptr);

    static constexpr int kMinSchritte = 10;
    static constexpr int kMaxSchritte = 999;

    int m_nSchritte = 50;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
