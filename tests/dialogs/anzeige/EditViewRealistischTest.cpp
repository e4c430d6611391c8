// The design view's realistic view and repeat display: the settings window
// (33141) switching the pass to the renderer with the window's values, the
// bitmap's colour table from the renderer's shades, the repeats drawn and
// the design area widened for them, and the windows shown with the view's
// activation and gone with the view.

#include "../../views/edit/BlockAnsicht.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/anzeige/AnzeigeDialoge.h"
#include "document/FarbVorgaben.h"
#include "platform/core/Profile.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/RealistischerRenderer.h"

namespace views_test {
namespace {

// Both commands toggle: the first one opens the window, the next one with the same id closes it.
// The tests close their windows this way.
constexpr UINT kCmdVerimo = 33141;
constexpr UINT kCmdRapport = 40015;

// What the renderers were made with and told.
struct Protokoll {
    int erzeugt = 0;
    short helligkeit = 0;
    // The starting values of these three differ from what the tests expect of them (0 or 1 for the
    // modes, 0 or red for the colour), so such a check can pass only after the factory has run.
    int palettenModus = -1;
    int transparent = -1;
    unsigned long rapportFarbe = 12345;
    unsigned short stift = 0;
    std::vector<std::string> schritte;
    int linien = 0;
};
// Global because the view gets the factory as a plain function and owns the renderers it makes.
// SetUp resets it, and tests reset it again just before the drawing they measure.
Protokoll g_p;

// Three shades the palette reports.
constexpr COLORREF kSchattierung[3] = {RGB(1, 2, 3), RGB(40, 50, 60), RGB(200, 100, 0)};

// Draws nothing. It counts the polylines and notes the order of Init, Clear and Device, so a test
// can tell how a pass used it after the renderer itself is gone.
class Renderer : public CRealistischerRenderer {
public:
    void SetFarbIndex(unsigned char) override {}
    int Polyline(const POINT*, int count) override {
        ++g_p.linien;
        return count > 1 ? 1 : 0;
    }
    void DrawPaillette(CRect, CRect, int) override {}
    void Init(unsigned long, unsigned long, unsigned long, unsigned long, unsigned short stift,
              short, int) override {
        g_p.stift = stift;
        g_p.schritte.push_back("Init");
    }
    CPalette* SetPalette(CDC*) override { return nullptr; }
    void SetScaling(POINT, SIZE, POINT, SIZE) override {}
    void ClearDIBs() override { g_p.schritte.push_back("Clear"); }
    void SetToDevice(HDC, unsigned short, unsigned long) override { g_p.schritte.push_back("Device"); }
    // Writes three entries, so the caller's array must have room for them, and returns that count,
    // which tells the view how many table entries to fill.
    int GetPalette(unsigned long* out) override {
        for (int i = 0; i < 3; ++i) {
            out[i] = kSchattierung[i];
        }
        return 3;
    }
};
// Each call overwrites the arguments of the one before, so after a paint the protocol shows the
// renderer made last, while erzeugt counts them all.
std::unique_ptr<CRealistischerRenderer> Erzeuge(unsigned long*, short helligkeit, int modus,
                                                int transparent, unsigned long rapportFarbe) {
    ++g_p.erzeugt;
    g_p.helligkeit = helligkeit;
    g_p.palettenModus = modus;
    g_p.transparent = transparent;
    g_p.rapportFarbe = rapportFarbe;
    return std::make_unique<Renderer>();
}

// The windows are real children of the view, so showing them shows.
CWnd* Kind(CEdit_View* view) {
    auto* w = new CWnd();
    w->Create(nullptr, "Fenster", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), view, 0);
    return w;
}
CWnd* FakeVerimo(CEdit_View* view) {
    return Kind(view);
}
CWnd* FakeRapport(CEdit_View* view, int) {
    return Kind(view);
}
CEdit_View::VerimoWerte g_verimo;
// Without a window the answer is FALSE and werte stays as it was. With one, the current g_verimo
// is handed over, so a test can change the values without a real dialog.
BOOL FakeVerimoWerte(CWnd* fenster, CEdit_View::VerimoWerte& werte) {
    if (fenster == nullptr) {
        return FALSE;
    }
    werte = g_verimo;
    return TRUE;
}
CEdit_View::RapportWerte g_rapport;
// Follows the same contract for the repeat window. The values are copied at each call, so a change
// to g_rapport counts while the window stays open.
BOOL FakeRapportWerte(CWnd* fenster, CEdit_View::RapportWerte& werte) {
    if (fenster == nullptr) {
        return FALSE;
    }
    werte = g_rapport;
    return TRUE;
}

// Reports no range and handles no key; what matters is the record of Zeige calls. That list is
// static because the view owns the window object and may destroy it before the test looks.
struct StickAblauf : CEdit_View::StickAblaufFenster {
    BOOL GetRange(int&, int&) const override { return FALSE; }
    void Paint(CDC*) override {}
    BOOL HandleKey(UINT) override { return FALSE; }
    void Zeige(BOOL zeigen) override { s_gezeigt.push_back(zeigen); }
    static inline std::vector<BOOL> s_gezeigt;
};
std::unique_ptr<CEdit_View::StickAblaufFenster> OeffneStickAblauf(CEdit_View*) {
    return std::make_unique<StickAblauf>();
}

// Reads the window's own style bit, so the answer does not depend on whether the parent view is on
// screen.
bool Sichtbar(CWnd* w) {
    return (w->GetStyle() & WS_VISIBLE) != 0;
}

class EditViewRealistischTest : public BlockAnsichtTest {
protected:
    // The base comes first, since Dazu and the design are its own. The fakes are in place before a
    // test sends a command, and the records are emptied so nothing carries over from the test
    // before.
    void SetUp() override {
        BlockAnsichtTest::SetUp();
        g_p = Protokoll();
        g_verimo = CEdit_View::VerimoWerte();
        g_rapport = CEdit_View::RapportWerte();
        StickAblauf::s_gezeigt.clear();
        CEdit_View::AnzeigeDialoge dialoge;
        dialoge.verimoFenster = &FakeVerimo;
        dialoge.verimoWerte = &FakeVerimoWerte;
        dialoge.rapportFenster = &FakeRapport;
        dialoge.rapportWerte = &FakeRapportWerte;
        CEdit_View::SetAnzeigeDialoge(dialoge);
        CEdit_View::SetStickAblaufErzeuger(&OeffneStickAblauf);
        CEdit_View::SetRealistischerRendererFabrik(&Erzeuge);
        CEdit_View::ResetZeichenWerte();
        block = Dazu(Quadrat(100, 100, 400, 1));
        static_cast<CStichObject*>(block->GetFirstObject())->SetModeBits(ObjektFlag::NadelStatus);
    }
    void TearDown() override {
        CEdit_View::SetRealistischerRendererFabrik(nullptr);
        RemoveAnzeigeDialoge();
        CEdit_View::ResetZeichenWerte();
        BlockAnsichtTest::TearDown();
    }
    void Befehl(UINT id) { view->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // The check mark starts at -1, which is neither on nor off, so a handler that never sets it
    // fails both the 0 and the 1 expectation.
    CTestCmdUI Zustand(UINT id) {
        CTestCmdUI ui;
        ui.m_nID = id;
        ui.m_nCheck = -1;
        view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    // Paints at once instead of waiting for the event loop: the update hint, then the
    // invalidation, then UpdateWindow. The copy keeps the picture apart from the back buffer,
    // which the next paint overwrites.
    QImage Zeichne() {
        view->OnUpdate(nullptr, 5, nullptr);
        view->Invalidate(FALSE);
        view->UpdateWindow();
        QCoreApplication::processEvents();
        return ui::BackBuffer(view->m_hWnd)->copy();
    }
    // Machine kind 2 (a fixed repeat pitch).
    void Schiffli() {
        doc.GetAnfangszustand().m_Art = 1;
        ASSERT_EQ(doc.GetMaschinenArt(), 2);
    }

    // Kept so that a test can put the block back after emptying the stitch order; RemoveAll on
    // that list takes the block out without deleting it.
    CDatenBaustein* block = nullptr;
};

TEST_F(EditViewRealistischTest, TheSettingsWindowDrawsThePassThroughTheRendererWithItsValues) {
    g_verimo.helligkeit = 70;
    g_verimo.strichdicke = 250;
    WriteProfileInt("Verimo", "Helligkeit", 20);  // the window's value holds, not the profile's
    Befehl(kCmdVerimo);
    ASSERT_NE(view->GetVerimoFenster(), nullptr);
    EXPECT_EQ(Zustand(kCmdVerimo).m_nCheck, 1);
    EXPECT_TRUE(std::count(view->hinweise.begin(), view->hinweise.end(), 5) > 0);
    // Opening the window may already have made renderers, so the protocol starts afresh and the
    // counts below belong to this one paint.
    g_p = Protokoll();
    Zeichne();
    // One renderer for the table (palette mode), one per pass (transparent, no repeat window).
    ASSERT_GE(g_p.erzeugt, 1);
    EXPECT_EQ(g_p.helligkeit, 70);
    // Mode 0 with transparent 1 marks the renderer of the pass. The one for the colour table is
    // made with 1 and 0, so these two lines also show that the pass came last.
    EXPECT_EQ(g_p.palettenModus, 0);
    EXPECT_EQ(g_p.transparent, 1);
    EXPECT_EQ(g_p.rapportFarbe, 0u);
    EXPECT_GT(g_p.linien, 0);
    ASSERT_GE(g_p.schritte.size(), 3u);
    EXPECT_EQ(g_p.schritte.back(), "Device");

    Befehl(kCmdVerimo);
    EXPECT_EQ(view->GetVerimoFenster(), nullptr);
    EXPECT_EQ(Zustand(kCmdVerimo).m_nCheck, 0);
    g_p = Protokoll();
    Zeichne();
    EXPECT_EQ(g_p.erzeugt, 0) << "closed, the pass draws plainly";
}

// The program's standard colours with their own display background.
class Standardfarben : public CFarbVorgaben {
public:
    BOOL UseStandardfarben() const override { return TRUE; }
    COLORREF GetAnzeigeHintergrund() const override { return RGB(200, 200, 200); }
};

TEST_F(EditViewRealistischTest, WhileTheSettingsWindowIsOpenTheBackgroundIsTheDesignsOwn) {
    Standardfarben standard;
    SetFarbVorgaben(&standard);
    // Takes the colours back on every way out, including a failed ASSERT. Declared after standard,
    // it is destroyed before it, so the global pointer never outlives the object.
    struct Zurueck {
        ~Zurueck() { SetFarbVorgaben(nullptr); }
    } zurueck;
    const COLORREF stoff = RGB(10, 120, 30);
    doc.SetFarben(&stoff, 0, 1);
    // The premise of the test: with the standard colours in force, the document answers their grey
    // although the design has a colour of its own.
    ASSERT_EQ(doc.GetHintergrundfarbe(FALSE), RGB(200, 200, 200));
    view->OnUpdate(nullptr, 5, nullptr);
    EXPECT_EQ(view->GetBackgroundColor(), RGB(200, 200, 200));
    Befehl(kCmdVerimo);
    ASSERT_NE(view->GetVerimoFenster(), nullptr);
    // No update is sent by the test in between, so the toggle itself has to bring the new
    // background, and bring the old one back on closing.
    EXPECT_EQ(view->GetBackgroundColor(), stoff);
    Befehl(kCmdVerimo);
    EXPECT_EQ(view->GetBackgroundColor(), RGB(200, 200, 200));
}

TEST_F(EditViewRealistischTest, AnEmptyDesignHasNoRealisticViewAndTheStitchOutWindowExcludesIt) {
    doc.GetStichfolgeListe().RemoveAll();
    EXPECT_FALSE(Zustand(kCmdVerimo).m_bEnabled);
    Befehl(kCmdVerimo);
    EXPECT_EQ(view->GetVerimoFenster(), nullptr);
    // With the block in the order again the design is no longer empty, so what follows is decided
    // by the two windows alone.
    doc.GetStichfolgeListe().AddTail(block);
    Befehl(32972);  // the stitch-out window
    ASSERT_NE(view->GetStickAblauf(), nullptr);
    Befehl(kCmdVerimo);
    // Opening the realistic view closes the stitch-out window. The reverse holds too and is
    // checked at the end of the activation test.
    EXPECT_NE(view->GetVerimoFenster(), nullptr);
    EXPECT_EQ(view->GetStickAblauf(), nullptr);
}

TEST_F(EditViewRealistischTest, WithTheWindowOpenTheColourTableIsTheRenderersShades) {
    RGBQUAD offen[256] = {};
    RGBQUAD zu[256] = {};
    // Filled before the window opens, as the plain table to compare with. Both arrays start
    // zeroed, so a reserved byte of 0 means the entry was not written.
    view->BuildColorTable(zu);
    g_verimo.helligkeit = 55;
    Befehl(kCmdVerimo);
    g_p = Protokoll();
    view->BuildColorTable(offen);
    EXPECT_EQ(g_p.erzeugt, 1);
    EXPECT_EQ(g_p.helligkeit, 55);
    EXPECT_EQ(g_p.palettenModus, 1);
    EXPECT_EQ(g_p.transparent, 0);
    for (int k = 0; k < 3; ++k) {
        // The shades start at entry 10: entry 10 is (1, 2, 3), entry 11 is (40, 50, 60) and entry
        // 12 is (200, 100, 0).
        const RGBQUAD& e = offen[10 + k];
        EXPECT_EQ(RGB(e.rgbRed, e.rgbGreen, e.rgbBlue), kSchattierung[k]) << k;
        EXPECT_EQ(e.rgbReserved, 1);
    }
    // Nothing of the design colours or the complements beyond the shades.
    EXPECT_EQ(offen[13].rgbReserved, 0);
    // The plain table does use entry 200, so its being empty here is the effect of the open
    // window.
    EXPECT_EQ(offen[200].rgbReserved, 0);
    EXPECT_EQ(zu[200].rgbReserved, 1);
}

TEST_F(EditViewRealistischTest, TheDesignAreaTakesTheRepeatsInsideItsWidth) {
    Schiffli();
    CRect ohne;
    view->GetDesignRect(&ohne);
    ohne.NormalizeRect();
    CRect muster;
    doc.GetStichfolgeListe().GetBoundRect(muster, false);
    muster.NormalizeRect();
    struct Fall {
        const char* name;
        int anzahl;
        BOOL beidseitig;
    };
    // The window is opened in the first round and stays open. Later rounds only change g_rapport,
    // so GetDesignRect has to ask for the values at each call.
    for (const Fall& f : {Fall{"one to the right", 1, FALSE}, Fall{"many to the right", 50, FALSE},
                          Fall{"both ways", 1, TRUE}, Fall{"many both ways", 50, TRUE}}) {
        g_rapport.anzahl = f.anzahl;
        g_rapport.beidseitig = f.beidseitig;
        if (view->GetRapportFenster() == nullptr) {
            Befehl(kCmdRapport);
        }
        ASSERT_NE(view->GetRapportFenster(), nullptr);
        CRect mit;
        view->GetDesignRect(&mit);
        mit.NormalizeRect();
        // The area keeps its size in all four cases, even with 50 repeats: it can move to take in
        // copies, but it does not grow.
        EXPECT_EQ(mit.Width(), ohne.Width()) << f.name;
        EXPECT_EQ(mit.Height(), ohne.Height()) << f.name;
        // The design and its first repeat (27.1 mm on) lie inside, as far as the width allows.
        const int weiter = std::min(271, ohne.Width() - muster.Width());
        EXPECT_LE(mit.left, muster.left) << f.name;
        // With repeats on both sides the area may also reach to the left, so no lower limit for
        // the right edge is asked there.
        if (!f.beidseitig) {
            EXPECT_GE(mit.right, muster.right + weiter) << f.name;
        }
    }
    Befehl(kCmdRapport);
    CRect wieder;
    view->GetDesignRect(&wieder);
    wieder.NormalizeRect();
    EXPECT_EQ(wieder, ohne);
}

TEST_F(EditViewRealistischTest, TheRepeatsAreDrawnInTheWindowsColour) {
    Schiffli();
    constexpr COLORREF kRot = RGB(255, 0, 0);
    // QImage keeps red in the high byte, so red is 0xFF0000 here, while the COLORREF kRot has it
    // in the low byte. The mask drops the alpha.
    auto rote = [](const QImage& bild) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                n += (bild.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
            }
        }
        return n;
    };
    // Without the repeat window the picture has no red at all, so any red pixel found later comes
    // from the copies.
    EXPECT_EQ(rote(Zeichne()), 0);
    g_rapport.anzahl = 2;
    g_rapport.farbe = kRot;
    Befehl(kCmdRapport);
    ASSERT_NE(view->GetRapportFenster(), nullptr);
    const QImage bild = Zeichne();
    EXPECT_GT(rote(bild), 0) << "the copies in the repeat colour";
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/ansicht";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/rapportdarstellung.png"));
    // The realistic renderer is told the repeat colour.
    Befehl(kCmdVerimo);
    g_p = Protokoll();
    Zeichne();
    EXPECT_EQ(g_p.rapportFarbe, (unsigned long)kRot);
}

