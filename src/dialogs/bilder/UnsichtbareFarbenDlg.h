#pragma once
// "Unsichtbare Farben auswählen": every colour a palette picture uses as a
// cell of a 16 x 16 grid, sorted by lightness or by the weight of one
// primary; clicks and drags switch colours between visible and invisible,
// a right click or the swatch picks the picture's fill colour. In the
// fill-colour mode the dialog only picks that colour.

#include <cstdint>

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_UNSICHTBARE_FARBEN = 812;
constexpr int IDC_UF_ALLE_SICHTBAR = 1260;
constexpr int IDC_UF_HELLIGKEIT = 1261;  // then "Rot", "Grün", "Blau"
constexpr int IDC_UF_SORTIEREN = 1265;
constexpr int IDC_UF_FUELLFARBE_GRUPPE = 1266;
constexpr int IDC_UF_FUELLFARBE = 1267;

void AddUnsichtbareFarbenResources();

class CUnsichtbareFarbenDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kFarben = 256;
    static constexpr int kSeite = 16;  // cells per row and column
    static constexpr int kRand = 10;
    static constexpr BYTE kUnsichtbar = 0x10;
    static constexpr BYTE kBenutzt = 0x20;
    static constexpr BYTE kHintergrund = 0x40;
    static constexpr int kCursorFuellzelle = 105;

    enum Sortierung : int { kHelligkeit = 0, kRot = 1, kGruen = 2, kBlau = 3 };

    struct SortEintrag {
        uint16_t key;
        uint16_t index;
    };

    explicit CUnsichtbareFarbenDlg(CWnd* parent = nullptr);

    // Entries blue, green, red, flags.
    void SetFarbtabelle(const BYTE tabelle[kFarben * 4]);
    const BYTE* GetFarbtabelle() const { return m_Tabelle; }
    void SetFuellfarbe(int index) { m_nFuellfarbe = uint16_t(index & 0xFF); }
    int GetFuellfarbe() const { return m_nFuellfarbe; }
    void SetFuellfarbenModus() { m_bFuellModus = 1; }

    // The listed colours in display order, by the mode.
    void Sortieren(int sortierung);
    int GetAnzahl() const { return m_nAnzahl; }
    const SortEintrag& GetEintrag(int i) const { return m_Sort[i]; }
    // The cell of the grid, from 0 row by row.
    CRect ZellRechteck(int zelle) const;
    // The listed cell under a client point; -1 elsewhere.
    int ZelleBei(CPoint punkt) const;
    int GetSortierung() const { return m_nSortierung; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnAlleSichtbar();
    void OnFuellfarbeWaehlen();
    void OnSortieren(UINT id);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

private:
    uint16_t m_nZelle = 20;
    uint16_t m_nAnzahl = 0;
    SortEintrag m_Sort[kFarben] = {};
    BYTE m_Tabelle[kFarben * 4] = {};
    CRect m_LetzteZelle;
    CRect m_Gitter;
    CRect m_FuellZelle;
    CRect m_Muster;
    uint16_t m_nFuellfarbe = 0;
    int m_bFuellModus = 0;
    HCURSOR m_hCursor = nullptr;
    int m_nSortierung = -1;

    void Anordnen();
    void FuellZelleSetzen();
    void Umschalten(int index);
    COLORREF Farbe(int index) const;
    void ZelleNeu(int zelle);
};
