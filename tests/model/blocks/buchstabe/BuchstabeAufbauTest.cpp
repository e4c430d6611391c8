// Rebuilding a letter from glyph stitch data: elements, needle changes, the
// end code, the swing entries, the name table, connection stitches after a
// function-5 mark, the curve factors, and equal objects from equal input.

#include <cmath>
#include <vector>

#include "BuchstabeHilfen.h"
#include "geometry/GeoConstants.h"
#include "geometry/Transform2D.h"
#include "model/DataList.h"
#include "model/StichDaten.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"

namespace {

using buchstabe_test::BuchstabeUmgebung;
using buchstabe_test::SetzeGlyphe;

// ---- glyph records

StichDaten Stich(int dx, int dy, bool section = false) {
    StichDaten r(dx, dy);
    if (section) {
        r.w0 = WORD(r.w0 | 0x8000);
    }
    return r;
}

StichDaten Befehl(int group, WORD flags, int code, int parameter = 0, int high = 0) {
    StichDaten r;
    r.w0 = WORD((parameter & 0xFF) | ((high & 0xFF) << 8));
    r.w1 = WORD(0x8000 | flags | (group << 8) | (code & 0xFF));
    return r;
}

StichDaten Funktion(int code, int parameter = 0) {
    return Befehl(1, 0x4000, code, parameter);
}
StichDaten ElementBeginn(int code) {
    return Befehl(3, 0x2000, code);
}
StichDaten ElementEnde() {
    return Befehl(3, 0x4000, 0);
}
StichDaten ObjektStart(int parameter) {
    return Befehl(5, 0, 14, parameter);
}
StichDaten SwingShift(int swing, int shift) {
    return Befehl(5, 0, 16, shift, swing);
}

// A running element of three points from the current point.
void Linie(std::vector<StichDaten>& d, int code = 20) {
    d.push_back(ElementBeginn(code));
    d.push_back(ObjektStart(2));
    d.push_back(Stich(0, 0));
    d.push_back(Stich(100, 0));
    d.push_back(Stich(100, 200));
    d.push_back(ElementEnde());
}

// A satin element of two rail pairs.
void Satin(std::vector<StichDaten>& d) {
    d.push_back(ElementBeginn(1));
    d.push_back(ObjektStart(0));
    d.push_back(Stich(10, 0));
    d.push_back(Stich(60, 0));
    d.push_back(Stich(10, 300));
    d.push_back(Stich(60, 300));
    d.push_back(ElementEnde());
}

class BuchstabeAufbau : public BuchstabeUmgebung {
protected:
    void SetUp() override {
        BuchstabeUmgebung::SetUp();
        SetzeGlyphe(letter);
        letter.UpdatePlacement();
    }
    void Baue(const std::vector<StichDaten>& d) {
        letter.m_StitchData.RemoveAll();
        for (const StichDaten& r : d) {
            letter.m_StitchData.Add(r);
        }
        letter.Rebuild();
    }
    std::vector<CDataObject*> Objekte() {
        std::vector<CDataObject*> out;
        CDataList* list = letter.GetDataList();
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            out.push_back(static_cast<CDataObject*>(list->GetNext(pos)));
        }
        return out;
    }
    std::vector<int> Arten() {
        std::vector<int> out;
        for (CDataObject* o : Objekte()) {
            out.push_back(o->GetTyp());
        }
        return out;
    }
    CBuchstabe letter;
};

