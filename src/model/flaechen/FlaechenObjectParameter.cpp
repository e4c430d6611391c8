// The fill area's exchange of its keyed members with a stitch parameter set.
#include "model/flaechen/FlaechenObject.h"
#include "parameters/ParaSatz.h"

namespace {

// Calls op(set field, member) for every keyed member but the underlay kind
// bits, which the set keeps as eight separate flags.
template <class Set, class Object, class Op>
void FuerJedenSchluessel(Set& s, Object& o, Op op) {
    // One list serves all directions: GetParameter writes the set from it, and SetParameter and
    // SetDefinedParameter read the set through it. A new member needs one line here to take part
    // in all three; without it, it is passed over silently.
    op(s.m_StichGruppe, o.StichGruppe);
    op(s.m_StichName, o.StichName);
    op(s.m_Teilung, o.Teilung);
    op(s.m_MinLaenge, o.MinLaenge);
    op(s.m_MaxLaenge, o.MaxLaenge);
    op(s.m_TeilungWert, o.TeilungWert);
    op(s.m_Stichlaenge, o.Stichlaenge);
    op(s.m_Rhythmus, o.Rhythmus);
    op(s.m_AbstechWinkel, o.AbstechWinkel);
    op(s.m_SchabloneName, o.SchabloneName);
    op(s.m_SchabloneBreite, o.SchabloneBreite);
    op(s.m_SchabloneVerschub, o.SchabloneVerschub);
    op(s.m_SchabloneFlags, o.SchabloneFlags);
    op(s.m_MakroName, o.MakroName);
    op(s.m_MakroBreite, o.MakroBreite);
    op(s.m_MakroHoehe, o.MakroHoehe);
    op(s.m_MakroAbstand, o.MakroAbstand);
    op(s.m_MakroAbstandBreite, o.MakroAbstandBreite);
    op(s.m_MakroVerschub, o.MakroVerschub);
    op(s.m_MakroFlags, o.MakroFlags);
    op(s.m_RandArt, o.RandArt);
    op(s.m_RandStichLaenge, o.RandStichLaenge);
    op(s.m_Rand0Irreg, o.Rand0Irreg);
    op(s.m_Rand1Irreg, o.Rand1Irreg);
    op(s.m_RandFransenReihe, o.RandFransenReihe);
    op(s.m_bMitKurzLangRegel, o.bMitKurzLangRegel);
    op(s.m_bInselOhneEinstich, o.bInselOhneEinstich);
    op(s.m_Verschub, o.Verschub);
    op(s.m_Verkuerzlaenge, o.Verkuerzlaenge);
    op(s.m_OverlapAbs, o.OverlapAbs);
    op(s.m_PullRel, o.PullRel);
    op(s.m_PullAbs, o.PullAbs);
    op(s.m_RampeNr, o.RampeNr);
    op(s.m_DeckstichSwing, o.DeckstichSwing);
    op(s.m_RunAbst, o.RunAbst);
    op(s.m_RunMax, o.RunMax);
    op(s.m_RunMin, o.RunMin);
    op(s.m_ULKonturAnzahl, o.ULKonturAnzahl);
    // The names differ on the two sides from here on: the contour swing belongs to
    // UnterlegerSwing1 and the area swing to UnterlegerSwing2. UnterlegerFlaeche1 takes the area's
    // edge distance and UnterlegerFlaeche2 its stitch length.
    op(s.m_ULKonturSwing, o.UnterlegerSwing1);
    op(s.m_ULKonturMindestRandAbstand, o.ULKonturMindestRandAbstand);
    op(s.m_ULKonturAbstandEndlage, o.ULKonturAbstandEndlage);
    op(s.m_HolRunAufMitte, o.HolRunAufMitte);
    op(s.m_UnterlegerDichte, o.UnterlegerDichte);
    op(s.m_ULFlaecheSwing, o.UnterlegerSwing2);
    op(s.m_ULFlaecheRandAbstand, o.UnterlegerFlaeche1);
    op(s.m_ULFlaecheStichlaenge, o.UnterlegerFlaeche2);
    op(s.m_ULFlaecheEckenSonder, o.ULFlaecheEckenSonder);
    op(s.m_ULFlaecheAbstandEndlage, o.ULFlaecheAbstandEndlage);
    op(s.m_ULFlaecheWinkel, o.UnterlegerWinkel);
    op(s.m_ULFlaecheMitdrehend, o.ULFlaecheMitdrehend);
}

// One defined flag out of the eight is enough, because the object holds them as bits of one value.
bool HatUnterlegerArt(const CParaSatz& set) {
    return set.m_ULFlaecheEinfach.IsDefined() || set.m_ULFlaecheDoppelt.IsDefined() ||
           set.m_ULKonturVor.IsDefined() || set.m_ULKonturNach.IsDefined() ||
           set.m_ULFlaecheOhneTeilung.IsDefined() || set.m_ULKonturMittellinie.IsDefined() ||
           set.m_ULKonturAnzahlOptimiert.IsDefined() || set.m_OhneBeiholstiche.IsDefined();
}

}  // namespace

void CFlaechenObject::GetParameter(CParaSatz* set) {
    if (set == nullptr) {
        return;
    }
    FuerJedenSchluessel(*set, *this, [](auto& feld, const auto& wert) {
        using T = std::remove_cvref_t<decltype(feld.Get())>;
        // The value is converted explicitly to the type the field returns, since member and field
        // may differ in width or sign.
        feld.Set(T(wert));
    });
    // The eight flags come from the low byte of the member; the cast drops anything above it.
    set->SetUnterlegerArt(uint8_t(UnterlegerArtFlags));
}

// Copies the set into the object. With onlyDefined, a member whose field is undefined keeps its
// value; otherwise every listed member is overwritten, whether its field is defined or not.
void CFlaechenObject::UebernehmeParameter(const CParaSatz& set, bool onlyDefined) {
    FuerJedenSchluessel(set, *this, [onlyDefined](const auto& feld, auto& wert) {
        if (!onlyDefined || feld.IsDefined()) {
            wert = std::remove_cvref_t<decltype(wert)>(feld.Get());
        }
    });
    // The flags are taken over together. If just one of them is defined, the whole value still
    // comes from GetUnterlegerArt and replaces the object's previous bits.
    if (!onlyDefined || HatUnterlegerArt(set)) {
        UnterlegerArtFlags = set.GetUnterlegerArt();
    }
}

void CFlaechenObject::SetParameter(const CParaSatz* set) {
    if (set != nullptr) {
        UebernehmeParameter(*set, false);
    }
}

// A null set changes nothing, as in SetParameter.
void CFlaechenObject::SetDefinedParameter(const CParaSatz* set) {
    if (set != nullptr) {
        UebernehmeParameter(*set, true);
    }
}
