// The help-line colours of the program profile: defaults, cached reads and
// writers that store only a change.

#include "../../ModelUmgebung.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"

namespace {

// Runs the same checks over six profile colours through a table of getter and setter pointers. The
// cached values live outside the fixture, so they are reset before and after each test; otherwise
// a colour read in one test would hide the profile from the next.
class HelplineFarben : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        Helpline::ResetFarben();
    }
    void TearDown() override {
        Helpline::ResetFarben();
        ModelUmgebung::TearDown();
    }
};

struct Eintrag {
    const char* key;
    COLORREF fallback;
    COLORREF (*get)();
    // Returns 1 if the value was stored, 0 if it was already the current one.
    int (*set)(COLORREF);
};

const Eintrag kEintraege[] = {
    {"PunktfarbeInaktiv", 0, Helpline::GetPunktfarbeInaktiv, Helpline::SetPunktfarbeInaktiv},
    {"PunktfarbeAktiv", 255, Helpline::GetPunktfarbeAktiv, Helpline::SetPunktfarbeAktiv},
    {"PunktfarbeSelektiert", 65280, Helpline::GetPunktfarbeSelektiert,
     Helpline::SetPunktfarbeSelektiert},
    {"LinienfarbeInaktiv", 16712704, Helpline::GetLinienfarbeInaktiv,
     Helpline::SetLinienfarbeInaktiv},
    {"LinienfarbeAktiv", 255, Helpline::GetLinienfarbeAktiv, Helpline::SetLinienfarbeAktiv},
    {"Mittelpunktfarbe", 65535, Helpline::GetMittelpunktfarbe, Helpline::SetMittelpunktfarbe},
};

TEST_F(HelplineFarben, DefaultsWithoutAProfileEntry) {
    for (const Eintrag& e : kEintraege) {
        EXPECT_EQ(e.get(), e.fallback) << e.key;
    }
}

TEST_F(HelplineFarben, ReadsTheProfileOnceAndCachesIt) {
    for (const Eintrag& e : kEintraege) {
        WriteProfileString("Helplines", e.key, "4294967");
        EXPECT_EQ(e.get(), 4294967U) << e.key;
        // Written past the setter, so the cache does not notice and 4294967 stays.
        WriteProfileString("Helplines", e.key, "17");
        EXPECT_EQ(e.get(), 4294967U) << e.key;
    }
}

TEST_F(HelplineFarben, WritersStoreOnlyAChange) {
    for (const Eintrag& e : kEintraege) {
        EXPECT_EQ(e.set(0x123456), 1) << e.key;
        EXPECT_EQ(GetProfileString("Helplines", e.key, ""), "1193046") << e.key;
        // Serves as a marker: if the second set wrote again, 1193046, which is 0x123456, would
        // replace the 5.
        WriteProfileString("Helplines", e.key, "5");
        EXPECT_EQ(e.set(0x123456), 0) << e.key;
        EXPECT_EQ(GetProfileString("Helplines", e.key, ""), "5") << e.key;
        EXPECT_EQ(e.get(), 0x123456U) << e.key;
    }
}

}  // namespace
