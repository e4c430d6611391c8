#include "platform/ui/app/Menu.h"

#include "platform/gdi/CodePage.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/app/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <iterator>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace ui {

namespace {

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;
    std::string text;
    HMENU popup = nullptr;
};

struct MenuData {
    std::vector<MenuItem> items;
};

// Where an item stands: its menu and position.
struct ItemRef {
    MenuData* menu = nullptr;
    size_t index = 0;
    MenuItem* Item() const { return &menu->items[index]; }
};

struct MenuState {
    std::map<HMENU, MenuData> menus;
    uintptr_t next = 0x20000;
    std::map<std::pair<HINSTANCE, UINT>, std::vector<std::pair<std::string, UINT>>> resources;
    std::map<HWND, HMENU> bars;
    std::map<HWND, int> barDraws;
    std::map<HMENU, std::unique_ptr<CMenu>> temporary;
    std::map<HINSTANCE, std::map<UINT, std::vector<std::string>>> translations;
};

MenuState& State() {
    static MenuState state;
    return state;
}

MenuData* Find(HMENU menu) {
    auto it = State().menus.find(menu);
    return it != State().menus.end() ? &it->second : nullptr;
}

HMENU NewMenu() {
    MenuState& s = State();
    const HMENU handle = reinterpret_cast<HMENU>(s.next++);
    s.menus[handle];
    return handle;
}

// Nested popups are few levels deep; the bound guards against a menu that
// was made its own popup.
constexpr int kMaxMenuDepth = 16;

bool FindCommand(MenuData& menu, UINT id, ItemRef& ref, int depth) {
    if (depth > kMaxMenuDepth) {
        return false;
    }
    for (size_t i = 0; i < menu.items.size(); ++i) {
        MenuItem& item = menu.items[i];
        if ((item.flags & MF_POPUP) == 0 && (item.flags & MF_SEPARATOR) == 0 && item.id == id) {
            ref = {&menu, i};
            return true;
        }
        if ((item.flags & MF_POPUP) != 0) {
            if (MenuData* sub = Find(item.popup); sub != nullptr && FindCommand(*sub, id, ref, depth + 1)) {
                return true;
            }
        }
    }
    return false;
}

bool Locate(HMENU handle, UINT position, UINT flags, ItemRef& ref) {
    MenuData* menu = Find(handle);
    if (menu == nullptr) {
        return false;
    }
    if ((flags & MF_BYPOSITION) != 0) {
        if (position >= menu->items.size()) {
            return false;
        }
        ref = {menu, position};
        return true;
    }
    return FindCommand(*menu, position, ref, 0);
}

// The flags that describe an item's kind and state, not how it is addressed.
constexpr UINT kItemFlagMask = ~(MF_BYPOSITION);

MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    MenuItem item;
    item.flags = flags & kItemFlagMask;
    if ((flags & MF_POPUP) != 0) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    } else {
        item.id = UINT(idOrPopup);
    }
    if ((flags & MF_SEPARATOR) == 0 && text != nullptr) {
        item.text = text;
    }
    return item;
}

void DestroyTree(HMENU handle, int depth) {
    MenuState& s = State();
    auto it = s.menus.find(handle);
    if (it == s.menus.end() || depth > kMaxMenuDepth) {
        return;
    }
    std::vector<HMENU> popups;
    for (const MenuItem& item : it->second.items) {
        if ((item.flags & MF_POPUP) != 0) {
            popups.push_back(item.popup);
        }
    }
    s.menus.erase(it);
    for (HMENU popup : popups) {
        DestroyTree(popup, depth + 1);
    }
}

std::vector<std::string> SplitPath(const std::string& path) {
    static const std::string kSeparator = " > ";
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = path.find(kSeparator); at != std::string::npos; at = path.find(kSeparator, start)) {
        parts.push_back(path.substr(start, at - start));
        start = at + kSeparator.size();
    }
    parts.push_back(path.substr(start));
    return parts;
}

