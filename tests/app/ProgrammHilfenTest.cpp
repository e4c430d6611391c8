// The helpers that come with the application object: the typed active
// views, the display colours of the default colour array, the section list
// of a profile and the open-file message.

#include "../views/undo/FakeEditView.h"
#include "ProgrammUmgebung.h"
#include "app/DisplayColours.h"
#include "platform/core/StringList.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Palette.h"
#include "platform/ui/Atoms.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/docview/DocTemplate.h"
#include "views/ActiveView.h"
#include "views/alphabet/AlphEditView.h"
#include "views/schablone/SchabloneView.h"

namespace progtest {

// A design editing view that the template can make.
class DesignView : public undo_test::FakeEditView {
    DECLARE_DYNCREATE(DesignView)
};
// Names CEdit_View as the runtime base although the C++ base is FakeEditView, so a runtime class
// check against CEdit_View succeeds for this view.
IMPLEMENT_DYNCREATE(DesignView, CEdit_View)

namespace {

// The view and open-file tests run the whole start and close with Beende; the colour and section
// tests need only the application object, so they use NeueApp and have no frame.
class ProgrammHilfenTest : public ProgrammUmgebung {};

TEST_F(ProgrammHilfenTest, TheTypedActiveViewsAreCastsOnTheActiveDesignView) {
    SchreibeProfil();
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(GetMainFrame(), frame);
    // The start alone opens no design, so there is no view to cast yet.
    EXPECT_EQ(GetActiveEditView(), nullptr);
    auto* vorlage = new CMultiDocTemplate(IDR_MUSTER, RUNTIME_CLASS(CEdit_Doc), RUNTIME_CLASS(CMDIChildWnd),
                                          RUNTIME_CLASS(DesignView));
    // Not deleted by the test: as in MFC, the application keeps the template once it is added.
    m_app->AddDocTemplate(vorlage);
    // A null path makes a new, empty document with its child frame and a DesignView.
    ASSERT_NE(vorlage->OpenDocumentFile(nullptr), nullptr);
    CView* view = frame->MDIGetActive()->GetActiveView();
    ASSERT_NE(dynamic_cast<DesignView*>(view), nullptr);
    // The upcast makes this a comparison of CEdit_View pointers, the type the function returns.
    EXPECT_EQ(GetActiveEditView(), static_cast<CEdit_View*>(dynamic_cast<DesignView*>(view)));
    EXPECT_EQ(GetActiveSchabloneView(), nullptr);
    EXPECT_EQ(GetActiveAlphEditView(), nullptr);
    // A disabled view does not count as active, even though it is still the child frame's view. It
    // is enabled again before the close.
    view->EnableWindow(FALSE);
    EXPECT_EQ(GetActiveEditView(), nullptr);
    view->EnableWindow(TRUE);
    Beende();
    EXPECT_EQ(GetMainFrame(), nullptr);
}

TEST_F(ProgrammHilfenTest, TheDisplayColoursComeFromTheDefaultColourArray) {
    TestApp& app = NeueApp();
    EXPECT_EQ(UseStandardfarben(), 0);
    app.SetDefaultColour(0, RGB(255, 255, 255));
    app.SetDefaultColour(5, RGB(10, 20, 30));
    app.SetDefaultColour(207, RGB(1, 2, 3));
    // The 7s show which entries are written. Start 4 and count 2 fill only the first two: entry 4,
    // never set, gives 0, entry 5 gives its colour, and colours[2] stays 7.
    COLORREF colours[4] = {7, 7, 7, 7};
    GetDisplayColours(colours, 4, 2);
    EXPECT_EQ(colours[0], 0u);
    EXPECT_EQ(colours[1], RGB(10, 20, 30));
    EXPECT_EQ(colours[2], 7u);
    // Past the end the array gives 0.
    GetDisplayColours(colours, 207, 2);
    EXPECT_EQ(colours[0], RGB(1, 2, 3));
    EXPECT_EQ(colours[1], 0u);
    EXPECT_EQ(app.GetDefaultBackground(), RGB(255, 255, 255));

    // BITMAPINFO declares a single colour, so the buffer is sized by hand for the header and all
    // kDefaultColourCount entries.
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + kDefaultColourCount * sizeof(RGBQUAD), 0);
    auto* bitmapInfo = reinterpret_cast<BITMAPINFO*>(info.data());
    GetDisplayPaletteEntries(bitmapInfo);
    const RGBQUAD* quads = bitmapInfo->bmiColors;
    // Pure white never reaches the table (it would be the transparent colour).
    EXPECT_EQ(quads[0].rgbRed, 254);
    EXPECT_EQ(quads[0].rgbGreen, 254);
    EXPECT_EQ(quads[0].rgbBlue, 254);
    EXPECT_EQ(quads[5].rgbRed, 10);
    EXPECT_EQ(quads[5].rgbGreen, 20);
    EXPECT_EQ(quads[5].rgbBlue, 30);
    EXPECT_EQ(quads[5].rgbReserved, 1);

