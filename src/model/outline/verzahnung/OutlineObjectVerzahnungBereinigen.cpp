// An interlock line is a pair of curves at most; the gradient calculation
// reads no more than two per group and nothing from a curve that cannot
// divide an area, so what lies beyond is dropped before it runs.

#include "model/outline/OutlineObject.h"

namespace {

constexpr int kKurvenJeGruppe = 2;
constexpr int kMindestPunkte = 2;

}  // namespace

void COutlineObject::BereinigeVerzahnungslinien() {
    for (POSITION gruppePos = m_Verzahnungslinien.GetHeadPosition(); gruppePos != nullptr;) {
        const POSITION hier = gruppePos;
        CSFloatVectArrayList* gruppe = m_Verzahnungslinien.GetNext(gruppePos);
        if (gruppe == nullptr) {
            m_Verzahnungslinien.RemoveAt(hier);
            continue;
        }
        while (gruppe->GetCount() > kKurvenJeGruppe) {
            delete gruppe->RemoveTail();
        }
        for (POSITION pos = gruppe->GetHeadPosition(); pos != nullptr;) {
            const POSITION kurvePos = pos;
            CSFloatVectArray* kurve = gruppe->GetNext(pos);
            if (kurve == nullptr || kurve->GetSize() < kMindestPunkte) {
                gruppe->RemoveAt(kurvePos);
                delete kurve;
            }
        }
        if (gruppe->IsEmpty()) {
            m_Verzahnungslinien.RemoveAt(hier);
            delete gruppe;
        }
    }
}
