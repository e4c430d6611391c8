#pragma once
// The two dialogs that manage the automatic digitizing parameter sets: the
// list "Kivo Parametersätze" (insert, edit, delete, close with the selected
// name) and the editor "Kivo Parameter ändern" (name and the three parts).

#include "bars/kivo/KivoParaSatz.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CKivoParaListDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CKivoParaListDlg(CWnd* pParent = nullptr);

    CListBox m_Liste;
    // Set by the caller as the name to select; the result when it closes.
    CString m_strName;

    // The text of the selected entry; empty when none.
    CString GetSelectedName() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnEinfuegen();
    void OnBearbeiten();
    void OnLoeschen();

private:
    void FuelleListe();
    void WaehleName(const CString& name);
};

class CKivoParaEditDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CKivoParaEditDlg(CWnd* pParent = nullptr);

    CString m_strName;
    CString m_strAlterName;
    CKivoParaSatz m_Satz;
    // Whether OnInitDialog loads the set of the name (off when the caller
    // handed in a loaded set, as "Einfügen" does).
    bool m_bSatzLaden = true;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnStepplinie();
    void OnPlattstich();
    void OnFlaechen();

private:
    // A part in the stitch parameter sheet with the element kind.
    void BearbeiteTeil(CParaSatz& teil, int elementArt);
};
