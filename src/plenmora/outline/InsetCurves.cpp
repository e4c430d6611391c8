// The inset curves of the contours: every contour of a fill gets a curve at
// the run distance inside the area, which the travels and underlays follow
// instead of the contour. Each inset point lies on the inset normal of its
// contour point, so that inset point i always belongs to contour point i;
// the untangling steps rely on that when they pull points back.

#include "plenmora/outline/InsetCurves.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/FloatRect.h"
#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

// The corner tangents are read this far before and after the node: close
// enough to be the directions of the two segments meeting there.
constexpr double kEckTangentenAbstand = 0.1;
// The crossing search along an inset ray starts this far out, so that the
// contour point itself is never taken for a crossing.
constexpr double kStrahlStart = 0.1;
// A point pulled back by a neighbour still keeps this much distance from its
// own contour, so that its inset curve does not run on the contour.
constexpr double kMindestInsetAbstand = 3.0;
// The approach to a neighbour shrinks the distance by 0.45 of the sum each
// step and ends once the point keeps its miter's share of the distance; a
// point on the neighbour never does, so the steps are bounded (after 64 the
// distance is below 1e-20 of where it began).
constexpr int kMaxAnnaeherungen = 64;
// Rays of points up to this many places apart may cross at a sharp bend.
constexpr int kStrahlNachbarschaft = 3;
// A ray crossing a nearby ray ends this fraction of the way to the crossing.
constexpr double kStrahlKuerzung = 0.9;
// A piece of an inset curve crossing a neighbour's is pulled back to this
// fraction of its distance from the contour per pass.
constexpr double kEntwirrFaktor = 0.8;
constexpr int kMaxEntwirrDurchgaenge = 10;
// Crossings of two inset curves are looked for with this tolerance: fine
// enough that a crossing after a pull-back is still found.
constexpr double kEntwirrToleranz = 0.01;
// The bounding boxes of the contours are sampled at steps of 1: a curved
// segment may reach this much beyond them.
constexpr double kBoxRand = 1.0;
// The neighbours a contour's points look at are chosen by boxes, with this
// much (absolute and relative) to spare over the reach of a point.
constexpr double kNachbarAbstandZugabe = 1.0;
constexpr double kNachbarReichweiteZugabe = 1e-9;
// A distance limit with room for the rounding of box gaps and of the boxes
// themselves.
double MitZugabe(double limit) {
    return limit * (1.0 + kNachbarReichweiteZugabe) + kNachbarAbstandZugabe;
}
// The contour kind that keeps its own outline.
constexpr uint8_t kKindInsel = 5;

bool IsInsel(const CCurveElement& element) {
    return element.GetKind() == kKindInsel;
}

// The outer or secondary contour a contour belongs to: itself for those
// kinds, else the fill curve its nesting gave it.
int FuellKurvenNr(const CCurveElement& element) {
    return element.IsKind0Or2() ? int(element.m_nNr) : int(element.m_nLinkB);
}

// A hole and the contour it lies in, or two holes in one contour, limit each
// other's inset; islands have their own stitching and limit nothing.
bool SindNachbarn(const CCurveElement& a, const CCurveElement& b) {
    if (&a == &b || IsInsel(a) || IsInsel(b)) {
        return false;
    }
    if (a.IsHole() && b.IsHole()) {
        return FuellKurvenNr(a) >= 0 && FuellKurvenNr(a) == FuellKurvenNr(b);
    }
    if (a.IsHole() && b.IsKind0Or2()) {
        return FuellKurvenNr(a) == int(b.m_nNr);
    }
    if (b.IsHole() && a.IsKind0Or2()) {
        return FuellKurvenNr(b) == int(a.m_nNr);
    }
    return false;
}

CSpline& Innenkontur(CCurveElement& element, COutlineParameter::InnenkonturModus mode) {
    return mode == COutlineParameter::InnenkonturModus::Unterleger ? element.m_ThirdSpline
                                                                   : *element.m_pSecondRail;
}

struct Box {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;

    bool Overlaps(const Box& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }

    double DistanceTo(const CFloatVect& p) const {
        const double dx = std::max({minX - p.x, 0.0, p.x - maxX});
        const double dy = std::max({minY - p.y, 0.0, p.y - maxY});
        // Most points lie within the box on one axis or both, where the
        // hypotenuse is the other distance exactly.
        if (dx == 0.0) {
            return std::fabs(dy);
        }
        if (dy == 0.0) {
            return std::fabs(dx);
        }
        return std::hypot(dx, dy);
    }
};

// Box of segments first..last - 1 (all for -1, -1), widened by the sampling
// margin.
Box ContourBox(const CSpline& curve, int first = -1, int last = -1) {
    const CFloatRect r = curve.GetFloatBoundingRect(first, last);
    return Box{std::min(r.Left(), r.Right()) - kBoxRand, std::min(r.Top(), r.Bottom()) - kBoxRand,
               std::max(r.Left(), r.Right()) + kBoxRand, std::max(r.Top(), r.Bottom()) + kBoxRand};
}

