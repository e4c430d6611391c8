#pragma once
// Typing into a text in the design view and every view but the template
// view: insert a character, delete a character or line break, new line.
// Every command keeps the controller's state before the change (serial
// ids, never pointers) and gives what it creates again the ids it had, so
// that the rest of the history keeps finding letters, lines and texts.

#include <memory>
#include <vector>

#include "document/undo/UndoCommand.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Types.h"

class CVuqView;

// The string-table entries the text commands are named by.
enum TextCommandNameId : UINT {
    kNameZeichenEinfuegen = 40038,
    kNameNeueZeile = 40039,
    kNameParameter = 40040,
    kNameZeichenLoeschen = 40051,
    kNameStop = 32902,
    kNameFadenschneiden = 32903,
    kNameVertikalePositionierung = 32780,
    kNameTextausrichtung = 32841,
};

// Enters the names above into the program's string table.
void AddTextCommandTexte();

class TextUndoCommand : public UndoCommand {
protected:
    // The view's text controller; null for no view.
    static CTextController* ControllerVon(CVuqView* view);
    // The string-table entry, after its line break when it has one.
    static CString Name(UINT id);

    TextEditState m_Before;
};

class ZeichenEinfuegenCommand : public TextUndoCommand {
public:
    ZeichenEinfuegenCommand(DWORD code, bool relayout);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    DWORD m_nCode;
    int m_nRelayout;
    int m_nLetterId = 0;
    int m_nTextId = 0;
    int m_nLineId = 0;
    TextEditState m_After;
};

class ZeichenLoeschenCommand : public TextUndoCommand {
public:
    // direction 1: the letter before the caret, 0: the letter at it.
    ZeichenLoeschenCommand(BYTE direction, BYTE mode);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    BYTE m_nDirection;
    BYTE m_nMode;
    std::vector<std::unique_ptr<TextEditState>> m_Removed;
};

class NeueZeileCommand : public TextUndoCommand {
public:
    NeueZeileCommand();
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    int m_nLineId = 0;
    int m_nTextId = 0;
    TextEditState m_After;
};

// Re-stamps a re-created text and its first line with their recorded ids.
void GibTextIds(CTextController& controller, int outTextId, int textId, int firstLineId);
