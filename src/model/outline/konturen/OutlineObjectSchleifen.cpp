// The loop check of a complex-fill contour: self-intersections, the class of
// the loop each one cuts off, and whether cut lines make a loop harmless.
#include <memory>

#include "geometry/FloatLine.h"
#include "geometry/ObjectLists.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineObject.h"

namespace {

// Self-intersections closer than this count as one.
constexpr double kSchnittToleranz = 0.5;
// A loop starts with the crossing point unless it lies this near to the end
// of its segment; a crossing point beyond this into its segment ends it.
constexpr double kPunktAbstand = 1.0;
// Loop classes: the loop runs with the contour (1), against it with or
// without the crossing turning its way (2, 3), or lies inside it (4).
constexpr int16_t kKlasseMitKontur = 1;
constexpr int16_t kKlasseGegenGedreht = 2;
constexpr int16_t kKlasseGegen = 3;
constexpr int16_t kKlasseInnen = 4;
constexpr int kLinienModusBisB = 1;

// The two positions of a crossing in the asked order.
void Reihenfolge(const CXPoint& x, bool getauscht, CSplinePos& q1, CSplinePos& q2) {
    q1 = getauscht ? x.GetPos2() : x.GetPos1();
    q2 = getauscht ? x.GetPos1() : x.GetPos2();
}

// The point of the spline at pos with the kind word of its segment's point.
CSFloatVect PunktBei(const CSpline& spline, const CSFloatVectArray& kontur, CSplinePos pos) {
    return CSFloatVect(spline.GetPointAtPos(pos), kontur.GetAt(pos.segment).kind);
}

// The contour points from after from's segment start up to to's segment,
// over the end of the contour when to lies before from.
void HaengePunkteAn(const CSFloatVectArray& kontur, CSplinePos from, CSplinePos to,
                    CSFloatVectArray& schleife) {
    // A stretch from segment 2 to segment 4 adds points 3 and 4; from segment 8 to segment 1 of a
    // ten-point contour it adds 9, 0 and 1.
    if (to.segment >= from.segment) {
        for (int i = from.segment + 1; i <= to.segment; ++i) {
            schleife.Add(kontur.GetAt(i));
        }
        return;
    }
    for (int i = from.segment + 1; i < kontur.GetSize(); ++i) {
        schleife.Add(kontur.GetAt(i));
    }
    for (int i = 0; i <= to.segment; ++i) {
        schleife.Add(kontur.GetAt(i));
    }
}

}  // namespace

// The result says that something was found, not that it is an error: crossings judged harmless by
// the cut test also return true but leave FehlerCode as it was. A missing contour or one with at
// most two points returns false.
bool COutlineObject::PruefeKonturSchleifen(CSFloatVectArray* contour, const CSpline* spline,
                                           bool cutContext, const CSPArray* cutPositions) {
    if (contour == nullptr || contour->GetSize() <= 2) {
        return false;
    }
    CSpline s;
    if (spline != nullptr) {
        s.CopySegments(*spline, -1, -1);
    } else {
        s.Create(*contour, CSpline::OptionClosed, -1, -1);
    }
    const int nummer = FehlerKonturNummer(contour);
    // Taken before the search because both outcomes use it: the cut test compares loops against
    // it, and a contour without crossings is still reported when it has no orientation (0).
    const int16_t o = GetKonturOrientierung(contour, &s);
    CXPointArray kreuzungen;
    if (s.FindSelfIntersections(kSchnittToleranz, kreuzungen)) {
        const bool harmlos = cutContext && cutPositions != nullptr &&
                             !SchleifeMitSchnitt(contour, s, o, kreuzungen, cutPositions);
        if (!harmlos) {
            FehlerCode = kFehlerSchleife;
            if (nummer >= 0) {
                FehlerKontur = nummer;
                FehlerPunkt = kreuzungen.GetAt(0).segment1;
            }
        }
        return true;
    }
    if (o != 0) {
        return false;
    }
    FehlerCode = kFehlerSchleife;
    if (nummer >= 0) {
        FehlerKontur = nummer;
    }
    return true;
}

