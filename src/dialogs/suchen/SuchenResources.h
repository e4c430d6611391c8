#pragma once
// The templates and texts of the search (197), block limit (807) and
// markings (808) dialogs.

#include "platform/core/Types.h"

constexpr UINT IDD_SUCHEN = 197;
constexpr UINT IDD_BLOCKGRENZE = 807;
constexpr UINT IDD_MARKIERUNGEN = 808;

// The criterion radio buttons and edits the three dialogs share.
constexpr int IDC_SU_FUNKTIONEN = 1175;
constexpr int IDC_SU_STICHLAENGE = 1176;
constexpr int IDC_SU_STICHNUMMER = 1179;
constexpr int IDC_SU_BLOCKGRENZEN = 1180;
constexpr int IDC_SU_MIN_LAENGE = 1071;
constexpr int IDC_SU_MAX_LAENGE = 1076;
constexpr int IDC_SU_NUMMER = 1072;
constexpr int IDC_SU_NAECHSTES = 1177;
constexpr int IDC_SU_VORHERIGES = 1178;

// The markings list's first item.
constexpr UINT IDS_BLOECKE = 2060;

// Enters the three templates and the texts of the function list.
void AddSuchenResources();
