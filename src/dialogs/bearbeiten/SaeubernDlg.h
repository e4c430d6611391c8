#pragma once
// The cleaning dialogs of the design view:
//   "Saeubern"             removes stitches shorter than "bis" and longer
//                          than "von" from the selected blocks (mm shown,
//                          0.1 mm handed over)
//   "Koordinaten säubern"  the options of coordinate and line cleaning;
//                          the stitch distance only for the design view's
//                          coordinate cleaning

#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_SAEUBERN = 806;
constexpr int IDC_SB_VON = 1285;
constexpr int IDC_SB_BIS = 1174;

constexpr UINT IDD_KOORDINATEN_SAEUBERN = 217;
constexpr int IDC_KS_OPTIMIEREN = 1483;
constexpr int IDC_KS_MINDESTABSTAND = 1482;
constexpr int IDC_KS_MINDESTABSTAND_WERT = 1488;
constexpr int IDC_KS_ECKEN = 1484;
constexpr int IDC_KS_KURVE = 1485;
constexpr int IDC_KS_GERADE = 1486;
constexpr int IDC_KS_STICHDISTANZ = 1017;
constexpr int IDC_KS_STICHDISTANZ_WERT = 1487;
// The main menu's "Linien säubern", whose text the line cleaning shows.
constexpr UINT ID_LINIEN_SAEUBERN = 33109;

void AddSaeubernResources();

class CSaeubernDlg : public CDialog {
public:
    explicit CSaeubernDlg(CWnd* parent = nullptr);

    static constexpr double kMaxMillimeter = 99.9;

    // 0.1 mm; both 0 when the dialog opens.
    int m_nVon = 0;
    int m_nBis = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The result's option bits.
namespace koordinatensaeubern {
constexpr WORD kEckenEntfernen = 0x01;
constexpr WORD kGerade = 0x02;
constexpr WORD kKurve = 0x04;
constexpr WORD kMindestabstand = 0x08;
constexpr WORD kStichdistanz = 0x10;
constexpr WORD kOptimieren = 0x20;
}  // namespace koordinatensaeubern

class CKoordinatenSaeubernDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CKoordinatenSaeubernDlg(CWnd* parent = nullptr);

    // The stitch distance is offered (the design view's coordinate
    // cleaning); without it the caption becomes the menu's line-cleaning
    // text.
    void SetStichdistanzModus(bool on) { m_bStichdistanzModus = on; }
    // The option bits; the minimum distance in 0.1 mm and the stitch
    // distance in 0.01 mm.
    WORD GetResult(short& mindestabstand, short& stichdistanz) const;

    BOOL m_bOptimieren = FALSE;
    BOOL m_bMindestabstand = FALSE;
    double m_fMindestabstand = 3.0;  // mm, 0 to 999 when on
    BOOL m_bEcken = FALSE;
    BOOL m_bKurve = FALSE;
    BOOL m_bGerade = FALSE;
    BOOL m_bStichdistanz = FALSE;
    double m_fStichdistanz = 5.0;  // 1 to 255 when on and offered

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSchalter(UINT id);

private:
    bool m_bStichdistanzModus = false;
};
