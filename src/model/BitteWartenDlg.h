#pragma once
// The please-wait window as long operations of the program reach it: an
// operation shows it with its text, reports progress with Step and hides it
// when done. The window itself belongs to the dialogs; it installs its
// display here (SetAnzeige). Without one installed nothing is shown and
// Step does nothing, so calculations run the same with or without a window.
//
// At most one window is shown: a nested Show while one is shown only adds a
// progress dot, and only the instance that opened the window closes it.

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CBitteWartenDlg {
public:
    // What the dialog provides: open the window with a text (null: its
    // default text), close it, add one progress dot.
    class Anzeige {
    public:
        virtual ~Anzeige() = default;
        virtual BOOL Oeffnen(const CString* text) = 0;
        virtual void Schliessen() = 0;
        virtual void Punkt() = 0;
    };

    CBitteWartenDlg() = default;
    // Hides the window when this instance still shows it.
    ~CBitteWartenDlg();
    CBitteWartenDlg(const CBitteWartenDlg&) = delete;
    CBitteWartenDlg& operator=(const CBitteWartenDlg&) = delete;

    // TRUE only when this call opened the window.
    BOOL Show(const CString* text = nullptr);
    // TRUE when this instance showed the window and closed it.
    BOOL Hide();
    // One progress dot on the shown window, whoever shows it.
    static void Step();

    // The display the dialogs install (null: none); the previous one.
    static Anzeige* SetAnzeige(Anzeige* anzeige);

    // Suppression while the views paint: Show and Hide then do nothing (a
    // shown window stays and still takes dots). No nesting count: TRUE when
    // this call changed the flag.
    static BOOL BeginSuppress();
    static BOOL EndSuppress();
    static BOOL IsSuppressed();
    // Clears the suppression and forgets a shown window, for tests.
    static void ResetForTests();

private:
    BOOL m_bShown = FALSE;
};
