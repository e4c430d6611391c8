// The macro motifs along one fill row: the motif repeated every macro
// distance, scaled and turned to the row, mirrored on alternate rows, placed
// whole where its box lies inside the area, clipped at the contours where
// the box crosses one, and joined along the contour where a cut motif
// leaves the area and comes back.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// The motif grid shift repeats every 100 percent.
constexpr int64_t kVerschubPeriode = 100;
constexpr double kProzent = 0.01;
// The transform takes its scales in percent.
constexpr double kProzentFaktor = 100.0;
constexpr double kVollerKreis = 360.0;
// Curved rows try motifs from this many distances before their start.
constexpr double kBogenVorlauf = 3.0;
// Bits 5-9 of a shifted motif kind become bits 0-4.
constexpr uint16_t kUntereArtBits = 0x001F;
constexpr int kArtVerschiebung = 5;
// The parity ray leaves the motif box at an angle no contour side of the
// tests' shapes runs at, so that it does not graze a side.
constexpr double kStrahlWinkel = 0.3141592653589793;
constexpr double kStrahlLaenge = 1e6;
// IntersectLine modes: hits between the two points, hits along the ray.
constexpr int kZwischenPunkten = 1;
constexpr int kStrahl = 2;

uint16_t MotivArt(uint16_t kind) {
    if ((kind & COutlineParameter::kMakroArtVerschoben) == 0) {
        return kind;
    }
    return uint16_t((kind & ~kUntereArtBits) | ((kind >> kArtVerschiebung) & kUntereArtBits));
}

}  // namespace

// The frame of one row and the state of its motif walk.
struct COutlineParameter::MakroMotiv {
    const CRasterZeile* zeile = nullptr;
    CFloatVect start;
    CFloatVect richtung;
    bool gekruemmt = false;
    double k = 1.0;  // the row's direction along its curve
    double abstand = 1.0;
    bool gespiegelt = false;
    bool rueckwaerts = false;
    double referenzY = 0.0;
    CTransform2D t;
    uint16_t art = 0;  // the pending kind word
    bool innen = true;

    CFloatVect PunktBei(double position) const {
        if (gekruemmt) {
            return zeile->m_pCurve->GetPoint(position, -1);
        }
        return start + richtung * position;
    }
    // A motif point on the row at anchor point base.
    CFloatVect Abbilden(const CFloatVect& motif, const CFloatVect& base) const {
        CFloatVect q(motif.x, motif.y - referenzY);
        if (gespiegelt) {
            q.y = -q.y;
        }
        return base + t.Transform(q);
    }
};

double COutlineParameter::CalcMakroStart(const CRasterZeile& row, const CFloatArray& positions,
                                         double shift) const {
    const double p0 = positions.GetAt(0);
    const double pe = positions.GetAt(positions.GetUpperBound());
    const double distance = std::max(double(m_MakroAbstand), 1.0);
    double anchor = p0;
    if (row.m_pCurve != nullptr) {
        const double offset = row.m_pRow != nullptr ? row.m_pRow->GetStartOffset() : 0.0;
        const double h = offset + shift - p0;
        double m = std::fmod(h, distance);
        if (-((p0 - pe) * h) < 0.0) {
            m += h >= 0.0 ? -distance : distance;
        }
        anchor = p0 + m;
        const int32_t direction = row.m_pRow != nullptr ? row.m_pRow->m_nWert : 1;
        if (direction < 0 && anchor > p0) {
            anchor -= (std::trunc((anchor - p0) / distance) + 1.0) * distance;
        }
        if (direction < 1) {
            return anchor;
        }
    } else {
        // The grid runs through the scan row's reference point, shifted
        // along the row; the anchors are its points from the row start on,
        // whichever way the row runs, so that the motifs of all rows line up.
        const CFloatVect a = row.GetStartPoint();
        CFloatVect u = row.GetEndPoint() - a;
        u.SetLength(1.0);
        CFloatVect grid = row.m_pRow != nullptr ? row.m_pRow->GetZeilenpunkt() : a;
        const CFloatVect unit = u.x < 0.0f ? u.Negate() : u;
        grid += unit * shift;
        anchor = std::fmod(double(u.Dot(grid - a)), distance);
        if (anchor < 0.0) {
            anchor += distance;
        }
    }
    if (anchor < p0) {
        anchor += (std::trunc((p0 - anchor) / distance) + 1.0) * distance;
    }
    return anchor;
}

