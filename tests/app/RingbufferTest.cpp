// The machine link in the running program: Einstellungen > "KESTO
// Ringbuffer/Maschinenpfad Einstellung" opens the settings dialog, the
// ring-buffer window follows "Sticken >> Ringbuffer / Maschinenpfad" and
// opens the contents list, against the stand-in machine program.
#include "../document/maschine/KestoTestPeer.h"
#include "../shell/QemTestPeer.h"
#include "ProgrammUmgebung.h"
#include "controls/FensterImBereich.h"
#include "dialogs/ringbuffer/PoolSelectDlg.h"
#include "dialogs/ringbuffer/RingbufferFullDlg.h"
#include "dialogs/ringbuffer/RingbufferResources.h"
#include "dialogs/ringbuffer/RingbufferWnd.h"
#include "document/maschine/LockedIniFile.h"
#include "document/maschine/RingbufVerwaltung.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/ui/controls/ListCtrl.h"
#include "../platform/ui/dialogs/DialogTestSupport.h"

namespace {

using progtest::ProgrammUmgebung;

// Runs the started program against a temporary tree in which m_ring and m_ring2 play the machine
// folders and m_ini the file the machine reports its state in. Each test first writes a profile,
// then calls Starte, and reads the outcome back from window texts, from controls and through
// Profilwert. Dialogs are modal and block the call that opens them, so their steps are queued in a
// ui::ModalScript beforehand and run while that call waits. Ring and Slot set up the machine's
// side; Liste, Taste, Zeile and Namen work on the dialogs' lists from inside a step.
class RingbufferProgrammTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        // The manager is shared by the whole process, so what one test left in it would reach the
        // next.
        CRingbufVerwaltung::ResetShared();
        LockedIniFile::ResetLongestHold();
        // The INI file lies in the parent of the ring folder, and the ring folder itself has to be
        // called MUSTER to pass the folder check tested further down.
        m_ring = (m_root / "maschine" / "Kesto" / "MUSTER").string();
        m_ring2 = (m_root / "zwei" / "MUSTER").string();
        m_ini = (m_root / "maschine" / "Kesto" / "Kesto.INI").string();
        std::filesystem::create_directories(m_ring);
        std::filesystem::create_directories(m_ring2);
    }
    void TearDown() override {
        // The program ends first, while the shared manager and the temporary tree its windows work
        // with are still there.
        Beende();
        CRingbufVerwaltung::ResetShared();
        ProgrammUmgebung::TearDown();
    }
    // Writes the ring's state as the machine would report it, with 11 places numbered 0 to 10.
    // Waiting slots run from rn up to, but not including, wn and wrap after 10: Ring(2, 9) means
    // 9, 10, 0 and 1.
    void Ring(int wn, int rn, int on = 1) {
        for (const auto& [key, value] : {std::pair{kMiRingOn, on}, {kMiRingWn, wn}, {kMiRingRn, rn},
                                         {kMiRingBuf, 11}, {kMiRingTimeout, 1}}) {
            WritePrivateProfileString(kMaschinenSektion, key, std::to_string(value).c_str(), m_ini.c_str());
        }
    }
    // Puts a slot file into m_ring only. The day is taken from the slot number, which gives each
    // slot a date of its own; n has to stay within 0 to 30 for a valid day in May.
    void Slot(int n, const char* name) {
        std::tm zeit{};
        zeit.tm_mday = 1 + n;
        zeit.tm_mon = 4;
        zeit.tm_year = 126;
        const std::vector<uint8_t> bytes = CRingbufVerwaltung::SlotBytes(name, 10, 20, 0, false, zeit);
        char datei[32];
        std::snprintf(datei, sizeof datei, "/ZAVI1_%02d.K00", n);
        // Building the string from the iterator range keeps zero bytes in the slot data, at which
        // a plain C string would end.
        progtest::SchreibeDatei(m_ring + datei, std::string(bytes.begin(), bytes.end()));
    }
    // The cast is unchecked, so the id must belong to a list control of the dialog that is open.
    static CListCtrl* Liste(ui::DialogDriver& d, int id) {
        return static_cast<CListCtrl*>(CWnd::FromHandle(d.Item(id)));
    }
    // Sends the dialog the notification a list gives on a key press, so the test depends neither
    // on focus nor on a real keyboard. SendMessage returns after the handler has run, and the
    // caller can check the rows at once.
    static void Taste(ui::DialogDriver& d, WORD key) {
        NMLVKEYDOWN taste{};
        taste.hdr.hwndFrom = d.Item(IDC_PS_LISTE);
        taste.hdr.idFrom = IDC_PS_LISTE;
        taste.hdr.code = LVN_KEYDOWN;
        taste.wVKey = key;
        ::SendMessage(d.Window(), WM_NOTIFY, IDC_PS_LISTE, reinterpret_cast<LPARAM>(&taste));
    }
    // Fills a settings row, appending numbered rows until it exists: row 1 in a list of one row
    // first adds the row "2". A row already there is overwritten in columns 1 and 2.
    static void Zeile(CListCtrl* liste, int row, const char* name, const std::string& folder) {
        while (liste->GetItemCount() <= row) {
            liste->InsertItem(liste->GetItemCount(), std::to_string(liste->GetItemCount() + 1).c_str());
        }
        liste->SetItemText(row, 1, name);
        liste->SetItemText(row, 2, folder.c_str());
    }
    // Reads column 0, which holds the name in the contents list; in the settings list that column
    // holds the row number.
    static std::vector<std::string> Namen(CListCtrl* liste) {
        std::vector<std::string> namen;
        for (int i = 0; i < liste->GetItemCount(); ++i) {
            namen.emplace_back(liste->GetItemText(i, 0));
        }
        return namen;
    }

    std::string m_ring;
    std::string m_ring2;
    std::string m_ini;
};

