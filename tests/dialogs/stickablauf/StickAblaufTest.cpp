// The stitch-out simulation: the player's steps, needles and redraw over a
// real design view, the dialog's buttons, timer ticks and keys, the range
// taken over, and a picture of a design half sewn.

#include "../../views/edit/BlockAnsicht.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <random>
#include <vector>

#include "dialogs/stickablauf/StickAblaufDlg.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "support/FensterBild.h"

namespace views_test {
namespace {

// Tests that compare pixels must keep their stitches within 0 to 399 in both directions; anything
// outside is not seen.
constexpr int kSeite = 400;
constexpr COLORREF kWeiss = RGB(255, 255, 255);

// A white bitmap in a memory device context with the design palette, in
// pixels as design units, for comparing what the player draws.
class Leinwand {
public:
    // The pixels start as white, so a pixel that is not kWeiss was drawn. The old bitmap and
    // palette are remembered for the destructor.
    explicit Leinwand(CEdit_Doc& doc) : m_Bits(size_t(kSeite * kSeite), 0xFFFFFFFFu) {
        m_Bitmap.CreateBitmap(kSeite, kSeite, 1, 32, m_Bits.data());
        m_DC.CreateCompatibleDC(nullptr);
        m_pAltBild = m_DC.SelectObject(&m_Bitmap);
        doc.CreatePalette(m_Palette);
        // The design's palette has to be selected and realized before the player draws, so that
        // its colours can be compared with those from NadelFarbe().
        m_pAltPalette = m_DC.SelectPalette(&m_Palette, FALSE);
        m_DC.RealizePalette();
    }
    // Runs before the members are destroyed. The bitmap and palette must no longer be selected in
    // the device context when they are deleted.
    ~Leinwand() {
        m_DC.SelectPalette(m_pAltPalette, FALSE);
        m_DC.SelectObject(m_pAltBild);
    }
    CDC* dc() { return &m_DC; }
    // Row by row from the top, so pixel (x, y) is at y * 400 + x and two canvases can be compared
    // index by index.
    std::vector<COLORREF> Pixel() const {
        std::vector<COLORREF> p;
        p.reserve(size_t(kSeite * kSeite));
        for (int y = 0; y < kSeite; ++y) {
            for (int x = 0; x < kSeite; ++x) {
                p.push_back(m_DC.GetPixel(x, y));
            }
        }
        return p;
    }
    // Counts exact matches and reads the whole canvas, 160000 pixels, on every call.
    int Zaehle(COLORREF farbe) const {
        int n = 0;
        for (COLORREF c : Pixel()) {
            n += c == farbe ? 1 : 0;
        }
        return n;
    }

private:
    std::vector<uint32_t> m_Bits;
    CBitmap m_Bitmap;
    CDC m_DC;
    CPalette m_Palette;
    CBitmap* m_pAltBild = nullptr;
    CPalette* m_pAltPalette = nullptr;
};

class StickAblaufTest : public BlockAnsichtTest {
protected:
    // Three squares, needles 1, 2 and 3, one after another.
    void DreiBloecke(int dritteNadel = 3) {
        Dazu(Quadrat(50, 50, 80, 1));
        Dazu(Quadrat(180, 50, 80, 2));
        Dazu(Quadrat(100, 200, 80, dritteNadel));
    }
    // A needle's number is also its index in the design palette.
    COLORREF NadelFarbe(int nadel) {
        CPalette palette;
        doc.CreatePalette(palette);
        PALETTEENTRY e{};
        palette.GetPaletteEntries(UINT(nadel), 1, &e);
        return RGB(e.peRed, e.peGreen, e.peBlue);
    }
};

TEST_F(StickAblaufTest, LoadingTakesEveryRecordOfTheStitchOrderAndStartsBeforeTheFirst) {
    DreiBloecke();
    CStickAblauf ablauf;
    ablauf.Load(&doc.GetStichfolgeListe(), &doc.GetAnfangszustand());
    ASSERT_NE(ablauf.GetDaten(), nullptr);
    // Three blocks of four stitches make 12, and the needle changes between them come on top.
    EXPECT_GT(ablauf.GetEnd(), 12) << "four stitches a block and the needle changes";
    EXPECT_EQ(ablauf.GetEnd(), int(ablauf.GetDaten()->GetSize()));
    // -1 stands before the first record. The position runs from there to GetEnd(), which is one
    // past the last record.
    EXPECT_EQ(ablauf.GetCurrent(), -1);
    EXPECT_EQ(ablauf.GetStart(), 0);
    EXPECT_EQ(ablauf.GetNadel(), ablauf.GetStartNadel());
}

// Stitches with needle changes between: forwards to 2 (from 1), a group-16
// needle code 3 forwards only, then 120.
void MitNadelwechseln(CDatenArray& daten) {
    daten.Add(StichDaten(40, 0));
    StichDaten wechsel;
    wechsel.SetNadelwechsel(2, 1);
    daten.Add(wechsel);
    daten.Add(StichDaten(0, 40));
    StichDaten code;
    code.w0 = 3;
    code.w1 = WORD(0x8000 | 0x4000 | (kGruppeWert16 << 8) | 2);  // flag 14 only: forwards
    daten.Add(code);
    daten.Add(StichDaten(40, 0));
    // The second argument is the needle before the change. A step back takes it as it is, so it
    // brings 3 and not the result of GetNadelNummer(3), which the code record set on the way
    // forwards.
    wechsel.SetNadelwechsel(120, 3);
    daten.Add(wechsel);
    daten.Add(StichDaten(0, 40));
}

TEST_F(StickAblaufTest, StepsStopAtBothEndsAndStepBackRestoresPointAndNeedle) {
    CStickAblauf ablauf;
    CDatenArray daten;
    MitNadelwechseln(daten);
    ablauf.SetRecords(daten, CFloatVect(100, 100), 1);
    Leinwand bild(doc);
    struct Fall {
        int index;
        int nadel;  // after the step forwards onto the record
    };
    const int n3 = GetNadelNummer(3);
    // There are seven records, 0 to 6. The eighth step goes onto the end, position 7, and still
    // counts as a step, but leaves the needle alone.
    const Fall faelle[] = {{0, 1}, {1, 2}, {2, 2}, {3, n3}, {4, n3}, {5, 120}, {6, 120}, {7, 120}};
    for (const Fall& fall : faelle) {
        EXPECT_TRUE(ablauf.StepForward(bild.dc())) << fall.index;
        EXPECT_EQ(ablauf.GetCurrent(), fall.index);
        EXPECT_EQ(ablauf.GetNadel(), fall.nadel) << fall.index;
    }
    EXPECT_FALSE(ablauf.StepForward(bild.dc())) << "the end";
    EXPECT_EQ(ablauf.GetCurrent(), ablauf.GetEnd());
    // The stitches are relative: two of 40 to the right and two of 40 in y lead from (100, 100) to
    // (180, 180). Needle changes do not move the point.
    EXPECT_EQ(ablauf.GetPunkt().x, 180);
    EXPECT_EQ(ablauf.GetPunkt().y, 180);
    // Backwards: a change restores the old needle from its second byte; the
    // group-16 code only changes forwards here.
    const int zurueck[] = {120, 120, 3, 3, 3, 3, 1, 1};
    for (int i = 7; i >= 0; --i) {
        EXPECT_TRUE(ablauf.StepBack(bild.dc()));
        EXPECT_EQ(ablauf.GetNadel(), zurueck[7 - i]) << "back over " << i;
    }
    EXPECT_FALSE(ablauf.StepBack(bild.dc())) << "the start";
    EXPECT_EQ(ablauf.GetCurrent(), -1);
    EXPECT_EQ(ablauf.GetPunkt().x, 100);
    EXPECT_EQ(ablauf.GetPunkt().y, 100);
}

TEST_F(StickAblaufTest, NeedleAbove99DrawsWithTheGreyPenNeverPastThePenTable) {
    CStickAblauf ablauf;
    struct Fall {
        const char* name;
        int nadel;
        bool grau;
    };
    for (const Fall& fall : {Fall{"needle 0", 0, true}, Fall{"needle 1", 1, false}, Fall{"needle 99", 99, false},
                             Fall{"needle 100", 100, true}, Fall{"needle 120", 120, true},
                             Fall{"needle -1", -1, true}}) {
        // Needle 0 has the grey pen, so a needle drawn in grey must return the very same pen.
        EXPECT_EQ(ablauf.GetPen(fall.nadel) == ablauf.GetPen(0), fall.grau) << fall.name;
    }
    // Drawn: the stitch after the change to needle 120 is grey in colour mode.
    CDatenArray daten;
    StichDaten wechsel;
    wechsel.SetNadelwechsel(120, 1);
    daten.Add(wechsel);
    daten.Add(StichDaten(100, 0));
    ablauf.SetRecords(daten, CFloatVect(50, 50), 1);
    Leinwand bild(doc);
    ablauf.StepForward(bild.dc());
    ablauf.StepForward(bild.dc());
    EXPECT_EQ(ablauf.GetNadel(), 120);
    // The stitch is a horizontal line from x = 50 to 150. A GDI line leaves out its end point,
    // which makes 100 pixels.
    EXPECT_EQ(bild.Zaehle(CStickAblauf::kGrau), 100);
    // Grey and white together fill the canvas, so no pixel has another colour.
    EXPECT_EQ(bild.Zaehle(CStickAblauf::kGrau) + bild.Zaehle(kWeiss), kSeite * kSeite);
}

TEST_F(StickAblaufTest, RedrawAfterAnySeededSequenceOfStepsEqualsTheSteppedPicture) {
    // Blocks up and to the right of each other: no two stitches of the path
    // cross, so every pixel has one colour whichever way it was drawn.
    // Open paths (a closed one would meet its own start).
    for (int i = 0; i < 3; ++i) {
        Dazu(design_test::Block(CFloatVect(float(40 + 110 * i), float(300 - 110 * i)),
                                {CFloatVect(60, 0), CFloatVect(60, 60), CFloatVect(20, 60)}));
    }
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    std::mt19937 zufall(109);
    for (int runde = 0; runde < 8; ++runde) {
        CStickAblauf ablauf;
        ablauf.Load(&doc.GetStichfolgeListe(), &doc.GetAnfangszustand());
        // A redraw at a random place with a random start ("ab hier").
        const int ende = ablauf.GetEnd();
        const int start = int(zufall() % unsigned(ende / 2));
        ablauf.SetStart(start);
        // The position lies between start - 1, where nothing is drawn yet, and a place before the
        // end: with 20 records, start is at most 9 and the position at most 17.
        ablauf.SetCurrent(start - 1 + int(zufall() % unsigned(ende / 2)));
        Leinwand gelaufen(doc);
        // Draws the picture up to the random position; the steps then continue on this canvas.
        ablauf.Redraw(gelaufen.dc());
        for (int i = 0; i < 60; ++i) {
            // About one step in three goes back. A step refused at either end returns false and is
            // simply skipped.
            if (zufall() % 3 == 0) {
                ablauf.StepBack(gelaufen.dc());
            } else {
                ablauf.StepForward(gelaufen.dc());
            }
        }
        // Kept before the second Redraw(), which works out needle and point anew from the records;
        // both ways must arrive at the same state.
        const int nadel = ablauf.GetNadel();
        const CFloatVect punkt = ablauf.GetPunkt();
        Leinwand neu(doc);
        ablauf.Redraw(neu.dc());
        const std::vector<COLORREF> p1 = gelaufen.Pixel();
        const std::vector<COLORREF> p2 = neu.Pixel();
        int anders = 0;
        for (size_t i = 0; i < p1.size(); ++i) {
            anders += p1[i] != p2[i] ? 1 : 0;
        }
        EXPECT_EQ(anders, 0) << "round " << runde << " start " << start << " current " << ablauf.GetCurrent();
        EXPECT_EQ(ablauf.GetNadel(), nadel) << "round " << runde;
        EXPECT_EQ(ablauf.GetPunkt().x, punkt.x) << "round " << runde;
        EXPECT_EQ(ablauf.GetPunkt().y, punkt.y) << "round " << runde;
    }
}

// The dialog over the view, created as the view's command would.
class StickAblaufDialog : public StickAblaufTest {
protected:
    // The test owns the dialog object. Its window goes first, then the object, and both before the
    // base class clears up the view the dialog was created over.
    void TearDown() override {
        if (dlg != nullptr) {
            dlg->DestroyWindow();
            delete dlg;
        }
        StickAblaufTest::TearDown();
    }
    void Oeffne() {
        dlg = new CStickAblaufDlg();
        ASSERT_TRUE(dlg->Create(view));
    }
    // Sends the command as a button would and returns when the dialog has handled it, so the next
    // line can check the result.
    void Klick(int id) { dlg->SendMessage(WM_COMMAND, WPARAM(id), 0); }
    CStickAblaufDlg* dlg = nullptr;
};

TEST_F(StickAblaufDialog, FastPlayTakesTheScrollPositionPerTickSlowPlayOne) {
    for (int i = 0; i < 80; ++i) {
        Dazu(Quadrat(float(10 * (i % 8)), float(10 * (i / 8)), 8, 1 + i % 3));
    }
    Oeffne();
    Klick(IDC_SA_ANFANG);
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), -1);
    // Two ticks of 150 records must fit before the end, or the checks below would meet the stop at
    // the end instead.
    ASSERT_GT(dlg->GetAblauf().GetEnd(), 300);
    Klick(IDC_SA_SCHNELL_VOR);
    EXPECT_EQ(dlg->GetTimerId(), 150U) << "the speed value is the timer id";
    // The tests call the tick themselves rather than wait for the timer, so the number of ticks is
    // exact.
    dlg->Takt(dlg->GetTimerId());
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), -1 + 150);
    dlg->Takt(dlg->GetTimerId());
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), -1 + 300);
    // Faster: position 250 is 250 records a tick.
    dlg->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 250),
                     LPARAM(dlg->GetDlgItem(IDC_SA_TEMPO)->m_hWnd));
    // Position 150 gave the id 150 and position 250 gives 50: both are 300 less the position, so a
    // higher position means a smaller timer value.
    EXPECT_EQ(dlg->GetTimerId(), 50U) << "a running timer restarts with the new speed";
    const int vorher = dlg->GetAblauf().GetCurrent();
    dlg->Takt(dlg->GetTimerId());
    // From record 299 a tick of 250 would lead to 549; if the design is shorter, the player stops
    // at its end.
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), std::min(vorher + 250, dlg->GetAblauf().GetEnd()));
    // Slow play forwards: one a tick at any position.
    Klick(IDC_SA_ANFANG);
    EXPECT_EQ(dlg->GetTimerId(), 0U);
    Klick(IDC_SA_VOR);
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), 0) << "one step at once";
    dlg->Takt(dlg->GetTimerId());
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), 1);
    // Fast play stops at the end and kills the timer.
    Klick(IDC_SA_SCHNELL_VOR);
    // The bound of 100 ticks keeps the test from hanging if the timer should fail to stop.
    for (int i = 0; i < 100 && dlg->GetTimerId() != 0; ++i) {
        dlg->Takt(dlg->GetTimerId());
    }
    EXPECT_EQ(dlg->GetTimerId(), 0U);
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), dlg->GetAblauf().GetEnd());
}

