// Where the rows of a gradient area end against a neighbour: the pieces are
// taken in turn in each section of the area's own run, and the rows of a
// neighbour that was sewn before are learnt by running its fill until its
// rows are known.

#include <algorithm>

#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/exports/OutlineExport.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/gradientareas/Verzahnung.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/GradientStructs.h"
#include "plenmora/scanrows/HashList.h"

namespace {

// The point at pos of the closed group contour; fallback when pos names
// no segment of it.
CFloatVect GruppenPunkt(const CFarbVerlaufsGebiet& area, const CSplinePos& pos,
                        const CFloatVect& fallback) {
    CSpline spline;
    if (area.m_GruppenKontur.GetSize() < 2 ||
        spline.Create(area.m_GruppenKontur, CFarbVerlaufsGebiet::kUmrissOption, -1, -1) != 1 ||
        pos.segment < 0 || pos.segment >= spline.GetSegmentCount()) {
        return fallback;
    }
    return spline.GetPointAtPos(pos);
}

}  // namespace

void CFarbVerlaufParameter::UebernimmNachbar(const CFarbVerlaufsNachbar& n) {
    Reset();
    m_nNachbarNr = n.m_nLaufNr;
    m_nNachbarArt = n.m_nArt;
    m_pNachbarPartner = n.m_pPartner;
    m_pNachbarStuecke[0] = n.m_pPartnerStuecke[0];
    m_pNachbarStuecke[1] = n.m_pPartnerStuecke[1];
    for (POSITION pos = n.m_Weitere.GetHeadPosition(); pos != nullptr;) {
        m_NachbarWeitere.AddTail(n.m_Weitere.GetNext(pos));
    }
    m_pNachbarEnden[0] = n.m_pEndStuecke[0];
    m_pNachbarEnden[1] = n.m_pEndStuecke[1];
    m_nNachbarWert = n.m_nWert;
}

void CFarbVerlaufParameter::BearbeiteNachbarn(CAreaList& walk, COutlineParameter& owner) {
    CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (area == nullptr || walk.m_pRows == nullptr) {
        return;
    }
    CHashList& rows = *walk.m_pRows;
    const CFloatVect direction = owner.GetRichtung();
    for (POSITION pos = area->m_Nachbarn.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsNachbar* n = area->m_Nachbarn.GetNext(pos);
        if (n == nullptr || n->m_pPartner == nullptr) {
            continue;
        }
        // The rows of one cover fill are the same in every section: a piece
        // placed once keeps its ends.
        if (std::find(m_PlatzierteStuecke.begin(), m_PlatzierteStuecke.end(), n->m_nLaufNr) !=
            m_PlatzierteStuecke.end()) {
            continue;
        }
        m_PlatzierteStuecke.push_back(n->m_nLaufNr);
        UebernimmNachbar(*n);
        // A nested run of this object may have left its own walk behind.
        m_pWalk = &walk;
        m_pWalkOwner = &owner;
        if (m_bVerzahnungBegonnen == 0) {
            VerzahnungsZeilen(rows, *n, direction);
            m_bVerzahnungBegonnen = 1;
        }
        if (n->m_nArt != 0) {
            SimulierePartner(*n);
        } else if (area->m_nEintrittsSeite != -1 && area->m_nEintrittsZeile != -1) {
            SetzeZeilenEnden(rows, *n, direction, &owner);
        }
    }
    m_pWalk = &walk;
    m_pWalkOwner = &owner;
}

