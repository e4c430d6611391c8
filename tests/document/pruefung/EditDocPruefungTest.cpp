// The design check and the VOMAG check: one planted fault per rule is found
// at the number of its record (the design's last), a clean design has none,
// and the errors are visited forward and back in stitch order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/DesignBloecke.h"
#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "model/DataList.h"
#include "model/StichDaten.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

using design_test::Block;

using PruefungTest = DocumentUmgebung;

// Appends an object at the end of the block's last object.
void PruefungAnhaengen(CDatenBaustein* block, CDataObject* object) {
    object->SetStartpunkt(block->GetDataList()->GetTail()->GetEndpunkt());
    block->GetDataList()->AddTail(object);
}

StichDaten PruefungFunktion(int code, int parameter) {
    StichDaten satz;
    satz.SetFunktion(code, parameter);
    return satz;
}

StichDaten PruefungWert16(int code, int wert) {
    StichDaten satz;
    satz.SetFunktion16(code, wert);
    satz.w1 |= 0x4000;  // the start half, which carries the number
    return satz;
}

// Short stitches, 10 apart.
std::initializer_list<CFloatVect> PruefungKurz() {
    static const std::initializer_list<CFloatVect> kurz = {{10, 0}, {20, 0}, {30, 0}};
    return kurz;
}

struct PruefungFall {
    const char* name;
    bool vomag;
    // Fills the block (at the origin, three short stitches already in it);
    // whether the block's last record is the one fault.
    std::function<bool(CDatenBaustein*)> planze;
};

TEST_F(PruefungTest, EachRuleFindsItsPlantedFaultAtItsRecordAndACleanDesignNone) {
    const PruefungFall faelle[] = {
        {"clean", false, [](CDatenBaustein*) { return false; }},
        {"clean for VOMAG", true, [](CDatenBaustein*) { return false; }},
        {"step longer than the initial maximum", false,
         [](CDatenBaustein* b) {
             auto* lang = static_cast<CStichObject*>(b->GetDataList()->GetHead());
             lang->GetStiche().Add(CSFloatVect(30, 200, 0));
             return true;
         }},
        {"a maximum-stitch function allows the long step", false,
         [](CDatenBaustein* b) {
             StichDaten max;
             max.SetFunktion2(kGruppe2MaxStich, 250);
             PruefungAnhaengen(b, new CSonderObject(max));
             auto* lang = new CStichObject(kObjektStich);
             lang->GetStiche().Add(CSFloatVect(0, 0, 0));
             lang->GetStiche().Add(CSFloatVect(0, 200, 0));
             PruefungAnhaengen(b, lang);
             return false;
         }},
        {"head selection the design lacks", false,
         [](CDatenBaustein* b) {
             PruefungAnhaengen(b, new CSonderObject(PruefungFunktion(kFunktionKopfselektion, 7)));
             return true;
         }},
        {"repeat the design lacks", false,
         [](CDatenBaustein* b) {
             PruefungAnhaengen(b, new CDataStructObject(PruefungWert16(kWert16Rapport, 1500)));
             return true;
         }},
        {"text function the design lacks", false,
         [](CDatenBaustein* b) {
             PruefungAnhaengen(b, new CDataStructObject(PruefungWert16(kWert16Textbaustein, 9)));
             return true;
         }},
        {"repeat jumps one stitch apart", true,
         [](CDatenBaustein* b) {
             PruefungAnhaengen(b, new CSonderObject(PruefungFunktion(kFunktionRapportSprung16, 1)));
             auto* stich = new CStichObject(kObjektStich);
             stich->GetStiche().Add(CSFloatVect(0, 0, 0));
             stich->GetStiche().Add(CSFloatVect(0, 10, 0));
             PruefungAnhaengen(b, stich);
             PruefungAnhaengen(b, new CSonderObject(PruefungFunktion(kFunktionRapportSprung16, 1)));
             return true;
         }},
        {"fast run at once after needle off", true,
         [](CDatenBaustein* b) {
             PruefungAnhaengen(b, new CSonderObject(PruefungFunktion(kFunktionNadelstatus, 0)));
             PruefungAnhaengen(b, new CSonderObject(PruefungFunktion(kFunktionSchnellgang, 1)));
             return true;
         }},
        {"fast run three stitches after needle on", true,
         [](CDatenBaustein* b) {
             PruefungAnhaengen(b, new CSonderObject(PruefungFunktion(kFunktionNadelstatus, 1)));
             auto* stich = new CStichObject(kObjektStich);
             stich->GetStiche().Add(CSFloatVect(0, 0, 0));
             for (int i = 1; i <= 3; ++i) {
                 stich->GetStiche().Add(CSFloatVect(0, float(10 * i), 0));
             }
             PruefungAnhaengen(b, stich);
             PruefungAnhaengen(b, new CSonderObject(PruefungFunktion(kFunktionSchnellgang, 1)));
             return false;
         }},
    };
    for (const PruefungFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CEdit_Doc doc;
        doc.GetAnfangszustand().m_Art = kZustandMit;
        CDatenBaustein* vorne = Block(CFloatVect(0, 0), PruefungKurz(), 0);
        CDatenBaustein* block = Block(CFloatVect(0, 0), PruefungKurz(), 1);
        const bool fehler = fall.planze(block);
        block->RecalcExtents();
        for (CDatenBaustein* b : {vorne, block}) {
            doc.GetBausteine().AddTail(b);
            doc.GetStichfolgeListe().AddTail(b);
        }
        const int gesamt = vorne->GetDataList()->CountStichdaten(vorne->GetOrigin(), nullptr, nullptr) +
                           block->GetDataList()->CountStichdaten(block->GetOrigin(), nullptr, nullptr);
        CEdit_Doc::VomagWerte werte;
        const int anzahl = fall.vomag ? doc.PruefeVomag(werte) : doc.PruefeMuster();
        EXPECT_EQ(anzahl, fehler ? 1 : 0);
        EXPECT_EQ(doc.GetFehlerAnzahl(), anzahl);
        if (fehler) {
            EXPECT_EQ(doc.GetFehlerStich(0, true), gesamt) << "the fault is the design's last record";
        }
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
    }
}

