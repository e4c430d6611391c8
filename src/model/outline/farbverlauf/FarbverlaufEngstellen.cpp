// Narrow places of the gradient areas: where an interlock curve meets a
// contour at a flat angle, a bridge along a fill row cuts the wedge off at
// the first row wide enough on both sides of the curve.

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineBibliothek.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/berechnung/OutlineStructBau.h"
#include "model/outline/farbverlauf/Farbverlauf.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RasterlinienAbschnitt.h"

namespace farbverlauf {

namespace {

// Crossings nearer than this to a start piece's end are its own.
constexpr double kSpannenAbstand = 0.1;
// Two contour positions of the clean-up are the same within this.
constexpr double kGleichePosition = 0.01;
// A section that misses a curve is lengthened this far to see on which side
// the curve passes.
constexpr double kAbschnittVerlaengerung = 10000.0;

// Where a row meets a curve: within the section (1), before its start (2)
// or after its end (3).
enum class Fall { Innen = 1, Davor = 2, Dahinter = 3 };

using Schnitt = std::shared_ptr<CVerzahnungsSchnittpunkt>;

// The shared state of one link's narrow-place search.
struct Engstelle {
    // Aggregate-initialised from one worker's arguments, nearly all held by reference, so it must
    // not outlive that call. The four positions and dir stay unset until Lage() has succeeded.
    COutlineObject& fill;
    const CFarbVerlaufsNachbar& link;
    double minBreite;
    const CSpline& s;
    int32_t nr;
    int16_t o;
    const CRasterlinienAbschnListe& sections;
    CSchnittpunktListe& crossings;
    CBrueckenListe& connectors;
    bool& changed;

    // Segment -1 marks a position as not set; the same convention serves the other spline
    // positions that start out empty in the workers.
    CSplinePos ka{0.0, -1, 0};
    CSplinePos a{0.0, -1, 0};
    CSplinePos e{0.0, -1, 0};
    CSplinePos ke{0.0, -1, 0};
    int dir = 0;