bool CFarbVerlaufParameter::SimulierePartner(const CFarbVerlaufsNachbar& n) {
    auto* walk = static_cast<CAreaList*>(m_pWalk);
    auto* owner = static_cast<COutlineParameter*>(m_pWalkOwner);
    CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    CFarbVerlaufsGebiet* partner = n.m_pPartner;
    if (walk == nullptr || walk->m_pRows == nullptr || owner == nullptr || area == nullptr ||
        partner == nullptr || m_pStruct == nullptr) {
        return false;
    }
    CHashList& rows = *walk->m_pRows;
    const CFloatVect direction = owner->GetRichtung();
    // This area is the fixed side: its ends follow from its own rows alone,
    // once it knows its entry (as the pairing asks of both sides; the
    // partner would take this area's).
    if (partner->m_bFertig == 0) {
        if (area->m_nEintrittsSeite != -1 && area->m_nEintrittsZeile != -1) {
            SetzeZeilenEnden(rows, n, direction, owner);
        }
        return false;
    }
    // The partner's fill as it was sewn, up to its rows: its start and end
    // on its group contour, its entry (or this area's, converted).
    if (partner->m_bHatEintritt == 0 && area->m_bHatEintritt != 0) {
        // Only the simulation sees it: the partner's own entry (and what goes
        // back to the struct) stays as it is.
        partner->m_EintrittsPunkt = area->m_EintrittsPunkt;
        partner->m_nEintrittsSeite =
            KonvertiereSeite(area->m_nEintrittsSeite, m_FVMethodeStarkeVerzahnung);
    }
    const CFloatVect start = GruppenPunkt(*partner, partner->m_StartPos, m_StartPunkt);
    const CFloatVect end = GruppenPunkt(*partner, partner->m_EndPos, start);
    Outlinestruct local;
    bool reached = false;  // the partner's run came to its first section
    bool paired = false;
    if (GebietsStruct(*partner, start, end, local)) {
        local.m_ReferenzPunkt = partner->m_EintrittsPunkt;
        local.m_ReferenzWert = partner->m_nEintrittsSeite;
        local.m_FesteReferenz = 1;
        local.m_StartByte = 1;  // a partner run: it ends in its first section
        SchnittRecordsAufbauen(local, partner);
        m_pSimulierterNachbar = &n;
        m_bGepaart = 0;
        CSFloatVectArray dropped;
        const int result =
            OutlineBerechnenIntern(local, dropped, m_nFlags, this, &FarbVerlaufCallback, nullptr);
        reached = m_pSimulierterNachbar == nullptr;
        paired = m_bGepaart != 0;
        m_pSimulierterNachbar = nullptr;
        m_bGepaart = 0;
        if (result == 0 && m_pStruct->m_Status == 0) {
            m_pStruct->m_FehlerKontur = local.m_FehlerKontur;
            m_pStruct->m_FehlerPunkt = local.m_FehlerPunkt;
            m_pStruct->m_Status = local.m_Status;
        }
    }
    // The partner's run restored the walk values it changed.
    m_pWalk = walk;
    m_pWalkOwner = owner;
    if (!reached) {
        SetzeZeilenEnden(rows, n, direction, owner);
    }
    return paired;
}

bool CFarbVerlaufParameter::PartnerAbschnitt(CAreaList& walk, COutlineParameter& owner) {
    const CFarbVerlaufsNachbar* n = m_pSimulierterNachbar;
    auto* ownWalk = static_cast<CAreaList*>(m_pWalk);
    auto* ownOwner = static_cast<COutlineParameter*>(m_pWalkOwner);
    CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (n == nullptr || walk.m_pRows == nullptr || ownWalk == nullptr ||
        ownWalk->m_pRows == nullptr || ownOwner == nullptr || area == nullptr ||
        n->m_pPartner == nullptr) {
        return false;
    }
    m_pSimulierterNachbar = nullptr;
    m_pPartnerWalk = &walk;
    m_pPartnerWalkOwner = &owner;
    CFarbVerlaufsGebiet& partner = *n->m_pPartner;
    CHashList& partnerRows = *walk.m_pRows;
    const CFloatVect direction = ownOwner->GetRichtung();
    partner.m_nEintrittsZeile =
        COutlineParameter::FindeNaechsteZeile(partnerRows, direction, partner.m_EintrittsPunkt);
    VerzahnungsZeilen(partnerRows, *n, direction, true);
    // Turns pair only between areas that know their entry.
    if (area->m_nEintrittsSeite == -1 || area->m_nEintrittsZeile == -1 ||
        partner.m_nEintrittsSeite == -1 || partner.m_nEintrittsZeile == -1) {
        return false;
    }
    SetzeZeilenEnden(*ownWalk->m_pRows, *n, direction, ownOwner, &partnerRows);
    m_bGepaart = 1;
    return false;
}
