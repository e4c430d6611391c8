/*
 * Shows the files of the macro folder as a grid of thumbnails with names and lets the user rename
 * them in place. Fill reads the folder and sizes the cells; DrawItem paints a cell and has
 * DrawThumbnail load the macro file for it. A slow click, judged from the time and item stored at
 * the press, or the space key opens an edit through BeginEdit. The end of that edit arrives as
 * UM_RENAME_ENDED, upon which OnUmbenannt renames the file, moves the entry and tells the parent
 * of the selection.
 */
#include "dialogs/macros/MakroListBox.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ProgramFolders.h"
#include "controls/ControlNotices.h"
#include "controls/UmbenennEdit.h"
#include "dialogs/macros/MakroVorschau.h"
#include "geometry/SFloatVectArray.h"
#include "model/MakroDatei.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/Tick.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/CmdTarget.h"

IMPLEMENT_DYNAMIC(CMakroListBox, CListBox)

namespace {

constexpr COLORREF kStiche = RGB(128, 128, 128);
// A click this long after the press on the same item renames it.
constexpr DWORD kLangsamerKlickMs = 500;
// Pixels between a thumbnail and its item's edge.
constexpr int kBildRand = 3;
// Logical units of one base length in a thumbnail.
constexpr double kEinheit = 100.0;
// The least height of a thumbnail's box, so that a flat macro still maps.
constexpr float kFlachMin = 0.001f;
// Height of the in-place edit over the name strip.
constexpr int kEditHoehe = 18;
constexpr UINT kEditId = 100;

}  // namespace

// Returns the names in the order the directory yields them; sorting is left to the list box. A
// missing or unreadable folder gives an empty result, and an error midway ends the loop with the
// names found so far.
std::vector<std::string> CMakroListBox::GetMakroNamen() {
    std::vector<std::string> names;
    const CString folder = GetPfad(kPfadMakros);
    if (folder.IsEmpty()) {
        return names;
    }
    std::error_code error;
    for (std::filesystem::directory_iterator it(ResolveWindowsPath(std::string(folder)), error),
         end;
         !error && it != end; it.increment(error)) {
        // Kept apart from the loop's error, so that one entry whose type cannot be read does not
        // end the listing. Such an entry counts as a file.
        std::error_code kindError;
        const std::string name = it->path().filename().string();
        if (!it->is_directory(kindError) && IsPlainName(name.c_str())) {
            names.push_back(name);
        }
    }
    return names;
}

void CMakroListBox::Fill(const CString& selectName) {
    ResetContent();
    for (const std::string& name : GetMakroNamen()) {
        AddString(name.c_str());
    }
    CRect client;
    GetClientRect(&client);
    // The grid fills the client area with kZeilen rows and kSpalten columns. The minimum of 1
    // keeps a tiny or empty client area from giving a size of 0.
    SetItemHeight(0, UINT(std::max(1, client.Height() / kZeilen)));
    SetColumnWidth(std::max(1, client.Width() / kSpalten));
    const int index = FindStringExact(-1, selectName);
    if (index >= 0) {
        CString text;
        GetText(index, text);
        // FindStringExact ignores case; the selection wants the exact name.
        if (text == selectName) {
            SetCurSel(index);
            // Scrolls only when the entry lies beyond the page now shown; otherwise the list stays
            // where it is.
            if (index >= GetTopIndex() + kSpalten * kZeilen) {
                SetTopIndex(index);
            }
        }
    }
}

// Renames the file only. The list entry is the caller's task, and it must stay unchanged when
// FALSE comes back.
BOOL CMakroListBox::RenameMakro(const CString& oldName, const CString& newName) {
    const CString folder = GetPfad(kPfadMakros);
    // A typed name that would leave the macro folder renames nothing.
    const CString from = JoinPfad(folder, oldName);
    const CString to = JoinPfad(folder, newName);
    if (from.IsEmpty() || to.IsEmpty()) {
        return FALSE;
    }
    try {
        CFile::Rename(from, to);
    } catch (const CFileException&) {
        return FALSE;
    }
    return TRUE;
}