    // Fills dir and the four positions from the link. It has to succeed before any test that uses
    // them; false means that the link lacks a position or has no direction, and the workers then
    // leave everything unchanged.
    bool Lage() {
        dir = link.GetRichtung();
        return link.GetKonturAnfang(ka) && link.GetAnfang(a) && link.GetEnde(e) &&
               link.GetKonturEnde(ke) && dir != 0;
    }
    // The test is directed: x has to be met on the way from one position to the other when running
    // along s in direction d. On a closed contour the same pair of positions therefore describes
    // two different stretches, one for 1 and one for -1.
    bool In(const CSplinePos& x, const CSplinePos& from, const CSplinePos& to, int d) const {
        return s.IsPosBetweenDirected(x, from, to, d);
    }
    // A section end counts when it lies on the area's contour.
    bool Zaehlt(const CSplinePos& end) const { return end.tag == nr; }
};

// The temporary crossing at one end of a section.
Schnitt Ende(const COutlineObject& fill, const CRasterlinienAbschnitt& section,
             const std::shared_ptr<const CSpline>& row, bool atStart) {
    auto x = std::make_shared<CVerzahnungsSchnittpunkt>();
    const CSplinePos& pos = atStart ? section.m_KonturStart : section.m_KonturEnde;
    const CSFloatVectArray* contour = fill.GetKonturByIndex(pos.tag);
    // When the tag finds no contour, the contour fields are left as the constructor set them.
    // Callers check m_pKontur before they use the contour side of such an end.
    if (contour != nullptr) {
        x->m_pKontur = const_cast<CSFloatVectArray*>(contour);
        x->m_nKonturNr = pos.tag;
        x->m_KonturSpline = std::make_shared<const CSpline>(*contour, true);
        x->m_KonturPos = pos;
    }
    x->m_BrueckenSpline = row;
    x->m_nBrueckenZeile = section.m_ZeilenNr;
    // m_StartPos and m_EndePos are lengths along the row, while crossings are compared by spline
    // position, hence the conversion.
    x->m_BrueckenPos = row->GetPos(atStart ? section.m_StartPos : section.m_EndePos);
    return x;
}

// The two ends of a section in row order: e1 lies at the smaller row position, e2 at the larger.
// The pairing with the curves and the strict in-between test of the workers rely on this.
struct Enden {
    Schnitt e1;
    Schnitt e2;
};

// The start and end of a section do not have to follow the row's own direction, so the ends are
// swapped where needed.
Enden EndenVon(const COutlineObject& fill, const CRasterlinienAbschnitt& section,
               const std::shared_ptr<const CSpline>& row) {
    Enden ends{Ende(fill, section, row, true), Ende(fill, section, row, false)};
    if (ends.e2->m_BrueckenPos < ends.e1->m_BrueckenPos) {
        std::swap(ends.e1, ends.e2);
    }
    return ends;
}

// The temporary crossing of the row with a curve.
Schnitt KurvenSchnitt(COutlineObject& fill, CSFloatVectArray* curve, CSFloatVectArray* partner,
                      const std::shared_ptr<const CSpline>& curveSpline,
                      const CRasterlinienAbschnitt& section,
                      const std::shared_ptr<const CSpline>& row, const CXPoint& x) {
    auto k = std::make_shared<CVerzahnungsSchnittpunkt>();
    k->m_pKurve = curve;
    k->m_nKurvenIndex = fill.GetVerzahnungslinienIndex(curve);
    k->m_KurvenSpline = curveSpline;
    k->m_pPartner = partner;
    // Position 1 of a crossing belongs to the spline Intersect was called on (the row), position 2
    // to its argument (the curve). Swapping the operands in a caller would swap these two fields.
    k->m_KurvenPos = x.GetPos2();
    k->m_nBrueckenZeile = section.m_ZeilenNr;
    k->m_BrueckenSpline = row;
    k->m_BrueckenPos = x.GetPos1();
    return k;
}

// Where the row meets the curve (case 1 with the crossing, 2 or 3).
Fall Schneide(COutlineObject& fill, CSFloatVectArray* curve, CSFloatVectArray* partner,
              const std::shared_ptr<const CSpline>& curveSpline,
              const CRasterlinienAbschnitt& section, const std::shared_ptr<const CSpline>& row,
              Schnitt& out) {
    // The first crossing within the section's lengths, both limits included, wins. If all
    // crossings lie outside, the first one found decides between before and after. Only a row that
    // misses the curve altogether goes on to the lengthened splines below.
    out.reset();
    CXPointArray found;
    row->Intersect(*curveSpline, found, 0, 0, -1, -1, kKreuzungsToleranz);
    for (int i = 0; i < found.GetSize(); ++i) {
        const double l = row->GetLengthAtPos(found.GetAt(i).GetPos1());
        if (l >= section.m_StartPos && l <= section.m_EndePos) {
            out = KurvenSchnitt(fill, curve, partner, curveSpline, section, row, found.GetAt(i));
            return Fall::Innen;
        }
    }
    if (found.GetSize() > 0) {
        return row->GetLengthAtPos(found.GetAt(0).GetPos1()) < section.m_StartPos ? Fall::Davor
                                                                                  : Fall::Dahinter;
    }
    // The lengthening works on copies, because the row and curve splines are shared with the
    // temporary crossings, whose positions refer to the original geometry.
    CSFloatVectArray rowPoints;
    row->GetPoints(rowPoints);
    CSpline longRow(rowPoints, false);
    longRow.ExtendEnd(true, kAbschnittVerlaengerung);
    longRow.ExtendEnd(false, kAbschnittVerlaengerung);
    CSFloatVectArray curvePoints;
    curveSpline->GetPoints(curvePoints);
    CSpline longCurve(curvePoints, false);
    longCurve.ExtendEnd(true, kAbschnittVerlaengerung);
    longCurve.ExtendEnd(false, kAbschnittVerlaengerung);
    longRow.Intersect(longCurve, found, 0, 0, -1, -1, kKreuzungsToleranz);
    if (found.GetSize() > 0) {
        // The long row begins one extension earlier, so that length is taken off to get back to
        // the section's scale. With a section from 20 to 60 and a crossing at 10035, l is 35; 35 -
        // 20 = 15 is less than half the section (20), so the curve counts as passing before it. No
        // crossing even now counts as after.
        const double l = longRow.GetLengthAtPos(found.GetAt(0).GetPos1()) - kAbschnittVerlaengerung;
        if (l - section.m_StartPos < (section.m_EndePos - section.m_StartPos) / 2) {
            return Fall::Davor;
        }
    }
    return Fall::Dahinter;
}

// Clears the walk marks of every crossing: the areas are built again.
void MarkenLoeschen(CSchnittpunktListe& crossings) {
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        crossings.GetNext(pos)->LoescheLaufMarken();
    }
}

// A crossing of the list made from a temporary one, on the bridge curve.
CVerzahnungsSchnittpunkt* AufBruecke(const CVerzahnungsSchnittpunkt& t, CSFloatVectArray* bridge,
                                     int32_t role) {
    // A separate heap copy is needed because the temporary crossings are shared pointers that end
    // with the search, while the list and the connector keep raw pointers.
    auto* x = new CVerzahnungsSchnittpunkt(t);
    x->m_pBruecke = bridge;
    x->m_nRolle = role;
    return x;
}

// The bridge curve along the row, kept by the fill for this calculation.
CSFloatVectArray* NeueBruecke(COutlineObject& fill, const CSpline& row) {
    // The crossings refer to this curve by raw pointer, so it is handed to the fill's list instead
    // of being owned by the connector. It takes the points of the whole row spline that it is
    // given.
    auto* bridge = new CSFloatVectArray();
    row.GetPoints(*bridge);
    fill.m_FVHilfskurven.AddTail(bridge);
    return bridge;
}

// The contour end of a bridge as a crossing of the list.
CVerzahnungsSchnittpunkt* KonturEnde(COutlineObject& fill, const CVerzahnungsSchnittpunkt& end,
                                     CSFloatVectArray* bridge, int32_t role, bool both,
                                     int contourDirection) {
    CVerzahnungsSchnittpunkt* x = AufBruecke(end, bridge, role);
    // A contour end lies on no interlock curve. Clearing the curve also keeps Entferne from
    // matching it, since that search skips crossings without one.
    x->m_pKurve = nullptr;
    x->m_nKurvenIndex = -1;
    // Numbers above the count of the fill's Nebenkonturen are holes: with two of them, contour 2
    // gives 0 and contour 3 gives 1.
    x->m_bLoch = x->m_nKonturNr > int32_t(fill.GetNebenkonturen().GetCount()) ? 1 : 0;
    x->m_nOrientierung = fill.GetKonturOrientierung(x->m_pKontur);
    // The condition groups as (both || direction matches) ? 1 : 0. With both set, the two flags
    // are 1; otherwise only the one for contourDirection is, and the other stays 0.
    x->m_bDarfPlus = both || contourDirection == 1 ? 1 : 0;
    x->m_bDarfMinus = both || contourDirection == -1 ? 1 : 0;
    return x;
}

// Removes the crossing of the list at the contour position on the curve
// index; null when there is none.
CVerzahnungsSchnittpunkt* Entferne(CSchnittpunktListe& crossings, int32_t nr,
                                   const CSplinePos& pos, int32_t curve) {
    for (POSITION p = crossings.GetHeadPosition(); p != nullptr;) {
        // The position is saved before GetNext moves p on, as RemoveAt needs the node of x itself.
        const POSITION here = p;
        CVerzahnungsSchnittpunkt* x = crossings.GetNext(p);
        if (x->m_pKontur != nullptr && x->m_nKonturNr == nr && x->m_pKurve != nullptr &&
            x->m_nKurvenIndex == curve && x->m_KonturPos.segment == pos.segment &&
            std::fabs(x->m_KonturPos.t - pos.t) <= kGleichePosition) {
            // Only the list entry goes; the object passes to the caller, who deletes it or stores
            // it in a connector.
            crossings.RemoveAt(here);
            return x;
        }
    }
    return nullptr;
}

// Keeps the section with the smallest distance offered so far. The comparison is strict, so the
// first of equal distances stays and nothing at kFern or beyond is taken. Zeile() may only be
// called once section is set.
struct Kandidat {
    const CRasterlinienAbschnitt* section = nullptr;
    double d = kFern;
    void Nimm(const CRasterlinienAbschnitt* x, double dx) {
        if (dx < d) {
            d = dx;
            section = x;
        }
    }
    int Zeile() const { return section->m_ZeilenNr; }
};

// The section of the lowest (highest) row among those that qualify; the
// first one found keeps its place on equal rows.
struct Zeilen {
    // Both stay null until a section qualifies and are set together by the first one, so testing
    // lo alone tells whether there are any rows.
    const CRasterlinienAbschnitt* lo = nullptr;
    const CRasterlinienAbschnitt* hi = nullptr;
    void Nimm(const CRasterlinienAbschnitt* x) {
        if (lo == nullptr || x->m_ZeilenNr < lo->m_ZeilenNr) {
            lo = x;
        }
        if (hi == nullptr || x->m_ZeilenNr > hi->m_ZeilenNr) {
            hi = x;
        }
    }
};

// Null stands for a curve that is absent or has fewer than two points, and the workers give up on
// it. The result is shared because each temporary crossing on the curve keeps a reference to the
// spline.
std::shared_ptr<const CSpline> OffeneKurve(const CSFloatVectArray* curve) {
    if (curve == nullptr || curve->GetSize() < 2) {
        return nullptr;
    }
    return std::make_shared<const CSpline>(*curve, false);
}

// The walk over the rows from start up or down to last, both included.
template <class Row>
void LaufeZeilen(const COutlineObject& fill, const CRasterlinienAbschnitt* start, bool up,
                 int last, const CRasterlinienAbschnListe& sections, Row row) {
    // The window spans the start row and last whichever is larger, so the start section is visited
    // in any case. If last lies against the walking direction, nothing else is: from row 5 upwards
    // with last 3 the window is 3 to 5, and the next row, 6, ends the walk. It also ends where a
    // section has no neighbour, or when the callback returns false.
    const int first = start->m_ZeilenNr;
    const int lo = std::min(first, last);
    const int hi = std::max(first, last);
    for (const CRasterlinienAbschnitt* x = start;
         x != nullptr && x->m_ZeilenNr >= lo && x->m_ZeilenNr <= hi;
         x = fill.FindeNachbarabschnitt(*x, up, sections)) {
        if (!row(*x)) {
            return;
        }
    }
}

}  // namespace

