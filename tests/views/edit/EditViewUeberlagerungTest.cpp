// What the design view's window paint lays over its bitmap (the tool's
// feedback, the point marks), the areas it shows by mode, the typed zoom
// factor with its status text, and the hit rectangle.

#include "EditViewUmgebung.h"
#include "StillesWerkzeug.h"

#include <memory>
#include <string>
#include <vector>

#include "document/DesignBloecke.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "platform/ui/app/CmdUI.h"

namespace views_test {
namespace {

class ZeichnendesWerkzeug : public StillesWerkzeug {
public:
    void Draw(CView* view, CDC* dc) override {
        ++zeichnungen;
        letzteAnsicht = view;
        EXPECT_NE(dc, nullptr);
    }
    int zeichnungen = 0;
    CView* letzteAnsicht = nullptr;
};

// The lookup is a plain function without state, so it finds the fixture's tool through this
// pointer, which is null outside a test.
ZeichnendesWerkzeug* g_werkzeug = nullptr;
CMausWerkzeug* FindeWerkzeug(int) {
    // Ignores the id, so the recording tool answers for whatever mode the view is in.
    return g_werkzeug;
}

double g_getippt = 0.0;
BOOL g_bestaetigt = TRUE;
double g_aktuellGefragt = 0.0;
BOOL FrageFaktor(CWnd*, double, double aktuell, double& faktor) {
    g_aktuellGefragt = aktuell;
    // The typed value is written even when the answer is FALSE. That lets the cancel case show
    // that the view goes by the return value and not by the factor.
    faktor = g_getippt;
    return g_bestaetigt;
}

// A cross-hair that records what the view tells it.
struct FadenkreuzProtokoll {
    std::vector<int> werkzeuge;
    int zeichnungen = 0;
    CWnd* fenster = nullptr;
    BOOL an = FALSE;
};
// The cross-hair belongs to the view, so its record is kept outside. A test that uses it assigns a
// fresh record first.
FadenkreuzProtokoll g_kreuz;
class AufzeichnendesFadenkreuz : public CFadenkreuzObjekt {
public:
    void SetWindow(CWnd* window) override { g_kreuz.fenster = window; }
    // Keeps the whole sequence. The tests look at the last entry, so a mode change may report more
    // than one tool on the way.
    void SetTool(int commandId) override { g_kreuz.werkzeuge.push_back(commandId); }
    void Draw(CDC*) override { ++g_kreuz.zeichnungen; }
    void SetEnabled(BOOL enabled) override { g_kreuz.an = enabled; }
    BOOL IsEnabled() const override { return g_kreuz.an; }
};
std::unique_ptr<CFadenkreuzObjekt> ErzeugeAufzeichnung() {
    return std::make_unique<AufzeichnendesFadenkreuz>();
}

// A realistic renderer that records its calls.
struct RendererProtokoll {
    int erzeugt = 0;
    short helligkeit = 0;
    unsigned long breite = 0;
    unsigned long hoehe = 0;
    unsigned short stift = 0;
    short licht = 0;
    POINT vpOrg{};
    SIZE vpExt{};
    std::vector<std::string> schritte;
    int linien = 0;
};
RendererProtokoll g_renderer;
class AufzeichnenderRenderer : public CRealistischerRenderer {
public:
    void SetFarbIndex(unsigned char farbe) override {
        // The view's own choice right after the set-up.
        if (!g_renderer.schritte.empty() && g_renderer.schritte.back() == "Clear") {
            g_renderer.schritte.push_back("Farbe " + std::to_string(farbe));
        }
    }
    int Polyline(const POINT*, int count) override {
        ++g_renderer.linien;
        // Reports success from two points up, as a single point makes no line; the call is counted
        // either way.
        return count > 1 ? 1 : 0;
    }
    void DrawPaillette(CRect, CRect, int) override {}
    void Init(unsigned long, unsigned long, unsigned long breite, unsigned long hoehe,
              unsigned short stift, short licht, int) override {
        g_renderer.breite = breite;
        g_renderer.hoehe = hoehe;
        g_renderer.stift = stift;
        g_renderer.licht = licht;
        g_renderer.schritte.push_back("Init");
    }
    CPalette* SetPalette(CDC*) override {
        g_renderer.schritte.push_back("Palette");
        return nullptr;
    }
    void SetScaling(POINT vpOrg, SIZE vpExt, POINT, SIZE) override {
        g_renderer.vpOrg = vpOrg;
        g_renderer.vpExt = vpExt;
        g_renderer.schritte.push_back("Scaling");
    }
    void ClearDIBs() override { g_renderer.schritte.push_back("Clear"); }
    void SetToDevice(HDC, unsigned short, unsigned long) override {
        g_renderer.schritte.push_back("Device");
    }
    int GetPalette(unsigned long*) override { return 0; }
};
std::unique_ptr<CRealistischerRenderer> ErzeugeRenderer(unsigned long*, short helligkeit, int, int,
                                                        unsigned long) {
    ++g_renderer.erzeugt;
    // The brightness reaches the renderer through its factory and not through Init, so it is
    // recorded here.
    g_renderer.helligkeit = helligkeit;
    return std::make_unique<AufzeichnenderRenderer>();
}

int Radius5() {
    return 5;
}

// A CCmdUI that keeps the text it is given.
class TextUI : public CCmdUI {
public:
    // Stores the text instead of passing it to a status bar, so the exact string can be compared.
    void SetText(LPCTSTR text) override { m_text = text; }
    std::string m_text;
};

class EditViewUeberlagerungTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        CEdit_View::ResetZeichenWerte();
        CVuqView::SetCalibration(CSize(40, 40));  // 1 pixel = 2.5 units at 1:1
        doc.m_bAutoDelete = FALSE;
        block = design_test::Block(CFloatVect(100, 100), {{300, 0}, {300, 200}});
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        g_werkzeug = &werkzeug;
        // Installed before the view is created, so that the view already finds the recording tool
        // in its first paint.
        SetMausWerkzeugLookup(&FindeWerkzeug);
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
    }
    void TearDown() override {
        // The lookup leads to a member of this fixture and must be gone before that member is.
        SetMausWerkzeugLookup(nullptr);
        g_werkzeug = nullptr;
        CVuqView::SetZoomfaktorFrage(nullptr);
        CVuqView::SetSelectRadiusQuelle(nullptr);
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CVuqView::SetCalibration(CSize(0, 0));
        CEdit_View::ResetZeichenWerte();
        AnsichtUmgebung::TearDown();
    }
    void Zeichne() {
        // Invalidate only marks the window; UpdateWindow then paints at once, and Pump lets
        // messages still waiting be handled before a test looks at the result.
        view->Invalidate(FALSE);
        view->UpdateWindow();
        Pump(20);
    }

