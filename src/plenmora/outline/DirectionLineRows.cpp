// Scan rows along the stitch-direction lines of a plain fill: the lines are
// oriented, resampled to corresponding points and checked, then the rows are
// laid as blends between consecutive lines (or as copies of a single line
// moved step by step), each cut with the contour curves.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

namespace {

// Crossings of two curves, as every crossing test of the fill looks for them.
constexpr double kKreuzungsToleranz = 2.0;
// A line whose inner points all lie this close to its chord counts as straight.
constexpr double kGeradeToleranz = 5.0;
// A fan centre farther than this from its line stands for parallel lines.
constexpr double kMaxFaecherAbstand = 100000.0;
// The fan centre of parallel lines: this far along the extent segment.
constexpr double kErsatzFaecherAbstand = 10.0;
// A fan centre moved to the other side of its line goes this far.
constexpr double kGespiegelterFaecherAbstand = 1000.0;
// A trimmed line keeps at least this share of its distance to its neighbour.
constexpr double kMaxTrimmAnteil = 0.99;
// The trim bisection ends when its interval is this share of a row step.
constexpr double kTrimmGenauigkeit = 0.1;
// A trim probe must cut the contour over at least this chord.
constexpr double kMinTrimmSehne = 5.0;
// The rows' extra spacing factor stays within these bounds.
constexpr double kMinAbstandsFaktor = 0.4;
constexpr double kMaxAbstandsFaktor = 2.0;
// The last rows absorb the remainder only when it is spread over this many.
constexpr int kMaxVerteilteZeilen = 20;
// Cross paths are sampled at this many places along the lines.
constexpr int kQuerProben = 21;
// Lines whose middle points lie this close give no frame to step across.
constexpr double kMinRahmenLaenge = 1e-6;

// The inside test casts its ray at an angle no side of a drawn contour is
// likely to run at, far beyond any design.
constexpr double kInnenStrahlWinkel = 0.3141592653589793;
constexpr double kInnenStrahlLaenge = 1e6;
// IntersectLine mode: hits along the ray from the line's start.
constexpr int kStrahlModus = 2;

constexpr int kStatusUngerade = -9;
constexpr int kStatusZuVieleSchritte = -11;
constexpr int kStatusKeineZeile = -14;

CSFloatVectArray& Linie(CSFloatVectArrayList& lines, int i) {
    return *lines.GetAt(i);
}

// Point i of the result is a_i (1 - t) + b_i t, with a_i's kind, for i <= ub.
void Mische(const CSFloatVectArray& a, const CSFloatVectArray& b, double t, int ub,
            CSFloatVectArray& out) {
    out.RemoveAll();
    for (int i = 0; i <= ub; ++i) {
        const CSFloatVect p = a[i];
        out.Add(CSFloatVect(CFloatVect(p) * (1.0 - t) + CFloatVect(b[i]) * t, p.kind));
    }
}

CFloatVect Mische(const CFloatVect& a, const CFloatVect& b, double t) {
    return a * (1.0 - t) + b * t;
}

void Schneide(const CSpline& a, const CSpline& b, CXPointArray& out) {
    out.RemoveAll();
    a.Intersect(b, out, 0, 0, -1, -1, kKreuzungsToleranz);
}

bool SchneidetKonturen(CCurveList& curves, const CSpline& s) {
    CXPointArray hits;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        Schneide(s, *curves.GetNext(pos)->m_pFirstRail, hits);
        if (hits.GetSize() > 0) {
            return true;
        }
    }
    return false;
}

// Widens [lo, hi] by the crossings of s with curves as fractions of its
// length; sets [0, 1] when nothing crosses.
void GetKonturSchnittBereich(CCurveList& curves, const CSpline& s, double& lo, double& hi) {
    CXPointArray hits;
    bool any = false;
    const double length = s.GetLength();
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr && length > 0.0;) {
        Schneide(s, *curves.GetNext(pos)->m_pFirstRail, hits);
        for (int i = 0; i < hits.GetSize(); ++i) {
            const double f = s.GetLengthAt(hits[i].t1, hits[i].segment1) / length;
            lo = std::min(lo, f);
            hi = std::max(hi, f);
            any = true;
        }
    }
    if (!any) {
        lo = 0.0;
        hi = 1.0;
    }
}

