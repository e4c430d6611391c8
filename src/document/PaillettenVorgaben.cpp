/*
 * Builds profile keys from a setting name and a kind-dependent ending, and reads the values with
 * defaults for missing keys. Sizes go through the shared kind rule, which turns a combined kind
 * into lookups of single kinds; hole and form values map the kind to one single kind first.
 * Loading a whole settings object runs the same getters over the single kinds and stores the
 * results in its entries.
 */
#include "document/PaillettenVorgaben.h"

#include <string>

#include "model/DarstellungsKontext.h"
#include "platform/core/Profile.h"

namespace {

constexpr char kSektion[] = "Einstellungen";
constexpr int kVorgabeAussen = 66;
constexpr int kVorgabeInnen = 16;
constexpr int kVorgabeZentrisch = 1;
constexpr COLORREF kVorgabeFarbe = 0xC0C0C0;

// Key endings of kinds 0-3: the sizes name device 1 without a digit, the
// other values name it "1"; the colours add "a" to the first size.
const char* const kGroesseEndung[4] = {"", "2", "1b", "2b"};
const char* const kWertEndung[4] = {"1", "2", "1b", "2b"};
const char* const kFarbEndung[4] = {"1a", "2a", "1b", "2b"};

int LeseInt(const std::string& key, int vorgabe) {
    return int(GetProfileInt(kSektion, key.c_str(), vorgabe));
}

// The template calls the lambda only for kinds 0-3, which keeps the index into the endings in
// range. For kind 4 with x sizes 66 (kind 0) and 80 (kind 2), the size of kind 2 is returned
// whole, its y included.
CSize ProfilGroesse(const char* name, int vorgabe, int art) {
    return PaillettenGroesseNachArt(art, [&](int einzel) {
        const std::string key = std::string(name) + kGroesseEndung[einzel];
        const int x = LeseInt(key, vorgabe);
        // The y key defaults to the x value just read, so a profile holding only
        // PaillettenGroesseAussen1b = 80 gives 80 by 80 for kind 2. This is why x must be read
        // first.
        return CSize(x, LeseInt(key + "Y", x));
    });
}

// Kinds 4 and 5 read the keys of kinds 2 and 3; indices outside 0-5 those
// of kind 0, and only those by the default `fremdVorgabe`.
int ProfilWert(const char* name, int vorgabe, int fremdVorgabe, int art) {
    // Tested on the original kind, because PaillettenEinzelArt maps foreign indices to kind 0 and
    // the difference would be lost.
    const bool fremd = art < kPaillette1 || art > kPaillette2Groesser;
    return LeseInt(std::string(name) + kWertEndung[PaillettenEinzelArt(art)],
                   fremd ? fremdVorgabe : vorgabe);
}

}  // namespace

int PaillettenEinzelArt(int art) {
    switch (art) {
        case kPaillette2:
            return kPaillette2;
        case kPaillette1b:
        case kPaillette1Groesser:
            return kPaillette1b;
        case kPaillette2b:
        case kPaillette2Groesser:
            return kPaillette2b;
        // Kind 0 and every index outside 0-5 end here, so the result can always index the
        // four-element ending tables.
        default:
            return kPaillette1;
    }
}

CSize GetProfilPaillettenGroesseAussen(int art) {
    return ProfilGroesse("PaillettenGroesseAussen", kVorgabeAussen, art);
}

CSize GetProfilPaillettenGroesseInnen(int art) {
    return ProfilGroesse("PaillettenGroesseInnen", kVorgabeInnen, art);
}

int GetProfilPaillettenLochAbstand(int art) {
    return ProfilWert("PaillettenLochAbstand", 0, 0, art);
}

BOOL IsProfilPaillettenLochZentrisch(int art) {
    // Without a profile entry kinds 0-5 count as centred (default 1), while a foreign index such
    // as 7 reads the key of kind 0 with default 0 and gives FALSE.
    return ProfilWert("PaillettenLochZentrisch", kVorgabeZentrisch, 0, art) != 0 ? TRUE : FALSE;
}

int GetProfilPaillettenForm(int art) {
    return ProfilWert("PaillettenForm", 0, 0, art);
}

void SetzePaillettenGroessen(PaillettenEintrag& eintrag, const CSize& innen, const CSize& aussen) {
    // The entry holds 16-bit fields, so only sizes from -32768 to 32767 keep their value.
    eintrag.lochX = int16_t(innen.cx);
    eintrag.lochY = int16_t(innen.cy);
    eintrag.aussenX = int16_t(aussen.cx);
    eintrag.aussenY = int16_t(aussen.cy);
}

void LadePaillettenVorgaben(PaillettenDarstellung& einstellungen) {
    // Runs over the single kinds only; combined kinds have no colour ending, and their sizes are
    // derived when asked for.
    for (int art = kPaillette1; art <= kPaillette2b; ++art) {
        PaillettenEintrag& e = PaillettenEintragDerArt(einstellungen, art);
        SetzePaillettenGroessen(e, GetProfilPaillettenGroesseInnen(art),
                                GetProfilPaillettenGroesseAussen(art));
        e.form = GetProfilPaillettenForm(art);
        e.farbe = COLORREF(
            GetProfileInt(kSektion, (std::string("PaillettenFarbe") + kFarbEndung[art]).c_str(),
                          int(kVorgabeFarbe)));
    }
    // Read once, outside the loop, since the twin values belong to the whole settings object; the
    // cast keeps the low 8 bits.
    einstellungen.twin1 = BYTE(LeseInt("PaillettenTwin1", 0));
    einstellungen.twin2 = BYTE(LeseInt("PaillettenTwin2", 0));
}
