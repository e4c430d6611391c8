#pragma once
// The surroundings of the complex fill's point-editing tests: an element
// input context in point mode on the fill, the fill's texts entered, and a
// script for the one message box a deletion may show.

#include <gtest/gtest.h>

#include "model/EingabeKontext.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/outline/OutlineTexte.h"
#include "model/outline/schnitte/SchnittFuellungen.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace punkte_test {

class PunktUmgebung : public outline_test::OutlineUmgebung {
protected:
    void SetUp() override {
        OutlineUmgebung::SetUp();
        AddOutlineTexte();
    }
    // The context edits the fill's points (not its stitches).
    void Waehle(COutlineObject& fill) {
        kontext.m_pObject = &fill;
        kontext.m_nStichModus = 0;
        kontext.m_nStichlagenModus = kModusPunkte;
        kontext.m_wFlaechenForm = PointKind::Straight;
        kontext.m_EditAuswahl = EditAuswahl();
    }
    CEingabeKontext kontext;
};

// One message box whose text holds `text`, answered with OK at once.
inline ui::ModalScript::Step Meldung(const char* text) {
    ui::ModalScript::Step box;
    box.kind = ui::ModalKind::MessageBox;
    box.textContains = text;
    box.answerAtOnce = true;
    box.answer = IDOK;
    return box;
}

}  // namespace punkte_test
