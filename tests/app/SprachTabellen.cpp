/*
 * Gathers the German texts of the program module's string, menu and dialog resources as rows of
 * key, text and empty English cell, and reads the English table files. DeutscheZeilen hands the
 * module to three collectors, one per kind of resource, and each passes its texts through Zelle.
 * Row keys are built from resource ids and item positions, so they stay stable only while ids and
 * the order within a resource do. Dialog templates that are entered on first opening are found
 * only once entered, and DeutscheZeilen does not enter them itself: TrageAlleDialogeEin has to run
 * before it.
 */
#include "SprachTabellen.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "bars/film/FilmBar.h"
#include "bars/film/ZahlDialog.h"
#include "dialogs/anfangszustand/AnfangszustandDlg.h"
#include "dialogs/ausrichtung/AusrichtungDlg.h"
#include "dialogs/bearbeiten/LaserAutomatikDlg.h"
#include "dialogs/bearbeiten/MusterPruefenDlg.h"
#include "dialogs/bearbeiten/SaeubernDlg.h"
#include "dialogs/bilder/DateiSuchenDlg.h"
#include "dialogs/bilder/UnsichtbareFarbenDlg.h"
#include "dialogs/einstellungen/EinfacheEinstellungen.h"
#include "dialogs/einstellungen/TastaturDlg.h"
#include "dialogs/einstellungen/UndoSchritteDlg.h"
#include "dialogs/farben/LinienfarbenDlg.h"
#include "dialogs/farben/StandardfarbenDlg.h"
#include "dialogs/farben/ZeichnungsfarbenDlg.h"
#include "dialogs/fortschritt/ProgressDlg.h"
#include "dialogs/info/AboutDlg.h"
#include "dialogs/kopfselektion/KopfSelektionDlg.h"
#include "dialogs/korrektur/KorrekturResources.h"
#include "dialogs/layout/HilfslinienDlg.h"
#include "dialogs/macros/MakroResources.h"
#include "dialogs/musterkopf/MusterkopfDlg.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "dialogs/nadeln/NadelStopDlg.h"
#include "dialogs/nadeln/NadelnAusblendenDlg.h"
#include "dialogs/pailletten/PaillettenResources.h"
#include "dialogs/randart/RandartErweitertResources.h"
#include "dialogs/rapport/RapportMusterDlg.h"
#include "dialogs/ringbuffer/RingbufferResources.h"
#include "dialogs/runpara/RunParaDlg.h"
#include "dialogs/runpara/SonderstichParaDlg.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "dialogs/startende/StartEndpunktDlg.h"
#include "dialogs/stichart/StichartResources.h"
#include "dialogs/stichlaenge/StichlaengenResources.h"
#include "dialogs/stickablauf/StickAblaufDlg.h"
#include "dialogs/suchen/SuchenResources.h"
#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"
#include "dialogs/textpara/TextParaDialog.h"
#include "dialogs/textvorlage/TextvorlageSpeichernDlg.h"
#include "dialogs/transform/DehnenDrehenDlg.h"
#include "dialogs/verimo/VerimoEinstellungDlg.h"
#include "dialogs/versticksequenz/VerstickSequenzResources.h"
#include "dialogs/zoom/ZoomfaktorDlg.h"
#include "shell/shell/SprachauswahlDlg.h"
#include "vektor/GroesseDlg.h"
#include "views/kalibrierung/MonitorSkalierungDlg.h"
#include "views/kopieren/BausteinKopierenDlg.h"
#include "views/schablone/TextImportDlg.h"
#include "views/werkzeug/WerkzeugResources.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace progtest {

