#pragma once
// Dialog templates of the stitch-type store: saving a stitch type under a
// name in a group (157), the groups (854) and renaming (141).

#include "platform/core/Types.h"

constexpr UINT IDD_STICHART_SPEICHERN = 157;
constexpr UINT IDD_STICHART_GRUPPE = 854;
constexpr UINT IDD_UMBENENNEN = 141;

// Dialog 157.
constexpr int IDC_SS_GRUPPE = 1067;
constexpr int IDC_SS_BEARBEITEN = 1068;
constexpr int IDC_SS_NAME = 1123;
constexpr int IDC_SS_LISTE = 1599;
// Dialog 854.
constexpr int IDC_SG_NAME = 1693;
constexpr int IDC_SG_EINFUEGEN = 1070;
constexpr int IDC_SG_LISTE = 1069;
// Dialog 141.
constexpr int IDC_UB_NAME = 1693;
// Buttons of 157 and 854.
constexpr int IDC_ST_LOESCHEN = 3;
constexpr int IDC_ST_UMBENENNEN = 5;

void AddStichartResources();
