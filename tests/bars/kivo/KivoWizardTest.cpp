// The digitizing wizard end to end, scripted through the modal hook: a
// generated picture of flat colours is optimised, vectorised and punched
// into one data block per contour; the early ends and Cancel answer their
// results and leave the design's colour table as it was.

#include <cmath>
#include <string>
#include <vector>

#include "KivoBilder.h"
#include "KivoUmgebung.h"
#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/KivoStep1.h"
#include "bars/kivo/KivoStep2.h"
#include "bars/kivo/KivoStep3.h"
#include "bars/kivo/VuzevedurdContour.h"
#include "document/EditDoc.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"

namespace {

// One block as the test compares it: its objects' kinds, needles and the
// fill's stitch direction.
struct BlockBild {
    // Both lists follow the block's object order, but nadeln gets an entry only for special and
    // stitch objects, so the two can differ in length. The last entry of each belongs to the
    // stitch object that ends the block.
    std::vector<int> typen;
    std::vector<int> nadeln;
    // Stays -1 when a block holds no unstructured outline. Computed directions lie from 0 up to
    // but not including 360, so the marker cannot be mistaken for one.
    double richtung = -1.0;
    // The defaulted comparison is exact, also for the double, so comparing two runs demands
    // identical directions and not merely close ones.
    bool operator==(const BlockBild&) const = default;
};

// Durchlauf drives the wizard from inside its modal loop and notes what it sees in the members
// below. The tests check those notes after DoWizard has returned.
class KivoWizardTest : public KivoTest {
protected:
    // The cast is unchecked, so this may only be called from a step whose window is the wizard
    // itself; the steps ask for ModalKind::PropertySheet for that reason.
    CKivoConversion& Sheet(ui::DialogDriver& d) {
        return *static_cast<CKivoConversion*>(CWnd::FromHandle(d.Window()));
    }
    // A missing, disabled or hidden button counts as not active. The null test has to come first
    // because the other two need a window.
    static bool Aktiv(ui::DialogDriver& d, int id) {
        HWND knopf = d.Item(id);
        return knopf != nullptr && ::IsWindowEnabled(knopf) && ::IsWindowVisible(knopf);
    }

    // Reduces the blocks to comparable values, in list order, so that two runs can be compared
    // without their objects. Each list entry must be a CDatenBaustein, as the cast result is used
    // without a test.
    static std::vector<BlockBild> Bloecke(const CBausteinList& liste) {
        std::vector<BlockBild> bilder;
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            auto* block = dynamic_cast<CDatenBaustein*>(liste.GetNextBaustein(pos));
            BlockBild bild;
            for (POSITION o = block->GetDataList()->GetHeadPosition(); o != nullptr;) {
                CDataObject* objekt = block->GetDataList()->GetNext(o);
                bild.typen.push_back(objekt->GetTyp());
                if (auto* sonder = dynamic_cast<CSonderObject*>(objekt)) {
                    // For a needle change the parameter is the needle number; the first test
                    // compares it with the needle of the stitch object behind it.
                    bild.nadeln.push_back(sonder->GetParameter());
                } else if (auto* stich = dynamic_cast<CStichObject*>(objekt)) {
                    bild.nadeln.push_back(stich->GetNadel());
                }
                // Structured fills are passed over, and their direction keeps the -1.
                if (auto* fuellung = dynamic_cast<COutlineObject*>(objekt);
                    fuellung && !fuellung->IsGegliedert()) {
                    const CFloatVect v = fuellung->GetStichlageRichtung();
                    // Turns the vector into degrees with y negated: (1, 0) gives 0, (0, -1) gives
                    // 90, and (0, 1) gives -90, which the added 360 and fmod bring to 270.
                    bild.richtung = std::fmod(std::atan2(-v.y, v.x) * 180.0 / M_PI + 360.0, 360.0);
                }
            }
            bilder.push_back(bild);
        }
        return bilder;
    }