TEST_F(StickAblaufDialog, HomeThenForwardDrawsRecordZeroInColour) {
    Dazu(Quadrat(0, 0, 200, 2));
    Oeffne();
    Klick(IDC_SA_ANFANG);
    Leinwand bild(doc);
    // The dialog's own player, not a copy: SetCurrent() here moves the position that the buttons
    // then work from.
    CStickAblauf& ablauf = dlg->GetAblauf();
    ablauf.Redraw(bild.dc());
    EXPECT_EQ(bild.Zaehle(NadelFarbe(ablauf.GetNadel())), 0);
    // Looks for the first record that is a stitch, since a needle change in front of it draws
    // nothing. It stays -1 if there is none.
    int erster = -1;
    for (int i = 0; i < ablauf.GetEnd() && erster < 0; ++i) {
        erster = ablauf.GetDaten()->GetAt(i).IsStich() ? i : -1;
    }
    ASSERT_GE(erster, 0);
    ablauf.SetCurrent(erster);
    Klick(IDC_SA_ANFANG);
    Klick(IDC_SA_VOR);
    EXPECT_EQ(ablauf.GetCurrent(), 0);
    ablauf.SetCurrent(erster);
    ablauf.Redraw(bild.dc());
    EXPECT_GT(bild.Zaehle(NadelFarbe(ablauf.GetNadel())), 0) << "record 0 and on in colour";
}

