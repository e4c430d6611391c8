/*
 * Translates a language name to its short code by a linear search through a constant table. The
 * name is put into upper case first, so "Deutsch" finds DEUTSCH and gives "de".
 */
#include "common/language/Sprachkuerzel.h"

#include <iterator>

namespace {

// In the table, the literal with \xC7 is split before "AIS" because the A would otherwise be read
// as another hex digit of the escape.
struct Kuerzel {
    const char* name;
    const char* kuerzel;
};

// Upper case, as the language list writes its names; code page 1252.
constexpr Kuerzel kKuerzel[] = {
    {"DEUTSCH", "de"},       {"GERMAN", "de"},          {"ENGLISCH", "en"},      {"ENGLISH", "en"},
    {"FRANZ\xD6SISCH", "fr"}, {"FRANZOESISCH", "fr"},   {"FRANCAIS", "fr"},      {"FRAN\xC7" "AIS", "fr"},
    {"ITALIENISCH", "it"},   {"ITALIANO", "it"},        {"SPANISCH", "es"},      {"ESPANOL", "es"},
    {"ESPA\xD1OL", "es"},    {"NIEDERL\xC4NDISCH", "nl"}, {"NIEDERLAENDISCH", "nl"}, {"NEDERLANDS", "nl"},
    {"PORTUGIESISCH", "pt"}, {"PORTUGUES", "pt"},       {"PORTUGU\xCAS", "pt"},  {"POLNISCH", "pl"},
    {"POLSKI", "pl"},        {"TSCHECHISCH", "cs"},     {"CESKY", "cs"},         {"D\xC4NISCH", "da"},
    {"DAENISCH", "da"},      {"DANSK", "da"},           {"FINNISCH", "fi"},      {"SUOMI", "fi"},
    {"UNGARISCH", "hu"},     {"MAGYAR", "hu"},          {"RUSSISCH", "ru"},      {"T\xDCRKISCH", "tr"},
    {"TUERKISCH", "tr"},     {"TURKCE", "tr"},          {"JAPANISCH", "ja"},     {"CHINESISCH", "zh_CN"},
};

}  // namespace

const char* Sprachkuerzel(const CString& sprachName) {
    CString name = sprachName;
    name.MakeUpper();
    for (const Kuerzel& k : kKuerzel) {
        if (name == k.name) {
            return k.kuerzel;
        }
    }
    // Like the codes in the table this is a string literal: never null, valid throughout the run
    // and not to be freed.
    return "";
}
