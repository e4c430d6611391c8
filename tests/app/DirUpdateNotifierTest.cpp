// The directory-update notifier on its stand-in slots: notices the test
// puts into this instance's slot, the poll, the copies and the bounds.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "ProgrammUmgebung.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowStyles.h"
#include "shell/automation/DirUpdateNotifier.h"

namespace progtest {
namespace {

// Drives a directory-update notifier over real Unix datagram sockets and checks what it reports to
// a window. The fixture starts the notifier on that window and binds two more sockets, one that
// sends notices and one that stands for another instance. A test puts a message into the
// notifier's slot, polls, pumps the window messages, and then reads the window's count and the
// share, folder and value the notifier parsed. A reported notice disarms the notifier, so tests
// with several notices call Rearm between polls.
constexpr UINT kDirUpdateTestNachricht = 0x7F01;

// The window the notifier reports to.
class DirUpdateTestFenster : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kDirUpdateTestNachricht) {
            ++meldungen;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int meldungen = 0;
};

// A datagram socket of its own: another instance's slot, or a sender.
class DirUpdateSlot {
public:
    // Binding creates a socket file at the path, which the destructor unlinks again so the name
    // can be bound anew.
    explicit DirUpdateSlot(const std::string& path) : m_path(path) {
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    }
    ~DirUpdateSlot() {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    bool Sende(const std::string& to, const std::string& bytes) const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, to.c_str());
        // True only when the whole datagram was accepted. The explicit length carries the closing
        // zero byte along, and a slot that does not exist gives -1 and so false.
        return ::sendto(m_fd, bytes.data(), bytes.size(), 0,
                        reinterpret_cast<const sockaddr*>(&address),
                        sizeof(address)) == ssize_t(bytes.size());
    }
    // Every message waiting.
    std::vector<std::string> Alle() const {
        std::vector<std::string> out;
        char buffer[512];
        ssize_t r = 0;
        // An empty datagram returns 0 and still counts as a message; only -1, when nothing waits,
        // ends the loop. Reading drains the socket, so a second call returns just what came in
        // between.
        while ((r = ::recv(m_fd, buffer, sizeof(buffer), MSG_DONTWAIT)) >= 0) {
            out.emplace_back(buffer, size_t(r));
        }
        return out;
    }

private:
    std::string m_path;
    int m_fd = -1;
};

class DirUpdateNotifierTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        // The window comes first because Start takes its address and the message number to report
        // with.
        ASSERT_TRUE(m_fenster.CreateEx(0, nullptr, "notifier", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
        ASSERT_TRUE(m_notifier.Start(&m_fenster, int(kDirUpdateTestNachricht)));
        m_sender = std::make_unique<DirUpdateSlot>((m_runtime / "sender").string());
        // Lies in the runtime folder under an instance-like name, so SendUpdate finds it and
        // delivers a copy there.
        m_anderer = std::make_unique<DirUpdateSlot>((m_runtime / "VuqDir-999999").string());
    }
    void TearDown() override {
        // Stops the notifier while the window it reports to still exists.
        m_notifier.Stop();
        m_sender.reset();
        m_anderer.reset();
        m_fenster.DestroyWindow();
        ProgrammUmgebung::TearDown();
    }
    // Adds the zero byte by hand, since appending a C string leaves it out. With "ANDERER" and
    // "teil:a:1" the message is 7 + 11 + 8 + 1 = 27 bytes.
    static std::string Nachricht(const char* computer, const char* rest) {
        return std::string(computer) + " UpdateDir " + rest + std::string(1, '\0');
    }
    void Lege(const std::string& message) {
        ASSERT_TRUE(m_sender->Sende(CDirUpdateNotifier::GetSlotPath(), message));
    }
    void Poll() {
        m_notifier.Poll(kDirUpdateSofort);
        // The count is read only after the pump, so a report waiting in the queue has reached the
        // window by then.
        ui::PumpMessages();
    }

    DirUpdateTestFenster m_fenster;
    CDirUpdateNotifier m_notifier;
    std::unique_ptr<DirUpdateSlot> m_sender;
    std::unique_ptr<DirUpdateSlot> m_anderer;
};

TEST_F(DirUpdateNotifierTest, ANoticeOfAnotherComputerIsParsedAndReported) {
    // The first colon ends the share and the last one starts the value, whose hex digits ff give
    // 255.
    Lege(Nachricht("ANDERER", "\\\\server\\teil:\\muster\\neu:ff"));
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 1);
    EXPECT_STREQ(m_notifier.GetReceivedShare(), "\\\\server\\teil");
    EXPECT_STREQ(m_notifier.GetReceivedFolder(), "\\muster\\neu");
    EXPECT_EQ(m_notifier.GetReceivedValue(), 0xFF);
    EXPECT_FALSE(m_notifier.IsArmed());
    // No drive has a share here.
    CString folder;
    WORD value = 0;
    for (int drive = 0; drive <= 26; ++drive) {
        EXPECT_FALSE(m_notifier.GetUpdate(drive, &folder, &value));
    }
    // Disarmed, the next notice waits until the window re-arms.
    Lege(Nachricht("ANDERER", "x:y:1"));
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 1);
    m_notifier.Rearm();
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 2);
}

