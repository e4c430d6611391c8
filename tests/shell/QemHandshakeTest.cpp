/*
 * Runs the handshake over a Unix domain socket against a peer that answers rightly, wrongly, with
 * zero or not at all. A request carries a 16-bit challenge, and the right answer is the sum of its
 * four hex digits, each times its weight from the settings. The fixture points XDG_RUNTIME_DIR at
 * a fresh folder per test, so the socket path is the test's own. The peers record the challenges
 * they receive, which lets tests see whether a request was sent at all.
 */
#include "shell/handshake/QemHandshake.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <vector>

#include "../common/AppUmgebung.h"
#include "QemTestPeer.h"
#include "platform/core/CrtRand.h"

namespace {

class QemHandshakeTest : public AppUmgebung {
protected:
    void SetUp() override {
        AppUmgebung::SetUp();
        // The value is copied at once, since the pointer from getenv may go stale with the setenv
        // below. An unset variable is kept apart from an empty one, so TearDown can restore either
        // state.
        const char* alt = std::getenv("XDG_RUNTIME_DIR");
        m_altesRuntime = alt != nullptr ? std::optional<std::string>(alt) : std::nullopt;
        // Socket paths must fit the address (108 bytes): a short folder.
        char vorlage[] = "/tmp/qemtestXXXXXX";
        // mkdtemp writes the final name into the array, so it must be writable. The folder gets
        // mode 0700, which the socket folder check needs to accept it.
        ASSERT_NE(::mkdtemp(vorlage), nullptr);
        m_runtime = vorlage;
        ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
        ResetQemGenerator();
        SetQemPeerUidForTests(std::nullopt);
    }
    void TearDown() override {
        // The override outlives a test, so it is cleared here even when a test stopped early.
        SetQemPeerUidForTests(std::nullopt);
        std::filesystem::remove_all(m_runtime);
        if (m_altesRuntime) {
            ::setenv("XDG_RUNTIME_DIR", m_altesRuntime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        AppUmgebung::TearDown();
    }

    std::string m_runtime;
    std::optional<std::string> m_altesRuntime;
};

TEST(QemAnfrage, GoldenBytesAndTheirReading) {
    const auto anfrage = QemAnfrage(0x1234);
    // Sixteen bytes of name padded with zeros, then wParam and lParam as 32-bit little-endian
    // numbers: 0x1234 is stored as 34 12 00 00.
    const std::array<uint8_t, kQemAnfrageGroesse> golden = {
        'W', 'M', '_', 'Q', 'E', 'M', 'T', 'E', 'S', 'T', 0, 0, 0, 0, 0, 0,
        0x34, 0x12, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(anfrage, golden);
    EXPECT_EQ(QemLeseAnfrage(anfrage.data(), anfrage.size()), uint16_t(0x1234));

    auto falsch = anfrage;
    falsch[3] = 'X';
    EXPECT_FALSE(QemLeseAnfrage(falsch.data(), falsch.size()));
    // Starts again from the good request, so that one changed byte alone causes the refusal.
    falsch = anfrage;
    falsch[20] = 1;  // lParam
    EXPECT_FALSE(QemLeseAnfrage(falsch.data(), falsch.size()));
    falsch = anfrage;
    // Byte 18 is the third of wParam, making it 0x00011234.
    falsch[18] = 1;  // a wParam above 16 bits
    EXPECT_FALSE(QemLeseAnfrage(falsch.data(), falsch.size()));
    EXPECT_FALSE(QemLeseAnfrage(anfrage.data(), anfrage.size() - 1));
}

TEST(QemAnfrage, ExpectedAnswersAreWeightedDigitSums) {
    // The first weight belongs to the lowest hex digit. 0x1234 gives 4*3 + 3*7 + 2*11 + 1*13 = 68,
    // and 0x7FFF gives 406.
    const QemGewichte g = {3, 7, 11, 13};
    const struct {
        uint16_t challenge;
        int32_t antwort;
    } faelle[] = {{0, 0}, {0x0001, 3}, {0x0010, 7}, {0x0100, 11}, {0x1000, 13},
                  {0x7FFF, 7 * 13 + 15 * (3 + 7 + 11)}, {0x1234, 4 * 3 + 3 * 7 + 2 * 11 + 13}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(QemErwarteteAntwort(fall.challenge, g), fall.antwort) << fall.challenge;
    }
}

TEST_F(QemHandshakeTest, TheWeightsAreASetting) {
    EXPECT_EQ(GetQemGewichte(), kQemGewichteVorgabe);
    WriteProfileString("Pelmark", "QemGewichte", "1 2 3 4");
    EXPECT_EQ(GetQemGewichte(), (QemGewichte{1, 2, 3, 4}));
    // Too few, too many or unreadable numbers bring back the whole default set; nothing is taken
    // over in part.
    for (const char* kaputt : {"1 2 3", "1 2 3 4 5", "a b c d"}) {
        WriteProfileString("Pelmark", "QemGewichte", kaputt);
        EXPECT_EQ(GetQemGewichte(), kQemGewichteVorgabe) << kaputt;
    }
}

TEST_F(QemHandshakeTest, AnswersOfThePeer) {
    EXPECT_FALSE(QemHandshake());  // nobody listens
    {
        QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Richtig);
        ASSERT_TRUE(peer.Lauscht());
        EXPECT_TRUE(QemHandshake());
        EXPECT_TRUE(QemHandshake());
        // Two calls, two challenges: a success is not remembered but asked for again.
        EXPECT_EQ(peer.Challenges().size(), 2u);
    }
    EXPECT_FALSE(QemHandshake());  // gone again: not cached
    {
        QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Falsch);
        // The challenge did reach the peer, as the count below shows, so the wrong answer is what
        // fails the handshake.
        EXPECT_FALSE(QemHandshake());
        EXPECT_EQ(peer.Challenges().size(), 1u);
    }
    {
        // The peer shares the weights from the same setting.
        WriteProfileString("Pelmark", "QemGewichte", "5 1 9 2");
        QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Richtig);
        EXPECT_TRUE(QemHandshake());
    }
}

TEST_F(QemHandshakeTest, APeerAnsweringZeroPassesOnlyForTheZeroChallenge) {
    // Zero is the right answer to challenge 0, whose digits are all 0. As challenges vary, a
    // chance 0 must not break the test, so each result is judged by the challenge the peer
    // recorded.
    QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Null);
    std::vector<bool> ergebnisse;
    for (int i = 0; i < 5; ++i) {
        ergebnisse.push_back(QemHandshake());
    }
    const auto challenges = peer.Challenges();
    // The lists are compared by index, which works when each call left exactly one challenge.
    ASSERT_EQ(challenges.size(), ergebnisse.size());
    for (size_t i = 0; i < challenges.size(); ++i) {
        EXPECT_EQ(ergebnisse[i], challenges[i] == 0) << challenges[i];
    }
}

