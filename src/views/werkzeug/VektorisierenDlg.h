#pragma once
// Dialog 218 "Vektorisieren" (modeless, owned by the design view's vectorise
// tool): how the template picture is turned into contours — the picture
// kind, the colour tolerance and the cleaning of small areas (slider or
// number), the overlap of neighbouring areas, and the pin that makes the
// tool show the dialog by itself. Its settings go to the profile section
// "AutoTrace" whenever its data is read; its buttons post the tool's
// commands 103 to 106 to the main window.

#include "platform/ui/controls/NumericSpin.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_VEKTORISIEREN = 218;
constexpr int IDC_VK_CLIPART = 1695;
constexpr int IDC_VK_GESCANNT = 1696;
constexpr int IDC_VK_TOLERANZ = 1699;
constexpr int IDC_VK_TOLERANZ_REGLER = 1711;
constexpr int IDC_VK_SAEUBERN = 1482;
constexpr int IDC_VK_SAEUBERN_REGLER = 1712;
constexpr int IDC_VK_UEBERLAPPUNG = 1122;
constexpr int IDC_VK_UEBERLAPPUNG_SPIN = 1714;
constexpr int IDC_VK_NEU_BERECHNEN = 1193;
constexpr int IDC_VK_KONTUREN = 1194;
constexpr int IDC_VK_TEILKONTUR = 1195;
constexpr UINT ID_VK_NEU_BERECHNEN = 103;
constexpr UINT ID_VK_ABBRECHEN = 104;
constexpr UINT ID_VK_KONTUREN = 105;
constexpr UINT ID_VK_TEILKONTUR = 106;

class CVektorisierenDlg : public CDialog {
    DECLARE_DYNAMIC(CVektorisierenDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr char kSektion[] = "AutoTrace";
    static constexpr int kReglerMin = 1;
    static constexpr int kReglerMax = 200;

    // Reads the five settings; partial contours are not allowed.
    explicit CVektorisierenDlg(CWnd* parent = nullptr);

    // Whether "Teilkontur verwenden" may be used (the tool's state).
    void SetTeilkonturErlaubt(BOOL erlaubt);

    int m_nUndither = 1;  // 0 "Clipart", 1 "Gescanntes Bild"
    int m_nToleranz = 150;
    int m_nSaeubern = 60;
    int m_nUeberlappung = 2;  // 0.1 mm
    BYTE m_bImmerAnzeigen = 1;
    BOOL m_bTeilkontur = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnNeuBerechnen();
    void OnKonturen();
    void OnTeilkontur();
    void OnBildArt();
    void OnToleranzGetippt();
    void OnSaeubernGetippt();
    void OnUeberlappungGeaendert();
    LRESULT OnReglerBewegt(WPARAM wParam, LPARAM lParam);
    void OnPin();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnDestroy();
    // A typed number taken by its slider and stored, while the edit has the focus.
    void NimmGetippt(int editId, CSliderCtrl& regler, int& wert, const char* key);
    // A slider position shown in its edit and stored.
    void NimmRegler(CSliderCtrl& regler, int editId, int& wert, const char* key);
    void Poste(UINT befehl);

    CSliderCtrl m_ToleranzRegler;
    CSliderCtrl m_SaeubernRegler;
    CNumericEdit m_Ueberlappung;
    CNumSpinCtrl m_UeberlappungSpin;
    bool m_bBereit = false;  // the controls are filled
};
