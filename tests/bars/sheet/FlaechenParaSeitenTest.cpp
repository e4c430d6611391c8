// The pages' own rules through the running sheet: the range checks that
// keep byte fields from wrapping, the even overlap of fills, the underlay
// angle and turning mode; and a picture of every page.

#include <unistd.h>

#include <QDir>
#include <QImage>

#include <filesystem>
#include <fstream>

#include "../../platform/ui/dialogs/DialogTestSupport.h"
#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "platform/core/Profile.h"

namespace {

// Each test runs the real property sheet modally, lets a script type into one page and then checks
// what reached the shared parameter set m_satz. OkNach builds a new sheet per call but hands every
// one the same set, so a second call in a test starts from what the first one stored. SetUp points
// the program profile at an empty file of its own before any sheet exists, and TearDown undoes
// that. The last test checks no values; it saves an image of each page of three element kinds.
class FlaechenParaSeitenTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // profile.
        m_profil = (std::filesystem::temp_directory_path() /
                    ("quillet_flaechenseiten_" + std::to_string(::getpid()) + ".ini"))
                       .string();
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
        m_satz.m_Breite = int32_t(30);
        m_satz.m_UnterlegerDichte = int16_t(200);
    }
    void TearDown() override {
        // The profile name is dropped before the file goes, so nothing is left pointing at a
        // deleted path.
        SetProgramProfileName(nullptr);
        std::filesystem::remove(m_profil);
        DialogTest::TearDown();
    }
    // Shows page `seite` of the kind, lets `act` type, presses OK; a range
    // message, when expected, is answered and the sheet cancelled.
    INT_PTR OkNach(int art, int seite, std::function<void(ui::DialogDriver&)> act, const char* meldung = nullptr) {
        CFlaechenParaDlg dlg(IDS_PARAMETER);
        dlg.SetParaSatz(&m_satz);
        dlg.SetElementArt(art);
        ui::ModalScript script;
        HWND sheet = nullptr;
        // The step has to be queued before DoModal, which returns only once the sheet is closed.
        // Its captures by reference stay valid because the locals outlive that call.
        script.Then(DialogStep(
            "",
            [&](ui::DialogDriver& d) {
                sheet = d.Window();
                d.ShowPage(seite);
                act(d);
                d.Click(IDOK);
                // A rejected OK leaves the sheet open on the offending page. Without the Cancel
                // here DoModal would not return.
                if (meldung != nullptr) {
                    EXPECT_EQ(dlg.GetActiveIndex(), seite);
                    d.Click(IDCANCEL);
                }
            },
            ui::ModalKind::PropertySheet));
        if (meldung != nullptr) {
            script.AnswerMessageBox(IDOK, meldung);
        }
        const INT_PTR result = dlg.DoModal();
        // A leftover step means that an expected message never appeared.
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }
    CParaSatz m_satz;
    std::string m_profil;
};

// "Mindestlänge" 30.0 mm used to be stored modulo 256 tenths (4.4 mm) and
// "Teilen bei" 200 % as a signed byte (5.6 mm).
TEST_F(FlaechenParaSeitenTest, DivisionBytesAreRangeCheckedInsteadOfWrapping) {
    // Lengths count in tenths of a millimetre and, where a field also takes percent, are stored
    // negative. So 30.0 becomes 300, above 255; 13 becomes -130, below -128; 200% exceeds 127 and
    // 40000% exceeds 32767.
    const struct {
        const char* name;
        int id;
        const char* text;
    } faelle[] = {
        {"minimum length 30 mm", st::kMindest, "30.0"},
        {"divide at 200 %", st::kTeilenBei, "200%"},
        {"divide at 13 mm", st::kTeilenBei, "13"},
        {"edge stitch length 30 mm", st::kRandLaenge, "30"},
        {"side 1 beyond 16 bits", st::kSeite1, "40000%"},
    };
    for (const auto& f : faelle) {
        // The whole set is compared with this copy, so a rejected entry may not change any other
        // field either.
        const CParaSatz vorher(m_satz);
        EXPECT_EQ(OkNach(kParaFlaeche, 1, [&](ui::DialogDriver& d) { d.SetText(f.id, f.text); }, "Zahl"),
                  IDCANCEL)
            << f.name;
        EXPECT_TRUE(m_satz == vorher) << f.name;
    }
    // These are the largest values that still fit: 25.5 mm is 255 tenths and 127 is the top of a
    // signed byte.
    EXPECT_EQ(OkNach(kParaFlaeche, 1,
                     [&](ui::DialogDriver& d) {
                         d.SetText(st::kMindest, "25.5");
                         d.SetText(st::kTeilenBei, "127%");
                         d.SetText(st::kSeite1, "1.5");
                     }),
              IDOK);
    // Both entries share one word, the minimum length in the high byte and the division point in
    // the low byte.
    EXPECT_EQ((m_satz.m_TeilungWert.Get() >> 8) & 0xFF, 255);
    EXPECT_EQ(m_satz.m_TeilungWert.Get() & 0xFF, 127);
    EXPECT_EQ(m_satz.m_Rand0Irreg.Get(), -15);
}