namespace {

using sprachen::TabellenZeile;

// Command ids start here: their texts are the status bar's prompt and the
// tool tip.
constexpr unsigned kErsterBefehl = 0x8000;

// Converts to UTF-8 first and escapes second. Readers undo this in reverse: Texte in
// SprachmodulFensterTest.cpp goes back to code page 1252 and then resolves the backslash
// sequences.
std::string Zelle(const CString& text) {
    return sprachen::MitEscapes(sprachen::Cp1252ZuUtf8(std::string(text.str())));
}

// The key is the bare id: 2283 lands in the text table, 32768 (0x8000) already in the tool tip
// table. A table comes into being with its first row, so a module without strings of one sort
// yields no entry for it.
void Texte(HINSTANCE modul, std::map<std::string, std::vector<TabellenZeile>>& tabellen) {
    for (const auto& [id, text] : gdi::StringResourcesOf(modul)) {
        const char* name = id >= kErsterBefehl ? sprachen::kTabelleTooltips : sprachen::kTabelleTexte;
        tabellen[name].push_back({std::to_string(id), Zelle(CString(text.c_str())), ""});
    }
}

void Menues(HINSTANCE modul, std::vector<TabellenZeile>& zeilen) {
    for (const UINT id : ui::MenuResourceIds(modul)) {
        const std::vector<MenuResourceItem> eintraege = ui::MenuResourceItems(modul, id);
        for (size_t i = 0; i < eintraege.size(); ++i) {
            const std::string pfad = eintraege[i].path;
            // A separator is "-" alone or a path ending in "> -". An item whose own text merely
            // ends in a hyphen, such as "A > B-", is kept. The size test comes first because
            // back() on an empty path is undefined.
            if (pfad.size() >= 1 && pfad.back() == '-' && (pfad.size() == 1 || pfad.ends_with("> -"))) {
                continue;  // separators have no text
            }
            // i counts separators too, so the key names the position in the resource: items X,
            // separator, Y of menu 7 give 7.0 and 7.2.
            zeilen.push_back({std::to_string(id) + "." + std::to_string(i), Zelle(CString(pfad.c_str())), ""});
        }
    }
}

void Dialoge(HINSTANCE modul, std::vector<TabellenZeile>& zeilen) {
    for (const UINT id : ui::DialogResourceIds(modul)) {
        const ui::DialogResource* dialog = ui::FindDialogResource(modul, id);
        const std::string vorn = std::to_string(id) + ".";
        if (!dialog->caption.IsEmpty()) {
            zeilen.push_back({vorn + "caption", Zelle(dialog->caption), ""});
        }
        // Skipped items still use up their index, so a key such as 862.3 means the template's item
        // 3, not the third row written.
        for (size_t i = 0; i < dialog->items.size(); ++i) {
            const CString& text = dialog->items[i].text;
            // Texts without letters (numbers, "...", ">>") need no translation.
            bool buchstaben = false;
            // The text is in code page 1252, where umlauts lie above 0x7F, so a set high bit
            // counts as a letter. Signs up there such as the degree sign count as well: "10" gets
            // no row, "10°" does.
            for (const char c : std::string(text.str())) {
                buchstaben = buchstaben || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80) != 0;
            }
            if (buchstaben) {
                zeilen.push_back({vorn + std::to_string(i), Zelle(text), ""});
            }
        }
    }
}

}  // namespace

// A dialog that enters its template only on opening needs its call here, or its texts are absent
// from the rows of DeutscheZeilen.
void TrageAlleDialogeEin() {
    AddAboutResources();
    AddFilmBarResources();
    AddAnfangszustandResources();
    AddBausteinKopierenResources();
    AddMusterkopfResources();
    AddRunParaResources();
    AddSonderstichResources();
    AddStartEndResources();
    AddTextImportResource();
    AddVerimoResources();
    AddAusrichtungResources();
    AddDateiSuchenResources();
    AddEinfacheEinstellungenResources();
    AddGroesseDlgResources();
    AddKalibrierungResources();
    AddKopfSelektionResources();
    AddKorrekturResources();
    AddLaserAutomatikResources();
    AddLayoutResources();
    AddLinienfarbenResources();
    AddMakroResources();
    AddMusterPruefenResources();
    AddNadelAuswahlResources();
    AddNadelStopResources();
    AddNadelnAusblendenResources();
    AddPaillettenResources();
    AddProgressResources();
    AddRandartErweitertResources();
    AddRapportResources();
    AddRingbufferResources();
    AddSaeubernResources();
    AddSchnellstartResources();
    AddSprachauswahlResources();
    AddStandardfarbenResources();
    AddStichartResources();
    AddStichlaengenResources();
    AddStickAblaufResources();
    AddSuchenResources();
    AddTastaturResources();
    AddTextParaResources();
    AddTextbausteinResources();
    AddTextvorlageResources();
    AddTransformResources();
    AddUndoSchritteResources();
    AddUnsichtbareFarbenResources();
    AddVerstickSequenzResources();
    AddWerkzeugResources();
    AddZahlDialogResources();
    AddZeichnungsfarbenResources();
    AddZoomfaktorResources();
}

std::string EnglischeTabellen() {
    return std::string(QUILLET_SOURCE_DIR) + "/src/app/sprachen/en";
}

std::string EnglischesModul() {
    const std::string programm = QUILLET_PROGRAM_PATH;
    // The folder keeps its slash: "/b/prog" gives "/b/". Without any slash, npos + 1 wraps to 0
    // and the bare file name remains.
    return programm.substr(0, programm.rfind('/') + 1) + "QuilletEnglish.lng";
}

std::map<std::string, std::vector<TabellenZeile>> DeutscheZeilen() {
    const HINSTANCE modul = gdi::ModuleHandle(gdi::kProgramModule);
    std::map<std::string, std::vector<TabellenZeile>> tabellen;
    Texte(modul, tabellen);
    // Indexing creates the menu and dialog tables even when no row follows, unlike the string
    // tables.
    Menues(modul, tabellen[sprachen::kTabelleMenues]);
    Dialoge(modul, tabellen[sprachen::kTabelleDialoge]);
    return tabellen;
}

std::vector<TabellenZeile> LeseTabellenDatei(const std::string& name) {
    // Binary mode hands the bytes, line ends included, to the parser unchanged. A file that cannot
    // be opened reaches it as empty text.
    std::ifstream datei(EnglischeTabellen() + "/" + name, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    std::string fehler;
    auto zeilen = sprachen::LeseTabelle(inhalt.str(), fehler);
    // A non-fatal check, since ASSERT_EQ cannot be used in a function that returns a value. The
    // caller therefore goes on with whatever rows were parsed.
    EXPECT_EQ(fehler, "") << name;
    return zeilen;
}

}  // namespace progtest
