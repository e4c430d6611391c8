// Contour nodes for cut lines: the node a cut end meets a contour at, found
// or made without spoiling the curve, and the shifting of every reference
// into the contour (point positions, spline positions, direction curves and
// the cut records) when a node is inserted or removed.

#include <algorithm>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/konturen/KnotenAnPos.h"

namespace {

// A neighbouring node this near (box test) is reused or moved aside.
constexpr double kKnotenToleranz = 2.0;
// Corner turns: a node whose curve turns is kept as a corner.
constexpr double kEckToleranz = 0.34;
constexpr double kFormEckToleranz = 0.1;
// A moved node starts this far along its segment (at least), samples in
// steps of the node tolerance over at most this window.
constexpr double kSchiebeAnteil = 0.05;
constexpr double kSchiebeStart = 1.1 * kKnotenToleranz;
constexpr double kSchiebeFenster = 10.0 * kKnotenToleranz;

CSpline Neu(const CSFloatVectArray& kontur) {
    CSpline spline;
    spline.Create(kontur, CSpline::OptionClosed, -1, -1);
    return spline;
}

void Ersetze(CSpline& ziel, const CSFloatVectArray& kontur) {
    ziel.Create(kontur, CSpline::OptionClosed, -1, -1);
}

bool IstSchnittKante(const CSFloatVectArray& kontur, int s) {
    return s >= 0 && s + 1 < kontur.GetSize() && (kontur.GetAt(s).kind & SchnittMarke::Start) != 0 &&
           (kontur.GetAt(s + 1).kind & SchnittMarke::Ende) != 0;
}

// Node s becomes straight when it carries the curve bit but its segment is
// straight: a node inserted there must not bend the line.
void GeradeWennGerade(CSFloatVectArray& kontur, const CSpline& spline, int s) {
    if ((kontur.GetAt(s).kind & PointKind::Curved) != 0 && s < spline.GetSegmentCount() &&
        spline.IsSegmentStraight(s)) {
        SetGeraderPunkt(kontur, int16_t(s));
    }
}

}  // namespace

int16_t InsertKnotenAnPos(CSplinePos& pos, CSFloatVectArray& contour, const CSpline& spline,
                          bool& inserted, int excluded) {
    inserted = false;
    const CFloatVect p = spline.GetPointAtPos(pos);
    if (pos.t == 0.0) {
        return pos.segment;
    }
    const int s = pos.segment;
    const int letzter = contour.GetSize() - 1;
    if (s + 1 != excluded && s + 1 <= letzter &&
        CFloatVect(contour.GetAt(s + 1)).IsNear(p, kKnotenToleranz)) {
        pos = CSplinePos(0.0, s + 1);
        return int16_t(s + 1);
    }
    if (s != excluded && CFloatVect(contour.GetAt(s)).IsNear(p, kKnotenToleranz)) {
        pos.t = 0.0;
        return int16_t(s);
    }
    inserted = true;
    GeradeWennGerade(contour, spline, s);
    uint16_t kind = uint16_t((contour.GetAt(s).kind & PointKind::SegmentBits) | SchnittMarke::Eingefuegt);
    if (IstSchnittKante(contour, s)) {
        kind |= SchnittMarke::Kante;
    }
    contour.InsertAt(s + 1, CSFloatVect(p.x, p.y, kind));
    return int16_t(s + 1);
}

bool IsFormKnoten(const CSFloatVectArray& contour, int node) {
    if (contour.GetSize() < 3) {
        return false;
    }
    const CSpline spline = Neu(contour);
    const int anzahl = spline.GetSegmentCount();
    if (node <= 0 || node >= anzahl) {
        return false;
    }
    const auto gerade = [&spline](int i) { return spline.IsSegmentStraight(i); };
    const auto ecke = [&spline](int i) { return spline.GetCornerTurn(i, kFormEckToleranz) != 0; };
    if (gerade(node - 1) || gerade(node) || ecke(node)) {
        return false;
    }
    const bool davorEndet = node == 1 || ecke(node - 1) || gerade(node - 2);
    const bool danachEndet = node + 1 == anzahl || ecke(node + 1) || gerade(node + 1);
    return davorEndet && danachEndet;
}

