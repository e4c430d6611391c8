#pragma once
// The page "Sonderlage": the form of special layers of satin segments, the
// mitre with its overstitching and corner shortening.

#include "bars/sheet/FlParaSeite.h"

class CFlParaLage : public CFlParaSeite {
public:
    explicit CFlParaLage(CFlaechenParaDlg* pSheet);

    void Lesen(const CParaSatz& satz) override;
    void Schreiben(CParaSatz& satz) const override;

    int m_nForm = -1;  // 0 "Gehrung", 1 "Kappe", 2 "Fischgrät"; -1 none
    double m_dUeberstechen = 0.0;
    double m_dEcken = 0.0;
    int m_nBereich = 0;  // shown, never transferred
    int m_nAlle = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    UINT HelpKontext(int elementArt) const override;
};
