// The template layout of a design: cells of the three layout rules, the
// cell under a point, the template word, text fields, content offsets and
// drawing that leaves the frame block where it is.

#include <QImage>

#include "DesignBloecke.h"
#include "DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "model/DarstellungsKontext.h"
#include "platform/gdi/DC.h"

namespace {

using design_test::Block;

// Each test sets up its template through Schablone and then asks doc. Cells, columns and rows
// count from 0. The y axis points up, so row 0 lies between -50 and 0 and later rows lie further
// down.
class SchablonenLayout : public DocumentUmgebung {
protected:
    // A template of the kind (layout type + 1), cells 100 x 50, gaps 10/20.
    void Schablone(int art, int zellen, int spalten, int zeilen, int flags = 0) {
        CSchablonenPara para;
        // The layout type counts from 0, the kind from 1.
        para.m_nLayoutTyp = art - 1;
        para.m_nZellen = zellen;
        para.m_nSpalten = spalten;
        para.m_nZeilen = zeilen;
        para.m_nZellenBreite = 100;
        para.m_nZellenHoehe = 50;
        para.m_nSpaltenAbstand = 10;
        para.m_nZeilenAbstand = 20;
        para.m_nLayoutFlags = flags;
        doc.SetSchablone(para);
    }
    // The rectangle of a cell at column c and row r for pitches x and y.
    static CRect Zelle(int c, int r, int x, int y) {
        // Top receives the smaller y, bottom the larger. Zelle(1, 1, 110, 150) is (110, -200, 210,
        // -150).
        return CRect(c * x, -50 - r * y, c * x + 100, -r * y);
    }
    CEdit_Doc doc;
};

TEST_F(SchablonenLayout, PitchesFollowTheKind) {
    struct Fall {
        int art;
        int spalten;
        int zeilen;
    };
    // A pitch runs from the start of one cell to the start of the next. Kind 2 is size plus gap:
    // 100 + 10 = 110 and 50 + 20 = 70. Kind 1 shares the column pitch but not the row pitch, and
    // kind 3 shares neither.
    const Fall faelle[] = {{1, 110, 150}, {2, 110, 70}, {3, 200, 150}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.art);
        Schablone(fall.art, 6, 3, 2);
        EXPECT_EQ(doc.GetSpaltenRaster(), fall.spalten);
        EXPECT_EQ(doc.GetZeilenRaster(), fall.zeilen);
    }
}

