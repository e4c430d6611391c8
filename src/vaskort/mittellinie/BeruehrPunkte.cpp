// Touch points of the inscribed circle and the centring of a centre-line
// point between them.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/mittellinie/MittelLinie.h"
#include "vaskort/mittellinie/MittelLinienZweig.h"

namespace {

// The foot-point scan: a coarse step of a quarter segment, at most kGrobSchritt,
// refined by halving around sign changes of the tangent component of the
// direction to the point.
constexpr double kGrobSchritt = 100.0;
constexpr double kFussToleranz = 0.02;   // |cos| below this is a foot
constexpr double kFeinSchritt = 1.0;     // below this step a sign change is a foot
constexpr double kKleinsterSchritt = 0.01;
// A hit of the visibility ray within this of its ends belongs to them.
constexpr double kSichtNaehe = 1.0;
// Contour lengths further apart than this are another part of the contour.
constexpr double kAndererTeil = 10.0;
// Candidates closer than this are one.
constexpr double kDoppelt = 1.0;
// A corner foot only where the segment's own foot is farther from its start.
constexpr double kEckeVorFuss = 1.0;
constexpr uint16_t kEckenMarke = 0x3000;
// The centring: touch distances within 2 percent are equal; at most 100
// touch searches.
constexpr double kZentriertToleranz = 0.02;
constexpr int kMaxZentrierungen = 100;
constexpr double kBeruehrToleranz = 10.0;  // percent
constexpr double kRueckzugNaehe = 0.1;     // of the step: P has reached R
constexpr double kKeinRadius = 10000.0;
// The start direction: at most this long, shortened until free on both sides.
constexpr double kStartRichtungLaenge = 100.0;
constexpr int kMaxHalbierungen = 100;
constexpr double kStartMinAbstand = 10.0;
constexpr double kFern = 10000000.0;

bool Innen(CFloatVect tangente, CFloatVect punkt, CFloatVect q) {
    return tangente.Cross(q - punkt) < 0.0;
}

double Laenge(CFloatVect v) {
    return v.GetLength();
}

}  // namespace

void CMittelLinienZweig::FusspunkteAbtasten(int i, CFloatVect q, CSPArray& liste) const {
    const CSpline& k = *m_Kurve;
    const double l = k.GetSegmentLength(i);
    const auto cosinus = [&](double s) {
        const CFloatVect t = Einheit(k.GetTangent(s, i));
        return t.Dot(Einheit(q - k.GetPoint(s, i)));
    };
    const CMittelLinienSegment& seg = m_Besitzer->Segmente()[size_t(i)];
    const double c0 = Einheit(seg.t0).Dot(Einheit(q - seg.p0));
    const double c1 = Einheit(seg.t1).Dot(Einheit(q - seg.p1));
    const bool doppelt = c0 * c1 > 0.0;
    // Along a straight segment the component changes monotonically: with
    // one sign and no foot value at both ends there is none between.
    if (seg.gerade && doppelt && std::fabs(c0) >= kFussToleranz &&
        std::fabs(c1) >= kFussToleranz) {
        return;
    }
    double r = l * 0.25;
    if (r >= kGrobSchritt) {
        r = kGrobSchritt;
    }
    double s = r;
    double ref = c0;
    double wieder = -1.0;  // the resume point of a double segment; < 0 none
    bool geklemmt = false;
    while (s <= l) {
        const double c = cosinus(s);
        if (doppelt && c * c0 < 0.0) {
            wieder = s;
        }
        bool vorwaerts = true;
        if (std::fabs(c) < kFussToleranz) {
            liste.Add(CSplinePos(s, i));
            if (!doppelt || wieder < 0.0) {
                break;
            }
            s = wieder;
            wieder = -1.0;
            ref = c;
        } else if (c * ref < 0.0) {
            vorwaerts = false;
        }
        if (vorwaerts) {
            s += r;
            if (s > l) {
                s = l;
                if (geklemmt) {
                    break;
                }
                geklemmt = true;
            }
        } else {
            r /= 2.0;
            geklemmt = false;
            if (r >= kFeinSchritt) {
                s -= r;
            } else {
                liste.Add(CSplinePos(s, i));
                if (!doppelt || wieder < 0.0 || r <= kKleinsterSchritt) {
                    break;
                }
                s = wieder - r;
                wieder = -1.0;
                ref = c;
            }
        }
        if (IstMittelLinienZweigAbgebrochen()) {
            return;
        }
    }
    // Feet whose tangent has q on its left lie on the outside.
    for (int j = liste.GetSize() - 1; j >= 0; --j) {
        const CSplinePos pos = liste.GetAt(j);
        if (k.GetTangent(pos.t, pos.segment).Cross(q - k.GetPoint(pos.t, pos.segment)) > 0.0) {
            liste.RemoveAt(j);
        }
    }
}