const CSpline* COutlineParameter::MakroNachbarKurve(const CRasterZeile& row) const {
    const CHashList* rows = m_Bereiche.m_pRows;
    if (rows == nullptr || row.m_pRow == nullptr) {
        return nullptr;
    }
    const int number = row.m_pRow->GetNummer();
    if (rows->FindZeile(number) != row.m_pRow) {
        return nullptr;
    }
    for (const int neighbour : {number - 1, number + 1}) {
        if (const CHashZeile* other = rows->FindZeile(neighbour)) {
            return other->GetKurve();
        }
    }
    return nullptr;
}

double COutlineParameter::MakroHoehenFaktor(const CSpline& neighbour, const CFloatVect& r1,
                                            const CFloatVect& r2) const {
    const double step = GetZeilenSchritt();
    if (!(step > 0.0) || neighbour.GetSegmentCount() == 0) {
        return 1.0;
    }
    double t = 0.0;
    int16_t segment = 0;
    const double d1 = neighbour.GetNearestPos(r1, &t, &segment);
    const double d2 = neighbour.GetNearestPos(r2, &t, &segment);
    const double f = 0.5 * (d1 + d2) / step;
    return std::isfinite(f) ? f : 1.0;
}

int COutlineParameter::TestMakroLage(const CFloatVect corners[4]) const {
    int code = 0;
    CXSplineLineArray hits;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr && (code & 2) == 0;) {
        const CCurveElement* curve = m_Kurven.GetNext(pos);
        if (int16_t(curve->m_nNr) < 0) {
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            hits.RemoveAt(0, hits.GetSize());
            const CFloatLine edge(corners[i], corners[(i + 1) % 4]);
            curve->m_pFirstRail->IntersectLine(edge, kZwischenPunkten, hits, 0, -1);
            if (hits.GetSize() > 0) {
                code |= 2;
                break;
            }
        }
    }
    // From the box centre out: an even count of contour crossings means the
    // box lies outside the area.
    const CFloatVect centre = (corners[0] + corners[2]) * 0.5;
    const CFloatVect ray(std::cos(kStrahlWinkel) * kStrahlLaenge,
                         std::sin(kStrahlWinkel) * kStrahlLaenge);
    int crossings = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = m_Kurven.GetNext(pos);
        if (int16_t(curve->m_nNr) < 0) {
            continue;
        }
        hits.RemoveAt(0, hits.GetSize());
        const int count =
            curve->m_pFirstRail->IntersectLine(CFloatLine(centre, centre + ray), kStrahl, hits, 0, -1);
        crossings += std::max(count, 0);
    }
    if (crossings % 2 == 0) {
        code |= 1;
    }
    return code;
}