// The length of an arc-like path from a to b around the fan centres c (of a)
// and d (of b); 0 when curves is given and the path meets none of them.
double GetQuerKurvenLaenge(CCurveList* curves, const CFloatVect& a, const CFloatVect& b,
                           const CFloatVect& c, const CFloatVect& d) {
    const double rAC = (a - c).GetLength();
    const double rBD = (b - d).GetLength();
    CSFloatVectArray points;
    points.Add(CSFloatVect(a, PointKind::Curved));
    for (const double g : {0.25, 0.5, 0.75}) {
        const CFloatVect onChord = Mische(a, b, g);
        const CFloatVect centre = Mische(c, d, g);
        CFloatVect radius = onChord - centre;
        if (radius.x != 0.0f || radius.y != 0.0f) {
            radius.SetLength(g * rBD + (1.0 - g) * rAC);
        }
        points.Add(CSFloatVect(centre + radius, PointKind::Curved));
    }
    points.Add(CSFloatVect(b, PointKind::Curved));
    const CSpline path(points, false);
    if (curves != nullptr && !SchneidetKonturen(*curves, path)) {
        return 0.0;
    }
    return path.GetLength();
}

// The mean length of the cross paths between corresponding places of lines
// a and b; outside the range where the lines meet the area only paths that
// cross a contour count.
double GetMittlereQuerLaenge(CCurveList& curves, const CSFloatVectArray& a,
                             const CSFloatVectArray& b, const CFloatVect& c,
                             const CFloatVect& d) {
    const CSpline sa(a, false);
    const CSpline sb(b, false);
    double lo = 1.0;
    double hi = 0.0;
    GetKonturSchnittBereich(curves, sa, lo, hi);
    GetKonturSchnittBereich(curves, sb, lo, hi);
    double sum = 0.0;
    int count = 0;
    for (int i = 0; i < kQuerProben; ++i) {
        const double f = double(i) / (kQuerProben - 1);
        const bool outside = f < lo || f > hi;
        const double length =
            GetQuerKurvenLaenge(outside ? &curves : nullptr, sa.GetPoint(f * sa.GetLength(), -1),
                                sb.GetPoint(f * sb.GetLength(), -1), c, d);
        if (length > 0.0) {
            sum += length;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

// Whether hits enter and leave a contour: a probe along an edge gives an odd
// count and does not reach the area.
bool GehtDurch(const CXPointArray& hits) {
    return hits.GetSize() >= 2 && hits.GetSize() % 2 == 0;
}

// The first curve of the list that probe passes through, with those
// crossings (in probe order); null when there is none.
CCurveElement* ErsteGetroffeneKurve(CCurveList& curves, const CSpline& probe, CXPointArray& hits) {
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves.GetNext(pos);
        Schneide(probe, *curve->m_pFirstRail, hits);
        if (GehtDurch(hits)) {
            return curve;
        }
    }
    return nullptr;
}

// The least fraction between d (known not to reach the area) and x (known to
// cut it over a chord of kMinTrimmSehne) at which the blend of l towards p
// still cuts contour so, to a tenth of a row.
double SucheErsteSchnittLage(const CSpline& contour, const CSFloatVectArray& l,
                             const CSFloatVectArray& p, int ub, int n, double d, double x) {
    CSFloatVectArray blend;
    CXPointArray hits;
    while ((x - d) * n > kTrimmGenauigkeit) {
        const double e = (d + x) * 0.5;
        Mische(l, p, e, ub, blend);
        const CSpline probe(blend, false);
        Schneide(probe, contour, hits);
        if (!GehtDurch(hits)) {
            d = e;
            continue;
        }
        const CFloatVect q0 = probe.GetPointAtPos(hits[0].GetPos1());
        const CFloatVect q1 = probe.GetPointAtPos(hits[1].GetPos1());
        if ((q1 - q0).GetLength() >= kMinTrimmSehne) {
            x = e;
        } else {
            d = e;
        }
    }
    return x;
}

// Rows that fit between lines a and b: their mean point distance over the
// mean of their steps.
int ZeilenZahl(const CSFloatVectArray& a, const CSFloatVectArray& b, int ub, double ha,
               double hb) {
    double sum = 0.0;
    for (int i = 0; i <= ub; ++i) {
        sum += (CFloatVect(b[i]) - a[i]).GetLength();
    }
    const double n = 2.0 * (sum / (ub + 1)) / (ha + hb);
    return n < double(COutlineParameter::kMaxKurvenSchritte) ? int(n)
                                                             : COutlineParameter::kMaxKurvenSchritte;
}

// Where a line meets the area: the segment the rows are stepped against
// (from e0 to e1) and its middle point.
struct Ausdehnung {
    CFloatVect e0;
    CFloatVect e1;
    CFloatVect mitte;
};

bool IstGerade(const CSFloatVectArray& line) {
    const CFloatLine chord(line[0], line[line.GetUpperBound()]);
    for (int i = 1; i < line.GetUpperBound(); ++i) {
        if (chord.GetDistanceToLine(line[i]) > kGeradeToleranz) {
            return false;
        }
    }
    return true;
}

// The extent of line, [lo, hi] being the lengths along it where it meets the
// area.
Ausdehnung BestimmeAusdehnung(const CSFloatVectArray& line, double lo, double hi) {
    const CSpline curve(line, false);
    const CFloatVect first = line[0];
    const CFloatVect last = line[line.GetUpperBound()];
    if (IstGerade(line)) {
        return {curve.GetPoint(hi, -1), curve.GetPoint(lo, -1), curve.GetPoint((lo + hi) * 0.5, -1)};
    }
    // A curved line is stepped against as a whole, its middle where the
    // perpendicular through its chord's middle meets it.
    const CFloatVect m = (first + last) * 0.5;
    CXSplineLineArray hits;
    CFloatVect mitte = m;
    if (curve.IntersectLine(CFloatLine(m, m + (last - first).GetNormal()), 0, hits, -1, -1) >= 0 &&
        hits.GetSize() > 0) {
        mitte = hits[0].point;
    }
    return {last, first, mitte};
}

// The extent of line from the crossings (hits) of probe, a blend of it.
Ausdehnung AusdehnungAusProbe(const CSFloatVectArray& line, const CSpline& probe,
                              const CXPointArray& hits) {
    double lo = kFarAway;
    double hi = -kFarAway;
    for (int i = 0; i < hits.GetSize(); ++i) {
        const double s = probe.GetLengthAt(hits[i].t1, hits[i].segment1);
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    const double scale =
        probe.GetLength() > 0.0 ? CSpline(line, false).GetLength() / probe.GetLength() : 1.0;
    return BestimmeAusdehnung(line, lo * scale, hi * scale);
}

// Whether p lies inside the closed curve: its ray crosses it an odd number of
// times (a ray through a node is moved aside by the cut itself).
bool LiegtInnen(const CSpline& contour, const CFloatVect& p, CXSplineLineArray& scratch) {
    static const CFloatVect ray(std::cos(kInnenStrahlWinkel) * kInnenStrahlLaenge,
                                std::sin(kInnenStrahlWinkel) * kInnenStrahlLaenge);
    scratch.RemoveAll();
    const int count = contour.IntersectLine(CFloatLine(p, p + ray), kStrahlModus, scratch, 0, -1);
    return count > 0 && count % 2 == 1;
}

// Keeps only the hits of the row curve at which it passes from one side of
// the closed contour to the other. The curve search reports a contact as a
// crossing when the row only passes a corner of the contour within its
// tolerance (the side is judged against the corner's segment, not the one
// the row comes nearest to): such a hit leaves the row on the side it came
// from. The side between consecutive hits is tested at their middle, before
// the first and after the last at the middle of the row's rest, which lies
// outside the area (the lines reach beyond the contours).
void BehalteEchteKreuzungen(const CSpline& rowCurve, const CSpline& contour, CXPointArray& hits,
                            std::vector<double>& along, CXSplineLineArray& scratch) {
    const int count = hits.GetSize();
    if (count == 0) {
        return;
    }
    hits.Sort(true);
    along.clear();
    for (int i = 0; i < count; ++i) {
        along.push_back(rowCurve.GetLengthAt(hits[i].t1, hits[i].segment1));
    }
    auto innenBei = [&](double s) { return LiegtInnen(contour, rowCurve.GetPoint(s, -1), scratch); };
    bool before = innenBei(along[0] * 0.5);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const double next = i + 1 < count ? along[i + 1] : rowCurve.GetLength();
        const bool after = innenBei((along[i] + next) * 0.5);
        if (after != before) {
            hits.SetAt(kept++, hits[i]);
        }
        before = after;
    }
    hits.RemoveAt(kept, count - kept);
}

// Every crossing of the row curve with curve becomes a crossing of row, with
// its length along the row curve.
void AddKurvenKreuzungen(CHashZeile& row, const CCurveElement& curve, const CSpline& rowCurve,
                         const CXPointArray& hits) {
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CXPoint& hit = hits[i];
        auto crossing = new CHashElement;
        crossing->m_nKurve = int16_t(curve.m_nNr);
        crossing->m_nKurvenArt = curve.m_nKind;
        crossing->m_nWert = 0;
        crossing->m_Punkt = rowCurve.GetPointAtPos(hit.GetPos1());
        crossing->m_nSegment = hit.segment2;
        crossing->m_fT = float(hit.t2);
        crossing->m_fAbstand = float(rowCurve.GetLengthAt(hit.t1, hit.segment1));
        row.InsertSorted(crossing);
    }
}

// The angle between u and v, compared through its cosine (larger: smaller angle).
double Kosinus(const CFloatVect& u, const CFloatVect& v) {
    return u.GetCosine(v);
}

bool IstNull(const CFloatVect& v) {
    return v.x == 0.0f && v.y == 0.0f;
}

}  // namespace

