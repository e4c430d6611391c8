#pragma once
// The resources of the reusable controls: the please-wait dialog's template
// and the icons the control kit ships. The program enters them at start.

#include "platform/core/Types.h"

// Dialog template ids and control ids of the kit.
constexpr UINT IDD_BITTE_WARTEN = 167;
constexpr int IDC_BITTE_WARTEN_TEXT = 1147;

// The kit's icon (a small exclamation mark) for dialogs that hold one.
constexpr UINT IDI_CONTROLS_HINWEIS = 167;

void AddControlResources();
