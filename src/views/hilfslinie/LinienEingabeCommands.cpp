// The input of a drawing line as commands: "Erstellen" opens it, each
// "Punkt einfügen" is a step that the end of a degenerate input rolls back.

#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineUndoCommand.h"

namespace {

// Latin-1, like the program's string table.
constexpr const char* kNameErstellen = "Erstellen";
// The g after \xFC is no hex digit, so this literal can stay in one piece.
constexpr const char* kNamePunktEinfuegen = "Punkt einf\xFCgen";

}  // namespace

// ---- Erstellen ---------------------------------------------------------------------

LinieErstellenCommand::LinieErstellenCommand(const CFloatVect& point) : m_Point(point) {
    m_Name = kNameErstellen;
}

LinieErstellenCommand::~LinieErstellenCommand() {
    delete m_pCopy;
}

// Opens a new line at the given point. The state is read first, so that Undo returns to the time
// before the input began.
bool LinieErstellenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    CHelplineBaustein* line = editor.CreateLine(m_Point);
    if (line == nullptr) {
        return false;
    }
    m_nId = UINT(line->GetId());
    return true;
}

bool LinieErstellenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    CBaustein* line = edit->FindInZeichnung(int(m_nId));
    if (line == nullptr) {
        return false;
    }
    // Redo has no other source than this copy, so it is made while the line is still in the
    // drawing. It carries the line's id, by which later steps find it.
    StoreClone(line, m_pCopy);
    editor.ForgetBaustein(line);
    RemoveBaustein(view, line);
    editor.SetState(&m_Before);
    return true;
}

bool LinieErstellenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_pCopy == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_Before);
    // The line is inserted after the old state is set, so that setting the state can't undo what
    // the insertion does in the editor.
    InsertCopy(view, m_pCopy, true);
    delete m_pCopy;
    m_pCopy = nullptr;
    return true;
}

// ---- Punkt einfügen ----------------------------------------------------------------

LinienPunktBasisCommand::~LinienPunktBasisCommand() {
    delete m_pBefore;
    delete m_pAfter;
}

// The common frame for adding a point or a whole stroke: copy the line, let Apply change it, then
// note the editor's state. When Apply fails there is no step.
bool LinienPunktBasisCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    CBaustein* line = editor.GetCurrentOrGroup();
    if (line == nullptr) {
        return false;
    }
    StoreClone(line, m_pBefore);
    if (!Apply(editor)) {
        return false;
    }
    editor.GetState(m_AfterState);
    return true;
}

bool LinienPunktBasisCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_pBefore == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    CBaustein* line = edit->FindInZeichnung(m_pBefore->GetId());
    if (line == nullptr) {
        return false;
    }
    // The changed line is saved before it is overwritten; Redo puts this copy in and doesn't call
    // Apply again.
    StoreClone(line, m_pAfter);
    ReplaceBaustein(view, m_pBefore);
    editor.SetState(&m_Before);
    return true;
}

// Two states are needed here: m_Before leads back to the starting point of the step, and
// m_AfterState is set once the line has its new points.
bool LinienPunktBasisCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_pAfter == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_Before);
    if (!ReplaceBaustein(view, m_pAfter)) {
        return false;
    }
    // The next Undo copies the line again, so this copy can go.
    delete m_pAfter;
    m_pAfter = nullptr;
    // The input's point index and kind as Do left them.
    editor.SetState(&m_AfterState);
    return true;
}

LinienPunktEinfuegenCommand::LinienPunktEinfuegenCommand(const CFloatVect& point) : m_Point(point) {
    m_Name = kNamePunktEinfuegen;
}

bool LinienPunktEinfuegenCommand::Apply(CHelplineEditor& editor) {
    return editor.AddPoint(m_Point);
}

LinienStrichEinfuegenCommand::LinienStrichEinfuegenCommand(const CSFloatVectArray& stroke) {
    m_Name = kNamePunktEinfuegen;
    // The command takes its own copy of the points, since the caller's array needn't outlive the
    // call and Redo may come much later.
    m_Stroke.Copy(stroke);
}

// The whole stroke is one step: a single Undo takes back all its points.
bool LinienStrichEinfuegenCommand::Apply(CHelplineEditor& editor) {
    return editor.AddStroke(m_Stroke);
}
