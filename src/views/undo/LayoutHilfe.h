#pragma once
// Small steps that the layout and design-settings commands share: the view
// class test, the view's selection as ids and as blocks in list order,
// reselecting by ids and the update hints the commands send.

#include "document/EditDoc.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/basis/VuqView.h"
#include "views/edit/EditView.h"

namespace layout {

// The design view behind the view, or null for another view or none.
CEdit_View* AlsEditView(CVuqView* view);
// The view's document; null without a view or document.
CEdit_Doc* DokumentVon(CVuqView* view);
void Hinweis(CVuqView* view, int hint, CObject* object = nullptr);
// The serial ids of the view's selection, in selection order.
void AuswahlIds(CEdit_View* view, CDWordArray& ids);
// The view's selected blocks (not copies) in the order of their stored list
// places, so that snapshots of them go back in at those places one by one.
void AuswahlListe(CEdit_View* view, CBausteinList& list);
// Replaces the view's selection by the blocks with these ids.
void WaehleIds(CEdit_View* view, const CDWordArray& ids);
void LeereAuswahl(CEdit_View* view);
void KopiereIds(const CDWordArray& quelle, CDWordArray& ziel);
// The serial id of the view's first selected block; 0 without a selection.
int ErsteAuswahlId(CEdit_View* view);
// Snapshots of the blocks of the ids (BausteinUndoCommand::SnapshotByIds)
// in the order of their stored list places: re-inserted one by one, each
// then lands at its place. Whether all were found.
bool SchnappschussNachPlatz(CVuqView* view, const CDWordArray& ids, CBausteinList& ziel);
// The ids of a list's elements, in list order.
void IdsVon(const CBausteinList& list, CDWordArray& ids);

}  // namespace layout
