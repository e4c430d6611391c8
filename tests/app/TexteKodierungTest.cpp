// The program's texts are code page 1252, as the platform shows them: a
// UTF-8 byte pair (0xC2 or 0xC3, then 0x80 to 0xBF) in a string literal of
// the sources or in a string resource is a broken umlaut on the screen.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ProgrammResourcen.h"
#include "platform/core/String.h"
#include "platform/gdi/Resources.h"

namespace {

bool IstUtf8Paar(uint8_t erstes, uint8_t zweites) {
    return (erstes == 0xC2 || erstes == 0xC3) && zweites >= 0x80 && zweites <= 0xBF;
}

bool HexZiffer(char c, int& wert) {
    if (c >= '0' && c <= '9') {
        wert = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        wert = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        wert = c - 'A' + 10;
    } else {
        return false;
    }
    return true;
}

// The bytes of the string literals of a C++ source (comments and character
// literals skipped, adjacent literals joined, \x escapes decoded); a raw
// byte above 0x7F stands for itself: in a UTF-8 source it is UTF-8.
std::vector<std::string> LiteraleDerQuelle(const std::string& quelle) {
    std::vector<std::string> literale;
    std::string aktuell;
    bool offen = false;  // a literal ended and only blanks followed so far
    size_t i = 0;
    const size_t n = quelle.size();
    auto schliesse = [&] {
        if (offen) {
            literale.push_back(aktuell);
            aktuell.clear();
            offen = false;
        }
    };
    while (i < n) {
        const char c = quelle[i];
        if (c == '/' && i + 1 < n && quelle[i + 1] == '/') {
            i = quelle.find('\n', i);
            i = i == std::string::npos ? n : i;
        } else if (c == '/' && i + 1 < n && quelle[i + 1] == '*') {
            i = quelle.find("*/", i + 2);
            i = i == std::string::npos ? n : i + 2;
        } else if (c == '\'') {
            schliesse();
            for (++i; i < n && quelle[i] != '\''; ++i) {
                i += quelle[i] == '\\' ? 1 : 0;
            }
            ++i;
        } else if (c == '"') {
            for (++i; i < n && quelle[i] != '"' && quelle[i] != '\n'; ++i) {
                if (quelle[i] != '\\' || i + 1 >= n) {
                    aktuell += quelle[i];
                    continue;
                }
                int hoch = 0;
                int tief = 0;
                if (quelle[i + 1] == 'x' && i + 3 < n && HexZiffer(quelle[i + 2], hoch) &&
                    HexZiffer(quelle[i + 3], tief)) {
                    aktuell += char(hoch * 16 + tief);
                    i += 3;
                } else {
                    aktuell += quelle[i + 1] == '"' ? '"' : '\\';
                    ++i;
                }
            }
            ++i;
            offen = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
        } else {
            schliesse();
            ++i;
        }
    }
    schliesse();
    return literale;
}

// Where a text holds a UTF-8 pair or another byte that is no code-page
// text of a source (raw bytes above 0x7F).
bool HatUtf8(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (IstUtf8Paar(uint8_t(text[i]), uint8_t(text[i + 1]))) {
            return true;
        }
    }
    return false;
}

TEST(TexteKodierung, TheScanFindsEscapedRawAndSplitPairs) {
    struct Fall {
        const char* quelle;
        bool utf8;
    };
    const Fall faelle[] = {
        {R"(f("\xC3\xBC");)", true},
        {R"(f("\xC3" "\xA4" "x");)", true},
        {"f(\"gr\xC3\xBCn\");", true},
        {R"(f("\xFC" "ber"); // "\xC3\xBC" in a comment)", false},
        {R"(f("\xC4nderungen"); char c = '"'; /* "\xC3\x84" */)", false},
        {R"(f("\xC3", 1); g("\xBC");)", false},
    };
    for (const Fall& fall : faelle) {
        bool gefunden = false;
        for (const std::string& literal : LiteraleDerQuelle(fall.quelle)) {
            gefunden = gefunden || HatUtf8(literal);
        }
        EXPECT_EQ(gefunden, fall.utf8) << fall.quelle;
    }
}

TEST(TexteKodierung, NoStringLiteralOfTheProgramHoldsUtf8Bytes) {
    const std::filesystem::path wurzel = std::filesystem::path(QUILLET_SOURCE_DIR) / "src";
    ASSERT_TRUE(std::filesystem::is_directory(wurzel));
    int dateien = 0;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(wurzel)) {
        const std::string endung = eintrag.path().extension().string();
        if (!eintrag.is_regular_file() || (endung != ".cpp" && endung != ".h")) {
            continue;
        }
        ++dateien;
        std::ifstream in(eintrag.path(), std::ios::binary);
        const std::string quelle{std::istreambuf_iterator<char>(in), {}};
        for (const std::string& literal : LiteraleDerQuelle(quelle)) {
            EXPECT_FALSE(HatUtf8(literal)) << eintrag.path().string() << ": \"" << literal << "\"";
        }
    }
    EXPECT_GT(dateien, 1000);
}

TEST(TexteKodierung, NoStringResourceHoldsUtf8Bytes) {
    EnterProgramResources();
    int texte = 0;
    for (UINT id = 1; id < 0x10000; ++id) {
        const CString text = LoadResourceString(id);
        if (text.IsEmpty()) {
            continue;
        }
        ++texte;
        EXPECT_FALSE(HatUtf8(std::string(text))) << id << ": " << std::string(text);
    }
    EXPECT_GT(texte, 100);
}

}  // namespace
