// The design document's lists: a new design, the modified state, the
// emptiness test, the record and head-selection queries, the zero point and
// the drawing area, marker points and the save status texts.

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "document/DesignBloecke.h"
#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Region.h"
#include "platform/ui/docview/View.h"

namespace {

using design_test::Block;

// A view that keeps the hints it is sent.
class HinweisView : public CView {
public:
    void OnDraw(CDC*) override {}
    // Sorts each update by the type of its hint object: a zero-point hint leaves its offset, a
    // region leaves its bounding box. An update with neither adds only to hinweise, so the
    // positions in the three lists need not match.
    void OnUpdate(CView*, LPARAM hint, CObject* objekt) override {
        hinweise.push_back(int(hint));
        if (auto* nullpunkt = dynamic_cast<CEdit_Doc::NullpunktHinweis*>(objekt)) {
            offsets.push_back(nullpunkt->offset);
        }
        if (auto* bereich = dynamic_cast<CRgn*>(objekt)) {
            CRect rect;
            bereich->GetRgnBox(&rect);
            bereiche.push_back(rect);
        }
    }
    std::vector<int> hinweise;
    std::vector<CPoint> offsets;
    std::vector<CRect> bereiche;
};

using BausteineTest = DocumentUmgebung;

// Counts the calls of the main-frame hook. The hook is a plain function without a context pointer,
// so the count has to be global, and a test sets it to zero before use.
int g_Hauptfenster = 0;
void ZaehleHauptfenster(int) {
    ++g_Hauptfenster;
}

TEST_F(BausteineTest, NewDesignTakesTheProfileDefaults) {
    // The first number is the count, the values follow: two lines at 100 and -200.
    WriteProfileString("Helplines", "HorLines", "2 100 -200");
    // The count claims three lines; only the values present are taken.
    WriteProfileString("Helplines", "VerLines", "3 7");
    SetzeProfil("Save Startpunkt", 5);
    SetzeProfil("Save EndNadel", 1);
    CEdit_Doc doc;
    // The block and the two state bytes are leftovers planted on purpose. They let the checks
    // below tell what OnNewDocument clears from what it leaves alone.
    doc.GetBausteine().AddTail(Block(CFloatVect(0, 0), {{10, 0}}));
    doc.GetDateiZustand()[0] = 9;
    doc.GetDateiZustand()[10] = 9;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_STREQ(doc.GetTitle(), "0.00");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.IsBearbeitet());
    EXPECT_TRUE(doc.GetBausteine().IsEmpty());
    EXPECT_EQ(doc.GetHorizontaleHilfslinien(), (std::vector<int>{100, -200}));
    EXPECT_EQ(doc.GetVertikaleHilfslinien(), (std::vector<int>{7}));
    EXPECT_EQ(doc.GetDateiZustand()[0], 0);
    EXPECT_EQ(doc.GetDateiZustand()[10], 9);  // the name area is the file I/O's
    // The origin is the upper left corner with y pointing up, hence minus half the width but plus
    // half the height. Zero then lies in the middle of the area.
    EXPECT_EQ(doc.GetUrsprung(), CPoint(-CEdit_Doc::kZeichenflaecheBreite / 2,
                                        CEdit_Doc::kZeichenflaecheHoehe / 2));
    EXPECT_EQ(doc.GetStartWahl(), 5);
    // The end choice is a set of bits, not the profile number itself: with the end needle key at 1
    // and no other end key written it comes out as 0x5000.
    EXPECT_EQ(doc.GetEndWahl(), 0x1000 | 0x4000);
    EXPECT_EQ(doc.GetZielSlot(), -1);
}

