// The running line's contour clean-up, its sequin settings after a mirror
// and the jumps of the element input to its first and last point.

#include <algorithm>
#include <cmath>

#include "model/EingabeKontext.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/flaechen/KonturBereinigung.h"
#include "model/running/RunningObject.h"

namespace {

// Sequin modes: right device a and b, left device a and b.
constexpr int16_t kRechtsA = 0;
constexpr int16_t kLinksA = 1;
constexpr int16_t kRechtsB = 2;
constexpr int16_t kLinksB = 3;

// Exchanges a and b and lets any other mode through, so a swap for one device leaves the other
// alone: with a = 1 and b = 3, mode 1 gives 3, 3 gives 1 and 0 stays 0.
int16_t Tausche(int16_t modus, int16_t a, int16_t b) {
    return modus == a ? b : modus == b ? a : modus;
}

}  // namespace

BOOL CRunningObject::CleanupKonturen(CDatenBaustein* block, int flags, int minDistance,
                                     int value) {
    bool geaendert = CStichObject::CleanupKonturen(block, flags, minDistance, value) != 0;
    if ((flags & Bereinigung::Punkte) != 0) {
        const CFloatVect groesse = GetExtentMax() - GetExtentMin();
        // The shorter side of the extent goes to BereinigeKontur as the size of the line. It is
        // measured once, before the loop, so every curve is judged by the same size even after an
        // earlier one has changed.
        const double s = std::min(std::fabs(groesse.x), std::fabs(groesse.y));
        for (int k = 0; k <= GetKurvenAnzahl(); ++k) {
            geaendert |= BereinigeKontur(*GetKurve(k), flags, minDistance, s);
        }
    }
    if (!geaendert) {
        return FALSE;
    }
    // Read before the two calls below mark the object, so the choice to recalculate rests on the
    // state the line had on entry.
    const bool berechnet = Berechnet != 0;
    SetModified(1);
    SetCoordEditState(1);
    if (berechnet) {
        CalcStiche(block, 1, CFloatVect(0, 0));
    }
    return TRUE;
}

int CRunningObject::MirrorPailletten(CEingabeKontext* context, BYTE swapDevices, BYTE swapLeft,
                                     BYTE swapRight) {
    GotoErsterStich(context);
    if (PaillettenStich != 0) {
        // A mode of -1 means none was chosen yet. It is then taken from the current state as it
        // is, and the three swaps do not apply to it.
        if (PaillettenModus == -1) {
            PaillettenModus = int16_t(GetPaillettenModus(context->m_Zustand));
        } else {
            if (swapDevices) {
                // Bit 0 tells the devices apart, so this turns 0 into 1 and 2 into 3, and back. It
                // comes before the side swaps, which therefore act on the new device: mode 0 with
                // swapDevices and swapLeft becomes 1 and then 3.
                PaillettenModus = int16_t(PaillettenModus ^ 1);
            }
            if (swapLeft) {
                PaillettenModus = Tausche(PaillettenModus, kLinksA, kLinksB);
            }
            if (swapRight) {
                PaillettenModus = Tausche(PaillettenModus, kRechtsA, kRechtsB);
            }
        }
        SetCalculated(FALSE);
        CalcStiche(context->GetBlock(), 1, CFloatVect(0, 0));
    }
    return GotoLetzterStich(context);
}

BOOL CRunningObject::SetzeAktuellenPunkt(CEingabeKontext* context, int kurve, int index) {
    // Compared before the context is overwritten; the result tells the caller whether the current
    // point really changed. The index is stored even when it lies outside the curve, and the
    // running form is then left as it was.
    const bool bewegt =
        context->m_nAktuelleKurve != kurve || context->m_EditAuswahl.m_PunktIndex != index;
    context->m_nAktuelleKurve = kurve;
    context->m_EditAuswahl.m_PunktIndex = index;
    const CSFloatVectArray* punkte = GetKurve(kurve);
    if (punkte != nullptr && index >= 0 && index < punkte->GetSize()) {
        context->m_wRunningForm =
            uint16_t((context->m_wRunningForm & ~PointKind::SegmentBits) |
                     (punkte->GetAt(index).kind & PointKind::SegmentBits));
    }
    context->SetEingabeArt(kEingabeLinie);
    return bewegt ? TRUE : FALSE;
}

BOOL CRunningObject::GotoErsterStich(CEingabeKontext* context) {
    if (context->m_nStichModus != 0) {
        return CStichObject::GotoErsterStich(context);
    }
    return SetzeAktuellenPunkt(context, 0, 0);
}

BOOL CRunningObject::GotoLetzterStich(CEingabeKontext* context) {
    if (context->m_nStichModus != 0) {
        return CStichObject::GotoLetzterStich(context);
    }
    const int kurve = GetKurvenAnzahl();
    return SetzeAktuellenPunkt(context, kurve, GetKurve(kurve)->GetSize() - 1);
}
