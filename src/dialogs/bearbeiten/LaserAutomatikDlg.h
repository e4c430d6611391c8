#pragma once
// "Laserautomatik": the stitch length from which the laser beam is
// switched off, in millimetres (0.1 to 999.9), kept in 0.1 mm in
// "Einstellungen", "LaserAutomatikLaenge" (default 250).

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_LASER_AUTOMATIK = 860;
constexpr int IDC_LA_LAENGE = 1174;

void AddLaserAutomatikResources();

class CLaserAutomatikDlg : public CDialog {
public:
    explicit CLaserAutomatikDlg(CWnd* parent = nullptr);

    static constexpr double kMin = 0.1;
    static constexpr double kMax = 999.9;

    // The length in 0.1 mm.
    int GetLaenge() const;

    double m_fLaenge = 25.0;  // mm

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
