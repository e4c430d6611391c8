#pragma once
// "Sprachauswahl": the program language and the language of the help
// system, each from the languages the program folder can serve.

#include "common/language/SprachenGruppe.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_SPRACHAUSWAHL = 112;
constexpr int IDC_SPRACHE_PROGRAMM = 200;
constexpr int IDC_SPRACHE_HILFE = 201;

void AddSprachauswahlResources();

class CSprachauswahlDlg : public CDialog {
public:
    CSprachauswahlDlg(const CSprachenGruppe& gruppe, CWnd* parent = nullptr);

    // Lists longer than this get a scroll bar with their choice at the top.
    static constexpr int kSichtbareZeilen = 9;

    // The chosen codes after OK (list entry numbers; 0 when nothing chosen).
    int m_nSprache = 0;
    int m_nHilfe = 0;

    CListBox m_Sprachen;
    CListBox m_Hilfen;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    // Fills one list, selects the current name and scrolls long lists.
    void FuelleListe(CListBox& liste, bool hilfe);

    const CSprachenGruppe& m_gruppe;
};
