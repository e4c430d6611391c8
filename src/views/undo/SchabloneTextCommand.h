#pragma once
// Typing into a text of the template view: the template view's family of
// "Zeichen einfügen", "Zeichen löschen" and "neue Zeile". Its records find
// the caret again by index (text, line, letter), not by serial id.

#include <memory>
#include <vector>

#include "document/undo/UndoCommand.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Types.h"

class SchabloneTextCommand : public UndoCommand {
protected:
    // The view's text controller; null for no view.
    static CTextController* ControllerVon(CVuqView* view);

    TextCursorState m_Before;
    TextCursorState m_After;
};

class SchabloneZeichenEinfuegenCommand : public SchabloneTextCommand {
public:
    SchabloneZeichenEinfuegenCommand(DWORD code, bool relayout);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    DWORD m_nCode;
    int m_nRelayout;
};

class SchabloneZeichenLoeschenCommand : public SchabloneTextCommand {
public:
    SchabloneZeichenLoeschenCommand(BYTE direction, BYTE mode);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    BYTE m_nDirection;
    BYTE m_nMode;
    std::vector<std::unique_ptr<TextCursorState>> m_Removed;
};

class SchabloneNeueZeileCommand : public SchabloneTextCommand {
public:
    SchabloneNeueZeileCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
};
