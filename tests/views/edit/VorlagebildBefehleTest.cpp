// The design view's template pictures through its commands: a new picture
// centred and marked, the enabling of the picture commands, scaling every
// marked block about the first, tracing by click into result lines and
// what becomes of them, the automatic digitizing's coordinate switch, the
// vectorise tool with its option window, and the picture export's sizes,
// temporary file and refusals.

#include "BlockAnsicht.h"

#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <string>

#include "controls/bilder/FileDPIDialog.h"
#include "controls/bilder/PictureUiResources.h"
#include "document/bild/BildBaustein.h"
#include "document/undo/UndoManager.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "pictures/DibImage.h"
#include "pictures/DibImageBytes.h"
#include "platform/core/File.h"
#include "platform/core/LastError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/KivoAssistentErgebnis.h"
#include "views/tools/BSModus.h"
#include "views/tools/BSModusVektorisieren.h"
#include "views/undo/bild/BildCommandTexte.h"
#include "views/undo/bild/BildLadenCommand.h"
#include "views/werkzeug/VektorisierenDlg.h"

namespace views_test {
namespace {

// Sent as a WM_COMMAND through Befehl instead of as a key press, so the Esc test does not depend
// on which window holds the focus; at that point the option window has it.
constexpr UINT kCmdEscapeVb = 3;

// Stands in for a menu item and records what the update handler sets. "an" starts true, so a
// command whose handler never calls Enable reads as offered; "haken" starts at -1, so a 0 or a 1
// proves that SetCheck was called.
class BildZustand : public CCmdUI {
public:
    void Enable(BOOL on) override { an = on != FALSE; }
    void SetCheck(int check) override { haken = check; }
    bool an = true;
    int haken = -1;
};

// A 24-bit picture at 10 pixels per millimetre (one pixel a design unit):
// white with a black frame of the given thickness around a white hole
// (thickness 0: a solid black square), centred.
CDibImage Bild(int breite, int hoehe, int quadrat, int dicke) {
    std::vector<BYTE> kopf(kDibHeaderBlock, 0);
    auto* info = reinterpret_cast<BITMAPINFOHEADER*>(kopf.data());
    *info = {40, breite, hoehe, 1, 24, BI_RGB, 0, 10000, 10000, 0, 0};
    // The rows of a DIB are padded to a multiple of four bytes, so pixels must be addressed
    // through this stride and not through breite * 3. 40 pixels take 120 bytes, but 41 pixels take
    // 124 and not 123.
    const int zeile = int(DibStride(uint64_t(breite), 24));
    std::vector<BYTE> bits(size_t(zeile) * hoehe, 255);
    // For a picture of 400 and a square of 200 both offsets are 100, so black covers 100 to 299
    // each way. With an even remainder the square sits the same distance from top and bottom, so
    // the row order of the bitmap does not matter to the tests.
    const int x0 = (breite - quadrat) / 2;
    const int y0 = (hoehe - quadrat) / 2;
    for (int y = y0; y < y0 + quadrat; ++y) {
        for (int x = x0; x < x0 + quadrat; ++x) {
            // With dicke 40 in that same picture the hole runs from 140 to 259 and leaves a black
            // ring 40 pixels wide. With dicke 0 the first condition fails for every pixel, which
            // gives the solid square.
            const bool loch = dicke > 0 && x >= x0 + dicke && x < x0 + quadrat - dicke &&
                              y >= y0 + dicke && y < y0 + quadrat - dicke;
            if (!loch) {
                BYTE* p = bits.data() + size_t(y) * zeile + size_t(x) * 3;
                p[0] = p[1] = p[2] = 0;
            }
        }
    }
    CDibImage bild;
    bild.LoadInfoAndBits(reinterpret_cast<const BITMAPINFO*>(kopf.data()), bits.data());
    return bild;
}

// Returns the full path for the load command. A test that holds several pictures at once passes a
// different name for each, so that every picture has a file of its own.
std::string SchreibeBild(const std::filesystem::path& ordner, const char* name, const CDibImage& bild) {
    const std::string pfad = (ordner / name).string();
    const_cast<CDibImage&>(bild).Save(pfad.c_str(), int(PictureFormat::Bmp));
    return pfad;
}

// The design view whose taking-over of traced contours into the drawing
// counts its calls and takes the first contour.
class VorlagebildView : public BlockView {
public:
    // The counter goes up before the empty check, so a call with nothing to take is counted as
    // well. The contour is cloned because the result list is cleared straight afterwards; the
    // returned pointer is the clone that now sits in the document's drawing lines.
    CBaustein* TakeTracedOutlines() override {
        ++uebernahmen;
        CBausteinList& linien = GetErgebnislinien();
        if (linien.IsEmpty()) {
            return nullptr;
        }
        CBaustein* linie = linien.GetBaustein(linien.GetHeadPosition())->Clone();
        GetEditDoc()->GetZeichenlinien().AddTail(linie);
        linien.DeleteAll();
        return linie;
    }
    int uebernahmen = 0;
};

// Runs the picture commands against a real view and document. Tests put a picture in with Lade,
// ask for a command's state with Angebot, run it with Befehl, and then read the view, the document
// or the undo manager.
class VorlagebildBefehleTest : public BlockAnsichtTest {
protected:
    void SetUp() override {
        BlockAnsichtTest::SetUp();
        // The view made by the base fixture is replaced by the counting one. g_blockAktiv is
        // cleared before the new view is built and set again only once its window exists, so it
        // does not name the destroyed view in between.
        view->DestroyWindow();
        g_blockAktiv = nullptr;
        bildView = new VorlagebildView();
        view = bildView;
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        g_blockAktiv = view;
        view->Setze(kWerkzeugBaustein, kEbeneBausteine);
        // The initialiser of a function-local static runs once per process, so the texts are not
        // added again for each test that passes through here.
        static const bool texte = [] {
            AddPictureUiResources();
            AddBildCommandTexte();
            return true;
        }();
        (void)texte;
        SetMausWerkzeugLookup([](int id) -> CMausWerkzeug* { return BSModus::GetTool(id); });
        ResetWerkzeugZustand();
        // The first load of a picture asks for its size: the size it has.
        ui::SetModalHook(&m_groesse);
    }
    void TearDown() override {
        // Vectorising or line use is ended first, while the tool lookup is still in place for the
        // view to use. The assistant and the lookup are set outside the fixture object and would
        // otherwise stay in force for the next test.
        view->SetBearbeitungsart(kArtKeine);
        CEdit_View::SetKivoAssistent(nullptr);
        SetMausWerkzeugLookup(nullptr);
        ResetWerkzeugZustand();
        view->GetTempZeichnung().DeleteAll();
        BlockAnsichtTest::TearDown();
    }
    // A picture inserted as the file command does.
    CBildBaustein* Lade(const CDibImage& bild, const char* name = "bild.bmp") {
        const std::string pfad = SchreibeBild(m_ordner, name, bild);
        EXPECT_TRUE(view->ExecuteCommand(new BildLadenCommand(CString(pfad.c_str()), 0, 0)));
        // Relies on the command appending the new picture at the end of the list. The result is
        // null if the tail is no picture, which is why tests check it before use.
        return dynamic_cast<CBildBaustein*>(doc.GetVorlagenBilder().GetTail());
    }
    BildZustand Angebot(UINT id) {
        BildZustand z;
        z.m_nID = id;
        // Asks for the state without running the command. The query can still act on the view: for
        // the picture mode without any picture it moves the view back to the design level.
        view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &z, nullptr);
        return z;
    }
    void Befehl(UINT id) { view->SendMessage(WM_COMMAND, id, 0); }
    // The block's box at its place.
    static CRect Platz(CBaustein* block) {
        CRect r;
        block->GetBoundRect(r);
        // The bound rectangle is relative to the block's origin, so it is shifted by the origin
        // rounded to whole units. Normalising afterwards lets callers count on left <= right and
        // top <= bottom.
        r.OffsetRect(int(std::lround(block->GetOrigin().x)), int(std::lround(block->GetOrigin().y)));
        r.NormalizeRect();
        return r;
    }
    static CFloatVect Mitte(CBaustein* block) {
        const CRect r = Platz(block);
        return CFloatVect(float((r.left + r.right) / 2.0), float((r.top + r.bottom) / 2.0));
    }
    // The client pixel of a design point (the view maps linearly).
    CPoint ClientVon(const CFloatVect& p) {
        // Inverts the view's mapping from two sample pixels, for each axis on its own, so a
        // flipped axis works too. If pixel 0 lies at -50 and pixel 100 at 150, the design value 50
        // gives 100 * 100 / 200 = pixel 50.
        const CFloatVect a = view->ClientToDesign(CFloatVect(0, 0));
        const CFloatVect b = view->ClientToDesign(CFloatVect(100, 100));
        return CPoint(int(std::lround((p.x - a.x) * 100.0 / (b.x - a.x))),
                      int(std::lround((p.y - a.y) * 100.0 / (b.y - a.y))));
    }
    // Tracing in drawing mode at the picture's black.
    void Verfolge(CBildBaustein* bild, float einwaerts) {
        // einwaerts is the distance from the picture's top edge along its vertical middle. In a
        // picture of 400 with a square of 200, black starts at 100: 200 hits the centre of a solid
        // square, while 110 lies ten units inside the black of a solid square and of a 40 wide
        // frame alike.
        view->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
        Befehl(kCmdVektorisieren);
        ASSERT_EQ(view->GetBearbeitungsart(), kArtVektorisieren);
        const CRect r = Platz(bild);
        const CFloatVect innen(float((r.left + r.right) / 2.0), float(r.top + einwaerts));
        // A result of 1 does not prove that something was traced, since a point outside every
        // picture gives 1 as well. Callers therefore look at the result lines themselves.
        EXPECT_EQ(view->VektorisiereAnPunkt(innen), 1);
    }

