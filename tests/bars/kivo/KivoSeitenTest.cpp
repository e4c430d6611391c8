// The stated cases of the three pages: what makes each page stale, the
// punching's choice of object by width and its fill directions, a picture
// that the library cannot take, and a picture without contours.

#include <vector>

#include "KivoBilder.h"
#include "KivoUmgebung.h"
#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/KivoPunchen.h"
#include "bars/kivo/KivoStep1.h"
#include "bars/kivo/KivoStep2.h"
#include "bars/kivo/KivoStep3.h"
#include "bars/kivo/VuzevedurdContour.h"
#include "document/EditDoc.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"

namespace {

using KivoSeitenTest = KivoTest;

// A contour of a square of side a at x with the width given.
CVuzevedurdContour* Kontur(float x, float a, double breite, COLORREF farbe) {
    auto* kontur = new CVuzevedurdContour();
    auto* liste = new CSFloatVectArray();
    for (const auto& [px, py] :
         {std::pair{x, 0.0f}, {x + a, 0.0f}, {x + a, -a}, {x, -a}, {x, 0.0f}}) {
        liste->Add(CSFloatVect(px, py, 0x0404));
    }
    kontur->m_Konturen.AddTail(liste);
    kontur->m_Farbe = farbe;
    kontur->m_dBreite = breite;
    kontur->m_dFlaeche = a * a;
    return kontur;
}

double Richtung(CDatenBaustein* block) {
    auto* fuellung = dynamic_cast<COutlineObject*>(block->GetDataList()->GetTail());
    const CFloatVect v = fuellung->GetStichlageRichtung();
    return std::fmod(std::atan2(-v.y, v.x) * 180.0 / M_PI + 360.0, 360.0);
}

// Up to the satin-from limit a running line, up to the satin-to limit a
// satin-like area, wider a fill; fills turn by 15 degrees, the others do
// not advance the angle; the first block in needle 1 has no needle change.
TEST_F(KivoSeitenTest, PunchingChoosesTheObjectByWidthAndTurnsTheFills) {
    CEdit_Doc doc;
    CKivoConversion sheet(&doc);
    const double breiten[] = {300, 200, 70, 69, 150, 10, 9};
    float x = 0;
    for (double b : breiten) {
        sheet.m_Konturen.AddTail(Kontur(x, 400, b, RGB(200, 10, 10)));
        x += 500;
    }
    PunchKivoKonturen(&doc, sheet.m_Konturen, CKivoParaSatz(), KivoPunchGrenzen(),
                      sheet.m_PunchBausteine, nullptr, {});
    ASSERT_EQ(sheet.m_PunchBausteine.GetCount(), 7);
    const int erwartet[] = {kObjektOutline, kObjektOutline, kObjektOutline, kObjektOutline,
                            kObjektOutline, kObjektRunning, kObjektRunning};
    std::vector<CDatenBaustein*> bloecke;
    for (POSITION pos = sheet.m_PunchBausteine.GetHeadPosition(); pos != nullptr;) {
        bloecke.push_back(
            dynamic_cast<CDatenBaustein*>(sheet.m_PunchBausteine.GetNextBaustein(pos)));
    }
    for (size_t i = 0; i < bloecke.size(); ++i) {
        EXPECT_EQ(bloecke[i]->GetDataList()->GetCount(), 1) << i;
        EXPECT_EQ(bloecke[i]->GetDataList()->GetTail()->GetTyp(), erwartet[i]) << i;
        EXPECT_TRUE(bloecke[i]->IsTiedOff()) << i;
    }
    EXPECT_NEAR(Richtung(bloecke[0]), 0.0, 0.5);
    EXPECT_NEAR(Richtung(bloecke[1]), 15.0, 0.5);
    EXPECT_NEAR(Richtung(bloecke[4]), 30.0, 0.5);
}

TEST_F(KivoSeitenTest, APunchingWithoutContoursMakesNoBlockAndStaysStale) {
    CKivoConversion sheet(nullptr);
    PunchKivoKonturen(nullptr, sheet.m_Konturen, CKivoParaSatz(), KivoPunchGrenzen(),
                      sheet.m_PunchBausteine, nullptr, {});
    EXPECT_TRUE(sheet.m_PunchBausteine.IsEmpty());
    CKivoStep3 seite;
    seite.m_pSheet = &sheet;
    EXPECT_TRUE(seite.IstVeraltet());
}

// Page 1 is stale until it has optimised and again after any of its four
// settings changed.
TEST_F(KivoSeitenTest, PageOneIsStaleAfterAnyOfItsSettingsChanged) {
    CKivoConversion sheet(nullptr);
    CKivoStep1 seite;
    seite.m_pSheet = &sheet;
    EXPECT_TRUE(seite.IstVeraltet());
    sheet.m_OptimiertesBild.Assign(kivo_test::Testbild(4, 3));
    EXPECT_TRUE(seite.IstVeraltet());  // undither and keep black start at -1
    seite.m_nLetzteToleranz = seite.m_nToleranz;
    seite.m_nLetztesSaeubern = seite.m_nSaeubern;
    seite.m_nLetztesUndither = seite.m_nUndither;
    seite.m_nLetztesKeepBlack = seite.m_bKeepBlack;
    EXPECT_FALSE(seite.IstVeraltet());
    const std::vector<int CKivoStep1::*> felder = {
        &CKivoStep1::m_nToleranz, &CKivoStep1::m_nSaeubern, &CKivoStep1::m_nUndither,
        &CKivoStep1::m_bKeepBlack};
    for (int CKivoStep1::*feld : felder) {
        seite.*feld += 1;
        EXPECT_TRUE(seite.IstVeraltet());
        seite.*feld -= 1;
    }
    EXPECT_FALSE(seite.IstVeraltet());
}

TEST_F(KivoSeitenTest, PageTwoIsStaleAfterPageOneRecomputedOrAColourChanged) {
    CKivoConversion sheet(nullptr);
    sheet.m_OptimiertesBild.Assign(kivo_test::Testbild(4, 3));
    CKivoStep2 seite;
    seite.m_pSheet = &sheet;
    seite.m_nLetzteGlaettung = seite.m_nGlaettung;
    seite.m_nLetztesAuto = seite.m_bHintergrundAuto;
    seite.m_nLetztesWeglassen = seite.m_bHintergrundWeglassen;
    seite.m_nLetzterHintergrund = int(seite.m_Hintergrund);
    EXPECT_FALSE(seite.IstVeraltet());
    sheet.m_bBildNeu = 1;
    EXPECT_TRUE(seite.IstVeraltet());
    sheet.m_bBildNeu = 0;
    seite.m_Hintergrund = RGB(0, 0, 0);
    EXPECT_TRUE(seite.IstVeraltet());
}

// The same set name with new content in its file makes the punch data stale.
TEST_F(KivoSeitenTest, ChangingOnlyTheSetsContentMakesPageThreeStale) {
    CKivoParaSatz satz;
    ASSERT_TRUE(satz.Save("Fein"));
    CKivoConversion sheet(nullptr);
    sheet.m_PunchBausteine.AddTail(new CDatenBaustein());
    CKivoStep3 seite;
    seite.m_pSheet = &sheet;
    seite.m_strSatzName = seite.m_strLetzterName = "Fein";
    seite.m_nLetztesAb = seite.m_nPlattstichAb;
    seite.m_nLetztesBis = seite.m_nPlattstichBis;
    seite.m_nLetzteUeberlappung = seite.m_nUeberlappung;
    ASSERT_TRUE(seite.m_Satz.Load("Fein"));
    EXPECT_FALSE(seite.IstVeraltet());
    satz.m_SteppPara.m_Stichdichte = int16_t(321);
    ASSERT_TRUE(satz.Save("Fein"));
    EXPECT_TRUE(seite.IstVeraltet());
    sheet.m_bVektorenNeu = 1;
    EXPECT_TRUE(seite.IstVeraltet());
}

// A picture the library cannot take (here: none) shows the memory message,
// puts the progress back to 0 and leaves page 1 stale, so Next stays.
TEST_F(KivoSeitenTest, APictureTheLibraryCannotTakeShowsTheMemoryMessage) {
    CKivoConversion wizard(nullptr);
    int seite = -1;
    int fortschritt = -1;
    ui::ModalScript script(30000);
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            d.Click(ID_WIZNEXT);
            seite = static_cast<CKivoConversion*>(CWnd::FromHandle(d.Window()))->GetActiveIndex();
            fortschritt =
                static_cast<CProgressCtrl*>(CWnd::FromHandle(d.Item(IDC_KIVO_PROGRESS)))->GetPos();
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    script.AnswerMessageBox(IDOK, CKivoStep1::kMemoryError);
    EXPECT_EQ(wizard.DoWizard(), CKivoConversion::kAbgebrochen);
    EXPECT_EQ(seite, 0);
    EXPECT_EQ(fortschritt, 0);
    EXPECT_EQ(script.Remaining(), 0u);
}

// Page 1: typing moves the slider only while the edit has the focus, and
// the slider rewrites the edit. Page 2: the colour button is enabled only
// without the automatic background; a colour chosen in the colour dialog
// makes the vectors stale.
TEST_F(KivoSeitenTest, SliderAndEditFollowEachOtherAndAChosenColourMakesPageTwoStale) {
    CKivoConversion wizard(nullptr);
    wizard.SetSourceImage(kivo_test::Testbild());
    wizard.SetPictureRect(0, 0, 1000, 750);
    int ohneFokus = -1, mitFokus = -1;
    CString nachRegler;
    bool knopfAuto = true, knopfOhne = false, veraltetDanach = false;
    ui::ModalScript script(120000);
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            auto* sheet = static_cast<CKivoConversion*>(CWnd::FromHandle(d.Window()));
            auto* eins = dynamic_cast<CKivoStep1*>(sheet->GetActivePage());
            ASSERT_NE(eins, nullptr);
            d.SetText(IDC_K1_TOLERANCE, "90");
            ohneFokus = eins->m_ToleranzRegler.GetPos();
            CWnd::FromHandle(d.Item(IDC_K1_TOLERANCE))->SetFocus();
            d.SetText(IDC_K1_TOLERANCE, "80");
            mitFokus = eins->m_ToleranzRegler.GetPos();
            eins->m_ToleranzRegler.SetPos(120);
            eins->SendMessage(WM_HSCROLL, SB_THUMBPOSITION,
                              reinterpret_cast<LPARAM>(eins->m_ToleranzRegler.GetSafeHwnd()));
            nachRegler = d.Text(IDC_K1_TOLERANCE);
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZNEXT);
            auto* zwei = dynamic_cast<CKivoStep2*>(sheet->GetActivePage());
            ASSERT_NE(zwei, nullptr);
            // The page's own driver: page 1 has a control 1606 too.
            const ui::DialogDriver seite(zwei->GetSafeHwnd());
            knopfAuto = ::IsWindowEnabled(seite.Item(IDC_K2_BACKGROUND));
            seite.Check(IDC_K2_AUTOMATIC, BST_UNCHECKED);
            knopfOhne = ::IsWindowEnabled(seite.Item(IDC_K2_BACKGROUND));
            seite.Click(IDC_K2_BACKGROUND);
            veraltetDanach = zwei->IstVeraltet();
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    script.Then(DialogStep(
        "Farben",
        [](ui::DialogDriver& d) {
            d.SetText(706, "0");
            d.Click(IDOK);
        },
        ui::ModalKind::CommonDialog));
    wizard.DoWizard();
    EXPECT_EQ(ohneFokus, 150);
    EXPECT_EQ(mitFokus, 80);
    EXPECT_EQ(nachRegler, CString("120"));
    EXPECT_FALSE(knopfAuto);
    EXPECT_TRUE(knopfOhne);
    EXPECT_TRUE(veraltetDanach);
    EXPECT_EQ(script.Remaining(), 0u);
}

