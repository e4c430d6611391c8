// The object-type conversions: doing them in place or as an inserted block,
// and their undo and redo.

#include "views/undo/punch/UmwandlungCommand.h"

#include <algorithm>
#include <iterator>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/basis/VuqView.h"

namespace {

// The insert variants' command ids.
constexpr UINT kDavorIds[] = {33317, 33318, 33319, 33320, 33321, 33322, 33323,
                              33324, 33325, 33326, 33339, 33341, 33345, 33347};
constexpr UINT kDanachIds[] = {33327, 33328, 33329, 33330, 33331, 33332, 33333,
                               33334, 33335, 33336, 33340, 33342, 33346, 33348};

bool Enthaelt(const UINT* von, const UINT* bis, UINT id) {
    return std::find(von, bis, id) != bis;
}

// The converted object takes the source's place in the context's block,
// which deletes the source; false without a current block and object.
bool ReplaceObjekt(CEingabeKontext* context, CDataObject* neu) {
    CDatenBaustein* block = context->GetBlock();
    CDataObject* alt = context->GetCurrentObject();
    if (block == nullptr || alt == nullptr || !block->ReplaceObject(alt, neu)) {
        return false;
    }
    delete alt;
    context->m_pObject = neu;
    return true;
}

// The block before or after which a new block goes in a list, and the one
// after which a further block follows it.
void FuegeInListeEin(CBausteinList& liste, CBaustein* bezug, CBaustein* neu, bool davor) {
    const int ok = davor ? liste.InsertBefore(bezug, neu) : liste.InsertAfter(bezug, neu);
    if (ok == 0) {
        liste.AddTail(neu);
    }
}

}  // namespace

UmwandlungFlags GetUmwandlungFlags(UINT commandId, bool shift, bool ctrl) {
    UmwandlungFlags flags;
    if (Enthaelt(std::begin(kDavorIds), std::end(kDavorIds), commandId)) {
        flags.davor = 1;
    } else if (Enthaelt(std::begin(kDanachIds), std::end(kDanachIds), commandId)) {
        flags.danach = 1;
    } else {
        flags.davor = shift ? 1 : 0;
        flags.danach = ctrl ? 1 : 0;
    }
    return flags;
}

UmwandlungCommand::UmwandlungCommand(UINT nameId, BYTE davor, BYTE danach)
    : m_bDavor(davor != 0 ? 1 : 0), m_bDanach(danach != 0 ? 1 : 0) {
    m_Name = LoadCommandName(nameId);
    m_Ansichten = kNurEntwurf;
}

UmwandlungCommand::~UmwandlungCommand() {
    m_NeueBausteine.DeleteAll();
}

bool UmwandlungCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    CDatenBaustein* block = Block(context);
    CDataObject* object = Objekt(context);
    if (block == nullptr || object == nullptr) {
        return false;
    }
    NimmVorher(context);
    const bool einfuegen = m_bDavor != 0 || m_bDanach != 0;
    if (einfuegen) {
        // The copy must carry the block's present places to go back there.
        view->RenumberLists();
        m_pBlockVorher.reset(block->CloneWithId());
    } else {
        m_pObjektVorher.reset(object->Clone());
    }
    CDataObject* converted = Umwandeln(view, context);
    if (converted == nullptr) {
        return false;
    }
    if (einfuegen) {
        FuegeEin(view, context, converted);
    } else {
        if (!ReplaceObjekt(context, converted)) {
            delete converted;
            return false;
        }
        converted->SetModified(1);
        converted->SetCalculated(0);
    }
    // The converted object takes up the context's stitch on every layer.
    const int alle = context->GetAlleLagen();
    context->SetAlleLagen(0);
    converted->GetAktuellerStich(context);
    if (alle != 0) {
        context->SetAlleLagen(1);
    }
    NimmNachher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}

void UmwandlungCommand::FuegeEin(CVuqView* view, CEingabeKontext* context, CDataObject* converted) {
    CDatenBaustein* block = Block(context);
    CDataObject* object = Objekt(context);
    CBausteinList& folge = *view->GetStickreihenfolge();
    CBausteinList& bausteine = *view->GetBausteine();
    const bool davor = m_bDavor != 0;
    // The source object stays in the design and keeps stitches.
    if (!object->IsCalculated()) {
        object->CalcStiche(block, 0, CFloatVect(0, 0));
    }
    auto* neu = new CDatenBaustein(converted, block->GetOrigin());
    CDatenBaustein* rest = davor ? block->SplitOffFrom(object) : block->SplitOffAfter(object);
    CBaustein* oben = bausteine.FindTopLevel(block);
    if (oben == nullptr) {
        oben = block;
    }
    if (rest == nullptr) {
        // The object ends (begins) its block: the new block simply goes
        // before (after) it.
        FuegeInListeEin(folge, block, neu, davor);
        folge.NumberDataBlocks();
        FuegeInListeEin(bausteine, oben, neu, davor);
    } else {
        // The block, the new block, the rest: in the stitch order and, so
        // that the two lists agree, in the design list too.
        FuegeInListeEin(folge, block, neu, false);
        FuegeInListeEin(folge, neu, rest, false);
        folge.NumberDataBlocks();
        FuegeInListeEin(bausteine, oben, neu, false);
        FuegeInListeEin(bausteine, neu, rest, false);
    }
    bausteine.SetParent(0);
    view->RenumberLists();
    m_NeueBausteine.DeleteAll();
    // The copies stand in stitch order, each with its places.
    for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
        CBaustein* b = folge.GetNextBaustein(pos);
        if (b == block || b == neu || (rest != nullptr && b == rest)) {
            m_NeueBausteine.AddTail(b->CloneWithId());
        }
    }
    context->SetElement(neu);
    context->m_BlockOrigin = neu->GetOrigin();
    context->m_pObject = converted;
}

bool UmwandlungCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    if (m_pBlockVorher != nullptr) {
        // The context must not keep a block that goes now.
        context->Reset(TRUE);
        RemoveBausteine(view, m_NeueBausteine);
        InsertBausteinCopy(view, m_pBlockVorher.get());
        view->RenumberLists();
    } else {
        CDataObject* object = Objekt(context);
        if (object == nullptr || m_pObjektVorher == nullptr) {
            return false;
        }
        m_pObjektNachher.reset(object->Clone());
        std::unique_ptr<CDataObject> zurueck(m_pObjektVorher->Clone());
        if (ReplaceObjekt(context, zurueck.get())) {
            zurueck.release();
        }
    }
    SetzeVorher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}

bool UmwandlungCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    if (m_pBlockVorher != nullptr) {
        context->Reset(TRUE);
        RemoveBausteinById(view, m_pBlockVorher->GetId());
        InsertBausteinCopies(view, m_NeueBausteine);
        view->RenumberLists();
    } else if (m_pObjektNachher != nullptr && Objekt(context) != nullptr) {
        // Kept by the command when it cannot go back.
        if (ReplaceObjekt(context, m_pObjektNachher.get())) {
            m_pObjektNachher.release();
        }
    }
    SetzeNachher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}