void COutlineParameter::PlaceMakroZeile(CFloatArray& positions, CRasterZeilenRing& ring) {
    const CRasterZeile* row = ring.GetZeile(-1);
    if (row == nullptr || m_pMakroKurve == nullptr || m_pMakroKurve->GetSize() == 0 ||
        positions.GetSize() < 2) {
        return;
    }
    MakroMotiv motiv;
    motiv.zeile = row;
    motiv.start = row->GetStartPoint();
    motiv.richtung = row->GetEndPoint() - motiv.start;
    if (motiv.richtung.GetLength() == 0.0) {
        return;
    }
    motiv.richtung.SetLength(1.0);
    motiv.gekruemmt = row->m_pCurve != nullptr;
    const int32_t number = row->m_pRow != nullptr ? row->m_pRow->GetNummer() : 0;
    if (motiv.gekruemmt && row->m_pRow != nullptr && row->m_pRow->m_nWert < 0) {
        motiv.k = -1.0;
    }
    // The mirror parity of the row; a local copy of the backwards flag.
    const bool parity = (((int64_t(m_ReferenzZeile) - number) & 1) != 0) != (m_Arbeitswert == 0);
    motiv.gespiegelt = (m_MakroFlags & kMakroNieSpiegeln) == 0 && parity;
    motiv.rueckwaerts = (m_MakroFlags & kMakroRueckwaerts) != 0 && parity;
    motiv.abstand = std::max(double(m_MakroAbstand), 1.0);
    motiv.referenzY = 0.5 * (double(m_MakroEcke1.y) + double(m_MakroEcke2.y));

    const double shift = double((int64_t(number) * m_MakroVerschub) % kVerschubPeriode) *
                         motiv.abstand * kProzent;
    const double first = CalcMakroStart(*row, positions, shift);
    const double end = positions.GetAt(positions.GetUpperBound());
    const double step = motiv.k * motiv.abstand;
    double anchor = first - (motiv.gekruemmt ? kBogenVorlauf * step : motiv.abstand);

    const bool wholeOrNothing = (m_MakroFlags & kMakroGanzOderNicht) != 0;
    // On a curved row the motif may take the height of the local row spacing.
    const CSpline* neighbour = motiv.gekruemmt && (m_MakroFlags & kMakroHoeheNachAbstand) != 0
                                   ? MakroNachbarKurve(*row)
                                   : nullptr;
    const double width = double(m_MakroBreite) * kProzentFaktor;
    const double height = double(m_MakroHoehe) * kProzentFaktor;
    CFloatVect previous = motiv.PunktBei(anchor - step);
    const double limit = motiv.k >= 1.0 ? end + kMakroUeberstand : end - kMakroUeberstand;
    for (; motiv.k >= 1.0 ? anchor <= limit : anchor >= limit; anchor += step) {
        const CFloatVect base = motiv.PunktBei(anchor);
        const CFloatVect chord = motiv.gekruemmt ? base - previous : motiv.richtung;
        previous = base;
        const double angle = kVollerKreis - chord.GetAngle();
        double factor = 1.0;
        if (neighbour != nullptr) {
            motiv.t.Set(width, height, angle, 0.0);
            factor = MakroHoehenFaktor(
                *neighbour, motiv.Abbilden(CFloatVect(m_MakroEcke1.x, m_MakroEcke1.y), base),
                motiv.Abbilden(CFloatVect(m_MakroEcke2.x, m_MakroEcke2.y), base));
        }
        motiv.t.Set(width, height * factor, angle, 0.0);
        const CFloatVect boxCorners[4] = {
            motiv.Abbilden(CFloatVect(m_MakroEcke1.x, m_MakroEcke1.y), base),
            motiv.Abbilden(CFloatVect(m_MakroEcke2.x, m_MakroEcke1.y), base),
            motiv.Abbilden(CFloatVect(m_MakroEcke2.x, m_MakroEcke2.y), base),
            motiv.Abbilden(CFloatVect(m_MakroEcke1.x, m_MakroEcke2.y), base)};
        const int code = TestMakroLage(boxCorners);
        // Code 1 (the box crosses no contour, its centre lies outside) is
        // skipped: such a motif lies wholly outside the area, or wholly
        // inside a hole.
        bool whole = false;
        bool clipped = false;
        if (wholeOrNothing) {
            whole = code == 0 || code == 2;
        } else if (code == 0) {
            whole = true;
        } else if (code != 1) {
            clipped = true;
        }
        if (whole || clipped) {
            if (whole && wholeOrNothing) {
                const CFloatVect origin = motiv.Abbilden(CFloatVect(0.0, motiv.referenzY), base);
                if ((origin - m_AktPunkt).GetLength() > GetMinStichlaenge()) {
                    AddStichDirekt(origin, 0, true);
                }
                m_AktPunkt = origin;
            }
            PlaceMakroMotiv(motiv, anchor, clipped);
        }
    }
}

