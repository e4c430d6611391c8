#pragma once
// The macro list: every file of the macro folder as a thumbnail of its
// stitches with the name below, four columns by three rows. A space, or a
// slow second click on the selected item, renames the macro in place.

#include <string>
#include <vector>

#include "platform/ui/controls/ListBox.h"

class CDC;

class CMakroListBox : public CListBox {
    DECLARE_DYNAMIC(CMakroListBox)
public:
    // The macros of the macro folder: its files that are not folders, by
    // name; none when the folder is not set.
    static std::vector<std::string> GetMakroNamen();
    // Lists the macro folder, selects selectName when it is there and
    // scrolls it into view.
    void Fill(const CString& selectName);
    // Renames the macro's file; FALSE (and nothing renamed) when either name
    // is not plain or the file system refuses.
    static BOOL RenameMakro(const CString& oldName, const CString& newName);
    // Opens the in-place edit over the item's name strip.
    void BeginEdit(int index);
    // The macro's stitches scaled into the rectangle; nothing for a macro of
    // fewer than two stitches.
    static void DrawThumbnail(CDC* dc, const CRect& rect, const CString& name);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;

    // The press a slow second click is measured from.
    DWORD m_dwDruckZeit = 0;
    int m_nDruckItem = -1;

    // Items shown at once: 4 columns by 3 rows.
    static constexpr int kSpalten = 4;
    static constexpr int kZeilen = 3;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnLeftButtonDown(CPoint point);
    void OnLeftButtonUp(CPoint point);
    // The edit closed: rename, reselect and tell the parent.
    LRESULT OnUmbenannt(int index, const char* text);
};