    // Answers every modal request with Cancel before a window comes up, so loading a picture does
    // not stop the test run.
    struct GroessenSkript : ui::ModalHook {
        bool AnswerAtOnce(const ui::ModalRequest&, INT_PTR& answer) override {
            answer = IDCANCEL;
            return true;
        }
        void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
        void Finished(const ui::ModalRequest&, INT_PTR) override {}
    } m_groesse;
    // The same object as "view", kept under its own type so that tests can read uebernahmen.
    VorlagebildView* bildView = nullptr;
};

TEST_F(VorlagebildBefehleTest, APictureLargerThanTheWindowIsCentredOnItAndIsTheOnlyMarkedBlock) {
    // Display, recorded hints and modified flag are all put in the opposite state first, so that
    // the checks at the end show what the loading itself changed.
    view->ShowVorlagebilder(false);
    view->hinweise.clear();
    doc.SetModifiedFlag(FALSE);
    CBildBaustein* bild = Lade(Bild(3000, 2500, 100, 0));
    ASSERT_NE(bild, nullptr);
    CRect client;
    view->GetClientRect(&client);
    const CFloatVect links = view->ClientToDesign(CFloatVect(0, 0));
    const CFloatVect rechts =
        view->ClientToDesign(CFloatVect(float(client.right), float(client.bottom)));
    const CFloatVect mitte = Mitte(bild);
    EXPECT_NEAR(mitte.x, (links.x + rechts.x) / 2.0, 1.0);
    EXPECT_NEAR(mitte.y, (links.y + rechts.y) / 2.0, 1.0);
    const CRect r = Platz(bild);
    // min and max are taken because the design coordinates of the two client corners need not grow
    // in the same direction as the pixels.
    EXPECT_LT(r.left, std::min(links.x, rechts.x)) << "it overlaps every edge";
    EXPECT_GT(r.right, std::max(links.x, rechts.x));
    EXPECT_LT(r.top, std::min(links.y, rechts.y));
    EXPECT_GT(r.bottom, std::max(links.y, rechts.y));
    EXPECT_EQ(r.Width(), 3000) << "only moved, never scaled";
    ASSERT_EQ(Markiert().GetCount(), 1);
    EXPECT_EQ(Markiert().GetBaustein(Markiert().GetHeadPosition()), bild);
    EXPECT_EQ(view->GetEditLevel(), kEbeneVorlagebilder);
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugBaustein);
    EXPECT_TRUE(view->IsVorlagebilderAnzeigen());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_NE(std::find(view->hinweise.begin(), view->hinweise.end(), 5), view->hinweise.end());
    // The second picture becomes the only marked one.
    CBildBaustein* zweites = Lade(Bild(40, 30, 10, 0), "zwei.bmp");
    ASSERT_EQ(Markiert().GetCount(), 1);
    EXPECT_EQ(Markiert().GetBaustein(Markiert().GetHeadPosition()), zweites);
}

