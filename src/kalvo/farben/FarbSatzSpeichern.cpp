/*
 * Writes a colour set to a settings file as three sections: other data, needle colours and sequin
 * colours. Speichern picks the writer by the set's kind, and that writer gathers its sections in
 * memory and passes them to WritePrivateProfileSections in a single call. The printer and combined
 * writers share KombiAbschnitte, which puts a colour into one text; the needle table splits it
 * over a value key and a name key instead.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "kalvo/farben/FarbSatz.h"
#include "kalvo/farben/FarbSatzDateien.h"
#include "kalvo/farben/FarbText.h"
#include "platform/core/Profile.h"

namespace {

using farbsatz_dateien::Abschnitt;
using Abschnitte = std::vector<std::pair<std::string, ProfileEntries>>;

// The three sections of one collection, every value a combined text;
// `suffix`: the printer file's sections carry the collection number and
// "Used".
void KombiAbschnitte(const CFarbSatz& satz, int c, bool drucker, Abschnitte& abschnitte) {
    const auto name = [&](const char* basis) {
        return drucker ? Abschnitt(basis, c) : std::string(basis);
    };
    // Entry 0 of a collection is the material colour; the needles are addressed from 1 through
    // Nadel.
    ProfileEntries andere{{"Material", farbtext::KombiText(satz.aFarben[size_t(c)][0])}};
    if (drucker) {
        // Bit c of the mask belongs to collection c: with a mask of 5, collections 0 and 2 get "1"
        // and the others "0".
        andere.emplace_back("Used", (satz.wKollektionen >> c & 1) != 0 ? "1" : "0");
    }
    abschnitte.emplace_back(name("OtherData"), std::move(andere));
    ProfileEntries nadeln;
    nadeln.reserve(CFarbSatz::kNadeln);
    for (int k = 1; k <= CFarbSatz::kNadeln; ++k) {
        nadeln.emplace_back(farbsatz_dateien::NadelKey(k), farbtext::KombiText(satz.Nadel(c, k)));
    }
    abschnitte.emplace_back(name("NeedleColors"), std::move(nadeln));
    ProfileEntries pailletten;
    for (const auto& p : farbsatz_dateien::Pailletten()) {
        pailletten.emplace_back(
            p.key, farbtext::KombiText(farbsatz_dateien::PaillettenEintrag(satz, c, p)));
    }
    abschnitte.emplace_back(name("PailletteColors"), std::move(pailletten));
}

}  // namespace

// `pfad` and `anzahl` matter for the needle table alone, and a null path there is the one case
// that returns 0. The other kinds write to the default file of their kind, and an unknown kind
// writes nothing and returns 1.
int CFarbSatz::Speichern(int anzahl, const char* pfad) const {
    switch (nArt) {
        case FARBART_DRUCKER:
            SpeichereDrucker();
            return 1;
        case FARBART_STANDARD:
        case FARBART_DARSTELLUNG:
            SpeichereKombiniert(farbsatz_dateien::VorgabeDatei(nArt).c_str());
            return 1;
        case FARBART_NADELTABELLE:
            if (pfad == nullptr) {
                return 0;
            }
            SpeichereNadelTabelle(pfad, anzahl);
            return 1;
        default:
            return 1;
    }
}

// All 16 collections and the mask, in one rewrite of the file.
void CFarbSatz::SpeichereDrucker() const {
    Abschnitte abschnitte;
    abschnitte.reserve(3 * kKollektionen);
    for (int c = 0; c < kKollektionen; ++c) {
        KombiAbschnitte(*this, c, true, abschnitte);
    }
    WritePrivateProfileSections(abschnitte,
                                farbsatz_dateien::VorgabeDatei(FARBART_DRUCKER).c_str());
}

// Index 0 without the printer form: the section names stay bare and no "Used" key is written.
void CFarbSatz::SpeichereKombiniert(const char* datei) const {
    Abschnitte abschnitte;
    KombiAbschnitte(*this, 0, false, abschnitte);
    WritePrivateProfileSections(abschnitte, datei);
}

// Collection 1 with RGB values and references under separate keys; needles
// above the count stay in the file but "Used" keeps them from being read.
void CFarbSatz::SpeichereNadelTabelle(const char* datei, int anzahl) const {
    // Clamped before the count is stored or used as a loop limit, so Nadel(0, k) stays within 1 to
    // kNadeln; a count of 0 still writes one needle.
    anzahl = std::clamp(anzahl, 1, kNadeln);
    const FarbEintrag& material = aFarben[0][0];
    Abschnitte abschnitte;
    abschnitte.emplace_back("OtherData",
                            ProfileEntries{{"Material", farbtext::RgbText(material)},
                                           {"MaterialName", farbtext::ReferenzText(material)}});
    char used[16];
    std::snprintf(used, sizeof(used), "%d", anzahl);
    ProfileEntries nadeln{{"Used", used}};
    // "Used" and two keys for each needle: 3 needles make 7 entries.
    nadeln.reserve(size_t(1 + 2 * anzahl));
    for (int k = 1; k <= anzahl; ++k) {
        nadeln.emplace_back(farbsatz_dateien::NadelKey(k), farbtext::RgbText(Nadel(0, k)));
        nadeln.emplace_back(farbsatz_dateien::NadelNameKey(k), farbtext::ReferenzText(Nadel(0, k)));
    }
    abschnitte.emplace_back("NeedleColors", std::move(nadeln));
    ProfileEntries pailletten;
    for (const auto& p : farbsatz_dateien::Pailletten()) {
        const FarbEintrag& e = farbsatz_dateien::PaillettenEintrag(*this, 0, p);
        pailletten.emplace_back(p.key, farbtext::RgbText(e));
        pailletten.emplace_back(p.nameKey, farbtext::ReferenzText(e));
    }
    abschnitte.emplace_back("PailletteColors", std::move(pailletten));
    WritePrivateProfileSections(abschnitte, datei);
}