TEST_F(FlaechenParaSeitenTest, FillsNeedAnEvenOverlap) {
    // The literal is split after \xDC because a hex escape takes in every hex digit that follows,
    // and the "be" would be read as part of it.
    EXPECT_EQ(OkNach(kParaFlaeche, 0, [](ui::DialogDriver& d) { d.SetText(dk::kUeberlappung, "3"); },
                     "gerade \xDC" "berlappungsanzahl"),
              IDCANCEL);
    // The same 3 is accepted for a segment, so the even rule depends on the element kind.
    EXPECT_EQ(OkNach(kParaSegment, 0, [](ui::DialogDriver& d) { d.SetText(dk::kUeberlappung, "3"); }), IDOK);
    EXPECT_EQ(m_satz.m_OverlapAbs.Get(), 3);
}

TEST_F(FlaechenParaSeitenTest, CoverAngleRoundsHalvesAwayFromZero) {
    // 12.25 is exact in binary, so this is a true half: 122.5 tenths become 123, and -122.5 become
    // -123 below.
    EXPECT_EQ(OkNach(kParaFlaeche, 0, [](ui::DialogDriver& d) { d.SetText(dk::kWinkel, "12.25"); }), IDOK);
    EXPECT_EQ(m_satz.m_StichlageFlaeche.Get(), 123);
    EXPECT_EQ(OkNach(kParaFlaeche, 0, [](ui::DialogDriver& d) { d.SetText(dk::kWinkel, "-12.25"); }), IDOK);
    EXPECT_EQ(m_satz.m_StichlageFlaeche.Get(), -123);
}

TEST_F(FlaechenParaSeitenTest, UnderlayAngleAndTurning) {
    m_satz.m_ULFlaecheMitdrehend = int32_t(1);
    // A fill area: Deckstiche, Stichart, Verzahnung, Linienunterleger, Flächenunterleger.
    EXPECT_EQ(OkNach(kParaFlaeche, 4,
                     [](ui::DialogDriver& d) {
                         EXPECT_EQ(::SendMessage(d.Item(ulf::kNichtDrehend), BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
                         d.SetText(ulf::kWinkel, "-30");
                     }),
              IDOK);
    // A negative angle is stored half a turn further on: -30 + 180 = 150. The next run shows the
    // 150 as -30 again.
    EXPECT_EQ(m_satz.m_ULFlaecheWinkel.Get(), 150);
    EXPECT_EQ(m_satz.m_ULFlaecheMitdrehend.Get(), 0);
    EXPECT_EQ(OkNach(kParaFlaeche, 4,
                     [](ui::DialogDriver& d) {
                         EXPECT_EQ(d.Text(ulf::kWinkel), CString("-30"));
                         d.SetText(ulf::kWinkel, "0");
                     }),
              IDOK);
    // A typed 0 is stored as 1, not as 0.
    EXPECT_EQ(m_satz.m_ULFlaecheWinkel.Get(), 1);
}

TEST_F(FlaechenParaSeitenTest, EveryPageIsPictured) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/parameters/sheet";
    // QImage::save creates no folders, so the path must exist first.
    QDir().mkpath(ordner);
    for (const auto& [art, seitenName] : {std::pair{kParaFlaeche, "flaeche"}, std::pair{kParaMehrfach, "mehrfach"},
                                          std::pair{kParaStepplinie, "stepplinie"}}) {
        // A lambda may not capture a structured binding (C++20 compilers differ).
        const char* const name = seitenName;
        CFlaechenParaDlg dlg(IDS_PARAMETER);
        dlg.SetParaSatz(&m_satz);
        dlg.SetElementArt(art);
        // The page count depends on the kind, so it is asked for after SetElementArt.
        const int seiten = int(dlg.SeitenFuerArt().size());
        int bilder = 0;
        ui::ModalScript script;
        script.Then(DialogStep(
            "",
            [&](ui::DialogDriver& d) {
                for (int i = 0; i < seiten; ++i) {
                    d.ShowPage(i);
                    const QImage bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
                    EXPECT_FALSE(bild.isNull());
                    // Only successful saves count, so a failed write shows up as a difference from
                    // the page count.
                    bilder += bild.save(ordner + QString("/%1_%2.png").arg(name).arg(i)) ? 1 : 0;
                }
                d.Click(IDCANCEL);
            },
            ui::ModalKind::PropertySheet));
        dlg.DoModal();
        EXPECT_EQ(bilder, seiten) << name;
    }
}

}  // namespace
