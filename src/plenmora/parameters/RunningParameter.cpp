#include "plenmora/parameters/RunningParameter.h"

#include <algorithm>
#include <cmath>

#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/RunningStructs.h"

namespace {

// The passes pick their swing and shift from five entries each.
constexpr int16_t kMaxLinienRepeat = 5;

bool IsHaltbar(double value) {
    return std::isfinite(value) && std::fabs(value) <= kMaxRunningKoordinate;
}

bool IsHaltbar(const CFloatVect& point) {
    return IsHaltbar(point.x) && IsHaltbar(point.y);
}

bool AllHaltbar(const CSFloatVectArray& points) {
    const int n = points.GetSize();
    for (int i = 0; i < n; ++i) {
        if (!IsHaltbar(CFloatVect(points.GetAt(i)))) {
            return false;
        }
    }
    return true;
}

}  // namespace

CRunningParameter::~CRunningParameter() {
    if (m_pLinie != nullptr) {
        m_pLinie->RemoveAll();
    }
    if (m_pWeitereKurven != nullptr) {
        m_pWeitereKurven->DeleteAll();
    }
}

void CRunningParameter::Load(RunningStruct& record) {
    CStichParameter::Load(record);
    // A negative minimal stitch would let the run-in's last step run past
    // the line's start and away from it.
    if (GetMinStichlaenge() < 0) {
        SetMinStichlaenge(0);
    }

    m_pLinie = &record.m_Linie;
    m_pWeitereKurven = &record.m_WeitereKurven;

    // A running stitch of length 0 would never get along the curve.
    m_RunLaenge = std::max<uint16_t>(record.m_RunLaenge, 1);
    m_RunLaengeVerkuerzt = std::max<uint16_t>(record.m_RunLaengeVerkuerzt, 1);
    m_RunStichlaengeIrreg = record.m_RunStichlaengeIrreg;
    m_RunSwingIrreg = record.m_RunSwingIrreg;
    m_QuerstichBreite = record.m_QuerstichBreite;
    m_QuerstichWinkel = record.m_QuerstichWinkel;
    m_UeberstechFaktor = record.m_UeberstechFaktor;
    m_StichRepeat = record.m_StichRepeat;
    m_LinienRepeat = std::clamp<int16_t>(record.m_LinienRepeat, 1, kMaxLinienRepeat);
    m_Bohnenstich = record.m_Bohnenstich;
    m_BohnenstichBreite = record.m_BohnenstichBreite;
    m_RunMakroBreite = record.m_RunMakroBreite;
    m_RunMakroHoehe = record.m_RunMakroHoehe;
    m_RunMakroFlag = record.m_RunMakroFlag;
    m_MakroSkalierung = record.m_MakroSkalierung;
    m_RunMakroAbstand = record.m_RunMakroAbstand;
    m_RunOption = record.m_RunOption;
    std::copy(std::begin(record.m_Swing), std::end(record.m_Swing), std::begin(m_Swing));
    std::copy(std::begin(record.m_Shift), std::end(record.m_Shift), std::begin(m_Shift));

    m_pMakroKurve = record.m_RunningMakro.GetSize() > 0 ? &record.m_RunningMakro : nullptr;
    // The macro positions are spaced by the whole part of this distance.
    if (m_pMakroKurve != nullptr && !(m_RunMakroAbstand >= 1.0f)) {
        m_RunMakroAbstand = 1.0f;
    }

    m_bAbgelehnt = !IsRecordHaltbar(record);

    SeedRandFromPoint(m_StartPunkt);
}

bool CRunningParameter::IsRecordHaltbar(const RunningStruct& record) const {
    if (!IsHaltbar(record.m_EndPunkt) || !AllHaltbar(record.m_Linie)) {
        return false;
    }
    const int count = int(record.m_WeitereKurven.GetCount());
    for (int i = 0; i < count; ++i) {
        const CSFloatVectArray* curve = record.m_WeitereKurven.GetAt(i);
        if (curve != nullptr && !AllHaltbar(*curve)) {
            return false;
        }
    }
    if (m_pMakroKurve == nullptr) {
        return true;
    }
    // The macro length is a length along the line, the spacing a stitch
    // length: neither can exceed what the line itself can span.
    return AllHaltbar(*m_pMakroKurve) && IsHaltbar(m_MakroSkalierung) &&
           m_MakroSkalierung >= 0.0f && IsHaltbar(m_RunMakroAbstand);
}

// ---- Contour underlay path ----

int CRunningParameter::SetRunLaenge(uint16_t length) {
    if (m_RunLaenge == length) {
        return 0;
    }
    m_RunLaenge = length;
    return 1;
}

int CRunningParameter::SetSwingShift(int i, int16_t swing, int16_t shift) {
    if (i < 0 || i >= kMaxLinienRepeat) {
        return 0;
    }
    int changed = 0;
    if (m_LinienRepeat < i + 1) {
        m_LinienRepeat = int16_t(i + 1);
        changed = 1;
    }
    if (m_Swing[i] != swing || m_Shift[i] != shift) {
        m_Swing[i] = swing;
        m_Shift[i] = shift;
        changed = 1;
    }
    return changed;
}

void CRunningParameter::GetSwingShift(int i, int16_t& swing, int16_t& shift) const {
    if (i < 0 || i >= m_LinienRepeat || i >= kMaxLinienRepeat) {
        swing = 0;
        shift = 0;
        return;
    }
    swing = m_Swing[i];
    shift = m_Shift[i];
}

void CRunningParameter::TeileStrecke(CSFloatVectArray& out, const CFloatVect& a,
                                     const CFloatVect& b, int maxLength, bool withEnd) {
    const CFloatVect d = b - a;
    const int n = int(d.GetLength() / double(std::max(maxLength, 1))) + 1;
    // The step is a float quotient, divided in float: the same value as the
    // double quotient rounded to float (n is exact in float for any length
    // the records hold), but with no unrounded double quotient left over.
    // GCC 12's vectoriser at -O2 and above multiplied by that unrounded
    // quotient in place of the rounded step, so that the optimised program
    // sewed some points one float unit away from those of an -O1 build.
    const float parts = float(n);
    const CFloatVect step(d.x / parts, d.y / parts);
    const int last = withEnd ? n : n - 1;
    for (int i = 1; i <= last; ++i) {
        out.Add(CSFloatVect(a + step * double(i), 0));
    }
}
