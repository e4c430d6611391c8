// The data block's stitch output: the design's stitch list with flag words,
// the stitch-data writers, the record count and lookup, and the forwarding
// of macro and template names.

#include "geometry/SFloatVectArray.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/core/StringList.h"

namespace {

// A stitch this close (per coordinate, strictly) to the point the list ends
// with is not sewn again: it would be a stitch of no length.
constexpr double kDoppelstichNaehe = 1.0;

// The bits a machine function puts on the point that follows it.
WORD FunktionsBits(const CSonderObject& function, WORD pending) {
    const auto mitWerten = [&function](WORD bits) {
        // The old needle fields are cleared first, because OR-ing 2 over 1 would give 3. The
        // second value keeps five bits, so 33 would be stored as 1.
        bits = WORD(bits & ~(StichFlag::NadelMaske | StichFlag::AlteNadelMaske));
        bits |= WORD(function.GetParameter() & StichFlag::NadelMaske);
        bits |= WORD((function.GetWert() & 0x1F) << StichFlag::AlteNadelShift);
        return bits;
    };
    switch (function.GetFunktion()) {
        case kFunktionStop:
            return WORD(pending | StichFlag::Stop);
        case kFunktionNadelwechsel:
            return mitWerten(WORD(pending | StichFlag::Nadelwechsel));
        case kFunktionFadenschneiden:
            return WORD(pending | StichFlag::Fadenschneiden);
        case kFunktionPaillette:
            return mitWerten(WORD(pending | StichFlag::Paillette));
        // Other functions set no bits and leave the waiting word unchanged.
        default:
            return pending;
    }
}

// Room for every point the objects can add, so that the walk does not grow
// the list step by step.
void ReserviereStiche(CSFloatVectArray& out, const CDataList& objects) {
    // The extra one is for the closing point that a function at the end may need. Objects without
    // stitches count as one point each.
    int64_t zusatz = 1;
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
        const CDataObject* object = objects.GetNext(pos);
        const auto* stich = dynamic_cast<const CStichObject*>(object);
        zusatz += stich != nullptr ? stich->GetStichAnzahl() : 1;
    }
    // The sum is made in 64 bits, so a total too large for the list's int size is noticed instead
    // of wrapping round.
    const int64_t gesamt = int64_t(out.GetSize()) + zusatz;
    const int vorher = out.GetSize();
    // The list is enlarged once and then set back to its old length, so its contents stay the
    // same. If the enlarging fails, the walk simply goes on without the reserve.
    if (vorher > 0 && gesamt < INT32_MAX && out.SetSize(int(gesamt))) {
        out.SetSize(vorher);
    }
}

}  // namespace

// Turns the objects into absolute points at the end of out. last is the point reached so far, and
// pending holds the flag bits of a function until the next point is written. An empty block adds
// nothing and returns 0.
int CDatenBaustein::AppendStitches(CSFloatVectArray& out) {
    if (m_Objects.IsEmpty()) {
        return 0;
    }
    CFloatVect last;
    // A list that already has points is continued from its last one, so blocks can be appended one
    // after another. A new list begins with the head's start.
    if (out.GetSize() > 0) {
        last = out.GetLast();
    } else {
        last = m_Origin + m_Objects.GetHead()->GetStartpunkt();
        out.Add(CSFloatVect(last, 0));
    }
    ReserviereStiche(out, m_Objects);
    WORD pending = 0;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (object->GetTyp() < kObjektStich) {
            const CFloatVect p = m_Origin + object->GetStartpunkt();
            // Waiting bits force a point even at the same place, so two functions on one spot do
            // not merge: the first one's bits are written here, and pending is 0 again before the
            // second sets its own.
            if (!p.IsNear(last, kDoppelstichNaehe) || pending != 0) {
                out.Add(CSFloatVect(p, pending));
                last = p;
                pending = 0;
            }
            if (const auto* function = dynamic_cast<const CSonderObject*>(object)) {
                pending = FunktionsBits(*function, pending);
            }
            continue;
        }
        const auto* stich = dynamic_cast<const CStichObject*>(object);
        // Waiting bits survive an object without stitches and go to the next point that is
        // written.
        if (stich == nullptr || stich->GetStichAnzahl() == 0) {
            continue;
        }
        const CSFloatVectArray& stiche = stich->GetStiche();
        const CFloatVect base = m_Origin + object->GetStartpunkt();
        const CSFloatVect erster = stiche.GetAt(0);
        const CFloatVect p0 = base + erster;
        // With last at (100, 50), a first stitch at (100.4, 50) is skipped, along with its own
        // flag word. pending is kept and goes to the stitch after it.
        if (!p0.IsNear(last, kDoppelstichNaehe)) {
            out.Add(CSFloatVect(p0, WORD(erster.kind | pending)));
            last = p0;
            pending = 0;
        }
        const int n = stiche.GetSize();
        // Later stitches are all written, however short; only the first of them can still receive
        // waiting bits.
        for (int i = 1; i < n; ++i) {
            const CSFloatVect s = stiche.GetAt(i);
            last = base + s;
            out.Add(CSFloatVect(last, WORD(s.kind | pending)));
            pending = 0;
        }
    }
    // A function at the end has no following point. Its bits are added to those of the last point,
    // so that no stitch of zero length is needed.
    if (pending != 0) {
        if (out.GetSize() > 0 && out.GetLast().IsNear(last, kDoppelstichNaehe)) {
            CSFloatVect& ende = out.ElementAtLast();
            ende.kind = WORD(ende.kind | pending);
        } else {
            out.Add(CSFloatVect(last, pending));
        }
    }
    return 1;
}

