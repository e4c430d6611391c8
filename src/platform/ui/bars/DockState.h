#pragma once
// The layout of a frame's bars as data: one entry per bar (where it is,
// whether it shows, where it docked and floated last) and one per dock bar
// or floating frame (its bars by id, rows separated by 0). It is saved in
// the program profile under a name: a summary section "<name>-Summary" and
// one section "<name>-Bar<n>" per entry. The profile is outside input: a
// damaged layout loads as far as it is valid, and SetDockState skips what
// does not fit the frame (unknown ids, bars named twice). Loading stops at
// the first missing entry section.

#include "platform/core/PtrArray.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"

class CControlBar;

class CControlBarInfo {
public:
    UINT m_nBarID = 0;          // the bar's (or dock bar's) window id
    BOOL m_bVisible = TRUE;
    BOOL m_bFloating = FALSE;   // a floating frame's entry, or a floating bar
    BOOL m_bHorz = TRUE;
    BOOL m_bDockBar = FALSE;    // a dock bar or floating frame: m_arrBarID holds its bars
    CPoint m_pointPos{0, 0};    // the floating frame's top-left (screen)
    int m_nMRUWidth = 32767;
    BOOL m_bDocking = FALSE;    // the bar has a dock context
    UINT m_uMRUDockID = 0;
    CRect m_rectMRUDockPos;
    DWORD m_dwMRUFloatStyle = 0;
    CPoint m_ptMRUFloatPos{0, 0};
    // Bar ids as pointers (UINT_PTR), 0 between rows.
    CPtrArray m_arrBarID;
    CControlBar* m_pBar = nullptr;  // filled in by GetDockState

    // FALSE when the section is missing.
    BOOL LoadState(LPCTSTR lpszProfileName, int nIndex);
    BOOL SaveState(LPCTSTR lpszProfileName, int nIndex) const;
};

class CDockState {
public:
    CDockState() = default;
    ~CDockState();
    CDockState(const CDockState&) = delete;
    CDockState& operator=(const CDockState&) = delete;

    // The entries (CControlBarInfo*, owned).
    CPtrArray m_arrBarInfo;

    void Clear();
    void LoadState(LPCTSTR lpszProfileName);
    void SaveState(LPCTSTR lpszProfileName) const;
};

// Entries the loader reads at most, and bar ids per entry.
constexpr int kMaxDockStateEntries = 256;
constexpr int kMaxDockStateBarIds = 1024;
