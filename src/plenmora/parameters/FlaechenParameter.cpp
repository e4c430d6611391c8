#include "plenmora/parameters/FlaechenParameter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/records/FillStructs.h"

IMPLEMENT_DYNAMIC(CFlaechenParameter, CStichParameter)

namespace {

// Lengths that later steps divide by or step with (grid spacing, split
// pieces, row steps, run lengths) must not be 0: a 0 would divide by zero or
// loop for ever. Valid records never hold 0 there.
uint16_t AtLeastOne(uint16_t length) {
    return std::max<uint16_t>(length, 1);
}

// The largest repeat distance of a macro: the macro rows use it as a 16-bit
// grid step.
constexpr float kMaxMakroAbstand = 32767.0f;

// The limits the copied head values must keep for the fill steps; minStitch
// is the minimal stitch length of the record.
void KeepHeadLimits(FlaechenKopfWerte& werte, int32_t minStitch) {
    // The irregular division draws lengths between these two; a draw of 0
    // would never get on.
    werte.m_MinLaenge = AtLeastOne(werte.m_MinLaenge);
    werte.m_MaxLaenge = AtLeastOne(werte.m_MaxLaenge);
    werte.m_Stichlaenge = AtLeastOne(werte.m_Stichlaenge);          // the grid spacing of the rows
    werte.m_SchabloneBreite = AtLeastOne(werte.m_SchabloneBreite);  // the template's period
    werte.m_RandStichLaenge = std::max<uint8_t>(werte.m_RandStichLaenge, 1);  // turn pieces
    werte.m_UnterlegerDichte = AtLeastOne(werte.m_UnterlegerDichte);  // the underlay row step
    // Stitch length and run maximum of the underlay courses.
    werte.m_UnterlegerFlaeche1 = AtLeastOne(werte.m_UnterlegerFlaeche1);

    // Runs may not be shorter than a stitch the fill keeps. The bound is held
    // within the 16-bit field and at 1 at least, so that a run always
    // advances.
    const int32_t runFloor = int32_t(std::clamp<int64_t>(int64_t(minStitch) + 1, 1, UINT16_MAX));
    werte.m_RunMin = uint16_t(std::max<int32_t>(werte.m_RunMin, runFloor));
    werte.m_RunMax = uint16_t(std::max<int32_t>(werte.m_RunMax, runFloor));
    if (werte.m_RunMin > werte.m_RunMax) {
        werte.m_RunMin = werte.m_RunMax;
    }
}

}  // namespace

CFlaechenParameter::~CFlaechenParameter() {
    m_EigeneArrays.DeleteAll();
}

void CFlaechenParameter::Load(FlaechenStruct& record) {
    CStichParameter::Load(record);

    m_FehlerKontur = 0;
    m_FehlerPunkt = 0;
    m_ReferenzZeile = 0;
    m_Arbeitswert = 0;
    m_ZugVersatz = 0.0;
    m_Status = 0;
    m_AbschnittRecord = 0;
    m_ZeilenVerschiebung = 0.0f;

    // The values the record head shares, in one step, then those the
    // parameter holds apart from them.
    FlaechenKopfWerte::operator=(record);
    KeepHeadLimits(*this, m_MinStichlaenge);
    m_RandFransenReihe.Copy(record.m_RandFransenReihe);
    m_MakroAbstand = record.m_MakroAbstandBreite;
    m_Dichte = record.m_Dichte;
    m_DeckstichSwing = record.m_DeckstichSwing;

    m_VerkuerzAnteil = float(record.m_Verkuerzlaenge) * 0.01f;
    m_VerkuerzAnteil2 = m_VerkuerzAnteil * m_VerkuerzAnteil;
    m_VerschubAnteil = float(record.m_Verschub) * 0.01f;

    m_pTeilungslinien = &record.m_Teilungslinien;
    m_pMakroKurve = &record.m_MakroKurve;
    m_pSchabloneKurve = &record.m_SchabloneKurve;

    // A macro fill steps its rows by the row density and its motifs by the
    // repeat distance, the latter as a whole 16-bit grid step.
    if (m_pMakroKurve->GetSize() > 0) {
        if (!(m_Dichte >= 1.0)) {
            m_Dichte = 1.0;
        }
        if (!(m_MakroAbstand >= 1.0f)) {
            m_MakroAbstand = 1.0f;
        }
        m_MakroAbstand = std::min(m_MakroAbstand, kMaxMakroAbstand);
    }

    AddTeilungsKurven();
}

void CFlaechenParameter::AddTeilungsKurven() {
    if (m_pTeilungslinien == nullptr) {
        return;
    }
    for (POSITION pos = m_pTeilungslinien->GetHeadPosition(); pos != nullptr;) {
        CSFloatVectArray* line = m_pTeilungslinien->GetNext(pos);
        if (line == nullptr) {
            continue;
        }
        line->FreeExtra();
        auto curve = std::make_unique<CSpline>();
        if (curve->Create(*line, 0, -1, -1) == 0) {
            continue;
        }
        m_TeilungsKurven.AddTail(curve.release());
    }
}

void CFlaechenParameter::PlaceMakroZeile(CFloatArray& /*positions*/, CRasterZeilenRing& /*ring*/) {}

bool CFlaechenParameter::GetTeilungsLaengen(uint16_t& minLength, uint16_t& maxLength) const {
    minLength = m_MinLaenge;
    maxLength = m_MaxLaenge;
    return GetTeilung() == TeilungsArt::Irregulaer;
}

uint16_t CFlaechenParameter::GetNennStichlaenge() const {
    return GetTeilung() == TeilungsArt::Irregulaer ? m_MaxLaenge : m_Stichlaenge;
}

bool CFlaechenParameter::GetRandIrreg(int16_t& a, int16_t& b) const {
    a = 0;
    b = 0;
    switch (GetRandArt()) {
        case RandArt::FransenEinseitig:
        case RandArt::EckeFransenEinseitig:
            a = m_Rand0Irreg;
            return true;
        case RandArt::FransenBeidseitig:
        case RandArt::EckeFransenBeidseitig:
            a = m_Rand0Irreg;
            b = m_Rand1Irreg;
            return true;
        default:
            return false;
    }
}
