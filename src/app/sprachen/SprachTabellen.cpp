#include "app/sprachen/SprachTabellen.h"

#include <cstdint>
#include <set>

namespace sprachen {

namespace {

// The characters of code page 1252's bytes 0x80 to 0x9F (0 where none).
constexpr char32_t kCp1252Sonder[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::optional<char> Cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return char(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (kCp1252Sonder[i] != 0 && kCp1252Sonder[i] == c) {
            return char(0x80 + i);
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> Zeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    size_t start = 0;
    while (start < text.size()) {
        size_t ende = text.find('\n', start);
        if (ende == std::string_view::npos) {
            ende = text.size();
        }
        std::string_view zeile = text.substr(start, ende - start);
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.remove_suffix(1);
        }
        zeilen.push_back(zeile);
        start = ende + 1;
    }
    return zeilen;
}

}  // namespace

std::vector<TabellenZeile> LeseTabelle(std::string_view inhalt, std::string& fehler) {
    std::vector<TabellenZeile> zeilen;
    std::set<std::string, std::less<>> gesehen;
    int nummer = 0;
    for (const std::string_view zeile : Zeilen(inhalt)) {
        ++nummer;
        if (zeile.empty() || zeile.front() == '#') {
            continue;
        }
        const size_t tab1 = zeile.find('\t');
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : zeile.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos || zeile.find('\t', tab2 + 1) != std::string_view::npos) {
            fehler = "line " + std::to_string(nummer) + ": not key<TAB>German<TAB>English";
            return {};
        }
        TabellenZeile z{std::string(zeile.substr(0, tab1)), std::string(zeile.substr(tab1 + 1, tab2 - tab1 - 1)),
                        std::string(zeile.substr(tab2 + 1))};
        if (!gesehen.insert(z.schluessel).second) {
            fehler = "line " + std::to_string(nummer) + ": key " + z.schluessel + " twice";
            return {};
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

std::string SchreibeTabelle(const std::string& kommentar, const std::vector<TabellenZeile>& zeilen) {
    std::string text = "# " + kommentar + "\n";
    for (const TabellenZeile& z : zeilen) {
        text += z.schluessel + "\t" + z.deutsch + "\t" + z.englisch + "\n";
    }
    return text;
}

std::optional<std::string> Utf8ZuCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = uint8_t(utf8[i]);
        char32_t c = 0;
        size_t laenge = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            laenge = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            laenge = 3;
        } else {
            return std::nullopt;
        }
        if (i + laenge > utf8.size()) {
            return std::nullopt;
        }
        for (size_t k = 1; k < laenge; ++k) {
            const auto f = uint8_t(utf8[i + k]);
            if ((f & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = (c << 6) | (f & 0x3F);
        }
        const auto byte = Cp1252Byte(c);
        if (!byte) {
            return std::nullopt;
        }
        out += *byte;
        i += laenge;
    }
    return out;
}

std::string Cp1252ZuUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (const char ch : cp1252) {
        const auto b = uint8_t(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) {
            c = kCp1252Sonder[b - 0x80] != 0 ? kCp1252Sonder[b - 0x80] : char32_t(0xFFFD);
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::string MitEscapes(std::string_view roh) {
    std::string out;
    out.reserve(roh.size());
    for (const char c : roh) {
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace sprachen
