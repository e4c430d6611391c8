/*
 * Deleting a list deletes its edges, and each edge deletes its chain of points.
 */
#include "vuzevedur/edges/EdgeChain.h"

CEDGE_RGBA::~CEDGE_RGBA() {
    DeleteChain(*this);
}

CEDGE_RGBA_List::~CEDGE_RGBA_List() {
    DeleteEdges();
}

void CEDGE_RGBA_List::DeleteEdges() {
    POSITION pos = GetHeadPosition();
    while (pos != nullptr) {
        delete static_cast<CEDGE_RGBA*>(GetNext(pos));
    }
    RemoveAll();
}
