#pragma once
// The machine list of dialog 244: number, name and folder of each machine,
// edited in place. A click below the last row asks the dialog for a new row.
#include "controls/EditListCtrl.h"

class CPoolListe : public CEditListCtrl {
    DECLARE_DYNAMIC(CPoolListe)
public:
    enum Spalte : int { kSpalteNummer = 0, kSpalteName = 1, kSpalteOrdner = 2 };
    // Sent to the parent for a click below the last row.
    static constexpr UINT kZeileAnhaengen = WM_USER + 244;

    // Rows numbered 1, 2, ... again.
    void Nummerieren();
    // The first selected row, -1 for none.
    int GetSelectedRow() const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
