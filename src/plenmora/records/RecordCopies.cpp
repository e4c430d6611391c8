// The copies of the call records. "Quillet" copies records between its
// objects, so every copy is deep: no list or array of the destination is
// shared with the source. The gradient record's copy lives with the gradient
// areas, in the library alone.

#include "plenmora/records/FillStructs.h"

FlaechenStruct& FlaechenStruct::operator=(const FlaechenStruct& source) {
    // A list copied onto itself would be deleted first.
    if (&source == this) {
        return *this;
    }
    FlaechenKopf::operator=(source);
    source.m_Teilungslinien.CopyTo(m_Teilungslinien);
    m_MakroKurve.Copy(source.m_MakroKurve);
    m_SchabloneKurve.Copy(source.m_SchabloneKurve);
    m_RandFransenReihe.Copy(source.m_RandFransenReihe);
    return *this;
}

Outlinestruct& Outlinestruct::operator=(const Outlinestruct& source) {
    if (&source == this) {
        return *this;
    }
    FlaechenStruct::operator=(source);
    m_AussenKontur.Copy(source.m_AussenKontur);
    source.m_NebenKonturen.CopyTo(m_NebenKonturen);
    source.m_Loecher.CopyTo(m_Loecher);
    source.m_Richtungslinien.CopyTo(m_Richtungslinien);
    source.m_Inseln.CopyTo(m_Inseln);
    m_InselWerte.Copy(source.m_InselWerte);
    source.m_Stichdichten.CopyTo(m_Stichdichten);
    m_FuellOption = source.m_FuellOption;
    m_FuellOptionByte = source.m_FuellOptionByte;
    m_StartAmStartpunkt = source.m_StartAmStartpunkt;
    m_StartByte = source.m_StartByte;
    m_FesteReferenz = source.m_FesteReferenz;
    m_ReferenzPunkt = source.m_ReferenzPunkt;
    m_ReferenzWert = source.m_ReferenzWert;
    m_FVRasterlinienGesamt = source.m_FVRasterlinienGesamt;
    m_FVStichWegfallenErlaubt = source.m_FVStichWegfallenErlaubt;
    m_FVErsatzStichLaenge = source.m_FVErsatzStichLaenge;
    m_FVUeberlapp = source.m_FVUeberlapp;
    CopyVerlaufsRandList(source.m_VerlaufsRaender, m_VerlaufsRaender);
    return *this;
}

void RASTERLINIEN_START_ENDE::CopyTo(RASTERLINIEN_START_ENDE& destination) const {
    if (&destination == this) {
        return;
    }
    m_StartLinien.CopyTo(destination.m_StartLinien);
    m_StartBlockLinien.CopyTo(destination.m_StartBlockLinien);
    m_EndeLinien.CopyTo(destination.m_EndeLinien);
    m_EndeBlockLinien.CopyTo(destination.m_EndeBlockLinien);
    destination.m_EndeFlag = m_EndeFlag;
}
