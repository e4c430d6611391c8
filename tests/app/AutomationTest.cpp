// The automation through the real main frame: the DDE server library and
// its wire, the design-computation service answering a client of the same
// user, job request files (directly and through the job request mode's
// socket) and the directory-update notifier.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

#include "ProgrammUmgebung.h"
#include "app/AuftragsServer.h"
#include "app/QuilletDDEServer.h"
#include "app/auto/QuilletAutoClient.h"
#include "document/EditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "lettering/standardschrift/StandardSchrift.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/docview/DocTemplate.h"
#include "shell/automation/DirUpdateNotifier.h"
#include "shell/handshake/QemHandshake.h"
#include "shell/settings/IniFile.h"
#include "support/Blockschrift.h"
#include "support/StummeAnsicht.h"
#include "views/schablone/SchabloneView.h"

namespace progtest {

// Drives the program's automation from the client side to the answer. A test starts either the
// whole main frame or a server of its own, runs the client on a second thread and serves it by
// pumping messages on the test thread. The profile and the template files must be on disk before
// the start or the job that reads them. A job is a series of pokes ending with its text, and its
// outcome is read back from "MusterFertig" as a string; request files give the same kind of
// outcome as a number. The view below replaces the program's template view while jobs run.
class AutomationSchabloneView : public StummeAnsicht<CSchabloneView> {
    DECLARE_DYNCREATE(AutomationSchabloneView)
public:
    AutomationSchabloneView() = default;
    UndoToolState GetAnsichtZustand() const override { return UndoToolState{}; }
    void SetToolCmd(int) override {}
};
IMPLEMENT_DYNCREATE(AutomationSchabloneView, CSchabloneView)

namespace {

constexpr const char* kAutomationDienst = "QuilletTest";

// Runs a client on a thread of its own while this thread's event loop
// serves it, as the program's loop does.
void AutomationClient(const std::function<void()>& client) {
    // Set only after the client has returned, also when an ASSERT inside the client leaves it
    // early, since such an ASSERT returns from the lambda alone.
    std::atomic<bool> fertig{false};
    std::thread t([&] {
        client();
        fertig = true;
    });
    // The limit ends the pumping, not the client: the join below still waits until the client has
    // returned by itself.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!fertig && std::chrono::steady_clock::now() < ende) {
        ui::PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // After the join the client's writes to captured variables are visible here, so callers read
    // plain strings and flags without a lock.
    t.join();
}

// A server that keeps what it traces.
class AutomationTraceServer : public CDDEServer {
public:
    // Builds one topic with one item that starts as "0". Both are registered by address, which is
    // why they are members and not locals of this method.
    BOOL CreateTopics() override {
        m_topic.Create("Berechnen");
        AddTopic(&m_topic);
        m_item.Create("MusterFertig");
        m_topic.AddItem(&m_item);
        m_item.SetString("0");
        return TRUE;
    }
    void Trace(const char* format, ...) override {
        va_list args;
        va_start(args, format);
        // Longer texts are cut to 255 characters, and the cut text is what gets stored.
        char text[256];
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        traces.emplace_back(text);
    }
    // Compares whole entries, so the expected text must be the complete trace and not a part of
    // it.
    bool HatTrace(const std::string& text) const {
        return std::find(traces.begin(), traces.end(), text) != traces.end();
    }
    std::vector<std::string> traces;

private:
    CQuilletDDETopic m_topic;
    CDDEStringItem m_item;
};

class AutomationTest : public ProgrammUmgebung {
protected:
    // The base set-up comes first because m_root and m_runtime are used right after it. Service
    // sockets go to the test's own runtime folder, and the font is registered under the name that
    // SchreibeSchablone writes into its files.
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        m_schablonen = m_root / "schablonen";
        std::filesystem::create_directories(m_schablonen);
        DDESetzeOrdner(m_runtime.string());
        CSchrift::RegisterFont(m_schrift.c_str(), &Blockschrift);
    }
    void TearDown() override {
        // The export function and the peer's user are process-wide settings and would reach the
        // next test if they stayed. The program is ended before its socket folder is reset and its
        // font is taken away.
        CQuilletDDEServer::SetBildExport(nullptr);
        dde::SetPeerUidForTests(std::nullopt);
        Beende();
        DDESetzeOrdner("");
        CSchrift::UnregisterFont(m_schrift.c_str());
        ProgrammUmgebung::TearDown();
    }
    // The extra text lands inside [Einstellungen], so a bare line such as "PNGGesamtesStickfeld=1"
    // becomes a key of that section, while text beginning with a header opens a section of its
    // own. Returns null if the program does not start, which callers must check.
    CMainFrame* StarteMitDienst(const std::string& extra = "") {
        SchreibeProfil(std::string("[Einstellungen]\nLoadBMPAtNewDesign=0\n") + extra +
                       "[Pelmark]\nDDEDienst=" + kAutomationDienst + "\n");
        CMainFrame* frame = Starte();
        if (frame != nullptr) {
            // GetNextDocTemplate returns the template at pos and moves pos on. The first call
            // therefore only skips the first template, and the second yields the one whose view
            // class is replaced, before a job can open a design with it.
            POSITION pos = m_app->GetFirstDocTemplatePosition();
            m_app->GetNextDocTemplate(pos);
            m_app->GetNextDocTemplate(pos)->m_pViewClass = RUNTIME_CLASS(AutomationSchabloneView);
        }
        return frame;
    }
    // A template parameter file in the template folder: the test's
    // "Namensband" with the font the template view's controller holds, and
    // further lines for section "JOX" and others.
    std::string SchreibeSchablone(const std::string& name, const std::string& extra = "") {
        // The name carries its extension. The extra text follows the last key of [Schablone], so
        // it has to begin with its own header unless its lines are meant for that section. The
        // font is the value of m_schrift at the time of the call.
        const std::string path = (m_schablonen / name).string();
        SchreibeDatei(
            path,
            std::string("[Schablone]\nName=Namensband\nLayoutTyp=0\nZellen=2\nSpalten=2\nZeilen=1\n"
                        "ZellenBreite=600\nZellenHoehe=200\nSpaltenAbstand=20\nZeilenAbstand=30\n"
                        "Felder=1\nFeld1Art=1\nFeld1Breite=560\nFeld1ObenOffset=30\n"
                        "Feld1UntenOffset=30\nFeld1Zeilen=1\nFeld1Groesse=100\nFeld1Schrift=") +
                m_schrift + "\n" + extra);
        return path;
    }
    // Pokes the job's items, runs it and reads "MusterFertig".
    std::string Job(const std::string& folder, const std::string& name, const std::string& nadel,
                    const std::string& text) {
        // Stays in place if the connection, a poke or the request fails, so a broken conversation
        // cannot be mistaken for one of the program's own error texts.
        std::string ergebnis = "<kein>";
        AutomationClient([&] {
            CDDEConv conv;
            if (!conv.ConnectTo(kAutomationDienst, "Berechnen")) {
                return;
            }
            CString wert;
            // The order matters: "Monogramm" starts the job with the values poked before it, so it
            // comes last and gets the long time limit. Its length includes the closing zero; an
            // empty text is thus sent as one zero byte and not as no data. The first failing call
            // stops the chain.
            if (conv.Poke("SchablonenPfad", folder.c_str()) &&
                conv.Poke("Schablone", name.c_str()) && conv.Poke("Nadel", nadel.c_str()) &&
                conv.Poke(CF_TEXT, "Monogramm", reinterpret_cast<const uint8_t*>(text.c_str()),
                          text.size() + 1, kQuilletAutoJobZeitMs) &&
                conv.Request("MusterFertig", wert, 5000)) {
                ergebnis = wert.operator const char*();
            }
        });
        return ergebnis;
    }
    std::string Ordner() const { return m_schablonen.string(); }