    // Runs the wizard over the test picture: Clipart, Next until page 3
    // has punched, then Finish. Pictures of the pages when asked.
    int Durchlauf(CKivoConversion& wizard, bool bilder) {
        wizard.SetSourceImage(kivo_test::Testbild());
        // These are the bounds the contour points are checked against later: x from 0 to 1000, y
        // from 0 down to -750.
        wizard.SetPictureRect(0, 0, 1000, 750);
        // The script has to be in place before DoWizard, which blocks until the sheet closes; the
        // step runs inside that call.
        ui::ModalScript script(120000);
        script.Then(DialogStep(
            "",
            [&](ui::DialogDriver& d) {
                CKivoConversion& sheet = Sheet(d);
                // Read before the first Next, while there is no optimised picture that could be
                // taken over.
                m_optimiertVorher = Aktiv(d, IDC_K1_TAKE_OPTIMIZED);
                d.Check(IDC_K1_CLIPART, BST_CHECKED);
                d.Click(ID_WIZNEXT);  // optimises, stays
                // The pages post their button updates, so the messages must be handled before
                // button states are read.
                Pump(20);
                m_seiteNachErstemNext = sheet.GetActiveIndex();
                m_farben = sheet.m_OptimiertesBild.GetUsedColors();
                if (bilder) {
                    Picture(d.Window(), "kivo_bild_optimieren.png");
                }
                // Page 1 is up to date now, so this Next turns to page 2 and only the following
                // one computes there.
                d.Click(ID_WIZNEXT);
                d.Click(ID_WIZNEXT);  // vectorises, stays
                Pump(20);
                m_seiteNachVektoren = sheet.GetActiveIndex();
                m_zeichnungAktiv = Aktiv(d, IDC_K2_TAKE_DRAWING);
                if (bilder) {
                    Picture(d.Window(), "kivo_vektoren_erzeugen.png");
                }
                // Turns to page 3, where nothing is punched yet; Finish is read here and again
                // after punching to see it become active.
                d.Click(ID_WIZNEXT);
                Pump(20);
                m_finishVorPunchen = Aktiv(d, ID_WIZFINISH);
                d.Click(ID_WIZNEXT);  // punches, stays
                Pump(20);
                m_finishNachPunchen = Aktiv(d, ID_WIZFINISH);
                if (bilder) {
                    Picture(d.Window(), "kivo_punchobjekte_erzeugen.png");
                }
                d.Click(ID_WIZFINISH);
            },
            ui::ModalKind::PropertySheet));
        const int ergebnis = wizard.DoWizard();
        // A step left over would mean the wizard closed without being driven, and the members
        // would still hold their starting values.
        EXPECT_EQ(script.Remaining(), 0u);
        return ergebnis;
    }

    // The starting values are the opposite of what the test expects, or impossible ones such as
    // page -1, so a step that never ran cannot pass.
    bool m_optimiertVorher = true;
    int m_seiteNachErstemNext = -1;
    int m_seiteNachVektoren = -1;
    int m_farben = 0;
    bool m_zeichnungAktiv = false;
    bool m_finishVorPunchen = true;
    bool m_finishNachPunchen = false;
};