// The same list goes to each object in turn, so one list can collect the names of several blocks.
void CDatenBaustein::CollectMakroNames(CStringList& names) const {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->AddMakroName(&names);
    }
}

// Each object receives the whole list of renamings and applies it to itself.
void CDatenBaustein::RenameMakros(const CStringList& renamings) {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->RenameMakro(&renamings);
    }
}

void CDatenBaustein::CollectSchabloneNames(CStringList& names) const {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->AddSchabloneName(&names);
    }
}

void CDatenBaustein::RenameSchablonen(const CStringList& renamings) {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->RenameSchablone(&renamings);
    }
}

void CDatenBaustein::WriteStitchData(CLDatenArray* target, int* counter, CEingabeKontext* context) {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        m_Objects.GetNext(pos)->AppendStichListe(target, m_Origin, context);
    }
    // The block takes the current count as its number and leaves the next one for the block after
    // it: 4 gives number 4 and a counter of 5. The number matters elsewhere: StripObjects treats
    // block 0 differently. Without a counter the old number stays.
    if (counter != nullptr) {
        m_nNumber = short(*counter);
        ++*counter;
    }
}

int* CDatenBaustein::WriteStitchData2(CDatenArray* target, int* counter, CEingabeKontext* context) {
    bool ausdehnungNeu = false;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        // The extent is copied before the write, because the write itself may change it.
        const CFloatVect minVorher = object->GetExtentMin();
        const CFloatVect maxVorher = object->GetExtentMax();
        object->WriteStichdaten(target, m_Origin, context);
        // Once one object has changed, the flag stays set for the rest of the walk.
        ausdehnungNeu = ausdehnungNeu || !(object->GetExtentMin() == minVorher) ||
                        !(object->GetExtentMax() == maxVorher);
    }
    // Writing may move an object's first stitch and with it its extent: the
    // box stored with the block is the one its objects give when read back.
    if (ausdehnungNeu) {
        RecalcExtents();
    }
    if (counter != nullptr) {
        m_nNumber = short(*counter);
        ++*counter;
    }
    // The caller gets its own pointer back, already counted up, or null if it passed null.
    return counter;
}

int CDatenBaustein::CountStichdaten(CEingabeKontext* stateHolder, CDataObject* stop) {
    return m_Objects.CountStichdaten(m_Origin, stateHolder, stop);
}

bool CDatenBaustein::GetRecordInfo(int i, CFloatVect& move, bool& isStitch) {
    // Both results are set first, so they are defined even when false is returned.
    move = CFloatVect(0, 0);
    isStitch = false;
    // Records are counted from 1.
    if (i < 1 || m_Objects.IsEmpty()) {
        return false;
    }
    LStichDaten record;
    m_Objects.GetStichRecord(&record, i, m_Origin, nullptr);
    // A record that is no movement still returns true, with isStitch false and a move of (0, 0).
    isStitch = record.IsBewegung();
    if (isStitch) {
        move = CFloatVect(record.dx, record.dy);
    }
    return true;
}
