// Design files: the stitch section, the archive section and the trailer as
// bytes, the round trip, refused damaged files that leave the open design as
// it was, the files a design carries, and the questions of saving.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "common/ProgramFolders.h"
#include "document/ArchivHilfe.h"
#include "document/DesignBloecke.h"
#include "document/DocumentUmgebung.h"
#include "document/FarbVorgaben.h"
#include "document/datei/DesignDateiHilfe.h"
#include "model/BitteWartenDlg.h"
#include "model/MaschinenZustand.h"
#include "model/ObjektTyp.h"
#include "model/StichObject.h"
#include "model/running/RunningObject.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/WinApp.h"
#include "views/undo/EinfuegenCommand.h"
#include "views/undo/FakeEditView.h"

using namespace design_datei_test;

namespace {

class DesignDateiTest : public DocumentUmgebung {
public:
    std::string Pfad(const char* name) const { return (m_folder / name).string(); }

    // A message box answered at once with `antwort`, its text holding `text`.
    static ui::ModalScript::Step Box(const char* text, INT_PTR antwort) {
        return MeldungSofort(text, antwort);
    }

    // A saved design with more than blocks: guide lines both ways, a marker
    // point, text-function and repeat records, template offsets, a colour.
    Bytes SpeichereVolles(CEdit_Doc& doc, const char* name) {
        doc.OnNewDocument();
        BaueKleinesMuster(doc);
        // A stop inside the group, on the second stitch of a third block.
        auto* gruppe = static_cast<CGruppe*>(doc.GetBausteine().GetAt(int(1)));
        auto* stopBlock = design_test::Block(CFloatVect(300, 50), {{5, 0}, {5, 5}}, 2);
        auto* stiche = static_cast<CStichObject*>(stopBlock->GetFirstObject());
        stiche->GetStiche().ElementAt(1).kind = StichFlag::Stop;
        gruppe->GetChildren().AddTail(stopBlock);
        doc.BaueStichfolgeNeu();
        doc.GetHorizontaleHilfslinien() = {-40, 120};
        doc.GetVertikaleHilfslinien() = {15};
        doc.AddMarkierungspunkt(CPoint(7, -9));
        doc.GetTextfunktionen().push_back({12, "TXTFUNK", {}});
        doc.GetRapporte().push_back({1001, "eins", "zwei", 0, {}});
        doc.GetZellenVersaetze().Add(CFloatVect(1.5f, -2.0f));
        doc.SetZeichenlinienFarbe(0x00123456);
        EXPECT_TRUE(doc.OnSaveDocument(Pfad(name).c_str()));
        return LeseDatei(Pfad(name));
    }
};

TEST(DateiPruefsumme, IsTheCrc32OfZlib) {
    const char text[] = "123456789";
    EXPECT_EQ(DateiPruefsumme(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
    EXPECT_EQ(DateiPruefsumme(nullptr, 0), 0u);
}

// The checksum takes eight bytes a step: every length and start (the tail of
// fewer than eight, unaligned bytes) gives the checksum of one bit at a time.
TEST(DateiPruefsumme, EqualsTheBitwiseCrcAtEveryLengthAndStart) {
    const auto bitweise = [](const uint8_t* b, size_t n) {
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = 0; i < n; ++i) {
            crc ^= b[i];
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
            }
        }
        return crc ^ 0xFFFFFFFFu;
    };
    std::vector<uint8_t> daten(5000);
    uint32_t zustand = 12345u;
    for (uint8_t& b : daten) {
        zustand = zustand * 1103515245u + 12345u;
        b = uint8_t(zustand >> 16);
    }
    for (size_t start = 0; start < 9; ++start) {
        for (size_t n : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(15),
                         size_t(16), size_t(17), size_t(63), size_t(4991)}) {
            EXPECT_EQ(DateiPruefsumme(daten.data() + start, n), bitweise(daten.data() + start, n))
                << "start " << start << ", " << n << " bytes";
        }
    }
}