// ---- Orienting, resampling and checking the lines ----

bool COutlineParameter::MussUmdrehen(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c,
                                     const CFloatVect& d) {
    bool result = false;
    CFloatVect c2 = c;
    CFloatVect d2 = d;
    // Seen from the previous line's end, looking back along it: a line that
    // runs the same way shows its start nearer that look than its end. The
    // tie goes to the end lying farther back.
    const CFloatVect u = a - b;
    const CFloatVect v = c - b;
    const CFloatVect w = d - b;
    if (!IstNull(u) && !IstNull(v) && !IstNull(w)) {
        const double cw = Kosinus(u, w);
        const double cv = Kosinus(u, v);
        if (cw > cv || (cw == cv && w.GetLength() > v.GetLength())) {
            std::swap(c2, d2);
            result = true;
        }
    }
    // Seen from the previous line's start the other way: when it agrees, the
    // distances between the ends decide whether the pairing holds.
    const CFloatVect s = b - a;
    const CFloatVect p = c2 - a;
    const CFloatVect q = d2 - a;
    const CFloatVect v2 = c2 - b;
    const CFloatVect w2 = d2 - b;
    if (IstNull(s) || IstNull(p) || IstNull(q) || IstNull(v2) || IstNull(w2) ||
        !(Kosinus(s, q) > Kosinus(s, p))) {
        return result;
    }
    const double pa = p.Dot(p);
    const double pb = q.Dot(q);
    const double pc = v2.Dot(v2);
    const double pd = w2.Dot(w2);
    if (pa > pb) {
        if (pd > pb || pd > pc) {
            result = !result;
        }
    } else if (pa > pc && pd > pc) {
        result = !result;
    }
    return result;
}