HMENU BuildMenu(const std::vector<std::pair<std::string, UINT>>& items) {
    const HMENU root = NewMenu();
    for (const auto& [path, id] : items) {
        const std::vector<std::string> parts = SplitPath(path);
        HMENU menu = root;
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            MenuData& data = *Find(menu);
            HMENU popup = nullptr;
            for (auto it = data.items.rbegin(); it != data.items.rend(); ++it) {
                if ((it->flags & MF_POPUP) != 0 && it->text == parts[i]) {
                    popup = it->popup;
                    break;
                }
            }
            if (popup == nullptr) {
                popup = NewMenu();
                Find(menu)->items.push_back(MakeItem(MF_POPUP, UINT_PTR(popup), parts[i].c_str()));
            }
            menu = popup;
        }
        const std::string& last = parts.back();
        Find(menu)->items.push_back(last == "-" ? MakeItem(MF_SEPARATOR, 0, nullptr)
                                                : MakeItem(MF_STRING, id, last.c_str()));
    }
    return root;
}

void AddActions(QMenu& qmenu, const MenuData& menu, int depth) {
    if (depth > kMaxMenuDepth) {
        return;
    }
    for (const MenuItem& item : menu.items) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            qmenu.addSeparator();
            continue;
        }
        // Qt shows what follows a tab right-aligned, as the key of the item.
        const QString text = gdi::FromAnsi(item.text.c_str());
        if ((item.flags & MF_POPUP) != 0) {
            QMenu* sub = qmenu.addMenu(text);
            if (const MenuData* data = Find(item.popup)) {
                AddActions(*sub, *data, depth + 1);
            }
            continue;
        }
        QAction* action = qmenu.addAction(text);
        action->setData(item.id);
        action->setEnabled((item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
        action->setCheckable((item.flags & MF_CHECKED) != 0);
        action->setChecked((item.flags & MF_CHECKED) != 0);
    }
}

// The windows whose menu bar shows the menu.
std::vector<HWND> WindowsShowingMenu(HMENU menu) {
    std::vector<HWND> windows;
    for (const auto& [hwnd, shown] : State().bars) {
        if (shown == menu && menu != nullptr) {
            windows.push_back(hwnd);
        }
    }
    return windows;
}

// A change to a menu that a bar shows: the bar shows it too. Popups are
// filled afresh whenever they open.
BOOL ShowMenuChange(HMENU menu) {
    for (HWND hwnd : WindowsShowingMenu(menu)) {
        RefreshMenuBar(hwnd);
    }
    return TRUE;
}

}  // namespace

void AddMenuResource(HINSTANCE module, UINT id, const MenuResourceItem* items, size_t count) {
    auto& stored = State().resources[{module, id}];
    stored.clear();
    for (size_t i = 0; i < count; ++i) {
        stored.emplace_back(items[i].path != nullptr ? items[i].path : "", items[i].id);
    }
}

void SetMenuTranslations(HINSTANCE module, const std::map<UINT, std::vector<std::string>>& menus) {
    State().translations[module] = menus;
}

std::vector<UINT> MenuResourceIds(HINSTANCE module) {
    std::vector<UINT> ids;
    for (const auto& [key, items] : State().resources) {
        if (key.first == module) {
            ids.push_back(key.second);
        }
    }
    return ids;
}

std::vector<MenuResourceItem> MenuResourceItems(HINSTANCE module, UINT id) {
    std::vector<MenuResourceItem> items;
    const auto& resources = State().resources;
    if (auto it = resources.find({module, id}); it != resources.end()) {
        for (const auto& [path, command] : it->second) {
            items.push_back({path.c_str(), command});
        }
    }
    return items;
}

