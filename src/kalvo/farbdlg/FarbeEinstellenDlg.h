#pragma once
// "Farbe einstellen": one colour set in the HSV/RGB colour editor. The
// caller sets the colour, runs the dialog and reads the colour after OK.

#include "kalvo/farbdlg/FarbEditorDlg.h"

class CFarbeEinstellenDlg : public CFarbEditorDlg {
public:
    // Template IDD_FARBE_EINSTELLEN + language.
    CFarbeEinstellenDlg(UINT vorlage, CWnd* parent);

    void SetFarbe(COLORREF farbe) { m_farbe = farbe; }
    COLORREF GetFarbe() const { return m_farbe; }
    int GetSprache() const { return m_sprache; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_sprache;
    COLORREF m_farbe = 0;
};