TEST_F(BausteineTest, ModifiedFlagTellsTheMainFrameOnChangesOnly) {
    g_Hauptfenster = 0;
    CEdit_Doc::SetHauptfensterAktualisieren(ZaehleHauptfenster);
    // The qualified call goes past the override and sets only the base class's flag. IsModified
    // alone therefore cannot decide whether the hook is due; the design keeps its own edited
    // state, which IsBearbeitet returns.
    CEdit_Doc doc;
    // Modified through the base, but never edited: the first edit still tells.
    doc.CDocument::SetModifiedFlag(TRUE);
    doc.SetModifiedFlag(TRUE);
    EXPECT_EQ(g_Hauptfenster, 1);
    EXPECT_TRUE(doc.IsBearbeitet());
    doc.SetModifiedFlag(TRUE);
    // Setting the same state again must stay silent. Over the whole test the hook runs twice, once
    // for becoming edited and once for becoming unedited.
    EXPECT_EQ(g_Hauptfenster, 1);
    doc.SetModifiedFlag(FALSE);
    EXPECT_EQ(g_Hauptfenster, 2);
    doc.SetModifiedFlag(FALSE);
    EXPECT_EQ(g_Hauptfenster, 2);
    // The hook is static and outlives the document, so it is taken out again or designs of later
    // tests in the same process would still call the counter.
    CEdit_Doc::SetHauptfensterAktualisieren(nullptr);
}

TEST_F(BausteineTest, EmptinessByFlags) {
    struct Fall {
        const char* name;
        bool block, vorlage, linie, hilfslinie;
        int flags;
        bool leer;
    };
    // Each flag bit leaves one kind of content out of the test: 1 guide lines, 2 drawing lines, 4
    // template pictures. Blocks have no bit, so a block counts even with 7. In the last case 3 is
    // 1 + 2, which does not cover the template picture, and the design is not empty.
    const Fall faelle[] = {
        {"nothing", false, false, false, false, 0, true},
        {"block", true, false, false, false, 7, false},
        {"template picture", false, true, false, false, 0, false},
        {"template picture ignored", false, true, false, false, 4, true},
        {"drawing line", false, false, true, false, 0, false},
        {"drawing line ignored", false, false, true, false, 2, true},
        {"guide line", false, false, false, true, 0, false},
        {"guide line ignored", false, false, false, true, 1, true},
        {"all but blocks ignored", false, true, true, true, 7, true},
        {"wrong flag", false, true, false, false, 3, false},
    };
    for (const Fall& f : faelle) {
        CEdit_Doc doc;
        if (f.block) {
            doc.GetBausteine().AddTail(Block(CFloatVect(0, 0), {{10, 0}}));
        }
        if (f.vorlage) {
            // A bare CBaustein is enough here, since the result depends on the list having an
            // entry and not on what the entry is.
            doc.GetVorlagenBilder().AddTail(new CBaustein());
        }
        if (f.linie) {
            doc.GetZeichenlinien().AddTail(new CBaustein());
        }
        if (f.hilfslinie) {
            doc.GetVertikaleHilfslinien().push_back(3);
        }
        EXPECT_EQ(doc.IsLeer(f.flags) != FALSE, f.leer) << f.name;
    }
}

TEST_F(BausteineTest, RecordAndRepeatQueries) {
    CEdit_Doc doc;
    doc.GetTextfunktionen().push_back({12, "Name", {}});
    doc.GetRapporte().push_back({4711, "a", "b", 0, {}});
    struct Fall {
        WORD nummer;
        bool text, rapport;
    };
    // The numbers 0, 12 and 999 count as repeats without any repeat record, while 1000 and 65535
    // do not. Above that range a record is needed, as 4711 has one. The two queries do not exclude
    // each other: 12 is a text function and a repeat at once.
    for (const Fall f : {Fall{0, false, true}, Fall{12, true, true}, Fall{999, false, true},
                         Fall{1000, false, false}, Fall{4711, false, true},
                         Fall{65535, false, false}}) {
        EXPECT_EQ(doc.IsTextfunktion(f.nummer) != FALSE, f.text) << f.nummer;
        EXPECT_EQ(doc.IsRapport(f.nummer) != FALSE, f.rapport) << f.nummer;
    }
}

