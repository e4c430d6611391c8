/*
 * Builds the ring buffer dialogs and their button picture in code and registers them with the
 * program module, where the dialogs find them by number. AddRingbufferResources is the entry point
 * and does the work on its first call only, so each dialog constructor can call it. Positions and
 * sizes in the templates are dialog units, which scale with the font given there.
 */
#include "dialogs/ringbuffer/RingbufferResources.h"

#include "controls/GezeichneteBilder.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

// DS_MODALFRAME is what separates the modal dialogs from the small ring buffer window, whose style
// below lacks it.
constexpr DWORD kRbModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kRbFenster = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kRbKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kRbOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kRbRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kRbCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRbListe = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
constexpr int kRbBildSeite = 16;

// The window's button: a ring of slots, the next ones filled.
COLORREF RingbufferBildPixel(int x, int y) {
    // Coordinates are doubled so that the centre, which lies between pixels 7 and 8, stays a whole
    // number: x = 0 to 15 gives dx = -15 to 15 in steps of 2. The radii below are therefore in
    // half pixels.
    const int dx = 2 * x - (kRbBildSeite - 1);
    const int dy = 2 * y - (kRbBildSeite - 1);
    const int r2 = dx * dx + dy * dy;
    // Squared distances avoid a root. Pixel (8, 1) has dx = 1, dy = -13 and 170, within 144 to
    // 225, so it belongs to the ring and, lying above the centre, is blue.
    if (r2 >= 12 * 12 && r2 <= 15 * 15) {
        return dy < 0 ? RGB(0, 0, 160) : RGB(0, 120, 0);
    }
    // The red centre: pixel (8, 8) gives 2 and is inside, pixel (9, 9) gives 18 and already falls
    // to the grey background.
    if (r2 <= 4 * 4) {
        return RGB(200, 0, 0);
    }
    return RGB(192, 192, 192);
}

const GezeichnetesBild kRbBilder[] = {{IDB_RINGBUFFER, &RingbufferBildPixel}};

// The order of the controls matters: WS_GROUP starts a group that lasts until the next control
// with that style, and automatic radio buttons clear each other only within it. The format combo
// box ends the target pair and the link check box ends the four rotation buttons. Without these
// marks, choosing a rotation could clear the target. Control order is also the tab order.
void AddPoolSelect(HINSTANCE program) {
    ui::AddDialogResource(
        program, IDD_POOLSELECT,
        {"Kesto Ringbuffer / Maschinenpfad einstellen",
         kRbModal,
         0,
         0,
         330,
         222,
         "MS Sans Serif",
         8,
         {{IDC_PS_LISTE, WC_LISTVIEW, kRbListe, "", 7, 7, 316, 100},
          {IDC_PS_SUCHEN, "BUTTON", kRbKnopf, "Maschine suchen", 7, 111, 80, 14},
          {-1, "BUTTON", BS_GROUPBOX, "Ziel", 7, 129, 150, 62},
          {IDC_PS_RINGBUFFER, "BUTTON", kRbRadio | WS_GROUP | WS_TABSTOP, "Kesto Ringbuffer", 13, 140, 80, 10},
          {IDC_PS_PFAD, "BUTTON", kRbRadio, "Maschinenpfad", 13, 155, 64, 10},
          {IDC_PS_FORMAT, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, "", 80, 153, 70,
           60},
          {IDC_PS_NAME_AUTO, "BUTTON", kRbCheck, "Namen automatisch erzeugen", 13, 173, 120, 10},
          {IDC_PS_SAEUBERN, "BUTTON", kRbCheck, "S\xE4" "ubern", 165, 133, 50, 10},
          {IDC_PS_LAENGE, "EDIT", ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP, "", 220, 131, 34, 13},
          {-1, "STATIC", SS_LEFT, "mm", 258, 133, 16, 8},
          {-1, "BUTTON", BS_GROUPBOX, "Muster drehen", 165, 150, 158, 41},
          {IDC_PS_DREHEN_0, "BUTTON", kRbRadio | WS_GROUP | WS_TABSTOP, "0 \xB0", 172, 168, 30, 10},
          {IDC_PS_DREHEN_0 + 1, "BUTTON", kRbRadio, "90 \xB0", 207, 168, 34, 10},
          {IDC_PS_DREHEN_0 + 2, "BUTTON", kRbRadio, "180 \xB0", 244, 168, 36, 10},
          {IDC_PS_DREHEN_270, "BUTTON", kRbRadio, "270 \xB0", 283, 168, 36, 10},
          {IDC_PS_AKTIV, "BUTTON", kRbCheck | WS_GROUP, "Sticken >> Ringbuffer / Maschinenpfad", 7, 196, 150,
           10},
          {IDC_PS_AUSWAHL, "BUTTON", kRbCheck, "Maschinenauswahl immer anzeigen", 7, 208, 150, 10},
          {IDOK, "BUTTON", kRbOk, "OK", 205, 201, 55, 14},
          {IDCANCEL, "BUTTON", kRbKnopf, "Abbrechen", 268, 201, 55, 14}}});
}

