/*
 * Fills, draws and reads back the lists of colours and needles. An item keeps its colour as item
 * data and its number or reference as text, so the list itself is the store that saving reads.
 * NadelTab builds on CFarbTabListe: Anzeigen writes the entries of two blocks into items, and
 * Uebernehmen parses the items back into the same places. SetTeil has to choose the part before
 * either runs, and Layout sets the text width that drawing uses.
 */
#include "kalvo/farbdlg/FarbListen.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/farben/FarbTabelle.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/core/File.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/TextTypes.h"
#include "platform/ui/Messages.h"

namespace {

constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kHaken = RGB(250, 0, 0);
constexpr int kTextRand = 2;      // the text keeps this off its rectangle's sides
constexpr int kTabEinzug = 17;    // the part before a tab starts this far in
constexpr int kHakenBreite = 14;  // the check mark before a used needle
constexpr int kHakenHoehe = 10;
constexpr int kHakenLinks = 2;
constexpr int kNadelFelder = 19;  // needles 1..19 live in block A
constexpr int kErsteNadelB = 2;   // needle 20 is entry 2 of block B
constexpr const char* kPaillettenNamen[4] = {"Ra", "La", "Rb", "Lb"};

}  // namespace

namespace farbdlg {

// The part after the tab, empty if there is none. BisTab keeps the tab, so BisTab followed by
// NachTab always gives the whole text again.
CString NachTab(const CString& text) {
    const int tab = text.Find('\t');
    return tab < 0 ? CString() : text.Mid(tab + 1);
}

CString BisTab(const CString& text) {
    const int tab = text.Find('\t');
    return tab < 0 ? text : text.Left(tab + 1);
}

// The box is emptied first, so a folder that cannot be opened leaves it empty.
void FuelleTabellenNamen(CComboBox& box) {
    box.ResetContent();
    // Read plainly: the library exports no standard-library type it uses.
    const std::string ordner = ResolveWindowsPath(std::string(g_FarbPfad));
    DIR* verzeichnis = ::opendir(ordner.c_str());
    if (verzeichnis == nullptr) {
        return;
    }
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        const std::string name = eintrag->d_name;
        // A name needs more than four characters, so a file called just ".ftb" is left out. Only
        // this copy is lowered: "A.FTB" passes the test and is listed as written.
        std::string endung = name.size() > 4 ? name.substr(name.size() - 4) : std::string();
        std::transform(endung.begin(), endung.end(), endung.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        struct stat info {};
        // Folder and name are joined without a separator, so the folder has to end with one. The
        // regular-file test leaves out a directory whose name ends in .ftb.
        if (endung == ".ftb" && ::stat((ordner + name).c_str(), &info) == 0 &&
            S_ISREG(info.st_mode)) {
            box.AddString(name.c_str());
        }
    }
    ::closedir(verzeichnis);
}

bool TabelleExistiert(const CString& name) {
    struct stat info {};
    return ::stat(ResolveWindowsPath(std::string(farbtabelle::Pfad(name))).c_str(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

}  // namespace farbdlg

// --- CFarbTabListe ---------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFarbTabListe, CListBox)
ON_WM_CHAR()
END_MESSAGE_MAP()

bool CFarbTabListe::LadeTabelle(CString& name) {
    // Loads into a local vector first, so a failed load returns before ResetContent and the list
    // keeps its old entries.
    std::vector<FarbTabEintrag> eintraege;
    if (!farbtabelle::Lade(name, eintraege)) {
        return false;
    }
    ResetContent();
    for (const FarbTabEintrag& e : eintraege) {
        const int i = AddString(farbtabelle::NummerText(e.nummer));
        SetItemData(i, e.farbe);
    }
    return true;
}

// The reverse of LadeTabelle: colour from the item data, number parsed from the text, in the
// list's order.
bool CFarbTabListe::SpeichereTabelle(CString& name) {
    std::vector<FarbTabEintrag> eintraege;
    eintraege.reserve(size_t(GetCount()));
    for (int i = 0; i < GetCount(); ++i) {
        CString text;
        GetText(i, text);
        eintraege.push_back({COLORREF(GetItemData(i)), farbtabelle::NummerAusText(text)});
    }
    return farbtabelle::Speichere(name, eintraege);
}

// Three columns with zeilen rows each, the left half of a column for the text. A client area of
// 300 by 120 with 10 rows gives columns of 100, items 12 high and a text width of 50. zeilen must
// not be 0, as it divides the height.
void CFarbTabListe::Layout(int zeilen) {
    CRect rect;
    GetClientRect(&rect);
    SetColumnWidth(rect.Width() / 3);
    SetItemHeight(0, UINT(std::max(1, rect.Height() / zeilen)));
    m_textBreite = rect.Width() / 6;
}

void CFarbTabListe::SetzeFarbe(COLORREF farbe) {
    const int i = GetCurSel();
    if (i < 0) {
        return;
    }
    SetItemData(i, farbe);
    CRect rect;
    GetItemRect(i, &rect);
    InvalidateRect(&rect, FALSE);
}

// Without a selection the result is 0, the same as a black entry; GetCurSel tells the two apart.
COLORREF CFarbTabListe::GetFarbe() const {
    const int i = GetCurSel();
    return i < 0 ? 0 : COLORREF(GetItemData(i));
}

void CFarbTabListe::DrawItem(LPDRAWITEMSTRUCT d) {
    CDC* dc = CDC::FromHandle(d->hDC);
    // An empty list with the focus asks for item -1, which the cast to int catches.
    if (dc == nullptr || int(d->itemID) < 0 || int(d->itemID) >= GetCount()) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    CRect item(d->rcItem);
    item.IntersectRect(&item, &client);
    if ((d->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        const bool gewaehlt = (d->itemState & ODS_SELECTED) != 0;
        // The colour part is filled the same whether selected or not; the selection shows only in
        // the text part, as white on black.
        const CRect probe(item.left + m_textBreite, item.top + 1, item.right, item.bottom);
        dc->FillSolidRect(&probe, COLORREF(d->itemData));
        CRect textRect(item.left + 1, item.top, item.left + m_textBreite, item.bottom);
        dc->FillSolidRect(&textRect, gewaehlt ? kSchwarz : kWeiss);
        CString text;
        GetText(int(d->itemID), text);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(gewaehlt ? kWeiss : kSchwarz);
        CFont* schrift = GetFont();
        CFont* alteSchrift = schrift != nullptr ? dc->SelectObject(schrift) : nullptr;
        textRect.DeflateRect(kTextRand, 0);
        constexpr UINT zeile = DT_SINGLELINE | DT_VCENTER;
        const int tab = text.Find('\t');
        // A colour table's plain number is set to the right. A needle's text has a tab: the label
        // starts 20 from the item's left edge, clear of NadelTab's check mark, which ends at 16,
        // and the reference goes to the right.
        if (tab < 0) {
            dc->DrawText(text, &textRect, zeile | DT_RIGHT);
        } else {
            CRect links = textRect;
            links.left += kTabEinzug;
            dc->DrawText(text.Left(tab), &links, zeile | DT_LEFT);
            dc->DrawText(text.Mid(tab + 1), &textRect, zeile | DT_RIGHT);
        }
        if (alteSchrift != nullptr) {
            dc->SelectObject(alteSchrift);
        }
    }
    // DrawFocusRect inverts, so a second call removes the frame. ODA_FOCUS therefore draws it both
    // when the focus comes and when it goes.
    if ((d->itemState & ODS_FOCUS) != 0 || (d->itemAction & ODA_FOCUS) != 0) {
        CRect fokus(item.left + 1, item.top, item.right, item.bottom);
        fokus.DeflateRect(1, 1);
        dc->DrawFocusRect(&fokus);
    }
}

void CFarbTabListe::MeasureItem(LPMEASUREITEMSTRUCT m) {
    m->itemHeight = kItemHoehe;
}

int CFarbTabListe::CompareItem(LPCOMPAREITEMSTRUCT) {
    return 1;
}

// Sends WM_CHARTOITEM in the form Windows uses: character and caret index in wParam, the list's
// handle in lParam. Windows itself sends it only for owner-drawn lists without LBS_HASSTRINGS, so
// these lists have to do it by hand.
void CFarbTabListe::MeldeZeichen(UINT zeichen) {
    GetParent()->SendMessage(WM_CHARTOITEM, WPARAM(MAKELONG(WORD(zeichen), WORD(GetCaretIndex()))),
                             LPARAM(m_hWnd));
}

void CFarbTabListe::OnChar(UINT nChar, UINT, UINT) {
    if (nChar == ' ') {
        MeldeZeichen(nChar);
        return;
    }
    Default();
}

// --- CFarbTabEditListe -----------------------------------------------------------

BEGIN_MESSAGE_MAP(CFarbTabEditListe, CFarbTabListe)
ON_WM_CHAR()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

void CFarbTabEditListe::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == 'c' || nChar == 'C') {
        MeldeZeichen(nChar);
        return;
    }
    CFarbTabListe::OnChar(nChar, nRepCnt, nFlags);
}

void CFarbTabEditListe::OnLButtonDblClk(UINT, CPoint point) {
    // The double click counts as 'C' only in the right half of the selected item, where the colour
    // is: from x = 150 in a column from 100 to 200.
    const int i = GetCurSel();
    CRect rect;
    if (i >= 0 && GetItemRect(i, &rect) != LB_ERR && rect.PtInRect(point) &&
        point.x >= rect.left + rect.Width() / 2) {
        MeldeZeichen('C');
        return;
    }
    Default();
}

// --- NadelTab --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(NadelTab, CFarbTabListe)
ON_WM_CHAR()
END_MESSAGE_MAP()

int NadelTab::ItemAnzahl(Teil teil) {
    switch (teil) {
        case HINTERGRUND:
            return 1;
        case NADELN:
            return CFarbSatz::kNadeln;
        // Matches the four places of kOrt and kPaillettenNamen, which are indexed by item.
        default:
            return 4;
    }
}

void NadelTab::SetTeil(Teil teil, int sprache) {
    m_teil = teil;
    m_sprache = farbdlg::Sprache(sprache);
}

// One bit per needle, lowest bit first: item 10 is bit 2 of byte 1. Items outside the array count
// as unused.
bool NadelTab::Benutzt(int item) const {
    return item >= 0 && item / 8 < int(m_benutzt.size()) &&
           (m_benutzt[size_t(item / 8)] >> (item % 8) & 1) != 0;
}

// Returns a reference into the caller's blocks, so Uebernehmen writes straight into them. Item 18
// is needle 19 in a[19]; item 19 is needle 20 in b[20 - 19 - 1 + 2] = b[2].
FarbEintrag& NadelTab::Eintrag(int item, BlockA& a, BlockB& b) const {
    switch (m_teil) {
        case HINTERGRUND:
            return a[0];
        case NADELN: {
            const int nadel = item + 1;
            return nadel <= kNadelFelder ? a[size_t(nadel)]
                                         : b[size_t(nadel - kNadelFelder - 1 + kErsteNadelB)];
        }
        default: {
            static constexpr int kOrt[4] = {CFarbSatz::kRa, CFarbSatz::kLa, CFarbSatz::kRb,
                                            CFarbSatz::kLb};
            return item < 2 ? a[size_t(kOrt[item])] : b[size_t(kOrt[item])];
        }
    }
}

// The tab divides label and reference, and LiesReferenz relies on the form after it: letter,
// blank, number. Item 4 with table A and number 12 gives "N 5", a tab and "A 0012". Cutting the
// needle label to one byte drops the "%2d" of its pattern.
CString NadelTab::ItemText(int item, const FarbEintrag& e) const {
    char text[64];
    switch (m_teil) {
        case HINTERGRUND: {
            const CString label =
                farbdlg::Kuerze(farbdlg::Text(IDS_FARB_HINTERGRUND, m_sprache), 4);
            std::snprintf(text, sizeof text, "%4s\t%c %04d", static_cast<const char*>(label),
                          e.cTabelle, int(e.wNummer));
            break;
        }
        case NADELN: {
            const CString label = farbdlg::Kuerze(farbdlg::Text(IDS_FARB_NADEL, m_sprache), 1);
            std::snprintf(text, sizeof text, "%1s %d\t%c %04d", static_cast<const char*>(label),
                          item + 1, e.cTabelle, int(e.wNummer));
            break;
        }
        default: {
            const CString label = farbdlg::Kuerze(farbdlg::Text(IDS_FARB_PAILLETTE, m_sprache), 3);
            std::snprintf(text, sizeof text, "%3s%s\t%c %04d", static_cast<const char*>(label),
                          kPaillettenNamen[item & 3], e.cTabelle, int(e.wNummer));
            break;
        }
    }
    return CString(text);
}

// The number starts at the third character: "A 0012" gives 'A' and 12. An empty or null reference
// gives '@' and 0.
void NadelTab::LiesReferenz(const char* nachTab, FarbEintrag& e) {
    const CString t(nachTab != nullptr ? nachTab : "");
    e.cTabelle = t.IsEmpty() ? '@' : t[0];
    // A reference shorter than letter, blank and number has no number.
    e.wNummer = t.GetLength() > 2 ? WORD(std::atoi(static_cast<const char*>(t) + 2)) : WORD(0);
}

void NadelTab::Anzeigen(const BlockA& a, const BlockB& b) {
    // Eintrag needs blocks it may change, so it works on copies here and the caller's stay as they
    // are.
    BlockA ka = a;
    BlockB kb = b;
    ResetContent();
    for (int i = 0; i < ItemAnzahl(m_teil); ++i) {
        const FarbEintrag& e = Eintrag(i, ka, kb);
        const int n = AddString(ItemText(i, e));
        SetItemData(n, e.Farbe());
    }
}

void NadelTab::Uebernehmen(BlockA& a, BlockB& b) const {
    // The smaller count guards a list that is not fully filled; entries without an item keep their
    // values.
    const int n = std::min(GetCount(), ItemAnzahl(m_teil));
    for (int i = 0; i < n; ++i) {
        FarbEintrag& e = Eintrag(i, a, b);
        const COLORREF farbe = COLORREF(GetItemData(i));
        e.r = GetRValue(farbe);
        e.g = GetGValue(farbe);
        e.b = GetBValue(farbe);
        CString text;
        GetText(i, text);
        LiesReferenz(farbdlg::NachTab(text), e);
    }
}

void NadelTab::Layout() {
    CRect rect;
    GetClientRect(&rect);
    SetColumnWidth(rect.Width());
    m_textBreite = rect.Width() * 4 / 10;
}

void NadelTab::DrawItem(LPDRAWITEMSTRUCT d) {
    // The base class has to draw first, since its fill of the text part would cover the check
    // mark.
    CFarbTabListe::DrawItem(d);
    if (m_teil != NADELN || (d->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0 ||
        !Benutzt(int(d->itemID)) || int(d->itemID) >= GetCount()) {
        return;
    }
    CDC* dc = CDC::FromHandle(d->hDC);
    if (dc == nullptr) {
        return;
    }
    // The used needle's red check mark on the text part's ground.
    const CRect item(d->rcItem);
    const int x = item.left + kHakenLinks;
    const int y = item.top + (item.Height() - kHakenHoehe) / 2;
    const bool gewaehlt = (d->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(x, y, kHakenBreite, kHakenHoehe, gewaehlt ? kSchwarz : kWeiss);
    CPen stift(PS_SOLID, 2, kHaken);
    CPen* alt = dc->SelectObject(&stift);
    dc->MoveTo(x + 2, y + kHakenHoehe / 2);
    dc->LineTo(x + 5, y + kHakenHoehe - 2);
    dc->LineTo(x + kHakenBreite - 2, y + 1);
    // The old pen goes back before stift is destroyed, because a pen must not be deleted while
    // selected.
    dc->SelectObject(alt);
}

void NadelTab::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if ((nChar >= 'A' && nChar <= 'Z') || (nChar >= 'a' && nChar <= 'z')) {
        return;  // no search by the first letter: letters start the editing
    }
    // A blank still reaches the base class, which reports it to the parent.
    CFarbTabListe::OnChar(nChar, nRepCnt, nFlags);
}
