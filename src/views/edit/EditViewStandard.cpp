// The least of the design view's editing side: the edit mode and level,
// the selection and the input context.
// The editing view's own operations replace what answers "nothing done"
// here; the program can open and show designs with it already.

#include "views/edit/EditView.h"

#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "document/FarbVorgaben.h"
#include "document/undo/UndoManager.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/StitchProcessorSetting.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Profile.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/Input.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/bars/StatusBar.h"
#include "platform/ui/controls/ColourPicker.h"
#include "views/edit/EditViewBearbeitung.h"
#include "views/edit/EditViewVorgaben.h"
#include "views/undo/punch/UmwandlungCommand.h"

// Sets up and tears down a design view, keeps its edit level, reference points and display
// settings, and ties window messages and commands to their handlers in one table. A new view
// copies its display settings from the active design view or, if there is none, reads the stored
// defaults, and the destructor writes them back through the same record. The input context is made
// at first use and then belongs to the view. Blocks queued for joining are worked off in one go,
// followed by a single stitch calculation and a single broadcast.
IMPLEMENT_DYNCREATE(CEdit_View, CVuqView)

namespace {

// Command numbers that the message map below ties to handlers of this class. A menu entry, key or
// button reaches its handler by the number alone, so a change here must be made wherever the
// command is sent as well.
constexpr UINT kCmdStartEndMarke = 32953;
constexpr UINT kCmdAlleBausteine = 32831;
constexpr UINT kCmdGewaehlteObjekte = 32840;
constexpr UINT kCmdRueckgaengig = 32779;
constexpr UINT kCmdWiederherstellen = 33146;
constexpr UINT kCmdLaengenmessung = 33040;
constexpr UINT kCmdEscape = 3;
constexpr UINT kCmdLoeschen = 32852;
constexpr UINT kCmdParaBar = 33074;
// The profile section that holds TablettVerwenden, ZeichnungEinfarbig and Freihandmodus. Under
// another name the stored values would not be found, and all three would start as 0.
constexpr const char* kEinstellungen = "Einstellungen";
// Bit 31 of the stored markings word: markings shown.
constexpr DWORD kMarkierungenAn = 0x80000000u;
// Two switches share the one stored number nKurvenGummiband: 0 is neither, 1 curved only, 2 rubber
// band only, 3 both. UebernehmeAnzeige takes the number apart and SichereAnzeige puts it together,
// so both must use the same bits.
constexpr int kKurvenBit = 0x1;
constexpr int kGummibandBit = 0x2;

// One function for all design views, not one per view. It stays null until SetUndoTextMelder is
// called, which is why both update handlers test it before the call.
CEdit_View::UndoTextFn g_UndoTextMelder = nullptr;

}  // namespace

