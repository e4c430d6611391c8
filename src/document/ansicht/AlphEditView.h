#pragma once
// The alphabet editor's view: a design view of an alphabet document, whose
// letters it edits one at a time.

#include "document/ansicht/VuqView.h"

class CAlphEditView : public CVuqView {
    DECLARE_DYNAMIC(CAlphEditView)

public:
    ~CAlphEditView() override;

protected:
    CAlphEditView();
};
