#pragma once
// The clean-up at the end of text editing: the empty lines at the end of the
// current text go, and a text left without lines leaves the design. The
// step has no name.

#include <memory>
#include <vector>

#include "views/undo/TextUndoCommand.h"

class CTextBaustein;

class TextAufraeumenCommand : public TextUndoCommand {
public:
    TextAufraeumenCommand();
    ~TextAufraeumenCommand() override;
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // The removal of Do; whether anything was removed.
    bool Entferne(CTextController& controller);

    std::vector<int> m_RemovedLines;
    std::unique_ptr<CTextBaustein> m_pRemovedText;
    int m_nTextIndex = -1;  // its place in the design list
    TextEditState m_After;
};
