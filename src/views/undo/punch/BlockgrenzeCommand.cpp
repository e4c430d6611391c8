#include "views/undo/punch/BlockgrenzeCommand.h"

#include <algorithm>
#include <initializer_list>

#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Rect.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

// A plain block (not a letter, frame or other special block).
constexpr short kTypNormalBlock = 0;
// The redrawn connection reaches a fifth of its size beyond the two points.
constexpr int kRandTeil = 5;

// The connection from the end of the first block to the start of the second.
void VerbindungUpdate(CVuqView* view, const CDatenBaustein* erster, const CDatenBaustein* zweiter) {
    CFloatVect ende;
    CFloatVect start;
    erster->GetEndPoint(ende);
    zweiter->GetStartPoint(start);
    CRect bereich(int(std::min(ende.x, start.x)), int(std::min(ende.y, start.y)),
                  int(std::max(ende.x, start.x)) + 1, int(std::max(ende.y, start.y)) + 1);
    bereich.InflateRect(bereich.Width() / kRandTeil, bereich.Height() / kRandTeil);
    view->BroadcastUpdateRect(bereich);
}

void Ersetze(CBaustein*& feld, const CBaustein* block) {
    delete feld;
    feld = block == nullptr ? nullptr : block->CloneWithId();
}

int IdVon(const CBaustein* block) {
    return block == nullptr ? 0 : block->GetId();
}

// The blocks of the ids leave the design, copies of the kept blocks come
// back, in the order given.
void Tausche(CVuqView* view, std::initializer_list<int> weg,
             std::initializer_list<const CBaustein*> zurueck) {
    for (int id : weg) {
        PunchUndoCommand::RemoveBausteinById(view, id);
    }
    for (const CBaustein* block : zurueck) {
        PunchUndoCommand::InsertBausteinCopy(view, block);
    }
    // The blocks after them take their places in the lists again.
    view->RenumberLists();
}

}  // namespace

// ---- split

BlockgrenzeCommand::BlockgrenzeCommand() {
    m_Name = LoadCommandName(kNameBlockgrenze);
    m_Ansichten = kNurEntwurf;
}

BlockgrenzeCommand::~BlockgrenzeCommand() {
    delete m_pErsterTeil;
    delete m_pZweiterTeil;
    delete m_pUngeteilt;
}

bool BlockgrenzeCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    CDatenBaustein* block = Block(context);
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    if (block == nullptr || folge == nullptr || bausteine == nullptr) {
        return false;
    }
    // A block that left the design (input emptied it) leaves the blocks
    // after it with their old places; the kept copies go back at the
    // places they hold now.
    view->RenumberLists();
    NimmVorher(context);
    Ersetze(m_pUngeteilt, block);
    CDatenBaustein* rest = block->SplitAtCurrent(context);
    if (rest == nullptr) {
        Ersetze(m_pUngeteilt, nullptr);
        if (Block(context) == nullptr) {
            auto* naechster = dynamic_cast<CDatenBaustein*>(folge->GetNextAfter(block));
            if (naechster != nullptr) {
                context->SetElement(naechster);
                naechster->SelectFirstObject(context);
            }
        }
        Gummiband(view);
        return false;
    }
    static_cast<CObList*>(folge)->InsertAfter(folge->Find(block), rest);
    folge->NumberDataBlocks();
    CBaustein* oben = bausteine->FindTopLevel(block);
    if (bausteine->InsertAfter(oben != nullptr ? oben : block, rest) == 0) {
        bausteine->AddTail(rest);
    }
    bausteine->SetParent(0);
    // The element went into the tail with its object: the context follows
    // it there, or its snapshot would name no object and the split could
    // not be undone.
    if (CDataObject* object = context->GetCurrentObject();
        object != nullptr && rest->GetDataList()->GetObjectIndex(object) > 0) {
        context->SetElement(rest);
        context->m_pObject = object;
        context->m_BlockOrigin = rest->GetOrigin();
    }
    Ersetze(m_pErsterTeil, block);
    Ersetze(m_pZweiterTeil, rest);
    NimmNachher(context);
    VerbindungUpdate(view, block, rest);
    Gummiband(view);
    return true;
}

bool BlockgrenzeCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    if (Objekt(context) == nullptr) {
        return false;
    }
    Tausche(view, {IdVon(m_pErsterTeil), IdVon(m_pZweiterTeil)}, {m_pUngeteilt});
    SetzeVorher(context);
    Gummiband(view);
    return true;
}

bool BlockgrenzeCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    if (Objekt(context) == nullptr) {
        return false;
    }
    Tausche(view, {IdVon(m_pUngeteilt)}, {m_pErsterTeil, m_pZweiterTeil});
    SetzeNachher(context);
    Gummiband(view);
    return true;
}

// ---- join

BlockgrenzeEntfernenCommand::BlockgrenzeEntfernenCommand() {
    m_Name = LoadCommandName(kNameBlockgrenze);
    m_Ansichten = kNurEntwurf;
}

