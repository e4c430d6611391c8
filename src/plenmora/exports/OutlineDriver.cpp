// The outline fill driver: strings the steps of a plain, template or macro
// fill together, from the contour records to the stitches handed to the
// caller.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/GeoConstants.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/running/RunningPositions.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// The row ring of the single-row fill.
constexpr int kRingPlaetze = 10;
// The single row is the first and the last of its run.
constexpr uint32_t kEinzelZeile = CRasterZeile::FlagNoConnection | CRasterZeile::FlagRunEnd;
// Angles at which the needle points of neighbouring rows need no shift.
constexpr uint16_t kOhneVerschiebung0 = 0;
constexpr uint16_t kOhneVerschiebung90 = 90;
// A contour of more points than this bounds an area; fewer give one row.
constexpr int kMaxPunkteEinzelZeile = 2;
// The density a new fill object passes when it has none of its own.
constexpr int32_t kStandardDichte = 500;

}  // namespace

int32_t COutlineParameter::GetLagelinienDichte(int32_t n) const {
    if (m_pStichdichten == nullptr || m_pStichdichten->GetSize() == 0) {
        return kStandardDichte;
    }
    const int32_t index = std::clamp(n - 1, 0, m_pStichdichten->GetSize() - 1);
    return std::max(m_pStichdichten->GetAt(index), 1);
}

float COutlineParameter::ZeilenVerschiebungFuer(double density, uint16_t angle) {
    if (angle == kOhneVerschiebung0 || angle == kOhneVerschiebung90) {
        return 0.0f;
    }
    return float(-(density / std::tan(double(angle) * kRadiansPerDegree)) *
                 kZeilenSchrittProDichte);
}

int32_t COutlineParameter::Berechnen(CSFloatVectArray& out, int flags, void* hookContext,
                                     FuellBlockHook hook, const VerlaufsBandRecord* band) {
    // The sections name contour points by index: none may be merged away.
    if (m_pAbschnitte != nullptr) {
        m_bStartGegeben = 1;
    }
    if (m_pAussenKontur == nullptr || m_pAussenKontur->GetSize() <= kMaxPunkteEinzelZeile) {
        return BerechneEineZeile(out);
    }

    bool ok = false;
    {
        // The underlay and the travels walk the same contours from the same
        // places: their stitch ends are found once.
        const CStichLaengenMemoScope stichLaengen;
        const ReiseSchienenScope reiseSchienen;
        CHashList rows(10);
        ok = BerechneFlaeche(rows, flags, hookContext, hook, band);
        rows.DeleteAll();
        // The area list must not keep pointing at the rows just deleted.
        m_Bereiche.m_pRows = nullptr;
    }
    SpiegleAbschnitte();
    if (ok) {
        OutputStiche(m_EndPunkt, out);
        return kErgebnisOk;
    }
    ClearStiche();
    return kErgebnisFehler;
}

int32_t COutlineParameter::BerechneEineZeile(CSFloatVectArray& out) {
    // An empty contour has no first point: the row starts at the origin.
    const CFloatVect first = m_pAussenKontur != nullptr && m_pAussenKontur->GetSize() > 0
                                 ? CFloatVect(m_pAussenKontur->GetAt(0))
                                 : CFloatVect(0.0, 0.0);
    CRasterZeilenRing ring(kRingPlaetze);
    CHashZeile scanRow;
    scanRow.SetNummer(0);
    scanRow.SetTyp(0);
    scanRow.SetPunkt((first + m_EndPunkt) * 0.5);
    CRasterZeile row;
    row.m_Line = CFloatLine(first, m_EndPunkt);
    row.m_nFlags = kEinzelZeile;
    row.m_pRow = &scanRow;
    PlaceZeilenBisEnde(ring, row);
    PlaceZeile(ring);
    return OutputStiche(m_EndPunkt, out);
}

bool COutlineParameter::BerechneFlaeche(CHashList& rows, int flags, void* hookContext,
                                        FuellBlockHook hook, const VerlaufsBandRecord* band) {
    const bool macro = (flags & kFlagMakro) != 0;
    AddKonturKurven(macro);
    if (!PruefeKurven(m_Kurven)) {
        return false;
    }
    SucheUmgebendeKurven(false);
    BereinigeKurven();
    SetzeFuellKurven();

    double density = m_Dichte;
    int built = 0;
    if (macro) {
        built = HatGeradeZeilen() ? BildeMakroZeilen(rows, m_Kurven) : CalcZeilen(rows, &m_Kurven);
    } else {
        density = GetLagelinienDichte(0);
        m_Dichte = density;
        built = CalcZeilen(rows, &m_Kurven);
    }
    if (built == 0) {
        return false;
    }

    BerechneInnenkonturen(m_Kurven, InnenkonturModus::Schiene);
    if (flags == kFlagSchablone) {
        PrepareSchablone(std::trunc(density));
    }
    SetZeilenVerschiebung(ZeilenVerschiebungFuer(density, m_AbstechWinkel));
    const std::vector<StartKreuzungHuelle> hulls = StartKreuzungHuellen();
    SetzeStartKreuzung(rows, hulls);
    SetzeEintrittsKreuzung(m_EndPunkt, rows, hulls);
    return FuelleFlaechen(rows, hookContext, hook, band) != 0;
}
