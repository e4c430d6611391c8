// Texts imported into a template page: records, needle fields and line
// separators as the typing sees them, the file format's fields, needle
// suffixes and case option, and the double-byte reading.

#include "../edit/AnsichtUmgebung.h"

#include "document/EditDoc.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextVorlage.h"
#include "model/darstellung/RealistischeAusgabe.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/gdi/DC.h"
#include "views/schablone/SchabloneView.h"
#include "views/schablone/TextImportDlg.h"
#include <QDir>
#include <QImage>
#include "document/undo/UndoManager.h"
#include "platform/ui/ModalHook.h"
#include "../../support/Blockschrift.h"
#include "views/verimo/VerimoBild.h"

#include <clocale>
#include <cmath>
#include <set>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace views_test {
namespace {

class ImportView : public CSchabloneView {
public:
    ImportView() = default;
    using CSchabloneView::OnDraw;
};

// Writes what is typed: characters as they are, "/" a line break, "[n]" a
// needle, "." the end of a cell's input.
class Schreiber : public ITextEingabe {
public:
    void InsertBuchstabe(WORD code) override {
        if (code > 255) {
            log += "<" + std::to_string(code) + ">";
        } else {
            log += char(code);
        }
    }
    void NewLine() override { log += "/"; }
    void SetNadel(int needle) override { log += "[" + std::to_string(needle) + "]"; }
    void FinishInput() override { log += "."; }
    bool IsDBCS() const override { return dbcs; }
    std::string log;
    bool dbcs = false;
};

class SchabloneImportTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // Three cells, one field of two text lines.
        CSchablonenPara para;
        para.m_nZellen = 3;
        para.m_nSpalten = 3;
        para.m_nZeilen = 1;
        para.m_nZellenBreite = 100;
        para.m_nZellenHoehe = 50;
        para.m_nFelder = 1;
        para.m_Felder[0].art = 1;
        para.m_Felder[0].zeilen = 2;
        doc.SetSchablone(para);
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        view.SetTextEingabe(&schreiber);
    }
    void TearDown() override {
        view.SetTextEingabe(nullptr);
        doc.RemoveView(&view);
        AnsichtUmgebung::TearDown();
    }
    std::string Import(int needle, const char* text) {
        schreiber.log.clear();
        EXPECT_TRUE(view.ImportText(needle, CString(text)));
        return schreiber.log;
    }
    CEdit_Doc doc;
    ImportView view;
    Schreiber schreiber;
};

TEST_F(SchabloneImportTest, RecordCases) {
    struct Case {
        const char* name;
        const char* text;
        const char* typed;
    };
    const Case cases[] = {
        {"needle 5, two lines", "5\tANNA|MEIER", "[3][5]ANNA/MEIER."},
        {"needle 0 keeps the needle", "0\tANNA|MEIER", "[3][3]ANNA/MEIER."},
        {"needle above 18 keeps the needle", "19\tANNA", "[3][3]ANNA/."},
        {"a tab ends a line too", "ANNA\tMEIER", "[3][3]MEIER/."},
        {"surplus separators go into the last line", "A|B|C", "[3][3]A/BC."},
        {"an empty record takes a cell", "A\n\nB", "[3][3]A/.[3]//.[3]/B/."},
        {"more records than cells", "A\nB\nC\nD", "[3][3]A/.[3]/B/.[3]/C/."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Import(3, c.text), c.typed);
    }
}

// The letters of a text, line by line.
std::vector<CBuchstabe*> Buchstaben(CTextBaustein& text) {
    std::vector<CBuchstabe*> buchstaben;
    for (CZeile* zeile = text.GetFirstLine(); zeile != nullptr; zeile = text.GetNextLine(zeile)) {
        for (POSITION q = zeile->GetChildren().GetHeadPosition(); q != nullptr;) {
            if (auto* b = dynamic_cast<CBuchstabe*>(zeile->GetChildren().GetNextBaustein(q))) {
                buchstaben.push_back(b);
            }
        }
    }
    return buchstaben;
}

