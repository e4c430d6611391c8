/*
 * Drives the base tool BSModus directly, one method at a time, and checks what it leaves behind.
 * Input reaches a tool by two ways: the arguments of the call and the shared globals g_nAktion,
 * g_ptDown, g_ptAktuell and g_nDownFlags, which a test sets first. Results are read back from
 * those globals, from the tool's own steps and points, and from the counters and lists in
 * view->log. Several handlers act differently while the view holds the mouse capture, so tests
 * take it explicitly with SetCapture. Key and scroll settings are cached or loaded, so writing the
 * profile must be followed by a reset or load.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

#include "WerkzeugUmgebung.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/WinApp.h"

namespace views_test {
namespace {

using WerkzeugTest = WerkzeugUmgebung;

// A tool with nothing but an id, so the registry can be tested with tools the test itself creates.
class TestWerkzeug : public BSModus {
public:
    explicit TestWerkzeug(int id) : BSModus(id) {}
};

TEST_F(WerkzeugTest, UnknownIdAndZeroGiveTheDefaultTool) {
    // Tool 0 is the fallback of the whole registry. The assert guards the dereference in the next
    // check.
    BSModus* standard = BSModus::GetTool(0);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->GetCmdId(), 0);
    // 12345 is absent from the program's order, while 32828 below is in the order without a tool;
    // both lookups end at the same fallback instead of null.
    EXPECT_EQ(BSModus::GetTool(12345), standard);
    // A command of the order whose tool only the program registers (the
    // zoom box, at start).
    EXPECT_EQ(BSModus::GetTool(32828), standard);
}

TEST_F(WerkzeugTest, RegisteredToolsAreFoundByIdInTheProgramOrder) {
    int anzahl = 0;
    const int* ids = BSModus::GetToolIds(&anzahl);
    // GetToolIds hands back a bare pointer and a count, so the ids are copied into a vector that
    // can be compared as a whole.
    const std::vector<int> reihenfolge(ids, ids + anzahl);
    // The order is not numeric: 32838 follows 32835, and 32828 stands sixth of twelve. The
    // parentheses around the vector keep the commas of its list from splitting the macro's
    // arguments.
    EXPECT_EQ(reihenfolge, (std::vector<int>{0, 32835, 32838, 32837, 32836, 32828, 32989, 33040,
                                             33073, 33113, 33202, 33265}));
    // The tools built with the views have their slots from the start.
    for (const int id : {32835, 32836, 32837, 32838, 32989, 33040, 33073, 33113, 33202, 33265}) {
        // An empty slot would answer with the fallback, whose id is 0, so comparing the id also
        // proves that the slot is filled. The streamed id names the failing one.
        EXPECT_EQ(BSModus::GetTool(id)->GetCmdId(), id) << id;
    }
    // The registry keeps the address of this local object, as the lookup below shows, so the entry
    // must be gone before the function returns.
    TestWerkzeug zoom(32828);
    EXPECT_TRUE(BSModus::RegisterTool(&zoom));
    EXPECT_EQ(BSModus::GetTool(32828), &zoom);
    // Ids are unique and only the program's commands have a slot.
    TestWerkzeug zweiter(32835);
    TestWerkzeug fremd(40000);
    // 32835 is refused because its slot is taken, 40000 because it has no slot; the refused id
    // still resolves to the fallback.
    EXPECT_FALSE(BSModus::RegisterTool(&zweiter));
    EXPECT_FALSE(BSModus::RegisterTool(&fremd));
    EXPECT_EQ(BSModus::GetTool(40000), BSModus::GetTool(0));
    // Drops the pointer to zoom while zoom still exists, after which 32828 falls back to tool 0
    // again.
    BSModus::ResetToolRegistry();
    EXPECT_EQ(BSModus::GetTool(32828), BSModus::GetTool(0));
}

// ---- presses and releases

struct DruckFall {
    const char* name;
    // The three press handlers share one signature, so a member pointer lets a single table and
    // loop cover them.
    void (BSModus::*druck)(CView*, UINT, const CFloatVect*);
    UINT flags;
    // True if the press is expected to be stored in the globals, false if they must stay as they
    // were.
    bool gemerkt;
};

TEST_F(WerkzeugTest, APressCountsOnlyWithoutTheOtherButtons) {
    // Each button is tried alone and then with each of the two others held. Shift and Control in
    // the flags do not count as buttons, so those presses are still stored.
    const DruckFall faelle[] = {
        {"links", &BSModus::OnLButtonDown, MK_LBUTTON | MK_SHIFT, true},
        {"links bei rechts", &BSModus::OnLButtonDown, MK_LBUTTON | MK_RBUTTON, false},
        {"links bei mitte", &BSModus::OnLButtonDown, MK_LBUTTON | MK_MBUTTON, false},
        {"rechts", &BSModus::OnRButtonDown, MK_RBUTTON, true},
        {"rechts bei links", &BSModus::OnRButtonDown, MK_RBUTTON | MK_LBUTTON, false},
        {"rechts bei mitte", &BSModus::OnRButtonDown, MK_RBUTTON | MK_MBUTTON, false},
        {"mitte", &BSModus::OnMButtonDown, MK_MBUTTON | MK_CONTROL, true},
        {"mitte bei links", &BSModus::OnMButtonDown, MK_MBUTTON | MK_LBUTTON, false},
        {"mitte bei rechts", &BSModus::OnMButtonDown, MK_MBUTTON | MK_RBUTTON, false},
    };
    BSModus tool(0);
    for (const DruckFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ResetWerkzeugZustand();
        // The start values differ from what a press would write: pt is (7.5, -3.25) and no case
        // has 0x40 in its flags. An ignored press therefore shows as values left untouched.
        g_ptDown = CFloatVect(1, 1);
        g_ptAktuell = CFloatVect(1, 1);
        g_nDownFlags = 0x40;
        const CFloatVect pt(7.5f, -3.25f);
        (tool.*fall.druck)(view, fall.flags, &pt);
        const CFloatVect erwartet = fall.gemerkt ? pt : CFloatVect(1, 1);
        EXPECT_EQ(g_ptDown, erwartet);
        EXPECT_EQ(g_ptAktuell, erwartet);
        // The cast makes both branches int; with the UINT flags the conditional would turn
        // unsigned.
        EXPECT_EQ(g_nDownFlags, fall.gemerkt ? int(fall.flags) : 0x40);
    }
}

TEST_F(WerkzeugTest, ReleasesClearTheirButtonAndTheRightOneStopsTheToolTimer) {
    BSModus tool(0);
    const CFloatVect pt(0, 0);
    // All three buttons count as held, so each release can be seen to take out its own bit and
    // leave the others. The releases pass 0 as flags, so the result can come only from this stored
    // value.
    g_nDownFlags = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
    tool.OnLButtonUp(view, 0, &pt);
    EXPECT_EQ(g_nDownFlags, int(MK_RBUTTON | MK_MBUTTON));
    tool.OnMButtonUp(view, 0, &pt);
    EXPECT_EQ(g_nDownFlags, int(MK_RBUTTON));
    tool.OnRButtonUp(view, 0, &pt);
    EXPECT_EQ(g_nDownFlags, 0);
    // Counted after all three releases: one stop in total, so the three together stop the timer a
    // single time.
    EXPECT_EQ(view->log.toolTimerStops, 1);
    // A right release without its press stops nothing.
    tool.OnRButtonUp(view, 0, &pt);
    EXPECT_EQ(view->log.toolTimerStops, 1);
}

TEST_F(WerkzeugTest, MarqueeReleaseRepaintsTheViewOnlyWithTheCapture) {
    BSModus tool(0);
    const CFloatVect pt(0, 0);
    // The same release is sent twice in the marquee action, first without and then with the
    // capture, so the capture is the only difference between 0 and 1 repaints.
    g_nAktion = kAktionRahmen;
    tool.OnLButtonUp(view, MK_LBUTTON, &pt);
    EXPECT_EQ(view->log.ganzeInvalidierungen, 0);
    view->SetCapture();
    tool.OnLButtonUp(view, MK_LBUTTON, &pt);
    EXPECT_EQ(view->log.ganzeInvalidierungen, 1);
    // The count is cumulative: 1 after this release means that two-point input added no repaint of
    // its own.
    g_nAktion = kAktionZweiPunkte;
    tool.OnLButtonUp(view, MK_LBUTTON, &pt);
    EXPECT_EQ(view->log.ganzeInvalidierungen, 1);
}

TEST_F(WerkzeugTest, MouseMoveRepaintsDuringADragAndScrollingEndsAStep) {
    BSModus tool(0);
    const CFloatVect pt(10, 20);
    // A non-zero step, so that keeping it and resetting it to 0 can be told apart further down.
    tool.m_nSchritt = 2;
    EXPECT_TRUE(tool.OnMouseMove(view, MK_SHIFT, &pt));
    EXPECT_EQ(g_nMoveFlags, int(MK_SHIFT));
    EXPECT_EQ(g_ptAktuell, pt);
    // Without the capture a move only stores its flags and point; it paints nothing.
    EXPECT_EQ(view->log.ganzeInvalidierungen, 0);

    view->SetCapture();
    // Makes the fake view answer that it scrolled, the condition under which a step may end.
    view->autoScrollAntwort = TRUE;
    // Must differ from the last point, because a move to the same point repaints nothing, as the
    // third move shows.
    const CFloatVect weiter(11, 20);
    g_nAktion = kAktionZweiPunkte;
    tool.OnMouseMove(view, MK_LBUTTON, &weiter);
    EXPECT_EQ(view->log.ganzeInvalidierungen, 1);
    EXPECT_EQ(tool.m_nSchritt, 2) << "two-point input keeps its step while scrolling";
    // Outside two-point input the scrolling ends the step, 2 becoming 0, even though the mouse
    // stays at (11, 20) and no repaint follows.
    g_nAktion = kAktionKeine;
    tool.OnMouseMove(view, MK_LBUTTON, &weiter);
    EXPECT_EQ(view->log.ganzeInvalidierungen, 1) << "no move, no repaint";
    EXPECT_EQ(tool.m_nSchritt, 0);
}

// ---- the operations that only release the capture, and the defaults

TEST_F(WerkzeugTest, BaseOperationsReleaseTheCaptureAndAnswerTheirDefaults) {
    BSModus tool(0);
    // The operations have different parameters and results, so each is wrapped in a lambda; Nudge
    // and Paste check their answers inside it.
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"OnKeyLeft", [&] { tool.OnKeyLeft(view, FALSE); }},
        {"OnKeyRight", [&] { tool.OnKeyRight(view, TRUE); }},
        {"OnKeyUp", [&] { tool.OnKeyUp(view, 0); }},
        {"OnKeyDown", [&] { tool.OnKeyDown(view, 0); }},
        {"Nudge", [&] { EXPECT_FALSE(tool.Nudge(view, CFloatVect(-3, 0))); }},
        {"Delete", [&] { tool.Delete(view, TRUE); }},
        {"Copy", [&] { tool.Copy(view); }},
        {"Paste", [&] { EXPECT_TRUE(tool.Paste(view, TRUE)); }},
        {"Duplicate", [&] { tool.Duplicate(view); }},
        {"Cancel", [&] { tool.Cancel(view); }},
    };
    for (const auto& [name, operation] : faelle) {
        SCOPED_TRACE(name);
        view->SetCapture();
        // Without this check an operation that does nothing would pass whenever the capture had
        // not been taken at all.
        ASSERT_EQ(CWnd::GetCapture(), view);
        operation();
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
    // Summed over all ten operations, so the other nine must not have repainted.
    EXPECT_EQ(view->log.ganzeInvalidierungen, 1) << "Cancel repaints what the drag showed";
    EXPECT_TRUE(tool.CanDelete(view));
    EXPECT_FALSE(tool.CanCopy(view));
    EXPECT_FALSE(tool.CanCut(view));
    EXPECT_FALSE(tool.CanPaste(view));
    EXPECT_FALSE(tool.OnChar(view, 'a'));
    const CFloatVect pt;
    // 120 is one full notch of the wheel. FALSE tells the caller that the tool did not use it.
    EXPECT_FALSE(tool.OnMouseWheel(view, 0, 120, &pt)) << "the view scrolls";
    // Recognisable values go in and must come out unchanged: the base tool leaves the caller's
    // idle message as it is.
    UINT id = 77;
    LPCSTR text = "davor";
    tool.GetIdleMessage(view, &id, &text);
    EXPECT_EQ(id, 77u);
    EXPECT_STREQ(text, "davor");
}

TEST_F(WerkzeugTest, CancelFocusesTheMainWindowWithoutAnActiveViewAndThePromptIsAskedAgain) {
    CWinApp app("Quillet");
    app.m_pMainWnd = rahmen;
    // The focus starts on the view, so that its change to the main window is Cancel's doing.
    view->SetFocus();
    BSModus tool(0);
    tool.Cancel(view);
    EXPECT_EQ(CWnd::GetFocus(), rahmen);
    BSModus::ShowIdleMessage();
    // The frame counts the WM_SETMESSAGESTRING messages that carry the idle id, which is how the
    // request for the prompt becomes visible.
    EXPECT_EQ(rahmen->idleAnfragen, 1);
    // The frame was not created here, so it is unhooked before the local application goes out of
    // scope.
    app.m_pMainWnd = nullptr;
}

struct SeitenFall {
    const char* name;
    // Null means that no entry is written and the default applies.
    const char* key;
    int wert;
    bool hoch;
    UINT befehl;
};

TEST_F(WerkzeugTest, PageKeysZoomByTheirSettings) {
    // 0 enlarges and 1 shrinks for either key. Any 2 gives the same command as the key's default,
    // which is 1 for PageUp and 0 for PageDown, so the two keys differ there.
    const SeitenFall faelle[] = {
        {"PageUp Vorgabe", nullptr, 0, true, kCmdZoomKleiner},
        {"PageUp 0", "PageUp", 0, true, kCmdZoomGroesser},
        {"PageUp 2", "PageUp", 2, true, kCmdZoomKleiner},
        {"PageDown Vorgabe", nullptr, 0, false, kCmdZoomGroesser},
        {"PageDown 1", "PageDown", 1, false, kCmdZoomKleiner},
        {"PageDown 2", "PageDown", 2, false, kCmdZoomGroesser},
    };
    BSModus tool(0);
    for (const SeitenFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A null value deletes the entry; otherwise the setting of one case would still be there
        // in the next.
        WriteProfileString("Einstellungen", "PageUp", nullptr);
        WriteProfileString("Einstellungen", "PageDown", nullptr);
        if (fall.key != nullptr) {
            WriteProfileInt("Einstellungen", fall.key, fall.wert);
        }
        // The settings are cached after their first read, so the reset has to come between writing
        // the profile and pressing the key.
        BSModus::ResetKeySettings();
        view->log.befehle.clear();
        fall.hoch ? tool.OnPageUp(view) : tool.OnPageDown(view);
        // Comparing the whole list also catches a second command sent by the same key press.
        EXPECT_EQ(view->log.befehle, std::vector<UINT>{fall.befehl});
    }
}

TEST_F(WerkzeugTest, KeySettingsAreReadOnceUntilReset) {
    EXPECT_EQ(BSModus::GetPfeilLinks(), 1);
    EXPECT_EQ(BSModus::GetPfeilRechts(), 1);
    EXPECT_EQ(BSModus::GetPfeilOben(), 10);
    EXPECT_EQ(BSModus::GetPfeilUnten(), 10);
    EXPECT_EQ(BSModus::GetPageUp(), 1);
    EXPECT_EQ(BSModus::GetPageDown(), 0);
    // The new value stays unseen behind the cached 10 until ResetKeySettings forces another read.
    WriteProfileInt("Einstellungen", "PfeilOben", 25);
    EXPECT_EQ(BSModus::GetPfeilOben(), 10) << "cached";
    BSModus::ResetKeySettings();
    EXPECT_EQ(BSModus::GetPfeilOben(), 25);
}

// ---- multi-point input

TEST_F(WerkzeugTest, SetAktionSavesTheStateAndKeepsStepsGivenAsMinusOne) {
    BSModus tool(0);
    g_nAktion = kAktionGriff;
    tool.SetAktion(kAktionZweiPunkte, 1, 0);
    EXPECT_EQ(g_nAktion, kAktionZweiPunkte);
    EXPECT_EQ(tool.m_nAlterZustand, kAktionGriff);
    EXPECT_EQ(tool.m_nSchritt, 1);
    // Set to a value no SetAktion call here passes, so that 3 afterwards can only mean it was
    // kept.
    tool.m_nSchritt2 = 3;
    // Handing the saved state back in returns to the earlier action. Minus one leaves both steps
    // alone, so 1 and 3 survive.
    tool.SetAktion(tool.m_nAlterZustand, -1, -1);
    EXPECT_EQ(g_nAktion, kAktionGriff);
    EXPECT_EQ(tool.m_nSchritt, 1);
    EXPECT_EQ(tool.m_nSchritt2, 3);
}

struct BandFall {
    const char* name;
    // Which of the two steps is non-zero chooses the triple; its value from 1 to 3 is the step
    // within that triple.
    int schritt;
    int schritt2;
    // Expected: start point, further points, lines kept with an element.
    CFloatVect start;
    std::vector<CFloatVect> weitere;
    BOOL linienBehalten;
};

TEST_F(WerkzeugTest, RebuildGummibandFollowsTheStepsOfBothTriples) {
    const CFloatVect a(1, 1), b(2, 2), c(3, 3), d(10, 10), e(20, 20), f(30, 30);
    // The band starts at the point with index step - 1 and the earlier points follow in order.
    // Step 3 of the first triple starts at c and adds a and b; step 3 of the second starts at f
    // and adds d and e. Only the first triple keeps the lines.
    const BandFall faelle[] = {
        {"erstes Tripel, Schritt 1", 1, 0, a, {}, TRUE},
        {"erstes Tripel, Schritt 2", 2, 0, b, {a}, TRUE},
        {"erstes Tripel, Schritt 3", 3, 0, c, {a, b}, TRUE},
        {"zweites Tripel, Schritt 1", 0, 1, d, {}, FALSE},
        {"zweites Tripel, Schritt 2", 0, 2, e, {d}, FALSE},
        {"zweites Tripel, Schritt 3", 0, 3, f, {d, e}, FALSE},
    };
    BSModus tool(0);
    tool.m_aPunkte1[0] = a;
    tool.m_aPunkte1[1] = b;
    tool.m_aPunkte1[2] = c;
    tool.m_aPunkte2[0] = d;
    tool.m_aPunkte2[1] = e;
    tool.m_aPunkte2[2] = f;
    // Both kinds of point input must rebuild the band in the same way.
    for (int aktion : {int(kAktionZweiPunkte), int(kAktionPunkteGummiband)}) {
        for (const BandFall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + " bei Aktion " + std::to_string(aktion));
            // Leaves an old start and an old point in the band. A rebuild that only added points
            // would fail the count, most plainly in step 1, where none may remain.
            view->band.RestartAt(CFloatVect(99, 99));
            view->band.AddPoint(CFloatVect(98, 98), TRUE);
            g_nAktion = aktion;
            tool.m_nSchritt = fall.schritt;
            tool.m_nSchritt2 = fall.schritt2;
            tool.RebuildGummiband(view);
            EXPECT_EQ(view->band.GetStartpunkt(), fall.start);
            // An assert, because the loop below must not ask the band for points it does not have.
            ASSERT_EQ(view->band.GetAnzahl(), int(fall.weitere.size()));
            for (size_t i = 0; i < fall.weitere.size(); ++i) {
                CFloatVect p;
                // The band numbers its further points from 1, the expected vector from 0.
                view->band.GetPoint(&p, int(i) + 1);
                EXPECT_EQ(p, fall.weitere[i]);
            }
            EXPECT_EQ(view->band.IsLinienMitElement(), fall.linienBehalten);
            EXPECT_EQ(view->band.GetMarkiert(), 0);
        }
    }
}

TEST_F(WerkzeugTest, RebuildGummibandChangesNothingOutsidePointInputOrForOtherSteps) {
    BSModus tool(0);
    tool.m_aPunkte1[0] = CFloatVect(1, 1);
    // Two actions that take no points with a valid step, then point input with steps 0 and 4, just
    // outside the range 1 to 3.
    const std::pair<int, int> faelle[] = {
        {kAktionKeine, 1}, {kAktionRahmen, 1}, {kAktionZweiPunkte, 0}, {kAktionZweiPunkte, 4}};
    for (const auto& [aktion, schritt] : faelle) {
        view->band.RestartAt(CFloatVect(99, 99));
        g_nAktion = aktion;
        tool.m_nSchritt = schritt;
        tool.RebuildGummiband(view);
        EXPECT_EQ(view->band.GetStartpunkt(), CFloatVect(99, 99));
    }
    g_nAktion = kAktionZweiPunkte;
    // The second step is out of range while the first is a valid 1. The band must still stay, so a
    // non-zero second step is not passed over in favour of the first triple.
    tool.m_nSchritt2 = 4;
    tool.m_nSchritt = 1;
    tool.RebuildGummiband(view);
    EXPECT_EQ(view->band.GetStartpunkt(), CFloatVect(99, 99));
}

// ---- automatic scrolling

TEST_F(WerkzeugTest, AutoScrollStepIsWegTimesZeitBy500AndNeverZero) {
    EXPECT_EQ(BSModus::GetAutoScrollStep(), 10);
    // With a Zeit below 500, 1 * Zeit / 500 is less than one, yet the step must be 1, since a step
    // of 0 would never move the view.
    SetAutoScrollWeg(1);
    EXPECT_EQ(BSModus::GetAutoScrollStep(), 1);
    SetAutoScrollWeg(1000);
    // 1000 * 100 / 500 = 200, so large values are not capped here.
    SetAutoScrollZeit(100);
    EXPECT_EQ(BSModus::GetAutoScrollStep(), 200);
}

TEST_F(WerkzeugTest, AutoScrollZeitZeroCountsAsTheDefaultInsteadOfABusyTimer) {
    SetAutoScrollZeit(0);
    EXPECT_EQ(BSModus::GetAutoScrollIntervall(), kAutoScrollZeitVorgabe);
    // The default replaces the zero in the step as well; a product with 0 would have given the
    // minimum of 1 instead of 10.
    EXPECT_EQ(BSModus::GetAutoScrollStep(), 10);
    SetAutoScrollZeit(30);
    EXPECT_EQ(BSModus::GetAutoScrollIntervall(), 30u);
}

TEST_F(WerkzeugTest, AutoScrollLoadsTheProfileValues) {
    WriteProfileInt("AutoScroll", "Zeit", 20);
    WriteProfileInt("AutoScroll", "Weg", 50);
    WriteProfileInt("AutoScroll", "Aktiv", 1);
    // The profile is filled first and then loaded; 20 * 50 / 500 gives the step of 2 checked at
    // the end.
    LoadAutoScrollWerte();
    EXPECT_EQ(GetAutoScrollZeit(), 20u);
    EXPECT_EQ(GetAutoScrollWeg(), 50u);
    EXPECT_EQ(GetAutoScrollAktiv(), 1u);
    EXPECT_EQ(BSModus::GetAutoScrollStep(), 2);
}

struct ScrollFall {
    const char* name;
    CFloatVect punkt;  // design units
    // TRUE for one tick of the scroll timer, FALSE for scrolling all the way to the point.
    BOOL timer;
    CPoint position;  // expected scroll position from (0, 0)
};

TEST_F(WerkzeugTest, AutoScrollStepMovesTowardsAPointOutsideTheClientArea) {
    // The client area is 800 x 600; design x = 400 is client x 900, y = -150
    // is client y 700, x = -60 is client x -20.
    const ScrollFall faelle[] = {
        {"rechts, Takt", CFloatVect(400, 100), TRUE, CPoint(10, 0)},
        {"rechts, zum Punkt", CFloatVect(400, 100), FALSE, CPoint(900 - 800 + 10, 0)},
        {"links unten, Takt", CFloatVect(-60, -150), TRUE, CPoint(-10, 10)},
        {"links unten, zum Punkt", CFloatVect(-60, -150), FALSE, CPoint(-30, 700 - 600 + 10)},
    };
    for (const ScrollFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        view->scrollPosition = CPoint(0, 0);
        // The counters run on through all cases, so each case compares with the values from before
        // its own step.
        const int vorher = view->log.ganzeInvalidierungen;
        const int lineale = rahmen->linealRepaints;
        // The CPoint carries design units rather than client pixels; the step does the conversion
        // itself.
        EXPECT_TRUE(BSModus::AutoScrollStep(view, CPoint(int(fall.punkt.x), int(fall.punkt.y)),
                                            fall.timer));
        EXPECT_EQ(view->scrollPosition, fall.position);
        EXPECT_EQ(view->log.ganzeInvalidierungen, vorher + 1);
        EXPECT_EQ(rahmen->linealRepaints, lineale + 1);
    }
    view->scrollPosition = CPoint(0, 0);
    // Design (100, 100) is client (300, 200), inside 800 x 600, so nothing scrolls and the answer
    // is FALSE.
    EXPECT_FALSE(BSModus::AutoScrollStep(view, CPoint(100, 100), TRUE));
    EXPECT_EQ(view->scrollPosition, CPoint(0, 0));
}

TEST_F(WerkzeugTest, AutoScrollTimerScrollsWhileOutsideAndStopsInside) {
    BSModus tool(0);
    // The fraction is there on purpose: the status pane must be given the whole unit 400, not
    // 400.4.
    view->cursor = CFloatVect(400.4f, 100);
    tool.OnAutoScrollTimer(view);
    EXPECT_EQ(view->scrollPosition, CPoint(10, 0));
    ASSERT_EQ(view->log.statusPunkte.size(), 1u);
    EXPECT_EQ(view->log.statusPunkte[0], CFloatVect(400, 100));
    EXPECT_EQ(view->log.scrollTimerStops, 0);
    view->cursor = CFloatVect(100, 100);
    tool.OnAutoScrollTimer(view);
    EXPECT_EQ(view->log.scrollTimerStops, 1);
    // The tick inside the area only stops the timer; the position reached by the first tick stays.
    EXPECT_EQ(view->scrollPosition, CPoint(10, 0));
}

// ---- guide lines

TEST_F(WerkzeugTest, GuideLineExactlyTheToleranceAwayIsHitHorizontalFirst) {
    doc.GetHorizontaleHilfslinien() = {50, 100};
    doc.GetVertikaleHilfslinien() = {30};
    BSModus tool(0);
    view->zoom = 2.0;  // tolerance 5 units
    // y is exactly 5 from the line at 100 and x lies right on the vertical line at 30. The
    // horizontal line wins although the vertical one is nearer, and the index not hit is set to
    // -1.
    g_ptAktuell = CFloatVect(30, 105);
    EXPECT_TRUE(tool.HitGuideLine(view));
    EXPECT_EQ(tool.m_nHLinie, 1);
    EXPECT_EQ(tool.m_nVLinie, -1);
    // y is now 5.5 from 100 and misses, while x is exactly 5 from 30 and still hits.
    g_ptAktuell = CFloatVect(35, 105.5f);
    EXPECT_TRUE(tool.HitGuideLine(view));
    EXPECT_EQ(tool.m_nHLinie, -1);
    EXPECT_EQ(tool.m_nVLinie, 0);
    g_ptAktuell = CFloatVect(35.5f, 105.5f);
    EXPECT_FALSE(tool.HitGuideLine(view));
    // At any zoom one unit stays.
    view->zoom = 50.0;
    // At zoom 50 a scaled tolerance would be far below one unit, but a distance of 1 from the line
    // at 50 must still hit.
    g_ptAktuell = CFloatVect(0, 51);
    EXPECT_TRUE(tool.HitGuideLine(view));
    EXPECT_EQ(tool.m_nHLinie, 0);
    // Hidden guide lines are never hit.
    view->hilfslinien = FALSE;
    // The point hit a line just before, so only the visibility switch can cause the miss.
    EXPECT_FALSE(tool.HitGuideLine(view));
}

TEST_F(WerkzeugTest, GrabbedGuideLineLeavesTheDocumentAndGoesToTheRuler) {
    doc.GetHorizontaleHilfslinien() = {50, 100};
    BSModus tool(0);
    g_ptAktuell = CFloatVect(30, 100.6f);
    ASSERT_TRUE(tool.HitGuideLine(view));
    const CFloatVect pt(30, 100.6f);
    // GrabGuideLine works on the index that HitGuideLine stored, so the hit test has to come
    // first.
    EXPECT_TRUE(tool.GrabGuideLine(view, MK_LBUTTON, &pt));
    EXPECT_EQ(doc.GetHorizontaleHilfslinien(), std::vector<int>{50});
    ASSERT_EQ(rahmen->lineale[0].nachrichten.size(), 1u);
    EXPECT_TRUE(rahmen->lineale[1].nachrichten.empty());
    const auto& nachricht = rahmen->lineale[0].nachrichten[0];
    EXPECT_EQ(nachricht.message, UINT(WM_LBUTTONDOWN));
    EXPECT_EQ(nachricht.wParam, WPARAM(MK_LBUTTON));
    // The ruler gets the press in the view's client pixels, x in the low word and y in the high
    // word: (30, 100.6) becomes (160, 199).
    const CPoint client = ZuClient(pt);
    EXPECT_EQ(nachricht.lParam, LPARAM(MAKELONG(WORD(client.x), WORD(client.y))));
    // The strip y - 1 to y + 1 across the client width.
    ASSERT_FALSE(view->log.rechtecke.empty());
    // The strip follows the line at 100, not the mouse at 100.6: design 101 and 99 are client 198
    // and 202.
    EXPECT_EQ(view->log.rechtecke.back(), CRect(0, 400 - 202, 800, 400 - 198));

    // With both indices at -1 no line is held, so the same press must be turned down.
    tool.m_nHLinie = -1;
    tool.m_nVLinie = -1;
    EXPECT_FALSE(tool.GrabGuideLine(view, MK_LBUTTON, &pt));
}

// ---- drawing the marquee

TEST_F(WerkzeugTest, MarqueeIsDrawnDottedDuringTheCapturedDrag) {
    QImage bild(800, 600, QImage::Format_RGB32);
    bild.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&bild));
    // The context gets the mapping that ZuClient computes, so design points can be looked up as
    // pixels of the image.
    Abbilden(dc);
    BSModus tool(0);
    // Keeps the band's cross out of the pixels that are examined.
    view->band.HideCross();
    // The corners are rounded, not cut off: 10.4 becomes 10 and -9.6 becomes -10, where truncation
    // would give -9.
    g_ptDown = CFloatVect(10.4f, 10);
    g_ptAktuell = CFloatVect(-9.6f, 40);
    g_nAktion = kAktionRahmen;
    tool.Draw(view, &dc);
    EXPECT_EQ(bild.pixel(ZuClient(CFloatVect(0, 10)).x, ZuClient(CFloatVect(0, 10)).y),
              qRgb(255, 255, 255))
        << "no marquee without the capture";
    view->SetCapture();
    tool.Draw(view, &dc);
    // Corners (-10, 10) and (10, 40): the edges carry the pen's colour in
    // dots, the inside stays white.
    int gesetzt = 0;
    int frei = 0;
    const int kante = ZuClient(CFloatVect(0, 10)).y;
    // The edge is expected at client y 380, but the pen may land one row beside it, so three rows
    // are searched and the one with most pen pixels counts.
    for (int y = kante - 1; y <= kante + 1; ++y) {
        int zeile = 0;
        // Two pixels are left out at either end to keep the vertical edges out of the count,
        // leaving x from 82 to 117.
        for (int x = ZuClient(CFloatVect(-10, 0)).x + 2; x < ZuClient(CFloatVect(10, 0)).x - 2;
             ++x) {
            zeile += bild.pixel(x, y) == qRgb(5, 5, 5) ? 1 : 0;
        }
        if (zeile > gesetzt) {
            gesetzt = zeile;
            // The pixels of that row without the pen's colour: 120 - 80 - 4 = 36 less the set
            // ones. A solid line would give 0.
            frei = ZuClient(CFloatVect(10, 0)).x - ZuClient(CFloatVect(-10, 0)).x - 4 - zeile;
        }
    }
    EXPECT_GT(gesetzt, 5);
    EXPECT_GT(frei, 5) << "dotted, not solid";
    const CPoint innen = ZuClient(CFloatVect(0, 25));
    EXPECT_EQ(bild.pixel(innen.x, innen.y), qRgb(255, 255, 255));
    // The input marks are drawn in both calls, so they do not depend on the capture.
    EXPECT_EQ(view->log.markenGezeichnet, 2);
}

}  // namespace
}  // namespace views_test
