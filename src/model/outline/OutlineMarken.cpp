#include "model/outline/OutlineMarken.h"

#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/outline/schnitte/SchnittMarken.h"

namespace {

// A position this near to the end of the last segment names the seam.
constexpr double kNahtToleranz = 0.1;

bool GueltigerIndex(const CSFloatVectArray& contour, int index) {
    return index >= 0 && index < contour.GetSize();
}

// The twin of index on a contour whose first point equals its last, or -1.
// With needsClosedBit the first point must carry the closed-contour bit too.
int Zwilling(const CSFloatVectArray& contour, int index, bool needsClosedBit = false) {
    if (!contour.IsFirstEqualLast()) {
        return -1;
    }
    if (needsClosedBit && (contour.GetAt(0).kind & TeilungsPunkt::Geschlossen) == 0) {
        return -1;
    }
    const int last = contour.GetSize() - 1;
    if (index == 0) {
        return last;
    }
    return index == last ? 0 : -1;
}

// Clears and sets bits on the point and on its twin.
void AendereBits(CSFloatVectArray& contour, int16_t index, uint16_t clear, uint16_t set,
                 bool needsClosedBit = false) {
    if (!GueltigerIndex(contour, index)) {
        return;
    }
    auto aendere = [&](int i) {
        CSFloatVect& p = contour.ElementAt(i);
        p.kind = uint16_t((p.kind & ~clear) | set);
    };
    aendere(index);
    const int zwilling = Zwilling(contour, index, needsClosedBit);
    if (zwilling >= 0) {
        aendere(zwilling);
    }
}

bool HatBit(const CSFloatVectArray& contour, int index, uint16_t bit) {
    return GueltigerIndex(contour, index) && (contour.GetAt(index).kind & bit) != 0;
}

}  // namespace

void SetKonturPunkt(CSFloatVectArray& contour, int16_t index, CFloatVect v) {
    if (!GueltigerIndex(contour, index)) {
        return;
    }
    const int zwilling = Zwilling(contour, index);
    contour.ElementAt(index).x = v.x;
    contour.ElementAt(index).y = v.y;
    if (zwilling >= 0) {
        contour.ElementAt(zwilling).x = v.x;
        contour.ElementAt(zwilling).y = v.y;
    }
}

int16_t KorrigiereIndexNachLoeschen(int16_t& index, const CSFloatVectArray* contourA,
                                    int16_t removed, const CSFloatVectArray* contourB) {
    if (index < 0) {
        return index;
    }
    if (contourA == contourB && index >= removed) {
        --index;
        if (index < 0) {
            index = int16_t(contourA != nullptr ? contourA->GetSize() - 1 : -1);
        }
    }
    return index;
}

void KorrigiereIndexNachEinfuegen(int16_t& index, const CSFloatVectArray* contourA,
                                  int16_t inserted, const CSFloatVectArray* contourB) {
    if (contourA == contourB && index >= inserted) {
        ++index;
    }
}

void KorrigierePosNachLoeschen(CSplinePos& pos, int16_t removed, const CSpline& spline) {
    const int segmente = spline.GetSegmentCount();
    if (pos.segment == 0) {
        if (removed == 0) {
            pos.t += spline.GetSegmentLength(segmente - 1);
        }
        if (pos.segment >= removed) {
            pos.segment = int16_t(segmente - 2);
        }
        return;
    }
    if (pos.segment == removed) {
        pos.t += spline.GetSegmentLength(pos.segment - 1);
    }
    if (pos.segment >= removed) {
        --pos.segment;
    }
}

void KorrigierePosNachEinfuegen(CSplinePos& pos, CSplinePos inserted) {
    if (inserted.segment < pos.segment) {
        ++pos.segment;
    } else if (inserted.segment == pos.segment && pos.t > inserted.t) {
        pos.t -= inserted.t;
        ++pos.segment;
    }
}

