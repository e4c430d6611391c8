#pragma once
// The page "Stepplinien": running lines, with the named running stitch
// type, the stitch length (or a percentage for several objects), shortening,
// overstitching, the cross stitch, a macro, the bean stitch and the
// repetition of stitches and lines with a swing and shift per line.

#include <array>

#include "bars/sheet/FlParaSeite.h"
#include "controls/EditListCtrl.h"
#include "platform/gdi/Bitmap.h"

class CRunParaAllgemein : public CFlParaSeite {
public:
    explicit CRunParaAllgemein(CFlaechenParaDlg* pSheet);

    void Lesen(const CParaSatz& satz) override;
    void Schreiben(CParaSatz& satz) const override;

    CString m_strGruppe;
    CString m_strName;
    int m_nGruppeAn = 0;
    double m_dLaenge = 0.0;  // mm
    int m_nLaengeAn = 0;
    int m_nProzentual = 0;
    int m_nProzent = 0;
    int m_nVerkuerzung = 100;
    int m_nVerkuerzungAn = 0;
    double m_dUeberstechen = 0.0;
    int m_nUeberstechenAn = 0;
    double m_dBreite = 0.0;
    int m_nBreiteAn = 0;
    int m_nWinkel = 0;
    int m_nWinkelAn = 0;
    int m_nMakro = 0;  // 0, 1, or 2 indeterminate
    CString m_strMakro;
    uint16_t m_nMakroBreite = 0;
    uint16_t m_nMakroHoehe = 0;
    uint16_t m_nMakroAbstand = 0;
    uint8_t m_nMakroFlags = 0;
    int m_nBohnenstich = 0;  // 0, 1, or 2 indeterminate
    double m_dBohnenBreite = 0.0;
    int m_nStiche = 1;
    int m_nSticheAn = 0;
    int m_nLinien = 1;
    int m_nLinienAn = 0;
    int m_nTabelleAn = 0;
    std::array<int, 5> m_Swing{};  // 0.1 mm
    std::array<int, 5> m_Shift{};
    // The rows the line table shows (1 to 5).
    int m_nZeilen = 1;
    static constexpr int kMaxZeilen = 5;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    UINT HelpKontext(int elementArt) const override;

private:
    void Enabling();
    void FuelleGruppen();
    void StichartGewaehlt();
    void Speichern();
    void MakroWaehlen();

    // The line table (RunParaTabelle.cpp): one row of swing and shift per
    // repeated line, edited in place.
    void TabelleEinrichten();
    void TabelleFuellen();
    void TabelleLesen();
    void LinienGeaendert();
    CEditListCtrl m_Tabelle;
    bool m_bFuellen = false;
    CBitmap m_MakroBild;
};