TEST_F(DesignDateiTest, StitchSectionLeadsWithTheDesignFromStartToEnd) {
    CEdit_Doc doc;
    doc.OnNewDocument();
    BaueKleinesMuster(doc);
    Bytes b;
    ASSERT_EQ(doc.SchreibeDesignBytes(b), CEdit_Doc::kDateiOk);
    const std::vector<std::string> erwartet = {
        // leading header of a design without initial state: needle 1 (flag A),
        // a zero move, needle 1 (flag B), the two markers
        "F A103 1", "M 0 0", "F C103 1", "F FF02 260", "F FF01 6060",
        // start move: needle off, (0, 0) to the first stitch, needle on
        "F E102 0", "M 100 0", "F E102 1",
        // the first block, then the second (inside its group)
        "M 10 0", "M 0 10", "M 90 40", "M 0 -20",
        // end move back to the start point, the start needle, the end record
        "F E102 0", "M -200 -30", "F E102 1", "F E103 1", "F E106 0"};
    EXPECT_EQ(Saetze(b), erwartet);
    // Byte layout of the records: word 0 then word 1, little-endian.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8),
              (Bytes{0x01, 0x00, 0x03, 0xA1, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Bytes(b.begin() + 6 * 4, b.begin() + 7 * 4), (Bytes{100, 0, 0, 0}));
    EXPECT_EQ(Bytes(b.begin() + 12 * 4, b.begin() + 14 * 4),
              (Bytes{0x00, 0x00, 0x02, 0xE1, 0x38, 0x7F, 0xE2, 0x7F}));
}

TEST_F(DesignDateiTest, AnEmptyDesignHoldsTheLeadingHeaderAndTheEndRecord) {
    CEdit_Doc doc;
    doc.OnNewDocument();
    Bytes b;
    ASSERT_EQ(doc.SchreibeDesignBytes(b), CEdit_Doc::kDateiOk);
    EXPECT_EQ(Saetze(b), (std::vector<std::string>{"F A103 1", "M 0 0", "F C103 1", "F FF02 260",
                                                   "F FF01 6060", "F E106 0"}));
    CEdit_Doc zweit;
    EXPECT_EQ(zweit.LeseDesignBytes(b), CEdit_Doc::kDateiOk);
    EXPECT_TRUE(zweit.IsLeer(0));
}

struct Startweg {
    const char* name;
    CPoint start;
    std::vector<std::string> saetze;  // from the start move to the first block's stitch
};

TEST_F(DesignDateiTest, StartMoveIsCutIntoRecordsAndLeftOutWhenNotNeeded) {
    const Startweg faelle[] = {
        {"at the first stitch", CPoint(100, 0), {"M 10 0"}},
        {"far away",
         CPoint(100 - 40000, -5),
         {"F E102 0", "M 16383 2", "M 16383 2", "M 7234 1", "F E102 1", "M 10 0"}},
    };
    for (const Startweg& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CEdit_Doc doc;
        doc.OnNewDocument();
        BaueKleinesMuster(doc);
        doc.SetStartEnde(kRegelStartpunkt, kRegelStartpunkt, fall.start, CPoint(0, 0));
        Bytes b;
        ASSERT_EQ(doc.SchreibeDesignBytes(b), CEdit_Doc::kDateiOk);
        const std::vector<std::string> alle = Saetze(b);
        const auto erster = alle.begin() + 5;  // after the leading header
        EXPECT_EQ(std::vector<std::string>(erster, erster + std::ptrdiff_t(fall.saetze.size())),
                  fall.saetze);
        // Without the end-needle bit the end move is followed by the end record alone.
        EXPECT_EQ(alle[alle.size() - 2], "F E102 1");
        EXPECT_EQ(alle.back(), "F E106 0");
    }
}

TEST_F(DesignDateiTest, ArchiveSectionAndTrailerBytes) {
    CEdit_Doc doc;
    doc.OnNewDocument();
    BaueKleinesMuster(doc);
    Bytes b;
    ASSERT_EQ(doc.SchreibeDesignBytes(b), CEdit_Doc::kDateiOk);
    const size_t offset = ArchivOffset(b);
    EXPECT_EQ(offset, 17u * 4);
    // "QLTDOC", layout 1, kind 0 (a design), stitch-data flag 1, reserved 0,
    // then the header section's first block: KopfG with its length 52.
    const Bytes kopf = {'Q', 'L', 'T', 'D', 'O', 'C', 1, 0, 0, 0, 1, 0, 52, 0};
    EXPECT_EQ(
        Bytes(b.begin() + std::ptrdiff_t(offset), b.begin() + std::ptrdiff_t(offset + kopf.size())),
        kopf);
    const size_t t = b.size() - 16;
    EXPECT_EQ(U32(b, t + 4), t - offset);
    EXPECT_EQ(U32(b, t + 8), DateiPruefsumme(b.data(), t + 8));
    EXPECT_EQ(std::string(b.end() - 4, b.end()), "QNC1");
    // Saving set the format word the block records follow.
    EXPECT_EQ(doc.GetFileVersion(), 1);
    EXPECT_EQ(doc.IsMitStichdaten(), 1);
}

TEST_F(DesignDateiTest, OpenThenSaveGivesTheSameBytes) {
    CEdit_Doc doc;
    const Bytes erst = SpeichereVolles(doc, "a.NC");
    EXPECT_FALSE(doc.IsModified());

    CEdit_Doc zweit;
    ASSERT_TRUE(zweit.OnOpenDocument(Pfad("a.NC").c_str()));
    EXPECT_FALSE(zweit.IsModified());
    EXPECT_EQ(zweit.GetBausteine().GetCount(), 2);
    EXPECT_EQ(zweit.GetStichfolgeListe().GetCount(), 3);
    // The stop is sewn and counted in KopfKl's first word.
    const std::vector<std::string> saetze = Saetze(erst);
    EXPECT_EQ(std::count(saetze.begin(), saetze.end(), "F E101 0"), 1);
    EXPECT_EQ(zweit.GetKopfKl()[0], 1);
    EXPECT_EQ(zweit.GetKopfKl()[1], 0);
    EXPECT_EQ(zweit.GetHorizontaleHilfslinien(), (std::vector<int>{-40, 120}));
    EXPECT_EQ(zweit.GetVertikaleHilfslinien(), (std::vector<int>{15}));
    ASSERT_EQ(zweit.GetMarkierungspunkte().size(), 1u);
    EXPECT_EQ(zweit.GetMarkierungspunkte()[0].x, 7);
    EXPECT_EQ(zweit.GetMarkierungspunkte()[0].y, -9);
    ASSERT_EQ(zweit.GetTextfunktionen().size(), 1u);
    EXPECT_STREQ(zweit.GetTextfunktionen()[0].text, "TXTFUNK");
    EXPECT_TRUE(zweit.IsRapport(1001));
    EXPECT_EQ(zweit.GetZellenVersaetze().GetAt(0), CFloatVect(1.5f, -2.0f));
    EXPECT_EQ(zweit.GetZeichenlinienFarbe(), 0x00123456u);
    // The design name stands in the file-state area from byte 6.
    EXPECT_STREQ(reinterpret_cast<const char*>(zweit.GetDateiZustand() + 6), "a");

    ASSERT_TRUE(zweit.OnSaveDocument(Pfad("b.NC").c_str()));
    EXPECT_EQ(ErsterUnterschied(LeseDatei(Pfad("b.NC")), erst), std::string::npos)
        << "archive at " << ArchivOffset(erst) << ", size " << erst.size();
}

// The layout pinned by stored files: a new design, and a design with a group
// holding a data block (raw stitches, a stop), guide lines both ways, a
// marker point and a text function. A differing file is written to the test
// output folder, to be looked at and, when the change is meant, taken over.
// No standard colour table: a new design keeps empty colour blocks, so the
// stored files do not depend on the display library's own tables.
class OhneStandardfarben : public CFarbVorgaben {
public:
    OhneStandardfarben() { SetFarbVorgaben(this); }
    ~OhneStandardfarben() override { SetFarbVorgaben(nullptr); }
    int LoadFarbDefaultEx(BYTE*, BYTE*, short) override { return 0; }
};

TEST_F(DesignDateiTest, GoldenFilesOfANewAndOfAFullDesign) {
    // The minimum stitch length of the fresh profile, not one an earlier test read.
    CEdit_Doc::VergissMinimalerStich();
    const OhneStandardfarben ohneStandardfarben;
    struct Fall {
        const char* name;
        Bytes (*baue)(DesignDateiTest&, const char*);
    };
    const Fall faelle[] = {
        {"Neu.NC",
         [](DesignDateiTest& t, const char* name) {
             CEdit_Doc doc;
             doc.OnNewDocument();
             EXPECT_TRUE(doc.OnSaveDocument(t.Pfad(name).c_str()));
             return LeseDatei(t.Pfad(name));
         }},
        {"Voll.NC",
         [](DesignDateiTest& t, const char* name) {
             CEdit_Doc doc;
             return t.SpeichereVolles(doc, name);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::filesystem::path golden =
            std::filesystem::path(QUILLET_TEST_DATA_DIR) / "muster" / fall.name;
        const Bytes erwartet = LeseDatei(golden);
        const Bytes bytes = fall.baue(*this, fall.name);
        const size_t unterschied = ErsterUnterschied(bytes, erwartet);
        if (unterschied != std::string::npos) {
            const std::filesystem::path aus =
                std::filesystem::path(QUILLET_TEST_OUTPUT_DIR) / "muster" / fall.name;
            std::filesystem::create_directories(aus.parent_path());
            SchreibeDatei(aus, bytes);
            ADD_FAILURE() << "differs from " << golden << " at byte " << unterschied
                          << "; written: " << aus;
            continue;
        }
        // The stored file opens and saves to the same bytes.
        CEdit_Doc offen;
        ASSERT_TRUE(offen.OnOpenDocument(golden.string().c_str()));
        ASSERT_TRUE(offen.OnSaveDocument(Pfad("wieder.NC").c_str()));
        EXPECT_EQ(ErsterUnterschied(LeseDatei(Pfad("wieder.NC")), erwartet), std::string::npos);
    }
}

TEST_F(DesignDateiTest, InitialMachineStateTravelsWithTheDesign) {
    CEdit_Doc doc;
    doc.OnNewDocument();
    BaueKleinesMuster(doc);
    CMaschinenZustand& z = doc.GetAnfangszustand();
    z.m_Art = kZustandMit;
    z.m_Nadel = 7;
    z.m_Bremswalze = -3;
    z.m_LaserLayer = -1;
    z.m_Rapport = 4321;
    ASSERT_TRUE(doc.OnSaveDocument(Pfad("z.NC").c_str()));
    CEdit_Doc zweit;
    ASSERT_TRUE(zweit.OnOpenDocument(Pfad("z.NC").c_str()));
    EXPECT_FALSE(zweit.GetAnfangszustand().IsDifferent(z));
}

TEST_F(DesignDateiTest, TemplateDesignKeepsItsDescriptorAndFrameBlock) {
    CEdit_Doc doc;
    doc.OnNewDocument();
    BaueKleinesMuster(doc);
    CSchablonenPara s;
    s.m_strName = "Etikett";
    s.m_nLayoutTyp = 2;
    s.m_nSpalten = 2;
    s.m_nZeilen = 3;
    doc.SetSchablone(s);
    doc.SetSchablonenRahmen(design_test::Block(CFloatVect(5, 5), {{30, 0}, {0, 30}}));
    ASSERT_TRUE(doc.OnSaveDocument(Pfad("t.NCS").c_str()));
    const Bytes erst = LeseDatei(Pfad("t.NCS"));
    // The kind word after the layout word names a template design.
    const size_t offset = ArchivOffset(erst);
    EXPECT_EQ(erst[offset + 8], 1);
    EXPECT_EQ(erst[offset + 9], 0);

    CEdit_Doc zweit;
    ASSERT_TRUE(zweit.OnOpenDocument(Pfad("t.NCS").c_str()));
    EXPECT_EQ(zweit.GetSchablonenArt(), 3);
    EXPECT_STREQ(zweit.GetSchablone()->m_strName, "Etikett");
    ASSERT_NE(zweit.GetSchablonenRahmen(), nullptr);
    EXPECT_EQ(zweit.GetSchablonenRahmen()->GetOrigin(), CFloatVect(5, 5));
    // The frame block is drawn in the cells, not sewn as a block of the design.
    EXPECT_EQ(zweit.GetStichfolgeListe().GetCount(), 2);
    ASSERT_TRUE(zweit.OnSaveDocument(Pfad("t2.NCS").c_str()));
    EXPECT_EQ(ErsterUnterschied(LeseDatei(Pfad("t2.NCS")), erst), std::string::npos);
}

TEST_F(DesignDateiTest, ABlockStoredTwiceIsRefused) {
    {
        // The frame block also in the design-block list: the list refers
        // back to it, which a reader must not take (two owners).
        CEdit_Doc doc;
        doc.OnNewDocument();
        BaueKleinesMuster(doc);
        CBaustein* zweimal = doc.GetBausteine().GetAt(int(0));
        doc.SetSchablonenRahmen(zweimal);
        const bool gespeichert = doc.OnSaveDocument(Pfad("doppelt.NC").c_str()) != FALSE;
        EXPECT_TRUE(gespeichert);
        // One owner again before the document goes.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().RemoveHead();
        doc.SetSchablonenRahmen(nullptr);
    }
    ui::ModalScript script;
    script.Then(Box("doppelt.NC", IDOK));
    CEdit_Doc leser;
    EXPECT_FALSE(leser.OnOpenDocument(Pfad("doppelt.NC").c_str()));
    EXPECT_EQ(leser.GetLetzterDateiFehler(), CEdit_Doc::kDateiBeschaedigt);
    EXPECT_TRUE(leser.GetBausteine().IsEmpty());
}

TEST_F(DesignDateiTest, AStitchObjectOfTwoBlocksIsRefused) {
    ASSERT_TRUE(SpeichereGeteiltesObjekt(Pfad("geteilt.NC")));
    ui::ModalScript script;
    script.Then(Box("geteilt.NC", IDOK));
    CEdit_Doc leser;
    EXPECT_FALSE(leser.OnOpenDocument(Pfad("geteilt.NC").c_str()));
    EXPECT_EQ(leser.GetLetzterDateiFehler(), CEdit_Doc::kDateiBeschaedigt);
    EXPECT_TRUE(leser.GetBausteine().IsEmpty());
}

struct Schaden {
    const char* name;
    std::function<Bytes(const Bytes&)> mache;
    CEdit_Doc::DateiFehler fehler;
};

TEST_F(DesignDateiTest, DamagedFilesAreRefusedAndTheOpenDesignStays) {
    CEdit_Doc quelle;
    const Bytes gut = SpeichereVolles(quelle, "gut.NC");
    const size_t offset = ArchivOffset(gut);
    const size_t trailer = gut.size() - 16;
    const auto gekuerzt = [](size_t n) {
        return [n](const Bytes& b) { return Bytes(b.begin(), b.begin() + std::ptrdiff_t(n)); };
    };
    const size_t textZahl = Finde(gut, "TXTFUNK") - 1 - 2 - 2;  // count, number, length
    std::vector<Schaden> faelle = {
        {"empty", gekuerzt(0), CEdit_Doc::kDateiZuKurz},
        {"one record", gekuerzt(4), CEdit_Doc::kDateiZuKurz},
        {"cut at the archive section", gekuerzt(offset), CEdit_Doc::kDateiKeineDesignDatei},
        {"cut inside the archive section", gekuerzt(offset + 100),
         CEdit_Doc::kDateiKeineDesignDatei},
        {"cut at the trailer", gekuerzt(trailer), CEdit_Doc::kDateiKeineDesignDatei},
        {"last byte missing", gekuerzt(gut.size() - 1), CEdit_Doc::kDateiKeineDesignDatei},
        {"a byte changed",
         [&](const Bytes& b) {
             Bytes x = b;
             x[offset + 200] ^= 0x40;
             return x;
         },
         CEdit_Doc::kDateiPruefsumme},
        {"layout 2",
         [&](const Bytes& b) {
             return Ersetze(b, offset + 6, 2, {2, 0});
         },
         CEdit_Doc::kDateiLayoutNeuer},
        {"not our archive", [&](const Bytes& b) { return Ersetze(b, offset, 1, {'X'}); },
         CEdit_Doc::kDateiKeineDesignDatei},
        {"archive offset off by a record",
         [&](const Bytes& b) {
             Bytes x = b;
             SetzeU32(x, trailer, uint32_t(offset - 4));
             SetzeU32(x, trailer + 8, DateiPruefsumme(x.data(), trailer + 8));
             return x;
         },
         CEdit_Doc::kDateiBeschaedigt},
        {"stitch section without its end record",
         [&](const Bytes& b) {
             Bytes x = Ersetze(b, offset - 4, 4, {0, 0, 0, 0});
             return x;
         },
         CEdit_Doc::kDateiBeschaedigt},
        {"text-function count too large",
         [&](const Bytes& b) {
             return Ersetze(b, textZahl, 2, {0xFE, 0xFF});
         },
         CEdit_Doc::kDateiBeschaedigt},
        {"archive section with a byte more",
         [&](const Bytes& b) { return Ersetze(b, trailer, 0, {0}); }, CEdit_Doc::kDateiBeschaedigt},
        {"archive section a byte short",
         [&](const Bytes& b) { return Ersetze(b, trailer - 1, 1, {}); },
         CEdit_Doc::kDateiBeschaedigt},
    };

    CEdit_Doc offen;
    ASSERT_TRUE(offen.OnOpenDocument(Pfad("gut.NC").c_str()));
    for (const Schaden& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SchreibeDatei(m_folder / "kaputt.NC", fall.mache(gut));
        ui::ModalScript script;
        script.Then(Box("kaputt.NC", IDOK));
        EXPECT_FALSE(offen.OnOpenDocument(Pfad("kaputt.NC").c_str()));
        EXPECT_EQ(offen.GetLetzterDateiFehler(), fall.fehler);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_FALSE(offen.IsModified());
        ASSERT_TRUE(offen.OnSaveDocument(Pfad("wieder.NC").c_str()));
        EXPECT_EQ(ErsterUnterschied(LeseDatei(Pfad("wieder.NC")), gut), std::string::npos);
    }
    EXPECT_TRUE(ui::TakeModalFailures().empty());
}

// Bytes of the archive section changed in turn, the checksum made right
// again: each file is refused or read whole, never a crash or a leak, and what
// is read saves again.
TEST_F(DesignDateiTest, ChangedArchiveBytesAreRefusedOrReadWhole) {
    CEdit_Doc quelle;
    const Bytes gut = SpeichereVolles(quelle, "gut.NC");
    const size_t offset = ArchivOffset(gut);
    const size_t trailer = gut.size() - 16;
    int gelesen = 0;
    int abgelehnt = 0;
    // Every third byte of the block records at the end, a sample before them
    // (a sweep over every byte passes too, but takes long under the sanitizers).
    const size_t bloecke = trailer - 400;
    for (size_t ort = offset; ort < trailer; ort += ort < bloecke ? 211 : 3) {
        Bytes b = gut;
        b[ort] ^= 0xA5;
        TrailerNeu(b);
        CEdit_Doc doc;
        const CEdit_Doc::DateiFehler fehler = doc.LeseDesignBytes(b);
        if (fehler == CEdit_Doc::kDateiOk) {
            ++gelesen;
            doc.BaueStichfolgeNeu();
            Bytes wieder;
            EXPECT_EQ(doc.SchreibeDesignBytes(wieder), CEdit_Doc::kDateiOk) << ort;
        } else {
            ++abgelehnt;
        }
    }
    // Colour and header bytes change values only; counts and lengths refuse.
    EXPECT_GT(gelesen, 0);
    EXPECT_GT(abgelehnt, 0);
}

// The extents sum the moves: more than 2^31 units in all (a damaged file's
// far point split into records) stay a clamped extent.
TEST_F(DesignDateiTest, StatisticsOfVeryLongRunsClampTheExtents) {
    CEdit_Doc doc;
    CDatenArray daten;
    doc.SchreibeAnfangszustand(daten);
    for (int i = 0; i < 140000; ++i) {
        daten.Add(StichDaten(16383, -16383));
    }
    CEdit_Doc::AnhaengenEnde(daten);
    doc.AktualisiereKopfStatistik(daten);
    const BYTE* kopfG = doc.GetKopfG();
    EXPECT_EQ(kopfG[8] | kopfG[9] << 8, 0x8000);    // min y
    EXPECT_EQ(kopfG[10] | kopfG[11] << 8, 0x7FFF);  // max x
}

TEST_F(DesignDateiTest, CarriedMacrosArePlacedOnlyAsPlainNamesAndOnlyFromAWholeFile) {
    const auto makros = m_folder / "makros";
    std::filesystem::create_directories(makros);
    SetPfad(kPfadMakros, CString(makros.string().c_str()));
    CEdit_Doc quelle;
    SpeichereVolles(quelle, "gut.NC");
    // A line of the design sews the macro "ok.mk"; only files the design's
    // objects name are placed.
    auto* makroLinie = new CRunningObject();
    makroLinie->RunningMakro = "ok.mk";
    quelle.GetBausteine().AddTail(new CDatenBaustein(makroLinie, CFloatVect(0, 0)));
    quelle.BaueStichfolgeNeu();
    ASSERT_TRUE(quelle.OnSaveDocument(Pfad("gut.NC").c_str()));
    const Bytes gut = LeseDatei(Pfad("gut.NC"));
    // The macro section follows the header section: replace its closing
    // empty name with two files and the close.
    const size_t kopf = Speichere([&](CArchive& ar) { quelle.SerializeKopf(ar); }).size();
    const size_t ort = ArchivOffset(gut) + 12 + kopf;
    ASSERT_EQ(gut[ort], 0);
    Bytes abschnitt = {4,   '.', '.', '/', 'x', 1, 0, 0, 0,   'X', 5, 'o',
                       'k', '.', 'm', 'k', 2,   0, 0, 0, 'o', 'k', 0};
    const Bytes mitMakros = Ersetze(gut, ort, 1, abschnitt);

    // A file damaged after the section places nothing.
    Bytes kaputt = mitMakros;
    kaputt.erase(kaputt.end() - 17);
    TrailerNeu(kaputt);
    SchreibeDatei(m_folder / "k.NC", kaputt);
    {
        ui::ModalScript script;
        script.Then(Box("k.NC", IDOK));
        CEdit_Doc doc;
        EXPECT_FALSE(doc.OnOpenDocument(Pfad("k.NC").c_str()));
    }
    EXPECT_FALSE(std::filesystem::exists(makros / "ok.mk"));

    SchreibeDatei(m_folder / "m.NC", mitMakros);
    CEdit_Doc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Pfad("m.NC").c_str()));
    EXPECT_EQ(LeseDatei(makros / "ok.mk"), (Bytes{'o', 'k'}));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "x"));
    EXPECT_FALSE(std::filesystem::exists(makros / "x"));
}

