#pragma once
// The page "Flächenunterleger": the zigzag area underlay of satin and fill
// elements, with the bend treatment set on a slider.

#include "bars/sheet/FlParaSeite.h"
#include "platform/ui/controls/RangeControls.h"

class CFlParaULFlaeche : public CFlParaSeite {
public:
    explicit CFlParaULFlaeche(CFlaechenParaDlg* pSheet);

    void Lesen(const CParaSatz& satz) override;
    void Schreiben(CParaSatz& satz) const override;

    int m_nEinfach = 0;  // 0, 1, or 2 indeterminate
    int m_nDoppelt = 0;
    int m_nStichteilung = 0;
    double m_dRandabstand = 0.0;
    int m_nRandabstandAn = 0;
    double m_dEndlage = 0.0;
    int m_nEndlageAn = 0;
    double m_dStichlaenge = 0.0;
    int m_nStichlaengeAn = 0;
    double m_dDichte = 0.0;  // mm
    int m_nDichteAn = 0;
    int m_nWinkel = 45;
    int m_nWinkelAn = 0;
    int m_nDrehung = 1;  // 0 "mitdrehend", 1 "nicht drehend"
    int m_nDrehungAn = 0;
    double m_dSwing = 0.0;
    int m_nSwingAn = 0;
    int m_nKnick = 100;
    int m_nKnickAn = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    UINT HelpKontext(int elementArt) const override;

private:
    void Enabling();
    CSliderCtrl m_Slider;
};
