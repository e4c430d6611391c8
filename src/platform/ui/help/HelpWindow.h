#pragma once
// The program's help window: a top-level, non-modal window that shows the
// HTML pages of a help file (HelpFile.h) with back, forward and contents
// buttons. Its title is the shown page's <title>. One window serves every
// request; a request brings it to the front on the page asked for.

#include <memory>
#include <string>

#include "platform/core/Types.h"
#include "platform/ui/help/HelpFile.h"

class QWidget;

namespace ui {

class HelpWindow {
public:
    HelpWindow();
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Shows the help file's contents page, or the page of the help id (its
    // contents when the map names none). False when the file cannot be
    // opened; the window then stays as it was.
    bool ShowContents(const std::string& helpFile);
    bool ShowTopic(const std::string& helpFile, DWORD_PTR helpId);
    void Close();

    bool IsVisible() const;
    // The window's title (the page's <title>) and the page file shown.
    std::string GetTitle() const;
    std::string GetPageFile() const;
    // The anchor of the shown page's address, without '#'; empty when none.
    std::string GetAnchor() const;
    QWidget* GetWidget() const;
    // The buttons, for a person's clicks in tests.
    void Back();
    void Forward();
    void Home();

private:
    class Fenster;
    bool Zeige(const std::string& helpFile, const std::string& reference);

    HelpFile m_file;
    std::unique_ptr<Fenster> m_fenster;
};

}  // namespace ui
