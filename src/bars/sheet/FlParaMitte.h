#pragma once
// The page "Mittellinie": width and stitch angle of a satin column laid
// along one line. Shown for other kinds when the sheet shows all pages, and
// inactive there.

#include "bars/sheet/FlParaSeite.h"

class CFlParaMitte : public CFlParaSeite {
public:
    explicit CFlParaMitte(CFlaechenParaDlg* pSheet);

    void Lesen(const CParaSatz& satz) override;
    void Schreiben(CParaSatz& satz) const override;

    double m_dBreite = 0.0;  // mm
    int m_nBreiteAn = 0;
    int m_nProzentual = 0;
    double m_dProzent = 100.0;
    int m_nWinkel = 90;
    int m_nWinkelAn = 0;
    BYTE m_bInaktiv = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    UINT HelpKontext(int elementArt) const override;

private:
    void Enabling();
};
