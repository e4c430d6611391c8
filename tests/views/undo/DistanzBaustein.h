#pragma once
// A data block that keeps the record its distance adjustment was given,
// and a design of such blocks in block mode, to follow the distance
// adjustment's values from the dialog to the block operation.

#include <cstdint>
#include <iterator>
#include <vector>

#include "LayoutDesign.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/edit/EditView.h"

namespace undo_test {

class DistanzBaustein : public CDatenBaustein {
public:
    int DistanzAnpassung(const int32_t (&werte)[5]) override {
        erhalten.assign(std::begin(werte), std::end(werte));
        return 0;
    }
    std::vector<int32_t> erhalten;
};

// Appends the blocks to the design and its stitch order, which the design
// then owns, and puts the view in block mode.
inline std::vector<DistanzBaustein*> DistanzBausteine(layout_test::LayoutDesign& d, int anzahl) {
    std::vector<DistanzBaustein*> bloecke;
    for (int i = 0; i < anzahl; ++i) {
        auto* block = new DistanzBaustein();
        d.doc.GetBausteine().AddTail(block);
        d.doc.GetStichfolgeListe().AddTail(block);
        bloecke.push_back(block);
    }
    d.doc.GetStichfolgeListe().NumberDataBlocks();
    d.view.RenumberLists();
    d.view.CVuqView::SetToolCmd(kWerkzeugBaustein);
    return bloecke;
}

}  // namespace undo_test
