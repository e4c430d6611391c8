#pragma once
// Page 3 of the digitizing wizard, "Kivo: Punchobjekte erzeugen": punches
// the contours of page 2 into data blocks with the stitch parameters of a
// named parameter set; Finish hands the blocks to the caller.

#include "bars/kivo/BausteinPreview.h"
#include "bars/kivo/KivoParaSatz.h"
#include "bars/kivo/KivoSeite.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/NumericSpin.h"

class CKivoStep3 : public CKivoSeite {
    DECLARE_DYNCREATE(CKivoStep3)
    DECLARE_MESSAGE_MAP()
public:
    // The limits and the set name from the profile section "Kivo".
    CKivoStep3();
    ~CKivoStep3() override;

    bool IstVeraltet() override;
    void Berechne() override;
    void Aktualisiere() override;

    static bool Fortschritt(float fraction);
    static CKivoStep3* GetInstanz() { return s_pInstanz; }
    // Forgets the live page (tests).
    static void ResetInstanz() { s_pInstanz = nullptr; }
    // The text of the selected set entry; empty when none is selected.
    CString GetAktuellerName() const;

    CComboBox m_Saetze;
    CNumSpinCtrl m_UeberlappungSpin;
    CNumSpinCtrl m_AbSpin;
    CNumSpinCtrl m_BisSpin;
    CNumericEdit m_Ueberlappung;
    CNumericEdit m_Ab;
    CNumericEdit m_Bis;
    CBausteinPreview m_Punchdaten;
    CBausteinPreview m_Vektoren;
    CString m_strSatzName;
    CKivoParaSatz m_Satz;
    int m_nPlattstichAb = 10;  // 0.1 mm
    int m_nPlattstichBis = 70;
    int m_nUeberlappung = 2;
    int m_nLetztesAb = 0;
    int m_nLetztesBis = 0;
    int m_nLetzteUeberlappung = 0;
    CString m_strLetzterName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnSatzGewaehlt();

private:
    static CKivoStep3* s_pInstanz;
    void FuelleListe();
};