struct LeerFall {
    const char* name;
    int breite;  // of the picture rectangle
};

class KivoOhneKonturen : public KivoTest, public ::testing::WithParamInterface<LeerFall> {};

// A white picture, or a picture rectangle without width, gives no contour:
// "als Zeichnung übernehmen" stays disabled, page 3 makes no block and
// Finish is never offered.
TEST_P(KivoOhneKonturen, APictureWithoutContoursNeverOffersFinish) {
    CEdit_Doc doc;
    CKivoConversion wizard(&doc);
    DI_IMAGE_VUQ_RGBA* weiss = NewImage_RGBA(80, 60);
    kivo_test::Male(*weiss, [](int, int) { return kivo_test::Pixel(255, 255, 255); });
    CDibImage bild;
    bild.FromRGBA24(weiss);
    FreeImage_RGBA(weiss);
    wizard.SetSourceImage(GetParam().breite == 0 ? kivo_test::Testbild() : bild);
    wizard.SetPictureRect(0, 0, GetParam().breite, 750);
    bool zeichnung = true;
    bool finish = true;
    int seite = -1;
    ui::ModalScript script(120000);
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            for (int i = 0; i < 4; ++i) {
                d.Click(ID_WIZNEXT);
            }
            Pump(10);
            zeichnung = ::IsWindowEnabled(d.Item(IDC_K2_TAKE_DRAWING));
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZNEXT);
            Pump(10);
            seite = static_cast<CKivoConversion*>(CWnd::FromHandle(d.Window()))->GetActiveIndex();
            finish =
                ::IsWindowEnabled(d.Item(ID_WIZFINISH)) && ::IsWindowVisible(d.Item(ID_WIZFINISH));
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    EXPECT_EQ(wizard.DoWizard(), CKivoConversion::kAbgebrochen);
    EXPECT_FALSE(zeichnung);
    EXPECT_EQ(seite, 2);
    EXPECT_FALSE(finish);
    EXPECT_TRUE(wizard.m_Konturen.IsEmpty());
    EXPECT_TRUE(wizard.m_PunchBausteine.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, KivoOhneKonturen,
                         ::testing::Values(LeerFall{"WhitePicture", 1000},
                                           LeerFall{"RectangleWithoutWidth", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
