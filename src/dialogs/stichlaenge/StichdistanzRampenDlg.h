#pragma once
// Dialog 206 "Stichdistanzrampen": the nine stitch-distance ramps of the
// profile ("Einstellungen"/"Rampe1" to "Rampe9"), each five values: below
// "Unten" the distance rises by its percentage, falls to none at "Mitte",
// and falls on to "Oben" percent less at "Oben". Read each time the dialog
// is constructed, written on OK.

#include <array>

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_STICHDISTANZ_RAMPEN = 206;

struct StichdistanzRampe {
    double m_dUnten = 3.0;  // mm (profile: 0.1 mm)
    int m_nUntenProzent = 10;
    double m_dMitte = 5.0;
    double m_dOben = 9.0;
    int m_nObenProzent = 10;
};

class CStichdistanzRampenDlg : public CDialog {
    DECLARE_DYNAMIC(CStichdistanzRampenDlg)
public:
    static constexpr int kRampen = 9;
    static constexpr int kFelder = 5;
    // The edit ids of each ramp: Unten mm, Unten %, Mitte mm, Oben mm, Oben %.
    static const int kEdits[kRampen][kFelder];

    explicit CStichdistanzRampenDlg(CWnd* parent = nullptr);

    // One ramp from its profile text: five decimal integers in a row; a
    // missing one, and all after a character that starts no number, are 0.
    static StichdistanzRampe LeseRampe(const char* text);
    // The profile text of a ramp, millimetres truncated to 0.1 mm.
    static CString RampenText(const StichdistanzRampe& rampe);

    std::array<StichdistanzRampe, kRampen> m_Rampen;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
