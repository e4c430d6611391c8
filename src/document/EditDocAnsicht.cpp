#include "document/EditDoc.h"

#include "views/basis/VuqView.h"

CVuqView* CEdit_Doc::GetVuqView() const {
    POSITION pos = GetFirstViewPosition();
    CView* first = pos == nullptr ? nullptr : GetNextView(pos);
    return first != nullptr && first->IsKindOf(RUNTIME_CLASS(CVuqView))
               ? static_cast<CVuqView*>(first)
               : nullptr;
}