TEST_F(VorlagebildBefehleTest, WithTwoPicturesAndNoneMarkedThePictureCommandsAreDisabled) {
    Lade(Bild(40, 30, 10, 0), "a.bmp");
    CBildBaustein* b = Lade(Bild(40, 30, 10, 0), "b.bmp");
    // Loading leaves the last picture marked, so the mark has to be removed before the commands
    // are asked for.
    view->DeselectBaustein(nullptr);
    for (UINT id : {kCmdKivoBild, kCmdBildEigenschaften, kCmdAuf256Farben, kCmdKontrast,
                    kCmdFarbenAusblenden, kCmdBildSkalieren}) {
        EXPECT_FALSE(Angebot(id).an) << id;
    }
    view->SelectBaustein(b, false);
    for (UINT id : {kCmdKivoBild, kCmdBildEigenschaften, kCmdAuf256Farben, kCmdKontrast,
                    kCmdBildSkalieren}) {
        EXPECT_TRUE(Angebot(id).an) << id;
    }
    EXPECT_FALSE(Angebot(kCmdFarbenAusblenden).an) << "a true-colour picture has no palette";
}

// The picture rows of the block commands: what each offers, and what it does.
TEST_F(VorlagebildBefehleTest, ThePictureRowsOfTheBlockCommands) {
    // Without pictures the picture mode is off and takes the view back to
    // the design level.
    view->Setze(kWerkzeugBaustein, kEbeneVorlagebilder);
    // This query also does the switch back to the design level, so it has to come before the check
    // of the level.
    EXPECT_FALSE(Angebot(kCmdVorlagebildModus).an);
    EXPECT_EQ(view->GetEditLevel(), kEbeneBausteine);
    EXPECT_FALSE(Angebot(kCmdKontrast).an);
    EXPECT_TRUE(Angebot(kCmdVorlagebildAnzeigen).an) << "display is always offered";

    CBildBaustein* bild = Lade(Bild(40, 30, 10, 0));
    ASSERT_NE(bild, nullptr);
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    struct Zeile {
        UINT id;
        bool angeboten;
    };
    // With a single picture in the document, contrast is offered although the view stands at the
    // design level. Scaling is not; further down it is offered once the picture is marked at the
    // picture level.
    const Zeile zeilen[] = {{kCmdVorlagebildModus, true}, {kCmdVorlagebildAnzeigen, true},
                            {kCmdKontrast, true},         {kCmdFarbenAusblenden, false},
                            {kCmdBildSkalieren, false}};
    for (const Zeile& z : zeilen) {
        EXPECT_EQ(Angebot(z.id).an, z.angeboten) << z.id;
    }
    // 32851: block mode at the picture level, nothing marked, pictures shown.
    view->ShowVorlagebilder(false);
    Befehl(kCmdVorlagebildModus);
    EXPECT_EQ(view->GetEditLevel(), kEbeneVorlagebilder);
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugBaustein);
    EXPECT_TRUE(Markiert().IsEmpty());
    EXPECT_TRUE(view->IsVorlagebilderAnzeigen());
    EXPECT_EQ(Angebot(kCmdVorlagebildModus).haken, 1);
    // With the picture marked, scaling is offered, but not during a drag.
    view->SelectBaustein(bild, false);
    EXPECT_TRUE(Angebot(kCmdBildSkalieren).an);
    g_nAktion = 8;
    EXPECT_FALSE(Angebot(kCmdBildSkalieren).an);
    // g_nAktion is a global and outlives the test, so it is put back by hand; left at 8 it would
    // also influence the queries that follow.
    g_nAktion = 0;
    // F12 toggles the display, checked while shown.
    Befehl(kCmdVorlagebildAnzeigen);
    EXPECT_FALSE(view->IsVorlagebilderAnzeigen());
    EXPECT_EQ(Angebot(kCmdVorlagebildAnzeigen).haken, 0);
    Befehl(kCmdVorlagebildAnzeigen);
    EXPECT_EQ(Angebot(kCmdVorlagebildAnzeigen).haken, 1);
}