TEST_F(DesignDateiTest, ImportAppendsTheFilesBlocksAfterTheDesigns) {
    CEdit_Doc quelle;
    quelle.OnNewDocument();
    BaueKleinesMuster(quelle);
    ASSERT_TRUE(quelle.OnSaveDocument(Pfad("q.NC").c_str()));

    CEdit_Doc doc;
    doc.OnNewDocument();
    auto* eigen = design_test::Block(CFloatVect(-50, 0), {{10, 0}}, 0);
    doc.GetBausteine().AddTail(eigen);
    doc.BaueStichfolgeNeu();
    CDWordArray ids;
    ASSERT_TRUE(doc.ImportiereMuster(Pfad("q.NC").c_str(), ids));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.GetBausteine().GetCount(), 3);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(int(ids[0]), doc.GetBausteine().GetAt(int(1))->GetId());
    EXPECT_EQ(int(ids[1]), doc.GetBausteine().GetAt(int(2))->GetId());
    // The design's own block is sewn first, the imported ones after it, numbered on.
    ASSERT_EQ(doc.GetStichfolgeListe().GetCount(), 3);
    EXPECT_EQ(doc.GetStichfolgeListe().GetAt(int(0)), eigen);
    EXPECT_EQ(static_cast<CDatenBaustein*>(doc.GetStichfolgeListe().GetAt(int(2)))->GetNumber(), 2);

    ui::ModalScript script;
    script.Then(Box("fehlt.NC", IDOK));
    EXPECT_FALSE(doc.ImportiereMuster(Pfad("fehlt.NC").c_str(), ids));
    EXPECT_EQ(doc.GetBausteine().GetCount(), 3);
    EXPECT_EQ(ids.GetSize(), 2);
}

