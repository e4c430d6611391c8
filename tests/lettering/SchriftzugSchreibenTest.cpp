// A word in the program's own font written as the design's stitch data again
// and again, as every save of the design writes it: its letters keep their
// stitches, extents and records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "lettering/standardschrift/StandardSchrift.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/buchstabe/TextParameter.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/stichdaten/DatenArray.h"

namespace {

// What a writing of the letters gives: the records, each letter's box and
// every stitch object's first stitch.
struct Geschrieben {
    std::vector<DWORD> saetze;
    std::vector<float> werte;
};

class SchriftzugSchreibenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AddBuchstabeTexte();
        CSchrift::ResetFontRegistry();
    }
    void TearDown() override {
        m_folge.RemoveAll();
        delete m_text;
        CSchrift::ResetFontRegistry();
        UiTest::TearDown();
    }

    // The word as one line of a text block, laid out; its letters are the
    // stitch order.
    void Baue(const std::string& wort) {
        if (m_schrift.m_sName.IsEmpty()) {
            BaueStandardSchrift(m_schrift);
        }
        CTextParameter parameter;
        parameter.SetDefaults();
        parameter.m_pSchrift = &m_schrift;
        m_text = new CTextBaustein;
        auto* zeile = new CZeile;
        m_text->GetChildren().AddTail(zeile);
        for (const char zeichen : wort) {
            auto* buchstabe = new CBuchstabe;
            zeile->GetChildren().AddTail(buchstabe);
            ASSERT_EQ(buchstabe->ApplyTextParams(parameter,
                                                 WORD(static_cast<unsigned char>(zeichen)), false),
                      1);
            m_folge.AddTail(buchstabe);
        }
        m_text->ArrangeLetters(nullptr, 0, nullptr, false);
        m_text->Relayout();
    }

    // Calculated and written as the design's save writes its stitch data.
    Geschrieben Schreibe() {
        m_folge.CalcStitches(0, nullptr, nullptr);
        auto* erster = static_cast<CDatenBaustein*>(m_folge.GetHead());
        CFloatVect start;
        erster->GetStartPoint(start);
        CEingabeKontext context;
        context.m_nErsterStich = 1;
        context.m_StichdatenPosition = RundeVect(start);
        CDatenArray daten;
        Geschrieben g;
        for (POSITION pos = m_folge.GetHeadPosition(); pos != nullptr;) {
            auto* buchstabe = static_cast<CDatenBaustein*>(m_folge.GetNext(pos));
            buchstabe->WriteStitchData2(&daten, nullptr, &context);
            for (const CFloatVect& p : {buchstabe->GetBoxMin(), buchstabe->GetBoxMax()}) {
                g.werte.push_back(p.x);
                g.werte.push_back(p.y);
            }
            for (POSITION o = buchstabe->GetDataList()->GetHeadPosition(); o != nullptr;) {
                auto* stich = dynamic_cast<CStichObject*>(buchstabe->GetDataList()->GetNext(o));
                if (stich != nullptr && stich->GetStichAnzahl() > 0) {
                    g.werte.push_back(stich->GetStiche().GetAt(0).x);
                    g.werte.push_back(stich->GetStiche().GetAt(0).y);
                }
            }
        }
        for (int i = 0; i < daten.GetSize(); ++i) {
            g.saetze.push_back(daten.GetAt(i).GetValue());
        }
        return g;
    }

    CSchrift m_schrift;
    CTextBaustein* m_text = nullptr;
    CBausteinList m_folge;  // not owning: the text block owns the letters
};

// Letters whose strokes end a little below the line jump to their first
// stitch from there: written again the jump and the first stitch stay.
TEST_F(SchriftzugSchreibenTest, AWordWrittenAgainKeepsItsStitchesAndRecords) {
    for (const char* wort : {"Quillet", "uill", "Hallo"}) {
        SCOPED_TRACE(wort);
        m_folge.RemoveAll();
        delete m_text;
        m_text = nullptr;
        Baue(wort);
        const Geschrieben zuerst = Schreibe();
        ASSERT_GT(zuerst.saetze.size(), 100u);
        for (int mal = 1; mal < 4; ++mal) {
            SCOPED_TRACE(mal);
            const Geschrieben wieder = Schreibe();
            EXPECT_EQ(wieder.saetze, zuerst.saetze);
            EXPECT_EQ(wieder.werte, zuerst.werte);
        }
    }
}

}  // namespace