// Whether box lies farther than reach from p on one axis: then its distance
// from p is farther too, and needs no measuring. False where a bound is not a
// number.
bool AchsenweitFerner(const Box& box, const CFloatVect& p, double reach) {
    return box.minX - p.x > reach || p.x - box.maxX > reach || box.minY - p.y > reach ||
           p.y - box.maxY > reach;
}

double AbstandZu(const CSpline& curve, const CFloatVect& p) {
    return curve.GetNearestPos(p, nullptr, nullptr);
}

// The crossing search records a crossing only where it measured the two
// curves within its tolerance, between points rounded to float. Curves whose
// control hulls keep farther apart than the tolerance, a unit for the
// rounding and a relative share of the coordinates cannot cross.
constexpr double kHuellAbstand = 1.0;
constexpr double kHuellAbstandRelativ = 1.0 / (1 << 20);

// The control hulls of a curve's segments, with what every pair test of the
// curve reads from them: their largest coordinate and their common box.
struct Huellen {
    std::vector<Box> boxen;
    // The largest magnitude of a bound, at least 0.
    double groesse = 0.0;
    // The common box, folded from kFarAway inwards as the pair test always
    // did: it holds every hull box whose bounds are numbers.
    Box ganz{kFarAway, kFarAway, -kFarAway, -kFarAway};
    // A bound that is not a number: the common box then does not hold
    // every hull box.
    bool unbestimmt = false;
    // Scratch of HuellBoxen: the segments' lower and upper x, then y bounds.
    std::vector<double> bereiche[4];
};

// The box of the control hull of every segment of curve: unlike the sampled
// boxes, every point of the segment lies in it.
void HuellBoxen(const CSpline& curve, Huellen& out) {
    out.boxen.resize(curve.GetSegmentCount());
    out.groesse = 0.0;
    out.ganz = Box{kFarAway, kFarAway, -kFarAway, -kFarAway};
    out.unbestimmt = false;
    // The ranges of all segments in one pass each, where the curve gives
    // them so.
    const size_t n = size_t(curve.GetSegmentCount());
    for (std::vector<double>& v : out.bereiche) {
        v.resize(n);
    }
    const bool gesammelt =
        curve.GetSegmentHullRanges(CFloatVect(1.0, 0.0), out.bereiche[0].data(),
                                   out.bereiche[1].data()) &&
        curve.GetSegmentHullRanges(CFloatVect(0.0, 1.0), out.bereiche[2].data(),
                                   out.bereiche[3].data());
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        Box& box = out.boxen[size_t(i)];
        if (gesammelt) {
            box.minX = out.bereiche[0][size_t(i)];
            box.maxX = out.bereiche[1][size_t(i)];
            box.minY = out.bereiche[2][size_t(i)];
            box.maxY = out.bereiche[3][size_t(i)];
        } else {
            curve.GetHullRange(CFloatVect(1.0, 0.0), &box.minX, &box.maxX, i, i);
            curve.GetHullRange(CFloatVect(0.0, 1.0), &box.minY, &box.maxY, i, i);
        }
        out.groesse = std::max({out.groesse, std::fabs(box.minX), std::fabs(box.maxX),
                                std::fabs(box.minY), std::fabs(box.maxY)});
        out.ganz = Box{std::min(out.ganz.minX, box.minX), std::min(out.ganz.minY, box.minY),
                       std::max(out.ganz.maxX, box.maxX), std::max(out.ganz.maxY, box.maxY)};
        out.unbestimmt = out.unbestimmt || std::isnan(box.minX) || std::isnan(box.maxX) ||
                         std::isnan(box.minY) || std::isnan(box.maxY);
    }
}

// Whether boxes a and b lie farther apart than reach on some axis; false
// where a bound is not a number.
bool HuellenGetrennt(const Box& a, const Box& b, double reach) {
    return a.minX - reach > b.maxX || b.minX - reach > a.maxX || a.minY - reach > b.maxY ||
           b.minY - reach > a.maxY;
}

// Whether no segment of the curve with hulls a comes within reach of one of
// the curve with hulls b.
bool HuellenGetrennt(const Huellen& a, const Huellen& b, double tolerance) {
    const double magnitude = std::max(a.groesse, b.groesse);
    const double reach = tolerance + kHuellAbstand + kHuellAbstandRelativ * magnitude;
    if (!(reach < kFarAway)) {
        return false;  // a bound that is not finite
    }
    // Each hull box of a lies in a's common box, so when that keeps clear of
    // b's, so does every one of them (most pairs of holes).
    if (!a.unbestimmt && HuellenGetrennt(a.ganz, b.ganz, reach)) {
        return true;
    }
    for (const Box& p : a.boxen) {
        if (HuellenGetrennt(p, b.ganz, reach)) {
            continue;
        }
        for (const Box& q : b.boxen) {
            if (!HuellenGetrennt(p, q, reach)) {
                return false;
            }
        }
    }
    return true;
}

