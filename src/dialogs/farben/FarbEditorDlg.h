#pragma once
// The colour editor that the line-colour and drawing-colour dialogs share:
// one colour box and radio button per editable colour, and the edited colour
// in a hue/saturation field, a brightness bar, its own box and six numeric
// boxes. "laden" brings the chosen colour into the editor, "zuweisen" puts
// the edited one back.

#include <vector>

#include "controls/ParaEditBox.h"
#include "dialogs/farben/FarbBox.h"
#include "dialogs/farben/FarbFeld.h"
#include "dialogs/farben/HelligkeitsLeiste.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogTemplate.h"

constexpr int IDC_FE_FARBE = 703;
constexpr int IDC_FE_SAETTIGUNG = 704;
constexpr int IDC_FE_HELL = 705;
constexpr int IDC_FE_ROT = 706;
constexpr int IDC_FE_GRUEN = 707;
constexpr int IDC_FE_BLAU = 708;
constexpr int IDC_FE_FELD = 709;
constexpr int IDC_FE_BOX = 710;
constexpr int IDC_FE_ZUWEISEN = 711;
constexpr int IDC_FE_LADEN = 712;
constexpr int IDC_FE_LEISTE = 250;

class CFarbEditorDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kStartHelligkeit = 128;  // the editor opens at mid grey
    static constexpr int kMaxZeilen = 14;

    CFarbEditorDlg(UINT idd, CWnd* parent, COLORREF* farben, const int* radios, const int* boxen, int zeilen);

    // The row whose radio button is checked; -1 for none.
    int m_nZeile = -1;
    int m_bProgrammAenderung = 0;

    CParaEditBox m_edits[6];  // hue, saturation, brightness, red, green, blue
    CHelligkeitsLeiste m_leiste;
    CFarbFeld m_feld;
    CFarbBox m_box;  // the edited colour
    CFarbBox m_zeilenBoxen[kMaxZeilen];

    // The items below and beside the rows, for the templates: the reset
    // line with its button at grundX, the editor at editorX, OK and Cancel.
    static void EditorItems(std::vector<DialogItemTemplate>& items, int grundId, short grundX, short editorX,
                            const char* zuweisen, const char* laden);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The stored standard colours into the array.
    virtual void StandardFarbenLesen() = 0;
    virtual void NachZuweisen() {}

    void OnZuweisen();
    void OnLaden();
    void OnGrundeinstellung();
    LRESULT OnFarbFeld(WPARAM, LPARAM lParam);
    LRESULT OnHelligkeit(WPARAM, LPARAM lParam);

    COLORREF* m_pFarben;

private:
    const int* m_radios;
    const int* m_boxen;
    int m_nZeilen;

    void EditorLaden();
    void EditorAusFarbe(COLORREF c);
    void RgbSchreiben(COLORREF c);
    int Wert(int id);
    void Schreiben(int id, int value);
    void EditGeaendert(int id);
};
