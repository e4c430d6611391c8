/*
 * Wires one complex fill, an input context and a fake view together, so that a test can select a
 * part of the fill, run an edit and compare the selection afterwards. Stelle writes a selection
 * into the context and Lies reads it back, both through the plain value type Auswahl. Its
 * comparison and stream operators let gtest check a whole selection at once and print it on
 * failure.
 */
#pragma once
// A complex fill and an element input context editing it, shared by the
// point navigation, flag and transform tests.

#include <gtest/gtest.h>

#include "../../FakeView.h"
#include "../OutlineObjectTestHilfen.h"
#include "model/EingabeKontext.h"

namespace punkte_test {

using outline_test::Kontur;
using outline_test::Quadrat;
using outline_test::Setze;

// Where the part selection points: kind numbers, point index and edit level.
struct Auswahl {
    int neben = 0;
    int loch = 0;
    int insel = 0;
    int linie = 0;
    int verzahnung = 0;
    int teilung = 0;
    int punkt = 0;
};

inline bool operator==(const Auswahl& a, const Auswahl& b) {
    return a.neben == b.neben && a.loch == b.loch && a.insel == b.insel && a.linie == b.linie &&
           a.verzahnung == b.verzahnung && a.teilung == b.teilung && a.punkt == b.punkt;
}

inline std::ostream& operator<<(std::ostream& os, const Auswahl& a) {
    return os << "{neben " << a.neben << ", loch " << a.loch << ", insel " << a.insel
              << ", linie " << a.linie << ", verzahnung " << a.verzahnung << ", teilung "
              << a.teilung << ", punkt " << a.punkt << "}";
}

class PunkteUmgebung : public outline_test::OutlineUmgebung {
protected:
    void SetUp() override {
        OutlineUmgebung::SetUp();
        context.m_nStichModus = 0;
        context.m_pObject = &fill;
        context.SetView(&view);
    }
    void TearDown() override {
        // The view is declared after the context and so is destroyed before it. Detaching it here
        // keeps the context from holding a pointer to a dead view.
        context.SetView(nullptr);
        OutlineUmgebung::TearDown();
    }

    Auswahl Lies() const {
        const EditAuswahl& a = context.m_EditAuswahl;
        return {a.m_Nebenkontur, a.m_Loch,      a.m_Insel,        a.m_Lagelinie,
                a.m_Verzahnungslinie, a.m_Teilungslinie, a.m_PunktIndex};
    }
    void Stelle(const Auswahl& s) {
        EditAuswahl& a = context.m_EditAuswahl;
        // The reset comes first because EditAuswahl has further fields, such as the curve number,
        // that would otherwise survive from an earlier selection.
        a = EditAuswahl{};
        a.m_Nebenkontur = s.neben;
        a.m_Loch = s.loch;
        a.m_Insel = s.insel;
        a.m_Lagelinie = s.linie;
        a.m_Verzahnungslinie = s.verzahnung;
        a.m_Teilungslinie = s.teilung;
        a.m_PunktIndex = s.punkt;
    }

    COutlineObject fill;
    CEingabeKontext context;
    FakeView view;
};

}  // namespace punkte_test
