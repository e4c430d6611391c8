#pragma once
// The page "Stichart": the named stitch type (group and name from the
// stitch-type library), the stitch spacing, the edge kind with the values
// it uses, the division kind with its values, and the stencil and macro.

#include "bars/sheet/FlParaSeite.h"
#include "platform/gdi/Bitmap.h"

class CFlParaStichart : public CFlParaSeite {
public:
    explicit CFlParaStichart(CFlaechenParaDlg* pSheet);

    void Lesen(const CParaSatz& satz) override;
    void Schreiben(CParaSatz& satz) const override;
    // The group and name check box (several objects): set by the transfer
    // after a picked stitch type, cleared by the one before the sheet opens.
    void SetGruppeUebernehmen(bool b) { m_nGruppeUebernehmen = b ? 1 : 0; }

    // The mixed entries of the two kind combos (several objects).
    static constexpr int kRandArtGemischt = 11;
    static constexpr int kTeilungGemischt = 6;

    CString m_strGruppe;
    CString m_strName;
    int m_nGruppeUebernehmen = 0;
    double m_dStichdichte = 0.0;  // mm
    int m_nDichteAn = 0;
    int m_nProzentual = 0;
    int m_nDichteProzent = 0;
    int m_nRandArt = 0;
    CString m_strSeite1 = "80";
    CString m_strSeite2 = "80";
    CString m_strRandStichLaenge = "10";
    int m_nRegelmaessig = 0;
    CString m_strFransenReihe;
    int m_nTeilung = 0;
    CString m_strTeilenBei = "50";
    double m_dMindestLaenge = 0.0;  // mm
    double m_dMinLaenge = 2.0;
    double m_dMaxLaenge = 4.0;
    double m_dStichlaenge = 4.0;
    int m_nRhythmus = 3;
    int m_nGespiegelt = 0;
    int m_nWinkel = 90;
    int m_nStencil = 0;  // 0, 1, or 2 indeterminate
    CString m_strSchablone;
    uint16_t m_nSchabloneBreite = 0;
    uint8_t m_nSchabloneVerschub = 0;
    uint8_t m_nSchabloneFlags = 0;
    int m_nMakro = 0;
    CString m_strMakro;
    uint16_t m_nMakroBreite = 0;
    uint16_t m_nMakroHoehe = 0;
    uint16_t m_nMakroAbstandBreite = 0;
    uint16_t m_nMakroAbstand = 0;
    uint8_t m_nMakroVerschub = 0;
    uint8_t m_nMakroFlags = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT HelpKontext(int elementArt) const override;

private:
    void FuelleArtCombos();
    void RandLayout();
    void TeilungLayout();
    void FuelleGruppen();
    void CheckEnabling();
    void MakroStencilEnabling();
    bool MakroErlaubt() const;
    void StichartGewaehlt();
    void EinstellungSpeichern();
    void StencilWaehlen();
    void MakroWaehlen();
    // "Erweitert": the regular edge sequence in its own dialog.
    void RandfolgeBearbeiten();
    void ZeigeKnopfBilder();

    // Owner drawing (FlParaStichartZeichnen.cpp): the two kind combos show
    // a picture cell per kind, "Erweitert" a preview of the edge sequence.
    bool ZeichneEintrag(int id, const struct DRAWITEMSTRUCT& dis);
    void ZeichneArtEintrag(const struct DRAWITEMSTRUCT& dis, UINT bitmap, int zelle);
    void ZeichneRandfolge(const struct DRAWITEMSTRUCT& dis);
    CBitmap m_KnopfBilder[2];
    // The free-text fields checked as numbers within what their stored
    // fields hold (a wider value would wrap into a neighbouring byte).
    void PruefeTextfelder(CDataExchange* pDX);
};
