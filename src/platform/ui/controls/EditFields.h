#pragma once
// The two faces of an edit control. A single-line edit is a QLineEdit, a
// multi-line one (ES_MULTILINE) a QPlainTextEdit; the edit messages are
// answered once, through this interface, in Windows character positions:
// a multi-line edit's text has "\r\n" line ends, and a position counts
// both characters of each.

#include "platform/core/String.h"
#include "platform/ui/controls/ControlStyles.h"

#include <QString>

class QWidget;

namespace ui {

class EditFieldAccess {
public:
    virtual ~EditFieldAccess() = default;

    virtual QWidget* Widget() = 0;
    // The text as the window keeps it ("\r\n" line ends).
    virtual CString WindowText() const = 0;
    virtual void SetWindowText(const CString& text) = 0;
    virtual int TextLength() const = 0;
    virtual void GetSelection(int& start, int& end) const = 0;
    // Positions are clamped to the text; end may come before start.
    virtual void SetSelection(int start, int end) = 0;
    virtual void ClearSelection() = 0;
    virtual void ReplaceSelection(const QString& text) = 0;
    virtual int Limit() const = 0;
    virtual void SetLimit(int chars) = 0;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual bool IsReadOnly() const = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void Delete() = 0;

    // Lines; a single-line edit has one.
    virtual int LineCount() const { return 1; }
    virtual int LineStart(int line) const { return line == 0 ? 0 : -1; }
    virtual int LineOfPosition(int /*position*/) const { return 0; }
    virtual int LineLength(int /*line*/) const { return TextLength(); }
    virtual int FirstVisibleLine() const { return 0; }
    virtual void ScrollLines(int /*lines*/) {}
    virtual void ScrollCaretIntoView() {}
};

}  // namespace ui

#include <functional>
#include <memory>

namespace ui {

// Makes the field for an edit of the given style (ES_MULTILINE picks the
// multi-line kind). `changed` runs after every change of the text, except
// that a multi-line edit does not announce a text set through its window
// text, as the system's multi-line edits do not.
std::shared_ptr<EditFieldAccess> MakeEditField(DWORD style, bool framed, int limit,
                                               std::function<void()> changed);

}  // namespace ui
