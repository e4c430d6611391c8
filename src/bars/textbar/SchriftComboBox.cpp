// The font selection combo: its list built from the font catalogue and the
// recently used fonts, the lookups by title, and the owner-drawn items with
// their kind icon and the preview of the highlighted font.

#include "bars/textbar/SchriftComboBox.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <vector>

#include "lettering/katalog/FontKatalog.h"
#include "lettering/katalog/FontMru.h"
#include "lettering/vorschau/SchriftVorschau.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "platform/core/StringList.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Resources.h"
#include "platform/gdi/TextTypes.h"
#include "platform/ui/controls/ControlStyles.h"
#include "shell/welcome/WelcomeWnd.h"

// The list notifications are reflected, so the combo handles them itself. The last entry receives
// the message that VorschauNachher posts to this same window.
BEGIN_MESSAGE_MAP(CSchriftComboBox, CParaComboBox)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CSchriftComboBox::OnCloseUp)
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CSchriftComboBox::OnDropDown)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, &CSchriftComboBox::OnKillFocus)
    ON_MESSAGE(CSchriftComboBox::kVorschauMeldung, &CSchriftComboBox::OnVorschauMeldung)
END_MESSAGE_MAP()

namespace {

// The kind suffix: "^" and two digits.
constexpr int kSchriftSuffix = 3;
// The least item height, so that a small font does not squeeze the icon.
constexpr int kSchriftMinIcon = 16;
// The separator band: its height, its distance from the item's top and how
// far it reaches beyond the item on either side.
constexpr int kSchriftTrennerHoehe = 6;
constexpr int kSchriftTrennerAbstand = 4;
constexpr int kSchriftTrennerUeberstand = 3;
// Where the title starts, measured from the item's left edge, to leave room for the icon.
constexpr int kSchriftTitelAbstand = 19;

// A catalogue entry is a title followed by fields separated by tabs. The title is what stands
// before the first tab, without trailing blanks; an entry without a tab is all title.
CString SchriftKatalogTitel(const CString& entry) {
    const int tab = entry.Find('\t');
    CString title = tab >= 0 ? entry.Left(tab) : entry;
    title.TrimRight();
    return title;
}

}  // namespace

CSchriftComboBox::CSchriftComboBox() {
    // The strip registered by AddSchriftComboResources, which therefore has to run before the
    // first combo is built. If loading fails, DrawItem leaves the icons out and still draws the
    // titles.
    m_Icons.Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(kIconBitmap)));
}

CSchriftComboBox::~CSchriftComboBox() {
    VersteckeVorschau();
    m_Icons.DeleteObject();
}

BOOL CSchriftComboBox::CreateInSlot(const CRect& slot, CWnd* parent, CFont* font) {
    // CBS_HASSTRINGS makes the owner-drawn list keep its texts. Each lookup here reads them back
    // with GetLBText and depends on it.
    const DWORD style = WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED |
                        CBS_DROPDOWNLIST | WS_CHILD;
    CRect rect = slot;
    // The height given when a combo box is created includes its dropped list, so the slot is
    // extended downwards by the list's depth.
    rect.bottom += kListenTiefe;
    if (!Create(style, rect, parent, kId)) {
        return FALSE;
    }
    SetDroppedWidth(kListenBreite);
    SetItemFont(font, FALSE);
    ResetContent();
    Fill(false);
    return TRUE;
}

void CSchriftComboBox::SetItemFont(CFont* font, BOOL redraw) {
    if (font == nullptr) {
        return;
    }
    SetFont(font, redraw);
    LOGFONT lf{};
    if (font->GetLogFont(&lf) == 0 || lf.lfHeight == 0) {
        return;
    }
    // A positive height is already the full cell and is used as it is. A negative one gives only
    // the character height, so space is added: -12 becomes 15.6 and rounds to 16.
    m_nItemHeight = lf.lfHeight > 0 ? WORD(lf.lfHeight) : WORD(std::lround(-lf.lfHeight * 1.3));
}

