/*
 * Implements the edit field interface twice, over QLineEdit for one line and over QPlainTextEdit
 * for several, and chooses between them by ES_MULTILINE. Callers speak in positions where a line
 * end counts as two characters; the multi-line field converts these on the way in and out, as Qt
 * counts one. Both watch their widget through a QPointer, because Qt may delete it while the field
 * lives on. Changes travel from the Qt signal to the caller's callback, and in the multi-line
 * field the text is first trimmed to the limit.
 */
#include "platform/ui/controls/EditFields.h"

#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/WindowStyles.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace ui {

namespace {

Qt::Alignment HorizontalAlignmentOf(DWORD style) {
    // Only one of the two bits selects its alignment. Both together match neither test and give
    // left, as does none.
    const DWORD align = style & (ES_CENTER | ES_RIGHT);
    return align == ES_RIGHT ? Qt::AlignRight : align == ES_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
}

// An edit takes its colours from the parent before it paints: read-only
// edits ask as statics do.
template <class Base>
class ColouredField : public Base {
protected:
    void paintEvent(QPaintEvent* event) override {
        // The colours are set before the base class draws, so this same paint already uses them.
        // ApplyControlColours leaves an unchanged palette alone, which keeps painting from causing
        // more painting.
        if (WindowRecord* r = LookupWidget(this)) {
            ApplyControlColours(r->hwnd, this->isReadOnly() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
        }
        Base::paintEvent(event);
    }
};

class LineField final : public EditFieldAccess {
public:
    LineField(DWORD style, bool framed, int limit, std::function<void()> changed)
        : m_edit(new ColouredField<QLineEdit>) {
        m_edit->setFrame(framed);
        m_edit->setAlignment(HorizontalAlignmentOf(style) | Qt::AlignVCenter);
        m_edit->setReadOnly((style & ES_READONLY) != 0);
        m_edit->setMaxLength(limit);
        if ((style & ES_PASSWORD) != 0) {
            m_edit->setEchoMode(QLineEdit::Password);
        }
        // The signal textChanged also fires for text set by the program, which textEdited would
        // not. With the widget as context object the connection ends when the widget is deleted.
        QObject::connect(m_edit, &QLineEdit::textChanged, m_edit, [changed](const QString&) { changed(); });
    }

    // Null once the widget is gone. Most methods below use m_edit without a test and depend on the
    // window procedure having asked this first.
    QWidget* Widget() override { return m_edit; }
    CString WindowText() const override { return m_edit ? FromQt(m_edit->text()) : CString(); }
    void SetWindowText(const CString& text) override {
        m_edit->setText(ToQt(text));
        // A text set by the program counts as unmodified, so EM_GETMODIFY answers FALSE after
        // WM_SETTEXT until the user changes something.
        m_edit->setModified(false);
    }
    int TextLength() const override { return int(m_edit->text().size()); }
    void GetSelection(int& start, int& end) const override {
        // Without a selection QLineEdit reports a start of -1, so the caret's position is given
        // for both ends instead.
        if (m_edit->hasSelectedText()) {
            start = m_edit->selectionStart();
            end = m_edit->selectionEnd();
        } else {
            start = end = m_edit->cursorPosition();
        }
    }
    void SetSelection(int start, int end) override {
        const int length = TextLength();
        start = std::clamp(start, 0, length);
        end = std::clamp(end, 0, length);
        // QLineEdit wants a start and a length, so the ends are put in order first: 7 and 3 become
        // start 3, length 4.
        if (start > end) {
            std::swap(start, end);
        }
        m_edit->setSelection(start, end - start);
    }
    void ClearSelection() override { m_edit->deselect(); }
    void ReplaceSelection(const QString& text) override { m_edit->insert(text); }
    int Limit() const override { return m_edit->maxLength(); }
    void SetLimit(int chars) override { m_edit->setMaxLength(chars); }
    bool Modified() const override { return m_edit->isModified(); }
    void SetModified(bool modified) override { m_edit->setModified(modified); }
    void SetReadOnly(bool readOnly) override { m_edit->setReadOnly(readOnly); }
    bool IsReadOnly() const override { return m_edit->isReadOnly(); }
    bool CanUndo() const override { return m_edit->isUndoAvailable(); }
    void Undo() override { m_edit->undo(); }
    void Cut() override { m_edit->cut(); }
    void Copy() override { m_edit->copy(); }
    void Paste() override { m_edit->paste(); }
    void Delete() override { m_edit->del(); }

private:
    QPointer<QLineEdit> m_edit;
};

// A multi-line edit. Qt keeps "\n" line ends; the window's text and every
// position the messages speak of count "\r\n".
class MultiLineField final : public EditFieldAccess {
public:
    // The change signal is not connected here. MakeEditField does that once a shared pointer to
    // the field exists, because the handler needs a weak one.
    MultiLineField(DWORD style, bool framed, int limit) : m_edit(new ColouredField<QPlainTextEdit>), m_limit(limit) {
        if (!framed) {
            m_edit->setFrameShape(QFrame::NoFrame);
        }
        m_edit->setReadOnly((style & ES_READONLY) != 0);
        // A multi-line edit has scroll bars only when its styles ask for them
        // (a one-line box of a tool bar would else show its arrows over the text).
        m_edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
        m_edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) != 0 ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
        // Without horizontal scrolling the lines wrap at the window's edge.
        m_edit->setLineWrapMode((style & ES_AUTOHSCROLL) != 0 ? QPlainTextEdit::NoWrap
                                                              : QPlainTextEdit::WidgetWidth);
        // QPlainTextEdit has no alignment of its own, so it is set through the document. The
        // option is read, changed and written back to keep its other settings.
        QTextOption option = m_edit->document()->defaultTextOption();
        option.setAlignment(HorizontalAlignmentOf(style));
        m_edit->document()->setDefaultTextOption(option);
    }