TEST_F(EditViewRealistischTest, TheWindowsAreShownWithTheActiveViewAndGoWithTheView) {
    Schiffli();
    Befehl(kCmdRapport);
    Befehl(kCmdVerimo);
    CWnd* verimo = view->GetVerimoFenster();
    CWnd* rapport = view->GetRapportFenster();
    ASSERT_NE(verimo, nullptr);
    ASSERT_NE(rapport, nullptr);
    // The view is made active first, so that the next call is a real change from active to
    // inactive.
    view->OnActivateView(TRUE, view, nullptr);
    view->OnActivateView(FALSE, nullptr, view);
    EXPECT_FALSE(Sichtbar(verimo));
    EXPECT_FALSE(Sichtbar(rapport));
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_TRUE(Sichtbar(verimo));
    EXPECT_TRUE(Sichtbar(rapport));
    // The stitch-out window follows as well (it closes the realistic one).
    Befehl(32972);
    ASSERT_NE(view->GetStickAblauf(), nullptr);
    view->OnActivateView(FALSE, nullptr, view);
    view->OnActivateView(TRUE, view, nullptr);
    // Just these two calls are allowed: opening the window must not add a Zeige of its own. From
    // here on verimo must not be used, as its window has been closed.
    EXPECT_EQ(StickAblauf::s_gezeigt, (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_EQ(view->GetVerimoFenster(), nullptr);
    // What the view's destruction does first.
    view->SchliesseFenster();
    EXPECT_EQ(view->GetRapportFenster(), nullptr);
    EXPECT_EQ(view->GetStickAblauf(), nullptr);
}

}  // namespace
}  // namespace views_test
