/*
 * Supplies resource texts, needle arithmetic on numeric codes, and settings with a fallback. Most
 * setting getters first ask the active view's design and turn to the profile section
 * "Einstellungen" only when there is no view or it has no settings. The minimum stitch is the one
 * profile value cached here; the others are read again on each call. The standard colours come
 * from the profile alone.
 */
#include "model/ProgrammHilfen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/DesignEinstellungen.h"
#include "model/EingabeView.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"

namespace {

constexpr const char* kEinstellungen = "Einstellungen";
constexpr int kNadelAnzahl = 19;
constexpr WORD kFarbcodeBasis = 1000;

// The pair (p, r) with running number n of the row-by-row enumeration
// (1,1), (1,2), (2,2), (1,3), (2,3), (3,3), ...
struct CodePaar {
    WORD p;
    WORD r;
};
// Takes off whole rows of length 1, 2, 3 and so on until n falls inside row r. For n = 4, rows 1
// and 2 are removed, 1 is left in row 3, and the pair is (2, 3). n counts from 0 and must not be
// negative.
CodePaar PaarNummer(int n) {
    int r = 1;
    while (n >= r) {
        n -= r;
        ++r;
    }
    return CodePaar{WORD(n + 1), WORD(r)};
}

// The minimum stitch read from the profile; -1 while not read.
int s_minimalerStich = -1;

struct PaillettenSchluessel {
    const char* aussen;
    const char* innen;
};
// Kinds 0 to 3: right a, left a, right b, left b.
constexpr PaillettenSchluessel kPaillettenSchluessel[4] = {
    {"PaillettenGroesseAussen", "PaillettenGroesseInnen"},
    {"PaillettenGroesseAussen2", "PaillettenGroesseInnen2"},
    {"PaillettenGroesseAussen1b", "PaillettenGroesseInnen1b"},
    {"PaillettenGroesseAussen2b", "PaillettenGroesseInnen2b"},
};
constexpr int kPaillettenAussenVorgabe = 66;
constexpr int kPaillettenInnenVorgabe = 16;

// The y key is the x key with "Y" appended. Its default is the x value just read, so a profile
// holding only x describes a square size.
CSize ProfilGroesse(const char* key, int vorgabe) {
    const int x = int(GetProfileInt(kEinstellungen, key, vorgabe));
    const std::string keyY = std::string(key) + "Y";
    const int y = int(GetProfileInt(kEinstellungen, keyY.c_str(), x));
    return CSize(x, y);
}

CSize PaillettenGroesse(int kind, bool aussen) {
    const int vorgabe = aussen ? kPaillettenAussenVorgabe : kPaillettenInnenVorgabe;
    auto einfach = [&](int k) {
        const PaillettenSchluessel& s = kPaillettenSchluessel[k];
        return ProfilGroesse(aussen ? s.aussen : s.innen, vorgabe);
    };
    // Kind 4 compares entries 0 and 2, kind 5 entries 1 and 3, which are sizes a and b of the same
    // device.
    if (kind == 4 || kind == 5) {
        // Both sizes of one device: the larger one by x, the b size on a tie.
        const CSize a = einfach(kind - 4);
        const CSize b = einfach(kind - 2);
        return a.cx > b.cx ? a : b;
    }
    return einfach(kind >= 0 && kind < 4 ? kind : 0);
}

// The settings of the active design view's design, or null.
const CDesignEinstellungen* AktiveDesignEinstellungen() {
    const CEingabeView* view = GetActiveVuqView();
    // Null covers two cases, no active view and a view without settings of its own; the callers
    // treat both as "use the program's value".
    return view == nullptr ? nullptr : view->GetDesignEinstellungen();
}

// A profile key with the colour used when its text cannot be read. The rows must stay in the index
// order of the construction colours, since ReadStandardFarben matches them by position alone.
struct FarbSchluessel {
    const char* key;
    BYTE r, g, b;
};
constexpr FarbSchluessel kStandardFarben[kObjektFarbenAnzahl] = {
    {"Standard Koordinaten aktiv Farbe", 255, 0, 0},
    {"Standard Koordinaten inaktiv Farbe", 255, 128, 128},
    {"Standard Nebenkontur aktiv Farbe", 255, 126, 0},
    {"Standard Nebenkontur inaktiv Farbe", 255, 181, 145},
    {"Standard Loch aktiv Farbe", 253, 0, 255},
    {"Standard Loch inaktiv Farbe", 255, 154, 246},
    {"Standard Insel aktiv Farbe", 0, 176, 176},
    {"Standard Insel inaktiv Farbe", 133, 246, 255},
    {"Standard Lagelinien aktiv Farbe", 2, 185, 0},
    {"Standard Lagelinien inaktiv Farbe", 127, 255, 100},
    {"Standard Teilungslinien aktiv Farbe", 228, 230, 0},
    {"Standard Teilungslinien inaktiv Farbe", 253, 255, 114},
    {"Standard Konturschnittlinien aktiv Farbe", 0, 4, 255},
    {"Standard Konturschnittlinien inaktiv Farbe", 164, 186, 253},
};

}  // namespace

CString LoadResString(UINT id) {
    return LoadResourceString(id);
}

CString LoadCommandName(UINT id) {
    const CString text = LoadResourceString(id);
    // Find gives a negative index when there is no newline. A text that ends with its first
    // newline yields an empty name.
    const int zeilenende = text.Find('\n');
    return zeilenende < 0 ? text : text.Mid(zeilenende + 1);
}