TEST_F(BuchstabeAufbau, NeedleChangeToTheCurrentNeedleAddsNoObject) {
    struct Fall {
        const char* name;
        int needle;
        std::vector<int> arten;
    };
    const Fall faelle[] = {
        {"same needle", 1, {kObjektStich}},
        {"other needle", 4, {kObjektStich, kObjektSonder, kObjektStich}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        letter.m_nNeedle = 1;
        Baue({Stich(10, 0), Stich(10, 0), Funktion(kFunktionNadelwechsel, f.needle),
              Stich(10, 0), Stich(10, 10)});
        EXPECT_EQ(Arten(), f.arten);
    }
}

TEST_F(BuchstabeAufbau, EndCodeIgnoresEveryRecordAfterIt) {
    std::vector<StichDaten> d;
    Linie(d);
    d.push_back(Funktion(kFunktionEnde));
    Satin(d);
    d.push_back(Funktion(kFunktionStop));
    Baue(d);
    EXPECT_EQ(Arten(), std::vector<int>({kObjektRunning}));
}

TEST_F(BuchstabeAufbau, ElementsBecomeObjectsNamedByTheTableAndWithinTheGlyphBox) {
    // Straight points: the objects reach exactly their points.
    std::vector<StichDaten> d = {Befehl(5, 0, 2, 0)};
    Satin(d);
    Linie(d);
    Linie(d, 23);
    Linie(d, 200);  // outside the table: no name
    Baue(d);
    const std::vector<CDataObject*> o = Objekte();
    ASSERT_EQ(Arten(), std::vector<int>({kObjektSegment, kObjektRunning, kObjektRunning,
                                         kObjektRunning}));
    EXPECT_EQ(static_cast<CSegmentObject*>(o[0])->StichName, CString("Satin Stitch"));
    EXPECT_EQ(static_cast<CRunningObject*>(o[1])->RunName, CString("Running"));
    EXPECT_EQ(static_cast<CRunningObject*>(o[2])->RunName, CString("E-Stitch"));
    EXPECT_EQ(static_cast<CRunningObject*>(o[3])->RunName, CString(""));
    // Each element starts where the one before ended: the points reach
    // (360, 900) in glyph units, 30 % of it in the letter.
    const CRect r = letter.GetLetterRect();
    EXPECT_NEAR(r.left, 3, 1);
    EXPECT_NEAR(r.top, 0, 1);
    EXPECT_NEAR(r.right, 108, 1);
    EXPECT_NEAR(r.bottom, 270, 1);
}

TEST_F(BuchstabeAufbau, SwingEntriesBeyondTheFifthChangeNothing) {
    std::vector<StichDaten> d = {ElementBeginn(20), ObjektStart(2)};
    for (int i = 0; i < 6; ++i) {
        d.push_back(SwingShift(10 + i, 20 + i));
    }
    d.push_back(Stich(0, 0));
    d.push_back(Stich(100, 0));
    d.push_back(ElementEnde());
    Baue(d);
    ASSERT_EQ(Arten(), std::vector<int>({kObjektRunning}));
    CParaSatz werte;
    Objekte()[0]->GetParameter(&werte);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(werte.m_Swing[size_t(i)].Get(), 10 + i) << i;
        EXPECT_EQ(werte.m_Shift[size_t(i)].Get(), 20 + i) << i;
    }
}

TEST_F(BuchstabeAufbau, ConnectionStitchesOnlyWithATrimLimit) {
    std::vector<StichDaten> d;
    Linie(d);
    d.push_back(Funktion(kFunktionFadenschneiden));
    Linie(d, 21);  // 20 would be an E-stitch satin after code 5
    struct Fall {
        const char* name;
        short limit;
        std::vector<int> arten;
    };
    const Fall faelle[] = {
        {"limit 0", 0, {kObjektRunning, kObjektSonder, kObjektRunning}},
        {"limit 1", 1,
         {kObjektRunning, kObjektSonder, kObjektStich, kObjektStich, kObjektRunning}},
    };
    letter.SetConnectionsEnabled(true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        letter.m_nFadenschneidGrenze = f.limit;
        Baue(d);
        EXPECT_EQ(Arten(), f.arten);
    }
    // The first single stitch lies at the end of the line before the mark,
    // the second at the start of the line after it.
    const std::vector<CDataObject*> o = Objekte();
    EXPECT_TRUE(o[2]->GetStartpunkt().IsNear(o[0]->GetEndpunkt(), 0.01F));
    EXPECT_TRUE(o[3]->GetStartpunkt().IsNear(o[4]->GetStartpunkt(), 0.01F));
}

