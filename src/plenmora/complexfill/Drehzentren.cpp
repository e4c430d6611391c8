// Fan centres of the sub-blocks: between two consecutive chords of an
// element the stitch direction turns about a centre. Each interval is split
// at a middle chord; each half gets its centre, its radius and a running
// signed parameter, which the first stitches of the rows read so that the
// stitches of neighbouring rows stay in phase along the fan arcs.

#include <cmath>

#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/ReihenHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Lines that do not meet have their centre this far away.
constexpr double kFernerPunkt = 1000000.0;
// The sub-block of an interval is looked up this far beyond its first chord.
constexpr double kSuchVersatz = 0.1;

CFloatVect Mitte(const CFloatVect& a, const CFloatVect& b) {
    return CFloatVect((double(a.x) + b.x) / 2.0, (double(a.y) + b.y) / 2.0);
}

// CFloatArray has no Add: appended at the end.
void Anhaengen(CFloatArray& a, double v) {
    a.SetAtGrow(a.GetSize(), float(v));
}

}  // namespace

// The intersection of the lines through the two segments; for lines that do
// not meet a point kFernerPunkt from the first segment's midpoint along its
// normal, so that the radius of a parallel fan is that large.
CFloatVect SchneideLinien(const CFloatLine& erste, const CFloatLine& zweite) {
    bool gefunden = false;
    const CFloatVect x = erste.IntersectLines(zweite.A, zweite.B, &gefunden);
    if (gefunden && std::isfinite(x.x) && std::isfinite(x.y)) {
        return x;
    }
    CFloatVect n = erste.GetDirection().GetNormal();
    if (n.GetLength() == 0.0) {
        n = CFloatVect(0.0, 1.0);
    }
    n.SetLength(kFernerPunkt);
    return Mitte(erste.A, erste.B) + n;
}

void CSubBlockListOutl::BerechneDrehzentren(const CCurveList& kurven) {
    CXSplineLineArray treffer;
    for (POSITION pos = kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* e = kurven.GetNext(pos);
        if (e == nullptr || e->m_pFirstRail == nullptr || e->m_Nodes.GetSize() < 2) {
            continue;
        }
        const CSpline& g = *e->m_pFirstRail;
        const int n = e->m_Nodes.GetSize() - 1;
        float s = 0.0f;
        CCurveNode p = e->m_Nodes.GetAt(0);
        CFloatLine k0(g.GetPointWrapped(p.m_dBackward), g.GetPointWrapped(p.m_dForward));
        CFloatVect m = Mitte(k0.A, k0.B);
        CFloatVect c0(0.0, 0.0);
        for (int i = 1; i <= n; ++i) {
            const CCurveNode q = e->m_Nodes.GetAt(i);
            CSubBlockOutl* b = FindKurvenPunkt(e, g.AddLength(p.m_dForward, kSuchVersatz));
            if (b == nullptr) {
                continue;
            }
            const CFloatLine k1(g.GetPointWrapped(q.m_dBackward), g.GetPointWrapped(q.m_dForward));
            const CFloatLine lm(Mitte(k0.A, k1.A), Mitte(k0.B, k1.B));

            // First half: from the previous chord to the middle line.
            const CFloatVect c1 = SchneideLinien(k0, lm);
            if ((m - c1).Dot(m - c0) < 0.0) {
                s = -s;
            }
            const double r1 = (m - c1).GetLength();
            Anhaengen(b->m_RadienErste, float(r1));
            b->m_DrehzentrenErste.Add(c1);
            Anhaengen(b->m_ParameterErste, s);

            // The middle chord: where the middle line meets the two sides of
            // the interval; the whole line is cut, since its ends lie inside
            // the area wherever the contour bulges.
            double la = 0.0;
            double lb = 0.0;
            treffer.RemoveAll();
            if (g.IntersectLine(lm, 0, treffer, -1, -1) >= 0) {
                for (INT_PTR h = 0; h < treffer.GetSize(); ++h) {
                    const double t = g.GetLengthAtPos(treffer[h].GetPos());
                    if (IsBetweenWrapped(q.m_dBackward, p.m_dBackward, t)) {
                        la = t;
                    }
                    if (IsBetweenWrapped(p.m_dForward, q.m_dForward, t)) {
                        lb = t;
                    }
                }
            }
            const CFloatVect mm = Mitte(g.GetPointWrapped(la), g.GetPointWrapped(lb));
            s = float(s + (r1 - (mm - c1).GetLength()));

            // Second half: from the middle line to the next chord.
            const CFloatVect c2 = SchneideLinien(lm, k1);
            if ((mm - c2).Dot(mm - c1) < 0.0) {
                s = -s;
            }
            const double r2 = (mm - c2).GetLength();
            Anhaengen(b->m_RadienZweite, float(r2));
            b->m_DrehzentrenZweite.Add(c2);
            Anhaengen(b->m_ParameterZweite, s);

            k0 = k1;
            m = Mitte(k1.A, k1.B);
            c0 = c2;
            p = q;
            s = float(s + (r2 - (m - c2).GetLength()));
        }
    }
}