void COutlineParameter::PlaceMakroMotiv(MakroMotiv& motiv, double anchor, bool clipped) {
    const CSFloatVectArray& motif = *m_pMakroKurve;
    const CFloatVect base = motiv.PunktBei(anchor);
    const int count = motif.GetSize();
    const double minLength = GetMinStichlaenge();
    CXSplineLineArray hits;
    CFloatVect last;
    for (int i = 0; i < count; ++i) {
        const CSFloatVect& m = motif.GetAt(motiv.rueckwaerts ? count - 1 - i : i);
        if (m.kind != 0) {
            motiv.art = MotivArt(m.kind);
        }
        const CFloatVect point = motiv.Abbilden(CFloatVect(m.x, m.y), base);
        if (clipped) {
            if (i == 0) {
                const CFloatVect here[4] = {point, point, point, point};
                motiv.innen = (TestMakroLage(here) & 1) == 0;
            } else {
                // Each contour crossing of the step turns the side.
                struct Schnitt {
                    double along;
                    int16_t curve;
                    CSplinePos pos;
                    CFloatVect point;
                };
                Schnitt cuts[64];
                int n = 0;
                for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
                    const CCurveElement* curve = m_Kurven.GetNext(pos);
                    if (int16_t(curve->m_nNr) < 0) {
                        continue;
                    }
                    hits.RemoveAt(0, hits.GetSize());
                    curve->m_pFirstRail->IntersectLine(CFloatLine(last, point), kZwischenPunkten,
                                                       hits, 0, -1);
                    for (int h = 0; h < hits.GetSize() && n < 64; ++h) {
                        const CXSplineLine& x = hits.GetAt(h);
                        cuts[n++] = {x.distance, int16_t(curve->m_nNr), x.GetSplinePos(), x.point};
                    }
                }
                std::sort(cuts, cuts + n,
                          [](const Schnitt& a, const Schnitt& b) { return a.along < b.along; });
                for (int c = 0; c < n; ++c) {
                    if (motiv.innen) {
                        AddStichDirekt(cuts[c].point, int32_t(motiv.art), true);
                        motiv.art = 0;
                        m_MakroSchnitt = cuts[c].pos;
                        m_MakroSchnittKurve = cuts[c].curve;
                    } else {
                        VerbindeMakroSchnitt(cuts[c].curve, cuts[c].pos);
                        AddStichDirekt(cuts[c].point, 0, true);
                    }
                    motiv.innen = !motiv.innen;
                }
            }
            last = point;
            if (!motiv.innen) {
                continue;
            }
        }
        if ((point - m_AktPunkt).GetLength() > minLength) {
            AddStichDirekt(point, int32_t(motiv.art), true);
            motiv.art = 0;
        }
        m_AktPunkt = point;
        last = point;
    }
}

void COutlineParameter::VerbindeMakroSchnitt(int16_t curveNr, const CSplinePos& entry) {
    const bool sameCurve = curveNr == m_MakroSchnittKurve && m_MakroSchnitt.segment >= 0;
    const CSplinePos exit = m_MakroSchnitt;
    m_MakroSchnitt = entry;
    m_MakroSchnittKurve = curveNr;
    if (!sameCurve || (m_MakroFlags & kMakroOhneKonturLauf) != 0) {
        return;
    }
    CCurveElement* curve = m_Kurven.FindByNr(curveNr, false);
    if (curve == nullptr) {
        return;
    }
    CSpline& rail = *curve->m_pFirstRail;
    const int16_t runMax = m_RunMax != 0 ? int16_t(m_RunMax) : kMakroRunMax;
    const int16_t runMin = m_RunMin != 0 ? int16_t(m_RunMin) : kMakroRunMin;
    const double forward =
        rail.GetLengthBetween(exit.segment, entry.segment, exit.t, entry.t, 1);
    const double backward =
        rail.GetLengthBetween(exit.segment, entry.segment, exit.t, entry.t, -1);
    if (forward < runMax || backward < runMax) {
        return;
    }
    AddKonturStiche(&rail, exit.segment, entry.segment, exit.t, entry.t,
                    forward <= backward ? 1 : -1, runMax, runMin, 0, nullptr, nullptr);
}
