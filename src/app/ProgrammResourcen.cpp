/*
 * Builds the program's resources in code and enters them into the program module: texts, menus,
 * accelerator tables, bar pictures, handle glyphs and the icon. The constant tables come first,
 * then the helpers that join the menu lists, extend the key tables and compute pixels.
 * AddProgrammResourcen enters the results under their ids. EnterProgramResources runs that step
 * and then the corresponding functions of the other subsystems, once in the life of the process.
 * Part of that order is fixed, because some steps read texts that earlier ones have entered.
 */
#include "app/ProgrammResourcen.h"

#include <array>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <vector>

#include <QImage>

#include "app/KnopfBilder.h"
#include "app/ProgrammSymbol.h"
#include "bars/BausteinParaBar.h"
#include "bars/HelplineParaBar.h"
#include "bars/ProgParaBarResources.h"
#include "bars/alphabet/AlphEditParaBar.h"
#include "bars/kivo/DigitizeDrawingLines.h"
#include "bars/kivo/KivoAssistentAnbindung.h"
#include "bars/kivo/KivoResources.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/textbar/TextParaBar.h"
#include "controls/BitteWartenFenster.h"
#include "controls/ControlResources.h"
#include "controls/SvgBild.h"
#include "controls/bilder/PictureUiResources.h"
#include "dialogs/alphabet/ZeichenlisteBar.h"
#include "document/DokumentTexte.h"
#include "lettering/dialoge/LetteringResources.h"
#include "model/blocks/HandleGlyphs.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/funktionen/FunktionsTexte.h"
#include "model/outline/OutlineTexte.h"
#include "model/outline/farbverlauf/FarbverlaufTexte.h"
#include "model/outline/lagen/LagenTexte.h"
#include "model/running/RunningTexte.h"
#include "model/segment/SegmentTexte.h"
#include "pictures/DibImage.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/Accelerator.h"
#include "shell/shell/BasisApp.h"
#include "views/basis/DIBSectionView.h"
#include "views/drucken/MusterDruck.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/app/Menu.h"
#include "shell/welcome/WelcomeWnd.h"
#include "templates/TemplatesResources.h"
#include "vektor/VektorTexte.h"
#include "views/edit/EditViewBearbeitung.h"
#include "views/tools/BSModusStichdaten.h"
#include "views/tools/WerkzeugResourcen.h"
#include "views/undo/CommandName.h"
#include "views/undo/KivoCommands.h"
#include "views/undo/TextUndoCommand.h"
#include "views/undo/bild/BildCommandTexte.h"

