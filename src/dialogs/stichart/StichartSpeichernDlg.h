#pragma once
// "Stichart Speichern": the name under which the current settings are saved
// as a stitch type, in a chosen group; the group's stitch types are shown
// and can be deleted, renamed and reordered by dragging, and "Bearbeiten"
// maintains the groups.

#include "controls/DragSortListBox.h"
#include "controls/ParaComboBox.h"
#include "platform/core/StringList.h"
#include "platform/ui/dialogs/Dialog.h"

class CStichartSpeichernDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    // The stitch types a dialog of the store works on.
    enum Art : int {
        kFlaechen = 0,  // fill types
        kLinien = 1,    // line types
    };

    explicit CStichartSpeichernDlg(CWnd* parent = nullptr);

    int m_nArt = kFlaechen;
    CString m_Name;    // at most 20 characters
    CString m_Gruppe;  // without its key

    CStringList m_Namen;      // key:name entries of the group
    CStringList m_Parameter;  // each entry's parameter string
    CParaComboBox m_GruppenBox;
    CDragSortListBox m_Liste;

    // Reads the groups and the current group's types into the controls.
    void Fill();
    // Writes the lists as the whole content of the current group.
    void Save();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnGruppe();
    void OnLoeschen();
    void OnUmbenennen();
    void OnBearbeiten();
    LRESULT OnTaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnVerschoben(WPARAM wParam, LPARAM lParam);

private:
    void Auswaehlen(const std::vector<int>& selection);
};

// The library's element kind and group family of a store dialog's kind.
int StichartBibliotheksArt(int art);
bool StichartFlaechen(int art);

// Puts the dialog behind the stitch-type library's save routine.
void InstallStichartSpeichernDialog();