TEST_F(RingbufferProgrammTest, TheMenuCommandStoresTheMachinesAndTheWindowFollowsTheSwitch) {
    SchreibeProfil();
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetRingbufferWnd(), nullptr);
    Ring(2, 9);
    // The peer stays alive to the end of the test, because the window's timer goes on asking for
    // the machine after the dialog has closed.
    KestoTestPeer peer(m_ini, m_ring, KestoTestPeer::Antwort::Gewaehren);
    {
        ui::ModalScript script;
        script.Then(DialogStep("Kesto Ringbuffer / Maschinenpfad einstellen", [this](ui::DialogDriver& d) {
            CListCtrl* liste = Liste(d, IDC_PS_LISTE);
            // With no machine stored the list still offers one row to fill in.
            EXPECT_EQ(liste->GetItemCount(), 1);
            Zeile(liste, 0, "Halle", m_ring);
            Zeile(liste, 1, "Nebenan", m_ring2);
            d.Check(IDC_PS_AKTIV, BST_CHECKED);
            d.Click(IDOK);
        }));
        // Returns only when the dialog has closed, so the profile can be read straight afterwards.
        frame->SendMessage(WM_COMMAND, ID_RINGBUFFER, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // Profile keys count from 1 while list rows count from 0, and the value joins folder and name
    // with a bar.
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath1"), m_ring + "|Halle");
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath2"), m_ring2 + "|Nebenan");
    // The key without a number holds the folder of the current target, here the first row.
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath"), m_ring);
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferAktiv"), "1");
    CRingbufferWnd* fenster = frame->GetRingbufferWnd();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->IsWindowVisible());
    // The timer counts what the machine reports: Rn 9 to Wn 2 of 11.
    EXPECT_TRUE(WaitUntil([&] {
        CString text;
        fenster->GetDlgItemText(IDC_RW_ANZAHL, text);
        return std::string(text) == "4";
    }, 4000));
    CString titel;
    fenster->GetWindowText(titel);
    EXPECT_EQ(std::string(titel), "Halle   " + m_ring);

    ui::ModalScript aus;
    aus.Then(DialogStep("einstellen", [](ui::DialogDriver& d) {
        d.Check(IDC_PS_AKTIV, BST_UNCHECKED);
        d.Click(IDOK);
    }));
    frame->SendMessage(WM_COMMAND, ID_RINGBUFFER, 0);
    // The frame has let go of the window, so the pointer in fenster must not be used from here on.
    EXPECT_EQ(frame->GetRingbufferWnd(), nullptr);
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferAktiv"), "0");
    // Closing the window stores its position; "<fehlt>" is what Profilwert returns for a key that
    // is not there.
    EXPECT_NE(Profilwert("Ringbuffer", "Position"), "<fehlt>");
}