TEST_F(QemHandshakeTest, ASilentPeerGivesFalseWithinTheTimeLimit) {
    QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Nie);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(QemHandshake());
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    // The lower bound shows that the full limit was waited, with 50 ms of slack for timing; the
    // upper one leaves 500 ms for a slow machine.
    EXPECT_GE(ms, kQemZeitlimitMs - 50);
    EXPECT_LT(ms, kQemZeitlimitMs + 500);
    EXPECT_EQ(peer.Challenges().size(), 1u);
}

TEST_F(QemHandshakeTest, APeerOfAnotherUserIsRefusedBeforeTheChallenge) {
    QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Richtig);
    // Makes the peer count as a process of another user without needing a second account.
    SetQemPeerUidForTests(::geteuid() + 1);
    EXPECT_FALSE(QemHandshake());
    SetQemPeerUidForTests(std::nullopt);
    EXPECT_TRUE(QemHandshake());
    // One challenge after two calls: it belongs to the accepted one, so the refused peer was sent
    // none.
    EXPECT_EQ(peer.Challenges().size(), 1u);
}

TEST_F(QemHandshakeTest, ChallengesVaryAndLeaveTheRunTimeGeneratorAlone) {
    QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Richtig);
    CrtSrand(77);
    std::vector<int> ohne;
    for (int i = 0; i < 20; ++i) {
        ohne.push_back(CrtRand());
    }
    // The same seed again, now with a handshake before each draw. Equal sequences prove that the
    // handshake takes no numbers from the generator the program uses.
    CrtSrand(77);
    std::vector<int> mit;
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(QemHandshake());
        mit.push_back(CrtRand());
    }
    EXPECT_EQ(mit, ohne);
    const auto challenges = peer.Challenges();
    ASSERT_EQ(challenges.size(), 20u);
    EXPECT_GT(std::set<uint16_t>(challenges.begin(), challenges.end()).size(), 1u);
    for (uint16_t c : challenges) {
        // Challenges stay within 15 bits, so the top hex digit is at most 7.
        EXPECT_LE(c, 32767);
    }
}

TEST_F(QemHandshakeTest, TheSocketFolderIsPrivate) {
    EXPECT_EQ(QemSocketFolder(), m_runtime);
    EXPECT_EQ(QemSocketPath(), m_runtime + "/QemHauptFensterklasse");

    // A runtime folder others may enter, or none: a private folder of ours.
    ::chmod(m_runtime.c_str(), 0755);
    // With mode 0755 the group and others may enter, so the runtime folder is passed over.
    const std::string ersatz = QemSocketFolder();
    EXPECT_NE(ersatz, m_runtime);
    ::unsetenv("XDG_RUNTIME_DIR");
    // The replacement is the same whether the variable is unsuitable or unset, so two processes of
    // one user can still meet there.
    EXPECT_EQ(QemSocketFolder(), ersatz);
    struct stat st {};
    // lstat doesn't follow a symbolic link, so a link in the folder's place would fail the S_ISDIR
    // check.
    ASSERT_EQ(::lstat(ersatz.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

}  // namespace