// Moves inset point i to 0.9 of the way to the crossing of its ray with a
// ray at most three places away, where a sharp bend makes them cross. quelle
// and innen hold n + 1 points each, the last closing the contour; a point
// moved here is what the rays of the later points see.
void KuerzeKreuzendeStrahlen(const CSFloatVect* quelle, CSFloatVect* innen, int n) {
    for (int i = 0; i < n; ++i) {
        const CFloatVect si = quelle[i];
        // The ray as it stands, and its direction as the segment test's
        // first step takes it.
        CFloatVect ende = innen[i];
        CFloatVect richtung = ende - si;
        for (int k = -kStrahlNachbarschaft; k <= kStrahlNachbarschaft; ++k) {
            // More than kStrahlNachbarschaft points (the caller sees to
            // that), so one wrap brings i + k into the contour.
            int j = i + k;
            j = j < 0 ? j + n : (j >= n ? j - n : j);
            if (k == 0 || j == i) {
                continue;
            }
            const CFloatVect sj = quelle[j];
            const CFloatVect ij = innen[j];
            // Both ends of the other ray on one side of this one: the
            // segment test's own first step, which ends most tests.
            if (Ccw(richtung, sj - si) * Ccw(richtung, ij - si) >= 1) {
                continue;
            }
            const CFloatLine strahl(si, ende);
            if (!strahl.IntersectsSegment(sj, ij)) {
                continue;
            }
            bool found = false;
            const CFloatVect kreuzung = strahl.IntersectLines(sj, ij, &found);
            if (found) {
                innen[i].AssignVect(si + (kreuzung - si) * kStrahlKuerzung);
                ende = innen[i];
                richtung = ende - si;
            }
        }
    }
    innen[n].AssignVect(innen[0]);
}

// Point i of the inset moved to factor of its distance from its contour
// point; the first and the closing point move together.
void ZieheZurueck(const CSFloatVectArray& quelle, CSFloatVectArray& innen, int i, double factor) {
    const int n = quelle.GetUpperBound();
    const int k = i >= n ? 0 : i;
    const CFloatVect s = quelle[k];
    innen.ElementAt(k).AssignVect(s + (CFloatVect(innen[k]) - s) * factor);
    if (k == 0) {
        innen.ElementAt(n).AssignVect(innen[0]);
    }
}

}  // namespace

namespace {

// The inset normal and miter factor of a turn from a into b, from one sum
// of the two unit directions.
struct InsetWende {
    CFloatVect normal;
    double miter = 1.0;
};

// From the unit directions ea and eb.
InsetWende InsetWendeAusEinheiten(CFloatVect ea, CFloatVect eb) {
    const CFloatVect summe = ea + eb;
    const CFloatVect s = Einheit(summe);
    const double sum = summe.GetLength();
    return InsetWende{CFloatVect(s.y, -s.x),
                      sum > 2.0 / kMaxMiterFaktor ? 2.0 / sum : kMaxMiterFaktor};
}

InsetWende InsetWendeVon(CFloatVect a, CFloatVect b) {
    return InsetWendeAusEinheiten(Einheit(a), Einheit(b));
}

// The unit vector of the direction out of one contour point, kept for the
// next point, whose direction in is most often the same vector.
struct InsetLetzteRichtung {
    CFloatVect richtung;
    CFloatVect einheit;
    bool bekannt = false;

    CFloatVect EinheitVon(CFloatVect v) const {
        const bool gleich = bekannt &&
                            std::bit_cast<uint32_t>(v.x) == std::bit_cast<uint32_t>(richtung.x) &&
                            std::bit_cast<uint32_t>(v.y) == std::bit_cast<uint32_t>(richtung.y);
        return gleich ? einheit : Einheit(v);
    }
};

}  // namespace

CFloatVect InnenNormale(CFloatVect a, CFloatVect b) {
    return InsetWendeVon(a, b).normal;
}

double MiterFaktor(CFloatVect a, CFloatVect b) {
    return InsetWendeVon(a, b).miter;
}

