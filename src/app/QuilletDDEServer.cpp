/*
 * Runs one template job for each poke of a text line over DDE and answers through a result item.
 * CreateTopics registers the items and ties the text and exit items to their handlers; path,
 * template and needle are merely stored when poked, so a client has to send them before the text.
 * OnPokeMonogramm sets the start time that TraceZeit measures from, runs RunMonogrammJob and
 * publishes the string it returns. The job checks its input in stages, with numbered error texts,
 * and creates a document only once the input has passed. The picture export comes from outside
 * through a static pointer shared by all server objects.
 */
#include "app/QuilletDDEServer.h"

#include <chrono>
#include <cstdlib>

#include "app/QuilletApp.h"
#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "document/maschine/RingbufferPfad.h"
#include "document/maschine/TraceMessage.h"
#include "document/schablone/SchablonenPara.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "platform/core/FileAttributes.h"
#include "platform/core/LastError.h"
#include "platform/core/Tick.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/app/WinApp.h"
#include "shell/helpers/WaitDialogSuppressor.h"
#include "shell/settings/IniFile.h"
#include "views/schablone/SchabloneView.h"

IMPLEMENT_DYNCREATE(CQuilletDDETopic, CDDETopic)
IMPLEMENT_DYNCREATE(CQuilletDDEPokeItem, CDDEStringItem)
IMPLEMENT_DYNCREATE(CQuilletDDEServer, CDDEServer)

namespace {

constexpr const char* kQuilletDDEEinstellungen = "Einstellungen";
constexpr int kQuilletDDEMaxNadel = 19;
// "Used" of 100 and more, and below 0, count as this many needle colours.
constexpr int kQuilletDDEMaxFarben = 99;
constexpr int kQuilletDDEFehlerNichtUnterstuetzt = 50;  // ERROR_NOT_SUPPORTED

// Static rather than a member, so the exporter can be installed before a server object exists. It
// stays null until SetBildExport is called.
CQuilletDDEServer::BildExport s_quilletDDEBildExport = nullptr;

CString QuilletDDEOhneBackslash(CString text) {
    // Strips all trailing backslashes, so the later join with "\\" gives a single separator:
    // "c:\\vuq\\schablonen\\" becomes "c:\\vuq\\schablonen". An empty text comes back empty.
    while (!text.IsEmpty() && text[text.GetLength() - 1] == '\\') {
        text = text.Left(text.GetLength() - 1);
    }
    return text;
}

// "r,g,b" with both commas at positions of at least 1; false otherwise.
bool QuilletDDELeseFarbe(const CString& text, COLORREF& farbe) {
    const int first = text.Find(',');
    // The second search starts behind the first comma, and only if that comma has at least one
    // character before it. In "255,0,10" the commas are at 3 and 5, so the parts are "255", "0"
    // and "10". An empty text finds no comma and fails, leaving farbe untouched.
    const int second = first >= 1 ? text.Find(',', first + 1) : -1;
    if (first < 1 || second < 1) {
        return false;
    }
    // atoi gives 0 for a part without a leading number, and BYTE keeps the low 8 bits, so 300
    // turns into 44 instead of being rejected.
    const auto byte = [](const CString& part) { return BYTE(std::atoi(part)); };
    farbe = RGB(byte(text.Left(first)), byte(text.Mid(first + 1, second - first - 1)),
                byte(text.Mid(second + 1)));
    return true;
}

CString QuilletDDEStichzahlDatei(CString bild) {
    // Places the statistics file beside the picture under the same base name: "rose.png" gives
    // "rose.ini". Each spelling of the extension keeps its case.
    bild.Replace(".PNG", ".INI");
    bild.Replace(".png", ".ini");
    return bild;
}

}  // namespace

ULONGLONG GetMicroseconds() {
    // The steady clock has no relation to the time of day, so only differences between two calls
    // mean anything.
    return ULONGLONG(std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count());
}

