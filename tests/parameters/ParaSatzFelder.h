/*
 * Builds one table through which tests can handle the parameters of CParaSatz alike, whatever
 * their value types. Each row starts with an accessor that returns a reference to one member;
 * FeldAus wraps it in functions that fill, compare, print and mark that member in whichever set
 * they are given. The value type found through the accessor selects the matching branch of
 * ZufallsWert and AlsText at compile time. AlleFelder builds the table on its first call and hands
 * out the same constant list from then on. The random generator belongs to the caller, so the same
 * starting state and order of calls give the same values.
 */
#pragma once
// The test's own list of every parameter of CParaSatz (all but
// SwingShiftAnzahl), with the rules the comparisons and the INI form apply to
// it, and random values that the INI form can carry. The oracles below check
// the set's operations against this plain list, field by field.

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "parameters/ParaSatz.h"

namespace parameter_test {

// How operator== and MergeDefined treat a field.
enum class Gruppe { Name, Wert, MakroFlags, Verzahnung, Sonderlinie };

// Range of random values: [min, max]; with `bit`, only 0 or max.
struct Bereich {
    // Inclusive lower end. It has no effect when bit is set or when max lies below it.
    int64_t min = 0;
    // The default pair 0 and -1 is what makes a row without a Bereich use its full type. Ends
    // given in the wrong order therefore raise no error but also select the whole range.
    int64_t max = -1;  // below min: the type's whole range
    // Meant for fields that hold either nothing or one mask constant. With Bereich{0,
    // kULKonturVor, true} the field becomes 0 or kULKonturVor, each half of the time, and nothing
    // in between.
    bool bit = false;
};

// A row keeps no set of its own: every function receives the set to work on, so one row serves any
// number of sets, and a row can be copied freely.
struct Feld {
    // More than a label for messages, as tests also pick a row by this text, for example "Breite".
    // Renaming a row changes which field such a test means.
    std::string name;
    // Only recorded here; nothing in this header acts on it. The test that reads the row has to
    // apply the rule that goes with the group.
    Gruppe gruppe;
    // Has to be given for each row because it does not follow from the group: the Sonderlinie rows
    // are false, but so are four Wert rows, Flaechenoptimiert and the three percentages at the
    // end.
    bool ini;                                                        // stored by the INI form
    // Advances the generator it is given, so skipping or reordering rows changes the values that
    // later fields receive.
    std::function<void(CParaSatz&, std::mt19937&)> zufall;           // a random defined value
    // The defined flags are left out, so two fields can be equal here although only one of them is
    // defined. A test that cares about the flag has to ask definiert as well.
    std::function<bool(const CParaSatz&, const CParaSatz&)> gleich;  // values only
    std::function<bool(const CParaSatz&)> definiert;
    // Goes to the flag alone and passes no value, which lets a test combine any value with either
    // state.
    std::function<void(CParaSatz&, bool)> setzeDefiniert;
    std::function<std::string(const CParaSatz&)> text;  // for failure messages
};

// Texts the INI form keeps as they are: no outer blanks or quotes, no line
// breaks; some repeat, so that random sets are often equal.
inline CString ZufallsText(std::mt19937& random) {
    // The commas and the semicolon check that such characters inside a text are not taken as
    // separators. A text added here must also survive being stored and read back unchanged.
    static const char* const kTexte[] = {"",     "A", "Standard", "Makro 1.mak", "0.5, 0.25, 1.0",
                                         "x,y;z"};
    // Both ends of the distribution are inclusive, hence the - 1: with six texts the index runs
    // from 0 to 5. Two independent draws agree once in six times on average.
    return kTexte[std::uniform_int_distribution<size_t>(0, std::size(kTexte) - 1)(random)];
}

// The bereich argument counts only in the last branch; texts, bools and doubles ignore it. That
// branch takes every remaining type to be an integer of at most 64 bits. A float would end up
// there too, and its largest value does not fit into int64_t, so such a field would need a branch
// of its own.
template <typename T>
T ZufallsWert(std::mt19937& random, const Bereich& bereich) {
    if constexpr (std::is_same_v<T, CString>) {
        return ZufallsText(random);
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::bernoulli_distribution(0.5)(random);
    } else if constexpr (std::is_same_v<T, double>) {
        // Eighths print exactly with six decimals.
        return std::uniform_int_distribution<int>(-8000, 8000)(random) / 8.0;
    } else {
        // Has to come before the range is worked out, since otherwise the values between 0 and the
        // mask would be drawn as well.
        if (bereich.bit) {
            return std::bernoulli_distribution(0.5)(random) ? T(bereich.max) : T(0);
        }
        // For the default Bereich, -1 < 0 holds and the whole type is used; for Bereich{0, 255} it
        // does not, and the given ends apply.
        const bool ganz = bereich.max < bereich.min;
        // For integers min() is the most negative value, so an int16_t field gets -32768 to 32767
        // and a uint8_t field 0 to 255.
        const int64_t low = ganz ? int64_t(std::numeric_limits<T>::min()) : bereich.min;
        const int64_t high = ganz ? int64_t(std::numeric_limits<T>::max()) : bereich.max;
        // Drawn as int64_t and narrowed afterwards, because the standard distribution does not
        // support 8-bit integer types. The cast keeps the value as long as both ends of the range
        // fit into T, which a row with its own Bereich must see to.
        return T(std::uniform_int_distribution<int64_t>(low, high)(random));
    }
}

template <typename T>
std::string AlsText(const T& value) {
    // The quotes make an empty text and blanks at either end visible in a failure message.
    if constexpr (std::is_same_v<T, CString>) {
        return "\"" + value.str() + "\"";
    } else {
        // Small integers are promoted to int here, so an int8_t or uint8_t appears as a number and
        // not as a character. A bool becomes 0 or 1, and a double is printed with six decimals.
        return std::to_string(value);
    }
}

// The accessor must accept both a const and a non-const set and must return a reference. If it
// returned a copy, zufall and setzeDefiniert would change that copy and leave the set as it was.
// The value type is taken from Get() without const and reference, since the type tests in
// ZufallsWert and AlsText match plain types only.
template <typename Zugriff>
Feld FeldAus(std::string name, Gruppe gruppe, bool ini, Zugriff zugriff, Bereich bereich = {}) {
    using Wert = std::remove_cvref_t<decltype(zugriff(std::declval<CParaSatz&>()).Get())>;
    // The values follow the member order of Feld, with the five functions left empty until they
    // are assigned below. A member added to Feld must be placed to match. The parameter name is
    // moved from here and must not be used afterwards.
    Feld feld{std::move(name), gruppe, ini, {}, {}, {}, {}, {}};
    // Captured by copy, because zugriff and bereich are parameters of FeldAus and are gone once it
    // returns, while the function lives on in the table. The same goes for the accessor in the
    // functions below.
    feld.zufall = [=](CParaSatz& set, std::mt19937& random) {
        // The drawn value already has the parameter's own value type, so the assignment needs no
        // narrowing.
        zugriff(set) = ZufallsWert<Wert>(random, bereich);
    };
    feld.gleich = [=](const CParaSatz& a, const CParaSatz& b) {
        // Doubles are compared exactly, without a tolerance, which suits the eighths that
        // ZufallsWert draws.
        return zugriff(a).Get() == zugriff(b).Get();
    };
    feld.definiert = [=](const CParaSatz& set) { return zugriff(set).IsDefined(); };
    // Needs a set that can be changed, unlike the reading functions around it, which take it as
    // const.
    feld.setzeDefiniert = [=](CParaSatz& set, bool b) { zugriff(set).SetDefined(b); };
    feld.text = [=](const CParaSatz& set) { return AlsText(zugriff(set).Get()); };
    return feld;
}

// The list is a local static, so it is built once, on first use, and the returned reference stays
// valid until the program ends. A parameter added to CParaSatz does not appear here by itself:
// without a row of its own, the loops over this list pass over it silently. Each element of Swing
// and Shift has its own row because it carries its own defined flag. A Bereich is given where the
// full range of the type is not wanted, as with 0 to 16383 for RunMakroHoehe.
inline const std::vector<Feld>& AlleFelder() {
    using G = Gruppe;
    // One row per field, in field order.
    // clang-format off
    static const std::vector<Feld> felder = {
        FeldAus("StichGruppe", G::Name, true, [](auto& s) -> auto& { return s.m_StichGruppe; }),
        FeldAus("StichName", G::Name, true, [](auto& s) -> auto& { return s.m_StichName; }),
        FeldAus("Stichdichte", G::Wert, true, [](auto& s) -> auto& { return s.m_Stichdichte; }),
        FeldAus("Verkuerzung", G::Wert, true, [](auto& s) -> auto& { return s.m_Verkuerzung; }),
        FeldAus("Verkuerzlaenge", G::Wert, true, [](auto& s) -> auto& { return s.m_Verkuerzlaenge; }),
        FeldAus("Verschub", G::Wert, true, [](auto& s) -> auto& { return s.m_Verschub; }),
        FeldAus("Flaechenoptimiert", G::Wert, false, [](auto& s) -> auto& { return s.m_Flaechenoptimiert; }),
        FeldAus("StichlageWinkel", G::Wert, true, [](auto& s) -> auto& { return s.m_StichlageWinkel; }),
        FeldAus("Breite", G::Wert, true, [](auto& s) -> auto& { return s.m_Breite; }),
        FeldAus("Teilung", G::Wert, true, [](auto& s) -> auto& { return s.m_Teilung; }),
        FeldAus("MinLaenge", G::Wert, true, [](auto& s) -> auto& { return s.m_MinLaenge; }),
        FeldAus("MaxLaenge", G::Wert, true, [](auto& s) -> auto& { return s.m_MaxLaenge; }),
        FeldAus("TeilungWert", G::Wert, true, [](auto& s) -> auto& { return s.m_TeilungWert; }),
        FeldAus("Stichlaenge", G::Wert, true, [](auto& s) -> auto& { return s.m_Stichlaenge; }),
        FeldAus("Rhythmus", G::Wert, true, [](auto& s) -> auto& { return s.m_Rhythmus; }),
        FeldAus("AbstechWinkel", G::Wert, true, [](auto& s) -> auto& { return s.m_AbstechWinkel; }),
        FeldAus("StichlageFlaeche", G::Wert, true, [](auto& s) -> auto& { return s.m_StichlageFlaeche; }),
        FeldAus("RandArt", G::Wert, true, [](auto& s) -> auto& { return s.m_RandArt; }),
        FeldAus("RandStichLaenge", G::Wert, true, [](auto& s) -> auto& { return s.m_RandStichLaenge; }),
        FeldAus("Rand0Irreg", G::Wert, true, [](auto& s) -> auto& { return s.m_Rand0Irreg; }),
        FeldAus("Rand1Irreg", G::Wert, true, [](auto& s) -> auto& { return s.m_Rand1Irreg; }),
        FeldAus("RandFransenReihe", G::Wert, true, [](auto& s) -> auto& { return s.m_RandFransenReihe; }),
        FeldAus("bMitKurzLangRegel", G::Wert, true, [](auto& s) -> auto& { return s.m_bMitKurzLangRegel; }),
        FeldAus("bInselOhneEinstich", G::Wert, true, [](auto& s) -> auto& { return s.m_bInselOhneEinstich; }),
        FeldAus("SchabloneName", G::Wert, true, [](auto& s) -> auto& { return s.m_SchabloneName; }),
        FeldAus("SchabloneBreite", G::Wert, true, [](auto& s) -> auto& { return s.m_SchabloneBreite; }),
        FeldAus("SchabloneVerschub", G::Wert, true, [](auto& s) -> auto& { return s.m_SchabloneVerschub; }),
        FeldAus("SchabloneFlags", G::Wert, true, [](auto& s) -> auto& { return s.m_SchabloneFlags; }),
        FeldAus("MakroName", G::Wert, true, [](auto& s) -> auto& { return s.m_MakroName; }),
        FeldAus("MakroBreite", G::Wert, true, [](auto& s) -> auto& { return s.m_MakroBreite; }),
        FeldAus("MakroHoehe", G::Wert, true, [](auto& s) -> auto& { return s.m_MakroHoehe; }),
        FeldAus("MakroAbstandBreite", G::Wert, true, [](auto& s) -> auto& { return s.m_MakroAbstandBreite; }),
        FeldAus("MakroAbstand", G::Wert, true, [](auto& s) -> auto& { return s.m_MakroAbstand; }),
        FeldAus("MakroVerschub", G::Wert, true, [](auto& s) -> auto& { return s.m_MakroVerschub; }),
        FeldAus("MakroFlags", G::MakroFlags, true, [](auto& s) -> auto& { return s.m_MakroFlags; }),
        FeldAus("OverlapAbs", G::Wert, true, [](auto& s) -> auto& { return s.m_OverlapAbs; }),
        FeldAus("PullRel", G::Wert, true, [](auto& s) -> auto& { return s.m_PullRel; }),
        FeldAus("PullAbs", G::Wert, true, [](auto& s) -> auto& { return s.m_PullAbs; }),
        FeldAus("RampeNr", G::Wert, true, [](auto& s) -> auto& { return s.m_RampeNr; }),
        FeldAus("DeckstichSwing", G::Wert, true, [](auto& s) -> auto& { return s.m_DeckstichSwing; }),
        FeldAus("ULFlaecheEinfach", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheEinfach; }, Bereich{0, kULFlaecheEinfach, true}),
        FeldAus("ULFlaecheDoppelt", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheDoppelt; }, Bereich{0, kULFlaecheDoppelt, true}),
        FeldAus("ULKonturVor", G::Wert, true, [](auto& s) -> auto& { return s.m_ULKonturVor; }, Bereich{0, kULKonturVor, true}),
        FeldAus("ULKonturNach", G::Wert, true, [](auto& s) -> auto& { return s.m_ULKonturNach; }, Bereich{0, kULKonturNach, true}),
        FeldAus("ULFlaecheOhneTeilung", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheOhneTeilung; }, Bereich{0, kULFlaecheOhneTeilung, true}),
        FeldAus("ULKonturMittellinie", G::Wert, true, [](auto& s) -> auto& { return s.m_ULKonturMittellinie; }, Bereich{0, kULKonturMittellinie, true}),
        FeldAus("ULKonturAnzahlOptimiert", G::Wert, true, [](auto& s) -> auto& { return s.m_ULKonturAnzahlOptimiert; }, Bereich{0, kULKonturAnzahlOptimiert, true}),
        FeldAus("OhneBeiholstiche", G::Wert, true, [](auto& s) -> auto& { return s.m_OhneBeiholstiche; }, Bereich{0, kOhneBeiholstiche, true}),
        FeldAus("RunAbst", G::Wert, true, [](auto& s) -> auto& { return s.m_RunAbst; }),
        FeldAus("RunMax", G::Wert, true, [](auto& s) -> auto& { return s.m_RunMax; }),
        FeldAus("RunMin", G::Wert, true, [](auto& s) -> auto& { return s.m_RunMin; }),
        FeldAus("ULKonturAnzahl", G::Wert, true, [](auto& s) -> auto& { return s.m_ULKonturAnzahl; }),
        FeldAus("ULKonturSwing", G::Wert, true, [](auto& s) -> auto& { return s.m_ULKonturSwing; }, Bereich{0, 255}),
        FeldAus("ULKonturMindestRandAbstand", G::Wert, true, [](auto& s) -> auto& { return s.m_ULKonturMindestRandAbstand; }),
        FeldAus("ULKonturAbstandEndlage", G::Wert, true, [](auto& s) -> auto& { return s.m_ULKonturAbstandEndlage; }),
        FeldAus("HolRunAufMitte", G::Wert, true, [](auto& s) -> auto& { return s.m_HolRunAufMitte; }),
        FeldAus("UnterlegerDichte", G::Wert, true, [](auto& s) -> auto& { return s.m_UnterlegerDichte; }),
        FeldAus("ULFlaecheSwing", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheSwing; }, Bereich{0, 255}),
        FeldAus("ULFlaecheRandAbstand", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheRandAbstand; }, Bereich{0, 255}),
        FeldAus("ULFlaecheStichlaenge", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheStichlaenge; }, Bereich{0, 255}),
        FeldAus("ULFlaecheWinkel", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheWinkel; }, Bereich{0, 255}),
        FeldAus("ULFlaecheMitdrehend", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheMitdrehend; }),
        FeldAus("ULFlaecheAbstandEndlage", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheAbstandEndlage; }),
        FeldAus("ULFlaecheEckenSonder", G::Wert, true, [](auto& s) -> auto& { return s.m_ULFlaecheEckenSonder; }),
        FeldAus("SonderlageAktiv", G::Wert, true, [](auto& s) -> auto& { return s.m_SonderlageAktiv; }),
        FeldAus("SonderlageTyp", G::Wert, true, [](auto& s) -> auto& { return s.m_SonderlageTyp; }),
        FeldAus("GehrungEckenrundung", G::Wert, true, [](auto& s) -> auto& { return s.m_GehrungEckenrundung; }),
        FeldAus("GehrungUeberlappung", G::Wert, true, [](auto& s) -> auto& { return s.m_GehrungUeberlappung; }),
        FeldAus("FVMethodeStarkeVerzahnung", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVMethodeStarkeVerzahnung; }),
        FeldAus("FVStichUeberlapp", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVStichUeberlapp; }),
        FeldAus("FVStichUeberlappExtra", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVStichUeberlappExtra; }),
        FeldAus("FVStichWegfallenErlaubt", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVStichWegfallenErlaubt; }),
        FeldAus("FVErsatzStichLaenge", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVErsatzStichLaenge; }),
        FeldAus("FVRasterlinienGesamt", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVRasterlinienGesamt; }),
        FeldAus("FVUnterlegerUeberGruppe", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVUnterlegerUeberGruppe; }),
        FeldAus("FVReihe", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVReihe; }),
        FeldAus("FVMindestDiffGraben", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVMindestDiffGraben; }),
        FeldAus("FVMindestRandAbstand", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVMindestRandAbstand; }),
        FeldAus("FVMindestBreite", G::Verzahnung, true, [](auto& s) -> auto& { return s.m_FVMindestBreite; }),
        FeldAus("RunGruppe", G::Name, true, [](auto& s) -> auto& { return s.m_RunGruppe; }),
        FeldAus("RunName", G::Name, true, [](auto& s) -> auto& { return s.m_RunName; }),
        FeldAus("RunLaenge", G::Wert, true, [](auto& s) -> auto& { return s.m_RunLaenge; }),
        FeldAus("RunVerkuerzung", G::Wert, true, [](auto& s) -> auto& { return s.m_RunVerkuerzung; }),
        FeldAus("RunStichlaengeIrreg", G::Wert, true, [](auto& s) -> auto& { return s.m_RunStichlaengeIrreg; }),
        FeldAus("RunSwingIrreg", G::Wert, true, [](auto& s) -> auto& { return s.m_RunSwingIrreg; }),
        FeldAus("QuerstichBreite", G::Wert, true, [](auto& s) -> auto& { return s.m_QuerstichBreite; }),
        FeldAus("QuerstichWinkel", G::Wert, true, [](auto& s) -> auto& { return s.m_QuerstichWinkel; }),
        FeldAus("UeberstechFaktor", G::Wert, true, [](auto& s) -> auto& { return s.m_UeberstechFaktor; }),
        FeldAus("StichRepeat", G::Wert, true, [](auto& s) -> auto& { return s.m_StichRepeat; }),
        FeldAus("LinienRepeat", G::Wert, true, [](auto& s) -> auto& { return s.m_LinienRepeat; }),
        FeldAus("Bohnenstich", G::Wert, true, [](auto& s) -> auto& { return s.m_Bohnenstich; }),
        FeldAus("BohnenstichBreite", G::Wert, true, [](auto& s) -> auto& { return s.m_BohnenstichBreite; }),
        FeldAus("RunningMakro", G::Wert, true, [](auto& s) -> auto& { return s.m_RunningMakro; }),
        FeldAus("RunMakroBreite", G::Wert, true, [](auto& s) -> auto& { return s.m_RunMakroBreite; }),
        FeldAus("RunMakroAbstand", G::Wert, true, [](auto& s) -> auto& { return s.m_RunMakroAbstand; }),
        FeldAus("RunMakroHoehe", G::Wert, true, [](auto& s) -> auto& { return s.m_RunMakroHoehe; }, Bereich{0, 16383}),
        FeldAus("RunMakroFlags", G::Wert, true, [](auto& s) -> auto& { return s.m_RunMakroFlags; }),
        FeldAus("Swing[0]", G::Wert, true, [](auto& s) -> auto& { return s.m_Swing[0]; }),
        FeldAus("Swing[1]", G::Wert, true, [](auto& s) -> auto& { return s.m_Swing[1]; }),
        FeldAus("Swing[2]", G::Wert, true, [](auto& s) -> auto& { return s.m_Swing[2]; }),
        FeldAus("Swing[3]", G::Wert, true, [](auto& s) -> auto& { return s.m_Swing[3]; }),
        FeldAus("Swing[4]", G::Wert, true, [](auto& s) -> auto& { return s.m_Swing[4]; }),
        FeldAus("Shift[0]", G::Wert, true, [](auto& s) -> auto& { return s.m_Shift[0]; }),
        FeldAus("Shift[1]", G::Wert, true, [](auto& s) -> auto& { return s.m_Shift[1]; }),
        FeldAus("Shift[2]", G::Wert, true, [](auto& s) -> auto& { return s.m_Shift[2]; }),
        FeldAus("Shift[3]", G::Wert, true, [](auto& s) -> auto& { return s.m_Shift[3]; }),
        FeldAus("Shift[4]", G::Wert, true, [](auto& s) -> auto& { return s.m_Shift[4]; }),
        FeldAus("SonderstichAktiv", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_SonderstichAktiv; }),
        FeldAus("OhneRest", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_OhneRest; }),
        FeldAus("EckeAnfahren", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_EckeAnfahren; }),
        FeldAus("Verdeckt", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_Verdeckt; }),
        FeldAus("Gespiegelt", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_Gespiegelt; }),
        FeldAus("EinmalUeberstechen", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_EinmalUeberstechen; }),
        FeldAus("AnderesBandZurueck", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_AnderesBandZurueck; }),
        FeldAus("KeinZwischenstich", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_KeinZwischenstich; }),
        FeldAus("MehrStiche", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_MehrStiche; }),
        FeldAus("SonderstichArt", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_SonderstichArt; }),
        FeldAus("AufteilungAbstand", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_AufteilungAbstand; }),
        FeldAus("Ueberstechwert", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_Ueberstechwert; }),
        FeldAus("MaxSteppstichLaenge", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_MaxSteppstichLaenge; }),
        FeldAus("Zwischenstichanzahl", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_Zwischenstichanzahl; }),
        FeldAus("MinStichLaenge", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_MinStichLaenge; }),
        FeldAus("HolstichLaenge", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_HolstichLaenge; }),
        FeldAus("Stichwinkel", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_Stichwinkel; }),
        FeldAus("Toleranzwinkel", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_Toleranzwinkel; }),
        FeldAus("Zugausgleich", G::Sonderlinie, false, [](auto& s) -> auto& { return s.m_Zugausgleich; }),
        FeldAus("StichdichteProzent", G::Wert, false, [](auto& s) -> auto& { return s.m_StichdichteProzent; }),
        FeldAus("RunLaengeProzent", G::Wert, false, [](auto& s) -> auto& { return s.m_RunLaengeProzent; }),
        FeldAus("BreiteProzent", G::Wert, false, [](auto& s) -> auto& { return s.m_BreiteProzent; }),
    };
    // clang-format on
    return felder;
}

}  // namespace parameter_test
