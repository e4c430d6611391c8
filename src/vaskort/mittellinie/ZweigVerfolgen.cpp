// The walk along one branch of the medial tree and the handling of its forks.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "geometry/VectorAngles.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/mittellinie/MittelLinie.h"
#include "vaskort/mittellinie/MittelLinienZweig.h"

namespace {

// Step size and end tolerance: wide places walk in steps of kWeitSchritt;
// narrower ones in steps of half the radius, never below kMinSchritt.
constexpr double kEndToleranz = 10.0;
constexpr double kWeitRadius = 200.0;
constexpr double kWeitSchritt = 100.0;
constexpr double kMinSchritt = 5.0;
// Verfolge starts with this radius before any distance is measured.
constexpr double kKeinRadius = 10000.0;
// A point within this fraction of the step of the last one has not moved.
constexpr double kStillstand = 0.01;
// A narrow neck: the touch points lie this many radii (and at least
// kHalsMinAbstand) apart along the contour, and the radius is above kHalsMinRadius.
constexpr double kHalsRadien = 50.0;
constexpr double kHalsMinAbstand = 8.0;
constexpr double kHalsMinRadius = 0.4;
constexpr int kMaxHalbierungen = 100;
// A child's start step: at least kKindSchritt.
constexpr double kKindSchritt = 100.0;
// BogenSteigt: the arc rises above 1 percent beyond the farther end, or 5
// percent above the nearest distance met.
constexpr double kBogenGrenze = 1.01;
constexpr double kBogenAnstieg = 1.05;
// Start value of the running minimum in BogenSteigt, so large that the first piece cannot trip the
// 5 percent test.
constexpr double kFern = 10000000.0;
// GleicheSeite: positions closer than this many tolerances along the contour
// are one side.
constexpr double kSeitenNaehe = 3.0;
constexpr uint16_t kGabelPunkt = 2;

double Laenge(CFloatVect v) {
    return v.GetLength();
}

}  // namespace

// The last known touch position on one side of the walk.
struct CMittelLinienZweig::Seite {
    // Segment -1 means no touch position; a default Seite therefore starts out as unknown.
    CSplinePos pos{0.0, -1};
    CFloatVect punkt;
    double laenge = -1.0;  // contour length; -1 none
};

bool CMittelLinienZweig::SektorTest(CFloatVect v, CFloatVect u1, CFloatVect u2) {
    return IsVectorBetween(v, u1, u2);
}

// Delivers the farthest and nearest distance from c to one segment between tf and tt. The dot
// product of the vector from c with the tangent tells at each end whether the distance is growing
// (positive) or shrinking (negative), so an exact search is run only for an extreme that may lie
// inside the stretch.
void CMittelLinienZweig::IntervallAbstaende(CFloatVect c, int segment, double tf, double tt,
                                            double& fern, double& nah) const {
    const CSpline& k = *m_Kurve;
    const CFloatVect pf = k.GetPoint(tf, segment);
    const CFloatVect pt = k.GetPoint(tt, segment);
    const CFloatVect tanf = k.GetTangent(tf, segment);
    const CFloatVect tant = k.GetTangent(tt, segment);
    const double kf = k.GetCurvature(tf, segment);
    const double kt = k.GetCurvature(tt, segment);
    const CFloatVect vf = pf - c;
    const CFloatVect vt = pt - c;
    double t = 0.0;
    int16_t s = 0;
    const auto fernster = [&]() { return k.GetFarthestPosInSegment(&t, c, segment, tf, tt); };
    const auto naechster = [&]() {
        return k.GetNearestPosBetween(c, &t, &s, segment, segment, tf, tt);
    };
    // With opposite curvature signs the two end slopes do not settle the course in between, so
    // both extremes are searched.
    if (kf * kt < 0.0) {
        fern = fernster();
        nah = naechster();
    } else if (vf.Dot(tanf) < 0.0) {
        if (vt.Dot(tant) < 0.0) {
            fern = Laenge(vf);
            nah = Laenge(vt);
        } else {
            // Shrinking at the start and growing at the end: the nearest point lies inside, while
            // the farthest is one of the ends.
            fern = std::max(Laenge(vf), Laenge(vt));
            nah = naechster();
        }
    } else if (vt.Dot(tant) > 0.0) {
        fern = Laenge(vt);
        nah = Laenge(vf);
    } else {
        fern = fernster();
        nah = std::min(Laenge(vf), Laenge(vt));
    }
}

