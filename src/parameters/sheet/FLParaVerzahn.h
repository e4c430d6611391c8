#pragma once
// The page "Verzahnung": how the stitch rows of neighbouring parts of a
// fill area interlock, with the interlock sequence of up to nine depths
// edited in nine columns of check box, vertical slider and percentage.

#include <array>

#include "parameters/sheet/FlParaSeite.h"

class CFLParaVerzahn : public CFlParaSeite {
public:
    explicit CFLParaVerzahn(CFlaechenParaDlg* pSheet);

    void Lesen(const CParaSatz& satz) override;
    void Schreiben(CParaSatz& satz) const override;

    int m_nVerschub = -1;     // 0 "mit", 1 "ohne", -1 none
    int m_nOptimierung = -1;  // 0 "Stichdistanz", 1 "Verzahnung"
    double m_dMinUeberlapp = 0.0;  // mm
    double m_dMaxUeberlapp = 0.0;
    double m_dGraben = 0.0;
    int m_nMindestStich = 0;
    double m_dErsatzLaenge = 0.0;
    double m_dMindestBreite = 0.0;
    int m_nUnterleger = -1;  // 0 per part, 1 overall
    CString m_strReihe;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    UINT HelpKontext(int elementArt) const override;
    bool MnemonicsBeimErstellen() const override { return false; }

private:
    void Enabling();
    void SpaltenAnwenden();
    void SpalteGeklickt(int spalte);
    int SliderPos(int spalte) const;
    void SetzeSlider(int spalte, int pos);
    std::array<bool, 9> m_Spalten{};
    // The columns were edited: only then is the sequence rebuilt from them,
    // so that an untouched sequence keeps its own text.
    bool m_bSpaltenGeaendert = false;
};
