// Stitch-direction curves carried over after a run of contour points was
// removed, inserted or replaced. The method is the one of the single-point
// edits (LagenAnkerFall.cpp); here only the affected run is bounded by
// corners alone and the segment numbers move by the run's length.
#include "geometry/Spline.h"
#include "model/outline/lagen/LagenAnkerFall.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/OutlineObject.h"

namespace {

// Corner tolerance (unit cross product) of the affected run's bounds.
constexpr double kEckToleranzLauf = 0.1;
// A contour of at most the run's length plus this many segments is affected
// as a whole.
constexpr int kGanzReserve = 6;

bool Ecke(const CSpline& alt, int k) {
    return alt.GetCornerTurn(lagen::Umlauf(k, alt.GetSegmentCount()), kEckToleranzLauf) != 0;
}

// The run of a removed or replaced stretch from node l to node last: the
// nearest corner within three nodes outside it on each side.
void EntfernterLauf(const CSpline& alt, int l, int last, int anzahl, CSplinePos& von,
                    CSplinePos& bis) {
    if (alt.GetSegmentCount() <= anzahl + kGanzReserve) {
        von = lagen::KnotenPos(alt, l);
        bis = lagen::SegmentEndePos(alt, l - 1);
        return;
    }
    const int a = Ecke(alt, l - 1) ? l - 1 : (Ecke(alt, l - 2) ? l - 2 : l - 3);
    const int b = Ecke(alt, last + 1) ? last + 1 : (Ecke(alt, last + 2) ? last + 2 : last + 3);
    von = lagen::KnotenPos(alt, a);
    bis = lagen::KnotenPos(alt, b);
}

// Removed run with its wrap past the contour's end: the last removed index
// and how many removed points lay before it (k), so that a segment above
// `last` moves down by k.
struct EntfernterBereich {
    int last = 0;
    int k = 0;
};

EntfernterBereich Bereich(int first, int count, int letzterIndex) {
    EntfernterBereich b{first + count - 1, count};
    if (b.last > letzterIndex) {
        b.k = first + count - letzterIndex - 1;
        b.last = b.k - 1;
    }
    return b;
}

// The contour's curve list when it has curves to carry over, else null.
CLagenListe* LaufListe(COutlineObject& objekt, CSFloatVectArray* kontur) {
    CLagenListe* liste = objekt.GetLagenListe(kontur);
    return liste == nullptr || liste->IsEmpty() ? nullptr : liste;
}

int16_t Orientierung(COutlineObject& objekt, CSFloatVectArray* kontur, const CSpline& neu,
                     int16_t gegeben) {
    return gegeben != 0 ? gegeben : objekt.GetKonturOrientierung(kontur, &neu);
}

// Clears the outputs of a one-curve operation; false when it cannot work.
bool Beginne(CSplinePos& ns, CSplinePos& ne, const CLagenListe* kopien, const CSpline& alt) {
    ns = lagen::Ungesetzt();
    ne = lagen::Ungesetzt();
    return kopien != nullptr && alt.GetSegmentCount() > 0;
}

}  // namespace

void COutlineObject::ReanchorLagenForRemovedPoints(CSFloatVectArray* contour,
                                                   const CSpline& oldSpline, int16_t orientation,
                                                   int l, int m) {
    CLagenListe* liste = LaufListe(*this, contour);
    if (liste == nullptr) {
        return;
    }
    const CSpline neu(*contour, true);
    orientation = Orientierung(*this, contour, neu, orientation);
    const EntfernterBereich b = Bereich(l, m, contour->GetSize() + m - 1);
    lagen::VerankereListe(
        *liste, oldSpline, neu,
        [&](CSplinePos s, CSplinePos e, CSplinePos& ns, CSplinePos& ne, const CLagenListe& k) {
            return ReanchorLageRemovedPoints(s, e, ns, ne, oldSpline, neu, orientation, &k, l, m);
        },
        [&](int s) { return s > b.last ? s - b.k : s; }, -1);
}

void COutlineObject::ReanchorLagenForInsertedPoints(CSFloatVectArray* contour,
                                                    const CSpline& oldSpline, int a,
                                                    const CSFloatVectArray& inserted,
                                                    int16_t orientation) {
    CLagenListe* liste = LaufListe(*this, contour);
    if (liste == nullptr) {
        return;
    }
    const CSpline neu(*contour, true);
    orientation = Orientierung(*this, contour, neu, orientation);
    const int n = inserted.GetSize();
    lagen::VerankereListe(
        *liste, oldSpline, neu,
        [&](CSplinePos s, CSplinePos e, CSplinePos& ns, CSplinePos& ne, const CLagenListe& k) {
            return ReanchorLageInsertedPoints(s, e, ns, ne, oldSpline, neu, orientation, &k, a, n);
        },
        [&](int s) { return s >= a ? s + n : s; }, -1);
}

