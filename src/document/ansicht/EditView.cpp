/*
 * Turns block ids into a selection, passing over ids without a block, and hands pattern imports to
 * the document.
 */
#include "document/ansicht/EditView.h"

#include "document/EditDoc.h"

#include "platform/core/WordArrays.h"

void CEdit_View::SelectBausteinById(int id, bool add) {
    if (CBaustein* block = FindBaustein(id)) {
        SelectBaustein(block, add);
    }
}

void CEdit_View::SelectBausteineById(const CDWordArray* ids, bool add) {
    // Cleared once, even for null ids; the loop then always adds, or only the last block would
    // stay selected.
    if (!add) {
        DeselectBaustein(nullptr);
    }
    if (ids == nullptr) {
        return;
    }
    for (INT_PTR i = 0; i < ids->GetSize(); ++i) {
        SelectBausteinById(int(ids->GetAt(i)), true);
    }
}

bool CEdit_View::ImportiereMuster(const CString& datei, CDWordArray& ids) {
    CEdit_Doc* doc = GetEditDoc();
    return doc != nullptr && doc->ImportiereMuster(datei, ids) != FALSE;
}

