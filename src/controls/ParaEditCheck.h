#pragma once
// The numeric boxes' process-wide settings (user-interface thread only):
// the range-report mode, which decides for all boxes at once whether an
// out-of-range value is clamped or reported, the language of the range
// warning, and the flags the cancel buttons share.

#include "platform/core/Types.h"
#include "platform/ui/UiTypes.h"

void SetParaEditCheck();
void ClearParaEditCheck();
BOOL IsParaEditCheck();

// 1 German, 2 English, 3 French, 4 Italian, 5 Spanish, 6 Turkish,
// 7 Chinese (Big5), 8 Portuguese, 9 Hungarian; other numbers count as 2.
void SetParaEditLanguage(WORD language);
WORD GetParaEditLanguage();

// The largest zoom factor of the screen calibration: 99 on the 9x family
// (version codes 2 to 4), whose device coordinates are 16 bits, else 999.
double GetMaxZoomLimit();
double MaxZoomLimitFor(int windowsVersion);

namespace paraedit {
// A cancel button is held down: boxes losing the focus to it neither
// clamp nor report.
extern BOOL g_bCancelMouseDown;
// The window that had the focus before a cancel button took it.
extern HWND g_hCancelPrevFocus;
// Mode on, German, no cancel button held.
void ResetForTests();
}  // namespace paraedit
