#pragma once
// Page 1 of the digitizing wizard, "Kivo: Bild optimieren": reduces the
// source picture to a few flat colour regions (clipart or scanned picture,
// black emphasised or not, how strongly colours are merged and how small
// areas are removed) and shows source and result side by side. From here the
// wizard can end at once, keeping the source or taking the optimised picture.

#include "bars/kivo/KivoSeite.h"

class CKivoStep1 : public CKivoSeite {
    DECLARE_DYNCREATE(CKivoStep1)
    DECLARE_MESSAGE_MAP()
public:
    // The settings from the profile section "Kivo".
    CKivoStep1();
    ~CKivoStep1() override;

    bool IstVeraltet() override;
    void Berechne() override;
    void Aktualisiere() override;

    // The colour tolerance the library gets: (tolerance * 0.255)² * 3,
    // computed in double and kept within the int range.
    static int FarbToleranz(double tolerance);
    // The progress callback: the live page's bar.
    static bool Fortschritt(float fraction);
    static CKivoStep1* GetInstanz() { return s_pInstanz; }
    // Forgets the live page (tests).
    static void ResetInstanz() { s_pInstanz = nullptr; }

    static constexpr const char* kMemoryError = "MemoryError: Bitmap too big";

    CSliderCtrl m_ToleranzRegler;
    CSliderCtrl m_SaeubernRegler;
    CPicturePreview m_Links;
    CPicturePreview m_Rechts;
    int m_nUndither = 1;    // 0 "Clipart", 1 "Gescanntes Bild"
    int m_bKeepBlack = 0;   // "Schwarz hervorheben"
    int m_nSaeubern = 60;   // 1 to 200
    int m_nToleranz = 150;  // 1 to 300
    BYTE m_bAlsKontur = 1;  // "als Kontur anzeigen"
    int m_nLetzteToleranz = 0;
    int m_nLetztesSaeubern = 0;
    int m_nLetztesUndither = -1;
    int m_nLetztesKeepBlack = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;

    void OnOriginalUebernehmen();
    void OnOptimiertUebernehmen();
    void OnAlsKontur();
    void OnToleranzGeaendert();
    void OnSaeubernGeaendert();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

private:
    static CKivoStep1* s_pInstanz;
    void ZeigeFarbanzahl(int id, UINT format, const CDibImage& picture);
};
