#pragma once
// "Zeichnungsfarben": the help-line colour of the design (index 0) and the
// five colours of drawing lines and their points. The caller fills
// m_Farben and reads it back after IDOK.

#include "dialogs/farben/FarbEditorDlg.h"

constexpr UINT IDD_ZEICHNUNGSFARBEN = 811;
constexpr int IDC_ZF_GRUNDEINSTELLUNG = 1682;
constexpr int kZeichnungsfarben = 6;

void AddZeichnungsfarbenResources();

class CZeichnungsfarbenDlg : public CFarbEditorDlg {
    DECLARE_MESSAGE_MAP()
public:
    static const int kRadios[kZeichnungsfarben];
    static const int kBoxen[kZeichnungsfarben];

    explicit CZeichnungsfarbenDlg(CWnd* parent = nullptr);

    COLORREF m_Farben[kZeichnungsfarben] = {};

protected:
    void StandardFarbenLesen() override;
    void OnStandard() { OnGrundeinstellung(); }
};