// Splits an item into title and kind, so "Roman^12" gives "Roman" and 12. The title must not be
// empty and both last characters must be digits; otherwise it returns false and leaves the outputs
// untouched.
bool CSchriftComboBox::ZerlegeEintrag(const CString& text, CString& title, int& kind) {
    const int length = text.GetLength();
    if (length <= kSchriftSuffix || text[length - kSchriftSuffix] != '^' ||
        std::isdigit(static_cast<unsigned char>(text[length - 2])) == 0 ||
        std::isdigit(static_cast<unsigned char>(text[length - 1])) == 0) {
        return false;
    }
    title = text.Left(length - kSchriftSuffix);
    kind = (text[length - 2] - '0') * 10 + (text[length - 1] - '0');
    return true;
}

// Returns the position in the icon strip, so the numbers must agree with the order of
// kSchriftIconBilder. Double-byte T and R fonts share the icon of their plain kind, and an
// unlisted kind gets the first picture.
int CSchriftComboBox::IconFuerArt(int kind) {
    switch (kind) {
    case kSchriftPFont: return 1;
    case kSchriftSFont: return 2;
    case kSchriftOFont: return 3;
    case kSchriftTFont: case kSchriftTFont | kSchriftDoppelbyte: return 4;
    case kSchriftRFont: case kSchriftRFont | kSchriftDoppelbyte: return 5;
    case kSchriftVFont | kSchriftGeschuetzt: return 6;
    case kSchriftPFont | kSchriftGeschuetzt: return 7;
    case kSchriftSFont | kSchriftGeschuetzt: return 8;
    default: return 0;
    }
}

// The list has three parts: recent fonts, the separator, the whole catalogue. With recentOnly just
// the rows above the separator are replaced and the catalogue is not read again; otherwise
// everything is rebuilt.
void CSchriftComboBox::Fill(bool recentOnly) {
    CStringList recent;
    GetMruFonts(recent);
    if (recentOnly) {
        int i = 0;
        for (POSITION pos = recent.GetHeadPosition(); pos != nullptr; ++i) {
            const CString& font = recent.GetNext(pos);
            // Rows are replaced one by one until the separator is reached, after which new ones
            // are inserted in front of it. With rows A, B and recent fonts C, A, B, the first two
            // rows become C and A, then B pushes the separator down.
            if (i < GetCount() && !IstTrenner(i)) {
                DeleteString(UINT(i));
            }
            InsertString(i, font);
        }
        // Removes old rows left over when there are now fewer recent fonts than before.
        while (i < GetCount() && !IstTrenner(i)) {
            DeleteString(UINT(i));
        }
        return;
    }
    CStringList catalogue;
    GetFontList(catalogue);
    SetFontListChanged(false);
    ResetContent();
    for (POSITION pos = recent.GetHeadPosition(); pos != nullptr;) {
        const CString font = recent.GetNext(pos);
        // Only the item form is kept: a shorter or other string would give
        // a broken title and kind.
        CString title;
        int kind = 0;
        bool found = false;
        if (ZerlegeEintrag(font, title, kind)) {
            for (POSITION c = catalogue.GetHeadPosition(); c != nullptr && !found;) {
                found = SchriftKatalogTitel(catalogue.GetNext(c)).CompareNoCase(title) == 0;
            }
        }
        // A recent font is listed only if its title is in the catalogue, ignoring case. Others,
        // including malformed entries, are dropped from the stored recent list too.
        if (found) {
            AddString(font);
        } else {
            RemoveMruFont(font);
        }
    }
    AddString(kSchriftTrenner);
    for (POSITION pos = catalogue.GetHeadPosition(); pos != nullptr;) {
        const CString& entry = catalogue.GetNext(pos);
        const int tab = entry.Find('\t');
        const int last = entry.ReverseFind('\t');
        CString item;
        // The number after the last tab becomes the two-digit kind, so 5 is written as "^05", and
        // an entry without tabs gets "^00". The kind must stay within 0 to 99, because the readers
        // cut off exactly three characters.
        item.Format("%s^%.2d", static_cast<const char*>(tab >= 0 ? entry.Left(tab) : entry),
                    last >= 0 ? std::atoi(static_cast<const char*>(entry) + last + 1) : 0);
        AddString(item);
    }
}

bool CSchriftComboBox::IstTrenner(int index) const {
    CString text;
    GetLBText(index, text);
    return text == kSchriftTrenner;
}

