// The interlock page's presets: sequences kept in the profile, shown as
// teeth in an owner-drawn combo, added, overwritten and deleted after a
// question.

#include "bars/sheet/FLParaVerzahn.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "dialogs/randart/RandartErweitertDlg.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "plenmora/records/NumberLists.h"

namespace {

constexpr char kSektion[] = "VerzahnungsFolgen";
constexpr char kPraefix[] = "VerzahnungsReihe";
constexpr COLORREF kGrund = RGB(192, 192, 192);
constexpr COLORREF kObereZacken = RGB(255, 0, 0);
constexpr COLORREF kUntereZacken = RGB(0, 0, 255);
constexpr int kZeichenRand = 4;
// One pixel less than the inset of the teeth, so the focus rectangle frames the drawing.
constexpr int kFokusRand = 3;

bool Ja(UINT frage) {
    return AfxMessageBox(frage, MB_YESNO) == IDYES;
}

}  // namespace

// Reads the list back from the profile and rebuilds the combo in array order. VorlageGewaehlt uses
// the combo index directly as an array index, so both must keep the same order.
void CFLParaVerzahn::VorlagenLesen() {
    folgenvorlagen::Lesen(kSektion, kPraefix, m_arrVorlagen);
    SendDlgItemMessage(vz::kVorlagen, CB_RESETCONTENT);
    for (int k = 0; k < int(m_arrVorlagen.GetSize()); ++k) {
        SendDlgItemMessage(vz::kVorlagen, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCTSTR(m_arrVorlagen[k])));
    }
    // Emptying the combo dropped its selection, so it is set again; an index of -1 leaves nothing
    // selected.
    SendDlgItemMessage(vz::kVorlagen, CB_SETCURSEL, WPARAM(m_nVorlage));
}

void CFLParaVerzahn::VorlagenSchreiben() {
    folgenvorlagen::ErsetzeSektion(kSektion, kPraefix, m_arrVorlagen);
}

void CFLParaVerzahn::VorlageGewaehlt() {
    const int gewaehlt = int(SendDlgItemMessage(vz::kVorlagen, CB_GETCURSEL));
    if (gewaehlt < 0 || gewaehlt >= int(m_arrVorlagen.GetSize())) {
        return;
    }
    // The fields are fetched before the preset text goes into m_strReihe; fetched afterwards, the
    // old sequence would overwrite it. An empty preset leaves the sequence as it is.
    UpdateData(TRUE);
    m_nVorlage = gewaehlt;
    if (!m_arrVorlagen[gewaehlt].IsEmpty()) {
        m_strReihe = m_arrVorlagen[gewaehlt];
    }
    UpdateData(FALSE);
    // The load leaves no preset chosen; this one still describes the columns.
    m_nVorlage = gewaehlt;
    SendDlgItemMessage(vz::kVorlagen, CB_SETCURSEL, WPARAM(gewaehlt));
    SpaltenAnwenden();
}

void CFLParaVerzahn::VorlageNeu() {
    // The fields are fetched first, so the question is not asked when their check fails.
    if (!UpdateData(TRUE) || !Ja(IDS_RE_SPEICHERN)) {
        return;
    }
    folgenvorlagen::Hinzufuegen(m_arrVorlagen, m_strReihe, -1, m_nVorlage);
    // Writing has to come before reading: VorlagenLesen fills the list from the profile, where the
    // new entry would otherwise be missing.
    VorlagenSchreiben();
    VorlagenLesen();
    SpaltenAnwenden();
}

void CFLParaVerzahn::VorlageErsetzen() {
    if (!UpdateData(TRUE) || !Ja(IDS_RE_UEBERSCHREIBEN)) {
        return;
    }
    // Passes the chosen index where VorlageNeu passes -1, so the entry at that place is the one
    // overwritten.
    folgenvorlagen::Hinzufuegen(m_arrVorlagen, m_strReihe, m_nVorlage, m_nVorlage);
    VorlagenSchreiben();
    VorlagenLesen();
    SpaltenAnwenden();
}

