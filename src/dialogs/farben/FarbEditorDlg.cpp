/*
 * Keeps one edited colour in step across a hue/saturation field, a brightness bar, six number
 * edits and a colour box, and moves it to and from the rows of a derived dialog. A change enters
 * through the field, the bar or a typed number; each path computes the colour and updates the
 * other controls. The row boxes hold the working colours, and the caller's array is filled from
 * them whenever the controls are read. Filling the controls goes the other way: it loads the rows
 * from the array and resets the editor.
 */
#include "dialogs/farben/FarbEditorDlg.h"

#include "common/Farbmodell.h"
#include "dialogs/farben/FarbNachrichten.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"

BEGIN_MESSAGE_MAP(CFarbEditorDlg, CDialog)
ON_COMMAND(IDC_FE_ZUWEISEN, &CFarbEditorDlg::OnZuweisen)
ON_COMMAND(IDC_FE_LADEN, &CFarbEditorDlg::OnLaden)
ON_MESSAGE(UM_FARBFELD, &CFarbEditorDlg::OnFarbFeld)
ON_MESSAGE(UM_HELLIGKEIT, &CFarbEditorDlg::OnHelligkeit)
END_MESSAGE_MAP()

namespace {

constexpr int kEditAnzahl = 6;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;

CHSV HsvVon(COLORREF c) {
    CHSV hsv;
    hsv.FromRGB(c);
    return hsv;
}

}  // namespace

// Only the pointers are kept, so the three arrays must outlive the dialog. Each needs at least
// zeilen entries, and zeilen must not exceed kMaxZeilen, the size of m_zeilenBoxen.
CFarbEditorDlg::CFarbEditorDlg(UINT idd, CWnd* parent, COLORREF* farben, const int* radios,
                               const int* boxen, int zeilen)
    : CDialog(idd, parent), m_pFarben(farben), m_radios(radios), m_boxen(boxen), m_nZeilen(zeilen) {}

void CFarbEditorDlg::EditorItems(std::vector<DialogItemTemplate>& items, int grundId, short grundX, short x,
                                 const char* zuweisen, const char* laden) {
    const short y = 8;
    items.push_back({-1, "STATIC", SS_LEFT, "Setze alle Farben auf ", 8, 132, 76, 8});
    // WS_GROUP ends the group before it, so radio buttons added earlier do not run on into the
    // editor's controls.
    items.push_back({grundId, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "Grundeinstellung", grundX, 129, 58, 14});
    items.push_back({IDC_FE_FELD, "STATIC", SS_NOTIFY, "", x, y, 120, 120});
    items.push_back({IDC_FE_LEISTE, "STATIC", SS_NOTIFY, "", short(x + 124), y, 20, 120});
    const char* namen[kEditAnzahl] = {"&Farbe:", "&S\xE4tt:", "H&ell:", "&Rot:", "&Gr\xFCn:", "&Blau:"};
    for (int i = 0; i < kEditAnzahl; ++i) {
        // Rows are 16 units apart, with 8 more before red: brightness lands at 40, red at 64, blue
        // at 96. The ids are counted up with i, so the names must keep the order of the id
        // constants.
        const short zeile = short(y + i * 16 + (i >= 3 ? 8 : 0));
        items.push_back({-1, "STATIC", SS_LEFT, namen[i], short(x + 150), short(zeile + 2), 26, 8});
        items.push_back({IDC_FE_FARBE + i, "EDIT", kEdit, "", short(x + 178), zeile, 26, 12});
    }
    items.push_back({-1, "STATIC", SS_LEFT, "Farbe", short(x + 150), short(y + 106), 26, 8});
    items.push_back({IDC_FE_BOX, "STATIC", SS_LEFT, "", short(x + 178), short(y + 104), 26, 16});
    items.push_back({IDC_FE_ZUWEISEN, "BUTTON", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP | WS_GROUP,
                     zuweisen, x, short(y + 126), 56, 20});
    items.push_back({IDC_FE_LADEN, "BUTTON", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, laden,
                     short(x + 60), short(y + 126), 56, 20});
    items.push_back({IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, "OK", 8, 158, 50, 14});
    items.push_back({IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 62, 158, 50, 14});
}