bool SwapKonturEndPos(const CSFloatVectArray& contour, CSplinePos pos, CSplinePos& out) {
    out = CSplinePos(0.0, 0);
    if (contour.GetSize() <= 1 || !contour.IsFirstEqualLast()) {
        return false;
    }
    CSpline spline;
    spline.Create(contour, CSpline::OptionClosed, -1, -1);
    const int letztes = spline.GetSegmentCount() - 1;
    if (letztes < 0 || (pos.segment != 0 && pos.segment != letztes)) {
        return false;
    }
    if (pos.segment == 0 && pos.t == 0.0) {
        out = CSplinePos(spline.GetSegmentLength(letztes), letztes);
        return true;
    }
    if (pos.segment == letztes &&
        std::fabs(spline.GetSegmentLength(letztes) - pos.t) < kNahtToleranz) {
        return true;
    }
    return false;
}

bool HasSchnittStartMarke(const CSFloatVectArray& contour, int16_t index) {
    if (HatBit(contour, index, SchnittMarke::Start)) {
        return true;
    }
    return index == contour.GetSize() - 1 && contour.IsFirstEqualLast() &&
           HatBit(contour, 0, SchnittMarke::Start);
}

bool HasSchnittEndMarke(const CSFloatVectArray& contour, int16_t index) {
    if (HatBit(contour, index, SchnittMarke::Ende)) {
        return true;
    }
    return index == 0 && contour.IsFirstEqualLast() &&
           HatBit(contour, contour.GetSize() - 1, SchnittMarke::Ende);
}

void SetSchnittStartMarke(CSFloatVectArray& contour, int16_t index) {
    const int last = contour.GetSize() - 1;
    if (index < 0) {
        return;
    }
    if (index < last) {
        contour.ElementAt(index).kind |= SchnittMarke::Start;
    } else if (last > 0 && contour.IsFirstEqualLast()) {
        contour.ElementAt(0).kind |= SchnittMarke::Start;
    }
}

void SetSchnittEndMarke(CSFloatVectArray& contour, int16_t index) {
    if (index >= 1 && GueltigerIndex(contour, index)) {
        contour.ElementAt(index).kind |= SchnittMarke::Ende;
    } else if (index == 0 && contour.IsFirstEqualLast()) {
        contour.ElementAtLast().kind |= SchnittMarke::Ende;
    }
}

void SetSchnittEcke(CSFloatVectArray& contour, int16_t index) {
    if (!GueltigerIndex(contour, index) || HatBit(contour, index, TeilungsPunkt::Ecke)) {
        return;
    }
    AendereBits(contour, index, 0, SchnittMarke::Ecke | TeilungsPunkt::Ecke);
}

void SetGeraderPunkt(CSFloatVectArray& contour, int16_t index) {
    AendereBits(contour, index, TeilungsPunkt::Kurve, TeilungsPunkt::Gerade);
}

void ClearSchnittStartMarke(CSFloatVectArray& contour, int16_t index) {
    AendereBits(contour, index, SchnittMarke::Start, 0);
}

void ClearSchnittEndMarke(CSFloatVectArray& contour, int16_t index) {
    AendereBits(contour, index, SchnittMarke::Ende, 0);
}

void ClearMarke4000(CSFloatVectArray& contour, int16_t index) {
    AendereBits(contour, index, SchnittMarke::Eingefuegt, 0);
}

void ClearSchnittEcke(CSFloatVectArray& contour, int16_t index) {
    // A corner the cut made goes with it; a corner the user set stays.
    const uint16_t maske = HatBit(contour, index, SchnittMarke::Ecke)
                               ? uint16_t(SchnittMarke::Ecke | TeilungsPunkt::Ecke)
                               : SchnittMarke::Ecke;
    AendereBits(contour, index, maske, 0, true);
}

void ClearSchnittEckMarke(CSFloatVectArray& contour, int16_t index) {
    AendereBits(contour, index, SchnittMarke::Ecke, 0, true);
}
