// The turn from one fill row into the next: a row whose crossing missed a
// corner of a slanted contour reaches into it, so that the turn follows the
// contour, and wide gaps between the ends of neighbouring rows are closed by
// stitches or by moving a row end.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/rows/RowTurnHelpers.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using namespace row_turn;

constexpr uint32_t kDennochVerbinden = 0x20;  // connect even without a connection

// sin 20 degrees: a turn or a cut this far from the perpendicular counts as
// slanted.
constexpr double kSchraeg = 0.34;
// tan 30 degrees: the steepest cut made when the contour leans the other way.
constexpr double kTan30 = 0.57735;
// A gap up to this many nominal stitch lengths is stitched as it is.
constexpr double kLueckeFaktor = 1.05;
// How far a row end is moved towards a distant neighbour: a curved row keeps
// a little more room than a straight one.
constexpr double kKurvenAnteil = 0.9;
constexpr double kGeradenAnteil = 0.95;

// A point this near the contour counts as on it; a contour piece that
// reaches further into a turn than this is crossed by it.
constexpr double kAufKontur = 1.0;
constexpr double kPeakFaktor = 1.1;
constexpr double kMinSehne = 0.5;
// Contour pieces and row stretches are checked at about this spacing, with
// a bounded number of samples.
constexpr double kProbenSchritt = 2.0;
constexpr int kMinProben = 8;
constexpr int kMaxProben = 128;

constexpr double kWinzig = 1e-9;

// Length along the curve of the position nearest to p; its distance in
// distance.
double NaechsteLaenge(const CSpline& curve, const CFloatVect& p, double& distance) {
    double length = 0.0;
    distance = curve.GetNearestPos(p, &length, nullptr);
    return length;
}

// One end of the row being placed against the end of its neighbour.
struct Ecke {
    bool amEnde = false;     // the row's end (else its start)
    CFloatVect nachbar;      // the neighbour's end point s
    CSplinePos eigenePos;    // the row's contour crossing at this end
    CSplinePos nachbarPos;   // the neighbour's contour crossing
    CSplinePos tangentePos;  // where the contour direction is taken
};

// The contour piece between the two crossings of a corner, the shorter way
// round the contour.
struct KonturStueck {
    const CSpline* kurve = nullptr;
    CSplinePos von;
    CSplinePos bis;
    double laenge = 0.0;
};

KonturStueck MachStueck(const CSpline& curve, const CSplinePos& a, const CSplinePos& b) {
    KonturStueck piece;
    piece.kurve = &curve;
    const double forward = curve.GetDistanceBetweenPos(a, b, 1);
    const double backward = curve.GetDistanceBetweenPos(a, b, -1);
    if (forward <= backward) {
        piece.von = a;
        piece.bis = b;
        piece.laenge = forward;
    } else {
        piece.von = b;
        piece.bis = a;
        piece.laenge = backward;
    }
    return piece;
}

// The piece may be cut along direction c: its chord must not run nearly
// along c unless the piece is nearly straight, and it must not bulge into the
// area beyond its chord (towards inner, a point inside the row).
bool StueckErlaubtSchnitt(const KonturStueck& piece, const CFloatVect& c, const CFloatVect& ownEnd,
                          const CFloatVect& otherEnd, const CFloatVect& inner) {
    const CFloatVect chord = otherEnd - ownEnd;
    if (chord.GetLength() < kMinSehne) {
        return false;
    }
    if (std::fabs(Einheit(chord).Cross(c)) < kSchraeg) {
        const CFloatVect t1 = Einheit(piece.kurve->GetTangentAtPos(piece.von));
        const CFloatVect t2 = Einheit(piece.kurve->GetTangentAtPos(piece.bis));
        if (std::fabs(t1.Cross(t2)) >= kSchraeg || t1.Dot(t2) <= 0.0) {
            return false;
        }
    }
    const int innerSide = Seite(chord.Cross(inner - ownEnd));
    if (innerSide == 0) {
        return false;
    }
    const CFloatLine line(ownEnd, otherEnd);
    CSPArray peaks;
    piece.kurve->FindDistancePeaks(peaks, line, piece.von, piece.bis, kPeakFaktor);
    for (int i = 0; i < peaks.GetSize(); ++i) {
        const CFloatVect p = piece.kurve->GetPointAtPos(peaks.GetAt(i));
        if (Seite(chord.Cross(p - ownEnd)) == innerSide && line.GetDistanceToLine(p) > kAufKontur) {
            return false;
        }
    }
    return true;
}

