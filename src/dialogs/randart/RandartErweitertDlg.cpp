/*
 * Edits a sequence of up to nine percentages as rows of check box, edit and slider, and keeps
 * named-by-number presets of such sequences in the profile. The sliders hold the values:
 * TakeFields reads them into m_strRandfolge, FillFields parses that text back into the rows, and
 * the edits follow. Rows in use form a prefix, which CheckGeklickt maintains and WerteDerZeilen
 * relies on. The owner-drawn combo shows each preset as a jagged line and, with nothing selected,
 * the current rows. Preset changes go to the array, then the profile, then back into array and
 * combo.
 */
#include "dialogs/randart/RandartErweitertDlg.h"

#include <cstdlib>
#include <string>

#include "controls/FolgenVorlagen.h"
#include "controls/GezeichneteBilder.h"
#include "dialogs/randart/RandartErweitertResources.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "plenmora/records/NumberLists.h"

IMPLEMENT_DYNAMIC(CRandartErweitertDlg, CDialog)

BEGIN_MESSAGE_MAP(CRandartErweitertDlg, CDialog)
ON_MESSAGE(WM_VSCROLL, &CRandartErweitertDlg::OnSliderScroll)
ON_WM_DRAWITEM()
ON_CONTROL(CBN_SELCHANGE, IDC_RE_VORLAGEN, &CRandartErweitertDlg::OnVorlageGewaehlt)
ON_COMMAND(IDC_RE_SPEICHERN, &CRandartErweitertDlg::OnSpeichern)
ON_COMMAND(IDC_RE_UEBERSCHREIBEN, &CRandartErweitertDlg::OnUeberschreiben)
ON_COMMAND(IDC_RE_LOESCHEN, &CRandartErweitertDlg::OnLoeschen)
END_MESSAGE_MAP()

const CRandartErweitertDlg::ZeilenIds CRandartErweitertDlg::kZeilenIds[kZeilen] = {
    {1937, 1938, 1305}, {1939, 1940, 1311}, {1941, 1942, 1943},
    {1944, 1945, 1946}, {1947, 1948, 1949}, {1950, 1951, 1952},
    {1953, 1954, 1955}, {1956, 1957, 1958}, {1959, 1960, 1961}};

namespace {

constexpr char kSektion[] = "RandFolgen";
constexpr int kProzent = 100;
constexpr double kProProzent = 0.01;
// Bounds of a coarse test for edit ids. Other controls have ids in between, so ZeileVon still has
// to decide.
constexpr int kErsteEditId = 1305;
constexpr int kLetzteEditId = 1961;
constexpr int kItemHoehe = 90;
constexpr int kZeichenRand = 4;
constexpr int kFokusRand = 3;
constexpr COLORREF kGrund = RGB(192, 192, 192);
constexpr COLORREF kObereLinie = RGB(128, 0, 0);
constexpr COLORREF kUntereLinie = RGB(128, 128, 128);
constexpr COLORREF kZacken = RGB(0, 0, 255);

constexpr char kPraefix[] = "RandReihe";

CString Schluessel(int k) {
    return folgenvorlagen::Schluessel(kPraefix, k);
}

bool Ja(UINT frage) {
    return AfxMessageBox(frage, MB_YESNO) == IDYES;
}

}  // namespace

CRandartErweitertDlg::CRandartErweitertDlg(CWnd* pParent)
    : CDialog(IDD_RANDART_ERWEITERT, pParent) {
    AddRandartErweitertResources();
}

// Finds the row whose check box, edit or slider has this id; the member pointer picks the column
// to search. An id that is not in that column gives -1.
int CRandartErweitertDlg::ZeileVon(int id, int ZeilenIds::*feld) const {
    for (int i = 0; i < kZeilen; ++i) {
        if (kZeilenIds[i].*feld == id) {
            return i;
        }
    }
    return -1;
}

void CRandartErweitertDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RE_UEBERSCHREIBEN, m_Ueberschreiben);
    DDX_Control(pDX, IDC_RE_SPEICHERN, m_Speichern);
    DDX_Control(pDX, IDC_RE_LOESCHEN, m_Loeschen);
    DDX_Control(pDX, IDC_RE_VORLAGEN, m_Vorlagen);
    for (int i = 0; i < kZeilen; ++i) {
        DDX_Control(pDX, kZeilenIds[i].edit, m_Edit[i]);
        DDX_Control(pDX, kZeilenIds[i].slider, m_Slider[i]);
        // On filling this writes the old row flags first; FillFields then sets them from the
        // sequence and corrects the boxes through ZeilenAnwenden.
        DDX_Check(pDX, kZeilenIds[i].check, m_bZeile[i]);
    }
    if (pDX->m_bSaveAndValidate) {
        TakeFields();
    } else {
        FillFields();
    }
}

void CRandartErweitertDlg::WerteDerZeilen(CDoubleArray& werte) {
    werte.RemoveAll();
    // Stops at the first row that is off, so values behind it do not count.
    for (int i = 0; i < kZeilen && m_bZeile[i] != 0; ++i) {
        // A vertical slider has position 0 at the top, so the scale is turned round: position 25
        // means 75 percent and gives 0.75.
        werte.Add((kProzent - m_Slider[i].GetPos()) * kProProzent);
    }
}

void CRandartErweitertDlg::TakeFields() {
    CDoubleArray werte;
    WerteDerZeilen(werte);
    FormatDoubleList(werte, m_strRandfolge);
}

void CRandartErweitertDlg::FillFields() {
    CDoubleArray werte;
    ParseDoubleList(m_strRandfolge, werte);
    const int n = int(werte.GetSize());
    // Setting an edit's text moves its slider back through EN_CHANGE; the
    // positions here are already right.
    m_bFuellen = true;
    CString text;
    for (int i = 0; i < kZeilen; ++i) {
        // The range must be set before the position, which is clamped to it.
        m_Slider[i].SetRange(0, kProzent);
        // Values beyond the ninth are dropped. An empty sequence switches every row off.
        if (i < n) {
            m_bZeile[i] = 1;
            m_Slider[i].SetPos(kProzent -
                               int(werte[i] * kProzent));  // the control clamps to 0..100
            // The text is read back from the slider and so shows the clamped value: 1.5 asks for
            // position -50, the slider stays at 0 and the edit shows 100.
            text.Format("%d", kProzent - m_Slider[i].GetPos());
        } else {
            m_bZeile[i] = 0;
            m_Slider[i].SetPos(kProzent);
            text = "0";
        }
        m_Edit[i].SetWindowText(text);
    }
    m_bFuellen = false;
    ZeilenAnwenden();
}

