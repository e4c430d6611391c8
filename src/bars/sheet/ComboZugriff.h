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

    // Stitch-type library entries are "key:name": the selected entry's name
    // (empty without a selection), and the entries of a list with the one
    // of the name selected (none when it is not listed).
    CString AuswahlName() const;
    void FuelleUndWaehle(const class CStringList& eintraege, const CString& name) const;

private:
    HWND m_hwnd;
};
