#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "RowFillFixture.h"
#include "SectionFixture.h"
#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/VerlaufsRand.h"
#include "plenmora/parameters/OutlineParameter.h"

using namespace outline_fixtures;

namespace {

constexpr double kRunAbst = 8.0;
// Stitches of a run lie on the travel rail up to float storage and the
// rail's evaluation.
constexpr double kAufSchiene = 0.5;
// The contour run spreads a short last stitch over the one before, so a
// stitch may reach one and a half run maxima.
constexpr double kLaengenFaktor = 1.5;
// Every n-th connection is made twice to show that it is repeatable.
constexpr int kJedesNteWiederholen = 5;

// The areas of record's fill with travel rails kRunAbst inside the edge.
struct SchienenFill : ZeilenFill {
    explicit SchienenFill(Outlinestruct& record, double runAbst = kRunAbst) : ZeilenFill(record) {
        if (!ok) {
            return;
        }
        parameter.m_RunAbst = uint16_t(runAbst);
        parameter.BerechneInnenkonturen(parameter.m_Kurven,
                                        COutlineParameter::InnenkonturModus::Schiene);
        parameter.SetzeStartKreuzung(rows);
        parameter.SetzeEintrittsKreuzung(parameter.m_EndPunkt, rows);
        prepared = parameter.BereiteAbschnitteVor(rows, parameter.m_Bereiche);
    }

    CAreaList& areas() { return parameter.m_Bereiche; }
    const CCurveElement& curve(uint32_t nr) { return *parameter.m_Kurven.FindByNr(int(nr), true); }

