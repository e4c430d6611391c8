#pragma once
// The envelope selection "Hüllformauswahl": the envelopes of the envelope
// library (the sections "ENVELOPE" + name of an INI file), each shown with
// its upper and lower point list; a name is preselected and the chosen one
// given back.

#include "platform/core/String.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"
#include "templates/KonturBild.h"

class CStringList;

class CHuellformAuswahlDlg : public CDialog {
public:
    explicit CHuellformAuswahlDlg(CWnd* parent = nullptr);

    // The envelope library "zezeve.ini" of the program folder.
    static CString GetBibliothek();
    // The envelope names of the library in the order of its sections. A
    // section name holding a '.' is left out: loading an envelope takes the
    // part of its name after the last '.', so it could never be shown.
    static int GetHuellformen(const char* library, CStringList& names);

    // The library read; GetBibliothek unless set before DoModal.
    CString m_strBibliothek;
    // In the name to preselect; on OK the chosen one (empty for none).
    CString m_strName;

    // The lists drawn now (tests).
    const CKonturBild& GetBild() const { return m_Bild; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Draws the two point lists of the envelope selected in the list.
    void ZeigeHuellform();

    CListBox m_Liste;
    CKonturBild m_Bild;
};
