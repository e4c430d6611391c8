#pragma once
// Dialog 250 "Paillettengröße und Form": the sequin devices of a design,
// right and left, each with band a and, as a twin device, band b: form,
// outer and hole sizes, hole distance and display colour of every band.
// The bands of a device and the two devices can be swapped; the opener
// reads the swap flags after IDOK. The values can be kept as the program's
// standard for new designs.

#include <array>

#include "controls/TransparentStatic.h"
#include "model/DarstellungsKontext.h"
#include "platform/ui/controls/ColourPicker.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_PAILLETTEN = 250;
constexpr int IDC_PA_TWIN_LINKS = 1605;
constexpr int IDC_PA_TWIN_RECHTS = 1606;
constexpr int IDC_PA_TAUSCH_LINKS = 1972;
constexpr int IDC_PA_TAUSCH_RECHTS = 1973;
constexpr int IDC_PA_TAUSCH_EINRICHTUNGEN = 1971;
constexpr int IDC_PA_STANDARD = 1060;

// The controls of one band.
struct PaillettenBandIds {
    int formen[5];
    int farbe;
    int bild;
    int innenX;
    int innenY;
    int aussenY;
    int aussenX;
    int zentrisch;
    int lochAbstand;
};

class CPaillettenDlg : public CDialog {
    DECLARE_DYNAMIC(CPaillettenDlg)
    DECLARE_MESSAGE_MAP()
public:
    // Bands in the record's order.
    enum Band : int { kRechtsA = 0, kRechtsB = 1, kLinksA = 2, kLinksB = 3, kBaender = 4 };
    static const PaillettenBandIds kIds[kBaender];

    struct BandWerte {
        int form = 0;
        int innenX = 16;  // 0.1 mm
        int innenY = 16;
        int aussenX = 66;
        int aussenY = 66;
        int lochAbstand = 0;
        int zentrisch = 1;
        COLORREF farbe = RGB(192, 192, 192);
    };

    // Reads the program's standard.
    explicit CPaillettenDlg(CWnd* parent = nullptr);

    void SetEinrichtung(const PaillettenDarstellung& einrichtung);
    // A band with a centred hole gets hole distance 0.
    void GetEinrichtung(PaillettenDarstellung& einrichtung) const;

    std::array<BandWerte, kBaender> m_Baender;
    int m_bTwinRechts = 0;
    int m_bTwinLinks = 0;
    // Set when the swap was done an odd number of times.
    BYTE m_bLinksGetauscht = 0;
    BYTE m_bRechtsGetauscht = 0;
    BYTE m_bEinrichtungenGetauscht = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Band b of a device only applies to a twin device.
    bool Gilt(int band) const;
    void TauscheBaender(int a, int b);
    void Freigaben();
    void OnDatenNeu();
    void OnZentrisch(UINT id);
    void OnForm(UINT id);
    void OnTauschLinks();
    void OnTauschRechts();
    void OnTauschEinrichtungen();
    void OnStandard();

    std::array<CColourPicker, kBaender> m_Farben;
    std::array<CTransparentStatic, kBaender> m_Bilder;
    CButton m_TauschLinks;
    CButton m_TauschRechts;
    CButton m_TauschEinrichtungen;
};
