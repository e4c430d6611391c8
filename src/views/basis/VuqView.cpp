/*
 * Links a view to its design document: it hands out the document's block lists, runs edits through
 * the undo manager and spreads redraw hints. A successful edit, undo or redo passes through
 * NachSchritt, which marks the document modified before the view's hook runs. Changed blocks
 * collect in one pending list until the update timer or, in direct mode, the queuing call itself
 * flushes it. Without a design document the list getters give null, which the searches and edits
 * here check for.
 */
#include "views/basis/VuqView.h"

#include "document/AnsichtZugang.h"
#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Region.h"
#include "views/basis/MausWerkzeug.h"
#include "views/drucken/MusterDruck.h"
#include "views/undo/StartEndPunktCommand.h"

IMPLEMENT_DYNAMIC(CVuqView, CDIBSectionView)

namespace {
constexpr const char* kEinstellungen = "Einstellungen";

// The document reaches its design view, the view's tool state, printing and
// the start/end command through this access from the moment the views link.
const bool g_bZugangInstalliert = [] {
    // Runs during static initialisation; the bool exists only to give the lambda something to
    // initialise. The captureless lambdas need no view until they are called.
    AnsichtZugang zugang;
    zugang.alsDesignAnsicht = [](CView* view) -> CVuqView* {
        // The runtime class is tested first because static_cast checks nothing; a view of another
        // kind comes back as null.
        return view->IsKindOf(RUNTIME_CLASS(CVuqView)) ? static_cast<CVuqView*>(view) : nullptr;
    };
    zugang.alsFenster = [](CVuqView& view) -> CWnd* { return &view; };
    zugang.getZustand = [](const CVuqView& view) { return view.GetAnsichtZustand(); };
    zugang.setZustand = [](CVuqView& view, const UndoToolState* state) {
        view.SetAnsichtZustand(state);
    };
    zugang.druckeSeite = [](CVuqView& view, QPaintDevice& seite) {
        return drucken::DruckeMusterSeite(view, seite).gedruckt;
    };
    zugang.startEndBefehl = [](short startModus, short endModus, const CPoint& ersterPunkt,
                               const CPoint& zweiterPunkt) -> UndoCommand* {
        return new StartEndPunktCommand(startModus, endModus, ersterPunkt, zweiterPunkt);
    };
    SetAnsichtZugang(zugang);
    return true;
}();

}  // namespace

CVuqView::CVuqView() {
    // Stored as 0 or 1 because the field is a byte: a profile value of 256 copied straight in
    // would become 0. A missing entry means the timer is used.
    m_bUpdateDirekt = GetProfileInt(kEinstellungen, "UpdateDirekt", 0) != 0 ? 1 : 0;
}

CVuqView::~CVuqView() {
    // Timers belong to the window, so there is nothing to stop once its handle is gone.
    if (GetSafeHwnd() != nullptr) {
        KillTimerA();
        KillAutoScrollTimer();
        KillUpdateTimer();
    }
}

CEdit_Doc* CVuqView::GetEditDoc() const {
    // Null both without a document and with one of another class; the getters below rely on this.
    return dynamic_cast<CEdit_Doc*>(GetDocument());
}

CDesignInfo* CVuqView::GetDesignZumAendern() {
    return GetEditDoc();
}