TEST_F(VorlagebildBefehleTest, ScalingFactorsWithinTwoThousandthsOfOneDoNothing) {
    CBildBaustein* bild = Lade(Bild(40, 30, 10, 0));
    ASSERT_NE(bild, nullptr);
    const int breite = bild->GetWidth();
    for (double f : {1.001, 0.999}) {
        EXPECT_FALSE(view->SkaliereVorlagebild(f, f)) << f;
        EXPECT_FALSE(view->SkaliereVorlagebild(f, 1.0)) << f;
    }
    EXPECT_EQ(bild->GetWidth(), breite);
    // One factor outside the tolerance is enough, even if the other is exactly 1. The return value
    // is checked and not the width, because 40 * 1.003 is 40.12 and may round back to 40.
    EXPECT_TRUE(view->SkaliereVorlagebild(1.003, 1.0)) << "just outside the tolerance";
    view->DeselectBaustein(nullptr);
    // A factor far from 1 is used here so that the refusal can only come from the missing mark and
    // not from the tolerance.
    EXPECT_FALSE(view->SkaliereVorlagebild(2.0, 2.0)) << "nothing marked";
}

TEST_F(VorlagebildBefehleTest, EveryMarkedBlockScalesAboutTheFirstAndARescalingPictureKeepsItsTransform) {
    CBildBaustein* erstes = Lade(Bild(40, 30, 10, 0), "a.bmp");
    CBildBaustein* zweites = Lade(Bild(40, 30, 10, 0), "b.bmp");
    CBildBaustein* gedreht = Lade(Bild(40, 30, 10, 0), "c.bmp");
    ASSERT_TRUE(erstes && zweites && gedreht);
    // The second block is 100 away in x and 50 in y, and the factors differ, so a mix-up of the
    // axes would show. Correct is 100 + 200 = 300 and 100 + 25 = 125; swapped factors would give
    // 150 and 200.
    erstes->SetOrigin(CFloatVect(100, 100));
    zweites->SetOrigin(CFloatVect(200, 150));
    gedreht->SetOrigin(CFloatVect(300, 100));
    gedreht->SetTransform(1.0, 1.0, 30.0, 0.0);
    ASSERT_TRUE(gedreht->IsTransformed());
    // The order of marking decides which block is the fixed one. The first call passes false to
    // drop the mark left by the last loading; the others pass true to add to the selection.
    view->SelectBaustein(erstes, false);
    view->SelectBaustein(zweites, true);
    view->SelectBaustein(gedreht, true);
    const Transformwerte vorher = WerteVon(zweites);
    const Transformwerte drehVorher = WerteVon(gedreht);
    const int breite = zweites->GetWidth();
    const CFloatVect bezug = erstes->GetRefPoint();

    ASSERT_TRUE(view->SkaliereVorlagebild(2.0, 0.5));
    // The distance from the first block is scaled; the transform is kept
    // and the picture's own size follows the factors.
    EXPECT_NEAR(zweites->GetOrigin().x, 100 + 2.0 * 100, 1e-3);
    EXPECT_NEAR(zweites->GetOrigin().y, 100 + 0.5 * 50, 1e-3);
    EXPECT_NEAR(erstes->GetOrigin().x, 100, 1e-3);
    const Transformwerte nachher = WerteVon(zweites);
    EXPECT_DOUBLE_EQ(nachher.sx, vorher.sx);
    EXPECT_DOUBLE_EQ(nachher.sy, vorher.sy);
    // The picture's size doubles while sx stays as it was, so the factor enters only once. If both
    // took it, the picture would appear four times as wide.
    EXPECT_EQ(zweites->GetWidth(), 2 * breite);
    // A picture that cannot rescale its image takes the factors into its
    // transform about the first block's reference point.
    const Transformwerte dreh = WerteVon(gedreht);
    EXPECT_NEAR(gedreht->GetRefPoint().x, bezug.x, 1e-3);
    EXPECT_NEAR(gedreht->GetRefPoint().y, bezug.y, 1e-3);
    EXPECT_NEAR(dreh.sx, drehVorher.sx * 2.0, 1e-6);
    EXPECT_NEAR(dreh.sy, drehVorher.sy * 0.5, 1e-6);
    EXPECT_NEAR(dreh.winkel, drehVorher.winkel, 1e-6);
}

