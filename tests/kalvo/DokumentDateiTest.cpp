// Designs saved by the design document, opened by the display library, and
// headers stored by the library, read back by the document.

#include <filesystem>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "document/datei/DesignDateiHilfe.h"
#include "kalvo/MusterUmgebung.h"

using namespace muster_test;

namespace {

// The library's folder and the program profile both in the test's folder.
class DokumentDateiTest : public MusterUmgebung {
protected:
    // The base class sets up first, as the profile path is built with Pfad. From here to TearDown
    // the program profile is the test's own Quillet.ini.
    void SetUp() override {
        MusterUmgebung::SetUp();
        m_profil = Pfad("Quillet.ini");
        SetProgramProfileName(m_profil.c_str());
    }
    // Undone in reverse order: the profile name is cleared before the base class tears down.
    void TearDown() override {
        SetProgramProfileName(nullptr);
        MusterUmgebung::TearDown();
    }

    // Fills a new document with the small design, saves it under the given name in the test's
    // folder and returns the full path. A failed save is recorded but does not stop the caller, so
    // callers assert that the file opens.
    std::string SpeichereKleinesMuster(const char* name) {
        CEdit_Doc doc;
        doc.OnNewDocument();
        design_datei_test::BaueKleinesMuster(doc);
        const std::string pfad = Pfad(name);
        EXPECT_TRUE(doc.OnSaveDocument(pfad.c_str()));
        return pfad;
    }

    std::string m_profil;
};

constexpr const char* kGespeichert = QUILLET_TEST_DATA_DIR "/muster/kleines_muster.NC";

}  // namespace

TEST_F(DokumentDateiTest, TheStoredDesignOfTheDocumentOpensWithItsHeader) {
    CEdit_Doc doc;
    ASSERT_TRUE(doc.OnOpenDocument(kGespeichert));
    CMusterDarst darst(nullptr, kGespeichert, 1, 0, 16000);
    ASSERT_EQ(Daten(darst).musterOffen, 1);
    // The lengths come from the library's blocks; the document only gives start pointers, so its
    // blocks must be at least as long.
    EXPECT_TRUE(std::equal(darst.GetKopfG()->begin(), darst.GetKopfG()->end(), doc.GetKopfG()));
    EXPECT_TRUE(std::equal(darst.GetKopfMa()->begin(), darst.GetKopfMa()->end(), doc.GetKopfMa()));
    EXPECT_TRUE(
        std::equal(darst.GetKopfFarbe()->begin(), darst.GetKopfFarbe()->end(), doc.GetKopfFarbe()));
    // The delivery ends with the end record of the stitch section.
    darst.GetDataInit();
    // Four bytes for each of the 4096 passed to GetData.
    std::vector<BYTE> puffer(4 * 4096);
    const int n = darst.GetData(puffer.data(), 4096);
    ASSERT_GT(n, 0);
    const SatzListe saetze = AlsListe(puffer.data(), n);
    EXPECT_EQ(saetze.back(), std::make_pair(0x0000, 0xE106));
    // Nothing is left for a second call, so the first one delivered the whole section.
    EXPECT_EQ(darst.GetData(puffer.data(), 4096), 0);
}

TEST_F(DokumentDateiTest, AHeaderStoredHereIsReadByTheDocument) {
    const std::string pfad = SpeichereKleinesMuster("a.NC");
    // Opened before the library touches the file, to keep the old state for the comparison below.
    CEdit_Doc vorher;
    ASSERT_TRUE(vorher.OnOpenDocument(pfad.c_str()));
    {
        // The inner scope ends the library object before the document reads the file again.
        CMusterDarst darst(nullptr, pfad.c_str(), 1, 0, 16000);
        ASSERT_EQ(Daten(darst).musterOffen, 1);
        (*darst.GetKopfG())[45] = 0x5C;
        (*darst.GetKopfFarbeEx())[100] = 0xA7;
        darst.SaveKopf();
    }
    CEdit_Doc nachher;
    ASSERT_TRUE(nachher.OnOpenDocument(pfad.c_str()));
    EXPECT_EQ(nachher.GetKopfG()[45], 0x5C);
    EXPECT_EQ(nachher.GetKopfFarbeEx()[100], 0xA7);
    // Everything else as before: the blocks and the design's own content.
    KopfG erwartet{};
    // The expected block is the old one with byte 45 replaced, so a change to another byte of it
    // fails too.
    std::copy(vorher.GetKopfG(), vorher.GetKopfG() + kopfabschnitt::kKopfGGroesse,
              erwartet.begin());
    erwartet[45] = 0x5C;
    EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), nachher.GetKopfG()));
    EXPECT_EQ(nachher.GetBausteine().GetCount(), vorher.GetBausteine().GetCount());
    const std::string zweit = Pfad("b.NC");
    // One more round: the document saves to a second file, and the library must find its byte 100
    // there, so the document carries the value on.
    ASSERT_TRUE(nachher.OnSaveDocument(zweit.c_str()));
    CMusterDarst wieder(nullptr, zweit.c_str(), 1, 0, 16000);
    EXPECT_EQ((*wieder.GetKopfFarbeEx())[100], 0xA7);
}
