#pragma once
// Every parameter of CParaSatz with its group, in field order: the one list
// that copying, comparing, merging and the defined flags walk, so that a new
// field cannot be forgotten by one of them. Included by ParaSatz.h.

#include <cstddef>

template <typename Visit, typename... Sets>
void CParaSatz::ForEachParam(Visit&& visit, Sets&... sets) {
    using G = ParamGruppe;
    visit(G::Name, sets.m_StichGruppe...);
    visit(G::Name, sets.m_StichName...);
    visit(G::Wert, sets.m_Stichdichte...);
    visit(G::Wert, sets.m_Verkuerzung...);
    visit(G::Wert, sets.m_Verkuerzlaenge...);
    visit(G::Wert, sets.m_Verschub...);
    visit(G::Wert, sets.m_Flaechenoptimiert...);
    visit(G::Wert, sets.m_StichlageWinkel...);
    visit(G::Wert, sets.m_Breite...);
    visit(G::Wert, sets.m_Teilung...);
    visit(G::Wert, sets.m_MinLaenge...);
    visit(G::Wert, sets.m_MaxLaenge...);
    visit(G::Wert, sets.m_TeilungWert...);
    visit(G::Wert, sets.m_Stichlaenge...);
    visit(G::Wert, sets.m_Rhythmus...);
    visit(G::Wert, sets.m_AbstechWinkel...);
    visit(G::Wert, sets.m_StichlageFlaeche...);
    visit(G::Wert, sets.m_RandArt...);
    visit(G::Wert, sets.m_RandStichLaenge...);
    visit(G::Wert, sets.m_Rand0Irreg...);
    visit(G::Wert, sets.m_Rand1Irreg...);
    visit(G::Wert, sets.m_RandFransenReihe...);
    visit(G::Wert, sets.m_bMitKurzLangRegel...);
    visit(G::Wert, sets.m_bInselOhneEinstich...);
    visit(G::Wert, sets.m_SchabloneName...);
    visit(G::Wert, sets.m_SchabloneBreite...);
    visit(G::Wert, sets.m_SchabloneVerschub...);
    visit(G::Wert, sets.m_SchabloneFlags...);
    visit(G::Wert, sets.m_MakroName...);
    visit(G::Wert, sets.m_MakroBreite...);
    visit(G::Wert, sets.m_MakroHoehe...);
    visit(G::Wert, sets.m_MakroAbstandBreite...);
    visit(G::Wert, sets.m_MakroAbstand...);
    visit(G::Wert, sets.m_MakroVerschub...);
    visit(G::MakroFlags, sets.m_MakroFlags...);
    visit(G::Wert, sets.m_OverlapAbs...);
    visit(G::Wert, sets.m_PullRel...);
    visit(G::Wert, sets.m_PullAbs...);
    visit(G::Wert, sets.m_RampeNr...);
    visit(G::Wert, sets.m_DeckstichSwing...);
    visit(G::Wert, sets.m_ULFlaecheEinfach...);
    visit(G::Wert, sets.m_ULFlaecheDoppelt...);
    visit(G::Wert, sets.m_ULKonturVor...);
    visit(G::Wert, sets.m_ULKonturNach...);
    visit(G::Wert, sets.m_ULFlaecheOhneTeilung...);
    visit(G::Wert, sets.m_ULKonturMittellinie...);
    visit(G::Wert, sets.m_ULKonturAnzahlOptimiert...);
    visit(G::Wert, sets.m_OhneBeiholstiche...);
    visit(G::Wert, sets.m_RunAbst...);
    visit(G::Wert, sets.m_RunMax...);
    visit(G::Wert, sets.m_RunMin...);
    visit(G::Wert, sets.m_ULKonturAnzahl...);
    visit(G::Wert, sets.m_ULKonturSwing...);
    visit(G::Wert, sets.m_ULKonturMindestRandAbstand...);
    visit(G::Wert, sets.m_ULKonturAbstandEndlage...);
    visit(G::Wert, sets.m_HolRunAufMitte...);
    visit(G::Wert, sets.m_UnterlegerDichte...);
    visit(G::Wert, sets.m_ULFlaecheSwing...);
    visit(G::Wert, sets.m_ULFlaecheRandAbstand...);
    visit(G::Wert, sets.m_ULFlaecheStichlaenge...);
    visit(G::Wert, sets.m_ULFlaecheWinkel...);
    visit(G::Wert, sets.m_ULFlaecheMitdrehend...);
    visit(G::Wert, sets.m_ULFlaecheAbstandEndlage...);
    visit(G::Wert, sets.m_ULFlaecheEckenSonder...);
    visit(G::Wert, sets.m_SonderlageAktiv...);
    visit(G::Wert, sets.m_SonderlageTyp...);
    visit(G::Wert, sets.m_GehrungEckenrundung...);
    visit(G::Wert, sets.m_GehrungUeberlappung...);
    visit(G::Verzahnung, sets.m_FVMethodeStarkeVerzahnung...);
    visit(G::Verzahnung, sets.m_FVStichUeberlapp...);
    visit(G::Verzahnung, sets.m_FVStichUeberlappExtra...);
    visit(G::Verzahnung, sets.m_FVStichWegfallenErlaubt...);
    visit(G::Verzahnung, sets.m_FVErsatzStichLaenge...);
    visit(G::Verzahnung, sets.m_FVRasterlinienGesamt...);
    visit(G::Verzahnung, sets.m_FVUnterlegerUeberGruppe...);
    visit(G::Verzahnung, sets.m_FVReihe...);
    visit(G::Verzahnung, sets.m_FVMindestDiffGraben...);
    visit(G::Verzahnung, sets.m_FVMindestRandAbstand...);
    visit(G::Verzahnung, sets.m_FVMindestBreite...);
    visit(G::Name, sets.m_RunGruppe...);
    visit(G::Name, sets.m_RunName...);
    visit(G::Wert, sets.m_RunLaenge...);
    visit(G::Wert, sets.m_RunVerkuerzung...);
    visit(G::Wert, sets.m_RunStichlaengeIrreg...);
    visit(G::Wert, sets.m_RunSwingIrreg...);
    visit(G::Wert, sets.m_QuerstichBreite...);
    visit(G::Wert, sets.m_QuerstichWinkel...);
    visit(G::Wert, sets.m_UeberstechFaktor...);
    visit(G::Wert, sets.m_StichRepeat...);
    visit(G::Wert, sets.m_LinienRepeat...);
    visit(G::Wert, sets.m_Bohnenstich...);
    visit(G::Wert, sets.m_BohnenstichBreite...);
    visit(G::Wert, sets.m_RunningMakro...);
    visit(G::Wert, sets.m_RunMakroBreite...);
    visit(G::Wert, sets.m_RunMakroAbstand...);
    visit(G::Wert, sets.m_RunMakroHoehe...);
    visit(G::Wert, sets.m_RunMakroFlags...);
    for (size_t i = 0; i < 5; ++i) {
        visit(G::Wert, sets.m_Swing[i]...);
    }
    for (size_t i = 0; i < 5; ++i) {
        visit(G::Wert, sets.m_Shift[i]...);
    }
    visit(G::Sonderlinie, sets.m_SonderstichAktiv...);
    visit(G::Sonderlinie, sets.m_OhneRest...);
    visit(G::Sonderlinie, sets.m_EckeAnfahren...);
    visit(G::Sonderlinie, sets.m_Verdeckt...);
    visit(G::Sonderlinie, sets.m_Gespiegelt...);
    visit(G::Sonderlinie, sets.m_EinmalUeberstechen...);
    visit(G::Sonderlinie, sets.m_AnderesBandZurueck...);
    visit(G::Sonderlinie, sets.m_KeinZwischenstich...);
    visit(G::Sonderlinie, sets.m_MehrStiche...);
    visit(G::Sonderlinie, sets.m_SonderstichArt...);
    visit(G::Sonderlinie, sets.m_AufteilungAbstand...);
    visit(G::Sonderlinie, sets.m_Ueberstechwert...);
    visit(G::Sonderlinie, sets.m_MaxSteppstichLaenge...);
    visit(G::Sonderlinie, sets.m_Zwischenstichanzahl...);
    visit(G::Sonderlinie, sets.m_MinStichLaenge...);
    visit(G::Sonderlinie, sets.m_HolstichLaenge...);
    visit(G::Sonderlinie, sets.m_Stichwinkel...);
    visit(G::Sonderlinie, sets.m_Toleranzwinkel...);
    visit(G::Sonderlinie, sets.m_Zugausgleich...);
    visit(G::Wert, sets.m_StichdichteProzent...);
    visit(G::Wert, sets.m_RunLaengeProzent...);
    visit(G::Wert, sets.m_BreiteProzent...);
}