TEST_F(DesignDateiTest, TextBlocksFindTheirDrawingLinesInOpenedAndImportedDesigns) {
    using design_test::Linie;
    using design_test::TextAuf;
    CEdit_Doc quelle;
    quelle.OnNewDocument();
    BaueKleinesMuster(quelle);
    quelle.GetZeichenlinien().AddTail(Linie(500));
    quelle.GetZeichenlinien().AddTail(Linie(2000));
    quelle.GetZeichenlinien().SetParent(0);
    auto* gruppe = new CGruppe;
    gruppe->GetChildren().AddTail(
        TextAuf(static_cast<CHelplineBaustein*>(quelle.GetZeichenlinien().GetAt(int(1)))));
    quelle.GetBausteine().AddTail(gruppe);
    ASSERT_TRUE(quelle.OnSaveDocument(Pfad("t.NC").c_str()));
    const auto TextIn = [](CEdit_Doc& doc, int index) {
        auto* g = static_cast<CGruppe*>(doc.GetBausteine().GetAt(index));
        return static_cast<CTextBaustein*>(g->GetFirstBaustein());
    };

    CEdit_Doc offen;
    ASSERT_TRUE(offen.OnOpenDocument(Pfad("t.NC").c_str()));
    EXPECT_EQ(TextIn(offen, 2)->GetHelpline(), offen.GetZeichenlinien().GetAt(int(1)));

    // Imported behind a line of the design's own, the text keeps its line
    // and stores the line's new place.
    CEdit_Doc doc;
    doc.OnNewDocument();
    doc.GetZeichenlinien().AddTail(Linie(100));
    CDWordArray ids;
    ASSERT_TRUE(doc.ImportiereMuster(Pfad("t.NC").c_str(), ids));
    EXPECT_EQ(TextIn(doc, 2)->GetHelpline(), doc.GetZeichenlinien().GetAt(int(2)));
    ASSERT_TRUE(doc.OnSaveDocument(Pfad("u.NC").c_str()));
    CEdit_Doc wieder;
    ASSERT_TRUE(wieder.OnOpenDocument(Pfad("u.NC").c_str()));
    EXPECT_EQ(TextIn(wieder, 2)->GetHelplineLink(), 3);
    EXPECT_EQ(TextIn(wieder, 2)->GetHelpline(), wieder.GetZeichenlinien().GetAt(int(2)));
}

