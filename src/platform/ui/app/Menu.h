#pragma once
// Menus: menu bars and popups behind menu handles, items by command or by
// position, menu resources by module and id, the menu bar of a window and
// popup menus at the pointer. A menu resource lists its items as paths the
// way one reads them in the program ("&Anzeigen > Neu&zeichnen\tStrg+Z");
// a last part "-" is a separator.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/UiTypes.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class CWnd;

// Item flags.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MFT_RADIOCHECK = 0x0200;
// TrackPopupMenu flags.
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

// One item of a menu resource: its path and command id (0 for separators).
struct MenuResourceItem {
    const char* path;
    UINT id;
};

namespace ui {
// Enters (or replaces) menu resource `id` of the module.
void AddMenuResource(HINSTANCE module, UINT id, const MenuResourceItem* items, size_t count);
// The paths of another language for the items of menu resource `id`, by
// item index (an empty path keeps the item's own): a menu loaded from the
// module while it has no resource of that id of its own is the program's
// menu with these paths. Replaces the module's earlier translations.
void SetMenuTranslations(HINSTANCE module, const std::map<UINT, std::vector<std::string>>& menus);
// The ids and the items of the module's own menu resources, for tools.
std::vector<UINT> MenuResourceIds(HINSTANCE module);
std::vector<MenuResourceItem> MenuResourceItems(HINSTANCE module, UINT id);
// Drops every menu and accelerator resource and handle, for tests.
void ResetMenus();
}  // namespace ui

// --- menus by handle ----------------------------------------------------------------------
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and its popups. FALSE for a handle that is not live.
BOOL DestroyMenu(HMENU hMenu);
BOOL IsMenu(HMENU hMenu);
// A new menu from the module's resource (a null module: the current
// resource module, then the program's own); nullptr when missing.
HMENU LoadMenu(HINSTANCE hInstance, LPCSTR lpMenuName);
int GetMenuItemCount(HMENU hMenu);  // -1 for a handle that is not live
// The command id of the item at the position; 0xFFFFFFFF for a popup or
// a position out of range.
UINT GetMenuItemID(HMENU hMenu, int nPos);
HMENU GetSubMenu(HMENU hMenu, int nPos);
// The item's text (cut to nMaxCount - 1 bytes when lpString is given); its
// length, 0 when there is no such item.
int GetMenuString(HMENU hMenu, UINT uIDItem, LPSTR lpString, int nMaxCount, UINT uFlag);
// The item's flags; 0xFFFFFFFF when there is no such item.
UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
// By command, the search goes into the popups, first match.
BOOL ModifyMenu(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
// RemoveMenu keeps an item's popup alive (the caller owns it); DeleteMenu destroys it.
BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
// The previous state (MF_GRAYED/MF_DISABLED, MF_CHECKED); 0xFFFFFFFF when missing.
UINT EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);
DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck);
// Checks item idCheck with a radio mark and unchecks the others of first..last.
BOOL CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags);
// The menu bar of a window (nullptr: none); the window does not own it.
BOOL SetMenu(HWND hWnd, HMENU hMenu);
HMENU GetMenu(HWND hWnd);
// Shows the window's menu bar as it is now.
BOOL DrawMenuBar(HWND hWnd);
// How often DrawMenuBar ran for the window, for tests.
int MenuBarDrawCount(HWND hWnd);
// Shows the popup at the screen point through the modal hook (kind
// PopupMenu, the text the items' texts one a line). The owner gets
// WM_INITMENUPOPUP first. The chosen command: returned with
// TPM_RETURNCMD, else sent as WM_COMMAND to the owner (TRUE). 0 when
// nothing was chosen.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                    const RECT* prcRect);

// A menu object around a handle.
class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    CMenu() = default;
    // Destroys a menu it still holds.
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    // A wrapper that lives until DeleteTempMap runs (idle time); nullptr for
    // a handle that is not live.
    static CMenu* FromHandle(HMENU hMenu);
    static void DeleteTempMap();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();

    UINT GetMenuItemCount() const;  // 0xFFFFFFFF when not live
    UINT GetMenuItemID(int nPos) const;
    CMenu* GetSubMenu(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
};