// Compares titles with case but without trailing blanks and returns -1 when none fits. A font
// listed both as recent and in the catalogue is found in its recent row, which comes first.
int CSchriftComboBox::FindFont(const CString& name) const {
    CString wanted = name;
    wanted.TrimRight();
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        CString text;
        GetLBText(i, text);
        if (text == kSchriftTrenner || text.GetLength() < kSchriftSuffix) {
            continue;
        }
        CString title = text.Left(text.GetLength() - kSchriftSuffix);
        title.TrimRight();
        if (title == wanted) {
            return i;
        }
    }
    return -1;
}

// Returns the title's length, 0 for the separator and -1 for an index outside the list. The name
// is empty in the last two cases.
int CSchriftComboBox::GetFontName(int index, CString& name) const {
    name.Empty();
    if (index < 0 || index >= GetCount()) {
        return -1;
    }
    CString text;
    GetLBText(index, text);
    if (text == kSchriftTrenner) {
        return 0;
    }
    name = text.GetLength() >= kSchriftSuffix ? text.Left(text.GetLength() - kSchriftSuffix) : CString();
    return name.GetLength();
}

// Records the selected font as recently used and closes the preview. It runs when the list closes
// and again when the focus goes; a selected separator is not recorded.
void CSchriftComboBox::UebernimmAuswahl() {
    const int index = GetCurSel();
    if (index >= 0 && !IstTrenner(index)) {
        CString text;
        GetLBText(index, text);
        AddMruFont(text);
        Fill(true);
        const int caret = text.ReverseFind('^');
        // Refilling the recent rows deletes and inserts items, so the old index may point to
        // another font. The selection is therefore found again by title.
        SetCurSel(FindFont(caret >= 0 ? text.Left(caret) : text));
    }
    VersteckeVorschau();
}

void CSchriftComboBox::OnCloseUp() {
    UebernimmAuswahl();
}

void CSchriftComboBox::OnKillFocus() {
    UebernimmAuswahl();
}

void CSchriftComboBox::OnDropDown() {
    // The full rebuild waits until the list is opened. It clears the selection, so the title is
    // noted beforehand and selected again; a font that has left the catalogue leaves nothing
    // selected.
    if (IsFontListChanged()) {
        CString title;
        GetFontName(GetCurSel(), title);
        Fill(false);
        const int index = FindFont(title);
        if (index >= 0) {
            SetCurSel(index);
        }
    }
    m_bScrollToTop = 1;
}

void CSchriftComboBox::MeasureItem(LPMEASUREITEMSTRUCT item) {
    if (item == nullptr) {
        return;
    }
    item->CtlType = ODT_COMBOBOX;
    item->CtlID = kId;
    item->itemID = 0;
    CRect client;
    if (m_hWnd != nullptr) {
        GetClientRect(&client);
    }
    item->itemWidth = UINT(client.Width());
    item->itemHeight = UINT(m_nItemHeight > kSchriftMinIcon ? m_nItemHeight : kSchriftMinIcon);
}

// A sample text set for the combo wins over everything. Two fonts named here get letters of their
// own, and any other font is previewed with its title.
CString CSchriftComboBox::VorschauText(const CString& title) const {
    if (!m_sPreviewSample.IsEmpty()) {
        return m_sPreviewSample;
    }
    if (title.CompareNoCase("Sternzeichen") == 0) {
        return "abcde";
    }
    if (title.CompareNoCase("Vuq Symbols") == 0) {
        return "aeio";
    }
    return title;
}

void CSchriftComboBox::ZeigeVorschau(const CString& title) {
    if (m_hWnd == nullptr) {
        return;
    }
    CRect rect;
    GetClientRect(&rect);
    ClientToScreen(&rect);
    // The preview stands at the right of this rectangle, its bottom on the combo's.
    rect.top = rect.bottom - CSchriftVorschau::kHoehe;
    // The preview window is created on first use and reused for later titles, until
    // VersteckeVorschau gives it up.
    if (m_pVorschau == nullptr) {
        m_pVorschau = std::make_unique<CSchriftVorschau>();
    }
    m_pVorschau->Show(title, VorschauText(title), rect, nullptr);
}