void CMittelLinienZweig::EckeTesten(int i, CFloatVect q, CSPArray& liste) const {
    const CSFloatVect start = m_Besitzer->GetAt(i);
    if ((start.kind & kEckenMarke) == 0) {
        return;
    }
    if (liste.GetSize() > 0 && liste.GetAt(0).t <= kEckeVorFuss) {
        return;
    }
    const CSpline& k = *m_Kurve;
    const CFloatVect p0 = k.GetPoint(0.0, i);
    const CFloatVect ein = k.GetSegmentEndTangent(i);
    const CFloatVect aus = k.GetTangent(0.0, i);
    const CFloatVect v = q - p0;
    if ((Innen(ein, p0, q) || Innen(aus, p0, q)) && v.Dot(ein) > 0.0 && v.Dot(aus) < 0.0) {
        liste.InsertAt(0, CSplinePos(0.0, i));
    }
}

void CMittelLinienZweig::SichtbareAnhaengen(int i, CFloatVect q, const CSPArray& liste,
                                            CSPArray& out, CXSplineLineArray& treffer) const {
    const CSpline& k = *m_Kurve;
    const int segmente = int(m_Besitzer->Segmente().size());
    const int letztesSegment = m_Besitzer->GetSize() - 2;
    for (int j = 0; j < liste.GetSize(); ++j) {
        const CSplinePos pos = liste.GetAt(j);
        const CFloatVect pp = PunktAn(pos);
        const double d = Laenge(pp - q);
        const double lp = k.GetLengthAtPos(pos);
        // The contour's cut with the segment from q to the foot; segments
        // whose box it misses have no hits, and the first hit that hides the
        // foot decides.
        const CFloatLine linie(q, pp);
        CFloatRect box(q.x, q.y, q.x, q.y);
        box.IncludePoint(pp.x, pp.y);
        box.InflateRect(kSichtNaehe, kSichtNaehe);
        bool sichtbar = true;
        for (int s = 0; s < segmente && sichtbar; ++s) {
            if (!m_Besitzer->SegmentTreffer(s, box, linie, treffer)) {
                continue;
            }
            for (int h = 0; h < treffer.GetSize() && sichtbar; ++h) {
                const CXSplineLine hit = treffer.GetAt(h);
                if (hit.point.IsNear(q, kSichtNaehe)) {
                    continue;
                }
                if (!hit.point.IsNear(pp, kSichtNaehe)) {
                    sichtbar = false;
                } else if (Laenge(hit.point - q) < d &&
                           std::fabs(k.GetLengthAtPos(hit.GetPos()) - lp) > kAndererTeil &&
                           Innen(k.GetTangent(hit.t, hit.segment), hit.point, q)) {
                    sichtbar = false;
                }
            }
        }
        if (!sichtbar) {
            continue;
        }
        if (out.GetSize() > 0) {
            if (pp.IsNear(PunktAn(out.GetAt(out.GetSize() - 1)), kDoppelt)) {
                continue;
            }
            if (i == letztesSegment && pp.IsNear(PunktAn(out.GetAt(0)), kDoppelt)) {
                continue;
            }
        }
        out.Add(pos);
    }
}

