#pragma once
// The stencil selection "Stencilauswahl": the stencil files of the stencil
// data folder (a stencil is known by its whole file name), the width in
// millimetres, the shift and an option of three. The fill's calculation asks
// for it through the selection it installs (InstallStencilAuswahl).

#include "controls/ParaEditBoxList.h"
#include "platform/core/String.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"
#include "templates/KonturBild.h"

class CStringList;

class CStencilAuswahlDlg : public CDialog {
public:
    explicit CStencilAuswahlDlg(CWnd* parent = nullptr);

    // The stencil files of the folder in name order; only plain names, so
    // that a chosen name never leads outside the folder.
    static int GetStencilList(const CString& folder, CStringList& names);

    // In and, on OK, out. A name that is not listed is kept in only.
    CString m_strName;
    double m_dBreite = 0.0;  // millimetres
    BYTE m_nVerschub = 0;
    BYTE m_nOption = 0;  // 0 to 2

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

public:
    // The shape drawn now (tests).
    const CSFloatVectArray& GetShownShape() const { return m_Bild.GetKontur(); }

private:
    // Draws the shape of the stencil selected in the list.
    void ZeigeStencil();

    CListBox m_Liste;
    CKonturBild m_Bild;
    CParaEditBoxList m_Boxen;
};

// Makes the stencil selection the fill's calculation asks when its stencil
// file is missing; the width there is in 0.1 mm and the option the low four
// bits of the stencil flags.
void InstallStencilAuswahl();