// The view's own typing: real letters of the test font into the cells.
class SchabloneImportBuchstaben : public SchabloneImportTest {
protected:
    void SetUp() override {
        SchabloneImportTest::SetUp();
        view.SetTextEingabe(nullptr);
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Block", &Blockschrift);
        ASSERT_TRUE(view.GetTextController().LadeSchrift("Block"));
    }
    void TearDown() override {
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CSchrift::ResetFontRegistry();
        SchabloneImportTest::TearDown();
    }
    // Each cell's lines as "line|line", and every letter's needle.
    std::vector<std::string> Zellen(std::vector<int>* nadeln = nullptr) {
        std::vector<std::string> zellen;
        CBausteinList& liste = doc.GetBausteine();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            auto* zelle = dynamic_cast<CGruppe*>(liste.GetNextBaustein(pos));
            if (zelle == nullptr) {
                zellen.push_back("?");
                continue;
            }
            std::string inhalt;
            for (POSITION p = zelle->GetChildren().GetHeadPosition(); p != nullptr;) {
                auto* text = dynamic_cast<CTextBaustein*>(zelle->GetChildren().GetNextBaustein(p));
                if (text == nullptr) {
                    continue;
                }
                CString s;
                text->GetText(s);
                inhalt += std::string(s) + "|";
                if (nadeln == nullptr) {
                    continue;
                }
                for (CBuchstabe* b : Buchstaben(*text)) {
                    CTextVorlage v;
                    v.AusBuchstabe(*b);
                    nadeln->push_back(v.m_nNadel);
                }
            }
            zellen.push_back(inhalt);
        }
        return zellen;
    }
};

TEST_F(SchabloneImportBuchstaben, NeedleFiveWithAnnaMeierInTwoLines) {
    EXPECT_TRUE(view.ImportText(3, CString("5\tANNA|MEIER")));
    std::vector<int> nadeln;
    EXPECT_EQ(Zellen(&nadeln), (std::vector<std::string>{"ANNA|MEIER|"}));
    EXPECT_EQ(nadeln, std::vector<int>(9, 5));
    EXPECT_EQ(view.GetStickreihenfolge()->GetCount(), 9);
}

TEST_F(SchabloneImportBuchstaben, RecordsFillCellsOnRealLetters) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> zellen;
    };
    const Case cases[] = {
        {"needle 0 keeps the needle", "0\tANNA|MEIER", {"ANNA|MEIER|"}},
        {"surplus separators go into the last line", "A|B|C", {"A|BC|"}},
        {"an empty record takes a cell", "A\n\nB", {"A||", "||", "B||"}},
        {"more records than cells", "A\nB\nC\nD", {"A||", "B||", "C||"}},
        // After an import the next one starts afresh with its first cell.
        {"an empty first record after an import", "\nB", {"||", "B||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(view.ImportText(3, CString(c.text)));
        EXPECT_EQ(Zellen(), c.zellen);
    }
}

// The archived bytes of every block of the page.
std::vector<std::vector<BYTE>> SeitenBytes(CBausteinList& liste) {
    std::vector<std::vector<BYTE>> bytes;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CMemFile datei;
        {
            CArchive ar(&datei, CArchive::store);
            ar.WriteObject(liste.GetNextBaustein(pos));
            ar.Close();
        }
        bytes.push_back(datei.GetBytes());
    }
    return bytes;
}

TEST_F(SchabloneImportBuchstaben, PageBytesAfterCollectAndInsertTextsEqualThoseBefore) {
    EXPECT_TRUE(view.ImportText(5, CString("ANNA|MEIER\n\nX")));
    ASSERT_EQ(Zellen(), (std::vector<std::string>{"ANNA|MEIER|", "||", "X||"}));
    // The queued texts redrawn, as the update timer does.
    view.FlushPendingUpdates();
    const std::vector<std::vector<BYTE>> vorher = SeitenBytes(doc.GetBausteine());
    CWordArray codes;
    view.CollectTexts(doc.GetBausteine(), codes);
    view.InsertTexts(codes);
    view.FlushPendingUpdates();
    EXPECT_EQ(Zellen(), (std::vector<std::string>{"ANNA|MEIER|", "||", "X||"}));
    EXPECT_EQ(SeitenBytes(doc.GetBausteine()), vorher);
}

