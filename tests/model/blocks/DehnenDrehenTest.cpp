/*
 * Tests the "Dehnen und Drehen" dialog of a block without opening a window: a modal hook answers
 * the request at once, after recording the values shown and optionally entering others.
 * StretchRotateDialog then returns null, the block itself or a changed copy, and the tests check
 * which one and what it carries. The dialog also reads and writes the stitch processor setting,
 * which is cached in memory and backed by the profile, so the fixture drops the cache before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "../ModelUmgebung.h"
#include "GeometrieBaustein.h"
#include "model/blocks/DehnenDrehenDialog.h"
#include "model/blocks/StitchProcessorSetting.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

// Answers "Dehnen und Drehen" at once: keeps the values it was shown and
// enters new ones through `enter` before answering.
class DialogAntwort : public ui::ModalHook {
public:
    // Installs itself on construction and puts the previous hook back on destruction. Hooks can
    // therefore be nested, as long as the later one is destroyed first.
    DialogAntwort(INT_PTR answer, std::function<void(DehnenDrehenWerte&)> enter = {})
        : m_answer(answer), m_enter(std::move(enter)), m_previous(ui::SetModalHook(this)) {}
    ~DialogAntwort() override { ui::SetModalHook(m_previous); }

    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        ++asked;
        id = request.id;
        caption = request.caption;
        // Points to the values of the dialog being asked about and is null when that dialog is not
        // open. Writing through it acts like typing into the fields.
        DehnenDrehenWerte* werte = GetOffeneDehnenDrehenWerte();
        if (werte != nullptr) {
            // Copied before m_enter runs, so `shown` keeps what the block supplied and not what
            // the test entered.
            shown = *werte;
            // Calling an empty std::function throws, and tests that enter nothing leave it empty.
            if (m_enter) {
                m_enter(*werte);
            }
        }
        answer = m_answer;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}

    int asked = 0;
    UINT id = 0;
    CString caption;
    DehnenDrehenWerte shown;

private:
    INT_PTR m_answer;
    std::function<void(DehnenDrehenWerte&)> m_enter;
    ui::ModalHook* m_previous;
};

class DehnenDrehen : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        ResetUseStitchProcessor();
        Einrichten(m_block, CFloatVect(0, 0), CFloatVect(100, 50), CFloatVect(10, 10));
        // Sets the slant as a value while the corners stay those of an upright box.
        m_block.SetzeWerte(100, 100, 0, 30);
    }
    void TearDown() override {
        ResetUseStitchProcessor();
        ModelUmgebung::TearDown();
    }
    GeometrieBaustein m_block;
};

TEST_F(DehnenDrehen, StitchProcessorSettingIsOffByDefaultAndKeptInTheProfile) {
    EXPECT_EQ(GetUseStitchProcessor(), 0);
    SetUseStitchProcessor(5);
    // Any value other than 0 counts as on and is stored as 1, as the profile check below confirms.
    EXPECT_EQ(GetUseStitchProcessor(), 1);
    // The reset forgets the cached value but leaves the profile alone, so the next read brings
    // back 1.
    ResetUseStitchProcessor();
    EXPECT_EQ(GetUseStitchProcessor(), 1);
    EXPECT_EQ(GetProfileInt("Einstellungen", "Stichprozessor benutzen", -1), 1u);
    // Read once: a profile changed underneath is not seen until a reset.
    WriteProfileInt("Einstellungen", "Stichprozessor benutzen", 0);
    EXPECT_EQ(GetUseStitchProcessor(), 1);
    ResetUseStitchProcessor();
    EXPECT_EQ(GetUseStitchProcessor(), 0);
}

TEST_F(DehnenDrehen, TheDialogIsShownTheBlocksValues) {
    SetUseStitchProcessor(1);
    DialogAntwort hook(IDCANCEL);
    EXPECT_EQ(m_block.StretchRotateDialog(nullptr), nullptr);
    EXPECT_EQ(hook.asked, 1);
    EXPECT_EQ(hook.id, 125u);
    EXPECT_STREQ(hook.caption, "Dehnen und Drehen");
    EXPECT_EQ(hook.shown.m_nArt, kDehnenDrehenNormal);
    EXPECT_EQ(hook.shown.m_dSlant, 30);
    // The dialog works in millimetres with ten design units to each: the reference point (60, 35)
    // is shown as 6.0 and 3.5.
    EXPECT_DOUBLE_EQ(hook.shown.m_dRefX, 6.0);
    EXPECT_DOUBLE_EQ(hook.shown.m_dRefY, 3.5);
    EXPECT_DOUBLE_EQ(hook.shown.m_dWidth, 10.0);
    // The height is measured at right angles to the width, so a slant of 30 degrees shortens the 5
    // mm side by cos 30 to about 4.33.
    EXPECT_NEAR(hook.shown.m_dHeight, 5.0 * std::sqrt(3.0) / 2, 1e-12);
    EXPECT_EQ(hook.shown.m_bStitchProcessor, 1);
    EXPECT_EQ(hook.shown.m_bAufKopie, 0);
    EXPECT_EQ(m_block.setTransformCalls, 0);
}

TEST_F(DehnenDrehen, OkWithoutChangesReturnsTheBlockAndStoresTheCheckBox) {
    DialogAntwort hook(IDOK, [](DehnenDrehenWerte& w) { w.m_bStitchProcessor = 1; });
    EXPECT_EQ(m_block.StretchRotateDialog(nullptr), &m_block);
    EXPECT_EQ(m_block.setTransformCalls, 0);
    // Drops the cached value, so the next read shows that the check box reached the profile even
    // though the block was not transformed.
    ResetUseStitchProcessor();
    EXPECT_EQ(GetUseStitchProcessor(), 1);
}

TEST_F(DehnenDrehen, EnteredValuesMoveAndTransformTheBlockOrACopy) {
    DialogAntwort hook(IDOK, [](DehnenDrehenWerte& w) {
        w.m_dScaleX = 200;
        w.m_dRefX = 10;  // mm: the reference point goes to x 100
    });
    EXPECT_EQ(m_block.StretchRotateDialog(nullptr), &m_block);
    EXPECT_EQ(m_block.GetRefPoint(), CFloatVect(100, 35));
    // Moved by 40 to (50, 10), then x doubled about R along the slanted axes:
    // (-50, -25) from R becomes (-100 + 25 tan 30, -25).
    EXPECT_NEAR(m_block.GetOrigin().x, 25 * std::tan(30 * M_PI / 180), 1e-4);
    // The corner lies 25 above the reference point at y 35 before and after, since doubling x
    // leaves y alone.
    EXPECT_EQ(m_block.GetOrigin().y, 10);
    double sx, sy, angle, slant;
    m_block.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(sx, 200);
    EXPECT_EQ(slant, 30);

    DialogAntwort kopie(IDOK, [](DehnenDrehenWerte& w) {
        w.m_bAufKopie = 1;
        w.m_dAngle = 90;
    });
    // With the copy option the caller receives a new block and has to free it. The rotation turns
    // about the reference point, so copy and original still share that point, while the original
    // keeps its angle of 0.
    std::unique_ptr<CBaustein> copy(m_block.StretchRotateDialog(nullptr));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy.get(), &m_block);
    copy->GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(angle, 90);
    m_block.GetTransformValues(sx, sy, angle, slant);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(copy->GetRefPoint(), m_block.GetRefPoint());
}

TEST_F(DehnenDrehen, WithoutAnAnswerTheDialogCancels) {
    ui::ModalHook* previous = ui::SetModalHook(nullptr);
    DehnenDrehenWerte werte;
    werte.m_dScaleX = 77;
    EXPECT_EQ(RunDehnenDrehenDialog(nullptr, werte), IDCANCEL);
    // A cancelled dialog leaves the caller's values untouched, and the pointer to the open values
    // is null again afterwards.
    EXPECT_EQ(werte.m_dScaleX, 77);
    EXPECT_EQ(GetOffeneDehnenDrehenWerte(), nullptr);
    ui::TakeModalFailures();
    ui::SetModalHook(previous);
}

}  // namespace
