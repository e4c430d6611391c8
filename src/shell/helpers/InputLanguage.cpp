#include "shell/helpers/InputLanguage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

#include <initializer_list>

namespace {

// Character sets of the drawing layer.
constexpr int kAnsiCharset = 0;
constexpr int kDefaultCharset = 1;
constexpr int kHebrewCharset = 177;
constexpr int kArabicCharset = 178;

bool s_reordered = false;

struct SprachZeile {
    int charset;
    std::initializer_list<int> sprachen;
};
const SprachZeile kSprachTabelle[] = {
    {178, {1}},
    {136, {4}},
    {238, {5, 14, 21, 24, 26, 27, 28, 36}},
    {161, {8}},
    {177, {13}},
    {128, {17}},
    {129, {18}},
    {204, {25, 35, 43, 55}},
    {222, {30}},
    {162, {31}},
    {186, {34, 67}},
    {163, {42}},
    {kAnsiCharset, {2, 3, 6, 7, 9, 10, 11, 12, 15, 16, 19, 20, 22, 29, 41, 45, 54, 56, 75}},
};

// Windows primary language identifiers of the languages Qt names.
struct QtSprache {
    QLocale::Language qt;
    WORD primary;
};
constexpr QtSprache kQtSprachen[] = {
    {QLocale::Arabic, 1},     {QLocale::Bulgarian, 2}, {QLocale::Catalan, 3},
    {QLocale::Chinese, 4},    {QLocale::Czech, 5},     {QLocale::Danish, 6},
    {QLocale::German, 7},     {QLocale::Greek, 8},     {QLocale::English, 9},
    {QLocale::Spanish, 10},   {QLocale::Finnish, 11},  {QLocale::French, 12},
    {QLocale::Hebrew, 13},    {QLocale::Hungarian, 14}, {QLocale::Icelandic, 15},
    {QLocale::Italian, 16},   {QLocale::Japanese, 17}, {QLocale::Korean, 18},
    {QLocale::Dutch, 19},     {QLocale::NorwegianBokmal, 20}, {QLocale::Polish, 21},
    {QLocale::Portuguese, 22}, {QLocale::Romanian, 24}, {QLocale::Russian, 25},
    {QLocale::Croatian, 26},  {QLocale::Slovak, 27},   {QLocale::Albanian, 28},
    {QLocale::Swedish, 29},   {QLocale::Thai, 30},     {QLocale::Turkish, 31},
    {QLocale::Persian, 41},   {QLocale::Vietnamese, 42},
};

}  // namespace

int CharsetFromLanguage(WORD primaryLanguage) {
    for (const SprachZeile& zeile : kSprachTabelle) {
        for (int sprache : zeile.sprachen) {
            if (sprache == primaryLanguage) {
                return zeile.charset;
            }
        }
    }
    return kDefaultCharset;
}

bool IsReorderedCharset(int charset) {
    return charset == kHebrewCharset || charset == kArabicCharset;
}

void UpdateInputLanguage(DWORD_PTR layout) {
    const WORD primary = WORD(layout & 0x3FF);
    s_reordered = IsReorderedCharset(CharsetFromLanguage(primary));
}

DWORD_PTR GetInputLanguageLayout() {
    QLocale locale;
    if (QGuiApplication::instance() != nullptr && QGuiApplication::inputMethod() != nullptr) {
        locale = QGuiApplication::inputMethod()->locale();
    }
    for (const QtSprache& s : kQtSprachen) {
        if (s.qt == locale.language()) {
            return s.primary;
        }
    }
    return 0;
}

bool IsInputLanguageReordered() {
    return s_reordered;
}

void ResetInputLanguage() {
    s_reordered = false;
}
