// The template parameter file: the descriptor's values as one INI section,
// one key per value, and each text field's stitch parameter sets in
// sections of their own. The file comes from outside: every value must be a
// whole number, and every count and index is checked before it is used.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "document/schablone/SchablonenPara.h"
#include "platform/core/Profile.h"

namespace {

constexpr char kSektion[] = "Schablone";
constexpr char kFuellSektion[] = "Punchpara";
constexpr char kRandSektion[] = "PunchparaRand";
constexpr DWORD kPuffer = 256;
// Anchor codes: horizontal (value mod 3) and vertical (value / 3) choice.
constexpr int32_t kMaxAnker = 8;
// Layout types 0 to 2 give the template kinds 1 to 3.
constexpr int32_t kMaxLayoutTyp = 2;
constexpr int32_t kMaxFeldArt = 2;
// Kinds 1 and 3 set their cells a fixed gap apart (kind 3 both ways, kind 1
// from row to row).
constexpr int32_t kFesterAbstand = 100;
constexpr int32_t kArtRaster = 1;
constexpr int32_t kArtRasterFest = 3;

// The keys of the values in their stored order.
constexpr const char* kWertSchluessel[CSchablonenPara::kWertAnzahl] = {"LayoutTyp",
                                                                       "Zellen",
                                                                       "Spalten",
                                                                       "Zeilen",
                                                                       "ZellenBreite",
                                                                       "ZellenHoehe",
                                                                       "SpaltenAbstand",
                                                                       "ZeilenAbstand",
                                                                       "LayoutFlags",
                                                                       "VariableZeilenAbstaende",
                                                                       "StartAnker",
                                                                       "EndAnker",
                                                                       "StartOffsetX",
                                                                       "StartOffsetY",
                                                                       "EndOffsetX",
                                                                       "EndOffsetY",
                                                                       "HorizontalAusrichten",
                                                                       "VertikalAusrichten",
                                                                       "RahmenSkalaX",
                                                                       "RahmenSkalaY"};

class BpsLeser {
public:
    explicit BpsLeser(const char* path) : m_path(path) {}

    bool HatSektion() const {
        char puffer[4] = {};
        return GetPrivateProfileSection(kSektion, puffer, sizeof(puffer), m_path) > 0;
    }
    bool Gibt(const std::string& key) const { return !Text(key).IsEmpty(); }
    CString Text(const std::string& key, const char* vorgabe = "") const {
        char puffer[kPuffer] = {};
        GetPrivateProfileString(kSektion, key.c_str(), vorgabe, puffer, kPuffer, m_path);
        return CString(puffer);
    }
    // A missing key keeps the value; false for a value that is no whole
    // number of 32 bits.
    bool Zahl(const std::string& key, int32_t& wert) const {
        const CString text = Text(key);
        if (text.IsEmpty()) {
            return true;
        }
        const char* anfang = text;
        const char* ende = anfang + std::strlen(anfang);
        if (*anfang == '+') {
            ++anfang;
        }
        long long zahl = 0;
        const auto [rest, fehler] = std::from_chars(anfang, ende, zahl);
        if (fehler != std::errc() || rest != ende || zahl < std::numeric_limits<int32_t>::min() ||
            zahl > std::numeric_limits<int32_t>::max()) {
            return false;
        }
        wert = int32_t(zahl);
        return true;
    }
    const char* Pfad() const { return m_path; }

private:
    const char* m_path;
};

std::string FeldSchluessel(int feld, const char* name) {
    return "Feld" + std::to_string(feld + 1) + name;
}

std::string SatzSektion(const char* basis, int feld) {
    return feld == 0 ? std::string(basis) : std::string(basis) + "-" + std::to_string(feld + 1);
}

bool InBereich(int32_t wert, int32_t von, int32_t bis) {
    return wert >= von && wert <= bis;
}

bool LeseFeld(const BpsLeser& leser, int n, SchablonenFeld& feld) {
    // A declared field without its kind is a cut-off file.
    if (!leser.Gibt(FeldSchluessel(n, "Art"))) {
        return false;
    }
    const std::pair<const char*, int32_t*> werte[] = {
        {"Art", &feld.art},
        {"XOffset", &feld.xOffset},
        {"Breite", &feld.breite},
        {"ObenOffset", &feld.obenOffset},
        {"UntenOffset", &feld.untenOffset},
        {"Ausrichtung", &feld.ausrichtung},
        {"Zeilen", &feld.zeilen},
        {"Groesse", &feld.groesse},
        {"Winkel", &feld.winkel},
        {"Kreis", &feld.kreis},
        {"KreisRadius", &feld.kreisRadius},
        {"Zentrierung", &feld.zentrierung},
        {"AlternativGrenze", &feld.alternativGrenze},
    };
    for (const auto& [name, wert] : werte) {
        if (!leser.Zahl(FeldSchluessel(n, name), *wert)) {
            return false;
        }
    }
    if (!InBereich(feld.art, 0, kMaxFeldArt) || feld.zeilen < 0) {
        return false;
    }
    feld.schrift = leser.Text(FeldSchluessel(n, "Schrift"));
    feld.text = leser.Text(FeldSchluessel(n, "Text"));
    feld.alternativSchrift = leser.Text(FeldSchluessel(n, "AlternativSchrift"));
    // A missing set leaves the field with the default parameters.
    feld.fuellung.ReadIni(SatzSektion(kFuellSektion, n).c_str(), leser.Pfad(),
                          CParaSatz::kIniAlles);
    feld.rand.ReadIni(SatzSektion(kRandSektion, n).c_str(), leser.Pfad(), CParaSatz::kIniAlles);
    return true;
}

}  // namespace