// Kind 1 has an interlock curve on each side. The worker picks a start row and a last row from the
// contour stretches at the link's two ends, walks the rows between them, keeps the best one and
// only then changes the lists. Each early return lies before the first change, so a link without a
// suitable row leaves crossings and connectors as they were.
void EngstelleArt1(COutlineObject& fill, const CFarbVerlaufsNachbar& link, double minBreite,
                   const CSpline& s, int32_t nr, int16_t o, const CRasterlinienAbschnListe& sections,
                   CSchnittpunktListe& crossings, CBrueckenListe& connectors, bool& changed) {
    Engstelle w{fill, link, minBreite, s, nr, o, sections, crossings, connectors, changed};
    CSFloatVectArray* c1 = link.GetErsteKurve();
    CSFloatVectArray* c2 = link.GetZweiteKurve();
    const auto f1 = OffeneKurve(c1);
    const auto f2 = OffeneKurve(c2);
    const CFarbVerlaufsRandstueck* ps = link.GetStartStueck();
    const CFarbVerlaufsRandstueck* pe = link.GetEndStueck();
    // Lage() has to run before w.dir and the positions are used further down; the other conditions
    // are plain checks for what the link may not provide.
    if (!w.Lage() || f1 == nullptr || f2 == nullptr || ps == nullptr || pe == nullptr) {
        return;
    }
    // The contour span: from the crossing behind the start piece to the one
    // ahead of it.
    CSplinePos behind{0.0, -1, 0};
    CSplinePos ahead{0.0, -1, 0};
    double dBehind = kFern;
    double dAhead = kFern;
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        const CVerzahnungsSchnittpunkt* x = crossings.GetNext(pos);
        if (x->m_pKontur == nullptr || x->m_nKonturNr != nr) {
            continue;
        }
        // Ahead is measured from the end of the start piece in the link's direction, behind from
        // its beginning against that direction. The minimum distance skips the crossings that sit
        // on the piece's own ends, which would otherwise be the nearest at distance 0.
        const double da = s.GetDistanceBetweenPos(ps->m_KonturBis, x->m_KonturPos, w.dir);
        if (da > kSpannenAbstand && da < dAhead) {
            dAhead = da;
            ahead = x->m_KonturPos;
        }
        const double db = s.GetDistanceBetweenPos(ps->m_KonturVon, x->m_KonturPos, -w.dir);
        if (db > kSpannenAbstand && db < dBehind) {
            dBehind = db;
            behind = x->m_KonturPos;
        }
    }
    // A segment still at -1 means that no other crossing was found on that side, so there is no
    // span to test the row ends against.
    if (behind.segment < 0 || ahead.segment < 0) {
        return;
    }
    // Both limits are pulled inwards by the same small distance, so that a row end lying exactly
    // on a neighbouring crossing falls outside the span.
    behind = s.MovePos(behind, kSpannenAbstand * w.dir);
    ahead = s.MovePos(ahead, -kSpannenAbstand * w.dir);
    // +1 where the curve's tangent at the start piece's end points into the area.
    const auto innen = [&](const CSpline& f, const CSplinePos& cpos, const CSplinePos& kpos,
                           uint8_t hole) {
        return s.IsDirectionInside(kpos, f.GetTangentAtPos(cpos), hole != 0, o) ? 1 : -1;
    };
    // The start piece begins on the first curve and ends on the second, so each curve is tested at
    // its own end of the piece. The signs become the curve directions of the connector, which is
    // filled in once it is known which curve the kept crossing lies on.
    const int d1 = innen(*f1, ps->m_VerzahnungVon, ps->m_KonturVon, ps->m_bZweiteListe[0]);
    const int d2 = innen(*f2, ps->m_VerzahnungBis, ps->m_KonturBis, ps->m_bZweiteListe[1]);

    // Rows at the two ends, with the fallbacks.
    Zeilen startRows;
    Zeilen farRows;
    for (POSITION pos = sections.GetHeadPosition(); pos != nullptr;) {
        const CRasterlinienAbschnitt* x = sections.GetNext(pos);
        // One end of the section within the stretch is enough, provided that it lies on this
        // area's contour.
        const auto hat = [&](const CSplinePos& from, const CSplinePos& to, int d) {
            return (w.Zaehlt(x->m_KonturStart) && w.In(x->m_KonturStart, from, to, d)) ||
                   (w.Zaehlt(x->m_KonturEnde) && w.In(x->m_KonturEnde, from, to, d));
        };
        if (hat(w.a, w.ka, w.dir)) {
            startRows.Nimm(x);
        }
        if (hat(w.ke, w.e, w.dir)) {
            farRows.Nimm(x);
        }
    }
    // Finds the section with the contour end nearest to ref, among the ends between from and to.
    // Both distances run in direction d; fromRef only says which end the measuring starts from. On
    // a closed contour that matters: with length 100, ref at 10 and an end at 30, direction 1
    // gives 20 from ref but 80 towards it.
    const auto naechster = [&](const CSplinePos& from, const CSplinePos& to, int d, bool fromRef,
                               const CSplinePos& ref) {
        Kandidat k;
        for (POSITION pos = sections.GetHeadPosition(); pos != nullptr;) {
            const CRasterlinienAbschnitt* x = sections.GetNext(pos);
            for (const CSplinePos* end : {&x->m_KonturStart, &x->m_KonturEnde}) {
                if (w.Zaehlt(*end) && w.In(*end, from, to, d)) {
                    k.Nimm(x, fromRef ? s.GetDistanceBetweenPos(ref, *end, d)
                                      : s.GetDistanceBetweenPos(*end, ref, d));
                }
            }
        }
        return k;
    };
    Kandidat b1;
    Kandidat b2;
    if (startRows.lo == nullptr) {
        // No row ends on the short stretch at the start, so the nearest rows on either side of it
        // are used. The direction searched is the one that leads from ka to a by way of e, around
        // the rest of the contour: b1 is the first row after ka, b2 the last before a.
        const int so = w.In(w.e, w.ka, w.a, 1) ? 1 : (w.In(w.e, w.ka, w.a, -1) ? -1 : 0);
        if (so == 0) {
            return;
        }
        b1 = naechster(w.ka, w.ke, so, true, w.ka);
        b2 = naechster(w.e, w.a, so, false, w.a);
    }
    Kandidat g1;
    Kandidat g2;
    if (farRows.lo == nullptr) {
        // The same fallback for the far end. Without a direction g1 and g2 stay empty, and the
        // missing last row ends the search below.
        const int fo = w.In(w.a, w.ke, w.e, 1) ? 1 : (w.In(w.a, w.ke, w.e, -1) ? -1 : 0);
        if (fo != 0) {
            g1 = naechster(w.ke, w.ka, fo, true, w.ke);
            g2 = naechster(w.a, w.e, fo, false, w.e);
        }
    }
    // Only used to decide whether the walk goes up or down. The value -1 occurs just when no far
    // row exists at all, and in that case the worker returns before walking.
    const int farRef = farRows.lo != nullptr ? farRows.lo->m_ZeilenNr
                       : g1.section != nullptr ? g1.Zeile()
                       : g2.section != nullptr ? g2.Zeile()
                                               : -1;
    const CRasterlinienAbschnitt* start = nullptr;
    bool up = true;
    if (startRows.lo != nullptr) {
        // The walk begins at the start row furthest from the far end. With start rows 3 to 6 and
        // far rows 12 to 15 it goes up from 3 to 11; with the two ends exchanged it goes down from
        // 15 to 7.
        up = startRows.lo->m_ZeilenNr <= farRef;
        start = up ? startRows.lo : startRows.hi;
    } else if (b1.section != nullptr && b2.section != nullptr) {
        up = b1.Zeile() <= farRef;
        // Of the two fallback rows the one nearer the far end is taken, the higher when going up
        // and the lower when going down. For b1 in row 5, b2 in row 4 and a far row 12 the walk
        // starts at b1.
        const bool b1Hoeher = b1.Zeile() >= b2.Zeile();
        start = up == b1Hoeher ? b1.section : b2.section;
    }
    int last = 0;
    bool hatLetzte = true;
    if (farRows.lo != nullptr) {
        // Stops one row short of the rows that already touch the far stretch.
        last = up ? farRows.lo->m_ZeilenNr - 1 : farRows.hi->m_ZeilenNr + 1;
    } else if (g1.section != nullptr || g2.section != nullptr) {
        // A single fallback row stands in for both. Of two, the one reached first ends the walk.
        const int r1 = g1.section != nullptr ? g1.Zeile() : g2.Zeile();
        const int r2 = g2.section != nullptr ? g2.Zeile() : g1.Zeile();
        last = up ? std::min(r1, r2) : std::max(r1, r2);
    } else {
        hatLetzte = false;
    }
    if (start == nullptr || !hatLetzte) {
        return;
    }

    // The row walk: the widest row, or the first wide enough on both sides.
    struct Behalten {
        // The best row so far: ende and k bound its measured side, anderesEnde is the opposite end
        // of the section. anderer is set only if the other side also ends on a curve, and it later
        // decides between a double and a single bridge.
        Schnitt ende;
        Schnitt k;
        Schnitt anderer;
        Schnitt anderesEnde;
        std::shared_ptr<const CSpline> row;
        int zeile = 0;
        int konturRichtung = 0;
    } kept;
    double maximum = 0.0;
    const auto spanne = [&](const Schnitt& x) {
        // A crossing without a contour lies on a curve and passes unchecked; a contour end has to
        // be on this contour and within the span.
        return x->m_pKontur == nullptr ||
               (x->m_nKonturNr == nr && w.In(x->m_KonturPos, behind, ahead, w.dir));
    };
    LaufeZeilen(fill, start, up, last, sections, [&](const CRasterlinienAbschnitt& section) {
        CSFloatVectArray points;
        section.m_Zeile.GetPoints(points);
        const auto row = std::make_shared<const CSpline>(points, false);
        const Enden ends = EndenVon(fill, section, row);
        Schnitt k1;
        Schnitt k2;
        const Fall fall1 = Schneide(fill, c1, c2, f1, section, row, k1);
        const Fall fall2 = Schneide(fill, c2, c1, f2, section, row, k2);
        Schnitt p1;
        Schnitt p2;
        // p1 is what the row runs to from e1, p2 what it runs to from e2. With both curves inside,
        // these are the nearer curve for each end, which leaves out the strip between the curves.
        // With one curve inside, one side reaches from the contour to that curve and the other is
        // the whole section. For e1 at 10, the curve at 40, the second curve before the section
        // and e2 at 90 on a straight row, l1 is 30 and l2 is 80.
        if (fall1 == Fall::Innen && fall2 == Fall::Innen) {
            const bool k1Frueher = k1->m_BrueckenPos <= k2->m_BrueckenPos;
            p1 = k1Frueher ? k1 : k2;
            p2 = k1Frueher ? k2 : k1;
        } else if (fall1 == Fall::Innen && fall2 == Fall::Davor) {
            p1 = k1;
            p2 = ends.e1;
        } else if (fall1 == Fall::Innen && fall2 == Fall::Dahinter) {
            p1 = ends.e2;
            p2 = k1;
        } else if (fall1 == Fall::Davor && fall2 == Fall::Innen) {
            p1 = k2;
            p2 = ends.e1;
        } else if (fall1 == Fall::Dahinter && fall2 == Fall::Innen) {
            p1 = ends.e2;
            p2 = k2;
        } else {
            p1 = ends.e2;
            p2 = ends.e1;
        }
        // Rows that end on no known contour or meet neither curve are passed over, and the walk
        // goes on.
        if (ends.e1->m_pKontur == nullptr || ends.e2->m_pKontur == nullptr ||
            (p1->m_pKurve == nullptr && p2->m_pKurve == nullptr)) {
            return true;
        }
        const auto punkt = [&](const Schnitt& x) { return row->GetPointAtPos(x->m_BrueckenPos); };
        const double l1 = (punkt(ends.e1) - punkt(p1)).GetLength();
        const double l2 = (punkt(ends.e2) - punkt(p2)).GetLength();
        const bool gueltig1 = spanne(ends.e1) && spanne(p1);
        const bool gueltig2 = spanne(ends.e2) && spanne(p2);
        if (!gueltig1 && !gueltig2) {
            return true;
        }
        // A row is rated by its narrower side, or by its only valid one. The kept row is the one
        // where this rating is largest: ratings of 2, 5 and 4 keep the second row if none reaches
        // the minimum on both sides.
        const bool seite1 = gueltig1 && (!gueltig2 || l1 < l2);
        const double mass = seite1 ? l1 : l2;
        if (mass > maximum) {
            maximum = mass;
            kept.ende = seite1 ? ends.e1 : ends.e2;
            kept.k = seite1 ? p1 : p2;
            const Schnitt& other = seite1 ? p2 : p1;
            kept.anderer = other->m_pKurve != nullptr ? other : nullptr;
            kept.anderesEnde = seite1 ? ends.e2 : ends.e1;
            kept.row = row;
            kept.zeile = section.m_ZeilenNr;
            // The direction along the contour that leads from the kept end to e before it reaches
            // the opposite end of the row. If neither does, it is 0 and no bridge is built.
            kept.konturRichtung =
                w.In(w.e, kept.ende->m_KonturPos, kept.anderesEnde->m_KonturPos, 1)    ? 1
                : w.In(w.e, kept.ende->m_KonturPos, kept.anderesEnde->m_KonturPos, -1) ? -1
                                                                                       : 0;
            // Both sides have to reach the minimum here, even if only one of them was valid for
            // the rating. Further rows could be wider still, but the first sufficient one is
            // wanted.
            if (l1 >= minBreite && l2 >= minBreite) {
                return false;
            }
        }
        return true;
    });
    // Nothing is built if no row was kept, if the best one is the start row itself, or if the
    // measured side runs from contour to contour, so that k is not on a curve.
    if (kept.ende == nullptr || kept.zeile == start->m_ZeilenNr || kept.k == nullptr ||
        kept.k->m_pKurve == nullptr || kept.konturRichtung == 0 || kept.ende->m_pKontur == nullptr) {
        return;
    }

    // The bridge, its crossings and its connector.
    auto connector = std::make_unique<CVerzahnungsBruecke>();
    // The direction along the bridge from its contour end to the curve crossing: 1 if the contour
    // end comes first on the row.
    connector->m_nRichtung = kept.ende->m_BrueckenPos < kept.k->m_BrueckenPos ? 1 : -1;
    CSFloatVectArray* bridge = NeueBruecke(fill, *kept.row);
    const bool zwei = kept.anderer != nullptr;
    // With a second curve the contour may be followed both ways from here, with a single one only
    // in the direction found above.
    CVerzahnungsSchnittpunkt* kontur =
        KonturEnde(fill, *kept.ende, bridge,
                   zwei ? CVerzahnungsSchnittpunkt::RolleBrueckeDoppelt
                        : CVerzahnungsSchnittpunkt::RolleBrueckeEinfach,
                   zwei, kept.konturRichtung);
    crossings.AddTail(kontur);
    CVerzahnungsSchnittpunkt* zweiter = nullptr;
    if (zwei) {
        zweiter = AufBruecke(*kept.anderer, bridge,
                             CVerzahnungsSchnittpunkt::RolleZweiteKurve |
                                 CVerzahnungsSchnittpunkt::RolleBrueckeDoppelt);
        crossings.AddTail(zweiter);
    }
    CVerzahnungsSchnittpunkt* kurve =
        AufBruecke(*kept.k, bridge,
                   CVerzahnungsSchnittpunkt::RolleErsteKurve |
                       (zwei ? CVerzahnungsSchnittpunkt::RolleBrueckeDoppelt
                             : CVerzahnungsSchnittpunkt::RolleBrueckeEinfach));
    crossings.AddTail(kurve);
    connector->m_pKonturSchnitt = kontur;
    connector->m_pZweiterKurvenSchnitt = zweiter;
    connector->m_pKurvenSchnitt = kurve;
    connector->m_nKonturRichtung = kept.konturRichtung;
    // The kept crossing may lie on either curve, because the sides were sorted by their place on
    // the row, so the direction is looked up by curve.
    connector->m_nKurvenRichtung = kurve->m_pKurve == c1 ? d1 : d2;
    if (zweiter != nullptr) {
        connector->m_nZweiteKurvenRichtung = zweiter->m_pKurve == c1 ? d1 : d2;
    }

    // The crossings the bridge cuts off.
    CSplinePos ersetzt{0.0, -1, 0};
    CSplinePos geloescht{0.0, -1, 0};
    // The ends of the row split the contour into two stretches.
    const CSplinePos& r0 = kept.ende->m_KonturPos;
    const CSplinePos& r1 = kept.anderesEnde->m_KonturPos;
    if (!zwei) {
        const bool vor = w.In(pe->m_KonturVon, r0, r1, 1);
        const bool rueck = w.In(pe->m_KonturVon, r0, r1, -1);
        if (vor || rueck) {
            // The end piece lies on one stretch, so the start piece's crossing to be replaced is
            // sought on the other, in the opposite direction. If the end piece lies on neither, no
            // crossing is taken out.
            const int so = rueck ? -1 : 1;
            ersetzt = w.In(ps->m_KonturVon, r0, r1, -so) ? ps->m_KonturVon : ps->m_KonturBis;
        }
    } else {
        // A double bridge takes out both ends of the start piece. The one further from the kept
        // contour end is replaced, the nearer one deleted: with 12 for m_KonturVon and 3 for
        // m_KonturBis, the former goes to the connector and the latter is freed. Equal distances
        // replace m_KonturVon.
        const double a0 = s.GetShortestDistanceBetweenPos(ps->m_KonturVon, r0);
        const double a1 = s.GetShortestDistanceBetweenPos(ps->m_KonturBis, r0);
        ersetzt = a0 >= a1 ? ps->m_KonturVon : ps->m_KonturBis;
        geloescht = a0 >= a1 ? ps->m_KonturBis : ps->m_KonturVon;
    }
    if (ersetzt.segment >= 0) {
        // The crossing leaves the list but stays alive in the connector; this is null if no entry
        // matches both the position and the curve.
        connector->m_pErsetzt = Entferne(crossings, nr, ersetzt, kurve->m_nKurvenIndex);
    }
    if (zwei && geloescht.segment >= 0) {
        delete Entferne(crossings, nr, geloescht, zweiter->m_nKurvenIndex);
    }
    // Handed over only now that all its fields are set; until then the unique_ptr owns the
    // connector.
    connectors.AddTail(connector.release());
    MarkenLoeschen(crossings);
    changed = true;
}