void CMakroListBox::BeginEdit(int index) {
    if (index < 0 || index >= GetCount()) {
        return;
    }
    CRect rect;
    GetItemRect(index, &rect);
    // Covers only the name strip at the bottom of the cell, so the thumbnail stays visible during
    // the edit.
    rect.top = rect.bottom - kEditHoehe;
    CString text;
    GetText(index, text);
    // Deleted here only if its window cannot be created. After that this class keeps no pointer to
    // it, and the index given here comes back with the end notice.
    auto* edit = new CUmbenennEdit(index, text);
    if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_CENTER, rect, this,
                      kEditId)) {
        delete edit;
    }
}

void CMakroListBox::DrawThumbnail(CDC* dc, const CRect& rect, const CString& name) {
    CWaitCursor wait;
    CSFloatVectArray stiche;
    CFloatVect p1;
    CFloatVect p2;
    LoadMakroDatei(name, &stiche, &p1, &p2);
    // A single stitch makes no line, and a file that yields no stitches ends here as well. The
    // device context is still untouched at this point.
    if (stiche.GetSize() < 2) {
        return;
    }
    // The mapping set below applies to the whole device context. Restoring it is what lets
    // DrawItem go on in pixels for the name strip.
    const int saved = dc->SaveDC();
    if (p2.y - p1.y < kFlachMin) {
        p2.y = p1.y + kFlachMin;
    }
    dc->FillSolidRect(&rect, dc->GetBkColor());
    CRect bild = rect;
    bild.DeflateRect(kBildRand, kBildRand);
    // Corners and stitches must use the same scale. LineTo takes whole numbers, so a coordinate of
    // 0.254 is drawn at 25; without the factor it would collapse to 0.
    MakroAbbildung(*dc, bild, (double(p2.x) - p1.x) * kEinheit, (double(p2.y) - p1.y) * kEinheit,
                   double(p1.x) * kEinheit, double(p1.y) * kEinheit);
    CPen pen(PS_SOLID, 1, kStiche);
    CPen* vorher = dc->SelectObject(&pen);
    // The line begins at the macro's origin, so the first segment leads from there to the first
    // stitch.
    dc->MoveTo(0, 0);
    for (int i = 0; i < stiche.GetSize(); ++i) {
        const CSFloatVect& s = stiche.GetAt(i);
        dc->LineTo(int(std::lround(s.x * kEinheit)), int(std::lround(s.y * kEinheit)));
    }
    // The pen is a local object and must be out of the device context before it is destroyed.
    dc->SelectObject(vorher);
    dc->RestoreDC(saved);
}

void CMakroListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // An empty list reports item -1, which arrives as a large unsigned number; the cast turns it
    // negative again.
    if (lpDrawItemStruct == nullptr || int(lpDrawItemStruct->itemID) < 0 ||
        int(lpDrawItemStruct->itemID) >= GetCount()) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    CRect r;
    if (!r.IntersectRect(&lpDrawItemStruct->rcItem, &client)) {
        return;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect bild = r;
    bild.top += 1;
    CRect fokus = r;
    fokus.DeflateRect(1, 1);
    CRect streifen = r;
    streifen.DeflateRect(1, 0);
    const UINT action = lpDrawItemStruct->itemAction;
    if ((action & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        CString text;
        GetText(int(lpDrawItemStruct->itemID), text);
        // An empty name is measured as a blank, so the strip keeps its height.
        const int h = dc->GetTextExtent(text.IsEmpty() ? CString(" ") : text).cy;
        // The strip takes the text height plus 4 pixels: with the cell's bottom at 100 and text 13
        // high, the picture ends at 83 and the strip begins there.
        bild.bottom = r.bottom - 4 - h;
        streifen.top = bild.bottom;
        DrawThumbnail(dc, bild, text);
        const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
        const COLORREF textFarbe = dc->GetTextColor();
        const COLORREF grund = dc->GetBkColor();
        // A selected item shows text and background colours exchanged, in the strip only; the
        // thumbnail looks the same either way.
        dc->FillSolidRect(&streifen, selected ? textFarbe : grund);
        const COLORREF vorherText = dc->SetTextColor(selected ? grund : textFarbe);
        streifen.DeflateRect(2, 0);
        const int vorherModus = dc->SetBkMode(TRANSPARENT);
        dc->DrawText(text, &streifen, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc->SetBkMode(vorherModus);
        dc->SetTextColor(vorherText);
        if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0) {
            dc->DrawFocusRect(&fokus);
        }
    } else if ((action & ODA_FOCUS) != 0) {
        // DrawFocusRect inverts, so drawing the same frame a second time removes it. A pure focus
        // change therefore needs neither the old state nor a new thumbnail.
        dc->DrawFocusRect(&fokus);
    }
}

// The list is sorted by its strings; items compare as unordered.
int CMakroListBox::CompareItem(LPCOMPAREITEMSTRUCT) {
    return 1;
}

// A press counts only if the list already had the focus, so the click that brings the focus here
// never starts a rename. A time of 0 stands for no valid press.
void CMakroListBox::OnLeftButtonDown(CPoint point) {
    if (GetFocus() == this) {
        BOOL outside = FALSE;
        const UINT item = ItemFromPoint(point, outside);
        m_dwDruckZeit = GetTickCount();
        m_nDruckItem = outside ? -1 : int(item);
    } else {
        m_dwDruckZeit = 0;
        m_nDruckItem = -1;
    }
}

void CMakroListBox::OnLeftButtonUp(CPoint point) {
    // The press must have started on this list (which holds the mouse until
    // the release).
    const CWnd* capture = GetCapture();
    if ((capture != nullptr && capture != this) || m_dwDruckZeit == 0) {
        return;
    }
    BOOL outside = FALSE;
    const int item = int(ItemFromPoint(point, outside));
    // Measures how long the button was held: 500 ms does nothing, 501 ms opens the edit. The
    // unsigned difference stays right when the tick counter wraps: a press at 0xFFFFFF00 and a
    // release at 0x200 give 768 ms.
    if (GetTickCount() - m_dwDruckZeit > kLangsamerKlickMs && !outside && item == m_nDruckItem) {
        BeginEdit(item);
    }
}

// With a null text or an index outside the list nothing is renamed, but focus, selection and the
// notice to the parent still follow.
LRESULT CMakroListBox::OnUmbenannt(int index, const char* text) {
    if (index >= 0 && index < GetCount() && text != nullptr) {
        CString alt;
        GetText(index, alt);
        const CString neu(text);
        if (neu != alt && RenameMakro(alt, neu)) {
            // Removed and added again instead of changed in place, so the new name lands at its
            // sorted position. The index must be taken over, as the selection below uses it.
            DeleteString(UINT(index));
            index = AddString(neu);
        }
    }
    // The parent sees a focus change, as after any edit of its controls.
    if (CWnd* parent = GetParent(); parent != nullptr) {
        if (CWnd* next = parent->GetNextDlgTabItem(this); next != nullptr) {
            next->SetFocus();
        }
        SetFocus();
        SetCurSel(index);
        // SetCurSel sends no notice of its own. This one makes the dialog read the name again,
        // which updates its preview and title.
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(m_hWnd));
    } else {
        SetCurSel(index);
    }
    Invalidate();
    return 0;
}

LRESULT CMakroListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR:
            if (wParam == ' ' && GetCurSel() >= 0) {
                BeginEdit(GetCurSel());
                // The blank is used up here, so the list box does not treat it as a key of its
                // own.
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
            // Must run before the base class handles the press, since that gives the list the
            // focus and the test for an earlier focus would always succeed.
            OnLeftButtonDown(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            break;
        case WM_LBUTTONUP:
            OnLeftButtonUp(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            break;
        case UM_RENAME_ENDED:
            return OnUmbenannt(int(wParam), reinterpret_cast<const char*>(lParam));
        default:
            break;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}
