// Sending the open design to the machine in the running program: the keys,
// the menu command and "Sticken" put its machine stitch file into the
// current target, the next ring-buffer slot or the machine folder; a target
// that refuses says why and changes nothing.
#include <QTest>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "dialogs/ringbuffer/RingbufferResources.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "document/maschine/LockedIniFile.h"
#include "document/maschine/MaschinenSenden.h"
#include "document/maschine/RingbufVerwaltung.h"
#include "document/maschine/RingbufferPfad.h"
#include "document/maschinendatei/MaschinenDatei.h"
#include "model/stichdaten/DatenArray.h"
#include "../platform/ui/dialogs/DialogTestSupport.h"

namespace {

using progtest::LeseDatei;
using progtest::ProgrammUmgebung;

class MaschineSendenTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        CRingbufVerwaltung::ResetShared();
        m_ring = (m_root / "maschine" / "Kesto" / "MUSTER").string();
        m_ini = (m_root / "maschine" / "Kesto" / "Kesto.INI").string();
        m_muster = Pfad("Probe.NC");
        progtest::SchreibeMuster(m_muster);
    }
    void TearDown() override {
        Beende();
        CRingbufVerwaltung::ResetShared();
        ProgrammUmgebung::TearDown();
    }
    // The program with the probe design open and the given machine target.
    CEdit_View* StarteMitZiel(int typ, const std::string& weiteres = "") {
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n[Pelmark]\nKestoRingbufferPath=" + m_ring +
                       "\nKestoRingbufferTyp=" + std::to_string(typ) + "\n" + weiteres);
        CMainFrame* frame = Starte();
        if (frame == nullptr) {
            return nullptr;
        }
        return progtest::OeffneImFenster(*m_app, frame, m_muster);
    }
    void Ring(int wn, int rn) {
        std::filesystem::create_directories(m_ring);
        for (const auto& [key, value] : {std::pair{kMiRingOn, wn < 0 ? 0 : 1}, {kMiRingWn, wn}, {kMiRingRn, rn},
                                         {kMiRingBuf, 11}, {kMiRingTimeout, 1}}) {
            WritePrivateProfileString(kMaschinenSektion, key, std::to_string(value).c_str(), m_ini.c_str());
        }
    }
    std::string RingWert(const char* key) const {
        char buffer[64] = {};
        GetPrivateProfileString(kMaschinenSektion, key, "", buffer, sizeof buffer, m_ini.c_str());
        return buffer;
    }
    // Ctrl and a function key pressed on the design view, as a user does.
    static void StrgTaste(CEdit_View* view, Qt::Key taste) {
        view->SetFocus();
        QTest::keyClick(view->GetWidget(), taste, Qt::ControlModifier);
        QTest::keyRelease(view->GetWidget(), Qt::Key_Control);
    }
    // The machine file the design itself writes, for comparison.
    static std::string EigeneMaschinenDatei(CEdit_Doc& doc, const std::string& pfad) {
        CDatenArray daten;
        doc.BaueDateiStichdaten(daten);
        EXPECT_TRUE(doc.SchreibeMaschinenDatei(pfad.c_str(), daten));
        return LeseDatei(pfad);
    }
    std::vector<std::string> Dateien() const {
        std::vector<std::string> namen;
        std::error_code fehler;
        for (const auto& e : std::filesystem::directory_iterator(m_ring, fehler)) {
            if (e.path().filename() != "ROVOD_UVO.DIS") {
                namen.push_back(e.path().filename().string());
            }
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    std::string m_ring;
    std::string m_ini;
    std::string m_muster;
};

uint32_t U32(const std::string& b, size_t o) {
    return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8 | uint32_t(uint8_t(b[o + 2])) << 16 |
           uint32_t(uint8_t(b[o + 3])) << 24;
}

TEST_F(MaschineSendenTest, CtrlF2WritesTheMachineFileIntoTheMachineFolder) {
    std::filesystem::create_directories(m_ring);
    CEdit_View* view = StarteMitZiel(kPfadTC);
    ASSERT_NE(view, nullptr);
    StrgTaste(view, Qt::Key_F2);
    ASSERT_EQ(Dateien(), std::vector<std::string>{"Probe.K00"});
    const std::string datei = LeseDatei(m_ring + "/Probe.K00");
    ASSERT_GT(datei.size(), 2048u);
    EXPECT_EQ((datei.size() - 2048) % 4, 0u);
    // The header: the record count, the fixed marks, the byte run 0..15.
    EXPECT_EQ(U32(datei, 19), (datei.size() - 2048) / 4);
    EXPECT_EQ(uint8_t(datei[81]), 127);
    EXPECT_EQ(datei.substr(256, 3), "???");
    EXPECT_EQ(datei.substr(320, 17), std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x0F", 17));
    // The records: the zigzag's first stitches (20, 60) and (20, -60), the
    // end record last.
    const std::string zickzack("\x14\xC4\x00\x00\x14\x3C\x00\x00", 8);
    EXPECT_NE(datei.find(zickzack, 2048), std::string::npos);
    EXPECT_EQ(datei.substr(datei.size() - 4), std::string("\x00\x00\x01\x80", 4));
    // Byte for byte what the design writes as its machine file.
    EXPECT_EQ(datei, EigeneMaschinenDatei(*static_cast<CEdit_Doc*>(view->GetDocument()), Pfad("eigen.K00")));
    // The design itself is untouched.
    EXPECT_FALSE(view->GetDocument()->IsModified());
}

TEST_F(MaschineSendenTest, TheMenuCommandFillsTheNextRingSlotAndMovesTheWriteIndex) {
    Ring(3, 3);
    CEdit_View* view = StarteMitZiel(kRingbuffer);
    ASSERT_NE(view, nullptr);
    GetMainFrame()->SendMessage(WM_COMMAND, ID_RINGBUFFER_SPEICHERN, 0);
    EXPECT_EQ(Dateien(), std::vector<std::string>{"ZAVI1_03.K00"});
    EXPECT_EQ(RingWert(kMiRingWn), "4");
    EXPECT_EQ(RingWert(kMiRingRn), "3");
    EXPECT_EQ(LeseDatei(m_ring + "/ZAVI1_03.K00"), EigeneMaschinenDatei(*static_cast<CEdit_Doc*>(view->GetDocument()), Pfad("eigen.K00")));
    // Ctrl+F1 and F10 take the next slot.
    StrgTaste(view, Qt::Key_F1);
    EXPECT_EQ(RingWert(kMiRingWn), "5");
    view->SetFocus();
    QTest::keyClick(view->GetWidget(), Qt::Key_F10);
    EXPECT_EQ(RingWert(kMiRingWn), "6");
    EXPECT_TRUE(std::filesystem::exists(m_ring + "/ZAVI1_05.K00"));
}

// Each refusal shows its message; no file is written and the ring keys keep
// their values.
TEST_F(MaschineSendenTest, ARefusingTargetSaysWhyAndChangesNothing) {
    struct Fall {
        const char* name;
        int typ;
        int wn;  // -1: no machine INI, -2: no folder at all
        int rn;
        std::string meldung;
    };
    const std::string pfad = "\nPath:<" + m_ring + ">";
    const Fall faelle[] = {
        {"ring full", kRingbuffer, 2, 3, "Kein Platz im Ringpuffer frei!"},
        {"ring off", kRingbuffer, -1, 0, "Ringbuffer nicht aktiv (4)" + pfad},
        {"folder missing", kPfadTC, -2, 0, "Ringbufferzugriff nicht m\xF6glich (2)" + pfad},
        {"other format", kPfadDST, -3, 0, "Speichern des Musters nicht m\xF6glich! (0)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove_all(m_root / "maschine");
        if (f.wn >= -1) {
            Ring(f.wn, f.rn);
        } else if (f.wn == -3) {
            std::filesystem::create_directories(m_ring);
        }
        CEdit_View* view = StarteMitZiel(f.typ);
        ASSERT_NE(view, nullptr);
        const std::vector<std::string> vorher = Dateien();
        const std::string wn = RingWert(kMiRingWn);
        ui::ModalScript script;
        script.AnswerMessageBox(IDOK, f.meldung.c_str());
        StrgTaste(view, Qt::Key_F2);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(Dateien(), vorher);
        EXPECT_EQ(RingWert(kMiRingWn), wn);
        Beende();
    }
}

TEST_F(MaschineSendenTest, StickenGoesStraightToTheSwitchedOnLink) {
    std::filesystem::create_directories(m_ring);
    CEdit_View* view = StarteMitZiel(kPfadTC, "KestoRingbufferAktiv=1\nKestoRingbufferAuswahlAnzeigen=0\n");
    ASSERT_NE(view, nullptr);
    StrgTaste(view, Qt::Key_F3);
    EXPECT_EQ(Dateien(), std::vector<std::string>{"Probe.K00"});
    // The tool-bar button and the quick-start tile "Maschine" send it too.
    CMainFrame* frame = GetMainFrame();
    CBasisToolBar& leiste = frame->GetMainToolBar();
    const int knopf = leiste.CommandToIndex(ID_STICKEN);
    ASSERT_GE(knopf, 0);
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    leiste.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    CRect rechteck;
    leiste.GetItemRect(knopf, &rechteck);
    const CPoint mitte = rechteck.CenterPoint();
    for (int weg = 0; weg < 2; ++weg) {
        SCOPED_TRACE(weg);
        std::filesystem::remove(m_ring + "/Probe.K00");
        if (weg == 0) {
            leiste.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mitte.x, mitte.y));
            leiste.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mitte.x, mitte.y));
        } else {
            ui::ModalScript script;
            script.Then(DialogStep("Schnellstart", [](ui::DialogDriver& d) { d.Click(IDC_SS_MASCHINE); }));
            frame->SendMessage(WM_COMMAND, ID_SCHNELLSTART, 0);
            EXPECT_EQ(script.Remaining(), 0u);
        }
        EXPECT_EQ(Dateien(), std::vector<std::string>{"Probe.K00"});
    }
}

