#pragma once
// The please-wait window behind the design objects' CBitteWartenDlg: a small
// modeless dialog (template 167) over the main window with the operation's
// text and a line of dots that grows with every progress step. The display
// is installed once at start; it opens at most one window at a time.

#include "model/BitteWartenDlg.h"
#include "platform/ui/dialogs/Dialog.h"

#include <memory>

class CBitteWartenFenster : public CDialog {
public:
    CBitteWartenFenster();
};

class CBitteWartenAnzeige : public CBitteWartenDlg::Anzeige {
public:
    // The dots wrap after this many: the 42nd step empties the line.
    static constexpr int kMaxPunkte = 40;
    // The text of the window is read up to this many characters.
    static constexpr int kTextLaenge = 259;

    BOOL Oeffnen(const CString* text) override;
    void Schliessen() override;
    void Punkt() override;

    // The window shown now, or null.
    HWND GetShownWindow() const;

    // Installs the display behind CBitteWartenDlg (once, at start).
    static void Install();
    // Removes it and closes a window still open, for tests.
    static void Uninstall();
    static CBitteWartenAnzeige* Installed();

private:
    std::unique_ptr<CBitteWartenFenster> m_fenster;
};

// The text after one progress step of `text`: the last line holds the dots.
CString BitteWartenNaechsterPunkt(const CString& text);
