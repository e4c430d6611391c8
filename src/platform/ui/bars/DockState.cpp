/*
 * Turns the arrangement of a frame's control bars into a list of entries and back, and stores that
 * list in the program profile. Saving runs from GetDockState through CDockState to one profile
 * section per entry; loading goes the other way and ends in SetDockState. Rows of bars travel as
 * window ids with 0 between rows, matching the null pointers that separate rows in a dock bar.
 * Values read back are clamped or filtered before they reach the live bars. SetDockState works in
 * passes whose order matters, since a bar placed by one pass is no longer free for the next.
 */
#include "platform/ui/bars/DockState.h"

#include "platform/core/Profile.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/bars/ControlBar.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// For the name "Main" and index 2 this gives "Main-Bar2".
CString SectionOf(LPCTSTR name, int index) {
    CString section;
    section.Format("%s-Bar%d", name, index);
    return section;
}

CString SummaryOf(LPCTSTR name) {
    CString section;
    section.Format("%s-Summary", name);
    return section;
}

// One section read at once: the layout has some twenty keys per bar, and
// every single profile read would read the whole file again.
class SectionReader {
public:
    // The section arrives as "key=value" strings, each ended by a NUL, with an empty string after
    // the last. Keys are lowered so lookups ignore case, lines without '=' are skipped, and the
    // first of two equal keys wins. Without a profile name the map stays empty, which callers see
    // as a missing section.
    explicit SectionReader(const CString& section) {
        const std::string file = GetProgramProfileName();
        if (file.empty()) {
            return;
        }
        std::vector<char> buffer(kSectionBuffer);
        const DWORD length = GetPrivateProfileSection(section, buffer.data(), DWORD(buffer.size()), file.c_str());
        for (size_t at = 0; at < length && buffer[at] != '\0';) {
            const std::string line(&buffer[at]);
            at += line.size() + 1;
            const size_t equal = line.find('=');
            if (equal != std::string::npos) {
                std::string key = line.substr(0, equal);
                for (char& c : key) {
                    c = char(std::tolower(static_cast<unsigned char>(c)));
                }
                m_values.emplace(std::move(key), line.substr(equal + 1));
            }
        }
    }
    bool Empty() const { return m_values.empty(); }
    // The value's leading decimal number, the default when there is none.
    int Int(const char* key, int defaultValue) const {
        std::string lower(key);
        for (char& c : lower) {
            c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        auto it = m_values.find(lower);
        if (it == m_values.end()) {
            return defaultValue;
        }
        const char* text = it->second.c_str();
        char* end = nullptr;
        const long long value = std::strtoll(text, &end, 10);
        // Nothing was parsed when end did not move: "abc" gives the default, while "12abc" gives
        // 12.
        if (end == text) {
            return defaultValue;
        }
        // Numbers outside the int range saturate instead of wrapping, so 4294967295 becomes
        // 2147483647.
        return int(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    }

private:
    static constexpr size_t kSectionBuffer = 64 * 1024;
    std::map<std::string, std::string> m_values;
};

// A section written whole in one replacement of the file.
class SectionWriter {
public:
    // Appends "key=value" and the NUL that ends it, the form WritePrivateProfileSection expects.
    void Int(const char* key, int value) {
        m_text += key;
        m_text += '=';
        m_text += std::to_string(value);
        m_text += '\0';
    }
    void Write(const CString& section) const {
        const std::string file = GetProgramProfileName();
        if (!file.empty()) {
            // The extra NUL closes the list; without it the profile call would not know where the
            // entries end.
            const std::string entries = m_text + '\0';
            WritePrivateProfileSection(section, entries.c_str(), file.c_str());
        }
    }

private:
    std::string m_text;
};

// The bar sits in a dock bar whose parent is the floating frame, so this works only while
// m_pDockBar still points there.
CMiniDockFrameWnd* FloatingFrameOf(CControlBar* bar) {
    if (bar == nullptr || !bar->IsFloating()) {
        return nullptr;
    }
    return dynamic_cast<CMiniDockFrameWnd*>(bar->m_pDockBar->GetParent());
}

bool IsSideDockBarId(UINT id) {
    return id == AFX_IDW_DOCKBAR_TOP || id == AFX_IDW_DOCKBAR_BOTTOM || id == AFX_IDW_DOCKBAR_LEFT ||
           id == AFX_IDW_DOCKBAR_RIGHT;
}

// The pointer array carries plain numbers here. An entry must go back through IdOf and never be
// dereferenced.
void* IdEntry(UINT id) {
    return reinterpret_cast<void*>(UINT_PTR(id));
}

UINT IdOf(void* entry) {
    return UINT(reinterpret_cast<UINT_PTR>(entry));
}

}  // namespace

// --- CControlBarInfo -------------------------------------------------------------------------

BOOL CControlBarInfo::LoadState(LPCTSTR lpszProfileName, int nIndex) {
    // A missing section leaves the entry untouched; in an existing one each missing key falls back
    // to its own default.
    const SectionReader s(SectionOf(lpszProfileName, nIndex));
    if (s.Empty()) {
        return FALSE;
    }
    m_nBarID = UINT(s.Int("BarID", 0));
    m_bVisible = s.Int("Visible", TRUE) != 0;
    m_bHorz = s.Int("Horz", TRUE) != 0;
    m_bFloating = s.Int("Floating", FALSE) != 0;
    m_bDockBar = s.Int("DockBar", FALSE) != 0;
    m_pointPos = CPoint(s.Int("XPos", 0), s.Int("YPos", 0));
    m_nMRUWidth = std::clamp(s.Int("MRUWidth", 32767), 0, 32767);
    m_bDocking = s.Int("Docking", FALSE) != 0;
    m_uMRUDockID = UINT(s.Int("MRUDockID", 0));
    m_rectMRUDockPos = CRect(s.Int("MRUDockLeftPos", 0), s.Int("MRUDockTopPos", 0),
                             s.Int("MRUDockRightPos", 0), s.Int("MRUDockBottomPos", 0));
    m_dwMRUFloatStyle = DWORD(s.Int("MRUFloatStyle", 0));
    m_ptMRUFloatPos = CPoint(s.Int("MRUFloatXPos", 0), s.Int("MRUFloatYPos", 0));
    m_arrBarID.RemoveAll();
    // The count comes from the profile, so it is bounded before it drives the loop. A missing
    // "Bar#" key reads as 0 and so acts as a row separator.
    const int count = std::clamp(s.Int("Bars", 0), 0, kMaxDockStateBarIds);
    for (int i = 0; i < count; ++i) {
        CString key;
        key.Format("Bar#%d", i);
        m_arrBarID.Add(IdEntry(UINT(s.Int(key, 0))));
    }
    return TRUE;
}

BOOL CControlBarInfo::SaveState(LPCTSTR lpszProfileName, int nIndex) const {
    SectionWriter w;
    // Unsigned values are written as signed ints and cast back on loading, so an id with its top
    // bit set survives: 0x80000001 is stored as -2147483647.
    w.Int("BarID", int(m_nBarID));
    w.Int("Visible", m_bVisible ? 1 : 0);
    w.Int("Horz", m_bHorz ? 1 : 0);
    w.Int("Floating", m_bFloating ? 1 : 0);
    w.Int("DockBar", m_bDockBar ? 1 : 0);
    w.Int("XPos", m_pointPos.x);
    w.Int("YPos", m_pointPos.y);
    w.Int("MRUWidth", m_nMRUWidth);
    w.Int("Docking", m_bDocking ? 1 : 0);
    w.Int("MRUDockID", int(m_uMRUDockID));
    w.Int("MRUDockLeftPos", m_rectMRUDockPos.left);
    w.Int("MRUDockTopPos", m_rectMRUDockPos.top);
    w.Int("MRUDockRightPos", m_rectMRUDockPos.right);
    w.Int("MRUDockBottomPos", m_rectMRUDockPos.bottom);
    w.Int("MRUFloatStyle", int(m_dwMRUFloatStyle));
    w.Int("MRUFloatXPos", m_ptMRUFloatPos.x);
    w.Int("MRUFloatYPos", m_ptMRUFloatPos.y);
    // Two rows, 101 and 102 above 103, are written as Bars=4 with Bar#0=101, Bar#1=102, Bar#2=0
    // and Bar#3=103.
    w.Int("Bars", int(m_arrBarID.GetSize()));
    for (INT_PTR i = 0; i < m_arrBarID.GetSize(); ++i) {
        CString key;
        key.Format("Bar#%d", int(i));
        w.Int(key, int(IdOf(m_arrBarID[i])));
    }
    w.Write(SectionOf(lpszProfileName, nIndex));
    return TRUE;
}

// --- CDockState ---------------------------------------------------------------------------------

CDockState::~CDockState() {
    Clear();
}

// The array holds untyped pointers, so each entry is cast back before deletion. Emptying the array
// afterwards keeps the destructor from deleting the entries again.
void CDockState::Clear() {
    for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i) {
        delete static_cast<CControlBarInfo*>(m_arrBarInfo[i]);
    }
    m_arrBarInfo.RemoveAll();
}