TEST_F(SchabloneImportBuchstaben, ARetypeGivesEveryLetterItsOwnNeedleBack) {
    EXPECT_TRUE(view.ImportText(5, CString("AB|C\nD")));
    // The first cell's "B" on a needle of its own.
    POSITION pos = doc.GetBausteine().GetHeadPosition();
    auto* zelle = dynamic_cast<CGruppe*>(doc.GetBausteine().GetNextBaustein(pos));
    ASSERT_NE(zelle, nullptr);
    POSITION p = zelle->GetChildren().GetHeadPosition();
    auto* text = dynamic_cast<CTextBaustein*>(zelle->GetChildren().GetNextBaustein(p));
    auto* b = static_cast<CBuchstabe*>(text->GetLetterAt(1));
    CTextController& c = view.GetTextController();
    c.SetCurrent(text, text->FindLineOfLetter(b), b);
    ASSERT_TRUE(c.SetNadel(7));
    c.SetCurrent(nullptr, nullptr, nullptr);
    std::vector<int> vorher;
    ASSERT_EQ(Zellen(&vorher), (std::vector<std::string>{"AB|C|", "D||"}));
    ASSERT_EQ(vorher, (std::vector<int>{5, 7, 5, 5}));
    CWordArray codes;
    CWordArray nadeln;
    view.CollectTexts(doc.GetBausteine(), codes, &nadeln);
    ASSERT_EQ(nadeln.GetSize(), codes.GetSize());
    view.InsertTexts(codes, &nadeln);
    std::vector<int> danach;
    EXPECT_EQ(Zellen(&danach), (std::vector<std::string>{"AB|C|", "D||"}));
    EXPECT_EQ(danach, vorher);
}

TEST_F(SchabloneImportBuchstaben, AQueuedTextIsRedrawnWithItsLettersInEmbroideryOrder) {
    EXPECT_TRUE(view.ImportText(1, CString("AB")));
    CBausteinList& folge = *view.GetStickreihenfolge();
    ASSERT_EQ(folge.GetCount(), 2);
    // B before A in the stitch order.
    CObject* a = folge.RemoveHead();
    folge.AddTail(a);
    POSITION pos = doc.GetBausteine().GetHeadPosition();
    auto* zelle = dynamic_cast<CGruppe*>(doc.GetBausteine().GetNextBaustein(pos));
    POSITION p = zelle->GetChildren().GetHeadPosition();
    auto* text = dynamic_cast<CTextBaustein*>(zelle->GetChildren().GetNextBaustein(p));
    view.QueueUpdate(text);
    EXPECT_TRUE(view.FlushPendingUpdates());
    EXPECT_TRUE(view.GetPendingUpdates().IsEmpty());
    EXPECT_EQ(static_cast<CBuchstabe*>(folge.GetHead())->GetCharCode(), WORD('A'));
    EXPECT_FALSE(view.FlushPendingUpdates());
}

// A template whose one field is a circle text of radius 200.
class SchabloneKreistext : public SchabloneImportBuchstaben {
protected:
    void SetUp() override {
        SchabloneImportBuchstaben::SetUp();
        CSchablonenPara para;
        para.CopyFrom(*doc.GetSchablone());
        para.m_Felder[0].art = 2;
        para.m_Felder[0].zeilen = 1;
        para.m_Felder[0].kreisRadius = 200;
        doc.SetSchablone(para);
    }
    void TearDown() override {
        doc.GetZeichenlinien().DeleteAll();
        SchabloneImportBuchstaben::TearDown();
    }
    CTextBaustein* ErsterText(int cell) {
        POSITION pos = doc.GetBausteine().FindIndex(cell);
        auto* zelle = dynamic_cast<CGruppe*>(doc.GetBausteine().GetNextBaustein(pos));
        POSITION p = zelle->GetChildren().GetHeadPosition();
        return dynamic_cast<CTextBaustein*>(zelle->GetChildren().GetNextBaustein(p));
    }
};

TEST_F(SchabloneKreistext, CircleTextsLieOnAHelpLineEachAndMissingOnesAreMade) {
    ASSERT_TRUE(view.ImportText(1, CString("AB\nC")));
    EXPECT_TRUE(view.LayoutTexts());
    CBausteinList& linien = doc.GetZeichenlinien();
    ASSERT_EQ(linien.GetCount(), 2);
    for (int cell = 0; cell < 2; ++cell) {
        SCOPED_TRACE(cell);
        CTextBaustein* text = ErsterText(cell);
        ASSERT_NE(text, nullptr);
        auto* linie = dynamic_cast<CHelplineBaustein*>(linien.GetAt(linien.FindIndex(cell)));
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(text->GetHelpline(), linie);
        EXPECT_EQ(text->GetTyp(), kTypTextAufLinie);
        EXPECT_TRUE(linie->IsValidCircle());
        // Around the field's point of its own cell.
        const CRect zelle = view.GetFeldRect(cell);
        const CPoint punkt = doc.GetFeldPunkt(0, 1);
        EXPECT_EQ(linie->GetOrigin(), CFloatVect(float(zelle.left + punkt.x), float(zelle.top + punkt.y)));
    }
    // Laid out again, the lines are taken again: no new ones.
    view.LayoutTexts();
    EXPECT_EQ(linien.GetCount(), 2);
    // One text fewer: the surplus line stays.
    auto* zweite = static_cast<CBaustein*>(doc.GetBausteine().GetAt(doc.GetBausteine().FindIndex(1)));
    zweite->RemoveFromList(doc.GetStichfolgeListe());
    doc.GetBausteine().RemoveBlock(zweite);
    delete zweite;
    view.LayoutTexts();
    EXPECT_EQ(linien.GetCount(), 2);
    // Clearing the page takes the lines with it.
    view.ClearPage();
    EXPECT_EQ(linien.GetCount(), 0);
}