TEST_F(BausteineTest, MachineKindAndHeadSelection) {
    CEdit_Doc doc;
    // A fresh design has machine kind 0. No head selection applies then, not even number 0, and
    // the first head falls back to 1.
    EXPECT_EQ(doc.GetMaschinenArt(), 0);
    EXPECT_FALSE(doc.IsKopfSelektiert(0));
    EXPECT_EQ(doc.GetErsterKopf(3), 1);

    // Bit 0x80 of the presence word raises the machine kind to 1, the kind under which the
    // selections are consulted.
    doc.GetAnfangszustand().m_Praesenz1 |= 0x80;
    ASSERT_EQ(doc.GetMaschinenArt(), 1);
    KopfSelektion drei;
    drei.nummer = 3;
    drei.SetKopf(10, true);
    drei.SetKopf(40, true);
    KopfSelektion leer;
    // A selection that exists but holds no head. It must be told apart from a missing one: number
    // 4 is selected and has first head 0, whereas the unknown number 5 is not selected and gets
    // the fallback 1.
    leer.nummer = 4;
    doc.GetKopfSelektionen().Add(drei);
    doc.GetKopfSelektionen().Add(leer);
    struct Fall {
        WORD key;
        bool selektiert;
        int ersterKopf;
    };
    // Number 0 counts as selected without a record and starts at head 1. Number 3 holds heads 10
    // and 40 and answers with the lower one.
    for (const Fall f : {Fall{0, true, 1}, Fall{3, true, 10}, Fall{4, true, 0}, Fall{5, false, 1}}) {
        EXPECT_EQ(doc.IsKopfSelektiert(f.key) != FALSE, f.selektiert) << f.key;
        EXPECT_EQ(doc.GetErsterKopf(f.key), f.ersterKopf) << f.key;
    }

    // With an initial state the kind becomes 2 although bit 0x80 is still set. The selections stay
    // in the list but no longer count, so number 3 goes back to the fallback.
    doc.GetAnfangszustand().m_Art = 1;
    EXPECT_EQ(doc.GetMaschinenArt(), 2);
    EXPECT_FALSE(doc.IsKopfSelektiert(3));
    EXPECT_EQ(doc.GetErsterKopf(3), 1);
}