TEST_F(RingbufferProgrammTest, TheWindowOpensTheListOfWaitingSlotsInRingOrder) {
    // KestoRingbufferAuswahlAnzeigen=0 lets the button open the contents list directly. Without
    // that key the machine selection comes first, as the next test shows.
    SchreibeProfil("[Pelmark]\nKestoRingbufferAktiv=1\nKestoRingbufferAuswahlAnzeigen=0\nKestoRingbufferPath=" +
                   m_ring + "\nKestoRingbufferPath1=" + m_ring + "|Halle\n[Ringbuffer]\nPosition=-500 40\n");
    Ring(2, 9);
    // The names follow the ring from Rn 9 across the wrap at 10, so a list sorted by slot number
    // would begin with "Null" and fail.
    const char* namen[] = {"Neun", "Zehn", "Null", "Eins"};
    const int nummern[] = {9, 10, 0, 1};
    for (int i = 0; i < 4; ++i) {
        Slot(nummern[i], namen[i]);
    }
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CRingbufferWnd* fenster = frame->GetRingbufferWnd();
    ASSERT_NE(fenster, nullptr);
    // A stored position off the left edge puts the window at the work area's edge.
    CRect rect;
    fenster->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, Arbeitsbereich().left);
    ui::ModalScript script;
    script.Then(DialogStep("Ringbuffer", [this](ui::DialogDriver& d) {
        CString titel;
        CWnd::FromHandle(d.Window())->GetWindowText(titel);
        EXPECT_EQ(std::string(titel), "Ringbuffer : Halle   " + m_ring);
        CListCtrl* liste = Liste(d, IDC_RL_LISTE);
        EXPECT_EQ(Namen(liste), (std::vector<std::string>{"Neun                ", "Zehn                ",
                                                           "Null                ", "Eins                "}));
        // Row 0 is slot 9: day 1 + 9, month index 4 counted from January as 0, and year 1900 +
        // 126. The time fields were left at zero.
        EXPECT_EQ(std::string(liste->GetItemText(0, 1)), "10.05.2026 / 00:00");
        // Row 2 shows slot 0, so the item data carries the slot number and not the row index.
        EXPECT_EQ(liste->GetItemData(2), 0u);
        // Two rows selected: no question, nothing deleted.
        liste->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        liste->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        d.Click(IDC_RL_LOESCHEN);
        EXPECT_EQ(liste->GetItemCount(), 4);
        d.Click(IDCANCEL);
    }));
    fenster->SendMessage(WM_COMMAND, IDC_RW_KNOPF, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // Slot 9 was one of the two selected rows; its file would be missing if the delete button had
    // acted.
    EXPECT_TRUE(std::filesystem::exists(m_ring + "/ZAVI1_09.K00"));
}