    bool prepared = false;
};

std::vector<CAreaElement*> Areas(const CAreaList& list) {
    std::vector<CAreaElement*> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

int RowOf(const CAreaElement& area, int corner) {
    return corner < 2 ? area.m_nFirstRow : area.m_nLastRow;
}

// A curve as a fine polyline, for distances measured independently of the
// curve's own nearest-point search.
class Abgetastet {
public:
    explicit Abgetastet(const CSpline& curve) : m_Kurve(&curve) {
        const int n = std::max(1, int(std::ceil(curve.GetLength() / kSchritt)));
        for (int i = 0; i <= n; ++i) {
            m_Punkte.push_back(curve.GetPoint(curve.GetLength() * i / n, -1));
        }
    }
    // Whether p lies within distance of the curve. The curve's own search
    // finds some point of the curve, so a near answer holds; a far one is
    // checked on the polyline.
    bool Nahe(const CFloatVect& p, double distance) const {
        return m_Kurve->GetNearestPos(p, nullptr, nullptr) <= distance || Abstand(p) <= distance;
    }
    double Abstand(const CFloatVect& p) const {
        double best = kFarAway;
        for (size_t i = 1; i < m_Punkte.size(); ++i) {
            best = std::min(best, CFloatLine(m_Punkte[i - 1], m_Punkte[i]).GetDistanceToSegment(p));
        }
        return best;
    }

private:
    // Chords of 2 stray less than 0.01 from arcs of the fixtures' radii.
    static constexpr double kSchritt = 2.0;
    const CSpline* m_Kurve;
    std::vector<CFloatVect> m_Punkte;
};

// One corner of one area.
struct Ecke {
    CAreaElement* area;
    int corner;
};

// Every pair of distinct corners on one contour.
std::vector<std::pair<Ecke, Ecke>> EckPaare(const CAreaList& list) {
    std::vector<Ecke> ecken;
    for (CAreaElement* a : Areas(list)) {
        for (int c = 0; c < 4; ++c) {
            ecken.push_back({a, c});
        }
    }
    std::vector<std::pair<Ecke, Ecke>> out;
    for (const Ecke& x : ecken) {
        for (const Ecke& y : ecken) {
            if ((x.area != y.area || x.corner != y.corner) &&
                x.area->m_nContour[x.corner] == y.area->m_nContour[y.corner]) {
                out.push_back({x, y});
            }
        }
    }
    return out;
}

// The stitches one connection adds, starting from a stitch at the exit corner.
std::vector<CFloatVect> Verbinde(SchienenFill& fill, const Ecke& from, const Ecke& to) {
    COutlineParameter& p = fill.parameter;
    p.StartFill(float(from.area->GetCornerPoint(from.corner).x),
                float(from.area->GetCornerPoint(from.corner).y));
    p.VerbindeUeberKontur(from.area->GetCornerCurvePos(from.corner),
                          to.area->GetCornerCurvePos(to.corner), from.area, from.corner, to.area,
                          to.corner, RowOf(*from.area, from.corner), p.m_Kurven, fill.areas());
    std::vector<CFloatVect> out;
    for (int i = 0; i < p.m_Stiche.GetSize(); ++i) {
        out.push_back(p.m_Stiche.GetAt(i));
    }
    return out;
}

struct Form {
    const char* name;
    void (*build)(Outlinestruct&);
};

const Form kFormen[] = {
    {"rectangle", RechteckFlaeche},
    {"rectangle with a hole", RechteckMitLoch},
    {"U shape", UForm},
    {"two secondary contours", ZweiNebenkonturen},
    {"plate with three holes", Platte150x100},
};

}  // namespace

// Over every pair of corners on one contour of the shared area shapes:
// apart from the short step into the entry area and the stitches at
// corners, every stitch of a connection lies on the contour's travel rail;
// no stitch is longer than a run allows; the same call gives the same
// stitches. Both with and without the section-record word.
TEST(VerbindeUeberKontur, StitchesOnTheTravelRailWithinTheRunLength) {
    for (const bool unterlage : {false, true}) {
        SCOPED_TRACE(unterlage ? "underlay course" : "fill");
        for (const Form& form : kFormen) {
            SCOPED_TRACE(form.name);
            Outlinestruct record;
            form.build(record);
            SchienenFill fill(record);
            ASSERT_TRUE(fill.ok);
            ASSERT_TRUE(fill.prepared);
            fill.parameter.m_AbschnittRecord = unterlage ? 1 : 0;
            const double maxStich = kLaengenFaktor * (fill.parameter.m_RunMax + 0.5);
            int runs = 0;
            std::map<uint32_t, std::pair<Abgetastet, Abgetastet>> abgetastet;
            int paar = 0;
            for (const auto& [from, to] : EckPaare(fill.areas())) {
                const std::vector<CFloatVect> stiche = Verbinde(fill, from, to);
                ASSERT_FALSE(stiche.empty());
                const uint32_t nr = from.area->m_nContour[from.corner];
                if (abgetastet.count(nr) == 0) {
                    const CCurveElement& curve = fill.curve(nr);
                    abgetastet.emplace(nr, std::make_pair(Abgetastet(*curve.m_pFirstRail),
                                                          Abgetastet(*curve.m_pSecondRail)));
                }
                const auto& [kontur, schiene] = abgetastet.at(nr);
                int abseits = 0;
                for (size_t i = 1; i < stiche.size(); ++i) {
                    EXPECT_LE((stiche[i] - stiche[i - 1]).GetLength(), maxStich)
                        << "stitch " << i << " of area " << from.area->m_nId << "/" << from.corner
                        << " -> " << to.area->m_nId << "/" << to.corner;
                    if (!schiene.Nahe(stiche[i], kAufSchiene) &&
                        !kontur.Nahe(stiche[i], kAufSchiene)) {
                        ++abseits;
                    }
                }
                EXPECT_LE(abseits, 1) << from.area->m_nId << "/" << from.corner << " -> "
                                      << to.area->m_nId << "/" << to.corner;
                if (abseits == 0 && stiche.size() > 3) {
                    ++runs;
                }
                if (++paar % kJedesNteWiederholen == 0) {
                    EXPECT_EQ(Verbinde(fill, from, to), stiche);
                }
            }
            EXPECT_GT(runs, 0);
        }
    }
}
namespace {

// A 100 x 100 square of corner points from (0, 0), counter-clockwise: four
// segments of 100.
CSpline Quadrat(double size = 100.0) {
    CSFloatVectArray points;
    for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(size, 0), CFloatVect(size, size),
                                CFloatVect(0, size), CFloatVect(0, 0)}) {
        points.Add(CSFloatVect(p, kEcke));
    }
    CSpline curve;
    curve.Create(points, CSpline::OptionPolyline, -1, -1);
    return curve;
}

}  // namespace

