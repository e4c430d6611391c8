#include "dialogs/macros/MakroResources.h"

#include <cstdio>
#include <string>

#include "model/ProgrammHilfen.h"
#include "platform/core/String.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kLesen = ES_AUTOHSCROLL | ES_RIGHT | ES_READONLY | WS_BORDER;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kMakroListe = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_MULTICOLUMN |
                              LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_HSCROLL | WS_BORDER |
                              WS_TABSTOP;

const StringResource kTexte[] = {
    {IDS_MAKRO_LOESCHEN, "Makro <%s> wirklich l\xF6schen?"},
    {IDS_MAKRO_UEBERSCHREIBEN,
     "Makro <%s> existiert bereits. \xDC"
     "berschreiben?"},
    {IDS_MAKRO_SPIEGEL_VERTIKAL,
     "Es ist <Spiegel vertikal> eingestellt.\nDadurch kann es vorkommen, da\xDF im Makro die "
     "Unterleger \xFC"
     "ber den Deckstichen gestickt werden."},
    {IDS_MAKRO_NAME_UNGUELTIG, "Der Name <%s> ist als Dateiname nicht erlaubt."},
    {IDS_MAKRO_ZUGRIFF_VERWEIGERT, "Der Zugriff auf <%s> wurde verweigert."},
    {IDS_MAKRO_DATENTRAEGER_VOLL, "Der Datentr\xE4ger ist voll: <%s> wurde nicht gespeichert."},
    {IDS_MAKRO_SPEICHERFEHLER, "Beim Speichern von <%s> ist ein Fehler aufgetreten."},
};

