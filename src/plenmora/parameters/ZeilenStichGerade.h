#pragma once
// The straight line the stitches of a straight row keep to: the row link
// ends in them, and a search for the link's segment nearest a point can pass
// over all of them at once where the line lies far enough from the point.

#include <cmath>

#include "geometry/FloatVect.h"

struct ZeilenStichGerade {
    // The points from index m_Erster on (stitch indices while the row is
    // placed, link indices once the link is built) are base + way x t, each
    // product rounded to float and then the float sum, with every coordinate
    // and the base below 16384 in size: each lies within 0.005 of the exact
    // line through m_Basis along m_Weg. The direction lies either on an axis
    // or at least a hundredth from both, so the segment distance never takes
    // the rules for nearly axis-parallel segments on a long segment. Below 0:
    // no such points.
    int m_Erster = -1;
    // The link's size when its line was noted: a link changed since has
    // none.
    int m_Anzahl = 0;
    CFloatVect m_Basis;
    CFloatVect m_Weg;

    // What GetDistanceToSegment of a segment between two such points may
    // measure less than the distance of p to the line: the points' distance
    // from it, the float foot and the float difference to p, with room to
    // spare.
    static constexpr double kAbweichung = 0.05;
    static constexpr double kAbweichungRelativ = 1e-6;

    void Vergessen() { m_Erster = -1; }

    // Whether a direction meets the rule above: on an axis, or with each
    // coordinate above a hundredth of the other.
    static bool IsTauglicheRichtung(const CFloatVect& way) {
        const float ax = std::fabs(way.x);
        const float ay = std::fabs(way.y);
        return ax == 0.0f || ay == 0.0f || (ax > 0.01f * ay && ay > 0.01f * ax);
    }

    // Whether every segment between two of the points measures more than
    // bound from p: the line lies farther than bound and the deviations.
    // False for a way of zero length and for what is not a number.
    bool IsFernerAls(const CFloatVect& p, double bound) const {
        const double wx = m_Weg.x;
        const double wy = m_Weg.y;
        // cross is the distance times the way's length; squares compared,
        // without a root (their rounding lies far inside the deviations).
        const double cross = wx * (double(p.y) - m_Basis.y) - wy * (double(p.x) - m_Basis.x);
        const double reach = bound * (1.0 + kAbweichungRelativ) + kAbweichung;
        return cross * cross > reach * reach * (wx * wx + wy * wy);
    }
};