void COutlineParameter::RichteLagelinienAus() {
    if (m_pRichtungslinien == nullptr || m_pRichtungslinien->GetCount() < 2) {
        return;
    }
    CSFloatVectArrayList& lines = *m_pRichtungslinien;
    // The first line turns so that the second lies on its left: the rows
    // then step across to the left of every line.
    CSFloatVectArray& first = Linie(lines, 0);
    if (first.GetSize() >= 2 && Linie(lines, 1).GetSize() >= 2) {
        const CSpline a(first, false);
        const CSpline b(Linie(lines, 1), false);
        const double half = a.GetLength() * 0.5;
        const CFloatVect left = a.GetTangent(half, -1).GetNormal();
        const CFloatVect across = b.GetPoint(b.GetLength() * 0.5, -1) - a.GetPoint(half, -1);
        if (left.Dot(across) < 0.0) {
            first.Reverse();
        }
    }
    for (int k = 1; k < lines.GetCount(); ++k) {
        const CSFloatVectArray& previous = Linie(lines, k - 1);
        CSFloatVectArray& line = Linie(lines, k);
        if (previous.GetSize() < 2 || line.GetSize() < 2) {
            continue;
        }
        if (MussUmdrehen(previous[0], previous[previous.GetUpperBound()], line[0],
                         line[line.GetUpperBound()])) {
            line.Reverse();
        }
    }
}

void COutlineParameter::GleicheLagelinienAn() {
    if (m_pRichtungslinien == nullptr || m_pRichtungslinien->GetCount() < 2) {
        return;
    }
    CSFloatVectArrayList& lines = *m_pRichtungslinien;
    const int count = lines.GetCount();
    std::vector<CSpline> curves;
    curves.reserve(count);
    for (int k = 0; k < count; ++k) {
        if (Linie(lines, k).GetSize() < 2) {
            return;
        }
        curves.emplace_back(Linie(lines, k), false);
    }
    const double l0 = curves[0].GetLength();
    if (!(l0 > 0.0)) {
        return;
    }
    std::vector<double> ratio(count, 1.0);
    std::vector<double> positions{0.0, l0};
    for (int k = 0; k < count; ++k) {
        ratio[k] = curves[k].GetLength() / l0;
        if (!(ratio[k] > 0.0)) {
            return;
        }
        for (int i = 0; i < curves[k].GetSegmentCount(); ++i) {
            positions.push_back(std::min(curves[k].GetLengthAt(0.0, i) / ratio[k], l0));
        }
    }
    std::sort(positions.begin(), positions.end());

    // Nodes closer than the minimal spacing give nothing the rows could
    // follow; the end of the lines stays.
    std::vector<double> kept{positions.front()};
    for (const double p : positions) {
        if (p >= kept.back() + kMinLagenPunktAbstand) {
            kept.push_back(p);
        }
    }
    if (kept.back() < l0) {
        if (kept.size() > 1 && l0 - kept.back() < kMinLagenPunktAbstand) {
            kept.back() = l0;
        } else {
            kept.push_back(l0);
        }
    }

    for (int k = 0; k < count; ++k) {
        CSFloatVectArray& line = Linie(lines, k);
        const CSFloatVect first = line[0];
        const CSFloatVect last = line[line.GetUpperBound()];
        const CSpline& curve = curves[k];
        CSFloatVectArray points;
        for (size_t j = 0; j < kept.size(); ++j) {
            if (j == 0) {
                points.Add(first);
            } else if (j + 1 == kept.size()) {
                points.Add(last);
            } else {
                const double s = std::min(kept[j] * ratio[k], curve.GetLength());
                points.Add(CSFloatVect(curve.GetPoint(s, -1), curve.GetPointKind(s, -1)));
            }
        }
        line.Copy(points);
    }
}

