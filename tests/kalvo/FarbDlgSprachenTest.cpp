// The colour dialogs carry their English themselves: every German template
// text and string-table text has an English one beside it (no German letter
// in it, the same printf conversions), as the program's language module does
// for the program's own resources.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

// Tells texts to translate from those with only digits or signs. A byte from 0x80 up counts as a
// letter, whether char is signed or not.
bool HatBuchstaben(const CString& text) {
    for (const char c : text.str()) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80) != 0) {
            return true;
        }
    }
    return false;
}

// Code page 1252's umlauts and sharp s.
bool HatDeutscheBuchstaben(const CString& text) {
    // Compares single bytes, so it is meant for texts in that code page and not for UTF-8.
    return text.str().find_first_of("\xC4\xD6\xDC\xE4\xF6\xFC\xDF") != std::string::npos;
}

// Collects the conversions in order, each as '%' and the one character after it: "%s: %d%%" gives
// "%s" and "%d". Stepping over the second character keeps "%%d" from counting as "%d". Of a
// conversion with a width only the start is compared, "%0" for "%03d".
std::vector<std::string> Umwandlungen(const std::string& text) {
    std::vector<std::string> liste;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%') {
            if (text[i + 1] != '%') {
                liste.push_back(text.substr(i, 2));
            }
            ++i;
        }
    }
    return liste;
}

class FarbDlgSprachenTest : public ::testing::Test {
protected:
    // The dialogs' resources have to be registered before a test looks one up.
    void SetUp() override { farbdlg::AddResources(); }
};

TEST_F(FarbDlgSprachenTest, EveryGermanTemplateTextHasItsEnglishText) {
    const HINSTANCE modul = KalvoApp().GetModul();
    for (const UINT basis : {IDD_STANDARDFARBEN, IDD_FARBEN_DEFINIEREN, IDD_FARBE_EINSTELLEN}) {
        // A template's number is its base plus the offset of the language.
        const ui::DialogResource* deutsch = ui::FindDialogResource(modul, basis + farbdlg::kDeutsch);
        const ui::DialogResource* englisch = ui::FindDialogResource(modul, basis + farbdlg::kEnglisch);
        ASSERT_NE(deutsch, nullptr) << basis;
        ASSERT_NE(englisch, nullptr) << basis;
        EXPECT_FALSE(englisch->caption.IsEmpty()) << basis;
        EXPECT_FALSE(HatDeutscheBuchstaben(englisch->caption)) << basis;
        // The loop pairs the items by index, so it must not start when the counts differ.
        ASSERT_EQ(englisch->items.size(), deutsch->items.size()) << basis;
        for (size_t i = 0; i < deutsch->items.size(); ++i) {
            // Items without a letter in German need no translation and are skipped.
            if (HatBuchstaben(deutsch->items[i].text)) {
                EXPECT_TRUE(HatBuchstaben(englisch->items[i].text)) << basis << "." << i << " " << deutsch->items[i].text;
                EXPECT_FALSE(HatDeutscheBuchstaben(englisch->items[i].text)) << basis << "." << i;
            }
        }
    }
}

TEST_F(FarbDlgSprachenTest, EveryGermanStringHasItsEnglishStringWithTheSameConversions) {
    // The list is written out by hand: a new string is checked only once its base number is added
    // here.
    for (const UINT basis : {IDS_FARB_SPEICHERN_FRAGE, IDS_FARB_NAME_UNGUELTIG, IDS_FARB_TABELLE_EXISTIERT, IDS_FARB_NADEL,
                             IDS_FARB_HINTERGRUND, IDS_FARB_PAILLETTE, IDS_FARB_TABELLE_FRAGE, IDS_FARB_STANDARD_TITEL,
                             IDS_FARB_DARSTELLUNG_TITEL, IDS_FARB_NADEL_BIS}) {
        const CString deutsch = farbdlg::Text(basis, farbdlg::kDeutsch);
        const CString englisch = farbdlg::Text(basis, farbdlg::kEnglisch);
        // An empty German text would have no conversions and so compare equal to an empty English
        // one.
        ASSERT_FALSE(deutsch.IsEmpty()) << basis;
        EXPECT_FALSE(englisch.IsEmpty()) << basis;
        EXPECT_FALSE(HatDeutscheBuchstaben(englisch)) << basis << " " << englisch;
        // The order counts as well: "%s %d" against "%d %s" fails, since the same arguments would
        // then meet the wrong conversions.
        EXPECT_EQ(Umwandlungen(englisch.str()), Umwandlungen(deutsch.str())) << basis;
    }
    // The program's English (language 2) and an unknown number choose the English texts.
    EXPECT_EQ(farbdlg::Text(IDS_FARB_NADEL, 0), farbdlg::Text(IDS_FARB_NADEL, farbdlg::kEnglisch));
}

}  // namespace