namespace {

// The program's items of menu `id` with the module's paths, or nothing
// when the module translates no such menu.
std::optional<std::vector<std::pair<std::string, UINT>>> TranslatedMenu(HINSTANCE module, UINT id) {
    MenuState& s = State();
    const auto language = s.translations.find(module);
    if (language == s.translations.end()) {
        return std::nullopt;
    }
    const auto paths = language->second.find(id);
    const auto own = s.resources.find({gdi::ModuleHandle(gdi::kProgramModule), id});
    if (paths == language->second.end() || own == s.resources.end()) {
        return std::nullopt;
    }
    std::vector<std::pair<std::string, UINT>> items = own->second;
    // The popups' names the translated items give, for the items without a
    // path of their own (separators): German popup path -> translated one.
    std::map<std::string, std::string> popups;
    for (size_t i = 0; i < items.size() && i < paths->second.size(); ++i) {
        const std::string& translated = paths->second[i];
        if (translated.empty()) {
            continue;
        }
        const std::vector<std::string> german = SplitPath(items[i].first);
        const std::vector<std::string> other = SplitPath(translated);
        std::string from;
        std::string to;
        for (size_t k = 0; k + 1 < german.size() && k + 1 < other.size(); ++k) {
            from += (k > 0 ? " > " : "") + german[k];
            to += (k > 0 ? " > " : "") + other[k];
            popups.emplace(from, to);
        }
        items[i].first = translated;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (i < paths->second.size() && !paths->second[i].empty()) {
            continue;
        }
        const size_t last = items[i].first.rfind(" > ");
        if (last == std::string::npos) {
            continue;
        }
        if (auto it = popups.find(items[i].first.substr(0, last)); it != popups.end()) {
            items[i].first = it->second + items[i].first.substr(last);
        }
    }
    return items;
}

}  // namespace

void ResetMenus() {
    MenuState& s = State();
    s.translations.clear();
    for (auto& [handle, menu] : s.temporary) {
        menu->Detach();
    }
    s.temporary.clear();
    s.menus.clear();
    s.resources.clear();
    s.bars.clear();
    s.barDraws.clear();
}

}  // namespace ui

using ui::Find;
using ui::ItemRef;
using ui::Locate;

HMENU CreateMenu() {
    return ui::NewMenu();
}

HMENU CreatePopupMenu() {
    return ui::NewMenu();
}

BOOL DestroyMenu(HMENU hMenu) {
    if (Find(hMenu) == nullptr) {
        return FALSE;
    }
    const std::vector<HWND> showing = ui::WindowsShowingMenu(hMenu);
    ui::DestroyTree(hMenu, 0);
    for (HWND hwnd : showing) {
        ui::RefreshMenuBar(hwnd);
    }
    return TRUE;
}

BOOL IsMenu(HMENU hMenu) {
    return Find(hMenu) != nullptr ? TRUE : FALSE;
}

HMENU LoadMenu(HINSTANCE hInstance, LPCSTR lpMenuName) {
    if (!IS_INTRESOURCE(lpMenuName)) {
        return nullptr;  // menus are known by number only
    }
    const UINT id = UINT(reinterpret_cast<uintptr_t>(lpMenuName));
    auto& resources = ui::State().resources;
    const HINSTANCE modules[] = {hInstance != nullptr ? hInstance : AfxGetResourceHandle(),
                                 gdi::ModuleHandle(gdi::kProgramModule)};
    for (HINSTANCE module : modules) {
        auto it = resources.find({module, id});
        if (it != resources.end()) {
            return ui::BuildMenu(it->second);
        }
        if (const auto translated = ui::TranslatedMenu(module, id)) {
            return ui::BuildMenu(*translated);
        }
        if (hInstance != nullptr) {
            break;  // an explicit module has no fallback
        }
    }
    return nullptr;
}

int GetMenuItemCount(HMENU hMenu) {
    const ui::MenuData* menu = Find(hMenu);
    return menu != nullptr ? int(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU hMenu, int nPos) {
    ItemRef ref;
    if (nPos < 0 || !Locate(hMenu, UINT(nPos), MF_BYPOSITION, ref) ||
        (ref.Item()->flags & MF_POPUP) != 0) {
        return 0xFFFFFFFFu;
    }
    return ref.Item()->id;
}

HMENU GetSubMenu(HMENU hMenu, int nPos) {
    ItemRef ref;
    if (nPos < 0 || !Locate(hMenu, UINT(nPos), MF_BYPOSITION, ref)) {
        return nullptr;
    }
    return (ref.Item()->flags & MF_POPUP) != 0 ? ref.Item()->popup : nullptr;
}

int GetMenuString(HMENU hMenu, UINT uIDItem, LPSTR lpString, int nMaxCount, UINT uFlag) {
    ItemRef ref;
    if (!Locate(hMenu, uIDItem, uFlag, ref)) {
        return 0;
    }
    const std::string& text = ref.Item()->text;
    if (lpString == nullptr || nMaxCount <= 0) {
        return int(text.size());
    }
    const size_t n = std::min(text.size(), size_t(nMaxCount - 1));
    text.copy(lpString, n);
    lpString[n] = '\0';
    return int(n);
}

UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
    ItemRef ref;
    return Locate(hMenu, uId, uFlags, ref) ? ref.Item()->flags : 0xFFFFFFFFu;
}

