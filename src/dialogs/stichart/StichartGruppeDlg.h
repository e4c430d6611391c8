#pragma once
// "Gruppe": adds, deletes and renames the groups of the stitch-type store;
// the library is written on OK only.

#include <memory>
#include <vector>

#include "controls/DragSortListBox.h"
#include "platform/core/StringList.h"
#include "platform/ui/dialogs/Dialog.h"

class CStichartGruppeDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CStichartGruppeDlg(CWnd* parent = nullptr);

    int m_nArt = 0;  // as CStichartSpeichernDlg::Art
    CString m_NeuerName;
    CStringList m_Gruppen;  // key:name entries
    // Each group's stitch types, parallel to the groups.
    std::vector<std::unique_ptr<CStringList>> m_Namen;
    std::vector<std::unique_ptr<CStringList>> m_Parameter;
    CDragSortListBox m_Liste;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void PostNcDestroy() override;
    void OnEinfuegen();
    void OnLoeschen();
    void OnUmbenennen();

private:
    void ListeFuellen();
};
