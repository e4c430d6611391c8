// The shared steps of the layout and design-settings commands.

#include "views/undo/LayoutHilfe.h"

#include <algorithm>
#include <vector>

#include "model/blocks/Baustein.h"
#include "views/undo/BausteinUndoCommand.h"

namespace layout {

CEdit_View* AlsEditView(CVuqView* view) {
    if (view == nullptr || !view->IsKindOf(RUNTIME_CLASS(CEdit_View))) {
        return nullptr;
    }
    return static_cast<CEdit_View*>(view);
}

CEdit_Doc* DokumentVon(CVuqView* view) {
    return view == nullptr ? nullptr : view->GetEditDoc();
}

void Hinweis(CVuqView* view, int hint, CObject* object) {
    CVuqView::BroadcastUpdate(view, hint, object);
}

void AuswahlIds(CEdit_View* view, CDWordArray& ids) {
    ids.RemoveAll();
    const CBausteinList* auswahl = view->GetMarkierteBausteine();
    if (auswahl != nullptr) {
        IdsVon(*auswahl, ids);
    }
}

namespace {

// Reorders the list by the blocks' stored places in their parents (stable).
void OrdneNachPlatz(CBausteinList& list) {
    std::vector<CBaustein*> bloecke;
    bloecke.reserve(size_t(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        bloecke.push_back(list.GetNextBaustein(pos));
    }
    std::stable_sort(bloecke.begin(), bloecke.end(), [](CBaustein* a, CBaustein* b) {
        return a->GetIndexInParent() < b->GetIndexInParent();
    });
    list.RemoveAll();
    for (CBaustein* block : bloecke) {
        list.AddTail(block);
    }
}

}  // namespace

void AuswahlListe(CEdit_View* view, CBausteinList& list) {
    list.RemoveAll();
    const CBausteinList* auswahl = view->GetMarkierteBausteine();
    if (auswahl == nullptr) {
        return;
    }
    list.AddTail(auswahl);
    OrdneNachPlatz(list);
}

bool SchnappschussNachPlatz(CVuqView* view, const CDWordArray& ids, CBausteinList& ziel) {
    const bool alle = BausteinUndoCommand::SnapshotByIds(view, ids, ziel);
    OrdneNachPlatz(ziel);
    return alle;
}

void WaehleIds(CEdit_View* view, const CDWordArray& ids) {
    view->SelectBausteineById(&ids, false);
}

void LeereAuswahl(CEdit_View* view) {
    view->DeselectBaustein(nullptr);
}

void KopiereIds(const CDWordArray& quelle, CDWordArray& ziel) {
    ziel.RemoveAll();
    for (INT_PTR i = 0; i < quelle.GetSize(); ++i) {
        ziel.Add(quelle[i]);
    }
}

int ErsteAuswahlId(CEdit_View* view) {
    const CBausteinList* auswahl = view->GetMarkierteBausteine();
    if (auswahl == nullptr || auswahl->IsEmpty()) {
        return 0;
    }
    return auswahl->GetBaustein(auswahl->GetHeadPosition())->GetId();
}

void IdsVon(const CBausteinList& list, CDWordArray& ids) {
    ids.RemoveAll();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        ids.Add(DWORD(list.GetNextBaustein(pos)->GetId()));
    }
}

}  // namespace layout