TEST_F(VorlagebildBefehleTest, TracingByClickAndTheQuestionWhenVectorisingEnds) {
    CBildBaustein* bild = Lade(Bild(400, 400, 200, 0));
    ASSERT_NE(bild, nullptr);
    Verfolge(bild, 200);
    ASSERT_FALSE(view->GetErgebnislinien().IsEmpty()) << "the black square is traced";
    const CFloatVect klick = view->GetLetzterKlick();
    EXPECT_NE(klick.x, 0.0f);
    // Outside every picture nothing changes.
    EXPECT_EQ(view->VektorisiereAnPunkt(CFloatVect(-50000, -50000)), 1);
    EXPECT_FALSE(view->GetErgebnislinien().IsEmpty());
    EXPECT_EQ(view->GetLetzterKlick().x, klick.x);

    // Cancel: nothing changes.
    const int zeichnungVorher = doc.GetZeichenlinien().GetCount();
    {
        // The script lives only inside this block, so its answer applies to this one command and
        // not to the later ones.
        ui::ModalScript skript;
        skript.AnswerMessageBox(IDCANCEL, "Konturen verwenden?");
        Befehl(kCmdVektorisieren);
    }
    EXPECT_EQ(view->GetBearbeitungsart(), kArtVektorisieren);
    EXPECT_FALSE(view->GetErgebnislinien().IsEmpty());
    EXPECT_EQ(doc.GetZeichenlinien().GetCount(), zeichnungVorher);
    EXPECT_EQ(bildView->uebernahmen, 0);
    // Yes: the lines go into the drawing as 105 does; vectorising goes on.
    {
        ui::ModalScript skript;
        skript.AnswerMessageBox(IDYES, "Konturen verwenden?");
        Befehl(kCmdVektorisieren);
    }
    EXPECT_EQ(view->GetBearbeitungsart(), kArtVektorisieren);
    EXPECT_EQ(bildView->uebernahmen, 1);
    EXPECT_EQ(doc.GetZeichenlinien().GetCount(), zeichnungVorher + 1);
    EXPECT_NE(doc.GetUndoManager().GetCurrent(), nullptr) << "an undoable step";
    // Without result lines the command ends vectorising.
    Befehl(kCmdVektorisieren);
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine);
}

TEST_F(VorlagebildBefehleTest, TheResultLinesAsATemporaryDrawingPickTheOnlyContour) {
    struct Fall {
        int dicke;  // 0 a solid square: one contour; a frame: two
        bool gewaehlt;
    };
    for (const Fall fall : {Fall{0, true}, Fall{40, false}}) {
        // The second round has to start without the picture of the first, so that the frame is the
        // only picture under the click.
        doc.GetVorlagenBilder().DeleteAll();
        view->DeselectBaustein(nullptr);
        CBildBaustein* bild = Lade(Bild(400, 400, 200, fall.dicke));
        ASSERT_NE(bild, nullptr);
        Verfolge(bild, 110);
        // Counted before the command, because the command moves the contours into the temporary
        // drawing and leaves at most the chosen one in the result lines.
        const int konturen = view->GetErgebnislinien().GetCount();
        ASSERT_GT(konturen, 0) << fall.dicke;
        Befehl(kCmdTeilkonturVerwenden);
        EXPECT_EQ(view->GetBearbeitungsart(), kArtLinieVerwenden) << fall.dicke;
        EXPECT_EQ(view->GetTempZeichnung().GetCount(), konturen) << fall.dicke;
        EXPECT_EQ(view->GetZeichnung(), &view->GetTempZeichnung()) << fall.dicke;
        EXPECT_EQ(view->GetErgebnislinien().GetCount(), fall.gewaehlt ? 1 : 0)
            << fall.dicke << ": " << konturen << " contours";
        // Ties the choice to the number of contours really traced: a single contour is picked at
        // once, while with several the user still has to choose, so the result lines stay empty.
        EXPECT_EQ(fall.gewaehlt, konturen == 1) << fall.dicke;
        view->SetBearbeitungsart(kArtKeine);
        EXPECT_TRUE(view->GetTempZeichnung().IsEmpty());
    }
}