    CEdit_Doc doc;
    CDatenBaustein* block = nullptr;
    ZeichnendesWerkzeug werkzeug;
    TestEditView* view = nullptr;
};

TEST_F(EditViewUeberlagerungTest, EveryWindowPaintLetsTheCurrentToolDrawItsFeedback) {
    Zeichne();
    // The exact number is not fixed, since one round may bring more than one paint. The test
    // therefore compares before and after.
    const int nachEinem = werkzeug.zeichnungen;
    EXPECT_GE(nachEinem, 1);
    EXPECT_EQ(werkzeug.letzteAnsicht, view);
    Zeichne();
    EXPECT_GT(werkzeug.zeichnungen, nachEinem);
}

TEST_F(EditViewUeberlagerungTest, APointMarkIsACircleInTheActiveLineColourUntilCleared) {
    const CFloatVect punkt(400, 300);
    view->SetPunktMarke(false, &punkt);
    Zeichne();
    const CPoint p = view->LogicalToClient(CPoint(400, 300));
    // Filled with the brush: the mark's own pixel and one 3 pixels away.
    EXPECT_EQ(ClientPixel(*view, p.x, p.y), CEdit_View::GetLinienfarbeAktiv());
    EXPECT_EQ(ClientPixel(*view, p.x + 2, p.y), CEdit_View::GetLinienfarbeAktiv());
    // 8 pixels away lies outside it.
    EXPECT_NE(ClientPixel(*view, p.x + 8, p.y), CEdit_View::GetLinienfarbeAktiv());
    // A null point removes the mark. The pixels change with the next paint, hence the call below.
    view->SetPunktMarke(false, nullptr);
    Zeichne();
    EXPECT_NE(ClientPixel(*view, p.x, p.y), CEdit_View::GetLinienfarbeAktiv());
}