BOOL CFarbEditorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CFarbEditorDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The members are attached to their windows first, since everything below calls into them.
    for (int i = 0; i < kEditAnzahl; ++i) {
        DDX_Control(pDX, IDC_FE_FARBE + i, m_edits[i]);
    }
    DDX_Control(pDX, IDC_FE_LEISTE, m_leiste);
    DDX_Control(pDX, IDC_FE_FELD, m_feld);
    DDX_Control(pDX, IDC_FE_BOX, m_box);
    for (int i = 0; i < m_nZeilen; ++i) {
        DDX_Control(pDX, m_boxen[i], m_zeilenBoxen[i]);
    }
    // The row is the position within the radio group that starts at the first id, or -1 when none
    // is checked.
    DDX_Radio(pDX, m_radios[0], m_nZeile);
    // Every read copies the rows into the array, also the reads by the assign and load buttons, so
    // the array can change before OK.
    if (pDX->m_bSaveAndValidate) {
        for (int i = 0; i < m_nZeilen; ++i) {
            m_pFarben[i] = m_zeilenBoxen[i].GetColor();
        }
    } else {
        EditorLaden();
    }
}

// The editor starts at the field's origin and mid brightness: grey.
void CFarbEditorDlg::EditorLaden() {
    for (CParaEditBox& edit : m_edits) {
        edit.SetParams(3, 0, 0, 255, FALSE, FALSE);
    }
    m_feld.SetHueSat(0, 0);
    m_leiste.SetValue(kStartHelligkeit);
    int h = 0;
    int s = 0;
    // Hue, saturation and brightness are read back from the controls, so the edits show what those
    // really hold.
    m_feld.GetHueSat(h, s);
    const int v = m_leiste.GetValue();
    m_leiste.SetHueSat(h, s);
    Schreiben(IDC_FE_FARBE, h);
    Schreiben(IDC_FE_SAETTIGUNG, s);
    Schreiben(IDC_FE_HELL, v);
    // With saturation 0 the hue has no effect, and brightness 128 gives equal parts of red, green
    // and blue.
    const COLORREF c = CHSV(BYTE(h), BYTE(s), BYTE(v)).ToRGB();
    RgbSchreiben(c);
    m_box.SetColor(c);
    for (int i = 0; i < m_nZeilen; ++i) {
        m_zeilenBoxen[i].SetColor(m_pFarben[i]);
    }
}

// The id is turned into an index, 706 for red into 3; only 703 to 708 are valid here and in
// Schreiben.
int CFarbEditorDlg::Wert(int id) { return m_edits[id - IDC_FE_FARBE].GetInt(); }

void CFarbEditorDlg::Schreiben(int id, int value) { m_edits[id - IDC_FE_FARBE].SetValue(value); }

void CFarbEditorDlg::RgbSchreiben(COLORREF c) {
    Schreiben(IDC_FE_ROT, GetRValue(c));
    Schreiben(IDC_FE_GRUEN, GetGValue(c));
    Schreiben(IDC_FE_BLAU, GetBValue(c));
}

void CFarbEditorDlg::OnZuweisen() {
    // The read fetches the checked row, but it also copies the rows into the array before the new
    // colour is set. The array therefore still has the old colour when NachZuweisen runs and gets
    // the new one with the next read.
    UpdateData(TRUE);
    if (m_nZeile >= 0 && m_nZeile < m_nZeilen) {
        m_zeilenBoxen[m_nZeile].SetColor(m_box.GetColor());
    }
    NachZuweisen();
}

void CFarbEditorDlg::OnLaden() {
    UpdateData(TRUE);
    // With no row checked the box keeps its colour, and the editor is set again from that.
    if (m_nZeile >= 0 && m_nZeile < m_nZeilen) {
        m_box.SetColor(m_zeilenBoxen[m_nZeile].GetColor());
    }
    EditorAusFarbe(m_box.GetColor());
}

void CFarbEditorDlg::EditorAusFarbe(COLORREF c) {
    const CHSV hsv = HsvVon(c);
    Schreiben(IDC_FE_FARBE, hsv.m_Hue);
    Schreiben(IDC_FE_SAETTIGUNG, hsv.m_Saturation);
    Schreiben(IDC_FE_HELL, hsv.m_Value);
    m_leiste.SetHueSat(hsv.m_Hue, hsv.m_Saturation);
    m_feld.SetHueSat(hsv.m_Hue, hsv.m_Saturation);
    m_leiste.SetValue(hsv.m_Value);
    // The edits get the parts of the given colour itself, not of its HSV form, so rounding does
    // not alter them.
    RgbSchreiben(c);
}

