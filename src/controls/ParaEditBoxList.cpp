/*
 * Creates numeric boxes on demand for dialog items and deletes them with the list. CObList stores
 * plain object pointers, so the casts hold only while nothing but a CParaEditBox is put in.
 */
#include "controls/ParaEditBoxList.h"

#include "controls/ControlNotices.h"
#include "controls/ParaEditBox.h"

CParaEditBoxList::~CParaEditBoxList() {
    while (!IsEmpty()) {
        delete static_cast<CParaEditBox*>(RemoveHead());
    }
}

CParaEditBox* CParaEditBoxList::FindById(int id) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        auto* box = static_cast<CParaEditBox*>(GetNext(pos));
        if (box->GetDlgCtrlID() == id) {
            return box;
        }
    }
    return nullptr;
}

CParaEditBox* CParaEditBoxList::Add(CWnd* parent, int id, WORD intDigits, WORD decimals,
                                    double minimum, double maximum, BOOL selectAll,
                                    BOOL keepZeros) {
    CParaEditBox* box = FindById(id);
    // A repeated call for an id finds the box again and only renews its limits; the item is not
    // subclassed twice.
    if (box == nullptr) {
        box = new CParaEditBox;
        box->SubclassDlgItem(UINT(id), parent);
        AddTail(box);
    }
    box->SetParams(intDigits, decimals, minimum, maximum, selectAll, keepZeros);
    return box;
}

void CParaEditBoxList::ValidateAll() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        static_cast<CParaEditBox*>(GetNext(pos))->SendMessage(UM_CTRL_PRESS, 0, 0);
    }
}
