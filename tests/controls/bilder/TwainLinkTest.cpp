// The scanner link against the stand-in source manager: loading and the
// manager's entry by ordinal, one source choice for two scans, the
// transfer count a source wants unsigned, cancelled and refused
// transfers, the close request and reopening, and a link without the
// library.

#include "PictureUiTestSupport.h"

#include "controls/bilder/twain/TwainLink.h"
#include "controls/bilder/twain/TwainStandIn.h"
#include "platform/ui/ModuleLoader.h"
#include "platform/ui/clipboard/Clipboard.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace picture_ui_test;

namespace {

struct Received {
    int width;
    int height;
    int bitCount;
    BOOL copied;
};

// A link as a view has one: it copies every picture it receives.
class RecordingLink : public CTwainLink {
public:
    std::vector<Received> pictures;
    // The answer given for every picture; a test changes it before scanning to skip or cancel.
    int acceptance = kTransfer;
    BOOL mayClose = TRUE;

    int AcceptImage(const TW_IMAGEINFO&) override { return acceptance; }
    BOOL MayCloseSource() override { return mayClose; }
    // The packed bitmap is read with the size of its memory block as the limit, so damaged data is
    // refused. A refused picture is still recorded, with copied FALSE and a bit count of 0, which
    // lets tests tell a damaged picture from one that never came.
    void ReceiveImage(HANDLE hDib, const TW_IMAGEINFO& info) override {
        CDibImage copy;
        const void* packed = ::GlobalLock(hDib);
        const BOOL copied = packed != nullptr && copy.LoadPackedDib(packed, ::GlobalSize(hDib));
        ::GlobalUnlock(hDib);
        pictures.push_back({info.ImageWidth, info.ImageLength, copied ? copy.GetBitCount() : 0, copied});
    }
};

// The window the link is opened for: the source's events reach the link
// before the window's own handling.
class ScanWindow : public CWnd {
public:
    // Not owned; null until NewLink sets it.
    RecordingLink* link = nullptr;
    // Returning TRUE ends the handling of a message that the source has taken, so the window does
    // not dispatch it a second time.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (link != nullptr && link->FilterMessage(pMsg)) {
            return TRUE;
        }
        return CWnd::PreTranslateMessage(pMsg);
    }
};

class TwainLinkTest : public PictureUiTest {
protected:
    void SetUp() override {
        PictureUiTest::SetUp();
        ui::AddModuleSearchFolder(TWAIN_STANDIN_DIR);
        // The search folder has to be known before this load. The fixture's own reference keeps
        // the library loaded after a link lets go of it, so the function pointers stay valid and
        // the log can be read once the link is gone.
        m_library = ::LoadLibrary(CTwainLink::kManagerLibrary);
        ASSERT_NE(m_library, nullptr);
        m_configure = reinterpret_cast<TwainStandInConfigureProc>(::GetProcAddress(m_library, kTwainStandInConfigure));
        m_calls = reinterpret_cast<TwainStandInCallsProc>(::GetProcAddress(m_library, kTwainStandInCalls));
        ASSERT_NE(m_configure, nullptr);
        ASSERT_NE(m_calls, nullptr);
        // Default settings at the start, so that nothing configured by an earlier test carries
        // over.
        Configure({});
        ASSERT_TRUE(CreateTopLevel(window, 10, 10, 100, 100));
    }
    void TearDown() override {
        // Destroying the link closes the source manager, which needs the library and the window it
        // was opened for, so both must still exist here.
        link.reset();
        window.DestroyWindow();
        if (m_library != nullptr) {
            ::FreeLibrary(m_library);
        }
        ui::ResetModuleSearchFolders();
        PictureUiTest::TearDown();
    }
    void Configure(const TwainStandInSettings& settings) { m_configure(&settings); }
    std::vector<TwainStandInCall> Calls() const {
        // The first call, without a buffer, only tells the number of entries; the second fills a
        // vector of that size.
        std::vector<TwainStandInCall> calls(size_t(m_calls(nullptr, 0)));
        m_calls(calls.data(), int(calls.size()));
        return calls;
    }
    int Count(TW_UINT16 argument, TW_UINT16 message) const {
        const std::vector<TwainStandInCall> calls = Calls();
        return int(std::count_if(calls.begin(), calls.end(), [&](const TwainStandInCall& c) {
            return c.argument == argument && c.message == message;
        }));
    }
    // Replaces any earlier link and points the window at the new one. Settings such as acceptance
    // have to be made on the result before Scan.
    RecordingLink& NewLink() {
        link = std::make_unique<RecordingLink>();
        window.link = link.get();
        return *link;
    }
    // The views' scan command: load, choose a source once, acquire.
    BOOL Scan() {
        link->LoadSourceManager(window.m_hWnd);
        // The choice is remembered in the link, so a second scan with the same link does not ask
        // again. The count of -1 means as many pictures as the source has.
        if (!link->IsSourceSelected()) {
            link->ChooseSource();
        }
        return link->StartAcquire(-1);
    }
    // Runs the messages until the source has nothing more to say.
    void Settle() { Pump(30); }

