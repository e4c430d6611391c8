#pragma once
// The page "Deckstiche": the cover stitch values shared by satin and fill
// elements (shortening with its slider, pull compensation, row overlap,
// distance compensation with its ramp, stitch angle, the short-long rule,
// swing and the island rule). The first page for every kind but running
// lines.

#include "bars/sheet/FlParaSeite.h"
#include "platform/ui/controls/RangeControls.h"

class CFlParaAllgemein : public CFlParaSeite {
public:
    explicit CFlParaAllgemein(CFlaechenParaDlg* pSheet);

    void Lesen(const CParaSatz& satz) override;
    void Schreiben(CParaSatz& satz) const override;

    int m_nVerkuerzung = 100;
    int m_nVerkuerzlaenge = 80;
    int m_nVerschub = 100;
    int m_nVerkuerzungAn = 0;
    int m_nPullRel = 0;
    int m_nPullRelAn = 0;
    double m_dPullAbs = 0.0;  // mm
    int m_nPullAbsAn = 0;
    int m_nOverlap = 0;
    int m_nOverlapAn = 0;
    int m_nRampeNr = 0;
    int m_nDistanzArt = 0;  // 1: "flächenoptimiert"
    int m_nDistanzAn = 0;
    double m_dWinkel = 0.0;  // degrees
    int m_nWinkelAn = 0;
    int m_nKurzLang = 0;  // 0, 1, or 2 indeterminate
    double m_dSwing = 0.0;  // mm
    int m_nSwingAn = 0;
    int m_nInsel = 0;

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