TEST_F(VorlagebildBefehleTest, ThePropertiesDialogRedrawsOnlyOnOkAndTheReductionIsOneStep) {
    CBildBaustein* bild = Lade(Bild(40, 30, 10, 0));
    ASSERT_NE(bild, nullptr);
    doc.SetModifiedFlag(FALSE);
    // Builds the script step for the properties dialog. It matches by the title text and gives its
    // answer at once, so the dialog is never left waiting for input.
    auto sofort = [](INT_PTR antwort) {
        ui::ModalScript::Step schritt;
        schritt.kind = ui::ModalKind::Dialog;
        schritt.textContains = "Vorlagebild Eigenschaften";
        schritt.answerAtOnce = true;
        schritt.answer = antwort;
        return schritt;
    };
    for (const INT_PTR antwort : {INT_PTR(IDCANCEL), INT_PTR(IDOK)}) {
        // Cleared in each round, so that a hint from the Cancel round cannot count for the OK
        // round.
        view->hinweise.clear();
        ui::ModalScript skript;
        skript.Then(sofort(antwort));
        Befehl(kCmdBildEigenschaften);
        // Shows that the dialog was really asked for. Without this check the Cancel round would
        // also pass if the command did nothing.
        EXPECT_EQ(skript.Remaining(), 0u);
        const bool einzeln =
            std::find(view->hinweise.begin(), view->hinweise.end(), 1) != view->hinweise.end();
        EXPECT_EQ(einzeln, antwort == IDOK) << antwort;
        EXPECT_FALSE(doc.IsModified()) << "nothing changed in the dialog";
    }

    ASSERT_TRUE(Angebot(kCmdAuf256Farben).an);
    Befehl(kCmdAuf256Farben);
    EXPECT_TRUE(bild->IsIndexedColor());
    EXPECT_FALSE(Angebot(kCmdAuf256Farben).an) << "once reduced, no more";
    EXPECT_TRUE(Angebot(kCmdFarbenAusblenden).an) << "a palette picture hides colours";
    ASSERT_TRUE(view->Undo());
    // The picture is fetched from the list again, since after the undo the document may hold a
    // different object than the one "bild" points to.
    auto* zurueck = dynamic_cast<CBildBaustein*>(doc.GetVorlagenBilder().GetTail());
    ASSERT_NE(zurueck, nullptr);
    EXPECT_FALSE(zurueck->IsIndexedColor());
}

// The wizard's answer: 3, one drawing line.
int KivoMitLinie(CEdit_Doc*, const CDibImage&, const CRect&, KivoAssistentErgebnis& ergebnis) {
    // Builds a straight line from (0, 0) to (100, 0) as the smallest result that can go into the
    // drawing. The new block is handed to the result's list and is not freed here.
    CSFloatVectArray folge;
    folge.Add(CSFloatVect(CFloatVect(0, 0), kArtGerade));
    folge.Add(CSFloatVect(CFloatVect(100, 0), kArtGerade));
    auto* linie = new CHelplineBaustein();
    linie->SetPolyline(folge);
    ergebnis.m_Zeichnung.AddTail(linie);
    return 3;
}

// Returns 0 and leaves the result untouched, which the view has to take as a cancelled run.
int KivoAbgebrochen(CEdit_Doc*, const CDibImage&, const CRect&, KivoAssistentErgebnis&) {
    return 0;
}

TEST_F(VorlagebildBefehleTest, TheCoordinatesGoOffOnlyAfterADigitizingRun) {
    ASSERT_NE(Lade(Bild(40, 30, 10, 0)), nullptr);
    // The bit is set by hand so that its clearing by the second run can be seen.
    view->KoordAnzeige() |= 0x100;
    CEdit_View::SetKivoAssistent(&KivoAbgebrochen);
    // Loading the picture has already left an undo step, so the test compares with this pointer; a
    // check against null would say nothing about the run.
    UndoCommand* vorher = doc.GetUndoManager().GetCurrent();
    Befehl(kCmdKivoBild);
    EXPECT_NE(view->GetKoordAnzeige() & 0x100, 0u) << "a cancelled run leaves them";
    EXPECT_EQ(doc.GetUndoManager().GetCurrent(), vorher) << "and no step";
    CEdit_View::SetKivoAssistent(&KivoMitLinie);
    Befehl(kCmdKivoBild);
    EXPECT_EQ(view->GetKoordAnzeige() & 0x100, 0u);
    EXPECT_NE(doc.GetUndoManager().GetCurrent(), vorher);
}

// ---- the vectorise tool

class VektorWerkzeugTest : public VorlagebildBefehleTest {
protected:
    BSModusVektorisieren* Werkzeug() {
        // Fetched through the same BSModus::GetTool that the view's lookup uses, so the pointer
        // can be compared with the view's current tool. It is null if the registered tool has
        // another type.
        return dynamic_cast<BSModusVektorisieren*>(BSModus::GetTool(kWerkzeugVektorisieren));
    }
    void Klick(UINT down, UINT up, const CFloatVect& p, UINT taste) {
        const CPoint c = ClientVon(p);
        // The button flag goes only with the press. On release the button is already up, so the
        // key state is 0, as Windows sends it.
        view->SendMessage(down, taste, MAKELPARAM(c.x, c.y));
        view->SendMessage(up, 0, MAKELPARAM(c.x, c.y));
    }
};

