#pragma once
// The design the document command benchmarks work on: 500 data blocks of
// 314 raw stitches each (157,000 stitches), side by side, in a fake design
// view over a real document.

#include "../tests/views/undo/FakeEditView.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace bench_bloecke {

constexpr int kBloecke = 500;
constexpr int kSticheJeBlock = 314;

inline CDatenBaustein* StichBlock(int nummer) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(CFloatVect(0, 0));
    object->GetStiche().SetSize(0, kSticheJeBlock);
    for (int i = 0; i < kSticheJeBlock; ++i) {
        object->GetStiche().Add(CSFloatVect(float((i * 37) % 400), float((i * 53) % 60), 0));
    }
    object->UpdateExtent(0);
    auto* block = new CDatenBaustein(object, CFloatVect(float(nummer * 10), 0));
    block->RecalcExtents();
    return block;
}

// The design's blocks go into the view's document; its lists are numbered.
inline void FuelleDesign(undo_test::FakeEditView& view) {
    for (int i = 0; i < kBloecke; ++i) {
        view.Einsetzen(StichBlock(i));
    }
    view.RenumberLists();
}

// Every block of the design selected, in list order, on a fresh selection.
inline void WaehleAlle(undo_test::FakeDesign& design) {
    design.view.DeselectBaustein(nullptr);
    for (POSITION pos = design.doc.GetBausteine().GetHeadPosition(); pos != nullptr;) {
        design.view.SelectBaustein(design.doc.GetBausteine().GetNextBaustein(pos), true);
    }
}

}  // namespace bench_bloecke
