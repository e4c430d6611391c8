// The satin's invariants under seeded random edit sequences: pairs,
// centre-line points, freehand runs, deletes, moves, branch arming and
// cursor steps in any order.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "SegmentEditUmgebung.h"

namespace {

constexpr int kSchritte = 80;
constexpr double kNull = 1e-3;

class SegmentEditInvariantenTest : public SegmentEditUmgebung,
                                   public ::testing::WithParamInterface<unsigned> {
protected:
    CFloatVect Zufallspunkt(std::mt19937& zufall) {
        std::uniform_int_distribution<int> koordinate(-300, 300);
        return CFloatVect(float(koordinate(zufall)), float(koordinate(zufall)));
    }

    // One random edit of s through k; returns its name for the failure
    // message.
    std::string Schritt(std::mt19937& zufall, CSegmentObject& s, CEingabeKontext& k) {
        std::uniform_int_distribution<int> art(0, 11);
        const auto klick = [&](uint16_t eingabe) {
            k.m_nEingabeArt = eingabe;
            s.InsertPunkt(&k, Zufallspunkt(zufall));
        };
        switch (art(zufall)) {
        case 0:
        case 1:
        case 2:
            klick(kEingabePaarweise);
            return "pair click";
        case 3:
            klick(kEingabeMittellinie);
            return "centre click";
        case 4: {
            k.m_nEingabeArt = kEingabeMittellinie;
            CSFloatVectArray punkte;
            const int n = std::uniform_int_distribution<int>(1, 5)(zufall);
            for (int j = 0; j < n; ++j) {
                punkte.Add(CSFloatVect(Zufallspunkt(zufall), PointKind::Straight));
            }
            s.InsertPunkte(&k, &punkte);
            return "freehand run";
        }
        case 5: {
            const int n = std::uniform_int_distribution<int>(-1, 2)(zufall);
            s.DeletePunkt(&k, n);
            return "delete " + std::to_string(n);
        }
        case 6:
            s.SetPunkt(&k, Zufallspunkt(zufall));
            return "set point";
        case 7:
            s.MoveAll(&k, Zufallspunkt(zufall) * 0.1);
            return "move run";
        case 8:
            s.ZweigUmschalten(&k);
            return "branch";
        case 9:
            s.GotoVorherigerStich(&k);
            return "previous";
        case 10:
            s.GotoNaechsterStich(&k);
            return "next";
        default:
            s.SetEckpunkt(&k, TRUE);
            return "corner";
        }
    }

    void PruefeInvarianten(const std::string& was) {
        const int n = satin.GetIndexAnzahl();
        ASSERT_EQ(satin.Schiene1().GetSize(), n) << was;
        ASSERT_EQ(satin.Mittellinie().GetSize(), n) << was;
        ASSERT_EQ(satin.Verkuerzungen().GetSize(), n) << was;
        ASSERT_EQ(satin.SegStichdichten().GetSize(), n) << was;
        if (n == 0) {
            return;
        }
        const CSFloatVect mitte = satin.Mittellinie().GetAt(0);
        const bool schieneAmStart = satin.Schiene0().GetAt(0).IsNear(CFloatVect(), kNull);
        const bool mitteAmStart =
            (mitte.kind & SegmentPunkt::Mittelmarke) != 0 && mitte.IsNear(CFloatVect(), kNull);
        ASSERT_TRUE(schieneAmStart || mitteAmStart) << was;
        int anker = 0;
        for (const CSFloatVectArray* l :
             {&satin.Schiene0(), &satin.Schiene1(), &satin.Mittellinie()}) {
            for (int i = 0; i < n; ++i) {
                if ((l->GetAt(i).kind & SegmentPunkt::Endanker) != 0) {
                    ++anker;
                    ASSERT_EQ(i, satin.GetTeilEnde(0)) << was;
                }
            }
        }
        ASSERT_LE(anker, 1) << was;
    }

    // The whole construction as text, for comparing two runs.
    static std::string Abbild(const CSegmentObject& s) {
        std::string text;
        for (const CSFloatVectArray* l : {&s.Schiene0(), &s.Schiene1(), &s.Mittellinie()}) {
            for (int i = 0; i < l->GetSize(); ++i) {
                const CSFloatVect p = l->GetAt(i);
                text += std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                        std::to_string(p.kind) + ";";
            }
            text += "|";
        }
        return text + std::to_string(s.GetStartpunkt().x) + "," +
               std::to_string(s.GetStartpunkt().y);
    }
};

TEST_P(SegmentEditInvariantenTest, RandomEditsKeepTheInvariants) {
    std::mt19937 zufall(GetParam());
    for (int s = 0; s < kSchritte; ++s) {
        const std::string was = Schritt(zufall, satin, kontext);
        PruefeInvarianten("step " + std::to_string(s) + ": " + was);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST_P(SegmentEditInvariantenTest, SameSequenceGivesTheSameSatin) {
    std::mt19937 zufall(GetParam());
    for (int s = 0; s < kSchritte; ++s) {
        Schritt(zufall, satin, kontext);
    }
    CSegmentObject::ResetVerankerungsschiene();
    CSegmentObject zweites;
    CEingabeKontext zweiterKontext;
    zweiterKontext.m_nStichModus = 0;
    zweiterKontext.m_wSchiene1Form = PointKind::Straight;
    zweiterKontext.m_wSchiene2Form = PointKind::Straight;
    zweiterKontext.m_EditAuswahl.m_PunktIndex = -1;
    std::mt19937 wieder(GetParam());
    for (int s = 0; s < kSchritte; ++s) {
        Schritt(wieder, zweites, zweiterKontext);
    }
    EXPECT_EQ(Abbild(zweites), Abbild(satin));
}

INSTANTIATE_TEST_SUITE_P(Saat, SegmentEditInvariantenTest, ::testing::Range(1u, 25u));

}  // namespace