BOOL ModifyMenu(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    ItemRef ref;
    if (!Locate(hMnu, uPosition, uFlags, ref)) {
        return FALSE;
    }
    *ref.Item() = ui::MakeItem(uFlags, uIDNewItem, lpNewItem);
    return ui::ShowMenuChange(hMnu);
}

BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    ui::MenuData* menu = Find(hMenu);
    if (menu == nullptr) {
        return FALSE;
    }
    ItemRef ref;
    if (!Locate(hMenu, uPosition, uFlags, ref)) {
        // A position beyond the end (or a missing command) appends.
        if ((uFlags & MF_BYPOSITION) == 0 && uPosition != 0xFFFFFFFFu) {
            return FALSE;
        }
        ref = {menu, menu->items.size()};
    }
    ref.menu->items.insert(ref.menu->items.begin() + std::ptrdiff_t(ref.index),
                           ui::MakeItem(uFlags, uIDNewItem, lpNewItem));
    return ui::ShowMenuChange(hMenu);
}

BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    ui::MenuData* menu = Find(hMenu);
    if (menu == nullptr) {
        return FALSE;
    }
    menu->items.push_back(ui::MakeItem(uFlags, uIDNewItem, lpNewItem));
    return ui::ShowMenuChange(hMenu);
}

BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
    ItemRef ref;
    if (!Locate(hMenu, uPosition, uFlags, ref)) {
        return FALSE;
    }
    ref.menu->items.erase(ref.menu->items.begin() + std::ptrdiff_t(ref.index));
    return ui::ShowMenuChange(hMenu);
}

BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
    ItemRef ref;
    if (!Locate(hMenu, uPosition, uFlags, ref)) {
        return FALSE;
    }
    const HMENU popup = (ref.Item()->flags & MF_POPUP) != 0 ? ref.Item()->popup : nullptr;
    ref.menu->items.erase(ref.menu->items.begin() + std::ptrdiff_t(ref.index));
    if (popup != nullptr) {
        ui::DestroyTree(popup, 0);
    }
    return ui::ShowMenuChange(hMenu);
}

UINT EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
    ItemRef ref;
    if (!Locate(hMenu, uIDEnableItem, uEnable, ref)) {
        return 0xFFFFFFFFu;
    }
    UINT& flags = ref.Item()->flags;
    const UINT previous = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    flags = (flags & ~(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck) {
    ItemRef ref;
    if (!Locate(hMenu, uIDCheckItem, uCheck, ref)) {
        return 0xFFFFFFFFu;
    }
    UINT& flags = ref.Item()->flags;
    const DWORD previous = flags & MF_CHECKED;
    flags = (flags & ~MF_CHECKED) | (uCheck & MF_CHECKED);
    return previous;
}

BOOL CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags) {
    // The group lies in one menu: the one holding the item to check. Only
    // its items are walked, so any range is cheap.
    ItemRef target;
    if (first > last || check < first || check > last || !Locate(hmenu, check, flags, target)) {
        return FALSE;
    }
    const bool byPosition = (flags & MF_BYPOSITION) != 0;
    std::vector<ui::MenuItem>& items = target.menu->items;
    for (size_t i = 0; i < items.size(); ++i) {
        ui::MenuItem& item = items[i];
        const UINT key = byPosition ? UINT(i) : item.id;
        if ((item.flags & (MF_POPUP | MF_SEPARATOR)) != 0 || key < first || key > last) {
            continue;
        }
        if (i == target.index) {
            item.flags |= MF_CHECKED | MFT_RADIOCHECK;
        } else {
            item.flags &= ~MF_CHECKED;
        }
    }
    return TRUE;
}

