// A frame in a block list: created from the list's archive by its class
// name, and connected to the next block like a letter, with its own limits
// and end functions.

#include <memory>
#include <string>

#include "RahmenHilfen.h"
#include "model/StichObject.h"
#include "model/blocks/liste/BausteinList.h"

namespace {

using rahmen_test::Fuelle;
using rahmen_test::Liste;
using rahmen_test::RahmenUmgebung;

// The design supplies the archive's surroundings for storing and loading whole lists.
class RahmenListe : public RahmenUmgebung {
protected:
    FakeDesign design{1, FALSE};
};

TEST_F(RahmenListe, AListArchiveBringsTheFrameBackAsAFrame) {
    CBausteinList liste;
    auto* frame = new CRahmenBaustein();
    Fuelle(*frame, 0, 0, 200, 100, kRahmenSatinRand | kRahmenLaufRand, 3);
    frame->SetRahmenName("Oval");
    liste.AddTail(frame);
    // The list is stored as a whole, so the frame's class has to be found again from the archive
    // and not from the type of a variable.
    const test_support::Bytes bytes = Store(design, [&](CArchive& ar) { liste.Serialize(ar); });
    CBausteinList geladen;
    // Load answers the number of unread bytes; 0 means the list took exactly what it had written.
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { geladen.Serialize(ar); }), 0U);
    ASSERT_EQ(geladen.GetCount(), 1);
    // The cast fails if the archive brought back just a plain data block, which would lose the
    // frame's own fields.
    auto* zurueck = dynamic_cast<CRahmenBaustein*>(geladen.GetBaustein(geladen.GetHeadPosition()));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->GetFrameName(), "Oval");
    EXPECT_EQ(Liste(*zurueck), Liste(*frame));
    EXPECT_TRUE(IsLetterOrFrame(zurueck));
    liste.DeleteAll();
    geladen.DeleteAll();
}

// The trailing functions of a short list ("F5 F1" of "satin stitches F5 F1").
std::string Endfunktionen(const std::string& liste) {
    size_t anfang = liste.size();
    // Steps back word by word while a word starts with F. In "satin F5 F1" anfang goes from 11 to
    // 8 to 5, then "satin" stops the loop and " F5 F1" is left.
    while (anfang > 0) {
        const size_t leer = liste.rfind(' ', anfang - 1);
        const size_t wort = leer == std::string::npos ? 0 : leer + 1;
        if (liste[wort] != 'F') {
            break;
        }
        // anfang rests on the blank before the word, so the next search starts left of it. It
        // becomes 0 at the first word, which ends the loop.
        anfang = leer == std::string::npos ? 0 : leer;
    }
    const std::string rest = liste.substr(anfang);
    // Drops the blank in front. The test for empty comes first, so that a list without end
    // functions gives an empty string.
    return rest.empty() || rest[0] != ' ' ? rest : rest.substr(1);
}

TEST_F(RahmenListe, TheFrameConnectsByItsOwnLimitsAndEndsWithItsEndFunctions) {
    struct Fall {
        const char* name;
        int limit;  // tie-off and trim limit of the frame
        const char* ende;
    };
    const Fall faelle[] = {
        {"the next block beyond the trim limit: trim, then the frame's stop", 10, "F5 F1"},
        {"the next block within the limits: only the frame's stop", 100000, "F1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* frame = new CRahmenBaustein();
        Fuelle(*frame, 0, 0, 200, 100, kRahmenSatinRand, 1);
        // Both limits get the same value, so each case lies wholly beyond them or wholly within
        // them.
        frame->SetTieOffLimit(f.limit);
        frame->SetTrimLimit(f.limit);
        frame->SetEndFunctions(kEndeStop);
        auto* danach = new CDatenBaustein();
        auto* stiche = new CStichObject();
        // The next block starts several thousand units from the frame, far more than 10 and far
        // less than 100000.
        stiche->GetStiche().Add(CSFloatVect(3000, 3000, 0));
        stiche->GetStiche().Add(CSFloatVect(3020, 3000, 0));
        stiche->GetStiche().Add(CSFloatVect(3040, 3000, 0));
        stiche->UpdateExtent(0);
        stiche->SetStartpunkt(CFloatVect(3000, 3000));
        danach->GetDataList()->AddTail(stiche);
        CBausteinList liste;
        liste.AddTail(frame);
        liste.AddTail(danach);
        // Calculated through the list, since the ending of the frame depends on the block that
        // follows it.
        liste.CalcStitches(0, nullptr, nullptr);
        EXPECT_EQ(Endfunktionen(Liste(*frame)), f.ende) << Liste(*frame);
        EXPECT_TRUE(frame->IsBlockCalculated());
        liste.DeleteAll();
    }
}

}  // namespace