TEST_F(BausteineTest, ZeroPointMovesEverythingAndBack) {
    CEdit_Doc doc;
    auto* oben = Block(CFloatVect(30, 40), {{10, 0}, {0, 10}});
    auto* gruppe = new CGruppe();
    auto* innen = Block(CFloatVect(-5, 7), {{3, 3}});
    gruppe->GetChildren().AddTail(innen);
    doc.GetBausteine().AddTail(oben);
    doc.GetBausteine().AddTail(gruppe);
    // Both blocks are reachable twice, through the block list or the group in it and through the
    // stitch sequence. A move that walked both lists would shift them by double the offset; the
    // origins checked below allow one shift only.
    doc.GetStichfolgeListe().AddTail(oben);
    doc.GetStichfolgeListe().AddTail(innen);
    doc.GetHorizontaleHilfslinien().push_back(11);
    doc.GetVertikaleHilfslinien().push_back(-12);
    doc.AddMarkierungspunkt(CPoint(1, 2));
    const CPoint ursprung = doc.GetUrsprung();
    doc.m_bAutoDelete = FALSE;  // it lives on the stack
    HinweisView view;
    doc.AddView(&view);

    // The given point becomes the new zero, so coordinates lose the offset: the upper block goes
    // from (30, 40) to (30 - 100, 40 - 50) = (-70, -10). Views get the shift of the content, hence
    // the negated offset in hint 5.
    doc.VerschiebeNullpunkt(CPoint(100, 50));
    EXPECT_EQ(view.hinweise, (std::vector<int>{5}));
    EXPECT_EQ(view.offsets, (std::vector<CPoint>{CPoint(-100, -50)}));
    EXPECT_EQ(oben->GetOrigin(), CFloatVect(-70, -10));
    EXPECT_EQ(innen->GetOrigin(), CFloatVect(-105, -43));
    // A horizontal guide line is stored as its y and a vertical one as its x, so each takes one
    // part of the offset: 11 - 50 = -39 and -12 - 100 = -112.
    EXPECT_EQ(doc.GetHorizontaleHilfslinien()[0], -39);
    EXPECT_EQ(doc.GetVertikaleHilfslinien()[0], -112);
    EXPECT_EQ(doc.GetMarkierungspunkte()[0].x, -99);
    EXPECT_EQ(doc.GetMarkierungspunkte()[0].y, -48);
    EXPECT_EQ(doc.GetUrsprung(), CPoint(ursprung.x - 100, ursprung.y - 50));
    EXPECT_TRUE(doc.IsModified());

    // The opposite offset must restore every value exactly; a part left out of the move or moved
    // twice would show here.
    doc.VerschiebeNullpunkt(CPoint(-100, -50));
    EXPECT_EQ(oben->GetOrigin(), CFloatVect(30, 40));
    EXPECT_EQ(innen->GetOrigin(), CFloatVect(-5, 7));
    EXPECT_EQ(doc.GetHorizontaleHilfslinien()[0], 11);
    EXPECT_EQ(doc.GetVertikaleHilfslinien()[0], -12);
    EXPECT_EQ(doc.GetMarkierungspunkte()[0].x, 1);
    EXPECT_EQ(doc.GetMarkierungspunkte()[0].y, 2);
    EXPECT_EQ(doc.GetUrsprung(), ursprung);
    // This takes away the last view, the moment at which a CDocument with m_bAutoDelete set
    // deletes itself. That would be a delete on a stack object.
    doc.RemoveView(&view);
}

TEST_F(BausteineTest, DrawingAreaFollowsContentThatLeftIt) {
    CEdit_Doc doc;
    CRect flaeche;
    doc.GetZeichenflaeche(flaeche);
    EXPECT_EQ(flaeche, CRect(-10000, -10000, 10000, 10000));

    // The content lies within the area, so centring must leave the origin where it was, even
    // though the block is far from the middle.
    doc.GetBausteine().AddTail(Block(CFloatVect(100, 100), {{50, 0}, {0, 20}}));
    doc.ZentriereZeichenflaeche();
    EXPECT_EQ(doc.GetUrsprung(), CPoint(-10000, 10000)) << "content inside";

    doc.GetBausteine().AddTail(Block(CFloatVect(15000, 200), {{1000, 0}, {0, 400}}));
    CRect inhalt;
    doc.GetBausteine().GetBoundRect(inhalt, false);
    // The rectangle's top and bottom may come in either order. Once normalised, bottom is the
    // greater y, which is why the expected origin is reckoned from left and bottom.
    inhalt.NormalizeRect();
    doc.ZentriereZeichenflaeche();
    const CPoint u = doc.GetUrsprung();
    // The room left over is split evenly on both sides. For content from x = 100 to 16000 the
    // width is 15900, the rest 4100, and the origin x is 100 - 2050 = -1950; the area then ends at
    // 18050.
    EXPECT_EQ(u.x, inhalt.left - (20000 - inhalt.Width()) / 2);
    EXPECT_EQ(u.y, inhalt.bottom + (20000 - inhalt.Height()) / 2);
    doc.GetZeichenflaeche(flaeche);
    EXPECT_TRUE(flaeche.left <= inhalt.left && inhalt.right <= flaeche.right &&
                flaeche.top <= inhalt.top && inhalt.bottom <= flaeche.bottom);
}