void CQuilletDDEPokeItem::OnPokeString() {
    // Without SetHandler a poke just stores its text. With it the handler runs inside the poke
    // call, so a whole job is done before this returns.
    if (m_pServer != nullptr && m_handler != nullptr) {
        (m_pServer->*m_handler)();
    }
}

void CQuilletDDEServer::SetBildExport(BildExport exporter) {
    s_quilletDDEBildExport = exporter;
}

CQuilletDDEServer::BildExport CQuilletDDEServer::GetBildExport() {
    return s_quilletDDEBildExport;
}

BOOL CQuilletDDEServer::CreateTopics() {
    m_Topic.Create("Berechnen");
    AddTopic(&m_Topic);
    // The start values matter to clients that leave items out: without a poke the needle is 1, and
    // an empty SchablonenPfad makes the job take the folder from the profile. "0" in MusterFertig
    // stands until the first job has ended.
    const struct {
        CDDEStringItem* item;
        const char* name;
        const char* wert;
    } items[] = {{&m_SchablonenPfad, "SchablonenPfad", ""},
                 {&m_Schablone, "Schablone", ""},
                 {&m_Nadel, "Nadel", "1"},
                 {&m_Monogramm, "Monogramm", ""},
                 {&m_Exit, "Exit", ""},
                 {&m_MusterFertig, "MusterFertig", "0"}};
    for (const auto& entry : items) {
        entry.item->Create(entry.name);
        m_Topic.AddItem(entry.item);
        entry.item->SetString(entry.wert);
    }
    m_Monogramm.SetHandler(this, &CQuilletDDEServer::OnPokeMonogramm);
    m_Exit.SetHandler(this, &CQuilletDDEServer::OnPokeExit);
    return TRUE;
}

void CQuilletDDEServer::OnPokeExit() {
    if (m_Exit.GetString().CompareNoCase("EXIT") != 0) {
        return;
    }
    // The close is posted, not sent, so this poke handler returns before the main window starts to
    // shut down.
    if (CWnd* main = AfxGetMainWnd()) {
        main->PostMessage(WM_CLOSE, 0, 0);
    }
}

void CQuilletDDEServer::TraceZeit(const char* label) {
    // Needs m_qwStart from OnPokeMonogramm. An elapsed time of 83456 ms prints as 1:23.456, since
    // 83456 / 60000 is 1, 83 % 60 is 23 and the rest is 456.
    const ULONGLONG ms = (GetMicroseconds() - m_qwStart) / 1000;
    TraceMessage("[%08u] %s %d:%02d.%03d min\n", unsigned(GetTickCount()), label, int(ms / 60000),
                 int(ms / 1000 % 60), int(ms % 1000));
}

void CQuilletDDEServer::OnPokeMonogramm() {
    m_qwStart = GetMicroseconds();
    CString ergebnis;
    {
        // The inner block ends the suppression before the result is published, so it covers the
        // job alone.
        CWaitDialogSuppressor unterdrueckt;
        ergebnis = RunMonogrammJob();
    }
    m_MusterFertig.SetString(ergebnis);
    TraceZeit("Fertig");
}