// The contours of the list in list order, which contours limit which, and the
// scratch arrays the intersections reuse.
struct COutlineParameter::InnenkonturNachbarn {
    explicit InnenkonturNachbarn(CCurveList& curves) {
        for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
            CCurveElement* element = curves.GetNext(pos);
            elemente.push_back(element);
        }
        boxen.resize(elemente.size());
        huellBoxen.resize(elemente.size());
        segmentBoxen.resize(elemente.size());
        boxenGemessen.assign(elemente.size(), 0);
        nachbarn.resize(elemente.size());
        for (size_t a = 0; a < elemente.size(); ++a) {
            for (size_t b = 0; b < elemente.size(); ++b) {
                if (SindNachbarn(*elemente[a], *elemente[b])) {
                    nachbarn[a].push_back(int(b));
                }
            }
        }
    }

    // Whether the contour at k has points to inset: a closed list through
    // which its curve was built.
    bool HatInnenpunkte(int k) const {
        const CCurveElement& element = *elemente[size_t(k)];
        return !IsInsel(element) && element.m_pSourcePoints != nullptr &&
               element.m_pSourcePoints->GetSize() >= 3;
    }

    // Whether no point of contour j lies within limit of p, measured as the
    // nearest of its boxes: the whole box where p lies outside it, else the
    // segments' boxes. A box farther from p than limit on one axis alone
    // needs no measuring; nor does the whole contour where its enclosing box
    // is.
    bool FernerAls(int j, const CFloatVect& p, double limit) const {
        const double reach = MitZugabe(limit);
        if (AchsenweitFerner(UmfassendeBox(j), p, reach)) {
            return true;
        }
        const double ganz = KonturBox(j).DistanceTo(p);
        if (ganz > 0.0) {
            return ganz > limit;  // outside the whole box: nearer than any segment's
        }
        MissSegmente(j);
        for (const Box& box : segmentBoxen[size_t(j)]) {
            if (AchsenweitFerner(box, p, reach)) {
                continue;
            }
            // A distance that is not a number never was the nearest.
            const double d = box.DistanceTo(p);
            if (d <= limit) {
                return false;
            }
        }
        return kFarAway > limit;
    }

    // The neighbours of contour k that some point of k may come near: those
    // whose enclosing box lies within reach of the box of k's points on both
    // axes. Every point of k lies farther than reach from the whole box of a
    // neighbour left out, so that FernerAls holds for each point.
    void SammleNaheNachbarn(int k, double limit) const {
        const double reach = MitZugabe(limit);
        std::vector<int>& nahe = naheNachbarn;
        nahe.clear();
        naheFuer = k;
        const std::vector<int>& alle = nachbarn[size_t(k)];
        const CSFloatVectArray& quelle = *elemente[size_t(k)]->m_pSourcePoints;
        Box punkte{kFarAway, kFarAway, -kFarAway, -kFarAway};
        bool endlich = reach < kFarAway;
        for (int i = 0; i < quelle.GetUpperBound() && endlich; ++i) {
            const double x = quelle[i].x;
            const double y = quelle[i].y;
            // A point beyond the numbers has no box: every neighbour stays.
            endlich = std::isfinite(x) && std::isfinite(y);
            punkte = Box{std::min(punkte.minX, x), std::min(punkte.minY, y),
                         std::max(punkte.maxX, x), std::max(punkte.maxY, y)};
        }
        for (const int j : alle) {
            const Box& b = UmfassendeBox(j);
            const bool fern =
                endlich && (b.minX - punkte.maxX > reach || punkte.minX - b.maxX > reach ||
                            b.minY - punkte.maxY > reach || punkte.minY - b.maxY > reach);
            if (!fern) {
                nahe.push_back(j);
            }
        }
    }

    // The neighbours of contour k to look at: the near ones once they are
    // gathered for k, else all.
    const std::vector<int>& NaheNachbarn(int k) const {
        return naheFuer == k ? naheNachbarn : nachbarn[size_t(k)];
    }

    // The boxes of contour j, measured when first asked for: the points of
    // most neighbours lie outside a contour's whole box.
    const Box& KonturBox(int j) const {
        if ((boxenGemessen[size_t(j)] & 1) == 0) {
            boxen[size_t(j)] = ContourBox(*elemente[size_t(j)]->m_pFirstRail);
            boxenGemessen[size_t(j)] |= 1;
        }
        return boxen[size_t(j)];
    }
    // A box that holds the whole box of contour j: its control hull's,
    // widened by the same margin. Cheaper than the sampled box, and enough
    // to tell which contours lie far apart.
    const Box& UmfassendeBox(int j) const {
        if ((boxenGemessen[size_t(j)] & 4) == 0) {
            const CSpline& kontur = *elemente[size_t(j)]->m_pFirstRail;
            Box& box = huellBoxen[size_t(j)];
            if (!kontur.GetHullRange(CFloatVect(1.0, 0.0), &box.minX, &box.maxX, -1, -1) ||
                !kontur.GetHullRange(CFloatVect(0.0, 1.0), &box.minY, &box.maxY, -1, -1)) {
                box = Box{-kFarAway, -kFarAway, kFarAway, kFarAway};  // no hull: near all
            }
            box = Box{box.minX - kBoxRand, box.minY - kBoxRand, box.maxX + kBoxRand,
                      box.maxY + kBoxRand};
            boxenGemessen[size_t(j)] |= 4;
        }
        return huellBoxen[size_t(j)];
    }
    void MissSegmente(int j) const {
        if ((boxenGemessen[size_t(j)] & 2) != 0) {
            return;
        }
        const CSpline& kontur = *elemente[size_t(j)]->m_pFirstRail;
        std::vector<Box>& segmente = segmentBoxen[size_t(j)];
        for (int i = 0; i < kontur.GetSegmentCount(); ++i) {
            segmente.push_back(ContourBox(kontur, i, i + 1));
        }
        boxenGemessen[size_t(j)] |= 2;
    }

    std::vector<CCurveElement*> elemente;
    mutable std::vector<Box> boxen;
    // Per contour, the enclosing box (UmfassendeBox).
    mutable std::vector<Box> huellBoxen;
    // Per contour, the box of every segment: an enclosing contour's box
    // holds every hole point, its segments' boxes do not.
    mutable std::vector<std::vector<Box>> segmentBoxen;
    // Bit 0: the whole box is measured, bit 1 the segments' boxes, bit 2
    // the enclosing box.
    mutable std::vector<uint8_t> boxenGemessen;
    std::vector<std::vector<int>> nachbarn;
    // Of the contour whose points are being inset, the neighbours near
    // enough to matter (SammleNaheNachbarn).
    mutable std::vector<int> naheNachbarn;
    mutable int naheFuer = -1;
    mutable CXSplineLineArray strahlTreffer;
    // Copies of a contour's points and of its inset points, for lists that
    // cannot give their points as one run (BerechneInnenpunkte).
    mutable std::vector<CSFloatVect> quellKopie;
    mutable std::vector<CSFloatVect> innenKopie;
    mutable CXPointArray kreuzungen;
    mutable std::vector<uint8_t> getroffen;
    // Of the inset curves, kept up to date through an untangling pass.
    mutable std::vector<Box> innenBoxen;
    mutable std::vector<Huellen> innenHuellen;
    // Bit 0: the hull boxes are those of the curve as it stands, bit 1 the box.
    mutable std::vector<uint8_t> innenGemessen;
};