TEST_F(RingbufferProgrammTest, TheSelectionComesFirstWhenAskedForAndItsListIsFixed) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferAktiv=1\nKestoRingbufferPath=" + m_ring +
                   "\nKestoRingbufferPath1=" + m_ring + "|Halle\nKestoRingbufferPath2=" + m_ring2 + "|Zwei\n");
    Ring(3, 3);
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetRingbufferWnd(), nullptr);
    ui::ModalScript script;
    script.Then(DialogStep("Kesto Ringbuffer", [](ui::DialogDriver& d) {
        CString titel;
        CWnd::FromHandle(d.Window())->GetWindowText(titel);
        // The escape ends after E4 because h is no hex digit; the byte is the a umlaut in code
        // page 1252.
        EXPECT_EQ(std::string(titel), "Kesto Ringbuffer / Maschinenpfad ausw\xE4hlen");
        CListCtrl* liste = Liste(d, IDC_PS_LISTE);
        EXPECT_EQ(liste->GetItemCount(), 2);
        EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_PS_AKTIV)));
        // In the settings dialog these two keys remove and add rows; in the selection dialog they
        // must leave both rows alone.
        Taste(d, VK_DELETE);
        Taste(d, VK_INSERT);
        EXPECT_EQ(liste->GetItemCount(), 2);
        d.Click(IDCANCEL);
    }));
    frame->GetRingbufferWnd()->SendMessage(WM_COMMAND, IDC_RW_KNOPF, 0);
    // Cancel: no list.
    EXPECT_EQ(script.Remaining(), 0u);
    // A contents list opened after the cancel would count as a second dialog.
    EXPECT_EQ(script.Seen().size(), 1u);
}

TEST_F(RingbufferProgrammTest, WithoutAMachineTheWindowSaysSoAndOffersTheSettings) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferAktiv=1\nKestoRingbufferPath=" + m_ring + "\n");
    // The machine's own switch is off and no peer is started, so the window finds nobody to talk
    // to.
    Ring(0, 0, 0);
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CRingbufferWnd* fenster = frame->GetRingbufferWnd();
    ASSERT_NE(fenster, nullptr);
    ui::ModalScript script;
    // The order of the queue is part of the test: the message comes first, the settings dialog
    // after it.
    script.AnswerMessageBox(IDOK, "Keine Verbindung zur Kesto Maschine!");
    script.Then(DialogStep("einstellen", [](ui::DialogDriver& d) { d.Click(IDCANCEL); }));
    // No command is sent here. The window reports by itself, which happens only while the wait
    // processes messages.
    EXPECT_TRUE(WaitUntil([&] { return script.Remaining() == 0u; }, 4000));
    Pump(50);
    EXPECT_FALSE(fenster->IsBusy());
    // Switched off in the settings it offers, the window goes.
    script.AnswerMessageBox(IDOK, "Keine Verbindung zur Kesto Maschine!");
    script.Then(DialogStep("einstellen", [](ui::DialogDriver& d) {
        d.Check(IDC_PS_AKTIV, BST_UNCHECKED);
        d.Click(IDOK);
    }));
    // Asks the frame instead of fenster, since the window is destroyed during this wait.
    EXPECT_TRUE(WaitUntil([&] { return frame->GetRingbufferWnd() == nullptr; }, 4000));
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_NE(Profilwert("Ringbuffer", "Position"), "<fehlt>");
}

// The caption is the target's display name, empty when there is none: a
// folder without a parent cannot hold the machine's file.
TEST_F(RingbufferProgrammTest, WithoutADisplayNameTheCaptionIsEmpty) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferAktiv=1\nKestoRingbufferPath=MUSTER\n");
    // Queued before the start, because the window comes up with the program and may report the
    // missing machine as soon as messages run.
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Keine Verbindung zur Kesto Maschine!");
    script.Then(DialogStep("einstellen", [](ui::DialogDriver& d) { d.Click(IDCANCEL); }));
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CRingbufferWnd* fenster = frame->GetRingbufferWnd();
    ASSERT_NE(fenster, nullptr);
    CString titel;
    fenster->GetWindowText(titel);
    EXPECT_EQ(std::string(titel), "");
    // The message and the dialog have to be answered while the script still exists, so the test
    // does not end before both are done.
    EXPECT_TRUE(WaitUntil([&] { return script.Remaining() == 0u; }, 4000));
}

