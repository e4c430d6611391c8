#pragma once
// "Linienfarben": the 14 colours of the outline roles of complex fills,
// each activated and deactivated. The caller fills m_Farben (object colour
// i at index i) and reads it back after IDOK.

#include "dialogs/farben/FarbEditorDlg.h"
#include "model/ProgrammHilfen.h"

constexpr UINT IDD_LINIENFARBEN = 145;
constexpr int IDC_LF_GRUNDEINSTELLUNG = 733;
constexpr int IDC_LF_HAUPTKONTUR = 1681;  // the first row's label, focused after "zuweisen"

void AddLinienfarbenResources();

class CLinienfarbenDlg : public CFarbEditorDlg {
    DECLARE_MESSAGE_MAP()
public:
    static const int kRadios[kObjektFarbenAnzahl];
    static const int kBoxen[kObjektFarbenAnzahl];

    explicit CLinienfarbenDlg(CWnd* parent = nullptr);

    COLORREF m_Farben[kObjektFarbenAnzahl] = {};

protected:
    void StandardFarbenLesen() override;
    void NachZuweisen() override;
    void OnStandard() { OnGrundeinstellung(); }
};
