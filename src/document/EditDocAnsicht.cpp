/*
 * Hands the document's first view to a registered conversion and returns its result, or null
 * without a view or conversion.
 */
#include "document/AnsichtZugang.h"
#include "document/EditDoc.h"

CVuqView* CEdit_Doc::GetVuqView() const {
    POSITION pos = GetFirstViewPosition();
    CView* first = pos == nullptr ? nullptr : GetNextView(pos);
    const AnsichtZugang& zugang = GetAnsichtZugang();
    return first != nullptr && zugang.alsDesignAnsicht != nullptr ? zugang.alsDesignAnsicht(first)
                                                                  : nullptr;
}