    QPlainTextEdit* Edit() { return m_edit; }
    // Changes the field makes itself are passed over. For others the trimming comes first, so the
    // callback reads a text already within the limit and is called once for the whole change.
    void OnTextChanged(const std::function<void()>& changed) {
        if (m_settingText) {
            return;
        }
        KeepWithinLimit();
        changed();
    }

    QWidget* Widget() override { return m_edit; }
    CString WindowText() const override {
        // The text may be asked for after Qt has deleted the widget; the answer is then empty.
        if (!m_edit) {
            return CString();
        }
        QString text = m_edit->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return FromQt(text);
    }
    void SetWindowText(const CString& text) override {
        // A set text is not bound by the typing limit.
        QString plain = ToQt(text);
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // While the flag is up OnTextChanged returns at once. Otherwise KeepWithinLimit would cut
        // a long text that the program has set.
        m_settingText = true;
        m_edit->setPlainText(plain);
        m_settingText = false;
        m_edit->document()->setModified(false);
    }
    // Counted as the window text is: "ab\ncd" has 5 characters in Qt and gives 6. This is also the
    // count the limit is compared with.
    int TextLength() const override { return ToWindows(int(m_edit->toPlainText().size())); }
    void GetSelection(int& start, int& end) const override {
        const QTextCursor cursor = m_edit->textCursor();
        start = ToWindows(cursor.selectionStart());
        end = ToWindows(cursor.selectionEnd());
    }
    void SetSelection(int start, int end) override {
        QTextCursor cursor = m_edit->textCursor();
        // The first call places the anchor and the second moves only the caret. A start behind the
        // end is thus kept as a selection whose caret comes first. FromWindows brings both into
        // the text's range.
        cursor.setPosition(FromWindows(start));
        cursor.setPosition(FromWindows(end), QTextCursor::KeepAnchor);
        m_edit->setTextCursor(cursor);
    }
    void ClearSelection() override {
        QTextCursor cursor = m_edit->textCursor();
        cursor.clearSelection();
        // The cursor is a copy, so a change to it has no effect on the widget until it is set
        // back.
        m_edit->setTextCursor(cursor);
    }
    void ReplaceSelection(const QString& text) override {
        QString plain = text;
        // Line ends are brought to Qt's form first, so that "\r\n" goes in as one line end. The
        // insertion replaces the selected text, if there is some.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_edit->insertPlainText(plain);
    }
    int Limit() const override { return m_limit; }
    // A lower limit does not touch the text already there. It takes effect at the next change,
    // when OnTextChanged trims.
    void SetLimit(int chars) override { m_limit = chars; }
    bool Modified() const override { return m_edit->document()->isModified(); }
    void SetModified(bool modified) override { m_edit->document()->setModified(modified); }
    void SetReadOnly(bool readOnly) override { m_edit->setReadOnly(readOnly); }
    bool IsReadOnly() const override { return m_edit->isReadOnly(); }
    bool CanUndo() const override { return m_edit->document()->isUndoAvailable(); }
    void Undo() override { m_edit->undo(); }
    void Cut() override { m_edit->cut(); }
    void Copy() override { m_edit->copy(); }
    void Paste() override { m_edit->paste(); }
    void Delete() override { m_edit->textCursor().removeSelectedText(); }