namespace {

// The procedure the single-curve workers share; kind 2 or 3.
void EngstelleEinzeln(int kind, COutlineObject& fill, const CFarbVerlaufsNachbar& link,
                      double minBreite, const CSpline& s, int32_t nr, int16_t o,
                      const CRasterlinienAbschnListe& sections, CSchnittpunktListe& crossings,
                      CBrueckenListe& connectors, bool& changed) {
    // Unlike the worker for two curves, this one does not look for the best row: the first row
    // that is wide enough decides, and the bridge is built from within the walk. The kind selects
    // the curve, the contour stretch, the range of rows and the contour direction.
    Engstelle w{fill, link, minBreite, s, nr, o, sections, crossings, connectors, changed};
    const CFarbVerlaufsRandstueck* ps = link.GetStartStueck();
    const CFarbVerlaufsRandstueck* pe = link.GetEndStueck();
    if (ps == nullptr || pe == nullptr || !w.Lage()) {
        return;
    }
    const bool art2 = kind == 2;
    CSFloatVectArray* c = art2 ? link.GetZweiteKurve() : link.GetErsteKurve();
    CSFloatVectArray* partner = art2 ? link.GetErsteKurve() : link.GetZweiteKurve();
    const auto f = OffeneKurve(c);
    if (f == nullptr) {
        return;
    }
    // For kind 3 the start piece already gives the place on the curve. For kind 2 it is the point
    // of the second curve nearest to the contour position a.
    CSplinePos tangentPos = ps->m_VerzahnungVon;
    if (art2) {
        double t = 0.0;
        int16_t segment = 0;
        f->GetNearestPos(s.GetPointAtPos(w.a), &t, &segment);
        tangentPos = CSplinePos(t, segment);
    }
    const CSplinePos& konturPos = art2 ? w.a : ps->m_KonturVon;
    const uint8_t loch = art2 ? pe->m_bZweiteListe[1] : ps->m_bZweiteListe[0];
    const int d = s.IsDirectionInside(konturPos, f->GetTangentAtPos(tangentPos), loch != 0, o) ? 1 : -1;
    const auto innen = [&](const CSplinePos& x) {
        return art2 ? w.In(x, w.a, w.e, w.dir) : link.LiegtZwischen(x, nr, s);
    };
    // The nearest rows around the two ends of the link's stretch: ia and ie just inside at a and
    // e, oe just past e and oa just before a. Each section end is sorted on its own, so one
    // section can serve on both sides.
    Kandidat ia;
    Kandidat ie;
    Kandidat oe;
    Kandidat oa;
    Zeilen alle;
    for (POSITION pos = sections.GetHeadPosition(); pos != nullptr;) {
        const CRasterlinienAbschnitt* x = sections.GetNext(pos);
        for (const CSplinePos* end : {&x->m_KonturStart, &x->m_KonturEnde}) {
            if (!w.Zaehlt(*end)) {
                continue;
            }
            alle.Nimm(x);
            if (innen(*end)) {
                ia.Nimm(x, s.GetDistanceBetweenPos(w.a, *end, w.dir));
                ie.Nimm(x, s.GetDistanceBetweenPos(*end, w.e, w.dir));
            } else {
                oe.Nimm(x, s.GetDistanceBetweenPos(w.e, *end, w.dir));
                oa.Nimm(x, s.GetDistanceBetweenPos(*end, w.a, w.dir));
            }
        }
    }
    // oa is needed only for the start row of kind 3, so kind 2 goes on without it.
    if (ia.section == nullptr || ie.section == nullptr || oe.section == nullptr ||
        (!art2 && oa.section == nullptr)) {
        return;
    }
    const bool up = oe.Zeile() >= ia.Zeile();
    const CRasterlinienAbschnitt* start = nullptr;
    int last = 0;
    if (art2) {
        // Kind 2 covers all rows that touch the contour, from one extreme to the other.
        start = up ? alle.lo : alle.hi;
        last = up ? alle.hi->m_ZeilenNr : alle.lo->m_ZeilenNr;
    } else {
        const bool oaHoeher = oa.Zeile() >= ia.Zeile();
        const bool oaTiefer = oa.Zeile() <= ia.Zeile();
        // Kind 3 starts at the later of oa and ia in walking direction and stops at the earlier of
        // ie and oe. With oa in row 5, ia in 4, ie in 11 and oe in 12 the walk goes up from 5 to
        // 11; as the start row and the row of ie are refused below, rows 6 to 10 can carry the
        // bridge.
        start = up ? (oaHoeher ? oa.section : ia.section) : (oaTiefer ? oa.section : ia.section);
        last = up ? std::min(ie.Zeile(), oe.Zeile()) : std::max(ie.Zeile(), oe.Zeile());
    }
    const int konturRichtung = art2 ? -w.dir : w.dir;
    // Tells whether a row end can be the contour end of the bridge. Ends without a contour are
    // refused first, which KonturEnde relies on when it reads the contour.
    const auto zeilenEnde = [&](const Schnitt& x) {
        if (x->m_pKontur == nullptr) {
            return false;
        }
        if (art2) {
            return x->m_nKonturNr == nr && w.In(x->m_KonturPos, ps->m_KonturVon, pe->m_KonturBis, w.dir);
        }
        return link.LiegtZwischen(x->m_KonturPos, x->m_nKonturNr, s);
    };
    LaufeZeilen(fill, start, up, last, sections, [&](const CRasterlinienAbschnitt& section) {
        CSFloatVectArray points;
        section.m_Zeile.GetPoints(points);
        const auto row = std::make_shared<const CSpline>(points, false);
        const Enden ends = EndenVon(fill, section, row);
        CXPointArray found;
        row->Intersect(*f, found, 0, 0, -1, -1, kKreuzungsToleranz);
        Schnitt k;
        for (int i = 0; i < found.GetSize() && k == nullptr; ++i) {
            const CSplinePos p = found.GetAt(i).GetPos1();
            // The first crossing strictly between the section's ends is used; one that falls
            // exactly on an end does not count.
            if (ends.e1->m_BrueckenPos < p && p < ends.e2->m_BrueckenPos) {
                k = KurvenSchnitt(fill, c, partner, f, section, row, found.GetAt(i));
            }
        }
        if (k == nullptr) {
            return true;
        }
        Schnitt r;
        if (zeilenEnde(ends.e1)) {
            r = ends.e1;
        }
        // If both ends qualify, the second one is used.
        if (zeilenEnde(ends.e2)) {
            r = ends.e2;
        }
        if (r == nullptr) {
            return true;
        }
        // The straight distance from the curve crossing to the contour point itself, not a length
        // along the row.
        const double breite =
            (row->GetPointAtPos(k->m_BrueckenPos) - s.GetPointAtPos(r->m_KonturPos)).GetLength();
        if (breite < minBreite) {
            return true;
        }
        const int zeile = section.m_ZeilenNr;
        // The first wide row ends the walk even if it cannot carry a bridge. Wider rows further on
        // are not tried, so in this case the link is left unchanged.
        if (konturRichtung == 0 || zeile == start->m_ZeilenNr || zeile == ia.Zeile() ||
            zeile == ie.Zeile()) {
            return false;
        }
        auto connector = std::make_unique<CVerzahnungsBruecke>();
        connector->m_nRichtung = r->m_BrueckenPos < k->m_BrueckenPos ? 1 : -1;
        CSFloatVectArray* bridge = NeueBruecke(fill, *row);
        CVerzahnungsSchnittpunkt* kontur = KonturEnde(
            fill, *r, bridge, CVerzahnungsSchnittpunkt::RolleBrueckeEinfach, false, konturRichtung);
        crossings.AddTail(kontur);
        CVerzahnungsSchnittpunkt* kurve =
            AufBruecke(*k, bridge,
                       CVerzahnungsSchnittpunkt::RolleErsteKurve |
                           CVerzahnungsSchnittpunkt::RolleBrueckeEinfach);
        crossings.AddTail(kurve);
        connector->m_pKonturSchnitt = kontur;
        connector->m_pKurvenSchnitt = kurve;
        connector->m_nKonturRichtung = konturRichtung;
        connector->m_nKurvenRichtung = d;
        connectors.AddTail(connector.release());
        // The crossing at a on the start piece's first curve is cut off by the bridge. It is
        // freed, not stored in the connector as for kind 1; if none matches, the delete acts on
        // null and has no effect.
        delete Entferne(crossings, nr, w.a, ps->m_VerzahnungNr[0]);
        MarkenLoeschen(crossings);
        changed = true;
        // Ends the walk, so a link gets at most one bridge.
        return false;
    });
}

}  // namespace

