/*
 * Converts the case of imported fields and splits texts into character codes. KonvertiereFeld runs
 * the two single-byte case functions over a copy of the field, while NaechstesZeichen moves the
 * caller's index, so calling it until the index reaches the length reads the whole text.
 */
#include "views/schablone/TextImport.h"

namespace {

constexpr BYTE kErsterLeadByte = 0x81;
constexpr BYTE kLetzterLeadByte = 0xFE;

// The pairs of code page 1252 outside ASCII whose upper and lower case
// are not 0x20 apart.
struct Paar {
    BYTE gross;
    BYTE klein;
};
constexpr Paar kSonderpaare[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

bool IstLeadByte(BYTE c) {
    return c >= kErsterLeadByte && c <= kLetzterLeadByte;
}

}  // namespace

BYTE GrossBuchstabe1252(BYTE c) {
    // 0xE4 becomes 0xC4. The division sign 0xF7 is no letter and stays; 0xFF is left to the table,
    // since subtracting 0x20 would give 0xDF, a sharp s.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return BYTE(c - 0x20);
    }
    for (const Paar& p : kSonderpaare) {
        if (c == p.klein) {
            return p.gross;
        }
    }
    return c;
}

BYTE KleinBuchstabe1252(BYTE c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return BYTE(c + 0x20);
    }
    for (const Paar& p : kSonderpaare) {
        if (c == p.gross) {
            return p.klein;
        }
    }
    return c;
}

CString KonvertiereFeld(const CString& field, GrossKlein option) {
    std::string s = field.str();
    bool wortanfang = true;
    for (char& ch : s) {
        const auto c = BYTE(ch);
        switch (option) {
            case GrossKlein::kWortanfang:
                ch = char(wortanfang ? GrossBuchstabe1252(c) : KleinBuchstabe1252(c));
                // Holds for the next character: "anna-MARIA" becomes "Anna-Maria".
                wortanfang = ch == ' ' || ch == '-';
                break;
            case GrossKlein::kGross:
                ch = char(GrossBuchstabe1252(c));
                break;
            case GrossKlein::kKlein:
                ch = char(KleinBuchstabe1252(c));
                break;
            case GrossKlein::kUnveraendert:
                break;
        }
    }
    return CString(s.c_str(), int(s.size()));
}

// The index must be below the length on entry. With a double-byte font the bytes 0x81 0x40 give
// 0x8140 and move it by two.
int NaechstesZeichen(const CString& text, int& index, bool dbcs) {
    const auto c = BYTE(text[index]);
    ++index;
    // A lead byte at the very end has no second byte to read.
    if (dbcs && IstLeadByte(c) && index < text.GetLength()) {
        const auto zweites = BYTE(text[index]);
        ++index;
        return (c << 8) | zweites;
    }
    return c;
}