// Tells whether the contour from a forwards to b bulges away from c. The walk starts at the
// farther end and runs to the nearer one, so the distance should only fall. With da = 100 and db =
// 80 the limit is 101; if an earlier piece came as near as 60, a later one reaching 64 also counts
// as a rise, since 64 > 63. Unusable positions give false.
bool CMittelLinienZweig::BogenSteigt(CFloatVect c, CSplinePos a, CSplinePos b) const {
    const CSpline& k = *m_Kurve;
    const int n = k.GetSegmentCount();
    if (n == 0 || a.segment < 0 || b.segment < 0 || a.segment >= n || b.segment >= n) {
        return false;
    }
    const double da = Laenge(PunktAn(a) - c);
    const double db = Laenge(PunktAn(b) - c);
    const double grenze = kBogenGrenze * std::max(da, db);
    // On a shared segment the stretch between the two parameters is measured in one go, whichever
    // is larger, and only the 1 percent limit applies.
    if (a.segment == b.segment) {
        double t = 0.0;
        return k.GetFarthestPosInSegment(&t, c, a.segment, std::min(a.t, b.t),
                                         std::max(a.t, b.t)) > grenze;
    }
    double minimum = kFern;
    const bool vorwaerts = da > db;
    int segment = vorwaerts ? a.segment : b.segment;
    bool erstes = true;
    // At most n + 1 pieces are visited, which bounds the walk on a closed curve; normally it ends
    // at the piece holding the other end.
    for (int schritt = 0; schritt <= n; ++schritt) {
        double tf = 0.0;
        double tt = k.GetSegmentLength(segment);
        bool letztes;
        if (vorwaerts) {
            if (erstes) {
                tf = a.t;
            }
            letztes = segment == b.segment;
            if (letztes) {
                tt = b.t;
            }
        } else {
            if (erstes) {
                tt = b.t;
            }
            letztes = segment == a.segment;
            if (letztes) {
                tf = a.t;
            }
        }
        double fern = 0.0;
        double nah = 0.0;
        IntervallAbstaende(c, segment, tf, tt, fern, nah);
        const double m = std::max(fern, Laenge(k.GetPoint(tf, segment) - c));
        // The minimum is updated only after this test, so a piece is compared with the pieces
        // before it and not with its own nearest point.
        if (m > grenze || m > kBogenAnstieg * minimum) {
            return true;
        }
        minimum = std::min(minimum, nah);
        if (letztes) {
            break;
        }
        // The modulo carries the walk over the closing point; adding n keeps the backward index
        // from going negative, so with four segments 0 leads to 3.
        segment = vorwaerts ? (segment + 1) % n : (segment - 1 + n) % n;
        erstes = false;
    }
    return false;
}

// Two positions are one side if they are close along the contour in either direction, or if the
// shorter arc between them does not rise as seen from c. On a contour of length 1000, positions at
// 950 and 20 are 930 apart directly but 70 the other way round; with r = 30 the limit is 90, so
// they match without looking at the arc.
bool CMittelLinienZweig::GleicheSeite(CFloatVect c, CSplinePos a, CSplinePos b, double r,
                                      const CFloatVect* c2) const {
    const CSpline& k = *m_Kurve;
    const double la = k.GetLengthAtPos(a);
    const double lb = k.GetLengthAtPos(b);
    const double direkt = std::fabs(la - lb);
    const double herum = k.GetLength() - direkt;
    if (direkt < kSeitenNaehe * r || herum < kSeitenNaehe * r) {
        return true;
    }
    CSplinePos erste = a;
    CSplinePos zweite = b;
    // BogenSteigt reads its pair as running forwards, so the two are ordered to make that the
    // shorter way. Lengths 300 and 100 are swapped; 950 and 20 stay, because the short way runs
    // over the start of the contour.
    if ((la > lb && direkt < herum) || (lb > la && direkt > herum)) {
        erste = b;
        zweite = a;
    }
    // With a second centre, a rise seen from either one separates the sides.
    if (c2 != nullptr && BogenSteigt(*c2, erste, zweite)) {
        return false;
    }
    return !BogenSteigt(c, erste, zweite);
}

