/*
 * Fills a colour set from the source its kind selects. Laden sends the printer kind to a file with
 * sections per collection or, without it, to the binary default; the standard and display kinds
 * read their own file or fall back to percentage lines; a needle table is read from the caller's
 * path. The sources with a single collection fill collection 1 and copy it to the other 15 as
 * their last step. The results are needle numbers, with 0 kept for "nothing loaded", so a reader
 * that found its file returns at least 1.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/kopfabschnitt/GanzeDatei.h"
#include "kalvo/farben/FarbSatz.h"
#include "kalvo/farben/FarbSatzDateien.h"
#include "kalvo/farben/FarbText.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/core/File.h"
#include "platform/core/Profile.h"

namespace {

using farbsatz_dateien::Abschnitt;

// Value lengths the colour keys are read with; longer values are cut.
constexpr DWORD kFarbTextLaenge = 19;
// The built-in lines need 87 characters (22 numbers of three digits and 21 blanks), so they pass
// uncut.
constexpr DWORD kProzentLaenge = 126;
constexpr DWORD kReferenzenLaenge = 253;
// Percent lines of the fallback data: background, needles 1..19, "Ra", "La".
constexpr int kProzentStellen = CFarbSatz::kBlockA;
// Both the upper limit of a percentage and the divisor that scales it to a byte.
constexpr int kProzentVoll = 100;
// A needle value shorter than this leaves the needle as it was.
constexpr size_t kMinNadelWert = 5;

// The three lines are read by column, one column per entry of block A: the first, 100/100/100,
// makes the background white, the second, 0/70/0, makes needle 1 the green (0, 178, 0).
constexpr const char* kVorgabeRot =
    "100 000 000 000 070 070 070 070 000 000 000 045 045 045 045 000 000 000 000 070 070 070";
constexpr const char* kVorgabeGruen =
    "100 070 000 070 000 070 000 070 045 000 045 000 045 000 045 090 070 000 070 000 070 070";
constexpr const char* kVorgabeBlau =
    "100 000 070 070 000 000 070 070 000 045 045 000 000 060 045 000 000 070 070 000 070 070";

// The size passed on counts the terminating null, hence the added 1: a length of 19 asks for 20
// bytes and yields at most 19 characters. The limit to the buffer size keeps a larger length from
// writing past it. The returned count leaves the null out, so it is the length of the string.
std::string LiesText(const std::string& abschnitt, const char* key, const char* vorgabe,
                     DWORD laenge, const char* datei) {
    char puffer[kReferenzenLaenge + 1];
    const DWORD n =
        GetPrivateProfileString(abschnitt.c_str(), key, vorgabe, puffer,
                                std::min<DWORD>(laenge + 1, DWORD(sizeof(puffer))), datei);
    return std::string(puffer, n);
}

// A folder of that name does not count as a file, and the error code makes a failed query read as
// "not there" instead of throwing.
bool Existiert(const char* datei) {
    std::error_code fehler;
    return std::filesystem::is_regular_file(ResolveWindowsPath(datei), fehler);
}

// The percentage line's numbers one after the other; a missing number reads
// as 0, a percentage above 100 as full.
void LiesProzente(const std::string& zeile, BYTE (&kanal)[kProzentStellen]) {
    const char* p = zeile.c_str();
    for (int i = 0; i < kProzentStellen; ++i) {
        const char* ende = p;
        long prozent = farbtext::LiesZahl(p, &ende);
        p = ende;
        // Limited before scaling so that the result fits a byte: 100 gives 255, and 70 gives 178
        // because the division drops the remainder.
        prozent = prozent < 0 ? 0 : (prozent > kProzentVoll ? kProzentVoll : prozent);
        kanal[i] = BYTE(prozent * 255 / kProzentVoll);
    }
}

}  // namespace

bool LiesStaColo(const BYTE* daten, size_t groesse, CFarbSatz& satz) {
    // Must come before the subtraction below, which is unsigned and would wrap to a huge count for
    // a shorter input.
    if (groesse < size_t(CFarbSatz::kKopfFarbeGroesse)) {
        return false;
    }
    std::vector<BYTE> ex(size_t(CFarbSatz::kKopfFarbeExGroesse), 0);
    const size_t exGelesen = std::min(groesse - size_t(CFarbSatz::kKopfFarbeGroesse), ex.size());
    std::copy_n(daten + CFarbSatz::kKopfFarbeGroesse, exGelesen, ex.begin());
    satz.AusKopf(daten, ex.data());
    // One missing byte is enough to rebuild the blocks B of all 16 collections from the blocks A.
    // Entries that were read from a partial tail, and those made from the zero padding, are
    // overwritten.
    if (exGelesen < ex.size()) {
        for (int c = 0; c < CFarbSatz::kKollektionen; ++c) {
            satz.ErgaenzeBloeckeB(c);
        }
    }
    // An empty mask would leave the set without a collection in use, so the first one is marked.
    if (satz.wKollektionen == 0) {
        satz.wKollektionen = 1;
    }
    return true;
}

// The path is ignored for kinds 0 to 2. Kinds 1 and 2 cannot fail, since the percentage lines have
// built-in defaults; the printer kind gives 0 when neither of its files can be used. Kinds above 3
// are treated like needle tables.
int CFarbSatz::Laden(const char* pfad) {
    switch (nArt) {
        case FARBART_DRUCKER:
            return LadeDrucker();
        case FARBART_STANDARD:
        case FARBART_DARSTELLUNG: {
            const std::string datei = farbsatz_dateien::VorgabeDatei(nArt);
            return Existiert(datei.c_str()) ? LadeNadelDatei(datei.c_str()) : LadeVorgabeProzente();
        }
        default:
            if (nArt < 0 || pfad == nullptr || !Existiert(pfad)) {
                return 0;
            }
            return LadeNadelDatei(pfad);
    }
}

// The printer file when there is one, else the binary default.
int CFarbSatz::LadeDrucker() {
    const std::string datei = farbsatz_dateien::VorgabeDatei(FARBART_DRUCKER);
    if (!Existiert(datei.c_str())) {
        // Reads at most the 9986 bytes of both blocks; LiesStaColo decides whether a shorter file
        // is enough.
        std::vector<BYTE> daten;
        if (!LeseDateiAnfang(farbsatz_dateien::StaColoDatei().c_str(),
                             size_t(kKopfFarbeGroesse + kKopfFarbeExGroesse), daten) ||
            !LiesStaColo(daten.data(), daten.size(), *this)) {
            return 0;
        }
        return kNadeln;
    }
    int ergebnis = 1;
    // The bits are collected with OR below, so the mask from before must go first. "Used" set in
    // sections 01 and 03 gives 1 | 4 = 5.
    wKollektionen = 0;
    const char* f = datei.c_str();
    for (int c = 0; c < kKollektionen; ++c) {
        const std::string andere = Abschnitt("OtherData", c);
        aFarben[size_t(c)][0] =
            farbtext::Parse(LiesText(andere, "Material", "", kFarbTextLaenge, f).c_str(), nullptr);
        if (GetPrivateProfileInt(andere.c_str(), "Used", 0, f) != 0) {
            wKollektionen = WORD(wKollektionen | 1U << c);
        }
        const std::string nadeln = Abschnitt("NeedleColors", c);
        for (int k = 1; k <= kNadeln; ++k) {
            const std::string wert =
                LiesText(nadeln, farbsatz_dateien::NadelKey(k).c_str(), "", kFarbTextLaenge, f);
            if (!wert.empty()) {
                ergebnis = k;
            }
            // An empty value is parsed and stored as well, so no needle keeps its earlier colour
            // here, unlike in LadeNadelDatei.
            Nadel(c, k) = farbtext::Parse(wert.c_str(), nullptr);
        }
        const std::string pailletten = Abschnitt("PailletteColors", c);
        for (const auto& p : farbsatz_dateien::Pailletten()) {
            farbsatz_dateien::PaillettenEintrag(*this, c, p) = farbtext::Parse(
                LiesText(pailletten, p.key, "", kFarbTextLaenge, f).c_str(), nullptr);
        }
    }
    if (wKollektionen == 0) {
        wKollektionen = 1;
    }
    return ergebnis;
}

// Kinds 1 to 3 from a file: a combined value or an RGB value with the
// reference under the name key; "Used" limits the needles read.
int CFarbSatz::LadeNadelDatei(const char* datei) {
    // Starts at 1 so that a file without a usable needle value still counts as loaded.
    int ergebnis = 1;
    aFarben[0][0] =
        farbtext::Parse(LiesText("OtherData", "Material", "", kFarbTextLaenge, datei).c_str(),
                        LiesText("OtherData", "MaterialName", "", kFarbTextLaenge, datei).c_str());
    // Needles above 99 are not in the set.
    const int benutzt =
        std::min(int(GetPrivateProfileInt("NeedleColors", "Used", kNadeln, datei)), kNadeln);
    // "Used" is a number of needles here, not the flag of the printer file. Without the key all 99
    // are read, 120 is cut to 99, and 0 reads none.
    for (int k = 1; k <= benutzt; ++k) {
        const std::string wert = LiesText("NeedleColors", farbsatz_dateien::NadelKey(k).c_str(), "",
                                          kFarbTextLaenge, datei);
        // Skipping keeps the colour already in collection 1, which LoadFarbenEx relies on when it
        // loads over the caller's blocks. The background and the sequin colours have no such test
        // and are replaced in any case.
        if (wert.size() < kMinNadelWert) {
            continue;
        }
        const std::string name = LiesText("NeedleColors", farbsatz_dateien::NadelNameKey(k).c_str(),
                                          "", kFarbTextLaenge, datei);
        Nadel(0, k) = farbtext::Parse(wert.c_str(), name.c_str());
        ergebnis = k;
    }
    for (const auto& p : farbsatz_dateien::Pailletten()) {
        farbsatz_dateien::PaillettenEintrag(*this, 0, p) = farbtext::Parse(
            LiesText("PailletteColors", p.key, "", kFarbTextLaenge, datei).c_str(),
            LiesText("PailletteColors", p.nameKey, "", kFarbTextLaenge, datei).c_str());
    }
    wKollektionen = 1;
    // Has to follow the reading, as it copies the finished collection 1, kept needles included.
    // What collections 2 to 16 held before is lost.
    KopiereErsteKollektion();
    return ergebnis;
}

// Kinds 1 and 2 without their file: the percentage lines of the data file
// (standard colours) or of the library's profile (display colours).
int CFarbSatz::LadeVorgabeProzente() {
    const std::string datei = farbsatz_dateien::ProzentDatei(nArt);
    const char* f = datei.c_str();
    const std::string abschnitt = "VUQ FARBEN WIN";
    BYTE rot[kProzentStellen];
    BYTE gruen[kProzentStellen];
    BYTE blau[kProzentStellen];
    LiesProzente(LiesText(abschnitt, "ROT__", kVorgabeRot, kProzentLaenge, f), rot);
    LiesProzente(LiesText(abschnitt, "GRUEN", kVorgabeGruen, kProzentLaenge, f), gruen);
    LiesProzente(LiesText(abschnitt, "BLAU_", kVorgabeBlau, kProzentLaenge, f), blau);
    // One "@0000" for each of the 22 positions, 131 characters with the blanks, which fits the
    // length the line is read with.
    std::string vorgabeReferenzen = "@0000";
    for (int i = 1; i < kProzentStellen; ++i) {
        vorgabeReferenzen += " @0000";
    }
    const std::string referenzen =
        LiesText(abschnitt, "TEXT_", vorgabeReferenzen.c_str(), kReferenzenLaenge, f);
    size_t pos = 0;
    for (int i = 0; i < kProzentStellen; ++i) {
        // The percentage lines follow the order of block A, so the column number is also the
        // index: 0 is the background, 20 and 21 are "Ra" and "La".
        FarbEintrag& e = aFarben[0][size_t(i)];
        e.r = rot[i];
        e.g = gruen[i];
        e.b = blau[i];
        pos = referenzen.find_first_not_of(" \t", pos);
        // The line has run out of references. The position stays at npos, so the remaining entries
        // end up here too: they keep their colour but belong to no table.
        if (pos == std::string::npos) {
            e.cTabelle = '@';
            e.wNummer = 0;
            continue;
        }
        // The last token has no blank after it; the search then gives npos, and the minimum turns
        // that into the end of the text.
        const size_t ende = std::min(referenzen.find_first_of(" \t", pos), referenzen.size());
        const std::string token = referenzen.substr(pos, ende - pos);
        // The first character is the table letter and the rest the number, so "@0000" gives "@"
        // and 0. A token has at least one character, because it starts at a non-blank.
        e.cTabelle = token[0];
        e.wNummer = WORD(farbtext::LiesZahl(token.c_str() + 1));
        pos = ende;
    }
    // The lines cover block A only. Block B must be filled before the copy below, or the other
    // collections would take over its old contents.
    ErgaenzeBloeckeB(0);
    wKollektionen = 1;
    KopiereErsteKollektion();
    return kNadeln;
}