// Kind 2 works on the link's second curve, with the first as partner, and leaves the bridge
// against the link's contour direction.
void EngstelleArt2(COutlineObject& fill, const CFarbVerlaufsNachbar& link, double minBreite,
                   const CSpline& s, int32_t nr, int16_t o, const CRasterlinienAbschnListe& sections,
                   CSchnittpunktListe& crossings, CBrueckenListe& connectors, bool& changed) {
    EngstelleEinzeln(2, fill, link, minBreite, s, nr, o, sections, crossings, connectors, changed);
}

// Kind 3 works on the link's first curve, with the second as partner, and leaves the bridge in the
// link's contour direction.
void EngstelleArt3(COutlineObject& fill, const CFarbVerlaufsNachbar& link, double minBreite,
                   const CSpline& s, int32_t nr, int16_t o, const CRasterlinienAbschnListe& sections,
                   CSchnittpunktListe& crossings, CBrueckenListe& connectors, bool& changed) {
    EngstelleEinzeln(3, fill, link, minBreite, s, nr, o, sections, crossings, connectors, changed);
}

}  // namespace farbverlauf

using namespace farbverlauf;

void COutlineObject::BerechneEngstellen(int flags, CSchnittpunktListe& crossings,
                                        CBrueckenListe& connectors,
                                        CFarbVerlaufsGebietListe& areas, bool& error) {
    // Connectors and the error flag are reset before the width is checked, so a minimum width of 0
    // switches the step off and still leaves both in a defined state.
    connectors.DeleteAll();
    error = false;
    if (m_FVMindestBreite == 0.0) {
        return;
    }
    CRasterlinienAbschnListe sections;
    {
        // The record is needed only to compute the rows; the enclosing block ends its life before
        // the search begins.
        Outlinestruct record;
        BuildOutlinestruct(*this, record, flags, FALSE);
        BerechneRasterlinien(record, sections, flags);
    }
    bool changed = false;
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* area = areas.GetNext(pos);
        // The spline comes from the area's group contour, and the group number is passed along as
        // the contour number. Row ends count in the workers only if their tag equals that number,
        // so the two have to describe the same contour.
        const CSpline s(area->m_GruppenKontur, true);
        const int16_t o = s.GetOrientation(nullptr, nullptr, nullptr, nullptr);
        // The links are built afresh for each area and dropped after its turn. Bridges change the
        // crossings at once, so later links already see them, while the areas stay as they were
        // until the loop is over.
        area->NachbarnAufbauen(areas, m_Verzahnungslinien);
        for (POSITION n = area->m_Nachbarn.GetHeadPosition(); n != nullptr;) {
            const CFarbVerlaufsNachbar* link = area->m_Nachbarn.GetNext(n);
            switch (link->m_nArt) {
            case 1:
                EngstelleArt1(*this, *link, m_FVMindestBreite, s, area->m_nGruppe, o, sections,
                              crossings, connectors, changed);
                break;
            case 2:
                EngstelleArt2(*this, *link, m_FVMindestBreite, s, area->m_nGruppe, o, sections,
                              crossings, connectors, changed);
                break;
            case 3:
                EngstelleArt3(*this, *link, m_FVMindestBreite, s, area->m_nGruppe, o, sections,
                              crossings, connectors, changed);
                break;
            default:
                break;
            }
        }
        area->m_Nachbarn.DeleteAll();
    }
    if (changed) {
        // The rebuild has to wait for the end of the loop, because it empties the very list the
        // loop runs over. One rebuild covers all the bridges, and it is skipped when none was
        // made.
        BaueGebiete(crossings, connectors, areas, error);
    }
    // The sections are freed last, as the walks hold plain pointers into this list.
    sections.DeleteAll();
}