// Returns true when the touch points changed sides of the contour between two steps. Both pairs
// must match as seen from the new point p and from the old point r; one failing test is enough for
// a jump.
bool CMittelLinienZweig::SprungPruefen(CFloatVect p, CFloatVect r, CSplinePos a1, CSplinePos b1,
                                       CSplinePos a2, CSplinePos b2, double toleranz) const {
    const CFloatVect pa1 = PunktAn(a1);
    const CFloatVect pb1 = PunktAn(b1);
    const CFloatVect pa2 = PunktAn(a2);
    const CFloatVect pb2 = PunktAn(b2);
    const double aa = Laenge(pa2 - pa1);
    const double bb = Laenge(pb2 - pb1);
    const double ab = Laenge(pa2 - pb1);
    const double ba = Laenge(pb2 - pa1);
    // Left and right may be exchanged between the pairs. If a crosswise distance is shorter than
    // both straight ones, the first pair is swapped before comparing; the caller's positions stay
    // as they are because the parameters are copies.
    if ((ab < aa && ab < bb) || (ba < aa && ba < bb)) {
        SwapSplinePos(a1, b1);
    }
    return !(GleicheSeite(p, a1, a2, toleranz) && GleicheSeite(p, b1, b2, toleranz) &&
             GleicheSeite(r, a1, a2, toleranz) && GleicheSeite(r, b1, b2, toleranz));
}

// The variant for more than two touch points: there is no fixed pair to compare, so each old side
// only needs some touch point of p on its side.
bool CMittelLinienZweig::SprungPruefenGabel(CFloatVect p, CSplinePos a, CSplinePos b,
                                            double toleranz) const {
    CSPArray beruehr;
    AlleBeruehrPunkte(p, beruehr);
    bool seiteA = false;
    bool seiteB = false;
    for (int i = 0; i < beruehr.GetSize(); ++i) {
        seiteA = seiteA || GleicheSeite(p, a, beruehr.GetAt(i), toleranz);
        seiteB = seiteB || GleicheSeite(p, b, beruehr.GetAt(i), toleranz);
    }
    return !(seiteA && seiteB);
}

// Picks the neighbouring touch points whose sector contains d, counting the last and first as
// neighbours. If none fits, all four outputs are reset and the result is false, so the caller must
// supply its own pair.
bool CMittelLinienZweig::GabelPaarWaehlen(CFloatVect p, CFloatVect d, CSplinePos& a,
                                          CSplinePos& b, CFloatVect& pa, CFloatVect& pb) const {
    CSPArray beruehr;
    AlleBeruehrPunkte(p, beruehr);
    const int n = beruehr.GetSize();
    for (int i = 0; i < n; ++i) {
        const CSplinePos x = beruehr.GetAt(i == 0 ? n - 1 : i - 1);
        const CSplinePos y = beruehr.GetAt(i);
        if (SektorTest(d, PunktAn(x) - p, PunktAn(y) - p)) {
            a = x;
            b = y;
            pa = PunktAn(x);
            pb = PunktAn(y);
            return true;
        }
    }
    a = CSplinePos(0.0, -1);
    b = CSplinePos(0.0, -1);
    pa = CFloatVect();
    pb = CFloatVect();
    return false;
}

