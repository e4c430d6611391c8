/*
 * Holds the mode and the warning language that the numeric boxes consult, with plain setters and
 * getters around them, and derives the zoom limit from the Windows version code.
 */
#include "controls/ParaEditCheck.h"

#include "shell/helpers/WindowsVersion.h"

namespace {

BOOL g_bParaEditCheck = TRUE;
WORD g_nParaEditLanguage = 1;

constexpr double kZoomLimit16Bit = 99.0;
constexpr double kZoomLimit = 999.0;

}  // namespace

namespace paraedit {
BOOL g_bCancelMouseDown = FALSE;
HWND g_hCancelPrevFocus = nullptr;

// Must repeat the initial values above, so that a test starts as a new process would.
void ResetForTests() {
    g_bParaEditCheck = TRUE;
    g_nParaEditLanguage = 1;
    g_bCancelMouseDown = FALSE;
    g_hCancelPrevFocus = nullptr;
}
}  // namespace paraedit

void SetParaEditCheck() {
    g_bParaEditCheck = TRUE;
}

void ClearParaEditCheck() {
    g_bParaEditCheck = FALSE;
}

BOOL IsParaEditCheck() {
    return g_bParaEditCheck;
}

void SetParaEditLanguage(WORD language) {
    g_nParaEditLanguage = language;
}

WORD GetParaEditLanguage() {
    return g_nParaEditLanguage;
}

double MaxZoomLimitFor(int windowsVersion) {
    return windowsVersion >= 2 && windowsVersion <= 4 ? kZoomLimit16Bit : kZoomLimit;
}

double GetMaxZoomLimit() {
    return MaxZoomLimitFor(GetWindowsVersion());
}
