/*
 * Collects window moves behind a handle and replays them through SetWindowPos when the collection
 * ends. Adding and ending both look the handle up in one shared set of open collections before
 * touching it. Ending a collection, or adding a window that is gone, removes the handle from that
 * set and frees it.
 */
#include "platform/ui/bars/DeferWindowPos.h"

#include "platform/ui/Wnd.h"

#include <memory>
#include <set>
#include <vector>

struct HDWP__ {
    std::vector<WINDOWPOS> moves;
};

namespace {

// The collections handed out and not yet ended (user-interface thread only).
std::set<HDWP>& Open() {
    static std::set<HDWP> open;
    return open;
}

void Drop(HDWP handle) {
    Open().erase(handle);
    delete handle;
}

}  // namespace

HDWP BeginDeferWindowPos(int nNumWindows) {
    if (nNumWindows < 0) {
        return nullptr;
    }
    auto* info = new HDWP__;
    info->moves.reserve(size_t(nNumWindows));
    Open().insert(info);
    return info;
}

HDWP DeferWindowPos(HDWP hWinPosInfo, HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy,
                    UINT uFlags) {
    if (Open().count(hWinPosInfo) == 0) {
        return nullptr;
    }
    if (!IsWindow(hWnd)) {
        Drop(hWinPosInfo);
        return nullptr;
    }
    hWinPosInfo->moves.push_back(WINDOWPOS{hWnd, hWndInsertAfter, x, y, cx, cy, uFlags});
    return hWinPosInfo;
}

BOOL EndDeferWindowPos(HDWP hWinPosInfo) {
    if (Open().count(hWinPosInfo) == 0) {
        return FALSE;
    }
    // The moves are taken out and the handle closed before the first SetWindowPos, so handlers run
    // by a move already find it ended.
    const std::vector<WINDOWPOS> moves = std::move(hWinPosInfo->moves);
    Drop(hWinPosInfo);
    BOOL all = TRUE;
    for (const WINDOWPOS& move : moves) {
        // A window destroyed by an earlier move's handlers is left out.
        if (!IsWindow(move.hwnd) ||
            !::SetWindowPos(move.hwnd, move.hwndInsertAfter, move.x, move.y, move.cx, move.cy, move.flags)) {
            // One failed move is only recorded; the remaining ones still run.
            all = FALSE;
        }
    }
    return all;
}
