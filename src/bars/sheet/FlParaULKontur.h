#pragma once
// The page "Linienunterleger": the line (contour) underlay and the travel
// stitches of satin and fill elements.

#include "bars/sheet/FlParaSeite.h"

class CFlParaULKontur : public CFlParaSeite {
public:
    explicit CFlParaULKontur(CFlaechenParaDlg* pSheet);

    void Lesen(const CParaSatz& satz) override;
    void Schreiben(CParaSatz& satz) const override;

    // "Reihenfolge" items; -1 no selection.
    enum Reihenfolge : int { kVor = 0, kNach = 1, kVorNach = 2 };
    // Travel stitches.
    enum Beiholstiche : int { kHolBeiKontur = 0, kHolAufMitte = 1, kHolKeine = 2 };

    double m_dRandabstand = 0.0;
    int m_nRandabstandAn = 0;
    double m_dLaengeVon = 0.0;
    double m_dLaengeBis = 0.0;
    int m_nLaengeAn = 0;
    int m_nAktiv = 0;  // 0, 1, or 2 indeterminate
    int m_nLage = 0;   // 0 "bei Kontur", 1 "auf Mittellinie"
    int m_nLageAn = 0;
    int m_nStueck = 0;  // 0 "am Stück", 1 "Anzahl optimiert"
    int m_nStueckAn = 0;
    int m_nReihenfolge = kVor;
    int m_nReihenfolgeAn = 0;
    int m_nAnzahl = 0;
    int m_nAnzahlAn = 0;
    double m_dEndlage = 0.0;
    int m_nEndlageAn = 0;
    double m_dSwing = 0.0;
    int m_nSwingAn = 0;
    double m_dSwingRand = 0.4;
    int m_nSwingRandAn = 0;
    int m_nHol = kHolBeiKontur;
    int m_nHolAn = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    UINT HelpKontext(int elementArt) const override;

private:
    void Enabling();
};
