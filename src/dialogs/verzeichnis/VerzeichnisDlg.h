#pragma once
// The base of the directories of a design's numbered records (text
// modules 820, repeat patterns 212): an owner-drawn list of rows "%05u"
// ordered by number, the number as item data, and the steps their "&Neu",
// "&Bearbeiten" and "&Löschen" share.

#include <algorithm>
#include <vector>

#include "dialogs/verzeichnis/VerzeichnisZeile.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CEdit_Doc;

class CVerzeichnisDlg : public CDialog {
    DECLARE_DYNAMIC(CVerzeichnisDlg)
public:
    CVerzeichnisDlg(UINT nIDTemplate, CWnd* parent);

    void SetDocument(CEdit_Doc* doc) { m_pDoc = doc; }

    class CListe : public CListBox {
    public:
        CVerzeichnisDlg* m_pDlg = nullptr;
        void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    };

protected:
    // The columns of the record with the number.
    virtual VerzeichnisSpalten Spalten(unsigned nummer) const = 0;

    void SubclassListe(int id);
    // A row for the number; its index.
    int NeueZeile(unsigned nummer);
    // The row replaced by one for the (new) number, which is selected.
    void ErsetzeZeile(int zeile, unsigned nummer);
    // Shows the message (a text with "%u") when a row has the number.
    bool MeldeVorhanden(unsigned nummer, UINT meldung) const;
    // Asks the question (a text with "%u") for the selected row; true with
    // its row and number, removed from the list, after Yes.
    bool LoescheAusgewaehlte(UINT frage, unsigned& nummer);
    // The selected row's number, or `keine`.
    unsigned AusgewaehlteNummer(unsigned keine) const;

    CEdit_Doc* m_pDoc = nullptr;
    CListe m_Liste;
};

// The record with the number in a document's list, or nullptr.
template <class Eintrag>
Eintrag* FindeEintrag(std::vector<Eintrag>& liste, unsigned nummer) {
    auto it = std::find_if(liste.begin(), liste.end(), [nummer](const Eintrag& e) { return e.nummer == nummer; });
    return it == liste.end() ? nullptr : &*it;
}

template <class Eintrag>
void EntferneEintrag(std::vector<Eintrag>& liste, unsigned nummer) {
    liste.erase(std::remove_if(liste.begin(), liste.end(), [nummer](const Eintrag& e) { return e.nummer == nummer; }),
                liste.end());
}
