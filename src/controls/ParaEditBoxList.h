#pragma once
// The numeric boxes of one dialog, owned by the list and found by control id.

#include "platform/core/ObList.h"
#include "platform/ui/Wnd.h"

class CParaEditBox;

class CParaEditBoxList : public CObList {
public:
    CParaEditBoxList() : CObList(10) {}
    // Removes and deletes every box.
    ~CParaEditBoxList() override;
    CParaEditBoxList(const CParaEditBoxList&) = delete;
    CParaEditBoxList& operator=(const CParaEditBoxList&) = delete;

    // The box of the dialog control id, or null.
    CParaEditBox* FindById(int id) const;
    // The box of the id, attached to the dialog item first when there is
    // none yet, with its limits set.
    CParaEditBox* Add(CWnd* parent, int id, WORD intDigits, WORD decimals, double minimum,
                      double maximum, BOOL selectAll, BOOL keepZeros);
    // Sends every box the validate request, in list order.
    void ValidateAll();
};
