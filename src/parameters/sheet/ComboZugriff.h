#pragma once
// A page's combo box reached by its handle through the combo messages: the
// pages build their combos from templates and need no object of their own
// for them.

#include "platform/core/String.h"
#include "platform/ui/Wnd.h"

class ComboZugriff {
public:
    explicit ComboZugriff(HWND hwnd) : m_hwnd(hwnd) {}
    explicit operator bool() const { return m_hwnd != nullptr; }
    ComboZugriff* operator->() { return this; }
    const ComboZugriff* operator->() const { return this; }
    ComboZugriff& operator*() { return *this; }

    int AddString(const char* text) const;
    void ResetContent() const;
    int GetCount() const;
    int GetCurSel() const;
    void SetCurSel(int index) const;
    void GetLBText(int index, CString& text) const;
    int FindStringExact(int start, const char* text) const;

private:
    HWND m_hwnd;
};
