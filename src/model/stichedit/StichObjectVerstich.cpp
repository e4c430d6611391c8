// The tie-off at trims: after a calculation the trims inside an object's
// stitches are kept or dropped by the length of the move they cut, and the
// thread is secured around those that matter.

#include <algorithm>
#include <cmath>

#include "geometry/GeoMath.h"
#include "geometry/SFloatVectArray.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/stichedit/Verstich.h"

namespace {

// A run continues while the path turns by less than this (degrees).
constexpr double kLaufWinkel = 60.0;
// Last move shorter than this (0.1 mm): an S-bend is aimed along the run.
constexpr double kKurzerStich = 10.0;
// The tie-in goes this far (0.1 mm) towards the next stitch and back.
constexpr double kEinstichLaenge = 10.0;

// Brought into -180 to 180 degrees.
double Normiert(double turn) {
    if (turn > 180.0) {
        return turn - 360.0;
    }
    if (turn < -180.0) {
        return turn + 360.0;
    }
    return turn;
}

bool IstLauf(double turn) {
    return std::fabs(Normiert(turn)) < kLaufWinkel;
}

CFloatVect Schritt(const CSFloatVectArray& stitches, int k) {
    return CFloatVect(stitches[k]) - CFloatVect(stitches[k - 1]);
}

double Drehung(const CFloatVect& to, const CFloatVect& from) {
    return to.GetAngle() - from.GetAngle();
}

}  // namespace

BOOL GetVerstichRichtungen(const CSFloatVectArray& stitches, int s, CFloatVect* A, CFloatVect* B) {
    if (s < 3 || s >= stitches.GetSize()) {
        return FALSE;
    }
    // The last run: moves back from the trim while they keep the direction.
    CFloatVect last = Schritt(stitches, s - 1);
    CFloatVect before = Schritt(stitches, s - 2);
    int j = s - 2;
    double turn = Drehung(last, before);
    double t1 = turn;
    while (IstLauf(turn)) {
        last += before;
        --j;
        t1 = turn;
        if (j < 2) {
            break;
        }
        before = Schritt(stitches, j);
        turn = Drehung(last, before);
    }
    // The run before it, gathered the same way.
    double t2 = t1;
    if (j > 1) {
        CFloatVect move = Schritt(stitches, j - 1);
        int k = j - 1;
        turn = Drehung(before, move);
        while (IstLauf(turn)) {
            before += move;
            --k;
            if (k < 2) {
                break;
            }
            move = Schritt(stitches, k);
            t2 = turn;
            turn = Drehung(before, move);
        }
    }
    if ((t1 > 0.0 && t2 < 0.0) || (t1 < 0.0 && t2 > 0.0)) {
        // An S-bend: a tie-off back across the bend would leave the path, so
        // it goes back along the last move (or the last run, when the move
        // is short).
        last = Schritt(stitches, s - 1);
        if (last.GetLength() < kKurzerStich && j < s - 1) {
            last = CFloatVect(stitches[s - 1]) - CFloatVect(stitches[j]);
        }
        before = last;
    } else {
        before = before.Negate();
    }
    *A = before;
    *B = last;
    return TRUE;
}

BOOL CStichObject::ApplyVerstickGrenzen(int tieOffLimit, int trimLimit) {
    if (m_nFunktionsAnzahl == 0 || m_bVerstickenFaellig == 0) {
        return TRUE;
    }
    // One pass into a new list: what lies before a trim is final when the
    // trim is reached, so the directions are read from the new list and
    // nothing is inserted into the middle of a long one.
    const int count = m_Stiche.GetSize();
    CSFloatVectArray out;
    out.SetSize(0, std::max(count / 4, 64));
    CSFloatVectArray points;
    if (count > 0) {
        out.Add(m_Stiche.GetAt(0));
    }
    for (int i = 1; i < count; ++i) {
        CSFloatVect trim = m_Stiche.GetAt(i);
        if ((trim.kind & StichFlag::Fadenschneiden) == 0) {
            out.Add(trim);
            continue;
        }
        const CFloatVect before(out.GetLast());
        const int move = RoundToInt((CFloatVect(trim) - before).GetLength());
        const bool keep = move > trimLimit;
        if (!keep) {
            trim.kind &= uint16_t(~StichFlag::Fadenschneiden);
            --m_nFunktionsAnzahl;
        }
        out.Add(trim);
        if (!keep && move <= tieOffLimit) {
            continue;
        }
        const int s = out.GetSize() - 1;
        CFloatVect a;
        CFloatVect b;
        const bool directions = GetVerstichRichtungen(out, s, &a, &b) != FALSE;
        if (directions) {
            // The tie-off goes between the last stitch and the trim stitch.
            CDatenBaustein::BuildTieOffStitches(points, a, b, b);
            points.RemoveAt(0);
            points.Offset(before);
            out.RemoveAt(s);
            out.Append(points);
            out.Add(trim);
        }
        // A short stitch forwards towards the next stitch and back after
        // the landing, when at least two stitches follow it.
        if ((keep || directions) && i < count - 2) {
            const CFloatVect landing(trim);
            CFloatVect d = CFloatVect(m_Stiche.GetAt(i + 1)) - landing;
            if (d.GetLength() > kEinstichLaenge) {
                d.SetLength(kEinstichLaenge);
            }
            out.Add(CSFloatVect(landing + d, 0));
            out.Add(CSFloatVect(landing, 0));
        }
    }
    m_Stiche.Copy(out);
    m_bVerstickenFaellig = 0;
    return TRUE;
}
