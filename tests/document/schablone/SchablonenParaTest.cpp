// The template descriptor's stored form, the document's template kind and
// the page a template design's cells lie on.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "document/ArchivHilfe.h"
#include "document/EditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "platform/core/Exceptions.h"

namespace {

// Sets only some of the members, so the tests also pin defaults: GoldenBytes expects 100 and 100
// as the last two of the twenty numbers and 1, 1, 100 inside the field, none of which is set here.
// The negative cell height and row distance put signed values through the record.
void FuelleBeispiel(CSchablonenPara& para) {
    para.m_strName = "Etikett";
    para.m_nLayoutTyp = 1;
    para.m_nZellen = 6;
    para.m_nSpalten = 3;
    para.m_nZeilen = 2;
    para.m_nZellenBreite = 500;
    para.m_nZellenHoehe = -250;
    para.m_ZeilenAbstaende.Add(int16_t(-7));
    para.m_ZeilenAbstaende.Add(int16_t(300));
    para.m_nFelder = 1;
    para.m_Felder[0].art = 2;
    para.m_Felder[0].schrift = "Block";
    para.m_Felder[0].text = "A";
}

TEST(SchablonenParaTest, GoldenBytes) {
    CSchablonenPara para;
    FuelleBeispiel(para);
    const auto bytes = Speichere([&](CArchive& ar) { para.Serialize(ar); });

    std::vector<BYTE> erwartet;
    HaengeU16An(erwartet, 1);
    // A short CString is archived as one length byte and its characters with no closing zero, so
    // the name takes 1 + 7 = 8 bytes.
    erwartet.push_back(7);
    for (char c : std::string("Etikett")) erwartet.push_back(BYTE(c));
    // The order is part of the stored form: a member inserted or moved here shifts everything
    // behind it and makes existing records unreadable.
    const int32_t werte[20] = {1, 6, 3, 2, 500, -250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100};
    for (int32_t w : werte) HaengeI32An(erwartet, w);
    HaengeU16An(erwartet, 2);  // row distances
    // The distance -7 in 16 bits: 65536 - 7 = 65529 = 0xFFF9.
    HaengeU16An(erwartet, 0xFFF9);
    HaengeU16An(erwartet, 300);
    erwartet.push_back(1);  // fields
    const int32_t feld[13] = {2, 0, 0, 0, 0, 1, 1, 100, 0, 0, 0, 0, 0};
    for (int32_t w : feld) HaengeI32An(erwartet, w);
    // The field's strings follow its thirteen numbers. The third was never set and still takes one
    // byte, the length 0.
    for (const char* text : {"Block", "A", ""}) {
        erwartet.push_back(BYTE(std::string(text).size()));
        for (char c : std::string(text)) erwartet.push_back(BYTE(c));
    }
    EXPECT_EQ(bytes, erwartet);

    CSchablonenPara gelesen;
    Lade(bytes, [&](CArchive& ar) { gelesen.Serialize(ar); });
    // Storing the descriptor again compares it as a whole: a value lost or misplaced in reading
    // shows up as differing bytes.
    EXPECT_EQ(Speichere([&](CArchive& ar) { gelesen.Serialize(ar); }), bytes);
}

// A record of another version or with more than nine fields is refused and
// leaves the descriptor as it was.
TEST(SchablonenParaTest, RefusedRecordsLeaveTheDescriptor) {
    CSchablonenPara para;
    FuelleBeispiel(para);
    auto bytes = Speichere([&](CArchive& ar) { para.Serialize(ar); });
    // Version 2 bytes, name 1 + 7, twenty numbers of 4, row distances 2 + 2 * 2: the field count
    // is byte 96. Another name length or number of distances in FuelleBeispiel moves it.
    const size_t feldAnzahl = 2 + 8 + 80 + 6;
    ASSERT_EQ(bytes[feldAnzahl], 1);
    struct Fall {
        const char* name;
        size_t offset;
        BYTE wert;
    };
    // Ten is the first count over the limit. The name and the numbers stand before it in the
    // record, so Serialize must not leave them in the descriptor when the count is refused, or
    // "alt" would be lost.
    for (const Fall f : {Fall{"version 2", 0, 2}, Fall{"ten fields", feldAnzahl, 10}}) {
        auto kaputt = bytes;
        kaputt[f.offset] = f.wert;
        CSchablonenPara ziel;
        ziel.m_strName = "alt";
        EXPECT_THROW(Lade(kaputt, [&](CArchive& ar) { ziel.Serialize(ar); }), CArchiveException)
            << f.name;
        EXPECT_EQ(ziel.m_strName, CString("alt")) << f.name;
        EXPECT_EQ(ziel.m_nFelder, 0) << f.name;
    }
}

// A kind cannot be set while the document has no descriptor. Once there is one, the kind is one
// above its layout type: 1 gives 2 here, and 0 gives 1 in the page test below.
TEST(SchablonenParaTest, TemplateKindFollowsTheDescriptor) {
    CEdit_Doc doc;
    EXPECT_EQ(doc.GetSchablonenArt(), 0);
    doc.SetSchablonenArt(2);
    EXPECT_EQ(doc.GetSchablonenArt(), 0);  // no descriptor yet
    CSchablonenPara para;
    FuelleBeispiel(para);
    doc.SetSchablone(para);
    EXPECT_EQ(doc.GetSchablonenArt(), 2);
    EXPECT_EQ(doc.GetSchablonenBlock()[7], 0x80);
    EXPECT_EQ(doc.GetSchablone()->m_strName, CString("Etikett"));
    EXPECT_EQ(doc.GetUrsprung(), CPoint(-100, 100));
}

// A page of three 40 x 25 mm ribbon labels 5 mm apart lies round its cells
// with a margin of 10 mm, also when the design was saved and opened again
// (the file carries no origin of its own).
TEST(SchablonenParaTest, TheTemplatePageLiesRoundItsCellsAlsoAfterOpening) {
    CSchablonenPara para;
    para.m_nLayoutTyp = 0;
    para.m_nZellen = 3;
    para.m_nSpalten = 3;
    para.m_nZeilen = 1;
    para.m_nZellenBreite = 400;
    para.m_nZellenHoehe = 250;
    para.m_nSpaltenAbstand = 50;
    CEdit_Doc doc;
    // An MFC document with this flag set deletes itself when its last view closes, which must not
    // happen to an object on the stack.
    doc.m_bAutoDelete = FALSE;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetSchablone(para);
    // In tenths of a millimetre: three cells of 400 and two gaps of 50 make 1300, with 100 on
    // either side -100 to 1400. The cells reach down from 0 to -250, hence -350 to 100.
    const CRect seite(-100, -350, 1400, 100);
    CRect flaeche;
    doc.GetZeichenflaeche(flaeche);
    EXPECT_EQ(flaeche, seite);
    CRect zellen = doc.GetGesamtRect();
    CRect innen;
    innen.IntersectRect(&zellen, &flaeche);
    // The intersection equals the cells only if they lie wholly on the page.
    EXPECT_EQ(innen, zellen);
    EXPECT_EQ(zellen.top - flaeche.top, 100);
    EXPECT_EQ(flaeche.bottom - zellen.bottom, 100);

    const std::filesystem::path pfad =
        std::filesystem::temp_directory_path() / ("quillet_seite_" + std::to_string(::getpid()) + ".NC");
    ASSERT_TRUE(doc.OnSaveDocument(pfad.c_str()));
    CEdit_Doc geoeffnet;
    geoeffnet.m_bAutoDelete = FALSE;
    ASSERT_TRUE(geoeffnet.OnNewDocument());
    const BOOL gelesen = geoeffnet.OnOpenDocument(pfad.c_str());
    // Removed before the result is asserted, since a failing ASSERT leaves the test at once and
    // the file would stay behind.
    std::filesystem::remove(pfad);
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(geoeffnet.GetSchablonenArt(), 1);
    geoeffnet.GetZeichenflaeche(flaeche);
    EXPECT_EQ(flaeche, seite);
}

}  // namespace
