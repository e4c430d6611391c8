// Whether a straight cut between two contours crosses a contour of the
// figure.

#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// A position this near a node (along its segment) lies on the node.
constexpr double kKnotenNaehe = 0.1;
// A hit this near an end of the cut, along the curve, is that end itself.
constexpr double kEndNaehe = 10.0;

// Whether the hit at arc length h of a curve of length laenge is the end at
// arc length s, also across the start of the closed curve.
bool IstEnde(double s, double h, double laenge) {
    return std::fabs(s - h) < kEndNaehe || (s < kEndNaehe && laenge - h < kEndNaehe) ||
           (h < kEndNaehe && laenge - s < kEndNaehe);
}

}  // namespace

bool CKontur::BeruehrtNurAmKnoten(CFloatVect d, const CSplinePos& pos) const {
    const CSpline& kurve = *m_Kurve;
    const double laenge = kurve.GetSegmentLength(pos.segment);
    CFloatVect tin;
    CFloatVect tout;
    if (pos.t >= kKnotenNaehe && laenge - pos.t < kKnotenNaehe) {
        tin = kurve.GetTangentAtPos(pos);
        const int naechstes = pos.segment + 1 >= kurve.GetSegmentCount() ? 0 : pos.segment + 1;
        tout = kurve.GetTangent(0.0, naechstes);
    } else if (pos.t < kKnotenNaehe) {
        EinlaufTangente(tin, pos.segment);
        tout = kurve.GetTangentAtPos(pos);
    } else {
        return false;
    }
    return d.Cross(tin) * d.Cross(tout) < 0.0;
}

bool CKontur::SchnittKreuztKontur(int16_t segA, double tA, const CKontur* ander, int16_t segB,
                                  double tB) const {
    if (m_AlleKonturen == nullptr) {
        return false;
    }
    const CFloatVect p = m_Kurve->GetPoint(tA, segA);
    const CFloatVect q = ander->Kurve().GetPoint(tB, segB);
    const CFloatVect d = q - p;
    const double sA = m_Kurve->GetLengthAtPos(CSplinePos(tA, segA));
    const double sB = ander->Kurve().GetLengthAtPos(CSplinePos(tB, segB));
    CXSplineLineArray treffer;
    for (POSITION pos = m_AlleKonturen->GetHeadPosition(); pos != nullptr;) {
        const auto* c = static_cast<const CKontur*>(m_AlleKonturen->GetNext(pos));
        treffer.RemoveAll();
        c->Kurve().IntersectLine(CFloatLine(p, q), 1, treffer, -1, -1);
        const double laenge = c->Kurve().GetLength();
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const CSplinePos hit = treffer.GetAt(i).GetPos();
            if (c->BeruehrtNurAmKnoten(d, hit)) {
                continue;
            }
            if (c != this && c != ander) {
                return true;
            }
            const double h = c->Kurve().GetLengthAtPos(hit);
            // Of a cut inside one contour both ends lie on it.
            const bool amEnde =
                (c == this && IstEnde(sA, h, laenge)) || (c == ander && IstEnde(sB, h, laenge));
            if (!amEnde) {
                return true;
            }
        }
    }
    return false;
}