TEST_F(EditViewUeberlagerungTest, TheVisibleAreaInBlockModeIsTheMarkedBlocksElseTheClient) {
    CRect client;
    // The qualified name bypasses the edit view's override and gets the plain client area to
    // compare with.
    view->CVuqView::GetVisibleRect(&client);
    CRect r;
    view->GetVisibleRect(&r);
    EXPECT_EQ(r, client);
    view->SelectBaustein(block, false);
    view->GetVisibleRect(&r);
    CRect grenzen;
    view->GetMarkierteBausteine()->GetBoundRect(grenzen, false);
    EXPECT_EQ(r, grenzen);
    // Makes sure the marked block's rectangle really differs from the client area; otherwise the
    // comparison above could hold without the mode having any effect.
    EXPECT_LT(r.Width(), client.Width());
}

TEST_F(EditViewUeberlagerungTest, ATypedFactorIsTakenWithinTheLimitsAndCancelDoesNothing) {
    CVuqView::SetZoomfaktorFrage(&FrageFaktor);
    g_getippt = 4.0;
    // Cancel comes first, while the factor is still 1.0, so a 4.0 taken by mistake would show at
    // once.
    g_bestaetigt = FALSE;
    view->SendMessage(WM_COMMAND, kCmdZoomfaktor, 0);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 1.0);
    g_bestaetigt = TRUE;
    view->SendMessage(WM_COMMAND, kCmdZoomfaktor, 0);
    EXPECT_DOUBLE_EQ(g_aktuellGefragt, 1.0);
    EXPECT_NEAR(view->GetZoomFactor(), 4.0, 1e-9);
    // Beyond the maximum it is held at the maximum.
    g_getippt = 1e6;
    view->SendMessage(WM_COMMAND, kCmdZoomfaktor, 0);
    // A typed 1000000 is not refused but cut down to the largest factor.
    EXPECT_NEAR(view->GetZoomFactor(), view->GetMaxZoom(), 1e-9);
}

TEST_F(EditViewUeberlagerungTest, ATypedFactorRemovesTheLevelsBetweenAndSmallerReturnsToOne) {
    CVuqView::SetZoomfaktorFrage(&FrageFaktor);
    // ZoomBy adds to the factor: 1.0 + 1.0 = 2.0, then 2.0 - 1.0 = 1.0, which leaves 2.0 among the
    // recorded levels.
    view->ZoomBy(1.0);   // 2.0 recorded
    view->ZoomBy(-1.0);  // back at 1.0
    ASSERT_NEAR(view->GetZoomFactor(), 1.0, 1e-9);
    g_getippt = 4.0;
    g_bestaetigt = TRUE;
    view->SendMessage(WM_COMMAND, kCmdZoomfaktor, 0);
    EXPECT_NEAR(view->GetZoomFactor(), 4.0, 1e-9);
    view->ZoomOut(nullptr);
    // The typed 4.0 removed the recorded 2.0 lying between 1.0 and 4.0, so a step back goes
    // straight to 1.0.
    EXPECT_NEAR(view->GetZoomFactor(), 1.0, 1e-9);
}

TEST_F(EditViewUeberlagerungTest, TheStatusPaneShowsTheFactorWithTwoDecimals) {
    TextUI ui;
    ui.m_nID = kPaneZoom;
    view->OnUpdateZoomStatus(&ui);
    EXPECT_EQ(ui.m_text, "Z:  1.00 ");
    // The argument is a difference and not a multiplier: 1.0 + 1.5 gives the 2.50 expected below.
    view->ZoomBy(1.5);
    view->OnUpdateZoomStatus(&ui);
    EXPECT_EQ(ui.m_text, "Z:  2.50 ");
}

