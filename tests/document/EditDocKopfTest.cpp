// The header section: its record form, tolerated lengths, the optional
// block, the template block's two sizes and the head distance.

#include <memory>

#include <gtest/gtest.h>

#include "document/ArchivHilfe.h"
#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "platform/core/Exceptions.h"

namespace {

using EditDocKopfTest = DocumentUmgebung;

std::vector<BYTE> Kopfbytes(CEdit_Doc& doc) {
    return Speichere([&](CArchive& ar) { doc.SerializeKopf(ar); });
}

void LadeKopf(CEdit_Doc& doc, const std::vector<BYTE>& bytes) {
    Lade(bytes, [&](CArchive& ar) { doc.SerializeKopf(ar); });
}

void HaengeBlockAn(std::vector<BYTE>& bytes, const BYTE* block, int laenge) {
    HaengeU16An(bytes, laenge);
    bytes.insert(bytes.end(), block, block + laenge);
}

// The section of a cleared design, built from the block layout.
TEST_F(EditDocKopfTest, GoldenBytesOfAClearedDesign) {
    SetzeProfil("MinimalerStich", 7);
    CEdit_Doc::VergissMinimalerStich();
    CEdit_Doc doc;
    doc.SetzeKopfVorgaben();
    CEdit_Doc::VergissMinimalerStich();

    std::vector<BYTE> kopfG(52, 0), kopfKl(800, 0), null46(46, 0), null24(24, 0), null2(2, 0);
    kopfG[0] = 127;
    for (int offset : {20, 22, 28, 30, 32}) kopfG[size_t(offset)] = 100;
    kopfG[36] = 1;
    kopfG[37] = 7;
    kopfKl[443] = 1;
    std::vector<BYTE> erwartet;
    HaengeBlockAn(erwartet, kopfG.data(), 52);
    HaengeBlockAn(erwartet, kopfKl.data(), 800);
    HaengeBlockAn(erwartet, null46.data(), 46);
    HaengeBlockAn(erwartet, null24.data(), 24);
    HaengeBlockAn(erwartet, null2.data(), 2);
    HaengeU16An(erwartet, 0);  // no 434-byte block
    std::vector<BYTE> null(7872, 0);
    HaengeBlockAn(erwartet, null.data(), 2114);
    HaengeBlockAn(erwartet, null.data(), 28);  // no template: the short form
    HaengeU16An(erwartet, 0);                  // no head selections
    HaengeBlockAn(erwartet, null.data(), 7872);
    EXPECT_EQ(Kopfbytes(doc), erwartet);
}

// Stored lengths differing from the block sizes: a longer record fills the
// block and is skipped whole, a shorter one leaves the rest zero.
TEST_F(EditDocKopfTest, OtherRecordLengthsAreTolerated) {
    CEdit_Doc quelle;
    quelle.SetzeKopfVorgaben();
    quelle.GetKopfKl()[799] = 0x55;
    quelle.GetKopfG()[51] = 0x66;
    quelle.GetKopfMa()[3] = 0x11;
    const auto normal = Kopfbytes(quelle);
    const size_t kopfKlLaenge = 2 + 52;
    const size_t kopfKlEnde = kopfKlLaenge + 2 + 800;

    struct Fall {
        const char* name;
        std::vector<BYTE> bytes;
        BYTE kopfG51;
        BYTE kopfKl799;
    };
    auto lang = normal;  // KopfKl as 900 bytes
    lang[kopfKlLaenge] = BYTE(900 & 0xFF);
    lang[kopfKlLaenge + 1] = BYTE(900 >> 8);
    lang.insert(lang.begin() + std::ptrdiff_t(kopfKlEnde), 100, BYTE(0xEE));
    auto kurz = normal;  // KopfG as 40 bytes
    kurz[0] = 40;
    kurz.erase(kurz.begin() + 2 + 40, kurz.begin() + 2 + 52);

    for (const Fall& f : {Fall{"KopfKl of 900", lang, 0x66, 0x55}, Fall{"KopfG of 40", kurz, 0, 0x55}}) {
        CEdit_Doc doc;
        doc.GetKopfG()[45] = 0x77;
        LadeKopf(doc, f.bytes);
        EXPECT_EQ(doc.GetKopfG()[51], f.kopfG51) << f.name;
        EXPECT_EQ(doc.GetKopfG()[45], 0) << f.name;
        EXPECT_EQ(doc.GetKopfKl()[799], f.kopfKl799) << f.name;
        // The blocks after it are in their places.
        EXPECT_EQ(doc.GetKopfMa()[3], 0x11) << f.name;
        EXPECT_EQ(doc.GetKopfG()[0], 127) << f.name;
    }
}

TEST_F(EditDocKopfTest, OptionalBlockAndTemplateBlockSizes) {
    struct Fall {
        const char* name;
        bool zusatz;
        bool schablone;
        size_t laenge;
    };
    const size_t basis = (2 + 52) + (2 + 800) + (2 + 46) + (2 + 24) + (2 + 2) + 2 + (2 + 2114) +
                         2 + 2 + (2 + 7872);  // template length word, head selections
    // The descriptor of a template design follows the section.
    const size_t para = 2 + 1 + 80 + 2 + 1;
    for (const Fall f : {Fall{"plain", false, false, basis + 28},
                         Fall{"template", false, true, basis + 1154 + para},
                         Fall{"optional block", true, false, basis + 434 + 28}}) {
        CEdit_Doc quelle;
        std::vector<BYTE> zusatz;
        if (f.zusatz) {
            // Only a design read with the block carries it.
            auto bytes = Kopfbytes(quelle);
            const size_t ort = (2 + 52) + (2 + 800) + (2 + 46) + (2 + 24) + (2 + 2);
            bytes[ort] = BYTE(434 & 0xFF);
            bytes[ort + 1] = BYTE(434 >> 8);
            bytes.insert(bytes.begin() + std::ptrdiff_t(ort + 2), 434, BYTE(0x3C));
            LadeKopf(quelle, bytes);
            ASSERT_TRUE(quelle.HasZusatzblock());
        }
        if (f.schablone) {
            quelle.GetSchablone();
            quelle.SetSchablonenArt(1);
            quelle.GetSchablonenBlock()[1153] = 0x9A;
        }
        const auto bytes = Kopfbytes(quelle);
        EXPECT_EQ(bytes.size(), f.laenge) << f.name;

        CEdit_Doc ziel;
        LadeKopf(ziel, bytes);
        EXPECT_EQ(ziel.HasZusatzblock(), f.zusatz) << f.name;
        EXPECT_EQ(ziel.HasSchablone(), f.schablone) << f.name;
        EXPECT_EQ(ziel.GetSchablonenBlock()[1153], f.schablone ? 0x9A : 0) << f.name;
        EXPECT_EQ(Kopfbytes(ziel), bytes) << f.name;
    }
}

// The descriptor travels exactly with a set template word, so the reader
// finds what the writer wrote.
TEST_F(EditDocKopfTest, DescriptorFollowsTheTemplateWord) {
    struct Fall {
        const char* name;
        bool deskriptor;
        bool wort;
        size_t zusatz;  // bytes after the short section
    };
    const size_t deskriptor = 2 + 1 + 80 + 2 + 1;
    for (const Fall f : {Fall{"descriptor, no template word", true, false, 0},
                         Fall{"template word, no descriptor", false, true, 1126 + deskriptor}}) {
        CEdit_Doc quelle;
        if (f.deskriptor) quelle.GetSchablone()->m_strName = "x";
        if (f.wort) quelle.GetSchablonenBlock()[7] = 0x80;
        const auto bytes = Kopfbytes(quelle);
        EXPECT_EQ(bytes.size(), Kopfbytes(*std::make_unique<CEdit_Doc>()).size() + f.zusatz) << f.name;
        CEdit_Doc ziel;
        LadeKopf(ziel, bytes);
        EXPECT_EQ(ziel.HasSchablone(), f.wort) << f.name;
        EXPECT_EQ(Kopfbytes(ziel), bytes) << f.name;
    }
}

TEST_F(EditDocKopfTest, ATruncatedSectionRaises) {
    CEdit_Doc quelle;
    auto bytes = Kopfbytes(quelle);
    bytes.resize(bytes.size() - 1);
    CEdit_Doc ziel;
    EXPECT_THROW(LadeKopf(ziel, bytes), CArchiveException);
}

TEST_F(EditDocKopfTest, HeadDistance) {
    struct Fall {
        int abstand;
        BYTE rest;
        BYTE hunderter;
    };
    for (const Fall f : {Fall{0, 0, 0}, Fall{99, 99, 0}, Fall{100, 0, 1}, Fall{1234, 34, 12}}) {
        CEdit_Doc doc;
        doc.SetKopfabstand(f.abstand);
        EXPECT_EQ(doc.GetKopfKl()[759], f.rest) << f.abstand;
        EXPECT_EQ(doc.GetKopfKl()[760], f.hunderter) << f.abstand;
        EXPECT_EQ(doc.GetKopfabstand(), f.abstand);
        EXPECT_EQ(doc.IsModified() != 0, f.abstand != 0) << f.abstand;
    }
}

}  // namespace