void CMittelLinienZweig::SucheFusspunkte(CFloatVect q, CSPArray& out) const {
    out.RemoveAll();
    const std::vector<CMittelLinienSegment>& segmente = m_Besitzer->Segmente();
    CSPArray liste;
    CXSplineLineArray treffer;
    for (int i = 0; i < int(segmente.size()); ++i) {
        const CMittelLinienSegment& seg = segmente[size_t(i)];
        if (seg.leer) {
            continue;
        }
        liste.RemoveAll();
        if (Innen(seg.t0, seg.p0, q) || Innen(seg.t1, seg.p1, q) ||
            Innen(seg.p1 - seg.p0, seg.p0, q)) {
            FusspunkteAbtasten(i, q, liste);
            if (IstMittelLinienZweigAbgebrochen()) {
                return;
            }
        }
        EckeTesten(i, q, liste);
        SichtbareAnhaengen(i, q, liste, out, treffer);
    }
}

int16_t CMittelLinienZweig::BeruehrPunkte(CFloatVect q, CSplinePos& p1, CSplinePos& p2,
                                          int16_t* anzahl, double toleranz) const {
    const double r = 1.0 + toleranz * 0.01;
    CSPArray kandidaten;
    SucheFusspunkte(q, kandidaten);
    const int n = kandidaten.GetSize();
    if (anzahl != nullptr) {
        *anzahl = 0;
    }
    p1 = CSplinePos(0.0, -1);
    p2 = CSplinePos(0.0, -1);
    if (n == 0) {
        return 0;
    }
    if (n == 1) {
        p1 = p2 = kandidaten.GetAt(0);
        if (anzahl != nullptr) {
            *anzahl = 1;
        }
        return 1;
    }
    const auto naechster = [&]() {
        int best = 0;
        double bestD = Laenge(PunktAn(kandidaten.GetAt(0)) - q);
        for (int j = 1; j < kandidaten.GetSize(); ++j) {
            const double d = Laenge(PunktAn(kandidaten.GetAt(j)) - q);
            if (d < bestD) {
                bestD = d;
                best = j;
            }
        }
        return best;
    };
    int j = naechster();
    p1 = kandidaten.GetAt(j);
    kandidaten.RemoveAt(j);
    j = naechster();
    p2 = kandidaten.GetAt(j);
    kandidaten.RemoveAt(j);
    if (anzahl != nullptr) {
        const double d1 = Laenge(PunktAn(p1) - q);
        const double d2 = Laenge(PunktAn(p2) - q);
        const double v = d2 > 0.0 ? d1 / d2 : 0.0;
        if (1.0 / r < v && v < r) {
            int16_t k = 2;
            const double grenze = std::max(d1, d2) * r;
            for (int m = 0; m < kandidaten.GetSize(); ++m) {
                if (Laenge(PunktAn(kandidaten.GetAt(m)) - q) < grenze) {
                    ++k;
                }
            }
            *anzahl = k;
        }
    }
    return int16_t(n);
}

double CMittelLinienZweig::AlleBeruehrPunkte(CFloatVect q, CSPArray& out) const {
    out.RemoveAll();
    CSPArray kandidaten;
    SucheFusspunkte(q, kandidaten);
    // d1 the nearest distance, d2 the nearest of the others: equal distances
    // (a point exactly on the axis) must not widen the window to the next
    // farther candidate.
    double d1 = kFern;
    int naechster = -1;
    for (int j = 0; j < kandidaten.GetSize(); ++j) {
        const double d = Laenge(PunktAn(kandidaten.GetAt(j)) - q);
        if (d < d1) {
            d1 = d;
            naechster = j;
        }
    }
    double d2 = kFern;
    for (int j = 0; j < kandidaten.GetSize(); ++j) {
        if (j != naechster) {
            d2 = std::min(d2, Laenge(PunktAn(kandidaten.GetAt(j)) - q));
        }
    }
    if (d2 < d1) {
        d2 = d1;
    }
    for (int j = 0; j < kandidaten.GetSize(); ++j) {
        if (Laenge(PunktAn(kandidaten.GetAt(j)) - q) < 1.1 * d2) {
            out.Add(kandidaten.GetAt(j));
        }
    }
    return d1;
}