void CDockState::LoadState(LPCTSTR lpszProfileName) {
    // Loading replaces the old entries; with no summary section the count is 0 and the state ends
    // up empty.
    Clear();
    const SectionReader summary(SummaryOf(lpszProfileName));
    const int count = std::clamp(summary.Int("Bars", 0), 0, kMaxDockStateEntries);
    for (int i = 0; i < count; ++i) {
        auto* info = new CControlBarInfo;
        if (!info->LoadState(lpszProfileName, i)) {
            delete info;
            break;  // a count beyond the entries written
        }
        m_arrBarInfo.Add(info);
    }
}

void CDockState::SaveState(LPCTSTR lpszProfileName) const {
    SectionWriter summary;
    // Sections left from a longer layout are not removed; this smaller count is what keeps the
    // loader from reaching them.
    summary.Int("Bars", int(m_arrBarInfo.GetSize()));
    summary.Int("ScreenCX", GetSystemMetrics(SM_CXSCREEN));
    summary.Int("ScreenCY", GetSystemMetrics(SM_CYSCREEN));
    summary.Write(SummaryOf(lpszProfileName));
    for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); ++i) {
        static_cast<const CControlBarInfo*>(m_arrBarInfo[i])->SaveState(lpszProfileName, int(i));
    }
}

