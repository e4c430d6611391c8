#pragma once
// Dialog 808 "Markierungen bei": which machine functions (and block starts,
// "Blöcke") the design view marks, as a mask of the function list's values.

#include "dialogs/suchen/FunktionsListe.h"
#include "dialogs/suchen/SuchenResources.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CMarkierungenDlg : public CDialog {
    DECLARE_DYNAMIC(CMarkierungenDlg)
public:
    explicit CMarkierungenDlg(CWnd* parent = nullptr);

    void SetMarkierungsMaske(DWORD maske) { m_dwMaske = maske; }
    // The mask chosen (after IDOK).
    DWORD GetMarkierungsMaske() const { return m_dwMaske; }

    DWORD m_dwMaske = 0;
    MaschinenTyp m_Typ;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CListBox m_Liste;
};
