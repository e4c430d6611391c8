// Walks of the machine state through a block list: counting stitch records
// up to a block, bringing an element input context up to its current block,
// normalising machine functions, collecting needle changes and stops, and
// picking the data block under a rectangle.

#include <memory>

#include "model/DesignInfo.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/liste/KopfAnpassung.h"
#include "model/funktionen/NadelStopListe.h"

namespace {

// The first element's start: a data block's first stitch, else its origin.
CFloatVect StartVon(CBaustein* block) {
    CFloatVect start;
    if (auto* data = dynamic_cast<CDatenBaustein*>(block)) {
        data->GetStartPoint(start);
    } else {
        start = block->GetOrigin();
    }
    return start;
}

}  // namespace

// Returns the stitch records of the blocks before `stop`, which itself is not counted: with blocks
// of 10, 20 and 5 records and the third as `stop` the result is 30. A null `stop`, or one that is
// not in this list, gives the sum of the whole list. Without `initialise` the walk carries on from
// the state and position the context already has.
int CBausteinList::WalkToBlock(CEingabeKontext* context, CBaustein* stop, bool initialise) {
    if (IsEmpty()) {
        return 0;
    }
    std::unique_ptr<CEingabeKontext> local;
    // A caller without a context wants only the number. The local context has no earlier state to
    // carry on, so it is initialised whatever the caller passed.
    if (context == nullptr) {
        local = std::make_unique<CEingabeKontext>();
        context = local.get();
        initialise = true;
    }
    if (initialise) {
        context->InitMaschinenZustand();
        // StartVon dereferences the head block, so this relies on the empty list having been
        // turned away above.
        context->m_Position = StartVon(GetBaustein(GetHeadPosition()));
    }
    int records = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CBaustein* e = GetNextBaustein(pos);
        if (e == stop) {
            break;
        }
        records += e->CountStichdaten(context, nullptr);
    }
    return records;
}

// Returns 0 for an empty list or a context without a block, but the machine state has been reset
// even then. If the context's block is not in this list, the walk runs through every data block
// and still returns 1.
int CBausteinList::BeginContextWalk(CEingabeKontext* context) {
    context->InitMaschinenZustand();
    if (IsEmpty() || context->GetBlock() == nullptr) {
        return 0;
    }
    auto* first = dynamic_cast<CDatenBaustein*>(GetBaustein(GetHeadPosition()));
    // A list that does not begin with a data block starts at (0, 0) here, not at the head block's
    // origin as in WalkToBlock and Normalize.
    context->m_Position = CFloatVect(0, 0);
    if (first != nullptr) {
        first->GetStartPoint(context->m_Position);
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        auto* data = dynamic_cast<CDatenBaustein*>(GetNextBaustein(pos));
        if (data == nullptr) {
            continue;
        }
        data->AdvanceState(context);
        // Tested after the advance, so the context has passed through its own block too when the
        // walk ends.
        if (data == context->GetBlock()) {
            break;
        }
    }
    return 1;
}

void CBausteinList::Normalize() {
    if (IsEmpty()) {
        return;
    }
    CEingabeKontext context;
    context.InitMaschinenZustand();
    context.m_Position = StartVon(GetBaustein(GetHeadPosition()));
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        if (auto* data = dynamic_cast<CDatenBaustein*>(GetNextBaustein(pos))) {
            // Head functions that depend on the state before the block.
            if (auto* kopf = dynamic_cast<IKopfAnpassung*>(data)) {
                // Comes before InsertStateFunctions because the head has to match the state in
                // front of the block. One context serves the whole walk and is not reset between
                // blocks.
                kopf->AdjustHeadFunctions(context.m_Zustand);
            }
            data->InsertStateFunctions(context.m_Zustand);
        }
    }
}

// Starts from the design's initial machine state, or from a context built with a null state when
// there is no design. An empty list returns false and leaves `list` untouched.
bool CBausteinList::FillNadelStopListe(const CDesignInfo* design, CNadelStopListe& list) {
    if (IsEmpty()) {
        return false;
    }
    const CMaschinenZustand* initial = design == nullptr ? nullptr : &design->GetAnfangszustand();
    CEingabeKontext context(initial);
    list.SetDocument(const_cast<CDesignInfo*>(design));
    CBaustein* head = GetBaustein(GetHeadPosition());
    // Entered before the walk, so the needle is the one in force ahead of the first block and its
    // entry precedes the collected marks.
    list.AddStartNadel(1, head, context.m_Zustand.GetNadel());
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        if (auto* data = dynamic_cast<CDatenBaustein*>(GetNextBaustein(pos))) {
            data->CollectFunctionMarks(&context, &list);
        }
    }
    return true;
}

// The context is not initialised here: the replay starts from whatever state the caller hands in.
void CBausteinList::UpdateNadelStatus(CEingabeKontext* context) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        if (auto* data = dynamic_cast<CDatenBaustein*>(GetNextBaustein(pos))) {
            data->ReplayNeedleStatus(context);
        }
    }
}

// Searches from the context's current block to the tail and then round from the head. With blocks
// A, B, C, D and C current, the order is C, D, A, B, C. If there is no current block, or it is not
// in this list, one pass from the head is enough.
CDatenBaustein* CBausteinList::FindDataBlockAt(CEingabeKontext* context, const CRect& rect) {
    if (IsEmpty()) {
        return nullptr;
    }
    CDatenBaustein* current = context->GetBlock();
    POSITION start = current == nullptr ? nullptr : Find(current);
    const bool fromCurrent = start != nullptr;
    if (!fromCurrent) {
        context->InitMaschinenZustand();
        start = GetHeadPosition();
    }
    for (POSITION pos = start; pos != nullptr;) {
        auto* data = dynamic_cast<CDatenBaustein*>(GetNextBaustein(pos));
        // The last argument is true just for the current block in this first pass; the wrapped
        // pass hands it FALSE.
        if (data != nullptr && data->FindStitchInRect(context, rect, data == current) != 0) {
            return data;
        }
    }
    if (!fromCurrent) {
        return nullptr;
    }
    // Wrapped round: from the head up to the current block, then the current
    // block once more from its start.
    context->InitMaschinenZustand();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        auto* data = dynamic_cast<CDatenBaustein*>(GetNextBaustein(pos));
        if (data != nullptr && data->FindStitchInRect(context, rect, FALSE) != 0) {
            return data;
        }
        if (data == current) {
            break;
        }
    }
    return nullptr;
}
