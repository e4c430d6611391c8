// Makes one language's help beside the program:
//
//   hilfe_erzeugen <program folder> <name> <de|en> <page folder> <topic map> [<language module>]
//
// Into <program folder>/Hilfe/<name> it copies the hand-written pages
// (*.html, *.png, *.css) of the page folder and
// writes the pages that are read off the program's own resources, so that
// they cannot go stale: "tasten.html" (every key of the key tables with its
// command) and "menues.html" (every menu entry with its key and status
// text); beside the program it writes the help file "Quillet<name>.hilfe"
// (platform/ui/help/HelpFile.h), which the profile names:
// the topic map's entries, then every other command of the menus and key
// tables on its row of the generated pages. With a language module its
// texts stand in place of the German ones. Fails (exit 1, a message on
// stderr) when the map names a page the folder lacks.

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgrammResourcen.h"
#include "platform/core/Profile.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/Accelerator.h"
#include "platform/ui/app/LanguageModule.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/Messages.h"

namespace {

namespace fs = std::filesystem;

// The fixed words of one help language. Both tables below fill it by position, so a new field must
// go to the same place in each. The texts are in the program's code page. Titles, introductions,
// column heads, "inhalt" and "ueberall" go into the page as they are and must be valid HTML; the
// key names, the window names and "ohneMuster" are escaped on output.
struct Sprache {
    const char* strg;
    const char* shift;
    const char* alt;
    const char* entf;
    const char* einfg;
    const char* bildAuf;
    const char* bildAb;
    const char* esc;
    const char* tastenTitel;
    const char* tastenEinleitung;
    const char* spalteTaste;
    const char* spalteBefehl;
    const char* spalteWo;
    const char* menueTitel;
    const char* menueEinleitung;
    const char* spalteEintrag;
    const char* spalteBeschreibung;
    const char* ohneMuster;
    const char* woMuster;
    const char* woSchablone;
    const char* woAlphabet;
    const char* woRahmen;
    const char* ueberall;
    const char* inhalt;
};

// The literals are split after an escape such as \xFC because a hex escape takes in every hex
// digit that follows: the "b" of "befehle" would become part of the number. Erzeuge also
// recognises German by the address of this object.
constexpr Sprache kDeutsch{
    "Strg", "Shift", "Alt", "Entf", "Einfg", "Bild auf", "Bild ab", "Esc",
    "Tastenbelegung",
    "Alle Tasten, die Quillet einem Befehl zuordnet, mit dem Befehl und dem Fenster, in dem sie "
    "gelten. Die Tasten der Werkzeuge beim Punchen stehen auf der Seite "
    "<a href=\"eingabe.html#tasten\">Punchen</a>.",
    "Taste", "Befehl", "gilt in",
    "Alle Men\xFC" "befehle",
    "Jeder Eintrag der Men\xFCs mit seiner Taste und dem Text, den die Statuszeile zu ihm zeigt.",
    "Eintrag", "Beschreibung",
    "Men\xFC ohne ge\xF6" "ffnetes Muster",
    "Musterfenster", "Schablonenfenster", "Alphabetfenster", "ohne Muster", "\xFC" "berall",
    "Inhalt",
};

constexpr Sprache kEnglisch{
    "Ctrl", "Shift", "Alt", "Del", "Ins", "Page Up", "Page Down", "Esc",
    "Keyboard shortcuts",
    "Every key Quillet gives a command, with the command and the window it works in. The keys of "
    "the tools while punching are on the page <a href=\"eingabe.html#tasten\">Punching</a>.",
    "Key", "Command", "works in",
    "All menu commands",
    "Every menu entry with its key and the text the status bar shows for it.",
    "Entry", "Description",
    "Menu without an open design",
    "design window", "template window", "alphabet window", "no design open", "everywhere",
    "Contents",
};

// The resources whose menus and key tables the pages show, in this order.
struct Fensterart {
    // The member pointer names the text instead of holding it, so one table serves both languages;
    // it is resolved with s.*(f.name).
    UINT resource;
    const char* Sprache::*name;
};
// The order here is also the order of the window names within a row. A command key found in as
// many windows as this table has entries is shown as working everywhere.
constexpr Fensterart kFenster[] = {
    {IDR_MUSTER, &Sprache::woMuster},
    {IDR_SCHABLONE, &Sprache::woSchablone},
    {IDR_ALPHABETEDIT, &Sprache::woAlphabet},
    {IDR_MAINFRAME, &Sprache::woRahmen},
};

// Takes text in the program's code page. The finished pages go through here once, as whole
// strings, so the pieces they are built from must not be converted before.
std::string Utf8(const std::string& ansi) {
    return gdi::FromAnsi(ansi.c_str()).toStdString();
}

// Goes byte by byte in a single pass, so the "&" of an inserted entity is not escaped again. Only
// ASCII characters are replaced, which lets the pages call it on code page text before the
// conversion to UTF-8.
std::string Html(const std::string& utf8) {
    std::string aus;
    for (char c : utf8) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        default: aus += c;
        }
    }
    return aus;
}