BOOL SetMenu(HWND hWnd, HMENU hMenu) {
    if (!IsWindow(hWnd) || (hMenu != nullptr && Find(hMenu) == nullptr)) {
        return FALSE;
    }
    // Handles are never reused: what windows that are gone left goes now.
    auto& bars = ui::State().bars;
    for (auto it = bars.begin(); it != bars.end();) {
        it = IsWindow(it->first) ? std::next(it) : bars.erase(it);
    }
    auto& draws = ui::State().barDraws;
    for (auto it = draws.begin(); it != draws.end();) {
        it = IsWindow(it->first) ? std::next(it) : draws.erase(it);
    }
    bars[hWnd] = hMenu;
    ui::RefreshMenuBar(hWnd);
    return TRUE;
}

HMENU GetMenu(HWND hWnd) {
    auto& bars = ui::State().bars;
    auto it = bars.find(hWnd);
    if (it == bars.end() || !IsWindow(hWnd) || Find(it->second) == nullptr) {
        return nullptr;
    }
    return it->second;
}

BOOL DrawMenuBar(HWND hWnd) {
    if (!IsWindow(hWnd)) {
        return FALSE;
    }
    ++ui::State().barDraws[hWnd];
    ui::RefreshMenuBar(hWnd);
    return TRUE;
}

int MenuBarDrawCount(HWND hWnd) {
    auto& draws = ui::State().barDraws;
    auto it = draws.find(hWnd);
    return it != draws.end() ? it->second : 0;
}

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, const RECT*) {
    if (Find(hMenu) == nullptr || !IsWindow(hWnd)) {
        return FALSE;
    }
    if ((uFlags & TPM_NONOTIFY) == 0) {
        ::SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 0);
    }
    const ui::MenuData* menu = Find(hMenu);
    if (menu == nullptr) {
        return FALSE;  // the owner destroyed it while updating
    }
    ui::ModalRequest request;
    request.kind = ui::ModalKind::PopupMenu;
    request.cancelAnswer = 0;
    for (const ui::MenuItem& item : menu->items) {
        request.text += item.text.c_str();
        request.text += "\n";
    }
    ui::ModalGate gate(request);
    INT_PTR chosen = 0;
    if (gate.AnsweredAtOnce()) {
        chosen = gate.Answer();
    } else {
        QMenu qmenu;
        ui::AddActions(qmenu, *menu, 0);
        QMenu* shown = &qmenu;
        INT_PTR ended = 0;
        gate.WindowUp(nullptr, [shown, &ended](INT_PTR answer) {
            ended = answer;
            shown->close();
        });
        QAction* action = qmenu.exec(QPoint(x, y));
        chosen = gate.Finish(action != nullptr ? INT_PTR(action->data().toUInt()) : ended);
    }
    if (chosen == 0) {
        return FALSE;
    }
    if ((uFlags & TPM_RETURNCMD) != 0) {
        return BOOL(chosen);
    }
    ::PostMessage(hWnd, WM_COMMAND, WPARAM(UINT(chosen)), 0);
    return TRUE;
}

// --- CMenu --------------------------------------------------------------------------------

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (Find(hMenu) == nullptr) {
        return nullptr;
    }
    auto& temporary = ui::State().temporary;
    std::unique_ptr<CMenu>& wrapper = temporary[hMenu];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_hMenu = hMenu;
    }
    return wrapper.get();
}

void CMenu::DeleteTempMap() {
    auto& temporary = ui::State().temporary;
    for (auto& [handle, wrapper] : temporary) {
        wrapper->Detach();
    }
    temporary.clear();
}

BOOL CMenu::Attach(HMENU hMenu) {
    if (m_hMenu != nullptr || Find(hMenu) == nullptr) {
        return FALSE;
    }
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach() {
    const HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu() {
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    if (m_hMenu != nullptr) {
        return FALSE;
    }
    return Attach(::LoadMenu(nullptr, MAKEINTRESOURCE(nIDResource)));
}

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr) {
        return FALSE;
    }
    return ::DestroyMenu(Detach());
}

UINT CMenu::GetMenuItemCount() const {
    return UINT(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int nPos) const {
    return ::GetMenuItemID(m_hMenu, nPos);
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    ItemRef ref;
    if (!Locate(m_hMenu, nIDItem, nFlags, ref)) {
        rString.Empty();
        return 0;
    }
    rString = ref.Item()->text.c_str();
    return rString.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    return ::GetMenuState(m_hMenu, nID, nFlags);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return UINT(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, SafeHwnd(pWnd), lpRect);
}