bool COutlineParameter::PruefeLagelinienAbstand() {
    if (m_pRichtungslinien == nullptr || m_pRichtungslinien->GetCount() < 2) {
        return true;
    }
    CSFloatVectArrayList& lines = *m_pRichtungslinien;
    CXPointArray hits;
    for (int k = 0; k + 1 < lines.GetCount(); ++k) {
        const CSFloatVectArray& a = Linie(lines, k);
        const CSFloatVectArray& b = Linie(lines, k + 1);
        const CSpline curveA(a, false);
        const CSpline curveB(b, false);
        // Lines that cross leave no room for a row at the crossing.
        Schneide(curveA, curveB, hits);
        if (hits.GetSize() > 0) {
            SetFehler(kStatusKeineZeile);
            return false;
        }
        for (int i = 0; i <= a.GetUpperBound() && i <= b.GetUpperBound(); ++i) {
            if (CFloatVect(a[i]) == CFloatVect(b[i])) {
                continue;
            }
            CSpline join;
            join.CreateLine(a[i], b[i]);
            for (const CSpline* line : {&curveA, &curveB}) {
                Schneide(join, *line, hits);
                if (hits.GetSize() >= 2) {
                    SetFehler(kStatusKeineZeile);
                    return false;
                }
            }
        }
    }
    return true;
}

// ---- The rows ----

struct COutlineParameter::KurvenZeilenBau {
    KurvenZeilenBau(COutlineParameter& parameter, CHashList& rows, CCurveList& curves)
        : p(parameter), rows(rows), curves(curves), lines(*parameter.m_pRichtungslinien) {}

    // Drives the steps below; 1 when built, 0 with the status set.
    int Baue();
    // Moves the outer line (index outer) towards its neighbour until it just
    // reaches the area; false with -14 when the row count runs out first.
    bool TrimmeAussenlinie(int outer, int neighbour, Ausdehnung& extent);
    // B's extent, from B or the first blend towards A that reaches the area.
    Ausdehnung AusdehnungVonB() const;
    // The fan centres, lengths and spacing factor of the pair (A, B).
    void BildeRahmen();
    double Schritt(int line) const { return p.GetDichte(line) * kZeilenSchrittProDichte; }
    const CSFloatVectArray& A() const { return Linie(lines, iA); }
    const CSFloatVectArray& B() const { return Linie(lines, iA + 1); }
    bool LetztesPaar() const { return iA + 2 >= count; }
    // Makes the next pair current, keeping W; false when it has no frame.
    bool NaechstesPaar(double t);
    // Where the extent segment blended at t, moved to end on W, crosses the
    // frame's line; found false when they are parallel.
    CFloatVect RahmenSchnitt(double t, bool& found) const;
    // Moves W one step across the pair at t and gives the new frame distance.
    double Vorruecken(double t);
    // Cuts the row curve with every curve, adding the row record; false with
    // -9. unfinished tells whether a curve is still to be passed.
    bool SchneideZeile(const CSpline& rowCurve, double t, bool& unfinished);
    // The record of the row: number, pair and step, fraction, start offset
    // (kept in line with the rows before it) and curve.
    CHashZeile* NeueZeile(const CSpline& rowCurve, double t);

    COutlineParameter& p;
    CHashList& rows;
    CCurveList& curves;
    CSFloatVectArrayList& lines;
    int count = 0;
    int ub = 0;

    // The current pair: A is line iA, B line iA + 1.
    int iA = 0;
    int paar = 1;
    double hA = 0.0;
    double hB = 0.0;
    int n = 0;
    Ausdehnung extA;
    Ausdehnung extB;
    CFloatVect T;
    CFloatVect U;
    double F = 0.0;
    double rA = 0.0;
    double rB = 0.0;
    CFloatVect rahmenRichtung;
    double faktor = 1.0;

    // The stepping state.
    double lacc = 0.0;
    CFloatVect W;
    double korrektur = 0.0;
    double s = 0.0;
    int schritt = 0;
    int nummer = 0;
    bool zeilenDa = false;

    // The start offsets line up the rows' middles.
    double offsetSumme = 0.0;
    CFloatVect vorigeMitte;
    CFloatVect vorigeNormale;
    // The lengths along the row of one curve's hits, kept for every row.
    std::vector<double> m_HitLaengen;
};