// A menu text without its mnemonic marks ("&&" stays one "&").
std::string OhneMarken(const std::string& text) {
    // "&Datei" gives "Datei" and "A && B" gives "A & B". The second "&" of a pair is skipped here,
    // or it would be taken for a mark of its own; a single "&" at the end is dropped.
    std::string aus;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                aus += '&';
                ++i;
            }
            continue;
        }
        aus += text[i];
    }
    return aus;
}

// One menu command that can be chosen. The last element of "pfad" is the entry's own text and
// those before it are the menus that lead to it.
struct MenueEintrag {
    UINT id;
    std::vector<std::string> pfad;  // from the top menu, without marks and key text
    std::string taste;              // the key text after the tab
};

// Walks the menu depth first and appends to "aus", so the entries come out in the order a user
// reads them. Each level works on its own copy of the path, which keeps the texts of one submenu
// out of its neighbours.
void SammleMenue(HMENU menu, std::vector<std::string> pfad, std::vector<MenueEintrag>& aus) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = {};
        GetMenuString(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        std::string eintrag = text;
        std::string taste;
        // The key text is split off at the first tab: "&Neu\tStrg+N" gives the entry "&Neu" and
        // the key "Strg+N". Without a tab the key stays empty.
        if (const size_t tab = eintrag.find('\t'); tab != std::string::npos) {
            taste = eintrag.substr(tab + 1);
            eintrag = eintrag.substr(0, tab);
        }
        std::vector<std::string> hier = pfad;
        hier.push_back(OhneMarken(eintrag));
        // A submenu gets no entry itself; its text lives on in the paths below it. Separators have
        // the id 0, and the -1 of an item without a command id is passed over too.
        if (HMENU sub = GetSubMenu(menu, i); sub != nullptr) {
            SammleMenue(sub, hier, aus);
        } else if (const UINT id = GetMenuItemID(menu, i); id != 0 && id != UINT(-1)) {
            aus.push_back({id, hier, taste});
        }
    }
}

// A resource without a menu gives an empty list, not an error.
std::vector<MenueEintrag> Menue(UINT resource) {
    std::vector<MenueEintrag> aus;
    if (HMENU leiste = LoadMenu(nullptr, MAKEINTRESOURCE(resource))) {
        SammleMenue(leiste, {}, aus);
        DestroyMenu(leiste);
    }
    return aus;
}

// The first copy call, with no buffer, returns the number of entries; the second fills the vector
// sized by it. A window without a key table gives an empty list and so adds no rows.
std::vector<ACCEL> Tasten(UINT resource) {
    std::vector<ACCEL> tasten;
    if (HACCEL tabelle = LoadAccelerators(nullptr, MAKEINTRESOURCE(resource))) {
        tasten.resize(size_t(CopyAcceleratorTable(tabelle, nullptr, 0)));
        CopyAcceleratorTable(tabelle, tasten.data(), int(tasten.size()));
        DestroyAcceleratorTable(tabelle);
    }
    return tasten;
}

