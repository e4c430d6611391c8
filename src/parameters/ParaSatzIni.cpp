// The INI form of CParaSatz: one section, one key per parameter, in the area
// part (mask bit 2) and the running part (bit 1). One walk over the key table
// serves both directions, so that reading and writing cannot drift apart.

#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "parameters/IniAccess.h"
#include "parameters/IniSektionsWerte.h"
#include "parameters/ParaSatz.h"
#include "platform/core/Profile.h"

namespace {

// Reads each key from the section, the field's current value as default, and
// stores the result through the value constructor (defined and enabled).
class IniLeser {
public:
    static constexpr bool kLiest = true;

    explicit IniLeser(const IniSektionsWerte& werte) : m_werte(werte) {}

    // The raw integer of a key (composite keys read it more than once).
    int Zahl(const char* key, int defaultValue) const {
        const std::string* text = m_werte.Find(key);
        return text == nullptr ? defaultValue : ParseIniInt(text->c_str());
    }

    template <typename T>
    void Wert(const char* key, ParamValue<T>& field) const {
        const std::string* text = m_werte.Find(key);
        if constexpr (std::is_same_v<T, CString>) {
            field = text == nullptr ? field.Get() : CString(text->c_str());
        } else if constexpr (std::is_same_v<T, double>) {
            field = ParseIniReal(text == nullptr ? "" : text->c_str(), field.Get());
        } else if constexpr (std::is_same_v<T, bool>) {
            field = Zahl(key, field.Get() ? 1 : 0) != 0;
        } else {
            // The low bits of the number, as the field's width holds them.
            field = T(Zahl(key, int(field.Get())));
        }
    }

private:
    const IniSektionsWerte& m_werte;
};

// Collects every key of the selected parts for one rewrite of the file.
class IniSchreiber {
public:
    static constexpr bool kLiest = false;

    void Zahl(const char* key, int value) { m_entries.emplace_back(key, std::to_string(value)); }

    template <typename T>
    void Wert(const char* key, const ParamValue<T>& field) {
        if constexpr (std::is_same_v<T, CString>) {
            m_entries.emplace_back(key, field.Get().str());
        } else if constexpr (std::is_same_v<T, double>) {
            m_entries.emplace_back(key, FormatIniReal(field.Get()).str());
        } else {
            Zahl(key, int(field.Get()));
        }
    }