void COutlineObject::OnKnotenEingefuegt(CSplinePos inserted, CSFloatVectArray* contour,
                                        const CSpline& spline, CPunktPosArray* points,
                                        CSPArray* positions, CLagenListe* curves, bool shiftCuts) {
    const int neu = inserted.segment + 1;
    if (points != nullptr) {
        for (CPunktPos& p : *points) {
            p.ShiftOnInsert(contour, neu);
        }
    }
    if (positions != nullptr) {
        for (int k = 0; k < positions->GetSize(); ++k) {
            KorrigierePosNachEinfuegen(positions->ElementAt(k), inserted);
        }
    }
    if (curves != nullptr) {
        ShiftLagenForInsertedPoint(curves, spline, inserted.t, inserted.segment);
    }
    if (shiftCuts) {
        SchnitteOnPointInserted(int16_t(neu), contour);
    }
}

void COutlineObject::OnKnotenEntfernt(int16_t removed, CSFloatVectArray* contour,
                                      const CSpline& spline, CPunktPosArray* points,
                                      CSPArray* positions, CLagenListe* curves, bool shiftCuts) {
    if (points != nullptr) {
        for (CPunktPos& p : *points) {
            if (p.GetKontur() != contour || p.GetIndex() < removed) {
                continue;
            }
            int16_t index = p.GetIndex();
            KorrigiereIndexNachLoeschen(index, contour, removed, contour);
            p = CPunktPos(contour, index);
        }
    }
    if (positions != nullptr) {
        for (int k = 0; k < positions->GetSize(); ++k) {
            KorrigierePosNachLoeschen(positions->ElementAt(k), removed, spline);
        }
    }
    if (curves != nullptr) {
        ShiftLagenForRemovedPoint(curves, spline, removed);
    }
    if (shiftCuts) {
        SchnitteOnPointDeleted(removed, contour);
    }
}

bool COutlineObject::SchnittRichtungAmKnoten(CSFloatVectArray* contour, const CSpline& spline,
                                             int node, CFloatVect p, const CFloatVect* target,
                                             bool invert) {
    if (target == nullptr) {
        return false;
    }
    const int16_t o = GetKonturOrientierung(contour, &spline);
    return RichtungInnen(spline, CSplinePos(0.0, node), *target - p, o, invert);
}

bool COutlineObject::SchiebeKnotenBeiseite(CSplinePos& pos, CSFloatVectArray* contour,
                                           CSpline& spline, int node, bool forward, CFloatVect p,
                                           const KnotenBezuege& refs) {
    const int anzahl = spline.GetSegmentCount();
    // Forward the node moves along its own segment, backward along the one
    // before it.
    const int g = forward ? node : (node == 0 ? anzahl - 1 : node - 1);
    const double laenge = spline.GetSegmentLength(g);
    const double start = std::max(kSchiebeAnteil * laenge, kSchiebeStart);
    double letzte = -1.0;
    CFloatVect probe;
    if (forward) {
        for (double d = start; d < std::min(laenge, start + kSchiebeFenster); d += kKnotenToleranz) {
            letzte = d;
            probe = spline.GetPoint(d, g);
            if (!probe.IsNear(p, kKnotenToleranz)) {
                break;
            }
        }
    } else {
        for (double d = laenge - start; d > std::max(laenge - start - kSchiebeFenster, 0.0);
             d -= kKnotenToleranz) {
            letzte = d;
            probe = spline.GetPoint(d, g);
            if (!probe.IsNear(p, kKnotenToleranz)) {
                break;
            }
        }
    }
    // The node the moved one must not reach: the one after it (forward) or
    // before it (backward).
    const int grenze = forward ? g + 1 : g;
    bool dropped = true;
    int alt = node;
    if (letzte > 0.0 && grenze < contour->GetSize() &&
        !probe.IsNear(contour->GetAt(grenze), kKnotenToleranz)) {
        const uint16_t kind = contour->GetAt(node).kind;
        contour->InsertAt(g + 1, CSFloatVect(probe.x, probe.y, kind));
        const CSplinePos bei(letzte, g);
        OnKnotenEingefuegt(bei, contour, spline, refs.points, refs.positions, refs.curves,
                           refs.shiftCuts);
        KorrigierePosNachEinfuegen(pos, bei);
        Ersetze(spline, *contour);
        if (alt >= g + 1) {
            ++alt;
        }
        dropped = false;
    }
    EntferneKnoten(pos, contour, spline, alt, refs);
    return dropped;
}