// Where each letter of a circle text stands: its reference point (the
// middle of its foot) against its help line's centre.
struct KreisPunkt {
    double abstand;  // from the centre
    double winkel;   // radians, around the centre
};
std::vector<KreisPunkt> KreisPunkte(CTextBaustein& text) {
    std::vector<KreisPunkt> punkte;
    const CFloatVect mitte = text.GetHelpline()->GetOrigin();
    for (CBuchstabe* b : Buchstaben(text)) {
        CRect box;
        b->GetBoundRect(box);
        box.NormalizeRect();
        const double dx = b->GetOrigin().x + (box.left + box.right) / 2.0 - mitte.x;
        const double dy = b->GetOrigin().y + box.top - mitte.y;
        punkte.push_back({std::hypot(dx, dy), std::atan2(dy, dx)});
    }
    return punkte;
}

TEST_F(SchabloneKreistext, EveryLetterStandsOnItsCircleInOrderOneAdvanceApart) {
    // The test font's letters advance 180 at their size; the points are
    // whole units.
    constexpr double kVorschub = 180.0;
    constexpr double kAufKreis = 1.5;
    struct Fall {
        const char* name;
        int radius;
        const char* text;
    };
    const Fall faelle[] = {
        {"five letters", 200, "ABCDE\nAB"},
        {"wide circle", 400, "ABC\nWXYZ"},
        {"one letter", 300, "A\nQ"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        view.ClearPage();
        CSchablonenPara para;
        para.CopyFrom(*doc.GetSchablone());
        para.m_Felder[0].kreisRadius = fall.radius;
        doc.SetSchablone(para);
        ASSERT_TRUE(view.ImportText(1, CString(fall.text)));
        EXPECT_TRUE(view.LayoutTexts());
        for (int cell = 0; cell < 2; ++cell) {
            SCOPED_TRACE(cell);
            CTextBaustein* text = ErsterText(cell);
            ASSERT_NE(text, nullptr);
            ASSERT_NE(text->GetHelpline(), nullptr);
            const std::vector<KreisPunkt> punkte = KreisPunkte(*text);
            CString inhalt;
            text->GetText(inhalt);
            ASSERT_EQ(punkte.size(), size_t(inhalt.GetLength()));
            const double schritt = kVorschub / fall.radius;
            for (size_t i = 0; i < punkte.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_NEAR(punkte[i].abstand, fall.radius, kAufKreis);
                if (i > 0) {
                    // The same turn from each letter to the next, all one way.
                    double d = punkte[i].winkel - punkte[i - 1].winkel;
                    d = std::remainder(d, 2 * CHelplineBaustein::kPi);
                    EXPECT_NEAR(d, schritt, 2 * kAufKreis / fall.radius);
                }
            }
            // Laid out again, every letter stays where it is.
            view.LayoutTexts();
            const std::vector<KreisPunkt> wieder = KreisPunkte(*text);
            ASSERT_EQ(wieder.size(), punkte.size());
            for (size_t i = 0; i < punkte.size(); ++i) {
                EXPECT_EQ(wieder[i].abstand, punkte[i].abstand);
                EXPECT_EQ(wieder[i].winkel, punkte[i].winkel);
            }
        }
    }
}

// A realistic picture that counts how often it is made and copied.
class ZaehlBild : public CSchabloneView::IVerimoBild, public CRealistischeAusgabe {
public:
    CRealistischeAusgabe* GetAusgabe() override { return this; }
    void AufGeraet(CDC*) override { ++kopien; }
    void SetFarbIndex(unsigned char) override {}
    int Polyline(const POINT*, int count) override { return count > 1 ? 1 : 0; }
    void DrawPaillette(CRect, CRect, int) override {}
    static int kopien;
    static int bilder;
};
int ZaehlBild::kopien = 0;
int ZaehlBild::bilder = 0;

std::unique_ptr<CSchabloneView::IVerimoBild> Zaehlbild(CDC*, const CSchabloneView::VerimoWerte&, const COLORREF*) {
    ++ZaehlBild::bilder;
    return std::make_unique<ZaehlBild>();
}
CWnd* VerimoFenster(CWnd*) {
    return new CWnd;
}

TEST_F(SchabloneImportBuchstaben, TheVerimoCommandTogglesTheDialogAndTheRealisticPicture) {
    CSchabloneView::VerimoAnbindung anbindung;
    anbindung.dialog = &VerimoFenster;
    anbindung.bild = &Zaehlbild;
    CSchabloneView::SetVerimoAnbindung(anbindung);
    ZaehlBild::kopien = ZaehlBild::bilder = 0;
    // Without stitches there is nothing to render.
    view.OnCmdMsg(33141, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(view.IsVerimoOffen());
    ASSERT_TRUE(view.ImportText(1, CString("AB")));
    view.GetStickreihenfolge()->CalcStitches(1, nullptr, nullptr);
    view.OnCmdMsg(33141, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(view.IsVerimoOffen());
    // The page drawn realistically: one picture, handed to the drawing
    // context and copied once.
    QImage bild(400, 320, QImage::Format_RGB32);
    bild.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&bild);
    view.OnCmdMsg(CSchabloneView::kTextStiche, CN_COMMAND, nullptr, nullptr);
    // The first cell (y from -50 to 0) inside the picture.
    view.RenderDIB(&dc, POINT{0, 0}, SIZE{1, 1}, POINT{-10, -10}, SIZE{1, 1});
    EXPECT_EQ(ZaehlBild::bilder, 1);
    EXPECT_EQ(ZaehlBild::kopien, 1);
    view.OnCmdMsg(33141, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(view.IsVerimoOffen());
    CSchabloneView::SetVerimoAnbindung(CSchabloneView::VerimoAnbindung());
}

// The drawn page in pixels: the letters "AB" of cell 1, plain and
// realistic. The test font's glyphs carry no stitches, so each laid-out
// letter gets a zigzag over its box; the document has a colour table of its
// own (needle 3 blue, every other entry green), and the cells are wide
// enough for both letters.
class SchabloneSeitenBild : public SchabloneImportBuchstaben {
protected:
    static constexpr COLORREF kHintergrund = RGB(255, 255, 240);
    static constexpr COLORREF kNadel3 = RGB(0, 0, 255);
    static constexpr COLORREF kAndere = RGB(0, 160, 0);
    // The page from (-20, -80) on, one unit a pixel: the letters' box
    // (10, -50) - (370, 0) lies at (30, 30) - (390, 80).
    static constexpr POINT kFensterUrsprung{-20, -80};
    const QRect kBuchstabenFlaeche{29, 29, 363, 53};
    void SetUp() override {
        SchabloneImportBuchstaben::SetUp();
        std::vector<COLORREF> farben(204, kAndere);
        farben[0] = kHintergrund;
        farben[3] = kNadel3;
        doc.SetFarben(farben.data(), 0, int(farben.size()));
        CSchablonenPara para;
        para.CopyFrom(*doc.GetSchablone());
        para.m_nZellenBreite = 400;
        para.m_Felder[0].xOffset = 10;
        para.m_Felder[0].breite = 380;
        doc.SetSchablone(para);
        ASSERT_TRUE(view.ImportText(3, CString("AB")));
        view.LayoutTexts();
        view.OnCmdMsg(CSchabloneView::kTextStiche, CN_COMMAND, nullptr, nullptr);
        CBausteinList* liste = view.GetStickreihenfolge();
        ASSERT_EQ(liste->GetCount(), 2);
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            auto* buchstabe = dynamic_cast<CBuchstabe*>(liste->GetNextBaustein(pos));
            ASSERT_NE(buchstabe, nullptr);
            CRect r;
            buchstabe->GetBoundRect(r);
            auto* stiche = new CStichObject();
            stiche->SetStartpunkt(CFloatVect(float(r.left), float(r.top)));
            for (int i = 0; i <= 10; ++i) {
                const int y = i % 2 == 0 ? r.top : r.bottom;
                stiche->GetStiche().Add(CSFloatVect(float(r.left + r.Width() * i / 10), float(y), 0));
            }
            stiche->UpdateExtent(0);
            buchstabe->GetDataList()->AddTail(stiche);
        }
        liste->CalcStitches(1, nullptr, nullptr);
    }
    void TearDown() override {
        CSchabloneView::SetVerimoAnbindung(CSchabloneView::VerimoAnbindung());
        SchabloneImportBuchstaben::TearDown();
    }
    QImage Zeichne(bool realistisch) {
        QImage bild(440, 120, QImage::Format_RGB32);
        bild.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&bild);
        if (realistisch) {
            CSchabloneView::VerimoAnbindung anbindung;
            anbindung.bild = &ErzeugeVerimoBild;
            CSchabloneView::SetVerimoAnbindung(anbindung);
            view.RenderDIB(&dc, POINT{0, 0}, SIZE{1, 1}, kFensterUrsprung, SIZE{1, 1});
        } else {
            dc.SetWindowOrg(kFensterUrsprung.x, kFensterUrsprung.y);
            view.OnDraw(&dc);
        }
        return bild;
    }
    static QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
    // Pixels mostly blue, mostly green, and blue ones outside the letters.
    struct Zaehlung {
        int blau = 0;
        int gruen = 0;
        int blauAussen = 0;
    };
    Zaehlung Zaehle(const QImage& bild) const {
        Zaehlung z;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb p = bild.pixel(x, y);
                const bool blau = qBlue(p) > qRed(p) + 100 && qBlue(p) > qGreen(p) + 100;
                z.blau += blau ? 1 : 0;
                z.blauAussen += blau && !kBuchstabenFlaeche.contains(x, y) ? 1 : 0;
                z.gruen += qGreen(p) > qRed(p) + 100 && qGreen(p) > qBlue(p) + 100 ? 1 : 0;
            }
        }
        return z;
    }
};

