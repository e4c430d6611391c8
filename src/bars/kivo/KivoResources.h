#pragma once
// The resources of the automatic digitizing: the three wizard pages, the
// parameter-set list and editor, the dialog for digitizing drawing lines,
// their strings and the pan button's bitmap. The program enters them at
// start (AddKivoResources).

#include "platform/core/Types.h"

// Dialog templates.
constexpr UINT IDD_KIVO_STEP1 = 107;
constexpr UINT IDD_KIVO_STEP2 = 842;
constexpr UINT IDD_KIVO_STEP3 = 843;
constexpr UINT IDD_KIVO_PARA_LIST = 866;
constexpr UINT IDD_KIVO_PARA_EDIT = 867;
constexpr UINT IDD_VECTOR_KIVO = 126;

// Controls every page has.
constexpr int IDC_KIVO_PROGRESS = 1701;
constexpr int IDC_KIVO_RESET_VIEW = 1710;
constexpr int IDC_KIVO_ZOOM_MODE = 1707;
constexpr int IDC_KIVO_PAN_MODE = 1709;
constexpr int IDC_KIVO_RECOMPUTE = 1075;

// Page 1 "Kivo: Bild optimieren".
constexpr int IDC_K1_SOURCE_TEXT = 1705;
constexpr int IDC_K1_RESULT_TEXT = 1706;
constexpr int IDC_K1_AS_CONTOUR = 1606;
constexpr int IDC_K1_SOURCE_PREVIEW = 1703;
constexpr int IDC_K1_RESULT_PREVIEW = 1704;
constexpr int IDC_K1_CLIPART = 1695;
constexpr int IDC_K1_SCANNED = 1696;
constexpr int IDC_K1_KEEP_BLACK = 1605;
constexpr int IDC_K1_TOLERANCE = 1699;
constexpr int IDC_K1_TOLERANCE_SLIDER = 1711;
constexpr int IDC_K1_CLEANING = 1482;
constexpr int IDC_K1_CLEANING_SLIDER = 1712;
constexpr int IDC_K1_TAKE_ORIGINAL = 1076;
constexpr int IDC_K1_TAKE_OPTIMIZED = 1077;

// Page 2 "Kivo: Vektoren erzeugen".
constexpr int IDC_K2_PICTURE_PREVIEW = 1704;
constexpr int IDC_K2_VECTOR_PREVIEW = 1727;
constexpr int IDC_K2_SMOOTHING = 1713;
constexpr int IDC_K2_SMOOTHING_SLIDER = 1719;
constexpr int IDC_K2_BACKGROUND = 1722;
constexpr int IDC_K2_LEAVE_OUT = 1605;
constexpr int IDC_K2_AUTOMATIC = 1606;
constexpr int IDC_K2_TAKE_DRAWING = 1724;

// Page 3 "Kivo: Punchobjekte erzeugen".
constexpr int IDC_K3_VECTOR_PREVIEW = 1727;
constexpr int IDC_K3_PUNCH_PREVIEW = 1728;
constexpr int IDC_K3_SATIN_FROM = 1726;
constexpr int IDC_K3_SATIN_FROM_SPIN = 1725;
constexpr int IDC_K3_SATIN_TO = 1036;
constexpr int IDC_K3_SATIN_TO_SPIN = 1719;
constexpr int IDC_K3_SETS = 1814;
constexpr int IDC_K3_OVERLAP = 1122;
constexpr int IDC_K3_OVERLAP_SPIN = 1714;

// "Kivo Parametersätze" and "Kivo Parameter ändern".
constexpr int IDC_KP_LIST = 1813;
constexpr int IDC_KP_INSERT = 1590;
constexpr int IDC_KP_EDIT = 4;
constexpr int IDC_KP_DELETE = 3;
constexpr int IDC_KP_NAME = 1447;
constexpr int IDC_KP_RUNNING = 1813;
constexpr int IDC_KP_SATIN = 1811;
constexpr int IDC_KP_FILL = 1812;

// "Kivo" (drawing lines).
constexpr int IDC_VK_FILL = 1027;
constexpr int IDC_VK_FILL_STANDARD = 1060;
constexpr int IDC_VK_FILL_GEGLIEDERT = 1061;
constexpr int IDC_VK_FILL_COLOUR_LABEL = 1066;
constexpr int IDC_VK_FILL_COLOUR = 1065;
constexpr int IDC_VK_FILL_GROUP = 1069;
constexpr int IDC_VK_FILL_TYPE = 1062;
constexpr int IDC_VK_FILL_PARA = 1063;
constexpr int IDC_VK_AUTO_DIRECTION = 1109;
constexpr int IDC_VK_BORDER = 1028;
constexpr int IDC_VK_BORDER_SATIN = 1110;
constexpr int IDC_VK_BORDER_RUNNING = 1011;
constexpr int IDC_VK_BORDER_COLOUR_LABEL = 1068;
constexpr int IDC_VK_BORDER_COLOUR = 1067;
constexpr int IDC_VK_BORDER_GROUP = 1070;
constexpr int IDC_VK_BORDER_TYPE = 1054;
constexpr int IDC_VK_BORDER_PARA = 1064;
constexpr int IDC_VK_OPTIMISE = 1483;
constexpr int IDC_VK_TIE_OFF = 1108;

// Strings.
constexpr UINT IDS_KIVO_OPTIMIZED_COLOURS = 1602;  // "Optimiertes Bild / %d Farben"
constexpr UINT IDS_KIVO_SOURCE_COLOURS = 1603;     // "Originalbild / %d Farben"
constexpr UINT IDS_KIVO_OVERWRITE = 1629;          // "Parametersatz <%s> überschreiben?"
constexpr UINT IDS_KIVO_NO_NAME = 1630;
constexpr UINT IDS_KIVO_EDIT_ENTRY = 1631;  // "-- bearbeiten --"
constexpr UINT IDS_KIVO_CALC_ERROR = 2214;
constexpr UINT IDS_KIVO_INVALID_NAME = 33172;
constexpr UINT IDS_KIVO_PARAMETER = 33254;
constexpr UINT IDS_KIVO_SCHREIBFEHLER = 2577;  // "Die Datei %s konnte nicht geschrieben werden."

// Button bitmaps of the pages: view reset, zoom mode, pan mode.
constexpr UINT IDB_KIVO_RESET_VIEW = 1651;
constexpr UINT IDB_KIVO_ZOOM_MODE = 294;
constexpr UINT IDB_KIVO_PAN_MODE = 296;

void AddKivoResources();
