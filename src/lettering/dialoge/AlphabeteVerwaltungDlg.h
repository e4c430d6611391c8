#pragma once
// The alphabet manager "Alphabete-Verwaltung": lists the stitch alphabets
// of the font catalogue (their titles) and closes.

#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CStringList;

class CAlphabeteVerwaltungDlg : public CDialog {
public:
    explicit CAlphabeteVerwaltungDlg(CWnd* parent = nullptr);

    // The titles of the catalogue's alphabet entries (TFont, RFont and their
    // double-byte forms), in catalogue order.
    static int GetAlphabete(const CStringList& catalogue, CStringList& titles);

protected:
    BOOL OnInitDialog() override;

private:
    CListBox m_Liste;
};