BOOL CSchablonenPara::LoadBPS(const char* path) {
    if (path == nullptr || *path == '\0') {
        return FALSE;
    }
    const BpsLeser leser(path);
    if (!leser.HatSektion()) {
        return FALSE;
    }
    // Read into a fresh descriptor, so that a refused file leaves this one.
    CSchablonenPara neu;
    neu.m_strName = leser.Text("Name");
    for (int i = 0; i < kWertAnzahl; ++i) {
        if (!leser.Zahl(kWertSchluessel[i], *neu.Wert(i))) {
            return FALSE;
        }
    }
    if (!InBereich(neu.m_nLayoutTyp, 0, kMaxLayoutTyp) || neu.m_nZellen < 0 || neu.m_nSpalten < 0 ||
        neu.m_nZeilen < 0 || !InBereich(neu.m_nStartAnker, 0, kMaxAnker) ||
        !InBereich(neu.m_nEndAnker, 0, kMaxAnker)) {
        return FALSE;
    }
    int32_t abstaende = 0;
    if (!leser.Zahl("AbstandAnzahl", abstaende) || !InBereich(abstaende, 0, neu.m_nZeilen)) {
        return FALSE;
    }
    neu.m_ZeilenAbstaende.SetSize(abstaende);
    for (int32_t i = 0; i < abstaende; ++i) {
        const std::string key = "Abstand" + std::to_string(i + 1);
        int32_t abstand = 0;
        if (!leser.Gibt(key) || !leser.Zahl(key, abstand) ||
            !InBereich(abstand, std::numeric_limits<int16_t>::min(),
                       std::numeric_limits<int16_t>::max())) {
            return FALSE;
        }
        neu.m_ZeilenAbstaende[i] = int16_t(abstand);
    }
    int32_t felder = 0;
    if (!leser.Zahl("Felder", felder) || !InBereich(felder, 0, kMaxFelder)) {
        return FALSE;
    }
    neu.m_nFelder = felder;
    for (int n = 0; n < felder; ++n) {
        if (!LeseFeld(leser, n, neu.m_Felder[size_t(n)])) {
            return FALSE;
        }
    }
    CopyFrom(neu);
    return TRUE;
}

bool CSchablonenPara::NeedsRelayout(const CSchablonenPara& other) const {
    const auto raster = [](const CSchablonenPara& p) {
        // The column and row pitch of the kind (layout type + 1).
        const int32_t art = p.m_nLayoutTyp + 1;
        const int32_t spalte =
            p.m_nZellenBreite + (art == kArtRasterFest ? kFesterAbstand : p.m_nSpaltenAbstand);
        const int32_t zeile =
            p.m_nZellenHoehe +
            (art == kArtRaster || art == kArtRasterFest ? kFesterAbstand : p.m_nZeilenAbstand);
        return std::pair<int32_t, int32_t>(spalte, zeile);
    };
    if (m_nZellen != other.m_nZellen || m_nSpalten != other.m_nSpalten ||
        m_nZeilen != other.m_nZeilen || raster(*this) != raster(other) ||
        m_nLayoutFlags != other.m_nLayoutFlags || m_nLayoutTyp != other.m_nLayoutTyp ||
        m_nFelder != other.m_nFelder) {
        return true;
    }
    for (int i = 0; i < m_nFelder; ++i) {
        if (m_Felder[size_t(i)].art != other.m_Felder[size_t(i)].art) {
            return true;
        }
    }
    return false;
}
