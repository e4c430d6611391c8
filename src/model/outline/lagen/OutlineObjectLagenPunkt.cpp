// Stitch-direction curves carried over after one contour point was
// inserted, deleted or moved: only the run of the contour around the edited
// node changes its shape, so only curve ends in that run are looked for
// again (LagenAnkerFall.cpp).
#include "geometry/Spline.h"
#include "model/outline/lagen/LagenAnkerFall.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/OutlineObject.h"

namespace {

// Corner tolerances (unit cross products): the bounds of the affected run,
// and a moved node that curve ends follow.
constexpr double kEckToleranzLauf = 0.1;
constexpr double kEckToleranzVerschoben = 0.2;

// The index shift of the nodes behind the edited one: 1 after an insertion, -1 after a deletion, 0
// for a moved point and for any other mode.
int Verschiebung(int mode) {
    return mode == COutlineObject::kAnkerEingefuegt
               ? 1
               : (mode == COutlineObject::kAnkerGeloescht ? -1 : 0);
}

// The affected run around node z: bounded by the nearest corner or straight
// segment within three nodes on each side, else the whole contour.
void SucheLauf(const CSpline& alt, int z, CSplinePos& von, CSplinePos& bis) {
    const int count = alt.GetSegmentCount();
    auto ecke = [&](int k) {
        return alt.GetCornerTurn(lagen::Umlauf(k, count), kEckToleranzLauf) != 0;
    };
    auto gerade = [&](int k) { return alt.IsSegmentStraight(lagen::Umlauf(k, count)); };
    int a = 0;
    bool hatA = true;
    // Segment k runs from node k to node k + 1, so looking back the straight segment that ends at
    // node z - 1 is z - 2. With z = 5, node 4 bounds the run if it is a corner or if segment 3 is
    // straight.
    if (count >= 2 && (ecke(z - 1) || gerade(z - 2))) {
        a = z - 1;
    } else if (count >= 3 && (ecke(z - 2) || gerade(z - 3))) {
        a = z - 2;
    } else if (count >= 4) {
        // From four segments on, the third node back is taken without any test, so a smooth
        // contour still gets a bounded run.
        a = z - 3;
    } else {
        hatA = false;
    }
    int b = 0;
    bool hatB = true;
    // Looking forward, the straight segment that starts at node z + 1 has that same index, so both
    // tests use z + 1 here, unlike the backward search.
    if (count >= 2 && (ecke(z + 1) || gerade(z + 1))) {
        b = z + 1;
    } else if (count >= 3 && (ecke(z + 2) || gerade(z + 2))) {
        b = z + 2;
    } else if (count >= 4) {
        b = z + 3;
    } else {
        hatB = false;
    }
    const CSplinePos Z = lagen::KnotenPos(alt, z);
    // On a short contour the two bounds can meet or pass each other: with six segments z - 3 and z
    // + 3 are the same node. Such a pair, or one that does not enclose z, is dropped and the whole
    // contour becomes the run.
    if (hatA && hatB) {
        von = lagen::KnotenPos(alt, a);
        bis = lagen::KnotenPos(alt, b);
        if (von.segment != bis.segment && alt.IsPosBetween(Z, von, bis)) {
            return;
        }
    }
    // Once round the contour: from z to the end of the segment that arrives at z.
    von = Z;
    bis = lagen::SegmentEndePos(alt, z - 1);
}

void PunktVerankern(COutlineObject& objekt, CSFloatVectArray* kontur, const CSpline& alt, int z,
                    int mode, int16_t orientierung) {
    CLagenListe* liste = objekt.GetLagenListe(kontur);
    if (liste == nullptr || liste->IsEmpty()) {
        return;
    }
    // With at most one point left there is no curve that could carry an end, so the list is
    // emptied before a spline is built.
    if (mode == COutlineObject::kAnkerGeloescht && kontur->GetSize() <= 1) {
        liste->DeleteAll();
        return;
    }
    const CSpline neu(*kontur, true);
    // An orientation of 0 means that the caller does not know it; it is then taken from the
    // contour after the edit.
    if (orientierung == 0) {
        orientierung = objekt.GetKonturOrientierung(kontur, &neu);
    }
    const int schieben = Verschiebung(mode);
    int eckKnoten = -1;
    // Only a moved node can be followed, and whether it is a corner is judged on the old spline,
    // where the curve ends still lie.
    if (mode == COutlineObject::kAnkerVerschoben &&
        alt.GetCornerTurn(lagen::Umlauf(z, alt.GetSegmentCount()), kEckToleranzVerschoben) != 0) {
        eckKnoten = z;
    }
    lagen::VerankereListe(
        *liste, alt, neu,
        [&](CSplinePos s, CSplinePos e, CSplinePos& ns, CSplinePos& ne, const CLagenListe& k) {
            return COutlineObject::ReanchorLage(s, e, ns, ne, alt, neu, orientierung, &k, z, mode);
        },
        [&](int s) { return s > z ? s + schieben : s; }, eckKnoten);
}

}  // namespace

// The contour must already hold the new point while oldSpline is still the curve before it; z is
// the new point's index.
void COutlineObject::ReanchorLagenForInsertedPoint(CSFloatVectArray* contour,
                                                   const CSpline& oldSpline, int z,
                                                   int16_t orientation) {
    if (contour != nullptr) {
        PunktVerankern(*this, contour, oldSpline, z, kAnkerEingefuegt, orientation);
    }
}

void COutlineObject::ReanchorLagenForDeletedPoint(CSFloatVectArray* contour,
                                                  const CSpline& oldSpline, int z) {
    if (contour != nullptr) {
        PunktVerankern(*this, contour, oldSpline, z, kAnkerGeloescht, 0);
    }
}

void COutlineObject::ReanchorLagenForMovedPoint(CSFloatVectArray* contour,
                                                const CSpline& oldSpline, int z) {
    if (contour != nullptr) {
        PunktVerankern(*this, contour, oldSpline, z, kAnkerVerschoben, 0);
    }
}

bool COutlineObject::ReanchorLage(CSplinePos start, CSplinePos end, CSplinePos& newStart,
                                  CSplinePos& newEnd, const CSpline& oldSpline,
                                  const CSpline& newSpline, int16_t orientation,
                                  const CLagenListe* copies, int z, int mode) {
    // Both results are unset first, so an early false leaves no stale positions with the caller.
    newStart = lagen::Ungesetzt();
    newEnd = lagen::Ungesetzt();
    if (copies == nullptr || oldSpline.GetSegmentCount() == 0) {
        return false;
    }
    lagen::AnkerFall fall;
    fall.knoten = z;
    SucheLauf(oldSpline, z, fall.runVon, fall.runBis);
    fall.punktEdit = true;
    fall.z = z;
    fall.zVerschiebung = Verschiebung(mode);
    fall.fensterSchwelle = z;
    fall.fensterDelta = fall.zVerschiebung;
    // The window reaches one node further on each side than a bounded run: for z = 10 it is 6 to
    // 14, the run at most 7 to 13. The values are not wrapped here, so z = 1 gives -3.
    fall.fensterVon = z - 4;
    fall.fensterBis = z + 4;
    return lagen::VerankereLage(fall, start, end, newStart, newEnd, oldSpline, newSpline,
                                orientation, *copies);
}
