#pragma once
// Page 2 of the digitizing wizard, "Kivo: Vektoren erzeugen": traces the
// colour regions of the optimised picture, smooths the outlines and turns
// them into the sheet's contours and drawing lines; "als Zeichnung
// übernehmen" ends the wizard with the drawing lines.

#include "bars/kivo/BausteinPreview.h"
#include "bars/kivo/KivoSeite.h"

// The background colour swatch (owner drawn).
class CHintergrundKnopf : public CButton {
public:
    COLORREF m_Farbe = RGB(255, 255, 255);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

class CKivoStep2 : public CKivoSeite {
    DECLARE_DYNCREATE(CKivoStep2)
    DECLARE_MESSAGE_MAP()
public:
    // The settings from the profile section "Kivo".
    CKivoStep2();
    ~CKivoStep2() override;

    bool IstVeraltet() override;
    void Berechne() override;
    void Aktualisiere() override;

    static bool Fortschritt(float fraction);
    // The colour tolerance of the edge tracing from the sheet's tolerance
    // (page 1's "Toleranz" times 0.255), scaled by 0.255 once more:
    // (D * 0.255)² * 3, computed in double and kept within the int range.
    static int FarbToleranz(double sheetTolerance);
    static CKivoStep2* GetInstanz() { return s_pInstanz; }
    // Forgets the live page (tests).
    static void ResetInstanz() { s_pInstanz = nullptr; }

    CSliderCtrl m_GlaettungRegler;
    CPicturePreview m_Bild;
    CBausteinPreview m_Vektoren;
    CHintergrundKnopf m_HintergrundKnopf;
    int m_nGlaettung = 50;            // "Kurvenglättung", 0 to 200
    int m_bHintergrundAuto = 1;       // "Hintergrundfarbe automatisch erkennen"
    int m_bHintergrundWeglassen = 0;  // "Flächen mit Hintergrundfarbe nicht verwenden"
    COLORREF m_Hintergrund = RGB(255, 255, 255);
    int m_nLetzteGlaettung = 0;
    int m_nLetztesAuto = 0;
    int m_nLetztesWeglassen = 0;
    int m_nLetzterHintergrund = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    void OnAlsZeichnung();
    void OnAutomatisch();
    void OnHintergrundFarbe();
    void OnGlaettungGeaendert();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

private:
    static CKivoStep2* s_pInstanz;
    // The settings used remembered, the flags handed on, the page refreshed.
    void Vektorisiert();
};