    ScanWindow window;
    std::unique_ptr<RecordingLink> link;
    HMODULE m_library = nullptr;
    TwainStandInConfigureProc m_configure = nullptr;
    TwainStandInCallsProc m_calls = nullptr;
};

TEST_F(TwainLinkTest, LoadingOpensTheManagerForTheWindow) {
    RecordingLink& l = NewLink();
    // A load without a window is refused and leaves nothing half open: the next call with a window
    // succeeds.
    EXPECT_FALSE(l.LoadSourceManager(nullptr));
    EXPECT_FALSE(l.IsLoaded());
    ASSERT_TRUE(l.LoadSourceManager(window.m_hWnd));
    EXPECT_TRUE(l.IsLoaded());
    EXPECT_TRUE(l.IsManagerOpen());
    // Packed fields are copied out before they are compared.
    const TW_IDENTITY app = l.GetAppIdentity();
    // The comparison macros take their arguments by reference, which cannot be relied on for a
    // packed field.
    const unsigned protocol = app.ProtocolMajor;
    const unsigned groups = app.SupportedGroups;
    const unsigned major = app.Version.MajorNum;
    EXPECT_EQ(protocol, 2u);
    EXPECT_EQ(groups, DG_CONTROL | DG_IMAGE);
    EXPECT_EQ(major, 3u);
    EXPECT_EQ(l.GetModalUI(), 1);
    EXPECT_EQ(l.GetTransferCount(), -1);
    EXPECT_TRUE(l.LoadSourceManager(window.m_hWnd));  // once only
    // Two successful loads, but the manager was opened only once.
    EXPECT_EQ(Count(DAT_PARENT, MSG_OPENDSM), 1);
    link.reset();
    EXPECT_EQ(Count(DAT_PARENT, MSG_CLOSEDSM), 1);
}

TEST_F(TwainLinkTest, TwoScansChooseTheSourceOnceAndReceiveEveryPicture) {
    Configure({.pictures = 3});
    NewLink();
    ASSERT_TRUE(Scan());
    EXPECT_EQ(link->GetModalUI(), 0);
    EXPECT_EQ(link->GetTransferCount(), -1);
    Settle();
    ASSERT_EQ(link->pictures.size(), 3u);
    EXPECT_EQ(link->pictures[0].bitCount, 24);
    EXPECT_EQ(link->pictures[1].bitCount, 8);
    EXPECT_EQ(link->pictures[0].width, 16);
    for (const Received& r : link->pictures) {
        EXPECT_TRUE(r.copied);
    }
    // The source stays enabled after its pictures; the second scan finds it so.
    link->DisableDataSource();
    ASSERT_TRUE(Scan());
    Settle();
    EXPECT_EQ(link->pictures.size(), 6u);
    EXPECT_EQ(Count(DAT_IDENTITY, MSG_USERSELECT), 1);
    // Disabling the source leaves it open, so the second scan neither opens nor chooses it again.
    // The log covers both scans, hence 2 x 3 = 6 ended transfers.
    EXPECT_EQ(Count(DAT_IDENTITY, MSG_OPENDS), 1);
    EXPECT_EQ(Count(DAT_PENDINGXFERS, MSG_ENDXFER), 6);
    EXPECT_STREQ(link->GetSourceIdentity().ProductName, "Quillet Testquelle");
}