bool COutlineParameter::KurvenZeilenBau::TrimmeAussenlinie(int outer, int neighbour,
                                                           Ausdehnung& extent) {
    CSFloatVectArray& l = Linie(lines, outer);
    const CSFloatVectArray& nb = Linie(lines, neighbour);
    CSFloatVectArray blend;
    blend.Copy(l);
    CXPointArray hits;
    double d = 0.0;
    double t = 0.0;
    for (int k = 1;; ++k) {
        const CSpline probe(blend, false);
        const CCurveElement* hit = ErsteGetroffeneKurve(curves, probe, hits);
        if (hit != nullptr) {
            const double x = std::min(
                SucheErsteSchnittLage(*hit->m_pFirstRail, l, nb, ub, n, d, t), kMaxTrimmAnteil);
            CSFloatVectArray trimmed;
            Mische(l, nb, x, ub, trimmed);
            for (int i = 0; i <= ub; ++i) {
                l.ElementAt(i).AssignVect(trimmed[i]);
            }
            extent = AusdehnungAusProbe(l, probe, hits);
            return true;
        }
        if (--n <= 0) {
            p.SetFehler(kStatusKeineZeile);
            return false;
        }
        d = t;
        t = (k - 0.5) / n;
        Mische(l, nb, t, ub, blend);
    }
}

Ausdehnung COutlineParameter::KurvenZeilenBau::AusdehnungVonB() const {
    const int rowsAcross = std::max(n, 1);
    CSFloatVectArray blend;
    blend.Copy(B());
    CXPointArray hits;
    for (int k = 1;; ++k) {
        const CSpline probe(blend, false);
        if (ErsteGetroffeneKurve(curves, probe, hits) != nullptr) {
            return AusdehnungAusProbe(B(), probe, hits);
        }
        const double f = (k - 0.5) / rowsAcross;
        if (f > 1.0) {
            break;
        }
        Mische(B(), A(), f, ub, blend);
    }
    // B never meets the area: it is stepped against as a whole.
    return BestimmeAusdehnung(B(), 0.0, CSpline(B(), false).GetLength());
}

void COutlineParameter::KurvenZeilenBau::BildeRahmen() {
    extB = AusdehnungVonB();
    const CFloatVect m0 = (CFloatVect(A()[0]) + B()[0]) * 0.5;
    const CFloatVect m1 = (CFloatVect(A()[ub]) + B()[ub]) * 0.5;
    const CFloatLine middle(m0, m1);
    // The rows turn about the fan centres, where the middle line meets the
    // lines' extents; parallel extents put them on the extent itself, so
    // that the rows step straight across.
    auto faecher = [&middle](const Ausdehnung& e) {
        bool found = false;
        const CFloatVect x = middle.IntersectLines(e.e0, e.e1, &found);
        if (!found || !((x - e.e0).GetLength() <= kMaxFaecherAbstand)) {
            return e.e0 + Einheit(e.e1 - e.e0) * kErsatzFaecherAbstand;
        }
        return x;
    };
    T = faecher(extA);
    U = faecher(extB);
    const CFloatVect& mA = extA.mitte;
    const CFloatVect& mB = extB.mitte;
    // Both ends of the middle line between the centres: the lines bend
    // opposite ways, and the farther centre goes to the other side.
    auto zwischen = [this](const CFloatVect& e) { return (e - T).Dot(e - U) <= 0.0; };
    if (zwischen(m0) && zwischen(m1)) {
        if ((T - mA).GetLength() < (U - mB).GetLength()) {
            U = mB + Einheit(mB - U) * kGespiegelterFaecherAbstand;
        } else {
            T = mA + Einheit(mA - T) * kGespiegelterFaecherAbstand;
        }
    }
    F = (mB - mA).GetLength();
    rA = (mA - T).GetLength();
    rB = (mB - U).GetLength();
    rahmenRichtung = Einheit(mB - mA);
    faktor = 1.0;
    if (p.m_FuellOption != 0) {
        const double mean = GetMittlereQuerLaenge(curves, A(), B(), T, U);
        const double q = mean > 0.0 ? GetQuerKurvenLaenge(nullptr, mA, mB, T, U) / mean : 0.0;
        if (q > 0.0) {
            faktor = std::clamp(q, kMinAbstandsFaktor, kMaxAbstandsFaktor);
        }
    }
}

CFloatVect COutlineParameter::KurvenZeilenBau::RahmenSchnitt(double t, bool& found) const {
    const CFloatVect e0 = Mische(extA.e0, extB.e0, t);
    const CFloatVect e1 = Mische(extA.e1, extB.e1, t);
    const CFloatLine frame(extA.mitte, extB.mitte);
    found = false;
    return frame.IntersectLines(e0 + (W - e1), W, &found);
}