// ON_COMMAND runs a command, and the matching ON_UPDATE_COMMAND_UI entry decides whether it is
// enabled or checked. Several entries are ranges of a single number, such as 32798 to 32798: the
// range form hands the number to the handler, so that one handler can serve several commands.
// OnFehlerWeiter, for instance, receives 33065 or 33066 and goes forward only for 33065. What is
// not listed here goes on to CVuqView.
BEGIN_MESSAGE_MAP(CEdit_View, CVuqView)
    ON_WM_DESTROY()
    ON_MESSAGE(kMsgMausPosition, &CEdit_View::OnMausPosition)
    ON_MESSAGE(WM_MOUSELEAVE, &CEdit_View::OnMouseLeave)
    ON_MESSAGE(kMsgSticheBerechnen, &CEdit_View::OnRecalcStitches)
    ON_COMMAND(kCmdStartEndMarke, &CEdit_View::OnStartEndMarke)
    ON_UPDATE_COMMAND_UI(kCmdStartEndMarke, &CEdit_View::OnUpdateStartEndMarke)
    ON_COMMAND(kCmdRueckgaengig, &CEdit_View::OnRueckgaengig)
    ON_UPDATE_COMMAND_UI(kCmdRueckgaengig, &CEdit_View::OnUpdateRueckgaengig)
    ON_COMMAND(kCmdWiederherstellen, &CEdit_View::OnWiederherstellen)
    ON_UPDATE_COMMAND_UI(kCmdWiederherstellen, &CEdit_View::OnUpdateWiederherstellen)
    ON_COMMAND(kCmdAlleBausteine, &CEdit_View::OnAlleBausteine)
    ON_UPDATE_COMMAND_UI(kCmdAlleBausteine, &CEdit_View::OnUpdateAlleBausteine)
    ON_COMMAND(kCmdGewaehlteObjekte, &CEdit_View::OnGewaehlteObjekte)
    ON_COMMAND_RANGE(kWerkzeugBaustein, kWerkzeugText, &CEdit_View::OnModusBefehl)
    ON_COMMAND_RANGE(kWerkzeugZeichnung, kWerkzeugZeichnung, &CEdit_View::OnModusBefehl)
    ON_UPDATE_COMMAND_UI(kWerkzeugBaustein, &CEdit_View::OnUpdateModusBefehl)
    ON_UPDATE_COMMAND_UI(kWerkzeugStich, &CEdit_View::OnUpdateModusBefehl)
    ON_UPDATE_COMMAND_UI(kWerkzeugKoordinaten, &CEdit_View::OnUpdateModusBefehl)
    ON_UPDATE_COMMAND_UI(kWerkzeugText, &CEdit_View::OnUpdateModusBefehl)
    ON_UPDATE_COMMAND_UI(kWerkzeugZeichnung, &CEdit_View::OnUpdateModusBefehl)
    // The input kinds (EditViewModus.cpp).
    ON_COMMAND_RANGE(32798, 32798, &CEdit_View::OnEingabeart)
    ON_COMMAND_RANGE(32801, 32801, &CEdit_View::OnEingabeart)
    ON_COMMAND_RANGE(32820, 32820, &CEdit_View::OnEingabeart)
    ON_COMMAND_RANGE(32826, 32826, &CEdit_View::OnEingabeart)
    ON_COMMAND_RANGE(32865, 32865, &CEdit_View::OnEingabeart)
    ON_COMMAND_RANGE(33077, 33077, &CEdit_View::OnEingabeart)
    ON_UPDATE_COMMAND_UI_RANGE(32798, 32798, &CEdit_View::OnUpdateEingabeart)
    ON_UPDATE_COMMAND_UI_RANGE(32801, 32801, &CEdit_View::OnUpdateEingabeart)
    ON_UPDATE_COMMAND_UI_RANGE(32820, 32820, &CEdit_View::OnUpdateEingabeart)
    ON_UPDATE_COMMAND_UI_RANGE(32826, 32826, &CEdit_View::OnUpdateEingabeart)
    ON_UPDATE_COMMAND_UI_RANGE(32865, 32865, &CEdit_View::OnUpdateEingabeart)
    ON_UPDATE_COMMAND_UI_RANGE(33077, 33077, &CEdit_View::OnUpdateEingabeart)
    ON_COMMAND(kCmdEinfuegeModus, &CEdit_View::OnEinfuegeModus)
    ON_UPDATE_COMMAND_UI(kCmdEinfuegeModus, &CEdit_View::OnUpdateEinfuegeModus)
    ON_COMMAND(kCmdLaengenmessung, &CEdit_View::OnLaengenmessung)
    ON_UPDATE_COMMAND_UI(kCmdLaengenmessung, &CEdit_View::OnUpdateLaengenmessung)
    ON_UPDATE_COMMAND_UI(kPaneGroesse, &CEdit_View::OnUpdateGroessenStatus)
    ON_COMMAND(kCmdEscape, &CEdit_View::OnEscape)
    ON_COMMAND(kCmdLoeschen, &CEdit_View::OnLoeschen)
    ON_COMMAND(kCmdParaBar, &CEdit_View::OnParaBarAktualisieren)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_MESSAGE(WM_IME_CHAR, &CEdit_View::OnImeChar)
    ON_WM_TIMER()
    ON_UPDATE_COMMAND_UI(kCmdGewaehlteObjekte, &CEdit_View::OnUpdateGewaehlteObjekte)
    // The block commands (EditViewBlockBefehle.cpp).
    ON_COMMAND(kCmdZerren, &CEdit_View::OnZerren)
    ON_COMMAND(kCmdAusschneiden, &CEdit_View::OnAusschneiden)
    ON_UPDATE_COMMAND_UI(kCmdAusschneiden, &CEdit_View::OnUpdateAusschneiden)
    ON_COMMAND(kCmdKopieren, &CEdit_View::OnKopieren)
    ON_UPDATE_COMMAND_UI(kCmdKopieren, &CEdit_View::OnUpdateKopieren)
    ON_COMMAND(kCmdEinfuegen, &CEdit_View::OnEinfuegen)
    ON_UPDATE_COMMAND_UI(kCmdEinfuegen, &CEdit_View::OnUpdateEinfuegen)
    ON_COMMAND(kCmdDreiPunktKopie, &CEdit_View::OnDreiPunktKopie)
    ON_UPDATE_COMMAND_UI(kCmdDreiPunktKopie, &CEdit_View::OnUpdateEinfuegen)
    ON_COMMAND(kCmdNormieren, &CEdit_View::OnNormieren)
    ON_UPDATE_COMMAND_UI(kCmdNormieren, &CEdit_View::OnUpdateNormieren)
    ON_COMMAND(kCmdDuplizieren, &CEdit_View::OnDuplizieren)
    ON_UPDATE_COMMAND_UI(kCmdDuplizieren, &CEdit_View::OnUpdateDuplizieren)
    ON_COMMAND(kCmdDuplizierverschiebung, &CEdit_View::OnDuplizierverschiebung)
    ON_COMMAND(kCmdZentrieren, &CEdit_View::OnZentrieren)
    ON_UPDATE_COMMAND_UI(kCmdZentrieren, &CEdit_View::OnUpdateZentrieren)
    // The display and settings commands (EditViewAnzeige.cpp) and the
    // stitch-out window (EditViewStickAblauf.cpp).
    ON_COMMAND_RANGE(32846, 32848, &CEdit_View::OnKoordAnzeige)
    ON_COMMAND_RANGE(32850, 32850, &CEdit_View::OnKoordAnzeige)
    ON_COMMAND_RANGE(32871, 32871, &CEdit_View::OnKoordAnzeige)
    ON_COMMAND_RANGE(33082, 33082, &CEdit_View::OnKoordAnzeige)
    ON_COMMAND_RANGE(40004, 40004, &CEdit_View::OnKoordAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(32846, 32848, &CEdit_View::OnUpdateKoordAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(32850, 32850, &CEdit_View::OnUpdateKoordAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(32871, 32871, &CEdit_View::OnUpdateKoordAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(33082, 33082, &CEdit_View::OnUpdateKoordAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(40004, 40004, &CEdit_View::OnUpdateKoordAnzeige)
    ON_COMMAND_RANGE(32822, 32822, &CEdit_View::OnStichAnzeige)
    ON_COMMAND_RANGE(32824, 32825, &CEdit_View::OnStichAnzeige)
    ON_COMMAND_RANGE(32854, 32854, &CEdit_View::OnStichAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(32822, 32822, &CEdit_View::OnUpdateStichAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(32824, 32825, &CEdit_View::OnUpdateStichAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(32854, 32854, &CEdit_View::OnUpdateStichAnzeige)
    ON_COMMAND_RANGE(kDarstellungGefuellt, kDarstellungStiche, &CEdit_View::OnTextAnzeige)
    ON_UPDATE_COMMAND_UI_RANGE(kDarstellungGefuellt, kDarstellungStiche, &CEdit_View::OnUpdateTextAnzeige)
    ON_COMMAND_RANGE(32923, 32923, &CEdit_View::OnReferenzpunkte)
    ON_COMMAND_RANGE(33079, 33081, &CEdit_View::OnReferenzpunkte)
    ON_UPDATE_COMMAND_UI_RANGE(32923, 32923, &CEdit_View::OnUpdateReferenzpunkte)
    ON_UPDATE_COMMAND_UI_RANGE(33079, 33081, &CEdit_View::OnUpdateReferenzpunkte)
    ON_COMMAND(32897, &CEdit_View::OnKurvig)
    ON_UPDATE_COMMAND_UI(32897, &CEdit_View::OnUpdateKurvig)
    ON_COMMAND(32900, &CEdit_View::OnEinstichpunkte)
    ON_UPDATE_COMMAND_UI(32900, &CEdit_View::OnUpdateEinstichpunkte)
    ON_COMMAND_RANGE(32954, 32954, &CEdit_View::OnMarkierungen)
    ON_COMMAND_RANGE(33005, 33006, &CEdit_View::OnMarkierungen)
    ON_UPDATE_COMMAND_UI_RANGE(32954, 32954, &CEdit_View::OnUpdateMarkierungen)
    ON_UPDATE_COMMAND_UI_RANGE(33005, 33006, &CEdit_View::OnUpdateMarkierungen)
    ON_COMMAND(32950, &CEdit_View::OnGesamtNeuzeichnen)
    ON_UPDATE_COMMAND_UI(32950, &CEdit_View::OnUpdateGesamtNeuzeichnen)
    ON_COMMAND(32791, &CEdit_View::OnGummiband)
    ON_UPDATE_COMMAND_UI(32791, &CEdit_View::OnUpdateGummiband)
    ON_COMMAND(33003, &CEdit_View::OnGrossesKreuz)
    ON_UPDATE_COMMAND_UI(33003, &CEdit_View::OnUpdateGrossesKreuz)
    ON_COMMAND(33004, &CEdit_View::OnSchnellesEinfuegen)
    ON_UPDATE_COMMAND_UI(33004, &CEdit_View::OnUpdateSchnellesEinfuegen)
    ON_COMMAND(32817, &CEdit_View::OnRasterAnzeigen)
    ON_UPDATE_COMMAND_UI(32817, &CEdit_View::OnUpdateRasterAnzeigen)
    ON_COMMAND(32818, &CEdit_View::OnRasterEinstellen)
    ON_COMMAND(32815, &CEdit_View::OnHilfslinienAnzeigen)
    ON_UPDATE_COMMAND_UI(32815, &CEdit_View::OnUpdateHilfslinienAnzeigen)
    ON_COMMAND(32816, &CEdit_View::OnHilfslinienEinstellen)
    ON_COMMAND(33110, &CEdit_View::OnZeichnungAnzeigen)
    ON_UPDATE_COMMAND_UI(33110, &CEdit_View::OnUpdateZeichnungAnzeigen)
    ON_COMMAND(40008, &CEdit_View::OnZeichnungEinfarbig)
    ON_UPDATE_COMMAND_UI(40008, &CEdit_View::OnUpdateZeichnungEinfarbig)
    ON_COMMAND(33123, &CEdit_View::OnZeichnungPunkte)
    ON_UPDATE_COMMAND_UI(33123, &CEdit_View::OnUpdateZeichnungPunkte)
    ON_COMMAND(40015, &CEdit_View::OnRapportdarstellung)
    ON_COMMAND(33141, &CEdit_View::OnVerimo)
    ON_UPDATE_COMMAND_UI(33141, &CEdit_View::OnUpdateVerimo)
    ON_UPDATE_COMMAND_UI(40015, &CEdit_View::OnUpdateRapportdarstellung)
    ON_COMMAND(33041, &CEdit_View::OnSpeicheroptionen)
    ON_UPDATE_COMMAND_UI(33041, &CEdit_View::OnUpdateSpeicheroptionen)
    ON_COMMAND_RANGE(40073, 40074, &CEdit_View::OnKurvenanfang)
    ON_UPDATE_COMMAND_UI_RANGE(40073, 40074, &CEdit_View::OnUpdateKurvenanfang)
    ON_COMMAND(32956, &CEdit_View::OnLinienfarben)
    ON_COMMAND(33020, &CEdit_View::OnZeichnungsfarben)
    ON_COMMAND(32972, &CEdit_View::OnStickAblauf)
    ON_UPDATE_COMMAND_UI(32972, &CEdit_View::OnUpdateStickAblauf)
    // The stitch-out simulation's buttons stay enabled while a design view
    // is active (EditViewUpdate.cpp).
    ON_COMMAND_RANGE(kCmdSimulationErster, kCmdSimulationLetzter, &CEdit_View::OnSimulationsKnopf)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdSimulationErster, kCmdSimulationLetzter,
                               &CEdit_View::OnUpdateSimulationsKnopf)
    // The block mode's stitch-data commands (EditViewStichdaten.cpp).
    ON_COMMAND(kCmdRueckwaertsSticken, &CEdit_View::OnRueckwaertsSticken)
    ON_UPDATE_COMMAND_UI(kCmdRueckwaertsSticken, &CEdit_View::OnUpdateRueckwaertsSticken)
    ON_COMMAND(kCmdKoordinatenInStiche, &CEdit_View::OnKoordinatenInStiche)
    ON_UPDATE_COMMAND_UI(kCmdKoordinatenInStiche, &CEdit_View::OnUpdateKoordinatenInStiche)
    ON_COMMAND(kCmdTextInKoordinaten, &CEdit_View::OnTextInKoordinaten)
    ON_UPDATE_COMMAND_UI(kCmdTextInKoordinaten, &CEdit_View::OnUpdateTextInKoordinaten)
    ON_COMMAND(kCmdKoordinatenprozessor, &CEdit_View::OnKoordinatenprozessor)
    ON_UPDATE_COMMAND_UI(kCmdKoordinatenprozessor, &CEdit_View::OnUpdateKoordinatenprozessor)
    ON_COMMAND(kCmdOptimieren, &CEdit_View::OnOptimieren)
    ON_UPDATE_COMMAND_UI(kCmdOptimieren, &CEdit_View::OnUpdateOptimieren)
    ON_COMMAND(kCmdAllesVerbinden, &CEdit_View::OnAllesVerbinden)
    ON_UPDATE_COMMAND_UI(kCmdAllesVerbinden, &CEdit_View::OnUpdateAllesVerbinden)
    ON_COMMAND(kCmdNadelStopZuordnen, &CEdit_View::OnNadelStopZuordnen)
    ON_UPDATE_COMMAND_UI(kCmdNadelStopZuordnen, &CEdit_View::OnUpdateNadelStopZuordnen)
    ON_COMMAND(kCmdStandardfarbenUebernehmen, &CEdit_View::OnStandardfarbenUebernehmen)
    ON_COMMAND(kCmdRahmenImportieren, &CEdit_View::OnRahmenImportieren)
    ON_UPDATE_COMMAND_UI(kCmdRahmenImportieren, &CEdit_View::OnUpdateRahmenImportieren)
    ON_COMMAND(kCmdNeukalkulation, &CEdit_View::OnNeukalkulation)
    ON_UPDATE_COMMAND_UI(kCmdNeukalkulation, &CEdit_View::OnUpdateNeukalkulation)
    ON_COMMAND(kCmdKoordinatenSaeubern, &CEdit_View::OnKoordinatenSaeubern)
    ON_UPDATE_COMMAND_UI(kCmdKoordinatenSaeubern, &CEdit_View::OnUpdateKoordinatenSaeubern)
    ON_COMMAND(kCmdLaserautomatik, &CEdit_View::OnLaserautomatik)
    ON_UPDATE_COMMAND_UI(kCmdLaserautomatik, &CEdit_View::OnUpdateLaserautomatik)
    ON_COMMAND(kCmdAutoBlock, &CEdit_View::OnAutoBlock)
    ON_UPDATE_COMMAND_UI(kCmdAutoBlock, &CEdit_View::OnUpdateAutoBlock)
    ON_COMMAND(kCmdPlattstichkorrektur, &CEdit_View::OnPlattstichkorrektur)
    ON_UPDATE_COMMAND_UI(kCmdPlattstichkorrektur, &CEdit_View::OnUpdatePlattstichkorrektur)
    ON_COMMAND(kCmdSaeubern, &CEdit_View::OnSaeubern)
    ON_UPDATE_COMMAND_UI(kCmdSaeubern, &CEdit_View::OnUpdateSaeubern)
    ON_COMMAND(kCmdDistanzAnpassung, &CEdit_View::OnDistanzAnpassung)
    ON_UPDATE_COMMAND_UI(kCmdDistanzAnpassung, &CEdit_View::OnUpdateDistanzAnpassung)
    ON_COMMAND(kCmdStichteilung, &CEdit_View::OnStichteilung)
    ON_UPDATE_COMMAND_UI(kCmdStichteilung, &CEdit_View::OnUpdateStichteilung)
    ON_COMMAND(kCmdMittellinieInPaare, &CEdit_View::OnMittellinieInPaare)
    ON_UPDATE_COMMAND_UI(kCmdMittellinieInPaare, &CEdit_View::OnUpdateMittellinieInPaare)
    // The editing and saving commands; those without an update are always
    // offered and do nothing outside their mode.
    ON_COMMAND(kCmdNeuberechnen, &CEdit_View::OnNeuberechnen)
    ON_UPDATE_COMMAND_UI(kCmdNeuberechnen, &CEdit_View::OnUpdateNeuberechnen)
    ON_COMMAND(kCmdNullstich, &CEdit_View::OnNullstich)
    ON_COMMAND(kCmdStichHalbieren, &CEdit_View::OnStichHalbieren)
    ON_COMMAND(kCmdStichartSpeichern, &CEdit_View::OnStichartSpeichern)
    ON_UPDATE_COMMAND_UI(kCmdStichartSpeichern, &CEdit_View::OnUpdateStichartSpeichern)
    ON_COMMAND(kCmdZeichentabelleDialog, &CEdit_View::OnZeichentabelleDialog)
    ON_UPDATE_COMMAND_UI(kCmdZeichentabelleDialog, &CEdit_View::OnUpdateZeichentabelleDialog)
    ON_COMMAND(kCmdZeichentabelle, &CEdit_View::OnZeichentabelle)
    ON_COMMAND(kCmdNaechsteZeichentabelle, &CEdit_View::OnNaechsteZeichentabelle)
    ON_COMMAND(kCmdMakroSpeichern, &CEdit_View::OnMakroSpeichern)
    ON_UPDATE_COMMAND_UI(kCmdMakroSpeichern, &CEdit_View::OnUpdateMakroSpeichern)
    ON_COMMAND(kCmdTextvorlageSpeichern, &CEdit_View::OnTextvorlageSpeichern)
    ON_UPDATE_COMMAND_UI(kCmdTextvorlageSpeichern, &CEdit_View::OnUpdateTextvorlageSpeichern)
    ON_COMMAND(kCmdPaillettenEinstellung, &CEdit_View::OnPaillettenEinstellung)
    ON_COMMAND(kCmdUebergaengeNeuberechnen, &CEdit_View::OnUebergaengeNeuberechnen)
    ON_UPDATE_COMMAND_UI(kCmdUebergaengeNeuberechnen, &CEdit_View::OnUpdateUebergaengeNeuberechnen)
    ON_COMMAND(kCmdStandardParameter, &CEdit_View::OnStandardParameter)
    ON_UPDATE_COMMAND_UI(kCmdStandardParameter, &CEdit_View::OnUpdateGrundeinstellung)
    ON_COMMAND(kCmdVersticksequenzen, &CEdit_View::OnVersticksequenzen)
    ON_UPDATE_COMMAND_UI(kCmdVersticksequenzen, &CEdit_View::OnUpdateGrundeinstellung)
    ON_COMMAND(kCmdBuchstabeSpeichern, &CEdit_View::OnBuchstabeSpeichern)
    ON_UPDATE_COMMAND_UI(kCmdBuchstabeSpeichern, &CEdit_View::OnUpdateBuchstabeSpeichern)
    // The object-type conversions; 33075 goes through OnMittellinieInPaare.
    ON_COMMAND_RANGE(kCmdUmwandlungErster, kCmdUmwandlungLetzter, &CEdit_View::OnUmwandlung)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdUmwandlungErster, kCmdUmwandlungLetzter,
                               &CEdit_View::OnUpdateUmwandlung)
    ON_COMMAND_RANGE(kCmdUmwandlungStepplinienfuellung, kCmdUmwandlungStepplinienfuellung,
                     &CEdit_View::OnUmwandlung)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdUmwandlungStepplinienfuellung,
                               kCmdUmwandlungStepplinienfuellung, &CEdit_View::OnUpdateUmwandlung)
    ON_COMMAND_RANGE(kCmdTasteF7, kCmdTasteF9, &CEdit_View::OnUmwandlungTaste)
    // The template-picture commands (EditViewVorlagebild.cpp).
    ON_COMMAND(kCmdVorlagebildLaden, &CEdit_View::OnVorlagebildLaden)
    ON_COMMAND(kCmdVorlagebildScannen, &CEdit_View::OnVorlagebildScannen)
    ON_COMMAND(kCmdVektorisieren, &CEdit_View::OnVektorisierenUmschalten)
    ON_UPDATE_COMMAND_UI(kCmdVektorisieren, &CEdit_View::OnUpdateVektorisierenUmschalten)
    ON_COMMAND(kCmdKivoBild, &CEdit_View::OnKivoBild)
    ON_UPDATE_COMMAND_UI(kCmdKivoBild, &CEdit_View::OnUpdateGewaehltesBild)
    ON_COMMAND(kCmdBildEigenschaften, &CEdit_View::OnBildEigenschaften)
    ON_UPDATE_COMMAND_UI(kCmdBildEigenschaften, &CEdit_View::OnUpdateGewaehltesBild)
    ON_COMMAND(kCmdAuf256Farben, &CEdit_View::OnAuf256Farben)
    ON_UPDATE_COMMAND_UI(kCmdAuf256Farben, &CEdit_View::OnUpdateAuf256Farben)
    ON_COMMAND(kCmdVektorNeuBerechnen, &CEdit_View::OnVektorNeuBerechnen)
    ON_COMMAND(kCmdVektorFensterZu, &CEdit_View::OnVektorFensterZu)
    ON_COMMAND(kCmdKonturenVerwenden, &CEdit_View::OnKonturenVerwenden)
    ON_COMMAND(kCmdTeilkonturVerwenden, &CEdit_View::OnTeilkonturVerwenden)
    ON_COMMAND(kCmdVorlagebildModus, &CEdit_View::OnVorlagebildModus)
    ON_UPDATE_COMMAND_UI(kCmdVorlagebildModus, &CEdit_View::OnUpdateVorlagebildModus)
    ON_COMMAND(kCmdVorlagebildAnzeigen, &CEdit_View::OnVorlagebildAnzeigen)
    ON_UPDATE_COMMAND_UI(kCmdVorlagebildAnzeigen, &CEdit_View::OnUpdateVorlagebildAnzeigen)
    ON_COMMAND(kCmdKontrast, &CEdit_View::OnKontrast)
    ON_UPDATE_COMMAND_UI(kCmdKontrast, &CEdit_View::OnUpdateKontrast)
    ON_COMMAND(kCmdFarbenAusblenden, &CEdit_View::OnFarbenAusblenden)
    ON_UPDATE_COMMAND_UI(kCmdFarbenAusblenden, &CEdit_View::OnUpdateFarbenAusblenden)
    ON_COMMAND(kCmdBildSkalieren, &CEdit_View::OnBildSkalieren)
    ON_UPDATE_COMMAND_UI(kCmdBildSkalieren, &CEdit_View::OnUpdateBildSkalieren)
    // The drawing-line commands (EditViewZeichnungBefehle.cpp).
    ON_COMMAND(33098, &CEdit_View::OnVektordatenImportieren)
    ON_COMMAND(33361, &CEdit_View::OnDxfExportieren)
    ON_UPDATE_COMMAND_UI(33361, &CEdit_View::OnUpdateDxfExportieren)
    ON_COMMAND(33095, &CEdit_View::OnZeichnungBausteinModus)
    ON_UPDATE_COMMAND_UI(33095, &CEdit_View::OnUpdateZeichnungBausteinModus)
    ON_COMMAND(33096, &CEdit_View::OnLinieAuftrennen)
    ON_UPDATE_COMMAND_UI(33096, &CEdit_View::OnUpdateLinieAuftrennen)
    ON_COMMAND(33097, &CEdit_View::OnLinienVerbinden)
    ON_UPDATE_COMMAND_UI(33097, &CEdit_View::OnUpdateLinienVerbinden)
    ON_COMMAND(33114, &CEdit_View::OnLinieRueckwaerts)
    ON_UPDATE_COMMAND_UI(33114, &CEdit_View::OnUpdateLinieRueckwaerts)
    ON_COMMAND(33109, &CEdit_View::OnLinienSaeubern)
    ON_UPDATE_COMMAND_UI(33109, &CEdit_View::OnUpdateLinienSaeubern)
    ON_COMMAND(33115, &CEdit_View::OnInKurvenUmwandeln)
    ON_UPDATE_COMMAND_UI(33115, &CEdit_View::OnUpdateInKurvenUmwandeln)
    ON_COMMAND(33087, &CEdit_View::OnKivoZeichnung)
    ON_UPDATE_COMMAND_UI(33087, &CEdit_View::OnUpdateKivoZeichnung)
    ON_COMMAND(33039, &CEdit_View::OnLinienFarbe)
    ON_UPDATE_COMMAND_UI(33039, &CEdit_View::OnUpdateLinienFarbe)
    ON_MESSAGE(CPN_SELENDOK, &CEdit_View::OnFarbeGewaehlt)
    ON_COMMAND(33113, &CEdit_View::OnLinieVerwenden)
    ON_UPDATE_COMMAND_UI(33113, &CEdit_View::OnUpdateLinieVerwenden)
    ON_COMMAND(33112, &CEdit_View::OnInZeichnungAufnehmen)
    ON_UPDATE_COMMAND_UI(33112, &CEdit_View::OnUpdateInZeichnungAufnehmen)
    ON_COMMAND(40022, &CEdit_View::OnFreihandEinstellungen)
    ON_UPDATE_COMMAND_UI(40022, &CEdit_View::OnUpdateFreihandEinstellungen)
    // Film strip, needles, start and end point (EditViewFilm.cpp,
    // EditViewNadeln.cpp, EditViewStartEnde.cpp).
    ON_COMMAND(32958, &CEdit_View::OnFilm)
    ON_UPDATE_COMMAND_UI(32958, &CEdit_View::OnUpdateFilm)
    ON_UPDATE_COMMAND_UI(32778, &CEdit_View::OnUpdateFunktionenErsetzen)
    ON_COMMAND(32949, &CEdit_View::OnNadelnAusblenden)
    ON_UPDATE_COMMAND_UI(32949, &CEdit_View::OnUpdateNadelnAusblenden)
    ON_COMMAND(33002, &CEdit_View::OnStartEndpunkt)
    ON_UPDATE_COMMAND_UI(33002, &CEdit_View::OnUpdateStartEndpunkt)
    ON_COMMAND(33023, &CEdit_View::OnMinimalerStich)
    ON_COMMAND(32797, &CEdit_View::OnSuchen)
    ON_UPDATE_COMMAND_UI(32797, &CEdit_View::OnUpdateSuchen)
    ON_COMMAND_RANGE(32990, 32991, &CEdit_View::OnSuchenWeiter)
    ON_UPDATE_COMMAND_UI_RANGE(32990, 32991, &CEdit_View::OnUpdateSuchenWeiter)
    ON_COMMAND(32992, &CEdit_View::OnSuchenAus)
    ON_COMMAND(32966, &CEdit_View::OnAnfangszustand)
    ON_COMMAND(33042, &CEdit_View::OnMusterPruefen)
    ON_UPDATE_COMMAND_UI(33042, &CEdit_View::OnUpdateMusterPruefen)
    ON_COMMAND_RANGE(33065, 33066, &CEdit_View::OnFehlerWeiter)
    ON_COMMAND(kCmdObjektAuftrennen, &CEdit_View::OnObjektTrennen)
    ON_COMMAND(kCmdObjektVerbinden, &CEdit_View::OnObjektTrennen)
    ON_UPDATE_COMMAND_UI(kCmdObjektAuftrennen, &CEdit_View::OnUpdateObjektTrennen)
    ON_UPDATE_COMMAND_UI(kCmdObjektVerbinden, &CEdit_View::OnUpdateObjektTrennen)
    ON_UPDATE_COMMAND_UI(33023, &CEdit_View::OnUpdateMinimalerStich)
    // The element input commands (EditViewEingabeBefehle.cpp,
    // EditViewKonturwahl.cpp).
    ON_COMMAND(32928, &CEdit_View::OnEndpunkt)
    ON_UPDATE_COMMAND_UI(32928, &CEdit_View::OnUpdateEndpunkt)
    ON_COMMAND(33306, &CEdit_View::OnStartpunkt)
    ON_UPDATE_COMMAND_UI(33306, &CEdit_View::OnUpdateStartpunkt)
    ON_COMMAND(33086, &CEdit_View::OnNebenkontur)
    ON_UPDATE_COMMAND_UI(33086, &CEdit_View::OnUpdateNebenkontur)
    ON_COMMAND(32929, &CEdit_View::OnLoch)
    ON_UPDATE_COMMAND_UI(32929, &CEdit_View::OnUpdateLoch)
    ON_COMMAND(33069, &CEdit_View::OnInsel)
    ON_UPDATE_COMMAND_UI(33069, &CEdit_View::OnUpdateInsel)
    ON_COMMAND(32930, &CEdit_View::OnTeilungslinie)
    ON_UPDATE_COMMAND_UI(32930, &CEdit_View::OnUpdateTeilungslinie)
    ON_COMMAND_RANGE(32931, 32931, &CEdit_View::OnStichlage)
    ON_COMMAND_RANGE(33111, 33111, &CEdit_View::OnStichlage)
    ON_COMMAND_RANGE(32782, 32782, &CEdit_View::OnStichlage)
    ON_UPDATE_COMMAND_UI(32931, &CEdit_View::OnUpdateStichlage)
    ON_UPDATE_COMMAND_UI(33111, &CEdit_View::OnUpdateStichlage)
    ON_UPDATE_COMMAND_UI(32782, &CEdit_View::OnUpdateStichlage)
    ON_COMMAND(32932, &CEdit_View::OnZweige)
    ON_COMMAND(33071, &CEdit_View::OnZweige)
    ON_UPDATE_COMMAND_UI(32932, &CEdit_View::OnUpdateZweige)
    ON_UPDATE_COMMAND_UI(33071, &CEdit_View::OnUpdateZweige)
    ON_COMMAND(33350, &CEdit_View::OnVerzahnungslinie)
    ON_UPDATE_COMMAND_UI(33350, &CEdit_View::OnUpdateVerzahnungslinie)
    ON_COMMAND(32812, &CEdit_View::OnBlockgrenze)
    ON_UPDATE_COMMAND_UI(32812, &CEdit_View::OnUpdateBlockgrenze)
    ON_COMMAND(32934, &CEdit_View::OnParaPopupSchliessen)
    ON_COMMAND(33025, &CEdit_View::OnDoppelstich)
    ON_UPDATE_COMMAND_UI(33025, &CEdit_View::OnUpdateDoppelstich)
    ON_COMMAND(33140, &CEdit_View::OnObjektLoeschen)
    ON_UPDATE_COMMAND_UI(33140, &CEdit_View::OnUpdateObjektLoeschen)
    ON_COMMAND(33147, &CEdit_View::OnMakroEinfuegen)
    ON_UPDATE_COMMAND_UI(33147, &CEdit_View::OnUpdateMakroEinfuegen)
    ON_COMMAND(33363, &CEdit_View::OnVerzahnungBerechnen)
    ON_UPDATE_COMMAND_UI(33363, &CEdit_View::OnUpdateVerzahnungBerechnen)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_OVR, &CEdit_View::OnUpdateNadelstatus)
    // Block arrangement (EditViewGruppieren.cpp).
    ON_COMMAND(32810, &CEdit_View::OnGruppieren)
    ON_UPDATE_COMMAND_UI(32810, &CEdit_View::OnUpdateGruppieren)
    ON_COMMAND(32811, &CEdit_View::OnGruppeAufloesen)
    ON_UPDATE_COMMAND_UI(32811, &CEdit_View::OnUpdateGruppeAufloesen)
    ON_COMMAND_RANGE(32805, 32808, &CEdit_View::OnStapeln)
    ON_UPDATE_COMMAND_UI_RANGE(32805, 32808, &CEdit_View::OnUpdateStapeln)
    ON_UPDATE_COMMAND_UI(32809, &CEdit_View::OnUpdateTauschen)
    ON_COMMAND(32870, &CEdit_View::OnAllesMarkieren)
    ON_UPDATE_COMMAND_UI(32870, &CEdit_View::OnUpdateAllesMarkieren)
END_MESSAGE_MAP()


CEdit_View::CEdit_View() {
    m_Markiert.RemoveAll();
    // The band shows nothing until a tool starts it.
    m_Gummiband.SetView(this);
    m_Gummiband.RestartAt(CFloatVect());
    m_Gummiband.HideCross();
    m_Raster.Laden();
    // Whatever number the profile holds, the member becomes exactly TRUE or FALSE; a missing entry
    // counts as off. The other switches read in this constructor are treated alike.
    m_bTablettVerwenden = GetProfileInt(kEinstellungen, "TablettVerwenden", 0) != 0 ? TRUE : FALSE;
    m_nTablettZustand = 0;
    ErzeugeTablett();
    // Has to come before the lines below, because it sets m_nToolCmd. The font check and the start
    // value of m_bZeichnungAnzeigen both read the tool it has chosen.
    UebernehmeAnzeige();
    // The tool taken over can be the text tool although no font folder is set, for example when
    // the stored defaults come from a time when there was one. The view then begins with the block
    // tool.
    if (m_nToolCmd == kWerkzeugText && GetPfad(kPfadSchriften).IsEmpty()) {
        // Text mode cannot be entered without fonts; neither is it started in.
        CVuqView::SetToolCmd(kWerkzeugBaustein);
    }
    // Comes after UebernehmeAnzeige, so m_bFadenkreuz already holds the copied or stored choice at
    // this point.
    ErzeugeFadenkreuz();
    // The edit level is neither copied from the active view nor stored with the defaults: each
    // view begins at the block level, whichever tool it starts with.
    m_nEditLevel = kEbeneBausteine;
    m_nParaBarVariante = 1;
    // Input starts in every stitch layer, drawing lines in insert mode.
    m_bEinfuegen = TRUE;
    // The guide lines have a profile section of their own, "Helplines", and are hidden when it has
    // no "Show" entry.
    m_bHilfslinienAnzeigen = GetProfileInt("Helplines", "Show", 0) != 0 ? TRUE : FALSE;
    // This switch is not part of the stored record. Drawing lines are visible at the start only if
    // the view opens with the drawing tool, so the line must follow the final choice of the tool.
    m_bZeichnungAnzeigen = m_nToolCmd == kWerkzeugZeichnung ? TRUE : FALSE;
    ClearReferenzpunkte();
    m_nBearbeitungsart = kArtKeine;
    m_bEinfarbig = GetProfileInt(kEinstellungen, "ZeichnungEinfarbig", 0) != 0 ? TRUE : FALSE;
    // The stitch processor is off in every newly opened design window.
    SetUseStitchProcessor(FALSE);
    // Read here and written back by the destructor as 0 or 1, so the freehand setting passes from
    // one view to the next through the profile.
    m_bFreihand = GetProfileInt(kEinstellungen, "Freihandmodus", 0) != 0 ? 1 : 0;
}

// The view's own result lines and temporary drawing are deleted along with it. The settings are
// saved in the body, while the members they are read from still exist, since members are destroyed
// only after the body has run.
CEdit_View::~CEdit_View() {
    m_Ergebnislinien.DeleteAll();
    m_TempZeichnung.DeleteAll();
    WriteProfileInt(kEinstellungen, "Freihandmodus", m_bFreihand != 0 ? 1 : 0);
    // Each closing view writes the whole record, so with several views open the one closed last
    // decides which defaults are left.
    SichereAnzeige();
    m_Markiert.RemoveAll();
}

// Gives a new view the look of the design view in use. Copying from the live view matters because
// its current settings reach the stored defaults only through SichereAnzeige, which the destructor
// calls; while that view is open the defaults can be older than what it shows.
void CEdit_View::UebernehmeAnzeige() {
    // The cast gives null both when no view is active and when the active one is of another kind.
    // In either case the stored defaults are used.
    auto* aktiv = dynamic_cast<CEdit_View*>(GetActiveVuqView());
    // The second test keeps the view from copying its own members, which have no settled values
    // yet, should it already be the active one.
    if (aktiv != nullptr && aktiv != this) {
        // The qualified name calls the base class's SetToolCmd directly and bypasses any override.
        // The view is still being constructed here, so only the tool is to be set.
        CVuqView::SetToolCmd(aktiv->m_nToolCmd);
        m_bVorlagebilderAnzeigen = aktiv->m_bVorlagebilderAnzeigen;
        m_bGummibandShown = aktiv->m_bGummibandShown;
        m_nKoordAnzeige = aktiv->m_nKoordAnzeige;
        m_nStichAnzeige = aktiv->m_nStichAnzeige;
        m_nDarstellung = aktiv->m_nDarstellung;
        m_nMarkierungen = aktiv->m_nMarkierungen;
        m_bMarkierungen = aktiv->m_bMarkierungen;
        m_bKurvig = aktiv->m_bKurvig;
        m_nReferenzpunkte = aktiv->m_nReferenzpunkte;
        m_bEinstichpunkte = aktiv->m_bEinstichpunkte;
        m_bStartEndMarke = aktiv->m_bStartEndMarke;
        m_bFadenkreuz = aktiv->m_bFadenkreuz;
        // Leaves here so that the stored defaults do not overwrite what was just copied.
        return;
    }
    // Reads the record once and spreads it over the members below. A new field in
    // EditAnsichtVorgabe needs a line here, one in the copying branch above and one in
    // SichereAnzeige, or the setting is lost on one of these ways.
    const EditAnsichtVorgabe v = GetEditAnsichtVorgaben().Lesen();
    CVuqView::SetToolCmd(v.nWerkzeug);
    m_bVorlagebilderAnzeigen = v.bBilder;
    m_nKoordAnzeige = v.dwKoordAnzeige;
    m_nStichAnzeige = v.nStichAnzeige;
    m_nDarstellung = v.nTextAnzeige;
    // Takes apart the number that SichereAnzeige packs: a stored 2 gives straight lines with the
    // rubber band shown, a stored 3 gives both switches on.
    m_bKurvig = (v.nKurvenGummiband & kKurvenBit) != 0 ? TRUE : FALSE;
    m_bGummibandShown = (v.nKurvenGummiband & kGummibandBit) != 0 ? 1 : 0;
    // The lower 31 bits say which markings are chosen, bit 31 whether they are shown. A stored
    // 0x80000005 gives the choice 5, shown; 0x00000005 gives the same choice, hidden, so switching
    // the markings off does not forget which ones were picked.
    m_nMarkierungen = v.dwMarkierungen & ~kMarkierungenAn;
    m_bMarkierungen = (v.dwMarkierungen & kMarkierungenAn) != 0 ? TRUE : FALSE;
    m_nReferenzpunkte = v.nReferenzpunkte;
    m_bEinstichpunkte = v.bEinstichpunkte;
    m_bFadenkreuz = v.bFadenkreuz;
    m_bStartEndMarke = v.bStartEnd;
}

// The reverse of the reading branch in UebernehmeAnzeige: it gathers the members into a record and
// writes that as a whole. A field that is not filled in here would go out with the record's
// initial value and replace the stored one.
void CEdit_View::SichereAnzeige() {
    EditAnsichtVorgabe v;
    // Zooming is a passing state. While a zoom tool is active, the tool used before it is stored,
    // so the next view does not open in zoom.
    v.nWerkzeug = IsZoomTool() ? m_nToolVorZoom : m_nToolCmd;
    v.bBilder = m_bVorlagebilderAnzeigen;
    v.dwKoordAnzeige = m_nKoordAnzeige;
    v.nStichAnzeige = m_nStichAnzeige;
    v.nTextAnzeige = m_nDarstellung;
    // Builds the number from two separate bits: curved alone gives 1, rubber band alone 2, both 3.
    v.nKurvenGummiband = (m_bKurvig ? kKurvenBit : 0) | (m_bGummibandShown ? kGummibandBit : 0);
    // Bit 31 is cleared from the choice first, so that it depends on m_bMarkierungen alone. The
    // choice 5 becomes 0x80000005 when shown and stays 5 when hidden.
    v.dwMarkierungen = (m_nMarkierungen & ~kMarkierungenAn) | (m_bMarkierungen ? kMarkierungenAn : 0);
    v.nReferenzpunkte = m_nReferenzpunkte;
    v.bEinstichpunkte = m_bEinstichpunkte;
    // Once the crosshair object exists, its own state is the current one; the member serves only
    // when there is no such object.
    v.bFadenkreuz = m_pFadenkreuz ? m_pFadenkreuz->IsEnabled() : m_bFadenkreuz;
    v.bStartEnd = m_bStartEndMarke;
    GetEditAnsichtVorgaben().Schreiben(v);
}

// The view's temporary drawing hides the regular one as long as it holds at least one block.
// Callers get whichever list applies and cannot tell the two apart, so a change made through the
// pointer lands in the temporary drawing while that is in use.
CBausteinList* CEdit_View::GetZeichnung() const {
    if (!m_TempZeichnung.IsEmpty()) {
        // The method is const, yet callers need a list they can change, hence the cast. The list
        // remains a member of the view: callers must neither delete it nor keep the pointer longer
        // than the view lives.
        return const_cast<CBausteinList*>(&m_TempZeichnung);
    }
    return CVuqView::GetZeichnung();
}

// Picks the list that editing works on, in a fixed order: a request for the stitch order comes
// first, then the drawing mode, and only then the edit level.
CBausteinList* CEdit_View::GetBearbeitungsListe(bool stitchOrder) {
    if (stitchOrder) {
        return GetStickreihenfolge();
    }
    // The drawing mode outranks the level: in that mode the drawing is returned even if
    // m_nEditLevel still says kEbeneBausteine.
    if (IsZeichnungsModus(true)) {
        return GetZeichnung();
    }
    switch (m_nEditLevel) {
    case kEbeneVorlagebilder:
        return GetVorlagebilder();
    case kEbeneZeichnung:
        return GetZeichnung();
    // The block level and any value without a case of its own end up at the design's blocks.
    // IsInBearbeitungsebene treats an unknown level differently and answers FALSE.
    default:
        return GetBausteine();
    }
}

// Judges a block by its kind alone and does not look whether it is in the list that
// GetBearbeitungsListe returns. The drawing mode plays no part either, only m_nEditLevel does. A
// null block belongs to no level.
BOOL CEdit_View::IsInBearbeitungsebene(CBaustein* block) const {
    if (block == nullptr) {
        return FALSE;
    }
    switch (m_nEditLevel) {
    case kEbeneBausteine:
        // The block level is defined by exclusion: whatever is neither picture nor guide line
        // belongs to it, so a new kind of block is editable here without a further case.
        return !block->IsPicture() && !block->IsHelpline();
    case kEbeneVorlagebilder:
        return block->IsPicture();
    case kEbeneZeichnung:
        return block->IsHelpline();
    default:
        return FALSE;
    }
}

BOOL CEdit_View::IsOhneAnfangszustand() {
    CEdit_Doc* doc = GetEditDoc();
    // Without a document the answer is FALSE, the same as for a document that has a starting
    // state. A caller who needs to know the difference must ask for the document itself.
    return doc != nullptr && doc->IsOhneAnfangszustand();
}

// Resets the points as well as the count, so that GetReferenzpunkte hands out default vectors
// afterwards and not the positions of an earlier measurement.
void CEdit_View::ClearReferenzpunkte() {
    m_nReferenzpunktAnzahl = 0;
    m_Referenzpunkte.fill(CFloatVect());
}

void CEdit_View::SetReferenzpunkte2(const CFloatVect& p1, const CFloatVect& p2) {
    // The third point is overwritten too. Otherwise, after three points had been set, the old
    // third one would remain beside the two new ones.
    m_Referenzpunkte = {p1, p2, CFloatVect()};
    m_nReferenzpunktAnzahl = 2;
}

void CEdit_View::SetReferenzpunkte3(const CFloatVect& p1, const CFloatVect& p2, const CFloatVect& p3) {
    m_Referenzpunkte = {p1, p2, p3};
    m_nReferenzpunktAnzahl = 3;
}

// The return value, 0, 2 or 3 after the setters above, tells how many points count. All three are
// copied regardless: after SetReferenzpunkte2 the result is 2 and p3 receives a default vector,
// not a point. Callers pass null for a point they do not want.
int CEdit_View::GetReferenzpunkte(CFloatVect* p1, CFloatVect* p2, CFloatVect* p3) const {
    if (p1 != nullptr) {
        *p1 = m_Referenzpunkte[0];
    }
    if (p2 != nullptr) {
        *p2 = m_Referenzpunkte[1];
    }
    if (p3 != nullptr) {
        *p3 = m_Referenzpunkte[2];
    }
    return m_nReferenzpunktAnzahl;
}





// Makes the context at the first call and returns the same one from then on. State kept in it,
// such as the current stitch, the search or the shown needles, therefore lasts from one command to
// the next.
CEingabeKontext* CEdit_View::GetEingabeKontext() {
    if (!m_pEingabeKontext) {
        CEdit_Doc* doc = GetEditDoc();
        // The context is given the address of the document's starting state, not a copy made here;
        // without a document it is made with null.
        m_pEingabeKontext = std::make_unique<CEingabeKontext>(
            doc == nullptr ? nullptr : &doc->GetAnfangszustand());
        m_pEingabeKontext->SetView(this);
        // Input starts in every stitch layer; the stitch-data flag follows the mode.
        m_pEingabeKontext->SetAlleLagen(1);
        // Set only when the context is made, from the tool active at that moment. Later calls
        // return the existing context and do not pass this line again.
        m_pEingabeKontext->m_nStichModus = m_nToolCmd == kWerkzeugStich ? 1 : 0;
    }
    // The view keeps ownership through m_pEingabeKontext; callers only borrow the pointer and must
    // not delete it.
    return m_pEingabeKontext.get();
}

void CEdit_View::ShowZeichnung(bool show) {
    // The picture is invalidated only when the switch really changes, so callers may set the same
    // state repeatedly without causing a redraw. The conversion to BOOL makes both sides the same
    // type.
    if (m_bZeichnungAnzeigen != BOOL(show)) {
        m_bZeichnungAnzeigen = show;
        InvalidateDIB(nullptr);
    }
}

void CEdit_View::ShowVorlagebilder(bool show) {
    // Works like ShowZeichnung, with one difference in what remains: this switch is part of the
    // record SichereAnzeige writes, so the next view starts with it.
    if (m_bVorlagebilderAnzeigen != BOOL(show)) {
        m_bVorlagebilderAnzeigen = show;
        InvalidateDIB(nullptr);
    }
}

void CEdit_View::ForgetBaustein(CBaustein* block) {
    // Takes the block out of the selection and nothing more. It may stay in the queue of pending
    // updates, because FlushPendingUpdates looks each block up in the design before using it.
    DeselectBaustein(block);
}







// ---- undo and redo from the view ---------------------------------------------

void CEdit_View::SetUndoTextMelder(UndoTextFn melder) {
    // Replaces the function for all views at once; null turns the reports off.
    g_UndoTextMelder = melder;
}

void CEdit_View::OnRueckgaengig() {
    // Does no check of its own whether there is a step to take back; OnUpdateRueckgaengig disables
    // the command when there is none.
    Undo();
}

void CEdit_View::OnWiederherstellen() {
    Redo();
}

void CEdit_View::OnUpdateRueckgaengig(CCmdUI* pCmdUI) {
    CUndoManager* undo = GetUndoManager();
    // False when there is no undo manager as well as when it has nothing to undo. Since kann
    // implies a manager, the name can be fetched below without another null test.
    const bool kann = undo != nullptr && undo->CanUndo();
    pCmdUI->Enable(kann);
    if (g_UndoTextMelder != nullptr) {
        // FALSE marks the text as that of undo, TRUE as that of redo. With nothing to undo an
        // empty name is reported, so the receiver does not keep showing the name of an earlier
        // step.
        g_UndoTextMelder(FALSE, kann ? undo->GetUndoName() : CString());
    }
}

void CEdit_View::OnUpdateWiederherstellen(CCmdUI* pCmdUI) {
    CUndoManager* undo = GetUndoManager();
    // Built like the undo case, but asks for the step that was taken back last; kann again covers
    // the missing manager.
    const bool kann = undo != nullptr && undo->CanRedo();
    pCmdUI->Enable(kann);
    if (g_UndoTextMelder != nullptr) {
        g_UndoTextMelder(TRUE, kann ? undo->GetRedoName() : CString());
    }
}

// ---- services other parts call ------------------------------------------------

void CEdit_View::GetNadelFarben(COLORREF* farben, int erster, int anzahl) {
    // A null array or a count of zero or less ends the call before anything is written. Otherwise
    // the array must have room for anzahl entries.
    if (farben == nullptr || anzahl <= 0) {
        return;
    }
    CFarbVorgaben& vorgaben = GetFarbVorgaben();
    // The program's standard colours, when switched on, take precedence over those stored with the
    // design, which are then not consulted at all.
    if (vorgaben.UseStandardfarben()) {
        for (int i = 0; i < anzahl; ++i) {
            // The array starts at 0 whatever the first needle is: with erster 1 and anzahl 3,
            // needles 1, 2 and 3 go to farben[0], farben[1] and farben[2].
            farben[i] = vorgaben.GetAnzeigeFarbe(erster + i);
        }
    } else if (CEdit_Doc* doc = GetEditDoc()) {
        doc->GetFarben(farben, erster, anzahl);
    }
}

void CEdit_View::UpdateAktuellenBaustein() {
    // Does something only in stitch and reference-point mode; in the other modes the call returns
    // without even making the input context.
    if (!IsStichModus(false) && !IsKoordinatenModus(false)) {
        return;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    // A context does not mean there is a current block, so both are tested before the block's
    // extents are worked out again.
    if (kontext != nullptr && kontext->GetBlock() != nullptr) {
        kontext->GetBlock()->RecalcExtents();
    }
}

// Joins each queued block to its successor and then brings stitches and views up to date once for
// all of them. TRUE means that at least one block was joined; an empty queue, or one whose blocks
// have all left the design, gives FALSE.
BOOL CEdit_View::FlushPendingUpdates() {
    if (m_PendingUpdates.IsEmpty()) {
        return FALSE;
    }
    // Comes after the early return, so that each call is matched by the EndWaitCursor at the end.
    // A new return in between would have to end the wait cursor itself.
    BeginWaitCursor();
    CBausteinList* bausteine = GetBausteine();
    int verbunden = 0;
    // Tests the queue anew in each round and takes the entry out before working on it, so an entry
    // added while a block is being joined is handled in the same call.
    while (!m_PendingUpdates.IsEmpty()) {
        // The pointer may belong to a block that is already gone. Until FindTopLevel has found it
        // in the design it must only be compared, never followed.
        auto* block = static_cast<CBaustein*>(m_PendingUpdates.RemoveHead());
        // A block deleted since it was queued is no longer in the design.
        if (bausteine != nullptr && bausteine->FindTopLevel(block) != nullptr) {
            block->JoinNext(this);
            // Counts joined blocks, not queued ones: with three entries, one of them deleted
            // meanwhile, the result is 2. A count of 0 skips the calculation and the broadcast.
            ++verbunden;
        }
    }
    if (verbunden > 0) {
        if (CBausteinList* folge = GetStickreihenfolge()) {
            // Runs once after the last join and not inside the loop, so the stitches are
            // calculated for the finished arrangement and not again for each block.
            folge->CalcStitches(0, nullptr, nullptr);
        }
        // Comes after the calculation, so that views which redraw on the hint find the new
        // stitches.
        BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    }
    EndWaitCursor();
    return verbunden > 0 ? TRUE : FALSE;
}