TEST(VerschiebeKurvenPos, MovesSegmentBySegmentOverTheSeam) {
    const CSpline square = Quadrat();
    ASSERT_EQ(square.GetSegmentCount(), 4);
    struct Case {
        const char* name;
        CSplinePos from;
        int direction;
        int distance;
        CSplinePos expected;
    };
    const Case cases[] = {
        {"within the segment", CSplinePos(10.0, 1), 1, 20, CSplinePos(30.0, 1)},
        {"onto the next segment", CSplinePos(90.0, 1), 1, 30, CSplinePos(20.0, 2)},
        {"a segment end stays on its segment", CSplinePos(90.0, 1), 1, 10, CSplinePos(100.0, 1)},
        {"forward over the seam", CSplinePos(95.0, 3), 1, 10, CSplinePos(5.0, 0)},
        {"backward over the seam", CSplinePos(5.0, 0), -1, 10, CSplinePos(95.0, 3)},
        {"backward over two segments", CSplinePos(5.0, 2), -1, 150, CSplinePos(55.0, 0)},
        {"any other direction is backward", CSplinePos(30.0, 1), 0, 10, CSplinePos(20.0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSplinePos pos = c.from;
        COutlineParameter::VerschiebeKurvenPos(square, c.direction, 3, c.distance, pos);
        EXPECT_EQ(pos.segment, c.expected.segment);
        EXPECT_NEAR(pos.t, c.expected.t, 1e-9);
    }
}

// Regression: on a curve whose segments have no length the walk went round
// and round; it now stops after one turn.
TEST(VerschiebeKurvenPos, StopsAfterOneTurnOnACurveWithoutLength) {
    CSFloatVectArray points;
    for (int i = 0; i < 4; ++i) {
        points.Add(CSFloatVect(5.0, 5.0, kEcke));
    }
    CSpline point;
    ASSERT_EQ(point.Create(points, CSpline::OptionPolyline, -1, -1), 1);
    for (const int direction : {1, -1}) {
        CSplinePos pos(0.0, 1);
        COutlineParameter::VerschiebeKurvenPos(point, direction, point.GetSegmentCount() - 1,
                                               1000000, pos);
        EXPECT_EQ(pos.segment, 1);
        EXPECT_LE(pos.t, point.GetSegmentLength(1));
    }
    // A real curve is not cut short by the bound within one turn.
    const CSpline square = Quadrat();
    CSplinePos pos(50.0, 0);
    COutlineParameter::VerschiebeKurvenPos(square, 1, 3, 390, pos);
    EXPECT_EQ(pos.segment, 0);
    EXPECT_NEAR(pos.t, 40.0, 1e-9);
}

// A run whose travel places lie the other way round than their corners
// turns back: forward it would cover more than 80 % of the travel rail
// while the corners lie under 20 % of the contour apart that way.
TEST(WaehleLaufRichtung, ReversesAWayRoundThatItsCornersDoNotTake) {
    const CSpline contour = Quadrat(100.0);
    const CSpline rail = Quadrat(84.0);  // 336 long
    const CSplinePos cornerA(10.0, 0);
    const CSplinePos cornerB(40.0, 0);  // 30 = 7.5 % of the contour forward
    struct Case {
        const char* name;
        CSplinePos from;
        CSplinePos to;
        CSplinePos contourTo;
        int16_t expected;
        double way;
    };
    const Case cases[] = {
        // Forward from 40 to 20 on the rail: 316 of 336.
        {"places crossed: reversed", CSplinePos(40.0, 0), CSplinePos(20.0, 0), cornerB, -1, 20.0},
        {"places in order: kept", CSplinePos(20.0, 0), CSplinePos(40.0, 0), cornerB, 1, 20.0},
        // Forward along the contour 230 of 400: the corners are far apart
        // that way, so the long way is meant.
        {"corners far apart: kept", CSplinePos(40.0, 0), CSplinePos(20.0, 0), CSplinePos(40.0, 2),
         1, 316.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double way = 0.0;
        EXPECT_EQ(COutlineParameter::WaehleLaufRichtung(contour, rail, cornerA, c.contourTo, c.from,
                                                        c.to, 1, way),
                  c.expected);
        EXPECT_NEAR(way, c.way, 1e-6);
    }
}
namespace {

// The corner of an area on the hole of the rectangle with a hole that has a
// side neighbour there: the hole's corner between the two lies on neither
// area's side.
Ecke SeitenEckeAmLoch(CAreaList& list) {
    for (CAreaElement* a : Areas(list)) {
        for (int c = 0; c < 4; ++c) {
            if (a->m_nContour[c] == 1 && a->GetSideNeighbour(c) != nullptr) {
                return {a, c};
            }
        }
    }
    return {nullptr, -1};
}

// The place on the rail nearest to p.
CSplinePos NaechsteSchienenPos(const CSpline& rail, const CFloatVect& p) {
    double t = 0.0;
    int16_t segment = -1;
    rail.GetNearestPos(p, &t, &segment);
    return CSplinePos(t, segment);
}

}  // namespace

TEST(IstPosAnBereichsSeite, OnTheSideOfAnAreaUnlessItsRunIsDone) {
    Outlinestruct record;
    RechteckMitLoch(record);
    SchienenFill fill(record);
    ASSERT_TRUE(fill.prepared);
    int checked = 0;
    for (CAreaElement* a : Areas(fill.areas())) {
        for (const int k : {1, 3}) {
            const int partner = k ^ 3;
            if (a->m_nContour[k] != a->m_nContour[partner] || a->m_nLastRow - a->m_nFirstRow < 10) {
                continue;
            }
            const CSpline& rail = *fill.curve(a->m_nContour[k]).m_pSecondRail;
            const CSplinePos middle =
                rail.GetMidPos(a->GetCornerRailPos(k), a->GetCornerRailPos(partner));
            for (const int corner : {k, partner}) {
                EXPECT_TRUE(
                    fill.areas().IstPosAnBereichsSeite(middle, fill.parameter.m_Kurven, *a, corner))
                    << "area " << a->m_nId << " corner " << corner;
            }
            a->m_nFlags |= CAreaElement::RunDone;
            EXPECT_FALSE(
                fill.areas().IstPosAnBereichsSeite(middle, fill.parameter.m_Kurven, *a, k));
            a->m_nFlags &= ~uint32_t(CAreaElement::RunDone);
            ++checked;
        }
    }
    EXPECT_GT(checked, 2);
}

// A corner's travel position is the search's answer on the crossings as the
// areas were built (the corner's own crossing position where the search
// fails; a single row's last-row corners those of its first row), even when
// asked only after the fill has moved the crossings.
TEST(GetCornerRailPos, TheSearchesAnswersOnTheCrossingsAsBuilt) {
    int found = 0;
    for (const auto form : {RechteckMitLoch, Platte150x100}) {
        Outlinestruct record;
        form(record);
        SchienenFill fill(record);
        ASSERT_TRUE(fill.prepared);
        const CAreaList& areas = fill.areas();
        std::vector<CSplinePos> expected;
        for (const CAreaElement* a : Areas(areas)) {
            const bool oneRow = a->m_nFirstRow == a->m_nLastRow;
            for (int c = 0; c < 4; ++c) {
                const int from = oneRow && c >= 2 ? c ^ 3 : c;
                const int row = from < 2 ? a->m_nFirstRow : a->m_nLastRow;
                CSplinePos pos;
                if (!COutlineParameter::SucheReiseKonturPos(*a, IsLowSideCorner(from), row,
                                                            fill.parameter.m_Kurven, areas,
                                                            fill.parameter.GetRunAbstand(), pos)) {
                    pos = a->GetCornerCurvePos(from);
                } else {
                    ++found;
                }
                pos.tag = int16_t(a->m_nContour[from]);
                expected.push_back(pos);
            }
        }
        // The fill moves crossings along the rows before it asks.
        for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
            const CHashZeile* row = fill.rows.GetNext(pos);
            for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
                CHashElement* crossing = row->m_Elemente.GetNext(p);
                crossing->m_Punkt = crossing->m_Punkt + CFloatVect(3.0, 2.0);
                crossing->m_fT = 0.5f * crossing->m_fT;
            }
        }
        size_t i = 0;
        for (const CAreaElement* a : Areas(areas)) {
            for (int c = 0; c < 4; ++c, ++i) {
                // Copies: the packed positions bind to no reference.
                const CSplinePos got = a->GetCornerRailPos(c);
                const double t = got.t;
                const double wantedT = expected[i].t;
                EXPECT_EQ(t, wantedT) << "area " << a->m_nId << " corner " << c;
                EXPECT_EQ(int(got.segment), int(expected[i].segment)) << "area " << a->m_nId;
                EXPECT_EQ(int(got.tag), int(expected[i].tag)) << "area " << a->m_nId;
            }
        }
        EXPECT_GT(i, 0U);
    }
    // Most searches meet the rail.
    EXPECT_GT(found, 50);
}

// Beside a side neighbour at the hole the nearest place on the rail lies on
// neither area's side: the travel place stays the row-based one.
TEST(GetEckReisePunkt, KeepsTheRowPlaceWhenTheNearestPlaceIsOnNoSide) {
    Outlinestruct record;
    RechteckMitLoch(record);
    SchienenFill fill(record);
    ASSERT_TRUE(fill.prepared);
    const Ecke ecke = SeitenEckeAmLoch(fill.areas());
    ASSERT_NE(ecke.area, nullptr);
    const CSpline& rail = *fill.curve(1).m_pSecondRail;
    const CFloatVect h = ecke.area->GetCornerPoint(ecke.corner);
    EXPECT_FALSE(fill.areas().IstPosAnBereichsSeite(
        NaechsteSchienenPos(rail, h), fill.parameter.m_Kurven, *ecke.area, ecke.corner));
    CSplinePos reihe;
    ASSERT_TRUE(COutlineParameter::SucheReiseKonturPos(
        *ecke.area, IsLowSideCorner(ecke.corner), RowOf(*ecke.area, ecke.corner),
        fill.parameter.m_Kurven, fill.areas(), kRunAbst, reihe));
    CFloatVect point;
    CSplinePos travel;
    fill.parameter.GetEckReisePunkt(point, false, *ecke.area, ecke.corner,
                                    RowOf(*ecke.area, ecke.corner), fill.parameter.m_Kurven,
                                    fill.areas(), false, travel);
    EXPECT_EQ(travel.segment, reihe.segment);
    EXPECT_NEAR(travel.t, reihe.t, 1e-9);
    EXPECT_LT((point - rail.GetPointAtPos(reihe)).GetLength(), 1e-3);
}

// With a run distance of 0 the travel places are the corners' crossings.
TEST(GetEckReisePunkt, RunDistanceZeroTravelsFromTheCrossings) {
    Outlinestruct record;
    RechteckMitLoch(record);
    SchienenFill fill(record, 0.0);
    ASSERT_TRUE(fill.prepared);
    // The rail is the contour. The nearest-place search settles on a polygon
    // node when a crossing lies this close to it.
    constexpr double kNaheKnoten = 3.0;
    for (CAreaElement* a : Areas(fill.areas())) {
        for (int c = 0; c < 4; ++c) {
            CFloatVect point;
            CSplinePos travel;
            fill.parameter.GetEckReisePunkt(point, false, *a, c, RowOf(*a, c),
                                            fill.parameter.m_Kurven, fill.areas(), false, travel);
            EXPECT_LT(Abgetastet(*fill.curve(a->m_nContour[c]).m_pFirstRail).Abstand(point),
                      kAufSchiene);
            EXPECT_LT((point - a->GetCornerPoint(c)).GetLength(), kNaheKnoten)
                << "area " << a->m_nId << " corner " << c;
        }
    }
}

// Corners whose travel places lie within max("RunMin", minimal stitch
// length) along the rail: at most one stitch inside the entry area, then
// one at the entry corner, and no run.
TEST(VerbindeUeberKontur, CloseCornersGiveOneStepInsideAndTheEntry) {
    Outlinestruct record;
    RechteckMitLoch(record);
    SchienenFill fill(record);
    ASSERT_TRUE(fill.prepared);
    COutlineParameter& p = fill.parameter;
    const double nah = std::max<double>(p.m_RunMin, p.GetMinStichlaenge());
    int nahePaare = 0;
    for (const auto& [from, to] : EckPaare(fill.areas())) {
        if (from.area->m_Links[from.corner].m_nCorner == (from.corner ^ 1)) {
            continue;  // a side neighbour takes over the exit first
        }
        const CSpline& rail = *fill.curve(from.area->m_nContour[from.corner]).m_pSecondRail;
        CFloatVect a;
        CFloatVect b;
        CSplinePos ta;
        CSplinePos tb;
        p.GetEckReisePunkt(a, false, *from.area, from.corner, RowOf(*from.area, from.corner),
                           p.m_Kurven, fill.areas(), false, ta);
        p.GetEckReisePunkt(b, false, *to.area, to.corner, RowOf(*to.area, to.corner), p.m_Kurven,
                           fill.areas(), false, tb);
        if (rail.GetShortestDistanceBetweenPos(ta, tb) > nah) {
            continue;
        }
        ++nahePaare;
        const std::vector<CFloatVect> stiche = Verbinde(fill, from, to);
        ASSERT_GE(stiche.size(), 1u);
        ASSERT_LE(stiche.size(), 3u) << from.area->m_nId << "/" << from.corner << " -> "
                                     << to.area->m_nId << "/" << to.corner;
        // The entry stitch is dropped when the step inside already lies
        // closer to it than a stitch may be.
        EXPECT_LE((stiche.back() - to.area->GetCornerPoint(to.corner)).GetLength(),
                  double(p.GetMinStichlaenge()));
        if (stiche.size() == 3) {
            const CFloatVect s = stiche[1];
            EXPECT_TRUE(s.x > 0 && s.x < 600 && s.y > 0 && s.y < 400) << s.x << " " << s.y;
            EXPECT_FALSE(s.x > 200 && s.x < 350 && s.y > 100 && s.y < 250) << s.x << " " << s.y;
        }
    }
    EXPECT_GT(nahePaare, 0);
}

// A gradient border whose band lies on the exit corner's side keeps the
// fill from stepping onto the rail there; a plain fill's empty list blocks
// nothing.
TEST(VerbindeUeberKontur, AGradientBorderOnTheExitSideBlocksTheStepOntoTheRail) {
    Outlinestruct record;
    RechteckFlaeche(record);
    SchienenFill fill(record);
    ASSERT_TRUE(fill.prepared);
    COutlineParameter& p = fill.parameter;
    CAreaElement* area = fill.areas().GetHead();
    const int exitCorner = 1;
    const int entryCorner = 3;
    ASSERT_EQ(area->m_nContour[exitCorner], area->m_nContour[entryCorner]);
    // The stitch stands well inside the area, so that the step onto the rail
    // is a run of its own.
    const CFloatVect inside = (area->GetCornerPoint(0) + area->GetCornerPoint(1) +
                               area->GetCornerPoint(2) + area->GetCornerPoint(3)) *
                              0.25;
    const auto stitches = [&]() {
        p.StartFill(float(inside.x), float(inside.y));
        p.VerbindeUeberKontur(area->GetCornerCurvePos(exitCorner),
                              area->GetCornerCurvePos(entryCorner), area, exitCorner, area,
                              entryCorner, RowOf(*area, exitCorner), p.m_Kurven, fill.areas());
        return p.m_Stiche.GetSize();
    };
    p.m_StartAmStartpunkt = 1;
    const int plain = stitches();
    auto rand = new CVerlaufsRand;
    rand->m_nKonturNr = int32_t(area->m_nContour[exitCorner]);
    rand->m_Spanne[0] = CSplinePos(0.0, 0);
    rand->m_Spanne[1] = fill.curve(rand->m_nKonturNr).m_pFirstRail->GetEndPos();
    rand->m_nArbeitswert = -1;  // the other side: blocks nothing here
    p.m_VerlaufsRaender.AddTail(rand);
    EXPECT_EQ(stitches(), plain);
    rand->m_nArbeitswert = 1;
    const int blocked = stitches();
    EXPECT_LT(blocked, plain);
}

// The step from a corner onto the travel rail follows the area's row where
// the straight way would cut through a curved row.
TEST(KreuztZeilenKurve, OnlyALongWayTrulyCrossingACurvedRowCounts) {
    CHashList rows;
    auto* straight = new CHashZeile;
    rows.AddTail(straight);
    auto* curved = new CHashZeile;
    CSFloatVectArray line;
    for (const CFloatVect& p : {CFloatVect(0, 10), CFloatVect(50, 12), CFloatVect(100, 10)}) {
        line.Add(CSFloatVect(p, PointKind::Straight));
    }
    CSpline curve;
    ASSERT_EQ(curve.Create(line, CSpline::OptionPolyline, -1, -1), 1);
    curved->SetKurve(curve);
    rows.AddTail(curved);
    CAreaList areas;
    areas.m_pRows = &rows;
    COutlineParameter p;
    p.m_RunAbst = 3;
    struct Case {
        const char* name;
        int row;
        CFloatVect from, to;
        bool crosses;
    };
    for (const Case& c : {Case{"across the curved row", 1, {20, 0}, {20, 30}, true},
                          Case{"along the straight row", 0, {20, 0}, {20, 30}, false},
                          Case{"not reaching the row", 1, {20, 0}, {20, 9.5}, false},
                          Case{"ending on the row", 1, {20, 0}, {20, 10.8}, false},
                          Case{"within three run distances", 1, {20, 5}, {20, 13}, false},
                          Case{"a row that does not exist", 7, {20, 0}, {20, 30}, false}}) {
        EXPECT_EQ(p.KreuztZeilenKurve(c.from, c.to, c.row, areas), c.crosses) << c.name;
    }
}