namespace {

// Size of one button picture in the bar strips. It is also MFC's default image size for tool bar
// buttons.
constexpr int kImageW = 16;
constexpr int kImageH = 15;
constexpr COLORREF kGrau = RGB(192, 192, 192);

// Bytes above 0x7F are code page 1252. A hex escape swallows every hex digit after it, so a
// literal is split where the next letter is one of a to f: unsplit, the FC before "ckg" would be
// read as FCc. In the document strings newlines separate MFC's fields: for IDR_MUSTER the title is
// empty, "Muster" is the document name and ".NC", at index 4, the filter extension. A command's
// prompt has the command's own id; a leading newline means that it has a short name but no status
// text.
const StringResource kTexte[] = {
    {IDR_MAINFRAME, "Vuq Quillet V"},
    {IDR_MUSTER, "\nMuster\n\n\n.NC\n"},
    {IDR_SCHABLONE, "\nSchablone\n\n\n.NCS\n"},
    {IDR_ALPHABETEDIT, "\nAlphabetEdit\n\n\n.TFont;.RFont;.TFontDBCS;.RFontDBCS\n"},
    {ID_PANE_POSITION, "X: -0000.0 Y: -0000.0"},
    {ID_PANE_ZOOM, "Z: 00.00 "},
    {ID_PANE_GROESSE, "1999.1 x 1999.1 mm #99999999"},
    {IDS_UNDO_PREFIX, "R\xFC" "ckg\xE4ngig"},
    {IDS_UNDO_TASTE, "\tStrg+U"},
    {IDS_REDO_PREFIX, "Wiederherstellen"},
    {IDS_REDO_TASTE, "\tStrg+Shift+U"},
    {IDS_FILM, "Film"},
    {IDS_BAENDCHEN, "B\xE4ndchen"},
    {IDS_BORDUERE, "Bord\xFCre"},
    {IDS_EINZELMOTIV, "Einzelmotiv"},
    {0xE001, "F\xFCr Hilfe F1 dr\xFC" "cken\n"},
    // The stitch display settings' menu labels.
    {2118, "Stricheln ab:"},
    {2119, "Min. Stichl\xE4nge:"},
    {2137, "ausblenden ab:"},
    // The design check's messages.
    {2236, "Fehler bei VOMAG Pr\xFC" "fung gefunden\n Fehler anzeigen mit F5"},
    {2237, "Keine Fehler bei VOMAG Pr\xFC" "fung gefunden"},
    {2238, "Fehler bei Musterpr\xFC" "fung gefunden\n Fehler anzeigen mit F5"},
    // The needle status of the "OVR" pane.
    {2104, "ein"},
    {2105, "aus"},
    {2283, "Zur \xC4nderung der Sprache m\xFCssen alle Muster geschlossen werden!"},
    {IDS_KEIN_LEERES_DOKUMENT, "Ein leeres Dokument konnte nicht erstellt werden."},
    // Prompts of the frame's commands: status-bar text, newline, short name.
    {32768, "Erstellt ein neues Muster\nNeu"},
    {32769, "\xD6" "ffnet ein Muster\n\xD6" "ffnen"},
    {32771, "Speichert das Muster\nSpeichern"},
    {32772, "Speichert das Muster unter einem neuen Namen\nSpeichern unter"},
    {32773, "Drucker einrichten\nDrucker"},
    {32774, "Druckt das Muster\nDrucken"},
    {32775, "Kopiert die Auswahl\nKopieren"},
    {32776, "Schneidet die Auswahl aus\nAusschneiden"},
    {32777, "F\xFCgt die Zwischenablage ein\nEinf\xFCgen"},
    {32779, "Macht den letzten Schritt r\xFC" "ckg\xE4ngig\nR\xFC" "ckg\xE4ngig"},
    {32787, "Zeigt oder verbirgt die Werkzeugleiste\nWerkzeugleiste"},
    {32788, "Zeigt oder verbirgt die Statuszeile\nStatuszeile"},
    {32793, "Speichert eine neue Version des Musters\nNeue Version"},
    {32795, "Musterkopf bearbeiten\nMusterkopf"},
    {32839, "Zeigt oder verbirgt Parameterleiste und Werkzeuge\nParameter"},
    {32927, "Im KESTO-Memory speichern\nKESTO-Memory"},
    {33166, "In Kesto Ringbuffer/Maschinenpfad speichern\nRingbuffer"},
    {32958, "Zeigt den Film\nFilm"},
    {33002, "Start- und Endpunkt setzen\nStart- und Endpunkt"},
    {32949, "Nadeln ein- oder ausblenden\nNadeln ein-/ausblenden"},
    {33025, "F\xFCgt einen Doppelstich ein\nDoppelstich einf\xFCgen"},
    {33140, "L\xF6scht die Referenzdaten des Objekts\nObjekt l\xF6schen"},
    {33147, "F\xFCgt ein Makro ein\nMakro einf\xFCgen"},
    {33024, "Sticken\nSticken"},
    {33094, "Gro\xDF" "e Schaltkn\xF6pfe\nGro\xDF" "e Schaltkn\xF6pfe"},
    {33138, "Andere Programme ausw\xE4hlen\nSchnellstart Leiste"},
    {33146, "Stellt den r\xFC" "ckg\xE4ngig gemachten Schritt wieder her\nWiederherstellen"},
    {33161, "Nadelwechsel und Stopfunktionen zuordnen\nNadel/Stop zuordnen"},
    {33215, "\xDC" "berg\xE4nge und Stiche neuberechnen\nNeuberechnen"},
    {32845, "Rahmen importieren\nRahmen einf\xFCgen"},
    {40020, "KESTO Ringbuffer/Maschinenpfad Einstellung\nRingbuffer"},
    // The template pictures and the picture export.
    {40001, "Eigenschaften des Vorlagebildes anzeigen\nBild Eigenschaften"},
    {40072, "Muster als Bild exportieren\nMuster als Bild exportieren"},
    // The editing modes and the zoom commands of the palettes.
    {32835, "Bearbeitung der Bausteine aktivieren\nBausteinmodus"},
    {32836, "Bearbeitung der Stichdaten aktivieren\nStichmodus"},
    {32837, "Bearbeitung der Referenzpunkte aktivieren\nKoordinatenmodus"},
    {32838, "Bearbeitung der Monogrammtexte aktivieren\nTextmodus"},
    {32851, "Bausteinmodus f\xFCr Vorlagebilder einschalten\nVorlagebild Modus"},
    {33095, "Bausteinmodus f\xFCr Zeichnung einschalten\nZeichnungs Baustein Modus"},
    {32989, "Bearbeitung der Zeichnung aktivieren\nZeichnungsmodus"},
    {32828, "Aufziehen einer Box um die Darstellung zu vergr\xF6ssern\nZoom gr\xF6\xDF" "er"},
    {32829, "Verkleinert die Darstellung\nZoom kleiner"},
    {32830, "Zeigt das Muster in Originalgr\xF6\xDF" "e\n1:1"},
    {32831, "Zeigt alle Bausteine\nAlle Bausteine"},
    {32840, "Zeigt die gew\xE4hlten Objekte\ngew\xE4hlte Objekte"},
    {32833, "Zoomfaktor eingeben\nZoomfaktor"},
    {33157, "Standardgr\xF6\xDF" "e des Alphabets\nStandard"},
    // The alphabet editor asks before a changed letter is left.
    {33199, "Das aktuelle Zeichen wurde ge\xE4ndert.\nSollen die \xC4nderungen in das Alphabet \xFC" "bernommen werden ?"},
    {57669, "Hilfe zu einem Befehl oder Fensterteil\nHilfe"},
    // Short names of the palette commands.
    {32781, "\nSonderlagen"},
    {32782, "\ngerade Stichlage"},
    {32798, "\npaarweise (P)"},
    {32799, "\nVerschieben"},
    {32801, "\nAussenkontur  (A)"},
    {32804, "Stichdaten neu aus den Koordinaten berechnen\nneuberechnen"},
    {32812, "\nBlockgrenze (E)"},
    {32820, "\nMittellinie (M)"},
    {32826, "\nLinie (R)"},
    {32827, "\nEinf\xFCgen"},
    {32856, "\ngerade (G)"},
    {32857, "\nkurve (K)"},
    {32858, "\nkurve/gerade"},
    {32859, "\ngerade/kurve"},
    {32862, "\nEcke"},
    {32865, "\nmanuell"},
    {32894, "\nParameter"},
    {32902, "\nStop (S)"},
    {32903, "\nFadenschneiden (T)"},
    {32928, "\nEndpunkt (E)"},
    {32929, "\nLoch (H)"},
    {32930, "\nTeilungslinie (T)"},
    {32931, "\nkurvige Stichlage (W)"},
    {32932, "\nZweige (Z)"},
    {32962, "\n3 Punkte"},
    {33008, "\nKurve"},
    {33009, "\nKreis"},
    {33010, "\nGeschlossene Kurve"},
    {33011, "\nGerade"},
    {33012, "\nKurve"},
    {33013, "\nEckpunkt"},
    {33039, "Farbe f\xFCr die Hilfslinie definieren\nFarbe definieren"},
    {33069, "\nInsel"},
    {33071, "\nZweige"},
    {33073, "Vektordaten aus dem Vorlagebild erzeugen\nvektorisieren (V)"},
    {33077, "\ngegliedert (Y)"},
    {33086, "\nNebenkontur"},
    {33087, "Automatisch aus Zeichnung Muster erstellen\nKivo"},
    {33096, "\nZeichenlinie auftrennen"},
    {33097, "\nLinien verbinden"},
    {33113, "\nLinie verwenden (X)"},
    {33114, "\nLinie r\xFC" "ckw\xE4rts"},
    {33124, "\nRechteck"},
    {33128, "\nVieleck"},
    {33143, "\nEllipse"},
    {33179, "\nAu\xDF" "enkonturen"},
    {33180, "\nStichlagen (W)"},
    {33181, "\nKonturschnitte"},
    {33185, "\nSchnitt eng\xFCltig durchf\xFChren"},
    {33203, "\nSchnitte berechnen"},
    {33204, "\nLagen berechnen"},
    {33209, "\nStichevorschau zeigen"},
    {33210, "\nStichevorschau neu berechnen"},
    {33300, "\n\xDC" "berlappungsgebiet erzeugen"},
    {33306, "\nStartpunkt"},
    {33350, "\nVerzahnungslinie"},
    {33358, "\nAussenkontur => Stepplinienf\xFCllung"},
    {33359, "Objekt an aktivem Punkt auftrennen\nObjekt auftrennen"},
    {33360, "Objekt mit benachbartem Objekt verbinden\nObjekt verbinden"},
    {33363, "\nVerzahnungslinien berechnen"},
};

// The menus: the frame's without a document, and a design window's, which
// adds saving, editing and the design's own commands. Both end in the same
// view, layout, settings and help menus.
const MenuResourceItem kDateiRahmen[] = {
    {"&Datei > &Neu\tStrg+N", 32768},
    {"&Datei > \xD6&" "ffnen...\tStrg+O", 32769},
    {"&Datei > Neue &Schablone", 33163},
    {"&Datei > Rahmen bearbeiten", 33211},
    {"&Datei > Alphabete-Verwaltung", 33118},
    {"&Datei > -", 0},
    {"&Datei > Dru&cker einrichten...", 32773},
};
// New, Open and the printer setup stand here and in kDateiRahmen with the same ids, so a changed
// label or id has to be entered in both lists. The text after a tab is only the label of a
// shortcut; the key itself comes from the accelerator tables below.
const MenuResourceItem kDateiMuster[] = {
    {"&Datei > &Neu\tStrg+N", 32768},
    {"&Datei > \xD6&" "ffnen...\tStrg+O", 32769},
    {"&Datei > &Speichern\tStrg+S", 32771},
    {"&Datei > Speichern &unter...", 32772},
    {"&Datei > Neue &Version", 32793},
    {"&Datei > Im KESTO-Memory speichern\tStrg+F1", 32927},
    {"&Datei > In Kesto Ringbuffer/Maschinenpfad speichern\tStrg+F2", 33166},
    {"&Datei > -", 0},
    {"&Datei > &Rahmen importieren", 32845},
    {"&Datei > Rahmen speichern", 33403},
    {"&Datei > Stencil \xF6" "ffnen", 33404},
    {"&Datei > Stencil speichern", 33402},
    {"&Datei > Zeichentabelle\tAlt+F1", 40054},
    {"&Datei > Buchstabe im Alphabet speichern", 40021},
    {"&Datei > Vorlagebild &importieren > aus Datei", 32790},
    {"&Datei > Vorlagebild &importieren > von Scanner", 40066},
    {"&Datei > Muster als Bild exportieren", 40072},
    {"&Datei > &Vektordaten importieren", 33098},
    {"&Datei > Zeichnung als DXF exportieren", 33361},
    {"&Datei > -", 0},
    {"&Datei > &Drucken", 32774},
    {"&Datei > Dru&cker einrichten...", 32773},
};
// Follows either file list. It begins with a separator because both of them end with the printer
// setup entry.
const MenuResourceItem kDateiEnde[] = {
    {"&Datei > -", 0},
    {"&Datei > Schnellstart Leiste", 33138},
    {"&Datei > -", 0},
    {"&Datei > Letzte Datei", 57616},
    {"&Datei > -", 0},
    {"&Datei > &Beenden", 32786},
};
// Covers more than its name says: the entries go to the popups Bearbeiten, Muster and Anzeigen.
// The path before each label names the popup and, as with Stiche, a submenu, so several lists can
// add to one popup if they spell its name alike, ampersand included.
const MenuResourceItem kBearbeiten[] = {
    {"&Bearbeiten > &R\xFC" "ckg\xE4ngig\tStrg+U", 32779},
    {"&Bearbeiten > &Wiederherstellen\tStrg+Shift+U", 33146},
    {"&Bearbeiten > -", 0},
    {"&Bearbeiten > &Ausschneiden\tStrg+X", 32776},
    {"&Bearbeiten > &Kopieren\tStrg+C", 32775},
    {"&Bearbeiten > &Einf\xFCgen\tStrg+V", 32777},
    {"&Bearbeiten > -", 0},
    {"&Bearbeiten > Muster&kopf", 32795},
    {"&Bearbeiten > Nadel / Stop zuordnen", 33161},
    {"&Bearbeiten > \xDC" "berg\xE4nge und Stiche neuberechnen", 33215},
    {"&Muster > Start- und Endpunkt setzen", 33002},
    {"&Muster > Sticken\tStrg+F3", 33024},
    {"&Anzeigen > Film\tStrg+B", 32958},
    {"&Anzeigen > Alphanum. Stichanzeige\tStrg+Q", 32933},
    {"&Anzeigen > L\xE4ngenmessung\tStrg+L", 33040},
    {"&Anzeigen > &Nadeln ein-/ausblenden\tF4", 32949},
    {"&Anzeigen > &Verimo\tStrg+T", 33141},
    {"&Anzeigen > &Stiche > stricheln ab...", 33067},
    {"&Anzeigen > &Stiche > ausblenden ab", 40005},
    {"&Anzeigen > &Stiche > Fadenschneiden ausblenden", 40006},
};
// The template pictures of a design window.
const MenuResourceItem kVorlagebild[] = {
    {"Vorlagebild > &Anzeigen\tF12", 32867},
    {"Vorlagebild > &Kontrast", 32868},
    {"Vorlagebild > &Farben ausblenden", 33021},
    {"Vorlagebild > &Skalieren", 33026},
    {"Vorlagebild > &Vektorisieren\tV", 33073},
    {"Vorlagebild > Kivo ausf\xFChren", 33164},
    {"Vorlagebild > Eigenschaften", 40001},
    {"Vorlagebild > auf 256 Farben reduzieren", 40067},
};
// The block mode's stitch-data commands of a design window.
const MenuResourceItem kStichdaten[] = {
    {"&Bearbeiten > -", 0},
    {"&Bearbeiten > Koordinaten in Stiche wandeln", 32922},
    {"&Bearbeiten > Text in Koordinaten wandeln", 32921},
    {"&Bearbeiten > Plattstichkorrektur", 32948},
    {"&Bearbeiten > S\xE4" "ubern", 32946},
    {"&Bearbeiten > Koordinaten&prozessor", 32803},
    {"&Bearbeiten > D&istanzanpassung", 32802},
    {"&Bearbeiten > Optimieren", 32947},
    {"&Bearbeiten > Stichteilung (Stichdaten)", 33028},
    {"&Bearbeiten > Neukalkulation", 33029},
    {"&Bearbeiten > Mittellinie in Paare wandeln", 33075},
    {"&Bearbeiten > Koordinaten s\xE4" "ubern", 33078},
    {"&Bearbeiten > Laserautomatik", 40050},
    {"B&lock > R\xFC" "ckw\xE4rts sticken", 32963},
    {"B&lock > Automatisch erstellen", 32957},
    {"B&lock > Alles verbinden", 32813},
    {"B&lock > Speichern als Makro", 32970},
    {"B&lock > Blockgrenze", 32812},
    {"B&lock > Makro einf\xFCgen\tF", 33147},
    {"B&lock > -", 0},
    {"B&lock > &Gruppieren\tStrg+G", 32810},
    {"B&lock > Gruppierung &aufheben", 32811},
    {"B&lock > Eins nach v&orn", 32807},
    {"B&lock > Eins nach h&inten", 32808},
    {"B&lock > Nach &vorn setzen", 32805},
    {"B&lock > Nach &hinten setzen", 32806},
    {"&Bearbeiten > Alles &markieren\tStrg+A", 32870},
    {"&Bearbeiten > &Suchen\tStrg+F", 32797},
    {"&Bearbeiten > Muster pr\xFC" "fen\tStrg+F5", 33042},
    {"&Bearbeiten > Doppelstich einf\xFCgen\tStrg+E", 33025},
    {"&Bearbeiten > Objekt l\xF6schen\tStrg+Entf", 33140},
};
// The drawing lines of a design window.
const MenuResourceItem kZeichnung[] = {
    {"Zeichnung > Linie auftrennen", 33096},
    {"Zeichnung > Linien verbinden", 33097},
    {"Zeichnung > Linie r\xFC" "ckw\xE4rts", 33114},
    {"Zeichnung > Linien s\xE4" "ubern", 33109},
    {"Zeichnung > In Kurven umwandeln", 33115},
    {"Zeichnung > -", 0},
    {"Zeichnung > Linie verwenden\tX", 33113},
    {"Zeichnung > in Zeichnung aufnehmen", 33112},
};
// The design view's display switches, its grid and help lines, the drawing
// display and the block commands that have no bar button.
const MenuResourceItem kAnsichtMuster[] = {
    {"&Bearbeiten > &L\xF6schen\tEntf", 32852},
    {"&Bearbeiten > &Duplizieren\tStrg+D", 32945},
    {"&Bearbeiten > &Normieren", 32896},
    {"B&lock > 3 Pkt. Kopie\tStrg+M", 32962},
    {"B&lock > Zentrieren\tAlt+Z", 33031},
    {"&Anzeigen > Neu&zeichnen\tStrg+Z", 32869},
    {"&Anzeigen > &Gesamtmuster neuzeichnen\tStrg+W", 32950},
    {"&Anzeigen > Stickablauf\tStrg+Y", 32972},
    {"&Anzeigen > Rapportdarstellung\tStrg+R", 40015},
    {"&Anzeigen > &Koordinaten > &Nadelfarben", 32846},
    {"&Anzeigen > &Koordinaten > &Blass", 32847},
    {"&Anzeigen > &Koordinaten > &Schwarz", 32848},
    {"&Anzeigen > &Koordinaten > &Linienfarben", 32871},
    {"&Anzeigen > &Koordinaten > &Aus\tF3", 32850},
    {"&Anzeigen > &Koordinaten > vor Stiche", 33082},
    {"&Anzeigen > &Koordinaten > Start/Endpunkt", 40004},
    {"&Anzeigen > &Koordinaten > &Kurvig", 32897},
    {"&Anzeigen > &Koordinaten > Linie &dick", 40009},
    {"&Anzeigen > &Koordinaten > &Referenzpunkte > aus", 32923},
    {"&Anzeigen > &Koordinaten > &Referenzpunkte > 1", 33079},
    {"&Anzeigen > &Koordinaten > &Referenzpunkte > 2", 33080},
    {"&Anzeigen > &Koordinaten > &Referenzpunkte > 3", 33081},
    {"&Anzeigen > &Stiche > &Aus\tF2", 32822},
    {"&Anzeigen > &Stiche > &Nadelfarben", 32824},
    {"&Anzeigen > &Stiche > &Blass", 32825},
    {"&Anzeigen > &Stiche > &Schwarz", 32854},
    {"&Anzeigen > &Stiche > &Einstichpunkte", 32900},
    {"&Anzeigen > Te&xt > &Gef\xFCllt", 32924},
    {"&Anzeigen > Te&xt > &Koordinaten", 32925},
    {"&Anzeigen > Te&xt > &Stiche", 32926},
    {"&Anzeigen > Markierungen > Alles", 32954},
    {"&Anzeigen > Markierungen > Auswahl", 33005},
    {"&Anzeigen > Markierungen > Aus\tShift+F2", 33006},
    {"&Anzeigen > Musteranfang/-ende Marke", 32953},
    {"&Anzeigen > Gummiband", 32791},
    {"&Anzeigen > Gro\xDF" "es Kreuz", 33003},
    {"&Layout > &Raster anzeigen", 32817},
    {"&Layout > Raster &einstellen...", 32818},
    {"&Layout > &Hilfslinien anzeigen\tStrg+J", 32815},
    {"&Layout > H&ilfslinien einstellen...", 32816},
    {"Zeichnung > &Anzeigen\tF11", 33110},
    {"Zeichnung > einfarbig", 40008},
    {"Zeichnung > Punkte anzeigen", 33123},
    {"&Einstellungen > Schnelles Einf\xFCgen und L\xF6schen", 33004},
    {"&Einstellungen > Duplizierverschiebung", 32967},
    {"&Einstellungen > &Linienfarben einstellen", 32956},
    {"&Einstellungen > Zeichnungsfarben einstellen", 33020},
    {"&Einstellungen > &Grundeinstellungen > Kurvenanfang frei definieren > Aussenkontur", 40073},
    {"&Einstellungen > &Grundeinstellungen > Kurvenanfang frei definieren > Stepplinie", 40074},
};
// The template window's own entries (the template views share the menu).
const MenuResourceItem kSchablonenEintraege[] = {
    {"&Datei > Textdatei importieren", 33162},
    {"&Bearbeiten > Schablonen Einstellung", 33165},
};
// Both menus take this list in, so an entry added here is also offered while no document is open.
// Entries that need a design belong in kAnsichtMuster or kEinstellungenMuster.
const MenuResourceItem kGemeinsam[] = {
    {"&Anzeigen > &Werkzeugleiste", 32787},
    {"&Anzeigen > S&tatuszeile", 32788},
    {"&Anzeigen > Darstellungsfarben verwenden", 32941},
    {"&Anzeigen > Musterfarben &verwenden", 32952},
    {"&Layout > P&arameter", 32839},
    {"&Layout > &Gro\xDF" "e Schaltkn\xF6pfe", 33094},
    {"&Einstellungen > &Grundeinstellungen > Standardfarben", 32792},
    {"&Einstellungen > &Grundeinstellungen > &Darstellungsfarben", 32951},
    {"&Einstellungen > Monitor Skalierung", 32843},
    {"&Einstellungen > &Tastatur", 33139},
    {"&Einstellungen > R\xFC" "ckg\xE4ngig Schritte", 40046},
    {"&Einstellungen > KESTO Ringbuffer/Maschinenpfad Einstellung", 40020},
    {"&Einstellungen > Importdialog anzeigen", 40077},
    {"&Einstellungen > AutoScroll", 40045},
    {"&Einstellungen > &Sprache", 32842},
};
// The design's own settings, after the common ones.
const MenuResourceItem kEinstellungenMuster[] = {
    {"&Einstellungen > Muster&parameter > Paillettengr\xF6\xDF" "e und Form", 33142},
    {"&Einstellungen > Muster&parameter > &Minimale Stichl\xE4nge", 33023},
    {"&Einstellungen > Muster&parameter > &Anfangszust. Maschinenfkt.", 32966},
    {"&Einstellungen > Standardfarben \xFC" "bernehmen", 40075},
    {"&Einstellungen > &Musterfarben einstellen", 33401},
    {"&Einstellungen > Stichart speichern", 32939},
    {"&Einstellungen > Textvorlage speichern", 32968},
    {"&Einstellungen > &Grundeinstellungen > Standard Parameter", 40016},
    {"&Einstellungen > &Grundeinstellungen > Versticksequenzen", 40044},
    {"&Einstellungen > Freihandmodus", 40022},
};
// Only the menu of the document windows has this list. The ids 57648 to 57652 are MFC's standard
// window commands.
const MenuResourceItem kFenster[] = {
    {"&Fenster > &Neues Fenster", 57648},
    {"&Fenster > \xDC&" "berlappend", 57650},
    {"&Fenster > &Untereinander", 57651},
    {"&Fenster > N&ebeneinander", 57652},
    {"&Fenster > &Symbole anordnen", 57649},
};
// Given last to both Menue calls, which keeps the help entries at the end.
const MenuResourceItem kHilfe[] = {
    {"&Hilfe > &Hilfethemen", 57667},
    {"&Hilfe > Velmora english", 40018},
    {"&Hilfe > Velmora deutsch", 40019},
    {"&Hilfe > -", 0},
    {"&Hilfe > Inf&o ...", 32785},
};

// Joins the lists into one vector. The array lengths are deduced from the references, so no list
// needs a count or an end mark, and the comma fold appends from left to right: the order of the
// arguments is the order of the entries. The frame's menu, for instance, gets 7 + 6 + 15 + 5 = 33
// entries.
template <size_t... N>
std::vector<MenuResourceItem> Menue(const MenuResourceItem (&... parts)[N]) {
    std::vector<MenuResourceItem> items;
    (items.insert(items.end(), std::begin(parts), std::end(parts)), ...);
    return items;
}

// FVIRTKEY makes the second field of an ACCEL a virtual key code instead of a character. Letters
// and digits have their capital ASCII code as key code, so 'N' and '0' can be written directly,
// and Shift has to be asked for with FSHIFT.
constexpr BYTE kStrg = FVIRTKEY | FCONTROL;
constexpr BYTE kAlt = FVIRTKEY | FALT;
// The keys common to all windows: the frame and the alphabet documents use this table as it
// stands, and the two functions below start from a copy, so a key added here works everywhere. It
// must not be one that MusterTasten or SchablonenTasten adds, since two entries for one
// combination compete. Undo is Ctrl+U and redo Ctrl+Shift+U; Ctrl+Z is left to the design
// documents, where it redraws. The function keys are counted from VK_F1, so the offset is one less
// than the number on the key: VK_F1 + 9 is F10.
const ACCEL kTasten[] = {
    {kStrg, 'N', 32768},
    {kStrg, 'O', 32769},
    {kStrg, 'S', 32771},
    {kStrg, 'U', 32779},
    {BYTE(kStrg | FSHIFT), 'U', 33146},
    {kStrg, 'X', 32776},
    {kStrg, 'C', 32775},
    {kStrg, 'V', 32777},
    {kStrg, 'Q', 32933},
    {kStrg, 'B', 32958},
    {kStrg, VK_F1, 32927},
    {kStrg, VK_F1 + 1, 33166},
    {kStrg, VK_F1 + 2, 33024},
    // "Sticken (F10)": the design straight to the current machine target.
    {FVIRTKEY, VK_F1 + 9, 33166},
    // The null stitch of manual input and the character tables.
    {kStrg, '0', 33030},
    {kAlt, VK_F1, 40054},
    {kStrg, VK_F1 + 11, 40003},
    {kAlt, VK_F1 + 11, 40068},
};

// The keys of the design view's display entries.
const ACCEL kAnsichtTasten[] = {
    {kStrg, 'D', 32945},
    {kStrg, 'M', 32962},
    {kAlt, 'Z', 33031},
    {kStrg, 'Z', 32869},
    {kStrg, 'W', 32950},
    {kStrg, 'Y', 32972},
    {kStrg, 'R', 40015},
    {FVIRTKEY, VK_F1 + 2, 32850},
    {FVIRTKEY, VK_F1 + 1, 32822},
    {BYTE(FVIRTKEY | FSHIFT), VK_F1 + 1, 33006},
    {kStrg, 'J', 32815},
    {FVIRTKEY, VK_F1 + 10, 33110},
};

// The design documents add length measuring (Ctrl+L) and the function
// keys of the object-type conversions, without modifiers.
std::vector<ACCEL> MusterTasten() {
    // Starts from a copy so that kTasten stays as it is for the frame and the alphabet documents.
    // With the additions below, the table has 18 + 22 + 12 = 52 entries.
    std::vector<ACCEL> tasten(std::begin(kTasten), std::end(kTasten));
    tasten.push_back({kStrg, 'L', 33040});
    // Plain F12 is free for this: kTasten uses the key only with Ctrl and with Alt, and an
    // accelerator fires only when the modifiers match exactly.
    tasten.push_back({FVIRTKEY, VK_F12, 32867});
    // F7, F8 and F9.
    tasten.push_back({FVIRTKEY, VK_F1 + 6, 40051});
    tasten.push_back({FVIRTKEY, VK_F1 + 7, 40052});
    tasten.push_back({FVIRTKEY, VK_F1 + 8, 40053});
    // The design's needles, start and end point and the element input keys.
    tasten.push_back({FVIRTKEY, VK_F1 + 3, 32949});
    // Ctrl+P sets the start and end point here. Printing, command 32774, has no key in these
    // tables.
    tasten.push_back({kStrg, 'P', 33002});
    // The same key as the shortcut text of 33025 in the menu list kStichdaten; the two have to be
    // changed together.
    tasten.push_back({kStrg, 'E', 33025});
    tasten.push_back({kStrg, VK_DELETE, 33140});
    // The Insert key chooses the palettes' insert tool. Pasting the clipboard is a different
    // command, 32777, on Ctrl+V.
    tasten.push_back({FVIRTKEY, VK_INSERT, 32827});
    // Escape ends what the current tool is doing; Ctrl+T switches the
    // realistic display.
    tasten.push_back({FVIRTKEY, VK_ESCAPE, 3});
    // SchablonenTasten adds this key as well, since it does not build on this function. A change
    // of key has to be made in both, and in the menu label of 33141.
    tasten.push_back({kStrg, 'T', 33141});
    // The display keys the design menu shows.
    for (const ACCEL& taste : kAnsichtTasten) {
        // Among these, F2 and Shift+F2 differ only in the modifier and so do not disturb each
        // other or the Ctrl+F2 of kTasten: they send 32822, 33006 and 33166.
        tasten.push_back(taste);
    }
    // Block arrangement.
    tasten.push_back({kStrg, 'G', 32810});
    tasten.push_back({kStrg, 'A', 32870});
    // Opens the search, whose criteria the design views exchange through the main frame.
    tasten.push_back({kStrg, 'F', 32797});
    // The design check and its errors.
    tasten.push_back({kStrg, VK_F1 + 4, 33042});
    // The check's messages 2236 and 2238 tell the user to press F5 to see the errors, so another
    // key here means changing those two texts as well.
    tasten.push_back({FVIRTKEY, VK_F1 + 4, 33065});
    tasten.push_back({BYTE(FVIRTKEY | FSHIFT), VK_F1 + 4, 33066});
    // Page Up and Page Down arrange the blocks: with Ctrl a block moves by one place, with Shift
    // it goes right to the front or the back. Up is forward in both pairs.
    tasten.push_back({kStrg, VK_PRIOR, 32807});
    tasten.push_back({kStrg, VK_NEXT, 32808});
    tasten.push_back({BYTE(FVIRTKEY | FSHIFT), VK_PRIOR, 32805});
    tasten.push_back({BYTE(FVIRTKEY | FSHIFT), VK_NEXT, 32806});
    return tasten;
}

// The template designs add the realistic display's Ctrl+T.
std::vector<ACCEL> SchablonenTasten() {
    // Only the common keys and one more, 19 entries in all. The display and arrangement keys of
    // MusterTasten are left out, although the template documents share the design's menu.
    std::vector<ACCEL> tasten(std::begin(kTasten), std::end(kTasten));
    tasten.push_back({kStrg, 'T', 33141});
    return tasten;
}

// The handle glyphs: white where the block's colour shows, black elsewhere;
// size handles as squares, rotate handles as rings, slant handles as bars,
// the fixed handle as a small square and the reference point as a cross.
COLORREF GriffPixel(int x, int y) {
    // The function is asked for one pixel of the whole glyph bitmap. The remainder gives the place
    // inside the cell; dividing and multiplying back, in whole numbers, gives the cell's left and
    // top edge, which is what the kGlyphColumn and kGlyphRow constants are compared with. In terms
    // of the cell size, x = kGlyphCell + 3 yields cx = 3 and column = kGlyphCell.
    const int cx = x % kGlyphCell;
    const int cy = y % kGlyphCell;
    const int column = x / kGlyphCell * kGlyphCell;
    const int row = y / kGlyphCell * kGlyphCell;
    bool on = false;
    // The two special columns are tested before the rows, so they show the same glyph in every
    // row. The row decides the shape only in the remaining columns.
    if (column == kGlyphColumnRefPoint) {
        // Two lines, each one pixel wide, that cross at (4, 4) and run to the edges of the cell.
        on = cx == 4 || cy == 4;
    } else if (column == kGlyphColumnFixed) {
        // A square of 4 by 4 pixels, against 6 by 6 for the size handle.
        on = cx >= 3 && cx <= 6 && cy >= 3 && cy <= 6;
    } else if (row == kGlyphRowSize) {
        on = cx >= 2 && cx <= 7 && cy >= 2 && cy <= 7;
    } else if (row == kGlyphRowRotate) {
        const int dx = cx - 4;
        const int dy = cy - 4;
        // The ring is the set of pixels whose squared distance from (4, 4) lies between 6 and 12.
        // Pixel (7, 4) gives 9 and (6, 6) gives 8, so both are white; (6, 5) gives 5 and falls
        // into the hole, (7, 6) gives 13 and lies outside. Squared values spare the square root.
        on = dx * dx + dy * dy >= 6 && dx * dx + dy * dy <= 12;
    } else {
        // What is left is the slant row: a bar 8 pixels wide and 4 high. A further row of handles
        // would also end up here until it gets a test of its own.
        on = cy >= 3 && cy <= 6 && cx >= 1 && cx <= 8;
    }
    return on ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// Draws a bitmap from a function that gives the colour of each pixel, and enters it as a packed
// 24-bit DIB. The bytes belong to a local vector that is freed on return, so the call relies on
// AddBitmapResource being finished with them by then.
void AddBitmap(HINSTANCE module, UINT id, int width, int height, COLORREF (*pixel)(int, int)) {
    const std::vector<uint8_t> dib = MakePackedDib24(width, height, pixel);
    gdi::AddBitmapResource(module, id, dib.data(), dib.size());
}

// Icon 2: the program's icon as the desktop shows it (a needle through a
// hoop), drawn from its SVG like the button pictures, on white.
std::vector<uint32_t> ProgrammIcon() {
    constexpr int kSize = 32;
    // The white handed over here fills what the drawing leaves open; the icon therefore has no
    // transparent parts.
    const QImage bild = SvgBild(kProgrammSymbol, kSize, kSize, RGB(255, 255, 255));
    std::vector<uint32_t> pixels(size_t(kSize * kSize));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The pixels are stored row by row from the top: x = 3, y = 2 goes to index 2 * 32 + 3
            // = 67. QImage::pixel answers 0xAARRGGBB; the mask drops its alpha and the OR sets
            // full opacity, so 0x80123456 becomes 0xFF123456.
            pixels[size_t(y * kSize + x)] = 0xFF000000u | (bild.pixel(x, y) & 0xFFFFFFu);
        }
    }
    return pixels;
}

}  // namespace