int Proben(double length) {
    return std::clamp(int(length / kProbenSchritt) + kMinProben, kMinProben, kMaxProben);
}

// Distance of p from the piece.
double AbstandZumStueck(const KonturStueck& piece, const CFloatVect& p) {
    return piece.kurve->GetNearestPosBetween(p, nullptr, nullptr, piece.von.segment,
                                             piece.bis.segment, piece.von.t, piece.bis.t);
}

// The stretch from a to b keeps to the contour piece.
bool StreckeAufStueck(const KonturStueck& piece, const CFloatVect& a, const CFloatVect& b) {
    const int samples = Proben((b - a).GetLength());
    for (int k = 0; k <= samples; ++k) {
        if (AbstandZumStueck(piece, a + (b - a) * (double(k) / samples)) > kAufKontur) {
            return false;
        }
    }
    return true;
}

// The turn from x to s, both on the contour, stays inside the area when the
// contour between them keeps to the outer side of it (away from inner).
bool WendeImInnern(const CSpline& contour, const CSplinePos& xPos, const CSplinePos& sPos,
                   const CFloatVect& x, const CFloatVect& s, const CFloatVect& inner) {
    const CFloatVect turn = s - x;
    const int innerSide = Seite(turn.Cross(inner - x));
    if (turn.GetLength() < kMinSehne || innerSide == 0) {
        return false;
    }
    const KonturStueck between = MachStueck(contour, xPos, sPos);
    const CFloatLine line(x, s);
    const int samples = Proben(between.laenge);
    for (int k = 1; k < samples; ++k) {
        const CFloatVect p =
            contour.GetPointAtPos(contour.MovePos(between.von, between.laenge * k / samples));
        if (Seite(turn.Cross(p - x)) == innerSide && line.GetDistanceToLine(p) > kAufKontur) {
            return false;
        }
    }
    return true;
}

// A row end moved out past its contour crossing (towards a distant
// neighbour, or into a contour corner) may lie at most this far outside the
// contour it ends on: half of what counts as on the contour, 0.05 mm, well
// within a thread's width.
constexpr double kAussenErlaubt = 0.5 * kAufKontur;

// Whether point lies outside the area the contour of crossing bounds
// (inside a hole, outside a fill contour) by more than kAussenErlaubt. Rows
// meeting a contour at a shallow angle end far apart along it; an end pulled
// out along the row's line towards the neighbour, or cut into a corner,
// would then slant out of the area, so it must stay. Unknown contours tell
// nothing.
bool AusserhalbDerKontur(CFlaechenParameter& p, const CSplinePos& crossing, const CFloatVect& point,
                         const CFloatVect& rowDirection) {
    if (crossing.segment < 0) {
        return false;
    }
    CCurveElement* element = p.m_Kurven.FindByNr(crossing.tag, false);
    if (element == nullptr || element->m_pFirstRail == nullptr ||
        element->m_pFirstRail->GetSegmentCount() == 0) {
        return false;
    }
    const CSpline& contour = *element->m_pFirstRail;
    if (!(contour.GetNearestPos(point, nullptr, nullptr) > kAussenErlaubt)) {
        return false;
    }
    // Which side of the closed contour: the hits of a ray across the row.
    CXSplineLineArray hits;
    const CFloatVect across = Einheit(rowDirection.GetNormal());
    const int count = contour.IntersectLine(CFloatLine(point, point + across), 2, hits, -1, -1);
    if (count < 0) {
        return false;
    }
    const bool insideCurve = count % 2 == 1;
    return element->IsHole() ? insideCurve : !insideCurve;
}

