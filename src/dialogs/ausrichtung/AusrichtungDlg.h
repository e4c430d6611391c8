#pragma once
// "Ausrichtung": how the selected blocks are aligned. One choice per
// direction (left, right or centre; top, bottom or centre; or none), and
// in field mode the size adjustments and the margins of the field, kept
// in section "Zentrieren" of the program profile.

#include <array>

#include "platform/gdi/Bitmap.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_AUSRICHTUNG = 209;
constexpr int IDC_AR_ABSTAND_LINKS = 1315;
constexpr int IDC_AR_ABSTAND_RECHTS = 1316;
constexpr int IDC_AR_ABSTAND_OBEN = 1317;
constexpr int IDC_AR_ABSTAND_UNTEN = 1318;
constexpr int IDC_AR_BREITE = 1324;
constexpr int IDC_AR_HOEHE = 1325;
constexpr int IDC_AR_BREITE_NOTWENDIG = 1326;
constexpr int IDC_AR_HOEHE_NOTWENDIG = 1327;
constexpr int IDC_AR_TYPOGRAPHISCH = 1328;
constexpr int IDC_AR_LINKS = 1605;
constexpr int IDC_AR_HMITTE = 1606;
constexpr int IDC_AR_RECHTS = 1607;
constexpr int IDC_AR_OBEN = 1608;
constexpr int IDC_AR_VMITTE = 1609;
constexpr int IDC_AR_UNTEN = 1610;
// The pictures of the six choices: shapes aligned on the edge or line.
constexpr UINT IDI_AR_LINKS = 228;
constexpr UINT IDI_AR_HMITTE = 331;
constexpr UINT IDI_AR_RECHTS = 332;
constexpr UINT IDI_AR_OBEN = 333;
constexpr UINT IDI_AR_UNTEN = 334;
constexpr UINT IDI_AR_VMITTE = 335;

// The flag word: options in the low byte, the horizontal choice in bits
// 8-9, the vertical one in bits 12-13.
namespace ausrichtung {
constexpr WORD kBreiteAnpassen = 0x1;
constexpr WORD kHoeheAnpassen = 0x2;
constexpr WORD kBreiteNurWennNoetig = 0x4;
constexpr WORD kHoeheNurWennNoetig = 0x8;
constexpr WORD kTypographisch = 0x10;
constexpr int kHorizontalBit = 8;
constexpr int kVertikalBit = 12;
enum Richtung : int { kKeine = 0, kAnfang = 1, kEnde = 2, kMitte = 3 };
constexpr WORD kOhneFeld = (kMitte << kVertikalBit) | (kMitte << kHorizontalBit);
}  // namespace ausrichtung

void AddAusrichtungResources();

class CAusrichtungDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    // Field mode: the blocks are aligned within a field, which enables the
    // adjustments and the margins (and their profile).
    explicit CAusrichtungDlg(bool feldModus, CWnd* parent = nullptr);

    static constexpr double kMaxAbstand = 999.9;

    // The flags in the low 16 bits; the margins in 0.1 mm (truncated) in
    // field mode, otherwise zeros. Order: left, right, top, bottom.
    int GetResult(std::array<int, 4>& abstaende) const;

    WORD m_wFlags = ausrichtung::kOhneFeld;
    // Millimetres: left, right, top, bottom.
    std::array<double, 4> m_Abstand{};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRichtung(UINT id);
    void OnAnpassen(UINT id);

private:
    void SetzeFreigaben();
    bool IstMarkiert(int id) const;

    bool m_bFeldModus;
    std::array<CBitmap, 6> m_Bilder;
};