void AddRingbufferDialoge(HINSTANCE program) {
    ui::AddDialogResource(program, IDD_RINGBUFFER_WND,
                          {"Ringbuffer",
                           kRbFenster,
                           0,
                           0,
                           53,
                           15,
                           "MS Sans Serif",
                           8,
                           {{IDC_RW_KNOPF, "BUTTON", BS_PUSHBUTTON | BS_BITMAP | WS_TABSTOP, "", 1, 1, 14, 13},
                            {IDC_RW_ANZAHL, "EDIT", ES_CENTER | ES_READONLY | WS_BORDER, "", 17, 1, 35, 13}}});
    // The closing button carries IDCANCEL and is the default button, so Enter and Escape both lead
    // to OnCancel, which stops the timer.
    ui::AddDialogResource(program, IDD_RINGBUFFER_LISTE,
                          {"Ringbuffer",
                           kRbModal,
                           0,
                           0,
                           230,
                           218,
                           "MS Sans Serif",
                           8,
                           {{IDC_RL_LISTE, WC_LISTVIEW, kRbListe, "", 7, 7, 216, 180},
                            {IDC_RL_LOESCHEN, "BUTTON", kRbKnopf, "L\xF6schen", 7, 197, 65, 14},
                            {IDC_RL_ALLE, "BUTTON", kRbKnopf, "Alles l\xF6schen", 82, 197, 65, 14},
                            {IDCANCEL, "BUTTON", kRbOk, "Schliessen", 158, 197, 65, 14}}});
    // Cancelling is the sole button here and has IDCANCEL as well, so the keyboard reaches the
    // same handler.
    ui::AddDialogResource(program, IDD_RINGBUFFER_VOLL,
                          {"Ringbuffer",
                           kRbModal,
                           0,
                           0,
                           186,
                           71,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_CENTER,
                             "Ringbuffer ist voll!\n Ausf\xFChrung wird unterbrochen, bis im Ringbuffer wieder "
                             "Platz ist.",
                             7, 7, 172, 34},
                            {IDCANCEL, "BUTTON", kRbOk, "Abbrechen", 65, 48, 56, 14}}});
}

}  // namespace

void AddRingbufferResources() {
    // Lives for the whole run of the program, so the templates and the picture are registered once
    // however many dialogs are constructed.
    static bool s_added = false;
    if (s_added) {
        return;
    }
    s_added = true;
    AddMaschinenTexte();
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddPoolSelect(program);
    AddRingbufferDialoge(program);
    // The side length passed here has to be the one RingbufferBildPixel computes its centre from,
    // or the ring would be off centre.
    AddGezeichneteBilder(kRbBilder, std::size(kRbBilder), kRbBildSeite);
}