// Builds the name shown to the user, with the modifiers in the fixed order control, shift, alt.
// The order matters because Erzeuge compares these names to find the same key in several tables.
// Control and the virtual key 'S' give "Strg+S" in German and "Ctrl+S" in English.
std::string TastenName(const ACCEL& taste, const Sprache& s) {
    std::string name;
    if (taste.fVirt & FCONTROL) {
        name += std::string(s.strg) + "+";
    }
    if (taste.fVirt & FSHIFT) {
        name += std::string(s.shift) + "+";
    }
    if (taste.fVirt & FALT) {
        name += std::string(s.alt) + "+";
    }
    const UINT k = taste.key;
    // Without FVIRTKEY the key is a character code. The virtual key codes of digits and capital
    // letters equal their ASCII codes, so both cases can be appended as a character.
    if ((taste.fVirt & FVIRTKEY) == 0 || (k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z')) {
        name += char(k);
    } else if (k >= VK_F1 && k <= VK_F1 + 23) {
        // Covers F1 to F24: VK_F1 + 4 gives 4 + 1, so "F5".
        name += "F" + std::to_string(k - VK_F1 + 1);
    } else if (k == VK_DELETE) {
        name += s.entf;
    } else if (k == VK_INSERT) {
        name += s.einfg;
    } else if (k == VK_PRIOR) {
        name += s.bildAuf;
    } else if (k == VK_NEXT) {
        name += s.bildAb;
    } else if (k == VK_ESCAPE) {
        name += s.esc;
    } else {
        // Keys without a name here still get a distinct text, such as "#9" for the tab key.
        name += "#" + std::to_string(k);
    }
    return name;
}

// The status text of a command: its prompt, else its tool tip.
std::string StatusText(UINT id) {
    // The resource string holds the prompt, a line break and the tool tip. "Saves the
    // design\nSave" gives the part before the break, "\nSave" gives "Save", and a string that is
    // missing or empty gives an empty text, which the callers must expect.
    const std::string text(static_cast<LPCTSTR>(LoadResourceString(id)));
    const size_t neu = text.find('\n');
    const std::string prompt = text.substr(0, neu);
    if (!prompt.empty() || neu == std::string::npos) {
        return prompt;
    }
    return text.substr(neu + 1);
}

// The separator goes in only once the result has text, so {"Datei", "Neu"} with " > " gives "Datei
// > Neu", and an empty list gives an empty string.
std::string Verbinde(const std::vector<std::string>& teile, const char* zwischen) {
    std::string aus;
    for (const std::string& t : teile) {
        aus += (aus.empty() ? "" : zwischen) + t;
    }
    return aus;
}

// The title is inserted twice without escaping. The body is left open, so each caller must write
// the closing tags. The declared character set holds because the pages pass through Utf8 before
// they are written.
std::string Kopf(const std::string& titel, const Sprache& s) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + titel +
           "</title>\n</head>\n<body>\n<p><a href=\"index.html\">" + s.inhalt + "</a></p>\n<h1>" + titel +
           "</h1>\n";
}

// Binary mode keeps the line ends as the caller wrote them. The stream is closed before it is
// tested, so a failure to open, to write or to flush the last bytes is caught by the one check.
bool Schreibe(const fs::path& pfad, const std::string& inhalt) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei << inhalt;
    datei.close();
    if (!datei) {
        std::cerr << pfad.string() << ": cannot be written\n";
        return false;
    }
    return true;
}

// The command's name for the key table: its menu path, else its status text.
std::string BefehlsName(UINT id, const std::map<UINT, MenueEintrag>& menue) {
    if (auto it = menue.find(id); it != menue.end()) {
        return Verbinde(it->second.pfad, " > ");
    }
    return StatusText(id);
}