TEST_F(KivoWizardTest, APictureBecomesOneBlockPerContourSortedByWidth) {
    CEdit_Doc doc;
    CKivoConversion wizard(&doc);
    // Has to be an ASSERT: the contours and blocks read below are there only if the wizard ran
    // through to punching.
    ASSERT_EQ(Durchlauf(wizard, true), CKivoConversion::kPunchdaten);
    EXPECT_FALSE(m_optimiertVorher);
    EXPECT_EQ(m_seiteNachErstemNext, 0);
    EXPECT_EQ(m_seiteNachVektoren, 1);
    // White ground, red, green, blue and black.
    EXPECT_EQ(m_farben, 5);
    EXPECT_TRUE(m_zeichnungAktiv);
    EXPECT_FALSE(m_finishVorPunchen);
    EXPECT_TRUE(m_finishNachPunchen);

    std::vector<double> breiten;
    for (POSITION pos = wizard.m_Konturen.GetHeadPosition(); pos != nullptr;) {
        const auto* kontur = static_cast<const CVuzevedurdContour*>(wizard.m_Konturen.GetNext(pos));
        breiten.push_back(kontur->m_dBreite);
        for (POSITION l = kontur->m_Konturen.GetHeadPosition(); l != nullptr;) {
            const CSFloatVectArray* liste = kontur->m_Konturen.GetNext(l);
            // The contours are closed, with the first point repeated at the end, so a triangle
            // already has four points.
            ASSERT_GT(liste->GetSize(), 3);
            EXPECT_EQ(liste->GetAt(0).x, liste->GetAt(liste->GetSize() - 1).x);
            EXPECT_EQ(liste->GetAt(0).y, liste->GetAt(liste->GetSize() - 1).y);
            for (int i = 0; i < liste->GetSize(); ++i) {
                EXPECT_GE(liste->GetAt(i).x, 0.0f);
                EXPECT_LE(liste->GetAt(i).x, 1000.0f);
                EXPECT_LE(liste->GetAt(i).y, 0.0f);
                EXPECT_GE(liste->GetAt(i).y, -750.0f);
            }
        }
    }
    // The minimum keeps the order check below from passing on an empty or single-entry list.
    ASSERT_GE(breiten.size(), 4u);
    // Ascending when read from the back means widest first; equal widths are allowed.
    EXPECT_TRUE(std::is_sorted(breiten.rbegin(), breiten.rend()));

    const std::vector<BlockBild> bloecke = Bloecke(wizard.m_PunchBausteine);
    // One block per contour in the same order is what lets breiten[i] be used for bloecke[i] in
    // the loop below.
    ASSERT_EQ(bloecke.size(), breiten.size());
    // Needle 1 counts as already threaded, so a first block on needle 1 carries no needle change.
    int nadel = 1;
    double richtung = 0.0;
    for (size_t i = 0; i < bloecke.size(); ++i) {
        const BlockBild& b = bloecke[i];
        // The stitch object stands last in its block, behind the needle change if there is one.
        const int stich = b.typen.back();
        // The limit belongs to the running line: width 10 still gives a running object, anything
        // above it an outline.
        const int erwartet = breiten[i] <= 10 ? kObjektRunning : kObjektOutline;
        EXPECT_EQ(stich, erwartet) << i << " width " << breiten[i];
        // A needle change only where the needle differs from the block before.
        const int neue = b.nadeln.back();
        // With needles 1, 1, 2 the blocks hold one, one and two objects, and nadel moves on to 2
        // with the third.
        if (neue != nadel) {
            ASSERT_EQ(b.typen.size(), 2u) << i;
            EXPECT_EQ(b.typen[0], kObjektSonder) << i;
            EXPECT_EQ(b.nadeln[0], neue) << i;
            nadel = neue;
        } else {
            EXPECT_EQ(b.typen.size(), 1u) << i;
        }
        // Only contours wider than 70 are checked for direction. Each turns the stitches 15
        // degrees further than the one before: 0, 15, 30 and so on.
        if (breiten[i] > 70) {
            EXPECT_NEAR(b.richtung, richtung, 0.5) << i;
            richtung += 15.0;
        }
    }
    // The sum reaches 30 only with two or more such wide blocks, so at least one turn has really
    // been compared.
    ASSERT_GE(richtung, 30.0);
    // The stitches compute without errors.
    wizard.m_PunchBausteine.CalcStitches(0, nullptr, nullptr);
    // Errors and stitch counts exist only after the calculation, so CalcStitches has to come
    // before this check and the loop below.
    EXPECT_EQ(wizard.m_PunchBausteine.CountCalcErrors(), 0);
    for (POSITION pos = wizard.m_PunchBausteine.GetHeadPosition(); pos != nullptr;) {
        auto* block = dynamic_cast<CDatenBaustein*>(wizard.m_PunchBausteine.GetNextBaustein(pos));
        auto* stich = dynamic_cast<CStichObject*>(block->GetDataList()->GetTail());
        ASSERT_NE(stich, nullptr);
        EXPECT_GT(stich->GetStichAnzahl(), 0);
    }

    // A second run gives the same blocks.
    CEdit_Doc doc2;
    // A fresh document is needed because the first run gave needles to the colours of the other
    // one, which could change the result.
    CKivoConversion wieder(&doc2);
    ASSERT_EQ(Durchlauf(wieder, false), CKivoConversion::kPunchdaten);
    EXPECT_EQ(Bloecke(wieder.m_PunchBausteine), bloecke);
}