// Brings check boxes and enabling in line with m_bZeile. Values are not touched, so a row switched
// off and on again keeps its slider position.
void CRandartErweitertDlg::ZeilenAnwenden() {
    for (int i = 0; i < kZeilen; ++i) {
        CheckDlgButton(kZeilenIds[i].check, m_bZeile[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
        m_Slider[i].EnableWindow(m_bZeile[i] != 0);
        m_Edit[i].EnableWindow(m_bZeile[i] != 0);
    }
}

// Once a row is changed by hand the combo no longer shows a preset, and its field is redrawn from
// the rows; Invalidate is needed when nothing was selected already. m_nAuswahl stays, so
// overwriting and deleting still refer to the preset chosen last.
void CRandartErweitertDlg::AuswahlAufheben() {
    m_Vorlagen.SetCurSel(-1);
    m_Vorlagen.Invalidate();
}

BOOL CRandartErweitertDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Index -1 is the closed field, index 0 the entries of the list.
    m_Vorlagen.SetItemHeight(-1, kItemHoehe);
    m_Vorlagen.SetItemHeight(0, kItemHoehe);
    // The dropped list reaches 458 pixels below the combo's top: this
    // layer's combo takes the list height from the template, its window
    // stays as high as the closed field.
    VorlagenLesen();
    ZeilenAnwenden();
    m_Vorlagen.SetWindowText("");
    static const int kKnoepfe[] = {IDC_RE_LOESCHEN, IDC_RE_SPEICHERN, IDC_RE_UEBERSCHREIBEN};
    static const UINT kBilder[] = {IDB_RE_LOESCHEN, IDB_RE_SPEICHERN, IDB_RE_UEBERSCHREIBEN};
    ZeigeBilder(this, kKnoepfe, kBilder, m_Bilder, 3, BM_SETIMAGE);
    return TRUE;
}

// The save pass ends in TakeFields, so m_strRandfolge holds the rows when the dialog closes.
void CRandartErweitertDlg::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

// Catches the clicks and edit changes of the rows before the message map, since their ids are
// looked up in the row table. Other commands go on to the base class.
BOOL CRandartErweitertDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        const int zeile = ZeileVon(id, &ZeilenIds::check);
        if (zeile >= 0) {
            CheckGeklickt(zeile);
            return TRUE;
        }
    } else if (code == EN_CHANGE && id >= kErsteEditId && id <= kLetzteEditId) {
        const int zeile = ZeileVon(id, &ZeilenIds::edit);
        // Changes made by FillFields and SliderBewegt are ignored here; otherwise writing a text
        // would move the slider and drop the selection.
        if (zeile >= 0 && !m_bFuellen) {
            EditGeaendert(zeile);
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// A slider reports the end of a mouse drag this way; the edit is brought up to date once more.
BOOL CRandartErweitertDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* kopf = reinterpret_cast<const NMHDR*>(lParam);
    if (kopf != nullptr && kopf->code == NM_RELEASEDCAPTURE) {
        const int zeile = ZeileVon(int(kopf->idFrom), &ZeilenIds::slider);
        if (zeile >= 0) {
            SliderBewegt(zeile);
            *pResult = 0;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

// A slider's scroll message names the slider in lParam (it is no scroll bar).
LRESULT CRandartErweitertDlg::OnSliderScroll(WPARAM wParam, LPARAM lParam) {
    const HWND slider = reinterpret_cast<HWND>(lParam);
    // A null handle means the window's own scroll bar, which belongs to no row.
    if (slider != nullptr) {
        const int zeile = ZeileVon(CWnd::FromHandle(slider)->GetDlgCtrlID(), &ZeilenIds::slider);
        if (zeile >= 0) {
            SliderBewegt(zeile);
        }
    }
    return DefWindowProc(WM_VSCROLL, wParam, lParam);
}

// Keeps the rows gapless. Ticking the fourth row also switches on the three above it; clearing the
// third switches off every row below it.
void CRandartErweitertDlg::CheckGeklickt(int zeile) {
    m_bZeile[zeile] = IsDlgButtonChecked(kZeilenIds[zeile].check) == BST_CHECKED ? 1 : 0;
    // The rows in use always form a prefix.
    if (m_bZeile[zeile] != 0) {
        for (int i = 0; i < zeile; ++i) {
            m_bZeile[i] = 1;
        }
    } else {
        for (int i = zeile + 1; i < kZeilen; ++i) {
            m_bZeile[i] = 0;
        }
    }
    ZeilenAnwenden();
    AuswahlAufheben();
}

void CRandartErweitertDlg::SliderBewegt(int zeile) {
    CString text;
    text.Format("%d", kProzent - m_Slider[zeile].GetPos());
    // The flag keeps the EN_CHANGE of this text from setting the slider again.
    m_bFuellen = true;
    m_Edit[zeile].SetWindowText(text);
    m_bFuellen = false;
    AuswahlAufheben();
}

void CRandartErweitertDlg::EditGeaendert(int zeile) {
    CString text;
    m_Edit[zeile].GetWindowText(text);
    // An empty or non-numeric text counts as 0 and moves the slider to 100. A typed 150 leaves the
    // slider at 0, so the value used is 100 percent although the text stays as typed.
    m_Slider[zeile].SetPos(kProzent - std::atoi(text));
    AuswahlAufheben();
}

void CRandartErweitertDlg::OnVorlageGewaehlt() {
    const int gewaehlt = m_Vorlagen.GetCurSel();
    if (gewaehlt < 0) {
        return;
    }
    m_nAuswahl = gewaehlt;
    // Takes the rows first, so an empty entry leaves the current values in place when the fields
    // are refilled.
    TakeFields();
    CString text;
    m_Vorlagen.GetLBText(gewaehlt, text);
    if (!text.IsEmpty()) {
        m_strRandfolge = text;
    }
    FillFields();
}

// Reloads the array and the combo from the profile. The list index serves as the array index
// everywhere else, so both must keep the same order.
void CRandartErweitertDlg::VorlagenLesen() {
    folgenvorlagen::Lesen(kSektion, kPraefix, m_arrVorlagen);
    m_Vorlagen.ResetContent();
    for (int k = 0; k < int(m_arrVorlagen.GetSize()); ++k) {
        m_Vorlagen.AddString(m_arrVorlagen[k]);
    }
    // m_nGeschriebene is the number of entries to clear before the next write and is only raised
    // here, so a shorter read cannot leave old entries behind.
    if (int(m_arrVorlagen.GetSize()) > m_nGeschriebene) {
        m_nGeschriebene = int(m_arrVorlagen.GetSize());
    }
    m_Vorlagen.SetCurSel(m_nAuswahl);
}

void CRandartErweitertDlg::VorlagenSchreiben() {
    // Only the numbered entries go: the fill page keeps its standard
    // sequence ("RandReiheStd") in this section too.
    for (int k = 0; k < m_nGeschriebene || !GetProfileString(kSektion, Schluessel(k), "").empty();
         ++k) {
        // A null value deletes the key. With a count of 3 and entries 0 to 4 present, 0 to 2 go by
        // the count, 3 and 4 because they are not empty, and the loop ends at 5.
        WriteProfileString(kSektion, Schluessel(k), nullptr);
    }
    const int anzahl = int(m_arrVorlagen.GetSize());
    for (int k = 0; k < anzahl; ++k) {
        WriteProfileString(kSektion, Schluessel(k), m_arrVorlagen[k]);
    }
    m_nGeschriebene = anzahl;
}

void CRandartErweitertDlg::VorlageHinzufuegen(const CString& text, int index) {
    folgenvorlagen::Hinzufuegen(m_arrVorlagen, text, index, m_nAuswahl);
}

void CRandartErweitertDlg::OnSpeichern() {
    TakeFields();
    if (!Ja(IDS_RE_SPEICHERN)) {
        return;
    }
    // The index -1 stands for no existing entry. Writing must come before reading, because
    // VorlagenLesen refills the array from the profile and an unwritten preset would be lost.
    VorlageHinzufuegen(m_strRandfolge, -1);
    VorlagenSchreiben();
    VorlagenLesen();
    ZeilenAnwenden();
}

void CRandartErweitertDlg::OnUeberschreiben() {
    TakeFields();
    if (!Ja(IDS_RE_UEBERSCHREIBEN)) {
        return;
    }
    // With no preset chosen m_nAuswahl is -1 and the call is the same as in OnSpeichern.
    VorlageHinzufuegen(m_strRandfolge, m_nAuswahl);
    VorlagenSchreiben();
    VorlagenLesen();
    ZeilenAnwenden();
}

void CRandartErweitertDlg::OnLoeschen() {
    // The range is tested first, so the question is not asked when there is nothing to delete.
    if (m_nAuswahl < 0 || m_nAuswahl >= int(m_arrVorlagen.GetSize()) || !Ja(IDS_RE_LOESCHEN)) {
        return;
    }
    folgenvorlagen::Loeschen(m_arrVorlagen, m_nAuswahl);
    VorlagenSchreiben();
    VorlagenLesen();
    // If no selection is left, the rows keep the sequence they had.
    if (m_nAuswahl >= 0) {
        m_strRandfolge = m_arrVorlagen[m_nAuswahl];
    }
    FillFields();
}

// Draws a sequence as teeth between two guide lines, the lower for 0 and the upper for 100
// percent. An item 90 high leaves 82 inside the margin, so h2 is 41 and h4 is 20: the lines lie 20
// and 61 above the bottom, and a value of 0.5 peaks at 20 + 20 = 40.
void CRandartErweitertDlg::ZeichneFolge(CDC& dc, const CRect& item, const CDoubleArray& werte,
                                        bool ausgewaehlt) {
    dc.FillSolidRect(&item, kGrund);
    CRect kante(item);
    dc.DrawEdge(&kante, ausgewaehlt ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CRect r(item);
    r.DeflateRect(kZeichenRand, kZeichenRand);
    const int w = r.Width();
    const int h2 = r.Height() / 2;
    const int h4 = h2 / 2;
    CPen oben(PS_SOLID, 1, kObereLinie);
    CPen unten(PS_SOLID, 1, kUntereLinie);
    CPen zacken(PS_SOLID, 1, kZacken);
    CPen* alt = dc.SelectObject(&oben);
    dc.MoveTo(r.left, r.bottom - h4 - h2);
    dc.LineTo(r.right, r.bottom - h4 - h2);
    dc.SelectObject(&unten);
    dc.MoveTo(r.left, r.bottom - h4);
    dc.LineTo(r.right, r.bottom - h4);
    dc.SelectObject(&zacken);
    const int n = int(werte.GetSize());
    dc.MoveTo(r.left, r.bottom);
    for (int i = 0; i < n; ++i) {
        // Each value takes an equal share of the width: with w = 100 and two values the peaks are
        // at 25 and 75 and the feet at 50 and 100. Multiplying before dividing puts the last foot
        // exactly on the right edge. An empty sequence skips the loop and so the division by n.
        dc.LineTo(r.left + ((2 * i + 1) * w) / (2 * n), r.bottom - h4 - int(h2 * werte[i]));
        dc.LineTo(r.left + ((2 * i + 2) * w) / (2 * n), r.bottom);
    }
    // The old pen goes back before the local pens are destroyed, since a pen must not be deleted
    // while it is selected.
    dc.SelectObject(alt);
}

void CRandartErweitertDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT dis) {
    if (nIDCtl != IDC_RE_VORLAGEN || dis->hDC == nullptr) {
        CDialog::OnDrawItem(nIDCtl, dis);
        return;
    }
    CDC* dc = CDC::FromHandle(dis->hDC);
    const CRect item(dis->rcItem);
    CRect fokus(item);
    fokus.DeflateRect(kFokusRand, kFokusRand);
    const bool mitFokus = (dis->itemState & ODS_FOCUS) != 0;
    if ((dis->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0) {
        if ((dis->itemAction & ODA_FOCUS) != 0) {
            // DrawFocusRect inverts pixels, so a second call at the same place removes the frame.
            // A pure focus change therefore needs no redraw of the item.
            dc->DrawFocusRect(&fokus);
        }
        return;
    }
    CDoubleArray werte;
    // Item -1 is the closed field without a selection; it shows the rows as they stand.
    if (int(dis->itemID) == -1) {
        WerteDerZeilen(werte);
    } else {
        CString text;
        m_Vorlagen.GetLBText(int(dis->itemID), text);
        // A label before a tab is not part of the values.
        const int tab = text.Find('\t');
        // A tab at the very start has no label before it, and the text is parsed whole.
        if (tab >= 1) {
            text = text.Mid(tab + 1);
        }
        ParseDoubleList(text, werte);
    }
    ZeichneFolge(*dc, item, werte, (dis->itemState & ODS_SELECTED) != 0);
    if (mitFokus) {
        dc->DrawFocusRect(&fokus);
    }
}
