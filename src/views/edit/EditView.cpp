/*
 * Hands a design import to the view's document; without a document it fails.
 */
#include "views/edit/EditView.h"

#include "document/EditDoc.h"

#include "platform/core/WordArrays.h"


bool CEdit_View::ImportiereMuster(const CString& datei, CDWordArray& ids) {
    CEdit_Doc* doc = GetEditDoc();
    return doc != nullptr && doc->ImportiereMuster(datei, ids) != FALSE;
}

