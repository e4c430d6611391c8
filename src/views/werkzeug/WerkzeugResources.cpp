#include "views/werkzeug/WerkzeugResources.h"

#include "platform/gdi/Resources.h"
#include "views/werkzeug/LinienVerwendenDlg.h"
#include "views/werkzeug/PinKnopf.h"
#include "views/werkzeug/VektorisierenDlg.h"

namespace {

constexpr DWORD kPalette = WS_POPUP | WS_CAPTION;
constexpr DWORD kModeless = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kZweizeilig = kKnopf | BS_MULTILINE;
constexpr DWORD kPin = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kRegler = TBS_HORZ | TBS_NOTICKS | WS_TABSTOP;

void AddLinienVerwenden(HINSTANCE program) {
    ui::AddDialogResource(
        program, IDD_LINIEN_VERWENDEN,
        {"Linien verwenden",
         kPalette,
         0,
         0,
         61,
         113,
         "MS Sans Serif",
         8,
         {{IDC_PIN, "BUTTON", kPin, "", 0, 0, 14, 13},
          {IDC_LV_GANZ, "BUTTON", kZweizeilig, "Ganze Kurve verwenden", 4, 17, 53, 18},
          {IDC_LV_BIS_ENDE, "BUTTON", kZweizeilig, "Kurve bis Ende verwenden", 4, 39, 53, 18},
          {IDC_LV_RUECKWAERTS, "BUTTON", kZweizeilig,
           "Kurve r\xFC"
           "ckw\xE4rts",
           4, 61, 53, 14},
          {IDC_LV_ABBRECHEN, "BUTTON", kKnopf, "Abbrechen", 4, 79, 53, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Schliessen", 4, 96, 53, 14}}});
}

void AddVektorisieren(HINSTANCE program) {
    ui::AddDialogResource(
        program, IDD_VEKTORISIEREN,
        {"Vektorisieren",
         kModeless,
         0,
         0,
         170,
         196,
         "MS Sans Serif",
         8,
         {{IDC_PIN, "BUTTON", kPin, "", 0, 0, 16, 20},
          {IDC_VK_CLIPART, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "Clipart", 24, 6,
           50, 10},
          {IDC_VK_GESCANNT, "BUTTON", BS_AUTORADIOBUTTON, "Gescanntes Bild", 80, 6, 80, 10},
          {-1, "BUTTON", BS_GROUPBOX | WS_GROUP, "Farben zusammenfassen", 7, 24, 156, 40},
          {IDC_VK_TOLERANZ, "EDIT", kEdit, "", 13, 36, 28, 12},
          {IDC_VK_TOLERANZ_REGLER, TRACKBAR_CLASS, kRegler, "", 45, 35, 114, 14},
          {-1, "STATIC", SS_LEFT, "weniger", 47, 51, 40, 8},
          {-1, "STATIC", SS_RIGHT, "mehr", 117, 51, 40, 8},
          {-1, "BUTTON", BS_GROUPBOX,
           "kleine Fl\xE4"
           "chen entfernen",
           7, 68, 156, 40},
          {IDC_VK_SAEUBERN, "EDIT", kEdit, "", 13, 80, 28, 12},
          {IDC_VK_SAEUBERN_REGLER, TRACKBAR_CLASS, kRegler, "", 45, 79, 114, 14},
          {-1, "STATIC", SS_LEFT, "weniger", 47, 95, 40, 8},
          {-1, "STATIC", SS_RIGHT, "mehr", 117, 95, 40, 8},
          {-1, "BUTTON", BS_GROUPBOX,
           "\xDC"
           "berlappung",
           7, 112, 156, 28},
          {IDC_VK_UEBERLAPPUNG, "EDIT", kEdit, "", 13, 123, 34, 12},
          {IDC_VK_UEBERLAPPUNG_SPIN, UPDOWN_CLASS, UDS_ALIGNRIGHT | UDS_ARROWKEYS, "", 47, 123, 10,
           12},
          {-1, "STATIC", SS_LEFT, "mm", 61, 125, 15, 8},
          {IDC_VK_NEU_BERECHNEN, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Neu berechnen", 7, 146,
           156, 14},
          {IDC_VK_KONTUREN, "BUTTON", kKnopf, "Konturen verwenden (&V)", 7, 163, 156, 14},
          {IDC_VK_TEILKONTUR, "BUTTON", kKnopf, "Teilkontur verwenden (&X)", 7, 180, 156, 14}}});
}

}  // namespace

void AddWerkzeugResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddPinBitmap();
    AddLinienVerwenden(program);
    AddVektorisieren(program);
}