// Punching gave the colours needles; a cancelled wizard leaves the design's
// colour table as it found it.
TEST_F(KivoWizardTest, CancelAfterPunchingLeavesTheColourTableAsItWas) {
    CEdit_Doc doc;
    // Holds the whole table, so a change to any colour in it shows up in the comparison after
    // Cancel.
    std::vector<COLORREF> vorher(CEdit_Doc::kFarbtabelleGroesse);
    doc.GetFarben(vorher.data(), 0, int(vorher.size()));
    const int benutztVorher = doc.GetAnzahlBenutzterNadeln();
    CKivoConversion wizard(&doc);
    wizard.SetSourceImage(kivo_test::Testbild());
    wizard.SetPictureRect(0, 0, 1000, 750);
    std::vector<COLORREF> waehrend(CEdit_Doc::kFarbtabelleGroesse);
    ui::ModalScript script(120000);
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            // Five Nexts are enough in the full run: optimise, page 2, vectorise, page 3, punch.
            // This loop clicks one more before the table is read.
            for (int i = 0; i < 6; ++i) {
                d.Click(ID_WIZNEXT);
                Pump(10);
            }
            // Must be read while the wizard is still open, since Cancel puts the old colours back.
            doc.GetFarben(waehrend.data(), 0, int(waehrend.size()));
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    EXPECT_EQ(wizard.DoWizard(), CKivoConversion::kAbgebrochen);
    // This and the next check prove that punching took place and did change the table; otherwise
    // finding it unchanged at the end would say nothing.
    EXPECT_FALSE(wizard.m_PunchBausteine.IsEmpty());
    EXPECT_NE(waehrend, vorher);
    std::vector<COLORREF> nachher(CEdit_Doc::kFarbtabelleGroesse);
    doc.GetFarben(nachher.data(), 0, int(nachher.size()));
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(doc.GetAnzahlBenutzterNadeln(), benutztVorher);
}

// The name becomes part of the test name, so it may hold only letters and digits. The result is
// the number DoWizard returns.
struct EndeFall {
    const char* name;
    int knopf;
    int ergebnis;
};

class KivoWizardEnde : public KivoWizardTest, public ::testing::WithParamInterface<EndeFall> {};

// "Originalbild übernehmen" ends at once, even before any optimisation;
// "Optimiertes Bild übernehmen" after one; "als Zeichnung übernehmen" from
// page 2; Cancel on page 1.
TEST_P(KivoWizardEnde, EarlyEndsAnswerTheirResults) {
    const EndeFall& fall = GetParam();
    CEdit_Doc doc;
    CKivoConversion wizard(&doc);
    wizard.SetSourceImage(kivo_test::Testbild());
    wizard.SetPictureRect(0, 0, 1000, 750);
    ui::ModalScript script(60000);
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            // Taking the optimised picture needs one to exist, so it is computed first. The
            // original picture and Cancel are clicked at once on the untouched page.
            if (fall.knopf == IDC_K1_TAKE_OPTIMIZED) {
                d.Click(IDC_KIVO_RECOMPUTE);
            } else if (fall.knopf == IDC_K2_TAKE_DRAWING) {
                // Next computes a stale page and stays.
                d.Click(ID_WIZNEXT);
                // Turns to page 2; the Next after it vectorises there, which makes the drawing
                // available.
                d.Click(ID_WIZNEXT);
                d.Click(ID_WIZNEXT);
            }
            d.Click(fall.knopf);
        },
        ui::ModalKind::PropertySheet));
    EXPECT_EQ(wizard.DoWizard(), fall.ergebnis);
    CDibImage bild;
    // Results 2 and 3 both come after an optimisation, 0 and 1 without one. Only result 3 leaves a
    // drawing behind.
    EXPECT_EQ(wizard.GetOptimizedImage(bild), fall.ergebnis >= 2);
    EXPECT_EQ(wizard.m_Zeichnung.IsEmpty(), fall.ergebnis != 3);
}