    std::filesystem::path m_schablonen;
    // A test that wants another font in its templates must change this before it calls
    // SchreibeSchablone.
    std::string m_schrift = "Block";
};

TEST_F(AutomationTest, TheWireRefusesFramesBeyondTheirBoundsOrLength) {
    // The data is three bytes because the text's zero counts. In the header below, the numbers
    // stand with the low byte first: XTYP_POKE is 0x4090 and appears as 0x90, 0x40, and both names
    // have length 9.
    DDETransaktion t{XTYP_POKE, CF_TEXT, "Berechnen", "Monogramm", {'A', 'B', 0}};
    const std::vector<uint8_t> frame = DDESchreibeTransaktion(t);
    // Golden header: magic, type, format, topic, item and data lengths.
    const std::vector<uint8_t> kopf = {'Q', 'D', 'D', 'E', 0x90, 0x40, 1, 0,
                                       9,   0,   9,   0,   3,    0,    0, 0};
    ASSERT_EQ(std::vector<uint8_t>(frame.begin(), frame.begin() + 16), kopf);
    const auto gelesen = DDELeseTransaktion(frame.data(), frame.size());
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_EQ(gelesen->item, "Monogramm");
    // Two cases raise a length through a higher byte. f[9] = 1 turns the topic length 9 into 256 +
    // 9 = 265, and f[14] = 2 turns the data length 3 into 2 * 65536 + 3 = 131075. Cutting to 10
    // bytes ends the frame inside its 16-byte header.
    struct Fall {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> aendere;
    } faelle[] = {
        {"short by one", [](std::vector<uint8_t>& f) { f.pop_back(); }},
        {"one too many", [](std::vector<uint8_t>& f) { f.push_back(0); }},
        {"wrong magic", [](std::vector<uint8_t>& f) { f[0] = 'X'; }},
        {"topic beyond 255", [](std::vector<uint8_t>& f) { f[9] = 1; }},
        {"data beyond 64 KiB", [](std::vector<uint8_t>& f) { f[14] = 2; }},
        {"header only", [](std::vector<uint8_t>& f) { f.resize(10); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case damages a new copy of the valid frame, so the changes do not add up from case
        // to case.
        std::vector<uint8_t> f = frame;
        fall.aendere(f);
        EXPECT_FALSE(DDELeseTransaktion(f.data(), f.size()).has_value());
    }
    // Text without its zero is read within its length only.
    const uint8_t ohneNull[] = {'A', 'B', 'C'};
    // Three bytes without a zero are given with length 2: the result stops at "AB" although a
    // further letter follows.
    EXPECT_EQ(DDETextAusDaten(ohneNull, 2), "AB");
    // The service name becomes part of the socket's file name, as in "DDE-TraceDienst", so names
    // with a path or a leading dot are refused.
    EXPECT_FALSE(DDEIstDienstname("../x"));
    EXPECT_FALSE(DDEIstDienstname(".versteckt"));
    EXPECT_TRUE(DDEIstDienstname(kAutomationDienst));
}

// Uses a server of its own without the main frame, which lets the test read the traces.
TEST_F(AutomationTest, TheServerListsItsTopicsRefusesUnknownItemsAndAcceptsExecutes) {
    AutomationTraceServer server;
    ASSERT_TRUE(server.Create("TraceDienst"));
    std::vector<std::pair<std::string, std::string>> alle, eines, keines;
    CString topics;
    // Each flag starts as the opposite of what is expected, so a conversation that never comes
    // about fails the test.
    BOOL poke = TRUE, exec = FALSE, bekannt = FALSE;
    AutomationClient([&] {
        // An empty topic asks for all of them. "System" is in the answer although CreateTopics
        // does not add it.
        alle = CDDEConv::WildConnect("TraceDienst", "");
        // Topics are matched without regard to case, and the answer carries the registered
        // spelling, "Berechnen". The poke to "musterfertig" below shows the same for items.
        eines = CDDEConv::WildConnect("TraceDienst", "berechnen");
        keines = CDDEConv::WildConnect("TraceDienst", "Anderes");
        CDDEConv system;
        if (system.ConnectTo("TraceDienst", "System")) {
            system.Request("Topics", topics);
        }
        CDDEConv conv;
        if (conv.ConnectTo("TraceDienst", "Berechnen")) {
            poke = conv.Poke("Unbekannt", "x");
            bekannt = conv.Poke("musterfertig", "2");
            exec = conv.Exec("[irgendwas]");
        }
    });
    using Paar = std::pair<std::string, std::string>;
    // The order is part of the expectation: "System" stands first, then the server's own topic.
    EXPECT_EQ(alle, (std::vector<Paar>{{"TraceDienst", "System"}, {"TraceDienst", "Berechnen"}}));
    EXPECT_EQ(eines, (std::vector<Paar>{{"TraceDienst", "Berechnen"}}));
    EXPECT_TRUE(keines.empty());
    EXPECT_TRUE(server.HatTrace("Wild connect to Anderes refused"));
    EXPECT_STREQ(topics, "System\tBerechnen");
    EXPECT_TRUE(server.HatTrace("System topic request: Topics"));
    EXPECT_FALSE(poke);
    EXPECT_TRUE(server.HatTrace("Poke Berechnen|Unbekannt failed"));
    EXPECT_TRUE(bekannt);
    EXPECT_TRUE(exec);
    // Shut down by hand, so that the removal of the socket file is checked while the server object
    // still exists.
    server.Shutdown();
    EXPECT_FALSE(std::filesystem::exists(m_runtime / "DDE-TraceDienst"));
}

TEST_F(AutomationTest, AProgramOfAnotherUserIsRefusedBeforeAnyTransaction) {
    AutomationTraceServer server;
    ASSERT_TRUE(server.Create("TraceDienst"));
    // Makes the peer appear as a user other than the one running the test; TearDown takes this
    // back.
    dde::SetPeerUidForTests(::getuid() + 1);
    bool geschlossen = false;
    AutomationClient([&] {
        // Past our own client's check: a raw connection sending a connect.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, server.GetSocketPath().c_str());
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            // A connect frame carries the topic in the topic's place and the service name in the
            // item's place, with no data.
            const std::vector<uint8_t> frame =
                DDESchreibeTransaktion({XTYP_CONNECT, 0, "System", "TraceDienst", {}});
            ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
            uint8_t antwort[16];
            // Stays false if the connection cannot be made at all, so the test passes only when a
            // connected client gets no 12-byte answer.
            geschlossen = dde::LeseGenau(fd, antwort, 12, 3000) == false;
        }
        ::close(fd);
    });
    EXPECT_TRUE(geschlossen);
    // The refusal comes before the server's own handling: neither a conversation nor a trace is
    // left behind.
    EXPECT_TRUE(server.GetConvList().IsEmpty());
    EXPECT_TRUE(server.traces.empty());
}

TEST_F(AutomationTest, TheFrameServesTheNamedServiceAndShutsItDownWithItsWindow) {
    CMainFrame* frame = StarteMitDienst();
    ASSERT_NE(frame, nullptr);
    CQuilletDDEServer& server = frame->GetDDEServer();
    ASSERT_TRUE(server.IsCreated());
    // The values before the first job: no result yet, and needle 1 as the preset.
    EXPECT_STREQ(server.MusterFertig().GetString(), "0");
    EXPECT_STREQ(server.Nadel().GetString(), "1");
    std::string topics;
    AutomationClient([&] {
        std::ostringstream out, err;
        // Runs the command-line client in this process, with the service name and the command as
        // its arguments; the streams stand in for its output.
        QuilletAutoMain({kAutomationDienst, "topics"}, out, err);
        topics = out.str();
    });
    EXPECT_EQ(topics, "System\tBerechnen\n");
    // Copied before the program ends, because the server belongs to the frame and cannot be asked
    // afterwards.
    const std::string socket = server.GetSocketPath();
    EXPECT_TRUE(std::filesystem::exists(socket));
    Beende();
    EXPECT_FALSE(std::filesystem::exists(socket));
}

TEST_F(AutomationTest, NoServiceIsRegisteredWithoutAName) {
    // Written directly, since StarteMitDienst would always add a service name.
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->GetDDEServer().IsCreated());
    EXPECT_FALSE(frame->IsAuftragsModus());
}

TEST_F(AutomationTest, EveryErrorOfTheJobHasItsText) {
    ASSERT_NE(StarteMitDienst(), nullptr);
    const std::string ordner = Ordner();
    SchreibeDatei((m_schablonen / "eine.datei").string(), "x");
    // The folder ends with a backslash here, while the expected message names it without one.
    SchreibeSchablone("Fontweg.BPS", "[JOX]\nFontPfad=" + ordner + "/fehlt\\\n");
    SchreibeSchablone("Fontdatei.BPS", "[JOX]\nFontPfad=" + ordner + "/eine.datei\n");
    // A readable file without a [Schablone] section: it is found but cannot be loaded, which
    // separates code 2 from code 10.
    SchreibeDatei((m_schablonen / "Kaputt.BPS").string(), "[Anderes]\nx=1\n");
    SchreibeSchablone("Gut.BPS");
    SchreibeSchablone("Andere.BPS");
    {
        // Starts from a valid template and changes only the font to a name that is not registered,
        // so the job gets as far as loading the font.
        IniFile ini((m_schablonen / "Andere.BPS").string().c_str());
        ini.WriteString("Schablone", "Feld1Schrift", "GibtEsNicht");
    }
    // The "a" codes mean that the path exists but is a file and not a folder. "Nichts" is reported
    // with .BPSX because that is the second and last attempt after .BPS, whereas the name with
    // "..\\" is reported with .BPS. Needles 0 and 20 lie just outside the valid range of 1 to 19.
    struct Fall {
        std::string ordner, name, nadel, text, erwartet;
    } faelle[] = {
        {"", "Gut", "1", "A", "10 Template Folder <c:\\vuq\\schablonen> not found"},
        {ordner + "/fehlt", "Gut", "1", "A", "10 Template Folder <" + ordner + "/fehlt> not found"},
        {ordner + "/eine.datei", "Gut", "1", "A",
         "10a Template Folder <" + ordner + "/eine.datei> not found"},
        {ordner, "Nichts", "1", "A", "10 Template File <" + ordner + "\\Nichts.BPSX> not found"},
        {ordner, "..\\x", "1", "A", "10 Template File <" + ordner + "\\..\\x.BPS> not found"},
        {ordner, "Fontweg", "1", "A", "11 Font Folder <" + ordner + "/fehlt> not found"},
        {ordner, "Fontdatei", "1", "A", "11a Font Folder <" + ordner + "/eine.datei> not found"},
        {ordner, "Kaputt", "1", "A",
         "2 Template File <" + ordner + "\\Kaputt.BPS> can not be loaded"},
        {ordner, "Gut", "1", "", "3 No Text Line given"},
        {ordner, "Gut", "0", "A", "4 Invalid Needle number"},
        {ordner, "Gut", "20", "A", "4 Invalid Needle number"},
        {ordner, "Andere", "1", "A", "6 Font File <GibtEsNicht> can not be loaded"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.erwartet);
        EXPECT_EQ(Job(fall.ordner, fall.name, fall.nadel, fall.text), fall.erwartet);
        // All cases run in the same program, so a failed job must leave neither an open design nor
        // a pending template for the next one.
        EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
        EXPECT_EQ(m_app->TakePendingSchablone(), nullptr);
    }
}

TEST_F(AutomationTest, WithoutAPicturePathTheDesignGoesToTheRingBufferWhichIsNotReachable) {
    ASSERT_NE(StarteMitDienst(), nullptr);
    SchreibeSchablone("Gut.BPSX");  // found through the second attempt
    // Needle 19 is the highest one accepted. The expected text holds the umlaut as the single byte
    // F6, not as UTF-8, and the comparison is byte by byte.
    const std::string ergebnis = Job(Ordner(), "Gut", "19", "Anna");
    // No machine folder is set up: the ring buffer cannot be reached.
    EXPECT_EQ(ergebnis, "4108 Ringbufferzugriff nicht m\xF6glich (2)\nPath:<>");
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(m_app->TakePendingSchablone(), nullptr);
}

TEST_F(AutomationTest, AnAdviseLinkOnTheResultReceivesEveryResult) {
    ASSERT_NE(StarteMitDienst(), nullptr);
    SchreibeSchablone("Gut.BPS");
    std::vector<std::pair<std::string, std::string>> erhalten;
    AutomationClient([&] {
        CDDEConv conv;
        // If this fails, only the client ends; the size check after the loop then reports the
        // empty list.
        ASSERT_TRUE(conv.ConnectTo(kAutomationDienst, "Berechnen"));
        ASSERT_TRUE(conv.AdviseStart("MusterFertig"));
        EXPECT_FALSE(conv.AdviseStart("Unbekannt"));
        conv.Poke("SchablonenPfad", Ordner().c_str());
        conv.Poke("Schablone", "Gut");
        // Needle 0 makes the first job fail with code 4, and needle 1 lets the second one run on
        // to the ring buffer. The other pokes send nothing over the link, so exactly two results
        // arrive.
        conv.Poke("Nadel", "0");
        conv.Poke("Monogramm", "A");
        conv.Poke("Nadel", "1");
        // Length 2 is the letter and its zero.
        conv.Poke(CF_TEXT, "Monogramm", reinterpret_cast<const uint8_t*>("B"), 2,
                  kQuilletAutoJobZeitMs);
        erhalten = conv.TakeAdvise();
    });
    ASSERT_EQ(erhalten.size(), 2u);
    EXPECT_EQ(erhalten[0],
              std::make_pair(std::string("MusterFertig"), std::string("4 Invalid Needle number")));
    EXPECT_EQ(erhalten[1].first, "MusterFertig");
    // Only the code is compared here, because the text after it depends on the ring buffer's path.
    EXPECT_EQ(erhalten[1].second.substr(0, 5), "4108 ");
}

// The export hook takes a plain function without an object, so what it receives is kept in static
// fields. They must be filled during the call, because the job closes its design before the test
// can look at it. Returning 0 reports success, which lets the job go on to its result "1".
struct AutomationExport {
    static inline std::string pfad;
    static inline int dpi = 0;
    static inline BOOL ganz = FALSE;
    static inline bool hatText = false;
    static inline std::map<int, COLORREF> farben;
    static int Exportiere(CVuqView& view, const char* path, int res, BOOL whole) {
        pfad = path;
        dpi = res;
        ganz = whole;
        auto* doc = dynamic_cast<CEdit_Doc*>(view.GetDocument());
        hatText = doc != nullptr && doc->IsSchablonenDesign();
        // Needle 99 is the last one read and 2 is the one with the incomplete colour.
        for (int n : {1, 2, 99}) {
            farben[n] = doc != nullptr ? doc->GetFarbe(n, TRUE) : 0;
        }
        SchreibeDatei(path, "PNG");
        return 0;
    }
};

TEST_F(AutomationTest, ThePictureIsExportedWithItsResolutionAndTheStitchCountWritten) {
    // This setting is what arrives at the export as its last argument, TRUE.
    ASSERT_NE(StarteMitDienst("PNGGesamtesStickfeld=1\n"), nullptr);
    CQuilletDDEServer::SetBildExport(&AutomationExport::Exportiere);
    const std::string bild = (m_root / "Muster.PNG").string();
    SchreibeSchablone(
        "Bild.BPS",
        "[JOX]\nPNGFilePath=" + bild +
            "\nPNGRes=300\nStatistikErzeugen=1\n"
            "[NeedleColors]\nUsed=150\nNeedle1RGB=10,20,30\nNeedle02RGB=1,2\nNeedle99RGB=5,6,7\n");
    EXPECT_EQ(Job(Ordner(), "Bild", "2", "Anna"), "1");
    EXPECT_EQ(AutomationExport::pfad, bild);
    EXPECT_EQ(AutomationExport::dpi, 300);
    EXPECT_TRUE(AutomationExport::ganz);
    EXPECT_TRUE(AutomationExport::hatText);
    // "Used" of 150 reads 99 needles; a text with one comma sets nothing.
    EXPECT_EQ(AutomationExport::farben[1], RGB(10, 20, 30));
    EXPECT_EQ(AutomationExport::farben[99], RGB(5, 6, 7));
    // RGB(1, 2, 0) is what needle 2 would get if the missing third number were read as zero.
    EXPECT_NE(AutomationExport::farben[2], RGB(1, 2, 0));
    // The statistics file takes the picture's path with another extension. The default of -1
    // separates a missing entry from a design with no stitches.
    IniFile stat((m_root / "Muster.INI").string().c_str());
    EXPECT_GE(stat.GetInt("Muster", "Stichzahl", -1), 0);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    // Without the design view's export the failure has its text.
    CQuilletDDEServer::SetBildExport(nullptr);
    const std::string ergebnis = Job(Ordner(), "Bild", "2", "Anna");
    // rfind with position 0 tests for a prefix: the error number that follows is left open.
    EXPECT_EQ(ergebnis.rfind("70 Bild <" + bild + "> Error ", 0), 0u) << ergebnis;
}

TEST_F(AutomationTest, OnlyExitInAnyCaseClosesTheProgram) {
    CMainFrame* frame = StarteMitDienst();
    ASSERT_NE(frame, nullptr);
    AutomationClient([&] {
        CDDEConv conv;
        ASSERT_TRUE(conv.ConnectTo(kAutomationDienst, "Berechnen"));
        // The poke itself succeeds with any text; whether the program closes is decided by the
        // value.
        EXPECT_TRUE(conv.Poke("Exit", "quit"));
    });
    // Gives a close that might still be waiting in the queue the chance to happen before the frame
    // is checked.
    ui::PumpMessages();
    ASSERT_EQ(GetMainFrame(), frame);
    AutomationClient([&] {
        CDDEConv conv;
        ASSERT_TRUE(conv.ConnectTo(kAutomationDienst, "Berechnen"));
        EXPECT_TRUE(conv.Poke("Exit", "exit"));
    });
    // Closing takes effect through the message loop and may need several rounds. From here on the
    // test asks GetMainFrame and no longer uses its frame pointer.
    for (int i = 0; i < 20 && GetMainFrame() != nullptr; ++i) {
        ui::PumpMessages();
    }
    EXPECT_EQ(GetMainFrame(), nullptr);
}

// Under X the program's own export writes the job's picture, which is kept.
TEST_F(AutomationTest, UnderXTheJobsPictureIsWrittenAndKept) {
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform == nullptr || std::string(plattform) != "xcb") {
        GTEST_SKIP()
            << "pictures under Xvfb: run with QT_QPA_PLATFORM=xcb, as scripts/test.sh does";
    }
    // The job writes its name in the program's own font, read from the
    // font folder the program fills at start.
    const std::filesystem::path fonts = m_root / "fonts";
    std::filesystem::create_directories(fonts);
    // Has to be written before the start, because that is when the font folder is filled.
    SchreibeDatei(Pfad("vuq_data.ini"), "[DATEN PFAD]\nFONT DATA=" + fonts.string() + "\n");
    // Set before the template is written, so that the template's field names this font and not the
    // block font.
    m_schrift = kStandardSchriftTitel;
    ASSERT_NE(StarteMitDienst(), nullptr);
    const std::string ordner = std::string(QUILLET_TEST_OUTPUT_DIR) + "/xvfb/app/main";
    std::filesystem::create_directories(ordner);
    const std::string bild = ordner + "/dde_monogramm.png";
    // The output folder outlives the test, so a picture from an earlier run could otherwise pass
    // for this job's.
    std::filesystem::remove(bild);
    SchreibeSchablone("Bild.BPS", "[JOX]\nPNGFilePath=" + bild + "\nPNGRes=96\nStatistikErzeugen=1\n");
    const std::string ergebnis = Job(Ordner(), "Bild", "2", "Anna");
    if (ergebnis.rfind("70 Bild", 0) == 0) {
        GTEST_SKIP() << "this build's design view has no picture export: " << ergebnis;
    }
    ASSERT_EQ(ergebnis, "1");
    QImage png(QString::fromStdString(bild));
    ASSERT_FALSE(png.isNull());
    IniFile stat((ordner + "/dde_monogramm.ini").c_str());
    // The bound is well above zero, so that a design with only a few stray stitches does not pass.
    EXPECT_GT(stat.GetInt("Muster", "Stichzahl", -1), 100) << "the name is stitched";
    // The realistic picture shows the name's stitches: opaque pixels on the
    // transparent ground, in each third of the picture's width, where the
    // letters stand.
    int gestickt[3] = {};
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            if (qAlpha(png.pixel(x, y)) != 0) {
                // Integer division gives the third: at a width of 300, x = 99 gives 0, x = 100
                // gives 1 and x = 299 gives 2.
                ++gestickt[std::min(2, 3 * x / png.width())];
            }
        }
    }
    for (int drittel = 0; drittel < 3; ++drittel) {
        // A sixtieth of the whole picture is a twentieth of one third. At 300 x 100 pixels each
        // third has 10000 pixels and needs more than 500 opaque ones.
        EXPECT_GT(gestickt[drittel], png.width() * png.height() / 60) << "third " << drittel;
    }
}