void COutlineParameter::BerechneInnenkonturen(CCurveList& curves, InnenkonturModus mode) {
    std::vector<CCurveElement*> elemente;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        elemente.push_back(curves.GetNext(pos));
    }
    // Only a fill with underlays insets its contours again.
    const bool merkbar = HasUnterleger() && IstInnenkonturMerkbar(elemente, mode);
    if (merkbar && UebernimmGemerkteInnenkonturen(elemente, mode)) {
        return;
    }
    BaueInnenkonturen(curves, mode);
    if (merkbar) {
        MerkeInnenkonturen(elemente, mode);
    }
}

void COutlineParameter::BaueInnenkonturen(CCurveList& curves, InnenkonturModus mode) {
    const InnenkonturNachbarn nachbarn(curves);
    CSFloatVectArray innen;

    // Each contour on its own, holding clear of its neighbours' contours.
    double ramp = 1.0;
    for (int k = 0; k < int(nachbarn.elemente.size()); ++k) {
        CCurveElement& element = *nachbarn.elemente[size_t(k)];
        CSpline& ziel = Innenkontur(element, mode);
        if (!nachbarn.HatInnenpunkte(k)) {
            ziel.CopySegments(*element.m_pFirstRail, -1, -1);
            continue;
        }
        BerechneInnenpunkte(k, nachbarn, ramp, innen);
        ziel.Create(innen, 0, -1, -1);
    }

    // The neighbours' inset curves may still cross where both pulled back
    // too little.
    for (int pass = 0; pass < kMaxEntwirrDurchgaenge; ++pass) {
        if (!EntwirreInnenkonturen(mode, nachbarn, innen)) {
            break;
        }
    }

    if (mode == InnenkonturModus::Beide) {
        for (CCurveElement* element : nachbarn.elemente) {
            element->m_ThirdSpline.CopySegments(*element->m_pSecondRail, -1, -1);
        }
    }
}