int NadelcodeToNadel(WORD code) {
    if (code >= kFarbcodeBasis) {
        return 1;
    }
    // The last two digits choose the first pair, the digits before them the second. Code 204 gives
    // (2, 3) and (2, 2), so the index is (2 - 1) * 3 + 2 - 1 = 4 and the needle is 5.
    const CodePaar erstes = PaarNummer(code % 100);
    const CodePaar zweites = PaarNummer(code / 100);
    // 16-bit unsigned arithmetic, as the needle table was always computed.
    const WORD index = WORD((zweites.p - 1) * erstes.r + erstes.p - 1);
    // The index can pass the needle count and then wraps: code 999 has index 50, which gives
    // needle 13.
    return index % kNadelAnzahl + 1;
}

int NadelcodePeriode(WORD code) {
    if (code >= kFarbcodeBasis) {
        return 1;
    }
    // Code 204 has rows 3 and 2, hence a period of 6.
    return PaarNummer(code % 100).r * PaarNummer(code / 100).r;
}

int GetNadelNummer(WORD code) {
    if (code >= kFarbcodeBasis) {
        // 1000 is needle 1, 1018 is needle 19, and 1019 starts again at 1.
        return (code - kFarbcodeBasis) % kNadelAnzahl + 1;
    }
    return NadelcodeToNadel(code);
}

int GetMinimalerStich() {
    if (const CDesignEinstellungen* design = AktiveDesignEinstellungen()) {
        return design->GetMinimalerStich();
    }
    return GetMinimalerStichEinstellung();
}

int GetMinimalerStichEinstellung() {
    // Every value below 1 counts as not read, not just the -1 marker.
    if (s_minimalerStich < 1) {
        s_minimalerStich = int(GetProfileInt(kEinstellungen, "MinimalerStich", 5));
    }
    return s_minimalerStich;
}

void SetMinimalerStichEinstellung(int wert) {
    // The cache is set along with the profile, so the next request sees the new value without a
    // reset. A value below 1 is written too, but the next request goes back to the profile.
    s_minimalerStich = wert;
    WriteProfileInt(kEinstellungen, "MinimalerStich", wert);
}

void ResetMinimalerStich() {
    s_minimalerStich = -1;
}

CSize GetPaillettenGroesseAussen(int kind) {
    if (const CDesignEinstellungen* design = AktiveDesignEinstellungen()) {
        return design->GetPaillettenGroesseAussen(kind);
    }
    return PaillettenGroesse(kind, true);
}

CSize GetPaillettenGroesseInnen(int kind) {
    if (const CDesignEinstellungen* design = AktiveDesignEinstellungen()) {
        return design->GetPaillettenGroesseInnen(kind);
    }
    return PaillettenGroesse(kind, false);
}

namespace {

// The profile value of the sequin setting for a mode: the key's stem
// followed by the mode's suffix.
UINT PaillettenWert(const char* stem, int mode) {
    static constexpr const char* kSuffix[] = {"1", "2", "1b", "2b"};
    // The range check keeps the suffix lookup inside its four entries, so modes 4 and 5 read the
    // key of mode 0 here. A design with its own settings gets the mode unchanged from the callers.
    const CString key = CString(stem) + kSuffix[mode >= 0 && mode < 4 ? mode : 0];
    return GetProfileInt(kEinstellungen, key, 0);
}

}  // namespace

uint16_t GetPaillettenLochAbstand(int mode) {
    if (const CDesignEinstellungen* design = AktiveDesignEinstellungen()) {
        return uint16_t(design->GetPaillettenLochAbstand(mode));
    }
    return uint16_t(PaillettenWert("PaillettenLochAbstand", mode));
}

uint8_t GetPaillettenLochZentrisch(int mode) {
    if (const CDesignEinstellungen* design = AktiveDesignEinstellungen()) {
        return design->IsPaillettenLochZentrisch(mode) ? 1 : 0;
    }
    return uint8_t(PaillettenWert("PaillettenLochZentrisch", mode));
}

uint16_t GetPaillettenForm(int mode) {
    if (const CDesignEinstellungen* design = AktiveDesignEinstellungen()) {
        return uint16_t(design->GetPaillettenForm(mode));
    }
    return uint16_t(PaillettenWert("PaillettenForm", mode));
}

void ReadStandardFarben(COLORREF* const colours[kObjektFarbenAnzahl]) {
    for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
        const FarbSchluessel& s = kStandardFarben[i];
        int r = s.r, g = s.g, b = s.b;
        const std::string text = GetProfileString(kEinstellungen, s.key, "");
        // The text is parsed into temporaries because sscanf may fill one or two numbers before it
        // fails; "10 20" must leave all three defaults in force, not a mixture.
        int tr = 0, tg = 0, tb = 0;
        if (std::sscanf(text.c_str(), "%d %d %d", &tr, &tg, &tb) == 3) {
            r = tr;
            g = tg;
            b = tb;
        }
        // A null pointer skips that colour, so a caller can ask for just some of them. The BYTE
        // casts keep the low eight bits, which turns 256 into 0.
        if (colours[i] != nullptr) {
            *colours[i] = RGB(BYTE(r), BYTE(g), BYTE(b));
        }
    }
}