// ---- job request files ------------------------------------------------------

class AutomationJobTest : public AutomationTest {
protected:
    // Always writes the same file, so a second request replaces the first one.
    std::string Auftrag(const std::string& text) {
        const std::string path = (m_root / "auftrag.ini").string();
        SchreibeDatei(path, text);
        return path;
    }
};

// RunJobFile is called directly, without a client or a second thread. Its numbers match the
// leading codes of the DDE texts: 2 for the template, 3 for no text and 4 for the needle. A
// missing needle counts as an invalid one, and the template is given as a full path with its
// extension.
TEST_F(AutomationJobTest, TheRequestsLinesNeedleAndTemplateDecideTheCode) {
    ASSERT_NE(StarteMitDienst(), nullptr);
    const std::string schablone = SchreibeSchablone("Gut.BPS");
    const std::string ziel = (m_root / "ziel.NCS").string();
    const std::string setup = "[Setup]\nSchablone=" + schablone + "\nZieldatei=" + ziel + "\n";
    struct Fall {
        const char* name;
        std::string text;
        int code;
    } faelle[] = {
        {"line 1 empty, line 2 set", setup + "[Text]\nNadel=1\nLine1=\nLine2=B\n", 3},
        {"needle missing", setup + "[Text]\nLine1=A\n", 4},
        {"needle 20", setup + "[Text]\nNadel=20\nLine1=A\n", 4},
        {"template missing",
         "[Setup]\nSchablone=" + Ordner() + "/fehlt.BPS\n[Text]\nNadel=1\nLine1=A\n", 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(m_app->RunJobFile(Auftrag(fall.text).c_str()), fall.code);
        EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
        EXPECT_EQ(m_app->TakePendingSchablone(), nullptr);
    }
}

// Needs no running program, because ReadJobText is static and works on the file alone. A line that
// is absent ends the text just as an empty one does: without Line3, Line4 is dropped.
TEST_F(AutomationJobTest, TheTextIsTheLinesUpToTheFirstEmptyOne) {
    struct Fall {
        const char* zeilen;
        const char* text;
    } faelle[] = {
        {"Line1=A\nLine2=B\n", "A\nB"},
        {"Line1=A\nLine2=B\nLine4=D\n", "A\nB"},
        {"Line1=\nLine2=B\n", ""},
        {"", ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeilen);
        IniFile auftrag(Auftrag(std::string("[Text]\n") + fall.zeilen).c_str());
        EXPECT_STREQ(CQuilletApp::ReadJobText(auftrag), fall.text);
    }
}

TEST_F(AutomationJobTest, AJobWritesADesignThatOpensAgain) {
    ASSERT_NE(StarteMitDienst(), nullptr);
    const std::string schablone = SchreibeSchablone("Gut.BPS");
    const std::string ziel = (m_root / "ziel.NCS").string();
    const std::string auftrag = Auftrag("[Setup]\nSchablone=" + schablone + "\nZieldatei=" + ziel +
                                        "\n[Text]\nNadel=3\nLine1=A\nLine2=B\nLine4=D\n");
    // 1 means success, as "1" does in "MusterFertig".
    EXPECT_EQ(m_app->RunJobFile(auftrag.c_str()), 1);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    EXPECT_EQ(m_app->TakePendingSchablone(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(ziel));
    // The job has already closed its design, so this one is really read from the file.
    auto* wieder = dynamic_cast<CEdit_Doc*>(m_app->OpenDocumentFile(ziel.c_str()));
    ASSERT_NE(wieder, nullptr);
    EXPECT_TRUE(wieder->IsSchablonenDesign());
    wieder->OnCloseDocument();
}

TEST_F(AutomationJobTest, TheJobRequestModeAnswersThroughItsSocket) {
    // The text brings its own header, so the key is read from [Pelmark] and not from
    // [Einstellungen].
    CMainFrame* frame = StarteMitDienst("[Pelmark]\nAuftragsModus=1\n");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsAuftragsModus());
    ASSERT_TRUE(frame->GetAuftragsServer().IsOffen());
    const std::string schablone = SchreibeSchablone("Gut.BPS");
    const std::string ziel = (m_root / "ziel2.NCS").string();
    const std::string auftrag = Auftrag("[Setup]\nSchablone=" + schablone + "\nZieldatei=" + ziel +
                                        "\n[Text]\nNadel=1\nLine1=Anna\n");
    std::string antwort;
    int status = -1;
    AutomationClient([&] {
        std::ostringstream out, err;
        // The command prints the job's code and a line end, while its return value tells
        // separately that the command itself worked.
        status = QuilletAutoMain({"job", auftrag}, out, err);
        antwort = out.str();
    });
    EXPECT_EQ(antwort, "1\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(ziel));
    // A path beyond 255 characters is not sent.
    int lang = 0;
    // Starts from 0, so the -1 can only come from Sende; with 300 characters the path is 45 over
    // the limit.
    AutomationClient([&] { lang = CAuftragsServer::Sende(std::string(300, 'x'), 2000); });
    EXPECT_EQ(lang, -1);
}

}  // namespace
}  // namespace progtest