// The layout command "importieren" reads through the design view into the
// view's document: undo takes the imported blocks out again, redo brings
// them back under their ids.
TEST_F(DesignDateiTest, ImportCommandReadsTheFileThroughTheView) {
    CEdit_Doc quelle;
    quelle.OnNewDocument();
    BaueKleinesMuster(quelle);
    ASSERT_TRUE(quelle.OnSaveDocument(Pfad("q.NC").c_str()));

    undo_test::FakeDesign design;
    design.doc.OnNewDocument();
    CStringList dateien;
    dateien.AddTail(CString(Pfad("q.NC").c_str()));
    CUndoManager& history = design.doc.GetUndoManager();
    ASSERT_TRUE(history.Add(&design.view, new ImportierenCommand(dateien)));
    ASSERT_EQ(design.doc.GetBausteine().GetCount(), 2);
    const int ersteId = design.doc.GetBausteine().GetAt(int(0))->GetId();

    ASSERT_TRUE(history.Undo(&design.view));
    EXPECT_EQ(design.doc.GetBausteine().GetCount(), 0);
    ASSERT_TRUE(history.Redo(&design.view));
    ASSERT_EQ(design.doc.GetBausteine().GetCount(), 2);
    EXPECT_EQ(design.doc.GetBausteine().GetAt(int(0))->GetId(), ersteId);
}