CRasterlinienAbschnitt* COutlineObject::FindeNachbarabschnitt(
    const CRasterlinienAbschnitt& section, bool upward,
    const CRasterlinienAbschnListe& sections) const {
    // Looks exactly one row up or down; a row without a fitting section is not skipped, which ends
    // the walk of the caller.
    const int32_t row = section.m_ZeilenNr + (upward ? 1 : -1);
    const CSFloatVectArray* a = GetKonturByIndex(section.m_KonturStart.tag);
    const CSFloatVectArray* b = GetKonturByIndex(section.m_KonturEnde.tag);
    if (a == nullptr || b == nullptr) {
        return nullptr;
    }
    const CSpline sa(*a, true);
    const CSpline sb(*b, true);
    CRasterlinienAbschnitt* best = nullptr;
    double bestD = kFern;
    for (POSITION pos = sections.GetHeadPosition(); pos != nullptr;) {
        CRasterlinienAbschnitt* x = sections.GetNext(pos);
        // The neighbour has to start and end on the same two contours as the section. Where a row
        // is interrupted by another contour, such as a hole, its parts therefore do not continue
        // the section.
        if (x == nullptr || x->m_ZeilenNr != row ||
            x->m_KonturStart.tag != section.m_KonturStart.tag ||
            x->m_KonturEnde.tag != section.m_KonturEnde.tag) {
            continue;
        }
        // How far the ends move along the contours if start follows start and end follows end; the
        // better of the two sides counts.
        const double gerade =
            std::min(sa.GetShortestDistanceBetweenPos(section.m_KonturStart, x->m_KonturStart),
                     sb.GetShortestDistanceBetweenPos(section.m_KonturEnde, x->m_KonturEnde));
        const double gekreuzt =
            std::min(sa.GetShortestDistanceBetweenPos(section.m_KonturStart, x->m_KonturEnde),
                     sb.GetShortestDistanceBetweenPos(section.m_KonturEnde, x->m_KonturStart));
        // A candidate whose ends fit better crosswise is refused even if it is the nearest. With 3
        // straight and 8 crossed it is taken; another with 2 straight and 1 crossed is not. Equal
        // values are refused too. The result still belongs to sections and is null if nothing
        // fits.
        if (gerade < bestD && gerade < gekreuzt) {
            bestD = gerade;
            best = x;
        }
    }
    return best;
}