bool COutlineParameter::KurvenZeilenBau::NaechstesPaar(double t) {
    ++iA;
    ++paar;
    extA = extB;
    hA = hB;
    hB = Schritt(iA + 1);
    n = ZeilenZahl(A(), B(), ub, hA, hB);
    BildeRahmen();
    if (!(F > kMinRahmenLaenge)) {
        p.SetFehler(kStatusKeineZeile);
        return false;
    }
    bool found = false;
    const CFloatVect x = RahmenSchnitt(t - 1.0, found);
    lacc = found ? (x - extA.mitte).GetLength() : 0.0;
    korrektur = 0.0;
    schritt = 0;
    return true;
}

double COutlineParameter::KurvenZeilenBau::Vorruecken(double t) {
    const CFloatVect c = Mische(T, U, t);
    const double r = rA * (1.0 - t) + rB * t;
    s = (t * hB + (1.0 - t) * hA) * faktor;
    // A step along the circle about the interpolated fan centre, towards B.
    CFloatVect step = (W - c).GetNormal();
    if (!IstNull(step)) {
        step.SetLength(s);
    }
    if (step.Dot(rahmenRichtung) < 0.0) {
        step = step.Negate();
    }
    W += step;
    bool found = false;
    const CFloatVect x = RahmenSchnitt(t, found);
    if (!IstNull(W - c)) {
        W = c + Einheit(W - c) * r;
    }
    // An extent parallel to the frame cannot be projected: a plain step.
    double next = found ? (x - extA.mitte).GetLength() + korrektur : lacc + s;
    if (next < lacc) {
        next = lacc + s * 0.5;
    }
    if (LetztesPaar() && found) {
        // The rows left before B share the remainder, so that the last lies
        // on B.
        const double q = ((x - extB.mitte).GetLength() - korrektur) / s;
        const double k = std::round(q);
        if (k > 1.0 && k < kMaxVerteilteZeilen) {
            const double c3 = (q - k) * (next - lacc) / 3.0;
            if (std::fabs(c3) <= s * 0.5) {
                next += c3;
                korrektur += c3;
            }
        }
    }
    return next;
}

CHashZeile* COutlineParameter::KurvenZeilenBau::NeueZeile(const CSpline& rowCurve, double t) {
    const double half = rowCurve.GetLength() * 0.5;
    if (zeilenDa) {
        CXSplineLineArray hits;
        if (rowCurve.IntersectLine(CFloatLine(vorigeMitte, vorigeMitte + vorigeNormale), 0, hits,
                                   -1, -1) >= 0 &&
            hits.GetSize() > 0) {
            int best = 0;
            for (int i = 1; i < hits.GetSize(); ++i) {
                if (std::fabs(hits[i].distance) < std::fabs(hits[best].distance)) {
                    best = i;
                }
            }
            offsetSumme += rowCurve.GetLengthAt(hits[best].t, hits[best].segment) - half;
        }
    }
    vorigeMitte = rowCurve.GetPoint(half, -1);
    vorigeNormale = rowCurve.GetTangent(half, -1).GetNormal();
    auto row = new CHashZeile;
    row->SetNummer(nummer);
    row->SetLinienIndex(int16_t(paar), int16_t(schritt));
    row->SetLagenAnteil(float(t));
    row->SetStartOffset(float(offsetSumme + half));
    row->SetKurve(rowCurve);
    rows.AddTail(row);
    zeilenDa = true;
    return row;
}

bool COutlineParameter::KurvenZeilenBau::SchneideZeile(const CSpline& rowCurve, double t,
                                                       bool& unfinished) {
    unfinished = false;
    CHashZeile* row = nullptr;
    CXPointArray hits;
    CXSplineLineArray scratch;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves.GetNext(pos);
        int16_t& firstRow = p.ErsteZeileVon(*curve);
        int16_t& lastRow = p.LetzteZeileVon(*curve);
        if (lastRow == -1) {
            unfinished = true;
        }
        Schneide(rowCurve, *curve->m_pFirstRail, hits);
        BehalteEchteKreuzungen(rowCurve, *curve->m_pFirstRail, hits, m_HitLaengen, scratch);
        if (hits.GetSize() % 2 != 0) {
            rows.m_nLetzteZeile = int16_t(nummer);
            p.SetFehler(kStatusUngerade);
            return false;
        }
        if (hits.GetSize() > 0) {
            if (firstRow == -1) {
                firstRow = int16_t(nummer);
            }
        } else {
            if (!zeilenDa) {
                continue;
            }
            if ((firstRow == -1) != (lastRow == -1)) {
                lastRow = int16_t(nummer - 1);
            }
            if ((curve->m_nKind & 1) != 0) {
                continue;
            }
        }
        if (row == nullptr) {
            row = NeueZeile(rowCurve, t);
        }
        AddKurvenKreuzungen(*row, *curve, rowCurve, hits);
    }
    return true;
}

