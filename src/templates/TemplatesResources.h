#pragma once
// The dialog templates and control ids of the frame, stencil and envelope
// dialogs.

#include "platform/ui/UiTypes.h"

// The frame dialog: the frame choice and the three element pages.
constexpr UINT IDD_RAHMEN = 162;
constexpr UINT IDD_RAHMEN_FUELLUNG = 1621;
constexpr UINT IDD_RAHMEN_RAND = 1622;
constexpr UINT IDD_RAHMEN_RANDLINIE = 1623;
// The stencil selection.
constexpr UINT IDD_STENCIL_AUSWAHL = 153;
// The envelope selection.
constexpr UINT IDD_HUELLFORM_AUSWAHL = 215;
// The template wizard's pages.
constexpr UINT IDD_SCHABLONE_ANORDNUNG = 2301;
constexpr UINT IDD_SCHABLONE_TEXT = 2302;
constexpr UINT IDD_SCHABLONE_STICKEREI = 2303;
// The icons of the wizard's embroidery page.
constexpr UINT kStickereiIcons[] = {190, 320, 321, 322};

constexpr int IDC_RAHMEN_LIB = 1001;
constexpr int IDC_RAHMEN_LISTE = 1002;
constexpr int IDC_RAHMEN_BILD = 1003;
// The frame's width and height in millimetres.
constexpr int IDC_RAHMEN_BREITE = 1004;
constexpr int IDC_RAHMEN_HOEHE = 1005;
// The element pages' controls: the page's first id, then + the offset.
constexpr int IDC_RAHMEN_FUELLUNG = 1010;
constexpr int IDC_RAHMEN_RAND = 1020;
constexpr int IDC_RAHMEN_RANDLINIE = 1030;
constexpr int kRahmenElement = 0;  // the element's check box
constexpr int kRahmenNadel = 1;
constexpr int kRahmenBreite = 2;

constexpr int IDC_STENCIL_LISTE = 1101;
constexpr int IDC_STENCIL_BILD = 1102;
constexpr int IDC_STENCIL_BREITE = 1103;
constexpr int IDC_STENCIL_VERSCHUB = 1104;
constexpr int IDC_STENCIL_OPTION = 1105;  // the first of three radio buttons

constexpr int IDC_HUELLFORM_LISTE = 1201;
constexpr int IDC_HUELLFORM_BILD = 1202;

// The template wizard: the grid page,
constexpr int IDC_SW_ART = 1301;  // the first of three radio buttons
constexpr int IDC_SW_ZELLEN = 1310;
constexpr int IDC_SW_SPALTEN = 1311;
constexpr int IDC_SW_ZEILEN = 1312;
constexpr int IDC_SW_BREITE = 1313;
constexpr int IDC_SW_HOEHE = 1314;
constexpr int IDC_SW_SPALTENABSTAND = 1315;
constexpr int IDC_SW_ZEILENABSTAND = 1316;
constexpr int IDC_SW_ZEILENWEISE = 1317;
constexpr int IDC_SW_SCHLANGE = 1318;
// the text page,
constexpr int IDC_SW_FELDER = 1320;
constexpr int IDC_SW_FELD = 1321;
constexpr int IDC_SW_SCHRIFT = 1322;
constexpr int IDC_SW_TEXT = 1323;
constexpr int IDC_SW_AUSRICHTUNG = 1324;  // the first of three radio buttons
// the embroidery page.
constexpr int IDC_SW_START = 1330;
constexpr int IDC_SW_ENDE = 1331;
constexpr int IDC_SW_START_X = 1332;
constexpr int IDC_SW_START_Y = 1333;
constexpr int IDC_SW_ENDE_X = 1334;
constexpr int IDC_SW_ENDE_Y = 1335;
constexpr int IDC_SW_HORIZONTAL = 1336;
constexpr int IDC_SW_VERTIKAL = 1337;
constexpr int IDC_SW_SKALA_X = 1338;
constexpr int IDC_SW_SKALA_Y = 1339;
constexpr int IDC_SW_ICON = 1340;  // the first of four icons

// Enters the templates into the program's resources (again after a reset).
void AddTemplatesResources();
