// The statistics settings: thread factors, shrinkage and cut lengths in the
// section "Statistik" of the library's own profile. No state of their own.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kalvo/Kalvo.h"
#include "kalvo/frame/KalvoApp.h"

namespace {

constexpr const char* kSektion = "Statistik";
// The index is that of the callers' two-element arrays: 0 for "Stepp", 1 for "Platt". The
// upper-thread keys end in an underscore and the lower-thread keys do not; stored values are found
// only under these exact spellings.
constexpr const char* kOberfadenSchluessel[2] = {"SteppOberfadenFaktor_", "PlattOberfadenFaktor_"};
constexpr const char* kUnterfadenSchluessel[2] = {"SteppUnterfadenFaktor", "PlattUnterfadenFaktor"};
// The working text of a list: 80 bytes, so at most 79 characters.
constexpr size_t kListeLaenge = 79;
constexpr int kLetztePosition = 7;
// This default and the two below apply while the key is missing from the profile; reading does not
// store them.
constexpr int kSchwundVorgabe = 10;
constexpr int kSchwundPerStichVorgabe = 0;
constexpr int kSchneidLaengeVorgabe = 10;

// Looks at the first 80 characters and splits them at blanks. Runs of blanks, and the leading
// blank that ErsetzePosition writes, yield no empty numbers, so index 0 is position 1.
std::vector<std::string> Zahlen(const CString& liste) {
    std::string text(static_cast<const char*>(liste));
    if (text.size() > kListeLaenge + 1) {
        text.resize(kListeLaenge + 1);
    }
    std::vector<std::string> zahlen;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') {
            ++i;
        }
        const size_t anfang = i;
        while (i < text.size() && text[i] != ' ') {
            ++i;
        }
        if (i > anfang) {
            zahlen.push_back(text.substr(anfang, i - anfang));
        }
    }
    return zahlen;
}

// Three decimals, rounded: 1.23456 becomes "1.235". The decimal sign follows the C locale, as it
// does for atof in LiesFaktor.
std::string Zahl(double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof(puffer), "%.3f", wert);
    return puffer;
}

// Needs n of at least 1, because n - 1 is the index. A missing key or a list that is too short
// gives 0.0.
double LiesFaktor(const char* schluessel, int n) {
    const std::vector<std::string> zahlen =
        Zahlen(KalvoApp().GetProfileString(kSektion, schluessel, ""));
    return size_t(n) <= zahlen.size() ? std::atof(zahlen[size_t(n) - 1].c_str()) : 0.0;
}

// Position n of the list replaced by v; missing positions before it become
// 0.000, old numbers after it follow up to position 7, and the list is cut
// after the last whole number that fits its 79 characters.
std::string ErsetzePosition(const CString& liste, int n, double wert) {
    const std::vector<std::string> alt = Zahlen(liste);
    std::vector<std::string> neu;
    // With " 1.000 2.000 3.000", setting position 2 to 4.5 gives " 1.000 4.500 3.000"; setting
    // position 5 gives " 1.000 2.000 3.000 0.000 4.500".
    for (int pos = 1; pos < n; ++pos) {
        neu.push_back(size_t(pos) <= alt.size() ? alt[size_t(pos) - 1] : Zahl(0.0));
    }
    neu.push_back(Zahl(wert));
    // `neu` holds n numbers here, so its size is the last position filled. For n = 2 and nine old
    // numbers, positions 3 to 7 are kept and 8 and 9 dropped.
    for (size_t pos = size_t(n) + 1; pos <= alt.size() && neu.size() < size_t(kLetztePosition);
         ++pos) {
        neu.push_back(alt[pos - 1]);
    }
    std::string ergebnis;
    for (const std::string& zahl : neu) {
        // Thirteen numbers of five characters take 78 with their blanks, and a fourteenth no
        // longer fits. The loop ends here rather than skipping the number, which would move later
        // ones to a wrong position.
        if (ergebnis.size() + 1 + zahl.size() > kListeLaenge) {
            break;
        }
        ergebnis += ' ';
        ergebnis += zahl;
    }
    return ergebnis;
}

// All positions share one key, so changing one means reading the whole list and writing it back.
void SchreibeFaktor(const char* schluessel, int n, double wert) {
    CKalvoApp& app = KalvoApp();
    const std::string liste =
        ErsetzePosition(app.GetProfileString(kSektion, schluessel, ""), n, wert);
    app.WriteProfileString(kSektion, schluessel, liste.c_str());
}

unsigned short LiesZahl(const char* schluessel, int vorgabe) {
    // Cut to 16 bits: a stored 65546 is read as 10.
    return static_cast<unsigned short>(KalvoApp().GetProfileInt(kSektion, schluessel, vorgabe));
}

void SchreibeZahl(const char* schluessel, unsigned short wert) {
    KalvoApp().WriteProfileInt(kSektion, schluessel, wert);
}

}  // namespace

extern "C" {

void GetGarnFaktoren(int n, double* oberfaden, double* unterfaden) {
    KALVO_MODUL;
    // On a refused call the output arrays keep their contents; otherwise each must have room for
    // two values.
    if (n <= 0 || oberfaden == nullptr || unterfaden == nullptr) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        oberfaden[i] = LiesFaktor(kOberfadenSchluessel[i], n);
        unterfaden[i] = LiesFaktor(kUnterfadenSchluessel[i], n);
    }
}

void SetGarnFaktoren(int n, const double* oberfaden, const double* unterfaden) {
    KALVO_MODUL;
    // Position 0 and below name no place in the list.
    if (n < 1 || oberfaden == nullptr || unterfaden == nullptr) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        SchreibeFaktor(kOberfadenSchluessel[i], n, oberfaden[i]);
        SchreibeFaktor(kUnterfadenSchluessel[i], n, unterfaden[i]);
    }
}

unsigned short GetSchwund() {
    KALVO_MODUL;
    return LiesZahl("Schwund", kSchwundVorgabe);
}

void SetSchwund(unsigned short schwund) {
    KALVO_MODUL;
    SchreibeZahl("Schwund", schwund);
}

unsigned short GetSchwundPerStich() {
    KALVO_MODUL;
    return LiesZahl("SchwundPerStich", kSchwundPerStichVorgabe);
}

void SetSchwundPerStich(unsigned short schwund) {
    KALVO_MODUL;
    SchreibeZahl("SchwundPerStich", schwund);
}

void GetSchneidLaenge(short* unten, short* oben) {
    KALVO_MODUL;
    // Either pointer may be null when the caller wants just the other length.
    if (unten != nullptr) {
        *unten = short(LiesZahl("SchneidLaengeUnten", kSchneidLaengeVorgabe));
    }
    if (oben != nullptr) {
        *oben = short(LiesZahl("SchneidLaengeOben", kSchneidLaengeVorgabe));
    }
}

void SetSchneidLaenge(unsigned short unten, unsigned short oben) {
    KALVO_MODUL;
    SchreibeZahl("SchneidLaengeUnten", unten);
    SchreibeZahl("SchneidLaengeOben", oben);
}

}  // extern "C"
