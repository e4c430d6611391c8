#pragma once
// The combo box of the parameter bars and pages. Its items are a key, a
// one-character separator and a name ("1:Standard"); lookups compare the
// name behind the separator. Tab moves on to the next control of the bar
// (Shift+Tab to the previous one).

#include "platform/core/StringList.h"
#include "platform/ui/controls/ComboBox.h"

class CParaComboBox : public CComboBox {
public:
    // The first item whose text behind the first separator equals the name,
    // ignoring case; items without the separator never match. -1 for none.
    int FindByName(LPCTSTR separator, LPCTSTR name) const;
    // FALSE when no item matches or the match is selected already.
    BOOL SelectByName(LPCTSTR separator, LPCTSTR name);
    // The selected item's text behind the first separator (all of it when
    // the separator is empty or missing); FALSE when nothing is selected.
    BOOL GetSelectedName(LPCTSTR separator, CString& name) const;
    void FillFromList(const CStringList& list);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
