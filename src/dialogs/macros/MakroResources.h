#pragma once
// Dialog templates and texts of the macro selection and macro save dialogs.

#include "platform/core/String.h"
#include "platform/core/Types.h"

constexpr UINT IDD_MAKRO_AUSWAHL = 809;
constexpr UINT IDD_MAKRO_SPEICHERN = 810;

// Dialog 809.
constexpr int IDC_MA_LISTE = 1238;
constexpr int IDC_MA_VORSCHAU = 1247;
constexpr int IDC_MA_BREITE_PROZENT = 1242;
constexpr int IDC_MA_BREITE_MM = 1239;
constexpr int IDC_MA_HOEHE_PROZENT = 1243;
constexpr int IDC_MA_HOEHE_MM = 1241;
constexpr int IDC_MA_ABSTAND_X_PROZENT = 1246;
constexpr int IDC_MA_ABSTAND_X_MM = 1255;
constexpr int IDC_MA_ABSTAND_Y_PROZENT = 1245;
constexpr int IDC_MA_ABSTAND_Y_MM = 1244;
constexpr int IDC_MA_VERSCHUB = 1240;
constexpr int IDC_MA_VERSCHUB_LABEL = 1251;
constexpr int IDC_MA_SPIEGEL_H = 1248;
constexpr int IDC_MA_SPIEGEL_V = 1252;
constexpr int IDC_MA_SPIEGEL_LABEL = 1253;
constexpr int IDC_MA_ANPASSEN = 1262;
constexpr int IDC_MA_BESCHNEIDEN = 1256;
constexpr int IDC_MA_VERBINDUNGEN = 1257;
constexpr int IDC_MA_KUERZESTER = 1261;
constexpr int IDC_MA_LAENGSTER = 1259;
constexpr int IDC_MA_LOESCHEN = 3;

// Dialog 810.
constexpr int IDC_MS_NAME = 1241;
constexpr int IDC_MS_LISTE = 1103;

// Texts.
constexpr UINT IDS_MAKRO_LOESCHEN = 2224;
constexpr UINT IDS_MAKRO_UEBERSCHREIBEN = 2225;
constexpr UINT IDS_MAKRO_SPIEGEL_VERTIKAL = 2288;
// A macro file that could not be written ("%s": its name).
constexpr UINT IDS_MAKRO_NAME_UNGUELTIG = 2565;
constexpr UINT IDS_MAKRO_ZUGRIFF_VERWEIGERT = 2566;
constexpr UINT IDS_MAKRO_DATENTRAEGER_VOLL = 2567;
constexpr UINT IDS_MAKRO_SPEICHERFEHLER = 2568;

// Enters both templates and their texts (again after a reset of the tests).
void AddMakroResources();
// The text of the id, "%s" replaced by the argument when given.
CString MakroText(UINT id, const char* argument = nullptr);