// Returns true when some crossing cuts off a loop of class 2 or 3 that carries a cut position. An
// orientation of 0 also returns true, since the loops then have nothing to be compared with.
bool COutlineObject::SchleifeMitSchnitt(CSFloatVectArray* contour, const CSpline& spline,
                                        int16_t orientation, const CXPointArray& crossings,
                                        const CSPArray* cutPositions) {
    if (orientation == 0) {
        return true;
    }
    for (int i = 0; i < crossings.GetSize(); ++i) {
        const CXPoint x = crossings.GetAt(i);
        // One crossing splits the closed contour in two: the way from its first position to its
        // second, and the remaining way round. Either part may be the loop, so both orders are
        // classified.
        for (const bool getauscht : {false, true}) {
            CSplinePos a;
            CSplinePos b;
            Reihenfolge(x, getauscht, a, b);
            bool aufSchleife = false;
            const int16_t klasse = KlassifiziereSchleife(contour, spline, orientation, a, b,
                                                         crossings, cutPositions, &aufSchleife);
            if ((klasse == kKlasseGegenGedreht || klasse == kKlasseGegen) && aufSchleife) {
                return true;
            }
        }
    }
    return false;
}

// Walks the contour from a to b, leaving out what other crossings cut off on the way, then derives
// the class from two orientations and the turn at the crossing. With a at 10, b at 60 and another
// crossing at 20 and 40, it covers 10 to 20, jumps, and covers 40 to 60. A cut at 30 is therefore
// not on the loop.
int16_t COutlineObject::KlassifiziereSchleife(CSFloatVectArray* contour, const CSpline& spline,
                                              int16_t orientation, CSplinePos a, CSplinePos b,
                                              const CXPointArray& crossings,
                                              const CSPArray* cutPositions, bool* onLoop) {
    if (onLoop != nullptr) {
        *onLoop = false;
    }
    CSFloatVectArray schleife;
    CSPArrayList spannen;
    // On a segment of length 12 a start at 10.5 is added, one at 11.5 is not: the next contour
    // point lies within 1.0 of it.
    if (a.t < spline.GetSegmentLength(a.segment) - kPunktAbstand) {
        schleife.Add(PunktBei(spline, *contour, a));
    }
    CSplinePos from = a;
    // The bound of one round more than there are crossings ends the walk even if the jumps lead in
    // a circle.
    for (int runde = 0; runde <= crossings.GetSize(); ++runde) {
        CSplinePos to = b;
        CSplinePos naechster;
        bool sprung = false;
        for (int i = 0; i < crossings.GetSize(); ++i) {
            for (const bool getauscht : {false, true}) {
                CSplinePos q1;
                CSplinePos q2;
                Reihenfolge(crossings.GetAt(i), getauscht, q1, q2);
                // Each match shortens the span, so after the loop `to` is the first crossing
                // position met after `from`. Excluding `from` keeps the walk from taking again the
                // crossing it has just jumped across.
                if (spline.IsPosBetween(q1, from, to) && q1.IsDifferent(from) &&
                    q1.IsDifferent(to)) {
                    to = q1;
                    naechster = q2;
                    sprung = true;
                }
            }
        }
        auto spanne = std::make_unique<CSPArray>();
        spanne->Add(from);
        spanne->Add(to);
        spannen.AddTail(spanne.release());
        for (int i = 0; cutPositions != nullptr && i < cutPositions->GetSize(); ++i) {
            if (onLoop != nullptr && spline.IsPosBetween(cutPositions->GetAt(i), from, to)) {
                *onLoop = true;
            }
        }
        HaengePunkteAn(*contour, from, to, schleife);
        if (to.t > kPunktAbstand) {
            schleife.Add(PunktBei(spline, *contour, to));
        }
        if (schleife.GetSize() > 0) {
            schleife.ElementAtLast().kind |= TeilungsPunkt::Ecke;
        }
        if (!sprung) {
            break;
        }
        from = naechster;
    }
    if (schleife.GetSize() > 0) {
        schleife.ElementAt(0).kind |= TeilungsPunkt::Ecke;
        const CSFloatVect erster = schleife.GetAt(0);
        // The list has to end exactly on its first point. A last point 0.4 away is overwritten by
        // the first; one 5.0 away stays and the first is added behind it.
        if ((CFloatVect(schleife.GetAt(schleife.GetSize() - 1)) - erster).GetLength() >
            kPunktAbstand) {
            schleife.Add(erster);
        } else {
            schleife.SetAt(schleife.GetSize() - 1, erster);
        }
    }
    const int16_t y = CSpline(schleife, false).GetOrientation(nullptr, nullptr, nullptr, nullptr);
    // The loop's own orientation must not replace the contour's cached one.
    const SHORT gemerkt = contour->GetOrientationCache();
    // y judges the collected points alone, while z goes through the contour's spline with the
    // walked spans, which can be dropped only after this call.
    const int16_t z = GetKonturOrientierung(contour, &spline, &spannen);
    contour->SetOrientation(gemerkt);
    spannen.RemoveAll(true);

    const CFloatVect ta = spline.GetTangentAtPos(a);
    const CFloatVect tb = spline.GetTangentAtPos(b);
    const double kreuz = ta.Cross(CFloatVect(-tb.x, -tb.y));
    const bool gedreht = (orientation > 0 && kreuz > 0.0) || (orientation < 0 && kreuz < 0.0);
    // With one orientation unknown only the turn at the crossing is left to decide, so the result
    // is 2 or 1 and never 3 or 4.
    if (orientation == 0 || y == 0 || z == 0) {
        return gedreht ? kKlasseGegenGedreht : kKlasseMitKontur;
    }
    // The order of the tests matters. For orientation 1, z of 1 gives class 1 whatever y is; z of
    // -1 gives 4 with y of 1, and 2 or 3 with y of -1.
    if (z == orientation) {
        return kKlasseMitKontur;
    }
    if (y == orientation) {
        return kKlasseInnen;
    }
    return gedreht ? kKlasseGegenGedreht : kKlasseGegen;
}

