#pragma once
// The dialog templates and control ids of the lettering dialogs.

#include "platform/ui/UiTypes.h"

constexpr UINT IDD_ZEICHENTABELLE = 203;
constexpr UINT IDD_ALPHABETE_VERWALTUNG = 233;

constexpr int IDC_ZT_LISTE = 1201;
constexpr int IDC_ZT_WAEHLEN = 1202;
constexpr int IDC_ZT_GEWAEHLT = 1203;  // the chosen codes, shown
constexpr int IDC_AV_LISTE = 1301;

// Enters the templates into the program's resources (again after a reset).
void AddLetteringResources();
