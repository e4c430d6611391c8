#pragma once
// "Farbe einstellen": one colour set in the HSV/RGB colour editor. The
// caller sets the colour, runs the dialog and reads the colour after OK.

#include "muster/farbdlg/FarbEditor.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"

class CFarbeEinstellenDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    // Template IDD_FARBE_EINSTELLEN + language.
    CFarbeEinstellenDlg(UINT vorlage, CWnd* parent);

    void SetFarbe(COLORREF farbe) { m_farbe = farbe; }
    COLORREF GetFarbe() const { return m_farbe; }
    int GetSprache() const { return m_sprache; }
    CFarbEditor& Editor() { return m_Editor; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT OnFarbFeld(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelligkeit(WPARAM wParam, LPARAM lParam);
    // The edits' change notices, hue to blue.
    void OnFarbe();
    void OnSaettigung();
    void OnHell();
    void OnRot();
    void OnGruen();
    void OnBlau();

private:
    int m_sprache;
    COLORREF m_farbe = 0;
    CFarbEditor m_Editor;
};