// Where the cut through s along c meets the row: the point, and its length
// along the curve of a curved row (else its fraction of the row). False when
// the cut misses the row, meets it more than once or the row would lose its
// length.
bool SchnittMitZeile(const CRasterZeile& row, bool atEnd, const CFloatVect& s, const CFloatVect& c,
                     CFloatVect& x, double& length) {
    if (row.m_pCurve == nullptr) {
        const CFloatLine line(row.m_Line.A, row.m_Line.B);
        bool found = false;
        x = line.IntersectLines(s, s + c, &found);
        const CFloatVect d = row.m_Line.B - row.m_Line.A;
        const double squared = d.Dot(d);
        if (!found || squared < kWinzig) {
            return false;
        }
        length = (x - row.m_Line.A).Dot(d) / squared;
        return atEnd ? length > kWinzig : length < 1.0 - kWinzig;
    }
    CXSplineLineArray hits;
    row.m_pCurve->IntersectLine(CFloatLine(s, s + c), 0, hits, -1, -1);
    if (hits.GetSize() != 1) {
        return false;
    }
    const CXSplineLine hit = hits.GetAt(0);
    x = hit.point;
    length = row.m_pCurve->GetLengthAt(hit.t, hit.segment);
    const double other = atEnd ? row.m_dStartPos : row.m_dEndPos;
    const double own = atEnd ? row.m_dEndPos : row.m_dStartPos;
    return (length - other) * (own - other) > kWinzig;
}