// Remembers the title and posts at most one message at a time. If three items are highlighted
// before it is handled, only the last one is previewed.
void CSchriftComboBox::VorschauNachher(const CString& title) {
    m_sVorschauTitel = title;
    if (!m_bVorschauGemeldet && m_hWnd != nullptr) {
        // If posting fails the flag stays false, so the next highlighted item tries again.
        m_bVorschauGemeldet = PostMessage(kVorschauMeldung) != FALSE;
    }
}

LRESULT CSchriftComboBox::OnVorschauMeldung(WPARAM, LPARAM) {
    // Cleared before the preview is touched, so that an item drawn as a result can post a new
    // message.
    m_bVorschauGemeldet = false;
    // An empty title (the separator) hides it; a closed list shows none.
    if (m_sVorschauTitel.IsEmpty() || !GetDroppedState()) {
        VersteckeVorschau();
    } else {
        ZeigeVorschau(m_sVorschauTitel);
    }
    return 0;
}

void CSchriftComboBox::VersteckeVorschau() {
    // Destroying the window moves the focus, whose loss comes back here:
    // the preview is taken out of the member before it goes.
    if (std::unique_ptr<CSchriftVorschau> vorschau = std::move(m_pVorschau)) {
        vorschau->Hide();
    }
}

// Draws one item: background, then the separator or icon and title, then the focus frame. It also
// reports the highlighted title for the preview.
void CSchriftComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || int(item->itemID) >= GetCount() || item->hDC == nullptr) {
        return;
    }
    CDC* dc = CDC::FromHandle(item->hDC);
    if (dc == nullptr) {
        return;
    }
    CRect rect(item->rcItem);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    // The colours are read before anything is changed. A selected item swaps them, and the
    // original text colour is put back further down.
    const COLORREF text = dc->GetTextColor();
    const COLORREF back = dc->GetBkColor();
    if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        rect.left += 1;
        dc->FillSolidRect(&rect, selected ? text : back);
        dc->SetTextColor(selected ? back : text);
    }
    CString title;
    CString itemText;
    const int index = int(item->itemID);
    // An empty combo is drawn with item number -1, which passes the check at the top as a signed
    // value. It gets only background and focus frame.
    if (index >= 0) {
        GetLBText(index, itemText);
        if (itemText == kSchriftTrenner) {
            CRect band(rect.left - kSchriftTrennerUeberstand, rect.top + kSchriftTrennerAbstand,
                       rect.right + kSchriftTrennerUeberstand,
                       rect.top + kSchriftTrennerAbstand + kSchriftTrennerHoehe);
            // The title stays empty for the separator, so highlighting it hides the preview.
            dc->DrawEdge(&band, EDGE_BUMP, BF_RECT);
        } else if (itemText.GetLength() >= kSchriftSuffix) {
            const int length = itemText.GetLength();
            const int kind = std::atoi(static_cast<const char*>(itemText) + length - 2);
            const int top = rect.top + int(std::lround((rect.Height() - kIconGroesse) * 0.5));
            if (m_Icons.GetSafeHandle() != nullptr) {
                CDC icons;
                icons.CreateCompatibleDC(dc);
                CGdiObject* old = icons.SelectObject(static_cast<CGdiObject*>(&m_Icons));
                dc->BitBlt(rect.left, top, kIconGroesse, kIconGroesse, &icons,
                           IconFuerArt(kind) * kIconGroesse, 0, SRCCOPY);
                // The previous bitmap goes back before the memory DC is destroyed, so that m_Icons
                // is free to be selected again for the next item.
                icons.SelectObject(old);
            }
            title = itemText.Left(length - kSchriftSuffix);
            CRect textRect(rect.left + kSchriftTitelAbstand, rect.top, rect.right, rect.bottom);
            const int mode = dc->SetBkMode(TRANSPARENT);
            // DT_NOPREFIX shows an ampersand in a font title as it is instead of underlining the
            // next letter.
            dc->DrawText(title, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            dc->SetBkMode(mode);
        }
    }
    dc->SetTextColor(text);
    if (selected) {
        // Only a request: the preview window is created or moved after painting, when the posted
        // message arrives.
        VorschauNachher(title);
    }
    // DrawFocusRect inverts the pixels, so a second call removes the frame. That is why a pure
    // focus change draws it even when the item has just lost the focus.
    if ((item->itemState & ODS_FOCUS) != 0 || (item->itemAction & ODA_FOCUS) != 0) {
        CRect focus(item->rcItem);
        focus.DeflateRect(1, 1);
        dc->DrawFocusRect(&focus);
    }
    // The open list always starts at the recently used fonts: the platform
    // list opens at its top, so the flag only needs clearing.
    m_bScrollToTop = 0;
}

