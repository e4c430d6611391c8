// Damaged and hostile design files: a design either opens and then saves to
// a file that opens again, or is refused with the damaged-file message; the
// writer never overflows on what a damaged design holds.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <thread>

#include "common/ProgramFolders.h"
#include "document/ArchivHilfe.h"
#include "document/DesignBloecke.h"
#include "document/DocumentUmgebung.h"
#include "document/datei/DesignDateiHilfe.h"
#include "model/StichObject.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "support/BeendeterProzess.h"

namespace {

using design_datei_test::Bytes;

class DesignDateiSchadenTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        // Only what this test's modals record counts.
        ui::TakeModalFailures();
    }

public:
    std::string Pfad(const char* name) const { return (m_folder / name).string(); }

};

Bytes SchadenFloatBytes(float wert) {
    Bytes b(4);
    std::memcpy(b.data(), &wert, 4);
    return b;
}

// Where the float first stands in the bytes from `ab` on (npos when nowhere).
size_t SchadenFindeFloat(const Bytes& b, float wert, size_t ab) {
    const Bytes muster = SchadenFloatBytes(wert);
    const auto it = std::search(b.begin() + std::ptrdiff_t(ab), b.end(), muster.begin(), muster.end());
    return it == b.end() ? std::string::npos : size_t(it - b.begin());
}

// A stitch object whose start point and stitches carry values found nowhere
// else in the file, so that a test can put damage into exactly one of them.
constexpr float kMarkeStartX = 1234.5f;
constexpr float kMarkeStichX = 5.25f;
constexpr float kMarkeStichY = 3.75f;

// Where the macro section of a saved design starts: after the archive's
// identification and the header section.
size_t SchadenMakroAbschnitt(CEdit_Doc& doc, const Bytes& datei) {
    const size_t kopf = Speichere([&](CArchive& ar) { doc.SerializeKopf(ar); }).size();
    return design_datei_test::ArchivOffset(datei) + 12 + kopf;
}

size_t SchadenEintraege(const std::filesystem::path& ordner) {
    return size_t(std::distance(std::filesystem::directory_iterator(ordner),
                                std::filesystem::directory_iterator()));
}

void BaueMusterMitMarken(CEdit_Doc& doc) {
    doc.OnNewDocument();
    auto* block = design_test::Block(CFloatVect(100, 0), {{kMarkeStichX, kMarkeStichY}, {9, 7}}, 0);
    auto* stiche = static_cast<CStichObject*>(block->GetFirstObject());
    stiche->SetStartpunkt(CFloatVect(kMarkeStartX, 0));
    stiche->UpdateExtent(0);
    block->RecalcExtents();
    doc.GetBausteine().AddTail(block);
    doc.BaueStichfolgeNeu();
}

}  // namespace