TEST_F(VektorWerkzeugTest, WithoutAlwaysShowTheWindowComesOnARightClickAndEscCloses) {
    // Written before vectorising starts, because the setting decides whether the window opens with
    // it. Both tool tests write their own value and so do not depend on what the profile held
    // before.
    WriteProfileInt("AutoTrace", "ImmerAnzeigen", 0);
    CBildBaustein* bild = Lade(Bild(400, 400, 200, 0));
    ASSERT_NE(bild, nullptr);
    view->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
    Befehl(kCmdVektorisieren);
    ASSERT_EQ(view->GetCurrentTool(), Werkzeug());
    EXPECT_EQ(Werkzeug()->GetDialog(), nullptr);
    UINT idle = 0;
    LPCSTR text = nullptr;
    Werkzeug()->GetIdleMessage(view, &idle, &text);
    EXPECT_EQ(idle, 1598u);

    // A left click on the picture traces it.
    Klick(WM_LBUTTONDOWN, WM_LBUTTONUP, Mitte(bild), MK_LBUTTON);
    EXPECT_FALSE(view->GetErgebnislinien().IsEmpty());
    // A right click brings the window with the focus.
    Klick(WM_RBUTTONDOWN, WM_RBUTTONUP, Mitte(bild), MK_RBUTTON);
    ASSERT_NE(Werkzeug()->GetDialog(), nullptr);
    EXPECT_TRUE(Werkzeug()->GetDialog()->IsWindowVisible());
    EXPECT_EQ(::GetFocus(), Werkzeug()->GetDialog()->m_hWnd);
    // Esc ends vectorising: the window goes, the view's own tool is back.
    Befehl(kCmdEscapeVb);
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine);
    EXPECT_EQ(Werkzeug()->GetDialog(), nullptr);
    EXPECT_NE(view->GetCurrentTool(), Werkzeug());
    EXPECT_TRUE(view->GetErgebnislinien().IsEmpty());
}

TEST_F(VektorWerkzeugTest, WithAlwaysShowTheWindowComesWithoutTheFocusAndTheKeysTakeTheContours) {
    WriteProfileInt("AutoTrace", "ImmerAnzeigen", 1);
    CBildBaustein* bild = Lade(Bild(400, 400, 200, 0));
    ASSERT_NE(bild, nullptr);
    view->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
    // Gives the view the focus beforehand, so that the later check can tell a window that took it
    // away from one that left it alone.
    view->SetFocus();
    Befehl(kCmdVektorisieren);
    ASSERT_NE(Werkzeug()->GetDialog(), nullptr);
    EXPECT_TRUE(Werkzeug()->GetDialog()->IsWindowVisible());
    EXPECT_NE(::GetFocus(), Werkzeug()->GetDialog()->m_hWnd) << "the view keeps the focus";
    // The window's close (104) takes it away; vectorising goes on.
    Befehl(kCmdVektorFensterZu);
    EXPECT_EQ(Werkzeug()->GetDialog(), nullptr);
    EXPECT_EQ(view->GetBearbeitungsart(), kArtVektorisieren);

    // Lower-case "v" applies the traced contours as "V" does.
    Klick(WM_LBUTTONDOWN, WM_LBUTTONUP, Mitte(bild), MK_LBUTTON);
    ASSERT_FALSE(view->GetErgebnislinien().IsEmpty());
    const int vorher = doc.GetZeichenlinien().GetCount();
    view->SendMessage(WM_CHAR, 'v', 0);
    // Pumps the event loop before the check, so that anything the key posted instead of doing at
    // once has been carried out.
    QCoreApplication::processEvents();
    EXPECT_GT(doc.GetZeichenlinien().GetCount(), vorher);
    // "x" offers them to line use.
    Klick(WM_LBUTTONDOWN, WM_LBUTTONUP, Mitte(bild), MK_LBUTTON);
    view->SendMessage(WM_CHAR, 'x', 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->GetBearbeitungsart(), kArtLinieVerwenden);
    EXPECT_EQ(Werkzeug()->GetDialog(), nullptr) << "leaving vectorising closes the window";
}

// ---- picture export

TEST(VorlagebildExport, SizesFollowTheResolutionInIntegerSteps) {
    struct Fall {
        int dpi;
        int breite;  // design units
        int64_t ppm;
        int64_t pixel;
    };
    // Both steps cut off the fraction: 72 dpi are 2834.6 and so 2834 pixels per metre, and 2540
    // units of a tenth of a millimetre give 2540 * 2834 / 10000 = 719.8, so 719. A calculation in
    // one step would give 720.
    const Fall faelle[] = {{150, 1000, 5905, 590}, {254, 1000, 10000, 1000}, {254, 1, 10000, 1},
                           {72, 2540, 2834, 719}, {999, 20000, 39330, 78660}};
    for (const Fall& f : faelle) {
        const ExportMasse m = CVuqView::BerechneExportMasse(CRect(0, 0, f.breite, 10), f.dpi);
        EXPECT_EQ(m.pixelProMeter, f.ppm) << f.dpi;
        EXPECT_EQ(m.breite, f.pixel) << f.dpi << " " << f.breite;
    }
    // The products do not overflow 32 bits.
    const ExportMasse gross = CVuqView::BerechneExportMasse(CRect(0, 0, 1000000, 10), 999);
    // The product is 39,330,000,000, far beyond 32 bits, before the division brings it down to
    // 3,933,000.
    EXPECT_EQ(gross.breite, int64_t(39330) * 1000000 / 10000);
}