TEST_F(SchabloneSeitenBild, APlainPageDrawsTheStitchesInTheDocumentsNeedleColour) {
    const QImage bild = Zeichne(false);
    const Zaehlung z = Zaehle(bild);
    EXPECT_GT(z.blau, 500);
    EXPECT_EQ(z.blauAussen, 0);
    EXPECT_EQ(z.gruen, 0);
    int exakt = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            exakt += bild.pixel(x, y) == Rgb(kNadel3) ? 1 : 0;
        }
    }
    EXPECT_EQ(exakt, z.blau);
    // The cells are drawn under the letters: the frame of cell 1 on the left.
    EXPECT_EQ(bild.pixel(20, 55), Rgb(view.GetContrastColor()));
}

TEST_F(SchabloneSeitenBild, ARealisticPageShowsTheLettersInShadesOfTheirNeedleOnTheBackground) {
    const QImage bild = Zeichne(true);
    const Zaehlung z = Zaehle(bild);
    EXPECT_GT(z.blau, 500);
    EXPECT_EQ(z.blauAussen, 0);
    EXPECT_EQ(z.gruen, 0);
    // More than one shade, and the document's background everywhere else.
    std::set<QRgb> schattierungen;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (p != Rgb(kHintergrund)) {
                schattierungen.insert(p);
                EXPECT_TRUE(kBuchstabenFlaeche.contains(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(schattierungen.size(), 2U);
    EXPECT_EQ(Zeichne(true), bild);
    ASSERT_TRUE(QDir().mkpath(QString(QUILLET_TEST_OUTPUT_DIR) + "/views"));
    EXPECT_TRUE(bild.save(QString(QUILLET_TEST_OUTPUT_DIR) + "/views/schablone_verimo.png"));
}

// The template settings through a scripted wizard.
CSchablonenPara* g_Aenderung = nullptr;
bool g_WizardFertig = true;
bool Wizard(CSchablonenPara& para) {
    if (g_WizardFertig && g_Aenderung != nullptr) {
        para.CopyFrom(*g_Aenderung);
    }
    return g_WizardFertig;
}

// Answers every message box with the answer and records its text.
class Antwort : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        texte.push_back(std::string(request.text));
        answer = antwort;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
    std::vector<std::string> texte;
    INT_PTR antwort = IDYES;
};

class SchablonenEinstellung : public SchabloneImportBuchstaben {
protected:
    void SetUp() override {
        SchabloneImportBuchstaben::SetUp();
        CSchabloneView::SchablonenDialoge dialoge;
        dialoge.wizard = &Wizard;
        CSchabloneView::SetSchablonenDialoge(dialoge);
        ui::SetModalHook(&hook);
        aenderung.CopyFrom(*doc.GetSchablone());
        g_Aenderung = &aenderung;
        g_WizardFertig = true;
        ASSERT_TRUE(view.ImportText(3, CString("AB\nC")));
    }
    void TearDown() override {
        g_Aenderung = nullptr;
        ui::SetModalHook(nullptr);
        CSchabloneView::SetSchablonenDialoge(CSchabloneView::SchablonenDialoge());
        SchabloneImportBuchstaben::TearDown();
    }
    int Ausrichtung() {
        CTextVorlage v;
        POSITION pos = doc.GetBausteine().GetHeadPosition();
        auto* zelle = dynamic_cast<CGruppe*>(doc.GetBausteine().GetNextBaustein(pos));
        POSITION p = zelle->GetChildren().GetHeadPosition();
        auto* text = dynamic_cast<CTextBaustein*>(zelle->GetChildren().GetNextBaustein(p));
        v.AusBuchstabe(*text->GetFirstLetter());
        return v.m_nAusrichtung;
    }
    CSchablonenPara aenderung;
    Antwort hook;
};

TEST_F(SchablonenEinstellung, ACancelledWizardChangesNothing) {
    g_WizardFertig = false;
    aenderung.m_nZellen = 2;
    view.OnCmdMsg(33165, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(doc.GetSchablone()->m_nZellen, 3);
    EXPECT_EQ(Zellen(), (std::vector<std::string>{"AB||", "C||"}));
    EXPECT_TRUE(hook.texte.empty());
}

TEST_F(SchablonenEinstellung, OtherFieldSettingsAskWhetherTheTextsTakeThem) {
    aenderung.m_Felder[0].ausrichtung = 3;
    hook.antwort = IDNO;
    view.OnCmdMsg(33165, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(hook.texte, (std::vector<std::string>{"Einstellungen auf alle vorhandenen Texte anwenden?"}));
    EXPECT_EQ(doc.GetSchablone()->m_Felder[0].ausrichtung, 3);
    EXPECT_EQ(Ausrichtung(), 1);
    aenderung.m_Felder[0].ausrichtung = 2;
    hook.antwort = IDYES;
    view.OnCmdMsg(33165, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Ausrichtung(), 2);
    EXPECT_EQ(Zellen(), (std::vector<std::string>{"AB||", "C||"}));
}

TEST_F(SchablonenEinstellung, ANewCellLayoutRetypesTheTextsWithoutAsking) {
    aenderung.m_nZellen = 4;
    aenderung.m_nSpalten = 4;
    view.OnCmdMsg(33165, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(hook.texte.empty());
    EXPECT_EQ(view.GetFeldAnzahl(), 4);
    EXPECT_EQ(Zellen(), (std::vector<std::string>{"AB||", "C||"}));
    EXPECT_FALSE(view.GetUndoManager() != nullptr && view.GetUndoManager()->CanUndo());
}

TEST_F(SchablonenEinstellung, PrepareTextInputPutsTheCaretAfterTheLastLetter) {
    ASSERT_TRUE(view.ImportText(3, CString("A\nBC|DE")));
    view.PrepareTextInput();
    CTextController& c = view.GetTextController();
    ASSERT_NE(c.GetCurrentText(), nullptr);
    auto* letzter = dynamic_cast<CBuchstabe*>(c.GetCurrentLetter());
    ASSERT_NE(letzter, nullptr);
    EXPECT_EQ(letzter->GetCharCode(), WORD('E'));
    EXPECT_EQ(c.GetView(), static_cast<CEingabeView*>(&view));
}

TEST_F(SchabloneImportTest, ALeadByteAtTheEndIsNotReadPastTheText) {
    schreiber.dbcs = true;
    EXPECT_EQ(Import(1, "\x82\xA0" "A\x82"), "[1][1]<33440>A\x82/.");
    // The last byte sits at the end of its buffer: nothing beyond it is read.
    const char bytes[] = {'B', '\x82'};
    CString text(bytes, 2);
    int i = 1;
    EXPECT_EQ(NaechstesZeichen(text, i, true), 0x82);
    EXPECT_EQ(i, 2);
}

TEST_F(SchabloneImportTest, TokensAndNeedleSuffixes) {
    CString rest("ANNA\tMEIER|X");
    EXPECT_EQ(CSchabloneView::TakeToken(rest, "\t|"), CString("ANNA"));
    EXPECT_EQ(CSchabloneView::TakeToken(rest, "\t|"), CString("MEIER"));
    EXPECT_EQ(CSchabloneView::TakeToken(rest, "\t|"), CString("X"));
    EXPECT_TRUE(rest.IsEmpty());
    struct Case {
        const char* field;
        int needle;
        const char* left;
    };
    const Case cases[] = {
        {"ROSE~12", 12, "ROSE"}, {"ROSE~123", 0, "ROSE~123"}, {"ROSE~", 0, "ROSE"},
        {"A~B~7", 7, "A~B"},     {"ROSE~1x", 0, "ROSE~1x"},   {"ROSE", 0, "ROSE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CString field(c.field);
        EXPECT_EQ(CSchabloneView::TakeNadelSuffix(field), c.needle);
        EXPECT_EQ(field, CString(c.left));
    }
    EXPECT_TRUE(CSchabloneView::IsDigits(CString()));
    EXPECT_FALSE(CSchabloneView::IsDigits(CString("1a")));
}

TEST_F(SchabloneImportTest, CaseOptionsUseTheCodePageTableAndLeaveTheLocale) {
    const std::string vorher = std::setlocale(LC_CTYPE, nullptr);
    EXPECT_EQ(KonvertiereFeld(CString("anna-lena von berg"), GrossKlein::kWortanfang),
              CString("Anna-Lena Von Berg"));
    EXPECT_EQ(KonvertiereFeld(CString("\xE4rger \xFC" "BER"), GrossKlein::kWortanfang),
              CString("\xC4rger \xDC" "ber"));
    EXPECT_EQ(KonvertiereFeld(CString("stra\xDF" "e \xFF\x9A"), GrossKlein::kGross),
              CString("STRA\xDF" "E \x9F\x8A"));
    EXPECT_EQ(KonvertiereFeld(CString("\xC0\xD7\xDE"), GrossKlein::kKlein), CString("\xE0\xD7\xFE"));
    EXPECT_EQ(KonvertiereFeld(CString("MiXeD"), GrossKlein::kUnveraendert), CString("MiXeD"));
    EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), vorher);
}

TEST_F(SchabloneImportTest, TheFileImportFillsAPageWithFieldsSuffixesAndCase) {
    auto* fenster = new ImportView();
    doc.AddView(fenster);
    ASSERT_TRUE(fenster->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), rahmen, 102));
    fenster->SetTextEingabe(&schreiber);
    fenster->SendMessage(WM_COMMAND, kCmdTextImport);
    CTextImportDlg* dlg = fenster->GetImportDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetFeldAnzahl(), 3);
    dlg->SetLines({CString("anna-lena von berg~5"), CString("ROSE~12|A~B~7"), CString("ROSE~123"),
                   CString("more lines than cells")});
    dlg->SetSchreibweise(GrossKlein::kWortanfang);
    schreiber.log.clear();
    dlg->GetDlgItem(IDOK)->SendMessage(BM_CLICK);  // ">>": a fresh page
    EXPECT_EQ(schreiber.log, "[1][5]Anna-Lena Von Berg/./[1][12]Rose/[7]A~b./[1]Rose~123/.");
    EXPECT_EQ(dlg->GetState(), int(CTextImportDlg::kLeer));
    EXPECT_EQ(dlg->GetZeilenNummer(), 3);
    // Closing, then the command deletes the dialog.
    dlg->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    EXPECT_EQ(fenster->GetImportDlg(), nullptr);
    fenster->SetTextEingabe(nullptr);
    fenster->DestroyWindow();
}

TEST_F(SchabloneImportTest, AFileLoadsLineByLineWithoutCarriageReturns) {
    const std::string pfad = (m_ordner / "namen.txt").string();
    FILE* datei = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(datei, nullptr);
    std::fputs("ANNA\r\nMEIER\nLETZTE", datei);
    std::fclose(datei);
    CTextImportDlg dlg;
    ASSERT_TRUE(dlg.LoadFile(CString(pfad.c_str())));
    EXPECT_FALSE(dlg.LoadFile(CString((m_ordner / "fehlt.txt").string().c_str())));
}

}  // namespace
}  // namespace views_test
