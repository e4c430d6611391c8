// The drawing pass's sequins: the rectangles of a sequin kind from the
// small header, drawn as outlines of their shape or through the realistic
// renderer.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kalvo/Kalvo.h"
#include "kalvo/darst/Messen.h"
#include "kalvo/darst/MusterZeichner.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"

namespace {

constexpr int kNenner = 1000;
constexpr int kPaillettenFarbe = 100;

// Sequin sizes in KopfKl per kind: inner width, inner height, outer width,
// outer height, offset, shape.
struct PaillettenFelder {
    int a, b, c, d, e, f;
};
constexpr PaillettenFelder kPaillettenFelder[] = {
    {762, 786, 763, 787, 794, 766},
    {764, 788, 765, 789, 795, 767},
    {770, 790, 771, 791, 796, 774},
    {772, 792, 773, 793, 797, 775},
};
constexpr int kPaillettenArten = 4;
constexpr int kLochRand = 5;           // design units between the hole and the edge
constexpr int kEckRadius = 8;          // corner radius of shapes 2 and 3 (design units)
constexpr int kRundeEcke = 16;         // corner size of shape 1
constexpr double kTropfenKreis = 0.7;  // shape 4: circle radius per half height
constexpr int kBogenPunkte = 12;

}  // namespace

void CMusterZeichner::Pailletten(int parameter) {
    if (m_z.pailletten == 0 || m_d.filter < 0 || !Durchgelassen()) {
        return;
    }
    const int art = ((((parameter / 2) & 0xFE) - 1) & 6) | ((parameter / 16) & 0x0F);
    switch (art) {
        case 4:
            Pailette(0);
            Pailette(2);
            break;
        case 5:
            Pailette(1);
            Pailette(3);
            break;
        default:
            // Kinds from 6 on (no device named) take the first kind's sizes
            // and colour.
            Pailette(art < kPaillettenArten ? art : 0);
            break;
    }
}

void CMusterZeichner::Pailette(int art) {
    const KopfKl& kl = m_d.kopf.kopfKl;
    const PaillettenFelder& f = kPaillettenFelder[art];
    const int a = kl[size_t(f.a)];
    const int b = kl[size_t(f.b)];
    const int c = kl[size_t(f.c)];
    const int dd = kl[size_t(f.d)];
    int e = kl[size_t(f.e)];
    const int form = kl[size_t(f.f)];
    if (e == 0) {
        e = (dd - b) / 2;
    }
    const int g = dd / 2 - std::min(b / 2, kLochRand) - e;
    const CPoint pos = m_z.position;
    const int innenX = pos.x - a / 2;
    const int innenY = pos.y - b / 2 - std::max(0, b / 2 - kLochRand);
    const int aussenX = pos.x - c / 2;
    const int aussenY = pos.y - dd / 2 - g;
    CRect innen(innenX, innenY + b, innenX + a, innenY);
    CRect aussen(aussenX, aussenY + dd, aussenX + c, aussenY);
    // Under a scale-and-rotation transform the rectangles follow their
    // position unturned; the quarter turns turn them.
    const auto plaziere = [&](CRect r) {
        if (m_d.transformModus == TransformModus::kMatrix) {
            const CPoint t = TransformierePunkt(m_d, pos.x, pos.y);
            r.OffsetRect(t.x - pos.x, t.y - pos.y);
        } else {
            r = TransformiereRechteck(m_d, r);
        }
        const CPoint p1 = AusRoh(m_d, CPoint(r.left, r.top));
        const CPoint p2 = AusRoh(m_d, CPoint(r.right, r.bottom));
        CRect aus(p1.x, p1.y, p2.x, p2.y);
        aus.NormalizeRect();
        return aus;
    };
    innen = plaziere(innen);
    aussen = plaziere(aussen);
    if (m_verimo != nullptr) {
        const int radius = MulDiv(kEckRadius, m_d.abbildung.n, kNenner);
        m_verimo->DrawPaillette(innen, aussen, radius * 65536 | (form * 256 + art));
        return;
    }
    CPen stift(PS_SOLID, 0, m_d.palette[size_t(kPaillettenFarbe + art)]);
    CPen* alterStift = m_dc.SelectObject(&stift);
    CGdiObject* alterPinsel = m_dc.SelectStockObject(NULL_BRUSH);
    PaillettenUmriss(aussen, form);
    m_dc.Ellipse(&innen);
    m_dc.SelectObject(alterStift);
    m_dc.SelectObject(alterPinsel);
}