void COutlineParameter::BerechneInnenpunkte(int k, const InnenkonturNachbarn& nachbarn,
                                            double& ramp, CSFloatVectArray& innen) const {
    const CCurveElement& element = *nachbarn.elemente[size_t(k)];
    const CSFloatVectArray& quellPunkte = *element.m_pSourcePoints;
    const CSpline& kontur = *element.m_pFirstRail;
    const int n = quellPunkte.GetUpperBound();  // the closing point
    // Corner tangents need the curve's segment i to start at point i.
    const bool eckenAmKontur = kontur.GetSegmentCount() == n;
    innen.SetSize(n + 1);
    // Every point is read and written several times: through the arrays'
    // own runs of points, or, where a list has none to give (it reads as
    // empty), through copies of what its checked accessors give.
    const CSFloatVect* quelle = quellPunkte.GetData();
    if (quelle == nullptr) {
        nachbarn.quellKopie.resize(size_t(n) + 1);
        for (int i = 0; i <= n; ++i) {
            nachbarn.quellKopie[size_t(i)] = quellPunkte.GetAt(i);
        }
        quelle = nachbarn.quellKopie.data();
    }
    const bool direkt = innen.GetData() != nullptr && innen.GetSize() == n + 1;
    if (!direkt) {
        nachbarn.innenKopie.resize(size_t(n) + 1);
    }
    CSFloatVect* ziele = direkt ? &innen.ElementAt(0) : nachbarn.innenKopie.data();
    // A point looks for neighbours no farther than its longest ray (the
    // ramp is at most 1, the miter at most kMaxMiterFaktor) and the run
    // distance beyond it.
    nachbarn.SammleNaheNachbarn(k, (kMaxMiterFaktor + 1.0) * m_RunAbst);
    InsetLetzteRichtung letzte;

    for (int i = 0; i < n; ++i) {
        const CSFloatVect punkt = quelle[i];
        CFloatVect ein = CFloatVect(punkt) - quelle[i == 0 ? n - 1 : i - 1];
        CFloatVect aus = CFloatVect(quelle[i + 1]) - punkt;
        if ((punkt.kind & PointKind::Corner) != 0 && eckenAmKontur) {
            const double s = kontur.GetLengthAt(0.0, i);
            ein = kontur.GetTangentWrapped(s - kEckTangentenAbstand);
            aus = kontur.GetTangentWrapped(s + kEckTangentenAbstand);
        }
        const CFloatVect einheitAus = Einheit(aus);
        const InsetWende wende = InsetWendeAusEinheiten(letzte.EinheitVon(ein), einheitAus);
        letzte = InsetLetzteRichtung{aus, einheitAus, true};
        const CFloatVect& normal = wende.normal;
        const double miter = wende.miter;
        ramp = (ramp + 1.0) * 0.5;
        double distance = ramp * miter * m_RunAbst;
        CFloatVect ziel = CFloatVect(punkt) + normal * distance;
        if (HalteAbstandZuNachbarn(k, punkt, normal, miter, nachbarn, distance)) {
            // The following points come back to the full distance over a few
            // points instead of jumping there.
            ziel = CFloatVect(punkt) + normal * (std::max(distance, kMindestInsetAbstand) * ramp);
            ramp = (ramp + 0.5) * 0.5;
        }
        ziele[i] = CSFloatVect(ziel, punkt.kind);
    }
    ziele[n] = CSFloatVect(ziele[0], quelle[n].kind);
    if (quellPunkte.GetSize() > 4) {
        KuerzeKreuzendeStrahlen(quelle, ziele, n);
    }
    if (!direkt) {
        for (int i = 0; i <= n; ++i) {
            innen.SetAt(i, ziele[i]);
        }
    }
}

bool COutlineParameter::HalteAbstandZuNachbarn(int k, const CFloatVect& point,
                                               const CFloatVect& normal, double miter,
                                               const InnenkonturNachbarn& nachbarn,
                                               double& distance) const {
    const double runAbst = m_RunAbst;
    const double voll = distance;
    bool adjusted = false;
    for (const int j : nachbarn.NaheNachbarn(k)) {
        // Farther away than the ray and the run distance together, a
        // neighbour can neither be crossed nor come too close.
        if (nachbarn.FernerAls(j, point, voll + runAbst)) {
            continue;
        }
        const CSpline& kontur = *nachbarn.elemente[size_t(j)]->m_pFirstRail;
        if (voll > kStrahlStart) {
            CXSplineLineArray& treffer = nachbarn.strahlTreffer;
            treffer.RemoveAll();
            kontur.IntersectLine(CFloatLine(point + normal * kStrahlStart, point + normal * voll),
                                 1, treffer, -1, -1);
            for (int h = 0; h < treffer.GetSize(); ++h) {
                distance = std::min(distance, (treffer[h].point - point).GetLength());
            }
        }
        double z = AbstandZu(kontur, point + normal * distance);
        if (z >= runAbst) {
            continue;
        }
        // Halfway between the neighbour and the point, a little nearer the
        // contour; then closer still while the point sits much nearer the
        // neighbour than its miter allows.
        double t = (z + distance) * 0.5 * 0.9;
        for (int step = 0; step <= kMaxAnnaeherungen; ++step) {
            if (step > 0) {
                if (!(t * 0.5 > z * miter)) {
                    break;
                }
                t = (z + t) * 0.5 * 0.9;
            }
            const double zNeu = AbstandZu(kontur, point + normal * t);
            if (zNeu > z) {
                distance = t;
                z = zNeu;
                adjusted = true;
            }
        }
    }
    return adjusted;
}

