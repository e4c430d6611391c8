#pragma once
// Dialog 126 "Kivo": what digitizing drawing lines makes: a fill (standard
// or structured) and a border (satin or running line), their stitch types
// from the stitch-type library, their needle colours, automatic tie-off,
// automatic stitch direction and point optimisation. The choices but fill,
// border and point optimisation are kept in the profile section
// "VectorKivo".

#include "bars/kivo/DigitizeDrawingLines.h"
#include "controls/ParaComboBox.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/controls/ColourPicker.h"
#include "platform/ui/dialogs/Dialog.h"

class CVectorKivoDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CVectorKivoDlg(CWnd* pParent = nullptr);

    // The dialog's choices for the digitizing.
    VectorKivoAuswahl GetAuswahl() const;

    CParaComboBox m_FuellGruppe;
    CParaComboBox m_FuellStichart;
    CParaComboBox m_RandGruppe;
    CParaComboBox m_RandStichart;
    CColourPicker m_RandFarbKnopf;
    CColourPicker m_FuellFarbKnopf;
    COLORREF m_RandFarbe = 0;
    COLORREF m_FuellFarbe = 0;
    int m_bFuellung = 0;
    int m_bRand = 0;
    int m_nRandTyp = 0;
    int m_nFuellTyp = 0;
    int m_bVerstechen = 0;
    int m_bStichlageAutomatisch = 1;
    int m_bPunkteOptimieren = 1;
    // Group and stitch-type names per fill type and per border type.
    CString m_FuellGruppen[2];
    CString m_FuellSticharten[2];
    CString m_RandGruppen[2];
    CString m_RandSticharten[2];
    CParaSatz m_RandPara;
    CParaSatz m_FuellPara;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFuellung();
    void OnRand();
    void OnFuellTyp();
    void OnRandTyp();
    void OnFuellGruppe();
    void OnFuellStichart();
    void OnRandGruppe();
    void OnRandStichart();
    void OnFuellParameter();
    void OnRandParameter();

private:
    void LeseProfil();
    void FuelleFuellListen();
    void FuelleRandListen();
    void GibRandNamen(const CString& gruppe, const CString& name);
    void Aktiviere();
    // Edits a part in the stitch parameter sheet; true on OK.
    bool BearbeiteParameter(CParaSatz& satz, int elementArt);
};