void CMusterZeichner::PaillettenUmriss(const CRect& r, int form) {
    const int n = m_d.abbildung.n;
    if (form == 0) {
        m_dc.Ellipse(&r);
        return;
    }
    if (form == 1) {
        const int ecke = MulDiv(kRundeEcke, n, kNenner);
        m_dc.RoundRect(r.left, r.top, r.right, r.bottom, ecke, ecke);
        return;
    }
    const double mx = (r.left + r.right) / 2.0;
    const double my = (r.top + r.bottom) / 2.0;
    const double hx = r.Width() / 2.0;
    const double hy = r.Height() / 2.0;
    std::vector<POINT> umriss;
    const auto punkt = [&](double x, double y) { umriss.push_back(POINT{Runde(x), Runde(y)}); };
    // The four points: top, right, bottom, left.
    const double ex[4] = {mx, mx + hx, mx, mx - hx};
    const double ey[4] = {my - hy, my, my + hy, my};
    if (form == 2) {
        // A diamond whose corners are arcs of the corner radius.
        const double radius = std::max(0, MulDiv(kEckRadius, n, kNenner));
        for (int i = 0; i < 4; ++i) {
            const int vor = (i + 3) % 4, nach = (i + 1) % 4;
            const auto richtung = [&](int j, double& ux, double& uy) {
                ux = ex[j] - ex[i];
                uy = ey[j] - ey[i];
                const double l = std::hypot(ux, uy);
                ux = l > 0 ? ux / l : 0;
                uy = l > 0 ? uy / l : 0;
            };
            double ax, ay, bx, by;
            richtung(vor, ax, ay);
            richtung(nach, bx, by);
            const double cut = std::min(radius, std::hypot(hx, hy) / 2);
            for (int k = 0; k <= kBogenPunkte / 3; ++k) {
                // A quadratic curve through the corner's neighbourhood.
                const double t = double(k) / (kBogenPunkte / 3);
                const double p0x = ex[i] + ax * cut, p0y = ey[i] + ay * cut;
                const double p2x = ex[i] + bx * cut, p2y = ey[i] + by * cut;
                const double u = 1 - t;
                punkt(u * u * p0x + 2 * u * t * ex[i] + t * t * p2x,
                      u * u * p0y + 2 * u * t * ey[i] + t * t * p2y);
            }
        }
    } else if (form == 3) {
        // A four-pointed star: each side bends toward the centre.
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double kx = (ex[i] + ex[j]) / 2 * 0.5 + mx * 0.5;
            const double ky = (ey[i] + ey[j]) / 2 * 0.5 + my * 0.5;
            for (int k = 0; k < kBogenPunkte; ++k) {
                const double t = double(k) / kBogenPunkte;
                const double u = 1 - t;
                punkt(u * u * ex[i] + 2 * u * t * kx + t * t * ex[j],
                      u * u * ey[i] + 2 * u * t * ky + t * t * ey[j]);
            }
        }
    } else {
        // A drop: a circle of 70 % of the half height touching the top and
        // the two tangents to it from the point at the bottom, in the
        // design's upward sense (drawn mirrored when y is flipped).
        const double verhaeltnis = hy > 0 ? hx / hy : 1;
        const double radius = kTropfenKreis * hy;
        const double kreisY = hy - radius;
        const double abstand = kreisY + hy;
        const double theta = abstand > radius ? std::acos(radius / abstand) : 0;
        const double oben = m_d.abbildung.gespiegelt ? -1 : 1;
        punkt(mx, my - oben * hy);
        const double von = -std::numbers::pi / 2 + theta;
        const double bis = 3 * std::numbers::pi / 2 - theta;
        for (int k = 0; k <= 3 * kBogenPunkte; ++k) {
            const double phi = von + (bis - von) * k / (3.0 * kBogenPunkte);
            punkt(mx + radius * std::cos(phi) * verhaeltnis,
                  my + oben * (kreisY + radius * std::sin(phi)));
        }
    }
    if (!umriss.empty()) {
        umriss.push_back(umriss.front());
        m_dc.Polyline(umriss.data(), int(umriss.size()));
    }
}
