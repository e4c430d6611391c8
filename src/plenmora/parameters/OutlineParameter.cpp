/*
 * Loads an outline record into the fill parameter and answers later queries for direction, row
 * density and island values. Loading copies the scalar values but keeps pointers to the record's
 * contours, densities and island values, so the accessors read the record live and SetDichte
 * writes into it. The record must therefore outlive their use. Before loading, the accessors fall
 * back to fixed defaults.
 */
#include "plenmora/parameters/OutlineParameter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plenmora/records/FillStructs.h"

IMPLEMENT_DYNAMIC(COutlineParameter, CFlaechenParameter)

namespace {

// The density a new fill object passes when it has none of its own.
constexpr int32_t kStandardDichte = 500;

// A row density below 1 would give rows no step at all.
int32_t UsableDichte(double density) {
    // Negated so that NaN, which fails every comparison, also ends up as 1.
    if (!(density >= 1.0)) {
        return 1;
    }
    // Converting a double beyond the int32_t range is undefined, so large values are capped before
    // the cast; the cast itself truncates, 399.9 to 399.
    if (density >= double(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return int32_t(density);
}

}  // namespace

void CBesteZeile::Reset() {
    m_ZeilenNr = -1;
    m_Punkte.RemoveAll();
    m_Abstand = kFarAway;
}

COutlineParameter::~COutlineParameter() {
    while (!m_VerlaufsRaender.IsEmpty()) {
        delete m_VerlaufsRaender.RemoveTail();
    }
}

void COutlineParameter::LoadOutline(Outlinestruct& record) {
    CFlaechenParameter::Load(record);

    m_pAussenKontur = &record.m_AussenKontur;
    m_pNebenKonturen = &record.m_NebenKonturen;
    m_pLoecher = &record.m_Loecher;
    m_pRichtungslinien = &record.m_Richtungslinien;
    m_pInseln = &record.m_Inseln;
    m_pInselWerte = &record.m_InselWerte;
    m_pStichdichten = &record.m_Stichdichten;

    m_FuellOption = record.m_FuellOption;
    m_FuellOptionByte = record.m_FuellOptionByte;
    m_StartAmStartpunkt = record.m_StartAmStartpunkt;
    m_StartByte = record.m_StartByte;
    m_ReferenzPunkt = record.m_ReferenzPunkt;
    m_ReferenzWert = record.m_ReferenzWert;
    m_FesteReferenz = record.m_FesteReferenz;
    m_FVRasterlinienGesamt = record.m_FVRasterlinienGesamt;
    m_FVStichWegfallenErlaubt = record.m_FVStichWegfallenErlaubt;
    m_FVErsatzStichLaenge = record.m_FVErsatzStichLaenge;
    m_FVUeberlapp = record.m_FVUeberlapp;
    // Emptied first, since Append would otherwise add to the outline of an earlier load.
    m_ZeilenUmriss.RemoveAll();
    m_ZeilenUmriss.Append(record.m_ZeilenUmriss);
    LoadVerlaufsRaender(record.m_VerlaufsRaender);

    if (m_StartAmStartpunkt != 0) {
        m_bStartGegeben = 1;
    }
    // The overlap is split evenly between the two sides of a border. The
    // largest odd value cannot grow and becomes the even value below it.
    if (m_OverlapAbs % 2 != 0) {
        // 5 becomes 6, -3 becomes -2 and 32767 becomes 32766. Testing against 0 also catches
        // negative odd values, whose remainder is -1.
        m_OverlapAbs =
            m_OverlapAbs == INT16_MAX ? int16_t(INT16_MAX - 1) : int16_t(m_OverlapAbs + 1);
    }

    if (m_StartAmStartpunkt != 0) {
        StartFill(m_StartPunkt.x, m_StartPunkt.y);
    } else {
        StartFill(0.0f, 0.0f);
    }
}

CFloatVect COutlineParameter::GetRichtung() const {
    const CSFloatVectArray* line =
        m_pRichtungslinien != nullptr ? m_pRichtungslinien->GetAt(0) : nullptr;
    if (line == nullptr || line->GetSize() < 2) {
        return CFloatVect(100.0, 0.0);
    }
    // Not normalised: (10, 20) to (40, 60) gives (30, 40), and two equal points give a zero
    // vector.
    return line->GetAt(1) - line->GetAt(0);
}

int32_t COutlineParameter::GetDichte(int32_t i) const {
    if (m_pMakroKurve != nullptr && m_pMakroKurve->GetSize() > 0) {
        return UsableDichte(m_Dichte);
    }
    if (m_pStichdichten == nullptr || m_pStichdichten->GetSize() == 0) {
        return kStandardDichte;
    }
    // The size check above keeps the upper bound from falling below 0, which std::clamp requires.
    // With 3 entries, -2 reads entry 0 and 7 reads entry 2.
    const int32_t index = std::clamp(i, 0, m_pStichdichten->GetSize() - 1);
    return std::max(m_pStichdichten->GetAt(index), 1);
}

void COutlineParameter::SetDichte(int32_t i, int32_t value) {
    if (m_pStichdichten == nullptr || m_pStichdichten->GetSize() == 0) {
        return;
    }
    // Stored as given; GetDichte raises values below 1 only when reading.
    m_pStichdichten->SetAt(std::clamp(i, 0, m_pStichdichten->GetSize() - 1), value);
}

int32_t COutlineParameter::GetInselWerte(int32_t i, int32_t& a, int32_t& b) const {
    a = 0;
    b = 0;
    if (m_pInselWerte == nullptr || i < 1 || i > m_pInselWerte->GetSize()) {
        return 0;
    }
    // Unsigned, so the shifts bring in zeros. 0x00320145 gives result 5, a = 0x014 = 20 and b =
    // 0x032 = 50; bits 28-31 are ignored.
    const uint32_t value = m_pInselWerte->GetAt(i - 1);
    a = int32_t((value >> 4) & 0xFFF);
    b = int32_t((value >> 16) & 0xFFF);
    return int32_t(value & 0xF);
}
