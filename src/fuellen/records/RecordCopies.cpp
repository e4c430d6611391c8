// The copies of the call records. "Quillet" copies records between its
// objects and the gradient fill copies the whole gradient record for nested
// calculations, so every copy is deep: no list or array of the destination is
// shared with the source.

#include "fuellen/records/FillStructs.h"
#include "fuellen/records/GradientStructs.h"

// Like the operators below, this copies only the fields it names: a field added to the record
// keeps its old value in the destination until it gets a line here.
FlaechenStruct& FlaechenStruct::operator=(const FlaechenStruct& source) {
    // A list copied onto itself would be deleted first.
    if (&source == this) {
        return *this;
    }
    // A hand-written operator= does not call the one of its base class by itself; without this
    // line the head would stay unchanged.
    FlaechenKopf::operator=(source);
    // Lists are copied from the source's side with CopyTo, arrays from this side with Copy.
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
    // The number and order of secondary contours and holes have to survive the copy, because
    // gradient pieces name these curves by their place in the lists.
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

// Works in two stages: first the curves and areas are copied, then the copied areas are bound to
// the copied curves. Binding any earlier would look the numbers up in lists that still hold this
// record's old curves.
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
    // The record's old areas go only now, after the curves they pointed at were replaced. That
    // works because deleting a piece does not follow its curve pointers.
    CopyFarbVerlaufsGebietListe(source.m_Gebiete, m_Gebiete);

    // The copied areas still point at the source's arrays; their numbers
    // name the same arrays in this record.
    for (POSITION pos = m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        // Neither the areas nor their inner lists need a null test, since the copy above leaves
        // null elements out.
        CFarbVerlaufsGebiet* gebiet = m_Gebiete.GetNext(pos);
        // A piece with contour number 0, for example, points at the source's m_AussenKontur before
        // this call and at this record's own afterwards.
        ResolveGradientIndices(gebiet->m_Randstuecke, *this);
        ResolveGradientIndices(gebiet->m_UnterlegerRandstuecke, *this);
        for (POSITION inner = gebiet->m_BandRandListen.GetHeadPosition(); inner != nullptr;) {
            ResolveGradientIndices(*gebiet->m_BandRandListen.GetNext(inner), *this);
        }
    }
    return *this;
}

// The direction is the reverse of the operators above: this object is the source and the argument
// is overwritten.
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