// The link first asks for -1 as a signed value. When the source objects, it reads the source's own
// count, here 2, and sets that again as unsigned. The log shows this as two sets with one get
// between them.
TEST_F(TwainLinkTest, SourceRefusingASignedCountGetsItsOwnValueUnsigned) {
    Configure({.pictures = 2, .checkStatusOnSigned = 1});
    NewLink();
    ASSERT_TRUE(Scan());
    EXPECT_EQ(link->GetTransferCount(), 2);
    std::vector<TwainStandInCall> sets;
    for (const TwainStandInCall& c : Calls()) {
        if (c.argument == DAT_CAPABILITY && c.message == MSG_SET) {
            sets.push_back(c);
        }
    }
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].itemType, TWTY_INT16);
    EXPECT_EQ(sets[0].item, 0xFFFFu);  // -1 as 16 bits
    EXPECT_EQ(sets[1].itemType, TWTY_UINT16);
    EXPECT_EQ(sets[1].item, 2u);
    EXPECT_EQ(Count(DAT_CAPABILITY, MSG_GET), 1);
}

// Picture numbers count from 0, so 1 is the second, the 8-bit one. The cancelled transfer still
// has to be ended like the others, which makes three ends for two pictures; without it the source
// could not go on to the third.
TEST_F(TwainLinkTest, CancelledTransferIsEndedAndTheRestStillCome) {
    Configure({.pictures = 3, .cancelPicture = 1});
    NewLink();
    ASSERT_TRUE(Scan());
    Settle();
    ASSERT_EQ(link->pictures.size(), 2u);
    EXPECT_EQ(link->pictures[0].bitCount, 24);
    EXPECT_EQ(link->pictures[1].bitCount, 24);  // the third, 24 bits again
    EXPECT_EQ(Count(DAT_PENDINGXFERS, MSG_ENDXFER), 3);
    EXPECT_EQ(Count(DAT_PENDINGXFERS, MSG_RESET), 0);
}

// The first picture arrives, and describing the second fails. The link then resets the pending
// transfers, so the third is never asked for: one description succeeded and one failed, two in
// all.
TEST_F(TwainLinkTest, FailedPictureDescriptionDropsThePendingPictures) {
    Configure({.pictures = 3, .failInfoPicture = 1});
    NewLink();
    ASSERT_TRUE(Scan());
    Settle();
    EXPECT_EQ(link->pictures.size(), 1u);
    EXPECT_EQ(Count(DAT_PENDINGXFERS, MSG_RESET), 1);
    EXPECT_EQ(Count(DAT_IMAGEINFO, MSG_GET), 2);  // no endless asking
    const unsigned condition = link->GetStatus().ConditionCode;
    EXPECT_EQ(condition, TWCC_BUMMER);  // kept from the failed description
    // The return code belongs to a later call that succeeded, while the status still holds the
    // reason of the failure.
    EXPECT_EQ(link->GetReturnCode(), TWRC_SUCCESS);
}

// The link passes the damaged picture on and the receiver turns it down. The transfer itself went
// through, so the second picture follows as usual.
TEST_F(TwainLinkTest, DamagedPictureFromTheSourceIsNotTaken) {
    Configure({.pictures = 2, .damagedPicture = 0});
    NewLink();
    ASSERT_TRUE(Scan());
    Settle();
    ASSERT_EQ(link->pictures.size(), 2u);
    EXPECT_FALSE(link->pictures[0].copied);
    EXPECT_TRUE(link->pictures[1].copied);
}