    CPalette palette;
    CreateDisplayPalette(&palette);
    EXPECT_EQ(palette.GetEntryCount(), kDefaultColourCount);
    PALETTEENTRY entry{};
    palette.GetPaletteEntries(5, 1, &entry);
    EXPECT_EQ(entry.peRed, 10);
    EXPECT_EQ(entry.peBlue, 30);
    EXPECT_EQ(entry.peFlags, PC_NOCOLLAPSE);
}

TEST_F(ProgrammHilfenTest, ProfileSectionsAreListedWholeOrCutBeforeTheMarker) {
    SchreibeProfil("[Einstellungen]\n[Film-Bar0]\n[Film-Bar1]\n[-Bar]\n[Stichanzeige-Summary]\n");
    TestApp& app = NeueApp();
    // The first listing passes a null path and so depends on this name; the second names the file
    // itself.
    SetProgramProfileName(m_profil.c_str());
    CStringList list;
    // An old entry that must be gone afterwards: the listing replaces the list's content instead
    // of adding to it.
    list.AddTail("alt");
    ASSERT_TRUE(app.ListProfileSections(list, "", nullptr));
    std::vector<std::string> names;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        names.emplace_back(list.GetNext(pos));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Einstellungen", "Film-Bar0", "Film-Bar1", "-Bar",
                                               "Stichanzeige-Summary"}));
    // The marker both selects and cuts: "Film-Bar0" and "Film-Bar1" each become "Film", and the
    // duplicate stays. "Einstellungen" and "Stichanzeige-Summary" do not contain "-Bar" and drop
    // out.
    ASSERT_TRUE(app.ListProfileSections(list, "-Bar", m_profil.c_str()));
    names.clear();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        names.emplace_back(list.GetNext(pos));
    }
    // "-Bar" itself has the marker at its first character: left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Film", "Film"}));
}

// The frame deletes the atom and opens the file it names.
TEST_F(ProgrammHilfenTest, TheOpenFileMessageCarriesAnAtomThatTheFrameDeletes) {
    SchreibeProfil();
    // A copy in the test's own folder, which TearDown removes, so the program never opens the
    // shared test data itself.
    const std::string rose = (m_root / "Rose.NC").string();
    std::filesystem::copy_file(QUILLET_TEST_DATA_DIR "/muster/kleines_muster.NC", rose);
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(GetOpenFileMessage(), 0u);
    EXPECT_TRUE(PostOpenFileMessage(frame, rose.c_str()));
    // The message is only posted, so the frame has not handled it yet and the atom must still
    // exist.
    EXPECT_NE(GlobalFindAtom(rose.c_str()), 0);
    // Lets the frame handle the message; the atom's disappearance is the sign that it did, with
    // 2000 ms as the limit.
    EXPECT_TRUE(WaitUntil([&] { return GlobalFindAtom(rose.c_str()) == 0; }, 2000));
    CEdit_View* view = GetActiveEditView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(view->GetDocument()->GetPathName()), rose);
    Beende();
}

}  // namespace
}  // namespace progtest
