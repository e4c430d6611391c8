#pragma once
// "Umbenennen": one edit for a new name; and the renaming of the selected
// key:name entries of a list through it, which keeps each entry's key.

#include <vector>

#include "platform/core/StringList.h"
#include "platform/ui/dialogs/Dialog.h"

class CUmbenennenDlg : public CDialog {
public:
    explicit CUmbenennenDlg(CWnd* parent = nullptr);

    CString m_Name;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

// Asks a new name for each selected entry in turn; a confirmed name, trimmed
// on both sides, that is not empty and differs from the old one (case
// counts) replaces the name part behind the key. True when any changed.
bool UmbenennenEintraege(CWnd* parent, const std::vector<int>& selection, CStringList& entries);