// Moves one end of the row at a slanted contour corner onto the cut through
// the neighbour's end along the contour, so that a row whose crossing missed
// a corner of the contour reaches into it and the turn follows the contour.
// The end only moves onto the contour between the two rows' crossings, and
// neither the moved row nor the turn may cross the contour. True when the
// end moved.
bool SchneideEcke(CFlaechenParameter& p, CRasterZeile& row, const Ecke& corner) {
    const bool curved = row.m_pCurve != nullptr;
    const CFloatVect end = corner.amEnde ? row.GetEndPoint() : row.GetStartPoint();
    const CFloatVect other = corner.amEnde ? row.GetStartPoint() : row.GetEndPoint();
    const CFloatVect& s = corner.nachbar;

    // The cheap tests come first: most turns fail one of them, and every test
    // before the cut only decides whether there is one, so their order does
    // not change the result.
    if (corner.eigenePos.tag != corner.nachbarPos.tag) {
        return false;  // the two ends lie on different contours
    }
    // The neighbour's end must lie beyond this end of a straight row (a
    // curved row is asked below, once the turn is known to be slanted).
    if (!curved) {
        const double side = (s - end).Dot(other - end);
        if (p.HasAbschnittRecord() ? !(side > 0.0) : !(side < 0.0)) {
            return false;
        }
    }

    CFloatVect v = end - s;
    const CFloatVect rowVector = other - end;
    if (v.GetLength() < kWinzig || rowVector.GetLength() < kWinzig) {
        return false;
    }
    v.SetLength(1.0);
    CFloatVect n = Einheit(rowVector.GetNormal());
    if (n.Dot(v) < 0.0) {
        n = n.Negate();
    }
    if (std::fabs(n.Cross(v)) <= kSchraeg) {
        return false;
    }

    // The neighbour's end must lie beyond this end of a curved row.
    if (curved) {
        double distance = 0.0;
        const double at = NaechsteLaenge(*row.m_pCurve, s, distance);
        const double own = corner.amEnde ? row.m_dEndPos : row.m_dStartPos;
        const double otherPos = corner.amEnde ? row.m_dStartPos : row.m_dEndPos;
        const double outward = own >= otherPos ? 1.0 : -1.0;
        if (!((at - own) * outward > 0.0)) {
            return false;
        }
    }

    CCurveElement* element = p.m_Kurven.FindByNr(corner.tangentePos.tag, false);
    if (element == nullptr || element->m_pFirstRail == nullptr ||
        element->m_pFirstRail->GetSegmentCount() == 0) {
        return false;
    }
    const CSpline& contour = *element->m_pFirstRail;

    // The cut direction: the contour's direction, turned towards the row.
    CFloatVect c = contour.GetTangentAtPos(corner.tangentePos);
    if (c.GetLength() < kWinzig) {
        return false;
    }
    c.SetLength(1.0);
    const int rowSideOfC = Seite(rowVector.Cross(c));
    if (rowSideOfC != 0 && rowSideOfC != Seite(rowVector.Cross(v))) {
        c = c.Negate();
    }
    if (std::fabs(c.Cross(v)) < kSchraeg) {
        return false;
    }
    if (Seite(n.Cross(c)) == Seite(n.Cross(v))) {
        if (Seite(c.Cross(n)) == Seite(c.Cross(v))) {
            return false;
        }
    } else {
        CFloatVect q = Einheit(rowVector);
        if (q.Dot(c) < 0.0) {
            q = q.Negate();
        }
        const CFloatVect steep = n + q * kTan30;
        if (Seite(c.Cross(n)) == Seite(c.Cross(steep))) {
            c = Einheit(steep);
        }
    }

    const KonturStueck piece = MachStueck(contour, corner.eigenePos, corner.nachbarPos);
    const CFloatVect ownCrossing = contour.GetPointAtPos(corner.eigenePos);
    const CFloatVect otherCrossing = contour.GetPointAtPos(corner.nachbarPos);
    if (!StueckErlaubtSchnitt(piece, c, ownCrossing, otherCrossing, other)) {
        return false;
    }

    CFloatVect x;
    double length = 0.0;
    if (!SchnittMitZeile(row, corner.amEnde, s, c, x, length)) {
        return false;
    }
    // The new end lies on the contour between the two crossings ...
    double t = 0.0;
    int16_t segment = -1;
    const double off = contour.GetNearestPos(x, &t, &segment);
    const CSplinePos xPos(t, segment, corner.eigenePos.tag);
    if (off > kAufKontur || !contour.IsPosBetween(xPos, piece.von, piece.bis)) {
        return false;
    }
    // ... a lengthened row runs along the contour, not across it ...
    const bool lengthened = (x - end).Dot(end - other) > 0.0;
    if (lengthened && (!StreckeAufStueck(piece, end, x) ||
                       AusserhalbDerKontur(p, corner.eigenePos, x, rowVector))) {
        return false;
    }
    // ... and the turn from it to the neighbour stays inside.
    if (!WendeImInnern(contour, xPos, corner.nachbarPos, x, s, other)) {
        return false;
    }

    if (corner.amEnde) {
        row.m_Line.B = x;
        if (curved) {
            row.m_dEndPos = length;
        }
    } else {
        row.m_Line.A = x;
        if (curved) {
            row.m_dStartPos = length;
        }
    }
    return true;
}

// The ends of a row.
enum class ZeilenEnde { Start, Ende };

// What closing a gap at a row end did.
enum class LueckenSchluss {
    Nichts,
    EndeVerschoben,  // the row end moved out towards its neighbour
    Gestickt,        // stitches were added from the neighbour into the row start
};