// The position takes the place of the cut positions in KlassifiziereSchleife, so the onLoop result
// tells whether this one position lies on the loop. An orientation of 0 counts as inside.
bool COutlineObject::PositionInInnenschleife(CSFloatVectArray* contour, const CSpline& spline,
                                             const int16_t* orientation, CSplinePos pos) {
    const int16_t r =
        orientation != nullptr ? *orientation : GetKonturOrientierung(contour, &spline);
    if (r == 0) {
        return true;
    }
    CXPointArray kreuzungen;
    if (!spline.FindSelfIntersections(kSchnittToleranz, kreuzungen)) {
        return false;
    }
    CSPArray position;
    position.Add(pos);
    for (int i = 0; i < kreuzungen.GetSize(); ++i) {
        for (const bool getauscht : {false, true}) {
            CSplinePos a;
            CSplinePos b;
            Reihenfolge(kreuzungen.GetAt(i), getauscht, a, b);
            bool aufSchleife = false;
            if (KlassifiziereSchleife(contour, spline, r, a, b, kreuzungen, &position,
                                      &aufSchleife) == kKlasseInnen &&
                aufSchleife) {
                return true;
            }
        }
    }
    return false;
}

// Holes are tried in order up to the first hit; without holes the result is false.
bool COutlineObject::SegmentKreuztLoch(CFloatVect a, CFloatVect b) const {
    CXSplineLineArray treffer;
    for (int i = 0; i < m_Lochkurven.GetCount(); ++i) {
        const CSpline loch(*m_Lochkurven.GetAt(i), true);
        treffer.RemoveAll();
        loch.IntersectLine(CFloatLine(a, b), kLinienModusBisB, treffer, -1, -1);
        if (treffer.GetSize() > 0) {
            return true;
        }
    }
    return false;
}