void CFarbEditorDlg::OnGrundeinstellung() {
    // The array is filled first and then shown. Reading the controls in between would overwrite
    // the standard colours with those of the row boxes.
    StandardFarbenLesen();
    UpdateData(FALSE);
}

LRESULT CFarbEditorDlg::OnFarbFeld(WPARAM, LPARAM lParam) {
    // Hue is in the low word, saturation in the high one: 40 and 200 arrive as 200 * 65536 + 40 =
    // 13107240. The brightness comes from its edit.
    const int hue = LOWORD(DWORD(lParam));
    const int sat = HIWORD(DWORD(lParam));
    const COLORREF c = CHSV(BYTE(hue), BYTE(sat), BYTE(Wert(IDC_FE_HELL))).ToRGB();
    m_bProgrammAenderung = 1;
    Schreiben(IDC_FE_FARBE, hue);
    Schreiben(IDC_FE_SAETTIGUNG, sat);
    RgbSchreiben(c);
    m_box.SetColor(c);
    m_leiste.SetHueSat(hue, sat);
    return 0;
}

LRESULT CFarbEditorDlg::OnHelligkeit(WPARAM, LPARAM lParam) {
    const int hell = int(lParam);
    // Hue and saturation have not changed, so neither the field nor the bar's colouring needs
    // setting here.
    const COLORREF c =
        CHSV(BYTE(Wert(IDC_FE_FARBE)), BYTE(Wert(IDC_FE_SAETTIGUNG)), BYTE(hell)).ToRGB();
    m_bProgrammAenderung = 1;
    Schreiben(IDC_FE_HELL, hell);
    RgbSchreiben(c);
    m_box.SetColor(c);
    return 0;
}

BOOL CFarbEditorDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Relies on the six edit ids being consecutive. Everything else, the buttons included, goes on
    // to the base and the message map.
    if (HIWORD(wParam) == EN_CHANGE && id >= IDC_FE_FARBE && id <= IDC_FE_BLAU) {
        EditGeaendert(id);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CFarbEditorDlg::EditGeaendert(int id) {
    // Only what the user types counts; the editor's own writes go to edits
    // without the focus.
    CWnd* focus = GetFocus();
    // Without this test a typed red would rewrite the hue, whose change message would in turn
    // rewrite the red being typed.
    if (focus == nullptr || focus->m_hWnd != m_edits[id - IDC_FE_FARBE].m_hWnd) {
        return;
    }
    if (m_bProgrammAenderung) {
        m_bProgrammAenderung = 0;
        return;
    }
    // The first three ids are hue, saturation and brightness; the later ones take the RGB path
    // below.
    if (id <= IDC_FE_HELL) {
        const int h = Wert(IDC_FE_FARBE);
        const int s = Wert(IDC_FE_SAETTIGUNG);
        const int v = Wert(IDC_FE_HELL);
        const COLORREF c = CHSV(BYTE(h), BYTE(s), BYTE(v)).ToRGB();
        RgbSchreiben(c);
        m_box.SetColor(c);
        if (id != IDC_FE_HELL) {
            m_leiste.SetHueSat(h, s);
        }
        m_feld.SetHueSat(h, s);
        m_leiste.SetValue(v);
        return;
    }
    // The box shows the colour after the round trip through HSV; the edits
    // keep what was typed.
    const COLORREF c0 = RGB(BYTE(Wert(IDC_FE_ROT)), BYTE(Wert(IDC_FE_GRUEN)), BYTE(Wert(IDC_FE_BLAU)));
    const CHSV hsv = HsvVon(c0);
    Schreiben(IDC_FE_FARBE, hsv.m_Hue);
    Schreiben(IDC_FE_SAETTIGUNG, hsv.m_Saturation);
    Schreiben(IDC_FE_HELL, hsv.m_Value);
    // Assigning takes the colour from this box, so a row receives the converted colour, which
    // rounding can move slightly off the typed numbers.
    m_box.SetColor(hsv.ToRGB());
    m_leiste.SetHueSat(hsv.m_Hue, hsv.m_Saturation);
    m_feld.SetHueSat(hsv.m_Hue, hsv.m_Saturation);
    m_leiste.SetValue(hsv.m_Value);
}
