#pragma once
// A real design view over a small design of square data blocks, for the
// block selection, layout and centring tests: it logs the update hints it
// takes and lets a test set its tool and edit level directly.

#include <vector>

#include "EditViewUmgebung.h"

#include "../../document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "model/EingabeView.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/basis/BausteinAblage.h"
#include "views/edit/EditView.h"

namespace views_test {

class BlockView : public TestEditView {
public:
    std::vector<int> hinweise;
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override {
        hinweise.push_back(int(hint));
        TestEditView::OnUpdate(sender, hint, object);
    }
    // The tool and level without a mode switch (which carries selections over).
    void Setze(int werkzeug, int ebene) {
        m_nToolCmd = werkzeug;
        m_nEditLevel = ebene;
    }
};

// A square data block of the side at (x, y) sewn with the needle.
inline CDatenBaustein* Quadrat(float x, float y, float seite = 100, int nadel = 1) {
    CDatenBaustein* block = design_test::Block(
        CFloatVect(x, y), {CFloatVect(seite, 0), CFloatVect(seite, seite), CFloatVect(0, seite),
                           CFloatVect(0, 0)});
    auto* stiche = static_cast<CStichObject*>(block->GetDataList()->GetHead());
    stiche->SetNadel(int16_t(nadel));
    return block;
}

// A block's four transform values.
struct Transformwerte {
    double sx = 0;
    double sy = 0;
    double winkel = 0;
    double schraege = 0;
};
inline Transformwerte WerteVon(const CBaustein* block) {
    Transformwerte w;
    block->GetTransformValues(w.sx, w.sy, w.winkel, w.schraege);
    return w;
}

inline CEingabeView* g_blockAktiv = nullptr;
inline CEingabeView* BlockAktiveView() {
    return g_blockAktiv;
}

class BlockAnsichtTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        doc.m_bAutoDelete = FALSE;
        ui::SetModalHook(&boxen);
        view = new BlockView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        g_blockAktiv = view;
        SetActiveVuqViewLookup(&BlockAktiveView);
        view->Setze(kWerkzeugBaustein, kEbeneBausteine);
    }
    void TearDown() override {
        view->DeselectBaustein(nullptr);
        view->DestroyWindow();
        SetActiveVuqViewLookup(nullptr);
        g_blockAktiv = nullptr;
        ui::SetModalHook(nullptr);
        LeereBausteinAblage();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        doc.GetVorlagenBilder().DeleteAll();
        doc.GetZeichenlinien().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    // Appends the block to the design and the stitch order, numbered.
    CDatenBaustein* Dazu(CDatenBaustein* block) {
        block->SetNumber(short(doc.GetStichfolgeListe().GetCount()));
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        view->InhaltOben();
        return block;
    }
    CBausteinList& Markiert() { return *view->GetMarkierteBausteine(); }

    CEdit_Doc doc;
    BoxZaehler boxen;
    BlockView* view = nullptr;
};

}  // namespace views_test