TEST_F(BuchstabeAufbau, RunningElementAfterFunctionFiveIsAnESatinUntilARawStitch) {
    struct Fall {
        const char* name;
        std::vector<StichDaten> vorher;
        int typ;
    };
    const Fall faelle[] = {
        {"right after code 5", {Funktion(kFunktionFadenschneiden)}, kObjektSegment},
        {"raw stitch between", {Funktion(kFunktionFadenschneiden), Stich(5, 5)}, kObjektRunning},
        {"no code 5", {}, kObjektRunning},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<StichDaten> d = f.vorher;
        Linie(d);
        Baue(d);
        ASSERT_FALSE(Objekte().empty());
        EXPECT_EQ(Objekte().back()->GetTyp(), f.typ);
    }
}

TEST_F(BuchstabeAufbau, FontValueAOfZeroGivesTheRatioOnePointThree) {
    letter.m_nFontValueA = 0;
    EXPECT_DOUBLE_EQ(letter.CalcGlyphFactors().verhaeltnis, 1.3);
    letter.m_nFontValueA = 50;
    EXPECT_DOUBLE_EQ(letter.CalcGlyphFactors().verhaeltnis, 2.0);
    GlyphFaktoren f;
    f.verhaeltnis = 1.3;
    EXPECT_DOUBLE_EQ(KurvenFaktor(f, CFloatVect(0, 0), 5.0), 0.0);
    EXPECT_DOUBLE_EQ(KurvenFaktor(f, CFloatVect(3, 4), 2.5), 0.8);
    EXPECT_DOUBLE_EQ(KurvenFaktor(f, CFloatVect(3, 4), 100.0), 0.2);
}

TEST_F(BuchstabeAufbau, TwoRebuildsFromTheSameGlyphGiveEqualObjects) {
    std::vector<StichDaten> d;
    Satin(d);
    d.push_back(Funktion(kFunktionNadelwechsel, 3));
    Linie(d);
    d.push_back(Stich(20, 20));
    letter.m_nKursiv = 12;
    letter.m_nDrehwinkel = 30;
    letter.UpdatePlacement();
    Baue(d);
    struct Abbild {
        int typ;
        CFloatVect start;
        CFloatVect ende;
        CFloatRect rect;
    };
    const auto abbilden = [&] {
        std::vector<Abbild> out;
        for (CDataObject* o : Objekte()) {
            out.push_back({o->GetTyp(), o->GetStartpunkt(), o->GetEndpunkt(), o->GetExtentRect()});
        }
        return out;
    };
    const std::vector<Abbild> erstes = abbilden();
    const CRect rect = letter.GetLetterRect();
    letter.Rebuild();
    const std::vector<Abbild> zweites = abbilden();
    ASSERT_EQ(erstes.size(), 4U);
    ASSERT_EQ(zweites.size(), erstes.size());
    for (size_t i = 0; i < erstes.size(); ++i) {
        EXPECT_EQ(zweites[i].typ, erstes[i].typ);
        EXPECT_EQ(zweites[i].start, erstes[i].start);
        EXPECT_EQ(zweites[i].ende, erstes[i].ende);
        EXPECT_EQ(zweites[i].rect.Left(), erstes[i].rect.Left());
        EXPECT_EQ(zweites[i].rect.Bottom(), erstes[i].rect.Bottom());
    }
    EXPECT_EQ(letter.GetLetterRect(), rect);
}