TEST_F(TwainLinkTest, SkippingOrCancellingAllTransfersNothing) {
    struct Case {
        const char* name;
        int acceptance;
        int ends;
        int resets;
    };
    // Skipping ends each of the two transfers separately, while cancelling all drops them with a
    // single reset. Neither fetches picture data. The 0 ends of the second case also rely on
    // Configure starting a fresh log.
    const Case cases[] = {
        {"skip", CTwainLink::kSkip, 2, 0},
        {"cancel all", CTwainLink::kCancelAll, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure({.pictures = 2});
        NewLink().acceptance = c.acceptance;
        ASSERT_TRUE(Scan());
        Settle();
        EXPECT_TRUE(link->pictures.empty());
        EXPECT_EQ(Count(DAT_PENDINGXFERS, MSG_ENDXFER), c.ends);
        EXPECT_EQ(Count(DAT_PENDINGXFERS, MSG_RESET), c.resets);
        EXPECT_EQ(Count(DAT_IMAGENATIVEXFER, MSG_GET), 0);
    }
}

// The close request comes before any picture is delivered, so the first scan brings none. Source
// and manager are closed separately: only the source goes, and the choice of source is kept. The
// next scan therefore opens it a second time without asking the user.
TEST_F(TwainLinkTest, CloseRequestClosesTheSourceAndTheNextScanOpensItAgain) {
    Configure({.pictures = 1, .askClose = 1});
    NewLink();
    ASSERT_TRUE(Scan());
    Settle();
    EXPECT_FALSE(link->IsSourceEnabled());
    EXPECT_FALSE(link->IsSourceOpen());
    EXPECT_TRUE(link->IsManagerOpen());
    EXPECT_TRUE(link->pictures.empty());
    EXPECT_EQ(Count(DAT_USERINTERFACE, MSG_DISABLEDS), 1);
    EXPECT_EQ(Count(DAT_IDENTITY, MSG_CLOSEDS), 1);
    ASSERT_TRUE(Scan());
    Settle();
    EXPECT_EQ(link->pictures.size(), 1u);
    EXPECT_EQ(Count(DAT_IDENTITY, MSG_OPENDS), 2);
    EXPECT_EQ(Count(DAT_IDENTITY, MSG_USERSELECT), 1);
}

TEST_F(TwainLinkTest, RefusedCloseRequestKeepsTheSourceEnabled) {
    Configure({.pictures = 1, .askClose = 1});
    NewLink().mayClose = FALSE;
    ASSERT_TRUE(Scan());
    Settle();
    EXPECT_TRUE(link->IsSourceEnabled());
    EXPECT_EQ(Count(DAT_IDENTITY, MSG_CLOSEDS), 0);
}

// Before the source is enabled the filter turns the message down without it. Afterwards the source
// is asked and answers that the event is not its own; the result is FALSE both times, so the
// window handles the message itself.
TEST_F(TwainLinkTest, OtherMessagesPassTheFilter) {
    NewLink();
    MSG message{window.m_hWnd, WM_USER + 5, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(link->FilterMessage(&message));  // not enabled yet
    Configure({.pictures = 0});
    ASSERT_TRUE(Scan());
    EXPECT_TRUE(link->IsSourceEnabled());
    EXPECT_FALSE(link->FilterMessage(&message));
    EXPECT_EQ(link->GetReturnCode(), TWRC_NOTDSEVENT);
}

// The fixture still holds the library, but the link looks it up by name and no longer finds it
// once the search folders are reset. The fixture's pointers keep working, which is how the log can
// be shown to be empty.
TEST_F(TwainLinkTest, WithoutTheLibraryTheLinkStaysUnloadedAndDoesNothing) {
    ui::ResetModuleSearchFolders();
    NewLink();
    EXPECT_FALSE(link->LoadSourceManager(window.m_hWnd));
    EXPECT_FALSE(link->IsLoaded());
    EXPECT_FALSE(link->ChooseSource());
    EXPECT_FALSE(link->StartAcquire(-1));
    EXPECT_EQ(link->GetReturnCode(), TWRC_FAILURE);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(TwainLinkTest, LoaderFindsExportsByNameAndOrdinalOnly) {
    EXPECT_NE(::GetProcAddress(m_library, MAKEINTRESOURCE(1)), nullptr);
    EXPECT_EQ(::GetProcAddress(m_library, MAKEINTRESOURCE(2)), nullptr);
    EXPECT_EQ(::GetProcAddress(m_library, "NoSuchExport"), nullptr);
    // The address of a window is a valid pointer but no module, so the loader has to recognise its
    // own handles and refuse others.
    EXPECT_EQ(::GetProcAddress(reinterpret_cast<HMODULE>(&window), "DSM_Entry"), nullptr);
    EXPECT_FALSE(::FreeLibrary(reinterpret_cast<HMODULE>(&window)));
    EXPECT_EQ(::LoadLibrary("no-such-library.so"), nullptr);
    // Any letter case finds the file.
    HMODULE lower = ::LoadLibrary("twain_32.dll");
    EXPECT_EQ(lower, m_library);
    // Balances the extra load just above; the fixture's own reference is released in TearDown.
    EXPECT_TRUE(::FreeLibrary(lower));
}

}  // namespace