CString CQuilletDDEServer::RunMonogrammJob() {
    CString fehler;
    // Null when the running application is of another class. The folder then falls back to the
    // fixed default, and the job ends later with error 5 because no document can be created.
    auto* app = dynamic_cast<CQuilletApp*>(AfxGetApp());
    CSchablonenPara schablone;
    schablone.m_strName = m_Schablone.GetString();
    CString ordner = m_SchablonenPfad.GetString();
    if (ordner.IsEmpty()) {
        const CString profil = app != nullptr
                                   ? app->GetProfileString(kQuilletDDEEinstellungen, "Schablonen",
                                                           "c:\\vuq\\schablonen\\")
                                   : CString("c:\\vuq\\schablonen\\");
        ordner = QuilletDDEOhneBackslash(profil);
    }
    const DWORD ordnerArt = GetFileAttributes(ordner);
    if (ordnerArt == INVALID_FILE_ATTRIBUTES) {
        fehler.Format("10 Template Folder <%s> not found", ordner.operator const char*());
        return fehler;
    }
    // A path that exists but is a file gets 10a instead of 10; the wording is the same, so only
    // the code tells the two cases apart.
    if ((ordnerArt & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        fehler.Format("10a Template Folder <%s> not found", ordner.operator const char*());
        return fehler;
    }
    // The name is joined into a path: only a plain name may leave the folder
    // untouched.
    CString datei = ordner + "\\" + schablone.m_strName + ".BPS";
    // Has to stay ahead of the file query below, so that a name with path parts is never looked up
    // on disk.
    if (!IsPlainName(schablone.m_strName)) {
        fehler.Format("10 Template File <%s> not found", datei.operator const char*());
        return fehler;
    }
    if (GetFileAttributes(datei) == INVALID_FILE_ATTRIBUTES) {
        // A template "Rose" is tried as Rose.BPS and then as Rose.BPSX. datei keeps the name that
        // was found, and the settings, LoadBPS and the ring buffer section all read from it.
        datei += "X";
        if (GetFileAttributes(datei) == INVALID_FILE_ATTRIBUTES) {
            fehler.Format("10 Template File <%s> not found", datei.operator const char*());
            return fehler;
        }
    }
    CString bildPfad;
    int aufloesung = 254;
    CString fontOrdner;
    int statistik = 0;
    BOOL ganzesFeld = FALSE;
    // Indexed by needle number, so slot 0 stays unused and 99 is the last valid index. The flag is
    // needed because black is colour value 0 and could not be told from an unset entry.
    std::array<std::pair<bool, COLORREF>, kQuilletDDEMaxFarben + 1> farben{};
    {
        // The block destroys the ini reader before LoadBPS opens the same file.
        IniFile ini(datei);
        bildPfad = ini.GetString("JOX", "PNGFilePath", "");
        aufloesung = ini.GetInt("JOX", "PNGRes", 254);
        fontOrdner = QuilletDDEOhneBackslash(ini.GetString("JOX", "FontPfad", ""));
        statistik = ini.GetInt("JOX", "StatistikErzeugen", 0);
        if (!fontOrdner.IsEmpty()) {
            const DWORD art = GetFileAttributes(fontOrdner);
            if (art == INVALID_FILE_ATTRIBUTES) {
                fehler.Format("11 Font Folder <%s> not found", fontOrdner.operator const char*());
                return fehler;
            }
            if ((art & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                fehler.Format("11a Font Folder <%s> not found", fontOrdner.operator const char*());
                return fehler;
            }
        }
        // The program's profile only supplies the default; a PNGGesamtesStickfeld entry in the
        // template wins over it.
        const int profilFeld =
            app != nullptr
                ? int(app->GetProfileInt(kQuilletDDEEinstellungen, "PNGGesamtesStickfeld", 0))
                : 0;
        ganzesFeld = ini.GetInt("JOX", "PNGGesamtesStickfeld", profilFeld) != 0 ? TRUE : FALSE;
        int anzahl = ini.GetInt("NeedleColors", "Used", 0);
        if (anzahl >= 100 || anzahl < 0) {
            anzahl = kQuilletDDEMaxFarben;
        }
        for (int n = 1; n <= anzahl; ++n) {
            CString key;
            // Accepts both key spellings: needle 1 is looked up as Needle1RGB, then as
            // Needle01RGB. From 10 on both formats give the same key. A missing or malformed
            // colour leaves the slot unset and the loop goes on.
            key.Format("Needle%dRGB", n);
            CString wert = ini.GetString("NeedleColors", key, "");
            if (wert.IsEmpty()) {
                key.Format("Needle%02dRGB", n);
                wert = ini.GetString("NeedleColors", key, "");
            }
            COLORREF farbe = 0;
            if (QuilletDDELeseFarbe(wert, farbe)) {
                farben[size_t(n)] = {true, farbe};
            }
        }
    }
    if (!schablone.LoadBPS(datei)) {
        fehler.Format("2 Template File <%s> can not be loaded", datei.operator const char*());
        return fehler;
    }
    const CString text = m_Monogramm.GetString();
    if (text.IsEmpty()) {
        return "3 No Text Line given";
    }
    // atoi returns 0 for empty or non-numeric text, which falls below the range and ends in error
    // 4 as well.
    const int nadel = std::atoi(m_Nadel.GetString());
    if (nadel < 1 || nadel > kQuilletDDEMaxNadel) {
        return "4 Invalid Needle number";
    }
    CEdit_Doc* doc = app != nullptr ? app->CreateJobDocument(schablone) : nullptr;
    if (doc == nullptr) {
        return "5 Could not create Document";
    }
    // The design is closed on every way out from here.
    struct Schliesser {
        CEdit_Doc* doc;
        // Runs after the return value has been built, so return expressions may still use doc.
        // Nothing may hold on to the document or its view beyond this function.
        ~Schliesser() { doc->OnCloseDocument(); }
    } schliesser{doc};
    doc->SetSchablone(schablone);
    // Colours go over one at a time, because the set needles can have gaps and the pairs do not
    // form a plain COLORREF array.
    for (int n = 1; n <= kQuilletDDEMaxFarben; ++n) {
        if (farben[size_t(n)].first) {
            doc->SetFarben(&farben[size_t(n)].second, n, 1);
        }
    }
    CSchabloneView* view = nullptr;
    switch (CQuilletApp::GetJobView(*doc, view)) {
        case 6:
            return "7a View could not created";
        case 7:
            return "7 Illegal view type";
        default:
            break;
    }
    view->CenterDesign();
    TraceZeit("ReloadFontData");
    // Fonts load by title from the registry; the folder is only checked.
    view->ApplySchablone(false);
    TraceZeit("VorInsertAsMonogramm");
    // Must follow ApplySchablone, which sets up the font compared here. A name different from the
    // one the first field asks for counts as a failed load; later fields are not compared. The
    // count check guards m_Felder[0].
    if (schablone.m_nFelder > 0 &&
        view->GetTextController().GetSchrift().m_sName != schablone.m_Felder[0].schrift) {
        fehler.Format("6 Font File <%s> can not be loaded",
                      schablone.m_Felder[0].schrift.operator const char*());
        return fehler;
    }
    view->ImportText(nadel, text);
    TraceZeit("NachInsertAsMonogramm");
    if (bildPfad.IsEmpty()) {
        // ziel only supplies the folder for the error text; SpeichereInRingpuffer is not given it.
        // A status of 3 is reported as "13 ".
        CRingbufferPfad ziel;
        ziel.LoadFromIni(datei, "RingbufferSetting");
        if (ziel.m_strFolder.IsEmpty()) {
            ziel.LoadFromProfile(0);
        }
        int status = 0;
        if (!doc->SpeichereInRingpuffer(status)) {
            fehler.Format("%d ", status + 10);
            return fehler + doc->GetSpeicherStatusText(status, ziel.m_strFolder);
        }
    } else {
        TraceZeit("VorExportAlsBild");
        TraceMessage("Export Bild <%s>\n", bildPfad.operator const char*());
        const BildExport exporter = GetBildExport();
        // 0 means success. A missing exporter gives 50, which is reported as 70 because 20 is
        // added to export errors below.
        const int code = exporter != nullptr ? exporter(*view, bildPfad, aufloesung, ganzesFeld)
                                             : kQuilletDDEFehlerNichtUnterstuetzt;
        TraceZeit("NachExportAlsBild");
        if (code >= 1) {
            // Zero-filled, so the message simply ends after "Error " when the system has no text
            // for the code.
            char meldung[512] = {};
            FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                          DWORD(code), 0, meldung, sizeof(meldung), nullptr);
            fehler.Format("%d Bild <%s> Error ", code + 20, bildPfad.operator const char*());
            return fehler + meldung;
        }
        if (statistik > 0) {
            IniFile stat(QuilletDDEStichzahlDatei(bildPfad));
            stat.WriteInt("Muster", "Stichzahl", doc->GetGesamtStichzahl());
        }
    }
    return "1";
}