BlockgrenzeEntfernenCommand::~BlockgrenzeEntfernenCommand() {
    delete m_pVorheriger;
    delete m_pAktueller;
    delete m_pVerbunden;
}

bool BlockgrenzeEntfernenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    CBausteinList* bausteine = view == nullptr ? nullptr : view->GetBausteine();
    if (context == nullptr || folge == nullptr || bausteine == nullptr) {
        return false;
    }
    view->RenumberLists();
    NimmVorher(context);
    CDatenBaustein* aktuell = Block(context);
    CBaustein* vorher = aktuell;
    if (aktuell == nullptr || folge->StepPrev(vorher, false) == 0 || vorher == aktuell) {
        return true;
    }
    if (auto* vorheriger = dynamic_cast<CDatenBaustein*>(vorher)) {
        if (vorheriger->GetTyp() != kTypNormalBlock) {
            return false;
        }
        VerbindungUpdate(view, vorheriger, aktuell);
        Ersetze(m_pVorheriger, vorheriger);
        Ersetze(m_pAktueller, aktuell);
        vorheriger->JoinBlock(aktuell, context);
        folge->RemoveAt(folge->Find(aktuell));
        folge->NumberDataBlocks();
        aktuell->RemoveFromList(*bausteine);
        bausteine->SetParent(0);
        delete aktuell;
    }
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool BlockgrenzeEntfernenCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    // Nothing was joined (the first block): the snapshot alone.
    if (m_pVorheriger == nullptr) {
        SetzeVorher(context);
        Gummiband(view);
        return true;
    }
    SetzeNachher(context);
    if (Objekt(context) == nullptr) {
        return false;
    }
    Ersetze(m_pVerbunden, Block(context));
    Tausche(view, {IdVon(m_pVerbunden)}, {m_pVorheriger, m_pAktueller});
    SetzeVorher(context);
    Gummiband(view);
    return true;
}

bool BlockgrenzeEntfernenCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    if (m_pVorheriger == nullptr) {
        Gummiband(view);
        return true;
    }
    // Done between two elements (no object current), the join needs its
    // block only: asking for an object refused every redo of such a step.
    if (Block(context) == nullptr) {
        return false;
    }
    Tausche(view, {IdVon(m_pVorheriger), IdVon(m_pAktueller)}, {m_pVerbunden});
    SetzeNachher(context);
    Gummiband(view);
    return true;
}

// ---- a new block at a point

NeuerBausteinCommand::NeuerBausteinCommand(CFloatVect punkt) : m_Punkt(punkt) {
    m_Name = LoadCommandName(kNamePunktVerschieben);
    m_Ansichten = kNurEntwurf;
}

void NeuerBausteinCommand::Beginne(CVuqView* view, CEingabeKontext* context, int id) {
    auto* neu = new CDatenBaustein();
    if (id != 0) {
        neu->SetId(id);
    }
    view->GetStickreihenfolge()->AddTail(neu);
    view->GetStickreihenfolge()->NumberDataBlocks();
    view->GetBausteine()->AddTail(neu);
    view->GetBausteine()->SetParent(0);
    CDatenBaustein* alt = Block(context);
    if (alt != nullptr && alt != neu && alt->IsModified()) {
        alt->ResetTransform();
    }
    context->m_pObject = nullptr;
    context->m_EditAuswahl = EditAuswahl{};
    context->SetElement(neu);
    context->m_EditAuswahl.m_PunktIndex = -1;
    neu->SetOrigin(m_Punkt);
    context->m_BlockOrigin = neu->GetOrigin();
    neu->InsertPointAtCurrent(context, m_Punkt);
}

bool NeuerBausteinCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    CBausteinList* folge = view == nullptr ? nullptr : view->GetStickreihenfolge();
    if (context == nullptr || folge == nullptr || view->GetBausteine() == nullptr) {
        return false;
    }
    CDatenBaustein* vorheriger = nullptr;
    if (folge->IsEmpty()) {
        context->SetNadelstatus(1);
    } else {
        vorheriger = dynamic_cast<CDatenBaustein*>(folge->GetBaustein(folge->GetTailPosition()));
    }
    auto* edit = static_cast<CEdit_View*>(view);
    if (edit->IsStichModus() || context->GetEingabeArtFeld() == kEingabeManuell) {
        m_Punkt = RundePunkt(m_Punkt);
    }
    NimmVorher(context);
    Beginne(view, context, 0);
    if (vorheriger != nullptr) {
        VerbindungUpdate(view, vorheriger, Block(context));
    }
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool NeuerBausteinCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    if (CDatenBaustein* neu = Block(context)) {
        // The context lets go of the block before it is deleted.
        const int id = neu->GetId();
        context->Reset(TRUE);
        RemoveBausteinById(view, id);
    }
    SetzeVorher(context);
    VollUpdate(view);
    Gummiband(view);
    return true;
}

bool NeuerBausteinCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    Beginne(view, context, int(m_Nachher.m_nBlockId));
    NimmNachher(context);
    VollUpdate(view);
    Gummiband(view);
    return true;
}