TEST_F(StickAblaufDialog, AbHierAtNineMakesTenTheStartAndApplyHandsTheRangeBack) {
    DreiBloecke();
    Oeffne();
    Klick(IDC_SA_ANFANG);
    for (int i = 0; i < 10; ++i) {
        Klick(IDC_SA_VOR);
    }
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), 9);
    Klick(IDC_SA_AB_HIER);
    // The start is the record after the current one, so what has been sewn up to 9 falls out of
    // the range. One more step then makes 10 both start and current.
    EXPECT_EQ(dlg->GetAblauf().GetStart(), 10);
    Klick(IDC_SA_VOR);
    int start = 0;
    int current = 0;
    EXPECT_FALSE(dlg->GetRange(start, current)) << "cancelled until taken over";
    Klick(IDC_SA_UEBERNEHMEN);
    EXPECT_TRUE(dlg->GetRange(start, current));
    EXPECT_EQ(start, 10);
    EXPECT_EQ(current, 10);
    // Cancelling also withdraws a range that was taken over before.
    Klick(IDCANCEL);
    EXPECT_FALSE(dlg->GetRange(start, current));
}

TEST_F(StickAblaufDialog, ReopeningShowsTheRangeTheBlocksCarry) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0, 100, 1));
    CDatenBaustein* b = Dazu(Quadrat(200, 0, 100, 2));
    CDatenBaustein* c = Dazu(Quadrat(400, 0, 100, 3));
    CEingabeKontext k(&doc.GetAnfangszustand());
    k.InitMaschinenZustand();
    // The number of records that the first block alone contributes, needed to turn a position
    // within the second block into one of the whole design.
    const int na = a->CountStichdaten(&k, nullptr);
    // What taking over records 2 to na + 3 leaves: a from 2, b up to 3, c hidden.
    a->SetShowRange(2, 0);
    b->SetShowRange(0, 3);
    c->SetVisible(0);
    Oeffne();
    EXPECT_EQ(dlg->GetAblauf().GetStart(), 2);
    // Record 3 of the second block comes after the na records of the first, hence na + 3. The
    // hidden third block adds nothing.
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), na + 3);
}