TEST_F(SchablonenLayout, CellsOfTheLayoutRules) {
    struct Fall {
        const char* name;
        int art;
        int flags;
        int zelle;
        CRect expected;
    };
    // For kind 2, flag 1 selects row by row and flag 2 the serpentine. With three columns, cell 3
    // opens row 1; the serpentine runs that row backwards, so it lies in column 2. Cell 4 is the
    // middle one and stays put either way. Nine cells end at index 8, so cell 10 gives an empty
    // rectangle.
    const Fall faelle[] = {
        {"grid: cell 4 of 3 columns is row 1, column 1", 1, 0, 4, Zelle(1, 1, 110, 150)},
        {"grid: cell 0", 1, 0, 0, Zelle(0, 0, 110, 150)},
        {"path row by row", 2, 1, 4, Zelle(1, 1, 110, 70)},
        {"path row by row, serpentine", 2, 3, 4, Zelle(1, 1, 110, 70)},
        {"path row by row, serpentine, row end", 2, 3, 3, Zelle(2, 1, 110, 70)},
        {"path column by column", 2, 0, 3, Zelle(1, 0, 110, 70)},
        {"column by column, serpentine: cell 3 at the bottom", 2, 2, 3, Zelle(1, 2, 110, 70)},
        {"beyond the count", 1, 0, 10, CRect(0, 0, 0, 0)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Schablone(fall.art, 9, 3, 3, fall.flags);
        EXPECT_EQ(doc.GetZellenRechteck(fall.zelle), fall.expected);
    }
}

TEST_F(SchablonenLayout, VariableRowDistancesAddUpRowByRow) {
    Schablone(2, 6, 2, 3, 1);
    CSchablonenPara* para = doc.GetSchablone();
    para->m_bVariableZeilenAbstaende = 1;
    para->m_ZeilenAbstaende.Add(int16_t(5));
    para->m_ZeilenAbstaende.Add(int16_t(30));
    // Cell 5 of two columns is row 2, column 1. The rows above take 50 + 5 = 55 and 50 + 30 = 80,
    // so its upper edge is at -135 and its lower edge at -185. The fixed gap of 20 plays no part.
    EXPECT_EQ(doc.GetZellenRechteck(5), CRect(110, -50 - 55 - 80, 210, -55 - 80));
}

TEST_F(SchablonenLayout, TheCellUnderAPointFallsBackToTheNextFreeCell) {
    Schablone(1, 8, 4, 2);
    for (int i = 0; i < 5; ++i) {
        doc.GetBausteine().AddTail(Block(CFloatVect(0, 0), {}));
    }
    // The point lies in no cell. Five blocks fill cells 0 to 4, so the next free one is 5.
    EXPECT_EQ(doc.GetZelleBeiPunkt(CPoint(5000, 5000)), 5);
    // x 115 lies within 110 to 210 and y -10 within -50 to 0, so the hit on cell 1 wins over the
    // free cell.
    EXPECT_EQ(doc.GetZelleBeiPunkt(CPoint(115, -10)), 1);
    // A full design answers its last cell.
    for (int i = 0; i < 5; ++i) {
        doc.GetBausteine().AddTail(Block(CFloatVect(0, 0), {}));
    }
    // Ten blocks in eight cells: the answer is held at the last index, 7, instead of running past
    // the count.
    EXPECT_EQ(doc.GetZelleBeiPunkt(CPoint(5000, 5000)), 7);
}

TEST_F(SchablonenLayout, KindZeroKeepsTheTemplateBit) {
    Schablone(1, 4, 2, 2);
    doc.SetSchablonenArt(0);
    const BYTE* block = doc.GetSchablonenBlock();
    // The template word is stored low byte first, so its top bit is 0x80 in byte 7. It marks the
    // design as a template even when the kind is 0.
    EXPECT_EQ(block[6] | (block[7] << 8), 0x8000);
    EXPECT_EQ(doc.GetSchablonenArt(), 0);
    EXPECT_EQ(doc.GetZellenIndex(nullptr), -1);
}

TEST_F(SchablonenLayout, SetzeRasterBalancesColumnsAndRows) {
    Schablone(1, 10, 1, 10);
    doc.SetzeRaster(1.0);
    // sqrt(150 * 10 / 110) = 3.69: 4 columns, 3 rows.
    EXPECT_EQ(doc.GetSpalten(), 4);
    EXPECT_EQ(doc.GetZeilen(), 3);
}

TEST_F(SchablonenLayout, TextFieldsOfACell) {
    Schablone(1, 4, 2, 2);
    SchablonenFeld& feld = doc.GetSchablone()->m_Felder[2];
    feld.art = 1;
    feld.xOffset = 10;
    feld.breite = 60;
    feld.obenOffset = 5;
    feld.untenOffset = 7;
    feld.zentrierung = 1;
    feld.alternativGrenze = 50;
    feld.alternativSchrift = "Schmal";
    // Cell 1 starts at x 110: 110 + 10 = 120, and 60 wide gives 180. obenOffset moves the edge at
    // -50 up to -45, untenOffset moves the edge at 0 down to -7.
    EXPECT_EQ(doc.GetFeldRechteck(1, 2), CRect(120, -45, 180, -7));
    EXPECT_TRUE(doc.IsTextFieldCentred(2));
    EXPECT_FALSE(doc.IsTextFieldCentred(9));
    EXPECT_EQ(doc.GetAlternativeFontName(2), CString("Schmal"));
    EXPECT_DOUBLE_EQ(doc.GetAlternativeLimit(2), 0.5);
    // The limit decides, not the name: at 10 no alternative font is reported although
    // alternativSchrift is still set.
    feld.alternativGrenze = 10;
    EXPECT_EQ(doc.GetAlternativeFontName(2), CString());
    // Points are relative to the cell: 10 + 60 / 2 = 40 is the middle of the field and 10 + 60 =
    // 70 its right end.
    EXPECT_EQ(doc.GetFeldPunkt(2, 2), CPoint(40, 5));
    EXPECT_EQ(doc.GetFeldPunkt(2, 3), CPoint(70, 5));
    feld.zentrierung = 3;
    EXPECT_FALSE(doc.IsTextFieldCentred(2));
    CDatenBaustein* fremd = Block(CFloatVect(0, 0), {});
    EXPECT_EQ(doc.GetTextFieldRect(fremd, 2), CRect(0, 0, 0, 0));
    // This block was never added to the document, so the test has to delete it.
    delete fremd;
}

TEST_F(SchablonenLayout, ContentOffsetsCentreTheCellsContent) {
    Schablone(1, 2, 2, 1);
    doc.GetSchablone()->m_bHorizontalAusrichten = 1;
    doc.GetBausteine().AddTail(Block(CFloatVect(0, -40), {CFloatVect(20, 20)}));
    doc.BerechneZellenVersaetze();
    const CFloatVect v = doc.GetZellenVersatz(0);
    EXPECT_FLOAT_EQ(v.x, 40.0F);  // cell centre 50, content centre 10
    // Only the horizontal alignment is switched on, so y must stay 0 wherever the content lies.
    EXPECT_FLOAT_EQ(v.y, 0.0F);
    EXPECT_FLOAT_EQ(doc.GetZellenVersatz(7).x, 0.0F);
}

TEST_F(SchablonenLayout, DrawingLeavesTheFrameBlockWhereItIs) {
    Schablone(1, 3, 3, 1);
    CDatenBaustein* rahmen = Block(CFloatVect(5, -45), {CFloatVect(90, 0), CFloatVect(90, 40)});
    doc.SetSchablonenRahmen(rahmen);
    for (int i = 0; i < 3; ++i) {
        CDatenBaustein* inhalt =
            Block(CFloatVect(20 + 110 * i, -30), {CFloatVect(30, 0)}, short(i));
        doc.GetBausteine().AddTail(inhalt);
        doc.GetStichfolgeListe().AddTail(inhalt);
    }
    // Origin and bounds are compared exactly, so even a small rounding drift from moving the frame
    // from cell to cell and back would show.
    const CFloatVect origin = rahmen->GetOrigin();
    CRect before;
    rahmen->GetBoundRect(before);
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image));
    CDarstellungsKontext kontext;
    doc.ZeichneSchablone(&dc, &kontext);
    EXPECT_EQ(rahmen->GetOrigin().x, origin.x);
    EXPECT_EQ(rahmen->GetOrigin().y, origin.y);
    CRect after;
    rahmen->GetBoundRect(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
    EXPECT_GT(doc.GetGesamtStichzahl(), 0);
    // The blocks stand in both lists. Emptying the sequence leaves them in the block list alone
    // before the document is destroyed.
    doc.GetStichfolgeListe().RemoveAll();
}

}  // namespace