// Compares the touch points of p and o: 1 if every one of p has a partner, 0 if only some have, -1
// if none has or either point has fewer than three. A result of 1 does not mean that all of o's
// points were matched.
int16_t CMittelLinienZweig::GabelVergleich(CFloatVect p, CFloatVect o, double toleranz) const {
    CSPArray x;
    CSPArray y;
    AlleBeruehrPunkte(p, x);
    AlleBeruehrPunkte(o, y);
    if (x.GetSize() < 3 || y.GetSize() < 3) {
        return -1;
    }
    bool paar = false;
    for (int i = 0; i < x.GetSize();) {
        bool gefunden = false;
        for (int j = 0; j < y.GetSize(); ++j) {
            if (GleicheSeite(p, x.GetAt(i), y.GetAt(j), toleranz, &o)) {
                // Both partners are removed so that no touch point is used twice. The index then
                // returns to 0; since x shrinks with each match, the loop still ends.
                x.RemoveAt(i);
                y.RemoveAt(j);
                paar = true;
                gefunden = true;
                break;
            }
        }
        i = gefunden ? 0 : i + 1;
    }
    if (x.GetSize() == 0) {
        return 1;
    }
    return paar ? 0 : -1;
}

// Tells whether the pair a, b faces the arm the walk came in by, which Verzweige must not follow
// again. Looking back from the fork, the sides are exchanged, so a is compared with vorB and b
// with vorA. When only one matches, the other touch point must lie in the sector from vorB to
// vorA.
bool CMittelLinienZweig::EingangsPaar(CFloatVect p, CSplinePos a, CSplinePos b, CSplinePos vorA,
                                      CSplinePos vorB, double toleranz) const {
    const CFloatVect ua = PunktAn(a) - p;
    const CFloatVect ub = PunktAn(b) - p;
    const CFloatVect uA = PunktAn(vorA) - p;
    const CFloatVect uB = PunktAn(vorB) - p;
    const bool aB = GleicheSeite(p, a, vorB, toleranz);
    const bool bA = GleicheSeite(p, b, vorA, toleranz);
    if (aB && bA) {
        return true;
    }
    if (aB) {
        return SektorTest(ub, uB, uA);
    }
    if (bA) {
        return SektorTest(ua, uB, uA);
    }
    if (!GleicheSeite(p, a, vorA, toleranz) && SektorTest(ua, uB, uA)) {
        return true;
    }
    if (GleicheSeite(p, b, vorB, toleranz)) {
        return false;
    }
    return SektorTest(ub, uB, uA);
}

// Recognises an arm that already belongs to the originating fork o: the pair lies on the same
// sides as two neighbouring touch points there, their arc rises as seen from o, and it is not the
// sector this branch set out into. Without this check the branch would follow its sibling's arm a
// second time.
bool CMittelLinienZweig::GeschwisterPaar(CFloatVect p, CSplinePos a, CSplinePos b, CFloatVect o,
                                         CFloatVect ursprungRichtung,
                                         const CSPArray& ursprungPunkte, double toleranz) const {
    const int n = ursprungPunkte.GetSize();
    for (int i = 0; i < n; ++i) {
        const CSplinePos yi = ursprungPunkte.GetAt(i);
        const CSplinePos yj = ursprungPunkte.GetAt((i + 1) % n);
        if (GleicheSeite(p, a, yi, toleranz) && GleicheSeite(p, b, yj, toleranz) &&
            BogenSteigt(o, yi, yj) &&
            !SektorTest(ursprungRichtung, PunktAn(yi) - o, PunktAn(yj) - o)) {
            return true;
        }
    }
    return false;
}