bool COutlineParameter::EntwirreInnenkonturen(InnenkonturModus mode,
                                              const InnenkonturNachbarn& nachbarn,
                                              CSFloatVectArray& innen) {
    bool changed = false;
    // Curves whose boxes do not meet cannot cross: most pairs of holes. The
    // boxes of an inset curve are measured when first asked for, and again
    // once the curve is rebuilt.
    std::vector<Box>& boxen = nachbarn.innenBoxen;
    boxen.resize(nachbarn.elemente.size());
    std::vector<Huellen>& huellen = nachbarn.innenHuellen;
    huellen.resize(nachbarn.elemente.size());
    std::vector<uint8_t>& gemessen = nachbarn.innenGemessen;
    gemessen.assign(nachbarn.elemente.size(), 0);
    const auto huelle = [&](int k) -> const Huellen& {
        if ((gemessen[size_t(k)] & 1) == 0) {
            HuellBoxen(Innenkontur(*nachbarn.elemente[size_t(k)], mode), huellen[size_t(k)]);
            gemessen[size_t(k)] |= 1;
        }
        return huellen[size_t(k)];
    };
    const auto box = [&](int k) -> const Box& {
        if ((gemessen[size_t(k)] & 2) == 0) {
            boxen[size_t(k)] = ContourBox(Innenkontur(*nachbarn.elemente[size_t(k)], mode));
            gemessen[size_t(k)] |= 2;
        }
        return boxen[size_t(k)];
    };
    for (int k = 0; k < int(nachbarn.elemente.size()); ++k) {
        if (!nachbarn.HatInnenpunkte(k)) {
            continue;
        }
        CCurveElement& element = *nachbarn.elemente[size_t(k)];
        const CSFloatVectArray& quelle = *element.m_pSourcePoints;
        CSpline& kurve = Innenkontur(element, mode);
        kurve.GetPoints(innen);
        if (innen.GetSize() != quelle.GetSize()) {
            continue;  // no curve was built through the inset points
        }
        for (const int j : nachbarn.nachbarn[size_t(k)]) {
            if (HuellenGetrennt(huelle(k), huelle(j), kEntwirrToleranz) ||
                !box(k).Overlaps(box(j))) {
                continue;
            }
            CXPointArray& kreuzungen = nachbarn.kreuzungen;
            kreuzungen.RemoveAll();
            kurve.Intersect(Innenkontur(*nachbarn.elemente[size_t(j)], mode), kreuzungen, 0, 0, -1,
                            -1, kEntwirrToleranz);
            if (kreuzungen.GetSize() == 0) {
                continue;
            }
            changed = true;
            std::vector<uint8_t>& getroffen = nachbarn.getroffen;
            getroffen.assign(size_t(quelle.GetSize()), 0);
            for (int h = 0; h < kreuzungen.GetSize(); ++h) {
                const int segment = kreuzungen[h].segment1;
                if (segment >= 0 && segment < int(getroffen.size())) {
                    getroffen[size_t(segment)] = 1;
                }
            }
            for (int i = 0; i + 1 < int(getroffen.size()); ++i) {
                if (getroffen[size_t(i)] != 0) {
                    ZieheZurueck(quelle, innen, i, kEntwirrFaktor);
                    ZieheZurueck(quelle, innen, i + 1, kEntwirrFaktor);
                }
            }
            kurve.Create(innen, 0, -1, -1);
            gemessen[size_t(k)] = 0;
        }
    }
    return changed;
}

// The store of inset computations: a fill's underlays inset its contours
// again, the contour underlay usually at the run distance the travel rails
// already have, the area underlay on copies of the same contours, once per
// block. The inset is a function of what BerechneInnenkonturen reads and
// nothing else: per contour in list order its role (fill curve, hole,
// island, other), its fill-curve number, its source points and its first
// rail, and the run distance. A computation whose inputs all match a kept
// one bit for bit gets the kept curves copied, the same curves it would
// have built.

namespace {

// Kept computations: the fill's own rails, the contour underlay's and the
// area underlay's two distances fit with room to spare.
constexpr size_t kInsetVorratsPlaetze = 4;

enum class InsetRolle : uint8_t { Fuellkurve, Loch, Insel, Andere };

// All the inset reads of a contour's kind.
InsetRolle InsetRolleVon(const CCurveElement& element) {
    if (IsInsel(element)) {
        return InsetRolle::Insel;
    }
    if (element.IsHole()) {
        return InsetRolle::Loch;
    }
    return element.IsKind0Or2() ? InsetRolle::Fuellkurve : InsetRolle::Andere;
}

bool InsetGleicherPunkt(const CSFloatVect& a, const CSFloatVect& b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) && a.kind == b.kind;
}

bool InsetGleichePunkte(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    if (a.GetSize() != b.GetSize()) {
        return false;
    }
    for (int i = 0; i < a.GetSize(); ++i) {
        if (!InsetGleicherPunkt(a.GetAt(i), b.GetAt(i))) {
            return false;
        }
    }
    return true;
}

CSpline* InsetZiel(CCurveElement& element, COutlineParameter::InnenkonturModus mode) {
    return mode == COutlineParameter::InnenkonturModus::Unterleger ? &element.m_ThirdSpline
                                                                   : element.m_pSecondRail;
}

}  // namespace

struct COutlineParameter::InnenkonturVorrat {
    struct Kontur {
        InsetRolle rolle = InsetRolle::Andere;
        int fuellNr = -1;
        bool hatQuelle = false;
        CSFloatVectArray quelle;
        CSpline kontur;
        CSpline innen;
    };
    struct Eintrag {
        uint16_t runAbst = 0;
        std::vector<Kontur> konturen;
    };