struct Antwort {
    const char* name;
    INT_PTR antwort;
    BOOL ergebnis;
    bool gespeichert;
};

TEST_F(DesignDateiTest, SaveModifiedAsksThroughTheModalHook) {
    const Antwort faelle[] = {
        {"yes saves", IDYES, TRUE, true},
        {"no drops", IDNO, TRUE, false},
        {"cancel keeps", IDCANCEL, FALSE, false},
    };
    for (const Antwort& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::filesystem::remove(Pfad("s.NC"));
        CEdit_Doc doc;
        doc.OnNewDocument();
        doc.SetPathName(Pfad("s.NC").c_str(), FALSE);
        EXPECT_TRUE(doc.SaveModified());  // unchanged: no question
        BaueKleinesMuster(doc);
        doc.SetModifiedFlag(TRUE);
        ui::ModalScript script;
        script.Then(Box("s.NC", fall.antwort));
        EXPECT_EQ(doc.SaveModified(), fall.ergebnis);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(std::filesystem::exists(Pfad("s.NC")), fall.gespeichert);
        EXPECT_EQ(doc.IsModified() != FALSE, !fall.gespeichert);
    }
}

// An application that answers the file dialog with a path (empty: cancelled).
class DateiwahlApp : public CWinApp {
public:
    BOOL DoPromptFileName(CString& name, UINT, DWORD, BOOL, CDocTemplate*) override {
        vorgabe = name;
        ++fragen;
        if (antwort.empty()) {
            return FALSE;
        }
        name = antwort.c_str();
        return TRUE;
    }
    std::string antwort;
    CString vorgabe;
    int fragen = 0;
};