    const std::vector<std::pair<std::string, std::string>>& Entries() const { return m_entries; }

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};

constexpr int kByte = 0xFF;
// "RunMakroHoehe" keeps its low 14 bits when read.
constexpr int kRunMakroHoeheMaske = 0x3FFF;

// A key that packs two fields into its low and high byte.
template <typename Form>
void ZweiBytes(Form& form, const char* key, ParamValue<uint16_t>& low, ParamValue<uint16_t>& high) {
    const int packed = ((high.Get() & kByte) << 8) | (low.Get() & kByte);
    if constexpr (Form::kLiest) {
        const int value = form.Zahl(key, packed);
        low = uint16_t(value & kByte);
        high = uint16_t((value >> 8) & kByte);
    } else {
        form.Zahl(key, packed);
    }
}

// Offset and flags of a stencil or macro: older files kept the flags in the
// high byte of the offset key, which stays their default.
template <typename Form>
void VerschubUndFlags(Form& form, const char* verschubKey, ParamValue<uint8_t>& verschub,
                      const char* flagsKey, ParamValue<uint8_t>& flags) {
    if constexpr (Form::kLiest) {
        verschub = uint8_t(form.Zahl(verschubKey, verschub.Get()) & kByte);
        const int alteFlags = (form.Zahl(verschubKey, 0) >> 8) & kByte;
        flags = uint8_t(form.Zahl(flagsKey, alteFlags) & kByte);
    } else {
        form.Wert(verschubKey, verschub);
        form.Wert(flagsKey, flags);
    }
}

// The rhythm's sign travels in "Rhythmusgespiegelt".
template <typename Form>
void Rhythmus(Form& form, ParamValue<int16_t>& rhythmus) {
    if constexpr (Form::kLiest) {
        form.Wert("Rhythmus", rhythmus);
        if (form.Zahl("Rhythmusgespiegelt", 0) != 0) {
            rhythmus = int16_t(-rhythmus.Get());
        }
    } else {
        form.Zahl("Rhythmus", std::abs(int(rhythmus.Get())));
        form.Zahl("Rhythmusgespiegelt", rhythmus.Get() < 0 ? 1 : 0);
    }
}

// The eight underlay flags in the low byte, the area underlay angle in the
// high byte.
template <typename Form>
void UnterlegerArt(Form& form, CParaSatz& set) {
    const int packed = ((set.m_ULFlaecheWinkel.Get() & kByte) << 8) | set.GetUnterlegerArt();
    if constexpr (Form::kLiest) {
        const int value = form.Zahl("UnterlegerArt", packed);
        set.SetUnterlegerArt(uint8_t(value & kByte));
        set.m_ULFlaecheWinkel = int16_t((value >> 8) & kByte);
    } else {
        form.Zahl("UnterlegerArt", packed);
    }
}

template <typename Form>
void Flaechenteil(Form& form, CParaSatz& set) {
    form.Wert("StichGruppe", set.m_StichGruppe);
    form.Wert("StichName", set.m_StichName);
    form.Wert("Stichdichte", set.m_Stichdichte);
    form.Wert("Verkuerzung", set.m_Verkuerzung);
    form.Wert("Verkuerzlaenge", set.m_Verkuerzlaenge);
    form.Wert("Verschub", set.m_Verschub);
    form.Wert("StichlageWinkel", set.m_StichlageWinkel);
    form.Wert("Breite", set.m_Breite);
    form.Wert("Teilung", set.m_Teilung);
    form.Wert("MinLaenge", set.m_MinLaenge);
    form.Wert("MaxLaenge", set.m_MaxLaenge);
    form.Wert("TeilungWert", set.m_TeilungWert);
    form.Wert("Stichlaenge", set.m_Stichlaenge);
    Rhythmus(form, set.m_Rhythmus);
    form.Wert("AbstechWinkel", set.m_AbstechWinkel);
    form.Wert("StichlageFlaeche", set.m_StichlageFlaeche);
    form.Wert("RandArt", set.m_RandArt);
    form.Wert("RandStichLaenge", set.m_RandStichLaenge);
    form.Wert("Rand0Irreg", set.m_Rand0Irreg);
    form.Wert("Rand1Irreg", set.m_Rand1Irreg);
    form.Wert("RandFransenReihe", set.m_RandFransenReihe);
    form.Wert("bMitKurzLangRegel", set.m_bMitKurzLangRegel);
    form.Wert("bInselOhneEinstich", set.m_bInselOhneEinstich);
    form.Wert("SchabloneName", set.m_SchabloneName);
    form.Wert("SchabloneBreite", set.m_SchabloneBreite);
    VerschubUndFlags(form, "SchabloneVerschub", set.m_SchabloneVerschub, "SchabloneFlags",
                     set.m_SchabloneFlags);
    form.Wert("MakroName", set.m_MakroName);
    form.Wert("MakroBreite", set.m_MakroBreite);
    form.Wert("MakroHoehe", set.m_MakroHoehe);
    form.Wert("MakroAbstandBreite", set.m_MakroAbstandBreite);
    form.Wert("MakroAbstand", set.m_MakroAbstand);
    VerschubUndFlags(form, "MakroVerschub", set.m_MakroVerschub, "MakroFlags", set.m_MakroFlags);
    form.Wert("OverlapAbs", set.m_OverlapAbs);
    form.Wert("PullRel", set.m_PullRel);
    form.Wert("PullAbs", set.m_PullAbs);
    form.Wert("RampeNr", set.m_RampeNr);
    form.Wert("DeckstichSwing", set.m_DeckstichSwing);
    UnterlegerArt(form, set);
    form.Wert("RunAbst", set.m_RunAbst);
    form.Wert("ULKonturAnzahl", set.m_ULKonturAnzahl);
    form.Wert("RunMax", set.m_RunMax);
    form.Wert("RunMin", set.m_RunMin);
    form.Wert("ULKonturAbstandEndlage", set.m_ULKonturAbstandEndlage);
    form.Wert("HolRunAufMitte", set.m_HolRunAufMitte);
    ZweiBytes(form, "UnterlegerSwing", set.m_ULKonturSwing, set.m_ULFlaecheSwing);
    form.Wert("ULKonturMindestRandAbstand", set.m_ULKonturMindestRandAbstand);
    form.Wert("UnterlegerDichte", set.m_UnterlegerDichte);
    ZweiBytes(form, "UnterlegerFlaeche", set.m_ULFlaecheRandAbstand, set.m_ULFlaecheStichlaenge);
    form.Wert("ULFlaecheAbstandEndlage", set.m_ULFlaecheAbstandEndlage);
    form.Wert("ULFlaecheEckenSonder", set.m_ULFlaecheEckenSonder);
    form.Wert("ULFlaecheMitdrehend", set.m_ULFlaecheMitdrehend);
    form.Wert("SonderlageAktiv", set.m_SonderlageAktiv);
    form.Wert("SonderlageTyp", set.m_SonderlageTyp);
    form.Wert("GehrungEckenrundung", set.m_GehrungEckenrundung);
    form.Wert("GehrungUeberlappung", set.m_GehrungUeberlappung);
    form.Wert("FVMethodeStarkeVerzahnung", set.m_FVMethodeStarkeVerzahnung);
    form.Wert("FVStichUeberlapp", set.m_FVStichUeberlapp);
    form.Wert("FVStichUeberlappExtra", set.m_FVStichUeberlappExtra);
    form.Wert("FVStichWegfallenErlaubt", set.m_FVStichWegfallenErlaubt);
    form.Wert("FVErsatzStichLaenge", set.m_FVErsatzStichLaenge);
    form.Wert("FVRasterlinienGesamt", set.m_FVRasterlinienGesamt);
    form.Wert("FVUnterlegerUeberGruppe", set.m_FVUnterlegerUeberGruppe);
    form.Wert("FVReihe", set.m_FVReihe);
    form.Wert("FVMindestDiffGraben", set.m_FVMindestDiffGraben);
    form.Wert("FVMindestRandAbstand", set.m_FVMindestRandAbstand);
    form.Wert("FVMindestBreite", set.m_FVMindestBreite);
}

template <typename Form>
void Runningteil(Form& form, CParaSatz& set) {
    form.Wert("RunGruppe", set.m_RunGruppe);
    form.Wert("RunName", set.m_RunName);
    form.Wert("RunLaenge", set.m_RunLaenge);
    form.Wert("RunVerkuerzung", set.m_RunVerkuerzung);
    form.Wert("RunStichlaengeIrreg", set.m_RunStichlaengeIrreg);
    form.Wert("RunSwingIrreg", set.m_RunSwingIrreg);
    form.Wert("QuerstichBreite", set.m_QuerstichBreite);
    form.Wert("QuerstichWinkel", set.m_QuerstichWinkel);
    form.Wert("UeberstechFaktor", set.m_UeberstechFaktor);
    form.Wert("StichRepeat", set.m_StichRepeat);
    form.Wert("LinienRepeat", set.m_LinienRepeat);
    form.Wert("Bohnenstich", set.m_Bohnenstich);
    form.Wert("BohnenstichBreite", set.m_BohnenstichBreite);
    form.Wert("RunningMakro", set.m_RunningMakro);
    form.Wert("RunMakroBreite", set.m_RunMakroBreite);
    form.Wert("RunMakroHoehe", set.m_RunMakroHoehe);
    if constexpr (Form::kLiest) {
        set.m_RunMakroHoehe = uint16_t(set.m_RunMakroHoehe.Get() & kRunMakroHoeheMaske);
    }
    form.Wert("RunMakroAbstand", set.m_RunMakroAbstand);
    form.Wert("RunMakroFlags", set.m_RunMakroFlags);
    const char* const swingKeys[] = {"Swing[0]", "Swing[1]", "Swing[2]", "Swing[3]", "Swing[4]"};
    const char* const shiftKeys[] = {"Shift[0]", "Shift[1]", "Shift[2]", "Shift[3]", "Shift[4]"};
    for (size_t i = 0; i < set.m_Swing.size(); ++i) {
        form.Wert(swingKeys[i], set.m_Swing[i]);
    }
    for (size_t i = 0; i < set.m_Shift.size(); ++i) {
        form.Wert(shiftKeys[i], set.m_Shift[i]);
    }
}

const char* OrEmpty(const char* text) {
    return text == nullptr ? "" : text;
}

}  // namespace

