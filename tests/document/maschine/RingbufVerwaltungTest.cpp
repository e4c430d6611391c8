// The ring buffer and the machine path of the current target, against the
// stand-in machine program.
#include <chrono>
#include <ctime>
#include <fstream>

#include "KestoTestPeer.h"
#include "MaschinenUmgebung.h"
#include "platform/core/Profile.h"

namespace {

using Uhr = std::chrono::steady_clock;

class RingbufVerwaltungTest : public MaschinenUmgebung {
protected:
    void SlotDatei(int n, const std::string& inhalt) {
        SchreibeDatei(Slot(n), inhalt);
    }
    std::string SlotInhalt(int n) {
        return std::filesystem::exists(Slot(n)) ? LeseDatei(Slot(n)) : std::string("<fehlt>");
    }
};

TEST_F(RingbufVerwaltungTest, CountsTheDesignsBetweenReadAndWriteIndex) {
    const struct {
        int wn, rn, buf, anzahl;
    } faelle[] = {
        {5, 5, 11, 0}, {2, 9, 11, 4}, {2, 9, 0, 4},  {2, 9, 120, 4},
        {7, 2, 11, 5}, {40, 2, 11, 0}, {2, -1, 11, 0}, {1, 2, 3, 2},
    };
    for (const auto& f : faelle) {
        Ring(f.wn, f.rn, f.buf);
        CRingbufVerwaltung manager;
        ASSERT_TRUE(manager.IsReady());
        EXPECT_EQ(manager.GetCount(), f.anzahl) << f.wn << " " << f.rn << " " << f.buf;
    }
}

TEST_F(RingbufVerwaltungTest, InitNeedsTheRingSwitchedOnAndReadsTheTimeout) {
    Maschine(kMiRingOn, 0);
    CRingbufVerwaltung aus;
    EXPECT_FALSE(aus.IsReady());
    EXPECT_TRUE(aus.GetRingFolder().IsEmpty());
    EXPECT_EQ(aus.GetCount(), 0);
    EXPECT_EQ(aus.DeleteSlot(1), CRingbufVerwaltung::kNichtBereit);
    const struct {
        int gespeichert, ms;
    } faelle[] = {{1, 1000}, {120, 120000}, {0, 20000}, {-3, 20000}, {10000000, 20000}, {121, 20000}};
    for (const auto& f : faelle) {
        Ring(0, 0, 11, f.gespeichert);
        CRingbufVerwaltung manager;
        ASSERT_TRUE(manager.IsReady());
        EXPECT_EQ(manager.GetTimeout(), f.ms) << f.gespeichert;
    }
    EXPECT_EQ(std::string(CRingbufVerwaltung().GetIniPath()),
              (m_folder / "Kesto").string() + "\\Kesto.INI");
}

TEST_F(RingbufVerwaltungTest, DeletingAWaitingSlotCompactsTheRing) {
    const struct {
        int wn, rn, slot;
        std::vector<int> belegt;
        std::vector<std::pair<int, int>> danach;  // slot, former slot of its file
        int neuesWn;
    } faelle[] = {
        {7, 2, 3, {2, 3, 4, 5, 6}, {{2, 2}, {3, 4}, {4, 5}, {5, 6}}, 6},
        {2, 8, 9, {8, 9, 10, 0, 1}, {{8, 8}, {9, 10}, {10, 0}, {0, 1}}, 1},
        {7, 2, 6, {2, 3, 4, 5, 6}, {{2, 2}, {5, 5}}, 6},
    };
    for (const auto& f : faelle) {
        std::filesystem::remove_all(m_ring);
        std::filesystem::create_directories(m_ring);
        Ring(f.wn, f.rn, 11);
        for (int s : f.belegt) {
            SlotDatei(s, "slot " + std::to_string(s));
        }
        KestoTestPeer peer(m_ini, m_ring, KestoTestPeer::Antwort::Gewaehren);
        CRingbufVerwaltung manager;
        EXPECT_EQ(manager.DeleteSlot(f.slot), CRingbufVerwaltung::kErledigt) << f.slot;
        EXPECT_EQ(MaschinenWert(kMiRingWn), f.neuesWn) << f.slot;
        for (const auto& [slot, von] : f.danach) {
            EXPECT_EQ(SlotInhalt(slot), "slot " + std::to_string(von)) << f.slot << ": " << slot;
        }
        EXPECT_EQ(SlotInhalt(f.neuesWn), "<fehlt>");
        const std::vector<std::string> anfragen = peer.Anfragen(2);
        ASSERT_FALSE(anfragen.empty());
        EXPECT_EQ(anfragen.front(), "1");
        EXPECT_EQ(anfragen.back(), "0");
    }
}

TEST_F(RingbufVerwaltungTest, TheSlotBeingReadIsLeftToTheMachine) {
    Ring(5, 2, 11);
    SlotDatei(2, "zwei");
    KestoTestPeer peer(m_ini, m_ring, KestoTestPeer::Antwort::Gewaehren);
    CRingbufVerwaltung manager;
    EXPECT_EQ(manager.DeleteSlot(2), CRingbufVerwaltung::kErledigt);
    EXPECT_EQ(MaschinenWert(kMiRingRn), 3);
    EXPECT_EQ(MaschinenWert(kMiRingWn), 5);
    EXPECT_EQ(SlotInhalt(2), "<fehlt>");
    EXPECT_EQ(peer.Anfragen(3), (std::vector<std::string>{"1", "2", "0"}));
}

TEST_F(RingbufVerwaltungTest, ADeletionWithoutAGoodRingIsRefused) {
    // Slot not occupied, write index outside the ring, slot count 0 (read as 11).
    const struct {
        int wn, rn, buf, slot;
    } faelle[] = {{5, 2, 11, 7}, {40, 2, 11, 3}, {5, 2, 0, 9}, {5, 2, 11, -1}};
    for (const auto& f : faelle) {
        Ring(f.wn, f.rn, f.buf);
        KestoTestPeer peer(m_ini, m_ring, KestoTestPeer::Antwort::Gewaehren);
        CRingbufVerwaltung manager;
        const auto start = Uhr::now();
        EXPECT_EQ(manager.DeleteSlot(f.slot), CRingbufVerwaltung::kNichtBestaetigt) << f.wn << " " << f.slot;
        EXPECT_LT(Uhr::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(MaschinenWert(kMiRingWn), f.wn);
    }
}

TEST_F(RingbufVerwaltungTest, AMachineThatNeverAnswersGivesTimeoutResults) {
    Ring(5, 2, 11, 1);
    KestoTestPeer peer(m_ini, m_ring, KestoTestPeer::Antwort::Nie);
    CRingbufVerwaltung manager;
    const auto start = Uhr::now();
    EXPECT_EQ(manager.DeleteSlot(3), CRingbufVerwaltung::kKeinZugriff);
    EXPECT_GE(Uhr::now() - start, std::chrono::milliseconds(900));
    // The request is withdrawn after the time-out.
    char anfrage[8] = {};
    GetPrivateProfileString(kMaschinenSektion, kMiRingEnq, "", anfrage, sizeof anfrage, m_ini.c_str());
    EXPECT_STREQ(anfrage, "0");
    EXPECT_EQ(manager.DeleteAll(), CRingbufVerwaltung::kKeinZugriff);
}

TEST_F(RingbufVerwaltungTest, DeleteAllDropsTheWaitingSlotsAndAsksForTheReadOne) {
    Ring(6, 2, 11);
    KestoTestPeer peer(m_ini, m_ring, KestoTestPeer::Antwort::Gewaehren);
    CRingbufVerwaltung manager;
    EXPECT_EQ(manager.DeleteAll(), CRingbufVerwaltung::kErledigt);
    EXPECT_EQ(MaschinenWert(kMiRingWn), 3);
    EXPECT_EQ(MaschinenWert(kMiRingRn), 3);
    EXPECT_EQ(manager.GetCount(), 0);
    // An empty ring needs no access.
    EXPECT_EQ(manager.DeleteAll(), CRingbufVerwaltung::kErledigt);
}

TEST_F(RingbufVerwaltungTest, AnOfflineShareFailsWithoutWaitingAndIsRemembered) {
    WriteProfileString(kPelmarkSektion, kRbPfad, "\\\\server\\share\\Kesto\\MUSTER");
    for (int i = 0; i < 2; ++i) {
        const auto start = Uhr::now();
        CRingbufVerwaltung manager;
        EXPECT_FALSE(manager.IsReady());
        EXPECT_LT(Uhr::now() - start, std::chrono::milliseconds(500));
    }
    // A folder without any backslash after its first character is unusable too.
    WriteProfileString(kPelmarkSektion, kRbPfad, "MUSTER");
    EXPECT_FALSE(CRingbufVerwaltung().IsReady());
}

std::tm Zeitpunkt() {
    std::tm t{};
    t.tm_mday = 7;
    t.tm_mon = 2;
    t.tm_year = 2026 - 1900;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
}

TEST(RingbufSlotDateiTest, TheHeadRecordHasItsGoldenBytes) {
    const std::vector<uint8_t> bytes = CRingbufVerwaltung::SlotBytes("Rose", 300, 1200, 0x1A5, false, Zeitpunkt());
    ASSERT_GE(bytes.size(), 461u);
    const auto text = [&](size_t at, size_t n) { return std::string(bytes.begin() + at, bytes.begin() + at + n); };
    EXPECT_EQ(text(0, 5), std::string("\xF0\x01\xCA\x00\x01", 5));
    EXPECT_EQ(text(5, 10), "VuqQuillet");
    EXPECT_EQ(text(15, 10), "0000000100");
    EXPECT_EQ(text(25, 21), std::string("Rose                \0", 21));
    EXPECT_EQ(text(46, 99), std::string(99, ' '));
    EXPECT_EQ(text(145, 5), "01.00");
    EXPECT_EQ(text(250, 12), std::string("STANDARD  \0\0", 12));
    EXPECT_EQ(text(262, 15), "07.03.202609:05");
    EXPECT_EQ(text(277, 15), "07.03.202609:05");
    EXPECT_EQ(text(292, 15), "07.03.202609:05");
    std::string nullen(34, '\0');
    nullen[314 - 307] = 3;
    EXPECT_EQ(text(307, 34), nullen);
    EXPECT_EQ(text(341, 120), std::string(120, ' '));
    // Block record, belt record (no overlap), empty record.
    EXPECT_EQ(text(461, 18), std::string("\xF0\x00\x0F\x01", 4) + std::string(14, '\0'));
    EXPECT_EQ(text(479, 10), std::string("\xD0\x00\x07\x00\x00\xA5\x01\x2C\x04\xB0", 10));
    EXPECT_EQ(text(489, 3), std::string("\x02\x00\x00", 3));
    const std::string body = "Schablone:          Rose\r\nVorschub:           1200 mm\r\nBreite:              300 mm";
    EXPECT_EQ(text(492, 4), std::string("\xF0\x00", 2) + char(body.size() + 1) + "\x15");
    EXPECT_EQ(text(496, body.size()), body);
    EXPECT_EQ(text(496 + body.size(), 3), std::string("\x20\xFF\x00", 3));
    EXPECT_EQ(bytes.size(), 499 + body.size());
}

TEST(RingbufSlotDateiTest, TheBeltRecordWithOverlapCarriesOneByteMore) {
    const std::vector<uint8_t> bytes = CRingbufVerwaltung::SlotBytes("Rose", 300, 1200, 7, true, Zeitpunkt());
    EXPECT_EQ(std::string(bytes.begin() + 479, bytes.begin() + 490),
              std::string("\xD0\x00\x08\x00\x01\x07\x01\x2C\x04\xB0\x01", 11));
    EXPECT_EQ(bytes[490], 0x02);
}

TEST(RingbufSlotDateiTest, ReadingFindsTheHeadAndRefusesShortRecords) {
    std::vector<uint8_t> bytes = {0x10, 0, 0, 1, 2, 0x30, 0, 0, 1, 2, 3, 4, 0x41, 0, 2, 9, 9};
    const std::vector<uint8_t> slot = CRingbufVerwaltung::SlotBytes("Tulpe", 10, 20, 0, false, Zeitpunkt());
    bytes.insert(bytes.end(), slot.begin(), slot.end());
    CString name;
    CString date;
    ASSERT_TRUE(CRingbufVerwaltung::ParseSlot(bytes.data(), bytes.size(), name, date));
    EXPECT_EQ(std::string(name), "Tulpe               ");
    EXPECT_EQ(std::string(date), "07.03.2026 / 09:05");
    // A record running past the end, and a head record cut short.
    for (size_t cut : {size_t(4), size_t(16), size_t(17 + 200)}) {
        EXPECT_FALSE(CRingbufVerwaltung::ParseSlot(bytes.data(), cut, name, date)) << cut;
    }
    const uint8_t nurEnde[] = {0x20, 0xFF, 0x00};
    EXPECT_FALSE(CRingbufVerwaltung::ParseSlot(nurEnde, sizeof nurEnde, name, date));
}

TEST_F(RingbufVerwaltungTest, ASlotWithoutHeadListsAsUnknown) {
    Ring(3, 1, 11);
    SlotDatei(1, std::string("\x20\xFF\x00", 3));
    CRingbufVerwaltung manager;
    CString name;
    CString date;
    EXPECT_FALSE(manager.GetSlotInfo(1, name, date));
    EXPECT_EQ(std::string(name), "???");
    EXPECT_EQ(std::string(date), "??.??.?? / ??:??");
    EXPECT_FALSE(manager.GetSlotInfo(2, name, date));
}

TEST_F(RingbufVerwaltungTest, TransferWritesTheSlotAndMovesTheWriteIndex) {
    // A slot count of 0 is read as 11.
    Ring(10, 4, 0);
    Maschine(kMiBreiteAbzug, 5);
    Maschine(kMiLaengeAbzug, 7);
    CRingbufVerwaltung manager;
    ASSERT_TRUE(manager.TransferDesign("Lilie", 100, 200, 1));
    EXPECT_EQ(MaschinenWert(kMiRingWn), 0);
    CString name;
    CString date;
    ASSERT_TRUE(manager.GetSlotInfo(10, name, date));
    EXPECT_EQ(std::string(name), "Lilie               ");
    const std::string bytes = LeseDatei(Slot(10));
    EXPECT_EQ(bytes.substr(485, 4), std::string("\x00\x69\x00\xCF", 4));  // 105 wide, 207 feed
    // Full: Wn 3, Rn 4.
    Maschine(kMiRingWn, 3);
    EXPECT_FALSE(manager.TransferDesign("Lilie", 100, 200, 1));
    // Without deductions nothing is written.
    Ring(1, 4, 11);
    WritePrivateProfileString(kMaschinenSektion, kMiBreiteAbzug, nullptr, m_ini.c_str());
    EXPECT_TRUE(manager.TransferDesign("Lilie", 100, 200, 1));
    EXPECT_FALSE(std::filesystem::exists(Slot(1)));
    EXPECT_EQ(MaschinenWert(kMiRingWn), 1);
}

TEST_F(RingbufVerwaltungTest, AMachinePathListsAndDeletesItsFormatOnly) {
    WriteProfileInt(kPelmarkSektion, kRbTyp, kPfadDST);
    for (const char* name : {"a.DST", "b.dst", "c.DSK", "d"}) {
        SchreibeDatei(m_ring + "/" + name, "x");
    }
    SchreibeDatei((m_folder / "Kesto" / "e.DST").string(), "x");
    CRingbufVerwaltung manager;
    ASSERT_TRUE(manager.IsReady());
    EXPECT_EQ(manager.GetType(), kPfadDST);
    std::vector<CString> dateien;
    EXPECT_EQ(manager.ListFiles(dateien), 2);
    EXPECT_EQ(manager.GetCount(), 2);
    ASSERT_EQ(dateien.size(), 2u);
    EXPECT_NE(dateien[0].Find('\t'), -1);
    EXPECT_EQ(manager.DeleteFileByName("../e.DST"), CRingbufVerwaltung::kNichtBereit);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "Kesto" / "e.DST"));
    EXPECT_EQ(manager.DeleteFileByName("a.DST"), CRingbufVerwaltung::kErledigt);
    EXPECT_EQ(manager.DeleteFileByName("a.DST"), CRingbufVerwaltung::kNichtBereit);
    EXPECT_EQ(manager.DeleteAll(), CRingbufVerwaltung::kErledigt);
    EXPECT_EQ(manager.CountFiles(), 0);
    EXPECT_TRUE(std::filesystem::exists(m_ring + "/c.DSK"));
    EXPECT_EQ(manager.DeleteSlot(0), CRingbufVerwaltung::kErledigt);
    WriteProfileInt(kPelmarkSektion, kRbTyp, kPfadTC);
    SchreibeDatei(m_ring + "/f.K07", "x");
    CRingbufVerwaltung tc;
    EXPECT_EQ(tc.CountFiles(), 1);
}

TEST_F(RingbufVerwaltungTest, TheDisplayNameComesFromTheMachineList) {
    WriteProfileString(kPelmarkSektion, "KestoRingbufferPath1", "C:\\andere|Zweite");
    WriteProfileString(kPelmarkSektion, "KestoRingbufferPath2", (m_ring + "|Stickerei").c_str());
    Ring(0, 0, 11);
    CRingbufVerwaltung manager;
    EXPECT_EQ(std::string(manager.GetDisplayName()), "Stickerei   " + m_ring);
    WriteProfileString(kPelmarkSektion, "KestoRingbufferPath2", nullptr);
    EXPECT_EQ(std::string(manager.GetDisplayName()), m_ring);
}

}  // namespace