TEST_F(PruefungTest, ErrorsAreVisitedInStitchOrderForwardAndBack) {
    CEdit_Doc doc;
    doc.GetAnfangszustand().m_Art = kZustandMit;
    // Long steps as records 2 and 4 of the first block and 2 of the second
    // (the second's records follow the first's four).
    CDatenBaustein* a = Block(CFloatVect(0, 0), {{10, 0}, {10, 200}, {20, 200}, {20, 0}}, 0);
    CDatenBaustein* b = Block(CFloatVect(0, 0), {{10, 0}, {10, 300}}, 1);
    for (CDatenBaustein* block : {a, b}) {
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
    }
    ASSERT_EQ(doc.PruefeMuster(), 3);
    const std::vector<std::pair<int, int>> vorwaerts = {{0, 2}, {2, 4}, {3, 4}, {4, 6}, {6, 0}};
    for (const auto& [stich, naechster] : vorwaerts) {
        EXPECT_EQ(doc.GetFehlerStich(stich, true), naechster) << "after " << stich;
    }
    const std::vector<std::pair<int, int>> zurueck = {{7, 6}, {6, 4}, {4, 2}, {2, 0}, {1, 0}};
    for (const auto& [stich, voriger] : zurueck) {
        EXPECT_EQ(doc.GetFehlerStich(stich, false), voriger) << "before " << stich;
    }
    // A later check replaces the list.
    EXPECT_EQ(doc.PruefeVomag(CEdit_Doc::VomagWerte{}), 0);
    EXPECT_EQ(doc.GetFehlerStich(0, true), 0);
    doc.GetStichfolgeListe().RemoveAll();
    doc.GetBausteine().DeleteAll();
}

}  // namespace
