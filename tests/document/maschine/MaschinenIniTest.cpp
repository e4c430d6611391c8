// The machine INI's lock file and the tracer, against a second holder and a
// test tracer.
#include <unistd.h>

#include <chrono>
#include <thread>

#include "KestoTestPeer.h"
#include "MaschinenUmgebung.h"
#include "platform/ui/threads/WinThread.h"

namespace {

using Uhr = std::chrono::steady_clock;

long long MsSeit(Uhr::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - start).count();
}

class MaschinenIniTest : public MaschinenUmgebung {};

TEST(LockedIniFilePfadTest, TheLockFileIsBesideTheIniInUpperCase) {
    const struct {
        const char* ini;
        const char* lock;
    } faelle[] = {
        {"c:\\kesto\\kesto.ini", "C:\\KESTO\\ROVOD_UVO.DIS"},
        {"C:\\Kesto\\Kesto.INI", "C:\\KESTO\\ROVOD_UVO.DIS"},
        {"d:\\maschine", "D:\\MASCHINE\\ROVOD_UVO.DIS"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(std::string(LockedIniFile::LockPathFor(f.ini)), f.lock) << f.ini;
    }
}

TEST_F(MaschinenIniTest, AnotherHolderMakesLockFailAfterItsRetriesAndTryLockAtOnce) {
    LockedIniFile halter(nullptr);
    ASSERT_TRUE(halter.TryLock(m_ini.c_str(), "halter", 1));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "Kesto" / "ROVOD_UVO.DIS"));
    LockedIniFile zweiter(nullptr);
    auto start = Uhr::now();
    EXPECT_FALSE(zweiter.TryLock(m_ini.c_str(), "zweiter", 2));
    EXPECT_LT(MsSeit(start), 150);
    start = Uhr::now();
    EXPECT_FALSE(zweiter.Lock(m_ini.c_str(), "zweiter", 3));
    const long long dauer = MsSeit(start);
    EXPECT_GE(dauer, 2100);
    EXPECT_LT(dauer, 3500);
    EXPECT_FALSE(zweiter.IsLocked());
    halter.Close();
    EXPECT_TRUE(zweiter.TryLock(m_ini.c_str(), "zweiter", 4));
    // The lock file stays; the next holder takes it again.
    zweiter.Close();
    EXPECT_TRUE(std::filesystem::exists(m_folder / "Kesto" / "ROVOD_UVO.DIS"));
}

TEST_F(MaschinenIniTest, UnsafeFoldersAreNeverLocked) {
    LockedIniFile lock(nullptr);
    EXPECT_FALSE(lock.TryLock((m_folder.string() + "/../x/Kesto.INI").c_str(), "t", 1));
    EXPECT_FALSE(lock.TryLock((m_folder.string() + "/fehlt/Kesto.INI").c_str(), "t", 2));
    EXPECT_FALSE(lock.TryLock("", "t", 3));
    // A link in place of the lock file is not followed.
    std::filesystem::create_symlink(m_folder / "ziel", m_folder / "Kesto" / "ROVOD_UVO.DIS");
    EXPECT_FALSE(lock.TryLock(m_ini.c_str(), "t", 4));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "ziel"));
}

TEST_F(MaschinenIniTest, TheHolderThreadRunsTimeCriticalWhileTheLockIsHeld) {
    CWinThread* thread = AfxBeginThread([](LPVOID) -> UINT { return 0; }, nullptr, THREAD_PRIORITY_NORMAL, 0,
                                        CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    {
        LockedIniFile lock(thread);
        ASSERT_TRUE(lock.Lock(m_ini.c_str(), "t", 1));
        EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_TIME_CRITICAL);
    }
    EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_NORMAL);
    thread->ResumeThread();
    WaitForSingleObject(thread->m_hThread, INFINITE);
    delete thread;
}

TEST_F(MaschinenIniTest, OnlyAHoldLongerThanAllBeforeIsTraced) {
    TracerTestEmpfaenger tracer;
    ASSERT_TRUE(tracer.Lauscht());
    const int holds[] = {50, 30, 80};
    for (int ms : holds) {
        LockedIniFile lock(nullptr);
        ASSERT_TRUE(lock.Lock(m_ini.c_str(), "Halten", ms));
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string text = tracer.Text(1000, 300);
    const std::string lockPath(LockedIniFile::LockPathFor(m_ini.c_str()));
    // Two traces: the 50 ms and the 80 ms hold, each naming its call site.
    EXPECT_NE(text.find(">" + lockPath + "< war "), std::string::npos) << text;
    EXPECT_NE(text.find("in Halten:50\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("in Halten:30"), std::string::npos) << text;
    EXPECT_NE(text.find("in Halten:80\r\n"), std::string::npos) << text;
    EXPECT_GE(LockedIniFile::GetLongestHold(), 80u);
    const size_t achtzig = text.find("in Halten:80");
    const std::string letzte = text.substr(text.rfind('>', achtzig));
    EXPECT_NE(letzte.find(", " + std::to_string(LockedIniFile::GetLongestHold()) + " mSek"), std::string::npos)
        << letzte;
}

TEST_F(MaschinenIniTest, NineCharactersGoOutInThreePieces) {
    TracerTestEmpfaenger tracer;
    ASSERT_TRUE(tracer.Lauscht());
    TraceMessage("%s%d", "abcdefgh", 9);
    const std::vector<std::string> stuecke = tracer.Stuecke(3);
    ASSERT_EQ(stuecke.size(), 3u);
    EXPECT_EQ(stuecke[0], "abcd");
    EXPECT_EQ(stuecke[1], "efgh");
    EXPECT_EQ(stuecke[2], std::string("9\0\0\0", 4));
}

TEST_F(MaschinenIniTest, ALongTextIsSentWhole) {
    TracerTestEmpfaenger tracer;
    const std::string lang(1500, 'x');
    TraceMessage("%s!", lang.c_str());
    EXPECT_EQ(tracer.Text(376), lang + "!");
}

TEST_F(MaschinenIniTest, ATracerOfAnotherUserGetsNothing) {
    TracerTestEmpfaenger tracer;
    SetTracerPeerUidForTests(::geteuid() + 1);
    TraceMessage("geheim");
    EXPECT_TRUE(tracer.Stuecke(1, 200).empty());
}

TEST_F(MaschinenIniTest, ATracerThatNeverReadsBlocksNothing) {
    TracerTestEmpfaenger tracer(false);
    const std::string text(400, 'y');
    const auto start = Uhr::now();
    for (int i = 0; i < 40; ++i) {
        TraceMessage("%s", text.c_str());
    }
    EXPECT_LT(MsSeit(start), 2500);
}

TEST_F(MaschinenIniTest, WithoutTracerNothingHappens) {
    TraceMessage("niemand %d", 1);
    SUCCEED();
}

}  // namespace