// Files like the hostile ones that opened and then could not be saved: a start
// point of 3.8e22, stitches at 2.7e9 and -3.4e10, a coordinate that is no
// number. Each is refused when opened, with the damaged-file message.
TEST_F(DesignDateiSchadenTest, FarOrNonFiniteObjectCoordinatesAreRefusedWhenOpened) {
    CEdit_Doc quelle;
    BaueMusterMitMarken(quelle);
    ASSERT_TRUE(quelle.OnSaveDocument(Pfad("gut.NC").c_str()));
    const Bytes gut = design_datei_test::LeseDatei(Pfad("gut.NC"));
    const size_t archiv = design_datei_test::ArchivOffset(gut);
    const size_t start = SchadenFindeFloat(gut, kMarkeStartX, archiv);
    ASSERT_NE(start, std::string::npos);
    struct Fall {
        const char* name;
        float alt;
        float neu;
    };
    const Fall faelle[] = {
        {"start point far away", kMarkeStartX, 3.8e22f},
        {"start point not a number", kMarkeStartX, std::numeric_limits<float>::quiet_NaN()},
        {"start point infinite", kMarkeStartX, std::numeric_limits<float>::infinity()},
        {"stitch far away", kMarkeStichX, 2.7e9f},
        {"stitch far the other way", kMarkeStichY, -3.4e10f},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const size_t ort = SchadenFindeFloat(gut, fall.alt, start);
        ASSERT_NE(ort, std::string::npos);
        design_datei_test::SchreibeDatei(
            m_folder / "kaputt.NC", design_datei_test::Ersetze(gut, ort, 4, SchadenFloatBytes(fall.neu)));
        ui::ModalScript script;
        script.Then(design_datei_test::MeldungSofort("kaputt.NC", IDOK));
        CEdit_Doc doc;
        EXPECT_FALSE(doc.OnOpenDocument(Pfad("kaputt.NC").c_str()));
        EXPECT_EQ(doc.GetLetzterDateiFehler(), CEdit_Doc::kDateiBeschaedigt);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // The fuzzer's find: two bytes of the stored small design's header that
    // put its end far away (-1,082,130,432 units); the save's end move would
    // overflow as well.
    {
        Bytes weit = design_datei_test::LeseDatei(std::filesystem::path(QUILLET_TEST_DATA_DIR) /
                                                  "muster" / "kleines_muster.NC");
        const size_t ort = design_datei_test::ArchivOffset(weit) + 3088;
        ASSERT_EQ(weit.at(ort), 0);
        weit[ort] = 0x80;
        weit[ort + 1] = 0xBF;
        design_datei_test::TrailerNeu(weit);
        design_datei_test::SchreibeDatei(m_folder / "kaputt.NC", weit);
        ui::ModalScript script;
        script.Then(design_datei_test::MeldungSofort("kaputt.NC", IDOK));
        CEdit_Doc doc;
        EXPECT_FALSE(doc.OnOpenDocument(Pfad("kaputt.NC").c_str()));
        EXPECT_EQ(doc.GetLetzterDateiFehler(), CEdit_Doc::kDateiBeschaedigt);
    }
    // The undamaged file still opens.
    CEdit_Doc doc;
    EXPECT_TRUE(doc.OnOpenDocument(Pfad("gut.NC").c_str()));
    EXPECT_TRUE(ui::TakeModalFailures().empty());
}

// A design that holds a far point all the same (made in memory, past every
// reader) fails to save with the message and leaves the old file as it was.
TEST_F(DesignDateiSchadenTest, SavingAFarPointFailsAndKeepsTheOldFile) {
    CEdit_Doc doc;
    BaueMusterMitMarken(doc);
    ASSERT_TRUE(doc.OnSaveDocument(Pfad("alt.NC").c_str()));
    const Bytes alt = design_datei_test::LeseDatei(Pfad("alt.NC"));
    auto* block = static_cast<CDatenBaustein*>(doc.GetBausteine().GetHead());
    auto* stiche = static_cast<CStichObject*>(block->GetFirstObject());
    for (const float weit : {3.8e22f, -2.7e9f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(weit);
        stiche->SetStartpunkt(CFloatVect(weit, 0));
        doc.SetModifiedFlag(TRUE);
        ui::ModalScript script;
        script.Then(design_datei_test::MeldungSofort("alt.NC", IDOK));
        EXPECT_FALSE(doc.OnSaveDocument(Pfad("alt.NC").c_str()));
        EXPECT_EQ(doc.GetLetzterDateiFehler(), CEdit_Doc::kDateiNichtSchreibbar);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(design_datei_test::LeseDatei(Pfad("alt.NC")), alt);
    }
    EXPECT_TRUE(ui::TakeModalFailures().empty());
}

// Seeded random damage of the stored designs: far and non-finite floats put
// where the file holds a float that looks like a coordinate, and changed bytes
// anywhere in the archive section, the checksum made right each time. What
// opens saves, and what it saves opens again.
TEST_F(DesignDateiSchadenTest, WhatOpensFromRandomDamageSavesAndReopens) {
    const std::filesystem::path muster = std::filesystem::path(QUILLET_TEST_DATA_DIR) / "muster";
    const float werte[] = {3.8e22f, 2.7e9f, -3.4e10f, std::numeric_limits<float>::quiet_NaN(),
                           -std::numeric_limits<float>::infinity(), 1.0e7f, -65535.0f};
    std::mt19937 zufall(131);
    int gelesen = 0;
    int abgelehnt = 0;
    for (const char* name : {"Neu.NC", "Voll.NC", "kleines_muster.NC"}) {
        SCOPED_TRACE(name);
        const Bytes gut = design_datei_test::LeseDatei(muster / name);
        ASSERT_GT(gut.size(), 16u);
        const size_t archiv = design_datei_test::ArchivOffset(gut);
        const size_t trailer = gut.size() - 16;
        // Four bytes that read as a float of a few units to a few metres.
        std::vector<size_t> koordinaten;
        for (size_t o = archiv; o + 4 <= trailer; ++o) {
            float f = 0;
            std::memcpy(&f, gut.data() + o, 4);
            if (std::isfinite(f) && std::fabs(f) >= 1.0f && std::fabs(f) <= 100000.0f) {
                koordinaten.push_back(o);
            }
        }
        ASSERT_FALSE(koordinaten.empty());
        std::uniform_int_distribution<size_t> irgendwo(archiv + 8, trailer - 1);
        std::uniform_int_distribution<size_t> koordinate(0, koordinaten.size() - 1);
        std::uniform_int_distribution<size_t> wert(0, std::size(werte) - 1);
        for (int versuch = 0; versuch < 120; ++versuch) {
            Bytes b = gut;
            size_t wo = 0;
            if (versuch % 3 == 0) {
                wo = irgendwo(zufall);
                b[wo] ^= BYTE(1u << (zufall() % 8));
            } else {
                wo = koordinaten[koordinate(zufall)];
                const Bytes neu = SchadenFloatBytes(werte[wert(zufall)]);
                std::copy(neu.begin(), neu.end(), b.begin() + std::ptrdiff_t(wo));
            }
            design_datei_test::TrailerNeu(b);
            CEdit_Doc doc;
            if (doc.LeseDesignBytes(b) != CEdit_Doc::kDateiOk) {
                ++abgelehnt;
                continue;
            }
            ++gelesen;
            doc.BaueStichfolgeNeu();
            Bytes wieder;
            ASSERT_EQ(doc.SchreibeDesignBytes(wieder), CEdit_Doc::kDateiOk) << "at " << wo;
            CEdit_Doc nochmal;
            EXPECT_EQ(nochmal.LeseDesignBytes(wieder), CEdit_Doc::kDateiOk) << "at " << wo;
        }
    }
    EXPECT_GT(gelesen, 0);
    EXPECT_GT(abgelehnt, 0);
}

// A small design carrying thousands of macro entries that no object names:
// it opens at once and writes nothing into the macro folder. A name carried
// twice (the writer puts each in once) makes the file damaged.
TEST_F(DesignDateiSchadenTest, ThousandsOfCarriedMacrosCostNoTimeAndLeaveNoFiles) {
    const auto makros = m_folder / "makros";
    std::filesystem::create_directories(makros);
    SetPfad(kPfadMakros, CString(makros.string().c_str()));
    CEdit_Doc quelle;
    BaueMusterMitMarken(quelle);
    ASSERT_TRUE(quelle.OnSaveDocument(Pfad("gut.NC").c_str()));
    const Bytes gut = design_datei_test::LeseDatei(Pfad("gut.NC"));
    const size_t ort = SchadenMakroAbschnitt(quelle, gut);
    ASSERT_EQ(gut[ort], 0);
    const auto abschnitt = [](int anzahl, bool gleicherName) {
        return Speichere([&](CArchive& ar) {
            for (int i = 0; i < anzahl; ++i) {
                CString name;
                name.Format("m%d.mk", gleicherName ? 0 : i);
                ar << name << uint32_t(4);
                ar.Write("MAKR", 4);
            }
            ar << CString();
        });
    };
    design_datei_test::SchreibeDatei(m_folder / "viele.NC",
                                     design_datei_test::Ersetze(gut, ort, 1, abschnitt(5000, false)));
    const auto anfang = std::chrono::steady_clock::now();
    CEdit_Doc doc;
    EXPECT_TRUE(doc.OnOpenDocument(Pfad("viele.NC").c_str()));
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(2));
    EXPECT_EQ(SchadenEintraege(makros), 0u);

    design_datei_test::SchreibeDatei(m_folder / "doppelt.NC",
                                     design_datei_test::Ersetze(gut, ort, 1, abschnitt(2, true)));
    ui::ModalScript script;
    script.Then(design_datei_test::MeldungSofort("doppelt.NC", IDOK));
    EXPECT_FALSE(doc.OnOpenDocument(Pfad("doppelt.NC").c_str()));
    EXPECT_EQ(doc.GetLetzterDateiFehler(), CEdit_Doc::kDateiBeschaedigt);
    EXPECT_EQ(SchadenEintraege(makros), 0u);
    EXPECT_TRUE(ui::TakeModalFailures().empty());
    ResetPfade();
}

// A pipe of a design's name used to block the opening for ever; a folder and
// a device are no designs either. Each gives the not-a-design message at once.
TEST_F(DesignDateiSchadenTest, APipeADeviceOrAFolderIsNoDesignAndOpensAtOnce) {
    const std::string pipe = Pfad("pipe.NC");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(m_folder / "ordner.NC");
    // Should the opening block, a writer that comes and goes frees it, so
    // that the test fails instead of hanging.
    std::atomic<bool> fertig{false};
    std::thread waechter([&] {
        for (int i = 0; i < 100 && !fertig; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        while (!fertig) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    for (const std::string& name : {pipe, Pfad("ordner.NC"), std::string("/dev/null")}) {
        SCOPED_TRACE(name);
        ui::ModalScript script;
        script.Then(design_datei_test::MeldungSofort("keine Musterdatei", IDOK));
        const auto anfang = std::chrono::steady_clock::now();
        CEdit_Doc doc;
        EXPECT_FALSE(doc.OnOpenDocument(name.c_str()));
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(1));
        EXPECT_EQ(doc.GetLetzterDateiFehler(), CEdit_Doc::kDateiKeineDesignDatei);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    fertig = true;
    waechter.join();
    EXPECT_TRUE(ui::TakeModalFailures().empty());
}

// Temporary files of saves killed part way, into this folder and of any
// design, go at the next save into it; those of a writer still at work stay.
TEST_F(DesignDateiSchadenTest, TheNextSaveRemovesTemporaryFilesOfKilledSaves) {
    const std::string tot = std::to_string(test_support::BeendeterProzess());
    const std::string lebt = std::to_string(::getppid());
    for (const std::string& name : {".design.NC.tmp" + tot + "_0", ".anderes.NC.tmp" + tot + "_7",
                                    ".design.NC.tmp" + lebt + "_1"}) {
        design_datei_test::SchreibeDatei(m_folder / name, Bytes(100, 0xAB));
    }
    CEdit_Doc doc;
    BaueMusterMitMarken(doc);
    ASSERT_TRUE(doc.OnSaveDocument(Pfad("design.NC").c_str()));
    EXPECT_FALSE(std::filesystem::exists(m_folder / (".design.NC.tmp" + tot + "_0")));
    EXPECT_FALSE(std::filesystem::exists(m_folder / (".anderes.NC.tmp" + tot + "_7")));
    EXPECT_TRUE(std::filesystem::exists(m_folder / (".design.NC.tmp" + lebt + "_1")));
}