// A wide gap between one end of the row and its neighbour's end q (at the
// start the previous row's end, at the end the next row's start): q beyond
// that end pulls the end out towards q, by the nominal stitch length less a
// little room. Otherwise a gap at the start is stitched from q; a gap at the
// end is left to the next row's start. point receives a moved straight end.
LueckenSchluss SchliesseLuecke(CFlaechenParameter& p, CRasterZeile& row, ZeilenEnde side,
                               const CFloatVect& q, CFloatVect& point) {
    const bool atEnd = side == ZeilenEnde::Ende;
    double& ownPos = atEnd ? row.m_dEndPos : row.m_dStartPos;
    CFloatVect& ownEnd = atEnd ? row.m_Line.B : row.m_Line.A;
    const CFloatVect& otherEnd = atEnd ? row.m_Line.A : row.m_Line.B;
    const double e = p.GetNennStichlaenge();
    if (row.m_pCurve != nullptr) {
        const CSpline& curve = *row.m_pCurve;
        const double gap = (curve.GetPoint(ownPos, -1) - q).GetLength();
        if (!(gap > kLueckeFaktor * e)) {
            return LueckenSchluss::Nichts;
        }
        double d = 0.0;
        const double c = NaechsteLaenge(curve, q, d);
        const double h = e > d ? kKurvenAnteil * std::sqrt(e * e - d * d) : 0.0;
        // Along the curve from this end into the row.
        const double inward = atEnd ? -Laufrichtung(row) : Laufrichtung(row);
        if ((c - ownPos) * inward < 0.0) {
            ownPos = c + inward * h;
            ownEnd = curve.GetPoint(ownPos, -1);
            return LueckenSchluss::EndeVerschoben;
        }
        if (atEnd) {
            return LueckenSchluss::Nichts;
        }
        // The needle steps onto the row curve within a stitch of q and runs
        // back along it to the row start, so that the row covers the run.
        p.AddKuerzerenKonturLauf(row.m_pCurve, c - inward * h, ownPos);
        return LueckenSchluss::Gestickt;
    }

    const CFloatVect gapVector = ownEnd - q;
    const double gap = gapVector.GetLength();
    if (!(gap > kLueckeFaktor * e) || !std::isfinite(gap)) {
        return LueckenSchluss::Nichts;
    }
    const CFloatVect inward = otherEnd - ownEnd;
    const double along = (q - ownEnd).Dot(inward);
    const bool mirrored = p.HasAbschnittRecord();
    if (mirrored ? along > 0.0 : along < 0.0) {
        const CFloatLine line(row.m_Line.A, row.m_Line.B);
        const double d = line.GetDistanceToLine(q);
        const double h = e > d ? std::sqrt(e * e - d * d) : 0.0;
        const double sign = mirrored ? -1.0 : 1.0;
        const CFloatVect moved = line.GetFoot(q) + Einheit(inward) * (sign * kGeradenAnteil * h);
        if (AusserhalbDerKontur(p, atEnd ? row.m_EndCurvePos : row.m_StartCurvePos, moved,
                                inward)) {
            // The end stays on the contour; a gap at the end is then left to
            // the next row's start, which stitches it along the contour.
            if (atEnd) {
                return LueckenSchluss::Nichts;
            }
        } else {
            ownEnd = moved;
            point = ownEnd;
            return LueckenSchluss::EndeVerschoben;
        }
    }
    if (atEnd) {
        return LueckenSchluss::Nichts;
    }
    const int steps = int(gap / e) + 1;
    for (int k = 1; k <= steps; ++k) {
        p.AddStich(q + gapVector * (double(k) / steps), 0, false);
    }
    return LueckenSchluss::Gestickt;
}

// How far a straight turn may pass a contour piece bulging towards the row:
// deeper than this the turn would cut into what the piece bounds (a hole
// both rows end on).
constexpr double kSehnenTiefe = 0.25;
// The turn along such a piece is split into at most this many stitches.
constexpr int kMaxSehnen = 8;

