#include "model/darstellung/FillSpline.h"

#include <cmath>
#include <vector>

#include "geometry/GeoMath.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "platform/gdi/DC.h"

namespace {

// The sampling step in device pixels.
constexpr double kSchrittPixel = 3.0;
constexpr double kMinSchritte = 5.0;
constexpr double kMaxSchritte = 10000.0;
// Options of CSpline::Create for a rail whose first point closes a contour.
constexpr int kGeschlossen = 2;

// One rail as a curve, or its single point.
class Schiene {
public:
    explicit Schiene(const CSFloatVectArray& punkte) {
        if (punkte.GetSize() > 1) {
            const bool zu = (punkte[0].kind & PointKind::Closed) != 0;
            m_kurve.Create(punkte, zu ? kGeschlossen : 0, -1, -1);
        }
        m_einzeln = punkte.GetSize() > 0 ? CFloatVect(punkte[0]) : CFloatVect();
        m_laenge = m_kurve.GetSegmentCount() > 0 ? m_kurve.GetLength() : 0.0;
    }
    double Laenge() const { return m_laenge; }
    CFloatVect Punkt(double s) const { return m_laenge > 0.0 ? m_kurve.GetPoint(s, -1) : m_einzeln; }

private:
    CSpline m_kurve;
    CFloatVect m_einzeln;
    double m_laenge = 0.0;
};

// Design point to device pixel: offset, transform, the saved mapping.
class Abbildung {
public:
    Abbildung(const CDC& dc, CFloatVect offset, const CTransform2D* transform)
        : m_offset(offset), m_transform(transform), m_wo(dc.GetWindowOrg()), m_vo(dc.GetViewportOrg()),
          m_sx(double(dc.GetViewportExt().cx) / dc.GetWindowExt().cx),
          m_sy(double(dc.GetViewportExt().cy) / dc.GetWindowExt().cy) {}

    CPoint operator()(CFloatVect p) const {
        p = CTransform2D::Transform(m_transform, p + m_offset);
        return CPoint(RoundToInt((p.x - m_wo.x) * m_sx + m_vo.x), RoundToInt((p.y - m_wo.y) * m_sy + m_vo.y));
    }

private:
    CFloatVect m_offset;
    const CTransform2D* m_transform;
    CPoint m_wo;
    CPoint m_vo;
    double m_sx;
    double m_sy;
};

}  // namespace

void FillSpline(CDC* pDC, CFloatVect offset, const CSFloatVectArray* rail1,
                const CSFloatVectArray* rail2, const CTransform2D* transform) {
    if (pDC == nullptr || rail1 == nullptr || rail1->GetSize() <= 1 || rail2 == nullptr ||
        rail2->GetSize() < 1) {
        return;
    }
    const CSize fensterExt = pDC->GetWindowExt();
    const CSize viewExt = pDC->GetViewportExt();
    if (fensterExt.cx == 0 || fensterExt.cy == 0 || viewExt.cx == 0) {
        return;
    }
    // Three device pixels in logical units; a mirrored mapping gives a
    // negative ratio, which must not make the sampling run backwards forever.
    double u = std::fabs(double(fensterExt.cx) * kSchrittPixel / viewExt.cx);
    if (!std::isfinite(u) || u <= 0.0) {
        return;
    }
    const Schiene eins(*rail1);
    const Schiene zwei(*rail2);
    const double l1 = eins.Laenge();
    const double l2 = zwei.Laenge();
    const double gesamt = l1 + l2;
    if (!std::isfinite(gesamt)) {
        return;
    }
    const double n = gesamt / u;
    if (n < kMinSchritte) {
        u = gesamt / kMinSchritte;
    } else if (n > kMaxSchritte) {
        u = gesamt / kMaxSchritte;
    }
    const Abbildung abbilden(*pDC, offset, transform);

    std::vector<CPoint> umriss;
    const double u2 = l2 < u ? l2 * 0.5 : u;
    umriss.reserve(size_t(u > 0.0 ? l1 / u : 0.0) + size_t(u2 > 0.0 ? l2 / u2 : 0.0) + 4);
    // Rail 1 forward, its end point exactly.
    umriss.push_back(abbilden(eins.Punkt(0.0)));
    for (int k = 1; u > 0.0 && k * u < l1; ++k) {
        umriss.push_back(abbilden(eins.Punkt(k * u)));
    }
    umriss.push_back(abbilden(eins.Punkt(l1)));
    // Rail 2 backward, down to its start, then closed.
    for (int k = 0; u2 > 0.0 && l2 - k * u2 > u2; ++k) {
        umriss.push_back(abbilden(zwei.Punkt(l2 - k * u2)));
    }
    umriss.push_back(abbilden(zwei.Punkt(0.0)));
    umriss.push_back(umriss.front());

    const int gespeichert = pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    pDC->Polygon(umriss.data(), int(umriss.size()));
    pDC->RestoreDC(gespeichert);
}