int COutlineParameter::KurvenZeilenBau::Baue() {
    count = lines.GetCount();
    ub = Linie(lines, 0).GetUpperBound();
    for (int k = 0; k < count; ++k) {
        if (Linie(lines, k).GetUpperBound() < ub || ub < 1) {
            p.SetFehler(kStatusKeineZeile);
            return 0;
        }
    }
    hA = Schritt(0);
    p.m_ZeilenOffsetVektor = p.m_ZeilenOffsetVektor.Negate();
    if (!IstNull(p.m_ZeilenOffsetVektor)) {
        p.m_ZeilenOffsetVektor.SetLength(hA);
    }

    CSpline rowCurve;
    if (count == 1) {
        rowCurve.Create(Linie(lines, 0), 0, -1, -1);
    } else {
        hB = Schritt(1);
        n = ZeilenZahl(Linie(lines, count - 2), Linie(lines, count - 1), ub, hA, hB);
        if (n <= 0) {
            p.SetFehler(kStatusKeineZeile);
            return 0;
        }
        // Both outer lines reach just into the area, so that the first and
        // the last row are not wasted outside it.
        Ausdehnung unused;
        if (!TrimmeAussenlinie(count - 1, count - 2, unused) ||
            !TrimmeAussenlinie(0, 1, extA)) {
            return 0;
        }
        BildeRahmen();
        if (!(F > kMinRahmenLaenge)) {
            p.SetFehler(kStatusKeineZeile);
            return 0;
        }
        W = extA.mitte;
        s = faktor * hA;
    }

    bool snapped = false;
    CSFloatVectArray blend;
    for (;;) {
        if (++schritt > kMaxKurvenSchritte) {
            p.SetFehler(kStatusZuVieleSchritte);
            return 0;
        }
        double t = schritt;
        if (count == 1) {
            rowCurve.Move(p.m_ZeilenOffsetVektor);
        } else {
            t = lacc / F;
            while (!LetztesPaar() && t >= 1.0) {
                if (!NaechstesPaar(t)) {
                    return 0;
                }
                snapped = false;
                ++schritt;
                t = lacc / F;
            }
            if (LetztesPaar()) {
                // The last row lies on the last line when it is within half
                // a step of it.
                if (!snapped && std::fabs(t - 1.0) < s * 0.5 / F) {
                    t = 1.0;
                    lacc = F;
                    snapped = true;
                }
                if (t > 1.0) {
                    break;
                }
            }
            lacc = Vorruecken(t);
            Mische(A(), B(), t, ub, blend);
            rowCurve.Create(blend, 0, -1, -1);
        }
        bool unfinished = false;
        if (!SchneideZeile(rowCurve, t, unfinished)) {
            return 0;
        }
        if (!unfinished) {
            break;
        }
        if (zeilenDa) {
            ++nummer;
        }
    }

    rows.m_nLetzteZeile = int16_t(nummer - 1);
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves.GetNext(pos);
        int16_t& firstRow = p.ErsteZeileVon(*curve);
        int16_t& lastRow = p.LetzteZeileVon(*curve);
        if ((curve->m_nKind & 1) == 0 && (firstRow == -1) != (lastRow == -1)) {
            lastRow = int16_t(nummer - 1);
        }
    }
    p.NummeriereKreuzungen(rows, &curves);
    return 1;
}

int COutlineParameter::CalcKurvenZeilen(CHashList& rows, CCurveList* curves) {
    if (curves == nullptr || m_pRichtungslinien == nullptr || m_pRichtungslinien->IsEmpty()) {
        SetFehler(kStatusKeineZeile);
        return 0;
    }
    KurvenZeilenBau bau(*this, rows, *curves);
    return bau.Baue();
}

int COutlineParameter::BildeLagelinienZeilen(CHashList& rows, CCurveList* curves) {
    if (curves == nullptr || m_pRichtungslinien == nullptr || m_pRichtungslinien->IsEmpty()) {
        SetFehler(kStatusKeineZeile);
        return 0;
    }
    const bool several = m_pRichtungslinien->GetCount() > 1;
    if (several) {
        RichteLagelinienAus();
    }
    if (!PruefeRichtungslinien(*curves)) {
        return 0;
    }
    if (several) {
        GleicheLagelinienAn();
    }
    if (!PruefeLagelinienAbstand()) {
        return 0;
    }
    return CalcKurvenZeilen(rows, curves);
}

double COutlineParameter::GetZeilenAbstand(const CHashZeile& row) const {
    int16_t k = 0;
    int16_t step = 0;
    row.GetLinienIndex(k, step);
    // Pair indices count from 1; a row without one is straight.
    if (k < 1) {
        return m_Dichte * kZeilenSchrittProDichte;
    }
    const double x = row.GetFraction();
    return (1.0 - x) * GetDichte(k - 1) * kZeilenSchrittProDichte +
           x * GetDichte(k) * kZeilenSchrittProDichte;
}
