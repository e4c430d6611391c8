#pragma once
// The punch commands' test design: a design view over a real document
// whose own element input context builds, by input clicks, one data block
// of raw stitches, a running line, a satin and a complex fill; a
// fingerprint of the design (ids, stitch order, archive bytes) and of the
// context's snapshot to compare states.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "../FakeEditView.h"
#include "../LayoutDesign.h"
#include "document/undo/UndoManager.h"
#include "model/EingabeKontext.h"
#include "model/StichDaten.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/eingabe/EingabePosition.h"
#include "model/funktionen/SonderObject.h"
#include "platform/core/Profile.h"
#include "views/undo/CommandName.h"
#include "views/undo/punch/PunchCommandName.h"

namespace punch_test {

// The design view in reference-point mode; input emptying a block lets it
// leave the design.
class PunchView : public undo_test::FakeEditView {
public:
    PunchView() {
        werkzeug = kWerkzeugKoordinaten;
        GetEingabeKontext()->SetView(this);
    }
    CDesignInfo* GetDesignZumAendern() override { return &Doc(); }
    CBausteinList* GetMarkierteListe() override { return GetMarkierteBausteine(); }
    void RefreshGummiband() override { ++gummiband; }
    int gummiband = 0;
};

// The context's snapshot in a comparable form.
struct Lage {
    uint32_t block = 0;
    int32_t objekt = 0;
    int32_t modus = 0;
    uint16_t art = 0;
    int32_t punkt = 0;
    int32_t nadel = 0;
    bool operator==(const Lage&) const = default;
};

inline Lage LageVon(const EingabePosition& p) {
    return Lage{p.m_nBlockId,
                p.m_nObjectIndex,
                p.m_nStichlagenModus,
                p.m_nEingabeArt,
                p.m_Parameter.m_EditAuswahl.m_PunktIndex,
                p.m_Zustand.GetNadel()};
}

struct PunchDesign {
    PunchDesign() {
        AddCommandTexte();
        AddPunchCommandTexte();
        WriteProfileInt("Einstellungen", "KurvenAnfangFreiStepplinie", 0);
        WriteProfileInt("Einstellungen", "KurvenAnfangFreiAussenkontur", 0);
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        doc.GetUndoManager().Clear();
        k().m_nStichModus = 0;
    }
    ~PunchDesign() {
        doc.GetUndoManager().Clear();
        k().Reset(TRUE);
        view.GetMarkierteBausteine()->RemoveAll();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
    }

    CEingabeKontext& k() { return *view.GetEingabeKontext(); }

    // One input click; the first makes the design's first block.
    void Klick(CFloatVect p) {
        if (k().GetBlock() == nullptr) {
            auto* block = new CDatenBaustein();
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
            k().SetElement(block);
            k().m_BlockOrigin = block->GetOrigin();
        }
        k().GetBlock()->InsertPointAtCurrent(&k(), p);
    }

    // Raw stitches, a running line, a satin and a complex fill in one block.
    void BaueMuster() {
        k().m_nEingabeArt = kEingabeManuell;
        for (int i = 0; i < 4; ++i) {
            Klick(CFloatVect(10.0F * float(i), 0));
        }
        k().SwitchEingabeArt(kEingabeLinie);
        Klick(CFloatVect(60, 10));
        Klick(CFloatVect(90, 40));
        k().SwitchEingabeArt(kEingabePaarweise);
        Klick(CFloatVect(100, 40));
        Klick(CFloatVect(100, 60));
        Klick(CFloatVect(130, 40));
        Klick(CFloatVect(130, 60));
        Klick(CFloatVect(135, 45));
        k().SwitchEingabeArt(kEingabeGegliedert);
        Klick(CFloatVect(140, 0));
        Klick(CFloatVect(200, 0));
        Klick(CFloatVect(200, 60));
        Klick(CFloatVect(140, 60));
        k().SwitchEingabeArt(kEingabeManuell);
        // Entered as the editor leaves a block: its frame on its extents.
        k().FinishBlock();
        doc.GetStichfolgeListe().NumberDataBlocks();
        view.RenumberLists();
        doc.GetUndoManager().Clear();
    }

    // A trim at the head of the first block, before the raw stitches.
    void TrimVorne() {
        StichDaten trim(0, 0);
        trim.SetFunktion(5, 0, 0);
        Block()->GetDataList()->AddHead(new CSonderObject(trim));
    }

    CDatenBaustein* Block(int index = 0) {
        return dynamic_cast<CDatenBaustein*>(doc.GetStichfolgeListe().GetAt(index));
    }
    // Makes the object (1-based) of the block the element, at its point.
    CDataObject* Waehle(int objekt, int punkt = 0, int block = 0) {
        CDatenBaustein* b = Block(block);
        k().SetElement(b);
        k().m_BlockOrigin = b->GetOrigin();
        k().m_pObject = b->GetDataList()->GetObjectAt(objekt);
        k().m_EditAuswahl.m_PunktIndex = punkt;
        return k().m_pObject;
    }
    // The 1-based number of the first object of the kind in the first block.
    int ObjektDerArt(int art) {
        const CDataList* liste = Block()->GetDataList();
        for (int i = 1; i <= int(liste->GetCount()); ++i) {
            if (liste->GetObjectAt(i)->GetTyp() == art) {
                return i;
            }
        }
        return 0;
    }

    bool Fuehre(UndoCommand* command) { return view.ExecuteCommand(command); }
    bool Undo() { return doc.GetUndoManager().Undo(&view); }
    bool Redo() { return doc.GetUndoManager().Redo(&view); }

    layout_test::Abdruck Nimm() {
        layout_test::Abdruck a;
        CBausteinList& liste = doc.GetBausteine();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = liste.GetNextBaustein(pos);
            a.ids.push_back(block->GetId());
            a.bytes.push_back(layout_test::ArchivBytes(block));
        }
        CBausteinList& folge = doc.GetStichfolgeListe();
        for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
            a.stichfolge.push_back(folge.GetNextBaustein(pos)->GetId());
            a.nummern.push_back(0);
        }
        return a;
    }
    Lage Kontextlage() {
        EingabePosition p;
        k().SavePosition(p);
        return LageVon(p);
    }

    CEdit_Doc doc;
    PunchView view;
};

// Undo and redo, twice over: each undo gives back the design before, each
// redo the design after; with places given, the context's too.
inline void UndoRedoRunden(PunchDesign& d, const layout_test::Abdruck& vorher,
                           const layout_test::Abdruck& nachher, const Lage* lageVorher = nullptr,
                           const Lage* lageNachher = nullptr) {
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(d.Nimm(), vorher);
        if (lageVorher != nullptr) {
            EXPECT_EQ(d.Kontextlage(), *lageVorher);
        }
        ASSERT_TRUE(d.Redo());
        EXPECT_EQ(d.Nimm(), nachher);
        if (lageNachher != nullptr) {
            EXPECT_EQ(d.Kontextlage(), *lageNachher);
        }
    }
}

// The tests' fixture: the design with its pattern built.
class PunchMusterTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        d = std::make_unique<PunchDesign>();
        d->BaueMuster();
    }
    void TearDown() override {
        d.reset();
        DocumentUmgebung::TearDown();
    }
    std::unique_ptr<PunchDesign> d;
};

}  // namespace punch_test
