#pragma once
// The design view's editing and saving commands: their ids and texts, and
// the dialogs they open. The dialogs, the font catalogue and the main
// frame live above the document; the program registers them here (none
// registered: the command that needs one does nothing).

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CSFloatVectArray;
class CStringList;
class CTextController;
class CWnd;
struct PaillettenDarstellung;

// The commands.
constexpr UINT kCmdNeuberechnen = 32804;
constexpr UINT kCmdNullstich = 33030;
constexpr UINT kCmdStichHalbieren = 33072;
constexpr UINT kCmdStichartSpeichern = 32939;
constexpr UINT kCmdZeichentabelleDialog = 40054;
constexpr UINT kCmdZeichentabelle = 40003;
constexpr UINT kCmdNaechsteZeichentabelle = 40068;
constexpr UINT kCmdMakroSpeichern = 32970;
constexpr UINT kCmdTextvorlageSpeichern = 32968;
constexpr UINT kCmdPaillettenEinstellung = 33142;
constexpr UINT kCmdUebergaengeNeuberechnen = 33215;
constexpr UINT kCmdStandardParameter = 40016;
constexpr UINT kCmdBuchstabeSpeichern = 40021;
constexpr UINT kCmdVersticksequenzen = 40044;

// Their messages (program strings).
enum BearbeitungsText : UINT {
    kTextNurLeeresMuster = 1596,
    kFragePaillettenAnwenden = 1644,
    kFrageSchriftUeberschreiben = 2143,
    kTextMakroNichtSpeicherbar = 2284,
};
void AddBearbeitungsTexte();

struct EditBearbeitungsDialoge {
    // 140 "Standard": the tie-off and trim limits, kept by the dialog.
    void (*standardParameter)(CWnd* parent) = nullptr;
    // 173 "Versticksequenz Editor": the tie-in and tie-off profiles, kept
    // by the dialog.
    void (*versticksequenzen)(CWnd* parent) = nullptr;
    // 250 "Paillettengröße und Form" on the design's record; OK: true, the
    // record read from the dialog, and whether the devices, the bands of the
    // left and of the right device were swapped.
    bool (*pailletten)(CWnd* parent, const PaillettenDarstellung& alt, PaillettenDarstellung& neu,
                       BYTE& geraete, BYTE& links, BYTE& rechts) = nullptr;
    // 810 "Makro Speichern" with the normalised points, their largest and
    // smallest corner and the length they were scaled from; the dialog
    // names and stores the macro.
    void (*makroSpeichern)(CWnd* parent, const CSFloatVectArray& punkte, CFloatVect maximum,
                           CFloatVect minimum, double laenge) = nullptr;
    // 864 "Textvorlage speichern" on the controller's template name; saves
    // the controller's attributes under the name entered and marks the
    // catalogue stale. Whether the text bar's list settings changed.
    bool (*textvorlageSpeichern)(CTextController& controller, CWnd* parent) = nullptr;
    // The main frame builds its bars anew.
    void (*leistenNeu)() = nullptr;
    // The font catalogue's entries ("name", a tab, further columns).
    int (*schriftliste)(CStringList& liste) = nullptr;
};
void SetEditBearbeitungsDialoge(const EditBearbeitungsDialoge& dialoge);
const EditBearbeitungsDialoge& GetEditBearbeitungsDialoge();

// The macro's normal form: the points moved so that the first lies at the
// origin (a first point of kind 0 left out), then scaled and turned so
// that the last lies at (100, 0). Out: the largest and smallest x and y and
// the distance of the last point from the first. FALSE (the points as
// they came) for fewer than two points or ends not more than 1.0 apart.
BOOL NormiereMakroPunkte(CSFloatVectArray& punkte, CFloatVect& maximum, CFloatVect& minimum,
                         double& laenge);
