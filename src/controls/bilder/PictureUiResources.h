#pragma once
// The resources of the picture controls and dialogs: the file dialog's child
// template, the dialogs "Vorlagebild Eigenschaften", "Bild Skalierung" and
// "Farb-Intensität", their strings, the preview's cursors and the scaling
// dialog's button bitmaps. The program enters them at start.

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

#include <cstdint>
#include <functional>
#include <vector>

// Dialog templates.
constexpr UINT IDD_PICTURE_FILE = 232;
constexpr UINT IDD_VORLAGEBILD = 111;
constexpr UINT IDD_BILD_SKALIERUNG = 844;
constexpr UINT IDD_FARB_INTENSITAET = 238;

// The preview: its static in every template, and its line notice.
constexpr int IDC_PICTURE_PREVIEW = 3;
constexpr UINT WM_PREVIEW_LINE = WM_USER + 116;  // 1140

// Picture-file dialog.
constexpr int IDC_PF_VORSCHAU = 1568;
constexpr int IDC_PF_LOAD_AT_NEW = 1603;
constexpr int IDC_PF_SAVE_IN_DESIGN = 1606;
constexpr int IDC_PF_REDUCE_COLORS = 1607;

// "Vorlagebild Eigenschaften".
constexpr int IDC_VB_PATH = 1001;
constexpr int IDC_VB_BROWSE = 1075;
constexpr int IDC_VB_SAVE_IN_DESIGN = 1606;
constexpr int IDC_VB_RELOAD = 4;

// "Bild Skalierung".
constexpr int IDC_BS_WIDTH_OLD = 1276;
constexpr int IDC_BS_HEIGHT_OLD = 1277;
constexpr int IDC_BS_WIDTH_NEW = 1278;
constexpr int IDC_BS_HEIGHT_NEW = 1279;
constexpr int IDC_BS_LINE_OLD = 1280;
constexpr int IDC_BS_LINE_NEW = 1281;
constexpr int IDC_BS_DPIX_OLD = 1282;
constexpr int IDC_BS_DPIY_OLD = 1283;
constexpr int IDC_BS_DPIX_NEW = 1284;
constexpr int IDC_BS_DPIY_NEW = 1285;
constexpr int IDC_BS_PROPORTIONAL = 1605;
constexpr int IDC_BS_RESET_ZOOM = 1710;
constexpr int IDC_BS_ZOOM_MODE = 1707;
constexpr int IDC_BS_LINE_MODE = 1000;

// "Farb-Intensität".
constexpr int IDC_FI_BRIGHTNESS_BAR = 1578;
constexpr int IDC_FI_BRIGHTNESS_LABEL = 1579;
constexpr int IDC_FI_SATURATION_LABEL = 1580;
constexpr int IDC_FI_SATURATION_BAR = 1581;
constexpr int IDC_FI_TEST = 1582;
constexpr int IDC_FI_BRIGHTNESS_VALUE = 1583;
constexpr int IDC_FI_SATURATION_VALUE = 1584;

// Strings of "Farb-Intensität".
constexpr UINT IDS_FI_OK = 1013;
constexpr UINT IDS_FI_CANCEL = 1014;
constexpr UINT IDS_FI_CAPTION = 1015;
constexpr UINT IDS_FI_BRIGHTNESS = 1016;
constexpr UINT IDS_FI_SATURATION = 1017;
constexpr UINT IDS_FI_TEST = 1018;
// The resolution label of the picture-export chooser.
constexpr UINT IDS_DPI_LABEL = 33357;

// The preview's cursors.
constexpr UINT IDC_PREVIEW_PAN = 292;
constexpr UINT IDC_PREVIEW_PAN_DRAG = 293;
constexpr UINT IDC_PREVIEW_ZOOM = 30978;
constexpr UINT IDC_PREVIEW_ZOOM_IN = 31000;
constexpr UINT IDC_PREVIEW_ZOOM_OUT = 31001;
constexpr UINT IDC_PREVIEW_LINE = 127;

// The scaling dialog's button bitmaps.
constexpr UINT IDB_BS_ZOOM_MODE = 294;
constexpr UINT IDB_BS_RESET_ZOOM = 1651;
constexpr UINT IDB_BS_LINE_MODE = 1652;

// A 16 x 16 button picture as a 24-bit packed DIB (rows bottom-up): grey
// face, black where `ink` says.
std::vector<uint8_t> ButtonDib(const std::function<bool(int, int)>& ink);

void AddPictureUiResources();