void CVuqView::SetAktionIdle() {
    g_nAktion = kAktionKeine;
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

CBausteinList* CVuqView::GetStickreihenfolge() const {
    CEdit_Doc* doc = GetEditDoc();
    return doc == nullptr ? nullptr : &doc->GetStichfolgeListe();
}

CUndoManager* CVuqView::GetUndoManager() const {
    CEdit_Doc* doc = GetEditDoc();
    return doc == nullptr ? nullptr : &doc->GetUndoManager();
}

CBaustein* CVuqView::FindBaustein(int id, bool recurse) const {
    // The first hit wins, so an id present in two lists yields the template picture. GetZeichnung
    // is virtual, so a derived view's substitute list is searched too.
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

CBaustein* CVuqView::FindInZeichnung(int id) const {
    CBausteinList* zeichnung = GetZeichnung();
    return zeichnung == nullptr ? nullptr : zeichnung->FindById(id, false);
}

bool CVuqView::IsInZeichnung(int id) const {
    return FindInZeichnung(id) != nullptr;
}

CBausteinList* CVuqView::FindListOf(int id) const {
    // A list holds the id also when one of its groups does.
    for (CBausteinList* list : {GetVorlagebilder(), GetZeichnung()}) {
        if (list != nullptr && list->FindById(id, true) != nullptr) {
            return list;
        }
    }
    // The design list is the fallback without being searched, so getting it does not prove that it
    // holds the id.
    return GetBausteine();
}

CBausteinList* CVuqView::GetListFor(const CBaustein* block) const {
    if (block != nullptr && block->IsPicture()) {
        return GetVorlagebilder();
    }
    if (block != nullptr && block->IsHelpline()) {
        return GetZeichnung();
    }
    return GetBausteine();
}

void CVuqView::RenumberLists() {
    for (CBausteinList* list : {GetVorlagebilder(), GetZeichnung(), GetBausteine()}) {
        if (list != nullptr) {
            // Parent 0 marks the top level. The stitch order is numbered separately below, since
            // it only refers to blocks that other lists own.
            list->SetParent(0);
        }
    }
    if (CBausteinList* stichfolge = GetStickreihenfolge()) {
        stichfolge->NumberDataBlocks();
    }
}

bool CVuqView::ExecuteCommand(UndoCommand* command) {
    CUndoManager* manager = GetUndoManager();
    if (manager == nullptr) {
        // The caller has already given the command away, so it must be deleted here too, or it
        // would leak.
        delete command;
        return false;
    }
    return NachSchritt(manager->Add(this, command));
}

bool CVuqView::Undo() {
    CUndoManager* manager = GetUndoManager();
    return manager != nullptr && NachSchritt(manager->Undo(this));
}

bool CVuqView::Redo() {
    CUndoManager* manager = GetUndoManager();
    return manager != nullptr && NachSchritt(manager->Redo(this));
}

bool CVuqView::NachSchritt(bool gelungen) {
    if (!gelungen) {
        return false;
    }
    // A step that succeeded came from the document's undo manager, so the document exists here.
    GetDocument()->SetModifiedFlag(TRUE);
    OnAfterCommand();
    return true;
}

void CVuqView::ClearUndo() {
    if (CUndoManager* manager = GetUndoManager()) {
        manager->Clear();
    }
}

void CVuqView::BroadcastUpdate(CVuqView* view, int hint, CObject* object) {
    if (view == nullptr) {
        return;
    }
    if (CDocument* doc = view->GetDocument()) {
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;) {
            // GetNextView advances pos before the comparison, so skipping the sender cannot stall
            // the loop.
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
    // The sender comes last and gets only the hint; after a command its own hook has already run
    // in NachSchritt.
    view->OnUpdate(view, hint, object);
}

void CVuqView::BroadcastUpdateRect(const CRect& rect) {
    CRgn region;
    region.CreateRectRgnIndirect(&rect);
    // The region lives on this stack frame. The views handle the hint before the call returns and
    // must not keep the pointer.
    BroadcastUpdate(this, kHinweisRechteck, &region);
}

CBausteinList* CVuqView::GetBearbeitungsListe(BOOL stitchOrder) const {
    return stitchOrder ? GetStickreihenfolge() : GetBausteine();
}

BOOL CVuqView::SetAnsichtZustand(const UndoToolState* state) {
    // Command 0 means no tool was chosen yet, the value a new view starts with. Restoring such a
    // state keeps the present tool.
    if (state == nullptr || state->toolCmd == 0) {
        return FALSE;
    }
    SetToolCmd(state->toolCmd);
    return TRUE;
}

UndoToolState CVuqView::GetAnsichtZustand() const {
    return UndoToolState{m_nToolCmd, 0};
}

BOOL CVuqView::IsZoomTool() const {
    return m_nToolCmd == int(kCmdZoom) || m_nToolCmd == int(kCmdZoomGroesserWerkzeug);
}

void CVuqView::GetMarkRect(CRect* rect, CBaustein*) {
    rect->SetRectEmpty();
}

void CVuqView::InvalidateDIB(const CRect& rect) {
    CDIBSectionView::InvalidateDIB(&rect);
}

BOOL CVuqView::QueueUpdate(CBaustein* block) {
    // A block reported while a flush runs is dropped, not deferred; this keeps a redraw that
    // reports blocks from growing the list being worked through.
    if (m_bFlushRunning) {
        return TRUE;
    }
    if (!m_bUpdateDirekt) {
        StartUpdateTimer();
    }
    // A block changed three times before the flush is listed once. A null block adds nothing but
    // still starts the timer or the direct flush.
    if (block != nullptr && m_PendingUpdates.Find(block) == nullptr) {
        m_PendingUpdates.AddTail(block);
    }
    return FinishQueue();
}

void CVuqView::QueueChangedBlock(CBaustein* block) {
    const CBausteinList* bausteine = GetBausteine();
    // The block is only looked up in the design list before it is queued, so template pictures and
    // drawing lines do not get in this way.
    if (block != nullptr && bausteine != nullptr && bausteine->FindTopLevel(block) != nullptr) {
        QueueUpdate(block);
    }
}

BOOL CVuqView::QueueUpdates(CObList* blocks) {
    if (m_bFlushRunning) {
        return TRUE;
    }
    if (!m_bUpdateDirekt) {
        StartUpdateTimer();
    }
    if (blocks != nullptr) {
        for (POSITION pos = blocks->GetHeadPosition(); pos != nullptr;) {
            // GetNext moves pos on before the block is tested, so duplicates within the passed
            // list are skipped as well.
            CObject* block = blocks->GetNext(pos);
            if (m_PendingUpdates.Find(block) == nullptr) {
                m_PendingUpdates.AddTail(block);
            }
        }
    }
    return FinishQueue();
}

BOOL CVuqView::FinishQueue() {
    if (!m_bUpdateDirekt) {
        return FALSE;
    }
    // The flag encloses the virtual call, so an override that ends up in QueueUpdate returns at
    // once instead of starting a nested flush.
    m_bFlushRunning = 1;
    const BOOL result = FlushPendingUpdates();
    m_bFlushRunning = 0;
    return result;
}

BOOL CVuqView::FlushPendingUpdates() {
    // An override has to redraw its blocks before calling this, because afterwards the list no
    // longer names them.
    m_PendingUpdates.RemoveAll();
    return FALSE;
}

void CVuqView::UpdateAllViews(int hint, CObject* hintObject) {
    if (CDocument* doc = GetDocument()) {
        // A null sender means no view is skipped. Unlike BroadcastUpdate, this does not run the
        // views' OnAfterCommand.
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
