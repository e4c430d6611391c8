#pragma once
// The page "Verzahnung": how the stitch rows of neighbouring parts of a
// fill area interlock, with the interlock sequence of up to nine depths
// edited in nine columns of check box, vertical slider and percentage.

#include <array>

#include "bars/sheet/FlParaSeite.h"
#include "controls/FolgenVorlagen.h"
#include "geometry/DoubleArray.h"
#include "platform/gdi/Bitmap.h"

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
    // The interlock presets of the profile and the chosen one (-1 none).
    CVorlagenTexte m_arrVorlagen;
    int m_nVorlage = -1;

    // The two rows of teeth of an interlock sequence as the preset combo
    // draws them: grey ground, an edge (sunken when selected), red teeth
    // from the top and blue ones from the bottom meeting at each depth.
    static void ZeichneVerzahnung(CDC& dc, const CRect& item, const CDoubleArray& werte, bool ausgewaehlt);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT HelpKontext(int elementArt) const override;
    bool MnemonicsBeimErstellen() const override { return false; }

private:
    void Enabling();
    void SpaltenAnwenden();
    void SpalteGeklickt(int spalte);
    int SliderPos(int spalte) const;
    void SetzeSlider(int spalte, int pos);
    void SliderBewegt(int spalte);
    // The sequence of the checked columns, as the page would store it.
    void WerteDerSpalten(CDoubleArray& werte) const;
    // A column was changed by hand: no preset describes it any more.
    void VorlageAufheben();

    // Presets (FLParaVerzahnVorlagen.cpp).
    void VorlagenLesen();
    void VorlagenSchreiben();
    void VorlageGewaehlt();
    void VorlageNeu();
    void VorlageErsetzen();
    void VorlageLoeschen();
    bool ZeichneVorlage(const struct DRAWITEMSTRUCT& dis);
    CBitmap m_Bilder[3];
    std::array<bool, 9> m_Spalten{};
    // The columns were edited: only then is the sequence rebuilt from them,
    // so that an untouched sequence keeps its own text.
    bool m_bSpaltenGeaendert = false;
};
