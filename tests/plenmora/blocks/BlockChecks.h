#pragma once
// Checks on the stitches of a whole fill: where they lie against the
// contours, how long their steps are, and which row spans were placed.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "BlockFixture.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"
#include "support/PolygonChecks.h"

namespace block_fixtures {

// A contour as a fine polygon of its first rail.
struct KonturFlaeche {
    explicit KonturFlaeche(const CCurveElement& curve, int samples = 400)
        : kind(curve.GetKind()), gruppe(curve.GetFuellKurveNr()) {
        const CSpline& rail = *curve.m_pFirstRail;
        for (int i = 0; i < samples; ++i) {
            punkte.push_back(rail.GetPoint(rail.GetLength() * i / samples, -1));
        }
        flaeche = std::fabs(test_support::PolygonFlaeche(punkte));
    }
    bool Enthaelt(const CFloatVect& p) const { return test_support::PolygonEnthaelt(punkte, p); }
    double Abstand(const CFloatVect& p) const { return test_support::PolygonAbstand(punkte, p); }
    std::vector<CFloatVect> punkte;
    double flaeche = 0.0;
    uint8_t kind;
    int32_t gruppe;
};

inline std::vector<KonturFlaeche> Konturen(const COutlineParameter& p) {
    std::vector<KonturFlaeche> out;
    for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = p.m_Kurven.GetNext(pos);
        if (!curve->IsKind5()) {
            out.emplace_back(*curve);
        }
    }
    return out;
}

// The fill-curve group of the contour nearest to point.
inline int32_t NaechsteGruppe(const std::vector<KonturFlaeche>& konturen,
                              const CFloatVect& point) {
    double best = 1e18;
    int32_t gruppe = -1;
    for (const KonturFlaeche& k : konturen) {
        const double d = k.Abstand(point);
        if (d < best) {
            best = d;
            gruppe = k.gruppe;
        }
    }
    return gruppe;
}

// The stitches that lie outside the filled region by more than tolerance:
// a point belongs to the region when the smallest contour around it is a
// fill curve (outer or secondary contour), not a hole.
inline std::vector<int> SticheAusserhalb(const COutlineParameter& p, double tolerance) {
    const std::vector<KonturFlaeche> konturen = Konturen(p);
    std::vector<int> out;
    for (int i = 0; i < p.m_Stiche.GetSize(); ++i) {
        const CFloatVect s(p.m_Stiche.GetAt(i));
        const KonturFlaeche* innerste = nullptr;
        for (const KonturFlaeche& k : konturen) {
            if (k.Enthaelt(s) && (innerste == nullptr || k.flaeche < innerste->flaeche)) {
                innerste = &k;
            }
        }
        if (innerste != nullptr && innerste->kind != CCurveElement::KindHole) {
            continue;
        }
        const bool nah = std::any_of(konturen.begin(), konturen.end(), [&](const KonturFlaeche& k) {
            return k.Abstand(s) <= tolerance;
        });
        if (!nah) {
            out.push_back(i);
        }
    }
    return out;
}

// The steps longer than limit between consecutive stitches. A step onto a
// jump stitch (kind 0x800) does not count, nor, with acrossGroups, one from
// the contours of one fill curve to those of another: separate fill curves
// are joined straight across the gap between them.
inline std::vector<int> ZuLangeSchritte(const COutlineParameter& p, double limit,
                                        bool acrossGroups) {
    const std::vector<KonturFlaeche> konturen = Konturen(p);
    std::vector<int> out;
    for (int i = 1; i < p.m_Stiche.GetSize(); ++i) {
        const CSFloatVect a = p.m_Stiche.GetAt(i - 1);
        const CSFloatVect b = p.m_Stiche.GetAt(i);
        if ((b.kind & COutlineParameter::kSprungStich) != 0 ||
            !((CFloatVect(b) - CFloatVect(a)).GetLength() > limit)) {
            continue;
        }
        if (acrossGroups && NaechsteGruppe(konturen, a) != NaechsteGruppe(konturen, b)) {
            continue;
        }
        out.push_back(i);
    }
    return out;
}

// An outline parameter that counts the cover rows it places, per scan row
// and span (the contour positions of its two ends, in either order).
struct ZaehlenderParameter : COutlineParameter {
        int32_t PlaceZeilenStiche(CRasterZeilenRing& ring) override {
            const CRasterZeile* row = ring.GetZeile(0);
            if (row != nullptr && row->m_pRow != nullptr && !HasAbschnittRecord() &&
                m_RandArt != kReiseRandArt) {
                ++spannen[Schluessel(*row)];
            }
            return COutlineParameter::PlaceZeilenStiche(ring);
        }
        static std::pair<int, std::pair<double, double>> Schluessel(const CRasterZeile& row) {
            const double a = row.m_StartCurvePos.segment * 1e6 + row.m_StartCurvePos.t;
            const double b = row.m_EndCurvePos.segment * 1e6 + row.m_EndCurvePos.t;
            return {row.m_pRow->GetNummer(), {std::min(a, b), std::max(a, b)}};
        }
        // The edge kind a travel along a row is stitched with.
        static constexpr uint8_t kReiseRandArt = 3;
        std::map<std::pair<int, std::pair<double, double>>, int> spannen;
};

}  // namespace block_fixtures