// Enters this module's own tables and pictures. IDR_MAINFRAME serves for a string, a menu, an
// accelerator table, a bitmap and an icon; the kinds of resource do not share one id space, and
// MFC's way of loading a frame looks for its parts under a single id. A second call would enter
// everything again, with only the static lists reused, which is why EnterProgramResources calls it
// just once.
void AddProgrammResourcen() {
    const HINSTANCE module = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(module, kTexte, std::size(kTexte));
    // The window layer's own button texts, so that a language module carries them.
    ui::AddStandardTexts(module);
    // The joined lists and the extended key tables are static because pointers into them are
    // passed on; as locals they would be gone when the function returns.
    static const std::vector<MenuResourceItem> rahmen =
        Menue(kDateiRahmen, kDateiEnde, kGemeinsam, kHilfe);
    // The order of the lists matters where several add to one popup: kAnsichtMuster,
    // kSchablonenEintraege and kEinstellungenMuster put their entries after the common ones of
    // kGemeinsam, and kStichdaten opens with a separator that divides it from the entries of
    // kBearbeiten.
    static const std::vector<MenuResourceItem> muster =
        Menue(kDateiMuster, kDateiEnde, kBearbeiten, kStichdaten, kZeichnung, kVorlagebild,
              kGemeinsam, kAnsichtMuster, kSchablonenEintraege,
              kEinstellungenMuster, kFenster, kHilfe);
    ui::AddMenuResource(module, IDR_MAINFRAME, rahmen.data(), rahmen.size());
    static const std::vector<ACCEL> musterTasten = MusterTasten();
    static const std::vector<ACCEL> schablonenTasten = SchablonenTasten();
    for (UINT id : {IDR_MUSTER, IDR_SCHABLONE, IDR_ALPHABETEDIT}) {
        // All three document types get the same menu, template entries included; what differs
        // between them is the key table chosen below.
        ui::AddMenuResource(module, id, muster.data(), muster.size());
        if (id == IDR_MUSTER) {
            ui::AddAcceleratorResource(module, id, musterTasten.data(), musterTasten.size());
        } else if (id == IDR_SCHABLONE) {
            ui::AddAcceleratorResource(module, id, schablonenTasten.data(), schablonenTasten.size());
        } else {
            // The alphabet documents get the common keys and nothing more. A further document type
            // added to the loop would land here too unless it has its own branch.
            ui::AddAcceleratorResource(module, id, kTasten, std::size(kTasten));
        }
    }
    // The frame's own table, under the id that also names its menu.
    ui::AddAcceleratorResource(module, IDR_MAINFRAME, kTasten, std::size(kTasten));
    // The bar strips from their SVG sources, on the grey the bars turn
    // into the button face.
    for (UINT id : {IDR_MAINFRAME, IDB_WERKZEUGE, IDB_MODUS, IDB_ZOOM}) {
        // KnopfBildQuellen gives the SVG sources for the strip's id, and each is drawn 16 by 15
        // pixels. As in AddBitmap, the bytes live only until the end of this pass of the loop.
        const std::vector<uint8_t> dib = SvgStreifen(KnopfBildQuellen(id), kImageW, kImageH, kGrau);
        gdi::AddBitmapResource(module, id, dib.data(), dib.size());
    }
    // The size is taken from the last cell: the reference point's column is the rightmost and the
    // slant row the lowest, so adding one cell to their edges gives width and height. A glyph
    // placed beyond either of them needs this sum changed, or it is cut off.
    AddBitmap(module, IDB_GRIFFE, kGlyphColumnRefPoint + kGlyphCell, kGlyphRowSlant + kGlyphCell,
              &GriffPixel);
    static const std::vector<uint32_t> icon = ProgrammIcon();
    // The width and height given here must agree with kSize in ProgrammIcon, which fixes how many
    // pixels the array holds: 32 * 32 = 1024. The point (16, 16) is the middle of the picture.
    gdi::AddIconResource(module, {IDR_MAINFRAME, 32, 32, POINT{16, 16}, icon.data()});
}

