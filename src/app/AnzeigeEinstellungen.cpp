/*
 * Translates display settings between the numbers and text kept in the profile and the values the
 * views use. The AusProfil functions read and fall back to a default for numbers they don't know;
 * the InsProfil functions write the matching number. Colours go through LiesZahlen and FarbText as
 * decimal text. Nothing here holds state, so calls may come in any order, but a change to one
 * direction must be mirrored in the other.
 */
#include "app/AnzeigeEinstellungen.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/gdi/GdiTypes.h"

namespace {

// The bits of the views' coordinate word that the stored number carries.
constexpr DWORD kKoordAn = 0x100;
constexpr DWORD kKoordBlass = 0x200;
constexpr DWORD kKoordLinien = 0x400;
constexpr DWORD kKoordFarbig = 0x1000;
constexpr DWORD kKoordPunkte = 0x8;
constexpr DWORD kKoordMarken = 0x40000;
// The stored number's own flags.
constexpr int kGespeichertPunkte = 0x8;
constexpr int kGespeichertLinien = 0x10;
constexpr int kGespeichertFarbig = 0x20;
constexpr int kGespeichertBlass = 0x40;
constexpr int kGespeichertMarken = 0x80;

}  // namespace

int ModusAusProfil(int stored) {
    switch (stored) {
        case 1:
            return kWerkzeugBaustein;
        case 2:
            return kWerkzeugStich;
        case 3:
            return kWerkzeugKoordinaten;
        default:
            return kWerkzeugText;
    }
}

int ModusInsProfil(int modus) {
    switch (modus) {
        case kWerkzeugBaustein:
            return 1;
        case kWerkzeugStich:
            return 2;
        case kWerkzeugKoordinaten:
            return 3;
        default:
            return 4;
    }
}

// The low three bits choose the state and the higher bits add flags. For example 53 (0x35) has low
// bits 5, so the coordinates are off, and 0x10 and 0x20 keep lines and colour: the word is 0x1400.
// Those keep flags are read in state 5 alone; 0x8 and 0x80 count in every state.
DWORD KoordinatenfarbeAusProfil(int stored) {
    DWORD word = 0;
    switch (stored & 7) {
        case 1:
            word = kKoordAn;
            break;
        case 2:
            word = kKoordAn | kKoordBlass;
            break;
        case 3:
            word = kKoordAn | kKoordLinien;
            break;
        case 4:
            word = kKoordAn | kKoordLinien | kKoordBlass;
            break;
        case 7:
            word = kKoordAn | kKoordFarbig | kKoordBlass;
            break;
        case 5:
            // Off, with the line, colour and pale choices kept for the next
            // time the coordinates are switched on.
            word = 0;
            if (stored & kGespeichertLinien) {
                word |= kKoordLinien;
            }
            if (stored & kGespeichertFarbig) {
                word |= kKoordFarbig;
            }
            if (stored & kGespeichertBlass) {
                word |= kKoordBlass;
            }
            break;
        default:  // 0 and 6
            word = kKoordAn | kKoordFarbig;
            break;
    }
    if (stored & kGespeichertPunkte) {
        word |= kKoordPunkte;
    }
    if (stored & kGespeichertMarken) {
        word |= kKoordMarken;
    }
    return word;
}

int KoordinatenfarbeInsProfil(DWORD word) {
    int stored = 0;
    if (word & kKoordAn) {
        // Pale is always the number after its plain state: 1 and 2, 3 and 4, 6 and 7. So 0x1300
        // gives 6 + 1 = 7. When colour and lines are both set, colour wins and the line bit is not
        // stored.
        stored = (word & kKoordFarbig) ? 6 : (word & kKoordLinien) ? 3 : 1;
        if (word & kKoordBlass) {
            stored += 1;
        }
    } else {
        stored = (word & kKoordLinien) ? (5 | kGespeichertLinien) : 5;
        if (word & kKoordFarbig) {
            stored |= kGespeichertFarbig;
        }
        if (word & kKoordBlass) {
            stored |= kGespeichertBlass;
        }
    }
    if (word & kKoordPunkte) {
        stored |= kGespeichertPunkte;
    }
    if (word & kKoordMarken) {
        stored |= kGespeichertMarken;
    }
    return stored;
}

int StichfarbeAusProfil(int stored) {
    // Odd schemes are stored as 1 to 4, even ones as 5 to 8.
    if (stored >= 1 && stored <= 4) {
        return 2 * stored - 1;
    }
    if (stored >= 5 && stored <= 8) {
        return 2 * (stored - 5);
    }
    return 1;
}

int StichfarbeInsProfil(int scheme) {
    // Masking keeps the result within 1 to 8. Scheme 7 gives base 3 and is stored as 4, scheme 6
    // as 8; scheme 9 wraps to 1.
    const int base = (scheme / 2) & 3;
    return (scheme % 2 != 0) ? base + 1 : base + 5;
}

int TextfarbeAusProfil(int stored) {
    switch (stored) {
        case 1:
            return kTextGefuellt;
        case 2:
            return kTextAlsKoordinaten;
        default:
            return kTextAlsStiche;
    }
}

int TextfarbeInsProfil(int mode) {
    switch (mode) {
        case kTextAlsKoordinaten:
            return 2;
        case kTextAlsStiche:
            return 3;
        // An unknown mode is written as 1 (filled), whereas an unknown number is read as stitch
        // colours.
        default:
            return 1;
    }
}

void LiesZahlen(const std::string& text, int* numbers, int count) {
    const char* p = text.c_str();
    for (int i = 0; i < count; ++i) {
        while (*p != '\0' && !std::isdigit(static_cast<unsigned char>(*p)) && *p != '-') {
            ++p;
        }
        char* end = nullptr;
        numbers[i] = *p != '\0' ? int(std::strtol(p, &end, 10)) : 0;
        // A lone '-' converts nothing, so it yields 0 and is stepped over; without that step every
        // later number would stick there. At the end of the text p stays put and the remaining
        // numbers become 0.
        p = end != nullptr && end != p ? end : (*p != '\0' ? p + 1 : p);
    }
}

COLORREF LiesFarbText(const std::string& text) {
    int rgb[3] = {};
    LiesZahlen(text, rgb, 3);
    // Red is the lowest byte: "255 128 0" gives 255 + 256 * 128 = 33023, or 0x80FF.
    return COLORREF(rgb[0]) + 256u * COLORREF(rgb[1]) + 65536u * COLORREF(rgb[2]);
}

std::string FarbText(COLORREF colour) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%3d %3d %3d", int(GetRValue(colour)), int(GetGValue(colour)),
                  int(GetBValue(colour)));
    return buffer;
}
