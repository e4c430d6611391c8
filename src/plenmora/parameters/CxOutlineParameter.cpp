#include "plenmora/parameters/CxOutlineParameter.h"

#include <algorithm>
#include <cmath>

#include "plenmora/records/FillStructs.h"

// The class record names the root object as its base: a kind test for the
// fill parameter is false for this class.
IMPLEMENT_DYNAMIC(CCxOutlineParameter, CObject)

namespace {

// The density of a complex fill without stitch-direction sections.
constexpr int32_t kCxStandardDichte = 400;

constexpr double kGradInRad = 0.01745329252;

// Bit 1 of the export's flag word: a template was loaded.
constexpr int kSchablonenFlag = 0x2;

}  // namespace

CCxOutlineParameter::CCxOutlineParameter() {
    m_ULKonturAnzahl = 1;
}

int32_t CCxOutlineParameter::GetCxDichte(const CxOutlineStruct& record) {
    const CLagenKurve* first = record.m_LagenKurven.GetHead();
    if (first == nullptr || first->m_Abschnitte.GetSize() == 0) {
        return kCxStandardDichte;
    }
    // A density below 1 would give the template rows no step.
    return std::max<int32_t>(first->m_Abschnitte[0].m_Dichte, 1);
}

void CCxOutlineParameter::Load(CxOutlineStruct& record, int flags) {
    m_Verkuerzung = record.m_Verkuerzung;
    const int32_t density = GetCxDichte(record);

    CFlaechenParameter::Load(record);

    m_ULKonturAbstandEndlage = record.m_ULKonturAbstandEndlage;
    m_ULFlaecheAbstandEndlage = record.m_ULFlaecheAbstandEndlage;
    m_ULFlaecheEckenSonder = record.m_ULFlaecheEckenSonder;
    m_HolRunAufMitte = record.m_HolRunAufMitte;
    if (HasUnterlegerBits0or3() && GetUnterlegerBit5() && GetUnterlegerBit6()) {
        m_HolRunAufMitte = 1;
    }

    if (m_ULKonturAbstandEndlage > m_RunAbst && !GetUnterlegerBit5()) {
        m_ULKonturAbstandEndlage = m_RunAbst;
    }
    if (m_ULFlaecheAbstandEndlage > m_UnterlegerFlaeche2) {
        m_ULFlaecheAbstandEndlage = m_UnterlegerFlaeche2;
    }
    if (!GetUnterlegerBit5()) {
        m_UnterlegerSwing1 = 0;
    }

    // A template fill takes its row step from the first chord's density.
    if ((flags & kSchablonenFlag) != 0 && !record.m_LagenKurven.IsEmpty()) {
        SetDichteAusLage(int16_t(density));
    }

    // Rows at an angle start each row further along by the density's share of
    // the slant; rows at 0 or 90 degrees do not shift.
    if (m_AbstechWinkel != 0 && m_AbstechWinkel != 90) {
        m_ZeilenVerschiebung =
            float(-(double(density) / std::tan(double(m_AbstechWinkel) * kGradInRad)) * 0.005);
    } else {
        m_ZeilenVerschiebung = 0.0f;
    }

    int32_t counter = 0;
    for (POSITION pos = record.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        AddLagenKurve(*record.m_LagenKurven.GetNext(pos), counter);
    }
    m_Outline.LoadFromCx(record);
}