    bool Passt(const Eintrag& eintrag, const std::vector<CCurveElement*>& elemente,
               uint16_t runAbst) const {
        if (eintrag.runAbst != runAbst || eintrag.konturen.size() != elemente.size()) {
            return false;
        }
        for (size_t k = 0; k < elemente.size(); ++k) {
            const Kontur& kept = eintrag.konturen[k];
            const CCurveElement& element = *elemente[k];
            const bool hatQuelle = element.m_pSourcePoints != nullptr;
            if (kept.rolle != InsetRolleVon(element) || kept.fuellNr != FuellKurvenNr(element) ||
                kept.hatQuelle != hatQuelle ||
                (hatQuelle && !InsetGleichePunkte(kept.quelle, *element.m_pSourcePoints)) ||
                !kept.kontur.IsBitIdentical(*element.m_pFirstRail)) {
                return false;
            }
        }
        return true;
    }

    std::vector<Eintrag> eintraege;
    // Where the next computation is kept once the store is full.
    size_t naechster = 0;
};

void COutlineParameter::InnenkonturVorratLoeschen::operator()(InnenkonturVorrat* vorrat) const {
    delete vorrat;
}

bool COutlineParameter::IstInnenkonturMerkbar(const std::vector<CCurveElement*>& elemente,
                                              InnenkonturModus mode) {
    // The inset writes only its target curves: none of them may be a
    // contour it reads, nor be written twice. A contour without segments
    // (or an arc, which a copy would not keep) leaves a target as it was,
    // which the store could not repeat.
    std::vector<const CSpline*> ziele;
    for (CCurveElement* element : elemente) {
        if (element->m_pFirstRail == nullptr || element->m_pFirstRail->GetSegmentCount() == 0 ||
            element->m_pFirstRail->IsArc()) {
            return false;
        }
        CSpline* ziel = InsetZiel(*element, mode);
        if (ziel == nullptr) {
            return false;
        }
        ziele.push_back(ziel);
        if (mode == InnenkonturModus::Beide) {
            ziele.push_back(&element->m_ThirdSpline);
        }
    }
    std::vector<const CSpline*> sorted = ziele;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        return false;
    }
    for (const CCurveElement* element : elemente) {
        if (std::binary_search(sorted.begin(), sorted.end(), element->m_pFirstRail)) {
            return false;
        }
    }
    return true;
}

bool COutlineParameter::UebernimmGemerkteInnenkonturen(const std::vector<CCurveElement*>& elemente,
                                                       InnenkonturModus mode) {
    if (m_pInnenkonturVorrat == nullptr) {
        return false;
    }
    for (const InnenkonturVorrat::Eintrag& eintrag : m_pInnenkonturVorrat->eintraege) {
        if (!m_pInnenkonturVorrat->Passt(eintrag, elemente, m_RunAbst)) {
            continue;
        }
        for (size_t k = 0; k < elemente.size(); ++k) {
            CCurveElement& element = *elemente[k];
            const CSpline& innen = eintrag.konturen[k].innen;
            InsetZiel(element, mode)->CopySegments(innen, -1, -1);
            if (mode == InnenkonturModus::Beide) {
                element.m_ThirdSpline.CopySegments(innen, -1, -1);
            }
        }
        return true;
    }
    return false;
}

void COutlineParameter::MerkeInnenkonturen(const std::vector<CCurveElement*>& elemente,
                                           InnenkonturModus mode) {
    InnenkonturVorrat::Eintrag eintrag;
    eintrag.runAbst = m_RunAbst;
    eintrag.konturen.resize(elemente.size());
    for (size_t k = 0; k < elemente.size(); ++k) {
        CCurveElement& element = *elemente[k];
        const CSpline& innen = *InsetZiel(element, mode);
        // A failed build left a curve without segments, which a copy would
        // not give back.
        if (innen.GetSegmentCount() == 0 || innen.IsArc()) {
            return;
        }
        InnenkonturVorrat::Kontur& kontur = eintrag.konturen[k];
        kontur.rolle = InsetRolleVon(element);
        kontur.fuellNr = FuellKurvenNr(element);
        kontur.hatQuelle = element.m_pSourcePoints != nullptr;
        if (kontur.hatQuelle) {
            kontur.quelle.Copy(*element.m_pSourcePoints);
        }
        kontur.kontur.CopySegments(*element.m_pFirstRail, -1, -1);
        kontur.innen.CopySegments(innen, -1, -1);
    }
    if (m_pInnenkonturVorrat == nullptr) {
        m_pInnenkonturVorrat.reset(new InnenkonturVorrat);
    }
    InnenkonturVorrat& vorrat = *m_pInnenkonturVorrat;
    if (vorrat.eintraege.size() < kInsetVorratsPlaetze) {
        vorrat.eintraege.push_back(std::move(eintrag));
        return;
    }
    vorrat.eintraege[vorrat.naechster] = std::move(eintrag);
    vorrat.naechster = (vorrat.naechster + 1) % kInsetVorratsPlaetze;
}
