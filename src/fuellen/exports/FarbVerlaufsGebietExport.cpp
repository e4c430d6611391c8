// The steps of a colour-gradient area that run the outline fill: they sit
// beside its worker.

#include "fuellen/exports/OutlineExport.h"
#include "fuellen/gradientareas/FarbVerlaufParameter.h"
#include "fuellen/records/GradientStructs.h"

void CFarbVerlaufParameter::LokalerStruct(Outlinestruct& local, const CSFloatVectArray& outer,
                                          bool alleZweiten, const CFloatVect& p) const {
    static_cast<FlaechenStruct&>(local) = *m_pStruct;
    local.m_AussenKontur.Copy(outer);
    local.m_NebenKonturen.DeleteAll();
    local.m_Loecher.DeleteAll();
    local.m_Richtungslinien.DeleteAll();
    // The local struct's second list (its holes) holds the second contours
    // of the area, or all of them.
    int i = 0;
    for (POSITION pos = m_ZweiteKonturen.GetHeadPosition(); pos != nullptr; ++i) {
        const CSFloatVectArray* contour = m_ZweiteKonturen.GetNext(pos);
        if (contour == nullptr ||
            (!alleZweiten && (m_pAktuellesGebiet->m_Inseln.GetAt(i) & 0xFF) == 0)) {
            continue;
        }
        auto* copy = new CSFloatVectArray;
        copy->Copy(*contour);
        local.m_Loecher.AddTail(copy);
    }
    local.m_StartPunkt = p;
    local.m_EndPunkt = p;
    // A plain fill begins at the origin; an area's fills begin where the
    // travel to it ended.
    local.m_StartAmStartpunkt = 1;
}

bool CFarbVerlaufParameter::UnterlegerBerechnen(CSFloatVectArray& out) {
    out.RemoveAll();
    const CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (m_pStruct == nullptr || area == nullptr ||
        (m_pStruct->m_UnterlegerArt & kUnterlegerBits) == 0) {
        return false;
    }
    const CSFloatVectArray* outer = nullptr;
    bool alleZweiten = false;
    if (m_FVUnterlegerUeberGruppe != 0) {
        bool schonGenaeht = false;
        for (int i = 0; i < m_GruppenMitUnterleger.GetSize(); ++i) {
            schonGenaeht = schonGenaeht || m_GruppenMitUnterleger.GetAt(i) == area->m_nGruppe;
        }
        if (area->m_nGruppe == -1 || area->m_GruppenKontur.GetSize() <= 1 || schonGenaeht) {
            return false;
        }
        outer = &area->m_GruppenKontur;
        alleZweiten = true;
    } else {
        if (area->m_EigeneKontur.GetSize() <= 1) {
            return false;
        }
        outer = &area->m_EigeneKontur;
    }
    Outlinestruct local;
    LokalerStruct(local, *outer, alleZweiten, m_StartPunkt);
    local.m_FuellOptionByte = 1;  // underlay only
    if (OutlineBerechnen(local, out, m_nFlags) == 0) {
        out.RemoveAll();
        return false;
    }
    if (out.GetSize() > 0) {
        out.RemoveAt(out.GetSize() - 1);
    }
    return true;
}

bool CFarbVerlaufParameter::FuellStructAufbauen(Outlinestruct& local) {
    CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (m_pStruct == nullptr || area == nullptr) {
        return false;
    }
    if (area->m_bUmrissGebaut == 0) {
        area->KonturAufbauen();
    }
    if (area->m_Umriss.GetSize() < 2) {
        return false;
    }
    LokalerStruct(local, area->m_Umriss, false, m_StartPunkt);
    local.m_ZeilenUmriss.Copy(area->m_GruppenKontur);
    // The underlay was sewn before.
    local.m_UnterlegerArt = uint16_t(local.m_UnterlegerArt & ~kUnterlegerBits);
    local.m_EndPunkt = EndPunkt();
    if (area->m_bHatEintritt != 0) {
        local.m_ReferenzPunkt = area->m_EintrittsPunkt;
        local.m_ReferenzWert = area->m_nEintrittsSeite;
        local.m_FesteReferenz = 1;
    }
    return true;
}
