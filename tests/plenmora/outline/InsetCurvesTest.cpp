#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "InsetFixture.h"
#include "plenmora/outline/InsetCurves.h"
#include "plenmora/parameters/OutlineParameter.h"

using namespace inset_fixture;
using Modus = COutlineParameter::InnenkonturModus;

namespace {

constexpr double kRunAbst = 10.0;

CCurveElement& Element(CCurveList& list, int index) {
    POSITION pos = list.FindIndex(index);
    return *list.GetAt(pos);
}

// Even-odd test of p against the closed polygon of the source points.
bool InPolygon(const CSFloatVectArray& polygon, CFloatVect p) {
    bool inside = false;
    for (int i = 0, j = polygon.GetSize() - 1; i < polygon.GetSize(); j = i++) {
        const CFloatVect a = polygon[i];
        const CFloatVect b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

int Crossings(const CSpline& a, const CSpline& b) {
    CXPointArray out;
    a.Intersect(b, out, 0, 0, -1, -1, 0.2);
    return out.GetSize();
}

std::string Describe(const CFloatVect& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// What holds for the inset of any fill: one inset point per contour point,
// each no farther than the largest miter allows, inside the area; and no
// two neighbouring inset curves cross.
void ExpectInsetInvariants(CCurveList& list, double runAbst) {
    const CSFloatVectArray& aussen = *Element(list, 0).m_pSourcePoints;
    for (int k = 0; k < list.GetCount(); ++k) {
        CCurveElement& element = Element(list, k);
        CSFloatVectArray innen;
        element.m_SecondRail.GetPoints(innen);
        const CSFloatVectArray& quelle = *element.m_pSourcePoints;
        ASSERT_EQ(innen.GetSize(), quelle.GetSize()) << "contour " << k;
        for (int i = 0; i < innen.GetSize(); ++i) {
            const CFloatVect p = innen[i];
            const double shift = (p - CFloatVect(quelle[i])).GetLength();
            EXPECT_LE(shift, kMaxMiterFaktor * runAbst + 1e-3) << "contour " << k << " point " << i;
            EXPECT_TRUE(InPolygon(aussen, p)) << "contour " << k << " point " << Describe(p);
            for (int h = 1; h < list.GetCount(); ++h) {
                EXPECT_FALSE(InPolygon(*Element(list, h).m_pSourcePoints, p))
                    << "contour " << k << " point " << Describe(p) << " inside hole " << h;
            }
        }
        for (int j = k + 1; j < list.GetCount(); ++j) {
            EXPECT_EQ(Crossings(element.m_SecondRail, Element(list, j).m_SecondRail), 0)
                << "insets of " << k << " and " << j;
        }
    }
}

// The two plates of the outline fixtures, as the contour set-up leaves them.
struct PlattenFall {
    const char* name;
    void (*build)(Outlinestruct&);
    int loecher;
    // The first hole, far from every neighbour at the small run distance.
    CFloatVect ersterLochMittelpunkt;
    double ersterLochRadius;
    // A run distance at which some hole lies closer than twice the distance
    // to a neighbour.
    uint16_t grosserRunAbst;
};

const PlattenFall kPlatten[] = {
    // The hole at (1100, 700) r 120 lies 180 below the top edge.
    {"150 x 100 mm, 3 holes", outline_fixtures::Platte150x100, 3, CFloatVect(400, 500), 150.0, 200},
    // Neighbouring holes r 120 on the 600 grid leave 360 between them.
    {"300 x 300 mm, 16 holes", outline_fixtures::Platte300x300, 16, CFloatVect(600, 600), 120.0,
     200},
};

// Signed area of the closed polygon, positive counter-clockwise (y up).
double SignedArea(const CSFloatVectArray& polygon) {
    double twice = 0.0;
    for (int i = 0, j = polygon.GetSize() - 1; i < polygon.GetSize(); j = i++) {
        const CFloatVect a = polygon[j];
        const CFloatVect b = polygon[i];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return 0.5 * twice;
}

// The shortest move of a hole point from its contour point: below the run
// distance only where a neighbour held the point back.
double KuerzesteLochVerschiebung(CCurveList& list) {
    double kuerzeste = kFarAway;
    for (int k = 1; k < list.GetCount(); ++k) {
        const CCurveElement& hole = Element(list, k);
        CSFloatVectArray innen;
        hole.m_SecondRail.GetPoints(innen);
        for (int i = 0; i < innen.GetSize(); ++i) {
            const CFloatVect quelle = (*hole.m_pSourcePoints)[i];
            kuerzeste = std::min(kuerzeste, (CFloatVect(innen[i]) - quelle).GetLength());
        }
    }
    return kuerzeste;
}

}  // namespace

TEST(InsetCurves, InnenNormaleIsTheRightHandUnitNormalOfTheMeanDirection) {
    const CFloatVect n = InnenNormale(CFloatVect(10, 0), CFloatVect(0, -3));
    EXPECT_NEAR(n.x, -std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(n.y, -std::sqrt(0.5), 1e-6);
    const CFloatVect straight = InnenNormale(CFloatVect(5, 0), CFloatVect(1, 0));
    EXPECT_NEAR(straight.x, 0.0, 1e-6);
    EXPECT_NEAR(straight.y, -1.0, 1e-6);
    const CFloatVect back = InnenNormale(CFloatVect(1, 0), CFloatVect(-1, 0));
    EXPECT_EQ(back.x, 0.0f);
    EXPECT_EQ(back.y, 0.0f);
}

TEST(InsetCurves, SquareCornersMoveAlongTheirBisectorAndEdgesKeepTheDistance) {
    COutlineParameter p;
    p.m_RunAbst = uint16_t(kRunAbst);
    CSFloatVectArray points;
    Rechteck(points, CFloatVect(0, 0), CFloatVect(100, 100));
    AddKontur(p.m_Kurven, points, kAussen, 0, 0);
    p.BerechneInnenkonturen(p.m_Kurven, Modus::Schiene);

    CCurveElement& element = Element(p.m_Kurven, 0);
    CSFloatVectArray innen;
    element.m_SecondRail.GetPoints(innen);
    ASSERT_EQ(innen.GetSize(), 5);
    const CFloatVect centre(50, 50);
    for (int i = 0; i < 5; ++i) {
        const CFloatVect corner = (*element.m_pSourcePoints)[i];
        const CFloatVect shift = CFloatVect(innen[i]) - corner;
        EXPECT_NEAR(shift.GetLength(), kRunAbst * std::sqrt(2.0), 1e-4) << "corner " << i;
        EXPECT_NEAR(std::fabs(shift.Cross(centre - corner)), 0.0, 1e-3) << "on the bisector";
        EXPECT_GT(shift.Dot(centre - corner), 0.0) << "inwards";
        EXPECT_EQ(innen[i].kind, (*element.m_pSourcePoints)[i].kind);
    }
    for (double s = 0.0; s < element.m_SecondRail.GetLength(); s += 7.0) {
        const CFloatVect q = element.m_SecondRail.GetPoint(s, -1);
        EXPECT_NEAR(element.m_FirstRail.GetNearestPos(q, nullptr, nullptr), kRunAbst, 1e-3);
    }
}

TEST(InsetCurves, TheModeChoosesWhichCurveIsWritten) {
    const struct {
        const char* name;
        Modus mode;
        bool second;
        bool third;
    } cases[] = {{"rail", Modus::Schiene, true, false},
                 {"underlay", Modus::Unterleger, false, true},
                 {"both", Modus::Beide, true, true}};
    for (const auto& c : cases) {
        COutlineParameter p;
        p.m_RunAbst = uint16_t(kRunAbst);
        CSFloatVectArray points;
        Rechteck(points, CFloatVect(0, 0), CFloatVect(100, 100));
        AddKontur(p.m_Kurven, points, kAussen, 0, 0);
        p.BerechneInnenkonturen(p.m_Kurven, c.mode);
        const CCurveElement& element = Element(p.m_Kurven, 0);
        EXPECT_EQ(element.m_SecondRail.GetSegmentCount() == 4, c.second) << c.name;
        EXPECT_EQ(element.m_ThirdSpline.GetSegmentCount() == 4, c.third) << c.name;
        if (c.second && c.third) {
            EXPECT_EQ(element.m_SecondRail.GetPoint(5.0, 1),
                      element.m_ThirdSpline.GetPoint(5.0, 1));
        }
    }
}

TEST(InsetCurves, ASharpTurnMovesFiveTimesTheRunDistance) {
    // A wedge whose tip turns the contour by 170 degrees.
    const double h = 1000.0 * std::tan(5.0 * kPi / 180.0);
    COutlineParameter p;
    p.m_RunAbst = uint16_t(kRunAbst);
    CSFloatVectArray points;
    Polygon(points, {CFloatVect(0, h), CFloatVect(1000, 0), CFloatVect(0, -h)});
    AddKontur(p.m_Kurven, points, kAussen, 0, 0);
    p.BerechneInnenkonturen(p.m_Kurven, Modus::Schiene);

    const CCurveElement& element = Element(p.m_Kurven, 0);
    CSFloatVectArray innen;
    element.m_SecondRail.GetPoints(innen);
    for (int i = 0; i < innen.GetSize(); ++i) {
        const CFloatVect source = (*element.m_pSourcePoints)[i];
        if (source.x == 1000.0f) {
            const CFloatVect shift = CFloatVect(innen[i]) - source;
            EXPECT_NEAR(shift.GetLength(), kMaxMiterFaktor * kRunAbst, 1e-3);
            EXPECT_NEAR(shift.y, 0.0, 1e-3) << "along the bisector, back into the wedge";
            EXPECT_LT(shift.x, 0.0);
        }
    }
}

TEST(InsetCurves, NoRunDistanceLeavesTheContourPoints) {
    VorbereitetePlatte platte(outline_fixtures::Platte150x100);
    ASSERT_TRUE(platte.m_bVorbereitet);
    COutlineParameter& p = platte.m_Parameter;
    p.m_RunAbst = 0;
    p.BerechneInnenkonturen(p.m_Kurven, Modus::Schiene);
    for (int k = 0; k < p.m_Kurven.GetCount(); ++k) {
        const CCurveElement& element = Element(p.m_Kurven, k);
        CSFloatVectArray innen;
        element.m_SecondRail.GetPoints(innen);
        ASSERT_EQ(innen.GetSize(), element.m_pSourcePoints->GetSize());
        for (int i = 0; i < innen.GetSize(); ++i) {
            EXPECT_EQ(CFloatVect(innen[i]), CFloatVect((*element.m_pSourcePoints)[i]));
        }
    }
}

TEST(InsetCurves, AnIslandKeepsItsOutlineInEveryMode) {
    for (const Modus mode : {Modus::Schiene, Modus::Unterleger, Modus::Beide}) {
        COutlineParameter p;
        p.m_RunAbst = uint16_t(kRunAbst);
        CSFloatVectArray points;
        Rechteck(points, CFloatVect(0, 0), CFloatVect(500, 500));
        AddKontur(p.m_Kurven, points, kAussen, 0, 0);
        Kreis(points, CFloatVect(250, 250), 50, 24);
        CCurveElement& insel = AddKontur(p.m_Kurven, points, kInsel, 0x8000, 0);
        p.BerechneInnenkonturen(p.m_Kurven, mode);
        const CSpline& inset = mode == Modus::Unterleger ? insel.m_ThirdSpline : insel.m_SecondRail;
        ASSERT_EQ(inset.GetSegmentCount(), insel.m_FirstRail.GetSegmentCount());
        for (double s = 0.0; s < inset.GetLength(); s += 5.0) {
            EXPECT_EQ(inset.GetPoint(s, -1), insel.m_FirstRail.GetPoint(s, -1));
        }
    }
}

// Contours whose edges run gap x RunAbst apart: both insets pull back there
// and keep clear of each other.
void HoleBesideOuterContour(CCurveList& list, double gap) {
    CSFloatVectArray points;
    Rechteck(points, CFloatVect(0, 0), CFloatVect(400, 300));
    AddKontur(list, points, kAussen, 0, 0);
    Kreis(points, CFloatVect(200, 100 + gap * kRunAbst), 100, 48);
    AddKontur(list, points, kLoch, 1, 0);
}

void TwoHolesSideBySide(CCurveList& list, double gap) {
    CSFloatVectArray points;
    Rechteck(points, CFloatVect(0, 0), CFloatVect(600, 400));
    AddKontur(list, points, kAussen, 0, 0);
    Kreis(points, CFloatVect(200, 200), 80, 48);
    AddKontur(list, points, kLoch, 1, 0);
    Kreis(points, CFloatVect(360 + gap * kRunAbst, 200), 80, 48);
    AddKontur(list, points, kLoch, 2, 0);
}

TEST(InsetCurves, InsetsOfContoursCloserThanTwiceTheDistanceDoNotCross) {
    const struct {
        const char* name;
        void (*build)(CCurveList&, double);
    } shapes[] = {{"hole beside the outer contour", HoleBesideOuterContour},
                  {"two holes", TwoHolesSideBySide}};
    for (const auto& shape : shapes) {
        for (const double gap : {2.0, 1.5, 1.0, 0.5}) {
            SCOPED_TRACE(std::string(shape.name) + ", gap " + std::to_string(gap) + " x RunAbst");
            COutlineParameter p;
            p.m_RunAbst = uint16_t(kRunAbst);
            shape.build(p.m_Kurven, gap);
            p.BerechneInnenkonturen(p.m_Kurven, Modus::Schiene);
            ExpectInsetInvariants(p.m_Kurven, kRunAbst);
        }
    }
}

// The inset relies on what the contour set-up leaves: the outer contour at
// the head and the holes numbered by their place, each curve through its
// closed source points with segment i starting at point i, the area on its
// right-hand side (fill kinds clockwise, holes counter-clockwise) and its
// fill curve in m_nLinkB.
TEST(InsetCurves, TheContourSetUpLeavesTheCurvesAsTheInsetReadsThem) {
    for (const PlattenFall& platte : kPlatten) {
        SCOPED_TRACE(platte.name);
        VorbereitetePlatte vorbereitet(platte.build);
        ASSERT_TRUE(vorbereitet.m_bVorbereitet);
        CCurveList& list = vorbereitet.m_Parameter.m_Kurven;
        ASSERT_EQ(list.GetCount(), 1 + platte.loecher);
        for (int k = 0; k < list.GetCount(); ++k) {
            SCOPED_TRACE("contour " + std::to_string(k));
            const CCurveElement& element = Element(list, k);
            EXPECT_EQ(element.GetKind(), k == 0 ? kAussen : kLoch);
            EXPECT_EQ(int(element.m_nNr), k);
            EXPECT_EQ(element.m_nLinkB, 0) << "the outer contour is every curve's fill curve";
            ASSERT_NE(element.m_pSourcePoints, nullptr);
            const CSFloatVectArray& quelle = *element.m_pSourcePoints;
            const int n = quelle.GetUpperBound();
            EXPECT_EQ(CFloatVect(quelle[n]), CFloatVect(quelle[0])) << "closed";
            EXPECT_EQ(element.m_nLastSource, n);
            EXPECT_EQ(element.m_pFirstRail->GetSegmentCount(), n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(element.m_pFirstRail->GetPoint(0.0, i), CFloatVect(quelle[i]))
                    << "segment " << i;
            }
            const double area = SignedArea(quelle);
            EXPECT_TRUE(k == 0 ? area < 0.0 : area > 0.0) << "signed area " << area;
        }
    }
}

TEST(InsetCurves, FixtureShapesKeepTheInsetInvariants) {
    for (const PlattenFall& platte : kPlatten) {
        for (const uint16_t runAbst : {uint16_t(kRunAbst), platte.grosserRunAbst}) {
            SCOPED_TRACE(std::string(platte.name) + ", RunAbst " + std::to_string(runAbst));
            VorbereitetePlatte vorbereitet(platte.build);
            ASSERT_TRUE(vorbereitet.m_bVorbereitet);
            COutlineParameter& p = vorbereitet.m_Parameter;
            p.m_RunAbst = runAbst;
            p.BerechneInnenkonturen(p.m_Kurven, Modus::Schiene);
            ExpectInsetInvariants(p.m_Kurven, runAbst);
            const double kuerzeste = KuerzesteLochVerschiebung(p.m_Kurven);
            if (runAbst == platte.grosserRunAbst) {
                EXPECT_LT(kuerzeste, 0.9 * runAbst) << "no neighbour held a hole back";
                continue;
            }
            EXPECT_GT(kuerzeste, runAbst - 0.1) << "a hole was held back";
            // Far from every neighbour, a round hole's inset is the circle
            // one run distance larger.
            CSFloatVectArray innen;
            Element(p.m_Kurven, 1).m_SecondRail.GetPoints(innen);
            for (int i = 0; i < innen.GetSize(); ++i) {
                EXPECT_NEAR((CFloatVect(innen[i]) - platte.ersterLochMittelpunkt).GetLength(),
                            platte.ersterLochRadius + runAbst, 0.1);
            }
        }
    }
}

namespace {

// A plate with two round holes, the second so near the edge and the first
// that both insets pull back there: the inset reads every contour.
void BaueLochplatte(CCurveList& list) {
    CSFloatVectArray points;
    Rechteck(points, CFloatVect(0, 0), CFloatVect(400, 300));
    AddKontur(list, points, kAussen, 0, 0);
    Kreis(points, CFloatVect(120, 150), 60.0, 36);
    AddKontur(list, points, kLoch, 1, 0);
    Kreis(points, CFloatVect(200, 150), 15.0, 24);
    AddKontur(list, points, kLoch, 2, 0);
}

CSpline& Ziel(CCurveElement& element, Modus mode) {
    return mode == Modus::Unterleger ? element.m_ThirdSpline : element.m_SecondRail;
}

// What a case does to a plate before the second inset.
enum class Aenderung {
    Keine,
    Kopien,           // the same contours as new elements, as an underlay copies them
    LochVerschoben,   // a hole's points and rail moved
    NurPunkte,        // a hole's points moved, its rail kept
    NurSchiene,       // the outer rail rebuilt straight, its points kept
    RunAbst,          // another run distance
    FremdesLoch,      // a hole given to another fill curve
    KonturWeniger,    // the last hole gone
};

void Aendere(Aenderung aenderung, COutlineParameter& p, CCurveList& list) {
    switch (aenderung) {
    case Aenderung::Keine:
    case Aenderung::Kopien:
        break;
    case Aenderung::LochVerschoben:
    case Aenderung::NurPunkte: {
        CCurveElement& hole = Element(list, 2);
        CSFloatVectArray& quelle = *hole.m_pSourcePoints;
        for (int i = 0; i < quelle.GetSize(); ++i) {
            quelle.ElementAt(i).AssignVect(CFloatVect(quelle[i]) + CFloatVect(6, 0));
        }
        if (aenderung == Aenderung::LochVerschoben) {
            hole.m_FirstRail.Create(quelle, 0, -1, -1);
        }
        break;
    }
    case Aenderung::NurSchiene:
        Element(list, 0).m_FirstRail.Create(*Element(list, 0).m_pSourcePoints,
                                            CSpline::OptionPolyline, -1, -1);
        break;
    case Aenderung::RunAbst:
        p.m_RunAbst = 6;
        break;
    case Aenderung::FremdesLoch:
        Element(list, 2).m_nLinkB = 7;
        break;
    case Aenderung::KonturWeniger:
        delete list.RemoveTail();
        break;
    }
}

}  // namespace

// The underlays inset the fill's contours again; the inset kept from an
// earlier computation stands in only where it is the inset the inputs give,
// bit for bit, and never for contours that changed since.
TEST(InsetCurves, AKeptInsetStandsInOnlyForTheSameInputs) {
    const struct {
        const char* name;
        Aenderung aenderung;
        Modus mode;
    } cases[] = {
        {"the same contours, the underlay curve", Aenderung::Keine, Modus::Unterleger},
        {"the same contours, both curves", Aenderung::Keine, Modus::Beide},
        {"copies of the contours", Aenderung::Kopien, Modus::Schiene},
        {"a hole moved", Aenderung::LochVerschoben, Modus::Schiene},
        {"a hole's points moved, not its rail", Aenderung::NurPunkte, Modus::Unterleger},
        {"the outer rail rebuilt, not its points", Aenderung::NurSchiene, Modus::Schiene},
        {"another run distance", Aenderung::RunAbst, Modus::Unterleger},
        {"a hole of another fill curve", Aenderung::FremdesLoch, Modus::Schiene},
        {"one contour fewer", Aenderung::KonturWeniger, Modus::Unterleger},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COutlineParameter kept;
        kept.m_RunAbst = uint16_t(kRunAbst);
        kept.m_UnterlegerArt = COutlineParameter::kUnterlegerFlaeche;
        BaueLochplatte(kept.m_Kurven);
        kept.BerechneInnenkonturen(kept.m_Kurven, Modus::Schiene);
        CCurveList kopien;
        CCurveList& zweite = c.aenderung == Aenderung::Kopien ? kopien : kept.m_Kurven;
        if (c.aenderung == Aenderung::Kopien) {
            BaueLochplatte(kopien);
        }
        Aendere(c.aenderung, kept, zweite);
        kept.BerechneInnenkonturen(zweite, c.mode);

        COutlineParameter fresh;
        fresh.m_RunAbst = uint16_t(kRunAbst);
        BaueLochplatte(fresh.m_Kurven);
        Aendere(c.aenderung, fresh, fresh.m_Kurven);
        fresh.BerechneInnenkonturen(fresh.m_Kurven, c.mode);

        ASSERT_EQ(zweite.GetCount(), fresh.m_Kurven.GetCount());
        for (int k = 0; k < fresh.m_Kurven.GetCount(); ++k) {
            CCurveElement& a = Element(zweite, k);
            CCurveElement& b = Element(fresh.m_Kurven, k);
            ASSERT_GT(Ziel(b, c.mode).GetSegmentCount(), 0) << "contour " << k;
            EXPECT_TRUE(Ziel(a, c.mode).IsBitIdentical(Ziel(b, c.mode))) << "contour " << k;
            if (c.mode == Modus::Beide) {
                EXPECT_TRUE(a.m_ThirdSpline.IsBitIdentical(b.m_ThirdSpline)) << "contour " << k;
            }
        }
        kopien.DeleteAll();
    }
}