TEST_F(RingbufferProgrammTest, SettingsRowsAreRenumberedAndRewrittenByPosition) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferPath1=" + m_ring + "|A\nKestoRingbufferDrehen1=1\n"
                   "KestoRingbufferPath2=" + m_ring2 + "|B\nKestoRingbufferDrehen2=2\n"
                   "KestoRingbufferPath3=" + m_ring + "|C\nKestoRingbufferDrehen3=3\n"
                   "KestoRingbufferPath4=" + m_ring2 + "|D\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ui::ModalScript script;
    script.Then(DialogStep("einstellen", [](ui::DialogDriver& d) {
        CListCtrl* liste = Liste(d, IDC_PS_LISTE);
        ASSERT_EQ(liste->GetItemCount(), 4);
        for (int i = 0; i < 4; ++i) {
            // The selected rows are not neighbours: once row 0 is gone, the former row 2 stands at
            // index 1. Deleting has to allow for that shift to leave B and D.
            liste->SetItemState(i, (i == 0 || i == 2) ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
        Taste(d, VK_DELETE);
        ASSERT_EQ(liste->GetItemCount(), 2);
        // D was numbered 4 and has to take the number of its new place.
        EXPECT_EQ(std::string(liste->GetItemText(1, 0)), "2");
        static_cast<CEditListCtrl*>(liste)->SelectItem(1);
        d.Click(IDOK);
    }));
    frame->SendMessage(WM_COMMAND, ID_RINGBUFFER, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath1"), m_ring2 + "|B");
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath2"), m_ring2 + "|D");
    // The rotation belongs to the position and not to the folder: B was stored with 2, but as
    // first row it now goes with the 1 kept there. D had none and gets the 2 of the second
    // position.
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferDrehen1"), "1");
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferDrehen2"), "2");
    // Keys beyond the new row count are removed; otherwise the old third and fourth machines would
    // come back at the next start.
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath3"), "<fehlt>");
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath4"), "<fehlt>");
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath"), m_ring2);
}

TEST_F(RingbufferProgrammTest, OkNeedsAMachineAndEachRowChangeIsSavedAtOnce) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferPath1=" + m_ring + "|A\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ui::ModalScript script;
    script.Then(DialogStep("einstellen", [](ui::DialogDriver& d) {
        d.Check(IDC_PS_PFAD, BST_CHECKED);
        EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_PS_FORMAT)));
        // The choice is counted from 0 and the stored type from 1, so index 2 is expected as "3"
        // below.
        d.Select(IDC_PS_FORMAT, 2);
        d.SetText(IDC_PS_LAENGE, "0,5");
        // The rotation buttons have consecutive ids, and the offset from the first one is the
        // value stored.
        d.Click(IDC_PS_DREHEN_0 + 3);
        d.Check(IDC_PS_SAEUBERN, BST_UNCHECKED);
        EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_PS_LAENGE)));
        CListCtrl* liste = Liste(d, IDC_PS_LISTE);
        liste->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        Taste(d, VK_DELETE);
        EXPECT_EQ(liste->GetItemCount(), 0);
        // OK with an empty list brings the message and leaves the dialog open, which is why a
        // cancel has to follow.
        d.Click(IDOK);
        d.Click(IDCANCEL);
    }));
    // Queued after the dialog step although the message appears during it: that step is already
    // running then, so the message is the next entry.
    script.AnswerMessageBox(IDOK, "mindestens");
    frame->SendMessage(WM_COMMAND, ID_RINGBUFFER, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // These values are in the profile although the dialog was cancelled, because changes to a
    // row's settings do not wait for OK.
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferTyp1"), "3");
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferSaeubern1"), "0");
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferDrehen1"), "3");
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferSaeubernAktiv1"), "0");
    // The list of machines is written by OK alone, so the deleted row survives the cancel.
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferPath1"), m_ring + "|A");
}