bool CParaSatz::ReadIni(const char* section, const char* fileName, int mask) {
    m_IniSektion = OrEmpty(section);
    m_IniDatei = OrEmpty(fileName);
    const IniSektionsWerte werte = IniSektionsWerte::Lese(m_IniSektion, m_IniDatei);
    const IniLeser leser(werte);
    // An area part without a stitch distance is no set at all.
    if ((mask & kIniFlaeche) != 0 && leser.Zahl("Stichdichte", 0) == 0) {
        return false;
    }
    if ((mask & kIniFlaeche) != 0) {
        Flaechenteil(leser, *this);
    }
    if ((mask & kIniRunning) != 0) {
        Runningteil(leser, *this);
    }
    return true;
}

bool CParaSatz::WriteIni(const char* section, const char* fileName, int mask) {
    m_IniSektion = OrEmpty(section);
    m_IniDatei = OrEmpty(fileName);
    IniSchreiber schreiber;
    if ((mask & kIniFlaeche) != 0) {
        Flaechenteil(schreiber, *this);
    }
    if ((mask & kIniRunning) != 0) {
        Runningteil(schreiber, *this);
    }
    if (IsSchreibgeschuetzt(m_IniDatei)) {
        return false;
    }
    return WritePrivateProfileEntries(m_IniSektion, schreiber.Entries(), m_IniDatei) != FALSE;
}

