// Tie-in and tie-off profiles read from the program profile: the point
// lists as atoi reads each comma-separated number, checked against a plain
// split of the same text; a profile changed on disk is read anew.

#include "parameters/VerstickProfil.h"

#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ParameterUmgebung.h"

namespace {

class VerstickProfilTest : public ParameterUmgebung {
protected:
    void Speichere(const std::string& xs, const std::string& ys) const {
        SchreibeDatei(m_profil, "[Versticken]\r\nAnstick1X=" + xs + "\r\nAnstick1Y=" + ys + "\r\n");
    }
};

// The points a plain reader takes from the two lists: split at every comma,
// empty pieces skipped in pairs, each piece through atoi.
std::vector<CPoint> Orakel(const std::string& xs, const std::string& ys) {
    const auto teile = [](const std::string& text) {
        std::vector<std::string> stuecke;
        std::stringstream ein(text);
        std::string stueck;
        while (std::getline(ein, stueck, ',')) {
            stuecke.push_back(stueck);
        }
        return stuecke;
    };
    const std::vector<std::string> x = teile(xs);
    const std::vector<std::string> y = teile(ys);
    std::vector<CPoint> punkte;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (!x[i].empty() && !y[i].empty()) {
            punkte.emplace_back(std::atoi(x[i].c_str()), std::atoi(y[i].c_str()));
        }
    }
    return punkte;
}

std::vector<CPoint> Punkte(const CVerstickPunktArray& array) {
    std::vector<CPoint> punkte;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        punkte.push_back(array[i]);
    }
    return punkte;
}

}  // namespace

TEST_F(VerstickProfilTest, ListsReadAsAPlainSplitReadsThem) {
    const struct {
        const char* name;
        const char* xs;
        const char* ys;
    } faelle[] = {
        {"as the editor stores", "    0,  600,  300", "    0,  500,  250"},
        {"empty pieces skipped", "1,,3,4", "5,6,,8"},
        {"the shorter list ends it", "1,2,3", "4,5"},
        {"signs and trailing text", "-7,+8,9x", "3 ,-0,12abc"},
        {"no digits read as 0", "a,-,", "1,2,3"},
    };
    const CVerstickProfil profil(false, 1);
    for (const auto& fall : faelle) {
        Speichere(fall.xs, fall.ys);
        CVerstickPunktArray punkte;
        profil.Load(punkte);
        EXPECT_EQ(Punkte(punkte), Orakel(fall.xs, fall.ys)) << fall.name;
    }
}

TEST_F(VerstickProfilTest, SeededRandomListsAgreeWithThePlainSplit) {
    std::mt19937 zufall(163);
    const CVerstickProfil profil(false, 1);
    const char* const stuecke[] = {"", "0", "17", "-3", "+45", " 12", "9x", "x", "-", "600", "+-5"};
    const auto liste = [&] {
        std::string text;
        const int anzahl = int(zufall() % 20);
        for (int i = 0; i < anzahl; ++i) {
            if (i > 0) {
                text += ',';
            }
            text += stuecke[zufall() % std::size(stuecke)];
        }
        return text;
    };
    for (int runde = 0; runde < 200; ++runde) {
        const std::string xs = liste();
        const std::string ys = liste();
        Speichere(xs, ys);
        CVerstickPunktArray punkte;
        profil.Load(punkte);
        EXPECT_EQ(Punkte(punkte), Orakel(xs, ys)) << "'" << xs << "' / '" << ys << "'";
    }
}

// A tie-off profile is mirrored along the line when normalised; the box
// follows the points.
TEST_F(VerstickProfilTest, NormalisedTieOffIsMirroredAndItsBoxFollows) {
    SchreibeDatei(m_profil, "[Versticken]\r\nVerstick2X=0,100,600\r\nVerstick2Y=500,0,250\r\n");
    const CVerstickProfil profil(true, 2);
    CVerstickPunktArray punkte;
    const CRect box = profil.LoadNormiert(punkte);
    EXPECT_EQ(Punkte(punkte), (std::vector<CPoint>{{60, 50}, {50, 0}, {0, 25}}));
    EXPECT_EQ(box, CRect(0, 0, 60, 50));
    // The same lists as stored, not normalised.
    const CRect roh = profil.Load(punkte);
    EXPECT_EQ(Punkte(punkte), (std::vector<CPoint>{{0, 500}, {100, 0}, {600, 250}}));
    EXPECT_EQ(roh, CRect(0, 0, 600, 500));
}

// A profile read again reuses its points only while its lists are the same.
TEST_F(VerstickProfilTest, AProfileChangedOnDiskIsReadAnew) {
    const CVerstickProfil profil(false, 1);
    CVerstickPunktArray punkte;
    Speichere("1,2", "3,4");
    profil.Load(punkte);
    EXPECT_EQ(Punkte(punkte), (std::vector<CPoint>{{1, 3}, {2, 4}}));
    Speichere("1,2,5", "3,4,6");
    profil.Load(punkte);
    EXPECT_EQ(Punkte(punkte), (std::vector<CPoint>{{1, 3}, {2, 4}, {5, 6}}));
    const CVerstickProfil anderes(false, 2);
    anderes.Load(punkte);
    EXPECT_EQ(punkte.GetSize(), 0);
}

// Numbers beyond int are held at its ends instead of wrapping.
TEST_F(VerstickProfilTest, HugeNumbersSaturate) {
    Speichere("99999999999,-99999999999", "1,2");
    const CVerstickProfil profil(false, 1);
    CVerstickPunktArray punkte;
    profil.Load(punkte);
    ASSERT_EQ(punkte.GetSize(), 2);
    EXPECT_EQ(punkte[0].x, std::numeric_limits<int>::max());
    EXPECT_EQ(punkte[1].x, std::numeric_limits<int>::min());
}