// --- the frame's side ------------------------------------------------------------------------

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const {
    // The state owns its entries and frees them on return, so nothing from this snapshot outlives
    // the call.
    CDockState state;
    GetDockState(state);
    state.SaveState(lpszProfileName);
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName) {
    CDockState state;
    state.LoadState(lpszProfileName);
    SetDockState(state);
}

// Entries for the side dock bars come first, then one for each bar, followed directly by one for
// its floating frame if it has one. m_pBar is a borrowed pointer to the live bar.
void CFrameWnd::GetDockState(CDockState& state) const {
    state.Clear();
    for (UINT id : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT}) {
        auto* dockBar = dynamic_cast<CDockBar*>(GetDlgItem(int(id)));
        if (dockBar == nullptr) {
            continue;
        }
        auto* info = new CControlBarInfo;
        info->m_nBarID = id;
        info->m_bDockBar = TRUE;
        info->m_bHorz = dockBar->IsHorz();
        info->m_pBar = dockBar;
        for (CControlBar* bar : dockBar->m_arrBars) {
            // A null pointer in the dock bar's list ends a row and is stored as id 0.
            info->m_arrBarID.Add(IdEntry(bar != nullptr ? UINT(bar->GetDlgCtrlID()) : 0));
        }
        state.m_arrBarInfo.Add(info);
    }
    for (CControlBar* bar : m_listControlBars) {
        // The side dock bars already have their entries, and a bar without a window has no id or
        // position to record.
        if (bar->IsDockBar() || bar->m_hWnd == nullptr) {
            continue;
        }
        auto* info = new CControlBarInfo;
        info->m_nBarID = UINT(bar->GetDlgCtrlID());
        info->m_pBar = bar;
        info->m_bVisible = bar->IsVisible();
        info->m_bFloating = bar->IsFloating();
        info->m_bHorz = (bar->m_dwStyle & CBRS_ORIENT_HORZ) != 0;
        info->m_nMRUWidth = bar->m_nMRUWidth;
        CRect rect;
        bar->GetWindowRect(&rect);
        info->m_pointPos = rect.TopLeft();
        // Only a bar with a dock context has remembered docking places; the others keep the
        // defaults and m_bDocking stays FALSE.
        if (CDockContext* context = bar->m_pDockContext) {
            info->m_bDocking = TRUE;
            info->m_uMRUDockID = context->m_uMRUDockID;
            info->m_rectMRUDockPos = context->m_rectMRUDockPos;
            info->m_dwMRUFloatStyle = context->m_dwMRUFloatStyle;
            info->m_ptMRUFloatPos = context->m_ptMRUFloatPos;
        }
        state.m_arrBarInfo.Add(info);
        // A floating bar gets a second entry, because its own entry cannot tell SetDockState where
        // to put the frame. This one holds the frame's corner and the single bar id.
        if (CMiniDockFrameWnd* frame = FloatingFrameOf(bar)) {
            auto* floating = new CControlBarInfo;
            floating->m_nBarID = AFX_IDW_DOCKBAR_FLOAT;
            floating->m_bDockBar = TRUE;
            floating->m_bFloating = TRUE;
            floating->m_bHorz = info->m_bHorz;
            floating->m_bVisible = info->m_bVisible;
            frame->GetWindowRect(&rect);
            floating->m_pointPos = rect.TopLeft();
            floating->m_pBar = &frame->m_wndDockBar;
            floating->m_arrBarID.Add(IdEntry(info->m_nBarID));
            state.m_arrBarInfo.Add(floating);
        }
    }
}

