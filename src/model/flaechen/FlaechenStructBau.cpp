#include "model/flaechen/FlaechenStructBau.h"

#include <cstdlib>
#include <string>

#include "model/berechnung/StructAnfang.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/segment/SegmentObject.h"
#include "platform/core/Profile.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/NumberLists.h"

namespace {

constexpr const char* kEinstellungen = "Einstellungen";
constexpr const char* kRampeVorgabe = "30 10 50 90 10";

// Macro flag bits the record derives: bit 2 brings bit 3; a shape point
// with the end-mark kind makes the macro a closed one.
constexpr uint8_t kMakroBit1 = 0x02;
constexpr uint8_t kMakroBit2 = 0x04;
constexpr uint8_t kMakroBit3 = 0x08;
constexpr uint8_t kMakroGeschlossen = 0x0C;

uint8_t MakroFlagsFuerStruct(const CFlaechenObject& fill) {
    uint8_t b = fill.MakroFlags;
    if ((b & kMakroBit2) != 0) {
        b |= kMakroBit3;
    }
    for (int i = 0; i < fill.MakroForm.GetSize(); ++i) {
        if ((fill.MakroForm.GetAt(i).kind & PointKind::EndMark) != 0) {
            b = uint8_t((b & ~kMakroBit1) | kMakroGeschlossen);
            break;
        }
    }
    return b;
}

}  // namespace

void LeseRampenWerte(CFlaechenObject& fill) {
    for (int32_t& wert : fill.RampenWerte) {
        wert = 0;
    }
    if (fill.RampeNr <= 0) {
        return;
    }
    const char schluessel[] = {'R', 'a', 'm', 'p', 'e', char(48 | fill.RampeNr), '\0'};
    const std::string text = GetProfileString(kEinstellungen, schluessel, kRampeVorgabe);
    const char* p = text.c_str();
    for (int32_t& wert : fill.RampenWerte) {
        char* ende = nullptr;
        wert = int32_t(std::strtol(p, &ende, 10));
        p = ende;
    }
}

void BuildFlaechenStruct(const CFlaechenObject& fill, FlaechenStruct& head) {
    head.m_MakroFlags = MakroFlagsFuerStruct(fill);
    StructAnfang(fill, head);
    head.m_FehlerKontur = 0;
    head.m_FehlerPunkt = 0;
    head.m_Status = 0;

    head.m_MakroEcke1 = fill.MakroMin;
    head.m_MakroEcke2 = fill.MakroMax;
    head.m_MakroBreite = fill.MakroBreiteWert;
    head.m_MakroHoehe = fill.MakroHoeheWert;
    head.m_MakroAbstandBreite = fill.MakroAbstandWert;
    head.m_MakroVerschub = fill.MakroVerschubWert;
    head.m_SchablonePunkt1 = fill.SchabloneUrsprung;
    head.m_SchablonePunkt2 = fill.SchabloneGroesse;
    head.m_Dichte = fill.MakroReihenWert;
    head.m_DeckstichSwing = fill.DeckstichSwing;
    head.m_Teilung = fill.Teilung;
    head.m_MinLaenge = fill.MinLaenge;
    head.m_MaxLaenge = fill.MaxLaenge;
    head.m_TeilungWert = int16_t(fill.TeilungWert);
    head.m_Stichlaenge = fill.Stichlaenge;
    head.m_Rhythmus = fill.Rhythmus;
    head.m_AbstechWinkel = fill.AbstechWinkel;
    head.m_SchabloneName = fill.SchabloneName;
    head.m_SchabloneBreite = uint16_t(fill.SchabloneBreite);
    head.m_SchabloneVerschub = fill.SchabloneVerschub;
    head.m_SchabloneFlags = fill.SchabloneFlags;
    head.m_RandArt = fill.RandArt;
    head.m_RandStichLaenge = fill.RandStichLaenge;
    head.m_Rand0Irreg = fill.Rand0Irreg;
    head.m_Rand1Irreg = fill.Rand1Irreg;
    ParseDoubleList(fill.RandFransenReihe, head.m_RandFransenReihe);
    head.m_bMitKurzLangRegel = fill.bMitKurzLangRegel != 0 ? 1 : 0;
    head.m_bInselOhneEinstich = fill.bInselOhneEinstich != 0 ? 1 : 0;
    head.m_OverlapAbs = fill.OverlapAbs;
    head.m_PullRel = fill.PullRel;
    head.m_PullAbs = fill.PullAbs;
    head.m_RampeNr = fill.RampeNr;
    head.m_UnterlegerArt = fill.UnterlegerArtFlags;
    head.m_RunAbst = fill.RunAbst;
    head.m_RunMax = fill.RunMax;
    head.m_RunMin = fill.RunMin;
    head.m_UnterlegerSwing1 = fill.UnterlegerSwing1;
    head.m_ULKonturMindestRandAbstand = uint16_t(fill.ULKonturMindestRandAbstand);
    head.m_ULKonturAbstandEndlage = uint16_t(fill.ULKonturAbstandEndlage);
    head.m_ULKonturAnzahl = fill.ULKonturAnzahl;
    head.m_HolRunAufMitte = fill.HolRunAufMitte != 0 ? 1 : 0;
    head.m_UnterlegerWinkel = uint16_t(fill.UnterlegerWinkel);
    head.m_ULFlaecheMitdrehend = fill.ULFlaecheMitdrehend != 0 ? 1 : 0;
    head.m_UnterlegerDichte = uint16_t(fill.UnterlegerDichte);
    head.m_UnterlegerSwing2 = fill.UnterlegerSwing2;
    // Offset 270 holds the second area-underlay value, 272 the first.
    head.m_UnterlegerFlaeche1 = fill.UnterlegerFlaeche2;
    head.m_UnterlegerFlaeche2 = fill.UnterlegerFlaeche1;
    head.m_ULFlaecheAbstandEndlage = uint16_t(fill.ULFlaecheAbstandEndlage);
    head.m_ULFlaecheEckenSonder = fill.ULFlaecheEckenSonder;
    head.m_Verkuerzlaenge = fill.Verkuerzlaenge;
    head.m_Verschub = fill.Verschub;
    for (int i = 0; i < kRampenWerteAnzahl; ++i) {
        head.m_Rampe[i] = fill.RampenWerte[i];
    }

    head.m_MakroKurve.Copy(fill.MakroForm);
    head.m_SchabloneKurve.Copy(fill.SchabloneForm);
    head.m_Teilungslinien.DeleteAll();
    for (int k = 0; k < fill.Teilungslinien.GetCount(); ++k) {
        const CSFloatVectArray& linie = *fill.Teilungslinien.GetAt(k);
        if (linie.GetSize() >= 2) {
            head.m_Teilungslinien.AddTail(new CSFloatVectArray(linie));
        }
    }
}

void BuildSegmentStruct(const CSegmentObject& satin, SegmentStruct& record, int teilFlag) {
    BuildFlaechenStruct(satin, record);
    record.m_Schiene1.Copy(satin.Schiene0());
    record.m_Schiene2.Copy(satin.Schiene1());
    record.m_Mittellinie.Copy(satin.Mittellinie());
    satin.Verkuerzungen().CopyTo(record.m_VerkuerzungProSegment);
    satin.SegStichdichten().CopyTo(record.m_DichteProSegment);
    record.m_StichlageWinkel = satin.GetStichlageWinkel();
    record.m_Breite = satin.GetBreite();
    record.m_SegmentOption = teilFlag;
}
