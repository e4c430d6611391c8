/*
 * Turns key and character messages into WM_COMMAND by looking them up in accelerator tables.
 * Entries are first registered under a module and a numeric id; loading copies them into a table
 * with a handle of its own, and translating, copying and destroying work on that handle.
 * Registered resources and loaded tables share one state object, which has no locking.
 * Registration therefore has to come before loading, and a loaded table lives until it is
 * destroyed or everything is reset.
 */
#include "platform/ui/app/Accelerator.h"

#include "platform/ui/Input.h"
#include "platform/ui/Wnd.h"

#include <map>
#include <utility>
#include <vector>

namespace ui {

namespace {

struct AcceleratorState {
    std::map<std::pair<HINSTANCE, UINT>, std::vector<ACCEL>> resources;
    std::map<HACCEL, std::vector<ACCEL>> tables;
    // Counts up and is not set back by ResetAccelerators, so an old handle does not come to name a
    // newer table.
    uintptr_t next = 0x30000;
};

// Built on first use, so it is ready even for calls made during static initialization.
AcceleratorState& State() {
    static AcceleratorState state;
    return state;
}

// The pointer stays valid while other tables are added, but not once this table is removed.
const std::vector<ACCEL>* Table(HACCEL table) {
    auto it = State().tables.find(table);
    return it != State().tables.end() ? &it->second : nullptr;
}

bool KeyDown(int key) {
    // The high bit says the key is down; the low bit, the toggle state, is ignored.
    return (GetKeyState(key) & 0x8000) != 0;
}

constexpr BYTE kModifierFlags = FSHIFT | FCONTROL | FALT;

BYTE ModifiersDown() {
    return BYTE((KeyDown(int(VK_SHIFT)) ? FSHIFT : 0) | (KeyDown(int(VK_CONTROL)) ? FCONTROL : 0) |
                (KeyDown(int(VK_MENU)) ? FALT : 0));
}

}  // namespace

void AddAcceleratorResource(HINSTANCE module, UINT id, const ACCEL* entries, size_t count) {
    // Copies the entries and replaces an earlier registration under the same module and id.
    State().resources[{module, id}].assign(entries, entries + count);
}

void ResetAccelerators() {
    State().resources.clear();
    State().tables.clear();
}

}  // namespace ui

HACCEL LoadAccelerators(HINSTANCE hInstance, LPCSTR lpTableName) {
    // Tables are found by number only; a string name gives null.
    if (!IS_INTRESOURCE(lpTableName)) {
        return nullptr;
    }
    const UINT id = UINT(reinterpret_cast<uintptr_t>(lpTableName));
    ui::AcceleratorState& s = ui::State();
    // Without a module the current resource module is tried first and the program's own second.
    // With an explicit module the loop stops after that one.
    const HINSTANCE modules[] = {hInstance != nullptr ? hInstance : AfxGetResourceHandle(),
                                 gdi::ModuleHandle(gdi::kProgramModule)};
    for (HINSTANCE module : modules) {
        auto it = s.resources.find({module, id});
        if (it != s.resources.end()) {
            const HACCEL handle = reinterpret_cast<HACCEL>(s.next++);
            // Each load makes a separate copy, so loading the same id twice gives two handles to
            // destroy.
            s.tables[handle] = it->second;
            return handle;
        }
        if (hInstance != nullptr) {
            break;
        }
    }
    return nullptr;
}

BOOL DestroyAcceleratorTable(HACCEL hAccel) {
    return ui::State().tables.erase(hAccel) > 0 ? TRUE : FALSE;
}

int CopyAcceleratorTable(HACCEL hAccelSrc, ACCEL* lpAccelDst, int cAccelEntries) {
    const std::vector<ACCEL>* table = ui::Table(hAccelSrc);
    if (table == nullptr) {
        return 0;
    }
    // A null destination asks for the number of entries, whatever cAccelEntries says.
    if (lpAccelDst == nullptr) {
        return int(table->size());
    }
    const int n = std::min(int(table->size()), std::max(cAccelEntries, 0));
    std::copy(table->begin(), table->begin() + n, lpAccelDst);
    return n;
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg) {
    const std::vector<ACCEL>* table = ui::Table(hAccTable);
    if (table == nullptr || lpMsg == nullptr || !IsWindow(hWnd)) {
        return FALSE;
    }
    const UINT message = lpMsg->message;
    const bool key = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const bool character = message == WM_CHAR || message == WM_SYSCHAR;
    if (!key && !character) {
        return FALSE;
    }
    const BYTE down = ui::ModifiersDown();
    for (const ACCEL& entry : *table) {
        const bool virtualKey = (entry.fVirt & FVIRTKEY) != 0;
        // Virtual-key entries match only key-down messages, and the others only character
        // messages.
        if (virtualKey != key || entry.key != WORD(lpMsg->wParam)) {
            continue;
        }
        // A character entry carries its own case and control codes; only
        // the Alt flag is compared for it.
        const BYTE wanted = virtualKey ? BYTE(entry.fVirt & ui::kModifierFlags) : BYTE(entry.fVirt & FALT);
        const BYTE have = virtualKey ? down : BYTE(down & FALT);
        // Modifiers must match exactly: an entry for Ctrl+S does not fire while Shift is held as
        // well.
        if (wanted != have) {
            continue;
        }
        ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        // The first match ends the search. The table is not touched after the message, so the
        // handler may destroy it.
        return TRUE;
    }
    return FALSE;
}
