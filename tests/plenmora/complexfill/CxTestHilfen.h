#pragma once
// Helpers of the complex-fill tests: rectangles with upright chords as
// contour elements, one sub-block over a whole element, a benchmark shape
// loaded into a parameter object, the sub-blocks of a list in order, and a
// band of sub-blocks cut from one rectangle.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CxLaden.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/SubBlockRecords.h"

namespace cxtest {

// The contour of a w x h rectangle at (x0, y0), area on the right (up the
// left side, along the top, down the right side, back along the bottom).
inline void RechteckKontur(CLagenKurve& kurve, double x0, double y0, double w, double h) {
    constexpr uint16_t kEcke = PointKind::Straight | PointKind::Corner;
    for (const CFloatVect& pt : {CFloatVect(x0, y0), CFloatVect(x0, y0 + h),
                                 CFloatVect(x0 + w, y0 + h), CFloatVect(x0 + w, y0),
                                 CFloatVect(x0, y0)}) {
        kurve.m_Punkte.Add(CSFloatVect(pt.x, pt.y, kEcke));
    }
}

// That rectangle with chords at the fractions t of its sides: upright
// chords between the top (segment 1) and the bottom (3), or crosswise ones
// between the left side (0) and the right side (2); the A end on the
// first of the two.
inline void AddRechteckMitSehnen(CCxOutlineParameter& p, double x0, double y0, double w, double h,
                                 const std::vector<double>& ts, bool quer, int32_t& counter) {
    CLagenKurve kurve;
    RechteckKontur(kurve, x0, y0, w, h);
    for (double t : ts) {
        CLagenAbschnitt s;
        s.m_Start = CSplinePos(t, quer ? 0 : 1, 0);
        s.m_Ende = CSplinePos(1.0 - t, quer ? 2 : 3, 0);
        s.m_Dichte = 500;
        kurve.m_Abschnitte.Add(s);
    }
    p.AddLagenKurve(kurve, counter);
}

// That rectangle with upright chords at the given x (A end on the top, B
// end on the bottom).
inline void AddRechteck(CCxOutlineParameter& p, double x0, double y0, double w, double h,
                        const std::vector<double>& xs, int32_t& counter) {
    std::vector<double> ts;
    for (double x : xs) {
        ts.push_back((x - x0) / w);
    }
    AddRechteckMitSehnen(p, x0, y0, w, h, ts, false, counter);
}

// That rectangle with crosswise chords at the given y (A end on the left
// side, B end on the right).
inline void AddQuerRechteck(CCxOutlineParameter& p, double x0, double y0, double w, double h,
                            const std::vector<double>& ys, int32_t& counter) {
    std::vector<double> ts;
    for (double y : ys) {
        ts.push_back((y - y0) / h);
    }
    AddRechteckMitSehnen(p, x0, y0, w, h, ts, true, counter);
}

// One sub-block over all chords of the element, as the creation makes it
// before any split; appended to the main list.
inline CSubBlockOutl* ErzeugeEinfach(CCxOutlineParameter& p, CCurveElement* e) {
    const int n = e->m_Nodes.GetSize();
    auto* b = new CSubBlockOutl;
    b->m_Nummer = int32_t(p.m_SubBlocks.GetCount());
    b->m_pKurve = e;
    b->m_EckLaenge[0] = e->m_Nodes.GetAt(0).m_dBackward;
    b->m_EckLaenge[1] = e->m_Nodes.GetAt(0).m_dForward;
    b->m_EckLaenge[2] = e->m_Nodes.GetAt(n - 1).m_dBackward;
    b->m_EckLaenge[3] = e->m_Nodes.GetAt(n - 1).m_dForward;
    b->m_LetzteKurve = int16_t(n - 2);
    b->BerechneEckpunkte();
    p.m_SubBlocks.AddTail(b);
    return b;
}

// A sub-block over the element's nodes erste..letzte, in no list yet.
inline CSubBlockOutl* NeuerBlock(CCurveElement* e, int erste, int letzte) {
    auto* b = new CSubBlockOutl;
    b->m_pKurve = e;
    b->m_EckLaenge[0] = e->m_Nodes.GetAt(erste).m_dBackward;
    b->m_EckLaenge[1] = e->m_Nodes.GetAt(erste).m_dForward;
    b->m_EckLaenge[2] = e->m_Nodes.GetAt(letzte).m_dBackward;
    b->m_EckLaenge[3] = e->m_Nodes.GetAt(letzte).m_dForward;
    b->m_ErsteKurve = int16_t(erste);
    b->m_LetzteKurve = int16_t(letzte - 1);
    b->BerechneEckpunkte();
    return b;
}

// The rows of a sub-block laid alone, as the edge courses lay them when it
// has none; the row count.
inline INT_PTR LegeEigeneZeilen(CCxOutlineParameter& p, CSubBlockOutl* b) {
    p.LegeEigeneReihen(b);
    return b->m_Zeilen.GetCount();
}

inline std::vector<CSubBlockOutl*> Bloecke(const CSubBlockListOutl& liste) {
    std::vector<CSubBlockOutl*> v;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        v.push_back(liste.GetNext(pos));
    }
    return v;
}