CFloatVect CMittelLinienZweig::KindRichtung(CFloatVect p, CFloatVect pa, CFloatVect pb,
                                            double radius) const {
    const CFloatVect ua = pa - p;
    const CFloatVect ub = pb - p;
    // The child leaves across the chord between its touch points, with the sign chosen so that the
    // cross product with ua is not positive.
    CFloatVect d = (pa - pb).GetNormal();
    if (ua.Cross(d) > 0.0) {
        d = d.Negate();
    }
    // Where the chord normal does not lead between the two touch points, the line through the
    // chord's midpoint is used instead.
    if ((ua.Dot(ub) > 0.0 && ua.Cross(ub) < 0.0) || (ua.Cross(d) < 0.0 && ub.Cross(d) < 0.0)) {
        d = (pa + pb) / 2.0 - p;
        if (ua.Cross(d) > 0.0) {
            d = d.Negate();
        }
    }
    // The length is twice the amount by which the farther touch point exceeds the radius.
    // Distances 180 and 150 with radius 120 give 120; with radius 140 they would give 80, which is
    // raised to 100.
    const double laenge = 2.0 * std::fabs(std::max(Laenge(ua), Laenge(ub)) - radius);
    d.SetLength(laenge > kKindSchritt ? laenge : kKindSchritt);
    return d;
}

// Starts a child branch for each arm of the fork at p and walks it to its end before the next one,
// recursively through Verfolge. True means the fork has been dealt with and the calling walk ends,
// even if every pair was skipped. False means walk on or a run error, so the caller has to check
// IstLaufFehler afterwards.
bool CMittelLinienZweig::Verzweige(CFloatVect p, CSplinePos vorA, CSplinePos vorB,
                                   const CFloatVect* ursprung, CFloatVect ursprungRichtung,
                                   double schritt) {
    CSPArray ursprungPunkte;
    bool mitUrsprung = false;
    if (ursprung != nullptr) {
        const int16_t g = GabelVergleich(p, *ursprung, schritt);
        if (g == 1) {
            return false;  // the fork this branch started from: walk on
        }
        if (g == 0) {
            AlleBeruehrPunkte(*ursprung, ursprungPunkte);
            mitUrsprung = true;
        }
    }
    CSPArray beruehr;
    const double radius = AlleBeruehrPunkte(p, beruehr);
    const int n = beruehr.GetSize();
    if (n < 3) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const CSplinePos a = beruehr.GetAt(i == 0 ? n - 1 : i - 1);
        const CSplinePos b = beruehr.GetAt(i);
        // Skipped are the arm the walk came by and pairs whose arc does not rise, since no arm
        // opens between those.
        if (EingangsPaar(p, a, b, vorA, vorB, schritt) || !BogenSteigt(p, a, b)) {
            continue;
        }
        if (mitUrsprung && GeschwisterPaar(p, a, b, *ursprung, ursprungRichtung, ursprungPunkte,
                                           schritt)) {
            continue;
        }
        // The limit on nesting depth also bounds the recursion; reaching it marks the whole run as
        // failed.
        if (m_Ebene + 1 >= CMittelLinie::kMaxEbenen) {
            m_Besitzer->SetLaufFehler();
            return false;
        }
        const CFloatVect d = KindRichtung(p, PunktAn(a), PunktAn(b), radius);
        auto kind = std::make_unique<CMittelLinienZweig>(m_Besitzer, m_Kurve, m_Rahmen, this);
        // The fork point must be in place before Verfolge runs, which takes a non-empty point list
        // as the sign of an origin and reads the origin from its first point.
        kind->m_Punkte.Add(CSFloatVect(p, kGabelPunkt));
        CFloatVect q = p + d;
        // The start point is pulled back towards the fork while the way to it crosses; the
        // direction d keeps its full length.
        for (int h = 0; h < kMaxHalbierungen && Kreuzt(p, q); ++h) {
            q = (p + q) / 2.0;
        }
        kind->Verfolge(q, d, schritt, &p, &a, &b);
        // The child is kept whatever its walk returned, and only then is the run error passed up.
        m_Kinder.push_back(std::move(kind));
        if (m_Besitzer->IstLaufFehler()) {
            return false;
        }
    }
    return true;
}