TEST_F(EditViewUeberlagerungTest, TheHitRectangleCoversTheSelectRadiusAtTheZoom) {
    // A radius of 5 pixels covers 5 + 1 + 5 = 11 pixels across.
    CVuqView::SetSelectRadiusQuelle(&Radius5);
    // 11 pixels are 27.5 units at 1:1: about 14 units to each side of the
    // unit square at the rounded point (500, 301).
    const CRect r = view->GetHitRect(CFloatVect(500.4f, 300.6f));
    // Half of 27.5 units is 13.75, and either rounding is accepted: 500 - 13 = 487 or 500 - 14 =
    // 486. The top works the same way from 301.
    EXPECT_TRUE(r.left == 487 || r.left == 486) << r.left;
    // Both sides must grow equally around the unit square from 500 to 501: a left edge of 486
    // needs a right edge of 515.
    EXPECT_EQ(r.right - 501, 500 - r.left);
    EXPECT_TRUE(r.top == 287 || r.top == 288) << r.top;
    EXPECT_EQ(r.bottom - 302, 301 - r.top);
    view->ZoomBy(9.0);  // factor 10: 11 pixels are 2.75 units
    const CRect nah = view->GetHitRect(CFloatVect(500, 300));
    // Half of 2.75 is 1.375 units, so each side grows by 1 or 2 around the unit square, giving a
    // width between 1 + 2 = 3 and 1 + 4 = 5.
    EXPECT_LE(nah.Width(), 5);
    EXPECT_GE(nah.Width(), 3);
    EXPECT_TRUE(nah.PtInRect(CPoint(500, 300)));
    // At the greatest zoom the half size stays at least one unit.
    view->ZoomMax();
    const CRect kleinst = view->GetHitRect(CFloatVect(500, 300));
    // One unit on each side of the unit square makes 3. Without this lower limit a large zoom
    // would shrink the rectangle until hardly anything could be hit.
    EXPECT_GE(kleinst.Width(), 3);
    EXPECT_GE(kleinst.Height(), 3);
}

TEST_F(EditViewUeberlagerungTest, TheDisplayFlagsTakeTheReferencePointWordsAndSwitchesByMode) {
    struct Fall {
        const char* name;
        int werkzeug;
        int stufe;
        bool lagen;
        BOOL kurvig;
        BOOL einstich;
        DWORD erwartet;
    };
    // This bit is part of every expected value below. Filled block mode, for example, gives 0x1 |
    // 0x40 = 0x41.
    const DWORD basis = 0x1;  // the first update's bit
    const DWORD koord = 0x1100;
    const Fall faelle[] = {
        {"block mode, filled display", kWerkzeugBaustein, 2, false, FALSE, FALSE, basis | 0x40},
        {"block mode, curved and needle points", kWerkzeugBaustein, 2, false, TRUE, TRUE,
         basis | 0x2000 | 0x10 | 0x40},
        {"stitch data", kWerkzeugStich, 2, false, FALSE, FALSE, basis | 0x80000000},
        {"reference points, level 1", kWerkzeugKoordinaten, 1, false, FALSE, FALSE,
         basis | koord | 0x4000 | 0x80000000},
        {"reference points, level 3", kWerkzeugKoordinaten, 3, false, FALSE, FALSE,
         basis | koord | 0xC000 | 0x80000000},
        {"reference points of structured stitch layers", kWerkzeugKoordinaten, 3, true, FALSE,
         FALSE, basis | koord | 0x80000000},
    };
    // One view serves all cases, so each pass writes every input again and nothing from the case
    // before can leak into the flags.
    for (const Fall& f : faelle) {
        view->Werkzeug() = f.werkzeug;
        view->Referenzpunkte() = f.stufe;
        // Set in all cases, yet expected in the reference point mode alone, which checks that the
        // other modes leave this word out.
        view->KoordAnzeige() = koord;
        view->Kurvig() = f.kurvig;
        view->Einstichpunkte() = f.einstich;
        view->SetDarstellung(kDarstellungGefuellt);
        CEingabeKontext* eingabe = view->GetEingabeKontext();
        eingabe->m_nEingabeArt = f.lagen ? kEingabeGegliedert : kEingabeManuell;
        // Input kind and layer mode are switched together. With both set for layers the level bits
        // 0xC000 disappear, although the level is 3 as in the case before.
        eingabe->m_nStichlagenModus = f.lagen ? kModusStichlagen : kModusPunkte;
        EXPECT_EQ(view->GetDisplayFlags(), f.erwartet) << f.name;
    }
    // A closing view hands its settings to the next one.
    view->Werkzeug() = kWerkzeugBaustein;
    view->Kurvig() = FALSE;
    view->Einstichpunkte() = FALSE;
    view->GetEingabeKontext()->m_nEingabeArt = kEingabeManuell;
    view->GetEingabeKontext()->m_nStichlagenModus = kModusPunkte;
}

TEST_F(EditViewUeberlagerungTest,
       ActivationInTextModeStartsTheCaretTimerOnceAndDeactivationStopsIt) {
    // An activation that changes nothing is skipped, so the view is first made inactive; otherwise
    // the one below might not run.
    view->OnActivateView(FALSE, nullptr, view);
    view->Werkzeug() = kWerkzeugText;
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_EQ(view->GetTimerA(), 400u);
    view->OnActivateView(TRUE, view, nullptr);  // no change of state: nothing runs
    EXPECT_EQ(view->GetTimerA(), 400u);
    view->OnActivateView(FALSE, nullptr, view);
    // A value of 0 means that no timer is running.
    EXPECT_EQ(view->GetTimerA(), 0u);
    view->Werkzeug() = kWerkzeugBaustein;
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_EQ(view->GetTimerA(), 0u);
}