void COutlineObject::EntferneKnoten(CSplinePos& pos, CSFloatVectArray* contour, CSpline& spline,
                                    int node, const KnotenBezuege& refs) {
    const bool geschlossen = contour->IsFirstEqualLast();
    contour->RemoveAt(node);
    if (node == 0 && geschlossen && contour->GetSize() > 1) {
        // The closing point goes too and a copy of the new first point closes
        // the contour again.
        contour->RemoveAt(contour->GetSize() - 1);
        contour->Add(contour->GetAt(0));
    }
    KorrigierePosNachLoeschen(pos, int16_t(node), spline);
    OnKnotenEntfernt(int16_t(node), contour, spline, refs.points, refs.positions, refs.curves,
                     refs.shiftCuts);
    Ersetze(spline, *contour);
}

int16_t COutlineObject::SetzeSchnittKnoten(CSplinePos& pos, CSFloatVectArray* contour,
                                           CSpline& spline, int excluded, const CFloatVect* target,
                                           CPunktPosArray* points, CSPArray* positions,
                                           CLagenListe* curves, bool shiftCuts, bool invert) {
    if (pos.t == 0.0 || contour == nullptr) {
        return pos.segment;
    }
    const KnotenBezuege refs{points, positions, curves, shiftCuts};
    const CFloatVect p = spline.GetPointAtPos(pos);
    bool dropped = false;
    // The next node, then the previous one.
    for (const bool vorwaerts : {true, false}) {
        const int s = pos.segment;
        int n = vorwaerts ? s + 1 : s;
        if (n == excluded || n >= contour->GetSize() ||
            !CFloatVect(contour->GetAt(n)).IsNear(p, kKnotenToleranz)) {
            continue;
        }
        if (n == spline.GetSegmentCount()) {
            n = 0;
        }
        const bool belegt = IsKnotenBelegt(contour, &spline, int16_t(n));
        bool schieben = !belegt;
        if (target != nullptr) {
            const bool glatt = spline.GetCornerTurn(n, kEckToleranz) == 0;
            if (!(schieben && glatt) &&
                SchnittRichtungAmKnoten(contour, spline, n, p, target, invert)) {
                return int16_t(n);
            }
        }
        if (schieben) {
            dropped = SchiebeKnotenBeiseite(pos, contour, spline, n, vorwaerts, p, refs) || dropped;
        }
    }
    const int s = pos.segment;
    if (!dropped) {
        GeradeWennGerade(*contour, spline, s);
    }
    uint16_t kind = uint16_t(contour->GetAt(s).kind & PointKind::SegmentBits);
    if (!dropped) {
        kind |= SchnittMarke::Eingefuegt;
    }
    if (IstSchnittKante(*contour, s)) {
        kind |= SchnittMarke::Kante;
    }
    contour->InsertAt(s + 1, CSFloatVect(p.x, p.y, kind));
    OnKnotenEingefuegt(pos, contour, spline, points, positions, curves, shiftCuts);
    Ersetze(spline, *contour);
    pos = CSplinePos(0.0, s + 1);
    return int16_t(s + 1);
}