TEST_F(StickAblaufDialog, KeysStepPlayAndJumpOthersAreNotHandled) {
    DreiBloecke();
    Oeffne();
    struct Fall {
        const char* name;
        UINT taste;
        int current;  // -2: the end
        int richtung;
    };
    // The rows build on each other and cannot be reordered: from -1, Right and Down lead to 0 and
    // 1, Left and Up back to 0 and -1. End jumps without changing the direction, so the one from
    // Up is still there.
    const Fall faelle[] = {
        {"Home", VK_HOME, -1, CStickAblaufDlg::kHalt},  {"Right", VK_RIGHT, 0, CStickAblaufDlg::kVor},
        {"Down", VK_DOWN, 1, CStickAblaufDlg::kVor},    {"Left", VK_LEFT, 0, CStickAblaufDlg::kZurueck},
        {"Up", VK_UP, -1, CStickAblaufDlg::kZurueck},   {"End", VK_END, -2, CStickAblaufDlg::kZurueck},
    };
    for (const Fall& fall : faelle) {
        EXPECT_TRUE(dlg->HandleKey(fall.taste)) << fall.name;
        // -2 is a marker of the table, since the end is known only once the design is loaded; -1
        // is a real position.
        const int erwartet = fall.current == -2 ? dlg->GetAblauf().GetEnd() : fall.current;
        EXPECT_EQ(dlg->GetAblauf().GetCurrent(), erwartet) << fall.name;
        EXPECT_EQ(dlg->GetRichtung(), fall.richtung) << fall.name;
        EXPECT_EQ(dlg->GetTimerId(), 0U) << fall.name;
    }
    EXPECT_TRUE(dlg->HandleKey(VK_SPACE));
    EXPECT_NE(dlg->GetTimerId(), 0U) << "Space starts the timer";
    EXPECT_TRUE(dlg->HandleKey(VK_SPACE));
    EXPECT_EQ(dlg->GetTimerId(), 0U) << "and stops it";
    EXPECT_FALSE(dlg->HandleKey('A'));
}