// A 200 x h rectangle with upright chords at the given x, cut into one
// sub-block over all chords, then at the given x on the top into a row of
// sub-blocks (first the one at the largest x).
struct Band {
    Band(double h, const std::vector<double>& sehnen, const std::vector<double>& schnitte) {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, 200, h, sehnen, counter);
        CCurveElement* e = p.m_LagenKurven.GetHead();
        bloecke.push_back(cxtest::ErzeugeEinfach(p, e));
        for (double x : schnitte) {
            CSubBlockOutl* neu = p.m_SubBlocks.TeileAnKonturPos(e, h + x, false);
            EXPECT_NE(neu, nullptr) << x;
            bloecke.push_back(neu);
        }
        int32_t nr = 0;
        for (POSITION pos = p.m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
            p.m_SubBlocks.GetNext(pos)->m_Nummer = nr++;
        }
    }
    CCxOutlineParameter p;
    std::vector<CSubBlockOutl*> bloecke;
};

// The run values of the tests of runs along edge courses.
inline void SetzeLaufWerte(CCxOutlineParameter& p) {
    p.m_RunAbst = 8;
    p.m_RunMax = 40;
    p.m_RunMin = 10;
    p.m_ULKonturAnzahl = 1;
    p.m_ULKonturAbstandEndlage = 2;
    p.m_Stichlaenge = 30;
    p.m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    p.SetMinStichlaenge(2);
}

// A band 200 x 100 of sub-blocks between x = 150 and 50, cut at the given x
// (bloecke[0] the one at the largest x; corners 0, 2 on the top, 1, 3 on
// the bottom; cross edge 1 along the bottom).
struct LaufBand : Band {
    explicit LaufBand(const std::vector<double>& schnitte) : Band(100, {150, 50}, schnitte) {
        SetzeLaufWerte(p);
        for (CSubBlockOutl* b : bloecke) {
            p.BerechneULVerlauf(b, &p.m_SubBlocks);
            b->m_ULVerlauf.m_bBerechnet = 1;
        }
    }
};

// A route between two corners of the main list.
struct Route {
    CSubBlockOutl* a = nullptr;
    int16_t ecke = 0;
    CSubBlockOutl* b = nullptr;
    int16_t zielEcke = 0;
    CAnfahrPunktArray weg;
    double laenge = 0.0;
};

// A fixed sequence of picks (a linear congruential generator), so that the
// shape tests choose the same corner pairs on every run.
struct Folge {
    explicit Folge(uint32_t start) : z(start) {}
    uint32_t Naechste(uint32_t n) {
        z = z * 1103515245u + 12345u;
        return (z >> 8) % n;
    }
    // Two corners picked from the sub-blocks and the route between them;
    // false when there is none.
    bool Weg(CCxOutlineParameter& p, const std::vector<CSubBlockOutl*>& bloecke, Route& r) {
        r.a = bloecke[Naechste(uint32_t(bloecke.size()))];
        r.ecke = int16_t(Naechste(4));
        r.b = bloecke[Naechste(uint32_t(bloecke.size()))];
        r.zielEcke = int16_t(Naechste(4));
        r.weg.RemoveAll();
        r.laenge = 0.0;
        return p.SucheWeg(p.m_SubBlocks, r.a, r.ecke, r.b, r.zielEcke, false, r.weg, r.laenge);
    }
    uint32_t z;
};

// Sub-blocks with more rows than this are left out of the shape tests, to
// keep them short.
constexpr INT_PTR kMaxZeilen = 350;

// The shape decomposed and numbered; the courses of every sub-block with at
// most maxZeilen rows (rows computed on demand), then corrected at corners.
struct ULForm {
    ULForm(std::unique_ptr<CxOutlineStruct> r, INT_PTR maxZeilen) : record(std::move(r)) {
        record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
        LadeRecord(p, *record);
        EXPECT_TRUE(p.BereiteSubBlocksVor());
        p.m_SubBlocks.NummeriereGebiete();
        for (CSubBlockOutl* b : Bloecke(p.m_SubBlocks)) {
            if (LegeEigeneZeilen(p, b) <= maxZeilen) {
                p.BerechneULVerlauf(b, &p.m_SubBlocks);
                bloecke.push_back(b);
            } else {
                b->m_ULVerlauf.m_bBerechnet = 1;  // left out
            }
        }
        p.KorrigiereULVerlaufAnKurvenEcken(&p.m_SubBlocks, -1);
    }
    std::unique_ptr<CxOutlineStruct> record;
    CCxOutlineParameter p;
    std::vector<CSubBlockOutl*> bloecke;
};

}  // namespace cxtest