void COutlineObject::ReanchorLagenForReplacedRange(CSFloatVectArray* contour,
                                                   const CSFloatVectArray& oldPoints,
                                                   int16_t orientation, CSplinePos k1,
                                                   CSplinePos k2, int c, int d) {
    CLagenListe* liste = LaufListe(*this, contour);
    if (liste == nullptr || d == 0) {
        return;
    }
    const CSpline alt(oldPoints, true);
    const CSpline neu(*contour, true);
    orientation = Orientierung(*this, contour, neu, orientation);
    const EntfernterBereich b = Bereich(c, d, oldPoints.GetSize() - 1);
    CSplinePos k1Neu = k1;
    if (k1Neu.segment > b.last) {
        k1Neu.segment = int16_t(k1Neu.segment - b.k);
    }
    lagen::VerankereListe(
        *liste, alt, neu,
        [&](CSplinePos s, CSplinePos e, CSplinePos& ns, CSplinePos& ne, const CLagenListe& k) {
            return ReanchorLageReplacedRange(s, e, ns, ne, alt, neu, orientation, &k, k1, k2, c, d,
                                             b.last, k1Neu);
        },
        [&](int s) { return s > b.last ? s - b.k : s; }, -1);
}

bool COutlineObject::ReanchorLageRemovedPoints(CSplinePos start, CSplinePos end,
                                               CSplinePos& newStart, CSplinePos& newEnd,
                                               const CSpline& oldSpline, const CSpline& newSpline,
                                               int16_t orientation, const CLagenListe* copies,
                                               int l, int m) {
    if (!Beginne(newStart, newEnd, copies, oldSpline)) {
        return false;
    }
    if (m == 0) {
        return true;
    }
    lagen::AnkerFall fall;
    const int last = l + m - 1;
    fall.knoten = l;
    EntfernterLauf(oldSpline, l, last, m, fall.runVon, fall.runBis);
    fall.lo = l;
    fall.hi = last;
    fall.fensterSchwelle = last;
    fall.fensterDelta = -m;
    fall.fensterVon = l - 4;
    fall.fensterBis = last + 4;
    return lagen::VerankereLage(fall, start, end, newStart, newEnd, oldSpline, newSpline,
                                orientation, *copies);
}

bool COutlineObject::ReanchorLageInsertedPoints(CSplinePos start, CSplinePos end,
                                                CSplinePos& newStart, CSplinePos& newEnd,
                                                const CSpline& oldSpline,
                                                const CSpline& newSpline, int16_t orientation,
                                                const CLagenListe* copies, int a, int count) {
    if (!Beginne(newStart, newEnd, copies, oldSpline)) {
        return false;
    }
    if (count <= 0) {
        return true;
    }
    lagen::AnkerFall fall;
    fall.knoten = a;
    const int vorA = Ecke(oldSpline, a - 1) ? a - 1 : (Ecke(oldSpline, a - 2) ? a - 2 : a - 3);
    const int endeVon = Ecke(oldSpline, a) ? a - 1 : (Ecke(oldSpline, a + 1) ? a : a + 1);
    fall.runVon = lagen::KnotenPos(oldSpline, vorA);
    fall.runBis = lagen::SegmentEndePos(oldSpline, endeVon);
    const CSplinePos knotenA = lagen::KnotenPos(oldSpline, a);
    if ((vorA == a - 1 && endeVon == a - 1) ||
        !oldSpline.IsPosBetween(knotenA, fall.runVon, fall.runBis)) {
        fall.runVon = CSplinePos(0.0, 0, 0);
        fall.runBis = lagen::SegmentEndePos(oldSpline, oldSpline.GetSegmentCount() - 1);
    }
    // Every end with t exactly 0.0 is left alone.
    fall.lo = 1;
    fall.hi = 0;
    fall.fensterSchwelle = a;
    fall.fensterDelta = count;
    fall.fensterVon = a - 4;
    fall.fensterBis = a + 4;
    CSpline einschub;
    const int nNeu = newSpline.GetSegmentCount();
    if (einschub.CopySegments(newSpline, lagen::Umlauf(a - 1, nNeu),
                              lagen::Umlauf(a + count - 1, nNeu)) != 0) {
        fall.einschub = &einschub;
    }
    return lagen::VerankereLage(fall, start, end, newStart, newEnd, oldSpline, newSpline,
                                orientation, *copies);
}

bool COutlineObject::ReanchorLageReplacedRange(CSplinePos start, CSplinePos end,
                                               CSplinePos& newStart, CSplinePos& newEnd,
                                               const CSpline& oldSpline, const CSpline& newSpline,
                                               int16_t orientation, const CLagenListe* copies,
                                               CSplinePos k1, CSplinePos k2, int c, int d,
                                               int last, CSplinePos k1New) {
    if (!Beginne(newStart, newEnd, copies, oldSpline)) {
        return false;
    }
    if (d == 0) {
        return true;
    }
    const bool startDrin = oldSpline.IsPosBetween(start, k1, k2);
    const bool endeDrin = oldSpline.IsPosBetween(end, k1, k2);
    if (startDrin && endeDrin) {
        return false;
    }
    if (startDrin) {
        newStart = k1New;
    } else if (endeDrin) {
        newEnd = k1New;
    }
    lagen::AnkerFall fall;
    fall.knoten = c;
    EntfernterLauf(oldSpline, c, last, d, fall.runVon, fall.runBis);
    fall.lo = c;
    fall.hi = last;
    fall.fensterSchwelle = last;
    fall.fensterDelta = -d;
    fall.fensterVon = c - 4;
    fall.fensterBis = last + 4;
    const bool ok = lagen::VerankereLage(fall, start, end, newStart, newEnd, oldSpline, newSpline,
                                         orientation, *copies);
    return ok || lagen::IstGesetzt(newStart) || lagen::IstGesetzt(newEnd);
}