// The nearest positions on a hole's contour looked up lately. A row's turn
// to the next row looks up its end and the next row's start; that row's own
// turn then looks up the same two points again (the current point is where
// the row ended). The answer depends only on the contour and the point, so
// it is taken over bit for bit. The memo belongs to one fill: its first row
// empties it, so contours edited or freed between fills are never met again.
class NaechsteLagen {
public:
    void Leeren() {
        for (Eintrag& e : m_eintraege) {
            e.contour = nullptr;
        }
    }
    // What contour.GetNearestPos(point, &t, &segment) gives.
    double Suche(const CFlaechenParameter& owner, const CSpline& contour, const CFloatVect& point,
                 double& t, int16_t& segment) {
        const uint64_t key = Schluessel(point);
        for (const Eintrag& e : m_eintraege) {
            if (e.contour == &contour && e.owner == &owner && e.key == key) {
                t = e.t;
                segment = e.segment;
                return e.distance;
            }
        }
        Eintrag& e = m_eintraege[m_naechster];
        m_naechster = (m_naechster + 1) % kEintraege;
        e.distance = contour.GetNearestPos(point, &e.t, &e.segment);
        e.owner = &owner;
        e.contour = &contour;
        e.key = key;
        t = e.t;
        segment = e.segment;
        return e.distance;
    }

private:
    // The point's two floats as they are (0.0 and -0.0 kept apart, as any
    // difference in the bits may give another answer).
    static uint64_t Schluessel(const CFloatVect& point) {
        uint32_t x = 0;
        uint32_t y = 0;
        std::memcpy(&x, &point.x, sizeof x);
        std::memcpy(&y, &point.y, sizeof y);
        return (uint64_t(x) << 32) | y;
    }
    struct Eintrag {
        const CFlaechenParameter* owner = nullptr;
        const CSpline* contour = nullptr;
        uint64_t key = 0;
        double distance = 0.0;
        double t = 0.0;
        int16_t segment = -1;
    };
    // Two points a turn, the turn before and this one.
    static constexpr int kEintraege = 4;
    Eintrag m_eintraege[kEintraege];
    int m_naechster = 0;
};

NaechsteLagen& Lagen() {
    thread_local NaechsteLagen lagen;
    return lagen;
}

// The contour of tag and the positions on it of a and b, when both lie on it.
const CSpline* BeideAufKontur(CFlaechenParameter& p, int tag, const CFloatVect& a,
                              const CFloatVect& b, CSplinePos& aPos, CSplinePos& bPos) {
    CCurveElement* element = p.m_Kurven.FindByNr(tag, false);
    if (element == nullptr || !element->IsHole() || element->m_pFirstRail == nullptr ||
        element->m_pFirstRail->GetSegmentCount() == 0) {
        return nullptr;
    }
    const CSpline& contour = *element->m_pFirstRail;
    NaechsteLagen& lagen = Lagen();
    double t = 0.0;
    int16_t segment = -1;
    if (lagen.Suche(p, contour, a, t, segment) > kSehnenTiefe || segment < 0) {
        return nullptr;
    }
    aPos = CSplinePos(t, segment, int16_t(tag));
    if (lagen.Suche(p, contour, b, t, segment) > kSehnenTiefe || segment < 0) {
        return nullptr;
    }
    bPos = CSplinePos(t, segment, int16_t(tag));
    return &contour;
}

// Whether the straight turn from a to b, both on the contour, cuts across
// the contour piece between them (the shorter way round): the piece bulges
// towards inner, a point of the row inside the area, deeper than
// kSehnenTiefe.
bool SehneSchneidet(const CSpline& contour, const KonturStueck& between, double from, double to,
                    const CFloatVect& inner) {
    const CFloatVect a = contour.GetPointAtPos(contour.MovePos(between.von, from));
    const CFloatVect b = contour.GetPointAtPos(contour.MovePos(between.von, to));
    const CFloatVect turn = b - a;
    const int innerSide = Seite(turn.Cross(inner - a));
    if (turn.GetLength() < kMinSehne || innerSide == 0) {
        return false;
    }
    const CFloatLine line(a, b);
    const int samples = Proben(to - from);
    for (int k = 1; k < samples; ++k) {
        const CFloatVect q =
            contour.GetPointAtPos(contour.MovePos(between.von, from + (to - from) * k / samples));
        if (Seite(turn.Cross(q - a)) == innerSide && line.GetDistanceToLine(q) > kSehnenTiefe) {
            return true;
        }
    }
    return false;
}

