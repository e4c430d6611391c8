// The document's default colour tables come from the display library.

#include <array>

#include <gtest/gtest.h>

#include "document/FarbVorgaben.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

TEST(FarbVorgaben, DefaultColourTablesAreTheDisplayLibrarys) {
    CFarbVorgaben& vorgaben = GetFarbVorgaben();
    std::array<BYTE, 2114> kopf{};
    std::array<BYTE, 7872> kopfEx{};
    kopf.fill(0xEE);
    // The standard colours always load (from their file or their defaults),
    // one collection in use, copied to all 16.
    ASSERT_EQ(vorgaben.LoadFarbDefaultEx(kopf.data(), kopfEx.data(), 1), 1);
    EXPECT_EQ(kopf[0], 1);
    EXPECT_EQ(kopf[1], 0);
    for (int i = 0; i < 132; ++i) {
        ASSERT_EQ(kopf[size_t(2 + i)], kopf[size_t(2 + 15 * 132 + i)]) << i;
    }
    // A kind without a file saves nothing and reports success; a needle
    // table without a path cannot be saved.
    EXPECT_EQ(vorgaben.SaveFarbDefaultEx(kopf.data(), kopfEx.data(), 9), 1);
    EXPECT_EQ(vorgaben.SaveFarbDefaultEx(kopf.data(), kopfEx.data(), 3), 0);
    EXPECT_EQ(vorgaben.LoadFarbDefaultEx(nullptr, kopfEx.data(), 1), 0);
}

TEST(FarbVorgaben, DefaultColourDialogIsTheDisplayLibrarys) {
    ui::ModalScript script;
    ui::ModalScript::Step ok;
    ok.kind = ui::ModalKind::Dialog;
    ok.answerAtOnce = true;
    ok.answer = IDOK;
    script.Then(ok);
    ui::ModalScript::Step abbrechen = ok;
    abbrechen.answer = IDCANCEL;
    script.Then(abbrechen);
    // The printer colours (no design) in English, then in German.
    EXPECT_EQ(GetFarbVorgaben().Farbauswahl(nullptr, nullptr, 2, nullptr), 1);
    EXPECT_EQ(GetFarbVorgaben().Farbauswahl(nullptr, nullptr, 1, nullptr), 0);
    ASSERT_EQ(script.Seen().size(), 2u);
    EXPECT_EQ(script.Seen()[0].id, 102u);
    EXPECT_EQ(script.Seen()[1].id, 101u);
}

}  // namespace
