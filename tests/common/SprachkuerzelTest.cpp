/*
 * Checks that Sprachkuerzel finds two-letter codes whatever the case of the name, with accented
 * letters given as single Latin-1 bytes, and returns an empty string for unknown names.
 */
#include <gtest/gtest.h>

#include "common/language/Sprachkuerzel.h"

namespace {

TEST(SprachkuerzelTest, NamesInGermanAndInTheLanguageItselfGiveTheCodeAndOthersNone) {
    const struct {
        const char* name;
        const char* kuerzel;
    } faelle[] = {
        {"DEUTSCH", "de"},       {"ENGLISH", "en"},  {"FRANCAIS", "fr"}, {"Franz\xF6sisch", "fr"},
        {"FRANZ\xD6SISCH", "fr"}, {"italiano", "it"}, {"ESPA\xD1OL", "es"}, {"", ""},
        {"KLINGONISCH", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_STREQ(Sprachkuerzel(fall.name), fall.kuerzel) << fall.name;
    }
}

}  // namespace