// The fewest equal pieces the turn along between splits into so that none
// cuts across the contour; 1 when the straight turn does not.
int SehnenTeile(const CSpline& contour, const KonturStueck& between, const CFloatVect& inner) {
    for (int parts = 1; parts < kMaxSehnen; ++parts) {
        bool cuts = false;
        for (int i = 0; i < parts && !cuts; ++i) {
            cuts = SehneSchneidet(contour, between, between.laenge * i / parts,
                                  between.laenge * (i + 1) / parts, inner);
        }
        if (!cuts) {
            return parts;
        }
    }
    return kMaxSehnen;
}

}  // namespace

bool CFlaechenParameter::VerbindeZeilen(CRasterZeilenRing& ring, CFloatVect& start, CFloatVect& end,
                                        bool noConnect, bool& endChanged) {
    endChanged = false;
    CRasterZeile* mp = ring.GetZeile(-1);
    if (mp == nullptr) {
        return false;
    }
    CRasterZeile& M = *mp;
    // The previous row is only there once two rows have been taken.
    CRasterZeile* previous = ring.GetTaken() >= 2 ? ring.GetZeile(-2) : nullptr;
    CRasterZeile* next = ring.GetCount() > 0 ? ring.GetZeile(0) : nullptr;
    if (previous == nullptr) {
        // A fill's first row: what the memo holds is of an earlier fill.
        Lagen().Leeren();
    }

    if (M.m_pCurve != nullptr) {
        start = M.GetStartPoint();
        end = M.GetEndPoint();
    } else {
        start = M.m_Line.A;
        end = M.m_Line.B;
        M.m_dStartPos = 0.0;
        if (!noConnect && previous != nullptr && previous->m_nLink != 0) {
            // The previous row was shortened: this row starts level with
            // where it ended.
            const CFloatVect u = Einheit(M.m_Line.B - M.m_Line.A);
            M.m_dStartPos = std::max(0.0, (previous->m_Vector - M.m_Line.A).Dot(u));
            start = start + u * M.m_dStartPos;
        }
    }

    const bool linked = M.m_nLink != 0;
    const auto hasSegment = [](const CSplinePos& pos) { return pos.segment >= 0; };

    // Contour corner at the start.
    if (previous != nullptr && !linked && previous->m_nLink == 0 &&
        (!noConnect || HatFlag(M, kDennochVerbinden)) && hasSegment(M.m_StartCurvePos) &&
        hasSegment(previous->m_EndCurvePos)) {
        Ecke corner;
        corner.amEnde = false;
        corner.nachbar = previous->GetEndPoint();
        corner.eigenePos = M.m_StartCurvePos;
        corner.nachbarPos = previous->m_EndCurvePos;
        corner.tangentePos = M.m_StartCurvePos;
        if (SchneideEcke(*this, M, corner)) {
            start = M.GetStartPoint();
        }
    }

    // Contour corner at the end.
    if (next != nullptr && !linked && next->m_nLink == 0 && !HatFlag(M, CRasterZeile::FlagRunEnd) &&
        hasSegment(M.m_EndCurvePos) && hasSegment(next->m_StartCurvePos)) {
        Ecke corner;
        corner.amEnde = true;
        corner.nachbar = next->GetStartPoint();
        corner.eigenePos = M.m_EndCurvePos;
        corner.nachbarPos = next->m_StartCurvePos;
        corner.tangentePos = next->m_StartCurvePos;
        if (SchneideEcke(*this, M, corner)) {
            end = M.GetEndPoint();
            endChanged = true;
        }
    }

    const bool gapsChecked = IsLaengenTeilung(GetTeilung()) && GetNennStichlaenge() > 0;

    // A straight row whose start and the previous row's end sit on one
    // contour that bulges between them (a hole both rows only just meet):
    // the turn follows the contour in pieces short enough not to cut across
    // it, and the row start stays on the contour.
    bool connected = false;
    bool startAlongContour = false;
    const bool alongHoles = GetRandArt() == RandArt::Kontur;
    if (alongHoles && M.m_pCurve == nullptr && previous != nullptr &&
        previous->m_pCurve == nullptr && !noConnect && !linked && previous->m_nLink == 0 &&
        hasSegment(M.m_StartCurvePos) && hasSegment(previous->m_EndCurvePos) &&
        M.m_StartCurvePos.tag == previous->m_EndCurvePos.tag) {
        CSplinePos qPos;
        CSplinePos startPos;
        const CSpline* contour =
            BeideAufKontur(*this, M.m_StartCurvePos.tag, m_AktPunkt, start, qPos, startPos);
        if (contour != nullptr) {
            const KonturStueck between = MachStueck(*contour, qPos, startPos);
            const int parts = SehnenTeile(*contour, between, end);
            if (parts > 1) {
                // The piece runs from the current point or towards it.
                const bool forward = between.von.segment == qPos.segment && between.von.t == qPos.t;
                for (int i = 1; i < parts; ++i) {
                    const double along = between.laenge * (forward ? i : parts - i) / parts;
                    AddStich(contour->GetPointAtPos(contour->MovePos(between.von, along)), 0,
                             false);
                }
                startAlongContour = true;
                connected = true;
            }
        }
    }
    // Likewise the row end is not pulled out towards the next row's start
    // across such a bulge. Only the gap at the end asks, so the lookups are
    // made only where it does, with the row start as it is now (the gap at
    // the start may still move it).
    const CFloatVect startBeforeGap = start;
    const auto endAlongContour = [&]() {
        if (!(alongHoles && M.m_pCurve == nullptr && next != nullptr &&
              next->m_pCurve == nullptr && !linked && next->m_nLink == 0 &&
              hasSegment(M.m_EndCurvePos) && hasSegment(next->m_StartCurvePos) &&
              M.m_EndCurvePos.tag == next->m_StartCurvePos.tag)) {
            return false;
        }
        CSplinePos endPos;
        CSplinePos sPos;
        const CFloatVect s = next->GetStartPoint();
        const CSpline* contour = BeideAufKontur(*this, M.m_EndCurvePos.tag, end, s, endPos, sPos);
        return contour != nullptr &&
               SehnenTeile(*contour, MachStueck(*contour, endPos, sPos), startBeforeGap) > 1;
    };

    // Gap at the start.
    if (!startAlongContour && gapsChecked && (!noConnect || HatFlag(M, kDennochVerbinden)) &&
        !linked && (previous == nullptr || previous->m_nLink == 0)) {
        CFloatVect q = m_AktPunkt;
        if (!noConnect && previous != nullptr) {
            q = previous->m_pCurve != nullptr ? previous->GetEndPoint() : previous->m_Vector;
        }
        connected =
            SchliesseLuecke(*this, M, ZeilenEnde::Start, q, start) == LueckenSchluss::Gestickt;
    }

    // Gap at the end.
    if (gapsChecked && next != nullptr && !HatFlag(M, CRasterZeile::FlagRunEnd) && !linked &&
        next->m_nLink == 0 && !endAlongContour()) {
        if (SchliesseLuecke(*this, M, ZeilenEnde::Ende, next->GetStartPoint(), end) ==
            LueckenSchluss::EndeVerschoben) {
            endChanged = true;
        }
    }
    return connected;
}