TEST_F(DirUpdateNotifierTest, TheMessagesPartsAreSplitAtTheFirstAndLastColon) {
    struct Fall {
        const char* rest;
        const char* share;
        const char* folder;
        // The value stays 0 when two colons enclose an empty folder or the share is empty,
        // although a 7 follows. With a single colon, as in "teil:7", the same colon is first and
        // last, and the 7 is read.
        WORD value;
    } faelle[] = {
        {"teil:a:b:1f", "teil", "a:b", 0x1F},
        {"teil::7", "teil", "", 0},
        {":a:7", "", "", 0},
        {"teil", "teil", "", 0},
        {"teil:7", "teil", "", 7},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.rest);
        // The notice of the previous round disarmed the notifier; without this the next case would
        // not be read.
        m_notifier.Rearm();
        Lege(Nachricht("ANDERER", fall.rest));
        Poll();
        EXPECT_STREQ(m_notifier.GetReceivedShare(), fall.share);
        EXPECT_STREQ(m_notifier.GetReceivedFolder(), fall.folder);
        EXPECT_EQ(m_notifier.GetReceivedValue(), fall.value);
    }
}

TEST_F(DirUpdateNotifierTest, ANoticeOfThisComputerIsIgnored) {
    Lege(Nachricht(CDirUpdateNotifier::GetComputerName(), "teil:a:1"));
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 0);
    // Sent by us, it reaches the instances (ours too) and is not reported.
    ASSERT_TRUE(m_notifier.SendUpdate(3, "\\a", 1));
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 0);
    // Exactly one copy reaches the other instance, while the copy in our own slot was polled and
    // dropped for its computer name.
    EXPECT_EQ(m_anderer->Alle().size(), 1u);
}

TEST_F(DirUpdateNotifierTest, ThreeCopiesGiveOneNotification) {
    for (int i = 0; i < 3; ++i) {
        Lege(Nachricht("ANDERER", "teil:a:1"));
    }
    Poll();
    // Armed again, the notifier would report a leftover copy. The count of 1 therefore shows that
    // the copies were dropped and not merely held back.
    m_notifier.Rearm();
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 1);
}

TEST_F(DirUpdateNotifierTest, TwoDifferentNoticesArriveInTwoPollsAndNoCopyLeavesThisInstance) {
    Lege(Nachricht("ANDERER", "teil:a:1"));
    Lege(Nachricht("ANDERER", "teil:b:2"));
    // Takes just the first notice; "b" stays waiting until the notifier is armed and polled again.
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 1);
    EXPECT_STREQ(m_notifier.GetReceivedFolder(), "a");
    m_notifier.Rearm();
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 2);
    EXPECT_STREQ(m_notifier.GetReceivedFolder(), "b");
    // Receiving a notice does not pass it on to other instances.
    EXPECT_TRUE(m_anderer->Alle().empty());
}

TEST_F(DirUpdateNotifierTest, MessagesBeyondTheNoticeBufferAreRefused) {
    // 150 bytes: the slot takes it, the notice buffer does not.
    std::string lang = Nachricht("ANDERER", ("teil:" + std::string(124, 'x') + ":1").c_str());
    // 7 for the name, 11 for " UpdateDir ", 5 for "teil:", 124 for the folder, 2 for ":1" and the
    // zero byte.
    ASSERT_EQ(lang.size(), 150u);
    Lege(lang);
    Poll();
    EXPECT_EQ(m_fenster.meldungen, 0);
    // A notice of 120 bytes is not sent at all.
    const size_t rahmen =
        size_t(CDirUpdateNotifier::GetComputerName().GetLength()) + 11 + 1 + 2 + 1;
    // The frame is the name, " UpdateDir ", the colon after the empty share, ":1" and the zero
    // byte. A name of 6 characters gives 21 and leaves 99 for the folder.
    const std::string folder(120 - rahmen, 'y');
    ASSERT_EQ(CDirUpdateNotifier::BuildMessage(CDirUpdateNotifier::GetComputerName(), "",
                                               folder.c_str(), 1)
                      .GetLength() +
                  1,
              120);
    EXPECT_FALSE(m_notifier.SendUpdate(3, folder.c_str(), 1));
    // The refusal comes before any copy goes out.
    EXPECT_TRUE(m_anderer->Alle().empty());
}

TEST_F(DirUpdateNotifierTest, TheValueEndsTheMessageInLowerCaseHex) {
    EXPECT_STREQ(CDirUpdateNotifier::BuildMessage("PC", "", "\\a", 255), "PC UpdateDir :\\a:ff");
    // Zero is written as one digit, without padding. The empty share leaves the colon directly
    // after the space.
    EXPECT_STREQ(CDirUpdateNotifier::BuildMessage("PC", "", "\\a", 0), "PC UpdateDir :\\a:0");
    ASSERT_TRUE(m_notifier.SendUpdate(3, "\\a", 255));
    const std::vector<std::string> bei = m_anderer->Alle();
    ASSERT_EQ(bei.size(), 1u);
    // The comparison includes the length, so the closing zero byte must be part of the received
    // datagram.
    EXPECT_EQ(bei[0],
              std::string(CDirUpdateNotifier::GetComputerName()) + " UpdateDir :\\a:ff" + '\0');
    EXPECT_EQ(GetWindowsFamily(), 1);
    EXPECT_FALSE(IsDriveShared(3));
}

TEST_F(DirUpdateNotifierTest, TheLastStopClosesTheSlot) {
    // Stop runs here and once more in TearDown, so it has to bear a second call.
    const std::string slot = CDirUpdateNotifier::GetSlotPath();
    EXPECT_TRUE(std::filesystem::exists(slot));
    m_notifier.Stop();
    EXPECT_FALSE(std::filesystem::exists(slot));
    CString text = "unchanged";
    EXPECT_FALSE(m_notifier.ReadText(text));
}

}  // namespace
}  // namespace progtest