TEST_F(BausteineTest, MarkerPointsAddAndRemove) {
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;  // it lives on the stack
    HinweisView view;
    doc.AddView(&view);
    // Removing from an empty list returns 0, leaves the design unmodified and sends no hint, as
    // the three hints counted at the end confirm.
    EXPECT_EQ(doc.RemoveLetztenMarkierungspunkt(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.AddMarkierungspunkt(CPoint(5, 6)));
    EXPECT_TRUE(doc.AddMarkierungspunkt(CPoint(70000, -70000)));  // rounded into 16 bits
    ASSERT_EQ(doc.GetMarkierungspunkte().size(), 2u);
    EXPECT_EQ(doc.GetMarkierungspunkte()[1].x, 32767);
    EXPECT_EQ(doc.GetMarkierungspunkte()[1].y, -32768);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.RemoveLetztenMarkierungspunkt(), 1);
    ASSERT_EQ(doc.GetMarkierungspunkte().size(), 1u);
    EXPECT_EQ(doc.GetMarkierungspunkte()[0].x, 5);
    // Each change names the 1 x 1 area of its point.
    EXPECT_EQ(view.hinweise, (std::vector<int>{6, 6, 6}));
    // Adding reports the point as it was passed, 70000, while removing reports the point as it was
    // stored, 32767. The first and last rectangles thus differ for the same marker.
    EXPECT_EQ(view.bereiche, (std::vector<CRect>{CRect(5, 6, 6, 7), CRect(70000, -70000, 70001, -69999),
                                                 CRect(32767, -32768, 32768, -32767)}));
    doc.RemoveView(&view);
}

TEST_F(BausteineTest, SaveStatusTexts) {
    CEdit_Doc doc;
    struct Fall {
        int code;
        const char* text;
    };
    // The umlauts are written as single code page bytes, so the comparison does not hang on the
    // encoding of the source. A hex escape takes in all hex digits that follow it; here g and l
    // end it. Codes without a text, negative ones included, give an empty string and never null.
    // Codes 2 and 4097 share a text, but only the latter carries a number in brackets.
    const Fall faelle[] = {
        {0, ""},
        {1, ""},
        {2, "Ringbufferzugriff nicht m\xF6glich"},
        {5, "Speichern des Musters nicht m\xF6glich! (0)"},
        {9, "Kollision beim Schreiben in Kesto.INI"},
        {12, ""},
        {16, "Musterdateiname ist ung\xFCltig"},
        {4097, "Ringbufferzugriff nicht m\xF6glich (1)"},
        {-1, ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_STREQ(doc.GetSpeicherStatusText(f.code), f.text) << f.code;
    }
}

TEST_F(BausteineTest, PathIsTheTitleAndFoldersAreMade) {
    CEdit_Doc doc;
    const std::string pfad = (m_folder / "Muster.NC").string();
    doc.SetPathName(pfad.c_str(), FALSE);
    // The title is the whole path, not just the file name that a CDocument usually shows.
    EXPECT_STREQ(doc.GetTitle(), pfad.c_str());
    EXPECT_STREQ(doc.GetPathName(), pfad.c_str());

    const std::string ordner = (m_folder / "neu").string();
    EXPECT_TRUE(CEdit_Doc::LegeOrdnerAn(ordner.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(ordner));
    // A folder that already exists counts as success, so callers need not check first. Only one
    // level is made: with the parent missing the call fails.
    EXPECT_TRUE(CEdit_Doc::LegeOrdnerAn(ordner.c_str()));
    EXPECT_FALSE(CEdit_Doc::LegeOrdnerAn((m_folder / "fehlt" / "tief").string().c_str()));
}

TEST_F(BausteineTest, TemporaryFileGoesWithTheDocument) {
    const std::filesystem::path datei = m_folder / "temp.NC";
    std::FILE* f = std::fopen(datei.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    {
        // The inner scope ends the document before the check, because it is the destructor that
        // deletes the file.
        CEdit_Doc doc;
        doc.SetTempDatei(datei.string().c_str());
    }
    EXPECT_FALSE(std::filesystem::exists(datei));
}

}  // namespace
