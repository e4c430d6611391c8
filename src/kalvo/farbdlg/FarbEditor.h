#pragma once
// The HSV/RGB colour editor of the definition and colour-setting dialogs:
// field, bar, sample and the six number edits kept in step. The dialog
// forwards the field's and the bar's messages and the edits' change
// notifications. Setting edit texts from a message changes the edit that
// has the focus too: its next change notice is the editor's own echo and
// is ignored once.

#include "kalvo/farbdlg/FarbSteuerungen.h"

class CDialog;
class CHSV;

class CFarbEditor {
public:
    // Attaches the controls of the dialog; edits 243..248 get 0..255.
    void Verbinde(CDialog* dialog);
    // Shows a colour: HSV edits, RGB edits, sample, bar and field.
    void Setze(COLORREF farbe);
    // The colour of the RGB edits (each cut to a byte).
    COLORREF RgbFarbe() const;
    // The colour of the HSV edits.
    COLORREF HsvFarbe() const;

    void NachFeld(LPARAM lParam);
    void NachBalken(LPARAM lParam);
    void NachEdit(int id);

    CFarbFeld m_Feld;
    CHelligkeitsBalken m_Balken;
    CFarbProbe m_Probe;
    CZahlEdit m_Edit[6];  // hue, saturation, value, red, green, blue

private:
    int Zahl(int id) const;
    void SetzeZahl(int id, int wert);
    void SetzeRgb(COLORREF farbe);
    void SetzeHsv(const CHSV& hsv);

    CDialog* m_pDialog = nullptr;
    bool m_echo = false;
};