// ---- the icon strip -------------------------------------------------------

namespace {

constexpr int kSchriftIconAnzahl = 9;
constexpr COLORREF kSchriftIconGrau = RGB(192, 192, 192);

// Each kind its colour and letter; the protected kinds a lock bar below.
struct SchriftIconBild {
    COLORREF farbe;
    char buchstabe;
    bool geschuetzt;
};
// The position in this table is the icon number that IconFuerArt returns. A new kind needs its
// entry here, its case there and a larger count.
constexpr SchriftIconBild kSchriftIconBilder[kSchriftIconAnzahl] = {
    {RGB(0, 0, 160), 'V', false},   {RGB(0, 120, 0), 'P', false},  {RGB(140, 70, 0), 'S', false},
    {RGB(90, 90, 90), 'O', false},  {RGB(160, 0, 0), 'T', false},  {RGB(120, 0, 140), 'R', false},
    {RGB(0, 0, 160), 'V', true},    {RGB(0, 120, 0), 'P', true},   {RGB(140, 70, 0), 'S', true},
};

// 5 x 7 glyphs of the six letters, one row per byte (bit 4 the left column).
struct SchriftIconGlyphe {
    char buchstabe;
    BYTE zeilen[7];
};
constexpr SchriftIconGlyphe kSchriftIconGlyphen[] = {
    {'V', {0x11, 0x11, 0x11, 0x11, 0x0A, 0x0A, 0x04}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
};

// Computes one pixel of the strip, so no image file is needed. The tests go from outside inwards:
// frame, surround, lock bar, letter, and white for whatever is left. The grey surround also fills
// the corners where a frame line would run past the square.
COLORREF SchriftIconPixel(int x, int y) {
    // The quotient picks the icon and the remainder the column within it, so x must stay below the
    // strip's total width.
    const SchriftIconBild& bild = kSchriftIconBilder[x / CSchriftComboBox::kIconGroesse];
    const int ix = x % CSchriftComboBox::kIconGroesse;
    // A frame in the kind's colour around a light field.
    if (ix == 1 || ix == 14 || y == 1 || y == 14) {
        return ix >= 1 && ix <= 14 && y >= 1 && y <= 14 ? bild.farbe : kSchriftIconGrau;
    }
    if (ix < 1 || ix > 14 || y < 1 || y > 14) {
        return kSchriftIconGrau;
    }
    // Row 12 lies below the letter, which ends at row 9, so the bar cannot cover it.
    if (bild.geschuetzt && y == 12 && ix >= 3 && ix <= 12) {
        return RGB(0, 0, 0);
    }
    for (const SchriftIconGlyphe& glyphe : kSchriftIconGlyphen) {
        // The letter occupies columns 5 to 9 and rows 3 to 9. The shift turns the column into its
        // bit: column 5 reads bit 4, column 9 reads bit 0.
        if (glyphe.buchstabe == bild.buchstabe && ix >= 5 && ix < 10 && y >= 3 && y < 10 &&
            (glyphe.zeilen[y - 3] >> (9 - ix) & 1) != 0) {
            return bild.farbe;
        }
    }
    return RGB(255, 255, 255);
}

}  // namespace

// Builds the strip pixel by pixel and registers it under the number the constructor loads. The
// width is the icon count times the icon size, which keeps the table index in SchriftIconPixel in
// range.
void AddSchriftComboResources() {
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    const std::vector<uint8_t> dib = MakePackedDib24(kSchriftIconAnzahl * CSchriftComboBox::kIconGroesse,
                                                     CSchriftComboBox::kIconGroesse, &SchriftIconPixel);
    gdi::AddBitmapResource(module, CSchriftComboBox::kIconBitmap, dib.data(), dib.size());
}