// Commands that only a key gives have no menu entry, and some no text of
// their own (or one of the same number that means something else): their
// names for the key table. A key command with no name at all fails the
// build, so a new key cannot slip into the table unnamed.
struct TastenBefehl {
    // A name given here takes precedence over the menu path and the status text of the same
    // command. Both texts are in the program's code page and are escaped later, so "<=>" can be
    // written plainly.
    UINT id;
    const char* deutsch;
    const char* englisch;
};
constexpr TastenBefehl kNurTastenBefehle[] = {
    {3, "Abbrechen, was das Werkzeug gerade tut", "Cancel what the tool is doing"},
    {33065, "Zum n\xE4" "chsten Fehler der Musterpr\xFC" "fung", "To the next fault of the design check"},
    {33066, "Zum vorigen Fehler der Musterpr\xFC" "fung", "To the previous fault of the design check"},
    {40003, "Zeichentabelle der Schrift in ein leeres Muster schreiben",
     "Type the font's character table into an empty design"},
    {40068, "Zeichentabelle der n\xE4" "chsten Schrift", "Character table of the next font"},
    {40051, "Element wandeln (Koordinatenmodus): Mittellinie <=> Paare, Stepplinie => Aussenkontur",
     "Convert the element (coordinate mode): centre line <=> pairs, running line => outline"},
    {40052,
     "Element wandeln (Koordinatenmodus): Mittellinie => Aussenkontur, Paare => gegliedert, "
     "Stepplinie => Mittellinie",
     "Convert the element (coordinate mode): centre line => outline, pairs => segmented, "
     "running line => centre line"},
    {40053, "Element wandeln (Koordinatenmodus): Mittellinie oder Paare => Stepplinie",
     "Convert the element (coordinate mode): centre line or pairs => running line"},
};

// What Erzeuge hands to main: the two finished pages, and the commands that have an anchor on
// each. The sets are sorted, so the help file lists its ids in ascending order within each group.
struct Seiten {
    std::string tasten;
    std::string menues;
    std::set<UINT> tastenBefehle;
    std::set<UINT> menueBefehle;
};