void AddAuswahl(HINSTANCE program) {
    // Rows of the size and distance fields; each edit is followed by its unit
    // label, which the dialog hides with it.
    constexpr short kZeile1 = 178;
    constexpr short kZeile2 = 194;
    ui::AddDialogResource(
        program, IDD_MAKRO_AUSWAHL,
        {"Makroauswahl",
         kModal,
         0,
         0,
         372,
         282,
         "MS Sans Serif",
         8,
         {{IDC_MA_LISTE, "LISTBOX", kMakroListe, "", 7, 7, 232, 150},
          {IDC_MA_VORSCHAU, "STATIC", SS_LEFT, "Vorschau Bereich", 246, 7, 119, 150},
          {-1, "STATIC", SS_LEFT, "Gr\xF6sse", 42, 166, 80, 8},
          {-1, "STATIC", SS_LEFT, "&Abstand", 130, 166, 80, 8},
          {-1, "STATIC", SS_LEFT, "&Breite", 7, kZeile1 + 2, 32, 8},
          {IDC_MA_BREITE_PROZENT, "EDIT", kEdit, "", 42, kZeile1, 30, 12},
          {-1, "STATIC", SS_LEFT, "%", 74, kZeile1 + 2, 8, 8},
          {IDC_MA_BREITE_MM, "EDIT", kEdit, "", 84, kZeile1, 30, 12},
          {-1, "STATIC", SS_LEFT, "mm", 116, kZeile1 + 2, 12, 8},
          {IDC_MA_ABSTAND_X_PROZENT, "EDIT", kEdit, "", 130, kZeile1, 30, 12},
          {-1, "STATIC", SS_LEFT, "%", 162, kZeile1 + 2, 8, 8},
          {IDC_MA_ABSTAND_X_MM, "EDIT", kEdit, "", 172, kZeile1, 30, 12},
          {-1, "STATIC", SS_LEFT, "mm", 204, kZeile1 + 2, 12, 8},
          {-1, "STATIC", SS_LEFT, "&H\xF6he", 7, kZeile2 + 2, 32, 8},
          {IDC_MA_HOEHE_PROZENT, "EDIT", kEdit, "", 42, kZeile2, 30, 12},
          {-1, "STATIC", SS_LEFT, "%", 74, kZeile2 + 2, 8, 8},
          {IDC_MA_HOEHE_MM, "EDIT", kEdit, "", 84, kZeile2, 30, 12},
          {-1, "STATIC", SS_LEFT, "mm", 116, kZeile2 + 2, 12, 8},
          {IDC_MA_ABSTAND_Y_PROZENT, "EDIT", kEdit, "", 130, kZeile2, 30, 12},
          {-1, "STATIC", SS_LEFT, "%", 162, kZeile2 + 2, 8, 8},
          {IDC_MA_ABSTAND_Y_MM, "EDIT", kEdit, "", 172, kZeile2, 30, 12},
          {-1, "STATIC", SS_LEFT, "mm", 204, kZeile2 + 2, 12, 8},
          {IDC_MA_VERSCHUB_LABEL, "STATIC", SS_LEFT, "&Verschub", 222, 166, 40, 8},
          {IDC_MA_VERSCHUB, "EDIT", kEdit, "", 222, kZeile1, 30, 12},
          {-1, "STATIC", SS_LEFT, "%", 254, kZeile1 + 2, 8, 8},
          {IDC_MA_SPIEGEL_LABEL, "STATIC", SS_LEFT, "Spiegelachse", 282, 166, 80, 8},
          {IDC_MA_SPIEGEL_H, "BUTTON", kCheck, "horizontal", 282, kZeile1, 70, 10},
          {IDC_MA_SPIEGEL_V, "BUTTON", kCheck, "vertikal", 282, kZeile2, 70, 10},
          {IDC_MA_ANPASSEN, "BUTTON", kCheck, "Anpassen", 7, 214, 80, 10},
          {IDC_MA_BESCHNEIDEN, "BUTTON", kCheck, "Rand beschneiden", 92, 214, 90, 10},
          {IDC_MA_VERBINDUNGEN, "BUTTON", kCheck, "Verbindungen als Konturstiche", 186, 214, 130,
           10},
          {-1, "STATIC", SS_LEFT, "k\xFCrzester Stich", 7, 234, 60, 8},
          {IDC_MA_KUERZESTER, "EDIT", kLesen, "", 70, 232, 30, 12},
          {-1, "STATIC", SS_LEFT, "mm", 102, 234, 12, 8},
          {-1, "STATIC", SS_LEFT, "l\xE4ngster Stich", 122, 234, 60, 8},
          {IDC_MA_LAENGSTER, "EDIT", kLesen, "", 184, 232, 30, 12},
          {-1, "STATIC", SS_LEFT, "mm", 216, 234, 12, 8},
          {IDC_MA_LOESCHEN, "BUTTON", kKnopf, "L\xF6schen", 7, 258, 60, 16},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 238, 258, 60, 16},
          {IDOK, "BUTTON", kOk, "Ok", 305, 258, 60, 16}}});
}

void AddSpeichern(HINSTANCE program) {
    ui::AddDialogResource(
        program, IDD_MAKRO_SPEICHERN,
        {"Makro Speichern",
         kModal,
         0,
         0,
         186,
         150,
         "MS Sans Serif",
         8,
         {{IDC_MS_NAME, "EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "", 7, 7, 172, 12},
          {IDC_MS_LISTE, "LISTBOX", LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "",
           7, 24, 172, 96},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 65, 128, 54, 14},
          {IDOK, "BUTTON", kOk, "OK", 125, 128, 54, 14}}});
}

}  // namespace

void AddMakroResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddAuswahl(program);
    AddSpeichern(program);
    for (const StringResource& text : kTexte) {
        if (LoadResString(text.id).IsEmpty()) {
            gdi::SetStringResource(program, text.id, text.text);
        }
    }
}

CString MakroText(UINT id, const char* argument) {
    const CString format = LoadResString(id);
    if (argument == nullptr) {
        return format;
    }
    std::string text(format);
    if (const size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, argument);
    }
    return CString(text.c_str());
}
