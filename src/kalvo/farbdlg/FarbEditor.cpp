/*
 * Keeps a colour's six numbers, field, bar and sample in step. The edits hold the current colour;
 * there is no separate copy. A change enters through NachFeld, NachBalken or NachEdit, which read
 * what they need from the edits, convert between HSV and RGB and update the other controls.
 * Verbinde has to come first, since every number is read and written through the dialog it stores.
 */
#include "kalvo/farbdlg/FarbEditor.h"

#include "common/Farbmodell.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "platform/ui/dialogs/Dialog.h"

namespace {

// Keeps the low eight bits, so values wrap instead of stopping at the limit: 256 becomes 0 and -1
// becomes 255.
BYTE AlsByte(int v) {
    return BYTE(v & 0xFF);
}

}  // namespace

void CFarbEditor::Verbinde(CDialog* dialog) {
    m_pDialog = dialog;
    m_Feld.SubclassDlgItem(IDC_FE_FELD, dialog);
    m_Balken.SubclassDlgItem(IDC_FE_BALKEN, dialog);
    m_Probe.SubclassDlgItem(IDC_FE_PROBE, dialog);
    for (int i = 0; i < 6; ++i) {
        // Relies on the six ids being consecutive from IDC_FE_FARBE, in the order of m_Edit.
        m_Edit[i].SubclassDlgItem(IDC_FE_FARBE + i, dialog);
        m_Edit[i].SetBereich(0, 255);
    }
}

int CFarbEditor::Zahl(int id) const {
    return int(m_pDialog->GetDlgItemInt(id, nullptr, TRUE));
}

void CFarbEditor::SetzeZahl(int id, int wert) {
    m_pDialog->SetDlgItemInt(id, UINT(wert), TRUE);
}

void CFarbEditor::SetzeRgb(COLORREF farbe) {
    SetzeZahl(IDC_FE_ROT, GetRValue(farbe));
    SetzeZahl(IDC_FE_GRUEN, GetGValue(farbe));
    SetzeZahl(IDC_FE_BLAU, GetBValue(farbe));
}

void CFarbEditor::SetzeHsv(const CHSV& hsv) {
    SetzeZahl(IDC_FE_FARBE, hsv.m_Hue);
    SetzeZahl(IDC_FE_SAETTIGUNG, hsv.m_Saturation);
    SetzeZahl(IDC_FE_HELL, hsv.m_Value);
}

COLORREF CFarbEditor::RgbFarbe() const {
    return RGB(AlsByte(Zahl(IDC_FE_ROT)), AlsByte(Zahl(IDC_FE_GRUEN)), AlsByte(Zahl(IDC_FE_BLAU)));
}

COLORREF CFarbEditor::HsvFarbe() const {
    return CHSV(AlsByte(Zahl(IDC_FE_FARBE)), AlsByte(Zahl(IDC_FE_SAETTIGUNG)),
                AlsByte(Zahl(IDC_FE_HELL)))
        .ToRGB();
}

void CFarbEditor::Setze(COLORREF farbe) {
    CHSV hsv;
    hsv.FromRGB(farbe);
    SetzeHsv(hsv);
    m_Probe.SetFarbe(farbe);
    m_Balken.SetFarbe(hsv.m_Hue, hsv.m_Saturation);
    m_Balken.SetWert(hsv.m_Value);
    m_Feld.SetPosition(hsv.m_Hue, hsv.m_Saturation);
    SetzeRgb(farbe);
}

void CFarbEditor::NachFeld(LPARAM lParam) {
    // Hue is in the low word, saturation in the high word: 0x00400080 means hue 128 and saturation
    // 64.
    const BYTE hue = AlsByte(LOWORD(DWORD(lParam)));
    const BYTE saettigung = AlsByte(HIWORD(DWORD(lParam)));
    const COLORREF farbe = CHSV(hue, saettigung, AlsByte(Zahl(IDC_FE_HELL))).ToRGB();
    // Has to be set before the first SetzeZahl, because an edit sends its change notice while its
    // text is being set.
    m_echo = true;
    SetzeZahl(IDC_FE_FARBE, hue);
    SetzeZahl(IDC_FE_SAETTIGUNG, saettigung);
    SetzeRgb(farbe);
    m_Probe.SetFarbe(farbe);
    m_Balken.SetFarbe(hue, saettigung);
}

void CFarbEditor::NachBalken(LPARAM lParam) {
    const BYTE wert = AlsByte(int(lParam));
    const COLORREF farbe =
        CHSV(AlsByte(Zahl(IDC_FE_FARBE)), AlsByte(Zahl(IDC_FE_SAETTIGUNG)), wert).ToRGB();
    m_echo = true;
    SetzeZahl(IDC_FE_HELL, wert);
    SetzeRgb(farbe);
    m_Probe.SetFarbe(farbe);
}

void CFarbEditor::NachEdit(int id) {
    CWnd* edit = m_pDialog->GetDlgItem(id);
    if (edit == nullptr || CWnd::GetFocus() != edit) {
        return;  // the editor's own settings of edits without the focus
    }
    if (m_echo) {
        m_echo = false;
        return;
    }
    // The red, green and blue edits have the highest ids. Only the HSV numbers are rewritten here,
    // so what is being typed stays untouched.
    if (id >= IDC_FE_ROT) {
        const COLORREF farbe = RgbFarbe();
        CHSV hsv;
        hsv.FromRGB(farbe);
        SetzeHsv(hsv);
        m_Probe.SetFarbe(farbe);
        m_Balken.SetFarbe(hsv.m_Hue, hsv.m_Saturation);
        m_Balken.SetWert(hsv.m_Value);
        m_Feld.SetPosition(hsv.m_Hue, hsv.m_Saturation);
        return;
    }
    const COLORREF farbe = HsvFarbe();
    SetzeRgb(farbe);
    m_Probe.SetFarbe(farbe);
    const int hue = Zahl(IDC_FE_FARBE);
    const int saettigung = Zahl(IDC_FE_SAETTIGUNG);
    // The bar's colours depend on hue and saturation alone, so a new value needs only SetWert
    // below.
    if (id != IDC_FE_HELL) {
        m_Balken.SetFarbe(hue, saettigung);
    }
    m_Feld.SetPosition(AlsByte(hue), AlsByte(saettigung));
    m_Balken.SetWert(Zahl(IDC_FE_HELL));
}