TEST_F(EditViewUeberlagerungTest, TheSimulationsButtonsAreClaimedAndEnabled) {
    for (UINT id : {1179u, 1185u, 1191u}) {
        CTestCmdUI ui;
        ui.m_nID = id;
        // Starts disabled, so the enabled state checked below must come from the view's own
        // handler.
        ui.m_bEnabled = FALSE;
        EXPECT_TRUE(ui.DoUpdate(view, TRUE)) << id;
        EXPECT_TRUE(ui.m_bEnabled) << id;
        view->SendMessage(WM_COMMAND, id, 0);  // does nothing
    }
    CTestCmdUI daneben;
    // The id right after the highest one above must find no handler, which checks that the claimed
    // range ends at 1191.
    daneben.m_nID = 1192;
    EXPECT_FALSE(daneben.DoUpdate(view, FALSE));
}

TEST_F(EditViewUeberlagerungTest, TheCrossHairFollowsTheModeAndIsNotDrawnUnderAZoomTool) {
    g_kreuz = FadenkreuzProtokoll();
    // The fixture's own view was created before the factory was installed, so the record holds
    // calls for the second view alone.
    CEdit_View::SetFadenkreuzFabrik(&ErzeugeAufzeichnung);
    auto* zweite = new TestEditView();
    ASSERT_TRUE(zweite->Erzeuge(rahmen, &doc));
    ASSERT_NE(zweite->GetFadenkreuz(), nullptr);
    EXPECT_EQ(g_kreuz.fenster, zweite);
    ASSERT_FALSE(g_kreuz.werkzeuge.empty());
    EXPECT_EQ(g_kreuz.werkzeuge.back(), kWerkzeugBaustein);
    zweite->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    EXPECT_EQ(g_kreuz.werkzeuge.back(), kWerkzeugStich);
    zweite->SetBearbeitungsart(kArtLaengenmessung);
    EXPECT_EQ(g_kreuz.werkzeuge.back(), kWerkzeugLaengenmessung);
    zweite->SetBearbeitungsart(kArtKeine);
    // The special edit type merely covers the mode's tool. When it ends, the tool of the unchanged
    // stitch mode returns.
    EXPECT_EQ(g_kreuz.werkzeuge.back(), kWerkzeugStich);
    zweite->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    zweite->DrawFadenkreuz(nullptr);
    EXPECT_EQ(g_kreuz.zeichnungen, 1);
    // Writes the mode directly, without a mode switch. The count stays at 1 because drawing is
    // skipped under this tool.
    zweite->Werkzeug() = kWerkzeugZoomBox;
    zweite->DrawFadenkreuz(nullptr);
    EXPECT_EQ(g_kreuz.zeichnungen, 1);
    // The mode is put back because a closing view hands its settings to the next one.
    zweite->Werkzeug() = kWerkzeugBaustein;
    CEdit_View::SetFadenkreuzFabrik(nullptr);
}

// A stitch-out window that plays and keeps nothing.
struct StillerStickAblauf : CEdit_View::StickAblaufFenster {
    BOOL GetRange(int& start, int& current) const override {
        // Sets both values even though it returns FALSE, so a caller never reads uninitialized
        // numbers.
        start = current = 0;
        return FALSE;
    }
    void Paint(CDC*) override {}
    BOOL HandleKey(UINT) override { return FALSE; }
};
std::unique_ptr<CEdit_View::StickAblaufFenster> OeffneStillenStickAblauf(CEdit_View*) {
    return std::make_unique<StillerStickAblauf>();
}