TEST_F(RingbufferProgrammTest, TheFullNoticeWaitsUntilCancelled) {
    SchreibeProfil();
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CRingbufferFullDlg notiz(frame);
    bool timer = false;
    ui::ModalScript script;
    script.Then(DialogStep("Ringbuffer", [&](ui::DialogDriver& d) {
        // The timer can only be observed while the dialog is open, so it is read inside the step
        // and checked after DoModal.
        timer = notiz.HasTimer();
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(notiz.DoModal(), IDCANCEL);
    EXPECT_TRUE(timer);
    EXPECT_FALSE(notiz.HasTimer());
}

}  // namespace

namespace {

TEST_F(RingbufferProgrammTest, TheDesignsRingBufferTextsQuoteTheCurrentTargetInCodePage1252) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferPath=" + m_ring + "\n");
    ASSERT_NE(Starte(), nullptr);
    CEdit_Doc doc;
    // The document lives on the stack; with automatic deletion the framework could try to free it
    // when it closes.
    doc.m_bAutoDelete = FALSE;
    // Codes 4098 and 4101 are 4096 + 2 and 4096 + 5 and show the 2 or 5 along with the folder,
    // while plain 2 gives the text alone. The last literal is split because a hex escape takes in
    // every hex digit that follows, and the f and e of "fen" are such digits.
    const struct {
        int code;
        std::string text;
    } faelle[] = {
        {4098, "Ringbufferzugriff nicht m\xF6glich (2)\nPath:<" + m_ring + ">"},
        {4101, "Ringbufferverwaltung nicht eingerichtet (5)\nPath:<" + m_ring + ">"},
        {2, "Ringbufferzugriff nicht m\xF6glich"},
        {10, "Ung\xFCltiger Pfad zum Tempor\xE4rverzeichnis (Zugriffsrechte pr\xFC" "fen)"},
    };
    for (const auto& f : faelle) {
        const std::string text(doc.GetSpeicherStatusText(f.code));
        EXPECT_EQ(text, f.text) << f.code;
        // C3 is the first byte of the German umlauts in UTF-8, so finding it would mean the text
        // had not been converted to the code page.
        EXPECT_EQ(text.find('\xC3'), std::string::npos) << f.code;
    }
}

}  // namespace

namespace {

TEST_F(RingbufferProgrammTest, ARingBufferFolderEndsInMusterInAnyCaseAndAMissingOneIsRemembered) {
    SchreibeProfil();
    ASSERT_NE(Starte(), nullptr);
    const std::string klein = (m_root / "klein" / "muster").string();
    std::filesystem::create_directories(klein);
    // The dialog is never shown. One object serves all the checks, because the folder it remembers
    // is part of what is tested.
    CPoolSelectDlg dialog(nullptr, false);
    // A ring buffer needs the folder name MUSTER in any case, a plain path only an existing
    // folder. The order matters: the missing folder has to come last, so that it is the one
    // remembered when the loop ends.
    const struct {
        std::string ordner;
        int typ;
        bool gueltig;
    } faelle[] = {
        {m_ring, kRingbuffer, true},
        {klein, kRingbuffer, true},
        {(m_root / "maschine" / "Kesto").string(), kRingbuffer, false},
        {(m_root / "maschine" / "Kesto").string(), kPfadDST, true},
        {"", kPfadDST, false},
        {(m_root / "fehlt").string(), kPfadDST, false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(dialog.PruefeOrdner(f.ordner.c_str(), f.typ), f.gueltig) << f.ordner << " " << f.typ;
    }
    // Made meanwhile, the same folder stays invalid until another is checked.
    std::filesystem::create_directories(m_root / "fehlt");
    EXPECT_FALSE(dialog.PruefeOrdner((m_root / "fehlt").string().c_str(), kPfadDST));
    // Checking another folder replaces the remembered one, so the next call looks at the disk
    // again and finds the new folder.
    EXPECT_TRUE(dialog.PruefeOrdner(m_ring.c_str(), kRingbuffer));
    EXPECT_TRUE(dialog.PruefeOrdner((m_root / "fehlt").string().c_str(), kPfadDST));
}

TEST_F(RingbufferProgrammTest, AnActiveBeltSetUpFixesTheRotationAndEmbeddedModeTheSwitch) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferPath1=" + m_ring + "|A\nKestoRingbufferDrehen1=1\n");
    // The belt's rotation of 2 deliberately differs from the 1 stored for the machine, so the
    // dialog shows which of them wins.
    WritePrivateProfileString(kMaschinenSektion, kMiGurtbandAktiv, "1", m_ini.c_str());
    WritePrivateProfileString(kMaschinenSektion, kMiGurtbandDrehung, "2", m_ini.c_str());
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    // Has to be listening before the dialog opens, since its answer is what makes the program
    // count as running beside the machine program.
    QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Richtig);
    ASSERT_TRUE(peer.Lauscht());
    ui::ModalScript script;
    script.Then(DialogStep("einstellen", [](ui::DialogDriver& d) {
        CWnd* dialog = CWnd::FromHandle(d.Window());
        EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_PS_DREHEN_0 + 2), UINT(BST_CHECKED));
        EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_PS_DREHEN_0)));
        // Beside the machine program the ring buffer counts as on.
        EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_PS_AKTIV)));
        EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_PS_AKTIV), UINT(BST_CHECKED));
        d.Click(IDCANCEL);
    }));
    frame->SendMessage(WM_COMMAND, ID_RINGBUFFER, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // The belt's rotation is only displayed; the machine's own value stays as it was.
    EXPECT_EQ(Profilwert("Pelmark", "KestoRingbufferDrehen1"), "1");
}

}  // namespace