// Walks from p in direction d, centring each point between the touch points and deriving the next
// direction from them. Returns true at a regular end or a handled fork, false on abort, run error,
// leaving the frame or a step that cannot be made. Points added before a false result stay in the
// branch.
bool CMittelLinienZweig::Verfolge(CFloatVect p, CFloatVect d, double schritt,
                                  const CFloatVect* vorher, const CSplinePos* links,
                                  const CSplinePos* rechts) {
    const CSpline& k = *m_Kurve;
    double ende = kEndToleranz;
    double radius = kKeinRadius;
    bool endeErreicht = false;
    // r is the last settled point; without a predecessor it is placed one step behind p.
    CFloatVect r = vorher != nullptr ? *vorher : p - d;
    CFloatVect v = d;
    CFloatVect s = p;
    Seite vl;
    Seite vr;
    // Until touch points are known, the sides are d turned by 90 degrees: d = (10, 0) gives VL =
    // (0, 10) and VR = (0, -10).
    CFloatVect VL(-d.y, d.x);
    CFloatVect VR(d.y, -d.x);
    if (links != nullptr) {
        vl.pos = *links;
        vl.punkt = PunktAn(vl.pos);
        vl.laenge = k.GetLengthAtPos(vl.pos);
        VL = vl.punkt - r;
    }
    if (rechts != nullptr) {
        vr.pos = *rechts;
        vr.punkt = PunktAn(vr.pos);
        vr.laenge = k.GetLengthAtPos(vr.pos);
        VR = vr.punkt - r;
    }
    const bool mitUrsprung = m_Punkte.GetSize() > 0;
    const CFloatVect ursprung = ErsterPunkt();
    // Copied because d changes with every step, while GeschwisterPaar needs the direction the
    // branch set out in.
    const CFloatVect ursprungRichtung = d;

    while (!endeErreicht) {
        m_Besitzer->SchrittZaehlen(*this);
        if (IstMittelLinienZweigAbgebrochen() || m_Besitzer->IstLaufFehler()) {
            return false;
        }
        Seite nl;
        Seite nr;
        int16_t anzahl = 0;
        const int16_t n = Zentriere(p, r, d, radius, nl.pos, nr.pos, anzahl, ende, schritt);
        if (n == -1) {
            return false;
        }
        nl.punkt = PunktAn(nl.pos);
        nr.punkt = PunktAn(nr.pos);
        nl.laenge = nl.pos.segment >= 0 ? k.GetLengthAtPos(nl.pos) : -1.0;
        nr.laenge = nr.pos.segment >= 0 ? k.GetLengthAtPos(nr.pos) : -1.0;
        const CFloatVect u = p - r;
        if (!m_Rahmen.PtInRect(p.x, p.y, 0.0)) {
            return false;
        }
        if (vl.laenge != -1.0) {
            bool sprung = false;
            if (vr.laenge != -1.0 && anzahl >= 2 && d.Dot(u) > 0.0) {
                sprung = anzahl == 2
                             ? SprungPruefen(p, r, nl.pos, nr.pos, vl.pos, vr.pos, Laenge(u))
                             : SprungPruefenGabel(p, vl.pos, vr.pos, Laenge(u));
            }
            if (sprung) {
                // A jump means the step went too far, so it is halved and tried again from r. With
                // step and v both at 40, seven halvings leave 0.31, below the standstill limit of
                // 0.4; then the full step is taken and the old sides are forgotten, which turns
                // off the jump test that would otherwise block it again.
                v = v * 0.5;
                p = r + v;
                radius = KonturAbstand(p);
                if (p.IsNear(r, kStillstand * schritt)) {
                    v.SetLength(schritt);
                    p = r + v;
                    vl.laenge = -1.0;
                    vr.laenge = -1.0;
                }
                continue;
            }
            VL = vl.punkt - r;
            VR = vr.punkt - r;
            // If d is not within the sector from VL to VR, the old sides are the wrong way round;
            // positions and vectors must be swapped together.
            if (!SektorTest(d, VL, VR)) {
                std::swap(vl, vr);
                std::swap(VL, VR);
            }
        }
        CFloatVect neu;
        const bool zentriert = n >= 2 && SektorTest(u, VL, VR);
        if (zentriert && !p.IsNear(r, kStillstand * schritt)) {
            m_Punkte.Add(CSFloatVect(p, 0));
            if (anzahl > 2) {
                if (Verzweige(p, vl.pos, vr.pos, mitUrsprung ? &ursprung : nullptr,
                              ursprungRichtung, schritt)) {
                    return true;
                }
                if (m_Besitzer->IstLaufFehler()) {
                    return false;
                }
                // The walk goes on through a fork, but the centred touch points may belong to
                // another arm. In that case the pair around the walking direction u replaces them,
                // or failing that the previous pair.
                if (vl.laenge != -1.0 && vr.laenge != -1.0 &&
                    SprungPruefen(p, r, nl.pos, nr.pos, vl.pos, vr.pos, Laenge(u))) {
                    if (GabelPaarWaehlen(p, u, nl.pos, nr.pos, nl.punkt, nr.punkt)) {
                        nl.laenge = k.GetLengthAtPos(nl.pos);
                        nr.laenge = k.GetLengthAtPos(nr.pos);
                    } else {
                        nl = vl;
                        nr = vr;
                    }
                }
            }
            // The next direction is normal to the chord between the touch points, turned to agree
            // with d so that the walk does not reverse.
            neu = (nl.punkt - nr.punkt).GetNormal();
            if (neu.Dot(d) < 0.0) {
                neu = neu.Negate();
            }
            vl = nl;
            vr = nr;
        } else {
            // Without proper centring p is kept only if a single touch point was found and the
            // move went forwards; otherwise the point from before centring returns. The sides
            // become unknown, so the next pass makes no jump test.
            if (!(n == 1 && u.Dot(d) > 0.0)) {
                p = s;
            }
            m_Punkte.Add(CSFloatVect(p, 0));
            neu = p - r;
            radius = KonturAbstand(p);
            vl.laenge = -1.0;
            vr.laenge = -1.0;
        }
        if (radius < ende) {
            // A small radius alone does not end the walk. At radius 2, touch points more than 100
            // apart along the contour mark a neck with more area behind it.
            const bool hals = zentriert &&
                              k.GetShortestDistanceBetweenPos(nl.pos, nr.pos) > kHalsRadien * radius &&
                              k.GetShortestDistanceBetweenPos(nl.pos, nr.pos) > kHalsMinAbstand &&
                              radius > kHalsMinRadius;
            endeErreicht = !hals;
        }
        // Radius 250 gives step 100 and tolerance 10; radius 120 gives 60 and 6; radius 8 gives 5
        // and 5, both raised to the minimum.
        if (radius >= kWeitRadius) {
            schritt = kWeitSchritt;
            ende = kEndToleranz;
        } else {
            schritt = radius / 2.0;
            if (schritt <= kMinSchritt) {
                schritt = kMinSchritt;
            }
            ende = 0.1 * schritt;
            if (ende <= kMinSchritt) {
                ende = kMinSchritt;
            }
        }
        // A zero vector has no direction to stretch to the step length.
        if (neu.x == 0.0f && neu.y == 0.0f) {
            return false;
        }
        neu.SetLength(schritt);
        d = neu;
        r = p;
        p = p + neu;
        // A step well inside the radius needs no crossing test. Wide steps and half-radius steps
        // pass this limit, so the test applies only where the minimum step of 5 meets a radius
        // below 5.5. The shortened point then needs its radius measured anew.
        if (1.1 * schritt > radius && !endeErreicht) {
            int halbierungen = 0;
            while (Kreuzt(r, p)) {
                if (halbierungen == kMaxHalbierungen) {
                    return false;
                }
                p = (r + p) / 2.0;
                ++halbierungen;
            }
            radius = KonturAbstand(p);
        }
        // s preserves the point before centring for the fallback, and v the actual, possibly
        // shortened step for halving after a jump.
        s = p;
        v = p - r;
    }
    return true;
}