int16_t CMittelLinienZweig::Zentriere(CFloatVect& p, CFloatVect r, CFloatVect d, double& radius,
                                      CSplinePos& p1, CSplinePos& p2, int16_t& anzahl,
                                      double minAbstand, double schritt) const {
    radius = kKeinRadius;
    const double dmin = std::min(minAbstand, KonturAbstand(r)) / 2.0;
    anzahl = 0;
    for (int versuch = 0; versuch < kMaxZentrierungen; ++versuch) {
        const int16_t n = BeruehrPunkte(p, p1, p2, &anzahl, kBeruehrToleranz);
        if (IstMittelLinienZweigAbgebrochen()) {
            return -1;
        }
        if (anzahl > 2) {
            radius = KonturAbstand(p);
            return n;
        }
        if ((p - r).Dot(d) < 0.0) {
            return 0;
        }
        const bool amBezug = p.IsNear(r, kRueckzugNaehe * schritt);
        if (n == 0) {
            if (amBezug) {
                return 0;
            }
            p = (p + r) / 2.0;
            continue;
        }
        const CFloatVect a = PunktAn(p1);
        if (n == 1) {
            p = (p + a) / 2.0;
            radius = Laenge(a - p);
            return 1;
        }
        const CFloatVect b = PunktAn(p2);
        const double d1 = Laenge(p - a);
        const double d2 = Laenge(p - b);
        if ((d1 < dmin || d2 < dmin) && !amBezug) {
            p = (p + r) / 2.0;
            continue;
        }
        if (d2 > 0.0 && 1.0 - kZentriertToleranz < d1 / d2 && d1 / d2 < 1.0 + kZentriertToleranz) {
            radius = d1;
            return n;
        }
        // Slide along the line through one touch point to the mean distance.
        const double mitte = (d1 + d2) / 2.0;
        const CFloatVect u1 = p - a;
        const CFloatVect u2 = p - b;
        bool vonErstem;
        if (u1.Dot(u2) < 0.0) {
            vonErstem = d1 < d2;
        } else {
            vonErstem = d1 > d2;
        }
        if (vonErstem) {
            if (d1 > 0.0) {
                p = a + u1 * (mitte / d1);
            }
        } else if (d2 > 0.0) {
            p = b + u2 * (mitte / d2);
        }
    }
    return 0;
}

bool CMittelLinienZweig::StartRichtung(CFloatVect p, CFloatVect& d) const {
    CSplinePos p1;
    CSplinePos p2;
    int16_t k = 0;
    const int16_t n = BeruehrPunkte(p, p1, p2, &k, kBeruehrToleranz);
    if (n < 2 || k >= 3) {
        return false;
    }
    d = (PunktAn(p1) - PunktAn(p2)).GetNormal();
    d.SetLength(kStartRichtungLaenge);
    for (const double seite : {1.0, -1.0}) {
        CFloatVect q = p + d * seite;
        for (int i = 0; i < kMaxHalbierungen && Kreuzt(p, q); ++i) {
            q = (p + q) / 2.0;
        }
        d.SetLength(Laenge(q - p));
    }
    return true;
}

bool CMittelLinienZweig::PruefeStart(CFloatVect p, CFloatVect d, double schritt,
                                     double toleranz) const {
    const CFloatVect r = p - d;
    CFloatVect pz = p;
    double radius = 0.0;
    CSplinePos p1;
    CSplinePos p2;
    int16_t k = 0;
    Zentriere(pz, r, d, radius, p1, p2, k, kStartMinAbstand, schritt);
    BeruehrPunkte(pz, p1, p2, &k, toleranz);
    return k == 2 && (pz - r).Dot(d) >= 0.0;
}
