/*
 * Links a design view to its document: lists, undo manager and design data are fetched from the
 * document on each call, so the view holds no copies that could go stale. Without a design
 * document these accessors return null, and their callers here check for that. Changes go through
 * ExecuteCommand, which marks the document modified and runs the view's hook. Redraws are sent
 * separately as hints, either through the document or through BroadcastUpdate, which lets the
 * other views clean up first.
 */
#include "document/ansicht/VuqView.h"

#include "document/EditDoc.h"
#include "document/ansicht/EditView.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/gdi/Region.h"

IMPLEMENT_DYNAMIC(CVuqView, CView)

CVuqView::CVuqView() = default;

CVuqView::~CVuqView() = default;

// The cast also gives null for a document of another class, so one null test covers both cases.
CEdit_Doc* CVuqView::GetEditDoc() const {
    return dynamic_cast<CEdit_Doc*>(GetDocument());
}

CBausteinList* CVuqView::GetBausteine() const {
    CEdit_Doc* doc = GetEditDoc();
    return doc == nullptr ? nullptr : &doc->GetBausteine();
}

CBausteinList* CVuqView::GetVorlagebilder() const {
    CEdit_Doc* doc = GetEditDoc();
    return doc == nullptr ? nullptr : &doc->GetVorlagenBilder();
}

CBausteinList* CVuqView::GetZeichnung() const {
    CEdit_Doc* doc = GetEditDoc();
    return doc == nullptr ? nullptr : &doc->GetZeichenlinien();
}

CBausteinList* CVuqView::GetStichfolge() const {
    CEdit_Doc* doc = GetEditDoc();
    return doc == nullptr ? nullptr : &doc->GetStichfolgeListe();
}

CUndoManager* CVuqView::GetUndoManager() const {
    CEdit_Doc* doc = GetEditDoc();
    return doc == nullptr ? nullptr : &doc->GetUndoManager();
}

// The first list with a match wins, in the order written here; a list that is null is skipped.
CBaustein* CVuqView::FindBaustein(int id, bool recurse) const {
    for (CBausteinList* list : {GetVorlagebilder(), GetZeichnung(), GetBausteine()}) {
        if (list == nullptr) {
            continue;
        }
        if (CBaustein* block = list->FindById(id, recurse)) {
            return block;
        }
    }
    return nullptr;
}

// Looks at the top level only, so a line inside a group is not found, and IsInZeichnung is false
// for it as well.
CBaustein* CVuqView::FindInZeichnung(int id) const {
    CBausteinList* zeichnung = GetZeichnung();
    return zeichnung == nullptr ? nullptr : zeichnung->FindById(id, false);
}

bool CVuqView::IsInZeichnung(int id) const {
    return FindInZeichnung(id) != nullptr;
}

CBausteinList* CVuqView::GetListOfId(int id) const {
    // A list holds the id also when one of its groups does.
    for (CBausteinList* list : {GetVorlagebilder(), GetZeichnung()}) {
        if (list != nullptr && list->FindById(id, true) != nullptr) {
            return list;
        }
    }
    // The fallback is not checked: an id found nowhere also ends here, so the result does not
    // prove that the list holds the id. It can be null.
    return GetBausteine();
}

CBausteinList* CVuqView::GetListForKind(const CBaustein* block) const {
    if (block != nullptr && block->IsPicture()) {
        return GetVorlagebilder();
    }
    if (block != nullptr && block->IsHelpline()) {
        return GetZeichnung();
    }
    return GetBausteine();
}

// Needed after blocks were added, removed or moved, since indices and sequence numbers follow from
// list positions.
void CVuqView::RenumberBausteine() {
    for (CBausteinList* list : {GetVorlagebilder(), GetZeichnung(), GetBausteine()}) {
        if (list != nullptr) {
            list->SetParent(0);
        }
    }
    if (CBausteinList* stichfolge = GetStichfolge()) {
        stichfolge->NumberDataBlocks();
    }
}

// Takes over the command in every case, so the caller must not use or delete it after a false
// result.
bool CVuqView::ExecuteCommand(UndoCommand* command) {
    CUndoManager* manager = GetUndoManager();
    if (manager == nullptr) {
        delete command;
        return false;
    }
    if (!manager->Add(this, command)) {
        return false;
    }
    // The document cannot be null here, because the undo manager was obtained from it. A command
    // that failed has returned above, leaving the modified flag untouched.
    GetDocument()->SetModifiedFlag(TRUE);
    OnAfterCommand();
    return true;
}

void CVuqView::BroadcastUpdate(CVuqView* view, int hint, CObject* object) {
    if (view == nullptr) {
        return;
    }
    if (CDocument* doc = view->GetDocument()) {
        // GetNextView moves pos on before the comparison, so skipping the view itself does not
        // stall the loop.
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;) {
            CView* other = doc->GetNextView(pos);
            if (other == view) {
                continue;
            }
            // Another view may still show blocks the command took away.
            if (auto* vuq = dynamic_cast<CVuqView*>(other)) {
                vuq->OnAfterCommand();
            }
            other->OnUpdate(view, hint, object);
        }
    }
    // The view's own hook is not run here; ExecuteCommand has run it for a command that went
    // through this view.
    view->OnUpdate(view, hint, object);
}

// The region is a local object that ends with this call, so a view must read it during its
// OnUpdate and must not keep the pointer. The null sender makes this view redraw as well.
void CVuqView::RedrawRect(const CRect& rect) {
    CDocument* doc = GetDocument();
    if (doc == nullptr) {
        return;
    }
    CRgn region;
    region.CreateRectRgnIndirect(&rect);
    doc->UpdateAllViews(nullptr, kHinweisRechteck, &region);
}

bool CVuqView::SetToolFrom(const UndoToolState* state) {
    if (state == nullptr || state->toolCmd == 0) {
        return false;
    }
    // The design view changes tool and edit level in one call; other views have no level, so the
    // stored one is ignored. The class test is what permits the static_cast.
    if (IsKindOf(RUNTIME_CLASS(CEdit_View))) {
        static_cast<CEdit_View*>(this)->SwitchEditMode(state->toolCmd, state->editLevel);
    } else {
        SetToolCmd(state->toolCmd);
    }
    return true;
}

// With a null sender MFC leaves no view out, so this view receives the hint too.
void CVuqView::UpdateAllViews(int hint, CObject* hintObject) {
    if (CDocument* doc = GetDocument()) {
        doc->UpdateAllViews(nullptr, hint, hintObject);
    }
}

void CVuqView::UpdateAllViewsBaustein(int hint, CDatenBaustein* block) {
    UpdateAllViews(hint, block);
}

void CVuqView::SetModifiedFlag(BOOL modified) {
    if (CDocument* doc = GetDocument()) {
        doc->SetModifiedFlag(modified);
    }
}

const CDesignInfo* CVuqView::GetDesign() const {
    return GetEditDoc();
}