TEST_F(StickAblaufDialog, APictureOfADesignHalfSewn) {
    for (int i = 0; i < 12; ++i) {
        Dazu(Quadrat(float(150 * (i % 4)), float(150 * (i / 4)), 120, 1 + i % 4));
    }
    Oeffne();
    dlg->ShowWindow(SW_SHOW);
    Klick(IDC_SA_ANFANG);
    const int haelfte = dlg->GetAblauf().GetEnd() / 2;
    {
        // The inner block gives the device context back before the events run and the picture is
        // copied.
        CClientDC dc(view);
        // Sets the view's mapping, so that the player can draw in design units.
        view->OnPrepareDC(&dc);
        dlg->Paint(&dc);
        for (int i = 0; i < haelfte; ++i) {
            dlg->HandleKey(VK_RIGHT);
        }
    }
    // The first step leads from -1 to 0, so haelfte steps end at haelfte - 1.
    EXPECT_EQ(dlg->GetAblauf().GetCurrent(), haelfte - 1);
    QCoreApplication::processEvents();
    // A copy, so that later drawing into the window's buffer cannot change the picture.
    const QImage bild = ui::BackBuffer(view->m_hWnd)->copy();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/film";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/stickablauf_halb.png"));
    EXPECT_TRUE(SpeichereFensterBild(dlg->m_hWnd, "views/film", "stickablauf_dialog.png"));
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

