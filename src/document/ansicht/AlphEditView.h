#pragma once
// The alphabet editor's view: a design view of an alphabet document, whose
// letters it edits one at a time.

#include <memory>

#include "document/ansicht/VuqView.h"
#include "document/undo/punch/PunchUndoCommand.h"

class CAlphEditView : public CVuqView, public PunchKontextQuelle {
    DECLARE_DYNAMIC(CAlphEditView)

public:
    ~CAlphEditView() override;

    // The view's own element input context, in which the punch commands
    // edit the letter.
    CEingabeKontext* GetPunchKontext() override { return m_pKontext.get(); }

protected:
    CAlphEditView();

private:
    std::unique_ptr<CEingabeKontext> m_pKontext;
};
