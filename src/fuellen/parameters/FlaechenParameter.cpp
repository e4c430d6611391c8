#include "fuellen/parameters/FlaechenParameter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "fuellen/records/FillStructs.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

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

    m_MakroEcke1 = record.m_MakroEcke1;
    m_MakroEcke2 = record.m_MakroEcke2;
    m_MakroBreite = record.m_MakroBreite;
    m_MakroHoehe = record.m_MakroHoehe;
    m_MakroAbstand = record.m_MakroAbstandBreite;
    m_MakroVerschub = record.m_MakroVerschub;
    m_MakroFlags = record.m_MakroFlags;
    m_SchablonePunkt1 = record.m_SchablonePunkt1;
    m_SchablonePunkt2 = record.m_SchablonePunkt2;
    m_Dichte = record.m_Dichte;
    m_DeckstichSwing = record.m_DeckstichSwing;

    m_Teilung = record.m_Teilung;
    // The irregular division draws lengths between these two; a draw of 0
    // would never get on.
    m_MinLaenge = AtLeastOne(record.m_MinLaenge);
    m_MaxLaenge = AtLeastOne(record.m_MaxLaenge);
    m_TeilungWert = record.m_TeilungWert;
    m_Stichlaenge = AtLeastOne(record.m_Stichlaenge);  // the grid spacing of the rows
    m_Rhythmus = record.m_Rhythmus;
    m_AbstechWinkel = record.m_AbstechWinkel;
    m_SchabloneName = record.m_SchabloneName;
    m_SchabloneBreite = AtLeastOne(record.m_SchabloneBreite);  // the template's period
    m_SchabloneVerschub = record.m_SchabloneVerschub;
    m_SchabloneFlags = record.m_SchabloneFlags;
    m_RandArt = record.m_RandArt;
    m_RandStichLaenge = std::max<uint8_t>(record.m_RandStichLaenge, 1);  // turn pieces
    m_Rand0Irreg = record.m_Rand0Irreg;
    m_Rand1Irreg = record.m_Rand1Irreg;
    m_RandFransenReihe.Copy(record.m_RandFransenReihe);
    m_bMitKurzLangRegel = record.m_bMitKurzLangRegel;
    m_bInselOhneEinstich = record.m_bInselOhneEinstich;
    m_OverlapAbs = record.m_OverlapAbs;
    m_PullRel = record.m_PullRel;
    m_PullAbs = record.m_PullAbs;
    m_RampeNr = record.m_RampeNr;

    m_UnterlegerArt = record.m_UnterlegerArt;
    m_RunAbst = record.m_RunAbst;
    m_ULKonturMindestRandAbstand = record.m_ULKonturMindestRandAbstand;
    m_ULKonturAnzahl = record.m_ULKonturAnzahl;
    m_UnterlegerSwing1 = record.m_UnterlegerSwing1;
    m_UnterlegerDichte = AtLeastOne(record.m_UnterlegerDichte);  // the underlay row step
    m_UnterlegerSwing2 = record.m_UnterlegerSwing2;
    // Stitch length and run maximum of the underlay courses.
    m_UnterlegerFlaeche1 = AtLeastOne(record.m_UnterlegerFlaeche1);
    m_UnterlegerFlaeche2 = record.m_UnterlegerFlaeche2;
    m_UnterlegerWinkel = record.m_UnterlegerWinkel;
    m_ULFlaecheMitdrehend = record.m_ULFlaecheMitdrehend;

    // Runs may not be shorter than a stitch the fill keeps. The bound is held
    // within the 16-bit field and at 1 at least, so that a run always
    // advances.
    const int32_t runFloor =
        int32_t(std::clamp<int64_t>(int64_t(m_MinStichlaenge) + 1, 1, UINT16_MAX));
    m_RunMin = uint16_t(std::max<int32_t>(record.m_RunMin, runFloor));
    m_RunMax = uint16_t(std::max<int32_t>(record.m_RunMax, runFloor));
    if (m_RunMin > m_RunMax) {
        m_RunMin = m_RunMax;
    }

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

    std::copy(std::begin(record.m_Rampe), std::end(record.m_Rampe), std::begin(m_Rampe));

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