void CFLParaVerzahn::VorlageLoeschen() {
    // The index is tested before the question, so with no preset chosen nothing is asked.
    if (m_nVorlage < 0 || m_nVorlage >= int(m_arrVorlagen.GetSize()) || !Ja(IDS_RE_LOESCHEN)) {
        return;
    }
    folgenvorlagen::Loeschen(m_arrVorlagen, m_nVorlage);
    VorlagenSchreiben();
    VorlagenLesen();
    // Taken after the deletion, which may move the choice, and kept across UpdateData(FALSE),
    // which leaves no preset chosen. Without a remaining choice the sequence text stays.
    const int auswahl = m_nVorlage;
    if (auswahl >= 0) {
        m_strReihe = m_arrVorlagen[auswahl];
    }
    UpdateData(FALSE);
    m_nVorlage = auswahl;
    SendDlgItemMessage(vz::kVorlagen, CB_SETCURSEL, WPARAM(auswahl));
    SpaltenAnwenden();
}

void CFLParaVerzahn::ZeichneVerzahnung(CDC& dc, const CRect& item, const CDoubleArray& werte, bool ausgewaehlt) {
    dc.FillSolidRect(&item, kGrund);
    CRect kante(item);
    dc.DrawEdge(&kante, ausgewaehlt ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CRect r(item);
    r.DeflateRect(kZeichenRand, kZeichenRand);
    const int l = r.left;
    const int t = r.top;
    const int w = r.Width();
    const int h = r.Height();
    const int m = h / 2;
    const int n = int(werte.GetSize());
    CPen oben(PS_SOLID, 1, kObereZacken);
    CPen unten(PS_SOLID, 1, kUntereZacken);
    CPen* alt = dc.SelectObject(&oben);
    dc.MoveTo(l, t);
    for (int i = 0; i < n; ++i) {
        // Tips sit in the middle of each column: with a width of 80 and four values at 10, 30, 50
        // and 70. At a height of 40 a depth of 0.25 puts the red tip at 10 + 15 = 25 and the blue
        // one at 40 - 10 - 5 = 25, so they meet. Depths from 0 to 1 thus use only the middle half
        // of the height. An empty sequence skips both loops and so the division by n.
        dc.LineTo(l + ((2 * i + 1) * w) / (2 * n), t + h / 4 + int((1.0 - werte[i]) * m));
        dc.LineTo(l + ((i + 1) * w) / n, t);
    }
    dc.SelectObject(&unten);
    dc.MoveTo(l, t + h);
    for (int i = 0; i < n; ++i) {
        dc.LineTo(l + ((2 * i + 1) * w) / (2 * n), t + h - h / 4 - int(werte[i] * m));
        dc.LineTo(l + ((i + 1) * w) / n, t + h);
    }
    // The local pens must no longer be selected in the device context when they are destroyed at
    // the end of the method.
    dc.SelectObject(alt);
}

bool CFLParaVerzahn::ZeichneVorlage(const DRAWITEMSTRUCT& dis) {
    if (dis.hDC == nullptr) {
        return false;
    }
    CDC* dc = CDC::FromHandle(dis.hDC);
    const CRect item(dis.rcItem);
    CRect fokus(item);
    fokus.DeflateRect(kFokusRand, kFokusRand);
    if ((dis.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        CDoubleArray werte;
        // An item number of -1 means that the combo has no selection; its field then shows the
        // teeth of the columns as they are set now.
        if (int(dis.itemID) < 0) {
            WerteDerSpalten(werte);
        } else {
            CString text;
            Combo(vz::kVorlagen).GetLBText(int(dis.itemID), text);
            // A label before a tab is not part of the values.
            const int tab = text.Find('\t');
            if (tab >= 0) {
                text = text.Mid(tab + 1);
            }
            ParseDoubleList(text, werte);
        }
        ZeichneVerzahnung(*dc, item, werte, (dis.itemState & ODS_SELECTED) != 0);
    }
    if ((dis.itemState & ODS_FOCUS) != 0) {
        dc->DrawFocusRect(&fokus);
    }
    return true;
}
