#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "RowFillFixture.h"
#include "SectionFixture.h"
#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/records/VerlaufsRandRecord.h"
#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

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
                        << "stitch " << i << " of area " << from.area->m_nId << "/"
                        << from.corner << " -> " << to.area->m_nId << "/" << to.corner;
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