// Switched off, the machine selection comes first: cancelled, nothing is
// sent; confirmed, the chosen machine takes the design.
TEST_F(MaschineSendenTest, StickenAsksForTheMachineWhileTheLinkIsOff) {
    std::filesystem::create_directories(m_ring);
    CEdit_View* view = StarteMitZiel(kPfadTC, "KestoRingbufferPath1=" + m_ring + "|Halle\nKestoRingbufferTyp1=4\n");
    ASSERT_NE(view, nullptr);
    {
        ui::ModalScript script;
        script.Then(DialogStep("Kesto Ringbuffer", [](ui::DialogDriver& d) {
            CString titel;
            CWnd::FromHandle(d.Window())->GetWindowText(titel);
            EXPECT_EQ(std::string(titel), "Kesto Ringbuffer / Maschinenpfad ausw\xE4hlen");
            d.Click(IDCANCEL);
        }));
        GetMainFrame()->SendMessage(WM_COMMAND, ID_STICKEN, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_TRUE(Dateien().empty());
    {
        ui::ModalScript script;
        script.Then(DialogStep("Kesto Ringbuffer", [](ui::DialogDriver& d) { d.Click(IDOK); }));
        StrgTaste(view, Qt::Key_F3);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(Dateien(), std::vector<std::string>{"Probe.K00"});
}

// An empty design has nothing to send: the commands are disabled and do
// nothing.
TEST_F(MaschineSendenTest, AnEmptyDesignSendsNothing) {
    std::filesystem::create_directories(m_ring);
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n[Pelmark]\nKestoRingbufferPath=" + m_ring +
                   "\nKestoRingbufferTyp=4\n");
    ASSERT_NE(Starte(), nullptr);
    ASSERT_NE(m_app->CreateNewDocument(kNeuesMuster), nullptr);
    CEdit_View* view = GetActiveEditView();
    ASSERT_NE(view, nullptr);
    for (UINT id : {ID_KESTO_MEMORY, ID_RINGBUFFER_SPEICHERN, ID_STICKEN}) {
        SCOPED_TRACE(id);
        struct Schalter : CCmdUI {
            void Enable(BOOL an) override { aktiv = an != FALSE; }
            bool aktiv = true;
        } status;
        status.m_nID = id;
        EXPECT_TRUE(status.DoUpdate(GetMainFrame(), TRUE));
        EXPECT_FALSE(status.aktiv);
        GetMainFrame()->SendMessage(WM_COMMAND, id, 0);
    }
    EXPECT_TRUE(Dateien().empty());
}

TEST(MaschinenDateiName, KeepsWhatAFileNameCanHold) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Probe", "Probe"}, {"a/b\\c:d", "abcd"}, {" x?*| ", "x"}, {"..", ""}, {"", ""}, {"M\xFCster", "M\xFCster"},
    };
    for (const auto& [ein, aus] : faelle) {
        EXPECT_EQ(std::string(MaschinenDateiName(ein)), aus) << ein;
    }
}

}  // namespace