// Remembered values are restored first, then docked rows, floating frames and visibility. A bar
// goes to the first place that names it, as placed records every bar already put somewhere.
void CFrameWnd::SetDockState(const CDockState& state) {
    std::set<CControlBar*> placed;
    // Gives the bar only if it can still be placed: id 0, unknown ids, dock bars, bars without a
    // dock context and bars already placed all yield nullptr.
    auto usable = [&](UINT id) -> CControlBar* {
        CControlBar* bar = id != 0 ? GetControlBar(id) : nullptr;
        if (bar == nullptr || bar->IsDockBar() || bar->m_pDockContext == nullptr || placed.count(bar) != 0) {
            return nullptr;
        }
        return bar;
    };
    std::vector<const CControlBarInfo*> entries;
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i) {
        if (const auto* info = static_cast<const CControlBarInfo*>(state.m_arrBarInfo[i])) {
            entries.push_back(info);
        }
    }
    // What each bar remembers.
    for (const CControlBarInfo* info : entries) {
        CControlBar* bar = info->m_bDockBar ? nullptr : GetControlBar(info->m_nBarID);
        if (bar == nullptr || bar->IsDockBar()) {
            continue;
        }
        // The loader lets 0 through, but a live bar gets a width of at least 1.
        bar->m_nMRUWidth = std::clamp(info->m_nMRUWidth, 1, 32767);
        if (CDockContext* context = bar->m_pDockContext) {
            // A remembered dock id that is not one of the four sides is replaced by 0.
            context->m_uMRUDockID = IsSideDockBarId(info->m_uMRUDockID) ? info->m_uMRUDockID : 0;
            context->m_rectMRUDockPos = info->m_rectMRUDockPos;
            // Only the alignment bits are taken over, so a damaged value cannot switch on other
            // styles.
            context->m_dwMRUFloatStyle = info->m_dwMRUFloatStyle & CBRS_ALIGN_ANY;
            context->m_ptMRUFloatPos = info->m_ptMRUFloatPos;
        }
    }
    // The rows of the four sides.
    for (const CControlBarInfo* info : entries) {
        if (!info->m_bDockBar || info->m_bFloating || !IsSideDockBarId(info->m_nBarID)) {
            continue;
        }
        auto* dockBar = dynamic_cast<CDockBar*>(GetDlgItem(int(info->m_nBarID)));
        if (dockBar == nullptr) {
            continue;
        }
        std::vector<CControlBar*> rows;
        for (INT_PTR k = 0; k < info->m_arrBarID.GetSize(); ++k) {
            const UINT id = IdOf(info->m_arrBarID[k]);
            if (id == 0) {
                // Separators are added only after a bar, so leading and doubled ones vanish, also
                // where skipped bars leave a row empty. With 999 unknown, the ids 0, 101, 0, 999,
                // 0, 102, 0 become 101, null, 102 once the trailing null is popped below.
                if (!rows.empty() && rows.back() != nullptr) {
                    rows.push_back(nullptr);
                }
                continue;
            }
            if (CControlBar* bar = usable(id)) {
                placed.insert(bar);
                rows.push_back(bar);
            }
        }
        if (!rows.empty() && rows.back() == nullptr) {
            rows.pop_back();
        }
        for (CControlBar* bar : rows) {
            if (bar == nullptr || bar->m_pDockBar == nullptr) {
                continue;
            }
            // The frame must be looked up before the bar is detached, since the lookup goes
            // through m_pDockBar.
            CMiniDockFrameWnd* oldFrame = FloatingFrameOf(bar);
            bar->m_pDockBar->RemoveControlBar(bar);
            // The bar moves to its new parent before the old frame is destroyed; otherwise its
            // window would go down with the frame.
            bar->SetParent(dockBar);
            if (oldFrame != nullptr) {
                oldFrame->DestroyWindow();
            }
        }
        // Bars the state does not name stay on this side, after its rows.
        std::vector<CControlBar*> kept = dockBar->m_arrBars;
        // The named bars were detached above, including those already on this side, so the copy in
        // kept does not list them a second time.
        dockBar->m_arrBars = rows;
        if (!kept.empty()) {
            if (!dockBar->m_arrBars.empty()) {
                // The separator starts a new row, so the kept bars do not join the last restored
                // one.
                dockBar->m_arrBars.push_back(nullptr);
            }
            dockBar->m_arrBars.insert(dockBar->m_arrBars.end(), kept.begin(), kept.end());
        }
        for (CControlBar* bar : rows) {
            if (bar != nullptr) {
                bar->m_pDockBar = dockBar;
                // Bars that were in no dock bar were passed over by the detaching loop and get
                // their parent here.
                if (bar->GetParent() != dockBar) {
                    bar->SetParent(dockBar);
                }
                // The bar takes its alignment from the side it now sits on, replacing the one from
                // its former place.
                bar->m_dwStyle = (bar->m_dwStyle & ~CBRS_ALIGN_ANY) | (dockBar->m_dwStyle & CBRS_ALIGN_ANY);
            }
        }
    }
    // The floating frames, each with the first bar it names that is still free.
    for (const CControlBarInfo* info : entries) {
        if (!info->m_bDockBar || !info->m_bFloating) {
            continue;
        }
        for (INT_PTR k = 0; k < info->m_arrBarID.GetSize(); ++k) {
            // Bars docked by the previous pass are no longer usable, so a bar named by both a side
            // and a frame stays docked.
            if (CControlBar* bar = usable(IdOf(info->m_arrBarID[k]))) {
                placed.insert(bar);
                FloatControlBar(bar, info->m_pointPos, info->m_bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
                break;
            }
        }
    }
    // Visibility comes from the bars' own entries and also reaches bars that cannot dock. It is
    // set after placing, and a final layout pass then covers all the changes.
    for (const CControlBarInfo* info : entries) {
        CControlBar* bar = info->m_bDockBar ? nullptr : GetControlBar(info->m_nBarID);
        if (bar != nullptr && !bar->IsDockBar()) {
            ShowControlBar(bar, info->m_bVisible, TRUE);
        }
    }
    RecalcLayout();
}