    // Lines are the document's blocks, divided at line ends, so a long line wrapped over three
    // rows counts once. An empty text has one block and gives 1.
    int LineCount() const override { return m_edit->document()->blockCount(); }
    int LineStart(int line) const override {
        const QTextBlock block = m_edit->document()->findBlockByNumber(line);
        return block.isValid() ? ToWindows(block.position()) : -1;
    }
    int LineOfPosition(int position) const override {
        return m_edit->document()->findBlock(FromWindows(position)).blockNumber();
    }
    int LineLength(int line) const override {
        const QTextBlock block = m_edit->document()->findBlockByNumber(line);
        // A block's length includes its separator, so 1 is taken off: "cd" has block length 3 and
        // gives 2.
        return block.isValid() ? int(block.length()) - 1 : 0;
    }
    int FirstVisibleLine() const override { return m_edit->cursorForPosition(QPoint(0, 0)).blockNumber(); }
    void ScrollLines(int lines) override {
        QScrollBar* bar = m_edit->verticalScrollBar();
        // The vertical bar of a QPlainTextEdit counts in lines, not pixels, so the number can be
        // added directly. The bar holds the value within its range, which ends a scroll at the
        // first or last line.
        bar->setValue(bar->value() + lines);
    }
    void ScrollCaretIntoView() override { m_edit->ensureCursorVisible(); }

private:
    // Qt position → position counting two characters per line end.
    int ToWindows(int position) const {
        const QString text = m_edit->toPlainText();
        position = std::clamp(position, 0, int(text.size()));
        // Adds one for each line end before the position. In "ab\ncd" position 2 stays 2, and
        // position 3, the "c", becomes 4.
        return position + int(QStringView(text).left(position).count(QLatin1Char('\n')));
    }
    // Position counting "\r\n" → Qt position; one inside a line end lands
    // before it.
    int FromWindows(int position) const {
        const QString text = m_edit->toPlainText();
        int windows = 0;
        for (int i = 0; i < text.size(); ++i) {
            const int width = text.at(i) == QLatin1Char('\n') ? 2 : 1;
            // In "ab\ncd" the line end covers 2 and 3, so both give Qt position 2, while 4 gives
            // 3. A negative position gives 0, and one past the end falls out of the loop to the
            // text's length.
            if (position < windows + width) {
                return i;
            }
            windows += width;
        }
        return int(text.size());
    }
    // Typing or pasting past the limit: what went in last, before the
    // caret, is taken out again.
    void KeepWithinLimit() {
        // With a limit of 10 and a text of 12 after a paste, the excess is 2 and the two
        // characters before the caret are removed.
        const int excess = TextLength() - m_limit;
        if (excess <= 0) {
            return;
        }
        QTextCursor cursor = m_edit->textCursor();
        const int caret = cursor.position();
        int remove = 0;
        int counted = 0;
        const QString text = m_edit->toPlainText();
        // A line end counts two and is removed whole, so the text can end up one below the limit.
        // The walk stops at the start of the text even if the excess is not used up.
        while (counted < excess && remove < caret) {
            counted += text.at(caret - remove - 1) == QLatin1Char('\n') ? 2 : 1;
            ++remove;
        }
        // The removal fires textChanged again. The flag keeps that from trimming a second time and
        // from announcing the change twice.
        m_settingText = true;
        cursor.setPosition(caret - remove);
        cursor.setPosition(caret, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        m_settingText = false;
    }

    QPointer<QPlainTextEdit> m_edit;
    // In the caller's count, where a line end takes two.
    int m_limit;
    // Up while the field changes the text itself. It must be lowered again after each such change,
    // or typed changes would be neither trimmed nor announced.
    bool m_settingText = false;
};

}  // namespace

std::shared_ptr<EditFieldAccess> MakeEditField(DWORD style, bool framed, int limit,
                                               std::function<void()> changed) {
    if ((style & ES_MULTILINE) != 0) {
        auto field = std::make_shared<MultiLineField>(style, framed, limit);
        // The widget keeps this lambda, so it holds the field only weakly; it does nothing once
        // the field is gone. The widget is the context object too, so the connection ends with it.
        QObject::connect(field->Edit(), &QPlainTextEdit::textChanged, field->Edit(),
                         [weak = std::weak_ptr<MultiLineField>(field), changed = std::move(changed)] {
                             if (auto alive = weak.lock()) {
                                 alive->OnTextChanged(changed);
                             }
                         });
        return field;
    }
    // The single-line field connects its signal in its own constructor, since QLineEdit enforces
    // the limit itself and no trimming step has to come before the callback.
    return std::make_shared<LineField>(style, framed, limit, std::move(changed));
}

}  // namespace ui