TEST_F(DesignDateiTest, SaveAndSaveAsCommandsOfTheFileMenu) {
    DateiwahlApp app;
    CEdit_Doc doc;
    doc.OnNewDocument();
    BaueKleinesMuster(doc);
    const auto Befehl = [&doc](UINT id) { return doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); };

    // A new design asks for its path; cancelled, nothing is written.
    EXPECT_TRUE(Befehl(CEdit_Doc::kBefehlSpeichern));
    EXPECT_EQ(app.fragen, 1);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    app.antwort = Pfad("neu.NC");
    EXPECT_TRUE(Befehl(CEdit_Doc::kBefehlSpeichern));
    EXPECT_EQ(app.fragen, 2);
    EXPECT_STREQ(doc.GetPathName(), Pfad("neu.NC").c_str());
    EXPECT_TRUE(std::filesystem::exists(Pfad("neu.NC")));

    // With a path, saving asks nothing.
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(Befehl(CEdit_Doc::kBefehlSpeichern));
    EXPECT_EQ(app.fragen, 2);
    EXPECT_FALSE(doc.IsModified());

    // Save As offers the present path and takes the chosen one.
    app.antwort = Pfad("anders.NC");
    EXPECT_TRUE(Befehl(CEdit_Doc::kBefehlSpeichernUnter));
    EXPECT_EQ(app.fragen, 3);
    EXPECT_STREQ(app.vorgabe, Pfad("neu.NC").c_str());
    EXPECT_STREQ(doc.GetPathName(), Pfad("anders.NC").c_str());
    EXPECT_EQ(ErsterUnterschied(LeseDatei(Pfad("anders.NC")), LeseDatei(Pfad("neu.NC"))),
              std::string::npos);
}

TEST_F(DesignDateiTest, AFailedSaveKeepsTheOldFileAndTheDesignModified) {
    CEdit_Doc doc;
    const Bytes alt = SpeichereVolles(doc, "alt.NC");
    std::filesystem::create_directories(m_folder / "ordner.NC");
    doc.AddMarkierungspunkt(CPoint(1, 1));
    {
        ui::ModalScript script;
        script.Then(Box("ordner.NC", IDOK));
        EXPECT_FALSE(doc.OnSaveDocument(Pfad("ordner.NC").c_str()));
        EXPECT_EQ(doc.GetLetzterDateiFehler(), CEdit_Doc::kDateiNichtSchreibbar);
    }
    EXPECT_TRUE(doc.IsModified());
    EXPECT_STREQ(reinterpret_cast<const char*>(doc.GetDateiZustand() + 6), "alt");
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "ordner.NC"));
    EXPECT_EQ(ErsterUnterschied(LeseDatei(Pfad("alt.NC")), alt), std::string::npos);
    EXPECT_TRUE(ui::TakeModalFailures().empty());
}

TEST_F(DesignDateiTest, CheckAndSaveReportsItsStatus) {
    int status = 0;
    CEdit_Doc leer;
    leer.OnNewDocument();
    EXPECT_FALSE(leer.PruefeUndSpeichere(0, status));
    EXPECT_EQ(status, 1);

    CEdit_Doc mitZustand;
    mitZustand.OnNewDocument();
    BaueKleinesMuster(mitZustand);
    mitZustand.GetAnfangszustand().m_Art = kZustandMit;
    status = 0;
    EXPECT_FALSE(mitZustand.PruefeUndSpeichere(0, status));
    EXPECT_EQ(status, 1);

    CEdit_Doc ohneZiel;
    ohneZiel.OnNewDocument();
    BaueKleinesMuster(ohneZiel);
    status = 0;
    EXPECT_FALSE(ohneZiel.PruefeUndSpeichere(0, status));
    EXPECT_EQ(status, 4);

    ohneZiel.SetPathName(Pfad("p.NC").c_str(), FALSE);
    status = 0;
    EXPECT_TRUE(ohneZiel.PruefeUndSpeichere(3, status));
    EXPECT_TRUE(std::filesystem::exists(Pfad("p.NC")));
    EXPECT_EQ(ohneZiel.GetZielSlot(), 3);

    // Without a machine link the machine cannot be reached.
    EXPECT_FALSE(ohneZiel.SpeichereInRingpuffer(status));
    EXPECT_EQ(status, 4101);
}

// A machine link that writes into one file and answers with a set status.
struct ProbeMaschinenLink {
    static inline std::string pfad;
    static inline std::string name;
    static inline int antwort = 0;
    static inline int aufrufe = 0;
    static int Senden(const CString& muster, CEdit_Doc::MaschinenDateiSchreiber schreibe, void* kontext) {
        ++aufrufe;
        name = muster;
        if (antwort != 0) {
            return antwort;
        }
        return schreibe(kontext, pfad.c_str()) ? 0 : 5;
    }
};

class ZaehlendeAnzeige : public CBitteWartenDlg::Anzeige {
public:
    BOOL Oeffnen(const CString*) override {
        ++geoeffnet;
        return TRUE;
    }
    void Schliessen() override { ++geschlossen; }
    void Punkt() override {}
    int geoeffnet = 0;
    int geschlossen = 0;
};

TEST_F(DesignDateiTest, CheckAndSaveCalculatesATemplateDesignWhileAskingToWait) {
    struct Fall {
        const char* name;
        int layoutTyp;  // template kind - 1
        int fenster;    // please-wait windows shown
    };
    for (const Fall& fall : {Fall{"kind 1", 0, 1}, Fall{"kind 2", 1, 0}, Fall{"kind 3", 2, 1}}) {
        SCOPED_TRACE(fall.name);
        ZaehlendeAnzeige anzeige;
        CBitteWartenDlg::Anzeige* vorher = CBitteWartenDlg::SetAnzeige(&anzeige);
        CEdit_Doc doc;
        doc.OnNewDocument();
        BaueKleinesMuster(doc);
        CSchablonenPara s;
        s.m_nLayoutTyp = fall.layoutTyp;
        doc.SetSchablone(s);
        doc.SetPathName(Pfad("v.NCS").c_str(), FALSE);
        int status = 0;
        EXPECT_TRUE(doc.PruefeUndSpeichere(0, status));
        // Sent to the machine, the letters are computed the same way.
        ProbeMaschinenLink::pfad = Pfad("s.K00");
        ProbeMaschinenLink::antwort = 0;
        CEdit_Doc::SetMaschinenSender(&ProbeMaschinenLink::Senden);
        EXPECT_TRUE(doc.SpeichereInRingpuffer(status));
        CEdit_Doc::SetMaschinenSender(nullptr);
        CBitteWartenDlg::SetAnzeige(vorher);
        EXPECT_EQ(anzeige.geoeffnet, 2 * fall.fenster);
        EXPECT_EQ(anzeige.geschlossen, 2 * fall.fenster);
    }
}