INSTANTIATE_TEST_SUITE_P(Enden, KivoWizardEnde,
                         ::testing::Values(EndeFall{"Originalbild", IDC_K1_TAKE_ORIGINAL, 1},
                                           EndeFall{"OptimiertesBild", IDC_K1_TAKE_OPTIMIZED, 2},
                                           EndeFall{"Zeichnung", IDC_K2_TAKE_DRAWING, 3},
                                           EndeFall{"Abbrechen", IDCANCEL, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way of leaving the set list. The entries are Fein at 0 and Mittel at 1, and -1 clears the
// selection.
struct SatzFall {
    const char* name;
    int waehle;          // entry selected in the list dialog (-1: none)
    const char* danach;  // the set selected on page 3 afterwards
};

class KivoSatzWahl : public KivoWizardTest, public ::testing::WithParamInterface<SatzFall> {};

// "-- bearbeiten --" opens the set list with the stored name; the name it
// hands back becomes the stored name, none keeps the previous one.
TEST_P(KivoSatzWahl, EditingTheSetsKeepsOrTakesTheName) {
    const SatzFall& fall = GetParam();
    // The sets go into the test's own program folder, so the combo box lists just these two and
    // the edit entry.
    ASSERT_TRUE(CKivoParaSatz().Save("Fein"));
    ASSERT_TRUE(CKivoParaSatz().Save("Mittel"));
    WriteProfileString("Kivo", "ParameterSatzName", "Fein");
    CEdit_Doc doc;
    CKivoConversion wizard(&doc);
    wizard.SetSourceImage(kivo_test::Testbild());
    wizard.SetPictureRect(0, 0, 1000, 750);
    CString eintraege, vorher, nachher, gewaehlt;
    ui::ModalScript script(120000);
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            // Optimise, page 2, vectorise, page 3: four Nexts reach the page with the sets, and
            // nothing needs punching.
            for (int i = 0; i < 4; ++i) {
                d.Click(ID_WIZNEXT);
            }
            auto* seite = dynamic_cast<CKivoStep3*>(Sheet(d).GetActivePage());
            ASSERT_NE(seite, nullptr);
            for (int i = 0; i < seite->m_Saetze.GetCount(); ++i) {
                CString text;
                seite->m_Saetze.GetLBText(i, text);
                eintraege += text + ";";
            }
            vorher = seite->GetAktuellerName();
            // The edit entry is the last one. Selecting it opens the set list as a nested dialog,
            // so the second script step runs inside this call and the name read afterwards is the
            // result.
            d.Select(IDC_K3_SETS, seite->m_Saetze.GetCount() - 1);
            nachher = seite->GetAktuellerName();
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    script.Then(DialogStep("Kivo Parameters\xE4tze", [&](ui::DialogDriver& d) {
        auto* liste = static_cast<CListBox*>(CWnd::FromHandle(d.Item(IDC_KP_LIST)));
        CString text;
        // Read before the selection is changed, to see that the list opened on the stored name.
        liste->GetText(liste->GetCurSel(), text);
        gewaehlt = text;
        if (fall.waehle >= 0) {
            d.Select(IDC_KP_LIST, fall.waehle);
        } else {
            liste->SetCurSel(-1);
        }
        // The selection counts even though the list is closed with Cancel: the first case still
        // expects Mittel on page 3.
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(wizard.DoWizard(), CKivoConversion::kAbgebrochen);
    EXPECT_EQ(eintraege, CString("Fein;Mittel;-- bearbeiten --;"));
    EXPECT_EQ(vorher, CString("Fein"));
    EXPECT_EQ(gewaehlt, CString("Fein"));
    EXPECT_EQ(nachher, CString(fall.danach));
    EXPECT_EQ(script.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KivoSatzWahl,
                         ::testing::Values(SatzFall{"AnotherSetChosen", 1, "Mittel"},
                                           SatzFall{"ClosedWithoutChoice", -1, "Fein"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A zoom and pan made on one page is in effect on the next.
TEST_F(KivoWizardTest, TheViewOfOnePageCarriesOverToTheNext) {
    // No document is given here; the run ends on page 2, before any colours get needles.
    CKivoConversion wizard(nullptr);
    wizard.SetSourceImage(kivo_test::Testbild());
    wizard.SetPictureRect(0, 0, 1000, 750);
    double zoom = 0;
    CPoint offset;
    ui::ModalScript script(120000);
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            d.Click(ID_WIZNEXT);
            auto* eins = dynamic_cast<CKivoStep1*>(Sheet(d).GetActivePage());
            ASSERT_NE(eins, nullptr);
            // Set after the optimisation and directly before the page turns, so it is the view
            // page 1 has when it is left.
            eins->m_Links.SetView(2.25, CPoint(40, -30));
            d.Click(ID_WIZNEXT);
            auto* zwei = dynamic_cast<CKivoStep2*>(Sheet(d).GetActivePage());
            ASSERT_NE(zwei, nullptr);
            zwei->m_Vektoren.GetView(zoom, offset);
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    wizard.DoWizard();
    // 2.25 has an exact binary form, and zoom starts at 0, so the value can only have come from
    // page 2.
    EXPECT_DOUBLE_EQ(zoom, 2.25);
    EXPECT_EQ(offset, CPoint(40, -30));
}

TEST_F(KivoWizardTest, TheToleranceIsComputedInDoubleAndKeptInTheIntRange) {
    // The expected values fit three times the square of the tolerance times 0.255, cut to an
    // integer: 150 gives 38.25, and 3 * 38.25 * 38.25 is 4389.19. For 1e6 the product is about
    // 1.95e11 and is held at the largest int.
    EXPECT_EQ(CKivoStep1::FarbToleranz(150), 4389);
    EXPECT_EQ(CKivoStep1::FarbToleranz(1e6), 2147483647);
    EXPECT_EQ(CKivoStep1::FarbToleranz(0), 0);
    // Page 2 scales the sheet's tolerance once more: 285 for "Toleranz" 150.
    EXPECT_EQ(CKivoStep2::FarbToleranz(150 * 0.255), 285);
    EXPECT_EQ(CKivoStep2::FarbToleranz(1e6 * 0.255), 2147483647);
}

// Without a live page the progress callbacks only answer "go on".
TEST_F(KivoWizardTest, ProgressWithoutALivePageGoesOn) {
    // The callbacks are static and reach their page through a stored instance, so all three are
    // cleared before they are called.
    CKivoStep1::ResetInstanz();
    CKivoStep2::ResetInstanz();
    CKivoStep3::ResetInstanz();
    EXPECT_TRUE(CKivoStep1::Fortschritt(0.5f));
    EXPECT_TRUE(CKivoStep2::Fortschritt(0.5f));
    EXPECT_TRUE(CKivoStep3::Fortschritt(0.5f));
    // Constructing a page is enough to register it as the live one; no window is needed.
    CKivoStep2 seite;
    EXPECT_EQ(CKivoStep2::GetInstanz(), &seite);
}

}  // namespace

// The wizard has no tabs: its title bar names the step it is on.
TEST_F(KivoWizardTest, TheTitleBarNamesTheCurrentStep) {
    CEdit_Doc doc;
    CKivoConversion wizard(&doc);
    wizard.SetSourceImage(kivo_test::Testbild());
    wizard.SetPictureRect(0, 0, 1000, 750);
    std::vector<std::string> titel;
    // Appends the sheet's present title, so titel keeps the order in which the steps were visited.
    const auto merke = [&](ui::DialogDriver& d) {
        CString text;
        CWnd::FromHandle(d.Window())->GetWindowText(text);
        titel.emplace_back(text.str());
    };
    ui::ModalScript script(60000);
    script.Then(DialogStep(
        "",
        [&](ui::DialogDriver& d) {
            merke(d);
            d.Click(ID_WIZNEXT);  // optimises, stays
            Pump(20);
            // The first Next only optimised, so this is the one that changes the page and with it
            // the title.
            d.Click(ID_WIZNEXT);
            Pump(20);  // the page posts its buttons
            merke(d);
            d.Click(ID_WIZBACK);
            merke(d);
            d.Click(IDCANCEL);
        },
        ui::ModalKind::PropertySheet));
    EXPECT_EQ(wizard.DoWizard(), 0);
    // The first title is read before any click, the last after Back, which must restore the name
    // of page 1.
    EXPECT_EQ(titel, (std::vector<std::string>{"Kivo: Bild optimieren", "Kivo: Vektoren erzeugen",
                                               "Kivo: Bild optimieren"}));
}
