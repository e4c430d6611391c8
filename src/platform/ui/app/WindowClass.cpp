// Window-class names: the layer has no window classes of its own, but the
// program finds its windows by class name (a running instance, the machine
// program), so frames and views keep the name they were made with.

#include "platform/ui/WindowTable.h"
#include "platform/ui/app/WinApp.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

std::map<HWND, std::string>& ClassNames() {
    static std::map<HWND, std::string> names;
    return names;
}

}  // namespace

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::set<std::string> registered;
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%lx:%lx:%lx", nClassStyle,
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hCursor)),
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hbrBackground)),
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hIcon)));
    return registered.insert(name).first->c_str();
}

void SetWindowClassName(HWND hWnd, LPCTSTR lpszClassName) {
    if (!IsWindow(hWnd)) {
        return;
    }
    auto& names = ClassNames();
    // Handles are never reused; the names of windows that are gone go now.
    for (auto it = names.begin(); it != names.end();) {
        it = IsWindow(it->first) ? std::next(it) : names.erase(it);
    }
    names[hWnd] = lpszClassName != nullptr ? lpszClassName : "";
}

CString GetWindowClassName(HWND hWnd) {
    auto& names = ClassNames();
    auto it = names.find(hWnd);
    if (it == names.end() || !IsWindow(hWnd)) {
        return CString();
    }
    return CString(it->second.c_str());
}

HWND FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName) {
    for (HWND hwnd : ui::AllWindows()) {
        const ui::WindowRecord* r = ui::Lookup(hwnd);
        if (r == nullptr || r->parent != nullptr) {
            continue;
        }
        if (lpszClassName != nullptr && GetWindowClassName(hwnd).CompareNoCase(lpszClassName) != 0) {
            continue;
        }
        if (lpszWindowName != nullptr && r->text != lpszWindowName) {
            continue;
        }
        return hwnd;
    }
    return nullptr;
}