TEST_F(StickAblaufDialog, TheViewFollowsTheCurrentPointNearItsEdge) {
    constexpr int kRundung = 5;
    Dazu(Quadrat(0, 0, 3000, 1));
    // This square starts at x = 6000. With less than 6000 units visible, it cannot be in view
    // together with the left edge of the first one, so the view has to move.
    Dazu(Quadrat(6000, 4000, 3000, 2));
    view->ZoomMax();
    Oeffne();
    Klick(IDC_SA_ANFANG);
    CRect anfang;
    view->GetVisibleRect(&anfang);
    ASSERT_LT(anfang.Width(), 6000) << "the design must not fit the window";
    bool verschoben = false;
    for (int i = 0; i < dlg->GetAblauf().GetEnd(); ++i) {
        Klick(IDC_SA_VOR);
        CRect sichtbar;
        view->GetVisibleRect(&sichtbar);
        // PtInRect() finds no point in a rectangle whose top is greater than its bottom, which the
        // view's mapping may produce.
        sichtbar.NormalizeRect();
        // Points on the design's border may lie a rounding off the clamped window.
        sichtbar.InflateRect(kRundung, kRundung);
        const CFloatVect p = dlg->GetAblauf().GetPunkt();
        EXPECT_TRUE(sichtbar.PtInRect(CPoint(int(p.x), int(p.y))))
            << "record " << i << " at " << p.x << "," << p.y << " in " << sichtbar.left << ","
            << sichtbar.top << ".." << sichtbar.right << "," << sichtbar.bottom;
        // The visible rectangle was widened by kRundung on each side, so the same amount is taken
        // off the old left edge before comparing. Once set, the flag stays set.
        verschoben |= sichtbar.left != anfang.left - kRundung;
    }
    // Shows that the view really scrolled, and that the points were not simply in sight all along.
    EXPECT_TRUE(verschoben);
}

}  // namespace
}  // namespace views_test
