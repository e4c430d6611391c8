/*
 * Gives the picture commands one way to check the view's class, find their picture and report
 * changes. The finders answer null instead of failing hard, so a command can test one result and
 * return false.
 */
#include "views/undo/bild/BildCommandHilfe.h"

#include "document/bild/BildBaustein.h"
#include "platform/core/WordArrays.h"
#include "views/alphabet/AlphEditView.h"
#include "views/edit/EditView.h"

namespace bild_befehl {

CEdit_View* AlsEditView(CVuqView* view) {
    return dynamic_cast<CEdit_View*>(view);
}

CAlphEditView* AlsAlphView(CVuqView* view) {
    return dynamic_cast<CAlphEditView*>(view);
}

CBildBaustein* AlphVorlagebild(CAlphEditView* view, CDWordArray* ids) {
    CBildBaustein* bild = view == nullptr ? nullptr : view->GetVorlagebild();
    // The ids cover the whole template-picture list, not just the returned picture. Without a
    // picture the caller's array is left untouched.
    if (bild != nullptr && ids != nullptr) {
        view->GetVorlagebilder()->GetIds(ids);
    }
    return bild;
}

CBildBaustein* BildMitId(CVuqView* view, int id) {
    // The lookup can hit a block of another kind under this id; the cast turns that into null.
    return view == nullptr ? nullptr : dynamic_cast<CBildBaustein*>(view->FindBaustein(id));
}

CBildBaustein* FindeBild(CVuqView* view, bool alphabet, CDWordArray* ids) {
    if (alphabet) {
        return AlphVorlagebild(AlsAlphView(view), ids);
    }
    CEdit_View* edit = AlsEditView(view);
    return edit == nullptr ? nullptr : edit->FindeVorlagebild(ids);
}

bool IstAnsicht(CVuqView* view, bool alphabet) {
    // A null view belongs to neither class, so the answer is false for both sets.
    return alphabet ? AlsAlphView(view) != nullptr : AlsEditView(view) != nullptr;
}

void Hinweis(CVuqView* view, int hint, CObject* object) {
    CVuqView::BroadcastUpdate(view, hint, object);
}

void Geaendert(CVuqView* view) {
    view->SetModifiedFlag(TRUE);
}

void WaehleAus(CEdit_View* view, const CDWordArray& ids) {
    view->SelectBausteineById(&ids, false);
}

}  // namespace bild_befehl