// Builds both pages in memory and writes no file. The menus are read first because the key table
// takes its command names from them. On false the contents of "seiten" are incomplete and must not
// be used.
bool Erzeuge(const Sprache& s, Seiten& seiten) {
    std::map<UINT, MenueEintrag> menue;
    const std::vector<MenueEintrag> muster = Menue(IDR_MUSTER);
    for (const MenueEintrag& e : muster) {
        menue.emplace(e.id, e);
    }
    // emplace keeps the first entry of an id, so the design window's path wins. Just the entries
    // it newly inserts are collected here: commands of the frame's menu that the design window's
    // menu lacks, each once.
    std::vector<MenueEintrag> nurRahmen;
    for (const MenueEintrag& e : Menue(IDR_MAINFRAME)) {
        if (menue.emplace(e.id, e).second) {
            nurRahmen.push_back(e);
        }
    }

    // One row per key and command, with every window whose table has it.
    struct Zeile {
        std::string taste;
        UINT id;
        std::vector<std::string> wo;
    };
    std::vector<Zeile> zeilen;
    for (const Fensterart& f : kFenster) {
        for (const ACCEL& a : Tasten(f.resource)) {
            const std::string name = TastenName(a, s);
            bool gefunden = false;
            for (Zeile& z : zeilen) {
                // Key and command must both match. The same key for the same command in two
                // windows gives one row with two window names; the same key for another command
                // gets a row of its own.
                if (z.taste == name && z.id == a.cmd) {
                    z.wo.push_back(s.*(f.name));
                    gefunden = true;
                }
            }
            if (!gefunden) {
                zeilen.push_back({name, a.cmd, {s.*(f.name)}});
            }
        }
    }
    std::ostringstream t;
    t << Kopf(s.tastenTitel, s) << "<p>" << s.tastenEinleitung << "</p>\n<table border=\"1\" cellpadding=\"4\">\n"
      << "<tr><th>" << s.spalteTaste << "</th><th>" << s.spalteBefehl << "</th><th>" << s.spalteWo << "</th></tr>\n";
    // Commands whose anchor is already on the page. A command with two keys has two rows, and only
    // the first carries the anchor, since the help file's link "#b<id>" needs a unique target.
    std::set<UINT> verankert;
    for (const Zeile& z : zeilen) {
        t << "<tr><td>";
        if (verankert.insert(z.id).second) {
            t << "<a name=\"b" << z.id << "\"></a>";
        }
        std::string befehl = BefehlsName(z.id, menue);
        for (const TastenBefehl& b : kNurTastenBefehle) {
            if (b.id == z.id) {
                befehl = &s == &kDeutsch ? b.deutsch : b.englisch;
            }
        }
        if (befehl.empty()) {
            std::cerr << "the key " << z.taste << " gives the command " << z.id << ", which has no name\n";
            return false;
        }
        t << Html(z.taste) << "</td><td>" << Html(befehl) << "</td><td>"
          << (z.wo.size() == std::size(kFenster) ? std::string(s.ueberall) : Html(Verbinde(z.wo, ", ")))
          << "</td></tr>\n";
        seiten.tastenBefehle.insert(z.id);
    }
    t << "</table>\n</body>\n</html>\n";
    seiten.tasten = t.str();

    std::ostringstream m;
    m << Kopf(s.menueTitel, s) << "<p>" << s.menueEinleitung << "</p>\n";
    // Writes the rows and opens a new heading and table whenever the group changes, so the entries
    // of one group must lie next to each other. With "nachOberstem" the group is the top menu and
    // is left out of the row: {"Datei", "Neu"} appears as "Neu" under "Datei". Otherwise the rows
    // share one heading and show the full path.
    auto tabelle = [&](const std::vector<MenueEintrag>& eintraege, bool nachOberstem) {
        std::string oben;
        bool offen = false;
        for (const MenueEintrag& e : eintraege) {
            const std::string hier = nachOberstem ? e.pfad.front() : std::string(s.ohneMuster);
            // The test of "offen" makes the first entry open a table even when its group name is
            // empty and so equals the initial "oben".
            if (hier != oben || !offen) {
                if (offen) {
                    m << "</table>\n";
                }
                m << "<h2>" << Html(hier) << "</h2>\n<table border=\"1\" cellpadding=\"4\">\n<tr><th>"
                  << s.spalteEintrag << "</th><th>" << s.spalteTaste << "</th><th>" << s.spalteBeschreibung
                  << "</th></tr>\n";
                oben = hier;
                offen = true;
            }
            std::vector<std::string> rest(e.pfad.begin() + (nachOberstem ? 1 : 0), e.pfad.end());
            m << "<tr><td><a name=\"b" << e.id << "\"></a>" << Html(Verbinde(rest, " > ")) << "</td><td>"
              << Html(e.taste) << "</td><td>" << Html(StatusText(e.id)) << "</td></tr>\n";
            seiten.menueBefehle.insert(e.id);
        }
        if (offen) {
            m << "</table>\n";
        }
    };
    // The design window's menu in its own order, grouped by its top menus
    // (a top menu the resource lists in parts is joined).
    std::vector<std::string> oberste;
    // The top menus in the order of their first appearance; this decides the order of the
    // headings.
    for (const MenueEintrag& e : muster) {
        if (std::find(oberste.begin(), oberste.end(), e.pfad.front()) == oberste.end()) {
            oberste.push_back(e.pfad.front());
        }
    }
    std::vector<MenueEintrag> geordnet;
    std::set<UINT> schon;
    // One pass over the entries for each top menu brings its scattered parts together. "schon"
    // lets a command through once, so its anchor is unique even if the menus offer it in several
    // places.
    for (const std::string& o : oberste) {
        for (const MenueEintrag& e : muster) {
            if (e.pfad.front() == o && schon.insert(e.id).second) {
                geordnet.push_back(e);
            }
        }
    }
    tabelle(geordnet, true);
    tabelle(nurRahmen, false);
    m << "</body>\n</html>\n";
    seiten.menues = m.str();
    return true;
}