namespace {

TEST_F(RingbufferProgrammTest, AClickBelowTheRowsAndInsertAddNumberedRows) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferPath1=" + m_ring + "|A\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ui::ModalScript script;
    script.Then(DialogStep("einstellen", [this](ui::DialogDriver& d) {
        CListCtrl* liste = Liste(d, IDC_PS_LISTE);
        CRect client;
        liste->GetClientRect(&client);
        // A point 5 pixels above the lower edge of the list, which lies below its single row.
        const LPARAM unten = MAKELPARAM(20, client.bottom - 5);
        ::SendMessage(d.Item(IDC_PS_LISTE), WM_LBUTTONDOWN, MK_LBUTTON, unten);
        ASSERT_EQ(liste->GetItemCount(), 2);
        EXPECT_EQ(std::string(liste->GetItemText(1, 0)), "2");
        // The new row has no name yet: no further row.
        ::SendMessage(d.Item(IDC_PS_LISTE), WM_LBUTTONDOWN, MK_LBUTTON, unten);
        EXPECT_EQ(liste->GetItemCount(), 2);
        static_cast<CEditListCtrl*>(liste)->SelectItem(0);
        Taste(d, VK_INSERT);
        ASSERT_EQ(liste->GetItemCount(), 3);
        // With the first row selected, Insert leaves a row with A's folder at index 1.
        EXPECT_EQ(std::string(liste->GetItemText(1, 2)), m_ring);
        for (int i = 0; i < 3; ++i) {
            // Adding a row in front of others has to renumber those behind it, so the numbers run
            // from 1 to 3 without a gap or a repeat.
            EXPECT_EQ(std::string(liste->GetItemText(i, 0)), std::to_string(i + 1));
        }
        d.Click(IDCANCEL);
    }));
    frame->SendMessage(WM_COMMAND, ID_RINGBUFFER, 0);
    EXPECT_EQ(script.Remaining(), 0u);
}

}  // namespace