// May be called any number of times; the work is done by the first call, and when a call returns,
// all the resources listed are in place.
void EnterProgramResources() {
    // The initialiser of a function-local static runs exactly once, even when several threads
    // arrive together; the others wait until it has finished. If a step threw an exception, the
    // static would still count as uninitialised, and the next call would begin again with the
    // first step.
    static const bool entered = [] {
        AddProgrammResourcen();
        AddWelcomeBitmapResource();
        // The command names have to be in place before AddProgParaBarResources further down, which
        // reads them.
        AddCommandTexte();
        AddBildCommandTexte();
        AddKivoHuelleCommandTexte();
        AddTextCommandTexte();
        AddFunktionsTexte();
        AddSymbolBitmap();
        AddRunningTexte();
        AddOutlineTexte();
        AddSegmentTexte();
        AddLagenTexte();
        AddFarbverlaufTexte();
        AddBuchstabeTexte();
        AddPictureTexte();
        AddPictureUiResources();
        AddControlResources();
        AddZeichenlisteResources();
        AddTemplatesResources();
        AddLetteringResources();
        AddFlaechenParaResources();
        AddKivoResources();
        // The vector import's messages, before the first file is chosen.
        AddVektorResources();
        // Messages of the design document and of the alphabet folder check.
        AddDokumentTexte();
        AddBasisAppTexte();
        AddDibSectionTexte();
        drucken::AddMusterDruckTexte();
        AddStichdatenTexte();
        AddBearbeitungsTexte();
        AddWerkzeugResourcen();
        RegisterKivoDigitalisierer();
        RegisterKivoAssistent();
        // After the command names: the bar's flyouts take them as labels.
        AddProgParaBarResources();
        AddHelplineParaBarResources();
        AddTextParaBarResources();
        AddBausteinParaBarResources();
        AddAlphEditParaBarResources();
        // The value means nothing by itself; it only gives the static something to be initialised
        // with.
        return true;
    }();
    (void)entered;
}
