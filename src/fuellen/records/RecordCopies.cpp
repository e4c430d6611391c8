// The field-by-field copies of the call records. "Quillet" copies records
// between its objects and the gradient fill copies the whole gradient record
// for nested calculations, so every copy is deep: no list or array of the
// destination is shared with the source.

#include <algorithm>

#include "fuellen/records/FillStructs.h"
#include "fuellen/records/GradientStructs.h"

FlaechenStruct& FlaechenStruct::operator=(const FlaechenStruct& source) {
    // A list copied onto itself would be deleted first.
    if (&source == this) {
        return *this;
    }
    m_StartPunkt = source.m_StartPunkt;
    m_EndPunkt = source.m_EndPunkt;
    m_MinimalerStich = source.m_MinimalerStich;
    m_FehlerKontur = source.m_FehlerKontur;
    m_FehlerPunkt = source.m_FehlerPunkt;
    m_Status = source.m_Status;
    source.m_Teilungslinien.CopyTo(m_Teilungslinien);
    m_MakroKurve.Copy(source.m_MakroKurve);
    m_MakroEcke1 = source.m_MakroEcke1;
    m_MakroEcke2 = source.m_MakroEcke2;
    m_MakroBreite = source.m_MakroBreite;
    m_MakroHoehe = source.m_MakroHoehe;
    m_MakroAbstandBreite = source.m_MakroAbstandBreite;
    m_MakroVerschub = source.m_MakroVerschub;
    m_MakroFlags = source.m_MakroFlags;
    m_SchabloneKurve.Copy(source.m_SchabloneKurve);
    m_SchablonePunkt1 = source.m_SchablonePunkt1;
    m_SchablonePunkt2 = source.m_SchablonePunkt2;
    m_Dichte = source.m_Dichte;
    std::copy_n(source.m_ReserveLong, 2, m_ReserveLong);
    std::copy_n(source.m_ReserveShort, 2, m_ReserveShort);
    m_DeckstichSwing = source.m_DeckstichSwing;
    m_Teilung = source.m_Teilung;
    m_MinLaenge = source.m_MinLaenge;
    m_MaxLaenge = source.m_MaxLaenge;
    m_TeilungWert = source.m_TeilungWert;
    m_Stichlaenge = source.m_Stichlaenge;
    m_Rhythmus = source.m_Rhythmus;
    m_AbstechWinkel = source.m_AbstechWinkel;
    m_SchabloneName = source.m_SchabloneName;
    m_SchabloneBreite = source.m_SchabloneBreite;
    m_SchabloneVerschub = source.m_SchabloneVerschub;
    m_SchabloneFlags = source.m_SchabloneFlags;
    m_RandArt = source.m_RandArt;
    m_RandStichLaenge = source.m_RandStichLaenge;
    m_Rand0Irreg = source.m_Rand0Irreg;
    m_Rand1Irreg = source.m_Rand1Irreg;
    m_RandFransenReihe.Copy(source.m_RandFransenReihe);
    m_bMitKurzLangRegel = source.m_bMitKurzLangRegel;
    m_bInselOhneEinstich = source.m_bInselOhneEinstich;
    m_OverlapAbs = source.m_OverlapAbs;
    m_PullRel = source.m_PullRel;
    m_PullAbs = source.m_PullAbs;
    m_RampeNr = source.m_RampeNr;
    m_UnterlegerArt = source.m_UnterlegerArt;
    m_RunAbst = source.m_RunAbst;
    m_RunMax = source.m_RunMax;
    m_RunMin = source.m_RunMin;
    m_UnterlegerSwing1 = source.m_UnterlegerSwing1;
    m_ULKonturMindestRandAbstand = source.m_ULKonturMindestRandAbstand;
    m_ULKonturAbstandEndlage = source.m_ULKonturAbstandEndlage;
    m_ULKonturAnzahl = source.m_ULKonturAnzahl;
    m_HolRunAufMitte = source.m_HolRunAufMitte;
    m_UnterlegerWinkel = source.m_UnterlegerWinkel;
    m_ULFlaecheMitdrehend = source.m_ULFlaecheMitdrehend;
    m_UnterlegerDichte = source.m_UnterlegerDichte;
    m_UnterlegerSwing2 = source.m_UnterlegerSwing2;
    m_UnterlegerFlaeche1 = source.m_UnterlegerFlaeche1;
    m_UnterlegerFlaeche2 = source.m_UnterlegerFlaeche2;
    m_ULFlaecheAbstandEndlage = source.m_ULFlaecheAbstandEndlage;
    m_ULFlaecheEckenSonder = source.m_ULFlaecheEckenSonder;
    m_Verkuerzlaenge = source.m_Verkuerzlaenge;
    m_Verschub = source.m_Verschub;
    m_Verkuerzung = source.m_Verkuerzung;
    std::copy_n(source.m_Rampe, 5, m_Rampe);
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

OutlineFarbverlaufStruct& OutlineFarbverlaufStruct::operator=(
    const OutlineFarbverlaufStruct& source) {
    if (&source == this) {
        return *this;
    }
    Outlinestruct::operator=(source);
    source.m_Verzahnungslinien.CopyTo(m_Verzahnungslinien);
    source.m_Verlaufslinien.CopyTo(m_Verlaufslinien);
    m_AktuellesGebiet = source.m_AktuellesGebiet;
    m_VorherigesGebiet = source.m_VorherigesGebiet;
    m_LetzterPunkt = source.m_LetzterPunkt;
    m_FVMethodeStarkeVerzahnung = source.m_FVMethodeStarkeVerzahnung;
    m_FVStichUeberlapp = source.m_FVStichUeberlapp;
    m_FVStichUeberlappExtra = source.m_FVStichUeberlappExtra;
    m_FVUnterlegerUeberGruppe = source.m_FVUnterlegerUeberGruppe;
    source.m_GruppenMitUnterleger.CopyTo(m_GruppenMitUnterleger);
    m_FVReihe.Copy(source.m_FVReihe);
    m_FVMindestDiffGraben = source.m_FVMindestDiffGraben;
    m_FVMindestRandAbstand = source.m_FVMindestRandAbstand;
    CopyFarbVerlaufsGebietListe(source.m_Gebiete, m_Gebiete);

    // The copied areas still point at the source's arrays; their numbers
    // name the same arrays in this record.
    for (POSITION pos = m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* gebiet = m_Gebiete.GetNext(pos);
        ResolveGradientIndices(gebiet->m_Randstuecke, *this);
        ResolveGradientIndices(gebiet->m_UnterlegerRandstuecke, *this);
        for (POSITION inner = gebiet->m_BandRandListen.GetHeadPosition(); inner != nullptr;) {
            ResolveGradientIndices(*gebiet->m_BandRandListen.GetNext(inner), *this);
        }
    }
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