TEST_F(BuchstabeAufbau, OnAPathTheLetterTurnsByThePathAngleAndSitsOnThePathPoint) {
    std::vector<StichDaten> d;
    Linie(d);
    d.push_back(Stich(20, 20));
    d.push_back(Stich(30, -10));
    // Without offsets the letter's baseline point is its origin, so the
    // path shift is the path point itself.
    const auto ohneVersatz = [&] {
        letter.m_fOffsetLeft = 0.0F;
        letter.m_fOffsetRight = 0.0F;
        letter.m_fOffsetBaseline = 0.0F;
    };
    ohneVersatz();
    Baue(d);
    std::vector<std::pair<CFloatVect, CFloatVect>> frei;
    for (CDataObject* o : Objekte()) {
        frei.emplace_back(o->GetStartpunkt(), o->GetEndpunkt());
    }
    ASSERT_EQ(frei.size(), 2U);

    letter.PlaceOnPath(letter.GetOrigin() + CFloatVect(500, 300), 0.0F, 0.0F, float(kPi / 2));
    ohneVersatz();
    letter.Rebuild();
    CTransform2D pfad;
    pfad.Set(100.0, 100.0, -90.0, 0.0);
    const std::vector<CDataObject*> objekte = Objekte();
    ASSERT_EQ(objekte.size(), frei.size());
    for (size_t i = 0; i < objekte.size(); ++i) {
        const CFloatVect start = pfad.Transform(frei[i].first) + CFloatVect(500, 300);
        const CFloatVect ende = pfad.Transform(frei[i].second) + CFloatVect(500, 300);
        EXPECT_NEAR(objekte[i]->GetStartpunkt().x, start.x, 0.01);
        EXPECT_NEAR(objekte[i]->GetStartpunkt().y, start.y, 0.01);
        EXPECT_NEAR(objekte[i]->GetEndpunkt().x, ende.x, 0.01);
        EXPECT_NEAR(objekte[i]->GetEndpunkt().y, ende.y, 0.01);
    }
    // The end point travels with the objects, where the next letter joins.
    EXPECT_EQ(letter.GetEndPoint(), objekte.back()->GetEndpunkt());
}

TEST_F(BuchstabeAufbau, StoringTheGlyphWritesTheObjectsBackInGlyphUnits) {
    const std::vector<StichDaten> glyphe = {Stich(10, 0), Stich(10, 0), Stich(0, 30),
                                            Stich(-25, 5)};
    letter.m_sFontName = "Probe";
    letter.m_nKursiv = 12;
    letter.m_nDrehwinkel = 30;
    letter.m_fScaleX = 1.5F;
    letter.UpdatePlacement();
    Baue(glyphe);
    letter.SetStitchEditState(1);

    // A font that knows the glyph keeps its metrics; one that does not
    // takes the letter's.
    CSchrift bekannt;
    bekannt.m_sName = "Probe";
    SchriftGlyph alt;
    alt.code = 'A';
    alt.maxX = 700;
    alt.maxY = 900;
    alt.top = 900;
    bekannt.m_Glyphen.push_back(alt);
    CSchrift neu;
    neu.m_sName = "Probe";
    for (CSchrift* font : {&bekannt, &neu}) {
        ASSERT_EQ(letter.StoreGlyphInFont(*font), 1);
        ASSERT_EQ(font->m_Glyphen.size(), 1U);
        CBuchstabe geladen;
        ASSERT_EQ(font->LoadGlyph('A', geladen), 1);
        const CDatenArray& daten = geladen.GetStitchData();
        ASSERT_EQ(daten.GetSize(), int(glyphe.size()));
        for (int i = 0; i < daten.GetSize(); ++i) {
            EXPECT_EQ(daten.GetAt(i).w0, glyphe[size_t(i)].w0) << i;
            EXPECT_EQ(daten.GetAt(i).w1, glyphe[size_t(i)].w1) << i;
        }
        EXPECT_EQ(geladen.m_GlyphMaxX, font == &bekannt ? 700 : 600);
    }
    EXPECT_EQ(letter.GetStitchEditState(nullptr), 0);

    // A space has no glyph data to store.
    CBuchstabe leer;
    leer.m_sFontName = "Probe";
    leer.m_nCharCode = kLeerzeichenCode;
    EXPECT_EQ(leer.StoreGlyphInFont(neu), 0);
}

TEST_F(BuchstabeAufbau, AFillsDirectionPointTakesSignedBytes) {
    // A direction pointing left and up once read as (196, 80).
    Baue({ElementBeginn(10), ObjektStart(3), Befehl(5, 0, 11, -60, 80), Stich(0, 0),
          Stich(300, 0), Stich(300, 300), Stich(0, 300), Stich(0, 0), ElementEnde()});
    const std::vector<CDataObject*> objekte = Objekte();
    ASSERT_EQ(objekte.size(), 1U);
    auto* fill = dynamic_cast<COutlineObject*>(objekte[0]);
    ASSERT_NE(fill, nullptr);
    EXPECT_LT(fill->GetStichlageRichtung().x, 0.0F);
    EXPECT_GT(fill->GetStichlageRichtung().y, 0.0F);
}

}  // namespace