TEST_F(EditViewUeberlagerungTest, WhileAStitchOutPlaysTheCrossHairShowsNoToolAndTheDefaultToolAnswers) {
    g_kreuz = FadenkreuzProtokoll();
    CEdit_View::SetFadenkreuzFabrik(&ErzeugeAufzeichnung);
    CEdit_View::SetStickAblaufErzeuger(&OeffneStillenStickAblauf);
    auto* zweite = new TestEditView();
    ASSERT_TRUE(zweite->Erzeuge(rahmen, &doc));
    zweite->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    // The same command opens the stitch-out and, sent again further down, closes it.
    zweite->SendMessage(WM_COMMAND, 32972, 0);
    ASSERT_NE(zweite->GetStickAblauf(), nullptr);
    EXPECT_EQ(g_kreuz.werkzeuge.back(), 0);
    EXPECT_EQ(zweite->GetCurrentTool(), FindMausWerkzeug(0));
    EXPECT_NE(FindMausWerkzeug(0), nullptr);
    // Neither a special edit type nor a mode gives the cross-hair a tool.
    zweite->SetBearbeitungsart(kArtLaengenmessung);
    EXPECT_EQ(g_kreuz.werkzeuge.back(), 0);
    EXPECT_EQ(zweite->GetCurrentTool(), FindMausWerkzeug(0));
    zweite->SendMessage(WM_COMMAND, 32972, 0);
    ASSERT_EQ(zweite->GetStickAblauf(), nullptr);
    // The edit type chosen during playback was kept although the cross-hair was not told of it;
    // closing the stitch-out passes it on.
    EXPECT_EQ(g_kreuz.werkzeuge.back(), kWerkzeugLaengenmessung);
    zweite->SetBearbeitungsart(kArtKeine);
    EXPECT_EQ(g_kreuz.werkzeuge.back(), kWerkzeugStich);
    zweite->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    CEdit_View::SetStickAblaufErzeuger(nullptr);
    CEdit_View::SetFadenkreuzFabrik(nullptr);
}

TEST_F(EditViewUeberlagerungTest, ThePictureExportRendersRealisticallyWithTheProfilesSettings) {
    g_renderer = RendererProtokoll();
    CEdit_View::SetRealistischerRendererFabrik(&ErzeugeRenderer);
    // The settings are written after the view exists and still take effect, so the export reads
    // them when it renders.
    WriteProfileInt("Verimo", "Strichdicke", 250);
    WriteProfileInt("Verimo", "Helligkeit", 80);
    // The needle is down: the realistic picture shows the stitches.
    static_cast<CStichObject*>(block->GetFirstObject())->SetModeBits(ObjektFlag::NadelStatus);
    CClientDC dc(view);
    // The clip area sets the size of the picture: 300 x 200 pixels, checked below as the
    // renderer's width and height.
    dc.IntersectClipRect(0, 0, 300, 200);
    // 40 pixels per 100 units: 250 units are 100 pixels, the pen 1 pixel.
    const POINT vpOrg{5, 7};
    const SIZE vpExt{40, 40};
    const POINT winOrg{0, 500};
    // The negative height turns the y axis upwards. The point (100, 400) lands at x = 100 * 40 /
    // 100 + 5 = 45 and y = -100 * 40 / -100 + 7 = 47.
    const SIZE winExt{100, -100};
    // The export prepares its device with the mapping it hands over.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(winExt.cx, winExt.cy);
    dc.SetViewportExt(vpExt.cx, vpExt.cy);
    dc.SetWindowOrg(winOrg.x, winOrg.y);
    dc.SetViewportOrg(vpOrg.x, vpOrg.y);
    view->RenderDIB(&dc, vpOrg, vpExt, winOrg, winExt);
    EXPECT_EQ(g_renderer.erzeugt, 1);
    EXPECT_EQ(g_renderer.helligkeit, 80);
    EXPECT_EQ(g_renderer.breite, 300u);
    EXPECT_EQ(g_renderer.hoehe, 200u);
    EXPECT_EQ(g_renderer.stift, 1u);
    EXPECT_EQ(g_renderer.licht, 90);
    EXPECT_EQ(g_renderer.vpOrg.x, 5);
    EXPECT_EQ(g_renderer.vpExt.cx, 40);
    EXPECT_GT(g_renderer.linien, 0);
    // The order is part of the check: size, palette and scaling come before clearing, and the
    // output to the device comes last, after the lines counted above.
    EXPECT_EQ(g_renderer.schritte, (std::vector<std::string>{"Init", "Palette", "Scaling", "Clear",
                                                             "Farbe 1", "Device"}));
    // An empty design renders nothing.
    doc.GetStichfolgeListe().RemoveAll();
    view->RenderDIB(&dc, vpOrg, vpExt, winOrg, winExt);
    EXPECT_EQ(g_renderer.erzeugt, 1);
    CEdit_View::SetRealistischerRendererFabrik(nullptr);
}

}  // namespace
}  // namespace views_test