// The help id of a topic map key: "B<command id>" for a command, "F<resource
// id>" for a window (frame or dialog); 0 for anything else.
unsigned long HilfeId(const std::string& schluessel) {
    if (schluessel.size() < 2 || (schluessel[0] != 'B' && schluessel[0] != 'F')) {
        return 0;
    }
    for (size_t i = 1; i < schluessel.size(); ++i) {
        // Besides checking for digits this stops at a sixth one, so stoul below gets at most 99999
        // and cannot overflow.
        if (schluessel[i] < '0' || schluessel[i] > '9' || i > 5) {
            return 0;
        }
    }
    const unsigned long id = std::stoul(schluessel.substr(1));
    if (id == 0 || id > 0xFFFF) {
        return 0;
    }
    // The number must fit in 16 bits, which keeps the two ranges apart: "B32768" gives 0x18000 and
    // "F7" gives 0x20007.
    return (schluessel[0] == 'B' ? 0x10000UL : 0x20000UL) + id;
}

// The topic map's entries: "B32768=page" and "F7=page" lines of its [Themen] section.
bool LiesThemen(const fs::path& karte, std::vector<std::pair<std::string, std::string>>& themen) {
    std::ifstream datei(karte, std::ios::binary);
    if (!datei) {
        std::cerr << karte.string() << ": cannot be read\n";
        return false;
    }
    std::string zeile;
    bool imAbschnitt = false;
    while (std::getline(datei, zeile)) {
        // The file is read in binary, so the carriage return of a CRLF line is still there. Left
        // in place, it would keep "[Themen]" from matching and would end up in the page names.
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        if (zeile.empty() || zeile[0] == ';') {
            continue;
        }
        if (zeile[0] == '[') {
            // The section name must match exactly. Any other section switches reading off until
            // [Themen] comes again.
            imAbschnitt = zeile == "[Themen]";
            continue;
        }
        const size_t gleich = zeile.find('=');
        if (!imAbschnitt || gleich == std::string::npos) {
            continue;
        }
        // The value ends at a semicolon, and the spaces before it are removed afterwards:
        // "B7=seite.html ; Text" gives "seite.html". The key is not trimmed, so a space before "="
        // stays in it and HilfeId turns it down. Duplicates are kept here and found in main.
        std::string wert = zeile.substr(gleich + 1);
        if (const size_t kommentar = wert.find(';'); kommentar != std::string::npos) {
            wert = wert.substr(0, kommentar);
        }
        while (!wert.empty() && wert.back() == ' ') {
            wert.pop_back();
        }
        themen.emplace_back(zeile.substr(0, gleich), wert);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6 || (std::string(argv[3]) != "de" && std::string(argv[3]) != "en")) {
        std::cerr << "usage: hilfe_erzeugen <program folder> <name> <de|en> <page folder> <topic map> "
                     "[<language module>]\n";
        return 1;
    }
    // Qt reads the variable when the application object is built, so it must be set before that. A
    // value the caller has set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication qt(argc, argv);
    const fs::path programmOrdner = argv[1];
    const std::string name = argv[2];
    const fs::path ziel = programmOrdner / "Hilfe" / name;
    // This must stay a reference to one of the two constants: Erzeuge compares its address with
    // kDeutsch, and a copy would get the English names for the key commands.
    const Sprache& sprache = std::string(argv[3]) == "de" ? kDeutsch : kEnglisch;
    const fs::path seitenOrdner = argv[4];
    const char* themenKarte = argv[5];
    EnterProgramResources();
    if (argc > 6) {
        const HINSTANCE modul =
            ui::LoadLanguageModule(argv[6], "Quillet.Sprache", gdi::ModuleHandle(gdi::kProgramModule));
        if (modul == nullptr) {
            std::cerr << argv[6] << ": not a usable language module\n";
            return 1;
        }
        // Must come before Erzeuge, which loads its menus, key tables and texts from the resources
        // in force at that moment.
        AfxSetResourceHandle(modul);
    }

    std::error_code fehler;
    fs::create_directories(ziel, fehler);
    // The hand-written pages are copied before the generated ones are written, so a copied
    // "tasten.html" or "menues.html" would be replaced. The topic map is checked last, when the
    // target folder holds both kinds.
    for (const fs::directory_entry& e : fs::directory_iterator(seitenOrdner, fehler)) {
        const std::string endung = e.path().extension().string();
        if (e.is_regular_file() && (endung == ".html" || endung == ".png" || endung == ".css")) {
            fs::copy_file(e.path(), ziel / e.path().filename(), fs::copy_options::overwrite_existing, fehler);
            if (fehler) {
                std::cerr << e.path().string() << ": cannot be copied\n";
                return 1;
            }
        }
    }
    Seiten seiten;
    // The pages are made in the program's code page, as its texts are, and written in UTF-8.
    if (!Erzeuge(sprache, seiten) || !Schreibe(ziel / "tasten.html", Utf8(seiten.tasten)) ||
        !Schreibe(ziel / "menues.html", Utf8(seiten.menues))) {
        return 1;
    }

    std::vector<std::pair<std::string, std::string>> themen;
    if (!LiesThemen(themenKarte, themen)) {
        return 1;
    }
    // The help file is collected in memory and written at the very end, so an error in the topic
    // map leaves an existing one untouched.
    std::ostringstream karte;
    karte << "; Quillet help: the folder of its pages, the contents page and the page of each help id.\r\n"
          << "[Hilfe]\r\nOrdner=Hilfe\\" << name << "\r\nInhalt=index.html\r\n[Themen]\r\n";
    // This text is both the key in the file and the key for finding duplicates: 0x18000 is written
    // as "0x18000".
    auto hex = [](unsigned long hilfeId) {
        char text[24];
        std::snprintf(text, sizeof text, "0x%lX", hilfeId);
        return std::string(text);
    };
    // The ids that already have a page. The topic map is entered first, then the menu commands,
    // then the key commands, and an id keeps the first page it gets.
    std::set<std::string> vergeben;
    for (const auto& [schluesselName, seite] : themen) {
        const unsigned long hilfeId = HilfeId(schluesselName);
        // Cuts off the anchor for the file check: "eingabe.html#tasten" is looked up as
        // "eingabe.html". Whether the anchor exists is not checked, and the entry written below
        // keeps it.
        const std::string datei = seite.substr(0, seite.find('#'));
        if (hilfeId == 0) {
            std::cerr << themenKarte << ": " << schluesselName << " is no topic key (B<command> or F<window>)\n";
            return 1;
        }
        if (datei.empty() || !fs::is_regular_file(ziel / datei, fehler)) {
            std::cerr << themenKarte << ": " << schluesselName << " names " << datei << ", which " << seitenOrdner.string()
                      << " lacks\n";
            return 1;
        }
        // Compared by number, not by spelling: "B7" and "B007" both give 0x10007 and count as the
        // same topic.
        if (!vergeben.insert(hex(hilfeId)).second) {
            std::cerr << themenKarte << ": " << schluesselName << " is named twice\n";
            return 1;
        }
        karte << hex(hilfeId) << "=" << seite << "\r\n";
    }
    auto schluessel = [&hex](UINT id) { return hex(0x10000UL + id); };
    // The links rely on the "b<id>" anchors that Erzeuge wrote. Menus come before keys, so a
    // command found in both leads to its menu row, which also shows the status text.
    for (UINT id : seiten.menueBefehle) {
        if (vergeben.insert(schluessel(id)).second) {
            karte << schluessel(id) << "=menues.html#b" << id << "\r\n";
        }
    }
    // What remains here are commands reached by a key but found neither in the topic map nor in
    // the menus.
    for (UINT id : seiten.tastenBefehle) {
        if (vergeben.insert(schluessel(id)).second) {
            karte << schluessel(id) << "=tasten.html#b" << id << "\r\n";
        }
    }
    return Schreibe(programmOrdner / ("Quillet" + name + ".hilfe"), karte.str()) ? 0 : 1;
}