CString CParaSatz::ReadKeyString(const char* key, const char* defaultText) const {
    return GetIniString(m_IniSektion, key, defaultText, m_IniDatei);
}

double CParaSatz::ReadKeyDouble(const char* key, double defaultValue) const {
    return ParseIniReal(GetIniString(m_IniSektion, key, "", m_IniDatei), defaultValue);
}

int CParaSatz::ReadKeyInt(const char* key, int defaultValue) const {
    return ParseIniInt(
        GetIniString(m_IniSektion, key, std::to_string(defaultValue).c_str(), m_IniDatei));
}

bool CParaSatz::ReadKeyBool(const char* key, bool defaultValue) const {
    return ReadKeyInt(key, defaultValue ? 1 : 0) != 0;
}

bool CParaSatz::WriteKeyString(const char* key, const char* text) const {
    return WriteIniString(m_IniSektion, key, text, m_IniDatei);
}

bool CParaSatz::WriteKeyDouble(const char* key, double value) const {
    return WriteIniString(m_IniSektion, key, FormatIniReal(value), m_IniDatei);
}

bool CParaSatz::WriteKeyInt(const char* key, int value) const {
    return WriteIniInt(m_IniSektion, key, value, m_IniDatei);
}

bool CParaSatz::WriteKeyBool(const char* key, bool value) const {
    return WriteKeyInt(key, value ? 1 : 0);
}
