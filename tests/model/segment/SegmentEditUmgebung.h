#pragma once
// Surroundings of the satin editing tests: a satin at the origin and an
// element input context in coordinate editing with a recording view.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../FakeView.h"
#include "../ModelUmgebung.h"
#include "model/EingabeKontext.h"
#include "model/segment/SegmentObject.h"

class SegmentEditUmgebung : public ModelUmgebung {
protected:
    static constexpr uint16_t kDef = SegmentPunkt::Definiert | PointKind::Straight;
    static constexpr uint16_t kMarke = SegmentPunkt::Mittelmarke;

    void SetUp() override {
        ModelUmgebung::SetUp();
        CSegmentObject::ResetVerankerungsschiene();
        kontext.m_nStichModus = 0;
        kontext.m_wSchiene1Form = PointKind::Straight;
        kontext.m_wSchiene2Form = PointKind::Straight;
        kontext.SetView(&view);
        kontext.m_pObject = &satin;
        Waehle(-1, 0);
    }
    void Paarweise() { kontext.m_nEingabeArt = kEingabePaarweise; }
    void Mittellinie() { kontext.m_nEingabeArt = kEingabeMittellinie; }
    void Waehle(int index, int linie) {
        kontext.m_EditAuswahl.m_PunktIndex = index;
        kontext.m_EditAuswahl.m_Loch = linie;
    }
    int K() const { return kontext.m_EditAuswahl.m_PunktIndex; }
    int Linie() const { return kontext.m_EditAuswahl.m_Loch; }
    BOOL Klick(float x, float y) { return satin.InsertPunkt(&kontext, CFloatVect(x, y)); }
    // Rail pairs entered click by click (rail 0 then rail 1 each time).
    void Paare(const std::vector<std::array<float, 4>>& paare) {
        Paarweise();
        kontext.m_bPaarNeuAnfang = 1;
        for (const auto& p : paare) {
            Klick(p[0], p[1]);
            Klick(p[2], p[3]);
        }
        kontext.m_bPaarNeuAnfang = 0;
    }
    CFloatVect Abs(const CSFloatVect& p) const { return satin.GetStartpunkt() + p; }
    int AnkerAnzahl() const {
        int n = 0;
        for (const CSFloatVectArray* l : {&satin.Schiene0(), &satin.Schiene1(), &satin.Mittellinie()}) {
            for (int i = 0; i < l->GetSize(); ++i) {
                n += (l->GetAt(i).kind & SegmentPunkt::Endanker) != 0 ? 1 : 0;
            }
        }
        return n;
    }

    FakeView view;
    CEingabeKontext kontext;
    CSegmentObject satin;
};