TEST_F(DesignDateiTest, TheMachineLinkTakesTheDesignsMachineFileOrItsStatusIsReported) {
    ProbeMaschinenLink::pfad = Pfad("ring/slot.K00");
    ProbeMaschinenLink::aufrufe = 0;
    CEdit_Doc::SetMaschinenSender(&ProbeMaschinenLink::Senden);
    struct LinkZurueck {
        ~LinkZurueck() { CEdit_Doc::SetMaschinenSender(nullptr); }
    } zurueck;
    struct Fall {
        const char* name;
        bool leer;
        bool ordner;  // the link's folder exists
        int antwort;
        int status;   // 0: sent
        int aufrufe;
    };
    const Fall faelle[] = {
        {"sent", false, true, 0, 0, 1},
        {"empty design", true, true, 0, 1, 0},
        {"target refuses", false, true, 3, 3, 1},
        {"file not written", false, false, 0, 5, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove_all(Pfad("ring"));
        if (f.ordner) {
            std::filesystem::create_directories(Pfad("ring"));
        }
        ProbeMaschinenLink::antwort = f.antwort;
        ProbeMaschinenLink::aufrufe = 0;
        CEdit_Doc doc;
        doc.OnNewDocument();
        if (!f.leer) {
            BaueKleinesMuster(doc);
        }
        doc.SetPathName(Pfad("Probe.NC").c_str(), FALSE);
        int status = -1;
        EXPECT_EQ(doc.SpeichereInRingpuffer(status) != FALSE, f.status == 0);
        EXPECT_EQ(ProbeMaschinenLink::aufrufe, f.aufrufe);
        if (f.status == 0) {
            EXPECT_EQ(ProbeMaschinenLink::name, "Probe");
            CDatenArray daten;
            doc.BaueDateiStichdaten(daten);
            ASSERT_TRUE(doc.SchreibeMaschinenDatei(Pfad("eigen.K00").c_str(), daten));
            EXPECT_EQ(LeseDatei(ProbeMaschinenLink::pfad), LeseDatei(Pfad("eigen.K00")));
        } else {
            EXPECT_EQ(status, f.status);
            EXPECT_FALSE(std::filesystem::exists(ProbeMaschinenLink::pfad));
        }
        // Sending is no save: the last save target stays unset.
        EXPECT_TRUE(doc.GetZielDatei().IsEmpty());
    }
}

struct StatusText {
    int code;
    const char* text;
};

TEST_F(DesignDateiTest, RingBufferStatusTextsQuoteThePath) {
    const StatusText faelle[] = {
        {4097, "Ringbufferzugriff nicht m\xF6glich (1)"},
        {4098, "Ringbufferzugriff nicht m\xF6glich (2)\nPath:<D:\\Ring>"},
        {4099, "Kollision beim Zugriff auf Kesto.INI (3)\nPath:<D:\\Ring>"},
        {4100, "Ringbuffer nicht aktiv (4)\nPath:<D:\\Ring>"},
        {4101, "Ringbufferverwaltung nicht eingerichtet (5)\nPath:<D:\\Ring>"},
        {4102, ""},
        {3, "Kein Platz im Ringpuffer frei!"},
        {0, ""},
    };
    CEdit_Doc doc;
    for (const StatusText& fall : faelle) {
        EXPECT_STREQ(doc.GetSpeicherStatusText(fall.code, "D:\\Ring"), fall.text) << fall.code;
    }
    // Without a ring buffer's path the text still names the failure.
    EXPECT_STREQ(doc.GetSpeicherStatusText(4100), "Ringbuffer nicht aktiv (4)\nPath:<>");
}

struct Flaeche {
    const char* name;
    int art;
    bool variabel;
    CRect erwartet;
};

TEST_F(DesignDateiTest, DrawingAreaOfTheTemplateKinds) {
    // 3 columns, 2 rows of 400 x 300 cells, column gap 50, row gap 20;
    // variable row distances 70 (and a second one no row uses).
    const Flaeche faelle[] = {
        {"kind 1", 1, false, CRect(-100, 100 - 900, -100 + 1500, 100)},
        {"kind 2", 2, false, CRect(-100, 100 - 740, -100 + 1450, 100)},
        {"kind 2 variable", 2, true, CRect(-100, 100 - 790, -100 + 1450, 100)},
        {"kind 3", 3, false, CRect(-100, 100 - 900, -100 + 1600, 100)},
    };
    for (const Flaeche& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CEdit_Doc doc;
        CSchablonenPara s;
        s.m_nLayoutTyp = fall.art - 1;
        s.m_nSpalten = 3;
        s.m_nZeilen = 2;
        s.m_nZellenBreite = 400;
        s.m_nZellenHoehe = 300;
        s.m_nSpaltenAbstand = 50;
        s.m_nZeilenAbstand = 20;
        s.m_bVariableZeilenAbstaende = fall.variabel ? 1 : 0;
        s.m_ZeilenAbstaende.Add(70);
        s.m_ZeilenAbstaende.Add(999);
        doc.SetSchablone(s);
        doc.SetUrsprung(CPoint(-100, 100));
        CRect r;
        doc.GetZeichenflaeche(r);
        EXPECT_EQ(r, fall.erwartet);
        // Centring never moves a template design's area.
        doc.GetBausteine().AddTail(design_test::Block(CFloatVect(90000, 0), {{10, 0}}));
        doc.ZentriereZeichenflaeche();
        EXPECT_EQ(doc.GetUrsprung(), CPoint(-100, 100));
    }
}

}  // namespace
