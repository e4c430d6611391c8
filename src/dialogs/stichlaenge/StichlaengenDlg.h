#pragma once
// The one-value stitch length settings of section "Einstellungen", each in
// 0.1 mm and shown in millimetres: 814 the length from which the design
// views dash stitches ("MaximalerStich"), 846 the length from which they
// hide them ("SticheAusblendenAb"), 813 the minimum stitch of the automatic
// programs ("MinimalerStich"). Constructing one reads its setting; no
// window is made until DoModal.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_MAXIMALER_STICH = 814;
constexpr UINT IDD_STICHE_AUSBLENDEN = 846;
constexpr UINT IDD_MINIMALER_STICH = 813;
constexpr int IDC_SL_WERT = 1273;          // 814 and 846
constexpr int IDC_SL_MINIMAL_WERT = 1274;  // 813

// The common part: the value, its edit and its range in millimetres.
class CStichlaengeDlg : public CDialog {
    DECLARE_DYNAMIC(CStichlaengeDlg)
public:
    int m_nWert = 0;  // 0.1 mm

protected:
    CStichlaengeDlg(UINT idd, CWnd* parent, int edit, double maxMm);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nEdit;
    double m_dMaxMm;
};

class CMaximalerStichDlg : public CStichlaengeDlg {
    DECLARE_DYNAMIC(CMaximalerStichDlg)
public:
    explicit CMaximalerStichDlg(CWnd* parent = nullptr);

protected:
    void OnOK() override;
};

class CSticheAusblendenDlg : public CStichlaengeDlg {
    DECLARE_DYNAMIC(CSticheAusblendenDlg)
public:
    explicit CSticheAusblendenDlg(CWnd* parent = nullptr);

protected:
    void OnOK() override;
};

class CMinimalerStichDlg : public CStichlaengeDlg {
    DECLARE_DYNAMIC(CMinimalerStichDlg)
public:
    // Starts from the program setting; the opener puts the design's value
    // into m_nWert before DoModal.
    explicit CMinimalerStichDlg(CWnd* parent = nullptr);

protected:
    void OnOK() override;
};