TEST(VorlagebildExport, TheTemporaryFileStaysBesideTheTarget) {
    struct Fall {
        const char* pfad;
        const char* temp;
    };
    // Only a dot after the last separator, and not at the very start of the name, begins an
    // extension. So "ordner.alt" keeps its dot, "c.d.png" loses just ".png", and ".png" counts as
    // a whole name. Both kinds of slash separate.
    const Fall faelle[] = {
        {"C:\\design.png", "C:\\designTMP.tmp"},
        {"C:\\design", "C:\\designTMP.tmp"},
        {"TMP", "TMPTMP.tmp"},
        {"C:\\ordner.alt\\bild", "C:\\ordner.alt\\bildTMP.tmp"},
        {"/tmp/a.b/c.d.png", "/tmp/a.b/c.dTMP.tmp"},
        {"C:\\x\\.png", "C:\\x\\.pngTMP.tmp"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(std::string(CVuqView::ExportTempPfad(CString(f.pfad))), f.temp) << f.pfad;
    }
}

TEST(VorlagebildExport, ATypedResolutionOfNothingOrZeroIsTheDefault) {
    // The decision rests on the value and not on the text, so "000" is treated like "0", and a
    // null pointer like an empty string.
    EXPECT_EQ(CFileDPIDialog::LiesDPI(""), 150);
    EXPECT_EQ(CFileDPIDialog::LiesDPI("0"), 150);
    EXPECT_EQ(CFileDPIDialog::LiesDPI("000"), 150);
    EXPECT_EQ(CFileDPIDialog::LiesDPI("254"), 254);
    EXPECT_EQ(CFileDPIDialog::LiesDPI(nullptr), 150);
}

TEST_F(VorlagebildBefehleTest, ADesignWithoutTemplateExportsItsExtentAndAnUnmakeableBitmapWritesNothing) {
    Dazu(Quadrat(100, 200, 500, 1));
    CRect gesamt = doc.GetGesamtRect();
    EXPECT_EQ(gesamt.Width(), 500) << "the design's extent, not an empty one";
    EXPECT_EQ(gesamt.Height(), 500);
    // Two metres at 999 dpi do not make a bitmap: an error, no file.
    Dazu(Quadrat(-10000, -10000, 20000, 2));
    const std::string ziel = (m_ordner / "gross.png").string();
    // The second square makes the extent 20000 units, which at 999 dpi is 78660 pixels a side, or
    // more than six thousand million pixels.
    EXPECT_EQ(view->ExportPicture(ziel.c_str(), 999, FALSE), int(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_FALSE(std::filesystem::exists(m_ordner / "grossTMP.tmp"));
    // An empty design exports nothing without an error.
    doc.GetStichfolgeListe().RemoveAll();
    doc.GetBausteine().DeleteAll();
    // 0 therefore means "no error" and not "a file was written"; a caller that needs the file has
    // to look for it.
    EXPECT_EQ(view->ExportPicture(ziel.c_str(), 150, FALSE), 0);
    EXPECT_FALSE(std::filesystem::exists(ziel));
}

TEST_F(VorlagebildBefehleTest, AnExportIntoAFolderWithADotReplacesTheTargetThroughItsOwnTemporaryFile) {
    Dazu(Quadrat(0, 0, 100, 1));
    const std::filesystem::path ordner = m_ordner / "mit.punkt";
    std::filesystem::create_directories(ordner);
    // The target has no extension while its folder has a dot. Cutting the whole path at its last
    // dot would turn it into "mitTMP.tmp" beside the folder, which is the neighbour file created
    // below.
    const std::string ziel = (ordner / "bild").string();
    {
        // The inner block closes the file before the export has to replace it. Its three bytes are
        // the mark for the size check: anything larger must be the new picture.
        CFile alt(ziel.c_str(), CFile::modeCreate | CFile::modeWrite);
        alt.Write("alt", 3);
    }
    // A file the old rule would have clobbered: the folder's name up to its dot.
    const std::filesystem::path nachbar = m_ordner / "mitTMP.tmp";
    {
        CFile n(nachbar.string().c_str(), CFile::modeCreate | CFile::modeWrite);
        n.Write("n", 1);
    }
    EXPECT_EQ(view->ExportPicture(ziel.c_str(), 150, FALSE), 0);
    EXPECT_GT(std::filesystem::file_size(ziel), 3u) << "the target replaced";
    EXPECT_EQ(std::filesystem::file_size(nachbar), 1u);
    EXPECT_FALSE(std::filesystem::exists(ordner / "bildTMP.tmp"));
    // A target that cannot be written is an error with nothing left behind.
    const std::string fehlt = (m_ordner / "fehlt" / "x.png").string();
    // The folder "fehlt" is never created, so neither the temporary file nor the target can be
    // opened there.
    EXPECT_NE(view->ExportPicture(fehlt.c_str(), 150, FALSE), 0);
}

}  // namespace
}  // namespace views_test
